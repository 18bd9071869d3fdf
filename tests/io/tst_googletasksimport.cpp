/*
 * Runs the import end to end inside one process: the importer, a local HTTP server standing in for
 * the remote hosts, and a fresh SQLite library all share the test's event loop. Each test scripts
 * the server's answers, starts a sign-in, catches the page address through the desktop URL
 * handler, and calls the redirect address back with a state taken from that page or a forged one.
 * Results are then read from three places: the requests the server recorded, the rows in the
 * database, and the importer's status text and signals. The order is fixed: make the importer,
 * start the sign-in, then come back, because the last step takes its address from the page query
 * the sign-in stored. Failure cases compare row counts from before and after, so a partly stored
 * import shows up.
 */
#include "actionmodel.h"
#include "cloudservicedouble.h"
#include "logcapture.h"
#include "projectlistmodel.h"
#include "testdatabase.h"
#include "testenvironment.h"
#include "timezoneguard.h"
#include "xadbhelper.h"
#include "xagoogleoauth.h"
#include "xagoogletasksimportmanager.h"
#include "xahelper.h"
#include "xaprivatecloudsynccontroller.h"
#include "xasecretstore.h"

#include <QCryptographicHash>
#include <QDesktopServices>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSettings>
#include <QSignalSpy>
#include <QTimer>
#include <QUrlQuery>
#include <memory>

// The Google Tasks import against a local double of Google's token endpoint and the Tasks API
// (hosts from the settings). The test is the browser: it takes the sign-in page's address that the
// import opens and calls the redirect address back with a code and a state.
namespace {
// These paths are compared with what the server double received, so they hold no host. The host
// part comes from the settings written in init().
const char kToken[] = "/o/oauth2/token";
const char kLists[] = "/tasks/v1/users/@me/lists";

// Reads one value from a query string or a form body, percent escapes decoded. QUrlQuery leaves a
// bare "+" as a plus and does not turn it into a space, so a value sent with "+" for spaces would
// not compare equal. A missing name gives an empty string.
QString item(const QByteArray &query, const char *name)
{
    return QUrlQuery(QString::fromLatin1(query)).queryItemValue(QLatin1String(name), QUrl::FullyDecoded);
}

QByteArray json(const char *text)
{
    return QByteArray(text);
}
}

class TestGoogleTasksImport : public QObject
{
    Q_OBJECT

public slots:
    // QDesktopServices calls this by its name, given as text in initTestCase(), so renaming it or
    // taking it out of the slots breaks the hook without a compile error.
    void openURL(const QUrl &url) { m_opened << url; }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void withoutClientIdTheImportIsUnavailable();
    void signInSendsTheVerifierAndEncodedValues();
    void answerWithoutTheStateIsRefused();
    void listsAndTasksArriveInProjects_data();
    void listsAndTasksArriveInProjects();
    void timedRefreshKeepsTheTokenWithoutImporting_data();
    void timedRefreshKeepsTheTokenWithoutImporting();
    void libraryReloadDuringSignInKeepsTheImport();
    void failuresStoreNothing_data();
    void failuresStoreNothing();
    void rejectedRefreshTokenSignsInAgain();
    void refusedTaskStoresNothing();
    void importIsQueuedForTheCloud_data();
    void importIsQueuedForTheCloud();
    void oversizedPagesStoreNothing_data();
    void oversizedPagesStoreNothing();
    void oversizedTokenAnswerFails_data();
    void oversizedTokenAnswerFails();
    void longListTitleShowsOneLine();

private:
    // The returned pointer is owned by m_importer and is valid until cleanup() or the next call.
    XAGoogleTasksImportManager *makeImporter(bool withClient = true);
    // Starts an import that signs in, returns the sign-in page's query.
    QUrlQuery startSignIn();
    // The browser calling the redirect address with the given query; the listener's status.
    int comeBack(const QString &query);
    // Signs in with a code and waits for the import's end.
    bool signInAndImport();
    // Counts the top projects that imports have created; each finished import adds one of its own,
    // so two imports give 2.
    int importProjects() const;
    QString uidOfProject(const QString &name) const;
    // Rows of the library's whole tree.
    int libraryRows() const;

    // Must exist before the settings are written, since they carry its address.
    std::unique_ptr<CloudServiceDouble> m_server;
    std::unique_ptr<ProjectListModel> m_library;
    // Holds a plain pointer to the project list in m_library, so it has to be destroyed before
    // that list.
    std::unique_ptr<XAGoogleTasksImportManager> m_importer;
    // Addresses the importer tried to open, oldest first. An empty list proves that no browser was
    // asked for.
    QList<QUrl> m_opened;
    // Query of the newest sign-in page. comeBack() and the tests take the redirect address, state
    // and challenge from here.
    QUrlQuery m_page;
    // The desktop's secret service as the store sees it.
    QHash<QString, QString> m_service;
    // False plays a desktop without a secret service: reads and writes then report failure, and
    // the token has to go to the settings file.
    bool m_serviceRuns = true;
};

void TestGoogleTasksImport::initTestCase()
{
    // The handlers hold for the whole process, so one registration serves all tests. The double
    // speaks plain http, so that scheme is the one used here; with https caught as well, no real
    // browser opens during a run.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "openURL");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "openURL");
    // The three callbacks read, write and remove. They look at m_service and m_serviceRuns at the
    // time of each call, so a test can change either one without registering the backend again.
    XASecretStore::setBackend({ [this](const QString &key, QString *value, bool *found) {
                                   *found = m_serviceRuns && m_service.contains(key);
                                   *value = m_service.value(key);
                                   // The return value says whether the service answered, and
                                   // *found says whether the key exists. A running service without
                                   // the key therefore gives true with found set to false, which
                                   // differs from a service that is not there.
                                   return m_serviceRuns;
                               },
                                [this](const QString &key, const QString &value) {
                                    if (m_serviceRuns)
                                        m_service.insert(key, value);
                                    return m_serviceRuns;
                                },
                                [this](const QString &key) {
                                    m_service.remove(key);
                                    return m_serviceRuns;
                                } });
}

void TestGoogleTasksImport::init()
{
    m_opened.clear();
    m_service.clear();
    m_serviceRuns = true;
    // The database comes first because the project list is built on its connection.
    QVERIFY(!TestDatabase::openFreshSQLite(QStringLiteral("google")).isEmpty());
    m_library = std::make_unique<ProjectListModel>(TestDatabase::master(), QString(), QString(), 0, 2, 1);
    m_server = std::make_unique<CloudServiceDouble>(CloudServiceDouble::Certificate::None);
    QSettings settings;
    // One address is written without a closing slash and the next with one. The tests expect paths
    // such as /o/oauth2/token and /tasks/v1/... from both, so the importer has to cope with either
    // form.
    settings.setValue(QStringLiteral("googleOAuthServer"), QStringLiteral("http://") + m_server->server());
    settings.setValue(QStringLiteral("googleTasksServer"), QStringLiteral("http://") + m_server->server() + QLatin1Char('/'));
    // Settings outlive a single test. A refresh token left from an earlier one would make
    // startLogin() renew it instead of opening the sign-in page, and startSignIn() would find no
    // address.
    settings.remove(XAGoogleTasksImportManager::refreshTokenKey());
}

