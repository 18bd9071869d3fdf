// The nodes of the map and their items: every shown row has a node with its place, size and state;
// its QML item is made while the node lies in the view or one view around it, and let go once it
// lies further away. Finding nodes by uid, index, item and point works on the nodes.

#include "aiactionmapwidget.h"

#include "actionitem.h"
#include "actionmodel.h"
#include "freedmemory.h"
#include "mapnodeitem.h"
#include "xaplatform.h"
#include "xatheme.h"

#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QScreen>
#include <QSet>

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace {
// Size classes: what sizes an item besides the map's settings.
enum KindBit { TreeRow = 1, Header = 2, HasNote = 4, ShowsPreview = 8 };

// A node's values are its row's as the row holds them now (a repeat occurrence made a task of its
// own has a new uid); the root's are kept apart; the dashboard's rows know theirs.
QString rowText(const ActionItem *row, const QQuickItem *item, int column, const char *property)
{
    if (row)
        return row->text(column);
    return item ? item->property(property).toString() : QString();
}
}

// ---------------------------------------------------------------------------------------------
// Nodes and their items

QString AIActionMapWidget::nodeText(int position, int column, const QString &root, const char *property) const
{
    if (position < 0 || position >= m_mapNodes.size())
        return QString();
    if (position == 0 && !m_eagerNodes)
        return root;
    return rowText(m_nodeRows.at(position), m_nodeItems.value(position), column, property);
}

QString AIActionMapWidget::nodeUID(int position) const
{
    return nodeText(position, 2, m_rootUID, "itemUID");
}

QString AIActionMapWidget::nodeProject(int position) const
{
    return nodeText(position, 3, m_rootProject, "itemProjectUID");
}

QString AIActionMapWidget::nodeType(int position) const
{
    return nodeText(position, 1, m_rootType, "itemType");
}

QRect AIActionMapWidget::nodeGeometry(int position) const
{
    if (position < 0 || position >= m_mapNodes.size())
        return QRect();
    const MapNode &node = m_mapNodes.at(position);
    return QRect(node.x, node.y, node.width, node.height);
}

QList<QQuickItem *> AIActionMapWidget::nodes() const
{
    QList<QQuickItem *> result;
    QVector<int> positions = m_itemPositions;
    std::sort(positions.begin(), positions.end());
    for (int position : qAsConst(positions)) {
        if (QQuickItem *item = m_nodeItems.value(position))
            result.append(item);
    }
    return result;
}

QList<XAGraphicsLineItem *> AIActionMapWidget::connections() const
{
    QList<XAGraphicsLineItem *> result;
    for (const MapLine &line : m_lines) {
        if (line.item)
            result.append(line.item.data());
    }
    return result;
}

QQuickItem *AIActionMapWidget::existingItem(int position) const
{
    return m_nodeItems.value(position).data();
}

QQuickItem *AIActionMapWidget::nodeItem(int position)
{
    if (position < 0 || position >= m_mapNodes.size())
        return nullptr;
    if (QQuickItem *item = m_nodeItems.value(position))
        return item;
    makeItems({ position });
    return existingItem(position);
}

QModelIndex AIActionMapWidget::nodeIndex(int position) const
{
    if (position < 0 || position >= m_mapNodes.size())
        return QModelIndex();
    // The dashboard's rows belong to their panels' models; their items know their rows.
    if (m_eagerNodes) {
        const QQuickItem *item = m_nodeItems.value(position);
        return item ? item->property("itemModelIndex").value<QModelIndex>() : QModelIndex();
    }
    const ActionItem *row = m_nodeRows.value(position);
    return row && m_model ? m_model->indexForItem(const_cast<ActionItem *>(row)) : QModelIndex();
}

void AIActionMapWidget::indexNodePositions()
{
    if (m_positionsIndexed)
        return;
    ++m_nodeIndexBuilds;
    m_positionByUID.reserve(m_mapNodes.size());
    // The first node of a uid answers for it, as a walk of the list would: written last.
    for (int i = m_mapNodes.size() - 1; i >= 0; --i)
        m_positionByUID.insert(nodeUID(i), i);
    m_positionsIndexed = true;
}

void AIActionMapWidget::forgetNodePositions()
{
    m_positionByUID = QHash<QString, int>();
    m_positionsIndexed = false;
}

