/*
 * Reports fixed platform names and asks the xdg-mime tool whether a default program exists for a
 * link scheme or a MIME type. Scheme questions are rewritten as MIME type questions, so one
 * function runs the process.
 */
#include "xaplatform.h"

#include <QProcess>

QString XAPlatform::platformID()
{
    return QStringLiteral("WIN");
}

QString XAPlatform::qmlPlatformOS()
{
    return QStringLiteral("windows");
}

bool XAPlatform::hasMailProgram()
{
    return desktopNamesProgramFor(QStringLiteral("mailto"));
}

bool XAPlatform::desktopNamesProgramFor(const QString &scheme)
{
    return desktopNamesProgramForType(QStringLiteral("x-scheme-handler/") + scheme);
}

bool XAPlatform::desktopNamesProgramForType(const QString &mimeType)
{
    QProcess query;
    query.start(QStringLiteral("xdg-mime"), { QStringLiteral("query"), QStringLiteral("default"), mimeType });
    // Also taken when xdg-mime cannot be started.
    if (!query.waitForFinished(3000)) {
        query.kill();
        query.waitForFinished(1000);
        return false;
    }
    // A successful run that prints nothing means that no program is set.
    return query.exitStatus() == QProcess::NormalExit && query.exitCode() == 0
        && !query.readAllStandardOutput().trimmed().isEmpty();
}
