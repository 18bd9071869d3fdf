#include "aicloudlogininspectorhandler.h"

#include "actionmodel.h"
#include "activitymodel.h"
#include "invitationmodel.h"
#include "json.h"
#include "logcategories.h"
#include "membermodel.h"
#include "userprompt.h"
#include "xadbhelper.h"
#include "xahelper.h"
#include "xaprivatecloudsynccontroller.h"
#include "xasendmessage.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>
#include <QSqlDatabase>
#include <QUrl>

namespace {
const char kTokenKey[] = "prefPrivateCloudToken";
const char kEmailKey[] = "prefPrivateCloudEmail";
const char kTaskByMailKey[] = "prefPrivateCloudTaskByMailAddress";
const char kLastSyncIDKey[] = "prefPrivateCloudLastSyncID";

// Every value percent-encoded (UTF-8, all but the unreserved characters): a "+", "&" or "#" in an
// address or a password would otherwise change what the service reads.
QUrlQuery encodedQuery(const QList<QPair<QString, QString>> &items)
{
    QUrlQuery query;
    for (const auto &item : items)
        query.addQueryItem(item.first, QString::fromLatin1(QUrl::toPercentEncoding(item.second)));
    return query;
}

QString settingText(const char *key)
{
    return QSettings().value(QLatin1String(key)).toString();
}

// The most of a text from the service that a message carries.
const int kMaxServerMessage = 200;
// The longest mail address there is: the service's task-by-mail address is stored with the
// account and shown whole in the sign-in pop-over.
const int kMaxMailAddress = 254;

QString noReplyMessage()
{
    return AICloudLoginInspectorHandler::tr("No reply from the cloud service. Check your network connection and Proxy setup.");
}

bool isSignedInToken(const QString &token)
{
    return !token.isEmpty() && token != QLatin1String("deactivated");
}
}

AICloudLoginInspectorHandler::AICloudLoginInspectorHandler(QObject *parent)
    : QObject(parent)
    , m_server(QLatin1String(defaultServer()))
{
    // The activity list is read when the pop-over that shows it opens, not at start: on a large
    // library that read takes long. Without a database (yet) the list is made then as well.
    if (QSqlDatabase::contains(QLatin1String(XADBHelper::masterConnectionName())))
        makeActivityModel();
    setMemberModelNeedsRefreshWithType(QString(), MemberModel::ProjectMembers);
}

AICloudLoginInspectorHandler::~AICloudLoginInspectorHandler() = default;

void AICloudLoginInspectorHandler::setServer(const QString &host, bool useSSL)
{
    m_server = host;
    m_useSSL = useSSL;
}

// ---------------------------------------------------------------- properties

QString AICloudLoginInspectorHandler::baseToken() const
{
    return settingText(kTokenKey);
}

void AICloudLoginInspectorHandler::setBaseToken(const QString &token)
{
    storeText(kTokenKey, token);
    emit baseTokenChanged();
}

QString AICloudLoginInspectorHandler::baseEmail() const
{
    return settingText(kEmailKey);
}

void AICloudLoginInspectorHandler::setBaseEmail(const QString &email)
{
    storeText(kEmailKey, email);
    emit baseEmailChanged();
}

void AICloudLoginInspectorHandler::setBaseLoginMessage(const QString &message)
{
    m_loginMessage = message;
    emit baseLoginMessageChanged();
}

QString AICloudLoginInspectorHandler::taskByMailAddress() const
{
    return settingText(kTaskByMailKey);
}

void AICloudLoginInspectorHandler::setTaskByMailAddress(const QString &address)
{
    storeText(kTaskByMailKey, address);
    emit taskByMailAddressChanged();
}

QObject *AICloudLoginInspectorHandler::invitationModel() const
{
    return m_invitationModel;
}

QObject *AICloudLoginInspectorHandler::activityModel() const
{
    return m_activityModel;
}

QObject *AICloudLoginInspectorHandler::memberModel() const
{
    return m_memberModel;
}

