#include "aibonjourbrowser.h"

#include "logcategories.h"

// Browsing goes through the platform's DNS-SD library once its binding exists; until then no
// service is ever seen.
AIBonjourBrowser::AIBonjourBrowser(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<AIBonjourRecord>("AIBonjourRecord");
    qRegisterMetaType<QList<AIBonjourRecord>>("QList<AIBonjourRecord>");
}

AIBonjourBrowser::~AIBonjourBrowser() = default;

void AIBonjourBrowser::browseServiceType(const QString &serviceType)
{
    m_browsingType = serviceType;
    qCDebug(lcSync) << "DNS-SD browsing not available:" << serviceType;
}