void TestGoogleTasksImport::cleanup()
{
    // The order matters: the importer points at the project list and talks to the server, so it
    // goes first; the list reads from the database, so it goes before the connection is closed.
    m_importer.reset();
    m_server.reset();
    m_library.reset();
    TestDatabase::closeMaster();
}

XAGoogleTasksImportManager *TestGoogleTasksImport::makeImporter(bool withClient)
{
    // Replacing the pointer destroys an importer made earlier in the same test, together with its
    // sign-in state.
    m_importer = std::make_unique<XAGoogleTasksImportManager>();
    m_importer->setProjectModel(m_library.get());
    // Without this the client ID stays as the configuration has it, which
    // withoutClientIdTheImportIsUnavailable() first checks to be empty.
    if (withClient)
        m_importer->signIn()->setClientId(QStringLiteral("1234-test.apps.example"));
    return m_importer.get();
}

QUrlQuery TestGoogleTasksImport::startSignIn()
{
    // Needs makeImporter() first. The address is looked up right after the call, with no waiting,
    // so this works only when no refresh token is stored; with one, the page can open only after
    // the server has answered.
    m_importer->startLogin(nullptr, false);
    if (m_opened.isEmpty())
        return QUrlQuery();
    // The last address is taken, so a second sign-in in the same test replaces the page of the
    // first.
    m_page = QUrlQuery(m_opened.last());
    return m_page;
}

// Needs a sign-in page in m_page. Returns the HTTP status, -1 when no answer came within five
// seconds, or 0 when the request ended without any HTTP answer, for example on a refused
// connection.
int TestGoogleTasksImport::comeBack(const QString &query)
{
    QNetworkAccessManager browser;
    QUrl address(m_page.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded));
    // The query must arrive already percent-encoded. Strict mode keeps it as written instead of
    // repairing it, so the listener sees exactly the escapes the test chose.
    address.setQuery(query, QUrl::StrictMode);
    QNetworkReply *reply = browser.get(QNetworkRequest(address));
    QSignalSpy done(reply, &QNetworkReply::finished);
    // Waiting runs the event loop, which the importer uses too. The listener can answer only
    // because of that, and the token exchange and even the whole import may proceed before this
    // returns.
    if (!done.wait(5000))
        return -1;
    // The deletion is put off until control returns to the event loop, so reading the status on
    // the next line is still valid.
    reply->deleteLater();
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

// Returns the success flag carried by importEnded. False can also mean that the redirect did not
// answer 200 or that no end came within ten seconds, so tests that expect a failure check the
// status text as well.
bool TestGoogleTasksImport::signInAndImport()
{
    // Watched from before the sign-in, because the import can end while comeBack() is still
    // waiting, and a spy made later would miss the signal.
    QSignalSpy ended(m_importer.get(), &XAGoogleTasksImportManager::importEnded);
    startSignIn();
    const QString state = m_page.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded);
    // The code reaches the importer as "4/code" once decoded, which is the text the log checks
    // search for. The state is encoded again because it was read in decoded form.
    if (comeBack(QStringLiteral("code=4%2Fcode&state=") + QString::fromLatin1(QUrl::toPercentEncoding(state))) != 200)
        return false;
    // The import may have ended while the browser still waited for its page.
    return (!ended.isEmpty() || ended.wait(10000)) && ended.first().first().toBool();
}

int TestGoogleTasksImport::importProjects() const
{
    return TestDatabase::count(QStringLiteral("aiprojects"), QStringLiteral("name=?"),
                               { XAGoogleTasksImportManager::importProjectName() });
}

// Expects names that are unique within a test. For a name without a row the result must be a uid
// the library cannot find, which failuresStoreNothing() relies on.
QString TestGoogleTasksImport::uidOfProject(const QString &name) const
{
    return TestDatabase::value(QStringLiteral("select uid from aiprojects where name=?"), { name }).toString();
}

void TestGoogleTasksImport::withoutClientIdTheImportIsUnavailable()
{
    // A precondition rather than a result: with a client ID configured on the machine running the
    // test, the rest would prove nothing.
    QVERIFY(XAGoogleOAuth::configuredClientId().isEmpty());
    XAGoogleTasksImportManager *importer = makeImporter(false);
    QSignalSpy ended(importer, &XAGoogleTasksImportManager::importEnded);
    importer->startLogin(nullptr, false);
    QCOMPARE(importer->statusText(), XAGoogleOAuth::unavailableText());
    // No event loop runs between the call and this check, so the end must be signalled from within
    // startLogin() itself.
    QCOMPARE(ended.count(), 1);
    QVERIFY(m_opened.isEmpty());
    QVERIFY(!importer->loginActive());
}

