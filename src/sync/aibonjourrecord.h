#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

// One DNS-SD service: its instance name, its type ("_quillcrest1._tcp") and its reply domain
// (empty: the default domain).
class AIBonjourRecord
{
public:
    AIBonjourRecord() = default;
    AIBonjourRecord(const QString &name, const QString &registeredType, const QString &domain)
        : serviceName(name)
        , registeredType(registeredType)
        , replyDomain(domain)
    {
    }

    bool operator==(const AIBonjourRecord &other) const
    {
        return serviceName == other.serviceName && registeredType == other.registeredType
            && replyDomain == other.replyDomain;
    }
    bool operator!=(const AIBonjourRecord &other) const { return !(*this == other); }

    QString serviceName;
    QString registeredType;
    QString replyDomain;
};

Q_DECLARE_METATYPE(AIBonjourRecord)
Q_DECLARE_METATYPE(QList<AIBonjourRecord>)
