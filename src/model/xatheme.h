#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QObject>
#include <QPair>
#include <QString>

class QQmlEngine;
class QJSEngine;

// The fonts of the program for QML (the singleton XATheme) and for native code (globalXATheme),
// and the platform name every QML branch on the operating system asks.
class XATheme : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int uiFeatureRenderStyle READ uiFeatureRenderStyle NOTIFY uiFeatureRenderStyleChanged)
    // What QML compares in place of Qt.platform.os: "windows" on this build.
    Q_PROPERTY(QString platformOS READ platformOS NOTIFY platformOSChanged)
public:
    explicit XATheme(QObject *parent = nullptr);

    int uiFeatureRenderStyle() const { return 0; }

    QString platformOS() const { return m_platformOS; }
    // Tests reach the other platforms' branches through this; the program never calls it.
    void setPlatformOS(const QString &os);

    // The Windows families the interface names, mapped to installed Debian fonts: for QFont and QML
    // lookups by family name (font substitutions) and for the theme's own fonts; the application
    // font takes the interface family. Call once at start, after the application object.
    static void installFontMapping();
    // Reads the installed fonts (some 20 ms of fontconfig) and which of the Windows families are
    // among them. Safe on any thread; the start runs it on one of its own beside the engine's set-up.
    static void readInstalledFonts();
    // Whether the family is installed, asked of the font database once per family.
    static bool hasInstalledFamily(const QString &family);
    // The installed family and style that stand for a Windows family and style.
    static QPair<QString, QString> installedFace(const QString &family, const QString &style);

    Q_INVOKABLE QFont thinFont(int pixelSize);
    Q_INVOKABLE QFont ultraLightFont(int pixelSize);
    Q_INVOKABLE QFont lightFont(int pixelSize);
    Q_INVOKABLE QFont baseFont(int pixelSize, bool capital);
    Q_INVOKABLE QFont baseFont(int pixelSize);
    Q_INVOKABLE QFont regularFont(int pixelSize);
    Q_INVOKABLE QFont semiBoldFont(int pixelSize);
    Q_INVOKABLE QFont commentPreviewFont(int pixelSize);

    Q_INVOKABLE QString qmlBaseFont();
    Q_INVOKABLE QString qmlLightFont();
    Q_INVOKABLE QString qmlSemiBoldFont();
    Q_INVOKABLE QColor addAlphaToColor(QColor color, int alpha);
    Q_INVOKABLE QString systemLanguageString();
    Q_INVOKABLE QString activeLanguage();

signals:
    void uiFeatureRenderStyleChanged();
    void platformOSChanged();
    void lightFontChanged();

private:
    QFont fontFor(const QString &family, const QString &style, int pixelSize);

    QHash<QString, QFont> m_fontCache;
    QString m_platformOS;
};

// A theme per QML engine that asks for the singleton; the engine owns it.
QObject *createXAThemeSingleton(QQmlEngine *engine, QJSEngine *scriptEngine);
