#include "xadnssdlibrary.h"

#include "logcategories.h"

#include <QLibrary>
#include <QtGlobal>

namespace XADnsSdLibrary {
namespace {
#ifdef Q_OS_WIN
const char kLibraryName[] = "dnssd";
const int kLibraryVersion = -1;
#else
const char kLibraryName[] = "dns_sd";
const int kLibraryVersion = 1;
#endif

// Plain pointers, so the wrappers stay usable (as "library missing") even while the static
// objects of the process are being destroyed.
QLibrary *g_library = nullptr;
QFunctionPointer g_refSockFD = nullptr;
QFunctionPointer g_processResult = nullptr;
QFunctionPointer g_refDeallocate = nullptr;
QFunctionPointer g_register = nullptr;
QFunctionPointer g_browse = nullptr;

void forgetEntryPoints()
{
    g_refSockFD = g_processResult = g_refDeallocate = g_register = g_browse = nullptr;
}

// The library that loads, or null.
QLibrary *openLibrary(const QString &name, int version, QString *errorString)
{
    auto *library = new QLibrary(name, version);
    if (library->load())
        return library;
    *errorString = library->errorString();
    delete library;
    return nullptr;
}

void releaseLibrary()
{
    // Deleting the QLibrary object keeps the library itself in memory.
    delete g_library;
    g_library = nullptr;
    forgetEntryPoints();
}

// A failed look-up is not cached, so it is tried again on the next call.
template <typename Function>
Function entryPoint(QFunctionPointer &cache, const char *name)
{
    if (!g_library) {
        cache = nullptr;
        return nullptr;
    }
    if (!cache)
        cache = g_library->resolve(name);
    return reinterpret_cast<Function>(cache);
}

// Loads the library as the process starts, before the application object exists, and lets it
// go as the process ends. Nothing is logged here: logging is not set up yet.
struct ProcessLifetime
{
    ProcessLifetime()
    {
        // Avahi's compatibility library otherwise prints a note for developers on the terminal at
        // each use; a value the user set stays.
        if (!qEnvironmentVariableIsSet("AVAHI_COMPAT_NOWARN"))
            qputenv("AVAHI_COMPAT_NOWARN", "1");
        QString unused;
        g_library = openLibrary(QString::fromLatin1(kLibraryName), kLibraryVersion, &unused);
    }
    ~ProcessLifetime() { releaseLibrary(); }
    ProcessLifetime(const ProcessLifetime &) = delete;
    ProcessLifetime &operator=(const ProcessLifetime &) = delete;
};
const ProcessLifetime g_processLifetime;
}

int DNSServiceRefSockFD(DNSServiceRef sdRef)
{
    using Function = int (*)(DNSServiceRef);
    const auto function = entryPoint<Function>(g_refSockFD, "DNSServiceRefSockFD");
    return function ? function(sdRef) : -1;
}

DNSServiceErrorType DNSServiceProcessResult(DNSServiceRef sdRef)
{
    using Function = DNSServiceErrorType (*)(DNSServiceRef);
    const auto function = entryPoint<Function>(g_processResult, "DNSServiceProcessResult");
    return function ? function(sdRef) : kErrServiceNotRunning;
}

void DNSServiceRefDeallocate(DNSServiceRef sdRef)
{
    using Function = void (*)(DNSServiceRef);
    if (const auto function = entryPoint<Function>(g_refDeallocate, "DNSServiceRefDeallocate"))
        function(sdRef);
}

DNSServiceErrorType DNSServiceRegister(DNSServiceRef *sdRef, DNSServiceFlags flags, quint32 interfaceIndex,
                                       const char *name, const char *regtype, const char *domain,
                                       const char *host, quint16 port, quint16 txtLen, const void *txtRecord,
                                       DNSServiceRegisterReply callBack, void *context)
{
    using Function = DNSServiceErrorType (*)(DNSServiceRef *, DNSServiceFlags, quint32, const char *,
                                             const char *, const char *, const char *, quint16, quint16,
                                             const void *, DNSServiceRegisterReply, void *);
    const auto function = entryPoint<Function>(g_register, "DNSServiceRegister");
    if (!function)
        return kErrServiceNotRunning;
    return function(sdRef, flags, interfaceIndex, name, regtype, domain, host, port, txtLen, txtRecord,
                    callBack, context);
}

DNSServiceErrorType DNSServiceBrowse(DNSServiceRef *sdRef, DNSServiceFlags flags, quint32 interfaceIndex,
                                     const char *regtype, const char *domain, DNSServiceBrowseReply callBack,
                                     void *context)
{
    using Function = DNSServiceErrorType (*)(DNSServiceRef *, DNSServiceFlags, quint32, const char *,
                                             const char *, DNSServiceBrowseReply, void *);
    const auto function = entryPoint<Function>(g_browse, "DNSServiceBrowse");
    return function ? function(sdRef, flags, interfaceIndex, regtype, domain, callBack, context)
                    : kErrServiceNotRunning;
}

bool loadLibrary(const QString &name, int version)
{
    releaseLibrary();
    QString errorString;
    g_library = openLibrary(name, version, &errorString);
    if (!g_library)
        qCInfo(lcPlatform) << "DNS-SD library not available:" << errorString;
    return g_library != nullptr;
}

bool loadDefaultLibrary() { return loadLibrary(QString::fromLatin1(kLibraryName), kLibraryVersion); }

bool isLibraryLoaded() { return g_library != nullptr; }
}
