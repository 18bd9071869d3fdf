#pragma once

#include <QObject>
#include <QString>

class ActionModel;

// The cloud account handler the map scene's sign-in and share pop-overs talk to (QtCloudLoginHandler).
// Its requests reach the map view controller through the signals below.
class AICloudLoginInspectorHandler : public QObject
{
    Q_OBJECT
public:
    explicit AICloudLoginInspectorHandler(QObject *parent = nullptr);
    ~AICloudLoginInspectorHandler() override;

    // Receives every new task model.
    void setModel(ActionModel *model);
    // Refreshes the member list only when the uid or the member type differs from the pair shown.
    Q_INVOKABLE void refreshMemberModelIfChanged(QString uid, int memberType);

signals:
    void resetAllTablesRequested();
    void reloadPrivateSyncConnectionRequested(int mergeType);
    void showPrivateSyncSettingsRequested();
    void pickerShowPage(QString page);
    void pickerResetLogin();
    void pickerResetLoginWithEmail(QString email, bool activate);
    void sharePickerShowPage(QString page);

private:
    QString m_memberUID;
    int m_memberType = -1;
};
