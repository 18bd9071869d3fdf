// The clicks a user makes besides the list's own, on the whole program (started in this process as
// it starts, offscreen with the software backend) in a library of 1 000 and one of 100 000 tasks
// made as a user's would be (benchlibrary.h), never analysed: a child process per size. Each click
// is measured as main-thread CPU from the click until the program rests (a 200 ms span that costs
// no more than the program left alone), the median of a few turns.
//   BM_Clicks/<tasks>   for each click <name>_ms; for a click that opens a list also <name>_rows
//                       (rows of the list shown) and <name>_beyond_ms (the open less the load of
//                       the list's own model within it), <name>_made (its rows made as items,
//                       those in view); at 100 000 <name>_x_1k, the figure
//                       against the same click at 1 000 (beyond the load where it opens a list)
// The clicks, the list of ten rows of its own project shown where a click does not open a list:
//   key          a key typed into the open search field (per key)
//   search       Return in it (a word of a tenth of the tasks): the result list; unsearch:
//                Escape, the list again
//   project, folder, context   the library deck's row of a middling project, of the largest folder,
//                of the busiest context, opened from elsewhere (the deck brings its row into view)
//   project_row, folder_row   the same project's and folder's row clicked in the deck, the row in
//                view (the deck scrolled to it before, as the user does)
//   today, overdue, flagged, week, priority, nextsteps   the review lists of the deck
//   dashboard    the project dashboard with its statistics
//   bucket       a date bucket of the filter bar of the list of next steps
//   calendar     the calendar deck shown and hidden again
//   tabs         the library deck's tab switched to projects, to contexts and back (per switch)
//   expand, collapse   the largest folder of the project deck
//   myday_open, myday_close, myday_change   My Day shown, hidden, a task of its list completed
//                and opened again (per change); myday_open_made, the rows of its list made as items
//   quickadd, undo   a task quick-added to the list, then the add undone
//   move         a task of the list moved to another project and back (per move)
//   date         its review date set in the inspector's picker (today, then tomorrow)
//   rename       a project renamed in the deck and back
// Run: bench_clicks (about five minutes; the libraries are built first). A single click of one size
// for a profile: bench_clicks --library=100000 --measure=clicks --only=<name> --turns=<n>

#include "actionmodel.h"
#include "aiactiondockwidget.h"
#include "aiactionmapwidget.h"
#include "benchlibrary.h"
#include "benchprogram.h"
#include "benchsupport.h"
#include "localtimezone.h"
#include "mainwindowqmlintegrated.h"
#include "projectlistmodel.h"
#include "xahelper.h"
#include "xamydayhandler.h"
#include "xamydaytaskmodel.h"
#include "xastartup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QThread>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

static void registerArtwork()
{
    Q_INIT_RESOURCE(plumdeckart);
    Q_INIT_RESOURCE(plumdeckartbig);
}

