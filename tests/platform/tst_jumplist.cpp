/*
 * Checks a menu's way into a jump list, and the launcher signals of the task bar. The exporter
 * turns the menu of init() into entries and hands their ids to the engine; an id sent to the
 * engine's loopback port fires its action, which lands in m_triggers. Delivery needs the event
 * loop, so the tests wait for a count and then wait a little longer where nothing more may come.
 * The launcher test uses no menu: it starts its own bus, and the signals come back through
 * launcherUpdate() into m_updates.
 */
#include "testenvironment.h"

#include "jumplistsmenuexporter.h"
#include "windowstaskbar.h"
#include "xadesktopregistration.h"

#include <QAction>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QMenu>
#include <QProcess>
#include <QNetworkInterface>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QUuid>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <thread>

// The jump list with its loopback listener, and the launcher entry the task bar talks to.
class TestJumpList : public QObject
{
    Q_OBJECT

public slots:
    // Connected by its signature through SLOT(), so a change of name or parameters here must be
    // made there too. Updates are kept in order of arrival, which lets the test tell them apart by
    // index.
    void launcherUpdate(const QString &uri, const QVariantMap &properties)
    {
        m_updates << qMakePair(uri, properties);
    }

private slots:
    // Qt Test runs this before each test function. Replacing the menu deletes the former one with
    // its actions and their connections, so no earlier test can add to m_triggers.
    void init()
    {
        m_menu.reset(new QMenu);
        m_newTask = m_menu->addAction(QStringLiteral("New task"));
        m_newTask->setToolTip(QStringLiteral("Add a task"));
        m_menu->addSeparator();
        QAction *checkable = m_menu->addAction(QStringLiteral("Checkable"));
        checkable->setCheckable(true);
        m_menu->addAction(QStringLiteral("Hidden"))->setVisible(false);
        m_menu->addAction(QStringLiteral("Disabled"))->setEnabled(false);
        QMenu *sub = m_menu->addMenu(QStringLiteral("More"));
        m_inSubmenu = sub->addAction(QStringLiteral("Review"));
        m_triggers.clear();
        for (QAction *action : { m_newTask, m_inSubmenu })
            connect(action, &QAction::triggered, this, [this, action] {
                m_triggers << qMakePair(action->text(), QThread::currentThread() == qApp->thread());
            });
    }

    void collectsQualifyingActions()
    {
        const QList<JumpListTaskEntry> entries = JumpListsMenuExporter::collectEntries(m_menu.get());
        QStringList titles;
        for (const JumpListTaskEntry &entry : entries)
            titles << (entry.separator ? QStringLiteral("--") : entry.title);
        // The checkable, hidden and disabled actions drop out. The submenu gives its action but
        // not its own title "More", and the separator is an entry of its own.
        QCOMPARE(titles, QStringList({ "New task", "--", "Review" }));
        QCOMPARE(entries.first().description, QStringLiteral("Add a task"));
        QVERIFY(entries.first().iconPath.isEmpty());
        QVERIFY(QUuid(QString::fromUtf8(entries.first().id)).isNull() == false);
        QVERIFY(entries.first().id != entries.last().id);
    }

    // A started task sends its id: its action fires once, on the GUI thread. Unknown ids, an id with
    // more after it and 600 bytes fire nothing.
    void listenerTriggersKnownTasksOnly()
    {
        // Port 0 lets the system pick a free port, so the real number is read back from the
        // listener.
        JumpListTaskEngine engine(0);
        JumpListsMenuExporter exporter(nullptr, &engine);
        QVERIFY(engine.listener() && engine.listener()->isRunning());
        const quint16 port = engine.listener()->port();
        QVERIFY(port != 0);
        exporter.setMenu(m_menu.get());
        // Three entries but two ids: the separator has nothing to start.
        QCOMPARE(engine.taskIds().size(), 2);
        const QByteArray newTask = exporter.entries().first().id;
        const QByteArray review = exporter.entries().last().id;

        QVERIFY(JumpListTaskEngine::sendTaskId(newTask, port));
        QTRY_COMPARE(m_triggers.size(), 1);
        QCOMPARE(m_triggers.first(), qMakePair(QStringLiteral("New task"), true));

        // The ids with something added begin with a valid one, so a listener that compared only
        // the beginning would fire here. For the empty id either result of the send is accepted.
        for (const QByteArray &noise : { QByteArray("{00000000-0000-0000-0000-000000000000}"), newTask + "\n",
                                         newTask + QByteArray(600 - newTask.size(), 'x'), QByteArray() })
            QVERIFY(JumpListTaskEngine::sendTaskId(noise, port) || noise.isEmpty());
        // Connections are taken one at a time: once the last one has fired, the others are done.
        QVERIFY(JumpListTaskEngine::sendTaskId(review, port));
        QTRY_COMPARE(m_triggers.size(), 2);
        QCOMPARE(m_triggers.last(), qMakePair(QStringLiteral("Review"), true));
        // Time for a late trigger to show up. The count of 2 is New task and Review, so none of
        // the noise fired.
        QTest::qWait(100);
        QCOMPARE(m_triggers.size(), 2);

        // A replaced list no longer knows the old ids.
        exporter.setMenu(nullptr);
        // The send still succeeds: its result tells of the delivery, not of whether the id is
        // known.
        QVERIFY(JumpListTaskEngine::sendTaskId(review, port));
        QTest::qWait(200);
        QCOMPARE(m_triggers.size(), 2);
    }

