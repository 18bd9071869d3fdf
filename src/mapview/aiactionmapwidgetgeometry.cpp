// The map's geometry, scrolling and collapsing; selection, keys and focus; in-place editing and
// the text commands.

#include "aiactionmapwidget.h"
#include "xasettingdefaults.h"

#include "actionmodel.h"
#include "logcategories.h"
#include "xahelper.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QSettings>
#include <QTimer>
#include <QWidget>

namespace {
const QString kSectionHeader = QStringLiteral("INTERNAL SECTION HEADER");
const QString kRecentlyCompleted = QStringLiteral("INTERNAL RECENTLY COMPLETED");
const QString kDashboard = QStringLiteral("INTERNAL PROJECT DASHBOARD");
const QString kInspector = QStringLiteral("mapExtInspector");

// Selecting a row as the current one adds it to what is selected (a "current" selection in Qt's
// sense would be replaced by the next one).
const QItemSelectionModel::SelectionFlags kSelectCurrentRow = QItemSelectionModel::Select | QItemSelectionModel::Rows;
}

// ---------------------------------------------------------------------------------------------
// Sizing the map

void AIActionMapWidget::setMapSizeByMax(int maxX, int maxY, bool forceXAdjust, bool forceYAdjust)
{
    if (m_startupPrepIsRunning)
        return;
    const double scale = m_scale;
    if (m_mapStyle == XA_MapStyle_Tree) {
        if (maxY < 0 || !m_sceneRoot)
            return;
        QQuickItem *container = mapContainer();
        QObject *scrollView = m_bridge.find(QStringLiteral("mapScrollView"));
        if (!container || !scrollView)
            return;
        m_bridge.write(scrollView, "__readjustingSize", true);
        if (forceYAdjust)
            container->setHeight(maxY);
        if (forceXAdjust)
            container->setWidth(maxX);
        const int viewportWidth = m_bridge.read(scrollView, "viewportWidth").toInt();
        const int viewportHeight = m_bridge.read(scrollView, "viewportHeight").toInt();
        if (maxY > viewportHeight) {
            container->setHeight(maxY);
        } else {
            const int height = viewportHeight - m_bridge.read(m_sceneRoot, "actionBarHeight").toInt();
            if (height != viewportHeight)
                container->setHeight(height);
        }
        const int rowWidth = int(viewportWidth - scale * (m_runsOnTinyScreen ? 4 : 12));
        container->setWidth(rowWidth - scale * 22);
        if (rowWidth != m_maxX || forceXAdjust) {
            m_maxX = rowWidth;
            adjustNodemapToWidth(rowWidth);
        }
        m_bridge.write(scrollView, "__readjustingSize", false);
    } else if (m_mapStyle == XA_MapStyle_Dashboard) {
        QQuickItem *container = mapContainer();
        QObject *scrollView = m_bridge.find(QStringLiteral("mapScrollView"));
        if (!container || !scrollView)
            return;
        m_bridge.write(scrollView, "__readjustingSize", true);
        if (forceYAdjust)
            container->setHeight(maxY);
        const int panelWidth = int(m_bridge.read(scrollView, "viewportWidth").toInt() - scale * 24);
        for (const QPointer<QQuickItem> &panel : qAsConst(m_dashboardPanels)) {
            if (panel)
                panel->setWidth(panelWidth);
        }
        for (const QPointer<QQuickItem> &node : qAsConst(m_nodes)) {
            if (node)
                node->setWidth(panelWidth - scale * 4);
        }
        container->setWidth(maxX);
        container->setHeight(maxY);
        m_bridge.write(scrollView, "__readjustingSize", false);
    } else {
        QQuickItem *container = mapContainer();
        QObject *scrollView = m_bridge.find(QStringLiteral("mapScrollView"));
        if (!container || !scrollView)
            return;
        const int viewportWidth = m_bridge.read(scrollView, "viewportWidth").toInt();
        const int viewportHeight = m_bridge.read(scrollView, "viewportHeight").toInt();
        container->setWidth(maxX < viewportWidth ? viewportWidth - int(scale * 32) : maxX);
        container->setHeight(maxY < viewportHeight ? viewportHeight - int(scale * 32) : maxY);
    }
}

namespace {
const int kMapSizeSettleMs = 40;
}

void AIActionMapWidget::_adjustMapSizeToMax()
{
    setMapSizeByMax(m_maxX, m_maxY, false, false);
}

void AIActionMapWidget::mapSizeChanged(int maxXOverride, int maxYOverride)
{
    if (m_startupPrepIsRunning)
        return;
    if (maxXOverride >= 0)
        m_maxX = maxXOverride;
    if (maxYOverride >= 0)
        m_maxY = maxYOverride;
    // A side-bar transition ends by asking again, so its steps need no layout of their own.
    if (m_sideBarTransitionRunning)
        return;
    if (!m_mapSizeTimer) {
        m_mapSizeTimer = new QTimer(this);
        m_mapSizeTimer->setSingleShot(true);
        m_mapSizeTimer->setInterval(kMapSizeSettleMs);
        connect(m_mapSizeTimer, &QTimer::timeout, this, &AIActionMapWidget::_adjustMapSizeToMax);
    }
    // Pickers close at the first change of a burst; the layout waits for the last.
    if (!m_mapSizeTimer->isActive())
        closeAllPickers(nullptr, false);
    m_mapSizeTimer->start();
}

