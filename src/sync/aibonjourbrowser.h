#pragma once

#include "aibonjourrecord.h"

#include <QList>
#include <QObject>
#include <QString>

// Follows the DNS-SD announcements of one service type and reports the services seen.
class AIBonjourBrowser : public QObject
{
    Q_OBJECT
public:
    explicit AIBonjourBrowser(QObject *parent = nullptr);
    ~AIBonjourBrowser() override;

    void browseServiceType(const QString &serviceType);
    QList<AIBonjourRecord> currentRecords() const { return m_bonjourRecords; }
    QString serviceType() const { return m_browsingType; }

signals:
    void currentBonjourRecordsChanged(const QList<AIBonjourRecord> &list);
    void error(int error);

private:
    QList<AIBonjourRecord> m_bonjourRecords;
    QString m_browsingType;
};
