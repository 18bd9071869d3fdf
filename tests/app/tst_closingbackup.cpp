#include "headlessmainwindow.h"
#include "readonlyfile.h"
#include "testdatabase.h"
#include "testenvironment.h"

#include "mainwindowqmlintegrated.h"
#include "preferenceshandler.h"
#include "xadbhelper.h"
#include "xaqmlhelper.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

// The backup the program makes as it closes: a failure is told to the user (before the program
// goes, or at the next start), never recorded as a backup, and never keeps the program from ending.
class TestClosingBackup : public QObject
{
    Q_OBJECT

    QList<XAQMLHelper::DialogTexts> m_shown;
    // Whether the settings file held the notice while it was shown: a kill then keeps it.
    QList<bool> m_keptWhileShown;
    int m_answer = 0;

    QString folder() const { return TestEnvironment::home() + QStringLiteral("/Backups here"); }

    void prepareClose()
    {
        QSettings settings;
        settings.setValue("prefBackupFrequencySelection", 1);
        settings.setValue("prefBackupPath", folder());
        settings.setValue("lastBackup", "before");
        settings.remove("pendingBackupFailure");
        settings.sync();
        m_shown.clear();
        m_keptWhileShown.clear();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(!TestDatabase::openFreshSQLite("closingbackup").isEmpty());
        QSettings settings;
        settings.setValue("updateCheckFrequency", 0);
        settings.setValue("enableWiFiServer", 0);
        settings.sync();
        // Stands in for the window's message dialog: records it and answers as the user would.
        XAQMLHelper::setNativeDialogFunction([this](const XAQMLHelper::DialogTexts &texts) {
            m_shown << texts;
            QFile file(QSettings().fileName());
            m_keptWhileShown << (file.open(QIODevice::ReadOnly) && file.readAll().contains("pendingBackupFailure"));
            return m_answer;
        });
        QVERIFY(QDir().mkpath(folder()));
        // A file grown past the size limit below fails its write instead of ending the process.
        std::signal(SIGXFSZ, SIG_IGN);
    }

    void cleanupTestCase()
    {
        ReadOnlyFile::makeWritable(folder());
        XAQMLHelper::setNativeDialogFunction(nullptr);
    }

    void failedBackupAtCloseIsTold_data()
    {
        QTest::addColumn<QString>("fault");   // "", "read-only folder", "copy fails" or "server"
        QTest::addColumn<int>("answer");      // the dialog's answer: 1 its Close button, 0 not shown
        QTest::addColumn<QString>("reason");  // a part of the reason shown
        QTest::newRow("backup made") << QString() << 1 << QString();
        QTest::newRow("read-only folder, read") << "read-only folder" << 1 << "cannot be written";
        QTest::newRow("read-only folder, no window") << "read-only folder" << 0 << "cannot be written";
        QTest::newRow("copy fails") << "copy fails" << 1 << "could not be written";
        // No file here to copy: nothing is made, and nothing is told at every close.
        QTest::newRow("library on a server") << "server" << 1 << QString();
    }

    void failedBackupAtCloseIsTold()
    {
        QFETCH(QString, fault);
        QFETCH(int, answer);
        QFETCH(QString, reason);
        prepareClose();
        m_answer = answer;
        ReadOnlyFile::makeWritable(folder());
        QDir(folder()).removeRecursively();
        QVERIFY(QDir().mkpath(folder()));
        if (fault == QLatin1String("read-only folder"))
            QVERIFY(ReadOnlyFile::makeReadOnly(folder()));

        {
            MainWindowQMLIntegrated controller;
            rlimit before {};
            QCOMPARE(getrlimit(RLIMIT_FSIZE, &before), 0);
            if (fault == QLatin1String("copy fails")) {
                // As a full disk: the copy cannot grow to the database's size. The settings file is
                // far smaller.
                const qint64 size = QFileInfo(XADBHelper::pathForActiveDatabaseFile(false)).size();
                QVERIFY(size > 64 * 1024);
                rlimit limit = before;
                limit.rlim_cur = rlim_t(size / 2);
                QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
            }
            if (fault == QLatin1String("server"))
                QSettings().setValue("prefDBDatabaseSelection", 1);
            controller.closingAppWindow();
            QSettings().remove("prefDBDatabaseSelection");
            setrlimit(RLIMIT_FSIZE, &before);
        }
        ReadOnlyFile::makeWritable(folder());

        const QString lastBackup = QSettings().value("lastBackup").toString();
        const QStringList pending = QSettings().value("pendingBackupFailure").toStringList();
        if (fault == QLatin1String("server")) {
            QVERIFY(m_shown.isEmpty());
            QCOMPARE(lastBackup, QStringLiteral("before"));
            QVERIFY(QDir(folder()).entryList(QDir::Files).isEmpty());
            QVERIFY(pending.isEmpty());
            return;
        }
        if (fault.isEmpty()) {
            QVERIFY(m_shown.isEmpty());
            QVERIFY(QDateTime::fromString(lastBackup, Qt::TextDate).isValid());
            QCOMPARE(QDir(folder()).entryList(QDir::Files).size(), 1);
            QVERIFY(pending.isEmpty());
            return;
        }
        // Nothing that looks like a backup, and the next close tries again.
        QCOMPARE(lastBackup, QStringLiteral("before"));
        QVERIFY(QDir(folder()).entryList(QDir::Files).isEmpty());
        QCOMPARE(m_shown.size(), 1);
        const XAQMLHelper::DialogTexts &notice = m_shown.first();
        QCOMPARE(notice.text, QStringLiteral("Backup Not Made"));
        QVERIFY2(notice.informativeText.contains(reason), qPrintable(notice.informativeText));
        QVERIFY2(notice.informativeText.contains(QDir::toNativeSeparators(folder())), qPrintable(notice.informativeText));
        QCOMPARE(notice.confirmButtonLabel, QStringLiteral("Close"));
        QCOMPARE(m_keptWhileShown, QList<bool>({ true }));
        // A notice nobody could read waits for the next start.
        if (answer == 1)
            QVERIFY(pending.isEmpty());
        else
            QCOMPARE(pending, QStringList({ notice.text, notice.informativeText }));
    }

