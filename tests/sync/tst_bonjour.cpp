/*
 * Checks the Bonjour browser and registrar classes on two levels. Some cases call their static
 * reply callbacks directly, with the object as the context pointer, so list building and the
 * stored record are checked without a network. The others go through the DNS-SD library and watch
 * the signals with spies: one makes sure that a missing library or daemon is reported as an error,
 * the rest need the test daemon and skip themselves without it. The loaded library is state of the
 * whole process, so the case that replaces it leaves a flag from which cleanup() restores the
 * default one.
 */
#include "aibonjourbrowser.h"
#include "aibonjourregistrar.h"
#include "logcapture.h"
#include "testenvironment.h"
#include "xadnssdlibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QHostInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace XADnsSdLibrary;

namespace {
// Written without the final dot that the replies carry ("_quillcrest1._tcp."), which is why a
// confirmed type is compared with startsWith().
const char kType[] = "_quillcrest1._tcp";
// Its two bytes differ, so a port in the wrong byte order shows.
const quint16 kPort = 0x1234;
// In milliseconds. The waits end as soon as their condition holds, so the full time is spent only
// on a failure.
const int kTimeout = 5000;
// Environment variable that the parent process sets for its child. Its presence keeps the child
// from starting yet another child.
const char kNoBusMarker[] = "PLUMDECK_DNSSD_NO_BUS";

// One call of the browse callback, as a test row states it.
struct BrowseReply
{
    // Without kFlagsAdd the reply withdraws the service, so { 0, "b", 0 } removes "b". With
    // kFlagsMoreComing the batch goes on.
    DNSServiceFlags flags;
    QString name;
    DNSServiceErrorType error;
};

// Builds both the arguments of a simulated reply and the expected list entries, so the two sides
// of a comparison agree in type and domain and differ only where the browser changed something.
AIBonjourRecord browsed(const QString &name)
{
    return AIBonjourRecord(name, QStringLiteral("_quillcrest1._tcp."), QStringLiteral("local."));
}

// Plays the library's part. The callback is static and gets the browser through its last argument.
// The converted strings are temporaries that live until the call returns.
void reply(AIBonjourBrowser &browser, DNSServiceFlags flags, const QString &name, DNSServiceErrorType error = 0)
{
    const AIBonjourRecord record = browsed(name);
    AIBonjourBrowser::bonjourBrowseReply(nullptr, flags, 1, error, record.serviceName.toUtf8().constData(),
                                         record.registeredType.toUtf8().constData(),
                                         record.replyDomain.toUtf8().constData(), &browser);
}

// An empty result can mean an empty list or no signal yet; where the difference matters, the
// caller looks at the spy itself.
QList<AIBonjourRecord> lastList(const QSignalSpy &spy)
{
    return spy.isEmpty() ? QList<AIBonjourRecord>() : spy.last().at(0).value<QList<AIBonjourRecord>>();
}

// Looks at the name alone, so a caller needs no knowledge of the domain that the library reports.
bool listHasName(const QSignalSpy &spy, const QString &name)
{
    const QList<AIBonjourRecord> list = lastList(spy);
    return std::any_of(list.cbegin(), list.cend(),
                       [&](const AIBonjourRecord &record) { return record.serviceName == name; });
}

// A name no parallel run of this test uses.
QString uniqueName(const QString &tag)
{
    // The host name and the tag are filled in together, then the process id takes the remaining
    // %3. On host "box" with tag "first" and process 4711 this gives "Plumdeck:Win box first
    // 4711".
    return QStringLiteral("Plumdeck:Win %1 %2 %3")
        .arg(QHostInfo::localHostName(), tag)
        .arg(QCoreApplication::applicationPid());
}

// Counts the entries of Linux's descriptor directory. QDir::System is needed because sockets and
// pipes are not regular files. Two counts of the same process are meant to be compared; a single
// one says little.
int openDescriptors() { return QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size(); }

// Registers and waits for the library's confirmation; the confirmed name, empty on failure.
QString announce(AIBonjourRegistrar &registrar, const QString &name)
{
    // wait() accepts a signal that arrives while it runs the event loop, so the confirmation is
    // expected after registerService() has returned.
    QSignalSpy registered(&registrar, &AIBonjourRegistrar::serviceRegistered);
    registrar.registerService(AIBonjourRecord(name, QString::fromLatin1(kType), QString()), kPort);
    if (!registered.wait(kTimeout))
        return QString();
    // The library may have confirmed another name than the one asked for, so callers must go on
    // with this one.
    return registrar.registeredRecord().serviceName;
}
}

