// The main window controller's commands: menu action states, the wiring of the controllers,
// navigation, view options, undo and redo, change propagation, note windows, task and
// attachment commands.

#include "mainwindowqmlintegrated.h"

#include "actionmodel.h"
#include "aiactiondockcontextmenuproxy.h"
#include "aidesktopinfoviewer.h"
#include "aiactiondockwidget.h"
#include "aiactionmapwidget.h"
#include "aicommentinspector.h"
#include "aicommentinspectorhandler.h"
#include "aiprojectdockcontextmenuproxy.h"
#include "aiquickaddinspector.h"
#include "dashboardtiles.h"
#include "dbtransaction.h"
#include "logcategories.h"
#include "preferenceshandler.h"
#include "projectlistmodel.h"
#include "uiscalefactor.h"
#include "undoredoobject.h"
#include "userprompt.h"
#include "windowstaskbar.h"
#include "xabasehelper.h"
#include "xadbhelper.h"
#include "xacustomschemehandler.h"
#include "xahelper.h"
#include "xaloadremindersfromdatabase.h"
#include "xamydayhandler.h"
#include "xasettingdefaults.h"
#include "xaqmlhelper.h"
#include "xatutorialmanager.h"
#include "xawinsupport.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QOperatingSystemVersion>
#include <QQuickItem>
#include <QSqlQuery>
#include <QSet>
#include <QSettings>
#include <QMimeDatabase>
#include <QStandardPaths>
#include <QWindow>

#include <utility>

namespace {
// These keys stand where a project uid would stand and are compared letter for letter. Some of
// them are written out again as plain literals in goToProject and toggleProjectDashboard, so a
// changed spelling has to be changed there too. The INTERNAL or GLOBAL prefix is what isViewKey
// goes by.
const char kDashboard[] = "INTERNAL PROJECT DASHBOARD";
const char kInbox[] = "GLOBAL INBOX";
const char kReviewNextSteps[] = "INTERNAL REVIEW NEXT STEPS";

// Menu action rows, in the order of creation (position = index + 1).
enum ActionFlag { Plain = 0, Unchecked = 1, Checked = 2, Disabled = 4 };
// One row describes one QAction. The strings are raw literals, so the table needs no code at
// program start, and createMenuActions turns each row into an action later, when the application
// object and its translators can exist.
struct ActionRow
{
    // Only marked for extraction by QT_TRANSLATE_NOOP. The translation itself happens through tr()
    // in createMenuActions, so the text follows the translator that is installed at that moment.
    const char *text;
    const char *shortcut;   // "" none; "@Name" a platform standard key
    // A combination of ActionFlag bits. Unchecked and Checked both make the action checkable and
    // differ in the first tick; Disabled starts the action greyed out until some update method
    // enables it.
    int flags;
    // On macOS Qt moves actions with the About, Preferences and Quit roles into the application
    // menu. NoRole keeps the others where they are put; Qt's own default would guess the role from
    // the action's text instead.
    QAction::MenuRole role;
    // Filled only where a slot has to tell its senders apart: viewToggleAIDFilter compares these
    // names, so the two places must keep the same spelling.
    const char *objectName;
    // When this is empty the setter is not called, and Qt derives the icon text from the action's
    // text by itself.
    const char *iconText;
};

// A row's place is its identity. ActionPos and the list of numbers in updateMenuEdit count these
// rows from 1, so a row inserted or moved shifts each later position, and both must be changed
// along with it. The text cannot serve as a key, because it is not unique: "&Completed" stands at
// position 44 and again at 78.
const ActionRow kActionRows[] = {
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "About"), "", Plain, QAction::AboutRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Options..."), "Ctrl+,", Plain, QAction::PreferencesRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&New Window"), "@New", Plain, QAction::NoRole, "", "New Window" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Add &Project"), "Ctrl+Shift+M", Plain, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Add Project from &Template..."), "Ctrl+Shift+T", Plain, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Add &Context"), "Ctrl+Shift+J", Plain, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Import from File..."), "", Plain, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Import from OSX Reminders..."), "", Plain, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Import Tasks from Outlook..."), "", Plain, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Import from Google Tasks..."), "", Plain, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Import MindMap (.mm)..."), "", Plain, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Import MindMap (.mmap)..."), "", Plain, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Close Window"), "Ctrl+W", Plain, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Page Setup..."), "Ctrl+Shift+P", Plain, QAction::NoRole, "", "Page Setup" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Print..."), "@Print", Plain, QAction::NoRole, "", "Print" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Quit"), "Ctrl+Q", Plain, QAction::QuitRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Undo"), "@Undo", Plain, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Redo"), "@Redo", Plain, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Cut"), "@Cut", Plain, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Copy"), "@Copy", Plain, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Paste"), "@Paste", Plain, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Paste as Task"), "Ctrl+Alt++", Plain, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Duplicate"), "Ctrl+Shift++", Plain, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Select &All"), "Ctrl+A", Plain, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Deselect"), "Ctrl+D", Plain, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Delete"), "@Delete", Plain, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Add Attachment..."), "", Plain, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Convert to Project..."), "", Plain, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Find"), "@Find", Plain, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Show On Hold"), "", Unchecked, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Show Cancelled"), "", Unchecked, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Show Completed"), "", Unchecked, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Inbox"), "Ctrl+1", Plain, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Review Next Steps"), "Ctrl+2", Plain, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Project Dashboard"), "Ctrl+3", Plain, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Review Next Steps for Today"), "Ctrl+T", Plain, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Review by Duration"), "Ctrl+4", Plain, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Review Flagged"), "", Plain, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Review Everything"), "", Plain, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Review by Priority"), "", Plain, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Review Repeating"), "", Plain, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Projects"), "Ctrl+5", Plain, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Contexts"), "Ctrl+6", Plain, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Completed"), "Ctrl+7", Plain, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Trash"), "Ctrl+8", Plain, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&AID Filter Off"), "Ctrl+Shift+F", Unchecked, QAction::NoRole, "viewAIDFilterOff", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Intelligent Action Filter"), "Ctrl+Shift+L", Unchecked, QAction::NoRole, "viewAIDFilterIntelligent", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Actions only"), "Ctrl+Shift+A", Unchecked, QAction::NoRole, "viewAIDFilterToggleAction", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Information only"), "Ctrl+Shift+I", Unchecked, QAction::NoRole, "viewAIDFilterToggleInformation", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Decisions only"), "Ctrl+Shift+D", Unchecked, QAction::NoRole, "viewAIDFilterToggleDecision", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Flagged"), "", Unchecked, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Prioritized"), "", Unchecked, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Most Recent Entries"), "", Unchecked, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Due Next"), "", Unchecked, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Alphabetically"), "", Unchecked, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Manually"), "", Unchecked, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Expand &All Projects"), "", Plain, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Expand Active"), "", Plain, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Collapse Subprojects"), "", Plain, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Expand &All Contexts"), "", Plain, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Collapse Subcontexts"), "", Plain, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Reload and Sort"), "Ctrl+R", Plain, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Show Completed"), "Ctrl+Shift+C", Unchecked, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Show Structure"), "Ctrl+Shift+T", Checked, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "In-Place Sub&projects"), "", Checked, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "In-Place &Subcontexts"), "", Checked, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Enter Full Screen..."), "Ctrl+Shift+F", Plain, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Flag Folder"), "", Plain, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Project"), "", Plain, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Folder"), "", Plain, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Meeting"), "", Plain, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Green"), "", Plain, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Yellow"), "", Plain, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Red"), "", Plain, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Active"), "", Plain, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&On Hold"), "", Plain, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Canceled"), "", Plain, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Completed"), "", Plain, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Save as Template..."), "", Plain, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Add Collection/Context"), "Ctrl+K", Plain, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Add New Sub-Collection/Sub-Context"), "Ctrl+Shift+K", Plain, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Remove Project/Context"), "", Plain, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Add Task (Auto-Level)"), "Ctrl+L", Plain, QAction::NoRole, "", "Task" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Add Task at Sublevel"), "Ctrl+N", Plain, QAction::NoRole, "", "Task" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Add Task at Current Level"), "Ctrl+Shift+N", Plain, QAction::NoRole, "", "Task" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Add Task at Top Level"), "Ctrl++", Plain, QAction::NoRole, "", "Task" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Add Action"), "", Plain, QAction::NoRole, "", "Action" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Add Information"), "", Plain, QAction::NoRole, "", "Information" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Add Decision"), "", Plain, QAction::NoRole, "", "Decision" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Add New Sub-Item"), "Ctrl+Shift+J", Plain, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Delete Item"), "", Plain, QAction::NoRole, "", "Delete Item" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Delete Tag from Item"), "", Plain, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Re-Enable First Run"), "", Plain, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Check for Updates..."), "", Plain, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Welcome Assistant"), "", Plain, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Online Manuals"), "", Plain, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Create Tutorial Entries"), "", Plain, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Show Tutorial"), "", Plain, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Keyboard Shortcuts"), "", Plain, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Contact Us (Email)"), "", Plain, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Recommend to Friends (Email)"), "", Plain, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Rate Plumdeck on Mac AppStore"), "", Plain, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Online Support"), "", Plain, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Plumdeck for Mac"), "", Plain, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Plumdeck for Windows"), "", Plain, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Plumdeck for iOS"), "", Plain, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Brindlewax NIMBO5"), "", Plain, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Empty Trash..."), "", Plain, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Move all Completed to Trash..."), "", Plain, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Move all Overdue to Today..."), "", Plain, QAction::NoRole, "", "" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Share Project..."), "", Plain, QAction::NoRole, "", "Share Project..." },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Send Item By Email..."), "", Disabled, QAction::NoRole, "", "Send Email (Item)" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Send Task List By Email..."), "", Plain, QAction::NoRole, "", "Send by Email" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Brindlewax NIMBO5"), "", Plain, QAction::NoRole, "", "Brindlewax NIMBO5" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Create Report..."), "", Plain, QAction::NoRole, "", "Create Report" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Export as Image..."), "", Plain, QAction::NoRole, "", "Export Image" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Minimize"), "Ctrl+M", Plain, QAction::NoRole, "", "Minimize" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Task Inspector"), "", Plain, QAction::NoRole, "", "Task Details" },
    { QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Quick Add"), "Ctrl+Shift+A", Plain, QAction::NoRole, "", "Quick Add" },
};
// Stops the build when a row is added or dropped without a look at the positions. Two rows that
// change places keep the count at 119, so the order itself has to be checked by hand against
// ActionPos.
static_assert(sizeof(kActionRows) / sizeof(kActionRows[0]) == 119, "one row per menu action");

// Positions of the actions whose states are set or read.
enum ActionPos {
    // Counted from 1 as menuAction expects: PosShowOnHold = 30 is kActionRows[29]. These three
    // filter the projects of the library, while PosShowCompleted (63) further down belongs to the
    // task list, although both texts speak of completed entries.
    PosShowOnHold = 30, PosShowCancelled = 31, PosShowCompletedProjects = 32,
    PosUndo = 17, PosRedo = 18, PosCut = 19, PosCopy = 20, PosPaste = 21, PosPasteAsTask = 22, PosDuplicate = 23,
    PosSelectAll = 24, PosDeselect = 25, PosDelete = 26, PosAddAttachment = 27, PosConvert = 28,
    // These five have to stay consecutive and in this order, because applyAIDFilterChecks clears
    // their ticks by counting from PosAIDOff up to PosAIDDecisions.
    PosAIDOff = 46, PosAIDIntelligent = 47, PosAIDActions = 48, PosAIDInformation = 49, PosAIDDecisions = 50,
    // PosSortFirst is the first of six neighbouring sort rows. setItemSorting adds the sort order
    // to it, so order 3 gives position 54, which is Due Next, and order 5 gives 56, Manually.
    PosSortFirst = 51, PosShowCompleted = 63, PosShowStructure = 64, PosInPlaceProjects = 65,
    PosInPlaceContexts = 66, PosShareProject = 111, PosSendItem = 112, PosSendList = 113, PosReport = 115,
    PosExportImage = 116,
};

// Turns the shortcut text of a row into a key sequence. Empty text gives an empty sequence, a name
// that starts with "@" is looked up among Qt's standard keys so that each platform gets its own
// binding, and other text is parsed as a written key combination.
QKeySequence shortcutFor(const char *text)
{
    const QString s = QString::fromLatin1(text);
    if (s.isEmpty())
        return QKeySequence();
    // The text passes through the translator first, so a translation may name another key; without
    // a translation it comes back unchanged. PortableText then expects the English modifier names
    // such as Ctrl and Shift, whatever the language of the interface.
    if (!s.startsWith(QLatin1Char('@')))
        return QKeySequence(QCoreApplication::translate("MainWindowQMLIntegrated", text), QKeySequence::PortableText);
    // Built at the first call and kept for the later ones. A name that is not listed would give
    // the enum's zero value, QKeySequence::UnknownKey, and with it an empty sequence, so the
    // action would quietly have no shortcut. A new "@Name" in the table therefore needs an entry
    // here.
    static const QMap<QString, QKeySequence::StandardKey> keys {
        { "@New", QKeySequence::New },     { "@Delete", QKeySequence::Delete }, { "@Cut", QKeySequence::Cut },
        { "@Copy", QKeySequence::Copy },   { "@Paste", QKeySequence::Paste },   { "@Undo", QKeySequence::Undo },
        { "@Redo", QKeySequence::Redo },   { "@Print", QKeySequence::Print },   { "@Find", QKeySequence::Find },
    };
    return QKeySequence(keys.value(s));
}

bool isViewKey(const QString &uid)
{
    // A prefix test, so a built-in list counts even when this code does not name it. The inbox is
    // a view key as well, which means that code wanting to treat it like a project has to test for
    // it separately, as mapStylesAllowed does.
    return uid.startsWith(QLatin1String("INTERNAL")) || uid.startsWith(QLatin1String("GLOBAL"));
}

// The uid handed to convertItemToProject, read by its deferred step.
QString s_convertItemToProjectPrepUID;
}

// ---------------------------------------------------------------------------------------------
// Helpers

ActionModel *MainWindowQMLIntegrated::currentModel() const
{
    // Asked for on each call instead of being remembered, because the model can be replaced, as
    // changeModel shows. The result is null while there is no dock.
    return m_actionDockWidget ? m_actionDockWidget->model() : nullptr;
}

AIActionMapWidget *MainWindowQMLIntegrated::mapWidget() const
{
    return m_actionDockWidget ? m_actionDockWidget->mapWidget() : nullptr;
}

QAction *MainWindowQMLIntegrated::menuAction(int position) const
{
    // Positions count from 1, so position 17 reads index 16. A position outside the list gives
    // null, and before createMenuActions has run that is the case for every position; callers
    // either test the result or make sure that the list is filled.
    return position >= 1 && position <= m_menuActions.size() ? m_menuActions.at(position - 1) : nullptr;
}

// Write commands check this themselves: a menu state may be stale.
bool MainWindowQMLIntegrated::isCurrentListReadOnly()
{
    ActionModel *model = currentModel();
    AIActionMapWidget *map = mapWidget();
    // Without a model or a map there is no list to judge and the answer is false. A true answer
    // therefore comes from XAHelper's verdict on the entry that is selected in the library.
    return model && map && XAHelper::isProjectReadOnly(model, false, map->selectedLibraryUID());
}

// ---------------------------------------------------------------------------------------------
// Menu actions and their states

void MainWindowQMLIntegrated::createMenuActions()
{
    qCDebug(lcApp) << "MainWindowQMLIntegrated::createMenuActions()";
    // Keeps one action per table row. A second run would append another full set behind the first,
    // and no position in ActionPos would reach it.
    if (!m_menuActions.isEmpty())
        return;
    for (const ActionRow &row : kActionRows) {
        // This object becomes the parent, so Qt deletes the actions together with it and nobody
        // else has to.
        auto *action = new QAction(tr(row.text), this);
        action->setMenuRole(row.role);
        const QKeySequence shortcut = shortcutFor(row.shortcut);
        if (!shortcut.isEmpty())
            action->setShortcut(shortcut);
        // Either bit makes the action checkable, and only Checked ticks it. Example: a row with
        // Checked = 2 gives 2 & 3 = 2, so it is checkable, and 2 & 2 = 2, so it starts ticked;
        // Unchecked = 1 passes the first test and gives 0 in the second.
        if (row.flags & (Unchecked | Checked)) {
            action->setCheckable(true);
            action->setChecked(row.flags & Checked);
        }
        action->setEnabled(!(row.flags & Disabled));
        if (*row.objectName)
            action->setObjectName(QLatin1String(row.objectName));
        if (*row.iconText)
            action->setIconText(tr(row.iconText));
        // Appending in the order of the table is what makes the index in m_menuActions equal to
        // the position minus 1, which menuAction relies on.
        m_menuActions.append(action);
    }
    qCDebug(lcApp) << "MainWindowQMLIntegrated::createActions() done.";
}

// Works out which Edit commands are available from the selection, the title editor, the clipboard,
// write access and the history. All answers are first collected in local flags, with later rules
// overruling earlier ones, and the actions are set once at the end. It only sets states, so it may
// be called as often as something might have changed.
void MainWindowQMLIntegrated::updateMenuEdit()
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::updateMenuEdit()";
    // Before the actions exist menuAction gives null, and the setEnabled calls further down do not
    // test for it.
    if (m_menuActions.isEmpty() || !m_actionDockWidget)
        return;
    AIActionMapWidget *map = mapWidget();
    const QMimeData *mime = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    const bool hasUrls = mime && mime->hasUrls();
    const bool hasText = mime && mime->hasText();
    const bool hasHtml = mime && mime->hasHtml();
    // The starting values are those for an empty selection. Paste starts from URLs alone; text or
    // HTML turns it on only while a single title is being edited, because paste() writes into that
    // title. Turning clipboard text into a new task is a command of its own with its own flag.
    bool undo = false, redo = false, cutCopy = false, paste = hasUrls, duplicate = false, deleteDeselect = false,
         attachConvert = false, listEmpty = false, addTask = true;

    const QModelIndex current = m_actionDockWidget->currentIndex();
    const QModelIndexList rows = m_actionDockWidget->selectedRows();
    if (current.isValid() || !rows.isEmpty()) {
        deleteDeselect = true;
        duplicate = true;
        // Attaching a file and converting to a project work on one task, so they need exactly one
        // selected row. Delete, deselect and duplicate were already granted above for a current
        // row or a selection of any size.
        if (rows.size() == 1) {
            attachConvert = true;
            // While a title is edited the menu serves the text, not the task. Undo and redo follow
            // the editor's own history, and cut, copy and delete are offered only when characters
            // are marked.
            if (map->isEditing()) {
                qCDebug(lcApp) << "ACTIONMAP IS EDITING";
                undo = map->isUndoTextAvailable();
                redo = map->isRedoTextAvailable();
                cutCopy = deleteDeselect = map->hasSelectedText();
                if (hasText || hasUrls || hasHtml)
                    paste = true;
            }
        } else {
            ActionModel *model = currentModel();
            listEmpty = !model || model->rowCount() == 0;
        }
    }
    const QString library = map->selectedLibraryUID();
    if (library == QLatin1String(kDashboard)) {
        duplicate = false;
        paste = false;
        attachConvert = true;
    }
    // A new task needs a text but no selection. A clipboard that holds nothing but URLs is not
    // enough, because pastedTaskTexts reads only text and HTML.
    bool pasteAsTask = hasText || hasHtml;
    // Overrules what the selection and the clipboard allowed, so it has to come after them. Undo
    // and redo are left out on purpose of this reset: stepHistory makes its own check and tells
    // the user why a step is refused.
    if (isCurrentListReadOnly()) {
        duplicate = paste = deleteDeselect = attachConvert = pasteAsTask = addTask = false;
    }
    // A record in the history offers the step even when nothing is selected or when the title
    // editor has no typed text to take back. stepHistory decides later which of the two is meant.
    if (!m_undoList.isEmpty())
        undo = true;
    if (!m_redoList.isEmpty())
        redo = true;

    menuAction(PosUndo)->setEnabled(undo);
    menuAction(PosRedo)->setEnabled(redo);
    menuAction(PosCut)->setEnabled(cutCopy);
    menuAction(PosCopy)->setEnabled(cutCopy);
    menuAction(PosPaste)->setEnabled(paste);
    menuAction(PosPasteAsTask)->setEnabled(pasteAsTask);
    menuAction(PosDuplicate)->setEnabled(duplicate);
    menuAction(PosSelectAll)->setEnabled(!listEmpty);
    menuAction(PosDelete)->setEnabled(deleteDeselect);
    menuAction(PosDeselect)->setEnabled(deleteDeselect);
    menuAction(PosAddAttachment)->setEnabled(attachConvert);
    menuAction(PosConvert)->setEnabled(attachConvert);
    // Positions 83 to 90 add tasks or sub-items and 91 deletes an item. They share one flag, so a
    // list without write access switches them off together.
    for (int pos : { 83, 84, 86, 85, 87, 88, 89, 90, 91 })
        menuAction(pos)->setEnabled(addTask);
    // Sending needs a current row, since sendCurrentItemByEmail takes its task from there. On the
    // dashboard the action keeps whatever state it had before.
    if (map->selectedLibraryUID() != QLatin1String(kDashboard))
        menuAction(PosSendItem)->setEnabled(m_actionDockWidget->currentIndex().isValid());
}

void MainWindowQMLIntegrated::updateMenuProject()
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::updateMenuProject()";
    if (AIActionMapWidget *map = mapWidget())
        map->selectedLibraryUID();
}

void MainWindowQMLIntegrated::updateMenuView()
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::updateMenuView()";
    hasFullScreenSupport();
}

void MainWindowQMLIntegrated::showKeyboardShortcuts()
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::showKeyboardShortcuts()";
    if (AIActionMapWidget *map = mapWidget())
        map->showHelpOverlay();
}

