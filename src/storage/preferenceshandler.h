#pragma once

#include <QObject>
#include <QSet>
#include <QString>

// The settings object of the QML settings pages (published as QtPreferencesHandler): reads and
// writes preferences, keeps the protection-level passwords and triggers the storage actions.
// Every call opens the settings store anew and flushes every write; it keeps only the keys written
// since its listener last asked.
class PreferencesHandler : public QObject
{
    Q_OBJECT
public:
    explicit PreferencesHandler(QObject *parent = nullptr);

    // Keys whose values never reach the log.
    static bool isSecretKey(const QString &key);

    // The keys stored since the last call: what a notification that follows the writes is about.
    QSet<QString> takeWrittenKeys();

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
    Q_INVOKABLE void setIntForSettings(QString key, int value);
    Q_INVOKABLE void setStringForSettings(QString key, QString value);
    Q_INVOKABLE QString pathForActiveDatabaseFile();
    Q_INVOKABLE void revealDatabaseFile();
    Q_INVOKABLE void selectDatabaseFile();
    Q_INVOKABLE void createDatabaseFile();
    Q_INVOKABLE void backupDatabase();
    Q_INVOKABLE void revealBackupPath();
    Q_INVOKABLE bool authenticatePasswordForLevel(QString password, int level);
    Q_INVOKABLE void setPasswordForLevel(QString password, int level);
    Q_INVOKABLE void printNow(int printLayout, int fontSize, int noteSize, bool noteBlack);

private:
    QSet<QString> m_writtenKeys;
};
