/*
 * Writes known tasks, folders and contexts into the master test database, builds ActionModel views
 * over them and turns the resulting trees into short texts that can be compared. The data builders
 * go through insert, which ends the process on failure, and the case tables pair a ModelParams
 * with the text or index expected for that data. makeModel and countFor hand the same parameters
 * to the model's constructor and to its count, so rows and count can be held against each other.
 * The database, the model's clock and the process time zone are shared state, so a fixture must be
 * built before its models, and the later checks remove the rows they add.
 */
#pragma once

// Fixture databases and view cases shared by the ActionModel tests on SQLite and PostgreSQL.

#include "actionmodel.h"
#include "dbtransaction.h"
#include "testdatabase.h"
#include "timezoneguard.h"
#include "xahelper.h"

#include <QLocale>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include <ctime>
#include <memory>

namespace Fixture {


// Fixes the model's "now" for one scope.
class ClockGuard
{
public:
    // Guards do not nest: the end of the scope sets a null time and not the value from before, so
    // an inner guard would also end the outer one's effect.
    explicit ClockGuard(const QDateTime &now) { ActionModel::setCurrentDateTimeForTesting(now); }
    ~ClockGuard() { ActionModel::setCurrentDateTimeForTesting(QDateTime()); }
};

// Asks the open connection and not a build setting, so one binary can serve both databases.
inline bool isPostgres()
{
    return TestDatabase::master().driverName() == QLatin1String("QPSQL");
}

inline QString stored(const QDateTime &dt)
{
    return XAHelper::toStoredDateTimeText(dt);
}

// Binds the values to the question marks in list order. A failure comes back as false and does not
// end the run, so the caller has to check it.
inline bool runSQL(const QString &sql, const QVariantList &binds = QVariantList())
{
    QSqlQuery query(TestDatabase::master());
    query.prepare(sql);
    for (const QVariant &value : binds)
        query.addBindValue(value);
    return query.exec();
}

// Inserts one row; the column names are the test's own literals.
inline void insert(const QString &table, const QVariantMap &fields)
{
    // The three lists are filled in one pass over the map, so the nth mark belongs to the nth name
    // and value. The map runs in key order: uid and name give "(name, uid) values (?, ?)".
    QStringList names;
    QStringList marks;
    QVariantList values;
    for (auto it = fields.constBegin(); it != fields.constEnd(); ++it) {
        names << it.key();
        marks << QStringLiteral("?");
        values << it.value();
    }
    QSqlQuery query(TestDatabase::master());
    query.prepare(QStringLiteral("insert into ") + table + QStringLiteral(" (") + names.join(QStringLiteral(", "))
                  + QStringLiteral(") values (") + marks.join(QStringLiteral(", ")) + QStringLiteral(")"));
    for (const QVariant &value : values)
        query.addBindValue(value);
    // Ends the whole run, because views over a half-written fixture would fail later in places
    // that say nothing about the cause.
    if (!query.exec())
        qFatal("fixture insert into %s failed: %s", qPrintable(table), qPrintable(query.lastError().text()));
}

// The uid and project arguments win over entries of the same key in fields, which is a copy and
// leaves the caller's map alone.
inline void task(const QString &uid, const QString &project, QVariantMap fields = QVariantMap())
{
    fields.insert(QStringLiteral("uid"), uid);
    // Falling back to the uid gives each task a predictable name, which the views sorted by name
    // rely on.
    if (!fields.contains(QStringLiteral("name")))
        fields.insert(QStringLiteral("name"), uid);
    fields.insert(QStringLiteral("aiprojects_uid"), project);
    insert(QStringLiteral("aiitems"), fields);
}

// The four named arguments replace equal keys in fields, so fields is for further columns such as
// deleted_flag.
inline void project(const QString &uid, const QString &name, const QString &super = QString(), int colorder = 0,
                    QVariantMap fields = QVariantMap())
{
    fields.insert(QStringLiteral("uid"), uid);
    fields.insert(QStringLiteral("name"), name);
    fields.insert(QStringLiteral("super_uid"), super);
    fields.insert(QStringLiteral("colorder"), colorder);
    insert(QStringLiteral("aiprojects"), fields);
}

inline void context(const QString &uid, const QString &subject, const QString &super = QString(), int deleted = 0)
{
    insert(QStringLiteral("aicontexts"), { { "uid", uid }, { "subject", subject }, { "super_uid", super }, { "deleted_flag", deleted } });
}

inline void assign(const QString &item, const QString &contextuid, const QString &type = QString(), int deleted = 0)
{
    // The counter runs on for the life of the process, so a later fixture gets new row uids, and
    // the same task can be assigned to the same context more than once.
    static int counter = 0;
    insert(QStringLiteral("aiitemcontext"), { { "uid", QStringLiteral("ic%1").arg(++counter) },
                                               { "itemuid", item },
                                               { "contextuid", contextuid },
                                               { "type", type },
                                               { "deleted_flag", deleted } });
}

// A chain as an imported file or a sync partner can leave it: depth rows from one prepared
// statement binding (uid, name, parent), uids prefix + 0.., row 0 below top, every other row below
// the one before; one transaction.
inline bool insertChain(const QString &sql, const QString &prefix, const QString &top, int depth)
{
    // One commit for the whole chain spares a deep one the cost of a commit for each row.
    QSqlDatabase db = TestDatabase::master();
    if (!db.transaction())
        return false;
    QSqlQuery query(db);
    bool ok = query.prepare(sql);
    // Stops at the first failing row, and a failed prepare skips the loop altogether. A depth of 0
    // commits nothing and still returns true.
    for (int i = 0; ok && i < depth; ++i) {
        query.bindValue(0, prefix + QString::number(i));
        query.bindValue(1, prefix + QString::number(i));
        // With prefix "x", top "P1" and depth 3 the rows are (x0, x0, P1), (x1, x1, x0) and (x2,
        // x2, x1), so each parent is written before its child.
        query.bindValue(2, i == 0 ? top : prefix + QString::number(i - 1));
        ok = query.exec();
    }
    if (!ok) {
        // Leaves no partial chain behind, which a test could take for a shorter one.
        db.rollback();
        return false;
    }
    return db.commit();
}

// What a model is built with; the defaults are those of an ordinary project view.
struct ModelParams
{
    QString key;
    int loadflag = 0;
    QString search;
    QDateTime from;
    QDateTime till;
    // The value 2 narrows P1 to t2, the task there stored with task_type 1.
    int aidflag = 0;
    // With 1 the completed t3 stays out of P1, with 3 it is listed beside the open tasks.
    int completedflag = 1;
    // 0 nests subtasks under their parents, 1 lists them as rows of their own.
    int structure = 0;
    QString scopeProject;
    QString scopeContext;
    // Among the cases below, 4 sorts by name and 5 by the positions stored in aiitemsorting.
    int sortOrder = 0;
    int level = 2;
    // A set of bits: 1 brings in the subprojects of a project or dashboard panel, 2 the
    // sub-contexts of a context. A context view takes no notice of bit 1.
    int inPlace = 0;
    // 7 is the three low bits together, 1 + 2 + 4, and looks at three dates. 1 alone looks at the
    // review date.
    int reviewScope = 7;
    int durationMin = -1;
    int durationMax = -1;
    int templates = 0;
    bool recentlyCompleted = false;
};

// Many neighbouring arguments are plain ints, so two swapped ones would still compile. Keeping the
// order in one place lets the tests set fields by name.
inline std::unique_ptr<ActionModel> makeModel(const ModelParams &s)
{
    return std::make_unique<ActionModel>(TestDatabase::master(), s.key, s.loadflag, s.search, s.from, s.till, s.aidflag,
                                         s.completedflag, s.structure, s.scopeProject, s.scopeContext, s.sortOrder,
                                         s.level, s.inPlace, s.reviewScope, s.durationMin, s.durationMax, s.templates,
                                         s.recentlyCompleted);
}

// Sort order, level, inPlace, reviewScope, templates and recentlyCompleted do not reach the count,
// so a view whose rows depend on one of them may show a different number than this returns.
inline int countFor(ActionModel &model, const ModelParams &s)
{
    return model.getCountForModel(QString(), s.key, s.loadflag, 0, s.search, s.from, s.till, s.aidflag, s.completedflag,
                                  s.structure, s.scopeProject, s.scopeContext, s.durationMin, s.durationMax);
}

// The tree as text: uids, "S:"/"RC:" + uid for sections, "RT" for the repeat templates section,
// "@MM-dd" for an occurrence, children in brackets.
inline QString dump(const ActionModel &model, const QModelIndex &parent = QModelIndex())
{
    // Calls itself for the children of each row, so it ends only if the model has cut the cycles
    // in the stored parents. The text keeps row order and nesting: t2 with children t2b and t2a,
    // the latter with a child, reads "t2[t2b,t2a[t2a1]]". An empty model gives an empty text.
    QStringList parts;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        const QString uid = model.index(row, 2, parent).data().toString();
        const QString column3 = model.index(row, 3, parent).data().toString();
        QString label;
        if (uid == QLatin1String("INTERNAL SECTION HEADER"))
            label = QStringLiteral("S:") + column3;
        else if (uid == QLatin1String("INTERNAL RECENTLY COMPLETED"))
            label = QStringLiteral("RC:") + column3;
        else if (uid == QLatin1String("INTERNAL REPEATING TASKS"))
            label = QStringLiteral("RT");
        else
            label = uid;
        // The occurrences of a repeating task share its uid, so the day is what tells them apart,
        // as in "R@03-28".
        if (model.itemForIndex(index)->kind() == ActionItem::OccurrenceRow)
            label += QStringLiteral("@")
                + XAHelper::sqlStringToDateTime(model.index(row, 26, parent).data().toString()).toString(QStringLiteral("MM-dd"));
        if (model.rowCount(index) > 0)
            label += QStringLiteral("[") + dump(model, index) + QStringLiteral("]");
        parts << label;
    }
    return parts.join(QLatin1Char(','));
}