void MainWindowQMLIntegrated::loadLibrarySettings()
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::loadLibrarySettings()";
    QSettings settings;
    const struct
    {
        int pos;
        const char *key;
    } rows[] = { { PosShowOnHold, "libraryShowPausedProjects" },
                 { PosShowCancelled, "libraryShowCanceledProjects" },
                 { PosShowCompletedProjects, "libraryShowCompletedProjects" } };
    // A setting that was not stored reads as 0, so paused, cancelled and completed projects start
    // hidden and their actions unticked. Values above 0 count as on.
    for (const auto &row : rows) {
        if (QAction *action = menuAction(row.pos))
            action->setChecked(settings.value(QLatin1String(row.key), 0).toInt() > 0);
    }
    // The reload reads the same settings again and does not look at the ticks set above. Both
    // lists are reloaded, so the sort orders are applied with it.
    reloadLibraryWithViewOptions(true, true);
}

void MainWindowQMLIntegrated::loadTaskListSettings()
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::loadTaskListSettings()";
    QSettings settings;
    const int completed = settings.value(QStringLiteral("itemListInPlaceCompleted"), 0).toInt();
    // One number holds two options: 1 stands for subprojects, 2 for subcontexts, 3 for both, and
    // other values for neither. The default 3 ticks both actions; a stored 2 ticks only the one
    // for contexts.
    const int subfolders = settings.value(QStringLiteral("itemListInPlaceSubfolders"), 3).toInt();
    if (QAction *action = menuAction(PosShowCompleted))
        action->setChecked(completed == 1);
    if (QAction *action = menuAction(PosInPlaceProjects))
        action->setChecked(subfolders == 1 || subfolders == 3);
    if (QAction *action = menuAction(PosInPlaceContexts))
        action->setChecked(subfolders == 2 || subfolders == 3);
    // The ticks above are set even while there is no dock. What follows passes the same values on
    // to it.
    if (!m_actionDockWidget)
        return;
    // The dock has to be told separately, because QAction::setChecked() emits toggled() but not
    // triggered(), so a slot that waits for a click on the menu does not run.
    m_actionDockWidget->updateCompletedByMenuSelection(completed == 1);
    m_actionDockWidget->updateInPlaceSubfoldersByMenuSelection(subfolders == 1 || subfolders == 3,
                                                               subfolders == 2 || subfolders == 3);
    m_actionDockWidget->updateDashboardScopeByMenuSelection(
        settings.value(QStringLiteral("dashboardScopeSelection"), 0).toInt());
}

// ---------------------------------------------------------------------------------------------
// Wiring. Signature strings keep the table's exact sender, signal, receiver and slot.

void MainWindowQMLIntegrated::createUIConnections()
{
    // Connects the dock, the map, their context menus and the clipboard with this controller. It
    // is meant to run once, after the dock with its map and the menu actions exist: the
    // connections are not made unique, so a second run would let each slot fire twice.
    qCDebug(lcApp) << "MainWindowQMLIntegrated::createUIConnections()";
    AIActionDockWidget *dock = m_actionDockWidget;
    AIActionMapWidget *map = mapWidget();
    if (!dock || !map)
        return;
    AIActionDockContextMenuProxy *taskMenu = dock->contextMenuProxy();
    AIProjectDockContextMenuProxy *libraryMenu = dock->libraryContextMenuProxy();

    qCDebug(lcApp) << "MainWindowQMLIntegrated::createUIConnections() creating dock connections.";
    // With the default connection type an emission from another thread is queued to the thread of
    // this object. The badge timer, which the slot creates and starts, is then always handled in
    // the thread it lives in.
    connect(this, SIGNAL(requestUpdateAppBadgeOnUIThread()), this, SLOT(updateAppBadge()));

    // Connections by signature are checked only when this line runs: a misspelt signal or slot
    // still compiles, prints a warning and stays unconnected. The argument types inside SLOT()
    // also choose between the overloads of itemSelectionChanged.
    connect(dock, SIGNAL(itemSelectionChanged(QModelIndex, bool, bool)), this,
            SLOT(itemSelectionChanged(QModelIndex, bool, bool)));
    // Dock and map both deliver their undo records through this slot. From then on the history
    // decides when a record is deleted.
    connect(dock, SIGNAL(undoableActionTriggered(UndoRedoObject*)), this, SLOT(gotNewUndoObject(UndoRedoObject*)));
    connect(dock, SIGNAL(uistyleChanged(int)), this, SLOT(setUIStyle(int)));
    connect(dock, SIGNAL(resetAllTablesRequested()), this, SLOT(resetAllTablesRequested()));
    connect(dock, SIGNAL(reloadPrivateSyncConnectionRequested(int)), this,
            SLOT(reloadPrivateSyncConnectionRequested(int)));
    connect(dock, SIGNAL(showPrivateSyncSettingsRequested()), this, SLOT(showCloudSyncPreferences()));

    connect(taskMenu, SIGNAL(showTaskInspectorRequested()), this, SLOT(showActionDetailsWindow()));
    connect(taskMenu, SIGNAL(showCommentInspectorRequested(QString)), this, SLOT(showCommentInspector(QString)));
    connect(taskMenu, SIGNAL(addAttachmentToSelection()), this, SLOT(addAttachmentToSelection()));
    connect(taskMenu, SIGNAL(saveAttachmentsForSelectionRequested()), this, SLOT(saveAttachmentsForSelection()));
    connect(taskMenu, SIGNAL(newItemAsAction()), this, SLOT(addNewItemAsAction()));
    connect(taskMenu, SIGNAL(newItemAsInformation()), this, SLOT(addNewItemAsInformation()));
    connect(taskMenu, SIGNAL(newItemAsDecision()), this, SLOT(addNewItemAsDecision()));
    connect(taskMenu, SIGNAL(goToProjectRequested(QString)), this, SLOT(goToProject(QString)));
    connect(taskMenu, SIGNAL(convertItemToProjectRequested(QString)), this, SLOT(convertItemToProject(QString)));

    connect(libraryMenu, SIGNAL(projectStatusChanged(QString)), this, SLOT(projectDataChanged(QString)));
    connect(libraryMenu, SIGNAL(reloadAfterImportRequested()), this, SLOT(reloadAfterSync()));
    connect(libraryMenu, SIGNAL(editCurrentItem()), map, SLOT(editCurrentProject()));
    connect(libraryMenu, SIGNAL(addProject()), map, SLOT(addProject()));
    connect(libraryMenu, SIGNAL(addProjectFromTemplate()), map, SLOT(addProjectFromTemplate()));
    connect(libraryMenu, SIGNAL(exportSelectedProject()), map, SLOT(exportSelectedProject()));
    connect(libraryMenu, SIGNAL(addContext()), map, SLOT(addContext()));
    connect(libraryMenu, SIGNAL(emptyTrash()), dock, SLOT(emptyTrash()));
    connect(libraryMenu, SIGNAL(moveAllCompletedToTrash()), dock, SLOT(moveAllCompletedToTrash()));
    connect(libraryMenu, SIGNAL(delSelectedItem()), map, SLOT(deleteSelectedItemFromLibrary()));
    connect(libraryMenu, SIGNAL(showInspector()), this, SLOT(showCollectionDetailsEditor()));
    connect(libraryMenu, SIGNAL(shareOnCloud()), this, SLOT(shareCurrentListOnCloud()));

    connect(dock, SIGNAL(filterCompletedMenuStatusChanged()), this, SLOT(filterCompletedRefresh()));
    connect(dock, SIGNAL(filterTaskStructureMenuStatusChanged()), this, SLOT(filterTaskStructureRefresh()));
    connect(dock, SIGNAL(filterShareMenuStatusChanged()), this, SLOT(filterShareRefresh()));
    connect(dock, SIGNAL(rescheduleDisplayBarTypeChanged()), this, SLOT(updateMenuView()));
    connect(dock, SIGNAL(itemCountInListChanged(QString, QString)), this,
            SLOT(itemCountInCurrentListChanged(QString, QString)));
    connect(dock, SIGNAL(itemCountForContextUIDChanged(QString)), this, SLOT(itemCountForContextUIDChanged(QString)));
    connect(dock, SIGNAL(itemDateChanged()), this, SLOT(updateAppBadge()));
    connect(dock, SIGNAL(shareTriggered()), dock, SLOT(sendCurrentListByEmail()));
    connect(dock, SIGNAL(previewQuickAdd()), this, SLOT(toggleQuickAddWindow()));
    connect(dock, SIGNAL(deactivateFirstRun()), this, SLOT(disableFirstRun()));
    connect(dock, SIGNAL(itemListNeedsReload()), this, SLOT(reloadCurrentProjectSelection()));
    connect(dock, SIGNAL(toggleCompletedTriggered()), this, SLOT(viewToggleCompletedButtonTriggered()));
    connect(dock, SIGNAL(toggleTaskStructureTriggered()), this, SLOT(viewToggleTaskStructureButtonTriggered()));
    connect(dock, SIGNAL(closeInputPickerRequested()), this, SLOT(closeInputPicker()));
    // No uid is passed along, so the notice goes out for all projects and not for a single one.
    connect(dock, SIGNAL(actionModelInvalidated()), this, SLOT(changePropagatorForProjects()));

    qCDebug(lcApp) << "MainWindowQMLIntegrated::createUIConnections() creating map connections.";
    connect(map, SIGNAL(selectionChanged(QModelIndex)), this, SLOT(itemSelectionChanged(QModelIndex)));
    connect(map, SIGNAL(deactivateFirstRun()), this, SLOT(disableFirstRun()));
    connect(map, SIGNAL(addAttachmentToItemRequested(QString)), this, SLOT(addAttachmentToItem(QString)));
    connect(map, SIGNAL(itemCountInListChanged(QString, QString)), this,
            SLOT(itemCountInCurrentListChanged(QString, QString)));
    connect(map, SIGNAL(itemListNeedsReload()), this, SLOT(reloadCurrentProjectSelection()));
    connect(map, SIGNAL(undoableActionTriggered(UndoRedoObject*)), this, SLOT(gotNewUndoObject(UndoRedoObject*)));
    connect(map, SIGNAL(projectInvalidated(QString)), this, SLOT(projectWithUIDInvalidated(QString)));
    connect(map, SIGNAL(contextInvalidated(QString)), this, SLOT(contextWithUIDInvalidated(QString)));
    connect(map, SIGNAL(showTaskInspectorRequested()), this, SLOT(showActionDetailsWindow()));
    connect(map, SIGNAL(showLibraryInspectorRequested()), this, SLOT(showCollectionDetailsEditor()));
    connect(map, SIGNAL(showCommentInspectorRequested(QString)), this, SLOT(showCommentInspector(QString)));
    connect(map, SIGNAL(showCommentInspectorForProjectRequested(QString)), this,
            SLOT(showCommentInspectorForProject(QString)));
    connect(map, SIGNAL(showCommentInspectorForContextRequested(QString)), this,
            SLOT(showCommentInspectorForContext(QString)));
    connect(map, SIGNAL(itemDateChanged()), this, SLOT(updateAppBadge()));
    connect(map, SIGNAL(itemCountForContextUIDChanged(QString)), this, SLOT(itemCountForContextUIDChanged(QString)));
    connect(map, SIGNAL(contextModelInvalidated()), this, SLOT(reloadContexts()));
    connect(map, SIGNAL(closeActionBarPickerRequested()), this, SLOT(mapRequestsClosePicker()));
    connect(map, SIGNAL(goToProjectRequested(QString)), this, SLOT(goToProject(QString)));
    connect(map, SIGNAL(goToContextRequested(QString)), this, SLOT(goToContext(QString)));
    connect(map, SIGNAL(goToReviewNextStepsForDateRequested(QString)), this, SLOT(goToReviewNextStepsForDate(QString)));
    // The signal carries no load filter. The overload with two arguments adds an empty one, which
    // opens the list unfiltered.
    connect(map, SIGNAL(projectSelectionChanged(QString, QString)), this, SLOT(projectSelectionChanged(QString, QString)));
    connect(map, SIGNAL(toggleProjectDashboardRequested(int)), this, SLOT(toggleProjectDashboard(int)));
    connect(map, SIGNAL(toggleViewCalendar()), this, SLOT(toggleCalendarDock()));
    connect(map, SIGNAL(toggleViewLibrary()), this, SLOT(toggleProjectDock()));
    connect(map, SIGNAL(reloadAfterImportRequested()), this, SLOT(reloadAfterSync()));
    connect(map, SIGNAL(projectSortOrderChanged(int)), this, SLOT(setProjectsSortOrder(int)));
    connect(map, SIGNAL(contextSortOrderChanged(int)), this, SLOT(setContextsSortOrder(int)));
    connect(map, SIGNAL(taskSortOrderChanged(int)), this, SLOT(setItemSorting(int)));
    connect(map, SIGNAL(aidFilterChanged(int)), this, SLOT(setAIDFilter(int)));
    connect(map, SIGNAL(showActionsCompact()), this, SLOT(toggleShowActionsCompact()));
    connect(map, SIGNAL(showActionsExpanded()), this, SLOT(toggleShowActionsExpanded()));
    connect(map, SIGNAL(requestDuplicate()), this, SLOT(duplicate()));
    connect(map, SIGNAL(requestDuplicatePlain()), this, SLOT(duplicatePlain()));
    connect(map, SIGNAL(requestShowPreferences(QString)), this, SLOT(preferences(QString)));
    connect(map, SIGNAL(exitButtonPressed()), this, SLOT(quit()));
    connect(map, SIGNAL(printButtonPressed()), this, SLOT(print()));
    connect(map, SIGNAL(shareButtonPressed()), this, SLOT(shareCurrentListOnCloud()));
    connect(map, SIGNAL(exportAsReportButtonPressed()), dock, SLOT(exportWithManager()));
    connect(map, SIGNAL(sendListByMailButtonPressed()), dock, SLOT(sendCurrentListByEmail()));
    connect(map, SIGNAL(sendCurrentTaskByMailButtonPressed()), dock, SLOT(sendCurrentTaskByEmail()));
    connect(map, SIGNAL(importFromOSXReminderButtonPressed()), this, SLOT(importFromOSXReminders()));
    connect(map, SIGNAL(importFromOutlookButtonPressed()), this, SLOT(importFromOutlookTasks()));
    connect(map, SIGNAL(importFromGoogleTasksButtonPressed()), this, SLOT(importFromGoogleTasks()));
    connect(map, SIGNAL(importMindMapButtonPressed()), this, SLOT(importMindMap()));
    connect(map, SIGNAL(importMindManagerMapButtonPressed()), this, SLOT(importMindManagerMap()));
    connect(map, SIGNAL(showOnlineManualButtonPressed()), this, SLOT(showOnlineManual()));
    connect(map, SIGNAL(showOnlineSupportButtonPressed()), this, SLOT(showOnlineSupportSystem()));
    connect(map, SIGNAL(checkForUpdatesButtonPressed()), this, SLOT(checkForUpdate()));
    connect(map, SIGNAL(convertItemToProjectRequested(QString)), this, SLOT(convertItemToProject(QString)));
    connect(map, SIGNAL(automateMoveAllOverdueToToday()), this, SLOT(moveAllOverdueToToday()));
    connect(map, SIGNAL(automateMoveAllCompletedToTrash()), dock, SLOT(moveAllCompletedToTrash()));
    connect(map, SIGNAL(automateEmptyTrash()), dock, SLOT(emptyTrash()));
    connect(map, SIGNAL(appWindowClosing()), this, SLOT(closingAppWindow()));
    connect(map, SIGNAL(openViewerForAttachment(QString)), this, SLOT(openViewerForAttachment(QString)));
    connect(map, SIGNAL(saveAttachmentRequested(QString)), this, SLOT(saveAttachment(QString)));
    connect(map, SIGNAL(shareAttachmentRequested(QString)), this, SLOT(shareAttachment(QString)));
    connect(map, SIGNAL(attachmentsChangedForUID(QString)), this, SLOT(attachmentsChangedForUID(QString)));
    connect(map, SIGNAL(saveAllAttachmentsRequested()), this, SLOT(saveAttachmentsForSelection()));
    connect(map, SIGNAL(itemNeedsReload(QString)), this, SLOT(changePropagatorForTasks(QString)));
    // The second slot on this signal. reloadAfterSync is connected to it further up, and Qt calls
    // slots in the order in which they were connected, so the map has been reloaded before the
    // change notice goes out.
    connect(map, SIGNAL(reloadAfterImportRequested()), this, SLOT(changePropagatorForProjects()));
    // The menu's Create Report opens the same report manager as the ribbon.
    connect(menuAction(PosReport), SIGNAL(triggered()), dock, SLOT(exportWithManager()));

    qCDebug(lcApp) << "MainWindowQMLIntegrated::createUIConnections() creating clipboard connections.";
    QClipboard *clipboard = QGuiApplication::clipboard();
    // This slot and the two connections below all end in updateMenuEdit, so one change of the
    // clipboard may work out the menu states more than once; the repeats give the same result.
    connect(clipboard, SIGNAL(changed(QClipboard::Mode)), this, SLOT(clipboardContentChanged(QClipboard::Mode)));
    connect(clipboard, SIGNAL(dataChanged()), this, SLOT(updateMenuEdit()));
    connect(clipboard, SIGNAL(selectionChanged()), this, SLOT(updateMenuEdit()));
    qCDebug(lcApp) << "MainWindowQMLIntegrated::createUIConnections() done.";
}

// ---------------------------------------------------------------------------------------------
// Tutorial

void MainWindowQMLIntegrated::createTutorial()
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::createTutorial()";
    if (m_tutorialManager)
        m_tutorialManager->createTutorialEntries(0);
}

void MainWindowQMLIntegrated::showTutorial()
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::showTutorial()";
    if (m_tutorialManager)
        m_tutorialManager->showTutorial(0);
}

// ---------------------------------------------------------------------------------------------
// Navigation between views

void MainWindowQMLIntegrated::projectSelectionChanged(QString typeIdentifier, QString loadByUID, QString loadFilter)
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::projectSelectionChanged" << typeIdentifier << loadByUID
                   << loadFilter;
    AIActionDockWidget *dock = m_actionDockWidget;
    AIActionMapWidget *map = mapWidget();
    if (!dock || !map)
        return;
    // The map is prepared before the dock replaces the rows below, and its selection is cleared
    // only after that, when the new list is in place. Keep the two calls on their sides of the
    // reload.
    map->prepareModelChange();
    dock->resetSearch(false);
    // The type is one letter: "C" opens a context and "S" a shared project. Everything else, "P"
    // included, is loaded as a project or a built-in list.
    int loadflag = ActionModel::LoadByProjectUID;
    if (typeIdentifier == QLatin1String("C"))
        loadflag = ActionModel::LoadByContextUID;
    else if (typeIdentifier == QLatin1String("S"))
        loadflag = ActionModel::LoadBySharedProjectUID;
    applyAIDFilterChecks(0);
    // Only the uid of a stored project can point to something that is gone, for example after a
    // deletion. Built-in keys are not looked up, and contexts and shared projects are loaded by
    // another flag. Instead of an empty list the user gets the inbox.
    if (loadflag == ActionModel::LoadByProjectUID && !isViewKey(loadByUID)) {
        ActionModel *model = currentModel();
        if (!model || !model->projectExists(loadByUID))
            loadByUID = QLatin1String(kInbox);
    }
    // Uses the uid as it stands after the test above, so a vanished project loads the inbox here,
    // and the target for new tasks below is worked out from the inbox as well.
    dock->reloadItemsBySelection(loadByUID, true, loadflag, 0, map->sortOrder(), loadFilter);
    map->deselectAll(QString());

    // The place where the quick add window puts new tasks. It starts as the inbox and changes only
    // for a stored project that may be written to. Example: opening a context leaves it at the
    // inbox, and so does a shared project with read access only.
    QString target = QLatin1String(kInbox);
    // Review lists, the Completed list and the Trash take new tasks into the inbox.
    if ((typeIdentifier == QLatin1String("P") || typeIdentifier == QLatin1String("S")) && !isViewKey(loadByUID)
        && !XAHelper::isProjectReadOnly(currentModel(), false, loadByUID))
        target = loadByUID;
    // A quick add window not built yet takes its target when it is.
    if (m_quickAddInspector)
        m_quickAddInspector->showForProject(target, false, 0, 0, false);
    updateMenuEdit();
    updateMenuProject();
}

void MainWindowQMLIntegrated::projectSelectionChanged(QString typeIdentifier, QString loadByUID)
{
    projectSelectionChanged(typeIdentifier, loadByUID, QString());
}

// Opens the list of a library row. Whichever column the index points to, the type letter is read
// from column 1 of its row and the uid from column 2; a uid passed in takes the place of column 2.
void MainWindowQMLIntegrated::projectSelectionChanged(QModelIndex qmi, QString uid)
{
    if (!qmi.isValid())
        return;
    const QString type = qmi.sibling(qmi.row(), 1).data().toString();
    const QString key = uid.isEmpty() ? qmi.sibling(qmi.row(), 2).data().toString() : uid;
    projectSelectionChanged(type, key, QString());
}

void MainWindowQMLIntegrated::projectSelectionChanged(QModelIndex qmi) { projectSelectionChanged(qmi, QString()); }

void MainWindowQMLIntegrated::projectSelectionChanged(QModelIndex qmi, QModelIndex old)
{
    Q_UNUSED(old)
    projectSelectionChanged(qmi, QString());
}

