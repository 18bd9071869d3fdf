/*
 * Lets QML tests run views without the program behind them, and turns Qt warnings into test
 * failures. A harness belongs to one engine: it fills the root context with recording doubles and
 * plain values, scene by scene, and tests then read the recorded calls, set return values, compare
 * pictures or send drags. Time zone, locale, language and platform name can be changed for a test,
 * and reset() puts them back. Messages take a second path: a message handler catches them around
 * the test run, a test logger during it, both filling lists under one mutex, and finish() turns
 * faults outside a test into a failing exit code.
 */
#include "qmlharness.h"

#include "aiactiondockwidget.h"
#include "aialertviewer.h"
#include "actionmodel.h"
#include "aiactionmapwidget.h"
#include "aicloudlogininspectorhandler.h"
#include "aicommentinspector.h"
#include "aicommentinspectorhandler.h"
#include "aiquickaddinspector.h"
#include "mainwindowqmlintegrated.h"
#include "preferenceshandler.h"
#include "projectlistmodel.h"
#include "recordingdouble.h"
#include "shownframe.h"
#include "standalonehosts.h"
#include "xaglobalshandler.h"
#include "xamydayhandler.h"
#include "xaplatform.h"
#include "xaqmlhelper.h"
#include "xatheme.h"

#include <memory>

#include <QDir>
#include <QDesktopServices>
#include <QDirIterator>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDragEnterEvent>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QMutex>
#include <QPixmap>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQuickTest/quicktest.h>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/private/qabstracttestlogger_p.h>
#include <QtTest/private/qtestlog_p.h>
#include <QtTest/private/qtestresult_p.h>
#include <cstdio>
#include <ctime>

