#include "aiquickaddinspector.h"

#include "actionmodel.h"
#include "aiactiondockwidget.h"
#include "aicommentinspectorhandler.h"
#include "contextmodel.h"
#include "logcategories.h"
#include "uiscalefactor.h"
#include "xadbhelper.h"
#include "xaglobalshandler.h"
#include "xaprivatecloudsynccontroller.h"
#include "xaqmlhelper.h"
#include "xawindowplacement.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlIncubator>
#include <QQuickItem>
#include <QScreen>
#include <QSettings>
#include <QSurfaceFormat>
#include <QSet>
#include <QSqlQuery>
#include <QTextDocument>
#include <QTimer>

#include <utility>

namespace {
// Placeholder uids held by the live instances.
QSet<QString> &placeholdersInUse()
{
    static QSet<QString> inUse;
    return inUse;
}

QString claimPlaceholderUID()
{
    QString uid = AIQuickAddInspector::defaultPlaceholderUID();
    for (int n = 2; placeholdersInUse().contains(uid); ++n)
        uid = AIQuickAddInspector::defaultPlaceholderUID() + QLatin1Char(' ') + QString::number(n);
    placeholdersInUse().insert(uid);
    return uid;
}

// No text and no picture: nothing worth storing as the task's note.
bool isEmptyNote(const QString &note)
{
    if (note.trimmed().isEmpty())
        return true;
    if (!Qt::mightBeRichText(note) || note.contains(QLatin1String("<img"), Qt::CaseInsensitive))
        return false;
    QTextDocument document;
    document.setHtml(note);
    return document.toPlainText().trimmed().isEmpty();
}
}

class AIQuickAddInspector::Incubator : public QQmlIncubator
{
public:
    explicit Incubator(AIQuickAddInspector *view)
        : QQmlIncubator(Asynchronous)
        , m_view(view)
    {
    }

protected:
    void statusChanged(Status status) override
    {
        if (status == Ready)
            m_view->sceneMade(object());
        else if (status == Error)
            m_view->sceneMade(nullptr);
    }

private:
    AIQuickAddInspector *m_view;
};

void AIQuickAddInspector::SliceController::incubatingObjectCountChanged(int count)
{
    if (count > 0 && !m_timer) {
        m_timer = startTimer(0);
    } else if (count == 0 && m_timer) {
        killTimer(m_timer);
        m_timer = 0;
    }
}

void AIQuickAddInspector::SliceController::timerEvent(QTimerEvent *)
{
    incubateFor(kSliceMs);
}

QString AIQuickAddInspector::placeholderUIDForSender(const QObject *sender)
{
    return ContextModel::placeholderUIDForSender(sender);
}

AIQuickAddInspector::AIQuickAddInspector(int inspectorStyle, QWindow *parent, Build build)
    : QQuickView(parent)
    , m_inspectorStyle(inspectorStyle)
    , m_placeholderUID(claimPlaceholderUID())
{
    setProperty("_q_windowsDropShadow", true);
    create();

    m_noteHandler = new AICommentInspectorHandler;
    m_globalsHandler = new XAGlobalsHandler;

    connect(this, &QQuickWindow::activeChanged, this, &AIQuickAddInspector::windowActivationChanged);

    removeQuickAddTemps(false);
    createPropertiesView(build);
    readSettings();
}

AIQuickAddInspector::~AIQuickAddInspector()
{
    // A scene half made goes before the engine.
    m_incubator.reset();
    placeholdersInUse().remove(m_placeholderUID);
    delete m_noteHandler;
    delete m_globalsHandler;
}

