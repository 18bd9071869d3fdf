#include "../common/controllerfixture.h"
#include "inspectorhost.h"
#include "shownframe.h"
#include "testenvironment.h"

#include "contextmodel.h"
#include "undoredoobject.h"
#include "xadbhelper.h"
#include "xastartup.h"

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <private/qhooks_p.h>

#include <atomic>
#include <memory>

using namespace Fixture;

// The artwork bundles are named here so that the linker keeps them.
static void registerArtwork()
{
    Q_INIT_RESOURCE(plumdeckart);
    Q_INIT_RESOURCE(plumdeckartbig);
}

namespace {
std::atomic<int> g_liveObjects { 0 };

void objectAdded(QObject *)
{
    ++g_liveObjects;
}

void objectRemoved(QObject *)
{
    --g_liveObjects;
}

QString field(const QString &uid, const QString &column)
{
    return TestDatabase::value(QStringLiteral("select ") + column + QStringLiteral(" from aiitems where uid=?"), { uid })
        .toString();
}

// The rows of the tests that run once on a task the user may change and once on one of a
// read-only shared project.
void ownAndReadOnlyProjects()
{
    QTest::addColumn<QString>("project");
    QTest::addColumn<bool>("writable");
    QTest::newRow("own project") << "P1" << true;
    QTest::newRow("read-only shared project") << "SHR" << false;
}

QStringList s_warnings;
QtMessageHandler s_previousHandler = nullptr;

void collectWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg || type == QtCriticalMsg)
        s_warnings << message;
    if (s_previousHandler)
        s_previousHandler(type, context, message);
}
}

// The task inspector's QML over the real map controller: what repeated loads leave behind, writes
// from the panel after the task model was reset, the note, restore and pill commands of a task of
// a read-only shared project, the role selector and progress entries.
class TestInspectorLoad : public QObject, ControllerFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void repeatedLoadsLeaveNothingBehind();
    void progressLogFollowsTheTask();
    void writesAfterAModelResetReachNoTask_data();
    void writesAfterAModelResetReachNoTask();
    void notePreviewShowsTheNoteAsTheEditorDoes_data();
    void notePreviewShowsTheNoteAsTheEditorDoes();
    void noteClearAndRestoreOfAReadOnlyTask_data();
    void noteClearAndRestoreOfAReadOnlyTask();
    void pillRemovalThroughThePanel_data();
    void pillRemovalThroughThePanel();
    void roleSelectorToggles();
    void progressEntriesFromTheFooter();
    void attachmentDeleteOfAReadOnlyTask_data();
    void attachmentDeleteOfAReadOnlyTask();
    void projectChoiceMovesTheTaskWithItsSubtasks_data();
    void projectChoiceMovesTheTaskWithItsSubtasks();
    void inspectorFollowsTheSelection();
    void longTitleIsShownCutAndStoredWhole();

private:
    // Shows the QML item of qml, made in engine, in a window of its own.
    static std::unique_ptr<QQuickWindow> showHost(QQmlEngine *engine, const char *qml, QSize size, QQuickItem **host);
    void load(const QString &uid);
    QObject *part(const QString &name) const { return m_inspector->findChild<QObject *>(name); }
    void click(const QString &name);
    // Waits until the commands the controller put off by a short timer have run.
    static void afterDeferredCommands();
    // Deferred deletions and the script heap: what stays is what the loads kept.
    void settle();
    int settledCount();

    QQmlEngine *m_engine = nullptr;
    std::unique_ptr<QQuickWindow> m_window;
    QQuickItem *m_inspector = nullptr;
};

void TestInspectorLoad::initTestCase()
{
    qRegisterMetaType<ActionModel *>();
    qRegisterMetaType<UndoRedoObject *>();
    registerArtwork();
    prepareController("inspectorload");
    startController();
    if (QTest::currentTestFailed())
        return;
    // The quick add window the start builds in the background is made now: the live objects
    // counted below are the inspector's alone.
    QVERIFY(m_controller->quickAddWindow());
    XAStartup::registerThemeSingleton();
    XAStartup::registerQmlTypes();
    m_engine = new QQmlEngine(this);
    m_engine->rootContext()->setContextProperty(QStringLiteral("qtPixelScaleFactor"), 1.0);
    m_engine->rootContext()->setContextProperty(QStringLiteral("QtHandler"), map());
    qtHookData[QHooks::AddQObject] = reinterpret_cast<quintptr>(&objectAdded);
    qtHookData[QHooks::RemoveQObject] = reinterpret_cast<quintptr>(&objectRemoved);
}

