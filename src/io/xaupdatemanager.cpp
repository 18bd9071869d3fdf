#include "xaupdatemanager.h"

#include "logcategories.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>
#include <QUrlQuery>

namespace {
// No maker's server is built in: the check runs only against the server the setting
// "updateCheckServer" names (tests set one directly).
QUrl &serverBaseUrl()
{
    static QUrl base;
    return base;
}
}

XAUpdateManager::XAUpdateManager(QObject *parent)
    : QObject(parent)
{
}

XAUpdateManager::~XAUpdateManager() = default;

void XAUpdateManager::setServerBaseUrl(const QUrl &base)
{
    serverBaseUrl() = base;
}

QUrl XAUpdateManager::versionCheckUrl()
{
    QUrl url = serverBaseUrl();
    if (url.isEmpty())
        url = QUrl(QSettings().value(QStringLiteral("updateCheckServer")).toString());
    if (url.isEmpty() || !url.isValid())
        return QUrl();
    url.setPath(QStringLiteral("/cloud/check/latestversion.php"));
    url.setQuery(QStringLiteral("PLATFORM=WINDOWS"));
    return url;
}

bool XAUpdateManager::isCheckDue(int frequency, const QVariant &lastCheckDate, const QDate &today)
{
    if (frequency == 0)
        return false;
    const QDate last = lastCheckDate.toDate();
    if (!lastCheckDate.isValid() || !last.isValid())
        return true;
    QDate due;
    switch (frequency) {
    case 1:
        due = last.addDays(1);
        break;
    case 2:
        due = last.addDays(7);
        break;
    case 3:
        due = last.addMonths(1);
        break;
    default:
        return true;
    }
    return today >= due;
}

void XAUpdateManager::autocheckForUpdates()
{
    QSettings settings;
    const int frequency = settings.value(QStringLiteral("updateCheckFrequency"), 1).toInt();
    if (frequency == 0)
        return;
    const QVariant lastCheck = settings.value(QStringLiteral("lastUpdateCheckDate"));
    if (isCheckDue(frequency, lastCheck, QDate::currentDate()))
        checkForUpdate(false);
}

void XAUpdateManager::checkForUpdate(bool overrideShowDialog)
{
    if (overrideShowDialog)
        m_showResult = true;
    const QUrl url = versionCheckUrl();
    if (url.isEmpty()) {
        qCInfo(lcIo) << "no update server configured (setting updateCheckServer): no update check";
        return;
    }
    // Each request has its own manager; earlier ones live on as children.
    m_networkManager = new QNetworkAccessManager(this);
    connect(m_networkManager, &QNetworkAccessManager::finished, this,
            &XAUpdateManager::replyCheckForUpdateRequestFinished);
    m_networkManager->get(QNetworkRequest(url));
}

void XAUpdateManager::replyCheckForUpdateRequestFinished(QNetworkReply *pReply)
{
    // Reading the versions and telling the user comes with the update dialogs.
    qCDebug(lcIo) << "update check reply" << pReply->error();
    pReply->deleteLater();
}
