#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class ProjectListModel;
class QAction;
class QMenu;

// The library context menu: changes the chosen project or context row itself for flags, folder
// types and status, and turns every other entry into one of its signals.
class AIProjectDockContextMenuProxy : public QObject
{
    Q_OBJECT
public:
    explicit AIProjectDockContextMenuProxy(QObject *parent = nullptr);
    ~AIProjectDockContextMenuProxy() override;

    // The library model of the deck's selected tab; null when no tab applies.
    void setModel(ProjectListModel *model);
    ProjectListModel *model() const;
    QString uid() const { return m_uid; }

    // A new menu without parent for the entry; the caller shows and deletes it.
    QMenu *createContextMenuForUID(QString uid);

public slots:
    void editSelectedItem();
    void addProjectSelected();
    void addProjectFromTemplateSelected();
    void addContextSelected();
    void delSelectedItemFromContextMenu();
    void exportSelectedFolder();
    void emptyTrashFromContextMenu();
    void moveAllCompletedToTrashFromContextMenu();
    void showInspectorFromContextMenu();
    void shareOnCloudFromContextMenu();
    void setSelectedFolderTypeProject();
    void setSelectedFolderTypeFolder();
    void setSelectedFolderTypeMeeting();
    void setSelectedFolderStatusGreen();
    void setSelectedFolderStatusYellow();
    void setSelectedFolderStatusRed();
    void setSelectedFolderStatusActive();
    void setSelectedFolderStatusOnHold();
    void setSelectedFolderStatusCancelled();
    void setSelectedFolderStatusCompleted();
    void setSelectedFolderTypeToggleFlagging();
    void colorMarkerSelected(QAction *markerAction);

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

private:
    QString rowValue(int column) const;
    void writeRow(int column, const QString &value);

    QPointer<ProjectListModel> m_model;
    QString m_uid;
};