// Qt Test keeps data columns as meta types, so the vector has to be declared as one before
// addColumn() and QFETCH can use it.
Q_DECLARE_METATYPE(QVector<BrowseReply>)

// The cases that need the test daemon of scripts/test.
#define REQUIRE_DAEMON()                                                                                \
    do {                                                                                                \
        if (qEnvironmentVariableIsEmpty("PLUMDECK_AVAHI"))                                              \
            QSKIP("no DNS-SD test daemon (PLUMDECK_AVAHI unset)");                                      \
        QVERIFY2(isLibraryLoaded(), "a DNS-SD test daemon runs, but the DNS-SD library did not load"); \
    } while (false)

class TestBonjour : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void browseRepliesBuildTheList_data();
    void browseRepliesBuildTheList();
    void registerReplyStoresTheConfirmedRecord();
    void withoutDaemonNothingIsAnnounced_data();
    void withoutDaemonNothingIsAnnounced();

    void registeredServiceIsBrowsedUntilWithdrawn();
    void registrarsAndBrowsersAreIndependent();
    void repeatedCreateAndDeleteReleasesReferences();

private:
    // Set before the replacement is tried, so the default library comes back even if the check on
    // that attempt fails.
    bool m_libraryReplaced = false;
};

// Qt Test calls this after each data row, also after one that failed, so a replaced library does
// not reach the next row.
void TestBonjour::cleanup()
{
    if (m_libraryReplaced)
        loadDefaultLibrary();
    m_libraryReplaced = false;
}

// The names in "before" are in the list when counting starts; "emitted" counts the list reports
// caused by "replies" alone. The rows state the rule that a reply with the more flag changes the
// list silently, and the one that ends the batch reports it, even when the list stayed the same.
void TestBonjour::browseRepliesBuildTheList_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QVector<BrowseReply>>("replies");
    QTest::addColumn<int>("emitted");
    QTest::addColumn<int>("errors");
    QTest::addColumn<QStringList>("after");

    const DNSServiceFlags more = kFlagsMoreComing;
    const DNSServiceFlags add = kFlagsAdd;
    QTest::newRow("batch of three adds, one report")
        << QStringList() << QVector<BrowseReply>{ { add | more, "a", 0 }, { add | more, "b", 0 }, { add, "c", 0 } }
        << 1 << 0 << QStringList{ "a", "b", "c" };
    QTest::newRow("unfinished batch reports nothing yet")
        << QStringList() << QVector<BrowseReply>{ { add | more, "a", 0 } } << 0 << 0 << QStringList{ "a" };
    QTest::newRow("known service added again")
        << QStringList{ "a", "b" } << QVector<BrowseReply>{ { add, "a", 0 } } << 1 << 0 << QStringList{ "a", "b" };
    QTest::newRow("removed service") << QStringList{ "a", "b", "c" } << QVector<BrowseReply>{ { 0, "b", 0 } } << 1
                                     << 0 << QStringList{ "a", "c" };
    QTest::newRow("unknown service removed")
        << QStringList{ "a" } << QVector<BrowseReply>{ { 0, "z", 0 } } << 1 << 0 << QStringList{ "a" };
    // Traced: "b" is added to give a, b; the second reply lacks the add flag and removes "a"; "c"
    // ends the batch with b, c and causes the single report.
    QTest::newRow("add and remove in one batch")
        << QStringList{ "a" } << QVector<BrowseReply>{ { add | more, "b", 0 }, { more, "a", 0 }, { add, "c", 0 } }
        << 1 << 0 << QStringList{ "b", "c" };
    // The add flag is set here too, but the error decides: "b" must not enter the list, and the
    // code goes out through error() instead of a list report.
    QTest::newRow("error reply leaves the list")
        << QStringList{ "a" } << QVector<BrowseReply>{ { add, "b", -65537 } } << 0 << 1 << QStringList{ "a" };
}

void TestBonjour::browseRepliesBuildTheList()
{
    QFETCH(QStringList, before);
    QFETCH(QVector<BrowseReply>, replies);
    QFETCH(int, emitted);
    QFETCH(int, errors);
    QFETCH(QStringList, after);

    AIBonjourBrowser browser;
    // Each of these replies is a finished batch with a report of its own. The spies are created
    // afterwards so that these reports are not counted.
    for (const QString &name : before)
        reply(browser, kFlagsAdd, name);
    QSignalSpy changed(&browser, &AIBonjourBrowser::currentBonjourRecordsChanged);
    QSignalSpy failed(&browser, &AIBonjourBrowser::error);
    for (const BrowseReply &each : replies)
        reply(browser, each.flags, each.name, each.error);

    QList<AIBonjourRecord> expected;
    for (const QString &name : after)
        expected << browsed(name);
    QCOMPARE(changed.size(), emitted);
    // An unfinished batch has changed the list without a signal, so there is no reported list to
    // compare; the browser's own list is compared in either case.
    if (emitted)
        QCOMPARE(lastList(changed), expected);
    QCOMPARE(browser.currentRecords(), expected);
    QCOMPARE(failed.size(), errors);
    if (errors)
        QCOMPARE(failed.first().at(0).toInt(), -65537);
}

