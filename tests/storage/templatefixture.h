/*
 * Fills a test database with a sample project tree and compares an imported copy of a tree with
 * its source. buildSample writes the rows through insertRow, snapshot reads a tree back into maps,
 * and compareCopy walks two such snapshots side by side. Names link the two sides, since uids
 * differ in the copy; two projects or two tasks of one name in a tree would overwrite each other
 * in the maps. The column lists steer both the reading and the comparing, and all queries run on
 * TestDatabase::master().
 */
#pragma once

// A sample project for the template tests (SQLite and PostgreSQL), and a snapshot of a project tree
// that compares a source project with its imported copy.

#include "projectlistmodel.h"
#include "testdatabase.h"
#include "xadbhelper.h"

#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

namespace TemplateFixture {

// The project columns that are read and compared. "comment" is not among them, so the comment
// buildSample gives to "Top" takes no part in the comparison.
inline const QStringList &projectColumns()
{
    static const QStringList list { "uid", "name", "type", "viewsettings", "category", "flagged", "status", "runstatus",
                                    "task_priority", "task_type", "super_uid" };
    return list;
}

// The task columns that are read and compared. created_dt is left out here and added by snapshot
// and compareCopy, because it gets a rule of its own instead of matching the source.
inline const QStringList &taskColumns()
{
    static const QStringList list { "uid", "name", "type", "aiprojects_uid", "priority", "start_dt", "end_dt", "completed_dt",
                                    "flagged", "category", "task_type", "task_owner", "delegatedto", "informonprogress",
                                    "comment", "review_dt", "consulted", "location", "url", "deleted_flag", "repeat",
                                    "duration", "super_uid", "protectionlevel", "progresspercent", "repeat_super_uid",
                                    "repeat_dt" };
    return list;
}

// Columns compared as numbers, where NULL and 0 are different values. A column in neither this set
// nor dateColumns is compared as text, so a new numeric column has to be entered here too.
inline const QSet<QString> &numberColumns()
{
    static const QSet<QString> set { "priority", "flagged", "category", "task_type", "protectionlevel", "progresspercent",
                                     "duration", "status", "runstatus", "task_priority" };
    return set;
}

// Columns where an absent value must be NULL in the copy, not an empty text. created_dt is handled
// apart and does not belong here.
inline const QSet<QString> &dateColumns()
{
    static const QSet<QString> set { "start_dt", "end_dt", "completed_dt", "review_dt", "repeat_dt" };
    return set;
}

// Holds quotes and a piece of SQL, so it comes through unchanged only if it is bound or escaped on
// the way. It also serves as the task's key in the snapshot maps.
const QString kHostileName = QStringLiteral("O'Neil's task'); drop table aiitems; --");

// One row; column names come from the lists above.
inline bool insertRow(const QString &table, const QVariantMap &values)
{
    QStringList marks;
    for (int i = 0; i < values.size(); ++i)
        marks << QStringLiteral("?");
    QSqlQuery query(TestDatabase::master());
    // Table and column names cannot be bound, so they become part of the statement. QMap gives its
    // keys in sorted order, and the loop below visits the values in that same order, so each value
    // meets its own column.
    if (!query.prepare(QStringLiteral("insert into ") + table + QStringLiteral(" (") + values.keys().join(", ")
                       + QStringLiteral(") values (") + marks.join(", ") + QStringLiteral(")")))
        return false;
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec()) {
        // The callers see only false; this message tells which table refused the row and why.
        qWarning() << "sample row failed:" << table << query.lastError().text();
        return false;
    }
    return true;
}

