#include "aialertviewer.h"
#include "syncdocumentwriter.h"
#include "syncfixture.h"
#include "syncphone.h"
#include "syncserver.h"
#include "testdatabase.h"
#include "testenvironment.h"
#include "xastartup.h"

#include <QQmlContext>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace SyncFixture;
using TestDatabase::run;

namespace {
const char kLongAgo[] = "2024-01-01 00:00:00 +0000";

// A phone that fetches and then never reads: its small receive window stops the answer on the way.
class NonReadingPhone
{
public:
    NonReadingPhone() = default;
    NonReadingPhone(const NonReadingPhone &) = delete;
    NonReadingPhone(NonReadingPhone &&other) noexcept : fd(std::exchange(other.fd, -1)) {}
    ~NonReadingPhone()
    {
        if (fd >= 0)
            ::close(fd);
    }

    bool connectTo(quint16 port)
    {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        const int window = 2048;
        ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &window, sizeof window);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    }
    void send(const QByteArray &bytes) { QVERIFY(::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size()); }

    int fd = -1;
};

// A pushed document as a phone writes it, one element a line.
QByteArray pushedTask(const QString &uid, const QString &name)
{
    return "<SYNC Sender=\"phone\">\n <INSERT_UPDATE>\n  <aiitems>\n   <RECORD uid=\"" + uid.toUtf8() + "\" name=\""
        + name.toUtf8() + "\"/>\n  </aiitems>\n </INSERT_UPDATE>\n</SYNC>\n";
}

QString alertMessage(AIAlertViewer *viewer)
{
    return viewer->rootContext()->contextProperty("qtAlertMessage").toString();
}
}

class TestSyncServer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { XAStartup::registerThemeSingleton(); }
    void init();
    void cleanup() { m_server.reset(); }

    void firstSyncOfNewPartnerWaitsForAllow();
    void newPartnerNotAllowedGetsNothing_data();
    void newPartnerNotAllowedGetsNothing();
    void getSyncPartnerName_data();
    void getSyncPartnerName();
    void getSyncWithoutPartnerNameIsRefused_data();
    void getSyncWithoutPartnerNameIsRefused();
    void pairingQuestionShowsOnlyItsConnectionsCode_data();
    void pairingQuestionShowsOnlyItsConnectionsCode();
    void knownPartnerGetsChangesMadeDuringItsLastExchange();
    void pushDoesNotOverwriteChangesMadeDuringTheExchange();
    void pushedTaskDeletionKeepsWhatChangedBelow_data();
    void pushedTaskDeletionKeepsWhatChangedBelow();
    void pushedProjectDeletionMovesLiveTasksToInbox_data();
    void pushedProjectDeletionMovesLiveTasksToInbox();
    void pushedContextDeletionLiftsLiveSubcontexts_data();
    void pushedContextDeletionLiftsLiveSubcontexts();
    void pushNotSavedIsShown_data();
    void pushNotSavedIsShown();
    void noticeOutlastsTheNextExchange_data();
    void noticeOutlastsTheNextExchange();
    void noticeComesBackWhenTheWindowIsFree_data();
    void noticeComesBackWhenTheWindowIsFree();
    void unreadNoticeStaysBesideTheNext_data();
    void unreadNoticeStaysBesideTheNext();
    void manyFailuresKeepTheNoticeShort_data();
    void manyFailuresKeepTheNoticeShort();
    void unreadableLibraryEndsTheExchange_data();
    void unreadableLibraryEndsTheExchange();
    void attachmentsTravelBothWays();
    void splitAndJoinedCommands();
    void exchangeNeedsGetSyncOnItsConnection();
    void oversizedInputClosesTheConnection_data();
    void oversizedInputClosesTheConnection();
    void pushedEntitiesAreNotExpanded();
    void endedConnectionsReloadAndAreFreed();
    void peersThatNeverReadAreDropped();
    void silentPhoneBlocksNothing();
    void shutDownEndsEveryConnection();

private:
    quint16 port() const { return m_server->serverPort(); }
    // Connects a phone and has a known partner fetch its changes.
    std::unique_ptr<Phone> syncingPhone(const QString &partner);

    std::unique_ptr<SyncServer> m_server;
};

void TestSyncServer::init()
{
    QVERIFY(!TestDatabase::openFreshSQLite(QStringLiteral("syncserver")).isEmpty());
    clearSyncedTables();
    m_server = std::make_unique<SyncServer>();
    QVERIFY(m_server->listen(QHostAddress::LocalHost, 0));
}

std::unique_ptr<Phone> TestSyncServer::syncingPhone(const QString &partner)
{
    auto phone = std::make_unique<Phone>(port());
    phone->send("+GET SYNC " + partner.toUtf8() + "\n");
    phone->takeUntil("\n-GET SYNC\n");
    return phone;
}

void TestSyncServer::firstSyncOfNewPartnerWaitsForAllow()
{
    run("insert into aiitems (uid, name) values ('T1', 'Desk task')");
    Phone phone(port());
    phone.send("+FIRST SYNC\n");
    QTRY_COMPARE(phone.received.count('\n'), 2);
    const QByteArray codeLine = phone.takeUntil("\n");
    QVERIFY2(QRegularExpression("^\\n-FIRST SYNC \\d{4}\\n$").match(QString::fromLatin1(codeLine)).hasMatch(), codeLine.constData());
    const QString code = QString::fromLatin1(codeLine.mid(13, 4));
    AIAlertViewer *alert = m_server->alertViewer();
    QVERIFY(alert->isVisible());
    QCOMPARE(alert->rootContext()->contextProperty("qtAlertTitle").toString(), QStringLiteral("New Sync Partner"));
    QCOMPARE(alertMessage(alert), "To authorize the new sync partner enter the confirmation code: " + code);

    // The partner's request waits for the user, who sees its name and the code; the phone hears
    // nothing meanwhile, and what it sends next waits too.
    phone.send("+GET SYNC Anna's phone\n+PUSH SYNC\n" + pushedTask("T2", "From phone") + "-PUSH SYNC\n");
    QTRY_VERIFY(alert->isAsking());
    QVERIFY(alertMessage(alert).contains("Anna's phone"));
    QVERIFY(alertMessage(alert).contains(code));
    QVERIFY(phone.received.isEmpty());
    QCOMPARE(tasks(), QStringList{ "T1|Desk task|<null>|<null>" });

    alert->answerQuestion(true);
    QVERIFY(!alert->isVisible());
    const QByteArray answer = phone.takeUntil("-REQUEST ATTACHMENTS\n");
    QVERIFY2(answer.endsWith("</SYNC>\n\n-GET SYNC\n-REQUEST ATTACHMENTS\n"), answer.right(200).constData());
    const ReadDocument changes = read(answer.left(answer.indexOf("\n-GET SYNC\n") + 1));
    QCOMPARE(changes.uids("INSERT_UPDATE/aiitems"), QStringList{ "T1" });
    QCOMPARE(tasks(), (QStringList{ "T1|Desk task|<null>|<null>", "T2|From phone|<null>|<null>" }));
    QCOMPARE(TestDatabase::count("aisync", "syncpartner=?", { QStringLiteral("Anna's phone") }), 1);
}

