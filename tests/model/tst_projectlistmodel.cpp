/*
 * Tests the list model behind the projects, contexts, focus and picker lists on a fresh SQLite
 * library: what it shows, how it counts, and what its commands store. A typical test fills the
 * database with the fixture, creates a model, runs one command and compares the model with the
 * tables, the change log and the sync queue, or with a second model loaded anew. Recorded SQL
 * statements and a counter of library reads show when the model answers from loaded rows. Triggers
 * and refused reads provoke failures, after which tables and rows have to be as before.
 */
#include "libraryfixture.h"
#include "logcategories.h"
#include "noticerecorder.h"
#include "projectlistmodel.h"
#include "refusedread.h"
#include "testdatabase.h"
#include "testenvironment.h"
#include "uiscalesetting.h"
#include "userprompt.h"
#include "xadbhelper.h"
#include "xahelper.h"
#include "xaprivatecloudsynccontroller.h"

#include <QAbstractItemModelTester>
#include <algorithm>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSettings>
#include <QSqlQuery>
#include <QSqlRecord>

using namespace LibraryFixture;

namespace {
// A Qt message handler is a plain function without an object, so it reaches the living
// StatementRecorder through these two pointers. There is one slot for each, so two recorders must
// not live at the same time; tests that need two put the first in a block of its own.
QStringList *g_statements = nullptr;
QtMessageHandler g_previousHandler = nullptr;

// Sorts messages while a recorder lives: SQL debug messages go into its list, warnings and worse
// go on to the handler that was installed before, and the remaining debug output is dropped.
void recordStatements(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The category of a message can be null, so it is tested before the comparison. A debug
    // message of the SQL category that does not start with "SQL: " is swallowed too, which keeps
    // it out of the number of statements the tests compare.
    if (g_statements && type == QtDebugMsg && context.category && qstrcmp(context.category, "plumdeck.sql") == 0) {
        if (message.startsWith(QLatin1String("SQL: ")))
            g_statements->append(message);
        return;
    }
    // Warnings still have to reach the earlier handler, or a failing query would go unseen in the
    // test's output while statements are recorded.
    if (type != QtDebugMsg && g_previousHandler)
        g_previousHandler(type, context, message);
}

// Collects the statements run while it lives.
struct StatementRecorder
{
    QStringList statements;
    StatementRecorder()
    {
        // Debug messages of a disabled category are not passed to a handler at all, so the
        // category is switched on first. lcSql() hands out a const reference, hence the cast.
        const_cast<QLoggingCategory &>(lcSql()).setEnabled(QtDebugMsg, true);
        g_statements = &statements;
        g_previousHandler = qInstallMessageHandler(recordStatements);
    }
    // Takes the handler out before the list pointer is cleared, since the list dies with this
    // object. The category ends with its debug output off, whatever it was before.
    ~StatementRecorder()
    {
        qInstallMessageHandler(g_previousHandler);
        g_statements = nullptr;
        const_cast<QLoggingCategory &>(lcSql()).setEnabled(QtDebugMsg, false);
    }
};

QVariant value(const QString &sql, const QVariantList &binds = QVariantList())
{
    return TestDatabase::value(sql, binds);
}

// Without a uid the whole change log is counted. Tests use that form to prove that a refused
// command logged nothing for other rows either.
int logRows(const QString &uid = QString())
{
    return uid.isEmpty() ? TestDatabase::count("aisynclog") : TestDatabase::count("aisynclog", "uid=?", { uid });
}

// Reads the rows without a parent index. A loaded tree is one flat list, in which a sub-project
// follows its parent and differs by its level, so this shows the unfolded tree in order, as in pA,
// pA1, pA1a, pA2. Rows below a folded row are missing. A row added in place below another is no
// part of it until the next reload.
QStringList uids(const QAbstractItemModel &model)
{
    QStringList list;
    for (int row = 0; row < model.rowCount(); ++row)
        list << model.index(row, 0).data(ProjectListModel::UIDRole).toString();
    return list;
}

// Writes down each hand-over to the cloud as one line.
class RecordingDispatcher : public SyncDispatcher
{
public:
    QStringList calls;
    // Returning true tells the model that the request was taken, so the command under test goes on
    // to its normal end.
    bool dispatchSyncRequest(const QString &changetype, const QString &table, const QString &uid) override
    {
        calls << changetype + " " + table + " " + uid;
        return true;
    }
    bool dispatchSyncRequests(const QString &changetype, const QString &table, const QStringList &uids) override
    {
        // A batch becomes a single line with its uids joined by commas. One call for 30 tasks can
        // thus be told from 30 calls for one task, which bulkChangeHandsOverOnce depends on.
        calls << changetype + " " + table + " " + uids.join(',');
        return true;
    }
};

// Stands for a database null. Converted to text, a null and an empty string are both empty, but a
// parent that is null and one that is blank are different things in these tables.
const QString kNull = QStringLiteral("<null>");

QString parentOf(const QString &table, const QString &uid)
{
    // The table name is put into the statement as it is, so callers pass fixed table names; the
    // uid is bound.
    const QVariant parent = value("select super_uid from " + table + " where uid=?", { uid });
    return parent.isNull() ? kNull : parent.toString();
}

// Every row of the tables the library writes, every column, as text.
QStringList libraryTables()
{
    QStringList dump;
    for (const char *table : { "aiprojects", "aicontexts", "aiitems", "aiitemcontext", "aiprojectcontext", "aiitemsorting",
                               "aiattachments", "aisynclog", "aisyncdispatch" }) {
        QSqlQuery query(TestDatabase::master());
        // Sorting by the first column gives the rows a repeatable order, so dumps taken before and
        // after a refused command can be compared line by line. A table that cannot be read gives
        // a single line that names it in place of a dump.
        if (!query.exec(QStringLiteral("select * from %1 order by 1").arg(QLatin1String(table))))
            return { QStringLiteral("unreadable: ") + QLatin1String(table) };
        while (query.next()) {
            QStringList values { QLatin1String(table) };
            // Nulls are written out as such, so a column changed from null to blank counts as a
            // change.
            for (int i = 0; i < query.record().count(); ++i)
                values << (query.isNull(i) ? kNull : query.value(i).toString());
            dump << values.join('|');
        }
    }
    return dump;
}

// "uid:name:parent:level:count" per row of the whole tree, in list order.
QStringList shownRows(const QAbstractItemModel &model, const QModelIndex &parent = QModelIndex())
{
    QStringList list;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        list << QStringList { index.data(ProjectListModel::UIDRole).toString(), index.data(ProjectListModel::NameRole).toString(),
                              index.data(ProjectListModel::SuperUIDRole).toString(),
                              index.data(ProjectListModel::LevelRole).toString(), index.data(ProjectListModel::CountRole).toString() }
                    .join(':');
        // Each row is followed by the rows below it. The recursion matters after an add in place,
        // when the new row hangs below its parent's index and uids() would miss it.
        list << shownRows(model, index);
    }
    return list;
}

// Runs one library command by name; false when it reported a failure.
bool runLibraryCommand(ProjectListModel &model, const QString &command)
{
    // The index found for a uid need not be in the name column, and setData() decides by column
    // which field it writes, so the name cell of the same row is taken first.
    const auto rename = [&model](const QString &uid, const QString &name) {
        const QModelIndex row = model.indexForUID(uid);
        return model.setData(row.sibling(row.row(), ProjectListModel::NameColumn), name);
    };
    if (command == "add project")
        return !model.appendProject("New").isEmpty();
    // The last argument ends up in the project's category column, as appending() checks, so this
    // adds a row of category 1 below pA.
    if (command == "add folder below a project")
        return !model.appendRowAsChildReturningUID(-1, model.indexForUID("pA"), "Folder", QString(), "P", 1).isEmpty();
    if (command == "add project beside a row")
        return model.appendRowAsSibling(-1, model.indexForUID("pA1"), "Beside", QString(), "P", 0);
    if (command == "add context")
        return !model.appendRowAsChildReturningUID(-1, QModelIndex(), "Garage", QString(), "C", 0).isEmpty();
    if (command == "rename project")
        return rename("pA", "Renamed");
    if (command == "rename context")
        return rename("cHome", "Casa");
    // The row meant is the first one below pA's index. A freshly loaded list is flat and has none
    // there, so the caller has to add one in place before.
    if (command == "delete a row")
        return model.removeRows(0, 1, model.indexForUID("pA"));
    if (command == "delete project")
        return model.removeProject("pC");
    if (command == "delete context")
        return model.removeContext("cWork");
    if (command == "take a context off its tasks")
        return model.removeAssignmentsForContext("cHome");
    if (command == "delete task")
        return model.checkAndMarkItemAsDeleted("t1");
    // The new parent comes first, the moved row second: pA1 goes below pB.
    if (command == "move project")
        return model.moveAIProjectUIDToAIProjectUID("pB", "pA1");
    if (command == "move context")
        return model.moveAIContextUIDToAIContextUID("cWork", "cKitchen");
    // The order is the other way round here. The first uid is the row that is filed, the second
    // the row whose parent it takes: pC ends below pA, the parent of pA1.
    if (command == "file beside another project")
        return model.transferAIProjectSuperUID("pC", "pA1");
    if (command == "reorder")
        return model.rewriteProjectSortOrder({ "pB", "pC", "pA" });
    // What became of the write is not read here, so false is the answer for a success as well.
    // Callers tell the two apart by the stored rows and the notice.
    if (command == "set one place") {
        model.saveProjectSortOrder("pC", 5);
        return false;
    }
    if (command == "drop the manual order") {
        model.removeProjectSortOrder();
        return false;
    }
    if (command == "move all completed to trash")
        return model.moveAllCompletedToTrash();
    if (command == "move all overdue to today")
        return model.moveAllOverdueToToday();
    if (command == "empty trash")
        return model.emptyTrash();
    // The callers expect a refusal, so a misspelt command must not look like one. The answer true
    // makes their check fail.
    qWarning() << "unknown command" << command;
    return true;
}
}

// Holds one test for each behaviour of the model. The slots ending in _data supply the rows for
// the test of the same name, and a fresh database with cleared settings comes before each row.
class TestProjectListModel : public QObject
{
    Q_OBJECT

    ProjectListModel *projects(int sortOrder = 1, int level = 0)
    {
        // The test object is the parent, though most callers also hold the model in a
        // QScopedPointer. That is no double delete, because a deleted QObject leaves its parent's
        // list of children.
        return new ProjectListModel(TestDatabase::master(), QString(), QString(), sortOrder, level, 1, this);
    }

private slots:
    void init()
    {
        // Folded rows and the interface scale live in the settings, so they would pass from test
        // to test. The cached scale is dropped after the clearing; dropped before it, a read in
        // between could bring the old value back. The database stays empty here, and a test that
        // needs the fixture calls build() itself.
        QSettings().clear();
        UiScaleSetting::invalidate();
        QVERIFY(!TestDatabase::openFreshSQLite("library").isEmpty());
    }

    void newDatabase()
    {
        // An empty library still shows the fixed rows of the projects' list, the archive heading
        // with Completed and Trash, both at 0. The focus and context lists have no fixed rows and
        // start empty.
        QCOMPARE(rows(ProjectListModel(TestDatabase::master(), QString(), QString(), 0, 0, 1)), fixedRows("0", "0"));
        QCOMPARE(ProjectListModel(TestDatabase::master(), QString(), QString(), 0, 0, 0).rowCount(), 0);
        QCOMPARE(ProjectListModel(TestDatabase::master(), QString(), QString(), 0, 0, 2).rowCount(), 0);
    }

    void trees_data() { treesData(); }
    void trees()
    {
        build();
        checkTree();
    }

    void rolesAndShape()
    {
        build();
        QScopedPointer<ProjectListModel> model(projects());
        const QModelIndex alpha = model->indexForUID("pA");
        QVERIFY(alpha.isValid());
        QCOMPARE(alpha.data(ProjectListModel::HasChildrenRole).toBool(), true);
        QCOMPARE(alpha.data(ProjectListModel::IsOpenedRole).toBool(), true);
        QCOMPARE(alpha.data(ProjectListModel::SuperUIDRole).toString(), QString());
        QCOMPARE(alpha.data(ProjectListModel::ModelTypeRole).toString(), QStringLiteral("P"));
        QCOMPARE(alpha.data(ProjectListModel::SharedItRole).toString(), QStringLiteral("2"));
        QVERIFY(alpha.data(ProjectListModel::IconPathRole).toString().contains("isbProjectFolder"));
        const QModelIndex charlie = model->indexForUID("pC");
        QCOMPARE(charlie.data(ProjectListModel::HasChildrenRole).toBool(), false);
        QCOMPARE(charlie.data(ProjectListModel::SharedItRole).toString(), QString());
        QCOMPARE(model->indexForUID("pA1a").data(ProjectListModel::SuperUIDRole).toString(), QStringLiteral("pA1"));
        // Neither belongs to this list, although pS is stored: joined shared projects are shown by
        // the focus list, which is checked further down.
        QVERIFY(model->indexForUID("pD1").isValid() == false);
        QVERIFY(model->indexForUID("pS").isValid() == false);
        QCOMPARE(model->indexForUID("GLOBAL DELETED").row(), model->rowCount() - 1);
        QCOMPARE(model->indexForUID("INTERNAL ARCHIVES").data(ProjectListModel::IconPathRole).toString(), QString());
        // By Qt's convention, children hang below column 0. Answering 0 for another column keeps a
        // view from finding the same children once per column.
        QCOMPARE(model->rowCount(model->index(0, 1)), 0);
        QCOMPARE(model->flags(QModelIndex()), Qt::NoItemFlags);
        QCOMPARE(model->headerData(3, Qt::Horizontal).toString(), QStringLiteral("count"));
        QCOMPARE(model->roleNames().size(), 18);
        QCOMPARE(ProjectListModel::columnNameForIndex(13), QStringLiteral("i_shared_it"));
        // An index without a column gives an empty name, so callers may ask without checking the
        // range first.
        QCOMPARE(ProjectListModel::columnNameForIndex(18), QString());

        // In the focus list the shared project stands at level 0, without children, and its parent
        // role is an invalid value instead of an empty string. The type letter tells the lists
        // apart: F here, P for projects, C for contexts.
        ProjectListModel focus(TestDatabase::master(), QString(), QString(), 0, 0, 0);
        const QModelIndex shared = focus.indexForUID("pS");
        QCOMPARE(shared.data(ProjectListModel::LevelRole).toInt(), 0);
        QCOMPARE(shared.data(ProjectListModel::HasChildrenRole).toBool(), false);
        QCOMPARE(shared.data(ProjectListModel::IsOpenedRole).toBool(), false);
        QVERIFY(!shared.data(ProjectListModel::SuperUIDRole).isValid());
        QCOMPARE(shared.data(ProjectListModel::ModelTypeRole).toString(), QStringLiteral("F"));
        QCOMPARE(ProjectListModel(TestDatabase::master(), QString(), QString(), 0, 0, 2).index(0, 0).data(ProjectListModel::ModelTypeRole).toString(),
                 QStringLiteral("C"));
    }

