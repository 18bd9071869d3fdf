import QtQuick 2.15
import QtGraphicalEffects 1.15

// The blur of a frozen-glass capture. The capture is already smaller than its bar, so the blur is
// worked out at the capture's scale and stretched over the bar: its levels, their depth buffers and
// its cache take a quarter of the memory at half scale. FastBlur mixes a chain of halved levels by
// the radius; a half-sized blur has every level one step down, so the radius it is given is the one
// that puts the same weights on the same pixel sizes, and the picture stays the same.
Item {
    id: glass_

    property var source
    property real radius: 0
    // The part of the bar's size the blur is worked out at: a power of two at most 1.
    property real workScale: 1
    // Where no shader effect is drawn (the software renderer) a glass over the wallpaper shows its
    // capture unblurred, so its bar still lies on the wallpaper and not on the rows passing under it.
    // A glass over the rows shows nothing there: sharp rows under a bar's text would only clash.
    property bool showsCaptureWithoutBlur: false

    readonly property bool blurDrawn_: GraphicsInfo.api !== GraphicsInfo.Unknown
                                       && GraphicsInfo.api !== GraphicsInfo.Software
    readonly property bool drawsNoEffects_: GraphicsInfo.api === GraphicsInfo.Software

    readonly property int steps_: Math.max(0, Math.round(-Math.log(Math.min(1, workScale)) / Math.LN2))
    readonly property real scale_: Math.pow(2, -steps_)

    // Made the first time the glass shows, and kept.
    property bool shown_: false
    onVisibleChanged: if (visible) shown_ = true
    Component.onCompleted: shown_ = visible

    // The blur is a chain of a dozen items: made only once the glass shows, and never with the
    // software renderer, which draws no shader effect.
    Loader {
        active: glass_.shown_ && glass_.blurDrawn_
        sourceComponent: Component {
            FastBlur {
                id: blur_
                width: Math.max(1, Math.ceil(glass_.width * glass_.scale_))
                height: Math.max(1, Math.ceil(glass_.height * glass_.scale_))
                source: glass_.source
                // FastBlur's level of detail is sqrt(radius / 64) * 1.2 - 0.2, and each step down takes
                // 0.2 off it.
                radius: {
                    var root = Math.sqrt(glass_.radius / 64) - glass_.steps_ / 6
                    return root > 0 ? 64 * root * root : 0
                }
                // The blurred pixels are kept: drawn again only when their capture changes.
                cached: true
                transform: Scale {
                    xScale: glass_.width / blur_.width
                    yScale: glass_.height / blur_.height
                }
            }
        }
    }
    Loader {
        active: glass_.shown_ && glass_.drawsNoEffects_ && glass_.showsCaptureWithoutBlur && !!glass_.source
        anchors.fill: parent
        sourceComponent: Component {
            // At the bar's own size and unfiltered: the software renderer draws it again in each
            // frame of the rows scrolling by, and a stretched, smoothed copy made a page of the
            // list cost half as much again.
            ShaderEffectSource {
                sourceItem: glass_.source.sourceItem
                sourceRect: glass_.source.sourceRect
                textureSize: Qt.size(Math.ceil(glass_.width), Math.ceil(glass_.height))
                smooth: false
            }
        }
    }
}
