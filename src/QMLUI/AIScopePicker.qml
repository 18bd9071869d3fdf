import QtQuick 2.8
import QtQuick.Controls 2.1
import "imports/XAComponents"
import "Map"

// A pop-over listing the scopes the host offers, one scope bar button each; a click reports the
// entry's position to the host and marks that entry alone. The list scrolls when it is longer than
// the pop-over. The host loads it as its root and sizes it; it hides it when its window loses the
// focus.
Item {
    id: rectangle

    property real pixelScaleFactor: qtPixelScaleFactor
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property string windowGotFocus: qtWindowGotFocus
    property bool pickerShowHandle: qtPickerShowHandle
    property int pickerDirection: qtPickerDirection
    property bool desktopStyle: true

    onWindowGotFocusChanged: {
        if (windowGotFocus === "0")
            QtHandler.hide()
    }

    XAPopOverFrame {
        color: "white"
        direction: rectangle.pickerDirection
        showHandle: rectangle.pickerShowHandle
        unit: rectangle.pixelScaleFactor

        Rectangle {
            anchors.fill: parent
            anchors.topMargin: 2 * rectangle.pixelScaleFactor
            anchors.leftMargin: 1 * rectangle.pixelScaleFactor
            anchors.rightMargin: 2 * rectangle.pixelScaleFactor
            anchors.bottomMargin: 2 * rectangle.pixelScaleFactor
            color: "white"

            Flickable {
                id: themeGridScrollView
                objectName: "themeGridScrollView"
                anchors.fill: parent
                anchors.margins: 4 * rectangle.pixelScaleFactor
                contentWidth: width
                contentHeight: scopeFieldSelectionRow.height
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                ScrollBar.vertical: ScrollBar {}

                Column {
                    id: scopeFieldSelectionRow
                    objectName: "scopeFieldSelectionRow"
                    width: themeGridScrollView.width
                    clip: true

                    // The entry chosen last, -1 before the first choice.
                    property int selectionIndex: -1

                    Repeater {
                        id: scopeFieldSelectionRepeater
                        model: qtScopeModel

                        MapExtScopeBarButton {
                            objectName: "scopeButton" + index
                            width: themeGridScrollView.width
                            height: 24 * rectangle.pixelScaleFactor
                            text: modelData
                            selected: false
                            showMouseOverIndicator: true
                            desktopStyle: rectangle.desktopStyle
                            onClicked: {
                                scopeFieldSelectionRow.selectionIndex = index
                                // The button marked itself; the one chosen before lets go.
                                for (var i = 0; i < scopeFieldSelectionRepeater.count; ++i)
                                    scopeFieldSelectionRepeater.itemAt(i).selected = i === index
                                QtHandler.scopeSelected(index)
                            }
                        }
                    }
                }
            }
        }
    }
}
