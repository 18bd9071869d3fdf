#include "xastartup.h"
#include "xastartupincubationcontroller.h"

#include "calendarbarlist.h"
#include "calendarbarobject.h"
#include "cardcontent.h"
#include "cardheadertitle.h"
#include "carditem.h"
#include "cardtitlerow.h"
#include "contextpillitem.h"
#include "dataobject.h"
#include "dbhandler.h"
#include "jumplistsmenuexporter.h"
#include "localehelper.h"
#include "logcategories.h"
#include "mainwindowqmlintegrated.h"
#include "treerowitem.h"
#include "treerowpainter.h"
#include "uiscalefactor.h"
#include "xaclosesignals.h"
#include "xacustomschemehandler.h"
#include "xadbhelper.h"
#include "xadesktopregistration.h"
#include "xafileopener.h"
#include "xafileselectorinterceptor.h"
#include "xaglobalshandler.h"
#include "xagoogleoauth.h"
#include "xagraphicslineitem.h"
#include "xalocalfiles.h"
#include "xamydayhandler.h"
#include "xaplatform.h"
#include "xawebbrowser.h"
#include "xapopoveritem.h"
#include "xaprivatecloudsynccontroller.h"
#include "xaquickitemswipehandler.h"
#include "xaquickitemviewdrag.h"
#include "xasendmessage.h"
#include "xasettingdefaults.h"
#include "xasingleinstance.h"
#include "xatexteditorhandler.h"
#include "xatheme.h"
#include "xawebaddresses.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickView>
#include <QSaveFile>
#include <QScreen>
#include <QSettings>
#include <QSqlDatabase>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QTranslator>
#include <QUrl>
#include <QUuid>
#include <QWindow>

#include <memory>
#include <utility>

namespace {

XAMyDayHandler *s_myDayHandler = nullptr;
MainWindowQMLIntegrated *s_mainController = nullptr;

XAQMLHelper::NativeDialogFunction s_nativeAsk = &XAStartup::askWithMessageBox;

const char kMainWindowUrl[] = "qrc:///QMLUI/mainWindows.qml";

} // namespace

XAMyDayHandler *globalMyDayHandler()
{
    return s_myDayHandler;
}

MainWindowQMLIntegrated *globalMainWindowController()
{
    return s_mainController;
}

QString globalShortVersionString()
{
    const QStringList parts = QCoreApplication::applicationVersion().split(QLatin1Char('.'));
    QString version = parts.value(0);
    if (parts.size() > 1)
        version += QLatin1Char('.') + parts.at(1);
    return QCoreApplication::applicationName() + QLatin1Char(' ') + version;
}

void setGlobalMainRootObject(QObject *root)
{
    XAQMLHelper::setRootObject(root);
}

QObject *globalMainRootObject()
{
    return XAQMLHelper::rootObject();
}

// ---------------------------------------------------------------------------------------------

XAStartup::XAStartup(QObject *parent)
    : QObject(parent)
{
}

