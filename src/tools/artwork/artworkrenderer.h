#pragma once

#include "artworktable.h"

#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>

// Turns the mapping tables into image files and the two resource lists that carry them:
// plumdeckart.qrc (icons, licences) and plumdeckartbig.qrc (pictures, compiled as a big resource).
class ArtworkRenderer
{
public:
    // A source set: "tabler" -> node_modules/@tabler/icons/icons, "custom" -> src/resources/art/custom.
    void addSet(const QString &name, const QString &folder);
    // A licence text to carry as ":/Licenses/<name>.txt".
    void addLicense(const QString &name, const QString &file);

    // The SVG file of "set:path", or "" when the set or the file does not exist.
    QString sourceFile(const QString &source) const;
    // An SVG source at a pixel size, aspect kept and centred, "currentColor" replaced by the tint
    // (its alpha becomes the opacity), the root stroke width replaced when strokeWidth > 0.
    QImage renderSvg(const QString &source, const QSize &pixels, const QColor &tint, double strokeWidth,
                     QString *error) const;
    // An icon row at scale 1 or 2, badge included.
    QImage renderIcon(const ArtworkIcon &icon, int scale, QString *error) const;

    // Renders every row below <out>/res and writes <out>/plumdeckart.qrc and plumdeckartbig.qrc.
    bool writeAll(const ArtworkTable &table, const QString &out, QStringList *errors) const;

private:
    QHash<QString, QString> m_sets;
    QHash<QString, QString> m_licenses;
};
