#include "dashboardtiles.h"
#include "mapscene.h"
#include "noticerecorder.h"
#include "readonlyfile.h"
#include "testenvironment.h"
#include "timezoneguard.h"

#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>

using namespace Fixture;

// What the project settings panel's slots store: the dashboard list, the project's dates, the
// note cleared after the question, and nothing at all for a project the user may not edit.
class TestProjectSettingsWrites : public QObject
{
    Q_OBJECT

    static QVariant column(const QString &name, const QString &uid = QStringLiteral("P1"))
    {
        // The column name becomes part of the statement, so callers pass fixed names; the uid is
        // bound. The QVariant is returned as read, which lets a test tell NULL from an empty text.
        return TestDatabase::value(QStringLiteral("select ") + name + QStringLiteral(" from aiprojects where uid=?"),
                                   { uid });
    }

private slots:
    void initTestCase() { QVERIFY(!TestDatabase::openFreshSQLite(QStringLiteral("projectsettingswrites")).isEmpty()); }

    void init()
    {
        for (const char *table : { "aiitems", "aiprojects", "aicontexts", "aiprojectcontext", "aisynclog" })
            QVERIFY(runSQL(QStringLiteral("delete from ") + QLatin1String(table)));
        // P1 has a note and an end date so that clearing either one shows; it has no start date,
        // which is why the tests can expect NULL there.
        project(QStringLiteral("P1"), QStringLiteral("Garden"), QString(), 0,
                { { "comment", QStringLiteral("<p>Order timber</p>") },
                  { "end_dt", stored(QDateTime(QDate(2026, 5, 1), QTime(9, 0))) } });
        // Shared with this user for reading only.
        project(QStringLiteral("PS"), QStringLiteral("Shared"), QString(), 0,
                { { "informonprogress", QStringLiteral("member") }, { "publish_flag", QStringLiteral("0") },
                  { "comment", QStringLiteral("<p>Theirs</p>") } });
        context(QStringLiteral("C1"), QStringLiteral("Anna"));
        // The one assignment belongs to PS, so the attempt to remove it in
        // nothingWrittenWithoutTheRight() has something to lose.
        QVERIFY(runSQL(QStringLiteral("insert into aiprojectcontext (uid, projectuid, contextuid, type) "
                                      "values ('pc1', 'PS', 'C1', 'O')")));
    }

    void dashboardList_data()
    {
        // False means that no list was ever stored, which is not the same as a stored empty list:
        // showing P1 gives P1 and the defaults in the first case, P1 alone in the second.
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<bool>("show");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<int>("announced");
        const QStringList defaults = DashboardTiles::defaultList();
        QTest::newRow("show: in front") << true << QStringList { "A", "B" } << true << QStringList { "P1", "A", "B" } << 1;
        QTest::newRow("show: an empty list") << true << QStringList() << true << QStringList { "P1" } << 1;
        // A project already listed keeps its place: A, P1 does not become P1, A, and with nothing
        // changed no signal is expected.
        QTest::newRow("show: already there") << true << QStringList { "A", "P1" } << true << QStringList { "A", "P1" } << 0;
        QTest::newRow("hide") << true << QStringList { "A", "P1", "B" } << false << QStringList { "A", "B" } << 1;
        QTest::newRow("hide: not there") << true << QStringList { "A" } << false << QStringList { "A" } << 0;
        QTest::newRow("show: nothing stored yet") << false << QStringList() << true << (QStringList { "P1" } + defaults) << 1;
        QTest::newRow("hide: nothing stored yet") << false << QStringList() << false << defaults << 0;
    }