// ---- the project fixture ----

inline void buildProjectFixture()
{
    // One transaction: the fixture is written in one go.
    DBTransaction transaction(TestDatabase::master());
    const bool pg = isPostgres();
    project(QStringLiteral("P1"), QStringLiteral("Alpha"), QString(), 1);
    // Sub A is written first but has the higher colorder, so its section must come after that of
    // Sub B. Rows in insertion order would hide a missing sort.
    project(QStringLiteral("P1A"), QStringLiteral("Sub A"), QStringLiteral("P1"), 2);
    project(QStringLiteral("P1B"), QStringLiteral("Sub B"), QStringLiteral("P1"), 1);
    project(QStringLiteral("P1A1"), QStringLiteral("Deep"), QStringLiteral("P1A"), 1);
    // Colorder 0 would put this folder before its siblings if a view listed it.
    project(QStringLiteral("P1D"), QStringLiteral("Gone"), QStringLiteral("P1"), 0, { { "deleted_flag", 1 } });
    // A parent cycle in the stored folders.
    project(QStringLiteral("PC1"), QStringLiteral("Cycle one"), QStringLiteral("PC2"), 1);
    // Opening PC1 with its subprojects must give PC2 once and stop there, without PC1 again below
    // it.
    project(QStringLiteral("PC2"), QStringLiteral("Cycle two"), QStringLiteral("PC1"), 1);
    project(QStringLiteral("PS"), QStringLiteral("Shared"), QString(), 3, { { "informonprogress", "member" }, { "publish_flag", "1" } });
    project(QStringLiteral("PD"), QStringLiteral("Dash"), QString(), 4);
    project(QStringLiteral("PDS"), QStringLiteral("Dash sub"), QStringLiteral("PD"), 1);

    const QString done = stored(QDateTime(QDate(2024, 3, 1), QTime(9, 0)));
    // The priorities set the default order, highest first: t1 (3) before t2 (2), and below t2 the
    // later t2b (5) before t2a (1).
    task(QStringLiteral("t1"), QStringLiteral("P1"), { { "priority", 3 } });
    task(QStringLiteral("t2"), QStringLiteral("P1"), { { "priority", 2 }, { "task_type", 1 } });
    task(QStringLiteral("t2a"), QStringLiteral("P1"), { { "priority", 1 }, { "super_uid", "t2" } });
    task(QStringLiteral("t2b"), QStringLiteral("P1"), { { "priority", 5 }, { "super_uid", "t2" } });
    task(QStringLiteral("t2a1"), QStringLiteral("P1"), { { "super_uid", "t2a" } });
    task(QStringLiteral("t3"), QStringLiteral("P1"), { { "completed_dt", done } });
    task(QStringLiteral("t4"), QStringLiteral("P1"), { { "deleted_flag", 1 } });
    // Level 5 keeps t5 out of the views. Its child t6 has no such level, so it vanishes from the
    // tree along with its parent but shows in a flat list.
    task(QStringLiteral("t5"), QStringLiteral("P1"), { { "protectionlevel", 5 } });
    task(QStringLiteral("t6"), QStringLiteral("P1"), { { "super_uid", "t5" } });
    // Subtasks whose parents point at each other, and a row that names itself as parent under a
    // duplicate uid.
    task(QStringLiteral("cyc1"), QStringLiteral("P1"), { { "super_uid", "cyc2" } });
    // Neither of the two can be reached from a top row, so the tree leaves them out, while the
    // flat list has both.
    task(QStringLiteral("cyc2"), QStringLiteral("P1"), { { "super_uid", "cyc1" } });
    task(QStringLiteral("tdup"), QStringLiteral("P1"));
    // The self-reference resolves to the first row of that uid, giving "tdup[tdup]". Looking up
    // parents by uid alone could nest the row in itself without end.
    task(QStringLiteral("tdup"), QStringLiteral("P1"), { { "super_uid", "tdup" } });
    if (!pg) // an empty protection level text exists only where the column takes text
        task(QStringLiteral("tlevel"), QStringLiteral("P1"), { { "protectionlevel", "" }, { "priority", 0 } });
    else
        task(QStringLiteral("tlevel"), QStringLiteral("P1"), { { "priority", 0 } });
    task(QStringLiteral("a1"), QStringLiteral("P1A"));
    task(QStringLiteral("d1"), QStringLiteral("P1A1"));
    task(QStringLiteral("b1"), QStringLiteral("P1B"), { { "flagged", 1 } });
    task(QStringLiteral("pc1t"), QStringLiteral("PC1"));
    task(QStringLiteral("pc2t"), QStringLiteral("PC2"));
    task(QStringLiteral("ps1"), QStringLiteral("PS"));
    task(QStringLiteral("ps1a"), QStringLiteral("PS"), { { "super_uid", "ps1" } });
    // The remainders give priority 2 to pd2, pd5 and pd8, 1 to pd1, pd4 and pd7, and 0 to pd3 and
    // pd6. End dates rise with the number and settle ties. These are eight tasks for a panel that
    // shows seven, so pd6 drops out.
    for (int i = 1; i <= 8; ++i) {
        task(QStringLiteral("pd%1").arg(i), QStringLiteral("PD"),
             { { "priority", i % 3 }, { "end_dt", stored(QDateTime(QDate(2024, 4, i), QTime(12, 0))) } });
    }
    task(QStringLiteral("pds1"), QStringLiteral("PDS"), { { "priority", 9 } });
    // Flagged beats priority in the panel: pds2 comes before pds1 despite the latter's 9.
    task(QStringLiteral("pds2"), QStringLiteral("PDS"), { { "flagged", 1 } });

    // Manual positions in P1; tasks without one come last.
    int position = 0;
    // Gives tlevel 0, t2 1 and t1 2, nearly the reverse of the priority order, so a view that
    // ignored the positions would be noticed.
    for (const char *uid : { "tlevel", "t2", "t1" }) {
        insert(QStringLiteral("aiitemsorting"), { { "uid", QStringLiteral("so%1").arg(position) }, { "aitype", "P" },
                                                  { "aiprojects_uid", "P1" }, { "itemuid", uid }, { "sorting", position } });
        ++position;
    }
    // This position belongs to the context C1, not to a project. It lifts t1 above b1 there, which
    // comes first in the default order.
    insert(QStringLiteral("aiitemsorting"), { { "uid", "soc" }, { "aitype", "C" }, { "aiprojects_uid", "C1" },
                                              { "itemuid", "t1" }, { "sorting", 0 } });

    // Search material.
    task(QStringLiteral("s1"), QStringLiteral("GLOBAL INBOX"), { { "name", "alpha beta" } });
    // s1 to s4 carry the search word in four different columns, in varying case, so a column left
    // out of the search loses exactly one row.
    task(QStringLiteral("s2"), QStringLiteral("GLOBAL INBOX"), { { "location", "Alphaville" } });
    task(QStringLiteral("s3"), QStringLiteral("GLOBAL INBOX"), { { "comment", "the ALPHA note" } });
    task(QStringLiteral("s4"), QStringLiteral("GLOBAL INBOX"), { { "task", "alpha in task text" } });
    task(QStringLiteral("s5"), QStringLiteral("GLOBAL INBOX"), { { "name", "alpha deleted" }, { "deleted_flag", 1 } });
    task(QStringLiteral("s6"), QStringLiteral("GLOBAL INBOX"), { { "name", "alpha secret" }, { "protectionlevel", 5 } });
    // A pair for the percent sign: as a wildcard, "50%" would find "500 done" as well. The next
    // two names do the same for the underscore, where "a_c" as a pattern also fits "abc".
    task(QStringLiteral("s7"), QStringLiteral("GLOBAL INBOX"), { { "name", "50% done" } });
    task(QStringLiteral("s8"), QStringLiteral("GLOBAL INBOX"), { { "name", "500 done" } });
    task(QStringLiteral("s9"), QStringLiteral("GLOBAL INBOX"), { { "name", "a_c" } });
    task(QStringLiteral("s10"), QStringLiteral("GLOBAL INBOX"), { { "name", "abc" } });
    task(QStringLiteral("s11"), QStringLiteral("GLOBAL INBOX"), { { "name", "it's here" } });
    task(QStringLiteral("s12"), QStringLiteral("GLOBAL INBOX"), { { "name", "x!y" } });

    // Trash material.
    task(QStringLiteral("gd1"), QStringLiteral("GLOBAL INBOX"), { { "super_uid", "GLOBAL DELETED" } });
    // Differs from gd1 only in its level, so the trash must show gd1 and hold this one back. Both
    // are in the trash through their parent value, without a deleted_flag.
    task(QStringLiteral("gd2"), QStringLiteral("GLOBAL INBOX"), { { "super_uid", "GLOBAL DELETED" }, { "protectionlevel", 5 } });
    task(QStringLiteral("t7"), QStringLiteral("GLOBAL INBOX"), { { "deleted_flag", 1 }, { "protectionlevel", 5 } });

    // Contexts with a sub-context, a parent cycle, and assignments of several types.
    context(QStringLiteral("C1"), QStringLiteral("Home"));
    context(QStringLiteral("C1A"), QStringLiteral("Kitchen"), QStringLiteral("C1"));
    context(QStringLiteral("C1X"), QStringLiteral("Attic"), QStringLiteral("C1"), 1);
    context(QStringLiteral("CC1"), QStringLiteral("Ring one"), QStringLiteral("CC2"));
    context(QStringLiteral("CC2"), QStringLiteral("Ring two"), QStringLiteral("CC1"));
    assign(QStringLiteral("t1"), QStringLiteral("C1"));
    assign(QStringLiteral("b1"), QStringLiteral("C1"), QStringLiteral("R"));
    // A deleted assignment counts as none: t2 is missing from C1 and turns up among the tasks
    // without contexts.
    assign(QStringLiteral("t2"), QStringLiteral("C1"), QString(), 1);
    assign(QStringLiteral("a1"), QStringLiteral("C1A"), QStringLiteral("A"));
    assign(QStringLiteral("d1"), QStringLiteral("C1A"));
    // The second assignment of d1 to the same context, under another type, must not list the task
    // twice.
    assign(QStringLiteral("d1"), QStringLiteral("C1A"), QStringLiteral("I"));
    assign(QStringLiteral("t5"), QStringLiteral("C1"));
    assign(QStringLiteral("pc1t"), QStringLiteral("CC1"));
    assign(QStringLiteral("pc2t"), QStringLiteral("CC2"));
    transaction.commit();
}

