#include "wholefile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {
// All the bytes into the open file, flushed; false with error set (or left empty when the disk took
// only part of the bytes without saying why) when they did not all go.
bool writeAll(QFileDevice &file, const QByteArray &bytes, QString *error)
{
    const qint64 written = file.write(bytes);
    // A large write that only partly fits returns a short count and sets no error.
    bool ok = written == bytes.size();
    bool withReason = written < 0 || file.error() != QFileDevice::NoError;
    // A commit or close alone misses a write that fails while the last buffered piece is flushed.
    if (ok && !file.flush()) {
        ok = false;
        withReason = true;
    }
    if (!ok && error)
        *error = withReason ? file.errorString() : QString();
    return ok;
}
} // namespace

bool WholeFile::write(const QString &path, const QByteArray &bytes, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    if (!writeAll(file, bytes, error)) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

namespace {
bool syncHandle(int handle, QString *error)
{
#ifdef Q_OS_WIN
    const bool synced = ::_commit(handle) == 0;
#else
    const bool synced = ::fsync(handle) == 0;
#endif
    if (!synced && error)
        *error = QString::fromLocal8Bit(strerror(errno));
    return synced;
}
} // namespace

bool WholeFile::syncToDisk(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return syncHandle(file.handle(), error);
}

bool WholeFile::writeNew(const QString &path, const QByteArray &bytes, QString *error, bool *taken)
{
    if (taken)
        *taken = false;
    if (error)
        error->clear();
    if (QFileInfo::exists(path)) {
        if (taken)
            *taken = true;
        return false;
    }
    const QFileInfo target(path);
    QFile file;
    bool opened = false;
    for (int attempt = 0; attempt < 100 && !opened; ++attempt) {
        file.setFileName(target.absolutePath() + QStringLiteral("/.") + target.fileName() + QLatin1Char('-')
                         + QString::number(QRandomGenerator::global()->generate(), 16) + QStringLiteral(".part"));
        opened = file.open(QIODevice::WriteOnly | QIODevice::NewOnly);
        if (!opened && !file.exists())
            break;   // not a name clash: the folder cannot be written
    }
    if (!opened) {
        if (error)
            *error = file.errorString();
        return false;
    }
    if (!writeAll(file, bytes, error) || !syncHandle(file.handle(), error)) {
        file.close();
        file.remove();
        return false;
    }
    file.close();
    // Never over a file of that name: QFile gives up when the name exists.
    if (!file.rename(path)) {
        const bool clash = QFileInfo::exists(path);
        if (taken)
            *taken = clash;
        if (error && !clash)
            *error = file.errorString();
        file.remove();
        return false;
    }
    return true;
}
