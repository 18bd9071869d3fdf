// The native side of the settings inspectors, dragging and dropping on the map and the filter bar,
// the library commands, counters and the authorisation level. Bodies that only log are still to
// be built.

#include "aiactionmapwidget.h"

#include "actionmodel.h"
#include "logcategories.h"
#include "projectlistmodel.h"
#include "xahelper.h"

#include <QCursor>
#include <QDropEvent>
#include <QQuickWindow>
#include <QItemSelectionModel>
#include <QSettings>
#include <QTimer>

// ---------------------------------------------------------------------------------------------
// Drag state that the selection and the keys rely on

void AIActionMapWidget::initMapDragSource(QQuickItem *dragNode)
{
    qCDebug(lcMap) << "void AIActionMapWidget::initMapDragSource(QQuickItem *dragNode)" << dragNode;
    m_dragSourceNode = dragNode;
    m_dropTargetNode = nullptr;
}

void AIActionMapWidget::removeMapDropTargetMarker()
{
    m_bridge.write(m_dropTargetNode, "showDragOverMarker", false);
    m_dropTargetNode = nullptr;
    m_lastDragPoint = QPoint();
    m_dropAreaDragNode = nullptr;
}

void AIActionMapWidget::removeDropTargetMarker()
{
    removeMapDropTargetMarker();
}

void AIActionMapWidget::clearMultiSelectionDrag()
{
    m_multiDragKeys.clear();
    m_multiDragData.clear();
}

bool AIActionMapWidget::uiFeatureMobileDrag()
{
    return false;
}

// ---------------------------------------------------------------------------------------------
// Library state kept for the main window controller

QString AIActionMapWidget::addSubprojectForProject(QString uid, QString title)
{
    qCDebug(lcMap) << "QString AIActionMapWidget::addSubprojectForProject(QString uid, QString title)" << uid;
    if (!m_projectModel)
        return QString();
    if (uid.isEmpty())
        uid = m_currentProjectUID;
    // Views and fixed entries have no children of their own: a project made there goes to the top.
    const bool topLevel = uid.isEmpty() || uid == QLatin1String("INTERNAL PROJECTS")
        || uid.startsWith(QLatin1String("INTERNAL")) || uid.startsWith(QLatin1String("GLOBAL"));
    const QString created = m_projectModel->appendProject(title, topLevel ? QString() : uid);
    if (!created.isEmpty())
        reloadProject(QString());
    return created;
}

void AIActionMapWidget::selectLibraryTab(int tab)
{
    m_libraryTab = tab;
}

QString AIActionMapWidget::selectedLibraryUID()
{
    return m_currentProjectUID;
}

QString AIActionMapWidget::selectedLibraryType()
{
    if (!m_projectModel)
        return QString();
    return m_libraryTab == 2 ? QStringLiteral("C") : QStringLiteral("P");
}

void AIActionMapWidget::presetProjectLoadOptions(bool showPaused, bool showCanceled, bool showCompleted)
{
    m_showPausedProjects = showPaused;
    m_showCanceledProjects = showCanceled;
    m_showCompletedProjects = showCompleted;
}

void AIActionMapWidget::presetProjectSortOrder(int sortorder)
{
    m_projectSortOrder = sortorder;
}

void AIActionMapWidget::presetContextSortOrder(int sortorder)
{
    m_contextSortOrder = sortorder;
}

// ---------------------------------------------------------------------------------------------
// Project, context and dashboard settings inspectors

namespace {

// Year, month from 0 and day of a stored date in local time; all 0 without a date.
void writeLocalDate(MapSceneBridge &bridge, QObject *target, const char *year, const char *month, const char *day,
                    const QString &stored)
{
    const QDateTime when = XAHelper::sqlStringToDateTime(stored);
    const QDate date = when.isValid() ? when.toLocalTime().date() : QDate();
    bridge.write(target, year, date.isValid() ? date.year() : 0);
    bridge.write(target, month, date.isValid() ? date.month() - 1 : 0);
    bridge.write(target, day, date.isValid() ? date.day() : 0);
}

QStringList storedDashboardTiles()
{
    QSettings settings;
    QStringList list;
    const int count = settings.beginReadArray(QStringLiteral("projectDashboardTiles"));
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        list << settings.value(QStringLiteral("dashboardTile")).toString();
    }
    settings.endArray();
    return list;
}

} // namespace

