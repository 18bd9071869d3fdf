#include "xaqmlhelper.h"

#include "logcategories.h"
#include "xamydayhandler.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMetaObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QVariant>

namespace {

XAQMLHelper::NativeDialogFunction s_nativeDialog;

// One dialog at a time for the whole process: a second request nested inside the loop of the
// first would take over the root property and leave the first one unanswerable.
bool s_dialogOpen = false;

// One-button notices due while another dialog was open (a failed save during a question): nobody
// waits for their answer, so they wait for that dialog to close instead of being dropped.
struct Notice
{
    QString text, informativeText, buttonLabel;
    bool operator==(const Notice &other) const
    {
        return text == other.text && informativeText == other.informativeText && buttonLabel == other.buttonLabel;
    }
};
QList<Notice> s_waitingNotices;
bool s_noticesScheduled = false;

void showWaitingNotices()
{
    s_noticesScheduled = false;
    // A dialog opened meanwhile shows first; its closing calls again.
    while (!s_waitingNotices.isEmpty() && !s_dialogOpen) {
        const Notice notice = s_waitingNotices.takeFirst();
        XAQMLHelper().quickInfoDialog(notice.text, notice.informativeText, notice.buttonLabel);
    }
}

// Shown from the event loop once the closing request has returned to its caller.
void scheduleWaitingNotices()
{
    if (s_waitingNotices.isEmpty() || s_noticesScheduled || !QCoreApplication::instance())
        return;
    s_noticesScheduled = true;
    QTimer::singleShot(0, QCoreApplication::instance(), &showWaitingNotices);
}

const char *handlerProperty(XAQMLHelper::DialogKind kind)
{
    switch (kind) {
    case XAQMLHelper::InputDialog:
        return "messageInputHandler";
    case XAQMLHelper::RatingDialog:
        return "messageRatingInputHandler";
    case XAQMLHelper::MessageDialog:
        break;
    }
    return "messageDialogHandler";
}

const char *requestName(XAQMLHelper::DialogKind kind)
{
    switch (kind) {
    case XAQMLHelper::InputDialog:
        return "void XAQMLHelper::execInputForApplication";
    case XAQMLHelper::RatingDialog:
        return "void XAQMLHelper::execRatingInputForApplication";
    case XAQMLHelper::MessageDialog:
        break;
    }
    return "void XAQMLHelper::execDialogForApplication";
}

// After an answer the property holds 0 so the QML's test of it fails and a second delivery of
// the same answer is ignored. QML declares it as var; a typed object property only takes null.
void resetHandlerProperty(QObject *root, const char *name)
{
    if (!root)
        return;
    if (!root->setProperty(name, QVariant(0)))
        root->setProperty(name, QVariant::fromValue<QObject *>(nullptr));
}

bool propertyNames(QObject *root, const char *name, const QObject *bridge)
{
    return root && root->property(name).value<QObject *>() == bridge;
}

// Calls a QML function with up to ten values, directly on this thread.
bool invokeWithArguments(QObject *target, const char *function, const QVariantList &arguments)
{
    QGenericArgument argument[10];
    for (int i = 0; i < arguments.size() && i < 10; ++i)
        argument[i] = Q_ARG(QVariant, arguments.at(i));
    return QMetaObject::invokeMethod(target, function, Qt::DirectConnection, argument[0], argument[1],
                                     argument[2], argument[3], argument[4], argument[5], argument[6],
                                     argument[7], argument[8], argument[9]);
}

} // namespace

XAQMLHelper::XAQMLHelper(QObject *parent)
    : QObject(parent)
{
    // Callers often keep the bridge on the stack: the QML engine must never collect it.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
}

XAQMLHelper::~XAQMLHelper()
{
    if (m_loop) {
        // Deleted while waiting: let the request unwind; it notices through its guard.
        resetHandlerProperty(m_requestRoot.data(), handlerProperty(m_kind));
        m_loop->quit();
    }
}

void XAQMLHelper::setRootObject(QObject *root)
{
    qCDebug(lcApp) << "void XAQMLHelper::setRootObject(QObject *root)" << root;
    XAQmlUtil::setRootObject(root);
    if (root)
        registerAsUserPrompt();
}

void XAQMLHelper::registerAsUserPrompt()
{
    UserPrompt::setFactory([] { return std::make_unique<XAQMLHelper>(); });
}

void XAQMLHelper::setNativeDialogFunction(NativeDialogFunction function)
{
    s_nativeDialog = std::move(function);
    if (s_nativeDialog)
        registerAsUserPrompt();
}

