/*
 * Turns a key sequence into an X11 keysym and modifier mask, grabs the matching keycodes on the
 * root window and signals when one is pressed. A sequence goes through keyGrabForSequence,
 * keycodesForKeysym and grab; presses come back from the connection's socket through processEvents
 * to handleKeyPress. The connection, keysym and modifiers must be in place before grab runs, and
 * ungrab needs the connection and modifiers the grab was made with. Built without the xcb headers,
 * the X11 parts drop out and no key can be grabbed.
 */
#include "xaglobalhotkey.h"

#include "logcategories.h"

#include <QGuiApplication>
#include <QLibrary>
#include <QSettings>
#include <QSocketNotifier>
#include <QStringList>
#include <QTimer>

#include <cstdlib>

#if __has_include(<xcb/xcb.h>)
#include <xcb/xcb.h>
#define XA_HOTKEY_HAS_XCB 1
#endif

namespace {
constexpr quint16 kShift = 1;      // XCB_MOD_MASK_SHIFT
constexpr quint16 kLock = 2;       // XCB_MOD_MASK_LOCK (Caps Lock)
constexpr quint16 kControl = 4;    // XCB_MOD_MASK_CONTROL
constexpr quint16 kMod1 = 8;       // Alt
constexpr quint16 kMod2 = 16;      // Num Lock on common layouts
constexpr quint16 kMod4 = 64;      // Super / Meta
// The modifiers that must match exactly, 1 + 4 + 8 + 64 = 77. The two lock bits stay out, so a
// press counts the same with Caps Lock or Num Lock on.
constexpr quint16 kRelevantModifiers = kShift | kControl | kMod1 | kMod4;

// X11 keysym of a Qt key; 0 when there is none here.
quint32 keysymForKey(int key)
{
    if (key >= 0x20 && key <= 0xff) {
        // Latin-1 keysyms equal the character; letters are looked up in lower case.
        return QChar(key).toLower().unicode();
    }
    // Both number ranges run without gaps, so the offset carries over: F5 is F1 + 4 and gives
    // 0xffbe + 4 = 0xffc2.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F35)
        return 0xffbe + quint32(key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace: return 0xff08;
    case Qt::Key_Tab: return 0xff09;
    case Qt::Key_Return: return 0xff0d;
    // Qt's Enter is the one on the keypad and has a keysym apart from Return.
    case Qt::Key_Enter: return 0xff8d;
    case Qt::Key_Pause: return 0xff13;
    case Qt::Key_Escape: return 0xff1b;
    case Qt::Key_Home: return 0xff50;
    case Qt::Key_Left: return 0xff51;
    case Qt::Key_Up: return 0xff52;
    case Qt::Key_Right: return 0xff53;
    case Qt::Key_Down: return 0xff54;
    case Qt::Key_PageUp: return 0xff55;
    case Qt::Key_PageDown: return 0xff56;
    case Qt::Key_End: return 0xff57;
    case Qt::Key_Print: return 0xff61;
    case Qt::Key_Insert: return 0xff63;
    case Qt::Key_Delete: return 0xffff;
    // Zero makes keyGrabForSequence refuse the sequence, so a key needs a case here before it can
    // be a hot key.
    default: return 0;
    }
}

#ifdef XA_HOTKEY_HAS_XCB
// libxcb, resolved at run time so that the program neither links it nor needs it elsewhere.
struct XcbApi
{
    decltype(&xcb_connect) connect = nullptr;
    decltype(&xcb_disconnect) disconnect = nullptr;
    decltype(&xcb_connection_has_error) connectionHasError = nullptr;
    decltype(&xcb_get_setup) getSetup = nullptr;
    decltype(&xcb_setup_roots_iterator) setupRootsIterator = nullptr;
    decltype(&xcb_screen_next) screenNext = nullptr;
    decltype(&xcb_get_file_descriptor) getFileDescriptor = nullptr;
    decltype(&xcb_poll_for_event) pollForEvent = nullptr;
    decltype(&xcb_flush) flush = nullptr;
    decltype(&xcb_grab_key_checked) grabKeyChecked = nullptr;
    decltype(&xcb_ungrab_key) ungrabKey = nullptr;
    decltype(&xcb_request_check) requestCheck = nullptr;
    decltype(&xcb_get_keyboard_mapping) getKeyboardMapping = nullptr;
    decltype(&xcb_get_keyboard_mapping_reply) getKeyboardMappingReply = nullptr;
    decltype(&xcb_get_keyboard_mapping_keysyms) getKeyboardMappingKeysyms = nullptr;
    decltype(&xcb_get_keyboard_mapping_keysyms_length) getKeyboardMappingKeysymsLength = nullptr;
    // Set only when every pointer above was found; callers test this one flag instead of each
    // pointer.
    bool loaded = false;
};

const XcbApi &xcb()
{
    // Runs once per process, so a failed load is remembered and not tried again. The QLibrary
    // object goes out of scope, but without a call to unload() the library stays mapped and the
    // pointers remain valid.
    static const XcbApi api = [] {
        XcbApi a;
        QLibrary library(QStringLiteral("xcb"), 1);
        if (!library.load()) {
            qCInfo(lcPlatform) << "Global hot key: libxcb not loadable:" << library.errorString();
            return a;
        }
        bool ok = true;
        const auto resolve = [&](auto &function, const char *name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(library.resolve(name));
            // One missing name keeps ok false for good, whatever resolves after it.
            ok = ok && function;
        };
        resolve(a.connect, "xcb_connect");
        resolve(a.disconnect, "xcb_disconnect");
        resolve(a.connectionHasError, "xcb_connection_has_error");
        resolve(a.getSetup, "xcb_get_setup");
        resolve(a.setupRootsIterator, "xcb_setup_roots_iterator");
        resolve(a.screenNext, "xcb_screen_next");
        resolve(a.getFileDescriptor, "xcb_get_file_descriptor");
        resolve(a.pollForEvent, "xcb_poll_for_event");
        resolve(a.flush, "xcb_flush");
        resolve(a.grabKeyChecked, "xcb_grab_key_checked");
        resolve(a.ungrabKey, "xcb_ungrab_key");
        resolve(a.requestCheck, "xcb_request_check");
        resolve(a.getKeyboardMapping, "xcb_get_keyboard_mapping");
        resolve(a.getKeyboardMappingReply, "xcb_get_keyboard_mapping_reply");
        resolve(a.getKeyboardMappingKeysyms, "xcb_get_keyboard_mapping_keysyms");
        resolve(a.getKeyboardMappingKeysymsLength, "xcb_get_keyboard_mapping_keysyms_length");
        a.loaded = ok;
        if (!ok)
            qCInfo(lcPlatform) << "Global hot key: libxcb lacks an entry point";
        return a;
    }();
    return api;
}

// The header holds the connection as void * and so needs no xcb types.
xcb_connection_t *connectionOf(void *connection)
{
    return static_cast<xcb_connection_t *>(connection);
}
#endif
}

