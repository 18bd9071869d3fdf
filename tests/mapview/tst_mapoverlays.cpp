/*
 * Tests what AIActionMapWidget does around the rows: placing tool tips, choosing the library
 * menu's model, opening the backstage and overlays, naming shortcuts, and saving and importing
 * project templates. Each test gets a new widget on a small QML scene whose functions log their
 * calls in a list. The database with project P1 is opened once and shared, so import tests compare
 * with a count taken beforehand. Nothing waits for a user: native dialogs are recorded in m_asked,
 * prompts in TemplateNamePrompt and opened file addresses in m_opened.
 */
#include "../model/actionmodelfixture.h"
#include "testenvironment.h"

#include "aiactionmapwidget.h"
#include "qmltextscene.h"
#include "aiprojectdockcontextmenuproxy.h"
#include "projectlistmodel.h"
#include "templatemodel.h"
#include "uiscalesetting.h"
#include "xadbhelper.h"
#include "userprompt.h"
#include "xaqmlhelper.h"

#include <QDesktopServices>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolTip>

#include <memory>

using namespace Fixture;

namespace {
// The items of the map container that tool tips, menus, the backstage and the overlays use.
const char kScene[] = R"QML(
import QtQuick 2.15
Item {
    objectName: "applicationWindow"
    function loadTemplatePicker() {}
    Item {
        objectName: "applicationTemplatePicker_"
        property var templateModel: null
        property string userDefinedTemplatesFolder
        property bool userDefinedTemplatesFolderExists
        function show() {}
    }
    Item {
        objectName: "mapLayoutItem"
        property var calls: []
        function showRibbonBackstage() { calls.push("showRibbonBackstage()") }
        function showRibbonBackstageSettings(page) { calls.push("showRibbonBackstageSettings(" + page + ")") }
        function loadHelpOverlay() { calls.push("loadHelpOverlay()") }
        function unloadHelpOverlay() { calls.push("unloadHelpOverlay()") }
        function showFirstRunOverlay() { calls.push("showFirstRunOverlay()") }
        function hideFirstRunOverlay() { calls.push("hideFirstRunOverlay()") }
        function hideAllPicker() { calls.push("hideAllPicker()") }
        Item { objectName: "mapBackground"; x: 37 }
        Item { objectName: "mapExtTopBar"; y: 10; height: 40 }
        Item { objectName: "mapExtActionBar"; y: 600; height: 48 }
        Item { objectName: "mapExtPSInspector"; y: 100 }
        Item {
            objectName: "mapExtInspector"
            function mapItemX(x) { return -200 }
            function mapItemY(y) { return -50 }
        }
        Item { objectName: "menu_content_"; x: 5; y: 7; property int selectedTab: 1 }
    }
}
)QML";
}

namespace {
// Answers the template name dialog with s_name and records the messages that follow.
class TemplateNamePrompt : public UserPrompt
{
public:
    // The values are static because the factory makes the prompt objects itself: a test sets the
    // name before the save and reads the results after it, without ever holding the object.
    static QString s_name;
    static QString s_suggested;
    static QStringList s_messages;
    int execDialogForApplication(const QString &title, const QString &, const QString &informativeText,
                                 const QString &, const QString &, const QString &, const QString &) override
    {
        // Title and text are joined by a bar, so a test can check where the title ends and what
        // the text says in one string.
        s_messages << title + QLatin1Char('|') + informativeText;
        return CancelButton;
    }
    int execInputForApplication(const QString &, const QString &, const QString &, const QString &, const QString &,
                                const QString &, const QString &, const QString &suggested) override
    {
        // Confirming only closes the dialog; the typed name is fetched separately through
        // inputGetLastValue, which answers with s_name.
        s_suggested = suggested;
        return ConfirmButton;
    }
    int execRatingInputForApplication(const QString &, const QString &, const QString &, const QString &, const QString &,
                                      const QString &, const QString &, const QString &, const QString &, const QString &,
                                      int) override { return CancelButton; }
    // Goes into the same list as the dialogs, so an empty s_messages means that neither kind of
    // message was shown.
    void quickInfoDialog(const QString &text, const QString &, const QString &) override { s_messages << text; }
    QString inputGetLastValue() override { return s_name; }
    QString ratingInputGetLastRatingValue() override { return QString(); }
    QString ratingInputGetLastReviewValue() override { return QString(); }
    QString ratingInputGetLastReplyValue() override { return QString(); }
    bool ratingInputGetLastRateOnAppStoreValue() override { return false; }
};
QString TemplateNamePrompt::s_name;
QString TemplateNamePrompt::s_suggested;
QStringList TemplateNamePrompt::s_messages;
}

