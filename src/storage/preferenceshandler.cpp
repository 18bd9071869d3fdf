/*
 * Stands between the preference pages and the stored settings, the database choice, backups and
 * level passwords. Reads and writes go through QSettings or, for certain keys, the secret store; a
 * successful write by the two general setters is remembered until takeWrittenKeys() collects it.
 * Many slots store nothing and just pass a request on as a signal. Switching the database follows
 * a fixed order: check, store, then announce with databasePreferencesChanged, so that listeners
 * find the new values in place. Backups copy on a worker thread, with their start and end handled
 * on the object's own thread.
 */
#include "preferenceshandler.h"

#include "logcategories.h"
#include "preferencesdbhandlerlocal.h"
#include "uiscalesetting.h"
#include "userprompt.h"
#include "xadbhelper.h"
#include "xalevelpasswords.h"
#include "xaoutlookcalendar.h"
#include "xasecretstore.h"

#include <QByteArray>
#include <QDBusConnection>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QUrl>
#include <QVariant>
#include <memory>

namespace {

// Takes the place of values and defaults in the log lines of secret keys.
const char kHidden[] = "<hidden>";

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

// One function shared by all handlers, empty until setFolderDialogFunction() sets it. It is
// returned by reference so that the setter can assign to it.
PreferencesHandler::FolderDialogFunction &folderDialogFunction()
{
    static PreferencesHandler::FolderDialogFunction function;
    return function;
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

// Decides what the log may show, not where a value is stored; that is up to
// XASecretStore::isKeychainKey(). The "PWLevel" prefix is matched with exact case, "password" and
// "token" in any case and at any place, so a key such as "syncToken" counts as secret. A new key
// for a confidential value has to match one of these tests, or the getters and setters log its
// value in full.
bool PreferencesHandler::isSecretKey(const QString &key)
{
    return key == QLatin1String("prefDBLoginPassword") || key.startsWith(QLatin1String("PWLevel"))
        || key.contains(QLatin1String("password"), Qt::CaseInsensitive)
        || key.contains(QLatin1String("token"), Qt::CaseInsensitive);
}

// Hands over the collected keys and leaves the set empty, so a second call returns nothing until
// another setter has succeeded. A key written several times in between appears once.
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

// Like the slots that follow it in this group, it carries no values: a listener that reads the
// settings finds what was stored before the call, so the write has to come first.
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

// Emits the same signal as a successful file selection or a switch between server and local file,
// so listeners cannot tell these cases apart by the signal.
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

// The partner's identifier is passed on as received, without a check that such a partner exists.
void PreferencesHandler::defaultResetSyncWithPartnerRequested(QString syncPartnerUID)
{
    qCDebug(lcPrefs) << "void PreferencesHandler::defaultResetSyncWithPartnerRequested(QString syncPartnerUID)"
                     << syncPartnerUID;
    emit resetSyncWithPartnerRequested(syncPartnerUID);
}

// The merge type is not interpreted or checked for its range here; that is left to whoever
// receives the signal.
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
    // Worked out once and used for both log lines, since the default and the value read are
    // equally confidential.
    const bool secret = isSecretKey(key);
    if (secret)
        qCDebug(lcPrefs) << "int PreferencesHandler::getIntFromSettings(QString key, int defaultValue)" << key << kHidden;
    else
        qCDebug(lcPrefs) << "int PreferencesHandler::getIntFromSettings(QString key, int defaultValue)" << key
                         << defaultValue;

    // A missing key gives the default, whereas a stored value replaces it even when it is 0.
    QSettings settings;
    // Text that is not a number reads as 0.
    const int result = settings.value(key, defaultValue).toInt();

    if (secret)
        qCDebug(lcPrefs) << "ACTIVE VALUE " << kHidden;
    else
        qCDebug(lcPrefs) << "ACTIVE VALUE " << result;
    return result;
}

// Reads from the secret store or from the settings file, depending on the key. In both cases the
// default stands in for a missing entry only; a stored empty string is returned as empty.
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
    QString result;
    if (XASecretStore::isKeychainKey(key)) {
        // The separate flag tells an entry that is missing from one that is stored but empty,
        // which the returned text alone could not.
        bool found = false;
        result = XASecretStore::read(settings, key, &found);
        if (!found)
            result = defaultValue;
    } else {
        result = settings.contains(key) ? variantToText(settings.value(key)) : defaultValue;
    }

