/*
 * Answers what an integer preference is worth before anything is stored, from one table keyed by
 * preference name. intValue does the lookup for a platform, readInt and readIndex put a stored
 * value ahead of it, and intFor opens the same lookup to QML. The table is built on first use and
 * only read afterwards, so a new preference needs just a new row.
 */
#include "xasettingdefaults.h"

#include "xaoutlookcalendar.h"
#include "xaplatform.h"

#include <QHash>
#include <QQmlEngine>
#include <QSettings>
#include <QStringList>

namespace {

// The table rows fill this by position, so the order of the fields must stay value, exceptions,
// other.
struct Default
{
    int value;
    // The platforms on which the preference starts at `other` instead.
    QStringList exceptions;
    // Looked at only when the platform is among the exceptions; rows without exceptions repeat
    // value here.
    int other;
};

// Returns a reference to the same table on each call, which lets intValue compare an iterator from
// one call with the end from another.
const QHash<QString, Default> &defaults()
{
    // These names are matched exactly, including case, against the platform string passed to
    // intValue.
    static const QStringList mobile = { QStringLiteral("ios"), QStringLiteral("android") };
    static const QStringList desktop = { QStringLiteral("windows"), QStringLiteral("osx") };
    // The row of itemInspectorUIStyle gives 1 on "ios" and "android" and 0 elsewhere. A platform
    // in neither list, such as "linux", takes the first number of a row.
    static const QHash<QString, Default> table = {
        { QStringLiteral("itemValueSelectionUIStyle"), { 0, {}, 0 } },
        { QStringLiteral("itemDefaultEditor"), { 1, {}, 1 } },
        { QStringLiteral("itemInspectorUIStyle"), { 0, mobile, 1 } },
        { QStringLiteral("itemUIShowInspectorOnStartup"), { 0, desktop, 1 } },
        { QStringLiteral("itemUIAutoshowInspector"), { 0, mobile + QStringList { QStringLiteral("winrt") }, 1 } },
        { QStringLiteral("itemUIAutohideInspector"), { 0, mobile, 1 } },
        { QStringLiteral("displayTaskShowPreviewOnLoad"), { 1, {}, 1 } },
        { QStringLiteral("displayTaskNumberOfPreviewLinesSelection"), { 1, {}, 1 } },
        { QStringLiteral("dateTimeSelectorUIStyle"), { 0, {}, 0 } },
        { QStringLiteral("topBarUIStyle"), { 0, {}, 0 } },
        { QStringLiteral("actionBarUIStyle"), { 0, {}, 0 } },
        { QStringLiteral("displayLibraryUISize2Selection"), { 1, {}, 1 } },
        { QStringLiteral("displayLibraryUIShowOnStartup"), { 0, desktop, 1 } },
        // On phones and tablets the row asks whether the device is wide; the table holds the rest.
        { QStringLiteral("displayLibraryUIAutohideSelection"), { 0, {}, 0 } },
        { QStringLiteral("displayRibbonUIShowOnStartup"), { 0, desktop, 1 } },
        { QStringLiteral("appUIScaleFactor"), { 0, {}, 0 } },
        { QStringLiteral("appLanguage"), { 0, {}, 0 } },
        { QStringLiteral("appUIScaleFactorSource"), { 0, {}, 0 } },
        { QStringLiteral("appIconBadge"), { 1, {}, 1 } },
        { QStringLiteral("displayLibraryUIStyle4Selection"),
          { 0, mobile + QStringList { QStringLiteral("osx"), QStringLiteral("winrt") }, 1 } },
        { QStringLiteral("displayRibbonUIHideOnSmallScreen"), { 0, desktop, 1 } },
        { QStringLiteral("enableWiFiServer"), { 0, {}, 0 } },
        { QStringLiteral("calsidebarScopeSelection"), { 1, {}, 1 } },
        { QStringLiteral("calsidebarPeriodeSelection"), { 0, {}, 0 } },
        { QStringLiteral("displayCalSidebarUIShowOnStartup"), { 0, desktop, 1 } },
        { QStringLiteral("reviewPreSelection"), { 6, {}, 6 } },
        { QStringLiteral("reviewByDurationPreSelection"), { 2, {}, 2 } },
        { QStringLiteral("networkUseSystemProxy"), { 1, {}, 1 } },
        { QStringLiteral("networkManualProxyConnectionType"), { 0, {}, 0 } },
        { QStringLiteral("networkManualProxyConnectionNeedsAuthentication"), { 0, {}, 0 } },
        { QStringLiteral("prefBackupFrequencySelection"), { 0, {}, 0 } },
        { QStringLiteral("prefDBDatabaseSelection"), { 0, {}, 0 } },
    };
    return table;
}

QObject *createSingleton(QQmlEngine *, QJSEngine *)
{
    // Created without a parent because the QML engine takes ownership of the singleton object it
    // is given.
    return new XASettingDefaults;
}

} // namespace

XASettingDefaults::XASettingDefaults(QObject *parent)
    : QObject(parent)
{
}

int XASettingDefaults::intValue(const QString &key, const QString &platformOS)
{
    const auto found = defaults().constFind(key);
    // A key without a row reads as 0, which a caller cannot tell from a row whose default is 0.
    if (found == defaults().constEnd())
        return 0;
    // Where no calendar can be reached the calendar dock only says so: it starts hidden, which
    // leaves its width to the tasks.
    if (key == QLatin1String("displayCalSidebarUIShowOnStartup") && !XAOutlookCalendar::platformHasCalendar())
        return 0;
    // For appIconBadge the exceptions are empty, so each platform gets 1; for
    // displayLibraryUIShowOnStartup "osx" gets 1 and "android" gets 0.
    return found->exceptions.contains(platformOS) ? found->other : found->value;
}

int XASettingDefaults::intValue(const QString &key)
{
    return intValue(key, XAPlatform::qmlPlatformOS());
}

int XASettingDefaults::readInt(const QString &key)
{
    // The default stands in only while the key is absent; a stored text that is no number becomes
    // 0 through toInt. The default-constructed QSettings relies on the application's organization
    // and name being set beforehand.
    return QSettings().value(key, intValue(key)).toInt();
}

int XASettingDefaults::readIndex(const QString &key, int count)
{
    const int value = readInt(key);
    // With a count of 7, a stored 9 or -1 for reviewPreSelection gives the default 6. The default
    // itself is not checked against count, so the caller's list must be long enough to contain it.
    return value >= 0 && value < count ? value : intValue(key);
}

// An instance method only because QML calls it on the singleton object; the object holds no data
// of its own.
int XASettingDefaults::intFor(const QString &key, const QString &platformOS) const
{
    return intValue(key, platformOS);
}

void XASettingDefaults::registerQmlType()
{
    // Must run before QML that imports this module is loaded. The engine calls createSingleton
    // when the type is first used.
    qmlRegisterSingletonType<XASettingDefaults>("com.brindlewax.XASettingDefaults", 1, 0, "XASettingDefaults",
                                                createSingleton);
}
