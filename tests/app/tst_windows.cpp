/*
 * Drives the settings window, the about window and the global hot key as real objects: QML pages
 * are loaded, sizes compared and keys pressed. Resources and QML types are registered once before
 * the first test, since the windows need them to load their pages. The hot key is followed from
 * stored settings to key text, from key text to keysym and modifier mask, and on to a real grab on
 * a private X server. Scale and hot key settings live in QSettings, which the tests share, so they
 * are removed after each test.
 */
#include "testenvironment.h"

#include "aiaboutdialog.h"
#include "aiactionmapwidget.h"
#include "modernsettingsdialog.h"
#include "preferenceshandler.h"
#include "uiscalesetting.h"
#include "xaglobalhotkey.h"
#include "xastartup.h"

#include <QLibrary>
#include <QProcess>
#include <QQmlContext>
#include <QQuickItem>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

// A private X server for the hot key, with XTEST to press keys on it; skipped where either is
// missing.
class XServer
{
public:
    // start() can give up at any step, so each part is checked before it is undone. The display is
    // closed while the server still runs: Xlib ends the whole program when it finds its connection
    // broken.
    ~XServer()
    {
        if (m_display && m_closeDisplay)
            m_closeDisplay(m_display);
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            // A server still running after three seconds is killed by the QProcess destructor.
            m_process.waitForFinished(3000);
        }
    }

    // Empty text when the server is up, else why not.
    QString start()
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            return QStringLiteral("Xvfb not installed");
        // Version 6 asks for the runtime library, such as libX11.so.6, which is there without
        // development packages. Loading at run time lets the test skip where the library is
        // missing, instead of failing to start.
        m_x11.setFileNameAndVersion(QStringLiteral("X11"), 6);
        m_xtst.setFileNameAndVersion(QStringLiteral("Xtst"), 6);
        if (!m_x11.load() || !m_xtst.load())
            return QStringLiteral("libX11 or libXtst not loadable");
        // resolve() gives an untyped pointer, so each alias must match the C signature of its
        // function exactly; the compiler cannot check it. A name that is not found gives null.
        m_openDisplay = reinterpret_cast<OpenDisplay>(m_x11.resolve("XOpenDisplay"));
        m_closeDisplay = reinterpret_cast<CloseDisplay>(m_x11.resolve("XCloseDisplay"));
        m_keysymToKeycode = reinterpret_cast<KeysymToKeycode>(m_x11.resolve("XKeysymToKeycode"));
        m_flush = reinterpret_cast<Flush>(m_x11.resolve("XFlush"));
        m_fakeKey = reinterpret_cast<FakeKey>(m_xtst.resolve("XTestFakeKeyEvent"));
        if (!m_openDisplay || !m_closeDisplay || !m_keysymToKeycode || !m_flush || !m_fakeKey)
            return QStringLiteral("X11 entry points missing");

        // With -displayfd the server picks a free display number itself and writes it to
        // descriptor 1, its standard output. Test runs side by side thus do not fight over a fixed
        // number.
        m_process.start(xvfb, { QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                                QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                                QStringLiteral("640x480x24") });
        if (!m_process.waitForStarted(5000))
            return QStringLiteral("Xvfb did not start");
        QByteArray number;
        QElapsedTimer clock;
        clock.start();
        // The number may arrive in pieces, so output is gathered until the newline that ends it.
        // Each wait is short, so that the limit of ten seconds is looked at again and again.
        while (!number.contains('\n') && clock.elapsed() < 10000) {
            m_process.waitForReadyRead(200);
            number += m_process.readAllStandardOutput();
        }
        if (!number.contains('\n'))
            return QStringLiteral("Xvfb gave no display number");
        // Output of "99" and a newline becomes ":99", the form XOpenDisplay takes for a local
        // display.
        m_name = ":" + number.trimmed();
        m_display = m_openDisplay(m_name.constData());
        return m_display ? QString() : QStringLiteral("cannot open the display");
    }

    QByteArray name() const { return m_name; }

    // Presses the keys (X11 keysyms) in order and releases them in reverse order.
    void press(const QList<unsigned long> &keysyms)
    {
        // XTEST presses keycodes, not keysyms, so each keysym is looked up in the server's
        // keyboard map. The third argument is 1 for press and 0 for release, the last a delay.
        // Control, Shift, a goes down in that order and comes up as a, Shift, Control, so the
        // modifiers are held as long as the key is.
        for (unsigned long keysym : keysyms)
            m_fakeKey(m_display, m_keysymToKeycode(m_display, keysym), 1, 0);
        // The index is signed because it counts down to -1; an empty list starts there and
        // releases nothing.
        for (int i = keysyms.size() - 1; i >= 0; --i)
            m_fakeKey(m_display, m_keysymToKeycode(m_display, keysyms.at(i)), 0, 0);
        // Xlib keeps requests in a buffer. Without the flush the key events could stay there, as
        // nothing else is sent on this connection afterwards.
        m_flush(m_display);
    }