namespace {

// What one kind of view publishes: native objects (names that share one object share one double,
// as in the program) and plain values. Every scene starts from "main", the main window's views.
// Add a row or a scene when the program publishes another name.
struct PublishedObject
{
    QStringList names;
    // The class the double imitates; its name is also half of the key under which useScene() keeps
    // the double.
    const QMetaObject *real;
};

// Objects are published as doubles, values as they stand. A scene other than the first lists only
// what it adds to or replaces in "main".
struct Scene
{
    QString name;
    QList<PublishedObject> objects;
    QVariantHash values;
};

// The values of a stand-alone pop-over's window besides its own: no handle shown.
QVariantHash popOverValues(QVariantHash values)
{
    // Inserting after the caller's values means these two win over the same keys passed in.
    values.insert(QStringLiteral("qtPickerShowHandle"), false);
    values.insert(QStringLiteral("qtPickerDirection"), 1);
    return values;
}

// Built at the first call and shared from then on. "main" has to stay the first entry, because
// useScene() publishes constFirst() beneath whichever scene is asked for.
const QList<Scene> &scenes()
{
    // A typed null pointer reaches QML as null, whereas an invalid QVariant would arrive as
    // undefined.
    static const QVariant none = QVariant::fromValue<QObject *>(nullptr);
    static const QList<Scene> list = {
        { QStringLiteral("main"),
          {
              { { QStringLiteral("QtHandler") }, &AIActionMapWidget::staticMetaObject },
              { { QStringLiteral("QtMainWindowHandler"), QStringLiteral("QtApplicationHandler"),
                  QStringLiteral("QtWindowHandler") },
                &MainWindowQMLIntegrated::staticMetaObject },
              { { QStringLiteral("QtPreferencesHandler") }, &PreferencesHandler::staticMetaObject },
              { { QStringLiteral("QtCloudLoginHandler") }, &AICloudLoginInspectorHandler::staticMetaObject },
              { { QStringLiteral("QtCommentHandler") }, &AICommentInspectorHandler::staticMetaObject },
              { { QStringLiteral("QtMyDayHandler") }, &XAMyDayHandler::staticMetaObject },
              { { QStringLiteral("xaGlobalsHandler"), QStringLiteral("__xaGlobalsHandler") },
                &XAGlobalsHandler::staticMetaObject },
              { { QStringLiteral("QtWindow") }, &QQuickWindow::staticMetaObject },
          },
          {
              { QStringLiteral("qtPixelScaleFactor"), 1.0 },
              { QStringLiteral("qtPlatformID"), QStringLiteral("WIN") },
              { QStringLiteral("qtBuildForAppStore"), false },
              { QStringLiteral("qtEnableInlineSidebars"), true },
              { QStringLiteral("qtShowOverlayOnStartup"), false },
              { QStringLiteral("qtProjectDockVisible"), true },
              { QStringLiteral("qtCalendarDockVisible"), true },
              { QStringLiteral("qtWindowGotFocus"), QStringLiteral("1") },
              { QStringLiteral("__showOnStartup"), false },
              { QStringLiteral("__showAsVibrancy"), false },
              { QStringLiteral("__x"), 0 },
              { QStringLiteral("__y"), 0 },
              { QStringLiteral("__width"), 1280 },
              { QStringLiteral("__height"), 800 },
              // My Day's quote server: none, as in a build without one.
              { QStringLiteral("qtQuoteServerURL"), QString() },
              // Models the controllers publish; a test that needs one sets a real model.
              { QStringLiteral("focusSelectionModel"), none },
              { QStringLiteral("projectSelectionModel"), none },
              { QStringLiteral("contextSelectionModel"), none },
              { QStringLiteral("calendarSelectionModel"), none },
              { QStringLiteral("sideBarFilterCalendarButtonModel"), none },
              { QStringLiteral("sideBarFilterDurationButtonModel"), none },
          } },
        // The quick-add window: the window object is QtHandler and QtWindowHandler of its view.
        { QStringLiteral("quickAdd"),
          { { { QStringLiteral("QtHandler"), QStringLiteral("QtWindowHandler") },
              &AIQuickAddInspector::staticMetaObject } },
          {
              { QStringLiteral("qtInputTitle"), QStringLiteral("Quick Add Window") },
              { QStringLiteral("qtWindowGotFocus"), QStringLiteral("0") },
              { QStringLiteral("qtItemType"), QStringLiteral("T") },
              { QStringLiteral("qtItemUID"), QString() },
              { QStringLiteral("qtItemTitle"), QString() },
              { QStringLiteral("contextModel"), QString() },
          } },
        // The context the map controller gives each card and row on top of the main window's.
        { QStringLiteral("mapNode"),
          {},
          {
              { QStringLiteral("qtLayoutExpanded"), false },
              { QStringLiteral("qtLayoutDisplayNotePreviewLines"), 0 },
              { QStringLiteral("qtCurrentProjectType"), 0 },
              { QStringLiteral("qtItemType"), QString() },
              { QStringLiteral("qtItemUID"), QString() },
              { QStringLiteral("qtItemProjectUID"), QString() },
              { QStringLiteral("qtInputDisplayDateSetting"), 0 },
              { QStringLiteral("mapContainer"), QVariant::fromValue<QObject *>(nullptr) },
          } },
        // The floating note window, likewise its own QtHandler and QtWindowHandler.
        { QStringLiteral("comment"),
          { { { QStringLiteral("QtHandler"), QStringLiteral("QtWindowHandler") },
              &AICommentInspector::staticMetaObject } },
          {} },
        // The collection details inspector's window: a project's or a context's values, all empty.
        { QStringLiteral("collectionDetails"),
          { { { QStringLiteral("QtHandler") }, &CollectionDetailsHost::staticMetaObject } },
          {
              { QStringLiteral("qtInputTitle"), QString() },
              { QStringLiteral("qtItemType"), QString() },
              { QStringLiteral("qtItemUID"), QString() },
              { QStringLiteral("qtInputFolderType"), QString() },
              { QStringLiteral("qtInputFolderFlagged"), QString() },
              { QStringLiteral("qtInputTrafficLight"), QString() },
              { QStringLiteral("qtInputDTSActivity"), QString() },
              { QStringLiteral("qtInputDTSStart"), QString() },
              { QStringLiteral("qtInputDTSStartSQLDate"), QString() },
              { QStringLiteral("qtInputDTSDue"), QString() },
              { QStringLiteral("qtInputDTSDueSQLDate"), QString() },
              { QStringLiteral("qtInputDefaultItemPriority"), QString() },
              { QStringLiteral("qtInputDefaultItemType"), QString() },
              { QStringLiteral("qtInputDefaultItemSecurity"), QString() },
              { QStringLiteral("qtInputDefaultContext"), QString() },
              { QStringLiteral("qtInputRACIResponsible"), QString() },
              { QStringLiteral("qtInputRACIAccountible"), QString() },
              { QStringLiteral("qtInputRACIConsulted"), QString() },
              { QStringLiteral("qtInputRACIInformed"), QString() },
              { QStringLiteral("qtInputContactName"), QString() },
              { QStringLiteral("qtInputContactEmail"), QString() },
              { QStringLiteral("qtInputContactPhone"), QString() },
              { QStringLiteral("qtInputContactOrganization"), QString() },
              { QStringLiteral("qtInputContactDivision"), QString() },
              { QStringLiteral("qtInputLocationName"), QString() },
              { QStringLiteral("qtInputLocationStreet"), QString() },
              { QStringLiteral("qtInputLocationCity"), QString() },
              { QStringLiteral("qtInputLocationZIP"), QString() },
              { QStringLiteral("qtInputLocationCountry"), QString() },
              { QStringLiteral("contextModel"), QVariant::fromValue<QObject *>(nullptr) },
          } },
        // A task-details inspector of its own (title, review and context rows).
        { QStringLiteral("actionDetails"),
          { { { QStringLiteral("QtHandler") }, &ActionDetailsHost::staticMetaObject } },
          {} },
        // The alert window: the window is QtHandler and QtWindow of its page.
        { QStringLiteral("alert"),
          { { { QStringLiteral("QtHandler"), QStringLiteral("QtWindow") }, &AIAlertViewer::staticMetaObject } },
          {
              { QStringLiteral("qtAlertTitle"), QStringLiteral("Alert") },
              { QStringLiteral("qtAlertMessage"), QString() },
              { QStringLiteral("qtAlertAllowText"), QString() },
              { QStringLiteral("qtAlertRefuseText"), QString() },
          } },
        // The stand-alone pop-overs' windows. The calendar picker reports dates to the map's
        // controller (the main window's QtHandler), with no dates preset.
        { QStringLiteral("calendarPicker"),
          {},
          popOverValues({ { QStringLiteral("qtSqlDTS1"), QString() },
                          { QStringLiteral("qtSqlDTS2"), QString() },
                          { QStringLiteral("qtSqlDTS3"), QString() },
                          { QStringLiteral("repeaterTypeSegmentSelected"), 0 } }) },
        { QStringLiteral("cloudActivity"),
          { { { QStringLiteral("QtHandler") }, &CloudActivityHost::staticMetaObject } },
          popOverValues({ { QStringLiteral("qtBaseEmail"), QString() },
                          { QStringLiteral("qtBaseLoginMessage"), QString() },
                          { QStringLiteral("invitationModel"), none } }) },
        { QStringLiteral("scopePicker"),
          { { { QStringLiteral("QtHandler") }, &ScopePickerHost::staticMetaObject } },
          popOverValues({ { QStringLiteral("qtScopeModel"), QStringList() } }) },
        { QStringLiteral("progressPicker"),
          { { { QStringLiteral("QtHandler") }, &ProgressPickerHost::staticMetaObject } },
          popOverValues({}) },
        { QStringLiteral("googleImport"),
          { { { QStringLiteral("QtHandler") }, &PopOverWindowHost::staticMetaObject },
            { { QStringLiteral("settingsManager") }, &GoogleImportSettings::staticMetaObject } },
          popOverValues({ { QStringLiteral("qtBaseEmail"), QString() },
                          { QStringLiteral("qtBaseLoginMessage"), QString() } }) },
        { QStringLiteral("attachmentsPreview"),
          { { { QStringLiteral("QtHandler") }, &AttachmentsPreviewHost::staticMetaObject } },
          {
              { QStringLiteral("qtInputURL"), QString() },
              { QStringLiteral("qtInputTitle"), QString() },
              { QStringLiteral("qtItemReadOnly"), false },
              { QStringLiteral("attachmentModel"), QVariantList() },
          } },
    };
    return list;
}

// Further classes a test can ask a double of.
const QList<const QMetaObject *> &otherClasses()
{
    // These belong to no scene, so createDouble() is the way to a double of them; it searches this
    // list before the scenes' classes.
    static const QList<const QMetaObject *> classes = { &AIActionDockWidget::staticMetaObject,
                                                        &XAQMLHelper::staticMetaObject,
                                                        &ProjectListModel::staticMetaObject };
    return classes;
}

// The engine carries its harness under this dynamic property, which is how forEngine() finds it
// again.
const char *const kEngineProperty = "_plumdeckQmlHarness";

// ---- warnings ------------------------------------------------------------------------------

QMutex s_messageMutex;
// Guarded by s_messageMutex, as messages can come from several threads. Holds lines of each kind,
// harmless ones too, until reset() empties it.
QStringList s_messages;
// Also guarded by s_messageMutex. reset() leaves this list alone, so a fault while a file loads
// still counts when finish() reads it.
QStringList s_faultsOutsideTests;
QtMessageHandler s_previousHandler = nullptr;

// Only warnings and criticals count. Debug and info lines are recorded but fail nothing.
bool isFault(QtMsgType type, const QString &message)
{
    if (type != QtWarningMsg && type != QtCriticalMsg)
        return false;
    // Noise of the headless platform, not of the program.
    static const char *const harmless[] = { "This plugin does not support propagateSizeHints()",
                                            "XDG_RUNTIME_DIR not set" };
    // A part of the message is enough to match, so text around the phrase does not matter.
    for (const char *text : harmless) {
        if (message.contains(QLatin1String(text)))
            return false;
    }
    return true;
}

QString describe(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    static const char *const kinds[] = { "debug", "warning", "critical", "fatal", "info" };
    // The array follows the numbers of QtMsgType, where QtInfoMsg is 4 and so comes after fatal.
    // The bound keeps an unknown type inside the array.
    QString line = QLatin1String(kinds[qBound(0, int(type), 4)]) + QLatin1String(": ") + message;
    // Qt leaves the file null when message contexts are not compiled in, as by default in release
    // builds; the place is then left off.
    if (context.file && *context.file)
        line += QStringLiteral(" (%1:%2)").arg(QLatin1String(context.file)).arg(context.line);
    return line;
}

// Takes the mutex itself, so a caller must not already hold it: QMutex is not recursive, and the
// second lock would never be granted.
void capture(const QString &line)
{
    QMutexLocker locker(&s_messageMutex);
    s_messages.append(line);
}

// Before the first test function starts and after the last ends (loading and unloading the file).
void earlyHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // capture() has released the mutex by the time the block below takes it again for the second
    // list.
    capture(describe(type, context, message));
    if (isFault(type, message)) {
        QMutexLocker locker(&s_messageMutex);
        s_faultsOutsideTests.append(describe(type, context, message));
    }
    // The lock ended with the block above, so a previous handler that logs something itself does
    // not block on it. Passing the message on keeps it visible as before.
    if (s_previousHandler)
        s_previousHandler(type, context, message);
}

