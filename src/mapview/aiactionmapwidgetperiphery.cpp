// Attachments, dashboards, templates, picker lists and closing, UI styles and docks, tool tips,
// context menus, backstage and overlays, the cloud status and the rating request. Bodies that only
// log are still to be built.

#include "aiactionmapwidget.h"
#include "actionmodel.h"
#include "dataobject.h"

#include "logcategories.h"
#include "uiscalefactor.h"
#include "xadbhelper.h"
#include "xaprivatecloudsynccontroller.h"
#include "xaqmlhelper.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QItemSelectionModel>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QQuickWindow>
#include <QSettings>
#include <QSysInfo>
#include <QTimer>
#include <QUrl>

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
    updateQMLPerspectiveButtonState(-1);
}

void AIActionMapWidget::setCalendarDockVisible(bool visible)
{
    m_bridge.write(m_sceneRoot, "calendarDockVisible", visible);
    QSettings settings;
    settings.setValue(QStringLiteral("MainWindow/calendarDock"), visible);
    XADBHelper::syncSettings(settings);
    updateQMLPerspectiveButtonState(-1);
}

// The root item holds the visibility; before the scene exists the stored choice stands in.
bool AIActionMapWidget::projectDockIsVisible()
{
    const QVariant shown = m_bridge.read(m_sceneRoot, "projectDockVisible");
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
    // The lists the scope bar filled for the current view.
    if (m_currentFilterSelector == 0)
        return m_scopeProjectNames;
    if (m_currentFilterSelector == 1)
        return m_scopeContextNames;
    return QStringList();
}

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

void AIActionMapWidget::setUIStyle(int style)
{
    m_uiStyle = style;
    loadBarUIStyle();
}

void AIActionMapWidget::setActionBarUIStyle(int style)
{
    m_actionBarUIStyle = style;
    loadActionBarUIStyle();
}

void AIActionMapWidget::setActionBarUIBackgroundStyle(int style)
{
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
    switch (QSettings().value(QLatin1String(key), 0).toInt()) {
    case 2:
    case 5:
        return true;
    case 1:
    case 3:
    case 4:
        return false;
    default:
        return themeStyle == 1;
    }
}