// The page asks for a code with an S256 challenge and a state; the exchange sends the verifier of
// that challenge and every value encoded, so a code with "/", "+", "=", "&" and spaces arrives whole.
void TestGoogleTasksImport::signInSendsTheVerifierAndEncodedValues()
{
    makeImporter();
    m_server->setReply(QLatin1String(kToken), json("{\"access_token\": \"AT-1\"}"));
    // An answer without "items" is enough, since this test looks only at the requests.
    m_server->setReply(QLatin1String(kLists), json("{\"kind\": \"tasks#taskLists\"}"));
    const QUrlQuery page = startSignIn();
    // One address only: a sign-in must not open the browser twice.
    QCOMPARE(m_opened.size(), 1);
    QCOMPARE(m_opened.first().path(), QStringLiteral("/o/oauth2/auth"));
    QCOMPARE(page.queryItemValue(QStringLiteral("client_id")), QStringLiteral("1234-test.apps.example"));
    QCOMPARE(page.queryItemValue(QStringLiteral("response_type")), QStringLiteral("code"));
    QCOMPARE(page.queryItemValue(QStringLiteral("code_challenge_method")), QStringLiteral("S256"));
    QCOMPARE(page.queryItemValue(QStringLiteral("scope"), QUrl::FullyDecoded), XAGoogleOAuth::scope());
    // The redirect goes to the loopback address by number, on whatever port the importer's
    // listener was given, so only a port above 0 is asked for.
    const QUrl redirect(page.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded));
    QCOMPARE(redirect.host(), QStringLiteral("127.0.0.1"));
    QVERIFY(redirect.port() > 0);
    const QString state = page.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded);
    // The state ties the answer to this sign-in, so it has to be long enough not to be guessed.
    QVERIFY(state.size() >= 32);
    QVERIFY(m_importer->loginActive());

    // A second sign-in has a state and a challenge of its own.
    const QString firstChallenge = page.queryItemValue(QStringLiteral("code_challenge"));
    // Starting again replaces m_page, while the local copy "page" keeps the first one for
    // comparison. From here on the redirect address and state of the second sign-in are the ones
    // that count.
    QCOMPARE(QUrlQuery(startSignIn()).queryItemValue(QStringLiteral("code_challenge")).isEmpty(), false);
    QVERIFY(m_page.queryItemValue(QStringLiteral("code_challenge")) != firstChallenge);
    const QString freshState = m_page.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded);
    QVERIFY(freshState != state);

    // The characters each test one way of going wrong: "&" and "=" would split the form, "+" could
    // be read as a space, and "é" must be sent as its two UTF-8 bytes, C3 A9.
    const QString code = QStringLiteral("4/a+b=c&d é");
    QCOMPARE(comeBack(QStringLiteral("state=") + QString::fromLatin1(QUrl::toPercentEncoding(freshState))
                      + QStringLiteral("&code=") + QString::fromLatin1(QUrl::toPercentEncoding(code))),
             200);
    // The sign-in is over as soon as the browser has its page, even if the exchange for a token is
    // still under way; the next check therefore has to wait.
    QVERIFY(!m_importer->loginActive());
    QTRY_COMPARE(m_server->requestsFor(QLatin1String(kToken)).size(), 1);
    const CloudServiceDouble::Request exchange = m_server->requestsFor(QLatin1String(kToken)).first();
    QCOMPARE(exchange.method, QByteArray("POST"));
    QCOMPARE(exchange.contentType, QByteArray("application/x-www-form-urlencoded"));
    // The raw bytes are checked as well as the decoded value, because an unencoded "+" decodes to
    // itself here and the next check alone would pass.
    QVERIFY2(exchange.body.contains("code=4%2Fa%2Bb%3Dc%26d%20%C3%A9"), exchange.body.constData());
    QCOMPARE(item(exchange.body, "code"), code);
    QCOMPARE(item(exchange.body, "grant_type"), QStringLiteral("authorization_code"));
    // OAuth requires the same redirect address in the exchange as on the sign-in page, port
    // included.
    QCOMPARE(item(exchange.body, "redirect_uri"), m_page.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded));
    QCOMPARE(item(exchange.body, "client_id"), QStringLiteral("1234-test.apps.example"));
    // The verifier takes the place of a secret, which a desktop program could not keep.
    QVERIFY(!QUrlQuery(QString::fromLatin1(exchange.body)).hasQueryItem(QStringLiteral("client_secret")));
    const QByteArray verifier = item(exchange.body, "code_verifier").toLatin1();
    // PKCE (RFC 7636) allows verifiers of 43 to 128 characters.
    QVERIFY(verifier.size() >= 43 && verifier.size() <= 128);
    // The challenge is the SHA-256 of the verifier's text in the URL form of Base64: 32 bytes
    // become 43 characters once the closing "=" is dropped. Ordinary Base64 could contain "+" or
    // "/" and would not match.
    QCOMPARE(QCryptographicHash::hash(verifier, QCryptographicHash::Sha256)
                 .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals),
             m_page.queryItemValue(QStringLiteral("code_challenge")).toLatin1());
    // The token goes in the header, not the address.
    QTRY_COMPARE(m_server->requestsFor(QLatin1String(kLists)).size(), 1);
    const CloudServiceDouble::Request lists = m_server->requestsFor(QLatin1String(kLists)).first();
    QCOMPARE(lists.authorization, QByteArray("Bearer AT-1"));
    QVERIFY(!lists.rawQuery.contains("AT-1"));
}

void TestGoogleTasksImport::answerWithoutTheStateIsRefused()
{
    makeImporter();
    m_server->setReply(QLatin1String(kToken), json("{\"access_token\": \"AT-1\"}"));
    m_server->setReply(QLatin1String(kLists), json("{\"kind\": \"tasks#taskLists\"}"));
    startSignIn();
    // Three answers that must not count: a wrong state, no state at all, and an error with a wrong
    // state. The last one matters because a forged "access denied" could otherwise end the user's
    // sign-in.
    QCOMPARE(comeBack(QStringLiteral("state=forged&code=stolen")), 400);
    QCOMPARE(comeBack(QStringLiteral("code=stolen")), 400);
    QCOMPARE(comeBack(QStringLiteral("state=forged&error=access_denied")), 400);
    // The listener has to survive the refused answers, or the genuine one below would find nobody
    // there.
    QVERIFY(m_importer->loginActive());
    QVERIFY(m_importer->statusText().contains(QStringLiteral("refused")));
    // The right answer still gets through, and it alone was traded.
    const QString state = m_page.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded);
    QCOMPARE(comeBack(QStringLiteral("code=own&state=") + QString::fromLatin1(QUrl::toPercentEncoding(state))), 200);
    // Lists are requested only with a token in hand, so once this request is seen the exchange has
    // taken place and the count on the next line is final.
    QTRY_COMPARE(m_server->requestsFor(QLatin1String(kLists)).size(), 1);
    QCOMPARE(m_server->requestsFor(QLatin1String(kToken)).size(), 1);
    QCOMPARE(item(m_server->requestsFor(QLatin1String(kToken)).first().body, "code"), QStringLiteral("own"));
}

void TestGoogleTasksImport::listsAndTasksArriveInProjects_data()
{
    // The zones differ in how far UTC midnight lies from local midnight. On 2024-03-31 00:00 UTC
    // it is 11:00 in Sydney, 05:30 in Kolkata and 01:00 in Berlin, so an importer that merely
    // converted the instant would store those hours instead of 00:00. Berlin also changes to
    // summer time on that very day.
    QTest::addColumn<QByteArray>("zone");
    QTest::newRow("UTC") << QByteArray("UTC");
    QTest::newRow("Sydney") << QByteArray("Australia/Sydney");
    QTest::newRow("Kolkata") << QByteArray("Asia/Kolkata");
    QTest::newRow("Berlin") << QByteArray("Europe/Berlin");
}