    if (secret)
        qCDebug(lcPrefs) << "ACTIVE VALUE " << kHidden;
    else
        qCDebug(lcPrefs) << "ACTIVE VALUE " << result;
    return result;
}

// Returns whether the value was stored. A failure also shows up in the failure text kept by
// noteSettingsWritten(), and the key is then not recorded as written.
bool PreferencesHandler::setIntForSettings(QString key, int value)
{
    if (isSecretKey(key))
        qCDebug(lcPrefs) << "void PreferencesHandler::setIntForSettings(QString key, int value)" << key << kHidden;
    else
        qCDebug(lcPrefs) << "void PreferencesHandler::setIntForSettings(QString key, int value)" << key << value;

    QSettings settings;
    const bool written = XADBHelper::storeSettings(settings, { { key, value } });
    // Called before the result is looked at, so it runs after a failed write as well as after a
    // successful one.
    UiScaleSetting::keyStored(key);
    if (!noteSettingsWritten(written))
        return false;
    m_writtenKeys.insert(key);
    return true;
}

// Works like setIntForSettings(), except that keys of the secret store take a path of their own,
// with an explicit snapshot and restore around the write.
bool PreferencesHandler::setStringForSettings(QString key, QString value)
{
    if (isSecretKey(key))
        qCDebug(lcPrefs) << "void PreferencesHandler::setStringForSettings(QString key, QString value)" << key
                         << kHidden;
    else
        qCDebug(lcPrefs) << "void PreferencesHandler::setStringForSettings(QString key, QString value)" << key
                         << value;

    QSettings settings;
    bool written = false;
    if (XASecretStore::isKeychainKey(key)) {
        // Has to be taken before the write, because it is what restoreSettings() puts back if the
        // write fails.
        const QVariantMap previous = XADBHelper::settingsSnapshot(settings, { key });
        written = XASecretStore::write(settings, key, value);
        if (!written) {
            qCWarning(lcPrefs) << "the settings store could not be written:" << key;
            XADBHelper::restoreSettings(settings, previous);
        }
    } else {
        written = XADBHelper::storeSettings(settings, { { key, value } });
    }
    UiScaleSetting::keyStored(key);
    if (!noteSettingsWritten(written))
        return false;
    // Reached after a successful write alone, so takeWrittenKeys() never reports a key whose old
    // value is still in force.
    m_writtenKeys.insert(key);
    return true;
}

// Keeps the message about the latest write: a failure sets it, the next success clears it. The
// signal is sent when the text changes, so two failures in a row announce it once and a success
// after them announces the clearing. The argument is returned unchanged, which lets callers store,
// report and test in one expression.
bool PreferencesHandler::noteSettingsWritten(bool written)
{
    const QString failure = written
        ? QString()
        : tr("The setting could not be saved: the settings file cannot be written. It keeps what was stored before.");
    if (failure != m_settingsWriteFailure) {
        m_settingsWriteFailure = failure;
        emit settingsWriteFailureChanged();
    }
    return written;
}

bool PreferencesHandler::secretServiceAvailable()
{
    return XASecretStore::keychainAvailable();
}

bool PreferencesHandler::calendarPreviewAvailable()
{
    return XAOutlookCalendar::platformHasCalendar();
}

bool PreferencesHandler::appIconBadgeAvailable()
{
    // Tests for a D-Bus session bus and nothing more; whether the desktop in use really draws a
    // badge is not established.
    return QDBusConnection::sessionBus().isConnected();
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
    // An empty path is kept empty on purpose: absolutePath() of an empty file name would give the
    // working folder, and that would be opened in place of the database's folder.
    const QString folder = path.isEmpty() ? QString() : QFileInfo(path).absolutePath();
    qCDebug(lcPrefs) << "PATH: " << folder;

    if (folderExists(folder)) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
        return;
    }
    const std::unique_ptr<UserPrompt> helper = UserPrompt::create();
    helper->quickInfoDialog(tr("Database Folder does not exist"),
                           tr("The currently selected Database folder does not exist. It seems the database file "
                              "or location has been modified outside Plumdeck. Please create a new database or "
                              "select an existing database."),
                           tr("Close"));
}