// Tool tips placed over the bars, the library menu's model, the backstage, the overlays and the
// shortcut page; project templates: the file a name becomes, failed imports and the folder.
class TestMapOverlays : public QObject
{
    Q_OBJECT

public slots:
    // QDesktopServices calls this by its name through the meta-object, so it has to be a slot;
    // being public keeps it apart from the private slots that QtTest runs as tests.
    void openURL(const QUrl &url) { m_opened << url; }

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void toolTips_data();
    void toolTips();
    void inspectorToolTipNeedsTheInspector();
    void libraryMenuGetsTheModelOfTheSelectedTab_data();
    void libraryMenuGetsTheModelOfTheSelectedTab();
    void backstageAndOverlays();
    void shortcutPage();
    void shortcutPageNamesTheListKeys_data();
    void shortcutPageNamesTheListKeys();
    void templateFileNames_data();
    void templateFileNames();
    void savedTemplateNames_data();
    void savedTemplateNames();
    void templateNameSuggestsTheProject_data();
    void templateNameSuggestsTheProject();
    void failedTemplateImportsAreReported_data();
    void failedTemplateImportsAreReported();
    void oversizedTemplateFileSaysWhy();
    void revealingTheTemplateFolderMakesIt();
    void includedTemplateBecomesATopLevelProject();
    void templateBrowserKeepsOneModel();

private:
    // The list starts empty for every test, since init builds the scene anew.
    QStringList calls() const { return m_map->sceneRoot()->property("calls").toStringList(); }

    // The order matters: members are destroyed from the last to the first, so the widget goes
    // before the scene it uses and the scene before its engine.
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QObject> m_root;
    std::unique_ptr<AIActionMapWidget> m_map;
    QList<XAQMLHelper::DialogTexts> m_asked;
    QList<QUrl> m_opened;
};

void TestMapOverlays::initTestCase()
{
    QVERIFY(!TestDatabase::openFreshSQLite("mapoverlays").isEmpty());
    project("P1", "Garden");
    // Answers at once with Confirm, where a real dialog would block the run. The capture of this
    // is sound as long as the test object outlives every dialog.
    XAQMLHelper::setNativeDialogFunction([this](const XAQMLHelper::DialogTexts &texts) {
        m_asked << texts;
        return int(XAQMLHelper::ConfirmButton);
    });
    // Folders that the widget opens land in m_opened instead of a file manager.
    QDesktopServices::setUrlHandler("file", this, "openURL");
}

void TestMapOverlays::init()
{
    QSettings().clear();
    // Dropped after the settings are cleared, so that a scale set by an earlier tool tip row does
    // not carry over.
    UiScaleSetting::invalidate();
    m_asked.clear();
    m_opened.clear();
    // Fills all three pointers; the text it returns is empty on success and otherwise says what
    // went wrong.
    const QString error = makeMapScene(m_map, m_engine, m_root, kScene, false);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

// Same order as the members' own destruction, but after each test, so that no widget or scene
// reaches into the next one.
void TestMapOverlays::cleanup()
{
    m_map.reset();
    m_root.reset();
    m_engine.reset();
}

void TestMapOverlays::toolTips_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("scaleIndex");
    QTest::addColumn<QPoint>("expected");
    // Zero stands for a tip that must leave the tool tip font as it was.
    QTest::addColumn<int>("fontPixels");
    // The scene's left inset is 37.
    QTest::newRow("header") << "header" << 0 << QPoint(5 + 37, 5 + 10 + 40) << 0;
    // Bar tips count from the top edge of the action bar, y 600. The header tip above counts from
    // the lower edge of the top bar instead: 10 + 40, plus the tip's own 5, gives 55.
    QTest::newRow("bar") << "bar" << 0 << QPoint(5 + 37, 5 + 600) << 0;
    QTest::newRow("project inspector") << "project" << 0 << QPoint(5 + 37 + 10, 5 + 100) << 12;
    // Scale index 2 doubles both the horizontal gap, from 10 to 20, and the font, from 12 to 24
    // pixels; the inset of 37 and the inspector's y of 100 stay as they are.
    QTest::newRow("project inspector at scale 2") << "project" << 2 << QPoint(5 + 37 + 20, 5 + 100) << 24;
    // The scene's inspector maps the point to -200 and -50. The signs are turned to get its place
    // in the scene, so x is 200 + 37 + 5 + 10 = 252 and y is 50 + 5 = 55.
    QTest::newRow("inspector") << "inspector" << 0 << QPoint(200 + 37 + 5 + 10, 50 + 5) << 12;
}

