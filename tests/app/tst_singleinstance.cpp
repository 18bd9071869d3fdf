#include "testenvironment.h"

#include "xadbhelper.h"
#include "xasingleinstance.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QLocalServer>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>
#include <memory>

#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <cstring>

// The single instance with real processes of the built program (offscreen, in this test's temp
// HOME and runtime folder, so they share one per-user socket and nothing else).
class TestSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void messageReachesTheListener();
    void staleSocketIsReplaced();

    void secondStartWithoutArgumentEndsAtOnce();
    void secondStartHandsOverItsArgument();
    void linkHandedOverAddsATask();
    void startAfterACrashTakesOver();

private:
    std::unique_ptr<QProcess> startProgram(const QStringList &arguments = QStringList());
    bool waitForInstance(int timeoutMs);
    static bool crash(QProcess &process);
    // The tasks in the inbox of the library the instances share, read apart from them (-1: none).
    static int inboxTasks();
    // Everything the first instance wrote to its standard error so far.
    const QByteArray &firstLog()
    {
        m_firstLog += m_first->readAllStandardError();
        return m_firstLog;
    }
    QByteArray m_firstLog;

    QString m_program;
    std::unique_ptr<QProcess> m_first;
    std::unique_ptr<QProcess> m_takeover;
};

void TestSingleInstance::initTestCase()
{
    m_program = QCoreApplication::applicationDirPath() + QStringLiteral("/../src/plumdeck");
    QVERIFY2(QFileInfo(m_program).isExecutable(), qPrintable("build the program first: " + m_program));
    // The socket lives in this test's own runtime folder.
    QVERIFY(XASingleInstance::defaultServerName().startsWith(qEnvironmentVariable("XDG_RUNTIME_DIR")));
}

void TestSingleInstance::cleanupTestCase()
{
    for (auto *process : { m_first.get(), m_takeover.get() }) {
        if (process && process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(5000);
        }
    }
}

std::unique_ptr<QProcess> TestSingleInstance::startProgram(const QStringList &arguments)
{
    auto process = std::make_unique<QProcess>();
    process->setProgram(m_program);
    process->setArguments(arguments);
    // The start-up's steps are debug lines: shown here, so a start that reached the database tells.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("plumdeck.app.debug=true\nplumdeck.app.info=true"));
    process->setProcessEnvironment(environment);
    process->start();
    return process;
}

int TestSingleInstance::inboxTasks()
{
    const QString file = XADBHelper::pathForActiveDatabaseFile(false);
    int count = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("look"));
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QSqlQuery query(db);
        if (db.open() && query.exec(QStringLiteral("select count(*) from aiitems where aiprojects_uid='GLOBAL INBOX'"))
            && query.next())
            count = query.value(0).toInt();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("look"));
    return count;
}

bool TestSingleInstance::waitForInstance(int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        XASingleInstance probe;
        if (probe.isRunning())
            return true;
        QTest::qWait(100);
    }
    return false;
}

namespace {
// Every thread of the process stopped (by SIGSTOP): none is half-way through a step.
bool allThreadsStopped(qint64 pid)
{
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    const QStringList threads = QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &thread : threads) {
        QFile stat(tasks + QLatin1Char('/') + thread + QStringLiteral("/stat"));
        if (!stat.open(QIODevice::ReadOnly))
            continue; // gone meanwhile
        const QByteArray line = stat.readAll();
        const int end = line.lastIndexOf(')');
        const char state = end > 0 && end + 2 < line.size() ? line.at(end + 2) : '?';
        if (state != 'T' && state != 't')
            return false;
    }
    return !threads.isEmpty();
}
}

// Kills the process as a crash would, but outside a write of its settings: a kill within one
// leaves their lock file, and one still empty holds the next start for 30 s, until Qt takes it
// as stale. Stopped first, the process is seen to hold no such lock.
bool TestSingleInstance::crash(QProcess &process)
{
    const qint64 pid = process.processId();
    const QString lock = QSettings().fileName() + QStringLiteral(".lock");
    for (int attempt = 0; attempt < 200 && process.state() == QProcess::Running; ++attempt) {
        ::kill(pid_t(pid), SIGSTOP);
        QDeadlineTimer stopped(10000);
        while (!allThreadsStopped(pid) && !stopped.hasExpired())
            QThread::msleep(1);
        if (!QFileInfo::exists(lock)) {
            process.kill();
            return process.waitForFinished(10000);
        }
        ::kill(pid_t(pid), SIGCONT);
        QTest::qWait(10);
    }
    return false;
}

