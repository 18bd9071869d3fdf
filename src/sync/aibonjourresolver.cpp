/*
 * Reports a looked-up host together with the stored port through recordResolved(), then queues the
 * clean-up slot for the event loop.
 */
#include "aibonjourresolver.h"

using namespace XADnsSdLibrary;

AIBonjourResolver::AIBonjourResolver(QObject *parent)
    : AIBonjourService(parent)
{
    qRegisterMetaType<QHostInfo>("QHostInfo");
}

void AIBonjourResolver::finishConnect(const QHostInfo &hostInfo)
{
    emit recordResolved(hostInfo, m_bonjourPort);
    QMetaObject::invokeMethod(this, &AIBonjourResolver::cleanupResolve, Qt::QueuedConnection);
}

void AIBonjourResolver::cleanupResolve() {}
