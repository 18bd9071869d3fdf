#pragma once

#include "aibonjourrecord.h"
#include "aibonjourservice.h"

#include <QList>
#include <QString>

// Follows the DNS-SD announcements of one service type and reports the services seen, its own
// process's announcements included. Browsing lasts until the browser is destroyed.
class AIBonjourBrowser : public AIBonjourService
{
    Q_OBJECT
public:
    explicit AIBonjourBrowser(QObject *parent = nullptr);

    void browseServiceType(const QString &serviceType);
    QList<AIBonjourRecord> currentRecords() const { return m_bonjourRecords; }
    QString serviceType() const { return m_browsingType; }

    // The reply function handed to the library; context is the browser.
    static void bonjourBrowseReply(XADnsSdLibrary::DNSServiceRef sdRef, XADnsSdLibrary::DNSServiceFlags flags,
                                   quint32 interfaceIndex, XADnsSdLibrary::DNSServiceErrorType errorCode,
                                   const char *serviceName, const char *regtype, const char *replyDomain,
                                   void *context);

signals:
    // The whole current list, once per batch of replies.
    void currentBonjourRecordsChanged(const QList<AIBonjourRecord> &list);

private:
    QList<AIBonjourRecord> m_bonjourRecords;
    QString m_browsingType;
};