void TestMapOverlays::toolTips()
{
    QFETCH(QString, kind);
    QFETCH(int, scaleIndex);
    QFETCH(QPoint, expected);
    QFETCH(int, fontPixels);
    // The settings are written first and the scale invalidated after them; the other way round a
    // scale read in between could still be the old one.
    QSettings().setValue("appUIScaleFactorSource", 1);
    QSettings().setValue("appUIScaleFactor", scaleIndex);
    UiScaleSetting::invalidate();
    // The tool tip font belongs to the whole application, so each row starts from a size in points
    // that no expected result shares.
    QToolTip::setFont(QFont("Open Sans", 30));
    if (kind == "header")
        m_map->showHeaderToolTip(5, 5, "tip");
    else if (kind == "bar")
        m_map->showBarToolTip(5, 5, "tip");
    else if (kind == "project")
        m_map->showProjectInspectorToolTip(5, 5, "tip");
    else
        m_map->showToolTip("tip", 5, 5);
    // Without a window the map point stands for the screen point.
    QCOMPARE(m_map->lastToolTipPoint(), expected);
    // A QFont sized in pixels reports -1 as its point size, so finding 30 points proves that the
    // font was not touched.
    if (fontPixels)
        QCOMPARE(QToolTip::font().pixelSize(), fontPixels);
    else
        QCOMPARE(QToolTip::font().pointSize(), 30);
    // Keeps a tip from staying up into the next row.
    m_map->hideToolTip();
}

// A widget without a scene has no inspector to measure from: the call must return without placing
// a tip, and the last point stays at its default.
void TestMapOverlays::inspectorToolTipNeedsTheInspector()
{
    AIActionMapWidget bare;
    bare.showToolTip("tip", 5, 5);
    QCOMPARE(bare.lastToolTipPoint(), QPoint());
}

void TestMapOverlays::libraryMenuGetsTheModelOfTheSelectedTab_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("model");
    QTest::newRow("focus") << 0 << "focus";
    QTest::newRow("projects") << 1 << "projects";
    QTest::newRow("contexts") << 2 << "contexts";
    // A tab that is none of the three lists leaves the menu without a model.
    QTest::newRow("other tab") << 3 << "";
}

void TestMapOverlays::libraryMenuGetsTheModelOfTheSelectedTab()
{
    QFETCH(int, tab);
    QFETCH(QString, model);
    ProjectListModel focus(TestDatabase::master(), QString(), QString(), 0, 0, ProjectListModel::FocusModel);
    ProjectListModel projects(TestDatabase::master(), QString(), QString(), 1, 0, ProjectListModel::ProjectsModel);
    ProjectListModel contexts(TestDatabase::master(), QString(), QString(), 6, 0, ProjectListModel::ContextsModel);
    m_map->setFocusModel(&focus);
    m_map->setProjectModel(&projects);
    m_map->setContextModel(&contexts);
    AIProjectDockContextMenuProxy proxy;
    m_map->setLibraryContextMenuProxy(&proxy);
    // Has to be set before the menu is created, as the choice of model depends on the tab selected
    // at that moment.
    m_map->sceneBridge()->find("menu_content_")->setProperty("selectedTab", tab);
    m_map->createLibraryContextMenuForUID("P1");
    // value() also gives null for a name that is not in this table, so a misspelled name in the
    // data would pass for a tab without a model.
    const QHash<QString, ProjectListModel *> models { { "focus", &focus }, { "projects", &projects },
                                                      { "contexts", &contexts }, { "", nullptr } };
    QCOMPARE(proxy.model(), models.value(model));
    // The proxy is a local and ends here, while the widget lives until cleanup, so the widget must
    // let go of it first.
    m_map->setLibraryContextMenuProxy(nullptr);
}

