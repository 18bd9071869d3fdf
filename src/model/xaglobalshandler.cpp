/*
 * Keeps the process-wide look objects and the active language code in file-local variables behind
 * free functions, and backs the object QML uses for colours, language names and window sizes. The
 * invokable methods forward to the static ones, so QML and C++ get the same answers. Each window
 * size is written to QSettings and synced as it is reported.
 */
#include "xaglobalshandler.h"

#include "logcategories.h"
#include "xadbhelper.h"
#include "xaplatform.h"

#include <QLocale>
#include <QQuickItem>
#include <QSettings>

namespace {
// Plain pointers, neither owned nor deleted here: whoever calls setGlobalLookObjects must keep the
// objects alive as long as they can be asked for.
XATheme *s_theme = nullptr;
XAGlobalsHandler *s_globalsHandler = nullptr;
QString s_activeLanguage;
}

XATheme *globalXATheme()
{
    return s_theme;
}

XAGlobalsHandler *globalXAGlobalsHandler()
{
    return s_globalsHandler;
}

void setGlobalLookObjects(XATheme *theme, XAGlobalsHandler *globals)
{
    s_theme = theme;
    s_globalsHandler = globals;
}

QString globalActiveLanguage()
{
    return s_activeLanguage;
}

void setGlobalActiveLanguage(const QString &code)
{
    s_activeLanguage = code;
}

XAGlobalsHandler::XAGlobalsHandler(QObject *parent)
    : QObject(parent)
{
}

XAGlobalsHandler::~XAGlobalsHandler()
{
    qCDebug(lcApp) << "void XAGlobalsHandler::~XAGlobalsHandler()";
}

QString XAGlobalsHandler::platformOS() const
{
    return XAPlatform::qmlPlatformOS();
}

QString XAGlobalsHandler::platformID() const
{
    return XAPlatform::platformID();
}

QColor XAGlobalsHandler::colorWithAlpha(const QColor &color, int alpha)
{
    QColor result = color;
    // QColor takes an alpha of 0 to 255 only, so 300 becomes 255 and -5 becomes 0.
    result.setAlpha(qBound(0, alpha, 255));
    return result;
}

QString XAGlobalsHandler::systemLanguageName()
{
    return QLocale::languageToString(QLocale::system().language());
}

QString XAGlobalsHandler::activeLanguageCode()
{
    return globalActiveLanguage();
}

void XAGlobalsHandler::setRootObject(QQuickItem *item)
{
    qCDebug(lcApp) << "void XAGlobalsHandler::setRootObject(QQuickItem *item)";
    // Held in a QPointer, so rootObject() turns null by itself once the item is destroyed.
    m_rootItem = item;
}

void XAGlobalsHandler::setVibrancy(QPlatformWindow *window)
{
    Q_UNUSED(window)
}

void XAGlobalsHandler::windowPrefsWidthChanged(int width)
{
    QSettings settings;
    settings.setValue(QStringLiteral("XAGlobalsHandlerWindowWidth"), width);
    XADBHelper::syncSettings(settings);
}

void XAGlobalsHandler::windowPrefsHeightChanged(int height)
{
    QSettings settings;
    settings.setValue(QStringLiteral("XAGlobalsHandlerWindowHeight"), height);
    XADBHelper::syncSettings(settings);
}

QColor XAGlobalsHandler::addAlphaToColor(QColor color, int alpha)
{
    return colorWithAlpha(color, alpha);
}

QString XAGlobalsHandler::systemLanguageString()
{
    return systemLanguageName();
}

QString XAGlobalsHandler::activeLanguage()
{
    return activeLanguageCode();
}
