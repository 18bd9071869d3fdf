/*
 * Turns the mapping tables into image files in one pass: the tables are loaded first, then the
 * source sets and licences are registered with the renderer, and one call writes the output.
 * Problems arrive on two routes, error lists from the table and the renderer, and Qt messages
 * counted by a handler. Either route makes the exit code 1; a missing required option gives 2, and
 * a run without problems gives 0 and a summary line.
 */
#include "artworkrenderer.h"
#include "artworktable.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <cstdio>

// Renders src/resources/art into image files and resource lists in the build tree.
//   plumdeck-artwork --tables DIR --set NAME=DIR... --license NAME=FILE... --out DIR
namespace {

// Kept at file level because a Qt message handler gets no user pointer; main() reads it once all
// rendering is done.
int s_warnings = 0;

// A warning of the SVG renderer means a picture that may look wrong: it fails the build.
void countWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // The runtime folder only matters to programs with windows.
    if (type == QtDebugMsg || type == QtInfoMsg || message.contains(QLatin1String("XDG_RUNTIME_DIR")))
        return;
    ++s_warnings;
    std::fprintf(stderr, "plumdeck-artwork: %s\n", qPrintable(message));
}

} // namespace

int main(int argc, char **argv)
{
    // Must be set before the application object exists, since its constructor picks the platform
    // plugin; offscreen lets the tool run on build machines without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Installed ahead of the application so that warnings during its start-up are counted too.
    qInstallMessageHandler(countWarnings);
    QGuiApplication app(argc, argv);

    QCommandLineParser parser;
    const QCommandLineOption tables(QStringLiteral("tables"), QStringLiteral("Folder of the mapping tables."),
                                    QStringLiteral("dir"));
    const QCommandLineOption sets(QStringLiteral("set"), QStringLiteral("A source set, NAME=DIR."),
                                  QStringLiteral("set"));
    const QCommandLineOption licenses(QStringLiteral("license"), QStringLiteral("A licence to carry, NAME=FILE."),
                                      QStringLiteral("license"));
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("Output folder."), QStringLiteral("dir"));
    parser.addOptions({ tables, sets, licenses, out });
    parser.addHelpOption();
    parser.process(app);
    if (!parser.isSet(tables) || !parser.isSet(out)) {
        std::fprintf(stderr, "plumdeck-artwork: --tables and --out are required\n");
        return 2;
    }

    QElapsedTimer timer;
    timer.start();
    ArtworkTable table;
    ArtworkRenderer renderer;
    QStringList errors;
    // A failed load skips rendering altogether, so the output then lists only the table's own
    // errors.
    if (table.load(parser.value(tables))) {
        // Only the first "=" separates: "a=b=c" gives the name "a" and the folder "b=c".
        for (const QString &set : parser.values(sets))
            renderer.addSet(set.section(QLatin1Char('='), 0, 0), set.section(QLatin1Char('='), 1));
        for (const QString &license : parser.values(licenses))
            renderer.addLicense(license.section(QLatin1Char('='), 0, 0), license.section(QLatin1Char('='), 1));
        renderer.writeAll(table, parser.value(out), &errors);
    }
    errors += table.errors;
    for (const QString &error : qAsConst(errors))
        std::fprintf(stderr, "plumdeck-artwork: %s\n", qPrintable(error));
    // Warnings alone fail the run, even though writeAll() has already been called by then.
    if (!errors.isEmpty() || s_warnings > 0)
        return 1;
    std::printf("plumdeck-artwork: %d icons, %d pictures in %lld ms\n", int(table.icons.size()),
                int(table.pictures.size()), timer.elapsed());
    return 0;
}
