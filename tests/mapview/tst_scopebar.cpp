#include "../model/actionmodelfixture.h"
#include "headlessmainwindow.h"
#include "testenvironment.h"

#include "actionmodel.h"
#include "aiactiondockwidget.h"
#include "aiactionmapwidget.h"
#include "logcategories.h"
#include "mainwindowqmlintegrated.h"
#include "scopenamelists.h"
#include "xahelper.h"
#include "xacustomschemehandler.h"
#include "xaqmlhelper.h"
#include "xastartup.h"

#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QSqlQuery>

using namespace Fixture;

namespace {

int g_statements = 0;

void countStatements(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtDebugMsg && qstrcmp(context.category, "plumdeck.sql") == 0 && message.startsWith(QLatin1String("SQL: ")))
        ++g_statements;
}

// Counts the statements run while it lives.
class StatementCounter
{
public:
    StatementCounter()
    {
        g_statements = 0;
        const_cast<QLoggingCategory &>(lcSql()).setEnabled(QtDebugMsg, true);
        m_previous = qInstallMessageHandler(countStatements);
    }
    ~StatementCounter()
    {
        qInstallMessageHandler(m_previous);
        const_cast<QLoggingCategory &>(lcSql()).setEnabled(QtDebugMsg, false);
    }
    int count() const { return g_statements; }

private:
    QtMessageHandler m_previous = nullptr;
};

// The map container's two bars, under the names the controller looks for.
const char kScene[] = R"(
import QtQuick 2.15
Item {
    objectName: "applicationWindow"
    Item {
        objectName: "mapLayoutItem"
        width: 1200
        height: 700
        Item {
            width: 1200
            height: 24
            MapExtScopeBar { objectName: "mapExtScopeBar"; desktopStyle: true; optimizeForTouch: false }
        }
        ActionBar { objectName: "mapExtActionBar"; y: 600; width: 1200; height: 36 }
    }
}
)";

ModelParams everything()
{
    ModelParams view;
    view.key = QStringLiteral("INTERNAL REVIEW EVERYTHING");
    view.loadflag = ActionModel::LoadByProjectUID;
    return view;
}

// Projects "Many 00" and on, a task each, listed after the fixture's in Everything.
void manyProjects(int count)
{
    for (int i = 0; i < count; ++i) {
        const QString number = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        project(QStringLiteral("PM") + number, QStringLiteral("Many ") + number);
        task(QStringLiteral("tm") + number, QStringLiteral("PM") + number);
    }
}

ModelParams everythingSortedBy(int sortOrder)
{
    ModelParams view = everything();
    view.sortOrder = sortOrder;
    return view;
}

} // namespace

// The names the scope bar lists for a task model (one statement per list, kept per model), and
// the round trip through the real bars: a name or a search narrows the list the task list
// controller rebuilds, and the rebuild marks the bar again.
class TestScopeBar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void projectNamesInTreeOrder();
    void contextNamesOfPlainAssignments();
    void namesFoundForUidsOfAnyCharacters_data();
    void namesFoundForUidsOfAnyCharacters();
    void oneStatementPerListKeptPerModel();
    void changesReadTheListsAgain();
    void changedRowsKeepTheListsUnlessTheirKeysChange_data();
    void changedRowsKeepTheListsUnlessTheirKeysChange();
    void storedOccurrenceReadsTheListsAgain();
    void rowsTakenOutAndPutBackInPlace_data();
    void rowsTakenOutAndPutBackInPlace();
    void addedRowsFollowedInPlace_data();
    void addedRowsFollowedInPlace();
    void searchResultsListTheirProjects();
    void nameNarrowsTheListAndIsMarked();
    void deletedTaskLeavesTheNames();
    void rowFollowsADeleteAndItsUndo_data();
    void rowFollowsADeleteAndItsUndo();
    void undoneAddLeavesTheOtherRows();
    void newRowsKeepTheOtherRows_data();
    void newRowsKeepTheOtherRows();
    void narrowingStaysWithItsList();
    void narrowingKeepsItsName_data();
    void narrowingKeepsItsName();
    void searchTextIsMatchedLiterally_data();
    void searchTextIsMatchedLiterally();
    void nativeTextOpensTheFieldOnlyWhenNew();
    void buttonsAreSwitchedThroughTheirOwnEnabled();
    void longNamesShowTheirStartAndStillNarrow();
    void leadingProjectsStartTheList_data();
    void leadingProjectsStartTheList();
    void leadingProjectsFollowChangedRows_data();
    void leadingProjectsFollowChangedRows();
    void longListRowShowsItsStartAndThePickerAll();

private:
    AIActionDockWidget *dock() const { return m_controller->findChild<AIActionDockWidget *>(); }
    AIActionMapWidget *map() const { return dock()->mapWidget(); }
    QObject *item(const QString &name) const { return XAQMLHelper::findDescendant(m_root, name); }
    ActionModel *show(const QString &key, int loadflag);
    // What a click on a scope bar button does: the button marks itself, then reports.
    void click(const QString &button);
    // Lets the controller's deferred reload (50 ms) and the rebuild run.
    ActionModel *waitForReload();
    QStringList rowNames();
    int markedName();

    MainWindowQMLIntegrated *m_controller = nullptr;
    QQmlApplicationEngine *m_engine = nullptr;
    QObject *m_root = nullptr;
};

void TestScopeBar::initTestCase()
{
    qRegisterMetaType<ActionModel *>();
    QVERIFY(!TestDatabase::openFreshSQLite("scopebar").isEmpty());
    QSettings settings;
    settings.setValue("updateCheckFrequency", 0);
    settings.setValue("enableWiFiServer", 0);
    settings.sync();
    m_controller = HeadlessMainWindow::start();
    QVERIFY(dock());

    XAStartup::registerThemeSingleton();
    XAStartup::registerQmlTypes();
    m_engine = new QQmlApplicationEngine(this);
    m_engine->loadData(kScene, QUrl(QStringLiteral("qrc:/QMLUI/Map/ScopeBarTestScene.qml")));
    m_root = m_engine->rootObjects().value(0);
    QVERIFY(m_root);
    map()->initSceneView(m_engine, m_root);
    QVERIFY(map()->sceneRoot());
}

