#include "aicommentinspector.h"

#include "actionmodel.h"
#include "aicommentinspectorhandler.h"
#include "logcategories.h"
#include "uiscalefactor.h"
#include "userprompt.h"
#include "xawindowplacement.h"
#include "xadbhelper.h"
#include "xaglobalshandler.h"
#include "xaqmlhelper.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTimer>

#include <utility>

AICommentInspector::AICommentInspector(QObject *parent)
    : QObject(parent)
    , m_commentHandler(new AICommentInspectorHandler)
    , m_globalsHandler(new XAGlobalsHandler)
{
}

AICommentInspector::~AICommentInspector()
{
    delete m_view.data();
    delete m_commentHandler;
    delete m_globalsHandler;
}

QSize AICommentInspector::defaultSize()
{
    const double s = uiScaleFactor();
    return QSize(scaledPixels(s, 500), scaledPixels(s, 620));
}

void AICommentInspector::ensureView()
{
    if (m_view)
        return;
    m_loading = true;
    auto *view = new QQuickView;
    m_view = view;
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    XAQMLHelper::setAppImportPath(view->engine());
    QQmlContext *context = view->rootContext();
    context->setContextProperty(QStringLiteral("xaGlobalsHandler"), m_globalsHandler);
    context->setContextProperty(QStringLiteral("QtHandler"), this);
    context->setContextProperty(QStringLiteral("QtWindowHandler"), this);
    context->setContextProperty(QStringLiteral("QtCommentHandler"), m_commentHandler);
    context->setContextProperty(QStringLiteral("qtPlatformID"), QStringLiteral("WIN"));
    context->setContextProperty(QStringLiteral("contextModel"), QString());
    context->setContextProperty(QStringLiteral("qtItemReadOnly"), false);
    view->setFlags(Qt::Tool | Qt::FramelessWindowHint);
    view->setColor(Qt::transparent);
    view->setSource(QUrl(XAQMLHelper::getPathFromQMLFolder(QStringLiteral("AICommentInspector.qml"))));
    if (!view->errors().isEmpty())
        qCWarning(lcApp) << "++++++++++++" << view->errors().first().toString();
    m_loading = false;
    m_commentHandler->setEditorItem(view->rootObject());
    if (QQuickItem *root = view->rootObject()) {
        root->setProperty("pixelScaleFactor", uiScaleFactor());
        root->setProperty("displayInplace", false);
    }
    if (!m_mover.window())
        m_mover.setWindow(view);
    connect(view, &QQuickWindow::activeChanged, this, &AICommentInspector::windowActivationChanged);
    // The system's close of the window (its close key) is the note's own close: the typing is
    // written and the owner asked to close, as by the title bar.
    connect(view, SIGNAL(closing(QQuickCloseEvent *)), this, SLOT(hideCommentInspector()));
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
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    if (!model)
        return;
    // A change of the shown task's row loads the note again.
    connect(model, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex &from, const QModelIndex &) {
        if (m_loading || m_type != 0 || !m_model)
            return;
        const QModelIndex row = m_model->indexForUID(m_uid, QString());
        if (!row.isValid() || from.parent() != row.parent() || from.row() != row.row())
            return;
        // After the model's own update has ended: writing the pending edit first changes the
        // model again, which must not happen inside its notification.
        QMetaObject::invokeMethod(this, [this, uid = m_uid]() {
            if (m_uid == uid && m_type == 0)
                load(uid, 0, false);
        }, Qt::QueuedConnection);
    });
}

