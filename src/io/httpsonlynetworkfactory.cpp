/*
 * Gives a QML engine network managers that put each request through one test of its URL before it
 * goes out. The engine asks the installed factory for a manager, whose createRequest() calls
 * allowed() and either passes the request on or sends it with an empty URL.
 */
#include "httpsonlynetworkfactory.h"

#include "logcategories.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QQmlEngine>
#include <QRegularExpression>

namespace {

class HttpsOnlyNetworkManager : public QNetworkAccessManager
{
public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request, QIODevice *outgoingData) override
    {
        if (HttpsOnlyNetworkFactory::allowed(request.url()))
            return QNetworkAccessManager::createRequest(op, request, outgoingData);
        // The address may carry a query of someone else's: the scheme and host say enough.
        qCInfo(lcApp) << "refused a plain request to" << request.url().scheme() << request.url().host();
        QNetworkRequest refused(request);
        // The caller still needs a reply object to watch, so the request goes to the base class
        // with an empty URL and fails there instead of returning null.
        refused.setUrl(QUrl());
        return QNetworkAccessManager::createRequest(op, refused, outgoingData);
    }
};

} // namespace

QNetworkAccessManager *HttpsOnlyNetworkFactory::create(QObject *parent)
{
    return new HttpsOnlyNetworkManager(parent);
}

bool HttpsOnlyNetworkFactory::allowed(const QUrl &url)
{
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https") || scheme == QLatin1String("qrc") || scheme == QLatin1String("file")
        || scheme == QLatin1String("data")) {
        return true;
    }
    if (scheme != QLatin1String("http"))
        return false;
    static const QRegularExpression ipv4Loopback(QStringLiteral("^127(\\.[0-9]{1,3}){3}$"));
    const QString host = url.host().toLower();
    return host == QLatin1String("localhost") || host == QLatin1String("::1") || ipv4Loopback.match(host).hasMatch();
}

void HttpsOnlyNetworkFactory::installOn(QQmlEngine *engine)
{
    // The engine does not take ownership of the factory, so it must outlive every engine it is set
    // on.
    static HttpsOnlyNetworkFactory factory;
    if (engine)
        engine->setNetworkAccessManagerFactory(&factory);
}