// Top ("Top", below "Outer") with the sub-projects Sub A (with Sub A1), Sub B and a deleted Sub D;
// tasks with every kind of value, subtasks, a repeat instance, deleted and completed tasks, a
// hostile name, a task filed under a task, links that leave their project; plus contexts,
// attachments, progress, reminders and sort orders, which a template leaves out.
inline bool buildSample()
{
    const QVariant null;
    // Parents come before their children. A column not named in a row stays out of the insert and
    // gets the table's default, so "Sub B" covers the nearly empty project and "Top" the filled
    // one.
    const QList<QVariantMap> projects {
        { { "uid", "pOuter" }, { "name", "Outer" } },
        { { "uid", "pTop" }, { "name", "Top" }, { "super_uid", "pOuter" }, { "type", "P" }, { "viewsettings", "2491" },
          { "category", 0 }, { "flagged", 1 }, { "status", 2 }, { "runstatus", 0 }, { "task_priority", 3 }, { "task_type", 1 },
          { "comment", "not part of a template" } },
        { { "uid", "pA" }, { "name", "Sub A" }, { "super_uid", "pTop" }, { "category", 1 }, { "flagged", 0 }, { "status", 0 },
          { "runstatus", 1 } },
        { { "uid", "pB" }, { "name", "Sub B" }, { "super_uid", "pTop" } },
        { { "uid", "pA1" }, { "name", "Sub A1" }, { "super_uid", "pA" }, { "category", 2 } },
        { { "uid", "pD" }, { "name", "Sub D deleted" }, { "super_uid", "pTop" }, { "deleted_flag", 1 } },
    };
    for (const QVariantMap &row : projects) {
        // Stops at the first refused row; rows inserted before it stay in the database.
        if (!insertRow("aiprojects", row))
            return false;
    }
    // tFull fills nearly all compared columns and tBare almost none. tSubSub hangs two levels
    // below tFull, and tNested has a task's uid where a project's is usual. tACross has its parent
    // in another project, and the links of tA1 name no row of this list. The duration 1.5 of tA
    // shows whether fractions survive.
    const QList<QVariantMap> tasks {
        { { "uid", "tFull" }, { "name", "Full task" }, { "aiprojects_uid", "pTop" }, { "type", "X" }, { "priority", 3 },
          { "start_dt", "2026-03-01 08:00:00 +0000" }, { "end_dt", "2026-03-05 17:00:00 +0000" }, { "flagged", 1 },
          { "category", 2 }, { "task_type", 2 }, { "task_owner", "Ann" }, { "delegatedto", "O'Neil" },
          { "informonprogress", "team@example.com" }, { "comment", "<p>It's \"quoted\" & <b>bold</b></p>" },
          { "review_dt", "2026-03-02 09:00:00 +0000" }, { "consulted", "5" }, { "location", "Room 1" },
          { "url", "https://example.com/?a=1&b='2'" }, { "deleted_flag", 0 }, { "repeat", "d01:00:00:00" }, { "duration", 90 },
          { "protectionlevel", 1 }, { "progresspercent", 40 }, { "created_dt", "2020-01-01 00:00:00 +0000" } },
        { { "uid", "tBare" }, { "name", "Bare task" }, { "aiprojects_uid", "pTop" } },
        { { "uid", "tSub" }, { "name", "Sub of full" }, { "aiprojects_uid", "pTop" }, { "super_uid", "tFull" } },
        { { "uid", "tSubSub" }, { "name", "Sub of sub" }, { "aiprojects_uid", "pTop" }, { "super_uid", "tSub" } },
        { { "uid", "tRepeat" }, { "name", "Repeat of full" }, { "aiprojects_uid", "pTop" }, { "super_uid", "tFull" },
          { "repeat_super_uid", "tFull" }, { "repeat_dt", "2026-03-03 09:00:00 +0000" } },
        { { "uid", "tDeleted" }, { "name", "Deleted task" }, { "aiprojects_uid", "pTop" }, { "deleted_flag", 1 },
          { "deleted_dt", "2026-01-01 00:00:00 +0000" } },
        { { "uid", "tDone" }, { "name", "Done task" }, { "aiprojects_uid", "pTop" }, { "completed_dt", "2026-02-01 10:00:00 +0000" } },
        { { "uid", "tHostile" }, { "name", kHostileName }, { "aiprojects_uid", "pTop" },
          { "comment", "'; delete from aiprojects; --" } },
        { { "uid", "tNested" }, { "name", "Filed under a task" }, { "aiprojects_uid", "tBare" } },
        { { "uid", "tA" }, { "name", "Task in A" }, { "aiprojects_uid", "pA" }, { "duration", 1.5 } },
        { { "uid", "tACross" }, { "name", "Parent in another project" }, { "aiprojects_uid", "pA" }, { "super_uid", "tFull" } },
        { { "uid", "tA1" }, { "name", "Task in A1" }, { "aiprojects_uid", "pA1" }, { "super_uid", "missing" },
          { "repeat_super_uid", "missing too" } },
        { { "uid", "tB" }, { "name", "Task in B" }, { "aiprojects_uid", "pB" }, { "task_type", 0 } },
        { { "uid", "tD" }, { "name", "Task in deleted project" }, { "aiprojects_uid", "pD" } },
        { { "uid", "tOuter" }, { "name", "Task in outer" }, { "aiprojects_uid", "pOuter" } },
    };
    for (const QVariantMap &row : tasks) {
        if (!insertRow("aiitems", row))
            return false;
    }
    // The chain ends at the first insert that fails. The attachment's length is given because its
    // bytes include a zero: 10 for "file bytes", then 0 and 1, make 12, while a plain C string
    // would end after 10.
    return insertRow("aicontexts", { { "uid", "cPhone" }, { "subject", "Phone" } })
        && insertRow("aiitemcontext", { { "uid", "ic1" }, { "itemuid", "tFull" }, { "contextuid", "cPhone" }, { "type", "R" } })
        && insertRow("aiprojectcontext", { { "uid", "pc1" }, { "projectuid", "pTop" }, { "contextuid", "cPhone" } })
        && insertRow("aiattachments", { { "uid", "at1" }, { "itemuid", "tFull" }, { "link", "notes.txt" },
                                        { "attachment", QByteArray("file bytes\0\x01", 12) }, { "att_type", "FILE" } })
        && insertRow("aiattachments", { { "uid", "at2" }, { "itemuid", "tA" }, { "link", "https://example.com" }, { "att_type", "URL" } })
        && insertRow("aiitemprogress", { { "uid", "pr1" }, { "itemuid", "tFull" }, { "results", "half done" } })
        && insertRow("aireminders", { { "uid", "r1" }, { "itemuid", "tFull" }, { "reminder_dt", "2026-03-01 07:00:00 +0000" } })
        && insertRow("aiitempredecessors", { { "uid", "pd1" }, { "itemuid", "tSub" }, { "predecessoruid", "tFull" } })
        && insertRow("aiitemsorting", { { "uid", "s1" }, { "aiprojects_uid", "pTop" }, { "itemuid", "tFull" }, { "sorting", 1 } });
}