void AICloudLoginInspectorHandler::storeText(const char *key, const QString &value)
{
    QSettings settings;
    if (value.isEmpty())
        settings.remove(QLatin1String(key));
    else
        settings.setValue(QLatin1String(key), value);
    // The file keeps the account: readable by its owner only.
    XADBHelper::syncSettings(settings);
    XAPrivateCloudSyncController::accountSettingsChanged();
}

void AICloudLoginInspectorHandler::storeServer()
{
    QSettings settings;
    settings.setValue(QStringLiteral("prefPrivateCloudServer"), m_server);
    settings.setValue(QStringLiteral("prefPrivateCloudUseSSL"), m_useSSL ? QStringLiteral("1") : QStringLiteral("0"));
    XADBHelper::syncSettings(settings);
    XAPrivateCloudSyncController::accountSettingsChanged();
}

namespace {
void fillTaskByMail(XASendMessage &message, const QString &address)
{
    message.setRecipients({ address });
    // A stand-in the user types over; the service takes the subject as the new task's title.
    message.setSubject(AICloudLoginInspectorHandler::tr("Task Title"));
}
}

QString AICloudLoginInspectorHandler::taskByMailComposeUrl(QString address) const
{
    XASendMessage message;
    fillTaskByMail(message, address);
    return message.composeURL();
}

bool AICloudLoginInspectorHandler::composeTaskByMail(QString address)
{
    XASendMessage message;
    fillTaskByMail(message, address);
    return message.send();
}

// ---------------------------------------------------------------- requests

QNetworkReply *AICloudLoginInspectorHandler::sendRequest(const QString &path, const QUrlQuery &query,
                                                         void (AICloudLoginInspectorHandler::*finished)(QNetworkReply *))
{
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    QUrl url(QLatin1String(m_useSSL ? "https://" : "http://") + m_server + path, QUrl::TolerantMode);
    url.setQuery(query);
    // The query holds the password or the token: the address alone reaches the log.
    qCDebug(lcSync) << "Accessing: " << url.toString(QUrl::RemoveQuery);
    // A service that takes the connection and never answers ends as one without a reply: the
    // form stops waiting and says so.
    QNetworkRequest request(url);
    request.setTransferTimeout(m_requestTimeout);
    QNetworkReply *reply = m_network->get(request);
    XAPrivateCloudSyncController::limitReplySize(reply, XAPrivateCloudSyncController::kDefaultMaxReplySize);
    // A certificate the system does not trust ends the request; its errors are never ignored.
    connect(reply, &QNetworkReply::sslErrors, this, [](const QList<QSslError> &errors) {
        for (const QSslError &error : errors)
            qCWarning(lcSync) << "cloud account request: TLS error" << error.errorString();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, finished]() { (this->*finished)(reply); });
    return reply;
}

bool AICloudLoginInspectorHandler::takeAnswer(QNetworkReply *reply, QVariantMap *answer)
{
    // A server error, a proxy's error page or a captive portal is no word of the service on the
    // account: told as a refusal, it would send the user to check a password that is right.
    const int status = reply ? reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() : 0;
    const QByteArray body = takeBody(reply);
    if (QString::fromUtf8(body).size() < 9 || status >= 500)
        return false;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    *answer = Json::rawdecode(body);
    return true;
}

QByteArray AICloudLoginInspectorHandler::takeBody(QNetworkReply *reply)
{
    if (!reply)
        return QByteArray();
    // A reply beyond the bound is no answer: read as none.
    const qint64 limit = XAPrivateCloudSyncController::kDefaultMaxReplySize;
    QByteArray body = reply->read(limit + 1);
    if (body.size() > limit || XAPrivateCloudSyncController::tooLarge(reply))
        body.clear();
    reply->close();
    reply->deleteLater();
    // The size only: a sign-in reply carries the token.
    qCDebug(lcSync) << "cloud account reply:" << body.size() << "bytes";
    return body;
}

XAPrivateCloudSyncController *AICloudLoginInspectorHandler::controller() const
{
    return m_model ? qobject_cast<XAPrivateCloudSyncController *>(m_model->privateCloudSyncController()) : nullptr;
}

// ---------------------------------------------------------------- sign-in, sign-up, sign-out