void AIQuickAddInspector::createPropertiesView(Build build)
{
    m_loading = true;
    setResizeMode(QQuickView::SizeRootObjectToView);
    XAQMLHelper::setAppImportPath(engine());

    QQmlContext *context = rootContext();
    context->setContextProperty(QStringLiteral("xaGlobalsHandler"), m_globalsHandler);
    context->setContextProperty(QStringLiteral("QtHandler"), this);
    context->setContextProperty(QStringLiteral("QtWindowHandler"), this);
    context->setContextProperty(QStringLiteral("QtCommentHandler"), m_noteHandler);
    context->setContextProperty(QStringLiteral("qtPixelScaleFactor"), uiScaleFactor());
    context->setContextProperty(QStringLiteral("contextModel"), QString());
    context->setContextProperty(QStringLiteral("qtInputTitle"), tr("Quick Add Window"));
    context->setContextProperty(QStringLiteral("qtWindowGotFocus"), QStringLiteral("0"));
    context->setContextProperty(QStringLiteral("qtItemType"), QStringLiteral("T"));
    context->setContextProperty(QStringLiteral("qtItemUID"), QString());
    context->setContextProperty(QStringLiteral("qtItemTitle"), QString());

    // A frameless tool window: it draws its own title bar, and unlike a tool tip it takes the
    // keyboard focus when it is activated or clicked.
    setFlags(Qt::Tool | Qt::FramelessWindowHint);
    QSurfaceFormat surface = format();
    surface.setAlphaBufferSize(8);
    setFormat(surface);
    setClearBeforeRendering(true);
    setColor(Qt::transparent);

    const QUrl source(XAQMLHelper::getPathFromQMLFolder(QStringLiteral("AIQuickAddInspector.qml")));
    if (build == Build::AtOnce) {
        setSource(source);
        sceneMade(rootObject());
        return;
    }
    engine()->setIncubationController(&m_sliceController);
    m_component = new QQmlComponent(engine(), source, QQmlComponent::Asynchronous, this);
    componentLoaded();
}

void AIQuickAddInspector::componentLoaded()
{
    if (m_component->isLoading()) {
        connect(m_component, &QQmlComponent::statusChanged, this, &AIQuickAddInspector::componentLoaded,
                Qt::UniqueConnection);
        return;
    }
    disconnect(m_component, &QQmlComponent::statusChanged, this, &AIQuickAddInspector::componentLoaded);
    if (m_component->isError()) {
        sceneMade(nullptr);
        return;
    }
    m_incubator = std::make_unique<Incubator>(this);
    m_component->create(*m_incubator, rootContext());
}

void AIQuickAddInspector::finishBuilding()
{
    if (m_built || !m_component)
        return;
    if (m_component->isLoading()) {
        // Waits for the loader thread's compilation of the scene.
        disconnect(m_component, &QQmlComponent::statusChanged, this, &AIQuickAddInspector::componentLoaded);
        m_component->loadUrl(m_component->url(), QQmlComponent::PreferSynchronous);
        componentLoaded();
    }
    if (m_incubator && m_incubator->isLoading())
        m_incubator->forceCompletion();
}

void AIQuickAddInspector::sceneMade(QObject *root)
{
    if (m_component) {
        // The view takes the component as its own.
        setContent(m_component->url(), m_component, root);
        // The window's own controller fits later incubation around its frames.
        QTimer::singleShot(0, this, [this]() { engine()->setIncubationController(incubationController()); });
    }
    if (!errors().isEmpty())
        qCWarning(lcApp) << "++++++++++++" << errors().first().toString();
    m_noteHandler->setEditorItem(rootObject());
    m_loading = false;
    m_built = true;
    if (std::exchange(m_retargetWhenBuilt, false))
        showForProject(m_targetProjectUID, false, 0, 0, false);
    emit built();
}

void AIQuickAddInspector::readSettings()
{
    const double s = uiScaleFactor();
    const int defaultX = scaledPixels(s, 80);
    const int defaultY = scaledPixels(s, 120);
    const int width = scaledPixels(s, 500);
    const int height = scaledPixels(s, 470);
    int x = 0;
    int y = 0;
    if (m_inspectorStyle == 0) {
        QSettings settings;
        x = settings.value(QStringLiteral("QuickAddInspector/x"), defaultX).toInt();
        y = settings.value(QStringLiteral("QuickAddInspector/y"), defaultY).toInt();
    }
    QRect available(0, 0, 1024, 768);
    if (QScreen *windowScreen = screen() ? screen() : QGuiApplication::primaryScreen())
        available = windowScreen->availableGeometry();
    if (x > available.width() - width)
        x = defaultX;
    if (y > available.height() - height)
        y = defaultY;
    // At a large scale on a small screen even the default place reaches below the screen.
    XAWindowPlacement::fitIntoScreen(this, QRect(x, y, width, height));
}

