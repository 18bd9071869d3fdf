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

bool WholeFile::write(const QString &path, const QByteArray &bytes, QString *error)
{
    QSaveFile file(path);
    const auto fail = [&file, error](bool withReason) {
        if (error)
            *error = withReason ? file.errorString() : QString();
        file.cancelWriting();
        return false;
    };
    if (!file.open(QIODevice::WriteOnly))
        return fail(true);
    const qint64 written = file.write(bytes);
    // A large write that only partly fits returns a short count and sets no error.
    if (written != bytes.size())
        return fail(written < 0 || file.error() != QFileDevice::NoError);
    // commit() alone misses a write that fails while the last buffered piece is flushed.
    if (!file.flush())
        return fail(true);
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
    const auto fail = [&file, error](bool withReason) {
        if (error && withReason)
            *error = file.errorString();
        file.close();
        file.remove();
        return false;
    };
    if (!opened)
        return fail(true);
    const qint64 written = file.write(bytes);
    if (written != bytes.size())
        return fail(written < 0 || file.error() != QFileDevice::NoError);
    if (!file.flush())
        return fail(true);
    if (!syncHandle(file.handle(), error)) {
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
