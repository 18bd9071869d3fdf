#include "xalocalfiles.h"

#include <QQmlEngine>
#include <QStandardPaths>
#include <QUrl>

namespace {
QObject *createSingleton(QQmlEngine *, QJSEngine *)
{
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

void XALocalFiles::registerQmlType()
{
    qmlRegisterSingletonType<XALocalFiles>("com.brindlewax.XALocalFiles", 1, 0, "XALocalFiles", createSingleton);
}