XAStartup::~XAStartup()
{
    for (QTranslator *translator : qAsConst(m_translators)) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

int XAStartup::run(int argc, char **argv)
{
    // A task of the jump list (the launcher's actions) hands its id to the running program and ends.
    if (argc == 3 && XADesktopRegistration::jumpListArgument() == QLatin1String(argv[1]))
        return JumpListTaskEngine::sendTaskId(QByteArray(argv[2]).left(511)) ? 0 : 1;
    installDefaultLogRules();
    qCDebug(lcApp) << "starting brindlewax main...";
    qCDebug(lcApp) << "--STARTUP LIB PATHS--";
    for (const QString &path : QCoreApplication::libraryPaths())
        qCDebug(lcApp) << path;
    qCDebug(lcApp) << "--STARTUP LIB PATHS END--";

    // Every size comes from the program's own scale factor, never from Qt's scaling.
    QCoreApplication::setAttribute(Qt::AA_DisableHighDpiScaling);
    // No widget window holds OpenGL content. Without this each one (a reminder's pop-up, a menu)
    // is made through GLX on X11, which loads the GL driver (with Mesa some 50 MB) even when the
    // interface draws in software.
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
    QApplication app(argc, argv);

    XASingleInstance instance;
    if (argc < 2) {
        if (instance.isRunning())
            return 0;
    } else if (instance.sendMessage(QString::fromUtf8(argv[1]), 5000)) {
        return 0;
    }
    instance.listen();
    // A link of the program's own scheme, which the desktop hands to a new start, runs its command
    // here (once the start-up is done); any other argument is only noted.
    const auto runLink = [](const QString &argument) {
        const QUrl url(argument);
        MainWindowQMLIntegrated *controller = globalMainWindowController();
        if (controller && url.isValid() && url.scheme().compare(XACustomSchemeHandler::scheme(), Qt::CaseInsensitive) == 0)
            controller->urlHandlerForCustomScheme(url);
    };
    QObject::connect(&instance, &XASingleInstance::messageReceived, [runLink](const QString &message) {
        qCInfo(lcApp) << "argument from another start:" << message.left(200);
        runLink(message);
    });

    // Asked to end by the desktop or the terminal: close as the window's close button does.
    XACloseSignals closeSignals;
    bool closeRequestedEarly = false;
    QObject::connect(&closeSignals, &XACloseSignals::closeRequested, [&](int) {
        // Before the main window exists the start-up stops where it is. A quit only ends the loops
        // running (a start-up message's): the program's own loop, started later, never sees it.
        if (!globalMainRootObject())
            closeRequestedEarly = true;
        if (QThread::currentThread()->loopLevel() == 0) {
            closeRequestedEarly = true;
            return;
        }
        if (MainWindowQMLIntegrated *controller = globalMainWindowController())
            controller->closeAsAsked();
        else
            QCoreApplication::quit();
    });

    XAStartup startup;
    if (startup.prepare() != 0)
        return -1;
    // Before the window was shown there is nothing to save.
    if (closeRequestedEarly)
        return 0;
    // The link that started the program.
    if (argc >= 2)
        runLink(QString::fromUtf8(argv[1]));
    const int code = app.exec();
    startup.releaseEngines();
    XADBHelper::optimizeBeforeClose(XADBHelper::masterDatabase());
    DBHandler::rememberFileAsLeft(XADBHelper::masterDatabase());
    return code;
}

int XAStartup::prepare()
{
    // Reading the installed fonts takes fontconfig some 20 ms: it runs beside the translations, the
    // types and the engine's imports, and the font mapping waits for it before the first window.
    std::unique_ptr<QThread> fonts(QThread::create(&XATheme::readInstalledFonts));
    fonts->start();

    // Library paths, version, attributes and the names that select the settings store.
    const QString appDir = QCoreApplication::applicationDirPath();
    QCoreApplication::addLibraryPath(appDir);
    QCoreApplication::addLibraryPath(appDir + QStringLiteral("/platforms"));
    QCoreApplication::addLibraryPath(appDir + QStringLiteral("/plugins"));
    QCoreApplication::addLibraryPath(appDir + QStringLiteral("/QMLUI/imports"));
    qCDebug(lcApp) << "--ACTIVE app LIB PATHS--" << QCoreApplication::libraryPaths() << "--ACTIVE app LIB PATHS END--";

    QCoreApplication::setApplicationVersion(XAProduct::versionString());
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    qCDebug(lcApp) << "qApp->devicePixelRatio() " << qApp->devicePixelRatio();
    QQuickWindow::setDefaultAlphaBuffer(true);
    QCoreApplication::setOrganizationName(QStringLiteral("brindlewax"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("brindlewax.com"));
    QCoreApplication::setApplicationName(XADBHelper::baseName());

    const QStringList arguments = QCoreApplication::arguments();
    qCDebug(lcApp) << "Running app x1 from: " << appDir;
    qCDebug(lcApp) << "+ With " << arguments.size() << " startup parameters";
    for (int i = 0; i < arguments.size(); ++i)
        qCDebug(lcApp) << "++ Parameter " << i << ": " << arguments.at(i);
    qCDebug(lcApp) << "+ Using libraries at: " << QCoreApplication::libraryPaths();
    qCDebug(lcApp) << "+ Using default Font: " << QGuiApplication::font().toString();

    loadTranslators();
    // A mail is handed to the desktop only when it names a program for it; else the user is told.
    XASendMessage::setMailProgramCheck(&XAPlatform::hasMailProgram);
    // So is a web address without a browser, and a file or folder without a program for it.
    XAWebBrowser::install();
    XAFileOpener::install();
    // The layers below ask and tell the user through the dialog bridge.
    XAQMLHelper::registerAsUserPrompt();
    qCDebug(lcApp) << "default font family:" << globalDefaultFontFamily();

    if (!globalXATheme()) {
        setGlobalLookObjects(new XATheme, new XAGlobalsHandler);
        s_myDayHandler = new XAMyDayHandler;
    }
    registerThemeSingleton();
    if (!s_mainController)
        s_mainController = new MainWindowQMLIntegrated;
    registerResources();

    qCDebug(lcApp) << "LOADING QML TYPE REGISTER";
    registerQmlTypes();
    // The main window's engine compiles its files on its loader thread while the splash, the
    // database and My Day are made here; the window's load then finds them ready.
    qCDebug(lcApp) << "LOADING QML ENGINE";
    createEngine();
    // The engine's controls take the application font as they are made, not as they are imported.
    fonts->wait();
    XATheme::installFontMapping();

    createSplash();
    s_mainController->setSplashView(m_splash.data());

    if (!openDatabase()) {
        // The main window's engine goes, and its loader thread with it, before the process ends.
        s_mainController->setEngine(nullptr);
        delete m_engine;
        m_engine = nullptr;
        return -1;
    }

    // The list the last start showed first is read apart while My Day and the windows are made.
    {
        const QSqlDatabase master = XADBHelper::masterDatabase();
        ActionModel::readStartReadsAhead(master, keptStartReads(master.databaseName()));
    }

    initMyDayView();
    s_myDayHandler->setPrivateCloudSyncController(s_mainController->privateCloudSyncController());
    // The start-up's load animation: shown, but the keyboard stays for the main window.
    globalShowMyDayStartScreen();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();

    setStatusText(tr("Loading Resources..."));
    qCDebug(lcApp) << "LOADING RESOURCES";
    registerResources();

    setStatusText(tr("Loading Preferences..."));
    {
        QSettings settings;
        updateStartCounters(settings);
    }

    setStatusText(tr("Setting up the main window..."));
    qCDebug(lcApp) << "LOADING MAIN INTERFACE";
    m_engine->load(QUrl(QLatin1String(kMainWindowUrl)));

    // The splash goes as soon as the main QML file has loaded.
    delete m_splash.data();
    return 0;
}

void XAStartup::releaseEngines()
{
    releaseEngines(m_engine);
    m_engine = nullptr;
}

void XAStartup::releaseEngines(QQmlApplicationEngine *engine)
{
    // Each window of its own has its own engine and loader thread. Deleted here, while Qt's own
    // globals still stand, those threads stop; otherwise a quit during the start's loads let them
    // go on loading while the process's exit took those globals down.
    const QWindowList windows = QGuiApplication::topLevelWindows();
    for (QWindow *window : windows) {
        if (qobject_cast<QQuickView *>(window))
            delete window;
    }
    delete engine;
}

void XAStartup::loadTranslators()
{
    qCDebug(lcApp) << "Loading Translator...";
    QSettings settings;
    qCDebug(lcApp) << "Using settings at: " << settings.fileName();
    qCDebug(lcApp) << "Using NIMBO5 last id: " << settings.value(QStringLiteral("prefPrivateCloudLastSyncID"), 0).toInt();

    const int appLanguage = XASettingDefaults::readInt(QStringLiteral("appLanguage"));
    const QLocale system = QLocale::system();
    setGlobalActiveLanguage(activeLanguageCodeFor(appLanguage, system.language()));
    const QString language = globalActiveLanguage();
    qCDebug(lcApp) << "Using _activeLocale for Brindlewax: " << language << " for " << appLanguage;

    // Dates, numbers and day names follow a language chosen by hand, with the system's country
    // where that language has it; the system's own locale stays where it speaks that language.
    if (appLanguage != 0) {
        const QLocale::Language chosen = language == QLatin1String("de") ? QLocale::German
            : language == QLatin1String("fr")                           ? QLocale::French
                                                                                : QLocale::English;
        if (chosen != system.language())
            QLocale::setDefault(QLocale(chosen, system.country()));
    }
    if (language.isEmpty())
        return;

    registerResources();
    // Qt's own texts (the standard dialogs' buttons) from the catalogues the system ships, where
    // it has them; installed first, so the program's texts are searched before them.
    const QString qtFolder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    for (const QString &catalogue : { QStringLiteral("qt_"), QStringLiteral("qtbase_") }) {
        auto *translator = new QTranslator;
        if (translator->load(catalogue + language, qtFolder)) {
            QCoreApplication::installTranslator(translator);
            m_translators.append(translator);
            break;
        }
        delete translator;
    }

    const QString folder = QStringLiteral(":/i18n/i18n/");
    const QString qmlFile = QStringLiteral("qml_") + language;
    const QString appFile = QStringLiteral("plumdeck_") + language;
    qCDebug(lcApp) << "Loading Translator from: " << folder;
    qCDebug(lcApp) << "With Translation Files: " << qmlFile + QStringLiteral(" / ") + appFile;
    // Installed last, the program's own translations are searched first.
    for (const QString &file : { qmlFile, appFile }) {
        auto *translator = new QTranslator;
        if (translator->load(file, folder)) {
            QCoreApplication::installTranslator(translator);
            m_translators.append(translator);
        } else {
            qCWarning(lcApp) << "no translation" << file << "in" << folder;
            delete translator;
        }
    }
}

QStringList XAStartup::installedTranslations() const
{
    QStringList files;
    for (const QTranslator *translator : m_translators)
        files.append(QFileInfo(translator->filePath()).fileName());
    return files;
}

QString XAStartup::activeLanguageCodeFor(int appLanguage, QLocale::Language systemLanguage)
{
    switch (appLanguage) {
    case 0:
        if (systemLanguage == QLocale::German)
            return QStringLiteral("de");
        if (systemLanguage == QLocale::French)
            return QStringLiteral("fr");
        return QString();
    case 2:
        return QStringLiteral("de");
    case 3:
        return QStringLiteral("fr");
    default:
        return QString();
    }
}

void XAStartup::registerResources()
{
    // The QML, artwork and translation bundles are object files linked into the program: they
    // register themselves when it loads, so there is nothing left to do here.
}

void XAStartup::registerThemeSingleton()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    qCDebug(lcApp) << "LOADING QML SINGLETON REGISTER";
    qmlRegisterSingletonType<XATheme>("com.brindlewax.XATheme", 1, 0, "XATheme", createXAThemeSingleton);
}

void XAStartup::registerQmlTypes()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    // Each native type in its own module "com.brindlewax." + type name.
    qmlRegisterType<XATextEditorHandler>("com.brindlewax.XATextEditorHandler", 1, 0, "XATextEditorHandler");
    qmlRegisterType<LocaleHelper>("com.brindlewax.LocaleHelper", 1, 0, "LocaleHelper");
    qmlRegisterType<XAGraphicsLineItem>("com.brindlewax.XAGraphicsLineItem", 1, 0, "XAGraphicsLineItem");
    qmlRegisterType<XAPopOverItem>("com.brindlewax.XAPopOverItem", 1, 0, "XAPopOverItem");
    qmlRegisterType<CalendarBarList>("com.brindlewax.CalendarBarList", 1, 0, "CalendarBarList");
    qmlRegisterType<CalendarBarObject>("com.brindlewax.CalendarBarObject", 1, 0, "CalendarBarObject");
    qmlRegisterType<TreeRowItem>("com.brindlewax.TreeRowItem", 1, 0, "TreeRowItem");
    qmlRegisterType<CardItem>("com.brindlewax.CardItem", 1, 0, "CardItem");
    qmlRegisterType<TreeRowPainter>("com.brindlewax.TreeRowPainter", 1, 0, "TreeRowPainter");
    qmlRegisterType<TreeRowTaskLine>("com.brindlewax.TreeRowPainter", 1, 0, "TreeRowTaskLine");
    qmlRegisterType<CardTitleRow>("com.brindlewax.CardTitleRow", 1, 0, "CardTitleRow");
    qmlRegisterType<CardContent>("com.brindlewax.CardTitleRow", 1, 0, "CardContent");
    qmlRegisterType<CardHeaderTitle>("com.brindlewax.CardTitleRow", 1, 0, "CardHeaderTitle");
    qmlRegisterType<TreeRowHeader>("com.brindlewax.TreeRowPainter", 1, 0, "TreeRowHeader");
    qmlRegisterType<ContextPillItem>("com.brindlewax.ContextPillItem", 1, 0, "ContextPillItem");
    qmlRegisterType<XAQuickItemViewDrag>("com.brindlewax.XAQuickItemViewDrag", 1, 0, "XAQuickItemViewDrag");
    qmlRegisterType<XAQuickItemSwipeHandler>("com.brindlewax.XAQuickItemSwipeHandler", 1, 0,
                                             "XAQuickItemSwipeHandler");
    DataObject::registerQmlType();
    XASettingDefaults::registerQmlType();
    XALocalFiles::registerQmlType();
    XAWebAddresses::registerQmlType();
    XAGoogleOAuth::registerQmlType();
}

