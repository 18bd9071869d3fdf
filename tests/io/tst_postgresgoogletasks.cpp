/*
 * Runs one complete import per data row, from sign-in to the stored rows. The importer opens its
 * sign-in page through QDesktopServices, the test's handler catches that address, and the test
 * then plays the browser by requesting the redirect address with a code and the state it was
 * given. The importer's token and task requests go to the local double, whose list and task carry
 * the titles under test. Secrets live in a hash of the test object, which each row clears along
 * with the caught addresses before it opens a fresh database.
 */
#include "cloudservicedouble.h"
#include "noticerecorder.h"
#include "projectlistmodel.h"
#include "testdatabase.h"
#include "testenvironment.h"
#include "xadbhelper.h"
#include "xagoogleoauth.h"
#include "xagoogletasksimportmanager.h"
#include "xasecretstore.h"

#include <QDesktopServices>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSettings>
#include <QSignalSpy>
#include <QUrlQuery>
#include <QtTest>

#include <memory>

// The Google Tasks import into a library on the PostgreSQL server (started by scripts/test),
// which holds each column to its declared length, against a local double of Google's token
// endpoint and the Tasks API: a list's or task's title up to its column is stored whole, a longer
// one cut to it at a character and kept whole in its note, and the user is told once.
class TestPostgresGoogleTasks : public QObject
{
    Q_OBJECT

public slots:
    // QDesktopServices calls this by the name given to setUrlHandler, so it has to stay a slot and
    // keep its spelling in step with that string.
    void openURL(const QUrl &url) { m_opened << url; }

private slots:
    void initTestCase()
    {
        PLUMDECK_REQUIRE_POSTGRES();
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "openURL");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "openURL");
        // The three functions read, write and remove, in that order. A missing key is still a
        // successful read: it returns true with found set to false and an empty value.
        XASecretStore::setBackend({ [this](const QString &key, QString *value, bool *found) {
                                       *found = m_service.contains(key);
                                       *value = m_service.value(key);
                                       return true;
                                   },
                                    [this](const QString &key, const QString &value) {
                                        m_service.insert(key, value);
                                        return true;
                                    },
                                    [this](const QString &key) {
                                        m_service.remove(key);
                                        return true;
                                    } });
        UserPrompt::setFactory([] { return std::make_unique<ExplainedNotices>(); });
    }

    void cleanupTestCase() { UserPrompt::setFactory(nullptr); }

    // Six rows: each of the two tables with a title one character short of the limit, exactly at
    // it and one beyond.
    void titlesUpToTheirColumnAndBeyond_data()
    {
        QTest::addColumn<QString>("table");   // whose title is long: the list's project or a task
        QTest::addColumn<int>("extra");       // characters beyond the 255 of the name's column
        for (const char *table : { "aiprojects", "aiitems" }) {
            QTest::newRow(qPrintable(QString("%1, under").arg(table))) << table << -1;
            QTest::newRow(qPrintable(QString("%1, at").arg(table))) << table << 0;
            QTest::newRow(qPrintable(QString("%1, over").arg(table))) << table << 1;
        }
    }

    void titlesUpToTheirColumnAndBeyond()
    {
        QFETCH(QString, table);
        QFETCH(int, extra);
        m_service.clear();
        m_opened.clear();
        // A fresh database per row keeps the lookups by 'aaa%' and the count of 'Short' from
        // meeting rows of an earlier import.
        QVERIFY(!TestDatabase::openFreshPostgres().isEmpty());
        ProjectListModel library(TestDatabase::master(), QString(), QString(), 0, 2, 1);
        CloudServiceDouble server(CloudServiceDouble::Certificate::None);
        QSettings settings;
        // Both addresses are set before the importer exists. The token server takes no trailing
        // slash, the tasks server takes one.
        settings.setValue(QStringLiteral("googleOAuthServer"), QStringLiteral("http://") + server.server());
        settings.setValue(QStringLiteral("googleTasksServer"), QStringLiteral("http://") + server.server() + QLatin1Char('/'));
        // Together with the cleared hash this leaves no refresh token from the row before; the
        // test needs startLogin to open a sign-in page.
        settings.remove(XAGoogleTasksImportManager::refreshTokenKey());
        // The limit counts characters: a pair of UTF-16 halves is one, and is never cut apart.
        const QString fits = QString(254, QLatin1Char('a')) + (extra < 0 ? QString() : QString::fromUtf8("\xF0\x9F\x98\x80"));
        // With extra at -1 the title is 254 letters. At 0 the emoji makes it 255 characters but
        // 256 UTF-16 units, so a limit counted in units would fail here. At 1 the added "b" is
        // character 256, the one the column has to lose.
        const QString title = extra > 0 ? fits + "b" : fits;
        // Just one of the two titles is long, so 'aaa%' matches a single row of the table under
        // test.
        const QString listTitle = table == "aiprojects" ? title : QStringLiteral("Home");
        const QString taskTitle = table == "aiitems" ? title : QStringLiteral("Call");
        server.setReply(QStringLiteral("/o/oauth2/token"), "{\"access_token\": \"AT-1\", \"expires_in\": 3600}");
        server.setResponder([&](const CloudServiceDouble::Request &request) {
            CloudServiceDouble::Reply reply;
            QJsonArray items;
            QString kind = QStringLiteral("tasks#tasks");
            if (request.script == QLatin1String("/tasks/v1/users/@me/lists")) {
                kind = QStringLiteral("tasks#taskLists");
                items.append(QJsonObject { { "id", "L1" }, { "title", listTitle } });
            } else if (request.script == QLatin1String("/tasks/v1/lists/L1/tasks")) {
                items = QJsonArray { QJsonObject { { "id", "t1" }, { "title", taskTitle }, { "notes", "a note" } },
                                     QJsonObject { { "id", "t2" }, { "title", "Short" } } };
            } else {
                // A path other than the two above gets a 404, so a wrongly built address is not
                // taken for an empty list.
                reply.status = 404;
            }
            reply.body = QJsonDocument(QJsonObject { { "kind", kind }, { "items", items } }).toJson(QJsonDocument::Compact);
            return reply;
        });
        XAGoogleTasksImportManager importer;
        importer.setProjectModel(&library);
        importer.signIn()->setClientId(QStringLiteral("1234-test.apps.example"));
        ExplainedNotices::s_explanations.clear();
        // The spy is attached before the login starts, so an end signalled at any later point is
        // recorded.
        QSignalSpy ended(&importer, &XAGoogleTasksImportManager::importEnded);
        importer.startLogin(nullptr, false);
        QVERIFY(!m_opened.isEmpty());
        const QUrlQuery page(m_opened.last());
        QUrl address(page.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded));
        // The state must come back exactly as sent, so it is decoded from the page's address and
        // encoded again, lest a character such as & split the query. Strict mode keeps the escapes
        // as written: 4%2Fcode reaches the receiver as the code 4/code.
        address.setQuery(QStringLiteral("code=4%2Fcode&state=")
                             + QString::fromLatin1(QUrl::toPercentEncoding(
                                 page.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded))),
                         QUrl::StrictMode);
        QNetworkAccessManager browser;
        QNetworkReply *back = browser.get(QNetworkRequest(address));
        QSignalSpy done(back, &QNetworkReply::finished);
        QVERIFY(done.wait(5000));
        back->deleteLater();
        // The import may already have ended while the redirect was being answered. Waiting for a
        // further signal would then run into the timeout, hence the check for a recorded one
        // first.
        QVERIFY(!ended.isEmpty() || ended.wait(10000));
        QVERIFY2(ended.first().first().toBool(), qPrintable(importer.statusText()));

        const QString nameColumn = "name";
        const QString stored = TestDatabase::value("select " + nameColumn + " from " + table + " where name like 'aaa%'").toString();
        QCOMPARE(stored, extra > 0 ? fits : title);
        // The second task has an ordinary title and must arrive unchanged beside the long one.
        QCOMPARE(TestDatabase::count("aiitems", "name='Short'"), 1);
        const QString note = TestDatabase::value("select comment from " + table + " where name like 'aaa%'").toString();
        const QString plain = XADBHelper::notePlainText(note, table == "aiitems" ? QVariant(1) : QVariant(), false);
        if (extra > 0) {
            // The note has to begin with the uncut title, including the "b" that the column
            // dropped.
            QVERIFY2(plain.startsWith(title), qPrintable(plain.left(20)));
            // The notice may come after importEnded, so the comparison is retried. Comparing the
            // whole list also fails on a second notice.
            QTRY_COMPARE(ExplainedNotices::s_explanations,
                         QStringList { "A text was longer than the database takes and was shortened to fit. A shortened "
                                       "name or link is kept whole at the start of its note." });
        } else {
            // A title that fits must not be copied into the note.
            QVERIFY(!plain.contains(QLatin1String("aaa")));
            // An absent notice gives nothing to wait for, so the event loop runs briefly to let a
            // late one show up.
            QTest::qWait(20);
            QCOMPARE(ExplainedNotices::s_explanations, QStringList());
        }
        // The task's own note stays after the whole title.
        if (table == "aiitems")
            QVERIFY(plain.endsWith(QLatin1String("a note")));
    }

private:
    QList<QUrl> m_opened;
    QHash<QString, QString> m_service;
};

PLUMDECK_TEST_MAIN(TestPostgresGoogleTasks)
#include "tst_postgresgoogletasks.moc"