// 0 glass, 1 solid, 2 transparent.
int barBackground(const char *key, int themeBackground)
{
    switch (QSettings().value(QLatin1String(key), 0).toInt()) {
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
    QQuickItem *filterBar = m_bridge.findItem(QStringLiteral("mapExtButtonFilterBar"));
    if (!filterBar)
        return;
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

void AIActionMapWidget::toggleProjectDockVisible(bool forceVisible)
{
    m_bridge.write(m_sceneRoot, "projectDockVisible", forceVisible || !projectDockIsVisible());
}

void AIActionMapWidget::toggleCalendarDockVisible(bool forceVisible)
{
    m_bridge.write(m_sceneRoot, "calendarDockVisible", forceVisible || !calendarDockIsVisible());
}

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
    if (QSettings().value(QStringLiteral("displayLibraryUIAutohideSelection"), 0).toInt() == 1)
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
    if (backstage->isVisible())
        m_bridge.call(backstage, "reloadSettingsForCalendar");
}

void AIActionMapWidget::showCalendarPreferences()
{
    showBackstage(QStringLiteral("SETTINGS"));
    showBackstageSettingsPanel(QStringLiteral("INTEGRATION"));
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
    m_cloudAnimationFrame = 0;
    if (m_cloudAnimationTimer) {
        m_cloudAnimationTimer->stop();
        m_cloudAnimationTimer->deleteLater();
    }
    m_cloudAnimationTimer = new QTimer(this);
    m_cloudAnimationTimer->setInterval(100);
    connect(m_cloudAnimationTimer, &QTimer::timeout, this, &AIActionMapWidget::_privateCloudSyncStatusUpdate);
    m_cloudAnimationTimer->start();
}

void AIActionMapWidget::_privateCloudSyncStatusUpdate()
{
    loadBarSyncStatus(m_cloudAnimationFrame);
    m_cloudAnimationFrame = (m_cloudAnimationFrame + 1) % 4;
}

void AIActionMapWidget::privateCloudSyncStatusUpdated(int pull, int push)
{
    qCDebug(lcMap) << "void AIActionMapWidget::privateCloudSyncStatusUpdated(int pull, int push)" << pull << push;
    if ((pull > 0 || push > 0) && !(m_cloudAnimationTimer && m_cloudAnimationTimer->isActive()))
        privateCloudSyncStarted();
    m_bridge.writeNamed(QStringLiteral("mapExtActionBar"), "cloudSyncPushBacklog", push);
    m_bridge.writeNamed(QStringLiteral("mapExtActionBar"), "cloudSyncPullBacklog", pull);
}

void AIActionMapWidget::privateCloudSyncCompleted()
{
    qCDebug(lcMap) << "void AIActionMapWidget::privateCloudSyncCompleted()";
    if (m_cloudAnimationTimer) {
        m_cloudAnimationTimer->stop();
        m_cloudAnimationTimer->deleteLater();
        m_cloudAnimationTimer = nullptr;
    }
    m_bridge.writeNamed(QStringLiteral("mapExtActionBar"), "cloudSyncPushBacklog", 0);
    m_bridge.writeNamed(QStringLiteral("mapExtActionBar"), "cloudSyncPullBacklog", 0);
    reloadCloudSyncStatus();
}

void AIActionMapWidget::reloadCloudSyncStatus()
{
    const QString token = QSettings().value(QStringLiteral("prefPrivateCloudToken")).toString();
    setCloudStatus(token.isEmpty() || token == QLatin1String("deactivated") ? -1 : 0);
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
    m_bridge.callNamed(QStringLiteral("cloudSharePicker"), "showPage", { page });
}

void AIActionMapWidget::showShareOnCloudPicker()
{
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
    if (email.isEmpty())
        email = QSettings().value(QStringLiteral("prefPrivateCloudEmail")).toString();
    QString address = QStringLiteral("https://cloud.brindlewax.com/manage/");
    // Encoded, so that a "+", "&" or "#" in an address cannot change the query.
    if (!email.isEmpty())
        address += QStringLiteral("?EMAIL=") + QString::fromLatin1(QUrl::toPercentEncoding(email));
    return QUrl(address, QUrl::StrictMode);
}

void AIActionMapWidget::manageCloudOpenInWebPage(QString email)
{
    openUrl(manageCloudWebPageUrl(email).toString(QUrl::FullyEncoded));
}

void AIActionMapWidget::manageCloudResetSync()
{
    XAQMLHelper dialog;
    const int answer = dialog.execDialogForApplication(
        tr("Reset Sync"), tr("Reset Sync"),
        tr("This will reset your current sync status and re-sync all tasks from the Cloud. This can take some time "
           "(depending on the number of tasks)."),
        QString(), QString(), tr("Cancel"), tr("Reset Sync"));
    if (answer != 1 || !m_syncController)
        return;
    m_syncController->clearSyncBacklog();
    m_syncController->resetSyncMember();
    m_syncController->resetLastSyncId();
}

// ---------------------------------------------------------------------------------------------
// Rating request and version texts

bool AIActionMapWidget::featureCheckForRateMe()
{
    QSettings settings;
    bool disabled = settings.value(QStringLiteral("rateMeDisabled"), false).toBool();
    // A new version asks again.
    if (disabled && settings.value(QStringLiteral("lastRatedVersion")).toString() != getShortVersionString())
        disabled = false;
    if (disabled)
        return false;
    return settings.value(QStringLiteral("currentVersionOpenCounter"), 0).toInt() > 2;
}

void AIActionMapWidget::rateCurrentVersion(int rating)
{
    qCDebug(lcMap) << "void AIActionMapWidget::rateCurrentVersion(int rating)" << rating;
    m_pendingRating = rating;
    QTimer::singleShot(1, this, &AIActionMapWidget::_rateCurrentVersion);
}

namespace {
const char kRatingStorePage[] = "https://www.brindlewax.com/plumdeck/rate/";
const char kRatingDefaultHost[] = "www.brindlewax.com";
const char kRatingSupportAddress[] = "support@brindlewax.com";

QByteArray formField(const char *key, const QString &value)
{
    return QByteArray(key) + '=' + QUrl::toPercentEncoding(value);
}
}

void AIActionMapWidget::_rateCurrentVersion()
{
    const QString title = tr("Rate ") + getShortVersionString();
    const QString info =
        tr("AppStore ratings are very important for us and - unfortunately - reset with each new version. Please "
           "support this product by rating us on the AppStore!<br><br>Please keep in mind that we cannot reply to "
           "AppStore reviews. For bug reports or feature requests contact us at ")
        + QLatin1String(kRatingSupportAddress);
    XAQMLHelper dialog;
    const int answer = dialog.execRatingInputForApplication(
        title, title, info, info, tr("Email for Reply (Optional)"), QString(), QString(), tr("Cancel"),
        tr("Send Rating"), tr("Review (Optional)"), m_pendingRating);
    if (answer == 2) {
        QDesktopServices::openUrl(QUrl(QLatin1String(kRatingStorePage)));
        return;
    }
    if (answer != 1)
        return;
    if (dialog.ratingInputGetLastRateOnAppStoreValue()) {
        QDesktopServices::openUrl(QUrl(QLatin1String(kRatingStorePage)));
    } else {
        if (!m_ratingNetwork) {
            m_ratingNetwork = new QNetworkAccessManager(this);
            connect(m_ratingNetwork, &QNetworkAccessManager::finished, this,
                    &AIActionMapWidget::_replyRatingRequestFinished);
        }
        const QString host = m_ratingHost.isEmpty() ? QLatin1String(kRatingDefaultHost) : m_ratingHost;
        QNetworkRequest request(QUrl((m_ratingUsesHTTPS ? QStringLiteral("https://") : QStringLiteral("http://"))
                                     + host + QStringLiteral("/nimbo5/review/process.php")));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
        // The review and the reply address go in the body, not into the address that proxies and logs keep.
        const QByteArray body = ratingRequestBody(dialog.ratingInputGetLastRatingValue(),
                                                  dialog.ratingInputGetLastReviewValue(),
                                                  dialog.ratingInputGetLastReplyValue());
        m_ratingNetwork->post(request, body);
    }
    disableRateMeForCurrentVersion();
}

QByteArray AIActionMapWidget::ratingRequestBody(const QString &rating, const QString &review, const QString &replyTo)
{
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
    for (const QByteArray &field : fields)
        body += (body.isEmpty() ? QByteArray() : QByteArray("&")) + field;
    return body;
}

void AIActionMapWidget::_replyRatingRequestFinished(QNetworkReply *pReply)
{
    if (!pReply)
        return;
    pReply->deleteLater();
    const QByteArray answer = pReply->readAll();
    qCDebug(lcMap) << "rating answer" << answer;
    if (answer.size() <= 8)
        return;
    const QJsonObject reply = QJsonDocument::fromJson(answer).object();
    const bool success = reply.value(QStringLiteral("success")).toVariant().toBool();
    qCDebug(lcMap) << "rating success" << success << "error" << reply.value(QStringLiteral("error")).toVariant();
    if (success)
        qCDebug(lcMap) << "rating message" << reply.value(QStringLiteral("message")).toVariant();
}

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
    for (const char *key : { "rateMeDisabled", "lastRatedVersion", "currentVersionOpenCounter", "lastOpenedVersion" })
        settings.remove(QLatin1String(key));
    XADBHelper::syncSettings(settings);
    QTimer::singleShot(1, this, &AIActionMapWidget::_updateRatingData);
}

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