void TestSyncServer::newPartnerNotAllowedGetsNothing_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("notice"); // empty: none, the user answered
    QTest::newRow("refused") << "refuse" << QString();
    QTest::newRow("alert closed") << "close" << QString();
    QTest::newRow("no answer in time")
        << "timeout" << "The new sync partner \"stranger\" was refused: the question was not answered in time.";
}

void TestSyncServer::newPartnerNotAllowedGetsNothing()
{
    QFETCH(QString, how);
    QFETCH(QString, notice);
    m_server->setPairingTimeout(how == "timeout" ? 50 : 60000);
    Phone phone(port());
    phone.send("+GET SYNC stranger\n+PUSH SYNC\n" + pushedTask("T2", "x") + "-PUSH SYNC\n");
    AIAlertViewer *alert = m_server->alertViewer();
    QTRY_VERIFY(alert->isAsking());
    if (how == "refuse")
        alert->answerQuestion(false);
    else if (how == "close")
        alert->hide();

    QVERIFY(phone.closedByDesktop());
    QVERIFY(phone.received.isEmpty());
    QCOMPARE(alert->isVisible(), !notice.isEmpty());
    if (!notice.isEmpty()) {
        QVERIFY(!alert->isAsking());
        QCOMPARE(alertMessage(alert), notice);
    }
    QCOMPARE(tasks(), QStringList());
    QCOMPARE(TestDatabase::count("aisync"), 0);
}

void TestSyncServer::getSyncPartnerName_data()
{
    QTest::addColumn<QString>("earlierPartner");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("partner");
    QTest::addColumn<bool>("asks");

    QTest::newRow("known partner") << QString() << QByteArray("+GET SYNC phone\n") << "phone" << false;
    QTest::newRow("the tenth character is skipped") << QString() << QByteArray("+GET SYNCXphone\r\n") << "phone"
                                                    << false;
    QTest::newRow("UTF-8 name") << QString() << QByteArray("+GET SYNC Gr\xc3\xbcn\n") << QString::fromUtf8("Gr\xc3\xbcn")
                                << true;
}

void TestSyncServer::getSyncPartnerName()
{
    QFETCH(QString, earlierPartner);
    QFETCH(QByteArray, line);
    QFETCH(QString, partner);
    QFETCH(bool, asks);
    recordSync("phone", kLongAgo);
    if (!earlierPartner.isEmpty())
        syncingPhone(earlierPartner);

    Phone phone(port());
    phone.send(line);
    if (asks) {
        QTRY_VERIFY(m_server->alertViewer()->isAsking());
        QVERIFY(alertMessage(m_server->alertViewer()).contains("\"" + partner + "\""));
        m_server->alertViewer()->answerQuestion(true);
    }
    QVERIFY(read(phone.takeUntil("\n-GET SYNC\n").chopped(11)).ok);
    QCOMPARE(m_server->syncPartner(), partner);
}

void TestSyncServer::getSyncWithoutPartnerNameIsRefused_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("no name") << QByteArray("+GET SYNC\n");
    QTest::newRow("blank name") << QByteArray("+GET SYNC   \r\n");
    QTest::newRow("name longer than the book holds")
        << "+GET SYNC " + QByteArray(SyncServer::maxPartnerNameLength + 1, 'p') + "\n";
}

// After a real phone synced, a request without a usable name is no partner the user accepted: it
// gets nothing, and what it pushes is not applied.
void TestSyncServer::getSyncWithoutPartnerNameIsRefused()
{
    QFETCH(QByteArray, line);
    recordSync("phone", kLongAgo);
    run("insert into aiitems (uid, name) values ('T1', 'Desk task')");
    syncingPhone("phone");

    Phone stranger(port());
    stranger.send(line + "+PUSH SYNC\n<SYNC><DELETE><aiitems><RECORD uid=\"T1\"/></aiitems></DELETE>"
                         "<INSERT_UPDATE><aiitems><RECORD uid=\"T2\" name=\"Planted\"/></aiitems></INSERT_UPDATE></SYNC>\n"
                         "-PUSH SYNC\n");
    QVERIFY(stranger.closedByDesktop());
    QVERIFY2(stranger.received.isEmpty(), stranger.received.left(200).constData());
    QVERIFY(!m_server->alertViewer()->isAsking());
    QCOMPARE(tasks(), QStringList{ "T1|Desk task|<null>|<null>" });
    QCOMPARE(TestDatabase::count("aisync"), 1);
}

void TestSyncServer::pairingQuestionShowsOnlyItsConnectionsCode_data()
{
    QTest::addColumn<bool>("phoneLeavesFirst");
    QTest::newRow("the phone that drew the code left") << true;
    QTest::newRow("the phone that drew the code was replaced") << false;
}

// A stranger that never sent "+FIRST SYNC" is asked about without a code: the code on screen
// belongs to another connection and would vouch for it.
void TestSyncServer::pairingQuestionShowsOnlyItsConnectionsCode()
{
    QFETCH(bool, phoneLeavesFirst);
    auto phone = std::make_unique<Phone>(port());
    phone->send("+FIRST SYNC\n");
    QTRY_COMPARE(phone->received.count('\n'), 2);
    const QByteArray code = phone->takeUntil("\n").mid(13, 4);
    QVERIFY2(QRegularExpression("^\\d{4}$").match(QString::fromLatin1(code)).hasMatch(), code.constData());
    if (phoneLeavesFirst) {
        phone->socket.disconnectFromHost();
        QTRY_VERIFY(m_server->findChildren<QTcpSocket *>().isEmpty());
    }

    Phone stranger(port());
    stranger.send("+GET SYNC stranger\n");
    AIAlertViewer *alert = m_server->alertViewer();
    QTRY_VERIFY(alert->isAsking());
    QVERIFY(alertMessage(alert).contains("\"stranger\""));
    QVERIFY2(!alertMessage(alert).contains(QString::fromLatin1(code)), qPrintable(alertMessage(alert)));
    QVERIFY(!alertMessage(alert).contains("Confirmation code"));
    alert->answerQuestion(false);
    QVERIFY(stranger.closedByDesktop());
    QVERIFY(stranger.received.isEmpty());
}

