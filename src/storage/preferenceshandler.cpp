#include "preferenceshandler.h"

#include "logcategories.h"
#include "preferencesdbhandlerlocal.h"
#include "xadbhelper.h"
#include "xaqmlhelper.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QFileInfo>
#include <QSettings>
#include <QUrl>
#include <QVariant>

namespace {

const char kHidden[] = "<hidden>";

QString levelPasswordKey(int level)
{
    return QStringLiteral("PWLevel") + QString::number(level);
}

QByteArray passwordDigest(const QString &password)
{
    return QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Sha1);
}

// Compares every byte whatever the first difference, so the time taken tells nothing about the digest.
bool constantTimeEquals(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (int i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a.at(i) ^ b.at(i));
    return diff == 0;
}

// A byte-array value (a level password digest) converts with all its bytes: the plain variant
// conversion stops at the first zero byte and would report a set password as empty.
QString variantToText(const QVariant &value)
{
    if (value.userType() == QMetaType::QByteArray) {
        const QByteArray bytes = value.toByteArray();
        return QString::fromUtf8(bytes.constData(), bytes.size());
    }
    return value.toString();
}

// A folder that can be shown: an empty path would otherwise stand for the working folder.
bool folderExists(const QString &folder)
{
    return !folder.isEmpty() && QFileInfo(folder).isDir();
}

} // namespace

PreferencesHandler::PreferencesHandler(QObject *parent)
    : QObject(parent)
{
}

bool PreferencesHandler::isSecretKey(const QString &key)
{
    return key == QLatin1String("prefDBLoginPassword") || key.startsWith(QLatin1String("PWLevel"))
        || key.contains(QLatin1String("password"), Qt::CaseInsensitive)
        || key.contains(QLatin1String("token"), Qt::CaseInsensitive);
}

QSet<QString> PreferencesHandler::takeWrittenKeys()
{
    QSet<QString> keys;
    keys.swap(m_writtenKeys);
    return keys;
}

// ---- notification slots ----

void PreferencesHandler::updateAppLanguageSelection(int language)
{
    // The language rows store appLanguage themselves; this only announces the change.
    qCDebug(lcPrefs) << "void PreferencesHandler::updateAppLanguageSelection(int language)" << language;
    emit languageSettingsChanged();
}

void PreferencesHandler::defaultIconSettingsChanged()
{
    qCDebug(lcPrefs) << "void PreferencesHandler::defaultIconSettingsChanged()";
    emit iconSettingsChanged();
}

void PreferencesHandler::defaultQuickAddSettingsChanged()
{
    qCDebug(lcPrefs) << "void PreferencesHandler::defaultQuickAddSettingsChanged()";
    emit quickAddSettingsChanged();
}

void PreferencesHandler::defaultReviewSettingsChanged()
{
    qCDebug(lcPrefs) << "void PreferencesHandler::defaultReviewSettingsChanged()";
    emit reviewSettingsChanged();
}

void PreferencesHandler::defaultCalSidebarSettingsChanged()
{
    qCDebug(lcPrefs) << "void PreferencesHandler::defaultCalSidebarSettingsChanged()";
    emit calSidebarSettingsChanged();
}

void PreferencesHandler::defaultNotificationSettingsChanged()
{
    qCDebug(lcPrefs) << "void PreferencesHandler::defaultNotificationSettingsChanged()";
    emit notificationSettingsChanged();
}

void PreferencesHandler::defaultDropFrameSettingsChanged()
{
    qCDebug(lcPrefs) << "void PreferencesHandler::defaultDropFrameSettingsChanged()";
    emit dropFrameSettingsChanged();
}

void PreferencesHandler::defaultNetworkSettingsChanged()
{
    qCDebug(lcPrefs) << "void PreferencesHandler::defaultNetworkSettingsChanged()";
    emit networkSettingsChanged();
}

void PreferencesHandler::defaultWiFiSettingsChanged()
{
    qCDebug(lcPrefs) << "void PreferencesHandler::defaultWiFiSettingsChanged()";
    emit wifiSettingsChanged();
}

void PreferencesHandler::defaultDisplaySettingsChanged()
{
    qCDebug(lcPrefs) << "void PreferencesHandler::defaultDisplaySettingsChanged()";
    emit displaySettingsChanged();
}

