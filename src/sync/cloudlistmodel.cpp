/*
 * Serves flat lists of plain values to views by way of a role table handed in at construction.
 * data() looks a role number up there to find its column, and roleNames() publishes the same table
 * under its names. Derived models supply the rows through replaceRows(), while setData() and
 * removeRows() refuse every change.
 */
#include "cloudlistmodel.h"

#include <QPixmap>

CloudListModel::CloudListModel(const QVector<QVariant> &headers, QVector<Role> roles, int nameColumn, QObject *parent)
    : ProjectItemListModel(headers, parent)
    , m_roles(std::move(roles))
    , m_nameColumn(nameColumn)
{
}

QVariant CloudListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const ProjectItem *item = itemForIndex(index);
    switch (role) {
    case Qt::DisplayRole:
        return item->data(m_nameColumn);
    case Qt::EditRole:
        return item->data(index.column());
    case Qt::DecorationRole:
        return QPixmap(item->parentItem() == rootItem() ? QStringLiteral(":images/FocusActivityLevel-2-12.png")
                                                        : QStringLiteral(":images/FocusActivity-2-12.png"));
    default:
        break;
    }
    // The table is searched only for roles the switch leaves over, so an entry numbered like a
    // role handled above would never be reached. An unlisted number gives an invalid QVariant.
    for (const Role &entry : m_roles) {
        if (entry.number == role)
            return item->data(entry.column);
    }
    return QVariant();
}

Qt::ItemFlags CloudListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

QHash<int, QByteArray> CloudListModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (const Role &entry : m_roles)
        names.insert(entry.number, entry.name);
    return names;
}

bool CloudListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    Q_UNUSED(index)
    Q_UNUSED(value)
    Q_UNUSED(role)
    return false;
}

bool CloudListModel::removeRows(int row, int count, const QModelIndex &parent)
{
    Q_UNUSED(row)
    Q_UNUSED(count)
    Q_UNUSED(parent)
    return false;
}

void CloudListModel::setNeedsRefresh()
{
    emit layoutAboutToBeChanged();
    emit layoutChanged();
    // An empty list has no valid corner indexes to report; with three rows the range runs from row
    // 0 to row 2.
    const int rows = rowCount();
    if (rows > 0)
        emit dataChanged(index(0, 0), index(rows - 1, 0));
}

void CloudListModel::replaceRows(const QVector<QVector<QVariant>> &rows)
{
    beginResetModel();
    ProjectItem *root = rootItem();
    // The old items go inside the reset, because indexes held by views lead to them until it
    // begins.
    root->deleteChildren();
    for (const QVector<QVariant> &values : rows)
        root->appendChild(new ProjectItem(values, root));
    endResetModel();
}
