/*
 * Shows one QML page in a small window, either as a plain notice or as a question with two
 * buttons. The constructor publishes the texts and this object to the page and loads it once;
 * later calls only replace the texts and show the window again. m_asking marks an open question,
 * and answerQuestion() and the visibility handler both consult it, so a question yields at most
 * one answered() signal.
 */
#include "aialertviewer.h"

#include "logcategories.h"
#include "xaglobalshandler.h"
#include "xaqmlutil.h"

#include <QQmlContext>
#include <QQmlEngine>

AIAlertViewer::AIAlertViewer(QWindow *parent)
    : QQuickView(parent)
{
    // The import path and the context properties are set before setSource(), so the page finds
    // them when its bindings are first evaluated.
    XAQmlUtil::setAppImportPath(engine());
    QQmlContext *context = rootContext();
    context->setContextProperty(QStringLiteral("xaGlobalsHandler"), globalXAGlobalsHandler());
    context->setContextProperty(QStringLiteral("QtHandler"), this);
    context->setContextProperty(QStringLiteral("qtAlertTitle"), tr("Alert"));
    context->setContextProperty(QStringLiteral("qtAlertMessage"), tr("No notice yet."));
    context->setContextProperty(QStringLiteral("QtWindow"), this);
    context->setContextProperty(QStringLiteral("qtAlertAllowText"), QString());
    context->setContextProperty(QStringLiteral("qtAlertRefuseText"), QString());

    // Plain pixels: the notice keeps its size at every UI scale factor.
    setResizeMode(QQuickView::SizeRootObjectToView);
    resize(300, 140);
    setSource(QUrl(XAQmlUtil::getPathFromQMLFolder(QStringLiteral("AlertViewer.qml"))));
    if (!errors().isEmpty())
        qCWarning(lcApp) << "++++++++++++" << errors().first().toString();
    setFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
    // Closed by Escape or its close area while it asks: the answer is no.
    connect(this, &QWindow::visibleChanged, this, [this](bool visible) {
        // Hiding from answerQuestion() or withdrawQuestion() also lands here, but both clear
        // m_asking first, so only a hide from elsewhere counts as a refusal.
        if (!visible && m_asking)
            answerQuestion(false);
    });
}

AIAlertViewer::~AIAlertViewer()
{
    qCDebug(lcApp) << "AIAlertViewer::~AIAlertViewer()";
}

void AIAlertViewer::showAlertWithMessage(const QString &title, const QString &message)
{
    qCDebug(lcApp) << "AIAlertViewer::showAlertWithMessage" << title;
    // A notice that replaces an open question drops it: answered() is not emitted for it.
    m_asking = false;
    showWithTexts(title, message, QString(), QString());
}

void AIAlertViewer::askWithMessage(const QString &title, const QString &message, const QString &allowText,
                                   const QString &refuseText)
{
    qCDebug(lcApp) << "AIAlertViewer::askWithMessage" << title;
    m_asking = true;
    showWithTexts(title, message, allowText, refuseText);
}

void AIAlertViewer::withdrawQuestion()
{
    if (!m_asking)
        return;
    // Must precede hide(), or the visibility handler would report a refusal.
    m_asking = false;
    hide();
}

void AIAlertViewer::answerQuestion(bool allowed)
{
    if (!m_asking)
        return;
    m_asking = false;
    hide();
    emit answered(allowed);
}

void AIAlertViewer::showWithTexts(const QString &title, const QString &message, const QString &allowText,
                                  const QString &refuseText)
{
    // Taken before the texts change and set again afterwards, so a longer message does not leave
    // the window at another size.
    const QSize size = this->size();
    QQmlContext *context = rootContext();
    context->setContextProperty(QStringLiteral("qtAlertTitle"), title);
    context->setContextProperty(QStringLiteral("qtAlertMessage"), message);
    context->setContextProperty(QStringLiteral("qtAlertAllowText"), allowText);
    context->setContextProperty(QStringLiteral("qtAlertRefuseText"), refuseText);
    resize(size);
    show();
    raise();
    // A tool window is not activated by showing it; without the keyboard focus Escape would not
    // reach the page.
    requestActivate();
}

void AIAlertViewer::startMoveTrigger(int x, int y)
{
    m_pressPosition = QPoint(x, y);
}

void AIAlertViewer::moveTrigger(int x, int y)
{
    if (x == m_pressPosition.x() && y == m_pressPosition.y())
        return;
    // The window shifts by the distance from the press point: pressed at (10, 8) and now at (15,
    // 6), it moves by (5, -2).
    setPosition(position() + QPoint(x - m_pressPosition.x(), y - m_pressPosition.y()));
}

void AIAlertViewer::Resize(QSize newSize)
{
    qCDebug(lcApp) << "AIAlertViewer::Resize" << newSize;
}
