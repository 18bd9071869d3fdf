#pragma once

#include <QStringList>

// The entries of the project dashboard in the settings store: view keys and the uids of projects
// put on it, in the order the dashboard shows them. A store without the entry count holds the
// default list.
class DashboardTiles
{
public:
    static QStringList defaultList();
    // The stored list; without a stored count, the default list when withDefault, else empty.
    static QStringList read(bool withDefault);
    static bool isStored();
    static void write(const QStringList &tiles);
};
