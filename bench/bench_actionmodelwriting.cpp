// Multi-row writes of the task model beside plain writes of the same rows through SQLite's C API,
// in a library of 10 000 tasks (benchlibrary.h) that holds two projects of the benchmark's own.
//
//   BM_Reorder500     moves one task above another in a manually sorted list of 500 siblings: the
//                     list's positions are removed and written anew, each with its change-log row
//   BM_Drop100Files   drops 100 files (8 KiB each) on a project: 100 tasks and 100 file attachments,
//                     each with its change-log row
// Each reports
//   model_ms   CPU milliseconds per operation through the model
//   plain_ms   the same rows written with prepared statements in one transaction
//   ratio      model time / plain time, both measured in every iteration
//   commits    commits per operation (1: a single transaction)
// Run: scripts/bench, or bench_actionmodelwriting --benchmark_counters_tabular=true

#include "actionmodel.h"
#include "benchlibrary.h"
#include "localtimezone.h"
#include "xahelper.h"

#include <QDir>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUrl>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace BenchSupport;

// Tasks carry the uids R0 to R499, and the reorder benchmark draws its uids with random() %
// kSiblings, so set-up and draw must share this number. It has to be at least 2, or the search for
// a second, different task would never end.
const int kSiblings = 500;
// Also the number of rows the model must show after a drop; any other count aborts the run.
const int kFiles = 100;
const int kFileBytes = 8 * 1024;

// SQLite takes its own copy of the text (SQLITE_TRANSIENT), so callers may pass temporaries such
// as "S" + uid. Columns count from 1, as SQLite's parameters do.
void bindText(sqlite3_stmt *statement, int column, const std::string &text)
{
    sqlite3_bind_text(statement, column, text.c_str(), int(text.size()), SQLITE_TRANSIENT);
}

// For statements that return no row: anything but SQLITE_DONE ends the program, so a failed write
// can't pass as a fast one. The reset is needed before the next bind, which SQLite refuses on a
// statement that is still active.
void step(sqlite3_stmt *statement)
{
    if (sqlite3_step(statement) != SQLITE_DONE)
        abort();
    sqlite3_reset(statement);
}

// SQLite calls this as each commit is about to happen, with the pointer given at registration.
// Returning 0 lets the commit go on; any other value would turn it into a rollback.
int countCommit(void *counter)
{
    ++*static_cast<int *>(counter);
    return 0;
}

struct BenchDatabase
{
    QSqlDatabase db;
    sqlite3 *handle = nullptr;
    // Raised by the commit hook for model and plain writes alike. Each benchmark zeroes it just
    // before the model's call and reads it just after, which keeps the plain transaction out of
    // the count.
    int commits = 0;
};

// The library with a project "R" of 500 top-level tasks with stored manual positions, and an empty
// project "D".
BenchDatabase &database()
{
    // Built on the first call and kept until the process ends, so both benchmarks and their
    // warm-up runs share one database and the projects are inserted once. The hook holds the
    // address of the commits field, so the object must stay where it is.
    static BenchDatabase *b = nullptr;
    if (b)
        return *b;
    b = new BenchDatabase;
    const LibraryDatabase &library = libraryDatabase(10000);
    b->db = library.db;
    b->handle = library.handle;
    exec(b->handle, "begin");
    exec(b->handle, "insert into aiprojects (uid, name) values ('R', 'Reorder'), ('D', 'Drops')");
    sqlite3_stmt *item = nullptr;
    sqlite3_stmt *sorting = nullptr;
    sqlite3_prepare_v2(b->handle, "insert into aiitems (uid, name, aiprojects_uid) values (?, ?, 'R')", -1, &item, nullptr);
    sqlite3_prepare_v2(b->handle,
                       "insert into aiitemsorting (uid, aitype, aiprojects_uid, super_uid, itemuid, sorting) "
                       "values (?, 'P', 'R', '', ?, ?)",
                       -1, &sorting, nullptr);
    // For i = 7 this writes task R7, named "Task R7", and sorting row SR7, which puts R7 at
    // position 7. Positions run from 0 to 499 without gaps.
    for (int i = 0; i < kSiblings; ++i) {
        const std::string uid = "R" + std::to_string(i);
        bindText(item, 1, uid);
        bindText(item, 2, "Task " + uid);
        step(item);
        bindText(sorting, 1, "S" + uid);
        bindText(sorting, 2, uid);
        sqlite3_bind_int(sorting, 3, i);
        step(sorting);
    }
    sqlite3_finalize(item);
    sqlite3_finalize(sorting);
    exec(b->handle, "commit");
    // Registered after the set-up's own commit, which therefore isn't counted. A connection has
    // one commit hook, and a later registration would replace this one.
    sqlite3_commit_hook(b->handle, countCommit, &b->commits);
    return *b;
}