// Review dates around the day boundaries of "today" (local time of the process).
// The first day of the week that holds the day, the week beginning on the locale's first weekday.
inline QDate weekStartOf(const QDate &day, const QLocale &locale = QLocale())
{
    // Adding 7 keeps the remainder from going negative, since C++ gives it the sign of the left
    // side. For a Monday in a week that begins on Sunday, (1 - 7 + 7) % 7 = 1 day back; on the
    // first weekday itself it is 0.
    return day.addDays(-((day.dayOfWeek() - locale.firstDayOfWeek() + 7) % 7));
}

inline void buildReviewFixture(const QDate &today)
{
    // The week depends on the default locale, so a test has to work out its expected rows from the
    // same weekStartOf.
    const QDate weekStart = weekStartOf(today);
    const QDate weekEnd = weekStart.addDays(6);
    const auto review = [](const QDateTime &dt) { return QVariantMap { { "review_dt", stored(dt) } }; };
    const QString p = QStringLiteral("PR");
    DBTransaction transaction(TestDatabase::master());
    project(p, QStringLiteral("Reviews"));
    // The day's first moment: in a zone whose clocks skip midnight, 00:00 does not exist.
    task("a", p, review(today.startOfDay()));
    task("b", p, review(QDateTime(today, QTime(23, 59))));
    // Half a minute past 23:59 and still today, so an upper bound of 23:59:00 would lose it.
    task("c", p, review(QDateTime(today, QTime(23, 59, 30))));
    // One minute before the day begins, the counterpart of a. The rows e and f mark the start and
    // the end of tomorrow in the same way.
    task("d", p, review(QDateTime(today.addDays(-1), QTime(23, 59))));
    task("e", p, review(today.addDays(1).startOfDay()));
    task("f", p, review(QDateTime(today.addDays(1), QTime(23, 59))));
    // g and h lie on the two sides of the week's start. If today is the first weekday, g falls on
    // the same moment as a, and h on that of d, so the rows a view should show vary with the
    // weekday.
    task("g", p, review(weekStart.startOfDay()));
    task("h", p, review(QDateTime(weekStart.addDays(-1), QTime(23, 59))));
    task("i", p, review(QDateTime(weekEnd, QTime(23, 59))));
    task("j", p);
    // k, l, m and n share one review time within today and differ in a single field each, so a row
    // that is missing or too many points to one condition.
    QVariantMap k = review(QDateTime(today, QTime(10, 0)));
    k.insert("completed_dt", stored(QDateTime(today, QTime(9, 0))));
    task("k", p, k);
    QVariantMap l = review(QDateTime(today, QTime(10, 0)));
    l.insert("deleted_flag", 1);
    task("l", p, l);
    QVariantMap m = review(QDateTime(today, QTime(10, 0)));
    m.insert("protectionlevel", 5);
    task("m", p, m);
    QVariantMap n = review(QDateTime(today, QTime(10, 0)));
    // A low level beside the 5 of m, so that a view which hides any level at all can be told from
    // one with a threshold.
    n.insert("protectionlevel", 1);
    task("n", p, n);
    transaction.commit();
}

