import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI"

// The dialogs themselves, apart from the roots that drive them: the window dialogs' sizes and
// buttons, the stars of both rating dialogs, and the in-window dialogs, which only emit.
Item {
    id: scene
    width: 800
    height: 1000

    Component { id: messageWindow; XADialog {} }
    Component { id: inputWindow; XATextInputDialog {} }
    Component { id: ratingWindow; XARatingInputDialog {} }
    Component { id: messageInplace; XADialogInplace { anchors.fill: parent } }
    Component { id: inputInplace; XATextInputDialogInplace { anchors.fill: parent } }
    Component { id: ratingInplace; XARatingInputDialogInplace { anchors.fill: parent } }
    SignalSpy { id: accepted; signalName: "accepted" }
    SignalSpy { id: rejected; signalName: "rejected" }
    SignalSpy { id: confirmed; signalName: "confirmButtonClicked" }

    TestCase {
        name: "XADialogs"
        when: windowShown

        function init() {
            Harness.reset()
            accepted.clear()
            rejected.clear()
            confirmed.clear()
        }

        function content(dialog) {
            return dialog.contentItem ? dialog.contentItem : dialog
        }

        function show(dialog) {
            dialog.open()
            tryVerify(function() { return dialog.visible && Harness.settled(content(dialog)) })
        }

        function spyOn(dialog) {
            accepted.target = dialog
            rejected.target = dialog
            confirmed.target = dialog
        }

        function test_windowDialogSizesAndButtons_data() {
            return [
                { tag: "message wide", component: messageWindow, wide: true, w: 460, h: 188, info: "Help" },
                { tag: "message narrow s2", component: messageWindow, wide: false, w: 320, h: 268, scale: 2, info: "" },
                { tag: "input wide", component: inputWindow, wide: true, w: 460, h: 188, info: "" },
                { tag: "rating narrow", component: ratingWindow, wide: false, w: 320, h: 396, info: "" },
                { tag: "rating wide", component: ratingWindow, wide: true, w: 460, h: 316, info: "" }
            ]
        }

        function test_windowDialogSizesAndButtons(data) {
            var scale = data.scale || 1
            var dialog = createTemporaryObject(data.component, scene, { wideDisplaySize: data.wide, pixelScaleFactor: scale })
            compare(dialog.contentItem.implicitWidth, data.w * scale)
            compare(dialog.contentItem.implicitHeight, data.h * scale)
            if (data.component !== ratingWindow) {
                dialog.infoButtonLabel = data.info
                dialog.cancelButtonLabel = "Cancel"
                dialog.confirmButtonLabel = "Delete"
                dialog.detailedText = "Never shown"
            }
            show(dialog)
            var root = dialog.contentItem
            compare(findChild(root, "dialogInfoButton").visible, data.info !== "")
            compare(findChild(root, "infoButtonSpacer").visible, data.info !== "")
            verify(findChild(root, "dialogCancelButton").visible)
            verify(findChild(root, "dialogConfirmButton").isDefault)
            var confirm = findChild(root, "dialogConfirmButton")
            // The last button ends at the right edge of the inner frame.
            var inner = findChild(root, "dialogContentInnerFrame_")
            var right = confirm.mapToItem(inner, confirm.width, 0).x
            compare(Math.round(right), Math.round(inner.width))
            compare(confirm.width, confirm.calcImplicitWidth())
            Harness.grab(root, "XADialogs-" + data.tag.replace(/ /g, "-"))
            dialog.close()
        }

        function test_longWordsStayInside_data() {
            return [
                { tag: "window", component: messageWindow },
                { tag: "in window", component: messageInplace },
            ]
        }

        // A message quotes file names and paths: one longer than a line breaks inside the dialog
        // rather than running past its edge.
        function test_longWordsStayInside(data) {
            var dialog = createTemporaryObject(data.component, scene, { confirmButtonLabel: "Close" })
            dialog.text = "Save as Template failed"
            dialog.informativeText = "The selected project could not be saved as template. /home/user/Templates/"
                + new Array(261).join("a") + ".pltb"
            show(dialog)
            var label = findChild(content(dialog), "dialogInformationLabel")
            verify(label.contentWidth <= label.width, label.contentWidth + " > " + label.width)
            verify(label.lineCount > 3)
            // ... and ends above the buttons.
            var confirm = findChild(content(dialog), "dialogConfirmButton")
            verify(label.mapToItem(null, 0, label.height).y <= confirm.mapToItem(null, 0, 0).y)
            dialog.close()
        }

        function test_textInputConfirmLabelFollowsEditMode() {
            var dialog = createTemporaryObject(inputWindow, scene)
            compare(dialog.confirmButtonLabel, "Create")
            dialog.editMode = true
            compare(dialog.confirmButtonLabel, "Update")
            dialog.confirmButtonLabel = "Save"
            dialog.editMode = false
            compare(dialog.confirmButtonLabel, "Save")
            var inplace = createTemporaryObject(inputInplace, scene, { editMode: true })
            compare(inplace.confirmButtonLabel, "Update")
        }

        function starColours(root) {
            var colours = []
            for (var i = 1; i <= 5; ++i)
                colours.push(findChild(findChild(root, "dialogStar" + i), "star").color.toString())
            return colours
        }

        function test_starsShowHoverOverCurrent_data() {
            return [
                { tag: "window", component: ratingWindow, platform: "windows" },
                { tag: "in window", component: ratingInplace, platform: "windows" }
            ]
        }

        function test_starsShowHoverOverCurrent(data) {
            Harness.setPlatformName(data.platform)
            var dialog = createTemporaryObject(data.component, scene, { initialRating: 5 })
            compare(dialog.currentRating, 5)
            show(dialog)
            var root = content(dialog)
            var hover = dialog.starHoverColor.toString()
            var active = dialog.starActiveColor.toString()
            var plain = dialog.starColor.toString()
            compare(starColours(root), [active, active, active, active, active])

            var third = findChild(root, "dialogStar3")
            mouseMove(third, 5, 5)
            mouseMove(third, 10, 10)
            compare(starColours(root), [hover, hover, hover, plain, plain])
            compare(dialog.currentRating, 5)

            mouseClick(third, 10, 10)
            compare(dialog.currentRating, 3)
            if (data.component === ratingWindow)
                compare(starColours(root), [active, active, active, plain, plain])
            else
                // In the window a click leaves the hover as it was.
                compare(starColours(root), [hover, hover, hover, plain, plain])

            // Setting the same initial rating again keeps the clicked one.
            dialog.initialRating = 5
            compare(dialog.currentRating, 3)
            dialog.close()
        }

        function test_touchPlatformsIgnoreHover() {
            Harness.setPlatformName("android")
            var dialog = createTemporaryObject(ratingInplace, scene, { initialRating: 2 })
            show(dialog)
            var active = dialog.starActiveColor.toString()
            var plain = dialog.starColor.toString()
            mouseMove(findChild(dialog, "dialogStar4"), 5, 5)
            mouseMove(findChild(dialog, "dialogStar4"), 9, 9)
            compare(starColours(dialog), [active, active, plain, plain, plain])
        }

        function test_ratingModesWithoutHandlerAnswers() {
            var dialog = createTemporaryObject(ratingWindow, scene, { informativeTextForLocalReview: "Tell us" })
            show(dialog)
            var root = dialog.contentItem
            verify(!dialog.forkRateOnAppStore)
            compare(dialog.confirmButtonLabel, "Rate")
            verify(!findChild(root, "dialogInfoButton").visible)
            verify(findChild(root, "dialogReviewInput").visible)
            verify(findChild(root, "dialogReplyInput").visible)
            verify(!findChild(root, "dialogReviewText").visible)
            compare(findChild(root, "dialogInformationLabel").text, "Tell us")
            // The review field has the focus; Return there is a line break, not an answer.
            tryVerify(function() { return findChild(root, "dialogReviewInput").activeFocus })
            spyOn(dialog)
            keyClick(Qt.Key_Return)
            compare(accepted.count, 0)
            verify(dialog.visible)
            dialog.close()
        }

        function test_inplaceDialogsOnlyEmit_data() {
            return [
                { tag: "message confirm", component: messageInplace, button: "dialogConfirmButton", accepted: 1, rejected: 0 },
                { tag: "message cancel", component: messageInplace, button: "dialogCancelButton", accepted: 0, rejected: 1 },
                { tag: "input confirm", component: inputInplace, button: "dialogConfirmButton", accepted: 1, rejected: 0 },
                { tag: "input Return", component: inputInplace, key: Qt.Key_Return, accepted: 1, rejected: 0 },
                { tag: "input Escape", component: inputInplace, key: Qt.Key_Escape, accepted: 0, rejected: 1 },
                { tag: "rating confirm", component: ratingInplace, button: "dialogConfirmButton", accepted: 1, rejected: 0, confirmed: 1, rating: 4 },
                { tag: "rating Escape", component: ratingInplace, key: Qt.Key_Escape, accepted: 0, rejected: 1 }
            ]
        }

        function test_inplaceDialogsOnlyEmit(data) {
            var dialog = createTemporaryObject(data.component, scene, { cancelButtonLabel: "Cancel" })
            if (data.rating)
                dialog.initialRating = data.rating
            if (data.component === inputInplace)
                dialog.inputValue = "Preset"
            spyOn(dialog)
            show(dialog)
            if (data.button)
                mouseClick(findChild(dialog, data.button))
            else
                keyClick(data.key)
            compare(accepted.count, data.accepted)
            compare(rejected.count, data.rejected)
            compare(confirmed.count, data.confirmed || 0)
            // Only the root closes it.
            verify(dialog.visible)
            if (data.component === inputInplace)
                compare(dialog.inputValue, "Preset")
        }

        // A rating is one to five stars: with none chosen (the ribbon's rating asks with none) the
        // send stays off until a star is clicked.
        function test_ratingNeedsAStar_data() {
            return [
                { tag: "window", component: ratingWindow },
                { tag: "in window", component: ratingInplace }
            ]
        }

        function test_ratingNeedsAStar(data) {
            var dialog = createTemporaryObject(data.component, scene, { initialRating: 0 })
            spyOn(dialog)
            show(dialog)
            var root = content(dialog)
            var send = findChild(root, "dialogConfirmButton")
            verify(send.visible)
            verify(!send.enabled)
            verify(send.opacity < 1)
            mouseClick(send)
            compare(accepted.count, 0)
            compare(confirmed.count, 0)
            verify(dialog.visible)

            mouseClick(findChild(root, "dialogStar4"), 10, 10)
            compare(dialog.currentRating, 4)
            verify(send.enabled)
            compare(send.opacity, 1)
            mouseClick(send)
            compare(accepted.count, 1)
            compare(confirmed.count, 1)
            if (dialog.visible)
                dialog.close()
        }

        function test_inplaceLayerTakesThePointer() {
            var dialog = createTemporaryObject(messageInplace, scene)
            spyOn(dialog)
            show(dialog)
            mouseClick(dialog, 5, 5)
            mouseWheel(dialog, 5, 5, 0, -120)
            compare(accepted.count + rejected.count, 0)
            verify(dialog.visible)
        }

        function test_openWhileShownKeepsTheFocus() {
            var dialog = createTemporaryObject(messageInplace, scene)
            show(dialog)
            var confirm = findChild(dialog, "dialogConfirmButton")
            verify(confirm.activeFocus)
            findChild(dialog, "dialogCancelButton").forceActiveFocus()
            dialog.open()
            verify(!confirm.activeFocus)
            verify(findChild(dialog, "dialogCancelButton").activeFocus)
        }

        function test_inplaceMessageKeysOffOnAndroid() {
            Harness.setPlatformName("android")
            var dialog = createTemporaryObject(messageInplace, scene)
            spyOn(dialog)
            show(dialog)
            keyClick(Qt.Key_Return)
            keyClick(Qt.Key_Escape)
            compare(accepted.count + rejected.count, 0)
        }

        function test_inplaceButtonShares_data() {
            return [
                { tag: "ios three", platform: "ios", labels: ["Info", "Cancel", "OK"], count: 3 },
                { tag: "ios one", platform: "ios", labels: ["", "", "OK"], count: 1 },
                { tag: "windows none", platform: "windows", labels: ["", "", ""], count: 0 }
            ]
        }

        function test_inplaceButtonShares(data) {
            Harness.setPlatformName(data.platform)
            var dialog = createTemporaryObject(messageInplace, scene, { wideDisplaySize: false })
            dialog.infoButtonLabel = data.labels[0]
            dialog.cancelButtonLabel = data.labels[1]
            dialog.confirmButtonLabel = data.labels[2]
            show(dialog)
            compare(dialog.buttonCount, data.count)
            var bar = findChild(dialog, "buttonBar")
            if (data.platform === "ios") {
                compare(bar.buttonWidth, Math.floor(bar.width / data.count))
                var confirm = findChild(dialog, "dialogConfirmButton")
                compare(confirm.width, bar.buttonWidth)
                compare(confirm.rightCornerRadius, 13)
                compare(confirm.leftCornerRadius, data.count === 1 ? 13 : 0)
            }
            compare(findChild(dialog, "dialogContentFrame_").width, 320)
        }

        function test_inplaceCardsKeepToTheUpperPart_data() {
            return [
                { tag: "input 1000 high", component: inputInplace, height: 1000 },
                { tag: "input 600 high", component: inputInplace, height: 600 },
                { tag: "rating 1000 high", component: ratingInplace, height: 1000, margin: 178 },
                { tag: "rating 600 high", component: ratingInplace, height: 600, margin: 42 }
            ]
        }

        function test_inplaceCardsKeepToTheUpperPart(data) {
            var host = createTemporaryObject(hostComponent, scene, { height: data.height })
            var dialog = data.component.createObject(host)
            show(dialog)
            var card = findChild(dialog, "dialogContentFrame_")
            var expected = data.margin !== undefined ? data.margin
                    : Math.max(data.height / 2 > card.height ? (data.height - 320 - card.height) / 2 : 0, 42)
            compare(card.y, expected)
            compare(card.x, (host.width - card.width) / 2)
            Harness.grab(host, "XADialogs-" + data.tag.replace(/ /g, "-"))
            dialog.destroy()
        }

        Component { id: hostComponent; Rectangle { width: 800; height: 1000; color: "#e8e8e8" } }

        function test_ratingCloseDisablesTheInputsUntilOpened() {
            var dialog = createTemporaryObject(ratingInplace, scene)
            show(dialog)
            verify(findChild(dialog, "dialogReviewInput").enabled)
            dialog.close()
            dialog.currentRating = 4
            verify(!findChild(dialog, "dialogReviewInput").enabled)
            verify(!findChild(dialog, "dialogReplyInput").enabled)
            show(dialog)
            verify(findChild(dialog, "dialogReplyInput").enabled)
        }
    }
}
