// Loading task views through ActionModel beside a plain read of the same rows through SQLite's C API.
//
// Libraries of 1 000, 10 000 and 100 000 tasks shaped like a user's file (benchlibrary.h), never
// analysed. Each view reports
//   rows          rows the view shows (tasks, occurrences and section rows)
//   plain_rows    rows the plain read returns
//   model_us_row  CPU microseconds per shown row through the model (construction to release)
//   plain_us_row  CPU microseconds per row of the plain read
//   ratio         model time / plain time, both measured in every iteration
// The plain reads are the statements a C program would run for the same rows, each pinned to the
// index that narrows it (or to a scan where none does).
//
// BM_Assignments/<case>/N: one task's assignments of the library's busiest context, as a click
// reaches them (model_us, plain_us, ratio):
//   0 duplicate  the four role lists a duplicate copies (R, A, C, I)
//   1 picker     the picker of a role built for the task (its assignments, then every context)
//   2 assign     the busy context assigned to the task and taken off again, each with its log row
// BM_PlaceInboxRow/N: a task written into the inbox, the library's largest list, elsewhere takes its
// row in place, the list's own statement read for its uid alone (model_us, plain_us, ratio).
// Run: scripts/bench, or bench_actionmodel --benchmark_counters_tabular=true

#include "actionmodel.h"
#include "benchlibrary.h"
#include "contextmodel.h"
#include "localtimezone.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace BenchSupport;

const std::string kColumns = "ai.uid, ai.name, ai.type, ai.aiprojects_uid, ai.priority, ai.start_dt, ai.end_dt, ai.completed_dt, "
                             "ai.flagged, ai.category, ai.task_type, ai.task_owner, ai.delegatedto, ai.informonprogress, "
                             "ai.comment, ai.review_dt, ai.consulted, ai.location, ai.url, ai.deleted_flag, ai.repeat, "
                             "ai.duration, ai.super_uid, ai.protectionlevel, ai.progresspercent, ai.repeat_super_uid, ai.repeat_dt";
const std::string kSelect = "select " + kColumns + " from aiitems ai ";
const std::string kLive = " and coalesce(ai.deleted_flag, 0)=0"
                          " and (ai.protectionlevel <= 2 or ai.protectionlevel is null or ai.protectionlevel = '')";
// Review views count only NULL as open, project views the empty text too.
const std::string kLiveOpen = kLive + " and +ai.completed_dt is null";
const std::string kLiveOpenProject = kLive + " and coalesce(ai.completed_dt, '')=''";
const std::string kOrder = " order by coalesce(ai.completed_dt, 'ZZZZZZ') desc, ai.flagged desc, ai.priority desc, "
                           "coalesce(ai.review_dt, '') asc, ai.id asc";

struct View
{
    QString key;
    int loadflag = 0;
    QString search;
    QDateTime from;
    QDateTime till;
    int completedflag = 1;
    int inPlace = 0;
    std::vector<PlainStatement> plain;
};

QString stored(const QDateTime &dt)
{
    return XAHelper::toStoredDateTimeText(dt);
}

// The plain reads of a date window: the rows of any of the three dates, the repeating tasks that
// may fall in it, and their stored instances.
void addWindowReads(View &v)
{
    const QString f = stored(v.from);
    const QString t = stored(v.till);
    std::string dates;
    for (const char *field : { "review_dt", "start_dt", "end_dt" }) {
        dates += std::string(dates.empty() ? "" : " or ") + "(ai." + field + " >= ? and ai." + field + " <= ? and ai." + field
            + " <> '')";
    }
    v.plain.push_back({ kSelect + "where (" + dates + ")" + kLiveOpen + kOrder, { f, t, f, t, f, t } });
    v.plain.push_back({ kSelect + "indexed by aiitems_repeat where ai.repeat > ? and ((ai.start_dt <= ? and (ai.end_dt is null or "
                                  "ai.end_dt = '' or ai.end_dt >= ?)) or (ai.review_dt >= ? and ai.review_dt <= ?))"
                            + kLiveOpen,
                        { QString(QLatin1String("")), t, f, f, t } });
    v.plain.push_back({ "select repeat_super_uid, repeat_dt from aiitems indexed by aiitems_repeat_dt where repeat_dt >= ? and "
                        "repeat_dt <= ? and repeat_super_uid <> ''",
                        { f, t } });
}