    // "Backup Now" of the settings copies on a thread of its own; closing the program meanwhile
    // must not end the process in the middle of the copy, leaving a cut-off file under a backup's
    // name and no lastBackup.
    void closeWaitsForTheBackupOfTheSettings()
    {
        prepareClose();
        QSettings().setValue("prefBackupFrequencySelection", 0);
        ReadOnlyFile::makeWritable(folder());
        QDir(folder()).removeRecursively();
        QVERIFY(QDir().mkpath(folder()));
        // Large enough that the copy is still running when the close comes.
        QVERIFY(TestDatabase::run("insert into aiitems (uid, name) with recursive n(x) as (select 1 union all "
                                  "select x + 1 from n limit 200000) select 'big' || x, hex(randomblob(120)) from n"));
        {
            MainWindowQMLIntegrated controller;
            PreferencesHandler *settings = controller.preferencesHandler();
            QSignalSpy finished(settings, &PreferencesHandler::backupFinished);
            settings->backupDatabase();
            QVERIFY(settings->backupRunning());
            controller.closingAppWindow();
            QVERIFY(!settings->backupRunning());
            QCOMPARE(finished.size(), 1);
            QVERIFY(finished.first().at(0).toBool());
        }
        QVERIFY(QDateTime::fromString(QSettings().value("lastBackup").toString(), Qt::TextDate).isValid());
        const QStringList files = QDir(folder()).entryList(QDir::Files);
        QCOMPARE(files.size(), 1);
        {
            QSqlDatabase copy = QSqlDatabase::addDatabase("QSQLITE", "COPY");
            copy.setDatabaseName(QDir(folder()).filePath(files.first()));
            QVERIFY(copy.open());
            QSqlQuery q(copy);
            QVERIFY(q.exec("select count(*) from aiitems where uid like 'big%'") && q.next());
            QCOMPARE(q.value(0).toInt(), 200000);
            copy.close();
        }
        QSqlDatabase::removeDatabase("COPY");
        QVERIFY(TestDatabase::run("delete from aiitems where uid like 'big%'"));
    }

    // The start after a close whose failure no window could show tells it, once.
    void noticeWaitsForTheNextStart()
    {
        prepareClose();
        m_answer = 0;
        QVERIFY(ReadOnlyFile::makeReadOnly(folder()));
        {
            MainWindowQMLIntegrated closing;
            closing.closingAppWindow();
        }
        ReadOnlyFile::makeWritable(folder());
        QCOMPARE(m_shown.size(), 1);
        const XAQMLHelper::DialogTexts atClose = m_shown.takeFirst();
        QVERIFY(!QSettings().value("pendingBackupFailure").toStringList().isEmpty());

        m_answer = 1;
        HeadlessMainWindow::start();
        QTRY_COMPARE_WITH_TIMEOUT(m_shown.size(), 1, 10000);
        QCOMPARE(m_shown.first().text, atClose.text);
        QCOMPARE(m_shown.first().informativeText, atClose.informativeText);
        // Still kept while it shows: a kill then leaves it for the start after.
        QCOMPARE(m_keptWhileShown.last(), true);
        QVERIFY(!QSettings().contains("pendingBackupFailure"));
        QTest::qWait(500);
        QCOMPARE(m_shown.size(), 1);
    }
};

PLUMDECK_TEST_MAIN(TestClosingBackup)
#include "tst_closingbackup.moc"