void TestSyncServer::knownPartnerGetsChangesMadeDuringItsLastExchange()
{
    recordSync("phone", kLongAgo);
    run("insert into aiitems (uid, name) values ('T1', 'Old')");
    logChange("INSERT", "aiitems", "T1", "2023-12-31 00:00:00 +0000");
    std::unique_ptr<Phone> phone = syncingPhone("phone");
    QVERIFY(!m_server->alertViewer()->isVisible());

    // Changed on the desktop after the document went out, before the phone's push arrives in a
    // later second.
    const QString changedAt = SyncDocumentWriter::stampNow();
    run("insert into aiitems (uid, name) values ('T8', 'Meanwhile')");
    logChange("INSERT", "aiitems", "T8", changedAt);
    QTRY_VERIFY(SyncDocumentWriter::stampNow() != changedAt);
    phone->send("+PUSH SYNC\n<SYNC/>\n-PUSH SYNC\n-PUSH ATTACHMENTS\n");
    QVERIFY(phone->closedByDesktop());
    QVERIFY(TestDatabase::value("select lastsync from aisync where syncpartner='phone'").toString() <= changedAt);

    Phone next(port());
    next.send("+GET SYNC phone\n");
    const ReadDocument changes = read(next.takeUntil("\n-GET SYNC\n").chopped(11));
    QCOMPARE(changes.uids("INSERT_UPDATE/aiitems"), QStringList{ "T8" });
}

// The phone built its push without the desktop's changes made after it fetched: its copies neither
// overwrite nor delete those records, which reach it with the next exchange. Its other records apply.
void TestSyncServer::pushDoesNotOverwriteChangesMadeDuringTheExchange()
{
    recordSync("phone", kLongAgo);
    for (const char *uid : { "T1", "T2", "T3" })
        run(QStringLiteral("insert into aiitems (uid, name) values (?, 'Old')"), { uid });
    std::unique_ptr<Phone> phone = syncingPhone("phone");
    for (const char *uid : { "T1", "T2" }) {
        run(QStringLiteral("update aiitems set name='Desk' where uid=?"), { uid });
        logChange("UPDATE", "aiitems", uid, SyncDocumentWriter::stampNow());
    }
    phone->send("+PUSH SYNC\n<SYNC>\n <INSERT_UPDATE>\n  <aiitems>\n   <RECORD uid=\"T1\" name=\"Phone\"/>\n"
                "   <RECORD uid=\"T3\" name=\"Phone\"/>\n  </aiitems>\n </INSERT_UPDATE>\n <DELETE>\n  <aiitems>\n"
                "   <RECORD uid=\"T2\"/>\n  </aiitems>\n </DELETE>\n</SYNC>\n-PUSH SYNC\n-PUSH ATTACHMENTS\n");
    QVERIFY(phone->closedByDesktop());
    QCOMPARE(tasks(), (QStringList{ "T1|Desk|<null>|<null>", "T2|Desk|<null>|<null>", "T3|Phone|<null>|<null>" }));
    // The phone takes its two changes for delivered: the user is told which side was kept.
    QVERIFY(m_server->alertViewer()->isVisible());
    QCOMPARE(alertMessage(m_server->alertViewer()),
             QStringLiteral("2 changes sent by \"phone\" were not taken: this computer changed the records, or what "
                            "they hold, during the sync and sends its versions to \"phone\" next time."));

    Phone next(port());
    next.send("+GET SYNC phone\n");
    const ReadDocument changes = read(next.takeUntil("\n-GET SYNC\n").chopped(11));
    QCOMPARE(changes.uids("INSERT_UPDATE/aiitems"), (QStringList{ "T1", "T2" }));
}

void TestSyncServer::pushNotSavedIsShown_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("notice"); // empty: none
    QTest::newRow("not well-formed") << QByteArray("<SYNC>\n <INSERT_UPDATE>\n  <aiitems>\n   <RECORD uid=\"T2\" name=\"x\"/>\n")
                                     << "The changes sent by \"phone\" could not be saved.";
    QTest::newRow("a record refused")
        << QByteArray("<SYNC>\n <INSERT_UPDATE>\n  <aiitems>\n   <RECORD uid=\"T2\" name=\"x\" nosuch=\"1\"/>\n"
                      "   <RECORD uid=\"T3\" name=\"y\"/>\n  </aiitems>\n </INSERT_UPDATE>\n</SYNC>\n")
        << "Some changes sent by \"phone\" could not be saved (1 of 2).";
    QTest::newRow("nothing pushed") << QByteArray() << QString();
    QTest::newRow("predecessors the desktop does not keep")
        << QByteArray("<SYNC>\n <INSERT_UPDATE>\n  <aiitempredecessor>\n   <RECORD uid=\"P1\" itemuid=\"T1\"/>\n"
                      "  </aiitempredecessor>\n </INSERT_UPDATE>\n</SYNC>\n")
        << QString();
}

// The exchange goes on as the phone expects after a push that could not be saved, so the desktop
// tells the user.
void TestSyncServer::pushNotSavedIsShown()
{
    QFETCH(QByteArray, document);
    QFETCH(QString, notice);
    recordSync("phone", kLongAgo);
    std::unique_ptr<Phone> phone = syncingPhone("phone");
    phone->send("+PUSH SYNC\n" + document + "-PUSH SYNC\n");
    QCOMPARE(phone->takeUntil("\n"), QByteArray("-REQUEST ATTACHMENTS\n"));
    AIAlertViewer *alert = m_server->alertViewer();
    QCOMPARE(alert->isVisible(), !notice.isEmpty());
    if (!notice.isEmpty()) {
        QCOMPARE(alert->rootContext()->contextProperty("qtAlertTitle").toString(), QStringLiteral("WiFi Sync"));
        QCOMPARE(alertMessage(alert), notice);
    }
}

void TestSyncServer::noticeOutlastsTheNextExchange_data()
{
    QTest::addColumn<QByteArray>("lines"); // of the failed exchange
    QTest::addColumn<QString>("notice");
    QTest::newRow("push not saved") << "+PUSH SYNC\n<SYNC>\n-PUSH SYNC\n" + QByteArray("-PUSH ATTACHMENTS\n")
                                    << "The changes sent by \"phone\" could not be saved.";
    QTest::newRow("push too large") << "+PUSH SYNC\n" + QByteArray(3000, 'x') + "\n-PUSH SYNC\n"
                                    << "The changes sent by \"phone\" were not saved: they are larger than a sync takes.";
}

