// Opening the floating note window on an ordinary note, on a plain note of 10 MB (one paragraph
// with a break per line, as the program hands a plain note to the editor) and on a rich note of
// 10 MB in paragraphs, beside a bare text document of the same note laid out at the editor's
// width; a key typed into each. Typing into the floating note window: a hundred keystrokes into a
// 10 KB note and into a 1 MB note that carries an embedded picture. The window reads the whole note
// out only once typing pauses; beside it the same typing with the note read out and sent on every
// keystroke, and the bare insertion of the characters into a text document of the same note.
//
// build/bench/bench_notewindow [--benchmark_filter=Open|LongNote]

#include "actionmodel.h"
#include "aicommentinspector.h"
#include "aicommentinspectorhandler.h"
#include "benchquickscene.h"
#include "benchsupport.h"
#include "xadbhelper.h"
#include "xastartup.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QRandomGenerator>
#include <QScopedPointer>
#include <QTextCursor>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

const int kKeystrokes = 100;

// Paragraphs of ordinary note text up to about `bytes`.
QString textNote(int bytes)
{
    QString html = QStringLiteral("<p><b>Meeting notes</b></p>");
    int n = 0;
    while (html.size() < bytes) {
        html += QStringLiteral("<p>Item %1: call the supplier about the delivery dates, check the invoice and "
                               "write down what the team agreed on for the next <i>two weeks</i>.</p>")
                    .arg(++n);
    }
    return html;
}

// A note of about 1 MB: some text and a photo-like picture embedded as a data URL.
QString pictureNote()
{
    QImage picture(600, 440, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < picture.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            line[x] = qRgb((x + random.bounded(48)) & 0xff, (y + random.bounded(48)) & 0xff, random.bounded(256));
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return textNote(4000) + QStringLiteral("<p><img src=\"data:image/png;base64,") + QString::fromLatin1(png.toBase64())
        + QStringLiteral("\" /></p>") + textNote(4000);
}

const QString &noteOfSize(int kind)
{
    static const QString small = textNote(10 * 1024);
    static const QString large = pictureNote();
    return kind == 0 ? small : large;
}

void typeKey(QWindow *window, int i)
{
    const QChar c = QLatin1Char(char('a' + i % 26));
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A + i % 26, Qt::NoModifier, QString(c));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A + i % 26, Qt::NoModifier, QString(c));
    QGuiApplication::sendEvent(window, &press);
    QGuiApplication::sendEvent(window, &release);
}

// The note window's scene in a view of its own, as the floating window shows it.
struct NoteWindow
{
    AICommentInspector window;
    AICommentInspectorHandler handler;
    QQuickView view;

    NoteWindow(const QString &note, int reportDelay)
    {
        QQmlContext *context = view.rootContext();
        context->setContextProperty(QStringLiteral("QtHandler"), &window);
        context->setContextProperty(QStringLiteral("QtWindowHandler"), &window);
        context->setContextProperty(QStringLiteral("QtCommentHandler"), &handler);
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.setSource(QUrl(QStringLiteral("qrc:/QMLUI/AICommentInspector.qml")));
        QQuickItem *root = view.rootObject();
        if (!root) {
            std::fprintf(stderr, "bench setup: %s\n",
                         view.errors().isEmpty() ? "no root" : qPrintable(view.errors().first().toString()));
            std::abort();
        }
        view.resize(500, 620);
        view.show();
        view.requestActivate();
        if (QObject *editor = root->findChild<QObject *>(QStringLiteral("commentInput")))
            editor->setProperty("reportDelay", reportDelay);
        handler.setEditorItem(root);
        handler.loadComment(note, QStringLiteral("T1"), 0);
        window.showForTask(QStringLiteral("T1"), false);
        QMetaObject::invokeMethod(root, "activateInputFocus");
        QCoreApplication::processEvents();
    }
};

// args: note (0 = 10 KB, 1 = 1 MB with a picture), report delay of the editor in ms (0: every keystroke).
void BM_TypeIntoNoteWindow(benchmark::State &state)
{
    const QString &note = noteOfSize(int(state.range(0)));
    QScopedPointer<NoteWindow> scene(new NoteWindow(note, int(state.range(1))));
    double perKey = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < kKeystrokes; ++i)
            typeKey(&scene->view, i);
        perKey += timer.nsecsElapsed() / 1000.0 / kKeystrokes;
        state.PauseTiming();
        // The pause the window waits for: the note is read out once.
        QMetaObject::invokeMethod(scene->view.rootObject(), "flushPendingEdit");
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["per_keystroke_us"] = perKey / state.iterations();
    state.counters["note_kb"] = note.size() / 1024.0;
}