    // A local peer that keeps its connection open and sends a byte now and then neither holds the
    // listener past its deadline (a started task gets through after it, the trickled bytes are no
    // id) nor the program's end: the engine goes, as at quitting, at once.
    void tricklingPeerHoldsNothing()
    {
        // Held by pointer so that it can be destroyed in mid-test, while a peer is still
        // connected.
        auto engine = std::make_unique<JumpListTaskEngine>(0);
        JumpListsMenuExporter exporter(nullptr, engine.get());
        exporter.setMenu(m_menu.get());
        const quint16 port = engine->listener()->port();
        const QByteArray newTask = exporter.entries().first().id;

        std::atomic<bool> trickling { true };
        // Runs in the peer threads and reads the flag by reference, so both are joined before the
        // flag goes out of scope.
        const auto trickle = [&trickling, port](const QByteArray &id) {
            const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in address {};
            address.sin_family = AF_INET;
            address.sin_port = htons(port);
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0) {
                // Sends the id over and over, a byte every 150 ms; 38 characters would take 5.7
                // seconds, longer than the started task below may wait. MSG_NOSIGNAL keeps a send
                // on a connection the listener has closed from ending the test program with
                // SIGPIPE.
                for (int i = 0; trickling; i = (i + 1) % id.size()) {
                    ::send(fd, id.constData() + i, 1, MSG_NOSIGNAL);
                    QThread::msleep(150);
                }
            }
            ::close(fd);
        };
        std::thread peer(trickle, newTask);
        // Lets the peer connect first, so that the real task has to queue behind it.
        QTest::qWait(300);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(JumpListTaskEngine::sendTaskId(newTask, port));
        QTRY_COMPARE_WITH_TIMEOUT(m_triggers.size(), 1, 5000);
        QVERIFY(clock.elapsed() < 3000);