void AICommentInspector::load(const QString &uid, int type, bool activate)
{
    // A reload must not drop what the user typed: it is written first, and when it cannot be
    // written the same item keeps showing it.
    if (!saveCachedUpdate()) {
        if (uid == m_uid && type == m_type) {
            if (activate)
                show();
            return;
        }
        qCWarning(lcApp) << "AICommentInspector: an unsaved note edit of" << m_uid << "was left for" << uid;
    }
    m_loading = true;
    emit loadItemStarting();
    // A reload of a note that still cannot be read was told already.
    const bool toldUnread = m_unread && uid == m_uid && type == m_type;
    m_uid = uid;
    m_type = type;
    m_pending = false;
    m_comment.clear();
    m_readOnly = false;
    m_unread = false;
    QString title;
    if (m_model) {
        bool read = true;
        if (type == 0) {
            m_comment = m_model->getHTMLCommentForUID(uid, &read);
            title = m_model->getNameForUID(uid);
            m_readOnly = m_model->isTaskReadOnly(uid);
        } else if (type == 1) {
            m_comment = XADBHelper::noteAsHTML(m_model->getProjectCommentForProjectUID(uid, &read));
            // The project's own name: the list's name for it may be "Search Results".
            title = m_model->projectDisplayName(uid, true);
            m_readOnly = m_model->isProjectReadOnly(false, uid);
        } else {
            m_comment = XADBHelper::noteAsHTML(m_model->getContextCommentForContextUID(uid, &read));
            title = m_model->getContextNameForContextUID(uid);
        }
        // An edit of the empty text shown for a note that was not read would be written over the
        // stored note.
        if (!read) {
            m_unread = true;
            m_readOnly = true;
            if (!toldUnread)
                tellNoteNotRead();
        }
    }
    // Tables that would make more cells than a sane table has froze the editor: the note is shown
    // without them, and only shown, so the stored note stays as it is.
    bool cut = false;
    m_comment = XADBHelper::htmlWithinTableBounds(m_comment, &cut);
    if (cut) {
        m_readOnly = true;
        tellShownWithoutTables();
    }
    publishToView(title);
    m_loading = false;
    if (activate) {
        show();
        raise();
        // The keyboard goes to the editor, not only the editor's focus within its window.
        if (m_view)
            m_view->requestActivate();
        if (m_view && m_view->rootObject())
            QMetaObject::invokeMethod(m_view->rootObject(), "activateInputFocus");
    }
}

void AICommentInspector::tellShownWithoutTables()
{
    UserPrompt::create()->quickInfoDialog(
        tr("This note is shown without its tables."),
        tr("Its tables would make more cells than can be shown, so its text is shown without them and the note "
           "cannot be changed here. The stored note is kept as it is."),
        tr("Close"));
}

void AICommentInspector::tellNoteNotRead()
{
    UserPrompt::tellOnce(tr("The note could not be read."),
                         tr("The database did not give it, so it is shown read-only and nothing of it was changed. "
                            "Open the note again later."),
                         tr("OK"));
}

void AICommentInspector::publishToView(const QString &title)
{
    if (!m_view)
        return;
    QQuickItem *root = m_view->rootObject();
    if (!root)
        return;
    root->setProperty("windowTitle", title);
    // Project and context notes of a read-only shared project are shown read-only too.
    root->setProperty("itemIsReadOnly", m_readOnly);
    m_view->rootContext()->setContextProperty(QStringLiteral("qtItemReadOnly"), m_readOnly);
    m_commentHandler->loadComment(m_comment, m_uid, m_type);
}

void AICommentInspector::showForTask(QString uid, bool activate)
{
    load(uid, 0, activate);
}

void AICommentInspector::showForProject(QString uid, bool activate)
{
    load(uid, 1, activate);
}

void AICommentInspector::showForContext(QString uid, bool activate)
{
    load(uid, 2, activate);
}

void AICommentInspector::show()
{
    const bool fresh = !m_view;
    ensureView();
    if (fresh) {
        // The item loaded before the window existed.
        m_loading = true;
        QString title;
        if (m_model)
            title = m_type == 0 ? m_model->getNameForUID(m_uid)
                : m_type == 1   ? m_model->projectDisplayName(m_uid, true)
                                : m_model->getContextNameForContextUID(m_uid);
        publishToView(title);
        m_loading = false;
    }
    m_view->resize(defaultSize());
    // Inside the screen: centred the first time, where it stands (moved in where needed) after.
    if (fresh)
        XAWindowPlacement::centreOnScreen(m_view);
    else
        XAWindowPlacement::fitIntoScreen(m_view, m_view->geometry());
    m_view->show();
    m_visible = true;
    m_commentHandler->loadFontList();
}

void AICommentInspector::raise()
{
    if (m_view)
        m_view->raise();
    m_visible = true;
}

void AICommentInspector::hide()
{
    if (m_view)
        m_view->hide();
    m_visible = false;
}

void AICommentInspector::cachedCommentChanged(QString comment)
{
    if (m_readOnly || m_loading)
        return;
    m_comment = XADBHelper::editedNoteToStore(comment);
    m_pending = true;
    m_closeRefused = false;
}

void AICommentInspector::cachedCommentChanged(QString uid, QString newValue)
{
    if (uid == m_uid && m_type == 0)
        cachedCommentChanged(newValue);
}

void AICommentInspector::cachedProjectCommentChanged(QString uid, QString newValue)
{
    if (uid == m_uid && m_type == 1)
        cachedCommentChanged(newValue);
}

void AICommentInspector::cachedContextCommentChanged(QString uid, QString newValue)
{
    if (uid == m_uid && m_type == 2)
        cachedCommentChanged(newValue);
}

