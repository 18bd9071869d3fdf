/*
 * Moves the test process into a temporary home by rewriting its environment variables, and sets
 * the names under which QSettings stores its values. The folder is made at the first call of
 * tempHome() and shared from then on, so isolate() and home() speak of the same place.
 */
#include "testenvironment.h"

#include "xadbhelper.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {
QTemporaryDir *tempHome()
{
    // Removed with everything in it when the test process ends.
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/plumdeck-test-XXXXXX"));
    return &dir;
}
}

void TestEnvironment::isolate()
{
    const QString root = tempHome()->path();
    const auto makeDir = [&](const QString &name) {
        const QString path = root + QLatin1Char('/') + name;
        QDir().mkpath(path);
        return path;
    };
    qputenv("HOME", QFile::encodeName(root));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(makeDir(QStringLiteral(".config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(makeDir(QStringLiteral(".local/share"))));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(makeDir(QStringLiteral(".cache"))));
    qputenv("XDG_STATE_HOME", QFile::encodeName(makeDir(QStringLiteral(".local/state"))));
    const QString runtime = makeDir(QStringLiteral("runtime"));
    // The XDG rules want the runtime folder open to its owner alone, and Qt checks its
    // permissions.
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    makeDir(QStringLiteral("Documents"));
    // A platform chosen by the caller is kept. The renderer check below reads the variable back,
    // so it covers both a preset "offscreen" and the one set here.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Offscreen has no OpenGL; a test on an X display (Xvfb with Mesa) keeps Quick's GL renderer.
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") && qgetenv("QT_QPA_PLATFORM") == "offscreen")
        qputenv("QT_QUICK_BACKEND", "software");
}

QString TestEnvironment::home()
{
    return tempHome()->path();
}

void TestEnvironment::applyApplicationNames()
{
    QCoreApplication::setOrganizationName(QStringLiteral("brindlewax"));
    QCoreApplication::setApplicationName(XADBHelper::baseName());
    QCoreApplication::setApplicationVersion(QStringLiteral("4.3.0.0"));
}

bool TestEnvironment::postgresAvailable()
{
    // Looks just at whether the host variable is set and makes no connection, so a server that
    // does not answer shows up later, when a database is created.
    return !qEnvironmentVariableIsEmpty("PLUMDECK_PG_HOST");
}
