/*
 * Implements a tree node that owns its children and answers out-of-range rows and columns with
 * null or an empty value instead of failing.
 */
#include "contextitem.h"

#include "treewalk.h"

// Sets only the pointer upwards; the parent lists and owns the node after appendChild().
ContextItem::ContextItem(const QVector<QVariant> &data, ContextItem *parent)
    : m_data(data)
    , m_parent(parent)
{
}

ContextItem::~ContextItem()
{
    // The child list is emptied first, so this node no longer points at nodes being deleted.
    TreeWalk::deleteSubtrees(std::exchange(m_children, {}),
                             [](ContextItem *node) -> QList<ContextItem *> & { return node->m_children; });
}

void ContextItem::appendChild(ContextItem *child)
{
    child->m_parent = this;
    m_children.append(child);
}

ContextItem *ContextItem::takeChild(int row)
{
    if (row < 0 || row >= m_children.size())
        return nullptr;
    ContextItem *child = m_children.takeAt(row);
    child->m_parent = nullptr;
    return child;
}

ContextItem *ContextItem::child(int row) const
{
    return row >= 0 && row < m_children.size() ? m_children.at(row) : nullptr;
}

QVariant ContextItem::data(int column) const
{
    return column >= 0 && column < m_data.size() ? m_data.at(column) : QVariant();
}

void ContextItem::setData(int column, const QVariant &value)
{
    if (column >= 0 && column < m_data.size())
        m_data[column] = value;
}

int ContextItem::row() const
{
    // Searches the parent's list, so the cost grows with the number of siblings.
    return m_parent ? int(m_parent->m_children.indexOf(const_cast<ContextItem *>(this))) : 0;
}
