#pragma once

#include <QByteArray>
#include <QString>

// A file written whole or not at all: the bytes go to a file beside it, which takes its place only
// once all of them are on disk, so a file of that name keeps what it held until then.
class WholeFile
{
public:
    // False when the file was not written. error gets the system's reason, or stays empty when
    // the disk took only part of the bytes without saying why (a full disk, a size limit).
    static bool write(const QString &path, const QByteArray &bytes, QString *error = nullptr);
    // As write, for a file that must not exist yet: one that has the name, or takes it meanwhile,
    // is never replaced, and taken says so. A crash while writing leaves only a hidden file beside.
    static bool writeNew(const QString &path, const QByteArray &bytes, QString *error = nullptr, bool *taken = nullptr);
    // Writes what the system still holds of the file to the disk.
    static bool syncToDisk(const QString &path, QString *error = nullptr);
};