int AIActionMapWidget::nodePosition(const QString &uid)
{
    if (m_mapNodes.isEmpty() || uid.isEmpty())
        return -1;
    // The dashboard's rows belong to their panels' models: a table of them, a few dozen.
    if (m_eagerNodes || !m_model) {
        indexNodePositions();
        const int found = m_positionByUID.value(uid, -1);
        if (found >= 0 && nodeUID(found) == uid)
            return found;
        for (int i = 0; i < m_mapNodes.size(); ++i) {
            if (nodeUID(i) == uid) {
                m_positionByUID.insert(uid, i);
                return i;
            }
        }
        return -1;
    }
    if (nodeUID(0) == uid)
        return 0;
    // The model knows the rows of a uid, a repeat occurrence that became a task of its own among
    // them; their nodes are found by a scan of the nodes' rows. A table by uid would have to be
    // built over the whole list and moved at each row added or removed in place.
    int first = -1;
    for (const ActionItem *row : m_model->rowsWithUID(uid)) {
        const int at = m_nodeRows.indexOf(row);
        if (at > 0 && (first < 0 || at < first))
            first = at;
    }
    // A node whose row has left the model keeps its item's uid until the map follows.
    const int end = first < 0 ? m_mapNodes.size() : first;
    for (int i = 1; i < end; ++i) {
        if (!m_nodeRows.at(i) && nodeUID(i) == uid)
            return i;
    }
    return first;
}

int AIActionMapWidget::nodePositionOfIndex(const QModelIndex &index)
{
    if (!index.isValid())
        return -1;
    if (m_eagerNodes || index.model() != m_model) {
        for (int i = 0; i < m_mapNodes.size(); ++i) {
            const QModelIndex nodeIndex = this->nodeIndex(i);
            if (nodeIndex.isValid() && nodeIndex.parent() == index.parent() && nodeIndex.row() == index.row())
                return i;
        }
        return -1;
    }
    // A scan of one block of pointers: quicker than keeping a table of every row.
    return m_nodeRows.indexOf(static_cast<const ActionItem *>(index.internalPointer()));
}

int AIActionMapWidget::nodePositionOfItem(const QQuickItem *item)
{
    if (!item)
        return -1;
    const int found = nodePosition(item->property("itemUID").toString());
    if (found >= 0 && m_nodeItems.value(found) == item)
        return found;
    for (int position : qAsConst(m_itemPositions)) {
        if (m_nodeItems.value(position) == item)
            return position;
    }
    return -1;
}

int AIActionMapWidget::currentNodePosition()
{
    return nodePositionOfIndex(currentIndex());
}

QQuickItem *AIActionMapWidget::currentExistingItem()
{
    return existingItem(currentNodePosition());
}

bool AIActionMapWidget::isRootItem(const QQuickItem *item) const
{
    return item && !m_mapNodes.isEmpty() && m_nodeItems.value(0) == item;
}

void AIActionMapWidget::clearNodes()
{
    // The rows of a list going away: their memory goes back once the next one rests.
    if (m_mapNodes.size() > 1)
        FreedMemory::releaseSoon();
    // First the items that hang in the container, in its order: each is then the first of the
    // container's children, which it leaves at once (taken in any other order, each would be
    // searched for among the others).
    std::vector<QQuickItem *> ours;
    ours.reserve(size_t(m_itemPositions.size() + m_lines.size()));
    for (int position : qAsConst(m_itemPositions)) {
        if (QQuickItem *item = m_nodeItems.value(position))
            ours.push_back(item);
    }
    for (const MapLine &line : qAsConst(m_lines)) {
        if (line.item)
            ours.push_back(line.item.data());
    }
    if (QQuickItem *container = mapContainer()) {
        // One sorted block instead of a hash: no allocation per item on the way to deleting them.
        std::sort(ours.begin(), ours.end());
        QVector<QPointer<QQuickItem>> inOrder;
        inOrder.reserve(int(ours.size()));
        for (QQuickItem *child : container->childItems()) {
            if (std::binary_search(ours.cbegin(), ours.cend(), child))
                inOrder.append(child);
        }
        for (const QPointer<QQuickItem> &item : qAsConst(inOrder))
            delete item.data();
    }
    for (const QPointer<QQuickItem> &item : qAsConst(m_nodeItems))
        delete item.data();
    for (const MapLine &line : qAsConst(m_lines))
        delete line.item.data();
    // The memory of a long map goes with it.
    m_mapNodes = QVector<MapNode>();
    m_nodeRows = QVector<const ActionItem *>();
    m_nodeItems.clear();
    m_lines = QVector<MapLine>();
    m_itemPositions.clear();
    m_eagerNodes = false;
    forgetNodePositions();
}