void AICloudLoginInspectorHandler::loginButtonPressed(QString email, QString password)
{
    qCDebug(lcSync) << "void AICloudLoginInspectorHandler::loginButtonPressed(QString email, QString password)";
    storeServer();
    setBaseEmail(email);
    // The answer to this attempt shows, also when it has the text of the last one.
    setBaseLoginMessage(QString());
    m_loginReply = sendRequest(QStringLiteral("/nimbo5/loginuser.php"),
                               encodedQuery({ { QStringLiteral("EMAIL"), email }, { QStringLiteral("PASSWORD"), password } }),
                               &AICloudLoginInspectorHandler::replyPrivateLoginRequestFinished);
}

void AICloudLoginInspectorHandler::replyPrivateLoginRequestFinished(QNetworkReply *reply)
{
    qCDebug(lcSync) << "void AICloudLoginInspectorHandler::replyPrivateLoginRequestFinished(QNetworkReply *reply)";
    // Only the newest attempt signs in: an earlier one's token belongs to the address it was for,
    // not to the one now stored and shown.
    if (reply != m_loginReply) {
        takeBody(reply);
        qCDebug(lcSync) << "answer to an earlier sign-in dropped";
        return;
    }
    m_loginReply = nullptr;
    QVariantMap answer;
    if (!takeAnswer(reply, &answer)) {
        qCDebug(lcSync) << "No reply on login request";
        setBaseToken(QString());
        // The reset hides the banner: the message comes after it.
        emit pickerResetLogin();
        setBaseLoginMessage(tr("No reply on login request. Check your network connection and Proxy setup."));
        return;
    }
    const QString token = answer.value(QStringLiteral("token")).toString();
    const QString error = answer.value(QStringLiteral("error")).toString();
    qCDebug(lcSync) << "login success:" << answer.value(QStringLiteral("success")).toString();
    if (!isSignedInToken(token)) {
        setBaseToken(QString());
        emit pickerResetLogin();
        setBaseLoginMessage(error.isEmpty() ? tr("Please verify your login credentials.")
                                            : tr("Login failed. Please verify your login credentials."));
        return;
    }

    emit pickersCloseRequested();
    const std::unique_ptr<UserPrompt> dialog = UserPrompt::create();
    const int choice = dialog->execDialogForApplication(tr("Cloud Login Successful"), tr("Cloud Login Successful"),
                                                       tr("What do you want to do with your local data?"), QString(),
                                                       tr("Replace"), tr("Cancel"), tr("Merge"));
    qCDebug(lcSync) << "DIALOG RETURN VALUE: " << choice;
    if (choice != UserPrompt::ConfirmButton && choice != UserPrompt::InfoButton) {
        setBaseToken(QString());
        setBaseLoginMessage(QString());
        emit pickerResetLogin();
        return;
    }
    // An account the settings file does not keep would be gone at the next start, after its data
    // was replaced or merged: nothing is done for it.
    {
        QSettings settings;
        if (!XADBHelper::storeSettings(settings, { { QLatin1String(kTokenKey), token },
                                                   { QStringLiteral("prefPrivateCloudLastSync"), QVariant() },
                                                   { QLatin1String(kLastSyncIDKey), 0 } })) {
            const QString text = tr("You are not signed in to the Cloud.");
            const QString why = tr("The settings file cannot be written, so the sign-in would be lost at the next "
                                   "start. Check that it can be written, then sign in again.");
            emit pickerResetLogin();
            setBaseLoginMessage(text + QLatin1Char(' ') + why);
            tellAccountNotStored(text, why);
            return;
        }
    }
    emit baseTokenChanged();
    XAPrivateCloudSyncController::accountSettingsChanged();
    const int mergeType = choice == UserPrompt::InfoButton ? 0 : 1;
    if (mergeType == 0) {
        qCDebug(lcSync) << "CLEAR LOCAL DB < REPLACE WITH CLOUD";
        // Connected directly: the local data is gone when the emit returns.
        emit resetAllTablesRequested();
    }
    {
        QSettings settings;
        settings.setValue(QStringLiteral("prefPrivateCloudAccessUID"), XAHelper::createUID(QStringLiteral("DESKTOP/")));
        XADBHelper::syncSettings(settings);
    }
    XAPrivateCloudSyncController::accountSettingsChanged();
    emit pickerResetLogin();
    setMemberModelNeedsRefreshWithType(m_selectedUID, m_memberOptions);
    emit reloadPrivateSyncConnectionRequested(mergeType);
}

