#pragma once

class QQuickWindow;

// Waits until the window has shown a frame made from its state as it is now: a frame whose
// synchronisation began after this call, swapped to the window. A frame already on its way when
// the call comes holds older state and does not count. Counts frames instead of timing them, as a
// loaded machine draws slowly (a first frame under GL can take seconds); false only when no such
// frame comes within a minute, and then nothing may be grabbed.
bool waitForShownFrame(QQuickWindow *window);