void AIActionMapWidget::forgetAllRows()
{
    std::fill(m_nodeRows.begin(), m_nodeRows.end(), nullptr);
}

void AIActionMapWidget::forgetRows(const QVector<const ActionItem *> &gone)
{
    if (gone.isEmpty())
        return;
    const QSet<const ActionItem *> set(gone.cbegin(), gone.cend());
    for (const ActionItem *&row : m_nodeRows) {
        if (row && set.contains(row))
            row = nullptr;
    }
}

void AIActionMapWidget::rowsAboutToGo(const QModelIndex &parent, int first, int last)
{
    if (!m_model)
        return;
    QVector<const ActionItem *> gone;
    QVector<const ActionItem *> pending;
    const ActionItem *parentRow = m_model->itemForIndex(parent);
    // One task row at the top of a list, without rows below it: its node can go alone.
    m_leavingPosition = -1;
    if (m_followRemoval && !parent.isValid() && first == last && m_mapStyle == XA_MapStyle_Tree && !m_eagerNodes
        && !m_building && !m_refreshing && !m_startupPrepIsRunning && parentRow) {
        const ActionItem *row = parentRow->child(first);
        const bool leaf = row && row->childCount() == 0 && row->kind() == ActionItem::TaskRow;
        const int position = leaf ? m_nodeRows.indexOf(row) : -1;
        if (position >= 1 && m_mapNodes.at(position).level == 1 && !m_mapNodes.at(position).hasChildren)
            m_leavingPosition = position;
    }
    for (int row = first; parentRow && row <= last; ++row) {
        if (const ActionItem *child = parentRow->child(row))
            pending.append(child);
    }
    while (!pending.isEmpty()) {
        const ActionItem *row = pending.takeLast();
        gone.append(row);
        for (const ActionItem *child : row->children())
            pending.append(child);
    }
    forgetRows(gone);
}

void AIActionMapWidget::rowsCameIn(const QModelIndex &parent, int first, int last)
{
    if (!followRowInPlace(parent, first, last))
        return;
    // The model's change of layout that comes with the row is taken as done.
    m_rowFollowedInPlace = true;
    deferStep(0, [this]() { m_rowFollowedInPlace = false; });
}

void AIActionMapWidget::rowsWentOut(const QModelIndex &parent, int first, int last)
{
    Q_UNUSED(parent)
    Q_UNUSED(first)
    Q_UNUSED(last)
    const int position = std::exchange(m_leavingPosition, -1);
    if (position < 1 || position >= m_mapNodes.size() || m_nodeRows.at(position) || m_building || m_refreshing)
        return;
    // The nodes below move up by the room the node took: the node after it stood that much lower.
    const bool lastNode = position + 1 >= m_mapNodes.size();
    const int room = lastNode ? 0 : m_mapNodes.at(position + 1).y - m_mapNodes.at(position).y;
    releaseItem(position);
    m_mapNodes.remove(position);
    m_nodeRows.remove(position);
    // The items below move up one position.
    QHash<int, QPointer<QQuickItem>> items;
    items.reserve(m_nodeItems.size());
    for (auto it = m_nodeItems.cbegin(); it != m_nodeItems.cend(); ++it)
        items.insert(it.key() > position ? it.key() - 1 : it.key(), it.value());
    m_nodeItems = items;
    for (int &itemPosition : m_itemPositions) {
        if (itemPosition > position)
            --itemPosition;
    }
    forgetNodePositions();
    if (lastNode) {
        placeListNodes(position, position - 1);
    } else {
        for (int i = position; i < m_mapNodes.size(); ++i)
            m_mapNodes[i].y -= room;
        m_maxY -= room;
    }
    syncItemsToNodes();
    setMapSizeByMax(m_maxX, m_maxY, false, true);
    refreshViewport();
    // The task panel shows what is selected now, as after a rebuild.
    syncDisplayWithSelectionModel();
    ++m_rowsFollowedOut;
    // The model's change of layout that comes with the removal is taken as done.
    m_rowFollowedInPlace = true;
    deferStep(0, [this]() { m_rowFollowedInPlace = false; });
}

