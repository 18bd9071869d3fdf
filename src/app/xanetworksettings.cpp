/*
 * Turns the stored network settings into Qt's process-wide proxy state, which consists of an
 * application proxy and a switch for the system configuration. Each known mode sets both, so
 * nothing of the mode before it remains. In manual mode the proxy is first built from its own
 * keys, with an unusable port reduced to 0.
 */
#include "xanetworksettings.h"

#include "xasecretstore.h"

#include "logcategories.h"

#include <QNetworkProxyFactory>
#include <QSettings>

int XANetworkSettings::applyFromSettings()
{
    QSettings settings;
    return applyFromSettings(settings);
}

int XANetworkSettings::applyFromSettings(QSettings &settings)
{
    // A missing key means the system proxy, while a stored value that is not a number reads as 0,
    // which is NoProxy.
    const int mode = settings.value(QStringLiteral("networkUseSystemProxy"), int(SystemProxy)).toInt();
    switch (mode) {
    case NoProxy:
        qCDebug(lcApp) << "TURN PROXY OFF";
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        QNetworkProxyFactory::setUseSystemConfiguration(false);
        break;
    case SystemProxy:
        qCDebug(lcApp) << "USE SYSTEM PROXY";
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        // Comes last because setting an application proxy overrides the use of the system
        // configuration.
        QNetworkProxyFactory::setUseSystemConfiguration(true);
        break;
    case ManualProxy: {
        const QNetworkProxy proxy = manualProxyFromSettings(settings);
        // Host, port and whether credentials are sent; the user and the password stay out of the log.
        qCDebug(lcApp) << "MANUAL PROXY CONFIG:" << proxy.type() << proxy.hostName() << proxy.port()
                       << "authentication:" << !proxy.user().isEmpty();
        QNetworkProxyFactory::setUseSystemConfiguration(false);
        // Set after the switch above, since setUseSystemConfiguration() can override an
        // application proxy set earlier.
        QNetworkProxy::setApplicationProxy(proxy);
        break;
    }
    default:
        qCDebug(lcApp) << "networkUseSystemProxy: unknown mode, proxy unchanged" << mode;
        break;
    }
    return mode;
}

QNetworkProxy XANetworkSettings::manualProxyFromSettings(QSettings &settings)
{
    const int type = settings.value(QStringLiteral("networkManualProxyConnectionType"), 0).toInt();
    const QString host = settings.value(QStringLiteral("networkManualProxyConnectionAddress")).toString();
    bool ok = false;
    int port = settings.value(QStringLiteral("networkManualProxyConnectionPort")).toString().trimmed().toInt(&ok, 10);
    // Without the range check the cast to quint16 below would wrap: 70000 would become port 4464.
    // Text such as "80a" fails the conversion and also ends as 0.
    if (!ok || port < 1 || port > 65535) {
        // Stored before the settings page checked it; the page names the fault.
        qCInfo(lcApp) << "the manual proxy's port is not a number from 1 to 65535";
        port = 0;
    }

    QNetworkProxy proxy(type == 0 ? QNetworkProxy::HttpProxy : QNetworkProxy::Socks5Proxy, host, quint16(port));
    // Without authentication the user stays empty, which is what the log line in
    // applyFromSettings() tests.
    if (settings.value(QStringLiteral("networkManualProxyConnectionNeedsAuthentication"), 0).toInt() > 0) {
        proxy.setUser(settings.value(QStringLiteral("networkManualProxyConnectionUser")).toString());
        proxy.setPassword(XASecretStore::read(settings, QStringLiteral("networkManualProxyConnectionPassword")));
    }
    return proxy;
}