// Two pages of lists and two pages of one list's tasks, a subtask before its parent and one whose
// parent is not in the list: lists become subprojects of one import project, nesting is kept, and a
// due day is that day's local midnight.
void TestGoogleTasksImport::listsAndTasksArriveInProjects()
{
    QFETCH(QByteArray, zone);
    // Has to stay in scope to the end of the test, because the expected values below are built as
    // local times and must use the same zone as the import.
    TimeZoneGuard guard(zone);
    makeImporter();
    QSignalSpy reloads(m_importer.get(), &XAGoogleTasksImportManager::reloadAfterImport);
    m_server->setReply(QLatin1String(kToken), json("{\"access_token\": \"AT-1\", \"expires_in\": 3600}"));
    // Answers by path and page token, so the order in which the importer asks for the two lists
    // does not matter.
    m_server->setResponder([](const CloudServiceDouble::Request &request) {
        CloudServiceDouble::Reply reply;
        const QString page = request.item(QStringLiteral("pageToken"));
        if (request.script == QLatin1String(kLists)) {
            // The page token holds a space and a plus, so it comes back unchanged only if the
            // importer encodes it in the next address; that is checked further down.
            reply.body = page.isEmpty()
                ? json("{\"kind\": \"tasks#taskLists\", \"items\": [{\"id\": \"L1\", \"title\": \"Home\"}],"
                       " \"nextPageToken\": \"P 2+\"}")
                : json("{\"kind\": \"tasks#taskLists\", \"items\": [{\"id\": \"L/2\", \"title\": \"Work & more\"}]}");
        } else if (request.script == QLatin1String("/tasks/v1/lists/L1/tasks")) {
            // The child t2 is on the first page and its parent t1 on the second, so the nesting
            // cannot be settled from the first page alone. The parent of t3 appears on neither
            // page.
            reply.body = page.isEmpty()
                ? json("{\"kind\": \"tasks#tasks\", \"items\": [{\"id\": \"t2\", \"parent\": \"t1\", \"title\": \"Child\","
                       " \"due\": \"2024-03-31T00:00:00.000Z\"}], \"nextPageToken\": \"T2\"}")
                : json("{\"kind\": \"tasks#tasks\", \"items\": [{\"id\": \"t1\", \"title\": \"Parent\","
                       " \"notes\": \"line <b>1</b>\\nline 2\"}, {\"id\": \"t3\", \"title\": \"Orphan\", \"parent\": \"gone\"}]}");
        } else if (request.script == QLatin1String("/tasks/v1/lists/L%2F2/tasks")) {
            // Without showCompleted and showHidden Google leaves out the completed ones.
            const bool all = request.item(QStringLiteral("showCompleted")) == QLatin1String("true")
                && request.item(QStringLiteral("showHidden")) == QLatin1String("true");
            // The array is left open here and closed after the optional part, so the answer is
            // valid JSON with or without the completed tasks.
            reply.body = json("{\"kind\": \"tasks#tasks\", \"items\": [{\"id\": \"w1\", \"title\": \"Report\","
                              " \"due\": \"2017-05-03T00:00:00.000Z\"}");
            // Again a child, w3, stands before its parent w2. w4 is completed without a time, and
            // w5 carries a status that is not "completed".
            if (all)
                reply.body += json(", {\"id\": \"w3\", \"parent\": \"w2\", \"title\": \"Filed part\", \"status\": \"completed\","
                                   " \"completed\": \"2024-02-01T09:00:00.000Z\", \"hidden\": true},"
                                   " {\"id\": \"w2\", \"title\": \"Filed\", \"status\": \"completed\","
                                   " \"completed\": \"2024-02-01T10:15:30.000Z\", \"hidden\": true},"
                                   " {\"id\": \"w4\", \"title\": \"Done, no time\", \"status\": \"completed\"},"
                                   " {\"id\": \"w5\", \"title\": \"Still open\", \"status\": \"needsAction\"}");
            reply.body += "]}";
        } else {
            // A path built wrongly, such as the list ID "L/2" sent with a bare slash instead of
            // %2F, ends here and makes the import fail.
            reply.status = 404;
        }
        return reply;
    });

    QVERIFY(signInAndImport());
    QCOMPARE(reloads.count(), 1);
    // "Import Completed" is 16 characters long; what follows it in the status is left open.
    QCOMPARE(m_importer->statusText().left(16), QStringLiteral("Import Completed"));

    QCOMPARE(importProjects(), 1);
    const QString importUID = uidOfProject(XAGoogleTasksImportManager::importProjectName());
    // NULL marks a project at the top level. The count above has already shown that the row
    // exists, so a missing row cannot pass for one.
    QVERIFY(TestDatabase::value(QStringLiteral("select super_uid from aiprojects where uid=?"), { importUID }).isNull());
    const QString home = uidOfProject(QStringLiteral("Home"));
    const QString work = uidOfProject(QStringLiteral("Work & more"));
    QCOMPARE(TestDatabase::count(QStringLiteral("aiprojects"), QStringLiteral("super_uid=?"), { importUID }), 2);
    QCOMPARE(TestDatabase::value(QStringLiteral("select super_uid from aiprojects where uid=?"), { work }).toString(), importUID);
    // The list model has to know the new project without the test reloading it.
    QVERIFY(m_library->indexForUID(work).isValid());

    // Reads one column of the task with the given name. The column goes into the SQL text because
    // identifiers cannot be bound as parameters; the name is bound. Task names are unique in this
    // test's answers.
    const auto task = [](const QString &name, const char *column) {
        return TestDatabase::value(QStringLiteral("select %1 from aiitems where name=?").arg(QLatin1String(column)), { name });
    };
    QCOMPARE(task(QStringLiteral("Child"), "aiprojects_uid").toString(), home);
    QCOMPARE(task(QStringLiteral("Orphan"), "aiprojects_uid").toString(), home);
    QCOMPARE(task(QStringLiteral("Report"), "aiprojects_uid").toString(), work);
    QCOMPARE(task(QStringLiteral("Child"), "super_uid").toString(), task(QStringLiteral("Parent"), "uid").toString());
    // A task whose parent is unknown is kept in its list at the top level and not dropped.
    QVERIFY(task(QStringLiteral("Orphan"), "super_uid").toString().isEmpty());
    // The comment column holds HTML, so markup in the notes has to arrive as visible text.
    QVERIFY(task(QStringLiteral("Parent"), "comment").toString().contains(QStringLiteral("line &lt;b&gt;1&lt;/b&gt;")));
    QVERIFY(task(QStringLiteral("Parent"), "end_dt").isNull());
    // A due date is a day and not an instant, so the time and "Z" in the answer must not shift it.
    QCOMPARE(XAHelper::sqlStringToDateTime(task(QStringLiteral("Child"), "end_dt").toString()),
             QDateTime(QDate(2024, 3, 31), QTime(0, 0), Qt::LocalTime));
    QCOMPARE(XAHelper::sqlStringToDateTime(task(QStringLiteral("Report"), "end_dt").toString()),
             QDateTime(QDate(2017, 5, 3), QTime(0, 0), Qt::LocalTime));
    // Completed and hidden tasks arrive completed at their time, under their parents.
    QCOMPARE(XAHelper::sqlStringToUtcDateTime(task(QStringLiteral("Filed"), "completed_dt").toString()),
             QDateTime(QDate(2024, 2, 1), QTime(10, 15, 30), Qt::UTC));
    QCOMPARE(XAHelper::sqlStringToUtcDateTime(task(QStringLiteral("Filed part"), "completed_dt").toString()),
             QDateTime(QDate(2024, 2, 1), QTime(9, 0), Qt::UTC));
    QCOMPARE(task(QStringLiteral("Filed part"), "super_uid").toString(), task(QStringLiteral("Filed"), "uid").toString());
    QCOMPARE(task(QStringLiteral("Filed part"), "aiprojects_uid").toString(), work);
    // A filled completed_dt is what marks a task as completed, so a completed task without a time
    // still needs some value here; the checks below show that open tasks have none.
    QVERIFY(!task(QStringLiteral("Done, no time"), "completed_dt").toString().isEmpty());
    QVERIFY(task(QStringLiteral("Still open"), "completed_dt").isNull());
    QVERIFY(task(QStringLiteral("Report"), "completed_dt").isNull());

    // Every page was asked for, each with the token in its header.
    const QList<CloudServiceDouble::Request> lists = m_server->requestsFor(QLatin1String(kLists));
    QCOMPARE(lists.size(), 2);
    QCOMPARE(lists.at(1).item(QStringLiteral("pageToken")), QStringLiteral("P 2+"));
    QCOMPARE(m_server->requestsFor(QStringLiteral("/tasks/v1/lists/L1/tasks")).size(), 2);
    for (const CloudServiceDouble::Request &request : m_server->requests) {
        // The token request is left out because it is made before there is an access token to
        // send.
        if (request.script != QLatin1String(kToken))
            QCOMPARE(request.authorization, QByteArray("Bearer AT-1"));
    }
}