void AIActionMapWidget::setSideBarTransitionRunning(bool running)
{
    m_sideBarTransitionRunning = running;
    if (running && m_mapSizeTimer)
        m_mapSizeTimer->stop();
}

namespace {
// The row's width up to the right edge, and the width of the whole scroll view for its margin.
void fitNode(MapSceneBridge &bridge, QQuickItem *node, int width, int containerWidth)
{
    const qreal fitted = width - node->x();
    if (!qFuzzyCompare(node->width(), fitted))
        node->setWidth(fitted);
    bridge.write(node, "_itemContainerWidth", containerWidth);
}
}

void AIActionMapWidget::adjustNodeToWidth(QQuickItem *node, int width)
{
    if (width == -1)
        width = m_maxX;
    QObject *scrollView = m_bridge.find(QStringLiteral("mapScrollView"));
    const int containerWidth = scrollView ? m_bridge.read(scrollView, "width").toInt() : m_maxX + 22;
    if (m_mapStyle > XA_MapStyle_WBS && node)
        fitNode(m_bridge, node, width, containerWidth);
}

void AIActionMapWidget::adjustNodemapToWidth(int width)
{
    if (width == -1)
        width = m_maxX;
    QObject *scrollView = m_bridge.find(QStringLiteral("mapScrollView"));
    const int containerWidth = scrollView ? m_bridge.read(scrollView, "width").toInt() : m_maxX + 22;
    for (const QPointer<QQuickItem> &node : qAsConst(m_nodes)) {
        if (node)
            fitNode(m_bridge, node, width, containerWidth);
    }
}

void AIActionMapWidget::adjustNodemapByImplicitHeight()
{
    if (m_mapStyle != XA_MapStyle_Tree)
        return;
    int y = int(m_scale * 12);
    for (int i = 1; i < m_nodes.size(); ++i) {
        QQuickItem *node = m_nodes.at(i);
        if (!node)
            continue;
        node->setY(y);
        y += int(node->height()) + m_listRowSpacing;
    }
    setMapSizeByMax(m_maxX, y, true, true);
}

// ---------------------------------------------------------------------------------------------
// Scrolling

void AIActionMapWidget::centerOn(int x, int y)
{
    if (!m_sceneRoot)
        return;
    QObject *scrollView = m_bridge.find(QStringLiteral("mapScrollView"));
    if (!scrollView)
        return;
    auto offset = [](int point, int view, int content) {
        int value = point - view / 2;
        if (value + view > content)
            value = content - view;
        return qMax(0, value);
    };
    const int w = int(m_sceneRoot->width());
    const int h = int(m_sceneRoot->height());
    m_bridge.call(scrollView, "mapSetX", { offset(x, w, m_bridge.call(scrollView, "mapWidth").toInt()) });
    m_bridge.call(scrollView, "mapSetY", { offset(y, h, m_bridge.call(scrollView, "mapHeight").toInt()) });
}

void AIActionMapWidget::ensureVisible(QQuickItem *node)
{
    if (!node)
        return;
    QObject *scrollView = m_bridge.find(QStringLiteral("mapScrollView"));
    if (!scrollView)
        return;
    const int x = int(node->x());
    const int y = int(node->y());
    const int width = int(node->width());
    const int height = int(node->height());
    const int offsetX = m_bridge.call(scrollView, "mapX").toInt();
    const int offsetY = m_bridge.call(scrollView, "mapY").toInt();
    const int contentWidth = m_bridge.call(scrollView, "mapWidth").toInt();
    const int contentHeight = m_bridge.call(scrollView, "mapHeight").toInt();
    const int viewWidth = m_bridge.read(scrollView, "viewportWidth").toInt();
    const int viewHeight = m_bridge.read(scrollView, "viewportHeight").toInt();

    // The margins are plain pixels.
    auto scrollTo = [](int position, int size, int offset, int view, int content) {
        int value = position < offset ? position - 10 : position + size - view + 20;
        if (value + view > content + 10)
            value = content - view;
        return qMax(0, value);
    };
    const bool horizontallyVisible = x > offsetX && x + width < offsetX + viewWidth;
    const bool verticallyVisible = y > offsetY && y + height < offsetY + viewHeight;
    if (m_mapStyle != XA_MapStyle_Tree && !horizontallyVisible)
        m_bridge.call(scrollView, "mapSetX", { scrollTo(x, width, offsetX, viewWidth, contentWidth) });
    if (!verticallyVisible)
        m_bridge.call(scrollView, "mapSetY", { scrollTo(y, height, offsetY, viewHeight, contentHeight) });
}