// The caller owns the model and builds a new one for each iteration, outside the timed part. The
// two benchmarks differ in the project key and the sort order they pass: 5 for the reorder, 0 for
// the drop.
std::unique_ptr<ActionModel> makeModel(BenchDatabase &b, const QString &key, int sortOrder)
{
    return std::make_unique<ActionModel>(b.db, key, 0, QString(), QDateTime(), QDateTime(), 0, 1, 0, QString(), QString(),
                                         sortOrder, 9, 0, 7, -1, -1, 0, false);
}

// Each iteration lets the model move a random task, then writes the resulting order again through
// prepared statements. Moves stay in the database, so the next iteration starts from the order
// this one left.
void BM_Reorder500(benchmark::State &state)
{
    BenchDatabase &b = database();
    sqlite3_stmt *select = nullptr;
    sqlite3_stmt *remove = nullptr;
    sqlite3_stmt *insert = nullptr;
    sqlite3_stmt *update = nullptr;
    sqlite3_stmt *log = nullptr;
    sqlite3_prepare_v2(b.handle, "select id, uid from aiitemsorting where aitype='P' and aiprojects_uid='R' and super_uid=''", -1,
                       &select, nullptr);
    sqlite3_prepare_v2(b.handle, "delete from aiitemsorting where id=?", -1, &remove, nullptr);
    sqlite3_prepare_v2(b.handle,
                       "insert into aiitemsorting (uid, aitype, aiprojects_uid, ai_from, ai_till, super_uid, itemuid, sorting) "
                       "values (?, 'P', 'R', null, null, '', ?, ?)",
                       -1, &insert, nullptr);
    sqlite3_prepare_v2(b.handle, "update aiitems set super_uid=null where uid=?", -1, &update, nullptr);
    sqlite3_prepare_v2(b.handle, "insert into aisynclog (changetype, tablename, uid, dts) values (?, ?, ?, ?)", -1, &log,
                       nullptr);
    // The fixed seed repeats the same sequence of moves in every call of this function, the
    // warm-up included.
    std::mt19937 random(42);
    double modelSeconds = 0;
    double plainSeconds = 0;
    int commits = 0;
    for (auto _ : state) {
        auto model = makeModel(b, QStringLiteral("R"), 5);
        const QString moved = QStringLiteral("R%1").arg(random() % kSiblings);
        QString target = moved;
        // Draws again until the target is another task, as a task can't be placed above itself.
        while (target == moved)
            target = QStringLiteral("R%1").arg(random() % kSiblings);
        // Looked up before the clock starts, so the search for the row isn't charged to the move.
        const QModelIndex targetIndex = model->indexForUID(target);
        b.commits = 0;

        const double t0 = cpuSeconds();
        if (!model->moveUIDListToIndex({ moved }, targetIndex, ActionModel::DroppedOnNodeSegmentAbove))
            abort();
        const double modelTime = cpuSeconds() - t0;
        modelSeconds += modelTime;
        state.SetIterationTime(modelTime);

        commits += b.commits;
        // The same rows by hand: the task's update, the list's rows removed and written anew, a
        // change-log row for each.
        const std::string now = XAHelper::currentStoredDateTimeText().toStdString();
        // The change and table names are string literals that outlive the statement, so
        // SQLITE_STATIC spares a copy; the uid and the time are copied by bindText.
        const auto logRow = [&](const char *change, const char *table, const std::string &uid) {
            sqlite3_bind_text(log, 1, change, -1, SQLITE_STATIC);
            sqlite3_bind_text(log, 2, table, -1, SQLITE_STATIC);
            bindText(log, 3, uid);
            bindText(log, 4, now);
            step(log);
        };
        // Column 2 holds the task's uid. Read after the move and before the plain clock starts,
        // this is the new order that the plain pass has to write.
        std::vector<std::string> order;
        for (int row = 0; row < model->rowCount(); ++row)
            order.push_back(model->index(row, 2).data().toString().toStdString());
        const double p0 = cpuSeconds();
        exec(b.handle, "begin");
        bindText(update, 1, moved.toStdString());
        step(update);
        logRow("UPDATE", "aiitems", moved.toStdString());
        // The old rows are gathered before any is deleted, so the table doesn't change under the
        // running select. The text is copied into a string because SQLite's pointer is good only
        // until the next step.
        std::vector<std::pair<sqlite3_int64, std::string>> old;
        while (sqlite3_step(select) == SQLITE_ROW)
            old.emplace_back(sqlite3_column_int64(select, 0), reinterpret_cast<const char *>(sqlite3_column_text(select, 1)));
        // Ends the read before the deletes begin and readies the statement for the next iteration.
        sqlite3_reset(select);
        for (const auto &row : old) {
            sqlite3_bind_int64(remove, 1, row.first);
            step(remove);
            logRow("DELETE", "aiitemsorting", row.second);
        }
        // Numbers the rows from 0 again. With 500 old and 500 new rows the transaction holds 1
        // update, 500 deletes and 500 inserts, and a log row for each: 2002 writes.
        int n = 0;
        for (const std::string &uid : order) {
            // Each sorting row gets a new uid, and the log names that uid, not the task's.
            // Creating it falls within the plain time.
            const std::string rowUID = XAHelper::createUID().toStdString();
            bindText(insert, 1, rowUID);
            bindText(insert, 2, uid);
            sqlite3_bind_int(insert, 3, n++);
            step(insert);
            logRow("INSERT", "aiitemsorting", rowUID);
        }
        exec(b.handle, "commit");
        plainSeconds += cpuSeconds() - p0;
    }
    for (sqlite3_stmt *statement : { select, remove, insert, update, log })
        sqlite3_finalize(statement);
    const double iterations = double(state.iterations());
    // Seconds summed over all iterations become milliseconds for one: 2 s over 100 iterations
    // gives 20.
    state.counters["model_ms"] = modelSeconds / iterations * 1e3;
    state.counters["plain_ms"] = plainSeconds / iterations * 1e3;
    state.counters["ratio"] = plainSeconds > 0 ? modelSeconds / plainSeconds : 0;
    // Dividing by a double keeps fractions: 3 commits in 2 iterations show as 1.5, so a single
    // stray commit is visible.
    state.counters["commits"] = commits / iterations;
}

