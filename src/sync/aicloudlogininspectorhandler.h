#pragma once

#include <QObject>
#include <QString>

class ActionModel;

// The cloud account handler the map scene's sign-in and share pop-overs talk to (QtCloudLoginHandler).
// Its requests reach the map view controller through the signals below.
class AICloudLoginInspectorHandler : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString baseEmail READ baseEmail NOTIFY baseEmailChanged)
    Q_PROPERTY(QString baseToken READ baseToken NOTIFY baseTokenChanged)
    Q_PROPERTY(QString baseLoginMessage READ baseLoginMessage NOTIFY baseLoginMessageChanged)
    Q_PROPERTY(QString taskByMailAddress READ taskByMailAddress NOTIFY taskByMailAddressChanged)
    Q_PROPERTY(QObject *invitationModel READ invitationModel NOTIFY invitationModelChanged)
    Q_PROPERTY(QObject *activityModel READ activityModel NOTIFY activityModelChanged)
    Q_PROPERTY(QObject *memberModel READ memberModel NOTIFY memberModelChanged)
public:
    explicit AICloudLoginInspectorHandler(QObject *parent = nullptr);
    ~AICloudLoginInspectorHandler() override;

    // Receives every new task model.
    void setModel(ActionModel *model);
    // Refreshes the member list only when the uid or the member type differs from the pair shown.
    Q_INVOKABLE void refreshMemberModelIfChanged(QString uid, int memberType);

    QString baseEmail() const { return m_baseEmail; }
    QString baseToken() const { return m_baseToken; }
    QString baseLoginMessage() const { return m_baseLoginMessage; }
    QString taskByMailAddress() const { return m_taskByMailAddress; }
    QObject *invitationModel() const { return m_invitationModel; }
    QObject *activityModel() const { return m_activityModel; }
    QObject *memberModel() const { return m_memberModel; }

public slots:
    // Passwords and tokens pass through to the request only; no log line carries them.
    void loginButtonPressed(QString email, QString password);
    void signupButtonPressed(QString email, QString password);
    void logoutButtonPressed();
    void optionsButtonPressed();
    void retrieveTaskByMailAddressButtonPressed(QString email, QString token);
    void inviteButtonPressed(QString name, QString email, int memberType);
    void setInvitationModelNeedsRefresh();
    void setActivityModelNeedsRefresh();

signals:
    void resetAllTablesRequested();
    void reloadPrivateSyncConnectionRequested(int mergeType);
    void showPrivateSyncSettingsRequested();
    void pickerShowPage(QString page);
    void pickerResetLogin();
    void pickerResetLoginWithEmail(QString email, bool activate);
    void sharePickerShowPage(QString page);
    void baseEmailChanged();
    void baseTokenChanged();
    void baseLoginMessageChanged();
    void taskByMailAddressChanged();
    void invitationModelChanged();
    void activityModelChanged();
    void memberModelChanged();

private:
    QString m_memberUID;
    int m_memberType = -1;
    QString m_baseEmail;
    QString m_baseToken;
    QString m_baseLoginMessage;
    QString m_taskByMailAddress;
    QObject *m_invitationModel = nullptr;
    QObject *m_activityModel = nullptr;
    QObject *m_memberModel = nullptr;
};
