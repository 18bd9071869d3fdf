// Attachments, dashboards, templates, picker lists and closing, UI styles and docks, tool tips,
// context menus, backstage and overlays, the cloud status, the rating request and the texts and
// picture of the list output.

#include "actionmodel.h"
#include "aiactionmapwidget.h"
#include "dashboardtiles.h"
#include "dataobject.h"
#include "dbhandler.h"
#include "projectlistmodel.h"
#include "templatemodel.h"
#include "xasettingdefaults.h"

#include "aiactiondockcontextmenuproxy.h"
#include "aiprojectdockcontextmenuproxy.h"
#include "logcategories.h"
#include "uiscalefactor.h"
#include "userprompt.h"
#include "xadbhelper.h"
#include "xaglobalshandler.h"
#include "xahelper.h"
#include "xaoutlookbridge.h"
#include "xaprivatecloudsynccontroller.h"
#include "xatheme.h"

#include <QCoreApplication>
#include <QFile>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QMenu>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSettings>
#include <QSqlDatabase>
#include <QSysInfo>
#include <QToolTip>
#include <QTimer>

#include <memory>
#include <QUrl>
#include <QUrlQuery>

// ---------------------------------------------------------------------------------------------
// Constant answers to the QML

int AIActionMapWidget::uiFeatureRenderStyle()
{
    // These answers are constants. They read no setting, model or scene, so the QML can ask for
    // them before the map scene exists.
    return 1;
}

bool AIActionMapWidget::featureCheckForCalendarPreview()
{
    return false;
}

bool AIActionMapWidget::featureCheckForPerspectives()
{
    return false;
}

bool AIActionMapWidget::featureCheckDebugMode()
{
    return false;
}

int AIActionMapWidget::pickerButtonRadius()
{
    return 0;
}

bool AIActionMapWidget::processRatingForkOnAppStore(int rating)
{
    Q_UNUSED(rating)
    return false;
}

bool AIActionMapWidget::processRatingLinkAppStore()
{
    return false;
}

bool AIActionMapWidget::isAnyPickerVisible(void *except)
{
    Q_UNUSED(except)
    return false;
}

// Replaces the colour's own alpha instead of multiplying it: 128 on a colour that is already half
// transparent still gives 128. The value has to lie in 0 to 255, as QColor is invalid outside that
// range.
QColor AIActionMapWidget::addAlphaToColor(QColor color, int alpha)
{
    return QColor(color.red(), color.green(), color.blue(), alpha);
}

// A non-null except ends the running edit first. The pointer is not passed on to the scene, so
// hideAllPicker runs the same way whatever was given.
void AIActionMapWidget::closeAllPickers(void *except, bool includeContextMenu)
{
    qCDebug(lcMap) << "void AIActionMapWidget::closeAllPickers(void *except, bool includeContextMenu)" << except
                   << includeContextMenu;
    if (except)
        endEdit(true);
    // Runs before the pickers are hidden, so what they were editing is dealt with while they are
    // still open.
    saveCachedUpdate();
    m_bridge.call(m_sceneRoot.data(), "hideAllPicker");
    if (includeContextMenu)
        hideContextMenu();
}

// The overload for callers that pass a number. It forwards nullptr, so a call through here does
// not end the running edit, whatever the number is.
void AIActionMapWidget::closeAllPickers(int except, bool includeContextMenu)
{
    Q_UNUSED(except)
    closeAllPickers(nullptr, includeContextMenu);
}

// ---------------------------------------------------------------------------------------------
// Docks, calendar deck, action bar and overlays

void AIActionMapWidget::setProjectDockVisible(bool visible)
{
    // The scene is written first and the setting after it. projectDockIsVisible() asks the scene
    // and falls back to the setting, so both have to carry the same value or the next start shows
    // another state.
    m_bridge.write(m_sceneRoot, "projectDockVisible", visible);
    QSettings settings;
    // Set only when it changes: an unchanged setting would still rewrite the file, and the start
    // sets the stored choice again.
    if (!(settings.contains(QStringLiteral("MainWindow/projectDock"))
          && settings.value(QStringLiteral("MainWindow/projectDock")).toBool() == visible))
        settings.setValue(QStringLiteral("MainWindow/projectDock"), visible);
    XADBHelper::syncSettings(settings);
    updateQMLPerspectiveButtonState(-1);
}

// Shows or hides the calendar dock and stores the choice, in the same order as
// setProjectDockVisible(): scene, setting, perspective buttons. toggleCalendarDockVisible()
// changes the scene without touching the setting.
void AIActionMapWidget::setCalendarDockVisible(bool visible)
{
    m_bridge.write(m_sceneRoot, "calendarDockVisible", visible);
    QSettings settings;
    // Set only when it changes: an unchanged setting would still rewrite the file, and the start
    // sets the stored choice again.
    if (!(settings.contains(QStringLiteral("MainWindow/calendarDock"))
          && settings.value(QStringLiteral("MainWindow/calendarDock")).toBool() == visible))
        settings.setValue(QStringLiteral("MainWindow/calendarDock"), visible);
    XADBHelper::syncSettings(settings);
    updateQMLPerspectiveButtonState(-1);
}

// The root item holds the visibility; before the scene exists the stored choice stands in.
bool AIActionMapWidget::projectDockIsVisible()
{
    const QVariant shown = m_bridge.read(m_sceneRoot, "projectDockVisible");
    // An invalid variant means that the scene gave no answer, which is different from a dock that
    // is hidden. With no stored choice either, the dock counts as visible.
    return shown.isValid() ? shown.toBool()
                           : QSettings().value(QStringLiteral("MainWindow/projectDock"), true).toBool();
}

bool AIActionMapWidget::calendarDockIsVisible()
{
    const QVariant shown = m_bridge.read(m_sceneRoot, "calendarDockVisible");
    return shown.isValid() ? shown.toBool()
                           : QSettings().value(QStringLiteral("MainWindow/calendarDock"), true).toBool();
}

int AIActionMapWidget::getProjectDockWidthFromSettings()
{
    const int width = QSettings().value(QStringLiteral("MainWindow/projectDockWidth"), 280).toInt();
    // Keeps the dock at 240 or wider, whatever was stored: 100 gives 240, and a value that is not
    // a number reads as 0 and gives 240 too. saveProjectDockWidth() stores the width as it comes,
    // so this is where the lower limit is applied.
    return width < 240 ? 240 : width;
}

int AIActionMapWidget::getCalendarDockWidthFromSettings()
{
    // There is no lower limit here, unlike for the project dock: a stored width is returned as it
    // is, and 200 stands in when nothing is stored.
    return QSettings().value(QStringLiteral("MainWindow/calendarDockWidth"), 200).toInt();
}

// Takes the width before scaling. The factor is applied here, so a caller that scales the value
// first would get it scaled twice.
void AIActionMapWidget::loadProjectDockWidth(int width)
{
    m_bridge.writeNamed(QStringLiteral("projectDock_"), "width", scaledPixels(uiScaleFactor(), width));
}

void AIActionMapWidget::loadCalendarDockWidth(int width)
{
    m_bridge.writeNamed(QStringLiteral("calendarDock_"), "width", scaledPixels(uiScaleFactor(), width));
}

void AIActionMapWidget::setGlobalEventStoreDisplayEnabled(bool enabled)
{
    m_bridge.writeNamed(QStringLiteral("calendar_content_"), "globalEventStoreEnabled", enabled);
}

// One property carries both the resting state and the animation. reloadCloudSyncStatus() sends -1
// or 0 through setCloudStatus(), and the animation timer sends 0 to 3 in turn.
void AIActionMapWidget::loadBarSyncStatus(int status)
{
    m_bridge.writeNamed(QStringLiteral("mapExtActionBar"), "cloudSyncStatus", status);
}

void AIActionMapWidget::showHelpOverlay()
{
    m_bridge.call(m_sceneRoot, "loadHelpOverlay");
}

void AIActionMapWidget::showStartHerePicker()
{
    m_bridge.call(m_sceneRoot, "showFirstRunOverlay");
}

void AIActionMapWidget::hideStartHerePicker()
{
    m_bridge.call(m_sceneRoot, "hideFirstRunOverlay");
}

// ---------------------------------------------------------------------------------------------
// Attachments

QList<QObject *> AIActionMapWidget::attachmentModel(QString uid)
{
    qCDebug(lcMap) << "QList<QObject *> AIActionMapWidget::attachmentModel(QString uid)" << uid;
    QList<QObject *> list;
    // Returns before the old list is touched, so the attachments handed out earlier stay alive
    // when the uid is empty or no model is loaded.
    if (uid.isEmpty() || !m_model)
        return list;
    // The inspector's grid is the one taker: the list it gets replaces the one it had.
    for (const QPointer<QObject> &old : qAsConst(m_inspectorAttachments)) {
        // The pointers are guarded because an attachment may have been destroyed elsewhere.
        // Deletion is deferred because the grid may still be bound to the old objects while it
        // asks for the new ones.
        if (old)
            old->deleteLater();
    }
    m_inspectorAttachments.clear();
    for (DataObject *attachment : m_model->getAttachmentNameListForUID(uid)) {
        // With a parent the object belongs to this widget, so the QML engine does not collect it.
        // It lives until the next non-empty request replaces the list or the widget goes.
        attachment->setParent(this);
        m_inspectorAttachments.append(attachment);
        list.append(attachment);
    }
    qCDebug(lcMap) << "FOUND: " << list.size();
    return list;
}

// Searches the list last given to the inspector, not the model. The result is the part after the
// last slash or backslash, so a url of "files\2/plan.pdf" gives "plan.pdf". It is empty when the
// uid is not in that list or its object is gone.
QString AIActionMapWidget::shownAttachmentName(const QString &uid) const
{
    for (const QPointer<QObject> &shown : m_inspectorAttachments) {
        const auto *attachment = qobject_cast<const DataObject *>(shown.data());
        if (attachment && attachment->uid() == uid)
            return attachment->url().section(QRegularExpression(QStringLiteral("[/\\\\]")), -1);
    }
    return QString();
}

// Makes the given task the only selected one unless exactly one task is selected already.
static void selectSingleTask(AIActionMapWidget *map, QItemSelectionModel *selection, ActionModel *model,
                             const QString &uid)
{
    // A missing selection model does not count as a single selection, so the change below still
    // goes through. One selected row is kept even if it is another task, which is why callers pass
    // the uid on in their signal instead of relying on the selection.
    if (!model || (selection && selection->selectedRows(0).size() == 1))
        return;
    map->changeSelectionByIndex(QString(), model->indexForUID(uid, QString()), 0);
}

// Closes the pickers even when the uid is empty, then makes sure that a task is selected and asks
// for the attachment by signal. The choice of a file is not made here.
void AIActionMapWidget::addAttachmentToItem(QString uid)
{
    qCDebug(lcMap) << "void AIActionMapWidget::addAttachmentToItem(QString uid)" << uid;
    closeAllPickers(nullptr, false);
    if (uid.isEmpty())
        return;
    selectSingleTask(this, m_selectionModel, m_model, uid);
    emit addAttachmentToItemRequested(uid);
}

void AIActionMapWidget::addAttachmentToCurrentItem()
{
    qCDebug(lcMap) << "void AIActionMapWidget::addAttachmentToCurrentItem()";
    // Needs exactly one selected row. With none or several there is no single task that the
    // attachment could go to, and nothing happens.
    if (!m_selectionModel || m_selectionModel->selectedRows(0).size() != 1)
        return;
    const QString uid = currentUID();
    if (!uid.isEmpty())
        addAttachmentToItem(uid);
}

QStringList AIActionMapWidget::addAttachmentActionPickerList()
{
    qCDebug(lcMap) << "QStringList AIActionMapWidget::addAttachmentActionPickerList()";
    return {tr("Photo Library"), tr("Camera")};
}

int AIActionMapWidget::addAttachmentActionPickerSelection(int index, QString addToTaskUID)
{
    qCDebug(lcMap) << "int AIActionMapWidget::addAttachmentActionPickerSelection(int index, QString addToTaskUID)"
                   << index << addToTaskUID;
    return 0;
}

// The first of two steps. The delayed slot takes no argument, so the uid travels in
// m_pendingRemoveAttachmentUID, which holds one request at a time.
void AIActionMapWidget::removeAttachment(QString uid)
{
    qCDebug(lcMap) << "void AIActionMapWidget::removeAttachment(QString uid)" << uid;
    m_pendingRemoveAttachmentUID = uid;
    // Lets the tile's click handler return before the dialog opens.
    QTimer::singleShot(1, this, &AIActionMapWidget::_removeAttachment);
}

// The second step of removeAttachment(): finds the owning task, checks that it may be changed,
// asks the user and then deletes. Any condition that fails on the way leaves the attachment as it
// is.
void AIActionMapWidget::_removeAttachment()
{
    qCDebug(lcMap) << "void AIActionMapWidget::_removeAttachment()";
    closeAllPickers(nullptr, false);
    if (m_pendingRemoveAttachmentUID.isEmpty() || !m_model)
        return;
    // The attachment is part of its task: nobody is asked about a delete that would be refused.
    const QString task = m_model->getItemUIDForAttachmentUID(m_pendingRemoveAttachmentUID);
    // An empty task uid means that the attachment could not be traced to a task. It is treated
    // like a read-only one.
    if (task.isEmpty() || !isTaskWritable(task))
        return;
    const std::unique_ptr<UserPrompt> dialog = UserPrompt::create();
    const int answer = dialog->execDialogForApplication(
        tr("Delete Attachment"), tr("Delete Attachment"),
        tr("Are you sure you want to permanently delete this attachment? This action cannot be undone."), QString(),
        QString(), tr("Cancel"), tr("Delete"));
    // Only answer 1, the confirming button, goes on. The model is checked a second time because
    // the dialog runs its own event loop, in which the model can go away.
    if (answer != 1 || !m_model)
        return;
    m_model->removeAttachment(m_pendingRemoveAttachmentUID);
    // Uses the task uid found before the delete. Afterwards the attachment could no longer lead to
    // its task.
    emit attachmentsChangedForUID(task);
}

