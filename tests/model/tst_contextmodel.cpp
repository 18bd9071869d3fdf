/*
 * Runs a ContextModel over a fresh SQLite database and checks both what it reports and what it
 * leaves in the tables. A test seeds contexts and assignments through small SQL helpers, builds
 * the model, acts on it, then compares roles, signals, stored rows and the change-log tables.
 * Seeding has to come before the model is built, because rows inserted later stay out of it until
 * reload() or a new model. Database, settings and recorded notices are global state, so init()
 * sets them up again before each test function and each of its data rows.
 */
#include "contextmodel.h"
#include "noticerecorder.h"
#include "testdatabase.h"
#include "testenvironment.h"
#include "uiscalesetting.h"
#include "userprompt.h"
#include "xadbhelper.h"
#include "xahelper.h"
#include "xaprivatecloudsynccontroller.h"

#include <QAbstractItemModelTester>
#include <QPixmap>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlQuery>

namespace {
// An item uid that init() does not put into aiitems, yet task pickers accept assignments to it.
// Its rows are expected to stay out of the change log and to be deleted outright when taken off,
// so several tests branch on it.
const QString kQuickAdd = QStringLiteral("QUICK ADD TEMP");

// Writes straight to the database without a change-log entry. Later counts of aisynclog therefore
// see just what the model wrote: removeQuickAddTemps() seeds three assignments this way and still
// expects zero entries.
bool run(const QString &sql, const QVariantList &binds = QVariantList())
{
    return XADBHelper::runSQLNoLog(sql, binds);
}

// Type and view settings are derived from the uid, so a mixed-up column or row shows at once: "cB"
// gets "TcB" and "vscB". A deleted flag of 0 is stored as NULL, and so is a parent that is left
// out.
bool addContext(const QString &uid, const QString &subject, const QVariant &superUID = QVariant(), int deleted = 0)
{
    return run("insert into aicontexts (uid, subject, super_uid, type, viewsettings, deleted_flag) values (?, ?, ?, ?, ?, ?)",
               { uid, subject, superUID, "T" + uid, "vs" + uid, deleted ? QVariant(deleted) : QVariant() });
}

// Table and owner column are joined into the text because SQL cannot bind identifiers; the values
// are bound. Owner is the column name (itemuid or projectuid) and item its value. Type and deleted
// are QVariants so that a test can store NULL as something different from an empty string or 0.
bool assign(const QString &table, const QString &owner, const QString &uid, const QString &item, const QString &context,
            const QVariant &type, const QVariant &deleted = QVariant())
{
    return run("insert into " + table + " (uid, " + owner + ", contextuid, type, deleted_flag) values (?, ?, ?, ?, ?)",
               { uid, item, context, type, deleted });
}

// Flattens the model to "subject:level" strings, such as "Beta:1" for a child of a top-level
// context, so that one comparison covers order, depth and row count.
QStringList rows(const ContextModel &model)
{
    QStringList list;
    for (int i = 0; i < model.rowCount(); ++i) {
        const QModelIndex index = model.index(i, 0);
        list << index.data(ContextModel::SubjectRole).toString() + ":" + index.data(ContextModel::LevelRole).toString();
    }
    return list;
}

// Gives the first row with this uid, or -1 if there is none. Tests go through it because rows are
// sorted by subject, not by insertion.
int rowOf(const ContextModel &model, const QString &uid)
{
    for (int i = 0; i < model.rowCount(); ++i) {
        if (model.index(i, 0).data(ContextModel::UIDRole).toString() == uid)
            return i;
    }
    return -1;
}

// A uid that is not in the model reads as unselected too: row -1 leads to an invalid index, whose
// data is an empty QVariant.
bool selected(const ContextModel &model, const QString &uid)
{
    return model.index(rowOf(model, uid), 0).data(ContextModel::IsSelectedRole).toBool();
}

// The edit value of this column is the uid of the assignment row behind the check mark, not a
// boolean. It is empty when the context is not assigned.
QString assignmentUID(const ContextModel &model, const QString &uid)
{
    return model.index(rowOf(model, uid), ContextModel::IsSelectedColumn).data(Qt::EditRole).toString();
}

}