void TestScopeBar::init()
{
    for (const char *table : { "aiitems", "aiprojects", "aicontexts", "aiitemcontext" })
        QVERIFY(TestDatabase::run(QStringLiteral("delete from ") + QLatin1String(table)));
    project("GLOBAL INBOX", "Inbox");
    project("P1", "Garden");
    project("P2", "Taxes");
    project("P3", "Travel");
    task("t1", "P2", { { "name", "File the 100% claim" } });
    task("t2", "GLOBAL INBOX", { { "name", "Call 1000 people" } });
    task("t3", "P1", { { "name", "Rake_leaves" } });
    task("t4", "P2", { { "name", "Rake leaves" } });
    task("t5", "P1", { { "name", "Mow the neighbour's lawn" } });
    context("C1", "Phone");
    context("C2", "errands");
    context("C3", "Office");
    context("C4", "Gone", QString(), 1);
    assign("t1", "C1");
    assign("t3", "C2");
    assign("t4", "C1");
    assign("t5", "C3", "R");
    assign("t2", "C4");
    assign("t2", "C3", QString(), 1);
    // A list of its own, searching nothing, the bar on Projects.
    item(QStringLiteral("searchFieldInput"))->setProperty("text", QString());
    item(QStringLiteral("searchFieldInput"))->setProperty("enabled", false);
    map()->setCurrentFilterSelector(0);
    QVERIFY(show(QStringLiteral("P3"), ActionModel::LoadByProjectUID));
    QVERIFY(item(QStringLiteral("scopeSelectorButtonProjects"))->property("selected").toBool());
}

void TestScopeBar::click(const QString &button)
{
    QObject *target = item(button);
    QVERIFY(target);
    target->setProperty("selected", true);
    QVERIFY(QMetaObject::invokeMethod(target, "clicked"));
}

ActionModel *TestScopeBar::show(const QString &key, int loadflag)
{
    QSignalSpy loaded(dock(), &AIActionDockWidget::actionModelChanged);
    dock()->reloadItemsBySelection(key, true, loadflag, 0, 0, QString());
    if (loaded.isEmpty() && !loaded.wait(2000))
        return nullptr;
    QTest::qWait(150);
    // On a busy machine the map's build the load put off may still run after that span.
    if (!QTest::qWaitFor([this] { return !map()->hasPendingWork(); }, 5000))
        return nullptr;
    return dock()->model();
}

ActionModel *TestScopeBar::waitForReload()
{
    QSignalSpy loaded(dock(), &AIActionDockWidget::actionModelChanged);
    if (!loaded.wait(2000))
        return nullptr;
    QTest::qWait(20);
    if (!QTest::qWaitFor([this] { return !map()->hasPendingWork(); }, 5000))
        return nullptr;
    return dock()->model();
}

QStringList TestScopeBar::rowNames()
{
    return item(QStringLiteral("scopeFieldSelectionRow"))->property("names").toStringList();
}

int TestScopeBar::markedName()
{
    return item(QStringLiteral("scopeFieldSelectionRow"))->property("selectionIndex").toInt();
}

void TestScopeBar::projectNamesInTreeOrder()
{
    ModelParams view = everything();
    view.sortOrder = 4;
    const auto model = makeModel(view);
    ScopeNameLists lists;
    const ScopeNameLists::Entries &projects = lists.projects(model.get());
    QCOMPARE(projects.uids, model->getProjectsUIDListForModel());
    QCOMPARE(projects.uids.size(), 3);
    for (int i = 0; i < projects.uids.size(); ++i)
        QCOMPARE(projects.names.at(i), model->getProjectNameForProjectUID(projects.uids.at(i), false));
    QVERIFY(projects.names.contains(QStringLiteral("Inbox")));
    QVERIFY(!projects.names.contains(QStringLiteral("Travel")));

    // A project row that is gone leaves its name empty, as a single lookup would.
    QVERIFY(TestDatabase::run(QStringLiteral("delete from aiprojects where uid='P1'")));
    ScopeNameLists fresh;
    QCOMPARE(fresh.projects(model.get()).names.value(fresh.projects(model.get()).uids.indexOf("P1")), QString());
}

void TestScopeBar::contextNamesOfPlainAssignments()
{
    const auto model = makeModel(everything());
    ScopeNameLists lists;
    const ScopeNameLists::Entries &contexts = lists.contexts(model.get());
    // Neither the role assignment (C3 "R"), a deleted assignment nor a deleted context counts;
    // the names read by name, whatever their case.
    QCOMPARE(contexts.names, QStringList({ "errands", "Phone" }));
    QCOMPARE(contexts.uids, QStringList({ "C2", "C1" }));
    const QStringList inModel = model->getContextsUIDListForModel(false);
    QCOMPARE(QSet<QString>(contexts.uids.begin(), contexts.uids.end()), QSet<QString>(inModel.begin(), inModel.end()));

    map()->setModel(model.get());
    QCOMPARE(map()->currentViewContextNameList(), QStringList({ "All", "None", "errands", "Phone" }));
    QCOMPARE(map()->contextFilterUID(3), QStringLiteral("C1"));
    QCOMPARE(map()->contextFilterUID(1), QStringLiteral("INTERNAL DISPLAY NONE"));
    QCOMPARE(map()->currentViewProjectNameList().first(), QStringLiteral("All"));
    map()->setModel(dock()->model());
}

void TestScopeBar::namesFoundForUidsOfAnyCharacters_data()
{
    QTest::addColumn<QString>("uid");
    QTest::newRow("quote") << QStringLiteral("P\"4");
    QTest::newRow("backslash") << QStringLiteral("P\\4\\");
    QTest::newRow("control characters") << QStringLiteral("P\t4\n\x01");
    QTest::newRow("beyond ASCII") << QStringLiteral("P4 \u00e9\u4e2d \U0001F600");
}

// The uids go to the database as one bound list: each, whatever its characters, finds its name.
void TestScopeBar::namesFoundForUidsOfAnyCharacters()
{
    QFETCH(QString, uid);
    project(uid, "Odd");
    task(uid + "t", uid);
    assign(uid + "t", "C3");
    const auto model = makeModel(everything());
    ScopeNameLists lists;
    const ScopeNameLists::Entries &projects = lists.projects(model.get());
    QCOMPARE(projects.uids, model->getProjectsUIDListForModel());
    QVERIFY(projects.uids.contains(uid));
    QCOMPARE(projects.names.at(projects.uids.indexOf(uid)), QStringLiteral("Odd"));
    QCOMPARE(projects.names.at(projects.uids.indexOf("P2")), QStringLiteral("Taxes"));
    QCOMPARE(lists.contexts(model.get()).uids, QStringList({ "C2", "C3", "C1" }));
}

