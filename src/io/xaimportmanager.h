#pragma once

#include <QObject>
#include <QString>

// Imports other programs' files into the database: mind maps (MindManager archives and mind-map
// XML files) and OmniFocus CSV exports.
class XAImportManager : public QObject
{
    Q_OBJECT
public:
    explicit XAImportManager(QObject *parent = nullptr);
    ~XAImportManager() override;

signals:
    // An OmniFocus import finished.
    void importCompleted();

public slots:
    // Each mind-map import returns the uid of the new project, empty when nothing was imported.
    QString startMindManagerMapImport();
    QString startMindMapImport();
    void startOmniFocusImport();
};
