#pragma once

#include "aibonjourservice.h"

#include <QHostInfo>

// Reports where an announced service can be reached. Nothing in the program starts a
// resolution yet, so its reference stays empty and the port it reports stays 0.
class AIBonjourResolver : public AIBonjourService
{
    Q_OBJECT
public:
    explicit AIBonjourResolver(QObject *parent = nullptr);

signals:
    void recordResolved(const QHostInfo &hostInfo, int port);

public slots:
    // Reports the host with the stored port; the clean-up runs after the current event.
    void finishConnect(const QHostInfo &hostInfo);
    void cleanupResolve();

private:
    int m_bonjourPort = 0;
};
