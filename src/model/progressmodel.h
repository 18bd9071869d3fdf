#pragma once

#include "projectitem.h"

#include <QSqlDatabase>
#include <QString>

// The progress log of one task (aiitemprogress), newest first, as read when the model was made.
class ProgressModel : public ProjectItemListModel
{
    Q_OBJECT
public:
    enum Roles {
        UIDRole = Qt::UserRole + 1,
        ItemUIDRole,
        ProcessedByRole,
        ResultsRole,
        NextStepsRole,
        ProgressPercentRole,
        EntryDTSRole
    };

    ProgressModel(QSqlDatabase db, const QString &itemUID, QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    QHash<int, QByteArray> roleNames() const override;

    QString selectedItemUID() const { return m_itemUID; }

    // Reads the log again; the views are reset only when it changed since the last read.
    void reload();

public slots:
    // Tells the views to draw every row again; reads nothing.
    void setNeedsRefresh();

private:
    void setupModelDataFromDatabase(QSqlDatabase db, ProjectItem *parent, const QString &itemUID);
    QVector<QVector<QVariant>> readRows(QSqlDatabase db, const QString &itemUID) const;

    QSqlDatabase m_db;
    QString m_itemUID;
};
