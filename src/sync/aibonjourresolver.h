#pragma once

#include "xadnssdlibrary.h"

#include <QHostInfo>
#include <QObject>

// Reports where an announced service can be reached. Nothing in the program starts a
// resolution yet, so its reference stays empty and the port it reports stays 0.
class AIBonjourResolver : public QObject
{
    Q_OBJECT
public:
    explicit AIBonjourResolver(QObject *parent = nullptr);
    ~AIBonjourResolver() override;

signals:
    void recordResolved(const QHostInfo &hostInfo, int port);
    void error(int error);

public slots:
    void bonjourSocketReadyRead();
    // Reports the host with the stored port; the clean-up runs after the current event.
    void finishConnect(const QHostInfo &hostInfo);
    void cleanupResolve();

private:
    XADnsSdLibrary::DNSServiceRef m_dnssref = nullptr;
    int m_bonjourPort = 0;
};
