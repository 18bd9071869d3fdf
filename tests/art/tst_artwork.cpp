/*
 * Runs the artwork tables and painters on small fixture rows, then compares the real tables and
 * the QML with the images linked into the program. ArtworkTable parses tab-separated text into
 * icons, pictures and errors, ArtworkRenderer turns SVG sources into images, and PicturePainter
 * draws whole pictures with both at hand. The drawing tests read pixels of what they paint and
 * need the SVG folders of the source tree at run time. The last three tests look into the
 * resources, so they depend on initTestCase() having registered both bundles.
 */
#include "testenvironment.h"

#include "artworkrenderer.h"
#include "artworktable.h"
#include "picturepainter.h"

#include <QDirIterator>
#include <QImageReader>
#include <QRegularExpression>
#include <QtTest>

// The artwork bundles are named here so that the linker keeps them.
static void registerArtwork()
{
    // Q_INIT_RESOURCE declares a function where it stands, so these calls need the global
    // namespace; moved into the anonymous namespace below, they would not link.
    Q_INIT_RESOURCE(plumdeckart);
    Q_INIT_RESOURCE(plumdeckartbig);
}

namespace {

const QString kTables = QStringLiteral(PLUMDECK_SOURCE_DIR "/src/resources/art");

// The set name is the part before the colon in a source such as custom:flag-ribbon.
ArtworkRenderer sourceSets()
{
    ArtworkRenderer renderer;
    renderer.addSet(QStringLiteral("tabler"), QStringLiteral(PLUMDECK_SOURCE_DIR "/node_modules/@tabler/icons/icons"));
    renderer.addSet(QStringLiteral("custom"), kTables + QStringLiteral("/custom"));
    return renderer;
}

// Counts the pixels that are more than half opaque, so the faint anti-aliased rim of a stroke does
// not count as covered.
int opaquePixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) > 128;
    }
    return count;
}

// PNG is lossless, so comparing these bytes compares two pictures exactly, even for rows whose own
// file name ends in .jpg.
QByteArray pngBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

// The artwork tool's tables and drawing, and the resources the build made from the real tables.
class TestArtwork : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void bracesPairUp_data();
    void bracesPairUp();
    void malformedRowsAreReported_data();
    void malformedRowsAreReported();
    void iconsTakeTintStrokeAndBadge();
    void picturesAreDrawnTheSameEveryTime_data();
    void picturesAreDrawnTheSameEveryTime();
    void texturesTileSeamlessly();
    void noteSlicesJoinWithoutASeam();
    void iconFileHoldsEverySize();
    void everyMappedImageIsInTheResources();
    void everyImageTheQmlNamesIsInTheResources();
};

// Qt Test calls this before the first test, so the ":/" paths resolve in all of them.
void TestArtwork::initTestCase()
{
    registerArtwork();
}

void TestArtwork::bracesPairUp_data()
{
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::newRow("no group") << QStringList{ "a", "b" } << QList<QStringList>{ { "a", "b" } };
    // The first choices of all groups go together, then the second ones: the empty choice of
    // isb{,White} goes with Black and ink. Crossing the three groups would give eight rows instead
    // of two.
    QTest::newRow("groups pair by position")
        << QStringList{ "isb{,White}", "Icon Set {Black,White}", "{ink,white}" }
        << QList<QStringList>{ { "isb", "Icon Set Black", "ink" }, { "isbWhite", "Icon Set White", "white" } };
    // Groups within one column pair the same way, L with 1 and R with 2, so Lx2 does not arise.
    QTest::newRow("two groups in one column") << QStringList{ "{L,R}x{1,2}" }
                                              << QList<QStringList>{ { "Lx1" }, { "Rx2" } };
    // Two choices against three cannot be paired, so no row comes back and the error is set.
    QTest::newRow("unequal groups") << QStringList{ "{a,b}", "{c,d,e}" } << QList<QStringList>{};
}

void TestArtwork::bracesPairUp()
{
    QFETCH(QStringList, columns);
    QFETCH(QList<QStringList>, rows);
    QString error;
    QCOMPARE(ArtworkTable::expandBraces(columns, &error), rows);
    // Ties the error text to the outcome: rows come without an error, and an error comes without
    // rows.
    QCOMPARE(error.isEmpty(), !rows.isEmpty());
}