void TestScopeBar::oneStatementPerListKeptPerModel()
{
    const auto model = makeModel(everything());
    ScopeNameLists lists;
    {
        StatementCounter statements;
        QCOMPARE(lists.projects(model.get()).uids.size(), 3);
        QCOMPARE(statements.count(), 1);
    }
    {
        StatementCounter statements;
        QCOMPARE(lists.contexts(model.get()).uids.size(), 2);
        QCOMPARE(statements.count(), 1);
    }
    // Asked again for the same model: nothing runs.
    {
        StatementCounter statements;
        lists.projects(model.get());
        lists.contexts(model.get());
        QCOMPARE(statements.count(), 0);
    }
    // Another model of the same list is read afresh.
    const auto other = makeModel(everything());
    StatementCounter statements;
    QCOMPARE(lists.projects(other.get()).uids.size(), 3);
    QCOMPARE(statements.count(), 1);
}

void TestScopeBar::changesReadTheListsAgain()
{
    const auto model = makeModel(everything());
    ScopeNameLists lists;
    QCOMPARE(lists.contexts(model.get()).names.size(), 2);
    lists.projects(model.get());
    assign("t2", "C3");
    // The assignment lies outside the model's rows: only an announced change reads it.
    QCOMPARE(lists.contexts(model.get()).names.size(), 2);
    lists.invalidate(false, true);
    {
        StatementCounter statements;
        QCOMPARE(lists.contexts(model.get()).names, QStringList({ "errands", "Office", "Phone" }));
        QCOMPARE(statements.count(), 1);
    }
    // A rebuild of the model's rows reads both lists again.
    task("t6", "P3");
    model->reloadItems();
    QVERIFY(lists.projects(model.get()).names.contains(QStringLiteral("Travel")));

    // The controller's announcements: a renamed project, a changed context count.
    map()->setModel(model.get());
    map()->currentViewProjectNameList();
    QVERIFY(TestDatabase::run(QStringLiteral("update aiprojects set name='Trips' where uid='P3'")));
    emit map()->projectInvalidated(QStringLiteral("P3"));
    QVERIFY(map()->currentViewProjectNameList().contains(QStringLiteral("Trips")));
    map()->setModel(dock()->model());
}

void TestScopeBar::changedRowsKeepTheListsUnlessTheirKeysChange_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QStringList>("projects");
    QTest::addColumn<int>("statements");
    const QStringList kept { "Taxes", "Inbox", "Garden" };
    QTest::newRow("completed") << "completed_dt" << QVariant(QStringLiteral("2026-03-01 10:00:00 +0000")) << kept << 0;
    QTest::newRow("flagged") << "flagged" << QVariant(1) << kept << 0;
    QTest::newRow("moved") << "aiprojects_uid" << QVariant(QStringLiteral("P3")) << QStringList { "Travel", "Inbox", "Garden", "Taxes" }
                           << 2;
}

// A change of a row's own values (a completion, a flag) keeps both lists; one that moves the row to
// another project reads them again.
void TestScopeBar::changedRowsKeepTheListsUnlessTheirKeysChange()
{
    QFETCH(QString, field);
    QFETCH(QVariant, value);
    QFETCH(QStringList, projects);
    QFETCH(int, statements);
    const auto model = makeModel(everything());
    ScopeNameLists lists;
    QCOMPARE(lists.projects(model.get()).names, QStringList({ "Taxes", "Inbox", "Garden" }));
    QCOMPARE(lists.contexts(model.get()).names.size(), 2);
    const QModelIndex row = model->indexForUID(QStringLiteral("t1"));
    QVERIFY(model->setData(row.siblingAtColumn(ActionModel::getColumnForFieldName(field)), value, Qt::EditRole));
    StatementCounter counter;
    QCOMPARE(lists.projects(model.get()).names, projects);
    QCOMPARE(lists.contexts(model.get()).names.size(), 2);
    QCOMPARE(counter.count(), statements);
}

// A repeat occurrence stored as a task of its own is another task: the contexts are read for it.
void TestScopeBar::storedOccurrenceReadsTheListsAgain()
{
    const QString start = XAHelper::toStoredDateTimeText(QDateTime::currentDateTime().addDays(-7));
    QVERIFY(TestDatabase::run(QStringLiteral("update aiitems set repeat='d01', start_dt=?, end_dt=null where uid='t1'"), { start }));
    auto model = std::make_unique<ActionModel>(TestDatabase::master(), "INTERNAL REVIEW TODAY", ActionModel::LoadByInternalUID,
                                               QString(), QDateTime(), QDateTime(), 0, 1, 0, QString(), QString(), 0, 99, 0,
                                               7, -1, -1, 0, false);
    QModelIndex occurrence;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        if (index.sibling(row, 2).data().toString() == QLatin1String("t1") && !index.sibling(row, 26).data().toString().isEmpty())
            occurrence = index;
    }
    QVERIFY(occurrence.isValid());
    ScopeNameLists lists;
    lists.projects(model.get());
    QCOMPARE(lists.contexts(model.get()).names, QStringList { "Phone" });
    QVERIFY(model->createRepeatPatternInstance(occurrence));
    StatementCounter counter;
    const QStringList contexts = lists.contexts(model.get()).names;
    QVERIFY(counter.count() > 0);
    ScopeNameLists fresh;
    QCOMPARE(contexts, fresh.contexts(model.get()).names);
}

void TestScopeBar::rowsTakenOutAndPutBackInPlace_data()
{
    QTest::addColumn<QString>("task");
    QTest::addColumn<int>("sortOrder");
    // The list (Taxes, Inbox, Garden by tasks t1 t2 t3 t4 t5): a project's first row, its only
    // row, a row after its first.
    for (int sortOrder : { 4, 0 }) {
        for (const char *task : { "t1", "t2", "t3", "t4", "t5" })
            QTest::addRow("%s, order %d", task, sortOrder) << QString::fromLatin1(task) << sortOrder;
    }
}

