import QtQuick 2.15
import QtQuick.Window 2.15
import com.brindlewax.XATheme 1.0

// The My Day clock: hours and minutes in large thin digits, today's weekday turned upwards beside
// them. It ticks only while it is on screen.
Item {
    id: dtsPanel

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property color baseColor: "transparent"
    property color textColor: "white"
    property font timeFont
    property font dayOfWeekFont
    property int hours: 0
    property int minutes: 0
    // Day of the week of the displayed time, 1 Monday to 7 Sunday.
    property int dayOfWeek: 1
    property int platformFontAdjust: {
        switch (XATheme.platformOS) {
        case "osx": return 0
        case "windows": return -1
        case "android": return 2
        case "ios": return 1
        default: return 0
        }
    }
    property int _globalFontRenderType: XATheme.uiFeatureRenderStyle
    // A hidden window keeps its items visible: the clock also asks whether its window is shown.
    readonly property bool shown: visible && Window.visibility !== Window.Hidden

    function initComponent() {
        timeFont = XATheme.thinFont((64 + platformFontAdjust) * pixelScaleFactor)
        dayOfWeekFont = XATheme.thinFont((10 + platformFontAdjust) * pixelScaleFactor)
    }

    function timeChanged() {
        var now = new Date()
        hours = now.getHours()
        minutes = now.getMinutes()
        dayOfWeek = now.getDay() === 0 ? 7 : now.getDay()
    }

    function zeroPad(num, count) {
        var text = "" + num
        while (text.length < count)
            text = "0" + text
        return text
    }

    // The weekday in the program's language (English without a translation), in capitals.
    function weekdayLabel(day) {
        var language = XATheme.activeLanguage()
        return Qt.locale(language === "" ? "en" : language).dayName(day % 7, Locale.LongFormat).toUpperCase()
    }

    Component.onCompleted: initComponent()
    onPixelScaleFactorChanged: initComponent()
    onVisibleChanged: timeChanged()
    onShownChanged: timeChanged()

    Timer {
        objectName: "clockTimer"
        interval: 1000
        repeat: true
        running: dtsPanel.shown
        triggeredOnStart: false
        onTriggered: dtsPanel.timeChanged()
    }

    Rectangle {
        id: backgroundFiller_
        anchors.fill: parent
        color: dtsPanel.baseColor
    }

    Text {
        id: timeLabel_
        objectName: "timeLabel_"
        // Right of the turned weekday, which would otherwise run over the first digit.
        anchors.left: dayOfWeekLabel_.right
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.leftMargin: 2 * dtsPanel.pixelScaleFactor
        horizontalAlignment: Text.AlignLeft
        text: dtsPanel.zeroPad(dtsPanel.hours, 2) + ":" + dtsPanel.zeroPad(dtsPanel.minutes, 2)
        color: dtsPanel.textColor
        font: dtsPanel.timeFont
        renderType: dtsPanel._globalFontRenderType
    }

    Text {
        id: dayOfWeekLabel_
        objectName: "dayOfWeekLabel"
        // One line high: turned upwards, the text stands in a column as wide as the line.
        width: implicitHeight
        horizontalAlignment: Text.AlignHCenter
        anchors.left: parent.left
        anchors.leftMargin: (18 - dtsPanel.platformFontAdjust) * dtsPanel.pixelScaleFactor
        anchors.top: timeLabel_.top
        anchors.bottom: timeLabel_.bottom
        rotation: -90
        transformOrigin: Item.Center
        verticalAlignment: Text.AlignVCenter
        text: dtsPanel.weekdayLabel(dtsPanel.dayOfWeek)
        color: dtsPanel.textColor
        font: dtsPanel.dayOfWeekFont
        renderType: dtsPanel._globalFontRenderType
    }
}