void TestArtwork::malformedRowsAreReported_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("pictures");
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown tint") << "a\tf\ttabler:outline/x\t16\tnosuchkey\t\t" << false << "tint";
    QTest::newRow("bad size") << "a\tf\ttabler:outline/x\t16y\tink\t\t" << false << "size";
    QTest::newRow("no source set") << "a\tf\tx\t16\tink\t\t" << false << "columns";
    QTest::newRow("badge without tint") << "a\tf\ttabler:outline/x\t16\tink\t\ttabler:filled/flag" << false << "badge";
    // Either row is well formed alone; the fault lies in the pair, as both make the image a in
    // folder f.
    QTest::newRow("same path twice") << "a\tf\ttabler:outline/x\t16\tink\t\t\na\tf\ttabler:outline/y\t16\tink\t\t"
                                     << false << "already made";
    // Picture rows have columns of their own, hence the flag: size, scales, seed and options
    // follow the kind, and the seed is empty here.
    QTest::newRow("picture without seed") << "w.jpg\tf\twallpaper\t64x40\t1\t\tcolors=ink,white" << true << "columns";
}

void TestArtwork::malformedRowsAreReported()
{
    QFETCH(QString, text);
    QFETCH(bool, pictures);
    QFETCH(QString, message);
    ArtworkTable table;
    // The test adds only this key to the palette, so the good rows use ink and nosuchkey stays
    // unknown.
    table.palette.insert(QStringLiteral("ink"), QColor("#2b2f36"));
    table.loadText(text, QStringLiteral("fixture.tsv"), pictures);
    // Repeated paths show only across the whole table, so this comes after all rows are loaded.
    table.checkUnique();
    // Each fixture has a single fault; a second message would mean that one mistake is reported
    // twice.
    QCOMPARE(table.errors.size(), 1);
    QVERIFY2(table.errors.first().startsWith(QLatin1String("fixture.tsv:")), qPrintable(table.errors.first()));
    QVERIFY2(table.errors.first().contains(message), qPrintable(table.errors.first()));
}

void TestArtwork::iconsTakeTintStrokeAndBadge()
{
    const ArtworkRenderer renderer = sourceSets();
    QString error;
    // The flag ribbon is filled: its middle shows the tint, its alpha the tint's alpha.
    const QImage flag = renderer.renderSvg(QStringLiteral("custom:flag-ribbon"), QSize(22, 32), QColor("#b32f34"), 0, &error);
    QVERIFY2(!flag.isNull(), qPrintable(error));
    QCOMPARE(flag.pixelColor(11, 10), QColor("#b32f34"));
    QCOMPARE(qAlpha(flag.pixel(11, 31)), 0); // the notch stays clear
    const QImage faint = renderer.renderSvg(QStringLiteral("custom:flag-ribbon"), QSize(22, 32), QColor("#80c7c7cc"), 0, &error);
    // The alpha comes first in #80c7c7cc and is 128. One step either way is allowed for rounding,
    // so 127 to 129 pass.
    QVERIFY(qAbs(qAlpha(faint.pixel(11, 10)) - 0x80) <= 1);

    // A wider stroke covers more pixels.
    const QImage thin = renderer.renderSvg(QStringLiteral("tabler:outline/inbox"), QSize(48, 48), Qt::black, 1, &error);
    const QImage thick = renderer.renderSvg(QStringLiteral("tabler:outline/inbox"), QSize(48, 48), Qt::black, 3, &error);
    // Three times the stroke width covers about three times the area, less where strokes overlap,
    // so more than double is asked for.
    QVERIFY(opaquePixels(thick) > opaquePixels(thin) * 2);

    // The badge sits at the lower right, in its own tint.
    ArtworkIcon icon;
    icon.source = QStringLiteral("tabler:outline/folder");
    icon.size = QSize(24, 24);
    icon.tint = QColor("#2b2f36");
    icon.badge = QStringLiteral("tabler:filled/circle");
    icon.badgeTint = QColor("#e5484d");
    // Scale 2 makes 48 x 48 pixels of the 24 x 24 icon, so (40, 40) lies well inside the lower
    // right quarter. The badge's tint differs from the icon's, so the colour there tells which of
    // them was drawn on top.
    const QImage badged = renderer.renderIcon(icon, 2, &error);
    QCOMPARE(badged.size(), QSize(48, 48));
    QCOMPARE(badged.pixelColor(40, 40), QColor("#e5484d"));

    // A missing source gives a null image and an error text, not an empty picture.
    QVERIFY(renderer.renderSvg(QStringLiteral("tabler:outline/no-such-icon"), QSize(16, 16), Qt::black, 0, &error).isNull());
    QVERIFY(error.contains(QLatin1String("no source")));
}