View viewFor(const Library &lib, const std::string &name)
{
    View v;
    const QString folder = QString::fromStdString(lib.folder);
    if (name == "project_folder") {
        v.key = folder;
        v.inPlace = 1;
        v.plain.push_back({ "with recursive sub(uid) as (select ? union select p.uid from aiprojects p join sub on p.super_uid = sub.uid "
                            "where coalesce(p.deleted_flag, 0)=0) select " + kColumns + " from sub cross join aiitems ai "
                            "indexed by aiitems_aiprojects_uid on ai.aiprojects_uid = sub.uid where 1" + kLiveOpenProject + kOrder,
                            { folder } });
    } else if (name == "project" || name == "inbox") {
        v.key = name == "inbox" ? QStringLiteral("GLOBAL INBOX") : QString::fromStdString(lib.project);
        v.plain.push_back({ kSelect + "indexed by aiitems_aiprojects_uid where ai.aiprojects_uid = ?" + kLiveOpenProject + kOrder,
                            { v.key } });
    } else if (name == "context") {
        v.key = QString::fromStdString(lib.context);
        v.loadflag = ActionModel::LoadByContextUID;
        v.inPlace = 2;
        v.plain.push_back({ "with recursive sub(uid) as (select ? union select c.uid from aicontexts c join sub on c.super_uid = sub.uid "
                            "where coalesce(c.deleted_flag, 0)=0) select " + kColumns + ", ac.contextuid from sub cross join "
                            "aiitemcontext ac indexed by aiitemcontext_contextuid on ac.contextuid = sub.uid cross join aiitems ai "
                            "indexed by aiitems_uid on ai.uid = ac.itemuid where coalesce(ac.deleted_flag, 0)=0" + kLiveOpen + kOrder,
                            { v.key } });
    } else if (name == "today" || name == "overdue") {
        v.key = name == "today" ? QStringLiteral("INTERNAL REVIEW TODAY") : QStringLiteral("INTERNAL REVIEW OVERDUE");
        const QString till = stored(ActionModel::getEndDateForReviewView(v.key));
        if (name == "today")
            v.plain.push_back({ kSelect + "indexed by aiitems_review_dt where ai.review_dt >= ? and ai.review_dt <= ?" + kLiveOpen + kOrder,
                                { stored(ActionModel::getStartDateForReviewView(v.key)), till } });
        else
            v.plain.push_back({ kSelect + "indexed by aiitems_review_dt where ai.review_dt <= ?" + kLiveOpen + kOrder, { till } });
    } else if (name == "someday") {
        v.key = QStringLiteral("INTERNAL REVIEW SOMEDAY");
        v.plain.push_back({ kSelect + "indexed by aiitems_review_dt where ai.review_dt is null" + kLiveOpen + kOrder, {} });
    } else if (name == "nextsteps_today" || name == "nextsteps_week") {
        // The library's date entries: the next steps of a filter-bar bucket, by all three dates.
        const QString bucket = name == "nextsteps_today" ? QStringLiteral("INTERNAL REVIEW TODAY") : QStringLiteral("INTERNAL REVIEW THIS WEEK");
        v.key = QStringLiteral("INTERNAL REVIEW NEXT STEPS");
        v.from = ActionModel::getStartDateForReviewView(bucket);
        v.till = ActionModel::getEndDateForReviewView(bucket);
        addWindowReads(v);
    } else if (name == "repeating") {
        v.key = QStringLiteral("INTERNAL REVIEW REPEATING");
        v.plain.push_back({ kSelect + "indexed by aiitems_repeat where ai.repeat > ?" + kLiveOpen + kOrder,
                            { QString(QLatin1String("")) } });
    } else if (name == "completed") {
        v.key = QStringLiteral("GLOBAL COMPLETED");
        v.completedflag = 0;
        v.plain.push_back({ kSelect + "indexed by aiitems_completed_dt where ai.completed_dt is not null" + kLive
                                + " order by ai.completed_dt desc, ai.id asc",
                            {} });
    } else {
        // Views that no index narrows: a scan.
        std::string condition;
        if (name == "flagged") {
            v.key = QStringLiteral("INTERNAL REVIEW FLAGGED");
            condition = "ai.flagged = 1";
        } else if (name == "priority") {
            v.key = QStringLiteral("INTERNAL REVIEW PRIORITY");
            condition = "ai.priority > 0";
        } else if (name == "duration") {
            v.key = QStringLiteral("INTERNAL REVIEW DURATION");
            condition = "(ai.duration is null or ai.duration = '')";
        } else if (name == "everything") {
            v.key = QStringLiteral("INTERNAL REVIEW EVERYTHING");
            condition = "1";
        } else if (name == "search") {
            v.key = folder;
            v.search = QStringLiteral("review");
            condition = "(upper(ai.name) like upper(?) or upper(ai.location) like upper(?) or upper(ai.task) like upper(?) or "
                        "upper(ai.comment) like upper(?))";
        }
        const QVariantList binds = v.search.isEmpty() ? QVariantList() : QVariantList { QStringLiteral("%review%"), QStringLiteral("%review%"), QStringLiteral("%review%"), QStringLiteral("%review%") };
        v.plain.push_back({ kSelect + "not indexed where " + condition + kLiveOpen + kOrder, binds });
    }
    return v;
}

