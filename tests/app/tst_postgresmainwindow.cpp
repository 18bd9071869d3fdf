#include "headlessmainwindow.h"
#include "mainwindowlistchecks.h"
#include "testdatabase.h"
#include "testenvironment.h"

#include "actionmodel.h"
#include "activitymodel.h"
#include "aicloudlogininspectorhandler.h"
#include "aiactiondockwidget.h"
#include "aiactionmapwidget.h"
#include "logcapture.h"
#include "mainwindowqmlintegrated.h"
#include "projectlistmodel.h"
#include "syncdocumentwriter.h"
#include "xahelper.h"
#include "xaqmlhelper.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QXmlStreamReader>
#include <QtTest>

#include <memory>

namespace {
using TestDatabase::run;
using ListRows::task;
using ListRows::valueOf;
}

// The main window's everyday commands on a library kept on the PostgreSQL server (started by
// scripts/test): the list follows an add, a delete, a completion and their undo in place, as the
// list read again shows it, and no statement fails on the way.
class TestPostgresMainWindow : public QObject
{
    Q_OBJECT

    AIActionDockWidget *dock() const { return m_checks->dock(); }
    AIActionMapWidget *map() const { return m_checks->map(); }
    int count(const char *collection) const { return m_checks->count(collection); }

    MainWindowQMLIntegrated *m_controller = nullptr;
    std::unique_ptr<MainWindowListChecks> m_checks;

private slots:
    void initTestCase()
    {
        PLUMDECK_REQUIRE_POSTGRES();
        QVERIFY(!TestDatabase::openFreshPostgres().isEmpty());
        QSettings settings;
        settings.setValue("updateCheckFrequency", 0);
        settings.setValue("enableWiFiServer", 0);
        settings.sync();
        for (const char *uid : { "P1", "P2" })
            QVERIFY(run("insert into aiprojects (uid, name, publish_flag, deleted_flag, runstatus) values (?, ?, '0', 0, 0)",
                        { uid, QString::fromLatin1(uid) }));
        QVERIFY(run("insert into aicontexts (uid, subject, deleted_flag) values ('C1', 'Context One', 0)"));
        XAQMLHelper::setNativeDialogFunction([](const XAQMLHelper::DialogTexts &) { return int(XAQMLHelper::CancelButton); });
        m_controller = HeadlessMainWindow::start();
        QVERIFY(!m_controller->startupPrepIsRunning());
        m_checks = std::make_unique<MainWindowListChecks>(m_controller);
        QVERIFY(dock());
    }

    void cleanupTestCase() { XAQMLHelper::setNativeDialogFunction(nullptr); }

    void init()
    {
        run("delete from aiitems");
        run("delete from aiitemcontext");
        ListRows::listTasks();
        // A task written with an empty type, as a template or an import leaves it.
        task("T", "P1", QString(), "type", "");
    }

