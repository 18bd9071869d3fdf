/*
 * Builds the version URL from a configured server, sends one asynchronous request, compares the
 * answer with the running program's version and tells the user in a message box.
 * autocheckForUpdates decides by the stored date whether checkForUpdate runs at all; the reply
 * then arrives in replyCheckForUpdateRequestFinished, which either hands a reason to checkFailed
 * or stores the date and compares. m_showResult carries across the asynchronous gap whether the
 * user is waiting for an answer. Without a usable server every URL comes back empty and no request
 * is sent.
 */
#include "xaupdatemanager.h"

#include "httpsonlynetworkfactory.h"
#include "logcategories.h"
#include "xamessagebox.h"
#include "xaprivatecloudsynccontroller.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSettings>

namespace {
// The version answer is a few short tokens.
constexpr qint64 kMaxReplyBytes = 64 * 1024;
constexpr int kMaxVersionLength = 40;

// No maker's server is built in: the check runs only against the server the setting
// "updateCheckServer" names (tests set one directly).
QUrl &serverBaseUrl()
{
    // One value for the whole process, shared by all managers and the static URL helpers;
    // setServerBaseUrl writes through the returned reference.
    static QUrl base;
    return base;
}

// A URL set in code wins over the setting. The setting is read again on each call, so a change
// takes effect without a restart. A value typed without a scheme has no host and is refused like
// any other unusable one, with an empty URL that callers must test for.
QUrl usableServer()
{
    QUrl url = serverBaseUrl();
    if (url.isEmpty())
        url = QUrl(QSettings().value(QStringLiteral("updateCheckServer")).toString().trimmed());
    // https only; plain http is for a server on this machine.
    const QString scheme = url.scheme().toLower();
    if (url.isEmpty() || url.host().isEmpty() || (scheme != QLatin1String("https") && scheme != QLatin1String("http"))
        || !HttpsOnlyNetworkFactory::allowed(url)) {
        return QUrl();
    }
    return url;
}

// Text that is not entirely a number counts as 0, so the last part of 4.3.1b is read as 0 and not
// as 1.
int versionPart(const QString &part)
{
    bool ok = false;
    const int value = part.trimmed().toInt(&ok);
    return ok ? value : 0;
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

// Only scheme, host, port and any login part of the server URL survive: path, query and fragment
// are replaced. The path must start with a slash, or QUrl makes the result invalid next to a host.
// The null string for an empty query removes the question mark as well.
QUrl XAUpdateManager::pageUrl(const QString &path, const QString &query)
{
    QUrl url = usableServer();
    if (url.isEmpty())
        return QUrl();
    url.setPath(path);
    url.setQuery(query.isEmpty() ? QString() : query);
    url.setFragment(QString());
    return url;
}

QUrl XAUpdateManager::versionCheckUrl()
{
    return pageUrl(QStringLiteral("/cloud/check/latestversion.php"), QStringLiteral("PLATFORM=WINDOWS"));
}

// The comparison is by calendar day, not by elapsed hours: a daily check made late on the 10th is
// due again on the 11th. addMonths clamps to the length of the month, so from the last day of
// January it leads to the last day of February. An unknown frequency such as 7 makes the check due
// at every start.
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

void XAUpdateManager::versionsFromReply(const QString &reply, QString *release, QString *beta)
{
    // The pattern matches a ">" together with any "<" directly before it, so the opening "<" of a
    // token stays: "<release=4.3.1><beta=4.4.0>" splits into "<release=4.3.1", "<beta=4.4.0" and
    // an empty rest. The prefixes below, 9 and 6 characters long, rely on that.
    static const QRegularExpression cut(QStringLiteral("<*>"));
    QString foundRelease;
    QString foundBeta;
    for (const QString &token : reply.split(cut)) {
        // The whole version after the "=", so that 4.3.10 is read as such and not by its last
        // five characters.
        if (token.startsWith(QLatin1String("<release=")))
            foundRelease = token.mid(9).trimmed();
        else if (token.startsWith(QLatin1String("<beta=")))
            foundBeta = token.mid(6).trimmed();
    }
    if (release)
        *release = foundRelease;
    if (beta)
        *beta = foundBeta;
}

// The first differing part decides, compared as numbers: 4.3.10 is newer than 4.3.9, which a text
// comparison would deny, and 4.3.10 is not newer than 4.4.0. A fourth part is ignored. An empty
// candidate, as when the reply names no beta, has one part and gives false.
bool XAUpdateManager::isNewerVersion(const QString &installed, const QString &candidate)
{
    const QStringList have = installed.split(QLatin1Char('.'));
    const QStringList offered = candidate.split(QLatin1Char('.'));
    if (have.size() < 3 || offered.size() < 3)
        return false;
    for (int i = 0; i < 3; ++i) {
        const int a = versionPart(have.at(i));
        const int b = versionPart(offered.at(i));
        if (a != b)
            return b > a;
    }
    return false;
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

void XAUpdateManager::setRequestTimeout(int milliseconds)
{
    // A negative value becomes 0, which for QNetworkRequest means no transfer timeout at all.
    m_requestTimeout = qMax(0, milliseconds);
}

void XAUpdateManager::checkForUpdate(bool overrideShowDialog)
{
    // The flag is only raised here, never lowered: a start-up check must not silence a check the
    // user is still waiting for.
    if (overrideShowDialog)
        m_showResult = true;
    const QUrl url = versionCheckUrl();
    if (url.isEmpty()) {
        qCInfo(lcIo) << "no update server configured (setting updateCheckServer, https): no update check";
        if (m_showResult)
            checkFailed(tr("No update server is set up, so no newer release can be looked for."));
        return;
    }
    m_networkManager = new QNetworkAccessManager(this);
    connect(m_networkManager, &QNetworkAccessManager::finished, this,
            &XAUpdateManager::replyCheckForUpdateRequestFinished);
    // A server that takes the connection and never answers would leave the user waiting for ever.
    QNetworkRequest request(url);
    request.setTransferTimeout(m_requestTimeout);
    // A version answer is a few bytes: a larger one is no answer, and is given up before it is held.
    XAPrivateCloudSyncController::limitReplySize(m_networkManager->get(request), kMaxReplyBytes);
}

// The stored check date stays untouched, so a failed start-up check is due again at the next
// start. The signal follows only after the user has closed the box, because exec() blocks.
void XAUpdateManager::checkFailed(const QString &why)
{
    // Only a check the user asked for has someone waiting for its answer.
    if (m_showResult) {
        XAMessageBox box;
        box.setWindowTitle(tr("Plumdeck Update Check"));
        box.setText(tr("Update check failed"));
        box.setInformativeText(why, Qt::PlainText);
        box.setConfirmButtonText(tr("Close"));
        box.exec();
    }
    m_showResult = false;
    emit updateCheckCompleted();
}

void XAUpdateManager::replyCheckForUpdateRequestFinished(QNetworkReply *pReply)
{
    // Deletion is deferred because the reply is still in use below and this slot runs inside a
    // signal of its manager.
    pReply->deleteLater();
    // Each manager serves one request.
    if (QNetworkAccessManager *manager = pReply->manager()) {
        // A later check may already have stored its own manager here; that one must stay.
        if (manager == m_networkManager)
            m_networkManager = nullptr;
        manager->deleteLater();
    }

    // This test comes before the general error test so that an oversized answer gets its own
    // message and is not taken for a timeout or a connection error.
    if (XAPrivateCloudSyncController::tooLarge(pReply)) {
        qCInfo(lcIo) << "The version information received was too large.";
        checkFailed(tr("The update server sent no version information. Please try again later."));
        return;
    }
    // An error page is no answer: it would read as "no newer release" and keep the next checks away.
    const QVariant status = pReply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (pReply->error() != QNetworkReply::NoError || (status.isValid() && status.toInt() != 200)) {
        qCInfo(lcIo) << "No valid version information received:" << pReply->error() << status.toInt();
        // Nothing else cancels the request: a cancelled one ran out of time.
        const bool timedOut = pReply->error() == QNetworkReply::OperationCanceledError
            || pReply->error() == QNetworkReply::TimeoutError;
        // An HTTP status other than 200 is named first, since it shows that the server was
        // reached; only then does the text tell a timeout from other network errors.
        checkFailed(status.isValid() && status.toInt() != 200
                        ? tr("The update server could not answer (HTTP %1). Please try again later.").arg(status.toInt())
                    : timedOut ? tr("The update server did not answer in time. Please try again later.")
                               : tr("The update server could not be reached (%1). Please try again later.")
                                     .arg(pReply->errorString()));
        return;
    }
    const QString body = QString::fromUtf8(pReply->read(kMaxReplyBytes));
    QString release;
    QString beta;
    // Without a release token the release stays empty, splits into one part and fails the test
    // below, even if a beta was named; so does a two-part number such as 4.3.
    versionsFromReply(body, &release, &beta);
    // A release number is shown in the answer: one longer than any release has is no number.
    if (body.size() < 9 || release.split(QLatin1Char('.')).size() < 3 || release.size() > kMaxVersionLength) {
        qCInfo(lcIo) << "No valid version information received.";
        checkFailed(tr("The update server sent no version information. Please try again later."));
        return;
    }

    const QString installed = QCoreApplication::applicationVersion();
    const bool releaseIsNewer = isNewerVersion(installed, release);
    const bool betaIsNewer = isNewerVersion(installed, beta);
    qCDebug(lcIo) << "update check: installed" << installed << "release" << release << "beta" << beta;

    {
        // Reached only after a valid answer. isCheckDue works from lastUpdateCheckDate, and sync()
        // writes it out before the box below can block for long.
        QSettings settings;
        settings.setValue(QStringLiteral("lastUpdateCheck"), QDateTime::currentDateTime().toString());
        settings.setValue(QStringLiteral("lastUpdateCheckDate"), QDate::currentDate());
        settings.sync();
    }

    // A start-up check speaks up only for a newer release; a newer beta alone does not open the
    // box.
    if (!releaseIsNewer && !m_showResult)
        return;

    XAMessageBox box;
    box.setWindowTitle(tr("Plumdeck Update Check"));
    if (releaseIsNewer) {
        box.setText(tr("Newer release available"));
        // The text contains markup and the release number comes from the network, so both numbers
        // are escaped to appear literally.
        box.setInformativeText(
            tr("You are using release %1. The current release available is %2.<br><br>Click 'Download' to download "
               "the current release using your web browser. For more information on changes introduced with the new "
               "release, click 'Info'.")
                .arg(installed.toHtmlEscaped(), release.toHtmlEscaped()));
        box.setConfirmButtonText(tr("Download"));
        box.setInfoButtonText(tr("Info"));
        box.setCancelButtonText(tr("Close"));
    } else {
        box.setText(tr("Latest release installed"));
        box.setInformativeText(
            tr("You are already using the latest release of Plumdeck. There is no update available."));
        box.setConfirmButtonText(tr("Close"));
    }
    const int answer = box.exec();
    if (releaseIsNewer) {
        // The page stays empty when the box is just closed, or when the server setting has become
        // unusable meanwhile; then no browser is opened.
        QUrl page;
        if (answer == XAMessageBox::Confirmed)
            page = pageUrl(QStringLiteral("/download.php"));
        else if (answer == XAMessageBox::InfoChosen)
            page = betaIsNewer ? pageUrl(QStringLiteral("/blog")) : pageUrl(QStringLiteral("/plumdeckwin.php"), QStringLiteral("INFO"));
        if (!page.isEmpty())
            QDesktopServices::openUrl(page);
    }
    // Lowered again so that the next start-up check does not report like one the user asked for.
    m_showResult = false;
    emit updateCheckCompleted();
}
