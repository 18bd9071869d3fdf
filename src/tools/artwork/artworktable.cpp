/*
 * Reads the tab-separated tables below a folder into icon rows, picture rows and a palette of
 * named colours. load takes the palette lines of all files first, then passes each text to
 * loadText, which expands brace groups, parses the columns and resolves tints through the palette;
 * checkUnique runs last, over everything loaded. The steps share one error list and carry on after
 * a problem, so a single run can report several. Parsing a text on its own needs the palette to be
 * filled beforehand if its tints use keys.
 */
#include "artworktable.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

namespace {

// Forms the key that checkUnique compares, the output path at scale 1.
QString resourcePath(const QString &folder, const QString &file)
{
    return folder.isEmpty() ? file : folder + QLatin1Char('/') + file;
}

} // namespace

QSize ArtworkTable::parseSize(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('x'));
    bool okWidth = false;
    bool okHeight = false;
    const int width = parts.value(0).toInt(&okWidth);
    // A single number stands for a square: "24" gives 24x24 and "32x16" gives 32x16. In the short
    // form okHeight stays false, so the check below looks at it only when there is a second part.
    // "24x", "1x2x3" and "0" all give an invalid size.
    const int height = parts.size() > 1 ? parts.value(1).toInt(&okHeight) : width;
    if (!okWidth || (parts.size() > 1 && !okHeight) || parts.size() > 2 || width <= 0 || height <= 0)
        return QSize();
    return QSize(width, height);
}

// Groups are paired by position, not multiplied: "{a,b}" in one column and "x-{1,2}" in another
// give the two rows a, x-1 and b, x-2. On a mismatch the result is empty and error is set, so
// callers must check error.
QList<QStringList> ArtworkTable::expandBraces(const QStringList &columns, QString *error)
{
    // Braces inside a group are excluded, so in nested braces only the innermost pair matches and
    // the outer ones stay as plain text.
    static const QRegularExpression group(QStringLiteral("\\{([^{}]*)\\}"));
    int count = -1;
    for (const QString &column : columns) {
        auto it = group.globalMatch(column);
        while (it.hasNext()) {
            const int alternatives = it.next().captured(1).split(QLatin1Char(',')).size();
            if (count >= 0 && alternatives != count) {
                *error = QStringLiteral("brace groups of %1 and %2 alternatives do not pair up").arg(count).arg(alternatives);
                return {};
            }
            count = alternatives;
        }
    }
    // A count still at -1 means that no column has a group, and the line passes through as one
    // row.
    if (count < 0)
        return { columns };
    QList<QStringList> rows;
    for (int i = 0; i < count; ++i) {
        QStringList row;
        for (const QString &column : columns) {
            QString expanded;
            int last = 0;
            auto it = group.globalMatch(column);
            while (it.hasNext()) {
                const QRegularExpressionMatch match = it.next();
                expanded += column.mid(last, match.capturedStart() - last);
                // The first pass made sure that every group has count alternatives, so index i
                // exists in each of them.
                expanded += match.captured(1).split(QLatin1Char(',')).at(i);
                last = match.capturedEnd();
            }
            // Adds the text after the last group. A column without groups has last at 0 and is
            // copied whole into each row.
            row.append(expanded + column.mid(last));
        }
        rows.append(row);
    }
    return rows;
}

QColor ArtworkTable::color(const QString &tint) const
{
    if (tint.startsWith(QLatin1Char('#'))) {
        const QColor color(tint);
        // QColor also parses other lengths, such as #rgb; only #rrggbb and #aarrggbb are let
        // through.
        return (tint.size() == 7 || tint.size() == 9) ? color : QColor();
    }
    // An unknown key gives an invalid colour, which loadText reports with the row's position.
    return palette.value(tint);
}

bool ArtworkTable::load(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, { QStringLiteral("*.tsv") }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    // Sorting makes the result independent of the directory order. It decides which file wins when
    // two define the same palette key, and which of two duplicates counts as the earlier one.
    files.sort();
    if (files.isEmpty())
        errors.append(QStringLiteral("%1: no tables").arg(folder));
    // Holds each text for both passes, so a file is read only once. An unreadable file has no
    // entry, yields an empty text later and so causes no further messages.
    QHash<QString, QString> texts;
    for (const QString &file : qAsConst(files)) {
        QFile in(file);
        if (!in.open(QIODevice::ReadOnly | QIODevice::Text)) {
            errors.append(QStringLiteral("%1: cannot read").arg(file));
            continue;
        }
        texts.insert(file, QString::fromUtf8(in.readAll()));
    }
    // Colours first: a row may use a key that a later table names.
    for (const QString &file : qAsConst(files)) {
        const QStringList lines = texts.value(file).split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i) {
            // simplified() turns tabs and runs of spaces into single spaces, so a palette line may
            // be aligned freely but must have exactly three parts.
            const QStringList parts = lines.at(i).simplified().split(QLatin1Char(' '));
            if (parts.value(0) != QLatin1String("@palette"))
                continue;
            const QColor value(parts.value(2));
            if (parts.size() != 3 || !value.isValid())
                errors.append(QStringLiteral("%1:%2: \"@palette key #rrggbb\" expected").arg(file).arg(i + 1));
            else
                palette.insert(parts.at(1), value);
        }
    }
    const QDir root(folder);
    for (const QString &file : qAsConst(files)) {
        // Only a "pictures" folder directly below the root counts; a table in icons/pictures/ is
        // read as an icon table.
        const bool pictureTable = root.relativeFilePath(file).startsWith(QLatin1String("pictures/"));
        loadText(texts.value(file), file, pictureTable);
    }
    // Has to wait until all tables are loaded, because two files can claim the same output path.
    checkUnique();
    return errors.isEmpty();
}