// A logger beside the runner's own: it sees every message the test did not ignore.
class WarningLogger : public QAbstractTestLogger
{
public:
    // No file name is given, since this logger writes no report of its own.
    WarningLogger()
        : QAbstractTestLogger(nullptr)
    {
    }

    // Results and incidents are left to the runner's other loggers; the empty overrides are there
    // because the base class demands them. Only the overload for Qt messages does any work.
    void enterTestFunction(const char *) override {}
    void leaveTestFunction() override {}
    void addIncident(IncidentTypes, const char *, const char *, int) override {}
    void addBenchmarkResult(const QBenchmarkResult &) override {}
    void addMessage(MessageTypes, const QString &, const char *, int) override {}

    void addMessage(QtMsgType type, const QMessageLogContext &context, const QString &message) override
    {
        const QString line = describe(type, context, message);
        capture(line);
        if (!isFault(type, message))
            return;
        // A failure needs a running test function to be booked on. Without one the line goes to
        // the list that finish() turns into an exit code.
        if (QTestResult::currentTestFunction()) {
            const QByteArray text = "Warnings are faults: " + line.toUtf8();
            QTestResult::addFailure(text.constData(), context.file, context.line);
        } else {
            QMutexLocker locker(&s_messageMutex);
            s_faultsOutsideTests.append(line);
        }
    }
};

