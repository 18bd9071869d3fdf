#pragma once

#include <QObject>
#include <QString>

// Addresses of local files for QML (the singleton XALocalFiles): made and read by QUrl, so names
// with "#", "%" or "?" survive the way to a file URL and back.
class XALocalFiles : public QObject
{
    Q_OBJECT
public:
    explicit XALocalFiles(QObject *parent = nullptr);

    // "file:///..." for a local path; empty for an empty path.
    Q_INVOKABLE QString fileUrl(const QString &localPath) const;
    // The local path of a file URL; empty for anything that is not one.
    Q_INVOKABLE QString localPath(const QString &url) const;
    // The user's first documents folder.
    Q_INVOKABLE QString documentsFolder() const;
    // The folder above a local path; empty at the root of the file system.
    Q_INVOKABLE QString parentPath(const QString &localPath) const;
    // The local path itself when it is a folder, else the nearest folder above it that is there;
    // empty when there is none.
    Q_INVOKABLE QString existingFolder(const QString &localPath) const;

    // Qt's folder list model reads the local path of its folder's address as an address once more,
    // where "#" and "?" would end the path and "%" start an escape: the addresses it is given carry
    // those three characters encoded twice.
    Q_INVOKABLE QString folderModelUrl(const QString &localPath) const;
    // The local path of such an address.
    Q_INVOKABLE QString folderModelPath(const QString &url) const;

    static void registerQmlType();
};