void TestArtwork::picturesAreDrawnTheSameEveryTime_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QSize>("size");
    // The expected size is the row's size times its largest scale: 160x100 with scales 1,2 is
    // checked as 320 x 200.
    QTest::newRow("wallpaper") << "blur01.jpg\twp\twallpaper\t160x100\t1,2\t7\tcolors=#20304a,#4d9adf,#f0a020" << QSize(320, 200);
    // The of option names the source picture without its extension; blur01 is the row that the
    // test loads ahead of this one.
    QTest::newRow("thumb") << "blur01_thumb.jpg\twp\tthumb\t88x132\t1\t7\tof=blur01" << QSize(88, 132);
    QTest::newRow("paper texture") << "paper.jpg\ttx\ttexture\t64x64\t1\t3\tcolors=#f6f3ea,#e4ddcc;style=paper" << QSize(64, 64);
    QTest::newRow("wood texture") << "wood.jpg\ttx\ttexture\t64x64\t1\t4\tcolors=#8a5a33,#5e3a1f;style=wood" << QSize(64, 64);
    QTest::newRow("intro tile") << "mindmap.png\tin\ttile\t64x64\t1,2\t1\tcolors=#4d9adf,#1370d9;icon=tabler:outline/sitemap" << QSize(128, 128);
    QTest::newRow("preview") << "ActionTableFull.png\tpv\tpreview\t73x84\t1,2\t5\taccent=#1370d9;style=table" << QSize(146, 168);
    QTest::newRow("note top") << "NoteTop.png\tic\tnote\t120x24\t1\t6\tcolors=#fffdf6,#e4ddcc;part=top" << QSize(120, 24);
    QTest::newRow("screen") << "screen.png\tsc\tscreen\t160x100\t1,2\t7\taccent=#4d9adf" << QSize(320, 200);
}

void TestArtwork::picturesAreDrawnTheSameEveryTime()
{
    QFETCH(QString, row);
    QFETCH(QSize, size);
    ArtworkTable table;
    // The thumbnail is cut from the wallpaper row.
    table.loadText(QStringLiteral("blur01.jpg\twp\twallpaper\t160x100\t1,2\t7\tcolors=#20304a,#4d9adf,#f0a020\n") + row,
                   QStringLiteral("fixture.tsv"), true);
    // The wallpaper case puts the same path into the table twice. loadText() takes that without an
    // error; looking for repeats is left to checkUnique(), which is not called here.
    QVERIFY2(table.errors.isEmpty(), qPrintable(table.errors.join('\n')));
    const ArtworkRenderer renderer = sourceSets();
    const PicturePainter painter(renderer, table);
    // The row under test is the last one, since the wallpaper for the thumbnail stands before it.
    const ArtworkPicture &picture = table.pictures.last();
    // Gets the scale back from the expected width: 320 / 160 gives 2 for the wallpaper, 88 / 88
    // gives 1 for the thumbnail.
    const int scale = size.width() / picture.size.width();
    QString error;
    const QImage first = painter.paint(picture, scale, &error);
    QVERIFY2(!first.isNull(), qPrintable(error));
    QCOMPARE(first.size(), size);
    // Paints the same row again. Any variation in the drawing has to follow from the row, such as
    // its seed; a random source that carries on from the first painting would change the bytes.
    QCOMPARE(pngBytes(painter.paint(picture, scale, &error)), pngBytes(first));
    // Not one flat colour.
    QVERIFY(first.pixel(size.width() / 5, size.height() / 2) != first.pixel(size.width() / 2, size.height() / 5)
            || first.pixel(0, 0) != first.pixel(size.width() / 2, size.height() / 2));
}