// The phone takes its changes for delivered and syncs again on its own: the next exchange must
// not take the notice away before the user read it. The code of a new partner goes, and the
// notice it covered comes back.
void TestSyncServer::noticeOutlastsTheNextExchange()
{
    QFETCH(QByteArray, lines);
    QFETCH(QString, notice);
    recordSync("phone", kLongAgo);
    m_server->setMaxDocumentSize(2000);
    syncingPhone("phone")->send(lines);
    AIAlertViewer *alert = m_server->alertViewer();
    QTRY_COMPARE(alertMessage(alert), notice);
    QVERIFY(alert->isVisible());

    std::unique_ptr<Phone> phone = syncingPhone("phone");
    phone->send("+PUSH SYNC\n" + pushedTask("T2", "From phone") + "-PUSH SYNC\n");
    QCOMPARE(phone->takeUntil("\n"), QByteArray("-REQUEST ATTACHMENTS\n"));
    QCOMPARE(tasks(), QStringList{ "T2|From phone|<null>|<null>" });
    QVERIFY(alert->isVisible());
    QCOMPARE(alertMessage(alert), notice);

    Phone another(port());
    another.send("+FIRST SYNC\n");
    QTRY_VERIFY(alertMessage(alert).startsWith("To authorize the new sync partner"));
    another.send("+GET SYNC phone\n");
    QVERIFY(another.takeUntil("\n-GET SYNC\n").contains("<SYNC"));
    QVERIFY(alert->isVisible());
    QCOMPARE(alertMessage(alert), notice);
}

void TestSyncServer::noticeComesBackWhenTheWindowIsFree_data()
{
    QTest::addColumn<QString>("how"); // the code or the question that covered the notice goes
    QTest::addColumn<QString>("shown"); // then; empty: the window is hidden
    const QString notice = QStringLiteral("The changes sent by \"phone\" could not be saved.");
    QTest::newRow("code, partner served") << "code served" << notice;
    QTest::newRow("code closed") << "code closed" << notice;
    QTest::newRow("notice closed before the code") << "notice closed" << QString();
    QTest::newRow("question allowed") << "allow" << notice;
    QTest::newRow("question refused") << "refuse" << notice;
    QTest::newRow("question closed") << "question closed" << notice;
    QTest::newRow("asking phone left") << "left" << notice;
    QTest::newRow("question not answered in time")
        << "timeout" << "The new sync partner \"stranger\" was refused: the question was not answered in time. " + notice;
}

// A code or question takes the window from a notice the user has not closed yet; when it goes,
// the notice is back.
void TestSyncServer::noticeComesBackWhenTheWindowIsFree()
{
    QFETCH(QString, how);
    QFETCH(QString, shown);
    recordSync("phone", kLongAgo);
    m_server->setPairingTimeout(how == "timeout" ? 50 : 60000);
    syncingPhone("phone")->send("+PUSH SYNC\n<SYNC>\n-PUSH SYNC\n-PUSH ATTACHMENTS\n");
    AIAlertViewer *alert = m_server->alertViewer();
    QTRY_COMPARE(alertMessage(alert), QStringLiteral("The changes sent by \"phone\" could not be saved."));
    if (how == "notice closed")
        alert->hide();

    Phone phone(port());
    if (how.startsWith("code") || how == "notice closed") {
        phone.send("+FIRST SYNC\n");
        QTRY_VERIFY(alertMessage(alert).startsWith("To authorize the new sync partner"));
        QVERIFY(alert->isVisible());
        if (how == "code closed") {
            alert->hide();
        } else {
            phone.send("+GET SYNC phone\n");
            QVERIFY(phone.takeUntil("\n-GET SYNC\n").contains("<SYNC"));
        }
    } else {
        phone.send("+GET SYNC stranger\n");
        QTRY_VERIFY(alert->isAsking());
        if (how == "allow" || how == "refuse")
            alert->answerQuestion(how == "allow");
        else if (how == "question closed")
            alert->hide();
        else if (how == "left")
            phone.socket.disconnectFromHost();
        QTRY_VERIFY(!alert->isAsking());
    }

    if (shown.isEmpty()) {
        QTest::qWait(50);
        QVERIFY(!alert->isVisible());
        return;
    }
    QTRY_VERIFY(alert->isVisible());
    QCOMPARE(alert->rootContext()->contextProperty("qtAlertTitle").toString(), QStringLiteral("WiFi Sync"));
    QCOMPARE(alertMessage(alert), shown);
    // Read once closed: the next code does not bring it back.
    alert->hide();
    Phone next(port());
    next.send("+FIRST SYNC\n+GET SYNC phone\n");
    QVERIFY(next.takeUntil("\n-GET SYNC\n").contains("<SYNC"));
    QVERIFY(!alert->isVisible());
}

void TestSyncServer::unreadNoticeStaysBesideTheNext_data()
{
    QTest::addColumn<QByteArray>("second"); // what the phone's next exchange pushes
    QTest::addColumn<bool>("closedBetween");
    QTest::addColumn<QString>("shown");
    const QString notSaved = QStringLiteral("The changes sent by \"phone\" could not be saved.");
    const QString tooLarge = QStringLiteral("The changes sent by \"phone\" were not saved: they are larger than a sync takes.");
    const QString moved = QStringLiteral("1 task of a project deleted on \"phone\" was moved to the Inbox.");
    const QByteArray deletion = "<SYNC><DELETE><aiprojects><RECORD uid=\"P1\"/></aiprojects></DELETE></SYNC>\n";
    QTest::newRow("a note after a failure") << deletion << false << notSaved + ' ' + moved;
    QTest::newRow("another failure") << QByteArray(3000, 'x') + "\n" << false << notSaved + ' ' + tooLarge;
    QTest::newRow("the same failure again") << QByteArray("<SYNC>\n") << false << notSaved;
    QTest::newRow("closed before the note") << deletion << true << moved;
}

// A notice the user has not closed is not replaced by the next one: the word that a phone's
// changes were lost stays readable beside what came after it.
void TestSyncServer::unreadNoticeStaysBesideTheNext()
{
    QFETCH(QByteArray, second);
    QFETCH(bool, closedBetween);
    QFETCH(QString, shown);
    recordSync("phone", kLongAgo);
    m_server->setMaxDocumentSize(2000);
    run("insert into aiprojects (uid, name) values ('P1', 'Old')");
    run("insert into aiitems (uid, aiprojects_uid, name) values ('T1', 'P1', 'Live')");
    syncingPhone("phone")->send("+PUSH SYNC\n<SYNC>\n-PUSH SYNC\n-PUSH ATTACHMENTS\n");
    AIAlertViewer *alert = m_server->alertViewer();
    QTRY_COMPARE(alertMessage(alert), QStringLiteral("The changes sent by \"phone\" could not be saved."));
    if (closedBetween)
        alert->hide();

    std::unique_ptr<Phone> phone = syncingPhone("phone");
    phone->send("+PUSH SYNC\n" + second + "-PUSH SYNC\n-PUSH ATTACHMENTS\n");
    QVERIFY(phone->closedByDesktop());
    QTRY_COMPARE(alertMessage(alert), shown);
    QVERIFY(alert->isVisible());
}

