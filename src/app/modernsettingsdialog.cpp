/*
 * Connects the preferences page to the program: hands the page its preferences object, sizes the
 * window and tells the page which section to show. The toolbar slots, selectSection() and
 * showAtSection() all end in setCurrentSection(), which calls into the page's root item. The base
 * class's setupView() must therefore have loaded the page before a section can be chosen.
 */
#include "modernsettingsdialog.h"

#include "logcategories.h"
#include "preferenceshandler.h"
#include "uiscalefactor.h"
#include "xastartup.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

ModernSettingsDialog::ModernSettingsDialog(QWindow *parent)
    : QmlDialogView(QStringLiteral("AIModernSettingsDialog.qml"), parent)
{
}

ModernSettingsDialog::~ModernSettingsDialog() = default;

void ModernSettingsDialog::setPreferencesHandler(PreferencesHandler *preferences)
{
    m_preferences = preferences;
    publishContextProperties();
}

PreferencesHandler *ModernSettingsDialog::preferencesHandler() const
{
    return m_preferences.data();
}

void ModernSettingsDialog::publishOwnContextProperties(QQmlContext *context)
{
    // The pointer is null before a handler is set and after the handler is destroyed, so the page
    // must cope with a null QtPreferencesHandler.
    context->setContextProperty(QStringLiteral("QtPreferencesHandler"), m_preferences.data());
}

void ModernSettingsDialog::sizeWindow()
{
    const double s = uiScaleFactor();
    // Before scaling, the 640 by 480 start lies within the limits below, 500 to 780 wide and 285
    // to 680 high; keep it so when changing any of them.
    resize(scaledPixels(s, 640), scaledPixels(s, 480));
    setMinimumWidth(scaledPixels(s, 500));
    setMaximumWidth(scaledPixels(s, 780));
    setMinimumHeight(scaledPixels(s, 285));
    setMaximumHeight(scaledPixels(s, 680));
}

void ModernSettingsDialog::pageLoaded()
{
    setCurrentSection(QStringLiteral("GENERAL"));
    setTitle(tr("Preferences"));
}

void ModernSettingsDialog::showAtSection(const QString &section)
{
    show();
    raise();
    if (!section.isEmpty())
        selectSection(section);
}

void ModernSettingsDialog::setCurrentSection(QString section)
{
    QQuickItem *root = rootObject();
    // Without a loaded page there is no root item, and the request is dropped, not kept for later.
    if (!root) {
        qCDebug(lcApp) << "sceneRoot not found.";
        return;
    }
    // The function is found by name at run time, so renaming it in the QML still compiles here.
    // The argument goes as a QVariant because that is how untyped QML function parameters are
    // exposed.
    QMetaObject::invokeMethod(root, "preselectSection", Q_ARG(QVariant, section));
}

void ModernSettingsDialog::selectSection(QString section)
{
    setCurrentSection(section);
}

void ModernSettingsDialog::toolbarDialogSelectedGeneric()
{
    setCurrentSection(QStringLiteral("GENERAL"));
}

void ModernSettingsDialog::toolbarDialogSelectedDisplay()
{
    // The section key differs from the slot's name here, as it does for Style, which selects
    // TASKLIST.
    setCurrentSection(QStringLiteral("LIBRARY"));
}

void ModernSettingsDialog::toolbarDialogSelectedStyle()
{
    setCurrentSection(QStringLiteral("TASKLIST"));
}

void ModernSettingsDialog::toolbarDialogSelectedIntegration()
{
    setCurrentSection(QStringLiteral("INTEGRATION"));
}

void ModernSettingsDialog::toolbarDialogSelectedReview()
{
    setCurrentSection(QStringLiteral("REVIEW"));
}

void ModernSettingsDialog::toolbarDialogSelectedStorage()
{
    setCurrentSection(QStringLiteral("STORAGE"));
}

void ModernSettingsDialog::toolbarDialogSelectedNetwork()
{
    setCurrentSection(QStringLiteral("NETWORK"));
}

void ModernSettingsDialog::toolbarDialogSelectedWiFi()
{
    setCurrentSection(QStringLiteral("WIFI"));
}

void ModernSettingsDialog::toolbarDialogSelectedSecurity()
{
    setCurrentSection(QStringLiteral("SECURITY"));
}

void ModernSettingsDialog::exposeEvent(QExposeEvent *event)
{
    QQuickView::exposeEvent(event);
}

void ModernSettingsDialog::showEvent(QShowEvent *event)
{
    QQuickView::showEvent(event);
}
