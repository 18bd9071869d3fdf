/*
 * Takes over the program's http and https addresses, checks that a browser exists and starts it
 * through xdg-open, or tells the user when that fails. The check and the launch can be replaced
 * for the whole process, since both are kept in file-wide variables.
 */
#include "xawebbrowser.h"

#include "logcategories.h"
#include "userprompt.h"
#include "xaplatform.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>

namespace {
XAWebBrowser::Check s_check;
XAWebBrowser::Launch s_launch;

bool launchWithDesktop(const QUrl &url)
{
    // True means that xdg-open was started, not that a page was opened.
    return QProcess::startDetached(QStringLiteral("xdg-open"), { url.toString(QUrl::FullyEncoded) });
}
}

void XAWebBrowser::install()
{
    // Repeated calls register the same object. It is never deleted, because QDesktopServices goes
    // on calling it.
    static XAWebBrowser *const browser = new XAWebBrowser;
    // The slot is given by name and looked up at run time, so renaming open() would not be noticed
    // by the compiler.
    for (const char *scheme : { "http", "https" })
        QDesktopServices::setUrlHandler(QLatin1String(scheme), browser, "open");
}

bool XAWebBrowser::hasWebBrowser()
{
    // The environment variable is tested first, which saves starting a process that may be waited
    // on for seconds.
    if (!qEnvironmentVariableIsEmpty("BROWSER") || XAPlatform::desktopNamesProgramFor(QStringLiteral("https")))
        return true;
    // Without a named one the desktop's opener tries the browsers it knows on the path.
    static const char *const known[] = { "x-www-browser", "firefox", "iceweasel", "seamonkey", "mozilla", "epiphany",
                                         "konqueror", "chromium", "chromium-browser", "google-chrome", "www-browser",
                                         "links2", "elinks", "links", "lynx", "w3m" };
    for (const char *browser : known) {
        if (!QStandardPaths::findExecutable(QLatin1String(browser)).isEmpty())
            return true;
    }
    return false;
}

void XAWebBrowser::setBrowser(Check check, Launch launch)
{
    s_check = std::move(check);
    s_launch = std::move(launch);
}

void XAWebBrowser::open(const QUrl &url)
{
    const bool browser = s_check ? s_check() : hasWebBrowser();
    // A launch that fails leads to the same notice as a missing browser.
    if (browser && (s_launch ? s_launch(url) : launchWithDesktop(url)))
        return;
    // The address may carry a sign-in's parameters: it is shown to the user, never logged.
    qCWarning(lcPlatform) << "no web browser took an address";
    UserPrompt::tellOnce(tr("No Web Browser"),
                         tr("There is no web browser set up on this computer to open %1. Set one up as the "
                            "desktop's program for web pages, or open the address in a browser yourself.")
                             .arg(url.toDisplayString()),
                         tr("Close"));
}