void AIActionMapWidget::reloadValuesForProjectSettingsInspector()
{
    QObject *inspector = m_bridge.find(QStringLiteral("mapExtPSInspectorDetails"));
    if (!inspector || !m_model)
        return;
    const QString uid = m_currentProjectUID;
    m_bridge.write(inspector, "itemIsLoading", true);
    m_bridge.write(inspector, "projectUID", uid);
    m_bridge.write(inspector, "projectTitle", currentTitle());
    m_bridge.write(inspector, "projectIsFlagged", m_model->getProjectFlaggedForProjectUID(uid));
    m_bridge.write(inspector, "projectRunStatus", m_model->getProjectRunstatusForProjectUID(uid));
    m_bridge.write(inspector, "projectStatus", m_model->getProjectStatusForProjectUID(uid));
    m_bridge.write(inspector, "projectBackgroundColor", m_model->getProjectViewSettingsForProjectUID(uid));
    m_bridge.write(inspector, "projectCategory", m_model->getProjectCategoryForProjectUID(uid));
    const QString note = m_model->getProjectCommentForProjectUID(uid);
    m_bridge.write(inspector, "projectHasNote", !note.isEmpty());
    m_bridge.write(inspector, "projectNote", note);
    m_bridge.write(inspector, "projectReviewDTS",
                   XAHelper::sqlDateToLocaleString(m_model->getProjectReviewDTSForProjectUID(uid)));
    const QString start = m_model->getProjectStartDTSForProjectUID(uid);
    m_bridge.write(inspector, "projectStartDTS", XAHelper::sqlDateToLocaleString(start));
    writeLocalDate(m_bridge, inspector, "projectStartYear", "projectStartMonth", "projectStartDay", start);
    const QString end = m_model->getProjectEndDTSForProjectUID(uid);
    m_bridge.write(inspector, "projectEndDTS", XAHelper::sqlDateToLocaleString(end));
    writeLocalDate(m_bridge, inspector, "projectEndYear", "projectEndMonth", "projectEndDay", end);
    m_bridge.write(inspector, "projectDefaultsBehaviour", m_model->getProjectDefaultsBehaviourForProjectUID(uid));
    m_bridge.write(inspector, "defaults_taskPriority", m_model->getDefaultTaskPriorityForProjectUID(uid));
    m_bridge.write(inspector, "defaults_taskAIDType", m_model->getDefaultTaskTypeForProjectUID(uid));
    m_bridge.write(inspector, "projectCreatedDTS",
                   XAHelper::sqlDateToLocaleString(m_model->getProjectCreatedDTSForProjectUID(uid)));
    m_bridge.write(inspector, "projectModifiedDTS",
                   XAHelper::sqlDateToLocaleString(m_model->getProjectModifiedDTSForProjectUID(uid)));
    loadRACIForProjectSettings(false);
    m_dashboardTiles = storedDashboardTiles();
    m_bridge.write(inspector, "displayProjectOnDashboard", m_dashboardTiles.contains(uid, Qt::CaseSensitive));
    m_bridge.call(inspector, "initUIFromValues");
    m_bridge.write(inspector, "itemIsLoading", false);
}

void AIActionMapWidget::reloadValuesForContextSettingsInspector()
{
    QObject *inspector = m_bridge.find(QStringLiteral("mapExtCSInspectorDetails"));
    if (!inspector || !m_model)
        return;
    const QString uid = m_currentProjectUID;
    m_bridge.write(inspector, "itemIsLoading", true);
    m_bridge.write(inspector, "contextUID", uid);
    m_bridge.write(inspector, "contextTitle", m_model->getContextNameForContextUID(uid));
    m_bridge.write(inspector, "contextIsFlagged", m_model->getContextFlaggedForContextUID(uid));
    m_bridge.write(inspector, "contextType", m_model->getContextTypeForContextUID(uid));
    m_bridge.write(inspector, "contextBackgroundColor", m_model->getContextViewSettingsForContextUID(uid));
    m_bridge.write(inspector, "contextStatus", m_model->getContextStatusForContextUID(uid));
    static const char *const fields[][2] = {
        { "context_adr_email", "adr_email" },       { "context_adr_acronym", "adr_acronym" },
        { "context_adr_name", "adr_name" },         { "context_adr_lastname", "adr_lastname" },
        { "context_adr_phone", "adr_phone" },       { "context_adr_company", "adr_company" },
        { "context_adr_division", "adr_division" }, { "context_adr_team", "adr_team" },
        { "context_adr_street", "adr_street" },     { "context_adr_zip", "adr_zip" },
        { "context_adr_city", "adr_city" },         { "context_adr_country", "adr_country" },
        { "context_location_name", "location_name" }, { "context_latitude", "location_latitude" },
        { "context_longitude", "location_longitude" },
    };
    for (const auto &field : fields)
        m_bridge.write(inspector, field[0], m_model->getContextTextFieldForContextUID(uid, QLatin1String(field[1])));
    const QString note = m_model->getContextCommentForContextUID(uid);
    m_bridge.write(inspector, "contextHasNote", !note.isEmpty());
    m_bridge.write(inspector, "contextNote", note);
    m_bridge.write(inspector, "contextCreatedDTS",
                   XAHelper::sqlDateToLocaleString(m_model->getContextCreatedDTSForContextUID(uid)));
    m_bridge.write(inspector, "contextModifiedDTS",
                   XAHelper::sqlDateToLocaleString(m_model->getContextModifiedDTSForContextUID(uid)));
    loadRACIForProjectSettings(false);
    m_bridge.call(inspector, "initUIFromValues");
    m_bridge.write(inspector, "itemIsLoading", false);
}

void AIActionMapWidget::reloadValuesForCurrentSettingsInspector()
{
    if (!m_bridge.sceneRoot())
        return;
    const int shown = m_bridge.call(m_bridge.sceneRoot(), "currentSettingsOverlay").toInt();
    if (shown == 1)
        reloadValuesForProjectSettingsInspector();
    else if (shown == 2)
        reloadValuesForContextSettingsInspector();
}

void AIActionMapWidget::loadRACIForProjectSettings(bool autoInit)
{
    QObject *inspector = m_bridge.find(QStringLiteral("mapExtPSInspectorDetails"));
    auto *item = qobject_cast<QQuickItem *>(inspector);
    if (!item || !m_bridge.read(inspector, "visible").toBool())
        return;
    static const char *const rows[][3] = {
        { "extProjectInspectorRACI_O_PillRect", "O", "raci_O_PillCount" },
        { "extProjectInspectorRACI_B_PillRect", "B", "raci_B_PillCount" },
        { "extProjectInspectorRACI_P_PillRect", "P", "raci_P_PillCount" },
        { "extProjectInspectorRACI_T_PillRect", "T", "raci_T_PillCount" },
        { "extInspectorDefaultsContextPillRect", "", "defaultsContextPillCount" },
        { "extProjectInspectorDefaultsRACI_R_PillRect", "R", "defaults_raci_R_PillCount" },
        { "extProjectInspectorDefaultsRACI_A_PillRect", "A", "defaults_raci_A_PillCount" },
        { "extProjectInspectorDefaultsRACI_C_PillRect", "C", "defaults_raci_C_PillCount" },
        { "extProjectInspectorDefaultsRACI_I_PillRect", "I", "defaults_raci_I_PillCount" },
    };
    for (const auto &row : rows) {
        const int count = reloadContextsForNode(item, m_currentProjectUID, QLatin1String(row[0]),
                                                QLatin1String(row[1]), false, true);
        m_bridge.write(inspector, row[2], count);
    }
    if (autoInit) {
        m_bridge.call(inspector, "initUIFromValues");
        m_bridge.write(inspector, "itemIsLoading", false);
    }
}