void AIQuickAddInspector::writeSettings()
{
    qCDebug(lcApp) << "quick add geometry" << x() << y() << width() << height();
    if (m_inspectorStyle != 0)
        return;
    QSettings settings;
    settings.setValue(QStringLiteral("QuickAddInspector/x"), x());
    settings.setValue(QStringLiteral("QuickAddInspector/y"), y());
    XADBHelper::syncSettings(settings);
}

void AIQuickAddInspector::showForProject(const QString &projectuid, bool activate, int x, int y, bool asPopover)
{
    if (!m_built && !activate && !asPopover) {
        m_hideOnDeactivation = false;
        m_targetProjectUID = projectuid;
        m_retargetWhenBuilt = true;
        return;
    }
    m_retargetWhenBuilt = false;
    finishBuilding();
    m_hideOnDeactivation = asPopover;
    m_loading = true;
    emit loadItemStarting();
    // The footer names where the task will land, which for a view is the inbox.
    const QString destination = AIActionDockWidget::quickTaskTarget(projectuid);
    // The project's own name: the list's header name would be "Search Results" or "Filtered by
    // Project" while a search or a scope filter is shown, though the task lands in the project.
    QString title;
    if (m_model)
        title = m_model->projectDisplayName(destination, true);
    if (title.isEmpty() && destination == QLatin1String("GLOBAL INBOX"))
        title = tr("Inbox");
    if (QQuickItem *root = rootObject())
        QMetaObject::invokeMethod(root, "setProjectTitle", Q_ARG(QVariant, title));
    m_targetProjectUID = projectuid;
    m_loading = false;

    if (x != 0)
        XAWindowPlacement::fitIntoScreen(this, QRect(x - width() / 2, y, width(), height()));
    else
        XAWindowPlacement::fitIntoScreen(this, geometry());

    if (asPopover) {
        if (QQuickItem *root = rootObject())
            root->setProperty("pickerShowHandle", true);
        QTimer::singleShot(50, this, &AIQuickAddInspector::_show);
    } else if (activate) {
        show();
        raise();
        requestActivate();
        if (QQuickItem *root = rootObject())
            QMetaObject::invokeMethod(root, "activateInputFocus");
    }
}

void AIQuickAddInspector::setModel(ActionModel *model)
{
    m_model = model;
}

ActionModel *AIQuickAddInspector::model() const
{
    return m_model.data();
}

bool AIQuickAddInspector::placeholderContextsLeft(const QString &uid)
{
    QSqlQuery query(XADBHelper::masterDatabase());
    // Unread counts as left: the delete then runs as it always did.
    return !XADBHelper::execQuery(query, QStringLiteral("select 1 from aiitemcontext where itemuid=? limit 1"), { uid })
        || query.next();
}

void AIQuickAddInspector::removeQuickAddTemps(bool reloadContextUI)
{
    // Only this instance's placeholder: the other instance may be holding contexts of its own.
    // Placeholder assignments are never synchronised, so there is no change log. A new window
    // writes only where something was left: the write would wait for a long read elsewhere.
    if (XADBHelper::masterDatabase().isOpen() && (reloadContextUI || placeholderContextsLeft(m_placeholderUID))) {
        XADBHelper::runSQLNoLog(QStringLiteral("delete from aiitemcontext where itemuid=?"), { m_placeholderUID });
    }
    if (reloadContextUI)
        setItemCountForContextUIDChanged(m_placeholderUID);
}

