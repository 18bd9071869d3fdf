#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTcpServer>

// A web server double on 127.0.0.1 for QML that fetches from a server: "HttpDouble" of
// "Plumdeck.Test" 1.0. It answers each path with the reply set for it (404 otherwise), closes the
// connection after each reply and keeps the paths asked for.
class QmlHttpDouble : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString url READ url CONSTANT)
    Q_PROPERTY(QStringList requests READ requests NOTIFY requested)
public:
    explicit QmlHttpDouble(QObject *parent = nullptr);
    static void registerQmlType();

    QString url() const;
    QStringList requests() const { return m_requests; }

    // The reply to a GET of path; without sendLength the body comes without a Content-Length.
    Q_INVOKABLE void setReply(const QString &path, int status, const QString &body, bool sendLength = true);
    // A redirect of a GET of path to location (302 unless another status is given).
    Q_INVOKABLE void setRedirect(const QString &path, const QString &location, int status = 302);
    Q_INVOKABLE void clear();

signals:
    void requested(const QString &path);

private:
    struct Reply
    {
        int status = 404;
        QByteArray body;
        bool sendLength = true;
        QByteArray location;
    };
    void serve(class QTcpSocket *socket);

    QTcpServer m_server;
    QHash<QString, Reply> m_replies;
    QStringList m_requests;
};
