#pragma once

#include "aibonjourrecord.h"
#include "aibonjourservice.h"

// Announces one service over DNS-SD and keeps the announcement until it is withdrawn. The
// library's confirmation arrives later, on the GUI thread, when its socket becomes readable.
class AIBonjourRegistrar : public AIBonjourService
{
    Q_OBJECT
public:
    explicit AIBonjourRegistrar(QObject *parent = nullptr);

    // An empty domain of the record announces in the default domains.
    void registerService(const AIBonjourRecord &record, quint16 servicePort);
    void unregisterService();
    // The record as the library confirmed it (it may have renamed it); a default record until then.
    AIBonjourRecord registeredRecord() const { return m_finalRecord; }

    // The reply function handed to the library; context is the registrar.
    static void bonjourRegisterService(XADnsSdLibrary::DNSServiceRef sdRef, XADnsSdLibrary::DNSServiceFlags flags,
                                       XADnsSdLibrary::DNSServiceErrorType errorCode, const char *name,
                                       const char *regtype, const char *domain, void *context);

signals:
    void serviceRegistered(const AIBonjourRecord &record);

private:
    AIBonjourRecord m_finalRecord;
};
