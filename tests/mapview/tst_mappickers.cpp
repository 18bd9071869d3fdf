/*
 * Checks the picker lists of AIActionMapWidget from three sides: the texts a list offers, the
 * signal that choosing an index emits, and the index reported as current for a stored filter or
 * sort order. List position and stored value often differ, so the tables pin the mapping in both
 * directions. Most tests are tables whose rows name a slot or signal as text, reached through Qt's
 * meta-object system on a fresh widget. The database is opened once and shared by the whole run,
 * while the settings are wiped before each row. Only the note test needs a full scene with a
 * dialog to answer.
 */
#include "mapscene.h"
#include "testenvironment.h"

#include "aiactionmapwidget.h"
#include "projectlistmodel.h"

#include <QSettings>
#include <QSignalSpy>

using namespace Fixture;

// The pop-over lists of the ribbon, the library deck and the inspector: their entries, the entry
// marked as current and what choosing an entry starts.
class TestMapPickers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void entries_data();
    void entries();
    void choices_data();
    void choices();
    void outOfRangeChoicesMapToNoOrder();
    void currentEntries_data();
    void currentEntries();
    void importChoice_data();
    void importChoice();
    void taskStyleStoresPerMapStyle_data();
    void taskStyleStoresPerMapStyle();
    void libraryActionsFollowTheSelection_data();
    void libraryActionsFollowTheSelection();
    void clearingATaskNote_data();
    void clearingATaskNote();
};

void TestMapPickers::initTestCase()
{
    // Runs once for the whole class, so rows written by one test are still there for the next. P1
    // and C1 are the uids that the library and note tests select later.
    QVERIFY(!TestDatabase::openFreshSQLite("mappickers").isEmpty());
    project("P1", "Project one");
    context("C1", "Context one");
}

void TestMapPickers::init()
{
    // Qt calls init() before each data row, not just before each function. A style stored by one
    // row would otherwise still be found by the next, and the dashboard row expects no such key at
    // all.
    QSettings().clear();
}

// Calls a list method by its name, so that the data rows can carry it as text. The direct
// connection fills the return value before the call comes back. A name that cannot be invoked
// gives a warning and an empty list, which fails the comparison because each row expects entries.
static QStringList listOf(AIActionMapWidget &map, const char *method)
{
    QStringList list;
    if (!QMetaObject::invokeMethod(&map, method, Qt::DirectConnection, Q_RETURN_ARG(QStringList, list)))
        qWarning("no list %s", method);
    return list;
}

void TestMapPickers::entries_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QStringList>("entries");
    // The order of the texts matters as much as their wording: choices() sends the position.
    // "Empty Trash..." is fourth here, so index 3 has to emit automateEmptyTrash() there.
    QTest::newRow("automate") << "automatePickerList"
                              << QStringList { "Convert to Project...", "Move all Overdue to Today...",
                                               "Move all Completed to Trash...", "Empty Trash..." };
    // This desktop has no Outlook: its import is not offered.
    QTest::newRow("import") << "importPickerList"
                            << QStringList { "Import Google Tasks...", "Import MindMap (.mm)", "Import MindMap (.mmap)" };
    QTest::newRow("sort tasks") << "sortTasksPickerList"
                                << QStringList { "Flagged", "Prioritized", "Most recent Entries", "Due Next",
                                                 "Alphabetically", "Manually" };
    QTest::newRow("task filter") << "taskFilterPickerList"
                                 << QStringList { "No Filter", "Intelligent Action", "Action", "Information", "Decision" };
    QTest::newRow("task style") << "taskStylePickerList" << QStringList { "Compact", "Expanded" };
    QTest::newRow("tab menu") << "tabBarMenuPickerList" << QStringList { "TASKS", "LIBRARY", "SHARE", "VIEW", "HELP" };
    QTest::newRow("task automate") << "taskAutomatePickerList" << QStringList { "Add Subtask", "Duplicate Task" };
    QTest::newRow("cloud") << "manageCloudPickerList"
                           << QStringList { "Manage Account (Web)", "Reset Sync (Full Resync)" };
    QTest::newRow("sort projects") << "sortProjectsPickerList"
                                   << QStringList { "Name", "Priority", "Status", "Start Date", "Due Date", "Manual" };
    QTest::newRow("sort contexts") << "sortContextsPickerList" << QStringList { "Name", "Contact", "Location", "Manual" };
    QTest::newRow("focus actions") << "focusActionPickerList"
                                   << QStringList { "Add Project", "Add Project from Template...", "Add Context" };
}