void TestSingleInstance::messageReachesTheListener()
{
    const QString name = qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/unit-instance");
    XASingleInstance first(name);
    XASingleInstance second(name);
    QVERIFY(!second.isRunning());
    QVERIFY(!second.sendMessage("nobody listens", 500));
    QVERIFY(first.listen());
    QVERIFY(second.isRunning());
    // A second listener on a live name is refused and leaves the first one alone.
    QVERIFY(!second.listen());
    QVERIFY(first.isListening());

    QSignalSpy received(&first, &XASingleInstance::messageReceived);
    // The sender blocks on its socket, so the listener answers from another thread's loop here.
    bool delivered = false;
    QThread *thread = QThread::create([&] {
        XASingleInstance sender(name);
        delivered = sender.sendMessage(QStringLiteral("plumdeck:///open?name=Käse"), 5000);
    });
    thread->start();
    QTRY_VERIFY(thread->isFinished());
    delete thread;
    QVERIFY(delivered);
    QCOMPARE(received.size(), 1);
    QCOMPARE(received.at(0).at(0).toString(), QStringLiteral("plumdeck:///open?name=Käse"));
}

void TestSingleInstance::staleSocketIsReplaced()
{
    // A socket file that nobody listens on any more, as a crashed instance leaves it.
    const QString name = qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/stale-instance");
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(fd >= 0);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(name);
    QVERIFY(size_t(path.size()) < sizeof(address.sun_path));
    memcpy(address.sun_path, path.constData(), size_t(path.size()));
    QCOMPARE(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)), 0);
    ::close(fd);
    QVERIFY(QFileInfo::exists(name));

    XASingleInstance next(name);
    QVERIFY(!next.isRunning());
    QVERIFY(next.listen());
    XASingleInstance later(name);
    QVERIFY(later.isRunning());
}

void TestSingleInstance::secondStartWithoutArgumentEndsAtOnce()
{
    m_first = startProgram();
    QVERIFY2(m_first->waitForStarted(10000), qPrintable(m_first->errorString()));
    QVERIFY2(waitForInstance(30000), m_first->readAllStandardError().constData());

    QElapsedTimer clock;
    clock.start();
    auto second = startProgram();
    QVERIFY2(second->waitForFinished(10000), qPrintable(second->errorString()));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
    // It ended before any window or database work.
    QVERIFY(!second->readAllStandardError().contains("INSTANTIATE DATABASE"));
    QCOMPARE(m_first->state(), QProcess::Running);
}

void TestSingleInstance::secondStartHandsOverItsArgument()
{
    QVERIFY(m_first && m_first->state() == QProcess::Running);
    const QString url = QStringLiteral("plumdeck:///openproject?uid=2026-01-01 10:00:00 000 +0000/host");
    QElapsedTimer clock;
    clock.start();
    auto second = startProgram({ url });
    QVERIFY2(second->waitForFinished(10000), qPrintable(second->errorString()));
    QCOMPARE(second->exitCode(), 0);
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(!second->readAllStandardError().contains("INSTANTIATE DATABASE"));

    // The running instance received the text.
    QTRY_VERIFY(firstLog().contains(url.toUtf8()));
    QCOMPARE(m_first->state(), QProcess::Running);
}

// A link of the program's scheme given to a second start reaches the running instance's
// handler: the task it adds is in the running instance's database.
void TestSingleInstance::linkHandedOverAddsATask()
{
    QVERIFY(m_first && m_first->state() == QProcess::Running);
    // The link goes to a running program, its library made.
    QTRY_VERIFY_WITH_TIMEOUT(firstLog().contains("main window shown"), 30000);
    const int before = inboxTasks();
    QVERIFY(before >= 0);

    auto second = startProgram({ QStringLiteral("plumdeck:///addtask?title=ignored") });
    QVERIFY(second->waitForFinished(10000));
    QCOMPARE(second->exitCode(), 0);
    QTRY_COMPARE(inboxTasks(), before + 1);
    QCOMPARE(m_first->state(), QProcess::Running);
}

void TestSingleInstance::startAfterACrashTakesOver()
{
    QVERIFY(m_first && m_first->state() == QProcess::Running);
    QVERIFY(crash(*m_first));
    // The crashed instance's socket file is still there and nobody answers on it: at once, or
    // once a program it was starting (forked, not yet run) lets go of its copy of the socket.
    QVERIFY(QFileInfo::exists(XASingleInstance::defaultServerName()));
    XASingleInstance probe;
    QTRY_VERIFY(!probe.isRunning());

    // A start with an argument finds nobody to hand it to and becomes the running instance; the
    // link that started it runs once its start-up is done.
    const int before = inboxTasks();
    QVERIFY(before >= 0);
    m_takeover = startProgram({ QStringLiteral("plumdeck:///addtask") });
    QVERIFY2(m_takeover->waitForStarted(10000), qPrintable(m_takeover->errorString()));
    QVERIFY2(waitForInstance(30000), m_takeover->readAllStandardError().constData());
    QCOMPARE(m_takeover->state(), QProcess::Running);
    QTRY_COMPARE_WITH_TIMEOUT(inboxTasks(), before + 1, 30000);

    auto third = startProgram();
    QVERIFY2(third->waitForFinished(10000), qPrintable(third->errorString()));
    QCOMPARE(third->exitCode(), 0);
    QCOMPARE(m_takeover->state(), QProcess::Running);

    m_takeover->kill();
    QVERIFY(m_takeover->waitForFinished(10000));
}

PLUMDECK_TEST_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
