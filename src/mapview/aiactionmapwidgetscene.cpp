// The map build: rebuild entry points, the scene reset, the placement of the rows in the four
// styles, the node and line items, and the values of a node and their refresh.

#include "aiactionmapwidget.h"

#include "actionitem.h"
#include "actionmodel.h"
#include "logcategories.h"
#include "mapnodecontext.h"
#include "progressmodel.h"
#include "uiscalefactor.h"
#include "xaglobalshandler.h"
#include "xadbhelper.h"
#include "xahelper.h"
#include "xaplatform.h"

#include <QItemSelectionModel>
#include <QPersistentModelIndex>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSettings>
#include <QSqlDatabase>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace {

const QString kRecentlyCompleted = QStringLiteral("INTERNAL RECENTLY COMPLETED");
const QString kSectionHeader = QStringLiteral("INTERNAL SECTION HEADER");
const QString kDashboard = QStringLiteral("INTERNAL PROJECT DASHBOARD");

// Columns of a task row by field name, looked up once.
struct Columns
{
    int name, type, uid, project, priority, start, end, completed, flagged, taskType, comment, review, consulted,
        deleted, repeat, duration, superUID, protection, progress, repeatSuper, repeatDate, noteMark;
    Columns()
    {
        auto c = [](const char *field) { return ActionModel::getColumnForFieldName(QLatin1String(field)); };
        name = c("name");
        type = c("type");
        uid = c("uid");
        project = c("aiprojects_uid");
        priority = c("priority");
        start = c("start_dt");
        end = c("end_dt");
        completed = c("completed_dt");
        flagged = c("flagged");
        taskType = c("task_type");
        comment = c("comment");
        review = c("review_dt");
        consulted = c("consulted");
        deleted = c("deleted_flag");
        repeat = c("repeat");
        duration = c("duration");
        superUID = c("super_uid");
        protection = c("protectionlevel");
        progress = c("progresspercent");
        repeatSuper = c("repeat_super_uid");
        repeatDate = c("repeat_dt");
        noteMark = c("delegatedto");
    }
};

const Columns &columns()
{
    static const Columns c;
    return c;
}

// The row behind an index; the node values read it directly instead of one index per field.
const ActionItem *rowOf(const QModelIndex &index)
{
    return index.isValid() ? static_cast<const ActionItem *>(index.internalPointer()) : nullptr;
}

// A field of the row as it holds it, without a copy: the text itself, or buffer holding it.
const QString &textRef(const ActionItem *row, int column, QString &buffer)
{
    const QVariant &value = row->value(column);
    if (value.userType() == QMetaType::QString)
        return *static_cast<const QString *>(value.constData());
    buffer = value.toString();
    return buffer;
}

// A field of the row as it holds it (text, as the model reads it), without a copy of the variant.
QString textOf(const ActionItem *row, int column)
{
    return row->text(column);
}

int intOf(const QVariant &value)
{
    // Numbers as the driver hands them over need no text in between.
    switch (value.userType()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
        return value.toInt();
    case QMetaType::Double:
        return int(value.toDouble());
    default:
        break;
    }
    bool ok = false;
    const int number = value.toString().toInt(&ok);
    return ok ? number : int(value.toDouble());
}

int intOf(const ActionItem *row, int column)
{
    const QVariant &value = row->value(column);
    if (!value.isValid())
        return 0;
    if (value.userType() != QMetaType::QString)
        return intOf(value);
    const QString &text = *static_cast<const QString *>(value.constData());
    // Most fields of a row are empty; an empty text is 0 either way.
    if (text.isEmpty())
        return 0;
    bool ok = false;
    const int number = text.toInt(&ok);
    return ok ? number : int(text.toDouble());
}

// A stored date read once and shown in the forms the values need; the same texts as the helpers
// of XAHelper give, without parsing the stored text once per form.
struct ShownDate
{
    ShownDate(const QString &text, MapBuildLookups &lookups)
        : stored(text)
    {
        const QDateTime utc = text.isEmpty() ? QDateTime() : XAHelper::sqlStringToUtcDateTime(text);
        valid = utc.isValid();
        if (!valid)
            return;
        lookups.toLocal(utc, &day, &time);
        dateText = lookups.dateText(day);
        timeText = lookups.timeText(time);
        overdue = utc.toMSecsSinceEpoch() < lookups.nowMSecs() ? 1 : 0;
    }
    QString dateAndTime() const { return stored.isEmpty() ? QString() : dateText + QLatin1Char(' ') + timeText; }
    QString dateOnly() const { return stored.isEmpty() ? QString() : dateText; }
    QString localSQL() const
    {
        if (!valid)
            return QString();
        if (day.year() < 1 || day.year() > 9999)
            return XABaseHelper::invariantText(day, QStringLiteral("yyyy-MM-dd")) + QLatin1Char(' ')
                + XABaseHelper::invariantText(time, QStringLiteral("HH:mm:ss"));
        // "yyyy-MM-dd HH:mm:ss" without parsing the pattern for every date.
        QChar text[19];
        auto put = [&text](int at, int value, int digits) {
            for (int i = digits - 1; i >= 0; --i, value /= 10)
                text[at + i] = QChar(u'0' + value % 10);
        };
        put(0, day.year(), 4);
        text[4] = text[7] = QLatin1Char('-');
        put(5, day.month(), 2);
        put(8, day.day(), 2);
        text[10] = QLatin1Char(' ');
        put(11, time.hour(), 2);
        text[13] = text[16] = QLatin1Char(':');
        put(14, time.minute(), 2);
        put(17, time.second(), 2);
        return QString(text, 19);
    }

    QString stored;
    bool valid = false;
    QDate day;
    QTime time;
    QString dateText;
    QString timeText;
    int overdue = 0;
};