void TestMapOverlays::backstageAndOverlays()
{
    m_map->showPreferences(QString());
    // showPreferences does not reach the scene at once. This check holds only because no events
    // are processed between the call and here.
    QVERIFY(calls().isEmpty());
    QTRY_COMPARE(calls(), (QStringList { "showRibbonBackstage()", "showRibbonBackstageSettings()" }));
    // Emptied so that the sizes and positions checked next count only the calls that follow.
    m_map->sceneRoot()->setProperty("calls", QVariantList());
    m_map->showPreferences("NETWORK");
    m_map->showPreferences("LIBRARY"); // the later section wins
    // Two requests make two pairs of calls. Position 1 is the page of the first pair, and it
    // already names LIBRARY: the section is read when the delayed call runs, not when it was asked
    // for.
    QTRY_COMPARE(calls().size(), 4);
    QCOMPARE(calls().at(1), QString("showRibbonBackstageSettings(LIBRARY)"));
    m_map->sceneRoot()->setProperty("calls", QVariantList());
    m_map->showHelpOverlay();
    m_map->hideHelpOverlay();
    m_map->showStartHerePicker();
    m_map->hideStartHerePicker();
    // Unlike the preferences, these four act at once and in order, so the list is compared without
    // waiting.
    QCOMPARE(calls(), (QStringList { "loadHelpOverlay()", "unloadHelpOverlay()", "showFirstRunOverlay()",
                                     "hideFirstRunOverlay()" }));
}

void TestMapOverlays::shortcutPage()
{
    const QString page = m_map->shortCutHelpText();
    QVERIFY(page.contains("<table"));
    QVERIFY(page.contains("Ctrl + A"));
}

// The page is where the keys of the views and commands can be found: each language's page names
// every key the list answers to.
void TestMapOverlays::shortcutPageNamesTheListKeys_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("ctrl");
    QTest::newRow("English") << "shortcutswin.html" << "Ctrl";
    // The name of the control key differs by language, and so does that of Shift, for which the
    // test accepts any of three words.
    QTest::newRow("German") << "shortcutswin_de.html" << "Strg";
    QTest::newRow("French") << "shortcutswin_fr.html" << "Ctrl";
}

void TestMapOverlays::shortcutPageNamesTheListKeys()
{
    QFETCH(QString, page);
    QFETCH(QString, ctrl);
    // Read straight from the resources, so all three pages are checked whatever language the test
    // runs in.
    QFile file(":/QMLUI/Help/" + page);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QString text = QString::fromUtf8(file.readAll());
    // A key added to the list belongs here and on each of the three pages; one page without it
    // fails the test.
    const QStringList plain { "1", "2", "3", "4", "5", "6", "7", "8", "T", "N", "D", "F", "P", "R", "," };
    const QStringList shifted { "N", "M", "J", "C", "T", "Z" };
    // The closing tag is part of the search, so the key has to end there: a longer combination
    // that merely starts the same does not count.
    for (const QString &key : plain)
        QVERIFY2(text.contains("<b>" + ctrl + " + " + key + "</b>"), qPrintable(key));
    for (const QString &key : shifted)
        QVERIFY2(text.contains("<b>" + ctrl + " + Shift + " + key + "</b>")
                     || text.contains("<b>" + ctrl + " + Umschalt + " + key + "</b>")
                     || text.contains("<b>" + ctrl + " + Maj + " + key + "</b>"),
                 qPrintable("Shift + " + key));
}