        // A fresh peer, so that a connection is open when the engine goes, whatever became of the
        // first one.
        std::thread second(trickle, newTask);
        QTest::qWait(300);
        clock.restart();
        engine.reset();
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
        // Must come before the joins: the peers loop until it is false, and a join would never
        // return. It also comes after the time check, so the engine had to end without the peer's
        // help.
        trickling = false;
        peer.join();
        second.join();
        QCOMPARE(m_triggers.size(), 1);
    }

    // Only 127.0.0.1 listens; a taken port leaves the rest working.
    void takenPortAndLoopbackOnly()
    {
        JumpListTaskEngine first(0);
        first.setMenuCallback([](QAction *) {});
        const quint16 port = first.listener()->port();
        JumpListTaskEngine second(port);
        second.setMenuCallback([](QAction *) {});
        // The port is still held by the first engine, so the second has no running listener, yet
        // it takes the ids of the menu below.
        QVERIFY(!second.listener()->isRunning());
        JumpListsMenuExporter exporter(nullptr, &second);
        exporter.setMenu(m_menu.get());
        QCOMPARE(second.taskIds().size(), 2);

        QTcpSocket outside;
        const QList<QHostAddress> addresses = QNetworkInterface::allAddresses();
        for (const QHostAddress &address : addresses) {
            // Only the machine's outward IPv4 addresses are tried. Without one, such as with no
            // network, the loop checks nothing.
            if (address.isLoopback() || address.protocol() != QAbstractSocket::IPv4Protocol)
                continue;
            outside.connectToHost(address, port);
            QVERIFY(!outside.waitForConnected(1000));
            // Brings the shared socket back to unconnected for the next address.
            outside.abort();
        }
    }

    // The list is the desktop entry's actions, gone again when the program quits.
    void listIsTheDesktopActions()
    {
        // Declared before the engine that gets its address, so it is destroyed after it.
        XADesktopRegistration registration;
        JumpListTaskEngine engine(0);
        engine.setDesktopRegistration(&registration);
        JumpListsMenuExporter exporter(nullptr, &engine);
        exporter.setMenu(m_menu.get());
        QCOMPARE(registration.actions().size(), 2);
        QCOMPARE(registration.actions().first().name, QStringLiteral("New task"));
        QCOMPARE(registration.actions().first().id, QString::fromUtf8(exporter.entries().first().id));
        engine.deleteList();
        QVERIFY(registration.actions().isEmpty());
        QVERIFY(engine.taskIds().isEmpty());
    }

    // Runs against a bus daemon of its own, so the result does not depend on a session bus, nor
    // does the user's launcher see the signals.
    void launcherEntry()
    {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty())
            QSKIP("dbus-daemon not installed");
        QProcess bus;
        // The daemon prints its address on standard output, and --nofork keeps it the process that
        // terminate() reaches later.
        bus.start(daemon, { "--session", "--nofork", "--nopidfile", "--print-address=1" });
        QVERIFY(bus.waitForStarted());
        QByteArray address;
        QElapsedTimer clock;
        clock.start();
        // The address can arrive in pieces; only the line end shows that it is whole.
        while (!address.contains('\n') && clock.elapsed() < 10000) {
            bus.waitForReadyRead(200);
            address += bus.readAllStandardOutput();
        }
        QVERIFY(address.contains('\n'));
        {
            QDBusConnection sender = QDBusConnection::connectToBus(QString::fromUtf8(address.trimmed()), "sender");
            QDBusConnection watcher = QDBusConnection::connectToBus(QString::fromUtf8(address.trimmed()), "watcher");
            QVERIFY(sender.isConnected() && watcher.isConnected());
            // Empty service and path match any sender and object, so only the interface and signal
            // name select.
            QVERIFY(watcher.connect(QString(), QString(), "com.canonical.Unity.LauncherEntry", "Update", this,
                                    SLOT(launcherUpdate(QString, QVariantMap))));
            WindowsTaskBar taskBar;
            taskBar.setBusConnection(sender);
            QVERIFY(taskBar.isUsable());
            taskBar.setBadge(5);
            taskBar.setBadge(0);
            taskBar.setProgress(150);
            taskBar.setProgress(-3);
            taskBar.alert(true);
            // One signal for each of the five calls, in their order. Badge 5 is shown and 0 hides
            // it; progress 150 is capped to 1.0 and -3 hides it.
            QTRY_COMPARE(m_updates.size(), 5);
            QCOMPARE(m_updates.at(0).first, QStringLiteral("application://plumdeck.desktop"));
            QCOMPARE(m_updates.at(0).second.value("count").toLongLong(), 5);
            QCOMPARE(m_updates.at(0).second.value("count-visible").toBool(), true);
            QCOMPARE(m_updates.at(1).second.value("count-visible").toBool(), false);
            QCOMPARE(m_updates.at(2).second.value("progress").toDouble(), 1.0);
            QCOMPARE(m_updates.at(3).second.value("progress-visible").toBool(), false);
            QCOMPARE(m_updates.at(4).second.value("urgent").toBool(), true);
        }
        // The connections are closed by name after the block, when the objects that used them are
        // gone.
        QDBusConnection::disconnectFromBus("sender");
        QDBusConnection::disconnectFromBus("watcher");
        bus.terminate();
        bus.waitForFinished(3000);

        // Without a bus the badge is only remembered.
        WindowsTaskBar offline;
        // No connection of this name was ever opened, so the object is a disconnected one.
        offline.setBusConnection(QDBusConnection(QStringLiteral("none")));
        QVERIFY(!offline.isUsable());
        offline.setBadge(3);
        QCOMPARE(offline.badge(), 3);
    }

private:
    std::unique_ptr<QMenu> m_menu;
    // Both actions belong to m_menu and are valid only until the next init().
    QAction *m_newTask = nullptr;
    QAction *m_inSubmenu = nullptr;
    // Text of the fired action, and whether its handler ran on the application's thread.
    QList<QPair<QString, bool>> m_triggers;
    QList<QPair<QString, QVariantMap>> m_updates;
};

PLUMDECK_TEST_MAIN(TestJumpList)
#include "tst_jumplist.moc"
