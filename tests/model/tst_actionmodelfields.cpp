/*
 * Runs the model's getters and setters against a fresh SQLite database and checks what they
 * return, what they store, which change-log rows they write and which signals they emit. init()
 * seeds projects, tasks and one context and then empties the log, so a test counts log rows from
 * zero. Tests prepare data with plain SQL through the helpers, build a model with model(), call
 * it, and read the tables back with field(), snapshot() and logRows(). Several tests are driven by
 * data tables whose operation names runOp() turns into model calls. The prompt factory and the
 * recorded notices are static state, which is why cleanup() resets the factory and tests clear the
 * notices before they act.
 */
#include "actionmodel.h"
#include "dbtransaction.h"
#include "fakedialogroot.h"
#include "logcategories.h"
#include "noticerecorder.h"
#include "refusedread.h"
#include "testdatabase.h"
#include "testenvironment.h"
#include "userprompt.h"
#include "xadbhelper.h"
#include "xahelper.h"
#include "xasendmessage.h"

#include <QDesktopServices>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUrlQuery>
#include <memory>

namespace {

// What setters() expects to see from the model after a write: neither signal for NoRefresh, at
// least one dataChanged and no reset for RowReload, exactly one reset for FullReload.
enum Refresh { NoRefresh, RowReload, FullReload };

// Writes test data behind the model's back, without a change-log row, so log counts in the tests
// show only what the model wrote. A failing statement marks the test as failed, but QVERIFY2
// returns from this helper only and the calling test goes on.
void exec(const QString &sql, const QVariantList &binds = QVariantList())
{
    QVERIFY2(XADBHelper::runSQLNoLog(sql, binds), qPrintable(sql));
}

// An owner's address in inform makes the project a shared one in these tests, and publish "1"
// grants write access to it. An argument left out is bound as a typed null and so becomes NULL in
// the row, not ''.
void addProject(const QString &uid, const QString &name, const QVariant &inform = QVariant(),
                const QVariant &publish = QVariant())
{
    exec("insert into aiprojects (uid, name, informonprogress, publish_flag) values (?, ?, ?, ?)",
         { uid, name, inform.isValid() ? inform : QVariant(QVariant::String),
           publish.isValid() ? publish : QVariant(QVariant::String) });
}

// The name is derived from the UID, so "t1" is stored as "Task t1", which the getter, mail and
// notification tests rely on. An empty superUID is stored as NULL and makes a top-level task.
void addTask(const QString &uid, const QString &project, const QString &superUID = QString(),
             const QVariant &inform = QVariant())
{
    exec("insert into aiitems (uid, aiprojects_uid, name, super_uid, informonprogress) values (?, ?, ?, ?, ?)",
         { uid, project, QStringLiteral("Task ") + uid,
           superUID.isEmpty() ? QVariant(QVariant::String) : QVariant(superUID),
           inform.isValid() ? inform : QVariant(QVariant::String) });
}

void addContext(const QString &uid, const QString &subject, const QString &superUID = QString())
{
    exec("insert into aicontexts (uid, subject, super_uid) values (?, ?, ?)",
         { uid, subject, superUID.isEmpty() ? QVariant(QVariant::String) : QVariant(superUID) });
}

// Adds one context to a task or a project, depending on the table; the owner column differs
// between the two. Names of tables and columns cannot be bound, so they are put into the statement
// as text while the values are bound. An assignment with type '' or NULL is a plain one, a letter
// such as R is a role.
void assign(const QString &table, const QString &owner, const QString &context, const QVariant &type)
{
    const QString ownerColumn = table == QLatin1String("aiitemcontext") ? "itemuid" : "projectuid";
    exec("insert into " + table + " (uid, " + ownerColumn + ", contextuid, type) values (?, ?, ?, ?)",
         { XAHelper::createUID(), owner, context, type });
}

// The column is pasted into the statement as it is, so an expression works too: contextRemoval()
// passes coalesce(deleted_flag, 0).
QVariant field(const QString &table, const QString &column, const QString &uid)
{
    return TestDatabase::value("select " + column + " from " + table + " where uid=?", { uid });
}

// Without a UID the whole log is counted. Tests use this form next to the filtered one to show
// that no other row was logged.
int logRows(const QString &uid = QString())
{
    return uid.isEmpty() ? TestDatabase::count("aisynclog") : TestDatabase::count("aisynclog", "uid=?", { uid });
}

// Every column of a task row, to see that a refused write changed nothing.
QString snapshot(const QString &uid)
{
    QSqlQuery query(TestDatabase::master());
    query.prepare("select * from aiitems where uid=?");
    query.addBindValue(uid);
    query.exec();
    // NULL is written out as a marker of its own, so a column that changed from NULL to '' makes
    // two snapshots differ. A UID without a row gives an empty snapshot.
    QStringList values;
    while (query.next())
        for (int i = 0; i < query.record().count(); ++i)
            values << (query.isNull(i) ? QStringLiteral("<null>") : query.value(i).toString());
    return values.join('|');
}

// Tests vary only the key, the load flag and the search text; the other constructor arguments are
// the same for each model built here. setters() asks the result for the index of t1 at once,
// without a separate load step.
std::unique_ptr<ActionModel> model(const QString &key, int loadflag = ActionModel::LoadByProjectUID,
                                   const QString &search = QString())
{
    return std::make_unique<ActionModel>(TestDatabase::master(), key, loadflag, search, QDateTime(), QDateTime(), 0, 3,
                                         0, QString(), QString(), 0, 99, 0, 7, -1, -1, 0, false);
}

// One write of the model on a task, by name, so setters can be listed in data tables.
bool runOp(ActionModel &m, const QString &op, const QString &uid, const QVariant &arg)
{
    // The setters do not agree on the order of their arguments: comment, flag and priority take
    // the UID first, duration, dates and parent take it after the value. Both are often strings,
    // so a swapped pair would still compile.
    if (op == "comment")
        return m.setCommentForUID(uid, arg.toString());
    if (op == "richNote")
        return m.setRichTextNoteForUID(uid, arg.toString());
    if (op == "duration")
        return m.setDurationForUID(arg.toString(), uid);
    if (op == "durationList")
        return m.setDurationForUIDList(arg.toString(), { uid });
    // The conversion of arg picks the overload: toString() calls the setter that parses date text,
    // toDateTime() the one that takes a ready value. The Text and DateTime names keep the two
    // paths apart in the data tables.
    if (op == "endText")
        return m.setEndDateForUID(arg.toString(), uid);
    if (op == "startDateTime")
        return m.setStartDateForUID(arg.toDateTime(), uid);
    if (op == "reviewText")
        return m.setReviewDateForUID(arg.toString(), uid);
    if (op == "reviewDateTime")
        return m.setReviewDateForUID(arg.toDateTime(), uid);
    if (op == "reviewList")
        return m.setReviewDateForUIDList(arg.toDateTime(), { uid });
    if (op == "flag")
        return m.setFlagForUID(uid, arg.toBool());
    if (op == "priority")
        return m.setPriorityForUID(uid, arg.toInt());
    if (op == "inform")
        return m.setInformOnProgressForUID(arg.toString(), uid);
    if (op == "project")
        return m.setProjectUIDForUID(uid, arg.toString(), false);
    if (op == "super")
        return m.setSuperUIDForUID(arg.toString(), uid, QString(), false);
    // The field name follows the six characters of the prefix, so "value:duration" calls
    // setValueForUID() with "duration".
    if (op.startsWith("value:"))
        return m.setValueForUID(uid, op.mid(6), arg);
    if (op == "complete")
        return m.checkAndMarkAsCompleted(uid);
    if (op == "completeItem")
        return m.completeItem(uid, arg.toString());
    if (op == "uncomplete")
        return m.uncompleteItem(uid);
    if (op == "delete")
        return m.checkAndMarkAsDeleted(uid);
    if (op == "undelete")
        return m.undeleteItem(uid);
    if (op == "addContext")
        return m.addContextToItemUID(arg.toString(), uid, QString());
    if (op == "removeContext")
        return m.removeContextFromTaskUID(arg.toString(), uid, QString());
    // A mistyped name ends the run. Returning false instead would look like a refused write, which
    // readOnlySharedTasks() expects and would accept.
    qFatal("unknown op");
    return false;
}

// For lists whose order is not part of what is tested. Duplicates collapse, so such a comparison
// does not notice a UID listed twice.
QSet<QString> asSet(const QStringList &list)
{
    return QSet<QString>(list.cbegin(), list.cend());
}

// The offset is in seconds east of UTC: at(2026, 3, 1, 10, 5, 7200) is 10:05 at +02:00, which the
// database should hold as 08:05 UTC.
QDateTime at(int y, int mo, int d, int h, int mi, int offsetSeconds)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi), Qt::OffsetFromUTC, offsetSeconds);
}

} // namespace

// Lets Refresh travel through QTest::addColumn and QFETCH, which keep their values as meta types.
// The macro specialises a Qt template and so has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(Refresh)

class TestActionModelFields : public QObject
{
    Q_OBJECT

public slots:
    // Receives the mailto link in place of a mail program. It is a slot because QDesktopServices
    // calls the handler by name, and a public one because Qt Test runs private slots as tests.
    void openMail(const QUrl &url) { m_mails << url; }

private slots:
    // Qt Test calls this before each test function and again before each row of a data table, so
    // rows do not see each other's changes. Own tasks are t1 and t2 in p1; tr sits in a shared
    // project without write access and tw in one with it. Both of these tasks also carry the
    // owner's address, the share mark on the task itself.
    void init()
    {
        QVERIFY(!TestDatabase::openFreshSQLite("fields").isEmpty());
        addProject("p1", "Own");
        addProject("p2", "Other");
        addProject("ps", "Shared read-only", "owner@example.org");
        addProject("pw", "Shared writable", "owner@example.org", "1");
        addTask("t1", "p1");
        addTask("t2", "p1");
        addTask("tr", "ps", QString(), "owner@example.org");
        addTask("tw", "pw", QString(), "owner@example.org");
        addContext("cx", "X");
        // Tests compare the log with absolute counts, so nothing from the setup may be left in it.
        exec("delete from aisynclog");
    }

    // Runs after a failed test as well, so a NoticeRecorder factory set by one test does not catch
    // the prompts of the next.
    void cleanup()
    {
        UserPrompt::setFactory(nullptr);
    }

