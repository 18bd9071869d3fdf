// Typing into the floating note window: a hundred keystrokes into a 10 KB note and into a 1 MB note
// that carries an embedded picture. The window reads the whole note out only once typing pauses;
// beside it the same typing with the note read out and sent on every keystroke, and the bare
// insertion of the characters into a text document of the same note.

#include "actionmodel.h"
#include "aicommentinspector.h"
#include "aicommentinspectorhandler.h"
#include "benchquickscene.h"
#include "benchsupport.h"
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