void XAStartup::updateStartCounters(QSettings &settings)
{
    // Written once, at the end: each write of the file waits for the disk.
    if (!settings.contains(QStringLiteral("UUID")))
        settings.setValue(QStringLiteral("UUID"), QUuid::createUuid().toString());

    if (!settings.contains(QStringLiteral("firstRunDTS")))
        settings.setValue(QStringLiteral("firstRunDTS"), QDate::currentDate());

    const int openCounter = settings.value(QStringLiteral("appOpenCounter"), 0).toInt();
    qCDebug(lcApp) << "appOpenCounter: " << openCounter;
    settings.setValue(QStringLiteral("appOpenCounter"), openCounter + 1);

    const QString lastOpened = settings.value(QStringLiteral("lastOpenedVersion"), QString()).toString();
    const QString current = globalShortVersionString();
    if (lastOpened != current) {
        settings.setValue(QStringLiteral("lastOpenedVersion"), current);
        settings.setValue(QStringLiteral("currentVersionOpenCounter"), 0);
    }
    const int versionCounter = settings.value(QStringLiteral("currentVersionOpenCounter"), 0).toInt();
    settings.setValue(QStringLiteral("currentVersionOpenCounter"), versionCounter + 1);
    const QString lastRated = settings.value(QStringLiteral("lastRatedVersion"), QString()).toString();

    qCDebug(lcApp) << "lastOpenedVersionString: " << lastOpened;
    qCDebug(lcApp) << "currentVersionString: " << current;
    qCDebug(lcApp) << "currentVersionOpenCounter: " << versionCounter;
    qCDebug(lcApp) << "lastRatedVersion: " << lastRated;
    XADBHelper::syncSettings(settings);
}