void TestSyncServer::manyFailuresKeepTheNoticeShort_data()
{
    QTest::addColumn<QStringList>("partners"); // each pushes changes that cannot be saved, in turn
    QTest::addColumn<QString>("shown");
    const auto notSaved = [](const QStringList &partners) {
        QStringList texts;
        for (const QString &partner : partners)
            texts << QStringLiteral("The changes sent by \"%1\" could not be saved.").arg(partner);
        return texts.join(QLatin1Char(' '));
    };
    const QStringList five { "p1", "p2", "p3", "p4", "p5" };
    const QStringList eight = five + QStringList { "p6", "p7", "p8" };
    QTest::newRow("five") << five << notSaved(five);
    QTest::newRow("eight") << eight << "Earlier notices left out: 3. " + notSaved(eight.mid(3));
    QTest::newRow("two, again and again") << QStringList { "p1", "p2", "p1", "p2", "p1", "p2", "p1", "p2" }
                                          << notSaved({ "p1", "p2" });
}

// Failures in a row that the user has not read yet make no ever longer notice: the last few
// texts stay, and the notice says how many earlier ones it left out.
void TestSyncServer::manyFailuresKeepTheNoticeShort()
{
    QFETCH(QStringList, partners);
    QFETCH(QString, shown);
    for (const QString &partner : partners) {
        recordSync(partner, kLongAgo);
        std::unique_ptr<Phone> phone = syncingPhone(partner);
        phone->send("+PUSH SYNC\n<SYNC>\n-PUSH SYNC\n");
        QCOMPARE(phone->takeUntil("\n"), QByteArray("-REQUEST ATTACHMENTS\n"));
    }
    AIAlertViewer *alert = m_server->alertViewer();
    QVERIFY(alert->isVisible());
    QCOMPARE(alertMessage(alert), shown);
    // Closed, it is read: the next failure stands alone.
    alert->hide();
    std::unique_ptr<Phone> phone = syncingPhone(partners.first());
    phone->send("+PUSH SYNC\n<SYNC>\n-PUSH SYNC\n");
    QCOMPARE(phone->takeUntil("\n"), QByteArray("-REQUEST ATTACHMENTS\n"));
    QTRY_COMPARE(alertMessage(alert), "The changes sent by \"" + partners.first() + "\" could not be saved.");
}

void TestSyncServer::unreadableLibraryEndsTheExchange_data()
{
    QTest::addColumn<QString>("table");       // made unreadable
    QTest::addColumn<bool>("atGetSync");      // else once the phone asks for the attachments' files
    QTest::newRow("the change log") << "aisynclog" << true;
    QTest::newRow("a table's changes") << "aicontexts" << true;
    QTest::newRow("an attachment's file") << "aiattachments" << false;
    QTest::newRow("the partners' last syncs") << "aisync" << true;
}

// Changes the desktop cannot read end the exchange unserved, and the user hears it: sent short,
// what was left out would never reach the phone once its push recorded the exchange.
void TestSyncServer::unreadableLibraryEndsTheExchange()
{
    QFETCH(QString, table);
    QFETCH(bool, atGetSync);
    recordSync("phone", kLongAgo);
    run("insert into aiitems (uid, name) values ('T1', 'Desk task')");
    run("insert into aiattachments (uid, itemuid, link, att_type, attachment) values ('F1', 'T1', 'a.txt', 'FILE', ?)",
        { QByteArray("QUJD") });
    bool away = false;
    const auto hide = [&]() { away = run("alter table " + table + " rename to unreadable"); };
    const auto restore = qScopeGuard([&]() {
        if (away)
            run("alter table unreadable rename to " + table);
    });
    Phone phone(port());
    if (atGetSync)
        hide();
    phone.send("+GET SYNC phone\n");
    if (!atGetSync) {
        QVERIFY(phone.takeUntil("\n-GET SYNC\n").contains("<SYNC"));
        phone.send("+PUSH SYNC\n<SYNC/>\n-PUSH SYNC\n");
        QCOMPARE(phone.takeUntil("\n"), QByteArray("-REQUEST ATTACHMENTS\n"));
        hide();
        phone.send("+GET ATTACHMENTS\n");
    }
    QVERIFY(away);
    QVERIFY(phone.closedByDesktop());
    QVERIFY2(!phone.received.contains("-GET"), phone.received.right(200).constData());
    AIAlertViewer *alert = m_server->alertViewer();
    QVERIFY(alert->isVisible());
    QCOMPARE(alertMessage(alert), QStringLiteral("The sync with \"phone\" failed: the changes of this library could not be read."));
    if (atGetSync) {
        QVERIFY(run("alter table unreadable rename to " + table));
        away = false;
        QCOMPARE(TestDatabase::value("select lastsync from aisync where syncpartner='phone'").toString(), QString(kLongAgo));
        QCOMPARE(TestDatabase::count("aisync"), 1);
    }
}

void TestSyncServer::pushedTaskDeletionKeepsWhatChangedBelow_data()
{
    QTest::addColumn<QString>("table"); // changed during the exchange
    QTest::addColumn<QString>("uid");
    QTest::addColumn<bool>("kept");
    QTest::newRow("attachment of the task") << "aiattachments" << "A1" << true;
    QTest::newRow("context assignment of the task") << "aiitemcontext" << "C1" << true;
    QTest::newRow("subtask of a subtask") << "aiitems" << "T3" << true;
    QTest::newRow("another task") << "aiitems" << "T9" << false;
}

