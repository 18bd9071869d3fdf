// My Day at 1920 x 1080: one paint of the pinstripe backdrop, drawn as one path with one stroke,
// beside the same stripes stroked again after every segment (each stroke redrawing the whole path
// so far) and beside a paint that only clears the canvas (the frame around any paint); and building the task list of a full day with its open-subtask state in one statement,
// beside the plain SQLite read of the same rows and the query per row it replaces. And the Overdue
// tab on screen over libraries of 1 000 and 100 000 tasks (benchlibrary.h) following a write that
// hangs on a task it does not show:
//   BM_FollowLinkedWrite/<tasks>/0   a context assigned to the task
//   BM_FollowLinkedWrite/<tasks>/1   an attachment added to it
//   BM_FollowLinkedWrite/<tasks>/2   a progress note added to it
// and following a write to a task it shows, as the main window tells it:
//   BM_FollowShownWrite/<tasks>/<kind>   kind 0 the task renamed, 1 flagged or unflagged, 2 dated
//                                        to the library's earliest day (still overdue), 3 deleted
// and following a task that comes back to it, as the main window tells it (the task left the list
// untimed before each turn):
//   BM_FollowReturningTask/<tasks>/<kind>   kind 0 a completed task opened again, 1 a deleted
//                                           task restored (a delete undone)
// Each reports follow_ms (CPU of the follow alone), reloaded (1 when the list was read again) and
// rows (the tab's rows).

#include "actionmodel.h"
#include "benchlibrary.h"
#include "benchquickscene.h"
#include "benchsupport.h"
#include "xadbhelper.h"
#include "xahelper.h"
#include "xamydayhandler.h"
#include "xamydaytaskmodel.h"
#include "xaqmlhelper.h"
#include "xastartup.h"

#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QScopedPointer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// A backdrop canvas of the screen's size; `form` 0 paints through the overlay's own function.
const char *kCanvasScene = R"(
import QtQuick 2.15
import "qrc:/QMLUI"
Item {
    property alias canvas: canvas
    property int form: 0
    width: 1920; height: 1080
    XAMyDayOverlay { id: overlay; visible: false }
    Canvas {
        id: canvas
        anchors.fill: parent
        property int paints: 0
        onPaint: {
            var ctx = getContext("2d")
            if (parent.form === 0) {
                overlay.paintPinstripes(ctx, width, height, 16, 1, "white")
            } else if (parent.form === 2) {
                ctx.clearRect(0, 0, width, height)
            } else {
                var n = (width + height) / 16 + 12
                ctx.lineWidth = 1
                ctx.strokeStyle = "white"
                ctx.clearRect(0, 0, width, height)
                var x = 0, y = 0
                for (var i = 0; i < n; ++i) {
                    ctx.moveTo(0, y)
                    ctx.lineTo(x, 0)
                    ctx.stroke()
                    x += 16
                    y += 16
                }
            }
        }
        onPainted: ++paints
    }
}
)";

struct CanvasScene
{
    QQuickView view;
    QQuickItem *canvas = nullptr;

    explicit CanvasScene(int form)
    {
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        QQmlComponent component(view.engine());
        component.setData(kCanvasScene, QUrl(QStringLiteral("qrc:/bench/myday.qml")));
        auto *root = qobject_cast<QQuickItem *>(component.create());
        if (!root) {
            std::fprintf(stderr, "bench setup: %s\n", qPrintable(component.errorString()));
            std::abort();
        }
        root->setProperty("form", form);
        view.setContent(QUrl(), nullptr, root);
        view.resize(1920, 1080);
        view.show();
        canvas = root->property("canvas").value<QQuickItem *>();
        paintOnce();
    }

