#include "aibonjourregistrar.h"

#include "logcategories.h"

#include <QSocketNotifier>
#include <QtEndian>

using namespace XADnsSdLibrary;

AIBonjourRegistrar::AIBonjourRegistrar(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<AIBonjourRecord>("AIBonjourRecord");
}

AIBonjourRegistrar::~AIBonjourRegistrar() { releaseReference(); }

void AIBonjourRegistrar::registerService(const AIBonjourRecord &record, quint16 servicePort)
{
    if (m_dnssref) {
        qCWarning(lcSync) << "Already registered a service";
        return;
    }
    const QByteArray name = record.serviceName.toUtf8();
    const QByteArray type = record.registeredType.toUtf8();
    const QByteArray domain = record.replyDomain.toUtf8();
    // No domain at all (not an empty text) means the default domains.
    const char *domainOrNone = record.replyDomain.isEmpty() ? nullptr : domain.constData();
    DNSServiceRef reference = nullptr;
    const DNSServiceErrorType result =
        DNSServiceRegister(&reference, 0, 0, name.constData(), type.constData(), domainOrNone, nullptr,
                           qToBigEndian(servicePort), 0, nullptr, &AIBonjourRegistrar::bonjourRegisterService, this);
    if (result != kNoError) {
        if (isLibraryLoaded())
            qCWarning(lcSync) << "DNS-SD announcement failed, error" << result;
        else
            qCWarning(lcSync) << "No DNS-SD library: the service is not announced";
        emit error(result);
        return;
    }
    // From here the reference is ours, even if it yields no socket.
    m_dnssref = reference;
    const int socket = DNSServiceRefSockFD(m_dnssref);
    if (socket == -1) {
        qCWarning(lcSync) << "DNS-SD announcement has no socket";
        emit error(kErrBadParam);
        return;
    }
    m_bonjourSocket = new QSocketNotifier(socket, QSocketNotifier::Read, this);
    connect(m_bonjourSocket, &QSocketNotifier::activated, this, &AIBonjourRegistrar::bonjourSocketReadyRead);
}

void AIBonjourRegistrar::unregisterService()
{
    if (!m_dnssref) {
        qCWarning(lcSync) << "no service registered";
        return;
    }
    releaseReference();
}

void AIBonjourRegistrar::releaseReference()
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

void AIBonjourRegistrar::bonjourSocketReadyRead()
{
    if (!m_dnssref)
        return;
    const DNSServiceErrorType result = DNSServiceProcessResult(m_dnssref);
    if (result != kNoError)
        emit error(result);
}

void AIBonjourRegistrar::bonjourRegisterService(DNSServiceRef, DNSServiceFlags, DNSServiceErrorType errorCode,
                                                const char *name, const char *regtype, const char *domain,
                                                void *context)
{
    auto *registrar = static_cast<AIBonjourRegistrar *>(context);
    if (errorCode != kNoError) {
        emit registrar->error(errorCode);
        return;
    }
    registrar->m_finalRecord = AIBonjourRecord(QString::fromUtf8(name), QString::fromUtf8(regtype),
                                               QString::fromUtf8(domain));
    emit registrar->serviceRegistered(registrar->m_finalRecord);
}