void XAStartup::createSplash()
{
    const double s = uiScaleFactor();
    const QString productLabel = XAProduct::productNameString() + QLatin1Char(' ') + XAProduct::majorVersionString();
    QFontDatabase fonts;
    // Without Segoe UI its installed stand-in is used; its light face stands for the thin one.
    const bool segoe = XATheme::hasInstalledFamily(QStringLiteral("Segoe UI"));
    const auto splashFont = [&fonts](const QString &family, const QString &style, int pixelSize) {
        const QPair<QString, QString> face = XATheme::installedFace(family, style);
        QFont font = fonts.font(face.first, face.second, 11);
        font.setPixelSize(pixelSize);
        return font;
    };
    const QFont productLabelFont = segoe ? splashFont(QStringLiteral("Segoe UI"), QStringLiteral("Thin"), scaledPixels(s, 48))
                                         : splashFont(QStringLiteral("Segoe UI Light"), QStringLiteral("Light"),
                                                      scaledPixels(s, 48));
    const QFont startupCompanyFont = splashFont(QStringLiteral("Segoe UI"), QStringLiteral("Normal"), scaledPixels(s, 18));
    const QFont startupInfoFont = splashFont(QStringLiteral("Segoe UI"), QStringLiteral("Normal"), scaledPixels(s, 14));

    auto *splash = new QQuickView;
    m_splash = splash;
    splash->rootContext()->setContextProperty(QStringLiteral("xaGlobalsHandler"), globalXAGlobalsHandler());
    const QUrl source(QStringLiteral("qrc:///welcome/QMLUI/Welcome/Splash.qml"));
    qCDebug(lcApp) << "LOADING SPLASH FROM " << source;
    XAQMLHelper::setAppImportPath(splash->engine());
    qCDebug(lcApp) << "splashView->engine()->pluginPathList(): " << splash->engine()->pluginPathList();
    qCDebug(lcApp) << "splashView->engine()->importPathList(): " << splash->engine()->importPathList();

    connect(splash, &QQuickView::statusChanged, s_mainController, &MainWindowQMLIntegrated::splashQMLStatusChanged);
    // Given at creation, the texts are laid out once, in their own fonts.
    splash->setInitialProperties({ { QStringLiteral("pixelScaleFactor"), s },
                                   { QStringLiteral("baseColor"), QColor(XAProduct::appSignatureColorString()) },
                                   { QStringLiteral("productLabel"), productLabel },
                                   { QStringLiteral("productLabelFont"), productLabelFont },
                                   { QStringLiteral("startupCompanyFont"), startupCompanyFont },
                                   { QStringLiteral("startupInfoFont"), startupInfoFont } });
    splash->setSource(source);
    if (!splash->errors().isEmpty())
        qCWarning(lcApp) << "SPLASH ERROR ++++++++++++" << splash->errors().first().toString();

    splash->setFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    QCoreApplication::processEvents();
    const int width = scaledPixels(s, 517);
    const int height = scaledPixels(s, 210);
    QSize screen(width, height);
    if (QScreen *splashScreen = splash->screen() ? splash->screen() : QGuiApplication::primaryScreen())
        screen = splashScreen->size();
    splash->setGeometry((screen.width() - width) / 2, (screen.height() - height) / 2, width, height);
    splash->setResizeMode(QQuickView::SizeRootObjectToView);

    splash->show();
    QCoreApplication::processEvents();
}