namespace {

using namespace BenchSupport;
using namespace BenchProgram;

int s_tasks = 100000;
Library s_library;
QString s_only;
int s_turns = 5;

QString makeHome()
{
    return makeProgramHome(s_tasks, &s_library);
}

AIActionMapWidget *map()
{
    return dock()->mapWidget();
}

ActionModel *model()
{
    return dock()->model();
}

void sendKey(int key, const QString &text = QString())
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(mainWindow(), &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(mainWindow(), &release);
}

void printFigure(const std::string &name, double value)
{
    std::printf("figure %s %.4f\n", name.c_str(), value);
    std::fflush(stdout);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values.at(values.size() / 2);
}

void fail(const char *what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

void showTen()
{
    globalMainWindowController()->goToProject(QStringLiteral("PTEN"));
    runUntilIdle();
    if (model()->rowCount() != 10)
        fail("the project of ten rows does not show ten rows");
}

bool wanted(const char *name)
{
    return s_only.isEmpty() || s_only == QLatin1String(name);
}

// The rows of the main list made as items (those in view and a margin around them).
int mainRowsMade(const QQuickItem *item)
{
    int made = item->isVisible() && item->inherits("TreeRowItem") ? 1 : 0;
    for (const QQuickItem *child : item->childItems())
        made += mainRowsMade(child);
    return made;
}

// A click that opens a list, from the list of ten rows: its CPU, its rows, the rows made as items
// and its CPU beyond the load of its model.
void measureOpen(const char *name, const std::function<void()> &open, const std::function<void()> &before = {})
{
    if (!wanted(name))
        return;
    std::vector<double> opens, beyond;
    int rows = 0;
    int made = 0;
    for (int turn = 0; turn <= s_turns; ++turn) {
        showTen();
        if (before) {
            before();
            runUntilIdle();
        }
        const double start = cpuSeconds();
        open();
        const double spent = cpuSeconds() - start + runUntilIdle();
        rows = model()->rowCount();
        made = mainRowsMade(mainWindow()->contentItem());
        if (turn == 0)
            continue;
        opens.push_back(spent);
        beyond.push_back(spent - double(model()->lastLoadCpuNanoseconds()) * 1e-9);
    }
    printFigure(std::string(name) + "_ms", median(opens) * 1e3);
    printFigure(std::string(name) + "_beyond_ms", median(beyond) * 1e3);
    printFigure(std::string(name) + "_rows", rows);
    printFigure(std::string(name) + "_made", made);
}

// The deck's list and its row made for a library row, if the row is made (in view or near it).
QQuickItem *deckList()
{
    return namedItem("root");
}

QQuickItem *deckRowItem(const QQuickItem *item, const QString &uid)
{
    for (QQuickItem *child : item->childItems()) {
        if (child->objectName() == QLatin1String("delegateRoot") && child->property("myUID").toString() == uid)
            return child;
        if (QQuickItem *row = deckRowItem(child, uid))
            return row;
    }
    return nullptr;
}

// The deck of projects scrolled so that the row of uid is in view, as the user scrolls to it.
void showDeckRow(const QString &uid)
{
    globalMainWindowController()->selectLibraryTab(1);
    runUntilIdle();
    const QModelIndex index = map()->projectModel()->indexForUID(uid);
    if (!index.isValid())
        fail("the deck does not list the project");
    // ListView.Contain
    QMetaObject::invokeMethod(deckList(), "positionViewAtIndex", Q_ARG(int, index.row()), Q_ARG(int, 4));
    runUntilIdle();
    if (!deckRowItem(deckList(), uid))
        fail("the deck shows no row of the project");
}

// The row clicked, as its mouse area's click runs.
void clickDeckRow(const QString &uid)
{
    QQuickItem *row = deckRowItem(deckList(), uid);
    if (!row)
        fail("the deck shows no row of the project");
    QMetaObject::invokeMethod(row, "selectRow_");
}

// A click and the one that takes it back, each measured apart; check tells that it was written.
void measurePair(const char *first, const std::function<void(int)> &change, const char *second = nullptr,
                 const std::function<bool(int)> &check = {})
{
    if (!wanted(first) && !(second && wanted(second)))
        return;
    std::vector<double> turns[2];
    for (int turn = 0; turn <= s_turns; ++turn) {
        for (int half = 0; half < 2; ++half) {
            const double start = cpuSeconds();
            change(half);
            const double spent = cpuSeconds() - start + runUntilIdle();
            if (check && !check(half)) {
                std::fprintf(stderr, "%s: the change was not made\n", first);
                std::abort();
            }
            if (turn > 0)
                turns[half].push_back(spent);
        }
    }
    if (second) {
        printFigure(std::string(first) + "_ms", median(turns[0]) * 1e3);
        printFigure(std::string(second) + "_ms", median(turns[1]) * 1e3);
    } else {
        std::vector<double> both = turns[0];
        both.insert(both.end(), turns[1].begin(), turns[1].end());
        printFigure(std::string(first) + "_ms", median(both) * 1e3);
    }
}

QVariant value(const char *sql, const QVariantList &bound = {})
{
    return model()->getValueForSQL(QLatin1String(sql), bound);
}

void measureTyping()
{
    if (!wanted("key") && !wanted("search") && !wanted("unsearch"))
        return;
    showTen();
    QQuickItem *bar = namedItem("mapExtScopeBar");
    std::vector<double> keys, searches, searchBeyond, unsearches;
    const QString word = QStringLiteral("draft");
    for (int turn = 0; turn <= s_turns; ++turn) {
        // A low window shows the scope bar with its search field on demand, as Ctrl+F does.
        namedItem("mapExtScopeBarFrame_")->setProperty("showTemporary", true);
        QMetaObject::invokeMethod(bar, "activateSearch");
        runUntilIdle();
        // A key every 50 ms, against the same span of the program left alone.
        double start = cpuSeconds();
        for (int i = 0; i < word.size(); ++i)
            runFor(50);
        const double idle = cpuSeconds() - start;
        start = cpuSeconds();
        for (const QChar letter : word) {
            sendKey(Qt::Key_A + (letter.toUpper().unicode() - 'A'), QString(letter));
            runFor(50);
        }
        const double typed = cpuSeconds() - start - idle;
        if (namedItem("searchFieldInput")->property("text").toString() != word)
            fail("the search field did not take the keys");
        start = cpuSeconds();
        sendKey(Qt::Key_Return);
        const double search = cpuSeconds() - start + runUntilIdle();
        if (!map()->listIsSearch())
            fail("Return did not search");
        const int rows = model()->rowCount();
        const double searchLoad = double(model()->lastLoadCpuNanoseconds()) * 1e-9;
        QMetaObject::invokeMethod(bar, "activateSearch");
        runUntilIdle();
        start = cpuSeconds();
        sendKey(Qt::Key_Escape);
        const double unsearch = cpuSeconds() - start + runUntilIdle();
        if (turn == 0) {
            printFigure("search_rows", rows);
            continue;
        }
        keys.push_back(typed / word.size());
        searches.push_back(search);
        searchBeyond.push_back(search - searchLoad);
        unsearches.push_back(unsearch);
    }
    printFigure("key_ms", median(keys) * 1e3);
    printFigure("search_ms", median(searches) * 1e3);
    printFigure("search_beyond_ms", median(searchBeyond) * 1e3);
    printFigure("unsearch_ms", median(unsearches) * 1e3);
}

// The rows of My Day's list made as items: a list makes those in view, not one per row.
int rowsMadeUnder(const QQuickItem *item)
{
    int made = item->objectName().startsWith(QLatin1String("taskRow_")) ? 1 : 0;
    for (const QQuickItem *child : item->childItems())
        made += rowsMadeUnder(child);
    return made;
}

int myDayRowsMade()
{
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        auto *view = qobject_cast<QQuickWindow *>(window);
        if (view && view != mainWindow()) {
            if (const int made = rowsMadeUnder(view->contentItem()))
                return made;
        }
    }
    return 0;
}

// My Day shown and hidden again: the open, its rows, the items made for them and the open beyond
// the load of its list's model; the close.
void measureMyDayOpen()
{
    std::vector<double> opens, beyond, closes;
    int rows = 0;
    int made = 0;
    for (int turn = 0; turn <= s_turns; ++turn) {
        double start = cpuSeconds();
        globalShowMyDayView(QString());
        const double open = cpuSeconds() - start + runUntilIdle();
        const ActionModel *list = globalMyDayHandler()->model();
        if (!list)
            fail("My Day shows no list");
        rows = globalMyDayHandler()->taskList()->rowCount();
        made = myDayRowsMade();
        const double load = double(list->lastLoadCpuNanoseconds()) * 1e-9;
        start = cpuSeconds();
        globalHideMyDayView();
        const double close = cpuSeconds() - start + runUntilIdle();
        if (turn == 0)
            continue;
        opens.push_back(open);
        beyond.push_back(open - load);
        closes.push_back(close);
    }
    printFigure("myday_open_ms", median(opens) * 1e3);
    printFigure("myday_open_beyond_ms", median(beyond) * 1e3);
    printFigure("myday_open_rows", rows);
    printFigure("myday_open_made", made);
    printFigure("myday_close_ms", median(closes) * 1e3);
}

void measureClicks()
{
    MainWindowQMLIntegrated *controller = globalMainWindowController();
    const QString project = QString::fromStdString(s_library.project);
    const QString folder = QString::fromStdString(s_library.folder);
    const QString context = QString::fromStdString(s_library.context);

    measureTyping();

    measureOpen("project", [&] { controller->goToProject(project); });
    measureOpen("folder", [&] { controller->goToProject(folder); });
    const auto clickRow = [&](const QString &uid) {
        clickDeckRow(uid);
        if (model()->selectedProjectUID() != uid)
            fail("the row's click did not open its list");
    };
    measureOpen("project_row", [&] { clickRow(project); }, [&] { showDeckRow(project); });
    measureOpen("folder_row", [&] { clickRow(folder); }, [&] { showDeckRow(folder); });
    measureOpen("context", [&] { controller->goToContext(context); });
    measureOpen("today", [&] { controller->goToReviewNextStepsToday(); });
    measureOpen("overdue", [&] { controller->goToReviewOverdue(); });
    measureOpen("flagged", [&] { controller->goToReviewFlagged(); });
    measureOpen("week", [&] { controller->goToReviewNextStepsForCurrentWeek(); });
    measureOpen("priority", [&] { controller->goToReviewPriority(); });
    measureOpen("nextsteps", [&] { controller->goToReviewNextSteps(); });
    measureOpen("dashboard", [&] { controller->goToProjectDashboard(); });
    // The bucket after the first of the filter bar, the list of next steps open.
    measureOpen("bucket", [&] { map()->pickerbarSelectionChanged(QString(), 2); },
                [&] {
                    controller->goToReviewNextSteps();
                    runUntilIdle();
                    map()->pickerbarSelectionChanged(QString(), 0);
                });

    showTen();
    measurePair("calendar", [&](int half) { dock()->setCalendarVisible(half == 0); });
    measurePair("tabs", [&](int half) { controller->selectLibraryTab(half == 0 ? 1 : 2); });
    controller->selectLibraryTab(1);
    runUntilIdle();
    measurePair(
        "expand",
        [&](int half) {
            if (half == 0)
                map()->expandLibrarySection(folder);
            else
                map()->collapseLibrarySection(folder);
        },
        "collapse");
    controller->selectLibraryTab(0);
    runUntilIdle();

    // My Day: its quick add makes the task of today its change completes.
    if (wanted("myday_open") || wanted("myday_close") || wanted("myday_change")) {
        showTen();
        measureMyDayOpen();
        globalShowMyDayView(QString());
        runUntilIdle();
        globalMyDayHandler()->addTaskFromMyDay(QStringLiteral("my day probe"));
        runUntilIdle();
        const QString probe = value("select uid from aiitems where name='my day probe'").toString();
        if (probe.isEmpty())
            fail("My Day added no task");
        measurePair(
            "myday_change", [&](int half) { globalMyDayHandler()->setCompletedStateForUID(half == 0, probe); }, nullptr,
            [&](int half) {
                return value("select completed_dt from aiitems where uid=?", { probe }).toString().isEmpty() == (half == 1);
            });
        globalHideMyDayView();
        runUntilIdle();
    }

    showTen();
    const auto liveTasks = [] { return value("select count(*) from aiitems where coalesce(deleted_flag, 0)=0").toInt(); };
    const int live = liveTasks();
    measurePair(
        "quickadd",
        [&](int half) {
            if (half == 0)
                dock()->addNewQuickTask(QStringLiteral("PTEN"), QStringLiteral("quick"), QString());
            else
                controller->undo();
        },
        "undo", [&](int half) { return liveTasks() == live + (half == 0 ? 1 : 0); });

    const QString task = QStringLiteral("TEN3");
    measurePair(
        "move",
        [&](int half) {
            map()->moveAIItemToAIProject(task, half == 0 ? QStringLiteral("PMOVEA") : QStringLiteral("PTEN"),
                                         half == 0 ? QStringLiteral("PTEN") : QStringLiteral("PMOVEA"));
        },
        nullptr, [&](int half) { return model()->getProjectUIDForUID(task) == (half == 0 ? "PMOVEA" : "PTEN"); });

    if (wanted("date")) {
        showTen();
        map()->showTaskInspector();
        map()->changeSelectionByIndex(QString(), model()->indexForUID(task), 0);
        runUntilIdle();
        const QDate today = QDate::currentDate();
        measurePair(
            "date",
            [&](int half) {
                const QDate day = half == 0 ? today : today.addDays(1);
                map()->reviewDatePickerSetDate(day.year(), day.month(), day.day(), 15, 0);
            },
            nullptr,
            [&](int half) {
                return XAHelper::sqlStringToDateTime(model()->getReviewDateForUID(task)).toLocalTime().date()
                    == (half == 0 ? today : today.addDays(1));
            });
        map()->hideTaskInspector();
        runUntilIdle();
    }

    measurePair(
        "rename",
        [&](int half) { map()->setNameForProject(QStringLiteral("PMOVEA"), half == 0 ? QStringLiteral("Renamed") : QStringLiteral("Moved here")); },
        nullptr, [&](int half) {
            return value("select name from aiprojects where uid='PMOVEA'").toString()
                == (half == 0 ? QStringLiteral("Renamed") : QStringLiteral("Moved here"));
        });
}

// ---------------------------------------------------------------------------------------------
// The parent: a child per size, its figures as counters.

QString s_program;
std::map<std::string, double> s_oneThousand;

void BM_Clicks(benchmark::State &state)
{
    std::map<std::string, double> f;
    for (auto _ : state) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(s_program, { QStringLiteral("--library=%1").arg(state.range(0)), QStringLiteral("--measure=clicks") });
        if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
            state.SkipWithError("the child program failed");
            return;
        }
        for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> parts = line.split(' ');
            if (parts.size() == 3 && parts.at(0) == "figure")
                f[parts.at(1).toStdString()] = parts.at(2).toDouble();
        }
        state.SetIterationTime(0.001);
    }
    for (const auto &[name, figure] : f)
        state.counters[name] = figure;
    if (state.range(0) == 1000) {
        s_oneThousand = f;
        return;
    }
    for (const auto &[name, figure] : f) {
        const std::string suffix = "_ms";
        if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0
            || name.find("_beyond") != std::string::npos)
            continue;
        const std::string click = name.substr(0, name.size() - suffix.size());
        // A list's open is compared beyond the load of its rows.
        const std::string compared = f.count(click + "_beyond_ms") ? click + "_beyond_ms" : name;
        const double reference = s_oneThousand.count(compared) ? s_oneThousand[compared] : 0;
        if (reference > 0)
            state.counters[click + "_x_1k"] = f[compared] / reference;
    }
}

