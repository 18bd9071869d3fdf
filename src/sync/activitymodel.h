#pragma once

#include "cloudlistmodel.h"

#include <QSqlDatabase>

// The recent task activity of the cloud account pop-over: the 40 newest change-log rows of aiitems,
// newest first, each with the task's current name and the time as local display text. Read only.
class ActivityModel : public CloudListModel
{
    Q_OBJECT
public:
    enum Column { UIDColumn, ChangeTypeColumn, TableNameColumn, DTSColumn, EmailColumn, TaskNameColumn };

    // Loads nothing until reloadItems.
    explicit ActivityModel(QSqlDatabase db, QObject *parent = nullptr);
    // The library's connection after a change of database; read at the next reloadItems.
    void setDatabase(QSqlDatabase db) { m_db = db; }
    // False when the last reload could not read the change log: the list is empty, not quiet.
    bool isRead() const { return m_read; }

public slots:
    // Replaces every row with a fresh read of the change log.
    void reloadItems();

private:
    QSqlDatabase m_db;
    bool m_read = true;
};