void PreferencesHandler::createDatabaseWithPath(QString path)
{
    qCDebug(lcPrefs) << "PreferencesHandler::createDatabaseWithPath:" << path;
    PreferencesDBHandlerLocal local;
    local.createDatabaseWithPath(path);
}

void PreferencesHandler::defaultDatabaseChanged()
{
    qCDebug(lcPrefs) << "void PreferencesHandler::defaultDatabaseChanged()";
    emit databasePreferencesChanged();
}

void PreferencesHandler::defaultResetAllTablesRequested()
{
    qCDebug(lcPrefs) << "void PreferencesHandler::defaultResetAllTablesRequested()";
    emit resetAllTablesRequested();
}

void PreferencesHandler::defaultResetSyncWithPartnerRequested(QString syncPartnerUID)
{
    qCDebug(lcPrefs) << "void PreferencesHandler::defaultResetSyncWithPartnerRequested(QString syncPartnerUID)"
                     << syncPartnerUID;
    emit resetSyncWithPartnerRequested(syncPartnerUID);
}

void PreferencesHandler::defaultReloadPrivateSyncConnectionRequested(int mergeType)
{
    qCDebug(lcPrefs) << "void PreferencesHandler::defaultReloadPrivateSyncConnectionRequested(int mergeType)"
                     << mergeType;
    emit reloadPrivateSyncConnectionRequested(mergeType);
}

void PreferencesHandler::defaultFullPushSyncWithCloudRequested()
{
    qCDebug(lcPrefs) << "void PreferencesHandler::defaultFullPushSyncWithCloudRequested()";
    emit fullPushSyncWithCloudRequested();
}

void PreferencesHandler::defaultSyncWithCloudRequested()
{
    qCDebug(lcPrefs) << "void PreferencesHandler::defaultSyncWithCloudRequested()";
    emit syncNowWithCloudRequested();
}

// ---- settings access ----

int PreferencesHandler::getIntFromSettings(QString key, int defaultValue)
{
    const bool secret = isSecretKey(key);
    if (secret)
        qCDebug(lcPrefs) << "int PreferencesHandler::getIntFromSettings(QString key, int defaultValue)" << key << kHidden;
    else
        qCDebug(lcPrefs) << "int PreferencesHandler::getIntFromSettings(QString key, int defaultValue)" << key
                         << defaultValue;

    QSettings settings;
    // Text that is not a number reads as 0.
    const int result = settings.value(key, defaultValue).toInt();

    if (secret)
        qCDebug(lcPrefs) << "ACTIVE VALUE " << kHidden;
    else
        qCDebug(lcPrefs) << "ACTIVE VALUE " << result;
    return result;
}

QString PreferencesHandler::getStringFromSettings(QString key, QString defaultValue)
{
    const bool secret = isSecretKey(key);
    if (secret)
        qCDebug(lcPrefs) << "QString PreferencesHandler::getStringFromSettings(QString key, QString defaultValue)"
                         << key << kHidden;
    else
        qCDebug(lcPrefs) << "QString PreferencesHandler::getStringFromSettings(QString key, QString defaultValue)"
                         << key << defaultValue;

    QSettings settings;
    const QString result = settings.contains(key) ? variantToText(settings.value(key)) : defaultValue;

    if (secret)
        qCDebug(lcPrefs) << "ACTIVE VALUE " << kHidden;
    else
        qCDebug(lcPrefs) << "ACTIVE VALUE " << result;
    return result;
}

void PreferencesHandler::setIntForSettings(QString key, int value)
{
    if (isSecretKey(key))
        qCDebug(lcPrefs) << "void PreferencesHandler::setIntForSettings(QString key, int value)" << key << kHidden;
    else
        qCDebug(lcPrefs) << "void PreferencesHandler::setIntForSettings(QString key, int value)" << key << value;

    QSettings settings;
    settings.setValue(key, value);
    XADBHelper::syncSettings(settings);
    m_writtenKeys.insert(key);
}