BENCHMARK(BM_Clicks)->Arg(1000)->Arg(100000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    LocalTimeZone::nameSystemFile(); // as the program does at start
    QByteArray measure;
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument.startsWith("--library="))
            s_tasks = argument.mid(10).toInt();
        else if (argument.startsWith("--measure="))
            measure = argument.mid(10);
        else if (argument.startsWith("--only="))
            s_only = QString::fromUtf8(argument.mid(7));
        else if (argument.startsWith("--turns="))
            s_turns = argument.mid(8).toInt();
    }
    keepFreedMemory();
    s_program = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    if (measure.isEmpty()) {
        QCoreApplication parent(argc, argv);
        return runBenchmarks(argc, argv);
    }
    const QString home = makeHome();
    runProgramIn(home);
    registerArtwork();
    QCoreApplication::setAttribute(Qt::AA_DisableHighDpiScaling);
    QApplication app(argc, argv);

    XAStartup startup;
    startUntilShown(startup);
    // The deferred start-up (the preloads 200 ms and 3 s after) runs before any click.
    runFor(4000);
    measureIdleSpan();
    runUntilIdle();
    // A profiler attaches here.
    if (!s_only.isEmpty()) {
        std::fprintf(stderr, "measuring %lld\n", qlonglong(QCoreApplication::applicationPid()));
        runFor(3000);
    }
    measureClicks();
    return 0;
}