private:
    using OpenDisplay = void *(*)(const char *);
    using CloseDisplay = int (*)(void *);
    using KeysymToKeycode = unsigned char (*)(void *, unsigned long);
    using Flush = int (*)(void *);
    using FakeKey = int (*)(void *, unsigned int, int, unsigned long);

    QProcess m_process;
    QLibrary m_x11;
    QLibrary m_xtst;
    QByteArray m_name;
    // An Xlib Display, kept as a plain pointer so that no X11 header is needed. Owned here and
    // null until start() succeeds, so press() may be called only after that.
    void *m_display = nullptr;
    OpenDisplay m_openDisplay = nullptr;
    CloseDisplay m_closeDisplay = nullptr;
    KeysymToKeycode m_keysymToKeycode = nullptr;
    Flush m_flush = nullptr;
    FakeKey m_fakeKey = nullptr;
};

// The settings window's back bars show images of the artwork bundle, which the linker keeps only
// when it is named.
static void registerArtwork()
{
    Q_INIT_RESOURCE(plumdeckart);
}

class TestWindows : public QObject
{
    Q_OBJECT

private:
    // Takes an index, not a factor: 0, 1 and 2 stand for 1.0, 1.5 and 2.0 in windowSizes_data().
    // Call it before the windows are set up, and keep invalidate() after the writes, so that the
    // new values are the ones read next.
    static void useScaleFactorIndex(int index)
    {
        QSettings settings;
        settings.setValue(QStringLiteral("appUIScaleFactorSource"), 1);
        settings.setValue(QStringLiteral("appUIScaleFactor"), index);
        UiScaleSetting::invalidate();
    }

    // Needs a loaded page, as the root object is not checked for null. The numbers met below are 1
    // for the start page, 2 style, 3 display, 5 storage, 6 network and 0 for no page.
    static int currentSection(ModernSettingsDialog &window)
    {
        return window.rootObject()->property("selectedButton").toInt();
    }

private slots:
    void initTestCase()
    {
        XAStartup::registerResources();
        registerArtwork();
        XAStartup::registerThemeSingleton();
        XAStartup::registerQmlTypes();
    }

    // Qt Test runs this after each test function and each data row, also after a failed one. Every
    // case therefore starts from the default settings.
    void cleanup()
    {
        QSettings settings;
        settings.remove(QStringLiteral("appUIScaleFactorSource"));
        settings.remove(QStringLiteral("appUIScaleFactor"));
        UiScaleSetting::invalidate();
        for (const char *key : { "globalHotkeyQuickAdd", "globalHotkeyQuickAddMeta", "globalHotkeyQuickAddAlt",
                                 "globalHotkeyQuickAddCtrl", "globalHotkeyQuickAddShift", "globalHotkeyQuickAddLetter" })
            settings.remove(QString::fromLatin1(key));
    }

    // ---- settings window ----