// The library is read again while the user signs in (and the list shown may be replaced): the
// import writes through its own task model on the library's database and completes.
void TestGoogleTasksImport::libraryReloadDuringSignInKeepsTheImport()
{
    makeImporter();
    m_server->setReply(QLatin1String(kToken), json("{\"access_token\": \"AT-1\"}"));
    m_server->setReply(QLatin1String(kLists), json("{\"kind\": \"tasks#taskLists\", \"items\": [{\"id\": \"L1\", \"title\": \"Home\"}]}"));
    m_server->setReply(QStringLiteral("/tasks/v1/lists/L1/tasks"),
                       json("{\"kind\": \"tasks#tasks\", \"items\": [{\"id\": \"t1\", \"title\": \"Water plants\"}]}"));
    QSignalSpy ended(m_importer.get(), &XAGoogleTasksImportManager::importEnded);
    startSignIn();
    // Placed between opening the page and the redirect, which is why this test goes through the
    // steps itself and does not call signInAndImport().
    m_library->reloadProjects();
    const QString state = m_page.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded);
    QCOMPARE(comeBack(QStringLiteral("code=c&state=") + QString::fromLatin1(QUrl::toPercentEncoding(state))), 200);
    QVERIFY(!ended.isEmpty() || ended.wait(10000));
    QVERIFY(ended.first().first().toBool());
    QCOMPARE(TestDatabase::value(QStringLiteral("select aiprojects_uid from aiitems where name=?"), { "Water plants" })
                 .toString(),
             uidOfProject(QStringLiteral("Home")));
}

void TestGoogleTasksImport::timedRefreshKeepsTheTokenWithoutImporting_data()
{
    QTest::addColumn<bool>("serviceRuns");
    QTest::newRow("secret service") << true;
    QTest::newRow("settings file") << false;
}

// The token is renewed two minutes before it runs out; a renewal keeps it current and imports
// nothing. The refresh token, kept in the secret service or else in the owner-only settings file,
// starts the next import without the browser, and no token reaches the log.
void TestGoogleTasksImport::timedRefreshKeepsTheTokenWithoutImporting()
{
    QFETCH(bool, serviceRuns);
    // Set before the importer exists, so that it meets the same kind of store from its first
    // access on.
    m_serviceRuns = serviceRuns;
    // Created ahead of the importer so that the sign-in's messages are captured too.
    LogCapture log;
    makeImporter();
    // Three token answers, used in order: the sign-in, the timed renewal and the next import. Only
    // the first has a refresh token, so RT-1 has to be kept when later answers bring none. The
    // last answer's 100 seconds are less than the 120 by which renewal runs ahead.
    CloudServiceDouble::Reply reply;
    reply.body = json("{\"access_token\": \"AT-1\", \"refresh_token\": \"RT-1\", \"expires_in\": 3600}");
    m_server->enqueue(QLatin1String(kToken), reply);
    reply.body = json("{\"access_token\": \"AT-2\", \"expires_in\": 3600}");
    m_server->enqueue(QLatin1String(kToken), reply);
    reply.body = json("{\"access_token\": \"AT-3\", \"expires_in\": 100}");
    m_server->enqueue(QLatin1String(kToken), reply);
    m_server->setReply(QLatin1String(kLists), json("{\"kind\": \"tasks#taskLists\", \"items\": []}"));

    QVERIFY(signInAndImport());
    QCOMPARE(importProjects(), 1);
    QTimer *timer = m_importer->refreshTimer();
    QVERIFY(timer->isActive());
    // 3600 seconds less the 120 of lead time are 3480 seconds, or 3480000 milliseconds.
    QCOMPARE(timer->interval(), 3480000);
    const QString key = XAGoogleTasksImportManager::refreshTokenKey();
    QSettings settings;
    // The token must be in exactly one of the two places: the settings file is a substitute for
    // the service and not a second copy.
    QCOMPARE(m_service.value(key), serviceRuns ? QStringLiteral("RT-1") : QString());
    QCOMPARE(settings.value(key).toString(), serviceRuns ? QString() : QStringLiteral("RT-1"));
    // Masks out all but the read and write bits of group and others. Mode 0600 leaves nothing and
    // passes; 0644 would leave the two read bits and fail.
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther
        | QFileDevice::WriteOther;
    QCOMPARE(QFile::permissions(settings.fileName()) & others, QFileDevice::Permissions());

    // Fires the timer on the next turn of the event loop instead of after 58 minutes. This also
    // sets the interval to 0, so finding 3480000 again below proves that the renewal set a new
    // time.
    timer->start(0);
    QTRY_COMPARE(m_server->requestsFor(QLatin1String(kToken)).size(), 2);
    const QByteArray renewal = m_server->requestsFor(QLatin1String(kToken)).at(1).body;
    QCOMPARE(item(renewal, "grant_type"), QStringLiteral("refresh_token"));
    QCOMPARE(item(renewal, "refresh_token"), QStringLiteral("RT-1"));
    // Waiting for the new interval means the renewal's answer has been handled, so an import
    // wrongly started by it would not simply be too late to be counted.
    QTRY_VERIFY(timer->isActive() && timer->interval() == 3480000);
    QCOMPARE(m_server->requestsFor(QLatin1String(kLists)).size(), 1);
    QCOMPARE(importProjects(), 1);

    // The next import, with the stored token and the renewed one's successor.
    QSignalSpy ended(m_importer.get(), &XAGoogleTasksImportManager::importEnded);
    m_importer->startLogin(nullptr, false);
    QTRY_COMPARE(ended.count(), 1);
    QVERIFY(ended.first().first().toBool());
    // Still the one address from the first sign-in: the second import went through without the
    // browser.
    QCOMPARE(m_opened.size(), 1);
    // A further import creates a project of its own and does not merge into the earlier one.
    QCOMPARE(importProjects(), 2);
    QCOMPARE(m_server->requestsFor(QLatin1String(kLists)).last().authorization, QByteArray("Bearer AT-3"));
    // A token that lives less than two minutes is not renewed on the timer.
    QVERIFY(!timer->isActive());
    for (const char *secret : { "AT-1", "AT-2", "AT-3", "RT-1", "4/code" })
        QVERIFY2(!log.contains(QLatin1String(secret)), secret);
}

