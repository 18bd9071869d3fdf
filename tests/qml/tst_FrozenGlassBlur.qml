import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"

// The software renderer draws no blur. A glass over the wallpaper must still lay the wallpaper
// under its bar, or the rows passing under the bar show through it sharp, their text across the
// bar's; a glass over the rows draws nothing there.
Item {
    id: scene
    width: 480
    height: 200

    Component {
        id: glassComponent
        Item {
            id: layers
            property bool overWallpaper: true
            width: 200
            height: 120
            Rectangle {
                id: wallpaper_
                anchors.fill: parent
                color: "#30609a"
            }
            // A row passing under the bar.
            Rectangle {
                x: 20
                y: 30
                width: 160
                height: 60
                color: "white"
                Text {
                    anchors.centerIn: parent
                    text: "Call the report"
                }
            }
            ShaderEffectSource {
                id: capture_
                visible: false
                anchors.fill: parent
                sourceItem: wallpaper_
                sourceRect: Qt.rect(0, 0, width, height)
                textureSize: Qt.size(Math.ceil(width / 4), Math.ceil(height / 4))
            }
            FrozenGlassBlur {
                objectName: "glass"
                anchors.fill: parent
                source: capture_
                radius: 32
                workScale: 0.25
                showsCaptureWithoutBlur: layers.overWallpaper
            }
        }
    }
    Component {
        id: plainComponent
        Item {
            width: 200
            height: 120
            property alias color: fill_.color
            property bool wallpaperOnly: false
            Rectangle {
                id: fill_
                anchors.fill: parent
            }
            Rectangle {
                x: 20
                y: 30
                width: 160
                height: 60
                color: "white"
                Text {
                    anchors.centerIn: parent
                    text: "Call the report"
                }
            }
            // Only the wallpaper shows where the glass lies on it.
            Rectangle {
                anchors.fill: parent
                color: fill_.color
                visible: parent.wallpaperOnly
            }
        }
    }

    TestCase {
        name: "FrozenGlassBlur"
        when: windowShown

        function init() {
            Harness.reset()
        }

        function test_glassWithoutBlur_data() {
            return [
                { tag: "over the wallpaper", overWallpaper: true, wallpaperOnly: true },
                { tag: "over the rows", overWallpaper: false, wallpaperOnly: false }
            ]
        }

        function test_glassWithoutBlur(data) {
            if (GraphicsInfo.api !== GraphicsInfo.Software)
                skip("the blur itself is drawn here")
            var glass = createTemporaryObject(glassComponent, scene, { overWallpaper: data.overWallpaper })
            verify(glass)
            var expected = createTemporaryObject(plainComponent, scene,
                                                 { x: 240, color: "#30609a", wallpaperOnly: data.wallpaperOnly })
            verify(expected)
            tryVerify(function() { return Harness.exposed(glass) })
            waitForRendering(glass)
            verify(Harness.lookOf(glass, "glass") !== "")
            verify(Harness.lookOf(expected, "expected") !== "")
            compare(Harness.lookApart("glass", "expected"), "")
        }
    }
}
