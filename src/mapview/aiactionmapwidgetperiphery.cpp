// Attachments, dashboards, templates, picker lists and closing, UI styles and docks, tool tips,
// context menus, backstage and overlays, the cloud status and the rating request. Bodies that only
// log are still to be built.

#include "aiactionmapwidget.h"
#include "actionmodel.h"
#include "dataobject.h"

#include "logcategories.h"
#include "uiscalefactor.h"
#include "xadbhelper.h"
#include "xaqmlhelper.h"

#include <QDesktopServices>
#include <QItemSelectionModel>
#include <QMenu>
#include <QTimer>
#include <QUrl>
#include <QNetworkReply>
#include <QSettings>

// ---------------------------------------------------------------------------------------------
// Constant answers to the QML

int AIActionMapWidget::uiFeatureRenderStyle()
{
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

QColor AIActionMapWidget::addAlphaToColor(QColor color, int alpha)
{
    return QColor(color.red(), color.green(), color.blue(), alpha);
}

void AIActionMapWidget::closeAllPickers(void *except, bool includeContextMenu)
{
    qCDebug(lcMap) << "void AIActionMapWidget::closeAllPickers(void *except, bool includeContextMenu)" << except
                   << includeContextMenu;
    if (except)
        endEdit(true);
    saveCachedUpdate();
    m_bridge.call(m_sceneRoot.data(), "hideAllPicker");
    if (includeContextMenu)
        hideContextMenu();
}

void AIActionMapWidget::closeAllPickers(int except, bool includeContextMenu)
{
    Q_UNUSED(except)
    closeAllPickers(nullptr, includeContextMenu);
}

// ---------------------------------------------------------------------------------------------
// Docks, calendar deck, action bar and overlays

void AIActionMapWidget::setProjectDockVisible(bool visible)
{
    m_bridge.write(m_sceneRoot, "projectDockVisible", visible);
    QSettings settings;
    settings.setValue(QStringLiteral("MainWindow/projectDock"), visible);
    XADBHelper::syncSettings(settings);
}

void AIActionMapWidget::setCalendarDockVisible(bool visible)
{
    m_bridge.write(m_sceneRoot, "calendarDockVisible", visible);
    QSettings settings;
    settings.setValue(QStringLiteral("MainWindow/calendarDock"), visible);
    XADBHelper::syncSettings(settings);
}

bool AIActionMapWidget::projectDockIsVisible()
{
    return QSettings().value(QStringLiteral("MainWindow/projectDock"), true).toBool();
}

bool AIActionMapWidget::calendarDockIsVisible()
{
    return QSettings().value(QStringLiteral("MainWindow/calendarDock"), true).toBool();
}

int AIActionMapWidget::getProjectDockWidthFromSettings()
{
    const int width = QSettings().value(QStringLiteral("MainWindow/projectDockWidth"), 280).toInt();
    return width < 240 ? 240 : width;
}

int AIActionMapWidget::getCalendarDockWidthFromSettings()
{
    return QSettings().value(QStringLiteral("MainWindow/calendarDockWidth"), 200).toInt();
}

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
    if (uid.isEmpty() || !m_model)
        return list;
    // Parentless: the QML that receives the list owns its entries.
    for (DataObject *attachment : m_model->getAttachmentNameListForUID(uid))
        list.append(attachment);
    qCDebug(lcMap) << "FOUND: " << list.size();
    return list;
}

// Makes the given task the only selected one unless exactly one task is selected already.
static void selectSingleTask(AIActionMapWidget *map, QItemSelectionModel *selection, ActionModel *model,
                             const QString &uid)
{
    if (!model || (selection && selection->selectedRows(0).size() == 1))
        return;
    map->changeSelectionByIndex(QString(), model->indexForUID(uid, QString()), 0);
}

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

void AIActionMapWidget::removeAttachment(QString uid)
{
    qCDebug(lcMap) << "void AIActionMapWidget::removeAttachment(QString uid)" << uid;
    m_pendingRemoveAttachmentUID = uid;
    // Lets the tile's click handler return before the dialog opens.
    QTimer::singleShot(1, this, &AIActionMapWidget::_removeAttachment);
}

