/*
 * Shows a titled message in a small QML window that stays on top and can be dragged. The
 * constructor publishes the texts and the window as context properties and loads the page;
 * showAlertWithMessage later replaces the texts and brings the window forward. A drag starts with
 * startMoveTrigger, because moveTrigger measures from the point stored there.
 */
#include "aialertviewer.h"

#include "logcategories.h"
#include "xaglobalshandler.h"
#include "xaqmlhelper.h"
#include "xastartup.h"

#include <QQmlContext>
#include <QQmlEngine>

AIAlertViewer::AIAlertViewer(QWindow *parent)
    : QQuickView(parent)
{
    XAQMLHelper::setAppImportPath(engine());
    QQmlContext *context = rootContext();
    // Set before setSource, so the page's bindings find these names while it loads.
    context->setContextProperty(QStringLiteral("xaGlobalsHandler"), globalXAGlobalsHandler());
    context->setContextProperty(QStringLiteral("QtHandler"), this);
    context->setContextProperty(QStringLiteral("qtAlertTitle"), tr("Alert"));
    context->setContextProperty(QStringLiteral("qtAlertMessage"), tr("No notice yet."));
    context->setContextProperty(QStringLiteral("QtWindow"), this);

    // Plain pixels: the notice keeps its size at every UI scale factor.
    setResizeMode(QQuickView::SizeRootObjectToView);
    resize(300, 140);
    setSource(QUrl(XAQMLHelper::getPathFromQMLFolder(QStringLiteral("AlertViewer.qml"))));
    if (!errors().isEmpty())
        qCWarning(lcApp) << "++++++++++++" << errors().first().toString();
    setFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
}

AIAlertViewer::~AIAlertViewer()
{
    qCDebug(lcApp) << "AIAlertViewer::~AIAlertViewer()";
}

void AIAlertViewer::showAlertWithMessage(const QString &title, const QString &message)
{
    qCDebug(lcApp) << "AIAlertViewer::showAlertWithMessage" << title;
    // Taken before the texts change and set again afterwards, so a longer message does not leave
    // the window at another size.
    const QSize size = this->size();
    rootContext()->setContextProperty(QStringLiteral("qtAlertTitle"), title);
    rootContext()->setContextProperty(QStringLiteral("qtAlertMessage"), message);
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
    // Pressed at (10, 5) and now at (14, 8), the window moves by (4, 3).
    setPosition(position() + QPoint(x - m_pressPosition.x(), y - m_pressPosition.y()));
}

void AIAlertViewer::Resize(QSize newSize)
{
    qCDebug(lcApp) << "AIAlertViewer::Resize" << newSize;
}
