#include "aicloudlogininspectorhandler.h"

#include "logcategories.h"

AICloudLoginInspectorHandler::AICloudLoginInspectorHandler(QObject *parent)
    : QObject(parent)
{
}

AICloudLoginInspectorHandler::~AICloudLoginInspectorHandler() = default;

void AICloudLoginInspectorHandler::setModel(ActionModel *model)
{
    qCDebug(lcSync) << "void AICloudLoginInspectorHandler::setModel(ActionModel *model)" << (model != nullptr);
}

void AICloudLoginInspectorHandler::refreshMemberModelIfChanged(QString uid, int memberType)
{
    if (uid == m_memberUID && memberType == m_memberType)
        return;
    m_memberUID = uid;
    m_memberType = memberType;
    qCDebug(lcSync) << "void AICloudLoginInspectorHandler::refreshMemberModelIfChanged" << uid << memberType;
}

void AICloudLoginInspectorHandler::loginButtonPressed(QString email, QString password)
{
    Q_UNUSED(password)
    qCDebug(lcSync) << "AICloudLoginInspectorHandler::loginButtonPressed" << email;
}

void AICloudLoginInspectorHandler::signupButtonPressed(QString email, QString password)
{
    Q_UNUSED(password)
    qCDebug(lcSync) << "AICloudLoginInspectorHandler::signupButtonPressed" << email;
}

void AICloudLoginInspectorHandler::logoutButtonPressed()
{
    qCDebug(lcSync) << "AICloudLoginInspectorHandler::logoutButtonPressed";
}

void AICloudLoginInspectorHandler::optionsButtonPressed()
{
    emit showPrivateSyncSettingsRequested();
}

void AICloudLoginInspectorHandler::retrieveTaskByMailAddressButtonPressed(QString email, QString token)
{
    Q_UNUSED(token)
    qCDebug(lcSync) << "AICloudLoginInspectorHandler::retrieveTaskByMailAddressButtonPressed" << email;
}

void AICloudLoginInspectorHandler::inviteButtonPressed(QString name, QString email, int memberType)
{
    qCDebug(lcSync) << "AICloudLoginInspectorHandler::inviteButtonPressed" << name << email << memberType;
}

void AICloudLoginInspectorHandler::setInvitationModelNeedsRefresh()
{
    qCDebug(lcSync) << "AICloudLoginInspectorHandler::setInvitationModelNeedsRefresh";
}

void AICloudLoginInspectorHandler::setActivityModelNeedsRefresh()
{
    qCDebug(lcSync) << "AICloudLoginInspectorHandler::setActivityModelNeedsRefresh";
}