// The menu states are worked out from the selection that the dock holds itself, so neither the
// index nor the flags are needed. The overloads exist so that signals with different arguments can
// be connected.
void MainWindowQMLIntegrated::itemSelectionChanged(QModelIndex qmi, bool singleSelection, bool startEdit)
{
    Q_UNUSED(qmi)
    Q_UNUSED(singleSelection)
    Q_UNUSED(startEdit)
    updateMenuEdit();
}
void MainWindowQMLIntegrated::itemSelectionChanged(QModelIndex qmi, bool singleSelection) { itemSelectionChanged(qmi, singleSelection, false); }
void MainWindowQMLIntegrated::itemSelectionChanged(QModelIndex qmi) { itemSelectionChanged(qmi, true, false); }
void MainWindowQMLIntegrated::itemSelectionChanged(QString itemuid, bool singleSelection)
{
    Q_UNUSED(itemuid)
    Q_UNUSED(singleSelection)
    updateMenuEdit();
}
void MainWindowQMLIntegrated::itemSelectionChanged(QString itemuid) { itemSelectionChanged(itemuid, true); }

void MainWindowQMLIntegrated::selectLibraryTab(int tab)
{
    // Comes before the switch, so that a list whose loading was put off is filled when its tab
    // appears.
    loadWaitingLibraryList(tab);
    if (AIActionMapWidget *map = mapWidget())
        map->selectLibraryTab(tab);
}

void MainWindowQMLIntegrated::loadWaitingLibraryList(int tab)
{
    AIActionMapWidget *map = mapWidget();
    if (!map)
        return;
    // std::exchange reads the flag and clears it in one step, so a list marked as waiting is
    // loaded once and further calls for the tab do nothing. Tab 1 holds the projects and tab 2 the
    // contexts; for tab 0 nothing ever waits. Without a map the method has already returned with
    // the flags still set, so the load is not lost.
    if (tab == 1 && std::exchange(m_projectListWaiting, false))
        map->reloadProject(QString());
    else if (tab == 2 && std::exchange(m_contextListWaiting, false))
        map->reloadContext(QString());
}
void MainWindowQMLIntegrated::projectTreeExpandAll() { if (AIActionMapWidget *map = mapWidget()) map->projectTreeExpandAll(); }
void MainWindowQMLIntegrated::projectTreeExpandActive() { if (AIActionMapWidget *map = mapWidget()) map->projectTreeExpandActive(); }
void MainWindowQMLIntegrated::projectTreeCollapseAll() { if (AIActionMapWidget *map = mapWidget()) map->projectTreeCollapseAll(); }
void MainWindowQMLIntegrated::contextTreeExpandAll() { if (AIActionMapWidget *map = mapWidget()) map->contextTreeExpandAll(); }
void MainWindowQMLIntegrated::contextTreeCollapseAll() { if (AIActionMapWidget *map = mapWidget()) map->contextTreeCollapseAll(); }

void MainWindowQMLIntegrated::goToList(int libraryTab, const QString &uid, bool selectFirstChild)
{
    // The tab goes first, because choosing it also loads a waiting project list. goToUID may then
    // have to look for the first child in that list.
    selectLibraryTab(libraryTab);
    goToUID(uid, QString(), selectFirstChild);
}

void MainWindowQMLIntegrated::goToInbox() { goToList(0, QLatin1String(kInbox)); }
void MainWindowQMLIntegrated::goToProjectDashboard() { goToList(0, QLatin1String(kDashboard)); }
void MainWindowQMLIntegrated::goToReviewNextSteps() { goToList(0, QLatin1String(kReviewNextSteps)); }
void MainWindowQMLIntegrated::goToReviewNextStepsToday() { goToList(0, QStringLiteral("INTERNAL REVIEW TODAY")); }
void MainWindowQMLIntegrated::goToReviewNextStepsForCurrentWeek() { goToList(0, QStringLiteral("INTERNAL REVIEW THIS WEEK")); }
void MainWindowQMLIntegrated::goToReviewFlagged() { goToList(0, QStringLiteral("INTERNAL REVIEW FLAGGED")); }
void MainWindowQMLIntegrated::goToReviewDuration() { goToList(0, QStringLiteral("INTERNAL REVIEW DURATION")); }
void MainWindowQMLIntegrated::goToReviewOverdue() { goToList(0, QStringLiteral("INTERNAL REVIEW OVERDUE")); }
void MainWindowQMLIntegrated::goToReviewEverything() { goToList(0, QStringLiteral("INTERNAL REVIEW EVERYTHING")); }
void MainWindowQMLIntegrated::goToReviewPriority() { goToList(0, QStringLiteral("INTERNAL REVIEW PRIORITY")); }
void MainWindowQMLIntegrated::goToReviewRepeating() { goToList(0, QStringLiteral("INTERNAL REVIEW REPEATING")); }
// With the last argument true the first entry below the heading is opened. Only when none is found
// does the heading's own key get loaded.
void MainWindowQMLIntegrated::goToProjects() { goToList(1, QStringLiteral("INTERNAL PROJECTS"), true); }
void MainWindowQMLIntegrated::goToContexts() { goToList(2, QStringLiteral("INTERNAL CONTEXTS"), true); }
void MainWindowQMLIntegrated::goToCompleted() { goToList(1, QStringLiteral("GLOBAL COMPLETED")); }
void MainWindowQMLIntegrated::goToTrash() { goToList(1, QStringLiteral("GLOBAL DELETED")); }

void MainWindowQMLIntegrated::goToReviewForTask(QString uid)
{
    Q_UNUSED(uid)
    goToList(0, QLatin1String(kReviewNextSteps));
}

// Opens the next steps for one day. The date travels as the load filter, so the call goes straight
// to projectSelectionChanged, which hands the filter on to the dock.
void MainWindowQMLIntegrated::goToReviewNextStepsForDate(QString sqlDate)
{
    selectLibraryTab(0);
    projectSelectionChanged(QStringLiteral("P"), QLatin1String(kReviewNextSteps), sqlDate);
}

void MainWindowQMLIntegrated::goToContext(QString uid)
{
    // Switches the library to the contexts and loads their list if it was still waiting. The list
    // this opens is replaced at once by the wanted context in the next line.
    goToContexts();
    projectSelectionChanged(QStringLiteral("C"), uid, QString());
}

// Opens a list by its key, wherever a link or a button names it. The key is first put into the
// spelling used here and then sorted into one of three cases: a list with a row of its own on the
// first tab, another review list, or a stored project. Example: "GLOBAL REVIEW ALL" becomes
// "INTERNAL REVIEW EVERYTHING", is found in firstTabLists and opens on tab 0.
void MainWindowQMLIntegrated::goToProject(QString uid)
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::goToProject(QString uid)" << uid;
    static const QMap<QString, QString> aliases {
        { "GLOBAL REVIEW BY DATE", "INTERNAL REVIEW NEXT STEPS" },
        { "GLOBAL REVIEW BY DURATION", "INTERNAL REVIEW DURATION" },
        { "GLOBAL PROJECT DASHBOARD", "INTERNAL PROJECT DASHBOARD" },
        { "GLOBAL REVIEW SOMEDAY", "INTERNAL REVIEW SOMEDAY" },
        { "GLOBAL REVIEW FLAGGED", "INTERNAL REVIEW FLAGGED" },
        { "GLOBAL REVIEW ALL", "INTERNAL REVIEW EVERYTHING" },
        { "GLOBAL REVIEW REPEATING", "INTERNAL REVIEW REPEATING" },
    };
    // The lists of the first library tab that have a command of their own.
    static const QSet<QString> firstTabLists {
        kInbox, "INTERNAL REVIEW OVERDUE", "INTERNAL REVIEW EVERYTHING", "INTERNAL REVIEW FLAGGED",
        "INTERNAL REVIEW PRIORITY", "INTERNAL REVIEW REPEATING", "INTERNAL REVIEW DURATION", kDashboard,
    };
    // The key is its own default, so a uid without an alias passes through unchanged.
    uid = aliases.value(uid, uid);
    // The deck shows the tab that holds the list, so that its row is the one highlighted.
    if (firstTabLists.contains(uid)) {
        goToList(0, uid);
    } else if (uid.left(15) == QLatin1String("INTERNAL REVIEW")) {
        selectLibraryTab(0);
        goToUID(QLatin1String(kReviewNextSteps), uid, false);
    } else {
        // A project that is gone opens the inbox, which the first tab holds.
        ActionModel *model = currentModel();
        // projectSelectionChanged makes the same test later and puts in the inbox key for a
        // project that is gone. Because both ask projectExists, the tab chosen here fits the list
        // that is finally shown.
        goToList(model && model->projectExists(uid) ? 1 : 0, uid);
    }
}

void MainWindowQMLIntegrated::goToUID(QString projectUID, QString selectionOptions, bool selectFirstChild)
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::goToUID" << projectUID << selectionOptions << selectFirstChild;
    AIActionMapWidget *map = mapWidget();
    if (selectFirstChild && map && map->projectModel()) {
        ProjectListModel *projects = map->projectModel();
        const QModelIndex row = projects->indexForUID(projectUID);
        QModelIndex child;
        // In Qt's tree models the children hang under column 0 of their parent, while the index
        // found by uid may point to another column of that row. Asking for the row count there
        // could give 0 although children exist.
        const QModelIndex first = row.sibling(row.row(), 0);
        if (row.isValid() && projects->rowCount(first) > 0)
            child = projects->index(0, 2, first);
        else if (row.isValid() && row.data(ProjectListModel::HasChildrenRole).toBool())
            child = projects->index(row.row() + 1, 2, row.parent());   // the flat list: the next row
        // An index that was not filled in yields an empty text, and the uid that was asked for
        // then stays. That covers a heading without children as well as one that the project model
        // does not hold.
        const QString childUID = child.data().toString();
        if (!childUID.isEmpty())
            projectUID = childUID;
    }
    projectSelectionChanged(QStringLiteral("P"), projectUID, QString());
}
void MainWindowQMLIntegrated::goToUID(QString projectUID, QString selectionOptions) { goToUID(projectUID, selectionOptions, false); }
void MainWindowQMLIntegrated::goToUID(QString projectUID) { goToUID(projectUID, QString(), false); }

// Hands a new model to those who keep one of their own: the quick add window, the handler of the
// in-place note editor and the open note windows. A window whose task is not in the new model
// keeps the one it has, so that a note being written is not cut off from its task.
void MainWindowQMLIntegrated::changeModel(ActionModel *newModel)
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::changeModel(ActionModel *newModel)";
    if (!newModel)
        return;
    newModel->setPrivateCloudSyncController(m_cloudSyncController);
    if (m_quickAddInspector)
        m_quickAddInspector->setModel(newModel);
    if (m_commentHandler)
        m_commentHandler->setModel(newModel);
    for (AICommentInspector *window : qAsConst(m_commentInspectors)) {
        if (newModel->indexForUID(window->itemUID(), QString()).isValid() || !window->model()) {
            window->setModel(newModel);
            continue;
        }
        // Keeps its model while it lives; once the model is released the current one takes over
        // (notes are written by uid, so any model of the database serves).
        QPointer<AICommentInspector> guard(window);
        connect(window->model(), &QObject::destroyed, window, [this, guard]() {
            if (guard && !guard->model())
                guard->setModel(currentModel());
        }, Qt::UniqueConnection);
    }
    m_lastModel = newModel;
}

void MainWindowQMLIntegrated::reloadCurrentProjectSelection()
{
    // The reload replaces the rows, so it is started from the event loop, after the signal that
    // asked for it has returned. Code further up the call chain may still hold indexes into the
    // old rows.
    QTimer::singleShot(10, this, &MainWindowQMLIntegrated::_reloadCurrentProjectSelection);
}

void MainWindowQMLIntegrated::_reloadCurrentProjectSelection()
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::_reloadCurrentProjectSelection()";
    AIActionDockWidget *dock = m_actionDockWidget;
    if (!dock)
        return;
    // The view is noted before the reload and set again afterwards, because the dock can only be
    // asked what it shows at the moment. Unknown stands for a view that answers to none of the
    // questions; the dock is then left as the reload leaves it.
    enum { List, ListPreview, Map, MapPreview, WBS, WBSPreview, Unknown } style = Unknown;
    if (dock->displaysAsList())
        style = List;
    else if (dock->displaysAsListWithPreview())
        style = ListPreview;
    else if (dock->displaysAsMap())
        style = Map;
    else if (dock->displaysAsMapWithPreview())
        style = MapPreview;
    else if (dock->displaysAsWBS())
        style = WBS;
    else if (dock->displaysAsWBSWithPreview())
        style = WBSPreview;
    dock->reloadWithFilterApplied(true, false);
    switch (style) {
    case List: dock->viewAsList(); break;
    case ListPreview: dock->viewAsListWithPreview(); break;
    case Map: dock->viewAsMap(AIActionMapWidget::XA_MapStyle_Map); break;
    case MapPreview: dock->viewAsMapWithPreview(AIActionMapWidget::XA_MapStyle_Map); break;
    case WBS: dock->viewAsMap(AIActionMapWidget::XA_MapStyle_WBS); break;
    case WBSPreview: dock->viewAsMapWithPreview(AIActionMapWidget::XA_MapStyle_WBS); break;
    case Unknown: break;
    }
}

void MainWindowQMLIntegrated::reloadContexts()
{
    if (AIActionMapWidget *map = mapWidget())
        map->reloadContext(QString());
}

void MainWindowQMLIntegrated::recountItemsForAllContexts() { reloadContexts(); }

// ---------------------------------------------------------------------------------------------
// View options, sort orders and filters

namespace {
bool mapStylesAllowed(AIActionMapWidget *map)
{
    // Map and work breakdown views are open to a project of type 0 whose key is not a built-in
    // one, and to the inbox. The inbox has a GLOBAL key and fails the first test, hence the second
    // one. For other lists showActionsInStyle falls back to the list view.
    const QString uid = map->currentProjectUID();
    return (map->currentProjectType() == 0 && !uid.startsWith(QLatin1String("GLOBAL"))
            && !uid.startsWith(QLatin1String("INTERNAL")))
        || uid == QLatin1String(kInbox);
}
}

void MainWindowQMLIntegrated::toggleShowActionsAsList() { if (m_actionDockWidget) m_actionDockWidget->viewAsList(); }
void MainWindowQMLIntegrated::toggleShowActionsAsListWithPreview() { if (m_actionDockWidget) m_actionDockWidget->viewAsListWithPreview(); }

namespace {
// A map style where the view allows one, else the plain list.
void showActionsInStyle(AIActionDockWidget *dock, AIActionMapWidget *map, AIActionMapWidget::XA_MapStyles style,
                        bool withPreview)
{
    if (!dock)
        return;
    // A missing map counts as a list that allows no map. Only the kind of view falls back, not the
    // preview: a work breakdown with preview asked for on a review list becomes a list with
    // preview.
    const bool asMap = map && mapStylesAllowed(map);
    if (withPreview) {
        if (asMap)
            dock->viewAsMapWithPreview(style);
        else
            dock->viewAsListWithPreview();
    } else {
        if (asMap)
            dock->viewAsMap(style);
        else
            dock->viewAsList();
    }
}
}

void MainWindowQMLIntegrated::toggleShowActionsAsMap()
{
    showActionsInStyle(m_actionDockWidget, mapWidget(), AIActionMapWidget::XA_MapStyle_Map, false);
}

void MainWindowQMLIntegrated::toggleShowActionsAsMapWithPreview()
{
    showActionsInStyle(m_actionDockWidget, mapWidget(), AIActionMapWidget::XA_MapStyle_Map, true);
}

void MainWindowQMLIntegrated::toggleShowActionsAsWBS()
{
    showActionsInStyle(m_actionDockWidget, mapWidget(), AIActionMapWidget::XA_MapStyle_WBS, false);
}

void MainWindowQMLIntegrated::toggleShowActionsAsWBSWithPreview()
{
    showActionsInStyle(m_actionDockWidget, mapWidget(), AIActionMapWidget::XA_MapStyle_WBS, true);
}

namespace {
// The same kind of view (list, map, work breakdown), with or without the preview; a view that
// already is so stays.
void switchPreview(AIActionDockWidget *dock, AIActionMapWidget *map, bool withPreview)
{
    if (!dock)
        return;
    // Each test asks for the opposite of what is wanted. With withPreview true a plain list
    // becomes a list with preview; a dock that already shows its preview matches none of the three
    // branches and is left alone.
    if (withPreview ? dock->displaysAsList() : dock->displaysAsListWithPreview()) {
        if (withPreview)
            dock->viewAsListWithPreview();
        else
            dock->viewAsList();
    } else if (withPreview ? dock->displaysAsMap() : dock->displaysAsMapWithPreview()) {
        // Goes through showActionsInStyle and not straight to the dock, so the rule about which
        // lists may be drawn as a map holds here too.
        showActionsInStyle(dock, map, AIActionMapWidget::XA_MapStyle_Map, withPreview);
    } else if (withPreview ? dock->displaysAsWBS() : dock->displaysAsWBSWithPreview()) {
        showActionsInStyle(dock, map, AIActionMapWidget::XA_MapStyle_WBS, withPreview);
    }
}
}

void MainWindowQMLIntegrated::toggleShowActionsCompact()
{
    switchPreview(m_actionDockWidget, mapWidget(), false);
}

void MainWindowQMLIntegrated::toggleShowActionsExpanded()
{
    switchPreview(m_actionDockWidget, mapWidget(), true);
}

void MainWindowQMLIntegrated::toggleProjectDock()
{
    if (m_actionDockWidget)
        m_actionDockWidget->setLibraryVisible(!mapWidget()->projectDockIsVisible());
}

void MainWindowQMLIntegrated::toggleCalendarDock()
{
    if (m_actionDockWidget)
        m_actionDockWidget->setCalendarVisible(!mapWidget()->calendarDockIsVisible());
}

void MainWindowQMLIntegrated::toggleRibbonUI()
{
    if (AIActionMapWidget *map = mapWidget())
        map->setQMLRibbonUIVisible(!map->qmlRibbonUIVisible());
}

void MainWindowQMLIntegrated::togglePerspective()
{
    // There are two targets: state 0 leads to 1, and any other state leads back to 0.
    if (AIActionMapWidget *map = mapWidget())
        map->qmlPerspectiveButtonPressed(map->qmlPerspectiveButtonState() == 0 ? 1 : 0);
}

void MainWindowQMLIntegrated::toggleActionDetailsWindow()
{
    if (AIActionMapWidget *map = mapWidget())
        map->toggleTaskInspector();
}

void MainWindowQMLIntegrated::toggleCollectionDetailsEditor() { qCDebug(lcApp) << "void MainWindowQMLIntegrated::toggleCollectionDetailsEditor()"; }
void MainWindowQMLIntegrated::projectDockResized() { qCDebug(lcApp) << "void MainWindowQMLIntegrated::projectDockResized()"; }
void MainWindowQMLIntegrated::setCalendarDockWidth(int width) { qCDebug(lcApp) << "void MainWindowQMLIntegrated::setCalendarDockWidth(int width)" << width; }

// Ticks the matching one of the six sort actions, hands the order to the map and reloads the
// tasks. An order of -1 means the stored one, with 5 (manually) when nothing is stored;
// reviewSettingsChanged calls it that way after the preferences were edited.
void MainWindowQMLIntegrated::setItemSorting(int order)
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::setItemSorting(int order)" << order;
    if (order == -1)
        order = QSettings().value(QStringLiteral("itemSortOrder2"), 5).toInt();
    // The six actions are ordinary checkable ones, so nothing unticks the old one by itself. The
    // loop sets each of them: for order 2 only position 53 is ticked. An order outside 0 to 5
    // clears them all.
    for (int i = 0; i < 6; ++i) {
        if (QAction *action = menuAction(PosSortFirst + i))
            action->setChecked(i == order);
    }
    AIActionMapWidget *map = mapWidget();
    if (!map)
        return;
    // Has to be read before the new order is set; afterwards both would be equal and the list
    // would not be reloaded. An order that did not change skips the reload.
    const int previous = map->sortOrder();
    map->setSortOrder(order);
    if (previous != order && m_actionDockWidget)
        m_actionDockWidget->reloadWithFilterApplied(true, false);
}

int MainWindowQMLIntegrated::itemSorting()
{
    // The map holds the order in use. The settings answer only as long as there is no map, with
    // the same default as setItemSorting.
    if (AIActionMapWidget *map = mapWidget())
        return map->sortOrder();
    return QSettings().value(QStringLiteral("itemSortOrder2"), 5).toInt();
}

void MainWindowQMLIntegrated::viewChangeSortToFlagged() { setItemSorting(0); }
void MainWindowQMLIntegrated::viewChangeSortToPrioritized() { setItemSorting(1); }
void MainWindowQMLIntegrated::viewChangeSortToMostRecent() { setItemSorting(2); }
void MainWindowQMLIntegrated::viewChangeSortToDueNext() { setItemSorting(3); }
void MainWindowQMLIntegrated::viewChangeSortToAlphabetically() { setItemSorting(4); }
void MainWindowQMLIntegrated::viewChangeSortToManually() { setItemSorting(5); }

// Sets the ticks from the filter's bits: 1 for actions, 2 for information, 4 for decisions and 8
// for the intelligent filter. Example: 5 is 1 + 4 and ticks Actions and Decisions. Only the ticks
// change here; the filter itself is kept by the map.
void MainWindowQMLIntegrated::applyAIDFilterChecks(int filter)
{
    for (int pos = PosAIDOff; pos <= PosAIDDecisions; ++pos) {
        if (QAction *action = menuAction(pos))
            action->setChecked(false);
    }
    // The actions are created in one go, so if the first of this group exists, the others do too
    // and need no test of their own.
    if (menuAction(PosAIDOff) == nullptr)
        return;
    // 0 names no kind at all and 7 is 1 + 2 + 4, all three of them. Nothing is filtered out in
    // either case, so both are shown as Filter Off.
    if (filter == 0 || filter == 7) {
        menuAction(PosAIDOff)->setChecked(true);
        return;
    }
    menuAction(PosAIDIntelligent)->setChecked(filter & 8);
    menuAction(PosAIDActions)->setChecked(filter & 1);
    menuAction(PosAIDInformation)->setChecked(filter & 2);
    menuAction(PosAIDDecisions)->setChecked(filter & 4);
}