// A row the model takes out of the list in place (a delete) and puts back (its undo) leaves the
// lists as a fresh read of the rows gives them, without the names being read again unless a
// project came into the list.
void TestScopeBar::rowsTakenOutAndPutBackInPlace()
{
    QFETCH(QString, task);
    QFETCH(int, sortOrder);
    const auto model = makeModel(everythingSortedBy(sortOrder));
    ScopeNameLists lists;
    const QStringList before = lists.projects(model.get()).names;
    QCOMPARE(before.size(), 3);
    const auto freshNames = [&]() {
        ScopeNameLists fresh;
        return fresh.projects(model.get()).names;
    };
    QVERIFY(model->dropTaskRowInPlace(task));
    {
        StatementCounter statements;
        QCOMPARE(lists.projects(model.get()).names, freshNames());
        QCOMPARE(statements.count(), 1);
    }
    QVERIFY(model->restoreTaskRowInPlace(task));
    StatementCounter statements;
    QCOMPARE(lists.projects(model.get()).names, before);
    // The Inbox's only task brings the Inbox back, whose name is read.
    QCOMPARE(statements.count(), task == QLatin1String("t2") ? 1 : 0);
    QCOMPARE(lists.contexts(model.get()).names.size(), 2);
}

void TestScopeBar::addedRowsFollowedInPlace_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("project");
    QTest::addColumn<int>("sortOrder");
    QTest::addColumn<QString>("copied");
    for (int sortOrder : { 4, 0 }) {
        for (const char *how : { "added to the list", "placed in place" }) {
            QTest::addRow("%s, a project listed, order %d", how, sortOrder) << how << "P1" << sortOrder << QString();
            QTest::addRow("%s, a project new to the list, order %d", how, sortOrder) << how << "P3" << sortOrder << QString();
        }
        // A copy goes in beside its task (Taxes, Inbox, Garden by t1 t2 t3 t4 t5): after a
        // project's first row, after a row of a project whose first row comes earlier.
        for (const char *task : { "t1", "t4", "t5" })
            QTest::addRow("duplicated %s, order %d", task, sortOrder) << "duplicated" << QString() << sortOrder << QString::fromLatin1(task);
    }
}

// A new task's row that the model puts into the list (the list's own add, a task added elsewhere
// placed where the list's order puts it, or a copy beside its task) leaves the lists as a fresh read gives them,
// without a walk of the list and a read of its names unless its project is new to the list.
void TestScopeBar::addedRowsFollowedInPlace()
{
    QFETCH(QString, how);
    QFETCH(QString, project);
    QFETCH(int, sortOrder);
    QFETCH(QString, copied);
    const auto model = makeModel(everythingSortedBy(sortOrder));
    ScopeNameLists lists;
    QCOMPARE(lists.projects(model.get()).names.size(), 3);
    QString uid;
    if (!copied.isEmpty()) {
        uid = model->appendRowAsSiblingUsingTemplate(-1, model->indexForUID(copied), copied);
        QCOMPARE(model->indexForUID(uid).row(), model->indexForUID(copied).row() + 1);
    } else if (how == QLatin1String("added to the list")) {
        uid = model->appendRowAsSibling(-1, QModelIndex(), 0, QStringLiteral("Mulch"), QString(), QString(), project, true);
    } else {
        uid = model->appendRowToCollection(project, QStringLiteral("Mulch"), QString(), QString(), QString(), QString(),
                                           QString(), QString(), QString());
        QVERIFY(model->placeTaskRowInPlace(uid));
    }
    QVERIFY(model->indexForUID(uid).isValid());
    StatementCounter statements;
    const QStringList followed = lists.projects(model.get()).names;
    const int read = statements.count();
    ScopeNameLists fresh;
    QCOMPARE(followed, fresh.projects(model.get()).names);
    QCOMPARE(read, project == QLatin1String("P3") ? 1 : 0);
}

// A model built with a search text calls every project "Search Results"; the scope bar lists
// each project's own name, or its names could not be told apart.
void TestScopeBar::searchResultsListTheirProjects()
{
    ModelParams view = everything();
    view.search = QStringLiteral("rake");
    const auto model = makeModel(view);
    QCOMPARE(model->getProjectNameForProjectUID(QStringLiteral("P1"), false), QStringLiteral("Search Results"));
    ScopeNameLists lists;
    QStringList names = lists.projects(model.get()).names;
    names.sort();
    QCOMPARE(names, QStringList({ "Garden", "Taxes" }));
}

void TestScopeBar::nameNarrowsTheListAndIsMarked()
{
    ActionModel *model = show(QStringLiteral("INTERNAL REVIEW EVERYTHING"), ActionModel::LoadByProjectUID);
    QVERIFY(model);
    const QStringList names = rowNames();
    QCOMPARE(names.first(), QStringLiteral("All"));
    QCOMPARE(names.size(), 4);
    const int taxes = names.indexOf(QStringLiteral("Taxes"));
    QVERIFY(taxes > 0);

    QObject *frame = item(QStringLiteral("scopeFieldFrame"));
    QVERIFY(QMetaObject::invokeMethod(frame, "nameClicked", Q_ARG(QVariant, taxes)));
    model = waitForReload();
    QVERIFY(model);
    QCOMPARE(model->getScopebarProjectUID(), QStringLiteral("P2"));
    QCOMPARE(model->getProjectsUIDListForModel(), QStringList({ "P2" }));
    QCOMPARE(rowNames(), QStringList({ "All", "Taxes" }));
    QCOMPARE(markedName(), 1);
    QVERIFY(item(QStringLiteral("scopeSelectorButtonProjects"))->property("selected").toBool());

    // Contexts: the row switches at once; "None" narrows to the tasks without a context.
    click(QStringLiteral("scopeSelectorButtonContexts"));
    QCOMPARE(rowNames().mid(0, 2), QStringList({ "All", "None" }));
    QVERIFY(QMetaObject::invokeMethod(frame, "nameClicked", Q_ARG(QVariant, 1)));
    model = waitForReload();
    QVERIFY(model);
    QCOMPARE(model->getScopebarContextUID(), QStringLiteral("INTERNAL DISPLAY NONE"));
    QCOMPARE(markedName(), 1);
    QVERIFY(item(QStringLiteral("scopeSelectorButtonContexts"))->property("selected").toBool());

    // "All" lifts the narrowing again.
    QVERIFY(QMetaObject::invokeMethod(frame, "nameClicked", Q_ARG(QVariant, 0)));
    model = waitForReload();
    QVERIFY(model && model->getScopebarContextUID().isEmpty());
    QCOMPARE(model->getProjectsUIDListForModel().size(), 3);
}