XAGlobalHotkey::XAGlobalHotkey(QObject *parent)
    : QObject(parent)
{
}

XAGlobalHotkey::~XAGlobalHotkey()
{
    detach();
}

bool XAGlobalHotkey::isAvailable()
{
#ifdef XA_HOTKEY_HAS_XCB
    // The platform name is tested first: on another platform this check does not load libxcb.
    return QGuiApplication::platformName() == QLatin1String("xcb") && xcb().loaded;
#else
    return false;
#endif
}

// An earlier connection is dropped first, so a failure leaves the object detached. Attaching alone
// grabs nothing; that takes setShortcut or setEnabled(true) afterwards.
bool XAGlobalHotkey::attachToDisplay(const QByteArray &displayName)
{
    detach();
#ifdef XA_HOTKEY_HAS_XCB
    const XcbApi &api = xcb();
    if (!api.loaded)
        return false;
    int screenNumber = 0;
    xcb_connection_t *connection = api.connect(displayName.isEmpty() ? nullptr : displayName.constData(),
                                               &screenNumber);
    // libxcb reports a failed connect through a connection object in an error state, which still
    // has to be released with disconnect.
    if (!connection || api.connectionHasError(connection)) {
        qCInfo(lcPlatform) << "Global hot key: no X11 connection to" << displayName;
        if (connection)
            api.disconnect(connection);
        return false;
    }
    xcb_screen_iterator_t screens = api.setupRootsIterator(api.getSetup(connection));
    // The display name selects the screen: ":0.1" gives screenNumber 1 and one step here. rem
    // counts the screens left and is 0 once the list is exhausted.
    for (int i = 0; i < screenNumber && screens.rem; ++i)
        api.screenNext(&screens);
    if (!screens.rem) {
        api.disconnect(connection);
        return false;
    }
    m_connection = connection;
    m_rootWindow = screens.data->root;
    // Qt's event loop knows nothing of this separate connection, so its socket needs a notifier of
    // its own.
    m_notifier = new QSocketNotifier(api.getFileDescriptor(connection), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &XAGlobalHotkey::processEvents);
    return true;
#else
    Q_UNUSED(displayName)
    return false;
#endif
}