// The tables a template leaves out.
inline const QStringList &tablesLeftOut()
{
    // buildSample puts rows into each of these tables but aiitemdependencies.
    static const QStringList list { "aicontexts", "aiitemcontext", "aiprojectcontext", "aiattachments", "aiitemprogress",
                                    "aireminders", "aiitempredecessors", "aiitemsorting", "aiitemdependencies" };
    return list;
}

// One project or task as read from the database, with its uid kept apart because links and
// uniqueness are checked through it.
struct Row
{
    QString uid;
    QString listProject;   // name of the project whose task list holds the row (tasks)
    // Keyed by column name. If the row could not be read the map is empty, and each lookup gives a
    // null value.
    QVariantMap values;
};

// A project tree on "MASTER" as the template sees it: rows keyed by their (unique) names.
struct Snapshot
{
    // Tells compareCopy which project is the root, the one whose parent may differ from the
    // source.
    QString topUID;
    QMap<QString, Row> projects;
    // Sorted by name like the projects, so the key lists of two snapshots can be compared
    // directly, whatever order the rows came in.
    QMap<QString, Row> tasks;
    QHash<QString, QString> projectNames;   // uid -> name
    // From uid to name, as above; it turns a task link into a name that can be compared across
    // source and copy.
    QHash<QString, QString> taskNames;
};

inline QVariantMap readRow(const QString &table, const QStringList &columns, const QString &uid)
{
    QVariantMap values;
    QSqlQuery query(TestDatabase::master());
    // The select lists the columns in the order of the argument, so result field i belongs to
    // columns.at(i).
    query.prepare(QStringLiteral("select ") + columns.join(", ") + QStringLiteral(" from ") + table + QStringLiteral(" where uid=?"));
    query.addBindValue(uid);
    // A failed query and an unknown uid both end in an empty map, without a message.
    if (query.exec() && query.next()) {
        for (int i = 0; i < columns.size(); ++i)
            values.insert(columns.at(i), query.value(i));
    }
    return values;
}

inline Snapshot snapshot(const QString &topUID)
{
    Snapshot shot;
    shot.topUID = topUID;
    QStringList projects = ProjectListModel::getSubprojectUIDListForProjectUID(topUID, TestDatabase::master());
    // Adds the root itself, so that its own row and tasks are read like those of its sub-projects.
    projects.append(topUID);
    for (const QString &uid : projects) {
        const QVariantMap values = readRow("aiprojects", projectColumns(), uid);
        const QString name = values.value("name").toString();
        shot.projects.insert(name, { uid, QString(), values });
        shot.projectNames.insert(uid, name);
        for (const QString &task : ProjectListModel::getTasksUIDListForProjectUID(uid, TestDatabase::master())) {
            const QVariantMap taskValues = readRow("aiitems", taskColumns() + QStringList { "created_dt" }, task);
            const QString taskName = taskValues.value("name").toString();
            // Stores the project whose list returned the task, not the task's aiprojects_uid. For
            // a task filed under another task the two differ.
            shot.tasks.insert(taskName, { task, name, taskValues });
            shot.taskNames.insert(task, taskName);
        }
    }
    return shot;
}

