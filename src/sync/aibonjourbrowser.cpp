#include "aibonjourbrowser.h"

#include "logcategories.h"

#include <QSocketNotifier>

using namespace XADnsSdLibrary;

AIBonjourBrowser::AIBonjourBrowser(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<AIBonjourRecord>("AIBonjourRecord");
    qRegisterMetaType<QList<AIBonjourRecord>>("QList<AIBonjourRecord>");
}

AIBonjourBrowser::~AIBonjourBrowser()
{
    // The notifier goes before the reference closes its socket.
    delete m_bonjourSocket;
    if (m_dnssref)
        DNSServiceRefDeallocate(m_dnssref);
}

void AIBonjourBrowser::browseServiceType(const QString &serviceType)
{
    // A second reference would leak, and the first one's notifier would read the second's socket.
    if (m_dnssref) {
        qCWarning(lcSync) << "Already browsing" << m_browsingType;
        return;
    }
    m_browsingType = serviceType;
    DNSServiceRef reference = nullptr;
    const DNSServiceErrorType result = DNSServiceBrowse(&reference, 0, 0, serviceType.toUtf8().constData(), nullptr,
                                                        &AIBonjourBrowser::bonjourBrowseReply, this);
    if (result != kNoError) {
        if (isLibraryLoaded())
            qCWarning(lcSync) << "DNS-SD browsing failed, error" << result;
        else
            qCWarning(lcSync) << "No DNS-SD library: no services are browsed";
        emit error(result);
        return;
    }
    m_dnssref = reference;
    const int socket = DNSServiceRefSockFD(m_dnssref);
    if (socket == -1) {
        qCWarning(lcSync) << "DNS-SD browsing has no socket";
        emit error(kErrBadParam);
        return;
    }
    m_bonjourSocket = new QSocketNotifier(socket, QSocketNotifier::Read, this);
    connect(m_bonjourSocket, &QSocketNotifier::activated, this, &AIBonjourBrowser::bonjourSocketReadyRead);
}

void AIBonjourBrowser::bonjourSocketReadyRead()
{
    if (!m_dnssref)
        return;
    const DNSServiceErrorType result = DNSServiceProcessResult(m_dnssref);
    if (result != kNoError)
        emit error(result);
}

void AIBonjourBrowser::bonjourBrowseReply(DNSServiceRef, DNSServiceFlags flags, quint32, DNSServiceErrorType errorCode,
                                          const char *serviceName, const char *regtype, const char *replyDomain,
                                          void *context)
{
    auto *browser = static_cast<AIBonjourBrowser *>(context);
    if (errorCode != kNoError) {
        emit browser->error(errorCode);
        return;
    }
    const AIBonjourRecord record(QString::fromUtf8(serviceName), QString::fromUtf8(regtype),
                                 QString::fromUtf8(replyDomain));
    if (flags & kFlagsAdd) {
        if (!browser->m_bonjourRecords.contains(record))
            browser->m_bonjourRecords.append(record);
    } else {
        browser->m_bonjourRecords.removeAll(record);
    }
    if (!(flags & kFlagsMoreComing))
        emit browser->currentBonjourRecordsChanged(browser->m_bonjourRecords);
}