void TestInspectorLoad::cleanupTestCase()
{
    qtHookData[QHooks::AddQObject] = 0;
    qtHookData[QHooks::RemoveQObject] = 0;
    releaseQuestions();
}

void TestInspectorLoad::init()
{
    resetQuestions();
    QVERIFY(emptyTables({ "aiitems", "aiprojects", "aicontexts", "aiitemcontext", "aiitemprogress", "aiattachments",
                          "aisynclog" }));
    project("P1", "Project one");
    project("SHR", "Shared", QString(), 0, { { "informonprogress", "owner@example.org" }, { "publish_flag", 0 } });
    task("T", "P1", { { "name", "Old title" }, { "flagged", 3 }, { "priority", 1 }, { "comment", "<p>Call back</p>" } });
    task("U", "P1", { { "name", "Other task" } });
    for (int i = 0; i < 10; ++i) {
        const QString uid = QStringLiteral("C%1").arg(i);
        context(uid, QStringLiteral("Person %1").arg(i));
        assign(QStringLiteral("T"), uid, i < 5 ? QString() : QStringLiteral("RACI").mid(i % 4, 1));
    }
    for (int i = 0; i < 100; ++i)
        insert("aiitemprogress",
               { { "uid", QStringLiteral("PR%1").arg(i) }, { "itemuid", "T" }, { "results", QStringLiteral("Step %1").arg(i) },
                 { "progresspercent", i % 101 },
                 { "entrydts", QStringLiteral("2024-01-%1 10:00:00 +0000").arg(1 + i % 28, 2, 10, QLatin1Char('0')) } });
    for (int i = 0; i < 3; ++i)
        insert("aiattachments", { { "uid", QStringLiteral("AT%1").arg(i) }, { "itemuid", "T" },
                                  { "link", QStringLiteral("https://example.org/%1").arg(i) }, { "att_type", "URL" } });

    s_warnings.clear();
    s_previousHandler = qInstallMessageHandler(collectWarnings);
    QQuickItem *host = nullptr;
    m_window = showHost(m_engine, kInspectorHostQml, QSize(320, 900), &host);
    QVERIFY(host);
    m_inspector = host->property("inspector").value<QQuickItem *>();
    QVERIFY(m_inspector);
}

std::unique_ptr<QQuickWindow> TestInspectorLoad::showHost(QQmlEngine *engine, const char *qml, QSize size,
                                                          QQuickItem **host)
{
    QQmlComponent component(engine);
    component.setData(qml, QUrl(QStringLiteral("qrc:/tst_inspectorload/Host.qml")));
    *host = qobject_cast<QQuickItem *>(component.create());
    if (!*host) {
        qWarning() << component.errorString();
        return nullptr;
    }
    auto window = std::make_unique<QQuickWindow>();
    window->resize(size);
    (*host)->setParentItem(window->contentItem());
    (*host)->setParent(window.get());
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        *host = nullptr;
    return window;
}

void TestInspectorLoad::cleanup()
{
    m_window.reset();
    m_inspector = nullptr;
    qInstallMessageHandler(s_previousHandler);
    QCOMPARE(s_warnings, QStringList());
}

void TestInspectorLoad::load(const QString &uid)
{
    map()->loadValuesInNode(m_inspector, QString(), model()->indexForUID(uid, QString()), true);
}