    void settingsWindowPublishesItsHandlers()
    {
        // The handlers are declared before the window so that they are destroyed after it: its QML
        // context holds plain pointers to them.
        AIActionMapWidget map;
        PreferencesHandler preferences;
        ModernSettingsDialog window;
        window.setActionMapWidget(&map);
        window.setPreferencesHandler(&preferences);
        window.setupView();
        QVERIFY(window.rootObject());
        // Compares addresses, so it must be this very object. The cast gives both sides the type
        // QObject *, which QCOMPARE needs.
        QCOMPARE(window.rootContext()->contextProperty(QStringLiteral("QtHandler")).value<QObject *>(),
                 static_cast<QObject *>(&map));
        QCOMPARE(window.rootContext()->contextProperty(QStringLiteral("QtPreferencesHandler")).value<QObject *>(),
                 static_cast<QObject *>(&preferences));
        QCOMPARE(window.title(), QStringLiteral("Preferences"));
        QCOMPARE(currentSection(window), 1);

        // A second setup loads nothing again: the page shown stays.
        window.selectSection(QStringLiteral("STORAGE"));
        window.setupView();
        // A page loaded afresh would start at 1 again, so 5 shows that the old one was kept.
        QCOMPARE(currentSection(window), 5);
    }

    // An empty section keeps the page last shown; a named one is selected, also while open.
    void settingsSections()
    {
        AIActionMapWidget map;
        PreferencesHandler preferences;
        ModernSettingsDialog window;
        window.setActionMapWidget(&map);
        window.setPreferencesHandler(&preferences);
        window.setupView();
        window.showAtSection(QString());
        QTRY_VERIFY(window.isVisible());
        QCOMPARE(currentSection(window), 1);
        window.showAtSection(QStringLiteral("NETWORK"));
        QCOMPARE(currentSection(window), 6);
        window.showAtSection(QString());
        QCOMPARE(currentSection(window), 6);
        window.toolbarDialogSelectedStyle();
        QCOMPARE(currentSection(window), 2);
        window.toolbarDialogSelectedDisplay();
        QCOMPARE(currentSection(window), 3);
        // No page knows WiFi.
        window.toolbarDialogSelectedWiFi();
        QCOMPARE(currentSection(window), 0);
    }

    // Without setupView() there is no root object to set a section on. Selecting one must neither
    // crash nor load the page as a side effect.
    void settingsWithoutQmlIsQuiet()
    {
        ModernSettingsDialog window;
        window.selectSection(QStringLiteral("NETWORK"));
        QVERIFY(!window.rootObject());
    }

    void windowSizes_data()
    {
        QTest::addColumn<int>("scaleIndex");
        QTest::addColumn<QSize>("settingsSize");
        QTest::addColumn<QSize>("settingsMinimum");
        QTest::addColumn<QSize>("settingsMaximum");
        QTest::addColumn<QSize>("aboutSize");
        QTest::newRow("1.0") << 0 << QSize(640, 480) << QSize(500, 285) << QSize(780, 680) << QSize(500, 285);
        // Fractions are cut, not rounded: 285 times 1.5 is 427.5, expected as 427.
        QTest::newRow("1.5") << 1 << QSize(960, 720) << QSize(750, 427) << QSize(1170, 1020) << QSize(750, 427);
        QTest::newRow("2.0") << 2 << QSize(1280, 960) << QSize(1000, 570) << QSize(1560, 1360) << QSize(1000, 570);
    }

    void windowSizes()
    {
        QFETCH(int, scaleIndex);
        QFETCH(QSize, settingsSize);
        QFETCH(QSize, settingsMinimum);
        QFETCH(QSize, settingsMaximum);
        QFETCH(QSize, aboutSize);
        useScaleFactorIndex(scaleIndex);

        AIActionMapWidget map;
        ModernSettingsDialog settings;
        settings.setActionMapWidget(&map);
        settings.setupView();
        // On a screen smaller than the scaled size the window is made smaller and stands inside it.
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        // boundedTo() takes the smaller value for width and height separately: 960x720 on a free
        // area of 800x800 gives 800x720.
        QCOMPARE(settings.size(), settingsSize.boundedTo(available.size()));
        // The minimum is bounded too, as a minimum width of 1000 would keep the window wider than
        // an 800 pixel screen. The maximum stays at its full scaled size.
        QCOMPARE(settings.minimumSize(), settingsMinimum.boundedTo(available.size()));
        QCOMPARE(settings.maximumSize(), settingsMaximum);
        QVERIFY(available.contains(settings.geometry()));

        AIAboutDialog about;
        about.setupView();
        QCOMPARE(about.size(), aboutSize.boundedTo(available.size()));
        // Where the screen has room, minimum and maximum are equal, which gives the about window a
        // fixed size.
        QCOMPARE(about.minimumSize(), aboutSize.boundedTo(available.size()));
        QCOMPARE(about.maximumSize(), aboutSize);
        QVERIFY(available.contains(about.geometry()));
    }

