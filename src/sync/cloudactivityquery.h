#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVector>

// The recent task activity of the change log, as the cloud account's activity list shows it:
// the newest change-log rows of aiitems, newest first, each with the task's current name.
class CloudActivityQuery
{
public:
    struct Row
    {
        QString uid;
        QString changetype;
        QString tablename;
        QString dts; // stored UTC text, as logged
        QString taskname; // empty when the task row is gone
    };
    // At most limit rows; empty, and ok false, when the query fails (the error is logged). The
    // statement runs on SQLite and PostgreSQL alike.
    static QVector<Row> recentTaskChanges(QSqlDatabase db, int limit = 40, bool *ok = nullptr);
};
