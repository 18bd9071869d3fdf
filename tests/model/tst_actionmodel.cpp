/*
 * Checks ActionModel, the task list, against a fresh SQLite library for each test row. A test
 * writes projects, tasks and contexts through the fixture helpers, describes a view in
 * ModelParams, makes the model and compares dump(), a one-line text of its rows, with the expected
 * text. Where a list changes in place, a second model read from the same library is the measure.
 * Time zone, clock and default locale are process-wide, so tests set them through guards before
 * they compute any date. Counts from countFor() must agree with the rows a view loads, except
 * where a case says otherwise.
 */
#include "actionitem.h"
#include "actionmodelfixture.h"
#include "dbindexes.h"
#include "dbtransaction.h"
#include "logcategories.h"
#include "nextstepscounter.h"
#include "noticerecorder.h"
#include "projectlistmodel.h"
#include "refusedread.h"
#include "statementcache.h"
#include "testenvironment.h"
#include "userprompt.h"
#include "xadbhelper.h"
#include "xaprivatecloudsynccontroller.h"

#include <QAbstractItemModelTester>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSignalSpy>

using namespace Fixture;

namespace {

// Reads the text as local time in the zone in force when it is called. A _data function runs
// before the test sets its own zone, so such tests take only the date and the time of the result
// and build the moment anew. The text must have the exact pattern, without seconds; anything else
// gives an invalid QDateTime.
QDateTime at(const char *text)
{
    return QDateTime::fromString(QString::fromLatin1(text), QStringLiteral("yyyy-MM-dd HH:mm"));
}

// Counts the top rows that stand for tasks. Column 2 holds the uid, and rows that the model adds
// itself, such as section headers, have one that begins with "INTERNAL ".
int topTaskRows(const ActionModel &model)
{
    int rows = 0;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QString uid = model.index(row, 2).data().toString();
        if (!uid.startsWith(QLatin1String("INTERNAL ")))
            ++rows;
    }
    return rows;
}

// Shared by the message handler and statementsToLoad(), because a Qt message handler is a plain
// function and can't carry state of its own. It is set to 0 before each measured load.
int g_statements = 0;

// Counts the debug messages of one category that begin with "SQL: ", so other messages of that
// category don't add to the figure. It passes nothing on to the former handler: whatever is logged
// during a measured load is not printed.
void countStatements(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtDebugMsg && qstrcmp(context.category, "plumdeck.sql") == 0 && message.startsWith(QLatin1String("SQL: ")))
        ++g_statements;
}

// Statements a model runs while it loads.
int statementsToLoad(const ModelParams &s)
{
    // The category is switched on just for the load, and lcSql() hands it out as const, hence the
    // casts. The model is dropped at once, as only the count is of interest. The former handler
    // must be put back before the return, or later messages of the test run would vanish.
    g_statements = 0;
    const_cast<QLoggingCategory &>(lcSql()).setEnabled(QtDebugMsg, true);
    const QtMessageHandler previous = qInstallMessageHandler(countStatements);
    makeModel(s);
    qInstallMessageHandler(previous);
    const_cast<QLoggingCategory &>(lcSql()).setEnabled(QtDebugMsg, false);
    return g_statements;
}

// Tasks of every kind in P and its subprojects: subtask chains, completed and repeating ones.
void addTasks(int count, int offset)
{
    // The kinds come from remainders of i, so a larger library has the same mix. For i = 10: 10 %
    // 4 = 2 files it in PS2, 10 % 3 = 1 makes it a subtask of x9 (which lies in PS1), 10 % 5 = 0
    // completes it at 09:10, and 10 % 7 = 3 sets its review date to 13 March. A subtask's parent
    // has i % 3 = 0 and so is itself a top task.
    const QString projects[] = { "P", "PS1", "PS2", "PS21" };
    // One transaction for the whole batch. It has to be committed at the end, because a
    // DBTransaction that goes out of scope without a commit takes its changes back.
    DBTransaction transaction(TestDatabase::master());
    for (int i = offset; i < offset + count; ++i) {
        const QString uid = QStringLiteral("x%1").arg(i);
        QVariantMap fields { { "review_dt", stored(QDateTime(QDate(2024, 3, 10 + i % 7), QTime(9, 0))) } };
        if (i % 3 == 1)
            fields.insert("super_uid", QStringLiteral("x%1").arg(i - 1));
        if (i % 5 == 0)
            fields.insert("completed_dt", stored(QDateTime(QDate(2024, 3, 1), QTime(9, i % 60))));
        if (i % 7 == 0) {
            fields.insert("repeat", "d01");
            fields.insert("start_dt", stored(QDateTime(QDate(2024, 3, 1), QTime(8, 0))));
        }
        task(uid, projects[i % 4], fields);
        if (i % 4 == 0)
            assign(uid, "C1");
    }
    transaction.commit();
}

// Each logged change adds one row to aisynclog, so a test can tell from this figure how many
// writes of a task went through with their log row.
int changeLogRows(const QString &uid)
{
    return TestDatabase::count("aisynclog", "uid = ?", { uid });
}


} // namespace

// The list of s on 11 March 2024 (its own project "P" undated) with its recently completed rows:
// their uids in order, and the list's total duration.
static void checkRecentlyCompleted(ModelParams s, const QString &completed, int minutes)
{
    // A project's own list gets invalid bounds, which means no window. Another key gets the whole
    // of the day on which the callers complete their tasks.
    s.from = s.key == "P" ? QDateTime() : at("2024-03-11 00:00");
    s.till = s.key == "P" ? QDateTime() : at("2024-03-11 23:59");
    s.reviewScope = 1;
    s.recentlyCompleted = true;
    auto model = makeModel(s);
    QStringList shown;
    for (const QModelIndex &section : model->listOfAllRecentlyCompletedIndexes(QModelIndex())) {
        for (int row = 0; row < model->rowCount(section); ++row)
            shown << model->index(row, 2, section).data().toString();
    }
    QCOMPARE(shown.join(QLatin1Char(',')), completed);
    // The invalid index stands for the whole list, and its sum takes in the completed rows of the
    // sections too. An open task of 60 minutes and completed ones of 30, 45 and 15 give 150.
    QCOMPARE(model->sumDurationForIndex(QModelIndex()), minutes);
}

