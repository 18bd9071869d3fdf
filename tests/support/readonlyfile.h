#pragma once

#include <QFile>
#include <QProcess>
#include <QString>

#include <unistd.h>

// Makes a file unwritable for this process: its permission bits, and for root, whom those do not
// stop, the immutable attribute where the file system has it. makeWritable undoes both (a
// temporary folder holding an immutable file cannot be removed).
namespace ReadOnlyFile {

inline bool chattr(const char *flag, const QString &path)
{
    return QProcess::execute(QStringLiteral("chattr"), { QLatin1String(flag), path }) == 0;
}

inline bool makeReadOnly(const QString &path)
{
    if (!QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther))
        return false;
    if (geteuid() == 0)
        chattr("+i", path);
    return true;
}

inline void makeWritable(const QString &path)
{
    if (geteuid() == 0)
        chattr("-i", path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

} // namespace ReadOnlyFile