const char *const kCapturedSchemes[] = { "http", "https", "mailto", "file" };

} // namespace

// ---- QmlHarness --------------------------------------------------------------------------------

QmlHarness::QmlHarness(QQmlEngine *engine)
    : QObject(engine)
    , m_engine(engine)
{
    // Set before anything else, so that forEngine() already answers for this engine while the rest
    // of the constructor runs.
    engine->setProperty(kEngineProperty, QVariant::fromValue<QObject *>(this));
    // qgetenv() gives the same empty array for an unset and for an empty TZ. The flag keeps them
    // apart, so reset() can unset the variable rather than leave it empty.
    m_hadZone = qEnvironmentVariableIsSet("TZ");
    m_startZone = qgetenv("TZ");
    // URLs of these schemes passed to QDesktopServices go to captureOpenedUrl() instead of the
    // desktop. The slot is called by this name, so renaming it means changing the string too.
    for (const char *scheme : kCapturedSchemes)
        QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "captureOpenedUrl");
    useScene(QStringLiteral("main"));
}

QmlHarness *QmlHarness::forEngine(QQmlEngine *engine)
{
    // Null for an engine without a harness: the missing property yields a null pointer and the
    // cast passes it on.
    return qobject_cast<QmlHarness *>(engine->property(kEngineProperty).value<QObject *>());
}

void QmlHarness::registerQmlTypes()
{
    qmlRegisterType<ResettableModel>("Plumdeck.Test", 1, 0, "ResettableModel");
    qmlRegisterSingletonType<QmlHarness>("Plumdeck.Test", 1, 0, "Harness",
                                         [](QQmlEngine *engine, QJSEngine *) -> QObject * {
                                             // The harness must have been built for this engine
                                             // before QML first uses the singleton, because this
                                             // callback only looks it up and creates none.
                                             QmlHarness *harness = forEngine(engine);
                                             // The QML engine would otherwise take ownership of a
                                             // singleton returned here, though the harness is
                                             // already a child of the engine and is deleted with
                                             // it.
                                             QQmlEngine::setObjectOwnership(harness, QQmlEngine::CppOwnership);
                                             return harness;
                                         });
}

QString QmlHarness::grabFolder() const
{
    // Empty when the variable is unset; grab() then does nothing, and lookOf() writes no file.
    return qEnvironmentVariable("PLUMDECK_QML_GRABS");
}