void AICloudLoginInspectorHandler::signupButtonPressed(QString email, QString password)
{
    qCDebug(lcSync) << "void AICloudLoginInspectorHandler::signupButtonPressed(QString email, QString password)";
    m_signupEmail = email;
    // The answer to this attempt shows, also when it has the text of the last one.
    setBaseLoginMessage(QString());
    sendRequest(QStringLiteral("/nimbo5/createuser.php"),
                encodedQuery({ { QStringLiteral("EMAIL"), email }, { QStringLiteral("PASSWORD"), password } }),
                &AICloudLoginInspectorHandler::replyPrivateSignUpRequestFinished);
}

void AICloudLoginInspectorHandler::replyPrivateSignUpRequestFinished(QNetworkReply *reply)
{
    qCDebug(lcSync) << "void AICloudLoginInspectorHandler::replyPrivateSignUpRequestFinished(QNetworkReply *reply)";
    QVariantMap answer;
    // The form waits for an answer: without one it says so.
    if (!takeAnswer(reply, &answer)) {
        setBaseLoginMessage(noReplyMessage());
        return;
    }
    // The banner shows a few lines of it: a longer text would only be laid out.
    const QString message = answer.value(QStringLiteral("message")).toString().simplified().left(kMaxServerMessage);
    if (answer.value(QStringLiteral("success")).toBool()) {
        emit pickerShowPage(QStringLiteral("LOGIN"));
        emit pickerResetLoginWithEmail(m_signupEmail, true);
        storeServer();
        setBaseEmail(m_signupEmail);
        setBaseLoginMessage(tr("Signup successful. Please log in."));
        return;
    }
    qCDebug(lcSync) << "Sign Up declined by remote: " << message;
    if (message == QLatin1String("User already exists."))
        setBaseLoginMessage(tr("User already exists."));
    else if (message == QLatin1String("User creation failed."))
        setBaseLoginMessage(tr("User creation failed."));
    else
        setBaseLoginMessage(tr("Error signing up: ") + message);
}

void AICloudLoginInspectorHandler::logoutButtonPressed()
{
    qCDebug(lcSync) << "void AICloudLoginInspectorHandler::logoutButtonPressed()";
    const std::unique_ptr<UserPrompt> dialog = UserPrompt::create();
    const int choice = dialog->execDialogForApplication(
        tr("Logout from Cloud"), tr("Logout from Cloud"),
        tr("This will stop Cloud Sync. The current copies of your data in the Cloud and on your local system will NOT be "
           "deleted, however any changes made locally will no longer be transferred to the Cloud or other devices."),
        QString(), QString(), tr("Cancel"), tr("Logout"));
    qCDebug(lcSync) << "DIALOG RETURN VALUE: " << choice;
    if (choice != UserPrompt::ConfirmButton)
        return;
    qCDebug(lcSync) << "LOGGING OUT FROM CLOUD";
    // A sign-out the settings file does not keep would be signed in again at the next start and
    // sync from there on: it is not done.
    {
        QSettings settings;
        if (!XADBHelper::storeSettings(settings, { { QLatin1String(kTokenKey), QVariant() },
                                                   { QLatin1String(kEmailKey), QVariant() },
                                                   { QLatin1String(kTaskByMailKey), QVariant() },
                                                   { QLatin1String(kLastSyncIDKey), 0 } })) {
            tellAccountNotStored(tr("You are still signed in to the Cloud."),
                                 tr("The settings file cannot be written, so the sign-out would be undone at the next "
                                    "start. Check that it can be written, then sign out again."));
            return;
        }
    }
    XAPrivateCloudSyncController::accountSettingsChanged();
    emit reloadPrivateSyncConnectionRequested(-1);
    setBaseToken(QString());
    setBaseEmail(m_signupEmail);
    setTaskByMailAddress(QString());
    emit pickerResetLoginWithEmail(m_signupEmail, false);
    emit pickersCloseRequested();
    setMemberModelNeedsRefreshWithType(m_selectedUID, m_memberOptions);
}