void TestBonjour::registerReplyStoresTheConfirmedRecord()
{
    AIBonjourRegistrar registrar;
    QSignalSpy registered(&registrar, &AIBonjourRegistrar::serviceRegistered);
    QSignalSpy failed(&registrar, &AIBonjourRegistrar::error);

    // The failed reply comes first and carries a full name, type and domain, so the empty record
    // checked below shows that none of them was stored.
    AIBonjourRegistrar::bonjourRegisterService(nullptr, 0, -65548, "Plumdeck:Win host", kType, "local.", &registrar);
    QCOMPARE(failed.size(), 1);
    QCOMPARE(failed.first().at(0).toInt(), -65548);
    QCOMPARE(registrar.registeredRecord(), AIBonjourRecord());

    // Differs from a plain name in the umlaut and the "#2": the registrar has to decode UTF-8 and
    // to keep the name the library chose.
    const QByteArray renamed = QStringLiteral("Plumdeck:Win Büro #2").toUtf8();
    AIBonjourRegistrar::bonjourRegisterService(nullptr, 0, 0, renamed.constData(), "_quillcrest1._tcp.", "local.",
                                               &registrar);
    const AIBonjourRecord expected(QStringLiteral("Plumdeck:Win Büro #2"), QStringLiteral("_quillcrest1._tcp."),
                                   QStringLiteral("local."));
    QCOMPARE(registered.size(), 1);
    QCOMPARE(registered.first().at(0).value<AIBonjourRecord>(), expected);
    QCOMPARE(registrar.registeredRecord(), expected);
}

void TestBonjour::withoutDaemonNothingIsAnnounced_data()
{
    QTest::addColumn<bool>("libraryPresent");
    QTest::addColumn<int>("expectedError");
    QTest::newRow("no library") << false << -65563;
    QTest::newRow("library, no daemon") << true << -65537;
}

// The row with the library passes through here twice. The parent starts this same program for that
// one row and judges its exit and output; the child finds the marker set and runs the checks at
// the end. The row without a library runs them in the parent process.
void TestBonjour::withoutDaemonNothingIsAnnounced()
{
    QFETCH(bool, libraryPresent);
    QFETCH(int, expectedError);
    if (libraryPresent) {
        if (!isLibraryLoaded())
            QSKIP("the DNS-SD library is not installed");
        // The library reads the bus address once per process, so this case runs in a process of
        // its own, whose bus leads nowhere.
        if (!qEnvironmentVariableIsSet(kNoBusMarker)) {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QString::fromLatin1(kNoBusMarker), QStringLiteral("1"));
            environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"),
                               QStringLiteral("unix:path=") + QDir(TestEnvironment::home()).filePath("no-bus"));
            // The child has no daemon, so it must not inherit the variable that announces one.
            environment.remove(QStringLiteral("PLUMDECK_AVAHI"));
            // As a user starts the program: without the switch that quiets the compatibility library.
            environment.remove(QStringLiteral("AVAHI_COMPAT_NOWARN"));
            QProcess child;
            child.setProcessEnvironment(environment);
            // Warnings usually go to standard error, so both channels are joined for the searches
            // in the output below.
            child.setProcessChannelMode(QProcess::MergedChannels);
            const QString dataTag = QString::fromLatin1(QTest::currentDataTag());
            // Qt Test accepts "function:tag" to run a single row, here
            // "withoutDaemonNothingIsAnnounced:library, no daemon". As one list element the tag
            // needs no quoting for its blanks.
            child.start(QCoreApplication::applicationFilePath(),
                        { QStringLiteral("withoutDaemonNothingIsAnnounced:") + dataTag });
            QVERIFY(child.waitForFinished(30000));
            const QByteArray output = child.readAll();
            QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
            // Nothing reaches the terminal but the test's own lines: a missing daemon is no
            // fault of the program's either.
            QVERIFY2(!output.contains("*** WARNING ***"), output.constData());
            QVERIFY2(!output.contains("DNS-SD"), output.constData());
            return;
        }
    } else {
        // Loading a name that does not exist must fail and leave the process without a DNS-SD
        // library, which is what this row needs.
        m_libraryReplaced = true;
        QVERIFY(!loadLibrary(QStringLiteral("plumdeck-absent-dnssd"), 1));
    }

    LogCapture log;
    AIBonjourRegistrar registrar;
    QSignalSpy registrarErrors(&registrar, &AIBonjourRegistrar::error);
    QSignalSpy registered(&registrar, &AIBonjourRegistrar::serviceRegistered);
    const AIBonjourRecord record(uniqueName(QStringLiteral("nodaemon")), QString::fromLatin1(kType), QString());
    registrar.registerService(record, kPort);
    // Checked without running the event loop: the error has to be out before registerService()
    // returns.
    QCOMPARE(registrarErrors.size(), 1);
    QCOMPARE(registrarErrors.first().at(0).toInt(), expectedError);

    // Nothing was kept: a second try fails the same way instead of finding a registration.
    registrar.registerService(record, kPort);
    QCOMPARE(registrarErrors.size(), 2);
    QVERIFY(!log.contains(QStringLiteral("Already registered a service")));
    registrar.unregisterService();
    QVERIFY(log.contains(QStringLiteral("no service registered")));

    AIBonjourBrowser browser;
    QSignalSpy browserErrors(&browser, &AIBonjourBrowser::error);
    QSignalSpy changed(&browser, &AIBonjourBrowser::currentBonjourRecordsChanged);
    browser.browseServiceType(QString::fromLatin1(kType));
    QCOMPARE(browserErrors.size(), 1);
    QCOMPARE(browserErrors.first().at(0).toInt(), expectedError);
    // Gives a late signal the chance to arrive; without running the event loop the zero counts
    // below would prove little.
    QTest::qWait(100);
    QCOMPARE(changed.size(), 0);
    QCOMPARE(registered.size(), 0);
    QVERIFY(browser.currentRecords().isEmpty());
}