void XAStartup::setStatusText(const QString &text)
{
    if (m_splash && m_splash->rootObject())
        m_splash->rootObject()->setProperty("displayMessage", text);
    QCoreApplication::processEvents();
}

bool XAStartup::openDatabase()
{
    qCDebug(lcApp) << "INSTANTIATE DATABASE AND OPEN CONNECTION";
    setStatusText(tr("Establishing Database Connections..."));

    // The main window does not exist yet: a database that cannot be opened is explained in a
    // native message box, with the same choices, instead of ending the program unseen.
    QPointer<QQuickView> splash = m_splash;
    XAQMLHelper::setNativeDialogFunction([splash](const XAQMLHelper::DialogTexts &texts) {
        if (splash)
            splash->hide();
        const int answer = s_nativeAsk ? s_nativeAsk(texts) : int(XAQMLHelper::CancelButton);
        if (splash)
            splash->show();
        return answer;
    });
    DBHandler handler;
    const bool opened = handler.createAndOpenMasterDBConnection();
    XAQMLHelper::setNativeDialogFunction(nullptr);

    if (!opened) {
        qCWarning(lcApp) << "db connection failed.";
        return false;
    }
    qCDebug(lcApp) << "DB connection created.";
    qCDebug(lcApp) << "INSTANTIATE DATABASE AND OPEN CONNECTION.";
    return true;
}

