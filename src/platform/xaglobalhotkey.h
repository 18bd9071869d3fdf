#pragma once

#include <QByteArray>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>

class QSocketNotifier;

// The system-wide hot key of quick add. On an X11 display (Qt platform "xcb") the key is grabbed
// on the root window through a connection of its own, so the press reaches the program whichever
// window has the focus; every other platform has no such grab and the hot key is unavailable.
// libxcb is loaded at run time: a system without it only loses the hot key.
class XAGlobalHotkey : public QObject
{
    Q_OBJECT
public:
    explicit XAGlobalHotkey(QObject *parent = nullptr);
    ~XAGlobalHotkey() override;

    // True when the program runs on X11 and libxcb can be loaded.
    static bool isAvailable();

    // Connects to the named X display (empty: $DISPLAY) whatever the Qt platform; the program
    // does this on its own when it runs on X11. False when no connection can be made.
    bool attachToDisplay(const QByteArray &displayName = QByteArray());
    bool isAttached() const { return m_connection != nullptr; }

    // Grabs the first key of the sequence (replacing an earlier grab) while the hot key is
    // enabled. False, logged, when the hot key is unavailable, the key has no X11 equivalent,
    // the keyboard has no such key or another program holds the combination.
    bool setShortcut(const QKeySequence &sequence);
    QKeySequence shortcut() const { return m_shortcut; }
    // Whether the combination is grabbed right now.
    bool isRegistered() const { return !m_grabbedKeycodes.isEmpty(); }

    // Disabled, the grab is given back, so the combination reaches other programs again.
    bool setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }

    // X11 keysym and modifier mask (Shift 1, Control 4, Mod1/Alt 8, Mod4/Meta 64) of the first key
    // of a sequence; false when it has no key or the key has no X11 equivalent.
    static bool keyGrabForSequence(const QKeySequence &sequence, quint32 *keysym, quint16 *modifiers);

    // The quick-add key text from the settings ("Meta", "Alt", "Ctrl", "Shift" and the letter,
    // joined by "+"; a single blank is "Space"). valid is false when the hot key is switched off
    // (globalHotkeyQuickAdd 0) or the text is empty.
    static QString quickAddKeyTextFromSettings(bool *valid);

    // A key press as the X server reports it; emits activated when it is the grabbed combination
    // and the hot key is enabled. Lock modifiers (Caps Lock, Num Lock) do not matter.
    void handleKeyPress(quint8 keycode, quint16 state);

signals:
    void activated();

private slots:
    void processEvents();

private:
    bool grab();
    void ungrab();
    QList<quint8> keycodesForKeysym(quint32 keysym);
    void detach();

    void *m_connection = nullptr;   // xcb_connection_t
    quint32 m_rootWindow = 0;
    QSocketNotifier *m_notifier = nullptr;
    QKeySequence m_shortcut;
    quint32 m_keysym = 0;
    quint16 m_modifiers = 0;
    QList<quint8> m_grabbedKeycodes;
    bool m_enabled = true;
    bool m_triedAutoAttach = false;
};