void AIActionMapWidget::_removeAttachment()
{
    qCDebug(lcMap) << "void AIActionMapWidget::_removeAttachment()";
    closeAllPickers(nullptr, false);
    if (m_pendingRemoveAttachmentUID.isEmpty() || !m_model)
        return;
    XAQMLHelper dialog;
    const int answer = dialog.execDialogForApplication(
        tr("Delete Attachment"), tr("Delete Attachment"),
        tr("Are you sure you want to permanently delete this attachment? This action cannot be undone."), QString(),
        QString(), tr("Cancel"), tr("Delete"));
    if (answer != 1 || !m_model)
        return;
    m_model->removeAttachment(m_pendingRemoveAttachmentUID);
    emit attachmentsChangedForUID(currentUID());
}

void AIActionMapWidget::openExternalViewerForAttachment(QString uid)
{
    qCDebug(lcMap) << "void AIActionMapWidget::openExternalViewerForAttachment(QString uid)" << uid;
    emit openViewerForAttachment(uid);
}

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
    QDesktopServices::openUrl(QUrl(url, QUrl::TolerantMode));
}

// ---------------------------------------------------------------------------------------------
// Project dashboard

void AIActionMapWidget::reloadDashboard()
{
    qCDebug(lcMap) << "void AIActionMapWidget::reloadDashboard()";
}

QQuickItem *AIActionMapWidget::addDashboardPanel(QString key, int top)
{
    qCDebug(lcMap) << "QQuickItem *AIActionMapWidget::addDashboardPanel(QString key, int top)" << key << top;
    return nullptr;
}

void AIActionMapWidget::addProjectToDashboard(QString uid, int index)
{
    qCDebug(lcMap) << "void AIActionMapWidget::addProjectToDashboard(QString uid, int index)" << uid << index;
}

void AIActionMapWidget::removeProjectFromDashboard(QString uid)
{
    qCDebug(lcMap) << "void AIActionMapWidget::removeProjectFromDashboard(QString uid)" << uid;
}

void AIActionMapWidget::moveDashboardProjectUp(QString uid)
{
    qCDebug(lcMap) << "void AIActionMapWidget::moveDashboardProjectUp(QString uid)" << uid;
}

void AIActionMapWidget::moveDashboardProjectDown(QString uid)
{
    qCDebug(lcMap) << "void AIActionMapWidget::moveDashboardProjectDown(QString uid)" << uid;
}

bool AIActionMapWidget::dashboardContainsProject(QString uid)
{
    qCDebug(lcMap) << "bool AIActionMapWidget::dashboardContainsProject(QString uid)" << uid;
    return false;
}

void AIActionMapWidget::setProjectDashboard(QString uid, bool show)
{
    qCDebug(lcMap) << "void AIActionMapWidget::setProjectDashboard(QString uid, bool show)" << uid << show;
}

void AIActionMapWidget::toggleProjectDashboard(int order)
{
    qCDebug(lcMap) << "void AIActionMapWidget::toggleProjectDashboard(int order)" << order;
}

void AIActionMapWidget::loadProjectDashboardMenuFromSettings()
{
    qCDebug(lcMap) << "void AIActionMapWidget::loadProjectDashboardMenuFromSettings()";
}

// ---------------------------------------------------------------------------------------------
// Project templates and export

void AIActionMapWidget::addProjectFromTemplate()
{
    qCDebug(lcMap) << "void AIActionMapWidget::addProjectFromTemplate()";
}

void AIActionMapWidget::_addProjectFromTemplateOnMobile()
{
    qCDebug(lcMap) << "void AIActionMapWidget::_addProjectFromTemplateOnMobile()";
}

void AIActionMapWidget::importProjectFromIncludedTemplateRequested(QString templateName)
{
    qCDebug(lcMap) << "void AIActionMapWidget::importProjectFromIncludedTemplateRequested(QString templateName)"
                   << templateName;
}

void AIActionMapWidget::importProjectFromTemplateFileRequested(QString fileName)
{
    qCDebug(lcMap) << "void AIActionMapWidget::importProjectFromTemplateFileRequested(QString fileName)" << fileName;
}

void AIActionMapWidget::exportSelectedProject()
{
    qCDebug(lcMap) << "void AIActionMapWidget::exportSelectedProject()";
}

void AIActionMapWidget::_exportSelectedProject()
{
    qCDebug(lcMap) << "void AIActionMapWidget::_exportSelectedProject()";
}

void AIActionMapWidget::revealTemplateFolder()
{
    qCDebug(lcMap) << "void AIActionMapWidget::revealTemplateFolder()";
}