void AIActionMapWidget::removeContextForTypeFromProject(QString pillUID, QString pillType, QString itemUID)
{
    if (!m_model || m_readOnly || pillUID.isEmpty() || itemUID.isEmpty())
        return;
    if (m_model->removeContextFromProjectUID(pillUID, itemUID, pillType))
        emit itemCountForContextUIDChanged(pillUID);
    loadRACIForProjectSettings(true);
}

void AIActionMapWidget::showLibraryInspector()
{
    endEdit(true);
    QObject *topBar = m_bridge.find(QStringLiteral("mapExtTopBar"));
    if (!m_bridge.sceneRoot()) {
        qCDebug(lcMap) << "showLibraryInspector: NO ROOT";
        return;
    }
    if (!topBar) {
        qCDebug(lcMap) << "showLibraryInspector: NO TOPBAR";
        return;
    }
    if (m_bridge.read(topBar, "projectActionEnabled").toBool())
        m_bridge.call(m_bridge.sceneRoot(), "showProjectSettingsOverlay");
    if (m_bridge.read(topBar, "contextActionEnabled").toBool())
        m_bridge.call(m_bridge.sceneRoot(), "showContextSettingsOverlay");
    if (m_bridge.read(topBar, "dashboardActionEnabled").toBool())
        m_bridge.call(m_bridge.sceneRoot(), "showDashboardSettingsOverlay");
}

void AIActionMapWidget::hideLibraryInspector()
{
    if (m_bridge.sceneRoot() && m_bridge.find(QStringLiteral("mapExtTopBar")))
        m_bridge.call(m_bridge.sceneRoot(), "hideSettingsOverlays");
}

void AIActionMapWidget::toggleLibraryInspector()
{
    if (isLibraryInspectorVisible())
        hideLibraryInspector();
    else
        showLibraryInspector();
}

bool AIActionMapWidget::isLibraryInspectorVisible()
{
    return m_bridge.sceneRoot() && m_bridge.call(m_bridge.sceneRoot(), "isSettingsOverlayVisible").toBool();
}

void AIActionMapWidget::projectSettingsInpectorDidHide()
{
    closeAllPickers();
}

void AIActionMapWidget::contextSettingsInpectorDidHide()
{
    closeAllPickers();
}

void AIActionMapWidget::dashboardSettingsInpectorDidHide()
{
    closeAllPickers();
}

// The inspectors' setters: nothing while the shown list is read-only or without a record.
bool AIActionMapWidget::libraryRecordWritable(const QString &uid) const
{
    return m_model && !m_readOnly && !uid.isEmpty();
}

void AIActionMapWidget::setNameForProject(QString projectuid, QString name)
{
    if (!libraryRecordWritable(projectuid) || !m_model->setProjectNameForProjectUID(projectuid, name))
        return;
    emit projectInvalidated(projectuid);
    initTopBar();
}

void AIActionMapWidget::setNameForContext(QString contextuid, QString name)
{
    if (!libraryRecordWritable(contextuid) || !m_model->setContextNameForContextUID(contextuid, name))
        return;
    emit contextInvalidated(contextuid);
    initTopBar();
}

void AIActionMapWidget::setFlaggedForProject(QString projectuid, bool flagged)
{
    if (libraryRecordWritable(projectuid) && m_model->setFlagForProjectUID(projectuid, flagged))
        emit projectInvalidated(projectuid);
}

void AIActionMapWidget::setFlaggedForContext(QString contextuid, bool flagged)
{
    if (libraryRecordWritable(contextuid) && m_model->setFlagForContextUID(contextuid, flagged))
        emit contextInvalidated(contextuid);
}

void AIActionMapWidget::setRunStatusForProject(QString projectuid, int status)
{
    if (libraryRecordWritable(projectuid) && m_model->setProjectRunStatusForProjectUID(projectuid, status))
        emit projectInvalidated(projectuid);
}

void AIActionMapWidget::setStatusForProject(QString projectuid, int status)
{
    if (libraryRecordWritable(projectuid) && m_model->setProjectStatusForProjectUID(projectuid, status))
        emit projectInvalidated(projectuid);
}

void AIActionMapWidget::setStatusForContext(QString contextuid, int contexttype)
{
    if (libraryRecordWritable(contextuid) && m_model->setContextStatusForContextUID(contextuid, contexttype))
        emit contextInvalidated(contextuid);
}

void AIActionMapWidget::setCategoryForProject(QString projectuid, int category)
{
    if (libraryRecordWritable(projectuid) && m_model->setProjectCategoryForProjectUID(projectuid, category))
        emit projectInvalidated(projectuid);
}

void AIActionMapWidget::setViewSettingsForProject(QString projectuid, int colorcode)
{
    if (libraryRecordWritable(projectuid) && m_model->setProjectViewSettingsForProjectUID(projectuid, colorcode))
        emit projectInvalidated(projectuid);
}

void AIActionMapWidget::setViewSettingsForContext(QString contextuid, int contexttype)
{
    if (libraryRecordWritable(contextuid) && m_model->setContextViewSettingsForContextUID(contextuid, contexttype))
        emit contextInvalidated(contextuid);
}

