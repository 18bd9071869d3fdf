#pragma once

#include <QCoreApplication>
#include <QStringList>

// The entries of the project dashboard in the settings store: view keys and the uids of projects
// put on it, in the order the dashboard shows them. A store without the entry count holds the
// default list.
class DashboardTiles
{
    Q_DECLARE_TR_FUNCTIONS(DashboardTiles)

public:
    static QStringList defaultList();
    // The stored list; without a stored count, the default list when withDefault, else empty.
    static QStringList read(bool withDefault);
    static bool isStored();
    // False when the settings file did not take it: the list holds until the program closes.
    static bool write(const QStringList &tiles);
    // The notice for a list the user changed that write() could not store.
    static void tellNotStored();
};