// Returns the error text for the page, empty when there is none. The signal depends on the path
// instead, so it is sent only when a file was really chosen. Slots connected directly have run by
// the time this returns.
QString PreferencesHandler::selectDatabaseFile()
{
    qCDebug(lcPrefs) << "PreferencesHandler::selectDatabaseFile";
    QString error;
    const QString path = XADBHelper::selectDatabaseFile(nullptr, &error);
    if (!path.isEmpty())
        emit databasePreferencesChanged();
    return error;
}

// Follows the same contract as selectDatabaseFile(): error text as the result, signal when a path
// came back.
QString PreferencesHandler::createDatabaseFile()
{
    qCDebug(lcPrefs) << "PreferencesHandler::createDatabaseFile";
    QString error;
    const QString path = XADBHelper::createDatabaseFile(nullptr, &error);
    if (!path.isEmpty())
        emit databasePreferencesChanged();
    return error;
}

// Runs in three stages: the plan is made on the calling thread, the copy on a worker, and the
// bookkeeping back on this object's thread. The result arrives through backupFinished, including a
// failure to plan.
void PreferencesHandler::backupDatabase()
{
    qCDebug(lcPrefs) << "void PreferencesHandler::backupDatabase()";
    // A second request during a copy is dropped without a signal; the backupFinished that follows
    // belongs to the first one.
    if (m_backupRunning)
        return;
    XADBHelper::BackupPlan plan;
    QString error;
    if (!XADBHelper::planBackup(&plan, &error)) {
        emit backupFinished(false, error);
        return;
    }
    // A large file takes a while: the copy runs on a thread of its own and the page waits for
    // backupFinished.
    setBackupRunning(true);
    // Shared because it must outlive this function: the worker fills it in and the finished
    // handler reads it. The handler runs after the worker's function has returned, so the two do
    // not touch it at the same time and no lock is needed.
    auto result = std::make_shared<std::pair<bool, QString>>(false, QString());
    // The plan is captured by value, since the local one is gone long before the copy ends.
    QThread *worker = QThread::create([plan, result]() {
        result->first = XADBHelper::copyDatabase(plan, &result->second);
    });
    // Passing this as the context makes the handler run on this object's thread, where members can
    // be changed and signals sent to the pages. It also drops the connection if the object is
    // destroyed first.
    connect(worker, &QThread::finished, this, [this, worker, plan, result]() {
        worker->deleteLater();
        // A failed copy is not recorded.
        if (result->first)
            XADBHelper::recordBackup(plan);
        // Cleared before the result is announced, so that a listener may start the next backup
        // from within backupFinished; otherwise the check at the top of backupDatabase() would
        // turn it down.
        setBackupRunning(false);
        emit backupFinished(result->first, result->second);
    });
    // A quit meanwhile lets the copy end first.
    XADBHelper::waitForAtExit(worker);
    // Started last, once the finished handler is connected and the wait at exit is arranged; a
    // very short copy could otherwise end before either was in place.
    worker->start();
}

bool PreferencesHandler::backupRunning() const
{
    return m_backupRunning;
}

// Sends the signal on a real change only, so repeated calls with the same state cause no updates.
void PreferencesHandler::setBackupRunning(bool running)
{
    if (m_backupRunning == running)
        return;
    m_backupRunning = running;
    emit backupRunningChanged();
}