void AIActionMapWidget::openExternalViewerForAttachment(QString uid)
{
    qCDebug(lcMap) << "void AIActionMapWidget::openExternalViewerForAttachment(QString uid)" << uid;
    emit openViewerForAttachment(uid);
}

// Like its neighbours this only passes the wish on: the work is done by whoever is connected to
// the signal, and with no receiver nothing happens.
void AIActionMapWidget::saveAttachment(QString uid)
{
    qCDebug(lcMap) << "void AIActionMapWidget::saveAttachment(QString uid)" << uid;
    emit saveAttachmentRequested(uid);
}

void AIActionMapWidget::shareAttachment(QString uid)
{
    qCDebug(lcMap) << "void AIActionMapWidget::shareAttachment(QString uid)" << uid;
    emit shareAttachmentRequested(uid);
}

void AIActionMapWidget::saveAllAttachments()
{
    qCDebug(lcMap) << "void AIActionMapWidget::saveAllAttachments()";
    emit saveAllAttachmentsRequested();
}

// Follows the same path as addAttachmentToItem(): close the pickers, make sure a task is selected,
// then name the item in the signal.
void AIActionMapWidget::goToAttachmentForItem(QString uid)
{
    qCDebug(lcMap) << "void AIActionMapWidget::goToAttachmentForItem(QString uid)" << uid;
    closeAllPickers(nullptr, false);
    if (uid.isEmpty())
        return;
    selectSingleTask(this, m_selectionModel, m_model, uid);
    emit goToAttachmentForItemRequested(uid);
}

void AIActionMapWidget::openUrl(QString url)
{
    qCDebug(lcMap) << "void AIActionMapWidget::openUrl(QString url)" << url;
    // Tolerant parsing accepts text as a user would type it, for example with a space in the path,
    // and encodes what needs it. Text that is already encoded, as from manageCloudOpenInWebPage(),
    // passes through.
    QDesktopServices::openUrl(QUrl(url, QUrl::TolerantMode));
}

// ---------------------------------------------------------------------------------------------
// Project dashboard

namespace {
// Compared with m_currentProjectUID to tell whether the dashboard is the view now shown.
// reloadDashboard() and both menu methods depend on this exact text.
const QString kDashboardKey = QStringLiteral("INTERNAL PROJECT DASHBOARD");
// The two statistics keys below begin with this text. addDashboardPanel() picks the chart by the
// prefix, and fillDashboardStatistics() then compares whole keys to choose weeks or days.
const QString kStatsPrefix = QStringLiteral("INTERNAL REVIEW COMPSTATS");
const QString kStatsWeekly = QStringLiteral("INTERNAL REVIEW COMPSTATS WEEKLY");
const QString kStatsDaily = QStringLiteral("INTERNAL REVIEW COMPSTATS DAILY");

// The toggles of the dashboard settings inspector: order, tile key, the inspector's flag.
struct DashboardToggle
{
    int order;
    // The tile key as the stored tile list holds it. It has to match exactly for the flag to be
    // switched on.
    const char *key;
    // The name of the boolean property on the inspector that shows whether the tile is on the
    // dashboard.
    const char *flag;
};
// loadProjectDashboardMenuFromSettings() walks this table to clear the flags and again to set
// them. A new toggle needs a row here and a property of the same name as its flag in the
// inspector.
const DashboardToggle kDashboardToggles[] = {
    { 0, "GLOBAL INBOX", "displayInbox" },
    { 1, "INTERNAL REVIEW OVERDUE", "displayOverdue" },
    { 2, "INTERNAL REVIEW TODAY", "displayToday" },
    { 3, "INTERNAL REVIEW THIS WEEK", "displayThisWeek" },
    { 4, "INTERNAL REVIEW FLAGGED", "displayFlagged" },
    { 5, "INTERNAL REVIEW SOMEDAY", "displaySomeday" },
    { 6, "INTERNAL REVIEW EVERYTHING", "displayEverything" },
    { 7, "INTERNAL REVIEW PRIORITY", "displayPriority" },
    { 100, "INTERNAL REVIEW COMPSTATS WEEKLY", "displayStatsCompletionWeekly" },
    { 101, "INTERNAL REVIEW COMPSTATS DAILY", "displayStatsCompletionDaily" },
};

// The stored tile list, or the default list, stored at once.
QStringList readDashboardTiles()
{
    // Having nothing stored is not the same as having stored an empty list: a user who removed
    // every tile keeps an empty dashboard, and the default is used only while no list was ever
    // written.
    if (!DashboardTiles::isStored()) {
        const QStringList tiles = DashboardTiles::defaultList();
        DashboardTiles::write(tiles);
        return tiles;
    }
    return DashboardTiles::read(false);
}
}

// Rebuilds the whole dashboard: it resets the selection and the scene, reads the tile list afresh,
// stacks one panel for each tile from top to bottom and sizes the map to the result. The panels
// take scale, width and the totals from the members set here, so these come before the loop.
void AIActionMapWidget::reloadDashboard()
{
    qCDebug(lcMap) << "void AIActionMapWidget::reloadDashboard()";
    // The reload is often deferred, see dashboardTilesChanged(). By the time it runs the user may
    // have opened another list, which must not be replaced by panels.
    if (m_currentProjectUID != kDashboardKey)
        return;
    if (m_selectionModel)
        m_selectionModel->clear();
    // Cleared together with the selection, so that no task of the list shown before is still
    // remembered as selected.
    m_lastSelectedUID.clear();
    setMapStyle(XA_MapStyle_Dashboard, false);
    setupFlickableForDashboard();
    resetSceneView();
    initScopeBar();
    initTopBar();
    if (QObject *left = m_bridge.find(QStringLiteral("mapSideBarLeft"))) {
        m_bridge.call(left, "hideSideBarLeft");
        qCDebug(lcMap) << "+ LEFT SIDEBAR DISABLED";
    }

    // Marks the time in which panels are being made. It is taken back before the map gets its size
    // at the end.
    m_building = true;
    // Taken once for the whole build. addDashboardPanel() reads m_scale for every measure, so
    // panels and the step between them stay in proportion.
    m_scale = uiScaleFactor();
    QObject *scrollView = m_bridge.find(QStringLiteral("mapScrollView"));
    // The panels are as wide as the visible map. Without a scroll view the width of the last build
    // is kept.
    if (scrollView)
        m_dashboardMapWidth = m_bridge.read(scrollView, "width").toInt();
    m_maxX = m_dashboardMapWidth;
    m_dashboardTop = 0;
    m_dashboardTiles = readDashboardTiles();
    // Resets the read mark as well, so the first statistics panel of this build counts the library
    // again and a second one reuses the numbers.
    m_dashboardTotals = {};
    {
        // The date panels expand the library's repeating tasks from one read.
        const ActionModel::RepeatingTasksShared sharedRepeats;
        for (const QString &key : qAsConst(m_dashboardTiles)) {
            // A step is 363 units: 12 above the panel, 339 of panel and 12 below. At scale 1 the
            // first panel covers 12 to 351 and the second starts at 375. The sum is cut to whole
            // pixels each time, so at scale 1.5 the tops are 0, 544 and 1088.
            addDashboardPanel(key, m_dashboardTop);
            // A panel that failed still takes its place.
            m_dashboardTop = int(m_dashboardTop + 363.0 * m_scale);
        }
    }
    m_building = false;
    // Later resizes size the map from this extent, not from the list shown before.
    m_maxY = m_dashboardTop;
    if (QQuickItem *layout = m_sceneRoot.data()) {
        layout->update();
        layout->polish();
    }
    // Comes last, when the height of all panels is known. m_dashboardTop is then the top that a
    // further panel would have had.
    setMapSizeByMax(m_dashboardMapWidth, m_dashboardTop);
}

// Makes the frame for one tile and fills it with either a bar chart or a list of tasks. It returns
// null when the frame itself cannot be made. When just the content fails, the empty frame is
// returned and stays on the dashboard.
QQuickItem *AIActionMapWidget::addDashboardPanel(QString key, int top)
{
    qCDebug(lcMap) << "QQuickItem *AIActionMapWidget::addDashboardPanel(QString key, int top)" << key << top;
    QQmlComponent *frameComponent = m_bridge.component(m_dashboardFrameURL);
    if (!m_engine || !frameComponent || !frameComponent->isReady()) {
        qCDebug(lcMap) << "ERROR CREATING DASHBOARD FRAME: " << key
                       << (frameComponent ? frameComponent->errorString() : QString());
        return nullptr;
    }
    auto *frameContext = new QQmlContext(m_engine->rootContext());
    // Creation is split in two: the properties written from here on are in place before
    // completeCreate() runs the panel's completion handlers, which would otherwise see default
    // values.
    QQuickItem *panel = m_bridge.beginItem(frameComponent, frameContext, true);
    if (!panel) {
        qCDebug(lcMap) << "ERROR CREATING DASHBOARD FRAME: " << key << frameComponent->errorString();
        return nullptr;
    }
    const double s = m_scale;
    // The list is what removeDashboardFrame() searches. A panel that is not entered here could not
    // be removed by it.
    m_dashboardPanels.append(panel);
    if (QQuickItem *container = mapContainer()) {
        // Both parents are needed: the QObject parent settles who deletes the panel, the item
        // parent makes it visible inside the map container.
        panel->setParent(container);
        panel->setParentItem(container);
    }
    m_bridge.write(panel, "pixelScaleFactor", s);
    panel->setX(12.0 * s);
    // The offset of 12 and the height of 339 below belong to the step of 363 in reloadDashboard().
    // Changing one of them alone makes panels overlap or drift apart.
    panel->setY(12.0 * s + top);
    // Takes 24 units off for a margin of 12 on either side: a map 1000 wide at scale 1 gets a
    // panel of 976.
    panel->setWidth(m_dashboardMapWidth - 24.0 * s);
    m_dashboardPanelWidth = int(panel->width());
    panel->setHeight(339.0 * s);
    m_bridge.write(panel, "uid", key);
    frameComponent->completeCreate();
    // Looked up after completion, when the children exist. It can be null, which both branches
    // below check before they add anything.
    auto *content = qobject_cast<QQuickItem *>(m_bridge.findBelow(panel, QStringLiteral("dashboardContent_")));

    if (key.startsWith(kStatsPrefix)) {
        if (!content)
            return panel;
        QQmlComponent *graphComponent = m_bridge.component(m_dashboardGraphURL);
        if (!graphComponent || !graphComponent->isReady()) {
            qCDebug(lcMap) << "ERROR CREATING DASHBOARD GRAPH: " << key
                           << (graphComponent ? graphComponent->errorString() : QString());
            return panel;
        }
        auto *graphContext = new QQmlContext(m_engine->rootContext());
        // Set before the graph is created, because its bindings look these names up in the context
        // while it is being built.
        graphContext->setContextProperties({
            { QStringLiteral("xaGlobalsHandler"), QVariant::fromValue<QObject *>(m_globalsHandler) },
            { QStringLiteral("QtHandler"), QVariant::fromValue<QObject *>(this) },
            { QStringLiteral("QtWindow"), QVariant::fromValue<QObject *>(m_sceneRoot ? m_sceneRoot->window() : nullptr) },
            { QStringLiteral("qtPixelScaleFactor"), s },
        });
        QQuickItem *graph = m_bridge.beginItem(graphComponent, graphContext, true);
        if (!graph)
            return panel;
        graph->setParent(content);
        graph->setParentItem(content);
        m_bridge.write(graph, "pixelScaleFactor", s);
        // The order matters from here on: the graph is completed, then anchored in its new parent,
        // then given its numbers. The chart is drawn last, as it can show only what was written
        // before reloadBarChart.
        graphComponent->completeCreate();
        m_bridge.call(graph, "reanchor");
        fillDashboardStatistics(panel, graph, key, QDate::currentDate());
        m_bridge.call(graph, "reloadBarChart");
        return panel;
    }

    // The panel owns its model for as long as it exists.
    auto *model = new ActionModel(QSqlDatabase::database(QString::fromLatin1(XADBHelper::masterConnectionName()), true),
                                  key, ActionModel::LoadByInternalUID, QString(), QDateTime(), QDateTime(), 7, 1, 0,
                                  QString(), QString(), 0, 0, 0, 7, -1, -1, 0, true, panel);
    // The title comes from the panel's own model, which was loaded for this key, and not from the
    // model of the list shown before.
    m_bridge.write(panel, "label", model->getProjectNameForProjectUID(key, true));
    if (content) {
        // The rows are laid out by the same tree walk as the map, on the panel's own model.
        ActionModel *shown = m_model;
        // The row walk works on m_model, so the panel's model takes its place for the time of the
        // walk. It has to be put back on every path: a return added in between would leave the
        // widget on a model that dies with the panel.
        m_model = model;
        m_lookups.begin(model);
        // Each panel lays out its rows from its own top, so the cursor starts over instead of
        // running on from the panel above.
        m_yCursor = 1;
        parseDashboardRows(content);
        m_lookups.end();
        m_model = shown;
    }
    return panel;
}

