/*
 * Runs the library's commands through the map controller against a fresh SQLite file and compares
 * three results of each: the stored rows, the counts held by the library models, and the
 * properties and dialogs of the QML scene. init() lays down the same small library before each
 * data row; a test adds its own rows, shows a MapScene, calls a command and reads back with
 * value(), libraryFootprint() or dialogs(). CountRecorder listens to the SQL log, which lets a
 * test tell a count that was carried along from one that was read again. Refusals are staged with
 * triggers or RefusedRead, which have to be gone before the next test uses the same file.
 */
#include "mapscene.h"
#include "testenvironment.h"

#include "aiprojectdockcontextmenuproxy.h"
#include "localdragorigin.h"
#include "logcategories.h"
#include "projectlistmodel.h"
#include "refusedread.h"
#include "xamydayhandler.h"
#include "xaqmlhelper.h"
#include "xastartup.h"

#include <QCryptographicHash>
#include <QMenu>
#include <QQmlContext>
#include <QQuickView>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlQuery>

#include <memory>

using namespace Fixture;

namespace {
QString value(const QString &sql, const QVariantList &binds = QVariantList())
{
    QSqlQuery query(TestDatabase::master());
    query.prepare(sql);
    for (const QVariant &bind : binds)
        query.addBindValue(bind);
    return query.exec() && query.next() ? query.value(0).toString() : QStringLiteral("<none>");
}

// The texts of the dialogs the scene has been asked to show, kept in a property of its root item.
// Tests search them by part of the text, so a message need not be the first one.
QStringList dialogs(const MapScene &scene)
{
    return scene.root->property("dialogs").toStringList();
}

// What the library shows, as stored: projects, contexts, their assignments and order, and the
// tasks' trash, completion and review state.
QString libraryFootprint()
{
    // Equal footprints mean equal values in the columns listed here. Joining with || gives NULL as
    // soon as one part is NULL, so columns that may be NULL go through coalesce; otherwise the
    // whole row would turn blank and hide a change. Sorting by uid keeps the text independent of
    // the order in which SQLite finds the rows.
    QStringList rows;
    for (const char *sql :
         { "select uid||':'||name||':'||coalesce(super_uid,'')||':'||coalesce(deleted_flag,0)||':'||coalesce(runstatus,'') "
           "from aiprojects order by uid",
           "select uid||':'||subject||':'||coalesce(super_uid,'')||':'||coalesce(deleted_flag,0) from aicontexts order by uid",
           "select itemuid||':'||coalesce(deleted_flag,0) from aiitemcontext order by uid",
           "select uid||':'||coalesce(deleted_flag,0)||':'||coalesce(review_dt,'') from aiitems order by uid",
           "select count(*) from aiitemsorting" }) {
        QSqlQuery query(TestDatabase::master());
        if (!query.exec(QLatin1String(sql)))
            return QStringLiteral("<unreadable>");
        while (query.next())
            rows << query.value(0).toString();
    }
    return rows.join(QLatin1Char(';'));
}

// The counting statements run while it lives.
struct CountRecorder
{
    // Qt takes a plain function pointer as message handler, so the lambda below can capture
    // nothing and reaches its recorder through these statics. One recorder may therefore live at a
    // time.
    static inline QStringList *s_counts = nullptr;
    static inline QtMessageHandler s_previous = nullptr;
    QStringList counts;
    CountRecorder()
    {
        // Debug output of the category has to be on, or the statements are dropped before they
        // reach the handler. The category function hands out a const reference, hence the cast.
        const_cast<QLoggingCategory &>(lcSql()).setEnabled(QtDebugMsg, true);
        // Set before the handler goes in, because the first matching message already appends
        // through this pointer.
        s_counts = &counts;
        s_previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &message) {
            // Debug messages of the SQL category stop here, whether they are kept or not, so
            // turning the category on does not flood the test log. Other messages go on to the
            // earlier handler.
            if (type == QtDebugMsg && context.category && qstrcmp(context.category, "plumdeck.sql") == 0) {
                if (message.contains(QLatin1String("count(distinct")))
                    s_counts->append(message);
                return;
            }
            if (s_previous)
                s_previous(type, context, message);
        });
    }
    // The earlier handler returns first and the pointer is cleared after it, so no message can
    // reach the lambda while s_counts is null.
    ~CountRecorder()
    {
        qInstallMessageHandler(s_previous);
        s_counts = nullptr;
        const_cast<QLoggingCategory &>(lcSql()).setEnabled(QtDebugMsg, false);
    }
};

// Stores the SHA-1 digest of the UTF-8 text under one key per level, for example PWLevel5 for
// level 5. authorisation() sets two levels to the same password this way.
void setPassword(int level, const QString &password)
{
    QSettings().setValue(QStringLiteral("PWLevel%1").arg(level),
                         QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Sha1));
}
// My Day as the main window has it: its handler finds the map below the window's controller.
struct MyDayBeside
{
    // Keeps a reference to the scene, so the scene must outlive this object. The tests declare the
    // scene first, and C++ then destroys it last.
    explicit MyDayBeside(MapScene &shown)
        : scene(shown)
    {
        // The handler searches below the controller it is given, so the map has to become a child
        // of that controller before any handler call needs it.
        scene.map->setParent(&controller);
        XAStartup::registerThemeSingleton();
        XAStartup::registerQmlTypes();
        handler.setMainWindowController(&controller);
        // Both context properties are set before setSource(), since the overlay's bindings read
        // them while it loads.
        view.rootContext()->setContextProperty(QStringLiteral("xaGlobalsHandler"), nullptr);
        view.rootContext()->setContextProperty(QStringLiteral("QtMyDayHandler"), &handler);
        view.setSource(QUrl(QStringLiteral("qrc:///QMLUI/XAMyDayOverlay.qml")));
        // The root object exists only once setSource() has loaded the file, so this comes last.
        handler.setRootObject(view.rootObject());
    }
    // Takes the map out of the controller before the members go. Otherwise the controller would
    // delete its child, and the scene, which still owns the map, would delete it a second time.
    ~MyDayBeside() { scene.map->setParent(nullptr); }
    MyDayBeside(const MyDayBeside &) = delete;
    MyDayBeside &operator=(const MyDayBeside &) = delete;

    MapScene &scene;
    QObject controller;
    XAMyDayHandler handler;
    // Declared after the handler and so destroyed before it: the overlay never outlives the object
    // its bindings refer to.
    QQuickView view;
};

} // namespace

// The library deck's commands, counters and authorisation through the map controller.
class TestMapLibrary : public QObject
{
    Q_OBJECT

    QObject *deck(const MapScene &scene) const { return scene.item(QStringLiteral("menu_content_")); }

private slots:
    // One database file serves the whole run. init() empties the library tables between the tests,
    // but other things, such as triggers, last until the test that made them drops them.
    void initTestCase() { QVERIFY(!TestDatabase::openFreshSQLite(QStringLiteral("maplibrary")).isEmpty()); }