// ---------------------------------------------------------------------------------------------
// Picker lists and picker closing

QStringList AIActionMapWidget::automatePickerList()
{
    qCDebug(lcMap) << "QStringList AIActionMapWidget::automatePickerList()";
    return QStringList();
}

void AIActionMapWidget::automatePickerSelectionChanged(int index)
{
    qCDebug(lcMap) << "void AIActionMapWidget::automatePickerSelectionChanged(int index)" << index;
}

int AIActionMapWidget::automatePickerSelection()
{
    qCDebug(lcMap) << "int AIActionMapWidget::automatePickerSelection()";
    return 0;
}

QStringList AIActionMapWidget::importPickerList()
{
    qCDebug(lcMap) << "QStringList AIActionMapWidget::importPickerList()";
    return QStringList();
}

void AIActionMapWidget::importPickerSelectionChanged(int index, QString label)
{
    qCDebug(lcMap) << "void AIActionMapWidget::importPickerSelectionChanged(int index, QString label)"
                   << index << label;
}

int AIActionMapWidget::importPickerSelection()
{
    qCDebug(lcMap) << "int AIActionMapWidget::importPickerSelection()";
    return 0;
}

QStringList AIActionMapWidget::sortTasksPickerList()
{
    qCDebug(lcMap) << "QStringList AIActionMapWidget::sortTasksPickerList()";
    return QStringList();
}

void AIActionMapWidget::sortTasksPickerSelectionChanged(int index)
{
    qCDebug(lcMap) << "void AIActionMapWidget::sortTasksPickerSelectionChanged(int index)" << index;
}

int AIActionMapWidget::sortTasksPickerSelection()
{
    qCDebug(lcMap) << "int AIActionMapWidget::sortTasksPickerSelection()";
    return 0;
}

QStringList AIActionMapWidget::taskFilterPickerList()
{
    qCDebug(lcMap) << "QStringList AIActionMapWidget::taskFilterPickerList()";
    return QStringList();
}

void AIActionMapWidget::taskFilterPickerSelectionChanged(int index)
{
    qCDebug(lcMap) << "void AIActionMapWidget::taskFilterPickerSelectionChanged(int index)" << index;
}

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
    qCDebug(lcMap) << "QStringList AIActionMapWidget::taskStylePickerList()";
    return QStringList();
}

void AIActionMapWidget::taskStylePickerSelectionChanged(int index)
{
    qCDebug(lcMap) << "void AIActionMapWidget::taskStylePickerSelectionChanged(int index)" << index;
}

int AIActionMapWidget::taskStylePickerSelection()
{
    qCDebug(lcMap) << "int AIActionMapWidget::taskStylePickerSelection()";
    return 0;
}

QStringList AIActionMapWidget::tabBarMenuPickerList()
{
    qCDebug(lcMap) << "QStringList AIActionMapWidget::tabBarMenuPickerList()";
    return QStringList();
}

QStringList AIActionMapWidget::taskAutomatePickerList()
{
    qCDebug(lcMap) << "QStringList AIActionMapWidget::taskAutomatePickerList()";
    return QStringList();
}

void AIActionMapWidget::taskAutomatePickerSelectionChanged(int index)
{
    qCDebug(lcMap) << "void AIActionMapWidget::taskAutomatePickerSelectionChanged(int index)" << index;
}

int AIActionMapWidget::taskAutomatePickerSelection()
{
    qCDebug(lcMap) << "int AIActionMapWidget::taskAutomatePickerSelection()";
    return 0;
}

QStringList AIActionMapWidget::manageCloudPickerList()
{
    qCDebug(lcMap) << "QStringList AIActionMapWidget::manageCloudPickerList()";
    return QStringList();
}

void AIActionMapWidget::manageCloudPickerSelectionChanged(int index)
{
    qCDebug(lcMap) << "void AIActionMapWidget::manageCloudPickerSelectionChanged(int index)" << index;
}

int AIActionMapWidget::manageCloudPickerSelection()
{
    qCDebug(lcMap) << "int AIActionMapWidget::manageCloudPickerSelection()";
    return 0;
}

QStringList AIActionMapWidget::sortProjectsPickerList()
{
    qCDebug(lcMap) << "QStringList AIActionMapWidget::sortProjectsPickerList()";
    return QStringList();
}

