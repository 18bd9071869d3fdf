// OmniFocus CSV import: an export of 10 000 rows (20 projects, 12 contexts, actions three levels
// deep with dates, durations, flags and quoted notes) into a library of 10 000 tasks, beside plain
// prepared inserts of the same rows and their change-log rows through SQLite's C API, in one
// transaction.
//
//   CsvImport  processOmniFocusFile: reads and splits the file, one transaction for the import;
//              plain: the rows already in memory, one prepared insert per table and the log rows
// Reports rows, model_ms and plain_ms (CPU per operation) and ratio = model / plain.
// Run: scripts/bench, or bench_csvimport --benchmark_counters_tabular=true

#include "benchlibrary.h"
#include "xahelper.h"
#include "xaimportmanager.h"

#include <QCoreApplication>
#include <QFile>

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace {

using namespace BenchSupport;

// Counts the data lines of the export, project lines included and the header left out: 20 projects
// leave room for 9980 actions.
constexpr int kRows = 10000;
constexpr int kProjects = 20;
constexpr int kContexts = 12;

QString path(const QString &name)
{
    return folder().path() + QLatin1Char('/') + name;
}

// One action of the export, kept in memory so that plainImport() needs no parsing. An empty string
// or zero minutes stands for an empty CSV field and becomes NULL in the plain insert.
struct Action
{
    std::string project, name, start, due, completed, note, context;
    int parent = -1; // index of the parent action
    int minutes = 0;
    bool flagged = false;
};

// The export file and the rows it describes, as the plain side writes them.
std::vector<Action> g_actions;

// Builds base.pldb, export.csv and g_actions, and has to run once before the benchmark. A second
// call would append to g_actions while export.csv is written afresh, so the two sides would no
// longer import the same rows.
void prepare()
{
    {
        QSqlDatabase db = openLaidOutDatabase(QStringLiteral("BASE"), path(QStringLiteral("base.pldb")));
        fillLibrary(sqliteHandle(db), 10000, QDateTime::currentDateTime());
        db.close();
    }
    // The block above has already destroyed its QSqlDatabase handle; Qt warns that a connection is
    // still in use if it is removed while a handle to it lives.
    QSqlDatabase::removeDatabase(QStringLiteral("BASE"));

    QByteArray csv = "Task ID,Type,Task,Project,Context,Start Date,Due Date,Completion Date,Duration,Flagged,Notes\r\n";
    Random random(7);
    std::map<std::string, int> actionOfId;
    int row = 0;
    for (int p = 1; p <= kProjects; ++p) {
        const std::string project = "Project " + std::to_string(p);
        csv += QByteArray::number(p) + ",Project," + project.c_str() + "," + project.c_str() + ",,,,,,0,\r\n";
        ++row;
    }
    int top = 0;
    // The ids from the current top-level action down to the latest one, at most three long.
    std::vector<std::string> parents;
    while (row < kRows) {
        const int p = 1 + int(random.next() % kProjects);
        // Ids of three levels: 1.2, 1.2.1, 1.2.1.1; children follow their parent.
        std::string id;
        // The level is capped by the depth reached so far. With parents {5.3, 5.3.40}, level 1 at
        // row 41 gives 5.3.41 and leaves {5.3, 5.3.41}; level 2 at row 42 then gives 5.3.41.42.
        // With only {5.3}, level 2 also hangs below 5.3. The index cannot go below zero, as
        // parents is not empty and level is at least 1 here.
        const int level = int(random.next() % 3);
        if (level == 0 || parents.empty()) {
            id = std::to_string(p) + "." + std::to_string(++top);
            parents.assign(1, id);
        } else {
            const std::string parent = parents[std::min(parents.size(), size_t(level)) - 1];
            id = parent + "." + std::to_string(row);
            parents.resize(std::min(parents.size(), size_t(level)));
            parents.push_back(id);
        }
        Action a;
        // Cutting the last part off the id gives the parent's id. For a top-level action such as
        // 12.345 that leaves the project's number, which is not in actionOfId, so parent stays -1.
        const size_t dot = id.rfind('.');
        const auto parent = actionOfId.find(id.substr(0, dot));
        if (id.size() > 3 && parent != actionOfId.end())
            a.parent = parent->second;
        // Taken before the push_back below, so this is the index the action is about to get. A
        // parent's index is therefore lower than its child's, which plainImport() relies on.
        actionOfId[id] = int(g_actions.size());
        a.project = "Project " + std::to_string(p);
        a.name = "Action " + std::to_string(row) + " with a name of ordinary length";
        // Only rows divisible by 3 carry a context, and 12 is divisible by 3 too, so the names
        // used are Context 0, 3, 6 and 9.
        a.context = row % 3 == 0 ? "Context " + std::to_string(row % kContexts) : std::string();
        a.start = row % 4 == 0 ? "2026-03-01 09:00:00 +0000" : "";
        a.due = row % 5 == 0 ? "2026-03-09" : "";
        a.completed = row % 11 == 0 ? "2026-03-02" : "";
        // Even rows get 15 to 133 minutes, row 20 for example 35; odd rows get 0, written as an
        // empty field.
        a.minutes = row % 2 == 0 ? 15 + row % 120 : 0;
        a.flagged = row % 7 == 0;
        a.note = row % 3 == 1 ? "Note for " + std::to_string(row) + ", with \"quotes\"\r\nand a second line" : "";
        std::string quoted = a.note;
        // Doubles each quote for CSV. The insert moves the original quote to at + 1, so the search
        // goes on at at + 2; starting any earlier would find the same quote again without end.
        for (size_t at = quoted.find('"'); at != std::string::npos; at = quoted.find('"', at + 2))
            quoted.insert(at, 1, '"');
        // The fields follow the order of the header line. Only the note is quoted, as it alone
        // holds commas, quotes and line breaks.
        csv += (id + ",Action," + a.name + "," + a.project + "," + a.context + "," + a.start + "," + a.due + ","
                + a.completed + "," + (a.minutes ? std::to_string(a.minutes) + "m" : std::string()) + ","
                + (a.flagged ? "1" : "0") + "," + (a.note.empty() ? std::string() : "\"" + quoted + "\"") + "\r\n")
                   .c_str();
        g_actions.push_back(a);
        ++row;
    }
    QFile file(path(QStringLiteral("export.csv")));
    if (!file.open(QIODevice::WriteOnly) || file.write(csv) != csv.size())
        std::abort();
}

// The rows of the export through prepared statements, with their change-log rows; returns how many.
int plainImport(sqlite3 *out)
{
    const std::string now = XAHelper::currentStoredDateTimeText().toStdString();
    int n = 0;
    // The counter both names the rows and is the result, so each call has to go with exactly one
    // inserted row. Log rows take no uid and are not counted.
    const auto uid = [&n] { return "CSV-" + std::to_string(n++); };
    Statement log(out, "insert into aisynclog (changetype, tablename, uid, dts) values ('INSERT', ?, ?, ?)");
    Statement project(out, "insert into aiprojects (uid, name, super_uid) values (?, ?, ?)");
    Statement context(out, "insert into aicontexts (uid, subject, super_uid) values (?, ?, ?)");
    // task_type is the literal 0 and takes no parameter, so created_dt is number 4 and duration
    // number 11.
    Statement task(out, "insert into aiitems (uid, aiprojects_uid, name, task_type, created_dt, super_uid, start_dt, "
                        "end_dt, completed_dt, flagged, comment, duration) values (?, ?, ?, 0, ?, ?, ?, ?, ?, ?, ?, ?)");
    Statement link(out, "insert into aiitemcontext (itemuid, contextuid, uid) values (?, ?, ?)");
    const std::string root = uid();
    project.text(1, root).text(2, "CSV Import - export.csv").null(3).run();
    log.text(1, "aiprojects").text(2, root).text(3, now).run();
    for (int p = 1; p <= kProjects; ++p) {
        const std::string u = uid();
        project.text(1, u).text(2, "Project " + std::to_string(p)).text(3, root).run();
        log.text(1, "aiprojects").text(2, u).text(3, now).run();
    }
    const std::string rootContext = uid();
    context.text(1, rootContext).text(2, "CSV Import - export.csv").null(3).run();
    log.text(1, "aicontexts").text(2, rootContext).text(3, now).run();
    for (int c = 0; c < kContexts; ++c) {
        const std::string u = uid();
        context.text(1, u).text(2, "Context " + std::to_string(c)).text(3, rootContext).run();
        log.text(1, "aicontexts").text(2, u).text(3, now).run();
    }
    // Runs parallel to g_actions: entry i is the uid given to action i, so a parent's uid is
    // already there when its child is written.
    std::vector<std::string> taskUIDs;
    taskUIDs.reserve(g_actions.size());
    for (const Action &a : g_actions) {
        const std::string u = uid();
        taskUIDs.push_back(u);
        // The inner condition on a.parent is needed as well, because arguments are evaluated
        // before the call and -1 would index far outside taskUIDs.
        task.text(1, u).text(2, a.project).text(3, a.name).text(4, now)
            .textOrNull(5, a.parent >= 0, a.parent >= 0 ? taskUIDs[size_t(a.parent)] : std::string())
            .textOrNull(6, !a.start.empty(), a.start).textOrNull(7, !a.due.empty(), a.due)
            .textOrNull(8, !a.completed.empty(), a.completed);
        task.number(9, a.flagged ? 1 : 0).textOrNull(10, !a.note.empty(), a.note);
        // Parameter 11 is bound in both cases, since SQLite keeps bindings across a reset and a
        // task without a duration could otherwise take over earlier minutes.
        if (a.minutes)
            task.number(11, a.minutes);
        else
            task.null(11);
        task.run();
        log.text(1, "aiitems").text(2, u).text(3, now).run();
        if (!a.context.empty()) {
            const std::string l = uid();
            link.text(1, u).text(2, a.context).text(3, l).run();
            log.text(1, "aiitemcontext").text(2, l).text(3, now).run();
        }
    }
    return n;
}

void BM_CsvImport(benchmark::State &state)
{
    const QString target = path(QStringLiteral("import.pldb"));
    const QString plainTarget = path(QStringLiteral("plain.pldb"));
    double modelSeconds = 0;
    double plainSeconds = 0;
    int written = 0;
    for (auto _ : state) {
        // Each import starts from a fresh copy of the base library, otherwise it would grow with
        // the iterations. The removal comes first because QFile::copy() does not overwrite an
        // existing file.
        QFile::remove(target);
        QFile::copy(path(QStringLiteral("base.pldb")), target);
        openMasterDatabase(target);
        XAImportManager manager;
        const double m0 = cpuSeconds();
        // An empty result counts as a failed import.
        if (manager.processOmniFocusFile(path(QStringLiteral("export.csv"))).isEmpty())
            state.SkipWithError("import failed");
        const double m1 = cpuSeconds();

        QFile::remove(plainTarget);
        QFile::copy(path(QStringLiteral("base.pldb")), plainTarget);
        // This clock also covers opening the file, the commit and the close, whereas the model's
        // starts with its database already open.
        const double p0 = cpuSeconds();
        sqlite3 *out = openPlain(plainTarget, SQLITE_OPEN_READWRITE);
        exec(out, "begin");
        const int n = plainImport(out);
        exec(out, "commit");
        sqlite3_close(out);
        const double p1 = cpuSeconds();
        written = n;
        modelSeconds += m1 - m0;
        plainSeconds += p1 - p0;
        // Only the model's CPU time is handed to the library; the file copies and the plain import
        // stay out of the reported time.
        state.SetIterationTime(m1 - m0);
    }
    const double iterations = double(state.iterations());
    // The rows plainImport() inserted, log rows aside: 34 projects and contexts with their two
    // roots, 9980 tasks and 3327 context links, 13341 in all.
    state.counters["rows"] = written;
    state.counters["model_ms"] = modelSeconds / iterations * 1e3;
    state.counters["plain_ms"] = plainSeconds / iterations * 1e3;
    state.counters["ratio"] = plainSeconds > 0 ? modelSeconds / plainSeconds : 0;
}

BENCHMARK(BM_CsvImport)->UseManualTime()->MinWarmUpTime(0.5)->MinTime(5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    keepFreedMemory();
    // The environment is set before the application object, as Qt reads the logging rules while
    // that is being constructed.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder().path()));
    // Silence the statement log.
    qputenv("QT_LOGGING_RULES", "plumdeck.*=false");
    QCoreApplication app(argc, argv);
    prepare();
    return runBenchmarks(argc, argv);
}
