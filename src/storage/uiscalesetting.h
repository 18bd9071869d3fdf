#pragma once

#include <QString>

// The interface scale as the settings hold it: its source (1 chosen by hand, otherwise the
// screen) and the hand-chosen step. Read from the settings once and kept: the rows of every list
// ask for the scale, and a settings read per row would cost a lookup each.
class UiScaleSetting
{
public:
    static int source();
    static int index();
    // The settings' writer tells each key it stored; a scale key makes the next question read the
    // settings again.
    static void keyStored(const QString &key);
    // The next question reads the settings again (for code that writes them directly, as tests do).
    static void invalidate();
    // How many times the settings were read for the scale.
    static int reads();
};
