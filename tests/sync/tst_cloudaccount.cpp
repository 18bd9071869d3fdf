/*
 * Presses the account handler's buttons from code and compares what each answer leaves behind:
 * requests, settings, signals, messages and dialogs. A typical case queues the service's answer,
 * points the handler at the service with setServer(), queues the user's dialog answer, presses,
 * and waits until the handler has no network reply left. Settings, database and dialog record
 * outlive a single case, so init() resets them before each data row. Two cases load the sign-in
 * pop-over as well and check what stays visible; others replace the service by a closed or a
 * silent local port.
 */
#include "aicloudlogininspectorhandler.h"
#include "cloudsyncfixture.h"
#include "dbhandler.h"
#include "fakedialogroot.h"
#include "logcapture.h"
#include "readonlyfile.h"
#include "testenvironment.h"
#include "userprompt.h"
#include "xadbhelper.h"
#include "xastartup.h"

#include <QFile>
#include <QNetworkReply>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTranslator>
#include <QSignalSpy>
#include <QUrlQuery>
#include <QtTest>

namespace {
// Expected for sign-up and for the task-by-mail address; sign-in has a wording of its own.
const char kNoReply[] = "No reply from the cloud service. Check your network connection and Proxy setup.";

// The sign-in pop-over on the account handler, bound as the map container binds it.
const char kLoginScene[] = R"(
import QtQuick 2.15
import QtQuick.Window 2.15
Window {
    width: 330
    height: 464
    visible: true
    PickerCloudLogin {
        objectName: "cloudLoginPicker"
        anchors.fill: parent
        visible: true
        baseEmail: QtCloudLoginHandler.baseEmail
        baseToken: QtCloudLoginHandler.baseToken
        baseLoginMessage: QtCloudLoginHandler.baseLoginMessage
        onLoginButtonPressed: QtCloudLoginHandler.loginButtonPressed(email, password)
        onSignupButtonPressed: QtCloudLoginHandler.signupButtonPressed(email, password)
    }
}
)";

// The address of a local port nothing listens on: every request to it fails at once.
QString unreachableServer()
{
    // Listening once makes the system pick a free port. Returns an empty string if that fails,
    // which callers check before they use the address.
    QTcpServer closed;
    if (!closed.listen(QHostAddress::LocalHost))
        return QString();
    // Read before close(), because a closed server no longer knows its port.
    const QString server = QStringLiteral("127.0.0.1:%1").arg(closed.serverPort());
    closed.close();
    return server;
}

// The sign-in pop-over of the scene above, on the handler; null when it did not load.
QObject *loadLoginPicker(QQmlApplicationEngine &engine, AICloudLoginInspectorHandler &handler)
{
    // The theme and the types have to be registered before the scene is loaded, since loading
    // resolves them.
    XAStartup::registerThemeSingleton();
    XAStartup::registerQmlTypes();
    // Set before loading, as the scene's bindings read it at once. The engine does not own the
    // handler, so callers declare the handler first and it is destroyed last.
    engine.rootContext()->setContextProperty(QStringLiteral("QtCloudLoginHandler"), &handler);
    // The scene imports nothing for PickerCloudLogin. This URL places it in qrc:/QMLUI/Map, and
    // QML looks for unknown types in a document's own directory.
    engine.loadData(kLoginScene, QUrl(QStringLiteral("qrc:/QMLUI/Map/CloudLoginTestScene.qml")));
    if (engine.rootObjects().size() != 1)
        return nullptr;
    return engine.rootObjects().first()->findChild<QObject *>(QStringLiteral("cloudLoginPicker"));
}
}

// The cloud account: sign-in with the Merge/Replace question, sign-up, sign-out and the
// task-by-mail address, against the HTTPS double of the service. What counts is what each answer
// leaves in the settings and which requests go to the rest of the program.
class TestCloudAccount : public QObject
{
    Q_OBJECT

    FakeDialogRoot m_dialogs;

    // Reads through a fresh QSettings, not through the handler. A missing key gives an empty
    // string, so hasSetting() is needed to tell it from a stored empty value.
    static QString setting(const char *key) { return QSettings().value(QLatin1String(key)).toString(); }
    static bool hasSetting(const char *key) { return QSettings().contains(QLatin1String(key)); }

    // Every request of the handler has been answered and handled.
    static void waitForReplies(AICloudLoginInspectorHandler &handler)
    {
        // The replies are children of the handler and disappear once handled, so an empty list
        // means that nothing is under way. On a timeout the macro leaves only this helper: the
        // test is marked as failed, but the caller goes on.
        QTRY_VERIFY_WITH_TIMEOUT(handler.findChildren<QNetworkReply *>().isEmpty(), 10000);
    }

    // Queues one answer for the script; apart from the body it keeps the defaults of Reply.
    static void reply(CloudServiceDouble &service, const QString &script, const QByteArray &body)
    {
        CloudServiceDouble::Reply answer;
        answer.body = body;
        service.enqueue(script, answer);
    }