void TestMapOverlays::templateFileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("file");
    // A name that is not taken is used as it is, with the extension added.
    QTest::newRow("free") << "Move 2024-03-03 14-05" << QStringList() << "Move 2024-03-03 14-05.pltb";
    // The plain name and the one with _0 exist, so the count goes on to _1.
    QTest::newRow("taken twice") << "Move 2024-03-03 14-05"
                                 << QStringList { "Move 2024-03-03 14-05.pltb", "Move 2024-03-03 14-05_0.pltb" }
                                 << "Move 2024-03-03 14-05_1.pltb";
    // Each separator becomes an underscore, giving .._.._outside, and the dots in front are
    // dropped, which leaves _.._outside. No separator is left to lead out of the folder.
    QTest::newRow("folders are cut") << "../../outside" << QStringList() << "_.._outside.pltb";
    QTest::newRow("backslashes too") << "..\\x" << QStringList() << "_x.pltb";
    // Nothing remains once the dots are dropped, and nothing of the blanks below; both give an
    // empty result instead of a file that is all extension.
    QTest::newRow("only dots") << ".." << QStringList() << "";
    QTest::newRow("empty") << "  " << QStringList() << "";
}

void TestMapOverlays::templateFileNames()
{
    QFETCH(QString, name);
    QFETCH(QStringList, existing);
    QFETCH(QString, file);
    QTemporaryDir folder;
    for (const QString &taken : existing) {
        // An empty file is enough, since only the name has to be taken; it is closed at the end of
        // each round.
        QFile f(folder.filePath(taken));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    const QString path = AIActionMapWidget::templateFileName(folder.path(), name);
    // An empty expectation means no path at all, not the path of the folder itself.
    QCOMPARE(path, file.isEmpty() ? QString() : folder.filePath(file));
}

void TestMapOverlays::savedTemplateNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file"); // empty: no file can be named so
    QTest::newRow("plain") << "Garden plan" << "Garden plan.pltb";
    QTest::newRow("only blanks") << "   " << "";
    QTest::newRow("only dots") << "..." << "";
}

// Save as Template writes the file the name becomes; a name that gives no file name says so
// instead of ending without a word.
void TestMapOverlays::savedTemplateNames()
{
    QFETCH(QString, name);
    QFETCH(QString, file);
    const QString folder = XADBHelper::getUDFTemplatePath();
    // Starts without the folder, so that whatever is listed after the save was written by this
    // row, and the save has to make the folder itself.
    QDir(folder).removeRecursively();
    TemplateNamePrompt::s_name = name;
    TemplateNamePrompt::s_messages.clear();
    UserPrompt::setFactory([] { return std::make_unique<TemplateNamePrompt>(); });
    // Runs also when a check fails and returns early; otherwise later tests would still get the
    // recording prompt.
    const auto restore = qScopeGuard([] { UserPrompt::setFactory([] { return std::make_unique<XAQMLHelper>(); }); });
    // The save takes its project from here, so this has to come before the export.
    m_map->setCurrentProjectUID("P1", 0);
    m_map->_exportSelectedProject();
    const QStringList written = QDir(folder).entryList(QDir::Files);
    if (file.isEmpty()) {
        QCOMPARE(written, QStringList());
        // Exactly one message: the failure is neither silent nor told twice.
        QCOMPARE(TemplateNamePrompt::s_messages.size(), 1);
        QVERIFY2(TemplateNamePrompt::s_messages.first().startsWith("Save as Template failed|")
                     && TemplateNamePrompt::s_messages.first().contains("another name"),
                 qPrintable(TemplateNamePrompt::s_messages.first()));
        // The folder is shown only after a save that wrote something.
        QVERIFY(m_opened.isEmpty());
    } else {
        QCOMPARE(written, QStringList { file });
        QCOMPARE(TemplateNamePrompt::s_messages, QStringList());
        // A successful save opens the template folder once, and that is its only sign to the user.
        QCOMPARE(m_opened, QList<QUrl> { QUrl::fromLocalFile(folder) });
    }
}

void TestMapOverlays::templateNameSuggestsTheProject_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("scopeProject");
    QTest::newRow("project shown") << "" << "";
    // With a search or a scope filter the list has a title of its own, while P1 stays the current
    // project.
    QTest::newRow("search shown") << "plan" << "";
    QTest::newRow("scope filter") << "" << "P1";
}