void AIActionMapWidget::setTypeForContext(QString contextuid, int contexttype)
{
    if (libraryRecordWritable(contextuid) && m_model->setContextTypeForContextUID(contextuid, contexttype))
        emit contextInvalidated(contextuid);
}

void AIActionMapWidget::setTextFieldForContext(QString contextuid, QString field, QString name)
{
    // The model takes only columns of its fixed context text list.
    if (!libraryRecordWritable(contextuid))
        return;
    m_model->setContextTextFieldForContextUID(contextuid, field, name);
    reloadValuesForContextSettingsInspector();
}

void AIActionMapWidget::setDefaultsBehaviourForProject(QString projectuid, int category)
{
    if (!libraryRecordWritable(projectuid))
        return;
    m_model->setProjectDefaultsBehaviourForProjectUID(projectuid, category);
    reloadValuesForProjectSettingsInspector();
}

void AIActionMapWidget::setDefaultsTaskPriorityForProject(QString projectuid, int category)
{
    if (!libraryRecordWritable(projectuid))
        return;
    m_model->setDefaultTaskPriorityForProjectUID(projectuid, category);
    reloadValuesForProjectSettingsInspector();
}

void AIActionMapWidget::setDefaultsTaskAIDTypeForProject(QString projectuid, int category)
{
    if (!libraryRecordWritable(projectuid))
        return;
    m_model->setDefaultTaskTypeForProjectUID(projectuid, category);
    reloadValuesForProjectSettingsInspector();
}

void AIActionMapWidget::cachedProjectCommentChanged(QString projectuid, QString newValue)
{
    if (m_building || m_readOnly || !m_model)
        return;
    const QString stored = m_currentProjectType == ActionModel::LoadByContextUID
        ? m_model->getContextCommentForContextUID(projectuid)
        : m_model->getProjectCommentForProjectUID(projectuid);
    if (stored == newValue)
        return;
    m_cachedCollectionCommentUID = projectuid;
    m_cachedCollectionComment = newValue;
    m_cachedCollectionCommentPending = true;
}

void AIActionMapWidget::cachedContextCommentChanged(QString contextuid, QString newValue)
{
    if (m_building || m_readOnly || !m_model)
        return;
    if (m_model->getContextCommentForContextUID(contextuid) == newValue)
        return;
    m_cachedCollectionCommentUID = contextuid;
    m_cachedCollectionComment = newValue;
    m_cachedCollectionCommentPending = true;
}

void AIActionMapWidget::clearCommentForProjectOrContext(QString projectUID)
{
    // Kept apart from a task's pending clear: both may be asked for before either runs.
    m_pendingClearCollectionCommentUID = projectUID;
    QTimer::singleShot(1, this, &AIActionMapWidget::_clearCommentForProjectOrContext);
}

void AIActionMapWidget::setProjectJoinedAsManager(bool joined)
{
    m_joinedProjectAsManager = joined;
    m_bridge.writeNamed(QStringLiteral("mapExtTopBar"), "joinedProjectAsManager", joined);
}

// ---------------------------------------------------------------------------------------------
// Dragging tasks on the map

QQuickItem *AIActionMapWidget::nodeAbovePos(QPoint pos, bool adjustScrollViewDisplacement, QQuickItem *ignoreNode)
{
    if (adjustScrollViewDisplacement)
        pos = adjustPointByScrollPosition(pos);
    const int first = m_mapStyle == XA_MapStyle_Tree ? 1 : 0;
    for (int i = m_nodes.size() - 1; i >= first; --i) {
        QQuickItem *node = m_nodes.at(i);
        if (!node || node == ignoreNode)
            continue;
        if (node->x() <= pos.x() && pos.x() <= node->x() + node->width()
            && node->y() + node->height() + m_listRowSpacing < pos.y())
            return node;
    }
    return nullptr;
}

QQuickItem *AIActionMapWidget::nodeBelowPos(QPoint pos, bool adjustScrollViewDisplacement, QQuickItem *ignoreNode)
{
    if (adjustScrollViewDisplacement)
        pos = adjustPointByScrollPosition(pos);
    for (int i = m_mapStyle == XA_MapStyle_Tree ? 1 : 0; i < m_nodes.size(); ++i) {
        QQuickItem *node = m_nodes.at(i);
        if (!node || node == ignoreNode)
            continue;
        const int y = int(node->y()), h = int(node->height());
        if (node->x() <= pos.x() && pos.x() <= node->x() + node->width() && y - m_listRowSpacing - h < pos.y()
            && pos.y() <= y + h)
            return node;
    }
    return nullptr;
}

int AIActionMapWidget::getDropSegmentForNode(QQuickItem *dropTargetNode, int x, int y)
{
    Q_UNUSED(x)
    if (!dropTargetNode)
        return -1;
    const int top = int(dropTargetNode->y());
    const int h = int(dropTargetNode->height());
    if (m_model && m_model->sortOrder() == 5) {
        const int q = h / 4;
        if (y >= top && y < top + q)
            return ActionModel::DroppedOnNodeSegmentAbove;
        if (y > top + 3 * q)
            return ActionModel::DroppedOnNodeSegmentBelow;
        if (y >= top + q && y < top + 3 * q)
            return ActionModel::DroppedOnNodeSegmentOnTop;
        return -1;
    }
    const int half = h / 2;
    if (y >= top && y < top + half)
        return ActionModel::DroppedOnNodeSegmentOnTop;
    if (y > top + half)
        return ActionModel::DroppedOnNodeSegmentBelow;
    return -1;
}