void TestArtwork::texturesTileSeamlessly()
{
    ArtworkTable table;
    table.loadText(QStringLiteral("p.jpg\ttx\ttexture\t96x96\t1\t3\tcolors=#ffffff,#7f7f7f;style=paper"),
                   QStringLiteral("fixture.tsv"), true);
    const ArtworkRenderer renderer = sourceSets();
    QString error;
    const QImage tile = PicturePainter(renderer, table).paint(table.pictures.first(), 1, &error);
    // The step across the seam is no larger than a typical step inside the tile.
    const auto step = [&tile](int x0, int y0, int x1, int y1) {
        // qGray() weighs the three channels into one brightness, so each step is a single number.
        return qAbs(qGray(tile.pixel(x0, y0)) - qGray(tile.pixel(x1, y1)));
    };
    int seam = 0;
    int inside = 0;
    for (int i = 0; i < tile.height(); ++i) {
        // Pairs the last column with the first and the last row with the first, which become
        // neighbours when the tile repeats. One index serves for both rows and columns, so the
        // tile has to be square.
        seam += step(tile.width() - 1, i, 0, i) + step(i, tile.height() - 1, i, 0);
        // Takes as many steps across the two middle lines, between pixels 47 and 48 of the 96, so
        // that the two sums can be compared directly.
        inside += step(tile.width() / 2 - 1, i, tile.width() / 2, i) + step(i, tile.height() / 2 - 1, i, tile.height() / 2);
    }
    // The seam may be half as rough again as the inside, plus 96. As each sum has 192 steps, that
    // is half a grey level a step, which keeps a nearly flat tile from failing on rounding. An
    // inside sum of 400 allows a seam of up to 696.
    QVERIFY2(seam <= inside * 1.5 + tile.height(), qPrintable(QStringLiteral("seam %1, inside %2").arg(seam).arg(inside)));
}

void TestArtwork::noteSlicesJoinWithoutASeam()
{
    ArtworkTable table;
    // The three rows have different seeds, so the joins checked below hold only if the seed leaves
    // the joining pixel rows alone.
    table.loadText(QStringLiteral("t.png\tic\tnote\t120x24\t1\t1\tcolors=#fffdf6,#e4ddcc;part=top\n"
                                  "m.png\tic\tnote\t120x16\t1\t2\tcolors=#fffdf6,#e4ddcc;part=middle\n"
                                  "b.png\tic\tnote\t120x16\t1\t3\tcolors=#fffdf6,#e4ddcc;part=bottom"),
                   QStringLiteral("fixture.tsv"), true);
    QVERIFY2(table.errors.isEmpty(), qPrintable(table.errors.join('\n')));
    const ArtworkRenderer renderer = sourceSets();
    const PicturePainter painter(renderer, table);
    QString error;
    const QImage top = painter.paint(table.pictures.at(0), 1, &error);
    const QImage middle = painter.paint(table.pictures.at(1), 1, &error);
    const QImage bottom = painter.paint(table.pictures.at(2), 1, &error);
    // Copies one scan line as raw bytes. Comparing them makes sense only between images of the
    // same width and pixel format; all the slices are 120 wide.
    const auto row = [](const QImage &image, int y) {
        return QByteArray(reinterpret_cast<const char *>(image.constScanLine(y)), image.bytesPerLine());
    };
    // The middle slice repeats downwards, and the top and bottom slices meet it row for row.
    QCOMPARE(row(middle, 0), row(middle, middle.height() - 1));
    QCOMPARE(row(top, top.height() - 1), row(middle, 0));
    QCOMPARE(row(bottom, 0), row(middle, middle.height() - 1));
    // The sheet is drawn, and the top slice has its own edge.
    QCOMPARE(middle.pixelColor(60, 8), QColor("#fffdf6"));
    QVERIFY(row(top, 0) != row(middle, 0));

    table.loadText(QStringLiteral("x.png\tic\tnote\t120x16\t1\t4\tcolors=#fffdf6,#e4ddcc;part=side"),
                   QStringLiteral("fixture.tsv"), true);
    // side is none of the three parts painted above; it has to give a null image and an error
    // naming the option, not some default slice.
    QVERIFY(painter.paint(table.pictures.last(), 1, &error).isNull());
    QVERIFY(error.contains(QLatin1String("part")));
}

void TestArtwork::iconFileHoldsEverySize()
{
    QImageReader reader(QStringLiteral(":/PlumdeckApplicationIcon10.ico"));
    // This also fails when Qt's ICO image plugin is not found at run time.
    QVERIFY(reader.canRead());
    QList<int> sizes;
    for (int i = 0; i < reader.imageCount(); ++i) {
        // One .ico file holds several images, so each is chosen by its index before it is read.
        QVERIFY(reader.jumpToImage(i));
        const QImage image = reader.read();
        QCOMPARE(image.width(), image.height());
        sizes.append(image.width());
    }
    // Further sizes may be in the file; only these four are required.
    QVERIFY(sizes.contains(16) && sizes.contains(32) && sizes.contains(48) && sizes.contains(256));
    QVERIFY(QFile::exists(QStringLiteral(":/Licenses/tabler-icons.txt")));
}

