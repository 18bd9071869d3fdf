/*
 * Renders the rows of an artwork table to image files below an output folder and writes two qrc
 * lists naming them. writeAll drives the work: icons go through renderIcon and renderSvg, pictures
 * through a PicturePainter built on this renderer, and licence files are copied byte for byte.
 * Every result ends in one save step that writes the file and adds its list entry. Sets and
 * licences have to be registered beforehand, because later steps only look them up. A failed row
 * leaves a message and the work goes on with the next row.
 */
#include "artworkrenderer.h"

#include "picturepainter.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

namespace {

// The ampersand has to be replaced first. In any later position it would escape the entities
// already made: "a<b" would end as "a&amp;lt;b" instead of "a&lt;b".
QString xmlEscaped(QString text)
{
    return text.replace(QLatin1Char('&'), QLatin1String("&amp;"))
        .replace(QLatin1Char('<'), QLatin1String("&lt;"))
        .replace(QLatin1Char('>'), QLatin1String("&gt;"))
        .replace(QLatin1Char('"'), QLatin1String("&quot;"));
}

// An empty folder gives the bare file name, so an alias at the resource root does not start with a
// slash.
QString joined(const QString &folder, const QString &file)
{
    return folder.isEmpty() ? file : folder + QLatin1Char('/') + file;
}

// "name.png" at scale 2 is "name@2x.png".
QString scaledName(const QString &name, int scale)
{
    if (scale == 1)
        return name;
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return name.left(dot) + QStringLiteral("@%1x").arg(scale) + name.mid(dot);
}

// Reads each pixel as a 32-bit QRgb, so the image must be in a 32-bit format with alpha, as the
// one made in renderSvg is. A single pixel with non-zero alpha is enough to count as drawn.
bool isBlank(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) != 0)
                return false;
        }
    }
    return true;
}

} // namespace

void ArtworkRenderer::addSet(const QString &name, const QString &folder)
{
    // A name registered again replaces the earlier folder.
    m_sets.insert(name, folder);
}

void ArtworkRenderer::addLicense(const QString &name, const QString &file)
{
    m_licenses.insert(name, file);
}

QString ArtworkRenderer::sourceFile(const QString &source) const
{
    const int colon = source.indexOf(QLatin1Char(':'));
    // Without a colon, left(-1) returns the whole string; the test below rejects that case, as
    // well as an empty set name and an unknown set. Only the first colon splits, so "custom:a/b"
    // means a/b.svg in the custom folder.
    const QString folder = m_sets.value(source.left(colon));
    if (colon <= 0 || folder.isEmpty())
        return QString();
    const QString file = folder + QLatin1Char('/') + source.mid(colon + 1) + QStringLiteral(".svg");
    return QFileInfo::exists(file) ? file : QString();
}

QImage ArtworkRenderer::renderSvg(const QString &source, const QSize &pixels, const QColor &tint,
                                  double strokeWidth, QString *error) const
{
    const QString file = sourceFile(source);
    QFile in(file);
    if (file.isEmpty() || !in.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("no source %1").arg(source);
        return QImage();
    }
    QString svg = QString::fromUtf8(in.readAll());
    // The replacement works on the text before parsing and uses only red, green and blue. Alpha is
    // left to the painter opacity below: a tint of #80ff0000 is written as #ff0000 and drawn at
    // about half opacity.
    svg.replace(QLatin1String("currentColor"), tint.name(QColor::HexRgb));
    if (strokeWidth > 0) {
        // Only the root element's width: the sets draw every stroke with the inherited value.
        static const QRegularExpression root(QStringLiteral("(<svg\\b[^>]*?\\bstroke-width=\")[^\"]*(\")"));
        // A root element without a stroke-width attribute does not match and stays unchanged.
        svg.replace(root, QStringLiteral("\\1%1\\2").arg(strokeWidth));
    }
    QSvgRenderer renderer(svg.toUtf8());
    if (!renderer.isValid()) {
        *error = QStringLiteral("%1 is no valid SVG").arg(file);
        return QImage();
    }
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so without this fill both the output and the blank test
    // would depend on leftover memory.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Applies to everything the SVG draws, including parts with fixed colours.
    painter.setOpacity(tint.alphaF());
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    painter.end();
    // An SVG can parse correctly and still draw nothing visible. A tint with alpha 0 ends here
    // too.
    if (isBlank(image)) {
        *error = QStringLiteral("%1 renders nothing").arg(source);
        return QImage();
    }
    return image;
}

QImage ArtworkRenderer::renderIcon(const ArtworkIcon &icon, int scale, QString *error) const
{
    const QSize pixels = icon.size * scale;
    QImage image = renderSvg(icon.source, pixels, icon.tint, icon.strokeWidth, error);
    if (image.isNull() || icon.badge.isEmpty())
        return image;
    // The badge takes 58 percent of the shorter side: a 24x24 icon at scale 2 has 48 pixels, 48 *
    // 0.58 = 27.84 rounds to 28, and the badge sits at (20, 20). The 0 passed below keeps the
    // badge's own stroke width.
    const int side = qRound(qMin(pixels.width(), pixels.height()) * 0.58);
    const QImage badge = renderSvg(icon.badge, QSize(side, side), icon.badgeTint, 0, error);
    if (badge.isNull())
        return QImage();
    const QRect area(pixels.width() - side, pixels.height() - side, side, side);
    QPainter painter(&image);
    // Clear a thin outline around the badge so that it reads on top of the strokes.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    // Nine draws, shifted by -scale, 0 and scale on both axes, erase the badge shape widened by
    // scale pixels. The gap therefore looks equally wide at both scales, and the unshifted draw
    // clears the strokes beneath the badge.
    for (int dx = -scale; dx <= scale; dx += scale) {
        for (int dy = -scale; dy <= scale; dy += scale)
            painter.drawImage(area.translated(dx, dy), badge);
    }
    // Without the switch back, the next draw would erase once more instead of painting the badge.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(area, badge);
    return image;
}

