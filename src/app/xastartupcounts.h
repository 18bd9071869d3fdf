#pragma once

#include "projectlistmodel.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

// The library's task counts that the start leaves out of the first frame. A large library takes a
// good part of a second to count: the statements run on a connection of their own in a thread of
// their own, and each model shows its counts on the main thread in a turn of the event loop of its
// own. A database a second connection would not see (in memory) is counted on the main thread, one
// model per turn.
class XAStartupCounts : public QObject
{
    Q_OBJECT
public:
    // done runs once every model shows its counts; models gone meanwhile are skipped.
    static void start(const QList<ProjectListModel *> &models, QObject *context, std::function<void()> done);
    // Whether the master connection's database can be read on a connection of another thread.
    static bool readableApart(const QSqlDatabase &db);
    // Whether the counts are being read; a write to the database meanwhile waits for the read.
    static bool reading();
    // Runs then in a later turn of the context's event loop once no read is running.
    static void afterReading(QObject *context, std::function<void()> then);
    // Waits for a read still running (the program ends).
    static void waitForReader();

private:
    XAStartupCounts() = default;
};
