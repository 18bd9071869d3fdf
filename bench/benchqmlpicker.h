#pragma once

// What the benchmarks of the inspectors' in-place pickers share: one engine with the real map
// controller as QtHandler, a host item made from QML text, and the clock around opening one of a
// picker's lists a hundred times: the first opening against the mean of the 99 after it.

#include "aiactionmapwidget.h"
#include "benchsupport.h"
#include "xastartup.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QScopedPointer>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace BenchQmlPicker {

inline QQmlEngine *engine()
{
    static QQmlEngine *instance = [] {
        auto *e = new QQmlEngine;
        e->rootContext()->setContextProperty(QStringLiteral("QtHandler"), new AIActionMapWidget(e));
        return e;
    }();
    return instance;
}

// The host's property "picker" names the picker under test.
inline QObject *makeHost(const QByteArray &qml, const QString &url)
{
    QQmlComponent component(engine());
    component.setData(qml, QUrl(url));
    QObject *host = component.create();
    if (!host) {
        std::fprintf(stderr, "bench setup: %s\n", qPrintable(component.errorString()));
        std::abort();
    }
    return host;
}

// Hides the picker's list and opens it with show(topx, topy).
inline void openList(QObject *picker, const char *show, int topx, int topy)
{
    QMetaObject::invokeMethod(picker, "hidePicker");
    QMetaObject::invokeMethod(picker, show, Q_ARG(QVariant, topx), Q_ARG(QVariant, topy));
}

// A fresh host per iteration whose list is opened 100 times.
inline void hundredOpenings(benchmark::State &state, const QByteArray &qml, const QString &url, const char *show,
                            int topx, int topy)
{
    double first = 0;
    double later = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QScopedPointer<QObject> host(makeHost(qml, url));
        QObject *picker = host->property("picker").value<QObject *>();
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        openList(picker, show, topx, topy);
        first += timer.nsecsElapsed() / 1000.0;
        timer.restart();
        for (int i = 1; i < 100; ++i)
            openList(picker, show, topx, topy);
        later += timer.nsecsElapsed() / 1000.0 / 99;
        state.PauseTiming();
        host.reset();
        state.ResumeTiming();
    }
    state.counters["first_us"] = first / state.iterations();
    state.counters["later_us"] = later / state.iterations();
    state.counters["later_per_first"] = later / first;
}

// The program's QML types and resources under a temp settings folder, then the benchmarks.
inline int run(int argc, char **argv, const QString &applicationName)
{
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(BenchSupport::folder().path()));
    qputenv("QT_LOGGING_RULES", "plumdeck.*=false;qml=false;js=false");
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("brindlewax-bench"));
    QCoreApplication::setApplicationName(applicationName);
    XAStartup::registerThemeSingleton();
    XAStartup::registerQmlTypes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete engine();
    return 0;
}

} // namespace BenchQmlPicker
