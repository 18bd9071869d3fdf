/*
 * Announces a service through DNS-SD and records what the library confirms. registerService()
 * starts the operation and leaves the reference with the base class, which reads the reply socket;
 * the reply then reaches bonjourRegisterService(), which stores the confirmed record before
 * signalling it. One reference is held at a time, so unregisterService() has to come before
 * another announcement.
 */
#include "aibonjourregistrar.h"

#include "logcategories.h"

#include <QtEndian>

using namespace XADnsSdLibrary;

AIBonjourRegistrar::AIBonjourRegistrar(QObject *parent)
    : AIBonjourService(parent)
{
    qRegisterMetaType<AIBonjourRecord>("AIBonjourRecord");
}

void AIBonjourRegistrar::registerService(const AIBonjourRecord &record, quint16 servicePort)
{
    if (m_dnssref) {
        qCWarning(lcSync) << "Already registered a service";
        return;
    }
    // Named arrays keep the bytes alive for the pointers passed to the library below.
    const QByteArray name = record.serviceName.toUtf8();
    const QByteArray type = record.registeredType.toUtf8();
    const QByteArray domain = record.replyDomain.toUtf8();
    // No domain at all (not an empty text) means the default domains.
    const char *domainOrNone = record.replyDomain.isEmpty() ? nullptr : domain.constData();
    DNSServiceRef reference = nullptr;
    // The library expects the port in network byte order: 8080 (0x1F90) is passed as the bytes 1F
    // 90 on any machine.
    const DNSServiceErrorType result =
        DNSServiceRegister(&reference, 0, 0, name.constData(), type.constData(), domainOrNone, nullptr,
                           qToBigEndian(servicePort), 0, nullptr, &AIBonjourRegistrar::bonjourRegisterService, this);
    watchReference(result, reference,
                   { "DNS-SD announcement failed, error", "No DNS-SD library: the service is not announced",
                     "DNS-SD announcement has no socket" });
}

void AIBonjourRegistrar::unregisterService()
{
    if (!m_dnssref) {
        qCWarning(lcSync) << "no service registered";
        return;
    }
    // Releasing the reference is what ends the announcement; it also clears m_dnssref, so
    // registerService() can be used again.
    releaseReference();
}

void AIBonjourRegistrar::bonjourRegisterService(DNSServiceRef, DNSServiceFlags, DNSServiceErrorType errorCode,
                                                const char *name, const char *regtype, const char *domain,
                                                void *context)
{
    auto *registrar = static_cast<AIBonjourRegistrar *>(context);
    // A failed registration leaves m_finalRecord as it was.
    if (errorCode != kNoError) {
        emit registrar->error(errorCode);
        return;
    }
    registrar->m_finalRecord = AIBonjourRecord(QString::fromUtf8(name), QString::fromUtf8(regtype),
                                               QString::fromUtf8(domain));
    emit registrar->serviceRegistered(registrar->m_finalRecord);
}