bool AIActionMapWidget::followRowInPlace(const QModelIndex &parent, int first, int last)
{
    // One task row at the top of a list; a map's lines and rows below others are built again.
    if (!m_model || parent.isValid() || first != last || m_mapStyle != XA_MapStyle_Tree || m_eagerNodes
        || m_building || m_refreshing || m_startupPrepIsRunning || m_mapNodes.isEmpty())
        return false;
    const ActionItem *top = m_model->itemForIndex(QModelIndex());
    const ActionItem *row = top ? top->child(first) : nullptr;
    if (!row || row->childCount() > 0 || row->kind() != ActionItem::TaskRow)
        return false;
    // Its node goes before the node of the row after it, or last.
    int position = m_mapNodes.size();
    if (first + 1 < top->childCount()) {
        position = m_nodeRows.indexOf(top->child(first + 1));
        if (position < 1)
            return false;
    } else if (first > 0 && !m_nodeRows.contains(top->child(first - 1))) {
        return false;
    }
    MapNode node;
    node.level = 1;
    const int traits = row->traits();
    node.header = (traits & ActionItem::HeaderRow) != 0;
    node.kind = quint8(sizeKindOf(node.header, traits));
    m_mapNodes.insert(position, node);
    m_nodeRows.insert(position, row);
    // Before a row of its level the node takes that row's place, and the nodes from there move
    // down by the room it takes; otherwise the list is placed again.
    bool placed = false;
    if (position + 1 < m_mapNodes.size() && m_mapNodes.at(position + 1).level == 1) {
        MapNode &added = m_mapNodes[position];
        const MapNode &next = m_mapNodes.at(position + 1);
        added.x = next.x;
        added.y = next.y;
        added.width = next.width;
        added.height = nodeSize(position).height();
        const int room = m_listRowSpacing + added.height;
        for (int i = position + 1; i < m_mapNodes.size(); ++i)
            m_mapNodes[i].y += room;
        m_maxY += room;
        m_tallestNode = qMax(m_tallestNode, added.height);
        placed = true;
    }
    // The items below move down one position.
    QHash<int, QPointer<QQuickItem>> items;
    items.reserve(m_nodeItems.size());
    for (auto it = m_nodeItems.cbegin(); it != m_nodeItems.cend(); ++it)
        items.insert(it.key() >= position ? it.key() + 1 : it.key(), it.value());
    m_nodeItems = items;
    for (int &itemPosition : m_itemPositions) {
        if (itemPosition >= position)
            ++itemPosition;
    }
    forgetNodePositions();
    if (!placed)
        placeListNodes(position, position);
    syncItemsToNodes();
    setMapSizeByMax(m_maxX, m_maxY, false, true);
    refreshViewport();
    return true;
}

void AIActionMapWidget::rowsWereMoved(const QModelIndex &parent, int start, int end, const QModelIndex &destination,
                                      int row)
{
    if (!followMoveInPlace(parent, start, end, destination, row))
        layoutChanged();
}