void TestInspectorLoad::click(const QString &name)
{
    auto *item = qobject_cast<QQuickItem *>(part(name));
    QVERIFY2(item && item->isVisible(), qPrintable(name));
    // The section column places a row that just appeared with the next frame.
    QVERIFY(waitForShownFrame(m_window.get()));
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(m_window.get(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

// A timer started later fires after the controller's, which is never longer than this one.
void TestInspectorLoad::afterDeferredCommands()
{
    QObject context;
    bool fired = false;
    QTimer::singleShot(1, &context, [&fired] { fired = true; });
    QTRY_VERIFY(fired);
}

void TestInspectorLoad::settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Short timers of the last load (pickers closing, deferred commands) run out first.
        QTest::qWait(100);
        m_engine->collectGarbage();
    }
}

// The live objects once their number holds still: on a busy machine the short timers of a load
// may still be running after one settle.
int TestInspectorLoad::settledCount()
{
    settle();
    int count = g_liveObjects;
    for (int i = 0; i < 20; ++i) {
        settle();
        if (g_liveObjects.load() == count)
            break;
        count = g_liveObjects;
    }
    return count;
}

// Loads of a task with ten assignments, a hundred progress reports and its attachment grid open,
// turn about with another task: after the first round the live objects stay where they are.
void TestInspectorLoad::repeatedLoadsLeaveNothingBehind()
{
    QVERIFY(show("P1"));
    load("T");
    QMetaObject::invokeMethod(part("extInspectorAttachments"), "toggleGrid");
    QVERIFY(part("extInspectorAttachments")->property("inPlacePickerVisible").toBool());
    // A few rounds first: parts the inspector makes on first use are in before the count.
    for (int i = 0; i < 5; ++i) {
        load("U");
        load("T");
    }
    // On a loaded machine those parts may still be coming after the five rounds: a round more,
    // up to ten, until one adds nothing.
    int after = settledCount();
    for (int i = 0; i < 10; ++i) {
        load("U");
        load("T");
        const int next = settledCount();
        if (next <= after)
            break;
        after = next;
    }
    for (int i = 0; i < 100; ++i) {
        load("U");
        load("T");
    }
    // Nothing piles up; an object the script heap still held at the first count may be gone since.
    // A loaded machine may take more than one settled count to let the last rounds go.
    QElapsedTimer waited;
    waited.start();
    int now = settledCount();
    while (now > after && waited.elapsed() < 20000)
        now = settledCount();
    QVERIFY2(now <= after, qPrintable(QStringLiteral("%1 > %2").arg(now).arg(after)));
    QCOMPARE(m_inspector->property("itemTitle").toString(), QStringLiteral("Old title"));
    auto *progress = m_inspector->property("progressHistoryModel").value<QAbstractItemModel *>();
    QVERIFY(progress);
    QCOMPARE(progress->rowCount(), 100);
}

// The log is kept while the same task is loaded again, and shows a report added in between.
void TestInspectorLoad::progressLogFollowsTheTask()
{
    QVERIFY(show("P1"));
    load("T");
    auto *first = m_inspector->property("progressHistoryModel").value<QAbstractItemModel *>();
    QVERIFY(first);
    QSignalSpy resets(first, &QAbstractItemModel::modelReset);
    load("T");
    QCOMPARE(m_inspector->property("progressHistoryModel").value<QAbstractItemModel *>(), first);
    QCOMPARE(resets.size(), 0);
    map()->addProgress(QStringLiteral("T"), 60, QStringLiteral("Halfway"));
    load("T");
    QCOMPARE(m_inspector->property("progressHistoryModel").value<QAbstractItemModel *>(), first);
    QCOMPARE(first->rowCount(), 101);
    QCOMPARE(first->index(0, 0).data(Qt::UserRole + 4).toString(), QStringLiteral("Halfway"));
    load("U");
    auto *other = m_inspector->property("progressHistoryModel").value<QAbstractItemModel *>();
    QVERIFY(other && other != first);
    QCOMPARE(other->rowCount(), 0);
}

void TestInspectorLoad::writesAfterAModelResetReachNoTask_data()
{
    QTest::addColumn<QString>("write");
    QTest::addColumn<bool>("reset");
    for (const char *write : { "priority", "title", "flag", "completion" }) {
        QTest::newRow(qPrintable(QLatin1String(write) + QLatin1String(" after a reset"))) << write << true;
        QTest::newRow(qPrintable(QLatin1String(write) + QLatin1String(" on the shown list"))) << write << false;
    }
}

// The panel keeps its task's index until the next load; after the list was read again it must
// not write through it. A typed title is the user's text: it reaches the panel's task by its uid.
void TestInspectorLoad::writesAfterAModelResetReachNoTask()
{
    QFETCH(QString, write);
    QFETCH(bool, reset);
    QVERIFY(show("P1"));
    load("T");
    const QString before = field("T", "name") + field("T", "priority") + field("T", "flagged") + field("T", "completed_dt");
    if (reset)
        model()->reloadItems();
    if (write == QLatin1String("priority")) {
        QVERIFY(QMetaObject::invokeMethod(part("extInspectorPriorityPicker"), "triggered", Q_ARG(int, 3)));
    } else if (write == QLatin1String("title")) {
        QVERIFY(QMetaObject::invokeMethod(part("extInspectorTitleInput"), "titleUpdated", Q_ARG(QString, "New title")));
    } else if (write == QLatin1String("flag")) {
        QVERIFY(QMetaObject::invokeMethod(part("extInspectorTitleInput"), "setFlagged", Q_ARG(bool, false)));
    } else {
        QVERIFY(QMetaObject::invokeMethod(part("extInspectorTitleInput"), "completedTriggered"));
    }
    const auto after = []() {
        return field("T", "name") + field("T", "priority") + field("T", "flagged") + field("T", "completed_dt");
    };
    // Completion runs from a short timer: a write is waited for, its absence given time to show.
    const bool written = !reset || write == QLatin1String("title");
    if (written) {
        QTRY_VERIFY(after() != before);
    } else {
        QTest::qWait(50);
        QCOMPARE(after(), before);
    }
    if (write == QLatin1String("title"))
        QCOMPARE(field("T", "name"), QStringLiteral("New title"));
    QCOMPARE(TestDatabase::count("aisynclog") == 0, !written);
    QCOMPARE(field("U", "name"), QStringLiteral("Other task"));
}

void TestInspectorLoad::notePreviewShowsTheNoteAsTheEditorDoes_data()
{
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QString>("preview");
    QTest::newRow("marked") << "<p>x</p><p>y</p>" << "1" << "x y";
    QTest::newRow("markup without the mark") << "<p>Buy <b>milk</b></p>" << "" << "Buy milk";
    QTest::newRow("plain text with a tag inside") << "a <b> c\nd" << "0" << "a <b> c d";
}

// The preview decides what is markup as the note editor does: the editor opens on what it shows.
void TestInspectorLoad::notePreviewShowsTheNoteAsTheEditorDoes()
{
    QFETCH(QString, note);
    QFETCH(QString, mark);
    QFETCH(QString, preview);
    QVERIFY(TestDatabase::run(QStringLiteral("update aiitems set comment=?, delegatedto=? where uid='T'"), { note, mark }));
    QVERIFY(show("P1"));
    load("T");
    QCOMPARE(part("extInspectorNotePreview")->property("text").toString(), preview);
    QCOMPARE(XADBHelper::extractPlainTextFromHTML(model()->getHTMLCommentForUID(QStringLiteral("T")), true), preview);
}

void TestInspectorLoad::noteClearAndRestoreOfAReadOnlyTask_data()
{
    ownAndReadOnlyProjects();
}

// The note's clear shows only where it can act; restore is offered on every task and the
// controller refuses it for a task the user may not change.
void TestInspectorLoad::noteClearAndRestoreOfAReadOnlyTask()
{
    QFETCH(QString, project);
    QFETCH(bool, writable);
    task("N", project, { { "name", "Noted" }, { "flagged", 1 }, { "comment", "<p>Call back</p>" },
                         { "informonprogress", writable ? QString() : QStringLiteral("x") } });
    QVERIFY(show("INTERNAL REVIEW FLAGGED", ActionModel::LoadByInternalUID));
    QVERIFY(model()->indexForUID(QStringLiteral("N"), QString()).isValid());
    load("N");
    QCOMPARE(m_inspector->property("itemIsReadOnly").toBool(), !writable);

    m_answers = { 1 };
    QCOMPARE(qobject_cast<QQuickItem *>(part("extInspectorNoteClearPicker"))->isVisible(), writable);
    if (writable)
        click("extInspectorNoteClearPicker");
    else
        map()->clearCommentForItem(QStringLiteral("N"));
    afterDeferredCommands();
    QCOMPARE(field("N", "comment").isEmpty(), writable);
    QCOMPARE(m_asked.size(), writable ? 1 : 0);
    if (writable) {
        QCOMPARE(m_asked.first().title, QStringLiteral("Clear comment"));
        QCOMPARE(field("N", "delegatedto"), QStringLiteral("1"));
    }

    // Deleted meanwhile, say by a sync: the list no longer shows it, the panel still does.
    QVERIFY(TestDatabase::run(QStringLiteral("update aiitems set deleted_flag=1 where uid='N'")));
    model()->reloadItems();
    m_inspector->setProperty("itemDeleted", true);
    click("extInspectorItemDeletedRestoreArea");
    afterDeferredCommands();
    QCOMPARE(field("N", "coalesce(deleted_flag, 0)"), writable ? QStringLiteral("0") : QStringLiteral("1"));
}

void TestInspectorLoad::pillRemovalThroughThePanel_data()
{
    ownAndReadOnlyProjects();
}

// Plain rows stored with '' and with NULL as type, one context held twice, and a role of the same
// context: a pill removes its own live rows only, and only where the task may be changed.
void TestInspectorLoad::pillRemovalThroughThePanel()
{
    QFETCH(QString, project);
    QFETCH(bool, writable);
    task("N", project, { { "name", "Pills" }, { "flagged", 1 },
                         { "informonprogress", writable ? QString() : QStringLiteral("x") } });
    context("K1", "Errands");
    context("K2", "Home");
    context("K3", "Phone");
    const QVariant null(QVariant::String);
    const struct
    {
        const char *uid, *context;
        QVariant type;
    } rows[] = { { "A1", "K1", "" }, { "A2", "K2", null }, { "A3", "K3", "" }, { "A4", "K3", null }, { "A5", "K1", "R" } };
    for (const auto &row : rows)
        insert("aiitemcontext", { { "uid", row.uid }, { "itemuid", "N" }, { "contextuid", row.context }, { "type", row.type } });
    QVERIFY(TestDatabase::run(QStringLiteral("delete from aisynclog")));
    QVERIFY(show("INTERNAL REVIEW FLAGGED", ActionModel::LoadByInternalUID));
    load("N");
    QCOMPARE(m_inspector->property("itemIsReadOnly").toBool(), !writable);
    // The context held twice shows twice.
    QCOMPARE(m_inspector->property("contextPillCount").toInt(), 4);
    QCOMPARE(m_inspector->property("raci_R_PillCount").toInt(), 1);

    const auto live = [](const char *uid) {
        return TestDatabase::value(QStringLiteral("select coalesce(deleted_flag, 0) from aiitemcontext where uid=?"),
                                   { QLatin1String(uid) })
                   .toInt()
            == 0;
    };
    click("K2");
    QTRY_COMPARE(live("A2"), !writable);
    settle();   // the rebuilt row's old pills go
    click("K3");
    QTRY_COMPARE(live("A3") || live("A4"), !writable);
    QCOMPARE(live("A4"), live("A3"));
    QVERIFY(live("A1"));
    QVERIFY(live("A5"));
    QCOMPARE(TestDatabase::count("aisynclog"), writable ? 3 : 0);
    load("N");
    QCOMPARE(m_inspector->property("contextPillCount").toInt(), writable ? 1 : 4);
    QCOMPARE(m_inspector->property("raci_R_PillCount").toInt(), 1);
}

// A tick in a role's list assigns the context in that role only, next to its plain assignment;
// a second tick takes it back. The panel's load then counts the role's pills.
void TestInspectorLoad::roleSelectorToggles()
{
    assign(QStringLiteral("U"), QStringLiteral("C0"), QString());
    QVERIFY(show("P1"));
    QVERIFY(TestDatabase::run(QStringLiteral("delete from aisynclog")));
    ContextModel list(TestDatabase::master(), QStringLiteral("U"), QStringLiteral("C"), nullptr, 0, QString());
    // The tree in subject order: "Person 0" first.
    QCOMPARE(list.index(0, 0).data(ContextModel::SubjectRole).toString(), QStringLiteral("Person 0"));
    const QString typed = QStringLiteral("itemuid='U' and contextuid='C0' and type='C'");
    list.switchSelectionOnItem(0);
    QCOMPARE(TestDatabase::count("aiitemcontext", typed + QStringLiteral(" and coalesce(deleted_flag, 0)=0")), 1);
    load("U");
    QCOMPARE(m_inspector->property("raci_C_PillCount").toInt(), 1);
    QCOMPARE(m_inspector->property("contextPillCount").toInt(), 1);
    QCOMPARE(part("extInspectorRACI")->property("raciLines").toInt(), 1);
    ContextModel again(TestDatabase::master(), QStringLiteral("U"), QStringLiteral("C"), nullptr, 0, QString());
    again.switchSelectionOnItem(0);
    QCOMPARE(TestDatabase::count("aiitemcontext", typed + QStringLiteral(" and deleted_flag=1")), 1);
    QCOMPARE(TestDatabase::count("aiitemcontext", "itemuid='U' and coalesce(deleted_flag, 0)=0"), 1);
    QCOMPARE(TestDatabase::count("aisynclog", "changetype='INSERT' and tablename='aiitemcontext'"), 1);
    QCOMPARE(TestDatabase::count("aisynclog", "changetype='UPDATE' and tablename='aiitemcontext'"), 1);
    load("U");
    QCOMPARE(m_inspector->property("raci_C_PillCount").toInt(), 0);
}

// One entry per add, carrying the note of the open footer; a refused add stores nothing and the
// typed note stays for the next try.
void TestInspectorLoad::progressEntriesFromTheFooter()
{
    QSettings().setValue(QStringLiteral("prefPrivateCloudEmail"), QStringLiteral("ann@example.org"));
    QVERIFY(show("P1"));
    load("T");
    click("extInspectorFooterFlap");
    QObject *note = part("extInspectorProgressNotePreview");
    QObject *slider = part("extInsptectorProgressSlider");
    const auto entries = []() { return TestDatabase::count("aiitemprogress", "itemuid='T'"); };
    const bool readOnly = map()->isReadOnly();
    QVERIFY(!readOnly);

    map()->setReadOnly(true);
    note->setProperty("text", QStringLiteral("Boiler checked"));
    slider->setProperty("value", 70);
    click("extInspectorProgressAddButtonMouseArea");
    QCOMPARE(entries(), 100);
    QCOMPARE(note->property("text").toString(), QStringLiteral("Boiler checked"));

    map()->setReadOnly(false);
    auto *log = m_inspector->property("progressHistoryModel").value<QAbstractItemModel *>();
    QVERIFY(log);
    QSignalSpy resets(log, &QAbstractItemModel::modelReset);
    QSignalSpy inserts(log, &QAbstractItemModel::rowsInserted);
    click("extInspectorProgressAddButtonMouseArea");
    QCOMPARE(entries(), 101);
    // The history keeps its rows and adds the new one on top.
    load("T");
    QCOMPARE(m_inspector->property("progressHistoryModel").value<QAbstractItemModel *>(), log);
    QCOMPARE(resets.size(), 0);
    QCOMPARE(inserts.size(), 1);
    QCOMPARE(log->index(0, 0).data(Qt::UserRole + 4).toString(), QStringLiteral("Boiler checked"));
    QCOMPARE(note->property("text").toString(), QString());
    QCOMPARE(TestDatabase::count("aiitemprogress",
                                 "itemuid='T' and results='Boiler checked' and processedby='ann@example.org' "
                                 "and progresspercent=70 and nextsteps=''"),
             1);
    QCOMPARE(field("T", "progresspercent"), QStringLiteral("70"));
    QCOMPARE(TestDatabase::count("aisynclog", "changetype='INSERT' and tablename='aiitemprogress'"), 1);
    QSettings().remove(QStringLiteral("prefPrivateCloudEmail"));
}

void TestInspectorLoad::attachmentDeleteOfAReadOnlyTask_data()
{
    ownAndReadOnlyProjects();
}

// The open grid offers the delete button only where the task may be changed; a delete asked for
// all the same keeps the attachment.
void TestInspectorLoad::attachmentDeleteOfAReadOnlyTask()
{
    QFETCH(QString, project);
    QFETCH(bool, writable);
    task("N", project, { { "name", "Attached" }, { "flagged", 1 } });
    insert("aiattachments", { { "uid", "NA" }, { "itemuid", "N" }, { "link", "https://example.org/n" }, { "att_type", "URL" } });
    QVERIFY(show("INTERNAL REVIEW FLAGGED", ActionModel::LoadByInternalUID));
    load("N");
    QMetaObject::invokeMethod(part("extInspectorAttachments"), "toggleGrid");
    // The grid's tiles hang below its content item only.
    QQuickItem *remove = nullptr;
    QList<QQuickItem *> items { qobject_cast<QQuickItem *>(part("attachmentGrid")) };
    while (!items.isEmpty() && !remove) {
        QQuickItem *next = items.takeFirst();
        if (!next)
            continue;
        if (next->objectName() == QLatin1String("deleteButton"))
            remove = next;
        items += next->childItems();
    }
    QVERIFY(remove);
    QCOMPARE(remove->property("visible").toBool(), writable);
    m_answer = XAQMLHelper::ConfirmButton;
    map()->removeAttachment(QStringLiteral("NA"));
    // The question comes a turn later; where none may come, that turn is given a moment.
    if (writable)
        QTRY_COMPARE(TestDatabase::count("aiattachments", "uid='NA'"), 0);
    else
        QTest::qWait(50);
    QCOMPARE(TestDatabase::count("aiattachments", "uid='NA'"), writable ? 0 : 1);
    QCOMPARE(m_asked.size(), writable ? 1 : 0);
}

void TestInspectorLoad::projectChoiceMovesTheTaskWithItsSubtasks_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("subtaskLevel");
    QTest::addColumn<bool>("moved");
    QTest::newRow("another project") << "P2" << 0 << true;
    QTest::newRow("read-only shared project") << "SHR" << 0 << false;
    QTest::newRow("subtask above the authorised level") << "P2" << 4 << false;
}