// Publishes "main" and then the named scene over it, so after useScene("alert") QtHandler is the
// alert window's double while QtPreferencesHandler is still the main one. A context property
// cannot be taken away again: going back to "main" restores QtHandler, but a name that "main"
// lacks, such as qtAlertTitle, keeps its last value.
bool QmlHarness::useScene(const QString &name)
{
    const auto publish = [this](const Scene &scene) {
        QQmlContext *context = m_engine->rootContext();
        for (const PublishedObject &object : scene.objects) {
            // The scene is part of the key, so each scene has its own double of a class, and
            // returning to a scene finds the same double with its recorded calls. Two entries of
            // one class within a scene would share a double.
            const QString key = scene.name + QLatin1Char('/') + QLatin1String(object.real->className());
            // A reference into the map: a new key starts as null, and the assignment below stores
            // the new double straight in the map.
            RecordingDouble *&stand = m_sceneDoubles[key];
            if (!stand)
                stand = makeDouble(object.real);
            for (const QString &objectName : object.names)
                context->setContextProperty(objectName, stand);
        }
        for (auto it = scene.values.constBegin(); it != scene.values.constEnd(); ++it)
            context->setContextProperty(it.key(), it.value());
    };
    for (const Scene &scene : scenes()) {
        if (scene.name == name) {
            publish(scenes().constFirst());
            if (&scene != &scenes().constFirst())
                publish(scene);
            return true;
        }
    }
    // Once the warning logger is attached, this also fails the running test, so a mistyped scene
    // name does not go unnoticed. The other warnings of the harness work the same way.
    qWarning("Harness.useScene: no scene %s", qPrintable(name));
    return false;
}

// Every double is made here and listed in m_allDoubles, which is what lets reset() reach those of
// all scenes and those from createDouble() alike.
RecordingDouble *QmlHarness::makeDouble(const QMetaObject *real)
{
    auto *stand = new RecordingDouble(real, m_engine, this);
    m_allDoubles.append(stand);
    return stand;
}

// Null when the name is unknown, holds a plain value or a null pointer, or refers to an object
// that is no recording double. Callers have to check.
RecordingDouble *QmlHarness::doubleFor(const QString &contextName) const
{
    return dynamic_cast<RecordingDouble *>(m_engine->rootContext()->contextProperty(contextName).value<QObject *>());
}

// Takes "QtHandler" or "QtHandler.method". The bare name gives a map of method and args for each
// call, in the order the double lists them; with a method the result holds just the argument lists
// of its calls. For "QtHandler.hide" the dot is at 9, so left(9) is the object and mid(10) the
// method.
QVariantList QmlHarness::calls(const QString &target) const
{
    const int dot = target.indexOf(QLatin1Char('.'));
    const QString objectName = dot < 0 ? target : target.left(dot);
    const RecordingDouble *stand = doubleFor(objectName);
    if (!stand) {
        qWarning("Harness.calls: %s is no recording double", qPrintable(objectName));
        return {};
    }
    QVariantList result;
    const QString method = dot < 0 ? QString() : target.mid(dot + 1);
    for (const RecordingDouble::Call &call : stand->calls()) {
        // The argument list is wrapped in a QVariant because appending a QVariantList directly
        // would join its elements to the result. Two calls with two arguments each must give two
        // entries, not four.
        if (method.isEmpty())
            result.append(QVariantMap{ { QStringLiteral("method"), call.method },
                                       { QStringLiteral("args"), call.arguments } });
        else if (call.method == method)
            result.append(QVariant(call.arguments));
    }
    return result;
}

void QmlHarness::setReturn(const QString &target, const QJSValue &value)
{
    const int dot = target.indexOf(QLatin1Char('.'));
    // Both "QtHandler" without a dot (-1) and ".method" with an empty object name (0) fail this
    // test and end in the warning.
    RecordingDouble *stand = dot > 0 ? doubleFor(target.left(dot)) : nullptr;
    if (!stand) {
        qWarning("Harness.setReturn: %s does not name a double's member", qPrintable(target));
        return;
    }
    // A function stays a QJSValue so that it can still be called; other values are turned into
    // plain variants, which do not depend on the JavaScript value.
    stand->setReturn(target.mid(dot + 1), value.isCallable() ? QVariant::fromValue(value) : value.toVariant());
}

// Brings the harness back to its starting state between tests. Doubles are reset but not deleted,
// so pointers to them stay valid. Names set through setContextProperty() return to their old value
// only if "main" publishes them.
void QmlHarness::reset()
{
    for (RecordingDouble *stand : qAsConst(m_allDoubles))
        stand->reset();
    useScene(QStringLiteral("main"));
    setPlatformName(XAPlatform::qmlPlatformOS());
    // Skipped unless setTimeZone() ran. The order matters: first the variable, then tzset() for
    // the C library, then the call that makes QML's Date look again.
    if (m_zoneChanged) {
        if (m_hadZone)
            qputenv("TZ", m_startZone);
        else
            qunsetenv("TZ");
        tzset();
        m_engine->evaluate(QStringLiteral("Date.timeZoneUpdated()"));
        m_zoneChanged = false;
    }
    // m_startup is set only while a language is chosen. After setLanguage("de") this call removes
    // the setting and raises m_localeChanged, so the block below runs too, restores the default
    // locale and lowers the flag.
    if (m_startup)
        setLanguage(QString());
    if (m_localeChanged) {
        QLocale::setDefault(m_startLocale);
        m_localeChanged = false;
    }
    m_openedUrls.clear();
    m_looks.clear();
    // Destroying the QTemporaryDir objects deletes the folders on disk, so paths returned by
    // tempFolder() end with the test.
    m_folders.clear();
    // Messages go last, so that lines logged by the steps above do not show up in the next test's
    // messages().
    QMutexLocker locker(&s_messageMutex);
    s_messages.clear();
}

