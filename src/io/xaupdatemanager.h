#pragma once

#include <QDate>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>

class QNetworkAccessManager;
class QNetworkReply;

// Asks the maker's web server which release is current: once at start-up when a check is due by
// updateCheckFrequency (0 never, 1 daily, 2 weekly, 3 monthly) and lastUpdateCheckDate, and on
// demand.
class XAUpdateManager : public QObject
{
    Q_OBJECT
public:
    explicit XAUpdateManager(QObject *parent = nullptr);
    ~XAUpdateManager() override;

    // The start-up check: asks only when one is due.
    void autocheckForUpdates();
    // Sends the version request; true marks it as asked for by the user.
    void checkForUpdate(bool overrideShowDialog);

    // Whether the start-up check is due today for the stored frequency and last check date
    // (an invalid or missing date makes it due at once).
    static bool isCheckDue(int frequency, const QVariant &lastCheckDate, const QDate &today);
    // The version endpoint on the maker's web server.
    static QUrl versionCheckUrl();
    // Where the maker's web server is reached; tests point it at a local server.
    static void setServerBaseUrl(const QUrl &base);

signals:
    void updateCheckCompleted();

private slots:
    void replyCheckForUpdateRequestFinished(QNetworkReply *pReply);

private:
    QNetworkAccessManager *m_networkManager = nullptr;
    bool m_showResult = false;
};
