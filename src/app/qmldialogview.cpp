/*
 * Gives QML dialogs a common start-up: setupView() publishes the context properties, lets the
 * subclass size the window, places it, loads the page and then calls pageLoaded(). Setting the map
 * widget publishes the properties again, before or after loading.
 */
#include "qmldialogview.h"

#include "aiactionmapwidget.h"
#include "logcategories.h"
#include "uiscalefactor.h"
#include "xaglobalshandler.h"
#include "xaqmlhelper.h"
#include "xawindowplacement.h"
#include "xastartup.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlError>

QmlDialogView::QmlDialogView(const QString &qmlFileName, QWindow *parent)
    : QQuickView(parent)
    , m_qmlFileName(qmlFileName)
{
}

void QmlDialogView::setActionMapWidget(AIActionMapWidget *mapWidget)
{
    m_mapWidget = mapWidget;
    publishContextProperties();
}

AIActionMapWidget *QmlDialogView::actionMapWidget() const
{
    return m_mapWidget.data();
}

void QmlDialogView::publishContextProperties()
{
    QQmlContext *context = rootContext();
    context->setContextProperty(QStringLiteral("xaGlobalsHandler"), globalXAGlobalsHandler());
    context->setContextProperty(QStringLiteral("QtHandler"), m_mapWidget.data());
    publishOwnContextProperties(context);
    context->setContextProperty(QStringLiteral("qtPixelScaleFactor"), uiScaleFactor());
}

void QmlDialogView::publishOwnContextProperties(QQmlContext *context)
{
    Q_UNUSED(context)
}

void QmlDialogView::setupView()
{
    if (m_setUp)
        return;
    // Set before loading, so a failed load is not retried by a later call.
    m_setUp = true;

    setResizeMode(QQuickView::SizeRootObjectToView);
    XAQMLHelper::setAppImportPath(engine());
    // Published before setSource(), so the page's bindings find these names when they are first
    // evaluated.
    publishContextProperties();
    sizeWindow();
    // Sized at the program's scale, it may be larger than a small screen: it stands inside it.
    XAWindowPlacement::centreOnScreen(this);
    XAWindowPlacement::keepFrameOnScreenWhenShown(this);

    const QUrl source(XAQMLHelper::getPathFromQMLFolder(m_qmlFileName));
    // Only for the log: "AIModernSettingsDialog.qml" becomes "AIModernSettingsDialog".
    const QString name = QString(m_qmlFileName).remove(QStringLiteral(".qml"));
    qCDebug(lcApp) << qPrintable(QStringLiteral("Loading %1 QML from location: ").arg(name)) << source;
    setSource(source);
    if (!errors().isEmpty())
        qCWarning(lcApp) << "++++++++++++" << errors().first().toString();

    // Runs even when loading reported errors, so overrides must allow for a null rootObject().
    pageLoaded();
}
