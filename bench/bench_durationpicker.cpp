// Opening the day list of the inspector's in-place duration editor: the first opening fills the
// list's 421 rows; reopening it keeps them instead of building them again.

#include "aiactionmapwidget.h"
#include "benchsupport.h"
#include "xastartup.h"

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

namespace {

QQmlEngine *engine()
{
    static QQmlEngine *instance = [] {
        auto *e = new QQmlEngine;
        e->rootContext()->setContextProperty(QStringLiteral("QtHandler"), new AIActionMapWidget(e));
        return e;
    }();
    return instance;
}

// The editor inside a stand-in inspector that provides the colours it reads from its host.
QObject *makeEditor()
{
    QQmlComponent component(engine());
    component.setData("import QtQuick 2.8\n"
                      "import \"qrc:/QMLUI/Map\"\n"
                      "Item {\n"
                      "    width: 800; height: 600\n"
                      "    property color markerActiveColor: \"#4d9ade\"\n"
                      "    property color activatedTextColor: \"black\"\n"
                      "    property alias picker: picker\n"
                      "    PickerDurationInline { id: picker }\n"
                      "}\n",
                      QUrl(QStringLiteral("qrc:/bench_durationpicker.qml")));
    QObject *host = component.create();
    if (!host) {
        std::fprintf(stderr, "bench setup: %s\n", qPrintable(component.errorString()));
        std::abort();
    }
    return host;
}

void openDayList(QObject *picker)
{
    QMetaObject::invokeMethod(picker, "hidePicker");
    QMetaObject::invokeMethod(picker, "showDayPicker", Q_ARG(QVariant, 46), Q_ARG(QVariant, 80));
}

// A fresh editor whose day list is opened 100 times: the first opening against the mean of the
// 99 after it.
void BM_DayListHundredOpenings(benchmark::State &state)
{
    double first = 0;
    double later = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QScopedPointer<QObject> host(makeEditor());
        QObject *picker = host->property("picker").value<QObject *>();
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        openDayList(picker);
        first += timer.nsecsElapsed() / 1000.0;
        timer.restart();
        for (int i = 1; i < 100; ++i)
            openDayList(picker);
        later += timer.nsecsElapsed() / 1000.0 / 99;
        state.PauseTiming();
        host.reset();
        state.ResumeTiming();
    }
    state.counters["first_us"] = first / state.iterations();
    state.counters["later_us"] = later / state.iterations();
    state.counters["later_per_first"] = later / first;
}

BENCHMARK(BM_DayListHundredOpenings)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char **argv)
{
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(BenchSupport::folder().path()));
    qputenv("QT_LOGGING_RULES", "plumdeck.*=false;qml=false;js=false");
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("brindlewax-bench"));
    QCoreApplication::setApplicationName(QStringLiteral("bench_durationpicker"));
    XAStartup::registerThemeSingleton();
    XAStartup::registerQmlTypes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete engine();
    return 0;
}
