#include "../common/controllerfixture.h"
#include "shownframe.h"
#include "testenvironment.h"

#include "projectlistmodel.h"
#include "undoredoobject.h"
#include "xastartup.h"

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <memory>

using namespace Fixture;

// The artwork bundles are named here so that the linker keeps them.
static void registerArtwork()
{
    Q_INIT_RESOURCE(plumdeckart);
    Q_INIT_RESOURCE(plumdeckartbig);
}

namespace {

QString taskField(const QString &uid, const char *column)
{
    return TestDatabase::value(QStringLiteral("select ") + QLatin1String(column) + QStringLiteral(" from aiitems where uid=?"),
                               { uid })
        .toString();
}

QString recordField(const char *table, const QString &uid, const char *column)
{
    return TestDatabase::value(QStringLiteral("select ") + QLatin1String(column) + QStringLiteral(" from ")
                                   + QLatin1String(table) + QStringLiteral(" where uid=?"),
                               { uid })
        .toString();
}

} // namespace

// The map container under the real controllers on a temp database, driven as a user drives it:
// what its settings panels, pickers and commands store reaches the project, context or task the
// user means, and nothing else.
class TestMapContainerWrites : public QObject, ControllerFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void searchResultsOpenNoProjectSettings();
    void settingsPanelStoresTypingBeforeAnotherListIsShown_data();
    void settingsPanelStoresTypingBeforeAnotherListIsShown();
    void anArrowKeyClosesTheReviewPickersHourList();
    void repeatRuleIsStoredOnSetOnly_data();
    void repeatRuleIsStoredOnSetOnly();
    void readOnlyTaskCommandsSayWhy();
    void chosenListEndsTheSearch();
    void projectPickerStartsUnfilteredForTheNextTask();

private:
    // The list of the library row, as a click on it in the library asks for; waits for its model.
    bool choose(const QString &type, const QString &uid);
    // Searches as the scope bar does when Return is pressed in its field.
    bool search(const QString &text);
    QQuickItem *item(const char *name) const
    {
        return qobject_cast<QQuickItem *>(XAQMLHelper::findDescendant(m_root, QLatin1String(name)));
    }
    QQuickItem *below(QObject *parent, const char *name) const
    {
        return qobject_cast<QQuickItem *>(XAQMLHelper::findDescendant(parent, QLatin1String(name)));
    }
    void click(QQuickItem *target, QPointF at = QPointF(-1, -1));
    void click(const char *name) { click(item(name)); }
    void typeText(const QString &text)
    {
        for (const QChar c : text)
            QTest::keyClick(m_window.get(), c.toLatin1());
    }
    // The task inspector filled for the task, as a click on its row selects it.
    QQuickItem *inspect(const QString &uid, bool inPlacePickers);
    // The arrow key that moves the selection from one task to the other, next to it in the list.
    void arrowKeyTo(const QString &from, const QString &to)
    {
        QStringList order;
        for (int i = 0; i < map()->nodeCount(); ++i)
            order << map()->nodeUID(i);
        if (order.indexOf(to) > order.indexOf(from))
            map()->keysDownPressed();
        else
            map()->keysUpPressed();
    }

    std::unique_ptr<QQuickWindow> m_window;
    QQuickItem *m_root = nullptr;
};

void TestMapContainerWrites::initTestCase()
{
    qRegisterMetaType<ActionModel *>();
    qRegisterMetaType<UndoRedoObject *>();
    registerArtwork();
    prepareController("mapcontainerwrites");
    startController();
    if (QTest::currentTestFailed())
        return;
    XAStartup::registerThemeSingleton();
    XAStartup::registerQmlTypes();
}

void TestMapContainerWrites::cleanupTestCase()
{
    releaseQuestions();
}