// The phone deleted a task that has, since it fetched, a subtask, an attachment or a context
// assignment changed here: the task stays, or that change would hang on no task and show in no
// list, and the next exchange sends it back to the phone.
void TestSyncServer::pushedTaskDeletionKeepsWhatChangedBelow()
{
    QFETCH(QString, table);
    QFETCH(QString, uid);
    QFETCH(bool, kept);
    recordSync("phone", kLongAgo);
    run("insert into aiitems (uid, name, super_uid) values ('T1', 'Old', null), ('T2', 'Sub', 'T1'), "
        "('T3', 'Subsub', 'T2'), ('T9', 'Other', null)");
    run("insert into aiattachments (uid, itemuid, link) values ('A1', 'T1', 'x')");
    run("insert into aiitemcontext (uid, itemuid, contextuid) values ('C1', 'T1', 'K')");
    std::unique_ptr<Phone> phone = syncingPhone("phone");
    logChange("UPDATE", table, uid, SyncDocumentWriter::stampNow());
    phone->send("+PUSH SYNC\n<SYNC>\n <DELETE>\n  <aiitems>\n   <RECORD uid=\"T1\"/>\n  </aiitems>\n </DELETE>\n"
                "</SYNC>\n-PUSH SYNC\n-PUSH ATTACHMENTS\n");
    QVERIFY(phone->closedByDesktop());
    QCOMPARE(TestDatabase::count("aiitems", "uid = 'T1'"), kept ? 1 : 0);
    // A deletion not taken is told; one taken is not.
    QCOMPARE(m_server->alertViewer()->isVisible(), kept);
    if (kept)
        QCOMPARE(alertMessage(m_server->alertViewer()),
                 QStringLiteral("1 change sent by \"phone\" was not taken: this computer changed the record, or what it "
                                "holds, during the sync and sends its version to \"phone\" next time."));

    Phone next(port());
    next.send("+GET SYNC phone\n");
    const ReadDocument changes = read(next.takeUntil("\n-GET SYNC\n").chopped(11));
    QCOMPARE(changes.uids("INSERT_UPDATE/aiitems").contains("T1"), kept);
}

void TestSyncServer::pushedProjectDeletionMovesLiveTasksToInbox_data()
{
    QTest::addColumn<QByteArray>("projectChange");
    QTest::newRow("project deleted") << QByteArray("<DELETE><aiprojects><RECORD uid=\"P1\"/></aiprojects>"
                                                   "<aiitems><RECORD uid=\"T1\"/></aiitems></DELETE>");
    QTest::newRow("project marked deleted")
        << QByteArray("<INSERT_UPDATE><aiprojects><RECORD uid=\"P1\" name=\"Old\" deleted_flag=\"1\"/></aiprojects>"
                      "<aiitems><RECORD uid=\"T1\" deleted_flag=\"1\"/></aiitems></INSERT_UPDATE>");
}

// The phone deleted a project without knowing of a task this desktop filed in it since their last
// sync (or kept a subtask of one it deleted): left there, the task was in no project's list. It
// moves to the Inbox, a subproject left live to the top of the library, the phone gets them back
// with the next exchange and the user is told.
void TestSyncServer::pushedProjectDeletionMovesLiveTasksToInbox()
{
    QFETCH(QByteArray, projectChange);
    recordSync("phone", kLongAgo);
    run("insert into aiprojects (uid, name, super_uid) values ('P1', 'Old', null), ('P2', 'Other', null), "
        "('S1', 'Sub', 'P1')");
    run("insert into aiitems (uid, aiprojects_uid, name, super_uid) values ('T1', 'P1', 'Known', null), "
        "('T2', 'P1', 'New here', null), ('T3', 'P1', 'Sub of known', 'T1'), ('T4', 'P2', 'Elsewhere', null)");
    std::unique_ptr<Phone> phone = syncingPhone("phone");
    phone->send("+PUSH SYNC\n<SYNC>" + projectChange + "</SYNC>\n-PUSH SYNC\n");
    QVERIFY(phone->takeUntil("-REQUEST ATTACHMENTS\n").endsWith("-REQUEST ATTACHMENTS\n"));
    QTRY_VERIFY(alertMessage(m_server->alertViewer()).contains("2 tasks"));
    QVERIFY(alertMessage(m_server->alertViewer()).contains("1 project inside"));
    phone->send("-PUSH ATTACHMENTS\n");
    QVERIFY(phone->closedByDesktop());
    QCOMPARE(TestDatabase::value("select group_concat(uid || ':' || aiprojects_uid || ':' || coalesce(super_uid, '-')) "
                                 "from (select * from aiitems where coalesce(deleted_flag, 0) = 0 order by uid)")
                 .toString(),
             QStringLiteral("T2:GLOBAL INBOX:-,T3:GLOBAL INBOX:-,T4:P2:-"));
    QCOMPARE(TestDatabase::count("aiprojects", "uid = 'S1' and super_uid is null"), 1);

    Phone next(port());
    next.send("+GET SYNC phone\n");
    const ReadDocument changes = read(next.takeUntil("\n-GET SYNC\n").chopped(11));
    QCOMPARE(changes.uids("INSERT_UPDATE/aiitems"), (QStringList{ "T2", "T3" }));
    QCOMPARE(changes.uids("INSERT_UPDATE/aiprojects"), QStringList{ "S1" });
}

void TestSyncServer::pushedContextDeletionLiftsLiveSubcontexts_data()
{
    QTest::addColumn<QByteArray>("contextChange");
    QTest::newRow("context deleted") << QByteArray("<DELETE><aicontexts><RECORD uid=\"K1\"/></aicontexts></DELETE>");
    QTest::newRow("context marked deleted")
        << QByteArray("<INSERT_UPDATE><aicontexts><RECORD uid=\"K1\" subject=\"Old\" deleted_flag=\"1\"/></aicontexts>"
                      "</INSERT_UPDATE>");
}

// The phone deleted a context without knowing of a sub-context made here since: left below it, the
// sub-context was in no list. It moves to the top of the library, the phone gets it back with the
// next exchange and the user is told.
void TestSyncServer::pushedContextDeletionLiftsLiveSubcontexts()
{
    QFETCH(QByteArray, contextChange);
    recordSync("phone", kLongAgo);
    run("insert into aicontexts (uid, subject, super_uid) values ('K1', 'Old', null), ('K2', 'New here', 'K1'), "
        "('K3', 'Elsewhere', null)");
    std::unique_ptr<Phone> phone = syncingPhone("phone");
    phone->send("+PUSH SYNC\n<SYNC>" + contextChange + "</SYNC>\n-PUSH SYNC\n");
    QVERIFY(phone->takeUntil("-REQUEST ATTACHMENTS\n").endsWith("-REQUEST ATTACHMENTS\n"));
    QTRY_VERIFY(alertMessage(m_server->alertViewer()).contains("1 context inside"));
    phone->send("-PUSH ATTACHMENTS\n");
    QVERIFY(phone->closedByDesktop());
    QCOMPARE(TestDatabase::count("aicontexts", "uid = 'K1' and coalesce(deleted_flag, 0) = 0"), 0);
    QCOMPARE(TestDatabase::count("aicontexts", "uid = 'K2' and super_uid is null and coalesce(deleted_flag, 0) = 0"), 1);

    Phone next(port());
    next.send("+GET SYNC phone\n");
    const ReadDocument changes = read(next.takeUntil("\n-GET SYNC\n").chopped(11));
    QCOMPARE(changes.uids("INSERT_UPDATE/aicontexts"), QStringList{ "K2" });
}

