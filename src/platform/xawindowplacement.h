#pragma once

#include <QMargins>
#include <QRect>

class QWindow;

// Where a secondary window of the program (quick add, the note, settings and about windows, the
// print, report and Google import dialogs) may stand: inside the available geometry of its screen,
// the screen less its panels and docks. A window larger than that is made smaller; one that would
// stand partly outside is moved in.
class XAWindowPlacement
{
public:
    // wanted, shrunk to the size of available where it is larger, then moved inside it.
    static QRect fitted(const QRect &wanted, const QRect &available);
    // The available geometry of the screen that holds point (the window's, else the primary
    // screen's, where no screen does).
    static QRect availableGeometryAt(const QWindow *window, const QPoint &point);
    // The frame the window system puts around the windows on screen (none where there is none).
    static QMargins visibleFrame();
    // wanted (a window's own area), fitted on the screen under its centre with room for that frame.
    static QRect fittedOnScreen(const QRect &wanted);
    // Gives window the fitted geometry on the screen under wanted's centre; a minimum size that
    // would not let it fit is lowered.
    static void fitIntoScreen(QWindow *window, const QRect &wanted);
    // Centred on the screen that holds the window, at its size, fitted.
    static void centreOnScreen(QWindow *window);
    // wanted (a window's own area) with its frame inside available: where the frame would not fit,
    // the window gives up the frame's room.
    static QRect fittedWithFrame(const QRect &wanted, const QMargins &frame, const QRect &available);
    // Once the window manager has framed the window, the first time it is shown: its frame, title
    // bar included, is moved and shrunk into its screen. Until then its frame is not known.
    static void keepFrameOnScreenWhenShown(QWindow *window);
};
