/*
 * Keeps rows as a tree of nodes and shows them through an item model. Each index carries its
 * node's pointer, and the invalid index stands for the root, whose values are the headers. The
 * nodes send no model signals, so code that changes rows must announce it through the model
 * itself, and an index must not be used once its node is deleted.
 */
#include "projectitem.h"

#include "treewalk.h"

// The parent is only remembered here; until appendChild or insertChild puts the node in the
// parent's list, row() gives -1.
ProjectItem::ProjectItem(const QVector<QVariant> &data, ProjectItem *parent)
    : m_data(data)
    , m_parent(parent)
{
}

ProjectItem::~ProjectItem()
{
    deleteChildren();
}

void ProjectItem::appendChild(ProjectItem *child)
{
    child->m_parent = this;
    m_children.append(child);
}

void ProjectItem::insertChild(int position, ProjectItem *child)
{
    child->m_parent = this;
    // With three children, position 7 appends and -2 puts the child first.
    m_children.insert(qBound(0, position, m_children.size()), child);
}

void ProjectItem::removeChild(ProjectItem *child)
{
    // The node keeps its parent pointer, and the caller now has to delete it or insert it
    // elsewhere.
    m_children.removeOne(child);
}

void ProjectItem::deleteChildren()
{
    TreeWalk::deleteSubtrees(std::exchange(m_children, {}),
                             [](ProjectItem *node) -> QVector<ProjectItem *> & { return node->m_children; });
}

ProjectItem *ProjectItem::child(int row) const
{
    if (row < 0 || row >= m_children.size())
        return nullptr;
    return m_children.at(row);
}

QVariant ProjectItem::data(int column) const
{
    if (column < 0 || column >= m_data.size())
        return QVariant();
    return m_data.at(column);
}

void ProjectItem::setData(int column, const QVariant &value)
{
    // A write outside the columns given at construction is dropped; the row never grows.
    if (column < 0 || column >= m_data.size())
        return;
    m_data[column] = value;
}

int ProjectItem::row() const
{
    if (!m_parent)
        return 0;
    // A linear search, so parent() on the model costs more the more siblings the parent item has.
    return m_parent->m_children.indexOf(const_cast<ProjectItem *>(this));
}

ProjectItemListModel::ProjectItemListModel(const QVector<QVariant> &headers, QObject *parent)
    : QAbstractItemModel(parent)
    , m_root(new ProjectItem(headers))
{
}

ProjectItemListModel::~ProjectItemListModel()
{
    delete m_root;
}

ProjectItem *ProjectItemListModel::itemForIndex(const QModelIndex &index) const
{
    return index.isValid() ? static_cast<ProjectItem *>(index.internalPointer()) : m_root;
}

QModelIndex ProjectItemListModel::index(int row, int column, const QModelIndex &parent) const
{
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    ProjectItem *child = itemForIndex(parent)->child(row);
    return child ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex ProjectItemListModel::parent(const QModelIndex &index) const
{
    if (!index.isValid())
        return QModelIndex();
    ProjectItem *parentItem = itemForIndex(index)->parentItem();
    // Rows directly below the root are top-level to views, so the root itself never gets an index.
    if (!parentItem || parentItem == m_root)
        return QModelIndex();
    return createIndex(parentItem->row(), 0, parentItem);
}

int ProjectItemListModel::rowCount(const QModelIndex &parent) const
{
    // Only cells of the first column have children, as Qt's tree views expect.
    if (parent.column() > 0)
        return 0;
    return itemForIndex(parent)->childCount();
}

int ProjectItemListModel::columnCount(const QModelIndex &parent) const
{
    return itemForIndex(parent)->columnCount();
}

QVariant ProjectItemListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_root->data(section);
    return QVariant();
}