    // The button of the request pressed: "login", "signup", or the task-by-mail address.
    static void press(AICloudLoginInspectorHandler &handler, const QString &request)
    {
        // Any word other than "login" and "signup" ends at the task-by-mail request, so a new kind
        // of request needs its own branch here.
        if (request == QLatin1String("login"))
            handler.loginButtonPressed(QStringLiteral("me@example.org"), QStringLiteral("secret1"));
        else if (request == QLatin1String("signup"))
            handler.signupButtonPressed(QStringLiteral("me@example.org"), QStringLiteral("secret1"));
        else
            handler.retrieveTaskByMailAddressButtonPressed(QStringLiteral("me@example.org"), QStringLiteral("token"));
    }

private slots:
    // Installed once for the whole class, which is why init() has to empty its record and its
    // queued answers.
    void initTestCase() { m_dialogs.install(); }

    void init()
    {
        // Comes first because it clears the settings; the values written below would be lost
        // otherwise.
        QVERIFY2(CloudTest::prepare(), "no database, no TLS or no openssl tool for the test certificate");
        m_dialogs.shown.clear();
        m_dialogs.answers.clear();
        m_dialogs.beforeAnswer = nullptr;
        QSettings settings;
        // Traces of an earlier account. The cases tell by them whether a step started the sync
        // over (0, key removed, new uid) or left it alone (77, key present, OLD-ACCESS).
        settings.setValue("prefPrivateCloudLastSyncID", 77);
        settings.setValue("prefPrivateCloudLastSync", QDateTime(QDate(2024, 1, 2), QTime(3, 4), Qt::UTC));
        settings.setValue("prefPrivateCloudAccessUID", "OLD-ACCESS");
    }

    void login_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("answer"); // -1: no question
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("mergeType"); // -2: no reload
        QTest::addColumn<int>("tableResets");