void XAGlobalHotkey::detach()
{
    // The order matters: ungrab still needs the connection and root window, and the notifier must
    // go before disconnect closes the socket it watches.
    ungrab();
    delete m_notifier;
    m_notifier = nullptr;
#ifdef XA_HOTKEY_HAS_XCB
    if (m_connection)
        xcb().disconnect(connectionOf(m_connection));
#endif
    m_connection = nullptr;
    m_rootWindow = 0;
}

bool XAGlobalHotkey::setShortcut(const QKeySequence &sequence)
{
    // Must come before the members change, because ungrab names the old combination by
    // m_modifiers.
    ungrab();
    m_shortcut = sequence;
    m_keysym = 0;
    m_modifiers = 0;
    if (!keyGrabForSequence(sequence, &m_keysym, &m_modifiers)) {
        qCInfo(lcPlatform) << "Global hot key: no X11 key for" << sequence.toString();
        return false;
    }
    // Connecting unasked is tried once per object. After a failure or a lost connection, only
    // attachToDisplay connects again.
    if (!m_connection && !m_triedAutoAttach) {
        m_triedAutoAttach = true;
        if (isAvailable())
            attachToDisplay(QByteArray());
    }
    if (!m_connection) {
        qCInfo(lcPlatform) << "Global hot key unavailable on the platform" << QGuiApplication::platformName();
        return false;
    }
    // While disabled, the shortcut is only stored and true is returned; setEnabled(true) makes the
    // grab later.
    return m_enabled ? grab() : true;
}

bool XAGlobalHotkey::setEnabled(bool enabled)
{
    m_enabled = enabled;
    if (!enabled) {
        ungrab();
        return true;
    }
    // Nothing to do when already grabbed (true), or when a connection or usable key is lacking
    // (false).
    if (isRegistered() || !m_connection || m_keysym == 0)
        return isRegistered();
    return grab();
}