void TestSyncServer::attachmentsTravelBothWays()
{
    recordSync("phone", kLongAgo);
    run("insert into aiattachments (uid, itemuid, link, att_type, attachment) values ('F1', 'T1', 'a.txt', 'FILE', ?)",
        { QByteArray("QUJD") });
    run("insert into aiattachments (uid, itemuid, link, att_type, attachment) values ('F2', 'T1', 'b.txt', 'FILE', ?)",
        { QByteArray("REVG") });
    QSignalSpy closed(m_server.get(), &SyncServer::closeConnection);
    std::unique_ptr<Phone> phone = syncingPhone("phone");
    phone->send("+PUSH SYNC\n<SYNC/>\n-PUSH SYNC\n");
    QCOMPARE(phone->takeUntil("\n"), QByteArray("-REQUEST ATTACHMENTS\n"));
    QCOMPARE(m_server->serverSideAttachmentList(), (QStringList{ "F1", "F2" }));

    const SyncDocumentWriter writer(TestDatabase::master());
    phone->send("+GET ATTACHMENTS\n");
    QCOMPARE(phone->takeUntil("-GETNEXT ATTACHMENT\n"), writer.changedAttachment("F1") + "-GETNEXT ATTACHMENT\n");
    phone->send("+GET ATTACHMENTS\n");
    QCOMPARE(phone->takeUntil("-GETNEXT ATTACHMENT\n"), writer.changedAttachment("F2") + "-GETNEXT ATTACHMENT\n");
    phone->send("+GET ATTACHMENTS\n");
    QCOMPARE(phone->takeUntil("+PUSH ATTACHMENTS\n"), QByteArray("-GET ATTACHMENTS\n+PUSH ATTACHMENTS\n"));

    // The phone's own attachments, one document each; the text before the mark on its line
    // belongs to the document.
    phone->send("<SYNC><INSERT_UPDATE><aiattachments>\n<RECORD uid=\"PA1\" itemuid=\"T1\" att_type=\"FILE\" "
                "attachment=\"R0hJ\"/>\n</aiattachments></INSERT_UPDATE></SYNC>\n-PUSHNEXT ATTACHMENT\n");
    QCOMPARE(phone->takeUntil("\n"), QByteArray("+PUSH ATTACHMENTS\n"));
    phone->send("<SYNC><INSERT_UPDATE><aiattachments>\n<RECORD uid=\"PA2\" link=\"c.txt\"/>\n"
                "</aiattachments></INSERT_UPDATE></SYNC>-PUSHNEXT ATTACHMENT\n");
    QCOMPARE(phone->takeUntil("\n"), QByteArray("+PUSH ATTACHMENTS\n"));
    QCOMPARE(TestDatabase::value("select attachment from aiattachments where uid='PA1'").toByteArray(), QByteArray("R0hJ"));
    QCOMPARE(TestDatabase::value("select link from aiattachments where uid='PA2'").toString(), QStringLiteral("c.txt"));
    QCOMPARE(closed.count(), 0);

    phone->send("-PUSH ATTACHMENTS\n");
    QVERIFY(phone->closedByDesktop());
    QVERIFY(phone->received.isEmpty());
    QCOMPARE(closed.count(), 1);
    QTRY_VERIFY(m_server->findChildren<QTcpSocket *>().isEmpty());
    QCOMPARE(closed.count(), 1);
}

void TestSyncServer::splitAndJoinedCommands()
{
    recordSync("phone", kLongAgo);
    std::unique_ptr<Phone> phone = syncingPhone("phone");

    // A command and a character cut between packets are taken whole once their line ends.
    phone->send("+PUSH SYNC\n<SYNC><INSERT_UPDATE><aiitems><RECORD uid=\"T7\" name=\"Gr\xc3");
    QTest::qWait(20);
    phone->send("\xbcn\"/></aiitems></INSERT_UPDATE></SYNC>\n-PUSH SY");
    QTest::qWait(20);
    QVERIFY(phone->received.isEmpty());
    phone->send("NC\n");
    QCOMPARE(phone->takeUntil("\n"), QByteArray("-REQUEST ATTACHMENTS\n"));
    QCOMPARE(tasks(), QStringList{ QString::fromUtf8("T7|Gr\xc3\xbcn|<null>|<null>") });

    // Two commands in one packet: both answered, in order.
    phone->send("+PUSH SYNC\n<SYNC/>\n-PUSH SYNC\n+GET ATTACHMENTS\n");
    QCOMPARE(phone->takeUntil("+PUSH ATTACHMENTS\n"),
             QByteArray("-REQUEST ATTACHMENTS\n-GET ATTACHMENTS\n+PUSH ATTACHMENTS\n"));
}

void TestSyncServer::exchangeNeedsGetSyncOnItsConnection()
{
    recordSync("phone", kLongAgo);
    run("insert into aiattachments (uid, itemuid, attachment) values ('F1', 'T1', 'QUJD')");
    // The partner of an earlier connection does not carry over to a connection that skips "+GET SYNC".
    syncingPhone("phone");
    for (const QByteArray &lines : { "+PUSH SYNC\n" + pushedTask("T2", "x") + "-PUSH SYNC\n", QByteArray("+GET ATTACHMENTS\n") }) {
        Phone phone(port());
        phone.send(lines);
        QVERIFY(phone.closedByDesktop());
        QVERIFY2(phone.received.isEmpty(), phone.received.constData());
    }
    QCOMPARE(tasks(), QStringList());
}

void TestSyncServer::oversizedInputClosesTheConnection_data()
{
    QTest::addColumn<QByteArray>("lines");
    const QByteArray filler = "<!--" + QByteArray(90, 'x') + "-->\n";
    QTest::newRow("pushed document") << "+PUSH SYNC\n" + pushedTask("T2", "x") + filler.repeated(30) + "-PUSH SYNC\n";
    QTest::newRow("line without end") << QByteArray(3000, 'y');
    QTest::newRow("attachment document") << "+GET ATTACHMENTS\n" + pushedTask("T2", "x") + filler.repeated(30)
            + "-PUSHNEXT ATTACHMENT\n";
}