    // The starting library: P1 with task A and the sub-project P1a, which holds task B; P2 without
    // tasks; context C1 assigned to A. The change log aisynclog is not emptied, so tests compare
    // its count before and after or ask for one uid.
    void init()
    {
        for (const char *table : { "aiitems", "aiprojects", "aicontexts", "aiitemcontext", "aiprojectcontext" })
            runSQL(QStringLiteral("delete from ") + QLatin1String(table));
        // Passwords, sort orders and other settings saved by an earlier test would otherwise carry
        // over.
        QSettings().clear();
        project(QStringLiteral("P1"), QStringLiteral("Garden"));
        project(QStringLiteral("P1a"), QStringLiteral("Beds"), QStringLiteral("P1"));
        project(QStringLiteral("P2"), QStringLiteral("Empty"));
        task(QStringLiteral("A"), QStringLiteral("P1"));
        task(QStringLiteral("B"), QStringLiteral("P1a"));
        context(QStringLiteral("C1"), QStringLiteral("Anna"));
        assign(QStringLiteral("A"), QStringLiteral("C1"));
    }

    // Tab 1 shows the projects and tab 2 the contexts. In the first row the selected uid is a
    // context's, so it must not end up as the parent of the new project; the other rows cover a
    // selected project and no selection.
    void addProject_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("parent");
        QTest::newRow("on the contexts tab: top level") << 2 << "C1" << 0 << "";
        QTest::newRow("a folder below the selected project") << 1 << "P1" << 1 << "P1";
        QTest::newRow("nothing selected: top level") << 1 << "" << 2 << "";
    }

    // The deck's tab and selection decide where the new project goes. Its uid is made by the
    // command, so the test learns it from the selection signal and uses it to look up the stored
    // row.
    void addProject()
    {
        QFETCH(int, tab);
        QFETCH(QString, selected);
        QFETCH(int, category);
        QFETCH(QString, parent);
        MapScene scene;
        scene.show(projectList(QStringLiteral("P1")), AIActionMapWidget::XA_MapStyle_Tree);
        deck(scene)->setProperty("selectedTab", tab);
        deck(scene)->setProperty("selectedUID", selected);
        QSignalSpy shown(scene.map.get(), qOverload<QString, QString>(&AIActionMapWidget::projectSelectionChanged));
        // The view settings are stored with the new row, not by a later write of their own that
        // could fail unseen.
        QVERIFY(runSQL(QStringLiteral("create trigger refuse_view before update of viewsettings on aiprojects "
                                      "begin select raise(abort, 'refused'); end")));
        // A failing QCOMPARE returns from the function at once; the guard drops the trigger on
        // that path too, or it would refuse updates in the tests that follow.
        const auto dropTrigger = qScopeGuard([] { runSQL(QStringLiteral("drop trigger refuse_view")); });
        scene.map->addProject(category, true);
        // Adding from the contexts tab also brings the projects tab to the front, so the new row
        // can be seen.
        QCOMPARE(deck(scene)->property("selectedTab").toInt(), 1);
        QCOMPARE(shown.count(), 1);
        QCOMPARE(shown.at(0).at(0).toString(), QStringLiteral("P"));
        const QString uid = shown.at(0).at(1).toString();
        QCOMPARE(value(QStringLiteral("select coalesce(super_uid, '') from aiprojects where uid=?"), { uid }), parent);
        QCOMPARE(value(QStringLiteral("select category from aiprojects where uid=?"), { uid }).toInt(), category);
        // The shift leaves out the lowest four bits, which this test does not fix: stored values
        // from 2640 (165 * 16) to 2655 all give 165.
        QCOMPARE(value(QStringLiteral("select viewsettings from aiprojects where uid=?"), { uid }).toInt() >> 4, 165);
        // The row's one change goes to other devices with them.
        QCOMPARE(TestDatabase::count(QStringLiteral("aisynclog"), QStringLiteral("tablename='aiprojects' and uid=?"), { uid }), 1);
    }

    void addContextShowsItAsAContextList()
    {
        MapScene scene;
        scene.show(projectList(QStringLiteral("P1")), AIActionMapWidget::XA_MapStyle_Tree);
        QString currentAtSignal;
        // The checks sit inside the slot because the order matters: the controller must already
        // hold the new context as its current list when it emits the signal, since receivers ask
        // it for the type and uid.
        connect(scene.map.get(), qOverload<QString, QString>(&AIActionMapWidget::projectSelectionChanged), this,
                [&](QString type, QString uid) {
                    QCOMPARE(type, QStringLiteral("C"));
                    QCOMPARE(scene.map->currentProjectType(), 1);
                    currentAtSignal = scene.map->currentProjectUID();
                    QCOMPARE(uid, currentAtSignal);
                });
        scene.map->addContext();
        // A check inside the slot proves nothing if the signal never comes. The text is filled
        // only there, so an empty one reveals that case.
        QVERIFY(!currentAtSignal.isEmpty());
        QCOMPARE(value(QStringLiteral("select subject from aicontexts where uid=?"), { currentAtSignal }),
                 QStringLiteral("untitled"));
    }

    // An answer of 1 confirms and 0 cancels. The first row carries 0 and still expects a deletion:
    // P2 is empty, so no question is asked and the answer is never used.
    void deleteProject_data()
    {
        QTest::addColumn<QString>("uid");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("empty: no question") << "P2" << 0 << false << true;
        QTest::newRow("with tasks and sub-projects, confirmed") << "P1" << 1 << true << true;
        QTest::newRow("with tasks and sub-projects, cancelled") << "P1" << 0 << true << false;
    }

    // Follows one deletion through the contexts' counts, the Trash, the stored flags and the
    // selection. The extra project P3, with task D in context C2, is the control group: nothing of
    // it may change in any row.
    void deleteProject()
    {
        QFETCH(QString, uid);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(bool, deleted);
        project(QStringLiteral("P3"), QStringLiteral("Shed"));
        task(QStringLiteral("D"), QStringLiteral("P3"));
        context(QStringLiteral("C2"), QStringLiteral("Ben"));
        assign(QStringLiteral("D"), QStringLiteral("C2"));
        MapScene scene;
        scene.show(projectList(QStringLiteral("P1")), AIActionMapWidget::XA_MapStyle_Tree);
        // Set ahead of the command, because the scene answers the question while deleteProject()
        // is running.
        scene.root->setProperty("nextAnswer", answer);
        // Task A of P1 is assigned to context C1: the contexts tab counts it until it is deleted.
        // C2 holds a task of another project and keeps its count; the library is not walked to
        // count the contexts or the projects again.
        const auto contextCount = [&scene](const char *uid) {
            // The index is looked up again on each call. One kept from before the deletion could
            // be invalid after a model reset.
            return scene.map->contextModel()->indexForUID(QLatin1String(uid)).data(ProjectListModel::CountRole).toInt();
        };
        QCOMPARE(contextCount("C1"), 1);
        QCOMPARE(contextCount("C2"), 1);
        // Read just before the command, so walks made while the scene was loading do not count. An
        // equal number afterwards means the counts were adjusted and not gathered afresh.
        const quint64 walks = ProjectListModel::libraryWalks();
        QSignalSpy shown(scene.map.get(), qOverload<QString, QString>(&AIActionMapWidget::projectSelectionChanged));
        scene.map->deleteProject(uid);
        // Only the confirmed deletion of P1 takes A away, and A is the one task of C1: 1 becomes
        // 0. Deleting P2 touches no assigned task.
        QCOMPARE(contextCount("C1"), uid == QLatin1String("P1") && deleted ? 0 : 1);
        QCOMPARE(contextCount("C2"), 1);
        QCOMPARE(ProjectListModel::libraryWalks(), walks);
        // The Trash counts the tasks that went there; the project left keeps its count.
        const auto projectCount = [&scene](const char *uid) {
            return scene.map->projectModel()->indexForUID(QLatin1String(uid)).data(ProjectListModel::CountRole).toInt();
        };
        // The two are A from P1 itself and B from its sub-project P1a.
        QCOMPARE(projectCount("GLOBAL DELETED"), uid == QLatin1String("P1") && deleted ? 2 : 0);
        QCOMPARE(projectCount("P3"), 1);
        QCOMPARE(!dialogs(scene).isEmpty(), asked);
        if (asked)
            QVERIFY(dialogs(scene).first().contains(QLatin1String("Sub-Projects")));
        const QString flag = deleted ? QStringLiteral("1") : QStringLiteral("0");
        QCOMPARE(value(QStringLiteral("select coalesce(deleted_flag, 0) from aiprojects where uid=?"), { uid }), flag);
        // The flag has to reach the sub-project and the task inside it, and on a cancelled
        // deletion both have to stay at 0.
        if (uid == QLatin1String("P1")) {
            QCOMPARE(value(QStringLiteral("select coalesce(deleted_flag, 0) from aiprojects where uid='P1a'")), flag);
            QCOMPARE(value(QStringLiteral("select coalesce(deleted_flag, 0) from aiitems where uid='B'")), flag);
        }
        // After a deletion the map moves to the Inbox, as the list it showed may be gone. A
        // cancelled one leaves the selection alone and sends no signal.
        QCOMPARE(shown.count(), deleted ? 1 : 0);
        if (deleted)
            QCOMPARE(shown.at(0).at(1).toString(), QStringLiteral("GLOBAL INBOX"));
    }

    // Tasks the library's level does not show are never deleted with their project unseen.
    void projectWithHiddenTasksIsKept()
    {
        runSQL(QStringLiteral("update aiitems set protectionlevel=3 where uid='B'"));
        MapScene scene;
        scene.show(projectList(QStringLiteral("P1")), AIActionMapWidget::XA_MapStyle_Tree);
        // Calls the step behind the question directly, so the refusal has to come from this step
        // itself. B lies in P1a, which means the check must look below P1 as well as in it.
        scene.map->_deleteProject(QStringLiteral("P1"));
        QCOMPARE(value(QStringLiteral("select coalesce(deleted_flag, 0) from aiitems where uid='B'")), QStringLiteral("0"));
        // The project stays too, not just the hidden task; taking the project alone would leave
        // that task in a deleted one.
        QCOMPARE(value(QStringLiteral("select coalesce(deleted_flag, 0) from aiprojects where uid='P1'")),
                 QStringLiteral("0"));
    }

    // A project whose contents cannot be read is not taken for an empty one: nothing is deleted,
    // nobody is asked, and the user is told.
    void deletionWithUnreadContentsIsRefused_data()
    {
        // The commands "delete" and "delete context" take the path that may ask first, the
        // "confirmed" ones the step after the answer. Table and column name the read that will be
        // refused, which picks the stage at which the command meets the failure.
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("project");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        QTest::newRow("its tasks unread: no question") << "delete" << "P2" << 0 << "aiitems" << "aiprojects_uid";
        QTest::newRow("protected tasks not counted") << "confirmed" << "P1" << 0 << "aiitems" << "protectionlevel";
        QTest::newRow("its tasks unread while deleting") << "confirmed" << "P2" << 99 << "aiitems" << "aiprojects_uid";
        QTest::newRow("its sub-projects unread while deleting")
            << "confirmed" << "P1" << 0 << "aiprojects" << "super_uid";
        QTest::newRow("a context's tasks unread: no question")
            << "delete context" << "C2" << 0 << "aiitemcontext" << "itemuid";
        QTest::newRow("a context's sub-contexts unread while deleting")
            << "confirmed context" << "C1" << 0 << "aicontexts" << "super_uid";
    }

    // Each command runs with one read refused and must leave library and change log as they were,
    // with a single notice. The footprint is taken after the extra rows and the level are set, so
    // the comparison covers the command alone.
    void deletionWithUnreadContentsIsRefused()
    {
        QFETCH(QString, command);
        QFETCH(QString, project);
        QFETCH(int, level);
        QFETCH(QString, table);
        QFETCH(QString, column);
        // Makes P2 a project with a task. Were a failed read taken for "no tasks", P2 would be
        // deleted without a question, just as an empty project is.
        task(QStringLiteral("E"), QStringLiteral("P2"));
        runSQL(QStringLiteral("update aiitems set protectionlevel=3 where uid='B'"));
        const bool ofContext = command.endsWith(QLatin1String("context"));
        if (ofContext) {
            context(QStringLiteral("C1a"), QStringLiteral("Beth"), QStringLiteral("C1"));
            // C2 holds task E, so an unread assignment list must not pass for an empty context
            // either.
            context(QStringLiteral("C2"), QStringLiteral("Carl"));
            assign(QStringLiteral("E"), QStringLiteral("C2"));
        }
        MapScene scene;
        scene.show(projectList(QStringLiteral("P1")), AIActionMapWidget::XA_MapStyle_Tree);
        scene.map->setLibraryAuthenticationLevel(level);
        const QString before = libraryFootprint();
        const int logged = TestDatabase::count(QStringLiteral("aisynclog"));
        {
            // Named variables keep the bytes alive as long as the refusal that is handed pointers
            // to them.
            const QByteArray refusedTable = table.toLatin1();
            const QByteArray refusedColumn = column.toLatin1();
            // Lasts to the end of this block. It has to end before libraryFootprint() runs again,
            // because that function reads the same tables.
            const RefusedRead refused(refusedTable.constData(), refusedColumn.constData());
            if (command == "delete")
                scene.map->deleteProject(project);
            else if (command == "confirmed")
                scene.map->_deleteProject(project);
            else if (command == "delete context")
                scene.map->deleteContext(project);
            else
                scene.map->_deleteContext(project);
        }
        QCOMPARE(libraryFootprint(), before);
        QCOMPARE(TestDatabase::count(QStringLiteral("aisynclog")), logged);
        const QString notice = ofContext ? QStringLiteral("The context could not be deleted.|")
                                         : QStringLiteral("The project could not be deleted.|");
        // The notice may come a moment after the command returns, so the check waits for it. A
        // size of 1 also rules out telling the user twice.
        QTRY_COMPARE(dialogs(scene).filter(notice).size(), 1);
        // Asking whether to delete would suggest that the contents were known.
        QVERIFY(dialogs(scene).filter(QStringLiteral("Do you really want")).isEmpty());
    }

    // Deletion marks rows and does not remove them: the context and its assignment to A get
    // deleted_flag 1 and can still be queried, while the task itself stays unmarked.
    void deleteContextKeepsTheTasks()
    {
        MapScene scene;
        scene.show(projectList(QStringLiteral("P1")), AIActionMapWidget::XA_MapStyle_Tree);
        scene.map->deleteContext(QStringLiteral("C1"));
        QCOMPARE(value(QStringLiteral("select deleted_flag from aicontexts where uid='C1'")), QStringLiteral("1"));
        QCOMPARE(value(QStringLiteral("select deleted_flag from aiitemcontext where itemuid='A'")), QStringLiteral("1"));
        QCOMPARE(value(QStringLiteral("select coalesce(deleted_flag, 0) from aiitems where uid='A'")), QStringLiteral("0"));
    }

    void deletingAFixedRowDoesNothing()
    {
        MapScene scene;
        scene.show(projectList(QStringLiteral("P1")), AIActionMapWidget::XA_MapStyle_Tree);
        // Two built-in lists and an empty selection. None of them is a project the user made, so
        // the command must return before it comes to a question.
        for (const char *uid : { "GLOBAL INBOX", "INTERNAL REVIEW TODAY", "" }) {
            deck(scene)->setProperty("selectedTab", 1);
            deck(scene)->setProperty("selectedUID", QLatin1String(uid));
            scene.map->deleteSelectedItemFromLibrary();
        }
        QVERIFY(dialogs(scene).isEmpty());
    }

    // The sort orders are preset first and reach the models with the reload; the deck shows the
    // project order straight away. The second half checks that collapsing and expanding act on the
    // tree of the selected tab.
    void renameAndReloadsReachTheModels()
    {
        MapScene scene;
        scene.show(projectList(QStringLiteral("P1")), AIActionMapWidget::XA_MapStyle_Tree);
        scene.map->presetProjectSortOrder(2);
        scene.map->presetContextSortOrder(7);
        QCOMPARE(deck(scene)->property("projectSortOrder").toInt(), 2);
        scene.map->reloadLibrary();
        QCOMPARE(scene.map->projectModel()->projectSortOrder(), 2);
        QCOMPARE(scene.map->contextModel()->contextSortOrder(), 7);
        scene.map->updateProjectTitle(QStringLiteral("P2"), QStringLiteral("Attic"));
        QCOMPARE(value(QStringLiteral("select name from aiprojects where uid='P2'")), QStringLiteral("Attic"));
        // libraryCollapseAll() goes by the selected tab, so the projects tab has to be chosen
        // first for P1 to be collapsed.
        deck(scene)->setProperty("selectedTab", 1);
        scene.map->libraryCollapseAll();
        QVERIFY(scene.map->projectModel()->collapsedProjectList().contains(QStringLiteral("P1")));
        scene.map->expandLibrarySection(QStringLiteral("P1"));
        QVERIFY(!scene.map->projectModel()->collapsedProjectList().contains(QStringLiteral("P1")));
        // The contexts tab never touches the projects tree.
        deck(scene)->setProperty("selectedTab", 2);
        scene.map->libraryExpandActive();
        // P1 is expanded at this point. With the contexts tab selected the call must not collapse
        // it, although the uid would fit a project.
        scene.map->collapseLibrarySection(QStringLiteral("P1"));
        QVERIFY(!scene.map->projectModel()->collapsedProjectList().contains(QStringLiteral("P1")));
    }

    void counters()
    {
        MapScene scene;
        scene.show(projectList(QStringLiteral("P1")), AIActionMapWidget::XA_MapStyle_Tree);
        // Written straight to the database after the scene is up, so the count on show is out of
        // date until the controller is told.
        task(QStringLiteral("I1"), QStringLiteral("GLOBAL INBOX"));
        task(QStringLiteral("I2"), QStringLiteral("GLOBAL INBOX"));
        scene.map->updateProjectCounterForUID(QStringLiteral("GLOBAL INBOX"));
        QCOMPARE(scene.item(QStringLiteral("mapLayoutItem"))->property("itemInboxCount").toInt(), 2);
        QCOMPARE(scene.map->projectCounterForUID(QStringLiteral("GLOBAL INBOX")), 2);
        // The count is kept while nothing is written, and read again after a write to the file,
        // from this connection or another.
        QObject *layout = scene.item(QStringLiteral("mapLayoutItem"));
        // A value no count can have. Seeing 2 again proves that the property is set on each call,
        // even when the count behind it was kept.
        layout->setProperty("itemInboxCount", -1);
        scene.map->updateInboxCounter();
        QCOMPARE(layout->property("itemInboxCount").toInt(), 2);
        {
            // A second connection to the same file, as another process would have. Its write does
            // not pass through the first connection, so the kept count has to be found stale some
            // other way.
            QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("OTHER"));
            other.setDatabaseName(TestDatabase::master().databaseName());
            QVERIFY(other.open());
            QSqlQuery query(other);
            QVERIFY(query.exec(QStringLiteral("insert into aiitems (uid, name, aiprojects_uid) values ('I3', 'I3', 'GLOBAL INBOX')")));
        }
        // The block above has ended by now, so the connection and its query are gone. Qt warns
        // when a connection is removed while a copy of it is still in use.
        QSqlDatabase::removeDatabase(QStringLiteral("OTHER"));
        scene.map->updateInboxCounter();
        QCOMPARE(layout->property("itemInboxCount").toInt(), 3);
        // The count goes 2, 3 with I3 from the other connection, then 2 again when I1 is marked as
        // deleted here.
        QVERIFY(TestDatabase::run(QStringLiteral("update aiitems set deleted_flag=1 where uid='I1'")));
        scene.map->updateInboxCounter();
        QCOMPARE(layout->property("itemInboxCount").toInt(), 2);
        // An Inbox the user does not share carries no shared mark.
        QCOMPARE(deck(scene)->property("itemInboxPublishedByMe").toString(), QString());
        QSignalSpy contexts(scene.map.get(), &AIActionMapWidget::itemCountForContextUIDChanged);
        scene.map->reloadContextCountForContextUIDList({ QStringLiteral("C1"), QStringLiteral("C2") });
        // One signal for each uid in the list. C2 does not exist in this test and is reported all
        // the same.
        QCOMPARE(contexts.count(), 2);
    }

    // The Inbox's count follows one task's change as the library's rows do: right after every
    // kind of change, read again only when more than that task was written.
    void inboxCountFollowsOneTaskChange_data()
    {
        // The Inbox starts with I1 and I2, so from 2; I3 belongs to it but is deleted. The column
        // inbox is the count after the change, and followed tells whether it must be reached
        // without a counting statement. An empty task means that the uid is not known when the
        // change begins.
        QTest::addColumn<QString>("task");
        QTest::addColumn<QString>("write");
        QTest::addColumn<QString>("alsoWritten");
        QTest::addColumn<int>("inbox");
        QTest::addColumn<bool>("followed");
        const QString add = QStringLiteral("insert into aiitems (uid, name, aiprojects_uid) values (?, 'N', 'GLOBAL INBOX')");
        QTest::newRow("added to the Inbox") << "N" << add << "" << 3 << true;
        // Its uid made with it, as a quick add makes it.
        QTest::newRow("made in the change") << "" << add << "" << 3 << true;
        // One task comes and I2 goes, so 2 + 1 - 1 = 2. The number equals the starting one, and
        // just the counting statement shows that the second write was noticed.
        QTest::newRow("made, another task written too") << "" << add << "logged" << 2 << false;
        QTest::newRow("completed") << "I1" << "update aiitems set completed_dt='2026-05-01 10:00:00 +0000' where uid=?"
                                   << "" << 1 << true;
        QTest::newRow("deleted") << "I1" << "update aiitems set deleted_flag=1 where uid=?" << "" << 1 << true;
        QTest::newRow("restored") << "I3" << "update aiitems set deleted_flag=0 where uid=?" << "" << 3 << true;
        QTest::newRow("moved in") << "A" << "update aiitems set aiprojects_uid='GLOBAL INBOX' where uid=?" << "" << 3
                                  << true;
        QTest::newRow("moved out") << "I1" << "update aiitems set aiprojects_uid='P2' where uid=?" << "" << 1 << true;
        QTest::newRow("moved elsewhere") << "A" << "update aiitems set aiprojects_uid='P2' where uid=?" << "" << 2 << true;
        QTest::newRow("another task written too")
            << "I1" << "update aiitems set deleted_flag=1 where uid=?" << "logged" << 0 << false;
        // Both tasks leave the Inbox, but I2 through a connection that logs nothing. Following I1
        // alone would end at 1; the expected 0 needs a fresh count.
        QTest::newRow("another connection wrote meanwhile")
            << "I1" << "update aiitems set deleted_flag=1 where uid=?" << "other connection" << 0 << false;
    }
    // Plays one write by hand inside a TaskChange, optionally with a second write the change was
    // not told about, and then checks the shown count, the true count and whether SQL was needed
    // to get there.
    void inboxCountFollowsOneTaskChange()
    {
        QFETCH(QString, task);
        QFETCH(QString, write);
        QFETCH(QString, alsoWritten);
        QFETCH(int, inbox);
        QFETCH(bool, followed);
        // The fixture function is named in full because the local variable task, made by QFETCH,
        // hides it.
        Fixture::task(QStringLiteral("I1"), QStringLiteral("GLOBAL INBOX"));
        Fixture::task(QStringLiteral("I2"), QStringLiteral("GLOBAL INBOX"));
        Fixture::task(QStringLiteral("I3"), QStringLiteral("GLOBAL INBOX"), { { "deleted_flag", 1 } });
        MapScene scene;
        scene.show(projectList(QStringLiteral("P1")), AIActionMapWidget::XA_MapStyle_Tree);
        QObject *layout = scene.item(QStringLiteral("mapLayoutItem"));
        scene.map->updateInboxCounter();
        QCOMPARE(layout->property("itemInboxCount").toInt(), 2);
        ProjectListModel *projects = scene.map->projectModel();
        // Starts after the first count has been shown, so that reading is not held against the
        // change.
        CountRecorder recorder;
        {
            // The change lasts until this block closes, and the write and its log entry have to
            // happen within that time. Without a uid, the task is known only from the entry logged
            // meanwhile.
            const auto change = task.isEmpty() ? std::make_unique<ProjectListModel::TaskChange>(projects)
                                               : std::make_unique<ProjectListModel::TaskChange>(projects, task);
            const QString uid = task.isEmpty() ? QStringLiteral("N") : task;
            QVERIFY(runSQL(write, { uid }));
            // Raw SQL leaves no log entry, so the test adds the one that belongs to the write.
            projects->addChangeOnTableForUID(task.isEmpty() ? QStringLiteral("INSERT") : QStringLiteral("UPDATE"),
                                             QStringLiteral("aiitems"), uid);
            const QString other = QStringLiteral("update aiitems set deleted_flag=1 where uid='I2'");
            // The second task is logged like the first, so the log now names more than the task
            // being followed.
            if (alsoWritten == QLatin1String("logged")) {
                QVERIFY(runSQL(other));
                projects->addChangeOnTableForUID(QStringLiteral("UPDATE"), QStringLiteral("aiitems"), QStringLiteral("I2"));
            } else if (!alsoWritten.isEmpty()) {
                // As a sync pull writes: no change-log row.
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("OTHER"));
                db.setDatabaseName(TestDatabase::master().databaseName());
                QVERIFY(db.open());
                QSqlQuery query(db);
                QVERIFY(query.exec(other));
            }
            // Told while the change lives (a project's count), shown when the list is read again after it.
            scene.map->updateProjectCounterForUID(QStringLiteral("P2"));
        }
        // In the rows that never opened this connection the name is unknown, and Qt simply
        // returns.
        QSqlDatabase::removeDatabase(QStringLiteral("OTHER"));
        scene.map->updateInboxCounter();
        // Counts of a single project contain this condition. The list is copied here, before the
        // direct count below can add a statement of its own.
        const QStringList counted = recorder.counts.filter(QStringLiteral("aiprojects_uid=?"));
        QCOMPARE(layout->property("itemInboxCount").toInt(), inbox);
        // Compares with a count made straight from the table, so a wrongly carried number cannot
        // pass merely because the row expects it.
        QCOMPARE(ProjectListModel::countItemsForProject(QStringLiteral("GLOBAL INBOX"), 0).toInt(), inbox);
        // Works both ways: a followed change must show no counting statement, and any other change
        // must show at least one.
        QVERIFY2(counted.isEmpty() == followed, qPrintable(counted.join(QLatin1Char('\n'))));
    }

    // The map's own move, the Inbox shown: its count comes along both ways without being read again.
    void inboxCountFollowsAMove()
    {
        Fixture::task(QStringLiteral("I1"), QStringLiteral("GLOBAL INBOX"));
        Fixture::task(QStringLiteral("I2"), QStringLiteral("GLOBAL INBOX"));
        MapScene scene;
        scene.show(projectList(QStringLiteral("GLOBAL INBOX")), AIActionMapWidget::XA_MapStyle_Tree);
        QObject *layout = scene.item(QStringLiteral("mapLayoutItem"));
        scene.map->updateInboxCounter();
        QCOMPARE(layout->property("itemInboxCount").toInt(), 2);
        CountRecorder recorder;
        // Takes the task, the project it goes to and the one it comes from. I1 leaves the Inbox, 2
        // to 1, and the second call brings it back.
        scene.map->moveAIItemToAIProject(QStringLiteral("I1"), QStringLiteral("P2"), QStringLiteral("GLOBAL INBOX"));
        // Waits, because the move may reach the table after the call has returned. The counter is
        // refreshed only once the new project is stored.
        QTRY_COMPARE(storedTaskField(QStringLiteral("I1"), "aiprojects_uid"), QStringLiteral("P2"));
        scene.map->updateInboxCounter();
        QCOMPARE(layout->property("itemInboxCount").toInt(), 1);
        scene.map->moveAIItemToAIProject(QStringLiteral("I1"), QStringLiteral("GLOBAL INBOX"), QStringLiteral("P2"));
        QTRY_COMPARE(storedTaskField(QStringLiteral("I1"), "aiprojects_uid"), QStringLiteral("GLOBAL INBOX"));
        scene.map->updateInboxCounter();
        QCOMPARE(layout->property("itemInboxCount").toInt(), 2);
        // Checked once at the end, so neither direction of the move may have counted the Inbox.
        QVERIFY2(recorder.counts.filter(QStringLiteral("aiprojects_uid=?")).isEmpty(),
                 qPrintable(recorder.counts.join(QLatin1Char('\n'))));
    }

    // A task's row dropped on another's lower edge (a subtask of it), by hand or in a sorted list,
    // in the Inbox or a project: the list's count and the Inbox's come along without being read
    // again.
    void inboxCountFollowsADrop_data()
    {
        // In these rows sort order 5 is the list arranged by hand and 4 a sorted one. In the last
        // row both tasks belong to P1, so the Inbox has to stay at 2 through a change that is not
        // its own.
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("dropped");
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("sortOrder");
        QTest::newRow("in the Inbox, by hand") << "GLOBAL INBOX" << "I1" << "I2" << 5;
        QTest::newRow("in the Inbox, sorted") << "GLOBAL INBOX" << "I1" << "I2" << 4;
        QTest::newRow("in a project, by hand") << "P1" << "B" << "A" << 5;
    }
    void inboxCountFollowsADrop()
    {
        QFETCH(QString, list);
        QFETCH(QString, dropped);
        QFETCH(QString, target);
        QFETCH(int, sortOrder);
        Fixture::task(QStringLiteral("I1"), QStringLiteral("GLOBAL INBOX"));
        Fixture::task(QStringLiteral("I2"), QStringLiteral("GLOBAL INBOX"));
        Fixture::task(QStringLiteral("B"), QStringLiteral("P1"));
        MapScene scene;
        ModelParams view = projectList(list);
        // The order has to be in the parameters before show(), as the list is loaded with them.
        view.sortOrder = sortOrder;
        scene.show(view, AIActionMapWidget::XA_MapStyle_Tree);
        QObject *layout = scene.item(QStringLiteral("mapLayoutItem"));
        scene.map->updateInboxCounter();
        QCOMPARE(layout->property("itemInboxCount").toInt(), 2);
        // The drop point is worked out from the target's row, so that row must be on the map by
        // now.
        QQuickItem *node = scene.node(target);
        QVERIFY(node);
        // The window counts the list shown again when the map tells it the list's count changed.
        connect(scene.map.get(), &AIActionMapWidget::itemCountInListChanged, this,
                [&scene]() { scene.map->updateProjectCounterForUID(scene.map->selectedLibraryUID()); });
        CountRecorder recorder;
        {
            // Marks the dropped uid as a drag of our own for the length of the block; the drop has
            // to happen while this object lives.
            const LocalDragOrigin::Scope ours(QStringList { dropped });
            // Five pixels in from the left and nine tenths down the row, so on its lower edge. A
            // row at y 100 with a height of 40 is hit at 136.
            scene.map->dropItemOnMap(int(node->x()) + 5, int(node->y() + node->height() * 0.9), nullptr, dropped, list);
        }
        // Proves that the drop made a subtask. Without this check a drop that did nothing would
        // also leave the count at 2 and pass.
        QCOMPARE(storedTaskField(dropped, "super_uid"), target);
        scene.map->updateInboxCounter();
        const QStringList counted = recorder.counts.filter(QStringLiteral("aiprojects_uid=?"));
        QCOMPARE(layout->property("itemInboxCount").toInt(), 2);
        QVERIFY2(counted.isEmpty(), qPrintable(counted.join(QLatin1Char('\n'))));
    }

    // A task added from My Day's quick add, on each of its tabs, lands in the Inbox: the Inbox's
    // count comes along without being read again.
    void inboxCountFollowsAMyDayAdd_data()
    {
        QTest::addColumn<int>("tab");
        QTest::newRow("today") << 0;
        QTest::newRow("inbox") << 1;
        QTest::newRow("overdue") << 2;
    }
    // Adds a task through My Day's handler while the library is shown beside it. What is tested is
    // the link between the two: the handler writes, and the map's Inbox count has to follow.
    void inboxCountFollowsAMyDayAdd()
    {
        QFETCH(int, tab);
        Fixture::task(QStringLiteral("I1"), QStringLiteral("GLOBAL INBOX"));
        Fixture::task(QStringLiteral("I2"), QStringLiteral("GLOBAL INBOX"));
        MapScene scene;
        scene.show(projectList(QStringLiteral("P1")), AIActionMapWidget::XA_MapStyle_Tree);
        QObject *layout = scene.item(QStringLiteral("mapLayoutItem"));
        scene.map->updateInboxCounter();
        QCOMPARE(layout->property("itemInboxCount").toInt(), 2);
        // Declared after the scene and so destroyed before it, which its destructor needs in order
        // to take the map back out of the controller.
        MyDayBeside myDay(scene);
        XAMyDayHandler &handler = myDay.handler;
        QObject *panel = XAQMLHelper::findDescendant(myDay.view.rootObject(), QStringLiteral("taskPanel_"));
        QVERIFY(panel);
        // The tab is chosen before the model is refreshed, so that the list and the add both work
        // with that tab.
        panel->setProperty("selectedTab", tab);
        handler.updateModelForMyDay();
        CountRecorder recorder;
        QVERIFY(handler.addTaskFromMyDay(QStringLiteral("Water the plants")));
        scene.map->updateInboxCounter();
        const QStringList counted = recorder.counts.filter(QStringLiteral("aiprojects_uid=?"));
        // Two tasks before and one added give 3 on each tab, today and overdue included, because
        // the new task is stored in the Inbox whichever tab is open.
        QCOMPARE(layout->property("itemInboxCount").toInt(), 3);
        QCOMPARE(ProjectListModel::countItemsForProject(QStringLiteral("GLOBAL INBOX"), 0).toInt(), 3);
        QVERIFY2(counted.isEmpty(), qPrintable(counted.join(QLatin1Char('\n'))));
    }

    // A task ticked in My Day leaves the library's counts of its project (the Inbox's included) and
    // of its context at once, and comes back to them when the tick is taken back.
    void countsFollowAMyDayTick_data()
    {
        QTest::addColumn<QString>("project");
        QTest::newRow("inbox task") << "GLOBAL INBOX";
        QTest::newRow("project task") << "P1";
    }
    // Ticks T1 and takes the tick back, comparing a pair of counts each time. T2 stays open
    // throughout, so the project does not run empty and its count has to drop by one and not to
    // zero.
    void countsFollowAMyDayTick()
    {
        QFETCH(QString, project);
        Fixture::project(QStringLiteral("P1"), QStringLiteral("Move"));
        context(QStringLiteral("C1"), QStringLiteral("@Phone"));
        Fixture::task(QStringLiteral("T1"), project);
        Fixture::task(QStringLiteral("T2"), project);
        assign(QStringLiteral("T1"), QStringLiteral("C1"));
        MapScene scene;
        scene.show(projectList(QStringLiteral("P1")), AIActionMapWidget::XA_MapStyle_Tree);
        QObject *layout = scene.item(QStringLiteral("mapLayoutItem"));
        // The project's (or the Inbox's) count and the context's, as the library shows them.
        const auto counts = [&]() {
            const QModelIndex context = scene.map->contextModel()->indexForUID(QStringLiteral("C1"));
            const int projectCount = project == QLatin1String("P1") ? scene.map->projectCounterForUID(project)
                                                                    : layout->property("itemInboxCount").toInt();
            // Packs both counts into a point, project first and context second, so that one
            // comparison covers the two. The context's number is read from column 3 of its row.
            return QPoint(projectCount, context.sibling(context.row(), 3).data(Qt::DisplayRole).toInt());
        };
        // Brings all the counters up to date with the rows added above; otherwise the starting
        // values could be old ones.
        scene.map->updateInboxCounter();
        scene.map->updateProjectCounterForUID(QStringLiteral("P1"));
        scene.map->updateContextCounterForUID(QStringLiteral("C1"));
        const QPoint before = counts();
        // Both counts must have something to lose, or a drop by one could not be told from a count
        // that was never filled.
        QVERIFY(before.x() > 0 && before.y() > 0);
        MyDayBeside myDay(scene);
        XAMyDayHandler &handler = myDay.handler;
        handler.updateModelForMyDay();
        // The call returns the state the task ends up in. The false expected after the second call
        // is therefore its success and not an error.
        QCOMPARE(handler.setCompletedStateForUID(true, QStringLiteral("T1")), true);
        // T1 leaves its project and its context by one each. No counter is refreshed by hand
        // between the tick and this check.
        QCOMPARE(counts(), before - QPoint(1, 1));
        QCOMPARE(handler.setCompletedStateForUID(false, QStringLiteral("T1")), false);
        QCOMPARE(counts(), before);
    }

    // Adding or deleting a project or a context writes no task of the Inbox: the Inbox's count
    // stands without being read again, and a tree deleted row by row shows the library once.
    void libraryChangeKeepsTheInboxCount_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("resets");
        QTest::newRow("add project") << "add project" << 1;
        QTest::newRow("add context") << "add context" << 1;
        QTest::newRow("delete project with its tasks and sub-project") << "delete project" << 1;
        QTest::newRow("delete context with its assignment and sub-context") << "delete context" << 1;
    }
    // Runs one library command and looks at two kinds of wasted work: counting the Inbox again,
    // and resetting the library's model more often than once.
    void libraryChangeKeepsTheInboxCount()
    {
        QFETCH(QString, command);
        QFETCH(int, resets);
        Fixture::task(QStringLiteral("I1"), QStringLiteral("GLOBAL INBOX"));
        Fixture::task(QStringLiteral("I2"), QStringLiteral("GLOBAL INBOX"));
        context(QStringLiteral("C1a"), QStringLiteral("Anna's car"), QStringLiteral("C1"));
        MapScene scene;
        scene.show(projectList(QStringLiteral("P1")), AIActionMapWidget::XA_MapStyle_Tree);
        QObject *layout = scene.item(QStringLiteral("mapLayoutItem"));
        scene.map->updateInboxCounter();
        QCOMPARE(layout->property("itemInboxCount").toInt(), 2);
        // Tells which of the two models the command changes. The same flag later picks the uids
        // that must be gone and the state expected of task B.
        const bool projects = command.endsWith(QLatin1String("project"));
        ProjectListModel *library = projects ? scene.map->projectModel() : scene.map->contextModel();
        // Attached after the scene has loaded, so the resets of that first load are not counted.
        QSignalSpy reset(library, &QAbstractItemModel::modelReset);
        CountRecorder recorder;
        if (command == "add project")
            scene.map->addProject(0, false);
        else if (command == "add context")
            scene.map->addContext(false);
        else if (command == "delete project")
            scene.map->_deleteProject(QStringLiteral("P1"));
        else
            scene.map->_deleteContext(QStringLiteral("C1"));
        scene.map->updateInboxCounter();
        const QStringList counted = recorder.counts.filter(QStringLiteral("aiprojects_uid=?"));
        QCOMPARE(layout->property("itemInboxCount").toInt(), 2);
        QCOMPARE(ProjectListModel::countItemsForProject(QStringLiteral("GLOBAL INBOX"), 0).toInt(), 2);
        QVERIFY2(counted.isEmpty(), qPrintable(counted.join(QLatin1Char('\n'))));
        // Deleting P1 also writes P1a and the tasks of both. One reset for all of it spares the
        // views a rebuild for each row.
        QCOMPARE(reset.count(), resets);
        if (command.startsWith(QLatin1String("delete"))) {
            // Looks only at uids of the kind deleted, picked by their first letter: P1 and P1a for
            // projects, C1 and C1a for contexts. The child has to vanish from the model along with
            // its parent.
            for (const char *gone : { "P1", "P1a", "C1", "C1a" }) {
                if (QLatin1String(gone).startsWith(QLatin1Char(projects ? 'P' : 'C')))
                    QVERIFY2(!library->indexForUID(QLatin1String(gone)).isValid(), gone);
            }
            // B goes to the Trash with its project P1a. Deleting a context leaves tasks alone, so
            // there the flag stays 0.
            QCOMPARE(value(QStringLiteral("select coalesce(deleted_flag, 0) from aiitems where uid='B'")),
                     projects ? QStringLiteral("1") : QStringLiteral("0"));
        }
    }

    void authorisation_data()
    {
        // The last column lists the levels the controller should announce, in order. An empty list
        // with accepted true means that the password is right but nothing changes.
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QVariantList>("levels");
        QTest::newRow("two levels share it: the higher wins") << "shared" << true << QVariantList { 5 };
        QTest::newRow("universal") << "all" << true << QVariantList { 99 };
        QTest::newRow("level 0 is accepted without a change") << "zero" << true << QVariantList();
        QTest::newRow("wrong") << "nope" << false << QVariantList();
        QTest::newRow("empty") << "" << false << QVariantList();
    }

    // Sets passwords for levels 0, 2, 5 and 99, tries one text and compares both the answer and
    // the announced levels. An empty answer stands for acceptance.
    void authorisation()
    {
        QFETCH(QString, password);
        QFETCH(bool, accepted);
        QFETCH(QVariantList, levels);
        setPassword(2, QStringLiteral("shared"));
        setPassword(5, QStringLiteral("shared"));
        setPassword(99, QStringLiteral("all"));
        setPassword(0, QStringLiteral("zero"));
        MapScene scene;
        QSignalSpy changed(scene.map.get(), &AIActionMapWidget::authenticationLevelChanged);
        const QString answer = scene.map->authorizeButtonPressed(password);
        QCOMPARE(answer.isEmpty(), accepted);
        QVariantList emitted;
        // Collecting all the signals, and not just the last, shows that level 2 is not announced
        // on the way when the shared password leads to level 5.
        for (const QList<QVariant> &signal : changed)
            emitted << signal.at(0);
        QCOMPARE(emitted, levels);
        scene.map->deauthorizeButtonPressed();
        // Going back to level 0 must be announced in each row, also where the password was refused
        // or changed nothing.
        QCOMPARE(changed.last().at(0).toInt(), 0);
    }

    // A library change the database refuses leaves the library as stored, and is told once: the
    // side bar's adds, renames, deletions, moves, order and status, and the review lists' bulk moves.
    void refusedChangeIsToldAndKeepsTheLibrary_data()
    {
        // The column refusal is the middle part of a trigger statement: it says which write the
        // database turns down. The command then has to undo whatever else it has written.
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("refusal");
        // Lets the library's own rows through and refuses their change-log entry. A command passes
        // only if a row that cannot be logged is not kept either.
        const QString log = QStringLiteral("before insert on aisynclog");
        QTest::newRow("add project") << "add project" << log;
        QTest::newRow("add context") << "add context" << log;
        QTest::newRow("rename project") << "rename project" << log;
        QTest::newRow("rename context") << "rename context" << log;
        QTest::newRow("delete project with its tasks") << "delete project" << log;
        // Here just the mark on the project's row is refused. Marks already set on its tasks must
        // not survive, or the tasks would be in the Trash while their project is not.
        QTest::newRow("delete project, only the project row refused")
            << "delete project" << "before update of deleted_flag on aiprojects";
        QTest::newRow("delete context, only the context row refused")
            << "delete context" << "before update of deleted_flag on aicontexts";
        QTest::newRow("project dragged to the top level") << "move project" << log;
        QTest::newRow("context dragged below another") << "move context" << log;
        QTest::newRow("projects ordered by hand") << "order projects" << log;
        QTest::newRow("project completed from its menu") << "complete project" << log;
        QTest::newRow("empty the trash") << "empty trash" << log;
        QTest::newRow("completed to the trash") << "completed to trash" << log;
        QTest::newRow("overdue to today") << "overdue to today" << log;
    }

    // Sets up data for all the commands, bans one kind of write and runs a single command.
    // Footprint and change log must match their earlier state, and the user must get one message.
    void refusedChangeIsToldAndKeepsTheLibrary()
    {
        QFETCH(QString, command);
        QFETCH(QString, refusal);
        context(QStringLiteral("C2"), QStringLiteral("Bert"));
        // D lies in the Trash, X is completed and O is overdue. Each gives one of the bulk
        // commands at the end something to write; with no rows to change, nothing would be refused
        // and no message would come.
        task(QStringLiteral("D"), QStringLiteral("P2"), { { "deleted_flag", 1 } });
        task(QStringLiteral("X"), QStringLiteral("P2"), { { "completed_dt", "2024-03-10 10:00:00 +0000" } });
        task(QStringLiteral("O"), QStringLiteral("P2"), { { "review_dt", "2020-01-01 09:00:00 +0000" } });
        MapScene scene;
        scene.show(projectList(QStringLiteral("P1")), AIActionMapWidget::XA_MapStyle_Tree);
        deck(scene)->setProperty("selectedTab", 1);
        deck(scene)->setProperty("selectedUID", QString());
        // Taken while writes still work and after all the rows are in, so any difference later
        // comes from the command.
        const QString before = libraryFootprint();
        const int logged = TestDatabase::count(QStringLiteral("aisynclog"));
        // In SQLite, raise(abort) undoes the failing statement but keeps earlier ones of the same
        // transaction. Taking those back is left to the command, and that is what the footprint
        // checks.
        QVERIFY(runSQL(QStringLiteral("create trigger refuse_library ") + refusal
                       + QStringLiteral(" begin select raise(abort, 'refused'); end")));
        // Also runs when a check fails and leaves the function early; a trigger left behind would
        // make the next init() or test fail.
        const auto dropTrigger = qScopeGuard([] { runSQL(QStringLiteral("drop trigger refuse_library")); });

        ProjectListModel *projects = scene.map->projectModel();
        if (command == "add project") {
            scene.map->addProject(0, false);
        } else if (command == "add context") {
            scene.map->addContext(false);
        } else if (command == "rename project") {
            scene.map->updateProjectTitle(QStringLiteral("P2"), QStringLiteral("Attic"));
        } else if (command == "rename context") {
            scene.map->updateContextTitle(QStringLiteral("C1"), QStringLiteral("Bob"));
        } else if (command == "delete project") {
            scene.map->deleteProject(QStringLiteral("P1"));
        } else if (command == "delete context") {
            scene.map->deleteContext(QStringLiteral("C1"));
        } else if (command == "move project") {
            // An empty target means the top level, so P1a would leave its parent P1. The false
            // result has to come along with an unchanged super_uid.
            QVERIFY(!projects->moveAIProjectUIDToAIProjectUID(QString(), QStringLiteral("P1a")));
        } else if (command == "move context") {
            QVERIFY(!scene.map->contextModel()->moveAIContextUIDToAIContextUID(QStringLiteral("C2"), QStringLiteral("C1")));
        } else if (command == "order projects") {
            QVERIFY(!projects->rewriteProjectSortOrder({ QStringLiteral("P2"), QStringLiteral("P1"), QStringLiteral("P1a") }));
        } else if (command == "complete project") {
            AIProjectDockContextMenuProxy menu;
            menu.setModel(projects);
            // Making the menu also tells the proxy which project its actions apply to. The caller
            // owns the returned menu and does not need it, so it is deleted at once without being
            // shown.
            delete menu.createContextMenuForUID(QStringLiteral("P2"));
            menu.setSelectedFolderStatusCompleted();
        } else if (command == "empty trash") {
            scene.map->emptyTrash();
        } else if (command == "completed to trash") {
            scene.map->moveAllCompletedToTrash();
        } else if (command == "overdue to today") {
            scene.map->moveAllOverdueToToday();
        }

        // Read while the trigger is still in place. It bans writes only, so these queries are not
        // affected.
        QCOMPARE(libraryFootprint(), before);
        QCOMPARE(TestDatabase::count(QStringLiteral("aisynclog")), logged);
        // Counts the notices afresh on each call, which QTRY_COMPARE needs as it tries again until
        // the number fits.
        const auto told = [&scene] {
            return dialogs(scene).filter(QStringLiteral("The change could not be saved.|")).size();
        };
        QTRY_COMPARE(told(), 1);
        QVERIFY(dialogs(scene).filter(QStringLiteral("The change could not be saved.|")).first().contains(
            QLatin1String("library")));
        // Once, however many rows the command wrote.
        QTest::qWait(50);
        // A second message could still be waiting in the event loop when the first one is seen.
        // The short wait above lets it arrive before the count is taken again.
        QCOMPARE(told(), 1);
    }

    void levelReachesTheLibraryModels()
    {
        MapScene scene;
        scene.map->setLibraryAuthenticationLevel(4);
        QCOMPARE(scene.map->libraryAuthenticationLevel(), 4);
        // The controller has the level at once, but the models may get it a little later, so the
        // first check waits. By then the contexts and the focus list must have it too, as they are
        // compared without waiting.
        QTRY_COMPARE(scene.map->projectModel()->authenticationLevel(), 4);
        QCOMPARE(scene.map->contextModel()->authenticationLevel(), 4);
        QCOMPARE(scene.map->focusModel()->authenticationLevel(), 4);
    }
};

PLUMDECK_TEST_MAIN(TestMapLibrary)
#include "tst_maplibrary.moc"
