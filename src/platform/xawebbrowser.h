#pragma once

#include <QObject>
#include <QUrl>

#include <functional>

// The web addresses the program hands to the desktop (QDesktopServices, Qt.openUrlExternally) go to
// the browser the desktop names. Where it names none the address would go nowhere without a word:
// the user is told instead, with the address.
class XAWebBrowser : public QObject
{
    Q_OBJECT

public:
    using Check = std::function<bool()>;
    using Launch = std::function<bool(const QUrl &)>;

    // Takes the "http" and "https" addresses of QDesktopServices for the program's life.
    static void install();
    // Whether the desktop's opener finds a program for web pages: $BROWSER, the desktop's choice
    // (xdg-mime), or a browser it knows on the path.
    static bool hasWebBrowser();
    // What tells whether there is a browser and what starts it; empty functions restore the
    // desktop's.
    static void setBrowser(Check check, Launch launch);

public slots:
    void open(const QUrl &url);
};