void AIQuickAddInspector::libraryReplaced(bool otherLibrary)
{
    // The picked contexts wait as placeholder rows of the library before; the new one may hold
    // left-overs of its own, which were never ticked here.
    if (otherLibrary)
        removeQuickAddTemps(false);
    // The pickers read the library open now, their filter text kept.
    for (auto it = m_contextModels.cbegin(); it != m_contextModels.cend(); ++it) {
        if (QObject *picker = XAQMLHelper::findDescendant(rootObject(), it.key()))
            QMetaObject::invokeMethod(picker, "reloadContextListForCurrentFilter");
    }
}

void AIQuickAddInspector::addTypedTask()
{
    QQuickItem *root = isVisible() ? rootObject() : nullptr;
    QObject *page = root ? XAQMLHelper::findDescendant(root, QStringLiteral("taskPage_")) : nullptr;
    QObject *title = page ? XAQMLHelper::findDescendant(page, QStringLiteral("titleInput")) : nullptr;
    if (!title || !page->property("visible").toBool() || title->property("text").toString().trimmed().isEmpty())
        return;
    QMetaObject::invokeMethod(root, "doOp", Q_ARG(QVariant, QStringLiteral("add")), Q_ARG(QVariant, QString()));
}

void AIQuickAddInspector::quickAddRequested(QString text)
{
    emit quickAddList(m_targetProjectUID, text);
    if (QQuickItem *root = rootObject())
        QMetaObject::invokeMethod(root, "doOp", Q_ARG(QVariant, QStringLiteral("clear")), Q_ARG(QVariant, QString()));
}

void AIQuickAddInspector::clearInputs()
{
    // The QML's clear takes the placeholder contexts and the review date; the start and due
    // dates go too, so that the next task does not inherit them unseen.
    if (QQuickItem *root = rootObject())
        QMetaObject::invokeMethod(root, "doOp", Q_ARG(QVariant, QStringLiteral("clear")), Q_ARG(QVariant, QString()));
    removeQuickAddTemps(true);
    m_reviewDate.clear();
    m_startDate.clear();
    m_endDate.clear();
    if (QQuickItem *root = rootObject())
        root->setProperty("itemSQLDTS", QString());
}

void AIQuickAddInspector::quickAddTaskRequested(QString title, QString comment)
{
    if (title.isEmpty()) {
        XAQMLHelper dialog;
        const int answer = dialog.execDialogForApplication(
            tr("Empty Task Title"), tr("Empty Task Title"),
            tr("Please enter a task title. Quick Add will not create tasks with empty titles."), QString(), QString(),
            QString(), tr("Close"));
        qCDebug(lcApp) << "DIALOG RETURN VALUE: " << answer;
        return;
    }
    // An editor left empty still hands over its rich-text frame: that is no note.
    if (isEmptyNote(comment))
        comment.clear();
    setProperty(ContextModel::quickAddRefusedProperty(), false);
    emit quickAddTask(m_targetProjectUID, title, comment, m_reviewDate, m_startDate, m_endDate);
    // Not stored: the title, note, dates and contexts picked stay, to be added again.
    if (property(ContextModel::quickAddRefusedProperty()).toBool())
        return;
    clearInputs();
}

void AIQuickAddInspector::dateChanged(QString field, QString sqldts, bool updateProject)
{
    Q_UNUSED(updateProject)
    if (m_loading)
        return;
    if (field == QLatin1String("review_dt"))
        m_reviewDate = sqldts;
    else if (field == QLatin1String("start_dt"))
        m_startDate = sqldts;
    else if (field == QLatin1String("end_dt"))
        m_endDate = sqldts;
    if (QQuickItem *root = rootObject())
        root->setProperty("itemSQLDTS", sqldts);
}

void AIQuickAddInspector::setItemCountForContextUIDChanged(QString contextUID)
{
    qCDebug(lcApp) << "void AIQuickAddInspector::setItemCountForContextUIDChanged(QString contextUID)" << contextUID;
}

