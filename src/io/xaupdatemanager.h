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
// demand. A newer release, or any answer to a check the user asked for, is told in a message box
// from which the download or release pages open in the web browser.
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
    // How long the request may go without a byte before it counts as failed (tests shorten it).
    void setRequestTimeout(int milliseconds);

    // Whether the start-up check is due today for the stored frequency and last check date
    // (an invalid or missing date makes it due at once).
    static bool isCheckDue(int frequency, const QVariant &lastCheckDate, const QDate &today);
    // The release and beta versions the server's reply names ("<release=4.3.1><beta=4.4.0>");
    // empty where the reply names none. A later token of a kind overrides an earlier one.
    static void versionsFromReply(const QString &reply, QString *release, QString *beta);
    // Whether candidate is newer than installed by its first three dot-separated parts, each read as
    // a number; a version of fewer than three parts is never newer.
    static bool isNewerVersion(const QString &installed, const QString &candidate);
    // The version endpoint on the maker's web server; empty when no usable server is set.
    static QUrl versionCheckUrl();
    // A page of the maker's web server (the download, blog and release information pages).
    static QUrl pageUrl(const QString &path, const QString &query = QString());
    // Where the maker's web server is reached (https, or http on this machine for tests); an empty
    // URL goes back to the setting updateCheckServer.
    static void setServerBaseUrl(const QUrl &base);

signals:
    void updateCheckCompleted();

private slots:
    void replyCheckForUpdateRequestFinished(QNetworkReply *pReply);

private:
    // Ends a check that brought no usable answer: told to the user who asked for it.
    void checkFailed(const QString &why);

    QNetworkAccessManager *m_networkManager = nullptr;
    bool m_showResult = false;
    int m_requestTimeout = 30000;
};