// The last task of a project deleted from the list takes the project out of the bar's names, the
// list followed in place.
void TestScopeBar::deletedTaskLeavesTheNames()
{
    task("t6", "P3");
    ActionModel *model = show(QStringLiteral("INTERNAL REVIEW EVERYTHING"), ActionModel::LoadByProjectUID);
    QVERIFY(model);
    QVERIFY(rowNames().contains(QStringLiteral("Travel")));
    map()->deleteItem(QStringLiteral("t6"));
    QTRY_VERIFY2(!rowNames().contains(QStringLiteral("Travel")), qPrintable(rowNames().join(QLatin1Char(' '))));
    QCOMPARE(rowNames().size(), 4);
    QCOMPARE(dock()->model(), model);
}

void TestScopeBar::rowFollowsADeleteAndItsUndo_data()
{
    QTest::addColumn<QString>("task");
    // Everything (Taxes, Inbox, Garden by t1 t2 t3 t4 t5): a project's first row (its project
    // moves on, or back), the Inbox's only row (its name goes, and comes back), a row after its
    // project's first (nothing moves).
    for (const char *task : { "t1", "t2", "t3", "t4" })
        QTest::newRow(task) << QString::fromLatin1(task);
}

// A delete and its undo edit the names shown in place: the names that stay keep their buttons,
// and the row shows what the controller's lists hold, in their order.
void TestScopeBar::rowFollowsADeleteAndItsUndo()
{
    QFETCH(QString, task);
    ActionModel *model = show(QStringLiteral("INTERNAL REVIEW EVERYTHING"), ActionModel::LoadByProjectUID);
    QVERIFY(model);
    auto *row = qobject_cast<QQuickItem *>(item(QStringLiteral("scopeFieldSelectionRow")));
    QVERIFY(row);
    const auto buttons = [row]() {
        QHash<QString, QQuickItem *> byName;
        for (int i = 0; i < row->property("count").toInt(); ++i) {
            QQuickItem *button = nullptr;
            QMetaObject::invokeMethod(row, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, button), Q_ARG(int, i));
            if (button)
                byName.insert(button->property("text").toString(), button);
        }
        return byName;
    };
    QHash<QString, QQuickItem *> before = buttons();
    const QStringList shownBefore = rowNames();
    QCOMPARE(before.size(), shownBefore.size());
    // Against the buttons before each step: a name that went and came back has a new one.
    const auto followed = [&]() {
        const QStringList names = rowNames();
        QCOMPARE(names, map()->currentViewProjectNameList());
        const QHash<QString, QQuickItem *> now = buttons();
        QCOMPARE(now.size(), names.size());
        for (auto it = now.cbegin(); it != now.cend(); ++it) {
            if (before.contains(it.key()))
                QVERIFY2(before.value(it.key()) == it.value(), qPrintable(it.key() + " made again"));
        }
    };
    map()->deleteItem(task);
    QTRY_VERIFY(dock()->model()->indexForUID(task).isValid() == false);
    QTRY_VERIFY(!map()->hasPendingWork());
    QTRY_COMPARE(rowNames(), map()->currentViewProjectNameList());
    followed();
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(dock()->model(), model);
    before = buttons();
    m_controller->undo();
    QTRY_VERIFY(dock()->model()->indexForUID(task).isValid());
    QTRY_VERIFY(!map()->hasPendingWork());
    QTRY_COMPARE(rowNames(), map()->currentViewProjectNameList());
    followed();
    QCOMPARE(rowNames(), shownBefore);
    QCOMPARE(dock()->model(), model);
}

void TestScopeBar::narrowingKeepsItsName_data()
{
    QTest::addColumn<QString>("step");
    // The other scope's tab shown, then a rebuild (a sort or the filter bar); a context put ahead
    // of the marked one by a change of a task in the list.
    QTest::newRow("other tab") << QStringLiteral("tab");
    QTest::newRow("name put ahead") << QStringLiteral("ahead");
}

// The bar's narrowing stays on the name chosen, marked where that name now stands, and a rebuild
// narrows by it: neither by the name that took its place nor by the other scope's name there.
void TestScopeBar::narrowingKeepsItsName()
{
    QFETCH(QString, step);
    assign("t4", "C2");
    QVERIFY(show(QStringLiteral("INTERNAL REVIEW EVERYTHING"), ActionModel::LoadByProjectUID));
    QObject *frame = item(QStringLiteral("scopeFieldFrame"));
    const bool byContext = step == QLatin1String("ahead");
    if (byContext)
        click(QStringLiteral("scopeSelectorButtonContexts"));
    const QString chosen = byContext ? QStringLiteral("Phone") : QStringLiteral("Taxes");
    QVERIFY(QMetaObject::invokeMethod(frame, "nameClicked", Q_ARG(QVariant, rowNames().indexOf(chosen))));
    ActionModel *model = waitForReload();
    QVERIFY(model);
    const int marked = markedName();
    QCOMPARE(rowNames().value(marked), chosen);

    if (step == QLatin1String("tab")) {
        click(QStringLiteral("scopeSelectorButtonContexts"));
        QCOMPARE(markedName(), -1);
        QVERIFY(rowNames().contains(QStringLiteral("None")));
    } else {
        // A context named to sort first, given to a task of the narrowed list.
        context("C5", "Aardvark");
        assign("t1", "C5");
        map()->reloadScopeBarAfterChanges(false, true);
        QVERIFY2(rowNames().indexOf(chosen) > marked, qPrintable(rowNames().join(QLatin1Char(' '))));
        QCOMPARE(rowNames().value(markedName()), chosen);
    }
    QSignalSpy loaded(dock(), &AIActionDockWidget::actionModelChanged);
    dock()->reloadWithFilterApplied();
    QVERIFY(!loaded.isEmpty() || loaded.wait(2000));
    QTest::qWait(20);
    QTRY_VERIFY(!map()->hasPendingWork());
    model = dock()->model();
    QCOMPARE(model->getScopebarProjectUID(), byContext ? QString() : QStringLiteral("P2"));
    QCOMPARE(model->getScopebarContextUID(), byContext ? QStringLiteral("C1") : QString());
    if (!byContext) {
        QCOMPARE(markedName(), -1);
        click(QStringLiteral("scopeSelectorButtonProjects"));
    }
    QCOMPARE(rowNames().value(markedName()), chosen);
}

