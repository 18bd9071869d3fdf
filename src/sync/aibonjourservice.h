#pragma once

#include "xadnssdlibrary.h"

#include <QObject>

class QSocketNotifier;

// What the DNS-SD browser, announcer and resolver share: one reference of the library, whose
// replies are read when its socket becomes readable. Reference and notifier go with the object.
class AIBonjourService : public QObject
{
    Q_OBJECT
public:
    explicit AIBonjourService(QObject *parent = nullptr);
    ~AIBonjourService() override;

signals:
    void error(int error);

public slots:
    void bonjourSocketReadyRead();

protected:
    // The log lines of one kind of operation.
    struct Texts
    {
        const char *failed;    // followed by the library's error
        const char *noLibrary;
        const char *noSocket;
    };

    // Takes the reference of an operation the library was asked to start and watches its socket;
    // false, the error logged and reported, when it did not start or gave no socket.
    bool watchReference(XADnsSdLibrary::DNSServiceErrorType result, XADnsSdLibrary::DNSServiceRef reference,
                        const Texts &texts);
    void releaseReference();

    XADnsSdLibrary::DNSServiceRef m_dnssref = nullptr;

private:
    QSocketNotifier *m_bonjourSocket = nullptr;
};