void AIActionMapWidget::sortProjectsPickerSelectionChanged(int index)
{
    qCDebug(lcMap) << "void AIActionMapWidget::sortProjectsPickerSelectionChanged(int index)" << index;
}

int AIActionMapWidget::sortProjectsPickerSelection()
{
    qCDebug(lcMap) << "int AIActionMapWidget::sortProjectsPickerSelection()";
    return 0;
}

QStringList AIActionMapWidget::sortContextsPickerList()
{
    qCDebug(lcMap) << "QStringList AIActionMapWidget::sortContextsPickerList()";
    return QStringList();
}

void AIActionMapWidget::sortContextsPickerSelectionChanged(int index)
{
    qCDebug(lcMap) << "void AIActionMapWidget::sortContextsPickerSelectionChanged(int index)" << index;
}

int AIActionMapWidget::sortContextsPickerSelection()
{
    qCDebug(lcMap) << "int AIActionMapWidget::sortContextsPickerSelection()";
    return 0;
}

QStringList AIActionMapWidget::focusActionPickerList()
{
    qCDebug(lcMap) << "QStringList AIActionMapWidget::focusActionPickerList()";
    return QStringList();
}

int AIActionMapWidget::focusActionPickerSelectionChanged(int index)
{
    qCDebug(lcMap) << "int AIActionMapWidget::focusActionPickerSelectionChanged(int index)" << index;
    return 0;
}

QStringList AIActionMapWidget::projectsActionPickerList()
{
    qCDebug(lcMap) << "QStringList AIActionMapWidget::projectsActionPickerList()";
    return QStringList();
}

int AIActionMapWidget::projectsActionPickerSelectionChanged(int index)
{
    qCDebug(lcMap) << "int AIActionMapWidget::projectsActionPickerSelectionChanged(int index)" << index;
    return 0;
}

QStringList AIActionMapWidget::contextsActionPickerList()
{
    qCDebug(lcMap) << "QStringList AIActionMapWidget::contextsActionPickerList()";
    return QStringList();
}

int AIActionMapWidget::contextsActionPickerSelectionChanged(int index)
{
    qCDebug(lcMap) << "int AIActionMapWidget::contextsActionPickerSelectionChanged(int index)" << index;
    return 0;
}

QStringList AIActionMapWidget::scopePickerList()
{
    qCDebug(lcMap) << "QStringList AIActionMapWidget::scopePickerList()";
    return QStringList();
}

void AIActionMapWidget::scopePickerSelectionChanged(int index)
{
    qCDebug(lcMap) << "void AIActionMapWidget::scopePickerSelectionChanged(int index)" << index;
}

void AIActionMapWidget::scopeSelectionChanged(int index)
{
    qCDebug(lcMap) << "void AIActionMapWidget::scopeSelectionChanged(int index)" << index;
}

int AIActionMapWidget::focusActionPickerListSize()
{
    qCDebug(lcMap) << "int AIActionMapWidget::focusActionPickerListSize()";
    return 0;
}

int AIActionMapWidget::projectsActionPickerListSize()
{
    qCDebug(lcMap) << "int AIActionMapWidget::projectsActionPickerListSize()";
    return 0;
}

int AIActionMapWidget::contextsActionPickerListSize()
{
    qCDebug(lcMap) << "int AIActionMapWidget::contextsActionPickerListSize()";
    return 0;
}

void AIActionMapWidget::_clearCommentForItem()
{
    qCDebug(lcMap) << "void AIActionMapWidget::_clearCommentForItem()";
}

void AIActionMapWidget::_clearCommentForProjectOrContext()
{
    closeAllPickers();
    // The collection's own pending uid: a task note may be waiting to be cleared at the same time.
    const QString uid = m_pendingClearCollectionCommentUID;
    if (uid.isEmpty() || !m_model)
        return;
    XAQMLHelper dialog;
    if (dialog.execDialogForApplication(tr("Clear comment"), tr("Clear comment"),
                                        tr("Do you really want to clear this comment field? This action cannot be undone."),
                                        QString(), QString(), tr("Cancel"), tr("Clear comment"))
        != 1)
        return;
    saveCachedUpdate();
    if (!m_model)
        return;
    const bool context = m_model->currentLoadflag() == ActionModel::LoadByContextUID;
    if (context)
        m_model->setContextCommentForContextUID(uid, QString());
    else
        m_model->setProjectCommentForProjectUID(uid, QString());
    // A later write-back must not bring the old note back.
    m_cachedCollectionComment.clear();
    m_cachedCollectionCommentPending = false;
    if (context)
        reloadValuesForContextSettingsInspector();
    else
        reloadValuesForProjectSettingsInspector();
}

