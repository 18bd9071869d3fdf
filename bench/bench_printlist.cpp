// Printing a list: a project of 1 000 tasks (a fifth of them sub-tasks, a third with contexts, some
// with attachments and notes) in a library of 10 000 tasks, printed as a task sheet to a PDF file.
//
//   PrintList    printCurrentList on a PDF printer: the lookups of the rows (contexts, attachment
//                counts, project names) are read once for the run, then every row is laid out and
//                painted. Reports print_ms, lookup_ms (the three lookup queries of the run) and
//                per_row_ms: the same lookups asked of the task model row by row, three queries a
//                row, as printing did them before.
//   PrintLookups/N  the lookups of the same printed project in a library of N tasks, never
//                analysed: model_ms, plain_ms (the printed tasks' assignments and attachment
//                counts through SQLite's C API, CPU per run) and ratio = model / plain. What the
//                lookups read grows with the printed list, not with the library.
// Run: scripts/bench, or bench_printlist --benchmark_counters_tabular=true

#include "actionmodel.h"
#include "benchlibrary.h"
#include "treewalk.h"
#include "xaprintlookups.h"
#include "xaprintmanager.h"

#include <QApplication>
#include <QPrinter>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using namespace BenchSupport;

constexpr int kTasks = 1000;

// The printed project, added once to the library of that size.
LibraryDatabase &printDatabase(int libraryTasks = 10000)
{
    static QHash<int, LibraryDatabase *> made;
    if (LibraryDatabase *b = made.value(libraryTasks))
        return *b;
    LibraryDatabase *b = [libraryTasks] {
        LibraryDatabase &library = libraryDatabase(libraryTasks);
        sqlite3 *db = library.handle;
        exec(db, "begin");
        exec(db, "insert into aiprojects (uid, name) values ('PRINT', 'Printed project')");
        Statement task(db, "insert into aiitems (uid, name, aiprojects_uid, super_uid, priority, flagged, comment, "
                           "delegatedto, review_dt) values (?, ?, 'PRINT', ?, ?, ?, ?, ?, ?)");
        Statement link(db, "insert into aiitemcontext (uid, itemuid, contextuid, type) values (?, ?, ?, ?)");
        Statement attachment(db, "insert into aiattachments (uid, itemuid, link, att_type) values (?, ?, 'https://example.org', 'URL')");
        for (int i = 0; i < kTasks; ++i) {
            const std::string uid = "PT" + std::to_string(i);
            task.text(1, uid)
                .text(2, "Printed task " + std::to_string(i) + " with a title of ordinary length")
                .textOrNull(3, i % 5 == 4, "PT" + std::to_string(i - 1 - i % 4))
                .number(4, i % 4)
                .number(5, i % 9 == 0 ? 1 : 0)
                .textOrNull(6, i % 3 == 0, i % 6 == 0 ? "<p>Rich <b>note</b> of task " + std::to_string(i) + "</p>"
                                                      : "Note line one\nline two\nline three")
                .number(7, i % 6 == 0 ? 1 : 0)
                .textOrNull(8, i % 4 == 0, "2026-03-01 09:00:00 +0000")
                .run();
            if (i % 3 == 0)
                link.text(1, "PL" + std::to_string(i)).text(2, uid).text(3, "C" + std::to_string(i % 7))
                    .text(4, i % 2 ? "R" : "").run();
            if (i % 10 == 0)
                attachment.text(1, "PA" + std::to_string(i)).text(2, uid).run();
        }
        exec(db, "commit");
        return &library;
    }();
    made.insert(libraryTasks, b);
    return *b;
}

std::unique_ptr<ActionModel> printedModel(int libraryTasks = 10000)
{
    return std::make_unique<ActionModel>(printDatabase(libraryTasks).db, QStringLiteral("PRINT"), 0, QString(), QDateTime(),
                                         QDateTime(), 0, 1, 0, QString(), QString(), 0, 9, 0, 7, -1, -1, 0, false);
}