// The name offered for a new template is the project's, also while the list shows a search or a
// scope filter, whose list titles are no project names.
void TestMapOverlays::templateNameSuggestsTheProject()
{
    QFETCH(QString, search);
    QFETCH(QString, scopeProject);
    ModelParams view;
    view.key = "P1";
    view.search = search;
    view.scopeProject = scopeProject;
    std::unique_ptr<ActionModel> model = makeModel(view);
    m_map->setModel(model.get());
    // Only the suggestion recorded as the dialog opens matters here, so the answer is left empty.
    TemplateNamePrompt::s_name = QString();
    // Cleared so that a suggestion left by the row before cannot satisfy the check.
    TemplateNamePrompt::s_suggested.clear();
    UserPrompt::setFactory([] { return std::make_unique<TemplateNamePrompt>(); });
    // Declared after the model and therefore run before the model is deleted: the widget drops its
    // pointer while the object still exists.
    const auto restore = qScopeGuard([this] {
        UserPrompt::setFactory([] { return std::make_unique<XAQMLHelper>(); });
        m_map->setModel(nullptr);
    });
    m_map->setCurrentProjectUID("P1", 0);
    m_map->_exportSelectedProject();
    // The blank after the name shows that the suggestion goes on after the project's name; a title
    // made from the search would not begin like this.
    QVERIFY2(TemplateNamePrompt::s_suggested.startsWith("Garden "), qPrintable(TemplateNamePrompt::s_suggested));
}

void TestMapOverlays::failedTemplateImportsAreReported_data()
{
    QTest::addColumn<bool>("included");
    QTest::addColumn<bool>("refused"); // a good template the database does not take
    QTest::addColumn<QString>("title");
    QTest::newRow("included") << true << false << "Add Project from included Template failed";
    QTest::newRow("file") << false << false << "Add Project from Template failed";
    // The title depends only on where the template came from; the reason for the failure changes
    // the text below it, not the title.
    QTest::newRow("included, refused") << true << true << "Add Project from included Template failed";
    QTest::newRow("file, refused") << false << true << "Add Project from Template failed";
}

// A template that cannot be read and one the database refuses are told apart: a refused one is
// not blamed on the file.
void TestMapOverlays::failedTemplateImportsAreReported()
{
    QFETCH(bool, included);
    QFETCH(bool, refused);
    QFETCH(QString, title);
    const QString good = "Moving_2013-08-26_13-56-19.pltb";
    QSignalSpy reload(m_map.get(), &AIActionMapWidget::reloadAfterImportRequested);
    QTemporaryDir folder;
    const QString file = folder.filePath("chosen.pltb");
    if (refused) {
        QVERIFY(QFile::copy(XADBHelper::getURLFromProjectTemplateQRC(good, false), file));
        // The trigger aborts every insert into aiprojects, so a template that can be read still
        // fails, and only at the database.
        QVERIFY(TestDatabase::run("create trigger refuse_projects before insert on aiprojects begin select raise(abort, 'refused'); end"));
    } else {
        QFile bogus(file);
        QVERIFY(bogus.open(QIODevice::WriteOnly));
        // Plain text instead of a SQLite database, so the import already fails at reading the
        // file.
        bogus.write("not a database");
    }
    // The database is shared by all tests, so a trigger left behind would make later imports fail.
    // Rows that made none rely on "if exists".
    const auto dropTrigger = qScopeGuard([] { TestDatabase::run("drop trigger if exists refuse_projects"); });
    const int before = TestDatabase::count("aiprojects");
    if (included)
        m_map->importProjectFromIncludedTemplateRequested(refused ? good : QString("No Such Template"));
    else
        m_map->importProjectFromTemplateFileRequested(file);
    QCOMPARE(m_asked.size(), 1);
    QCOMPARE(m_asked.first().title, title);
    // This check and the next are mirror images: a refusal speaks of saving and does not mention
    // the template, a bad file the other way round. The search is case-sensitive and looks at the
    // text, not at the title.
    QCOMPARE(m_asked.first().informativeText.contains("could not be saved"), refused);
    QCOMPARE(m_asked.first().informativeText.contains("template"), !refused);
    QCOMPARE(m_asked.first().confirmButtonLabel, QString("Close"));
    // There is nothing to decide, so the message offers Close alone.
    QVERIFY(m_asked.first().cancelButtonLabel.isEmpty());
    // A failed import leaves no project behind.
    QCOMPARE(TestDatabase::count("aiprojects"), before);
    // A reload request can arrive some time after the import returns, so the test waits a moment
    // before it concludes that none was sent.
    QTest::qWait(80);
    QCOMPARE(reload.count(), 0);
    // An empty name does nothing at all.
    m_map->importProjectFromTemplateFileRequested(QString());
    // Still the one dialog from before: the empty name added none.
    QCOMPARE(m_asked.size(), 1);
}