// The callers make sure that there is a connection and a nonzero keysym. The result is all or
// nothing: one refused combination gives back the rest.
bool XAGlobalHotkey::grab()
{
#ifdef XA_HOTKEY_HAS_XCB
    const XcbApi &api = xcb();
    xcb_connection_t *connection = connectionOf(m_connection);
    const QList<quint8> keycodes = keycodesForKeysym(m_keysym);
    if (keycodes.isEmpty()) {
        qCInfo(lcPlatform) << "Global hot key: the keyboard has no key for" << m_shortcut.toString();
        return false;
    }
    // The same combination with Caps Lock and Num Lock on is another grab for the server.
    static const quint16 lockVariants[] = { 0, kLock, kMod2, kLock | kMod2 };
    bool refused = false;
    for (quint8 keycode : keycodes) {
        for (quint16 variant : lockVariants) {
            // Asynchronous modes keep the keyboard running during the grab. The checked request
            // lets requestCheck wait for the server's verdict on this very combination; null means
            // it was granted.
            const xcb_void_cookie_t cookie =
                api.grabKeyChecked(connection, 1, m_rootWindow, quint16(m_modifiers | variant), keycode,
                                   XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
            if (xcb_generic_error_t *error = api.requestCheck(connection, cookie)) {
                refused = true;
                std::free(error);
            }
        }
        // Noted even after a refusal, so that the ungrab below also releases the variants that
        // were granted.
        m_grabbedKeycodes.append(keycode);
    }
    if (refused) {
        qCInfo(lcPlatform) << "Global hot key refused by the X server (held by another program):"
                           << m_shortcut.toString();
        ungrab();
        return false;
    }
    // Events may have been read while waiting for the replies.
    QTimer::singleShot(0, this, &XAGlobalHotkey::processEvents);
    return true;
#else
    return false;
#endif
}

void XAGlobalHotkey::ungrab()
{
#ifdef XA_HOTKEY_HAS_XCB
    if (m_connection && !m_grabbedKeycodes.isEmpty()) {
        const XcbApi &api = xcb();
        // Must list the same variants as grab, or some combinations would stay taken.
        static const quint16 lockVariants[] = { 0, kLock, kMod2, kLock | kMod2 };
        for (quint8 keycode : qAsConst(m_grabbedKeycodes)) {
            for (quint16 variant : lockVariants)
                api.ungrabKey(connectionOf(m_connection), keycode, m_rootWindow, quint16(m_modifiers | variant));
        }
        // libxcb buffers requests; without the flush the key could stay grabbed until something
        // else is sent.
        api.flush(connectionOf(m_connection));
    }
#endif
    m_grabbedKeycodes.clear();
}

// Several keycodes may carry the same keysym, and all of them are returned. Empty when the server
// sends no mapping or no key matches.
QList<quint8> XAGlobalHotkey::keycodesForKeysym(quint32 keysym)
{
    QList<quint8> keycodes;
#ifdef XA_HOTKEY_HAS_XCB
    const XcbApi &api = xcb();
    xcb_connection_t *connection = connectionOf(m_connection);
    const xcb_setup_t *setup = api.getSetup(connection);
    // Both ends are included: keycodes 8 to 255 make 248.
    const int count = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t *reply = api.getKeyboardMappingReply(
        connection, api.getKeyboardMapping(connection, setup->min_keycode, quint8(count)), nullptr);
    if (!reply)
        return keycodes;
    const xcb_keysym_t *keysyms = api.getKeyboardMappingKeysyms(reply);
    const int length = api.getKeyboardMappingKeysymsLength(reply);
    const int perKeycode = reply->keysyms_per_keycode;
    // The unshifted and shifted keysym of the first group: a letter key carries "a" and "A".
    const quint32 upper = QChar(keysym).toUpper().unicode();
    for (int i = 0; perKeycode > 0 && i < count; ++i) {
        for (int column = 0; column < qMin(perKeycode, 2); ++column) {
            const int at = i * perKeycode + column;
            // The mapping is a flat table with perKeycode entries per key. With 7 per key and a
            // lowest keycode of 8, index 210 is row 30, column 0, hence keycode 38. The upper-case
            // comparison is for Latin-1 keysyms only.
            if (at < length && (keysyms[at] == keysym || (keysym < 0x100 && keysyms[at] == upper))) {
                keycodes.append(quint8(setup->min_keycode + i));
                // Stops at the first matching column, so a keycode is not listed twice.
                break;
            }
        }
    }
    std::free(reply);
#else
    Q_UNUSED(keysym)
#endif
    return keycodes;
}

void XAGlobalHotkey::processEvents()
{
#ifdef XA_HOTKEY_HAS_XCB
    if (!m_connection)
        return;
    const XcbApi &api = xcb();
    // Drains the queue, since events libxcb has already read no longer make the socket readable.
    while (xcb_generic_event_t *event = api.pollForEvent(connectionOf(m_connection))) {
        // The top bit only marks events sent by another client, so it is masked off before the
        // comparison.
        if ((event->response_type & 0x7f) == XCB_KEY_PRESS) {
            const auto *press = reinterpret_cast<xcb_key_press_event_t *>(event);
            handleKeyPress(press->detail, press->state);
        }
        std::free(event);
    }
    if (api.connectionHasError(connectionOf(m_connection))) {
        qCInfo(lcPlatform) << "Global hot key: X11 connection lost";
        // Emptied first so that the ungrab inside detach sends nothing over the broken connection.
        m_grabbedKeycodes.clear();
        detach();
    }
#endif
}

void XAGlobalHotkey::handleKeyPress(quint8 keycode, quint16 state)
{
    if (!m_enabled || !m_grabbedKeycodes.contains(keycode))
        return;
    // Ctrl+Shift with Num Lock on arrives as 4 + 1 + 16 = 21; masked with 77 it is 5, the stored
    // value.
    if ((state & kRelevantModifiers) != m_modifiers)
        return;
    emit activated();
}

bool XAGlobalHotkey::keyGrabForSequence(const QKeySequence &sequence, quint32 *keysym, quint16 *modifiers)
{
    if (sequence.isEmpty())
        return false;
    // Key and modifiers share one integer: Ctrl+Shift+A is 0x06000041, which splits into key 0x41,
    // keysym 0x61 and mask 5. The outputs are written only on success.
    const int combination = sequence[0];
    const quint32 sym = keysymForKey(combination & ~Qt::KeyboardModifierMask);
    if (sym == 0)
        return false;
    quint16 mask = 0;
    if (combination & Qt::ShiftModifier)
        mask |= kShift;
    if (combination & Qt::ControlModifier)
        mask |= kControl;
    if (combination & Qt::AltModifier)
        mask |= kMod1;
    if (combination & Qt::MetaModifier)
        mask |= kMod4;
    *keysym = sym;
    *modifiers = mask;
    return true;
}

QString XAGlobalHotkey::quickAddKeyTextFromSettings(bool *valid)
{
    QSettings settings;
    // A missing setting counts as on; with no settings stored at all the text is "Ctrl+Shift+A".
    if (settings.value(QStringLiteral("globalHotkeyQuickAdd"), 1).toInt() == 0) {
        *valid = false;
        return QString();
    }
    QStringList parts;
    if (settings.value(QStringLiteral("globalHotkeyQuickAddMeta"), 0).toInt() > 0)
        parts << QStringLiteral("Meta");
    if (settings.value(QStringLiteral("globalHotkeyQuickAddAlt"), 0).toInt() > 0)
        parts << QStringLiteral("Alt");
    if (settings.value(QStringLiteral("globalHotkeyQuickAddCtrl"), 1).toInt() > 0)
        parts << QStringLiteral("Ctrl");
    if (settings.value(QStringLiteral("globalHotkeyQuickAddShift"), 1).toInt() > 0)
        parts << QStringLiteral("Shift");
    const QString letter = settings.value(QStringLiteral("globalHotkeyQuickAddLetter"), QStringLiteral("A")).toString();
    if (letter == QLatin1String(" "))
        parts << QStringLiteral("Space");
    else if (!letter.isEmpty())
        parts << letter;
    const QString text = parts.join(QLatin1Char('+'));
    *valid = !text.isEmpty();
    return text;
}
