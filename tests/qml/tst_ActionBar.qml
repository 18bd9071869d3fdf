import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"

// The bar below the map: what shows at which width and state, the style swatch per wallpaper style,
// the requests its buttons make and the geometry its host reads to point pop-overs at them.
Item {
    id: scene
    width: 1000
    height: 300

    Component {
        id: barComponent
        ActionBar {
            y: 100
            width: 400
            height: 36 * pixelScaleFactor
            floatingButtonLeftInset: width / 2 - 20 * pixelScaleFactor
            floatingButtonRightInset: width / 2 + 20 * pixelScaleFactor
        }
    }
    SignalSpy { id: styleRequests; signalName: "showUIStylePicker" }
    SignalSpy { id: loginRequests; signalName: "showCloudLoginPicker" }
    SignalSpy { id: shareRequests; signalName: "showCloudSharePicker" }
    SignalSpy { id: authorizeRequests; signalName: "showAuthorizePicker" }

    TestCase {
        name: "ActionBar"
        when: windowShown

        function init() {
            Harness.reset()
            for (var spy of [styleRequests, loginRequests, shareRequests, authorizeRequests])
                spy.clear()
        }

        function makeBar(properties) {
            var bar = createTemporaryObject(barComponent, scene, properties || {})
            for (var spy of [styleRequests, loginRequests, shareRequests, authorizeRequests])
                spy.target = bar
            return bar
        }

        function item(bar, name) {
            var found = findChild(bar, name)
            verify(found !== null, name)
            return found
        }

        function test_cloudPartsFollowTheAccount_data() {
            return [
                { tag: "no account", status: -1, push: 0, pull: 0, share: false, rowWidth: 34, box: false },
                { tag: "account", status: 0, push: 0, pull: 0, share: true, rowWidth: 68, box: false },
                { tag: "syncing with a push backlog", status: 2, push: 3, pull: 0, share: true, rowWidth: 68, box: true },
                { tag: "pull backlog only", status: 0, push: 0, pull: 12, share: true, rowWidth: 68, box: true }
            ]
        }

        function test_cloudPartsFollowTheAccount(data) {
            var bar = makeBar({ cloudSyncStatus: data.status, cloudSyncPushBacklog: data.push,
                                cloudSyncPullBacklog: data.pull })
            compare(item(bar, "shareButton").visible, data.share)
            compare(item(bar, "privateCloudButton").visible, true)
            compare(item(bar, "privateCloudButtonRow").width, data.rowWidth)
            compare(item(bar, "privateCloudButtonRow").x, 400 - 12 - data.rowWidth)
            compare(item(bar, "privateCloudStatusRect").visible, data.box)
            compare(item(bar, "pushCounter").text, String(data.push))
            compare(item(bar, "pullCounter").text, String(data.pull))
            // The push count stands over the pull count.
            verify(item(bar, "pushCounter").y < item(bar, "pullCounter").y)
        }

        // The row sits 12 from the right end; it goes as a whole once its left edge no longer
        // lies right of the Add Subtask button (whose place counts even while it is hidden).
        function test_cloudRowMakesWayForAddSubtask_data() {
            var rows = []
            for (var status of [0, -1]) {
                for (var additions of [true, false]) {
                    var rowX = 400 - 12 - (status < 0 ? 34 : 68)
                    var label = (status < 0 ? "share hidden" : "share shown") + (additions ? "" : ", additions hidden")
                    rows.push({ tag: label + ", touching", status: status, additions: additions, left: rowX + 4, shown: false })
                    rows.push({ tag: label + ", one pixel apart", status: status, additions: additions, left: rowX + 3, shown: true })
                }
            }
            return rows
        }

        function test_cloudRowMakesWayForAddSubtask(data) {
            var bar = makeBar({ cloudSyncStatus: data.status, showFloatingButtonAdditions: data.additions })
            bar.floatingButtonLeftInset = data.left
            compare(item(bar, "addSubtaskButton").visible, data.additions)
            compare(item(bar, "duplicateButton").visible, data.additions)
            compare(item(bar, "addSubtaskButton").x + 34, data.left - 4)
            compare(item(bar, "privateCloudButtonRow").visible, data.shown)
        }

        function test_taskButtonsFlankTheFloatingButton_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s1.5", scale: 1.5 }, { tag: "s2", scale: 2 } ]
        }

        function test_taskButtonsFlankTheFloatingButton(data) {
            var bar = makeBar({ pixelScaleFactor: data.scale, width: 600 * data.scale })
            var spacing = 4 * data.scale
            var size = Math.floor(36 * data.scale) - 2 * data.scale
            compare(item(bar, "addSubtaskButton").width, size)
            compare(item(bar, "addSubtaskButton").x, bar.floatingButtonLeftInset - size - spacing)
            compare(item(bar, "duplicateButton").x, bar.floatingButtonRightInset + spacing)
            compare(bar.uiStyleButtonInset, 12 * data.scale)
            compare(bar.uiStyleButtonWidth, size - 6 * data.scale)
        }

        function test_hostGeometry() {
            var bar = makeBar({ cloudSyncStatus: 0, enableAuthentication: true })
            var row = item(bar, "privateCloudButtonRow")
            compare(bar.cloudShareButtonInset, row.x)
            compare(bar.cloudShareButtonWidth, 34)
            compare(bar.cloudLoginButtonInset, row.x + 34)
            compare(bar.cloudLoginButtonWidth, 34)
            compare(bar.authorizeButtonInset, 12 + 28 + 12)
            compare(bar.authorizeButtonWidth, 34)
            // Without the share button the cloud button moves to the row's start.
            bar.cloudSyncStatus = -1
            compare(bar.cloudLoginButtonInset, 400 - 12 - 34)
        }

        function test_authorizeButtonNeedsItsSwitchAndRoom_data() {
            return [
                { tag: "switched off", enable: false, push: 0, width: 1200, shown: false },
                { tag: "switched on", enable: true, push: 0, width: 400, shown: true },
                { tag: "switched on, backlog box in its place", enable: true, push: 2, width: 400, shown: false },
                { tag: "switched on, no room before the cloud row", enable: true, push: 0, width: 140, shown: false }
            ]
        }

        function test_authorizeButtonNeedsItsSwitchAndRoom(data) {
            var bar = makeBar({ enableAuthentication: data.enable, cloudSyncPushBacklog: data.push, width: data.width,
                                showFloatingButtonAdditions: false })
            compare(item(bar, "authorizeButton").visible, data.shown)
        }

        function test_styleSwatch_data() {
            var thumbs = "qrc:/wallicons/QMLUI/Wallpapers/"
            return [
                { tag: "not written yet", styles: [], type: 0, colour: "#9ab0d2" },
                { tag: "0 Classic", styles: [7, 0], type: 0, colour: "#9ab0d2" },
                { tag: "4 Basic", styles: [4], type: 0, colour: "white" },
                { tag: "1 Paper", styles: [1], type: 1,
                  image: "qrc:/wallpapers/icons/white_paper_texture_background_seamless_pattern_xs.png" },
                { tag: "5 Dark Wood", styles: [5], type: 1, image: "qrc:/wallpapers/ArtworkDesktop/build/wood2_xs.png" },
                { tag: "6 Dark Chocolate", styles: [6], type: 1, image: thumbs + "Classic/thumbs/darkchocolate01_thumb.png" },
                { tag: "7 Boat", styles: [7], type: 1, image: thumbs + "StockImages/thumbs/boat01_thumb.jpg" },
                { tag: "36 Snow", styles: [36], type: 1, image: thumbs + "StockImages2015/thumbs/snow01_thumb.jpg" },
                { tag: "40 after 7 keeps the Boat", styles: [7, 40], type: 1, image: thumbs + "StockImages/thumbs/boat01_thumb.jpg" },
                { tag: "40 first shows an empty frame", styles: [40], type: 1, image: "" },
                { tag: "0 on macOS", os: "osx", styles: [5, 0], type: 0, colour: "#80848f" }
            ]
        }

        function test_styleSwatch(data) {
            if (data.os)
                Harness.setPlatformName(data.os)
            var bar = makeBar()
            for (var style of data.styles)
                bar.taskUIStyle = style
            var swatch = item(bar, "uiStylePickerButton")
            compare(swatch.buttonType, data.type)
            if (data.colour !== undefined)
                verify(Qt.colorEqual(swatch.color, data.colour), String(swatch.color))
            if (data.image !== undefined) {
                compare(String(swatch.image), data.image)
                var picture = item(swatch, "barButtonImage")
                if (data.image !== "")
                    tryCompare(picture, "status", Image.Ready)
            }
            compare(item(bar, "uiStylePickerRect").clip, true)
        }

        function test_iconNames_data() {
            return [
                { tag: "s1.5 dark icons", scale: 1.5, dark: true, suffix: ".png" },
                { tag: "s2 dark icons", scale: 2, dark: true, suffix: "@2x.png" },
                { tag: "s2 white icons", scale: 2, dark: false, suffix: "@2x.png" },
                { tag: "s1 white icons", scale: 1, dark: false, suffix: ".png" }
            ]
        }

        function test_iconNames(data) {
            var bar = makeBar({ pixelScaleFactor: data.scale, darkColorMode: data.dark, cloudSyncStatus: 0,
                                cloudSyncPushBacklog: 1, enableAuthentication: true, width: 1000 })
            var white = data.dark ? "" : "White"
            var set = data.dark ? "qrc:/ISD/QMLUI/Map/IconSetDark/" : "qrc:/ISW/QMLUI/Map/IconSetWhite/"
            var expected = {
                duplicateButton: "qrc:/AX/ToolbarDuplicateButton" + white + "20px" + data.suffix,
                addSubtaskButton: "qrc:/AX/ToolbarAdd2Button" + white + "20px" + data.suffix,
                authorizeButton: set + "744-locked20px" + data.suffix,
                shareButton: set + "779-users20px" + data.suffix,
                privateCloudButton: set + "769-male20px" + data.suffix
            }
            for (var name in expected) {
                var image = item(item(bar, name), "barButtonImage")
                compare(String(image.source), expected[name], name)
                tryCompare(image, "status", Image.Ready)
            }
            compare(String(item(bar, "privateCloudStatusImage").source), "qrc:/icons3/UI2/updown" + white + data.suffix)
            verify(Qt.colorEqual(item(bar, "pushCounter").color, data.dark ? "#444444" : "white"))
            verify(Qt.colorEqual(bar.borderLineColor, data.dark ? "#50909090" : "white"))
        }

        // The sync report: its first line beside the cloud button, as much as fits before the
        // task buttons, and a mark on the button; a click opens the pop-over with all of it.
        function test_syncProblemShowsAtTheCloudButton_data() {
            return [ { tag: "s1", scale: 1, width: 1000, whole: true }, { tag: "s1.5", scale: 1.5, width: 1000, whole: false },
                     { tag: "s2", scale: 2, width: 1366, whole: false }, { tag: "narrow", scale: 1, width: 400, whole: false } ]
        }

        function test_syncProblemShowsAtTheCloudButton(data) {
            var bar = makeBar({ cloudSyncStatus: 0, width: data.width, pixelScaleFactor: data.scale })
            var label = item(bar, "cloudSyncProblemLabel")
            var badge = item(bar, "cloudSyncProblemBadge")
            verify(!label.visible)
            verify(!badge.visible)
            bar.cloudSyncProblem = "Sync failed: server answered 500 - retrying\n3 changes waiting"
            verify(badge.visible)
            compare(label.text, "Sync failed: server answered 500 - retrying")
            var row = item(bar, "privateCloudButtonRow")
            var duplicate = item(bar, "duplicateButton")
            if (label.visible) {
                verify(label.x + label.width <= row.x)
                verify(label.x >= duplicate.x + duplicate.width)
                mouseClick(label)
                compare(loginRequests.count, 1)
            }
            // Shown where there is room for a part of it; whole on a wide bar.
            compare(label.visible, data.width >= 1000)
            compare(label.visible && !label.truncated, data.whole)
            bar.cloudSyncProblem = ""
            verify(!label.visible)
            verify(!badge.visible)
        }

        function test_buttonsAskTheirHost() {
            var bar = makeBar({ cloudSyncStatus: 0, cloudSyncPushBacklog: 4, enableAuthentication: true, width: 600 })
            mousePress(item(bar, "uiStylePickerButton"), 5, 5)
            compare(styleRequests.count, 1)
            mouseRelease(item(bar, "uiStylePickerButton"), 5, 5)
            mouseClick(item(bar, "shareButton"))
            compare(shareRequests.count, 1)
            mouseClick(item(bar, "privateCloudButton"))
            mouseClick(item(bar, "privateCloudStatusRect"))
            compare(loginRequests.count, 2)
            bar.cloudSyncPushBacklog = 0
            mouseClick(item(bar, "authorizeButton"))
            compare(authorizeRequests.count, 1)
            bar.showSharePopover()
            compare(shareRequests.count, 2)
            // None of them reaches the bar's own mouse area, nor the controller.
            compare(Harness.calls("QtHandler"), [])
        }

        function test_taskButtonsCallTheController() {
            var bar = makeBar()
            mouseClick(item(bar, "duplicateButton"))
            compare(Harness.calls("QtHandler.duplicateCurrentItem"), [[]])
            mouseClick(item(bar, "addSubtaskButton"))
            compare(Harness.calls("QtHandler.qmlAddButtonPressed"), [[]])
            compare(Harness.calls("QtHandler.closeAllPickers"), [])
        }

        function test_clickOnTheEmptyBarClosesEveryPicker() {
            var bar = makeBar()
            mouseClick(bar, 80, 18)
            compare(Harness.calls("QtHandler").length, 1)
            // No picker excepted, the context menu closed too.
            compare(Harness.calls("QtHandler.closeAllPickers"), [[0, true]])
        }

        function test_disabledThroughItsName() {
            var bar = makeBar()
            var swatch = item(bar, "uiStylePickerButton")
            swatch.enabled = false
            mousePress(swatch, 5, 5)
            mouseRelease(swatch, 5, 5)
            compare(styleRequests.count, 0)
            // The press fell through to the bar.
            compare(Harness.calls("QtHandler.closeAllPickers").length, 1)
        }

        function test_grab_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s2", scale: 2 } ]
        }

        function test_grab(data) {
            if (Harness.grabFolder === "")
                skip("no grab folder")
            var sheet = createTemporaryObject(sheetComponent, scene, { scale: data.scale })
            var bars = sheet.bars
            bars[0].taskUIStyle = 7
            bars[1].taskUIStyle = 25
            wait(100)
            Harness.grab(sheet, "ActionBar-s" + data.scale)
        }
    }

    Component {
        id: sheetComponent
        GrabSheet {
            id: sheet
            property real scale: 1
            property var bars: [first, second]
            columns: 1
            ActionBar {
                id: first
                width: 460 * sheet.scale; height: 36 * sheet.scale
                pixelScaleFactor: sheet.scale
                backgroundColor: "#f6f6fa"
                floatingButtonLeftInset: width / 2 - 20 * sheet.scale
                floatingButtonRightInset: width / 2 + 20 * sheet.scale
                cloudSyncStatus: 0
                cloudSyncPushBacklog: 3
            }
            ActionBar {
                id: second
                width: 460 * sheet.scale; height: 36 * sheet.scale
                pixelScaleFactor: sheet.scale
                uiStyle: 1
                backgroundColor: "#c0252525"
                floatingButtonLeftInset: width / 2 - 20 * sheet.scale
                floatingButtonRightInset: width / 2 + 20 * sheet.scale
                cloudSyncStatus: -1
            }
        }
    }
}