bool AIActionMapWidget::followMoveInPlace(const QModelIndex &parent, int start, int end,
                                          const QModelIndex &destination, int row)
{
    // One row at the top of a list, it and the rows it passed without rows below them; a map's
    // lines are built again.
    if (!m_model || parent.isValid() || destination.isValid() || start != end || m_mapStyle != XA_MapStyle_Tree
        || m_eagerNodes || m_building || m_refreshing || m_startupPrepIsRunning || m_mapNodes.isEmpty())
        return false;
    const ActionItem *top = m_model->itemForIndex(QModelIndex());
    const int now = row > start ? row - 1 : row;
    const bool down = now > start;
    const int low = qMin(start, now);
    const int count = qAbs(now - start) + 1;
    const ActionItem *moved = top ? top->child(now) : nullptr;
    const int at = moved ? m_nodeRows.indexOf(moved) : -1;
    if (count < 2)
        return true;
    if (at < 1)
        return false;
    // The block of nodes as it stood: the moved row's first (moved down) or last (moved up).
    const int first = down ? at : at - (count - 1);
    if (first < 1 || first + count > m_mapNodes.size())
        return false;
    for (int i = 0; i < count; ++i) {
        const ActionItem *was = down ? (i == 0 ? moved : top->child(low + i - 1))
                                     : (i == count - 1 ? moved : top->child(low + i + 1));
        const MapNode &node = m_mapNodes.at(first + i);
        if (!was || was->childCount() > 0 || m_nodeRows.at(first + i) != was || node.level != 1 || node.hasChildren)
            return false;
    }
    const int last = first + count - 1;
    const int blockTop = m_mapNodes.at(first).y;
    const int blockBottom = m_mapNodes.at(last).y + m_listRowSpacing + nodeSize(last).height();
    const auto rotate = [&](auto &nodes) {
        if (down)
            std::rotate(nodes.begin() + first, nodes.begin() + first + 1, nodes.begin() + last + 1);
        else
            std::rotate(nodes.begin() + first, nodes.begin() + last, nodes.begin() + last + 1);
    };
    rotate(m_mapNodes);
    rotate(m_nodeRows);
    const auto shifted = [&](int position) {
        if (position < first || position > last)
            return position;
        if (down)
            return position == first ? last : position - 1;
        return position == last ? first : position + 1;
    };
    QHash<int, QPointer<QQuickItem>> items;
    items.reserve(m_nodeItems.size());
    for (auto it = m_nodeItems.cbegin(); it != m_nodeItems.cend(); ++it)
        items.insert(shifted(it.key()), it.value());
    m_nodeItems = items;
    for (int &itemPosition : m_itemPositions)
        itemPosition = shifted(itemPosition);
    forgetNodePositions();
    // The block keeps its height: only its own nodes take new places, one below the other.
    int y = blockTop;
    for (int position = first; position <= last; ++position) {
        MapNode &node = m_mapNodes[position];
        node.y = y;
        y += m_listRowSpacing + nodeSize(position).height();
    }
    if (y != blockBottom)
        placeListNodes(first, last);
    syncItemsToNodes();
    refreshViewport();
    return true;
}

// ---------------------------------------------------------------------------------------------
// Sizes

int AIActionMapWidget::sizeKindOf(bool header, int rowTraits) const
{
    int kind = m_mapStyle > XA_MapStyle_WBS ? TreeRow : 0;
    if (header)
        kind |= Header;
    if (rowTraits & ActionItem::HasNote) {
        kind |= HasNote;
        if (m_numberOfPreviewLines > 0 && (rowTraits & ActionItem::NoteShows))
            kind |= ShowsPreview;
    }
    return kind;
}

void AIActionMapWidget::checkSizeSignature()
{
    // What sizes the items besides their kind; the sizes learnt stay while it stays.
    const QFont notes = m_lookups.notesFont();
    const QString signature = QStringLiteral("%1/%2/%3/%4/%5/%6/%7/%8")
                                  .arg(m_mapStyle)
                                  .arg(m_scale)
                                  .arg(m_viewScale)
                                  .arg(m_numberOfPreviewLines)
                                  .arg(notes.pixelSize())
                                  .arg(notes.pointSizeF())
                                  .arg(XAPlatform::platformID())
                                  .arg(m_nodeStyle);
    if (signature == m_sizeSignature)
        return;
    m_sizeSignature = signature;
    m_kindSizesChanged = true;
    std::fill(std::begin(m_kindKnown), std::end(m_kindKnown), false);
    std::fill(std::begin(m_kindLearnt), std::end(m_kindLearnt), false);
}