    void dashboardList()
    {
        // In this function the name hides the stored() helper that init() uses for dates.
        QFETCH(bool, stored);
        QFETCH(QStringList, before);
        QFETCH(bool, show);
        QFETCH(QStringList, after);
        QFETCH(int, announced);
        {
            // Settings outlast a row, so both keys are removed each time; otherwise the rows with
            // nothing stored would find the list of the row before.
            QSettings settings;
            settings.remove(QStringLiteral("projectDashboardTiles"));
            settings.remove(QStringLiteral("projectDashboardTileCount"));
        }
        if (stored)
            DashboardTiles::write(before);
        MapScene scene;
        // Attached just before the call, so that only signals from setProjectDashboard() are
        // counted.
        QSignalSpy changed(scene.map.get(), &AIActionMapWidget::projectDashboardSettingsChanged);
        scene.map->setProjectDashboard(QStringLiteral("P1"), show);
        QCOMPARE(DashboardTiles::read(false), after);
        // The count is stored under a key of its own and has to agree with the length of the list.
        QCOMPARE(QSettings().value(QStringLiteral("projectDashboardTileCount")).toInt(), after.size());
        QCOMPARE(changed.count(), announced);
    }

    // A dashboard change the settings file does not take is told: it would be gone at the next start.
    void dashboardNotStoredSaysSo_data()
    {
        QTest::addColumn<bool>("show");
        QTest::newRow("show") << true;
        QTest::newRow("hide") << false;
    }

    void dashboardNotStoredSaysSo()
    {
        QFETCH(bool, show);
        // Each start list makes the call a real change: P1 is missing when it is to be shown and
        // present when it is to be hidden. A call that changes nothing would have nothing to
        // store.
        const QStringList before = show ? QStringList { "A" } : QStringList { "A", "P1" };
        DashboardTiles::write(before);
        QCOMPARE(DashboardTiles::read(false), before);
        MapScene scene;
        // Notices end up in a static list instead of a dialog. The list is shared by the rows, so
        // it is emptied before use.
        UserPrompt::setFactory([] { return std::make_unique<NoticeRecorder>(); });
        NoticeRecorder::s_notices.clear();
        const QString fileName = QSettings().fileName();
        QVERIFY(ReadOnlyFile::makeReadOnly(fileName));
        // Runs on a failed comparison too, so later tests find a writable settings file and the
        // factory reset. It holds its own copy of the file name.
        const auto restore = qScopeGuard([fileName] {
            ReadOnlyFile::makeWritable(fileName);
            UserPrompt::setFactory(nullptr);
        });
        scene.map->setProjectDashboard(QStringLiteral("P1"), show);
        // Keeps the event loop running while it waits, so a notice given after the slot has
        // returned is still caught.
        QTRY_COMPARE(NoticeRecorder::s_notices, QStringList { "The dashboard could not be saved." });
    }