    void deleteAndUndoFollowTheListInPlace_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("uid");
        QTest::newRow("everything, a middle row") << "everything" << "B";
        QTest::newRow("everything, a task of an empty type") << "everything" << "T";
        QTest::newRow("project, a subtask") << "P1" << "S2";
        QTest::newRow("project, the last row") << "P1" << "T";
        QTest::newRow("context, its only row") << "C1" << "B";
    }

    void deleteAndUndoFollowTheListInPlace()
    {
        QFETCH(QString, list);
        QFETCH(QString, uid);
        m_checks->deleteAndUndo(list, uid);
    }

    void addedTaskTakesItsRowInPlace_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("sortOrder");
        QTest::addColumn<QString>("how");   // "quick": the quick-add window; "myday": My Day's add
        QTest::addColumn<bool>("shown");
        QTest::newRow("everything, flag and priority, quick add") << "everything" << 0 << "quick" << true;
        QTest::newRow("everything, by name, quick add") << "everything" << 4 << "quick" << true;
        QTest::newRow("everything, order by hand, quick add") << "everything" << 5 << "quick" << true;
        QTest::newRow("project with subtasks, by priority") << "P1" << 1 << "quick" << true;
        QTest::newRow("context, quick add into the inbox") << "C1" << 5 << "quick" << false;
        QTest::newRow("inbox, my day") << "inbox" << 5 << "myday" << true;
    }

    void addedTaskTakesItsRowInPlace()
    {
        QFETCH(QString, list);
        QFETCH(int, sortOrder);
        QFETCH(QString, how);
        QFETCH(bool, shown);
        m_checks->addTask(list, sortOrder, how, shown);
    }

    // Completing and flagging from the list write the task and show it, and an undo takes the
    // completion back; the counters follow.
    void completeFlagAndUndo()
    {
        m_checks->goTo("P1");
        LogCapture log;
        const int p1 = count("P1");
        const int completed = count("GLOBAL COMPLETED");
        const auto index = [this](const QString &uid) { return dock()->model()->indexForUID(uid); };
        map()->toggleCompletedForIndex(index("T"));
        QTRY_VERIFY(!valueOf("T", "completed_dt").isEmpty());
        QTRY_VERIFY(!index("T").siblingAtColumn(7).data().toString().isEmpty());
        QCOMPARE(count("P1"), p1 - 1);
        QCOMPARE(count("GLOBAL COMPLETED"), completed + 1);
        m_controller->undo();
        QTRY_VERIFY(valueOf("T", "completed_dt").isEmpty());
        QTRY_VERIFY(index("T").siblingAtColumn(7).data().toString().isEmpty());
        QCOMPARE(count("P1"), p1);
        QCOMPARE(count("GLOBAL COMPLETED"), completed);

        map()->setFlaggedForItem(index("A"), true);
        QTRY_COMPARE(valueOf("A", "flagged"), QString("1"));
        QCOMPARE(index("A").siblingAtColumn(8).data().toString(), QString("1"));
        QVERIFY2(log.lines.filter("failed").isEmpty(), qPrintable(log.lines.filter("failed").join('\n')));
    }

    // A project's default contexts come to the settings panel's rows by their type; the plain ones
    // are stored with an empty type, which the server pads to a blank.
    void projectDefaultContextsByType()
    {
        run("delete from aiprojectcontext");
        QVERIFY(run("insert into aicontexts (uid, subject, deleted_flag) values ('C2', 'Context Two', 0)"));
        QVERIFY(run("insert into aiprojectcontext (uid, projectuid, contextuid, type) values ('PC1', 'P1', 'C1', '')"));
        QVERIFY(run("insert into aiprojectcontext (uid, projectuid, contextuid, type) values ('PC2', 'P1', 'C2', 'R')"));
        const QHash<QString, QList<QStringList>> lists = dock()->model()->getContextRACIListsForProjectUID("P1");
        QCOMPARE(lists.value(QString()), (QList<QStringList> { { "C1", "", "Context One" } }));
        QCOMPARE(lists.value("R"), (QList<QStringList> { { "C2", "R", "Context Two" } }));
        QCOMPARE(lists.size(), 2);
        run("delete from aiprojectcontext");
        run("delete from aicontexts where uid='C2'");
    }

    void sharedProjectsByPublishFlag_data()
    {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<bool>("member");   // joined as a team member: the library refuses to move it
        QTest::newRow("published by me") << "1" << false;
        QTest::newRow("joined as a member") << "0" << true;
    }

    // A shared project's publish flag, a char(4) the server pads, tells the one who shared it
    // from a member: the library's row and its moves follow it.
    void sharedProjectsByPublishFlag()
    {
        QFETCH(QString, flag);
        QFETCH(bool, member);
        QVERIFY(run("insert into aiprojects (uid, name, informonprogress, publish_flag, deleted_flag, runstatus) "
                    "values ('PS', 'Shared', 'owner@example.com', ?, 0, 0)",
                    { flag }));
        const auto cleanup = qScopeGuard([] { run("delete from aiprojects where uid='PS'"); });
        // The shared projects are listed under Focus.
        ProjectListModel *focus = map()->focusModel();
        focus->fullReloadFromDB();
        QVERIFY(focus->indexForUID("PS").isValid());
        QCOMPARE(focus->data(focus->indexForUID("PS"), ProjectListModel::PublishFlagRole).toString(), flag);
        QCOMPARE(map()->projectModel()->moveAIProjectUIDToAIProjectUID("P2", "PS"), !member);
        QCOMPARE(TestDatabase::value("select super_uid from aiprojects where uid='PS'").toString(), member ? QString() : "P2");
    }

    // What a partner receives from the server's library reads as it was written: the blanks the
    // server pads its char(n) columns with do not travel (a partner on a file took a blank type for
    // a header row, a padded publish flag for a member's).
    void syncDocumentHoldsNoPadding()
    {
        QVERIFY(run("insert into aiprojects (uid, name, informonprogress, publish_flag, deleted_flag, runstatus) "
                    "values ('PS', 'Shared', 'owner@example.com', '1', 0, 0)"));
        const auto cleanup = qScopeGuard([] { run("delete from aiprojects where uid='PS'"); });
        QXmlStreamReader xml(SyncDocumentWriter(TestDatabase::master()).changesForSyncPartner("new partner"));
        QHash<QString, QString> values;   // "uid column" -> the decoded value
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("RECORD"))
                continue;
            const QXmlStreamAttributes attributes = xml.attributes();
            const QString uid = QString::fromUtf8(QByteArray::fromBase64(attributes.value("uid").toLatin1()));
            for (const QXmlStreamAttribute &attribute : attributes)
                values.insert(uid + ' ' + attribute.name().toString(),
                              QString::fromUtf8(QByteArray::fromBase64(attribute.value().toLatin1())));
        }
        QVERIFY(!xml.hasError());
        QCOMPARE(values.value("T type", "<none>"), QString());
        QCOMPARE(values.value("PS publish_flag"), QString("1"));
        QCOMPARE(values.value("IC1 type", "<none>"), QString());
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            QVERIFY2(!it.value().endsWith(' '), qPrintable(it.key() + '=' + it.value()));
    }

    // Last: from the server to a file and back, each a new connection of another driver; the
    // library shows what each holds.
    void switchToAFileAndBack()
    {
        QSettings settings;
        const QVariantMap server { { "prefDBDatabaseSelection", 1 },
                                   { "prefDBServerAddress", settings.value("prefDBServerAddress") },
                                   { "prefDBDatabaseName", settings.value("prefDBDatabaseName") } };
        const QString file = TestEnvironment::home() + QStringLiteral("/Documents/local.pldb");
        // A joined project of the server's library, listed under Focus.
        QVERIFY(run("insert into aiprojects (uid, name, informonprogress, publish_flag, deleted_flag, runstatus) "
                    "values ('PJ', 'Joined', 'owner@example.com', '0', 0, 0)"));
        ProjectListModel *focus = map()->focusModel();
        focus->fullReloadFromDB();
        QVERIFY(focus->indexForUID("PJ").isValid());
        m_checks->goTo("everything");
        const auto switchTo = [this](const QVariantMap &values) {
            QSettings settings;
            for (auto it = values.cbegin(); it != values.cend(); ++it)
                settings.setValue(it.key(), it.value());
            settings.sync();
            m_controller->databasePreferencesChanged();
            QTest::qWait(50);
        };
        LogCapture log;
        switchTo({ { "prefDBDatabaseSelection", 0 }, { "prefDBDatabaseName", file } });
        QCOMPARE(TestDatabase::master().driverName(), QStringLiteral("QSQLITE"));
        QVERIFY(!dock()->model()->indexForUID("A").isValid());
        QVERIFY(!focus->indexForUID("PJ").isValid());
        switchTo(server);
        QCOMPARE(TestDatabase::master().driverName(), QStringLiteral("QPSQL"));
        QTRY_VERIFY(dock()->model()->indexForUID("A").isValid());
        QVERIFY(focus->indexForUID("PJ").isValid());
        // The share pop-over's activity list reads the library open now, not the connection before.
        QVERIFY(run("insert into aisynclog (changetype, tablename, uid, dts) "
                    "values ('UPDATE', 'aiitems', 'A', '2026-03-01 10:00:00 +0000')"));
        AICloudLoginInspectorHandler *cloud = map()->cloudLoginHandler();
        cloud->setActivityModelNeedsRefresh();
        QVERIFY(cloud->currentActivityModel());
        QVERIFY(cloud->currentActivityModel()->rowCount() > 0);
        const QStringList complaints = log.lines.filter(QRegularExpression("failed|not open|Driver not loaded"));
        QVERIFY2(complaints.isEmpty(), qPrintable(complaints.join('\n')));
    }
};

PLUMDECK_TEST_MAIN(TestPostgresMainWindow)
#include "tst_postgresmainwindow.moc"