// ---------------------------------------------------------------------------------------------
// UI styles, docks, backgrounds and the calendar integration

int AIActionMapWidget::uiStyle()
{
    qCDebug(lcMap) << "int AIActionMapWidget::uiStyle()";
    return 0;
}

int AIActionMapWidget::actionBarUiStyle()
{
    qCDebug(lcMap) << "int AIActionMapWidget::actionBarUiStyle()";
    return 0;
}

int AIActionMapWidget::actionBarUiBackgroundStyle()
{
    qCDebug(lcMap) << "int AIActionMapWidget::actionBarUiBackgroundStyle()";
    return 0;
}

int AIActionMapWidget::topBarUiStyle()
{
    qCDebug(lcMap) << "int AIActionMapWidget::topBarUiStyle()";
    return 0;
}

int AIActionMapWidget::topBarUiBackgroundStyle()
{
    qCDebug(lcMap) << "int AIActionMapWidget::topBarUiBackgroundStyle()";
    return 0;
}

int AIActionMapWidget::filterBarUiStyle()
{
    qCDebug(lcMap) << "int AIActionMapWidget::filterBarUiStyle()";
    return 0;
}

int AIActionMapWidget::filterBarUiBackgroundStyle()
{
    qCDebug(lcMap) << "int AIActionMapWidget::filterBarUiBackgroundStyle()";
    return 0;
}

void AIActionMapWidget::setUIStyle(int style)
{
    qCDebug(lcMap) << "void AIActionMapWidget::setUIStyle(int style)" << style;
}

void AIActionMapWidget::setActionBarUIStyle(int style)
{
    qCDebug(lcMap) << "void AIActionMapWidget::setActionBarUIStyle(int style)" << style;
}

void AIActionMapWidget::setActionBarUIBackgroundStyle(int style)
{
    qCDebug(lcMap) << "void AIActionMapWidget::setActionBarUIBackgroundStyle(int style)" << style;
}

void AIActionMapWidget::setTopBarUIStyle(int style)
{
    qCDebug(lcMap) << "void AIActionMapWidget::setTopBarUIStyle(int style)" << style;
}

void AIActionMapWidget::setTopBarUIBackgroundStyle(int style)
{
    qCDebug(lcMap) << "void AIActionMapWidget::setTopBarUIBackgroundStyle(int style)" << style;
}

void AIActionMapWidget::setFilterBarUIStyle(int style)
{
    qCDebug(lcMap) << "void AIActionMapWidget::setFilterBarUIStyle(int style)" << style;
}

void AIActionMapWidget::setFilterBarUIBackgroundStyle(int style)
{
    qCDebug(lcMap) << "void AIActionMapWidget::setFilterBarUIBackgroundStyle(int style)" << style;
}

void AIActionMapWidget::setInspectorUIStyle(int style)
{
    qCDebug(lcMap) << "void AIActionMapWidget::setInspectorUIStyle(int style)" << style;
}

void AIActionMapWidget::setInspectorUIBackgroundStyle(int style)
{
    qCDebug(lcMap) << "void AIActionMapWidget::setInspectorUIBackgroundStyle(int style)" << style;
}

void AIActionMapWidget::uiStyleSelectionChanged(int style)
{
    qCDebug(lcMap) << "void AIActionMapWidget::uiStyleSelectionChanged(int style)" << style;
}

void AIActionMapWidget::loadBarUIStyle()
{
    qCDebug(lcMap) << "void AIActionMapWidget::loadBarUIStyle()";
}

void AIActionMapWidget::loadActionBarUIStyle()
{
    qCDebug(lcMap) << "void AIActionMapWidget::loadActionBarUIStyle()";
}

void AIActionMapWidget::loadTopBarUIStyle()
{
    qCDebug(lcMap) << "void AIActionMapWidget::loadTopBarUIStyle()";
}

void AIActionMapWidget::loadFilterBarUIStyle()
{
    qCDebug(lcMap) << "void AIActionMapWidget::loadFilterBarUIStyle()";
}

void AIActionMapWidget::loadActionBarUIBackgroundStyle()
{
    qCDebug(lcMap) << "void AIActionMapWidget::loadActionBarUIBackgroundStyle()";
}

