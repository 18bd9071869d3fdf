/*
 * Reads the task model's views, counts, edits and searches from a PostgreSQL database and compares
 * them with literal trees or with the same run on SQLite. initTestCase opens one server database
 * with the project fixture, and the tests after it work on that database, so tasks and edits of
 * one test are still there for the next. The two comparisons against SQLite each open a fresh
 * database of either kind and rebuild the fixtures, since fixtures and models work on whichever
 * database was opened last. Tests that depend on today pin the clock, and cleanup resets it.
 */
#include "actionmodelfixture.h"
#include "dbindexes.h"
#include "logcapture.h"
#include "noticerecorder.h"
#include "testenvironment.h"

#include <QAbstractItemModelTester>

using namespace Fixture;

// The view statements and the loader against a real PostgreSQL server (started by scripts/test):
// the same fixture must give the same trees as on SQLite.
class TestPostgresActionModel : public QObject
{
    Q_OBJECT

    static QDateTime at(const char *text)
    {
        // The result is in local time. Where a test uses a TimeZoneGuard it has to stand before
        // the first call, or the same text would name another instant.
        return QDateTime::fromString(QString::fromLatin1(text), QStringLiteral("yyyy-MM-dd HH:mm"));
    }

private slots:
    void initTestCase()
    {
        PLUMDECK_REQUIRE_POSTGRES();
        QVERIFY(!TestDatabase::openFreshPostgres().isEmpty());
        // Without this check the tests below could run on another kind of database and pass
        // without touching the server's SQL.
        QVERIFY(isPostgres());
        buildProjectFixture();
    }

    void cleanup()
    {
        // QtTest runs cleanup after a failed test as well, so a clock or prompt factory set by a
        // test that returned early does not reach the next one.
        ActionModel::setCurrentDateTimeForTesting(QDateTime());
        UserPrompt::setFactory(nullptr);
    }

    void projectViews_data()
    {
        QTest::addColumn<int>("which");
        const auto cases = projectViewCases();
        // A row carries just the index of its case. projectViews calls projectViewCases() again
        // and picks by that index, so both calls have to return the cases in the same order.
        for (int i = 0; i < cases.size(); ++i)
            QTest::newRow(cases.at(i).name) << i;
    }

    void projectViews()
    {
        QFETCH(int, which);
        const ViewCase c = projectViewCases().at(which);
        auto model = makeModel(c.viewParams);
        // The tester checks the model's indexes and parents when it is built and on later model
        // signals; in this mode a broken rule fails the test. Declared after the model, it is
        // destroyed before it.
        QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(dump(*model), c.expected);
        // The count comes from countFor and not from the loaded tree, and it is compared with
        // top-level rows alone, so only cases marked for it are checked.
        if (c.countEqualsTopRows)
            QCOMPARE(countFor(*model, c.viewParams), model->rowCount());
    }

    void repeatOccurrencesAndCounts()
    {
        TimeZoneGuard tz("Europe/Berlin");
        ClockGuard clock(at("2024-03-13 10:00"));
        // The clock stands on Wednesday 13 March and R1 starts on Monday 4 March. Two occurrences
        // fall into the week, Monday 11 and Thursday 14, each with a row of its own; with the task
        // reviewed on the 12th that makes the count of 3.
        task("R1", "PR", { { "repeat", "w01:0100100" }, { "start_dt", stored(at("2024-03-04 09:00")) } });
        task("plain", "PR", { { "review_dt", stored(at("2024-03-12 09:00")) } });
        ModelParams s = viewParams("INTERNAL REVIEW THIS WEEK", ActionModel::LoadByInternalUID);
        auto model = makeModel(s);
        QCOMPARE(dump(*model), QStringLiteral("R1@03-14,R1@03-11,plain"));
        QCOMPARE(countFor(*model, s), 3);
        // A stored instance of R1 for the occurrence of 11 March at 09:00, already deleted. It
        // takes the place of the generated row and is hidden itself, so after the reload that day
        // is gone while the 14th stays.
        task("inst", "PR", { { "repeat_super_uid", "R1" }, { "repeat_dt", stored(at("2024-03-11 09:00")) },
                             { "deleted_flag", 1 } });
        model->reloadItems();
        QCOMPARE(dump(*model), QStringLiteral("R1@03-14,plain"));
        {
            // As the dashboard makes it, beside another date panel from one read.
            const ActionModel::RepeatingTasksShared shared;
            // This model is dropped at once. It is built first so that the week's model comes
            // second while the shared object lives, and must still leave out the deleted
            // occurrence.
            makeModel(viewParams("INTERNAL REVIEW TODAY", ActionModel::LoadByInternalUID));
            QCOMPARE(dump(*makeModel(s)), QStringLiteral("R1@03-14,plain"));
        }

        ModelParams next = viewParams("INTERNAL REVIEW NEXT STEPS");
        next.from = at("2024-03-10 00:00");
        next.till = at("2024-03-17 23:59");
        next.reviewScope = 1;
        next.templates = 1;
        auto withTemplates = makeModel(next);
        QCOMPARE(dump(*withTemplates), QStringLiteral("R1@03-14,plain,RT[R1]"));
        // R1 now stands both as an occurrence in row 0 and below the third top row. The lookup has
        // to find the latter: an occurrence at top level has an invalid parent, whose row is -1.
        QCOMPARE(withTemplates->indexForUID("R1").parent().row(), 2);
    }

