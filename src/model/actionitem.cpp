#include "actionitem.h"

#include "actionmodel.h"
#include "treewalk.h"
#include "xadbhelper.h"

namespace {
const int kUIDColumn = 2;

struct TraitColumns
{
    int type = ActionModel::getColumnForFieldName(QStringLiteral("type"));
    int comment = ActionModel::getColumnForFieldName(QStringLiteral("comment"));
    int noteMark = ActionModel::getColumnForFieldName(QStringLiteral("delegatedto"));
};

const TraitColumns &traitColumns()
{
    static const TraitColumns columns;
    return columns;
}
}

ActionItem::ActionItem(const QVector<QVariant> &data, ActionItem *parent, Kind kind)
    : m_itemData(data)
    , m_parentItem(parent)
    , m_kind(kind)
{
    updateTraits();
}

void ActionItem::updateTraits()
{
    const TraitColumns &col = traitColumns();
    quint8 traits = 0;
    if (!data(col.type).toString().isEmpty())
        traits |= HeaderRow;
    const QString note = data(col.comment).toString();
    if (!note.isEmpty()) {
        traits |= HasNote;
        if (XADBHelper::noteShowsText(note, data(col.noteMark)))
            traits |= NoteShows;
    }
    m_traits = traits;
}

ActionItem::~ActionItem()
{
    // Children first; each takes itself out of the index.
    TreeWalk::deleteSubtrees(takeAllChildren(),
                             [](ActionItem *node) -> QList<ActionItem *> & { return node->m_childItems; });
    if (m_index)
        m_index->remove(text(kUIDColumn), this);
}

void ActionItem::registerSubtree(ActionItemUIDIndex *index)
{
    if (m_childItems.isEmpty()) {
        // The common case of a leaf, without the walk.
        if (m_index == index)
            return;
        if (m_index)
            m_index->remove(text(kUIDColumn), this);
        m_index = index;
        if (index)
            index->insert(text(kUIDColumn), this);
        return;
    }
    // Explicit stack: deep trees must not exhaust the call stack.
    QVector<ActionItem *> stack { this };
    while (!stack.isEmpty()) {
        ActionItem *node = stack.takeLast();
        if (node->m_index == index)
            continue;
        if (node->m_index)
            node->m_index->remove(node->text(kUIDColumn), node);
        node->m_index = index;
        if (index)
            index->insert(node->text(kUIDColumn), node);
        for (ActionItem *child : node->m_childItems)
            stack.append(child);
    }
}

void ActionItem::setUIDIndex(ActionItemUIDIndex *index)
{
    registerSubtree(index);
}

void ActionItem::dropUIDIndex()
{
    QVector<ActionItem *> stack { this };
    while (!stack.isEmpty()) {
        ActionItem *node = stack.takeLast();
        node->m_index = nullptr;
        for (ActionItem *child : node->m_childItems)
            stack.append(child);
    }
}

void ActionItem::appendChild(ActionItem *child)
{
    if (!child)
        return;
    child->m_parentItem = this;
    child->m_rowHint = m_childItems.size();
    m_childItems.append(child);
    if (m_index || child->m_index)
        child->registerSubtree(m_index);
}

void ActionItem::insertChild(int row, ActionItem *child)
{
    if (!child)
        return;
    row = qBound(0, row, m_childItems.size());
    child->m_parentItem = this;
    m_childItems.insert(row, child);
    child->m_rowHint = row;
    if (m_index || child->m_index)
        child->registerSubtree(m_index);
}

bool ActionItem::removeChild(ActionItem *child)
{
    const int row = m_childItems.indexOf(child);
    if (row < 0)
        return false;
    takeChild(row);
    return true;
}

ActionItem *ActionItem::takeChild(int row)
{
    if (row < 0 || row >= m_childItems.size())
        return nullptr;
    ActionItem *child = m_childItems.takeAt(row);
    child->m_rowHint = -1;
    if (child->m_index)
        child->registerSubtree(nullptr);
    return child;
}

QList<ActionItem *> ActionItem::takeAllChildren()
{
    QList<ActionItem *> children;
    children.swap(m_childItems);
    return children;
}

ActionItem *ActionItem::child(int row) const
{
    if (row < 0 || row >= m_childItems.size())
        return nullptr;
    return m_childItems.at(row);
}

QVariant ActionItem::data(int column) const
{
    if (column < 0 || column >= m_itemData.size())
        return QVariant();
    return m_itemData.at(column);
}

void ActionItem::setData(int column, const QVariant &value)
{
    if (column < 0 || column >= m_itemData.size())
        return;
    if (column == kUIDColumn) {
        const QString oldUID = text(kUIDColumn);
        m_itemData[column] = value;
        if (m_index && oldUID != text(kUIDColumn)) {
            m_index->remove(oldUID, this);
            m_index->insert(text(kUIDColumn), this);
        }
        // An occurrence that gets a uid of its own has become a stored task.
        if (m_kind == OccurrenceRow && oldUID != text(kUIDColumn))
            m_kind = TaskRow;
        return;
    }
    m_itemData[column] = value;
    const TraitColumns &col = traitColumns();
    if (column == col.type || column == col.comment || column == col.noteMark)
        updateTraits();
}

void ActionItem::renumberChildren() const
{
    for (int i = 0; i < m_childItems.size(); ++i)
        m_childItems.at(i)->m_rowHint = i;
}

int ActionItem::row() const
{
    if (!m_parentItem)
        return 0;
    const QList<ActionItem *> &siblings = m_parentItem->m_childItems;
    if (m_rowHint >= 0 && m_rowHint < siblings.size() && siblings.at(m_rowHint) == this)
        return m_rowHint;
    // One pass fixes the positions of every sibling after an insertion or removal.
    m_parentItem->renumberChildren();
    if (m_rowHint >= 0 && m_rowHint < siblings.size() && siblings.at(m_rowHint) == this)
        return m_rowHint;
    m_rowHint = -1;
    return -1;
}