struct ViewCase
{
    const char *name;
    ModelParams viewParams;
    QString expected;
    // Every case below that sets it expects a flat list, where each row is a top row and the text
    // has no brackets.
    bool countEqualsTopRows = false;
};

// Starts from the ModelParams defaults, so a case changes only the fields it is about.
inline ModelParams viewParams(const QString &key, int loadflag = 0)
{
    ModelParams s;
    s.key = key;
    s.loadflag = loadflag;
    return s;
}

// The expected texts follow from the rows of buildProjectFixture. Several views reach across
// projects, such as flagged, priority and search, so a task added there can change cases that
// never name its project.
inline QVector<ViewCase> projectViewCases()
{
    QVector<ViewCase> cases;
    // Shared by the cases that add sections behind the same tree, so a change to the tasks of P1
    // is made once for them.
    const QString tree = QStringLiteral("t1,t2[t2b,t2a[t2a1]],tdup[tdup],tlevel");
    cases.append({ "project hierarchy", viewParams("P1"), tree });
    {
        ModelParams s = viewParams("P1");
        s.structure = 1;
        cases.append({ "project flat", s, "t2b,t1,t2,t2a,t2a1,t6,cyc1,cyc2,tdup,tdup,tlevel" });
    }
    {
        ModelParams s = viewParams("P1");
        s.scopeContext = "C1";
        // t1 alone remains: the assignment of t2 is deleted, t5 is held back by its level, and b1
        // is in C1 but not in P1.
        cases.append({ "project, context filter is flat", s, "t1", true });
    }
    {
        ModelParams s = viewParams("P1");
        s.scopeContext = "INTERNAL DISPLAY NONE";
        // The result is flat although structure is still 0: with a filter the parent of a match
        // may itself be filtered out.
        cases.append({ "project, tasks without contexts", s, "t2b,t2,t2a,t2a1,t6,cyc1,cyc2,tdup,tdup,tlevel" });
    }
    {
        ModelParams s = viewParams("P1");
        s.inPlace = 1;
        // Sections nest as the folders do, so P1A1 stands inside P1A and not beside it.
        cases.append({ "project with subproject sections", s, tree + ",S:P1B[b1],S:P1A[a1,S:P1A1[d1]]" });
    }
    {
        ModelParams s = viewParams("P1");
        s.inPlace = 1;
        s.scopeProject = "P1A";
        // The filter leaves the tasks of P1A itself, neither those of P1 nor d1 from the folder
        // below.
        cases.append({ "subprojects under a project filter", s, "a1" });
    }
    {
        ModelParams s = viewParams("P1");
        s.inPlace = 1;
        s.completedflag = 3;
        s.recentlyCompleted = true;
        // t3 appears twice: as a row, because completedflag 3 lets completed tasks in, and in the
        // section at the end.
        cases.append({ "sections with recently completed", s, tree + ",t3,S:P1B[b1],S:P1A[a1,S:P1A1[d1]],RC:P1[t3]" });
    }
    {
        ModelParams s = viewParams("P1");
        s.sortOrder = 4;
        cases.append({ "by name", s, "t1,t2[t2a[t2a1],t2b],tdup[tdup],tlevel" });
    }
    {
        ModelParams s = viewParams("P1");
        s.sortOrder = 5;
        // Positions come first, and tdup without one follows. t2a and t2b have none either and
        // keep an order of their own below t2.
        cases.append({ "manual order", s, "tlevel,t2[t2a[t2a1],t2b],t1,tdup[tdup]" });
    }
    {
        ModelParams s = viewParams("C1", ActionModel::LoadByContextUID);
        s.sortOrder = 5;
        s.inPlace = 2;
        cases.append({ "manual order in a context", s, "t1,b1,S:C1A[a1,d1]" });
    }
    {
        ModelParams s = viewParams("P1");
        s.aidflag = 2;
        cases.append({ "type filter", s, "t2" });
    }
    {
        ModelParams s = viewParams("PC1");
        s.inPlace = 1;
        cases.append({ "folder cycle", s, "pc1t,S:PC2[pc2t]" });
    }
    {
        ModelParams s = viewParams("P1", ActionModel::LoadByContextUID);
        // The search leaves the key behind: P1 is given, yet the hits lie in the inbox. The folder
        // named Alpha adds nothing, because task columns are searched, and upper case finds lower
        // case.
        s.search = "ALPHA";
        s.sortOrder = 2;
        cases.append({ "search", s, "s1,s2,s3,s4", true });
    }
    {
        ModelParams s = viewParams("GLOBAL INBOX");
        s.search = "50%";
        cases.append({ "search takes % literally", s, "s7", true });
    }
    {
        ModelParams s = viewParams("GLOBAL INBOX");
        s.search = "a_c";
        cases.append({ "search takes _ literally", s, "s9", true });
    }
    {
        ModelParams s = viewParams("GLOBAL INBOX");
        s.search = "it's";
        cases.append({ "search with a quote", s, "s11", true });
    }
    {
        ModelParams s = viewParams("GLOBAL INBOX");
        s.search = "x!y";
        cases.append({ "search with the escape character", s, "s12", true });
    }
    {
        ModelParams s = viewParams("GLOBAL INBOX");
        // Cut at the NUL, the pattern would find every task.
        s.search = QChar(0) + QStringLiteral("done");
        cases.append({ "search text holding a NUL", s, "", true });
    }
    {
        ModelParams s = viewParams("GLOBAL DELETED");
        s.completedflag = 0;
        // t4 and s5 are here through their deleted_flag, gd1 through its parent value. t7 and gd2
        // have level 5 and stay out.
        cases.append({ "trash keeps the protection level", s, "t4,s5,gd1", true });
    }
    cases.append({ "context", viewParams("C1", ActionModel::LoadByContextUID), "b1,t1", true });
    {
        ModelParams s = viewParams("C1", ActionModel::LoadByContextUID);
        s.inPlace = 2;
        cases.append({ "context with subcontext sections", s, "b1,t1,S:C1A[a1,d1]" });
    }
    {
        ModelParams s = viewParams("C1", ActionModel::LoadByContextUID);
        s.inPlace = 1;
        cases.append({ "context ignores the project bit", s, "b1,t1" });
    }
    {
        ModelParams s = viewParams("CC1", ActionModel::LoadByContextUID);
        s.inPlace = 2;
        cases.append({ "context cycle", s, "pc1t,S:CC2[pc2t]" });
    }
    {
        ModelParams s = viewParams("C1", ActionModel::LoadByContextUID);
        s.scopeContext = "INTERNAL DISPLAY NONE";
        cases.append({ "context view with no-context filter", s, "" });
    }
    cases.append({ "shared project", viewParams("PS", ActionModel::LoadBySharedProjectUID), "ps1[ps1a]" });
    // Seven of the eight tasks, by priority and then by end date.
    cases.append({ "dashboard", viewParams("PD", ActionModel::LoadByInternalUID), "pd2,pd5,pd8,pd1,pd4,pd7,pd3", true });
    {
        ModelParams s = viewParams("PD", ActionModel::LoadByInternalUID);
        s.inPlace = 1;
        // The subproject's two tasks join one common list and are not set apart in a section, so
        // two of the panel's own rows, pd7 and pd3, give way to them.
        cases.append({ "dashboard with subprojects", s, "pds2,pds1,pd2,pd5,pd8,pd1,pd4", true });
    }
    cases.append({ "urgent and important matrix", viewParams("INTERNAL REVIEW URGENT IMPORTANT MATRIX"), "", true });
    {
        ModelParams s = viewParams("INTERNAL REVIEW FLAGGED");
        cases.append({ "flagged", s, "b1,pds2", true });
    }
    {
        ModelParams s = viewParams("INTERNAL REVIEW PRIORITY");
        s.sortOrder = 1;
        // Spans all projects and leaves out priority 0, which is why tlevel, pd3 and pd6 are
        // missing.
        cases.append({ "priority", s, "pds1,t2b,t1,t2,pd2,pd5,pd8,t2a,t2a1,t6,cyc1,cyc2,tdup,tdup,a1,d1,b1,pc1t,pc2t,ps1,ps1a,pd1,pd4,pd7,pds2,s1,s2,s3,s4,s7,s8,s9,s10,s11,s12,gd1" });
    }
    {
        ModelParams s = viewParams("GLOBAL COMPLETED");
        s.completedflag = 0;
        cases.append({ "completed", s, "t3", true });
    }
    return cases;
}