// An entry ending in a slash becomes a folder, another one a file: empty, or a copy of the file
// whose path is in content. Answers an empty string if the temporary folder itself cannot be made;
// a failing entry only warns, and the rest are still tried.
QString QmlHarness::tempFolder(const QStringList &entries, const QString &content)
{
    auto folder = std::make_unique<QTemporaryDir>();
    if (!folder->isValid())
        return QString();
    const QDir dir(folder->path());
    for (const QString &entry : entries) {
        // mkpath() makes missing parents, but open() and copy() do not. A file "sub/a.txt"
        // therefore needs "sub/" earlier in the list.
        const bool ok = entry.endsWith(QLatin1Char('/')) ? dir.mkpath(entry)
                        : content.isEmpty() ? QFile(dir.filePath(entry)).open(QIODevice::WriteOnly)
                                            : QFile::copy(content, dir.filePath(entry));
        if (!ok)
            qWarning("Harness.tempFolder: cannot make %s", qPrintable(entry));
    }
    const QString path = folder->path();
    // Keeping the object keeps the folder: leaving it to the end of this function would delete
    // what was just made.
    m_folders.push_back(std::move(folder));
    return path;
}

QStringList QmlHarness::openedUrls() const
{
    return m_openedUrls;
}

void QmlHarness::captureOpenedUrl(const QUrl &url)
{
    m_openedUrls.append(url.toString());
}

void QmlHarness::setPlatformName(const QString &name)
{
    const int type = qmlTypeId("com.brindlewax.XATheme", 1, 0, "XATheme");
    // Without a theme singleton in this engine the call changes nothing.
    if (auto *theme = m_engine->singletonInstance<XATheme *>(type))
        theme->setPlatformOS(name);
}

// Writes to the root context, over whatever a scene published there. A later useScene() that lists
// the same name replaces the value again.
void QmlHarness::setContextProperty(const QString &name, const QVariant &value)
{
    m_engine->rootContext()->setContextProperty(name, value);
}

void QmlHarness::setTimeZone(const QString &zone)
{
    // TZ belongs to the process, so the change reaches native code as well as QML. m_zoneChanged
    // makes reset() undo it.
    qputenv("TZ", zone.toUtf8());
    tzset();
    // QML's Date keeps the zone it last saw until told.
    m_engine->evaluate(QStringLiteral("Date.timeZoneUpdated()"));
    m_zoneChanged = true;
}

void QmlHarness::setLocale(const QString &name)
{
    QLocale::setDefault(QLocale(name));
    m_localeChanged = true;
}

void QmlHarness::setLanguage(const QString &code)
{
    // The former XAStartup is destroyed before another is built, so two of them never exist side
    // by side in this harness.
    m_startup.reset();
    m_localeChanged = true;
    // Each change starts from m_startLocale, so a locale left by an earlier setLocale() or
    // language does not carry over.
    QLocale::setDefault(m_startLocale);
    QSettings settings;
    if (code.isEmpty()) {
        settings.remove(QStringLiteral("appLanguage"));
        setGlobalActiveLanguage(QString());
    } else {
        // "de" is stored as 2, "fr" as 3 and any other code as 1, so "es" gives 1 just as "en"
        // does. The value is written before loadTranslators() runs.
        settings.setValue(QStringLiteral("appLanguage"), code == QLatin1String("de") ? 2 : code == QLatin1String("fr") ? 3 : 1);
        m_startup = std::make_unique<XAStartup>();
        m_startup->loadTranslators();
    }
}

// Looks for an exact class name among otherClasses() and the classes of all scenes. Each call
// makes a new double, separate from the one a scene publishes for the same class, and puts it in
// no context; a test can do that with setContextProperty(). An unknown name warns and gives null.
QObject *QmlHarness::createDouble(const QString &className)
{
    QList<const QMetaObject *> classes = otherClasses();
    for (const Scene &scene : scenes()) {
        for (const PublishedObject &object : scene.objects)
            classes.append(object.real);
    }
    for (const QMetaObject *real : qAsConst(classes)) {
        if (className == QLatin1String(real->className()))
            return makeDouble(real);
    }
    qWarning("Harness.createDouble: no double for %s", qPrintable(className));
    return nullptr;
}

// The picture of one item, cut out of its window's frame; grab() and lookOf() both build on it.
// Answers a null image, with a warning, when the item has no window or no current frame appears.
QImage QmlHarness::frameOf(QQuickItem *item)
{
    if (!item || !item->window()) {
        qWarning("Harness: the item is in no window yet (TestCase needs when: windowShown)");
        return QImage();
    }
    QQuickWindow *window = item->window();
    // Without this wait the screen could still hold the picture from before the test's last
    // change.
    if (!waitForShownFrame(window)) {
        qWarning("Harness: the window showed no frame of the current state");
        return QImage();
    }
    // With the offscreen platform and the software renderer only the screen's copy holds pixels.
    const QImage frame = window->screen()->grabWindow(window->winId()).toImage();
    // Rounds outwards so that pixels covered in part are kept: an item from x 10.4 to 30.6 is cut
    // from 10 to 31, 21 pixels wide. Item units are used as image pixels, which fits a device
    // pixel ratio of 1.
    const QRect area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toAlignedRect();
    // Where the item reaches beyond the frame, copy() fills the picture with zero pixels, so its
    // size still follows the item.
    return frame.copy(area);
}