void AIActionMapWidget::loadTopBarUIBackgroundStyle()
{
    qCDebug(lcMap) << "void AIActionMapWidget::loadTopBarUIBackgroundStyle()";
}

void AIActionMapWidget::loadFilterBarUIBackgroundStyle()
{
    qCDebug(lcMap) << "void AIActionMapWidget::loadFilterBarUIBackgroundStyle()";
}

void AIActionMapWidget::toggleProjectDockVisible(bool forceVisible)
{
    qCDebug(lcMap) << "void AIActionMapWidget::toggleProjectDockVisible(bool forceVisible)" << forceVisible;
}

void AIActionMapWidget::toggleCalendarDockVisible(bool forceVisible)
{
    qCDebug(lcMap) << "void AIActionMapWidget::toggleCalendarDockVisible(bool forceVisible)" << forceVisible;
}

void AIActionMapWidget::saveProjectDockWidth(int width)
{
    qCDebug(lcMap) << "void AIActionMapWidget::saveProjectDockWidth(int width)" << width;
}

void AIActionMapWidget::saveCalendarDockWidth(int width)
{
    qCDebug(lcMap) << "void AIActionMapWidget::saveCalendarDockWidth(int width)" << width;
}

void AIActionMapWidget::updateLayoutForProjectDockWidth(int width)
{
    qCDebug(lcMap) << "void AIActionMapWidget::updateLayoutForProjectDockWidth(int width)" << width;
}

void AIActionMapWidget::triggerProjectDockAutoHide()
{
    qCDebug(lcMap) << "void AIActionMapWidget::triggerProjectDockAutoHide()";
}

void AIActionMapWidget::toggleSideBarLeftTriggered()
{
    qCDebug(lcMap) << "void AIActionMapWidget::toggleSideBarLeftTriggered()";
}

void AIActionMapWidget::toggleSideBarRightTriggered()
{
    qCDebug(lcMap) << "void AIActionMapWidget::toggleSideBarRightTriggered()";
}

int AIActionMapWidget::leftMapInset()
{
    qCDebug(lcMap) << "int AIActionMapWidget::leftMapInset()";
    return 0;
}

void AIActionMapWidget::showEventInCalendar()
{
    qCDebug(lcMap) << "void AIActionMapWidget::showEventInCalendar()";
}

void AIActionMapWidget::showEventInCalendar(QString itemIdentifier)
{
    qCDebug(lcMap) << "void AIActionMapWidget::showEventInCalendar(QString itemIdentifier)" << itemIdentifier;
}

void AIActionMapWidget::reloadBackstageSettingsForCalendar()
{
    qCDebug(lcMap) << "void AIActionMapWidget::reloadBackstageSettingsForCalendar()";
}

void AIActionMapWidget::showCalendarPreferences()
{
    qCDebug(lcMap) << "void AIActionMapWidget::showCalendarPreferences()";
}

// ---------------------------------------------------------------------------------------------
// Tool tips, context menus, backstage and overlays

void AIActionMapWidget::showHeaderToolTip(int x, int y, QString text)
{
    qCDebug(lcMap) << "void AIActionMapWidget::showHeaderToolTip(int x, int y, QString text)" << x << y << text;
}

void AIActionMapWidget::showBarToolTip(int x, int y, QString text)
{
    qCDebug(lcMap) << "void AIActionMapWidget::showBarToolTip(int x, int y, QString text)" << x << y << text;
}

void AIActionMapWidget::showProjectInspectorToolTip(int x, int y, QString text)
{
    qCDebug(lcMap) << "void AIActionMapWidget::showProjectInspectorToolTip(int x, int y, QString text)"
                   << x << y << text;
}

void AIActionMapWidget::showToolTip(QString text, int x, int y)
{
    qCDebug(lcMap) << "void AIActionMapWidget::showToolTip(QString text, int x, int y)" << text << x << y;
}

void AIActionMapWidget::hideToolTip()
{
    qCDebug(lcMap) << "void AIActionMapWidget::hideToolTip()";
}

QMenu *AIActionMapWidget::createContextMenuForIndex(QModelIndex contextMenuTarget)
{
    qCDebug(lcMap) << "QMenu *AIActionMapWidget::createContextMenuForIndex(QModelIndex contextMenuTarget)"
                   << contextMenuTarget;
    return nullptr;
}