bool ArtworkRenderer::writeAll(const ArtworkTable &table, const QString &out, QStringList *errors) const
{
    const QString resources = out + QStringLiteral("/res");
    QStringList small;
    QStringList big;
    const auto save = [&](const QString &folder, const QString &name, const QByteArray &bytes, QStringList &list,
                          const QString &where) {
        const QString alias = joined(folder, name);
        const QString path = resources + QLatin1Char('/') + alias;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        // Unchanged files keep their time stamps, so the resource compiler has less to redo.
        if (file.open(QIODevice::ReadOnly) && file.readAll() == bytes) {
            // An unchanged file still needs its entry, because the list is built anew on every
            // run.
            list.append(QStringLiteral("        <file alias=\"%1\">%2</file>").arg(xmlEscaped(alias), xmlEscaped(path)));
            return;
        }
        // The file may still be open for reading, and QFile refuses to open a second time until it
        // is closed.
        file.close();
        // A short write counts as a failure, and a file that failed gets no list entry.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
            errors->append(QStringLiteral("%1: cannot write %2").arg(where, path));
            return;
        }
        list.append(QStringLiteral("        <file alias=\"%1\">%2</file>").arg(xmlEscaped(alias), xmlEscaped(path)));
    };
    const auto encoded = [](const QImage &image, const char *format, int quality = -1) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, format, quality);
        return bytes;
    };

    for (const ArtworkIcon &icon : table.icons) {
        for (int scale : { 1, 2 }) {
            QString error;
            const QImage image = renderIcon(icon, scale, &error);
            if (image.isNull()) {
                errors->append(icon.where + QStringLiteral(": ") + error);
                // Leaving the scale loop keeps a bad row to one message instead of repeating it
                // for scale 2.
                break;
            }
            save(icon.folder, scaledName(icon.name + QStringLiteral(".png"), scale), encoded(image, "PNG"), small,
                 icon.where);
        }
    }

    const PicturePainter painter(*this, table);
    for (const ArtworkPicture &picture : table.pictures) {
        QString error;
        // An ico picture is written once under its plain name; the doubleScale flag is not
        // consulted.
        if (picture.kind == QLatin1String("ico")) {
            const QByteArray bytes = painter.icoFile(picture, &error);
            if (bytes.isEmpty())
                errors->append(picture.where + QStringLiteral(": ") + error);
            else
                save(picture.folder, picture.name, bytes, big, picture.where);
            continue;
        }
        const bool jpeg = picture.name.endsWith(QLatin1String(".jpg"));
        for (int scale : { 1, 2 }) {
            if (scale == 2 && !picture.doubleScale)
                break;
            const QImage image = painter.paint(picture, scale, &error);
            if (image.isNull()) {
                errors->append(picture.where + QStringLiteral(": ") + error);
                break;
            }
            // JPEG stores no alpha, hence the conversion to RGB32. Quality is 88 unless the row
            // has its own "quality" parameter.
            const QByteArray bytes = jpeg ? encoded(image.convertToFormat(QImage::Format_RGB32), "JPEG",
                                                    picture.params.value(QStringLiteral("quality"), QStringLiteral("88")).toInt())
                                          : encoded(image, "PNG");
            save(picture.folder, scaledName(picture.name, scale), bytes, big, picture.where);
        }
    }

    // The hash has no defined order, so licence entries are not sorted by name.
    for (auto it = m_licenses.constBegin(); it != m_licenses.constEnd(); ++it) {
        QFile in(it.value());
        if (!in.open(QIODevice::ReadOnly)) {
            errors->append(QStringLiteral("cannot read the licence %1").arg(it.value()));
            continue;
        }
        save(QStringLiteral("Licenses"), it.key() + QStringLiteral(".txt"), in.readAll(), small, it.value());
    }

    // Both lists are written even after errors and then name only the files that were saved or
    // already up to date.
    const auto writeList = [&](const QString &name, const QStringList &files) {
        QFile file(out + QLatin1Char('/') + name);
        const QString text = QStringLiteral("<RCC>\n    <qresource prefix=\"/\">\n") + files.join(QLatin1Char('\n'))
            + QStringLiteral("\n    </qresource>\n</RCC>\n");
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text.toUtf8()) < 0)
            errors->append(QStringLiteral("cannot write %1").arg(file.fileName()));
    };
    writeList(QStringLiteral("plumdeckart.qrc"), small);
    writeList(QStringLiteral("plumdeckartbig.qrc"), big);
    // Messages already in the list when the call began also make the result false.
    return errors->isEmpty();
}
