/*
 * Runs the library's list model on a live PostgreSQL database: tree loading, counts, uid lists,
 * moves, manual order and bulk changes. A fresh database is opened and filled with the fixture
 * before each test, so a test may write freely without disturbing the next. One test reads the
 * counts on a second connection in another thread and hands them back to the model, which must
 * then show what a model counting in place shows.
 */
#include "libraryfixture.h"
#include "projectlistmodel.h"
#include "testdatabase.h"
#include "testenvironment.h"
#include "xadbhelper.h"
#include "xahelper.h"

#include <QRegularExpression>
#include <QSettings>
#include <QSqlDatabase>
#include <QThread>

using namespace LibraryFixture;

// The library loads, counts, uid lists and writes on a real PostgreSQL server (scripts/test).
class TestPostgresLibrary : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        PLUMDECK_REQUIRE_POSTGRES();
    }

    void init()
    {
        // The folded projects are kept in the settings, outside the database, so a fresh database
        // does not clear them. Left over from an earlier test, they would hide rows at the next
        // reload.
        QSettings().remove("projectsCollapsed");
        QSettings().remove("projectsCollapsedCount");
        QVERIFY(!TestDatabase::openFreshPostgres().isEmpty());
        build();
    }

    void trees_data() { treesData(); }
    void trees() { checkTree(); }

    void countsAndLists()
    {
        ProjectListModel model(TestDatabase::master(), QString(), QString(), 1, 0, 1);
        QCOMPARE(ProjectListModel::countItemsForContext("cHome", 3), QStringLiteral("2"));
        QCOMPARE(ProjectListModel::countItemsForProject("GLOBAL DELETED", 0), QStringLiteral("2"));
        QCOMPARE(model.sharedAccessTypeForUID("pS"), QStringLiteral("R"));
        QCOMPARE(model.countSharedProjects(), 2);
        QCOMPARE(model.countOpenTasks(QDateTime(), QDateTime()), 4);
        const QDateTime from(QDate(2031, 5, 1), QTime(0, 0));
        // Both tasks get a date one day into the window, yet 1 is expected: the model runs at
        // protection level 0 and one of the two lies above it, just as cHome counts 2 only at
        // level 3.
        sql("update aiitems set review_dt=? where uid in ('t1', 't2')", { XAHelper::toStoredDateTimeText(from.addDays(1)) });
        QCOMPARE(model.countDueTasks(from, from.addDays(30), false, false), 1);
        QCOMPARE(model.countCompletedTasks(QDateTime(), QDateTime(), false), 1);
        QCOMPARE(model.countDeletedTasks(), 1);
        const ProjectListModel::LibraryTotals totals = model.countLibraryTotals();
        QCOMPARE((QList<int> { totals.open, totals.completed, totals.deleted }), (QList<int> { 4, 1, 1 }));

        QStringList all = ProjectListModel::getSubprojectUIDListForProjectUID(QString(), TestDatabase::master());
        all.erase(std::remove_if(all.begin(), all.end(), [](const QString &uid) { return uid.startsWith("GLOBAL"); }), all.end());
        QCOMPARE(all, QStringList({ "pA", "pA1", "pA1a", "pA2", "pB", "pB1", "pC", "pS", "pS2" }));
        // The two tasks name each other as parent. The walk from tx has to end, and it gives ty
        // once without coming back to tx.
        task("tx", "ty");
        task("ty", "tx");
        QCOMPARE(ProjectListModel::getTasksUIDListForProjectUID("tx"), QStringList({ "ty" }));
        QCOMPARE(model.getSubcontextUIDListForContextUID(QString()), QStringList({ "cHome", "cKitchen", "cWork" }));
        QCOMPARE(model.nameForUID("pC"), QStringLiteral("Charlie's"));
    }

    // The start reads the library's counts on a second connection in a thread of its own: on the
    // server they come out as counting in place gives them, for projects and contexts.
    void countsReadOnAnotherConnection()
    {
        for (const int type : { 1, 2 }) {
            ProjectListModel inPlace(TestDatabase::master(), QString(), QString(), 1, 0, type);
            ProjectListModel deferred(TestDatabase::master(), QString(), QString(), 1, 0, type, nullptr, false);
            deferred.deferCountsOfNextLoad();
            deferred.fullReloadFromDB();
            QVERIFY(deferred.countsPending());
            ProjectListModel::DeferredCounts counts = deferred.deferredCountsToRead();
            bool opened = false;
            const QString master = TestDatabase::master().connectionName();
            QThread *reader = QThread::create([&counts, &opened, master]() {
                {
                    // A Qt database connection may be used only in the thread that created it, so
                    // the clone is made here, in the reader. The inner block lets the handle go
                    // before removeDatabase(), which needs the connection to be out of use.
                    QSqlDatabase db = QSqlDatabase::cloneDatabase(master, QStringLiteral("counts apart"));
                    opened = db.open();
                    if (opened)
                        ProjectListModel::readDeferredCounts(counts, db);
                    db.close();
                }
                QSqlDatabase::removeDatabase(QStringLiteral("counts apart"));
            });
            reader->start();
            // The reader writes counts and opened through references to this function's variables,
            // so neither may be read, nor the thread deleted, before it has ended.
            QVERIFY(reader->wait(30000));
            delete reader;
            QVERIFY(opened);
            deferred.applyDeferredCounts(counts);
            QVERIFY(!deferred.countsPending());
            QCOMPARE(rows(deferred), rows(inPlace));
            // Guards the comparison above against two lists that agree because nothing was
            // counted: at least one row has to end in a number from 1 up.
            QVERIFY(!rows(inPlace).filter(QRegularExpression(":[1-9][0-9]*$")).isEmpty());
            const QStringList wrong = countsApartFromSQL(inPlace, 0);
            QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(", "))));
        }
    }

    void writes()
    {
        ProjectListModel model(TestDatabase::master(), QString(), QString(), 0, 0, 1);
        const QString uid = model.appendProject("Quote's", "pA");
        QVERIFY(!uid.isEmpty());
        // The first argument is the new parent, the second the row that moves. Here pA would go
        // below its own grandchild, so the move is refused; pA1 below pC is allowed.
        QVERIFY(!model.moveAIProjectUIDToAIProjectUID("pA1a", "pA"));
        QVERIFY(model.moveAIProjectUIDToAIProjectUID("pC", "pA1"));
        QVERIFY(!model.transferAIProjectSuperUID("pA", "pA2"));
        project("pL1", "Loop", "pL2");
        project("pL2", "Loop", "pL1");
        QVERIFY(!model.moveAIProjectUIDToAIProjectUID("pL2", "pL1"));
        QVERIFY(model.setData(model.indexForUID("pA").sibling(model.indexForUID("pA").row(), 5), "1"));
        QVERIFY(model.rewriteProjectSortOrder({ "pB", "pA", "pC" }));
        model.fullReloadFromDB();
        QCOMPARE(rows(model).first(), QStringLiteral("pB:0:0"));

        QVERIFY(model.emptyTrash());
        QCOMPARE(TestDatabase::count("aiitems", "deleted_flag=2"), 3);
        QVERIFY(model.moveAllCompletedToTrash());
        QVERIFY(model.moveAllOverdueToToday());
        ProjectListModel contexts(TestDatabase::master(), QString(), QString(), 0, 0, 2);
        QVERIFY(contexts.removeAssignmentsForContext("cHome"));
        QVERIFY(model.checkAndMarkItemAsDeleted("t1"));
        // One change-log row per written row.
        QCOMPARE(TestDatabase::count("aisynclog", "uid=?", { uid }), 1);
        QCOMPARE(TestDatabase::count("aisynclog", "tablename='aiitemcontext'"), 3);
        // The order rewrite writes only the two rows whose place changed.
        QCOMPARE(TestDatabase::count("aisynclog", "tablename='aiitemsorting'"), 2);
    }
};

PLUMDECK_TEST_MAIN(TestPostgresLibrary)
#include "tst_postgreslibrary.moc"