void TestBonjour::registeredServiceIsBrowsedUntilWithdrawn()
{
    REQUIRE_DAEMON();
    const QString name = QStringLiteral("Plumdeck:Win %1").arg(QHostInfo::localHostName());
    AIBonjourRegistrar registrar;
    // A failed announcement gives an empty name, which the prefix check below rejects as well.
    const QString confirmed = announce(registrar, name);
    // The library renames the service only while another process announces the same name.
    QVERIFY2(confirmed.startsWith(name), qPrintable(confirmed));
    QVERIFY(registrar.registeredRecord().registeredType.startsWith(QLatin1String(kType)));

    // Capturing starts after the first registration, so the message found must come from the
    // second one.
    LogCapture log;
    registrar.registerService(AIBonjourRecord(name, QString::fromLatin1(kType), QString()), kPort);
    QVERIFY(log.contains(QStringLiteral("Already registered a service")));

    AIBonjourBrowser browser;
    QSignalSpy changed(&browser, &AIBonjourBrowser::currentBonjourRecordsChanged);
    browser.browseServiceType(QString::fromLatin1(kType));
    // Compares the whole record: browser and registrar must agree on name, type and domain.
    QTRY_VERIFY_WITH_TIMEOUT(lastList(changed).contains(registrar.registeredRecord()), kTimeout);
    // The second request is turned down with a log line, and the first must stay in force: the
    // withdrawal at the end is still seen through the same spy.
    browser.browseServiceType(QString::fromLatin1(kType));
    QVERIFY(log.contains(QStringLiteral("Already browsing")));

    // The port reaches the network most significant byte first.
    const QString avahiBrowse = QStandardPaths::findExecutable(QStringLiteral("avahi-browse"));
    // The tool is optional. It prints fields separated by semicolons and ends after listing what
    // it found. kPort is 0x1234, so ";4660;" must appear; with the bytes swapped it would be
    // 0x3412, which is 13330.
    if (!avahiBrowse.isEmpty()) {
        QProcess process;
        process.start(avahiBrowse, { QStringLiteral("-rpt"), QString::fromLatin1(kType) });
        QVERIFY(process.waitForFinished(kTimeout));
        const QString output = QString::fromUtf8(process.readAllStandardOutput());
        QVERIFY2(output.contains(QStringLiteral(";%1;").arg(kPort)), qPrintable(output));
    }

    registrar.unregisterService();
    // Until the browser reports again, the spy's last list still holds the name, so this waits for
    // a newer list without it.
    QTRY_VERIFY_WITH_TIMEOUT(!changed.isEmpty() && !listHasName(changed, confirmed), kTimeout);
}

