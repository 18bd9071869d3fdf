/*
 * Paints table rows into images by arithmetic and QPainter calls, with rendered SVG glyphs where a
 * row names an icon. paint() chooses a drawing method by the row's kind, while icoFile() is a
 * separate entry point that returns a whole file. Both report failure by a null or empty result.
 * Colours are looked up first, so a bad row stops before its image is allocated. Everything
 * irregular, from noise to bar lengths, comes from hashing the row's seed with integer
 * coordinates, so no random state is shared between pictures or depends on their order.
 */
#include "picturepainter.h"

#include "artworkrenderer.h"

#include <QBuffer>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <QtEndian>
#include <cmath>

namespace {

// A fixed integer hash: the same lattice values on every machine and every build.
quint32 mix(quint32 seed, int x, int y)
{
    // Unsigned arithmetic wraps modulo 2^32 by definition, so negative coordinates and large seeds
    // are fine here; signed overflow would be undefined.
    quint32 h = seed * 0x9E3779B1u ^ quint32(x) * 0x85EBCA77u ^ quint32(y) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

double lattice(quint32 seed, int x, int y)
{
    // Dividing by 2^32 keeps the largest hash, 4294967295, just below 1.
    return mix(seed, x, y) / 4294967296.0;
}

int wrapped(int value, int period)
{
    // The remainder of a negative number is negative in C++, hence the second step: -1 with period
    // 4 gives -1, then 3, then 3. Period 0 means no repeat.
    return period > 0 ? ((value % period) + period) % period : value;
}

// Octaves of value noise in [0, 1); periods double with the frequency so tiles stay seamless.
double fractalNoise(quint32 seed, double x, double y, int octaves, int periodX = 0, int periodY = 0)
{
    // Each octave halves the amplitude and uses its own seed, so the layers don't share lattice
    // values. Dividing by the summed amplitudes, 1.875 for four octaves, brings the result back to
    // the range of a single layer. At least one octave is needed, or this divides zero by zero. A
    // period of 0 stays 0 in every octave.
    double sum = 0;
    double amplitude = 1;
    double total = 0;
    for (int octave = 0; octave < octaves; ++octave) {
        const int factor = 1 << octave;
        sum += amplitude
            * PicturePainter::valueNoise(seed + quint32(octave) * 7919u, x * factor, y * factor, periodX * factor,
                                         periodY * factor);
        total += amplitude;
        amplitude *= 0.5;
    }
    return sum / total;
}

QColor blend(const QColor &a, const QColor &b, double t)
{
    // Clamping lets callers pass a slightly overshooting mix and still get a colour between the
    // two ends.
    t = qBound(0.0, t, 1.0);
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t, a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

QColor ramp(const QList<QColor> &colors, double t)
{
    // Spreads the colours evenly over 0 to 1 and blends the two neighbours; the list must hold at
    // least two. With three colours, 0.75 becomes 1.5, halfway between the second and third. At t
    // = 1 the index is held at the last pair, so index + 1 stays inside the list and the blend
    // gives the last colour.
    t = qBound(0.0, t, 1.0) * (colors.size() - 1);
    const int index = qMin(int(t), colors.size() - 2);
    return blend(colors.at(index), colors.at(index + 1), t - index);
}

QColor shaded(const QColor &color, double factor)
{
    // The bounds matter for factors above 1, which grain can produce: fromRgbF() rejects channels
    // outside 0 to 1.
    return QColor::fromRgbF(qBound(0.0, color.redF() * factor, 1.0), qBound(0.0, color.greenF() * factor, 1.0),
                            qBound(0.0, color.blueF() * factor, 1.0), color.alphaF());
}

// A soft shadow under a rounded shape: three faint rings, wider to the sides and below.
void softShadow(QPainter &painter, const QRectF &shape, double spread, double radius, int alpha)
{
    // The rings overlap, so the darkness adds up towards the shape. With spread 2, the outermost
    // ring reaches 6 to each side, 3 above and 9 below. The painter is left without a pen, and
    // screen() relies on that for the shapes it draws next.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, alpha));
    for (int ring = 3; ring >= 1; --ring)
        painter.drawRoundedRect(shape.adjusted(-ring * spread, -ring * spread / 2, ring * spread, ring * spread * 1.5),
                                radius + ring, radius + ring);
}

} // namespace

// Both arguments are kept as references, so they must outlive the painter.
PicturePainter::PicturePainter(const ArtworkRenderer &renderer, const ArtworkTable &table)
    : m_renderer(renderer)
    , m_table(table)
{
}

double PicturePainter::valueNoise(quint32 seed, double x, double y, int periodX, int periodY)
{
    // floor() rather than a plain cast, which would round towards zero: -0.5 belongs to cell -1
    // with fraction 0.5.
    const int x0 = int(std::floor(x));
    const int y0 = int(std::floor(y));
    const double fx = x - x0;
    const double fy = y - y0;
    // The smoothstep curve has zero slope at both ends, so cell borders don't show as creases; a
    // fraction of 0.25 becomes 0.15625.
    const double u = fx * fx * (3 - 2 * fx);
    const double v = fy * fy * (3 - 2 * fy);
    // Only the lattice corners wrap, not the fractions. With period 4, cell 3 blends from column 3
    // back to column 0, which is where the next copy of the tile starts.
    const int xa = wrapped(x0, periodX);
    const int xb = wrapped(x0 + 1, periodX);
    const int ya = wrapped(y0, periodY);
    const int yb = wrapped(y0 + 1, periodY);
    // Blends along x on the upper and lower edge of the cell, then between the two along y; the
    // result can't leave the range of the four corner values.
    const double top = lattice(seed, xa, ya) + (lattice(seed, xb, ya) - lattice(seed, xa, ya)) * u;
    const double bottom = lattice(seed, xa, yb) + (lattice(seed, xb, yb) - lattice(seed, xa, yb)) * u;
    return top + (bottom - top) * v;
}

// An empty list is the failure signal callers test for, so count must be at least 1. A missing key
// reads as an empty string and fails the count check. The count is a minimum: extra colours are
// returned as well, and wallpaper() spreads all of them over its ramp while the other methods read
// just the first one or two.
QList<QColor> PicturePainter::colors(const ArtworkPicture &picture, const QString &key, int count,
                                     QString *error) const
{
    QList<QColor> result;
    for (const QString &name : picture.params.value(key).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QColor color = m_table.color(name.trimmed());
        if (!color.isValid()) {
            *error = QStringLiteral("colour \"%1\" is neither a palette key nor #rrggbb").arg(name);
            return {};
        }
        result.append(color);
    }
    if (result.size() < count) {
        *error = QStringLiteral("%1 needs %2 colours").arg(key).arg(count);
        return {};
    }
    return result;
}

QImage PicturePainter::paint(const ArtworkPicture &picture, int scale, QString *error) const
{
    // The drawing methods receive final pixels and derive their measures from them, so a picture
    // at scale 2 is drawn anew with finer detail instead of being enlarged.
    const QSize pixels = picture.size * scale;
    if (picture.kind == QLatin1String("wallpaper"))
        return wallpaper(picture, pixels, error);
    if (picture.kind == QLatin1String("texture"))
        return texture(picture, pixels, error);
    if (picture.kind == QLatin1String("tile"))
        return tile(picture, pixels, error);
    if (picture.kind == QLatin1String("preview"))
        return preview(picture, pixels, error);
    if (picture.kind == QLatin1String("note"))
        return note(picture, pixels, error);
    if (picture.kind == QLatin1String("screen"))
        return screen(picture, pixels, error);
    if (picture.kind == QLatin1String("thumb")) {
        // The name is compared up to its first dot, so the parameter carries no extension. The
        // first matching wallpaper row wins.
        const QString of = picture.params.value(QStringLiteral("of"));
        for (const ArtworkPicture &source : m_table.pictures) {
            if (source.name.section(QLatin1Char('.'), 0, 0) != of || source.kind != QLatin1String("wallpaper"))
                continue;
            // The wallpaper drawn just large enough to cover the thumbnail, then its centre.
            const double cover = qMax(double(pixels.width()) / source.size.width(),
                                      double(pixels.height()) / source.size.height());
            // For a 100x100 thumbnail of a 400x200 wallpaper the cover factor is 0.5, so 200x100
            // is drawn and the crop starts at x = 50. Rounding up keeps the crop inside the drawn
            // image; copy() would fill pixels beyond it with transparency.
            const QSize drawn(qCeil(source.size.width() * cover), qCeil(source.size.height() * cover));
            // Works at a reduced size because wallpaper() computes its field from fractions of the
            // picture, so the same seed gives the same composition.
            const QImage whole = wallpaper(source, drawn, error);
            if (whole.isNull())
                return QImage();
            return whole.copy((drawn.width() - pixels.width()) / 2, (drawn.height() - pixels.height()) / 2,
                              pixels.width(), pixels.height());
        }
        *error = QStringLiteral("no wallpaper row named %1").arg(of);
        return QImage();
    }
    *error = QStringLiteral("unknown kind \"%1\"").arg(picture.kind);
    return QImage();
}

QImage PicturePainter::wallpaper(const ArtworkPicture &picture, const QSize &pixels, QString *error) const
{
    const QList<QColor> palette = colors(picture, QStringLiteral("colors"), 2, error);
    if (palette.isEmpty())
        return QImage();
    // The field is smooth: compute it coarsely and let the smooth scaling fill in.
    const QSize coarse(qMax(2, pixels.width() / 4), qMax(2, pixels.height() / 4));
    // Scales the vertical noise coordinate so that noise cells stay square: a picture twice as
    // wide as high spans 3 cells across and 1.5 down.
    const double aspect = double(pixels.height()) / pixels.width();
    QImage field(coarse, QImage::Format_RGB32);
    for (int j = 0; j < coarse.height(); ++j) {
        QRgb *line = reinterpret_cast<QRgb *>(field.scanLine(j));
        // The half step samples pixel centres, which keeps the field symmetric about the middle.
        const double v = (j + 0.5) / coarse.height();
        for (int i = 0; i < coarse.width(); ++i) {
            const double u = (i + 0.5) / coarse.width();
            const double warp = fractalNoise(picture.seed, u * 3, v * 3 * aspect, 4);
            // A weighted mean of position and noise, so it stays within 0 to 1. In the centre,
            // with a noise value of 0.5, it is 0.6 * 0.5 + 0.4 * 0.5 = 0.5, the middle of the
            // ramp.
            const double t = 0.6 * (u * 0.55 + v * 0.45) + 0.4 * warp;
            const double dx = u - 0.5;
            const double dy = v - 0.5;
            // Darkens towards the corners, where dx * dx + dy * dy is 0.5 and the factor 0.78; the
            // centre keeps 1.
            const double vignette = 1.0 - 0.22 * (dx * dx + dy * dy) * 2;
            line[i] = shaded(ramp(palette, t), vignette).rgb();
        }
    }
    // Converted after scaling so that wallpapers leave in the same pixel format as the other
    // kinds.
    return field.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage PicturePainter::texture(const ArtworkPicture &picture, const QSize &pixels, QString *error) const
{
    const QList<QColor> palette = colors(picture, QStringLiteral("colors"), 2, error);
    if (palette.isEmpty())
        return QImage();
    // A style other than wood or linen is drawn as paper, without an error.
    const QString style = picture.params.value(QStringLiteral("style"), QStringLiteral("paper"));
    // Text that isn't a number reads as 0 and is raised to 1, so the noise period never becomes 0,
    // which would switch the wrapping off and leave a seam.
    const int cells = qMax(1, picture.params.value(QStringLiteral("cells"), QStringLiteral("4")).toInt());
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    for (int j = 0; j < pixels.height(); ++j) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(j));
        // Runs from 0 up to but not including cells. The pixel after the last one would land
        // exactly on cells, which wraps to 0, so neighbouring tiles join.
        const double y = double(j) / pixels.height() * cells;
        for (int i = 0; i < pixels.width(); ++i) {
            const double x = double(i) / pixels.width() * cells;
            // One hash per pixel, not interpolated, between -0.5 and 0.5; a factor of 0.05 below
            // thus changes brightness by at most 2.5 percent. It needs no wrapping, since adjacent
            // pixels are unrelated anyway. The altered seed keeps it apart from the cloud noise.
            const double grain = lattice(picture.seed ^ 0x5bd1e995u, i, j) - 0.5;
            QColor color;
            if (style == QLatin1String("wood")) {
                // The vertical coordinate is multiplied by 4, so its period must be too; changing
                // one without the other breaks the seam.
                const double warp = fractalNoise(picture.seed, x, y * 4, 4, cells, cells * 4);
                // Over the tile's height y * 3 grows by 3 * cells, a whole number of sine cycles,
                // and the warp repeats as well, so the bands meet at the edge. With 4 cells there
                // are 12 cycles.
                const double rings = 0.5 + 0.5 * std::sin(2 * M_PI * (y * 3 + warp * 2.0));
                color = shaded(blend(palette.at(0), palette.at(1), rings * 0.8 + warp * 0.2), 1 + grain * 0.05);
            } else if (style == QLatin1String("linen")) {
                // Every fourth pixel column and row is a thread worth 0.5, and crossings reach 1.
                // The grid counts pixels, not cells, so it continues across the tile's edge when
                // the side is a multiple of four.
                const double weave = (i % 4 == 0 ? 0.5 : 0) + (j % 4 == 0 ? 0.5 : 0);
                const double cloud = fractalNoise(picture.seed, x, y, 4, cells, cells);
                color = shaded(blend(palette.at(0), palette.at(1), weave * 0.35 + cloud * 0.3), 1 + grain * 0.04);
            } else {
                const double cloud = fractalNoise(picture.seed, x, y, 5, cells, cells);
                color = shaded(blend(palette.at(0), palette.at(1), cloud), 1 + grain * 0.06);
            }
            // Stored without premultiplying, which is equivalent for opaque colours such as
            // #rrggbb.
            line[i] = color.rgba();
        }
    }
    return image;
}

QImage PicturePainter::tile(const ArtworkPicture &picture, const QSize &pixels, QString *error) const
{
    const QList<QColor> palette = colors(picture, QStringLiteral("colors"), 2, error);
    if (palette.isEmpty())
        return QImage();
    // Measures follow the shorter side, so a tile that isn't square keeps its corner shape. For
    // 100x100 the glyph is 50 pixels, the margin 4 and the corner radius 18.
    const int side = qMin(pixels.width(), pixels.height());
    // Rendered before the canvas is created, so a bad icon ends the method early.
    const QImage glyph = m_renderer.renderSvg(picture.params.value(QStringLiteral("icon")), QSize(side / 2, side / 2),
                                              Qt::white, 1.5, error);
    if (glyph.isNull())
        return QImage();
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(QPointF(0, 0), QSizeF(pixels)).adjusted(side * 0.04, side * 0.04, -side * 0.04, -side * 0.04);
    QLinearGradient fill(card.topLeft(), card.bottomLeft());
    fill.setColorAt(0, palette.at(0));
    fill.setColorAt(1, palette.at(1));
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(card, side * 0.18, side * 0.18);
    painter.drawImage(QPointF((pixels.width() - glyph.width()) / 2.0, (pixels.height() - glyph.height()) / 2.0), glyph);
    return image;
}

QImage PicturePainter::preview(const ArtworkPicture &picture, const QSize &pixels, QString *error) const
{
    const QList<QColor> accent = colors(picture, QStringLiteral("accent"), 1, error);
    if (accent.isEmpty())
        return QImage();
    const bool table = picture.params.value(QStringLiteral("style")) == QLatin1String("table");
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // One unit is a hundredth of the width, so all proportions follow the width; a taller picture
    // simply gets more rows.
    const double unit = pixels.width() / 100.0;
    const QRectF page = QRectF(QPointF(0, 0), QSizeF(pixels)).adjusted(unit * 4, unit * 3, -unit * 4, -unit * 5);
    painter.setPen(Qt::NoPen);
    // The shadow is the page's own shape moved down, and has to be painted before the page covers
    // it.
    painter.setBrush(QColor(0, 0, 0, 28));
    painter.drawRoundedRect(page.translated(0, unit * 1.5), unit * 2, unit * 2);
    painter.setBrush(Qt::white);
    painter.setPen(QPen(QColor(0xdf, 0xe3, 0xe8), qMax(1.0, unit * 0.4)));
    painter.drawRoundedRect(page, unit * 2, unit * 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(accent.at(0));
    const QRectF header(page.left() + unit * 6, page.top() + unit * 7, page.width() * 0.55, unit * 5);
    painter.drawRoundedRect(header, unit * 1.2, unit * 1.2);
    double y = header.bottom() + unit * 8;
    int row = 0;
    const QColor ink(0x8a, 0x91, 0x9c);
    // A row is drawn only if it leaves 4 units free above the page's bottom edge, so the row count
    // follows from the height.
    while (y + unit * 4 < page.bottom() - unit * 4) {
        // Gives 0.35 to 0.85 of the available width, used by the list style only. The table style
        // hashes with 2 to 4 in the last argument, so its bars don't reuse this value.
        const double length = 0.35 + 0.5 * lattice(picture.seed, row, 1);
        if (table) {
            painter.setBrush(row % 2 ? QColor(0xf2, 0xf4, 0xf7) : Qt::white);
            // The stripe is 6 units high, the same as the row step below, so stripes touch without
            // gaps. It starts 1.5 units above y to surround the 2.6 unit bar.
            painter.drawRect(QRectF(page.left() + unit * 6, y - unit * 1.5, page.width() - unit * 12, unit * 6));
            painter.setBrush(ink);
            for (int column = 0; column < 3; ++column) {
                const double left = page.left() + unit * 8 + column * (page.width() - unit * 16) / 3;
                // A bar fills 40 to 85 percent of its column, which always leaves a gap before the
                // next one.
                const double width = (page.width() - unit * 16) / 3 * (0.4 + 0.45 * lattice(picture.seed, row, column + 2));
                painter.drawRoundedRect(QRectF(left, y, width, unit * 2.6), unit, unit);
            }
        } else {
            painter.setBrush(Qt::NoBrush);
            // The pen is needed just for the outlined box and is removed again below, or the text
            // bar would get an outline too.
            painter.setPen(QPen(accent.at(0), qMax(1.0, unit * 0.6)));
            painter.drawRoundedRect(QRectF(page.left() + unit * 7, y - unit * 0.6, unit * 4, unit * 4), unit, unit);
            painter.setPen(Qt::NoPen);
            painter.setBrush(ink);
            painter.drawRoundedRect(QRectF(page.left() + unit * 14, y + unit * 0.2, (page.width() - unit * 22) * length,
                                           unit * 2.6),
                                    unit, unit);
        }
        y += table ? unit * 6 : unit * 8;
        ++row;
    }
    return image;
}

QImage PicturePainter::note(const ArtworkPicture &picture, const QSize &pixels, QString *error) const
{
    const QList<QColor> palette = colors(picture, QStringLiteral("colors"), 2, error);
    if (palette.isEmpty())
        return QImage();
    const QString part = picture.params.value(QStringLiteral("part"), QStringLiteral("middle"));
    // Checked explicitly because the comparisons further down would quietly treat an unknown part
    // as a middle slice.
    if (part != QLatin1String("top") && part != QLatin1String("middle") && part != QLatin1String("bottom")) {
        *error = QStringLiteral("part \"%1\" is neither top, middle nor bottom").arg(part);
        return QImage();
    }
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double unit = pixels.width() / 100.0;
    // At least 2 pixels, so that narrow notes still have room for shadow and edge.
    const double inset = qMax(2.0, unit);
    const double radius = inset * 2;
    // The sheet runs past the slice's open edges, so the slices join without a line; each pixel
    // row of the middle slice is the same, so it repeats downwards without a seam.
    const double above = part == QLatin1String("top") ? inset * 0.5 : -radius * 2;
    // At a width of 200 the inset is 2 and the radius 4. A middle slice then runs from -8 to 8
    // beyond the height, which puts its rounded corners outside the image. A top slice starts at
    // 1, and a bottom slice ends 3 pixels above the lower edge.
    const double below = part == QLatin1String("bottom") ? pixels.height() - inset * 1.5 : pixels.height() + radius * 2;
    const QRectF sheet(inset, above, pixels.width() - 2 * inset, below - above);
    // The spread matches the margins: the third ring reaches one inset to the sides, half an inset
    // up and one and a half down, exactly to the image's edges. Change the margins and the spread
    // together, or the shadow is cut off.
    softShadow(painter, sheet, inset / 3, radius, 12);
    painter.setBrush(palette.at(0));
    painter.setPen(QPen(palette.at(1), 1));
    // A one pixel pen is centred on its path; the half pixel shift makes it cover whole pixels
    // when the inset is a whole number, instead of blurring over two.
    painter.drawRoundedRect(sheet.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    return image;
}

QImage PicturePainter::screen(const ArtworkPicture &picture, const QSize &pixels, QString *error) const
{
    const QList<QColor> accent = colors(picture, QStringLiteral("accent"), 1, error);
    if (accent.isEmpty())
        return QImage();
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The layout is 160 units wide. After the margins the window has 156, of which the deck takes
    // 30 and the inspector 34, leaving 92 for the map.
    const double u = pixels.width() / 160.0;
    const QColor ink(0x2b, 0x2f, 0x36);
    const QColor grey(0x8a, 0x91, 0x9c);
    const QColor light(0xc9, 0xce, 0xd6);
    const QRectF window = QRectF(QPointF(0, 0), QSizeF(pixels)).adjusted(u * 2, u * 1.5, -u * 2, -u * 3);
    // Must come before the clip path is set, which would cut off everything outside the window.
    softShadow(painter, window, u * 0.4, u * 2, 16);
    QPainterPath frame;
    frame.addRoundedRect(window, u * 1.5, u * 1.5);
    // From here on the plain rectangles may run into the window's corners; the clip rounds them.
    painter.setClipPath(frame);
    painter.fillRect(window, QColor(0xf3, 0xf4, 0xf6));
    // Title bar with the window buttons, then the ribbon with its button groups.
    const QRectF title(window.left(), window.top(), window.width(), u * 5);
    painter.fillRect(title, ink);
    for (int i = 0; i < 3; ++i) {
        painter.setBrush(i == 0 ? QColor(0xe5, 0x48, 0x4d) : grey);
        // Counted from the right edge: the red button sits 3 units in, the grey ones at 7 and 11.
        painter.drawEllipse(QPointF(title.right() - u * (3 + 4 * i), title.center().y()), u * 1.1, u * 1.1);
    }
    const QRectF ribbon(window.left(), title.bottom(), window.width(), u * 11);
    painter.fillRect(ribbon, Qt::white);
    painter.fillRect(QRectF(ribbon.left(), ribbon.bottom() - u * 0.3, ribbon.width(), u * 0.3), light);
    for (int i = 0; i < 14; ++i) {
        // The integer division adds a 3 unit gap after each group of four: button 4 starts at 4 +
        // 30 + 3 = 37 units. The accent colour marks the first button of a group.
        const double x = ribbon.left() + u * (4 + i * 7.5 + (i / 4) * 3);
        painter.setBrush(i % 4 == 0 ? accent.at(0) : QColor(0xd7, 0xdc, 0xe3));
        painter.drawRoundedRect(QRectF(x, ribbon.top() + u * 2, u * 5, u * 5), u, u);
        painter.setBrush(light);
        painter.drawRoundedRect(QRectF(x, ribbon.top() + u * 8, u * 5, u * 1.2), u * 0.5, u * 0.5);
    }
    // The library deck on the left, the inspector on the right.
    const QRectF deck(window.left(), ribbon.bottom(), u * 30, window.bottom() - ribbon.bottom());
    painter.fillRect(deck, QColor(0xe9, 0xec, 0xf0));
    for (int row = 0; row < 12; ++row) {
        const double y = deck.top() + u * (4 + row * 7.5);
        // Stops at the first entry that would cross the lower edge, so a flat picture shows fewer
        // than twelve.
        if (y + u * 3 > deck.bottom())
            break;
        painter.setBrush(row == 2 ? accent.at(0) : grey);
        painter.drawEllipse(QRectF(deck.left() + u * 3, y, u * 3, u * 3));
        painter.setBrush(row == 2 ? ink : grey);
        // The bar is 10 to 20 units long and starts at 8, so it ends within the 30 unit deck.
        painter.drawRoundedRect(QRectF(deck.left() + u * 8, y + u * 0.6, u * (10 + 10 * lattice(picture.seed, row, 0)), u * 1.8),
                                u * 0.8, u * 0.8);
    }
    const QRectF inspector(window.right() - u * 34, ribbon.bottom(), u * 34, deck.height());
    painter.fillRect(inspector, Qt::white);
    painter.fillRect(QRectF(inspector.left(), inspector.top(), u * 0.3, inspector.height()), light);
    painter.setBrush(ink);
    painter.drawRoundedRect(QRectF(inspector.left() + u * 4, inspector.top() + u * 4, u * 22, u * 2.6), u, u);
    for (int row = 0; row < 9; ++row) {
        const double y = inspector.top() + u * (11 + row * 8);
        // The same cut-off as in the deck, measured on a label and the upper part of its field.
        if (y + u * 5 > inspector.bottom())
            break;
        painter.setBrush(light);
        painter.drawRoundedRect(QRectF(inspector.left() + u * 4, y, u * 8, u * 1.6), u * 0.6, u * 0.6);
        painter.setBrush(QColor(0xf3, 0xf4, 0xf6));
        painter.drawRoundedRect(QRectF(inspector.left() + u * 4, y + u * 2.4, u * 26, u * 3.6), u * 0.8, u * 0.8);
    }
    // The map: a central card with branches to cards on both sides.
    const QRectF map(deck.right(), ribbon.bottom(), inspector.left() - deck.right(), deck.height());
    QLinearGradient wash(map.topLeft(), map.bottomRight());
    wash.setColorAt(0, QColor(0xe3, 0xea, 0xf3));
    wash.setColorAt(1, QColor(0xcf, 0xdb, 0xea));
    painter.fillRect(map, wash);
    const QPointF centre = map.center();
    const QSizeF card(u * 18, u * 8);
    // Offsets from the map's centre as fractions of its size. The widest, 0.32 of 92 units, plus
    // half a card makes about 38.4, inside the 46 available on each side.
    const QList<QPointF> branches = { { -0.3, -0.3 }, { -0.32, 0.05 }, { -0.28, 0.33 },
                                      { 0.3, -0.32 }, { 0.32, 0.0 },   { 0.3, 0.3 } };
    painter.setPen(QPen(grey, qMax(1.0, u * 0.35)));
    painter.setBrush(Qt::NoBrush);
    for (const QPointF &branch : branches) {
        const QPointF end(centre.x() + branch.x() * map.width(), centre.y() + branch.y() * map.height());
        QPainterPath line(centre);
        // Both control points lie halfway across, one at the height of each end, so the curve
        // leaves the centre and reaches the card horizontally.
        line.cubicTo(QPointF((centre.x() + end.x()) / 2, centre.y()), QPointF((centre.x() + end.x()) / 2, end.y()), end);
        painter.drawPath(line);
    }
    painter.setPen(Qt::NoPen);
    // One pass more than there are branches: the last draws the central card, on top of the
    // others. The cards follow the lines so that they hide the line ends.
    for (int i = 0; i <= branches.size(); ++i) {
        const QPointF at = i == branches.size()
            ? centre
            : QPointF(centre.x() + branches.at(i).x() * map.width(), centre.y() + branches.at(i).y() * map.height());
        const QRectF box(at.x() - card.width() / 2, at.y() - card.height() / 2, card.width(), card.height());
        painter.setBrush(QColor(0, 0, 0, 24));
        painter.drawRoundedRect(box.translated(0, u * 0.5), u, u);
        painter.setBrush(i == branches.size() ? accent.at(0) : QColor(Qt::white));
        painter.drawRoundedRect(box, u, u);
        painter.setBrush(i == branches.size() ? QColor(Qt::white) : ink);
        // Between 40 and 80 percent of the card's width, at most 14.4 units from an indent of 2,
        // so it stays inside the 18 unit card.
        painter.drawRoundedRect(QRectF(box.left() + u * 2, box.top() + u * 2, card.width() * (0.4 + 0.4 * lattice(picture.seed, i, 1)),
                                       u * 1.6),
                                u * 0.6, u * 0.6);
        painter.setBrush(i == branches.size() ? QColor(255, 255, 255, 150) : light);
        painter.drawRoundedRect(QRectF(box.left() + u * 2, box.top() + u * 4.6, card.width() * 0.35, u * 1.4), u * 0.6, u * 0.6);
    }
    return image;
}

QByteArray PicturePainter::icoFile(const ArtworkPicture &picture, QString *error) const
{
    QList<int> sizes;
    for (const QString &size : picture.params.value(QStringLiteral("sizes"), QStringLiteral("16,24,32,48,64,256"))
                                   .split(QLatin1Char(','), Qt::SkipEmptyParts))
        sizes.append(qBound(1, size.toInt(), 256));
    QList<QByteArray> images;
    for (int size : qAsConst(sizes)) {
        const QImage image = m_renderer.renderSvg(picture.params.value(QStringLiteral("icon")), QSize(size, size),
                                                  Qt::white, 0, error);
        // One failed size drops the whole file rather than writing an icon that lacks it.
        if (image.isNull())
            return QByteArray();
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        images.append(png);
    }
    // ICONDIR, one ICONDIRENTRY per image, then the PNG streams.
    QByteArray file(6 + 16 * images.size(), '\0');
    auto *data = reinterpret_cast<uchar *>(file.data());
    // Type 1 marks an icon; the two bytes before it are reserved.
    qToLittleEndian<quint16>(1, data + 2);
    qToLittleEndian<quint16>(quint16(images.size()), data + 4);
    // The first image starts right behind the directory, at 6 + 16 * 6 = 102 for the six default
    // sizes; each further one follows the previous image's bytes.
    quint32 offset = quint32(file.size());
    for (int i = 0; i < images.size(); ++i) {
        uchar *entry = data + 6 + 16 * i;
        // Width and height have one byte each, and the format writes 256 as 0: 256 % 256 is 0,
        // while 48 stays 48.
        entry[0] = uchar(sizes.at(i) % 256);
        entry[1] = uchar(sizes.at(i) % 256);
        // One colour plane and, in the next field, 32 bits per pixel.
        qToLittleEndian<quint16>(1, entry + 4);
        qToLittleEndian<quint16>(32, entry + 6);
        qToLittleEndian<quint32>(quint32(images.at(i).size()), entry + 8);
        qToLittleEndian<quint32>(offset, entry + 12);
        offset += quint32(images.at(i).size());
    }
    // The order must match the directory, whose offsets assume it. Appending may move the buffer,
    // so data and the entry pointers must not be used from here on.
    for (const QByteArray &image : qAsConst(images))
        file += image;
    return file;
}
