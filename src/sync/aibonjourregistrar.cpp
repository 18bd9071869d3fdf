#include "aibonjourregistrar.h"

#include "logcategories.h"

// The announcement goes through the platform's DNS-SD library once its binding exists; until
// then nothing is announced and nothing is registered.
AIBonjourRegistrar::AIBonjourRegistrar(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<AIBonjourRecord>("AIBonjourRecord");
}

AIBonjourRegistrar::~AIBonjourRegistrar() = default;

void AIBonjourRegistrar::registerService(const AIBonjourRecord &record, quint16 servicePort)
{
    qCDebug(lcSync) << "DNS-SD announcement not available:" << record.serviceName << record.registeredType
                    << servicePort;
}

void AIBonjourRegistrar::unregisterService()
{
    if (m_finalRecord == AIBonjourRecord())
        qCDebug(lcSync) << "no service registered";
}
