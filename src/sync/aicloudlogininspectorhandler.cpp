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