void TestMapContainerWrites::init()
{
    resetQuestions();
    QVERIFY(emptyTables({ "aiitems", "aiprojects", "aicontexts", "aiitemcontext", "aiprojectcontext", "aisynclog" }));
    project("P1", "Garden");
    project("P10", "Project 10");
    project("SHR", "Shared", QString(), 0, { { "informonprogress", "owner@example.org" }, { "publish_flag", 0 } });
    context("C0", "Context 0");
    context("C1", "Context 1");
    task("A", "P1", { { "name", "Order read A" } });
    task("B", "P1", { { "name", "Order read B" } });
    task("T10", "P10", { { "name", "Weed the beds" } });
    QSettings().setValue(QStringLiteral("itemValueSelectionUIStyle"), 1);

    static const char scene[] = "import QtQuick 2.15\n"
                                "import \"qrc:/QMLUI/Map\"\n"
                                "Item {\n"
                                "    objectName: \"applicationWindow\"\n"
                                "    MapExtContainer { anchors.fill: parent }\n"
                                "}\n";
    QQmlComponent component(m_controller->engine());
    component.setData(scene, QUrl(QStringLiteral("qrc:/tst_mapcontainerwrites/Scene.qml")));
    m_root = qobject_cast<QQuickItem *>(component.create());
    QVERIFY2(m_root, qPrintable(component.errorString()));
    m_window = std::make_unique<QQuickWindow>();
    m_window->resize(1366, 768);
    m_root->setParentItem(m_window->contentItem());
    m_root->setParent(m_window.get());
    m_root->setSize(QSizeF(1366, 768));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    map()->initSceneView(m_controller->engine(), m_root);
    QVERIFY(choose("P", "P1"));
}

void TestMapContainerWrites::cleanup()
{
    map()->initSceneView(nullptr, nullptr);
    m_window.reset();
    m_root = nullptr;
    QSettings().remove(QStringLiteral("itemValueSelectionUIStyle"));
}

bool TestMapContainerWrites::choose(const QString &type, const QString &uid)
{
    QSignalSpy loaded(dock(), &AIActionDockWidget::actionModelChanged);
    if (type == QLatin1String("C"))
        map()->contextSelectionChanged(uid, true);
    else
        map()->projectSelectionChanged(uid, true);
    if (loaded.isEmpty() && !loaded.wait(2000))
        return false;
    QTest::qWait(150);
    // On a busy machine the map's build the load put off may still run after that span.
    if (!QTest::qWaitFor([this] { return !map()->hasPendingWork(); }, 5000))
        return false;
    return true;
}

bool TestMapContainerWrites::search(const QString &text)
{
    QObject *input = item("searchFieldInput");
    if (!input)
        return false;
    QSignalSpy loaded(dock(), &AIActionDockWidget::actionModelChanged);
    input->setProperty("enabled", true);
    input->setProperty("text", text);
    QMetaObject::invokeMethod(item("mapExtScopeBar"), "runSearch");
    if (loaded.isEmpty() && !loaded.wait(2000))
        return false;
    QTest::qWait(150);
    // On a busy machine the map's build the load put off may still run after that span.
    if (!QTest::qWaitFor([this] { return !map()->hasPendingWork(); }, 5000))
        return false;
    return true;
}

void TestMapContainerWrites::click(QQuickItem *target, QPointF at)
{
    QVERIFY(target);
    QVERIFY2(target->isVisible(), qPrintable(target->objectName()));
    // A part that just appeared is placed with the next frame.
    QVERIFY(waitForShownFrame(m_window.get()));
    if (at.x() < 0)
        at = QPointF(target->width() / 2, target->height() / 2);
    QTest::mouseClick(m_window.get(), Qt::LeftButton, Qt::NoModifier, target->mapToScene(at).toPoint());
}

QQuickItem *TestMapContainerWrites::inspect(const QString &uid, bool inPlacePickers)
{
    QSettings().setValue(QStringLiteral("itemValueSelectionUIStyle"), inPlacePickers ? 1 : 0);
    QMetaObject::invokeMethod(item("mapLayoutItem"), "initSideBarRight", Q_ARG(QVariant, true));
    map()->changeSelectionByIndex(QString(), ControllerFixture::row(uid), 0);
    QQuickItem *inspector = nullptr;
    const bool shown = QTest::qWaitFor(
        [&]() {
            inspector = item("mapExtInspector");
            return inspector && inspector->property("itemUID").toString() == uid && inspector->isVisible();
        },
        3000);
    return shown ? inspector : nullptr;
}

