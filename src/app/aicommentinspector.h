#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include "xawindowmover.h"

class ActionModel;

// A floating note window for one task, project or context. It writes by uid, so a model that a
// reload replaced is never written through; without a model it keeps its pending edit.
class AICommentInspector : public QObject
{
    Q_OBJECT
public:
    explicit AICommentInspector(QObject *parent = nullptr);

    void setModel(ActionModel *model);
    ActionModel *model() const { return m_model.data(); }
    QString itemUID() const { return m_uid; }
    int itemType() const { return m_type; }
    bool isVisible() const { return m_visible; }
    bool isReadOnly() const { return m_readOnly; }
    QString comment() const { return m_comment; }
    bool hasPendingEdit() const { return m_pending; }
    // The window its title bar drags.
    void setWindow(QWindow *window) { m_mover.setWindow(window); }

    // The width of the window's root item, which the window's pop-overs keep inside; 0 without one.
    Q_INVOKABLE int rootObjectWidth() const;

signals:
    void closeRequested(QString uid);
    void projectCommentUpdated(QString uid);
    void contextCommentUpdated(QString uid);

public slots:
    void showForTask(QString uid, bool activate);
    void showForProject(QString uid, bool activate);
    void showForContext(QString uid, bool activate);
    void show();
    void raise();
    void hide();
    // The editor reports every change of the text here; it is written by saveCachedUpdate.
    void cachedCommentChanged(QString comment);
    // The note scene names the item; an edit for another item than the one shown is dropped.
    void cachedCommentChanged(QString uid, QString comment);
    void cachedProjectCommentChanged(QString uid, QString comment);
    void cachedContextCommentChanged(QString uid, QString comment);
    // Writes a pending edit; false when it could not be written (it stays pending).
    bool saveCachedUpdate();
    void requestClose();
    // The title bar: the drag (in the bar's coordinates) and its close button.
    void startMoveTrigger(int x, int y);
    void startResizeTrigger(int x, int y);
    void moveTrigger(int x, int y);
    void hideCommentInspector();
    void resizeTrigger(int x, int y);
    void pinWindow();
    void unpinWindow();

public:
    Q_INVOKABLE bool isWindowPinned() const { return m_pinned; }

private:
    void cacheEditFor(const QString &uid, int type, const QString &comment);

    void load(const QString &uid, int type);

    QPointer<ActionModel> m_model;
    QString m_uid;
    int m_type = 0;
    QString m_comment;
    bool m_pending = false;
    bool m_visible = false;
    bool m_readOnly = false;
    bool m_pinned = false;
    XAWindowMover m_mover;
};
