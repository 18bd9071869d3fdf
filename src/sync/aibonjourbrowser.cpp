/*
 * Keeps a list of announced services in step with the replies of a DNS-SD browse operation.
 * browseServiceType() starts it and hands the reference to the base class, whose socket notifier
 * has the library process replies and call bonjourBrowseReply(). That static function reaches the
 * object through the context pointer, edits the list and signals it.
 */
#include "aibonjourbrowser.h"

#include "logcategories.h"

using namespace XADnsSdLibrary;

AIBonjourBrowser::AIBonjourBrowser(QObject *parent)
    : AIBonjourService(parent)
{
    qRegisterMetaType<AIBonjourRecord>("AIBonjourRecord");
    qRegisterMetaType<QList<AIBonjourRecord>>("QList<AIBonjourRecord>");
}

void AIBonjourBrowser::browseServiceType(const QString &serviceType)
{
    // A second reference would leak, and the first one's notifier would read the second's socket.
    if (m_dnssref) {
        // The running browse goes on unchanged; the new type is ignored.
        qCWarning(lcSync) << "Already browsing" << m_browsingType;
        return;
    }
    m_browsingType = serviceType;
    DNSServiceRef reference = nullptr;
    const DNSServiceErrorType result = DNSServiceBrowse(&reference, 0, 0, serviceType.toUtf8().constData(), nullptr,
                                                        &AIBonjourBrowser::bonjourBrowseReply, this);
    watchReference(result, reference,
                   { "DNS-SD browsing failed, error", "No DNS-SD library: no services are browsed",
                     "DNS-SD browsing has no socket" });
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
        // The interface is not part of a record, so a service announced on two interfaces is
        // listed once.
        if (!browser->m_bonjourRecords.contains(record))
            browser->m_bonjourRecords.append(record);
    } else {
        browser->m_bonjourRecords.removeAll(record);
    }
    // Of three replies in a batch, the first two carry the flag and only change the list; the
    // third emits it.
    if (!(flags & kFlagsMoreComing))
        emit browser->currentBonjourRecordsChanged(browser->m_bonjourRecords);
}