// The in-place picker's choice moves the task to the top of the project with its subtasks, as one
// undoable move; a target that may not be written or a subtask the user cannot see keeps the tree
// where it is. The project field is never written on its own.
void TestInspectorLoad::projectChoiceMovesTheTaskWithItsSubtasks()
{
    QFETCH(QString, target);
    QFETCH(int, subtaskLevel);
    QFETCH(bool, moved);
    project("P2", "Project two");
    task("M", "P1", { { "name", "Mover" }, { "super_uid", "T" } });
    task("M1", "P1", { { "super_uid", "M" } });
    task("M2", "P1", { { "super_uid", "M1" }, { "protectionlevel", subtaskLevel } });
    QVERIFY(TestDatabase::run(QStringLiteral("delete from aisynclog")));
    QVERIFY(show("P1"));
    map()->dataChangedByIndex(row("M"), QString(), QStringLiteral("aiprojects_uid"), target);
    QCOMPARE(field("M", "aiprojects_uid"), QStringLiteral("P1"));
    QCOMPARE(TestDatabase::count("aisynclog"), 0);

    load("M");
    m_inspector->setProperty("useInPlacePickers", true);
    click("extInspectorProjectPicker");
    QObject *selector = part("extInspectorProjectInPlacePickerSelector");
    QVERIFY(selector);
    QCOMPARE(selector->property("itemUID").toString(), QStringLiteral("M"));
    QSignalSpy undo(map(), &AIActionMapWidget::undoableActionTriggered);
    QVERIFY(QMetaObject::invokeMethod(selector, "_choose", Q_ARG(QVariant, target)));
    const auto tree = []() {
        QStringList rows;
        for (const char *uid : { "M", "M1", "M2" })
            rows << QLatin1String(uid) + QLatin1Char(':') + field(QLatin1String(uid), "aiprojects_uid") + QLatin1Char('/')
                    + field(QLatin1String(uid), "coalesce(super_uid, '')");
        return rows;
    };
    if (moved) {
        QTRY_COMPARE(tree(), (QStringList { "M:P2/", "M1:P2/M", "M2:P2/M1" }));
        QCOMPARE(undo.size(), 1);
    } else {
        QTest::qWait(100);
        QCOMPARE(tree(), (QStringList { "M:P1/T", "M1:P1/M", "M2:P1/M1" }));
        QCOMPARE(undo.size(), 0);
        QCOMPARE(TestDatabase::count("aisynclog"), 0);
    }
    // A refused subtree says why.
    QCOMPARE(m_asked.size(), subtaskLevel > 0 ? 1 : 0);
}