void BM_PrintList(benchmark::State &state)
{
    XAPrintManager manager;
    manager.setModel(printedModel().release());
    XAPrintManager::setPrintDialogFunction([](QPrinter *, const QString &) { return false; });
    manager.printCurrentList(1, 1, 1, false);
    auto *model = qobject_cast<ActionModel *>(manager.model());
    const QString pdf = folder().path() + QStringLiteral("/list.pdf");
    int rows = 0;
    TreeWalk::below(QModelIndex(), [model](const QModelIndex &parent) { return TreeWalk::rowsOf(*model, parent); },
                    [&rows](const QModelIndex &) { return ++rows > 0; });
    double printSeconds = 0;
    double lookupSeconds = 0;
    double perRowSeconds = 0;
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setResolution(300);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        const double p0 = cpuSeconds();
        manager.printCurrentList(&printer);
        const double p1 = cpuSeconds();
        const XAPrintLookups lookups(model);
        const double l1 = cpuSeconds();
        int found = 0;
        TreeWalk::below(QModelIndex(), [model](const QModelIndex &parent) { return TreeWalk::rowsOf(*model, parent); },
                        [&](const QModelIndex &row) {
                            const QString uid = row.sibling(row.row(), 2).data(Qt::EditRole).toString();
                            const QString project = row.sibling(row.row(), 3).data(Qt::EditRole).toString();
                            found += model->getContextRACIUIDListForItemUID(uid, QStringLiteral("ALL")).size()
                                + model->getAttachmentCountForUID(uid)
                                + model->getProjectNameForProjectUID(project, true).size();
                            return true;
                        });
        const double r1 = cpuSeconds();
        benchmark::DoNotOptimize(found);
        printSeconds += p1 - p0;
        lookupSeconds += l1 - p1;
        perRowSeconds += r1 - l1;
        state.SetIterationTime(p1 - p0);
    }
    XAPrintManager::setPrintDialogFunction(nullptr);
    const double iterations = double(state.iterations());
    state.counters["rows"] = rows;
    state.counters["pages"] = manager.lastPageCount();
    state.counters["print_ms"] = printSeconds / iterations * 1e3;
    state.counters["lookup_ms"] = lookupSeconds / iterations * 1e3;
    state.counters["per_row_ms"] = perRowSeconds / iterations * 1e3;
}

void BM_PrintLookups(benchmark::State &state)
{
    const int libraryTasks = int(state.range(0));
    const std::unique_ptr<ActionModel> model = printedModel(libraryTasks);
    sqlite3 *db = printDatabase(libraryTasks).handle;
    const std::vector<PlainStatement> plain = {
        { "select ic.itemuid, cs.uid, ic.type, cs.subject from aiitemcontext ic join aicontexts cs on cs.uid = ic.contextuid "
          "where ic.itemuid in (select uid from aiitems where aiprojects_uid = 'PRINT') "
          "and (cs.deleted_flag=0 or cs.deleted_flag is null) and (+ic.deleted_flag=0 or +ic.deleted_flag is null) "
          "order by ic.type desc, cs.subject",
          {} },
        { "select itemuid, count(*) from aiattachments where itemuid in (select uid from aiitems where aiprojects_uid = 'PRINT') "
          "group by itemuid",
          {} },
    };
    double modelSeconds = 0;
    double plainSeconds = 0;
    int found = 0;
    for (auto _ : state) {
        const double m0 = cpuSeconds();
        const XAPrintLookups lookups(model.get());
        const double m1 = cpuSeconds();
        found = lookups.contexts(QStringLiteral("PT0")).size() + lookups.attachmentCount(QStringLiteral("PT0"));
        const double p0 = cpuSeconds();
        benchmark::DoNotOptimize(plainRead(db, plain));
        const double p1 = cpuSeconds();
        modelSeconds += m1 - m0;
        plainSeconds += p1 - p0;
        state.SetIterationTime(m1 - m0);
    }
    if (found != 2)
        state.SkipWithError("the printed task's lookups are wrong");
    reportRatio(state, modelSeconds, plainSeconds);
}

BENCHMARK(BM_PrintLookups)->Arg(10000)->Arg(100000)->UseManualTime()->MinWarmUpTime(0.3)->MinTime(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintList)->UseManualTime()->MinWarmUpTime(0.5)->MinTime(5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    keepFreedMemory();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder().path()));
    qputenv("QT_LOGGING_RULES", "plumdeck.*=false");
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(plumdeckart);
    return runBenchmarks(argc, argv);
}