// Writes the library totals and seven bars into the graph. today is passed in, so labels and
// counts of one call rest on the same day even if midnight passes meanwhile. Without a project
// model the labels are still set and the numbers are left alone.
void AIActionMapWidget::fillDashboardStatistics(QQuickItem *panel, QQuickItem *graph, const QString &key,
                                                 const QDate &today)
{
    ProjectListModel *counts = m_projectModel;
    if (counts) {
        // The totals are the same for the weekly and the daily panel, so the library is counted
        // once and the second panel takes the kept numbers.
        if (!m_dashboardTotals.read) {
            const ProjectListModel::LibraryTotals totals = counts->countLibraryTotals();
            m_dashboardTotals.open = totals.open;
            m_dashboardTotals.completed = totals.completed;
            m_dashboardTotals.deleted = totals.deleted;
            // Tried once per build; counts that could not be read are not passed off as none.
            m_dashboardTotals.read = true;
            if (!totals.read) {
                qCWarning(lcMap) << "dashboard totals not read";
                UserPrompt::tellOnce(tr("The statistics could not be read."),
                                     tr("The database did not answer, so the dashboard's counts show 0. Open the "
                                        "dashboard again to read them once more."),
                                     tr("OK"));
            }
        }
        m_bridge.write(graph, "openTasks", m_dashboardTotals.open);
        m_bridge.write(graph, "completedTasks", m_dashboardTotals.completed);
        m_bridge.write(graph, "deletedTasks", m_dashboardTotals.deleted);
    }
    const bool weekly = key == kStatsWeekly;
    // A key with the statistics prefix that is neither of the two kinds keeps the totals but gets
    // no title and no bars.
    if (!weekly && key != kStatsDaily)
        return;
    m_bridge.write(panel, "label", weekly ? tr("Weekly Statistics") : tr("Daily Statistics"));
    // For weeks the start is found through dayOfWeek(), which gives 1 for Monday and 7 for Sunday.
    // On a Wednesday 3 % 7 goes back three days to Sunday. On a Sunday 7 % 7 is 0 and the week
    // starts today.
    const int span = weekly ? 7 : 1;
    // Weeks run Sunday to Saturday; the newest one holds today, Sundays included.
    const QDate newest = weekly ? today.addDays(-(today.dayOfWeek() % 7)) : today;
    // Bar 6 is the newest and bar 0 the oldest. With a span of 7, bar 5 starts 7 days before the
    // newest week and bar 0 starts 42 days before it.
    for (int n = 6; n >= 0; --n) {
        const QDate first = newest.addDays(-span * (6 - n));
        // The last day is part of the bucket: a week starting on Sunday ends 6 days later on
        // Saturday, and a daily bucket starts and ends on the same day.
        const QDate last = first.addDays(span - 1);
        // Local days, half-open: stored times have whole seconds, so a bucket ends one second before
        // the next one starts. startOfDay copes with a midnight that a clock change skips.
        const QDateTime start = first.startOfDay();
        const QDateTime end = last.addDays(1).startOfDay().addSecs(-1);
        const QString suffix = QString::number(n);
        // Month names and their order in the chosen language: QDate::toString would give English ones.
        const QLocale locale;
        // The pattern is translatable too, so a language can put the month before the day.
        const QString pattern = tr("dd MMM");
        const QString label = weekly ? locale.toString(first, pattern) + QLatin1Char('-') + locale.toString(last, pattern)
                                     : locale.toString(first, pattern);
        // The graph has numbered properties, wLabel0 to wLabel6 and the same for the counts, so
        // the name is put together from the bar's number.
        graph->setProperty(qPrintable(QStringLiteral("wLabel") + suffix), label);
        if (counts) {
            graph->setProperty(qPrintable(QStringLiteral("wDueTasks") + suffix), counts->countDueTasks(start, end, false, true));
            graph->setProperty(qPrintable(QStringLiteral("wCompletedTasks") + suffix),
                               counts->countCompletedTasks(start, end, true));
        }
    }
}

// The common end of every change to the tile list: store it, tell the user if that failed, rebuild
// and announce. Callers change m_dashboardTiles first and call this once.
void AIActionMapWidget::dashboardTilesChanged()
{
    if (!DashboardTiles::write(m_dashboardTiles))
        DashboardTiles::tellNotStored();
    // The rebuild waits 50 ms, so the caller has returned before the panels are replaced. It reads
    // the list from the store again, which is why the write comes first. While another view is
    // shown reloadDashboard() returns at once, and just the stored list changes.
    deferStep(50, [this]() { reloadDashboard(); });
    emit projectDashboardSettingsChanged();
}

// Takes a single panel away without a rebuild. A null pointer or an item that is no dashboard
// panel is ignored.
void AIActionMapWidget::removeDashboardFrame(QQuickItem *frame)
{
    const int at = frame ? m_dashboardPanels.indexOf(frame) : -1;
    if (at < 0)
        return;
    m_dashboardPanels.remove(at);
    // Hidden at once because the deletion waits for the event loop. The task model of the panel is
    // its child and goes with it.
    frame->setVisible(false);
    frame->deleteLater();
}

void AIActionMapWidget::addProjectToDashboard(QString uid, int index)
{
    qCDebug(lcMap) << "void AIActionMapWidget::addProjectToDashboard(QString uid, int index)" << uid << index;
    // A tile can be on the dashboard once. A repeated request writes nothing and causes no
    // rebuild.
    if (m_dashboardTiles.contains(uid))
        return;
    // An index inside the list inserts there, anything else appends. With two tiles, 1 puts the
    // new one between them, while 2 and -1 put it at the end.
    if (index >= 0 && index < m_dashboardTiles.size())
        m_dashboardTiles.insert(index, uid);
    else
        m_dashboardTiles.append(uid);
    dashboardTilesChanged();
}

void AIActionMapWidget::removeProjectFromDashboard(QString uid)
{
    qCDebug(lcMap) << "void AIActionMapWidget::removeProjectFromDashboard(QString uid)" << uid;
    // Nothing removed means nothing changed, so neither the store nor the panels are touched.
    if (m_dashboardTiles.removeAll(uid) == 0)
        return;
    dashboardTilesChanged();
}

void AIActionMapWidget::moveDashboardProjectUp(QString uid)
{
    qCDebug(lcMap) << "void AIActionMapWidget::moveDashboardProjectUp(QString uid)" << uid;
    // The position is taken before the tile is removed. In A, B, C moving C up finds 2, leaves A,
    // B and inserts at 1, giving A, C, B. Moving A up finds 0 and appends, giving B, C, A.
    const int position = m_dashboardTiles.indexOf(uid);
    m_dashboardTiles.removeAll(uid);
    // The first tile wraps to the bottom.
    if (position == 0)
        m_dashboardTiles.append(uid);
    else
        m_dashboardTiles.insert(qMax(position - 1, 0), uid);
    dashboardTilesChanged();
}

void AIActionMapWidget::moveDashboardProjectDown(QString uid)
{
    qCDebug(lcMap) << "void AIActionMapWidget::moveDashboardProjectDown(QString uid)" << uid;
    // The position is the one before removal, while the size compared below is the one after it,
    // so the two are equal for the last tile. In A, B, C moving A down finds 0 and inserts at 1,
    // giving B, A, C. Moving C down finds 2, equal to the new size, and gives C, A, B.
    const int position = m_dashboardTiles.indexOf(uid);
    m_dashboardTiles.removeAll(uid);
    // The last tile wraps to the top.
    if (position < 0 || position == m_dashboardTiles.size())
        m_dashboardTiles.insert(0, uid);
    else
        m_dashboardTiles.insert(position + 1, uid);
    dashboardTilesChanged();
}

bool AIActionMapWidget::dashboardContainsProject(QString uid)
{
    return m_dashboardTiles.contains(uid);
}

void AIActionMapWidget::setProjectDashboard(QString uid, bool show)
{
    qCDebug(lcMap) << "void AIActionMapWidget::setProjectDashboard(QString uid, bool show)" << uid << show;
    if (uid.isEmpty())
        return;
    // Read from the store first: this can be called while the dashboard was not built yet, and
    // changing the list in memory would then overwrite the stored tiles with a nearly empty one.
    m_dashboardTiles = readDashboardTiles();
    // A project switched on here goes to the top of the dashboard.
    if (show)
        addProjectToDashboard(uid, 0);
    else
        removeProjectFromDashboard(uid);
}

void AIActionMapWidget::toggleProjectDashboard(int order)
{
    emit toggleProjectDashboardRequested(order);
}

// Sets the inspector's switches to match the stored tiles. It reads the settings itself instead of
// using readDashboardTiles(), so opening the inspector does not store the default list.
void AIActionMapWidget::loadProjectDashboardMenuFromSettings()
{
    QObject *inspector = m_bridge.find(QStringLiteral("mapExtDashboardInspectorDetails"));
    if (!inspector)
        return;
    // Everything is switched off first. The second pass sets flags to true and would not clear
    // that of a tile removed since.
    for (const DashboardToggle &toggle : kDashboardToggles)
        m_bridge.write(inspector, toggle.flag, false);
    QSettings settings;
    QStringList shown;
    if (settings.contains(QStringLiteral("projectDashboardTileCount"))) {
        const int count = settings.beginReadArray(QStringLiteral("projectDashboardTiles"));
        for (int i = 0; i < count; ++i) {
            // The array index has to be set before each value() call, and endArray() has to follow
            // the loop, or later keys would be read inside the array's group.
            settings.setArrayIndex(i);
            shown << settings.value(QStringLiteral("dashboardTile")).toString();
            qCDebug(lcMap) << "READING SETTING for dashboardTile " << shown.last();
        }
        settings.endArray();
    } else {
        // The inbox is no default tile: the flags show what the first build stores.
        shown = DashboardTiles::defaultList();
        qCDebug(lcMap) << "LOADING DEFAULT SETTING for dashboardTiles";
    }
    // Tiles of ordinary projects match no row of the table and are passed over.
    for (const DashboardToggle &toggle : kDashboardToggles) {
        if (shown.contains(QLatin1String(toggle.key)))
            m_bridge.write(inspector, toggle.flag, true);
    }
}

// ---------------------------------------------------------------------------------------------
// Project templates and export

void AIActionMapWidget::addProjectFromTemplate()
{
    QTimer::singleShot(50, this, &AIActionMapWidget::_addProjectFromTemplateOnMobile);
}

void AIActionMapWidget::_addProjectFromTemplateOnMobile()
{
    // Does nothing without a root object, as the template picker is loaded by it.
    QObject *root = m_bridge.rootObject();
    if (!root)
        return;
    m_bridge.call(root, "loadTemplatePicker");
    // Searched after loadTemplatePicker, which is what makes the browser available.
    QObject *browser = m_bridge.findInRoot(QStringLiteral("applicationTemplatePicker_"));
    if (!browser)
        return;
    qCDebug(lcMap) << "Setting templateModel";
    // The browser stays loaded: it gets a fresh model each time, and the one it showed before goes.
    QObject *previous = browser->property("templateModel").value<QObject *>();
    browser->setProperty("templateModel", QVariant::fromValue<QObject *>(new TemplateModel(browser)));
    // Runs after the new model is in place, so the browser is not left pointing at a deleted one.
    // Only a TemplateModel that belongs to the browser is removed; anything else that the property
    // held is left to its owner.
    if (qobject_cast<TemplateModel *>(previous) && previous->parent() == browser)
        previous->deleteLater();
    const QString folder = XADBHelper::getUDFTemplatePath();
    qCDebug(lcMap) << "LOADING UDF FROM " << folder;
    // Emptied before the path is set. The folder is usually the same as last time, and writing an
    // equal value would not count as a change for the QML.
    browser->setProperty("userDefinedTemplatesFolder", QString());
    if (QFileInfo(folder).isDir()) {
        browser->setProperty("userDefinedTemplatesFolderExists", true);
        browser->setProperty("userDefinedTemplatesFolder", folder);
    }
    m_bridge.call(browser, "show");
}

// Tells under which library entry an import goes. On the projects tab, number 1, that is the
// selected entry. From another tab it switches to the projects and returns an empty uid, because
// the selection there is no project.
QString AIActionMapWidget::templateParentUID()
{
    // The remembered tab stands in when the library deck is not in the scene.
    int tab = m_libraryTab;
    if (QObject *deck = m_bridge.find(QStringLiteral("menu_content_")))
        tab = m_bridge.read(deck, "selectedTab").toInt();
    if (tab == 1)
        return selectedLibraryUID();
    selectLibraryTab(1);
    return QString();
}

QString AIActionMapWidget::templateNotSavedText()
{
    return tr("The project could not be saved: the database did not take it, so the library stays as it was. "
              "Check that the database file can be written and that the disk has room.");
}

// Imports one of the templates that come with the program. The parent is found first, which can
// switch the library to the projects tab even if the import then fails.
void AIActionMapWidget::importProjectFromIncludedTemplateRequested(QString templateName)
{
    qCDebug(lcMap) << "void AIActionMapWidget::importProjectFromIncludedTemplateRequested(QString templateName)"
                   << templateName;
    if (templateName.isEmpty())
        return;
    const QString parent = templateParentUID();
    DBHandler handler;
    if (handler.importProjectFromIncludedTemplateFile(m_projectModel, parent, templateName)) {
        // The reload is deferred so that this call, which usually comes from the picker, ends
        // before the lists are rebuilt.
        QTimer::singleShot(50, this, &AIActionMapWidget::_requestFullReload);
        return;
    }
    // The handler is asked why it failed: a database that refused the rows gets its own text,
    // since choosing another template would not help there.
    const std::unique_ptr<UserPrompt> dialog = UserPrompt::create();
    const int answer = dialog->execDialogForApplication(
        tr("Add Project from included Template failed"), tr("Add Project from included Template failed"),
        handler.templateRowsRefused()
            ? templateNotSavedText()
            : tr("There was an issue opening the template. Please check your installation or select a different "
                 "template."),
        QString(), QString(), QString(), tr("Close"));
    qCDebug(lcMap) << "DIALOG RETURN VALUE: " << answer;
}