int XAQMLHelper::execDialogForApplication(const QString &title, const QString &text,
                                          const QString &informativeText, const QString &detailedText,
                                          const QString &infoButtonLabel, const QString &cancelButtonLabel,
                                          const QString &confirmButtonLabel)
{
    qCDebug(lcApp) << "void XAQMLHelper::execDialogForApplication" << text << infoButtonLabel
                   << cancelButtonLabel << confirmButtonLabel;

    if (!rootObject() && s_nativeDialog && !s_dialogOpen && !m_loop) {
        // Before the main window exists the user is still told, natively.
        s_dialogOpen = true;
        const int answer = s_nativeDialog({ title, text, informativeText, detailedText, infoButtonLabel,
                                            cancelButtonLabel, confirmButtonLabel });
        s_dialogOpen = false;
        scheduleWaitingNotices();
        const int result = (answer == ConfirmButton || answer == InfoButton) ? answer : int(CancelButton);
        qCDebug(lcApp) << "void XAQMLHelper::execDialogForApplication END (native)" << result;
        return result;
    }

    return runRequest(MessageDialog, "prepMessageDialog", { title, text, informativeText, detailedText },
                      "showMessageDialogWithButtons", { infoButtonLabel, cancelButtonLabel, confirmButtonLabel });
}

int XAQMLHelper::execInputForApplication(const QString &title, const QString &text, const QString &informativeText,
                                         const QString &detailedText, const QString &infoButtonLabel,
                                         const QString &cancelButtonLabel, const QString &confirmButtonLabel,
                                         const QString &inputValue)
{
    qCDebug(lcApp) << "void XAQMLHelper::execInputForApplication" << text << inputValue;
    return runRequest(InputDialog, "prepInputDialog", { title, text, informativeText, detailedText, inputValue },
                      "showInputDialogWithButtons", { infoButtonLabel, cancelButtonLabel, confirmButtonLabel });
}

int XAQMLHelper::execRatingInputForApplication(const QString &title, const QString &text,
                                               const QString &informativeTextForLocalReview,
                                               const QString &informativeTextForAppStoreReview,
                                               const QString &replyText, const QString &detailedText,
                                               const QString &infoButtonLabel, const QString &cancelButtonLabel,
                                               const QString &confirmButtonLabel, const QString &reviewText,
                                               int initialRating)
{
    // The rating dialog shows its own buttons; the labels are not passed on.
    Q_UNUSED(infoButtonLabel)
    Q_UNUSED(cancelButtonLabel)
    Q_UNUSED(confirmButtonLabel)
    qCDebug(lcApp) << "void XAQMLHelper::execRatingInputForApplication" << text;
    return runRequest(RatingDialog, "prepRatingInputDialog",
                      { title, text, informativeTextForLocalReview, informativeTextForAppStoreReview, replyText,
                        detailedText, reviewText, initialRating },
                      "showRatingInputDialogWithDefaultButtons", {});
}

int XAQMLHelper::runRequest(DialogKind kind, const char *fillFunction, const QVariantList &fillArguments,
                            const char *showFunction, const QVariantList &showArguments)
{
    QObject *root = rootObject();
    if (!root) {
        qCDebug(lcApp) << "no QML root object, dialog not shown";
        return CancelButton;
    }
    if (s_dialogOpen || m_loop) {
        qCDebug(lcApp) << "a dialog is already open, request refused";
        return CancelButton;
    }

    const char *property = handlerProperty(kind);
    QEventLoop loop;
    s_dialogOpen = true;
    m_loop = &loop;
    m_kind = kind;
    m_result = CancelButton;
    m_answered = false;
    m_requestRoot = root;

    // A window that goes away before anyone answers ends the wait with cancel.
    connect(root, &QObject::destroyed, this, [this]() {
        if (m_loop && !m_answered) {
            m_result = CancelButton;
            m_answered = true;
            m_loop->quit();
        }
    });

    QPointer<XAQMLHelper> self(this);
    root->setProperty(property, QVariant::fromValue<QObject *>(this));

    bool shown = invokeWithArguments(root, fillFunction, fillArguments);
    if (shown && self && m_requestRoot)
        shown = invokeWithArguments(root, showFunction, showArguments);

    if (self && m_requestRoot && !shown) {
        // Nobody could ever answer a dialog that was not shown; waiting would hang the program.
        static const char *const kindWord[] = { "message", "input", "rating" };
        qCWarning(lcApp).nospace() << "the QML root has no " << kindWord[kind] << " dialog functions, dialog not shown";
        resetHandlerProperty(m_requestRoot.data(), property);
        m_answered = true;
        m_result = CancelButton;
    }

    if (self && !m_answered && m_requestRoot)
        loop.exec(QEventLoop::AllEvents);

    s_dialogOpen = false;
    scheduleWaitingNotices();
    if (!self) {
        qCDebug(lcApp) << requestName(kind) << "END (bridge deleted)";
        return CancelButton;
    }

    if (m_requestRoot) {
        disconnect(m_requestRoot.data(), &QObject::destroyed, this, nullptr);
        // An answer that came through another kind's slot leaves no stale handler behind.
        if (propertyNames(m_requestRoot.data(), property, this))
            resetHandlerProperty(m_requestRoot.data(), property);
    }
    m_loop = nullptr;
    m_requestRoot = nullptr;
    const int result = m_answered ? m_result : int(CancelButton);

    qCDebug(lcApp) << requestName(kind) << "END " << result;
    return result;
}

