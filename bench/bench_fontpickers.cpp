// Opening a note editor: its two font pickers list every installed font family and the 27 sizes.
// The editor is made with 600 families and with 10; the lists make rows only where they show, so
// the two should cost about the same (families_600 / families_10 within 1.2).

#include "aicommentinspectorhandler.h"
#include "benchquickscene.h"
#include "benchsupport.h"
#include "xastartup.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopedPointer>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

// The note handler with a font database of a given size.
class FamiliesHandler : public AICommentInspectorHandler
{
    Q_OBJECT
public:
    explicit FamiliesHandler(int families)
    {
        for (int i = 0; i < families; ++i)
            m_families << QStringLiteral("Font Family %1").arg(i, 3, 10, QLatin1Char('0'));
    }
    Q_INVOKABLE QStringList getFontFamilyList() { return m_families; }

private:
    QStringList m_families;
};

struct EditorScene
{
    QQmlEngine engine;
    FamiliesHandler handler;
    QQuickWindow window;
    QQmlComponent component { &engine };

    explicit EditorScene(int families)
        : handler(families)
    {
        engine.rootContext()->setContextProperty(QStringLiteral("QtCommentHandler"), &handler);
        engine.rootContext()->setContextProperty(QStringLiteral("qtPixelScaleFactor"), 1.0);
        component.loadUrl(QUrl(QStringLiteral("qrc:/QMLUI/Map/HTMLEditorItem.qml")));
        if (!component.isReady()) {
            std::fprintf(stderr, "bench setup: %s\n", qPrintable(component.errorString()));
            std::abort();
        }
        window.resize(600, 400);
    }

    void makeOne()
    {
        QScopedPointer<QObject> editor(component.beginCreate(engine.rootContext()));
        auto *item = qobject_cast<QQuickItem *>(editor.data());
        item->setParentItem(window.contentItem());
        item->setSize(QSizeF(600, 400));
        component.completeCreate();
        QCoreApplication::processEvents();
    }
};

double s_perEditor[2];

// arg: the number of installed families.
void BM_MakeNoteEditor(benchmark::State &state)
{
    const int families = int(state.range(0));
    EditorScene scene(families);
    scene.makeOne();
    double total = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        scene.makeOne();
        total += timer.nsecsElapsed() / 1e6;
    }
    const double perEditor = total / state.iterations();
    s_perEditor[families == 10 ? 0 : 1] = perEditor;
    state.counters["editor_ms"] = perEditor;
    if (families != 10 && s_perEditor[0] > 0)
        state.counters["per_10_families"] = perEditor / s_perEditor[0];
}

BENCHMARK(BM_MakeNoteEditor)->ArgName("families")->Arg(10)->Arg(600)->Unit(benchmark::kMillisecond)->Iterations(60);

} // namespace

int main(int argc, char **argv)
{
    Q_INIT_RESOURCE(plumdeckart);
    return BenchQuickScene::run(argc, argv, QStringLiteral("bench_fontpickers"));
}

#include "bench_fontpickers.moc"