// The undo of a quick add takes its row out as a delete does: the list, the map's other rows and
// the bar's names follow in place, nothing is laid out anew.
void TestScopeBar::undoneAddLeavesTheOtherRows()
{
    ActionModel *model = show(QStringLiteral("INTERNAL REVIEW EVERYTHING"), ActionModel::LoadByProjectUID);
    QVERIFY(model);
    const QStringList before = rowNames();
    const QString uid = dock()->addNewQuickTask(QStringLiteral("P3"), QStringLiteral("Quick"), QString(), QString(),
                                                QString(), QString());
    QVERIFY(!uid.isEmpty());
    QTRY_VERIFY(model->indexForUID(uid).isValid());
    QTRY_VERIFY(rowNames().contains(QStringLiteral("Travel")));
    // Builds the add put off run before counting; after the undo none may come.
    QTRY_VERIFY(!map()->hasPendingWork());
    QTest::qWait(50);
    const quint64 builds = map()->taskmapBuilds();
    m_controller->undo();
    QVERIFY(!model->indexForUID(uid).isValid());
    QTRY_VERIFY(!map()->hasPendingWork());
    QTest::qWait(50);
    QCOMPARE(dock()->model(), model);
    QCOMPARE(map()->taskmapBuilds(), builds);
    QCOMPARE(rowNames(), before);
    QCOMPARE(rowNames(), map()->currentViewProjectNameList());
}

void TestScopeBar::newRowsKeepTheOtherRows_data()
{
    // "paste": Paste as Task; "list": the quick-add window's list; "copy": Duplicate of t3; "text",
    // "link": a drop onto the list's free space
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("added");
    const QString everything = QStringLiteral("INTERNAL REVIEW EVERYTHING");
    QTest::newRow("paste into a project") << "paste" << "P1" << 1;
    QTest::newRow("paste into everything") << "paste" << everything << 1;
    QTest::newRow("list into a project") << "list" << "P1" << 3;
    QTest::newRow("list into everything") << "list" << everything << 3;
    QTest::newRow("copy in a project") << "copy" << "P1" << 1;
    QTest::newRow("copy in everything") << "copy" << everything << 1;
    QTest::newRow("text dropped on a project") << "text" << "P1" << 1;
    QTest::newRow("link dropped on everything") << "link" << everything << 1;
    // "add": the program's add link; "service": a task handed over by the desktop
    QTest::newRow("add link into the inbox") << "add" << "GLOBAL INBOX" << 1;
    QTest::newRow("desktop task into a project") << "service" << "P1" << 1;
}

// Tasks pasted, copied or dropped into the list get their nodes as one added task does: the map
// lays out none of the other rows anew, the new task is selected, and the bar's names are those
// of the list read again.
void TestScopeBar::newRowsKeepTheOtherRows()
{
    QFETCH(QString, how);
    QFETCH(QString, list);
    QFETCH(int, added);
    ActionModel *model = show(list, ActionModel::LoadByProjectUID);
    QVERIFY(model);
    const int before = model->rowCount();
    const quint64 builds = map()->taskmapBuilds();
    QMimeData mime;
    if (how == QLatin1String("paste")) {
        QGuiApplication::clipboard()->setText(QStringLiteral("Pasted\nits note"));
        m_controller->pasteAsTask();
    } else if (how == QLatin1String("list")) {
        dock()->addNewQuickList(list, QStringLiteral("first\nsecond\nthird"));
    } else if (how == QLatin1String("add")) {
        dock()->addNewItem(QUrl(XACustomSchemeHandler::scheme() + QStringLiteral(":///add?name=Linked")), QString());
    } else if (how == QLatin1String("service")) {
        QVERIFY(!dock()->addItemByOSService(QStringLiteral("Handed over"), QString(), list, 0, false).isEmpty());
    } else if (how == QLatin1String("copy")) {
        map()->selectIndex(model->indexForUID(QStringLiteral("t3")));
        QVERIFY(m_controller->duplicate(false));
    } else {
        if (how == QLatin1String("text"))
            mime.setText(QStringLiteral("Dropped words"));
        else
            mime.setUrls({ QUrl(QStringLiteral("https://example.org/dropped")) });
        QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        dock()->addNewDropItem(&drop, true);
    }
    QTest::qWait(150);
    QTRY_VERIFY(!map()->hasPendingWork());
    QCOMPARE(dock()->model(), model);
    QCOMPARE(model->rowCount(), before + added);
    QCOMPARE(map()->taskmapBuilds(), builds);
    QStringList uids;
    QSqlQuery query(model->database());
    QVERIFY(query.exec(QStringLiteral("select uid from aiitems where uid not in ('t1', 't2', 't3', 't4', 't5')")));
    while (query.next())
        uids << query.value(0).toString();
    QCOMPARE(uids.size(), added);
    for (const QString &uid : uids)
        QVERIFY2(map()->hasNodeForIndex(model->indexForUID(uid)), qPrintable(uid));
    if (how != QLatin1String("list"))
        QCOMPARE(map()->currentUID(), uids.first());
    QCOMPARE(rowNames(), map()->currentViewProjectNameList());
}