bool QmlHarness::grab(QQuickItem *item, const QString &name)
{
    const QString folder = grabFolder();
    // Tested before the frame is asked for, so runs without a grab folder do not spend time
    // waiting for one.
    if (folder.isEmpty() || !item)
        return false;
    const QImage picture = frameOf(item);
    if (picture.isNull())
        return false;
    QDir().mkpath(folder);
    const QString file = QDir(folder).filePath(name + QStringLiteral(".png"));
    if (!picture.save(file)) {
        qWarning("Harness.grab: cannot write %s", qPrintable(file));
        return false;
    }
    return true;
}

// Gives a short text that is equal for equal pictures, such as "40x20:" and a hash, and an empty
// string when there is no picture. A named look is also kept in memory for lookApart(), whether or
// not a grab folder is set; using a name again replaces the earlier picture.
QString QmlHarness::lookOf(QQuickItem *item, const QString &name)
{
    // One fixed format makes the hash independent of what the screen delivers, and gives the
    // 32-bit pixels that lookApart() reads. A null image stays null through the conversion.
    const QImage picture = frameOf(item).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull())
        return QString();
    if (!name.isEmpty())
        m_looks.insert(name, picture);
    const QString folder = grabFolder();
    if (!folder.isEmpty() && !name.isEmpty()) {
        QDir().mkpath(folder);
        picture.save(QDir(folder).filePath(name + QStringLiteral(".png")));
    }
    QCryptographicHash hash(QCryptographicHash::Sha1);
    // Row by row, only the four bytes of each pixel enter the hash, not any padding at a row's
    // end.
    for (int y = 0; y < picture.height(); ++y)
        hash.addData(reinterpret_cast<const char *>(picture.constScanLine(y)), picture.width() * 4);
    // The size is needed beside the hash: a 2x8 and a 4x4 picture in one colour feed in the same
    // 64 bytes.
    return QStringLiteral("%1x%2:").arg(picture.width()).arg(picture.height())
        + QString::fromLatin1(hash.result().toHex());
}

// Tells how two stored looks differ, or gives an empty string when they match within the
// tolerance. Unlike the hash of lookOf(), it can therefore call two looks equal whose texts
// differ. An unknown name and unequal sizes are reported as text too, so an empty answer means
// that the pictures were really compared.
QString QmlHarness::lookApart(const QString &first, const QString &second) const
{
    for (const QString &name : { first, second }) {
        if (!m_looks.contains(name))
            return QStringLiteral("no look named \"%1\"").arg(name);
    }
    const QImage a = m_looks.value(first), b = m_looks.value(second);
    if (a.size() != b.size())
        return QStringLiteral("sizes %1x%2 and %3x%4").arg(a.width()).arg(a.height()).arg(b.width()).arg(b.height());
    int count = 0, most = 0;
    // Starts empty and grows to enclose each differing pixel: (4, 7) and (9, 2) end as x 4-9, y
    // 2-7.
    QRect where;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb *lineA = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const QRgb *lineB = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const QRgb pa = lineA[x], pb = lineB[x];
            // The largest difference among the four channels decides, not their sum.
            const int apart = qMax(qMax(qAbs(qRed(pa) - qRed(pb)), qAbs(qGreen(pa) - qGreen(pb))),
                                   qMax(qAbs(qBlue(pa) - qBlue(pb)), qAbs(qAlpha(pa) - qAlpha(pb))));
            // Two levels are let through: 100 against 102 counts as equal, 100 against 103 as a
            // pixel apart by 3.
            if (apart <= 2)
                continue;
            ++count;
            most = qMax(most, apart);
            where |= QRect(x, y, 1, 1);
        }
    }
    if (count == 0)
        return QString();
    return QStringLiteral("%1 pixels apart by up to %2 levels in x %3-%4, y %5-%6")
        .arg(count).arg(most).arg(where.left()).arg(where.right()).arg(where.top()).arg(where.bottom());
}

