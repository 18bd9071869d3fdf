#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <QVariantList>
#include <functional>

// The settings object of the QML settings pages (published as QtPreferencesHandler): reads and
// writes preferences, keeps the protection-level passwords and triggers the storage actions.
// Every call opens the settings store anew and flushes every write; it keeps only the keys written
// since its listener last asked.
class PreferencesHandler : public QObject
{
    Q_OBJECT
    // True from backupDatabase until its backupFinished.
    Q_PROPERTY(bool backupRunning READ backupRunning NOTIFY backupRunningChanged)
    // What the WiFi sync server does, in words for the settings page; empty while it is off.
    Q_PROPERTY(QString wifiServerStatus READ wifiServerStatus NOTIFY wifiServerStatusChanged)
    // Why the last wifiSyncPartners could not read the list, in words for the settings page; else empty.
    Q_PROPERTY(QString wifiSyncPartnersError READ wifiSyncPartnersError NOTIFY wifiSyncPartnersErrorChanged)
    // Why the last setting written could not be saved, in words for the settings pages; empty again
    // once a setting is saved.
    Q_PROPERTY(QString settingsWriteFailure READ settingsWriteFailure NOTIFY settingsWriteFailureChanged)
public:
    explicit PreferencesHandler(QObject *parent = nullptr);

    // Keys whose values never reach the log.
    static bool isSecretKey(const QString &key);

    // The keys stored since the last call: what a notification that follows the writes is about.
    QSet<QString> takeWrittenKeys();

    bool backupRunning() const;
    QString wifiServerStatus() const { return m_wifiServerStatus; }
    void setWifiServerStatus(const QString &status);
    QString wifiSyncPartnersError() const { return m_wifiSyncPartnersError; }
    QString settingsWriteFailure() const { return m_settingsWriteFailure; }

signals:
    void languageSettingsChanged();
    void reviewSettingsChanged();
    void calSidebarSettingsChanged();
    void iconSettingsChanged();
    void notificationSettingsChanged();
    void quickAddSettingsChanged();
    void dropFrameSettingsChanged();
    void databasePreferencesChanged();
    void networkSettingsChanged();
    void wifiSettingsChanged();
    void displaySettingsChanged();
    void resetAllTablesRequested();
    void resetSyncWithPartnerRequested(QString syncPartnerUID);
    void reloadPrivateSyncConnectionRequested(int mergeType);
    void fullPushSyncWithCloudRequested();
    void syncNowWithCloudRequested();
    void printCurrentList(int printLayout, int fontSize, int noteSize, bool noteBlack);
    // The end of a backup that backupDatabase started: on a failure, why, in words for the user.
    void backupFinished(bool success, QString message);
    void backupRunningChanged();
    void wifiServerStatusChanged();
    // A WiFi partner was recorded or forgotten: wifiSyncPartners answers anew.
    void wifiSyncPartnersChanged();
    void wifiSyncPartnersErrorChanged();
    void settingsWriteFailureChanged();

public slots:
    void updateAppLanguageSelection(int language);
    void defaultIconSettingsChanged();
    void defaultQuickAddSettingsChanged();
    void defaultReviewSettingsChanged();
    void defaultCalSidebarSettingsChanged();
    void defaultNotificationSettingsChanged();
    void defaultDropFrameSettingsChanged();
    void defaultNetworkSettingsChanged();
    void defaultWiFiSettingsChanged();
    void defaultDisplaySettingsChanged();
    void createDatabaseWithPath(QString path);
    void defaultDatabaseChanged();
    void defaultResetAllTablesRequested();
    void defaultResetSyncWithPartnerRequested(QString syncPartnerUID);
    void defaultReloadPrivateSyncConnectionRequested(int mergeType);
    void defaultFullPushSyncWithCloudRequested();
    void defaultSyncWithCloudRequested();

public:
    Q_INVOKABLE int getIntFromSettings(QString key, int defaultValue = 0);
    Q_INVOKABLE QString getStringFromSettings(QString key, QString defaultValue);
    // False when the settings file could not be written: the key keeps what it held.
    Q_INVOKABLE bool setIntForSettings(QString key, int value);
    Q_INVOKABLE bool setStringForSettings(QString key, QString value);
    // Whether secrets (the proxy password) go to the desktop's secret service; else the settings file.
    Q_INVOKABLE bool secretServiceAvailable();
    // Whether the features of these rows can act here: a calendar to preview (Outlook's, which
    // this build has not), and a launcher that can show the icon badge (one listens on the session
    // bus, where a bus is there).
    Q_INVOKABLE bool calendarPreviewAvailable();
    Q_INVOKABLE bool appIconBadgeAvailable();
    Q_INVOKABLE QString pathForActiveDatabaseFile();
    Q_INVOKABLE void revealDatabaseFile();
    Q_INVOKABLE QString selectDatabaseFile();
    // Empty when a file was made or nothing was chosen, else why no file was made.
    Q_INVOKABLE QString createDatabaseFile();
    // Starts a backup of the database file; backupFinished tells how it ended.
    Q_INVOKABLE void backupDatabase();
    // Opens the PostgreSQL database with these values on a connection of its own; only when it opens
    // and holds the program's tables are they stored and the program switched to it. Returns the
    // empty text then, else why not. The local file in use is remembered for useLocalDatabase.
    Q_INVOKABLE QString connectDatabaseServer(QString server, QString database, QString user, QString password);
    // Back from a server to the local database file used before it (or the default file).
    Q_INVOKABLE void useLocalDatabase();
    Q_INVOKABLE void revealBackupPath();
    // The folder the next backup goes to (not created here).
    Q_INVOKABLE QString activeBackupPath();
    // Lets the user pick the backup folder (stored in prefBackupPath); a cancelled dialog changes nothing.
    Q_INVOKABLE void chooseBackupFolder();
    // The folder dialog of chooseBackupFolder; tests replace it (empty: the real one).
    using FolderDialogFunction = std::function<QString(const QString &caption, const QString &start)>;
    static void setFolderDialogFunction(FolderDialogFunction function);
    Q_INVOKABLE bool authenticatePasswordForLevel(QString password, int level);
    // False when the settings store could not be written (read-only, full disk).
    Q_INVOKABLE bool setPasswordForLevel(QString password, int level);
    Q_INVOKABLE void printNow(int printLayout, int fontSize, int noteSize, bool noteBlack);
    // The WiFi partners with a successful sync, latest first: { name, lastSync } with the time as
    // the user reads it.
    Q_INVOKABLE QVariantList wifiSyncPartners();

private:
    void setBackupRunning(bool running);
    // Tells the pages whether the latest settings write reached the file.
    bool noteSettingsWritten(bool written);

    QSet<QString> m_writtenKeys;
    bool m_backupRunning = false;
    QString m_wifiServerStatus;
    QString m_wifiSyncPartnersError;
    QString m_settingsWriteFailure;
};