// One view of each kind, with the index that should lead to its rows (empty: no index narrows it,
// a scan is right).
struct PlanCase
{
    const char *name;
    ModelParams viewParams;
    // The empty text is an expectation too: no index should be asked for, rather than nothing
    // being known.
    QString index;
};

inline QVector<PlanCase> planViewCases()
{
    const QDateTime weekStart(QDate(2024, 3, 10), QTime(0, 0));
    const QDateTime weekEnd(QDate(2024, 3, 16), QTime(23, 59));
    const QString byProject = QStringLiteral("aiitems_aiprojects_uid");
    const QString byReview = QStringLiteral("aiitems_review_dt");
    const QString byContext = QStringLiteral("aiitemcontext_contextuid");
    QVector<PlanCase> cases;
    // Takes the parameters by value, so a block can go on changing its s after a call without
    // touching the cases already added.
    const auto add = [&cases](const char *name, ModelParams s, const QString &index) { cases.append({ name, s, index }); };
    add("project", viewParams("P1"), byProject);
    {
        ModelParams s = viewParams("P1");
        s.inPlace = 1;
        s.recentlyCompleted = true;
        add("project with subprojects", s, byProject);
        // inPlace and recentlyCompleted stay set from above, so this case and the manual order
        // below run with them as well.
        s.completedflag = 2;
        add("completed rows of a project", s, byProject);
        s.completedflag = 1;
        s.sortOrder = 5;
        add("project in manual order", s, byProject);
    }
    {
        ModelParams s = viewParams("P1");
        s.structure = 1;
        s.scopeContext = "C1";
        add("project, context filter", s, byProject);
        s.scopeContext = "INTERNAL DISPLAY NONE";
        add("project, tasks without contexts", s, byProject);
    }
    add("inbox", viewParams("GLOBAL INBOX"), byProject);
    add("shared project", viewParams("PS", ActionModel::LoadBySharedProjectUID), byProject);
    {
        ModelParams s = viewParams("PD", ActionModel::LoadByInternalUID);
        s.inPlace = 1;
        add("dashboard panel", s, byProject);
    }
    add("context", viewParams("C1", ActionModel::LoadByContextUID), byContext);
    {
        ModelParams s = viewParams("C1", ActionModel::LoadByContextUID);
        s.inPlace = 2;
        s.sortOrder = 5;
        add("context with subcontexts", s, byContext);
    }
    // The key serves as the case's name too. That is possible because the pointers lead to string
    // literals, which outlive the table.
    for (const char *key : { "INTERNAL REVIEW TODAY", "INTERNAL REVIEW TOMORROW", "INTERNAL REVIEW THIS WEEK",
                             "INTERNAL REVIEW OVERDUE", "INTERNAL REVIEW SOMEDAY" }) {
        add(key, viewParams(key, ActionModel::LoadByInternalUID), byReview);
    }
    {
        ModelParams s = viewParams("INTERNAL REVIEW TODAY");
        s.completedflag = 2;
        add("completed rows reviewed today", s, byReview);
    }
    {
        ModelParams s = viewParams("INTERNAL REVIEW NEXT STEPS");
        s.from = weekStart;
        s.till = weekEnd;
        // A window on the review date alone can be read from that date's index. The next case
        // looks at three dates at once, which one index cannot narrow.
        s.reviewScope = 1;
        add("next steps by review date", s, byReview);
        s.reviewScope = 7;
        s.completedflag = 3;
        s.recentlyCompleted = true;
        add("next steps by three dates", s, QString());
        s.from = QDateTime();
        s.till = QDateTime();
        s.completedflag = 1;
        // reviewScope is still 7 and recentlyCompleted still true here. Without a window the
        // review date index is expected again.
        add("next steps without dates", s, byReview);
    }
    for (const char *key : { "INTERNAL REVIEW FLAGGED", "INTERNAL REVIEW PRIORITY", "INTERNAL REVIEW REPEATING",
                             "INTERNAL REVIEW DURATION", "INTERNAL REVIEW EVERYTHING" }) {
        add(key, viewParams(key), QString());
    }
    {
        ModelParams s = viewParams("GLOBAL COMPLETED");
        s.completedflag = 0;
        add("completed", s, QStringLiteral("aiitems_completed_dt"));
        s = viewParams("GLOBAL DELETED");
        s.completedflag = 0;
        add("trash", s, QStringLiteral("aiitems_deleted_flag"));
    }
    {
        ModelParams s = viewParams("P1");
        s.search = "alpha";
        // The text may stand anywhere in a column, and an ordinary index on the column's start
        // does not help with that.
        add("search", s, QString());
    }
    return cases;
}


