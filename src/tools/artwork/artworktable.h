#pragma once

#include <QColor>
#include <QHash>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

// The artwork mapping tables (src/resources/art): every *.tsv below the icons/ folder maps an icon
// name to an SVG source, every *.tsv below pictures/ describes a picture drawn procedurally, and
// "@palette key #rrggbb" lines anywhere name colours. Brace groups expand one row into several,
// paired by position: "a{X,Y}" with "{ink,white}" gives aX tinted ink and aY tinted white.
struct ArtworkIcon
{
    QString name;   // resource file name without "@2x" and ".png"
    QString folder; // resource folder, "" for the root
    QString source; // set:path
    QSize size;     // logical pixels; "@2x" is twice that
    QColor tint;
    double strokeWidth = 0; // 0 keeps the source's
    QString badge;          // set:path, drawn at the lower right
    QColor badgeTint;
    QString where; // file:line, for messages
};

struct ArtworkPicture
{
    QString name; // file name with extension (.png, .jpg, .ico)
    QString folder;
    QString kind; // wallpaper, thumb, texture, tile, preview, note, screen, ico
    QSize size;
    bool doubleScale = false; // also NAME@2x.EXT at twice the size
    quint32 seed = 0;
    QHash<QString, QString> params;
    QString where;
};

class ArtworkTable
{
public:
    // Reads every table below the folder; false with errors() when a row is malformed, names an
    // unknown colour or repeats a resource path.
    bool load(const QString &folder);
    // Reads one table's text (tests); rows go to icons or pictures by the kind given.
    bool loadText(const QString &text, const QString &fileName, bool pictures);
    // Checks what spans tables: no resource path twice. Called by load().
    bool checkUnique();

    QColor color(const QString &tint) const;

    QList<ArtworkIcon> icons;
    QList<ArtworkPicture> pictures;
    QHash<QString, QColor> palette;
    QStringList errors;

    // "a{X,Y}b" and "{1,2}" pair up: the columns of each resulting row. Empty on a mismatch.
    static QList<QStringList> expandBraces(const QStringList &columns, QString *error);
    static QSize parseSize(const QString &text);
};
