#pragma once

#include <QByteArray>
#include <QString>

// Reads one entry of a zip archive without trusting the archive: the entry's stated size is
// checked against a bound before anything is unpacked, and unpacking stops at that bound even when
// the stated size lies. Stored and deflated entries of plain (not ZIP64, not encrypted) archives.
class ZipEntryReader
{
public:
    enum Result { Read, NoArchive, NoEntry, TooLarge, Unreadable };

    static Result read(const QString &archivePath, const QString &entryName, qint64 maxSize, QByteArray *data);
};