void AIActionMapWidget::updateMapDropTargetMarker(int x, int y, QQuickItem *dragNode)
{
    if (m_readOnly)
        return;
    m_bridge.write(m_dropTargetNode, "showDragOverMarker", false);
    m_lastDragPoint = QPoint(x, y);
    m_dragSourceNode = dragNode;
    m_dropTargetNode = nodeAtPos(QPoint(x, y), false, dragNode);
    if (m_dropTargetNode)
        m_bridge.write(m_dropTargetNode, "showDragOverMarker", true);
}

void AIActionMapWidget::dropNodeAt(QQuickItem *node, int x, int y)
{
    qCDebug(lcMap) << "void AIActionMapWidget::dropNodeAt(QQuickItem *node, int x, int y)" << node << x << y;
}

void AIActionMapWidget::dragScrollTrigger(QQuickItem *node, int x, int y, QQuickItem *adjustDragNode)
{
    QObject *view = m_bridge.find(QStringLiteral("mapScrollView"));
    if (!node || !m_bridge.read(node, "inDragOperation").toBool() || !view)
        return;
    const int w = int(node->width()), h = int(node->height());
    const int sx = m_bridge.call(view, "mapX").toInt(), sy = m_bridge.call(view, "mapY").toInt();
    const int mw = m_bridge.call(view, "mapWidth").toInt(), mh = m_bridge.call(view, "mapHeight").toInt();
    const int vw = m_bridge.read(view, "width").toInt(), vh = m_bridge.read(view, "height").toInt();
    const int margin = int(20 * m_scale);
    const double step = 10 * m_scale;
    // Toward an edge the view follows the card by one step per tick, inside the map's bounds.
    auto follow = [&](int pos, int size, int scroll, int viewSize, int mapSize) {
        int next = scroll;
        if (pos < scroll + margin)
            next = int(scroll - step);
        if (pos + size > viewSize + scroll - margin)
            next = int(next + step);
        if (next > mapSize - viewSize)
            next = mapSize - viewSize;
        return qMax(next, 0);
    };
    const int ny = follow(y, h, sy, vh, mh);
    const int nx = follow(x, w, sx, vw, mw);
    m_bridge.call(view, "mapSetX", { nx });
    m_bridge.call(view, "mapSetY", { ny });
    if (adjustDragNode) {
        if (nx != sx)
            adjustDragNode->setX(adjustDragNode->x() + nx - sx);
        if (ny != sy)
            adjustDragNode->setY(adjustDragNode->y() + ny - sy);
    }
}

void AIActionMapWidget::initDropTargetMarker(int x, int y, QQuickItem *dragNode)
{
    m_bridge.write(m_dropTargetNode, "showDragOverMarker", false);
    m_dragStartPoint = QPoint(x, y);
    m_lastDragPoint = QPoint(x, y);
    m_dropAreaDragNode = dragNode;
}

void AIActionMapWidget::updateDropTargetMarker(int x, int y, QQuickItem *dragNode)
{
    if (m_readOnly)
        return;
    auto *ignore = qobject_cast<QQuickItem *>(m_bridge.read(dragNode, "myItemView").value<QObject *>());
    QQuickItem *found = nodeAtPos(QPoint(x, y), false, ignore);
    if (m_mapStyle != XA_MapStyle_Tree)
        return;
    const bool lit = found && m_bridge.read(found, "itemUID").toString() != QLatin1String("INTERNAL RECENTLY COMPLETED");
    if (lit) {
        const int segment = getDropSegmentForNode(found, x, y);
        m_bridge.write(found, "showDragOverMarkerInSegment", segment == 1 || segment == 2 ? segment : 0);
        m_bridge.write(found, "showDragOverMarker", true);
    }
    if (found != m_dropTargetNode || !lit)
        m_bridge.write(m_dropTargetNode, "showDragOverMarker", false);
    m_dropTargetNode = found;
    m_lastDragPoint = QPoint(x, y);
}

void AIActionMapWidget::dragScrollTreeTrigger()
{
    QQuickItem *layout = m_bridge.sceneRoot();
    QObject *view = m_bridge.find(QStringLiteral("mapScrollView"));
    if (!layout || !layout->window() || !view)
        return;
    const QPointF pointer = layout->window()->mapFromGlobal(QCursor::pos());
    if (!QRectF(layout->x(), layout->y(), layout->width(), layout->height()).contains(pointer))
        return;
    const int vh = m_bridge.read(view, "height").toInt();
    const int zone = int(42 * m_scale);
    const int g = int(pointer.y()) - m_bridge.read(view, "topInset").toInt();
    // The speed grows toward the edge: one pixel at the inner border of the zone.
    const int up = g > 0 && g < zone ? zone - g : 0;
    const int down = g > vh - zone && g < vh ? g - (vh - zone) : 0;
    const int sy = m_bridge.call(view, "mapY").toInt();
    const int mh = m_bridge.call(view, "mapHeight").toInt();
    int next = -1;
    if (up >= 1) {
        if (sy - up >= 1)
            next = sy - up;
    } else if (down >= 1 && sy + down + vh <= mh) {
        next = sy + down;
    }
    if (next < 0)
        return;
    m_bridge.call(view, "mapSetY", { next });
    emit scrollDragViewUpdated();
}

void AIActionMapWidget::updateDragNode(int x, int y, QQuickItem *dragNode)
{
    qCDebug(lcMap) << "void AIActionMapWidget::updateDragNode(int x, int y, QQuickItem *dragNode)"
                   << x << y << dragNode;
}

