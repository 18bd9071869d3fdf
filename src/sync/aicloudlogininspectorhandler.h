#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrlQuery>
#include <QVariantMap>

class ActionModel;
class ActivityModel;
class InvitationModel;
class MemberModel;
class QNetworkAccessManager;
class QNetworkReply;
class XAPrivateCloudSyncController;

// The cloud account behind the map scene's sign-in and share pop-overs (QtCloudLoginHandler): signs
// in, up and out, fetches the task-by-mail address, and keeps the member list of the shown list,
// the invitations and the recent activity. The account lives in the settings (token, e-mail, server,
// access uid), which the cloud sync controller reads; the handler reaches the controller through the
// current task model. Tokens, passwords, e-mail and task-by-mail addresses never reach the log.
class AICloudLoginInspectorHandler : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString baseToken READ baseToken WRITE setBaseToken NOTIFY baseTokenChanged)
    Q_PROPERTY(QString baseEmail READ baseEmail WRITE setBaseEmail NOTIFY baseEmailChanged)
    Q_PROPERTY(QString baseLoginMessage READ baseLoginMessage WRITE setBaseLoginMessage NOTIFY baseLoginMessageChanged)
    Q_PROPERTY(QString taskByMailAddress READ taskByMailAddress WRITE setTaskByMailAddress NOTIFY taskByMailAddressChanged)
    Q_PROPERTY(QObject *invitationModel READ invitationModel NOTIFY invitationModelChanged)
    Q_PROPERTY(QObject *activityModel READ activityModel NOTIFY activityModelChanged)
    Q_PROPERTY(QObject *memberModel READ memberModel NOTIFY memberModelChanged)
public:
    explicit AICloudLoginInspectorHandler(QObject *parent = nullptr);
    ~AICloudLoginInspectorHandler() override;

    // The cloud service's host when nothing else is set.
    static const char *defaultServer() { return "cloud.brindlewax.com"; }
    // Seam: the host and scheme of the account requests, written to the settings at sign-in.
    void setServer(const QString &host, bool useSSL);
    // How long an account request may go without a byte before it counts as unanswered (tests
    // shorten it).
    void setRequestTimeout(int milliseconds) { m_requestTimeout = qMax(0, milliseconds); }

    // Takes the current list's task model (not owned).
    void setModel(ActionModel *model);
    // Rebuilds the member list only when the uid or the member options differ from those shown.
    Q_INVOKABLE void refreshMemberModelIfChanged(QString selectedUID, int selectedType);
    // Whether the shown list already has a live member with that address (letter case ignored).
    Q_INVOKABLE bool isCurrentProjectSharedForMember(QString email);
    // The new-mail address of the task-by-mail page: "mailto:" with the address percent-encoded, so
    // a text from the service cannot add fields of its own.
    Q_INVOKABLE QString taskByMailComposeUrl(QString address) const;
    // Hands that new mail to the mail program; without one the user is told. False when not handed.
    Q_INVOKABLE bool composeTaskByMail(QString address);

    QString baseToken() const;
    void setBaseToken(const QString &token);
    QString baseEmail() const;
    void setBaseEmail(const QString &email);
    QString baseLoginMessage() const { return m_loginMessage; }
    void setBaseLoginMessage(const QString &message);
    QString taskByMailAddress() const;
    void setTaskByMailAddress(const QString &address);

    QObject *invitationModel() const;
    QObject *activityModel() const;
    QObject *memberModel() const;
    InvitationModel *currentInvitationModel() const { return m_invitationModel; }
    ActivityModel *currentActivityModel() const { return m_activityModel; }
    MemberModel *currentMemberModel() const { return m_memberModel; }

public slots:
    void loginButtonPressed(QString email, QString password);
    void replyPrivateLoginRequestFinished(QNetworkReply *reply);
    void signupButtonPressed(QString email, QString password);
    void replyPrivateSignUpRequestFinished(QNetworkReply *reply);
    void logoutButtonPressed();
    void optionsButtonPressed();
    void retrieveTaskByMailAddressButtonPressed(QString email, QString token);
    void replyRetrieveTaskByMailAdressRequestFinished(QNetworkReply *reply);

    void setMemberModelNeedsRefreshWithType(QString selectedUID, int selectedType);
    void inviteButtonPressed(QString name, QString email, int memberType);
    void removeMember(QString uid);
    void acceptInvitation(QString aisyncmembers_uid, QString targetdbname);
    void declineInvitation(QString aisyncmembers_uid, QString targetdbname);
    void removeInvitation(QString aisyncmembers_uid, QString targetdbname);
    void setInvitationModelNeedsRefresh();
    void invitationModelLayoutChanged();
    void setActivityModelNeedsRefresh();
    void activityModelLayoutChanged();

signals:
    void baseTokenChanged();
    void baseEmailChanged();
    void baseLoginMessageChanged();
    void taskByMailAddressChanged();
    void invitationModelChanged();
    void activityModelChanged();
    void pickerShowPage(QString page);
    void pickerResetLogin();
    void pickerResetLoginWithEmail(QString email, bool activate);
    void resetAllTablesRequested();
    void reloadPrivateSyncConnectionRequested(int mergeType);
    void showPrivateSyncSettingsRequested();
    void sharePickerShowPage(QString page);
    // The map's pop-overs are to close (a login went through, an account was made): the map knows them.
    void pickersCloseRequested();
    void memberModelChanged();

private:
    // The activity list, still unread.
    void makeActivityModel();
    // Puts a failure on the pop-overs' alert banner.
    void showFailure(const QString &message);
    // A notice that an account step was not kept because the settings cannot be written.
    void tellAccountNotStored(const QString &text, const QString &informativeText);
    // Answers to invitations that do not go through are shown (connected once).
    void watchInvitationAnswers();
    void invitationAnswerFailed(const QString &reason);
    void invitationListFailed(const QString &reason);
    // One GET of an account request; its reply goes to the given slot.
    QNetworkReply *sendRequest(const QString &path, const QUrlQuery &query,
                               void (AICloudLoginInspectorHandler::*finished)(QNetworkReply *));
    // The service's answer in a reply, which is then released; false when the reply holds none.
    static bool takeAnswer(QNetworkReply *reply, QVariantMap *answer);
    // The whole body of a reply, which is then released.
    static QByteArray takeBody(QNetworkReply *reply);
    void storeServer();
    // Stores a text setting, or removes it for the empty text.
    static void storeText(const char *key, const QString &value);
    XAPrivateCloudSyncController *controller() const;

    QString m_server;
    bool m_useSSL = true;
    // As long as the sync's requests to the same service may wait.
    int m_requestTimeout = 60000;
    QString m_signupEmail;
    QString m_loginMessage;
    QPointer<ActionModel> m_model;
    QNetworkAccessManager *m_network = nullptr;
    // The sign-in request whose answer counts: the newest.
    QPointer<QNetworkReply> m_loginReply;
    InvitationModel *m_invitationModel = nullptr;
    ActivityModel *m_activityModel = nullptr;
    MemberModel *m_memberModel = nullptr;
    // The failed answer the list fetched after it must not hide when that fails too.
    QString m_answerFailure;
    QString m_selectedUID;
    int m_memberOptions = 0;
};
