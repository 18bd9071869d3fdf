import QtQuick 2.15
import QtTest 1.15

// The QML tests run headless, with the software backend, in their own temp HOME.
TestCase {
    name: "Harness"

    function test_headless() {
        compare(Qt.platform.pluginName, "offscreen")
        verify(testHome.length > 0)
        compare(Qt.application.organization, "brindlewax")
        compare(Qt.application.name, "Plumdeck")
    }
}