    // Each row of the library shows its icons at the interface scale; the settings are read for the
    // scale once, however many rows there are.
    void rowIconsReadTheScaleSettingOnce_data()
    {
        QTest::addColumn<int>("moreProjects");
        QTest::newRow("a few rows") << 0;
        QTest::newRow("two hundred more") << 200;
    }
    void rowIconsReadTheScaleSettingOnce()
    {
        QFETCH(int, moreProjects);
        build();
        // One read of the settings per row would go unnoticed in a handful of rows. With 200 more
        // it would show up as hundreds of reads.
        for (int i = 0; i < moreProjects; ++i)
            project(QStringLiteral("more%1").arg(i), QStringLiteral("More %1").arg(i), null());
        QSettings settings;
        settings.setValue(QStringLiteral("appUIScaleFactorSource"), 1);
        settings.setValue(QStringLiteral("appUIScaleFactor"), 2);
        // The new values were written past the cache, so it has to be dropped before they can take
        // effect. That is also why exactly one read is expected below: the first icon fetches the
        // scale, the others reuse it.
        UiScaleSetting::invalidate();
        QScopedPointer<ProjectListModel> model(projects());
        QVERIFY(model->rowCount() > moreProjects);
        const int readsBefore = UiScaleSetting::reads();
        int icons = 0;
        for (int row = 0; row < model->rowCount(); ++row) {
            for (const int role : { int(ProjectListModel::IconPathRole), int(ProjectListModel::IconPathSelectedRole) }) {
                const QString path = model->index(row, 0).data(role).toString();
                // A heading such as INTERNAL ARCHIVES has no icon, so an empty path is no failure.
                if (path.isEmpty())
                    continue;
                QVERIFY2(path.endsWith(QLatin1String("@2x.png")), qPrintable(path));
                ++icons;
            }
        }
        // Both roles are asked for on each row, so 200 added projects alone give 400 icons.
        // Without this bound the loop could skip row after row and still pass.
        QVERIFY(icons > 2 * moreProjects);
        QCOMPARE(UiScaleSetting::reads() - readsBefore, 1);
    }

