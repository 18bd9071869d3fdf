#include "readonlyfile.h"
#include "testdatabase.h"
#include "testenvironment.h"

#include "mainwindowqmlintegrated.h"
#include "xaclosesignals.h"
#include "xaqmlhelper.h"

#include <QDir>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSettings>
#include <QTimer>
#include <QtTest>

#include <csignal>

// The desktop's or the terminal's request to end (SIGTERM, SIGINT, SIGHUP) ends the program after
// its orderly shutdown, whatever is open, and a second request never leaves it waiting.
class TestCloseSignals : public QObject
{
    Q_OBJECT

    QQmlEngine m_engine;

    QString folder() const { return TestEnvironment::home() + QStringLiteral("/Backups"); }

    // A main window whose messages are window-modal windows, as the program's own: the window's
    // close leads to the shutdown, as its QML does.
    QQuickWindow *makeMainWindow(MainWindowQMLIntegrated *controller)
    {
        QQmlComponent component(&m_engine);
        component.setData("import QtQuick 2.8\n"
                          "import QtQuick.Window 2.2\n"
                          "Window {\n"
                          "    width: 400; height: 300\n"
                          "    property Window message: Window {\n"
                          "        objectName: 'message'; width: 200; height: 100\n"
                          "        modality: Qt.ApplicationModal\n"
                          "    }\n"
                          "    function prepMessageDialog(a, b, c, d) {}\n"
                          "    function showMessageDialogWithButtons(a, b, c) { message.show() }\n"
                          "}\n",
                          QUrl());
        auto *window = qobject_cast<QQuickWindow *>(component.create());
        if (!window)
            qWarning() << component.errors();
        connect(window, SIGNAL(closing(QQuickCloseEvent*)), controller, SLOT(closingAppWindow()));
        window->show();
        return window;
    }

    // Runs the program's event loop until it quits (true) or for 10 s at most (false).
    static bool runUntilQuit()
    {
        bool timedOut = false;
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, qApp, [&timedOut]() {
            timedOut = true;
            QCoreApplication::quit();
        });
        guard.start(10000);
        QCoreApplication::exec();
        return !timedOut;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(!TestDatabase::openFreshSQLite("closesignals").isEmpty());
        QSettings settings;
        settings.setValue("updateCheckFrequency", 0);
        settings.setValue("enableWiFiServer", 0);
        settings.setValue("prefBackupFrequencySelection", 1);
        settings.setValue("prefBackupPath", folder());
        settings.sync();
        QVERIFY(QDir().mkpath(folder()));
    }

    void cleanup()
    {
        ReadOnlyFile::makeWritable(folder());
        XAQMLHelper::setRootObject(nullptr);
    }

    // A message blocks the main window, so the close its close button would make never comes; the
    // shutdown runs all the same and the message answers Cancel.
    void signalWhileAMessageIsOpen()
    {
        QSettings().setValue("lastBackup", "before");
        MainWindowQMLIntegrated controller;
        QScopedPointer<QQuickWindow> window(makeMainWindow(&controller));
        XAQMLHelper::setRootObject(window.data());
        const QString temporary = TestEnvironment::home() + QStringLiteral("/viewed.txt");
        {
            QFile file(temporary);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        controller.addTemporaryFile(temporary);
        XACloseSignals signalsToClose;
        QVERIFY(signalsToClose.isInstalled());
        connect(&signalsToClose, &XACloseSignals::closeRequested, &controller, &MainWindowQMLIntegrated::closeAsAsked);

        int answer = -1;
        QTimer::singleShot(0, this, [&answer]() {
            QTimer::singleShot(100, []() { ::raise(SIGTERM); });
            answer = XAQMLHelper().execDialogForApplication("Delete?", "Delete?", "", "", "", "Cancel", "Delete");
        });
        QVERIFY(runUntilQuit());
        QCOMPARE(answer, int(XAQMLHelper::CancelButton));
        QVERIFY(!QFile::exists(temporary));
        QVERIFY(QDateTime::fromString(QSettings().value("lastBackup").toString(), Qt::TextDate).isValid());
    }

    // Asked before the main window exists (a start-up message open, say): nothing is saved or
    // backed up, and the library that perhaps could not be opened is not told as a failed backup.
    void signalBeforeTheMainWindowExists()
    {
        QSettings settings;
        settings.setValue("lastBackup", "before");
        settings.remove("pendingBackupFailure");
        MainWindowQMLIntegrated controller;
        XACloseSignals signalsToClose;
        connect(&signalsToClose, &XACloseSignals::closeRequested, &controller, &MainWindowQMLIntegrated::closeAsAsked);
        QTimer::singleShot(0, this, []() { ::raise(SIGTERM); });
        QVERIFY(runUntilQuit());
        QCOMPARE(QSettings().value("lastBackup").toString(), QStringLiteral("before"));
        QVERIFY(!QSettings().contains("pendingBackupFailure"));
    }

    // The shutdown waits on its notice of a failed backup; a second request ends that wait and the
    // notice keeps for the next start.
    void secondSignalWhileClosing()
    {
        QSettings settings;
        settings.setValue("lastBackup", "before");
        settings.remove("pendingBackupFailure");
        QVERIFY(ReadOnlyFile::makeReadOnly(folder()));
        MainWindowQMLIntegrated controller;
        QScopedPointer<QQuickWindow> window(makeMainWindow(&controller));
        XAQMLHelper::setRootObject(window.data());
        XACloseSignals signalsToClose;
        connect(&signalsToClose, &XACloseSignals::closeRequested, &controller, &MainWindowQMLIntegrated::closeAsAsked);
        auto *message = window->property("message").value<QWindow *>();
        QVERIFY(message);
        bool messageShown = false;
        connect(message, &QWindow::visibleChanged, this, [&messageShown](bool visible) {
            if (visible && !messageShown) {
                messageShown = true;
                QTimer::singleShot(100, []() { ::raise(SIGTERM); });
            }
        });

        QTimer::singleShot(0, this, []() { ::raise(SIGTERM); });
        QVERIFY(runUntilQuit());
        QVERIFY(messageShown);
        QCOMPARE(QSettings().value("lastBackup").toString(), QStringLiteral("before"));
        QCOMPARE(QSettings().value("pendingBackupFailure").toStringList().value(0), QStringLiteral("Backup Not Made"));
    }
};

PLUMDECK_TEST_MAIN(TestCloseSignals)
#include "tst_closesignals.moc"