void AICloudLoginInspectorHandler::tellAccountNotStored(const QString &text, const QString &informativeText)
{
    qCWarning(lcSync) << "the cloud account could not be written to the settings";
    UserPrompt::create()->quickInfoDialog(text, informativeText, tr("Close"));
}

void AICloudLoginInspectorHandler::optionsButtonPressed()
{
    qCDebug(lcSync) << "void AICloudLoginInspectorHandler::optionsButtonPressed()";
    emit showPrivateSyncSettingsRequested();
}

void AICloudLoginInspectorHandler::retrieveTaskByMailAddressButtonPressed(QString email, QString token)
{
    qCDebug(lcSync) << "void AICloudLoginInspectorHandler::retrieveTaskByMailAddressButtonPressed(QString email, QString token)";
    sendRequest(QStringLiteral("/manage/getTaskByMailAddress.php"),
                encodedQuery({ { QStringLiteral("EMAIL"), email }, { QStringLiteral("TOKEN"), token } }),
                &AICloudLoginInspectorHandler::replyRetrieveTaskByMailAdressRequestFinished);
}

void AICloudLoginInspectorHandler::replyRetrieveTaskByMailAdressRequestFinished(QNetworkReply *reply)
{
    qCDebug(lcSync) << "void AICloudLoginInspectorHandler::replyRetrieveTaskByMailAdressRequestFinished(QNetworkReply *reply)";
    QVariantMap answer;
    if (!takeAnswer(reply, &answer)) {
        setBaseLoginMessage(noReplyMessage());
        return;
    }
    const QString address = answer.value(QStringLiteral("taskbymail")).toString();
    if (answer.value(QStringLiteral("success")).toBool() && address.size() <= kMaxMailAddress) {
        qCDebug(lcSync) << "Task-by-Mail address received.";
        setTaskByMailAddress(address);
        setBaseLoginMessage(tr("Address retrieved."));
        return;
    }
    if (address.size() > kMaxMailAddress)
        qCInfo(lcSync) << "Task-by-Mail address refused: it has" << address.size() << "characters";
    else
        qCDebug(lcSync) << "Task-by-Mail address declined by remote: "
                        << answer.value(QStringLiteral("message")).toString();
    setBaseLoginMessage(tr("Error retrieving Task-by-Mail Address."));
}

// ---------------------------------------------------------------- sharing

void AICloudLoginInspectorHandler::setModel(ActionModel *model)
{
    qCDebug(lcSync) << "void AICloudLoginInspectorHandler::setModel(ActionModel *model)";
    m_model = model;
}

void AICloudLoginInspectorHandler::refreshMemberModelIfChanged(QString selectedUID, int selectedType)
{
    if (selectedType != m_memberOptions || selectedUID != m_selectedUID)
        setMemberModelNeedsRefreshWithType(selectedUID, selectedType);
}