std::unique_ptr<ActionModel> makeModel(const LibraryDatabase &b, const View &v)
{
    return std::make_unique<ActionModel>(b.db, v.key, v.loadflag, v.search, v.from, v.till, 0, v.completedflag, 0, QString(),
                                         QString(), 0, 2, v.inPlace, 7, -1, -1, 0, false);
}

void BM_LoadView(benchmark::State &state, const std::string &name)
{
    LibraryDatabase &b = libraryDatabase(int(state.range(0)));
    const View v = viewFor(b.library, name);
    double modelSeconds = 0;
    double plainSeconds = 0;
    size_t rows = 0;
    size_t plainRows = 0;
    for (auto _ : state) {
        // A load counts from construction to the release of every node.
        const double m0 = cpuSeconds();
        auto model = makeModel(b, v);
        const double m1 = cpuSeconds();
        rows = size_t(model->flatListOfAllIndexes(QModelIndex()).size());
        const double m2 = cpuSeconds();
        model.reset();
        const double m3 = cpuSeconds();
        plainRows = plainRead(b.handle, v.plain);
        const double p1 = cpuSeconds();
        const double modelTime = (m1 - m0) + (m3 - m2);
        modelSeconds += modelTime;
        plainSeconds += p1 - m3;
        state.SetIterationTime(modelTime);
    }
    const double iterations = double(state.iterations());
    state.counters["rows"] = double(rows);
    state.counters["plain_rows"] = double(plainRows);
    state.counters["model_us_row"] = rows ? modelSeconds / iterations / double(rows) * 1e6 : 0;
    state.counters["plain_us_row"] = plainRows ? plainSeconds / iterations / double(plainRows) * 1e6 : 0;
    state.counters["ratio"] = plainSeconds > 0 ? modelSeconds / plainSeconds : 0;
}

void reportMicroseconds(benchmark::State &state, double modelSeconds, double plainSeconds)
{
    state.counters["ratio"] = plainSeconds > 0 ? modelSeconds / plainSeconds : 0;
    state.counters["model_us"] = modelSeconds / double(state.iterations()) * 1e6;
    state.counters["plain_us"] = plainSeconds / double(state.iterations()) * 1e6;
}

// One field edit with its change-log row, beside the same two statements through the C API.
void BM_EditField(benchmark::State &state)
{
    LibraryDatabase &b = libraryDatabase(int(state.range(0)));
    ActionModel model(b.db, QString::fromStdString(b.library.project), 0, QString(), QDateTime(), QDateTime(), 0, 1, 0,
                      QString(), QString(), 0, 2, 0, 7, -1, -1, 0, false);
    const QModelIndex index = model.index(0, 0);
    const std::string uid = model.index(0, 2).data().toString().toStdString();
    Statement update(b.handle, "update aiitems set name = ? where uid = ?");
    Statement log(b.handle, "insert into aisynclog (changetype, tablename, uid, dts) values ('UPDATE', 'aiitems', ?, ?)");
    double modelSeconds = 0;
    double plainSeconds = 0;
    int n = 0;
    for (auto _ : state) {
        const QString name = QStringLiteral("Edited %1").arg(++n);
        const double m0 = cpuSeconds();
        if (!model.setData(index, name))
            std::abort();
        const double m1 = cpuSeconds();
        const std::string plainName = name.toStdString();
        const double p0 = cpuSeconds();
        exec(b.handle, "begin");
        update.text(1, plainName).text(2, uid).run();
        log.text(1, uid).text(2, XAHelper::currentStoredDateTimeText().toStdString()).run();
        exec(b.handle, "commit");
        const double p1 = cpuSeconds();
        modelSeconds += m1 - m0;
        plainSeconds += p1 - p0;
        state.SetIterationTime(m1 - m0);
    }
    reportMicroseconds(state, modelSeconds, plainSeconds);
}