// A template file refused for its size says so, not that it is no template.
void TestMapOverlays::oversizedTemplateFileSaysWhy()
{
    QTemporaryDir folder;
    const QString file = folder.filePath("large.pltb");
    // The file starts as a good template, so its size is the only ground left for refusing it.
    QVERIFY(QFile::copy(XADBHelper::getURLFromProjectTemplateQRC("Moving_2013-08-26_13-56-19.pltb", false), file));
    QFile grown(file);
    // QFile::copy takes over the permissions of its source, and Qt resource files are read-only,
    // so writing has to be allowed before the file can grow.
    QVERIFY(grown.setPermissions(grown.permissions() | QFileDevice::WriteOwner));
    // One byte over the limit: 64 MB is 67,108,864 bytes and the file gets 67,108,865.
    QVERIFY(grown.resize(64 * 1024 * 1024 + 1));
    const int before = TestDatabase::count("aiprojects");
    m_map->importProjectFromTemplateFileRequested(file);
    QCOMPARE(m_asked.size(), 1);
    QCOMPARE(m_asked.first().title, QString("Add Project from Template failed"));
    QCOMPARE(m_asked.first().informativeText,
             QString("\"large.pltb\" was not used: it is larger than 64 MB, the most a template may have."));
    // The refusal comes before anything is written to the database.
    QCOMPARE(TestDatabase::count("aiprojects"), before);
}

void TestMapOverlays::revealingTheTemplateFolderMakesIt()
{
    const QString folder = XADBHelper::getUDFTemplatePath();
    // Removed first, so that the folder found afterwards can only come from the call under test.
    QDir(folder).removeRecursively();
    m_map->revealTemplateFolder();
    QVERIFY(QFileInfo(folder).isDir());
    QCOMPARE(m_opened, QList<QUrl> { QUrl::fromLocalFile(folder) });
}

void TestMapOverlays::includedTemplateBecomesATopLevelProject()
{
    // With the contexts tab selected the library turns to the projects and the project is top level.
    m_map->sceneBridge()->find("menu_content_")->setProperty("selectedTab", 2);
    // P1 is made current so that there is a project the new one could wrongly be put under.
    m_map->setCurrentProjectUID("P1", 0);
    const int before = TestDatabase::count("aiprojects");
    QSignalSpy reload(m_map.get(), &AIActionMapWidget::reloadAfterImportRequested);
    m_map->importProjectFromIncludedTemplateRequested("Moving_2013-08-26_13-56-19.pltb");
    QVERIFY(m_asked.isEmpty());
    // Only growth is checked, not by how many projects, as that depends on the template.
    QVERIFY(TestDatabase::count("aiprojects") > before);
    // No project has P1 as its parent, neither the new one nor any from earlier tests.
    QCOMPARE(TestDatabase::count("aiprojects", "super_uid='P1'"), 0);
    // The request comes after the import has returned, so the test waits for it, and it must come
    // once.
    QTRY_COMPARE(reload.count(), 1);
}

void TestMapOverlays::templateBrowserKeepsOneModel()
{
    // The picker lies outside mapLayoutItem, next to it in the scene, so it is looked up from the
    // root and not with find().
    QObject *browser = m_map->sceneBridge()->findInRoot("applicationTemplatePicker_");
    QVERIFY(browser);
    for (int opened = 1; opened <= 3; ++opened) {
        m_map->addProjectFromTemplate();
        // The browser owns its models as children. Waiting gives a replaced model time to be
        // deleted; without that, the second opening would leave two and the third three.
        QTRY_COMPARE(browser->findChildren<TemplateModel *>().size(), 1);
        auto *shown = qobject_cast<TemplateModel *>(browser->property("templateModel").value<QObject *>());
        // The child that remains must be the one on show, so it is the older model that goes.
        QCOMPARE(browser->findChildren<TemplateModel *>().value(0), shown);
        QVERIFY(shown->rowCount() > 0);
    }
}

PLUMDECK_TEST_MAIN(TestMapOverlays)
#include "tst_mapoverlays.moc"