// ---- occurrences across clock changes, on either database ----

// The stored text of every occurrence around the days the clocks change, the later first.
inline void clockChangeData()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QString>("start"); // local
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("till");
    QTest::addColumn<QString>("expected");
    // The plain case without clock changes: three days, the same UTC time on each, and the latest
    // first.
    QTest::newRow("UTC daily")
        << QByteArray("UTC") << "d01" << "2026-03-27 09:00" << "2026-03-28 00:00" << "2026-03-30 23:59"
        << "2026-03-30 09:00:00 +0000,2026-03-29 09:00:00 +0000,2026-03-28 09:00:00 +0000";
    // 09:00 local is 08:00 UTC in winter and 07:00 from 29 March on. The local time has to hold,
    // so adding 24 hours to the UTC text would be wrong from that day.
    QTest::newRow("Berlin forward")
        << QByteArray("Europe/Berlin") << "d01" << "2026-03-20 09:00" << "2026-03-28 00:00" << "2026-03-30 23:59"
        << "2026-03-30 07:00:00 +0000,2026-03-29 07:00:00 +0000,2026-03-28 08:00:00 +0000";
    // 02:30 does not exist on 29 March. The occurrence moves to 03:30 summer time, which is 01:30
    // UTC, and the day after is back at 02:30, or 00:30 UTC: the shift must not carry over.
    QTest::newRow("Berlin skipped hour")
        << QByteArray("Europe/Berlin") << "d01" << "2026-03-20 02:30" << "2026-03-28 00:00" << "2026-03-30 23:59"
        << "2026-03-30 00:30:00 +0000,2026-03-29 01:30:00 +0000,2026-03-28 01:30:00 +0000";
    // 02:30 comes twice on 25 October. The first one counts, still at two hours ahead of UTC,
    // hence 00:30 and not 01:30.
    QTest::newRow("Berlin back, repeated hour")
        << QByteArray("Europe/Berlin") << "d01" << "2026-10-20 02:30" << "2026-10-24 00:00" << "2026-10-26 23:59"
        << "2026-10-26 01:30:00 +0000,2026-10-25 00:30:00 +0000,2026-10-24 00:30:00 +0000";
    // The two digits that are set give Saturdays and Sundays. The start is a Monday, so the days
    // come from the rule and not from the start.
    QTest::newRow("Berlin weekly")
        << QByteArray("Europe/Berlin") << "w01:1000001" << "2026-03-02 18:15" << "2026-03-21 00:00" << "2026-04-05 23:59"
        << "2026-04-05 16:15:00 +0000,2026-04-04 16:15:00 +0000,2026-03-29 16:15:00 +0000,2026-03-28 17:15:00 +0000,"
           "2026-03-22 17:15:00 +0000,2026-03-21 17:15:00 +0000";
    // The UTC date is the day before the local one: 08:00 on 5 April is 22:00 UTC on the 4th.
    // Counting in UTC days would put the change on the wrong occurrence.
    QTest::newRow("Sydney back")
        << QByteArray("Australia/Sydney") << "d01" << "2026-04-01 08:00" << "2026-04-04 00:00" << "2026-04-06 23:59"
        << "2026-04-05 22:00:00 +0000,2026-04-04 22:00:00 +0000,2026-04-03 21:00:00 +0000";
    QTest::newRow("Sydney skipped hour")
        << QByteArray("Australia/Sydney") << "d01" << "2026-10-01 02:30" << "2026-10-03 00:00" << "2026-10-05 23:59"
        << "2026-10-04 15:30:00 +0000,2026-10-03 16:30:00 +0000,2026-10-02 16:30:00 +0000";
    // Lord Howe goes forward half an hour at 02:00; Santiago skips its midnight hour.
    QTest::newRow("Lord Howe skipped half hour")
        << QByteArray("Australia/Lord_Howe") << "d01" << "2026-10-01 02:15" << "2026-10-03 00:00" << "2026-10-05 23:59"
        << "2026-10-04 15:15:00 +0000,2026-10-03 15:45:00 +0000,2026-10-02 15:45:00 +0000";
    // 00:30 on 6 September becomes 01:30, at three hours behind UTC 04:30. The day before has the
    // same UTC time at four hours behind.
    QTest::newRow("Santiago skipped midnight")
        << QByteArray("America/Santiago") << "d01" << "2026-09-01 00:30" << "2026-09-05 00:00" << "2026-09-07 23:59"
        << "2026-09-07 03:30:00 +0000,2026-09-06 04:30:00 +0000,2026-09-05 04:30:00 +0000";
    // The task's own 10 February lies before from and is not listed. March and April are both in
    // summer time, so 09:00 is 13:00 UTC.
    QTest::newRow("New York monthly into summer time")
        << QByteArray("America/New_York") << "m01:0:09" << "2026-02-10 09:00" << "2026-02-11 00:00" << "2026-04-30 23:59"
        << "2026-04-10 13:00:00 +0000,2026-03-10 13:00:00 +0000";
    // Till's own day decides by the start's time of day, on a changeover day too.
    QTest::newRow("Berlin till before the start's time")
        << QByteArray("Europe/Berlin") << "d01" << "2026-03-20 09:00" << "2026-03-23 00:00" << "2026-03-25 08:59"
        << "2026-03-24 08:00:00 +0000,2026-03-23 08:00:00 +0000";
    // 07:45 is not later than till's 08:30, so 29 March still counts, at 05:45 UTC with the new
    // offset.
    QTest::newRow("Berlin till on the changeover day")
        << QByteArray("Europe/Berlin") << "d01" << "2026-03-20 07:45" << "2026-03-27 00:00" << "2026-03-29 08:30"
        << "2026-03-29 05:45:00 +0000,2026-03-28 06:45:00 +0000,2026-03-27 06:45:00 +0000";
    // The start lies after the change on a UTC day whose offset changes.
    QTest::newRow("Sydney start after the change")
        << QByteArray("Australia/Sydney") << "d01" << "2026-04-05 08:00" << "2026-04-06 00:00" << "2026-04-08 23:59"
        << "2026-04-07 22:00:00 +0000,2026-04-06 22:00:00 +0000,2026-04-05 22:00:00 +0000";
}