void TestMapPickers::entries()
{
    QFETCH(QString, list);
    QFETCH(QStringList, entries);
    AIActionMapWidget map;
    QCOMPARE(listOf(map, qPrintable(list)), entries);
}

void TestMapPickers::choices_data()
{
    QTest::addColumn<QString>("handler");
    // Zero-based position in the list that entries_data() spells out for the same picker.
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("signal");
    // An invalid QVariant means that the signal's argument is not compared. QVariant(QString()) is
    // valid, so the "convert" row does demand an empty string as argument.
    QTest::addColumn<QVariant>("argument");
    QTest::newRow("convert") << "automatePickerSelectionChanged" << 0 << "convertItemToProjectRequested(QString)"
                             << QVariant(QString());
    QTest::newRow("overdue") << "automatePickerSelectionChanged" << 1 << "automateMoveAllOverdueToToday()" << QVariant();
    QTest::newRow("completed") << "automatePickerSelectionChanged" << 2 << "automateMoveAllCompletedToTrash()"
                               << QVariant();
    QTest::newRow("trash") << "automatePickerSelectionChanged" << 3 << "automateEmptyTrash()" << QVariant();
    // Task sorting sends the position unchanged: "Due Next" is entry 3 and the order is 3. The
    // filter, project and context pickers below translate it.
    QTest::newRow("sort due next") << "sortTasksPickerSelectionChanged" << 3 << "taskSortOrderChanged(int)"
                                   << QVariant(3);
    // The filter value is not the position: entry 0, "No Filter", sends 7 and entry 1 sends 8,
    // while "Decision" is 4 in both senses.
    QTest::newRow("filter none") << "taskFilterPickerSelectionChanged" << 0 << "aidFilterChanged(int)" << QVariant(7);
    QTest::newRow("filter intelligent") << "taskFilterPickerSelectionChanged" << 1 << "aidFilterChanged(int)"
                                        << QVariant(8);
    QTest::newRow("filter decision") << "taskFilterPickerSelectionChanged" << 4 << "aidFilterChanged(int)"
                                     << QVariant(4);
    // "Priority" is entry 1 but order 5, and "Manual" is entry 5 but order 0.
    // currentEntries_data() holds the same pairs the other way round, so a changed order needs
    // both tables updated.
    QTest::newRow("projects by priority") << "sortProjectsPickerSelectionChanged" << 1
                                          << "projectSortOrderChanged(int)" << QVariant(5);
    QTest::newRow("projects manual") << "sortProjectsPickerSelectionChanged" << 5 << "projectSortOrderChanged(int)"
                                     << QVariant(0);
    QTest::newRow("contexts by location") << "sortContextsPickerSelectionChanged" << 2
                                          << "contextSortOrderChanged(int)" << QVariant(8);
}

void TestMapPickers::choices()
{
    QFETCH(QString, handler);
    QFETCH(int, index);
    QFETCH(QString, signal);
    QFETCH(QVariant, argument);
    AIActionMapWidget map;
    // QSignalSpy expects the text that the SIGNAL() macro makes, which is the signature with a "2"
    // in front. The rows hold the bare signature, so the digit is added here.
    QSignalSpy spy(&map, qPrintable(QStringLiteral("2") + signal));
    // A misspelt signature leaves the spy invalid; this tells a wrong row apart from a signal that
    // was not emitted.
    QVERIFY(spy.isValid());
    QVERIFY(QMetaObject::invokeMethod(&map, qPrintable(handler), Qt::DirectConnection, Q_ARG(int, index)));
    QCOMPARE(spy.count(), 1);
    if (argument.isValid())
        QCOMPARE(spy.first().first(), argument);
}

