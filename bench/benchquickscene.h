#pragma once

// The main of a benchmark that shows the program's QML: offscreen with the software renderer unless
// the caller chose otherwise, settings in the benchmark's temp folder, quiet logging, the program's
// resources and QML types. The artwork bundle is registered by the caller (Q_INIT_RESOURCE needs
// the caller's namespace).

#include "benchsupport.h"
#include "xastartup.h"

#include <QFile>
#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace BenchQuickScene {

inline int run(int argc, char **argv, const QString &applicationName)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(BenchSupport::folder().path()));
    qputenv("QT_LOGGING_RULES", "plumdeck.*=false;qml=false;js=false");
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("brindlewax-bench"));
    QCoreApplication::setApplicationName(applicationName);
    XAStartup::registerResources();
    XAStartup::registerThemeSingleton();
    XAStartup::registerQmlTypes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace BenchQuickScene