// Project 10 chosen, then a search: its results are no project, so the title opens nothing and
// no setting reaches Project 10.
void TestMapContainerWrites::searchResultsOpenNoProjectSettings()
{
    QVERIFY(choose("P", "P10"));
    QObject *topBar = item("mapExtTopBar");
    QVERIFY(below(topBar, "dropMenuIcon")->isVisible());
    QVERIFY(search("Order read"));
    QCOMPARE(topBar->property("projectTitle").toString(), QStringLiteral("Search Results"));
    QVERIFY(!below(topBar, "dropMenuIcon")->isVisible());
    const int logged = TestDatabase::count("aisynclog");
    click("mapExtTopBarProjectTitlePickerMouseArea");
    map()->showLibraryInspector();
    QVERIFY(waitForShownFrame(m_window.get()));
    QVERIFY(!item("mapExtPSInspector")->isVisible());
    QVERIFY(!item("mapExtCSInspector")->isVisible());
    QCOMPARE(recordField("aiprojects", "P10", "coalesce(runstatus, 0)"), QStringLiteral("0"));
    QCOMPARE(recordField("aiprojects", "P10", "coalesce(viewsettings, 0)"), QStringLiteral("0"));
    QCOMPARE(TestDatabase::count("aisynclog"), logged);
}

void TestMapContainerWrites::settingsPanelStoresTypingBeforeAnotherListIsShown_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::newRow("context alias") << "C" << "C0" << "C1" << "extInspectorAddressTitle" << "aicontexts"
                                   << "adr_acronym";
    QTest::newRow("context title") << "C" << "C0" << "C1" << "extInspectorTitleInput" << "aicontexts" << "subject";
    QTest::newRow("project title") << "P" << "P1" << "P10" << "extInspectorTitleInput" << "aiprojects" << "name";
}

// Open the settings, click a field, type, click another library row: what was typed is stored
// for the first at once; opened for the second the panel shows what is stored for it, and typing
// there is stored for the second.
void TestMapContainerWrites::settingsPanelStoresTypingBeforeAnotherListIsShown()
{
    QFETCH(QString, type);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, field);
    QFETCH(QString, table);
    QFETCH(QString, column);
    const QByteArray tableName = table.toLatin1();
    const QByteArray columnName = column.toLatin1();
    const auto storedValue = [&](const QString &uid) {
        return recordField(tableName.constData(), uid, columnName.constData());
    };
    const QString secondBefore = storedValue(second);
    QVERIFY(choose(type, first));
    const char *uidProperty = type == QLatin1String("C") ? "contextUID" : "projectUID";
    QQuickItem *panel = nullptr;
    // The settings of the list shown, opened from its title as a click there opens them.
    const auto open = [&]() {
        click("mapExtTopBarProjectTitlePickerMouseArea");
        panel = item(type == QLatin1String("C") ? "mapExtCSInspectorDetails" : "mapExtPSInspectorDetails");
        QTRY_VERIFY(panel && panel->isVisible());
    };
    open();
    QVERIFY(panel && panel->isVisible());
    QCOMPARE(panel->property(uidProperty).toString(), first);

    QQuickItem *input = below(panel, field.toLatin1().constData());
    QQuickItem *text = below(input, "itemTitleInput");
    click(input);
    QTest::keyClick(m_window.get(), Qt::Key_End);
    typeText(QStringLiteral(" typed"));
    const QString typed = text->property("text").toString();
    QVERIFY(typed.endsWith(QLatin1String(" typed")));
    QVERIFY(choose(type, second));
    QCOMPARE(storedValue(first), typed);
    QCOMPARE(storedValue(second), secondBefore);

    // Opened for the second: its stored value, and typing there is stored for it.
    open();
    QVERIFY(panel && panel->isVisible());
    QCOMPARE(panel->property(uidProperty).toString(), second);
    QCOMPARE(text->property("text").toString(), secondBefore);
    click(input);
    QTest::keyClick(m_window.get(), Qt::Key_End);
    typeText(QStringLiteral(" too"));
    QTest::keyClick(m_window.get(), Qt::Key_Return);
    QCOMPARE(storedValue(second), secondBefore + QStringLiteral(" too"));
    QCOMPARE(storedValue(first), typed);

    // The first again shows what was stored for it.
    QVERIFY(choose(type, first));
    open();
    QVERIFY(panel && panel->isVisible());
    QCOMPARE(text->property("text").toString(), typed);
}