// A selection grown to two tasks keeps the side bar's message; a reload of one of them (its flag
// set from its row) must not bring back the inspector of the first, and what the pickers send
// then reaches neither task.
void TestInspectorLoad::inspectorFollowsTheSelection()
{
    static const char scene[] = "import QtQuick 2.15\n"
                                "import \"qrc:/QMLUI/Map\"\n"
                                "Item {\n"
                                "    objectName: \"applicationWindow\"\n"
                                "    MapExtContainer { anchors.fill: parent }\n"
                                "}\n";
    task("A", "P1", { { "name", "Alpha" }, { "duration", 10 }, { "priority", 1 } });
    task("B", "P1", { { "name", "Beta" }, { "duration", 20 }, { "priority", 2 } });
    // The map container under the controller's own engine, which publishes what it reads.
    QQuickItem *root = nullptr;
    std::unique_ptr<QQuickWindow> window = showHost(m_controller->engine(), scene, QSize(1280, 800), &root);
    QVERIFY(root);
    root->setSize(QSizeF(1280, 800));
    map()->initSceneView(m_controller->engine(), root);
    const auto item = [root](const char *name) { return XAQMLHelper::findDescendant(root, QLatin1String(name)); };
    const auto stored = []() {
        QStringList rows;
        for (const char *uid : { "A", "B" })
            rows << QLatin1String(uid) + QLatin1Char(':') + field(QLatin1String(uid), "duration") + QLatin1Char('/')
                    + field(QLatin1String(uid), "priority") + QLatin1Char('/') + field(QLatin1String(uid), "coalesce(review_dt, '')")
                    + QLatin1Char('/') + field(QLatin1String(uid), "coalesce(repeat, '')");
        return rows;
    };
    QVERIFY(show("P1"));
    QVERIFY(map()->nodeForUID("A") && map()->nodeForUID("B"));
    QVERIFY(QMetaObject::invokeMethod(item("mapLayoutItem"), "initSideBarRight", Q_ARG(QVariant, true)));
    QObject *loader = item("sbrInspectorLoader_");
    QObject *message = item("noSelectionLabel");

    map()->changeSelectionByIndex(QString(), row("A"), 0);
    QTRY_VERIFY(loader->property("visible").toBool());
    QCOMPARE(item("mapExtInspector")->property("itemUID").toString(), QStringLiteral("A"));
    map()->keysDownPressed(true, false);
    QTRY_COMPARE(message->property("text").toString(), QStringLiteral("Multiple items selected."));
    QCOMPARE(map()->selectionCount(), 2);
    QCOMPARE(map()->currentUID(), QStringLiteral("B"));
    QVERIFY(!loader->property("visible").toBool());

    map()->setFlaggedForItem(row("A"), true);
    QTRY_COMPARE(field("A", "flagged"), QStringLiteral("1"));
    QVERIFY(!loader->property("visible").toBool());
    QVERIFY(message->property("visible").toBool());
    QCOMPARE(message->property("text").toString(), QStringLiteral("Multiple items selected."));

    const QStringList before = stored();
    map()->selectedItemDurationChanged(90);
    map()->selectedItemPriorityChanged(5);
    map()->dateChanged(QStringLiteral("review_dt"), QStringLiteral("2031-05-04 09:00:00 +0000"), false);
    map()->repeatStringChanged(QStringLiteral("d01"));
    QTest::qWait(20);
    QCOMPARE(stored(), before);

    map()->initSceneView(nullptr, nullptr);
}

