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
// The first two markers stand where a node's uid is expected, the third where a project's uid is.
// The key navigation further down knows rows that are not tasks by the shared prefix INTERNAL, so
// a new marker of this kind has to start with it too.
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
    // maxX and maxY are the extent of the laid out content, and the map style decides what they
    // count for. The list takes its width from the viewport and only its height from maxY, the
    // dashboard stretches its panels and nodes to the viewport, and the other styles let the
    // container grow with the content.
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
        // The flag brackets the resizing steps. All early returns of this branch lie before it is
        // raised, so it cannot stay raised; a return added between here and the end of the branch
        // would have to lower it first.
        m_bridge.write(scrollView, "__readjustingSize", true);
        if (forceYAdjust)
            container->setHeight(maxY);
        if (forceXAdjust)
            container->setWidth(maxX);
        const int viewportWidth = m_bridge.read(scrollView, "viewportWidth").toInt();
        const int viewportHeight = m_bridge.read(scrollView, "viewportHeight").toInt();
        // Content taller than the viewport sets the height itself; shorter content is given the
        // viewport less the action bar. With a viewport of 600 and a bar of 40, a maxY of 900
        // gives 900 and a maxY of 300 gives 560. With a bar of 0 and short content the height
        // stays as it was, or as forceYAdjust has just set it.
        if (maxY > viewportHeight) {
            container->setHeight(maxY);
        } else {
            const int height = viewportHeight - m_bridge.read(m_sceneRoot, "actionBarHeight").toInt();
            if (height != viewportHeight)
                container->setHeight(height);
        }
        // At scale 1 a viewport 400 wide gives rows of 388, or 396 on a tiny screen, and a
        // container of 366 or 374. This also replaces a container width that forceXAdjust set
        // above.
        const int rowWidth = int(viewportWidth - scale * (m_runsOnTinyScreen ? 4 : 12));
        container->setWidth(rowWidth - scale * 22);
        // In the list m_maxX holds the row width last applied. Comparing with it spares a pass
        // over all nodes when only the height changed; forceXAdjust asks for that pass even at an
        // unchanged width.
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
        // Panels leave a scaled margin of 24 to the viewport and nodes another 4 inside their
        // panel: a viewport of 400 at scale 1 gives panels of 376 and nodes of 372. The pointers
        // are guarded, so an item deleted meanwhile reads as null and is passed over.
        const int panelWidth = int(m_bridge.read(scrollView, "viewportWidth").toInt() - scale * 24);
        for (const QPointer<QQuickItem> &panel : qAsConst(m_dashboardPanels)) {
            if (panel)
                panel->setWidth(panelWidth);
        }
        for (const QPointer<QQuickItem> &node : qAsConst(m_nodeItems)) {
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
        // Content smaller than the viewport still gets a container that nearly fills it. At scale
        // 1 and a viewport of 400, a maxX of 300 gives 368, while a maxX of 900 is taken as it is.
        container->setWidth(maxX < viewportWidth ? viewportWidth - int(scale * 32) : maxX);
        container->setHeight(maxY < viewportHeight ? viewportHeight - int(scale * 32) : maxY);
    }
}

namespace {
// How long the size requests must pause, in milliseconds, before the layout runs. Each new request
// starts the wait again, so a steady stream of them closer together than this puts the layout off
// until it ends.
const int kMapSizeSettleMs = 40;
}

void AIActionMapWidget::_adjustMapSizeToMax()
{
    // Runs when the settle timer fires and reads the extents only then, so of a burst of requests
    // just the last stored values are laid out.
    setMapSizeByMax(m_maxX, m_maxY, false, false);
}

void AIActionMapWidget::mapSizeChanged(int maxXOverride, int maxYOverride)
{
    if (m_startupPrepIsRunning)
        return;
    // A negative override keeps the stored extent, so a caller can change one direction alone. The
    // values are stored before the check for a running transition: the layout is skipped then, but
    // the extents are kept for the request that follows it.
    if (maxXOverride >= 0)
        m_maxX = maxXOverride;
    if (maxYOverride >= 0)
        m_maxY = maxYOverride;
    // A side-bar transition ends by asking again, so its steps need no layout of their own.
    if (m_sideBarTransitionRunning)
        return;
    // The timer is made at the first request and belongs to the widget, which deletes it. Being
    // single-shot, it fires once per burst, and start() on a running timer begins its interval
    // anew.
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
    // Starting a transition also drops a layout that was already waiting, since it would run in
    // the middle of the movement. Ending one starts no layout here: whoever ends it has to call
    // mapSizeChanged() after this, not before, or that request is swallowed.
    m_sideBarTransitionRunning = running;
    if (running && m_mapSizeTimer)
        m_mapSizeTimer->stop();
}