QSize AIActionMapWidget::estimatedSize(int kind)
{
    // The sizes the program's own items give themselves, until an item of the kind tells.
    const double s = m_scale;
    const QFont notes = m_lookups.notesFont();
    qreal previewPixels = notes.pixelSize();
    XATheme *theme = MapNodeItem::themeFor(m_sceneRoot ? static_cast<QObject *>(m_sceneRoot.data()) : this);
    const QString os = theme ? theme->platformOS() : QString();
    if (kind & TreeRow) {
        if (previewPixels <= 0) {
            const QScreen *screen = QGuiApplication::primaryScreen();
            previewPixels = notes.pointSizeF() * (screen ? screen->logicalDotsPerInchY() : 96) / 72;
        }
        const bool touch = os == QLatin1String("ios") || os == QLatin1String("android");
        qreal height = (touch ? 48 : 44) * s;
        if (kind & ShowsPreview)
            height += previewPixels * 1.2 * m_numberOfPreviewLines + 8 * s;
        if (os == QLatin1String("windows"))
            height += 5 * s;
        else if (os == QLatin1String("winrt"))
            height += 4 * s;
        return QSize(int(300 * s), int(height));
    }
    qreal height = 28 * s;
    if (m_numberOfPreviewLines > 0) {
        height = std::floor(int(28 * s) + 40 * s + 1.2 * previewPixels * m_numberOfPreviewLines);
        if (XAPlatform::platformID() == QLatin1String("WIN"))
            height += 5 * s;
    }
    return QSize(int(std::ceil(300 * s)), int(qMax(height, 28 * s)));
}

QSize AIActionMapWidget::nodeSize(int position)
{
    const MapNode &node = m_mapNodes.at(position);
    if (node.measured)
        return QSize(node.width, node.height);
    if (!m_kindKnown[node.kind]) {
        m_kindSizes[node.kind] = estimatedSize(node.kind);
        m_kindKnown[node.kind] = true;
    }
    return m_kindSizes[node.kind];
}

// ---------------------------------------------------------------------------------------------
// The view and the items in it

QRect AIActionMapWidget::viewWindow(int screens)
{
    QObject *view = m_bridge.find(QStringLiteral("mapScrollView"));
    if (!view)
        return QRect(INT_MIN / 4, INT_MIN / 4, INT_MAX / 2, INT_MAX / 2);
    const int x = m_bridge.call(view, "mapX").toInt();
    const int y = m_bridge.call(view, "mapY").toInt();
    int width = m_bridge.read(view, "viewportWidth").toInt();
    int height = m_bridge.read(view, "viewportHeight").toInt();
    // A view not laid out yet counts as large as the scene.
    if (width <= 0 || height <= 0) {
        width = qMax(width, m_sceneRoot ? int(m_sceneRoot->width()) : 0);
        height = qMax(height, m_sceneRoot ? int(m_sceneRoot->height()) : 0);
    }
    if (width <= 0 || height <= 0) {
        width = qMax(width, 1000);
        height = qMax(height, 1000);
    }
    return QRect(x - screens * width, y - screens * height, (2 * screens + 1) * width, (2 * screens + 1) * height);
}

bool AIActionMapWidget::pinned(int position)
{
    if (position == 0 || m_eagerNodes)
        return true;
    QQuickItem *item = existingItem(position);
    if (!item)
        return false;
    // A title being edited and a drag under way stay.
    return item == m_dragSourceNode.data() || m_bridge.read(item, "isEditing").toBool()
        || m_bridge.read(item, "inDragOperation").toBool();
}

void AIActionMapWidget::releaseItem(int position, bool atOnce)
{
    QQuickItem *item = existingItem(position);
    m_nodeItems.remove(position);
    m_itemPositions.removeOne(position);
    if (!item)
        return;
    // The keys go on to the map, as after a click on its background.
    if (item->hasActiveFocus()) {
        if (QQuickItem *container = mapContainer())
            container->forceActiveFocus();
    }
    if (atOnce) {
        delete item;
        return;
    }
    // Out of the scene at once; deleted once the events in hand are done, as it may be the one
    // that called.
    item->setVisible(false);
    item->setParentItem(nullptr);
    item->deleteLater();
}

void AIActionMapWidget::syncItemGeometry(int position)
{
    const MapNode &node = m_mapNodes.at(position);
    QQuickItem *item = existingItem(position);
    if (!item)
        return;
    item->setPosition(QPointF(node.x, node.y));
    if (m_mapStyle == XA_MapStyle_Tree && !qFuzzyCompare(item->width(), qreal(node.width)))
        item->setWidth(node.width);
}

