#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>

class QPlatformWindow;
class XATheme;
class XAGlobalsHandler;

// The look's process-wide objects, made by the start-up and alive until the process ends; null before.
XATheme *globalXATheme();
XAGlobalsHandler *globalXAGlobalsHandler();
void setGlobalLookObjects(XATheme *theme, XAGlobalsHandler *globals);
// The language code of the translations in use ("de", "fr"), empty for English.
QString globalActiveLanguage();
void setGlobalActiveLanguage(const QString &code);

// What QML knows as xaGlobalsHandler: colour and language functions, window-size preferences and
// the platform the QML adapts to.
class XAGlobalsHandler : public QObject
{
    Q_OBJECT
    // "windows": the QML compares this instead of Qt.platform.os (this build is the desktop build).
    Q_PROPERTY(QString platformOS READ platformOS CONSTANT)
    Q_PROPERTY(QString platformID READ platformID CONSTANT)
public:
    explicit XAGlobalsHandler(QObject *parent = nullptr);
    ~XAGlobalsHandler() override;

    QString platformOS() const;
    QString platformID() const;
    QQuickItem *rootObject() const { return m_rootItem.data(); }

    static QColor colorWithAlpha(const QColor &color, int alpha);
    static QString systemLanguageName();
    static QString activeLanguageCode();

public slots:
    void setRootObject(QQuickItem *item);
    void setVibrancy(QPlatformWindow *window);
    void windowPrefsWidthChanged(int width);
    void windowPrefsHeightChanged(int height);

public:
    Q_INVOKABLE QColor addAlphaToColor(QColor color, int alpha);
    Q_INVOKABLE QString systemLanguageString();
    Q_INVOKABLE QString activeLanguage();

private:
    QPointer<QQuickItem> m_rootItem;
};
