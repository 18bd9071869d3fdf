import QtQuick 2.15
import QtTest 1.15
import QtGraphicalEffects 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"

// The glass blur worked out at a fraction of its size, read back beside FastBlur at full size over
// the same capture: sharp-edged tasks at half size and the wallpaper at a quarter look the same,
// at every scale factor's radius.
Item {
    id: scene
    width: 640
    height: 260

    Component {
        id: tasksComponent
        Item {
            Repeater {
                model: 6
                Rectangle {
                    x: 10 + (index % 3) * 95
                    y: 20 + Math.floor(index / 3) * 90 + (index % 2) * 14
                    width: 80
                    height: 24
                    radius: 3
                    color: ["white", "#f0a020", "#4d9adf", "#c03030", "#30c060", "white"][index]
                }
            }
        }
    }
    Component {
        id: wallpaperComponent
        Image {
            source: "qrc:/wallicons/QMLUI/Wallpapers/StockImages/boat01.jpg"
            sourceSize: Qt.size(640, 400)
            fillMode: Image.PreserveAspectCrop
        }
    }
    Component {
        id: pairComponent
        Item {
            id: pair
            property alias content: content_.sourceComponent
            property real captureScale: 0.5
            property real radius: 32
            property int pane: 300
            width: 2 * pane + 20
            height: 220
            Loader { id: content_; width: pair.pane; height: pair.height }
            ShaderEffectSource {
                id: capture_
                visible: false
                width: pair.pane
                height: pair.height
                sourceItem: content_
                hideSource: true
                textureSize: Qt.size(Math.ceil(width * pair.captureScale), Math.ceil(height * pair.captureScale))
            }
            FastBlur {
                objectName: "reference"
                source: capture_
                radius: pair.radius
                cached: true
                width: pair.pane
                height: pair.height
            }
            FrozenGlassBlur {
                objectName: "glass"
                source: capture_
                radius: pair.radius
                workScale: pair.captureScale
                x: pair.pane + 20
                width: pair.pane
                height: pair.height
            }
        }
    }

    TestCase {
        name: "FrozenGlassBlur"
        when: windowShown

        function test_looksLikeTheFullSizeBlur_data() {
            return [
                // A blur given the full size's radius is off by a mean of 0.03 and up to 0.19 on tasks,
                // 0.014 and 0.04 on the wallpaper.
                { tag: "tasks at half, scale 1", content: tasksComponent, captureScale: 0.5, radius: 32, mean: 0.015, worst: 0.1 },
                { tag: "tasks at half, scale 1.5", content: tasksComponent, captureScale: 0.5, radius: 48, mean: 0.015, worst: 0.1 },
                { tag: "tasks at half, scale 2", content: tasksComponent, captureScale: 0.5, radius: 64, mean: 0.015, worst: 0.1 },
                { tag: "wallpaper at a quarter, scale 1", content: wallpaperComponent, captureScale: 0.25, radius: 32, mean: 0.008, worst: 0.03 },
                { tag: "wallpaper at a quarter, scale 2", content: wallpaperComponent, captureScale: 0.25, radius: 64, mean: 0.008, worst: 0.03 }
            ]
        }

        function test_looksLikeTheFullSizeBlur(data) {
            var pair = createTemporaryObject(pairComponent, scene,
                                             { content: data.content, captureScale: data.captureScale, radius: data.radius })
            verify(pair)
            waitForRendering(pair)
            wait(200)
            var image = grabImage(pair)
            var worst = 0
            var sum = 0
            var count = 0
            // The edges are left out: there FastBlur's own rounding of its levels differs by size.
            for (var y = 12; y < pair.height - 12; y += 3) {
                for (var x = 12; x < pair.pane - 12; x += 3) {
                    var a = image.pixel(x, y)
                    var b = image.pixel(x + pair.pane + 20, y)
                    var d = Math.max(Math.abs(a.r - b.r), Math.abs(a.g - b.g), Math.abs(a.b - b.b))
                    worst = Math.max(worst, d)
                    sum += d
                    ++count
                }
            }
            var mean = sum / count
            verify(mean < data.mean, "mean difference " + mean)
            verify(worst < data.worst, "largest difference " + worst)
        }
    }
}