    // The project picker shows a line of a project's name, however long the stored one; the
    // library's rows and its rename read the whole name.
    void pickerShowsALineOfTheName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("short") << "Garden" << "Garden";
        // The text is cut at the first line break, and the ellipsis tells that there is more.
        QTest::newRow("lines") << "Garden\nand the shed" << QString("Garden") + QChar(0x2026);
        // Without a line break the length decides: kShownTextChars characters are kept and the
        // ellipsis is added to them. A name of a million characters makes certain that the limit
        // is reached.
        QTest::newRow("one long line") << QString(1000000, 'n')
                                       << QString(XAHelper::kShownTextChars, 'n') + QChar(0x2026);
    }
    void pickerShowsALineOfTheName()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        QVERIFY(TestDatabase::run("insert into aiprojects (uid, name) values ('pL', ?)", { name }));
        ProjectListModel model(TestDatabase::master(), QString(), QString(), 0, 0, ProjectListModel::ProjectPickerModel);
        const QModelIndex row = model.indexForUID("pL");
        QVERIFY(row.isValid());
        // The shortened text comes from SubjectRole alone. NameRole keeps the stored name, since a
        // rename that started from a shortened one would store it short.
        QCOMPARE(row.data(ProjectListModel::SubjectRole).toString(), shown);
        QCOMPARE(row.data(ProjectListModel::NameRole).toString(), name);
    }

    // A sync joins and leaves shared projects; the focus list's reload after it shows them as they are.
    void focusReloadFollowsTheJoinedProjects()
    {
        build();
        ProjectListModel focus(TestDatabase::master(), QString(), QString(), 0, 0, 0);
        QVERIFY(focus.indexForUID("pS").isValid());
        // Both changes are written past the model, as a sync would do it: pS is deleted, and pC
        // gets an owner in informonprogress, which makes it a joined project. The list learns of
        // them by the reload alone.
        QVERIFY(TestDatabase::run("update aiprojects set deleted_flag=1 where uid='pS'"));
        QVERIFY(TestDatabase::run("update aiprojects set informonprogress='owner@example.org' where uid='pC'"));
        focus.reloadSharedProjects();
        QVERIFY(!focus.indexForUID("pS").isValid());
        QVERIFY(focus.indexForUID("pC").isValid());
    }

    void loadOptionsHideRunStates()
    {
        build();
        QScopedPointer<ProjectListModel> model(projects());
        // With the first option off the inactive projects pB and pB1 drop out, so pC follows right
        // after pA2.
        model->setProjectLoadOptions(false, true, false);
        model->fullReloadFromDB();
        QCOMPARE(uids(*model).mid(0, 5), QStringList({ "pA", "pA1", "pA1a", "pA2", "pC" }));
        // Options also apply when the list is rebuilt from the loaded rows.
        model->setProjectLoadOptions(true, true, false);
        // A fold builds the list from rows already loaded, so no new load is needed to bring pB
        // back. pB1 stays hidden, since the third option is still off.
        model->collapseProject("pA");
        QCOMPARE(uids(*model).mid(0, 3), QStringList({ "pA", "pB", "pC" }));
    }

    void loadRunsFixedNumberOfStatements_data()
    {
        QTest::addColumn<int>("modelType");
        QTest::newRow("focus") << 0;
        QTest::newRow("projects") << 1;
        QTest::newRow("contexts") << 2;
        QTest::newRow("picker") << 3;
    }
    void loadRunsFixedNumberOfStatements()
    {
        QFETCH(int, modelType);
        build();
        QScopedPointer<ProjectListModel> model(new ProjectListModel(TestDatabase::master(), QString(), QString(), 0, 0, modelType));
        int small = 0;
        {
            // The recorder has a block of its own, so that it is gone before the next one is
            // created further down.
            StatementRecorder recorder;
            model->fullReloadFromDB();
            small = recorder.statements.size();
        }
        // The projects' list: its rows, their counts, sharing, the trash and the completed tasks
        // with the change log's place.
        QVERIFY(small > 0 && small <= 6);
        // Ten times the rows, nested deeper: the same statements.
        QString parent = "pA1a";
        // Builds a chain of 40 projects, each below the one before, with a context, a task and an
        // assignment for each. A query per project, per level or per context would now raise the
        // number of statements.
        for (int i = 0; i < 40; ++i) {
            const QString uid = QStringLiteral("deep%1").arg(i);
            project(uid, uid, parent);
            context("c" + uid, uid, i % 2 ? QVariant("cHome") : null(), 1);
            task("t" + uid, uid);
            assign("a" + uid, "t" + uid, "c" + uid);
            parent = uid;
        }
        project("sharedMore", "Shared More", null(), 0, 0, null(), "x");
        StatementRecorder recorder;
        // The counter of whole-library reads is compared by difference, as earlier loads have
        // raised it already.
        const quint64 walks = ProjectListModel::libraryWalks();
        model->fullReloadFromDB();
        QCOMPARE(recorder.statements.size(), small);
        // Every count of the list, the Completed and Trash rows' included, from one read.
        QCOMPARE(ProjectListModel::libraryWalks() - walks, quint64(1));
        // Folding and unfolding are answered from the loaded rows.
        recorder.statements.clear();
        // The context calls on a projects' model are part of the check: they too have to do
        // without a statement.
        model->collapseProject("pA");
        model->expandProject("pA");
        model->collapseContext("cHome");
        model->contextTreeExpandAll();
        QCOMPARE(recorder.statements, QStringList());
    }

    // A row is found by its uid, or not at all, as the rows stand after each kind of change: a
    // fold and an unfold, an add, a delete, a uid written, a reload.
    void rowsAreFoundAsTheListStands()
    {
        build();
        QScopedPointer<ProjectListModel> model(projects());
        // Keeps each uid that was ever shown. After a fold or a delete the vanished ones are
        // looked up as well, which catches an index of uids that still points at rows that are
        // gone.
        QStringList seen = uids(*model);
        const auto check = [&](const char *step) {
            for (const QString &uid : uids(*model)) {
                if (!seen.contains(uid))
                    seen << uid;
            }
            for (const QString &uid : qAsConst(seen)) {
                const QStringList shown = uids(*model);
                const QModelIndex row = model->indexForUID(uid);
                const int expected = shown.indexOf(uid);
                // Found and shown have to agree in both directions. For a shown uid the row number
                // is compared too, so an index that was not shifted after an insert fails here.
                QVERIFY2(row.isValid() == (expected >= 0), qPrintable(QString("%1: %2").arg(step, uid)));
                if (row.isValid()) {
                    QCOMPARE(row.row(), expected);
                    QCOMPARE(row.data(ProjectListModel::UIDRole).toString(), uid);
                }
            }
        };
        check("loaded");
        model->collapseProject("pA");
        check("folded");
        model->expandProject("pA");
        check("unfolded");
        model->collapseProject("pA1");
        check("subfolder folded");
        model->expandProject("pA1");
        check("subfolder unfolded");
        QVERIFY(runLibraryCommand(*model, "add folder below a project"));
        check("folder added");
        QVERIFY(runLibraryCommand(*model, "delete a row"));
        check("row deleted");
        const QModelIndex charlie = model->indexForUID("pC");
        // Writing the uid column changes the key the row is found by. From here on the old uid has
        // to be unknown and the new one has to lead to the same row, without a reload.
        QVERIFY(model->setData(charlie.sibling(charlie.row(), ProjectListModel::UIDColumn), "pZ"));
        check("uid written");
        QVERIFY(!model->indexForUID("pC").isValid());
        QVERIFY(model->indexForUID("pZ").isValid());
        model->reloadProjects();
        check("reloaded");
    }

    void collapseAndExpand()
    {
        build();
        QScopedPointer<ProjectListModel> model(projects());
        QSignalSpy reloads(model.data(), &ProjectListModel::projectListDidReload);
        QSignalSpy resets(model.data(), &QAbstractItemModel::modelReset);
        // pA1, pA1a and pA2 leave the list together, while pA keeps its place and still says that
        // it has children, so that the view can offer to open it again.
        model->collapseProject("pA");
        QCOMPARE(uids(*model).mid(0, 4), QStringList({ "pA", "pB", "pB1", "pC" }));
        const QModelIndex alpha = model->indexForUID("pA");
        QCOMPARE(alpha.data(ProjectListModel::IsOpenedRole).toBool(), false);
        QCOMPARE(alpha.data(ProjectListModel::HasChildrenRole).toBool(), true);
        QCOMPARE(reloads.count(), 2);
        QCOMPARE(QSettings().value("projectsCollapsedCount").toInt(), 1);

        // Collapsing again, or expanding what is open, changes nothing.
        reloads.clear();
        resets.clear();
        model->collapseProject("pA");
        // pC has no children and was not folded, so there is nothing to open. Without this rule a
        // needless reset would make the view lose its place.
        model->expandProject("pC");
        QCOMPARE(reloads.count(), 0);
        QCOMPARE(resets.count(), 0);

        // A new model shows the saved state only from its next reload on; a picker never folds.
        QScopedPointer<ProjectListModel> second(projects());
        QVERIFY(second->indexForUID("pA1").isValid());
        second->reloadProjects();
        QVERIFY(!second->indexForUID("pA1").isValid());
        ProjectListModel picker(TestDatabase::master(), QString(), QString(), 1, 0, 3);
        picker.reloadProjects();
        QVERIFY(picker.indexForUID("pA1").isValid());

        // A uid stored twice goes with one expand.
        {
            // Writes the stored form by hand, with the same uid in both entries. The number of
            // entries is kept a second time under projectsCollapsedCount, and the two have to
            // agree for both entries to be read back.
            QSettings settings;
            settings.beginWriteArray("projectsCollapsed");
            for (int i = 0; i < 2; ++i) {
                settings.setArrayIndex(i);
                settings.setValue("collapsedProject", "pA");
            }
            settings.endArray();
            settings.setValue("projectsCollapsedCount", 2);
        }
        model->loadProjectTreeCollapsedState(true);
        QCOMPARE(model->collapsedProjectList(), QStringList({ "pA", "pA" }));
        // One expand has to remove both entries. If one stayed, the project would be closed again
        // at the next reload although the user had opened it.
        model->expandProject("pA");
        QCOMPARE(model->collapsedProjectList(), QStringList());
        QVERIFY(model->indexForUID("pA1a").isValid());

        // Opens the active projects and folds the inactive ones: what is left as folded is pB and
        // pB1, the same two that getInactiveProjectUIDList() gives.
        model->projectTreeExpandActive();
        QCOMPARE(model->collapsedProjectList(), QStringList({ "pB", "pB1" }));
        QVERIFY(!model->indexForUID("pB1").isValid());

        // The stored list also takes projects without children and the joined ones, pS and pS2,
        // which this list does not show. The entries starting with GLOBAL are left out of the
        // comparison.
        model->projectTreeCollapseAll();
        QStringList collapsed = model->collapsedProjectList();
        collapsed.erase(std::remove_if(collapsed.begin(), collapsed.end(),
                                       [](const QString &uid) { return uid.startsWith("GLOBAL"); }),
                        collapsed.end());
        QCOMPARE(collapsed, QStringList({ "pA", "pA1", "pA1a", "pA2", "pB", "pB1", "pC", "pS", "pS2" }));
        QCOMPARE(uids(*model).mid(0, 3), QStringList({ "pA", "pB", "pC" }));

        model->projectTreeExpandAll();
        QCOMPARE(QSettings().value("projectsCollapsedCount").toInt(), 0);
        model->loadProjectTreeCollapsedState(false);
        QCOMPARE(model->collapsedProjectList(), QStringList());

        ProjectListModel contexts(TestDatabase::master(), QString(), QString(), 1, 0, 2);
        // Three contexts are folded, which hides cKitchen below cHome. Opening cHome takes one
        // entry away, so 2 remain stored, the folded and still childless cKitchen among them.
        contexts.contextTreeCollapseAll();
        QCOMPARE(uids(contexts), QStringList({ "cHome", "cWork" }));
        contexts.expandContext("cHome");
        QCOMPARE(uids(contexts), QStringList({ "cHome", "cKitchen", "cWork" }));
        QCOMPARE(QSettings().value("contextsCollapsedCount").toInt(), 2);
    }

    // One fold moves only the rows below the folded row, the other rows keep their items, and the
    // list is then what a fresh load of the stored state shows.
    void foldMovesOnlyTheRowsBelow_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("foldedBefore");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("open");
        QTest::addColumn<int>("moved");
        // The tree below pA holds pA1, pA1a, pA1b, pA2, pA2a and pA2a1, so closing it moves 6
        // rows. With pA1 closed before, its two children are hidden already and 4 are left.
        // Opening pA while pA1 and pA2a stay closed brings back pA1, pA2 and pA2a, which makes 3.
        QTest::newRow("collapse a tree") << 1 << QStringList() << "pA" << false << 6;
        QTest::newRow("collapse with a folded sub-folder") << 1 << QStringList { "pA1" } << "pA" << false << 4;
        QTest::newRow("collapse a nested folder") << 1 << QStringList() << "pA2" << false << 2;
        QTest::newRow("expand, sub-folders stay folded") << 1 << QStringList { "pA1", "pA2a", "pA" } << "pA" << true << 3;
        QTest::newRow("expand a nested folder") << 1 << QStringList { "pA2a" } << "pA2a" << true << 1;
        // With pA closed, pA2 is not in the list. The fold is still stored, but no row moves and
        // no signal is due.
        QTest::newRow("fold below a folded row") << 1 << QStringList { "pA" } << "pA2" << false << 0;
        QTest::newRow("collapse a row without children") << 1 << QStringList() << "pC" << false << 0;
        // cPantry is hidden below the folded cKitchen already, so closing cHome takes away
        // cKitchen alone.
        QTest::newRow("context tree") << 2 << QStringList { "cKitchen" } << "cHome" << false << 1;
        QTest::newRow("context expand") << 2 << QStringList { "cKitchen", "cHome" } << "cHome" << true << 1;
    }
    void foldMovesOnlyTheRowsBelow()
    {
        QFETCH(int, type);
        QFETCH(QStringList, foldedBefore);
        QFETCH(QString, folder);
        QFETCH(bool, open);
        QFETCH(int, moved);
        build();
        // The fixture's tree gets further rows here, so that a folder with folded and unfolded
        // sub-folders can be tried in both lists.
        project("pA1b", "Alpha One B", "pA1");
        project("pA2a", "Alpha Two A", "pA2");
        project("pA2a1", "Alpha Two A One", "pA2a");
        context("cPantry", "Pantry", "cKitchen", 2);
        const bool projects = type == ProjectListModel::ProjectsModel;
        auto fold = [projects](ProjectListModel &model, const QString &uid, bool opened) {
            if (projects)
                opened ? model.expandProject(uid) : model.collapseProject(uid);
            else
                opened ? model.expandContext(uid) : model.collapseContext(uid);
        };
        // The list as the program starts: the stored state, then the first load.
        auto started = [type] {
            // Created without its own load, the model applies the stored folds in the explicit
            // load that follows. A model that loads in its constructor would show them only after
            // its next reload.
            auto *model = new ProjectListModel(TestDatabase::master(), QString(), QString(), 1, 0, type, nullptr, false);
            model->fullReloadFromDB();
            return model;
        };
        {
            // This model exists only to write the folds into the settings. The model under test is
            // created after it, so it starts with them as the program would.
            QScopedPointer<ProjectListModel> setup(started());
            for (const QString &uid : foldedBefore)
                fold(*setup, uid, false);
        }
        QScopedPointer<ProjectListModel> model(started());
        // Checks on each signal that the model's row numbers and parents fit together, so a range
        // that is announced wrongly fails at the moment it happens.
        QAbstractItemModelTester tester(model.data(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Persistent indexes follow their row when others are inserted or removed above it, and
        // turn invalid when the row itself goes. That makes it possible to tell a kept row from
        // one that was removed and put back.
        QVector<QPersistentModelIndex> before;
        for (int row = 0; row < model->rowCount(); ++row)
            before.append(model->index(row, 0));
        // For a folder that is hidden this is -1, the row of an invalid index. It is used only
        // where rows moved, and then the folder is shown.
        const int folderRow = model->indexForUID(folder).row();
        QSignalSpy resets(model.data(), &QAbstractItemModel::modelAboutToBeReset);
        QSignalSpy inserted(model.data(), &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(model.data(), &QAbstractItemModel::rowsRemoved);
        StatementRecorder recorder;
        fold(*model, folder, open);

        QCOMPARE(resets.count(), 0);
        QCOMPARE(recorder.statements, QStringList());
        QSignalSpy &changes = open ? inserted : removed;
        QCOMPARE((open ? removed : inserted).count(), 0);
        QCOMPARE(changes.count(), moved > 0 ? 1 : 0);
        if (moved > 0) {
            // The arguments of both signals are parent, first row and last row. With pA at row 0
            // and 6 rows below it, the range is 1 to 6.
            QCOMPARE(changes.first().at(1).toInt(), folderRow + 1);
            QCOMPARE(changes.first().at(2).toInt(), folderRow + moved);
        }
        // Every row still shown is the item it was: the view keeps its delegate.
        int kept = 0;
        for (const QPersistentModelIndex &row : before)
            kept += row.isValid() ? 1 : 0;
        // A collapse may cost exactly the rows it hides, an expand none. A reset would have made
        // the persistent indexes invalid and left 0.
        QCOMPARE(kept, before.size() - (open ? 0 : moved));
        QCOMPARE(model->indexForUID(folder).data(ProjectListModel::IsOpenedRole).toBool(), open);

        QScopedPointer<ProjectListModel> fresh(started());
        // Adds to the row's text whether it has children and whether it is open. Two lists can
        // show the same rows and still differ in their fold marks.
        auto shape = [](const QAbstractItemModel &list) {
            QStringList shown;
            for (int row = 0; row < list.rowCount(); ++row) {
                const QModelIndex index = list.index(row, 0);
                shown << rows(list).at(row) + QLatin1Char(':')
                        + QString::number(index.data(ProjectListModel::HasChildrenRole).toBool()) + QLatin1Char(':')
                        + QString::number(index.data(ProjectListModel::IsOpenedRole).toBool());
            }
            return shown;
        };
        QCOMPARE(shape(*model), shape(*fresh));
        // And back: the list is the one it started from.
        fold(*model, folder, !open);
        QScopedPointer<ProjectListModel> back(started());
        QCOMPARE(shape(*model), shape(*back));
        QCOMPARE(resets.count(), 0);
    }

    void loadedRowsFollowLevelAndSortChanges()
    {
        build();
        QScopedPointer<ProjectListModel> model(projects());
        model->setAuthenticationLevel(3, false);
        // The counts shown after the fold have to fit the level set just before: 2 tasks for pA at
        // level 3, where it has 1 at level 0. A list rebuilt with the counts of the first load
        // would show the old number.
        model->collapseProject("pB");
        QCOMPARE(model->indexForUID("pA").data(ProjectListModel::CountRole).toString(), QStringLiteral("2"));
        // Order 0 is the manual one, in which the fixture has pC first; order 1 goes by name. The
        // unfold has to sort the loaded rows anew without reading them.
        model->setProjectSortOrder(0);
        model->expandProject("pB");
        QCOMPARE(uids(*model).first(), QStringLiteral("pC"));
    }

    // A renamed row takes its place by name at the next reload, a fold or unfold included.
    void renamedRowTakesItsPlaceAtTheNextFold_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("uid");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("folded");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("elsewhere");
        QTest::newRow("project") << 1 << "pA" << "Zulu" << "pB" << "pC" << "pA" << false;
        QTest::newRow("context") << 2 << "cWork" << "Attic" << "cHome" << "cWork" << "cHome" << false;
        // The last two rows repeat the first two with the name written straight into the table.
        // The model then hears of it by reading that one row again.
        QTest::newRow("project renamed elsewhere, row read again") << 1 << "pA" << "Zulu" << "pB" << "pC" << "pA" << true;
        QTest::newRow("context renamed elsewhere, row read again") << 2 << "cWork" << "Attic" << "cHome" << "cWork" << "cHome" << true;
    }
    void renamedRowTakesItsPlaceAtTheNextFold()
    {
        QFETCH(int, type);
        QFETCH(QString, uid);
        QFETCH(QString, name);
        QFETCH(QString, folded);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, elsewhere);
        build();
        ProjectListModel model(TestDatabase::master(), QString(), QString(), 1, 0, type);
        if (elsewhere) {
            // Written past the model, so its loaded rows still have the old name until the row is
            // read again. Sorting by that stale name at the next fold is the mistake this case is
            // for.
            sql(type == 1 ? "update aiprojects set name=? where uid=?" : "update aicontexts set subject=? where uid=?", { name, uid });
            if (type == 1)
                model.reloadProjectFromDatabaseForUID(uid);
            else
                model.reloadContextFromDatabaseForUID(uid);
            QCOMPARE(model.indexForUID(uid).data(ProjectListModel::NameRole).toString(), name);
        } else {
            const QModelIndex row = model.indexForUID(uid);
            QVERIFY(model.setData(row.sibling(row.row(), ProjectListModel::NameColumn), name));
        }
        if (type == 1) {
            // Folding and unfolding another row rebuilds the list twice and leaves its folds as
            // they were, so the renamed row is the one thing that can change place.
            model.collapseProject(folded);
            model.expandProject(folded);
        } else {
            model.collapseContext(folded);
            model.expandContext(folded);
        }
        const QStringList order = uids(model);
        // The first uid has to be in the list: a missing one gives -1, which would count as
        // standing before the other. A missing second one fails by itself, as no place is below
        // -1.
        QVERIFY2(order.contains(first) && order.indexOf(first) < order.indexOf(second), qPrintable(order.join(',')));
    }

    void sharedAccessType_data()
    {
        QTest::addColumn<QString>("uid");
        QTest::addColumn<QString>("expected");
        QTest::newRow("own project shared") << "pA" << "2";
        QTest::newRow("long access type: its last letter") << "pS" << "R";
        QTest::newRow("short access type") << "pS2" << "1";
        QTest::newRow("not shared") << "pB" << "";
        // The uid would end the statement and drop the table if it were pasted into the SQL. The
        // answer has to be empty, and pA still has to be there afterwards.
        QTest::newRow("quote in uid is data") << "p'); drop table aiprojects; --" << "";
    }
    void sharedAccessType()
    {
        QFETCH(QString, uid);
        QFETCH(QString, expected);
        build();
        QScopedPointer<ProjectListModel> model(projects());
        QCOMPARE(model->sharedAccessTypeForUID(uid), expected);
        QCOMPARE(TestDatabase::count("aiprojects", "uid='pA'"), 1);
    }

    // A change of one task while a TaskChange lives: each row asked for shows the count a fresh
    // count gives, without a counting statement when that task alone was written.
    void countsFollowOneTaskChange_data()
    {
        // The first three columns say what is written while the TaskChange lives. The last says
        // whether the counts may follow without a counting statement.
        QTest::addColumn<QString>("task");
        QTest::addColumn<QString>("write");
        QTest::addColumn<bool>("anotherTaskToo");
        QTest::addColumn<bool>("followed");
        const QString remove = QStringLiteral("update aiitems set deleted_flag=1 where uid=?");
        QTest::newRow("open task of two assignments deleted") << "t1" << remove << false << true;
        QTest::newRow("completed task deleted") << "t3" << remove << false << true;
        QTest::newRow("deleted task restored") << "t7" << "update aiitems set deleted_flag=0 where uid=?" << false << true;
        QTest::newRow("completed") << "t1" << "update aiitems set completed_dt='2026-05-01 10:00:00 +0000' where uid=?"
                                   << false << true;
        QTest::newRow("reopened") << "t3" << "update aiitems set completed_dt=null where uid=?" << false << true;
        QTest::newRow("moved to another project") << "t1" << "update aiitems set aiprojects_uid='pC' where uid=?" << false
                                                  << true;
        QTest::newRow("assignment taken off") << "t1" << "update aiitemcontext set deleted_flag=1 where itemuid=?" << false
                                              << true;
        // Task t4 is protected above level 0, so it was in no count before. Deleting it must not
        // lower a count or raise Trash.
        QTest::newRow("above the level: counted nowhere") << "t4" << remove << false << true;
        // t6 lies in the trash already, so purging it lowers the Trash row and leaves the project
        // counts alone.
        QTest::newRow("purged from the trash") << "t6" << "update aiitems set deleted_flag=2 where uid=?" << false << true;
        QTest::newRow("another task written too") << "t1" << remove << true << false;
    }
    void countsFollowOneTaskChange()
    {
        QFETCH(QString, task);
        QFETCH(QString, write);
        QFETCH(bool, anotherTaskToo);
        QFETCH(bool, followed);
        build();
        QScopedPointer<ProjectListModel> projectModel(projects());
        QScopedPointer<ProjectListModel> contextModel(
            new ProjectListModel(TestDatabase::master(), QString(), QString(), 1, 0, ProjectListModel::ContextsModel, this));
        QStringList counting;
        {
            // The TaskChange is opened before the task is written and stays alive until the rows
            // are counted again. The write is then reported with addChangeOnTableForUID(), and
            // only after that are the rows asked for their counts.
            const ProjectListModel::TaskChange change(projectModel.data(), task);
            sql(write, { task });
            projectModel->addChangeOnTableForUID("UPDATE", "aiitems", task);
            if (anotherTaskToo) {
                sql("update aiitems set deleted_flag=1 where uid='t2'");
                // A second task was reported, so the difference made by the first one no longer
                // explains the counts, and they have to be read by a statement again.
                projectModel->addChangeOnTableForUID("UPDATE", "aiitems", "t2");
            }
            StatementRecorder recorder;
            const quint64 walks = ProjectListModel::libraryWalks();
            // One TaskChange serves both lists, although it was opened on the projects' model: the
            // contexts have to follow the same task.
            for (ProjectListModel *model : { projectModel.data(), contextModel.data() }) {
                for (int row = 0; row < model->rowCount(); ++row)
                    model->updateCountForIndex(model->index(row, 0));
            }
            // Counting can happen in two ways, by a statement for one row or by a read of the
            // whole library. The second is not found by this text, so the counter is compared as
            // well and added to the list as a line.
            counting = recorder.statements.filter(QStringLiteral("count(distinct"));
            if (ProjectListModel::libraryWalks() != walks)
                counting << QStringLiteral("the library's counts read whole");
        }
        QCOMPARE(counting.isEmpty(), followed);
        for (ProjectListModel *model : { projectModel.data(), contextModel.data() }) {
            for (int row = 0; row < model->rowCount(); ++row) {
                const QModelIndex index = model->index(row, 0);
                const QString uid = index.data(ProjectListModel::UIDRole).toString();
                // The heading has no count of its own to compare.
                if (uid == QLatin1String("INTERNAL ARCHIVES"))
                    continue;
                // Level 0 is the level both models were created with, so the two numbers are
                // counted under the same protection.
                const QString fresh = model == contextModel.data() ? ProjectListModel::countItemsForContext(uid, 0)
                                                                   : ProjectListModel::countItemsForProject(uid, 0);
                QVERIFY2(index.data(ProjectListModel::CountRole).toString() == fresh,
                         qPrintable(uid + ": " + index.data(ProjectListModel::CountRole).toString() + " not " + fresh));
            }
        }
    }

    void countsAndLookups()
    {
        build();
        QScopedPointer<ProjectListModel> model(projects());
        QCOMPARE(ProjectListModel::countItemsForContext("cHome", 0), QStringLiteral("1"));
        // One of cHome's two tasks is protected: it is left out at level 0 and counted at level 3.
        QCOMPARE(ProjectListModel::countItemsForContext("cHome", 3), QStringLiteral("2"));
        QCOMPARE(ProjectListModel::countItemsForProject("GLOBAL COMPLETED", 0), QStringLiteral("1"));
        QCOMPARE(ProjectListModel::countItemsForProject("GLOBAL DELETED", 0), QStringLiteral("2"));
        QCOMPARE(ProjectListModel::countItemsForProject("GLOBAL INBOX", 0), QStringLiteral("1"));
        // An empty protection level always counts (SQLite keeps the text).
        task("tEmpty", "pC", QString(""));
        QCOMPARE(ProjectListModel::countItemsForProject("pC", 0), QStringLiteral("1"));

        QSignalSpy changed(model.data(), &QAbstractItemModel::dataChanged);
        const QModelIndex charlie = model->indexForUID("pC");
        // tEmpty was written straight into the table, so the row still shows the count of its
        // load. The update has to read 1 and announce it with a single dataChanged signal.
        model->updateCountForIndex(charlie);
        QCOMPARE(charlie.data(ProjectListModel::CountRole).toString(), QStringLiteral("1"));
        QCOMPARE(changed.count(), 1);
        model->recountItemsForAllProjects();
        QCOMPARE(model->indexForUID("GLOBAL DELETED").data(ProjectListModel::CountRole).toString(), QStringLiteral("2"));

        QCOMPARE(model->countSharedProjects(), 2);
        QCOMPARE(model->countOpenTasks(QDateTime(), QDateTime()), 5);
        // The two are not interchangeable: this gives 1 where the Trash row shows 2.
        QCOMPARE(model->countDeletedTasks(), 1);
        QCOMPARE(model->countCompletedTasks(QDateTime(), QDateTime(), false), 1);
        model->setAuthenticationLevel(5, false);
        // The same model counts more once the level is raised: 5 open tasks at level 0, tEmpty
        // among them, and 7 at level 5.
        QCOMPARE(model->countOpenTasks(QDateTime(), QDateTime()), 7);

        const QDateTime from(QDate(2031, 5, 1), QTime(0, 0));
        const QDateTime till(QDate(2031, 5, 31), QTime(23, 59));
        const QString inside = XAHelper::toStoredDateTimeText(from.addDays(3));
        // t9 gets both dates inside the window and has to be counted once. At level 0 the due
        // count is 3, and at level 3 the one protected task comes in, which makes the four tasks
        // written here.
        sql("update aiitems set review_dt=? where uid in ('t1', 't2', 't9')", { inside });
        sql("update aiitems set end_dt=? where uid in ('t5', 't9')", { inside });
        model->setAuthenticationLevel(0, false);
        QCOMPARE(model->countDueTasks(from, till, false, false), 3);
        model->setAuthenticationLevel(3, false);
        QCOMPARE(model->countDueTasks(from, till, false, false), 4);
        QCOMPARE(model->countOpenTasks(from, till), 3);

        QCOMPARE(model->nameForUID("INTERNAL REVIEW TODAY"), QStringLiteral("Today"));
        QCOMPARE(model->nameForUID("pA"), QStringLiteral("Alpha"));
        QCOMPARE(model->nameForUID("nope"), QString());
        QCOMPARE(model->projectHasSubprojects("pA"), true);
        QCOMPARE(model->projectHasSubprojects("pD"), true);
        QCOMPARE(model->contextHasSubcontexts("cWork"), false);
    }

    // The dashboard's library totals, read in one statement, equal the three counts read apart.
    void libraryTotalsEqualTheSeparateCounts_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QList<int>>("totals");
        // Raising the level changes the open total alone, by one each time: 8, 9, 10. The
        // completed and deleted totals are the same at all three levels.
        QTest::newRow("level 0") << 0 << QList<int> { 8, 3, 2 };
        QTest::newRow("level 3") << 3 << QList<int> { 9, 3, 2 };
        QTest::newRow("level 5") << 5 << QList<int> { 10, 3, 2 };
    }
    void libraryTotalsEqualTheSeparateCounts()
    {
        QFETCH(int, level);
        QFETCH(QList<int>, totals);
        build();
        const QString done = XAHelper::currentStoredDateTimeText();
        const QString past = XAHelper::toStoredDateTimeText(QDateTime::currentDateTime().addDays(-3));
        // These rows sit on the borders between the three counts: overdue with and without
        // repetition, completed and overdue, completed and in the trash, purged, a blank instead
        // of a null for completion and level, and a trashed task of level 9, above the three
        // levels tried.
        task("repeating", "pA", null(), 0, null(), past);
        sql("update aiitems set repeat='d01' where uid='repeating'");
        task("overdue", "pA", null(), 0, null(), past);
        task("overdueDone", "pA", null(), 0, done, past);
        task("trashedDone", "pA", null(), 1, done);
        task("purged", "pA", null(), 2);
        task("blankCompletion", "pA", null(), 0, QString(""));
        task("blankLevel", "pA", QString(""));
        task("highTrashed", "pA", 9, 1);
        QScopedPointer<ProjectListModel> model(projects());
        model->setAuthenticationLevel(level, false);
        const ProjectListModel::LibraryTotals read = model->countLibraryTotals();
        QCOMPARE((QList<int> { read.open, read.completed, read.deleted }),
                 (QList<int> { model->countOpenTasks(QDateTime(), QDateTime()),
                               model->countCompletedTasks(QDateTime(), QDateTime(), false), model->countDeletedTasks() }));
        // Compared with fixed numbers too, since the single statement and the separate counts
        // could agree and both be wrong.
        QCOMPARE((QList<int> { read.open, read.completed, read.deleted }), totals);
    }

    // The Completed row follows the tasks written since it was read, each written task read again,
    // and ends as a count of the whole table would; a batch beyond the change limit, or a change
    // log that went back, reads the completed tasks whole.
    void completedCountFollowsTheChangeLog_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("readWhole");
        QTest::newRow("nothing written") << "nothing" << false;
        QTest::newRow("completed") << "complete" << false;
        QTest::newRow("reopened") << "reopen" << false;
        QTest::newRow("completed task deleted") << "delete" << false;
        QTest::newRow("deleted task restored completed") << "restore" << false;
        QTest::newRow("protected above the level") << "protect" << false;
        QTest::newRow("completed task added") << "add" << false;
        QTest::newRow("row removed") << "remove" << false;
        QTest::newRow("renamed only") << "rename" << false;
        QTest::newRow("many at once") << "many" << true;
        QTest::newRow("change log emptied") << "logEmptied" << true;
    }
    void completedCountFollowsTheChangeLog()
    {
        QFETCH(QString, change);
        QFETCH(bool, readWhole);
        build();
        // A log that holds changes already, as a library's does.
        QVERIFY(XADBHelper::writeChangeLogRow(TestDatabase::master(), "UPDATE", "aiitems", "t9"));
        QScopedPointer<ProjectListModel> model(projects());
        const QModelIndex completedRow = model->indexForUID("GLOBAL COMPLETED");
        QCOMPARE(completedRow.data(ProjectListModel::CountRole).toString(), QStringLiteral("1"));
        const QString done = XAHelper::currentStoredDateTimeText();
        // Writes a task and its change-log row together. The model hears of the task through the
        // log, so a write without its log row would stay unseen by the cheap recount.
        const auto logged = [](const QString &statement, const QVariantList &binds, const QString &uid) {
            sql(statement, binds);
            QVERIFY(XADBHelper::writeChangeLogRow(TestDatabase::master(), "UPDATE", "aiitems", uid));
        };
        if (change == "complete") {
            logged("update aiitems set completed_dt=? where uid='t1'", { done }, "t1");
        } else if (change == "reopen") {
            logged("update aiitems set completed_dt=null where uid='t3'", {}, "t3");
        } else if (change == "delete") {
            logged("update aiitems set deleted_flag=1 where uid='t3'", {}, "t3");
        } else if (change == "restore") {
            logged("update aiitems set deleted_flag=null, completed_dt=? where uid='t7'", { done }, "t7");
        } else if (change == "protect") {
            logged("update aiitems set protectionlevel=5 where uid='t3'", {}, "t3");
        } else if (change == "add") {
            task("tNew", "pC", null(), 0, done);
            QVERIFY(XADBHelper::writeChangeLogRow(TestDatabase::master(), "INSERT", "aiitems", "tNew"));
        } else if (change == "remove") {
            // The log names a task that can no longer be read. Its absence has to count as not
            // completed, so the row goes from 1 to 0.
            logged("delete from aiitems where uid='t3'", {}, "t3");
        } else if (change == "rename") {
            logged("update aiitems set name='renamed' where uid='t3'", {}, "t3");
        } else if (change == "many") {
            // 600 logged changes exceed what is followed one by one. Every second task is
            // completed, which adds 300 to the one of the fixture, so the row has to end at 301.
            // One transaction keeps the many inserts together.
            QVERIFY(TestDatabase::master().transaction());
            for (int i = 0; i < 600; ++i) {
                const QString uid = QStringLiteral("tMany%1").arg(i);
                task(uid, "pC", null(), 0, i % 2 ? QVariant(done) : null());
                QVERIFY(XADBHelper::writeChangeLogRow(TestDatabase::master(), "INSERT", "aiitems", uid));
            }
            QVERIFY(TestDatabase::master().commit());
        } else if (change == "logEmptied") {
            // The log is now behind the place the model remembers, and t1 is completed without a
            // log row. Following the log would find nothing, so only reading the completed tasks
            // whole gives the right count.
            sql("delete from aisynclog");
            sql("update aiitems set completed_dt=? where uid='t1'", { done });
        }
        StatementRecorder recorder;
        model->updateCountForIndex(completedRow);
        // The whole read is known by its text, which asks for completion over the entire table.
        // Reading single tasks again after a change uses another condition and is not matched.
        const bool readAll = std::any_of(recorder.statements.cbegin(), recorder.statements.cend(), [](const QString &statement) {
            return statement.contains("from aiitems ai where ai.completed_dt is not null");
        });
        QCOMPARE(readAll, readWhole);
        QCOMPARE(completedRow.data(ProjectListModel::CountRole).toString(),
                 ProjectListModel::countItemsForProject("GLOBAL COMPLETED", 0));
        // A second recount with nothing written since reads no task.
        recorder.statements.clear();
        // The first recount has to have moved the remembered place forward. If it had not, the
        // same tasks would be read a second time here.
        model->recountItemsForAllArchives();
        QVERIFY(std::none_of(recorder.statements.cbegin(), recorder.statements.cend(), [](const QString &statement) {
            return statement.contains("ai.completed_dt is not null");
        }));
        QCOMPARE(completedRow.data(ProjectListModel::CountRole).toString(),
                 ProjectListModel::countItemsForProject("GLOBAL COMPLETED", 0));
    }

    // The Completed and Trash rows keep what they were last counted at when the list is built
    // again from the loaded rows (folding, unfolding).
    void foldingKeepsTheArchiveCounts()
    {
        build();
        QScopedPointer<ProjectListModel> model(projects());
        // Written by the task list, which has the rows counted again.
        sql("update aiitems set completed_dt=? where uid='t1'", { XAHelper::currentStoredDateTimeText() });
        QVERIFY(XADBHelper::writeChangeLogRow(TestDatabase::master(), "UPDATE", "aiitems", "t1"));
        sql("update aiitems set deleted_flag=1 where uid='t9'");
        QVERIFY(XADBHelper::writeChangeLogRow(TestDatabase::master(), "UPDATE", "aiitems", "t9"));
        // Both tasks were written past the model, so the two rows are counted again by hand:
        // Completed goes from 1 to 2, and Trash from 2 to 3 with t9.
        model->updateCountForIndex(model->indexForUID("GLOBAL COMPLETED"));
        model->updateCountForIndex(model->indexForUID("GLOBAL DELETED"));
        // The fixed rows close the list, so the last three are taken, whatever number of projects
        // stands above them.
        const QStringList counted = rows(*model).mid(rows(*model).size() - 3);
        QCOMPARE(counted, fixedRows("2", "3"));
        model->collapseProject("pA");
        QCOMPARE(rows(*model).mid(rows(*model).size() - 3), counted);
        model->expandProject("pA");
        QCOMPARE(rows(*model).mid(rows(*model).size() - 3), counted);
    }

    // A project or context added, removed or moved to another parent here leaves every task as it
    // was: the loads of that turn keep the counts shown instead of counting the library again. A
    // task deleted on the way has them read, and so does a load in a later turn.
    void structureChangesKeepTheCounts_data()
    {
        // The last column says whether the tasks have to be counted again. It is true for the one
        // case in which a task itself is written.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("countsRead");
        QTest::newRow("project added") << 1 << "add" << false;
        QTest::newRow("project removed") << 1 << "remove" << false;
        QTest::newRow("project removed with a task") << 1 << "removeWithTask" << true;
        QTest::newRow("context added") << 2 << "add" << false;
        QTest::newRow("context removed with its assignments") << 2 << "remove" << false;
        QTest::newRow("project moved into another") << 1 << "move" << false;
        QTest::newRow("project moved to the top level") << 1 << "moveOut" << false;
        QTest::newRow("context moved below another") << 2 << "move" << false;
        QTest::newRow("context moved to the top level") << 2 << "moveOut" << false;
    }
    void structureChangesKeepTheCounts()
    {
        QFETCH(int, type);
        QFETCH(QString, change);
        QFETCH(bool, countsRead);
        build();
        ProjectListModel model(TestDatabase::master(), QString(), QString(), 1, 0, type);
        // A row counted again since the load: the kept counts are the ones shown.
        task("tLate", "pC");
        assign("aLate", "tLate", "cWork");
        model.updateCountForIndex(model.indexForUID(type == 1 ? "pC" : "cWork"));
        // The statements that count, and the walks of the whole library's counts since walks.
        quint64 walks = ProjectListModel::libraryWalks();
        // Adds the counting statements and the reads of the whole library since walks was taken.
        // walks is held by reference, so setting it anew further down starts the second
        // measurement at zero.
        const auto countStatements = [&walks](const QStringList &statements) {
            return std::count_if(statements.cbegin(), statements.cend(), [](const QString &statement) {
                return statement.contains("count(") || statement.contains("ai.completed_dt is not null");
            }) + int(ProjectListModel::libraryWalks() - walks);
        };
        StatementRecorder recorder;
        if (change == "add") {
            QVERIFY(!model.appendRowAsChildReturningUID(-1, QModelIndex(), "New", QString(), type == 1 ? "P" : "C", 0).isEmpty());
        } else if (change.startsWith("move")) {
            // The section's own key as target means the top level. The other case takes pC below
            // pB, or cWork below cHome.
            const bool out = change == "moveOut";
            if (type == 1)
                QVERIFY(model.moveAIProjectUIDToAIProjectUID(out ? "INTERNAL PROJECTS" : "pB", out ? "pA1" : "pC"));
            else
                QVERIFY(model.moveAIContextUIDToAIContextUID(out ? "INTERNAL CONTEXTS" : "cHome", out ? "cKitchen" : "cWork"));
        } else if (type == 1) {
            // Deleting t1 changes a count, so what is shown may not be kept by the reload,
            // although the removal of pC alone would allow it.
            if (change == "removeWithTask")
                QVERIFY(model.checkAndMarkItemAsDeleted("t1"));
            QVERIFY(model.removeProject("pC"));
        } else {
            // The context's assignments go first and the context after them. The context's own row
            // disappears, so no count that is still shown has changed.
            QVERIFY(model.removeAssignmentsForContext("cWork"));
            QVERIFY(model.removeContext("cWork"));
        }
        // The library reloads after the change, as the map does.
        model.fullReloadFromDB();
        QCOMPARE(countStatements(recorder.statements) > 0, countsRead);
        ProjectListModel fresh(TestDatabase::master(), QString(), QString(), 1, 0, type);
        QCOMPARE(rows(model), rows(fresh));

        // A task written elsewhere, then a load in a later turn: counted again.
        task("tElsewhere", "pA");
        assign("aElsewhere", "tElsewhere", "cHome");
        // Running the event loop ends the turn, and with it the permission to keep the counts.
        // Without this line the next load could still rely on them and miss the task written
        // elsewhere.
        QCoreApplication::processEvents();
        recorder.statements.clear();
        walks = ProjectListModel::libraryWalks();
        model.fullReloadFromDB();
        QVERIFY(countStatements(recorder.statements) > 0);
        ProjectListModel later(TestDatabase::master(), QString(), QString(), 1, 0, type);
        QCOMPARE(rows(model), rows(later));
    }

    // A context's own setting written (the settings panel's name, flag, status, view and type) is
    // read into its row without counting its tasks again: the count shown stays what a fresh count
    // gives, and the row shows the new value.
    void contextSettingKeepsItsCount_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("name") << "subject" << QVariant("House");
        QTest::newRow("flag") << "flagged" << QVariant(1);
        QTest::newRow("status") << "status" << QVariant(2);
        QTest::newRow("view") << "viewsettings" << QVariant("3");
        QTest::newRow("type") << "type" << QVariant(3);
    }
    void contextSettingKeepsItsCount()
    {
        QFETCH(QString, column);
        QFETCH(QVariant, value);
        build();
        ProjectListModel model(TestDatabase::master(), QString(), QString(), 1, 0, 2);
        // The count has to be above 0 beforehand, otherwise a row that lost its count in the
        // reading would look the same.
        QVERIFY(model.indexForUID("cHome").data(ProjectListModel::CountRole).toInt() > 0);
        // The column comes from the table's own list above, never from outside.
        sql("update aicontexts set " + column + "=? where uid='cHome'", { value });
        StatementRecorder recorder;
        const quint64 walks = ProjectListModel::libraryWalks();
        // Reads this one context again after a write the model did not make. The row is replaced,
        // and its count has to be carried over from the old one.
        model.reloadContextFromDatabaseForUID("cHome");
        QStringList counting = recorder.statements.filter("count(");
        if (ProjectListModel::libraryWalks() != walks)
            counting << QStringLiteral("the library's counts read whole");
        QVERIFY2(counting.isEmpty(), qPrintable(counting.join('\n')));
        ProjectListModel fresh(TestDatabase::master(), QString(), QString(), 1, 0, 2);
        // shownRows() compares name and parent as well as the count, so this covers the new value
        // for the name. Flag, status, view and type are compared by their effect on the row alone.
        QCOMPARE(shownRows(model), shownRows(fresh));
        if (column == "subject")
            QCOMPARE(model.indexForUID("cHome").data(ProjectListModel::NameRole).toString(), QStringLiteral("House"));
    }

    // The start reads a large library's counts on a connection of its own and shows them later.
    // Counts read before the model changed its own are not shown: it counts anew, so every row
    // ends as counting in place shows it.
    void deferredCountsReadApart_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<bool>("countsAgain");
        for (int type : { 1, 2 }) {
            const char *name = type == 1 ? "projects" : "contexts";
            // The last column tells whether applying the counts runs statements. After a reload it
            // does not, as that load has counted in place already and nothing is left pending.
            QTest::addRow("%s, nothing", name) << type << "nothing" << false;
            QTest::addRow("%s, a row counted again", name) << type << "row" << true;
            QTest::addRow("%s, reloaded", name) << type << "reload" << false;
            QTest::addRow("%s, level raised", name) << type << "level" << true;
        }
    }
    void deferredCountsReadApart()
    {
        QFETCH(int, type);
        QFETCH(QString, meanwhile);
        QFETCH(bool, countsAgain);
        build();
        ProjectListModel model(TestDatabase::master(), QString(), QString(), 1, 0, type, nullptr, false);
        // The deferral has to be asked for before the load and holds for that one load. The list
        // then shows its rows at once and reports its counts as pending.
        model.deferCountsOfNextLoad();
        model.fullReloadFromDB();
        QVERIFY(model.countsPending());
        ProjectListModel::DeferredCounts counts = model.deferredCountsToRead();
        {
            // The block ends the handle before removeDatabase(), which needs the connection to be
            // unused. The clone sees the same database but has its own statements, as the reader
            // at the start has.
            QSqlDatabase apart = QSqlDatabase::cloneDatabase(TestDatabase::master(), "APART");
            QVERIFY(apart.open());
            ProjectListModel::readDeferredCounts(counts, apart);
            apart.close();
        }
        QSqlDatabase::removeDatabase("APART");
        QVERIFY(counts.ok);

        // A task written after the read.
        task("tNew", "pC");
        assign("aNew", "tNew", "cHome");
        const QString row = type == 1 ? "pC" : "cHome";
        if (meanwhile == "row")
            model.updateCountForIndex(model.indexForUID(row));
        else if (meanwhile == "reload")
            model.fullReloadFromDB();
        else if (meanwhile == "level")
            model.setAuthenticationLevel(3, false);
        {
            StatementRecorder recorder;
            model.applyDeferredCounts(counts);
            // A statement during the hand-over means that the model dropped the counts it was
            // given and read its own.
            QCOMPARE(!recorder.statements.isEmpty(), countsAgain);
        }
        QVERIFY(!model.countsPending());
        ProjectListModel inPlace(TestDatabase::master(), QString(), QString(), 1, meanwhile == "level" ? 3 : 0, type);
        if (meanwhile == "nothing") {
            // What the read saw, without the later task.
            QVERIFY(rows(model) != rows(inPlace));
            model.updateCountForIndex(model.indexForUID(row));
        }
        QCOMPARE(rows(model), rows(inPlace));
    }

    // Both lists' counts come from one read of the library and equal counting in place, over rows
    // the statements treat apart: a uid twice, a missing uid or project, trash and completion together.
    void deferredCountsOfBothListsInOneRead_data()
    {
        QTest::addColumn<int>("level");
        QTest::newRow("no protection") << 0;
        QTest::newRow("protected shown") << 5;
    }
    void deferredCountsOfBothListsInOneRead()
    {
        QFETCH(int, level);
        build();
        const QString done = XAHelper::currentStoredDateTimeText();
        // The rows from here on are ones that single statements and one common read could treat
        // differently. t1 is now stored three times, further tasks lack a uid or a project, and
        // others are completed or in the trash by their project or parent.
        task("t1", "pC");
        task("t1", "pC");
        sql("insert into aiitems (uid, name, aiprojects_uid) values (null, 'no uid', 'pC')");
        sql("insert into aiitems (uid, name, aiprojects_uid, deleted_flag) values ('tNoProject', 'x', null, null)");
        task("tDoneTrash", "GLOBAL DELETED", null(), 0, done);
        sql("insert into aiitems (uid, name, aiprojects_uid, super_uid) values ('tSub', 'x', 'pA2', 'GLOBAL DELETED')");
        // The assignment names a task that does not exist, and the later one without a context
        // belongs to no row. Neither may be counted.
        assign("aGone", "tMissing", "cHome");
        assign("aDone", "t3", "cKitchen");
        assign("aNoTask", "t4", "cKitchen");
        sql("insert into aiitemcontext (uid, itemuid, contextuid) values ('aNull', 't5', null)");

        QVector<ProjectListModel::DeferredCounts> requests;
        QList<ProjectListModel *> models;
        for (int type : { 1, 2 }) {
            auto *model = new ProjectListModel(TestDatabase::master(), QString(), QString(), 1, level, type, nullptr, false);
            model->deferCountsOfNextLoad();
            model->fullReloadFromDB();
            // Each model contributes its own request, and the two are then answered together. The
            // results come back in the same places, so request and model share an index below.
            requests.append(model->deferredCountsToRead());
            models.append(model);
        }
        {
            QSqlDatabase apart = QSqlDatabase::cloneDatabase(TestDatabase::master(), "APART");
            QVERIFY(apart.open());
            StatementRecorder recorder;
            ProjectListModel::readDeferredCounts(requests, apart);
            // Two lists, one statement on the tasks. A second one would mean that the library was
            // read once per list.
            QCOMPARE(recorder.statements.filter("from aiitems").size(), 1);
            apart.close();
        }
        QSqlDatabase::removeDatabase("APART");
        for (int i = 0; i < models.size(); ++i) {
            QVERIFY(requests.at(i).ok);
            models.at(i)->applyDeferredCounts(requests.at(i));
            // The models were created for type 1 and then type 2, so the position plus one is the
            // type.
            ProjectListModel inPlace(TestDatabase::master(), QString(), QString(), 1, level, i + 1);
            QCOMPARE(rows(*models.at(i)), rows(inPlace));
            // Compares the in-place counts with SQL of the fixture as well. Otherwise both ways of
            // counting could share a mistake and still agree.
            const QStringList wrong = countsApartFromSQL(inPlace, level);
            QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(", ")));
            // Counted again on the model's own thread, as a pull or an import has it.
            if (i == 0)
                inPlace.recountItemsForAllProjects();
            else
                inPlace.recountItemsForAllContexts();
            QCOMPARE(rows(inPlace), rows(*models.at(i)));
        }
        // These models were created without a parent, so they are deleted here.
        qDeleteAll(models);
    }

    // Counts shown later reach the rows of a folded folder too: unfolded, they show their counts.
    void deferredCountsReachFoldedRows_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("folder");
        QTest::newRow("projects") << 1 << "pA";
        QTest::newRow("contexts") << 2 << "cHome";
    }
    void deferredCountsReachFoldedRows()
    {
        QFETCH(int, type);
        QFETCH(QString, folder);
        build();
        ProjectListModel model(TestDatabase::master(), QString(), QString(), 1, 0, type, nullptr, false);
        model.deferCountsOfNextLoad();
        model.fullReloadFromDB();
        // The folder is closed while the counts are pending, so the rows below it are not in the
        // list when the counts arrive. They have to be filled in among the loaded rows, not just
        // among those shown.
        type == 1 ? model.collapseProject(folder) : model.collapseContext(folder);
        ProjectListModel::DeferredCounts counts = model.deferredCountsToRead();
        {
            QSqlDatabase apart = QSqlDatabase::cloneDatabase(TestDatabase::master(), "APART");
            QVERIFY(apart.open());
            ProjectListModel::readDeferredCounts(counts, apart);
            apart.close();
        }
        QSqlDatabase::removeDatabase("APART");
        model.applyDeferredCounts(counts);
        type == 1 ? model.expandProject(folder) : model.expandContext(folder);
        ProjectListModel inPlace(TestDatabase::master(), QString(), QString(), 1, 0, type);
        QCOMPARE(rows(model), rows(inPlace));
    }

    void uidLists()
    {
        build();
        QScopedPointer<ProjectListModel> model(projects());
        // An empty uid stands for the top and gives the whole library, depth first, the joined
        // projects included.
        QStringList all = ProjectListModel::getSubprojectUIDListForProjectUID(QString(), TestDatabase::master());
        all.erase(std::remove_if(all.begin(), all.end(), [](const QString &uid) { return uid.startsWith("GLOBAL"); }), all.end());
        QCOMPARE(all, QStringList({ "pA", "pA1", "pA1a", "pA2", "pB", "pB1", "pC", "pS", "pS2" }));
        // The project asked for is not part of its own list.
        QCOMPARE(ProjectListModel::getSubprojectUIDListForProjectUID("pA"), QStringList({ "pA1", "pA1a", "pA2" }));
        QCOMPARE(model->getSubcontextUIDListForContextUID(QString()), QStringList({ "cHome", "cKitchen", "cWork" }));

        // t1x hangs below the task t1 and not below a project. The walk has to go through tasks
        // too, so it appears right after t1.
        task("t1x", "t1");
        QCOMPARE(ProjectListModel::getTasksUIDListForProjectUID("pA", TestDatabase::master()),
                 QStringList({ "t1", "t1x", "t2", "t3", "t8" }));
        // t1 has two assignments to cHome and is listed once for each. The counts take it once, so
        // this list's length is not the count.
        QCOMPARE(ProjectListModel::getTasksUIDListForContextUID("cHome"), QStringList({ "t1", "t1", "t2" }));
        QCOMPARE(model->getUndeletedTasksForProjectUID("pA"), QStringList({ "t1", "t2", "t3" }));
        QCOMPARE(model->getInactiveProjectUIDList(), QStringList({ "pB", "pB1" }));
        QCOMPARE(model->itemsCompleted(), QStringList({ "t3" }));
        QCOMPARE(model->itemsInTrash(), QStringList({ "t6", "t7" }));
    }

    void loopsFromSyncNeverHang()
    {
        build();
        // Parents that form a ring: two projects naming each other, one naming itself, and a uid
        // stored twice, the second time below itself. Two contexts and two tasks form rings as
        // well. A walk that did not remember where it had been would never return.
        project("pL1", "Loop One", "pL2");
        project("pL2", "Loop Two", "pL1");
        project("pSelf", "Self", "pSelf");
        project("pX", "X", null());
        project("pX", "X again", "pX");
        context("cL1", "Loop", "cL2", 1);
        context("cL2", "Loop", "cL1", 1);
        task("tx", "ty");
        task("ty", "tx");
        QScopedPointer<ProjectListModel> model(projects());
        QAbstractItemModelTester tester(model.data(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        const QStringList list = uids(*model);
        // Both rows of the doubled uid are shown. The rings are not, because no path from the top
        // level leads to them.
        QCOMPARE(list.count("pX"), 2);
        QVERIFY(!list.contains("pL1") && !list.contains("pSelf"));
        QCOMPARE(ProjectListModel::getSubprojectUIDListForProjectUID("pL1"), QStringList({ "pL2" }));
        QCOMPARE(ProjectListModel::getTasksUIDListForProjectUID("tx"), QStringList({ "ty" }));
        model->projectTreeCollapseAll();
        QVERIFY(!model->moveAIProjectUIDToAIProjectUID("pL2", "pL1"));
        // Moving a row onto itself means the top level. That breaks the ring, so pSelf has a path
        // from the top and appears in the list.
        QVERIFY(model->moveAIProjectUIDToAIProjectUID("pSelf", "pSelf"));
        QVERIFY(model->indexForUID("pSelf").isValid());
        ProjectListModel contexts(TestDatabase::master(), QString(), QString(), 1, 0, 2);
        QCOMPARE(uids(contexts), QStringList({ "cHome", "cKitchen", "cWork" }));
        QVERIFY(!contexts.moveAIContextUIDToAIContextUID("cL1", "cL2"));
    }

    void moves_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("moved");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("parent");
        QTest::newRow("under another project") << "aiprojects" << "pB" << "pA1" << true << "pB";
        // A row dropped on itself loses its parent. The same happens when it is dropped on the
        // section's own key, so both rows expect a null.
        QTest::newRow("onto itself: top level") << "aiprojects" << "pA1" << "pA1" << true << kNull;
        QTest::newRow("onto the projects section") << "aiprojects" << "INTERNAL PROJECTS" << "pA1a" << true << kNull;
        // The parent column is of no meaning where a move is refused.
        QTest::newRow("under its child: refused") << "aiprojects" << "pA1" << "pA" << false << kNull;
        QTest::newRow("under its grandchild: refused") << "aiprojects" << "pA1a" << "pA" << false << kNull;
        QTest::newRow("unknown project") << "aiprojects" << "pB" << "nope" << false << kNull;
        QTest::newRow("context under another") << "aicontexts" << "cWork" << "cKitchen" << true << "cWork";
        QTest::newRow("context to the top") << "aicontexts" << "INTERNAL CONTEXTS" << "cKitchen" << true << kNull;
        QTest::newRow("context under its child: refused") << "aicontexts" << "cKitchen" << "cHome" << false << kNull;
    }
    void moves()
    {
        QFETCH(QString, table);
        QFETCH(QString, target);
        QFETCH(QString, moved);
        QFETCH(bool, ok);
        QFETCH(QString, parent);
        build();
        const bool projectsTable = table == "aiprojects";
        ProjectListModel model(TestDatabase::master(), QString(), QString(), 1, 0, projectsTable ? 1 : 2);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // With a controller set, a move is also put into the sync queue. Without it the check for
        // one row in aisyncdispatch could not hold.
        XAPrivateCloudSyncController controller;
        model.setSyncController(&controller);
        QSignalSpy reloads(&model, &ProjectListModel::projectListDidReload);
        const bool result = projectsTable ? model.moveAIProjectUIDToAIProjectUID(target, moved)
                                          : model.moveAIContextUIDToAIContextUID(target, moved);
        QCOMPARE(result, ok);
        QCOMPARE(parentOf(table, moved), ok ? parent : parentOf(table, moved));
        QCOMPARE(logRows(moved), ok ? 1 : 0);
        QCOMPARE(TestDatabase::count("aisyncdispatch", "uid=?", { moved }), ok ? 1 : 0);
        // After a move the row has to show its new parent without a further reload by the caller.
        // After a refusal the list reloads, so that a row the view has already dragged goes back;
        // an unknown project has no row to put back.
        if (ok)
            QCOMPARE(model.indexForUID(moved).data(ProjectListModel::SuperUIDRole).toString(),
                     parent == kNull ? QString() : parent);
        else if (moved != "nope")
            QVERIFY(reloads.count() >= 1);
    }

    void refusedMoveWritesNothing()
    {
        build();
        QScopedPointer<ProjectListModel> model(projects());
        // pA1a lies two levels below pA, so looking at the direct parent alone would not find the
        // ring this move would make.
        QVERIFY(!model->moveAIProjectUIDToAIProjectUID("pA1a", "pA"));
        QCOMPARE(parentOf("aiprojects", "pA"), kNull);
        QCOMPARE(parentOf("aiprojects", "pA1"), QStringLiteral("pA"));
        QCOMPARE(logRows(), 0);
    }

    // A row is not moved on places it could not read: not below its own descendant (a loop of
    // parents hides the branch), not to the top level beside another. Nothing is written; the user is told.
    void moveWithUnreadPlacesIsRefused_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("moved");
        // The first two moves would make a ring if the unread ancestors were taken for none. The
        // last two would go to the top level if the unread parent were taken for a null.
        QTest::newRow("project under its grandchild, ancestors unread") << "move" << "aiprojects" << "pA1a" << "pA";
        QTest::newRow("context under its child, ancestors unread") << "move" << "aicontexts" << "cKitchen" << "cHome";
        QTest::newRow("project beside another, its parent unread") << "beside" << "aiprojects" << "pA1" << "pA1a";
        QTest::newRow("context beside itself, its parent unread")
            << "beside" << "aicontexts" << "cKitchen" << "cKitchen";
    }
    void moveWithUnreadPlacesIsRefused()
    {
        QFETCH(QString, command);
        QFETCH(QString, table);
        QFETCH(QString, target);
        QFETCH(QString, moved);
        build();
        const bool projectsTable = table == "aiprojects";
        ProjectListModel model(TestDatabase::master(), QString(), QString(), 1, 0, projectsTable ? 1 : 2);
        XAPrivateCloudSyncController controller;
        model.setSyncController(&controller);
        NoticeRecorder::s_notices.clear();
        // The factory holds for the whole process. The guard takes it out on each way out of the
        // test, including the early return of a failed comparison.
        UserPrompt::setFactory([] { return std::make_unique<NoticeRecorder>(); });
        const auto noPrompts = qScopeGuard([] { UserPrompt::setFactory(nullptr); });
        const QStringList stored = libraryTables();
        const QString parent = parentOf(table, moved);
        bool result;
        {
            // Reading super_uid fails for as long as this object lives. The block ends before the
            // checks, because parentOf() and libraryTables() have to read that column themselves.
            const RefusedRead refused(projectsTable ? "aiprojects" : "aicontexts", "super_uid");
            if (command == "move")
                result = projectsTable ? model.moveAIProjectUIDToAIProjectUID(target, moved)
                                       : model.moveAIContextUIDToAIContextUID(target, moved);
            else
                result = projectsTable ? model.transferAIProjectSuperUID(moved, target)
                                       : model.transferAIContextSuperUID(moved, target);
        }
        QCOMPARE(parentOf(table, moved), parent);
        QCOMPARE(libraryTables(), stored);
        QCOMPARE(TestDatabase::count("aisyncdispatch"), 0);
        QVERIFY(!result);
        // The notice may arrive by way of the event loop, so it is waited for. The list has to
        // hold exactly this text, so a second notice would fail as well.
        QTRY_COMPARE(NoticeRecorder::s_notices, QStringList { "The move was not made." });
    }

    void transfers_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("parent");
        // pC is filed beside pA1 and so gets its parent pA. A source at the top level, or none,
        // gives a null.
        QTest::newRow("takes the source's parent") << "pC" << "pA1" << true << "pA";
        QTest::newRow("top-level source: no parent") << "pA1" << "pB" << true << kNull;
        QTest::newRow("no source: top level") << "pA1a" << "" << true << kNull;
        // Beside pA1a means below pA1, which is a child of pA, so the result would be a ring. In
        // the next case pA2's parent is pA itself, which would make pA its own parent.
        QTest::newRow("below itself: refused") << "pA" << "pA1a" << false << kNull;
        QTest::newRow("itself as parent: refused") << "pA" << "pA2" << false << kNull;
        QTest::newRow("no target") << "" << "pA1" << false << kNull;
        QTest::newRow("unknown target fails") << "nope" << "pA1" << false << kNull;
    }
    void transfers()
    {
        QFETCH(QString, target);
        QFETCH(QString, source);
        QFETCH(bool, ok);
        QFETCH(QString, parent);
        build();
        QScopedPointer<ProjectListModel> model(projects());
        QAbstractItemModelTester tester(model.data(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        const QString before = parentOf("aiprojects", target);
        QCOMPARE(model->transferAIProjectSuperUID(target, source), ok);
        // A refusal has to leave the stored parent as it was read before the call.
        QCOMPARE(parentOf("aiprojects", target), ok ? parent : before);
        QCOMPARE(logRows(), ok ? 1 : 0);
        ProjectListModel contexts(TestDatabase::master(), QString(), QString(), 1, 0, 2);
        QVERIFY(contexts.transferAIContextSuperUID("cWork", "cKitchen"));
        // cWork takes over the parent of cKitchen. The call after it would give cHome itself as
        // parent, so it is refused for contexts as it is for projects.
        QCOMPARE(parentOf("aicontexts", "cWork"), QStringLiteral("cHome"));
        QVERIFY(!contexts.transferAIContextSuperUID("cHome", "cKitchen"));
    }

    void appending()
    {
        build();
        QScopedPointer<ProjectListModel> model(projects());
        QAbstractItemModelTester tester(model.data(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        XAPrivateCloudSyncController controller;
        model->setSyncController(&controller);

        // Quotes and a whole statement inside the name have to be stored as plain text and read
        // back unchanged.
        const QString name = QStringLiteral("O'Neil's'); drop table aiprojects; --");
        const QString uid = model->appendProject(name);
        QVERIFY(!uid.isEmpty());
        QCOMPARE(value("select name from aiprojects where uid=?", { uid }).toString(), name);
        QCOMPARE(parentOf("aiprojects", uid), kNull);
        // One new project gives one row in the log and one in the queue, as the controller is set.
        // Two would send the same project twice.
        QCOMPARE(TestDatabase::count("aisynclog", "uid=? and changetype='INSERT' and tablename='aiprojects'", { uid }), 1);
        QCOMPARE(TestDatabase::count("aisyncdispatch", "uid=?", { uid }), 1);
        const QString contextUID = model->appendContext("Garage", "cHome");
        QCOMPARE(parentOf("aicontexts", contextUID), QStringLiteral("cHome"));

        // Under a row: the new row sits below it, one level deeper.
        QSignalSpy inserted(model.data(), &QAbstractItemModel::rowsInserted);
        const QModelIndex alpha = model->indexForUID("pA");
        const QString child = model->appendRowAsChildReturningUID(-1, alpha, "Child", QString(), "P", 2);
        QVERIFY(!child.isEmpty());
        QCOMPARE(parentOf("aiprojects", child), QStringLiteral("pA"));
        QCOMPARE(value("select category from aiprojects where uid=?", { child }).toInt(), 2);
        QCOMPARE(inserted.count(), 1);
        // Until the next reload the new row is a true child of pA's index, unlike the loaded rows,
        // which stand in the flat list. The signal has to name pA as parent for the view to place
        // it.
        QCOMPARE(inserted.first().at(0).value<QModelIndex>(), alpha);
        QCOMPARE(model->index(0, 0, alpha).data(ProjectListModel::LevelRole).toInt(), 1);

        // Under a fixed row nothing is inserted and no uid comes back.
        const int projectsBefore = TestDatabase::count("aiprojects");
        QCOMPARE(model->appendRowAsChildReturningUID(-1, model->indexForUID("GLOBAL COMPLETED"), "X", QString(), "P", 0), QString());
        QCOMPARE(TestDatabase::count("aiprojects"), projectsBefore);
        const QString topContext = model->appendRowAsChildReturningUID(-1, QModelIndex(), "Top", QString(), "C", 0);
        QCOMPARE(parentOf("aicontexts", topContext), kNull);

        // Beside a row: same parent, right after the row's subtree.
        QVERIFY(model->appendRowAsSibling(1, model->indexForUID("pA1"), "Sibling", QString(), "P", 0));
        // The new row follows the last row of pA1's subtree, which is pA1a. Placed right after
        // pA1, it would cut pA1a off from its parent in the flat list.
        const QModelIndex sibling = model->index(model->indexForUID("pA1a").row() + 1, 0);
        QCOMPARE(sibling.data(ProjectListModel::NameRole).toString(), QStringLiteral("Sibling"));
        QCOMPARE(sibling.data(ProjectListModel::LevelRole).toInt(), 1);
        QCOMPARE(parentOf("aiprojects", sibling.data(ProjectListModel::UIDRole).toString()), QStringLiteral("pA"));
        QVERIFY(!model->appendRowAsSibling(1, model->indexForUID("GLOBAL DELETED"), "No", QString(), "P", 0));
    }

    // The deck adds a sub-project or sub-context below the selected row, folded or not, and then
    // shows the new row for renaming.
    void addingBelowAFoldedRowOpensIt_data()
    {
        QTest::addColumn<int>("modelType");
        QTest::addColumn<QString>("parent");
        QTest::newRow("project") << int(ProjectListModel::ProjectsModel) << "pA";
        QTest::newRow("context") << int(ProjectListModel::ContextsModel) << "cHome";
    }

    void addingBelowAFoldedRowOpensIt()
    {
        QFETCH(int, modelType);
        QFETCH(QString, parent);
        build();
        const bool project = modelType == ProjectListModel::ProjectsModel;
        QScopedPointer<ProjectListModel> model(
            new ProjectListModel(TestDatabase::master(), QString(), QString(), 1, 0, modelType, this));
        // The parent is folded first, so the new row would be hidden by the next reload if the add
        // did not open it.
        project ? model->collapseProject(parent) : model->collapseContext(parent);
        const QString child = model->appendRowAsChildReturningUID(-1, model->indexForUID(parent), "New", QString(),
                                                                  project ? "P" : "C", 0);
        QVERIFY(!child.isEmpty());
        project ? model->reloadProjects() : model->reloadContexts();
        QVERIFY(model->indexForUID(child).isValid());
        QCOMPARE(model->indexForUID(parent).data(ProjectListModel::IsOpenedRole).toBool(), true);
        // The uid has to be gone from the list of folded rows, not just be shown as open, since
        // each rebuild of the list goes by that list.
        QVERIFY(!(project ? model->collapsedProjectList() : model->collapsedContextList()).contains(parent));
        // The opened state is the stored one too.
        QScopedPointer<ProjectListModel> next(
            new ProjectListModel(TestDatabase::master(), QString(), QString(), 1, 0, modelType, this));
        project ? next->reloadProjects() : next->reloadContexts();
        QVERIFY(next->indexForUID(child).isValid());
    }

    void failedInsertReturnsNoUID()
    {
        build();
        // The trigger makes the database refuse one certain name, so the three ways of adding a
        // project meet a real failed insert while other inserts would still work.
        sql("create trigger refuse before insert on aiprojects when new.name = 'FAIL' begin select raise(abort, 'refused'); end");
        QScopedPointer<ProjectListModel> model(projects());
        const int logged = logRows();
        QCOMPARE(model->appendProject("FAIL"), QString());
        QCOMPARE(model->appendRowAsChildReturningUID(-1, model->indexForUID("pA"), "FAIL", QString(), "P", 0), QString());
        QVERIFY(!model->appendRowAsSibling(-1, model->indexForUID("pA"), "FAIL", QString(), "P", 0));
        // A log row for a project that was never stored would announce something that does not
        // exist.
        QCOMPARE(logRows(), logged);
    }

    void setData_data()
    {
        QTest::addColumn<QString>("uid");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("newValue");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("check");
        QTest::newRow("project name with quote") << "pA" << 0 << "Al'pha" << true << "select name from aiprojects where uid='pA'";
        QTest::newRow("project flag") << "pA" << 5 << "1" << true << "select flagged from aiprojects where uid='pA'";
        // The columns are those of the list, not of the table: 0 is the name, 3 the count, 5 the
        // flag, 13 the share code and 15 the parent. Count and share code are worked out by the
        // model, so they cannot be written.
        QTest::newRow("count is no field") << "pA" << 3 << "9" << false << "";
        QTest::newRow("share code is no field") << "pA" << 13 << "1" << false << "";
        // pA1a lies below pA, so writing it as pA's parent is refused just as a move would be.
        QTest::newRow("parent below itself") << "pA" << 15 << "pA1a" << false << "select super_uid from aiprojects where uid='pA'";
        QTest::newRow("context subject") << "cHome" << 0 << "Casa" << true << "select subject from aicontexts where uid='cHome'";
        // For a context, column 4 writes the subject as well, whereas column 10 goes to a field of
        // its own.
        QTest::newRow("context other column: subject") << "cHome" << 4 << "Haus" << true
                                                       << "select subject from aicontexts where uid='cHome'";
        QTest::newRow("context view settings") << "cHome" << 10 << "7" << true
                                               << "select viewsettings from aicontexts where uid='cHome'";
        QTest::newRow("fixed row") << "GLOBAL COMPLETED" << 0 << "Done" << false << "";
    }
    void setData()
    {
        QFETCH(QString, uid);
        QFETCH(int, column);
        QFETCH(QString, newValue);
        QFETCH(bool, ok);
        QFETCH(QString, check);
        build();
        // The uids of the contexts start with c, which is enough to choose the list.
        ProjectListModel model(TestDatabase::master(), QString(), QString(), 1, 0, uid.startsWith('c') ? 2 : 1);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const QModelIndex row = model.indexForUID(uid);
        QCOMPARE(model.setData(row.sibling(row.row(), column), newValue), ok);
        QCOMPARE(logRows(uid), ok ? 1 : 0);
        // The comparison works for both outcomes: the stored value has to equal the new one
        // exactly when the write was accepted.
        if (!check.isEmpty())
            QCOMPARE(value(check).toString() == newValue, ok);
        if (ok)
            QCOMPARE(row.sibling(row.row(), column).data().toString(), newValue);
    }

    void removing()
    {
        build();
        QScopedPointer<ProjectListModel> model(projects());
        QAbstractItemModelTester tester(model.data(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Rows at the top level are not removed this way, so an invalid parent is refused.
        // removeProject() and removeContext() do that by uid.
        QVERIFY(!model->removeRows(0, 1, QModelIndex()));
        const QModelIndex alpha = model->indexForUID("pA");
        const QString child = model->appendRowAsChildReturningUID(-1, alpha, "Nested", QString(), "P", 0);
        QVERIFY(model->removeRows(0, 1, alpha));
        QCOMPARE(model->rowCount(alpha), 0);
        // Removing marks the row and keeps it stored, and the log calls it an UPDATE. Other
        // devices thus get the mark, where a missing row would tell them nothing.
        QCOMPARE(value("select deleted_flag from aiprojects where uid=?", { child }).toInt(), 1);
        QCOMPARE(TestDatabase::count("aisynclog", "uid=? and changetype='UPDATE'", { child }), 1);

        QVERIFY(model->removeProject("pC"));
        QVERIFY(!model->indexForUID("pC").isValid());
        QCOMPARE(logRows("pC"), 1);
        // An unknown uid matches no row, so the answer is false and nothing is logged for it.
        QVERIFY(!model->removeProject("nope"));
        QCOMPARE(logRows("nope"), 0);

        ProjectListModel contexts(TestDatabase::master(), QString(), QString(), 1, 0, 2);
        // The assignments are taken off before the context itself is removed. cHome has three of
        // them, each marked and logged once.
        QVERIFY(contexts.removeAssignmentsForContext("cHome"));
        QCOMPARE(TestDatabase::count("aiitemcontext", "contextuid='cHome' and deleted_flag=1"), 3);
        QCOMPARE(TestDatabase::count("aisynclog", "tablename='aiitemcontext'"), 3);
        // Counted at level 5, so that a protected task still assigned could not hide behind the
        // level.
        QCOMPARE(ProjectListModel::countItemsForContext("cHome", 5), QStringLiteral("0"));
        QVERIFY(contexts.removeContext("cHome"));
        QVERIFY(!contexts.indexForUID("cHome").isValid());

        QVERIFY(model->checkAndMarkItemAsDeleted("t1"));
        QVERIFY(!value("select deleted_dt from aiitems where uid='t1'").toString().isEmpty());
        // The task is marked already, so the second call changes nothing and says so. The log
        // keeps its single row.
        QVERIFY(!model->checkAndMarkItemAsDeleted("t1"));
        QVERIFY(!model->checkAndMarkItemAsDeleted("nope"));
        QCOMPARE(logRows("t1"), 1);
    }

    void contextAssignmentsKeptOnFailedRead_data()
    {
        QTest::addColumn<QString>("table");
        QTest::newRow("task assignments") << QStringLiteral("aiitemcontext");
        QTest::newRow("project assignments") << QStringLiteral("aiprojectcontext");
    }

    // Deleting a context takes its assignments off only once they were read: a failed read is
    // no "none", the context's assignments all stay and the user is told.
    void contextAssignmentsKeptOnFailedRead()
    {
        QFETCH(QString, table);
        build();
        // The fixture's cHome gets a project assignment here, so that both tables hold something
        // that a failed read could lose.
        sql("insert into aiprojectcontext (uid, projectuid, contextuid, type) values ('pc1', 'pA', 'cHome', '')");
        sql("delete from aisynclog");
        ProjectListModel contexts(TestDatabase::master(), QString(), QString(), 1, 0, 2);
        NoticeRecorder::s_notices.clear();
        UserPrompt::setFactory([] { return std::make_unique<NoticeRecorder>(); });
        const auto noPrompts = qScopeGuard([] { UserPrompt::setFactory(nullptr); });
        const QStringList stored = libraryTables();
        {
            // RefusedRead is given a bare pointer, so the bytes need a name and have to outlive
            // it. A temporary would be gone at the end of the statement.
            const QByteArray refusedTable = table.toLatin1();
            const RefusedRead refused(refusedTable.constData(), "uid");
            QVERIFY(!contexts.removeAssignmentsForContext("cHome"));
        }
        QCOMPARE(libraryTables(), stored);
        QTRY_COMPARE(NoticeRecorder::s_notices, QStringList { "The change could not be saved." });
    }

    void emptyTrash()
    {
        build();
        // The task is in the trash but above the model's level 0, so the user does not see it
        // there. Emptying must not purge what is not shown, and it keeps the mark 1.
        task("tHigh", "pC", 5, 1);
        // One attachment belongs to a task that does not exist, one to t1, and one to no task.
        // Emptying the trash removes the first alone, so 2 are left.
        sql("insert into aiattachments (uid, itemuid) values ('att1', 'gone'), ('att2', 't1'), ('att3', null)");
        QScopedPointer<ProjectListModel> model(projects());
        QVERIFY(model->emptyTrash());
        // Two tasks are purged and logged, t6 and t7. The third row with the mark 2 was purged
        // before, which is why the log counts 2 and not 3.
        QCOMPARE(TestDatabase::count("aiitems", "deleted_flag=2"), 3);
        QCOMPARE(value("select deleted_flag from aiitems where uid='tHigh'").toInt(), 1);
        QCOMPARE(TestDatabase::count("aisynclog", "tablename='aiitems' and changetype='UPDATE'"), 2);
        QCOMPARE(TestDatabase::count("aiattachments"), 2);
        QCOMPARE(ProjectListModel::countItemsForProject("GLOBAL DELETED", 0), QStringLiteral("0"));
        QCOMPARE(model->itemsInTrash(), QStringList());
        // Purged tasks are not purged (and logged) again.
        QVERIFY(model->emptyTrash());
        QCOMPARE(TestDatabase::count("aisynclog", "tablename='aiitems'"), 2);
    }

    void moveOverdueAndCompleted()
    {
        build();
        const QDateTime midnight(QDate::currentDate(), QTime(0, 0));
        // The border is today's midnight. One second before it is overdue, midnight itself is not,
        // and a completed task is not, however old its date.
        task("tO1", "pC", null(), 0, null(), XAHelper::toStoredDateTimeText(midnight.addSecs(-1)));
        task("tO2", "pC", null(), 0, null(), XAHelper::toStoredDateTimeText(midnight));
        task("tO3", "pC", null(), 0, XAHelper::currentStoredDateTimeText(), XAHelper::toStoredDateTimeText(midnight.addDays(-3)));
        QScopedPointer<ProjectListModel> model(projects());
        QCOMPARE(model->itemsOverdue(), QStringList({ "tO1" }));
        const QString before = XAHelper::currentStoredDateTimeText();
        QVERIFY(model->moveAllOverdueToToday());
        // The stored texts sort like the times they stand for, so comparing them as strings is
        // enough to show that the date is not older than the call.
        QVERIFY(value("select review_dt from aiitems where uid='tO1'").toString() >= before);
        QCOMPARE(value("select review_dt from aiitems where uid='tO2'").toString(), XAHelper::toStoredDateTimeText(midnight));
        QCOMPARE(logRows(), 1);
        QVERIFY(model->moveAllCompletedToTrash());
        QCOMPARE(TestDatabase::count("aiitems", "uid in ('t3', 'tO3') and deleted_flag=1"), 2);
        // One overdue task and two completed ones, t3 and tO3, each logged once, make 3. tO2 was
        // not touched and adds nothing.
        QCOMPARE(logRows(), 3);
    }

    void bulkChangeIsAllOrNothing()
    {
        build();
        task("tLast", "pC", null(), 0, XAHelper::currentStoredDateTimeText());
        // The trigger lets the other tasks through and refuses tLast, so the command fails with
        // part of its work done.
        sql("create trigger refuse before update on aiitems when new.uid = 'tLast' begin select raise(abort, 'refused'); end");
        QScopedPointer<ProjectListModel> model(projects());
        QVERIFY(!model->moveAllCompletedToTrash());
        // The one task still marked is the fixture's own. The tasks marked before the failure have
        // to be rolled back together with their log rows.
        QCOMPARE(TestDatabase::count("aiitems", "deleted_flag=1"), 1);
        QCOMPARE(logRows(), 0);
    }

    void bulkChangeHandsOverOnce_data()
    {
        QTest::addColumn<int>("command");
        QTest::newRow("overdue to today") << 0;
        QTest::newRow("completed to trash") << 1;
        QTest::newRow("empty trash") << 2;
    }
    void bulkChangeHandsOverOnce()
    {
        QFETCH(int, command);
        build();
        const QString overdue = XAHelper::toStoredDateTimeText(QDate::currentDate().startOfDay().addDays(-2));
        // Gives each of the three commands 30 tasks of its own on top of the fixture's, enough to
        // tell one hand-over from one per task.
        for (int i = 0; i < 30; ++i) {
            const QString n = QString::number(i);
            task("tOver" + n, "pC", null(), 0, null(), overdue);
            task("tDone" + n, "pC", null(), 0, XAHelper::currentStoredDateTimeText());
            task("tBin" + n, "pC", null(), 1);
        }
        QScopedPointer<ProjectListModel> model(projects());
        RecordingDispatcher dispatcher;
        model->setSyncController(&dispatcher);
        // The expected uids are read beforehand, since the command itself empties the list it
        // works on.
        const QStringList changed = command == 0 ? model->itemsOverdue()
            : command == 1                       ? model->itemsCompleted()
                                                 : model->itemsInTrash();
        QVERIFY(changed.size() >= 30);
        QVERIFY(command == 0 ? model->moveAllOverdueToToday()
                : command == 1 ? model->moveAllCompletedToTrash()
                               : model->emptyTrash());
        // One hand-over for the whole command, the tasks in their order: one per task queued
        // and committed each of them apart.
        QCOMPARE(dispatcher.calls, QStringList { "UPDATE aiitems " + changed.join(',') });
        QCOMPARE(logRows(), changed.size());
    }

    void bulkChangeWithUnreadTasksIsTold_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QByteArray>("table");
        QTest::addColumn<QByteArray>("column");
        for (const char *command : { "move all completed to trash", "move all overdue to today", "empty trash" })
            QTest::newRow(command) << QString(command) << QByteArray("aiitems") << QByteArray("deleted_flag");
        // This command answers false in runLibraryCommand() even when it succeeds, so here the
        // unchanged tables and the notice are what proves the failure.
        QTest::newRow("drop the manual order") << QStringLiteral("drop the manual order") << QByteArray("aiitemsorting")
                                               << QByteArray("uid");
        QTest::newRow("reorder") << QStringLiteral("reorder") << QByteArray("aiitemsorting") << QByteArray("sorting");
    }

    // The rows a bulk command changes that cannot be read (tasks, stored places) are no "none": the
    // command changes nothing, says it failed, and the user is told instead of seeing them stay unexplained.
    void bulkChangeWithUnreadTasksIsTold()
    {
        QFETCH(QString, command);
        QFETCH(QByteArray, table);
        QFETCH(QByteArray, column);
        build();
        // The date is two days back, so the overdue command would have a task to change if it
        // could read it.
        task("tOver", "pC", null(), 0, null(), XAHelper::toStoredDateTimeText(QDate::currentDate().startOfDay().addDays(-2)));
        QScopedPointer<ProjectListModel> model(projects());
        NoticeRecorder::s_notices.clear();
        UserPrompt::setFactory([] { return std::make_unique<NoticeRecorder>(); });
        const auto noPrompts = qScopeGuard([] { UserPrompt::setFactory(nullptr); });
        const QStringList stored = libraryTables();
        {
            // The reading is refused for the command alone. The dump after the block has to read
            // the same table and column.
            const RefusedRead refused(table.constData(), column.constData());
            QVERIFY(!runLibraryCommand(*model, command));
        }
        QCOMPARE(libraryTables(), stored);
        QTRY_COMPARE(NoticeRecorder::s_notices, QStringList { "The change could not be saved." });
    }

    // A change the sync queue does not take is not kept: stored but never queued, no other
    // device would ever hear of it.
    void refusedHandOverKeepsTheLibrary_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("modelType");
        // The commands are split by the list they belong to, since the rows a command looks up are
        // found only in a model of that type.
        const int projects = ProjectListModel::ProjectsModel;
        const int contexts = ProjectListModel::ContextsModel;
        for (const char *command : { "add project", "add folder below a project", "add project beside a row", "rename project",
                                     "delete a row", "delete project", "delete task", "move project",
                                     "file beside another project", "reorder", "set one place", "drop the manual order",
                                     "move all completed to trash", "move all overdue to today", "empty trash" })
            QTest::newRow(command) << QString(command) << projects;
        for (const char *command : { "add context", "rename context", "delete context", "take a context off its tasks",
                                     "move context" })
            QTest::newRow(command) << QString(command) << contexts;
    }
    void refusedHandOverKeepsTheLibrary()
    {
        QFETCH(QString, command);
        QFETCH(int, modelType);
        build();
        task("tOver", "pC", null(), 0, null(), XAHelper::toStoredDateTimeText(QDate::currentDate().startOfDay().addDays(-2)));
        ProjectListModel model(TestDatabase::master(), QString(), QString(), 0, 0, modelType);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The list holds rows below a row only once one was added there.
        if (command == "delete a row")
            QVERIFY(!model.appendRowAsChildReturningUID(-1, model.indexForUID("pA"), "Nested", QString(), "P", 0).isEmpty());
        sql("delete from aisynclog");
        // The change itself would be stored without trouble; what fails is the queue behind it. So
        // this shows that change, log row and queue row are kept or dropped together.
        sql("create trigger refuse before insert on aisyncdispatch begin select raise(abort, 'refused'); end");
        NoticeRecorder::s_notices.clear();
        UserPrompt::setFactory([] { return std::make_unique<NoticeRecorder>(); });
        const auto noPrompts = qScopeGuard([] { UserPrompt::setFactory(nullptr); });
        XAPrivateCloudSyncController controller;
        // The controller is set after the preparations, so the row added above is not queued and
        // the queue starts empty.
        model.setSyncController(&controller);
        const QStringList stored = libraryTables();
        const QStringList shown = shownRows(model);

        QVERIFY(!runLibraryCommand(model, command));
        QCOMPARE(libraryTables(), stored);
        QTRY_COMPARE(NoticeRecorder::s_notices, QStringList { "The change could not be saved." });
        // The rows were possibly changed already when the queue refused, so the model has to take
        // that back too, not just the tables.
        QCOMPARE(shownRows(model), shown);
        // The rows as the database has them (a row added in place may sit elsewhere once read again).
        ProjectListModel reread(TestDatabase::master(), QString(), QString(), 0, 0, modelType);
        QStringList held = shownRows(model);
        QStringList read = shownRows(reread);
        // Sorted before the comparison, because the order may differ for the reason given above;
        // what counts is that both hold the same rows.
        held.sort();
        read.sort();
        QCOMPARE(held, read);

        // Once the queue takes changes again, the same command goes through, queued.
        sql("drop trigger refuse");
        NoticeRecorder::s_notices.clear();
        // The answer is not checked, as two of the commands give false on success as well. The
        // queue shows whether the command went through.
        runLibraryCommand(model, command);
        QVERIFY(TestDatabase::count("aisyncdispatch") > 0);
        // Each logged change needs its place in the queue. The log was emptied above and the queue
        // was empty, so equal numbers mean that none was left out.
        QCOMPARE(TestDatabase::count("aisyncdispatch"), TestDatabase::count("aisynclog"));
    }

    void refusedDragMovePutsTheRowBack_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("modelType");
        QTest::newRow("move project") << QStringLiteral("move project") << int(ProjectListModel::ProjectsModel);
        QTest::newRow("move context") << QStringLiteral("move context") << int(ProjectListModel::ContextsModel);
    }

    // The library list moves a dragged row itself before the model writes it: a move the database
    // refuses reads the rows anew, so the row goes back to where the library has it.
    void refusedDragMovePutsTheRowBack()
    {
        QFETCH(QString, command);
        QFETCH(int, modelType);
        build();
        ProjectListModel model(TestDatabase::master(), QString(), QString(), 0, 0, modelType);
        const char *table = modelType == ProjectListModel::ProjectsModel ? "aiprojects" : "aicontexts";
        // Refuses each update of the table, so the command passes its own checks and fails at the
        // write.
        sql(QStringLiteral("create trigger refuse before update on %1 begin select raise(abort, 'refused'); end")
                .arg(QLatin1String(table)));
        NoticeRecorder::s_notices.clear();
        UserPrompt::setFactory([] { return std::make_unique<NoticeRecorder>(); });
        const auto noPrompts = qScopeGuard([] { UserPrompt::setFactory(nullptr); });
        const QStringList stored = libraryTables();
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

        QVERIFY(!runLibraryCommand(model, command));
        QCOMPARE(libraryTables(), stored);
        // The model's own rows never changed, but the view has moved the dragged one. The reset is
        // what makes the view read the rows again.
        QVERIFY(reset.count() >= 1);
        QTRY_COMPARE(NoticeRecorder::s_notices, QStringList { "The change could not be saved." });
    }

    void manualOrder()
    {
        build();
        QScopedPointer<ProjectListModel> model(projects(0));
        model->saveProjectSortOrder("pC", 5);
        model->saveProjectSortOrder("pC", 6);
        // Saving a single place adds a row each time and leaves the older ones, so pC has three
        // after two calls.
        QCOMPARE(TestDatabase::count("aiitemsorting", "aiprojects_uid='PSORT pC'"), 3);
        model->removeContextSortOrder();
        // Places of contexts and projects share one table and are told apart by their prefix.
        // Removing the contexts' order must leave the 5 project rows and the TASK row alone.
        QCOMPARE(TestDatabase::count("aiitemsorting", "aiprojects_uid like 'CSORT%'"), 0);
        QCOMPARE(TestDatabase::count("aiitemsorting", "aiprojects_uid like 'PSORT%'"), 5);
        QCOMPARE(TestDatabase::count("aiitemsorting", "aiprojects_uid='TASK'"), 1);
        QCOMPARE(TestDatabase::count("aisynclog", "changetype='DELETE' and tablename='aiitemsorting'"), 1);

        sql("insert into aiitemsorting (uid, aiprojects_uid, sorting) values ('', 'PSORT ghost', 9)");
        const int logged = logRows();
        QVERIFY(model->rewriteProjectSortOrder({ "pB", "pC", "pA" }));
        // Three rows for the listed projects and one for the ghost. Left in place, the extra rows
        // of pC would give it several places at once.
        QCOMPARE(TestDatabase::count("aiitemsorting", "aiprojects_uid like 'PSORT%'"), 4);
        QCOMPARE(value("select sorting from aiitemsorting where aiprojects_uid='PSORT pA'").toInt(), 2);
        // Three rows change place and the two extra rows of pC go; the unlisted ghost stays.
        QCOMPARE(logRows() - logged, 3 + 2);
        model->fullReloadFromDB();
        // The sub-project pB1 has no place in the list passed in, and it follows its parent to the
        // top.
        QCOMPARE(uids(*model).mid(0, 4), QStringList({ "pB", "pB1", "pC", "pA" }));
    }

    void manualOrderRewrite_data()
    {
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<QStringList>("positions");
        // The number of log rows the rewrite may add. A row that keeps its place is not written,
        // so an unchanged order gives 0 and leaves nothing to sync.
        QTest::addColumn<int>("written");
        // Stored before: pC 0, pA 1, pB 2.
        QTest::newRow("unchanged") << QStringList { "pC", "pA", "pB" } << QStringList { "pC:0", "pA:1", "pB:2" } << 0;
        QTest::newRow("last to top") << QStringList { "pB", "pC", "pA" } << QStringList { "pB:0", "pC:1", "pA:2" } << 3;
        QTest::newRow("first down one") << QStringList { "pA", "pC", "pB" } << QStringList { "pA:0", "pC:1", "pB:2" } << 2;
        // pB's folder is collapsed: its row is not in the list and keeps its place.
        QTest::newRow("unlisted row kept") << QStringList { "pA", "pC" } << QStringList { "pA:0", "pC:1", "pB:2" } << 2;
        // The keys of fixed rows get no stored place but still count as positions: pA1 is the
        // sixth entry and is stored as 5. The gap does no harm, since the places serve for sorting
        // alone.
        QTest::newRow("view keys skipped, new row added")
            << QStringList { "pC", "pA", "pB", "INTERNAL ARCHIVES", "GLOBAL DELETED", "pA1" }
            << QStringList { "pC:0", "pA:1", "pB:2", "pA1:5" } << 1;
    }

    void manualOrderRewrite()
    {
        QFETCH(QStringList, order);
        QFETCH(QStringList, positions);
        QFETCH(int, written);
        build();
        QScopedPointer<ProjectListModel> model(projects(0));
        const int logged = logRows();
        QVERIFY(model->rewriteProjectSortOrder(order));
        QStringList stored;
        for (const QString &uid : { "pC", "pA", "pB", "pA1" }) {
            // A project without a stored place gives null and is left out, so pA1 appears only in
            // the case that adds it.
            const QVariant sorting = value("select sorting from aiitemsorting where aiprojects_uid=?", { "PSORT " + uid });
            if (!sorting.isNull())
                stored << uid + ":" + sorting.toString();
        }
        // Sorted by the number after the colon and not as text, so that the expected lists can be
        // written in the order shown.
        std::sort(stored.begin(), stored.end(), [](const QString &a, const QString &b) {
            return a.section(':', 1).toInt() < b.section(':', 1).toInt();
        });
        QCOMPARE(stored, positions);
        QCOMPARE(logRows() - logged, written);
        QCOMPARE(TestDatabase::count("aiitemsorting", "aiprojects_uid like 'PSORT INTERNAL%' or aiprojects_uid like 'PSORT GLOBAL%'"), 0);
        QCOMPARE(TestDatabase::count("aiitemsorting", "aiprojects_uid like 'CSORT%'"), 1);
    }

    void manualOrderRewriteIsAllOrNothing()
    {
        build();
        // pB is first in the new order and would move from 2 to 0, while the write for pA is
        // refused. pB still having 2 afterwards shows that the rewrite is undone as a whole.
        sql("create trigger refuse before update on aiitemsorting when new.aiprojects_uid = 'PSORT pA' "
            "begin select raise(abort, 'refused'); end");
        QScopedPointer<ProjectListModel> model(projects(0));
        const int logged = logRows();
        QVERIFY(!model->rewriteProjectSortOrder({ "pB", "pC", "pA" }));
        QCOMPARE(value("select sorting from aiitemsorting where aiprojects_uid='PSORT pB'").toInt(), 2);
        QCOMPARE(logRows(), logged);
    }

    void joinedTeamMemberProjectKeepsTitleAndPlace()
    {
        build();
        // Both projects are joined ones and differ in the publish flag: with 0 the project keeps
        // its place and title, with 1 it may be filed.
        sql("update aiprojects set publish_flag='0' where uid='pS'");
        sql("update aiprojects set publish_flag='1' where uid='pS2'");
        QScopedPointer<ProjectListModel> model(projects());
        QVERIFY(!model->moveAIProjectUIDToAIProjectUID("pA", "pS"));
        // Filing beside another project sets the parent too, so it has to be refused like the
        // direct move.
        QVERIFY(!model->transferAIProjectSuperUID("pS", "pA1"));
        QCOMPARE(parentOf("aiprojects", "pS"), kNull);
        // A project manager of the shared project may file it.
        QVERIFY(model->moveAIProjectUIDToAIProjectUID("pA", "pS2"));
        QCOMPARE(parentOf("aiprojects", "pS2"), QStringLiteral("pA"));

        QScopedPointer<ProjectListModel> focus(new ProjectListModel(TestDatabase::master(), QString(), QString(), 1, 0, 0, this));
        // pS is shown by the focus list, so the rename is tried there. It has to be refused in the
        // model and leave the stored name as it was.
        const QModelIndex shared = focus->indexForUID("pS");
        QVERIFY(shared.isValid());
        QVERIFY(!focus->setData(shared.sibling(shared.row(), ProjectListModel::NameColumn), "Renamed"));
        QCOMPARE(value("select name from aiprojects where uid='pS'").toString(), QStringLiteral("Shared One"));
    }

    void viewOptionsAnnounceChanges()
    {
        build();
        QScopedPointer<ProjectListModel> model(projects());
        QAbstractItemModelTester tester(model.data(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy changed(model.data(), &QAbstractItemModel::dataChanged);
        int layoutChanges = 0;
        // A style or layout option changes how rows look, not their order. layoutChanged would
        // make a view work out its rows anew, so it is counted and has to stay at 0.
        connect(model.data(), &QAbstractItemModel::layoutChanged, this, [&layoutChanges] { ++layoutChanges; });
        const QString white = model->index(0, 0).data(ProjectListModel::IconPathRole).toString();
        model->setCompactLayout(false);
        model->setUIStyle(1);
        QVERIFY(changed.count() >= 2);
        QCOMPARE(layoutChanges, 0);
        // Style 1 swaps the two icons: the one shown before is now used for a selected row, and
        // the plain row has another.
        QVERIFY(model->index(0, 0).data(ProjectListModel::IconPathRole).toString() != white);
        QCOMPARE(model->index(0, 0).data(ProjectListModel::IconPathSelectedRole).toString(), white);
        // The calls that follow reach a projects' model although some of them are meant for
        // contexts or a single row. None may disturb it, and after the database is set again the
        // list still starts with pA and its one task.
        model->recountItemsForAllContexts();
        model->recountItemsForAllArchives();
        model->reloadProjectFromDatabaseForUID("pA");
        model->reloadContextFromDatabaseForUID("cHome");
        model->setDatabase(TestDatabase::master(), true);
        QCOMPARE(rows(*model).first(), QStringLiteral("pA:0:1"));
    }
};

PLUMDECK_TEST_MAIN(TestProjectListModel)
#include "tst_projectlistmodel.moc"
