#pragma once

#include "aibonjourrecord.h"

#include <QObject>

// Announces one service over DNS-SD and keeps the announcement until it is withdrawn.
class AIBonjourRegistrar : public QObject
{
    Q_OBJECT
public:
    explicit AIBonjourRegistrar(QObject *parent = nullptr);
    ~AIBonjourRegistrar() override;

    void registerService(const AIBonjourRecord &record, quint16 servicePort);
    void unregisterService();
    AIBonjourRecord registeredRecord() const { return m_finalRecord; }

signals:
    void error(int error);
    void serviceRegistered(const AIBonjourRecord &record);

private:
    AIBonjourRecord m_finalRecord;
};