void TestMapPickers::outOfRangeChoicesMapToNoOrder()
{
    AIActionMapWidget map;
    QSignalSpy filters(&map, &AIActionMapWidget::aidFilterChanged);
    QSignalSpy projects(&map, &AIActionMapWidget::projectSortOrderChanged);
    QSignalSpy contexts(&map, &AIActionMapWidget::contextSortOrderChanged);
    // Emptying the trash is the last entry, so it is the one that would start if an index past the
    // end were pulled back to the last valid one.
    QSignalSpy automation(&map, &AIActionMapWidget::automateEmptyTrash);
    // The filter has entries 0 to 4, contexts and automation 0 to 3. So 9 lies far outside, both
    // 4s are one past the end, and -1 is what a picker without a current entry reports.
    map.taskFilterPickerSelectionChanged(9);
    map.sortProjectsPickerSelectionChanged(-1);
    map.sortContextsPickerSelectionChanged(4);
    map.automatePickerSelectionChanged(4);
    // value() gives a default where the spy recorded nothing, so the read stays in range. A signal
    // carrying 0 and no signal at all both count as no order.
    QCOMPARE(filters.value(0).value(0).toInt(), 0);
    QCOMPARE(projects.value(0).value(0).toInt(), 0);
    QCOMPARE(contexts.value(0).value(0).toInt(), 0);
    QCOMPARE(automation.count(), 0);
}

void TestMapPickers::currentEntries_data()
{
    QTest::addColumn<int>("aidFilter");
    QTest::addColumn<int>("filterEntry");
    QTest::addColumn<int>("projectOrder");
    QTest::addColumn<int>("projectEntry");
    QTest::addColumn<int>("contextOrder");
    QTest::addColumn<int>("contextEntry");
    // Each row holds three pairs of a value to set and the entry to be marked for it: filter 7
    // marks entry 0, project order 1 marks entry 0 and context order 6 marks entry 0.
    QTest::newRow("no filter") << 7 << 0 << 1 << 0 << 6 << 0;
    // A filter of 3 has no entry of its own; "Action", entry 2, is marked for it. In the next row
    // 12 marks "Intelligent Action", entry 1.
    QTest::newRow("action and information") << 3 << 2 << 5 << 1 << 7 << 1;
    QTest::newRow("decision and intelligent") << 12 << 1 << 0 << 5 << 0 << 3;
    // Unknown values end differently: a filter falls back to "No Filter", entry 0, while a sort
    // order without an entry gives -1, so nothing is marked.
    QTest::newRow("unknown orders") << 16 << 0 << 9 << -1 << 3 << -1;
}

void TestMapPickers::currentEntries()
{
    QFETCH(int, aidFilter);
    QFETCH(int, filterEntry);
    QFETCH(int, projectOrder);
    QFETCH(int, projectEntry);
    QFETCH(int, contextOrder);
    QFETCH(int, contextEntry);
    AIActionMapWidget map;
    map.setAIDFilter(aidFilter);
    map.presetProjectSortOrder(projectOrder);
    map.presetContextSortOrder(contextOrder);
    QCOMPARE(map.taskFilterPickerSelection(), filterEntry);
    QCOMPARE(map.sortProjectsPickerSelection(), projectEntry);
    QCOMPARE(map.sortContextsPickerSelection(), contextEntry);
    // The task order is its own position, so 4 goes in and 4 comes out.
    map.setSortOrder(4);
    QCOMPARE(map.sortTasksPickerSelection(), 4);
    // These two lists start actions and hold no state, so they report -1 even after the other
    // pickers were set.
    QCOMPARE(map.automatePickerSelection(), -1);
    QCOMPARE(map.importPickerSelection(), -1);
}