void TestSyncServer::oversizedInputClosesTheConnection()
{
    QFETCH(QByteArray, lines);
    recordSync("phone", kLongAgo);
    m_server->setMaxDocumentSize(2000);
    std::unique_ptr<Phone> phone = syncingPhone("phone");
    phone->send(lines);
    QVERIFY(phone->closedByDesktop());
    QCOMPARE(tasks(), QStringList());
    QCOMPARE(TestDatabase::value("select lastsync from aisync where syncpartner='phone'").toString(),
             QString::fromLatin1(kLongAgo));
    // The phone only sees the connection end: the user hears it here.
    AIAlertViewer *alert = m_server->alertViewer();
    QVERIFY(alert->isVisible());
    QCOMPARE(alert->rootContext()->contextProperty("qtAlertTitle").toString(), QStringLiteral("WiFi Sync"));
    QCOMPARE(alertMessage(alert),
             QStringLiteral("The changes sent by \"phone\" were not saved: they are larger than a sync takes."));
}

// Internal entities would be expanded by the parser without bound: a few kilobytes became a title
// of hundreds of megabytes. The document is refused whole; the exchange goes on.
void TestSyncServer::pushedEntitiesAreNotExpanded()
{
    recordSync("phone", kLongAgo);
    std::unique_ptr<Phone> phone = syncingPhone("phone");
    const QByteArray references = QByteArray("&e;").repeated(2000);
    phone->send("+PUSH SYNC\n<!DOCTYPE SYNC [<!ENTITY e \"" + QByteArray(4000, 'x') + "\">]>\n"
                "<SYNC><INSERT_UPDATE><aiitems><RECORD uid=\"T2\" name=\"" + references + "\"/></aiitems>"
                "</INSERT_UPDATE></SYNC>\n-PUSH SYNC\n");
    QCOMPARE(phone->takeUntil("\n"), QByteArray("-REQUEST ATTACHMENTS\n"));
    QCOMPARE(tasks(), QStringList());
    QCOMPARE(TestDatabase::value("select lastsync from aisync where syncpartner='phone'").toString(),
             QString::fromLatin1(kLongAgo));
}

void TestSyncServer::endedConnectionsReloadAndAreFreed()
{
    recordSync("phone", kLongAgo);
    QSignalSpy closed(m_server.get(), &SyncServer::closeConnection);

    // A phone that leaves after fetching only changes nothing to reload.
    std::unique_ptr<Phone> reader = syncingPhone("phone");
    reader->socket.disconnectFromHost();
    QTRY_VERIFY(m_server->findChildren<QTcpSocket *>().isEmpty());
    QCOMPARE(closed.count(), 0);

    // One that leaves in the middle of an exchange after its changes were applied: the views reload.
    std::unique_ptr<Phone> writer = syncingPhone("phone");
    writer->send("+PUSH SYNC\n" + pushedTask("T2", "x") + "-PUSH SYNC\n");
    QCOMPARE(writer->takeUntil("\n"), QByteArray("-REQUEST ATTACHMENTS\n"));
    writer->socket.disconnectFromHost();
    QTRY_COMPARE(closed.count(), 1);

    // A newer connection is the one served; the replaced one is closed and freed.
    std::unique_ptr<Phone> first = syncingPhone("phone");
    std::unique_ptr<Phone> second = syncingPhone("phone");
    QVERIFY(first->closedByDesktop());
    QTRY_COMPARE(m_server->findChildren<QTcpSocket *>().size(), 1);
    second->send("+PUSH SYNC\n<SYNC/>\n-PUSH SYNC\n");
    QCOMPARE(second->takeUntil("\n"), QByteArray("-REQUEST ATTACHMENTS\n"));
    QCOMPARE(closed.count(), 1);
}

void TestSyncServer::silentPhoneBlocksNothing()
{
    recordSync("phone", kLongAgo);
    QSignalSpy connected(m_server.get(), &QTcpServer::newConnection);
    Phone silent(port());
    QTRY_COMPARE(connected.count(), 1);
    // The event loop goes on: another phone is served meanwhile.
    std::unique_ptr<Phone> other = syncingPhone("phone");
    QCOMPARE(connected.count(), 2);
    QVERIFY(silent.closedByDesktop());
}

// Phones that fetch a large document and never read it: each newer connection ends the one
// before, whose answer can then wait only so long, and only so many wait at once.
void TestSyncServer::peersThatNeverReadAreDropped()
{
    recordSync("phone", kLongAgo);
    // Far more than the system's socket buffers take on the way (4 MB here).
    run("insert into aiitems (uid, name, comment) values ('T1', 'Big', ?)", { QString(6 * 1024 * 1024, QLatin1Char('n')) });
    logChange("INSERT", "aiitems", "T1", "2024-02-01 00:00:00 +0000");
    m_server->setDrainLimits(2000, 2);
    const auto servedAndStuck = [this]() {
        const QList<QTcpSocket *> sockets = m_server->findChildren<QTcpSocket *>();
        return std::any_of(sockets.cbegin(), sockets.cend(), [](QTcpSocket *socket) {
            return socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() > 0;
        });
    };
    const auto waiting = [this]() {
        int count = 0;
        for (QTcpSocket *socket : m_server->findChildren<QTcpSocket *>())
            count += socket->state() == QAbstractSocket::ClosingState;
        return count;
    };

    QSignalSpy connected(m_server.get(), &QTcpServer::newConnection);
    std::vector<NonReadingPhone> phones(5);
    for (std::size_t i = 0; i < phones.size(); ++i) {
        QVERIFY(phones[i].connectTo(port()));
        QTRY_COMPARE(connected.count(), int(i) + 1);
        phones[i].send("+GET SYNC phone\n");
        // Served: the answer is stuck on its way.
        QTRY_VERIFY(servedAndStuck());
        QCOMPARE(waiting(), std::min<int>(int(i), 2));
        QTRY_VERIFY(m_server->findChildren<QTcpSocket *>().size() <= 3);
    }
    // Past the wait, only the served connection is left.
    QTRY_COMPARE_WITH_TIMEOUT(m_server->findChildren<QTcpSocket *>().size(), 1, 10000);
}

void TestSyncServer::shutDownEndsEveryConnection()
{
    recordSync("phone", kLongAgo);
    std::unique_ptr<Phone> phone = syncingPhone("phone");
    m_server->shutDown();
    QVERIFY(!m_server->isListening());
    phone->send("+PUSH SYNC\n" + pushedTask("T2", "after off") + "-PUSH SYNC\n");
    QVERIFY(phone->closedByDesktop());
    QVERIFY(phone->received.isEmpty());
    QCOMPARE(tasks(), QStringList());
    QTRY_VERIFY(m_server->findChildren<QTcpSocket *>().isEmpty());
}

PLUMDECK_TEST_MAIN(TestSyncServer)
#include "tst_syncserver.moc"
