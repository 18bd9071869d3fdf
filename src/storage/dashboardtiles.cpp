/*
 * Keeps the ordered dashboard list in QSettings as an array, with a separate count key beside it.
 * The presence of that key decides whether a list is stored, so a list the user emptied stays
 * empty instead of turning back into the default. Each call opens its own QSettings, and no state
 * is held between calls.
 */
#include "dashboardtiles.h"

#include "logcategories.h"
#include "userprompt.h"
#include "xadbhelper.h"

#include <QSettings>

namespace {
const char kArray[] = "projectDashboardTiles";
const char kEntry[] = "dashboardTile";
const char kCount[] = "projectDashboardTileCount";
} // namespace

QStringList DashboardTiles::defaultList()
{
    return { QStringLiteral("INTERNAL REVIEW COMPSTATS DAILY"), QStringLiteral("INTERNAL REVIEW COMPSTATS WEEKLY"),
             QStringLiteral("INTERNAL REVIEW OVERDUE"), QStringLiteral("INTERNAL REVIEW TODAY"),
             QStringLiteral("INTERNAL REVIEW THIS WEEK") };
}

bool DashboardTiles::isStored()
{
    return QSettings().contains(QLatin1String(kCount));
}

QStringList DashboardTiles::read(bool withDefault)
{
    QSettings settings;
    if (!settings.contains(QLatin1String(kCount)))
        return withDefault ? defaultList() : QStringList();
    QStringList list;
    // The length comes from the array's own size entry; the value under kCount is not used here.
    const int count = settings.beginReadArray(QLatin1String(kArray));
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        list << settings.value(QLatin1String(kEntry)).toString();
    }
    settings.endArray();
    return list;
}

bool DashboardTiles::write(const QStringList &tiles)
{
    QSettings settings;
    // A shorter list leaves no entries of the longer one behind.
    settings.remove(QLatin1String(kArray));
    settings.beginWriteArray(QLatin1String(kArray), tiles.size());
    for (int i = 0; i < tiles.size(); ++i) {
        settings.setArrayIndex(i);
        qCDebug(lcStorage) << "WRITING SETTING for dashboardTile " << tiles.at(i);
        settings.setValue(QLatin1String(kEntry), tiles.at(i));
    }
    settings.endArray();
    // Set after endArray(), as inside the array the key would land under the array's group, where
    // isStored() and read() do not look.
    settings.setValue(QLatin1String(kCount), tiles.size());
    XADBHelper::syncSettings(settings);
    // setValue() reports no failure itself, so the status is asked only after the sync.
    if (settings.status() == QSettings::NoError)
        return true;
    qCWarning(lcStorage) << "the dashboard list could not be written to the settings";
    return false;
}

void DashboardTiles::tellNotStored()
{
    UserPrompt::tellOnce(tr("The dashboard could not be saved."),
                         tr("The settings file cannot be written, so the dashboard shows this change only until "
                            "Plumdeck closes. Check that the settings file can be written."),
                         tr("OK"));
}
