/*
 * Looks up each font by family and style in the font database, then sets its size in pixels, so
 * the size asked for does not depend on the screen's dots per inch. The comment font takes its
 * family from the settings instead. The Helvetica names are returned as text without a lookup, and
 * the colour and language calls go straight to XAGlobalsHandler.
 */
#include "xatheme.h"

#include "xaglobalshandler.h"

#include <QSettings>

XATheme::XATheme(QObject *parent)
    : QObject(parent)
{
}

QFont XATheme::fontFor(const QString &family, const QString &style, int pixelSize)
{
    // The lookup needs a point size; 11 only fills that place, since setPixelSize replaces it.
    QFont font = m_fontDatabase.font(family, style, 11);
    // Qt refuses pixel sizes of zero or less, so a computed 0 becomes 6 while 14 stays 14.
    font.setPixelSize(qMax(6, pixelSize));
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
    // Only the drawing changes to capitals; the text itself keeps its letters.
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

// The setting is read on every call, so a new family shows in the next font asked for, not in
// those already handed out.
QFont XATheme::commentPreviewFont(int pixelSize)
{
    // The notes font family of the settings (the task notes' own font).
    const QString family = QSettings()
                               .value(QStringLiteral("displayTaskNotesFontName2"), QStringLiteral("Lucida Console"))
                               .toString();
    QFont font = m_fontDatabase.font(family, QString(), pixelSize);
    font.setPixelSize(qMax(6, pixelSize));
    return font;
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