// The row's repeating task "R" in a fresh window of Next Steps; the task goes again after, so the
// rows of a shared fixture stay as they were.
inline void checkClockChange()
{
    QFETCH(QByteArray, zone);
    QFETCH(QString, rule);
    QFETCH(QString, start);
    QFETCH(QString, from);
    QFETCH(QString, till);
    QFETCH(QString, expected);
    const auto at = [](const QString &text) { return QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm")); };
    // Has to stand before the first call of at, which reads its text as local time, and stay in
    // force while the model works out the occurrences.
    TimeZoneGuard tz(zone.constData());
    task(QStringLiteral("R"), QStringLiteral("P"), { { "repeat", rule }, { "start_dt", stored(at(start)) } });
    ModelParams s = viewParams(QStringLiteral("INTERNAL REVIEW NEXT STEPS"));
    s.from = at(from);
    s.till = at(till);
    s.reviewScope = 1;
    auto model = makeModel(s);
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row) {
        // Other rows of a shared fixture may fall into the same window, so they are passed over by
        // uid.
        if (model->index(row, 2).data().toString() == QLatin1String("R"))
            texts << model->index(row, 26).data().toString();
    }
    // The task goes before the comparison, because a failing QCOMPARE leaves the function at once
    // and would leave the row behind.
    QVERIFY(runSQL(QStringLiteral("delete from aiitems where uid = ?"), { QStringLiteral("R") }));
    QCOMPARE(texts.join(QLatin1Char(',')), expected);
}

