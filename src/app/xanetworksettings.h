#pragma once

#include <QNetworkProxy>

class QSettings;

// The process-wide proxy from the network settings (networkUseSystemProxy and the manual proxy keys).
// The proxy password is a secret: it reaches the proxy object and nothing else, never a log line.
class XANetworkSettings
{
public:
    enum ProxyMode { NoProxy = 0, SystemProxy = 1, ManualProxy = 2 };

    // Reads the settings store and applies the result to the whole process; an unknown mode changes
    // nothing. Returns the mode that was read.
    static int applyFromSettings();
    static int applyFromSettings(QSettings &settings);

    // The manual proxy the settings describe (type 0 HTTP, any other SOCKS 5; a port that is not a
    // number is 0; user and password only when authentication is on).
    static QNetworkProxy manualProxyFromSettings(QSettings &settings);
};