QMenu *AIActionMapWidget::createLibraryContextMenuForUID(QString uid)
{
    qCDebug(lcMap) << "QMenu *AIActionMapWidget::createLibraryContextMenuForUID(QString uid)" << uid;
    return nullptr;
}

void AIActionMapWidget::showContextMenu(int x, int y, int nodeX, int nodeY, QModelIndex contextMenuTarget)
{
    qCDebug(lcMap) << "void AIActionMapWidget::showContextMenu(int x, int y, int nodeX, int nodeY, QModelIndex contextMenuTarget)"
                   << x << y << nodeX << nodeY << contextMenuTarget;
}

void AIActionMapWidget::showContextMenu(QPoint pnt, bool actionWheelClicked)
{
    qCDebug(lcMap) << "void AIActionMapWidget::showContextMenu(QPoint pnt, bool actionWheelClicked)"
                   << pnt << actionWheelClicked;
}

void AIActionMapWidget::showLibraryContextMenu(int x, int y, int nodeX, int nodeY, QString uid)
{
    qCDebug(lcMap) << "void AIActionMapWidget::showLibraryContextMenu(int x, int y, int nodeX, int nodeY, QString uid)"
                   << x << y << nodeX << nodeY << uid;
}

void AIActionMapWidget::hideContextMenu()
{
    qCDebug(lcMap) << "void AIActionMapWidget::hideContextMenu()";
}

void AIActionMapWidget::showBackstage(QString preselect)
{
    qCDebug(lcMap) << "void AIActionMapWidget::showBackstage(QString preselect)" << preselect;
}

void AIActionMapWidget::showBackstageSettingsPanel(QString preselect)
{
    qCDebug(lcMap) << "void AIActionMapWidget::showBackstageSettingsPanel(QString preselect)" << preselect;
}

void AIActionMapWidget::showPreferences(QString section)
{
    qCDebug(lcMap) << "void AIActionMapWidget::showPreferences(QString section)" << section;
}

void AIActionMapWidget::_showPreferences()
{
    qCDebug(lcMap) << "void AIActionMapWidget::_showPreferences()";
}

QString AIActionMapWidget::shortCutHelpText()
{
    qCDebug(lcMap) << "QString AIActionMapWidget::shortCutHelpText()";
    return QString();
}

void AIActionMapWidget::hideHelpOverlay()
{
    qCDebug(lcMap) << "void AIActionMapWidget::hideHelpOverlay()";
}

void AIActionMapWidget::disableFirstRun()
{
    qCDebug(lcMap) << "void AIActionMapWidget::disableFirstRun()";
    QSettings settings;
    settings.setValue(QStringLiteral("firstRunDialog2Disabled"), QStringLiteral("1"));
    XADBHelper::syncSettings(settings);
    // The main window controller leaves its first-run mode too.
    emit deactivateFirstRun();
}

void AIActionMapWidget::toggleMyDayPanel()
{
    qCDebug(lcMap) << "void AIActionMapWidget::toggleMyDayPanel()";
}

void AIActionMapWidget::_toggleMyDayPanel()
{
    qCDebug(lcMap) << "void AIActionMapWidget::_toggleMyDayPanel()";
}

void AIActionMapWidget::viewMyDayPanel()
{
    qCDebug(lcMap) << "void AIActionMapWidget::viewMyDayPanel()";
}

void AIActionMapWidget::_viewMyDayPanel()
{
    qCDebug(lcMap) << "void AIActionMapWidget::_viewMyDayPanel()";
}

void AIActionMapWidget::_goToProject()
{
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
}

void AIActionMapWidget::_privateCloudSyncStatusUpdate()
{
    qCDebug(lcMap) << "void AIActionMapWidget::_privateCloudSyncStatusUpdate()";
}

void AIActionMapWidget::privateCloudSyncStatusUpdated(int pull, int push)
{
    qCDebug(lcMap) << "void AIActionMapWidget::privateCloudSyncStatusUpdated(int pull, int push)" << pull << push;
}

void AIActionMapWidget::privateCloudSyncCompleted()
{
    qCDebug(lcMap) << "void AIActionMapWidget::privateCloudSyncCompleted()";
}

void AIActionMapWidget::reloadCloudSyncStatus()
{
    qCDebug(lcMap) << "void AIActionMapWidget::reloadCloudSyncStatus()";
}