// A task written into the inbox, the library's largest list, elsewhere (through the C API,
// untimed): it takes its row in place, the list's own statement read for its uid alone.
void BM_PlaceInboxRow(benchmark::State &state)
{
    LibraryDatabase &b = libraryDatabase(int(state.range(0)));
    ActionModel model(b.db, QStringLiteral("GLOBAL INBOX"), 0, QString(), QDateTime(), QDateTime(), 0, 1, 0, QString(),
                      QString(), 0, 2, 0, 7, -1, -1, 0, false);
    Statement insert(b.handle, "insert into aiitems (uid, name, aiprojects_uid, super_uid, deleted_flag) "
                               "values (?, 'Added', 'GLOBAL INBOX', '', 0)");
    double modelSeconds = 0;
    double plainSeconds = 0;
    // Across the warm-up and the timed runs: each task is new to the list.
    static int n = 0;
    for (auto _ : state) {
        const std::string uid = "PLACED" + std::to_string(++n);
        insert.text(1, uid).run();
        const QString shown = QString::fromStdString(uid);
        const double m0 = cpuSeconds();
        if (!model.placeTaskRowInPlace(shown))
            std::abort();
        const double m1 = cpuSeconds();
        plainRead(b.handle, { { kSelect + "indexed by aiitems_uid where ai.uid = ?" + kLiveOpenProject, { shown } } });
        const double p1 = cpuSeconds();
        modelSeconds += m1 - m0;
        plainSeconds += p1 - m1;
        state.SetIterationTime(m1 - m0);
    }
    reportMicroseconds(state, modelSeconds, plainSeconds);
}