void TestArtwork::everyMappedImageIsInTheResources()
{
    ArtworkTable table;
    QVERIFY2(table.load(kTables), qPrintable(table.errors.join('\n')));
    // Stops a nearly empty table from passing, since the loops below would then have little or
    // nothing to check.
    QVERIFY(table.icons.size() > 300);
    for (const ArtworkIcon &icon : qAsConst(table.icons)) {
        // The slash is added only after a folder name, so an image without a folder stands
        // directly under ":/".
        const QString base = QStringLiteral(":/") + (icon.folder.isEmpty() ? QString() : icon.folder + '/') + icon.name;
        // A missing file gives a null image, whose size differs from the icon's, so the size
        // checks below report absent files too.
        const QImage one(base + QStringLiteral(".png"));
        const QImage two(base + QStringLiteral("@2x.png"));
        QVERIFY2(one.size() == icon.size, qPrintable(icon.where + ": " + base));
        QVERIFY2(two.size() == icon.size * 2, qPrintable(icon.where + ": " + base + "@2x"));
    }
    // Picture names carry their own extension, and only the presence of the file is checked, not
    // its size.
    for (const ArtworkPicture &picture : qAsConst(table.pictures))
        QVERIFY2(QFile::exists(QStringLiteral(":/") + (picture.folder.isEmpty() ? QString() : picture.folder + '/')
                               + picture.name),
                 qPrintable(picture.where));
}

// Image names written out in the QML: "pics/X" + hidpi + ".png" (or + root.hidpi +) needs X.png and
// X@2x.png beside the file; a literal "X.png" needs X.png. Names built from variables are checked by
// the QML tests.
void TestArtwork::everyImageTheQmlNamesIsInTheResources()
{
    // Captures the name before hidpi and the extension after it. Excluding quotes and plus signs
    // keeps a match inside one string, so it cannot run from one literal's closing quote into the
    // next literal.
    static const QRegularExpression scaled(QStringLiteral("\"([^\"+]+)\"\\s*\\+\\s*(?:\\w+\\.)?hidpi\\s*\\+\\s*\"(\\.png|\\.jpg)\""));
    // At least one character is needed before the dot, so the bare ".png" at the end of a scaled
    // name does not match here.
    static const QRegularExpression literal(QStringLiteral("\"([^\"+]+\\.(?:png|jpg|ico))\""));
    int checked = 0;
    for (const QString &root : { QStringLiteral(":/QMLUI"), QStringLiteral(":/welcome") }) {
        QDirIterator it(root, { QStringLiteral("*.qml") }, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            QFile in(file);
            QVERIFY(in.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(in.readAll());
            const QString folder = QFileInfo(file).path();
            const auto resolve = [&folder](QString name) {
                if (name.startsWith(QLatin1String("qrc:")))
                    name = name.mid(3);
                while (name.startsWith(QLatin1String("://")) || name.startsWith(QLatin1String(":///")))
                    name.remove(1, 1);
                if (name.startsWith(QLatin1Char('/')))  // absolute within the resources
                    return QLatin1Char(':') + name;
                // Other names are relative to the QML file: ../pics/a.png in :/QMLUI/x becomes
                // :/QMLUI/pics/a.png.
                return name.startsWith(QLatin1String(":/")) ? name : QDir::cleanPath(folder + '/' + name);
            };
            auto scaledMatches = scaled.globalMatch(text);
            while (scaledMatches.hasNext()) {
                const QRegularExpressionMatch match = scaledMatches.next();
                for (const QString &suffix : { QString(), QStringLiteral("@2x") }) {
                    const QString path = resolve(match.captured(1)) + suffix + match.captured(2);
                    QVERIFY2(QFile::exists(path), qPrintable(file + ": " + path));
                    ++checked;
                }
            }
            auto literalMatches = literal.globalMatch(text);
            while (literalMatches.hasNext()) {
                const QString path = resolve(literalMatches.next().captured(1));
                QVERIFY2(QFile::exists(path), qPrintable(file + ": " + path));
                ++checked;
            }
        }
    }
    // Without a minimum, a pattern that no longer matches or an empty resource folder would pass
    // with nothing checked.
    QVERIFY(checked >= 4);
}

PLUMDECK_TEST_MAIN(TestArtwork)

#include "tst_artwork.moc"