    void aboutWindow()
    {
        // initTestCase() has registered the singleton already, so this also relies on a second
        // registration doing no harm.
        XAStartup::registerThemeSingleton();
        AIActionMapWidget map;
        AIAboutDialog about;
        about.setActionMapWidget(&map);
        about.setupView();
        QVERIFY(about.rootObject());
        QCOMPARE(about.rootContext()->contextProperty(QStringLiteral("QtHandler")).value<QObject *>(),
                 static_cast<QObject *>(&map));
        // The type is compared under its whole mask because Qt::Dialog contains the Qt::Window
        // bit: a simple bit test would also accept a plain window. Other hints are left out of the
        // comparison.
        QCOMPARE(about.flags() & (Qt::WindowType_Mask | Qt::WindowStaysOnTopHint),
                 Qt::Dialog | Qt::WindowStaysOnTopHint);
        QCOMPARE(about.title(), QStringLiteral("About"));
    }

    // ---- global hot key ----

    void hotkeyText_data()
    {
        // Rows store only what differs from the defaults, which are switched on, Ctrl, Shift and
        // the letter A.
        QTest::addColumn<QVariantMap>("settings");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("defaults") << QVariantMap() << "Ctrl+Shift+A" << true;
        QTest::newRow("single key") << QVariantMap { { "globalHotkeyQuickAddCtrl", 0 }, { "globalHotkeyQuickAddShift", 0 },
                                                     { "globalHotkeyQuickAddLetter", "B" } }
                                    << "B" << true;
        QTest::newRow("space") << QVariantMap { { "globalHotkeyQuickAddLetter", " " } } << "Ctrl+Shift+Space" << true;
        // Alt is stored as 2 and still counts as on, so the value is not compared with 1. The text
        // has a fixed order: Meta, Alt, Ctrl, Shift, key.
        QTest::newRow("every modifier")
            << QVariantMap { { "globalHotkeyQuickAddMeta", 1 }, { "globalHotkeyQuickAddAlt", 2 }, { "globalHotkeyQuickAddLetter", "K" } }
            << "Meta+Alt+Ctrl+Shift+K" << true;
        QTest::newRow("switched off") << QVariantMap { { "globalHotkeyQuickAdd", 0 } } << "" << false;
        // A stored empty letter is not the same as a missing one, which would give A.
        QTest::newRow("nothing") << QVariantMap { { "globalHotkeyQuickAddCtrl", 0 }, { "globalHotkeyQuickAddShift", 0 },
                                                  { "globalHotkeyQuickAddLetter", "" } }
                                 << "" << false;
    }

    void hotkeyText()
    {
        QFETCH(QVariantMap, settings);
        QFETCH(QString, text);
        QFETCH(bool, valid);
        {
            QSettings store;
            for (auto it = settings.cbegin(); it != settings.cend(); ++it)
                store.setValue(it.key(), it.value());
        }
        // Starts as the opposite of the expected value, so the test fails if the function leaves
        // it unwritten.
        bool isValid = !valid;
        QCOMPARE(XAGlobalHotkey::quickAddKeyTextFromSettings(&isValid), text);
        QCOMPARE(isValid, valid);
    }

    // The mask adds up X11 modifier bits: Shift 1, Control 4, Alt 8 and Meta 64. Ctrl+Shift is 5
    // and Meta+Alt is 72. Letters give the lower-case keysym, 0x61 for A, even with Shift in the
    // sequence.
    void hotkeyGrab_data()
    {
        QTest::addColumn<QString>("sequence");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<uint>("keysym");
        QTest::addColumn<uint>("modifiers");
        QTest::newRow("Ctrl+Shift+A") << "Ctrl+Shift+A" << true << 0x61u << 5u;
        QTest::newRow("B") << "B" << true << 0x62u << 0u;
        QTest::newRow("Ctrl+Shift+Space") << "Ctrl+Shift+Space" << true << 0x20u << 5u;
        QTest::newRow("Meta+Alt+F5") << "Meta+Alt+F5" << true << 0xffc2u << 72u;
        QTest::newRow("Alt+7") << "Alt+7" << true << 0x37u << 8u;
        QTest::newRow("empty") << "" << false << 0u << 0u;
        QTest::newRow("modifiers only") << "Ctrl+Shift" << false << 0u << 0u;
    }