void AICloudLoginInspectorHandler::setMemberModelNeedsRefreshWithType(QString selectedUID, int selectedType)
{
    qCDebug(lcSync) << "void AICloudLoginInspectorHandler::setMemberModelNeedsRefreshWithType(QString selectedUID, "
                       "MemberModel::MemberOptions selectedType)"
                    << selectedUID << selectedType;
    m_selectedUID = selectedUID;
    m_memberOptions = selectedType;
    MemberModel *previous = m_memberModel;
    m_memberModel = nullptr;
    QString page;
    XAPrivateCloudSyncController *sync = controller();
    if (!m_model || !sync || !sync->hasValidSyncConnection()) {
        page = QStringLiteral("NOT-LOGGED-IN");
    } else if (selectedUID.startsWith(QLatin1String("INTERNAL")) || selectedUID.startsWith(QLatin1String("GLOBAL"))
               || selectedType != MemberModel::ProjectMembers
               || m_model->getProjectTypeForProjectUID(selectedUID) == QLatin1String("S")) {
        // Views, the fixed projects (the inbox too: every database has one under the same uid, so
        // it cannot name one project on the service), contexts and projects shared by others.
        page = QStringLiteral("NON-SHAREABLE");
    } else {
        m_memberModel = new MemberModel(XADBHelper::masterDatabase(), selectedUID, selectedType, this);
        m_memberModel->setPrivateCloudSyncController(sync);
        m_memberModel->setNeedsRefresh();
        page = QStringLiteral("MEMBERS");
    }
    emit sharePickerShowPage(page);
    emit memberModelChanged();
    // A list short of members would pass for everyone the project is shared with.
    if (m_memberModel && !m_memberModel->isRead())
        showFailure(tr("The members could not be read, so the list may miss some of them."));
    // Released once the views have taken the new model.
    if (previous)
        previous->deleteLater();
}

void AICloudLoginInspectorHandler::inviteButtonPressed(QString name, QString email, int memberType)
{
    qCDebug(lcSync) << "void AICloudLoginInspectorHandler::inviteButtonPressed(QString name, QString email, int memberType)"
                    << memberType;
    if (!m_memberModel || m_selectedUID.isEmpty())
        return;
    // The pop-over asked before it sent the invitation, and a read that failed answered "not
    // invited": a second invitation to the same member is not sent on that answer.
    bool read = false;
    m_memberModel->isProjectSharedForMember(m_selectedUID, email, &read);
    if (!read) {
        showFailure(tr("Whether the member is invited already could not be read, so no invitation was sent."));
        return;
    }
    const bool invited = !m_memberModel->appendRowAsSibling(QModelIndex(), m_selectedUID, name, email, false, memberType)
                              .isEmpty();
    setMemberModelNeedsRefreshWithType(m_selectedUID, m_memberOptions);
    // The list alone would not tell: the invitee is simply not in it.
    if (!invited)
        showFailure(tr("The invitation could not be saved."));
}

void AICloudLoginInspectorHandler::showFailure(const QString &message)
{
    // Shown also when the last message had the same text.
    setBaseLoginMessage(QString());
    setBaseLoginMessage(message);
}

void AICloudLoginInspectorHandler::removeMember(QString uid)
{
    qCDebug(lcSync) << "void AICloudLoginInspectorHandler::removeMember(QString uid)" << uid;
    // Only a member of the list shown: another list's member is not removed from here.
    bool removed = true;
    if (m_memberModel) {
        const QModelIndexList rows =
            m_memberModel->match(m_memberModel->index(0, MemberModel::UIDColumn), Qt::EditRole, uid, 1, Qt::MatchExactly);
        if (!rows.isEmpty() && !m_memberModel->removeRow(uid))
            removed = false;
    }
    setMemberModelNeedsRefreshWithType(m_selectedUID, m_memberOptions);
    if (!removed)
        showFailure(tr("The member could not be removed."));
}

bool AICloudLoginInspectorHandler::isCurrentProjectSharedForMember(QString email)
{
    if (!m_memberModel || m_selectedUID.isEmpty())
        return false;
    return m_memberModel->isProjectSharedForMember(m_selectedUID, email);
}

void AICloudLoginInspectorHandler::acceptInvitation(QString aisyncmembers_uid, QString targetdbname)
{
    qCDebug(lcSync) << "void AICloudLoginInspectorHandler::acceptInvitation" << aisyncmembers_uid << targetdbname;
    watchInvitationAnswers();
    if (m_invitationModel)
        m_invitationModel->acceptRow(aisyncmembers_uid, targetdbname);
}

void AICloudLoginInspectorHandler::declineInvitation(QString aisyncmembers_uid, QString targetdbname)
{
    qCDebug(lcSync) << "void AICloudLoginInspectorHandler::declineInvitation" << aisyncmembers_uid << targetdbname;
    watchInvitationAnswers();
    if (m_invitationModel)
        m_invitationModel->declineRow(aisyncmembers_uid, targetdbname);
}