void TestGoogleTasksImport::failuresStoreNothing_data()
{
    QTest::addColumn<int>("listsStatus");
    QTest::addColumn<QByteArray>("lists");
    QTest::addColumn<QByteArray>("tasks");
    QTest::addColumn<QString>("message");
    // Where a row leaves the tasks column empty, the import is expected to stop before it reads
    // any tasks.
    const QByteArray oneList = "{\"kind\": \"tasks#taskLists\", \"items\": [{\"id\": \"L1\", \"title\": \"Home\"}]}";
    QTest::newRow("lists refused") << 500 << oneList << QByteArray() << QStringLiteral("refused");
    // JSON cut off in the middle. The list was read without trouble by then, so this shows that it
    // is not stored on its own.
    QTest::newRow("tasks unreadable") << 200 << oneList << QByteArray("{\"kind\": \"tasks#ta") << QStringLiteral("could not be read");
    // Well-formed JSON with status 200 that is not a page of lists: neither the HTTP status nor
    // the parser would object, so the importer has to look at the content.
    QTest::newRow("an error object") << 200 << QByteArray("{\"error\": {\"code\": 403}}") << QByteArray()
                                     << QStringLiteral("could not be read");
    QTest::newRow("the same page again")
        << 200 << QByteArray("{\"kind\": \"tasks#taskLists\", \"items\": [], \"nextPageToken\": \"again\"}") << QByteArray()
        << QStringLiteral("same page");
}

// A failure at any step leaves the library as it was and says what happened.
void TestGoogleTasksImport::failuresStoreNothing()
{
    QFETCH(int, listsStatus);
    QFETCH(QByteArray, lists);
    QFETCH(QByteArray, tasks);
    QFETCH(QString, message);
    makeImporter();
    m_server->setReply(QLatin1String(kToken), json("{\"access_token\": \"AT-1\"}"));
    CloudServiceDouble::Reply listsReply;
    listsReply.status = listsStatus;
    listsReply.body = lists;
    m_server->enqueue(QLatin1String(kLists), listsReply);
    m_server->setReply(QStringLiteral("/tasks/v1/lists/L1/tasks"), tasks);
    // Compared as a difference, so the test does not depend on what a new library already
    // contains.
    const int projects = TestDatabase::count(QStringLiteral("aiprojects"));
    QVERIFY(!signInAndImport());
    QVERIFY2(m_importer->statusText().contains(message), qPrintable(m_importer->statusText()));
    QCOMPARE(TestDatabase::count(QStringLiteral("aiprojects")), projects);
    QCOMPARE(TestDatabase::count(QStringLiteral("aiitems"), QStringLiteral("name='Home'")), 0);
    // The database and the list on screen are separate, so both are checked for traces of the
    // list.
    QVERIFY(!m_library->indexForUID(uidOfProject(QStringLiteral("Home"))).isValid());
}

// A refresh token Google no longer takes is dropped, and the browser sign-in starts instead.
void TestGoogleTasksImport::rejectedRefreshTokenSignsInAgain()
{
    // Stored before the importer is made, so that startLogin() tries it and does not open the page
    // at once.
    m_service.insert(XAGoogleTasksImportManager::refreshTokenKey(), QStringLiteral("OLD"));
    makeImporter();
    CloudServiceDouble::Reply rejected;
    rejected.status = 400;
    rejected.body = json("{\"error\": \"invalid_grant\"}");
    m_server->enqueue(QLatin1String(kToken), rejected);
    m_importer->startLogin(nullptr, false);
    // The page opens only after the server has rejected the old token, hence the waiting check;
    // startSignIn() would look too early.
    QTRY_VERIFY(m_importer->loginActive());
    QCOMPARE(item(m_server->requestsFor(QLatin1String(kToken)).first().body, "refresh_token"), QStringLiteral("OLD"));
    QCOMPARE(m_opened.size(), 1);
    // The token has to be gone from the service and must not turn up in the settings file either,
    // or the next import would try it again.
    QCOMPARE(m_service.value(XAGoogleTasksImportManager::refreshTokenKey()), QString());
    QVERIFY(!QSettings().contains(XAGoogleTasksImportManager::refreshTokenKey()));
}

namespace {
// Counts all rows under a parent, at every depth: its own children plus what lies below each of
// them. Two top projects, one of them with two subprojects, give 2 + 2 = 4. A row without children
// ends the recursion, as the loop does not run for it.
int rowsBelow(const QAbstractItemModel &model, const QModelIndex &parent)
{
    int rows = model.rowCount(parent);
    for (int row = model.rowCount(parent) - 1; row >= 0; --row)
        rows += rowsBelow(model, model.index(row, 0, parent));
    return rows;
}
}

int TestGoogleTasksImport::libraryRows() const
{
    // The invalid index stands for the model's root, so the count covers the whole tree.
    return rowsBelow(*m_library, QModelIndex());
}

