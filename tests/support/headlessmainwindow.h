#pragma once

#include <functional>

class MainWindowQMLIntegrated;

namespace HeadlessMainWindow {
// The main window controller as the program sets it up once its root exists, without the main
// window QML; the deferred start-up has run. Dialogs ask the native-dialog stand-in. The
// controller and its root live until the test process ends; the windows with an engine of their
// own and the controller's engine are deleted as the application object ends, as the program
// deletes them after its event loop. beforeRoot runs on the new
// controller before its root exists, whileStarting once it exists, before the deferred start-up.
MainWindowQMLIntegrated *start(const std::function<void(MainWindowQMLIntegrated *)> &beforeRoot = {},
                               const std::function<void(MainWindowQMLIntegrated *)> &whileStarting = {});
}
