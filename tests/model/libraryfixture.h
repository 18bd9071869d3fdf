/*
 * Fills a library with projects, contexts, tasks and sorting rows and holds the lists
 * ProjectListModel must show for them. build() writes it all through small insert helpers that end
 * in sql(). treesData() names one view per data row, and checkTree() makes the model for that row
 * and compares its flattened rows with the expected ones. countedBySQL() works out the same badges
 * with statements of its own, so that countsApartFromSQL() can hold a model against a second
 * source. The order matters: TestDatabase::master() must be open, then build() runs, then a model
 * is made.
 */
#pragma once

// A small library shared by the SQLite and PostgreSQL library tests: folders of nested projects,
// on-hold and completed ones, a deleted parent, shared projects, contexts with types, manual order
// rows and tasks that exercise every count rule.

#include "projectlistmodel.h"
#include "testdatabase.h"
#include "xadbhelper.h"
#include "xahelper.h"

#include <QAbstractItemModelTester>
#include <QDateTime>
#include <QHash>
#include <QSqlQuery>
#include <QStringList>
#include <QtTest>

namespace LibraryFixture {

// A null of type String binds as SQL NULL. It is not the same as the empty text, which some rows
// below store on purpose, so the two must not be swapped.
inline QVariant null()
{
    return QVariant(QVariant::String);
}

// QVERIFY2 returns from this helper only. A failed insert is recorded with its statement, and
// build() still goes on with the next one, so later mismatches may only follow from the first
// message.
inline void sql(const QString &statement, const QVariantList &binds = QVariantList())
{
    QVERIFY2(XADBHelper::runSQLNoLog(statement, binds), qPrintable(statement));
}

// Category 1 makes a project a folder.
inline void project(const QString &uid, const QString &name, const QVariant &superUID, int runstatus = 0, int flagged = 0,
                    const QVariant &status = null(), const QVariant &informonprogress = null(), int colorder = 0,
                    int deleted = 0, const QVariant &category = null())
{
    sql("insert into aiprojects (uid, name, super_uid, runstatus, flagged, status, informonprogress, colorder, deleted_flag, "
        "category) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        { uid, name, superUID, runstatus, flagged, status, informonprogress, colorder, deleted, category });
}

inline void context(const QString &uid, const QString &subject, const QVariant &superUID, int type,
                    const QVariant &acronym = null(), int deleted = 0)
{
    sql("insert into aicontexts (uid, subject, super_uid, type, adr_acronym, deleted_flag) values (?, ?, ?, ?, ?, ?)",
        { uid, subject, superUID, type, acronym, deleted });
}

// The uid serves as the name too. A null protection level is within every level. The deleted flag
// has three values in this library: 0 is live, 1 is in the trash, and 2 is counted nowhere.
inline void task(const QString &uid, const QString &project, const QVariant &protection = null(), int deleted = 0,
                 const QVariant &completed = null(), const QVariant &review = null())
{
    sql("insert into aiitems (uid, name, aiprojects_uid, protectionlevel, deleted_flag, completed_dt, review_dt) "
        "values (?, ?, ?, ?, ?, ?, ?)",
        { uid, uid, project, protection, deleted, completed, review });
}

inline void assign(const QString &uid, const QString &item, const QString &contextUID, int deleted = 0)
{
    sql("insert into aiitemcontext (uid, itemuid, contextuid, deleted_flag) values (?, ?, ?, ?)",
        { uid, item, contextUID, deleted });
}

inline void build()
{
    project("pA", "Alpha", null(), 0, 0, null(), null(), 0, 0, 1);
    project("pA1", "Alpha One", "pA");
    project("pA1a", "Alpha One A", "pA1");
    project("pA2", "Alpha Two", "pA");
    // The parent is the empty text here and NULL for pA, yet both must stand at level 0. The small
    // b also shows that names sort without regard to case: bytewise "bravo" would come after
    // "Charlie's".
    project("pB", "bravo", "", 1, 1);
    project("pB1", "Bravo Child", "pB", 3);
    project("pC", "Charlie's", null(), 0, 0, 2);
    project("pD", "Deleted", null(), 0, 0, null(), null(), 0, 1);
    // The parent pD is deleted, so neither pD nor this child may appear in a tree.
    project("pD1", "Orphan", "pD");
    // A project with informonprogress set is left out of the project tree and listed under the
    // joined projects. The last argument is the column order, 1 before 2.
    project("pS", "Shared One", null(), 0, 0, null(), "member@example.org", 1);
    project("pS2", "Shared Two", null(), 0, 1, null(), "other", 2);

    context("cHome", "Home", null(), 2, "Z");
    context("cKitchen", "Kitchen", "cHome", 2);
    context("cWork", "Work", "", 1, "A");
    context("cOld", "Old", null(), 1, null(), 1);

    const QString done = XAHelper::currentStoredDateTimeText();
    // For pA, t1 counts at level 0 and t2 joins it from level 3 on. t3 is completed and t8 has
    // deleted flag 2, so neither adds to the badge. The trash holds two: t6 by its project and t7
    // by its flag.
    task("t1", "pA");
    task("t2", "pA", 3);
    task("t3", "pA", null(), 0, done);
    task("t4", "pA1", 5);
    task("t5", "pS");
    task("t6", "GLOBAL DELETED");
    task("t7", "pB", null(), 1);
    task("t8", "pA", null(), 2);
    task("t9", "GLOBAL INBOX");

    // Two live assignments of t1 to the same context must count as one task, so cHome shows 1 at
    // level 0, and 2 at level 3 where t2 comes in.
    assign("a1", "t1", "cHome");
    assign("a2", "t1", "cHome");
    assign("a3", "t2", "cHome");
    assign("a4", "t3", "cWork");
    // A deleted assignment counts nothing. With t3 completed as well, cWork stays at 0.
    assign("a5", "t9", "cWork", 1);

    sql("insert into aisyncmembers (uid, accesstype, accessuid) values ('m1', 'OWNER', 'pA')");
    sql("insert into aisyncmembers (uid, accesstype, accessuid) values ('m2', 'ACCESS-R', 'pS')");
    sql("insert into aisyncmembers (uid, accesstype, accessuid) values ('m3', 'RW', 'pS2')");

    // The manual position of a project is keyed by "PSORT " and its uid, that of a context by
    // "CSORT " and its uid. The last row has neither prefix and must not disturb either order.
    sql("insert into aiitemsorting (uid, aiprojects_uid, sorting) values ('s1', 'PSORT pC', 0)");
    sql("insert into aiitemsorting (uid, aiprojects_uid, sorting) values ('s2', 'PSORT pA', 1)");
    sql("insert into aiitemsorting (uid, aiprojects_uid, sorting) values ('s3', 'PSORT pB', 2)");
    sql("insert into aiitemsorting (uid, aiprojects_uid, sorting) values ('s4', 'CSORT cWork', 0)");
    sql("insert into aiitemsorting (uid, aiprojects_uid, sorting) values ('s5', 'TASK', 0)");
}

// "uid:level:count" per row, in list order.
inline QStringList rows(const QAbstractItemModel &model)
{
    QStringList list;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        list << index.data(ProjectListModel::UIDRole).toString() + QLatin1Char(':')
                + QString::number(index.data(ProjectListModel::LevelRole).toInt()) + QLatin1Char(':')
                + index.data(ProjectListModel::CountRole).toString();
    }
    return list;
}

// Each row's count by plain SQL, apart from the model's read: per project its open undeleted
// tasks, per context those with a live assignment to it, the completed tasks and the trash's,
// each uid once and only within the protection level.
inline QHash<QString, QString> countedBySQL(int level)
{
    // An empty text can stand where a level is expected, so it is compared through a cast to text.
    // This part holds the single placeholder of each statement below, which is why one bind of the
    // level is enough.
    const QString shown = QStringLiteral("(ai.protectionlevel is null or ai.protectionlevel <= ? or "
                                         "cast(ai.protectionlevel as varchar(20)) = '')");
    const QString open = QStringLiteral("(ai.deleted_flag=0 or ai.deleted_flag is null) and ai.completed_dt is null and ") + shown;
    QHash<QString, QString> counts;
    for (const QString &statement :
         { QStringLiteral("select coalesce(ai.aiprojects_uid, ''), count(distinct ai.uid) from aiitems ai where ") + open
               + QStringLiteral(" group by coalesce(ai.aiprojects_uid, '')"),
           QStringLiteral("select ac.contextuid, count(distinct ai.uid) from aiitemcontext ac join aiitems ai on ai.uid=ac.itemuid "
                          "where (ac.deleted_flag=0 or ac.deleted_flag is null) and ")
               + open + QStringLiteral(" group by ac.contextuid"),
           QStringLiteral("select 'GLOBAL COMPLETED', count(distinct ai.uid) from aiitems ai where ai.completed_dt is not null "
                          "and (ai.deleted_flag=0 or ai.deleted_flag is null) and ")
               + shown,
           QStringLiteral("select 'GLOBAL DELETED', count(distinct ai.uid) from aiitems ai where (ai.deleted_flag=1 or "
                          "ai.super_uid='GLOBAL DELETED' or ai.aiprojects_uid='GLOBAL DELETED') and "
                          "(ai.deleted_flag is null or ai.deleted_flag <> 2) and ")
               + shown }) {
        QSqlQuery query(TestDatabase::master());
        if (!query.prepare(statement))
            return { { QStringLiteral("unreadable"), statement } };
        query.addBindValue(level);
        if (!query.exec())
            return { { QStringLiteral("unreadable"), statement } };
        // A later statement replaces an earlier figure for the same key. The first one counts t6
        // under the project "GLOBAL DELETED" as 1, and the trash statement, run last, puts 2 in
        // its place.
        while (query.next())
            counts.insert(query.value(0).toString(), query.value(1).toString());
    }
    return counts;
}

// "uid:count" of each counted row whose count differs from countedBySQL's.
inline QStringList countsApartFromSQL(const QAbstractItemModel &model, int level)
{
    // A failed read arrives as one entry under "unreadable" that holds the statement. It goes
    // first into the result, so a broken query isn't mistaken for a library without tasks.
    const QHash<QString, QString> counted = countedBySQL(level);
    QStringList wrong;
    if (counted.contains(QStringLiteral("unreadable")))
        wrong << counted.value(QStringLiteral("unreadable"));
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        const QString uid = index.data(ProjectListModel::UIDRole).toString();
        const QString count = index.data(ProjectListModel::CountRole).toString();
        // A heading counts nothing.
        if (count != QLatin1String("-1") && count != counted.value(uid, QStringLiteral("0")))
            wrong << uid + QLatin1Char(':') + count + QStringLiteral(" not ") + counted.value(uid, QStringLiteral("0"));
    }
    return wrong;
}