void MainWindowQMLIntegrated::setAIDFilter(int filter, bool reload)
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::setAIDFilter(int filter, bool reload)" << filter << reload;
    if (AIActionMapWidget *map = mapWidget()) {
        // The map keeps the filter, while the ribbon icon and the menu ticks only show it. They
        // are brought into line before the reload, which is left out when the caller passes false
        // and does the reloading itself.
        map->setAIDFilter(filter);
        map->updateRibbonAIDFilterIcon();
    }
    applyAIDFilterChecks(filter);
    if (reload && m_actionDockWidget)
        m_actionDockWidget->reloadWithFilterApplied(true, false);
}

void MainWindowQMLIntegrated::setAIDFilter(int filter) { setAIDFilter(filter, true); }

void MainWindowQMLIntegrated::viewToggleAIDFilter()
{
    // The five filter actions share this slot and are told apart by the object names from
    // kActionRows. When it is called directly and not by a signal, sender() is null and the name
    // empty; then no filter is changed and only the ticks are refreshed.
    const QString name = sender() ? sender()->objectName() : QString();
    AIActionDockWidget *dock = m_actionDockWidget;
    if (dock) {
        // The four arguments stand for actions, information, decisions and the intelligent filter.
        // Switching the filter off passes all three kinds as true, not none of them.
        if (name == QLatin1String("viewAIDFilterOff"))
            dock->updateAIDByMenuSelection(true, true, true, false);
        else if (name == QLatin1String("viewAIDFilterIntelligent"))
            dock->updateAIDByMenuSelection(false, false, false, true);
        else if (name == QLatin1String("viewAIDFilterToggleAction"))
            dock->updateAIDByMenuSelection(true, false, false, false);
        else if (name == QLatin1String("viewAIDFilterToggleInformation"))
            dock->updateAIDByMenuSelection(false, true, false, false);
        else if (name == QLatin1String("viewAIDFilterToggleDecision"))
            dock->updateAIDByMenuSelection(false, false, true, false);
    }
    // A click has already toggled the tick of the clicked action, which need not match the filter:
    // clicking the active one again would untick it. The ticks are therefore set anew from the
    // filter that the map now has.
    if (AIActionMapWidget *map = mapWidget())
        applyAIDFilterChecks(map->aidFilter());
}

void MainWindowQMLIntegrated::viewToggleCompletedTriggered()
{
    // Qt changes the tick of a checkable action before it emits triggered(), so isChecked()
    // already gives the state the user wants.
    if (m_actionDockWidget && menuAction(PosShowCompleted))
        m_actionDockWidget->updateCompletedByMenuSelection(menuAction(PosShowCompleted)->isChecked());
}

void MainWindowQMLIntegrated::viewToggleCompletedButtonTriggered()
{
    if (!m_actionDockWidget)
        return;
    // The button has no tick of its own, so the state is the reverse of what the dock shows at
    // present. The result is read back into the menu action, and the final call passes that tick
    // to the dock again, where it agrees with what was just set.
    m_actionDockWidget->updateCompletedByMenuSelection(!m_actionDockWidget->showCompleted());
    if (QAction *action = menuAction(PosShowCompleted))
        action->setChecked(m_actionDockWidget->showCompleted());
    viewToggleCompletedTriggered();
}

void MainWindowQMLIntegrated::viewToggleTaskStructureTriggered()
{
    if (m_actionDockWidget && menuAction(PosShowStructure))
        m_actionDockWidget->updateTaskStructureByMenuSelection(menuAction(PosShowStructure)->isChecked());
}

void MainWindowQMLIntegrated::viewToggleTaskStructureButtonTriggered()
{
    if (!m_actionDockWidget)
        return;
    // The wanted state is fixed before anything changes, so the dock and the menu tick get the
    // same value. Asking the dock again after the update would depend on what the update did.
    const bool show = !m_actionDockWidget->showTaskStructure();
    m_actionDockWidget->updateTaskStructureByMenuSelection(show);
    if (QAction *action = menuAction(PosShowStructure))
        action->setChecked(show);
    viewToggleTaskStructureTriggered();
}

void MainWindowQMLIntegrated::viewToggleInPlaceSubprojectsTriggered()
{
    // The dock takes both options in one call, so the other tick is read along with the changed
    // one and is not lost. That is also why the slot for the subcontexts can simply call this one.
    if (m_actionDockWidget && menuAction(PosInPlaceProjects))
        m_actionDockWidget->updateInPlaceSubfoldersByMenuSelection(menuAction(PosInPlaceProjects)->isChecked(),
                                                                   menuAction(PosInPlaceContexts)->isChecked());
}

void MainWindowQMLIntegrated::viewToggleInPlaceSubcontextsTriggered() { viewToggleInPlaceSubprojectsTriggered(); }

void MainWindowQMLIntegrated::filterCompletedRefresh()
{
    if (m_actionDockWidget && menuAction(PosShowCompleted))
        menuAction(PosShowCompleted)->setEnabled(m_actionDockWidget->showCompletedMenuEnabled());
}

void MainWindowQMLIntegrated::filterTaskStructureRefresh()
{
    if (m_actionDockWidget && menuAction(PosShowStructure))
        menuAction(PosShowStructure)->setEnabled(m_actionDockWidget->showTaskStructureMenuEnabled());
}

void MainWindowQMLIntegrated::filterInPlaceSubfoldersRefresh()
{
    // The two actions are created together, so testing one of them is enough.
    if (!m_actionDockWidget || !menuAction(PosInPlaceProjects))
        return;
    const bool enabled = m_actionDockWidget->showInPlaceSubfoldersMenuEnabled();
    menuAction(PosInPlaceProjects)->setEnabled(enabled);
    menuAction(PosInPlaceContexts)->setEnabled(enabled);
}

void MainWindowQMLIntegrated::filterShareRefresh()
{
    if (!m_actionDockWidget || !menuAction(PosShareProject))
        return;
    // Sharing a project and passing on a list are separate questions to the dock. A list that is
    // no project may still be sent, reported or exported, while the share command is off.
    menuAction(PosShareProject)->setEnabled(m_actionDockWidget->shareProjectMenuEnabled());
    const bool share = m_actionDockWidget->shareMenuEnabled();
    for (int pos : { PosSendList, PosReport, PosExportImage })
        menuAction(pos)->setEnabled(share);
}

// Shows or hides one tile of the dashboard. The number is a key of the table below and not a place
// on the screen; other numbers are ignored. A tile that is shown again goes to the end of the
// list, so hiding and showing it moves it last.
void MainWindowQMLIntegrated::toggleProjectDashboard(int order)
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::toggleProjectDashboard(int order)" << order;
    static const QMap<int, QString> tiles {
        { 0, "GLOBAL INBOX" },
        { 1, "INTERNAL REVIEW OVERDUE" },
        { 2, "INTERNAL REVIEW TODAY" },
        { 3, "INTERNAL REVIEW THIS WEEK" },
        { 4, "INTERNAL REVIEW FLAGGED" },
        { 5, "INTERNAL REVIEW SOMEDAY" },
        { 6, "INTERNAL REVIEW EVERYTHING" },
        { 7, "INTERNAL REVIEW PRIORITY" },
        { 100, "INTERNAL REVIEW COMPSTATS WEEKLY" },
        { 101, "INTERNAL REVIEW COMPSTATS DAILY" },
    };
    if (!tiles.contains(order))
        return;
    QStringList list = DashboardTiles::read(true);
    const QString key = tiles.value(order);
    // removeAll also clears a key that was stored more than once; removing only the first would
    // leave the tile on the dashboard.
    if (list.contains(key))
        list.removeAll(key);
    else
        list.append(key);
    if (!DashboardTiles::write(list))
        DashboardTiles::tellNotStored();
    AIActionMapWidget *map = mapWidget();
    // The dashboard is drawn again only when it is the list on screen. Otherwise the stored choice
    // is taken up when it is next opened.
    if (map && m_actionDockWidget && map->selectedLibraryUID() == QLatin1String(kDashboard))
        m_actionDockWidget->reloadItemsBySelection(QLatin1String(kDashboard), true, 0, 0, 0, QString());
}

void MainWindowQMLIntegrated::viewChangeProjectDashboardInbox() { toggleProjectDashboard(0); }
void MainWindowQMLIntegrated::viewChangeProjectDashboardOverdue() { toggleProjectDashboard(1); }
void MainWindowQMLIntegrated::viewChangeProjectDashboardToday() { toggleProjectDashboard(2); }
void MainWindowQMLIntegrated::viewChangeProjectDashboardThisWeek() { toggleProjectDashboard(3); }
void MainWindowQMLIntegrated::viewChangeProjectDashboardFlagged() { toggleProjectDashboard(4); }
void MainWindowQMLIntegrated::viewChangeProjectDashboardSomeday() { toggleProjectDashboard(5); }
void MainWindowQMLIntegrated::viewChangeProjectDashboardEverything() { toggleProjectDashboard(6); }
void MainWindowQMLIntegrated::viewChangeProjectDashboardByPriority() { toggleProjectDashboard(7); }
void MainWindowQMLIntegrated::viewChangeProjectDashboardCompstatsWeekly() { toggleProjectDashboard(100); }
void MainWindowQMLIntegrated::viewChangeProjectDashboardCompstatsDaily() { toggleProjectDashboard(101); }

void MainWindowQMLIntegrated::setProjectsSortOrder(int sortorder)
{
    // Stored before the reload, because reloadLibraryWithViewOptions takes no sort order as an
    // argument and reads it from the settings.
    XADBHelper::storeViewChoice(QStringLiteral("libraryProjectsSortOrder"), sortorder);
    reloadLibraryWithViewOptions(true, false);
}

void MainWindowQMLIntegrated::setContextsSortOrder(int sortorder)
{
    XADBHelper::storeViewChoice(QStringLiteral("libraryContextsSortOrder"), sortorder);
    reloadLibraryWithViewOptions(false, true);
}

// Hands the stored filters and sort orders to the map and marks the lists as waiting, then loads
// what is needed now. The presets come before the load, so one reading of the list serves filter
// and order together. While m_libraryListsWait is set, a list whose tab is not shown stays marked
// until selectLibraryTab turns to it.
void MainWindowQMLIntegrated::reloadLibraryWithViewOptions(bool reloadProjects, bool reloadContexts)
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::reloadLibraryWithViewOptions" << reloadProjects << reloadContexts;
    AIActionMapWidget *map = mapWidget();
    if (!map)
        return;
    QSettings settings;
    if (reloadProjects) {
        map->presetProjectLoadOptions(settings.value(QStringLiteral("libraryShowPausedProjects"), 0).toInt() > 0,
                                      settings.value(QStringLiteral("libraryShowCanceledProjects"), 0).toInt() > 0,
                                      settings.value(QStringLiteral("libraryShowCompletedProjects"), 0).toInt() > 0);
        map->presetProjectSortOrder(settings.value(QStringLiteral("libraryProjectsSortOrder"), 1).toInt());
        m_projectListWaiting = true;
    }
    if (reloadContexts) {
        map->presetContextSortOrder(settings.value(QStringLiteral("libraryContextsSortOrder"), 6).toInt());
        m_contextListWaiting = true;
    }
    // A list shown now, or any list once the first frame is drawn, loads at once.
    if (!m_libraryListsWait || map->selectedLibraryTab() == 1)
        loadWaitingLibraryList(1);
    // Both calls are made without asking which list was marked: loadWaitingLibraryList tests the
    // flag and leaves a list alone that did not have to be reloaded.
    if (!m_libraryListsWait || map->selectedLibraryTab() == 2)
        loadWaitingLibraryList(2);
}

void MainWindowQMLIntegrated::reloadLibraryWithViewOptions(bool reloadProjects) { reloadLibraryWithViewOptions(reloadProjects, false); }
void MainWindowQMLIntegrated::reloadLibraryWithViewOptions() { reloadLibraryWithViewOptions(true, false); }
void MainWindowQMLIntegrated::toggleToggleShowPausedProjects() { reloadLibraryWithViewOptions(true, false); }
void MainWindowQMLIntegrated::toggleToggleShowCanceledProjects() { reloadLibraryWithViewOptions(true, false); }
void MainWindowQMLIntegrated::toggleToggleShowCompletedProjects() { reloadLibraryWithViewOptions(true, false); }

namespace {
// Display options whose readers take them up when they are applied or used: none of them changes
// the rows of the list, so a change of one of them alone rebuilds nothing.
bool changesTheList(const QSet<QString> &writtenKeys)
{
    // A key that is missing here counts as changing the list, so a forgotten display option costs
    // one needless reload and does not leave a stale list. The question is put for the whole set
    // at once: topBarUIStyle alone rebuilds nothing, but together with one key that is not listed
    // the list is rebuilt.
    static const QSet<QString> outsideTheList = {
        QStringLiteral("itemDefaultEditor"), QStringLiteral("itemInspectorUIStyle"),
        QStringLiteral("itemUIShowInspectorOnStartup"), QStringLiteral("itemUIAutoshowInspector"),
        QStringLiteral("itemUIAutohideInspector"), QStringLiteral("itemValueSelectionUIStyle"),
        QStringLiteral("displayTaskShowPreviewOnLoad"), QStringLiteral("dateTimeSelectorUIStyle"),
        QStringLiteral("topBarUIStyle"), QStringLiteral("actionBarUIStyle"),
        QStringLiteral("displayLibraryUISize2Selection"), QStringLiteral("displayLibraryUIShowOnStartup"),
        QStringLiteral("displayLibraryUIAutohideSelection"), QStringLiteral("displayRibbonUIShowOnStartup"),
        QStringLiteral("displayCalSidebarUIShowOnStartup"), QStringLiteral("displayRibbonUIHideOnSmallScreen"),
    };
    // Nothing written (the start, another caller): the list may have changed.
    return writtenKeys.isEmpty() || !outsideTheList.contains(writtenKeys);
}
}

void MainWindowQMLIntegrated::displaySettingsChanged()
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::displaySettingsChanged()";
    // Taken once at the start and judged further down. Without a preferences handler the set is
    // empty, which changesTheList reads as "may have changed", so the list is rebuilt to be sure.
    const QSet<QString> written = m_preferencesHandler ? m_preferencesHandler->takeWrittenKeys() : QSet<QString>();
    QSettings settings;
    const int libraryStyle = settings.value(QStringLiteral("displayLibraryUIStyle4Selection"), 0).toInt();
    const int librarySize = XASettingDefaults::readInt(QStringLiteral("displayLibraryUISize2Selection"));
    const int taskStyle = settings.value(QStringLiteral("displayTaskUIStyle2Selection"), 25).toInt();
    // Applied as stored: storing it again would rebuild the list whatever changed.
    if (m_actionDockWidget)
        m_actionDockWidget->setUIStyle(taskStyle, false);
    // Runs before the test that may end the method, because the library's look and size have to
    // take effect even when the rows of the task list stay as they are.
    if (AIActionMapWidget *map = mapWidget()) {
        map->setLibraryUIStyle(libraryStyle);
        map->setLibraryUISize(librarySize);
        map->loadValueSelectionStyle();
    }
    if (!changesTheList(written))
        return;
    if (m_actionDockWidget) {
        m_actionDockWidget->reload();
        m_actionDockWidget->reloadWithFilterApplied(false, false);
    }
}

void MainWindowQMLIntegrated::reviewSettingsChanged()
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::reviewSettingsChanged()";
    if (m_actionDockWidget) {
        m_actionDockWidget->setRescheduleDisplayBarType(QSettings().value(QStringLiteral("rescheduleReview"), 0).toInt());
        m_actionDockWidget->dayBreakUpdate(true);
    }
    // -1 makes setItemSorting take the order that was just stored. The options of the task list
    // follow, and the badge is requested last; which tasks it counts is read from the settings at
    // the moment of counting.
    setItemSorting(-1);
    loadTaskListSettings();
    updateAppBadge();
}

void MainWindowQMLIntegrated::calSidebarSettingsChanged()
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::calSidebarSettingsChanged()";
    // The setting is reversed: 0 shows the events, and a missing value reads as 1 and leaves them
    // off.
    const bool show = QSettings().value(QStringLiteral("calsidebarScopeSelection"), 1).toInt() == 0;
    // The change handler and the display get the same flag, so events are watched only while they
    // are shown.
    if (m_winSupport)
        m_winSupport->registerEventStoreChangeHandler(show);
    if (AIActionMapWidget *map = mapWidget()) {
        map->setGlobalEventStoreDisplayEnabled(show);
        map->reloadCalendar();
        map->reloadBackstageSettingsForCalendar();
    }
}

// ---------------------------------------------------------------------------------------------
// Undo and redo. A move record may carry the projects the tasks left and entered as the
// properties "oldProjectUID" / "newProjectUID" (text, or one text per task for code 9); without
// them the parent's project decides.

namespace {
QStringList asList(const QVariant &value)
{
    // Brings both shapes of a move record into one, so that the callers can go by index. A plain
    // text gives a list with one entry, and so does an invalid value: its single entry is empty,
    // and the list itself is not.
    return value.type() == QVariant::StringList || value.type() == QVariant::List ? value.toStringList()
                                                                                    : QStringList(value.toString());
}

// Puts uid under parent and, when the target project is known and differs, into that project
// with its subtasks. False when a write was refused.
bool restoreParent(ActionModel *model, const QString &uid, const QString &parent, const QString &recordedProject)
{
    QString project = recordedProject;
    // The project of the parent outweighs the recorded one. The parent may have been moved since
    // the step was recorded, and a subtask has to stand in the project of its parent. The record
    // decides only for a task that goes back to the top level or whose parent names no project.
    if (!parent.isEmpty()) {
        const QString parentProject = model->getProjectUIDForUID(parent);
        if (!parentProject.isEmpty())
            project = parentProject;
    }
    // The project goes first, the parent second. A task that already stands in the right project
    // is not moved, so a change of parent alone costs one write. An empty list from the move means
    // that nothing was moved, and the parent is then left alone as well.
    if (!project.isEmpty() && project != model->getProjectUIDForUID(uid)
        && model->moveUIDListToProject({ uid }, project, false).isEmpty())
        return false;
    // The caller shows the list once for the whole step.
    return model->setSuperUIDForUID(parent, uid, QString(), true);
}
}

void MainWindowQMLIntegrated::gotNewUndoObject(UndoRedoObject *undo)
{
    if (!undo)
        return;
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::gotNewUndoObject" << undo->action() << undo->uid()
                   << undo->oldValue() << undo->newValue();
    // The newest record stands at the end, which is where stepHistory takes it from. The history
    // holds the records as QPointer, so one that is deleted elsewhere turns into null instead of a
    // dangling pointer.
    m_undoList.append(undo);
    // A new change makes the undone ones stale: replaying them would overwrite it.
    for (const QPointer<UndoRedoObject> &record : qAsConst(m_redoList)) {
        // The same record may stand in both lists, so it is deleted only when the undo list does
        // not hold it. deleteLater leaves it usable until control is back in the event loop.
        if (record && !m_undoList.contains(record))
            record->deleteLater();
    }
    m_redoList.clear();
    // Drops the oldest steps first. With a limit of 3 and the records a, b, c, d, the front record
    // a goes, and the three newest steps can still be undone.
    while (m_undoList.size() > undoLimit()) {
        QPointer<UndoRedoObject> oldest = m_undoList.takeFirst();
        if (oldest && !m_undoList.contains(oldest))
            oldest->deleteLater();
    }
    updateMenuEdit();
}

void MainWindowQMLIntegrated::forgetUndoHistory()
{
    // A record that stands in both lists gets deleteLater twice, which Qt allows: the object is
    // deleted once. The pointers are cleared right away, so no step can reach a record that is
    // only waiting for its deletion.
    for (const QPointer<UndoRedoObject> &record : qAsConst(m_undoList) + qAsConst(m_redoList)) {
        if (record)
            record->deleteLater();
    }
    m_undoList.clear();
    m_redoList.clear();
    updateMenuEdit();
}