void AIActionMapWidget::syncItemsToNodes()
{
    for (int position : qAsConst(m_itemPositions))
        syncItemGeometry(position);
}

bool AIActionMapWidget::lineShows(int index, const QRect &window) const
{
    const MapLine &line = m_lines.at(index);
    const QRect bounds = QRect(QPoint(line.x, line.y), QPoint(line.x + line.width, line.y + line.height)).normalized();
    if (!bounds.adjusted(-1, -1, 1, 1).intersects(window))
        return false;
    if (line.outermost)
        return true;
    // The part near its own node: the last segment of its shape.
    const int endX = line.x + line.width;
    const int endY = line.y + line.height;
    QRect end;
    switch (line.style) {
    case 0:
        end = QRect(QPoint(line.x + line.width / 2, endY), QPoint(endX, endY));
        break;
    case 1:
        end = QRect(QPoint(endX, line.y + line.height / 2), QPoint(endX, endY));
        break;
    default:
        end = QRect(QPoint(line.x, endY), QPoint(endX, endY));
        break;
    }
    return end.normalized().adjusted(-1, -1, 1, 1).intersects(window);
}

void AIActionMapWidget::makeLine(int line)
{
    const MapLine &shape = m_lines.at(line);
    XAGraphicsLineItem *item
        = createMapConnection(QLine(shape.x, shape.y, shape.x + shape.width, shape.y + shape.height), shape.style);
    m_lines[line].item = item;
}

QQuickItem *AIActionMapWidget::makeNodeItem(int position, bool multiSelection)
{
    const QModelIndex index = nodeIndex(position);
    const ActionItem *row = m_nodeRows.value(position);
    if (!index.isValid() || !row)
        return nullptr;
    const MapNode node = m_mapNodes.at(position);
    const bool list = m_mapStyle == XA_MapStyle_Tree;
    const bool header = node.header;
    const QString uid = row->text(2);
    m_buildRowWidth = list ? node.x + node.width : 0;
    QQuickItem *item = createMapNode(index, uid, row->text(3), row->text(1), row->text(0), node.x, node.y,
                                     list ? titleFontKind(header, node.level) : -1);
    if (!item)
        return nullptr;
    m_nodeItems.insert(position, item);
    m_itemPositions.append(position);
    if (list)
        m_bridge.write(item, "_itemLevel", node.level);
    applyFontSettingsToNode(item, header, node.level);
    // A task's values filled its pill row as it was made.
    if (list && header)
        reloadContextsForNode(item, uid, QStringLiteral("contextPillRect"), QStringLiteral("ALL"), true, false);
    if (node.hasChildren) {
        m_bridge.write(item, "itemHasChildren", true);
        m_bridge.write(item, "itemIsCollapsed", node.collapsed);
    }
    // The selection the item shows, as the display sync would mark it.
    if (!header && m_selectionModel && m_selectionModel->isSelected(index))
        m_bridge.call(item, "select", { multiSelection });
    return item;
}

bool AIActionMapWidget::makeItems(const QVector<int> &positions)
{
    if (positions.isEmpty() || m_mapNodes.isEmpty())
        return false;
    QVector<const ActionItem *> rows;
    rows.reserve(positions.size());
    for (int position : positions)
        rows.append(m_nodeRows.value(position));
    const bool building = m_building;
    const bool lookups = m_lookups.active();
    // Items are made as a build makes them: values of the batch read at once, the shared node
    // values checked once, edits the new items report ignored.
    m_building = true;
    if (!lookups)
        m_lookups.begin(m_model, &rows);
    QObject *view = m_bridge.find(QStringLiteral("mapScrollView"));
    m_buildViewWidth = view ? m_bridge.read(view, "width").toInt() : 0;
    // Selected rows show whether they are one of several, as the display sync marks them.
    int selected = 0;
    if (m_selectionModel) {
        for (const QItemSelectionRange &range : m_selectionModel->selection())
            selected += range.height();
    }
    m_nodeContextSharedChecked = false;
    bool resized = false;
    for (int position : positions) {
        if (position <= 0 || position >= m_mapNodes.size() || m_nodeItems.value(position))
            continue;
        QQuickItem *item = makeNodeItem(position, selected > 1);
        m_nodeContextSharedChecked = true;
        if (!item)
            continue;
        // The item's own size wins over the one its node was placed with; the first item of a
        // kind tells the size of the kind.
        MapNode &node = m_mapNodes[position];
        const QSize made(m_mapStyle == XA_MapStyle_Tree ? node.width : int(item->width()), int(item->height()));
        if (!m_kindLearnt[node.kind]) {
            if (m_kindKnown[node.kind] && m_kindSizes[node.kind] != made)
                m_kindSizesChanged = true;
            m_kindLearnt[node.kind] = true;
            m_kindKnown[node.kind] = true;
            m_kindSizes[node.kind] = made;
        }
        if (made != QSize(node.width, node.height)) {
            node.width = made.width();
            node.height = made.height();
            node.measured = true;
            resized = true;
        }
    }
    if (!lookups)
        m_lookups.end();
    m_nodeContextSharedChecked = false;
    m_buildRowWidth = 0;
    m_buildViewWidth = 0;
    m_building = building;
    return resized;
}

