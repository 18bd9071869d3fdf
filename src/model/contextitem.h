#pragma once

#include <QList>
#include <QVariant>
#include <QVector>

// Plain node of the context picker model: one value per column, the child nodes it owns and a
// pointer to its parent.
class ContextItem
{
public:
    explicit ContextItem(const QVector<QVariant> &data, ContextItem *parent = nullptr);
    ~ContextItem();
    ContextItem(const ContextItem &) = delete;
    ContextItem &operator=(const ContextItem &) = delete;

    void appendChild(ContextItem *child);
    // Takes the node out of the child list without deleting it; null for a row out of range.
    ContextItem *takeChild(int row);

    ContextItem *child(int row) const;
    int childCount() const { return m_children.size(); }
    int columnCount() const { return m_data.size(); }
    QVariant data(int column) const;
    void setData(int column, const QVariant &value);

    // Position in the parent's child list; 0 without a parent.
    int row() const;
    ContextItem *parentItem() const { return m_parent; }

private:
    QList<ContextItem *> m_children;
    QVector<QVariant> m_data;
    ContextItem *m_parent;
};
