#include "aibonjourresolver.h"

using namespace XADnsSdLibrary;

AIBonjourResolver::AIBonjourResolver(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<QHostInfo>("QHostInfo");
}

AIBonjourResolver::~AIBonjourResolver()
{
    if (m_dnssref)
        DNSServiceRefDeallocate(m_dnssref);
}

void AIBonjourResolver::bonjourSocketReadyRead()
{
    if (!m_dnssref)
        return;
    const DNSServiceErrorType result = DNSServiceProcessResult(m_dnssref);
    if (result != kNoError)
        emit error(result);
}

void AIBonjourResolver::finishConnect(const QHostInfo &hostInfo)
{
    emit recordResolved(hostInfo, m_bonjourPort);
    QMetaObject::invokeMethod(this, &AIBonjourResolver::cleanupResolve, Qt::QueuedConnection);
}

void AIBonjourResolver::cleanupResolve() {}