    // Names and column numbers are looked up in both directions. The match is exact in case, so
    // "Review_dt" is unknown and gives -1; a number outside 0 to 26 gives an empty name.
    void fieldNamesAndColumns()
    {
        QCOMPARE(ActionModel::getColumnForFieldName("review_dt"), 15);
        QCOMPARE(ActionModel::getColumnForFieldName("Review_dt"), -1);
        QCOMPARE(ActionModel::getColumnForFieldName("name"), 0);
        QCOMPARE(ActionModel::getFieldNameForColumn(26), QStringLiteral("repeat_dt"));
        QCOMPARE(ActionModel::getFieldNameForColumn(27), QString());
        QCOMPARE(ActionModel::getFieldNameForColumn(-1), QString());
    }

    // Each row names one write, the column it should land in, the stored value and the signals the
    // views get. A write that touches two columns, as the rich-text note does, needs a row for
    // each column.
    void setters_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<QVariant>("arg");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("expected");   // invalid: NULL
        QTest::addColumn<Refresh>("refresh");

        const QVariant null;
        QTest::newRow("comment with quote") << "comment" << QVariant("it's <b>") << "comment" << QVariant("it's <b>") << FullReload;
        // Empty input is not stored alike everywhere: a comment keeps '', while an empty duration,
        // due date or parent further down becomes NULL.
        QTest::newRow("empty comment is ''") << "comment" << QVariant("") << "comment" << QVariant("") << FullReload;
        // A note editor's note keeps the list's rows: one change for the text and its mark.
        QTest::newRow("rich-text note") << "richNote" << QVariant("<p>it's</p>") << "comment" << QVariant("<p>it's</p>")
                                        << RowReload;
        // The same write as the row above, looked at through its second column: the note editor's
        // setter also puts '1' into delegatedto, which tells the readers of the note that its text
        // is markup.
        QTest::newRow("rich-text note's mark") << "richNote" << QVariant("<p>x</p>") << "delegatedto" << QVariant("1")
                                               << RowReload;
        QTest::newRow("duration") << "duration" << QVariant("90") << "duration" << QVariant("90") << RowReload;
        QTest::newRow("empty duration") << "duration" << QVariant("") << "duration" << null << RowReload;
        // The list setters answer with NoRefresh: they store the values and leave the shown rows
        // alone, so a caller that wants to see them has to reload the model.
        QTest::newRow("duration list") << "durationList" << QVariant("30") << "duration" << QVariant("30") << NoRefresh;
        // QML hands local time with its offset; the database keeps UTC.
        QTest::newRow("due date text") << "endText" << QVariant("2026-03-01 10:05:00 +0200") << "end_dt"
                                       << QVariant("2026-03-01 08:05:00 +0000") << NoRefresh;
        // Five hours behind UTC, so adding them carries the date over midnight: 22:30 on 1 March
        // becomes 03:30 on 2 March.
        QTest::newRow("due date west") << "endText" << QVariant("2026-03-01 22:30:00 -0500") << "end_dt"
                                       << QVariant("2026-03-02 03:30:00 +0000") << NoRefresh;
        QTest::newRow("empty due date") << "endText" << QVariant("") << "end_dt" << null << NoRefresh;
        QTest::newRow("start date-time") << "startDateTime" << QVariant(at(2026, 3, 1, 10, 5, 7200)) << "start_dt"
                                         << QVariant("2026-03-01 08:05:00 +0000") << NoRefresh;
        // The other way round: 00:30 at +01:00 is still the evening before in UTC, and as 2026 is
        // no leap year that is 28 February.
        QTest::newRow("review text") << "reviewText" << QVariant("2026-03-01 00:30:00 +0100") << "review_dt"
                                     << QVariant("2026-02-28 23:30:00 +0000") << RowReload;
        QTest::newRow("review invalid date-time") << "reviewDateTime" << QVariant(QDateTime()) << "review_dt" << null
                                                  << RowReload;
        QTest::newRow("review list") << "reviewList" << QVariant(at(2026, 3, 1, 10, 5, 7200)) << "review_dt"
                                     << QVariant("2026-03-01 08:05:00 +0000") << NoRefresh;
        QTest::newRow("flag") << "flag" << QVariant(true) << "flagged" << QVariant("1") << FullReload;
        QTest::newRow("priority") << "priority" << QVariant(3) << "priority" << QVariant("3") << FullReload;
        // Moving the task takes it out of the list of p1, so setters() does not look for its row
        // afterwards.
        QTest::newRow("project") << "project" << QVariant("p2") << "aiprojects_uid" << QVariant("p2") << FullReload;
        QTest::newRow("parent") << "super" << QVariant("t2") << "super_uid" << QVariant("t2") << FullReload;
        QTest::newRow("no parent") << "super" << QVariant("") << "super_uid" << null << FullReload;
        // Through the general setter an invalid QVariant means NULL and an empty text stays '', as
        // the next row shows. The rule that empty text clears belongs to the setters for single
        // fields.
        QTest::newRow("value null") << "value:duration" << QVariant() << "duration" << null << FullReload;
        QTest::newRow("value empty text") << "value:location" << QVariant("") << "location" << QVariant("") << FullReload;
        QTest::newRow("value quote") << "value:location" << QVariant("O'Neil's") << "location" << QVariant("O'Neil's")
                                     << FullReload;
        // The general setter brings dates to UTC as well, whether it is given a QDateTime or, as
        // in the next row, text with an offset.
        QTest::newRow("value date-time") << "value:review_dt" << QVariant(at(2026, 3, 1, 10, 5, 7200)) << "review_dt"
                                         << QVariant("2026-03-01 08:05:00 +0000") << FullReload;
        QTest::newRow("value date text") << "value:start_dt" << QVariant("2026-03-01 10:05:00 +0200") << "start_dt"
                                         << QVariant("2026-03-01 08:05:00 +0000") << FullReload;
    }

    // Runs one write on t1 and checks the stored value, the log, the signals and at last the shown
    // row.
    void setters()
    {
        QFETCH(QString, op);
        QFETCH(QVariant, arg);
        QFETCH(QString, column);
        QFETCH(QVariant, expected);
        QFETCH(Refresh, refresh);

        // Gives the nullable columns a value first. Otherwise a setter that wrote nothing would
        // pass the rows that expect NULL: "empty duration" has to turn 45 into NULL.
        exec("update aiitems set duration=45, comment='old', location='old', start_dt=?, end_dt=?, review_dt=? "
             "where uid='t1'",
             { "2020-01-01 00:00:00 +0000", "2020-01-01 00:00:00 +0000", "2020-01-01 00:00:00 +0000" });
        auto m = model("p1");
        // The row must be in the model before the write, or there would be nothing for a row
        // reload to signal.
        QVERIFY(m->indexForUID("t1").isValid());
        // The spies are attached after the model was built, so signals from its first load are not
        // counted.
        QSignalSpy reset(m.get(), &QAbstractItemModel::modelReset);
        QSignalSpy changed(m.get(), &QAbstractItemModel::dataChanged);

        QVERIFY(runOp(*m, op, "t1", arg));

        const QVariant stored = field("aiitems", column, "t1");
        // An expected NULL is checked with isNull(), because NULL and '' give the same empty text.
        if (expected.isValid())
            QCOMPARE(stored.toString(), expected.toString());
        else
            QVERIFY2(stored.isNull(), qPrintable(stored.toString()));
        // The first count asks for one UPDATE of t1, the second for no further row of whatever
        // kind. A setter that logged each column by itself would fail here with the rich-text
        // note.
        QCOMPARE(TestDatabase::count("aisynclog", "uid='t1' and changetype='UPDATE' and tablename='aiitems'"), 1);
        QCOMPARE(logRows(), 1);

        switch (refresh) {
        case NoRefresh:
            QCOMPARE(reset.count(), 0);
            QCOMPARE(changed.count(), 0);
            break;
        // The number of dataChanged signals is left open, since a row may be announced in more
        // than one piece. What matters is that no reset occurs, which would cost a view its
        // selection and scroll position.
        case RowReload:
            QCOMPARE(reset.count(), 0);
            QVERIFY(changed.count() >= 1);
            break;
        case FullReload:
            QCOMPARE(reset.count(), 1);
            break;
        }
        // What the view shows after a refresh is what was stored.
        const int nodeColumn = ActionModel::getColumnForFieldName(column);
        // Left out where there is nothing to compare: a field the model has no column for (-1), a
        // setter that does not refresh, and the move to p2, after which t1 is no longer a task of
        // the listed project.
        if (refresh != NoRefresh && nodeColumn >= 0 && op != "project") {
            const QModelIndex row = m->indexForUID("t1");
            QVERIFY(row.isValid());
            QCOMPARE(row.sibling(row.row(), nodeColumn).data().toString(), stored.toString());
        }
    }

    // Goes through the ways a write can fail: an unknown field name, a date that cannot be parsed,
    // a constraint, an empty list and a log that cannot be written. After each group the rows are
    // compared with their state before it.
    void failedWritesLeaveNoTrace()
    {
        auto m = model("p1");
        const QString before = snapshot("t1");

        // Field names come only from the fixed column list.
        for (const char *name : { "name=name, flagged", "uid", "id", "Name", "", "name; drop table aiitems" })
            QVERIFY2(!m->setValueForUID("t1", name, "x"), name);
        // A date that does not read is not stored as NULL.
        QVERIFY(!m->setEndDateForUID(QStringLiteral("tomorrow"), "t1"));
        QVERIFY(!m->setProjectEndDTSForProjectUID("p1", QStringLiteral("soon")));
        // A statement that fails (priority is NOT NULL) writes no change-log row.
        QVERIFY(!m->setValueForUID("t1", "priority", QVariant()));
        // An empty list of tasks is answered with false, not with a success that did nothing.
        QVERIFY(!m->setDurationForUIDList("5", {}));
        QCOMPARE(snapshot("t1"), before);
        QCOMPARE(logRows(), 0);

        // When the change-log row cannot be written, the change itself is rolled back.
        exec("alter table aisynclog rename to aisynclog_away");
        // With the log table renamed the statement on the data still works and only the log row
        // fails. The calls cover a single task, a list, a completion, an assignment, a project and
        // a context, so each of these paths has to undo its first statement.
        QVERIFY(!m->setFlagForUID("t1", true));
        QVERIFY(!m->setReviewDateForUIDList(at(2026, 3, 1, 10, 5, 0), { "t1", "t2" }));
        QVERIFY(!m->checkAndMarkAsCompleted("t1"));
        QVERIFY(!m->addContextToItemUID("cx", "t1", QString()));
        QVERIFY(!m->setProjectCommentForProjectUID("p1", "lost"));
        QVERIFY(!m->setContextNameForContextUID("cx", "lost"));
        // The table gets its name back before the checks, so that the tests after this point have
        // a log to read again.
        exec("alter table aisynclog_away rename to aisynclog");
        QCOMPARE(snapshot("t1"), before);
        // The refused review date lies in 2026, so the year must not turn up in the second task of
        // the list either.
        QCOMPARE(snapshot("t2").contains("2026"), false);
        QCOMPARE(TestDatabase::count("aiitemcontext"), 0);
        QCOMPARE(field("aiprojects", "comment", "p1").toString(), QString());
        QCOMPARE(field("aicontexts", "subject", "cx").toString(), QStringLiteral("X"));
    }

    // column is the column of aiitems whose reading is refused while the command runs, and notice
    // is the text the user should then get. doneAlready is SQL that puts the task into the state
    // the command would have produced.
    void commandOnUnreadTaskIsTold_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<QByteArray>("column");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QString>("doneAlready");   // makes the command a no-op; empty: none
        const QString notSaved = QStringLiteral("The change could not be saved.");
        QTest::newRow("complete") << "complete" << QByteArray("completed_dt") << notSaved
                                  << "update aiitems set completed_dt='2020-01-01 00:00:00 +0000' where uid='t1'";
        QTest::newRow("delete") << "delete" << QByteArray("deleted_flag") << notSaved
                                << "update aiitems set deleted_flag=1 where uid='t1'";
        // This name and "duplicate" below are unknown to runOp(); the test maps them to their own
        // calls, because these return the UID of a new task and not a bool.
        QTest::newRow("store an occurrence") << "occurrence" << QByteArray("repeat") << notSaved << QString();
        QTest::newRow("duplicate") << "duplicate" << QByteArray("name")
                                   << QStringLiteral("The task could not be added.") << QString();
    }

    // A task that cannot be read is no task done already or gone: the command stores nothing and
    // says so, instead of the tick, the deletion or the copy doing nothing at all.
    void commandOnUnreadTaskIsTold()
    {
        QFETCH(QString, op);
        QFETCH(QByteArray, column);
        QFETCH(QString, notice);
        QFETCH(QString, doneAlready);
        auto m = model("p1");
        // Brings the three kinds of command to one answer: true if something was stored. A new
        // task's UID counts as true and an empty string as false.
        const auto run = [&]() {
            if (op == "occurrence")
                return !m->storeRepeatInstance("t1", "2026-03-02 09:00:00 +0000").isEmpty();
            if (op == "duplicate")
                return !m->appendRowAsSiblingUsingTemplate(-1, m->indexForUID("t1"), "t1").isEmpty();
            return runOp(*m, op, "t1", QVariant());
        };
        // Prompts the model opens from here on are made by this factory, so their texts land in
        // NoticeRecorder::s_notices instead of on the screen.
        UserPrompt::setFactory([] { return std::make_unique<NoticeRecorder>(); });
        // A notice still on its way from an earlier test is not this command's.
        QTest::qWait(0);
        NoticeRecorder::s_notices.clear();
        const QString before = snapshot("t1");
        const int tasks = TestDatabase::count("aiitems");
        {
            // The block limits the refusal to the command itself. snapshot() and count() below
            // read the same table and would fail too if it lasted longer.
            const RefusedRead refused("aiitems", column.constData());
            QVERIFY(!run());
        }
        QCOMPARE(snapshot("t1"), before);
        QCOMPARE(TestDatabase::count("aiitems"), tasks);
        QCOMPARE(logRows(), 0);
        // The notice arrives through the event loop, so the comparison is repeated until it
        // matches or the time runs out. Comparing the whole list also shows that the user is told
        // once and not twice.
        QTRY_COMPARE(NoticeRecorder::s_notices, QStringList { notice });

        // Storing an occurrence and duplicating have no finished state that would turn them into a
        // no-op, so these rows end here.
        if (doneAlready.isEmpty())
            return;
        // Done already, the command has nothing to write and nothing to tell.
        exec(doneAlready);
        NoticeRecorder::s_notices.clear();
        QVERIFY(!run());
        // That nothing arrives cannot be waited for with QTRY_COMPARE, which would be content with
        // the empty list at once. The event loop gets one turn first, so a late notice would be in
        // the list.
        QTest::qWait(0);
        QCOMPARE(NoticeRecorder::s_notices, QStringList());
        QCOMPARE(logRows(), 0);
    }

    // One call writes several tasks, with one log row for each of them.
    void listSetters()
    {
        addTask("t3", "p1");
        auto m = model("p1");
        QVERIFY(m->setReviewDateForUIDList(at(2026, 3, 1, 10, 5, 7200), { "t1", "t2", "t3" }));
        QCOMPARE(TestDatabase::count("aiitems", "review_dt='2026-03-01 08:05:00 +0000'"), 3);
        QCOMPARE(TestDatabase::count("aisynclog", "changetype='UPDATE' and tablename='aiitems'"), 3);
        // Empty text clears the duration here as it does in the setter for one task. The review
        // date is cleared with an invalid QDateTime, two lines on.
        QVERIFY(m->setDurationForUIDList("", { "t1", "t3" }));
        QCOMPARE(TestDatabase::count("aiitems", "duration is null and uid in ('t1', 't3')"), 2);
        QVERIFY(m->setReviewDateForUIDList(QDateTime(), { "t2" }));
        QVERIFY(field("aiitems", "review_dt", "t2").isNull());

        // One task of a read-only shared project stops the whole list.
        exec("delete from aisynclog");
        // The writable task comes first in the list, so this shows that a refusal of the second
        // one leaves no partial write. Its duration was cleared to NULL above, and 60 would be
        // visible.
        QVERIFY(!m->setDurationForUIDList("60", { "t1", "tr" }));
        QVERIFY(field("aiitems", "duration", "t1").isNull());
        QCOMPARE(logRows(), 0);
    }

    // The getters by UID read the database and not the loaded rows: the mark is changed by SQL
    // below, after the model was built, and the next call already answers by it.
    void getters()
    {
        exec("update aiitems set comment='a<b', delegatedto='0', duration=90, end_dt='2026-01-01 00:00:00 +0000', "
             "created_dt='2025-01-01 00:00:00 +0000', super_uid='t2' where uid='t1'");
        auto m = model("p1");
        QCOMPARE(m->getNameForUID("t1"), QStringLiteral("Task t1"));
        QCOMPARE(m->getDurationForUID("t1"), QStringLiteral("90"));
        QCOMPARE(m->getDueDateForUID("t1"), QStringLiteral("2026-01-01 00:00:00 +0000"));
        QCOMPARE(m->getCreatedDTSForUID("t1"), QStringLiteral("2025-01-01 00:00:00 +0000"));
        QCOMPARE(m->getSuperUIDForUID("t1"), QStringLiteral("t2"));
        // A NULL column and an unknown UID both come back as an empty string, so a caller cannot
        // tell them apart from the answer.
        QCOMPARE(m->getReviewDateForUID("t1"), QString());
        QCOMPARE(m->getNameForUID("nope"), QString());
        // With the mark '0' the comment is plain text, and its "<" has to be escaped before it can
        // be shown as HTML. With '1' the same text is taken for markup and handed out unchanged.
        QCOMPARE(m->getHTMLCommentForUID("t1"), XADBHelper::textToHTML("a<b"));
        exec("update aiitems set delegatedto='1' where uid='t1'");
        QCOMPARE(m->getHTMLCommentForUID("t1"), QStringLiteral("a<b"));
        QCOMPARE(m->getValueForSQL("select name from aiitems where uid=?", { "t2" }).toString(), QStringLiteral("Task t2"));
        // The general query reports a missing row as an invalid QVariant, which the getters that
        // return strings cannot do.
        QVERIFY(!m->getValueForSQL("select name from aiitems where uid=?", { "nope" }).isValid());
        QCOMPARE(m->getProjectUIDForUID("t1"), QStringLiteral("p1"));
    }

    // "Send by e-mail" puts the note's text into the plain-text body, whichever way it is stored.
    void mailBodyIsTheNotesText_data()
    {
        QTest::addColumn<QString>("note");
        QTest::addColumn<QVariant>("mark");
        QTest::addColumn<QString>("text");
        // The text in the head and the style block must not reach the mail. The tags go, the words
        // in bold stay, and the end of a paragraph becomes one line break.
        QTest::newRow("rich, marked") << "<html><head><meta name=\"qrichtext\" content=\"1\" /><style>p {}</style>"
                                         "</head><body><p>design <b>ask</b></p><p>next</p></body></html>"
                                      << QVariant("1") << "design ask\nnext";
        // Nothing but the tags themselves shows that this note is markup, as its mark is NULL. The
        // plain note in the next row contains a "<" too and must keep it.
        QTest::newRow("rich, unmarked (imported, synced)") << "<p>design ask</p>" << QVariant() << "design ask";
        QTest::newRow("plain") << "a < b\nline two" << QVariant("0") << "a < b\nline two";
    }

    void mailBodyIsTheNotesText()
    {
        QFETCH(QString, note);
        QFETCH(QVariant, mark);
        QFETCH(QString, text);
        exec("update aiitems set comment=?, delegatedto=? where uid='t1'",
             { note, mark.isValid() ? mark : QVariant(QVariant::String) });
        auto m = model("p1");
        // Sends mailto links to openMail() of this object for the time of the call, so no mail
        // program is started.
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), this, "openMail");
        // Stands in for the test whether a mail program is installed; the result must not depend
        // on the machine the test runs on.
        XASendMessage::setMailProgramCheck([] { return true; });
        m_mails.clear();
        m->sendItemByEmail(m->indexForUID("t1", QString()));
        // Both hooks apply to the whole process. They are taken back before the first comparison,
        // because a failing QCOMPARE leaves the function at once.
        XASendMessage::setMailProgramCheck(nullptr);
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
        QCOMPARE(m_mails.size(), 1);
        // Full decoding turns the escaped line breaks and signs of the link back into the text the
        // recipient would see.
        const QString body = QUrlQuery(m_mails.first()).queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded);
        // Only the start of the body is compared: the note, three line breaks and the first words
        // of the footer that the model appends.
        QVERIFY2(body.startsWith(text + QStringLiteral("\n\n\nTask generated by")), qPrintable(body));
        QCOMPARE(QUrlQuery(m_mails.first()).queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
                 QStringLiteral("Task t1"));
    }

    // The tree in p2 is a with the children b and d, and c below b; d is deleted from the start.
    // The state of b is changed step by step to separate the three questions about subtasks and
    // the walks up and down the tree.
    void subtasksAndCycles()
    {
        addTask("a", "p2");
        addTask("b", "p2", "a");
        addTask("c", "p2", "b");
        addTask("d", "p2", "a");
        exec("update aiitems set deleted_flag=1 where uid='d'");
        auto m = model("p2");
        QVERIFY(m->hasSubtasks("a"));
        QVERIFY(m->hasUndeletedSubtasks("a"));
        QVERIFY(!m->hasUndeletedSubtasks("x"));
        // Now both children of a are deleted. hasSubtasks() counts deleted rows and still says
        // yes, hasUndeletedSubtasks() does not.
        exec("update aiitems set deleted_flag=1 where uid='b'");
        QVERIFY(m->hasSubtasks("a"));
        QVERIFY(!m->hasUndeletedSubtasks("a"));
        // b is live again but completed and d is deleted, so a has no open child. c is open and
        // sits below b, not directly below a, which is why only b has an open subtask.
        exec("update aiitems set deleted_flag=null, completed_dt='2026-01-01 00:00:00 +0000' where uid='b'");
        QVERIFY(!m->hasOpenSubtasks("a"));
        QVERIFY(m->hasOpenSubtasks("b"));

        // Depth first: c comes right after its parent b and before b's sibling d. Completed and
        // deleted tasks are part of the list, which here includes both kinds.
        QCOMPARE(m->getSubtasksUIDListForTaskUID("a", QString()), QStringList({ "b", "c", "d" }));
        // For a section header there is no task to start from, so the project given as the second
        // argument supplies the top-level tasks, and a itself is listed.
        QCOMPARE(m->getSubtasksUIDListForTaskUID("INTERNAL SECTION HEADER", "p2"), QStringList({ "a", "b", "c", "d" }));

        exec("update aiitems set completed_dt=null where uid='b'");
        // A task counts as above itself, so moving a task under itself is caught by the same
        // question as moving it under one of its subtasks.
        QVERIFY(m->isUIDSuperOfUID("a", "a"));
        QVERIFY(m->isUIDSuperOfUID("a", "c"));
        QVERIFY(!m->isUIDSuperOfUID("c", "a"));
        // A completed or deleted parent still counts: moving a under c would close a loop.
        exec("update aiitems set completed_dt='2026-01-01 00:00:00 +0000' where uid='b'");
        QVERIFY(m->isUIDSuperOfUID("a", "c"));
        exec("update aiitems set completed_dt=null, deleted_flag=1 where uid='b'");
        QVERIFY(m->isUIDSuperOfUID("a", "c"));
        exec("update aiitems set deleted_flag=null where uid='b'");

        // A parent cycle a -> b -> c -> a: every walk ends, and no task is its own subtask.
        exec("update aiitems set completed_dt=null where uid='b'");
        exec("update aiitems set super_uid='c' where uid='a'");
        // The walk from a passes b and c and meets a again. It stops there and leaves a out of its
        // own list, and the result is the same as before the cycle was made.
        QCOMPARE(m->getSubtasksUIDListForTaskUID("a", QString()), QStringList({ "b", "c", "d" }));
        QCOMPARE(m->getSubtasksUIDListForTaskUID("a", "p2"), QStringList({ "b", "c", "d" }));
        // No task has this UID, so the way up from c goes once round the cycle and has to give up
        // instead of searching on.
        QVERIFY(!m->isUIDSuperOfUID("x", "c"));
        // Inside the cycle the answer is still right: the parent of a is c, and the parent of c is
        // b.
        QVERIFY(m->isUIDSuperOfUID("b", "a"));

        exec("insert into aiprojects (uid, name, super_uid, colorder) values ('f1', 'F1', 'f2', 1), "
             "('f2', 'F2', 'f1', 1), ('f3', 'F3', 'f1', 2)");
        // f1 and f2 are each other's parent. From f1 the walk finds f2, skips f1 as already seen
        // and goes on with f3, whose colorder is higher.
        QCOMPARE(m->getSubProjectUIDListForProjectUID("f1", false), QStringList({ "f2", "f3" }));
        addContext("k1", "K1", "k2");
        addContext("k2", "K2", "k1");
        QCOMPARE(m->getSubContextUIDListForContextUID("k1", false), QStringList({ "k2" }));
    }

    // The lists of tasks, projects and contexts that a model derives from its rows. A model with
    // an empty key has no rows and answers with empty lists.
    void treeLists()
    {
        addTask("s", "p1", "t1");
        auto m = model("p1");
        QCOMPARE(asSet(m->getNodeUIDListForModel()), QSet<QString>({ "t1", "t2", "s" }));
        QCOMPARE(m->getProjectsUIDListForModel(), QStringList({ "p1" }));
        QVERIFY(model(QString())->getNodeUIDListForModel().isEmpty());
        QCOMPARE(model(QString())->getContextsUIDListForModel(true), QStringList());

        addContext("cy", "Y");
        assign("aiitemcontext", "s", "cx", "");
        assign("aiitemcontext", "t1", "cy", "R");
        // The flag says whether assignments with a role count. cx is a plain context on the
        // subtask s, which shows that nested rows are looked at; cy has the role R and appears
        // only with true.
        QCOMPARE(m->getContextsUIDListForModel(false), QStringList({ "cx" }));
        QCOMPARE(asSet(m->getContextsUIDListForModel(true)), QSet<QString>({ "cx", "cy" }));
    }

    void modelContextsByAssignment_data()
    {
        QTest::addColumn<QVariant>("type");
        QTest::addColumn<QVariant>("deleted");
        QTest::addColumn<bool>("plain");
        QTest::addColumn<bool>("anyType");
        // These nulls carry a type, so they bind as NULL for a text and a number column. Older
        // rows can have NULL where newer ones have '' or 0, and both spellings must give the same
        // result.
        const QVariant null(QVariant::String);
        const QVariant noFlag(QVariant::Int);
        QTest::newRow("plain, live") << QVariant("") << QVariant(0) << true << true;
        QTest::newRow("plain as NULL, no flag") << null << noFlag << true << true;
        QTest::newRow("a role") << QVariant("R") << QVariant(0) << false << true;
        QTest::newRow("a role, no flag") << QVariant("I") << noFlag << false << true;
        QTest::newRow("plain, deleted") << QVariant("") << QVariant(1) << false << false;
        QTest::newRow("plain as NULL, deleted") << null << QVariant(1) << false << false;
        QTest::newRow("a role, deleted") << QVariant("R") << QVariant(1) << false << false;
    }

    // The contexts of the list's tasks: the plain list takes '' and the older NULL, every list
    // leaves deleted assignments out, whatever the other assignments of the library.
    void modelContextsByAssignment()
    {
        QFETCH(QVariant, type);
        QFETCH(QVariant, deleted);
        QFETCH(bool, plain);
        QFETCH(bool, anyType);
        addContext("cy", "Y");
        addTask("o1", "p2");
        exec("insert into aiitemcontext (uid, itemuid, contextuid, type, deleted_flag) values ('a1', 't2', 'cy', ?, ?)",
             { type, deleted });
        // Assignments of tasks outside the list.
        assign("aiitemcontext", "o1", "cx", "");
        // The other project's task has cx both plain and with a role. If the query did not stay
        // with the tasks of the list, cx would turn up in one of the two answers below.
        assign("aiitemcontext", "o1", "cx", "R");
        auto m = model("p1");
        QCOMPARE(m->getContextsUIDListForModel(false), plain ? QStringList({ "cy" }) : QStringList());
        QCOMPARE(m->getContextsUIDListForModel(true), anyType ? QStringList({ "cy" }) : QStringList());
    }

    // Project getters with stored values, with values missing or out of range, with no project
    // row, and with the special keys that stand for views and the inbox.
    void projectFields()
    {
        auto m = model("p1");
        exec("update aiprojects set task_priority=10, task_type=2, protectionlevel=null, runstatus=3, status=2, "
             "viewsettings='3', defaults_behaviour=2, category=4 where uid='p1'");
        // The stored 10 is not handed out but answered as 0, whereas projectSetters() gets a 4
        // back as 4. A NULL protection level, two lines on, gives 0 as well.
        QCOMPARE(m->getDefaultTaskPriorityForProjectUID("p1"), QStringLiteral("0"));
        QCOMPARE(m->getDefaultTaskTypeForProjectUID("p1"), QStringLiteral("2"));
        QCOMPARE(m->getDefaultTaskProtectionLevelForProjectUID("p1"), QStringLiteral("0"));
        QCOMPARE(m->getProjectRunstatusForProjectUID("p1"), 3);
        // A view key has no project row, and the answer for "no such value" differs by getter: -1
        // for the run status, 0 for the status of an unknown project, an empty string for the
        // category.
        QCOMPARE(m->getProjectRunstatusForProjectUID("INTERNAL REVIEW TODAY"), -1);
        QCOMPARE(m->getProjectStatusForProjectUID("nope"), 0);
        QCOMPARE(m->getProjectCategoryForProjectUID("p1"), QStringLiteral("4"));
        QCOMPARE(m->getProjectCategoryForProjectUID("INTERNAL REVIEW NEXT WEEK"), QString());
        QCOMPARE(m->getProjectDefaultsBehaviourForProjectUID("p1"), 2);

        QCOMPARE(m->getProjectTypeForProjectUID("GLOBAL INBOX"), QStringLiteral("I"));
        QCOMPARE(m->getProjectTypeForProjectUID("ps"), QStringLiteral("S"));
        QCOMPARE(m->getProjectTypeForProjectUID("nope"), QStringLiteral("P"));
        // A key that starts with INTERNAL counts as existing although no row has it, and so does a
        // project marked as deleted further down. A missing row is what makes the answer no.
        QVERIFY(m->projectExists("INTERNAL ANYTHING"));
        QVERIFY(!m->projectExists("nope"));
        exec("update aiprojects set deleted_flag=1 where uid='p2'");
        QVERIFY(m->projectExists("p2"));

        // -1 says that the project is not shared with the user at all, so the flag has no meaning.
        // For a shared project a NULL flag reads as 0, no write access.
        QCOMPARE(m->getProjectPublishFlagForProjectUID("p1"), -1);
        QCOMPARE(m->getProjectPublishFlagForProjectUID("GLOBAL INBOX"), -1);
        QCOMPARE(m->getProjectPublishFlagForProjectUID("ps"), 0);
        QCOMPARE(m->getProjectPublishFlagForProjectUID("pw"), 1);

        QCOMPARE(m->getProjectShareAccessTypeForProjectUID("p1"), QString());
        exec("insert into aisyncmembers (uid, accesstype, accessuid) values ('m1', 'PROJECT', 'p1'), "
             "('m2', 'PROJECT', 'ps'), ('m3', 'PROJECTW', 'pw')");
        // The same member type PROJECT gives two answers: 2 for the user's own project p1 and 1
        // for ps, which carries an owner's address. PROJECTW gives W.
        QCOMPARE(m->getProjectShareAccessTypeForProjectUID("p1"), QStringLiteral("2"));
        QCOMPARE(m->getProjectShareAccessTypeForProjectUID("ps"), QStringLiteral("1"));
        QCOMPARE(m->getProjectShareAccessTypeForProjectUID("pw"), QStringLiteral("W"));

        QCOMPARE(m->getProjectNameForProjectUID("p1", true), QStringLiteral("Own"));
        QCOMPARE(m->getProjectNameForProjectUID("GLOBAL INBOX", true), QStringLiteral("Inbox"));
        // The flag asks for the short name: "Duration" with true, "Review by Duration" with false.
        // A search text takes precedence over the key, as the lines below show with p1.
        QCOMPARE(m->getProjectNameForProjectUID("INTERNAL REVIEW DURATION", true), QStringLiteral("Duration"));
        QCOMPARE(m->getProjectNameForProjectUID("INTERNAL REVIEW DURATION", false), QStringLiteral("Review by Duration"));
        QCOMPARE(model("p1", 0, "needle")->getProjectNameForProjectUID("p1", false), QStringLiteral("Search Results"));
        QCOMPARE(m->searchstring(), QString());
        QCOMPARE(model("p1", 0, "needle")->searchstring(), QStringLiteral("needle"));

        exec("insert into aiprojects (uid, name, super_uid, colorder) values ('sb', 'B', 'p1', 1), "
             "('sa', 'A', 'p1', 2), ('sc', 'C', 'sb', 1)");
        // Siblings follow colorder, with the children of each directly behind it: sb (1), its
        // child sc, then sa (2). Sorted by name, sa would come first. With true only direct
        // children are listed.
        QCOMPARE(m->getSubProjectUIDListForProjectUID("p1", false), QStringList({ "sb", "sc", "sa" }));
        QCOMPARE(m->getSubProjectUIDListForProjectUID("p1", true), QStringList({ "sb", "sa" }));
    }

    // Writes project fields and checks the stored form, the refused targets and, at the end, how
    // many of the writes were logged.
    void projectSetters()
    {
        auto m = model("p1");
        // This setter refuses the inbox and an empty key and logs nothing for them.
        // setProjectTitleForProjectUID() below is the one that can rename the inbox.
        QVERIFY(!m->setProjectNameForProjectUID("GLOBAL INBOX", "Mine"));
        QVERIFY(!m->setProjectNameForProjectUID("", "Mine"));
        QCOMPARE(logRows(), 0);
        QVERIFY(m->setProjectNameForProjectUID("p1", "Bob's"));
        QCOMPARE(field("aiprojects", "name", "p1").toString(), QStringLiteral("Bob's"));

        // Created after the first rename, so the counts below belong to the change of title alone.
        QSignalSpy reset(m.get(), &QAbstractItemModel::modelReset);
        QSignalSpy layout(m.get(), &QAbstractItemModel::layoutChanged);
        QVERIFY(m->setProjectTitleForProjectUID("My inbox", "GLOBAL INBOX", true));
        QCOMPARE(field("aiprojects", "name", "GLOBAL INBOX").toString(), QStringLiteral("My inbox"));
        QCOMPARE(reset.count(), 1);
        QCOMPARE(layout.count(), 1);

        // An hour east of UTC, so 10:00 is stored as 09:00. The review date below takes the same
        // moment as text and must store the same value.
        QVERIFY(m->setProjectEndDTSForProjectUID("p1", at(2024, 3, 1, 10, 0, 3600)));
        QCOMPARE(field("aiprojects", "end_dt", "p1").toString(), QStringLiteral("2024-03-01 09:00:00 +0000"));
        QVERIFY(m->setProjectReviewDTSForProjectUID("p1", QStringLiteral("2024-03-01 10:00:00 +0100")));
        QCOMPARE(field("aiprojects", "review_dt", "p1").toString(), QStringLiteral("2024-03-01 09:00:00 +0000"));
        // An invalid QDateTime and, for the start date below, an empty string both clear the
        // field. A text that cannot be parsed is refused instead, see failedWritesLeaveNoTrace().
        QVERIFY(m->setProjectEndDTSForProjectUID("p1", QDateTime()));
        QVERIFY(field("aiprojects", "end_dt", "p1").isNull());
        QVERIFY(m->setProjectStartDTSForProjectUID("p1", QString()));
        QVERIFY(field("aiprojects", "start_dt", "p1").isNull());

        QVERIFY(m->setFlagForProjectUID("p1", true));
        QCOMPARE(field("aiprojects", "flagged", "p1").toString(), QStringLiteral("1"));
        QVERIFY(m->setProjectViewSettingsForProjectUID("p1", 3));
        QVERIFY(m->setDefaultTaskPriorityForProjectUID("p1", 4));
        QCOMPARE(m->getDefaultTaskPriorityForProjectUID("p1"), QStringLiteral("4"));
        QVERIFY(m->setProjectCommentForProjectUID("p1", "it's"));
        QCOMPARE(m->getProjectCommentForProjectUID("p1"), QStringLiteral("it's"));
        const int logged = TestDatabase::count("aisynclog", "tablename='aiprojects' and uid='p1' and changetype='UPDATE'");
        // The nine writes on p1 are the name, the end date twice, the review date, the start date,
        // the flag, the view settings, the default priority and the comment. Clearing a date that
        // was NULL already is logged too; the inbox's title has another UID and does not count.
        QCOMPARE(logged, 9);

        m->setProjectHighViewSettingsForProjectUID("p1", 165);
        // The value goes above the lowest four bits and leaves these as they are: 165 * 16 = 2640,
        // plus the 3 stored above, is 2643. Unlike the other setters this one writes no log row.
        QCOMPARE(field("aiprojects", "viewsettings", "p1").toString(), QStringLiteral("2643"));
        QCOMPARE(TestDatabase::count("aisynclog", "tablename='aiprojects' and uid='p1'"), logged);
    }

    // Follows t1 through completion, reopening, deletion and restoring. Each change that takes
    // effect adds one log row for t1, and the subtask's state is left alone.
    void completionAndDeletion()
    {
        addTask("sub", "p1", "t1");
        auto m = model("p1");
        QVERIFY(m->checkAndMarkAsCompleted("t1"));
        const QString done = field("aiitems", "completed_dt", "t1").toString();
        QVERIFY(XAHelper::sqlStringToDateTime(done).isValid());
        QVERIFY(done.endsWith("+0000"));
        // The second call finds the task completed, writes nothing and answers no, so the log
        // still has one row.
        QVERIFY(!m->checkAndMarkAsCompleted("t1"));
        QCOMPARE(logRows("t1"), 1);
        // Subtasks keep their own state.
        QVERIFY(field("aiitems", "completed_dt", "sub").isNull());

        // Unlike checkAndMarkAsCompleted(), completeItem() replaces a completion date that is
        // already there. 12:00 at +02:00 is stored as 10:00 UTC.
        QVERIFY(m->completeItem("t1", "2020-05-05 12:00:00 +0200"));
        QCOMPARE(field("aiitems", "completed_dt", "t1").toString(), QStringLiteral("2020-05-05 10:00:00 +0000"));
        // Without a date the current time is taken. The check allows a minute, as the exact second
        // cannot be known.
        QVERIFY(m->completeItem("t2", QString()));
        QVERIFY(XAHelper::sqlStringToDateTime(field("aiitems", "completed_dt", "t2").toString()).secsTo(
                    QDateTime::currentDateTime())
                < 60);
        QVERIFY(m->uncompleteItem("t1"));
        QVERIFY(field("aiitems", "completed_dt", "t1").isNull());
        // One row each for the first completion, the new date and the reopening.
        QCOMPARE(logRows("t1"), 3);

        // A live task can have 0 as well as NULL in the flag, and the deletion must accept both as
        // not deleted.
        exec("update aiitems set deleted_flag=0 where uid='t1'");
        QVERIFY(m->checkAndMarkAsDeleted("t1"));
        QCOMPARE(field("aiitems", "deleted_flag", "t1").toInt(), 1);
        QVERIFY(!field("aiitems", "deleted_dt", "t1").isNull());
        QVERIFY(!m->checkAndMarkAsDeleted("t1"));
        QVERIFY(field("aiitems", "deleted_flag", "sub").isNull());
        QVERIFY(m->undeleteItem("t1"));
        // Restoring sets the flag and the date back to NULL, not to 0.
        QVERIFY(field("aiitems", "deleted_flag", "t1").isNull());
        QVERIFY(field("aiitems", "deleted_dt", "t1").isNull());
        // The three rows from before, one for the deletion and one for the restoring. The refused
        // second deletion and the plain SQL update add none.
        QCOMPARE(logRows("t1"), 5);
    }

    // Turns an occurrence that the view only computes into a task of its own, and checks what it
    // takes over from the template and what it must not.
    void repeatInstance()
    {
        // The start lies in the past so that today's view contains an occurrence of the repeating
        // task.
        const QString start = XAHelper::toStoredDateTimeText(QDateTime::currentDateTime().addDays(-7));
        exec("update aiitems set repeat='d01', start_dt=?, end_dt=null, comment='Bob''s note', priority=4 "
             "where uid='t1'",
             { start });
        addContext("ca", "A");
        addContext("cr", "R");
        assign("aiitemcontext", "t1", "cx", QVariant(QVariant::String));
        assign("aiitemcontext", "t1", "cr", "R");
        assign("aiitemcontext", "t1", "ca", "A");
        exec("delete from aisynclog");

        // Built by hand because one argument that model() fixes at 3 is 1 for this view.
        auto m = std::make_unique<ActionModel>(TestDatabase::master(), "INTERNAL REVIEW TODAY",
                                               ActionModel::LoadByInternalUID, QString(), QDateTime(), QDateTime(), 0,
                                               1, 0, QString(), QString(), 0, 99, 0, 7, -1, -1, 0, false);
        QModelIndex occurrence;
        for (int row = 0; row < m->rowCount(); ++row) {
            const QModelIndex index = m->index(row, 0);
            // Column 2 is the UID and column 26 is repeat_dt. An occurrence shows the UID of its
            // template, so only the filled repeat_dt tells it from a row of the template itself.
            if (index.sibling(row, 2).data().toString() == "t1" && !index.sibling(row, 26).data().toString().isEmpty())
                occurrence = index;
        }
        QVERIFY(occurrence.isValid());
        const QString when = occurrence.sibling(occurrence.row(), 26).data().toString();

        QVERIFY(m->createRepeatPatternInstance(occurrence));
        // The same index is read again: the row stays in its place and now shows the UID of the
        // new task instead of t1.
        const QString uid = occurrence.sibling(occurrence.row(), 2).data().toString();
        QVERIFY(uid != "t1");
        // The new task points to its template twice, as its repeat source and as its parent. It
        // takes over comment and priority but has no repeat rule of its own, or it would produce
        // occurrences in turn, and its day is kept in repeat_dt and review_dt rather than in the
        // start date.
        QCOMPARE(field("aiitems", "repeat_super_uid", uid).toString(), QStringLiteral("t1"));
        QCOMPARE(field("aiitems", "super_uid", uid).toString(), QStringLiteral("t1"));
        QCOMPARE(field("aiitems", "repeat_dt", uid).toString(), when);
        QCOMPARE(field("aiitems", "review_dt", uid).toString(), when);
        QVERIFY(field("aiitems", "repeat", uid).isNull());
        QVERIFY(field("aiitems", "start_dt", uid).isNull());
        QVERIFY(field("aiitems", "end_dt", uid).isNull());
        QCOMPARE(field("aiitems", "comment", uid).toString(), QStringLiteral("Bob's note"));
        QCOMPARE(field("aiitems", "priority", uid).toInt(), 4);
        QCOMPARE(field("aiitems", "repeat", "t1").toString(), QStringLiteral("d01"));
        QCOMPARE(TestDatabase::count("aisynclog", "uid=? and changetype='INSERT' and tablename='aiitems'", { uid }), 1);
        // Each entry is UID, type and subject. The order follows the type, R before A before
        // plain, and not the subject, which would put A first. The NULL type of cx reads as an
        // empty string.
        QCOMPARE(m->getContextRACIUIDListForItemUID(uid, "ALL"),
                 QList<QStringList>({ { "cr", "R", "R" }, { "ca", "A", "A" }, { "cx", "", "X" } }));

        QVERIFY(!m->createRepeatPatternInstance(QModelIndex()));
        exec("delete from aiitems where uid='t2'");
        const auto projectView = model("p1");
        // The index is taken while the template still exists and used after its row was deleted.
        // The model must notice that from the database and add nothing.
        const QModelIndex gone = projectView->indexForUID("t1");
        exec("delete from aiitems where uid='t1'");
        const int before = TestDatabase::count("aiitems");
        QVERIFY(!projectView->createRepeatPatternInstance(gone));
        QCOMPARE(TestDatabase::count("aiitems"), before);
    }

    // An occurrence is stored with its contexts or not at all: a failed read of the template's
    // contexts stores no bare occurrence (which an undo could not take back) and tells.
    void repeatInstanceWithFailedContextRead()
    {
        exec("update aiitems set repeat='d01' where uid='t1'");
        assign("aiitemcontext", "t1", "cx", "");
        auto m = model("p1");
        UserPrompt::setFactory([] { return std::make_unique<NoticeRecorder>(); });
        NoticeRecorder::s_notices.clear();
        const int tasks = TestDatabase::count("aiitems");
        {
            // The assignments themselves can be read here, only the subjects cannot. That is
            // enough to count as a failed read of the contexts.
            const RefusedRead refused("aicontexts", "subject");
            QCOMPARE(m->storeRepeatInstance("t1", "2026-03-02 08:00:00 +0000"), QString());
        }
        QCOMPARE(TestDatabase::count("aiitems"), tasks);
        // The one row is the template's own assignment from above; none was added for an
        // occurrence.
        QCOMPARE(TestDatabase::count("aiitemcontext"), 1);
        QCOMPARE(logRows(), 0);
        QTRY_COMPARE(NoticeRecorder::s_notices, QStringList { QStringLiteral("The change could not be saved.") });
    }

    // Adding, copying and removing contexts on tasks and projects, and the lists that read them
    // back.
    void contextAssignments()
    {
        addContext("cy", "Y");
        addContext("cz", "Z");
        auto m = model("p1");

        assign("aiitemcontext", "t1", "cx", "R");
        // The task has cx already, if only with a role. The call answers yes, since the wish is
        // fulfilled, but it adds no second row and logs nothing.
        QVERIFY(m->addContextToItemUID("cx", "t1", QString()));
        QCOMPARE(TestDatabase::count("aiitemcontext", "itemuid='t1'"), 1);
        QCOMPARE(logRows(), 0);
        QVERIFY(m->addContextToItemUID("cy", "t1", "C"));
        QCOMPARE(TestDatabase::count("aiitemcontext", "itemuid='t1' and contextuid='cy' and type='C'"), 1);
        QCOMPARE(TestDatabase::count("aisynclog", "changetype='INSERT' and tablename='aiitemcontext'"), 1);

        assign("aiprojectcontext", "p1", "cx", "");
        assign("aiprojectcontext", "p1", "cy", "O");
        assign("aiprojectcontext", "p1", "cz", "R");
        // The copies keep their types, so t2 gets cx plain, cy as O and cz as R. The lists below
        // pick them apart again by type.
        m->transferProjectContextsToItemUID("p1", "t2");
        QCOMPARE(m->getContextUIDListForItemUID("t2", "ALL"), QStringList({ "cx", "cy", "cz" }));
        QCOMPARE(m->getContextUIDListForItemUID("t2", ""), QStringList({ "cx" }));
        QCOMPARE(m->getContextUIDListForItemUID("t2", "O"), QStringList({ "cy" }));
        // The "ALL" of the typed list leaves the project types out.
        QCOMPARE(m->getContextRACIUIDListForItemUID("t2", "ALL"),
                 QList<QStringList>({ { "cz", "R", "Z" }, { "cx", "", "X" } }));
        QCOMPARE(m->getContextRACIUIDListForProjectUID("p1", "R"), QList<QStringList>({ { "cz", "R", "Z" } }));

        addTask("t3", "p1");
        assign("aiitemcontext", "t3", "cx", "");
        assign("aiitemcontext", "t3", "cx", "C");
        addTask("t4", "p1");
        m->transferInheritedContextsToItemUID("t3", "t4");
        // t3 has cx twice, plain and with a role, and hands it on once.
        QCOMPARE(TestDatabase::count("aiitemcontext", "itemuid='t4'"), 1);

        // An older plain row holds NULL as its type: the empty type removes it too.
        addTask("t5", "p1");
        assign("aiitemcontext", "t5", "cz", QVariant(QVariant::String));
        QVERIFY(m->removeContextFromTaskUID("cz", "t5", QString()));
        // Removing marks the row as deleted and leaves it in the table, so that the change can be
        // logged as an update of that row.
        QCOMPARE(TestDatabase::count("aiitemcontext", "itemuid='t5' and deleted_flag=1"), 1);
        QVERIFY(m->removeContextFromTaskUID("cx", "t2", QString()));
        QCOMPARE(m->getContextUIDListForItemUID("t2", "ALL"), QStringList({ "cy", "cz" }));
        QVERIFY(m->addContextToItemUID("cx", "t2", QString()));
        // A removed assignment is not revived. Adding the context again inserts a new row, and the
        // deleted one remains beside it.
        QCOMPARE(TestDatabase::count("aiitemcontext", "itemuid='t2' and contextuid='cx'"), 2);
        QVERIFY(m->removeContextFromProjectUID("cy", "p1", "O"));
        QCOMPARE(m->getContextRACIUIDListForProjectUID("p1", "O"), QList<QStringList>());

        // Sub-contexts, live ones only, by subject.
        addContext("ka", "A");
        addContext("kc", "C", "ka");
        addContext("kb", "B", "ka");
        addContext("kd", "D", "kb");
        addContext("ke", "E", "ka");
        exec("update aicontexts set deleted_flag=1 where uid='ke'");
        // Children are sorted by subject and each is followed by its own children: B, then D below
        // it, then C. kc was added before kb, so the order of insertion would give another result.
        // With true, kd is left out as it is no direct child.
        QCOMPARE(m->getSubContextUIDListForContextUID("ka", false), QStringList({ "kb", "kd", "kc" }));
        QCOMPARE(m->getSubContextUIDListForContextUID("ka", true), QStringList({ "kb", "kc" }));
    }

    // The same failure in two surroundings. Within a caller's transaction the model stays silent,
    // as the caller would otherwise report the one failure a second time.
    void contextAssignmentRefused_data()
    {
        QTest::addColumn<bool>("inCallersTransaction");
        QTest::addColumn<QStringList>("notices");
        QTest::newRow("on its own: told") << false << QStringList { QStringLiteral("The change could not be saved.") };
        QTest::newRow("in a caller's transaction: the caller tells") << true << QStringList();
    }

    // A context the database does not take on a task (a context dropped on it) is no silent no:
    // on its own the assignment tells, as its removal does.
    void contextAssignmentRefused()
    {
        QFETCH(bool, inCallersTransaction);
        QFETCH(QStringList, notices);
        // Makes the database itself refuse the insert, while all reads before it still work.
        exec("create trigger refuse before insert on aiitemcontext begin select raise(abort, 'refused'); end");
        auto m = model("p1");
        UserPrompt::setFactory([] { return std::make_unique<NoticeRecorder>(); });
        NoticeRecorder::s_notices.clear();
        {
            // Where there is one, the caller's transaction is open during the call and ends with
            // the block, before the rows are counted.
            std::unique_ptr<DBTransaction> caller;
            if (inCallersTransaction)
                caller = std::make_unique<DBTransaction>(TestDatabase::master());
            QVERIFY(!m->addContextToItemUID("cx", "t1", QString()));
        }
        QCOMPARE(TestDatabase::count("aiitemcontext"), 0);
        QCOMPARE(logRows(), 0);
        // Gives a notice the chance to arrive. For the row that expects none, the comparison below
        // would otherwise succeed before it could be seen.
        QTest::qWait(0);
        QTRY_COMPARE(NoticeRecorder::s_notices, notices);
    }

    // Whether the task has the context already cannot be read: nothing is stored (a second row would
    // be the same assignment), and the user is told.
    void contextAssignmentWithUnreadAssignments()
    {
        // The assignment leaves the type out and is live. Had the failed read been taken for "not
        // there", a second row would make the count below 2.
        exec("insert into aiitemcontext (uid, itemuid, contextuid, deleted_flag) values ('a1', 't1', 'cx', 0)");
        auto m = model("p1");
        UserPrompt::setFactory([] { return std::make_unique<NoticeRecorder>(); });
        NoticeRecorder::s_notices.clear();
        {
            const RefusedRead refused("aiitemcontext", "contextuid");
            QVERIFY(!m->addContextToItemUID("cx", "t1", QString()));
        }
        QCOMPARE(TestDatabase::count("aiitemcontext"), 1);
        QCOMPARE(logRows(), 0);
        QTRY_COMPARE(NoticeRecorder::s_notices, QStringList { QStringLiteral("The change could not be saved.") });
    }

    // rows holds the types of the assignments to insert and removed says, at the same position,
    // whether each must be gone afterwards.
    void contextRemoval_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QVariantList>("rows");
        QTest::addColumn<QList<bool>>("removed");
        const QVariant null(QVariant::String);
        for (const char *table : { "aiitemcontext", "aiprojectcontext" }) {
            const QString t = QLatin1String(table);
            QTest::newRow(qPrintable(t + " plain ''")) << t << QString() << QVariantList({ "" }) << QList<bool>({ true });
            QTest::newRow(qPrintable(t + " plain NULL")) << t << QString() << QVariantList({ null })
                                                         << QList<bool>({ true });
            // With rows '', NULL and R and the empty type, the first two go and R stays, so two
            // log rows are expected.
            QTest::newRow(qPrintable(t + " plain twice, a role kept"))
                << t << QString() << QVariantList({ "", null, "R" }) << QList<bool>({ true, true, false });
            QTest::newRow(qPrintable(t + " a role, the plain kept"))
                << t << QStringLiteral("R") << QVariantList({ "", "R", "R" }) << QList<bool>({ false, true, true });
            QTest::newRow(qPrintable(t + " nothing to remove")) << t << QStringLiteral("I") << QVariantList({ "" })
                                                                << QList<bool>({ false });
        }
    }

    // Every live row of the context and type goes, each with its log line; a row already deleted
    // is neither written nor logged again.
    void contextRemoval()
    {
        QFETCH(QString, table);
        QFETCH(QString, type);
        QFETCH(QVariantList, rows);
        QFETCH(QList<bool>, removed);
        addContext("cz", "Z");
        auto m = model("p1");
        const bool forTask = table == QLatin1String("aiitemcontext");
        const QString owner = forTask ? QStringLiteral("t1") : QStringLiteral("p1");
        const QString ownerColumn = forTask ? QStringLiteral("itemuid") : QStringLiteral("projectuid");
        QStringList uids;
        for (const QVariant &rowType : rows) {
            uids << XAHelper::createUID();
            // The flag is left out and so has no value in these rows. The check below therefore
            // reads it with coalesce, which makes a missing flag 0.
            exec("insert into " + table + " (uid, " + ownerColumn + ", contextuid, type) values (?, ?, 'cz', ?)",
                 { uids.last(), owner, rowType });
        }
        // An extra row of the same context and type that is deleted from the beginning. A removal
        // that did not look at the flag would log it again.
        const QString gone = XAHelper::createUID();
        exec("insert into " + table + " (uid, " + ownerColumn + ", contextuid, type, deleted_flag) values (?, ?, 'cz', ?, 1)",
             { gone, owner, type });
        exec("delete from aisynclog");
        QVERIFY(forTask ? m->removeContextFromTaskUID("cz", owner, type) : m->removeContextFromProjectUID("cz", owner, type));
        int logged = 0;
        for (int i = 0; i < uids.size(); ++i) {
            QCOMPARE(field(table, "coalesce(deleted_flag, 0)", uids.at(i)).toInt(), removed.at(i) ? 1 : 0);
            QCOMPARE(logRows(uids.at(i)), removed.at(i) ? 1 : 0);
            logged += removed.at(i) ? 1 : 0;
        }
        QCOMPARE(logRows(gone), 0);
        // The total must be the sum over the rows above, so nothing beyond the removed assignments
        // was logged.
        QCOMPARE(logRows(), logged);
    }

    // Both tables, each plain and with a role, because these are separate ways into the removal.
    void contextRemovalWithFailedRead_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("type");
        for (const char *table : { "aiitemcontext", "aiprojectcontext" }) {
            QTest::newRow(qPrintable(QString(table) + " plain")) << QString(table) << QString();
            QTest::newRow(qPrintable(QString(table) + " a role")) << QString(table) << QStringLiteral("R");
        }
    }

    // A read of the assignments that fails is no "nothing to remove": the assignment stays and
    // the removal answers no, telling once.
    void contextRemovalWithFailedRead()
    {
        QFETCH(QString, table);
        QFETCH(QString, type);
        addContext("cz", "Z");
        const bool forTask = table == QLatin1String("aiitemcontext");
        const QString owner = forTask ? QStringLiteral("t1") : QStringLiteral("p1");
        assign(table, owner, "cz", type);
        exec("delete from aisynclog");
        auto m = model("p1");
        UserPrompt::setFactory([] { return std::make_unique<NoticeRecorder>(); });
        NoticeRecorder::s_notices.clear();
        {
            // Kept in a variable so that the pointer handed to RefusedRead stays valid as long as
            // the refusal lasts; a temporary would be gone after its statement.
            const QByteArray refusedTable = table.toLatin1();
            const RefusedRead refused(refusedTable.constData(), "uid");
            QVERIFY(forTask ? !m->removeContextFromTaskUID("cz", owner, type) : !m->removeContextFromProjectUID("cz", owner, type));
        }
        // The row is still live. A single notice must arrive below, not one for the read and
        // another for the removal.
        QCOMPARE(TestDatabase::count(table, "contextuid='cz' and coalesce(deleted_flag, 0)=0"), 1);
        QCOMPARE(logRows(), 0);
        QTRY_COMPARE(NoticeRecorder::s_notices, QStringList { QStringLiteral("The change could not be saved.") });
    }

    // Sets each context field and reads it back, then tries names that the setter for text fields
    // must not accept.
    void contextFields()
    {
        auto m = model("p1");
        QVERIFY(m->setContextNameForContextUID("cx", "Bob's"));
        QCOMPARE(m->getContextNameForContextUID("cx"), QStringLiteral("Bob's"));
        QVERIFY(m->setFlagForContextUID("cx", true));
        QCOMPARE(m->getContextFlaggedForContextUID("cx"), QStringLiteral("1"));
        QVERIFY(m->setContextTypeForContextUID("cx", 2));
        QCOMPARE(m->getContextTypeForContextUID("cx"), 2);
        QVERIFY(m->setContextStatusForContextUID("cx", 3));
        QCOMPARE(m->getContextStatusForContextUID("cx"), 3);
        QVERIFY(m->setContextViewSettingsForContextUID("cx", 17));
        QCOMPARE(m->getContextViewSettingsForContextUID("cx"), 17);
        QVERIFY(m->setContextCommentForContextUID("cx", "note"));
        QCOMPARE(m->getContextCommentForContextUID("cx"), QStringLiteral("note"));
        QVERIFY(m->setContextTextFieldForContextUID("cx", "adr_email", "bob@example.org"));
        QCOMPARE(m->getContextTextFieldForContextUID("cx", "adr_email"), QStringLiteral("bob@example.org"));
        // Seven setters were called and each logged one update. The same number is asked for again
        // after the refused names, which must add nothing.
        QCOMPARE(TestDatabase::count("aisynclog", "tablename='aicontexts' and uid='cx' and changetype='UPDATE'"), 7);

        // Only the address and location columns; nothing else is named into the statement.
        for (const char *name : { "subject", "uid", "adr_email=adr_email, subject", "deleted_flag", "" }) {
            QVERIFY2(!m->setContextTextFieldForContextUID("cx", name, "x"), name);
            // The getter refuses the same names. "subject" has a value at this point, so the empty
            // answer comes from the name and not from an empty column.
            QCOMPARE(m->getContextTextFieldForContextUID("cx", name), QString());
        }
        QCOMPARE(m->getContextNameForContextUID("cx"), QStringLiteral("Bob's"));
        QCOMPARE(TestDatabase::count("aisynclog"), 7);

        // For an unknown UID the number getters give 0 and the text getters an empty string.
        QCOMPARE(m->getContextStatusForContextUID("nope"), 0);
        QCOMPARE(m->getContextNameForContextUID("nope"), QString());
    }

    // Turns the model's tasks into events for reminders: the order, the project's name, the dates
    // and the note as one line of plain text.
    void notificationEvents()
    {
        QVERIFY(model(QString())->getNotificationListForModel().isEmpty());

        addProject("pn", "Notes");
        addTask("T", "pn");
        addTask("A", "pn", "T");
        addTask("A1", "pn", "A");
        addTask("B", "pn", "T");
        exec("update aiitems set comment='<p>One</p><p>Two</p>', delegatedto='1', review_dt=?, start_dt=? where uid='T'",
             { "2026-03-01 08:00:00 +0000", "2026-02-01 08:00:00 +0000" });
        // Markup without the mark (as imports and other programs store it) is rich text too; a
        // plain note keeps its text as it is.
        exec("update aiitems set comment='<p>raw</p>', delegatedto='0' where uid='A'");
        exec("update aiitems set comment='a <b> c', delegatedto='0' where uid='A1'");
        auto m = model("pn");
        const QList<ActionModel::NotificationEvent> events = m->getNotificationListForModel();
        QStringList order;
        for (const auto &event : events)
            order << event.uid;
        // Depth first, as in the list: T, its child A with A1 below it, then the second child B.
        QCOMPARE(order, QStringList({ "T", "A", "A1", "B" }));
        const ActionModel::NotificationEvent &t = events.first();
        QCOMPARE(t.name, QStringLiteral("Task T"));
        QCOMPARE(t.projectUID, QStringLiteral("pn"));
        QCOMPARE(t.projectName, QStringLiteral("Notes"));
        // The paragraphs are joined with a space, because a notification shows the note in one
        // line. The mail body in mailBodyIsTheNotesText() puts a line break there.
        QCOMPARE(t.comment, QStringLiteral("One Two"));
        QCOMPARE(t.reviewDate, QDateTime(QDate(2026, 3, 1), QTime(8, 0), Qt::UTC));
        QCOMPARE(t.startDate, QDateTime(QDate(2026, 2, 1), QTime(8, 0), Qt::UTC));
        // Dates that are NULL in the task become invalid QDateTime values, not some default day.
        QVERIFY(!t.endDate.isValid());
        QVERIFY(!t.repeatDate.isValid());
        QCOMPARE(events.at(1).comment, QStringLiteral("raw"));
        QCOMPARE(events.at(2).comment, QStringLiteral("a <b> c"));

        addTask("in", "GLOBAL INBOX");
        const auto inbox = model("GLOBAL INBOX")->getNotificationListForModel();
        QCOMPARE(inbox.size(), 1);
        // The inbox is named by its key, in the same words as getProjectNameForProjectUID() uses.
        QCOMPARE(inbox.first().projectName, QStringLiteral("Inbox"));
    }

    // The day's reminders name the projects of their tasks, read a few hundred at a time rather than
    // one statement per project.
    void notificationEventsReadProjectNamesTogether()
    {
        QVector<QVector<QVariant>> rows;
        const auto row = [&rows](const QString &uid, const QString &project) {
            // A row as the model's list queries deliver it, with a value for each of the columns 0
            // to 26. Only name (0), UID (2) and project (3) are filled; the others stay invalid
            // and must be taken as missing.
            QVector<QVariant> values(27);
            values[0] = "Task " + uid;
            values[2] = uid;
            values[3] = project;
            rows << values;
        };
        // More projects than one statement reads at a time, so the names have to come together
        // from more than one batch.
        for (int i = 0; i < 450; ++i) {
            addProject(QStringLiteral("p%1").arg(i), QStringLiteral("Project %1").arg(i));
            row(QStringLiteral("t%1").arg(i), QStringLiteral("p%1").arg(i));
        }
        // The three special cases: the inbox, a project without a row, and a second task of a
        // project that was already looked up.
        row("tIn", "GLOBAL INBOX");
        row("tGone", "pMissing");
        row("t0b", "p0");

        // A message handler is a plain function pointer, so the lambda cannot capture anything. It
        // reaches the list through this static pointer instead.
        static QStringList *statements = nullptr;
        QStringList seen;
        statements = &seen;
        // The SQL statements are seen as debug messages of this category, which has to be switched
        // on for them to reach the handler. The category function returns a const reference, hence
        // the cast.
        const_cast<QLoggingCategory &>(lcSql()).setEnabled(QtDebugMsg, true);
        const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
            if (type == QtDebugMsg && statements && text.contains("from aiprojects"))
                statements->append(text);
        });
        const QList<ActionModel::NotificationEvent> events = model(QString())->notificationEventsForRows(rows);
        // The handler, the category and the pointer are put back before the first check, since a
        // failing one returns at once. The pointer must not outlive the local list it refers to.
        qInstallMessageHandler(previous);
        const_cast<QLoggingCategory &>(lcSql()).setEnabled(QtDebugMsg, false);
        statements = nullptr;

        // Each row gives an event, even the one whose project is missing; that one only has an
        // empty project name.
        QCOMPARE(events.size(), rows.size());
        QHash<QString, QString> names;
        for (const auto &event : events)
            names.insert(event.uid, event.projectName);
        QCOMPARE(names.value("t0"), QStringLiteral("Project 0"));
        QCOMPARE(names.value("t449"), QStringLiteral("Project 449"));
        QCOMPARE(names.value("t0b"), QStringLiteral("Project 0"));
        QCOMPARE(names.value("tIn"), QStringLiteral("Inbox"));
        QCOMPARE(names.value("tGone"), QString());
        // With 450 projects, one statement per project would be far above this limit, while
        // reading in batches needs two or three.
        QVERIFY2(seen.size() <= 3, qPrintable(QString::number(seen.size())));
    }

    // Every write of a task checks its project in the model itself.
    void readOnlySharedTasks_data()
    {
        // The same names as in runOp(). The arguments are good ones, and the second half of the
        // test runs them on writable tasks to prove it.
        QTest::addColumn<QString>("op");
        QTest::addColumn<QVariant>("arg");
        QTest::newRow("comment") << "comment" << QVariant("x");
        QTest::newRow("rich-text note") << "richNote" << QVariant("<p>x</p>");
        QTest::newRow("duration") << "duration" << QVariant("5");
        QTest::newRow("duration list") << "durationList" << QVariant("5");
        QTest::newRow("due") << "endText" << QVariant("2026-03-01 10:05:00 +0200");
        QTest::newRow("start") << "startDateTime" << QVariant(at(2026, 3, 1, 10, 5, 0));
        QTest::newRow("review") << "reviewText" << QVariant("2026-03-01 10:05:00 +0200");
        QTest::newRow("review list") << "reviewList" << QVariant(at(2026, 3, 1, 10, 5, 0));
        QTest::newRow("flag") << "flag" << QVariant(true);
        QTest::newRow("priority") << "priority" << QVariant(3);
        QTest::newRow("inform") << "inform" << QVariant("");
        // The target p1 is writable, so the refusal has to come from the project the task is in
        // now.
        QTest::newRow("project") << "project" << QVariant("p1");
        QTest::newRow("parent") << "super" << QVariant("t1");
        QTest::newRow("value") << "value:name" << QVariant("renamed");
        QTest::newRow("complete") << "complete" << QVariant();
        QTest::newRow("complete with date") << "completeItem" << QVariant("");
        QTest::newRow("reopen") << "uncomplete" << QVariant();
        QTest::newRow("delete") << "delete" << QVariant();
        QTest::newRow("restore") << "undelete" << QVariant();
        QTest::newRow("add context") << "addContext" << QVariant("cx");
        QTest::newRow("remove context") << "removeContext" << QVariant("cx");
    }

    void readOnlySharedTasks()
    {
        QFETCH(QString, op);
        QFETCH(QVariant, arg);
        assign("aiitemcontext", "tr", "cx", "");
        // Completed and deleted, so that reopening and restoring would have something to change if
        // they were let through.
        exec("update aiitems set completed_dt='2026-01-01 00:00:00 +0000', deleted_flag=1 where uid='tr'");
        // The task has the share mark but its project has no row, so write access cannot be shown.
        // It is treated as read-only.
        addTask("tm", "gone", QString(), "owner@example.org");
        auto m = model("ps", ActionModel::LoadBySharedProjectUID);
        QSignalSpy reset(m.get(), &QAbstractItemModel::modelReset);

        for (const QString &uid : { "tr", "tm" }) {
            const QString before = snapshot(uid);
            QVERIFY2(!runOp(*m, op, uid, arg), qPrintable(uid));
            QCOMPARE(snapshot(uid), before);
        }
        // The context on tr is still live, and no other assignment was added on either task.
        QCOMPARE(TestDatabase::count("aiitemcontext", "itemuid='tr' and deleted_flag is null"), 1);
        QCOMPARE(TestDatabase::count("aiitemcontext"), 1);
        QCOMPARE(logRows(), 0);
        QCOMPARE(reset.count(), 0);

        // Write access granted by the owner, and a task without the share mark whose project row
        // is not there, are writable.
        exec("update aiitems set completed_dt=null, deleted_flag=null where uid='tw'");
        addTask("tn", "gone");
        // The counterpart: the same operation with the same argument must work here, so the
        // refusals above were due to the project and not to the input.
        QVERIFY(runOp(*m, op, "tw", arg));
        QVERIFY(runOp(*m, op, "tn", arg));
    }

    // Both ends of a move are checked: t1 may not go into the read-only ps, and tr may not leave
    // it, although its new parent is writable.
    void moveIntoReadOnlyProjectRefused()
    {
        auto m = model("p1");
        QVERIFY(!m->setProjectUIDForUID("t1", "ps", true));
        QVERIFY(!m->setSuperUIDForUID("tr", "t1", "ps", true));
        QCOMPARE(field("aiitems", "aiprojects_uid", "t1").toString(), QStringLiteral("p1"));
        QVERIFY(m->setProjectUIDForUID("t1", "pw", false));
        // Only the move into the shared project with write access was logged; the two refused ones
        // left no row.
        QCOMPARE(logRows(), 1);
    }

    // A project is read-only only if it is shared and its flag does not grant writing. A NULL flag
    // counts as 0, and a key without a row, such as a view or an unknown UID, is not read-only.
    void readOnlyCheck_data()
    {
        QTest::addColumn<QString>("project");
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("own") << "p1" << false;
        QTest::newRow("inbox") << "GLOBAL INBOX" << false;
        QTest::newRow("view key") << "INTERNAL REVIEW TODAY" << false;
        QTest::newRow("shared, flag NULL") << "ps" << true;
        QTest::newRow("shared, flag 0") << "ps0" << true;
        QTest::newRow("shared, write access") << "pw" << false;
        QTest::newRow("no row") << "nope" << false;
    }

    // The first argument decides whether the user is told. With false the question is silent; with
    // true one warning is shown, and only for a read-only project.
    void readOnlyCheck()
    {
        QFETCH(QString, project);
        QFETCH(bool, readOnly);
        addProject("ps0", "Shared", "owner@example.org", "0");
        auto m = model("p1");
        FakeDialogRoot root;
        // Set up for two dialogs, though at most one is expected, so that a surplus one would show
        // up in the count.
        root.answers = { 0, 0 };
        root.install();

        QCOMPARE(m->isProjectReadOnly(false, project), readOnly);
        QCOMPARE(root.shown.size(), 0);
        // The warning shows only "Close"; whatever the answer, the project stays read-only.
        QCOMPARE(m->isProjectReadOnly(true, project), readOnly);
        QCOMPARE(root.shown.size(), readOnly ? 1 : 0);
        if (readOnly) {
            QCOMPARE(root.shown.first().title, QStringLiteral("Read Only Access"));
            QCOMPARE(root.shown.first().confirm, QStringLiteral("Close"));
            QCOMPARE(root.shown.first().info, QString());
            QCOMPARE(root.shown.first().cancel, QString());
        }
    }

private:
    // Filled by openMail(). The test object lives through all data rows, so the mail test empties
    // the list before it sends.
    QList<QUrl> m_mails;
};

// The class with Q_OBJECT is defined in a source file and not in a header, so the code generated
// by moc has to be included after it.
PLUMDECK_TEST_MAIN(TestActionModelFields)
#include "tst_actionmodelfields.moc"
