/*
 * Shows the about page in a window that stays on top, with its size fixed from the UI scale factor
 * and its title set in the page-loaded override.
 */
#include "aiaboutdialog.h"

#include "logcategories.h"
#include "uiscalefactor.h"
#include "xastartup.h"

AIAboutDialog::AIAboutDialog(QWindow *parent)
    : QmlDialogView(QStringLiteral("AIAboutDialog.qml"), parent)
{
}

AIAboutDialog::~AIAboutDialog()
{
    qCDebug(lcApp) << "void AIAboutDialog::~AIAboutDialog()";
}

// Not resizable: minimum and maximum are the size.
void AIAboutDialog::sizeWindow()
{
    const double s = uiScaleFactor();
    const int width = scaledPixels(s, 500);
    const int height = scaledPixels(s, 285);
    resize(width, height);
    setMinimumSize(QSize(width, height));
    setMaximumSize(QSize(width, height));
    // Replaces the window's whole flag set, so a flag left out here is cleared.
    setFlags(Qt::Dialog | Qt::WindowStaysOnTopHint);
}

void AIAboutDialog::pageLoaded()
{
    // Must match the height in sizeWindow, whose minimum and maximum pin it.
    setHeight(scaledPixels(uiScaleFactor(), 285));
    setTitle(tr("About"));
}

void AIAboutDialog::showEvent(QShowEvent *event)
{
    QQuickView::showEvent(event);
}