namespace {
// Brings a drag of formats over item at (x, y): enter, then one move. Answers the move event, or
// nothing when the item is in no window.
std::unique_ptr<QDragMoveEvent> dragTo(const char *what, QQuickItem *item, qreal x, qreal y,
                                       const QVariantMap &formats, QMimeData *data)
{
    // The data belongs to the caller and has to outlive the returned event, which only points to
    // it.
    if (!item || !item->window()) {
        qWarning("Harness.%s: the item is in no window", what);
        return nullptr;
    }
    // Values are sent as UTF-8 text, so a number arrives as its digits.
    for (auto it = formats.constBegin(); it != formats.constEnd(); ++it)
        data->setData(it.key(), it.value().toString().toUtf8());
    // The events go to the window, whose coordinates are those of the scene, so the item's own
    // point is mapped first.
    const QPoint point = item->mapToScene(QPointF(x, y)).toPoint();
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
    // A drag begins with an enter event; a move without one would reach a window that knows of no
    // drag.
    QDragEnterEvent enter(point, actions, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(item->window(), &enter);
    auto move = std::make_unique<QDragMoveEvent>(point, actions, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(item->window(), move.get());
    return move;
}
} // namespace

// Plays a whole drag ending in a drop and answers the accepted action as a number: 1 for copy, 2
// for move, 4 for link, and 0 when it is refused or the item has no window.
int QmlHarness::drop(QQuickItem *item, qreal x, qreal y, const QVariantMap &formats)
{
    QMimeData data;
    const auto move = dragTo("drop", item, x, y, formats, &data);
    if (!move)
        return 0;
    // Uses the move's position and actions, so the drop lands where the drag last was. It is sent
    // whatever the move answered.
    QDropEvent drop(move->pos(), move->possibleActions(), &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(item->window(), &drop);
    return drop.isAccepted() ? int(drop.dropAction()) : 0;
}

// Asks what a drop would do without dropping; the numbers are those of drop().
int QmlHarness::dragOver(QQuickItem *item, qreal x, qreal y, const QVariantMap &formats)
{
    QMimeData data;
    const auto move = dragTo("dragOver", item, x, y, formats, &data);
    if (!move)
        return 0;
    const int answer = move->isAccepted() ? int(move->dropAction()) : 0;
    QDragLeaveEvent leave;
    // Ends the drag, so that the view does not go on showing it as hovering after the call.
    QCoreApplication::sendEvent(item->window(), &leave);
    return answer;
}

bool QmlHarness::exposed(QQuickItem *item) const
{
    return item && item->window() && item->window()->isVisible() && item->window()->isExposed();
}

// True when the item is exposed and neither it nor any of its parents waits for a polish. Children
// and siblings are not looked at, so a pending layout inside the item has to be asked for
// separately.
bool QmlHarness::settled(QQuickItem *item) const
{
    if (!exposed(item))
        return false;
    for (const QQuickItem *it = item; it; it = it->parentItem()) {
        if (QQuickTest::qIsPolishScheduled(it))
            return false;
    }
    return true;
}

QStringList QmlHarness::messages() const
{
    QMutexLocker locker(&s_messageMutex);
    // The copy is made while the lock is held, so the caller can read it while new messages
    // arrive.
    return s_messages;
}

QStringList QmlHarness::qmlFiles() const
{
    QStringList files;
    for (const QString &root : { QStringLiteral(":/QMLUI"), QStringLiteral(":/welcome") }) {
        // The iterator's paths begin with ":/", so putting "qrc" in front makes URLs such as
        // "qrc:/QMLUI/...".
        QDirIterator it(root, { QStringLiteral("*.qml") }, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files.append(QStringLiteral("qrc") + it.next());
    }
    // QDirIterator promises no order; sorting gives the tests the same list each time.
    files.sort();
    return files;
}

bool QmlHarness::resourceExists(const QString &url) const
{
    QString path = url;
    // Only three characters go, as the colon is part of the resource path: "qrc:/a.qml" becomes
    // ":/a.qml".
    if (path.startsWith(QLatin1String("qrc:")))
        path = path.mid(3);
    while (path.startsWith(QLatin1String(":/")) && path.size() > 2 && path.at(2) == QLatin1Char('/'))
        path.remove(1, 1);
    return QFile::exists(path);
}

// ---- QmlWarnings -------------------------------------------------------------------------------

void QmlWarnings::install()
{
    // To be called once: a second call would get earlyHandler back as the previous handler, and
    // earlyHandler would then call itself without end.
    s_previousHandler = qInstallMessageHandler(earlyHandler);
}

void QmlWarnings::attachToTestLog()
{
    // May be called repeatedly, but only the first call adds a logger. With two of them each
    // message would be recorded twice and fail the test twice.
    static bool attached = false;
    if (attached)
        return;
    attached = true;
    QTestLog::addLogger(new WarningLogger);
}

// Takes the runner's exit code and gives the one to exit with, so it has to come after the tests
// have ended.
int QmlWarnings::finish(int result)
{
    QMutexLocker locker(&s_messageMutex);
    if (s_faultsOutsideTests.isEmpty())
        return result;
    // Printed directly because the mutex is held here: a qWarning() would enter earlyHandler(),
    // which waits for the same mutex.
    std::fprintf(stderr, "FAIL!  : warnings are faults; these came outside any test function:\n");
    for (const QString &line : qAsConst(s_faultsOutsideTests))
        std::fprintf(stderr, "   %s\n", qPrintable(line));
    // A failing code is kept, so 3 stays 3, and a passing 0 becomes 1.
    return result ? result : 1;
}