void XAQMLHelper::quickInfoDialog(const QString &text, const QString &informativeText, const QString &buttonLabel)
{
    qCDebug(lcApp) << "void XAQMLHelper::quickInfoDialog(QString text, QString informativeText, QString buttonLabel)";
    if (s_dialogOpen || m_loop) {
        const Notice notice { text, informativeText, buttonLabel };
        if (!s_waitingNotices.contains(notice))
            s_waitingNotices.append(notice);
        qCDebug(lcApp) << "a dialog is open, the notice waits for it to close";
        return;
    }
    execDialogForApplication(text, text, informativeText, QString(), QString(), QString(), buttonLabel);
}

QVariant XAQMLHelper::callRootGetter(const char *function)
{
    QObject *root = rootObject();
    if (!root || m_loop)
        return QVariant();
    QVariant value;
    if (!QMetaObject::invokeMethod(root, function, Qt::DirectConnection, Q_RETURN_ARG(QVariant, value)))
        return QVariant();
    return value;
}

QString XAQMLHelper::inputGetLastValue()
{
    return callRootGetter("inputGetLastValue").toString();
}

QString XAQMLHelper::ratingInputGetLastRatingValue()
{
    return callRootGetter("ratingInputGetLastRatingValue").toString();
}

QString XAQMLHelper::ratingInputGetLastReviewValue()
{
    return callRootGetter("ratingInputGetLastReviewValue").toString();
}

QString XAQMLHelper::ratingInputGetLastReplyValue()
{
    return callRootGetter("ratingInputGetLastReplyValue").toString();
}

bool XAQMLHelper::ratingInputGetLastRateOnAppStoreValue()
{
    return callRootGetter("ratingInputGetLastRateOnAppStoreValue").toBool();
}

void XAQMLHelper::dialogInfoButtonClicked()
{
    qCDebug(lcApp) << "void XAQMLHelper::dialogInfoButtonClicked()";
    finish(MessageDialog, InfoButton);
}

void XAQMLHelper::dialogCancelButtonClicked()
{
    qCDebug(lcApp) << "void XAQMLHelper::dialogCancelButtonClicked()";
    finish(MessageDialog, CancelButton);
}

void XAQMLHelper::dialogConfirmButtonClicked()
{
    qCDebug(lcApp) << "void XAQMLHelper::dialogConfirmButtonClicked()";
    finish(MessageDialog, ConfirmButton);
}

void XAQMLHelper::inputInfoButtonClicked()
{
    qCDebug(lcApp) << "void XAQMLHelper::inputInfoButtonClicked()";
    finish(InputDialog, InfoButton);
}

void XAQMLHelper::inputCancelButtonClicked()
{
    qCDebug(lcApp) << "void XAQMLHelper::inputCancelButtonClicked()";
    finish(InputDialog, CancelButton);
}

void XAQMLHelper::inputConfirmButtonClicked()
{
    qCDebug(lcApp) << "void XAQMLHelper::inputConfirmButtonClicked()";
    finish(InputDialog, ConfirmButton);
}

void XAQMLHelper::ratingInputInfoButtonClicked()
{
    qCDebug(lcApp) << "void XAQMLHelper::ratingInputInfoButtonClicked()";
    finish(RatingDialog, InfoButton);
}

void XAQMLHelper::ratingInputCancelButtonClicked()
{
    qCDebug(lcApp) << "void XAQMLHelper::ratingInputCancelButtonClicked()";
    finish(RatingDialog, CancelButton);
}

void XAQMLHelper::ratingInputConfirmButtonClicked()
{
    qCDebug(lcApp) << "void XAQMLHelper::ratingInputConfirmButtonClicked()";
    finish(RatingDialog, ConfirmButton);
}

void XAQMLHelper::finish(DialogKind kind, int result)
{
    QObject *root = m_requestRoot ? m_requestRoot.data() : rootObject();
    if (!root)
        return;
    const char *property = handlerProperty(kind);

    // Only the first answer of a waiting request counts; a second delivery only resets the
    // property, and only while it still names this bridge (it may belong to a newer dialog).
    if (!m_loop) {
        if (propertyNames(root, property, this))
            resetHandlerProperty(root, property);
        return;
    }
    if (kind == m_kind || propertyNames(root, property, this))
        resetHandlerProperty(root, property);
    if (m_answered)
        return;
    m_result = result;
    m_answered = true;
    m_loop->quit();
}

void XAQMLHelper::showMyDayView()
{
    qCDebug(lcApp) << "void XAQMLHelper::showMyDayView()";
    globalShowMyDayView(QString());
}

void XAQMLHelper::toggleMyDayView()
{
    qCDebug(lcApp) << "void XAQMLHelper::toggleMyDayView()";
    globalToggleMyDayView(QString());
}