// The context picker model: tree order, check marks per assignment type, toggling on tasks,
// projects and the quick-add placeholder, creating, renaming and removing contexts.
class TestContextModel : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and, for data-driven ones, before each data
    // row, so no row sees what an earlier one wrote.
    void init()
    {
        // checkBoxImage() stores a scale factor in these settings. They are cleared first and the
        // scale setting invalidated after that, so that the next reading starts from the cleared
        // state.
        QSettings().clear();
        UiScaleSetting::invalidate();
        // An empty result means that no database could be opened. A failed check in init() makes
        // Qt Test skip the test function, so no test runs on a half-prepared database.
        QVERIFY(!TestDatabase::openFreshSQLite().isEmpty());
        // The tasks and projects the pickers are opened for.
        for (const QString &task : { QStringLiteral("task"), QStringLiteral("task1"), QStringLiteral("item"),
                                     QStringLiteral("it's'); drop table aiitemcontext; --") })
            QVERIFY(run("insert into aiitems (uid, name) values (?, ?)", { task, task }));
        // The uid "item" exists both as a task and as a project. checkMarksPerAssignmentType() can
        // thus file an assignment under the same uid in the other table and show that the picker
        // does not take it for its own.
        for (const QString &project : { QStringLiteral("project1"), QStringLiteral("item"), QStringLiteral("P1") })
            QVERIFY(run("insert into aiprojects (uid, name) values (?, ?)", { project, project }));
        // The list is static and would otherwise carry notices over from the test before. Prompts
        // then go to a NoticeRecorder instead of a dialog that would wait for a user.
        NoticeRecorder::s_notices.clear();
        UserPrompt::setFactory([] { return std::make_unique<NoticeRecorder>(); });
    }
    void cleanup()
    {
        // Qt Test runs cleanup() after a failed test function as well, so the recorder factory is
        // taken out in either case.
        UserPrompt::setFactory(nullptr);
    }

    // Both ways of having no owner, an empty uid and a uid without a row, are tried for tasks
    // (flag 0) and for projects (flag 1).
    void assignmentForNobodyIsRefused_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("projectFlag");
        QTest::newRow("no task") << "" << 0;
        QTest::newRow("a task that is not there") << "gone" << 0;
        QTest::newRow("no project") << "" << 1;
        QTest::newRow("a project that is not there") << "gone" << 1;
    }
    // Refusal covers the assignment, not the context: appendContext() still succeeds here, while
    // both the toggle and the direct assignment leave the two assignment tables and the log
    // untouched.
    void assignmentForNobodyIsRefused()
    {
        QFETCH(QString, item);
        QFETCH(int, projectFlag);
        QVERIFY(addContext("cA", "Alpha"));
        ContextModel model(TestDatabase::master(), item, QString(), nullptr, projectFlag);
        // Has to be set before the call that warns. An expected message that does not come fails
        // the test, so this also proves that the refusal is reported. Each registration covers one
        // message, hence the second one further down.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no assignment of"));
        model.switchSelectionOnItem(rowOf(model, "cA"));
        QVERIFY(!selected(model, "cA"));
        const QString created = model.appendContext("New one");
        QVERIFY(!created.isEmpty());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no assignment of"));
        QVERIFY(!model.assignContextToSelectedTask(created));
        QCOMPARE(TestDatabase::count("aiitemcontext") + TestDatabase::count("aiprojectcontext"), 0);
        QCOMPARE(TestDatabase::count("aisynclog", "tablename in ('aiitemcontext', 'aiprojectcontext')"), 0);
        // Nothing the database refused: no notice of an unwritable database either.
        QTest::qWait(10);
        // Notices may come in from the event loop, so the list is read after a short wait. Tests
        // that expect a notice use QTRY_COMPARE for the same reason.
        QCOMPARE(NoticeRecorder::s_notices, QStringList());
    }

    // An empty search gives the tree with its levels; a search text gives a flat list in which
    // each match has level 0.
    void treeOrder_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("expected");
        // Four of the ten contexts are absent: the deleted child, the deleted parent, that
        // parent's live child, and the orphan whose parent does not exist. A context is listed
        // here when a chain of live parents leads up to the top level.
        QTest::newRow("whole tree") << "" << QStringList({ "Alpha:0", "Beta:1", "Cee:2", "Delta:0", "Empty parent:0", "Zed'd':0" });
        QTest::newRow("search b: every depth at level 0") << "b" << QStringList({ "Beta:0" });
        // "E" finds "Child of a deleted parent" although the whole tree leaves it out, because a
        // search does not walk the parents. Alpha and Orphan contain no e, and the two deleted
        // contexts stay hidden although theirs do.
        QTest::newRow("search is case-blind, parents do not matter")
            << "E" << QStringList({ "Beta:0", "Cee:0", "Child of a deleted parent:0", "Delta:0", "Empty parent:0", "Zed'd':0" });
        QTest::newRow("quote in the search") << "d'" << QStringList({ "Zed'd':0" });
        // With "%" taken as an SQL wildcard, this would list the live contexts instead of nothing.
        QTest::newRow("wildcards are plain characters") << "%" << QStringList();
        QTest::newRow("no match") << "nothing like it" << QStringList();
        // If the text were cut at the NUL, the search would be empty and return the whole tree. If
        // the NUL were dropped, it would find Beta.
        QTest::newRow("a NUL is part of the text") << QChar(0) + QStringLiteral("Beta") << QStringList();
    }
    void treeOrder()
    {
        QFETCH(QString, search);
        QFETCH(QStringList, expected);
        // Inserted out of order: rows come by subject within each level.
        QVERIFY(addContext("cD", "Delta"));
        QVERIFY(addContext("cC", "Cee", "cB"));
        QVERIFY(addContext("cB", "Beta", "cA"));
        // An empty parent uid means top level just as NULL does: Alpha has the one, Delta the
        // other, and both are expected at level 0.
        QVERIFY(addContext("cA", "Alpha", ""));
        QVERIFY(addContext("cZ", "Zed'd'"));
        QVERIFY(addContext("cE", "Empty parent"));
        QVERIFY(addContext("cE1", "Deleted child", "cE", 1));
        QVERIFY(addContext("cX", "Deleted parent", QVariant(), 1));
        QVERIFY(addContext("cX1", "Child of a deleted parent", "cX"));
        QVERIFY(addContext("cO", "Orphan", "nosuch"));
        ContextModel model(TestDatabase::master(), "task", QString(), nullptr, 0, search);
        // The tester checks the general rules for Qt item models when it is created and again on
        // the model's signals. In QtTest mode a broken rule counts as a failure of the running
        // test.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(rows(model), expected);
    }

    // The walk starts at top-level contexts and must not enter the same uid twice. From cA it
    // reaches cB; the second cA below cB would lead back to cB and is left out. Loop 1, Loop 2 and
    // Self have no way up to the top level, so they are not reached at all.
    void loopsInParentsNeverHang()
    {
        // Sync can bring in rows that name each other as parents, and duplicate uids that close a
        // loop below a top-level context.
        QVERIFY(addContext("cA", "A"));
        QVERIFY(addContext("cB", "B", "cA"));
        QVERIFY(addContext("cA", "A again", "cB"));
        QVERIFY(addContext("cL1", "Loop 1", "cL2"));
        QVERIFY(addContext("cL2", "Loop 2", "cL1"));
        QVERIFY(addContext("cS", "Self", "cS"));
        ContextModel model(TestDatabase::master(), "task", QString());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(rows(model), QStringList({ "A:0", "B:1" }));
    }

    // Fixes the model's outward contract: role numbers and names, column order, headers and flags.
    // Views and QML bind to these, so a change here means a change in them too.
    void rolesAndShape()
    {
        QVERIFY(addContext("cA", "Alpha"));
        QVERIFY(addContext("cB", "Beta", "cA"));
        // The assignment goes to the child, so that Alpha in row 0 stays unchecked and the two
        // rows can be told apart.
        QVERIFY(assign("aiitemcontext", "itemuid", "ic1", "task", "cB", ""));
        ContextModel model(TestDatabase::master(), "task", QString());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.columnCount(), 6);
        const QHash<int, QByteArray> names = model.roleNames();
        // The numbers are spelled out so that reordering the role enum is noticed. They start at
        // 257, which is Qt::UserRole + 1.
        const QList<QPair<int, QByteArray>> expectedNames { { 257, "subject" }, { 258, "isSelected" }, { 259, "isSelectedImagePath" },
                                                             { 260, "name" },    { 261, "level" },      { 262, "isOpened" },
                                                             { 263, "hasChildren" }, { 264, "uid" }, { 265, "viewsettings" } };
        QCOMPARE(names.size(), expectedNames.size());
        for (const auto &name : expectedNames)
            QCOMPARE(names.value(name.first), name.second);

        const QModelIndex beta = model.index(1, 0);
        QCOMPARE(beta.data(ContextModel::SubjectRole).toString(), QStringLiteral("Beta"));
        QCOMPARE(beta.data(ContextModel::NameRole).toString(), QStringLiteral("Beta"));
        QCOMPARE(beta.data(ContextModel::LevelRole).toInt(), 1);
        QCOMPARE(beta.data(ContextModel::UIDRole).toString(), QStringLiteral("cB"));
        QCOMPARE(beta.data(ContextModel::ViewSettingsRole).toString(), QStringLiteral("vscB"));
        QCOMPARE(beta.data(ContextModel::IsSelectedRole).toBool(), true);
        QCOMPARE(beta.data(ContextModel::IsOpenedRole).toBool(), false);
        QCOMPARE(beta.data(ContextModel::HasChildrenRole).toBool(), false);
        QCOMPARE(model.index(0, 0).data(ContextModel::HasChildrenRole).toBool(), false);   // flat: parents too
        QCOMPARE(model.index(0, 0).data(ContextModel::IsSelectedRole).toBool(), false);
        // Display gives the subject in every column; edit gives the column's own value.
        QCOMPARE(model.index(1, 3).data(Qt::DisplayRole).toString(), QStringLiteral("Beta"));
        // In column order: subject, type, uid, level, assignment uid, view settings. Column 4
        // holds "ic1", the row seeded above, which is what assignmentUID() relies on.
        const QStringList columns { "Beta", "TcB", "cB", "1", "ic1", "vscB" };
        for (int column = 0; column < 6; ++column)
            QCOMPARE(model.index(1, column).data(Qt::EditRole).toString(), columns.at(column));
        QVERIFY(model.index(1, 0).data(Qt::DecorationRole).canConvert<QPixmap>());
        QVERIFY(!model.index(1, 0).data(Qt::ToolTipRole).isValid());
        QVERIFY(!model.parent(beta).isValid());
        QCOMPARE(model.rowCount(beta), 0);
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Tag"));
        QCOMPARE(model.headerData(4, Qt::Horizontal).toString(), QStringLiteral("isSelected"));
        QVERIFY(!model.headerData(0, Qt::Vertical).isValid());
        // Compared as a whole, so an added flag fails as well. Items are not user-checkable: the
        // mark is changed through switchSelectionOnItem(), not through Qt::CheckStateRole.
        QCOMPARE(model.flags(beta), Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled);
        QCOMPARE(model.flags(QModelIndex()), Qt::NoItemFlags);
    }

    // The pickers show a line of a context's name, however long the stored one; editing reads the
    // whole name.
    void pickersShowALineOfTheName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("short") << "Ann" << "Ann";
        // The shown text ends at the first line break, and the ellipsis character U+2026 tells
        // that something was left out. "Ann" alone, one row up, gets no ellipsis.
        QTest::newRow("lines") << "Ann\nfrom the office" << QString("Ann") + QChar(0x2026);
        // A name without line breaks is cut after kShownTextChars characters. The ellipsis comes
        // on top of that limit, so the shown text is one character longer.
        QTest::newRow("one long line") << QString(1000000, 'n')
                                       << QString(XAHelper::kShownTextChars, 'n') + QChar(0x2026);
    }
    void pickersShowALineOfTheName()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        QVERIFY(addContext("cA", name));
        ContextModel model(TestDatabase::master(), "task", QString());
        QCOMPARE(model.rowCount(), 1);
        // SubjectRole carries the shortened line and NameRole the stored name. An editor has to
        // start from NameRole, or saving would write the cut text back.
        QCOMPARE(model.index(0, 0).data(ContextModel::SubjectRole).toString(), shown);
        QCOMPARE(model.index(0, 0).data(ContextModel::NameRole).toString(), name);
    }

    // scaleIndex is the stored index, not the factor: 0, 1 and 2 stand for 1.0, 1.5 and 2.0. There
    // are just two image sizes, so both 1.5 and 2.0 take the @2x file.
    void checkBoxImage_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("assigned");
        QTest::addColumn<int>("scaleIndex");
        QTest::addColumn<QString>("path");
        const QString base = QStringLiteral("qrc:/QMLUI/Map/pics/CheckBox2");
        QTest::newRow("dark, checked, 1.0") << true << true << 0 << base + "DarkChecked16px.png";
        QTest::newRow("dark, checked, 1.5") << true << true << 1 << base + "DarkChecked16px@2x.png";
        QTest::newRow("dark, checked, 2.0") << true << true << 2 << base + "DarkChecked16px@2x.png";
        QTest::newRow("dark, unchecked") << true << false << 0 << base + "DarkUnchecked16px.png";
        QTest::newRow("white, checked") << false << true << 0 << base + "WhiteChecked16px.png";
        QTest::newRow("white, unchecked, 2.0") << false << false << 2 << base + "WhiteUnchecked16px@2x.png";
    }
    void checkBoxImage()
    {
        QFETCH(bool, dark);
        QFETCH(bool, assigned);
        QFETCH(int, scaleIndex);
        QFETCH(QString, path);
        QSettings settings;
        settings.setValue("appUIScaleFactorSource", 1);
        settings.setValue("appUIScaleFactor", scaleIndex);
        // Comes after the settings are written and before the model is asked for a path, so that
        // the new index is the one in effect.
        UiScaleSetting::invalidate();
        QVERIFY(addContext("cA", "Alpha"));
        if (assigned)
            QVERIFY(assign("aiitemcontext", "itemuid", "ic1", "task", "cA", QVariant()));
        ContextModel model(TestDatabase::master(), "task", QString());
        model.setIsDarkCheckBoxStyle(dark);
        QCOMPARE(model.index(0, 0).data(ContextModel::IsSelectedImagePathRole).toString(), path);
    }

    // A mark needs a live assignment in the picker's own table, for the picker's own item, with
    // the same type. Each row varies one of these. An empty type and a NULL type count as equal,
    // and so do a deleted flag of 0 and NULL.
    void checkMarksPerAssignmentType_data()
    {
        QTest::addColumn<int>("projectFlag");
        QTest::addColumn<QString>("modelType");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QVariant>("storedType");
        QTest::addColumn<QString>("owner");
        QTest::addColumn<QVariant>("deleted");
        QTest::addColumn<bool>("checked");
        const QVariant none;
        QTest::newRow("task: plain in a plain model") << 0 << "" << "aiitemcontext" << QVariant("") << "item" << none << true;
        QTest::newRow("task: NULL type counts as plain") << 0 << "" << "aiitemcontext" << none << "item" << none << true;
        QTest::newRow("task: plain in an R model") << 0 << "R" << "aiitemcontext" << QVariant("") << "item" << none << false;
        QTest::newRow("task: R in an R model") << 0 << "R" << "aiitemcontext" << QVariant("R") << "item" << none << true;
        QTest::newRow("task: R in a plain model") << 0 << "" << "aiitemcontext" << QVariant("R") << "item" << none << false;
        QTest::newRow("task: R in a C model") << 0 << "C" << "aiitemcontext" << QVariant("R") << "item" << none << false;
        QTest::newRow("task: deleted assignment") << 0 << "" << "aiitemcontext" << QVariant("") << "item" << QVariant(1) << false;
        QTest::newRow("task: live flag 0") << 0 << "" << "aiitemcontext" << QVariant("") << "item" << QVariant(0) << true;
        QTest::newRow("task: another task's") << 0 << "" << "aiitemcontext" << QVariant("") << "other" << none << false;
        // The same uid "item" with the assignment in the project table: the table decides, not the
        // uid alone. The last project row tries it the other way round.
        QTest::newRow("task: the project's assignment") << 0 << "" << "aiprojectcontext" << QVariant("") << "item" << none << false;
        QTest::newRow("project: O in an O model") << 1 << "O" << "aiprojectcontext" << QVariant("O") << "item" << none << true;
        QTest::newRow("project: plain") << 1 << "" << "aiprojectcontext" << QVariant("") << "item" << none << true;
        QTest::newRow("project: O in a T model") << 1 << "T" << "aiprojectcontext" << QVariant("O") << "item" << none << false;
        QTest::newRow("project: a task's assignment") << 1 << "" << "aiitemcontext" << QVariant("") << "item" << none << false;
        // The quoted text is the owner of the stored assignment, while the model is still opened
        // for "item". The two must not match, so the box stays unticked.
        QTest::newRow("quotes in the selected uid") << 0 << "" << "aiitemcontext" << QVariant("") << "x' or '1'='1" << none << false;
    }
    void checkMarksPerAssignmentType()
    {
        QFETCH(int, projectFlag);
        QFETCH(QString, modelType);
        QFETCH(QString, table);
        QFETCH(QVariant, storedType);
        QFETCH(QString, owner);
        QFETCH(QVariant, deleted);
        QFETCH(bool, checked);
        QVERIFY(addContext("cA", "Alpha"));
        QVERIFY(addContext("cB", "Beta"));
        // The owner column follows from the table, not from projectFlag, because some rows store
        // the assignment in the table that the picker does not read.
        QVERIFY(assign(table, table == "aiitemcontext" ? "itemuid" : "projectuid", "a1", owner, "cA", storedType, deleted));
        ContextModel model(TestDatabase::master(), "item", modelType, nullptr, projectFlag);
        QCOMPARE(selected(model, "cA"), checked);
        // The uid must agree with the mark: "a1" when checked, empty otherwise. Beta has no
        // assignment and has to stay unchecked in each case.
        QCOMPARE(assignmentUID(model, "cA"), checked ? QStringLiteral("a1") : QString());
        QVERIFY(!selected(model, "cB"));
    }

    // Covers plain and typed assignments in both tables, plus the placeholder. The uid with quotes
    // belongs to a task seeded by init(), so its assignment is expected to work like any other.
    void toggling_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("projectFlag");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("owner");
        QTest::newRow("task, plain") << "task1" << 0 << "" << "aiitemcontext" << "itemuid";
        QTest::newRow("task, responsible") << "task1" << 0 << "R" << "aiitemcontext" << "itemuid";
        QTest::newRow("task, informed") << "task1" << 0 << "I" << "aiitemcontext" << "itemuid";
        QTest::newRow("project, plain") << "project1" << 1 << "" << "aiprojectcontext" << "projectuid";
        QTest::newRow("project, owner") << "project1" << 1 << "O" << "aiprojectcontext" << "projectuid";
        QTest::newRow("project, team") << "project1" << 1 << "T" << "aiprojectcontext" << "projectuid";
        QTest::newRow("quick add, plain") << kQuickAdd << 0 << "" << "aiitemcontext" << "itemuid";
        QTest::newRow("quick add, accountable") << kQuickAdd << 0 << "A" << "aiitemcontext" << "itemuid";
        QTest::newRow("quotes in the item uid") << "it's'); drop table aiitemcontext; --" << 0 << "C" << "aiitemcontext"
                                                << "itemuid";
    }
    // Follows one context through on, off and on again. After each step the signal, the model's
    // own mark and the stored rows are compared, since the model updates its rows without reading
    // the contexts again.
    void toggling()
    {
        QFETCH(QString, item);
        QFETCH(int, projectFlag);
        QFETCH(QString, type);
        QFETCH(QString, table);
        QFETCH(QString, owner);
        const bool quickAdd = item == kQuickAdd;
        QVERIFY(addContext("cA", "Alpha"));
        QVERIFY(addContext("cB", "Beta"));
        // Declared before the model that is given its address: locals are destroyed in reverse
        // order, so the controller outlives the model.
        XAPrivateCloudSyncController controller;
        ContextModel model(TestDatabase::master(), item, type, nullptr, projectFlag);
        model.setPrivateCloudSyncController(&controller);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        const int row = rowOf(model, "cB");
        // Holds one placeholder, for the item, so the item has to come first in the bind lists of
        // the counts that use it.
        const QString where = owner + "=? and contextuid='cB'";

        // On: one assignment row of the model's type, logged and queued unless it is the placeholder.
        model.switchSelectionOnItem(row);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).value<QModelIndex>(), model.index(row, 0));
        QVERIFY(selected(model, "cB"));
        const QString first = assignmentUID(model, "cB");
        QCOMPARE(TestDatabase::count(table, where + " and uid=? and type=? and deleted_flag is null", { item, first, type }), 1);
        // A plain assignment is written with an empty string rather than NULL, although reading
        // accepts both.
        QCOMPARE(TestDatabase::value("select type is null from " + table + " where uid=?", { first }).toInt(), 0);
        QCOMPARE(TestDatabase::count("aisynclog", "changetype='INSERT' and tablename=? and uid=?", { table, first }), quickAdd ? 0 : 1);
        QCOMPARE(TestDatabase::count("aisyncdispatch", "action='INSERT' and tablename=? and uid=?", { table, first }), quickAdd ? 0 : 1);

        // Off: soft deletion for a real item, the placeholder's row goes.
        model.switchSelectionOnItem(row);
        QCOMPARE(changed.count(), 2);
        QVERIFY(!selected(model, "cB"));
        // The placeholder's row was never logged, so it can be deleted without a trace. A real
        // item's row is kept with deleted_flag=1, and its removal is logged and queued as an
        // UPDATE.
        if (quickAdd) {
            QCOMPARE(TestDatabase::count(table, "uid=?", { first }), 0);
            QCOMPARE(TestDatabase::count("aisynclog"), 0);
        } else {
            QCOMPARE(TestDatabase::count(table, "uid=? and deleted_flag=1", { first }), 1);
            QCOMPARE(TestDatabase::count("aisynclog", "changetype='UPDATE' and tablename=? and uid=?", { table, first }), 1);
            QCOMPARE(TestDatabase::count("aisyncdispatch", "action='UPDATE' and uid=?", { first }), 1);
        }

        // On again: a new row with a new uid; the old row is not revived.
        model.switchSelectionOnItem(row);
        const QString second = assignmentUID(model, "cB");
        QVERIFY(!second.isEmpty() && second != first);
        // Exactly one live row may remain. Both live forms of the flag are counted, so a duplicate
        // stored with 0 would show up as well.
        QCOMPARE(TestDatabase::count(table, where + " and (deleted_flag is null or deleted_flag=0)", { item }), 1);
        QVERIFY(!selected(model, "cA"));
        QCOMPARE(TestDatabase::count(table, "contextuid='cA'"), 0);

        // A fresh model of the same picker sees the same mark; another type does not.
        ContextModel again(TestDatabase::master(), item, type, nullptr, projectFlag);
        QVERIFY(selected(again, "cB"));
        // Picks a type that differs from the one under test: "R" against a plain picker, plain
        // against a typed one.
        ContextModel otherType(TestDatabase::master(), item, type.isEmpty() ? "R" : QString(), nullptr, projectFlag);
        QVERIFY(!selected(otherType, "cB"));
    }

    // The placeholder works for tasks but not for projects, so neither the toggle nor the direct
    // assignment stores anything. The one dataChanged still comes, so that a view that has already
    // flipped its check box reads the old state again.
    void quickAddOnAProjectWritesNothing()
    {
        QVERIFY(addContext("cA", "Alpha"));
        ContextModel model(TestDatabase::master(), kQuickAdd, QString(), nullptr, 1);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.switchSelectionOnItem(0);
        QCOMPARE(changed.count(), 1);
        QVERIFY(!selected(model, "cA"));
        QVERIFY(!model.assignContextToSelectedTask("cA"));
        QCOMPARE(TestDatabase::count("aiprojectcontext") + TestDatabase::count("aiitemcontext"), 0);
    }

    // With a single context the valid row is 0, so -1 and 1 lie just outside on either side. No
    // dataChanged is sent, unlike for a refused toggle of an existing row, because there is no row
    // to report.
    void toggleOutsideTheRowsDoesNothing_data()
    {
        QTest::addColumn<int>("row");
        QTest::newRow("negative") << -1;
        QTest::newRow("past the last") << 1;
    }
    void toggleOutsideTheRowsDoesNothing()
    {
        QFETCH(int, row);
        QVERIFY(addContext("cA", "Alpha"));
        ContextModel model(TestDatabase::master(), "task", QString());
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.switchSelectionOnItem(row);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(TestDatabase::count("aiitemcontext"), 0);
    }

    // a1 and a2 are both plain, one stored with an empty type and one with NULL, while a3 is of
    // type R. If just the uid known to the model were taken off, a2 would tick the box again in
    // the next model.
    void toggleOffTakesDuplicatesToo()
    {
        QVERIFY(addContext("cA", "Alpha"));
        QVERIFY(assign("aiitemcontext", "itemuid", "a1", "task", "cA", ""));
        QVERIFY(assign("aiitemcontext", "itemuid", "a2", "task", "cA", QVariant()));
        QVERIFY(assign("aiitemcontext", "itemuid", "a3", "task", "cA", "R"));
        ContextModel model(TestDatabase::master(), "task", QString());
        // With two matching rows the model still holds a single uid, so switching off has to find
        // its rows by item, context and type.
        QCOMPARE(assignmentUID(model, "cA"), QStringLiteral("a1"));
        model.switchSelectionOnItem(0);
        QVERIFY(!selected(model, "cA"));
        QCOMPARE(TestDatabase::count("aiitemcontext", "deleted_flag=1"), 2);
        QCOMPARE(TestDatabase::count("aiitemcontext", "uid='a3' and deleted_flag is null"), 1);
        // One log entry for each of the two rows taken off.
        QCOMPARE(TestDatabase::count("aisynclog", "changetype='UPDATE'"), 2);
        ContextModel again(TestDatabase::master(), "task", QString());
        QVERIFY(!selected(again, "cA"));
    }

    void failedToggleChangesNothing_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("projectFlag");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("owner");
        QTest::newRow("task") << "task" << 0 << "aiitemcontext" << "itemuid";
        QTest::newRow("project") << "project1" << 1 << "aiprojectcontext" << "projectuid";
    }
    // A toggle the database refuses changes nothing, and the user is told each time.
    void failedToggleChangesNothing()
    {
        // Three refusals in turn: the assignment insert, the log entry of an insert, and the log
        // entry of a removal. Each must leave mark and tables as they were and give one notice.
        QFETCH(QString, item);
        QFETCH(int, projectFlag);
        QFETCH(QString, table);
        QFETCH(QString, owner);
        const QStringList told { "The change could not be saved." };
        QVERIFY(addContext("cA", "Alpha"));
        // The trigger aborts the statement inside SQLite, which gives a real write error without
        // touching the model or its connection.
        QVERIFY(run("create trigger refuse before insert on " + table + " begin select raise(abort, 'refused'); end"));
        XAPrivateCloudSyncController controller;
        ContextModel model(TestDatabase::master(), item, QString(), nullptr, projectFlag);
        model.setPrivateCloudSyncController(&controller);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.switchSelectionOnItem(0);
        // The view hears of the row anyway, so a check box it flipped goes back.
        QCOMPARE(changed.count(), 1);
        QVERIFY(!selected(model, "cA"));
        QCOMPARE(TestDatabase::count("aisynclog") + TestDatabase::count("aisyncdispatch"), 0);
        // Waits for the notice with a timeout, as it need not be there when the toggle returns.
        // Comparing the whole list also shows that it was given once.
        QTRY_COMPARE(NoticeRecorder::s_notices, told);

        // A refused change-log row takes the assignment back with it.
        NoticeRecorder::s_notices.clear();
        QVERIFY(run("drop trigger refuse"));
        // Now the assignment insert itself succeeds and the log insert fails. The zero count of
        // the table below proves that both belong to one transaction.
        QVERIFY(run("create trigger refuse_log before insert on aisynclog begin select raise(abort, 'refused'); end"));
        model.switchSelectionOnItem(0);
        QVERIFY(!selected(model, "cA"));
        QCOMPARE(TestDatabase::count(table), 0);
        QCOMPARE(TestDatabase::count("aisyncdispatch"), 0);
        QTRY_COMPARE(NoticeRecorder::s_notices, told);

        // Taking an assignment off, refused: the box stays ticked.
        NoticeRecorder::s_notices.clear();
        // This insert passes although refuse_log is still in place, because run() writes no log
        // entry. The same trigger then refuses the removal, which has to log an UPDATE.
        QVERIFY(assign(table, owner, "a1", item, "cA", QVariant()));
        // A second model is needed: the first one read its marks before a1 was stored.
        ContextModel ticked(TestDatabase::master(), item, QString(), nullptr, projectFlag);
        ticked.setPrivateCloudSyncController(&controller);
        QVERIFY(selected(ticked, "cA"));
        ticked.switchSelectionOnItem(0);
        QVERIFY(selected(ticked, "cA"));
        QCOMPARE(TestDatabase::count(table, "uid='a1' and deleted_flag is null"), 1);
        QTRY_COMPARE(NoticeRecorder::s_notices, told);
    }

    // The arguments column says how many arguments are passed, so that the defaults are tested as
    // well. Without a tag the subject becomes "untitled".
    void appendContext_data()
    {
        QTest::addColumn<int>("arguments");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("superUID");
        QTest::addColumn<QString>("subject");
        QTest::newRow("no arguments") << 0 << "" << "" << "untitled";
        QTest::newRow("tag only") << 1 << "x" << "" << "x";
        QTest::newRow("tag and empty parent") << 2 << "x" << "" << "x";
        QTest::newRow("tag and parent") << 2 << "Child" << "cA" << "Child";
        QTest::newRow("quotes in the tag") << 1 << "O'Neil'); drop table aicontexts; --" << ""
                                           << "O'Neil'); drop table aicontexts; --";
    }
    void appendContext()
    {
        QFETCH(int, arguments);
        QFETCH(QString, tag);
        QFETCH(QString, superUID);
        QFETCH(QString, subject);
        QVERIFY(addContext("cA", "Alpha"));
        ContextModel model(TestDatabase::master(), "task", QString());
        const QString uid = arguments == 0 ? model.appendContext() : arguments == 1 ? model.appendContext(tag)
                                                                                     : model.appendContext(tag, superUID);
        QVERIFY(!uid.isEmpty());
        QCOMPARE(TestDatabase::value("select subject from aicontexts where uid=?", { uid }).toString(), subject);
        const QVariant parent = TestDatabase::value("select super_uid from aicontexts where uid=?", { uid });
        // An empty parent must be stored as NULL, not as an empty string, whether it was left out
        // or passed as "".
        QCOMPARE(parent.isNull(), superUID.isEmpty());
        QCOMPARE(parent.toString(), superUID);
        QCOMPARE(TestDatabase::count("aisynclog", "changetype='INSERT' and tablename='aicontexts' and uid=?", { uid }), 1);
        QCOMPARE(model.rowCount(), 1);   // a picker shows new contexts in its next model
        // The new context is live and either top-level or a child of Alpha, so a fresh model shows
        // it as the second row.
        ContextModel next(TestDatabase::master(), "task", QString());
        QCOMPARE(next.rowCount(), 2);
    }

    // An empty uid is the sign of failure that callers have to check before they go on to assign
    // the context. No log entry may be left for a context that was not stored.
    void appendContextThatFailsGivesNoUID()
    {
        QVERIFY(run("create trigger refuse before insert on aicontexts begin select raise(abort, 'refused'); end"));
        ContextModel model(TestDatabase::master(), "task", QString());
        QCOMPARE(model.appendContext("x"), QString());
        QCOMPARE(TestDatabase::count("aisynclog"), 0);
    }

    // The logged column holds the expected number of change-log entries: one for a real task or
    // project, none for the placeholder.
    void assignToSelectedItem_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("projectFlag");
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("logged");
        QTest::newRow("task") << "task1" << 0 << "aiitemcontext" << 1;
        QTest::newRow("project") << "project1" << 1 << "aiprojectcontext" << 1;
        QTest::newRow("quick add") << kQuickAdd << 0 << "aiitemcontext" << 0;
    }
    void assignToSelectedItem()
    {
        QFETCH(QString, item);
        QFETCH(int, projectFlag);
        QFETCH(QString, table);
        QFETCH(int, logged);
        QVERIFY(addContext("cA", "Alpha"));
        // Opened with type R to show that the direct assignment takes its type from the model, as
        // a toggle does.
        ContextModel model(TestDatabase::master(), item, "R", nullptr, projectFlag);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        const QString uid = model.appendContext("New one");
        QVERIFY(model.assignContextToSelectedTask(uid));
        QCOMPARE(TestDatabase::count(table, "contextuid=? and type='R'", { uid }), 1);
        QCOMPARE(TestDatabase::count("aisynclog", "tablename=?", { table }), logged);
        // The new context is not among the model's rows yet, so there is no row to announce.
        QCOMPARE(changed.count(), 0);
    }

    // The cleanup goes by the placeholder uid and takes its rows of all types: q2 of type R goes
    // too although the model is a plain one. The real task's t1 is the one row left, and nothing
    // is logged.
    void removeQuickAddTemps()
    {
        QVERIFY(addContext("cA", "Alpha"));
        QVERIFY(assign("aiitemcontext", "itemuid", "q1", kQuickAdd, "cA", ""));
        QVERIFY(assign("aiitemcontext", "itemuid", "q2", kQuickAdd, "cA", "R"));
        QVERIFY(assign("aiitemcontext", "itemuid", "t1", "task", "cA", ""));
        ContextModel model(TestDatabase::master(), kQuickAdd, QString());
        QVERIFY(selected(model, "cA"));
        QVERIFY(model.removeQuickAddTemps());
        QCOMPARE(TestDatabase::count("aiitemcontext"), 1);
        QCOMPARE(TestDatabase::count("aisynclog"), 0);
        QVERIFY(selected(model, "cA"));   // the rows are not touched
    }

    // An edit in the uid column renames the context as well. The uid itself must stay, since
    // assignments and child contexts refer to it.
    void renaming_data()
    {
        QTest::addColumn<int>("column");
        QTest::newRow("subject column") << 0;
        QTest::newRow("uid column") << 2;
    }
    void renaming()
    {
        QFETCH(int, column);
        QVERIFY(addContext("cA", "Alpha"));
        QVERIFY(addContext("cB", "Beta"));
        ContextModel model(TestDatabase::master(), "task", QString());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        const QString name = QStringLiteral("Bob's'); drop table aicontexts; --");
        // Row 1 is Beta, as rows are sorted by subject. Alpha is checked further down to show that
        // the update was limited to one uid.
        QVERIFY(model.setData(model.index(1, column), name));
        QCOMPARE(TestDatabase::value("select subject from aicontexts where uid='cB'").toString(), name);
        QCOMPARE(model.index(1, 0).data(ContextModel::SubjectRole).toString(), name);
        QCOMPARE(model.index(1, 0).data(ContextModel::UIDRole).toString(), QStringLiteral("cB"));
        QCOMPARE(TestDatabase::count("aisynclog", "changetype='UPDATE' and tablename='aicontexts' and uid='cB'"), 1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(TestDatabase::value("select subject from aicontexts where uid='cA'").toString(), QStringLiteral("Alpha"));

        // From here on updates are refused: setData() must return false and keep the old subject,
        // so that view and database do not drift apart.
        QVERIFY(run("create trigger refuse before update on aicontexts begin select raise(abort, 'refused'); end"));
        QVERIFY(!model.setData(model.index(0, column), "Other"));
        QCOMPARE(model.index(0, 0).data(ContextModel::SubjectRole).toString(), QStringLiteral("Alpha"));
        QVERIFY(!model.setData(QModelIndex(), "Other"));
    }

    void removingRows()
    {
        // The subjects sort like the uids, so row n holds the context c(n+1) and removing rows 1
        // and 2 means c2 and c3.
        for (const QString &uid : { "c1", "c2", "c3", "c4" })
            QVERIFY(addContext(uid, "Context " + uid));
        ContextModel model(TestDatabase::master(), "task", QString());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy aboutToRemove(&model, &QAbstractItemModel::rowsAboutToBeRemoved);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy layout(&model, &QAbstractItemModel::layoutChanged);

        QVERIFY(model.removeRows(1, 2));
        QCOMPARE(aboutToRemove.count(), 1);
        // Arguments 1 and 2 of the signal are the first and last row, both inclusive. Two rows
        // from row 1 on give 1 and 2, in a single signal for the whole block.
        QCOMPARE(aboutToRemove.at(0).at(1).toInt(), 1);
        QCOMPARE(aboutToRemove.at(0).at(2).toInt(), 2);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(layout.count(), 0);
        QCOMPARE(rows(model), QStringList({ "Context c1:0", "Context c4:0" }));
        // Removing a row flags the context as deleted and logs an UPDATE; the table row itself
        // stays.
        QCOMPARE(TestDatabase::count("aicontexts", "deleted_flag=1"), 2);
        QCOMPARE(TestDatabase::count("aisynclog", "changetype='UPDATE' and tablename='aicontexts' and uid in ('c2', 'c3')"), 2);

        // Nothing outside the rows, nothing below a row.
        QVERIFY(!model.removeRows(1, 2));
        QVERIFY(!model.removeRows(-1, 1));
        QVERIFY(!model.removeRows(0, 0));
        QVERIFY(!model.removeRows(0, 1, model.index(0, 0)));

        // All or none: a refused second row keeps the first.
        QVERIFY(run("create trigger refuse before update on aicontexts when new.uid='c4' begin select raise(abort, 'refused'); end"));
        // Rows 0 and 1 are now c1 and c4. The update of c1 goes through, that of c4 is aborted,
        // and the count of 2 below shows that c1 was rolled back with it.
        QVERIFY(!model.removeRows(0, 2));
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(TestDatabase::count("aicontexts", "deleted_flag=1"), 2);
        // Still the one signal from the first removal: a failed call must not announce rows as
        // removed.
        QCOMPARE(removed.count(), 1);
    }

    // setNeedsRefresh() makes views draw and lay out again from the rows the model already holds.
    // It does not read the database; reload() does that.
    void refreshAnnouncesEveryRow()
    {
        QVERIFY(addContext("c1", "One"));
        QVERIFY(addContext("c2", "Two"));
        QVERIFY(addContext("c3", "Three"));
        ContextModel model(TestDatabase::master(), "task", QString());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy aboutToChange(&model, &QAbstractItemModel::layoutAboutToBeChanged);
        QSignalSpy layout(&model, &QAbstractItemModel::layoutChanged);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QVERIFY(addContext("c4", "Four"));   // not read again
        model.setNeedsRefresh();
        QCOMPARE(aboutToChange.count(), 1);
        QCOMPARE(layout.count(), 1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).value<QModelIndex>(), model.index(0, 0));
        // Rows 0 to 2 in one signal. The fourth context was stored after the model was built, so
        // it is in neither the range nor the row count.
        QCOMPARE(changed.at(0).at(1).value<QModelIndex>(), model.index(2, 0));
        QCOMPARE(model.rowCount(), 3);

        // A search without matches gives a model with no rows. It has no valid first or last
        // index, so dataChanged must be left out.
        ContextModel empty(TestDatabase::master(), "task", QString(), nullptr, 0, "no such context");
        QSignalSpy emptyChanged(&empty, &QAbstractItemModel::dataChanged);
        empty.setNeedsRefresh();
        QCOMPARE(emptyChanged.count(), 0);
    }

    // Reading again: a changed check mark or name reports its row only and the rows stay; a
    // context added or gone resets the rows; a failed read keeps what is shown.
    void reloadInPlace_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<int>("changedRows");
        QTest::addColumn<int>("resets");
        QTest::newRow("nothing changed") << "" << QStringList { "One:0", "Three:0", "Two:0" } << 0 << 0;
        // Matches the model under test on all counts, project P1 and type O, so it ticks the box
        // of c3 and reports that row alone.
        QTest::newRow("assigned elsewhere")
            << "insert into aiprojectcontext (uid, projectuid, contextuid, type) values ('a9', 'P1', 'c3', 'O')"
            << QStringList { "One:0", "Three:0", "Two:0" } << 1 << 0;
        // "Once" still sorts before "Three", so the order stays the same and one dataChanged is
        // enough.
        QTest::newRow("renamed in place") << "update aicontexts set subject='Once' where uid='c1'"
                                          << QStringList { "Once:0", "Three:0", "Two:0" } << 1 << 0;
        // "Four" becomes the first row and shifts the others, which is reported as a reset without
        // any dataChanged.
        QTest::newRow("a context more")
            << "insert into aicontexts (uid, subject) values ('c4', 'Four')"
            << QStringList { "Four:0", "One:0", "Three:0", "Two:0" } << 0 << 1;
        QTest::newRow("a context gone") << "update aicontexts set deleted_flag=1 where uid='c2'"
                                        << QStringList { "One:0", "Three:0" } << 0 << 1;
        // With the table gone the query fails. That must not be taken for an empty result, which
        // would clear the picker.
        QTest::newRow("read fails") << "drop table aicontexts" << QStringList { "One:0", "Three:0", "Two:0" } << 0 << 0;
    }

    void reloadInPlace()
    {
        QFETCH(QString, change);
        QFETCH(QStringList, after);
        QFETCH(int, changedRows);
        QFETCH(int, resets);
        QVERIFY(addContext("c1", "One"));
        QVERIFY(addContext("c2", "Two"));
        QVERIFY(addContext("c3", "Three"));
        // Opened for project P1 and type O to fit the assignment inserted by the "assigned
        // elsewhere" row.
        ContextModel model(TestDatabase::master(), "P1", "O", nullptr, 1);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        // The change goes straight to the database, so the model can learn of it through reload()
        // alone.
        if (!change.isEmpty())
            QVERIFY(run(change));
        model.reload();
        QCOMPARE(rows(model), after);
        QCOMPARE(changed.count(), changedRows);
        QCOMPARE(reset.count(), resets);
        // rows() does not show check marks, so the new mark is looked up separately. The tag is a
        // plain char pointer; QLatin1String makes this a comparison of text, not of addresses.
        if (QTest::currentDataTag() == QLatin1String("assigned elsewhere"))
            QVERIFY(selected(model, "c3"));
    }
};

// The .moc file has to be included below because the Q_OBJECT class is defined in this .cpp file
// and not in a header.
PLUMDECK_TEST_MAIN(TestContextModel)
#include "tst_contextmodel.moc"
