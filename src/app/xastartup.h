#pragma once

#include "actionmodel.h"

#include "globaldefaultfont.h"
#include "xaglobalshandler.h"
#include "xaqmlhelper.h"

#include <QList>
#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QQuickView>
#include <QString>
#include <QStringList>
#include <functional>

class QQuickWindow;

class MainWindowQMLIntegrated;
class QQmlApplicationEngine;
class QSettings;
class QTranslator;
class XAGlobalsHandler;
class XATheme;

// Product texts of this version.
namespace XAProduct {
inline QString versionString() { return QStringLiteral("4.3.0.0"); }
inline QString majorVersionString() { return QStringLiteral("4"); }
inline QString productNameString() { return QStringLiteral("Plumdeck:Pro"); }
inline QString appSignatureColorString() { return QStringLiteral("#2146a7"); }
}

// Process-wide objects of the start-up, alive until the process ends (the look's in xaglobalshandler.h).
// The application name, a blank and the first two version components ("Plumdeck 4.3").
QString globalShortVersionString();
MainWindowQMLIntegrated *globalMainWindowController();
// The root object of the main window's QML, recorded as soon as it exists.
void setGlobalMainRootObject(QObject *root);
QObject *globalMainRootObject();

// The start-up of the program: from a process start to a running main window.
class XAStartup : public QObject
{
    Q_OBJECT
public:
    explicit XAStartup(QObject *parent = nullptr);
    ~XAStartup() override;

    // The whole program: application object, single instance, prepare(), event loop.
    static int run(int argc, char **argv);

    // Everything between the single-instance check and the event loop (the application object
    // exists): 0 to go on with the event loop, -1 when the database could not be opened.
    int prepare();
    // After the event loop: the windows with an engine of their own, then the main window's engine.
    void releaseEngines();
    // The same for a main window's engine made elsewhere (tests that start the controller).
    static void releaseEngines(QQmlApplicationEngine *engine);

    QQuickView *splashView() const { return m_splash.data(); }
    QQmlApplicationEngine *engine() const { return m_engine; }

    // Parts of the start-up on their own.
    static QString activeLanguageCodeFor(int appLanguage, QLocale::Language systemLanguage);
    static void updateStartCounters(QSettings &settings);
    static void registerResources();
    static void registerThemeSingleton();
    static void registerQmlTypes();

    // The reads of the list the last start of this library showed first, as keepStartReads() kept
    // them; none for another library or when nothing was kept.
    static QVector<ActionModel::RowRead> keptStartReads(const QString &library);
    static void keepStartReads(const QString &library, const QVector<ActionModel::RowRead> &reads);

    // Runs the steps one per turn of the event loop, so input and frames come between them; none
    // runs once the context is gone.
    static void runInSlices(QObject *context, QList<std::function<void()>> steps);
    // Runs `then` once: at the window's first frame, or after `fallbackMs` where none comes. The
    // other way is called off, so a start that drew its frame is not woken again for nothing.
    static void atFirstFrame(QQuickWindow *window, QObject *context, int fallbackMs, std::function<void()> then);

    // How the start-up asks the user before the main window exists (a native message box);
    // tests replace it.
    static void setNativeAskFunction(XAQMLHelper::NativeDialogFunction function);
    static int askWithMessageBox(const XAQMLHelper::DialogTexts &texts);

    // Installs the translators that the setting appLanguage chooses (none for English) and sets
    // the default locale to that language; they stay until this object goes.
    void loadTranslators();
    // The files of the translators installed, Qt's own first.
    QStringList installedTranslations() const;

private:
    void createSplash();
    void setStatusText(const QString &text);
    bool openDatabase();
    void createEngine();

    QList<QTranslator *> m_translators;
    QPointer<QQuickView> m_splash;
    QQmlApplicationEngine *m_engine = nullptr;
};