namespace {
// The row's width up to the right edge, and the width of the whole scroll view for its margin.
void fitNode(MapSceneBridge &bridge, QQuickItem *node, int width, int containerWidth)
{
    // The width counts from the map's left edge, so an indented row gets less: at x 30 a width of
    // 388 leaves 358, and all rows end at the same right edge. An equal width is not written
    // again.
    const qreal fitted = width - node->x();
    if (!qFuzzyCompare(node->width(), fitted))
        node->setWidth(fitted);
    bridge.write(node, "_itemContainerWidth", containerWidth);
}
}

void AIActionMapWidget::adjustNodeToWidth(QQuickItem *node, int width)
{
    // A width of -1 stands for the stored m_maxX.
    if (width == -1)
        width = m_maxX;
    QObject *scrollView = m_bridge.find(QStringLiteral("mapScrollView"));
    const int containerWidth = scrollView ? m_bridge.read(scrollView, "width").toInt() : m_maxX + 22;
    // This leans on the order of the style values: styles up to and including XA_MapStyle_WBS keep
    // their nodes' own widths. A style added to the enumeration falls on one side or the other by
    // its place.
    if (m_mapStyle > XA_MapStyle_WBS && node)
        fitNode(m_bridge, node, width, containerWidth);
}

void AIActionMapWidget::adjustNodemapToWidth(int width)
{
    if (width == -1)
        width = m_maxX;
    QObject *scrollView = m_bridge.find(QStringLiteral("mapScrollView"));
    const int containerWidth = scrollView ? m_bridge.read(scrollView, "width").toInt() : m_maxX + 22;
    // Every node takes the width; the items that exist are fitted to it.
    if (!m_eagerNodes) {
        // The records carry the width for nodes that have no item yet. With eager nodes they are
        // left alone, as nodePositionAt() then reads the geometry from the items themselves.
        for (MapNode &node : m_mapNodes)
            node.width = width - node.x;
    }
    for (int position : qAsConst(m_itemPositions)) {
        if (QQuickItem *node = existingItem(position))
            fitNode(m_bridge, node, width, containerWidth);
    }
}

void AIActionMapWidget::adjustNodemapByImplicitHeight()
{
    if (m_mapStyle != XA_MapStyle_Tree || m_mapNodes.isEmpty())
        return;
    // The rows stack by their items' heights where they exist, by their kinds' elsewhere.
    for (int position : qAsConst(m_itemPositions)) {
        MapNode &node = m_mapNodes[position];
        QQuickItem *item = existingItem(position);
        // Position 0 is the list's hidden root row and is not measured. The item's height is cut
        // to whole pixels before the comparison, so an item of 40.6 matches a stored 40 and does
        // not count as changed again at each pass.
        if (position > 0 && item && int(item->height()) != node.height) {
            node.height = int(item->height());
            node.measured = true;
        }
    }
    // The order matters: the rows are placed by the new heights first, then the items follow their
    // records, then the container is sized, and the viewport is refreshed last, against the
    // finished layout.
    placeNodes();
    syncItemsToNodes();
    setMapSizeByMax(m_maxX, m_maxY, true, true);
    refreshViewport();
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
    // Puts the point in the middle of the view, then holds the view inside the content. With a
    // view of 400 and content of 1000, point 500 gives 300, point 950 gives 600 instead of 750,
    // and point 100 gives 0. The lower bound is applied last, so content smaller than the view
    // starts at 0.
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
    if (node)
        scrollIntoView(QRect(int(node->x()), int(node->y()), int(node->width()), int(node->height())));
}