        // Three kinds of failure are told apart. A body that is no JSON object or an empty one
        // counts as no reply; a missing token or the word "deactivated" asks the user to verify
        // the login; a non-empty error field puts "Login failed." in front of that.
        const QString verify = QStringLiteral("Please verify your login credentials.");
        // Plus, slash, ampersand and equals sign must reach the settings unchanged. The piece
        // "4f9c" is what the log is searched for later.
        const QByteArray token = "{\"success\": true, \"token\": \"tok+4f9c/1e&x=\"}";
        QTest::newRow("empty body") << QByteArray() << -1
                                    << "No reply on login request. Check your network connection and Proxy setup." << -2 << 0;
        QTest::newRow("empty object") << QByteArray("{}") << -1
                                      << "No reply on login request. Check your network connection and Proxy setup." << -2 << 0;
        QTest::newRow("no token") << QByteArray("{\"success\": false}") << -1 << verify << -2 << 0;
        QTest::newRow("deactivated") << QByteArray("{\"token\": \"deactivated\", \"error\": \"\"}") << -1 << verify << -2 << 0;
        QTest::newRow("refused with error") << QByteArray("{\"token\": \"\", \"error\": \"bad password\"}") << -1
                                            << "Login failed. Please verify your login credentials." << -2 << 0;
        QTest::newRow("not json") << QByteArray("<html>502 Bad Gateway</html>") << -1
                                  << "No reply on login request. Check your network connection and Proxy setup." << -2 << 0;
        // The dialog answers are 0 for Cancel, 1 for Merge and 2 for Replace. The reload signal
        // counts differently: Merge sends 1 and Replace sends 0, so the two columns must not be
        // mixed up.
        QTest::newRow("cancel") << token << 0 << "" << -2 << 0;
        QTest::newRow("merge") << token << 1 << "" << 1 << 0;
        QTest::newRow("replace") << token << 2 << "" << 0 << 1;
    }

    void login()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, answer);
        QFETCH(QString, message);
        QFETCH(int, mergeType);
        QFETCH(int, tableResets);
        // The local data at stake: a merge must keep this task, a replace must delete it.
        QVERIFY(TestDatabase::run("insert into aiitems (uid, name) values ('T1', 'Local task')"));
        CloudServiceDouble service;
        reply(service, "loginuser.php", body);
        AICloudLoginInspectorHandler handler;
        handler.setServer(service.server(), true);
        // Queued only where the question is expected; that no dialog appears in the other rows is
        // checked by the number shown.
        if (answer >= 0)
            m_dialogs.answers = { answer };
        QSignalSpy reset(&handler, &AICloudLoginInspectorHandler::pickerResetLogin);
        QSignalSpy reload(&handler, &AICloudLoginInspectorHandler::reloadPrivateSyncConnectionRequested);
        QSignalSpy tokenChanged(&handler, &AICloudLoginInspectorHandler::baseTokenChanged);
        // The main window empties the tables at once; the access uid is not written yet then.
        QStringList accessAtReset;
        // The handler only requests the reset. The receiver runs inside the signal, so it sees the
        // settings as they are at that moment in the sign-in.
        connect(&handler, &AICloudLoginInspectorHandler::resetAllTablesRequested, this, [&accessAtReset]() {
            accessAtReset << setting("prefPrivateCloudAccessUID");
            DBHandler().resetAllTables(XADBHelper::masterDatabase());
        });
        LogCapture log;

        // Address and password contain characters with a meaning in a query (plus, ampersand,
        // blank, hash). The items compared below come out right only if they were encoded on the
        // way.
        handler.loginButtonPressed("me+1@example.org", "p&ss+w rd#1");
        waitForReplies(handler);

        QCOMPARE(service.requests.size(), 1);
        const CloudServiceDouble::Request request = service.requests.first();
        QCOMPARE(request.method, QByteArray("GET"));
        QCOMPARE(request.script, QStringLiteral("loginuser.php"));
        QCOMPARE(request.item("EMAIL"), QStringLiteral("me+1@example.org"));
        QCOMPARE(request.item("PASSWORD"), QStringLiteral("p&ss+w rd#1"));
        // Checked in each row: server, SSL choice and address are kept even if the sign-in is
        // refused or cancelled, unlike the token.
        QCOMPARE(setting("prefPrivateCloudServer"), service.server());
        QCOMPARE(setting("prefPrivateCloudUseSSL"), QStringLiteral("1"));
        QCOMPARE(handler.baseEmail(), QStringLiteral("me+1@example.org"));

        QCOMPARE(m_dialogs.shown.size(), answer >= 0 ? 1 : 0);
        if (answer >= 0) {
            QCOMPARE(m_dialogs.shown.first().informativeText, QStringLiteral("What do you want to do with your local data?"));
            QCOMPARE(m_dialogs.shown.first().info, QStringLiteral("Replace"));
            QCOMPARE(m_dialogs.shown.first().cancel, QStringLiteral("Cancel"));
            QCOMPARE(m_dialogs.shown.first().confirm, QStringLiteral("Merge"));
        }
        QCOMPARE(reset.count(), 1);
        QCOMPARE(handler.baseLoginMessage(), message);
        QVERIFY(tokenChanged.count() >= 1);
        // False for Cancel too. The service had granted a token there, but without a decision
        // about the local data it must not be stored.
        const bool signedIn = mergeType != -2;
        QCOMPARE(handler.baseToken(), signedIn ? QStringLiteral("tok+4f9c/1e&x=") : QString());
        QCOMPARE(hasSetting("prefPrivateCloudToken"), signedIn);
        // A new account starts its sync from the beginning: the id goes from 77 to 0 and the time
        // of the last sync is removed. Without a sign-in both keep the values from init().
        QCOMPARE(setting("prefPrivateCloudLastSyncID"), signedIn ? QStringLiteral("0") : QStringLiteral("77"));
        QCOMPARE(hasSetting("prefPrivateCloudLastSync"), !signedIn);
        const QString access = setting("prefPrivateCloudAccessUID");
        // The new uid is generated, so only its "/DESKTOP/" part can be compared.
        QVERIFY2(signedIn ? access.contains("/DESKTOP/") : access == QLatin1String("OLD-ACCESS"), qPrintable(access));
        QCOMPARE(reload.count(), signedIn ? 1 : 0);
        if (signedIn)
            QCOMPARE(reload.first().first().toInt(), mergeType);
        // Replace asks for the reset exactly once, while the old uid is still stored. Merge and
        // the failed rows never ask.
        QCOMPARE(accessAtReset, tableResets ? QStringList { "OLD-ACCESS" } : QStringList());
        QCOMPARE(TestDatabase::count("aiitems", "uid='T1'"), tableResets ? 0 : 1);

        // Neither the password nor the token reaches the log; the settings file is the owner's alone.
        QVERIFY(!log.contains("p&ss") && !log.contains("ss+w") && !log.contains("4f9c"));
        QVERIFY(!log.contains("me+1@example.org"));
        // Group and others may neither read nor write the file, because it holds the token.
        const QFile::Permissions perms = QFile(QSettings().fileName()).permissions();
        QVERIFY(!(perms & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther)));
    }

    // Two sign-ins under way: the newest one's answer counts. An earlier one's arriving later
    // would store its token under the address typed last.
    void onlyTheNewestSignInCounts()
    {
        CloudServiceDouble service;
        // Answers by the address in the request and not by arrival order, as two requests under
        // way at once may arrive in either order.
        service.setResponder([](const CloudServiceDouble::Request &request) {
            CloudServiceDouble::Reply reply;
            const bool first = request.item("EMAIL") == QLatin1String("first@example.org");
            reply.body = CloudTest::json({ { "success", true }, { "token", first ? "tok-first" : "tok-second" } });
            // The first answer comes once the second one is in.
            reply.held = first;
            return reply;
        });
        AICloudLoginInspectorHandler handler;
        handler.setServer(service.server(), true);
        // Two answers are queued although one dialog is expected, so a question wrongly asked for
        // the older sign-in would be answered, carried through and noticed.
        m_dialogs.answers = { 1, 1 };
        QSignalSpy reload(&handler, &AICloudLoginInspectorHandler::reloadPrivateSyncConnectionRequested);

        handler.loginButtonPressed("first@example.org", "secret-1");
        handler.loginButtonPressed("second@example.org", "secret-2");
        // Both requests must have reached the service before the order of the answers can be
        // controlled.
        QTRY_COMPARE(service.requests.size(), 2);
        QTRY_COMPARE(handler.baseToken(), QStringLiteral("tok-second"));
        // Now the older answer arrives, after the newer one has been stored. The check also makes
        // sure that an answer was really being held back.
        QVERIFY(service.release("loginuser.php"));
        waitForReplies(handler);

        QCOMPARE(handler.baseEmail(), QStringLiteral("second@example.org"));
        QCOMPARE(handler.baseToken(), QStringLiteral("tok-second"));
        QCOMPARE(m_dialogs.shown.size(), 1);
        QCOMPARE(reload.count(), 1);
    }

    void signup_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("accepted");
        // The service sends a token here, but sign-up does not sign in: the user is told to log
        // in, and signup() checks that no token was stored.
        QTest::newRow("accepted") << QByteArray("{\"success\": true, \"message\": \"ok\", \"token\": \"t-9\"}")
                                  << "Signup successful. Please log in." << true;
        QTest::newRow("exists") << QByteArray("{\"success\": false, \"message\": \"User already exists.\"}")
                                << "User already exists." << false;
        QTest::newRow("creation failed") << QByteArray("{\"success\": false, \"message\": \"User creation failed.\"}")
                                         << "User creation failed." << false;
        // A refusal that is not one of the two above gets a prefix and is passed on as it came,
        // markup included.
        QTest::newRow("other refusal") << QByteArray("{\"success\": false, \"message\": \"Quota <b>full</b>\"}")
                                       << "Error signing up: Quota <b>full</b>" << false;
        QTest::newRow("short reply") << QByteArray("{}") << QString::fromLatin1(kNoReply) << false;
        // The service's text is cut to 200 characters. With the 18 of the prefix the message is
        // 218 long, not 100018.
        QTest::newRow("long refusal") << "{\"success\": false, \"message\": \"" + QByteArray(100000, 'x') + "\"}"
                                      << "Error signing up: " + QString(200, 'x') << false;
    }

    void signup()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        QFETCH(bool, accepted);
        CloudServiceDouble service;
        reply(service, "createuser.php", body);
        AICloudLoginInspectorHandler handler;
        handler.setServer(service.server(), true);
        QSignalSpy page(&handler, &AICloudLoginInspectorHandler::pickerShowPage);
        QSignalSpy resetWithEmail(&handler, &AICloudLoginInspectorHandler::pickerResetLoginWithEmail);
        LogCapture log;

        handler.signupButtonPressed("new@example.org", "s3cret-pw");
        waitForReplies(handler);

        QCOMPARE(service.requests.size(), 1);
        QCOMPARE(service.requests.first().script, QStringLiteral("createuser.php"));
        QCOMPARE(service.requests.first().item("PASSWORD"), QStringLiteral("s3cret-pw"));
        QCOMPARE(handler.baseLoginMessage(), message);
        // After an accepted sign-up the pop-over moves to the login page with the new address
        // filled in; after a refusal it stays where it is.
        QCOMPARE(page.count(), accepted ? 1 : 0);
        QCOMPARE(resetWithEmail.count(), accepted ? 1 : 0);
        if (accepted) {
            QCOMPARE(page.first().first().toString(), QStringLiteral("LOGIN"));
            QCOMPARE(resetWithEmail.first(), QVariantList({ "new@example.org", true }));
        }
        // Address and server are taken over only when the service accepted. setServer() alone
        // stores nothing, so a refused sign-up leaves the server setting empty.
        QCOMPARE(handler.baseEmail(), accepted ? QStringLiteral("new@example.org") : QString());
        QCOMPARE(setting("prefPrivateCloudServer"), accepted ? service.server() : QString());
        QVERIFY(!hasSetting("prefPrivateCloudToken"));
        QVERIFY(!log.contains("s3cret"));
    }

    void logout_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("afterSignup");
        QTest::newRow("cancel") << 0 << false;
        QTest::newRow("confirm") << 1 << false;
        // The handler remembers the address of a sign-up made in the same run and goes back to it
        // on sign-out, where it would otherwise leave the address empty.
        QTest::newRow("confirm after a sign-up") << 1 << true;
    }

    void logout()
    {
        QFETCH(int, answer);
        QFETCH(bool, afterSignup);
        CloudServiceDouble service;
        // Queued in each row, but asked for only by the one that signs up first.
        reply(service, "createuser.php", "{\"success\": true, \"message\": \"\"}");
        AICloudLoginInspectorHandler handler;
        handler.setServer(service.server(), true);
        if (afterSignup) {
            handler.signupButtonPressed("new@example.org", "pw-123456");
            waitForReplies(handler);
        }
        handler.setBaseToken("tok-1");
        handler.setBaseEmail("me@example.org");
        handler.setTaskByMailAddress("in-7@mail.example.org");
        m_dialogs.answers = { answer };
        QSignalSpy reload(&handler, &AICloudLoginInspectorHandler::reloadPrivateSyncConnectionRequested);
        QSignalSpy resetWithEmail(&handler, &AICloudLoginInspectorHandler::pickerResetLoginWithEmail);

        handler.logoutButtonPressed();

        // Signing out sends no request, so the result can be checked at once. The empty info text
        // means that the dialog offers no third choice.
        QCOMPARE(m_dialogs.shown.size(), 1);
        QCOMPARE(m_dialogs.shown.first().confirm, QStringLiteral("Logout"));
        QCOMPARE(m_dialogs.shown.first().info, QString());
        const bool out = answer == 1;
        QCOMPARE(handler.baseToken(), out ? QString() : QStringLiteral("tok-1"));
        QCOMPARE(handler.baseEmail(), out ? (afterSignup ? QStringLiteral("new@example.org") : QString())
                                          : QStringLiteral("me@example.org"));
        QCOMPARE(handler.taskByMailAddress(), out ? QString() : QStringLiteral("in-7@mail.example.org"));
        QCOMPARE(hasSetting("prefPrivateCloudToken"), !out);
        QCOMPARE(hasSetting("prefPrivateCloudTaskByMailAddress"), !out);
        // The key survives a cancelled sign-out, and also a confirmed one if there is a sign-up
        // address to put in it.
        QCOMPARE(hasSetting("prefPrivateCloudEmail"), !out ? true : afterSignup);
        // The sync position is reset, but the access uid stays as it was.
        QCOMPARE(setting("prefPrivateCloudLastSyncID"), out ? QStringLiteral("0") : QStringLiteral("77"));
        QCOMPARE(setting("prefPrivateCloudAccessUID"), QStringLiteral("OLD-ACCESS"));
        QCOMPARE(reload.count(), out ? 1 : 0);
        if (out) {
            // Sign-out reports -1, apart from the 1 for a merge and the 0 for a replace. The flag
            // false in the signal below sets this reset apart from the one after a sign-up, which
            // sends true.
            QCOMPARE(reload.first().first().toInt(), -1);
            QCOMPARE(resetWithEmail.first(), QVariantList({ afterSignup ? "new@example.org" : "", false }));
        }
    }

    void controllerFollowsTheAccount_data()
    {
        QTest::addColumn<bool>("signedIn"); // before the step
        QTest::addColumn<QString>("step");
        QTest::addColumn<bool>("reloads"); // the reload request handled as the main window does
        QTest::addColumn<QString>("sent"); // the token the next update check sends; empty: none

        QTest::newRow("sign-in") << false << "sign-in" << true << "tok-new";
        // Without the reload the controller must still send the new token: it has to learn of the
        // change when the account is written, not through the main window.
        QTest::newRow("sign-in, no reload handled") << false << "sign-in" << false << "tok-new";
        QTest::newRow("new token over the old one") << true << "sign-in" << true << "tok-new";
        QTest::newRow("sign-out") << true << "sign-out" << true << "";
    }

    // The controller keeps the account it read until the account handler writes it: the controller
    // checked before the step, and the next check goes by what the step stored.
    void controllerFollowsTheAccount()
    {
        QFETCH(bool, signedIn);
        QFETCH(QString, step);
        QFETCH(bool, reloads);
        QFETCH(QString, sent);
        CloudTest::Fixture fixture;
        // The fixture starts with a valid account; empty values remove its keys again for the rows
        // that begin signed out.
        if (!signedIn)
            CloudTest::setAccount(QString(), QString(), QString());
        fixture.service.setReply("updatecheck.php", "{\"success\": true, \"updates\": 0, \"sharedupdates\": 0}");
        reply(fixture.service, "loginuser.php", "{\"success\": true, \"token\": \"tok-new\"}");
        XAPrivateCloudSyncController &controller = fixture.controller;
        // More than a check of the starting state: it makes the controller read the account before
        // the step changes it.
        QCOMPARE(controller.hasValidSyncConnection(), signedIn);
        AICloudLoginInspectorHandler handler;
        handler.setServer(fixture.service.server(), true);
        if (reloads)
            connect(&handler, &AICloudLoginInspectorHandler::reloadPrivateSyncConnectionRequested, &controller,
                    [&controller]() { controller.reloadSyncConnection(); });
        // One answer serves both steps: 1 is Merge after a sign-in and Logout on a sign-out.
        m_dialogs.answers = { 1 };
        if (step == QLatin1String("sign-out")) {
            handler.logoutButtonPressed();
        } else {
            handler.loginButtonPressed("me@example.org", "pw-123456");
            waitForReplies(handler);
        }

        QCOMPARE(controller.hasValidSyncConnection(), !sent.isEmpty());
        controller.checkCloudForUpdates();
        if (sent.isEmpty()) {
            // No signal tells that a request was not sent, so the event loop runs for a moment
            // before the list is looked at.
            QTest::qWait(100);
            QVERIFY(fixture.service.requestsFor("updatecheck.php").isEmpty());
        } else {
            QTRY_COMPARE(fixture.service.requestsFor("updatecheck.php").size(), 1);
            // In the row that starts signed in, the fixture's own token would show up here if the
            // controller had kept the old account.
            QCOMPARE(fixture.service.requestsFor("updatecheck.php").first().item("TOKEN"), sent);
        }
    }

    void taskByMail_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("message");
        QTest::newRow("received") << QByteArray("{\"success\": true, \"taskbymail\": \"in-7@mail.example.org\"}")
                                  << "in-7@mail.example.org" << "Address retrieved.";
        // The service's reason is not shown; a fixed text takes its place.
        QTest::newRow("refused") << QByteArray("{\"success\": false, \"message\": \"no plan\"}") << ""
                                 << "Error retrieving Task-by-Mail Address.";
        // Valid JSON, but an array and not an object, so it is treated like a missing reply.
        QTest::newRow("short reply") << QByteArray("[]") << "" << QString::fromLatin1(kNoReply);
        // Stored with the account and laid out whole in the pop-over: no address is that long.
        QTest::newRow("longer than an address")
            << "{\"success\": true, \"taskbymail\": \"in-7@" + QByteArray(2 * 1024 * 1024, 'm') + ".example.org\"}"
            << "" << "Error retrieving Task-by-Mail Address.";
        // 242 characters and the 12 of "@example.org" make 254, the greatest length that is still
        // accepted.
        QTest::newRow("an address's longest") << "{\"success\": true, \"taskbymail\": \"" + QByteArray(242, 'm') + "@example.org\"}"
                                              << QString(242, 'm') + "@example.org" << "Address retrieved.";
    }

    // Asked for also without a token; the address is stored with the account.
    void taskByMail()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, address);
        QFETCH(QString, message);
        CloudServiceDouble service;
        // This script is queued under its path and leading slash, unlike the sign-in and sign-up
        // scripts, which go by the bare file name.
        reply(service, "/manage/getTaskByMailAddress.php", body);
        AICloudLoginInspectorHandler handler;
        handler.setServer(service.server(), true);
        LogCapture log;
        handler.retrieveTaskByMailAddressButtonPressed("me@example.org", QString());
        waitForReplies(handler);
        QCOMPARE(service.requests.size(), 1);
        // The item must be in the request even though the token is empty.
        QVERIFY(service.requests.first().hasItem("TOKEN"));
        QCOMPARE(service.requests.first().item("EMAIL"), QStringLiteral("me@example.org"));
        QCOMPARE(handler.taskByMailAddress(), address);
        // Empty for a refused or unusable reply, so no part of such a reply is stored.
        QCOMPARE(setting("prefPrivateCloudTaskByMailAddress"), address);
        QCOMPARE(handler.baseLoginMessage(), message);
        QVERIFY(!log.contains("in-7@"));
    }

    // With no network the sign-in pop-over keeps saying so (the reset that ends the attempt comes
    // before the message), also for a second attempt; the address typed is there at the next start.
    void signInWithoutNetworkStaysOnScreen()
    {
        const QString server = unreachableServer();
        QVERIFY(!server.isEmpty());
        const QString noReply = QStringLiteral("No reply on login request. Check your network connection and Proxy setup.");
        // Each pass stands for a start of the program, with a new handler and a new pop-over. The
        // first makes the attempts; the second only looks for the address and returns.
        for (int start = 0; start < 2; ++start) {
            AICloudLoginInspectorHandler handler;
            handler.setServer(server, true);
            QQmlApplicationEngine engine;
            QObject *picker = loadLoginPicker(engine, handler);
            QVERIFY(picker);
            // As the map view relays it.
            connect(&handler, &AICloudLoginInspectorHandler::pickerResetLogin, picker,
                    [picker]() { QMetaObject::invokeMethod(picker, "resetLogin"); });
            // The fields are found by their object names in the QML file. The check after it makes
            // a renamed item fail here and not crash further down.
            QObject *email = picker->findChild<QObject *>(QStringLiteral("inputEmailTextField"));
            QObject *banner = picker->findChild<QObject *>(QStringLiteral("inputAlertRect"));
            QVERIFY(email && banner);
            if (start == 1) {
                // Handler and pop-over are both new, so the address can only have come from what
                // the first pass stored.
                QCOMPARE(email->property("text").toString(), QStringLiteral("me@example.org"));
                return;
            }
            email->setProperty("text", QStringLiteral("me@example.org"));
            // The second attempt ends with the very text of the first. The banner must therefore
            // show it again although the value of the message has not changed.
            for (int attempt = 0; attempt < 2; ++attempt) {
                // The reset of each attempt empties the password field.
                picker->findChild<QObject *>(QStringLiteral("inputPasswordTextField"))->setProperty("text", "secret1");
                // Goes through the pop-over's own function instead of the handler's, so the wiring
                // of the scene is tested too.
                QMetaObject::invokeMethod(picker, "loginPressed");
                waitForReplies(handler);
                QCOMPARE(handler.baseLoginMessage(), noReply);
                QVERIFY(banner->property("visible").toBool());
                QCOMPARE(banner->property("text").toString(), noReply);
                // Not a passing note: still there after the notes have gone.
                QTest::qWait(2300);
                QVERIFY(banner->property("visible").toBool());
            }
        }
    }

    // A sign-up without an answer ends its wait on the form and says so, also when the same
    // answer comes again.
    void signUpWithoutNetworkSaysSo()
    {
        const QString server = unreachableServer();
        QVERIFY(!server.isEmpty());
        AICloudLoginInspectorHandler handler;
        handler.setServer(server, true);
        QQmlApplicationEngine engine;
        QObject *picker = loadLoginPicker(engine, handler);
        QVERIFY(picker);
        QObject *banner = picker->findChild<QObject *>(QStringLiteral("inputAlertRect"));
        QObject *button = picker->findChild<QObject *>(QStringLiteral("registerSignupButton"));
        QVERIFY(banner && button);
        picker->findChild<QObject *>(QStringLiteral("inputSignupEmailTextField"))->setProperty("text", "new@example.org");
        picker->findChild<QObject *>(QStringLiteral("inputSignupPasswordTextField"))->setProperty("text", "secret1");
        for (int attempt = 0; attempt < 2; ++attempt) {
            QMetaObject::invokeMethod(picker, "signupPressed");
            // The failure is delivered by the event loop, which has not run since the press, so
            // the button must still show the wait here.
            QVERIFY(button->property("showProgressIndicator").toBool());
            waitForReplies(handler);
            QCOMPARE(handler.baseLoginMessage(), QString::fromLatin1(kNoReply));
            QVERIFY(!button->property("showProgressIndicator").toBool());
            QVERIFY(banner->property("visible").toBool());
            QCOMPARE(banner->property("text").toString(), QString::fromLatin1(kNoReply));
            // Not a passing note either.
            QTest::qWait(2300);
            QVERIFY(banner->property("visible").toBool());
        }
    }

    // An account step the settings file does not take is told and undone: a sign-in would be gone
    // at the next start, a sign-out would come back signed in and sync again.
    void accountNotStoredSaysSo_data()
    {
        QTest::addColumn<QString>("step");
        QTest::newRow("sign-in") << "sign-in";
        QTest::newRow("sign-out") << "sign-out";
    }

    void accountNotStoredSaysSo()
    {
        QFETCH(QString, step);
        const bool signIn = step == QLatin1String("sign-in");
        CloudServiceDouble service;
        reply(service, "loginuser.php", "{\"success\": true, \"token\": \"tok-new\"}");
        AICloudLoginInspectorHandler handler;
        handler.setServer(service.server(), true);
        // Each step starts from its opposite: a sign-in without a token, a sign-out with one. That
        // token is what must still be there at the end.
        handler.setBaseToken(signIn ? QString() : QStringLiteral("tok-1"));
        handler.setBaseEmail("me@example.org");
        // The server is stored before the sign-in is sent: written while the file still takes it.
        {
            QSettings settings;
            settings.setValue("prefPrivateCloudServer", service.server());
            settings.setValue("prefPrivateCloudUseSSL", "1");
        }
        // Forces the values onto the disk while it can still be written. Otherwise they would fail
        // together with the step under test, and "tok-1" would not be in the file at the end.
        QSettings().sync();
        QSignalSpy reload(&handler, &AICloudLoginInspectorHandler::reloadPrivateSyncConnectionRequested);
        const QString fileName = QSettings().fileName();
        QVERIFY(ReadOnlyFile::makeReadOnly(fileName));
        // A failed check returns early. The guard makes the file writable then as well, so the
        // next case can clear its settings.
        auto writable = qScopeGuard([fileName] { ReadOnlyFile::makeWritable(fileName); });
        // Answers the first dialog, the question; the second one only informs.
        m_dialogs.answers = { 1 };

        if (signIn) {
            handler.loginButtonPressed("me@example.org", "pw-123456");
            waitForReplies(handler);
        } else {
            handler.logoutButtonPressed();
        }
        // Asked to merge or to sign out, then told; nothing is merged, replaced or cleared.
        QCOMPARE(m_dialogs.shown.size(), 2);
        QCOMPARE(m_dialogs.shown.at(1).title, signIn ? QStringLiteral("You are not signed in to the Cloud.")
                                                     : QStringLiteral("You are still signed in to the Cloud."));
        QVERIFY(m_dialogs.shown.at(1).informativeText.contains(QStringLiteral("settings file cannot be written")));
        // No reload request may go out, since the program would then sync with an account state
        // that is not in the file.
        QCOMPARE(reload.count(), 0);
        QCOMPARE(handler.baseToken(), signIn ? QString() : QStringLiteral("tok-1"));
        QCOMPARE(setting("prefPrivateCloudLastSyncID"), QStringLiteral("77"));

        // The file is needed again before the end of the scope, so the guard is switched off and
        // its work done here.
        writable.dismiss();
        ReadOnlyFile::makeWritable(fileName);
        // Writes whatever change is still pending in the process. A token that had been left
        // waiting there would reach the file now and be caught by the check below.
        QSettings().sync();
        QSettings file(fileName, QSettings::IniFormat);
        QCOMPARE(file.value("prefPrivateCloudToken").toString(), signIn ? QString() : QStringLiteral("tok-1"));
    }

    // A service that takes the connection and never answers ends the wait as one without a reply.
    void silentServiceEndsTheWait_data()
    {
        QTest::addColumn<QString>("request");
        QTest::addColumn<QString>("message");
        QTest::newRow("sign-in") << "login"
                                 << "No reply on login request. Check your network connection and Proxy setup.";
        QTest::newRow("sign-up") << "signup" << QString::fromLatin1(kNoReply);
        QTest::newRow("task-by-mail address") << "taskbymail" << QString::fromLatin1(kNoReply);
    }

    void silentServiceEndsTheWait()
    {
        QFETCH(QString, request);
        QFETCH(QString, message);
        QTcpServer silent;
        // Connections are completed by the system, but nothing ever reads from them or answers.
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        AICloudLoginInspectorHandler handler;
        // SSL is off so that the wait under test is the one for the reply and not one for a
        // handshake.
        handler.setServer(QStringLiteral("127.0.0.1:%1").arg(silent.serverPort()), false);
        // 300 ms is far below the 5000 ms allowed below, so a pass shows that the handler's own
        // limit ended the wait.
        handler.setRequestTimeout(300);
        press(handler, request);
        QTRY_COMPARE_WITH_TIMEOUT(handler.baseLoginMessage(), message, 5000);
        // The request must be gone as well, not only the message shown.
        QTRY_VERIFY(handler.findChildren<QNetworkReply *>().isEmpty());
    }

    void serverFailureIsNotARefusal_data()
    {
        QTest::addColumn<QString>("request");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        const QString loginNoReply = QStringLiteral("No reply on login request. Check your network connection and Proxy setup.");
        QTest::newRow("sign-in, a proxy's error page") << "login" << 502 << QByteArray("<html>502 Bad Gateway</html>")
                                                       << loginNoReply;
        // The body has the form of a real refusal. In login_data() the same form gives "Login
        // failed"; with status 500 it must not be believed.
        QTest::newRow("sign-in, a server error with a JSON body")
            << "login" << 500 << QByteArray("{\"token\": \"\", \"error\": \"database down\"}") << loginNoReply;
        // Here the status is no help: 200 looks like success, and only the body shows that the
        // page is not from the service.
        QTest::newRow("sign-in, a captive portal's page")
            << "login" << 200 << QByteArray("<html><body>Accept the terms to go online</body></html>") << loginNoReply;
        QTest::newRow("sign-up, a proxy's error page") << "signup" << 502 << QByteArray("<html>502 Bad Gateway</html>")
                                                       << QString::fromLatin1(kNoReply);
        QTest::newRow("task-by-mail address, a server error")
            << "taskbymail" << 503 << QByteArray("{\"success\": false, \"message\": \"maintenance\"}")
            << QString::fromLatin1(kNoReply);
    }

    // A reply that is not the service's word on the account (a server error, a page of a proxy or
    // a portal) is told as no reply: a user told to check a right password would look in vain.
    void serverFailureIsNotARefusal()
    {
        QFETCH(QString, request);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        CloudServiceDouble service;
        CloudServiceDouble::Reply answer;
        answer.status = status;
        answer.body = body;
        // Has to match the branches of press(): the answer must be queued for the script which
        // that request calls.
        const QString script = request == QLatin1String("login") ? QStringLiteral("loginuser.php")
            : request == QLatin1String("signup")                 ? QStringLiteral("createuser.php")
                                                                 : QStringLiteral("/manage/getTaskByMailAddress.php");
        service.enqueue(script, answer);
        AICloudLoginInspectorHandler handler;
        handler.setServer(service.server(), true);
        press(handler, request);
        waitForReplies(handler);
        QCOMPARE(service.requests.size(), 1);
        QCOMPARE(handler.baseLoginMessage(), message);
        QVERIFY(!hasSetting("prefPrivateCloudToken"));
        // The Merge/Replace question belongs to an accepted sign-in, so none may appear after
        // these replies.
        QCOMPARE(m_dialogs.shown.size(), 0);
    }

    // An address from the service cannot add fields to the new mail.
    void taskByMailComposeUrl()
    {
        AICloudLoginInspectorHandler handler;
        // Strict parsing rejects a wrongly encoded address instead of repairing it, so isValid()
        // really tests the encoding.
        const QUrl url(handler.taskByMailComposeUrl("in-7@mail.example.org?cc=x@evil.example&body=hi"), QUrl::StrictMode);
        QVERIFY(url.isValid());
        QCOMPARE(url.scheme(), QStringLiteral("mailto"));
        // The whole text, question mark and ampersand included, must be part of the recipient.
        QCOMPARE(url.path(), QStringLiteral("in-7@mail.example.org?cc=x@evil.example&body=hi"));
        // The subject is the single field. Had the question mark kept its meaning, "cc" and "body"
        // would be listed here too.
        QCOMPARE(QUrlQuery(url).queryItems(QUrl::FullyDecoded),
                 (QList<QPair<QString, QString>> { { "subject", "Task Title" } }));
    }

    // The subject the user types over is in the user's language.
    void taskByMailSubjectLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("subject");
        QTest::newRow("German") << "de" << QStringLiteral("Aufgabentitel");
        QTest::newRow("French") << "fr" << QStringLiteral("Titre de la tâche");
    }
    void taskByMailSubjectLanguage()
    {
        QFETCH(QString, language);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/i18n/i18n/plumdeck_") + language));
        // Installed before the URL is built, because the subject is translated when it is put in.
        QVERIFY(QCoreApplication::installTranslator(&translator));
        // Takes the translator out also when a check fails, since other cases compare English
        // texts.
        const auto removeTranslator = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
        AICloudLoginInspectorHandler handler;
        const QUrl url(handler.taskByMailComposeUrl("in-7@mail.example.org"));
        // QTEST compares with the row's "subject" column, so that one is not fetched above. Full
        // decoding is needed for the blanks and for the accent in "tâche".
        QTEST(QUrlQuery(url).queryItemValue("subject", QUrl::FullyDecoded), "subject");
    }
};

PLUMDECK_TEST_MAIN(TestCloudAccount)
#include "tst_cloudaccount.moc"
