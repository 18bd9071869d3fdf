#include "wholefile.h"

#include <QSaveFile>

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