    // Asks for one paint and waits until the canvas has drawn it.
    void paintOnce()
    {
        const int before = canvas->property("paints").toInt();
        QMetaObject::invokeMethod(canvas, "requestPaint");
        while (canvas->property("paints").toInt() == before)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
};

// arg: 0 one path and one stroke, 1 a stroke after every segment, 2 a cleared canvas only.
void BM_PinstripePaint(benchmark::State &state)
{
    CanvasScene scene(int(state.range(0)));
    for (auto _ : state)
        scene.paintOnce();
}

// A day's list: `rows` tasks for today in the inbox, every third one with an open subtask, among
// 20000 other tasks.
void fillDay(QSqlDatabase db, int rows)
{
    const QString today = ActionModel::currentDateTime().toUTC().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 15:00:00 +0000");
    db.transaction();
    QSqlQuery insert(db);
    insert.prepare(QStringLiteral("insert into aiitems (uid, aiprojects_uid, name, review_dt, super_uid, priority, flagged) "
                                  "values (?, ?, ?, ?, ?, 1, 0)"));
    for (int i = 0; i < 20000; ++i) {
        insert.addBindValue(QStringLiteral("O-%1").arg(i));
        insert.addBindValue(QStringLiteral("P-%1").arg(i % 40));
        insert.addBindValue(QStringLiteral("Other task %1").arg(i));
        insert.addBindValue(QVariant(QVariant::String));
        insert.addBindValue(QVariant(QVariant::String));
        insert.exec();
    }
    for (int i = 0; i < rows; ++i) {
        insert.addBindValue(QStringLiteral("D-%1").arg(i));
        insert.addBindValue(QStringLiteral("GLOBAL INBOX"));
        insert.addBindValue(QStringLiteral("Task of the day %1").arg(i));
        insert.addBindValue(today);
        insert.addBindValue(QVariant(QVariant::String));
        insert.exec();
        if (i % 3 == 0) {
            insert.addBindValue(QStringLiteral("S-%1").arg(i));
            insert.addBindValue(QStringLiteral("P-1"));
            insert.addBindValue(QStringLiteral("Subtask %1").arg(i));
            insert.addBindValue(QVariant(QVariant::String));
            insert.addBindValue(QStringLiteral("D-%1").arg(i));
            insert.exec();
        }
    }
    db.commit();
}

QSqlDatabase dayDatabase(int rows)
{
    static QHash<int, QString> made;
    const QString name = QStringLiteral("myday-%1").arg(rows);
    if (!made.contains(rows)) {
        QSqlDatabase db = BenchSupport::openLaidOutDatabase(name, BenchSupport::folder().filePath(name + QStringLiteral(".pldb")));
        fillDay(db, rows);
        made.insert(rows, name);
    }
    return QSqlDatabase::database(name);
}

ActionModel *todayModel(QSqlDatabase db)
{
    return new ActionModel(db, QStringLiteral("INTERNAL REVIEW TODAY"), ActionModel::LoadByProjectUID, QString(), QDateTime(),
                           QDateTime(), 7, 1, 0, QString(), QString(), 0, 0, 0, 7, -1, -1, 0, true);
}

// The task model of the day alone, as the list is built without the open-subtask state.
void BM_DayModel(benchmark::State &state)
{
    QSqlDatabase db = dayDatabase(int(state.range(0)));
    for (auto _ : state)
        delete todayModel(db);
}

// The list as My Day builds it: the model and one statement for every row's open subtasks.
void BM_DayList(benchmark::State &state)
{
    QSqlDatabase db = dayDatabase(int(state.range(0)));
    for (auto _ : state)
        delete new XAMyDayTaskModel(todayModel(db));
}

// What the list replaces: the model and one open-subtask query per row.
void BM_DayModelQueryPerRow(benchmark::State &state)
{
    QSqlDatabase db = dayDatabase(int(state.range(0)));
    for (auto _ : state) {
        QScopedPointer<ActionModel> model(todayModel(db));
        for (int row = 0; row < model->rowCount(); ++row)
            benchmark::DoNotOptimize(model->hasOpenSubtasks(model->index(row, 0).data(Qt::UserRole + 2).toString()));
    }
}

// The open-subtask statement alone, for the rows of the day.
void BM_OpenSubtaskStatement(benchmark::State &state)
{
    QSqlDatabase db = dayDatabase(int(state.range(0)));
    QScopedPointer<ActionModel> model(todayModel(db));
    QStringList uids;
    for (int row = 0; row < model->rowCount(); ++row)
        uids << model->index(row, 0).data(Qt::UserRole + 2).toString();
    for (auto _ : state)
        benchmark::DoNotOptimize(XAMyDayTaskModel::openSubtaskParents(db, uids));
}

// The floor: the day's rows and their open-subtask state read through the plain C API.
void BM_DayPlainSQLite(benchmark::State &state)
{
    QSqlDatabase db = dayDatabase(int(state.range(0)));
    sqlite3 *handle = BenchSupport::sqliteHandle(db);
    const std::string sql =
        "select i.uid, i.name, i.review_dt, exists(select 1 from aiitems s where s.super_uid = i.uid "
        "and (case when s.completed_dt is null then 1 else 0 end)=1 and coalesce(s.deleted_flag, 0)=0) "
        "from aiitems i where i.review_dt >= ? and i.review_dt <= ? "
        "and (case when i.completed_dt is null then 1 else 0 end)=1 and coalesce(i.deleted_flag, 0)=0";
    const std::string from = ActionModel::currentDateTime().toUTC().toString(QStringLiteral("yyyy-MM-dd 00:00:00")).toStdString();
    const std::string till = ActionModel::currentDateTime().toUTC().toString(QStringLiteral("yyyy-MM-dd 23:59:59")).toStdString();
    for (auto _ : state) {
        sqlite3_stmt *statement = nullptr;
        sqlite3_prepare_v2(handle, sql.c_str(), -1, &statement, nullptr);
        sqlite3_bind_text(statement, 1, from.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(statement, 2, till.c_str(), -1, SQLITE_TRANSIENT);
        int rows = 0;
        while (sqlite3_step(statement) == SQLITE_ROW)
            ++rows;
        sqlite3_finalize(statement);
        benchmark::DoNotOptimize(rows);
    }
}

// My Day's window on screen over a library of `tasks` tasks, its Overdue tab read.
bool showOverdue(benchmark::State &state, int tasks, XAMyDayHandler &handler, QQuickView &view)
{
    BenchSupport::libraryDatabase(tasks);
    BenchSupport::openMasterDatabase(BenchSupport::folder().path() + QStringLiteral("/library%1.pldb").arg(tasks));
    view.rootContext()->setContextProperty(QStringLiteral("xaGlobalsHandler"), nullptr);
    view.rootContext()->setContextProperty(QStringLiteral("QtMyDayHandler"), &handler);
    view.setSource(QUrl(QStringLiteral("qrc:///QMLUI/XAMyDayOverlay.qml")));
    handler.setRootObject(view.rootObject());
    view.resize(400, 300);
    view.show();
    while (!view.isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QObject *panel = XAQMLHelper::findDescendant(view.rootObject(), QStringLiteral("taskPanel_"));
    if (!panel) {
        state.SkipWithError("no task panel");
        return false;
    }
    panel->setProperty("selectedTab", 2);
    handler.updateModelForMyDay();
    if (!handler.taskList()) {
        state.SkipWithError("no list");
        return false;
    }
    return true;
}

// The CPU time of My Day following a write, per turn, and the turns it read its whole list again.
struct Follows
{
    double seconds = 0;
    int reloaded = 0;

    template<typename Follow>
    void time(benchmark::State &state, XAMyDayHandler &handler, Follow follow)
    {
        const XAMyDayTaskModel *before = handler.taskList();
        const double t0 = BenchSupport::cpuSeconds();
        follow();
        const double t1 = BenchSupport::cpuSeconds();
        seconds += t1 - t0;
        reloaded += handler.taskList() != before ? 1 : 0;
        state.SetIterationTime(t1 - t0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void report(benchmark::State &state, XAMyDayHandler &handler) const
    {
        const double iterations = double(state.iterations());
        state.counters["follow_ms"] = seconds / iterations * 1e3;
        state.counters["reloaded"] = reloaded / iterations;
        state.counters["rows"] = handler.taskList() ? handler.taskList()->rowCount() : 0;
    }
};

// The Overdue tab on screen, following writes on a task it does not show.
void BM_FollowLinkedWrite(benchmark::State &state)
{
    const int tasks = int(state.range(0));
    const int kind = int(state.range(1));
    XAMyDayHandler handler;
    QQuickView view;
    if (!showOverdue(state, tasks, handler, view))
        return;
    // An open undated task on its own: no row of the tab, none above one.
    const QStringList shown = handler.taskList()->rowUIDs();
    QString task;
    XADBHelper::runOnDatabase(XADBHelper::masterDatabase(),
                              QStringLiteral("select uid from aiitems where review_dt is null and completed_dt is null"
                                             " and coalesce(super_uid, '')='' and coalesce(repeat, '')=''"
                                             " and coalesce(repeat_super_uid, '')='' and coalesce(deleted_flag, 0)=0 limit 50"),
                              {}, [&](QSqlQuery &query) {
                                  while (task.isEmpty() && query.next()) {
                                      if (!shown.contains(query.value(0).toString()))
                                          task = query.value(0).toString();
                                  }
                              });
    if (task.isEmpty()) {
        state.SkipWithError("no task outside the tab");
        return;
    }
    static const char *const tables[] = { "aiitemcontext", "aiattachments", "aiitemprogress" };
    static const char *const writes[] = {
        "insert into aiitemcontext (uid, itemuid, contextuid, type) values (?, ?, 'C0', '')",
        "insert into aiattachments (uid, itemuid, link) values (?, ?, 'https://example.org/plan')",
        "insert into aiitemprogress (uid, itemuid, results) values (?, ?, 'Called back')",
    };
    Follows follows;
    for (auto _ : state) {
        const QString uid = XAHelper::createUID();
        if (!XADBHelper::runSQLWithChangeLog(QString::fromLatin1(writes[kind]), QStringLiteral("INSERT"),
                                             QString::fromLatin1(tables[kind]), uid, { uid, task })) {
            state.SkipWithError("the change was not written");
            return;
        }
        follows.time(state, handler, [&handler]() { handler.followChanges(); });
    }
    follows.report(state, handler);
}

// An update of one task, with its change-log row, as the program writes it.
bool updateTask(const char *sql, const QString &task)
{
    return XADBHelper::runSQLWithChangeLog(QString::fromLatin1(sql), QStringLiteral("UPDATE"), QStringLiteral("aiitems"),
                                           task, { task });
}

// What the main window tells My Day after a write to a task: the notice naming it, then the turn
// of the badge and the reminders.
void followWrite(XAMyDayHandler &handler, const QString &task)
{
    handler.reloadModelRequested(task);
    handler.followChanges();
}

// Open tasks of their own among rows (each with a row and none above or below it), at most most
// of them, taken from about spread places through the rows (1: from the start).
QStringList tasksOfTheirOwn(const QStringList &rows, int most, int spread)
{
    QStringList own;
    const int step = spread > 1 ? std::max(1, int(rows.size() / spread)) : 1;
    for (int i = 0; i < rows.size() && own.size() < most; i += step) {
        const QString &uid = rows.at(i);
        if (XADBHelper::getValueFromSQL(
                QStringLiteral("select count(*) from aiitems where (uid=? and (coalesce(super_uid, '')<>''"
                               " or coalesce(repeat, '')<>'' or coalesce(repeat_super_uid, '')<>'')) or super_uid=?"),
                { uid, uid }).toInt() == 0)
            own << uid;
    }
    return own;
}

// The Overdue tab on screen, following a write to a task it shows as the main window tells it: the
// notice naming the task, then the turn of the badge and the reminders.
void BM_FollowShownWrite(benchmark::State &state)
{
    const int tasks = int(state.range(0));
    const int kind = int(state.range(1));
    XAMyDayHandler handler;
    QQuickView view;
    if (!showOverdue(state, tasks, handler, view))
        return;
    const QStringList shown = tasksOfTheirOwn(handler.taskList()->rowUIDs(), 100, 1);
    // Each turn writes another one: a removed task is not removed twice.
    if (shown.size() < 60) {
        state.SkipWithError("too few rows of their own");
        return;
    }
    static const char *const writes[] = {
        "update aiitems set name=name || ' again' where uid=?",
        "update aiitems set flagged=1-coalesce(flagged, 0) where uid=?",
        "update aiitems set review_dt=(select min(review_dt) from aiitems where review_dt is not null) where uid=?",
        "update aiitems set deleted_flag=1 where uid=?",
    };
    Follows follows;
    int turn = 0;
    for (auto _ : state) {
        const QString task = shown.at(turn++ % shown.size());
        if (!updateTask(writes[kind], task)) {
            state.SkipWithError("the change was not written");
            return;
        }
        follows.time(state, handler, [&handler, &task]() { followWrite(handler, task); });
    }
    follows.report(state, handler);
}

// The Overdue tab on screen, following a task of it that comes back: completed or deleted (followed,
// not timed), then opened again or restored and followed.
void BM_FollowReturningTask(benchmark::State &state)
{
    const int tasks = int(state.range(0));
    const int kind = int(state.range(1));
    XAMyDayHandler handler;
    QQuickView view;
    if (!showOverdue(state, tasks, handler, view))
        return;
    const QStringList shown = tasksOfTheirOwn(handler.taskList()->rowUIDs(), 60, 200);
    if (shown.isEmpty()) {
        state.SkipWithError("no row of its own");
        return;
    }
    static const char *const leave[] = {
        "update aiitems set completed_dt=strftime('%Y-%m-%d %H:%M:%S +0000', 'now') where uid=?",
        "update aiitems set deleted_flag=1 where uid=?",
    };
    static const char *const back[] = {
        "update aiitems set completed_dt=null where uid=?",
        "update aiitems set deleted_flag=0 where uid=?",
    };
    Follows follows;
    int turn = 0;
    for (auto _ : state) {
        const QString task = shown.at(turn++ % shown.size());
        const bool left = updateTask(leave[kind], task);
        followWrite(handler, task);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!left || !updateTask(back[kind], task)) {
            state.SkipWithError("the change was not written");
            return;
        }
        follows.time(state, handler, [&handler, &task]() { followWrite(handler, task); });
    }
    follows.report(state, handler);
}

BENCHMARK(BM_PinstripePaint)->ArgName("form")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_DayModel)->ArgName("rows")->Arg(40)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DayList)->ArgName("rows")->Arg(40)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DayModelQueryPerRow)->ArgName("rows")->Arg(40)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenSubtaskStatement)->ArgName("rows")->Arg(40)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DayPlainSQLite)->ArgName("rows")->Arg(40)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FollowLinkedWrite)
    ->ArgsProduct({ { 1000, 100000 }, { 0, 1, 2 } })
    ->UseManualTime()
    ->MinWarmUpTime(0.3)
    ->MinTime(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FollowShownWrite)
    ->ArgsProduct({ { 1000, 100000 }, { 0, 1, 2, 3 } })
    ->UseManualTime()
    ->Iterations(60)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FollowReturningTask)
    ->ArgsProduct({ { 1000, 100000 }, { 0, 1 } })
    ->UseManualTime()
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    Q_INIT_RESOURCE(plumdeckart);
    return BenchQuickScene::run(argc, argv, QStringLiteral("bench_myday"));
}
