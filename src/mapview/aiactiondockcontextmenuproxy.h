#pragma once

#include <QDateTime>
#include <QModelIndex>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

class ActionModel;
class QAction;
class QItemSelectionModel;
class QMenu;

// The task context menu of the map: serves the chosen entry by changing task fields of the
// selection or by one of its signals, which the task list and main window controllers carry out.
class AIActionDockContextMenuProxy : public QObject
{
    Q_OBJECT
public:
    explicit AIActionDockContextMenuProxy(QObject *parent = nullptr);
    ~AIActionDockContextMenuProxy() override;

    // A new menu without parent for the clicked index; the caller shows and deletes it.
    QMenu *createContextMenuForIndex(const QModelIndex &contextMenuTarget, QItemSelectionModel *selectionModel);

    // 0 now, 1 to 3 days ahead, 4 a week, 5 two weeks, 6 a month; null for any other segment.
    static QDateTime reviewDTSForSegment(int segment);
    static QStringList durationEntryTexts();
    static QStringList progressEntryTexts();

public slots:
    void edit();
    void showTaskInspector();
    void showCommentInspector();
    void clickedReviewSegmentRescheduleToHourMenu(QAction *tAction);
    void clickedReviewSegmentRescheduleToDateMenu(QAction *tAction);
    void clickedReviewSegmentRescheduleToSomeday();
    void selectedItemMakePriorityLow();
    void selectedItemMakePriorityNormal();
    void selectedItemMakePriorityMedium();
    void selectedItemMakePriorityHigh();
    void selectedItemMakeAction();
    void selectedItemMakeInformation();
    void selectedItemMakeDecision();
    void selectedItemAIDChanged(int aid);
    void selectedItemToggleFlagging();
    void colorMarkerSelected(QAction *markerAction);
    void durationSelected(QAction *action);
    void progressSelected(QAction *action);
    void gotoSelectedItemsProject();
    void convertSelectedItemToProject();
    void contextMenuAddAttachment();
    void contextMenuSaveAttachments();
    void contextMenuAddAction();
    void contextMenuAddInformation();
    void contextMenuAddDecision();
    void _contextMenuAddAction();
    void _contextMenuAddInformation();
    void _contextMenuAddDecision();
    void contextMenuDeleteSelectedItem();
    void selectionSetFieldToValue(QString field, QVariant value, bool emitUpdateSignal);
    void selectionSetFieldToValue(QString field, QVariant value);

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

private:
    QModelIndexList selectedRows() const;
    QString targetField(const QString &field) const;

    QPointer<ActionModel> m_model;
    QPointer<QItemSelectionModel> m_selectionModel;
    // The selection model made when the caller passed none.
    QPointer<QItemSelectionModel> m_ownSelectionModel;
    QPersistentModelIndex m_target;
};