// The rows a drop wrote, so that every drop starts from the same file.
void clearDrops(BenchDatabase &b)
{
    // Attachments go first, since they are found through their tasks, which the second statement
    // removes. The change log is emptied whole, including rows that other benchmarks wrote;
    // project R keeps its tasks and positions.
    exec(b.handle, "delete from aiattachments where itemuid in (select uid from aiitems where aiprojects_uid='D'); "
                   "delete from aiitems where aiprojects_uid='D'; delete from aisynclog");
}

// The files are written once, untimed, and dropped anew in each iteration. Project D is cleared
// before the model's drop and again before the plain inserts, so both start from an empty project.
void BM_Drop100Files(benchmark::State &state)
{
    BenchDatabase &b = database();
    QList<QUrl> urls;
    std::mt19937 random(7);
    for (int i = 0; i < kFiles; ++i) {
        QByteArray bytes(kFileBytes, Qt::Uninitialized);
        for (char &c : bytes)
            c = char(random() & 0xff);
        QFile file(folder().filePath(QStringLiteral("drop file %1.bin").arg(i)));
        if (!file.open(QIODevice::WriteOnly))
            abort();
        // The file is closed, and its bytes flushed, when the QFile leaves scope at the end of
        // each pass, before any drop reads it.
        file.write(bytes);
        urls << QUrl::fromLocalFile(file.fileName());
    }
    // The drop events hold a pointer to this object, not a copy, so it must outlive the loop.
    QMimeData mime;
    mime.setUrls(urls);

    sqlite3_stmt *item = nullptr;
    sqlite3_stmt *attachment = nullptr;
    sqlite3_stmt *log = nullptr;
    sqlite3_prepare_v2(b.handle,
                       "insert into aiitems (uid, aiprojects_uid, name, super_uid, task_type, flagged, priority, "
                       "protectionlevel, url, informonprogress, created_dt) values (?, 'D', ?, null, 0, 0, 0, 0, ?, null, ?)",
                       -1, &item, nullptr);
    sqlite3_prepare_v2(b.handle,
                       "insert into aiattachments (uid, itemuid, link, att_type, attachment) values (?, ?, ?, 'FILE', ?)", -1,
                       &attachment, nullptr);
    sqlite3_prepare_v2(b.handle, "insert into aisynclog (changetype, tablename, uid, dts) values ('INSERT', ?, ?, ?)", -1,
                       &log, nullptr);
    double modelSeconds = 0;
    double plainSeconds = 0;
    int commits = 0;
    for (auto _ : state) {
        clearDrops(b);
        auto model = makeModel(b, QStringLiteral("D"), 0);
        QDropEvent event(QPointF(1, 1), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        // Zeroed after clearDrops, whose deletes run outside a transaction and would otherwise add
        // commits of their own.
        b.commits = 0;

        const double t0 = cpuSeconds();
        model->processURLDropOnIndex(&event, QModelIndex(), 0, QStringLiteral("D"), 0, QDateTime(), QString());
        const double modelTime = cpuSeconds() - t0;
        modelSeconds += modelTime;
        state.SetIterationTime(modelTime);

        commits += b.commits;
        // The drop's outcome is checked here, outside the timed part: one top-level row for each
        // file.
        if (model->rowCount() != kFiles)
            abort();
        clearDrops(b);
        const std::string now = XAHelper::currentStoredDateTimeText().toStdString();
        // The plain time covers reading and encoding the files as well as the inserts. One pass
        // writes 100 tasks, 100 attachments and 200 log rows in a single transaction.
        const double p0 = cpuSeconds();
        exec(b.handle, "begin");
        for (const QUrl &url : urls) {
            QFile file(url.toLocalFile());
            if (!file.open(QIODevice::ReadOnly))
                abort();
            // Base64 turns every 3 bytes, or the rest at the end, into 4 characters: 8192 bytes
            // become 2731 groups, or 10924 characters.
            const QByteArray data = file.readAll().toBase64();
            const std::string taskUID = XAHelper::createUID().toStdString();
            const std::string attachmentUID = XAHelper::createUID().toStdString();
            const std::string link = url.toString().toStdString();
            bindText(item, 1, taskUID);
            bindText(item, 2, "FILE: " + url.toLocalFile().toStdString());
            bindText(item, 3, link);
            bindText(item, 4, now);
            step(item);
            // One log row for the task and one for its attachment; comparing the pointer tells
            // which table name belongs to the uid.
            for (const std::string *uid : { &taskUID, &attachmentUID }) {
                sqlite3_bind_text(log, 1, uid == &taskUID ? "aiitems" : "aiattachments", -1, SQLITE_STATIC);
                bindText(log, 2, *uid);
                bindText(log, 3, now);
                step(log);
            }
            bindText(attachment, 1, attachmentUID);
            bindText(attachment, 2, taskUID);
            // The link column takes the bare name, such as "drop file 7.bin", while the task's
            // name holds the full path.
            bindText(attachment, 3, QFileInfo(file).fileName().toStdString());
            sqlite3_bind_blob(attachment, 4, data.constData(), data.size(), SQLITE_TRANSIENT);
            step(attachment);
        }
        exec(b.handle, "commit");
        plainSeconds += cpuSeconds() - p0;
    }
    for (sqlite3_stmt *statement : { item, attachment, log })
        sqlite3_finalize(statement);
    const double iterations = double(state.iterations());
    state.counters["model_ms"] = modelSeconds / iterations * 1e3;
    state.counters["plain_ms"] = plainSeconds / iterations * 1e3;
    state.counters["ratio"] = plainSeconds > 0 ? modelSeconds / plainSeconds : 0;
    state.counters["commits"] = commits / iterations;
}

} // namespace

// Manual time counts what SetIterationTime reports, so the 3 seconds are model time alone. Loading
// the model and the plain pass come on top, and a run lasts longer than that.
BENCHMARK(BM_Reorder500)->UseManualTime()->MinWarmUpTime(0.3)->MinTime(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Drop100Files)->UseManualTime()->MinWarmUpTime(0.3)->MinTime(3)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    BenchSupport::keepFreedMemory();
    LocalTimeZone::nameSystemFile(); // as the program does at start
    // Drop events need a GUI application; no window is shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt chooses its platform plugin in this constructor, so the variable must be set before it. A
    // value the user has already set is kept.
    QGuiApplication app(argc, argv);
    return BenchSupport::runBenchmarks(argc, argv);
}
