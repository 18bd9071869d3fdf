#include "aiaboutdialog.h"

#include "aiactionmapwidget.h"
#include "logcategories.h"
#include "uiscalefactor.h"
#include "xaglobalshandler.h"
#include "xaqmlhelper.h"
#include "xastartup.h"

#include <QQmlContext>
#include <QQmlEngine>

AIAboutDialog::AIAboutDialog(QWindow *parent)
    : QQuickView(parent)
{
}

AIAboutDialog::~AIAboutDialog()
{
    qCDebug(lcApp) << "void AIAboutDialog::~AIAboutDialog()";
}

void AIAboutDialog::setActionMapWidget(AIActionMapWidget *mapWidget)
{
    m_mapWidget = mapWidget;
    publishContextProperties();
}

AIActionMapWidget *AIAboutDialog::actionMapWidget() const
{
    return m_mapWidget.data();
}

void AIAboutDialog::publishContextProperties()
{
    QQmlContext *context = rootContext();
    context->setContextProperty(QStringLiteral("xaGlobalsHandler"), globalXAGlobalsHandler());
    context->setContextProperty(QStringLiteral("QtHandler"), m_mapWidget.data());
    context->setContextProperty(QStringLiteral("qtPixelScaleFactor"), uiScaleFactor());
}

void AIAboutDialog::setupView()
{
    if (m_setUp)
        return;
    m_setUp = true;

    setResizeMode(QQuickView::SizeRootObjectToView);
    XAQMLHelper::setAppImportPath(engine());
    publishContextProperties();

    // Not resizable: minimum and maximum are the size.
    const double s = uiScaleFactor();
    const int width = scaledPixels(s, 500);
    const int height = scaledPixels(s, 285);
    resize(width, height);
    setMinimumSize(QSize(width, height));
    setMaximumSize(QSize(width, height));
    setFlags(Qt::Dialog | Qt::WindowStaysOnTopHint);

    const QUrl source(XAQMLHelper::getPathFromQMLFolder(QStringLiteral("AIAboutDialog.qml")));
    qCDebug(lcApp) << "Loading AIAboutDialog QML from location: " << source;
    setSource(source);
    if (!errors().isEmpty())
        qCWarning(lcApp) << "++++++++++++" << errors().first().toString();

    setHeight(height);
    setTitle(tr("About"));
}

void AIAboutDialog::showEvent(QShowEvent *event)
{
    QQuickView::showEvent(event);
}
