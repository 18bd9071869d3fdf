#include "fakedialogroot.h"
#include "testenvironment.h"
#include "xaqmlhelper.h"
#include "xasendmessage.h"

#include <QDesktopServices>
#include <QUrl>
#include <QUrlQuery>

// Takes the mail URLs in place of a mail program.
class MailSink : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // QDesktopServices calls this by name through the meta-object, so it has to stay a slot taking
    // one QUrl, and a rename must be repeated in the string given to setUrlHandler().
    void open(const QUrl &url) { urls.append(url); }
};

// The mail URL, and what happens to a message with or without a mail program: nothing here opens
// a real one.
class TestXASendMessage : public QObject
{
    Q_OBJECT

private slots:
    void composesURL_data()
    {
        QTest::addColumn<QStringList>("recipients");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QStringList>("attachments");
        QTest::addColumn<QString>("expected");

        // An empty body leaves its field out, while the subject field is written even when empty,
        // as the next row shows.
        QTest::newRow("subject only") << QStringList() << "Call Bob" << QString() << QStringList()
                                      << "mailto:?subject=Call%20Bob";
        QTest::newRow("empty subject, body") << QStringList() << QString() << "a\nb" << QStringList()
                                             << "mailto:?subject=&body=a%0Ab";
        QTest::newRow("recipients joined") << QStringList({ "a@example.org", "b@example.org" }) << "S" << "B"
                                           << QStringList() << "mailto:a@example.org,b@example.org?subject=S&body=B";
        // With & written as %26 and = as %3D, neither can end a field or start another when the
        // query is split.
        QTest::newRow("reserved characters") << QStringList() << "50% & more?" << "x=1#y" << QStringList()
                                             << "mailto:?subject=50%25%20%26%20more%3F&body=x%3D1%23y";
        // Each non-ASCII character becomes its UTF-8 bytes: ü gives C3 BC and ß gives C3 9F.
        QTest::newRow("unicode") << QStringList() << QString::fromUtf8("Grüße") << QString() << QStringList()
                                 << "mailto:?subject=Gr%C3%BC%C3%9Fe";
        // The path stands between two double quotes on either side, each written as %22, and its
        // slashes are encoded too.
        QTest::newRow("attachment") << QStringList() << "S" << QString() << QStringList({ "/tmp/a b.pdf" })
                                    << "mailto:?subject=S&attachment=%22%22%2Ftmp%2Fa%20b.pdf%22%22";
    }

    void composesURL()
    {
        QFETCH(QStringList, recipients);
        QFETCH(QString, subject);
        QFETCH(QString, body);
        QFETCH(QStringList, attachments);
        QFETCH(QString, expected);

        XASendMessage message;
        message.setRecipients(recipients);
        message.setSubject(subject);
        message.setBody(body);
        for (const QString &path : attachments)
            message.addAttachment(path);
        QCOMPARE(message.composeURL(), expected);
    }

    // No value can add a recipient or a header field of its own: the parsed URL holds exactly the
    // fields that were set, each with its whole text.
    void valuesCannotAddFields()
    {
        const QString recipient = QStringLiteral("bob@example.org?cc=eve@example.org&bcc=mallory@example.org,x");
        const QString subject = QStringLiteral("Hi&bcc=eve@example.org");
        const QString body = QStringLiteral("line\r\nBcc: eve@example.org&cc=x");

        XASendMessage message;
        message.setRecipients({ recipient, QStringLiteral("carol@example.org") });
        message.setSubject(subject);
        message.setBody(body);

        // StrictMode makes a stray unencoded character an invalid URL instead of letting QUrl
        // repair it, so isValid() also checks the encoding.
        const QUrl url = QUrl::fromEncoded(message.composeURL().toLatin1(), QUrl::StrictMode);
        QVERIFY(url.isValid());
        QCOMPARE(url.scheme(), QStringLiteral("mailto"));
        // The path is split while still encoded: the comma inside the first recipient is escaped
        // there, so only the separating comma counts. Splitting the decoded path would give three
        // parts instead of two.
        const QStringList to = url.path(QUrl::FullyEncoded).split(QLatin1Char(','));
        QCOMPARE(to.size(), 2);
        QCOMPARE(QUrl::fromPercentEncoding(to.at(0).toLatin1()), recipient);
        QCOMPARE(to.at(1), QStringLiteral("carol@example.org"));

        const QUrlQuery query(url);
        const QList<QPair<QString, QString>> items = query.queryItems(QUrl::FullyDecoded);
        QCOMPARE(items.size(), 2);
        QCOMPARE(items.at(0).first, QStringLiteral("subject"));
        QCOMPARE(items.at(0).second, subject);
        QCOMPARE(items.at(1).first, QStringLiteral("body"));
        QCOMPARE(items.at(1).second, body);
    }

    // A message goes to the mail program when there is one; without one the user is told, and
    // nothing is handed to the desktop.
    void sendingNeedsAMailProgram_data()
    {
        QTest::addColumn<bool>("mailProgram");
        QTest::newRow("mail program") << true;
        QTest::newRow("none") << false;
    }

    void sendingNeedsAMailProgram()
    {
        QFETCH(bool, mailProgram);
        MailSink sink;
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &sink, "open");
        FakeDialogRoot dialogs;
        dialogs.answers = { 1 };
        XAQMLHelper::setRootObject(&dialogs);
        XASendMessage::setMailProgramCheck([mailProgram]() { return mailProgram; });
        XASendMessage message;
        message.setSubject(QStringLiteral("Plan"));
        const bool sent = message.send();
        // The hooks are reset before the first QCOMPARE, because a failing check returns from the
        // function at once and would leave them pointing to destroyed locals.
        XASendMessage::setMailProgramCheck(nullptr);
        XAQMLHelper::setRootObject(nullptr);
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
        QCOMPARE(sent, mailProgram);
        // The message takes exactly one way: one URL and no dialog with a mail program, no URL and
        // one dialog without.
        QCOMPARE(sink.urls.size(), mailProgram ? 1 : 0);
        QCOMPARE(dialogs.shown.size(), mailProgram ? 0 : 1);
        if (!mailProgram)
            QCOMPARE(dialogs.shown.first().title, QStringLiteral("No Mail Program"));
    }
};

PLUMDECK_TEST_MAIN(TestXASendMessage)
#include "tst_xasendmessage.moc"