// ---- a search in formatted notes, on either database ----

// Notes as the note editor stores them (Qt's rich text) beside a plain one; each row a search and
// the tasks it finds (their names hold none of the searches).
inline void noteSearchData()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("expected");
    QTest::newRow("a word of a formatted note") << "budget" << "fBudget";
    // The closing tag stands between "Budget" and the blank. Taking tags out must neither swallow
    // that blank nor add a second one.
    QTest::newRow("across a tag beside a blank") << "budget for q3" << "fBudget";
    // fBudget holds the word too, but as a tag. Only the plain note has it in its text.
    QTest::newRow("tags") << "span" << "plain";
    QTest::newRow("styles") << "pre-wrap" << "";
    QTest::newRow("style element") << "style" << "";
    QTest::newRow("markup word") << "html" << "";
    QTest::newRow("style rule") << "li" << "";
    // One row matches the decoded form of "&amp;", the other a literal ampersand in a note that is
    // not formatted.
    QTest::newRow("an ampersand") << "&" << "fTom,plain";
    QTest::newRow("text with an ampersand") << "tom & jerry" << "fTom";
    QTest::newRow("text with markup characters") << "\"best\" <3" << "fTom";
    // fTom contains these letters only inside entities, which are decoded before the comparison.
    // In the plain note the same characters are ordinary text.
    QTest::newRow("an entity's name") << "amp" << "plain";
    QTest::newRow("a plain note's text as it is") << "&amp;" << "plain";
}

inline void checkNoteSearch()
{
    QFETCH(QString, search);
    QFETCH(QString, expected);
    // Taken out again whatever the outcome: a shared server fixture stays as it was.
    struct Notes
    {
        // The constructor writes the notes and the destructor deletes them, so a failing QCOMPARE
        // cleans up as well. Being declared before the model, the object is destroyed after it.
        Notes()
        {
            // The head and style around the paragraph hold the words that several searches must
            // not find, among them "html", "style", "li" and "pre-wrap".
            const auto formatted = [](const QString &paragraph) {
                return QStringLiteral(
                           "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" \"http://www.w3.org/TR/REC-html40/strict.dtd\">\n"
                           "<html><head><meta name=\"qrichtext\" content=\"1\" /><style type=\"text/css\">\n"
                           "p, li { white-space: pre-wrap; }\n"
                           "</style></head><body style=\" font-family:'Noto Sans'; font-size:10pt; font-weight:400; "
                           "font-style:normal;\">\n"
                           "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; "
                           "-qt-block-indent:0; text-indent:0px;\">")
                    + paragraph + QStringLiteral("</p></body></html>");
            };
            project(QStringLiteral("NOTES"), QStringLiteral("Notes"));
            // The three names sort in the order fBudget, fTom, plain. The view goes by name, so
            // the order of several hits is fixed.
            task(QStringLiteral("fBudget"), QStringLiteral("NOTES"),
                 { { "name", "a" }, { "comment", formatted(QStringLiteral("<span style=\" font-weight:600;\">Budget</span> for Q3")) } });
            task(QStringLiteral("fTom"), QStringLiteral("NOTES"),
                 { { "name", "b" }, { "comment", formatted(QStringLiteral("Tom &amp; Jerry, &quot;best&quot; &lt;3")) } });
            task(QStringLiteral("plain"), QStringLiteral("NOTES"), { { "name", "c" }, { "comment", QStringLiteral("span &amp; more") } });
        }
        ~Notes()
        {
            runSQL(QStringLiteral("delete from aiitems where aiprojects_uid = ?"), { QStringLiteral("NOTES") });
            runSQL(QStringLiteral("delete from aiprojects where uid = ?"), { QStringLiteral("NOTES") });
        }
    } notes;
    ModelParams s = viewParams(QStringLiteral("NOTES"));
    s.sortOrder = 4;
    s.search = search;
    auto model = makeModel(s);
    QCOMPARE(dump(*model), expected);
    // The lists are flat, so commas plus one is the number of hits: "fTom,plain" has one comma and
    // two rows. The empty text needs its own branch, as it would count as 1.
    QCOMPARE(countFor(*model, s), expected.isEmpty() ? 0 : int(expected.count(QLatin1Char(',')) + 1));
}

} // namespace Fixture