// Holds the tests as private slots, which Qt Test finds by name and runs in the order declared. A
// slot ending in _data fills the table of the slot with the same name. The class keeps no members:
// whatever tests share is in the database, the clock and other process-wide settings.
class TestActionModel : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each data row, not once per test, so a row can't see what an earlier one wrote.
    // If no library can be opened, the test function for that row is skipped.
    void init()
    {
        QVERIFY(!TestDatabase::openFreshSQLite().isEmpty());
    }
    // The moment is static in ActionModel, so one left set would reach into the next test. Qt Test
    // calls this after a failed row as well.
    void cleanup()
    {
        ActionModel::setCurrentDateTimeForTesting(QDateTime());
    }

    // The sort orders used here are 0 by flag and priority, 2 newest first, 3 by date, 4 by name,
    // 5 by hand and 6 by date descending. follows says what placeTaskRowInPlace() must return.
    // True also covers a task that the list rightly leaves out: the list is up to date then,
    // without a new row.
    void newTaskTakesItsRowInPlace_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("loadflag");
        QTest::addColumn<int>("sortOrder");
        QTest::addColumn<int>("inPlace");           // ModelParams::inPlace: subfolders as sections
        QTest::addColumn<QString>("search");
        QTest::addColumn<QVariantMap>("fields");    // of the new task
        QTest::addColumn<bool>("follows");           // the list follows in place
        const QString everything = QStringLiteral("INTERNAL REVIEW EVERYTHING");
        const QVariantMap plain { { QStringLiteral("name"), QStringLiteral("Mm") } };
        QTest::newRow("everything, by name") << everything << 0 << 4 << 0 << QString() << plain << true;
        QTest::newRow("everything, flag and priority")
            << everything << 0 << 0 << 0 << QString() << QVariantMap { { QStringLiteral("priority"), 2 } } << true;
        QTest::newRow("everything, by date")
            << everything << 0 << 3 << 0 << QString()
            << QVariantMap { { QStringLiteral("review_dt"), QStringLiteral("2026-03-01 10:00:00 +0000") } } << true;
        QTest::newRow("project, order by hand") << "P1" << 0 << 5 << 0 << QString() << plain << true;
        // Sections alone don't prevent a placement in place. P2 has no subfolder, so nothing would
        // be split. The same setting for P1, which has P3 below it, needs a new read.
        QTest::newRow("project without subfolders, sections on") << "P2" << 0 << 4 << 1 << QString() << QVariantMap() << true;
        QTest::newRow("context, not assigned: left out") << "C1" << 1 << 4 << 0 << QString() << plain << true;
        QTest::newRow("project, a subtask: read again")
            << "P1" << 0 << 4 << 0 << QString() << QVariantMap { { QStringLiteral("super_uid"), QStringLiteral("A") } } << false;
        QTest::newRow("project with subfolders: read again") << "P1" << 0 << 4 << 1 << QString() << plain << false;
        QTest::newRow("a repeating task: read again")
            << everything << 0 << 4 << 0 << QString() << QVariantMap { { QStringLiteral("repeat"), QStringLiteral("d01") } } << false;
        QTest::newRow("a completed task: left out of the open ones")
            << everything << 0 << 4 << 0 << QString()
            << QVariantMap { { QStringLiteral("completed_dt"), QStringLiteral("2026-03-01 10:00:00 +0000") } } << true;
        QTest::newRow("newest first")
            << everything << 0 << 2 << 0 << QString()
            << QVariantMap { { QStringLiteral("created_dt"), QStringLiteral("2026-03-01 10:00:00 +0000") } } << true;
        QTest::newRow("by date, descending")
            << everything << 0 << 6 << 0 << QString()
            << QVariantMap { { QStringLiteral("end_dt"), QStringLiteral("2026-01-01 10:00:00 +0000") } } << true;
        QTest::newRow("a search: read again") << everything << 0 << 4 << 0 << QStringLiteral("M") << plain << false;
    }

    // A task not shown yet takes its row where the same list read again shows it, or stays out
    // where that list leaves it out; where the list cannot follow, it says so and is left as it was.
    void newTaskTakesItsRowInPlace()
    {
        QFETCH(QString, key);
        QFETCH(int, loadflag);
        QFETCH(int, sortOrder);
        QFETCH(int, inPlace);
        QFETCH(QString, search);
        QFETCH(QVariantMap, fields);
        QFETCH(bool, follows);
        // Each fixture task is there for one question: B is flagged and the only one in C1, S is a
        // subtask, Z has priority and a date and lies in another project, and Y lies in the
        // subfolder P3. Names differ in case, so an order by bytes would not pass as an order by
        // name.
        project(QStringLiteral("P1"), QStringLiteral("One"));
        project(QStringLiteral("P2"), QStringLiteral("Two"));
        project(QStringLiteral("P3"), QStringLiteral("Below one"), QStringLiteral("P1"));
        task(QStringLiteral("A"), QStringLiteral("P1"), { { QStringLiteral("name"), QStringLiteral("Alpha") } });
        task(QStringLiteral("B"), QStringLiteral("P1"),
             { { QStringLiteral("name"), QStringLiteral("beta") }, { QStringLiteral("flagged"), 1 } });
        task(QStringLiteral("S"), QStringLiteral("P1"), { { QStringLiteral("super_uid"), QStringLiteral("A") } });
        task(QStringLiteral("Z"), QStringLiteral("P2"),
             { { QStringLiteral("name"), QStringLiteral("Zulu") }, { QStringLiteral("priority"), 3 },
               { QStringLiteral("review_dt"), QStringLiteral("2026-02-01 10:00:00 +0000") } });
        task(QStringLiteral("Y"), QStringLiteral("P3"), { { QStringLiteral("name"), QStringLiteral("Mike") } });
        context(QStringLiteral("C1"), QStringLiteral("Ctx"));
        insert(QStringLiteral("aiitemcontext"), { { QStringLiteral("uid"), QStringLiteral("IC") }, { QStringLiteral("itemuid"), QStringLiteral("B") },
                                                  { QStringLiteral("contextuid"), QStringLiteral("C1") } });
        ModelParams view;
        view.key = key;
        view.loadflag = loadflag;
        view.sortOrder = sortOrder;
        view.inPlace = inPlace;
        view.search = search;
        auto model = makeModel(view);
        // Taken before the new task is written, as the text that must remain if the model says it
        // can't follow.
        const QString before = dump(*model);
        // The row goes straight into the database, so the model hears of it only through the call
        // below. The new task is filed in the listed project, or in P1 for the context and the
        // review list, whose keys begin with other letters.
        task(QStringLiteral("NEW"), key.startsWith(QLatin1String("P")) ? key : QStringLiteral("P1"), fields);
        QCOMPARE(model->placeTaskRowInPlace(QStringLiteral("NEW")), follows);
        // The measure is a second model with the same parameters, read after the insert. Nothing
        // in the table spells out where the row should stand, so a change of a sort rule needs no
        // change here.
        QCOMPARE(dump(*model), follows ? dump(*makeModel(view)) : before);
    }

    // The op names how the task is added. Sections needs a word of its own because it also turns
    // subfolders into sections, while the row is added beside A just as for beside.
    void taskAddedInTheListStandsWhereTheListReadsIt_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("loadflag");
        QTest::addColumn<QString>("op");     // list: no anchor; beside or below: the row A; flag: list, then flagged
        const QString everything = QStringLiteral("INTERNAL REVIEW EVERYTHING");
        QTest::newRow("everything") << everything << 0 << "list";
        QTest::newRow("everything, flagged afterwards") << everything << 0 << "flag";
        QTest::newRow("project, beside a task") << "P1" << 0 << "beside";
        QTest::newRow("project, below a task") << "P1" << 0 << "below";
        QTest::newRow("project, subfolders as sections") << "P1" << 0 << "sections";
        QTest::newRow("context") << "C1" << 1 << "list";
    }

    // A task added in the list takes its row where the same list read again shows it, under every
    // order: the order by hand puts it last, the others where their terms place it.
    void taskAddedInTheListStandsWhereTheListReadsIt()
    {
        QFETCH(QString, key);
        QFETCH(int, loadflag);
        QFETCH(QString, op);
        project(QStringLiteral("P1"), QStringLiteral("One"));
        project(QStringLiteral("P2"), QStringLiteral("Two"));
        project(QStringLiteral("P3"), QStringLiteral("Below one"), QStringLiteral("P1"));
        // The tasks differ in every term an order may use: name, flag, priority, review date, end
        // date and creation date. A and its subtasks S and T give the child case siblings to be
        // sorted among.
        task(QStringLiteral("A"), QStringLiteral("P1"),
             { { QStringLiteral("name"), QStringLiteral("Alpha") }, { QStringLiteral("review_dt"), QStringLiteral("2026-03-01 10:00:00 +0000") } });
        task(QStringLiteral("B"), QStringLiteral("P1"),
             { { QStringLiteral("name"), QStringLiteral("beta") }, { QStringLiteral("flagged"), 1 } });
        task(QStringLiteral("S"), QStringLiteral("P1"),
             { { QStringLiteral("super_uid"), QStringLiteral("A") }, { QStringLiteral("priority"), 2 } });
        task(QStringLiteral("T"), QStringLiteral("P1"), { { QStringLiteral("super_uid"), QStringLiteral("A") } });
        task(QStringLiteral("Z"), QStringLiteral("P2"),
             { { QStringLiteral("name"), QStringLiteral("Zulu") }, { QStringLiteral("priority"), 3 },
               { QStringLiteral("end_dt"), QStringLiteral("2026-02-01 10:00:00 +0000") },
               { QStringLiteral("created_dt"), QStringLiteral("2025-02-01 10:00:00 +0000") } });
        task(QStringLiteral("M"), QStringLiteral("P1"), { { QStringLiteral("name"), QStringLiteral("Mike") } });
        task(QStringLiteral("Y"), QStringLiteral("P3"), { { QStringLiteral("name"), QStringLiteral("Yankee") } });
        context(QStringLiteral("C1"), QStringLiteral("Ctx"));
        for (const char *uid : { "A", "B", "Z", "M" })
            assign(QLatin1String(uid), QStringLiteral("C1"));
        // All seven orders run within one data row, so a failure stops the remaining ones. The
        // order's number is given as the message of the validity check below.
        for (int sortOrder = 0; sortOrder <= 6; ++sortOrder) {
            ModelParams view;
            view.key = key;
            view.loadflag = loadflag;
            view.sortOrder = sortOrder;
            view.inPlace = op == QLatin1String("sections") ? 1 : 0;
            auto model = makeModel(view);
            QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
            // Found anew for each model, since an index belongs to the model that made it.
            const QModelIndex a = model->indexForUID(QStringLiteral("A"));
            QString uid;
            if (op == QLatin1String("below"))
                uid = model->appendRowAsChild(1, a, -1, QString(), QString(), QString(), QString(), true);
            else if (op == QLatin1String("beside") || op == QLatin1String("sections"))
                uid = model->appendRowAsSibling(-1, a, -1, QString(), QString(), QString(), QString(), true);
            else
                uid = model->appendRowAsSibling(-1, QModelIndex(), -1, QString(), QString(), QString(), QString(), true);
            QVERIFY(!uid.isEmpty());
            if (op == QLatin1String("flag")) {
                const QModelIndex added = model->indexForUID(uid);
                // The column is looked up by field name. setData() writes the flag to the library
                // and to the row, but it is the call after it that brings the row to its new
                // position.
                QVERIFY(model->setData(added.sibling(added.row(), ActionModel::getColumnForFieldName(QStringLiteral("flagged"))),
                                       1, Qt::EditRole));
                // Where the flag is no term of the order, the row stands already.
                QCOMPARE(model->moveTaskRowToItsPlace(uid), sortOrder == 0);
            }
            QVERIFY2(model->indexForUID(uid).isValid(), qPrintable(QString::number(sortOrder)));
            QCOMPARE(dump(*model), dump(*makeModel(view)));
            // The next order must begin with the same seven tasks. The model of this pass still
            // shows the row, but it is gone before the next one is made.
            QVERIFY(runSQL(QStringLiteral("delete from aiitems where uid=?"), { uid }));
        }
    }

    // An empty key means no list at all: the model reads no rows, yet header, roles and searches
    // must answer. Views may ask for them before a list is chosen. Lookups give an invalid index,
    // an empty list or -1 rather than a row.
    void emptyKeyHasHeaderOnly()
    {
        ActionModel model(TestDatabase::master(), QString(), 0, QString(), QDateTime(), QDateTime(), 0, 1, 0, QString(),
                          QString(), 0, 2, 0, 7, -1, -1, 0, false);
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.columnCount(), 27);
        // Column 3 is headed by its field name and column 0 by a title for people. The vertical
        // header has nothing.
        QCOMPARE(model.headerData(3, Qt::Horizontal).toString(), QStringLiteral("aiprojects_uid"));
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Task"));
        QVERIFY(!model.headerData(3, Qt::Vertical).isValid());
        QCOMPARE(model.roleNames().value(260), QByteArray("review_dt"));
        QVERIFY(!model.indexForUID("anything").isValid());
        QVERIFY(model.flatListOfAllIndexes(QModelIndex()).isEmpty());
        QCOMPARE(model.firstSectionHeaderRow(QModelIndex(), true), -1);
    }

    // The table holds just the position of a case, and the test fetches the case from the same
    // function again. The order of projectViewCases() must therefore be the same in both calls.
    // rowsCarryTheirCreationDate_data() uses this table too.
    void projectViews_data()
    {
        QTest::addColumn<int>("which");
        const auto cases = projectViewCases();
        for (int i = 0; i < cases.size(); ++i)
            QTest::newRow(cases.at(i).name) << i;
    }

    // Each view kind loads the rows it must show, in order, and keeps Qt's model contract.
    void projectViews()
    {
        QFETCH(int, which);
        buildProjectFixture();
        const ViewCase c = projectViewCases().at(which);
        auto model = makeModel(c.viewParams);
        // The tester is attached before the reload, so it also follows the signals the model sends
        // while it drops its rows and builds them again.
        QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(dump(*model), c.expected);
        // Some views may count differently from what they list at the top, so the comparison is
        // made just where the case asks for it.
        if (c.countEqualsTopRows)
            QCOMPARE(countFor(*model, c.viewParams), model->rowCount());
        // A full reload builds the same tree again.
        model->reloadItems();
        QCOMPARE(dump(*model), c.expected);
        // A list loaded by an internal key as a dashboard panel holds at most 7 rows. The other
        // load kinds have no such limit here.
        QVERIFY(model->rowCount() <= 7 || c.viewParams.loadflag != ActionModel::LoadByInternalUID);
    }

    // The list a start shows first is read ahead on a second connection from the reads the last
    // start noted; a model takes those rows only while nothing was written to the library since.
    void startReadsHoldWhileNothingIsWritten_data()
    {
        // write says who changes the library between reading ahead and loading, and list which
        // list is then opened. Only the first row meets both conditions: the same list as noted,
        // and no write. A write by another connection has to count as well, though the model's own
        // connection didn't make it.
        QTest::addColumn<QString>("write");
        QTest::addColumn<QString>("list");
        QTest::addColumn<bool>("taken");
        QTest::newRow("nothing written") << QString() << QStringLiteral("P1") << true;
        QTest::newRow("written here") << QStringLiteral("here") << QStringLiteral("P1") << false;
        QTest::newRow("written by another connection") << QStringLiteral("other") << QStringLiteral("P1") << false;
        QTest::newRow("another list") << QString() << QStringLiteral("P1A") << false;
    }
    void startReadsHoldWhileNothingIsWritten()
    {
        QFETCH(QString, write);
        QFETCH(QString, list);
        QFETCH(bool, taken);
        buildProjectFixture();
        // Recording is switched on around one load, so the notes hold the reads of that list and
        // nothing else. The model itself is thrown away.
        ActionModel::recordStartReads(true);
        makeModel(viewParams(QStringLiteral("P1")));
        ActionModel::recordStartReads(false);
        const QVector<ActionModel::RowRead> reads = ActionModel::recordedStartReads();
        QVERIFY(!reads.isEmpty());

        ActionModel::readStartReadsAhead(TestDatabase::master(), reads);
        if (write == QLatin1String("here")) {
            task(QStringLiteral("NEW"), list);
        } else if (write == QLatin1String("other")) {
            {
                // A second connection to the same library, as another program would have. The
                // inner block matters: the connection and its query must be gone before
                // removeDatabase(), or Qt warns that the connection is still in use.
                QSqlDatabase other = QSqlDatabase::cloneDatabase(TestDatabase::master(), QStringLiteral("OTHER"));
                QVERIFY(other.open());
                QSqlQuery insert(other);
                QVERIFY(insert.exec(QStringLiteral("insert into aiitems (uid, name, aiprojects_uid) values ('NEW', 'NEW', '")
                                    + list + QStringLiteral("')")));
            }
            QSqlDatabase::removeDatabase(QStringLiteral("OTHER"));
        }
        // startReadsTaken() counts on through the whole process, so only the difference says
        // anything about this load.
        const int before = ActionModel::startReadsTaken();
        ActionModel::recordStartReads(true);
        auto model = makeModel(viewParams(list));
        ActionModel::recordStartReads(false);
        QCOMPARE(ActionModel::startReadsTaken() > before, taken);
        // Noted as ever, taken or not: the start after reads them ahead too.
        QCOMPARE(ActionModel::recordedStartReads() == reads, list == QLatin1String("P1"));
        // What is left over is dropped, so that the fresh model really reads for itself and can
        // serve as the measure.
        ActionModel::dropStartReads();
        // What it shows is what a read of its own shows, with the task written meanwhile.
        auto fresh = makeModel(viewParams(list));
        QCOMPARE(dump(*model), dump(*fresh));
        // The task is in the list exactly when something was written. With rows read ahead wrongly
        // taken after a write, NEW would be absent here even if both other checks were blind to
        // it.
        QCOMPARE(dump(*model).contains(QStringLiteral("NEW")), !write.isEmpty());
        // Taken once: the next model of the list reads for itself.
        const int after = ActionModel::startReadsTaken();
        makeModel(viewParams(list));
        QCOMPARE(ActionModel::startReadsTaken(), after);
    }

    // An open task under a completed one stands in its project's list of open tasks, so that each
    // task the project's badge counts is there. Tasks, by name: "a" open; "p" completed with the
    // completed subtask "s", which has the completed subtask "t"; "g" open with the completed
    // subtask "m", which has the completed subtask "d"; in the subproject "PA" "x" completed with the
    // completed subtask "y". Steps: "reopen x" from the Completed list,
    // "complete x" at the moment it was completed before (as an undone reopen does).
    void openSubtaskOfACompletedTaskIsListed_data()
    {
        // In the expected text, brackets hold the children of a row and S:PA is the section of the
        // subproject PA. In "a,d,g" the open d stands at the top, not under g, because its parent
        // m is completed and so not in the list. With completed tasks shown (flag 3) the parents
        // are there, and s stands under p again.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("completedflag");
        QTest::addColumn<int>("inPlace");
        QTest::addColumn<QString>("expected");
        QTest::newRow("reopened from the Completed list") << QStringList { "reopen s" } << 1 << 0 << "a,g,s";
        QTest::newRow("with its reopened subtask") << QStringList { "reopen s", "reopen t" } << 1 << 0 << "a,g,s[t]";
        QTest::newRow("parent completed after the subtask was reopened")
            << QStringList { "reopen p", "reopen s", "complete p" } << 1 << 0 << "a,g,s";
        QTest::newRow("deeper, under an open task") << QStringList { "reopen d" } << 1 << 0 << "a,d,g";
        QTest::newRow("deeper, two completed tasks above") << QStringList { "reopen t" } << 1 << 0 << "a,g,t";
        QTest::newRow("in a subproject's section") << QStringList { "reopen y" } << 1 << 1 << "a,g,S:PA[y]";
        QTest::newRow("the reopening of the parent undone")
            << QStringList { "reopen p", "reopen s", "reopen t", "complete p" } << 1 << 0 << "a,g,s[t]";
        QTest::newRow("completed tasks shown: under its parent") << QStringList { "reopen s" } << 3 << 0 << "a,g[m[d]],p[s[t]]";
    }

    void openSubtaskOfACompletedTaskIsListed()
    {
        QFETCH(QStringList, steps);
        QFETCH(int, completedflag);
        QFETCH(int, inPlace);
        QFETCH(QString, expected);
        // One moment for all completions. "complete p" passes it again, so that the task ends up
        // with the completion date it had before it was reopened.
        const QString done = stored(QDateTime(QDate(2024, 3, 1), QTime(9, 0)));
        project("P", "P");
        task("a", "P", { { "name", "a" } });
        task("p", "P", { { "name", "p" }, { "completed_dt", done } });
        task("s", "P", { { "name", "s" }, { "completed_dt", done }, { "super_uid", "p" } });
        task("t", "P", { { "name", "t" }, { "completed_dt", done }, { "super_uid", "s" } });
        task("g", "P", { { "name", "g" } });
        task("m", "P", { { "name", "m" }, { "completed_dt", done }, { "super_uid", "g" } });
        task("d", "P", { { "name", "d" }, { "completed_dt", done }, { "super_uid", "m" } });
        project("PA", "PA", "P", 1);
        task("x", "PA", { { "name", "x" }, { "completed_dt", done } });
        task("y", "PA", { { "name", "y" }, { "completed_dt", done }, { "super_uid", "x" } });

        // The steps go through a model of the Completed list, which is where a user would reopen a
        // task. The list under test is made afterwards and reads the result from the library.
        ModelParams completedList = viewParams("GLOBAL COMPLETED");
        completedList.completedflag = 0;
        auto completed = makeModel(completedList);
        for (const QString &step : steps) {
            // Everything after the first space is the uid, so "reopen s" gives "s".
            const QString uid = step.section(' ', 1);
            if (step.startsWith("reopen"))
                QVERIFY(completed->uncompleteItem(uid));
            else
                QVERIFY(completed->checkAndMarkAsCompleted(uid, done));
        }

        ModelParams s = viewParams("P");
        s.sortOrder = 4;
        s.completedflag = completedflag;
        s.inPlace = inPlace;
        auto model = makeModel(s);
        QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(dump(*model), expected);
        // The badge counts the open tasks filed in the project: each is a row of the list of open tasks.
        if (completedflag != 1)
            return;
        // Column 3 is the project's uid. Rows at any depth count, but a row of the subproject
        // doesn't: for "a,g,s[t]" this gives 4, for "a,g,S:PA[y]" it gives 2. The badge is asked
        // for at level 2 and comes as text.
        int rows = 0;
        for (const QModelIndex &index : model->flatListOfAllIndexes(QModelIndex()))
            rows += index.sibling(index.row(), 3).data().toString() == QLatin1String("P");
        QCOMPARE(QString::number(rows), ProjectListModel::countItemsForProject("P", 2));
    }

    // A view's statements stay prepared with the connection between loads: a reload reads what was
    // written meanwhile, and the connection still closes (nothing of the model holds it open) and
    // serves the view again once reopened.
    void keptStatementsFollowTheConnection()
    {
        buildProjectFixture();
        const ViewCase c = projectViewCases().first();
        auto model = makeModel(c.viewParams);
        QCOMPARE(dump(*model), c.expected);
        QSqlDatabase db = TestDatabase::master();
        // At least one statement must be idle and kept at this point, or the rest of the test
        // would pass without proving anything about kept statements.
        QVERIFY(CachedStatement::idleCount(db.connectionName()) > 0);

        task(QStringLiteral("tnew"), QStringLiteral("P1"));
        model->reloadItems();
        const QString withNew = dump(*model);
        // With the new task cut out, the list must be the old one, so the row was added and no
        // other row moved or went missing. The comma in the pattern means that tnew is not
        // expected in first place.
        QCOMPARE(QString(withNew).remove(QStringLiteral(",tnew")), c.expected);

        // A statement still held open would make the close fail or leave an error on the
        // connection. After the reopening, statements prepared before are of no use any more, so
        // the reload has to prepare them again without being told.
        db.close();
        QCOMPARE(db.lastError().type(), QSqlError::NoError);
        QVERIFY(db.open());
        model->reloadItems();
        QCOMPARE(dump(*model), withNew);
    }

    // The first number is how many different uids are drawn from, the second how many random
    // changes are made. One uid puts all nodes below the root under a single key, seven make long
    // runs of equal keys, and 5000 leave most keys with one node or none.
    void uidIndexFollowsTheTree_data()
    {
        QTest::addColumn<int>("uids");
        QTest::addColumn<int>("steps");
        QTest::newRow("one uid on every node") << 1 << 600;
        QTest::newRow("a few uids, long runs") << 7 << 1500;
        QTest::newRow("mostly distinct uids") << 5000 << 3000;
    }

    // Nodes attached, detached, moved, deleted and renamed at random: the index always lists
    // exactly the nodes of the tree that carry a uid, whatever runs of equal or colliding keys the
    // table holds.
    void uidIndexFollowsTheTree()
    {
        QFETCH(int, uids);
        QFETCH(int, steps);
        // The seed depends on the data row alone, so a failure comes back in the same step on each
        // run.
        QRandomGenerator random(uids * 7919u + steps);
        const auto makeNode = [&random, uids]() {
            QVector<QVariant> values(27, QString());
            values[2] = QStringLiteral("u%1").arg(random.bounded(uids));
            return new ActionItem(values);
        };
        ActionItemUIDIndex index;
        // The root has the uid "root" and counts as a node like the others. That is why the sizes
        // of the index and of the collected list can be compared without a correction.
        ActionItem root(QVector<QVariant>(27, QStringLiteral("root")));
        // The index is given to the root while it has no children. Nodes attached later, anywhere
        // below it, have to enter the index by themselves.
        root.setUIDIndex(&index);
        QVector<ActionItem *> nodes { &root };
        // Lists the tree level by level: the loop appends children to the very list it walks, and
        // size() is read again on each pass. It has to run after each step, since a deletion
        // leaves pointers in the old list that must not be touched.
        const auto collect = [&nodes, &root]() {
            nodes = { &root };
            for (int i = 0; i < nodes.size(); ++i)
                nodes += nodes.at(i)->children().toVector();
        };
        for (int step = 0; step < steps; ++step) {
            ActionItem *node = nodes.at(int(random.bounded(nodes.size())));
            const int action = int(random.bounded(100));
            // About 55 in 100 steps add a node, so the tree grows on the whole. The root always
            // gets a child instead of one of the other changes, because it has no parent to be
            // taken from.
            if (action < 55 || node == &root) {
                node->appendChild(makeNode());
            } else if (action < 70) {
                // The node is detached before it is deleted, and its whole subtree leaves the tree
                // with it. The index has to forget all of these nodes, not just the one named.
                node->parentItem()->removeChild(node);
                delete node;
            } else if (action < 85) {
                // Column 2 is the key of the index, so writing it must move the node from its old
                // uid to the new one. The new uid may be the same as the old.
                node->setData(2, QStringLiteral("u%1").arg(random.bounded(uids)));
            } else {
                // Out of the tree and back in under the root.
                node->parentItem()->removeChild(node);
                if (action < 92)
                    root.appendChild(node);
                else
                    root.insertChild(0, node);
            }
            collect();
            // Comparing the whole index is costly, so it is done at every 50th step and at the
            // last one.
            if (step % 50 != 0 && step != steps - 1)
                continue;
            QCOMPARE(index.size(), nodes.size());
            QHash<QString, QVector<ActionItem *>> expected;
            for (ActionItem *n : nodes)
                expected[n->text(2)].append(n);
            // The index may give the nodes of one uid in an order of its own, and the tree walk
            // gives another. Both lists are sorted by address, so the check is about which nodes
            // are there and how often.
            for (auto it = expected.begin(); it != expected.end(); ++it) {
                QList<ActionItem *> found = index.values(it.key());
                std::sort(found.begin(), found.end());
                std::sort(it.value().begin(), it.value().end());
                QCOMPARE(found.toVector(), it.value());
            }
            QVERIFY(index.values(QStringLiteral("none")).isEmpty());
        }
        // The nodes of one uid come the last attached first.
        ActionItem *a = makeNode();
        ActionItem *b = makeNode();
        a->setData(2, QStringLiteral("same"));
        b->setData(2, QStringLiteral("same"));
        root.appendChild(a);
        root.appendChild(b);
        QCOMPARE(index.values(QStringLiteral("same")), (QList<ActionItem *> { b, a }));
        // Takes the tree off the index before either goes out of scope. The index is declared
        // before the root and so outlives it.
        root.dropUIDIndex();
    }

    // A row gives back each value as it was given: an empty text, a null text, an invalid value
    // and a number are not the same, wherever they stand in the row and after any change.
    void rowValuesReadAsGiven_data()
    {
        // Each row pairs two values that are easily taken for the same thing. With 28 columns the
        // row fits into 64 places, one per bit of a 64-bit word; the last case has 70 and goes
        // past that.
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("changedTo");
        QTest::addColumn<int>("columns");
        QTest::newRow("empty text to text") << QVariant(QStringLiteral("")) << QVariant(QStringLiteral("a")) << 28;
        QTest::newRow("text to empty text") << QVariant(QStringLiteral("a")) << QVariant(QStringLiteral("")) << 28;
        QTest::newRow("null text to empty text") << QVariant(QString()) << QVariant(QStringLiteral("")) << 28;
        QTest::newRow("driver's null to empty text") << QVariant(QVariant::String) << QVariant(QStringLiteral("")) << 28;
        QTest::newRow("invalid to empty text") << QVariant() << QVariant(QStringLiteral("")) << 28;
        QTest::newRow("number to its text") << QVariant(qlonglong(1)) << QVariant(QStringLiteral("1")) << 28;
        QTest::newRow("beyond 64 columns") << QVariant(QStringLiteral("a")) << QVariant(QStringLiteral("")) << 70;
    }

    void rowValuesReadAsGiven()
    {
        QFETCH(QVariant, value);
        QFETCH(QVariant, changedTo);
        QFETCH(int, columns);
        // Comparing with == alone is too weak here: QVariant takes a null text and an empty text
        // as equal, and can convert a number to compare it with a text. Validity, type and
        // nullness are therefore compared too.
        const auto same = [](const QVariant &a, const QVariant &b) {
            return a.isValid() == b.isValid() && a.userType() == b.userType() && a.isNull() == b.isNull() && a == b;
        };
        // A failed check leaves just this lambda, and the test runs on to its next call. Asking
        // one column before the first and one past the last must give an invalid value rather than
        // a neighbour's.
        const auto check = [&](const ActionItem &row, const QVector<QVariant> &expected) {
            QCOMPARE(row.columnCount(), expected.size());
            for (int column = 0; column < expected.size(); ++column) {
                if (!same(row.data(column), expected.at(column)))
                    QFAIL(qPrintable(QStringLiteral("column %1").arg(column)));
            }
            QVERIFY(!row.data(-1).isValid() && !row.data(expected.size()).isValid());
        };
        // The value among empty texts and texts, at the ends and past column 63.
        QVector<QVariant> expected(columns, QStringLiteral(""));
        // Every third column gets a text of its own and the rest stay empty, so both kinds
        // surround the value. A row that mixed up its columns would then show it.
        for (int column = 0; column < columns; column += 3)
            expected[column] = QStringLiteral("t%1").arg(column);
        // For 28 columns these are 0, 1, 26 and 27, with 27 named twice. For 70 they are 0, 1, 26,
        // 69 and 65, the last two beyond the 64th column.
        const QVector<int> places { 0, 1, 26, columns - 1, columns > 64 ? 65 : 27 };
        for (const int column : places)
            expected[column] = value;
        ActionItem row(expected);
        check(row, expected);
        // An occurrence made of it, then both changed apart.
        ActionItem occurrence(row.values().with(26, QStringLiteral("own")), nullptr, ActionItem::OccurrenceRow);
        // The occurrence differs from its source in column 26 alone, where the date of an
        // occurrence stands.
        QVector<QVariant> occurrenceExpected = expected;
        occurrenceExpected[26] = QStringLiteral("own");
        check(occurrence, occurrenceExpected);
        // After each single change both rows are checked in full. The occurrence was made from the
        // row's values, so a change that reached shared storage would show up in it at once. The
        // lines after the loop test the other direction.
        for (const int column : places) {
            row.setData(column, changedTo);
            expected[column] = changedTo;
            check(row, expected);
            check(occurrence, occurrenceExpected);
        }
        occurrence.setData(1, QStringLiteral("changed"));
        occurrenceExpected[1] = QStringLiteral("changed");
        check(occurrence, occurrenceExpected);
        check(row, expected);
    }

    // HasNote means that something is stored, NoteShows that a reader would see something. Blanks
    // are a note that doesn't show. In rich text neither the title in the head nor a non-breaking
    // space counts as visible, but a picture does, even without any text.
    void rowTraitsFollowTheNote_data()
    {
        QTest::addColumn<QString>("note");
        QTest::addColumn<bool>("rich");
        QTest::addColumn<int>("traits");
        const int note = ActionItem::HasNote;
        const int shows = ActionItem::HasNote | ActionItem::NoteShows;
        QTest::newRow("none") << QString() << false << 0;
        QTest::newRow("plain text") << "Call back" << false << shows;
        QTest::newRow("blanks") << " \n\t " << false << note;
        QTest::newRow("rich text") << "<p>Call <b>back</b></p>" << true << shows;
        QTest::newRow("rich, only a head and a space") << "<html><head><title>T</title></head><p>&nbsp;</p></html>"
                                                       << true << note;
        QTest::newRow("rich, a picture") << "<p><img src=\"a.png\"></p>" << true << shows;
    }

    // A row's traits, which long lists read instead of its values, hold for the row as loaded and
    // follow its note when it is written and the row read again; a section row is a header.
    void rowTraitsFollowTheNote()
    {
        QFETCH(QString, note);
        QFETCH(bool, rich);
        QFETCH(int, traits);
        buildProjectFixture();
        // The note is written past the model, so this first check covers traits worked out while
        // loading. delegatedto is "1" for a rich text note and "0" for a plain one; without it the
        // tags would be taken as text.
        QVERIFY(TestDatabase::run(QStringLiteral("update aiitems set comment = ?, delegatedto = ? where uid = 't1'"),
                                  { note, rich ? QStringLiteral("1") : QStringLiteral("0") }));
        ModelParams params = viewParams(QStringLiteral("P1"));
        params.inPlace = 1;
        auto model = makeModel(params);
        // Gives -1 for a task that isn't in the list, a value no row of the table expects, so a
        // missing row can't pass for one without traits.
        auto traitsOf = [&model](const QString &uid) {
            const QModelIndex index = model->indexForUID(uid);
            return index.isValid() ? static_cast<const ActionItem *>(index.internalPointer())->traits() : -1;
        };
        QCOMPARE(traitsOf(QStringLiteral("t1")), traits);

        // The note is emptied first. The traits must fall to 0 and then come back, which shows
        // that they are worked out again on each write and not just kept.
        QVERIFY(model->setCommentForUID(QStringLiteral("t1"), QString()));
        QCOMPARE(traitsOf(QStringLiteral("t1")), 0);
        if (rich)
            QVERIFY(model->setRichTextNoteForUID(QStringLiteral("t1"), note));
        else
            QVERIFY(model->setCommentForUID(QStringLiteral("t1"), note));
        QCOMPARE(traitsOf(QStringLiteral("t1")), traits);

        bool header = false;
        for (const QModelIndex &index : model->flatListOfAllIndexes(QModelIndex())) {
            const auto *row = static_cast<const ActionItem *>(index.internalPointer());
            // Column 1 is filled on header rows and empty on tasks. The trait bit has to say the
            // same for each row of the list.
            QCOMPARE(bool(row->traits() & ActionItem::HeaderRow), !row->text(1).isEmpty());
            header = header || row->isSection();
        }
        // Makes sure that the loop met at least one section. Without one, the comparison above
        // would say nothing about headers.
        QVERIFY(header);
    }

    void rowsCarryTheirCreationDate_data()
    {
        projectViews_data();
    }

    // Every task row of every view kind holds its own stored creation date behind the columns
    // (the views with result columns of their own after the list included); the model still has
    // its 27 columns.
    void rowsCarryTheirCreationDate()
    {
        QFETCH(int, which);
        buildProjectFixture();
        // Each task gets a text made of its own uid, so a date that landed on the wrong row would
        // be noticed. The text is no valid date, and it must come through unchanged all the same.
        QVERIFY(TestDatabase::run("update aiitems set created_dt = 'made ' || uid"));
        QVERIFY(TestDatabase::run("update aiitems set created_dt = null where uid = 't1'"));
        auto model = makeModel(projectViewCases().at(which).viewParams);
        const QModelIndexList rows = model->flatListOfAllIndexes(QModelIndex());
        for (const QModelIndex &index : rows) {
            QCOMPARE(model->columnCount(index), 27);
            const auto *row = static_cast<const ActionItem *>(index.internalPointer());
            const QString uid = row->text(2);
            // The value lies behind the 27 columns and is reached through the row, not through an
            // index. A NULL reads as an empty text.
            if (!row->isSection())
                QCOMPARE(row->text(ActionModel::CreatedDateValue), uid == "t1" ? QString("") : "made " + uid);
        }
        if (rows.isEmpty())
            return;
        // A row read again keeps its date; the list of a row's values stays the 27 columns.
        const QModelIndex first = rows.constFirst();
        const QString uid = first.siblingAtColumn(2).data().toString();
        QVERIFY(TestDatabase::run("update aiitems set created_dt = 'again' where uid = ?", { uid }));
        model->reloadItemWithUID(uid);
        const auto *row = static_cast<const ActionItem *>(model->indexForUID(uid).internalPointer());
        QCOMPARE(row->text(ActionModel::CreatedDateValue), row->isSection() ? QString() : QStringLiteral("again"));
        QCOMPARE(model->loadItemByUID(uid).size(), row->isSection() ? 0 : 27);
    }

    // Builds the table from nine moments and nine views. The moments lie near midnight, at clock
    // changes and at the ends of weeks, where a bound computed in UTC or with the wrong first
    // weekday would pick other tasks. The letters name tasks of the review fixture, which is dated
    // from the day of the moment.
    void reviewViews_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("locale"); // its first weekday begins the week
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("loadflag");
        QTest::addColumn<bool>("window");
        QTest::addColumn<QString>("expected");

        struct Moment
        {
            const char *zone;
            const char *locale;
            const char *now; // local time in the zone
        };
        // Weeks from Monday (de_DE, fr_FR), from Sunday (en_US) and from Saturday (ar_EG); no day is the
        // first of its week, where the week's first minute would be the day's.
        const Moment moments[] = {
            { "Europe/Berlin", "de_DE", "2024-03-31 12:00" },     // Sunday, clocks go forward
            { "Europe/Berlin", "en_US", "2024-04-01 00:30" },     // Monday just after midnight
            { "Europe/Berlin", "fr_FR", "2024-10-27 23:30" },     // Sunday, clocks go back
            { "Asia/Kolkata", "en_US", "2024-03-13 00:10" },      // +0530: the UTC date is still yesterday
            { "Asia/Kolkata", "de_DE", "2024-03-13 23:50" },
            { "UTC", "en_US", "2024-03-16 12:00" },               // Saturday
            { "UTC", "ar_EG", "2024-03-15 12:00" },               // Friday, the last day of a week from Saturday
            { "America/New_York", "de_DE", "2024-03-10 01:30" },  // Sunday, clocks go forward at 02:00
            { "America/Santiago", "de_DE", "2026-09-06 12:00" }   // Sunday, clocks skip its midnight
        };
        for (const Moment &m : moments) {
            const QDate day = QDate::fromString(QString::fromLatin1(m.now).left(10), QStringLiteral("yyyy-MM-dd"));
            // The first weekday comes from the locale. For de_DE, Sunday 31 March 2024 ends the
            // week that began on the 25th; for en_US, the day after lies in a week that runs from
            // 31 March to 6 April.
            const QDate weekEnd = weekStartOf(day, QLocale(QString::fromLatin1(m.locale))).addDays(6);
            // On the first day of a week, the start of the day and the start of the week are the
            // same moment, and the fixture's tasks for the two could not be told apart.
            QVERIFY(weekStartOf(day, QLocale(QString::fromLatin1(m.locale))) != day);
            // The week's last minute (task i) is today on its last day and tomorrow the day before.
            const bool lastDay = day == weekEnd;
            const QString today = lastDay ? "a,n,b,i" : "a,n,b";
            const QString tomorrow = day.addDays(1) == weekEnd ? "e,f,i" : "e,f";
            const QString week = lastDay ? "g,d,a,n,b,i" : "g,d,a,n,b,c,e,f,i";
            const QString everything = lastDay ? "h,g,d,a,n,b,i,c,e,f,j" : "h,g,d,a,n,b,c,e,f,i,j";
            const struct
            {
                const char *key;
                int loadflag;
                bool window;
                QString expected;
            } views[] = {
                { "INTERNAL REVIEW TODAY", 0, false, today },
                { "INTERNAL REVIEW TOMORROW", 0, false, tomorrow },
                { "INTERNAL REVIEW OVERDUE", 0, false, "h,g,d,a" },
                { "INTERNAL REVIEW THIS WEEK", 0, false, week },
                { "INTERNAL REVIEW SOMEDAY", 0, false, "j" },
                { "INTERNAL REVIEW EVERYTHING", 0, false, everything },
                { "INTERNAL REVIEW NEXT STEPS", 0, true, today },
                { "INTERNAL REVIEW NEXT STEPS", 0, false, "j" },
                { "INTERNAL REVIEW EVERYTHING", 2, false, "a,b,c,d,e,f,g" },
            };
            for (const auto &v : views) {
                // The key is named without its first 16 characters, "INTERNAL REVIEW ". In the
                // last view, load flag 2 makes a dashboard panel, which is cut to 7 rows: a to g.
                QTest::addRow("%s %s %s %s%s lf%d", m.zone, m.locale, m.now, v.key + 16, v.window ? " window" : "", v.loadflag)
                    << QByteArray(m.zone) << QString::fromLatin1(m.locale) << at(m.now) << QString::fromLatin1(v.key)
                    << v.loadflag << v.window << v.expected;
            }
        }
    }

    void reviewViews()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, locale);
        QFETCH(QDateTime, now);
        QFETCH(QString, key);
        QFETCH(int, loadflag);
        QFETCH(bool, window);
        QFETCH(QString, expected);

        // The zone has to be set first, since everything below computes local times. The guards
        // undo their settings in reverse order when the test ends, also after a failed check.
        TimeZoneGuard tz(zone);
        const QLocale before;
        QLocale::setDefault(QLocale(locale));
        const auto restoreLocale = qScopeGuard([&before] { QLocale::setDefault(before); });
        // The data row was made in the process zone: take its wall time in the test's zone.
        const QDateTime localNow(now.date(), now.time());
        ClockGuard clock(localNow);
        buildReviewFixture(localNow.date());

        ModelParams s = viewParams(key, loadflag);
        s.sortOrder = 3;
        // The next-steps view gets its window from outside, here the whole local day. startOfDay()
        // is used because a day can begin after 00:00: in Santiago the clocks skip midnight on one
        // of the dates.
        if (window) {
            s.from = localNow.date().startOfDay();
            s.till = QDateTime(localNow.date(), QTime(23, 59));
            s.reviewScope = 1;
        }
        auto model = makeModel(s);
        QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(dump(*model), expected);
        QCOMPARE(countFor(*model, s), model->rowCount());
    }

    void reviewWindows()
    {
        // Ten past midnight at +0530 is 18:40 UTC on the day before. Today's bounds are 00:00 and
        // 23:59 local time, so they are stored as 18:30 on the 12th and 18:29 on the 13th.
        TimeZoneGuard tz("Asia/Kolkata");
        ClockGuard clock(at("2024-03-13 00:10"));
        const QLocale before;
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        const auto restoreLocale = qScopeGuard([&before] { QLocale::setDefault(before); });
        // East of UTC today's bounds fall on the previous UTC day.
        QCOMPARE(stored(ActionModel::getStartDateForReviewView("INTERNAL REVIEW TODAY")), QStringLiteral("2024-03-12 18:30:00 +0000"));
        QCOMPARE(stored(ActionModel::getEndDateForReviewView("INTERNAL REVIEW TODAY")), QStringLiteral("2024-03-13 18:29:00 +0000"));
        QCOMPARE(ActionModel::getStartDateForReviewView("INTERNAL REVIEW THIS WEEK").date(), QDate(2024, 3, 10));
        // A week from Sunday to Saturday.
        QCOMPARE(ActionModel::getEndDateForReviewView("INTERNAL REVIEW THIS WEEK").date(), QDate(2024, 3, 16));
        // Overdue reaches back to a fixed early date, and someday has no end at all. A key that is
        // no review view gets the present moment as its end.
        QCOMPARE(ActionModel::getStartDateForReviewView("INTERNAL REVIEW OVERDUE"), QDateTime(QDate(1901, 1, 1), QTime(0, 0)));
        QVERIFY(!ActionModel::getEndDateForReviewView("INTERNAL REVIEW SOMEDAY").isValid());
        QCOMPARE(ActionModel::getEndDateForReviewView("GLOBAL INBOX"), at("2024-03-13 00:10"));
    }

    void composedStatementsBindEveryValue()
    {
        ActionModel model(TestDatabase::master(), QString(), 0, QString(), QDateTime(), QDateTime(), 0, 1, 0, QString(),
                          QString(), 5, 2, 1, 7, -1, -1, 0, false);
        // A text with quotes that would change the meaning of a statement if it were pasted in. It
        // is passed as a key and as the scope bar's values, and must turn up among the binds and
        // not in the SQL.
        const QString hostile = QStringLiteral("x' or '1'='1");
        const auto st = model.composeModelSQL(false, hostile, hostile, 0, 0, QString(), QDateTime(), QDateTime(), 15, 1, 0,
                                              hostile, hostile, 2, -1, -1);
        QVERIFY(!st.sql.contains(hostile));
        QVERIFY(st.binds.contains(hostile));
        // The placeholders and the values are put together in step; one too many on either side
        // would shift every value after it.
        QCOMPARE(st.sql.count('?'), st.binds.size());
        const auto search = model.composeModelSQL(false, QString(), "P1", 1, 0, hostile, QDateTime(), QDateTime(), 0, 1,
                                                  0, QString(), QString(), 2, -1, -1);
        QVERIFY(!search.sql.contains(QStringLiteral("'1'='1")));
        QCOMPARE(search.sql.count('?'), search.binds.size());
        // A load kind the model doesn't know gives an empty statement rather than one without a
        // condition, which would list all tasks.
        QVERIFY(model.composeModelSQL(false, QString(), "P1", 3, 0, QString(), QDateTime(), QDateTime(), 0, 1, 0,
                                      QString(), QString(), 2, -1, -1).sql.isEmpty());
        QVariantList binds;
        // The field name goes into the statement as text, since a name can't be bound. One that is
        // not known gives a condition that no row meets, and no values are left over in the binds.
        QCOMPARE(ActionModel::composeSQLDateFilter("name; drop table aiitems", QDateTime(), QDateTime(), 1, binds),
                 QStringLiteral(" (1=0)"));
        QVERIFY(binds.isEmpty());
    }

    // SQLite texts can hold a NUL: a search for one finds the texts that hold the whole text.
    void searchTextWithNulMatchesWhole()
    {
        // n2 and n4 are there to catch a search that stops at the NUL: both begin with "ab" and
        // would be found. n3 matches within its note and in other case.
        const QString withNul = QStringLiteral("ab") + QChar(0) + QStringLiteral("cd");
        task("n1", "GLOBAL INBOX", { { "name", withNul } });
        task("n2", "GLOBAL INBOX", { { "name", "ab" } });
        task("n3", "GLOBAL INBOX", { { "comment", QStringLiteral("x AB") + QChar(0) + QStringLiteral("CDy") } });
        task("n4", "GLOBAL INBOX", { { "name", QStringLiteral("ab") + QChar(0) + QStringLiteral("ce") } });
        ModelParams s = viewParams("GLOBAL INBOX");
        s.search = withNul;
        QCOMPARE(dump(*makeModel(s)), QStringLiteral("n1,n3"));
    }

    // A search finds a formatted note by its text, not by its HTML.
    void searchMatchesNoteText_data() { noteSearchData(); }
    void searchMatchesNoteText() { checkNoteSearch(); }

    // So does a search holding a NUL, matched literally.
    void literalSearchMatchesNoteText_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("expected");
        const QString nul(QChar(0));
        // The note is stored as HTML, with the NUL within its text. The second search would match
        // the stored string, as the closing tag follows "cd" there, but that tag is no part of the
        // text a reader sees.
        QTest::newRow("the text") << QStringLiteral("ab") + nul + QStringLiteral("cd") << "f";
        QTest::newRow("the markup") << nul + QStringLiteral("cd</p>") << "";
    }
    void literalSearchMatchesNoteText()
    {
        QFETCH(QString, search);
        QFETCH(QString, expected);
        task("f", "GLOBAL INBOX",
             { { "comment", QStringLiteral("<html><body><p>ab") + QChar(0) + QStringLiteral("cd</p></body></html>") } });
        ModelParams s = viewParams("GLOBAL INBOX");
        s.search = search;
        QCOMPARE(dump(*makeModel(s)), expected);
    }

    void durationView_data()
    {
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::addColumn<QString>("expected");
        // -1 leaves a bound open, and with both open the view lists tasks without a duration. The
        // upper bound belongs to the range and the lower does not: a task of 30 minutes is in "up
        // to 30" and not in "above 30". A task without duration is not taken as 0 minutes.
        QTest::newRow("no duration") << -1 << -1 << "none";
        QTest::newRow("up to 30") << 0 << 30 << "short,half";
        QTest::newRow("above 30") << 30 << -1 << "long";
    }

    void durationView()
    {
        QFETCH(int, low);
        QFETCH(int, high);
        QFETCH(QString, expected);
        task("short", "P", { { "duration", 10 } });
        task("half", "P", { { "duration", 30 } });
        task("long", "P", { { "duration", 90 } });
        task("none", "P");
        ModelParams s = viewParams("INTERNAL REVIEW DURATION");
        s.durationMin = low;
        s.durationMax = high;
        auto model = makeModel(s);
        QCOMPARE(dump(*model), expected);
        QCOMPARE(countFor(*model, s), model->rowCount());
    }

    void recentlyCompletedSection()
    {
        project("P", "P");
        task("open", "P");
        // Fifteen completions a minute apart, c01 the oldest. A section shows 14 at most, so c01
        // has to drop out, and the protected task must not use up one of the places.
        for (int i = 1; i <= 15; ++i)
            task(QStringLiteral("c%1").arg(i, 2, 10, QLatin1Char('0')), "P",
                 { { "completed_dt", stored(QDateTime(QDate(2024, 3, 1), QTime(8, i))) } });
        // The newest completion, but above the level shown.
        task("secret", "P", { { "completed_dt", stored(QDateTime(QDate(2024, 3, 2), QTime(8, 0))) }, { "protectionlevel", 5 } });
        ModelParams s = viewParams("P");
        s.recentlyCompleted = true;
        auto model = makeModel(s);
        QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QStringList newest;
        for (int i = 15; i >= 2; --i)
            newest << QStringLiteral("c%1").arg(i, 2, 10, QLatin1Char('0'));
        QCOMPARE(dump(*model), QStringLiteral("open,RC:P[") + newest.join(',') + QStringLiteral("]"));
        // Only the recently completed section has children: the view is flat.
        QVERIFY(model->isFlatModel());
        QCOMPARE(model->listOfAllRecentlyCompletedIndexes(QModelIndex()).size(), 1);
        // From row 0 on, the first header is row 1. The section always comes after the open tasks
        // in these lists.
        QCOMPARE(model->firstSectionHeaderRow(model->index(0, 0), false), 1);

        // Without completed tasks there is no section; a dashboard never gets one.
        ModelParams empty = viewParams("Q");
        empty.recentlyCompleted = true;
        QCOMPARE(dump(*makeModel(empty)), QString());
        // The limit of a dashboard panel leaves no room for a section, so the setting is ignored
        // there and the open task stands alone.
        ModelParams dashboard = viewParams("P", ActionModel::LoadByInternalUID);
        dashboard.recentlyCompleted = true;
        QCOMPARE(dump(*makeModel(dashboard)), QStringLiteral("open"));
    }

    // The recently completed section of a list narrowed to task types holds those types only, and
    // the list's totals count no other: an open information item "o" (60 minutes) and completed
    // tasks "a" (action, 30), "i" (information, 45) and "d" (decision, 15).
    void recentlyCompletedFollowsTheTaskTypes_data()
    {
        // aidflag adds up bits: 1 for actions, 2 for information and 4 for decisions; 0 and 7 both
        // mean all types. So 5 keeps "a" and "d", 30 + 15 = 45 minutes, and the open item "o"
        // falls out as information. With 2 it stays: 60 + 45 = 105.
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("aidflag");
        QTest::addColumn<QString>("completed");
        QTest::addColumn<int>("minutes");
        QTest::newRow("project, all types") << "P" << 0 << "d,i,a" << 150;
        QTest::newRow("project, information") << "P" << 2 << "i" << 105;
        QTest::newRow("project, actions and decisions") << "P" << 5 << "d,a" << 45;
        QTest::newRow("next steps, all types") << "INTERNAL REVIEW NEXT STEPS" << 7 << "d,i,a" << 150;
        QTest::newRow("next steps, information") << "INTERNAL REVIEW NEXT STEPS" << 2 << "i" << 105;
        QTest::newRow("next steps, decisions") << "INTERNAL REVIEW NEXT STEPS" << 4 << "d" << 15;
    }

    void recentlyCompletedFollowsTheTaskTypes()
    {
        QFETCH(QString, key);
        QFETCH(int, aidflag);
        QFETCH(QString, completed);
        QFETCH(int, minutes);
        project("P", "P");
        task("o", "P", { { "task_type", 1 }, { "duration", 60 }, { "review_dt", stored(at("2024-03-11 09:00")) } });
        // The types are stored as 0, 1 and 2, which are not the bits of the filter: type n belongs
        // to bit 1 << n. The completions are an hour apart, so the newest-first order is d, i, a.
        const std::pair<const char *, int> done[] = { { "a", 0 }, { "i", 1 }, { "d", 2 } };
        const int doneMinutes[] = { 30, 45, 15 };
        for (int n = 0; n < 3; ++n)
            task(done[n].first, "P", { { "task_type", done[n].second }, { "duration", doneMinutes[n] },
                                       { "completed_dt", stored(at("2024-03-11 10:00").addSecs(3600 * n)) } });
        ModelParams s = viewParams(key);
        s.aidflag = aidflag;
        // The narrowing needs structure set to 1 along with the flags. It is left at 0 where all
        // types are wanted.
        s.structure = aidflag == 0 || aidflag == 7 ? 0 : 1;
        checkRecentlyCompleted(s, completed, minutes);
    }

    // The scope bar narrows a list's recently completed tasks as it narrows its open ones, and the
    // totals count no other: an open task "o" of P with context C1 (60 minutes) and completed tasks
    // "a" (P, C1, 30), "b" (P, no context, 45) and "c" (P2, C1, 15).
    void recentlyCompletedFollowsTheScopeBar_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("scopeProject");
        QTest::addColumn<QString>("scopeContext");
        QTest::addColumn<QString>("completed");
        QTest::addColumn<int>("minutes");
        const QString nextSteps = QStringLiteral("INTERNAL REVIEW NEXT STEPS");
        // The minutes follow from who is left. In the project with context C1 these are "o" and
        // "a", 60 + 30 = 90. With no context only "b" remains, as "o" has one. For P2 the open
        // task is out as well, which leaves the 15 minutes of "c".
        QTest::newRow("project") << "P" << QString() << QString() << "b,a" << 135;
        QTest::newRow("project, context") << "P" << QString() << "C1" << "a" << 90;
        QTest::newRow("project, no context") << "P" << QString() << "INTERNAL DISPLAY NONE" << "b" << 45;
        QTest::newRow("next steps") << nextSteps << QString() << QString() << "c,b,a" << 150;
        QTest::newRow("next steps, context") << nextSteps << QString() << "C1" << "c,a" << 105;
        QTest::newRow("next steps, project") << nextSteps << "P2" << QString() << "c" << 15;
        QTest::newRow("next steps, project and context") << nextSteps << "P" << "C1" << "a" << 90;
    }

    void recentlyCompletedFollowsTheScopeBar()
    {
        QFETCH(QString, key);
        QFETCH(QString, scopeProject);
        QFETCH(QString, scopeContext);
        QFETCH(QString, completed);
        QFETCH(int, minutes);
        project("P", "P");
        project("P2", "Home");
        context("C1", "Phone");
        task("o", "P", { { "duration", 60 }, { "review_dt", stored(at("2024-03-11 09:00")) } });
        // The open task has the context too, so the totals show whether the scope bar treats open
        // and completed tasks alike.
        assign("o", "C1");
        const char *done[] = { "a", "b", "c" };
        const char *projects[] = { "P", "P", "P2" };
        const int doneMinutes[] = { 30, 45, 15 };
        for (int n = 0; n < 3; ++n)
            task(done[n], projects[n], { { "duration", doneMinutes[n] },
                                         { "completed_dt", stored(at("2024-03-11 10:00").addSecs(3600 * n)) } });
        assign("a", "C1");
        assign("c", "C1");
        ModelParams s = viewParams(key);
        s.scopeProject = scopeProject;
        s.scopeContext = scopeContext;
        checkRecentlyCompleted(s, completed, minutes);
    }

    // The recently completed sections take each folder's newest completions, equal times in the
    // order the rows were made, and leave out trashed rows and rows above the level shown; a
    // completed subtask counts as any other row. The project "P" has 18 completions, its subfolder
    // "S" two.
    void recentlyCompletedRows_data()
    {
        QTest::addColumn<int>("inPlace");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("expected");
        // These 13 rows fill all but one of a section's 14 places. The last goes to c05, or, at a
        // level that shows it, to "secret", which is newest and therefore stands in front and
        // pushes c05 out. Among the c tasks the search finds c10 to c15, as "c1" is not in c01 to
        // c09.
        const QString newest = QStringLiteral("tieB,tieA,sub,c15,c14,c13,c12,c11,c10,c09,c08,c07,c06");
        QTest::newRow("project") << 0 << 2 << QString() << "open,RC:P[" + newest + ",c05]";
        QTest::newRow("subfolders as sections")
            << 1 << 2 << QString() << "open,S:S[sopen,RC:S[s2,s1]],RC:P[" + newest + ",c05]";
        QTest::newRow("a level that shows the protected row") << 0 << 5 << QString() << "open,RC:P[secret," + newest + "]";
        QTest::newRow("a search") << 0 << 2 << QStringLiteral("c1") << "RC:P[c15,c14,c13,c12,c11,c10]";
    }

    void recentlyCompletedRows()
    {
        QFETCH(int, inPlace);
        QFETCH(int, level);
        QFETCH(QString, search);
        QFETCH(QString, expected);
        project("P", "P");
        project("S", "S", "P");
        task("open", "P");
        for (int i = 1; i <= 15; ++i)
            task(QStringLiteral("c%1").arg(i, 2, 10, QLatin1Char('0')), "P",
                 { { "completed_dt", stored(at("2024-03-01 08:00").addSecs(60 * i)) } });
        // Both are completed at the same moment. tieB is written first and has to come first,
        // although the name order would be the other way round.
        task("tieB", "P", { { "completed_dt", stored(at("2024-03-05 10:00")) } });
        task("tieA", "P", { { "completed_dt", stored(at("2024-03-05 10:00")) } });
        // The parent "open" is shown above, yet the completed subtask belongs into the section and
        // not under its parent.
        task("sub", "P", { { "super_uid", "open" }, { "completed_dt", stored(at("2024-03-04 10:00")) } });
        task("gone", "P", { { "deleted_flag", 1 }, { "completed_dt", stored(at("2024-03-06 10:00")) } });
        task("secret", "P", { { "protectionlevel", 5 }, { "completed_dt", stored(at("2024-03-07 10:00")) } });
        task("sopen", "S");
        task("s1", "S", { { "completed_dt", stored(at("2024-03-02 10:00")) } });
        task("s2", "S", { { "completed_dt", stored(at("2024-03-03 10:00")) } });
        ModelParams s = viewParams("P");
        s.inPlace = inPlace;
        s.level = level;
        s.search = search;
        s.recentlyCompleted = true;
        auto model = makeModel(s);
        QCOMPARE(dump(*model), expected);
    }

    // A repeating task's first occurrence from a moment on that has no stored instance: stored ones
    // before it, among the first ones or beyond them move it on by as many as they take.
    void firstOccurrenceNotStored_data()
    {
        // Days are written as month and day of 2024, all at the start's time. In the weekly rule
        // the seven digits are the weekdays from Sunday on, so 0100010 means Monday and Friday.
        // With Monday the 11th stored, the next is Friday the 15th.
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QStringList>("storedDays"); // "MM-dd" of instances at the start's time
        QTest::addColumn<QString>("expected");
        QTest::newRow("none stored") << "d01" << QStringList() << "03-11";
        QTest::newRow("the first stored") << "d01" << QStringList { "03-11" } << "03-12";
        QTest::newRow("the first three stored") << "d01" << QStringList { "03-13", "03-11", "03-12" } << "03-14";
        QTest::newRow("a later one stored") << "d01" << QStringList { "03-12" } << "03-11";
        QTest::newRow("past ones stored") << "d01" << QStringList { "03-01", "03-05", "03-10", "03-11" } << "03-12";
        QTest::newRow("weekly, the first stored") << "w01:0100010" << QStringList { "03-11" } << "03-15";
    }

    void firstOccurrenceNotStored()
    {
        QFETCH(QString, rule);
        QFETCH(QStringList, storedDays);
        QFETCH(QString, expected);
        TimeZoneGuard tz("Europe/Berlin");
        const QDateTime start(QDate(2024, 3, 4), QTime(9, 0));
        QSet<QString> skipped;
        // An occurrence is known by its stored text, so the skipped ones have to be written in
        // exactly that form, at 09:00 local time. A different time of day would not match.
        for (const QString &day : storedDays)
            skipped << stored(QDateTime(QDate::fromString(QStringLiteral("2024-") + day, QStringLiteral("yyyy-MM-dd")), QTime(9, 0)));
        const QString first = ActionModel::firstOccurrenceFrom(stored(start), QString(), QString(), rule,
                                                               QDateTime(QDate(2024, 3, 11), QTime(0, 0)), skipped);
        const QDateTime expectedAt(QDate::fromString(QStringLiteral("2024-") + expected, QStringLiteral("yyyy-MM-dd")), QTime(9, 0));
        QCOMPARE(first, stored(expectedAt));
    }

    // Occurrences of one repeating task in a next-steps window: every date the rule gives, the
    // last first, each search keeping the rule's interval and weekdays.
    void repeatOccurrences_data()
    {
        // The expected text has the task and the day of each occurrence, the latest first. The
        // counting begins at the task's start and not at the window: every third day from 1 March
        // gives 1, 4, 7, 10, 13, so the first one in a window from the 11th is the 13th.
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QDateTime>("from");
        QTest::addColumn<QDateTime>("till");
        QTest::addColumn<QString>("expected");
        QTest::newRow("daily") << "d01" << at("2024-03-10 08:00") << at("2024-03-11 00:00") << at("2024-03-15 23:59")
                               << "R@03-15,R@03-14,R@03-13,R@03-12,R@03-11";
        QTest::newRow("every other day") << "d02" << at("2024-03-10 08:00") << at("2024-03-11 00:00")
                                         << at("2024-03-17 23:59") << "R@03-16,R@03-14,R@03-12";
        QTest::newRow("every third day") << "d03" << at("2024-03-01 08:00") << at("2024-03-11 00:00")
                                         << at("2024-03-20 23:59") << "R@03-19,R@03-16,R@03-13";
        // Weeks are counted from the one of the start, 4 March, so those of 18 March and 1 April
        // follow. The Monday of the start lies before the window, and Friday 5 April after it.
        QTest::newRow("every second week, Monday and Friday")
            << "w02:0100010" << at("2024-03-04 09:00") << at("2024-03-05 00:00") << at("2024-04-03 23:59")
            << "R@04-01,R@03-22,R@03-18,R@03-08";
        // The day of the month counts from 0, so 14 is the 15th. In the yearly rule below, month
        // and day both do: 01 and 28 are 29 February, which among 2023 to 2025 exists in 2024
        // only.
        QTest::newRow("monthly on the 15th") << "m01:0:14" << at("2024-01-15 09:00") << at("2024-02-01 00:00")
                                             << at("2024-04-30 23:59") << "R@04-15,R@03-15,R@02-15";
        QTest::newRow("29 February") << "y01:0:01:28" << at("2020-02-29 09:00") << at("2023-01-01 00:00")
                                     << at("2025-12-31 23:59") << "R@02-29";
        QTest::newRow("start inside the window") << "d01" << at("2024-03-13 08:00") << at("2024-03-11 00:00")
                                                 << at("2024-03-14 23:59") << "R@03-14,R@03-13";
        // A weekly rule without weekdays and an interval of 0 give no occurrence. The second would
        // otherwise never get past its first date.
        QTest::newRow("malformed weekly rule") << "w01" << at("2024-03-10 08:00") << at("2024-03-11 00:00")
                                               << at("2024-03-15 23:59") << "";
        QTest::newRow("interval 0") << "d00" << at("2024-03-10 08:00") << at("2024-03-11 00:00")
                                    << at("2024-03-15 23:59") << "";
    }

    void repeatOccurrences()
    {
        QFETCH(QString, rule);
        QFETCH(QDateTime, start);
        QFETCH(QDateTime, from);
        QFETCH(QDateTime, till);
        QFETCH(QString, expected);
        TimeZoneGuard tz("Europe/Berlin");
        // The data row's moments were made in the process zone. Their date and time are taken over
        // as local time in Berlin.
        const QDateTime localStart(start.date(), start.time());
        task("R", "P", { { "repeat", rule }, { "start_dt", stored(localStart) } });
        ModelParams s = viewParams("INTERNAL REVIEW NEXT STEPS");
        s.from = QDateTime(from.date(), from.time());
        s.till = QDateTime(till.date(), till.time());
        s.reviewScope = 1;
        auto model = makeModel(s);
        QCOMPARE(dump(*model), expected);
        QCOMPARE(countFor(*model, s), model->rowCount());
        // A stored instance takes the place of its occurrence.
        if (!expected.isEmpty()) {
            // The last row is the earliest occurrence, and column 26 holds its date as stored
            // text. The instance must carry the same text to be recognised.
            const QString firstOccurrence = model->index(model->rowCount() - 1, 26).data().toString();
            task("inst", "P", { { "repeat_super_uid", "R" }, { "repeat_dt", firstOccurrence }, { "deleted_flag", 1 } });
            model->reloadItems();
            // The instance is in the trash and so gets no row, but it still takes the place of its
            // occurrence: one row less than before. n entries have n - 1 commas, so the number of
            // commas is the number of rows left.
            QCOMPARE(model->rowCount(), expected.count(',') );
            QCOMPARE(countFor(*model, s), model->rowCount());
        }
    }

    // A next-steps window narrowed by a search, the scope bar or the task types narrows its
    // repeating tasks' occurrences too: R matches each narrowing, Q none.
    void narrowedWindowNarrowsItsOccurrences_data()
    {
        // Each row sets one kind of narrowing and leaves the rest open, so a failure names the
        // part that isn't applied to the occurrences.
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("scopeProject");
        QTest::addColumn<QString>("scopeContext");
        QTest::addColumn<int>("aidflag");
        QTest::newRow("search") << "water" << QString() << QString() << 0;
        QTest::newRow("scope bar project") << QString() << "P" << QString() << 0;
        QTest::newRow("scope bar context") << QString() << QString() << "C1" << 0;
        QTest::newRow("scope bar, no context") << QString() << QString() << "INTERNAL DISPLAY NONE" << 0;
        QTest::newRow("task types") << QString() << QString() << QString() << 1;
    }

    void narrowedWindowNarrowsItsOccurrences()
    {
        QFETCH(QString, search);
        QFETCH(QString, scopeProject);
        QFETCH(QString, scopeContext);
        QFETCH(int, aidflag);
        TimeZoneGuard tz("Europe/Berlin");
        project("P2", "Home");
        context("C1", "Phone");
        const auto local = [](const QDateTime &t) { return QDateTime(t.date(), t.time()); };
        const QDateTime start = local(at("2024-03-10 08:00"));
        task("R", "P", { { "name", "Water plants" }, { "repeat", "d01" }, { "start_dt", stored(start) } });
        // Q differs from R in name, project, type and context, and so falls out under each of the
        // narrowings. It has the same rule and start, so nothing but the narrowing can keep it
        // away.
        task("Q", "P2", { { "name", "Pay rent" }, { "task_type", 1 }, { "repeat", "d01" }, { "start_dt", stored(start) } });
        assign("Q", "C1");
        // In the other cases Q has the context and R none, which suits the search for tasks
        // without one. For C1 the roles have to be changed over, or Q would be the match.
        if (scopeContext == QLatin1String("C1")) {
            // Here R is the one with the context.
            TestDatabase::run(QStringLiteral("delete from aiitemcontext"));
            assign("R", "C1");
        }
        ModelParams s = viewParams("INTERNAL REVIEW NEXT STEPS");
        s.from = local(at("2024-03-11 00:00"));
        s.till = local(at("2024-03-12 23:59"));
        s.reviewScope = 1;
        s.search = search;
        s.scopeProject = scopeProject;
        s.scopeContext = scopeContext;
        s.aidflag = aidflag;
        auto model = makeModel(s);
        QStringList shown;
        for (int row = 0; row < model->rowCount(); ++row)
            shown << model->index(row, 2).data().toString();
        // The window covers two days of a daily task, so R must appear twice and Q not at all.
        QCOMPARE(shown, QStringList({ "R", "R" }));
        QCOMPARE(countFor(*model, s), model->rowCount());
    }

    // The stored text of every occurrence around the days the clocks change, the later first.
    void occurrenceTextsAcrossClockChanges_data() { clockChangeData(); }
    void occurrenceTextsAcrossClockChanges() { checkClockChange(); }

    // The weekly example: occurrence rows at the top, the later one first; a stored instance for
    // Monday replaces Monday's occurrence.
    void weeklyOccurrencesThisWeek()
    {
        TimeZoneGuard tz("Europe/Berlin");
        ClockGuard clock(at("2024-03-13 10:00"));
        // The digits mark Monday and Thursday, which are the 11th and the 14th in the week of
        // Wednesday 13 March. The start lies a week earlier, so that week's own dates are not
        // repeated here.
        task("R1", "P", { { "repeat", "w01:0100100" }, { "start_dt", stored(at("2024-03-04 09:00")) } });
        task("plain", "P", { { "review_dt", stored(at("2024-03-12 09:00")) } });
        ModelParams s = viewParams("INTERNAL REVIEW THIS WEEK", ActionModel::LoadByInternalUID);
        auto model = makeModel(s);
        QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(dump(*model), QStringLiteral("R1@03-14,R1@03-11,plain"));
        QCOMPARE(countFor(*model, s), 3);
        // The instance has the review date of its occurrence and so appears as an ordinary row
        // further down. One occurrence goes and one row comes, which leaves the count at 3.
        task("inst", "P", { { "repeat_super_uid", "R1" }, { "super_uid", "R1" }, { "repeat_dt", stored(at("2024-03-11 09:00")) },
                            { "review_dt", stored(at("2024-03-11 09:00")) } });
        model->reloadItems();
        QCOMPARE(dump(*model), QStringLiteral("R1@03-14,plain,inst"));
        QCOMPARE(countFor(*model, s), 3);
    }

    void repeatTemplatesAndOwnRows()
    {
        TimeZoneGuard tz("Europe/Berlin");
        task("R", "P", { { "name", "Water plants" }, { "repeat", "d01" }, { "start_dt", stored(at("2024-03-10 08:00")) },
                         { "review_dt", stored(at("2024-03-10 08:00")) } });
        // This task starts after the window and has no occurrence in it, but its review date is
        // inside.
        task("Q", "P", { { "repeat", "d01" }, { "start_dt", stored(at("2024-03-20 08:00")) },
                         { "review_dt", stored(at("2024-03-12 08:00")) } });
        ModelParams s = viewParams("INTERNAL REVIEW NEXT STEPS");
        s.from = at("2024-03-11 00:00");
        s.till = at("2024-03-13 23:59");
        s.reviewScope = 1;
        s.templates = 1;
        auto model = makeModel(s);
        QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The checks below rely on these positions: Q in row 0, the occurrences of R in rows 1 to
        // 3, Q again in row 4 and the section of repeating tasks in row 5, with R's own row as its
        // child.
        QCOMPARE(dump(*model), QStringLiteral("Q,R@03-13,R@03-12,R@03-11,Q,RT[R]"));
        QVERIFY(!model->isFlatModel());

        // A reload by uid finds the task's own row, not one of its occurrences.
        const QModelIndex own = model->indexForUID("R");
        // The occurrence rows carry the uid R too, and they stand before the section. The lookup
        // has to pass over them, since a reload that took one for the task itself would lose that
        // row's date.
        QVERIFY(own.isValid());
        QCOMPARE(own.parent().data(258).toString(), QStringLiteral("INTERNAL REPEATING TASKS"));
        QCOMPARE(model->indexForUID("Q").row(), 0);
        QCOMPARE(model->sectionHeaderForIndex(own).row(), 5);
        QVERIFY(!model->sectionHeaderForIndex(model->index(0, 0)).isValid());

        // An occurrence row keeps its date when re-read.
        const QModelIndex occurrence = model->index(1, 0);
        const QString date = model->index(1, 26).data().toString();
        QVERIFY(!date.isEmpty());
        QVERIFY(runSQL("update aiitems set name='Water the plants' where uid='R'"));
        QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
        // Reading the row again fetches the task's columns from the library, where there is no
        // date of an occurrence. The model must keep the one from the row, and tell its views
        // once.
        model->reloadItemAtIndex(occurrence);
        QCOMPARE(model->index(1, 26).data().toString(), date);
        QCOMPARE(model->index(1, 0).data().toString(), QStringLiteral("Water the plants"));
        QCOMPARE(changed.count(), 1);
        // A reload by uid refreshes every row of the task.
        QVERIFY(runSQL("update aiitems set name='Water all plants' where uid='R'"));
        model->reloadItemWithUID("R");
        for (int row = 1; row <= 3; ++row) {
            QCOMPARE(model->index(row, 0).data().toString(), QStringLiteral("Water all plants"));
            QVERIFY(!model->index(row, 26).data().toString().isEmpty());
        }
        // The task's own row in the section has to follow as well. Role 257 gives the name.
        QCOMPARE(model->data(own, 257).toString(), QStringLiteral("Water all plants"));

        // Editing an occurrence's title writes the repeating task and shows on every occurrence.
        QVERIFY(model->setData(model->index(2, 0), QStringLiteral("Water the garden")));
        QCOMPARE(TestDatabase::value("select name from aiitems where uid='R'").toString(), QStringLiteral("Water the garden"));
        QCOMPARE(model->index(1, 0).data().toString(), QStringLiteral("Water the garden"));
        QCOMPARE(model->index(3, 0).data().toString(), QStringLiteral("Water the garden"));
    }

    // A daily task without an end in a window up to 9999 lists a bounded series; the overdue
    // window from 1901 too, and a dashboard stays at 7 rows.
    void openWindowsListBoundedOccurrences()
    {
        TimeZoneGuard tz("UTC");
        ClockGuard clock(at("2024-03-13 10:00"));
        task("R", "P", { { "repeat", "d01" }, { "start_dt", stored(at("2024-03-01 08:00")) } });
        ModelParams s = viewParams("INTERNAL REVIEW NEXT STEPS");
        // With an end in the year 9999 the series would have millions of dates. It stops at 100,
        // counted from the start of the window: the last row, the earliest, is 11 March.
        s.from = at("2024-03-11 00:00");
        s.till = QDateTime(QDate(9999, 12, 31), QTime(0, 0));
        s.reviewScope = 1;
        auto model = makeModel(s);
        QCOMPARE(model->rowCount(), 100);
        QCOMPARE(countFor(*model, s), 100);
        QCOMPARE(model->index(99, 26).data().toString(), QStringLiteral("2024-03-11 08:00:00 +0000"));

        ModelParams overdue = viewParams("INTERNAL REVIEW OVERDUE", ActionModel::LoadByInternalUID);
        auto panel = makeModel(overdue);
        // The panel's limit of 7 applies to occurrences as to other rows, and the count stops
        // there too, so a badge agrees with what the panel shows.
        QCOMPARE(panel->rowCount(), 7);
        QCOMPARE(countFor(*panel, overdue), 7);
    }

    // A date panel of the dashboard: the latest repeating tasks' occurrences first, then its own
    // rows, done and trashed tasks left out; the same rows however many repeating tasks fill it.
    void dashboardDatePanelRows_data()
    {
        // With one repeating task the panel has R0 on the 11th but not on the 12th, which is
        // stored as "instance" and comes among the own rows. With three, 2 + 2 + 1 occurrences and
        // byReview make 6, and lateFlagged takes the last of the 7 places. With more, the
        // occurrences fill the panel alone and the oldest tasks fall out first.
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("repeating");
        QTest::addColumn<QString>("rows");
        const QString overdue = QStringLiteral("INTERNAL REVIEW OVERDUE");
        QTest::newRow("overdue, one repeating task") << overdue << 1 << "R0@03-11,byReview@03-12,lateFlagged,late,instance";
        QTest::newRow("overdue, occurrences and own rows") << overdue << 3
                                                         << "R2@03-12,R2@03-11,R1@03-12,R1@03-11,R0@03-11,byReview@03-12,lateFlagged";
        QTest::newRow("overdue, filled by occurrences") << overdue << 4
                                                      << "R3@03-12,R3@03-11,R2@03-12,R2@03-11,R1@03-12,R1@03-11,R0@03-11";
        QTest::newRow("overdue, more occurrences than shown") << overdue << 6
                                                            << "R5@03-12,R5@03-11,R4@03-12,R4@03-11,R3@03-12,R3@03-11,R2@03-12";
        QTest::newRow("today") << QStringLiteral("INTERNAL REVIEW TODAY") << 2 << "R1@03-13,R0@03-13,byReview@03-13,now";
        QTest::newRow("today, filled") << QStringLiteral("INTERNAL REVIEW TODAY") << 8
                                     << "R7@03-13,R6@03-13,R5@03-13,R4@03-13,R3@03-13,R2@03-13,R1@03-13";
        QTest::newRow("this week") << QStringLiteral("INTERNAL REVIEW THIS WEEK") << 0
                                 << "byReview@03-17,byReview@03-16,byReview@03-15,byReview@03-14,byReview@03-13,byReview@03-12,now";
        QTest::newRow("this week, filled") << QStringLiteral("INTERNAL REVIEW THIS WEEK") << 3
                                         << "R2@03-17,R2@03-16,R2@03-15,R2@03-14,R2@03-13,R2@03-12,R2@03-11";
    }
    void dashboardDatePanelRows()
    {
        QFETCH(QString, key);
        QFETCH(int, repeating);
        QFETCH(QString, rows);
        TimeZoneGuard tz("UTC");
        ClockGuard clock(at("2024-03-13 10:00"));
        // The own rows come flagged first, then by date. Their completed and trashed counterparts
        // are flagged too, so they would stand at the front if they weren't left out.
        task("late", "P", { { "review_dt", stored(at("2024-03-08 09:00")) } });
        task("lateFlagged", "P", { { "review_dt", stored(at("2024-03-09 09:00")) }, { "flagged", 1 } });
        task("lateDone", "P", { { "review_dt", stored(at("2024-03-08 09:00")) }, { "flagged", 1 },
                                { "completed_dt", stored(at("2024-03-09 09:00")) } });
        task("lateTrashed", "P", { { "review_dt", stored(at("2024-03-08 09:00")) }, { "flagged", 1 }, { "deleted_flag", 1 } });
        task("now", "P", { { "review_dt", stored(at("2024-03-13 09:00")) } });
        task("friday", "P", { { "review_dt", stored(at("2024-03-15 09:00")) } });
        // Follows its review date: that date is its first occurrence.
        task("byReview", "P", { { "repeat", "d01" }, { "review_dt", stored(at("2024-03-12 07:00")) } });
        // All of these have the same rule and start, so only the order in which they were made
        // tells them apart: the last one made leads.
        for (int i = 0; i < repeating; ++i)
            task(QStringLiteral("R%1").arg(i), "P", { { "repeat", "d01" }, { "start_dt", stored(at("2024-03-11 08:00")) } });
        task("repeatDone", "P", { { "repeat", "d01" }, { "start_dt", stored(at("2024-03-11 08:00")) },
                                  { "completed_dt", stored(at("2024-03-12 09:00")) } });
        task("repeatTrashed", "P", { { "repeat", "d01" }, { "start_dt", stored(at("2024-03-11 08:00")) }, { "deleted_flag", 1 } });
        // R0's occurrence of the 12th is done as a stored instance.
        task("instance", "P", { { "repeat_super_uid", "R0" }, { "repeat_dt", stored(at("2024-03-12 08:00")) },
                                { "review_dt", stored(at("2024-03-12 08:00")) } });
        ModelParams s = viewParams(key, ActionModel::LoadByInternalUID);
        auto model = makeModel(s);
        QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(dump(*model), rows);

        // Made with the other date panels from one read of the repeating tasks, as the dashboard
        // makes them: the same rows, with one statement less than alone.
        const int alone = statementsToLoad(s);
        // While this object lives, panels share one read of the repeating tasks. The loop makes
        // the panels first, so the read is already done when the statements are counted: one fewer
        // than alone.
        const ActionModel::RepeatingTasksShared shared;
        for (const char *other : { "INTERNAL REVIEW OVERDUE", "INTERNAL REVIEW TODAY", "INTERNAL REVIEW THIS WEEK" })
            makeModel(viewParams(QString::fromLatin1(other), ActionModel::LoadByInternalUID));
        QCOMPARE(statementsToLoad(s), alone - 1);
        QCOMPARE(dump(*makeModel(s)), rows);
    }

    // Counts equal the rows a review view loads, also when a task in the view is shown by its
    // occurrences instead.
    void countMatchesLoadedRows()
    {
        TimeZoneGuard tz("Europe/Berlin");
        ClockGuard clock(at("2024-03-13 10:00"));
        // Its review date lies in the window and so do its occurrences. It must be listed and
        // counted by the occurrences alone, or the count would be one too high.
        task("daily", "P", { { "repeat", "d01" }, { "start_dt", stored(at("2024-03-01 07:00")) },
                             { "review_dt", stored(at("2024-03-13 07:00")) } });
        task("once", "P", { { "review_dt", stored(at("2024-03-13 09:00")) } });
        // This one repeats on Saturdays from 30 March, after the window, but has its review date
        // in it. It is an information item, so the second pass, which keeps actions only, has to
        // drop it from rows and count alike.
        task("info", "P", { { "task_type", 1 }, { "repeat", "w01:0000001" }, { "start_dt", stored(at("2024-03-30 07:00")) },
                            { "review_dt", stored(at("2024-03-14 07:00")) } });
        for (int aid : { 7, 1 }) {
            ModelParams s = viewParams("INTERNAL REVIEW NEXT STEPS");
            s.aidflag = aid;
            s.from = ActionModel::getStartDateForReviewView("INTERNAL REVIEW THIS WEEK");
            s.till = ActionModel::getEndDateForReviewView("INTERNAL REVIEW THIS WEEK");
            s.reviewScope = 1;
            auto model = makeModel(s);
            // No row may be a header here, or comparing the count with rowCount() would count one
            // as a task.
            QCOMPARE(topTaskRows(*model), model->rowCount());
            QCOMPARE(countFor(*model, s), model->rowCount());
        }
        ModelParams today = viewParams("INTERNAL REVIEW NEXT STEPS");
        today.from = at("2024-03-13 00:00");
        today.till = at("2024-03-13 23:59");
        today.reviewScope = 1;
        auto model = makeModel(today);
        QCOMPARE(dump(*model), QStringLiteral("daily@03-13,once"));
        QCOMPARE(countFor(*model, today), 2);
        // Without the review-date bit no occurrences are added.
        today.reviewScope = 4;
        QCOMPARE(countFor(*makeModel(today), today), 0);
    }

    // A load runs the same number of statements however many rows the view has.
    void statementsDoNotGrowWithRows()
    {
        ClockGuard clock(at("2024-03-13 10:00"));
        project("P", "P");
        project("PS1", "S1", "P", 1);
        project("PS2", "S2", "P", 2);
        project("PS21", "S21", "PS2", 1);
        context("C1", "Home");
        context("C1A", "Kitchen", "C1");
        // The four views cover the kinds of loading that could fall into one statement per row:
        // sections with completed tasks, occurrences with templates, a context with its
        // subcontexts, and a dashboard panel.
        ModelParams projectView = viewParams("P");
        projectView.inPlace = 1;
        projectView.recentlyCompleted = true;
        projectView.completedflag = 3;
        ModelParams nextSteps = viewParams("INTERNAL REVIEW NEXT STEPS");
        nextSteps.from = at("2024-03-10 00:00");
        nextSteps.till = at("2024-03-17 23:59");
        nextSteps.recentlyCompleted = true;
        nextSteps.templates = 1;
        ModelParams contextView = viewParams("C1", ActionModel::LoadByContextUID);
        contextView.inPlace = 2;
        ModelParams dashboard = viewParams("INTERNAL REVIEW THIS WEEK", ActionModel::LoadByInternalUID);
        const QVector<ModelParams> views { projectView, nextSteps, contextView, dashboard };

        // The first figures are taken with 20 tasks, so that each kind of row is there already.
        // With an empty library a view might skip statements and the later comparison would fail
        // for that reason.
        addTasks(20, 0);
        QVector<int> few;
        for (const ModelParams &view : views)
            few << statementsToLoad(view);
        addTasks(400, 20);
        for (int i = 0; i < views.size(); ++i) {
            auto model = makeModel(views.at(i));
            // Each view must really have rows now; an equal number of statements for an empty list
            // would prove nothing.
            QVERIFY(model->flatListOfAllIndexes(QModelIndex()).size() >= 7);
            QCOMPARE(statementsToLoad(views.at(i)), few.at(i));
        }
        // An upper limit for the fullest project view. A new statement per load may be right, but
        // then this figure has to be raised knowingly.
        QVERIFY(few.at(0) <= 4);
    }

    void viewIndexesAreIdempotent()
    {
        // Called twice on purpose: the second call finds the indexes there and must still succeed,
        // without adding another.
        QVERIFY(DBIndexes::ensure(TestDatabase::master()));
        QVERIFY(DBIndexes::ensure(TestDatabase::master()));
        QCOMPARE(TestDatabase::count("sqlite_master", "type='index' and name in ('aiitems_super_uid', 'aiitems_repeat_super_uid',"
                                                      " 'aiitemsorting_itemuid')"),
                 3);
    }

    // Outside the review views a stored repeat instance also counts its repeating task; an empty
    // completion text is an open task to the project query only.
    void instancesAndEmptyCompletionInCounts()
    {
        // The repeating task lies in another project and is completed, so it is not a row of P.
        // The count for P still has 3: the instance, its repeating task and "blank". This is one
        // of the cases where count and rows differ.
        task("template", "Q", { { "repeat", "d01" }, { "completed_dt", stored(at("2024-03-01 10:00")) } });
        task("instance", "P", { { "repeat_super_uid", "template" }, { "review_dt", stored(at("2024-03-05 10:00")) } });
        task("blank", "P", { { "completed_dt", "" }, { "review_dt", stored(at("2024-03-05 11:00")) } });
        ModelParams project = viewParams("P");
        auto model = makeModel(project);
        QCOMPARE(dump(*model), QStringLiteral("instance,blank"));
        QCOMPARE(countFor(*model, project), 3);
        ModelParams everything = viewParams("INTERNAL REVIEW EVERYTHING");
        auto review = makeModel(everything);
        // An empty text is not NULL, so the review view takes "blank" as completed and leaves it
        // out, while the project list shows it as open.
        QCOMPARE(dump(*review), QStringLiteral("instance"));
        QCOMPARE(countFor(*review, everything), 1);
    }

    void setDataWritesOneFieldWithItsChangeLog()
    {
        project("P", "P");
        task("t", "P", { { "review_dt", stored(at("2024-03-01 10:00")) } });
        ModelParams s = viewParams("P");
        s.recentlyCompleted = true;
        auto model = makeModel(s);
        QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The controller is what makes a change go to aisyncdispatch as well. It must be set
        // before the first write, and it is declared after the model and so goes away first.
        XAPrivateCloudSyncController controller;
        model->setPrivateCloudSyncController(&controller);
        QSignalSpy review(model.get(), &ActionModel::reviewDateChanged);
        QSignalSpy repeat(model.get(), &ActionModel::repeatPatternChanged);
        QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
        const QModelIndex title = model->index(0, 0);

        // An invalid value is not taken for an empty one: nothing is written and nothing is
        // logged.
        QVERIFY(!model->setData(title, QVariant()));
        QCOMPARE(changeLogRows("t"), 0);

        // The title has quotes and a second statement in it. It must come back as typed, which it
        // does only if it is bound as a value.
        QVERIFY(model->setData(title, QStringLiteral("it's done'); drop table aiitems; --")));
        QCOMPARE(TestDatabase::value("select name from aiitems where uid='t'").toString(),
                 QStringLiteral("it's done'); drop table aiitems; --"));
        QCOMPARE(title.data().toString(), QStringLiteral("it's done'); drop table aiitems; --"));
        QCOMPARE(changeLogRows("t"), 1);
        QCOMPARE(TestDatabase::count("aisyncdispatch", "uid='t' and action='UPDATE' and tablename='aiitems'"), 1);
        // One write of a title sends dataChanged twice here. The two signals for review date and
        // repeat rule must stay silent, because listeners act on them.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(review.count(), 0);
        QCOMPARE(repeat.count(), 0);

        TimeZoneGuard tz("Asia/Kolkata");
        // The zone is now +0530, so 10:05 local time is stored as 04:35 UTC. Role 259 gives the
        // stored text and role 260 the moment as a QDateTime.
        QVERIFY(model->setData(model->index(0, 15), at("2024-03-01 10:05")));
        QCOMPARE(TestDatabase::value("select review_dt from aiitems where uid='t'").toString(),
                 QStringLiteral("2024-03-01 04:35:00 +0000"));
        QCOMPARE(model->index(0, 15).data(259).toString(), QStringLiteral("2024-03-01 04:35:00 +0000"));
        QCOMPARE(model->index(0, 15).data(260).toDateTime(), at("2024-03-01 10:05"));
        QCOMPARE(review.count(), 1);
        QVERIFY(model->setData(model->index(0, 20), QStringLiteral("d01")));
        QCOMPARE(repeat.count(), 1);
        // A typed null clears the date. The column becomes NULL and not an empty text, and role
        // 260 gives an invalid value.
        QVERIFY(model->setData(model->index(0, 15), QVariant(QVariant::String)));
        QVERIFY(TestDatabase::value("select review_dt from aiitems where uid='t'").isNull());
        QVERIFY(!model->index(0, 15).data(260).isValid());
        QCOMPARE(model->index(0, 15).data(259).toString(), QString());
        // Four writes went through: the title, the date, the rule and the cleared date. The
        // refused one at the start left no row.
        QCOMPARE(changeLogRows("t"), 4);
    }

    void refusedSetDataKeepsTheStoredValue_data()
    {
        // The text is put into the create trigger statement as it stands, so it must name the
        // time, the event and the table. The second case lets the task's update pass and refuses
        // only its log row, which has to undo the update too.
        QTest::addColumn<QString>("refusal");
        QTest::newRow("the task's row") << "before update on aiitems";
        QTest::newRow("its change-log row") << "before insert on aisynclog";
    }

    // The row keeps what is stored and asks its views to read it again (they may show what was
    // typed); the user is told once per turn of the event loop, and not at all inside a caller's
    // transaction, whose owner answers for it.
    void refusedSetDataKeepsTheStoredValue()
    {
        QFETCH(QString, refusal);
        project("P", "P");
        task("t", "P", { { "name", "Old" }, { "priority", 1 } });
        auto model = makeModel(viewParams("P"));
        // Notices go to a recorder in place of a dialog, which would wait for a click. The
        // recorder's list is static, so it is emptied first, and the guard takes the factory away
        // again even after a failed check.
        UserPrompt::setFactory([] { return std::make_unique<NoticeRecorder>(); });
        const auto noPrompt = qScopeGuard([] { UserPrompt::setFactory(nullptr); });
        NoticeRecorder::s_notices.clear();
        QVERIFY(TestDatabase::run("create trigger refuse " + refusal + " begin select raise(abort, 'refused'); end"));
        QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
        const QModelIndex title = model->index(0, 0);

        QVERIFY(!model->setData(title, QStringLiteral("New")));
        // A second refusal in the same turn of the event loop. It must not lead to a second
        // notice.
        QVERIFY(!model->setData(model->index(0, 4), 3));
        QCOMPARE(title.data().toString(), QStringLiteral("Old"));
        QCOMPARE(model->index(0, 4).data().toString(), QStringLiteral("1"));
        QCOMPARE(TestDatabase::value("select name || priority from aiitems where uid='t'").toString(), QStringLiteral("Old1"));
        QCOMPARE(changeLogRows("t"), 0);
        // One signal per refusal, each over the whole row, although nothing has changed in it. An
        // editor may still show the typed text, and this makes the view fetch the stored one.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.first().at(0).toModelIndex(), model->index(0, 0));
        QCOMPARE(changed.first().at(1).toModelIndex(), model->index(0, ActionModel::ColumnCount - 1));
        // Nothing is shown while setData() is still running. The notice comes once the event loop
        // turns, which the waiting comparison on the next line lets it do.
        QCOMPARE(NoticeRecorder::s_notices.size(), 0);
        QTRY_COMPARE(NoticeRecorder::s_notices.size(), 1);

        {
            // Inside a transaction of the caller the refusal is only returned. The waiting time
            // after the block gives a wrongly queued notice the chance to appear before the figure
            // is checked.
            DBTransaction outer(TestDatabase::master());
            QVERIFY(!model->setData(title, QStringLiteral("New")));
        }
        QTest::qWait(20);
        QCOMPARE(NoticeRecorder::s_notices.size(), 1);
        QVERIFY(TestDatabase::run("drop trigger refuse"));
    }

    void sectionRowsAreNotWritten()
    {
        buildProjectFixture();
        ModelParams s = viewParams("P1");
        s.inPlace = 1;
        auto model = makeModel(s);
        // All sections have the same uid, so the project's uid is needed to tell them apart. An
        // empty one finds nothing rather than the first section.
        const QModelIndex section = model->indexForUID("INTERNAL SECTION HEADER", "P1A");
        QVERIFY(section.isValid());
        QVERIFY(!model->indexForUID("INTERNAL SECTION HEADER", QString()).isValid());
        // The figure is taken beforehand, because all that matters is that the refused edit adds
        // nothing.
        const int logs = TestDatabase::count("aisynclog");
        QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
        QVERIFY(!model->setData(section, QStringLiteral("Renamed")));
        QCOMPARE(section.data().toString(), QStringLiteral("Sub A"));
        QCOMPARE(TestDatabase::count("aisynclog"), logs);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(model->firstSectionHeaderRow(model->index(0, 0), false), 4);
        const QModelIndex inside = model->indexForUID("a1");
        QCOMPARE(model->sectionHeaderForIndex(inside), section);
        // The list is made by walking the rows below the section, so a project can appear more
        // than once, as P1A1 does here.
        QCOMPARE(model->projectUIDListForItem(model->itemForIndex(section)),
                 QStringList({ "P1A", "P1A1", "P1A1" }));
    }

    // A row of another model (one read before the list was read again) names no task of this one:
    // nothing is written, and no change-log row names the header's text.
    void rowOfAnotherModelIsNotWritten()
    {
        project("P", "P");
        task("t", "P", { { "name", "Old" } });
        // Both models show the same single task, so row and column of the foreign index would fit.
        // Only the model it belongs to gives it away, and that has to be checked before its row is
        // used.
        auto before = makeModel(viewParams("P"));
        auto now = makeModel(viewParams("P"));
        const int logs = TestDatabase::count("aisynclog");
        QSignalSpy changed(now.get(), &QAbstractItemModel::dataChanged);
        QVERIFY(!now->setData(before->index(0, 0), QStringLiteral("New")));
        QCOMPARE(TestDatabase::value("select name from aiitems where uid='t'").toString(), QStringLiteral("Old"));
        QCOMPARE(TestDatabase::count("aisynclog"), logs);
        QCOMPARE(changed.count(), 0);
    }

    // The change and its log row commit together, or neither does.
    void changeLogJoinsTheCallersTransaction()
    {
        task("t", "P");
        auto model = makeModel(viewParams("P"));
        XAPrivateCloudSyncController controller;
        model->setPrivateCloudSyncController(&controller);
        // An empty uid names no row, so there is nothing to log. That counts as success and not as
        // an error, and a caller doesn't have to treat it apart.
        QVERIFY(model->addChangeOnTableForUID("UPDATE", "aiitems", QString()));
        QCOMPARE(TestDatabase::count("aisynclog"), 0);
        {
            // Both calls succeed within the open transaction and must not commit for themselves.
            // When the block ends without a commit, the update, the log row and the dispatch row
            // all have to be gone.
            DBTransaction transaction(TestDatabase::master());
            QVERIFY(model->runCommand("update aiitems set name=? where uid=?", { "changed", "t" }));
            QVERIFY(model->addChangeOnTableForUID("UPDATE", "aiitems", "t"));
            // Not committed: everything goes.
        }
        QCOMPARE(TestDatabase::value("select name from aiitems where uid='t'").toString(), QStringLiteral("t"));
        QCOMPARE(TestDatabase::count("aisynclog"), 0);
        QCOMPARE(TestDatabase::count("aisyncdispatch"), 0);
        QVERIFY(model->addChangeOnTableForUID("UPDATE", "aiitems", "t"));
        QCOMPARE(TestDatabase::count("aisynclog", "uid='t' and changetype='UPDATE' and tablename='aiitems'"), 1);
        QCOMPARE(TestDatabase::count("aisyncdispatch", "uid='t'"), 1);
        // Without a controller the change is still logged, but nothing is queued for dispatch. The
        // dispatch count stays at 1, from the call before.
        model->setPrivateCloudSyncController(nullptr);
        QVERIFY(model->addChangeOnTableForUID("INSERT", "aiitems", "t"));
        QCOMPARE(TestDatabase::count("aisyncdispatch", "uid='t'"), 1);
        QVERIFY(!model->runCommand("update nosuchtable set x=1"));
    }

    void removingRows()
    {
        buildProjectFixture();
        auto model = makeModel(viewParams("P1"));
        QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // There are four top rows, so five from row 3 on reach past the end. The call is refused
        // as a whole and no part of the range is removed.
        QVERIFY(!model->removeRows(3, 5));
        QVERIFY(model->removeRows(0, 2));
        QCOMPARE(dump(*model), QStringLiteral("tdup[tdup],tlevel"));
        // Removing rows moves the tasks to the trash: they stay in the library with deleted_flag
        // 1. The subtasks of t2 leave the list along with it.
        QCOMPARE(TestDatabase::value("select deleted_flag from aiitems where uid='t1'").toInt(), 1);
        QCOMPARE(TestDatabase::value("select deleted_flag from aiitems where uid='t2'").toInt(), 1);
        QVERIFY(!model->indexForUID("t2b").isValid());
        // This one takes a row out of the list alone. The task keeps its NULL flag in the library
        // and would be back after the next reload.
        QVERIFY(model->removeRowFromView(0, QModelIndex()));
        QCOMPARE(dump(*model), QStringLiteral("tlevel"));
        QVERIFY(TestDatabase::value("select deleted_flag from aiitems where uid='tdup'").isNull());
    }

    void reloadByUID()
    {
        // QSignalSpy stores the arguments of layoutChanged, and can do so only if their types are
        // registered.
        qRegisterMetaType<QList<QPersistentModelIndex>>();
        qRegisterMetaType<QAbstractItemModel::LayoutChangeHint>();
        buildProjectFixture();
        auto model = makeModel(viewParams("P1"));
        QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy reset(model.get(), &QAbstractItemModel::modelReset);
        QSignalSpy layout(model.get(), &QAbstractItemModel::layoutChanged);
        QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
        // The task has the highest priority, so its place is at the top and not at the end, which
        // a plain append would give.
        task("late", "P1", { { "priority", 9 } });
        // An empty uid does nothing. With false, a task that isn't shown is left alone as well;
        // only true allows a row to be added.
        model->reloadItemWithUID(QString(), true);
        model->reloadItemWithUID("late", false);
        QCOMPARE(reset.count(), 0);
        QCOMPARE(model->rowCount(), 4);
        // The task not shown yet takes its row in place, where a fresh read has it.
        QSignalSpy inserted(model.get(), &QAbstractItemModel::rowsInserted);
        model->reloadItemWithUID("late", true);
        QCOMPARE(reset.count(), 0);
        QCOMPARE(inserted.count(), 1);
        // The row comes by an insert and one layout change and not by a reset, which would cost
        // views their selection and scroll position.
        QCOMPARE(layout.count(), 1);
        QCOMPARE(model->indexForUID("late").row(), 0);
        QCOMPARE(dump(*model), dump(*makeModel(viewParams("P1"))));
        QVERIFY(runSQL("update aiitems set name='two' where uid='t2a1'"));
        model->reloadItemWithUID("t2a1", true);
        QCOMPARE(reset.count(), 0);
        QCOMPARE(model->indexForUID("t2a1").data().toString(), QStringLiteral("two"));
        QCOMPARE(changed.count(), 1);
        // The values come in column order: 0 is the name, 2 the uid and 22 the parent task. An
        // unknown uid gives an empty list.
        const QVariantList values = model->loadItemByUID("t2a1");
        QCOMPARE(values.size(), 27);
        QCOMPARE(values.at(0).toString(), QStringLiteral("two"));
        QCOMPARE(values.at(2).toString(), QStringLiteral("t2a1"));
        QCOMPARE(values.at(22).toString(), QStringLiteral("t2a"));
        QVERIFY(model->loadItemByUID("nothing").isEmpty());
        QCOMPARE(model->flatListOfAllIndexes(QModelIndex()).size(), 9);
        QCOMPARE(model->flatListOfAllIndexes(model->indexForUID("t2")).size(), 4);
    }

    // A read the database refuses is not taken for a list or a count without rows: the list says
    // so, and is read again where it would have followed in place; the badge's count keeps its
    // last figure and reads the whole window again once it can.
    void failedReadIsNotTakenForNoRows()
    {
        project("P", "P");
        const QDateTime now = QDateTime::currentDateTime();
        // The window is today's, from midnight to the last second, and both tasks are due now. The
        // counter is thus asked for the same window each time and may build on what it has.
        const QDateTime from(now.date(), QTime(0, 0));
        const QDateTime till(now.date(), QTime(23, 59, 59));
        task("a", "P", { { "name", "A" }, { "review_dt", stored(now) } });
        task("b", "P", { { "name", "B" }, { "review_dt", stored(now) } });
        auto model = makeModel(viewParams("P"));
        QCOMPARE(model->rowCount(), 2);
        NextStepsCounter counter;
        QCOMPARE(counter.count(model.get(), from, till), 2);
        UserPrompt::setFactory([] { return std::make_unique<NoticeRecorder>(); });
        const auto noPrompt = qScopeGuard([] { UserPrompt::setFactory(nullptr); });
        NoticeRecorder::s_notices.clear();
        // Written with its log row, unlike the two tasks above, since a counter that follows
        // changes instead of reading everything again needs some trace of them.
        QVERIFY(XADBHelper::runSQLWithChangeLog("insert into aiitems (uid, name, aiprojects_uid, review_dt) values (?, ?, ?, ?)",
                                                "INSERT", "aiitems", "c", { "c", "C", "P", stored(now) }));
        {
            // While this object lives, reads of the named column are refused. The block limits
            // that to the checks inside, and the reads after it succeed again.
            const RefusedRead refused("aiitems", "name");
            QVERIFY(!model->placeTaskRowInPlace("c"));
            QCOMPARE(model->rowCount(), 2);
            QCOMPARE(counter.count(model.get(), from, till), 2);
            // The reading can also be prepared and carried out in two steps. The second has no
            // model to turn to, so a failure must be told by ok and not by a count of 0.
            NextStepsCounter::Reading reading = NextStepsCounter::prepare(model.get(), from, till);
            NextStepsCounter::read(reading, TestDatabase::master());
            QVERIFY(!reading.ok);
            QCOMPARE(NoticeRecorder::s_notices.size(), 0);
            // A full reload drops the old rows first, so the list is empty after the failure. The
            // notice is what tells this apart from a project without tasks.
            model->reloadItems();
            QCOMPARE(model->rowCount(), 0);
            QTRY_COMPARE(NoticeRecorder::s_notices, QStringList { QStringLiteral("The list could not be read.") });
        }
        const int wholeReads = counter.wholeReads();
        // The third task was added while reads failed, so the counter can't rely on what it
        // followed in between. It has to read the whole window once, which the next line checks.
        QCOMPARE(counter.count(model.get(), from, till), 3);
        QCOMPARE(counter.wholeReads(), wholeReads + 1);
        model->reloadItems();
        QCOMPARE(model->rowCount(), 3);
        // The successful reads must not bring another notice. The wait lets a queued one appear
        // before the figure is checked.
        QTest::qWait(20);
        QCOMPARE(NoticeRecorder::s_notices.size(), 1);
    }

    // An occurrence of a repeating task is stored once: when whether it is stored already cannot
    // be read, nothing is stored and the user is told, rather than a second row of it.
    void occurrenceNotStoredTwiceOnAFailedRead()
    {
        project("P", "P");
        task("t", "P", { { "name", "Water" }, { "repeat", "d01" }, { "start_dt", stored(QDateTime::currentDateTime().addDays(-7)) } });
        auto model = makeModel(viewParams("P"));
        const QString occurrence = stored(QDateTime(QDate::currentDate(), QTime(9, 0)));
        // The first call makes the row and returns its uid. This is the result that a later call
        // for the same occurrence has to return as well.
        const QString first = model->storeRepeatInstance("t", occurrence);
        QVERIFY(!first.isEmpty());
        const int rows = TestDatabase::count("aiitems");
        UserPrompt::setFactory([] { return std::make_unique<NoticeRecorder>(); });
        const auto noPrompt = qScopeGuard([] { UserPrompt::setFactory(nullptr); });
        NoticeRecorder::s_notices.clear();
        {
            const RefusedRead refused("aiitems", "repeat_dt");
            // An empty uid means that nothing was stored. Going on as if no row existed would make
            // a second one for the same date.
            QCOMPARE(model->storeRepeatInstance("t", occurrence), QString());
        }
        QCOMPARE(TestDatabase::count("aiitems"), rows);
        QTRY_COMPARE(NoticeRecorder::s_notices, QStringList { QStringLiteral("The change could not be saved.") });
        // With reads working again the stored instance is found: the same uid, and no more rows
        // than before.
        QCOMPARE(model->storeRepeatInstance("t", occurrence), first);
        QCOMPARE(TestDatabase::count("aiitems"), rows);
    }

    void storedValuesReadAsText_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("text beyond ASCII") << "comment" << QVariant(QStringLiteral("Grüße, 東京 🌿")) << QStringLiteral("Grüße, 東京 🌿");
        QTest::newRow("null") << "comment" << QVariant(QVariant::String) << QString();
        QTest::newRow("small integer") << "priority" << QVariant(2) << QStringLiteral("2");
        // This number needs more than 32 bits and would come out wrong if it were read as an int.
        // The real number is put into a text column, so the text must be the plain decimal form.
        QTest::newRow("large integer") << "priority" << QVariant(qlonglong(5000000000)) << QStringLiteral("5000000000");
        QTest::newRow("negative integer") << "priority" << QVariant(-3) << QStringLiteral("-3");
        QTest::newRow("real") << "comment" << QVariant(1.25) << QStringLiteral("1.25");
    }

    // Each stored kind of value reaches the row as the text the list shows.
    void storedValuesReadAsText()
    {
        QFETCH(QString, field);
        // This local value hides the helper function stored() in the rest of the test.
        QFETCH(QVariant, stored);
        QFETCH(QString, shown);
        project("P", "P");
        task("t", "P", { { field, stored } });
        auto model = makeModel(viewParams("P"));
        const QModelIndex row = model->indexForUID("t");
        QVERIFY(row.isValid());
        QCOMPARE(row.siblingAtColumn(ActionModel::getColumnForFieldName(field)).data().toString(), shown);
    }

    // Columns whose texts repeat across rows (project, rule, owner) are kept once per value: every
    // row still shows its own value, through many distinct ones, texts that share a prefix, texts
    // beyond ASCII, the empty text and NULL.
    void repeatedColumnTextsStayPerRow()
    {
        DBTransaction transaction(TestDatabase::master());
        QHash<QString, QStringList> expected;
        // The remainders make values repeat at different distances. For i = 21 the project is
        // Pß21, the rule d21 and the owner NULL; for i = 61 they are P61, d21 again and "owner 1".
        // Rows that share one text thus differ in the others, and P1, P15 and P149 share a prefix.
        for (int i = 0; i < 400; ++i) {
            const QString uid = QStringLiteral("t%1").arg(i);
            const QString projectUID = i % 7 == 0 ? QStringLiteral("Pß%1").arg(i % 150) : QStringLiteral("P%1").arg(i % 150);
            QVariantMap fields;
            QString rule;
            if (i % 5 == 1)
                rule = QStringLiteral("d%1").arg(i % 40, 2, 10, QLatin1Char('0'));
            if (i % 5 != 0)
                fields.insert("repeat", rule);
            fields.insert("task_owner", i % 3 == 0 ? QVariant(QVariant::String) : QVariant(QStringLiteral("owner %1").arg(i % 60)));
            task(uid, projectUID, fields);
            expected.insert(uid, { projectUID, rule, i % 3 == 0 ? QString() : QStringLiteral("owner %1").arg(i % 60) });
        }
        // The commit has to be checked: without it the 400 tasks would be taken back when the
        // transaction goes out of scope.
        QVERIFY(transaction.commit());
        auto model = makeModel(viewParams("INTERNAL REVIEW EVERYTHING"));
        QCOMPARE(model->rowCount(), 400);
        const int project = ActionModel::getColumnForFieldName("aiprojects_uid");
        const int repeat = ActionModel::getColumnForFieldName("repeat");
        const int owner = ActionModel::getColumnForFieldName("task_owner");
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, 0);
            const QStringList want = expected.value(index.siblingAtColumn(2).data().toString());
            // A uid that isn't in the table gives an empty list, and at() on that would stop the
            // program. This check turns it into a plain failure.
            QCOMPARE(want.size(), 3);
            QCOMPARE(index.siblingAtColumn(project).data().toString(), want.at(0));
            QCOMPARE(index.siblingAtColumn(repeat).data().toString(), want.at(1));
            QCOMPARE(index.siblingAtColumn(owner).data().toString(), want.at(2));
        }
    }

    void sums()
    {
        project("P", "P");
        task("half", "P", { { "duration", 60 }, { "progresspercent", 0 } });
        task("full", "P", { { "duration", 60 }, { "progresspercent", 100 } });
        // A duration can also be stored as days, hours and minutes: "0:1:30" is 90 minutes. With
        // the two of 60 that makes 210, and 150 for "full" with this subtask.
        task("old", "P", { { "duration", "0:1:30" }, { "super_uid", "full" } });
        task("none", "P", { { "progresspercent", 100 } });
        auto model = makeModel(viewParams("P"));
        QCOMPARE(model->sumDurationForIndex(QModelIndex()), 210);
        QCOMPARE(model->sumDurationForIndex(model->indexForUID("full")), 150);
        QCOMPARE(model->sumProgressForIndex(model->indexForUID("half")), 0);
        QCOMPARE(model->sumProgressForIndex(model->indexForUID("none")), 0);
        // Progress is weighted by duration: 60 minutes at 100 percent out of 210 is 28.57, cut to
        // 28. A task without duration has no weight, which is why "none" gives 0 in spite of its
        // 100 percent.
        QCOMPARE(model->sumProgressForIndex(QModelIndex()), 28);
        // The list's totals, kept between readings, follow a change of a row and a reload.
        QVERIFY(model->setData(model->indexForUID("half").siblingAtColumn(21), 120));
        QCOMPARE(model->sumDurationForIndex(QModelIndex()), 270);
        QVERIFY(runSQL("update aiitems set progresspercent=100 where uid='half'"));
        model->reloadItems();
        QCOMPARE(model->sumProgressForIndex(QModelIndex()), 66);
        task("a", "Q", { { "duration", 60 }, { "progresspercent", 0 } });
        task("b", "Q", { { "duration", 60 }, { "progresspercent", 100 } });
        QCOMPARE(makeModel(viewParams("Q"))->sumProgressForIndex(QModelIndex()), 50);

        // The whole list's sums are kept as rows come, change, are read again and go: they stay
        // what a fresh load of the list sums.
        const QString added = model->appendRowAsSibling(-1, QModelIndex(), -1, QString(), QString(), QString(), QString(), true);
        QVERIFY(!added.isEmpty());
        QVERIFY(model->setData(model->indexForUID(added).siblingAtColumn(21), 45));
        QVERIFY(model->setData(model->indexForUID(added).siblingAtColumn(24), 20));
        QVERIFY(model->setData(model->indexForUID("half").siblingAtColumn(24), 50));
        QVERIFY(runSQL("update aiitems set duration='0:2:00', progresspercent=10 where uid='old'"));
        model->reloadItemWithUID("old");
        const auto sumsOf = [](ActionModel &list) {
            return QPair<int, int>(list.sumDurationForIndex(QModelIndex()), list.sumProgressForIndex(QModelIndex()));
        };
        // A fresh model is compared first and fixed figures second. Durations are 120, 60, 120 and
        // 45, in all 345. The weighted progress is 6000 + 6000 + 1200 + 900 = 14100, and divided
        // by 345 that is 40.
        QCOMPARE(sumsOf(*model), sumsOf(*makeModel(viewParams("P"))));
        QCOMPARE(sumsOf(*model), qMakePair(345, 40));
        // The subtask "old" goes with its parent "full", so both leave the sums: 120 + 45 = 165
        // minutes, and 6900 divided by 165 is 41.
        QVERIFY(model->removeRows(model->indexForUID("full").row(), 1));
        QCOMPARE(sumsOf(*model), qMakePair(165, 41));
    }

    void indexesOfTheModelContract()
    {
        buildProjectFixture();
        auto model = makeModel(viewParams("P1"));
        const QModelIndex t2 = model->indexForUID("t2");
        // Children hang on column 0 alone, as Qt's tree views expect. The same row asked through
        // column 1 has none.
        QCOMPARE(model->rowCount(model->index(t2.row(), 1)), 0);
        QVERIFY(model->rowCount(t2) > 0);
        QVERIFY(!model->index(-1, 0).isValid());
        QVERIFY(!model->index(0, 27).isValid());
        QCOMPARE(model->flags(QModelIndex()), Qt::NoItemFlags);
        QVERIFY(model->flags(t2) & Qt::ItemIsEditable);
        QVERIFY(!model->data(t2, Qt::DecorationRole).isValid());
        QCOMPARE(model->data(t2, 258).toString(), QStringLiteral("t2"));
        // The copy belongs to the caller, hence the unique_ptr. It has the same key and parameters
        // but reads for itself, and true switches on the recently completed section, which shows
        // as t3 at the end.
        auto copy = std::unique_ptr<ActionModel>(model->duplicateModel(true));
        QCOMPARE(dump(*copy), dump(*model) + QStringLiteral(",RC:P1[t3]"));
        QVERIFY(copy->showRecentlyCompleted());
        QCOMPARE(copy->selectedProjectUID(), QStringLiteral("P1"));
    }
};

// Supplies the program's main function for this test class. The .moc include after it is needed
// because a class with Q_OBJECT is declared in a source file and not in a header.
PLUMDECK_TEST_MAIN(TestActionModel)
#include "tst_actionmodel.moc"