void AIActionMapWidget::setCloudStatus(int status)
{
    qCDebug(lcMap) << "void AIActionMapWidget::setCloudStatus(int status)" << status;
}

void AIActionMapWidget::cloudLoginPickerShowPage(QString page)
{
    qCDebug(lcMap) << "void AIActionMapWidget::cloudLoginPickerShowPage(QString page)" << page;
}

void AIActionMapWidget::cloudPickerResetLogin()
{
    qCDebug(lcMap) << "void AIActionMapWidget::cloudPickerResetLogin()";
}

void AIActionMapWidget::cloudPickerResetLoginWithEmail(QString email, bool activate)
{
    qCDebug(lcMap) << "void AIActionMapWidget::cloudPickerResetLoginWithEmail(QString email, bool activate)"
                   << email << activate;
}

void AIActionMapWidget::cloudSharePickerShowPage(QString page)
{
    qCDebug(lcMap) << "void AIActionMapWidget::cloudSharePickerShowPage(QString page)" << page;
}

void AIActionMapWidget::showShareOnCloudPicker()
{
    qCDebug(lcMap) << "void AIActionMapWidget::showShareOnCloudPicker()";
}

void AIActionMapWidget::defaultResetAllTablesRequested()
{
    qCDebug(lcMap) << "void AIActionMapWidget::defaultResetAllTablesRequested()";
}

void AIActionMapWidget::defaultReloadPrivateSyncConnectionRequested(int mergeType)
{
    qCDebug(lcMap) << "void AIActionMapWidget::defaultReloadPrivateSyncConnectionRequested(int mergeType)"
                   << mergeType;
}

void AIActionMapWidget::defaultShowPrivateSyncSettingsRequested()
{
    qCDebug(lcMap) << "void AIActionMapWidget::defaultShowPrivateSyncSettingsRequested()";
}

void AIActionMapWidget::manageCloudOpenInWebPage(QString email)
{
    qCDebug(lcMap) << "void AIActionMapWidget::manageCloudOpenInWebPage(QString email)" << email;
}

void AIActionMapWidget::manageCloudResetSync()
{
    qCDebug(lcMap) << "void AIActionMapWidget::manageCloudResetSync()";
}

// ---------------------------------------------------------------------------------------------
// Rating request and version texts

bool AIActionMapWidget::featureCheckForRateMe()
{
    qCDebug(lcMap) << "bool AIActionMapWidget::featureCheckForRateMe()";
    return false;
}

void AIActionMapWidget::rateCurrentVersion(int rating)
{
    qCDebug(lcMap) << "void AIActionMapWidget::rateCurrentVersion(int rating)" << rating;
}

void AIActionMapWidget::_rateCurrentVersion()
{
    qCDebug(lcMap) << "void AIActionMapWidget::_rateCurrentVersion()";
}

void AIActionMapWidget::_replyRatingRequestFinished(QNetworkReply *pReply)
{
    qCDebug(lcMap) << "void AIActionMapWidget::_replyRatingRequestFinished(QNetworkReply *pReply)" << pReply;
}

void AIActionMapWidget::disableRateMeForCurrentVersion()
{
    qCDebug(lcMap) << "void AIActionMapWidget::disableRateMeForCurrentVersion()";
}

void AIActionMapWidget::clearRatingData()
{
    qCDebug(lcMap) << "void AIActionMapWidget::clearRatingData()";
}

void AIActionMapWidget::updateRatingData()
{
    qCDebug(lcMap) << "void AIActionMapWidget::updateRatingData()";
}

void AIActionMapWidget::_updateRatingData()
{
    qCDebug(lcMap) << "void AIActionMapWidget::_updateRatingData()";
}

QString AIActionMapWidget::getShortVersionString()
{
    qCDebug(lcMap) << "QString AIActionMapWidget::getShortVersionString()";
    return QString();
}

QString AIActionMapWidget::getFullVersionString()
{
    qCDebug(lcMap) << "QString AIActionMapWidget::getFullVersionString()";
    return QString();
}

QString AIActionMapWidget::getFullAppName()
{
    qCDebug(lcMap) << "QString AIActionMapWidget::getFullAppName()";
    return QString();
}

QString AIActionMapWidget::getAppSignatureColorCode()
{
    qCDebug(lcMap) << "QString AIActionMapWidget::getAppSignatureColorCode()";
    return QString();
}
