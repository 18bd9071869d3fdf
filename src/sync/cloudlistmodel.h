#pragma once

#include "projectitem.h"

#include <QHash>
#include <QVector>

// The flat lists of the cloud pop-overs (members, invitations, activity): rows under one root whose
// values are the header texts. Each model names its roles (plain numbers from 17 on) with the
// column each one reads; the display role gives the row's name column for every column.
class CloudListModel : public ProjectItemListModel
{
    Q_OBJECT
public:
    struct Role
    {
        int number;
        QByteArray name;
        int column;
    };

    CloudListModel(const QVector<QVariant> &headers, QVector<Role> roles, int nameColumn, QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QHash<int, QByteArray> roleNames() const override;
    // The rows are read, not edited: nothing is stored or taken out unless a model says otherwise.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;

public slots:
    // Tells the views to draw every row again; reads nothing.
    void setNeedsRefresh();

protected:
    // Replaces every row with rows of the given values, as one model reset.
    void replaceRows(const QVector<QVector<QVariant>> &rows);

private:
    QVector<Role> m_roles;
    int m_nameColumn;
};