void AIActionMapWidget::refreshViewport()
{
    if (m_refreshing) {
        m_refreshAgain = true;
        return;
    }
    if (m_mapNodes.isEmpty() || m_eagerNodes || m_startupPrepIsRunning)
        return;
    m_refreshing = true;
    bool letGo = false;
    const bool list = m_mapStyle == XA_MapStyle_Tree;
    // A few passes at most: sizes learnt from the items made move the nodes once.
    for (int pass = 0; pass < 8; ++pass) {
        m_refreshAgain = false;
        const QRect window = viewWindow(1);
        QRect keep = window;
        keep.adjust(-window.width() / 6, -window.height() / 6, window.width() / 6, window.height() / 6);
        auto within = [list](const QRect &area, int x, int y, int width, int height) {
            const int top = qMin(y, y + height);
            const int bottom = qMax(y, y + height);
            if (bottom < area.top() || top > area.bottom())
                return false;
            if (list)
                return true;
            const int left = qMin(x, x + width);
            const int right = qMax(x, x + width);
            return right >= area.left() && left <= area.right();
        };
        for (int i = m_itemPositions.size() - 1; i >= 0; --i) {
            const int position = m_itemPositions.at(i);
            const MapNode &node = m_mapNodes.at(position);
            if (!within(keep, node.x, node.y, node.width, node.height) && !pinned(position)) {
                releaseItem(position);
                letGo = true;
            }
        }
        for (int i = 0; i < m_lines.size(); ++i) {
            const MapLine &line = m_lines.at(i);
            const bool near = lineShows(i, window);
            if (near && !line.item)
                makeLine(i);
            else if (!near && line.item && !lineShows(i, keep))
                delete line.item.data();
        }
        QVector<int> wanted;
        int first = 1;
        if (m_nodesByY) {
            // The first node that may reach into the window.
            const int top = window.top() - m_tallestNode;
            auto at = std::lower_bound(m_mapNodes.cbegin() + 1, m_mapNodes.cend(), top,
                                       [](const MapNode &node, int y) { return node.y < y; });
            first = int(at - m_mapNodes.cbegin());
        }
        for (int position = first; position < m_mapNodes.size(); ++position) {
            const MapNode &node = m_mapNodes.at(position);
            if (m_nodesByY && node.y > window.bottom())
                break;
            if (!existingItem(position) && within(window, node.x, node.y, node.width, node.height))
                wanted.append(position);
        }
        const bool resized = makeItems(wanted);
        if (resized) {
            placeNodes();
            syncItemsToNodes();
            setMapSizeByMax(m_maxX, m_maxY, false, true);
        }
        if (!resized && !m_refreshAgain)
            break;
    }
    m_refreshing = false;
    // Rows scrolled past were let go: their memory goes back once the list rests. A refresh that
    // let nothing go (the first rows of a list) leaves the allocator alone.
    if (letGo)
        FreedMemory::releaseSoon();
}

void AIActionMapWidget::viewportResized()
{
    refreshViewport();
}

void AIActionMapWidget::ensureNodeVisible(int position)
{
    if (position < 0 || position >= m_mapNodes.size())
        return;
    scrollIntoView(nodeGeometry(position));
    // The view reports its moves; one that does not still gets its items.
    refreshViewport();
}