void XAStartup::createEngine()
{
    m_engine = new QQmlApplicationEngine;
    new XAStartupIncubationController(m_engine);
    XAFileSelectorInterceptor::install(m_engine);
    s_mainController->setEngine(m_engine);
    XAQMLHelper::setAppImportPath(m_engine);
    qCDebug(lcApp) << "mainController->engine()->pluginPathList(): " << m_engine->pluginPathList();
    qCDebug(lcApp) << "mainController->engine()->importPathList(): " << m_engine->importPathList();

    connect(m_engine, &QQmlApplicationEngine::objectCreated, s_mainController,
            &MainWindowQMLIntegrated::mainQMLObjectCreated);
    // A module with a native part is set up for an engine on the main thread: the loader thread
    // stops at each such import until the main thread turns its event loop, which it does not
    // while it makes the splash, the database and My Day. Imported here, while the main thread
    // waits for them, the window's files then compile without a stop.
    QQmlComponent modules(m_engine);
    modules.setData(QByteArrayLiteral("import QtQml 2.15\nimport QtQml.Models 2.15\nimport QtQuick 2.15\n"
                                      "import QtQuick.Window 2.15\nimport QtQuick.Controls 2.15\n"
                                      "import QtGraphicalEffects 1.15\nQtObject {}\n"),
                    QUrl(QStringLiteral("qrc:/QMLUI/startmodules.qml")));
    if (!modules.isReady())
        qCWarning(lcApp) << "start modules:" << modules.errorString();
    // The main window and the map container it loads right after it are compiled on the engine's
    // loader thread from now on: their loads would otherwise wait for that with nothing to do.
    // The components hold the compiled types until the window, and then the container, have loaded.
    auto *window = new QQmlComponent(m_engine, m_engine);
    window->loadUrl(QUrl(QLatin1String(kMainWindowUrl)), QQmlComponent::Asynchronous);
    connect(m_engine, &QQmlApplicationEngine::objectCreated, window, &QObject::deleteLater);
    auto *container = new QQmlComponent(m_engine, m_engine);
    container->loadUrl(QUrl(QStringLiteral("qrc:/QMLUI/Map/MapExtContainer.qml")), QQmlComponent::Asynchronous);
    connect(s_mainController, &MainWindowQMLIntegrated::startupQmlLoaded, container, &QObject::deleteLater);

    const QRect rect = s_mainController->initialWindowRect();
    QQmlContext *context = m_engine->rootContext();
    context->setContextProperty(QStringLiteral("__showOnStartup"), false);
    context->setContextProperty(QStringLiteral("__showAsVibrancy"), false);
    context->setContextProperty(QStringLiteral("__x"), rect.x());
    context->setContextProperty(QStringLiteral("__y"), rect.y());
    context->setContextProperty(QStringLiteral("__width"), rect.width());
    context->setContextProperty(QStringLiteral("__height"), rect.height());
    context->setContextProperty(QStringLiteral("__xaGlobalsHandler"), globalXAGlobalsHandler());
    context->setContextProperty(QStringLiteral("qtPixelScaleFactor"), uiScaleFactor());
}

