#pragma once

#include <QString>
#include <QtGlobal>

// Run-time binding to the system's DNS-SD library. The program never links against it: the
// library is loaded by name as the process starts, and each entry point is looked up by name on
// first use. Without the library (or one of its entry points) every call fails with
// kErrServiceNotRunning or yields no socket, so the program simply runs without announcements.
//
// The wrappers keep the arguments and meanings of the published DNS-SD C interface; they live in
// this namespace so they can never be mistaken for the library's own symbols.
namespace XADnsSdLibrary {

struct ServiceRefData; // opaque: owned by the library, one socket each
using DNSServiceRef = ServiceRefData *;
using DNSServiceFlags = quint32;
using DNSServiceErrorType = qint32;

// Reply flags: further replies of the same batch follow / the service was added (else removed).
constexpr DNSServiceFlags kFlagsMoreComing = 0x1;
constexpr DNSServiceFlags kFlagsAdd = 0x2;

constexpr DNSServiceErrorType kNoError = 0;
// The library's code for an invalid request; ours when a reference yields no socket.
constexpr DNSServiceErrorType kErrBadParam = -65549;
// The library's code for a service that is not running; ours when the library or an entry
// point is missing.
constexpr DNSServiceErrorType kErrServiceNotRunning = -65563;
// The library's code when it cannot reach the daemon (what the Avahi library answers without one).
constexpr DNSServiceErrorType kErrUnknown = -65537;

// Called by the library from inside DNSServiceProcessResult. Texts are UTF-8; the port of a
// registration is in network byte order.
using DNSServiceRegisterReply = void (*)(DNSServiceRef sdRef, DNSServiceFlags flags,
                                         DNSServiceErrorType errorCode, const char *name,
                                         const char *regtype, const char *domain, void *context);
using DNSServiceBrowseReply = void (*)(DNSServiceRef sdRef, DNSServiceFlags flags, quint32 interfaceIndex,
                                       DNSServiceErrorType errorCode, const char *serviceName,
                                       const char *regtype, const char *replyDomain, void *context);

// -1 when there is no socket.
int DNSServiceRefSockFD(DNSServiceRef sdRef);
DNSServiceErrorType DNSServiceProcessResult(DNSServiceRef sdRef);
// Withdraws what the reference announced or browsed and closes its socket.
void DNSServiceRefDeallocate(DNSServiceRef sdRef);
DNSServiceErrorType DNSServiceRegister(DNSServiceRef *sdRef, DNSServiceFlags flags, quint32 interfaceIndex,
                                       const char *name, const char *regtype, const char *domain,
                                       const char *host, quint16 port, quint16 txtLen, const void *txtRecord,
                                       DNSServiceRegisterReply callBack, void *context);
DNSServiceErrorType DNSServiceBrowse(DNSServiceRef *sdRef, DNSServiceFlags flags, quint32 interfaceIndex,
                                     const char *regtype, const char *domain, DNSServiceBrowseReply callBack,
                                     void *context);

// Loads the library of that name in place of the current one and forgets the cached entry
// points; false (and no library) when it cannot be loaded. A library once loaded is never
// unloaded from memory: it runs threads of its own for its references.
bool loadLibrary(const QString &name, int version);
// The platform's DNS-SD library; this is what the process loads as it starts.
bool loadDefaultLibrary();
bool isLibraryLoaded();
}