bool AICommentInspector::saveCachedUpdate()
{
    flushTyping();
    if (!m_pending)
        return true;
    if (!m_model) {
        qCWarning(lcApp) << "AICommentInspector: no model to write the note of" << m_uid;
        return false;
    }
    bool written = false;
    // The write reloads the editor from the model; that reload is not a second edit.
    m_loading = true;
    if (m_type == 0) {
        // The rich-text mark goes with the note; the list showing the task keeps its place.
        written = m_model->setRichTextNoteForUID(m_uid, m_comment, &m_itemGone);
    } else if (m_type == 1) {
        // The model writes project fields without asking; a read-only shared project is refused here.
        written = !m_model->isProjectReadOnly(false, m_uid)
            && m_model->setProjectCommentForProjectUID(m_uid, m_comment, &m_itemGone);
    } else {
        written = m_model->setContextCommentForContextUID(m_uid, m_comment, &m_itemGone);
    }
    m_loading = false;
    if (written)
        m_pending = false;
    if (written && m_type == 1)
        emit projectCommentUpdated(m_uid);
    else if (written && m_type == 2)
        emit contextCommentUpdated(m_uid);
    return written;
}

void AICommentInspector::requestClose()
{
    emit closeRequested(m_uid);
}

void AICommentInspector::CloseButtonClicked()
{
    if (mayClose())
        emit closeRequested(m_uid);
}

bool AICommentInspector::mayClose()
{
    flushTyping();
    // Closed again with nothing typed since a refusal: the note of an item that is gone is let go;
    // any other is tried once more, and let go when it is refused again.
    const bool closedAgain = std::exchange(m_closeRefused, false);
    if (closedAgain && m_itemGone) {
        m_pending = false;
        return true;
    }
    m_itemGone = false;
    if (saveCachedUpdate() || !m_model)
        return true;
    if (closedAgain) {
        m_pending = false;
        return true;
    }
    // The write told why; the text stays on screen, to be saved again or copied.
    m_closeRefused = true;
    return false;
}

void AICommentInspector::flushTyping()
{
    // The editor reports typing once it pauses: what it still holds back is taken first (not
    // while loading, where a report would be taken for the load and dropped).
    if (!m_loading && m_view && m_view->rootObject())
        QMetaObject::invokeMethod(m_view->rootObject(), "flushPendingEdit", Qt::DirectConnection);
}

void AICommentInspector::pinWindow()
{
    m_pinned = true;
    if (m_view)
        m_view->setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint);
    show();
}

void AICommentInspector::unpinWindow()
{
    m_pinned = false;
    if (m_view)
        m_view->setFlags(Qt::Tool | Qt::FramelessWindowHint);
    show();
}

int AICommentInspector::globalX() const
{
    return m_view ? m_view->x() : 0;
}

int AICommentInspector::globalY() const
{
    return m_view ? m_view->y() : 0;
}

void AICommentInspector::startMoveTrigger(int x, int y)
{
    m_mover.start(x, y);
}

void AICommentInspector::startResizeTrigger(int x, int y)
{
    m_resizePress = QPoint(x, y);
}

void AICommentInspector::moveTrigger(int x, int y)
{
    m_mover.move(x, y);
}

void AICommentInspector::resizeTrigger(int x, int y)
{
    QWindow *window = m_mover.window();
    if (!window || (x == m_resizePress.x() && y == m_resizePress.y()))
        return;
    const double s = uiScaleFactor();
    const int width = qMax(window->width() + (x - m_resizePress.x()), scaledPixels(s, 425));
    const int height = qMax(window->height() + (y - m_resizePress.y()), scaledPixels(s, 180));
    window->resize(width, height);
}

void AICommentInspector::hideCommentInspector()
{
    if (!mayClose()) {
        // The system's close has taken the window off the screen already.
        QTimer::singleShot(0, this, [this]() {
            if (m_view && m_closeRefused)
                m_view->show();
        });
        return;
    }
    hide();
    emit closeRequested(m_uid);
}

void AICommentInspector::windowActivationChanged()
{
    const bool active = m_view && m_view->isActive();
    if (m_view && m_view->rootObject())
        m_view->rootObject()->setProperty("windowGotFocus", active);
    // A text refused at the close waits for the next close, not for every change of the focus.
    if (!active && m_pending && !m_closeRefused)
        saveCachedUpdate();
}

void AICommentInspector::Resize(QSize newSize)
{
    qCDebug(lcApp) << "AICommentInspector::Resize" << newSize;
}