namespace {

// Where the start's first reads are kept: a cache, lost without harm.
QString startReadsFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/startreads");
}

constexpr quint32 kStartReadsFormat = 1;

} // namespace

QVector<ActionModel::RowRead> XAStartup::keptStartReads(const QString &library)
{
    QVector<ActionModel::RowRead> reads;
    QFile file(startReadsFile());
    if (library.isEmpty() || !file.open(QIODevice::ReadOnly))
        return reads;
    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_5_15);
    quint32 format = 0;
    QString keptFor;
    qint32 count = 0;
    in >> format >> keptFor >> count;
    if (in.status() != QDataStream::Ok || format != kStartReadsFormat || keptFor != library || count < 0 || count > 64)
        return reads;
    for (qint32 i = 0; i < count; ++i) {
        ActionModel::RowRead read;
        qint32 extraColumns = 0;
        in >> read.statement.sql >> read.statement.binds >> extraColumns;
        read.extraColumns = extraColumns;
        reads.append(read);
    }
    if (in.status() != QDataStream::Ok)
        reads.clear();
    return reads;
}

void XAStartup::keepStartReads(const QString &library, const QVector<ActionModel::RowRead> &reads)
{
    if (library.isEmpty() || keptStartReads(library) == reads)
        return;
    QDir().mkpath(QFileInfo(startReadsFile()).path());
    QSaveFile file(startReadsFile());
    if (!file.open(QIODevice::WriteOnly))
        return;
    QDataStream out(&file);
    out.setVersion(QDataStream::Qt_5_15);
    out << kStartReadsFormat << library << qint32(reads.size());
    for (const ActionModel::RowRead &read : reads)
        out << read.statement.sql << read.statement.binds << qint32(read.extraColumns);
    if (!file.commit())
        qCInfo(lcApp) << "the start's first reads were not kept:" << file.errorString();
}

