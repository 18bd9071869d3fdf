// WiFi sync documents on a library of 10 000 tasks (with contexts, assignments, progress entries,
// link attachments, a few files and logged deletions), beside plain work through SQLite's C API.
//
//   FirstSyncDocument      the changes document for a new partner (every row), written with
//                          QXmlStreamWriter; plain: the same rows read as BenchSupport::plainRead reads
//                          them, each value Base64-encoded into a string of its own
//   ApplyPushedDocument/N  a pushed document of N records (half updates of tasks, half new tasks)
//                          applied in one transaction; plain: the same rows written with prepared
//                          statements in one transaction, uid looked up first as the reader does
//   LaterSyncDocument      the changes document for a partner that synced a day ago, on the library
//                          of 100 000 tasks with a change log of a row per task, assignment and project
//                          a month old and 330 changes since; plain: the rows changed since, read
//                          along the log's time
// Each reports model_ms, plain_ms (CPU per operation) and ratio = model / plain; the apply also
// us_per_record, which stays flat from 1 000 to 10 000 records when it is linear.
// Run: scripts/bench, or bench_wifisync --benchmark_counters_tabular=true

#include "benchlibrary.h"
#include "localtimezone.h"
#include "syncdocumentreader.h"
#include "syncdocumentwriter.h"
#include "xadbhelper.h"

#include <QCoreApplication>
#include <QFile>

#include <benchmark/benchmark.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

using namespace BenchSupport;

constexpr int kTasks = 10000;

QString path(const QString &name)
{
    return folder().path() + QLatin1Char('/') + name;
}

void prepareSource()
{
    QSqlDatabase db = openLaidOutDatabase(QStringLiteral("SOURCE"), path(QStringLiteral("source.pldb")));
    sqlite3 *handle = sqliteHandle(db);
    fillLibrary(handle, kTasks, QDateTime::currentDateTime());
    Random random(7);
    exec(handle, "begin");
    Statement progress(handle, "insert into aiitemprogress (uid, itemuid, processedby, results, progresspercent, entrydts) "
                               "values (?, ?, 'me', ?, ?, '2026-01-05 10:00:00 +0000')");
    for (int i = 0; i < 2000; ++i)
        progress.text(1, "PR" + std::to_string(i)).text(2, "T" + std::to_string(random.below(kTasks)))
            .text(3, "Step " + std::to_string(i) + " done, next one planned").number(4, random.below(11) * 10).run();
    Statement link(handle, "insert into aiattachments (uid, itemuid, link, att_type) values (?, ?, ?, 'URL')");
    for (int i = 0; i < 500; ++i)
        link.text(1, "L" + std::to_string(i)).text(2, "T" + std::to_string(random.below(kTasks)))
            .text(3, "https://example.org/page/" + std::to_string(i)).run();
    Statement file(handle, "insert into aiattachments (uid, itemuid, link, att_type, attachment) values (?, ?, ?, 'FILE', ?)");
    for (int i = 0; i < 50; ++i)
        file.text(1, "F" + std::to_string(i)).text(2, "T" + std::to_string(random.below(kTasks)))
            .text(3, "file" + std::to_string(i) + ".txt").text(4, std::string(2048, 'Q')).run();
    Statement projectContext(handle, "insert into aiprojectcontext (uid, projectuid, contextuid) values (?, ?, ?)");
    for (int i = 0; i < 200; ++i)
        projectContext.text(1, "PC" + std::to_string(i)).text(2, "P" + std::to_string(random.below(100)))
            .text(3, "C" + std::to_string(random.below(12))).run();
    Statement deletion(handle, "insert into aisynclog (changetype, tablename, uid, dts) "
                               "values ('DELETE', ?, ?, '2026-01-04 10:00:00 +0000')");
    for (int i = 0; i < 300; ++i)
        deletion.text(1, i % 3 ? "aiattachments" : "aiitems").text(2, "D" + std::to_string(i)).run();
    exec(handle, "commit");
    db.close();
    QSqlDatabase::removeDatabase(QStringLiteral("SOURCE"));
}