// The in-place review editor of task A with its hour list open: the arrow key selects B and
// closes the list, and no pick reaches either task.
void TestMapContainerWrites::anArrowKeyClosesTheReviewPickersHourList()
{
    const QString review = stored(QDateTime(QDate(2026, 12, 15), QTime(10, 0)));
    QVERIFY(runSQL(QStringLiteral("update aiitems set review_dt=? where uid in ('A', 'B')"), { review }));
    QVERIFY(choose("P", "P1"));
    QQuickItem *inspector = inspect("A", true);
    QVERIFY(inspector);
    click(below(inspector, "extInspectorReviewDatePicker"));
    QQuickItem *editor = below(inspector, "extInspectorReviewDateInPlacePicker");
    QTRY_VERIFY(editor->isVisible());
    QQuickItem *hours = below(editor, "genericPicker_");
    click(below(editor, "timeSelectorHour"));
    QTRY_VERIFY(hours->isVisible());

    arrowKeyTo("A", "B");
    QTRY_COMPARE(inspector->property("itemUID").toString(), QStringLiteral("B"));
    QVERIFY(!hours->isVisible());
    QTest::qWait(50);
    QCOMPARE(taskField("A", "review_dt"), review);
    QCOMPARE(taskField("B", "review_dt"), review);
}

void TestMapContainerWrites::repeatRuleIsStoredOnSetOnly_data()
{
    QTest::addColumn<bool>("inPlace");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("weekly");
    // 16 December 2026 is a Wednesday.
    QTest::newRow("pop-over, review date") << false << "review_dt" << "w01:0001000";
    QTest::newRow("pop-over, start date") << false << "start_dt" << "w01:0001000";
    QTest::newRow("in place, due date") << true << "end_dt" << "w01:0001000";
}

// A daily rule; the Weekly tab clicked stores nothing, Set stores a weekly rule on the weekday of
// the task's date.
void TestMapContainerWrites::repeatRuleIsStoredOnSetOnly()
{
    QFETCH(bool, inPlace);
    QFETCH(QString, date);
    QFETCH(QString, weekly);
    QVERIFY(runSQL(QStringLiteral("update aiitems set repeat='d01', ") + date + QStringLiteral("=? where uid='A'"),
                   { stored(QDateTime(QDate(2026, 12, 16), QTime(10, 0))) }));
    QVERIFY(choose("P", "P1"));
    QQuickItem *inspector = inspect("A", inPlace);
    QVERIFY(inspector);
    click(below(inspector, "extInspectorRepeatPicker"));
    QQuickItem *editor = nullptr;
    QQuickItem *set = nullptr;
    if (inPlace) {
        editor = below(inspector, "extInspectorRepeatInPlacePicker");
        set = below(editor, "setButton");
    } else {
        QTRY_VERIFY(item("taskRepeatPicker") && item("taskRepeatPicker")->isVisible());
        editor = below(item("taskRepeatPicker"), "xaqmlrepeatdatepicker");
        set = below(item("taskRepeatPicker"), "setLabel");
    }
    QTRY_VERIFY(editor && editor->isVisible());
    click(below(editor, "segmentGridCell2"));
    QTest::qWait(50);
    QCOMPARE(taskField("A", "repeat"), QStringLiteral("d01"));
    QCOMPARE(TestDatabase::count("aisynclog"), 0);
    click(set);
    QTRY_COMPARE(taskField("A", "repeat"), weekly);
}