// Tries the server before anything is stored, so a wrong address, a refused login or a database
// without the tables leaves the current settings as they are. Returns an empty string on success
// and otherwise a message for the user. The log line names server, database and user but leaves
// out the password.
QString PreferencesHandler::connectDatabaseServer(QString server, QString database, QString user, QString password)
{
    qCDebug(lcPrefs) << "QString PreferencesHandler::connectDatabaseServer" << server << database << user;
    if (server.trimmed().isEmpty() || database.trimmed().isEmpty())
        return tr("Please enter the server and the database.");
    const QString name = QStringLiteral("SETUP-SERVER");
    QString error;
    {
        // A connection name of its own keeps this trial apart from the connections in use. The
        // surrounding block destroys db and probe before removeDatabase() is called.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        XADBHelper::applyServerAddress(db, server);
        db.setDatabaseName(database.trimmed());
        db.setUserName(user);
        db.setPassword(password);
        // Limits the wait to ten seconds per address tried; open() blocks the calling thread for
        // that time.
        db.setConnectOptions(QStringLiteral("connect_timeout=10"));
        if (!db.open()) {
            error = tr("The server could not be reached or refused the login: %1").arg(db.lastError().databaseText());
        } else {
            QSqlQuery probe(db);
            // A query that fails and one that finds no row lead to the same message.
            if (!XADBHelper::execQuery(probe, QStringLiteral("select tablename from pg_tables where tablename='aiitems'"))
                || !probe.next())
                error = tr("The database %1 holds no Plumdeck tables. Please set it up with the schema script first.")
                            .arg(database.trimmed());
            probe.finish();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    if (!error.isEmpty()) {
        qCInfo(lcPrefs) << "database server not used:" << error;
        return error;
    }

    QSettings settings;
    // Selection 1 stands for the server and 0 for a local file, and prefDBDatabaseName holds the
    // database name or the file path accordingly. All four values are stored in one call, as they
    // make sense only together.
    QVariantMap values { { QStringLiteral("prefDBDatabaseSelection"), 1 },
                         { QStringLiteral("prefDBServerAddress"), server.trimmed() },
                         { QStringLiteral("prefDBDatabaseName"), database.trimmed() },
                         { QStringLiteral("prefDBLoginUser"), user } };
    // Coming from a local file, its path is kept for useLocalDatabase() to return to. When a
    // server is already in use the stored path must stay untouched, since prefDBDatabaseName then
    // holds a server's database name and no file.
    if (settings.value(QStringLiteral("prefDBDatabaseSelection"), 0).toInt() == 0)
        values.insert(QStringLiteral("prefDBLocalDatabaseName"), XADBHelper::pathForActiveDatabaseFile(false));
    const QVariantMap previousPassword =
        XADBHelper::settingsSnapshot(settings, { QStringLiteral("prefDBLoginPassword") });
    // As the proxy's: in the secret service, in the file only where none runs.
    if (!XASecretStore::write(settings, QStringLiteral("prefDBLoginPassword"), password)) {
        XADBHelper::restoreSettings(settings, previousPassword);
        return tr("The settings could not be written.");
    }
    // Unwritten, they would send the backup and the pages to a database not in use.
    if (!XADBHelper::storeSettings(settings, values))
        return tr("The settings could not be written.");
    // Sent after both the password and the other values are stored, so a listener that reconnects
    // reads a complete set.
    emit databasePreferencesChanged();
    return QString();
}

// The way back from connectDatabaseServer(). The server's address, user and password stay stored;
// just the selection and the database name change.
void PreferencesHandler::useLocalDatabase()
{
    qCDebug(lcPrefs) << "void PreferencesHandler::useLocalDatabase()";
    QSettings settings;
    // A missing selection counts as 0, local. Without this return, a file chosen by the user could
    // be replaced by the remembered or the default path.
    if (settings.value(QStringLiteral("prefDBDatabaseSelection"), 0).toInt() == 0)
        return;
    const QString local = settings.value(QStringLiteral("prefDBLocalDatabaseName")).toString();
    // With no remembered path, for example when the selection was never switched by
    // connectDatabaseServer(), the default file is used. Both values go in together, because a
    // file path combined with selection 1 would be taken for the name of a server's database.
    const QVariantMap values { { QStringLiteral("prefDBDatabaseSelection"), 0 },
                               { QStringLiteral("prefDBDatabaseName"),
                                 local.isEmpty() ? XADBHelper::defaultDatabaseFilePath(false) : local } };
    // The program stays on the server it uses when the switch cannot be stored.
    if (noteSettingsWritten(XADBHelper::storeSettings(settings, values)))
        emit databasePreferencesChanged();
}

void PreferencesHandler::revealBackupPath()
{
    qCDebug(lcPrefs) << "void PreferencesHandler::revealBackupPath()";
    QString folder;
    {
        QSettings settings;
        // The default applies when no folder was ever stored. A stored but empty value is kept as
        // it is, fails folderExists() and leads to the dialog below.
        folder = settings.contains(QStringLiteral("prefBackupPath"))
            ? settings.value(QStringLiteral("prefBackupPath")).toString()
            : XADBHelper::defaultBackupPath(false);
    }
    qCDebug(lcPrefs) << "PATH: " << folder;

    if (folderExists(folder)) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
        return;
    }
    const std::unique_ptr<UserPrompt> helper = UserPrompt::create();
    helper->quickInfoDialog(tr("Backup Folder does not exist"),
                           tr("The currently selected Backup folder does not exist. It will be automatically "
                              "created when you create a backup."),
                           tr("Close"));
}

QString PreferencesHandler::activeBackupPath()
{
    return XADBHelper::activeBackupPath(false);
}

// The choice is saved through setStringForSettings(), so a failed write appears in the usual
// failure text and a successful one among the written keys.
void PreferencesHandler::chooseBackupFolder()
{
    qCDebug(lcPrefs) << "void PreferencesHandler::chooseBackupFolder()";
    const QString caption = tr("Choose the Backup Folder");
    const QString start = XADBHelper::activeBackupPath(false);
    // A function set through setFolderDialogFunction() takes precedence over Qt's own dialog and
    // receives the same caption and start folder.
    const QString folder = folderDialogFunction() ? folderDialogFunction()(caption, start)
                                                  : QFileDialog::getExistingDirectory(nullptr, caption, start);
    // An empty answer means the dialog was cancelled, and the stored folder stays.
    if (folder.isEmpty())
        return;
    // Normalised before storing: "/data/old/../backup/" is saved as "/data/backup".
    setStringForSettings(QStringLiteral("prefBackupPath"), QDir::cleanPath(folder));
}

// Applies to every handler in the process, not to one object; passing an empty function brings
// back Qt's dialog.
void PreferencesHandler::setFolderDialogFunction(FolderDialogFunction function)
{
    folderDialogFunction() = std::move(function);
}

// ---- level passwords ----

bool PreferencesHandler::authenticatePasswordForLevel(QString password, int level)
{
    // The level is logged, the password is not.
    qCDebug(lcPrefs) << "bool PreferencesHandler::authenticatePasswordForLevel(QString password, int level)" << level;
    return XALevelPasswords::matches(level, password);
}

// Returns whether the password was stored. The write goes through XALevelPasswords directly, so it
// neither touches the failure text of noteSettingsWritten() nor adds to the written keys.
bool PreferencesHandler::setPasswordForLevel(QString password, int level)
{
    qCDebug(lcPrefs) << "bool PreferencesHandler::setPasswordForLevel(QString password, int level)" << level;
    return XALevelPasswords::store(level, password);
}

// ---- printing ----

void PreferencesHandler::printNow(int printLayout, int fontSize, int noteSize, bool noteBlack)
{
    qCDebug(lcPrefs) << "void PreferencesHandler::printNow(int printLayout, int fontSize, int noteSize, bool noteBlack)"
                     << printLayout << fontSize << noteSize << noteBlack;
    // Nothing is printed here; the values go unchecked to whoever is connected to the signal.
    emit printCurrentList(printLayout, fontSize, noteSize, noteBlack);
}

void PreferencesHandler::setWifiServerStatus(const QString &status)
{
    if (m_wifiServerStatus == status)
        return;
    m_wifiServerStatus = status;
    emit wifiServerStatusChanged();
}

// Builds the list afresh on each call, as maps with the keys "name" and "lastSync". Beyond
// returning the list it updates the error text, so a read can also send
// wifiSyncPartnersErrorChanged.
QVariantList PreferencesHandler::wifiSyncPartners()
{
    QVariantList partners;
    const QLocale locale;
    // Tells a library without partners from one that could not be read: both may give an empty
    // list, but only the second sets the error text.
    bool read = false;
    const QVector<XADBHelper::SyncPartner> stored = XADBHelper::syncPartners(XADBHelper::masterDatabase(), &read);
    const QString error = read ? QString() : tr("The devices synced with could not be read from the library.");
    // Compared first, so that repeated reads with the same outcome send no signal. Slots connected
    // directly run here, before the list is built.
    if (error != m_wifiSyncPartnersError) {
        m_wifiSyncPartnersError = error;
        emit wifiSyncPartnersErrorChanged();
    }
    for (const XADBHelper::SyncPartner &partner : stored) {
        // The time is converted to local time and written in the short format of the default
        // locale. A partner without a valid time gets an empty string, so the page receives text
        // in either case.
        partners.append(QVariantMap{
            { QStringLiteral("name"), partner.name },
            { QStringLiteral("lastSync"),
              partner.lastSync.isValid() ? locale.toString(partner.lastSync.toLocalTime(), QLocale::ShortFormat)
                                         : QString() } });
    }
    return partners;
}
