#pragma once

#include <QDateTime>
#include <QModelIndex>
#include <QObject>
#include <QString>

// The task context menu of the map: serves the chosen entry by changing task fields of the
// selection or by one of its signals, which the task list and main window controllers carry out.
class AIActionDockContextMenuProxy : public QObject
{
    Q_OBJECT
public:
    explicit AIActionDockContextMenuProxy(QObject *parent = nullptr);
    ~AIActionDockContextMenuProxy() override;

signals:
    void editSelectedItemRequested();
    void updateItemDisplay(QModelIndex index);
    void delSelectedItemRequested();
    void setReviewDateForSelectionRequested(QDateTime nextReviewDate);
    void setDurationForSelectionRequested(QString durationString);
    void setProgressForSelectionRequested(int progresspercent);
    void showTaskInspectorRequested();
    void showCommentInspectorRequested(QString uid);
    void addAttachmentToSelection();
    void saveAttachmentsForSelectionRequested();
    void newItemAsAction();
    void newItemAsInformation();
    void newItemAsDecision();
    void goToProjectRequested(QString uid);
    void convertItemToProjectRequested(QString uid);
};
