/*
 * Converts between local paths and file URLs and walks up folder trees for QML, keeping no state;
 * the folder model pair adds one more layer of percent encoding around the plain conversions.
 */
#include "xalocalfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QUrl>

namespace {
QObject *createSingleton(QQmlEngine *, QJSEngine *)
{
    // The QML engine takes ownership of the object returned here.
    return new XALocalFiles;
}
}

XALocalFiles::XALocalFiles(QObject *parent)
    : QObject(parent)
{
}

QString XALocalFiles::fileUrl(const QString &localPath) const
{
    if (localPath.isEmpty())
        return QString();
    return QUrl::fromLocalFile(localPath).toString();
}

QString XALocalFiles::localPath(const QString &url) const
{
    return QUrl(url).toLocalFile();
}

QString XALocalFiles::documentsFolder() const
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString XALocalFiles::parentPath(const QString &localPath) const
{
    QDir dir(localPath);
    // An empty path would make QDir mean the working directory, hence the test.
    if (localPath.isEmpty() || dir.isRoot() || !dir.cdUp())
        return QString();
    return dir.absolutePath();
}

QString XALocalFiles::existingFolder(const QString &localPath) const
{
    if (localPath.isEmpty())
        return QString();
    // Made absolute first, so that the climb ends at a root, whose parent is itself.
    QString path = QDir::cleanPath(QDir(localPath).absolutePath());
    while (!QFileInfo(path).isDir()) {
        const QString above = QFileInfo(path).path();
        if (above == path)
            return QString();
        path = above;
    }
    return path;
}

QString XALocalFiles::folderModelUrl(const QString &localPath) const
{
    if (localPath.isEmpty())
        return QString();
    QString escaped = localPath;
    escaped.replace(QLatin1Char('%'), QLatin1String("%25"))
        .replace(QLatin1Char('#'), QLatin1String("%23"))
        .replace(QLatin1Char('?'), QLatin1String("%3F"));
    return fileUrl(escaped);
}

QString XALocalFiles::folderModelPath(const QString &url) const
{
    // localPath takes off the outer encoding, this call the inner one.
    return QUrl::fromPercentEncoding(localPath(url).toUtf8());
}

void XALocalFiles::registerQmlType()
{
    qmlRegisterSingletonType<XALocalFiles>("com.brindlewax.XALocalFiles", 1, 0, "XALocalFiles", createSingleton);
}