// Makes NULL and the empty text equal. The null check comes first because a null variant of a
// number type converts to "0", not to an empty text.
inline QString text(const QVariant &value)
{
    return value.isNull() ? QString() : value.toString();
}

// The copy holds the source's projects and tasks with new uids and links between its own rows;
// values as they were, NULL numbers and dates still NULL, NULL texts as empty texts, nothing
// deleted, created at the import. Call with QVERIFY(!QTest::currentTestFailed()) after it.
inline void compareCopy(const Snapshot &source, const Snapshot &copy, const QString &expectedTopParent,
                        const QString &importStart)
{
    // Equal names here mean that the lookups by name further down find a row. A failed check
    // returns from this function only, not from the calling test.
    QCOMPARE(copy.projects.keys(), source.projects.keys());
    // A task in the trash stays out of the copy, and so do its subtasks.
    const auto trashed = [&source](const Row &row) {
        // Remembers the tasks already visited, so parent links that form a circle end the walk
        // instead of looping forever.
        QSet<QString> seen;
        for (const Row *at = &row; at && !seen.contains(at->uid);) {
            // NULL, empty and "0" all count as not deleted.
            const QString flag = text(at->values.value(QStringLiteral("deleted_flag")));
            if (!flag.isEmpty() && flag != QLatin1String("0"))
                return true;
            seen.insert(at->uid);
            // Climbs from the parent's uid to its name and then to its row, across projects too:
            // tSubSub leads to tSub, then tFull, which has no parent. A link to a task outside the
            // snapshot gives an empty name and ends the walk.
            const QString parent = source.taskNames.value(text(at->values.value(QStringLiteral("super_uid"))));
            at = parent.isEmpty() ? nullptr : &source.tasks.find(parent).value();
        }
        return false;
    };
    QStringList expectedTasks;
    // The map is visited in name order, so the list comes out sorted as copy.tasks.keys() is.
    for (auto it = source.tasks.constBegin(); it != source.tasks.constEnd(); ++it) {
        if (!trashed(it.value()))
            expectedTasks << it.key();
    }
    QCOMPARE(copy.tasks.keys(), expectedTasks);
    // Projects and tasks share one set, trashed tasks included, so a copied row may not reuse any
    // uid of the source, even one of the other kind.
    QSet<QString> sourceUIDs;
    for (const Row &row : source.projects)
        sourceUIDs << row.uid;
    for (const Row &row : source.tasks)
        sourceUIDs << row.uid;
    QSet<QString> copyUIDs;

    // Compares one value by the kind of its column. A failed check in here leaves only this
    // lambda: the failure is recorded and the loops go on with the next column.
    const auto compareValue = [&](const QString &what, const QString &column, const QVariant &from, const QVariant &to) {
        const QString label = what + QStringLiteral(" / ") + column;
        if (numberColumns().contains(column)) {
            QVERIFY2(from.isNull() == to.isNull(), qPrintable(label));
            // qFuzzyCompare does not work when one side is 0, hence the 1.0 added to both: a
            // duration of 1.5 is compared as 2.5 with 2.5.
            if (!from.isNull())
                QVERIFY2(qFuzzyCompare(1.0 + from.toDouble(), 1.0 + to.toDouble()), qPrintable(label + ": " + text(to)));
        } else if (dateColumns().contains(column)) {
            // A NULL date and an empty one in the source both have to become NULL; other dates
            // must match as text.
            if (text(from).isEmpty())
                QVERIFY2(to.isNull(), qPrintable(label));
            else
                QVERIFY2(text(to) == text(from), qPrintable(label + ": " + text(to)));
        } else {
            // Texts; PostgreSQL pads character(1).
            QVERIFY2(!to.isNull(), qPrintable(label + " is NULL"));
            // Both sides are trimmed, so an empty type that comes back as one blank still equals a
            // NULL in the source.
            const bool padded = column == QLatin1String("type");
            QVERIFY2((padded ? text(to).trimmed() : text(to)) == (padded ? text(from).trimmed() : text(from)),
                     qPrintable(label + ": " + text(to)));
        }
    };

    for (auto it = source.projects.constBegin(); it != source.projects.constEnd(); ++it) {
        const Row &from = it.value();
        const Row &to = copy.projects.value(it.key());
        // Each uid must be new against the source and also unused by the copied rows checked so
        // far.
        QVERIFY2(!sourceUIDs.contains(to.uid) && !copyUIDs.contains(to.uid), qPrintable(to.uid));
        copyUIDs << to.uid;
        for (const QString &column : projectColumns()) {
            const QVariant a = from.values.value(column);
            const QVariant b = to.values.value(column);
            if (column == QLatin1String("uid"))
                continue;
            // Uids differ by design, so parents are compared by name: "Sub A1" must hang below a
            // project called "Sub A" in the copy. The root is the exception, as its parent is the
            // one the caller expects; for a top-level import that is an empty text, never NULL.
            if (column == QLatin1String("super_uid")) {
                if (from.uid == source.topUID) {
                    QVERIFY2(!b.isNull(), "the top project's parent is NULL");
                    QCOMPARE(text(b), expectedTopParent);
                }
                else
                    QCOMPARE(copy.projectNames.value(text(b)), source.projectNames.value(text(a)));
                continue;
            }
            compareValue(it.key(), column, a, b);
        }
    }

    for (auto it = source.tasks.constBegin(); it != source.tasks.constEnd(); ++it) {
        // Trashed tasks have no counterpart in the copy, which the comparison of the names has
        // already settled.
        if (trashed(it.value()))
            continue;
        const Row &from = it.value();
        const Row &to = copy.tasks.value(it.key());
        QVERIFY2(!sourceUIDs.contains(to.uid) && !copyUIDs.contains(to.uid), qPrintable(to.uid));
        copyUIDs << to.uid;
        QCOMPARE(to.listProject, from.listProject);
        for (const QString &column : taskColumns() + QStringList { "created_dt" }) {
            const QVariant a = from.values.value(column);
            const QVariant b = to.values.value(column);
            if (column == QLatin1String("uid"))
                continue;
            // The copied task must point straight at the project that lists it, even if the source
            // task was filed under another task.
            if (column == QLatin1String("aiprojects_uid")) {
                QCOMPARE(copy.projectNames.value(text(b)), from.listProject);
            } else if (column == QLatin1String("super_uid") || column == QLatin1String("repeat_super_uid")) {
                // A link survives when it names a task of the same project's list.
                const QString target = source.taskNames.value(text(a));
                // tSub and tFull are both listed under "Top", so that link is kept and must lead
                // to "Full task" in the copy. tACross is listed under "Sub A" but its parent under
                // "Top", so its link has to be empty.
                const bool kept = !target.isEmpty() && source.tasks.value(target).listProject == from.listProject;
                QVERIFY2(!b.isNull(), qPrintable(it.key() + " / " + column));
                QCOMPARE(kept ? copy.taskNames.value(text(b)) : text(b), kept ? target : QString());
            } else if (column == QLatin1String("deleted_flag")) {
                // NULL is required even where the source has 0, as tFull does.
                QVERIFY2(b.isNull(), qPrintable(it.key()));
            } else if (column == QLatin1String("created_dt")) {
                static const QRegularExpression stored(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d \\+0000$"));
                // The fields run from year to second at fixed width with the same offset, so
                // comparing the texts compares the times. importStart must have this format too.
                // The 2020 date of tFull would fail against any later start.
                QVERIFY2(stored.match(text(b)).hasMatch() && text(b) >= importStart, qPrintable(text(b)));
            } else {
                compareValue(it.key(), column, a, b);
            }
        }
    }
}

// The uid of the project named name whose parent is parent (empty: top level).
inline QString projectUIDNamed(const QString &name, const QString &parent = QString())
{
    QSqlQuery query(TestDatabase::master());
    // A top-level project may have an empty parent or NULL, and "super_uid=?" would not find the
    // NULL. The second value is bound only for the query that has a place for it.
    query.prepare(parent.isEmpty() ? QStringLiteral("select uid from aiprojects where name=? and (super_uid='' or super_uid is null)")
                                   : QStringLiteral("select uid from aiprojects where name=? and super_uid=?"));
    query.addBindValue(name);
    if (!parent.isEmpty())
        query.addBindValue(parent);
    // Stays empty when nothing matches or the query fails. With several matches it takes the first
    // row returned, and the query sets no order.
    QString uid;
    if (query.exec() && query.next())
        uid = query.value(0).toString();
    return uid;
}

} // namespace TemplateFixture