void TestBonjour::registrarsAndBrowsersAreIndependent()
{
    REQUIRE_DAEMON();
    // Held by pointer, unlike the second one, because the test deletes it while the other goes on.
    auto first = std::make_unique<AIBonjourRegistrar>();
    AIBonjourRegistrar second;
    first->registerService(AIBonjourRecord(uniqueName(QStringLiteral("first")), QString::fromLatin1(kType), QString()),
                           kPort);
    second.registerService(AIBonjourRecord(uniqueName(QStringLiteral("second")), QString::fromLatin1(kType), QString()),
                           kPort + 1);
    // Waits for both registrations at once and in either order, by the records they store.
    QTRY_VERIFY_WITH_TIMEOUT(!first->registeredRecord().serviceName.isEmpty()
                                 && !second.registeredRecord().serviceName.isEmpty(),
                             kTimeout);
    const QString firstName = first->registeredRecord().serviceName;
    const QString secondName = second.registeredRecord().serviceName;

    auto browserA = std::make_unique<AIBonjourBrowser>();
    AIBonjourBrowser browserB;
    QSignalSpy changedA(browserA.get(), &AIBonjourBrowser::currentBonjourRecordsChanged);
    QSignalSpy changedB(&browserB, &AIBonjourBrowser::currentBonjourRecordsChanged);
    browserA->browseServiceType(QString::fromLatin1(kType));
    browserB.browseServiceType(QString::fromLatin1(kType));
    for (const QSignalSpy *spy : { &changedA, &changedB }) {
        QTRY_VERIFY_WITH_TIMEOUT(listHasName(*spy, firstName) && listHasName(*spy, secondName), kTimeout);
    }

    // Deleting one registrar withdraws only its own service, for every browser.
    first.reset();
    QTRY_VERIFY_WITH_TIMEOUT(!listHasName(changedA, firstName) && !listHasName(changedB, firstName), kTimeout);
    // The second service is checked right after the first one vanished, in the same lists, to show
    // that the withdrawal took nothing else along.
    QVERIFY(listHasName(changedA, secondName));
    QVERIFY(listHasName(changedB, secondName));

    // Deleting one browser leaves the other one following.
    browserA.reset();
    second.unregisterService();
    QTRY_VERIFY_WITH_TIMEOUT(!listHasName(changedB, secondName), kTimeout);
}

void TestBonjour::repeatedCreateAndDeleteReleasesReferences()
{
    REQUIRE_DAEMON();
    // Stays registered for the whole case. Its announcement comes before the descriptors are
    // counted, so what it holds is part of the starting value.
    AIBonjourRegistrar sentinel;
    const QString sentinelName = announce(sentinel, uniqueName(QStringLiteral("sentinel")));
    QVERIFY(!sentinelName.isEmpty());

    const int descriptors = openDescriptors();
    QStringList names;
    // Rounds 0, 2 and 4 wait until the service is announced and browsed; rounds 1, 3 and 5 end
    // right after the request. In each round both objects are deleted at the closing brace.
    for (int round = 0; round < 6; ++round) {
        auto registrar = std::make_unique<AIBonjourRegistrar>();
        auto browser = std::make_unique<AIBonjourBrowser>();
        names << uniqueName(QStringLiteral("round%1").arg(round));
        browser->browseServiceType(QString::fromLatin1(kType));
        // Every other round goes before the library has answered anything.
        if (round % 2) {
            registrar->registerService(AIBonjourRecord(names.last(), QString::fromLatin1(kType), QString()), kPort);
        } else {
            QSignalSpy changed(browser.get(), &AIBonjourBrowser::currentBonjourRecordsChanged);
            // Replaces the wished name by the confirmed one, because the search at the end has to
            // look for what was really announced.
            names.last() = announce(*registrar, names.last());
            QVERIFY(!names.last().isEmpty());
            QTRY_VERIFY_WITH_TIMEOUT(listHasName(changed, names.last()), kTimeout);
        }
    }
    // Six pairs were created and deleted, so a descriptor left behind by any round would raise the
    // count.
    QCOMPARE(openDescriptors(), descriptors);

    AIBonjourBrowser browser;
    QSignalSpy changed(&browser, &AIBonjourBrowser::currentBonjourRecordsChanged);
    browser.browseServiceType(QString::fromLatin1(kType));
    // Requires the sentinel to be listed first: it proves that this browser receives services, so
    // that the absence of the other names means something.
    const auto nothingLeft = [&] {
        if (!listHasName(changed, sentinelName))
            return false;
        return std::none_of(names.cbegin(), names.cend(),
                            [&](const QString &name) { return listHasName(changed, name); });
    };
    QTRY_VERIFY_WITH_TIMEOUT(nothingLeft(), kTimeout);
}

PLUMDECK_TEST_MAIN(TestBonjour)
#include "tst_bonjour.moc"