void AIActionMapWidget::setupFlickableForList()
{
    m_bridge.callNamed(QStringLiteral("mapScrollView"), "setupFlickableForList");
}

void AIActionMapWidget::setupFlickableForMap()
{
    m_bridge.callNamed(QStringLiteral("mapScrollView"), "setupFlickableForMap");
}

void AIActionMapWidget::setupFlickableForDashboard()
{
    m_bridge.callNamed(QStringLiteral("mapScrollView"), "setupFlickableForDashboard");
}

void AIActionMapWidget::lockScrollInList()
{
    m_bridge.callNamed(QStringLiteral("mapScrollView"), "lockFlickable");
}

void AIActionMapWidget::unlockScrollInList()
{
    m_bridge.callNamed(QStringLiteral("mapScrollView"), "unlockFlickable");
}

void AIActionMapWidget::scrollBarMoved(int value)
{
    Q_UNUSED(value)
    closeAllPickers(nullptr, false);
    hideContextMenu();
}

void AIActionMapWidget::zoomSliderValueChanged(int value)
{
    Q_UNUSED(value)
}

void AIActionMapWidget::addPinchAction(int pinchCenterX, int pinchCenterY)
{
    Q_UNUSED(pinchCenterX)
    Q_UNUSED(pinchCenterY)
}

// ---------------------------------------------------------------------------------------------
// Collapsing and expanding

void AIActionMapWidget::collapseItem(QString uid, QString projectuid)
{
    const QString key = uid + QLatin1Char(';') + projectuid;
    if (m_collapsedItemKeys.contains(key))
        return;
    m_collapsedItemKeys.append(key);
    auto reloadLater = [this]() { QTimer::singleShot(100, this, &AIActionMapWidget::reloadAndFocusDocument); };
    if (m_mapStyle != XA_MapStyle_Tree || uid == kSectionHeader || uid == kRecentlyCompleted || !m_model) {
        reloadLater();
        return;
    }
    // In the list only the subtree's rows go; the rows below move up, without a rebuild.
    int removedHeight = 0;
    const QStringList subtasks = m_model->getSubtasksUIDListForTaskUID(uid, projectuid);
    for (const QString &subtask : subtasks) {
        if (subtask.isEmpty())
            continue;
        QQuickItem *node = nodeForUID(subtask);
        if (!node)
            continue;
        removedHeight += int(node->height()) + m_listRowSpacing;
        m_nodes.removeAll(node);
        for (auto it = m_nodeByUID.begin(); it != m_nodeByUID.end();) {
            if (it.value() == node)
                it = m_nodeByUID.erase(it);
            else
                ++it;
        }
        delete node;
    }
    QQuickItem *collapsed = nodeForUID(uid);
    if (!collapsed) {
        reloadLater();
        return;
    }
    m_bridge.write(collapsed, "itemIsCollapsed", true);
    for (int i = m_nodes.indexOf(collapsed) + 1; i < m_nodes.size(); ++i) {
        if (QQuickItem *node = m_nodes.at(i))
            node->setY(node->y() - removedHeight);
    }
}

void AIActionMapWidget::expandItem(QString uid, QString projectuid)
{
    const QString key = uid + QLatin1Char(';') + projectuid;
    if (!m_collapsedItemKeys.removeOne(key))
        return;
    QTimer::singleShot(100, this, &AIActionMapWidget::reloadAndFocusDocument);
}

// ---------------------------------------------------------------------------------------------
// Finding nodes

QQuickItem *AIActionMapWidget::nodeForUID(QString uid)
{
    const auto it = m_nodeByUID.constFind(uid);
    if (it != m_nodeByUID.constEnd() && *it && m_bridge.read(it->data(), "itemUID").toString() == uid)
        return it->data();
    // A node whose row got a new uid (a repeat occurrence made a task of its own) is found by walking.
    for (const QPointer<QQuickItem> &node : qAsConst(m_nodes)) {
        if (node && m_bridge.read(node, "itemUID").toString() == uid) {
            m_nodeByUID.insert(uid, node);
            return node;
        }
    }
    return nullptr;
}

QQuickItem *AIActionMapWidget::nodeForIndex(QModelIndex index)
{
    if (!index.isValid())
        return nullptr;
    for (const QPointer<QQuickItem> &node : qAsConst(m_nodes)) {
        if (!node)
            continue;
        const QModelIndex nodeIndex = m_bridge.read(node, "itemModelIndex").value<QModelIndex>();
        if (nodeIndex.isValid() && nodeIndex.parent() == index.parent() && nodeIndex.row() == index.row())
            return node;
    }
    return nullptr;
}