// A task the database refuses takes the whole import back: no project, no task, nothing logged
// or queued for sync, and the library shows none of it.
void TestGoogleTasksImport::refusedTaskStoresNothing()
{
    // Refuses just the task named "boom". In SQLite, raise(abort) undoes only the failing
    // statement and leaves the transaction open, so the project and the task "First" disappear
    // only if the importer rolls back. The trigger belongs to this test's database and is gone
    // with the next fresh one.
    QVERIFY(TestDatabase::run(QStringLiteral("create trigger refuse_boom before insert on aiitems when new.name='boom' "
                                             "begin select raise(abort, 'refused'); end")));
    makeImporter();
    m_server->setReply(QLatin1String(kToken), json("{\"access_token\": \"AT-1\"}"));
    m_server->setReply(QLatin1String(kLists), json("{\"kind\": \"tasks#taskLists\", \"items\": [{\"id\": \"L1\", \"title\": \"Home\"}]}"));
    m_server->setReply(QStringLiteral("/tasks/v1/lists/L1/tasks"),
                       json("{\"kind\": \"tasks#tasks\", \"items\": [{\"id\": \"t1\", \"title\": \"First\"},"
                            " {\"id\": \"t2\", \"title\": \"boom\"}]}"));
    const QList<int> before { TestDatabase::count(QStringLiteral("aiprojects")), TestDatabase::count(QStringLiteral("aiitems")),
                              TestDatabase::count(QStringLiteral("aisynclog")),
                              TestDatabase::count(QStringLiteral("aisyncdispatch")) };
    // A count of the tree's rows shows whether a project was added to the model and left there
    // after the rollback.
    const int rowsBefore = libraryRows();
    QVERIFY(!signInAndImport());
    QVERIFY2(m_importer->statusText().contains(QStringLiteral("could not be stored")), qPrintable(m_importer->statusText()));
    const QList<int> after { TestDatabase::count(QStringLiteral("aiprojects")), TestDatabase::count(QStringLiteral("aiitems")),
                             TestDatabase::count(QStringLiteral("aisynclog")),
                             TestDatabase::count(QStringLiteral("aisyncdispatch")) };
    QCOMPARE(after, before);
    QCOMPARE(libraryRows(), rowsBefore);
}

void TestGoogleTasksImport::importIsQueuedForTheCloud_data()
{
    QTest::addColumn<QString>("refusedTable");
    // An empty name means no trigger is created and the import must succeed; the other two rows
    // must fail.
    QTest::newRow("every row queued") << QString();
    QTest::newRow("queue refuses a task") << QStringLiteral("aiitems");
    QTest::newRow("queue refuses a list") << QStringLiteral("aiprojects");
}

// The library syncs with the cloud: every project and task the import writes is queued for sending
// with its change-log row, in the import's transaction. A queue that refuses a row takes the whole
// import back, and the window says so.
void TestGoogleTasksImport::importIsQueuedForTheCloud()
{
    QFETCH(QString, refusedTable);
    XAPrivateCloudSyncController sync;
    // Attaching the controller is what sets this test apart from the others: writes to the library
    // now have to be queued as well.
    m_library->setSyncController(&sync);
    // The trigger sits on the queue and not on the tasks or projects, so the row itself is
    // accepted and only its queue entry is refused. The table name is put into the text because
    // SQLite takes no bound parameters inside a trigger.
    if (!refusedTable.isEmpty())
        QVERIFY(TestDatabase::run(QStringLiteral("create trigger refuse_queue before insert on aisyncdispatch when "
                                                 "new.tablename='%1' begin select raise(abort, 'refused'); end")
                                      .arg(refusedTable)));
    makeImporter();
    m_server->setReply(QLatin1String(kToken), json("{\"access_token\": \"AT-1\"}"));
    m_server->setReply(QLatin1String(kLists), json("{\"kind\": \"tasks#taskLists\", \"items\": [{\"id\": \"L1\", \"title\": \"Home\"}]}"));
    m_server->setReply(QStringLiteral("/tasks/v1/lists/L1/tasks"),
                       json("{\"kind\": \"tasks#tasks\", \"items\": [{\"id\": \"t1\", \"title\": \"Parent\"},"
                            " {\"id\": \"t2\", \"parent\": \"t1\", \"title\": \"Child\"}]}"));
    // Logged rows without a queued row of their own.
    const QString unqueued = QStringLiteral("select count(*) from aisynclog l where not exists (select 1 from "
                                            "aisyncdispatch d where d.tablename=l.tablename and d.uid=l.uid)");
    // Taken as a baseline, because a new library may already have logged rows that were never
    // queued. The import must not add to them.
    const int unqueuedBefore = TestDatabase::value(unqueued).toInt();
    // The order of the counts matters below, where before.at(1) is read as the number of tasks.
    const QList<int> before { TestDatabase::count(QStringLiteral("aiprojects")), TestDatabase::count(QStringLiteral("aiitems")),
                              TestDatabase::count(QStringLiteral("aisynclog")),
                              TestDatabase::count(QStringLiteral("aisyncdispatch")) };
    const int rowsBefore = libraryRows();

    const bool imported = signInAndImport();
    // A mismatch ends the test here, so past this line "imported" also tells which kind of row is
    // being run.
    QCOMPARE(imported, refusedTable.isEmpty());
    if (imported) {
        QCOMPARE(TestDatabase::count(QStringLiteral("aiitems")), before.at(1) + 2);
        // Counts queue entries rather than tasks, so 2 means one entry each for Parent and Child;
        // a task queued twice would give more.
        QCOMPARE(TestDatabase::count(QStringLiteral("aisyncdispatch"),
                                     QStringLiteral("action='INSERT' and tablename='aiitems' and uid in "
                                                    "(select uid from aiitems where name in ('Parent', 'Child'))")),
                 2);
        QCOMPARE(TestDatabase::value(unqueued).toInt(), unqueuedBefore);
        return;
    }
    QVERIFY2(m_importer->statusText().contains(QStringLiteral("could not be stored")), qPrintable(m_importer->statusText()));
    const QList<int> after { TestDatabase::count(QStringLiteral("aiprojects")), TestDatabase::count(QStringLiteral("aiitems")),
                             TestDatabase::count(QStringLiteral("aisynclog")),
                             TestDatabase::count(QStringLiteral("aisyncdispatch")) };
    QCOMPARE(after, before);
    QCOMPARE(libraryRows(), rowsBefore);
}

namespace {
// A page of one list or one task whose title has the given number of characters.
QByteArray pageWithTitle(const char *kind, int titleChars)
{
    return QByteArray("{\"kind\": \"") + kind + "\", \"items\": [{\"id\": \"L1\", \"title\": \""
        + QByteArray(titleChars, 'a') + "\"}]}";
}
}

void TestGoogleTasksImport::oversizedPagesStoreNothing_data()
{
    // Chooses which of the two steps receives the page that is too large.
    QTest::addColumn<bool>("listsTooLarge");
    QTest::addColumn<QByteArray>("encoding");
    // Compressed: a few kilobytes that unpack to more than a page may hold.
    QTest::newRow("compressed lists") << true << QByteArray("deflate");
    QTest::newRow("compressed tasks") << false << QByteArray("deflate");
    QTest::newRow("plain tasks") << false << QByteArray();
}