// Another list starts without the narrowing: the kept index would otherwise pick a project of
// the previous list's names and hide the new list's tasks behind a filter the bar cannot show.
void TestScopeBar::narrowingStaysWithItsList()
{
    QVERIFY(show(QStringLiteral("INTERNAL REVIEW EVERYTHING"), ActionModel::LoadByProjectUID));
    QVERIFY(QMetaObject::invokeMethod(item(QStringLiteral("scopeFieldFrame")), "nameClicked",
                                      Q_ARG(QVariant, rowNames().indexOf(QStringLiteral("Taxes")))));
    ActionModel *model = waitForReload();
    QVERIFY(model && model->getScopebarProjectUID() == QLatin1String("P2"));
    model = show(QStringLiteral("P1"), ActionModel::LoadByProjectUID);
    QVERIFY(model);
    QVERIFY(model->getScopebarProjectUID().isEmpty());
    QVERIFY(model->getNodeUIDListForModel().contains(QStringLiteral("t3")));
    QCOMPARE(markedName(), -1);
    // Loading the same list again keeps the narrowing chosen in it.
    QVERIFY(QMetaObject::invokeMethod(item(QStringLiteral("scopeFieldFrame")), "nameClicked", Q_ARG(QVariant, 1)));
    QVERIFY(waitForReload());
    model = show(QStringLiteral("P1"), ActionModel::LoadByProjectUID);
    QCOMPARE(model->getScopebarProjectUID(), QStringLiteral("P1"));
}

void TestScopeBar::searchTextIsMatchedLiterally_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("found");
    QTest::newRow("percent") << "100%" << QStringList { "t1" };
    QTest::newRow("underscore") << "_" << QStringList { "t3" };
    QTest::newRow("apostrophe") << "'s" << QStringList { "t5" };
    QTest::newRow("blank") << " " << QStringList { "t1", "t2", "t4", "t5" };
}

void TestScopeBar::searchTextIsMatchedLiterally()
{
    QFETCH(QString, text);
    QFETCH(QStringList, found);
    QVERIFY(show(QStringLiteral("INTERNAL REVIEW EVERYTHING"), ActionModel::LoadByProjectUID));
    QObject *bar = item(QStringLiteral("mapExtScopeBar"));
    QObject *input = item(QStringLiteral("searchFieldInput"));
    QVERIFY(QMetaObject::invokeMethod(bar, "activateSearch"));
    input->setProperty("text", text);
    QVERIFY(QMetaObject::invokeMethod(bar, "runSearch"));
    ActionModel *model = waitForReload();
    QVERIFY(model);
    QCOMPARE(model->searchstring(), text);
    QStringList uids = model->getNodeUIDListForModel();
    uids.removeAll(QStringLiteral("INTERNAL SECTION HEADER"));
    uids.sort();
    QCOMPARE(uids, found);
    // The rebuild writes the same text back: the field stays applied, not opened again.
    QCOMPARE(input->property("text").toString(), text);
    QVERIFY(!input->property("enabled").toBool());
    QVERIFY(!rowNames().contains(QStringLiteral("Search Results")));

    QVERIFY(QMetaObject::invokeMethod(bar, "clearSearch"));
    QVERIFY(waitForReload());
    QVERIFY(dock()->model()->searchstring().isEmpty());
}

void TestScopeBar::nativeTextOpensTheFieldOnlyWhenNew()
{
    QObject *bar = item(QStringLiteral("mapExtScopeBar"));
    QObject *input = item(QStringLiteral("searchFieldInput"));
    QVERIFY(QMetaObject::invokeMethod(bar, "clearSearch"));
    QVERIFY(waitForReload());
    map()->setSearchText(QStringLiteral("from history"));
    QCOMPARE(input->property("text").toString(), QStringLiteral("from history"));
    QVERIFY(input->property("enabled").toBool());
    QVERIFY(input->property("visible").toBool());
    input->setProperty("enabled", false);
    map()->setSearchText(QStringLiteral("from history"));
    QVERIFY(!input->property("enabled").toBool());
    map()->setSearchText(QString());
    QCOMPARE(input->property("text").toString(), QString());
    QVERIFY(!input->property("enabled").toBool());
    // The find command opens the field whatever it holds.
    map()->focusSearchField();
    QVERIFY(input->property("enabled").toBool());
    QVERIFY(input->property("visible").toBool());
    QVERIFY(QMetaObject::invokeMethod(bar, "clearSearch"));
    QVERIFY(waitForReload());
}

// The declared enabled of the two bar buttons is what the controller writes: the item itself
// stays enabled, the button only fades and ignores the mouse.
void TestScopeBar::buttonsAreSwitchedThroughTheirOwnEnabled()
{
    const QList<QPair<AIActionMapWidget::AIActionBarButton, QString>> buttons {
        { AIActionMapWidget::AIActionBarButtonAuthorize, QStringLiteral("authorizeButton") },
        { AIActionMapWidget::AIActionBarButtonUIStylePicker, QStringLiteral("uiStylePickerButton") },
    };
    for (const auto &button : buttons) {
        auto *target = qobject_cast<QQuickItem *>(item(button.second));
        QVERIFY(target);
        QQuickItem *mouse = target->findChild<QQuickItem *>(QStringLiteral("barButtonMouseArea"));
        QVERIFY(mouse);
        map()->setEnabled(button.first, false);
        QCOMPARE(target->property("enabled").toBool(), false);
        QVERIFY(target->isEnabled());
        QVERIFY(!mouse->isVisible() || !target->isVisible());
        map()->setChecked(button.first, true);
        QCOMPARE(target->property("checked").toBool(), true);
        map()->setEnabled(button.first, true);
        map()->setChecked(button.first, false);
        QCOMPARE(target->property("enabled").toBool(), true);
    }
    // The other values name nothing of the bar.
    map()->setEnabled(AIActionMapWidget::AIActionBarButtonShowCompleted, false);
    QVERIFY(item(QStringLiteral("mapExtActionBar"))->property("enabled").toBool());
}

// Names from an import of a megabyte: the bar lists the start of each, and a pick still narrows
// the list to its project or context.
void TestScopeBar::longNamesShowTheirStartAndStillNarrow()
{
    const QString project = QStringLiteral("Taxes ") + QStringLiteral("and receipts of the year ").repeated(40000);
    const QString context = QStringLiteral("Phone\n") + QStringLiteral("call list ").repeated(100000);
    QVERIFY(TestDatabase::run(QStringLiteral("update aiprojects set name=? where uid='P2'"), { project }));
    QVERIFY(TestDatabase::run(QStringLiteral("update aicontexts set subject=? where uid='C1'"), { context }));
    QVERIFY(show(QStringLiteral("INTERNAL REVIEW EVERYTHING"), ActionModel::LoadByProjectUID));
    const QString shownProject = project.left(XAHelper::kShownTextChars) + QChar(0x2026);
    const int taxes = rowNames().indexOf(shownProject);
    QVERIFY(taxes > 0);
    QObject *frame = item(QStringLiteral("scopeFieldFrame"));
    QVERIFY(QMetaObject::invokeMethod(frame, "nameClicked", Q_ARG(QVariant, taxes)));
    ActionModel *model = waitForReload();
    QVERIFY(model);
    QCOMPARE(model->getProjectsUIDListForModel(), QStringList({ "P2" }));
    QCOMPARE(rowNames(), QStringList({ "All", shownProject }));

    click(QStringLiteral("scopeSelectorButtonContexts"));
    QCOMPARE(rowNames(), QStringList({ "All", "None", QStringLiteral("Phone") + QChar(0x2026) }));
    QVERIFY(QMetaObject::invokeMethod(frame, "nameClicked", Q_ARG(QVariant, 2)));
    model = waitForReload();
    QVERIFY(model);
    QCOMPARE(model->getScopebarContextUID(), QStringLiteral("C1"));
}