bool ArtworkTable::loadText(const QString &text, const QString &fileName, bool pictureTable)
{
    // The result covers only errors added by this call, whatever the list held before.
    const int before = errors.size();
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines.at(i);
        const QString where = QStringLiteral("%1:%2").arg(fileName).arg(i + 1);
        // Palette lines are skipped here because load has already handled them.
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1Char('@')))
            continue;
        QString error;
        // All rows expanded from one line share its position in messages.
        const QList<QStringList> rows = expandBraces(line.split(QLatin1Char('\t')), &error);
        if (!error.isEmpty()) {
            errors.append(where + QStringLiteral(": ") + error);
            continue;
        }
        for (const QStringList &columns : rows) {
            const auto fail = [&](const QString &message) { errors.append(where + QStringLiteral(": ") + message); };
            if (pictureTable) {
                ArtworkPicture picture;
                // value() returns an empty string for a missing column, so a short row fails the
                // checks below instead of reading out of range.
                picture.name = columns.value(0).trimmed();
                picture.folder = columns.value(1).trimmed();
                picture.kind = columns.value(2).trimmed();
                picture.size = parseSize(columns.value(3).trimmed());
                // Only the exact text "1,2" asks for the double size; anything else means scale 1
                // alone.
                picture.doubleScale = columns.value(4).trimmed() == QLatin1String("1,2");
                bool seedOk = false;
                // An empty or negative seed does not parse, and the row is then rejected.
                picture.seed = columns.value(5).trimmed().toUInt(&seedOk);
                for (const QString &pair : columns.value(6).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
                    const int equals = pair.indexOf(QLatin1Char('='));
                    // Rejects a missing equals sign as well as an empty key. The first equals sign
                    // splits, so "a=b=c" stores "b=c" under a.
                    if (equals <= 0)
                        fail(QStringLiteral("parameter \"%1\" is not key=value").arg(pair));
                    else
                        picture.params.insert(pair.left(equals).trimmed(), pair.mid(equals + 1).trimmed());
                }
                picture.where = where;
                if (picture.name.isEmpty() || !picture.size.isValid() || !seedOk)
                    fail(QStringLiteral("columns: name, folder, kind, WxH, scales (1 or 1,2), seed, key=value;..."));
                else
                    pictures.append(picture);
                continue;
            }
            ArtworkIcon icon;
            icon.name = columns.value(0).trimmed();
            icon.folder = columns.value(1).trimmed();
            icon.source = columns.value(2).trimmed();
            icon.size = parseSize(columns.value(3).trimmed());
            icon.tint = color(columns.value(4).trimmed());
            const QString stroke = columns.value(5).trimmed();
            bool strokeOk = true;
            // An empty column gives 0, which tells renderSvg to keep the width in the SVG.
            // strokeOk then stays true because no conversion runs.
            icon.strokeWidth = stroke.isEmpty() ? 0 : stroke.toDouble(&strokeOk);
            const QString badge = columns.value(6).trimmed();
            if (!badge.isEmpty()) {
                // The first hash sign ends the path and is dropped: "custom:star#accent" looks up
                // the key accent, while a literal colour needs a second hash sign, as in
                // "custom:star##ff0000". Without any hash sign the tint stays invalid and is
                // reported below.
                const int hash = badge.indexOf(QLatin1Char('#'));
                icon.badge = badge.left(hash);
                icon.badgeTint = hash < 0 ? QColor() : color(badge.mid(hash + 1));
                if (!icon.badgeTint.isValid())
                    fail(QStringLiteral("badge \"%1\" is not set:path#tint").arg(badge));
            }
            icon.where = where;
            // The chain stops at the first failure, so it adds at most one message per row.
            if (icon.name.isEmpty() || !icon.source.contains(QLatin1Char(':')))
                fail(QStringLiteral("columns: name, folder, set:path, WxH, tint, stroke, badge"));
            else if (!icon.size.isValid())
                fail(QStringLiteral("size \"%1\" is not N or WxH").arg(columns.value(3)));
            else if (!icon.tint.isValid())
                fail(QStringLiteral("tint \"%1\" is neither a palette key nor #rrggbb").arg(columns.value(4)));
            else if (!strokeOk)
                fail(QStringLiteral("stroke width \"%1\" is not a number").arg(stroke));
            else
                icons.append(icon);
        }
    }
    return errors.size() == before;
}

bool ArtworkTable::checkUnique()
{
    const int before = errors.size();
    QHash<QString, QString> seen;
    const auto claim = [&](const QString &path, const QString &where) {
        // An empty value means the path is still free. This works because where holds at least the
        // colon and the line number for rows read by loadText.
        const QString earlier = seen.value(path);
        // The first claim stays recorded, so a third duplicate is also reported against the first
        // row.
        if (!earlier.isEmpty())
            errors.append(QStringLiteral("%1: %2 is already made at %3").arg(where, path, earlier));
        else
            seen.insert(path, where);
    };
    for (const ArtworkIcon &icon : qAsConst(icons))
        claim(resourcePath(icon.folder, icon.name + QStringLiteral(".png")), icon.where);
    // Pictures share the set of seen paths with the icons, so a clash between the two is reported
    // at the picture row.
    for (const ArtworkPicture &picture : qAsConst(pictures))
        claim(resourcePath(picture.folder, picture.name), picture.where);
    return errors.size() == before;
}