    void viewIndexesAreIdempotent()
    {
        QVERIFY(DBIndexes::ensure(TestDatabase::master()));
        // The second call meets the indexes the first one left and must succeed too. Index names
        // are unique within a schema, so a count of 3 means that each of the three exists.
        QVERIFY(DBIndexes::ensure(TestDatabase::master()));
        QCOMPARE(TestDatabase::count("pg_indexes", "schemaname = current_schema() and indexname in ('aiitems_super_uid',"
                                                   " 'aiitems_repeat_super_uid', 'aiitemsorting_itemuid')"),
                 3);
    }

    void setDataAndChangeLog()
    {
        auto model = makeModel(viewParams("PS", ActionModel::LoadBySharedProjectUID));
        const QModelIndex title = model->indexForUID("ps1");
        QVERIFY(model->setData(title, QStringLiteral("it's shared")));
        QCOMPARE(TestDatabase::value("select name from aiitems where uid='ps1'").toString(), QStringLiteral("it's shared"));
        // An absolute count, so no earlier test on this database may have edited ps1. Each
        // successful setData adds one row: 1 here, 3 after the priority and the review date.
        QCOMPARE(TestDatabase::count("aisynclog", "uid='ps1' and changetype='UPDATE'"), 1);
        QVERIFY(model->setData(model->index(title.row(), 4), QStringLiteral("3")));
        QCOMPARE(TestDatabase::value("select priority from aiitems where uid='ps1'").toInt(), 3);
        // A null text clears the date: the column must hold NULL afterwards, not an empty value.
        QVERIFY(model->setData(model->index(title.row(), 15), QVariant(QVariant::String)));
        QVERIFY(TestDatabase::value("select review_dt from aiitems where uid='ps1'").isNull());
        QCOMPARE(TestDatabase::count("aisynclog", "uid='ps1'"), 3);
        // A value the column cannot take fails without a change-log row.
        QVERIFY(!model->setData(model->index(title.row(), 4), QStringLiteral("high")));
        QCOMPARE(TestDatabase::count("aisynclog", "uid='ps1'"), 3);
        // The model must go on showing the stored 3 as well, not the refused text.
        QCOMPARE(model->index(title.row(), 4).data().toString(), QStringLiteral("3"));
    }