void AIActionMapWidget::prepareMultiSelectionDrag()
{
    m_multiDragKeys.clear();
    m_multiDragData.clear();
    m_multiDragSupportedActions = m_readOnly ? Qt::CopyAction : (Qt::CopyAction | Qt::MoveAction);
    m_multiDragPreferredAction = m_readOnly ? Qt::CopyAction : Qt::MoveAction;
    auto add = [this](const QString &key, const QVariant &value) {
        m_multiDragKeys << key;
        m_multiDragData.insert(key, value);
    };
    add(QStringLiteral("quillcrest/drag/source/type"), m_model ? m_model->currentLoadflag() : 0);
    QStringList uids;
    if (m_selectionModel) {
        const QModelIndexList rows = m_selectionModel->selectedRows(2);
        for (const QModelIndex &row : rows)
            uids << row.data(Qt::DisplayRole).toString();
    }
    add(QStringLiteral("xa-action"), QStringLiteral("MOVE TASKS"));
    add(QStringLiteral("xa-uidcount"), uids.size());
    for (int i = 0; i < uids.size(); ++i)
        add(QStringLiteral("xa-uid-%1").arg(i), uids.at(i));
    qCDebug(lcMap) << "FOUND " << uids.size() << " KEYS";
}

QVariantMap AIActionMapWidget::multiSelectionDragData()
{
    if (m_multiDragData.isEmpty())
        prepareMultiSelectionDrag();
    return m_multiDragData;
}

QStringList AIActionMapWidget::multiSelectionDragKeys()
{
    if (m_multiDragKeys.isEmpty())
        prepareMultiSelectionDrag();
    return m_multiDragKeys;
}

int AIActionMapWidget::multiSelectionDragPreferredAction()
{
    if (m_multiDragData.isEmpty())
        prepareMultiSelectionDrag();
    return m_multiDragPreferredAction;
}

int AIActionMapWidget::multiSelectionDragSupportedActions()
{
    if (m_multiDragData.isEmpty())
        prepareMultiSelectionDrag();
    return m_multiDragSupportedActions;
}

void AIActionMapWidget::reloadAfterDrag()
{
    if (m_model)
        m_model->reloadItems();
    m_dropTargetNode = nullptr;
    QTimer::singleShot(1000, this, [this]() { reload(); });
}

void AIActionMapWidget::startQMLDrag()
{
    qCDebug(lcMap) << "void AIActionMapWidget::startQMLDrag()";
}

QPoint AIActionMapWidget::adjustPointByScrollPosition(QPoint pos)
{
    QObject *scrollView = m_bridge.find(QStringLiteral("mapScrollView"));
    if (!scrollView)
        return pos;
    return pos + QPoint(m_bridge.call(scrollView, "mapX").toInt(), m_bridge.call(scrollView, "mapY").toInt());
}

// ---------------------------------------------------------------------------------------------
// Drops onto the map and the filter bar

void AIActionMapWidget::dropItemOnMap(int x, int y, QQuickItem *dragNode, QString itemUID, QString projectUID,
                                      int modelType)
{
    qCDebug(lcMap) << "void AIActionMapWidget::dropItemOnMap(int x, int y, QQuickItem *dragNode, QString itemUID, QString projectUID, int modelType)"
                   << x << y << dragNode << itemUID << projectUID << modelType;
}

void AIActionMapWidget::dropMultiSelectionUIDsOnMap(int x, int y, QString count, QStringList uids, QString projectUID,
                                                    int modelType)
{
    qCDebug(lcMap) << "void AIActionMapWidget::dropMultiSelectionUIDsOnMap(int x, int y, QString count, QStringList uids, QString projectUID, int modelType)"
                   << x << y << count << uids << projectUID << modelType;
}

void AIActionMapWidget::dropContextOnMap(int x, int y, QString uri)
{
    qCDebug(lcMap) << "void AIActionMapWidget::dropContextOnMap(int x, int y, QString uri)" << x << y;
}

void AIActionMapWidget::dropProjectOnMap(int x, int y, QString uri)
{
    qCDebug(lcMap) << "void AIActionMapWidget::dropProjectOnMap(int x, int y, QString uri)" << x << y;
}

void AIActionMapWidget::dropURLOnMap(int x, int y, QString uri, QString urlname, QString projectUID, int modelType,
                                     QString comment)
{
    qCDebug(lcMap) << "void AIActionMapWidget::dropURLOnMap(int x, int y, QString uri, QString urlname, QString projectUID, int modelType, QString comment)"
                   << x << y << projectUID << modelType;
}

void AIActionMapWidget::dropOutlookMailOnMap(int x, int y, QString projectUID, int modelType)
{
    qCDebug(lcMap) << "void AIActionMapWidget::dropOutlookMailOnMap(int x, int y, QString projectUID, int modelType)"
                   << x << y << projectUID << modelType;
}

void AIActionMapWidget::dropPromisedFileOnMap(int x, int y, QString urlcount, QString contenttype,
                                              QString encodedurls, QString projectUID, int modelType)
{
    qCDebug(lcMap) << "void AIActionMapWidget::dropPromisedFileOnMap(int x, int y, QString urlcount, QString contenttype, QString encodedurls, QString projectUID, int modelType)"
                   << x << y << urlcount << contenttype << projectUID << modelType;
}

void AIActionMapWidget::dropXACALOnMap(int x, int y, QString uri, QString urlname, QString projectUID, int modelType)
{
    qCDebug(lcMap) << "void AIActionMapWidget::dropXACALOnMap(int x, int y, QString uri, QString urlname, QString projectUID, int modelType)"
                   << x << y << projectUID << modelType;
}

void AIActionMapWidget::dropItemOnSidebar(QDateTime start, QDateTime end, int duration, int durationEnd,
                                          QString itemUID, QString projectUID, bool forceReload)
{
    qCDebug(lcMap) << "void AIActionMapWidget::dropItemOnSidebar(QDateTime start, QDateTime end, int duration, int durationEnd, QString itemUID, QString projectUID, bool forceReload)"
                   << start << end << duration << durationEnd << itemUID << projectUID << forceReload;
}