// The component of url when it can make items; its errors are logged.
QQmlComponent *readyComponent(MapSceneBridge &bridge, const QString &url, const char *what)
{
    QQmlComponent *component = bridge.component(url);
    if (!component)
        return nullptr;
    if (component->isError()) {
        qCDebug(lcMap) << what;
        for (const QQmlError &error : component->errors())
            qCDebug(lcMap) << "ERROR: " << error.toString();
    }
    return component->isReady() ? component : nullptr;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Rebuild entry points

void AIActionMapWidget::deferStep(int msec, std::function<void()> step)
{
    ++m_deferredSteps;
    QTimer::singleShot(msec, this, [this, step = std::move(step)]() {
        --m_deferredSteps;
        step();
    });
}

bool AIActionMapWidget::hasPendingWork() const
{
    return m_deferredSteps > 0 || !m_pendingDrops.isEmpty() || (m_mapSizeTimer && m_mapSizeTimer->isActive());
}

void AIActionMapWidget::reload(bool restore)
{
    qCDebug(lcMap) << "void AIActionMapWidget::reload()";
    hideContextMenu();
    reloadFromModel(m_model, restore);
}

void AIActionMapWidget::reloadFromModel(ActionModel *model, bool restore)
{
    qCDebug(lcMap) << "void AIActionMapWidget::reloadFromModel(ActionModel *model, bool restore)" << restore
                   << (model ? model->selectedProjectUID() : QString());
    if (m_startupPrepIsRunning) {
        qCDebug(lcMap) << "BAIL _startupPrepIsRunning";
        return;
    }
    if (m_model && m_model->selectedProjectUID() == kDashboard) {
        reloadDashboard();
        return;
    }
    if (model != m_model) {
        setModel(model, restore);
        return;
    }
    reloadTaskmap(restore);
}

void AIActionMapWidget::reloadAndFocusDocument()
{
    qCDebug(lcMap) << "void AIActionMapWidget::reload()";
    hideContextMenu();
    reloadFromModel(m_model, true);
    setFocus(Qt::MouseFocusReason);
    if (QQuickItem *container = mapContainer())
        m_bridge.call(container, "setFocus");
}

void AIActionMapWidget::layoutChanged()
{
    qCDebug(lcMap) << "void AIActionMapWidget::layoutChanged()";
    if (m_rowFollowedInPlace)
        return;
    const quint64 builds = m_taskmapBuilds;
    deferStep(50, [this, builds]() {
        if (builds == m_taskmapBuilds)
            reload();
    });
}

void AIActionMapWidget::update(QModelIndex index)
{
    if (isEditing())
        return;
    saveCachedUpdate();
    if (index.isValid())
        reloadNode(index);
    else
        deferStep(100, [this]() { reload(); });
}

void AIActionMapWidget::update()
{
    qCDebug(lcMap) << "void AIActionMapWidget::update()";
}

void AIActionMapWidget::prepareModelChange()
{
    qCDebug(lcMap) << "void AIActionMapWidget::prepareModelChange()";
    hideLibraryInspector();
    if (m_readOnly)
        return;
    saveCachedUpdate();
    endEdit(true);
    qCDebug(lcMap) << "void AIActionMapWidget::prepareModelChange() completed.";
}

void AIActionMapWidget::repaint()
{
    qCDebug(lcMap) << "void AIActionMapWidget::repaint()";
    if (m_sceneRoot && m_sceneRoot->window())
        m_sceneRoot->window()->update();
}

void AIActionMapWidget::_reloadFromModel()
{
    qCDebug(lcMap) << "void AIActionMapWidget::_reloadFromModel()";
    if (QQuickItem *background = m_sceneRoot ? m_bridge.findItem(QStringLiteral("mapBackground")) : nullptr)
        background->update();
}

void AIActionMapWidget::startSearch()
{
    QTimer::singleShot(50, this, &AIActionMapWidget::_requestReload);
}

void AIActionMapWidget::resetSearch()
{
    QTimer::singleShot(50, this, &AIActionMapWidget::_requestReload);
}

void AIActionMapWidget::_requestReload()
{
    emit requestReload();
}

// ---------------------------------------------------------------------------------------------
// The build

QQuickItem *AIActionMapWidget::mapContainer()
{
    QQuickItem *container = m_bridge.findItem(QStringLiteral("mapContainer"));
    m_bridge.setNodeContainer(container);
    return container;
}

bool AIActionMapWidget::isCollapsedKey(const QString &uid, const QString &project) const
{
    // "uid;project" compared in place: no key is made per row.
    const int length = uid.size() + 1 + project.size();
    for (const QString &key : m_collapsedItemKeys) {
        if (key.size() == length && key.at(uid.size()) == QLatin1Char(';') && key.startsWith(uid)
            && key.endsWith(project))
            return true;
    }
    return false;
}

void AIActionMapWidget::resetSceneView()
{
    qCDebug(lcMap) << "void AIActionMapWidget::resetSceneView()";
    commitOpenEdits();
    clearNodes();
    for (const QPointer<QQuickItem> &panel : qAsConst(m_dashboardPanels))
        delete panel.data();
    m_dashboardPanels.clear();
    // Drag and drop may still name nodes of the map just deleted.
    m_dragSourceNode = nullptr;
    m_dropTargetNode = nullptr;
    m_dropAreaDragNode = nullptr;

    unlockScrollInList();

    if (QQuickItem *root = m_sceneRoot.data()) {
        bool project = false;
        bool context = false;
        bool dashboard = false;
        if (m_currentProjectUID == kDashboard) {
            dashboard = true;
        } else if (!m_currentProjectUID.startsWith(QLatin1String("GLOBAL"))
                   && !m_currentProjectUID.startsWith(QLatin1String("INTERNAL")) && !listIsSearch()) {
            // Search results are no project or context: their list has no settings to open.
            project = m_currentProjectType == 0;
            context = m_currentProjectType == 1;
        }
        m_bridge.call(root, "setProjectSettingsOverlayEnabled", { project });
        m_bridge.call(root, "setContextSettingsOverlayEnabled", { context });
        m_bridge.call(root, "setDashboardSettingsOverlayEnabled", { dashboard });
    }
    loadProjectDashboardMenuFromSettings();
    m_bridge.writeNamed(QStringLiteral("mapExtRibbonBar"), "currentMapStyle", m_mapStyle);
    m_bridge.writeNamed(QStringLiteral("mapExtTopBar"), "currentMapStyle", m_mapStyle);
    loadBarUIStyle();
    loadInspectorUIStyle();
    reloadCloudSyncStatus();
}

void AIActionMapWidget::reloadTaskmap(bool restore)
{
    qCDebug(lcMap) << "void AIActionMapWidget::reloadTaskmap(bool restore)" << restore;
    ++m_taskmapBuilds;
    QString rememberedUID;
    bool wasEditing = false;
    QVariant scrollX;
    QVariant scrollY;
    int rootCenterX = -1;
    // A list narrowed or widened by a search or filter starts at its top: the old offset would
    // cut its first row or show a part the list no longer has.
    const QString filter = !m_model ? QString()
        : QStringList { m_model->selectedProjectUID(), m_model->searchstring(), m_model->getScopebarProjectUID(),
                        m_model->getScopebarContextUID(), QString::number(m_aidFilter) }.join(QLatin1Char('\n'));
    const bool filterChanged = filter != m_lastBuildFilter;
    m_lastBuildFilter = filter;
    const bool styleChanged = int(m_mapStyle) != m_lastBuildStyle;
    m_lastBuildStyle = int(m_mapStyle);
    if (restore) {
        const int current = selectionCount() == 1 ? currentNodePosition() : -1;
        if (current >= 0) {
            rememberedUID = nodeUID(current);
            qCDebug(lcMap) << "UID: " << rememberedUID;
            // An item being edited is never let go: one that does not exist is not edited.
            wasEditing = m_bridge.read(existingItem(current), "isEditing").toBool();
        }
        QObject *scrollView = m_bridge.find(QStringLiteral("mapScrollView"));
        scrollX = m_bridge.call(scrollView, "mapX");
        scrollY = m_bridge.call(scrollView, "mapY");
    } else if (m_selectionModel) {
        m_selectionModel->clear();
    }

    resetSceneView();
    m_dropTargetNode = nullptr;

    if (QQuickItem *container = mapContainer()) {
        m_bridge.write(container, "swipeActionOngoing_", false);
        m_bridge.call(container, m_readOnly ? "disableDropMode" : "enableDropMode");
    }
    initScopeBar();
    initTopBar();
    updateInboxCounter();

    if (QQuickItem *root = m_sceneRoot.data()) {
        m_bridge.write(root, "isValidDropTarget", true);
        const QString &shown = m_currentProjectUID;
        const bool fixedView = (shown.startsWith(QLatin1String("GLOBAL")) && shown != QLatin1String("GLOBAL INBOX"))
            || (shown.startsWith(QLatin1String("INTERNAL")) && !shown.startsWith(QLatin1String("INTERNAL REVIEW")));
        if (m_readOnly || fixedView)
            m_bridge.write(root, "isValidDropTarget", false);
    }

    const QString key = m_model ? m_model->selectedProjectUID() : QString();
    if (QObject *left = m_bridge.find(QStringLiteral("mapSideBarLeft"))) {
        if (key == QLatin1String("INTERNAL REVIEW DURATION")) {
            m_bridge.write(left, "sideBarButtonType", 1);
            m_bridge.call(left, "showSideBarLeft", { m_reviewDurationSelection, false });
            qCDebug(lcMap) << "+ LEFT SIDEBAR ENABLED (DURATION)";
        } else if (key == QLatin1String("INTERNAL REVIEW NEXT STEPS") || key == QLatin1String("INTERNAL REVIEW SOMEDAY")) {
            m_bridge.write(left, "sideBarButtonType", 0);
            if (m_filterBarDateText.length() >= 10) {
                m_bridge.call(left, "expandSideBarLeft", { false, m_filterBarDateText });
            } else {
                if (key == QLatin1String("INTERNAL REVIEW SOMEDAY"))
                    m_reviewDateSelection = 0;
                m_bridge.call(left, "showSideBarLeft", { m_reviewDateSelection, true });
            }
            qCDebug(lcMap) << "+ LEFT SIDEBAR ENABLED (REVIEW)";
        } else {
            m_bridge.call(left, "hideSideBarLeft");
            qCDebug(lcMap) << "+ LEFT SIDEBAR DISABLED";
        }
    } else {
        qCDebug(lcMap) << "+ LEFT SIDEBAR NOT FOUND";
    }

    m_building = true;
    // Nothing is made for the view until the nodes are placed and the map is sized.
    m_refreshing = true;
    m_maxX = 0;
    m_maxY = 0;
    m_scale = uiScaleFactor();
    XAGraphicsLineItem::setDefaultLineWidth(m_scale);
    const double scale = m_scale;
    const int rows = m_model ? m_model->rowCount(QModelIndex()) : 0;
    if (rows > 0) {
        qCDebug(lcMap) << "CREATING NEW MAP WITH NODES " << rows;
        const bool list = m_mapStyle == XA_MapStyle_Tree;
        int rootX;
        if (list) {
            setupFlickableForList();
            // The width each row gets at the end, as setMapSizeByMax will fit it; a row made at
            // that width is laid out once instead of again in a pass over the whole map.
            if (QObject *scrollView = m_sceneRoot ? m_bridge.find(QStringLiteral("mapScrollView")) : nullptr) {
                m_buildViewWidth = m_bridge.read(scrollView, "width").toInt();
                m_buildRowWidth
                    = int(m_bridge.read(scrollView, "viewportWidth").toInt() - scale * (m_runsOnTinyScreen ? 4 : 12));
            }
            if (m_runsOnTinyScreen) {
                rootX = int(scale * 4.0 - m_treeItemSpacingX);
                qCDebug(lcMap) << "_runsOnTinyScreen - rootNodeX" << 0;
            } else {
                rootX = int(scale * 12.0 - m_treeItemSpacingX);
            }
        } else {
            setupFlickableForMap();
            rootX = int(scale * 12.0);
        }
        const int rootY = int(scale * 12.0);
        qCDebug(lcMap) << "effective - rootNodeX" << rootX << "rootNodeY" << rootY;

        QString rootUID = kSectionHeader;
        QString rootProject = key;
        QString rootType = QStringLiteral("I");
        QString rootTitle;
        switch (m_model->currentLoadflag()) {
        case ActionModel::LoadByContextUID:
            rootType = QStringLiteral("C");
            rootTitle = listIsSearch() ? m_model->getProjectNameForProjectUID(key, true)
                                       : m_model->getContextNameForContextUID(key);
            break;
        case ActionModel::LoadByInternalUID:
            rootUID = QStringLiteral("puid");
            rootProject = QStringLiteral("puid");
            rootTitle = QStringLiteral("ROOT");
            break;
        default:
            rootTitle = m_model->getProjectNameForProjectUID(key, true);
            break;
        }
        checkSizeSignature();
        // The root's own values; the rows' are read for the rows made.
        const QVector<const ActionItem *> noRows;
        m_lookups.begin(m_model, &noRows);
        QQuickItem *root = createMapNode(QModelIndex(), rootUID, rootProject, rootType, rootTitle, rootX, rootY);
        m_lookups.end();
        if (root) {
            qCDebug(lcMap) << "ROOT node created.";
            root->setVisible(!list);
            m_rootUID = rootUID;
            m_rootProject = rootProject;
            m_rootType = rootType;
            MapNode node;
            node.header = true;
            node.x = rootX;
            node.y = rootY;
            node.width = int(root->width());
            node.height = int(root->height());
            node.measured = true;
            m_mapNodes.append(node);
            m_nodeRows.append(nullptr);
            m_nodeItems.insert(0, root);
            m_itemPositions.append(0);
            m_rootPlace = QPoint(rootX, rootY);
            collectNodes();
            placeNodes();
            // The root moves over the middle of the columns of a work-breakdown structure.
            syncItemGeometry(0);
            if (m_mapStyle == XA_MapStyle_WBS)
                rootCenterX = int(root->x() + root->width() / 2);
        } else {
            qCDebug(lcMap) << "FAILED TO CREATE ROOT NODE.";
        }
    }
    m_building = false;
    qCDebug(lcMap) << "reloadTaskmap LOAD FINISHED - ADJUSTING SIZE";
    setMapSizeByMax(m_maxX, m_maxY, true, true);
    m_refreshing = false;
    refreshViewport();
    m_buildRowWidth = 0;
    m_buildViewWidth = 0;

    // A new map, or the list shown as a map, opens on its root in the part of the view the task
    // panel leaves: the work breakdown's root centred there over its columns, the mind map's root
    // at the left with its first column of cards beside it, or, where both do not fit, that column
    // whole with the root's end (the top bar names the list); a list at its first row.
    const auto openOnRoot = [this, rootCenterX, scale]() {
        auto *scrollView = qobject_cast<QQuickItem *>(m_bridge.find(QStringLiteral("mapScrollView")));
        if (!scrollView)
            return;
        int visibleWidth = int(scrollView->width());
        auto *panel = qobject_cast<QQuickItem *>(m_bridge.find(QStringLiteral("mapSideBarRight")));
        if (panel && panel->isVisible()) {
            const qreal panelLeft = scrollView->mapFromItem(panel, QPointF(0, 0)).x();
            if (panelLeft > 0 && panelLeft < visibleWidth)
                visibleWidth = int(panelLeft);
        }
        int x = 0;
        if (rootCenterX >= 0) {
            x = std::max(0, rootCenterX - visibleWidth / 2);
        } else if (m_mapStyle == XA_MapStyle_Map && m_mapNodes.size() > 1) {
            const MapNode &first = m_mapNodes.at(1);
            x = std::max(0, first.x + first.width + int(scale * 12.0) - visibleWidth);
        }
        m_bridge.call(scrollView, "mapSetX", { x });
        m_bridge.call(scrollView, "mapSetY", { 0 });
    };
    if (restore) {
        qCDebug(lcMap) << "restoring selection.";
        const int position = rememberedUID.isEmpty() ? -1 : nodePosition(rememberedUID);
        QQuickItem *node = nodeItem(position);
        if (node) {
            m_bridge.call(node, "select", { false });
            const bool header = m_bridge.read(node, "itemType").toString() == QLatin1String("I");
            emit selectionChanged(header || !m_model ? QModelIndex() : m_model->indexForUID(rememberedUID, QString()));
        }
        QObject *scrollView = m_bridge.find(QStringLiteral("mapScrollView"));
        if (styleChanged && m_mapStyle != XA_MapStyle_Tree) {
            openOnRoot();
        } else if (scrollView) {
            if (m_maxX > m_bridge.read(scrollView, "width").toInt())
                m_bridge.call(scrollView, "mapSetX", { scrollX });
            if (filterChanged)
                m_bridge.call(scrollView, "mapSetY", { 0 });
            else if (m_maxY > m_bridge.read(scrollView, "height").toInt())
                m_bridge.call(scrollView, "mapSetY", { scrollY });
        }
        if (position >= 0)
            ensureNodeVisible(position);
        setFocus(Qt::MouseFocusReason);
        if (wasEditing)
            edit();
    } else {
        // Opened afresh (another list from a key or a command): from its top, never at the offset
        // the list before was scrolled to.
        openOnRoot();
    }
    syncDisplayWithSelectionModel();
}

void AIActionMapWidget::collectNodes()
{
    ActionModel *model = m_model;
    if (!model)
        return;
    const Columns &col = columns();
    const bool map = m_mapStyle == XA_MapStyle_Map || m_mapStyle == XA_MapStyle_WBS;
    const ActionItem *top = model->itemForIndex(QModelIndex());
    if (!top)
        return;
    // Room for the top-level rows at least: a flat list grows no further.
    m_mapNodes.reserve(m_mapNodes.size() + top->childCount());
    m_nodeRows.reserve(m_nodeRows.size() + top->childCount());

    // Depth first, in the model's order, without recursion: a chain of any depth walks the same.
    struct Frame
    {
        const ActionItem *parent;
        int next;
        int level;
    };
    QVector<Frame> stack { { top, 0, 1 } };
    while (!stack.isEmpty()) {
        Frame &frame = stack.last();
        if (frame.next >= frame.parent->childCount()) {
            stack.removeLast();
            continue;
        }
        const QList<ActionItem *> &children = frame.parent->children();
        const ActionItem *row = children.at(frame.next++);
        const int level = frame.level;
        if (!row) {
            // A missing row ends the walk of its parent's rows.
            stack.removeLast();
            continue;
        }
        // The rows to come are fetched while this one is read: a long list waits on memory, not on
        // work. A leaf is read through its row alone, whose bits tell its size class.
        if (frame.next + 8 < children.size())
            __builtin_prefetch(children.at(frame.next + 8));
        MapNode node;
        node.level = level;
        node.hasChildren = row->childCount() > 0;
        if (map || node.hasChildren) {
            QString buffer;
            const QString &uid = textRef(row, col.uid, buffer);
            if (map && uid == kRecentlyCompleted)
                continue;
            QString projectBuffer;
            node.collapsed = node.hasChildren && isCollapsedKey(uid, textRef(row, col.project, projectBuffer));
        }
        const int traits = row->traits();
        node.header = (traits & ActionItem::HeaderRow) != 0;
        node.kind = quint8(sizeKindOf(node.header, traits));
        const bool opens = node.hasChildren && !node.collapsed;
        m_mapNodes.append(node);
        m_nodeRows.append(row);
        if (opens)
            stack.append({ row, 0, level + 1 });
    }
}

int AIActionMapWidget::sizeKind(int position) const
{
    const ActionItem *row = m_nodeRows.value(position);
    return sizeKindOf(m_mapNodes.value(position).header, row ? row->traits() : 0);
}

void AIActionMapWidget::placeListNodes(int first, int last)
{
    const int count = m_mapNodes.size();
    const int rowWidth = m_maxX;
    // The maps' columns and lines come from the whole walk; a build's rows and rows placed with
    // sizes that changed since are placed whole too.
    if (m_mapStyle != XA_MapStyle_Tree || m_eagerNodes || m_building || m_kindSizesChanged || rowWidth <= 0
        || count < 2 || first < 1 || first > count) {
        placeNodes();
        return;
    }
    // A row stands right below the one before it (the first below the root's place), indented by
    // its level.
    const int left = m_rootPlace.x();
    int y = m_rootPlace.y();
    if (first > 1) {
        const MapNode &before = m_mapNodes.at(first - 1);
        y = before.y + m_listRowSpacing + before.height;
    }
    last = qMin(last, count - 1);
    for (int i = first; i <= last; ++i) {
        const int h = nodeSize(i).height();
        MapNode &node = m_mapNodes[i];
        node.x = left + node.level * m_treeItemSpacingX;
        node.y = y;
        node.width = rowWidth - node.x;
        node.height = h;
        y += m_listRowSpacing + h;
    }
    // The rows below keep their sizes: they move by what the rows above grew or shrank.
    const int below = qMax(first, last + 1);
    if (below < count) {
        const int delta = y - m_mapNodes.at(below).y;
        if (delta != 0) {
            for (int i = below; i < count; ++i)
                m_mapNodes[i].y += delta;
        }
    }
    int tallest = 0;
    for (const MapNode &node : qAsConst(m_mapNodes))
        tallest = qMax(tallest, node.height);
    const MapNode &end = m_mapNodes.at(count - 1);
    m_nodeWidth = end.width;
    m_nodeHeight = end.height;
    m_nodesByY = true;
    m_tallestNode = tallest;
    m_maxY = end.y + m_listRowSpacing + end.height;
}

void AIActionMapWidget::placeNodes()
{
    if (m_mapNodes.isEmpty() || m_eagerNodes)
        return;
    m_kindSizesChanged = false;
    const double scale = m_scale;
    MapNode &root = m_mapNodes[0];
    root.x = m_rootPlace.x();
    root.y = m_rootPlace.y();
    const bool list = m_mapStyle == XA_MapStyle_Tree;
    // Rows reach the right edge of the view: the width of the build, then the one fitted last.
    const int rowWidth = m_building && m_buildRowWidth > 0 ? m_buildRowWidth : m_maxX;
    if (list && rowWidth > 0)
        root.width = rowWidth - root.x;
    int lastWidth = root.width;
    int lastHeight = root.height;
    int maxX = 0;
    int maxY = 0;
    int xCursor = root.x;
    int yCursor = root.y;
    const int wbsTopRow = root.y + m_itemSpacingY + root.height;
    // Per level: the x of the node placed last and the point the lines to its rows start from.
    QVector<int> levelX { root.x };
    QVector<QPoint> parentPoints { QPoint(0, 0) };
    if (m_mapStyle == XA_MapStyle_Map)
        parentPoints[0] = QPoint(root.x + root.width, root.y + root.height / 2);
    else if (m_mapStyle == XA_MapStyle_WBS)
        parentPoints[0] = QPoint(root.x + root.width / 2, root.y + root.height);
    const QPoint rootPoint = parentPoints[0];
    QVector<MapLine> lines;
    auto addLine = [&lines](const QPoint &from, const QPoint &to, int style) {
        MapLine line;
        line.x = from.x();
        line.y = from.y();
        line.width = to.x() - from.x();
        line.height = to.y() - from.y();
        line.style = style;
        lines.append(line);
    };
    int tallest = root.height;
    bool byY = true;
    int lastY = root.y;
    for (int i = 1; i < m_mapNodes.size(); ++i) {
        const QSize size = nodeSize(i);
        MapNode &node = m_mapNodes[i];
        const int level = node.level;
        if (levelX.size() <= level) {
            levelX.resize(level + 1);
            parentPoints.resize(level + 1);
        }
        const int w = size.width();
        const int h = size.height();
        const bool opens = node.hasChildren && !node.collapsed;
        if (m_mapStyle == XA_MapStyle_Map) {
            // A parent sits at the height of its first child; a leaf or a collapsed node takes a row.
            node.x = level * (m_itemSpacingX + lastWidth);
            node.y = yCursor;
            addLine(parentPoints[level - 1], QPoint(node.x, node.y + h / 2), 0);
            maxY = qMax(maxY, yCursor);
            maxX = qMax(maxX, node.x);
            if (opens)
                parentPoints[level] = QPoint(node.x + w, node.y + h / 2);
            else
                yCursor = int(scale * m_itemSpacingY + h + yCursor);
        } else if (m_mapStyle == XA_MapStyle_WBS) {
            if (level == 1) {
                node.x = xCursor;
                yCursor = int((wbsTopRow - lastHeight) * (scale - 1.0) + wbsTopRow);
            } else {
                node.x = levelX[level - 1] + m_wbsIndent;
            }
            node.y = yCursor;
            if (level == 1)
                addLine(parentPoints[0], QPoint(node.x + w / 2, node.y), 1);
            else
                addLine(parentPoints[level - 1], QPoint(node.x, node.y + h / 2), 2);
            if (node.x + w > xCursor)
                xCursor = node.x + w + m_wbsIndent;
            yCursor = int(h + scale * m_wbsRowGap + yCursor);
            maxY = qMax(maxY, yCursor);
            maxX = qMax(maxX, xCursor);
            if (opens)
                parentPoints[level] = QPoint(int(scale * 16.0 + node.x), node.y + h);
        } else {
            node.x = levelX[level - 1] + m_treeItemSpacingX;
            node.y = yCursor;
            const int width = rowWidth > 0 ? rowWidth - node.x : w;
            if (node.x + width > xCursor)
                xCursor = node.x + width + m_treeItemSpacingX;
            yCursor += m_listRowSpacing + h;
            maxY = qMax(maxY, yCursor);
            maxX = qMax(maxX, xCursor);
        }
        node.width = list && rowWidth > 0 ? rowWidth - node.x : w;
        node.height = h;
        levelX[level] = node.x;
        lastWidth = node.width;
        lastHeight = h;
        tallest = qMax(tallest, h);
        if (node.y < lastY)
            byY = false;
        lastY = node.y;
    }
    if (m_mapStyle == XA_MapStyle_WBS) {
        // The root goes over the middle of the columns; its lines keep their far ends.
        const int half = maxX / 2;
        const int newX = half - lastWidth / 2;
        const int delta = newX - root.x;
        root.x = newX;
        for (MapLine &line : lines) {
            if (line.y == rootPoint.y()) {
                line.x = half;
                line.width -= delta;
            }
        }
        // The root stands above the columns, whatever their order.
        byY = false;
    }
    if (m_mapStyle == XA_MapStyle_Map) {
        // The extent covers the last node.
        maxY += lastHeight;
        maxX += lastWidth;
    }
    m_nodeWidth = lastWidth;
    m_nodeHeight = lastHeight;
    m_nodesByY = byY;
    m_tallestNode = tallest;
    m_maxY = maxY;
    // A list's width is the view's once the map is sized; a build starts from the rows' extent.
    if (!list || m_building)
        m_maxX = maxX;
    // Of the lines from one point, the ones reaching furthest: down or up for elbows and drops,
    // left and right for the bars to the columns.
    QHash<QPair<int, int>, QPair<int, int>> reach;
    for (int i = 0; i < lines.size(); ++i) {
        const MapLine &line = lines.at(i);
        const QPair<int, int> from(line.x, line.y);
        auto it = reach.find(from);
        if (it == reach.end()) {
            reach.insert(from, { i, i });
            continue;
        }
        const int extent = line.style == 1 ? line.width : line.height;
        auto extentOf = [&lines](int at) {
            return lines.at(at).style == 1 ? lines.at(at).width : lines.at(at).height;
        };
        if (extent < extentOf(it->first))
            it->first = i;
        if (extent > extentOf(it->second))
            it->second = i;
    }
    for (auto it = reach.cbegin(); it != reach.cend(); ++it) {
        lines[it->first].outermost = true;
        lines[it->second].outermost = true;
    }
    // Lines keep their items, moved to their new places.
    for (int i = 0; i < lines.size() && i < m_lines.size(); ++i)
        lines[i].item = m_lines.at(i).item;
    for (int i = lines.size(); i < m_lines.size(); ++i)
        delete m_lines.at(i).item.data();
    m_lines = lines;
    for (const MapLine &line : qAsConst(m_lines)) {
        if (XAGraphicsLineItem *item = line.item) {
            item->setPosition(QPointF(line.x, line.y));
            item->setSize(QSizeF(line.width, line.height));
        }
    }
}

void AIActionMapWidget::parseDashboardRows(QQuickItem *content)
{
    ActionModel *model = m_model;
    if (!model)
        return;
    const double scale = m_scale;
    const Columns &col = columns();
    m_eagerNodes = true;
    // Dashboard panels list one level only.
    for (int r = 0; r < model->rowCount(QModelIndex()); ++r) {
        const QModelIndex index = model->index(r, 0, QModelIndex());
        const ActionItem *row = rowOf(index);
        if (!row)
            break;
        const QString type = row->text(col.type);
        const QString uid = row->text(col.uid);
        const QString project = row->text(col.project);
        QQuickItem *node = createMapNode(index, uid, project, type, row->text(col.name), 1, m_yCursor);
        if (!node)
            continue;
        MapNode entry;
        entry.header = !type.isEmpty();
        entry.level = 1;
        // The panel's rows belong to its own model: they are found through their items, which
        // stand at the positions of their nodes.
        m_nodeItems.insert(m_mapNodes.size(), node);
        m_itemPositions.append(m_mapNodes.size());
        m_mapNodes.append(entry);
        m_nodeRows.append(nullptr);
        node->setParent(content);
        node->setParentItem(content);
        node->setWidth(m_dashboardPanelWidth - scale * 28.0);
        node->setX(scale);
        applyFontSettingsToNode(node, !type.isEmpty(), 1);
        const int h = int(node->height());
        if (!type.isEmpty())
            reloadContextsForNode(node, uid, QStringLiteral("contextPillRect"), QStringLiteral("ALL"), true, false);
        m_yCursor += h + 1;
    }
    forgetNodePositions();
}

// ---------------------------------------------------------------------------------------------
// Nodes and connections

QQuickItem *AIActionMapWidget::createMapNode(QModelIndex index, QString itemuid, QString projectuid, QString itemType,
                                             QString title, int x, int y, int titleFont)
{
    qCDebug(lcMap) << "QQuickItem *AIActionMapWidget::createMapNode" << x << y << m_numberOfPreviewLines << itemuid
                   << projectuid << itemType << title;
    QQmlComponent *component = readyComponent(m_bridge, m_nodeComponentURL, "ERRORS LOADING NODE");
    if (!component || !m_engine) {
        qCDebug(lcMap) << "ERROR CREATING MAP NODE: no node component";
        return nullptr;
    }
    QQuickItem *container = mapContainer();

    auto *context = new QQmlContext(m_engine->rootContext());
    context->setContextObject(new MapNodeContext(nodeContextShared(container), itemType, itemuid, projectuid, context));

    // The values the node is made with are in place before its bindings first run.
    QQuickItem *node = m_bridge.beginItem(component, context, true);
    if (!node) {
        qCDebug(lcMap) << "ERROR CREATING MAP NODE: " << component->errorString();
        return nullptr;
    }
    qCDebug(lcMap) << "QQuickItem AIActionMapWidget::createMapNode >> Node created. Customizing " << projectuid
                   << itemType;
    node->setObjectName(itemuid);
    m_bridge.write(node, "itemUID", itemuid);
    // Persistent: a reset of the task model turns the item's index invalid instead of leaving it
    // pointing at rows that are gone until the map is rebuilt.
    m_bridge.write(node, "itemModelIndex", QVariant::fromValue(QPersistentModelIndex(index)));
    m_bridge.write(node, "isFlatModel", m_model && m_model->isFlatModel());
    node->setParent(container);
    node->setParentItem(container);
    m_bridge.write(node, "pixelScaleFactor", m_scale);
    if (m_building && m_mapStyle == XA_MapStyle_Tree && m_buildRowWidth > 0) {
        node->setWidth(m_buildRowWidth - x);
        m_bridge.write(node, "_itemContainerWidth", m_buildViewWidth);
    }
    // A row laid out with its title font from the start is not laid out again when it is told
    // the font (the same one) after it is made.
    if (titleFont >= 0 && m_lookups.active())
        m_bridge.write(node, "layoutFont", m_lookups.titleFontArgument(titleFont, nullptr));
    component->completeCreate();

    m_bridge.call(node, "setMapStyle", { m_mapStyle });
    m_bridge.call(node, "setNodeStyle", { m_nodeStyle });
    m_bridge.call(node, "setColorMarkerStyle", { m_colorMarkerStyle });
    if (m_mapStyle == XA_MapStyle_Map || m_mapStyle == XA_MapStyle_WBS)
        m_bridge.call(node, "setCollapsedIndicatorStyle", { 1 });
    m_bridge.call(node, "setTitle", { title });

    if (m_readOnly) {
        m_bridge.call(node, "disableEditMode");
        m_bridge.call(node, "disableDragMode");
        m_bridge.call(node, "disableDropMode");
    } else {
        // Section headers and fixed views cannot be retitled in place.
        if (!itemType.isEmpty()
            && (projectuid.startsWith(QLatin1String("GLOBAL")) || projectuid.startsWith(QLatin1String("INTERNAL"))))
            m_bridge.call(node, "disableEditMode");
        // Nothing is dropped onto the tasks of the completed list or the trash.
        if (itemType.isEmpty() && m_currentProjectUID.startsWith(QLatin1String("GLOBAL"))
            && m_currentProjectUID != QLatin1String("GLOBAL INBOX"))
            m_bridge.call(node, "disableDropMode");
    }
    m_bridge.write(node, "itemIsReadOnly", m_lookups.projectReadOnly(m_model, projectuid));
    node->setX(x);
    node->setY(y);
    loadValuesInNode(node, itemType, index, false);
    return node;
}

std::shared_ptr<const MapNodeContext::Shared> AIActionMapWidget::nodeContextShared(QQuickItem *container)
{
    const MapNodeContext::Shared *last = m_nodeContextShared.get();
    // The nodes of one build share one set, checked once per build; anything changed since makes
    // a new one.
    if (m_nodeContextSharedChecked && last && last->mapContainer.data() == static_cast<QObject *>(container))
        return m_nodeContextShared;
    QObject *window = m_sceneRoot ? m_sceneRoot->window() : nullptr;
    const int loadflag = m_model ? m_model->currentLoadflag() : 0;
    const QVariant displayDate = m_lookups.displayDateSetting();
    if (!last || last->globalsHandler.data() != static_cast<QObject *>(m_globalsHandler)
        || last->handler.data() != static_cast<QObject *>(this) || last->window.data() != window
        || last->previewLines != m_numberOfPreviewLines || last->currentProjectType != loadflag
        || last->displayDateSetting != displayDate || last->mapContainer.data() != static_cast<QObject *>(container)
        || last->platformID != XAPlatform::platformID()) {
        auto shared = std::make_shared<MapNodeContext::Shared>();
        shared->globalsHandler = m_globalsHandler;
        shared->handler = this;
        shared->window = window;
        shared->previewLines = m_numberOfPreviewLines;
        shared->platformID = XAPlatform::platformID();
        shared->currentProjectType = loadflag;
        shared->displayDateSetting = displayDate;
        shared->mapContainer = container;
        m_nodeContextShared = std::move(shared);
    }
    return m_nodeContextShared;
}

XAGraphicsLineItem *AIActionMapWidget::createMapConnection(QLine connection, int lineStyle)
{
    qCDebug(lcMap) << "XAGraphicsLineItem *AIActionMapWidget::createMapConnection(QLine connection, int lineStyle)"
                   << connection << lineStyle;
    QQmlComponent *component = readyComponent(m_bridge, m_connectionComponentURL, "ERRORS LOADING CONNECTION");
    if (!component || !m_engine)
        return nullptr;
    // A line reads no names of its own: it is made in the root context.
    QQuickItem *item = m_bridge.beginItem(component, m_engine->rootContext(), false);
    auto *line = qobject_cast<XAGraphicsLineItem *>(item);
    if (!line) {
        qCDebug(lcMap) << "ERROR CREATING MAP CONNECTION: " << component->errorString();
        if (item) {
            component->completeCreate();
            delete item;
        }
        return nullptr;
    }
    if (QQuickItem *container = mapContainer()) {
        line->setParent(container);
        line->setParentItem(container);
    }
    // Width and height may be negative: the line runs from the first point to the second.
    line->setX(connection.x1());
    line->setY(connection.y1());
    line->setWidth(connection.x2() - connection.x1());
    line->setHeight(connection.y2() - connection.y1());
    line->setLineStyle(lineStyle);
    component->completeCreate();
    return line;
}

// ---------------------------------------------------------------------------------------------
// Node values

void AIActionMapWidget::loadValuesInNode(QQuickItem *node, QString nodetype, QModelIndex index, bool loadInspector)
{
    if (!node)
        return;
    MapSceneBridge &b = m_bridge;
    ActionModel *model = m_model;
    // During a build every row is the one createMapNode has just made: it holds the index, uid
    // and read-only state already, and no pills yet.
    const bool made = m_building && !loadInspector;
    if (loadInspector)
        b.write(node, "itemIsLoading", true);
    if (!made)
        b.write(node, "itemModelIndex", QVariant::fromValue(QPersistentModelIndex(index)));
    const Columns &col = columns();
    const ActionItem *row = rowOf(index);

    if (nodetype == QLatin1String("I")) {
        const QString uid = row ? textOf(row, col.uid) : QString();
        const QString project = row ? textOf(row, col.project) : (model ? model->selectedProjectUID() : QString());
        b.write(node, "itemProjectUID", project);
        QString iconType;
        QString title;
        int status = 0;
        int runstatus = 0;
        QString category;
        QString flagged;
        if (uid == kRecentlyCompleted) {
            iconType = QStringLiteral("I");
            title = row ? textOf(row, col.name) : QString();
        } else if (model) {
            const int loadflag = model->currentLoadflag();
            if (loadflag == ActionModel::LoadByProjectUID || loadflag == ActionModel::LoadBySharedProjectUID)
                iconType = QStringLiteral("P");
            else if (loadflag == ActionModel::LoadByContextUID)
                iconType = QStringLiteral("C");
            if (iconType == QLatin1String("C")) {
                title = model->getContextNameForContextUID(project);
                category = QString::number(model->getContextTypeForContextUID(project));
            } else {
                title = m_lookups.projectName(model, project);
                status = m_lookups.projectStatus(model, project);
                runstatus = m_lookups.projectRunstatus(model, project);
                category = m_lookups.projectCategory(model, project);
                flagged = m_lookups.projectFlagged(model, project);
            }
        }
        // The root names the list as its title does: a search, a filter or the project's name.
        if (!row && model && (iconType != QLatin1String("C") || listIsSearch()))
            title = model->getProjectNameForProjectUID(project, true);
        const QString icon = XAHelper::qmlIconPathForItem(project, iconType, category, flagged, false, true);
        b.call(node, "setTitle", { title });
        b.call(node, "setStatus", { status });
        b.call(node, "setRunstatus", { runstatus });
        b.write(node, "itemIconPathSelected", icon);
    } else if (nodetype.isEmpty() && row) {
        const QString uid = textOf(row, col.uid);
        const QString project = textOf(row, col.project);
        const QString comment = textOf(row, col.comment);
        const QString review = textOf(row, col.review);
        const QString start = textOf(row, col.start);
        const QString end = textOf(row, col.end);
        const QString completed = textOf(row, col.completed);
        const QString repeat = textOf(row, col.repeat);
        const QString duration = textOf(row, col.duration);

        if (!made) {
            b.write(node, "itemIsReadOnly", m_lookups.projectReadOnly(model, project));
            b.write(node, "itemUID", uid);
        }
        b.write(node, "itemCurrentListUID", m_currentProjectUID);
        b.write(node, "itemTitle", textOf(row, col.name));
        b.write(node, "itemCompleted", !completed.isEmpty());
        b.write(node, "itemDeleted", intOf(row, col.deleted) == 1);
        b.write(node, "itemSuperUID", textOf(row, col.superUID));
        b.write(node, "itemProjectUID", project);
        b.write(node, "itemProjectName", m_lookups.projectName(model, project));
        b.write(node, "itemType", textOf(row, col.type));
        b.write(node, "itemIsFlagged", intOf(row, col.flagged));
        b.write(node, "itemPriority", intOf(row, col.priority));
        b.write(node, "itemAIDType", intOf(row, col.taskType));
        b.write(node, "itemAttachmentCount", m_lookups.attachmentCount(model, uid));
        b.write(node, "itemHasNote", !comment.isEmpty());
        b.write(node, "itemNotePreview", MapBuildLookups::notePreview(comment, textOf(row, col.noteMark)));
        b.write(node, "itemNote", comment);
        b.write(node, "itemBackgroundColor", intOf(row, col.consulted));
        b.write(node, "itemProgress", intOf(row, col.progress));
        b.write(node, "itemDuration", XAHelper::readableDurationText(duration, true));
        b.write(node, "itemDurationInMinutes", intOf(row, col.duration));
        b.write(node, "itemProjectType", m_lookups.projectCategory(model, project));

        const ShownDate reviewDate(review, m_lookups);
        if (reviewDate.valid) {
            const QDate today = m_lookups.today();
            const QDate day = reviewDate.day;
            const QTime time = reviewDate.time;
            b.write(node, "itemReviewDTS", reviewDate.dateAndTime());
            b.write(node, "itemReviewSQLDTS", reviewDate.localSQL());
            b.write(node, "itemReviewDayIndex", 700 + int(today.daysTo(day)));
            b.write(node, "itemReviewHourIndex", time.hour());
            b.write(node, "itemReviewMinuteIndex", time.minute());
            b.write(node, "itemReviewDTSIsOverdue", reviewDate.overdue);
            b.write(node, "itemReviewYear", day.year());
            b.write(node, "itemReviewMonth", day.month());
            b.write(node, "itemReviewDay", day.day());
            b.write(node, "itemReviewHour", time.hour());
            b.write(node, "itemReviewMinutes", time.minute());
        } else {
            b.write(node, "itemReviewDTS", QString());
            b.write(node, "itemReviewSQLDTS", QString());
            b.write(node, "itemReviewDayIndex", 700);
            b.write(node, "itemReviewHourIndex", 14);
            b.write(node, "itemReviewMinuteIndex", 7);
            b.write(node, "itemReviewDTSIsOverdue", 0);
            b.write(node, "itemReviewYear", 2016);
            b.write(node, "itemReviewMonth", 1);
            b.write(node, "itemReviewDay", 1);
            b.write(node, "itemReviewHour", 9);
            b.write(node, "itemReviewMinutes", 0);
        }

        // Start and due dates: months count from 0 here, unlike the review date. The pickers read
        // the text as local time, as the review date's.
        const struct
        {
            const QString &stored;
            const char *text, *sql, *year, *month, *day, *overdue;
        } dates[] = {
            { start, "itemStartDTS", "itemStartSQLDTS", "itemStartYear", "itemStartMonth", "itemStartDay",
              "itemStartDTSIsOverdue" },
            { end, "itemEndDTS", "itemEndSQLDTS", "itemEndYear", "itemEndMonth", "itemEndDay", "itemEndDTSIsOverdue" },
        };
        for (const auto &date : dates) {
            const ShownDate shown(date.stored, m_lookups);
            const QDate day = shown.day;
            b.write(node, date.text, shown.dateOnly());
            b.write(node, date.sql, shown.localSQL());
            b.write(node, date.year, shown.valid ? day.year() : 0);
            b.write(node, date.month, shown.valid ? day.month() - 1 : 0);
            b.write(node, date.day, shown.valid ? day.day() : 0);
            b.write(node, date.overdue, shown.overdue);
        }

        b.write(node, "itemRepeatPattern", repeat);
        QString repeatText;
        int repeatIcon = 0;
        if (!repeat.isEmpty()) {
            repeatText = XAHelper::repeatPatternText(repeat);
            repeatIcon = textOf(row, col.repeatDate).isEmpty() ? 2 : 3;
        } else if (!textOf(row, col.repeatSuper).isEmpty()) {
            repeatText = reviewDate.dateAndTime();
            repeatIcon = 1;
        }
        b.write(node, "itemRepeatReviewDTS", repeatText);
        b.write(node, "itemRepeatReviewIcon", repeatIcon);
        b.write(node, "itemCompletedDTS", ShownDate(completed, m_lookups).dateAndTime());
        b.write(node, "itemCreatedDTS", ShownDate(m_lookups.createdDTS(model, row, uid), m_lookups).dateAndTime());

        if (loadInspector) {
            m_inspectorUID = uid;
            const int level = intOf(row, col.protection);
            b.write(node, "protectionLevel", level);
            b.write(node, "protectionLevelHR", XAHelper::protectionLevelCaption(level));
            fillInspectorPillRows(node, uid);
            // One log per shown task: kept while the task stays, re-read, and freed when another comes.
            if (m_inspectorProgressModel && m_inspectorProgressModel->selectedItemUID() == uid) {
                m_inspectorProgressModel->reload();
            } else {
                if (m_inspectorProgressModel)
                    m_inspectorProgressModel->deleteLater();
                m_inspectorProgressModel = new ProgressModel(
                    QSqlDatabase::database(QString::fromLatin1(XADBHelper::masterConnectionName())), uid, this);
            }
            b.write(node, "progressHistoryModel", QVariant::fromValue<QObject *>(m_inspectorProgressModel.data()));
        } else {
            // The pill row, as reloadContextsForNode fills it; a new row without pills has none to
            // clear, so its pill row is not searched for.
            const QList<QStringList> entries = m_lookups.taskContexts(model, uid, QStringLiteral("ALL"));
            int count = 0;
            if (m_engine && (!made || !entries.isEmpty())) {
                if (auto *pills = qobject_cast<QQuickItem *>(b.findBelow(node, QStringLiteral("contextPillRect"))))
                    count = fillPillRow(pills, uid, entries, true, false);
            }
            b.write(node, "contextPillCount", count);
        }
    }
    if (loadInspector) {
        b.call(node, "initUIFromValues");
        b.write(node, "itemIsLoading", false);
    }
}

void AIActionMapWidget::reloadNode(QModelIndex index)
{
    saveCachedUpdate();
    if (m_mapNodes.isEmpty() || !index.isValid())
        return;
    index = index.sibling(index.row(), 0);
    const QString uid = index.sibling(index.row(), 2).data().toString();
    emit itemNeedsReload(uid);
    if (m_model && m_model->selectedProjectUID() == kDashboard) {
        for (const QPointer<QQuickItem> &entry : qAsConst(m_nodeItems)) {
            QQuickItem *node = entry;
            if (!node || m_bridge.read(node, "itemUID").toString() != uid)
                continue;
            loadValuesInNode(node, m_bridge.read(node, "itemType").toString(), index, false);
            if (m_bridge.read(node, "isSelected").toBool())
                loadInspectorValues();
        }
        return;
    }
    // The row's own node; by its uid when the row is not one of the nodes'.
    int position = nodePositionOfIndex(index);
    if (position < 0)
        position = nodePosition(uid);
    if (position < 0) {
        deferStep(50, [this]() { reload(); });
        return;
    }
    // The values may put the row in another size class (a note): its item, made later, is
    // expected at that size.
    const int kind = sizeKind(position);
    const bool resized = kind != m_mapNodes.at(position).kind;
    m_mapNodes[position].kind = kind;
    QQuickItem *node = existingItem(position);
    if (!node) {
        if (resized) {
            m_mapNodes[position].measured = false;
            deferStep(1, [this]() { adjustNodemapByImplicitHeight(); });
        }
        // The inspector follows the selected task wherever the list is scrolled.
        if (m_selectionModel && m_selectionModel->isSelected(index))
            loadInspectorValues();
        return;
    }
    const qreal before = node->height();
    loadValuesInNode(node, m_bridge.read(node, "itemType").toString(), index, false);
    m_bridge.call(node, "setMapStyle", { m_mapStyle });
    const qreal after = node->height();
    if (m_bridge.read(node, "isSelected").toBool())
        loadInspectorValues();
    adjustNodeToWidth(node, -1);
    if (!qFuzzyCompare(before, after))
        deferStep(1, [this]() { adjustNodemapByImplicitHeight(); });
}

void AIActionMapWidget::reloadNode(QString uid)
{
    if (!m_model)
        return;
    const QModelIndex index = m_model->indexForUID(uid, QString());
    if (index.isValid())
        reloadNode(index);
}

void AIActionMapWidget::reloadTask(QString uid)
{
    if (!m_model)
        return;
    const QModelIndex index = m_model->indexForUID(uid, QString());
    if (index.isValid())
        m_model->reloadItemAtIndex(index);
}

void AIActionMapWidget::modelDataChanged(QModelIndex topLeft, QModelIndex bottomRight)
{
    hideContextMenu();
    if (topLeft.parent() == bottomRight.parent() && topLeft.row() == bottomRight.row())
        reloadNode(topLeft);
    else
        deferStep(50, [this]() { reload(); });
}

void AIActionMapWidget::reloadRootNode()
{
    if (m_mapNodes.isEmpty() || !m_model || m_model->currentLoadflag() != ActionModel::LoadByProjectUID)
        return;
    QQuickItem *root = existingItem(0);
    const QString project = m_model->selectedProjectUID();
    m_bridge.call(root, "setTitle", { m_model->getProjectNameForProjectUID(project, true) });
    m_bridge.call(root, "setStatus", { m_model->getProjectStatusForProjectUID(project) });
    m_bridge.call(root, "setRunstatus", { m_model->getProjectRunstatusForProjectUID(project) });
}

int AIActionMapWidget::reloadContextsForNode(QQuickItem *node, QString uid, QString rowObjectName, QString roleFilter,
                                             bool forTask, bool editable)
{
    auto *row = qobject_cast<QQuickItem *>(m_bridge.findBelow(node, rowObjectName));
    if (!row || !m_engine)
        return 0;
    const QList<QStringList> entries = forTask ? m_lookups.taskContexts(m_model, uid, roleFilter)
                                               : (m_model ? m_model->getContextRACIUIDListForProjectUID(uid, roleFilter)
                                                          : QList<QStringList>());
    return fillPillRow(row, uid, entries, forTask, editable);
}

int AIActionMapWidget::fillPillRow(QQuickItem *row, const QString &uid, const QList<QStringList> &entries, bool forTask,
                                   bool editable)
{
    if (!row || !m_engine)
        return 0;
    // A row that shows these very pills already stays as it is: one change rebuilds one row.
    const QList<QQuickItem *> shown = row->childItems();
    bool same = shown.size() == entries.size();
    for (int i = 0; same && i < shown.size(); ++i) {
        QQuickItem *pill = shown.at(i);
        const QStringList &entry = entries.at(i);
        same = pill->objectName() == entry.value(0) && m_bridge.read(pill, "pillType").toString() == entry.value(1)
            && m_bridge.read(pill, "pillSubject").toString() == entry.value(2)
            && m_bridge.read(pill, "itemUID").toString() == uid
            && m_bridge.read(pill, "displayForItemUID").toBool() == forTask
            && m_bridge.read(pill, "pillActionEdit").toBool() == editable
            && m_bridge.read(pill, "pixelScaleFactor").toReal() == m_scale;
    }
    if (same)
        return entries.size();
    for (QQuickItem *pill : shown) {
        m_bridge.call(pill, "remove");
        // Out of the row at once, so that the row holds only the pills it shows.
        pill->setParentItem(nullptr);
        pill->deleteLater();
    }
    if (entries.isEmpty())
        return 0;
    QQmlComponent *component = readyComponent(m_bridge, m_contextPillComponentURL, "ERRORS LOADING NODE");
    if (!component)
        return 0;
    QQmlContext *context = pillContext();
    int count = 0;
    for (const QStringList &entry : entries) {
        QQuickItem *pill = m_bridge.beginItem(component, context, false);
        if (!pill)
            continue;
        pill->setObjectName(entry.value(0));
        pill->setParent(row);
        pill->setParentItem(row);
        m_bridge.write(pill, "pixelScaleFactor", m_scale);
        m_bridge.write(pill, "pillUID", entry.value(0));
        m_bridge.write(pill, "pillType", entry.value(1));
        m_bridge.write(pill, "pillSubject", entry.value(2));
        m_bridge.write(pill, "displayForItemUID", forTask);
        m_bridge.write(pill, "itemUID", uid);
        m_bridge.write(pill, "pillActionEdit", editable);
        component->completeCreate();
        ++count;
    }
    return count;
}

QQmlContext *AIActionMapWidget::pillContext()
{
    // Every pill reads the same one name from its context: one context serves them all. It
    // belongs to the engine, so that pills made for an earlier globals handler keep theirs.
    QQmlContext *context = m_pillContext.data();
    const auto *names = context ? qobject_cast<const MapPillContext *>(context->contextObject()) : nullptr;
    if (names && context->engine() == m_engine && names->globalsHandler() == m_globalsHandler)
        return context;
    context = new QQmlContext(m_engine->rootContext(), m_engine);
    context->setContextObject(new MapPillContext(m_globalsHandler, context));
    m_pillContext = context;
    return context;
}

int AIActionMapWidget::titleFontKind(bool isSectionHeader, int level)
{
    return isSectionHeader ? 0 : level == 1 ? 1 : level == 2 ? 2 : 3;
}

void AIActionMapWidget::applyFontSettingsToNode(QQuickItem *node, bool isSectionHeader, int level)
{
    const int kind = titleFontKind(isSectionHeader, level);
    // A QML function takes the script value of the font; a native one the font as it is.
    QJSEngine *labelEngine = m_bridge.isScriptFunction(node, "setNodeLabelFont", 1) ? m_engine : nullptr;
    m_bridge.call(node, "setNodeLabelFont", { m_lookups.titleFontArgument(kind, labelEngine) });
    QJSEngine *previewEngine = m_bridge.isScriptFunction(node, "setNodePreviewFont", 1) ? m_engine : nullptr;
    m_bridge.call(node, "setNodePreviewFont", { m_lookups.notesFontArgument(previewEngine) });
}

// ---------------------------------------------------------------------------------------------
// Note preview lines per map style

void AIActionMapWidget::setNumberOfPreviewLines(int lines)
{
    m_numberOfPreviewLines = lines;
    updateRibbonTaskStyleIcon();
}

namespace {
struct PreviewKeys
{
    const char *lines;
    const char *onLoad;
    const char *last;
    int onLoadDefault;
    int lastDefault;
};

const PreviewKeys *previewKeysFor(int style)
{
    static const PreviewKeys keys[] = {
        { "displayLRDiagramNumberOfPreviewLinesSelection", "displayLRDiagramShowPreviewOnLoad",
          "displayLRDiagramShowPreviewLastSelection", 0, 0 },
        { "displayWBSNumberOfPreviewLinesSelection", "displayWBSShowPreviewOnLoad", "displayWBSShowPreviewLastSelection",
          1, 1 },
        { "displayTaskNumberOfPreviewLinesSelection", "displayTaskShowPreviewOnLoad",
          "displayTaskShowPreviewLastSelection", 1, 1 },
    };
    return style >= 0 && style <= 2 ? &keys[style] : nullptr;
}
}

int AIActionMapWidget::defaultNumberOfPreviewLinesForStyle(XA_MapStyles style)
{
    const PreviewKeys *keys = previewKeysFor(style);
    if (!keys)
        return 1;
    return QSettings().value(QLatin1String(keys->lines), 1).toInt() + 1;
}

bool AIActionMapWidget::showPreviewOnLoadForStyle(XA_MapStyles style)
{
    const PreviewKeys *keys = previewKeysFor(style);
    if (!keys)
        return false;
    QSettings settings;
    const int onLoad = settings.value(QLatin1String(keys->onLoad), keys->onLoadDefault).toInt();
    if (onLoad == 1)
        return true;
    if (onLoad == 2)
        return settings.value(QLatin1String(keys->last), keys->lastDefault).toInt() == 1;
    return false;
}