// A page larger than the bound, as sent or once unpacked, stops the import: nothing is stored and
// the status says why.
void TestGoogleTasksImport::oversizedPagesStoreNothing()
{
    QFETCH(bool, listsTooLarge);
    QFETCH(QByteArray, encoding);
    // The title alone is 1024 bytes over the bound, so the few bytes of JSON around it play no
    // part.
    const int over = int(XAPrivateCloudSyncController::kDefaultMaxReplySize) + 1024;
    const auto reply = [&encoding](const QByteArray &body) {
        CloudServiceDouble::Reply answer;
        answer.encoding = encoding;
        // A zlib stream: qCompress without its length prefix.
        answer.body = encoding.isEmpty() ? body : qCompress(body, 9).mid(4);
        return answer;
    };
    makeImporter();
    m_server->setReply(QLatin1String(kToken), json("{\"access_token\": \"AT-1\"}"));
    // When the tasks are to be too large, the lists page gets a title of four characters, so the
    // import passes that step and goes on to read the tasks of L1.
    m_server->enqueue(QLatin1String(kLists), listsTooLarge ? reply(pageWithTitle("tasks#taskLists", over))
                                                           : reply(pageWithTitle("tasks#taskLists", 4)));
    m_server->enqueue(QStringLiteral("/tasks/v1/lists/L1/tasks"), reply(pageWithTitle("tasks#tasks", over)));
    // Shows that the compressed page is small on the wire, below 64 KiB, so that only the unpacked
    // size can be the reason for refusing it.
    if (!encoding.isEmpty())
        QVERIFY(reply(pageWithTitle("tasks#tasks", over)).body.size() < 64 * 1024);
    const int projects = TestDatabase::count(QStringLiteral("aiprojects"));
    const int tasks = TestDatabase::count(QStringLiteral("aiitems"));
    QVERIFY(!signInAndImport());
    // The text is shortened for the failure message, in case the status holds the huge title.
    QVERIFY2(m_importer->statusText().contains(QStringLiteral("too large")), qPrintable(m_importer->statusText().left(200)));
    QCOMPARE(TestDatabase::count(QStringLiteral("aiprojects")), projects);
    QCOMPARE(TestDatabase::count(QStringLiteral("aiitems")), tasks);
}

void TestGoogleTasksImport::oversizedTokenAnswerFails_data()
{
    // True starts from a stored refresh token, false from the browser; both ways lead to the same
    // token address.
    QTest::addColumn<bool>("refresh");
    QTest::addColumn<QByteArray>("encoding");
    QTest::newRow("sign-in, plain") << false << QByteArray();
    QTest::newRow("sign-in, compressed") << false << QByteArray("deflate");
    QTest::newRow("stored sign-in, compressed") << true << QByteArray("deflate");
}

// A token answer far larger than any token answer is not read: the sign-in fails and says so,
// nothing is imported and none of its tokens is kept or logged.
void TestGoogleTasksImport::oversizedTokenAnswerFails()
{
    QFETCH(bool, refresh);
    QFETCH(QByteArray, encoding);
    if (refresh)
        m_service.insert(XAGoogleTasksImportManager::refreshTokenKey(), QStringLiteral("RT-OLD"));
    LogCapture log;
    makeImporter();
    // Valid JSON with usable tokens and one MiB of padding, so nothing but its size can make the
    // sign-in fail.
    const QByteArray body = "{\"access_token\": \"AT-BIG\", \"refresh_token\": \"RT-BIG\", \"padding\": \""
        + QByteArray(1024 * 1024, 'a') + "\"}";
    CloudServiceDouble::Reply answer;
    answer.encoding = encoding;
    answer.body = encoding.isEmpty() ? body : qCompress(body, 9).mid(4);
    m_server->enqueue(QLatin1String(kToken), answer);
    m_server->setReply(QLatin1String(kLists), json("{\"kind\": \"tasks#taskLists\", \"items\": []}"));

    // With a stored token no page opens and there is no redirect to call, so signInAndImport()
    // cannot be used and the end is awaited directly.
    if (refresh) {
        QSignalSpy ended(m_importer.get(), &XAGoogleTasksImportManager::importEnded);
        m_importer->startLogin(nullptr, false);
        QVERIFY(ended.wait(10000));
        QVERIFY(!ended.first().first().toBool());
    } else {
        QVERIFY(!signInAndImport());
    }
    QVERIFY2(m_importer->statusText().contains(QStringLiteral("too large")), qPrintable(m_importer->statusText().left(200)));
    // No request for lists means the access token in the oversized answer was not used.
    QCOMPARE(m_server->requestsFor(QLatin1String(kLists)).size(), 0);
    QCOMPARE(importProjects(), 0);
    // The stored token stays: unlike a rejection by the server, an answer that is too large says
    // nothing about whether the token still works. After a browser sign-in nothing is stored, so
    // RT-BIG was not kept.
    QCOMPARE(m_service.value(XAGoogleTasksImportManager::refreshTokenKey()), refresh ? QStringLiteral("RT-OLD") : QString());
    for (const char *secret : { "AT-BIG", "RT-BIG", "RT-OLD", "4/code" })
        QVERIFY2(!log.contains(QLatin1String(secret)), secret);
}

// The status names the list being read on one line, however long its title; the project keeps the
// whole title.
void TestGoogleTasksImport::longListTitleShowsOneLine()
{
    // The "\\n" is a backslash and an "n", which is the JSON escape. The importer's parser turns
    // it into a real line break, so the title as stored has two lines.
    const QString title = QStringLiteral("Home ") + QString(200000, QLatin1Char('x')) + QStringLiteral("\\nsecond line");
    makeImporter();
    m_server->setReply(QLatin1String(kToken), json("{\"access_token\": \"AT-1\"}"));
    m_server->setReply(QLatin1String(kLists), "{\"kind\": \"tasks#taskLists\", \"items\": [{\"id\": \"L1\", \"title\": \""
                                                  + title.toUtf8() + "\"}]}");
    QString status;
    // Set replies answer the token and lists requests, which leaves the tasks request for this
    // function. It runs while the importer is waiting for those tasks, and only then does the
    // status name the list; after the import it would hold the closing message.
    m_server->setResponder([this, &status](const CloudServiceDouble::Request &) {
        status = m_importer->statusText();
        CloudServiceDouble::Reply reply;
        reply.body = json("{\"kind\": \"tasks#tasks\", \"items\": []}");
        return reply;
    });
    QVERIFY(signInAndImport());
    QVERIFY2(status.startsWith(QStringLiteral("Reading \"Home xxx")), qPrintable(status.left(100)));
    // The 20 characters leave room for the words and quotation marks around the shortened title.
    QVERIFY2(status.size() <= XAHelper::kShownTextChars + 20, qPrintable(QString::number(status.size())));
    QVERIFY(!status.contains(QStringLiteral("second line")));
    // Searches for the full title with the escape turned into a line break. The replacement is
    // made on a copy because QString::replace() changes the string it is called on.
    QCOMPARE(TestDatabase::count(QStringLiteral("aiprojects"), QStringLiteral("name=?"),
                                 { QString(title).replace(QStringLiteral("\\n"), QStringLiteral("\n")) }),
             1);
}

// The .moc include that follows is needed because a class with Q_OBJECT is defined in a source
// file and not in a header; without it the class's meta-object code would be missing at link time.
PLUMDECK_TEST_MAIN(TestGoogleTasksImport)
#include "tst_googletasksimport.moc"