void XAStartup::runInSlices(QObject *context, QList<std::function<void()>> steps)
{
    if (steps.isEmpty() || !context)
        return;
    QTimer::singleShot(0, context, [context, steps]() mutable {
        const std::function<void()> step = steps.takeFirst();
        if (step)
            step();
        runInSlices(context, std::move(steps));
    });
}

void XAStartup::atFirstFrame(QQuickWindow *window, QObject *context, int fallbackMs, std::function<void()> then)
{
    auto *fallback = new QTimer(context);
    fallback->setSingleShot(true);
    auto connection = std::make_shared<QMetaObject::Connection>();
    auto done = std::make_shared<bool>(false);
    QPointer<QTimer> timer(fallback);
    const auto once = [timer, connection, done, then]() {
        QObject::disconnect(*connection);
        if (timer) {
            timer->stop();
            timer->deleteLater();
        }
        if (std::exchange(*done, true))
            return;
        then();
    };
    QObject::connect(fallback, &QTimer::timeout, context, once);
    if (window)
        *connection = QObject::connect(window, &QQuickWindow::frameSwapped, context, once, Qt::QueuedConnection);
    fallback->start(fallbackMs);
}

void XAStartup::setNativeAskFunction(XAQMLHelper::NativeDialogFunction function)
{
    s_nativeAsk = std::move(function);
}

int XAStartup::askWithMessageBox(const XAQMLHelper::DialogTexts &texts)
{
    QMessageBox box;
    box.setIcon(QMessageBox::Warning);
    box.setWindowTitle(texts.title);
    box.setText(texts.text);
    box.setInformativeText(texts.informativeText);
    if (!texts.detailedText.isEmpty())
        box.setDetailedText(texts.detailedText);
    QPushButton *confirm = nullptr;
    QPushButton *info = nullptr;
    QPushButton *cancel = nullptr;
    if (!texts.confirmButtonLabel.isEmpty())
        confirm = box.addButton(texts.confirmButtonLabel, QMessageBox::AcceptRole);
    if (!texts.infoButtonLabel.isEmpty())
        info = box.addButton(texts.infoButtonLabel, QMessageBox::ActionRole);
    if (!texts.cancelButtonLabel.isEmpty())
        cancel = box.addButton(texts.cancelButtonLabel, QMessageBox::RejectRole);
    if (confirm)
        box.setDefaultButton(confirm);
    if (cancel)
        box.setEscapeButton(cancel);
    // The box wraps its texts at the width it asked for; a window manager that rounds that width
    // down (as at Qt's scale 1.5) moved a word to a line the box had no room for, and the last line
    // was cut. Once laid out, each wrapped text keeps room for the lines of a pixel less.
    QTimer::singleShot(0, &box, [&box] {
        for (QLabel *label : box.findChildren<QLabel *>()) {
            if (label->wordWrap() && label->isVisible())
                label->setMinimumHeight(label->heightForWidth(label->width() - 1));
        }
    });
    box.exec();
    const QAbstractButton *clicked = box.clickedButton();
    if (confirm && clicked == confirm)
        return XAQMLHelper::ConfirmButton;
    if (info && clicked == info)
        return XAQMLHelper::InfoButton;
    return XAQMLHelper::CancelButton;
}
