#pragma once

#include <QObject>
#include <QString>

// The library context menu: changes the chosen project or context row itself for flags, folder
// types and status, and turns every other entry into one of its signals.
class AIProjectDockContextMenuProxy : public QObject
{
    Q_OBJECT
public:
    explicit AIProjectDockContextMenuProxy(QObject *parent = nullptr);
    ~AIProjectDockContextMenuProxy() override;

signals:
    void editCurrentItem();
    void addProject();
    void addProjectFromTemplate();
    void addContext();
    void delSelectedItem();
    void exportSelectedProject();
    void emptyTrash();
    void moveAllCompletedToTrash();
    void showInspector();
    void shareOnCloud();
    void projectStatusChanged(QString uid);
    // Declared for the main window's wiring; nothing emits it.
    void reloadAfterImportRequested();
};
