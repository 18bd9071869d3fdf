#include "xatheme.h"

#include "xaglobalshandler.h"

#include "globaldefaultfont.h"
#include "xaplatform.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QMutex>
#include <QSettings>

namespace {

// The Windows faces the interface asks for and the Debian faces (fonts-open-sans,
// fonts-dejavu-core) that stand for them.
struct FaceMapping
{
    const char *windowsFamily;
    const char *family;
    const char *style;
    // For lookups by family name alone (QML font.family, QFont(family)).
    const char *substitute;
};

const FaceMapping kFaces[] = {
    { "Segoe UI", "Open Sans", "Regular", "Open Sans" },
    { "Segoe UI Light", "Open Sans", "Light", "Open Sans Light" },
    { "Segoe UI Semilight", "Open Sans", "Regular", "Open Sans" },
    { "Segoe UI Semibold", "Open Sans", "Semibold", "Open Sans Semibold" },
    { "Lucida Console", "DejaVu Sans Mono", "Book", "DejaVu Sans Mono" },
};

} // namespace

XATheme::XATheme(QObject *parent)
    : QObject(parent)
    , m_platformOS(XAPlatform::qmlPlatformOS())
{
}

void XATheme::setPlatformOS(const QString &os)
{
    if (os == m_platformOS)
        return;
    m_platformOS = os;
    emit platformOSChanged();
}

// Asking the font database for a family goes through the system's font matching each time, and
// the interface asks for every size of its faces while it is made. The program adds no fonts
// while it runs: each family is asked once.
bool XATheme::hasInstalledFamily(const QString &family)
{
    static QMutex mutex;
    static QHash<QString, bool> installed;
    QMutexLocker locker(&mutex);
    auto it = installed.constFind(family);
    if (it == installed.constEnd())
        it = installed.insert(family, QFontDatabase().hasFamily(family));
    return *it;
}

void XATheme::readInstalledFonts()
{
    for (const FaceMapping &face : kFaces)
        hasInstalledFamily(QLatin1String(face.windowsFamily));
}

void XATheme::installFontMapping()
{
    for (const FaceMapping &face : kFaces) {
        const QString windowsFamily = QLatin1String(face.windowsFamily);
        if (!hasInstalledFamily(windowsFamily))
            QFont::insertSubstitution(windowsFamily, QLatin1String(face.substitute));
    }
    // Text that names no family gets the interface font, as on the Windows desktop.
    QFont font = QGuiApplication::font();
    font.setFamily(globalDefaultFontFamily());
    QGuiApplication::setFont(font);
}

QPair<QString, QString> XATheme::installedFace(const QString &family, const QString &style)
{
    if (!hasInstalledFamily(family)) {
        for (const FaceMapping &face : kFaces) {
            if (family.compare(QLatin1String(face.windowsFamily), Qt::CaseInsensitive) == 0)
                return { QLatin1String(face.family), QLatin1String(face.style) };
        }
    }
    return { family, style };
}

QFont XATheme::fontFor(const QString &family, const QString &style, int pixelSize)
{
    // Every map item binds several fonts and the map is rebuilt on each change: the database
    // lookup runs once per face and size.
    const QString key = family + QLatin1Char('\n') + style + QLatin1Char('\n') + QString::number(pixelSize);
    const auto cached = m_fontCache.constFind(key);
    if (cached != m_fontCache.constEnd())
        return cached.value();
    const QPair<QString, QString> face = installedFace(family, style);
    QFont font = QFontDatabase().font(face.first, face.second, 11);
    font.setPixelSize(qMax(6, pixelSize));
    m_fontCache.insert(key, font);
    return font;
}

QFont XATheme::thinFont(int pixelSize)
{
    return fontFor(QStringLiteral("Segoe UI Light"), QStringLiteral("Light"), pixelSize);
}

QFont XATheme::ultraLightFont(int pixelSize)
{
    return fontFor(QStringLiteral("Segoe UI Light"), QStringLiteral("Light"), pixelSize);
}

QFont XATheme::lightFont(int pixelSize)
{
    return fontFor(QStringLiteral("Segoe UI Light"), QStringLiteral("Light"), pixelSize);
}

QFont XATheme::baseFont(int pixelSize, bool capital)
{
    QFont font = fontFor(QStringLiteral("Segoe UI"), QStringLiteral("Normal"), pixelSize);
    if (capital)
        font.setCapitalization(QFont::AllUppercase);
    return font;
}

QFont XATheme::baseFont(int pixelSize)
{
    return baseFont(pixelSize, false);
}

QFont XATheme::regularFont(int pixelSize)
{
    QFont font = fontFor(QStringLiteral("Segoe UI Semilight"), QStringLiteral("Light"), pixelSize);
    font.setWeight(QFont::Bold);
    return font;
}

QFont XATheme::semiBoldFont(int pixelSize)
{
    return fontFor(QStringLiteral("Segoe UI Semibold"), QStringLiteral("Demi Bold"), pixelSize);
}

QFont XATheme::commentPreviewFont(int pixelSize)
{
    // The notes font family of the settings (the task notes' own font).
    const QString family = QSettings()
                               .value(QStringLiteral("displayTaskNotesFontName2"), QStringLiteral("Lucida Console"))
                               .toString();
    return fontFor(family, QString(), pixelSize);
}

QString XATheme::qmlBaseFont()
{
    return QStringLiteral(".Helvetica Neue DeskInterface");
}

QString XATheme::qmlLightFont()
{
    return QStringLiteral("Helvetica Neue");
}

QString XATheme::qmlSemiBoldFont()
{
    return QStringLiteral("Helvetica Neue Medium");
}

QColor XATheme::addAlphaToColor(QColor color, int alpha)
{
    return XAGlobalsHandler::colorWithAlpha(color, alpha);
}

QString XATheme::systemLanguageString()
{
    return XAGlobalsHandler::systemLanguageName();
}

QString XATheme::activeLanguage()
{
    return XAGlobalsHandler::activeLanguageCode();
}

QObject *createXAThemeSingleton(QQmlEngine *engine, QJSEngine *scriptEngine)
{
    Q_UNUSED(engine)
    Q_UNUSED(scriptEngine)
    return new XATheme;
}