void AIActionMapWidget::dropItemListOnSidebar(QDateTime start, QDateTime end, int duration, int durationEnd,
                                              QStringList itemUIDs, bool forceReload)
{
    qCDebug(lcMap) << "void AIActionMapWidget::dropItemListOnSidebar(QDateTime start, QDateTime end, int duration, int durationEnd, QStringList itemUIDs, bool forceReload)"
                   << start << end << duration << durationEnd << itemUIDs << forceReload;
}

void AIActionMapWidget::dropURLOnSidebar(QDateTime start, QDateTime end, int duration, int durationEnd, QString url,
                                         QString urlname, QString comment)
{
    qCDebug(lcMap) << "void AIActionMapWidget::dropURLOnSidebar(QDateTime start, QDateTime end, int duration, int durationEnd, QString url, QString urlname, QString comment)"
                   << start << end << duration << durationEnd;
}

void AIActionMapWidget::dropPromisedFileOnSidebar(QDateTime start, QDateTime end, int duration, int durationEnd,
                                                  QString urlcount, QString contenttype, QString encodedurls)
{
    qCDebug(lcMap) << "void AIActionMapWidget::dropPromisedFileOnSidebar(QDateTime start, QDateTime end, int duration, int durationEnd, QString urlcount, QString contenttype, QString encodedurls)"
                   << start << end << duration << durationEnd << urlcount << contenttype;
}

void AIActionMapWidget::dropXACALOnSidebar(QDateTime start, QDateTime end, int duration, int durationEnd, QString url,
                                           QString urlname, QString comment)
{
    qCDebug(lcMap) << "void AIActionMapWidget::dropXACALOnSidebar(QDateTime start, QDateTime end, int duration, int durationEnd, QString url, QString urlname, QString comment)"
                   << start << end << duration << durationEnd;
}

void AIActionMapWidget::processLastDropEvent()
{
    qCDebug(lcMap) << "void AIActionMapWidget::processLastDropEvent()";
}

// ---------------------------------------------------------------------------------------------
// Library commands

void AIActionMapWidget::addProject(int category, bool createAsSubproject)
{
    qCDebug(lcMap) << "void AIActionMapWidget::addProject(int category, bool createAsSubproject)"
                   << category << createAsSubproject;
}

void AIActionMapWidget::addContext(bool createAsSubcontext)
{
    qCDebug(lcMap) << "void AIActionMapWidget::addContext(bool createAsSubcontext)" << createAsSubcontext;
}

void AIActionMapWidget::addFocus()
{
    qCDebug(lcMap) << "void AIActionMapWidget::addFocus()";
}

void AIActionMapWidget::addProjectSibling()
{
    qCDebug(lcMap) << "void AIActionMapWidget::addProjectSibling()";
}

void AIActionMapWidget::deleteProject(QString uid)
{
    qCDebug(lcMap) << "void AIActionMapWidget::deleteProject(QString uid)" << uid;
}

void AIActionMapWidget::deleteContext(QString uid)
{
    qCDebug(lcMap) << "void AIActionMapWidget::deleteContext(QString uid)" << uid;
}

void AIActionMapWidget::_deleteProject(QString uid)
{
    qCDebug(lcMap) << "void AIActionMapWidget::_deleteProject(QString uid)" << uid;
}

void AIActionMapWidget::_deleteContext(QString uid)
{
    qCDebug(lcMap) << "void AIActionMapWidget::_deleteContext(QString uid)" << uid;
}

void AIActionMapWidget::deleteSelectedItemFromLibrary()
{
    qCDebug(lcMap) << "void AIActionMapWidget::deleteSelectedItemFromLibrary()";
}

void AIActionMapWidget::updateProjectTitle(QString uid, QString title)
{
    qCDebug(lcMap) << "void AIActionMapWidget::updateProjectTitle(QString uid, QString title)" << uid;
}

void AIActionMapWidget::updateContextTitle(QString uid, QString title)
{
    qCDebug(lcMap) << "void AIActionMapWidget::updateContextTitle(QString uid, QString title)" << uid;
}

void AIActionMapWidget::focusSelectionChanged(QString uid, bool ignoreAutoHide)
{
    qCDebug(lcMap) << "void AIActionMapWidget::focusSelectionChanged(QString uid, bool ignoreAutoHide)"
                   << uid << ignoreAutoHide;
}

void AIActionMapWidget::projectSelectionChanged(QString uid, bool ignoreAutoHide)
{
    qCDebug(lcMap) << "void AIActionMapWidget::projectSelectionChanged(QString uid, bool ignoreAutoHide)"
                   << uid << ignoreAutoHide;
}

void AIActionMapWidget::contextSelectionChanged(QString uid, bool ignoreAutoHide)
{
    qCDebug(lcMap) << "void AIActionMapWidget::contextSelectionChanged(QString uid, bool ignoreAutoHide)"
                   << uid << ignoreAutoHide;
}

int AIActionMapWidget::selectedLibraryTab()
{
    qCDebug(lcMap) << "int AIActionMapWidget::selectedLibraryTab()";
    return 0;
}

void AIActionMapWidget::selectedLibraryStartEdit()
{
    qCDebug(lcMap) << "void AIActionMapWidget::selectedLibraryStartEdit()";
}

void AIActionMapWidget::endMenuGridEdit(bool success)
{
    qCDebug(lcMap) << "void AIActionMapWidget::endMenuGridEdit(bool success)" << success;
}

void AIActionMapWidget::reloadLibrary()
{
    qCDebug(lcMap) << "void AIActionMapWidget::reloadLibrary()";
}

void AIActionMapWidget::reloadProject(QString uid)
{
    qCDebug(lcMap) << "void AIActionMapWidget::reloadProject(QString uid)" << uid;
}

void AIActionMapWidget::reloadContext(QString uid)
{
    qCDebug(lcMap) << "void AIActionMapWidget::reloadContext(QString uid)" << uid;
}