// A heading has level -2 and count -1. The defaults fit all levels used below, since t3, t6 and t7
// have no protection level: one completed task, two in the trash.
inline QStringList fixedRows(const QString &completed = QStringLiteral("1"), const QString &trash = QStringLiteral("2"))
{
    return { "INTERNAL ARCHIVES:-2:-1", "GLOBAL COMPLETED:0:" + completed, "GLOBAL DELETED:0:" + trash };
}

// Model type, sort order, authentication level, search text -> rows. Shared by both databases.
inline void treesData()
{
    // As the row names show, model type 0 is the focus list, 1 the projects, 2 the contexts and 3
    // the picker. What a sort order means depends on the type: 2 is the run status for projects
    // and the column order for the focus list.
    QTest::addColumn<int>("modelType");
    QTest::addColumn<int>("sortOrder");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QStringList>("expected");

    const QStringList alphaTree = { "pA:0:1", "pA1:1:0", "pA1a:2:0", "pA2:1:0" };
    const QStringList bravoTree = { "pB:0:0", "pB1:1:0" };
    QTest::newRow("projects by name") << 1 << 1 << 0 << QString()
                                      << alphaTree + bravoTree + QStringList { "pC:0:0" } + fixedRows();
    QTest::newRow("projects by name, level 3 counts protected tasks")
        << 1 << 1 << 3 << QString()
        << QStringList { "pA:0:2", "pA1:1:0", "pA1a:2:0", "pA2:1:0" } + bravoTree + QStringList { "pC:0:0" } + fixedRows();
    QTest::newRow("projects level 5") << 1 << 1 << 5 << QString()
                                      << QStringList { "pA:0:2", "pA1:1:1", "pA1a:2:0", "pA2:1:0" } + bravoTree
                                             + QStringList { "pC:0:0" } + fixedRows();
    QTest::newRow("projects in manual order")
        << 1 << 0 << 0 << QString() << QStringList { "pC:0:0" } + alphaTree + bravoTree + fixedRows();
    // Only pB is flagged among the top projects, so its tree leads. The unflagged pC and pA follow
    // in the order of their manual rows, 0 before 1, and not by name.
    QTest::newRow("projects flagged first")
        << 1 << 5 << 0 << QString() << bravoTree + QStringList { "pC:0:0" } + alphaTree + fixedRows();
    QTest::newRow("projects by run status")
        << 1 << 2 << 0 << QString() << alphaTree + QStringList { "pC:0:0" } + bravoTree + fixedRows();
    QTest::newRow("search is flat, quote kept, no fixed rows")
        << 1 << 1 << 0 << QStringLiteral("'s") << QStringList { "pC:0:0" };
    // Cut off at the NUL, the text would be "alpha" and find four projects. The empty list proves
    // that the whole text is compared.
    QTest::newRow("a NUL is part of the search text")
        << 1 << 1 << 0 << QStringLiteral("alpha") + QChar(0) + QStringLiteral(" One") << QStringList();
    // Both hits are shown at level 0 although they lie one and two levels deep in the tree.
    QTest::newRow("search across levels") << 1 << 1 << 0 << QStringLiteral("alpha o")
                                          << QStringList { "pA1:0:0", "pA1a:0:0" };
    QTest::newRow("contexts by name") << 2 << 1 << 0 << QString()
                                      << QStringList { "cHome:0:1", "cKitchen:1:0", "cWork:0:0" };
    QTest::newRow("contexts level 3") << 2 << 1 << 3 << QString()
                                      << QStringList { "cHome:0:2", "cKitchen:1:0", "cWork:0:0" };
    QTest::newRow("contexts by acronym") << 2 << 7 << 0 << QString()
                                         << QStringList { "cWork:0:0", "cHome:0:1", "cKitchen:1:0" };
    QTest::newRow("contexts in manual order")
        << 2 << 0 << 0 << QString() << QStringList { "cWork:0:0", "cHome:0:1", "cKitchen:1:0" };
    QTest::newRow("focus: joined projects, flagged first")
        << 0 << 0 << 0 << QString() << QStringList { "INTERNAL JOINED PROJECTS:-2:-1", "pS2:0:0", "pS:0:1" };
    QTest::newRow("focus by column order")
        << 0 << 2 << 0 << QString() << QStringList { "INTERNAL JOINED PROJECTS:-2:-1", "pS:0:1", "pS2:0:0" };
    QTest::newRow("picker: inbox, then the tree")
        << 3 << 1 << 0 << QString() << QStringList { "GLOBAL INBOX:0:-1" } + alphaTree + bravoTree + QStringList { "pC:0:0" };
    // The inbox has the open task t9, yet its count here is -1, the figure for rows without a
    // badge. Both bravo projects match without regard to case and stand flat.
    QTest::newRow("picker search keeps the inbox")
        << 3 << 1 << 0 << QStringLiteral("BRAVO") << QStringList { "GLOBAL INBOX:0:-1", "pB:0:0", "pB1:0:0" };
    QTest::newRow("unknown model type") << 7 << 1 << 0 << QString() << QStringList();
}

inline void checkTree()
{
    QFETCH(int, modelType);
    QFETCH(int, sortOrder);
    QFETCH(int, level);
    QFETCH(QString, search);
    QFETCH(QStringList, expected);
    // The model reads the library in its constructor, so build() must have run by now. The tester
    // then watches the finished model and reports a breach of Qt's model rules as a test failure.
    ProjectListModel model(TestDatabase::master(), QString(), search, sortOrder, level, modelType);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(rows(model), expected);
}

} // namespace LibraryFixture
