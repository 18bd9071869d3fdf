#pragma once

#include "actionmodel.h"

#include <QObject>
#include <QPointer>
#include <QQuickView>
#include <QSize>
#include <QString>

#include "xawindowmover.h"

class AICommentInspectorHandler;
class XAGlobalsHandler;

// A floating note window for one task, project or context. It writes by uid, so a model that a
// reload replaced is never written through; without a model it keeps its pending edit.
class AICommentInspector : public QObject
{
    Q_OBJECT
public:
    explicit AICommentInspector(QObject *parent = nullptr);
    ~AICommentInspector() override;

    void setModel(ActionModel *model);
    ActionModel *model() const { return m_model.data(); }
    QString itemUID() const { return m_uid; }
    int itemType() const { return m_type; }
    bool isVisible() const { return m_visible; }
    bool isReadOnly() const { return m_readOnly; }
    QString comment() const { return m_comment; }
    bool hasPendingEdit() const { return m_pending; }
    // The window its title bar drags; the window's own view unless another is set.
    void setWindow(QWindow *window) { m_mover.setWindow(window); }
    QWindow *window() const { return m_mover.window(); }
    // The window of the note editor; made when the window is first shown.
    QQuickView *view() const { return m_view.data(); }
    AICommentInspectorHandler *commentHandler() const { return m_commentHandler; }
    static QSize defaultSize();

    // The width of the window's root item, which the window's pop-overs keep inside; 0 without one.
    Q_INVOKABLE int rootObjectWidth() const;
    Q_INVOKABLE void pinWindow();
    Q_INVOKABLE void unpinWindow();
    Q_INVOKABLE bool isWindowPinned() const { return m_pinned; }
    Q_INVOKABLE int globalX() const;
    Q_INVOKABLE int globalY() const;

    // Says that a note is shown without its tables, read only.
    static void tellShownWithoutTables();

signals:
    void closeRequested(QString uid);
    void projectCommentUpdated(QString uid);
    void contextCommentUpdated(QString uid);
    void loadItemStarting();

public slots:
    void showForTask(QString uid, bool activate);
    void showForProject(QString uid, bool activate);
    void showForContext(QString uid, bool activate);
    void show();
    void raise();
    void hide();
    // The editor reports every change of the text here; it is written by saveCachedUpdate.
    void cachedCommentChanged(QString comment);
    void cachedCommentChanged(QString uid, QString newValue);
    void cachedProjectCommentChanged(QString uid, QString newValue);
    void cachedContextCommentChanged(QString uid, QString newValue);
    // Writes a pending edit, with typing the editor still holds back; false when it could not be
    // written (it stays pending).
    bool saveCachedUpdate();
    void requestClose();
    void CloseButtonClicked();
    // The title bar: the drag (in the bar's coordinates) and its close button.
    void startMoveTrigger(int x, int y);
    void startResizeTrigger(int x, int y);
    void moveTrigger(int x, int y);
    void resizeTrigger(int x, int y);
    void hideCommentInspector();
    void windowActivationChanged();
    void Resize(QSize newSize);
    void reviewDataChanged() {}
    void closeAllPickers() {}

private:
    void load(const QString &uid, int type, bool activate);
    // Writes the pending edit before a close; false (the write refused, or its item removed for
    // good) keeps the window open with the text once: the next close tries again, or lets it go.
    bool mayClose();
    // Takes the typing the editor still holds back.
    void flushTyping();
    void ensureView();
    void publishToView(const QString &title);
    // Says that a note could not be read and is shown read-only.
    static void tellNoteNotRead();

    QPointer<ActionModel> m_model;
    QString m_uid;
    int m_type = 0;
    QString m_comment;
    bool m_pending = false;
    // The last write found the task, project or context removed for good.
    bool m_itemGone = false;
    // A close kept the window open for a text that was not written.
    bool m_closeRefused = false;
    bool m_visible = false;
    bool m_readOnly = false;
    // The shown item's note could not be read.
    bool m_unread = false;
    bool m_pinned = false;
    bool m_loading = false;
    QPoint m_resizePress;
    XAWindowMover m_mover;
    QPointer<QQuickView> m_view;
    AICommentInspectorHandler *m_commentHandler = nullptr;
    XAGlobalsHandler *m_globalsHandler = nullptr;
};