void PreferencesHandler::setStringForSettings(QString key, QString value)
{
    if (isSecretKey(key))
        qCDebug(lcPrefs) << "void PreferencesHandler::setStringForSettings(QString key, QString value)" << key
                         << kHidden;
    else
        qCDebug(lcPrefs) << "void PreferencesHandler::setStringForSettings(QString key, QString value)" << key
                         << value;

    QSettings settings;
    settings.setValue(key, value);
    XADBHelper::syncSettings(settings);
    m_writtenKeys.insert(key);
}

// ---- database file and backups ----

QString PreferencesHandler::pathForActiveDatabaseFile()
{
    qCDebug(lcPrefs) << "QString PreferencesHandler::pathForActiveDatabaseFile()";
    return XADBHelper::pathForActiveDatabaseFile(false);
}

void PreferencesHandler::revealDatabaseFile()
{
    qCDebug(lcPrefs) << "void PreferencesHandler::revealDatabaseFile()";
    const QString path = pathForActiveDatabaseFile();
    const QString folder = path.isEmpty() ? QString() : QFileInfo(path).absolutePath();
    qCDebug(lcPrefs) << "PATH: " << folder;

    if (folderExists(folder)) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
        return;
    }
    XAQMLHelper helper;
    helper.quickInfoDialog(tr("Database Folder does not exist"),
                           tr("The currently selected Database folder does not exist. It seems the database file "
                              "or location has been modified outside Plumdeck. Please create a new database or "
                              "select an existing database."),
                           tr("Close"));
}

void PreferencesHandler::selectDatabaseFile()
{
    qCDebug(lcPrefs) << "PreferencesHandler::selectDatabaseFile";
    const QString path = XADBHelper::selectDatabaseFile(nullptr);
    if (!path.isEmpty())
        emit databasePreferencesChanged();
}

void PreferencesHandler::createDatabaseFile()
{
    qCDebug(lcPrefs) << "PreferencesHandler::createDatabaseFile";
    const QString path = XADBHelper::createDatabaseFile(nullptr);
    if (!path.isEmpty())
        emit databasePreferencesChanged();
}

void PreferencesHandler::backupDatabase()
{
    qCDebug(lcPrefs) << "void PreferencesHandler::backupDatabase()";
    XADBHelper::backupDatabase();
}

void PreferencesHandler::revealBackupPath()
{
    qCDebug(lcPrefs) << "void PreferencesHandler::revealBackupPath()";
    QString folder;
    {
        QSettings settings;
        folder = settings.contains(QStringLiteral("prefBackupPath"))
            ? settings.value(QStringLiteral("prefBackupPath")).toString()
            : XADBHelper::defaultBackupPath(false);
    }
    qCDebug(lcPrefs) << "PATH: " << folder;

    if (folderExists(folder)) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
        return;
    }
    XAQMLHelper helper;
    helper.quickInfoDialog(tr("Backup Folder does not exist"),
                           tr("The currently selected Backup folder does not exist. It will be automatically "
                              "created when you create a backup."),
                           tr("Close"));
}

// ---- level passwords ----

bool PreferencesHandler::authenticatePasswordForLevel(QString password, int level)
{
    qCDebug(lcPrefs) << "bool PreferencesHandler::authenticatePasswordForLevel(QString password, int level)" << level;
    const QString key = levelPasswordKey(level);
    QSettings settings;
    if (!settings.contains(key))
        return false;
    return constantTimeEquals(settings.value(key).toByteArray(), passwordDigest(password));
}

void PreferencesHandler::setPasswordForLevel(QString password, int level)
{
    qCDebug(lcPrefs) << "void PreferencesHandler::setPasswordForLevel(QString password, int level)" << level;
    const QString key = levelPasswordKey(level);
    QSettings settings;
    if (password.isEmpty())
        settings.remove(key);
    else
        settings.setValue(key, passwordDigest(password));
    XADBHelper::syncSettings(settings);
}

// ---- printing ----

void PreferencesHandler::printNow(int printLayout, int fontSize, int noteSize, bool noteBlack)
{
    qCDebug(lcPrefs) << "void PreferencesHandler::printNow(int printLayout, int fontSize, int noteSize, bool noteBlack)"
                     << printLayout << fontSize << noteSize << noteBlack;
    emit printCurrentList(printLayout, fontSize, noteSize, noteBlack);
}