namespace {
// Unread means that the query failed and must not be taken for a missing task. Purged is a row
// with deleted_flag 2. Kept covers all other rows, so a task that merely lies in the trash is
// Kept.
enum class Stored { Unread, Missing, Kept, Purged };

// How a task stands: emptying the trash leaves its tasks stored, purged.
Stored storedState(ActionModel *model, const QString &uid)
{
    bool found = false;
    int deleted = 0;
    // A null flag is read as 0, the value of a live task. The callback runs with the executed
    // query and may find no row, in which case found stays false and the answer is Missing, not
    // Kept.
    if (!XADBHelper::runOnDatabase(model->database(), QStringLiteral("select coalesce(deleted_flag, 0) from aiitems where uid=?"),
                                   { uid }, [&](QSqlQuery &query) {
                                       if (!query.next())
                                           return;
                                       found = true;
                                       deleted = query.value(0).toInt();
                                   }))
        return Stored::Unread;
    if (!found)
        return Stored::Missing;
    return deleted == 2 ? Stored::Purged : Stored::Kept;
}

// Whether the fields a date, duration or move step writes still hold what its other side left. A
// sync or another window may have changed them since (or removed the task): replaying the step
// would overwrite that newer change. A task removed for good or purged with the trash is not
// brought back or written to, and no task is put under a parent that is gone or in the trash,
// where no list would show it.
bool stillAsTheStepLeftIt(ActionModel *model, const UndoRedoObject *record, bool forward)
{
    // The codes as replayUndoRecord carries them out: 1 adds a task, 3 deletes or restores one, 5
    // completes or reopens, 7 sets the date or duration, 8 moves one task and 9 moves several. For
    // 1, 3 and 5 it is enough how the task is stored; a code not named here runs without a test.
    const int code = record->action();
    if (code == 1 || code == 3 || code == 5) {
        const Stored task = storedState(model, record->uid());
        // An occurrence its undo took away again is stored once more by the redo.
        const bool storedByTheStep = forward && record->property("repeatOccurrence").isValid();
        // A task whose state could not be read passes as well, since Unread is neither Purged nor
        // Missing. The step then runs, and its own writes decide.
        return task != Stored::Purged && (task != Stored::Missing || storedByTheStep);
    }
    if (code != 7 && code != 8 && code != 9)
        return true;
    // A move also needs the parents it is about to write, not only those the tasks stand under
    // now. A redo aims at the new parents and an undo at the old ones.
    if (code == 8 || code == 9) {
        QStringList parents = code == 9 ? asList(forward ? record->extraValue() : record->oldValue())
                                        : QStringList { (forward ? record->newValue() : record->oldValue()).toString() };
        // An empty parent means the top level and has no row to look for. Doubled uids would spoil
        // the comparison below: two tasks under the same parent p would give a list of 2, while
        // the query counts one row.
        parents.removeAll(QString());
        parents.removeDuplicates();
        // The parents are read together; an unread one lets the step run (its writes tell).
        int live = 0;
        if (!parents.isEmpty()
            && XADBHelper::runOnDatabase(model->database(),
                                         QStringLiteral("select count(*) from aiitems where coalesce(deleted_flag, 0)=0 and uid in (")
                                             + XADBHelper::placeholders(parents.size()) + QStringLiteral(")"),
                                         QVariantList(parents.cbegin(), parents.cend()), [&live](QSqlQuery &query) {
                                             if (query.next())
                                                 live = query.value(0).toInt();
                                         })
            && live != parents.size())
            return false;
    }
    // For code 9 the record holds three lists that belong together by index: newValue the moved
    // tasks, oldValue their old parents and extraValue their new ones. Codes 7 and 8 hold one task
    // in uid() with its old and new value. Both forms become lists here, so one loop serves them.
    const QStringList tasks = code == 9 ? asList(record->newValue()) : QStringList { record->uid() };
    // What must still be stored is the side opposite to the one about to be written: the old value
    // before a redo, the new one before an undo. Example: a date went from 1 May to 3 May; the
    // undo runs only while 3 May is stored, and a 5 May set meanwhile stays.
    const QVariant left = code == 9 ? (forward ? record->oldValue() : record->extraValue())
                                    : (forward ? record->oldValue() : record->newValue());
    const QStringList values = code == 9 ? asList(left) : QStringList { left.toString() };
    // The projects are compared only where the record carries them. Without the property value(i)
    // gives an empty text, and the test on the project is skipped while the one on the parent
    // still holds.
    const QVariant recordedProjects = record->property(forward ? "oldProjectUID" : "newProjectUID");
    const QStringList projects = code == 9 ? recordedProjects.toStringList() : QStringList { recordedProjects.toString() };
    const bool duration = record->field() == QLatin1String("duration");
    for (int i = 0; i < tasks.size(); ++i) {
        bool found = false;
        bool purged = false;
        QString review, minutes, parent, project;
        XADBHelper::runOnDatabase(model->database(),
                                  QStringLiteral("select review_dt, duration, super_uid, aiprojects_uid, "
                                                 "coalesce(deleted_flag, 0) from aiitems where uid=?"),
                                  { tasks.at(i) }, [&](QSqlQuery &query) {
                                      if (!query.next())
                                          return;
                                      found = true;
                                      review = query.value(0).toString();
                                      minutes = query.value(1).toString();
                                      parent = query.value(2).toString();
                                      project = query.value(3).toString();
                                      purged = query.value(4).toInt() == 2;
                                  });
        if (!found || purged)
            return false;
        const QString expected = values.value(i);
        if (code == 7 && duration) {
            if (minutes.isEmpty() != expected.isEmpty() || (!minutes.isEmpty() && minutes.toDouble() != expected.toDouble()))
                return false;
        } else if (code == 7) {
            // Compared as moments and not as text, so that two spellings of the same moment do not
            // count as a change.
            if (XABaseHelper::sqlStringToDateTime(review) != XABaseHelper::sqlStringToDateTime(expected))
                return false;
        } else if (parent != expected || (!projects.value(i).isEmpty() && project != projects.value(i))) {
            return false;
        }
    }
    return true;
}

// Whether a step on one task's own fields may leave the list as it stands with the task's row
// changed in place, as the commands do; reading a long list again for one row costs seconds. A
// repeating task's occurrence rows (its own and a stored occurrence's), a task the list does not
// show and an open one among the recently completed need the list read again.
bool rowFollowsInPlace(ActionModel *model, const QString &uid, bool endsOpen)
{
    // The row has to be in the list that is shown. Otherwise the step may have to bring it in, and
    // only a new reading can do that.
    const QModelIndex row = model->indexForUID(uid, QString());
    if (!row.isValid())
        return false;
    for (const QString &field : { QStringLiteral("repeat"), QStringLiteral("repeat_super_uid") }) {
        if (!row.sibling(row.row(), ActionModel::getColumnForFieldName(field)).data().toString().isEmpty())
            return false;
    }
    // Column 2 of the row above holds the key of the group. A top-level row has an invalid parent,
    // whose key is empty, so it does not count as recently completed. The group matters only for a
    // task that ends open, because such a task no longer belongs there.
    const QModelIndex above = row.parent();
    return !endsOpen || above.sibling(above.row(), 2).data().toString() != QLatin1String(ActionModel::recentlyCompletedKey());
}

// A completion moment of an undo record as stored text; empty (now) when it holds none.
QString completionText(const QVariant &value)
{
    // The record may hold the moment as a date or as text. A date is brought into the stored form,
    // while a text is passed on untouched once it proves readable.
    if (value.userType() == QMetaType::QDateTime)
        return value.toDateTime().isValid() ? XABaseHelper::toStoredDateTimeText(value.toDateTime()) : QString();
    const QString text = value.toString();
    return XABaseHelper::sqlStringToDateTime(text).isValid() ? text : QString();
}
}

// Carries out one step, backwards when forward is false, and brings the list and the counters into
// line. Three flags steer the end: stored tells that the writes landed, listFollows that the rows
// are right without a reload, and occurrenceRemoved that a repeating task's occurrence is due
// again. False means refused, and the caller then keeps the record where it is.
bool MainWindowQMLIntegrated::replayUndoRecord(UndoRedoObject *record, bool forward)
{
    ActionModel *model = currentModel();
    if (!model || !record)
        return false;
    const QString uid = record->uid();
    AIActionMapWidget *map = mapWidget();
    // A step of one task: the library's counts follow it.
    const ProjectListModel::TaskChange change(map && record->action() != 9 ? map->projectModel() : nullptr, uid);
    // The side of the record that the step writes. For code 9 this is not used as a value, because
    // newValue holds the moved tasks there and the parents are read separately.
    const QVariant value = forward ? record->newValue() : record->oldValue();
    // The tasks the step touches and their projects before it, so the library's counters follow.
    const QStringList touched = record->action() == 9 ? asList(record->newValue()) : QStringList { uid };
    // Has to be read before the writes. Afterwards the tasks name only the project they have come
    // to, and the one they left would keep its old count.
    QStringList projectsBefore;
    for (const QString &task : touched)
        projectsBefore << model->getProjectUIDForUID(task);
    bool listFollows = false;
    bool stored = true;
    bool occurrenceRemoved = false;
    // A code without a case of its own writes nothing and counts as done, so its record still
    // moves to the other list and does not block the steps behind it.
    switch (record->action()) {
    case 1:
    case 3: {
        // A deletion redone or an addition undone puts the task in the trash; the opposite restores
        // it. A restore from the trash (old value "1") goes the other way round.
        const bool restoreStep = record->action() == 3 && record->oldValue().toString() == QLatin1String("1");
        // For a deletion the right side is true, so the redo trashes the task and the undo brings
        // it back. For an addition or a restore it is false: the undo gives false == false, which
        // trashes the task, and the redo restores it.
        const bool toTrash = forward == (record->action() == 3 && !restoreStep);
        // The parent a restore left: the task stands under it in the trash only.
        const QString parent = restoreStep ? record->property("oldParentUID").toString() : QString();
        // Set only for a deletion whose task was an occurrence of a repeating one and got a stored
        // row just for this step. Additions and restores leave it invalid and skip the two blocks
        // below.
        const QVariant occurrence = record->action() == 3 && !restoreStep ? record->property("repeatOccurrence") : QVariant();
        // The removal is tried only on an undo, as the last part of the condition. When it is
        // refused, nothing has been taken away and the flow goes on to the ordinary way out of the
        // trash.
        if (occurrence.isValid() && !forward && model->removeRepeatInstance(uid)) {
            // A deleted occurrence: its stored copy goes again and its repeating task stands for it.
            // One the user gave more to since comes back as a task of its own. The Trash is
            // counted again as after the deletion.
            occurrenceRemoved = true;
            // No uid is passed, because the stored row is gone and has no project or contexts left
            // to ask for. The trash is named as the source, which also counts the completed tasks
            // again.
            itemCountInCurrentListChanged(QString(), QStringLiteral("GLOBAL DELETED"));
            break;
        }
        // A count of 0 means that the undo took the stored row away. If the row is still there,
        // because the undo left it as a task of its own, it is only deleted again below.
        if (occurrence.isValid() && forward
            && model->getValueForSQL(QStringLiteral("select count(*) from aiitems where uid=?"), { uid }).toInt() == 0) {
            // Stored again under the same uid, so that the record's next undo finds it, then deleted.
            stored = model->storeRepeatInstance(record->property("repeatTemplateUID").toString(), occurrence.toString(), uid)
                == uid;
            if (!stored)
                break;
        }
        // A subtask that was restored out of its parent needs a second write for the parent, so
        // both go through a helper with a transaction. The helper checks the outcome itself.
        if (!parent.isEmpty()) {
            stored = replayRestoreUnderParent(model, uid, parent, forward, &listFollows);
            break;
        }
        if (toTrash)
            listFollows = m_actionDockWidget->deleteItemWithUID(uid);
        else
            listFollows = m_actionDockWidget->undoDeleteItemWithUID(uid);
        // Done when the task stands as the step wants it (refused: the model told it); a task no
        // longer stored has nothing to do.
        const QVariant deleted =
            model->getValueForSQL(QStringLiteral("select coalesce(deleted_flag, 0) from aiitems where uid=?"), { uid });
        // Compares the stored flag with the wanted state. After a successful deletion the flag is
        // 1, and true == true counts as done. After a refused one it is still 0, false == true
        // fails, and the step stays in the history.
        stored = !deleted.isValid() || (deleted.toInt() != 0) == toTrash;
        break;
    }
    case 5:
        // An empty value stands for the open state and any other value for the moment of
        // completion. Undoing a completion therefore arrives here with an empty old value, and
        // undoing a reopening takes one of the later branches.
        if (value.toString().isEmpty() && record->property("repeatOccurrence").isValid()) {
            // A stored occurrence completed: it goes again, and its repeating task stands for it;
            // one the user gave more to since stays, open.
            occurrenceRemoved = model->removeRepeatInstance(uid);
            stored = occurrenceRemoved || model->uncompleteItem(uid);
        } else if (value.toString().isEmpty())
            stored = model->uncompleteItem(uid);
        else if (record->property("repeatOccurrence").isValid()
                 && model->getValueForSQL(QStringLiteral("select count(*) from aiitems where uid=?"), { uid }).toInt() == 0) {
            // Stored again under the same uid, so that the record's next undo finds it.
            const bool outermost = DBTransaction::depth(model->database()) == 0;
            {
                // Storing the occurrence and completing it belong together: a row stored but left
                // open would show a task that the user never had. The block closes the transaction
                // before the failure is told, so no message stands on screen while it is open.
                DBTransaction transaction(model->database());
                stored = transaction.isActive()
                    && model->storeRepeatInstance(record->property("repeatTemplateUID").toString(),
                                                  record->property("repeatOccurrence").toString(), uid)
                        == uid
                    && model->completeItem(uid, completionText(value)) && transaction.commit();
            }
            // The writes inside the transaction leave the telling to it.
            if (!stored && outermost)
                ActionModel::tellWriteFailed();
        } else
            // Completed again at the moment it was, not now; a task completed meanwhile is as the
            // step wants it.
            stored = model->checkAndMarkAsCompleted(uid, completionText(value))
                || !model->getValueForSQL(QStringLiteral("select completed_dt from aiitems where uid=?"), { uid })
                        .toString()
                        .isEmpty();
        // Only an ordinary task can be followed in its own row. A stored occurrence also changes
        // what its repeating task shows, so the list is read again for it by the common code after
        // the switch.
        if (stored && !record->property("repeatOccurrence").isValid() && rowFollowsInPlace(model, uid, value.toString().isEmpty())) {
            model->reloadItemWithUID(uid);
            listFollows = true;
        }
        break;
    case 7:
        // The setters show the new value in the task's row.
        if (record->field() == QLatin1String("duration"))
            stored = model->setDurationForUID(value.toString(), uid);
        else
            stored = model->setReviewDateForUID(value.toString(), uid);
        // The false says that the step does not end with a reopened task: a new date or duration
        // leaves the completion as it is, so the group of the recently completed does not matter.
        listFollows = stored && rowFollowsInPlace(model, uid, false);
        break;
    case 8:
    case 9: {
        // The tasks go back together or not at all; the writes leave the telling to this transaction.
        const bool outermost = DBTransaction::depth(model->database()) == 0;
        {
            // Opens before the first write. Each further write hangs on stored, so when the
            // transaction could not start, nothing is written at all.
            DBTransaction transaction(model->database());
            stored = transaction.isActive();
            if (record->action() == 8) {
                stored = stored
                    && restoreParent(model, uid, value.toString(),
                                     record->property(forward ? "newProjectUID" : "oldProjectUID").toString());
            } else {
                // The three lists belong together by index. Where a record carries no projects,
                // value(i) gives an empty text and restoreParent goes by the parent alone. The
                // loop ends at the first refusal, and the commit below is then not reached.
                const QStringList parents = asList(forward ? record->extraValue() : record->oldValue());
                const QStringList moved = asList(record->newValue());
                const QStringList projects = record->property(forward ? "newProjectUID" : "oldProjectUID").toStringList();
                for (int i = 0; stored && i < moved.size(); ++i)
                    stored = restoreParent(model, moved.at(i), parents.value(i), projects.value(i));
            }
            stored = stored && transaction.commit();
        }
        if (!stored) {
            // A step read into the list before the refusal is read again as stored.
            m_actionDockWidget->reloadWithFilterApplied(true, true);
            // Inside another transaction the failure belongs to the outer one, which does the
            // telling; a message here would be a second one for the same step.
            if (outermost)
                ActionModel::tellWriteFailed();
            break;
        }
        // A list that does not choose its tasks by project keeps the rows (it shows no subtask under
        // its parent), as the move itself did: reading Everything again for one task costs seconds
        // in a large library.
        if (map && map->model() == model) {
            // Collects everything whose row may look different after the move: the tasks, their
            // subtasks and the parents on both sides, together with the projects before and after.
            // From these the map decides whether its rows can stay. When another model is on
            // screen this is skipped and the list is reloaded.
            QStringList rows = touched;
            QStringList projects = projectsBefore;
            for (const QString &task : touched) {
                rows += model->getSubtasksUIDListForTaskUID(task, QString());
                projects << model->getProjectUIDForUID(task);
            }
            // The parents' rows tell whether they hold subtasks.
            const bool single = record->action() == 8;
            rows += single ? QStringList { record->oldValue().toString(), record->newValue().toString() }
                           : asList(record->oldValue()) + asList(record->extraValue());
            rows.removeAll(QString());
            rows.removeDuplicates();
            listFollows = map->moveRowsFollowed(rows, projects);
        }
        break;
    }
    default:
        break;
    }
    // Leaves before the reload and the counters, since a refused step has changed nothing that
    // they would have to follow. The cases that had already touched the list have read it again
    // themselves.
    if (!stored)
        return false;
    if (!listFollows)
        m_actionDockWidget->reloadWithFilterApplied(true, true);
    // The series' occurrence is due again where the stored one stood.
    if (occurrenceRemoved)
        readTheDayAgain();
    if (record->action() == 5 || record->action() == 8 || record->action() == 9)
        recountAfterReplay(touched, projectsBefore, record->action() == 5);
    else if (record->action() == 7)
        // As the date command itself does: the badge, the reminders and My Day follow the date.
        updateAppBadge();
    return true;
}

// A restore of a subtask took it from under its parent: its redo takes it away again before the
// restore, its undo puts it back after the deletion. Both writes land, each with its change-log
// row, or none; the list's own restore or deletion runs between them.
bool MainWindowQMLIntegrated::replayRestoreUnderParent(ActionModel *model, const QString &uid, const QString &parent,
                                                       bool forward, bool *listFollows)
{
    // Asked before the transaction below opens, which would itself raise the depth. Zero means
    // that no other transaction is around this one, so a failure has to be told here.
    const bool outermost = DBTransaction::depth(model->database()) == 0;
    bool stored;
    {
        DBTransaction transaction(model->database());
        // A redo first lifts the task out from under its parent, while it still lies in the trash.
        // On an undo there is nothing to write yet, and stored only says whether the transaction
        // is open.
        stored = transaction.isActive() && (!forward || model->setSuperUIDForUID(QString(), uid, QString(), true));
        if (stored)
            *listFollows = forward ? m_actionDockWidget->undoDeleteItemWithUID(uid)
                                   : m_actionDockWidget->deleteItemWithUID(uid);
        // Done when the task stands as the step wants it; a task no longer stored has nothing to do.
        bool read = false;
        QVariant deleted;
        if (stored)
            deleted = model->getValueForSQL(QStringLiteral("select coalesce(deleted_flag, 0) from aiitems where uid=?"),
                                            { uid }, &read);
        // A missing row and a failed query both give an invalid value, so the read flag tells them
        // apart. A redo wants the flag at 0: (0 != 0) != true holds. An undo wants it set: (1 !=
        // 0) != false holds.
        stored = stored && read && (!deleted.isValid() || (deleted.toInt() != 0) != forward);
        // Only on an undo, and only after the deletion. The parent may itself be in the trash, and
        // a task that is still live would vanish from the lists under it.
        if (stored && deleted.isValid() && !forward)
            stored = model->setSuperUIDForUID(parent, uid, QString(), true);
        stored = stored && transaction.commit();
    }
    if (!stored) {
        // The list and the counts read during the step show what is stored again.
        *listFollows = false;
        m_actionDockWidget->reloadWithFilterApplied(true, true);
        itemCountInCurrentListChanged(uid, QStringLiteral("GLOBAL DELETED"));
        // The writes inside the transaction leave the telling to it.
        if (outermost)
            ActionModel::tellWriteFailed();
    }
    return stored;
}

void MainWindowQMLIntegrated::recountAfterReplay(const QStringList &tasks, const QStringList &projectsBefore,
                                                 bool completion)
{
    AIActionMapWidget *map = mapWidget();
    ActionModel *model = currentModel();
    if (!map || !model)
        return;
    // Each list is counted once, however many tasks the step moved.
    QStringList projects { map->selectedLibraryUID() };
    for (int i = 0; i < tasks.size(); ++i)
        projects << projectsBefore.value(i) << model->getProjectUIDForUID(tasks.at(i));
    if (completion)
        projects << QStringLiteral("GLOBAL COMPLETED");
    // Empty texts come from tasks without a project. Example of the doubles: completing a task of
    // project A while A is open collects A three times and the completed list once, and after this
    // two lists are counted instead of four.
    projects.removeAll(QString());
    projects.removeDuplicates();
    for (const QString &project : qAsConst(projects))
        map->updateProjectCounterForUID(project);
    // A move leaves the contexts' counts as they are; a completion changes them.
    if (completion)
        map->reloadContextCountForContextUIDList(model->getContextUIDListForItemUID(tasks.value(0), QStringLiteral("ALL")));
    updateAppBadge();
    updateMenuEdit();
}

void MainWindowQMLIntegrated::undo()
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::undo()" << m_undoList.size();
    stepHistory(false);
}

void MainWindowQMLIntegrated::redo()
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::redo()" << m_redoList.size();
    stepHistory(true);
}