void AIQuickAddInspector::reviewDataChanged()
{
    qCDebug(lcApp) << "void AIQuickAddInspector::reviewDataChanged()";
}

void AIQuickAddInspector::startMoveTrigger(int x, int y)
{
    m_mover.start(x, y);
}

void AIQuickAddInspector::moveTrigger(int x, int y)
{
    m_mover.move(x, y);
}

void AIQuickAddInspector::show()
{
    QTimer::singleShot(50, this, &AIQuickAddInspector::_show);
}

void AIQuickAddInspector::_show()
{
    finishBuilding();
    update();
    QQuickView::show();
    // Activation asked before the window was mapped is lost: ask again once it shows, so the typed
    // title reaches it.
    raise();
    requestActivate();
}

void AIQuickAddInspector::hide()
{
    QQuickView::hide();
    writeSettings();
}

void AIQuickAddInspector::closeAllPicker()
{
    qCDebug(lcApp) << "void AIQuickAddInspector::closeAllPicker()";
}

void AIQuickAddInspector::closeAllPickers()
{
    qCDebug(lcApp) << "void AIQuickAddInspector::closeAllPickers()";
}

void AIQuickAddInspector::windowActivationChanged()
{
    if (isActive()) {
        rootContext()->setContextProperty(QStringLiteral("qtWindowGotFocus"), QStringLiteral("1"));
        return;
    }
    rootContext()->setContextProperty(QStringLiteral("qtWindowGotFocus"), QStringLiteral("0"));
    if (m_hideOnDeactivation)
        hide();
}

void AIQuickAddInspector::resetContextModelForSelector(QString selector, QString contextType, QString filter,
                                                       bool displayForTask)
{
    Q_UNUSED(displayForTask)   // the task being typed is always a task
    qCDebug(lcApp) << "void AIQuickAddInspector::resetContextModelForSelector" << selector << contextType;
    QObject *picker = XAQMLHelper::findDescendant(rootObject(), selector);
    if (!picker)
        return;
    auto *model = new ContextModel(XADBHelper::masterDatabase(), m_placeholderUID, contextType, this, 0, filter);
    model->setIsDarkCheckBoxStyle(true);
    if (m_model)
        model->setPrivateCloudSyncController(m_model->privateCloudSyncController());
    picker->setProperty("contextModel", QVariant::fromValue<QObject *>(model));
    model->setNeedsRefresh();

    // The picker builds a new model on every keystroke of its filter; the replaced one goes once
    // the picker has let go of it.
    QPointer<ContextModel> previous = m_contextModels.value(selector);
    m_contextModels.insert(selector, model);
    if (previous)
        previous->deleteLater();
}

void AIQuickAddInspector::filterDisplayContentBy(QString selector, QString contextType, QString text,
                                                 bool displayForTask)
{
    resetContextModelForSelector(selector, contextType, text, displayForTask);
}

void AIQuickAddInspector::setContextModelInvalidated()
{
    emit contextModelInvalidated();
}

void AIQuickAddInspector::contextAssignmentChanged(QString uid)
{
    qCDebug(lcApp) << "void AIQuickAddInspector::contextAssignmentChanged(QString uid)" << uid;
}

int AIQuickAddInspector::pickerButtonRadius()
{
    return 0;
}

int AIQuickAddInspector::buttonRadius()
{
    return 0;
}

int AIQuickAddInspector::rootObjectWidth()
{
    QQuickItem *root = rootObject();
    return root ? root->property("width").toInt() : 0;
}

void AIQuickAddInspector::mousePressEvent(QMouseEvent *event)
{
    QQuickView::mousePressEvent(event);
}

void AIQuickAddInspector::keyPressEvent(QKeyEvent *event)
{
    QQuickView::keyPressEvent(event);
    // Escape closes the window wherever the focus is, as Cancel does: the scene's fields take it
    // first (an open picker or an edit may use it), but none of them may keep the window open.
    if (event->key() == Qt::Key_Escape && isVisible())
        hide();
}