void TestMapPickers::importChoice_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("imports");
    // Without Outlook the entries are those of the shorter list, and Outlook's import never starts.
    QTest::newRow("outlook label") << 0 << "Import Outlook Tasks..." << QStringList();
    // With an empty label the index decides, counted in the list without Outlook: 0 is Google
    // Tasks and 2 is the .mmap import.
    QTest::newRow("google by index") << 0 << "" << QStringList { "google" };
    QTest::newRow("mindmap by index") << 2 << "" << QStringList { "mmap" };
    // Index 2 alone would start the .mmap import; the label names Google Tasks and wins. The next
    // row shows the same for index 0.
    QTest::newRow("label decides over index") << 2 << "Import Google Tasks..." << QStringList { "google" };
    QTest::newRow("first index with a mind-map label") << 0 << "Import MindMap (.mm)" << QStringList { "mm" };
    QTest::newRow("index out of range") << 7 << "" << QStringList();
}

void TestMapPickers::importChoice()
{
    QFETCH(int, index);
    QFETCH(QString, label);
    QFETCH(QStringList, imports);
    AIActionMapWidget map;
    // All four import signals write into one list, so a wrong import or a second one shows up in
    // the comparison. The lambdas run during the emission, so the list is complete when the call
    // returns.
    QStringList started;
    connect(&map, &AIActionMapWidget::importFromOutlookButtonPressed, this, [&]() { started << "outlook"; });
    connect(&map, &AIActionMapWidget::importFromGoogleTasksButtonPressed, this, [&]() { started << "google"; });
    connect(&map, &AIActionMapWidget::importMindMapButtonPressed, this, [&]() { started << "mm"; });
    connect(&map, &AIActionMapWidget::importMindManagerMapButtonPressed, this, [&]() { started << "mmap"; });
    map.importPickerSelectionChanged(index, label);
    QCOMPARE(started, imports);
}

void TestMapPickers::taskStyleStoresPerMapStyle_data()
{
    QTest::addColumn<int>("style");
    // The settings key that the chosen style goes to. An empty key stands for a map style that
    // stores nothing.
    QTest::addColumn<QString>("key");
    QTest::newRow("tree list") << int(AIActionMapWidget::XA_MapStyle_Tree) << "displayTaskShowPreviewLastSelection";
    QTest::newRow("mind map") << int(AIActionMapWidget::XA_MapStyle_Map) << "displayLRDiagramShowPreviewLastSelection";
    QTest::newRow("work breakdown") << int(AIActionMapWidget::XA_MapStyle_WBS) << "displayWBSShowPreviewLastSelection";
    QTest::newRow("dashboard") << int(AIActionMapWidget::XA_MapStyle_Dashboard) << "";
}

void TestMapPickers::taskStyleStoresPerMapStyle()
{
    QFETCH(int, style);
    QFETCH(QString, key);
    AIActionMapWidget map;
    map.setMapStyle(AIActionMapWidget::XA_MapStyles(style), false);
    QSignalSpy expanded(&map, &AIActionMapWidget::showActionsExpanded);
    QSignalSpy compact(&map, &AIActionMapWidget::showActionsCompact);
    // Entry 1 is "Expanded" in the style list. The same number is what ends up in the settings.
    map.taskStylePickerSelectionChanged(1);
    QCOMPARE(expanded.count(), 1);
    QCOMPARE(compact.count(), 0);
    QSettings settings;
    // The three keys share this ending, so one search shows that the dashboard wrote to none of
    // them.
    if (key.isEmpty())
        QVERIFY(settings.allKeys().filter("ShowPreviewLastSelection").isEmpty());
    else
        QCOMPARE(settings.value(key).toInt(), 1);
}

void TestMapPickers::libraryActionsFollowTheSelection_data()
{
    QTest::addColumn<QString>("selected");
    // A selected project adds two entries to the four basic ones, and a selected context adds one
    // to its three. Special entries, an empty uid and an unknown uid leave both lists at their
    // basic size.
    QTest::addColumn<int>("projectEntries");
    QTest::addColumn<int>("contextEntries");
    QTest::newRow("project") << "P1" << 6 << 3;
    QTest::newRow("context") << "C1" << 4 << 4;
    QTest::newRow("focus entry") << "INTERNAL FOCUS" << 4 << 3;
    QTest::newRow("inbox") << "GLOBAL INBOX" << 4 << 3;
    QTest::newRow("nothing") << "" << 4 << 3;
    QTest::newRow("unknown uid") << "NOPE" << 4 << 3;
}

