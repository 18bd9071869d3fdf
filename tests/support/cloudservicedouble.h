#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QTcpServer>
#include <QUrlQuery>
#include <functional>

class QSslSocket;

// An HTTPS stand-in for the cloud service on 127.0.0.1, with a self-signed certificate made when
// the process first needs one. It answers each script path (the part of the path after
// "/nimbo5/") with the replies scripted for it and records every request as it came.
class CloudServiceDouble : public QTcpServer
{
    Q_OBJECT
public:
    struct Request
    {
        QByteArray method;
        QString script;
        QByteArray rawQuery; // as it came, still percent-encoded
        QByteArray contentType;
        QByteArray authorization;
        QByteArray body;
        qint64 receivedAt = 0; // milliseconds since the double started
        // A query item, percent-decoded.
        QString item(const QString &name) const;
        bool hasItem(const QString &name) const;
    };
    struct Reply
    {
        QByteArray body;
        int status = 200;
        int delay = 0;     // milliseconds before the answer goes out
        bool hang = false; // never answered
        // Kept until release() of its script: a reply whose arrival the test places itself
        // rather than by a delay, which a loaded machine can outlast.
        bool held = false;
        QByteArray encoding; // a Content-Encoding the body is already in ("gzip"), none when empty
    };
    // Trusted: the certificate trustTestCertificate() adds to the process's trusted ones;
    // Untrusted: another self-signed one that nobody trusts; None: plain HTTP.
    enum class Certificate { Trusted, Untrusted, None };
    Q_ENUM(Certificate)

    explicit CloudServiceDouble(Certificate certificate = Certificate::Trusted, QObject *parent = nullptr);
    ~CloudServiceDouble() override;

    // What prefPrivateCloudServer holds for this double: "127.0.0.1:<port>".
    QString server() const;

    // The replies of a script, taken in order; the last one answers every later request.
    // A script without replies is answered with 404.
    void setReply(const QString &script, const QByteArray &json);
    void enqueue(const QString &script, const Reply &reply);
    // Decides the reply itself (for replies that depend on the request); scripted replies first.
    void setResponder(std::function<Reply(const Request &)> responder);
    // Sends the held replies of the script (each after its delay); false when none was held.
    bool release(const QString &script);

    QList<Request> requests;
    QList<Request> requestsFor(const QString &script) const;
    // The most requests that were open (received, not yet answered) at one time.
    int maxOpenRequests() const { return m_maxOpen; }

    // Makes the process trust the certificate of Certificate::Trusted (its default SSL set-up).
    static void trustTestCertificate();
    static bool certificatesAvailable();

signals:
    void requestReceived(const QString &script);

protected:
    void incomingConnection(qintptr handle) override;

private:
    void readFrom(QSslSocket *socket);
    void answer(QSslSocket *socket, const Request &request);

    Certificate m_certificate;
    QHash<QString, QList<Reply>> m_replies;
    std::function<Reply(const Request &)> m_responder;
    QHash<QString, QList<std::function<void()>>> m_held;
    QElapsedTimer m_clock;
    int m_open = 0;
    int m_maxOpen = 0;
};