// Replays the newest record of one list and moves it to the other; the text being edited takes
// the step instead while one task is edited.
void MainWindowQMLIntegrated::stepHistory(bool forward)
{
    AIActionMapWidget *map = mapWidget();
    if (!m_actionDockWidget || !map)
        return;
    if (m_actionDockWidget->selectedRows().size() == 1 && map->isEditing()) {
        // The title editor takes the step only if it has typed text for it. The method then
        // returns without touching the records, because a step in the text is not part of the task
        // history.
        if (forward ? map->isRedoTextAvailable() : map->isUndoTextAvailable()) {
            if (forward)
                map->redoText();
            else
                map->undoText();
            return;
        }
        // Nothing typed to take back (a task just added): the step goes to the list.
        map->endEdit(false);
    }
    // References, so that the changes below reach the members themselves. Undo and redo are the
    // same code with the two lists exchanged.
    QList<QPointer<UndoRedoObject>> &from = forward ? m_redoList : m_undoList;
    QList<QPointer<UndoRedoObject>> &to = forward ? m_undoList : m_redoList;
    // An entry turns null when its record was deleted elsewhere. Such entries are dropped from the
    // end, so that the user's command reaches the newest step that still exists and does not seem
    // to do nothing.
    while (!from.isEmpty() && !from.last())
        from.removeLast();
    if (from.isEmpty()) {
        updateMenuEdit();
        return;
    }
    UndoRedoObject *record = from.last();
    qCDebug(lcApp) << (forward ? "REDO ITEM: " : "UNDO ITEM: ") << record->action() << record->field()
                   << record->oldValue() << record->newValue() << record->uid();
    // A shared project without write access keeps the record where it is, and says why.
    if (currentModel()->isTaskReadOnly(record->uid()) || isCurrentListReadOnly()) {
        qCInfo(lcApp) << (forward ? "redo" : "undo") << "refused: read-only shared project";
        ActionModel::showReadOnlyAccessMessage();
        updateMenuEdit();
        return;
    }
    if (!stillAsTheStepLeftIt(currentModel(), record, forward)) {
        // The newer change stays; the history goes on with the steps before this one.
        qCInfo(lcApp) << (forward ? "redo" : "undo") << "skipped: the task changed since";
        from.removeLast();
        // The step leaves the history for good, so its record is deleted, unless it stands in one
        // of the lists a second time and will still be used from there.
        if (!to.contains(record) && !from.contains(record))
            record->deleteLater();
        // The list shows the task as it stands now.
        m_actionDockWidget->reloadWithFilterApplied(true, true);
        UserPrompt::tellOnce(tr("The task was changed since."),
                             tr("The task was changed after this step, here, in another window or by a sync. The "
                                "newer change is kept, and the step is skipped."),
                             tr("OK"));
        updateMenuEdit();
        return;
    }
    // Refused: the record stays last in its list, so the same command tries the step again, for
    // example once the database can be written to.
    if (!replayUndoRecord(record, forward)) {
        updateMenuEdit();
        return;
    }
    // The record changes lists only after the step has succeeded. That keeps the history in line
    // with what is stored: steps that took effect on one side, steps that can be repeated on the
    // other.
    to.append(record);
    from.removeLast();
    if (map->selectedLibraryUID() == QLatin1String(kDashboard))
        reloadCurrentProjectSelection();
    updateMenuEdit();
}

// ---------------------------------------------------------------------------------------------
// Change propagation, day-break and badge

void MainWindowQMLIntegrated::changePropagatorForProjects(QString modifiedProjectUID)
{
    // An empty uid stands for all projects, not for none. The overload without an argument depends
    // on that.
    if (modifiedProjectUID.isEmpty())
        emit propagateChangesToAllProjects();
    else
        emit propagateChangesToProject(modifiedProjectUID);
}
void MainWindowQMLIntegrated::changePropagatorForProjects() { changePropagatorForProjects(QString()); }
void MainWindowQMLIntegrated::changePropagatorForTasks(QString modifiedTaskUID) { emit propagateChangesToTask(modifiedTaskUID); }

void MainWindowQMLIntegrated::contextDataChanged(QString uid)
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::contextDataChanged(QString uid)" << uid;
    updateMenuProject();
    if (m_actionDockWidget)
        m_actionDockWidget->updateTopView();
    if (AIActionMapWidget *map = mapWidget())
        map->reloadValuesForCurrentSettingsInspector();
}

void MainWindowQMLIntegrated::showChangedProject(const QString &uid)
{
    // The part that both projectDataChanged overloads share. The one that takes a uid reloads the
    // settings inspector in addition, while the one that takes an index ends with this.
    updateMenuProject();
    AIActionMapWidget *map = mapWidget();
    // The root node shows one project, so it is drawn again only when that project is the changed
    // one.
    if (map && map->rootNodeSectionProjectUID() == uid)
        map->reloadRootNode();
    if (m_actionDockWidget)
        m_actionDockWidget->updateTopView();
}

void MainWindowQMLIntegrated::projectDataChanged(QString uid)
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::projectDataChanged(QString uid)" << uid;
    showChangedProject(uid);
    if (AIActionMapWidget *map = mapWidget())
        map->reloadValuesForCurrentSettingsInspector();
}

void MainWindowQMLIntegrated::projectDataChanged(QModelIndex qmi, QModelIndex old)
{
    Q_UNUSED(old)
    const QString uid = qmi.sibling(qmi.row(), 2).data().toString();
    qCDebug(lcApp) << "CHECK ACTIONMODEL FOR PROJECT UID: " << uid;
    showChangedProject(uid);
}

void MainWindowQMLIntegrated::taskWithUIDInvalidated(QString taskUID, bool fullReloadIfNotFound)
{
    if (ActionModel *model = currentModel())
        model->reloadItemWithUID(taskUID, fullReloadIfNotFound);
}
void MainWindowQMLIntegrated::taskWithUIDInvalidated(QString taskUID) { taskWithUIDInvalidated(taskUID, false); }

void MainWindowQMLIntegrated::projectWithUIDInvalidated(QString projectUID)
{
    if (AIActionMapWidget *map = mapWidget())
        map->reloadProject(projectUID);
}

void MainWindowQMLIntegrated::contextWithUIDInvalidated(QString contextuid)
{
    if (AIActionMapWidget *map = mapWidget())
        map->reloadContext(contextuid);
}

void MainWindowQMLIntegrated::itemCountForContextUIDChanged(QString contextUID)
{
    AIActionMapWidget *map = mapWidget();
    if (!map)
        return;
    map->updateContextCounterForUID(contextUID);
    map->repaint();
    map->reloadScopeBarAfterChanges(false, true);
}

// Counts again the lists that a changed task can have touched: the open one, the project and
// contexts of the task, and the list it came from. Either text may be empty and then skips its
// part; the replay of an undo step passes no task when the stored row is already gone.
void MainWindowQMLIntegrated::itemCountInCurrentListChanged(QString updatedActionItemUID, QString sourceProjectUID)
{
    AIActionMapWidget *map = mapWidget();
    if (!map)
        return;
    const QString selected = map->selectedLibraryUID();
    map->updateProjectCounterForUID(selected);
    ActionModel *model = currentModel();
    if (!updatedActionItemUID.isEmpty() && model) {
        qCDebug(lcApp) << "processing updated uid:" << updatedActionItemUID;
        const QString project = model->getProjectUIDForUID(updatedActionItemUID);
        // The open list was counted above, so the project is counted only when it is another one.
        if (!project.isEmpty() && project != selected)
            map->updateProjectCounterForUID(project);
        const QStringList contexts = model->getContextUIDListForItemUID(updatedActionItemUID, QString());
        qCDebug(lcApp) << "processing contexts:" << contexts;
        for (const QString &context : contexts)
            map->updateProjectCounterForUID(context);
    }
    if (!sourceProjectUID.isEmpty() && sourceProjectUID != selected) {
        // A completed task that enters or leaves the trash changes both counts, so the completed
        // list is counted along with the trash.
        map->updateProjectCounterForUID(sourceProjectUID);
        if (sourceProjectUID == QLatin1String("GLOBAL DELETED"))
            map->updateProjectCounterForUID(QStringLiteral("GLOBAL COMPLETED"));
    }
    updateAppBadge();
    updateMenuEdit();
}

void MainWindowQMLIntegrated::itemCountInCurrentListChanged(QString updatedActionItemUID)
{
    itemCountInCurrentListChanged(updatedActionItemUID, QString());
}

void MainWindowQMLIntegrated::itemDateChanged(QString itemUID)
{
    Q_UNUSED(itemUID)
    updateAppBadge();
    AIActionMapWidget *map = mapWidget();
    // A new date can move the task to another day in this list, so it is refreshed as at the
    // change of the day. Other lists are left to their own updates.
    if (map && m_actionDockWidget && map->selectedLibraryUID() == QLatin1String(kReviewNextSteps))
        m_actionDockWidget->dayBreakUpdate(true);
}

void MainWindowQMLIntegrated::reloadAfterSync()
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::reloadAfterSync()";
    // A call that arrives during the preparation at startup is dropped and not put off; nothing
    // remembers it for later.
    if (m_startupPrepIsRunning)
        return;
    // A sync pull writes tasks without change-log rows.
    if (AIActionMapWidget *map = mapWidget())
        map->reloadLibrary();
    if (m_actionDockWidget)
        m_actionDockWidget->reloadWithFilterApplied(true, false);
    // The counter and the reminders normally read only what the change log names. After a pull
    // that log does not tell the whole story, so they have to start over.
    readTheDayAgain();
}

void MainWindowQMLIntegrated::readTheDayAgain()
{
    // The invalidation and the order to read everything come before the badge request below. The
    // request only starts a timer, and by the time it fires both know that their kept results no
    // longer count.
    m_badgeCounter.invalidate();
    if (m_reminders)
        m_reminders->readAllAtNextChange();
    updateAppBadge();
    XAMyDayHandler *myDay = globalMyDayHandler();
    if (myDay && myDay->isMyDayOverlayVisible()) {
        qCDebug(lcApp) << "MyDay Window is on screen > reloading";
        myDay->reloadModelRequested(QString());
    }
}

void MainWindowQMLIntegrated::viewShowRefreshAllTriggered() { reloadAfterSync(); }

void MainWindowQMLIntegrated::mapRequestsClosePicker()
{
    if (m_quickAddInspector)
        m_quickAddInspector->closeAllPicker();
}

// Gives the real time that passes until the next local day, not the difference on the clock face.
// On a day when the clocks go back by an hour, the wait from midnight is 25 hours or 90,000,000
// ms; a fixed 24 hours would ring an hour early.
qint64 MainWindowQMLIntegrated::msecsToNextDaybreak(const QDateTime &now)
{
    const QDateTime local = now.toLocalTime();
    // The next day's first moment: where the clocks go forward at midnight, 00:00 does not exist
    // and a wait for it would come out as none at all.
    return local.msecsTo(local.date().addDays(1).startOfDay(Qt::LocalTime));
}

void MainWindowQMLIntegrated::setNextDaybreakTimer()
{
    const QDateTime now = ActionModel::currentDateTime().toLocalTime();
    const qint64 interval = msecsToNextDaybreak(now);
    // The timer is created and connected once. Later calls only start it again with a new
    // interval, which replaces the old one, so the slot stays connected a single time.
    if (!m_dayBreakTimer) {
        m_dayBreakTimer = new QTimer(this);
        m_dayBreakTimer->setObjectName(QStringLiteral("dayBreakTimer"));
        connect(m_dayBreakTimer, SIGNAL(timeout()), this, SLOT(dayBreakUpdate()));
    }
    // At least 1 ms, so that a result of 0 or less cannot make the timer fire without a pause.
    // QTimer takes an int, and a day of about 86,400,000 ms fits well below its limit of
    // 2,147,483,647.
    m_dayBreakTimer->start(int(qMax<qint64>(interval, 1)));
    qCDebug(lcApp) << "Daybreak Timer in " << interval << " ms" << now << " to " << now.addMSecs(interval);
}

// Moves everything that depends on the date to the new day: the list, the calendar, the badge, the
// reminders and My Day when it is visible. The timer repeats by itself, with the remainder of the
// day on which it was started, so it is stopped here and set anew for the length of the new day.
void MainWindowQMLIntegrated::dayBreakUpdate()
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::dayBreakUpdate()";
    if (m_dayBreakTimer && m_dayBreakTimer->isActive())
        m_dayBreakTimer->stop();
    if (m_actionDockWidget)
        m_actionDockWidget->dayBreakUpdate(true);
    if (AIActionMapWidget *map = mapWidget())
        map->reloadCalendar();
    setNextDaybreakTimer();
    updateAppBadge();
    reloadReminders();
    if (globalIsMyDayViewVisible() && globalMyDayHandler())
        globalMyDayHandler()->updateModelForMyDay();
}

void MainWindowQMLIntegrated::reloadReminders()
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::reloadReminders()";
    if (m_reminders)
        m_reminders->registerNotifications();
}

// A burst of notices (a sync pull, an import) updates the badge and the reminder queue once:
// the work runs from a zero-delay timer that all notices of one pass of the event loop share. Both
// read again only the tasks written since (the change log names them), not the whole library.
void MainWindowQMLIntegrated::updateAppBadge()
{
    // Created at the first request. A single-shot timer is already inactive when its slot runs, so
    // a notice that arrives while the badge is being worked out starts another round and is not
    // swallowed.
    if (!m_badgeTimer) {
        m_badgeTimer = new QTimer(this);
        m_badgeTimer->setSingleShot(true);
        m_badgeTimer->setInterval(0);
        connect(m_badgeTimer, &QTimer::timeout, this, &MainWindowQMLIntegrated::updateAppBadgeNow);
    }
    if (!m_badgeTimer->isActive())
        m_badgeTimer->start();
}

void MainWindowQMLIntegrated::updateAppBadgeNow()
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::updateAppBadge()";
    if (m_reminders)
        m_reminders->followChanges();
    // Not every change reaches My Day as a reload of its own (a task deleted here did not).
    if (XAMyDayHandler *myDay = globalMyDayHandler())
        myDay->followChanges();
    // The overlay on the taskbar button exists from Windows 7 on, so on older versions the count
    // would have nowhere to go. The reminders and My Day above are brought up to date there all
    // the same.
    if (QOperatingSystemVersion::currentType() == QOperatingSystemVersion::Windows
        && QOperatingSystemVersion::current() < QOperatingSystemVersion::Windows7)
        return;
    // In a turn of its own: the first reading of each (the whole library at the start) takes a
    // frame or more.
    QTimer::singleShot(0, this, [this]() { countAppBadge(); });
}

void MainWindowQMLIntegrated::countAppBadge()
{
    // Read beside the reminders' first reading of the day, both take twice as long: the count
    // waits for it, in a turn of its own.
    if (m_reminders && m_reminders->isReadingApart()) {
        // Several requests may arrive while the reading runs; the unique connection lets them
        // share one wake-up. It is queued, so the count starts after the object that emitted the
        // signal has finished taking over its results.
        connect(m_reminders, &XALoadRemindersFromDatabase::readApartTakenOver, this,
                &MainWindowQMLIntegrated::countAppBadge,
                Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
        return;
    }
    // The wait is over. Left in place, the connection would start a count each time the reminders
    // take over another reading.
    if (m_reminders)
        disconnect(m_reminders, &XALoadRemindersFromDatabase::readApartTakenOver, this,
                   &MainWindowQMLIntegrated::countAppBadge);
    // Read beside the reminders: from here on the counter follows the changes since that reading.
    if (const std::shared_ptr<NextStepsCounter::Reading> reading = std::exchange(m_badgeReading, nullptr))
        m_badgeCounter.adopt(*reading);
    // Type 1 counts the next steps of today, type 2 the overdue ones and type 3 the tasks in the
    // inbox. With any other value the count stays 0, and that is still passed to the taskbar, so a
    // number shown earlier does not remain.
    const int badgeType = QSettings().value(QStringLiteral("appIconBadge"), 1).toInt();
    int count = 0;
    ActionModel *model = currentModel();
    QDateTime from;
    QDateTime till;
    if (model && badgeWindow(badgeType, &from, &till)) {
        count = m_badgeCounter.count(model, from, till);
        qCDebug(lcApp) << (badgeType == 1 ? "SET BADGE FOR TODAY TO " : "SET BADGE FOR OVERDUE TO ") << count;
    } else if (badgeType == 3 && mapWidget()) {
        count = mapWidget()->projectCounterForUID(QLatin1String(kInbox));
        qCDebug(lcApp) << "SET BADGE FOR INBOX TO " << count;
    }
    if (m_taskBar)
        m_taskBar->setBadge(count);
}

// Gives the span of time for the badge types that count by date. For other types it returns false
// and leaves both outputs untouched, so the caller may use them only after a true result. The day
// comes from the model's own clock, taken in local time.
bool MainWindowQMLIntegrated::badgeWindow(int badgeType, QDateTime *from, QDateTime *till) const
{
    const QDate today = ActionModel::currentDateTime().toLocalTime().date();
    const QDateTime dayStart = today.startOfDay(Qt::LocalTime);
    if (badgeType == 1) {
        *from = dayStart;
        *till = QDateTime(today, QTime(23, 59), Qt::LocalTime);
        return true;
    }
    // The start stays an invalid date, which leaves the span open to the past, and the end is the
    // first moment of today. On 10 May everything dated before that day began is covered, and
    // tasks of the day itself are not.
    if (badgeType == 2) {
        *from = QDateTime();
        *till = dayStart;
        return true;
    }
    return false;
}

void MainWindowQMLIntegrated::readBadgeWithReminders()
{
    // The badge's first count reads the whole library as the reminders' first reading does: it
    // is read on their connection, after them, instead of holding this thread a tenth of a second
    // or more at 100 000 tasks.
    ActionModel *model = currentModel();
    QDateTime from;
    QDateTime till;
    // Only the two types that count by date have something to read ahead. The inbox count comes
    // from the map, so for it the method ends here.
    if (!m_reminders || !model || !badgeWindow(QSettings().value(QStringLiteral("appIconBadge"), 1).toInt(), &from, &till))
        return;
    // The member and the callback share the object, so it lives on for the reading even if this
    // controller lets go of it first. countAppBadge takes it over only after the reminders no
    // longer report a reading under way, so the two sides do not use it at the same time.
    auto reading = std::make_shared<NextStepsCounter::Reading>(NextStepsCounter::prepare(model, from, till));
    m_badgeReading = reading;
    m_reminders->alsoReadApart([reading](const QSqlDatabase &db) { NextStepsCounter::read(*reading, db); });
}

void MainWindowQMLIntegrated::moveAllOverdueToToday()
{
    // The dialog blocks until it is answered, so it is opened from the event loop, after the click
    // or signal that asked for it has returned.
    QTimer::singleShot(1, this, &MainWindowQMLIntegrated::_moveAllOverdueToToday);
}

void MainWindowQMLIntegrated::_moveAllOverdueToToday()
{
    XAQMLHelper dialog;
    const int answer = dialog.execDialogForApplication(
        tr("Move all Overdue items to Today"), tr("Move all Overdue items to Today"),
        tr("Do you really want to reschedule the next review of all overdue items for today? This action cannot be "
           "undone."),
        QString(), QString(), tr("Cancel"), tr("Move to Today"));
    qCDebug(lcApp) << "DIALOG RETURN VALUE: " << answer;
    // Only an express confirmation goes on. Any other result, such as cancelling, leaves the tasks
    // alone, which matters because this change does not enter the undo history.
    if (answer != XAQMLHelper::ConfirmButton)
        return;
    if (AIActionMapWidget *map = mapWidget())
        map->moveAllOverdueToToday();
    emit requestUpdateAppBadgeOnUIThread();
}

// ---------------------------------------------------------------------------------------------
// Comment inspector windows

void MainWindowQMLIntegrated::showCommentInspector(QString uid, int itemType)
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::showCommentInspector" << uid << itemType;
    // With this setting the note opens inside the main window, and no window of its own is created
    // or kept in m_commentInspectors. closeCommentInspector asks for the same setting.
    if (QSettings().value(QStringLiteral("displayCommentEditorInplace"), false).toBool()) {
        loadAppCommentInspector(uid, itemType);
        return;
    }
    // There is at most one window for a uid. Asking again brings the existing one to the front,
    // with whatever the user has typed into it, and does not load the note a second time.
    if (AICommentInspector *window = m_commentInspectors.value(uid)) {
        window->show();
        window->raise();
        return;
    }
    // Created without a parent, so nothing deletes it by itself. closeCommentInspector and
    // closeAllCommentInspectors are responsible for that.
    auto *window = new AICommentInspector;
    connect(window, SIGNAL(closeRequested(QString)), this, SLOT(closeCommentInspector(QString)));
    connect(window, SIGNAL(projectCommentUpdated(QString)), this, SLOT(projectDataChanged(QString)));
    connect(window, SIGNAL(contextCommentUpdated(QString)), this, SLOT(contextDataChanged(QString)));
    // The model has to be set before one of the showFor calls below, since the note is looked up
    // through it.
    window->setModel(currentModel());
    if (itemType == 1)
        window->showForProject(uid, true);
    else if (itemType == 2)
        window->showForContext(uid, true);
    else
        window->showForTask(uid, true);
    m_commentInspectors.insert(uid, window);
}

void MainWindowQMLIntegrated::showCommentInspector(QString uid) { showCommentInspector(uid, 0); }
void MainWindowQMLIntegrated::showCommentInspectorForProject(QString uid) { showCommentInspector(uid, 1); }
void MainWindowQMLIntegrated::showCommentInspectorForContext(QString uid) { showCommentInspector(uid, 2); }

// Saves the note, hides its window and deletes it a little later. The request usually comes from a
// signal of that very window, and deleting it at once would destroy the object whose code is still
// running.
void MainWindowQMLIntegrated::closeCommentInspector(QString uid)
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::closeCommentInspector(QString uid)" << uid;
    if (QSettings().value(QStringLiteral("displayCommentEditorInplace"), false).toBool()) {
        unloadAppCommentInspector();
        return;
    }
    // Taken out of the map at the start. If the same note is opened again during the short wait,
    // showCommentInspector finds no entry and builds a new window instead of raising the one that
    // is about to go.
    AICommentInspector *window = m_commentInspectors.take(uid);
    if (!window)
        return;
    // Saving comes before the disconnect, so that a note update signalled by the save still
    // reaches this controller and the views are refreshed.
    window->saveCachedUpdate();
    disconnect(window, nullptr, this, nullptr);
    // Asked before hide(), because a hidden window no longer has the keyboard and the answer would
    // be false.
    const bool hadKeyboard = window->view() && QGuiApplication::focusWindow() == window->view();
    window->hide();
    // The keyboard goes back to the list the note was opened from.
    if (hadKeyboard)
        if (auto *main = qobject_cast<QWindow *>(m_rootObject.data()))
            main->requestActivate();
    // Closing the same note twice in quick succession would put the second window over the first
    // in the map, and nobody would delete the first. It is therefore handed to deleteLater here.
    if (AICommentInspector *older = m_closingCommentInspectors.value(uid))
        if (older != window)
            older->deleteLater();
    m_closingCommentInspectors.insert(uid, window);
    QTimer::singleShot(100, this, &MainWindowQMLIntegrated::_closeCommentInspector);
}