    void hotkeyGrab()
    {
        QFETCH(QString, sequence);
        QFETCH(bool, ok);
        QFETCH(uint, keysym);
        QFETCH(uint, modifiers);
        quint32 sym = 0;
        quint16 mask = 0;
        QCOMPARE(XAGlobalHotkey::keyGrabForSequence(QKeySequence(sequence), &sym, &mask), ok);
        // After a refusal only the return value counts; the outputs are not looked at.
        if (ok) {
            QCOMPARE(uint(sym), keysym);
            QCOMPARE(uint(mask), modifiers);
        }
    }

    // Off X11 there is no grab: the hot key says so and registers nothing.
    void hotkeyUnavailableOffX11()
    {
        if (QGuiApplication::platformName() == QLatin1String("xcb"))
            QSKIP("runs on X11");
        QVERIFY(!XAGlobalHotkey::isAvailable());
        XAGlobalHotkey hotkey;
        QVERIFY(!hotkey.setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+A"))));
        QVERIFY(!hotkey.isRegistered());
        QVERIFY(!hotkey.isAttached());
    }

    // On a real X server: the combination pressed anywhere activates, also with Caps Lock on; the
    // grab keeps other programs from taking it and is given back when the hot key is disabled.
    void hotkeyOnAnXServer()
    {
        // Declared before the hot keys and so destroyed after them: they let go of their
        // connections while the server still runs.
        XServer server;
        const QString why = server.start();
        if (!why.isEmpty())
            QSKIP(qPrintable(why));

        XAGlobalHotkey hotkey;
        // Attaching by name uses the private server, whatever platform the test program itself
        // runs on.
        QVERIFY(hotkey.attachToDisplay(server.name()));
        QVERIFY(hotkey.setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+A"))));
        QVERIFY(hotkey.isRegistered());
        QSignalSpy activated(&hotkey, &XAGlobalHotkey::activated);

        const unsigned long controlL = 0xffe3, shiftL = 0xffe1, altL = 0xffe9, capsLock = 0xffe5, a = 0x61;
        server.press({ controlL, shiftL, a });
        QTRY_COMPARE(activated.count(), 1);
        // Near misses, one without Shift and one with Alt added: neither may activate. That
        // nothing happens cannot be polled for, hence the fixed wait.
        server.press({ controlL, a });
        server.press({ controlL, shiftL, altL, a });
        QTest::qWait(200);
        QCOMPARE(activated.count(), 1);
        // One press and release switches the lock on. X matches a grab against the exact modifier
        // state, lock included, so a grab for Ctrl+Shift alone would miss the next press.
        server.press({ capsLock });
        server.press({ controlL, shiftL, a });
        QTRY_COMPARE(activated.count(), 2);
        // Switches the lock off again, so that the presses below run without it.
        server.press({ capsLock });

        XAGlobalHotkey other;
        QVERIFY(other.attachToDisplay(server.name()));
        // The X server refuses a key and modifier combination that another client has grabbed, so
        // this must fail until the first hot key lets go.
        QVERIFY(!other.setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+A"))));
        hotkey.setEnabled(false);
        QVERIFY(!hotkey.isRegistered());
        QVERIFY(other.setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+A"))));
        // The combination now belongs to the other hot key, so the count of the disabled one must
        // stay at 2.
        server.press({ controlL, shiftL, a });
        QTest::qWait(200);
        QCOMPARE(activated.count(), 2);

        // A new combination replaces the old one.
        hotkey.setEnabled(true);
        // The other hot key still holds Ctrl+Shift+A, so the new combination has to be one that is
        // free.
        QVERIFY(hotkey.setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+Space"))));
        server.press({ controlL, shiftL, 0x20 });
        QTRY_COMPARE(activated.count(), 3);
    }
};

PLUMDECK_TEST_MAIN(TestWindows)
#include "tst_windows.moc"