// A task of the middling project that the busiest context is not assigned to.
std::string taskWithoutContext(const LibraryDatabase &b)
{
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(b.handle,
                       "select uid from aiitems where aiprojects_uid=? and coalesce(deleted_flag, 0)=0 and not exists "
                       "(select 1 from aiitemcontext where itemuid=aiitems.uid and contextuid=?) order by id limit 1",
                       -1, &statement, nullptr);
    sqlite3_bind_text(statement, 1, b.library.project.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(statement, 2, b.library.context.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(statement) != SQLITE_ROW)
        std::abort();
    const std::string uid = reinterpret_cast<const char *>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    return uid;
}

void BM_Assignments(benchmark::State &state)
{
    LibraryDatabase &b = libraryDatabase(int(state.range(1)));
    const int which = int(state.range(0));
    ActionModel model(b.db, QString::fromStdString(b.library.project), 0, QString(), QDateTime(), QDateTime(), 0, 1, 0,
                      QString(), QString(), 0, 2, 0, 7, -1, -1, 0, false);
    const std::string task = taskWithoutContext(b);
    const QString uid = QString::fromStdString(task);
    const QString context = QString::fromStdString(b.library.context);
    const QString live = QStringLiteral("coalesce(deleted_flag, 0)=0");
    const char *const roles[] = { "R", "A", "C", "I" };
    // The plain statements, each led by the task's index.
    std::vector<PlainStatement> duplicate;
    for (const char *role : roles) {
        duplicate.push_back({ "select cs.uid from aiitemcontext ic indexed by aiitemcontext_itemuid cross join aicontexts cs "
                              "on cs.uid = ic.contextuid where coalesce(cs.deleted_flag, 0)=0 and coalesce(ic.deleted_flag, 0)=0 "
                              "and ic.type=? and ic.itemuid=? order by cs.subject",
                              { QString::fromLatin1(role), uid } });
    }
    const std::vector<PlainStatement> picker {
        { "select contextuid, uid from aiitemcontext indexed by aiitemcontext_itemuid where itemuid=? and "
          "coalesce(deleted_flag, 0)=0 and type=? order by id",
          { uid, QStringLiteral("R") } },
        { "select uid, super_uid, subject, type, viewsettings from aicontexts where coalesce(deleted_flag, 0)=0 "
          "order by subject, id",
          {} },
    };
    const std::string assigned = "select uid from aiitemcontext indexed by aiitemcontext_itemuid where itemuid=? and contextuid=? "
                                 "and coalesce(deleted_flag, 0)=0";
    Statement insert(b.handle, "insert into aiitemcontext (itemuid, contextuid, uid, type) values (?, ?, ?, '')");
    Statement remove(b.handle, "update aiitemcontext indexed by aiitemcontext_itemuid set deleted_flag=1 where itemuid=? and "
                               "contextuid=? and coalesce(deleted_flag, 0)=0 and coalesce(type, '')=''");
    Statement log(b.handle, "insert into aisynclog (changetype, tablename, uid, dts) values (?, 'aiitemcontext', ?, ?)");
    double modelSeconds = 0;
    double plainSeconds = 0;
    size_t rows = 0;
    for (auto _ : state) {
        const double m0 = cpuSeconds();
        if (which == 0) {
            rows = 0;
            for (const char *role : roles)
                rows += size_t(model.getContextUIDListForItemUID(uid, QString::fromLatin1(role)).size());
        } else if (which == 1) {
            ContextModel picked(b.db, uid, QStringLiteral("R"));
            rows = size_t(picked.rowCount());
        } else if (!model.addContextToItemUID(context, uid, QString()) || !model.removeContextFromTaskUID(context, uid, QString())) {
            std::abort();
        }
        const double m1 = cpuSeconds();
        if (which == 0) {
            plainRead(b.handle, duplicate);
        } else if (which == 1) {
            plainRead(b.handle, picker);
        } else {
            const std::string now = XAHelper::currentStoredDateTimeText().toStdString();
            const std::string row = XAHelper::createUID().toStdString();
            exec(b.handle, "begin");
            plainRead(b.handle, { { assigned, { uid, context } } });
            insert.text(1, task).text(2, b.library.context).text(3, row).run();
            log.text(1, "INSERT").text(2, row).text(3, now).run();
            exec(b.handle, "commit");
            exec(b.handle, "begin");
            plainRead(b.handle, { { assigned, { uid, context } } });
            remove.text(1, task).text(2, b.library.context).run();
            log.text(1, "UPDATE").text(2, row).text(3, now).run();
            exec(b.handle, "commit");
        }
        const double p1 = cpuSeconds();
        modelSeconds += m1 - m0;
        plainSeconds += p1 - m1;
        state.SetIterationTime(m1 - m0);
    }
    state.counters["rows"] = double(rows);
    reportMicroseconds(state, modelSeconds, plainSeconds);
}

} // namespace

#define VIEW(name)                                                                 \
    BENCHMARK_CAPTURE(BM_LoadView, name, std::string(#name))->Apply(smallSizes); \
    BENCHMARK_CAPTURE(BM_LoadView, name, std::string(#name))->Apply(largeSize)
VIEW(project_folder);
VIEW(project);
VIEW(inbox);
VIEW(context);
VIEW(today);
VIEW(overdue);
VIEW(someday);
VIEW(nextsteps_today);
VIEW(nextsteps_week);
VIEW(flagged);
VIEW(priority);
VIEW(repeating);
VIEW(duration);
VIEW(everything);
VIEW(completed);
VIEW(search);
BENCHMARK(BM_EditField)->Arg(1000)->Arg(10000)->Arg(100000)->UseManualTime()->MinWarmUpTime(0.3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlaceInboxRow)->Arg(100000)->UseManualTime()->MinWarmUpTime(0.3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Assignments)
    ->ArgNames({ "case", "tasks" })
    ->ArgsProduct({ { 0, 1, 2 }, { 100000 } })
    ->UseManualTime()
    ->MinWarmUpTime(0.3)
    ->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    BenchSupport::keepFreedMemory();
    LocalTimeZone::nameSystemFile(); // as the program does at start
    QCoreApplication app(argc, argv);
    return BenchSupport::runBenchmarks(argc, argv);
}
