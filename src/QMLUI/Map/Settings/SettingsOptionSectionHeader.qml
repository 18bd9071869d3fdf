import QtQuick 2.8
import ".."

// The title of a group of options. It takes no input: presses and wheel turns reach the page.
PanelSectionHeader {
    propagateMouseEvents: true
}
