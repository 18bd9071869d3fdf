#pragma once

#include <QColor>
#include <QFont>
#include <QFontDatabase>
#include <QObject>
#include <QString>

class QQmlEngine;
class QJSEngine;

// The fonts of the program for QML (the singleton XATheme) and for native code (globalXATheme).
class XATheme : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int uiFeatureRenderStyle READ uiFeatureRenderStyle NOTIFY uiFeatureRenderStyleChanged)
public:
    explicit XATheme(QObject *parent = nullptr);

    int uiFeatureRenderStyle() const { return 0; }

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
    void lightFontChanged();

private:
    QFont fontFor(const QString &family, const QString &style, int pixelSize);

    QFontDatabase m_fontDatabase;
};

// A theme per QML engine that asks for the singleton; the engine owns it.
QObject *createXAThemeSingleton(QQmlEngine *engine, QJSEngine *scriptEngine);
