#include "xaqmlhelper.h"

#include "logcategories.h"

#include <QEventLoop>
#include <QMetaObject>
#include <QQmlEngine>
#include <QVariant>

namespace {

QPointer<QObject> s_rootObject;

// One dialog at a time for the whole process: a second request nested inside the loop of the
// first would take over the root property and leave the first one unanswerable.
bool s_dialogOpen = false;

const char kMessageDialogHandler[] = "messageDialogHandler";

// After an answer the property holds 0 so the QML's test of it fails and a second delivery of
// the same answer is ignored. QML declares it as var; a typed object property only takes null.
void resetHandlerProperty(QObject *root, const char *name)
{
    if (!root)
        return;
    if (!root->setProperty(name, QVariant(0)))
        root->setProperty(name, QVariant::fromValue<QObject *>(nullptr));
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
        resetHandlerProperty(m_requestRoot.data(), kMessageDialogHandler);
        m_loop->quit();
    }
}

void XAQMLHelper::setRootObject(QObject *root)
{
    qCDebug(lcApp) << "void XAQMLHelper::setRootObject(QObject *root)" << root;
    s_rootObject = root;
}

QObject *XAQMLHelper::rootObject()
{
    return s_rootObject.data();
}

int XAQMLHelper::execDialogForApplication(const QString &title, const QString &text,
                                          const QString &informativeText, const QString &detailedText,
                                          const QString &infoButtonLabel, const QString &cancelButtonLabel,
                                          const QString &confirmButtonLabel)
{
    qCDebug(lcApp) << "void XAQMLHelper::execDialogForApplication" << text << infoButtonLabel
                   << cancelButtonLabel << confirmButtonLabel;

    QObject *root = s_rootObject.data();
    if (!root) {
        qCDebug(lcApp) << "no QML root object, dialog not shown";
        return CancelButton;
    }
    if (s_dialogOpen || m_loop) {
        qCDebug(lcApp) << "a dialog is already open, request refused";
        return CancelButton;
    }

    QEventLoop loop;
    s_dialogOpen = true;
    m_loop = &loop;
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
    root->setProperty(kMessageDialogHandler, QVariant::fromValue<QObject *>(this));

    bool shown = QMetaObject::invokeMethod(root, "prepMessageDialog", Q_ARG(QVariant, title),
                                           Q_ARG(QVariant, text), Q_ARG(QVariant, informativeText),
                                           Q_ARG(QVariant, detailedText));
    if (shown && self && m_requestRoot) {
        shown = QMetaObject::invokeMethod(root, "showMessageDialogWithButtons", Q_ARG(QVariant, infoButtonLabel),
                                          Q_ARG(QVariant, cancelButtonLabel),
                                          Q_ARG(QVariant, confirmButtonLabel));
    }

    if (self && m_requestRoot && !shown) {
        // Nobody could ever answer a dialog that was not shown; waiting would hang the program.
        qCWarning(lcApp) << "the QML root has no message dialog functions, dialog not shown";
        resetHandlerProperty(m_requestRoot.data(), kMessageDialogHandler);
        m_answered = true;
        m_result = CancelButton;
    }

    if (self && !m_answered && m_requestRoot)
        loop.exec(QEventLoop::AllEvents);

    s_dialogOpen = false;
    if (!self) {
        qCDebug(lcApp) << "void XAQMLHelper::execDialogForApplication END (bridge deleted)";
        return CancelButton;
    }

    if (m_requestRoot)
        disconnect(m_requestRoot.data(), &QObject::destroyed, this, nullptr);
    m_loop = nullptr;
    m_requestRoot = nullptr;
    const int result = m_answered ? m_result : int(CancelButton);

    qCDebug(lcApp) << "void XAQMLHelper::execDialogForApplication END " << result;
    return result;
}

void XAQMLHelper::quickInfoDialog(const QString &text, const QString &informativeText, const QString &buttonLabel)
{
    qCDebug(lcApp) << "void XAQMLHelper::quickInfoDialog(QString text, QString informativeText, QString buttonLabel)";
    execDialogForApplication(text, text, informativeText, QString(), QString(), QString(), buttonLabel);
}

void XAQMLHelper::dialogConfirmButtonClicked()
{
    qCDebug(lcApp) << "void XAQMLHelper::dialogConfirmButtonClicked()";
    finish(ConfirmButton);
}

void XAQMLHelper::dialogCancelButtonClicked()
{
    qCDebug(lcApp) << "void XAQMLHelper::dialogCancelButtonClicked()";
    finish(CancelButton);
}

void XAQMLHelper::dialogInfoButtonClicked()
{
    qCDebug(lcApp) << "void XAQMLHelper::dialogInfoButtonClicked()";
    finish(InfoButton);
}

void XAQMLHelper::finish(int result)
{
    QObject *root = m_requestRoot ? m_requestRoot.data() : s_rootObject.data();
    if (!root)
        return;

    // Only the first answer of a waiting request counts; a second delivery only resets the
    // property, and only while it still names this bridge (it may belong to a newer dialog).
    if (!m_loop) {
        if (root->property(kMessageDialogHandler).value<QObject *>() == this)
            resetHandlerProperty(root, kMessageDialogHandler);
        return;
    }
    resetHandlerProperty(root, kMessageDialogHandler);
    if (m_answered)
        return;
    m_result = result;
    m_answered = true;
    m_loop->quit();
}