    void datesAreLocalNineOClock_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QList<int>>("picked");
        QTest::addColumn<QVariant>("start");
        QTest::addColumn<QVariant>("end");
        // Converted outside the time zone guard, just as init() converts P1's end date, so the two
        // texts agree whatever zone the row itself sets.
        const QVariant oldEnd = stored(QDateTime(QDate(2026, 5, 1), QTime(9, 0)));
        // Nine o'clock in Kolkata, 5:30 ahead of UTC, is 03:30 UTC on the same day.
        QTest::newRow("31 December, month from 0, east of UTC")
            << QByteArray("Asia/Kolkata") << "start_dt" << QList<int> { 2026, 11, 31 }
            << QVariant(QStringLiteral("2026-12-31 03:30:00 +0000")) << oldEnd;
        // Month 6 is July, when Los Angeles is 7 hours behind UTC, so 9:00 on 4 July is stored as
        // 16:00 UTC.
        QTest::newRow("west of UTC, next day in UTC")
            << QByteArray("America/Los_Angeles") << "end_dt" << QList<int> { 2026, 6, 4 } << QVariant()
            << QVariant(QStringLiteral("2026-07-04 16:00:00 +0000"));
        // Month 1 is February, which has no 30th: the end date P1 had is replaced by NULL, not
        // kept.
        QTest::newRow("no such day: no date") << QByteArray("UTC") << "end_dt" << QList<int> { 2026, 1, 30 } << QVariant()
                                              << QVariant();
        // This slot leaves a field name such as review_dt alone, so both columns stay as init()
        // left them.
        QTest::newRow("unknown field: nothing") << QByteArray("UTC") << "review_dt" << QList<int> { 2026, 0, 2 }
                                                << QVariant() << oldEnd;
    }

    void datesAreLocalNineOClock()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, field);
        QFETCH(QList<int>, picked);
        QFETCH(QVariant, start);
        QFETCH(QVariant, end);
        // In force before the slot runs, since the slot turns the picked day into UTC by the local
        // zone.
        TimeZoneGuard guard(zone);
        MapScene scene;
        scene.show(projectList(QStringLiteral("P1")), AIActionMapWidget::XA_MapStyle_Map);
        QObject *inspector = scene.item(QStringLiteral("mapExtPSInspectorDetails"));
        // show() may already have filled the panel; dropping those calls leaves only what the date
        // slot causes.
        MapScene::clearCalls(inspector);
        scene.map->calendarPickerProjectSetDate(field, picked[0], picked[1], picked[2]);
        QCOMPARE(column(QStringLiteral("start_dt")).toString(), start.toString());
        // A NULL and an empty text both read as an empty string above, so NULL is checked by
        // itself.
        QCOMPARE(column(QStringLiteral("start_dt")).isNull(), start.isNull());
        QCOMPARE(column(QStringLiteral("end_dt")).toString(), end.toString());
        // The panel is filled again, so an open calendar follows the stored date.
        QCOMPARE(MapScene::calls(inspector), QStringList { "initUIFromValues(true)" });
    }

    void clearingADateFillsThePanelAgain()
    {
        MapScene scene;
        scene.show(projectList(QStringLiteral("P1")), AIActionMapWidget::XA_MapStyle_Map);
        QObject *inspector = scene.item(QStringLiteral("mapExtPSInspectorDetails"));
        // Emptied by hand, so that P1 turning up here again proves the values were really loaded
        // anew.
        inspector->setProperty("projectUID", QString());
        MapScene::clearCalls(inspector);
        scene.map->calendarPickerProjectClearDate(QStringLiteral("end_dt"));
        QVERIFY(column(QStringLiteral("end_dt")).isNull());
        QCOMPARE(inspector->property("projectUID").toString(), QStringLiteral("P1"));
        QCOMPARE(MapScene::calls(inspector), QStringList { "initUIFromValues(true)" });
    }

    void noteClearedOnlyWhenConfirmed_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("note");
        QTest::newRow("confirmed") << 1 << QString();
        QTest::newRow("cancelled") << 0 << QStringLiteral("<p>Order timber</p>");
    }

    void noteClearedOnlyWhenConfirmed()
    {
        QFETCH(int, answer);
        QFETCH(QString, note);
        MapScene scene;
        scene.show(projectList(QStringLiteral("P1")), AIActionMapWidget::XA_MapStyle_Map);
        scene.root->setProperty("nextAnswer", answer);
        QObject *inspector = scene.item(QStringLiteral("mapExtPSInspectorDetails"));
        MapScene::clearCalls(inspector);
        scene.map->clearCommentForProjectOrContext(QStringLiteral("P1"));
        QTRY_COMPARE(scene.root->property("dialogs").toStringList().size(), 1);
        QVERIFY(scene.root->property("dialogs").toStringList().constFirst().startsWith(QLatin1String("Clear comment|")));
        QTRY_COMPARE(column(QStringLiteral("comment")).toString(), note);
        // After a cancel the note already matches at the first look, so a late write would go
        // unseen; the pause gives it time to show up in the next comparison.
        QTest::qWait(20);
        QCOMPARE(column(QStringLiteral("comment")).toString(), note);
        // Only a confirmed clear refills the panel, and it does so once.
        QCOMPARE(MapScene::calls(inspector).size(), answer == 1 ? 1 : 0);
    }

    // The uid is a value: quotes in it reach no other row.
    void aUidIsNeverPartOfTheStatement()
    {
        MapScene scene;
        scene.show(projectList(QStringLiteral("P1")), AIActionMapWidget::XA_MapStyle_Map);
        // Pasted into a condition uid='...', this would read uid='P1' or '1'='1' and hold for
        // every row. Bound as a value it equals no uid, so the count below stays 0.
        const QString uid = QStringLiteral("P1' or '1'='1");
        scene.map->setRunStatusForProject(uid, 3);
        scene.map->setCategoryForProject(uid, 2);
        scene.map->setDefaultsTaskPriorityForProject(uid, 3);
        QCOMPARE(TestDatabase::value(QStringLiteral("select count(*) from aiprojects where runstatus=3 or category=2 "
                                                    "or task_priority=3"))
                     .toInt(),
                 0);
    }

    // A read-only map view, an empty uid or a project shared for reading: no slot of the panel
    // writes, and no question is asked.
    void nothingWrittenWithoutTheRight_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("readOnlyMap");
        QTest::addColumn<QString>("uid");
        QTest::newRow("read-only map") << "P1" << true << "P1";
        QTest::newRow("empty uid") << "P1" << false << "";
        QTest::newRow("shared for reading") << "PS" << false << "PS";
    }

    void nothingWrittenWithoutTheRight()
    {
        QFETCH(QString, shown);
        QFETCH(bool, readOnlyMap);
        QFETCH(QString, uid);
        MapScene scene;
        scene.show(projectList(shown), AIActionMapWidget::XA_MapStyle_Map);
        // The date slots take no uid, so the shown project has to be emptied as well for this row
        // to reach them.
        if (uid.isEmpty())
            scene.map->setCurrentProjectUID(QString(), ActionModel::LoadByProjectUID);
        scene.map->setReadOnly(readOnlyMap);
        // Taken after the setup, so that entries it may have logged do not count against the
        // slots.
        const int logged = TestDatabase::value(QStringLiteral("select count(*) from aisynclog")).toInt();
        const QVariant end = column(QStringLiteral("end_dt"), shown);
        scene.map->calendarPickerProjectSetDate(QStringLiteral("start_dt"), 2026, 0, 2);
        scene.map->calendarPickerProjectClearDate(QStringLiteral("end_dt"));
        scene.map->clearCommentForProjectOrContext(uid);
        scene.map->removeContextForTypeFromProject(QStringLiteral("C1"), QStringLiteral("O"), uid);
        // The panel's other setters: none logs a change (checked below).
        scene.map->setNameForProject(uid, QStringLiteral("Renamed"));
        scene.map->setFlaggedForProject(uid, true);
        scene.map->setRunStatusForProject(uid, 3);
        scene.map->setStatusForProject(uid, 2);
        scene.map->setCategoryForProject(uid, 1);
        scene.map->setViewSettingsForProject(uid, 5);
        scene.map->setDefaultsBehaviourForProject(uid, 2);
        scene.map->setDefaultsTaskPriorityForProject(uid, 3);
        scene.map->setDefaultsTaskAIDTypeForProject(uid, 2);
        // Leaves time for a question or a write that a slot had queued, before the checks look for
        // either.
        QTest::qWait(20);
        QVERIFY(column(QStringLiteral("name"), shown).toString() != QLatin1String("Renamed"));
        QVERIFY(column(QStringLiteral("start_dt"), shown).isNull());
        QCOMPARE(column(QStringLiteral("end_dt"), shown), end);
        QVERIFY(!column(QStringLiteral("comment"), shown).toString().isEmpty());
        // Live rows have a deleted_flag of NULL or 0, so the count would drop to 0 whether a
        // removal deleted the row or merely flagged it.
        QCOMPARE(TestDatabase::value(QStringLiteral("select count(*) from aiprojectcontext where deleted_flag is null "
                                                    "or deleted_flag=0"))
                     .toInt(),
                 1);
        // Stands in for reading each column the setters above aim at: an unchanged count means
        // that none of them logged a change.
        QCOMPARE(TestDatabase::value(QStringLiteral("select count(*) from aisynclog")).toInt(), logged);
        QVERIFY(scene.root->property("dialogs").toStringList().isEmpty());
    }
};

// The class with Q_OBJECT is declared in this source file, so its moc output has to be included
// here, after the class.
PLUMDECK_TEST_MAIN(TestProjectSettingsWrites)
#include "tst_projectsettingswrites.moc"