void AIActionMapWidget::scrollIntoView(const QRect &area)
{
    QObject *scrollView = m_bridge.find(QStringLiteral("mapScrollView"));
    if (!scrollView)
        return;
    const int x = area.x();
    const int y = area.y();
    const int width = area.width();
    const int height = area.height();
    const int offsetX = m_bridge.call(scrollView, "mapX").toInt();
    const int offsetY = m_bridge.call(scrollView, "mapY").toInt();
    const int contentWidth = m_bridge.call(scrollView, "mapWidth").toInt();
    const int contentHeight = m_bridge.call(scrollView, "mapHeight").toInt();
    const int viewWidth = m_bridge.read(scrollView, "viewportWidth").toInt();
    const int viewHeight = m_bridge.read(scrollView, "viewportHeight").toInt();

    // The margins are plain pixels.
    auto scrollTo = [](int position, int size, int offset, int view, int content) {
        // A position before the view is brought in with 10 pixels to spare, one past its far edge
        // with 20. With a view of 600 at offset 0, a row at 900 of height 40 gives 360, so the
        // view ends at 960 and the row at 940.
        int value = position < offset ? position - 10 : position + size - view + 20;
        // The margin may reach up to 10 pixels past the content; beyond that the view is set flush
        // with the content's end. In the example above, content of 1000 keeps 360, while content
        // of 940 gives 340.
        if (value + view > content + 10)
            value = content - view;
        return qMax(0, value);
    };
    const bool horizontallyVisible = x > offsetX && x + width < offsetX + viewWidth;
    const bool verticallyVisible = y > offsetY && y + height < offsetY + viewHeight;
    // The list is not scrolled sideways, as its rows are fitted to the viewport's width.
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
    refreshViewport();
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
    // expandItem() has to build the very same key to find this one. The check for a key already
    // present keeps each pair in the list once, so a single removal there is enough to expand the
    // item.
    const QString key = uid + QLatin1Char(';') + projectuid;
    if (m_collapsedItemKeys.contains(key))
        return;
    m_collapsedItemKeys.append(key);
    auto reloadLater = [this]() { deferStep(100, [this]() { reloadAndFocusDocument(); }); };
    // The short way below works on a task's subtree in the list alone. Other styles, the two
    // marker rows and a missing model go through a full rebuild, which reads the collapsed keys
    // that were stored just above.
    if (m_mapStyle != XA_MapStyle_Tree || uid == kSectionHeader || uid == kRecentlyCompleted || !m_model) {
        reloadLater();
        return;
    }
    // In the list only the subtree's rows go; the rows below move up, without a rebuild.
    QVector<bool> removed(m_mapNodes.size(), false);
    bool any = false;
    const QStringList subtasks = m_model->getSubtasksUIDListForTaskUID(uid, projectuid);
    // Each subtask's first node, as a lookup by its uid finds it, in one pass over the nodes' rows.
    QSet<QString> left;
    // A lookup from model row to subtask uid. With it the nodes are walked once and matched by
    // pointer, instead of being searched again for each subtask.
    QHash<const ActionItem *, QString> rows;
    for (const QString &subtask : subtasks) {
        if (subtask.isEmpty())
            continue;
        left.insert(subtask);
        for (const ActionItem *row : m_model->rowsWithUID(subtask))
            rows.insert(row, subtask);
    }
    for (int position = 1; position < m_mapNodes.size() && !left.isEmpty(); ++position) {
        const ActionItem *row = m_nodeRows.at(position);
        // A node whose row has left the model keeps its item's uid.
        const QString subtask = row ? rows.value(row) : nodeUID(position);
        // Removing the uid from the set makes only its first node count: a second node with the
        // same uid stays. Rows that are no subtasks yield an empty uid and are passed over, and
        // the loop ends early once the set is empty. It starts at 1, so the root row is never
        // marked.
        if (!subtask.isEmpty() && left.remove(subtask)) {
            removed[position] = true;
            any = true;
        }
    }
    if (any) {
        // Maps old positions to new ones, with -1 for nodes that go. Of five nodes with 2 and 3
        // removed, the entries are 0, 1, -1, -1, 2.
        QVector<int> movedTo(m_mapNodes.size(), -1);
        QVector<MapNode> nodes;
        QVector<const ActionItem *> rows;
        nodes.reserve(m_mapNodes.size());
        rows.reserve(m_mapNodes.size());
        for (int position = 0; position < m_mapNodes.size(); ++position) {
            if (removed.at(position)) {
                // The item is released while m_mapNodes and the item table still use the old
                // numbering; after the swap below, the same position would mean another node.
                releaseItem(position, true);
                continue;
            }
            movedTo[position] = nodes.size();
            const MapNode node = m_mapNodes.at(position);
            nodes.append(node);
            rows.append(m_nodeRows.at(position));
        }
        // m_mapNodes and m_nodeRows run in parallel, and m_nodeItems and m_itemPositions hold
        // positions into them. All four must be renumbered together before anything looks up a
        // node again, or an item would be tied to the wrong task.
        m_mapNodes = nodes;
        m_nodeRows = rows;
        // The items that stay go with their nodes.
        QHash<int, QPointer<QQuickItem>> items;
        m_itemPositions.clear();
        for (auto it = m_nodeItems.cbegin(); it != m_nodeItems.cend(); ++it) {
            const int position = movedTo.value(it.key(), -1);
            if (position >= 0 && it.value()) {
                items.insert(position, it.value());
                m_itemPositions.append(position);
            }
        }
        m_nodeItems = items;
        forgetNodePositions();
    }
    // The position is looked up only now, because removing rows above it would have shifted one
    // taken earlier.
    const int collapsed = nodePosition(uid);
    if (collapsed < 0) {
        reloadLater();
        return;
    }
    m_mapNodes[collapsed].collapsed = true;
    m_bridge.write(existingItem(collapsed), "itemIsCollapsed", true);
    // The rows above and the collapsed row stay; the rows below move up.
    placeListNodes(collapsed + 1, collapsed);
    syncItemsToNodes();
    // Collapsing changes the height of the list but not the width of its rows, so only the height
    // is forced.
    setMapSizeByMax(m_maxX, m_maxY, false, true);
    refreshViewport();
}