    // A text longer than its varchar column, which SQLite would store, is refused here: the user is
    // told the limit, not to look at the disk.
    void overlongTextIsToldWithItsLimit_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("explanation");
        const QString limit = QStringLiteral("The text is longer than the database takes: at most %1 characters. "
                                             "The task keeps what was stored before.");
        // One character over the limit, 256 against 255, and likewise 1025 against 1024 for the
        // link: the shortest texts that have to be refused.
        QTest::newRow("title") << "name" << QString(256, QLatin1Char('n')) << limit.arg(255);
        QTest::newRow("link") << "url" << QString(1025, QLatin1Char('u')) << limit.arg(1024);
        // Refused for another reason than length, so it must get the general explanation and no
        // limit.
        QTest::newRow("not a number") << "priority" << "high"
                                      << "The database did not take it, so the task keeps what was stored before. Check "
                                         "that the database file can be written and that the disk has room.";
    }

    void overlongTextIsToldWithItsLimit()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, explanation);
        auto model = makeModel(viewParams("PS", ActionModel::LoadBySharedProjectUID));
        const QModelIndex title = model->indexForUID("ps1");
        const QString select = "select " + field + " from aiitems where uid='ps1'";
        const QVariant before = TestDatabase::value(select);
        const int logged = TestDatabase::count("aisynclog", "uid='ps1'");
        UserPrompt::setFactory([] { return std::make_unique<ExplainedNotices>(); });
        // A notice still due from an earlier write is shown first.
        QTest::qWait(0);
        // Cleared after the wait, or an older notice would stay in the list and break the exact
        // comparison below.
        ExplainedNotices::s_explanations.clear();
        QVERIFY(!model->setData(model->index(title.row(), ActionModel::getColumnForFieldName(field)), value));
        QCOMPARE(TestDatabase::value(select), before);
        QCOMPARE(TestDatabase::count("aisynclog", "uid='ps1'"), logged);
        // The notice may come only once the event loop runs, after setData has returned, so the
        // list is polled until it holds exactly this one text.
        QTRY_COMPARE(ExplainedNotices::s_explanations, QStringList { explanation });
    }

    // Every kind of view statement runs on PostgreSQL and gives the rows it gives on SQLite.
    void viewsAsOnSQLite()
    {
        // Pinned outside the lambda, so that both databases are read at the same moment.
        ClockGuard clock(at("2024-03-13 10:00"));
        const auto dumps = [] {
            buildProjectFixture();
            buildReviewFixture(QDate(2024, 3, 13));
            QStringList result;
            for (const PlanCase &c : planViewCases()) {
                LogCapture log;
                auto model = makeModel(c.viewParams);
                result << QString::fromLatin1(c.name) + QStringLiteral(": ") + dump(*model) + QStringLiteral(" / ")
                        + QString::number(countFor(*model, c.viewParams));
                // A failed statement could look like an empty view. The extra entry makes the
                // lists differ when it fails on one database only.
                if (log.contains(QStringLiteral("failed:")))
                    result << QStringLiteral("a statement failed");
            }
            return result;
        };
        QVERIFY(!TestDatabase::openFreshSQLite().isEmpty());
        const QStringList onSQLite = dumps();
        QVERIFY(!TestDatabase::openFreshPostgres().isEmpty());
        QCOMPARE(dumps(), onSQLite);
        QVERIFY(onSQLite.filter(QStringLiteral(": / 0")).size() < onSQLite.size() / 4);
    }

    // Whether a task written elsewhere leaves a list alone reads the same on PostgreSQL as on
    // SQLite (the statement that climbs a task's parents above all), for every task of the fixtures.
    void writtenTasksLeaveListAloneAsOnSQLite()
    {
        ClockGuard clock(at("2024-03-13 10:00"));
        const auto answers = [] {
            buildProjectFixture();
            buildReviewFixture(QDate(2024, 3, 13));
            LogCapture log;
            auto model = makeModel(viewParams("INTERNAL REVIEW TODAY"));
            QStringList result;
            QSqlQuery query(TestDatabase::master());
            if (!query.exec(QStringLiteral("select uid from aiitems order by uid")))
                return QStringList { QStringLiteral("no tasks read") };
            while (query.next()) {
                const QString uid = query.value(0).toString();
                result << uid + (model->writtenTasksLeaveListAlone({ uid }) ? QStringLiteral(" alone") : QStringLiteral(" read"));
            }
            if (log.contains(QStringLiteral("failed:")))
                result << QStringLiteral("a statement failed");
            return result;
        };
        QVERIFY(!TestDatabase::openFreshSQLite().isEmpty());
        const QStringList onSQLite = answers();
        // Both answers have to occur, otherwise a function that gives the same answer for every
        // task would pass the comparison.
        QVERIFY(!onSQLite.filter(QStringLiteral(" alone")).isEmpty());
        QVERIFY(!onSQLite.filter(QStringLiteral(" read")).isEmpty());
        QVERIFY(!onSQLite.contains(QStringLiteral("a statement failed")));
        // Opened last, so the server's database is the current one again when this test ends.
        QVERIFY(!TestDatabase::openFreshPostgres().isEmpty());
        QCOMPARE(answers(), onSQLite);
    }

    // Next Steps' occurrences around the days the clocks change, read through the server's branch.
    void occurrenceTextsAcrossClockChanges_data() { clockChangeData(); }
    void occurrenceTextsAcrossClockChanges() { checkClockChange(); }

    // A search finds a formatted note by its text, not by its HTML, in the server's SQL.
    void searchMatchesNoteText_data() { noteSearchData(); }
    void searchMatchesNoteText() { checkNoteSearch(); }

    // Review windows at a day boundary east of UTC (+0530).
    void reviewViews()
    {
        // Last: it leaves a database of its own behind.
        QVERIFY(!TestDatabase::openFreshPostgres().isEmpty());
        TimeZoneGuard tz("Asia/Kolkata");
        // Ten past midnight in India is 18:40 UTC on 12 March. Windows cut at UTC days would be a
        // day early and give other rows.
        ClockGuard clock(at("2024-03-13 00:10"));
        buildReviewFixture(QDate(2024, 3, 13));
        // The views overlap: a is listed under TODAY, OVERDUE and THIS WEEK, while h is overdue
        // but outside the week.
        const QVector<QPair<QString, QString>> views {
            { "INTERNAL REVIEW TODAY", "a,n,b" },
            { "INTERNAL REVIEW TOMORROW", "e,f" },
            { "INTERNAL REVIEW OVERDUE", "h,g,d,a" },
            { "INTERNAL REVIEW THIS WEEK", "g,d,a,n,b,c,e,f,i" },
            { "INTERNAL REVIEW SOMEDAY", "j" },
        };
        for (const auto &view : views) {
            ModelParams s = viewParams(view.first);
            // The expected texts give the rows in this order, so the sort order is part of the
            // comparison.
            s.sortOrder = 3;
            auto model = makeModel(s);
            QCOMPARE(dump(*model), view.second);
            QCOMPARE(countFor(*model, s), model->rowCount());
        }
    }
};

PLUMDECK_TEST_MAIN(TestPostgresActionModel)
#include "tst_postgresactionmodel.moc"
