#pragma once

#include <QQmlNetworkAccessManagerFactory>
#include <QUrl>

class QQmlEngine;

// Network access of a QML engine that fetches outside text (the quote of the day): it reaches
// https addresses and plain http on this machine only. Every request is checked, also each step
// of a redirect, which XMLHttpRequest follows on its own; a refused one fails as an unknown protocol.
class HttpsOnlyNetworkFactory : public QQmlNetworkAccessManagerFactory
{
public:
    QNetworkAccessManager *create(QObject *parent) override;

    // https, plain http to localhost, 127.x.x.x or ::1, and the local schemes (qrc, file, data).
    static bool allowed(const QUrl &url);
    // Gives the engine this access; the factory lives as long as the process.
    static void installOn(QQmlEngine *engine);
};