void AICloudLoginInspectorHandler::removeInvitation(QString aisyncmembers_uid, QString targetdbname)
{
    qCDebug(lcSync) << "void AICloudLoginInspectorHandler::removeInvitation" << aisyncmembers_uid << targetdbname;
    watchInvitationAnswers();
    if (m_invitationModel)
        m_invitationModel->removeRow(aisyncmembers_uid, targetdbname);
}

void AICloudLoginInspectorHandler::watchInvitationAnswers()
{
    m_answerFailure.clear();
    XAPrivateCloudSyncController *sync = controller();
    if (!sync)
        return;
    connect(sync, &XAPrivateCloudSyncController::invitationAnswerFailed, this,
            &AICloudLoginInspectorHandler::invitationAnswerFailed, Qt::UniqueConnection);
}

void AICloudLoginInspectorHandler::invitationAnswerFailed(const QString &reason)
{
    m_answerFailure = reason.isEmpty() ? tr("The invitation could not be answered.")
                                       : tr("The invitation could not be answered: %1").arg(reason);
    showFailure(m_answerFailure);
}

void AICloudLoginInspectorHandler::invitationListFailed(const QString &reason)
{
    QString message = reason.isEmpty() ? tr("The invitations could not be loaded.")
                                       : tr("The invitations could not be loaded: %1").arg(reason);
    // The list is fetched again after every answer: a failed answer stays in sight beside it.
    if (!m_answerFailure.isEmpty()) {
        const bool ended = m_answerFailure.endsWith(QLatin1Char('.'));
        message.prepend(m_answerFailure + (ended ? QStringLiteral(" ") : QStringLiteral(". ")));
    }
    m_answerFailure.clear();
    showFailure(message);
}

void AICloudLoginInspectorHandler::setInvitationModelNeedsRefresh()
{
    qCDebug(lcSync) << "void AICloudLoginInspectorHandler::setInvitationModelNeedsRefresh()";
    if (InvitationModel *previous = m_invitationModel) {
        disconnect(previous, &InvitationModel::layoutChanged, this,
                   &AICloudLoginInspectorHandler::invitationModelLayoutChanged);
        m_invitationModel = nullptr;
        // The views let go of it before it is deleted.
        emit invitationModelChanged();
        previous->deleteLater();
    }
    m_answerFailure.clear();
    XAPrivateCloudSyncController *sync = controller();
    if (sync && sync->hasValidSyncConnection()) {
        connect(sync, &XAPrivateCloudSyncController::invitationListFailed, this,
                &AICloudLoginInspectorHandler::invitationListFailed, Qt::UniqueConnection);
        m_invitationModel = new InvitationModel(sync, this);
        connect(m_invitationModel, &InvitationModel::layoutChanged, this,
                &AICloudLoginInspectorHandler::invitationModelLayoutChanged);
    }
    qCDebug(lcSync) << "void AICloudLoginInspectorHandler::setInvitationModelNeedsRefresh() completed.";
}

void AICloudLoginInspectorHandler::invitationModelLayoutChanged()
{
    emit invitationModelChanged();
}

void AICloudLoginInspectorHandler::setActivityModelNeedsRefresh()
{
    qCDebug(lcSync) << "void AICloudLoginInspectorHandler::setActivityModelNeedsRefresh()";
    makeActivityModel();
    m_activityModel->reloadItems();
    // An empty list would pass for no activity.
    if (!m_activityModel->isRead())
        showFailure(tr("The recent activity could not be read."));
    qCDebug(lcSync) << "void AICloudLoginInspectorHandler::setActivityModelNeedsRefresh() completed.";
}

void AICloudLoginInspectorHandler::makeActivityModel()
{
    if (m_activityModel)
        return;
    m_activityModel = new ActivityModel(XADBHelper::masterDatabase(), this);
    connect(m_activityModel, &ActivityModel::layoutChanged, this, &AICloudLoginInspectorHandler::activityModelLayoutChanged);
}

void AICloudLoginInspectorHandler::activityModelLayoutChanged()
{
    emit activityModelChanged();
}