void AIActionMapWidget::expandItem(QString uid, QString projectuid)
{
    const QString key = uid + QLatin1Char(';') + projectuid;
    // A key that is not in the list means the item was not collapsed, and nothing is reloaded.
    // There is no short way as in collapseItem(): the nodes of the hidden rows were dropped there,
    // so the map has to be built again to show them.
    if (!m_collapsedItemKeys.removeOne(key))
        return;
    deferStep(100, [this]() { reloadAndFocusDocument(); });
}

// ---------------------------------------------------------------------------------------------
// Finding nodes

QQuickItem *AIActionMapWidget::nodeForUID(QString uid)
{
    return nodeItem(nodePosition(uid));
}

QQuickItem *AIActionMapWidget::nodeForIndex(QModelIndex index)
{
    return nodeItem(nodePositionOfIndex(index));
}

QModelIndex AIActionMapWidget::indexAt(QPoint pos)
{
    // The position is taken as one in the map's own coordinates, with no scroll offset added. The
    // uid and project read from the node are looked up in the model afresh, so the answer is an
    // index of the model as it is now.
    QQuickItem *node = nodeAtPos(pos, false, nullptr);
    if (!node || !m_model)
        return QModelIndex();
    return m_model->indexForUID(m_bridge.read(node, "itemUID").toString(),
                                m_bridge.read(node, "itemProjectUID").toString());
}

QString AIActionMapWidget::rootNodeSectionProjectUID()
{
    // Only a map that begins with a section header has such a project; other maps, and an empty
    // one, give an empty string.
    if (m_mapNodes.isEmpty() || nodeUID(0) != kSectionHeader)
        return QString();
    return nodeProject(0);
}

int AIActionMapWidget::nodePositionAt(const QPoint &pos, const QQuickItem *ignoreNode, NodeSearch search)
{
    // Answers with a node's position, or -1. At finds the node under the point, Above the last one
    // that ends over it, Below the first one that the point is on or shortly above. Since the
    // records are enough for this, nodes without an item are found too.
    const int count = m_mapNodes.size();
    // In the list the first node is the hidden root row.
    const int first = m_mapStyle == XA_MapStyle_Tree ? 1 : 0;
    auto rect = [this](int position) {
        const MapNode &node = m_mapNodes.at(position);
        // The dashboard's rows sit in their panels: their items know where.
        const QQuickItem *item = existingItem(position);
        if (m_eagerNodes && item)
            return QRect(int(item->x()), int(item->y()), int(item->width()), int(item->height()));
        return QRect(node.x, node.y, node.width, node.height);
    };
    auto ignored = [this, ignoreNode](int position) {
        return ignoreNode && existingItem(position) == ignoreNode;
    };
    // The binary search and the early end of the loop hold only while the records are sorted by y.
    // Without that order, or with eager nodes whose items carry their own places, all nodes are
    // walked.
    const bool byY = m_nodesByY && !m_eagerNodes;
    // Where nodes come by their y, the search starts at the first that may reach the point.
    auto firstReaching = [&](int y) {
        if (!byY)
            return first;
        auto at = std::lower_bound(m_mapNodes.cbegin() + first, m_mapNodes.cend(), y,
                                   [](const MapNode &node, int top) { return node.y < top; });
        return int(at - m_mapNodes.cbegin());
    };
    // The farthest a node can matter beyond its own top. With a tallest node of 60 and a spacing
    // of 4, a search for y 500 may start at the first node with y 436 or more: one at 435 ends at
    // 495 at the latest and cannot hold the point.
    const int reach = m_tallestNode + m_listRowSpacing;
    if (search == NodeSearch::Above) {
        // The last node above the point, over its x.
        int from = count - 1;
        // The node found here is the first that starts at or below the point, so those after it
        // cannot lie above and the walk goes upwards from it. The minimum covers a point below all
        // nodes, where the search returns the end.
        if (byY)
            from = qMin(count - 1, firstReaching(pos.y()));
        for (int i = from; i >= first; --i) {
            const QRect r = rect(i);
            if (ignored(i))
                continue;
            // The row must end more than the spacing above the point: with a spacing of 4, a row
            // from 100 to 140 counts for y 145 but not for 144.
            if (r.x() <= pos.x() && pos.x() <= r.x() + r.width() && r.y() + r.height() + m_listRowSpacing < pos.y())
                return i;
        }
        return -1;
    }
    for (int i = firstReaching(pos.y() - reach); i < count; ++i) {
        const QRect r = rect(i);
        // A node this far down cannot match any of the searches, and in sorted order the ones
        // after it lie no higher.
        if (byY && r.y() - reach > pos.y())
            break;
        if (ignored(i))
            continue;
        const bool overX = r.x() <= pos.x() && pos.x() <= r.x() + r.width();
        if (!overX)
            continue;
        if (search == NodeSearch::At && r.y() <= pos.y() && pos.y() <= r.y() + r.height())
            return i;
        // The zone reaches one row height and the spacing above the node's top. A row at 200 of
        // height 40 with a spacing of 4 answers for y from 157 to 240, so a point in the gap over
        // it finds it as well.
        if (search == NodeSearch::Below && r.y() - m_listRowSpacing - r.height() < pos.y() && pos.y() <= r.y() + r.height())
            return i;
    }
    return -1;
}