void MainWindowQMLIntegrated::_closeCommentInspector()
{
    // One run empties the whole map, so the timer of a second window closed shortly after may find
    // nothing left to do. Running from the timer, no call of the windows is on the stack any more.
    for (AICommentInspector *window : qAsConst(m_closingCommentInspectors))
        delete window;
    m_closingCommentInspectors.clear();
}

void MainWindowQMLIntegrated::closeAllCommentInspectors()
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::closeAllCommentInspectors()";
    // The same steps as for a single window, but the deletion at the end is direct: a timer would
    // need an event loop, which may not run again when the program is ending. The open windows are
    // saved one by one before any of them is deleted.
    for (auto it = m_commentInspectors.begin(); it != m_commentInspectors.end(); ++it) {
        AICommentInspector *window = it.value();
        // A pending edit is not lost at shutdown.
        window->saveCachedUpdate();
        window->hide();
        disconnect(window, nullptr, this, nullptr);
        if (AICommentInspector *older = m_closingCommentInspectors.value(it.key()))
            if (older != window)
                delete older;
        m_closingCommentInspectors.insert(it.key(), window);
    }
    m_commentInspectors.clear();
    _closeCommentInspector();
}

// Opens a note in the editor inside the main window. The type chooses where the note is read: 0
// for a task, 1 for a project and 2 for a context. The editor item is loaded first, and the note
// is then handed to it through the comment handler, together with whether it may be changed.
void MainWindowQMLIntegrated::loadAppCommentInspector(QString uid, int itemType)
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::loadAppCommentInspector" << uid << itemType;
    ActionModel *model = currentModel();
    if (!model || !m_rootObject)
        return;
    // storeInplaceComment writes only when the uid in the editor equals this one, so it has to be
    // set for each note that is opened.
    m_inplaceCommentUID = uid;
    m_inplaceCommentType = itemType;
    m_inplaceCloseRefused = false;
    // A direct call returns only after the QML function has run, so the editor can be looked up
    // right below. A queued call would find nothing yet.
    QMetaObject::invokeMethod(m_rootObject.data(), "loadCommentInspector", Qt::DirectConnection);
    QString note;
    if (itemType == 0)
        note = model->getHTMLCommentForUID(uid);
    else if (itemType == 1)
        note = XADBHelper::noteAsHTML(model->getProjectCommentForProjectUID(uid));
    else if (itemType == 2)
        note = XADBHelper::noteAsHTML(model->getContextCommentForContextUID(uid));
    // Tables too large to lay out are left out of what is shown, and the note is only shown.
    bool cut = false;
    note = XADBHelper::htmlWithinTableBounds(note, &cut);
    // Kept for the moment of storing: writing back a shortened note would delete the tables that
    // were left out, so storeInplaceComment skips it.
    m_inplaceCommentCut = cut;
    QObject *loader = findInRoot(QStringLiteral("applicationCommentInspector_"));
    QObject *editor = loader ? loader->property("item").value<QObject *>() : nullptr;
    if (!editor)
        return;
    if (m_commentHandler) {
        m_commentHandler->setEditorItem(editor);
        m_commentHandler->setModel(model);
        m_commentHandler->loadComment(note, uid, itemType);
    }
    // A task follows the access rights of its project, and a project its own. A context is tied to
    // neither and can be edited, unless parts of its note had to be left out.
    bool readOnly = false;
    if (itemType == 0)
        readOnly = model->isProjectReadOnly(true, model->getProjectUIDForUID(uid));
    else if (itemType == 1)
        readOnly = model->isProjectReadOnly(true, uid);
    editor->setProperty("itemIsReadOnly", readOnly || cut);
    if (cut)
        AICommentInspector::tellShownWithoutTables();
    QMetaObject::invokeMethod(editor, "activateInputFocus", Qt::DirectConnection);
    if (note.isEmpty())
        QMetaObject::invokeMethod(editor, "setupInputForEmptyComment", Qt::DirectConnection);
}

void MainWindowQMLIntegrated::loadAppCommentInspector(QString uid) { loadAppCommentInspector(uid, 0); }

void MainWindowQMLIntegrated::hideCommentInspector()
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::hideCommentInspector()";
    // A note not written (refused, or its item removed for good) stays on screen once, to be saved
    // again or copied (the write told why). Closed again, the note of an item that is gone goes; any
    // other is tried once more and goes, written or refused again.
    const bool closedAgain = std::exchange(m_inplaceCloseRefused, false);
    // The order of the conditions matters, because storeInplaceComment writes. When the item is
    // already known to be gone at the second closing, the call is not reached; in all other cases
    // the note is tried before the editor may close.
    if (!(closedAgain && m_inplaceCommentGone) && !storeInplaceComment() && !closedAgain) {
        m_inplaceCloseRefused = true;
        return;
    }
    // The editor is unloaded from the event loop and not inside the call, which may have come from
    // the editor itself.
    QTimer::singleShot(1, this, &MainWindowQMLIntegrated::unloadAppCommentInspector);
}

// Writes the text of the in-place editor if the user changed it. True means written or nothing to
// write; false comes only from a write that the model refused, and m_inplaceCommentGone then tells
// whether the item no longer exists. hideCommentInspector keeps the editor open on the strength of
// that answer.
bool MainWindowQMLIntegrated::storeInplaceComment()
{
    QObject *loader = findInRoot(QStringLiteral("applicationCommentInspector_"));
    QObject *editor = loader ? loader->property("item").value<QObject *>() : nullptr;
    ActionModel *model = currentModel();
    // Only a text the editor really holds is written, by uid, through the model of this moment.
    const QVariant edited = editor ? editor->property("itemComment") : QVariant();
    // A note only shown is not stored again: the editor's HTML of it (of an empty note too) differs
    // from the stored text, and writing it gave an untouched task a note and a change to sync.
    const QVariant changedByUser = editor ? editor->property("itemEdited") : QVariant();
    // An editor that does not offer the itemEdited property counts as edited, so that typed text
    // is not dropped for want of the flag. A note shown without its large tables is left out
    // entirely.
    if (editor && model && edited.isValid() && (!changedByUser.isValid() || changedByUser.toBool())
        && !m_inplaceCommentCut) {
        const QString uid = editor->property("itemUID").toString();
        const int type = editor->property("itemType").toInt();
        const QString text = XADBHelper::editedNoteToStore(edited.toString());
        // The controller's write guard decides for a task, as for every other task edit.
        const bool taskWritable = type != 0 || !mapWidget() || mapWidget()->isTaskWritable(uid);
        // The editor must still hold the note it was opened for. An empty uid matches nothing,
        // which is why unloadAppCommentInspector clears the member to end the writing.
        if (!uid.isEmpty() && uid == m_inplaceCommentUID) {
            // A reference to the member, reset before each attempt, so the flag speaks of this
            // write only and not of an earlier note.
            bool &gone = m_inplaceCommentGone;
            gone = false;
            // Each branch first compares the text with the stored one. An equal note causes no
            // write, and with that no change that a sync would have to carry.
            if (type == 0 && taskWritable && text != model->getHTMLCommentForUID(uid)) {
                return model->setRichTextNoteForUID(uid, text, &gone);
            } else if (type == 1 && text != model->getProjectCommentForProjectUID(uid)
                       && !model->isProjectReadOnly(false, uid)) {
                if (!model->setProjectCommentForProjectUID(uid, text, &gone))
                    return false;
                if (mapWidget())
                    mapWidget()->reloadValuesForProjectSettingsInspector();
            } else if (type == 2 && text != model->getContextCommentForContextUID(uid)) {
                if (!model->setContextCommentForContextUID(uid, text, &gone))
                    return false;
                if (mapWidget())
                    mapWidget()->reloadValuesForContextSettingsInspector();
            }
        }
    }
    return true;
}

void MainWindowQMLIntegrated::unloadAppCommentInspector()
{
    m_inplaceCommentUID.clear();
    if (m_rootObject)
        QMetaObject::invokeMethod(m_rootObject.data(), "unloadCommentInspector", Qt::DirectConnection);
}

// ---------------------------------------------------------------------------------------------
// Task commands

namespace {
bool exactlyOneSelected(AIActionDockWidget *dock)
{
    return dock && dock->selectedRows().size() == 1;
}

// The text commands go to the title being edited.
bool editingOneTask(AIActionDockWidget *dock)
{
    return exactlyOneSelected(dock) && dock->mapWidget()->isEditing();
}
}

// type -1 is the list's default type.
void MainWindowQMLIntegrated::addNewItemOfType(int type, int addAtLevel)
{
    // The level is 0 below the current task, 1 beside it and 2 at the top, as the three level
    // commands further down pass it. The types 0, 1 and 2 are action, information and decision. In
    // a list without write access the command does nothing.
    if (m_actionDockWidget && !isCurrentListReadOnly())
        m_actionDockWidget->addNewItem(type, addAtLevel, true);
}

void MainWindowQMLIntegrated::addNewItemAsDefault(int addAtLevel)
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::addNewItemAsDefault(int addAtLevel)" << addAtLevel;
    addNewItemOfType(-1, addAtLevel);
}
void MainWindowQMLIntegrated::addNewItemAsAction(int addAtLevel) { addNewItemOfType(0, addAtLevel); }
void MainWindowQMLIntegrated::addNewItemAsInformation(int addAtLevel) { addNewItemOfType(1, addAtLevel); }
void MainWindowQMLIntegrated::addNewItemAsDecision(int addAtLevel) { addNewItemOfType(2, addAtLevel); }
void MainWindowQMLIntegrated::addNewItemAtSublevelAsDefault() { addNewItemAsDefault(0); }
void MainWindowQMLIntegrated::addNewItemAtCurrentLevelAsDefault() { addNewItemAsDefault(1); }
void MainWindowQMLIntegrated::addNewItemAtTopLevelAsDefault() { addNewItemAsDefault(2); }

// Stores what was dropped in the inbox, whatever the target. The target only decides whether the
// task gets a review date for today or tomorrow, and which words the confirmation uses.
void MainWindowQMLIntegrated::addNewDropItem(QDropEvent *event, QString targetUID)
{
    qCDebug(lcApp) << "MainWindowQMLIntegrated::addNewDropItem";
    if (!event || !m_actionDockWidget)
        return;
    QSettings settings;
    QDateTime review;
    QString label = tr("Inbox");
    if (targetUID == QLatin1String("INTERNAL REVIEW TODAY")) {
        // The setting is an offset in hours from now. A stored 3 adds 3600 * 3 = 10,800 seconds;
        // without a setting the date is the present moment.
        review = QDateTime::currentDateTime().addSecs(3600 * settings.value(QStringLiteral("dropFrameTimeOffsetToday"), 0).toInt());
        label = tr("Inbox for review today");
    } else if (targetUID == QLatin1String("INTERNAL REVIEW TOMORROW")) {
        // The offset is added first and then one day. With an offset of 2 hours, a drop at 09:00
        // gets a review date of 11:00 tomorrow.
        review = QDateTime::currentDateTime()
                     .addSecs(3600 * settings.value(QStringLiteral("dropFrameTimeOffsetTomorrow"), 0).toInt())
                     .addDays(1);
        label = tr("Inbox for review tomorrow");
    }
    // The task list accepts the drop only for what it stored; only that is confirmed.
    event->setAccepted(false);
    m_actionDockWidget->addNewDropItem(event, true, QLatin1String(kInbox), review, QString());
    // Read here, because the next lines accept the event in any case and wipe out the dock's
    // answer.
    const bool added = event->isAccepted();
    event->setDropAction(Qt::CopyAction);
    // The drop is accepted as a copy even when nothing was stored. To the source this is not a
    // move, so it has no cause to remove its data.
    event->accept();
    if (added)
        AIDesktopInfoViewer::showMessage(tr("URL added to ") + label, qRound(24 * uiScaleFactor()));
    if (targetUID == QLatin1String("INTERNAL REVIEW TODAY") || targetUID == QLatin1String("INTERNAL REVIEW TOMORROW"))
        m_actionDockWidget->dayBreakUpdate(true);
    disableFirstRun();
}

// text is the note, or with isFile the file's path.
void MainWindowQMLIntegrated::addItemFromOSService(const QString &title, const QString &text, const QString &targetUID,
                                                   int option, bool isFile)
{
    goToInbox();
    // A task that was not stored has been explained by the refusal; no confirmation contradicts it.
    if (m_actionDockWidget && !m_actionDockWidget->addItemByOSService(title, text, targetUID, option, isFile).isEmpty())
        AIDesktopInfoViewer::showMessage(tr("Task added to Inbox"));
}

void MainWindowQMLIntegrated::addItemRequestedByOSService(QString title, QString note, QString targetUID, int option)
{
    addItemFromOSService(title, note, targetUID, option, false);
}

void MainWindowQMLIntegrated::addDroppedFileRequestedByOSService(QString title, QString filepath, QString targetUID,
                                                                 int option)
{
    addItemFromOSService(title, filepath, targetUID, option, true);
}

void MainWindowQMLIntegrated::addURLToDatabase(QUrl url)
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::addURLToDatabase(QUrl url)" << url.toString();
    if (!url.toString().isEmpty() && m_actionDockWidget)
        m_actionDockWidget->addNewItem(url, url.toString());
}

void MainWindowQMLIntegrated::dropURLOnMap(int x, int y, QString uri, QString urlname, QString projectUID,
                                           int modelType, QString comment)
{
    if (AIActionMapWidget *map = mapWidget())
        map->dropURLOnMap(x, y, uri, urlname, projectUID, modelType, comment);
}

void MainWindowQMLIntegrated::copy()
{
    // Works on the marked text of a title that is being edited, not on whole tasks. That matches
    // updateMenuEdit, which enables cut and copy only in this situation.
    if (editingOneTask(m_actionDockWidget)) {
        qCDebug(lcApp) << "ACTIONMAP IS EDITING >> COPY SELECTED TEXT";
        mapWidget()->copySelectedText();
    }
}

void MainWindowQMLIntegrated::cut()
{
    if (editingOneTask(m_actionDockWidget))
        mapWidget()->cutSelectedText();
}

void MainWindowQMLIntegrated::paste()
{
    if (editingOneTask(m_actionDockWidget))
        mapWidget()->pasteText();
}

// Splits the content of the clipboard into a title and a note. Plain text wins when HTML is
// offered as well. Both outputs are cleared first, so a clipboard without either of them, or none
// at all, gives two empty texts.
void MainWindowQMLIntegrated::pastedTaskTexts(const QMimeData *mime, QString *title, QString *note)
{
    title->clear();
    note->clear();
    if (mime && mime->hasText()) {
        const QString text = mime->text();
        const int n = text.indexOf(QLatin1Char('\n'));
        // More than one line makes the first line the title and the whole text the note, so the
        // first line stands in both: "a\nb" has n = 1 and gives the title "a" and the note
        // "a<br>b". A single line becomes the title alone, with no note.
        if (n > 0) {
            *title = text.left(n);
            // Plain text becomes a rich-text note: it is escaped first.
            *note = text.toHtmlEscaped();
            // Only after the escaping, which would otherwise turn these tags into visible text.
            note->replace(QLatin1Char('\n'), QLatin1String("<br>"));
            // HTML folds runs of spaces into one, so they are replaced to keep the indentation of
            // the pasted text.
            note->replace(QLatin1Char(' '), QLatin1String("&nbsp;"));
        } else {
            *title = text;
        }
    } else if (mime && mime->hasHtml()) {
        const QString html = mime->html();
        // The three spellings of a line break are tried one after the other, the next only when
        // the previous one does not occur at all. The text before the break becomes the title,
        // freed of its markup.
        int n = html.indexOf(QLatin1String("<br>"));
        if (n < 0)
            n = html.indexOf(QLatin1String("<br />"));
        if (n < 0)
            n = html.indexOf(QLatin1String("<br/>"));
        // Without a break, or with one at the very start, there is no first line to use. The text
        // of the whole page then becomes the title and the note stays empty.
        if (n > 0) {
            *title = XADBHelper::extractPlainTextFromHTML(html.left(n), true);
            // A copied web page keeps its formatting, never what would load remote content when shown.
            *note = XACustomSchemeHandler::sanitizedNoteHTML(html);
        } else {
            *title = XADBHelper::extractPlainTextFromHTML(html, true);
        }
    }
}

void MainWindowQMLIntegrated::pasteAsTask()
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::pasteAsTask()";
    if (!m_actionDockWidget || isCurrentListReadOnly())
        return;
    QString title;
    QString note;
    pastedTaskTexts(QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard), &title, &note);
    const QString uid = m_actionDockWidget->addNewQuickTask(mapWidget()->selectedLibraryUID(),
                                                           QStringLiteral("PASTED: ") + title, note, QString(),
                                                           QString(), QString());
    // No uid means that the task was not stored, so there is nothing to select and the window is
    // not brought to the front.
    if (uid.isEmpty())
        return;
    if (ActionModel *model = currentModel()) {
        const QModelIndex index = model->indexForUID(uid, QString());
        // The new task need not be part of the list on screen, for instance when a filter hides
        // it. Then the selection is left as it is.
        if (index.isValid())
            m_actionDockWidget->selectAddedRow(index, true);
    }
    raise();
}

void MainWindowQMLIntegrated::clipboardContentChanged(QClipboard::Mode clipboardMode)
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::clipboardContentChanged(QClipboard::Mode clipboardMode)"
                   << clipboardMode;
    updateMenuEdit();
}

void MainWindowQMLIntegrated::deleteItem()
{
    if (exactlyOneSelected(m_actionDockWidget)) {
        if (mapWidget()->isEditing())
            mapWidget()->selectAllText();
        else if (!isCurrentListReadOnly())
            mapWidget()->delSelectedItem();
    }
    updateMenuEdit();
}

void MainWindowQMLIntegrated::delSelectedItem()
{
    if (m_actionDockWidget && !isCurrentListReadOnly())
        m_actionDockWidget->delSelectedItem();
}

void MainWindowQMLIntegrated::selectAll()
{
    AIActionMapWidget *map = mapWidget();
    if (!map)
        return;
    // While a title is being edited the command marks its text; otherwise it selects the tasks.
    // The first part only makes sure that the editing belongs to a row of this list.
    if ((m_actionDockWidget->currentIndex().isValid() || exactlyOneSelected(m_actionDockWidget)) && map->isEditing())
        map->selectAllText();
    else
        map->selectAll();
    updateMenuEdit();
}

void MainWindowQMLIntegrated::deselectItem()
{
    if (m_actionDockWidget)
        m_actionDockWidget->deselectAll();
    updateMenuEdit();
}

void MainWindowQMLIntegrated::findItem()
{
    if (AIActionMapWidget *map = mapWidget())
        map->focusSearchField();
}

void MainWindowQMLIntegrated::startInlineEditForSelection()
{
    if (m_actionDockWidget)
        m_actionDockWidget->editCurrentSelection();
}

void MainWindowQMLIntegrated::endEdit(bool success)
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::endEdit(bool success)" << success;
    QTimer::singleShot(10, this, &MainWindowQMLIntegrated::_endEditSuccess);
}

void MainWindowQMLIntegrated::_endEditSuccess()
{
    if (AIActionMapWidget *map = mapWidget())
        map->endEdit(true);
}

// Copies the one selected task and puts the focus on the copy. True is returned only when a copy
// was stored; duplicatePlain waits for that before it opens the title in the inspector.
bool MainWindowQMLIntegrated::duplicate(bool autoEdit)
{
    qCDebug(lcApp) << "bool MainWindowQMLIntegrated::duplicate(bool autoEdit)" << autoEdit;
    AIActionMapWidget *map = mapWidget();
    ActionModel *model = currentModel();
    if (!map || !model || map->selectionCount() != 1)
        return false;
    const QString uid = map->currentUID();
    if (uid.isEmpty())
        return false;
    // The copy would go into the task's own project: one shared for reading only says why not.
    if (isCurrentListReadOnly() || model->isTaskReadOnly(uid)) {
        ActionModel::showReadOnlyAccessMessage();
        return false;
    }
    const QModelIndex index = model->indexForUID(uid, QString());
    const QString copy = model->appendRowAsSiblingUsingTemplate(-1, index, uid);
    if (copy.isEmpty())
        return false;
    // Counts again by way of the original, because the copy is its sibling and lands in the same
    // project.
    itemCountInCurrentListChanged(uid, QString());
    map->clearSelection();
    // The map took the copy's row in place where it could; it is built again only where it did not.
    if (map->hasNodeForIndex(model->indexForUID(copy, QString()))) {
        map->hideContextMenu();
        map->setFocus(Qt::MouseFocusReason);
    } else {
        map->reloadAndFocusDocument();
    }
    // The copy may have no node, for example when the current view does not show it. It is stored
    // all the same, so the method still reports success and only the focus and the editing are
    // left out.
    if (QQuickItem *node = map->nodeForUID(copy)) {
        map->focusItem(node);
        if (autoEdit)
            map->edit();
    }
    return true;
}

void MainWindowQMLIntegrated::duplicatePlain(bool autoEditInInspector)
{
    if (duplicate(false) && autoEditInInspector)
        mapWidget()->editInspectorTitle();
}

void MainWindowQMLIntegrated::convertItemToProject(QString uid)
{
    // The uid is parked in a variable because a timer that calls a member function passes no
    // arguments. A second request before the timer fires replaces the first one.
    s_convertItemToProjectPrepUID = uid;
    QTimer::singleShot(1, this, &MainWindowQMLIntegrated::_prepConvertItemToProject);
}