// The least any editor pays: the characters inserted into a text document of the same note.
void BM_InsertIntoDocument(benchmark::State &state)
{
    QTextDocument document;
    document.setHtml(noteOfSize(int(state.range(0))));
    QTextCursor cursor(&document);
    double perKey = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < kKeystrokes; ++i)
            cursor.insertText(QString(QLatin1Char(char('a' + i % 26))));
        perKey += timer.nsecsElapsed() / 1000.0 / kKeystrokes;
    }
    state.counters["per_keystroke_us"] = perKey / state.iterations();
}

// A plain note of ordinary lines up to about `bytes`, as the program hands a plain note to the
// editor: one paragraph with a break per line.
QString plainLinesNote(int bytes)
{
    QString text;
    int n = 0;
    while (text.size() < bytes)
        text += QStringLiteral("Line %1: call the supplier about the delivery dates and check the invoice\n").arg(++n);
    return XADBHelper::textToHTML(text);
}

// 0: an ordinary note of 10 KB; 1: a plain note of 10 MB; 2: a rich note of 10 MB in paragraphs.
const QString &longNote(int kind)
{
    static const QString ordinary = textNote(10 * 1024);
    static const QString plain = plainLinesNote(10 * 1024 * 1024);
    static const QString rich = textNote(10 * 1024 * 1024);
    return kind == 0 ? ordinary : kind == 1 ? plain : rich;
}

// Opening a note in the note window: the load and the first frame that shows it; beside it the
// same note put into a bare text document and laid out at the editor's width, and a frame of a
// scroll by a page.
void BM_OpenNoteWindow(benchmark::State &state)
{
    const QString &note = longNote(int(state.range(0)));
    QScopedPointer<NoteWindow> scene(new NoteWindow(QString(), 300));
    double seconds = 0;
    double documentSeconds = 0;
    double frameSeconds = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        scene->handler.loadComment(note, QStringLiteral("T1"), 0);
        benchmark::DoNotOptimize(scene->view.grabWindow());
        seconds += timer.nsecsElapsed() / 1e9;
        state.PauseTiming();
        // A scroll: five frames a page further down each.
        QObject *flickable = scene->view.rootObject()->findChild<QObject *>(QStringLiteral("flickable"));
        timer.start();
        for (int page = 1; page <= 5; ++page) {
            flickable->setProperty("contentY", page * flickable->property("height").toDouble());
            benchmark::DoNotOptimize(scene->view.grabWindow());
        }
        frameSeconds += timer.nsecsElapsed() / 1e9 / 5;
        scene->handler.loadComment(QString(), QStringLiteral("T1"), 0);
        QCoreApplication::processEvents();
        timer.start();
        QTextDocument document;
        document.setHtml(note);
        document.setTextWidth(480);
        benchmark::DoNotOptimize(document.size());
        documentSeconds += timer.nsecsElapsed() / 1e9;
        state.ResumeTiming();
    }
    state.counters["open_ms"] = seconds * 1e3 / state.iterations();
    state.counters["document_ms"] = documentSeconds * 1e3 / state.iterations();
    state.counters["document_ratio"] = seconds / documentSeconds;
    state.counters["scroll_frame_ms"] = frameSeconds * 1e3 / state.iterations();
    state.counters["note_kb"] = note.size() / 1024.0;
}
BENCHMARK(BM_OpenNoteWindow)->ArgName("note")->Arg(0)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenNoteWindow)->ArgName("note")->Arg(1)->Arg(2)->Iterations(3)->Unit(benchmark::kMillisecond);

// A key typed at the start of a long note until the frame shows it; the note as above.
void BM_TypeIntoLongNote(benchmark::State &state)
{
    const QString &note = longNote(int(state.range(0)));
    QScopedPointer<NoteWindow> scene(new NoteWindow(note, 300));
    benchmark::DoNotOptimize(scene->view.grabWindow());
    const int keys = 5;
    double perKey = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < keys; ++i) {
            typeKey(&scene->view, i);
            benchmark::DoNotOptimize(scene->view.grabWindow());
        }
        perKey += timer.nsecsElapsed() / 1e6 / keys;
    }
    state.counters["per_key_ms"] = perKey / state.iterations();
}
BENCHMARK(BM_TypeIntoLongNote)->ArgName("note")->Arg(0)->Arg(1)->Arg(2)->Iterations(2)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_TypeIntoNoteWindow)
    ->ArgNames({ "note", "delay" })
    ->Args({ 0, 300 })
    ->Args({ 1, 300 })
    ->Args({ 0, 0 })
    ->Args({ 1, 0 })
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK(BM_InsertIntoDocument)->ArgName("note")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char **argv)
{
    Q_INIT_RESOURCE(plumdeckart);
    return BenchQuickScene::run(argc, argv, QStringLiteral("bench_notewindow"));
}