std::string base64(const unsigned char *data, size_t size)
{
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((size + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 2 < size; i += 3) {
        const unsigned v = unsigned(data[i]) << 16 | unsigned(data[i + 1]) << 8 | data[i + 2];
        out += alphabet[v >> 18];
        out += alphabet[(v >> 12) & 63];
        out += alphabet[(v >> 6) & 63];
        out += alphabet[v & 63];
    }
    if (i < size) {
        const unsigned v = unsigned(data[i]) << 16 | (i + 1 < size ? unsigned(data[i + 1]) << 8 : 0u);
        out += alphabet[v >> 18];
        out += alphabet[(v >> 12) & 63];
        out += i + 1 < size ? alphabet[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

// As BenchSupport::plainRead: every row of the statement, each non-NULL value into a string of its
// own, here Base64-encoded (plain values as they are). Returns the number of rows.
// The rows of a statement, each text Base64-encoded when asked; a given value is bound to its one parameter.
size_t plainEncodedRead(sqlite3 *db, const std::string &sql, bool encoded, std::initializer_list<const char *> values = {})
{
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
        std::abort();
    int position = 0;
    for (const char *value : values) {
        if (sqlite3_bind_text(statement, ++position, value, -1, SQLITE_TRANSIENT) != SQLITE_OK)
            std::abort();
    }
    const size_t columns = size_t(sqlite3_column_count(statement));
    std::vector<std::vector<std::string>> out;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        std::vector<std::string> row(columns);
        for (size_t c = 0; c < columns; ++c) {
            const unsigned char *text = sqlite3_column_text(statement, int(c));
            if (!text)
                continue;
            const size_t size = size_t(sqlite3_column_bytes(statement, int(c)));
            if (encoded)
                row[c] = base64(text, size);
            else
                row[c].assign(reinterpret_cast<const char *>(text), size);
        }
        out.push_back(std::move(row));
    }
    sqlite3_finalize(statement);
    return out.size();
}

// The changes document for the partner "phone" of the file, beside the plain reads of the same rows
// (which return their number), both measured in every iteration.
void documentBesidePlainReads(benchmark::State &state, const QString &file, const std::function<size_t(sqlite3 *)> &plainReads)
{
    openMasterDatabase(file);
    sqlite3 *plain = openPlain(file, SQLITE_OPEN_READWRITE);
    const SyncDocumentWriter writer(XADBHelper::masterDatabase());
    double modelSeconds = 0;
    double plainSeconds = 0;
    size_t bytes = 0;
    size_t rows = 0;
    for (auto _ : state) {
        const double m0 = cpuSeconds();
        const QByteArray document = writer.changesForSyncPartner(QStringLiteral("phone"));
        const double m1 = cpuSeconds();
        bytes = size_t(document.size());
        rows = plainReads(plain);
        const double p1 = cpuSeconds();
        modelSeconds += m1 - m0;
        plainSeconds += p1 - m1;
        state.SetIterationTime(m1 - m0);
    }
    sqlite3_close(plain);
    state.counters["rows"] = double(rows);
    state.counters["doc_kb"] = double(bytes) / 1024;
    reportRatio(state, modelSeconds, plainSeconds);
}

void BM_FirstSyncDocument(benchmark::State &state)
{
    documentBesidePlainReads(state, path(QStringLiteral("source.pldb")), [](sqlite3 *plain) {
        size_t rows = 0;
        for (const char *table : { "aicontexts", "aiprojects", "aiitems", "aiprojectcontext", "aiitemcontext", "aiitemprogress" })
            rows += plainEncodedRead(plain, std::string("select * from ") + table, true);
        rows += plainEncodedRead(plain, "select * from aiattachments where attachment is null", true);
        for (const char *table : { "aicontexts", "aiprojects", "aiitems", "aiprojectcontext", "aiitemcontext",
                                   "aiitempredecessor", "aiitemprogress", "aiattachments" })
            rows += plainEncodedRead(plain, "select distinct uid from aisynclog where tablename=? and changetype='DELETE'",
                                     false, { table });
        return rows + plainEncodedRead(plain, "select uid from aiattachments where attachment is not null", false);
    });
}

// Half the records update existing tasks (a new name and review date), half are new tasks.
QByteArray pushedDocument(int records)
{
    QByteArray text = "<!DOCTYPE SYNC>\n<SYNC Sender=\"phone\" Version=\"1.1\">\n <INSERT_UPDATE>\n  <aiitems>\n";
    for (int i = 0; i < records; ++i) {
        const QByteArray n = QByteArray::number(i);
        if (i % 2 == 0)
            text += "   <RECORD uid=\"T" + n + "\" id=\"" + n + "\" name=\"Renamed on the phone " + n
                + "\" review_dt=\"2026-02-01 09:00:00 +0000\" completed_dt=\"\"/>\n";
        else
            text += "   <RECORD uid=\"NEW" + n + "\" id=\"" + n + "\" name=\"Written on the phone " + n
                + "\" aiprojects_uid=\"P3\" priority=\"2\" flagged=\"0\" review_dt=\"\" comment=\"\"/>\n";
    }
    text += "  </aiitems>\n </INSERT_UPDATE>\n</SYNC>\n";
    return text;
}

void plainApply(sqlite3 *db, int records)
{
    exec(db, "begin");
    Statement update(db, "update aiitems set name=?, review_dt=?, completed_dt=? where uid=?");
    Statement insert(db, "insert into aiitems (uid, name, aiprojects_uid, priority, flagged, review_dt, comment) "
                         "values (?, ?, ?, ?, ?, ?, ?)");
    sqlite3_stmt *lookup = nullptr;
    sqlite3_prepare_v2(db, "select uid from aiitems where uid=?", -1, &lookup, nullptr);
    for (int i = 0; i < records; ++i) {
        const std::string n = std::to_string(i);
        const std::string uid = (i % 2 == 0 ? "T" : "NEW") + n;
        sqlite3_bind_text(lookup, 1, uid.c_str(), int(uid.size()), SQLITE_TRANSIENT);
        const bool exists = sqlite3_step(lookup) == SQLITE_ROW;
        sqlite3_reset(lookup);
        if (exists)
            update.text(1, "Renamed on the phone " + n).text(2, "2026-02-01 09:00:00 +0000").null(3).text(4, uid).run();
        else
            insert.text(1, uid).text(2, "Written on the phone " + n).text(3, "P3").text(4, "2").text(5, "0").null(6)
                .text(7, "").run();
    }
    sqlite3_finalize(lookup);
    exec(db, "commit");
}

void BM_ApplyPushedDocument(benchmark::State &state)
{
    const int records = int(state.range(0));
    const QByteArray document = pushedDocument(records);
    const QString work = path(QStringLiteral("apply.pldb"));
    const QString plainWork = path(QStringLiteral("plain-apply.pldb"));
    double modelSeconds = 0;
    double plainSeconds = 0;
    for (auto _ : state) {
        QFile::remove(work);
        QFile::copy(path(QStringLiteral("source.pldb")), work);
        openMasterDatabase(work);
        const double m0 = cpuSeconds();
        QStringList pending;
        const SyncDocumentReader::Result result = SyncDocumentReader(XADBHelper::masterDatabase())
                                                      .applyPushedDocument(document, QStringLiteral("phone"),
                                                                           QStringLiteral("2026-02-01 10:00:00 +0000"), &pending);
        const double m1 = cpuSeconds();
        if (!result.applied || result.records != records)
            state.SkipWithError("the document was not applied");

        QFile::remove(plainWork);
        QFile::copy(path(QStringLiteral("source.pldb")), plainWork);
        sqlite3 *plain = openPlain(plainWork, SQLITE_OPEN_READWRITE);
        const double p0 = cpuSeconds();
        plainApply(plain, records);
        const double p1 = cpuSeconds();
        sqlite3_close(plain);
        modelSeconds += m1 - m0;
        plainSeconds += p1 - p0;
        state.SetIterationTime(m1 - m0);
    }
    state.counters["records"] = records;
    state.counters["us_per_record"] = modelSeconds / double(state.iterations()) / records * 1e6;
    reportRatio(state, modelSeconds, plainSeconds);
}

// The 100 000-task library with its change log: old rows for everything, a few hundred since the
// partner's last sync a day ago.
void prepareLoggedLibrary()
{
    if (QFile::exists(path(QStringLiteral("logged.pldb"))))
        return;
    QSqlDatabase db = openLaidOutDatabase(QStringLiteral("LOGGED"), path(QStringLiteral("logged.pldb")));
    sqlite3 *handle = sqliteHandle(db);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    fillLibrary(handle, 100000, now);
    const std::string old = storedText(now.addDays(-30));
    const std::string recent = storedText(now.addSecs(-3600));
    exec(handle, "begin");
    {
        for (const char *table : { "aiitems", "aiitemcontext", "aiprojects" }) {
            // The table's name from the fixed list above; its value is bound.
            Statement logged(handle, (std::string("insert into aisynclog (changetype, tablename, uid, dts) select 'INSERT', ?, uid, ? from ")
                                      + table).c_str());
            logged.text(1, table).text(2, old).run();
        }
        Statement change(handle, "insert into aisynclog (changetype, tablename, uid, dts) values (?, 'aiitems', ?, ?)");
        for (int i = 0; i < 300; ++i)
            change.text(1, "UPDATE").text(2, "T" + std::to_string(i * 7)).text(3, recent).run();
        for (int i = 0; i < 30; ++i)
            change.text(1, "DELETE").text(2, "GONE" + std::to_string(i)).text(3, recent).run();
        Statement sync(handle, "insert into aisync (syncpartner, lastsync, success) values ('phone', ?, 'YES')");
        sync.text(1, storedText(now.addDays(-1))).run();
    }
    exec(handle, "commit");
    db.close();
    QSqlDatabase::removeDatabase(QStringLiteral("LOGGED"));
}

void BM_LaterSyncDocument(benchmark::State &state)
{
    prepareLoggedLibrary();
    const std::string since = storedText(QDateTime::currentDateTimeUtc().addDays(-1));
    documentBesidePlainReads(state, path(QStringLiteral("logged.pldb")), [&since](sqlite3 *plain) {
        size_t rows = 0;
        for (const char *table : { "aicontexts", "aiprojects", "aiitems", "aiprojectcontext", "aiitemcontext", "aiitemprogress" }) {
            rows += plainEncodedRead(plain, std::string("select * from ") + table + " where uid in (select uid from aisynclog "
                                     "indexed by aisynclog_dts where dts >= ? and tablename=? and changetype in ('UPDATE', 'INSERT'))",
                                     true, { since.c_str(), table });
        }
        rows += plainEncodedRead(plain, "select distinct uid from aisynclog indexed by aisynclog_dts where dts >= ? and "
                                 "changetype='DELETE'", false, { since.c_str() });
        return rows + plainEncodedRead(plain, "select uid from aiattachments where attachment is not null", false);
    });
}

BENCHMARK(BM_LaterSyncDocument)->UseManualTime()->MinWarmUpTime(0.3)->MinTime(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstSyncDocument)->UseManualTime()->MinWarmUpTime(0.3)->MinTime(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ApplyPushedDocument)->Arg(1000)->Arg(10000)->UseManualTime()->MinWarmUpTime(0.3)->MinTime(3)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    BenchSupport::keepFreedMemory();
    LocalTimeZone::nameSystemFile(); // as the program does at start
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(BenchSupport::folder().path()));
    // Silence the statement log.
    qputenv("QT_LOGGING_RULES", "plumdeck.*=false");
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("brindlewax-bench"));
    QCoreApplication::setApplicationName(QStringLiteral("bench_wifisync"));
    prepareSource();
    return BenchSupport::runBenchmarks(argc, argv);
}
