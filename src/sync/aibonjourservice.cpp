#include "aibonjourservice.h"

#include "logcategories.h"

#include <QSocketNotifier>

using namespace XADnsSdLibrary;

AIBonjourService::AIBonjourService(QObject *parent)
    : QObject(parent)
{
}

AIBonjourService::~AIBonjourService() { releaseReference(); }

bool AIBonjourService::watchReference(DNSServiceErrorType result, DNSServiceRef reference, const Texts &texts)
{
    if (result != kNoError) {
        // A system without the library or its daemon is an ordinary one: its owner reads that
        // on the settings page, and the terminal stays quiet.
        if (!isLibraryLoaded())
            qCDebug(lcSync) << texts.noLibrary;
        else if (result == kErrServiceNotRunning || result == kErrUnknown)
            qCDebug(lcSync) << texts.failed << result;
        else
            qCWarning(lcSync) << texts.failed << result;
        emit error(result);
        return false;
    }
    // From here the reference is ours, even if it yields no socket.
    m_dnssref = reference;
    const int socket = DNSServiceRefSockFD(m_dnssref);
    if (socket == -1) {
        qCWarning(lcSync) << texts.noSocket;
        emit error(kErrBadParam);
        return false;
    }
    m_bonjourSocket = new QSocketNotifier(socket, QSocketNotifier::Read, this);
    connect(m_bonjourSocket, &QSocketNotifier::activated, this, &AIBonjourService::bonjourSocketReadyRead);
    return true;
}

void AIBonjourService::releaseReference()
{
    // The notifier goes first: its socket closes with the reference, and the number may be
    // reused by another socket at once.
    delete m_bonjourSocket;
    m_bonjourSocket = nullptr;
    if (m_dnssref) {
        DNSServiceRefDeallocate(m_dnssref);
        m_dnssref = nullptr;
    }
}

void AIBonjourService::bonjourSocketReadyRead()
{
    if (!m_dnssref)
        return;
    const DNSServiceErrorType result = DNSServiceProcessResult(m_dnssref);
    if (result != kNoError)
        emit error(result);
}