QModelIndex AIActionMapWidget::indexAt(QPoint pos)
{
    QQuickItem *node = nodeAtPos(pos, false, nullptr);
    if (!node || !m_model)
        return QModelIndex();
    return m_model->indexForUID(m_bridge.read(node, "itemUID").toString(),
                                m_bridge.read(node, "itemProjectUID").toString());
}

QString AIActionMapWidget::rootNodeSectionProjectUID()
{
    QQuickItem *root = nodeAt(0);
    if (!root || m_bridge.read(root, "itemUID").toString() != kSectionHeader)
        return QString();
    return m_bridge.read(root, "itemProjectUID").toString();
}

QQuickItem *AIActionMapWidget::nodeAtPos(QPoint pos, bool adjustScrollViewDisplacement, QQuickItem *ignoreNode)
{
    if (adjustScrollViewDisplacement)
        pos = adjustPointByScrollPosition(pos);
    // In the list the first node is the hidden root row.
    for (int i = m_mapStyle == XA_MapStyle_Tree ? 1 : 0; i < m_nodes.size(); ++i) {
        QQuickItem *node = m_nodes.at(i);
        if (!node || node == ignoreNode)
            continue;
        if (node->x() <= pos.x() && pos.x() <= node->x() + node->width() && node->y() <= pos.y()
            && pos.y() <= node->y() + node->height())
            return node;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Selection

void AIActionMapWidget::selectionWillChange()
{
    saveCachedUpdate();
    if (selectionCount() == 1)
        m_bridge.callNamed(kInspector, "reviewAllDataForChanges");
}

void AIActionMapWidget::syncDisplayWithSelectionModel()
{
    QTimer::singleShot(1, this, &AIActionMapWidget::_syncDisplayWithSelectionModel);
}

void AIActionMapWidget::_syncDisplayWithSelectionModel()
{
    int count = selectionCount();
    const bool multi = count > 1;
    const bool dashboard = m_model && m_model->selectedProjectUID() == kDashboard;
    const QModelIndex current = m_selectionModel ? m_selectionModel->currentIndex() : QModelIndex();
    for (const QPointer<QQuickItem> &node : qAsConst(m_nodes)) {
        if (!node || !m_bridge.read(node, "itemType").toString().isEmpty())
            continue;
        const QModelIndex index = m_bridge.read(node, "itemModelIndex").value<QModelIndex>();
        bool counts = false;
        if (dashboard) {
            counts = index.isValid() && index == current.sibling(current.row(), index.column());
            if (counts)
                count = 1;
        } else {
            counts = m_selectionModel && index.isValid() && m_selectionModel->isSelected(index);
        }
        if (counts)
            m_bridge.call(node, "select", { multi });
        else if (m_bridge.read(node, "isSelected").toBool())
            m_bridge.call(node, "deselect");
    }
    if (QObject *sideBar = m_bridge.find(QStringLiteral("mapSideBarRight"))) {
        m_bridge.call(sideBar, "setSelectionCount", { count, m_readOnly });
        if (count == 0 && autohideTaskInspector())
            hideTaskInspector();
    }
    // A prepared drag payload belongs to the selection it was made from.
    if (!m_multiDragKeys.isEmpty())
        clearMultiSelectionDrag();
}

void AIActionMapWidget::changeSelectionByIndex(QString type, QModelIndex index, int modifiers)
{
    Q_UNUSED(type)
    selectionWillChange();
    const QString uid = index.isValid() ? index.sibling(index.row(), 2).data().toString() : QString();
    hideContextMenu();
    closeAllPickers(nullptr, false);
    if (modifiers == -1)
        modifiers = int(QGuiApplication::keyboardModifiers());
    if (!m_selectionModel)
        return;
    if (!uid.isEmpty()) {
        if (!m_lastSelectedUID.isEmpty() && (modifiers & (Qt::AltModifier | Qt::ControlModifier))) {
            m_selectionModel->select(index, QItemSelectionModel::Toggle | QItemSelectionModel::Rows);
            emit selectionChanged(QModelIndex());
        } else if (!m_lastSelectedUID.isEmpty() && (modifiers & Qt::ShiftModifier)) {
            QQuickItem *clicked = nodeForIndex(index);
            QQuickItem *current = currentItem();
            if (!clicked || !current)
                return;
            const int from = m_nodes.indexOf(clicked);
            const int to = m_nodes.indexOf(current);
            QItemSelection range;
            for (int i = qMin(from, to); i <= qMax(from, to); ++i) {
                const QModelIndex rowIndex = m_bridge.read(nodeAt(i), "itemModelIndex").value<QModelIndex>();
                if (rowIndex.isValid())
                    range.select(rowIndex, rowIndex);
            }
            m_selectionModel->select(range, QItemSelectionModel::Select | QItemSelectionModel::Rows);
            emit selectionChanged(QModelIndex());
        } else {
            m_selectionModel->clear();
            m_selectionModel->setCurrentIndex(index, kSelectCurrentRow);
            emit selectionChanged(index);
        }
        m_lastSelectedUID = uid;
    } else {
        m_lastSelectedUID.clear();
        m_selectionModel->clear();
        emit selectionChanged(QModelIndex());
    }
    syncDisplayWithSelectionModel();
}

void AIActionMapWidget::selectIndex(QModelIndex index)
{
    selectionWillChange();
    if (m_selectionModel)
        m_selectionModel->setCurrentIndex(index, kSelectCurrentRow);
    m_lastSelectedUID = index.isValid() ? index.sibling(index.row(), 2).data().toString() : QString();
    syncDisplayWithSelectionModel();
    emit selectionChanged(index);
}

void AIActionMapWidget::selectItem(QQuickItem *node)
{
    selectIndex(node ? m_bridge.read(node, "itemModelIndex").value<QModelIndex>() : QModelIndex());
}

void AIActionMapWidget::selectAll()
{
    selectionWillChange();
    if (!m_selectionModel || !m_model)
        return;
    m_selectionModel->clear();
    m_lastSelectedUID.clear();
    // One range per parent keeps the selection small and its tests quick.
    QItemSelection all;
    QModelIndexList parents { QModelIndex() };
    while (!parents.isEmpty()) {
        const QModelIndex parent = parents.takeFirst();
        const int rows = m_model->rowCount(parent);
        if (rows == 0)
            continue;
        all.select(m_model->index(0, 0, parent), m_model->index(rows - 1, 0, parent));
        for (int row = 0; row < rows; ++row)
            parents.append(m_model->index(row, 0, parent));
    }
    m_selectionModel->select(all, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    const QModelIndexList flat = m_model->flatListOfAllIndexes(QModelIndex());
    for (auto it = flat.crbegin(); it != flat.crend(); ++it) {
        if (it->isValid()) {
            m_lastSelectedUID = it->sibling(it->row(), 2).data().toString();
            break;
        }
    }
    QTimer::singleShot(1, this, &AIActionMapWidget::_syncDisplayWithSelectionModel);
    hideContextMenu();
    setFocus(Qt::MouseFocusReason);
}

void AIActionMapWidget::deselectAll(QString ignoreUID)
{
    Q_UNUSED(ignoreUID)
    endEdit(true);
    if (m_selectionModel) {
        m_selectionModel->clearCurrentIndex();
        m_selectionModel->clearSelection();
    }
    m_lastSelectedUID.clear();
    hideContextMenu();
    emit selectionChanged(QModelIndex());
    syncDisplayWithSelectionModel();
}

void AIActionMapWidget::clearSelection()
{
    if (m_selectionModel) {
        m_selectionModel->clearCurrentIndex();
        m_selectionModel->clearSelection();
    }
    m_lastSelectedUID.clear();
    hideContextMenu();
}

int AIActionMapWidget::selectionCount()
{
    return m_selectionModel ? m_selectionModel->selectedRows(0).size() : 0;
}

QModelIndex AIActionMapWidget::currentIndex()
{
    if (!m_selectionModel || !m_selectionModel->hasSelection())
        return QModelIndex();
    const QModelIndex current = m_selectionModel->currentIndex();
    if (current.isValid())
        return current;
    return m_selectionModel->selectedRows(0).value(0);
}

QQuickItem *AIActionMapWidget::currentItem()
{
    return nodeForIndex(currentIndex());
}

QString AIActionMapWidget::currentUID()
{
    if (QQuickItem *node = currentItem())
        return m_bridge.read(node, "itemUID").toString();
    // Without a map (no scene yet) the task is still current in the model.
    const QModelIndex index = currentIndex();
    return index.isValid() ? index.sibling(index.row(), 2).data().toString() : QString();
}

QString AIActionMapWidget::currentTitle()
{
    return m_bridge.readNamed(QStringLiteral("mapExtTopBar"), "projectTitle").toString();
}

void AIActionMapWidget::currentListNeedsRecount()
{
    const QModelIndex index = currentIndex();
    emit itemCountInListChanged(index.isValid() ? index.sibling(index.row(), 2).data().toString() : QString(),
                                QString());
}

// ---------------------------------------------------------------------------------------------
// Keys

int AIActionMapWidget::indexOfNextTaskInNodemap(int index, int breakIndex)
{
    const int count = m_nodes.size();
    // Every step moves on; after a wrap the walk stops at position 1 at the latest.
    for (int guard = 0; guard <= 2 * count + 2; ++guard) {
        int candidate;
        if (index >= count - 1) {
            candidate = 1;
            breakIndex = 1;
        } else {
            candidate = index + 1;
        }
        QQuickItem *node = nodeAt(candidate);
        if (!node)
            return candidate;
        const bool header = m_bridge.read(node, "itemUID").toString().startsWith(QLatin1String("INTERNAL"));
        if (header && (breakIndex == -1 || breakIndex != candidate)) {
            index = candidate;
            continue;
        }
        return candidate;
    }
    return -1;
}

int AIActionMapWidget::indexOfPrevTaskInNodemap(int index, int breakIndex)
{
    const int count = m_nodes.size();
    for (int guard = 0; guard <= 2 * count + 2; ++guard) {
        int candidate;
        if (index < 2) {
            breakIndex = index;
            candidate = count - 1;
        } else {
            candidate = index - 1;
        }
        QQuickItem *node = nodeAt(candidate);
        if (!node)
            return candidate;
        const bool header = m_bridge.read(node, "itemUID").toString().startsWith(QLatin1String("INTERNAL"));
        if (header && !(breakIndex != -1 && breakIndex == candidate)) {
            index = candidate;
            continue;
        }
        return candidate;
    }
    return -1;
}

namespace {
enum class Direction { Up, Down };
}

static void moveSelection(AIActionMapWidget *map, MapSceneBridge &bridge, const QVector<QPointer<QQuickItem>> &nodes,
                          Direction direction, bool extend, ActionModel *model, QItemSelectionModel *selection,
                          QString &lastSelectedUID)
{
    QQuickItem *current = map->currentItem();
    map->selectionWillChange();
    QQuickItem *target = nullptr;
    auto nodeAt = [&nodes](int position) {
        return position >= 0 && position < nodes.size() ? nodes.at(position).data() : nullptr;
    };
    if (current) {
        const int position = nodes.indexOf(current);
        target = nodeAt(direction == Direction::Down ? map->indexOfNextTaskInNodemap(position, -1)
                                                     : map->indexOfPrevTaskInNodemap(position, -1));
        if (extend) {
            if (!target || !model || !selection)
                return;
            const QString uid = bridge.read(target, "itemUID").toString();
            const QModelIndex index = model->indexForUID(uid, bridge.read(target, "itemProjectUID").toString());
            selection->setCurrentIndex(index, kSelectCurrentRow);
            lastSelectedUID = uid;
            map->syncDisplayWithSelectionModel();
            emit map->selectionChanged(QModelIndex());
            return;
        }
    } else {
        target = nodeAt(direction == Direction::Down ? map->indexOfNextTaskInNodemap(0, -1)
                                                     : map->indexOfPrevTaskInNodemap(nodes.size(), -1));
        if (!target || bridge.read(target, "itemUID").toString().startsWith(QLatin1String("INTERNAL")))
            return;
    }
    if (!target)
        return;
    if (selection)
        selection->clear();
    map->selectItem(target);
    map->ensureVisible(target);
}

void AIActionMapWidget::keysDownPressed(bool shiftModifier, bool altModifier)
{
    // With the root alone there is nothing to move to.
    if (m_nodes.size() < 2 || (m_model && m_model->selectedProjectUID() == kDashboard))
        return;
    moveSelection(this, m_bridge, m_nodes, Direction::Down, shiftModifier || altModifier, m_model, m_selectionModel,
                  m_lastSelectedUID);
}

void AIActionMapWidget::keysUpPressed(bool shiftModifier, bool altModifier)
{
    if (m_nodes.size() < 2 || (m_model && m_model->selectedProjectUID() == kDashboard))
        return;
    moveSelection(this, m_bridge, m_nodes, Direction::Up, shiftModifier || altModifier, m_model, m_selectionModel,
                  m_lastSelectedUID);
}

void AIActionMapWidget::keysEditPressed()
{
    edit();
}

void AIActionMapWidget::keysDeletePressed()
{
    QTimer::singleShot(1, this, &AIActionMapWidget::_delSelectedItem);
}

void AIActionMapWidget::keysSelectAll()
{
    selectAll();
}

void AIActionMapWidget::keysExpandPressed()
{
    if (QQuickItem *node = currentItem())
        expandItem(m_bridge.read(node, "itemUID").toString(), m_bridge.read(node, "itemProjectUID").toString());
}

void AIActionMapWidget::keysCollapsePressed()
{
    if (QQuickItem *node = currentItem())
        collapseItem(m_bridge.read(node, "itemUID").toString(), m_bridge.read(node, "itemProjectUID").toString());
}

void AIActionMapWidget::keysToggleCompletedPressed()
{
    toggleCompletedForIndex(currentIndex());
}

void AIActionMapWidget::keysToggleQuickLook()
{
    emit toggleQuicklook();
}

void AIActionMapWidget::regularKeyPressed(QString text)
{
    if (text == QLatin1String("-"))
        keysCollapsePressed();
    else if (text == QLatin1String("+"))
        keysExpandPressed();
    else if (text == QLatin1String("X") || text == QLatin1String("x"))
        keysToggleCompletedPressed();
    else if (text == QLatin1String(" "))
        keysToggleQuickLook();
}

void AIActionMapWidget::keysEscapePressed()
{
    closeAllPickers(nullptr, false);
    m_bridge.call(m_sceneRoot, "hideAllPicker");
    QObject *deck = m_bridge.find(QStringLiteral("menu_content_"));
    if (deck && m_bridge.read(deck, "isInSourceDragOperation").toBool()) {
        m_bridge.call(deck, "cancelSourceDrag");
        return;
    }
    // The drag source is a guarded pointer: a rebuild since the drag leaves it empty.
    if (m_dragSourceNode && m_bridge.read(m_dragSourceNode, "inDragOperation").toBool()) {
        m_bridge.call(m_dragSourceNode, "cancelDrag");
        removeMapDropTargetMarker();
        return;
    }
    emit escapePressed();
}

// ---------------------------------------------------------------------------------------------
// Focus, swipes and read-only state

void AIActionMapWidget::focusItem(QQuickItem *node)
{
    if (node) {
        selectIndex(m_bridge.read(node, "itemModelIndex").value<QModelIndex>());
        centerOn(int(node->x()), int(node->y()));
    }
    setFocus(Qt::MouseFocusReason);
}

void AIActionMapWidget::setFocus(Qt::FocusReason reason)
{
    Q_UNUSED(reason)
    if (qobject_cast<QApplication *>(QCoreApplication::instance())) {
        if (QWidget *focused = QApplication::focusWidget())
            focused->clearFocus();
    }
    if (selectionCount() == 0) {
        if (QQuickItem *container = mapContainer())
            m_bridge.call(container, "setFocus");
    }
}

void AIActionMapWidget::clearFocus()
{
    deselectAll(QString());
}

void AIActionMapWidget::focusSearchField()
{
    if (!m_bridge.find(QStringLiteral("searchFieldFrame")))
        return;
    setFocus(Qt::MouseFocusReason);
    m_bridge.callNamed(QStringLiteral("mapExtScopeBar"), "activateSearch");
}

QString AIActionMapWidget::searchText()
{
    return m_bridge.readNamed(QStringLiteral("searchFieldInput"), "text").toString();
}

void AIActionMapWidget::setSearchText(QString text)
{
    QObject *input = m_bridge.find(QStringLiteral("searchFieldInput"));
    if (!input)
        return;
    const bool shown = m_bridge.read(input, "text").toString() == text;
    m_bridge.write(input, "text", text);
    // Only a text the field did not hold opens it: every reload of a running search writes the
    // same text again, and opening the field then would take the keys from the map after each
    // click and start the search once more when the field loses them.
    if (!text.isEmpty() && !shown)
        m_bridge.callNamed(QStringLiteral("mapExtScopeBar"), "activateSearch");
}

void AIActionMapWidget::showInputMethod()
{
    m_bridge.call(m_rootObject, "showInputMethod");
}

void AIActionMapWidget::hideInputMethod()
{
    m_bridge.call(m_rootObject, "hideInputMethod");
}

void AIActionMapWidget::endSwipeForAllNodes(QQuickItem *except)
{
    for (int i = 0; i < m_nodes.size(); ++i) {
        QQuickItem *node = m_nodes.at(i);
        if (!node || node == except || (i == 0 && m_mapStyle == XA_MapStyle_Tree))
            continue;
        m_bridge.call(node, "endSwipeAction");
        m_bridge.call(node, "hideAccessoryButtons");
    }
}

void AIActionMapWidget::hideAccessoryButtons()
{
    for (const QPointer<QQuickItem> &node : qAsConst(m_nodes)) {
        if (node && m_bridge.read(node, "itemType").toString().isEmpty()
            && m_bridge.read(node, "accessoryButtonVisible").toBool())
            m_bridge.call(node, "hideAccessoryButtons");
    }
}

int AIActionMapWidget::itemDoubleClickDefaultBehaviour()
{
    return XASettingDefaults::readInt(QStringLiteral("itemDefaultEditor"));
}

void AIActionMapWidget::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    m_bridge.call(mapContainer(), readOnly ? "disableDropMode" : "enableDropMode");
    m_bridge.writeNamed(QStringLiteral("mapExtTopBar"), "projectIsReadOnly", readOnly);
}

// ---------------------------------------------------------------------------------------------
// In-place editing

void AIActionMapWidget::edit()
{
    if (m_readOnly)
        return;
    saveCachedUpdate();
    QQuickItem *node = currentItem();
    if (!node)
        return;
    if (!makeEditable(m_bridge.read(node, "itemModelIndex").value<QModelIndex>()))
        return;
    ensureVisible(node);
    m_bridge.call(node, "select", { false });
    QTimer::singleShot(10, this, &AIActionMapWidget::_startEditCurrentItem);
}

void AIActionMapWidget::_startEditCurrentItem()
{
    m_bridge.call(currentItem(), "startEdit");
}

bool AIActionMapWidget::makeEditable(QModelIndex index)
{
    if (!m_model)
        return false;
    if (!index.isValid())
        return true;
    if (!isTaskWritable(index))
        return false;
    const QString repeatSuper
        = index.sibling(index.row(), ActionModel::getColumnForFieldName(QStringLiteral("repeat_super_uid")))
              .data(Qt::EditRole)
              .toString();
    const QString repeatDate
        = index.sibling(index.row(), ActionModel::getColumnForFieldName(QStringLiteral("repeat_dt")))
              .data(Qt::EditRole)
              .toString();
    if (repeatDate.isEmpty() || !repeatSuper.isEmpty())
        return true;
    // A shown occurrence of a repeating task becomes a task of its own before it is changed.
    if (!m_model->createRepeatPatternInstance(index))
        return false;
    update(index);
    emit itemCountInListChanged(index.sibling(index.row(), 2).data().toString(),
                                index.sibling(index.row(), 3).data().toString());
    return true;
}

void AIActionMapWidget::endEdit(bool success)
{
    m_bridge.call(m_sceneRoot, "endMenuGridEdit", { success });
    if (QQuickItem *node = currentItem()) {
        m_bridge.call(node, "endEdit", { success });
        // Cancelling must cancel the inspector's title too, not commit what was half typed.
        m_bridge.callNamed(kInspector, "deactivateEdit", { success });
    }
}

bool AIActionMapWidget::isEditing()
{
    QQuickItem *node = currentItem();
    if (!node)
        return false;
    if (m_bridge.read(node, "isEditing").toBool())
        return true;
    return m_bridge.readNamed(kInspector, "isEditing").toBool();
}

void AIActionMapWidget::editCurrentProject()
{
    if (m_readOnly)
        return;
    saveCachedUpdate();
    QTimer::singleShot(150, this, &AIActionMapWidget::_startEditCurrentProject);
}

void AIActionMapWidget::_startEditCurrentProject()
{
    QObject *deck = m_bridge.find(QStringLiteral("menu_content_"));
    if (!deck)
        return;
    setFocus(Qt::MouseFocusReason);
    m_bridge.call(deck, "startEdit");
}

void AIActionMapWidget::editInspectorTitle()
{
    QTimer::singleShot(1, this, &AIActionMapWidget::_editInspectorTitle);
}

void AIActionMapWidget::_editInspectorTitle()
{
    if (isInspectorExpanded())
        m_bridge.callNamed(kInspector, "editTitle");
}

// ---------------------------------------------------------------------------------------------
// Text commands: the title being edited on the current node, else in the inspector

namespace {
QObject *editTarget(MapSceneBridge &bridge, QQuickItem *node)
{
    if (!node)
        return nullptr;
    if (bridge.read(node, "isEditing").toBool())
        return node;
    QObject *inspector = bridge.find(kInspector);
    return bridge.read(inspector, "isEditing").toBool() ? inspector : nullptr;
}
}

bool AIActionMapWidget::hasSelectedText()
{
    QQuickItem *node = currentItem();
    if (!node)
        return false;
    return m_bridge.call(node, "hasSelectedText").toBool()
        || m_bridge.callNamed(kInspector, "hasSelectedText").toBool();
}

QString AIActionMapWidget::selectedText()
{
    QQuickItem *node = currentItem();
    if (!node)
        return QString();
    const QString text = m_bridge.call(node, "selectedText").toString();
    return text.isEmpty() ? m_bridge.callNamed(kInspector, "selectedText").toString() : text;
}

void AIActionMapWidget::copySelectedText()
{
    if (hasSelectedText())
        copyTextToClipboard(selectedText());
}

void AIActionMapWidget::cutSelectedText()
{
    QQuickItem *node = currentItem();
    if (!node)
        return;
    QObject *source = m_bridge.call(node, "hasSelectedText").toBool() ? static_cast<QObject *>(node)
                                                                       : m_bridge.find(kInspector);
    const QString text = m_bridge.call(source, "selectedText").toString();
    m_bridge.call(source, "deleteSelectedText");
    if (!text.isEmpty())
        copyTextToClipboard(text);
}

void AIActionMapWidget::pasteText()
{
    QObject *target = editTarget(m_bridge, currentItem());
    if (target)
        m_bridge.call(target, "pasteText", { QGuiApplication::clipboard()->text(QClipboard::Clipboard) });
}

void AIActionMapWidget::selectAllText()
{
    m_bridge.call(editTarget(m_bridge, currentItem()), "selectAll");
}

void AIActionMapWidget::undoText()
{
    m_bridge.call(editTarget(m_bridge, currentItem()), "undo");
}

void AIActionMapWidget::redoText()
{
    m_bridge.call(editTarget(m_bridge, currentItem()), "redo");
}

bool AIActionMapWidget::isUndoTextAvailable()
{
    return m_bridge.call(editTarget(m_bridge, currentItem()), "isUndoAvailable").toBool();
}

bool AIActionMapWidget::isRedoTextAvailable()
{
    return m_bridge.call(editTarget(m_bridge, currentItem()), "isRedoAvailable").toBool();
}

void AIActionMapWidget::copyTextToClipboard(QString text)
{
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}