QQuickItem *AIActionMapWidget::nodeAtPos(QPoint pos, bool adjustScrollViewDisplacement, QQuickItem *ignoreNode)
{
    if (adjustScrollViewDisplacement)
        pos = adjustPointByScrollPosition(pos);
    return nodeItem(nodePositionAt(pos, ignoreNode, NodeSearch::At));
}

// ---------------------------------------------------------------------------------------------
// Selection

void AIActionMapWidget::selectionWillChange()
{
    // A list a picker opened edits the task it was opened for: it closes before another is chosen,
    // by a key as by a click (the close also stores a note still held back).
    closeAllPickers(nullptr, false);
    // Callers run this before they touch the selection model, so that the inspector goes through
    // its data while the old task is still the selected one.
    if (selectionCount() == 1)
        m_bridge.callNamed(kInspector, "reviewAllDataForChanges");
}

void AIActionMapWidget::syncDisplayWithSelectionModel()
{
    // Put off so that the selection is read after the caller has finished changing it; several
    // callers still emit signals or move on to other steps after this call.
    deferStep(1, [this]() { _syncDisplayWithSelectionModel(); });
}

void AIActionMapWidget::_syncDisplayWithSelectionModel()
{
    int count = selectionCount();
    const bool multi = count > 1;
    const bool dashboard = m_model && m_model->selectedProjectUID() == kDashboard;
    const QModelIndex current = m_selectionModel ? m_selectionModel->currentIndex() : QModelIndex();
    // The items that exist show the selection; the others take it when they are made.
    for (int position : qAsConst(m_itemPositions)) {
        QQuickItem *node = existingItem(position);
        // An item with a type is not a task row and takes no part in showing the selection.
        if (!node || !m_bridge.read(node, "itemType").toString().isEmpty())
            continue;
        const QModelIndex index = m_bridge.read(node, "itemModelIndex").value<QModelIndex>();
        bool counts = false;
        if (dashboard) {
            // On the dashboard the current row decides, not the set of selected rows. Moving the
            // current index to the item's own column lets the two be compared whatever column each
            // was made for. A match also makes the count 1 for the side bar, while multi keeps the
            // value it was given before.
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
    // The uid is read before anything is closed or cleared. Column 2 of a row holds it, whichever
    // column the index points to.
    const QString uid = index.isValid() ? index.sibling(index.row(), 2).data().toString() : QString();
    hideContextMenu();
    closeAllPickers(nullptr, false);
    // A modifiers value of -1 means the caller has none to pass on, so the keyboard is asked at
    // this moment.
    if (modifiers == -1)
        modifiers = int(QGuiApplication::keyboardModifiers());
    if (!m_selectionModel)
        return;
    if (!uid.isEmpty()) {
        // Toggling and ranges need an earlier choice to build on. Without a last uid a click with
        // a modifier falls through to the plain branch and selects just that row.
        if (!m_lastSelectedUID.isEmpty() && (modifiers & (Qt::AltModifier | Qt::ControlModifier))) {
            m_selectionModel->select(index, QItemSelectionModel::Toggle | QItemSelectionModel::Rows);
            emit selectionChanged(QModelIndex());
        } else if (!m_lastSelectedUID.isEmpty() && (modifiers & Qt::ShiftModifier)) {
            // The range runs over positions in the map, not over rows of one parent, so it takes
            // in what is shown between the two nodes. select() leaves the current index where it
            // is, and so the next range starts from the same node again.
            const int from = nodePositionOfIndex(index);
            const int to = currentNodePosition();
            if (from < 0 || to < 0)
                return;
            QItemSelection range;
            for (int i = qMin(from, to); i <= qMax(from, to); ++i) {
                const QModelIndex rowIndex = nodeIndex(i);
                if (rowIndex.isValid())
                    range.select(rowIndex, rowIndex);
            }
            m_selectionModel->select(range, QItemSelectionModel::Select | QItemSelectionModel::Rows);
            emit selectionChanged(QModelIndex());
        } else {
            // Cleared first, because kSelectCurrentRow only adds and the former rows would stay
            // selected.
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
    // This adds to what is selected. A caller that wants the index to be the only selected row
    // clears the selection model first, as moveSelection() does.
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
    // The walk goes through the model from its invisible root, level by level, and not through the
    // nodes, so rows without a node in the map, such as those under a collapsed task, are selected
    // as well.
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
    // The last valid row becomes the last selected one, so that a following click with a modifier
    // has an earlier choice to build on.
    for (auto it = flat.crbegin(); it != flat.crend(); ++it) {
        if (it->isValid()) {
            m_lastSelectedUID = it->sibling(it->row(), 2).data().toString();
            break;
        }
    }
    deferStep(1, [this]() { _syncDisplayWithSelectionModel(); });
    hideContextMenu();
    setFocus(Qt::MouseFocusReason);
}

void AIActionMapWidget::deselectAll(QString ignoreUID)
{
    // An open edit is ended before the selection goes, because endEdit() finds its node through
    // the current item.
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
    // The quiet counterpart of deselectAll(): it ends no edit, emits no signal and does not update
    // the items. A caller that needs any of these has to see to it.
    if (m_selectionModel) {
        m_selectionModel->clearCurrentIndex();
        m_selectionModel->clearSelection();
    }
    m_lastSelectedUID.clear();
    hideContextMenu();
}

int AIActionMapWidget::selectionCount()
{
    // selectedRows() counts a row only when all its columns are selected. This is why the
    // selections here are made with the Rows flag; cells selected one by one would count as
    // nothing.
    return m_selectionModel ? m_selectionModel->selectedRows(0).size() : 0;
}

QModelIndex AIActionMapWidget::currentIndex()
{
    // Qt can keep a current index while nothing is selected, and such an index does not count
    // here. The opposite happens after selectAll(), which clears the current index and then
    // selects ranges: the first selected row stands in for it.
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
    const int position = currentNodePosition();
    if (position >= 0)
        return nodeUID(position);
    // Without a map (no scene yet) the task is still current in the model.
    const QModelIndex index = currentIndex();
    return index.isValid() ? index.sibling(index.row(), 2).data().toString() : QString();
}

QString AIActionMapWidget::currentTitle()
{
    // This is the project title shown in the top bar, not the title of the current task.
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
    // Headers are skipped and position 0, the root, is never the answer. The result can lie
    // outside the map: with the root alone it is 1 while the count is 1, so callers must check it
    // against the count.
    const int count = m_mapNodes.size();
    // Every step moves on; after a wrap the walk stops at position 1 at the latest.
    for (int guard = 0; guard <= 2 * count + 2; ++guard) {
        int candidate;
        // In a map of five nodes with a header at 3, the step from 2 gives 4, and the step from 4
        // wraps to 1. Setting breakIndex to 1 accepts position 1 after a wrap even if it is a
        // header, and so the walk cannot circle for ever.
        if (index >= count - 1) {
            candidate = 1;
            breakIndex = 1;
        } else {
            candidate = index + 1;
        }
        if (candidate < 0 || candidate >= count)
            return candidate;
        const bool header = nodeUID(candidate).startsWith(QLatin1String("INTERNAL"));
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
    const int count = m_mapNodes.size();
    for (int guard = 0; guard <= 2 * count + 2; ++guard) {
        int candidate;
        // Wraps from position 1 to the last node. With five nodes and a header at 4, the step from
        // 1 passes over 4 and gives 3. breakIndex remembers where the wrap happened, so a header
        // at 1 is passed over on the first visit and ends the walk on the second.
        if (index < 2) {
            breakIndex = index;
            candidate = count - 1;
        } else {
            candidate = index - 1;
        }
        if (candidate < 0 || candidate >= count)
            return candidate;
        const bool header = nodeUID(candidate).startsWith(QLatin1String("INTERNAL"));
        if (header && !(breakIndex != -1 && breakIndex == candidate)) {
            index = candidate;
            continue;
        }
        return candidate;
    }
    return -1;
}

void AIActionMapWidget::moveSelection(bool down, bool extend)
{
    const int count = m_mapNodes.size();
    const int current = currentNodePosition();
    selectionWillChange();
    int target = -1;
    if (current >= 0) {
        target = down ? indexOfNextTaskInNodemap(current, -1) : indexOfPrevTaskInNodemap(current, -1);
        if (extend) {
            if (target < 0 || target >= count || !m_model || !m_selectionModel)
                return;
            const QString uid = nodeUID(target);
            const QModelIndex index = m_model->indexForUID(uid, nodeProject(target));
            // The target is added and becomes the current row, so the next step goes on from it.
            // Rows taken before stay selected, also when the direction turns. The invalid index in
            // the signal keeps listeners from taking the target for a single choice.
            m_selectionModel->setCurrentIndex(index, kSelectCurrentRow);
            m_lastSelectedUID = uid;
            syncDisplayWithSelectionModel();
            emit selectionChanged(QModelIndex());
            return;
        }
    } else {
        // With no current node, down starts from the root and so tries position 1 first, and up
        // starts past the end and tries the last node first. The walkers may still hand back a
        // header, which is refused here.
        target = down ? indexOfNextTaskInNodemap(0, -1) : indexOfPrevTaskInNodemap(count, -1);
        if (target < 0 || target >= count || nodeUID(target).startsWith(QLatin1String("INTERNAL")))
            return;
    }
    if (target < 0 || target >= count)
        return;
    // selectIndex() only adds, so the old rows have to go first. With nothing selected, its own
    // selectionWillChange() does not ask the inspector a second time.
    if (m_selectionModel)
        m_selectionModel->clear();
    // The row is selected by its index; its item is made as the view reaches it.
    selectIndex(nodeIndex(target));
    ensureNodeVisible(target);
}

void AIActionMapWidget::keysDownPressed(bool shiftModifier, bool altModifier)
{
    // With the root alone there is nothing to move to.
    if (m_mapNodes.size() < 2 || (m_model && m_model->selectedProjectUID() == kDashboard))
        return;
    moveSelection(true, shiftModifier || altModifier);
}

void AIActionMapWidget::keysUpPressed(bool shiftModifier, bool altModifier)
{
    if (m_mapNodes.size() < 2 || (m_model && m_model->selectedProjectUID() == kDashboard))
        return;
    moveSelection(false, shiftModifier || altModifier);
}

void AIActionMapWidget::keysEditPressed()
{
    edit();
}

void AIActionMapWidget::keysDeletePressed()
{
    // The deletion waits for the timer, so the handling of the key press has returned before the
    // row goes.
    QTimer::singleShot(1, this, &AIActionMapWidget::_delSelectedItem);
}

void AIActionMapWidget::keysSelectAll()
{
    selectAll();
}

void AIActionMapWidget::keysExpandPressed()
{
    const int position = currentNodePosition();
    if (position >= 0)
        expandItem(nodeUID(position), nodeProject(position));
}

void AIActionMapWidget::keysCollapsePressed()
{
    const int position = currentNodePosition();
    if (position >= 0)
        collapseItem(nodeUID(position), nodeProject(position));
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
    // Escape works from the outside in: pickers are closed in any case, then a drag in the side
    // menu is cancelled, else a drag in the map, else the selection is cleared. Each cancelled
    // drag returns at once, so the selection outlives that key press.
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
    // Nothing to cancel: Escape clears the selection, as the shortcut page says.
    deselectAll();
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
    // More than the focus goes: deselectAll() also commits an open edit and clears the selection.
    deselectAll(QString());
}

void AIActionMapWidget::focusSearchField()
{
    // Checked before the focus is moved, so that without a search field the widget holding the
    // focus keeps it.
    if (!m_bridge.find(QStringLiteral("searchFieldFrame")))
        return;
    setFocus(Qt::MouseFocusReason);
    m_bridge.callNamed(QStringLiteral("mapExtScopeBar"), "activateSearch");
}

QString AIActionMapWidget::searchText()
{
    return m_bridge.readNamed(QStringLiteral("searchFieldInput"), "text").toString();
}

void AIActionMapWidget::clearSearchText()
{
    m_bridge.callNamed(QStringLiteral("mapExtScopeBar"), "dropSearch");
}

void AIActionMapWidget::setSearchText(QString text)
{
    QObject *input = m_bridge.find(QStringLiteral("searchFieldInput"));
    if (!input)
        return;
    // Compared before the write, as afterwards the field would hold the text in either case.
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
    // Only items that exist can be swiped.
    for (int i : qAsConst(m_itemPositions)) {
        QQuickItem *node = existingItem(i);
        // In the list the item at position 0 is the hidden root row, which has no swipe to end.
        if (!node || node == except || (i == 0 && m_mapStyle == XA_MapStyle_Tree))
            continue;
        m_bridge.call(node, "endSwipeAction");
        m_bridge.call(node, "hideAccessoryButtons");
    }
}

void AIActionMapWidget::hideAccessoryButtons()
{
    for (int position : qAsConst(m_itemPositions)) {
        QQuickItem *node = existingItem(position);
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
    // edit(), editCurrentProject() and commitOpenEdits() all return early once this flag is set.
    // Text still being edited therefore has to be committed before the map is switched to
    // read-only.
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
    // Held back changes are stored first, before the node and its index are read for the edit.
    saveCachedUpdate();
    QQuickItem *node = currentItem();
    if (!node)
        return;
    if (!makeEditable(m_bridge.read(node, "itemModelIndex").value<QModelIndex>()))
        return;
    ensureVisible(node);
    m_bridge.call(node, "select", { false });
    // The edit starts a moment later and asks for the current item again instead of keeping this
    // pointer, since makeEditable() can change the model and with it the items.
    QTimer::singleShot(10, this, &AIActionMapWidget::_startEditCurrentItem);
}

void AIActionMapWidget::_startEditCurrentItem()
{
    m_bridge.call(currentItem(), "startEdit");
}

bool AIActionMapWidget::makeEditable(QModelIndex index)
{
    // False means the edit must not go on: there is no model, the task is not writable, or no
    // instance could be made. An invalid index gives true, as there is nothing to prepare for it.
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
    // With an empty repeat_dt the row is no occurrence, and with a filled repeat_super_uid it is
    // already a task of its own; both can be edited as they are. Only a row with a date and no
    // such uid goes on to be turned into an instance.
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
    // success tells whether the text is kept or dropped. An edit in the menu grid is ended as
    // well, and this happens even when no task is current.
    m_bridge.call(m_sceneRoot, "endMenuGridEdit", { success });
    // An item being edited is never let go: the current one that does not exist edits nothing.
    if (QQuickItem *node = currentExistingItem()) {
        m_bridge.call(node, "endEdit", { success });
        // Cancelling must cancel the inspector's title too, not commit what was half typed.
        m_bridge.callNamed(kInspector, "deactivateEdit", { success });
    }
}

void AIActionMapWidget::commitOpenEdits()
{
    if (m_readOnly)
        return;
    // A reset of the task model clears the selection: the edited node is looked for among all.
    for (const QPointer<QQuickItem> &node : qAsConst(m_nodeItems)) {
        if (node && node->property("isEditing").toBool())
            m_bridge.call(node, "endEdit", { true });
    }
    if (m_bridge.readNamed(kInspector, "isEditing").toBool())
        m_bridge.callNamed(kInspector, "deactivateEdit", { true });
}

bool AIActionMapWidget::isEditing()
{
    QQuickItem *node = currentExistingItem();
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
    // Asked when the timer fires, so an inspector that was folded in the meantime gets no edit.
    if (isInspectorExpanded())
        m_bridge.callNamed(kInspector, "editTitle");
}

// ---------------------------------------------------------------------------------------------
// Text commands: the title being edited on the current node, else in the inspector

namespace {
QObject *editTarget(MapSceneBridge &bridge, QQuickItem *node)
{
    // The node goes before the inspector, and neither is chosen unless it is being edited. Without
    // a current item the answer is null even if the inspector is editing, so the text commands
    // below act only on a task that has its item in the map.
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
    QQuickItem *node = currentExistingItem();
    if (!node)
        return false;
    return m_bridge.call(node, "hasSelectedText").toBool()
        || m_bridge.callNamed(kInspector, "hasSelectedText").toBool();
}

QString AIActionMapWidget::selectedText()
{
    QQuickItem *node = currentExistingItem();
    if (!node)
        return QString();
    // Empty text means nothing is selected in the node, so the inspector is asked next, in the
    // same order as in hasSelectedText().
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
    QQuickItem *node = currentExistingItem();
    if (!node)
        return;
    // Chosen by where text is selected, not by what is being edited as in editTarget(): the
    // inspector is taken whenever the node has no selected text.
    QObject *source = m_bridge.call(node, "hasSelectedText").toBool() ? static_cast<QObject *>(node)
                                                                       : m_bridge.find(kInspector);
    // The text has to be read before it is deleted, as no selection is left to read afterwards.
    // The clipboard is written only when there was some, so a cut without a selection keeps its
    // former content.
    const QString text = m_bridge.call(source, "selectedText").toString();
    m_bridge.call(source, "deleteSelectedText");
    if (!text.isEmpty())
        copyTextToClipboard(text);
}

void AIActionMapWidget::pasteText()
{
    QObject *target = editTarget(m_bridge, currentExistingItem());
    // The clipboard is read here and handed over as an argument, so the node and the inspector
    // take the text in the same way.
    if (target)
        m_bridge.call(target, "pasteText", { QGuiApplication::clipboard()->text(QClipboard::Clipboard) });
}

void AIActionMapWidget::selectAllText()
{
    m_bridge.call(editTarget(m_bridge, currentExistingItem()), "selectAll");
}

void AIActionMapWidget::undoText()
{
    m_bridge.call(editTarget(m_bridge, currentExistingItem()), "undo");
}

void AIActionMapWidget::redoText()
{
    m_bridge.call(editTarget(m_bridge, currentExistingItem()), "redo");
}

bool AIActionMapWidget::isUndoTextAvailable()
{
    return m_bridge.call(editTarget(m_bridge, currentExistingItem()), "isUndoAvailable").toBool();
}

bool AIActionMapWidget::isRedoTextAvailable()
{
    return m_bridge.call(editTarget(m_bridge, currentExistingItem()), "isRedoAvailable").toBool();
}

void AIActionMapWidget::copyTextToClipboard(QString text)
{
    // The Clipboard mode is the one that explicit copy and paste commands use; the separate mouse
    // selection of X11 is left untouched.
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}