void MainWindowQMLIntegrated::_prepConvertItemToProject()
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::_prepConvertItemToProject() _convertItemToProjectPrepUID "
                   << s_convertItemToProjectPrepUID;
    ActionModel *model = currentModel();
    if (!model || !m_actionDockWidget)
        return;
    QString uid = s_convertItemToProjectPrepUID;
    // An empty uid means the present selection. List views take the selected row, but only if it
    // is exactly one; the map views take the current node. If the uid is still empty after that,
    // the user is told what to select and nothing is converted.
    if (uid.isEmpty()) {
        if (m_actionDockWidget->displaysAsList() || m_actionDockWidget->displaysAsListWithPreview()) {
            const QStringList selected = m_actionDockWidget->getSelectedUIDList();
            if (selected.size() == 1)
                uid = selected.first();
        } else {
            uid = mapWidget()->currentUID();
        }
    }
    XAQMLHelper dialog;
    if (uid.isEmpty()) {
        dialog.execDialogForApplication(tr("Convert to Project"), tr("Convert Tasks to Project"),
                                        tr("You need to select the top level task that has to be converted to a "
                                           "project.\n\nAll subtasks will be moved to the new project "
                                           "automatically."),
                                        QString(), QString(), tr("Close"), QString());
        return;
    }
    // Chooses the wording only. The conversion itself is the same with and without subtasks.
    const bool subtasks = model->hasSubtasks(uid);
    const int answer = dialog.execDialogForApplication(
        tr("Convert to Project"), subtasks ? tr("Convert Task with Subtasks to Project") : tr("Convert Task to Project"),
        subtasks ? tr("This action will convert the selected task into a new project and move all subtasks "
                      "(including completed and deleted) to the new Project. This action cannot be undone.")
                 : tr("This action will convert the selected task into a new project. This action cannot be undone."),
        QString(), QString(), tr("Cancel"), tr("Convert to Project"));
    qCDebug(lcApp) << "DIALOG RETURN VALUE: " << answer;
    if (answer == XAQMLHelper::ConfirmButton)
        _convertItemToProject(uid);
}

void MainWindowQMLIntegrated::_convertItemToProject(QString uid)
{
    ActionModel *model = currentModel();
    if (!model)
        return;
    // The model refuses a task of a read-only shared project and answers with an empty uid.
    const QString project = model->convertUIDToProject(uid);
    if (project.isEmpty())
        return;
    // The project list is marked for reloading before its tab is opened. selectLibraryTab loads it
    // if it is still waiting, so the new project already has its row when it is selected.
    reloadLibraryWithViewOptions(true, false);
    selectLibraryTab(1);
    projectSelectionChanged(QStringLiteral("P"), project, QString());
}

void MainWindowQMLIntegrated::sendCurrentItemByEmail()
{
    if (!m_actionDockWidget)
        return;
    const QModelIndex index = m_actionDockWidget->currentIndex();
    if (index.isValid())
        XAHelper::sendItemByEmail(index);
}

void MainWindowQMLIntegrated::closeActiveWindow()
{
    // The window that has the keyboard is closed, which may be a note window. This object's own
    // close() is reached only when no window of the program has the focus.
    if (QWindow *window = QGuiApplication::focusWindow()) {
        qCDebug(lcApp) << "found active window " << window->objectName();
        window->close();
        return;
    }
    close();
}

void MainWindowQMLIntegrated::closeInputPicker()
{
    if (m_quickAddInspector)
        m_quickAddInspector->closeAllPicker();
    if (m_actionDockWidget) {
        m_actionDockWidget->closeAllPicker();
        mapWidget()->hideContextMenu();
    }
}

// ---------------------------------------------------------------------------------------------
// Attachment commands

QString MainWindowQMLIntegrated::viewerFolderPath()
{
    // Copies made for viewing get a folder of their own in the cache, apart from the user's files.
    // removeViewerFolder can therefore delete the folder with everything in it.
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/attachment-viewer");
}

void MainWindowQMLIntegrated::removeViewerFolder()
{
    QDir dir(viewerFolderPath());
    if (dir.exists())
        dir.removeRecursively();
}

// Tells whether a file may be opened without asking. It judges by the name alone, since
// MatchExtension does not look into the content, so the file need not exist yet. Pictures, sounds,
// videos and the document types listed below pass; for anything else openViewerForAttachment puts
// a question first.
bool MainWindowQMLIntegrated::attachmentOpensDirectly(const QString &fileName, QString *typeName)
{
    const QMimeType mime = QMimeDatabase().mimeTypeForFile(fileName, QMimeDatabase::MatchExtension);
    // An unknown extension gives Qt's default type, whose description would tell the user little.
    // The bare extension is reported instead, so "plan.xyz" is shown as "xyz".
    if (typeName)
        *typeName = mime.isDefault() ? QFileInfo(fileName).suffix() : mime.comment();
    const QString name = mime.name();
    // Pictures that carry script and pages a browser runs are not plain pictures or documents.
    if (name == QLatin1String("image/svg+xml") || name.contains(QLatin1String("html")))
        return false;
    // Has to stand after the test above, because image/svg+xml begins with "image/" too and would
    // pass here.
    if (name.startsWith(QLatin1String("image/")) || name.startsWith(QLatin1String("audio/"))
        || name.startsWith(QLatin1String("video/")))
        return true;
    static const QStringList documents {
        "text/plain", "text/csv", "text/markdown", "text/calendar", "text/vcard", "text/x-vcard", "message/rfc822",
        "application/pdf", "application/rtf", "text/rtf", "application/msword", "application/vnd.ms-excel",
        "application/vnd.ms-powerpoint", "application/vnd.apple.pages", "application/vnd.apple.numbers",
        "application/vnd.apple.keynote", "application/x-iwork-pages-sffpages", "application/x-iwork-numbers-sffnumbers",
        "application/x-iwork-keynote-sffkey", "application/epub+zip",
    };
    // The two office families have a type of their own for texts, tables, presentations and more,
    // so they are matched by prefix. A type that matches nothing here leads to the question, not
    // to a refusal.
    return documents.contains(name)
        || name.startsWith(QLatin1String("application/vnd.openxmlformats-officedocument."))
        || name.startsWith(QLatin1String("application/vnd.oasis.opendocument."));
}

void MainWindowQMLIntegrated::openLocalFileWithSystem(const QString &path)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void MainWindowQMLIntegrated::addAttachmentToItem(QString uid)
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::addAttachmentToItem(QString uid)" << uid;
    if (uid.isEmpty())
        return;
    // Told before a file is picked that the shared project takes none.
    if (ActionModel *model = currentModel(); model && model->isTaskReadOnly(uid)) {
        qCInfo(lcApp) << "attachment refused: read-only shared project";
        ActionModel::showReadOnlyAccessMessage();
        return;
    }
    _addAttachmentOnDesktopToItem(uid);
}

void MainWindowQMLIntegrated::addAttachmentToSelection()
{
    if (!m_actionDockWidget)
        return;
    const QString uid = m_actionDockWidget->currentUID();
    if (uid.isEmpty())
        return;
    addAttachmentToItem(uid);
    AIActionMapWidget *map = mapWidget();
    map->reloadNode(map->currentIndex());
    map->selectIndex(map->currentIndex());
}

void MainWindowQMLIntegrated::_addAttachmentOnDesktopToItem(QString uid)
{
    const QStringList documents = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation);
    const QString file = QFileDialog::getOpenFileName(nullptr, tr("Add Attachment"),
                                                      documents.isEmpty() ? QString() : documents.first(),
                                                      tr("Files (*.*)"));
    if (!file.isEmpty())
        _addAttachmentWithPathToItem(QUrl::fromLocalFile(file).toString(), uid);
}

// itemUID is handed to the picker when it is valid.
void MainWindowQMLIntegrated::showFilePicker(const QString &mode, const QVariant &itemUID)
{
    if (!m_rootObject)
        return;
    // The direct call returns once the picker is loaded, so that it can be found by its object
    // name below. Its mode and the uid are set before it is shown.
    QMetaObject::invokeMethod(m_rootObject.data(), "loadFilePicker", Qt::DirectConnection);
    if (QObject *picker = findInRoot(QStringLiteral("applicationFilePicker_"))) {
        picker->setProperty("operationMode", mode);
        if (itemUID.isValid())
            picker->setProperty("itemUID", itemUID);
        QMetaObject::invokeMethod(picker, "show", Qt::DirectConnection);
    }
}

void MainWindowQMLIntegrated::_addAttachmentOnMobileToItem(QString uid)
{
    showFilePicker(QStringLiteral("ADDFILEPICKER"), uid);
}

void MainWindowQMLIntegrated::_addAttachmentWithPathToItem(QString filename, QString uid)
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::_addAttachmentWithPathToItem(QString filename, QString uid)"
                   << filename << uid;
    ActionModel *model = currentModel();
    if (filename.isEmpty() || !model)
        return;
    // Asked again at the moment of writing, since a file dialog may have stood open for a while
    // and the access to the shared project can have changed in the meantime.
    if (model->isTaskReadOnly(uid)) {
        qCInfo(lcApp) << "attachment refused: read-only shared project";
        ActionModel::showReadOnlyAccessMessage();
        return;
    }
    if (!model->addAttachmentToUID(filename, uid))
        return;
    const QModelIndex index = model->indexForUID(uid, QString());
    if (AIActionMapWidget *map = mapWidget())
        map->reloadNode(index);
}

// Collects the attachments of the selected tasks, each uid once. The ok output turns false as soon
// as the list of one task could not be read, while the uids of the others are still returned. An
// empty result with ok true therefore really means that there are none.
QStringList MainWindowQMLIntegrated::attachmentUIDsOfSelection(bool *ok)
{
    QStringList uids;
    bool read = true;
    ActionModel *model = currentModel();
    if (model && m_actionDockWidget) {
        for (const QModelIndex &row : m_actionDockWidget->selectedRows()) {
            const QString task = row.sibling(row.row(), 2).data().toString();
            bool step = false;
            uids += model->getAttachmentListForUID(task, false, &step);
            read = read && step;
            uids.removeDuplicates();
        }
    }
    if (ok)
        *ok = read;
    return uids;
}

int MainWindowQMLIntegrated::saveAttachmentsTo(const QStringList &uids, const QString &dir)
{
    int saved = 0;
    ActionModel *model = currentModel();
    if (!model)
        return 0;
    // An empty path from the model marks a failure. The loop goes on after one, so a single bad
    // attachment does not keep the others from being saved, and the caller compares the count with
    // the number of uids.
    for (const QString &uid : uids) {
        if (!model->saveAttachmentToFolderForUID(uid, dir, false).isEmpty())
            ++saved;
    }
    return saved;
}

namespace {
// Tells what did not reach dir: none of the attachments, or only some of them (those stay).
int tellAttachmentsNotSaved(const QString &dir, int saved, int total)
{
    const QString folder = QDir::toNativeSeparators(dir);
    const QString text = saved > 0 ? MainWindowQMLIntegrated::tr("Some attachments were not saved")
                                   : MainWindowQMLIntegrated::tr("Error saving attachments");
    const QString why = saved > 0
        ? MainWindowQMLIntegrated::tr("%1 of %2 attachments were saved in %3. The others could not be written there. "
                                      "Please check write privileges and available space.")
              .arg(saved)
              .arg(total)
              .arg(folder)
        : MainWindowQMLIntegrated::tr("No attachment could be saved in %1. Please check that the folder exists, "
                                      "that you may write to it and that there is space left.")
              .arg(folder);
    XAQMLHelper dialog;
    return dialog.execDialogForApplication(MainWindowQMLIntegrated::tr("Save attachments"), text, why, QString(),
                                           QString(), MainWindowQMLIntegrated::tr("Close"), QString());
}

// An unread list of attachments is no empty one: what was read is saved, the rest is told.
void tellAttachmentsUnread()
{
    qCWarning(lcApp) << "the attachments of the selection could not be read";
    XAQMLHelper dialog;
    dialog.execDialogForApplication(
        MainWindowQMLIntegrated::tr("Save attachments"), MainWindowQMLIntegrated::tr("The attachments could not be read."),
        MainWindowQMLIntegrated::tr("The database did not give the attachments of all the selected tasks, so those "
                                    "were not saved. Check that the database file can be read, then try again."),
        QString(), QString(), MainWindowQMLIntegrated::tr("Close"), QString());
}
}

void MainWindowQMLIntegrated::saveAttachmentsForSelection()
{
    bool read = true;
    // Asks for a folder only if there is something to save. The list itself is not handed on,
    // because the deferred step collects it again.
    if (!attachmentUIDsOfSelection(&read).isEmpty())
        QTimer::singleShot(1, this, &MainWindowQMLIntegrated::_saveAttachmentsForSelectionOnDesktop);
    else if (!read)
        tellAttachmentsUnread();
}

void MainWindowQMLIntegrated::_saveAttachmentsForSelectionOnDesktop()
{
    const QStringList downloads = QStandardPaths::standardLocations(QStandardPaths::DownloadLocation);
    const QString dir = QFileDialog::getExistingDirectory(nullptr, tr("Save Attachments to"),
                                                          downloads.isEmpty() ? QString() : downloads.first(),
                                                          QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (dir.isEmpty())
        return;
    qCDebug(lcApp) << "SAVING ALL ATTACHMENTS TO " << dir;
    bool read = true;
    // Collected after the dialog, so that it fits the selection as it is now and not as it was
    // when the command was given.
    const QStringList uids = attachmentUIDsOfSelection(&read);
    const int saved = saveAttachmentsTo(uids, dir);
    // The folder is opened as soon as one attachment has reached it. With 2 of 3 saved the user
    // sees the folder and then also the message that one is missing.
    if (saved > 0)
        openLocalFileWithSystem(dir);
    if (saved < uids.size()) {
        const int result = tellAttachmentsNotSaved(dir, saved, uids.size());
        qCDebug(lcApp) << "result = " << result;
    }
    if (!read)
        tellAttachmentsUnread();
}

void MainWindowQMLIntegrated::_saveAttachmentsForSelectionOnMobile()
{
    showFilePicker(QStringLiteral("SAVETOFOLDERPICKER"), QVariant());
}

void MainWindowQMLIntegrated::_saveAttachmentsForSelectionWithPath(QString dir)
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::_saveAttachmentsForSelectionWithPath(QString dir)" << dir;
    if (dir.isEmpty())
        return;
    bool read = true;
    const QStringList uids = attachmentUIDsOfSelection(&read);
    if (uids.isEmpty() && !read) {
        tellAttachmentsUnread();
        return;
    }
    // The selection may have changed while the folder was being picked.
    if (uids.isEmpty()) {
        XAQMLHelper dialog;
        dialog.execDialogForApplication(
            tr("Save attachments"), tr("No attachments to save"),
            tr("The selected tasks have no attachments, so nothing was saved in %1.").arg(QDir::toNativeSeparators(dir)),
            QString(), QString(), tr("Close"), QString());
        return;
    }
    const int saved = saveAttachmentsTo(uids, dir);
    if (saved < uids.size())
        tellAttachmentsNotSaved(dir, saved, uids.size());
    // Success is announced only when the lists of all tasks could be read and every attachment was
    // written. If 3 of 3 were saved but one task could not be read, the notice about the unread
    // task appears instead.
    if (!read) {
        tellAttachmentsUnread();
    } else if (saved == uids.size()) {
        XAQMLHelper dialog;
        dialog.execDialogForApplication(tr("Save attachments"), tr("Attachments saved"),
                                        tr("Your attachments have been saved successfully at ") + dir, QString(),
                                        QString(), tr("Close"), QString());
    }
}

void MainWindowQMLIntegrated::saveAttachment(QString uid)
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::saveAttachment(QString uid)" << uid;
    ActionModel *model = currentModel();
    if (!model)
        return;
    const QString link = model->getAttachmentLinkForUID(uid);
    qCDebug(lcApp) << "urlhandler" << link;
    // The extension is what follows the last dot: a link ending in "report.final.pdf" gives "pdf",
    // and the first filter of the dialog becomes "Default (*.pdf)".
    const int dot = link.lastIndexOf(QLatin1Char('.'));
    const QString extension = dot < 0 ? link : link.mid(dot + 1);
    const QString selected = QStringLiteral("Default (*.") + extension + QLatin1Char(')');
    const QString filters = selected + QStringLiteral(";;")
        + tr("PNG Images (*.png);;JPG Images (*.jpg);;Text files (*.txt);;XML files (*.xml)");
    // Has to equal one of the entries in the filter list exactly, or the dialog does not preselect
    // it. The dialog writes the user's choice back into it.
    QString chosenFilter = selected;
    const QString file = QFileDialog::getSaveFileName(nullptr, tr("Save File"), QString(), filters, &chosenFilter);
    if (!file.isEmpty())
        saveAttachmentToFile(uid, file);
}

bool MainWindowQMLIntegrated::saveAttachmentToFile(const QString &uid, const QString &file)
{
    ActionModel *model = currentModel();
    // The write's own result: a file that was there before proves nothing.
    const bool written = model && model->saveAttachmentToPathForUID(uid, file);
    qCDebug(lcApp) << "BLOB writeSuccess: " << written;
    if (!written) {
        XAQMLHelper dialog;
        dialog.execDialogForApplication(
            tr("Save attachment"), tr("Error saving attachment"),
            tr("An error occurred while saving the attachment. Please check write privileges and available space."),
            QString(), QString(), tr("Close"), QString());
        return false;
    }
    // The folder is opened and not the file, so saving an attachment does not start it.
    const QString folder = QFileInfo(file).absolutePath();
    qCDebug(lcApp) << "savedFolder" << folder;
    openLocalFileWithSystem(folder);
    return true;
}

// Opens an attachment according to its link. Web and mail links go to the system as they are,
// other schemes are refused, and what remains is a stored file: it is copied into the viewer
// folder and opened from there, after a question if its type calls for one.
void MainWindowQMLIntegrated::openViewerForAttachment(QString uid)
{
    ActionModel *model = currentModel();
    if (!model)
        return;
    const QString link = model->getAttachmentLinkForUID(uid);
    const QString scheme = QUrl(link).scheme().toLower();
    static const QStringList webOrMail { "http", "https", "mailto", "message" };
    if (webOrMail.contains(scheme)) {
        qCDebug(lcApp) << "URL Handler: " << link;
        QDesktopServices::openUrl(QUrl(link));
        return;
    }
    // Anything else with a scheme of its own (not a drive letter, not a local file) is not opened.
    if (scheme.size() > 1 && scheme != QLatin1String("file")) {
        // Reached for example by a link with the scheme "ftp". The length test before it lets a
        // path like "C:/a.txt" pass, whose drive letter looks like a scheme of one character.
        qCWarning(lcApp) << "attachment link not opened: scheme" << scheme;
        AICommentInspectorHandler::tellLinkNotOpened();
        return;
    }
    // One removed since its tile was shown (by a sync, or by the user elsewhere): the user learns it
    // is gone, by the name the tile showed (never a folder of another machine), and the tile goes.
    if (model->getItemUIDForAttachmentUID(uid).isEmpty()) {
        AIActionMapWidget *map = mapWidget();
        const QString name = map ? map->shownAttachmentName(uid) : QString();
        XAQMLHelper dialog;
        dialog.execDialogForApplication(
            tr("Open Attachment"), tr("The attachment could not be opened"),
            name.isEmpty() ? tr("The attachment is no longer stored with the task: a sync or a deletion removed it.")
                           : tr("\"%1\" is no longer stored with the task: a sync or a deletion removed it.").arg(name),
            QString(), QString(), tr("Close"), QString());
        // No uid is needed, because attachmentsChangedForUID only logs it and reloads the node
        // that is current.
        attachmentsChangedForUID(QString());
        return;
    }
    const QString folder = viewerFolderPath();
    QString path;
    if (QDir().mkpath(folder)) {
        // Read, write and enter for the owner alone, because the copies are the user's own
        // documents. Set on each opening, since mkpath also succeeds for a folder that was there
        // before with other permissions.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        path = model->saveAttachmentToFolderForUID(uid, folder, true);
    }
    // The path is empty both when the folder could not be created and when the copy failed, so one
    // message covers the two.
    if (path.isEmpty()) {
        XAQMLHelper dialog;
        dialog.execDialogForApplication(
            tr("Open Attachment"), tr("The attachment could not be opened"),
            tr("The copy it is opened from could not be written to %1. Please check write privileges and available "
               "space.")
                .arg(QDir::toNativeSeparators(folder)),
            QString(), QString(), tr("Close"), QString());
        return;
    }
    qCDebug(lcApp) << "BLOB Handler: " << path;
    // Registered before the question below, so the copy is on record even if the user then decides
    // not to open it.
    addTemporaryFile(path);
    QString typeName;
    if (!attachmentOpensDirectly(path, &typeName)) {
        XAQMLHelper dialog;
        const int answer = dialog.execDialogForApplication(
            tr("Open Attachment"), tr("Open Attachment"),
            tr("The attachment \"%1\" is of the type \"%2\", which is not a document, picture, sound or video. "
               "Opening it may run it on this computer. Open it only when you trust its source.")
                .arg(QFileInfo(path).fileName(), typeName),
            QString(), QString(), tr("Cancel"), tr("Open"));
        if (answer != XAQMLHelper::ConfirmButton)
            return;
    }
    openLocalFileWithSystem(path);
}

void MainWindowQMLIntegrated::shareAttachment(QString uid)
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::shareAttachment(QString uid)" << uid;
    // Sharing takes the same way as opening, with the same refusals and questions.
    openViewerForAttachment(uid);
}

void MainWindowQMLIntegrated::attachmentsChangedForUID(QString uid)
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::attachmentsChangedForUID(QString uid)" << uid;
    if (AIActionMapWidget *map = mapWidget()) {
        map->reloadNode(map->currentIndex());
        map->loadInspectorValues();
    }
}
