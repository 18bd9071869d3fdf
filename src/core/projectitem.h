#pragma once

#include <QAbstractItemModel>
#include <QVariant>
#include <QVector>

// Plain tree node of the library and the auxiliary list models: one value per column, the child
// nodes it owns and a pointer to its parent.
class ProjectItem
{
public:
    explicit ProjectItem(const QVector<QVariant> &data, ProjectItem *parent = nullptr);
    virtual ~ProjectItem();
    ProjectItem(const ProjectItem &) = delete;
    ProjectItem &operator=(const ProjectItem &) = delete;

    void appendChild(ProjectItem *child);
    void insertChild(int position, ProjectItem *child);
    // Takes the node out of the child list without deleting it.
    void removeChild(ProjectItem *child);
    // Deletes every child with its subtree.
    void deleteChildren();

    ProjectItem *child(int row) const;
    int childCount() const { return m_children.size(); }
    const QVector<ProjectItem *> &children() const { return m_children; }

    int columnCount() const { return m_data.size(); }
    QVariant data(int column) const;
    void setData(int column, const QVariant &value);

    // Position in the parent's child list; 0 without a parent.
    int row() const;
    ProjectItem *parentItem() const { return m_parent; }
    void setParentItem(ProjectItem *parent) { m_parent = parent; }

private:
    QVector<ProjectItem *> m_children;
    QVector<QVariant> m_data;
    ProjectItem *m_parent;
};

// Read-mostly list models over one root of ProjectItem rows: the root's values are the header
// texts and every row is a direct child of the root.
class ProjectItemListModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    explicit ProjectItemListModel(const QVector<QVariant> &headers, QObject *parent = nullptr);
    ~ProjectItemListModel() override;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

protected:
    ProjectItem *itemForIndex(const QModelIndex &index) const;
    ProjectItem *rootItem() const { return m_root; }

private:
    ProjectItem *m_root;
};
