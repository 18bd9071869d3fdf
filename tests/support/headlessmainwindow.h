#pragma once

#include <functional>

class MainWindowQMLIntegrated;

namespace HeadlessMainWindow {
// The main window controller as the program sets it up once its root exists, without the main
// window QML; the deferred start-up has run. Dialogs ask the native-dialog stand-in. The
// controller, its engine and root live until the test process ends. beforeRoot runs on the new
// controller before its root exists, whileStarting once it exists, before the deferred start-up.
MainWindowQMLIntegrated *start(const std::function<void(MainWindowQMLIntegrated *)> &beforeRoot = {},
                               const std::function<void(MainWindowQMLIntegrated *)> &whileStarting = {});
}