// A task of a project shared for reading only: the note shows no clear button, and Duplicate
// and Add Subtask say why they do nothing.
void TestMapContainerWrites::readOnlyTaskCommandsSayWhy()
{
    project("SHARED-1", "Shared for reading", QString(), 0,
            { { "informonprogress", "owner@example.org" }, { "publish_flag", 0 } });
    task("R", "SHARED-1", { { "name", "Read only" }, { "comment", "<p>Theirs</p>" } });
    QVERIFY(choose("P", "SHARED-1"));
    QQuickItem *inspector = inspect("R", true);
    QVERIFY(inspector);
    QVERIFY(inspector->property("itemIsReadOnly").toBool());
    QVERIFY(inspector->property("itemHasNote").toBool());
    QVERIFY(!below(inspector, "extInspectorNoteClearPicker")->isVisible());
    const int tasks = TestDatabase::count("aiitems");

    map()->duplicateCurrentItem(true);
    QTRY_COMPARE(m_asked.size(), 1);
    QCOMPARE(m_asked.last().title, QStringLiteral("Read Only Access"));
    map()->qmlAddButtonPressed(true);
    QTRY_COMPARE(m_asked.size(), 2);
    QCOMPARE(m_asked.last().title, QStringLiteral("Read Only Access"));
    QCOMPARE(TestDatabase::count("aiitems"), tasks);
    QCOMPARE(taskField("R", "comment"), QStringLiteral("<p>Theirs</p>"));
}

// A context chosen while a search runs shows the context's rows under its title; a search shown
// as a work breakdown names its root "Search Results".
void TestMapContainerWrites::chosenListEndsTheSearch()
{
    task("CT", "P10", { { "name", "Call Anna" } });
    assign("CT", "C1");
    map()->setMapStyle(AIActionMapWidget::XA_MapStyle_WBS, false);
    QVERIFY(search("Order read"));
    QCOMPARE(model()->rowCount(QModelIndex()), 2);
    QQuickItem *root = map()->nodeItem(0);
    QVERIFY(root);
    QCOMPARE(root->property("itemTitle").toString(), QStringLiteral("Search Results"));

    QVERIFY(choose("C", "C1"));
    QCOMPARE(item("mapExtTopBar")->property("projectTitle").toString(), QStringLiteral("Context 1"));
    QCOMPARE(model()->searchstring(), QString());
    QCOMPARE(item("searchFieldInput")->property("text").toString(), QString());
    QVERIFY(model()->indexForUID(QStringLiteral("CT"), QString()).isValid());
    QVERIFY(!model()->indexForUID(QStringLiteral("A"), QString()).isValid());
}

// The in-place project list of A filtered by typing; the arrow key selects B: the field is empty
// and the list unfiltered.
void TestMapContainerWrites::projectPickerStartsUnfilteredForTheNextTask()
{
    QQuickItem *inspector = inspect("A", true);
    QVERIFY(inspector);
    click(below(inspector, "extInspectorProjectPicker"));
    QQuickItem *picker = below(inspector, "extInspectorProjectInPlacePickerSelector");
    QTRY_VERIFY(picker->isVisible());
    const auto rows = [picker]() { return picker->property("projectModel").value<ProjectListModel *>()->rowCount(); };
    const int all = rows();
    QMetaObject::invokeMethod(picker, "activateFocus");
    typeText(QStringLiteral("Gar"));
    QTRY_VERIFY(rows() < all);

    arrowKeyTo("A", "B");
    QTRY_COMPARE(inspector->property("itemUID").toString(), QStringLiteral("B"));
    QVERIFY(picker->isVisible());
    QCOMPARE(picker->property("text").toString(), QString());
    QTRY_COMPARE(rows(), all);
    QTest::qWait(400);
    QCOMPARE(rows(), all);
}

PLUMDECK_TEST_MAIN(TestMapContainerWrites)
#include "tst_mapcontainerwrites.moc"
