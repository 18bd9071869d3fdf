#include "xafileopener.h"

#include "logcategories.h"
#include "userprompt.h"
#include "xaplatform.h"
#include "xawebbrowser.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>

namespace {
XAFileOpener::Check s_check;
XAFileOpener::Launch s_launch;

// The desktop's opener may still find nothing once it runs (it tries fewer types than the check
// above on a desktop it does not know) and says so only by its exit status: the user hears it then.
// A process still running when the program ends is left running, not killed.
bool launchWithDesktop(const QUrl &url)
{
    auto *process = new QProcess;
    process->setProgram(QStringLiteral("xdg-open"));
    process->setArguments({ url.toLocalFile() });
    process->setStandardInputFile(QProcess::nullDevice());
    // Its complaints and the opened program's chatter are not the program's to print: a failure
    // is told on screen.
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), process,
                     [process, url](int code, QProcess::ExitStatus status) {
                         process->deleteLater();
                         if (status == QProcess::NormalExit && code != 0) {
                             qCWarning(lcPlatform) << "the desktop's opener took no program for a file:" << code;
                             XAFileOpener::tellNotOpened(url.toLocalFile());
                         }
                     });
    process->start();
    if (!process->waitForStarted()) {
        delete process;
        return false;
    }
    return true;
}
}

void XAFileOpener::install()
{
    static XAFileOpener *const opener = new XAFileOpener;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), opener, "open");
}

bool XAFileOpener::hasProgramFor(const QString &path)
{
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path);
    // A type with no program of its own opens with one for a type it derives from (a C source
    // with the text editor).
    QStringList types { type.name() };
    types += type.allAncestors();
    for (const QString &name : qAsConst(types)) {
        if (XAPlatform::desktopNamesProgramForType(name))
            return true;
    }
    return XAPlatform::desktopNamesProgramFor(QStringLiteral("file")) || XAWebBrowser::hasWebBrowser();
}

void XAFileOpener::setOpener(Check check, Launch launch)
{
    s_check = std::move(check);
    s_launch = std::move(launch);
}

void XAFileOpener::open(const QUrl &url)
{
    const QString path = url.toLocalFile();
    const bool program = s_check ? s_check(path) : hasProgramFor(path);
    if (program && (s_launch ? s_launch(url) : launchWithDesktop(url)))
        return;
    // The path names the user's folders: only the debug log has it.
    qCWarning(lcPlatform) << "no program took a file";
    tellNotOpened(path);
}

void XAFileOpener::tellNotOpened(const QString &path)
{
    qCDebug(lcPlatform) << "file not opened:" << path;
    const QFileInfo info(path);
    const QString folder = QDir::toNativeSeparators(info.absolutePath());
    if (info.isDir()) {
        UserPrompt::tellOnce(tr("No Program for Folders"),
                             tr("There is no program set up on this computer to show the folder \"%1\". Set one up "
                                "as the desktop's program for folders, or open %2 yourself.")
                                 .arg(info.fileName(), QDir::toNativeSeparators(info.absoluteFilePath())),
                             tr("Close"));
        return;
    }
    UserPrompt::tellOnce(tr("No Program for This File"),
                         tr("There is no program set up on this computer to open \"%1\" (%2). Set one up as the "
                            "desktop's program for this kind of file, or open the file yourself: it is in %3.")
                             .arg(info.fileName(), QMimeDatabase().mimeTypeForFile(path).comment(), folder),
                         tr("Close"));
}