// The same course as for an included template, but for a file the user chose. Here a third reason
// can come up: the handler's own refusal text goes first, then the refused rows, then the general
// hint about an invalid file.
void AIActionMapWidget::importProjectFromTemplateFileRequested(QString fileName)
{
    qCDebug(lcMap) << "void AIActionMapWidget::importProjectFromTemplateFileRequested(QString fileName)" << fileName;
    if (fileName.isEmpty())
        return;
    const QString parent = templateParentUID();
    DBHandler handler;
    if (handler.importProjectFromTemplateFile(m_projectModel, parent, fileName)) {
        QTimer::singleShot(50, this, &AIActionMapWidget::_requestFullReload);
        return;
    }
    const std::unique_ptr<UserPrompt> dialog = UserPrompt::create();
    const int answer = dialog->execDialogForApplication(
        tr("Add Project from Template failed"), tr("Add Project from Template failed"),
        !handler.templateRefusal().isEmpty() ? handler.templateRefusal()
            : handler.templateRowsRefused()
            ? templateNotSavedText()
            : tr("The selected file does not seem to be a valid template. Please check your selection."),
        QString(), QString(), QString(), tr("Close"));
    qCDebug(lcMap) << "DIALOG RETURN VALUE: " << answer;
}

void AIActionMapWidget::exportSelectedProject()
{
    QTimer::singleShot(1, this, &AIActionMapWidget::_exportSelectedProject);
}

QString AIActionMapWidget::templateFileName(const QString &folder, const QString &name)
{
    // One file-name component: no folder parts, no control characters, no leading dots.
    QString clean;
    // Each separator or control character becomes an underscore instead of being dropped, so "a/b"
    // gives "a_b" and stays distinct from "ab". "../x" becomes ".._x" here and "_x" once the
    // leading dots are gone.
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            clean += QLatin1Char('_');
        else
            clean += c;
    }
    // Trimmed before and after the dots are removed, as each step can expose the other: " . plan"
    // becomes ". plan", then " plan", then "plan".
    clean = clean.trimmed();
    while (clean.startsWith(QLatin1Char('.')))
        clean.remove(0, 1);
    clean = clean.trimmed();
    // A name of nothing but dots and blanks ends up empty. The empty result tells the caller that
    // no file name could be made.
    if (clean.isEmpty())
        return QString();
    // Looks for a free name: "plan.pltb", then "plan_0.pltb", "plan_1.pltb" and so on. When
    // "plan_4999.pltb" is taken too, it gives up with an empty result instead of searching on.
    const QDir dir(folder);
    QString path = dir.filePath(clean + QStringLiteral(".pltb"));
    for (int counter = 0; QFileInfo::exists(path); ++counter) {
        qCDebug(lcMap) << "TEMPLATE DEST ALREADY EXISTS: " << path;
        if (counter > 4999)
            return QString();
        path = dir.filePath(clean + QLatin1Char('_') + QString::number(counter) + QStringLiteral(".pltb"));
    }
    // Stays in the template folder.
    if (QFileInfo(path).absolutePath() != QFileInfo(folder).absoluteFilePath())
        return QString();
    return path;
}

void AIActionMapWidget::_exportSelectedProject()
{
    // Read before the dialog opens, so the project that was selected at the click is exported. The
    // suggested name has a hyphen between hours and minutes because a colon is not allowed in
    // Windows file names.
    const QString uid = selectedLibraryUID();
    // The project's own name, not the list's title of a search or a filter.
    const QString suggested = (m_model ? m_model->projectDisplayName(uid, true) : QString()) + QLatin1Char(' ')
        + XABaseHelper::invariantText(QDateTime::currentDateTime(), QStringLiteral("yyyy-MM-dd HH-mm"));
    const std::unique_ptr<UserPrompt> dialog = UserPrompt::create();
    const int answer = dialog->execInputForApplication(tr("Save Template"), tr("Save Template"),
                                                      tr("Enter the name of your new Project Template."), QString(),
                                                      QString(), tr("Cancel"), tr("Save Template"), suggested);
    qCDebug(lcMap) << "DIALOG RETURN VALUE: " << answer;
    if (answer != 1)
        return;
    const QString name = dialog->inputGetLastValue();
    qCDebug(lcMap) << "TEMPLATE: " << name;
    const QString folder = XADBHelper::getUDFTemplatePath();
    // The folder may not exist before the first template is saved, and the export needs it.
    QDir().mkpath(folder);
    const QString path = templateFileName(folder, name);
    qCDebug(lcMap) << "FILE: " << path;
    DBHandler handler;
    // An empty path skips the export and leads to the failure message, which then speaks about the
    // name instead of the project.
    if (!path.isEmpty() && handler.exportProjectToTemplateFile(m_projectModel, uid, path)) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
        return;
    }
    const std::unique_ptr<UserPrompt> failed = UserPrompt::create();
    failed->execDialogForApplication(
        tr("Save as Template failed"), tr("Save as Template failed"),
        path.isEmpty()
            ? tr("\"%1\" gives no file name that is free in the template folder. Please enter another name.").arg(name)
            : tr("The selected project could not be saved as template. Please check your selection. ") + path,
        QString(), QString(), QString(), tr("Close"));
}

