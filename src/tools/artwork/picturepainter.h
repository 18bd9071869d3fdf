#pragma once

#include "artworktable.h"

#include <QByteArray>
#include <QImage>
#include <QString>

class ArtworkRenderer;

// Draws the pictures of the tables procedurally: value noise with fixed seeds, so every build
// gives the same bytes. Kinds and their parameters (colours are palette keys or #rrggbb):
//   wallpaper  colors=a,b,c                 soft diagonal blend warped by low-frequency noise
//   thumb      of=<wallpaper name>          the 88x132 centre crop of a wallpaper row
//   texture    colors=a,b; style=paper|wood|linen   seamless tile
//   tile       colors=a,b; icon=set:path    rounded tile with a white glyph (intro pages)
//   preview    accent=a; style=list|table   a page with a header and rows (templates, reports)
//   note       colors=paper,edge; part=top|middle|bottom   a slice of a note sheet; the middle
//              slice repeats downwards without a seam
//   screen     accent=a                     a small picture of the program's main window
//   ico        icon=set:path; sizes=16,...  a Windows icon file with one PNG image per size
class PicturePainter
{
public:
    PicturePainter(const ArtworkRenderer &renderer, const ArtworkTable &table);

    QImage paint(const ArtworkPicture &picture, int scale, QString *error) const;
    QByteArray icoFile(const ArtworkPicture &picture, QString *error) const;

    // Smooth noise in [0, 1) on a lattice of unit cells; with periods > 0 it repeats after that
    // many cells, for seamless tiles.
    static double valueNoise(quint32 seed, double x, double y, int periodX = 0, int periodY = 0);

private:
    QImage wallpaper(const ArtworkPicture &picture, const QSize &pixels, QString *error) const;
    QImage texture(const ArtworkPicture &picture, const QSize &pixels, QString *error) const;
    QImage tile(const ArtworkPicture &picture, const QSize &pixels, QString *error) const;
    QImage preview(const ArtworkPicture &picture, const QSize &pixels, QString *error) const;
    QImage note(const ArtworkPicture &picture, const QSize &pixels, QString *error) const;
    QImage screen(const ArtworkPicture &picture, const QSize &pixels, QString *error) const;
    QList<QColor> colors(const ArtworkPicture &picture, const QString &key, int count, QString *error) const;

    const ArtworkRenderer &m_renderer;
    const ArtworkTable &m_table;
};