void TestScopeBar::leadingProjectsStartTheList_data()
{
    QTest::addColumn<int>("count");
    // Taxes, Inbox, Garden, then Many 00 to 19: one, a few, every one, more than there are.
    for (int count : { 1, 2, 4, 23, 40 })
        QTest::addRow("%d", count) << count;
}

// The start of the project list, in the same order and with the same names, read in one statement.
void TestScopeBar::leadingProjectsStartTheList()
{
    QFETCH(int, count);
    manyProjects(20);
    const auto model = makeModel(everything());
    ScopeNameLists whole;
    const ScopeNameLists::Entries all = whole.projects(model.get());
    QCOMPARE(all.uids.size(), 23);
    ScopeNameLists lists;
    {
        StatementCounter statements;
        const ScopeNameLists::Entries &leading = lists.leadingProjects(model.get(), count);
        QCOMPARE(leading.uids, all.uids.mid(0, count));
        QCOMPARE(leading.names, all.names.mid(0, count));
        QCOMPARE(statements.count(), 1);
    }
    StatementCounter statements;
    QCOMPARE(lists.leadingProjects(model.get(), count).uids, all.uids.mid(0, count));
    QCOMPARE(statements.count(), 0);
}

void TestScopeBar::leadingProjectsFollowChangedRows_data()
{
    QTest::addColumn<QString>("task");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("statements");
    // The two leading projects, Taxes and Inbox, are found by t1 and t2.
    const QVariant travel(QStringLiteral("P3"));
    QTest::newRow("leading row to another project") << "t1" << "aiprojects_uid" << travel << 1;
    QTest::newRow("leading project's only row moved") << "t2" << "aiprojects_uid" << QVariant(QStringLiteral("P2")) << 1;
    QTest::newRow("row past them to another project") << "tm05" << "aiprojects_uid" << travel << 0;
    QTest::newRow("row past them into a leading project") << "t3" << "aiprojects_uid" << QVariant(QStringLiteral("GLOBAL INBOX"))
                                                          << 0;
    QTest::newRow("row past them flagged") << "t5" << "flagged" << QVariant(1) << 0;
    QTest::newRow("leading row flagged") << "t1" << "flagged" << QVariant(1) << 0;
}

// A changed row the leading walk went through finds the leading projects again, reading only
// names it did not read before; one past them keeps them. Either way they are those a fresh
// read finds.
void TestScopeBar::leadingProjectsFollowChangedRows()
{
    QFETCH(QString, task);
    QFETCH(QString, field);
    QFETCH(QVariant, value);
    QFETCH(int, statements);
    manyProjects(10);
    const auto model = makeModel(everything());
    ScopeNameLists lists;
    QCOMPARE(lists.leadingProjects(model.get(), 2).names, QStringList({ "Taxes", "Inbox" }));
    const QModelIndex row = model->indexForUID(task);
    QVERIFY(row.isValid());
    QVERIFY(model->setData(row.siblingAtColumn(ActionModel::getColumnForFieldName(field)), value, Qt::EditRole));
    StatementCounter counter;
    const QStringList leading = lists.leadingProjects(model.get(), 2).uids;
    QCOMPARE(counter.count(), statements);
    ScopeNameLists fresh;
    QCOMPARE(leading, fresh.projects(model.get()).uids.mid(0, 2));
}

// A list of more projects than the row can show hands the row the start of them, enough to
// overflow it (its expand arrow shows); the picker behind the arrow offers every one, and a
// name of either narrows to its project.
void TestScopeBar::longListRowShowsItsStartAndThePickerAll()
{
    manyProjects(99);
    ActionModel *model = show(QStringLiteral("INTERNAL REVIEW EVERYTHING"), ActionModel::LoadByProjectUID);
    QVERIFY(model);
    ScopeNameLists fresh;
    const QStringList all = QStringList { QStringLiteral("All") } + fresh.projects(model).names;
    QCOMPARE(all.size(), 103);
    const QStringList shown = rowNames();
    QVERIFY2(shown.size() > 40 && shown.size() < all.size(), qPrintable(QString::number(shown.size())));
    QCOMPARE(shown, all.mid(0, shown.size()));
    QVERIFY(item(QStringLiteral("scopeFieldExpandMenuFrame"))->property("visible").toBool());
    QCOMPARE(map()->scopePickerList(), all);

    map()->scopePickerSelectionChanged(all.indexOf(QStringLiteral("Many 98")));
    model = waitForReload();
    QVERIFY(model);
    QCOMPARE(model->getProjectsUIDListForModel(), QStringList({ "PM98" }));
    QCOMPARE(rowNames(), QStringList({ "All", "Many 98" }));
    QCOMPARE(markedName(), 1);

    QObject *frame = item(QStringLiteral("scopeFieldFrame"));
    QVERIFY(QMetaObject::invokeMethod(frame, "nameClicked", Q_ARG(QVariant, 0)));
    model = waitForReload();
    QVERIFY(model);
    QCOMPARE(rowNames(), shown);
    QVERIFY(QMetaObject::invokeMethod(frame, "nameClicked", Q_ARG(QVariant, shown.indexOf(QStringLiteral("Many 10")))));
    model = waitForReload();
    QVERIFY(model);
    QCOMPARE(model->getProjectsUIDListForModel(), QStringList({ "PM10" }));
}

PLUMDECK_TEST_MAIN(TestScopeBar)

#include "tst_scopebar.moc"