// Creates the folder if needed, so that the file manager has something to open even before a
// template was saved.
void AIActionMapWidget::revealTemplateFolder()
{
    const QString folder = XADBHelper::getUDFTemplatePath();
    QDir().mkpath(folder);
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

// ---------------------------------------------------------------------------------------------
// Picker lists and picker closing

QStringList AIActionMapWidget::automatePickerList()
{
    // The order of these entries is what automatePickerSelectionChanged() switches on. Moving one
    // means moving its case as well.
    return { tr("Convert to Project..."), tr("Move all Overdue to Today..."), tr("Move all Completed to Trash..."),
             tr("Empty Trash...") };
}

void AIActionMapWidget::automatePickerSelectionChanged(int index)
{
    qCDebug(lcMap) << "void AIActionMapWidget::automatePickerSelectionChanged(int index)" << index;
    switch (index) {
    case 0:
        // Sent with an empty uid, as the picker names no particular task.
        emit convertItemToProjectRequested(QString());
        break;
    case 1:
        emit automateMoveAllOverdueToToday();
        break;
    case 2:
        emit automateMoveAllCompletedToTrash();
        break;
    case 3:
        emit automateEmptyTrash();
        break;
    default:
        break;
    }
}

// The entries are commands and not a choice that lasts, so none is marked as current. The other
// command pickers answer -1 for the same reason.
int AIActionMapWidget::automatePickerSelection()
{
    return -1;
}

// Outlook's tasks can be imported only where Outlook can be reached.
static bool outlookImportAvailable()
{
    // The bridge is made for this one question and destroyed on return. A platform that has none
    // gives null, which counts as not available.
    const std::unique_ptr<XAOutlookBridge> bridge(XAOutlookBridge::createPlatformBridge());
    return bridge && bridge->isAvailable();
}

QStringList AIActionMapWidget::importPickerList()
{
    QStringList list { tr("Import Outlook Tasks..."), tr("Import Google Tasks..."), tr("Import MindMap (.mm)"),
                       tr("Import MindMap (.mmap)") };
    // Taking the Outlook entry away moves the others up by one, so Google Tasks is then at 0
    // instead of 1. importPickerSelectionChanged() allows for that.
    if (!outlookImportAvailable())
        list.removeFirst();
    return list;
}

// Turns a chosen entry into one import signal. The entry can come as an index or as a label, and
// the index means different things with and without Outlook, so it is translated into a label
// where the list is shorter.
void AIActionMapWidget::importPickerSelectionChanged(int index, QString label)
{
    qCDebug(lcMap) << "void AIActionMapWidget::importPickerSelectionChanged(int index, QString label)" << index
                   << label;
    // Without Outlook the list is one entry shorter: its entries are told by their labels.
    if (!outlookImportAvailable()) {
        // A caller that sends just an index gets the label of the list it was shown: without
        // Outlook 0 gives the Google Tasks entry. An index outside the list gives an empty text
        // and so no signal.
        if (label.isEmpty())
            label = importPickerList().value(index);
        // Switches the index off, so that from here on the label alone decides and 0 is not taken
        // for Outlook.
        index = -1;
    }
    if (index == 0)
        emit importFromOutlookButtonPressed();
    // Reached with a usable index only where Outlook is available and the full list was shown. The
    // label comparison below has to use the same texts as importPickerList().
    if (label.isEmpty()) {
        if (index == 1)
            emit importFromGoogleTasksButtonPressed();
        else if (index == 2)
            emit importMindMapButtonPressed();
        else if (index == 3)
            emit importMindManagerMapButtonPressed();
    }
    // The pop-over's label decides over its index.
    if (label == tr("Import Google Tasks..."))
        emit importFromGoogleTasksButtonPressed();
    else if (label == tr("Import MindMap (.mm)"))
        emit importMindMapButtonPressed();
    else if (label == tr("Import MindMap (.mmap)"))
        emit importMindManagerMapButtonPressed();
}

int AIActionMapWidget::importPickerSelection()
{
    return -1;
}

QStringList AIActionMapWidget::sortTasksPickerList()
{
    return { tr("Flagged"), tr("Prioritized"), tr("Most recent Entries"), tr("Due Next"), tr("Alphabetically"),
             tr("Manually") };
}

void AIActionMapWidget::sortTasksPickerSelectionChanged(int index)
{
    qCDebug(lcMap) << "void AIActionMapWidget::sortTasksPickerSelectionChanged(int index)" << index;
    // The entry's position is itself the sort order, from 0 for flagged to 5 for manual.
    // sortTasksPickerSelection() can therefore return the order unchanged. An index out of range
    // falls back to 0.
    emit taskSortOrderChanged(index >= 0 && index <= 5 ? index : 0);
}

int AIActionMapWidget::sortTasksPickerSelection()
{
    return m_sortOrder;
}

QStringList AIActionMapWidget::taskFilterPickerList()
{
    return { tr("No Filter"), tr("Intelligent Action"), tr("Action"), tr("Information"), tr("Decision") };
}

void AIActionMapWidget::taskFilterPickerSelectionChanged(int index)
{
    qCDebug(lcMap) << "void AIActionMapWidget::taskFilterPickerSelectionChanged(int index)" << index;
    // The filter is a set of bits: 1 action, 2 information, 4 decision and 8 intelligent action.
    // No filter is 7, the sum of the first three. An index out of range sends 0, which the picker
    // also shows as no filter.
    static const int filters[] = { 7, 8, 1, 2, 4 };
    emit aidFilterChanged(index >= 0 && index < 5 ? filters[index] : 0);
}

// The way back from the bits to an entry. 2 gives entry 3, information. A mix shows its first
// match: 6 holds information and decision and gives 3, and 9 gives 1 because bit 8 is tested
// first.
int AIActionMapWidget::taskFilterPickerSelection()
{
    // The first set bit in the order intelligent action, action, information, decision.
    if (m_aidFilter == 7 || m_aidFilter == 0)
        return 0;
    if (m_aidFilter & 8)
        return 1;
    if (m_aidFilter & 1)
        return 2;
    if (m_aidFilter & 2)
        return 3;
    if (m_aidFilter & 4)
        return 4;
    return 0;
}

QStringList AIActionMapWidget::taskStylePickerList()
{
    return { tr("Compact"), tr("Expanded") };
}

void AIActionMapWidget::taskStylePickerSelectionChanged(int index)
{
    qCDebug(lcMap) << "void AIActionMapWidget::taskStylePickerSelectionChanged(int index)" << index;
    // Each of the three map styles remembers its own choice. In another style the key stays null
    // and nothing is stored, but the signal below is still sent.
    const char *key = nullptr;
    if (m_mapStyle == XA_MapStyle_Tree)
        key = "displayTaskShowPreviewLastSelection";
    else if (m_mapStyle == XA_MapStyle_Map)
        key = "displayLRDiagramShowPreviewLastSelection";
    else if (m_mapStyle == XA_MapStyle_WBS)
        key = "displayWBSShowPreviewLastSelection";
    if (key) {
        QSettings settings;
        settings.setValue(QLatin1String(key), index);
        XADBHelper::syncSettings(settings);
    }
    if (index == 0)
        emit showActionsCompact();
    else if (index == 1)
        emit showActionsExpanded();
}

int AIActionMapWidget::taskStylePickerSelection()
{
    // The state is derived from the number of preview lines and not from the stored choice, so the
    // picker marks what the map shows now.
    return m_numberOfPreviewLines > 0 ? 1 : 0;
}

QStringList AIActionMapWidget::tabBarMenuPickerList()
{
    return { tr("TASKS"), tr("LIBRARY"), tr("SHARE"), tr("VIEW"), tr("HELP") };
}

QStringList AIActionMapWidget::taskAutomatePickerList()
{
    return { tr("Add Subtask"), tr("Duplicate Task") };
}

void AIActionMapWidget::taskAutomatePickerSelectionChanged(int index)
{
    qCDebug(lcMap) << "void AIActionMapWidget::taskAutomatePickerSelectionChanged(int index)" << index;
    if (index == 0)
        qmlAddButtonPressed(false);
    else if (index == 1)
        duplicateCurrentItem(false);
}

int AIActionMapWidget::taskAutomatePickerSelection()
{
    return -1;
}

QStringList AIActionMapWidget::manageCloudPickerList()
{
    return { tr("Manage Account (Web)"), tr("Reset Sync (Full Resync)") };
}

void AIActionMapWidget::manageCloudPickerSelectionChanged(int index)
{
    qCDebug(lcMap) << "void AIActionMapWidget::manageCloudPickerSelectionChanged(int index)" << index;
    // The empty address makes manageCloudWebPageUrl() use the stored one.
    if (index == 0)
        manageCloudOpenInWebPage(QString());
    else if (index == 1)
        manageCloudResetSync();
}

int AIActionMapWidget::manageCloudPickerSelection()
{
    return -1;
}

namespace {
// Library sort orders in the order of the pickers' entries.
const int kProjectSortOrders[] = { 1, 5, 2, 3, 4, 0 };
// The position is the picker entry and the value is the library's sort order: "Contact" is entry 1
// and order 7, and in the list above "Priority" is entry 1 and order 5. Both tables end with 0 for
// manual, which is also sent for an index out of range.
const int kContextSortOrders[] = { 6, 7, 8, 0 };

// Whether uid is a project or context of the library tree, not one of its fixed entries.
bool isRealLibraryEntry(ProjectListModel *tree, const QString &uid)
{
    // The fixed entries are told by how their uid begins, such as "GLOBAL INBOX". What remains
    // still has to be found in the given tree, so a context does not pass as a project.
    if (uid.isEmpty() || uid.startsWith(QLatin1String("GLOBAL")) || uid.startsWith(QLatin1String("INTERNAL")))
        return false;
    return tree && tree->indexForUID(uid).isValid();
}
}

QStringList AIActionMapWidget::sortProjectsPickerList()
{
    return { tr("Name"), tr("Priority"), tr("Status"), tr("Start Date"), tr("Due Date"), tr("Manual") };
}

void AIActionMapWidget::sortProjectsPickerSelectionChanged(int index)
{
    qCDebug(lcMap) << "void AIActionMapWidget::sortProjectsPickerSelectionChanged(int index)" << index;
    emit projectSortOrderChanged(index >= 0 && index < 6 ? kProjectSortOrders[index] : 0);
}

int AIActionMapWidget::sortProjectsPickerSelection()
{
    // Searches the table backwards, from order to entry: order 5 is found at 1 and marks
    // "Priority". The loop's limit has to follow the length of the table.
    for (int i = 0; i < 6; ++i) {
        if (kProjectSortOrders[i] == m_projectSortOrder)
            return i;
    }
    // An order the picker does not offer marks no entry.
    return -1;
}

QStringList AIActionMapWidget::sortContextsPickerList()
{
    return { tr("Name"), tr("Contact"), tr("Location"), tr("Manual") };
}

void AIActionMapWidget::sortContextsPickerSelectionChanged(int index)
{
    qCDebug(lcMap) << "void AIActionMapWidget::sortContextsPickerSelectionChanged(int index)" << index;
    emit contextSortOrderChanged(index >= 0 && index < 4 ? kContextSortOrders[index] : 0);
}

int AIActionMapWidget::sortContextsPickerSelection()
{
    for (int i = 0; i < 4; ++i) {
        if (kContextSortOrders[i] == m_contextSortOrder)
            return i;
    }
    return -1;
}

QStringList AIActionMapWidget::focusActionPickerList()
{
    return { tr("Add Project"), tr("Add Project from Template..."), tr("Add Context") };
}

int AIActionMapWidget::focusActionPickerSelectionChanged(int index)
{
    qCDebug(lcMap) << "int AIActionMapWidget::focusActionPickerSelectionChanged(int index)" << index;
    if (index == 0)
        addProject(0, false);
    else if (index == 1)
        addProjectFromTemplate();
    else if (index == 2)
        addContext(false);
    return 0;
}

// The two entries that need a real project are appended at the end. The numbers of the first four
// therefore stay the same with and without them, and projectsActionPickerSelectionChanged() can
// use fixed cases.
QStringList AIActionMapWidget::projectsActionPickerList()
{
    QStringList list { tr("Add Project"), tr("Add Subproject"), tr("Add Project from Template..."), tr("Add Context") };
    if (isRealLibraryEntry(m_projectModel, selectedLibraryUID()))
        list << tr("Save as Template...") << tr("Delete Project");
    return list;
}

int AIActionMapWidget::projectsActionPickerSelectionChanged(int index)
{
    qCDebug(lcMap) << "int AIActionMapWidget::projectsActionPickerSelectionChanged(int index)" << index;
    switch (index) {
    case 0:
        addProject(0, false);
        break;
    case 1:
        addProject(0, true);
        // Differs from the first entry in the second argument alone, which asks for a subproject.
        break;
    case 2:
        addProjectFromTemplate();
        break;
    case 3:
        addContext(false);
        break;
    case 4:
        exportSelectedProject();
        break;
    case 5:
        deleteSelectedItemFromLibrary();
        break;
    default:
        break;
    }
    return 0;
}

// Built like the projects' list: the entry for deleting comes last and only with a real context
// selected, so the first three keep their numbers.
QStringList AIActionMapWidget::contextsActionPickerList()
{
    QStringList list { tr("Add Project"), tr("Add Project from Template..."), tr("Add Subcontext") };
    if (isRealLibraryEntry(m_contextModel, selectedLibraryUID()))
        list << tr("Delete Context");
    return list;
}

int AIActionMapWidget::contextsActionPickerSelectionChanged(int index)
{
    qCDebug(lcMap) << "int AIActionMapWidget::contextsActionPickerSelectionChanged(int index)" << index;
    switch (index) {
    case 0:
        addProject(0, false);
        break;
    case 1:
        addProjectFromTemplate();
        break;
    case 2:
        addContext(true);
        break;
    case 3:
        deleteSelectedItemFromLibrary();
        break;
    default:
        break;
    }
    return 0;
}

QStringList AIActionMapWidget::scopePickerList()
{
    // The lists the scope bar filled for the current view; its row holds only the projects it can show.
    if (m_currentFilterSelector == 0)
        return fillScopeProjectLists();
    if (m_currentFilterSelector == 1)
        return m_scopeContextNames;
    return QStringList();
}

// The index counts in the list that scopePickerList() returned for the same selector: 0 stands for
// projects and 1 for contexts. With another selector that list is empty and a choice has no
// effect.
void AIActionMapWidget::scopePickerSelectionChanged(int index)
{
    qCDebug(lcMap) << "void AIActionMapWidget::scopePickerSelectionChanged(int index)" << index;
    if (m_currentFilterSelector == 0)
        filterProjectByNameList(index);
    else if (m_currentFilterSelector == 1)
        filterContextByNameList(index);
}

void AIActionMapWidget::scopeSelectionChanged(int index)
{
    scopePickerSelectionChanged(index);
}

int AIActionMapWidget::focusActionPickerListSize()
{
    return focusActionPickerList().size();
}

// Builds the list to count it, because its length depends on the selected library entry: four
// entries, or six with a real project.
int AIActionMapWidget::projectsActionPickerListSize()
{
    return projectsActionPickerList().size();
}

int AIActionMapWidget::contextsActionPickerListSize()
{
    return contextsActionPickerList().size();
}

// Clears the note of a project or context after asking. It copies what was pending, checks the
// right to write, asks, writes back what is cached and then empties the note. The panels are
// reloaded only if they show that kind of record.
void AIActionMapWidget::_clearCommentForProjectOrContext()
{
    closeAllPickers();
    // The collection's own pending uid: a task note may be waiting to be cleared at the same time.
    const QString uid = m_pendingClearCollectionCommentUID;
    // Copied with the uid before the dialog opens, so that a request arriving meanwhile cannot
    // change which record is cleared.
    const bool context = m_pendingClearCollectionCommentIsContext;
    if (uid.isEmpty() || !m_model)
        return;
    // Not for a read-only map view or a project shared for reading: nothing is asked either.
    if (!libraryRecordWritable(uid) || (!context && m_model->isProjectReadOnly(false, uid)))
        return;
    const std::unique_ptr<UserPrompt> dialog = UserPrompt::create();
    if (dialog->execDialogForApplication(tr("Clear comment"), tr("Clear comment"),
                                        tr("Do you really want to clear this comment field? This action cannot be undone."),
                                        QString(), QString(), tr("Cancel"), tr("Clear comment"))
        != 1)
        return;
    // Runs before the note is emptied. The other way round, text still cached could be written
    // after the clearing and bring the note back.
    saveCachedUpdate();
    // Checked again, since the dialog and the write-back both ran since the first check.
    if (!m_model)
        return;
    if (context)
        m_model->setContextCommentForContextUID(uid, QString());
    else
        m_model->setProjectCommentForProjectUID(uid, QString());
    // A later write-back must not bring the old note back.
    m_cachedCollectionComment.clear();
    m_cachedCollectionCommentPending = false;
    // The panels show the list now loaded: one of the other kind has nothing to show again.
    if ((m_model->currentLoadflag() == ActionModel::LoadByContextUID) != context)
        return;
    if (context)
        reloadValuesForContextSettingsInspector();
    else
        reloadValuesForProjectSettingsInspector();
}

// ---------------------------------------------------------------------------------------------
// UI styles, docks, backgrounds and the calendar integration

int AIActionMapWidget::uiStyle()
{
    return m_uiStyle;
}

int AIActionMapWidget::actionBarUiStyle()
{
    return m_actionBarUIStyle;
}

int AIActionMapWidget::actionBarUiBackgroundStyle()
{
    return m_actionBarUIBackgroundStyle;
}

int AIActionMapWidget::topBarUiStyle()
{
    return m_topBarUIStyle;
}

int AIActionMapWidget::topBarUiBackgroundStyle()
{
    return m_topBarUIBackgroundStyle;
}

int AIActionMapWidget::filterBarUiStyle()
{
    return m_filterBarUIStyle;
}

int AIActionMapWidget::filterBarUiBackgroundStyle()
{
    return m_filterBarUIBackgroundStyle;
}

// Keeps the style and hands it to the scene at once. The setters below work the same way for their
// own bar.
void AIActionMapWidget::setUIStyle(int style)
{
    m_uiStyle = style;
    loadBarUIStyle();
}

// The style given here is the theme's. It takes effect when the bar's stored look is automatic or
// unknown; otherwise the stored look wins, see barIsDark().
void AIActionMapWidget::setActionBarUIStyle(int style)
{
    m_actionBarUIStyle = style;
    loadActionBarUIStyle();
}

void AIActionMapWidget::setActionBarUIBackgroundStyle(int style)
{
    // The theme's background, with the same precedence as the style: barBackground() turns to it
    // when the stored look does not settle the matter.
    m_actionBarUIBackgroundStyle = style;
    loadActionBarUIBackgroundStyle();
}

void AIActionMapWidget::setTopBarUIStyle(int style)
{
    m_topBarUIStyle = style;
    loadTopBarUIStyle();
}

void AIActionMapWidget::setTopBarUIBackgroundStyle(int style)
{
    m_topBarUIBackgroundStyle = style;
    loadTopBarUIBackgroundStyle();
}

void AIActionMapWidget::setFilterBarUIStyle(int style)
{
    m_filterBarUIStyle = style;
    loadFilterBarUIStyle();
}

void AIActionMapWidget::setFilterBarUIBackgroundStyle(int style)
{
    m_filterBarUIBackgroundStyle = style;
    loadFilterBarUIBackgroundStyle();
}

void AIActionMapWidget::setInspectorUIStyle(int style)
{
    m_inspectorUIStyle = style;
    loadInspectorUIStyle();
}

void AIActionMapWidget::setInspectorUIBackgroundStyle(int style)
{
    m_inspectorUIBackgroundStyle = style;
    loadInspectorUIBackgroundStyle();
}

// For a style picked by the user: it is kept, the window is asked to repaint and the change is
// announced. Unlike setUIStyle() it does not write to the action bar itself.
void AIActionMapWidget::uiStyleSelectionChanged(int style)
{
    qCDebug(lcMap) << "void AIActionMapWidget::uiStyleSelectionChanged(int style)" << style;
    m_uiStyle = style;
    if (m_sceneRoot && m_sceneRoot->window())
        m_sceneRoot->window()->update();
    emit uistyleChanged(style);
}

namespace {
// The bar's stored look decides; "Automatic" and unknown looks follow the theme.
bool barIsDark(const char *key, int themeStyle)
{
    // The look is one number for brightness and background together, and barBackground() reads the
    // same number. Look 2 is dark glass, 5 dark solid, 1 light glass, 3 light transparent and 4
    // light solid. A new look needs a case in both functions.
    switch (XASettingDefaults::readInt(QLatin1String(key))) {
    case 2:
    case 5:
        return true;
    case 1:
    case 3:
    case 4:
        return false;
    default:
        // The theme counts as dark for style 1 only.
        return themeStyle == 1;
    }
}

// 0 glass, 1 solid, 2 transparent.
int barBackground(const char *key, int themeBackground)
{
    // Look 5, for example, gives 1 for solid here while barIsDark() calls it dark. A look without
    // a case takes the theme's background.
    switch (XASettingDefaults::readInt(QLatin1String(key))) {
    case 3:
        return 2;
    case 4:
    case 5:
        return 1;
    case 1:
    case 2:
        return 0;
    default:
        return themeBackground;
    }
}
}

void AIActionMapWidget::loadBarUIStyle()
{
    m_bridge.writeNamed(QStringLiteral("mapExtActionBar"), "taskUIStyle", m_uiStyle);
}

void AIActionMapWidget::loadActionBarUIStyle()
{
    m_bridge.write(m_sceneRoot, "actionBarDarkUIStyle", barIsDark("actionBarUIStyle", m_actionBarUIStyle));
}

void AIActionMapWidget::loadTopBarUIStyle()
{
    m_bridge.write(m_sceneRoot, "topBarDarkUIStyle", barIsDark("topBarUIStyle", m_topBarUIStyle));
}

void AIActionMapWidget::loadFilterBarUIStyle()
{
    // Without the filter bar nothing is written at all, not even to the root.
    QQuickItem *filterBar = m_bridge.findItem(QStringLiteral("mapExtButtonFilterBar"));
    if (!filterBar)
        return;
    // The filter bar's look is stored under the key of the date and time selector. The result goes
    // to the root and to the bar, as each has a property of its own.
    const bool dark = barIsDark("dateTimeSelectorUIStyle", m_filterBarUIStyle);
    m_bridge.write(m_sceneRoot, "filterBarDarkUIStyle", dark);
    m_bridge.write(filterBar, "filterBarDarkUIStyle", dark);
}

void AIActionMapWidget::loadActionBarUIBackgroundStyle()
{
    m_bridge.write(m_sceneRoot, "actionBarSolidBackgroundColor_",
                   barBackground("actionBarUIStyle", m_actionBarUIBackgroundStyle));
}

void AIActionMapWidget::loadTopBarUIBackgroundStyle()
{
    m_bridge.write(m_sceneRoot, "topBarSolidBackgroundColor_",
                   barBackground("topBarUIStyle", m_topBarUIBackgroundStyle));
}

void AIActionMapWidget::loadFilterBarUIBackgroundStyle()
{
    m_bridge.write(m_sceneRoot, "filterBarSolidBackgroundColor_",
                   barBackground("dateTimeSelectorUIStyle", m_filterBarUIBackgroundStyle));
}

// Changes the scene alone. Unlike setProjectDockVisible() it writes no setting, so the stored
// choice stays as it was. forceVisible shows the dock whatever its state.
void AIActionMapWidget::toggleProjectDockVisible(bool forceVisible)
{
    m_bridge.write(m_sceneRoot, "projectDockVisible", forceVisible || !projectDockIsVisible());
}

void AIActionMapWidget::toggleCalendarDockVisible(bool forceVisible)
{
    m_bridge.write(m_sceneRoot, "calendarDockVisible", forceVisible || !calendarDockIsVisible());
}

// Stores the width without a check, as getProjectDockWidthFromSettings() applies the lower limit
// when reading. The signal goes out after the setting is synchronised, so a receiver that reads it
// gets the new width.
void AIActionMapWidget::saveProjectDockWidth(int width)
{
    QSettings settings;
    settings.setValue(QStringLiteral("MainWindow/projectDockWidth"), width);
    XADBHelper::syncSettings(settings);
    emit projectDockResized();
}

void AIActionMapWidget::saveCalendarDockWidth(int width)
{
    QSettings settings;
    settings.setValue(QStringLiteral("MainWindow/calendarDockWidth"), width);
    XADBHelper::syncSettings(settings);
}

void AIActionMapWidget::updateLayoutForProjectDockWidth(int width)
{
    qCDebug(lcMap) << "library dock resized to" << width;
    emit projectDockResized();
}

void AIActionMapWidget::triggerProjectDockAutoHide()
{
    // Hides through setProjectDockVisible(), so an automatic hide is stored like one made by hand.
    if (XASettingDefaults::readInt(QStringLiteral("displayLibraryUIAutohideSelection")) == 1)
        setProjectDockVisible(false);
}

void AIActionMapWidget::toggleSideBarLeftTriggered()
{
    emit toggleViewLibrary();
}

void AIActionMapWidget::toggleSideBarRightTriggered()
{
    emit toggleViewCalendar();
}

// The distance from the scene's left edge to the map. Tool tips and context menus add it because
// their positions count from the map. It is 0 while there is no background item.
int AIActionMapWidget::leftMapInset()
{
    QQuickItem *background = m_bridge.findItem(QStringLiteral("mapBackground"));
    return background ? int(background->x()) : 0;
}

void AIActionMapWidget::showEventInCalendar()
{
    // No desktop calendar application can be driven on this platform.
    qCDebug(lcMap) << "void AIActionMapWidget::showEventInCalendar()";
}

void AIActionMapWidget::showEventInCalendar(QString itemIdentifier)
{
    qCDebug(lcMap) << "void AIActionMapWidget::showEventInCalendar(QString itemIdentifier)" << itemIdentifier;
}

void AIActionMapWidget::reloadBackstageSettingsForCalendar()
{
    QQuickItem *backstage = m_bridge.findItem(QStringLiteral("mapExtRibbonBackstage"));
    if (!backstage) {
        qCDebug(lcMap) << "mapExtRibbonBackstage not found.";
        return;
    }
    // A closed backstage is left alone, so the reload costs nothing while its settings are out of
    // sight.
    if (backstage->isVisible())
        m_bridge.call(backstage, "reloadSettingsForCalendar");
}

void AIActionMapWidget::showCalendarPreferences()
{
    // The backstage has to be open before a settings panel in it can be chosen, so this order is
    // needed. _showPreferences() does the same.
    showBackstage(QStringLiteral("SETTINGS"));
    showBackstageSettingsPanel(QStringLiteral("INTEGRATION"));
}

// ---------------------------------------------------------------------------------------------
// Tool tips, context menus, backstage and overlays

namespace {
// The y and height of a bar of the map container; 0 for a bar that does not exist.
int itemY(MapSceneBridge &bridge, const char *name)
{
    QQuickItem *item = bridge.findItem(QLatin1String(name));
    return item ? int(item->y()) : 0;
}
int itemHeight(MapSceneBridge &bridge, const char *name)
{
    QQuickItem *item = bridge.findItem(QLatin1String(name));
    return item ? int(item->height()) : 0;
}
}

// Turns a point in the window into one on the screen, as tool tips and menus are placed there.
// Without a window the point comes back unchanged.
QPoint AIActionMapWidget::toolTipScreenPoint(int x, int y)
{
    QQuickWindow *window = m_sceneRoot ? m_sceneRoot->window() : nullptr;
    return window ? window->mapToGlobal(QPoint(x, y)) : QPoint(x, y);
}

// The common last step of the tool tip methods. They add up the offsets of their bar or inspector
// and pass a point in window coordinates; the step to the screen is made here and must not be made
// before.
void AIActionMapWidget::showToolTipAt(const QPoint &mapPoint, const QString &text, bool inspectorFont)
{
    const QPoint screen = toolTipScreenPoint(mapPoint.x(), mapPoint.y());
    // QToolTip has one font for the whole application, so the scaled font set here applies to
    // later tool tips as well.
    if (inspectorFont)
        QToolTip::setFont(XATheme().regularFont(int(12 * uiScaleFactor())));
    m_lastToolTipPoint = screen;
    // A tool tip lays out a few lines of a text, however long the stored one.
    QToolTip::showText(screen, XAHelper::shownText(text, 20));
}

void AIActionMapWidget::showHeaderToolTip(int x, int y, QString text)
{
    // Places the tip below the top bar: a bar at y 0 with a height of 40 moves the given y down by
    // 40. showBarToolTip() adds just the bar's position, as its y already counts from the bar's
    // top.
    showToolTipAt(QPoint(x + leftMapInset(), y + itemY(m_bridge, "mapExtTopBar") + itemHeight(m_bridge, "mapExtTopBar")),
                  text, false);
}

void AIActionMapWidget::showBarToolTip(int x, int y, QString text)
{
    showToolTipAt(QPoint(x + leftMapInset(), y + itemY(m_bridge, "mapExtActionBar")), text, false);
}

void AIActionMapWidget::showProjectInspectorToolTip(int x, int y, QString text)
{
    showToolTipAt(QPoint(x + leftMapInset() + int(10 * uiScaleFactor()), y + itemY(m_bridge, "mapExtPSInspector")),
                  text, true);
}

void AIActionMapWidget::showToolTip(QString text, int x, int y)
{
    QQuickItem *inspector = m_bridge.findItem(QStringLiteral("mapExtInspector"));
    if (!inspector)
        return;
    // The inspector is asked where its own origin lies. Only the distance is used, so the sign is
    // dropped. Without an inspector the method has already returned and no tip is shown.
    const int itemX = qAbs(m_bridge.call(inspector, "mapItemX", { 0 }).toInt());
    const int itemY = qAbs(m_bridge.call(inspector, "mapItemY", { 0 }).toInt());
    showToolTipAt(QPoint(itemX + leftMapInset() + x + int(10 * uiScaleFactor()), itemY + y), text, true);
}

void AIActionMapWidget::hideToolTip()
{
    QToolTip::hideText();
}

// Returns null without a proxy, and callers have to expect that. The selection goes along with the
// index, so the menu can cover several selected tasks.
QMenu *AIActionMapWidget::createContextMenuForIndex(QModelIndex contextMenuTarget)
{
    qCDebug(lcMap) << "createContextMenuForIndex: selected rows"
                   << (m_selectionModel ? m_selectionModel->selectedRows().size() : 0) << "indexes"
                   << (m_selectionModel ? m_selectionModel->selectedIndexes().size() : 0);
    if (!m_contextMenuProxy)
        return nullptr;
    return m_contextMenuProxy->createContextMenuForIndex(contextMenuTarget, m_selectionModel);
}

QMenu *AIActionMapWidget::createLibraryContextMenuForUID(QString uid)
{
    if (!m_libraryContextMenuProxy)
        return nullptr;
    // The tab decides which of the three library models the uid belongs to: 0 focus, 1 projects, 2
    // contexts. The proxy is given the model on every call because the tab may have changed since
    // the last menu.
    ProjectListModel *library = nullptr;
    if (QObject *deck = m_bridge.find(QStringLiteral("menu_content_"))) {
        switch (m_bridge.read(deck, "selectedTab").toInt()) {
        case 0:
            library = m_focusModel;
            break;
        case 1:
            library = m_projectModel;
            break;
        case 2:
            library = m_contextModel;
            break;
        default:
            break;
        }
    }
    m_libraryContextMenuProxy->setModel(library);
    return m_libraryContextMenuProxy->createContextMenuForUID(uid);
}

// Prepares the menu for a click in the map: it builds the menu, works out its place and leaves the
// opening to _showContextMenu(). Cached changes are written first, even on the dashboard, where no
// menu follows.
void AIActionMapWidget::showContextMenu(int x, int y, int nodeX, int nodeY, QModelIndex contextMenuTarget)
{
    qCDebug(lcMap) << "void AIActionMapWidget::showContextMenu" << x << y << nodeX << nodeY << contextMenuTarget
                   << "selected" << selectionCount();
    saveCachedUpdate();
    // Dashboards have no task menu.
    if (m_currentProjectUID == kDashboardKey)
        return;
    int itemX = 0;
    int itemY = 0;
    if (QObject *scrollView = m_bridge.find(QStringLiteral("mapScrollView"))) {
        itemX = m_bridge.call(scrollView, "mapItemX", { x }).toInt();
        itemY = m_bridge.call(scrollView, "mapItemY", { y }).toInt();
    }
    // At most one menu is open, and m_contextMenu is about to be overwritten. Without this the old
    // menu would stay on screen with nothing pointing to it.
    hideContextMenu();
    m_contextMenu = createContextMenuForIndex(contextMenuTarget);
    if (!m_contextMenu)
        return;
    // Adds up the click inside the node, the node's own offset, the left inset of the map and the
    // offset that the scroll view reported.
    m_contextMenuPosition = QPoint(x + nodeX + leftMapInset() + itemX, y + nodeY + itemY);
    // Opened 1 ms later, so that the mouse handler in the QML has returned before the menu takes
    // over the input. Menu and position wait in the members until then.
    QTimer::singleShot(1, this, &AIActionMapWidget::_showContextMenu);
}

// The direct variant, which opens the menu before it returns. A click first selects the node under
// it. For the action wheel the point is taken as a screen position already and the selection stays
// as it is.
void AIActionMapWidget::showContextMenu(QPoint pnt, bool actionWheelClicked)
{
    qCDebug(lcMap) << "void AIActionMapWidget::showContextMenu(QPoint pnt, bool actionWheelClicked)" << pnt
                   << actionWheelClicked;
    const QModelIndex index = indexAt(pnt);
    QPoint screen = pnt;
    if (!actionWheelClicked) {
        QQuickItem *node = nodeAtPos(pnt, false, nullptr);
        // Selects the node unless it is the current one already. This comes before the menu is
        // made, because the menu is built from the selection.
        if (node && nodePositionOfItem(node) != currentNodePosition())
            selectItem(node);
        screen = toolTipScreenPoint(pnt.x(), pnt.y());
    }
    hideContextMenu();
    m_contextMenu = createContextMenuForIndex(index);
    if (!m_contextMenu)
        return;
    // exec() blocks in its own event loop, where hideContextMenu() can clear the member and
    // schedule the menu for deletion. The guarded local copy does not depend on the member.
    QPointer<QMenu> menu = m_contextMenu;
    menu->exec(screen);
}

void AIActionMapWidget::showLibraryContextMenu(int x, int y, int nodeX, int nodeY, QString uid)
{
    qCDebug(lcMap) << "void AIActionMapWidget::showLibraryContextMenu" << x << y << nodeX << nodeY << uid << "selected"
                   << selectionCount();
    saveCachedUpdate();
    if (m_currentProjectUID == kDashboardKey)
        return;
    QQuickItem *deck = m_bridge.findItem(QStringLiteral("menu_content_"));
    // The library's click positions count from its deck, so the deck's place is added here where
    // the map's menu adds the left inset.
    const int deckX = deck ? int(deck->x()) : 0;
    const int deckY = deck ? int(deck->y()) : 0;
    hideContextMenu();
    m_contextMenu = createLibraryContextMenuForUID(uid);
    if (!m_contextMenu)
        return;
    m_contextMenuPosition = QPoint(x + deckX + nodeX, y + deckY + nodeY);
    QTimer::singleShot(1, this, &AIActionMapWidget::_showContextMenu);
}

// Null while no menu is set. The widget keeps the ownership, so the pointer should not be stored
// beyond the call.
QMenu *AIActionMapWidget::openContextMenu() const
{
    return m_contextMenu.data();
}

void AIActionMapWidget::hideContextMenu()
{
    if (!m_contextMenu)
        return;
    QMenu *menu = m_contextMenu.data();
    // The member is cleared before the menu is hidden. Should hiding lead back into this method,
    // it finds nothing to do. The deletion is deferred because the menu may still be running in
    // exec().
    m_contextMenu = nullptr;
    menu->hide();
    menu->deleteLater();
}

void AIActionMapWidget::showBackstage(QString preselect)
{
    qCDebug(lcMap) << "void AIActionMapWidget::showBackstage(QString preselect)" << preselect;
    m_bridge.call(m_sceneRoot.data(), "showRibbonBackstage");
}

void AIActionMapWidget::showBackstageSettingsPanel(QString preselect)
{
    m_bridge.call(m_sceneRoot.data(), "showRibbonBackstageSettings", { preselect });
}

void AIActionMapWidget::showPreferences(QString section)
{
    // Kept in a member because the delayed slot takes no argument. The 1 ms let the calling
    // handler finish before the backstage opens.
    m_pendingPreferencesSection = section;
    QTimer::singleShot(1, this, &AIActionMapWidget::_showPreferences);
}

void AIActionMapWidget::_showPreferences()
{
    showBackstage(QStringLiteral("SETTINGS"));
    showBackstageSettingsPanel(m_pendingPreferencesSection);
}

QString AIActionMapWidget::shortCutHelpText()
{
    // The file name itself is translated, so a language can name its own help page in the
    // resources. A page that does not exist gives an empty text.
    QFile page(QStringLiteral(":/QMLUI/Help/") + tr("shortcutswin.html"));
    if (!page.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(page.readAll());
}

void AIActionMapWidget::hideHelpOverlay()
{
    m_bridge.call(m_sceneRoot.data(), "unloadHelpOverlay");
}

void AIActionMapWidget::disableFirstRun()
{
    qCDebug(lcMap) << "void AIActionMapWidget::disableFirstRun()";
    QSettings settings;
    // Stored as the text "1" and not as a boolean, so code that reads the key should expect that
    // form.
    settings.setValue(QStringLiteral("firstRunDialog2Disabled"), QStringLiteral("1"));
    XADBHelper::syncSettings(settings);
    // The main window controller leaves its first-run mode too.
    emit deactivateFirstRun();
}

void AIActionMapWidget::toggleMyDayPanel()
{
    // The 50 ms let the click that asked for the panel finish before the layout changes.
    // viewMyDayPanel() waits for the same time.
    QTimer::singleShot(50, this, &AIActionMapWidget::_toggleMyDayPanel);
}

void AIActionMapWidget::_toggleMyDayPanel()
{
    emit myDayViewToggleRequested();
}

void AIActionMapWidget::viewMyDayPanel()
{
    QTimer::singleShot(50, this, &AIActionMapWidget::_viewMyDayPanel);
}

void AIActionMapWidget::_viewMyDayPanel()
{
    emit myDayViewRequested();
}

void AIActionMapWidget::_goToProject()
{
    // The uid was put into the member by the call that scheduled this slot, as for the context and
    // the date below.
    emit goToProjectRequested(m_pendingGoToProjectUID);
}

void AIActionMapWidget::_goToContext()
{
    emit goToContextRequested(m_pendingGoToContextUID);
}

void AIActionMapWidget::_goToReviewNextStepsForDate()
{
    emit goToReviewNextStepsForDateRequested(m_pendingGoToDate);
}

// ---------------------------------------------------------------------------------------------
// Cloud status and sharing pickers

void AIActionMapWidget::privateCloudSyncStarted()
{
    qCDebug(lcMap) << "void AIActionMapWidget::privateCloudSyncStarted()";
    // Starts the animation over, also when a sync begins while the last one is still shown. The
    // old timer is stopped and replaced, so two timers cannot drive the picture at once.
    m_cloudAnimationFrame = 0;
    if (m_cloudAnimationTimer) {
        m_cloudAnimationTimer->stop();
        m_cloudAnimationTimer->deleteLater();
    }
    m_cloudAnimationTimer = new QTimer(this);
    // A new frame every 100 ms and four frames give one round in 0.4 seconds.
    m_cloudAnimationTimer->setInterval(100);
    connect(m_cloudAnimationTimer, &QTimer::timeout, this, &AIActionMapWidget::_privateCloudSyncStatusUpdate);
    m_cloudAnimationTimer->start();
}

void AIActionMapWidget::_privateCloudSyncStatusUpdate()
{
    loadBarSyncStatus(m_cloudAnimationFrame);
    // Counts 0, 1, 2, 3 and starts again at 0. It goes straight to the bar and leaves
    // m_cloudSyncStatus alone, which keeps the resting state.
    m_cloudAnimationFrame = (m_cloudAnimationFrame + 1) % 4;
}

void AIActionMapWidget::privateCloudSyncStatusUpdated(int pull, int push)
{
    qCDebug(lcMap) << "void AIActionMapWidget::privateCloudSyncStatusUpdated(int pull, int push)" << pull << push;
    // Progress can be reported without a start before it. Open work then starts the animation, but
    // a running one is left alone, as starting it again with each report would hold it at its
    // first frames.
    if ((pull > 0 || push > 0) && !(m_cloudAnimationTimer && m_cloudAnimationTimer->isActive()))
        privateCloudSyncStarted();
    m_bridge.writeNamed(QStringLiteral("mapExtActionBar"), "cloudSyncPushBacklog", push);
    m_bridge.writeNamed(QStringLiteral("mapExtActionBar"), "cloudSyncPullBacklog", pull);
}

void AIActionMapWidget::privateCloudSyncStateChanged(const QString &statusText)
{
    // Kept as well as shown: the bar may not exist yet, and reloadCloudSyncStatus() then delivers
    // the text later.
    m_cloudSyncProblem = statusText;
    m_bridge.writeNamed(QStringLiteral("mapExtActionBar"), "cloudSyncProblem", statusText);
}

void AIActionMapWidget::privateCloudSyncCompleted()
{
    qCDebug(lcMap) << "void AIActionMapWidget::privateCloudSyncCompleted()";
    if (m_cloudAnimationTimer) {
        m_cloudAnimationTimer->stop();
        m_cloudAnimationTimer->deleteLater();
        // Set to null so that the next report of open work starts a new animation instead of
        // asking a timer that is about to be deleted.
        m_cloudAnimationTimer = nullptr;
    }
    m_bridge.writeNamed(QStringLiteral("mapExtActionBar"), "cloudSyncPushBacklog", 0);
    m_bridge.writeNamed(QStringLiteral("mapExtActionBar"), "cloudSyncPullBacklog", 0);
    // Comes after the timer is stopped. A frame written later would cover the resting state set
    // here.
    reloadCloudSyncStatus();
}

void AIActionMapWidget::reloadCloudSyncStatus()
{
    const QString token = QSettings().value(QStringLiteral("prefPrivateCloudToken")).toString();
    // -1 means that no cloud is set up, either without a token or with the word "deactivated" in
    // its place. Any other token gives 0, the resting state of a connected account.
    setCloudStatus(token.isEmpty() || token == QLatin1String("deactivated") ? -1 : 0);
    // A report made before the map scene was loaded (at start-up) reaches the bar here.
    m_bridge.writeNamed(QStringLiteral("mapExtActionBar"), "cloudSyncProblem", m_cloudSyncProblem);
}

void AIActionMapWidget::setCloudStatus(int status)
{
    m_cloudSyncStatus = status;
    loadBarSyncStatus(status);
}

void AIActionMapWidget::cloudLoginPickerShowPage(QString page)
{
    m_bridge.callNamed(QStringLiteral("cloudLoginPicker"), "showPage", { page });
}

void AIActionMapWidget::cloudPickerResetLogin()
{
    // When there is no login picker the method ends here, and the share pop-over keeps its page
    // too. Otherwise both are reset together, so they do not disagree about the login.
    QQuickItem *login = m_bridge.findItem(QStringLiteral("cloudLoginPicker"));
    if (!login)
        return;
    m_bridge.call(login, "resetLogin");
    cloudSharePickerShowPage(QStringLiteral("NOT-LOGGED-IN"));
}

void AIActionMapWidget::cloudPickerResetLoginWithEmail(QString email, bool activate)
{
    QQuickItem *login = m_bridge.findItem(QStringLiteral("cloudLoginPicker"));
    if (!login)
        return;
    m_bridge.call(login, "resetLoginWithEmail", { email, activate });
    cloudSharePickerShowPage(QStringLiteral("NOT-LOGGED-IN"));
}

void AIActionMapWidget::cloudSharePickerShowPage(QString page)
{
    // The pop-over is made after the window is up or when first opened: the scene hands the page
    // on or keeps it for it.
    m_bridge.call(m_sceneRoot.data(), "showCloudSharePage", { page });
}

void AIActionMapWidget::showShareOnCloudPicker()
{
    qCDebug(lcMap) << "void AIActionMapWidget::showShareOnCloudPicker()";
    m_bridge.call(m_sceneRoot.data(), "showShareOnCloudPicker");
}

void AIActionMapWidget::defaultResetAllTablesRequested()
{
    emit resetAllTablesRequested();
}

void AIActionMapWidget::defaultReloadPrivateSyncConnectionRequested(int mergeType)
{
    emit reloadPrivateSyncConnectionRequested(mergeType);
}

void AIActionMapWidget::defaultShowPrivateSyncSettingsRequested()
{
    emit showPrivateSyncSettingsRequested();
}

QUrl AIActionMapWidget::manageCloudWebPageUrl(QString email)
{
    // An address given by the caller goes before the stored one. If both are empty, the page opens
    // without a query.
    if (email.isEmpty())
        email = QSettings().value(QStringLiteral("prefPrivateCloudEmail")).toString();
    QUrl url(QStringLiteral("https://cloud.brindlewax.com/manage/"), QUrl::StrictMode);
    if (!email.isEmpty()) {
        QUrlQuery query;
        // Encoded first, so that a "+", "&" or "#" in an address cannot change the query; QUrlQuery
        // alone would leave a "+" that the server reads as a space.
        query.addQueryItem(QStringLiteral("EMAIL"), QString::fromLatin1(QUrl::toPercentEncoding(email)));
        // The address "me+list" for instance arrives in the query as "me%2Blist".
        url.setQuery(query);
    }
    return url;
}

void AIActionMapWidget::manageCloudOpenInWebPage(QString email)
{
    // The url passes through a string and is parsed again in openUrl(). Fully encoded text keeps
    // the escapes made before, which a decoded form could lose.
    openUrl(manageCloudWebPageUrl(email).toString(QUrl::FullyEncoded));
}

void AIActionMapWidget::manageCloudResetSync()
{
    const std::unique_ptr<UserPrompt> dialog = UserPrompt::create();
    const int answer = dialog->execDialogForApplication(
        tr("Reset Sync"), tr("Reset Sync"),
        tr("This will reset your current sync status and re-sync all tasks from the Cloud. This can take some time "
           "(depending on the number of tasks)."),
        QString(), QString(), tr("Cancel"), tr("Reset Sync"));
    // The controller is looked at after the dialog, when it is about to be used. Cancelling leaves
    // the sync untouched.
    if (answer != 1 || !m_syncController)
        return;
    // The changes not yet sent stay queued: the resync would otherwise overwrite them.
    const bool queueCleared = m_syncController->clearSyncBacklog(XAPrivateCloudSyncController::Backlog::KeepUnsent);
    // The three steps do not depend on each other's success. The results of the first two are kept
    // and resetLastSyncId() stands first in the condition, so all three run even when an earlier
    // one failed. One failure is enough for the message below.
    const bool membersReset = m_syncController->resetSyncMember();
    if (m_syncController->resetLastSyncId() && queueCleared && membersReset)
        return;
    UserPrompt::create()->quickInfoDialog(
        tr("The sync could not be reset."),
        tr("The database or the settings file did not take the reset, so not every task may come from the Cloud "
           "again. Check that the database file and the settings file can be written, then reset the sync again."),
        tr("Close"));
}

// ---------------------------------------------------------------------------------------------
// Rating request and version texts

bool AIActionMapWidget::featureCheckForRateMe()
{
    QSettings settings;
    // The stored mark holds for one short version. That text has just the first two parts of the
    // number, so going from 4.2.1 to 4.2.3 does not ask again, while 4.3.0 does.
    bool disabled = settings.value(QStringLiteral("rateMeDisabled"), false).toBool();
    // A new version asks again.
    if (disabled && settings.value(QStringLiteral("lastRatedVersion")).toString() != getShortVersionString())
        disabled = false;
    if (disabled)
        return false;
    // The request waits until the counter has reached 3, so somebody who has just installed the
    // version is not asked.
    return settings.value(QStringLiteral("currentVersionOpenCounter"), 0).toInt() > 2;
}

void AIActionMapWidget::rateCurrentVersion(int rating)
{
    qCDebug(lcMap) << "void AIActionMapWidget::rateCurrentVersion(int rating)" << rating;
    // Carries the rating into the delayed slot, where it is the value the dialog starts with. What
    // is sent is the rating read back from the dialog.
    m_pendingRating = rating;
    QTimer::singleShot(1, this, &AIActionMapWidget::_rateCurrentVersion);
}

namespace {
const char kRatingStorePage[] = "https://www.brindlewax.com/plumdeck/rate/";
const char kRatingDefaultHost[] = "www.brindlewax.com";
// The rating script answers a success and a line of error; one this large is no such answer.
const qint64 kMaxRatingAnswerBytes = 64 * 1024;
const char kRatingSupportAddress[] = "support@brindlewax.com";
// Set on a rating's request: the asking settings as they were before it (a key not set is missing).
const char kAskingBefore[] = "plumdeckRatingAskingBefore";
// The two settings that disableRateMeForCurrentVersion() overwrites. They are saved before a
// rating is sent and put back if it fails, so a further key written there belongs in this list
// too.
const char *const kAskingKeys[] = { "rateMeDisabled", "lastRatedVersion" };

// Encodes the value so that an "&" or "=" in a review cannot end its field. The key is written as
// it is and must need no encoding.
QByteArray formField(const char *key, const QString &value)
{
    return QByteArray(key) + '=' + QUrl::toPercentEncoding(value);
}
}

// Shows the rating dialog and acts on its answer. Answer 1 sends the rating to the service or
// opens the store page, whichever was chosen in the dialog, and then stops the asking. Answer 2
// opens the store page and leaves the asking on. Any other answer changes nothing.
void AIActionMapWidget::_rateCurrentVersion()
{
    const QString title = tr("Rate ") + getShortVersionString();
    const QString info =
        tr("AppStore ratings are very important for us and - unfortunately - reset with each new version. Please "
           "support this product by rating us on the AppStore!\n\nPlease keep in mind that we cannot reply to "
           "AppStore reviews. For bug reports or feature requests contact us at ")
        + QLatin1String(kRatingSupportAddress);
    const std::unique_ptr<UserPrompt> dialog = UserPrompt::create();
    // The local review is headed "Review (Optional)"; the store explanation is the text shown
    // where the rating goes to the store instead.
    const int answer = dialog->execRatingInputForApplication(
        title, title, tr("Review (Optional)"), QString(), tr("Email for Reply (Optional)"), QString(), QString(),
        tr("Cancel"), tr("Send Rating"), info, m_pendingRating);
    if (answer == 2) {
        QDesktopServices::openUrl(QUrl(QLatin1String(kRatingStorePage)));
        return;
    }
    if (answer != 1)
        return;
    if (dialog->ratingInputGetLastRateOnAppStoreValue()) {
        QDesktopServices::openUrl(QUrl(QLatin1String(kRatingStorePage)));
    } else {
        // Made at the first rating and then kept. The connection is set up with it, since
        // connecting again for each rating would deliver every reply more than once.
        if (!m_ratingNetwork) {
            m_ratingNetwork = new QNetworkAccessManager(this);
            connect(m_ratingNetwork, &QNetworkAccessManager::finished, this,
                    &AIActionMapWidget::_replyRatingRequestFinished);
        }
        QNetworkRequest request(ratingRequestUrl());
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
        // A service that takes the connection and never answers ends as one that refused it.
        request.setTransferTimeout(m_ratingTimeout);
        // The review and the reply address go in the body, not into the address that proxies and logs keep.
        const QByteArray body = ratingRequestBody(dialog->ratingInputGetLastRatingValue(),
                                                  dialog->ratingInputGetLastReviewValue(),
                                                  dialog->ratingInputGetLastReplyValue());
        QNetworkReply *reply = m_ratingNetwork->post(request, body);
        // Set on the reply as soon as it exists, so that the limit holds from the first bytes on.
        XAPrivateCloudSyncController::limitReplySize(reply, kMaxRatingAnswerBytes);
        QSettings settings;
        // Records the settings before the asking is switched off at the end. Taken later, the copy
        // would hold the new values and a failed rating could not bring the old ones back. A key
        // that is not set is left out of the map.
        QVariantMap before;
        for (const char *key : kAskingKeys) {
            if (settings.contains(QLatin1String(key)))
                before.insert(QLatin1String(key), settings.value(QLatin1String(key)));
        }
        reply->setProperty(kAskingBefore, before);
    }
    // The asking stops at once and not when the answer arrives, so the panel does not ask again
    // meanwhile. _replyRatingRequestFinished() takes this back if the rating did not arrive.
    disableRateMeForCurrentVersion();
}

// The cloud server's rating script, always over HTTPS: the review and the reply address never
// travel in clear text, whatever the sync connection is set to.
QUrl AIActionMapWidget::ratingRequestUrl()
{
    const QString server = QSettings().value(QStringLiteral("prefPrivateCloudServer")).toString().trimmed();
    // fromUserInput() also takes a server without a scheme, as "host:8443". Of the result only
    // host and port are used; scheme and path are fixed here.
    const QUrl given = server.isEmpty() ? QUrl() : QUrl::fromUserInput(server);
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    // Without a usable host the default one is taken. A port of 8443 is kept, while a server given
    // with port 80, or with none, leads to the standard HTTPS port.
    url.setHost(given.host().isEmpty() ? QLatin1String(kRatingDefaultHost) : given.host());
    // A port named for plain HTTP does not carry over.
    if (given.port() > 0 && given.port() != 80)
        url.setPort(given.port());
    url.setPath(QStringLiteral("/nimbo5/review/process.php"));
    return url;
}

QByteArray AIActionMapWidget::ratingRequestBody(const QString &rating, const QString &review, const QString &replyTo)
{
    // The installation's stored UUID goes along with the program and platform data. Rating, reply
    // address and review are the user's own and may be empty; their fields are sent all the same.
    const QList<QByteArray> fields {
        formField("ACTION", QStringLiteral("RATING")),
        formField("PRODUCT", QCoreApplication::applicationName()),
        formField("VERSION", QCoreApplication::applicationVersion()),
        formField("ARCH", QSysInfo::currentCpuArchitecture()),
        formField("PLATFORM", QSysInfo::productType()),
        formField("PLATFORMVERSION", QSysInfo::productVersion()),
        formField("UUID", QSettings().value(QStringLiteral("UUID")).toString()),
        formField("RATING", rating),
        formField("REPLYTO", replyTo),
        formField("REVIEW", review),
    };
    QByteArray body;
    // Puts an "&" in front of every field but the first, which is told by the body still being
    // empty: "ACTION=RATING&PRODUCT=" and so on.
    for (const QByteArray &field : fields)
        body += (body.isEmpty() ? QByteArray() : QByteArray("&")) + field;
    return body;
}

// Decides whether the rating arrived. It collects a failure text from the size, the network error
// and the script's answer, in that order. With none it is done; otherwise it restores the asking
// and tells the user.
void AIActionMapWidget::_replyRatingRequestFinished(QNetworkReply *pReply)
{
    if (!pReply)
        return;
    pReply->deleteLater();
    // Counted as unpacked: a compressed answer of a few bytes can unpack to gigabytes.
    const bool tooLarge = XAPrivateCloudSyncController::tooLarge(pReply);
    // Reads at most one byte more than allowed. An answer that fills this extra byte is over the
    // limit and is caught by the size check below.
    const QByteArray answer = tooLarge ? QByteArray() : pReply->read(kMaxRatingAnswerBytes + 1);
    qCDebug(lcMap) << "rating answer" << answer.left(200);
    QString failure;
    // Tested before the network error, because a reply stopped for its size can report a cancel as
    // well and would be taken for a timeout.
    if (tooLarge || answer.size() > kMaxRatingAnswerBytes) {
        failure = tr("The rating service sent an answer too large to read.");
    } else if (pReply->error() == QNetworkReply::OperationCanceledError || pReply->error() == QNetworkReply::TimeoutError) {
        // Past the size check, only the time limit cancels the request.
        failure = tr("The rating service did not answer in time.");
    } else if (pReply->error() != QNetworkReply::NoError) {
        failure = pReply->errorString();
    } else {
        QJsonParseError parseError;
        const QJsonDocument document = QJsonDocument::fromJson(answer, &parseError);
        const QJsonObject reply = document.object();
        // Going through a variant accepts true as well as the number 1 or the text "1" or "true".
        // A missing field reads as false, which the check below reports as unreadable instead of
        // refused.
        const bool success = reply.value(QStringLiteral("success")).toVariant().toBool();
        qCDebug(lcMap) << "rating success" << success << "error" << reply.value(QStringLiteral("error")).toVariant();
        // Only the script's own answer tells that the rating arrived: a proxy's error page, an empty
        // or cut answer says nothing of it.
        if (parseError.error != QJsonParseError::NoError || !document.isObject()
            || !reply.contains(QStringLiteral("success"))) {
            failure = tr("The rating service sent an answer that could not be read.");
        } else if (success) {
            qCDebug(lcMap) << "rating message" << reply.value(QStringLiteral("message")).toVariant();
        } else {
            // The service's own words are shown, shortened by shownText(). If they are blank, a
            // general text takes their place, as an empty failure would count as success below.
            failure = XAHelper::shownText(reply.value(QStringLiteral("error")).toVariant().toString());
            if (failure.trimmed().isEmpty())
                failure = tr("The rating service did not take the rating.");
        }
    }
    // Both conditions are needed: an error whose description happens to be empty is still a
    // failure.
    if (pReply->error() == QNetworkReply::NoError && failure.isEmpty())
        return;
    // The rating did not count: the asking goes back to what it was, so the panel offers another try.
    const QVariant before = pReply->property(kAskingBefore);
    // The property is set on requests sent by _rateCurrentVersion(). Without it there is no former
    // state, and the settings stay as they are.
    if (before.isValid()) {
        const QVariantMap values = before.toMap();
        QSettings settings;
        for (const char *key : kAskingKeys) {
            const QString name = QLatin1String(key);
            // A key that was not set before is removed instead of being written empty, so the
            // defaults apply again.
            if (values.contains(name))
                settings.setValue(name, values.value(name));
            else
                settings.remove(name);
        }
        XADBHelper::syncSettings(settings);
        updateRatingData();
    }
    // A rating that did not arrive is not passed over in silence.
    const std::unique_ptr<UserPrompt> dialog = UserPrompt::create();
    dialog->execDialogForApplication(tr("Rating Not Sent"), tr("Rating Not Sent"),
                                    tr("Your rating could not be sent. Please try again later."), failure, QString(),
                                    QString(), tr("Close"));
}

// Stops the asking for this short version by storing the mark and the version together.
// featureCheckForRateMe() needs both: a mark with another version beside it no longer counts.
void AIActionMapWidget::disableRateMeForCurrentVersion()
{
    QSettings settings;
    settings.setValue(QStringLiteral("rateMeDisabled"), true);
    settings.setValue(QStringLiteral("lastRatedVersion"), getShortVersionString());
    XADBHelper::syncSettings(settings);
    updateRatingData();
}

void AIActionMapWidget::clearRatingData()
{
    QSettings settings;
    // Removes the open counter and the last opened version too, so the count towards the next
    // request starts from nothing.
    for (const char *key : { "rateMeDisabled", "lastRatedVersion", "currentVersionOpenCounter", "lastOpenedVersion" })
        settings.remove(QLatin1String(key));
    XADBHelper::syncSettings(settings);
    QTimer::singleShot(1, this, &AIActionMapWidget::_updateRatingData);
}

// Reloads the rating panel after the current call has returned, because this is also called from
// within the panel's own actions.
void AIActionMapWidget::updateRatingData()
{
    QTimer::singleShot(1, this, &AIActionMapWidget::_updateRatingData);
}

void AIActionMapWidget::_updateRatingData()
{
    m_bridge.callNamed(QStringLiteral("menu_content_"), "reloadRating");
}

QString AIActionMapWidget::getShortVersionString()
{
    // Takes the first two parts: "4.2.1" gives "4.2". mid() copes with fewer parts, so "4" stays
    // "4". The result is stored as lastRatedVersion, and changing its form makes an earlier rating
    // look like one for another version.
    const QStringList parts = QCoreApplication::applicationVersion().split(QLatin1Char('.'));
    return QCoreApplication::applicationName() + QLatin1Char(' ') + parts.mid(0, 2).join(QLatin1Char('.'));
}

QString AIActionMapWidget::getFullVersionString()
{
    return QCoreApplication::applicationName() + QLatin1Char(' ') + QCoreApplication::applicationVersion();
}

QString AIActionMapWidget::getFullAppName()
{
    return QStringLiteral("Plumdeck 4");
}

QString AIActionMapWidget::getAppSignatureColorCode()
{
    return QStringLiteral("#2146a7");
}

// ---------------------------------------------------------------------------------------------
// List output texts and picture

QString AIActionMapWidget::hrDayLabelToday()
{
    return tr("Today");
}

QString AIActionMapWidget::hrDurationLabelForSidebarSelection()
{
    // An empty duration is shown as "0 Mins", while "45" gives "45 Mins".
    QString minutes = getDurationStringForSidebarSelection();
    if (minutes.isEmpty())
        minutes = QStringLiteral("0");
    return minutes + QStringLiteral(" Mins");
}

QImage AIActionMapWidget::grabCurrentListAsImage()
{
    // What the map shows on screen; empty before the scene is on a window.
    QQuickItem *scrollView = m_bridge.findItem(QStringLiteral("mapScrollView"));
    QQuickWindow *window = m_sceneRoot ? m_sceneRoot->window() : nullptr;
    // A window that is not exposed has nothing on screen to grab, so the result is a null image.
    // Callers have to check for that.
    if (!window || !scrollView || !window->isExposed())
        return QImage();
    // Takes the picture of the whole window, as a single item is not grabbed here. The map's part
    // is cut out below.
    const QImage whole = window->grabWindow();
    if (whole.isNull())
        return QImage();
    const QRectF area = scrollView->mapRectToScene(QRectF(0, 0, scrollView->width(), scrollView->height()));
    // The item's rectangle is in logical units, the picture in device pixels. At a ratio of 1.5 a
    // map starting at 200 and 800 wide is cut from pixel 300 at a width of 1200.
    const qreal ratio = whole.devicePixelRatio();
    const QRect pixels(int(area.x() * ratio), int(area.y() * ratio), int(area.width() * ratio),
                       int(area.height() * ratio));
    // Limited to the picture, since QImage::copy() would fill the part outside it with empty
    // pixels.
    return whole.copy(pixels.intersected(whole.rect()));
}