void AIActionMapWidget::reloadFocus(QString uid)
{
    qCDebug(lcMap) << "void AIActionMapWidget::reloadFocus(QString uid)" << uid;
}

void AIActionMapWidget::setProjectModelInvalidated()
{
    qCDebug(lcMap) << "void AIActionMapWidget::setProjectModelInvalidated()";
}

void AIActionMapWidget::setContextModelInvalidated()
{
    qCDebug(lcMap) << "void AIActionMapWidget::setContextModelInvalidated()";
}

void AIActionMapWidget::libraryExpandAll()
{
    qCDebug(lcMap) << "void AIActionMapWidget::libraryExpandAll()";
}

void AIActionMapWidget::libraryExpandActive()
{
    qCDebug(lcMap) << "void AIActionMapWidget::libraryExpandActive()";
}

void AIActionMapWidget::libraryCollapseAll()
{
    qCDebug(lcMap) << "void AIActionMapWidget::libraryCollapseAll()";
}

void AIActionMapWidget::projectTreeExpandAll()
{
    qCDebug(lcMap) << "void AIActionMapWidget::projectTreeExpandAll()";
}

void AIActionMapWidget::projectTreeExpandActive()
{
    qCDebug(lcMap) << "void AIActionMapWidget::projectTreeExpandActive()";
}

void AIActionMapWidget::projectTreeCollapseAll()
{
    qCDebug(lcMap) << "void AIActionMapWidget::projectTreeCollapseAll()";
}

void AIActionMapWidget::contextTreeExpandAll()
{
    qCDebug(lcMap) << "void AIActionMapWidget::contextTreeExpandAll()";
}

void AIActionMapWidget::contextTreeCollapseAll()
{
    qCDebug(lcMap) << "void AIActionMapWidget::contextTreeCollapseAll()";
}

void AIActionMapWidget::expandLibrarySection(QString uid)
{
    qCDebug(lcMap) << "void AIActionMapWidget::expandLibrarySection(QString uid)" << uid;
}

void AIActionMapWidget::collapseLibrarySection(QString uid)
{
    qCDebug(lcMap) << "void AIActionMapWidget::collapseLibrarySection(QString uid)" << uid;
}

// ---------------------------------------------------------------------------------------------
// Library counters, appearance and authorisation

int AIActionMapWidget::projectCounterForUID(QString uid)
{
    qCDebug(lcMap) << "int AIActionMapWidget::projectCounterForUID(QString uid)" << uid;
    return 0;
}

void AIActionMapWidget::updateProjectCounterForUID(QString uid)
{
    qCDebug(lcMap) << "void AIActionMapWidget::updateProjectCounterForUID(QString uid)" << uid;
}

void AIActionMapWidget::updateContextCounterForUID(QString uid)
{
    qCDebug(lcMap) << "void AIActionMapWidget::updateContextCounterForUID(QString uid)" << uid;
}

void AIActionMapWidget::updateInboxCounter()
{
    qCDebug(lcMap) << "void AIActionMapWidget::updateInboxCounter()";
}

void AIActionMapWidget::reloadContextCountForContextUIDList(QStringList recountContextsList)
{
    qCDebug(lcMap) << "RELOAD CONTEXT COUNTERS FOR " << recountContextsList.size() << " CONTEXTS";
    for (const QString &uid : recountContextsList)
        emit itemCountForContextUIDChanged(uid);
}

void AIActionMapWidget::setItemCountForContextUIDChanged(QString contextUID)
{
    qCDebug(lcMap) << "void AIActionMapWidget::setItemCountForContextUIDChanged(QString contextUID)" << contextUID;
}

void AIActionMapWidget::setItemCountInListChanged(QString updatedActionItemUID, QString sourceProjectUID)
{
    qCDebug(lcMap) << "void AIActionMapWidget::setItemCountInListChanged(QString updatedActionItemUID, QString sourceProjectUID)"
                   << updatedActionItemUID << sourceProjectUID;
}

void AIActionMapWidget::setLibraryUISize(int size)
{
    qCDebug(lcMap) << "void AIActionMapWidget::setLibraryUISize(int size)" << size;
}

void AIActionMapWidget::setLibraryUIStyle(int style)
{
    qCDebug(lcMap) << "void AIActionMapWidget::setLibraryUIStyle(int style)" << style;
}

QString AIActionMapWidget::projectIconPath(QString uid, QString type, QString category, QString flagged,
                                           int iconStyle, bool multiColorIcons)
{
    qCDebug(lcMap) << "QString AIActionMapWidget::projectIconPath(QString uid, QString type, QString category, QString flagged, int iconStyle, bool multiColorIcons)"
                   << uid << type << category << flagged << iconStyle << multiColorIcons;
    return QString();
}

QString AIActionMapWidget::authorizeButtonPressed(QString password)
{
    // The password is never logged.
    Q_UNUSED(password)
    qCDebug(lcMap) << "QString AIActionMapWidget::authorizeButtonPressed(QString password)";
    return QString();
}

void AIActionMapWidget::deauthorizeButtonPressed()
{
    qCDebug(lcMap) << "void AIActionMapWidget::deauthorizeButtonPressed()";
}

int AIActionMapWidget::libraryAuthenticationLevel()
{
    qCDebug(lcMap) << "int AIActionMapWidget::libraryAuthenticationLevel()";
    return 0;
}

void AIActionMapWidget::setLibraryAuthenticationLevel(int level)
{
    qCDebug(lcMap) << "void AIActionMapWidget::setLibraryAuthenticationLevel(int level)" << level;
}

void AIActionMapWidget::_setLibraryAuthenticationLevel()
{
    qCDebug(lcMap) << "void AIActionMapWidget::_setLibraryAuthenticationLevel()";
}
