#pragma once

#include "xaexportmanager.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QString>

// Creates the report of an open report manager, as its Create Report does, into a folder.
namespace ReportManagerRun {

// The report manager is shown with the four included templates.
inline bool isOpen(const XAExportManager *manager)
{
    return manager && manager->isVisible() && manager->templateList()->count() == 4;
}

// The text of the one report written into the folder; empty when not exactly one file was written.
inline QString create(XAExportManager *manager, const QString &folder, QString *path = nullptr)
{
    manager->setExportPath(folder);
    manager->exportList();
    const QStringList files = QDir(folder).entryList(QDir::Files);
    if (files.size() != 1)
        return QString();
    QFile file(QDir(folder).filePath(files.first()));
    if (path)
        *path = file.fileName();
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace ReportManagerRun
