#include "aicommentinspector.h"

#include "actionmodel.h"
#include "logcategories.h"

#include <QQuickItem>
#include <QQuickView>

AICommentInspector::AICommentInspector(QObject *parent)
    : QObject(parent)
{
}

int AICommentInspector::rootObjectWidth() const
{
    QWindow *window = m_mover.window();
    if (auto *view = qobject_cast<QQuickView *>(window))
        return view->rootObject() ? int(view->rootObject()->width()) : 0;
    // A QML Window is its own root.
    return window ? window->width() : 0;
}

void AICommentInspector::setModel(ActionModel *model)
{
    m_model = model;
}

void AICommentInspector::load(const QString &uid, int type)
{
    m_uid = uid;
    m_type = type;
    m_pending = false;
    m_comment.clear();
    m_readOnly = false;
    if (!m_model)
        return;
    if (type == 0) {
        m_comment = m_model->getHTMLCommentForUID(uid);
        m_readOnly = m_model->isTaskReadOnly(uid);
    } else if (type == 1) {
        m_comment = m_model->getProjectCommentForProjectUID(uid);
        m_readOnly = m_model->isProjectReadOnly(false, uid);
    } else {
        m_comment = m_model->getContextCommentForContextUID(uid);
    }
}

void AICommentInspector::showForTask(QString uid, bool activate)
{
    load(uid, 0);
    if (activate)
        show();
}

void AICommentInspector::showForProject(QString uid, bool activate)
{
    load(uid, 1);
    if (activate)
        show();
}

void AICommentInspector::showForContext(QString uid, bool activate)
{
    load(uid, 2);
    if (activate)
        show();
}

void AICommentInspector::show() { m_visible = true; }
void AICommentInspector::raise() { m_visible = true; }
void AICommentInspector::hide() { m_visible = false; }

void AICommentInspector::cachedCommentChanged(QString comment)
{
    if (m_readOnly)
        return;
    m_comment = comment;
    m_pending = true;
}

void AICommentInspector::cacheEditFor(const QString &uid, int type, const QString &comment)
{
    if (uid != m_uid || type != m_type) {
        qCDebug(lcApp) << "AICommentInspector: edit for" << uid << "dropped, showing" << m_uid;
        return;
    }
    cachedCommentChanged(comment);
}

void AICommentInspector::cachedCommentChanged(QString uid, QString comment)
{
    cacheEditFor(uid, 0, comment);
}

void AICommentInspector::cachedProjectCommentChanged(QString uid, QString comment)
{
    cacheEditFor(uid, 1, comment);
}

void AICommentInspector::cachedContextCommentChanged(QString uid, QString comment)
{
    cacheEditFor(uid, 2, comment);
}

bool AICommentInspector::saveCachedUpdate()
{
    if (!m_pending)
        return true;
    if (!m_model) {
        qCWarning(lcApp) << "AICommentInspector: no model to write the note of" << m_uid;
        return false;
    }
    bool written = false;
    if (m_type == 0) {
        // The rich-text mark goes with the note.
        written = m_model->setCommentForUID(m_uid, m_comment)
            && m_model->setValueForUID(m_uid, QStringLiteral("delegatedto"), QStringLiteral("1"));
    } else if (m_type == 1) {
        // The model writes project fields without asking; a read-only shared project is refused here.
        written = !m_model->isProjectReadOnly(false, m_uid) && m_model->setProjectCommentForProjectUID(m_uid, m_comment);
        if (written)
            emit projectCommentUpdated(m_uid);
    } else {
        written = m_model->setContextCommentForContextUID(m_uid, m_comment);
        if (written)
            emit contextCommentUpdated(m_uid);
    }
    if (written)
        m_pending = false;
    return written;
}

void AICommentInspector::requestClose()
{
    emit closeRequested(m_uid);
}

void AICommentInspector::startMoveTrigger(int x, int y)
{
    m_mover.start(x, y);
}

void AICommentInspector::startResizeTrigger(int x, int y)
{
    m_mover.start(x, y);
}

void AICommentInspector::moveTrigger(int x, int y)
{
    m_mover.move(x, y);
}

void AICommentInspector::resizeTrigger(int x, int y)
{
    // Resizing is the window's own; without one there is nothing to size.
    Q_UNUSED(x)
    Q_UNUSED(y)
}

void AICommentInspector::pinWindow()
{
    m_pinned = true;
    if (QWindow *window = m_mover.window())
        window->setFlag(Qt::WindowStaysOnTopHint, true);
}

void AICommentInspector::unpinWindow()
{
    m_pinned = false;
    if (QWindow *window = m_mover.window())
        window->setFlag(Qt::WindowStaysOnTopHint, false);
}

void AICommentInspector::hideCommentInspector()
{
    // A note that cannot be written stays pending; the window still closes.
    saveCachedUpdate();
    hide();
    emit closeRequested(m_uid);
}
