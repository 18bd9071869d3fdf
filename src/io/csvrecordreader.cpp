/*
 * Splits text into one record per call with a single pass over the characters; the caller keeps
 * position between calls and stops when it reaches the text's size, because a call at the end
 * still returns a record with one empty field.
 */
#include "csvrecordreader.h"

QStringList CsvRecordReader::parseRecord(const QString &text, int &position, bool *openQuote)
{
    QStringList record;
    QString field;
    bool quoted = false;
    if (openQuote)
        *openQuote = false;
    int i = qBound(0, position, text.size());
    const int size = text.size();
    while (i < size) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('"')) {
            // A doubled quote is a literal quote only inside a quoted field; outside it, "" is an
            // empty quoted field.
            if (quoted && i + 1 < size && text.at(i + 1) == QLatin1Char('"')) {
                field += c;
                i += 2;
            } else {
                quoted = !quoted;
                ++i;
            }
            continue;
        }
        if (!quoted) {
            if (c == QLatin1Char(',')) {
                record << field;
                field.clear();
                ++i;
                continue;
            }
            if (c == QLatin1Char('\n') || c == QLatin1Char('\f')) {
                ++i;
                // Swallows one more break, so a single empty line between two records gives no
                // record of its own.
                if (i < size && (text.at(i) == QLatin1Char('\n') || text.at(i) == QLatin1Char('\f')))
                    ++i;
                record << field;
                position = i;
                return record;
            }
        }
        field += c;
        ++i;
    }
    // The last record needs no line break, and a text ending in a comma gets an empty last field.
    record << field;
    position = i;
    if (openQuote)
        *openQuote = quoted;
    return record;
}