void TestMapPickers::libraryActionsFollowTheSelection()
{
    QFETCH(QString, selected);
    QFETCH(int, projectEntries);
    QFETCH(int, contextEntries);
    // The map is handed the addresses of both models. Declared before it, they are destroyed after
    // it.
    ProjectListModel projects(TestDatabase::master(), QString(), QString(), 1, 0, 1);
    ProjectListModel contexts(TestDatabase::master(), QString(), QString(), 6, 0, 2);
    AIActionMapWidget map;
    map.setProjectModel(&projects);
    map.setContextModel(&contexts);
    map.setCurrentProjectUID(selected, 0);
    QCOMPARE(map.projectsActionPickerListSize(), projectEntries);
    QCOMPARE(map.contextsActionPickerListSize(), contextEntries);
    QCOMPARE(map.focusActionPickerListSize(), 3);
    // The additional entries come last, so mid(4) skips the basic four and leaves exactly the two
    // that need a project.
    if (projectEntries == 6)
        QCOMPARE(map.projectsActionPickerList().mid(4), (QStringList { "Save as Template...", "Delete Project" }));
    if (contextEntries == 4)
        QCOMPARE(map.contextsActionPickerList().last(), QString("Delete Context"));
}

void TestMapPickers::clearingATaskNote_data()
{
    // What the dialog returns: 1 confirms and 0 cancels.
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("note");
    QTest::newRow("confirmed") << 1 << "";
    QTest::newRow("cancelled") << 0 << "keep me";
}

void TestMapPickers::clearingATaskNote()
{
    QFETCH(int, answer);
    QFETCH(QString, note);
    // The database outlives the row, so the tasks of the row before have to go before N1 to N3 are
    // created again.
    QVERIFY(runSQL("delete from aiitems"));
    task("N1", "P1", { { "comment", "keep me" } });
    task("N2", "P1");
    task("N3", "P1");
    MapScene scene;
    ActionModel *model = scene.show(projectList("P1"), AIActionMapWidget::XA_MapStyle_Tree);
    QItemSelectionModel *selection = scene.map->selectionModel();
    // Select without Clear adds to what is selected already, which gives three selected rows. The
    // later drop to one is thus an effect of asking about N1.
    for (const char *uid : { "N1", "N2", "N3" })
        selection->select(scene.indexOf(uid), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QCOMPARE(scene.map->selectionCount(), 3);
    // The answer has to be in place before the clearing starts, because the scene's root gives it
    // when the dialog opens.
    scene.root->setProperty("nextAnswer", answer);
    scene.map->clearCommentForItem("N1");
    QTRY_COMPARE(scene.root->property("dialogs").toStringList().size(), 1);
    QCOMPARE(scene.root->property("dialogs").toStringList().first(),
             QString("Clear comment|Do you really want to clear the comment field for this task? This action cannot be "
                     "undone."));
    // The task whose note is asked about is the selection, whatever the answer.
    QCOMPARE(scene.map->selectionCount(), 1);
    QCOMPARE(scene.map->currentUID(), QString("N1"));
    // The update may arrive through the event loop, hence the repeated look. After a cancel the
    // old note matches at once.
    QTRY_COMPARE(TestDatabase::value("select comment from aiitems where uid='N1'").toString(), note);
    // Confirming also leaves "1" in delegatedto, and cancelling leaves it empty. It is read
    // without waiting, so it has to be written by the time the comment is seen as cleared.
    QCOMPARE(TestDatabase::value("select delegatedto from aiitems where uid='N1'").toString(),
             QString(answer == 1 ? "1" : ""));
    Q_UNUSED(model)
}

PLUMDECK_TEST_MAIN(TestMapPickers)
#include "tst_mappickers.moc"