// A title from an import, longer than a text field holds by default: the header shows its start;
// one character typed at its end is stored with all of it, and the header shows the new start.
void TestInspectorLoad::longTitleIsShownCutAndStoredWhole()
{
    const QString title = QStringLiteral("Imported ") + QStringLiteral("minutes of the meeting ").repeated(1800);
    task("H", "P1", { { "name", title } });
    QVERIFY(show("P1"));
    load("H");
    QObject *header = part(QStringLiteral("extInspectorTitleInput"));
    QVERIFY(header);
    auto *editor = header->findChild<QObject *>(QStringLiteral("textField"));
    QVERIFY(editor);
    const auto shownIsTheStart = [&](const QString &whole) {
        const QString shown = editor->property("text").toString();
        return shown.size() <= 2001 && shown.endsWith(QChar(0x2026)) && whole.startsWith(shown.chopped(1));
    };
    QVERIFY(shownIsTheStart(title));
    QVERIFY(m_inspector->property("itemTitle").toString() == title);

    auto *area = header->findChild<QQuickItem *>(QStringLiteral("itemTitleInputActivationArea"));
    QVERIFY(area && waitForShownFrame(m_window.get()));
    QTest::mouseClick(m_window.get(), Qt::LeftButton, Qt::NoModifier,
                      area->mapToScene(QPointF(area->width() / 2, area->height() / 2)).toPoint());
    QVERIFY(header->property("isEditing").toBool());
    QCOMPARE(editor->property("text").toString().size(), title.size());
    QTest::keyClick(m_window.get(), Qt::Key_End);
    QTest::keyClick(m_window.get(), Qt::Key_X);
    QTest::keyClick(m_window.get(), Qt::Key_Return);
    afterDeferredCommands();
    const QString stored = field(QStringLiteral("H"), QStringLiteral("name"));
    QCOMPARE(stored.size(), title.size() + 1);
    QVERIFY(stored == title + QLatin1Char('x'));
    QVERIFY(shownIsTheStart(stored));
    load("H");
    QVERIFY(m_inspector->property("itemTitle").toString() == stored);
    QVERIFY(shownIsTheStart(stored));
}

PLUMDECK_TEST_MAIN(TestInspectorLoad)
#include "tst_inspectorload.moc"
