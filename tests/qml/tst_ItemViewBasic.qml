import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"

// The card of the mind map and the work-breakdown structure: size, colours, title edits, pointer
// handling and drag, title row indicators and footers, as the map controller and a person use them.
Item {
    id: scene
    width: 1400
    height: 1000

    // Stands for the map container the controller parents the cards to.
    Item {
        id: container
        objectName: "mapContainer"
        anchors.fill: parent
    }

    ListModel {
        id: rows
        ListElement { name: "first" }
        ListElement { name: "second" }
    }

    Component {
        id: cardComponent
        ItemViewBasic { x: 60; y: 40 }
    }
    Component {
        id: dropTargetComponent
        ItemViewBasic { x: 500; y: 300 }
    }

    TestCase {
        id: testCase
        name: "ItemViewBasic"
        when: windowShown

        function init() {
            Harness.reset()
            Harness.useScene("mapNode")
        }

        // A card as the controller leaves it after creation and loading.
        function makeCard(properties, nodeStyle) {
            var props = properties || {}
            if (props.itemModelIndex === undefined)
                props.itemModelIndex = rows.index(1, 0)
            if (props.itemUID === undefined)
                props.itemUID = "task-1"
            var card = createTemporaryObject(cardComponent, container, props)
            card.setMapStyle(0)
            card.setNodeStyle(nodeStyle === undefined ? 0 : nodeStyle)
            card.setColorMarkerStyle(0)
            card.setCollapsedIndicatorStyle(1)
            card.setTitle(props.itemTitle === undefined ? "Write the report" : props.itemTitle)
            return card
        }

        // The pointer on the card's title row, which makes its live controls; returns the card.
        function pointAt(card) {
            var row = findChild(card, "titleAreaForTask_")
            mouseMove(row, row.width / 2, 2)
            mouseMove(row, row.width / 2 + 1, 2)
            tryVerify(function() { return findChild(row, "controlsLoader").status === Loader.Ready })
            return card
        }

        // The live control each kind of picture of the title row stands for.
        readonly property var pieceKinds: ({ itemCompletedImage: 0, itemPriorityButton: 1, itemAttachmentImage: 2,
                                             itemNoteImage: 3, itemProgressImage: 4, itemDurationLabel: 5 })

        // The calls in order, without the feature query every card makes once.
        function methods(target) {
            return Harness.calls(target).map(function(call) { return call.method })
                .filter(function(m) { return m !== "uiFeatureMobileDrag" })
        }

        function test_height_data() {
            return [
                { tag: "collapsed s1", scale: 1, expanded: false, lines: 0, font: 12, height: 28, title: 28 },
                { tag: "collapsed s1.5", scale: 1.5, expanded: false, lines: 0, font: 12, height: 42, title: 42 },
                { tag: "two lines s1", scale: 1, expanded: true, lines: 2, font: 12, height: 101, title: 28 },
                { tag: "three lines s2", scale: 2, expanded: true, lines: 3, font: 13, height: 192, title: 56 },
                { tag: "one line s1.5", scale: 1.5, expanded: true, lines: 1, font: 18, height: 130.5, title: 42 }
            ]
        }

        function test_height(data) {
            var card = createTemporaryObject(cardComponent, container, {
                pixelScaleFactor: data.scale, layoutExpanded: data.expanded, layoutDisplayNotePreviewLines: data.lines })
            compare(card.width, Math.ceil(300 * data.scale))
            card.setMapStyle(1)
            card.setNodePreviewFont(Qt.font({ family: "Open Sans", pixelSize: data.font }))
            compare(card.mapStyle, 1)
            compare(card.titleHeight, data.title)
            compare(card.height, data.height)
            compare(card.layoutFont.pixelSize, Math.floor(13 * data.scale))
            compare(findChild(card, "titleToContentSeparatorLine_").visible, data.expanded)
        }

        function test_backgroundColour_data() {
            return [
                { tag: "task, marker 0, style 0", type: "", marker: 0, node: 0, markers: 0, colour: "white", radius: 3, border: 0 },
                { tag: "task, marker 8, style 1", type: "", marker: 8, node: 1, markers: 0, colour: "transparent", radius: 0, border: 0 },
                { tag: "task, marker -1, style 2", type: "", marker: -1, node: 2, markers: 0, colour: "#ffffff", radius: 0, border: 1 },
                { tag: "task, marker 3, style 0", type: "", marker: 3, node: 0, markers: 0, colour: "#af7129", radius: 3, border: 0 },
                { tag: "task, marker 7, bar style", type: "", marker: 7, node: 2, markers: 1, colour: "#b35fdf", radius: 0, border: 1 },
                { tag: "task, marker 1, style 1", type: "", marker: 1, node: 1, markers: 0, colour: "#dfdf7c", radius: 0, border: 0 },
                { tag: "header I, marker 5", type: "I", marker: 5, node: 0, markers: 0, colour: "#393a39", radius: 3, border: 0 },
                { tag: "header P, style 1", type: "P", marker: 0, node: 1, markers: 1, colour: "#393a39", radius: 0, border: 0 }
            ]
        }

        function test_backgroundColour(data) {
            var card = createTemporaryObject(cardComponent, container, { pixelScaleFactor: 1.5, itemType: data.type })
            var background = findChild(card, "background")
            if (data.type === "")
                verify(Qt.colorEqual(background.color, "transparent"))
            card.setNodeStyle(data.node)
            card.setColorMarkerStyle(data.markers)
            // The controller loads the marker after the styles.
            card.itemBackgroundColor = data.marker
            verify(Qt.colorEqual(background.color, data.colour), background.color)
            compare(background.radius, data.radius)
            compare(background.border.width, data.node === 2 ? Math.floor(1 * 1.5) : 0)
            compare(findChild(card, "bottomLine").visible, data.node === 1)
            compare(findChild(card, "bottomLine").height, 1)
            // A task card turns into a header card when its loaded type says so.
            card.itemType = "C"
            verify(Qt.colorEqual(background.color, "#393a39"))
        }

        function test_completedAndSelected() {
            var card = makeCard({ pixelScaleFactor: 2 }, 2)
            var background = findChild(card, "background")
            var marker = findChild(card, "selectionMarker")
            compare(background.opacity, 1.0)
            card.itemCompleted = true
            compare(background.opacity, 0.7)
            verify(!marker.visible)
            compare(background.border.width, 2)
            card.select(true)
            verify(card.isSelected && card.isPartOfMultiselection)
            verify(marker.visible)
            compare(marker.border.width, 4)
            verify(Qt.colorEqual(marker.border.color, "#4d9adf"))
            compare(background.border.width, 0)
            verify(card.focus)
            card.deselect()
            verify(!card.isSelected && !card.isPartOfMultiselection && !marker.visible)
        }

        function test_clicks() {
            var card = makeCard()
            mouseClick(card, 150, 14, Qt.LeftButton, Qt.ControlModifier)
            var selections = Harness.calls("QtHandler.changeSelectionByIndex")
            compare(selections.length, 1)
            compare(selections[0][0], "")
            compare(selections[0][1].row, 1)
            compare(selections[0][2], Qt.ControlModifier)
            verify(card.activeFocus)

            // Selected (or part of a multi-selection): a click only takes the focus.
            card.select(true)
            mouseClick(card, 150, 14, Qt.LeftButton, Qt.ControlModifier)
            compare(Harness.calls("QtHandler.changeSelectionByIndex").length, 1)

            // A right click keeps the selection and asks for the menu at the point.
            mouseClick(card, 40, 10, Qt.RightButton)
            compare(Harness.calls("QtHandler.changeSelectionByIndex").length, 1)
            var menu = Harness.calls("QtHandler.showContextMenu")
            compare(menu.length, 1)
            compare([menu[0][0], menu[0][1], menu[0][2], menu[0][3], menu[0][4].row], [40, 10, 60, 40, 1])
        }

        function test_rightClickOnUnselectedCardSelectsFirst() {
            var card = makeCard()
            mouseClick(card, 150, 14, Qt.RightButton)
            compare(methods("QtHandler"), ["changeSelectionByIndex", "showContextMenu"])
            compare(Harness.calls("QtHandler.changeSelectionByIndex")[0][2], 0)
        }

        function test_headerCardTakesNoPointer() {
            var card = makeCard({ itemType: "I", itemHasChildren: true, itemIsCollapsed: true, itemProjectUID: "p-1" })
            verify(!findChild(card, "itemMouseArea").visible)
            verify(!findChild(card, "itemRightMouseArea").visible)
            verify(findChild(card, "titleAreaForHeader_") !== null)
            verify(findChild(card, "titleAreaForTask_") === null)
            mouseClick(card, 150, 14)
            mouseDoubleClickSequence(card, 150, 14)
            mouseClick(card, 150, 14, Qt.RightButton)
            mouseDrag(card, 150, 14, 80, 60)
            compare(methods("QtHandler"), [])
            // Its expand/collapse indicator still works.
            var indicator = findChild(card, "expandCollapseIndicator")
            mouseClick(indicator, 7, 7)
            compare(Harness.calls("QtHandler.expandItem"), [["task-1", "p-1"]])
            card.itemIsCollapsed = false
            mouseClick(indicator, 7, 7)
            compare(Harness.calls("QtHandler.collapseItem"), [["task-1", "p-1"]])
        }

        function test_doubleClick_data() {
            return [ { tag: "inspector", behaviour: 1 }, { tag: "in place", behaviour: 0 } ]
        }

        function test_doubleClick(data) {
            Harness.setReturn("QtHandler.itemDoubleClickDefaultBehaviour", data.behaviour)
            var card = makeCard()
            mouseDoubleClickSequence(card, 150, 14)
            compare(Harness.calls("QtHandler.showTaskInspector").length, data.behaviour === 1 ? 1 : 0)
            // The editor is made only for editing in place.
            compare(card.itemTitleInput !== null && card.itemTitleInput.isActive, data.behaviour !== 1)
            compare(card.isEditing, data.behaviour !== 1)
            // The first click of the pair has selected the card.
            compare(Harness.calls("QtHandler.changeSelectionByIndex").length, 1)
        }

        function test_indicatorPlacement_data() {
            return [
                { tag: "style 0 s1", style: 0, scale: 1, x: -16, y: 7, size: 14 },
                { tag: "style 1 s2", style: 1, scale: 2, x: -14, y: -14, size: 28 }
            ]
        }

        function test_indicatorPlacement(data) {
            var card = makeCard({ pixelScaleFactor: data.scale })
            card.setCollapsedIndicatorStyle(data.style)
            verify(findChild(card, "expandCollapseIndicator") === null)
            card.itemHasChildren = true
            var indicator = findChild(card, "expandCollapseIndicator")
            var at = indicator.mapToItem(card, 0, 0)
            compare([at.x, at.y, indicator.width, indicator.height], [data.x, data.y, data.size, data.size])
            compare(indicator.radius, 7)
            var image = findChild(indicator, "expandCollapseImage")
            var suffix = data.scale >= 2 ? "@2x.png" : ".png"
            verify(image.source.toString().endsWith("pics/TreeCollapse14px" + suffix))
            card.itemIsCollapsed = true
            verify(image.source.toString().endsWith("pics/TreeExpand14px" + suffix))
            tryCompare(image, "status", Image.Ready)
            // It follows the card's height and goes with the children.
            if (data.style === 0) {
                card.height = 60
                compare(indicator.mapToItem(card, 0, 0).y, (60 - data.size) / 2)
            }
            card.itemHasChildren = false
            tryVerify(function() { return findChild(card, "expandCollapseIndicator") === null })
        }

        // A press and release on the indicator is one call; a double click two; a press that leaves
        // it before the release none.
        function test_indicatorClicks_data() {
            return [
                { tag: "click, collapsed", collapsed: true, action: "click", expand: 1, collapse: 0 },
                { tag: "click, expanded", collapsed: false, action: "click", expand: 0, collapse: 1 },
                { tag: "double click", collapsed: true, action: "double", expand: 2, collapse: 0 },
                { tag: "released outside", collapsed: true, action: "leave", expand: 0, collapse: 0 }
            ]
        }

        function test_indicatorClicks(data) {
            var card = makeCard({ itemHasChildren: true, itemIsCollapsed: data.collapsed, itemProjectUID: "p-1" })
            var indicator = findChild(card, "expandCollapseIndicator")
            if (data.action === "click") {
                mouseClick(indicator, 7, 7)
            } else if (data.action === "double") {
                mouseDoubleClickSequence(indicator, 7, 7)
            } else {
                mousePress(indicator, 7, 7)
                mouseMove(indicator, 40, 7)
                mouseRelease(indicator, 40, 7)
            }
            compare(Harness.calls("QtHandler.expandItem").length, data.expand)
            compare(Harness.calls("QtHandler.collapseItem").length, data.collapse)
            var all = data.expand ? Harness.calls("QtHandler.expandItem") : Harness.calls("QtHandler.collapseItem")
            for (var i = 0; i < all.length; ++i)
                compare(all[i], ["task-1", "p-1"])
            // The card below takes nothing of it.
            compare(Harness.calls("QtHandler.changeSelectionByIndex").length, 0)
        }

        // The indicator in both styles, collapsed and expanded, at each scale.
        function test_grabIndicator_data() {
            var rows = []
            var scales = [1, 1.5, 2]
            for (var style = 0; style < 2; ++style)
                for (var i = 0; i < scales.length; ++i)
                    rows.push({ tag: "style" + style + "-s" + scales[i], style: style, scale: scales[i] })
            return rows
        }

        function test_grabIndicator(data) {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            var sheet = createTemporaryObject(indicatorSheetComponent, scene, { s: data.scale })
            var cards = sheet.cards()
            for (var i = 0; i < cards.length; ++i) {
                cards[i].setMapStyle(0)
                cards[i].setNodeStyle(0)
                cards[i].setCollapsedIndicatorStyle(data.style)
            }
            wait(50)
            Harness.grab(sheet, "ItemViewBasic-indicator-" + data.tag)
        }

        // Sizes and fonts follow a later scale until the controller sets them.
        function test_followsScale_data() {
            return [ { tag: "s1.5", scale: 1.5, hidpi: "" }, { tag: "s2", scale: 2, hidpi: "@2x" } ]
        }

        function test_followsScale(data) {
            var card = createTemporaryObject(cardComponent, container, { pixelScaleFactor: 1 })
            var s = data.scale
            card.pixelScaleFactor = s
            compare([card.width, card.height, card.titleHeight], [Math.ceil(300 * s), Math.ceil(40 * s), Math.floor(28 * s)])
            compare([card.layoutBorderWidth, card.backgroundRadius, card.hidpi], [Math.floor(s), 0, data.hidpi])
            compare([card.layoutFont.pixelSize, card.headerFont.pixelSize, card.longPressInfoFont.pixelSize],
                    [Math.floor(13 * s), Math.floor(13 * s), Math.floor(17 * s)])
            compare([card.layoutDurationFont.pixelSize, card.layoutFooterFont.pixelSize], [Math.floor(7 * s), Math.floor(10 * s)])
            compare(findChild(card, "background").width, card.width)
            compare(findChild(card, "itemViewDragFrame").border.width, 2 * s)
            // What the controller set stays when the scale changes again.
            card.setMapStyle(0)
            card.setNodeStyle(0)
            card.setNodeLabelFont(Qt.font({ family: "Open Sans", pixelSize: 11 }))
            card.width = 500
            card.pixelScaleFactor = 1
            // The collapsed layout leaves the title height to the scale.
            compare([card.width, card.height, card.titleHeight], [500, Math.floor(28 * s), 28])
            compare([card.layoutBorderWidth, card.backgroundRadius, card.layoutFont.pixelSize], [0, 3, 11])
            compare([card.headerFont.pixelSize, card.hidpi], [13, ""])
            compare(findChild(card, "background").width, 500)
        }

        function test_titleEdits_data() {
            return [
                { tag: "return unchanged", type: "", keys: [Qt.Key_Return], sent: [] },
                { tag: "return changed", type: "Call the bank", keys: [Qt.Key_Return], sent: ["Call the bank"] },
                { tag: "return cleared", type: "", clear: true, keys: [Qt.Key_Return], sent: [""] },
                { tag: "escape", type: "Typed away", keys: [Qt.Key_Escape], sent: [], text: "Write the report" },
                { tag: "focus lost", type: "Elsewhere", focusAway: true, sent: ["Elsewhere"] },
                { tag: "deselected while editing", type: "Deselected", deselect: true, sent: ["Deselected"] },
                // A title the database refuses: the card shows the stored one again.
                { tag: "refused", type: "Too long", keys: [Qt.Key_Return], sent: ["Too long"], stored: "Write the report",
                  text: "Write the report" }
            ]
        }

        function test_titleEdits(data) {
            // The controller answers the title as stored: what was sent, unless refused.
            Harness.setReturn("QtHandler.commitTitle", function(index, uid, type, title) {
                return data.stored !== undefined ? data.stored : title
            })
            var card = makeCard()
            card.startEdit()
            var input = card.itemTitleInput
            verify(card.isSelected)
            verify(card.isEditing)
            verify(input.isActive)
            if (data.clear)
                keyClick(Qt.Key_Delete)
            for (var i = 0; i < data.type.length; ++i)
                keyClick(data.type[i])
            // A direct title change between: a cancel still returns to the title of setTitle.
            card.itemTitle = "Changed underneath"
            input.text = data.clear ? "" : (data.type === "" ? "Write the report" : data.type)
            if (data.deselect)
                card.deselect()
            else if (data.focusAway)
                scene.forceActiveFocus()
            else
                keyClick(data.keys[0])
            var sent = Harness.calls("QtHandler.commitTitle")
            compare(sent.length, data.sent.length)
            if (sent.length > 0) {
                compare([sent[0][1], sent[0][2], sent[0][3]], ["task-1", "", data.sent[0]])
                compare(sent[0][0].row, 1)
            }
            verify(!card.isEditing)
            verify(!input.isActive)
            if (data.text !== undefined)
                compare(input.text, data.text)
            // A commit leaves the stored title alone.
            compare(input.defaultText, "Write the report")
            // The controller's end-of-edit command afterwards sends nothing more.
            card.endEdit(true)
            compare(Harness.calls("QtHandler.commitTitle").length, data.sent.length)
        }

        // A later title reaches an editor made before it, as the text a cancel returns to.
        function test_setTitleReachesTheEditor() {
            var card = makeCard()
            card.startEdit()
            card.endEdit(false)
            card.setTitle("Renamed underneath")
            compare(card.itemTitleInput.defaultText, "Renamed underneath")
            compare(card.itemTitle, "Renamed underneath")
            // A header card has no editor to tell.
            var header = makeCard({ itemType: "I" })
            header.setTitle("Inbox")
            compare(header.itemTitle, "Inbox")
            verify(header.itemTitleInput === null)
        }

        // Until the first edit a card shows its title as plain text in the place the editor's own
        // preview takes; editing makes the editor there, which then shows the title itself.
        function test_titleBeforeAndAfterTheFirstEdit_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s2", scale: 2 } ]
        }

        function test_titleBeforeAndAfterTheFirstEdit(data) {
            var card = makeCard({ pixelScaleFactor: data.scale, itemTitle: "Plan <b>the</b> beds" })
            var preview = findChild(card, "itemTitlePreview")
            verify(card.itemTitleInput === null)
            verify(preview.visible)
            tryCompare(preview, "text", "Plan <b>the</b> beds")
            compare(preview.textFormat, Text.PlainText)
            verify(Qt.colorEqual(preview.color, "#222222"))
            var at = preview.mapToItem(card, 0, 0)
            card.startEdit()
            keyClick(Qt.Key_Escape)
            var editorPreview = findChild(card.itemTitleInput, "textPreview")
            verify(!preview.visible)
            verify(editorPreview.visible)
            compare(editorPreview.text, "Plan <b>the</b> beds")
            var editorAt = editorPreview.mapToItem(card, 0, 0)
            fuzzyCompare(editorAt.x, at.x, 0.5)
            fuzzyCompare(editorAt.y + editorPreview.height / 2, at.y + preview.height / 2, 1)
            compare(editorPreview.font.pixelSize, preview.font.pixelSize)
            // The editor follows later titles as the preview did.
            card.setTitle("Plan the raised beds")
            compare(editorPreview.text, "Plan the raised beds")
        }

        function test_readOnlyTitleOnlySelects() {
            var card = makeCard({ itemIsReadOnly: true })
            card.startEdit()
            verify(card.isSelected)
            verify(!card.isEditing)
            verify(!card.itemTitleInput.isActive)
            card.disableEditMode()
            card.itemIsReadOnly = false
            verify(!card.itemTitleInput.editable)
        }

        function test_drag_data() {
            return [ { tag: "dropped", cancel: false }, { tag: "cancelled", cancel: true } ]
        }

        function test_drag(data) {
            var card = makeCard()
            var frame = findChild(card, "itemViewDragFrame")
            mousePress(card, 100, 14)
            for (var step = 1; step <= 6; ++step)
                mouseMove(card, 100 + step * 12, 14 + step * 8)
            verify(card.inDragOperation)
            compare(frame.parent, container)
            verify(frame.visible)
            compare(frame.z, 100)
            compare(findChild(frame, "dragFrameLabel").text, "Drag to rearrange")
            compare(Harness.calls("QtHandler.initMapDragSource").length, 1)
            var moves = Harness.calls("QtHandler.updateMapDropTargetMarker")
            verify(moves.length > 0)
            // Points in the container's coordinates, with the dragged card.
            var last = moves[moves.length - 1]
            compare([last[0], last[1]], [60 + 172, 40 + 62])
            compare(last[2], card)
            if (data.cancel) {
                card.cancelDrag()
                verify(!frame.visible)
                compare(frame.parent, card)
            }
            mouseRelease(card, 172, 62)
            var order = methods("QtHandler").filter(function(m) { return m !== "dragScrollTrigger" && m !== "updateMapDropTargetMarker" })
            var expected = ["initDropTargetMarker", "initMapDragSource", "removeMapDropTargetMarker"]
            if (!data.cancel)
                expected.push("dropNodeAt")
            compare(order, expected)
            if (!data.cancel)
                compare([Harness.calls("QtHandler.dropNodeAt")[0][1], Harness.calls("QtHandler.dropNodeAt")[0][2]], [172, 62])
            // The release that ends a drag is no click: the card stays unselected.
            compare(Harness.calls("QtHandler.changeSelectionByIndex").length, 0)
            verify(!card.inDragOperation)
            verify(!frame.visible)
            compare(frame.parent, card)
        }

        function test_dragScrollTimer() {
            var card = makeCard()
            mousePress(card, 100, 14)
            for (var step = 1; step <= 4; ++step)
                mouseMove(card, 100 + step * 15, 14 + step * 5)
            tryVerify(function() { return Harness.calls("QtHandler.dragScrollTrigger").length >= 2 }, 1000)
            var tick = Harness.calls("QtHandler.dragScrollTrigger")[0]
            compare(tick[0], card)
            compare(tick[3], findChild(card, "itemViewDragFrame"))
            mouseRelease(card, 160, 34)
            var count = Harness.calls("QtHandler.dragScrollTrigger").length
            wait(150)
            compare(Harness.calls("QtHandler.dragScrollTrigger").length, count)
        }

        // A press held on the spot is no click, with or without a drag on it.
        function test_longPressIsNoClick_data() {
            return [ { tag: "dragable", dragable: true }, { tag: "not dragable", dragable: false } ]
        }

        function test_longPressIsNoClick(data) {
            var card = makeCard()
            if (!data.dragable)
                card.disableDragMode()
            mousePress(card, 150, 14)
            wait(Qt.styleHints.mousePressAndHoldInterval + 200)
            // The hold's timer is due by now: one more turn of the loop runs it, should the wait
            // have ended in a stall of the test before it ran.
            wait(0)
            mouseRelease(card, 150, 14)
            compare(methods("QtHandler"), ["initDropTargetMarker", "removeMapDropTargetMarker"])
            verify(!card.inDragOperation)
            // The next click selects again.
            mouseClick(card, 150, 14)
            compare(Harness.calls("QtHandler.changeSelectionByIndex").length, 1)
        }

        // In the touch style a long press picks the frame up; the drag ends in a drop, not a click.
        function test_touchStyleDrag() {
            Harness.setReturn("QtHandler.uiFeatureMobileDrag", true)
            var card = makeCard()
            var frame = findChild(card, "itemViewDragFrame")
            verify(card.mobileDragStyle)
            mousePress(card, 100, 14)
            tryVerify(function() { return card.inDragOperation }, Qt.styleHints.mousePressAndHoldInterval + 1000)
            compare(frame.parent, container)
            verify(frame.visible)
            for (var step = 1; step <= 4; ++step)
                mouseMove(card, 100 + step * 12, 14 + step * 8)
            verify(Harness.calls("QtHandler.updateMapDropTargetMarker").length > 0)
            mouseRelease(card, 148, 46)
            var order = methods("QtHandler").filter(function(m) { return m !== "dragScrollTrigger" && m !== "updateMapDropTargetMarker" })
            compare(order, ["initDropTargetMarker", "initMapDragSource", "removeMapDropTargetMarker", "dropNodeAt"])
            verify(!card.inDragOperation)
            verify(!frame.visible)
            compare(frame.parent, card)
        }

        function test_notDragableCardStillClicks() {
            var card = makeCard()
            card.disableDragMode()
            mousePress(card, 100, 14)
            for (var step = 1; step <= 6; ++step)
                mouseMove(card, 100 + step * 12, 14 + step * 8)
            verify(!card.inDragOperation)
            mouseRelease(card, 172, 62)
            compare(Harness.calls("QtHandler.initMapDragSource").length, 0)
            compare(Harness.calls("QtHandler.dropNodeAt").length, 0)
        }

        function test_dragOverMarker_data() {
            return [
                { tag: "segment 0", segment: 0, shown: true },
                { tag: "segment 1", segment: 1, shown: false },
                { tag: "segment 2", segment: 2, shown: false }
            ]
        }

        function test_dragOverMarker(data) {
            var card = makeCard({ pixelScaleFactor: 1.5 })
            var marker = findChild(card, "dragOverMarkerFrame")
            verify(!marker.visible)
            card.showDragOverMarkerInSegment = data.segment
            card.showDragOverMarker = true
            compare(marker.visible, data.shown)
            // One scaled pixel larger on every side, above the card.
            compare([marker.x, marker.y, marker.width, marker.height], [-1.5, -1.5, card.width + 3, card.height + 3])
            compare(marker.border.width, 3)
            // The dragged card never lights itself.
            card.inDragOperation = true
            verify(!marker.visible)
        }

        function test_titleRowChain_data() {
            return [
                { tag: "all shown", attachments: 2, note: true, progress: 40, duration: "01:30h", expanded: false,
                  order: ["itemPriorityButton", "itemAttachmentImage", "itemNoteImage", "itemProgressImage", "itemDurationLabel"] },
                { tag: "no paper clip", attachments: 0, note: true, progress: 40, duration: "", expanded: false,
                  order: ["itemPriorityButton", "itemNoteImage", "itemProgressImage"] },
                { tag: "expanded", attachments: 1, note: true, progress: 40, duration: "1d ", expanded: true,
                  order: ["itemPriorityButton", "itemAttachmentImage"] },
                { tag: "nothing", attachments: 0, note: false, progress: 0, duration: "", expanded: false,
                  order: ["itemPriorityButton"] }
            ]
        }

        function test_titleRowChain(data) {
            var s = 1.5
            var card = pointAt(makeCard({ pixelScaleFactor: s, layoutExpanded: data.expanded, layoutDisplayNotePreviewLines: data.expanded ? 2 : 0,
                                  itemAttachmentCount: data.attachments, itemHasNote: data.note, itemProgress: data.progress,
                                  itemDuration: data.duration }))
            var names = ["itemPriorityButton", "itemAttachmentImage", "itemNoteImage", "itemProgressImage", "itemDurationLabel"]
            var shown = names.filter(function(name) { return findChild(card, name).visible })
            compare(shown, data.order)
            // Right to left, each 4 units left of the one before it.
            var right = card.width - 4 * s
            var margin = 1 * s
            for (var i = 0; i < shown.length; ++i) {
                var item = findChild(card, shown[i])
                var at = item.mapToItem(card, 0, 0)
                compare(at.x + item.width, right, shown[i])
                fuzzyCompare(at.y + item.height / 2, card.titleHeight / 2, 0.5)
                right = at.x - 4 * s
                margin += item.width + 4 * s
            }
            var input = findChild(card, "itemTitleArea")
            var inputAt = input.mapToItem(card, 0, 0)
            compare(card.width - (inputAt.x + input.width), margin)
            var check = findChild(card, "itemCompletedImage")
            compare(inputAt.x, check.mapToItem(card, 0, 0).x + check.width + 2 * s)
            compare(check.mapToItem(card, 0, 0).x, 5 * s)
            compare([check.width, check.height], [Math.floor(14 * s), 14 * s])
            if (data.attachments > 0)
                tryCompare(findChild(card, "itemAttachmentImage"), "status", Image.Ready)
        }

        // Each once with the pointer on the card first, and once as a tap on the control's picture
        // with no pointer before it (a touch screen): the same calls in the same order.
        function test_titleRowActions_data() {
            var rows = [
                { tag: "check box", target: "itemCompletedImage", call: "toggleCompletedForIndex" },
                { tag: "check box, read-only", target: "itemCompletedImage", readOnly: true, call: "" },
                { tag: "priority", target: "itemPriorityButton", call: "displayPriorityPickerAt" },
                { tag: "priority, read-only", target: "itemPriorityButton", readOnly: true, call: "" },
                { tag: "priority on ios", target: "itemPriorityButton", platform: "ios", call: "" },
                { tag: "paper clip", target: "itemAttachmentImage", call: "goToAttachmentForItem", arg: "task-1" },
                { tag: "paper clip, read-only", target: "itemAttachmentImage", readOnly: true, call: "goToAttachmentForItem", arg: "task-1" },
                { tag: "note", target: "itemNoteImage", call: "showCommentInspectorForItem", arg: "task-1" },
                { tag: "note on android", target: "itemNoteImage", platform: "android", call: "" },
                { tag: "progress", target: "itemProgressImage", call: "", noSelect: true },
                { tag: "duration label", target: "itemDurationLabel", call: "", clickThrough: true }
            ]
            var out = []
            for (var i = 0; i < rows.length; ++i) {
                out.push(rows[i])
                var tap = JSON.parse(JSON.stringify(rows[i]))
                tap.tag += ", tap on the picture"
                tap.tap = true
                out.push(tap)
            }
            return out
        }

        function test_titleRowActions(data) {
            if (data.platform)
                Harness.setPlatformName(data.platform)
            var card = makeCard({ itemIsReadOnly: !!data.readOnly, itemAttachmentCount: 1, itemHasNote: true,
                                  itemProgress: 40, itemDuration: "01:30h" })
            var target = null
            if (data.tap) {
                var row = findChild(card, "titleAreaForTask_")
                verify(findChild(card, data.target) === null)
                var r = row.pieceRects(pieceKinds[data.target])[0]
                mouseClick(row, r.x + r.width / 2, r.y + r.height / 2)
                target = findChild(card, data.target)
            } else {
                target = findChild(pointAt(card), data.target)
                mouseClick(target, target.width / 2, target.height / 2)
            }
            var calls = methods("QtHandler")
            // A click through a label reaches the card's own areas: press, release, click.
            var expected = data.clickThrough ? ["initDropTargetMarker", "removeMapDropTargetMarker"] : []
            if (!data.noSelect)
                expected.push("changeSelectionByIndex")
            if (data.call !== "")
                expected.push(data.call)
            compare(calls, expected)
            var selection = Harness.calls("QtHandler.changeSelectionByIndex")
            if (selection.length > 0 && !data.clickThrough)
                compare(selection[0][2], 0)
            if (data.arg !== undefined)
                compare(Harness.calls("QtHandler." + data.call)[0], [data.arg])
            if (data.call === "toggleCompletedForIndex")
                compare(Harness.calls("QtHandler.toggleCompletedForIndex")[0][0].row, 1)
            if (data.call === "displayPriorityPickerAt") {
                var picker = Harness.calls("QtHandler.displayPriorityPickerAt")[0]
                compare([picker[0], picker[1], picker[2]], [target.x, target.y + target.height / 2, card])
            }
        }

        // Without the pointer the title row is pictures and a plain title; the live controls come
        // exactly where their pictures were, the title keeps its place, and the card looks the same.
        function test_picturesLikeLive_data() {
            var every = { itemAttachmentCount: 2, itemHasNote: true, itemProgress: 60, itemDuration: "01:30h", itemPriority: 3 }
            return [
                { tag: "plain, s1", scale: 1, node: 0, props: {} },
                { tag: "every indicator, s1", scale: 1, node: 1, props: every },
                { tag: "every indicator, s1.5", scale: 1.5, node: 0, props: every },
                { tag: "completed, every indicator, s2", scale: 2, node: 1,
                  props: { itemCompleted: true, itemAttachmentCount: 1, itemHasNote: true, itemProgress: 35, itemDuration: "1d 02:00h", itemPriority: 1 } },
                { tag: "completed, s1.5", scale: 1.5, node: 1, props: { itemCompleted: true, itemPriority: 2 } },
                { tag: "expanded, s2", scale: 2, node: 0, expanded: true, props: every }
            ]
        }

        function test_picturesLikeLive(data) {
            // A pointer resting over the new card would make its controls live before the first look.
            mouseMove(scene, scene.width - 2, scene.height - 2)
            var props = JSON.parse(JSON.stringify(data.props))
            props.pixelScaleFactor = data.scale
            props.layoutExpanded = !!data.expanded
            props.layoutDisplayNotePreviewLines = data.expanded ? 2 : 0
            var card = makeCard(props, data.node)
            var row = findChild(card, "titleAreaForTask_")
            var loader = findChild(row, "controlsLoader")
            verify(loader.item === null)
            function box(item) { var at = item.mapToItem(row, 0, 0); return [at.x, at.y, item.width, item.height] }
            var title = box(findChild(card, "itemTitleArea"))
            var painted = {}
            for (var name in pieceKinds)
                painted[name] = row.pieceRects(pieceKinds[name])
            tryCompare(findChild(card, "itemTitlePreview"), "text", "Write the report")
            var pictures = "ItemViewBasic-pictures-" + data.tag
            compare(Harness.lookOf(card, pictures).split(":")[0], card.width + "x" + card.height)
            verify(loader.item === null && row.pieceRects(pieceKinds.itemCompletedImage).length === 1, "pictures were shown")

            pointAt(card)
            compare(row.pieceRects(pieceKinds.itemCompletedImage).length, 0)
            compare(box(findChild(card, "itemTitleArea")), title)
            for (name in pieceKinds) {
                var item = findChild(card, name)
                if (item !== null && (name === "itemNoteImage" || name === "itemProgressImage"))
                    item = item.children[0].item
                var shown = item !== null && item.visible ? [box(item)] : []
                compare(painted[name].length, shown.length, name)
                if (shown.length === 0)
                    continue
                var r = painted[name][0]
                var at = shown[0]
                // The software renderer paints a control on a fraction of a pixel where it lies, and so
                // is its picture drawn; a text's picture starts on the whole pixel left of the text.
                var slack = name === "itemDurationLabel" ? 1 : 0
                verify(Math.abs(r.x - at[0]) <= slack && r.y === at[1], name + " at " + r + " not " + at)
                verify(Math.abs(r.width - at[2]) <= 2 * slack && r.height === at[3], name + " size " + r + " not " + at)
            }
            var live = "ItemViewBasic-live-" + data.tag
            Harness.lookOf(card, live)
            compare(Harness.lookApart(live, pictures), "", "the live controls look like their pictures")

            // The pointer leaves: the pictures again, and they follow a value.
            mouseMove(scene, scene.width - 2, scene.height - 2)
            tryVerify(function() { return loader.item === null })
            compare(row.pieceRects(pieceKinds.itemCompletedImage).length, 1)
            var again = "ItemViewBasic-again-" + data.tag
            Harness.lookOf(card, again)
            compare(Harness.lookApart(again, pictures), "", "the pictures come back as they were")
            card.itemPriority = (card.itemPriority + 1) % 4
            var changed = "ItemViewBasic-changed-" + data.tag
            Harness.lookOf(card, changed)
            verify(Harness.lookApart(changed, pictures) !== "", "the pictures show a new priority")
        }

        // Selection and editing keep the controls; deselecting without the pointer drops them.
        function test_controlsWhileSelectedOrEdited() {
            mouseMove(scene, scene.width - 2, scene.height - 2)
            var card = makeCard({ itemHasNote: true })
            var loader = findChild(card, "controlsLoader")
            verify(loader.item === null)
            card.select(false)
            tryCompare(loader, "status", Loader.Ready)
            card.deselect()
            tryVerify(function() { return loader.item === null })
            card.startEdit()
            verify(card.isEditing)
            compare(loader.status, Loader.Ready)
            keyClick(Qt.Key_Escape)
            card.deselect()
            tryVerify(function() { return loader.item === null })
            verify(findChild(card, "itemTitlePreview") !== null && !findChild(card, "itemTitlePreview").visible)
        }

        function test_headerTitle() {
            var card = makeCard({ itemType: "I", itemTitle: "Garden <b>plan</b>", layoutExpanded: true, layoutDisplayNotePreviewLines: 2 })
            var title = findChild(card, "headerTitle")
            compare(title.text, "Garden <b>plan</b>")
            compare(title.textFormat, Text.PlainText)
            verify(Qt.colorEqual(title.color, "white"))
            compare(title.font.pixelSize, 15)
            compare(title.horizontalAlignment, Text.AlignHCenter)
            verify(findChild(card, "itemCompletedImage") === null)
            // The separator takes the header's colour; the note keeps 2 units from the bottom.
            verify(Qt.colorEqual(findChild(card, "titleToContentSeparatorLine_").color, "#393a39"))
            var note = findChild(card, "note")
            var content = findChild(card, "contentArea")
            compare(content.height - (note.y + note.height), 2)
            verify(findChild(card, "projectFooterSection").visible)
            verify(findChild(card, "taskFooterSection") === null)
        }

        // A later title or scale shows at once on a header card too.
        function test_headerTitleFollows() {
            var card = makeCard({ itemType: "P", itemTitle: "Garden" })
            var title = findChild(card, "headerTitle")
            compare(title.text, "Garden")
            card.setTitle("Orchard")
            compare(title.text, "Orchard")
            compare(title.font.pixelSize, 13)
            card.pixelScaleFactor = 2
            compare(title.font.pixelSize, 26)
            compare([title.width, title.height], [card.width, card.titleHeight])
        }

        function test_notePreview() {
            var card = makeCard({ layoutExpanded: true, layoutDisplayNotePreviewLines: 2, itemCompleted: true,
                                  itemNotePreview: "one two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen sixteen seventeen eighteen nineteen twenty twenty-one twenty-two twenty-three" })
            card.setNodePreviewFont(Qt.font({ family: "Open Sans", pixelSize: 12 }))
            var note = findChild(card, "note")
            var content = findChild(card, "contentArea")
            compare(note.textFormat, Text.PlainText)
            compare(note.lineCount, 2)
            verify(note.truncated)
            compare(note.elide, Text.ElideNone)
            compare(content.height - (note.y + note.height), 37)
            compare([note.x, note.y], [3, 3])
            // The content's own 0.7 comes on top of the card's.
            compare(content.opacity, 0.7)
            compare(findChild(card, "background").opacity, 0.7)
            // Top of the content area: the separator's bottom, 2 units above the title row's bottom.
            compare(content.mapToItem(card, 0, 0).y, card.titleHeight - 2 + 1)
        }

        function test_footers_data() {
            return [
                { tag: "empty task", type: "", duration: "", progress: 0, texts: { durationHR: "-", progressHR: "0 %", reviewDTSHR: "", startDTSHR: "", endDTSHR: "" } },
                { tag: "full task", type: "", duration: "1d 01:30h", progress: 40, review: "3/1/25 9:00 AM", start: "3/2/25", end: "3/9/25",
                  texts: { durationHR: "1d 01:30h", progressHR: "40 %", reviewDTSHR: "3/1/25 9:00 AM", startDTSHR: "3/2/25", endDTSHR: "3/9/25" } },
                { tag: "project", type: "P", start: "3/2/25", end: "4/2/25", texts: { pstartDTSHR: "3/2/25", pendDTSHR: "4/2/25" } }
            ]
        }

        function test_footers(data) {
            var card = makeCard({ pixelScaleFactor: 2, itemType: data.type, layoutExpanded: true, layoutDisplayNotePreviewLines: 1,
                                  itemDuration: data.duration || "", itemProgress: data.progress || 0, itemReviewDTS: data.review || "",
                                  itemStartDTS: data.start || "", itemEndDTS: data.end || "" })
            for (var name in data.texts)
                compare(findChild(card, name).text, data.texts[name], name)
            var footer = findChild(card, data.type === "" ? "taskFooterSection" : "projectFooterSection")
            compare(footer.height, findChild(card, "contentArea").height)
            if (data.type === "") {
                // At 2 the duration column is 2 pixels narrower than half the card, the progress column 4.
                compare(findChild(card, "durationHR").width, card.width / 2 - 2)
                compare(findChild(card, "progressHR").width, card.width / 2 - 4)
                compare(findChild(card, "durationHR").font.pixelSize, 20)
                var top = findChild(card, "durationSegmentBorderTopLineRectangle")
                compare([top.x, top.width, footer.height - top.y - top.height], [0, card.width, 70])
                var mid = findChild(card, "dateSegmentBorderMidLineRectangle2")
                compare([mid.x, footer.height - mid.y - mid.height], [card.width - card.width / 3 - 2, 0])
                // Switching the type switches the footer at once.
                card.itemType = "P"
                verify(findChild(card, "projectFooterSection") !== null)
            } else {
                verify(Qt.colorEqual(findChild(card, "pstartDTSHR").color, "white"))
                card.itemType = ""
                verify(findChild(card, "taskFooterSection") !== null)
            }
        }

        // Values the controller sets after the card was made show at once.
        function test_contentFollowsLaterValues_data() {
            return [
                { tag: "duration", type: "", prop: "itemDuration", value: "2d", part: "durationHR", text: "2d" },
                { tag: "duration cleared", type: "", prop: "itemDuration", value: "", part: "durationHR", text: "-" },
                { tag: "progress", type: "", prop: "itemProgress", value: 75, part: "progressHR", text: "75 %" },
                { tag: "review date", type: "", prop: "itemReviewDTS", value: "4/1/25", part: "reviewDTSHR", text: "4/1/25" },
                { tag: "due date", type: "", prop: "itemEndDTS", value: "4/9/25", part: "endDTSHR", text: "4/9/25" },
                { tag: "header start", type: "P", prop: "itemStartDTS", value: "5/1/25", part: "pstartDTSHR", text: "5/1/25" },
                { tag: "note", type: "", prop: "itemNotePreview", value: "Bring the receipts", part: "note", text: "Bring the receipts" }
            ]
        }

        function test_contentFollowsLaterValues(data) {
            var card = makeCard({ itemType: data.type, layoutExpanded: true, layoutDisplayNotePreviewLines: 2, itemDuration: "1h",
                                  itemProgress: 10, itemReviewDTS: "3/1/25", itemStartDTS: "3/2/25", itemEndDTS: "3/9/25" })
            card[data.prop] = data.value
            compare(findChild(card, data.part).text, data.text)
            var content = findChild(card, "contentArea")
            card.itemCompleted = true
            compare(content.opacity, 0.7)
            card.itemCompleted = false
            compare(content.opacity, 1.0)
        }

        function test_footerInsetsOffWindows() {
            Harness.setContextProperty("qtPlatformID", "OSX")
            var card = makeCard({ pixelScaleFactor: 2, layoutExpanded: true, layoutDisplayNotePreviewLines: 1 })
            var footer = findChild(card, "taskFooterSection")
            var top = findChild(card, "durationSegmentBorderTopLineRectangle")
            compare([top.x, card.width - top.x - top.width], [1, 2])
            var mid = findChild(card, "dateSegmentBorderMidLineRectangle1")
            compare(footer.height - mid.y - mid.height, 2)
            compare(findChild(card, "durationHR").font.pixelSize, 22)
            Harness.setContextProperty("qtPlatformID", "WIN")
        }

        // Each node style on the map background of the looks that use it: grey, paper, wallpaper.
        function test_grab_data() {
            var rows = []
            var looks = [ { node: 0, colour: "#80848f" }, { node: 1, colour: "#f4f1ea" }, { node: 2, colour: "#1d2b44" } ]
            var scales = [1, 1.5, 2]
            for (var l = 0; l < looks.length; ++l)
                for (var i = 0; i < scales.length; ++i)
                    rows.push({ tag: "node" + looks[l].node + "-s" + scales[i], scale: scales[i], node: looks[l].node,
                                colour: looks[l].colour })
            return rows
        }

        function test_grab(data) {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            var sheet = createTemporaryObject(sheetComponent, scene, { s: data.scale, color: data.colour })
            var cards = sheet.cards()
            for (var i = 0; i < cards.length; ++i) {
                var card = cards[i]
                card.setMapStyle(card.mapStyle)
                card.setNodeStyle(data.node)
                card.setColorMarkerStyle(0)
                card.setCollapsedIndicatorStyle(1)
                card.setNodePreviewFont(Qt.font({ family: "Open Sans", pixelSize: Math.floor(11 * data.scale) }))
                card.loadBackgroundColor()
            }
            cards[1].select(false)
            cards[3].showDragOverMarker = true
            wait(50)
            Harness.grab(sheet, "ItemViewBasic-" + data.tag)
        }
    }

    Component {
        id: indicatorSheetComponent
        GrabSheet {
            id: indicatorSheet
            property real s: 1
            columns: 2
            function cards() { return [collapsedCard, expandedCard] }
            Item {
                width: collapsedCard.width + 30 * indicatorSheet.s
                height: collapsedCard.height + 20 * indicatorSheet.s
                ItemViewBasic { id: collapsedCard; x: 24 * indicatorSheet.s; y: 12 * indicatorSheet.s
                                pixelScaleFactor: indicatorSheet.s; itemTitle: "Build the compost bin"
                                itemHasChildren: true; itemIsCollapsed: true }
            }
            Item {
                width: expandedCard.width + 30 * indicatorSheet.s
                height: expandedCard.height + 20 * indicatorSheet.s
                ItemViewBasic { id: expandedCard; x: 24 * indicatorSheet.s; y: 12 * indicatorSheet.s
                                pixelScaleFactor: indicatorSheet.s; itemTitle: "Order seeds and soil"
                                itemHasChildren: true; itemBackgroundColor: 5 }
            }
        }
    }

    Component {
        id: sheetComponent
        GrabSheet {
            id: sheet
            property real s: 1
            columns: 2
            spacing: 24 * s
            function cards() { return [c0, c1, c2, c3, c4, c5] }
            ItemViewBasic { id: c0; pixelScaleFactor: sheet.s; itemTitle: "Plan the spring garden"; itemType: "I" }
            ItemViewBasic { id: c1; pixelScaleFactor: sheet.s; itemTitle: "Order seeds and soil"; itemPriority: 3; itemAttachmentCount: 2
                            itemHasNote: true; itemProgress: 60; itemDuration: "01:30h"; itemHasChildren: true }
            ItemViewBasic { id: c2; pixelScaleFactor: sheet.s; itemTitle: "Sketch the beds"; itemCompleted: true; itemPriority: 1
                            itemBackgroundColor: 4 }
            ItemViewBasic { id: c3; pixelScaleFactor: sheet.s; itemTitle: "Build the compost bin"; itemPriority: 2; itemBackgroundColor: 5
                            itemHasChildren: true; itemIsCollapsed: true }
            ItemViewBasic { id: c4; pixelScaleFactor: sheet.s; itemTitle: "Call the nursery about fruit trees"; layoutExpanded: true
                            layoutDisplayNotePreviewLines: 2; itemPriority: 2; itemProgress: 40; itemDuration: "1d 01:30h"
                            itemReviewDTS: "3/1/25 9:00 AM"; itemStartDTS: "3/2/25"; itemEndDTS: "3/9/25"
                            itemNotePreview: "Ask for apple and pear varieties that cope with clay soil, and whether they deliver before April." }
            ItemViewBasic { id: c5; pixelScaleFactor: sheet.s; itemTitle: "Garden"; itemType: "P"; layoutExpanded: true
                            layoutDisplayNotePreviewLines: 2; itemStartDTS: "3/1/25"; itemEndDTS: "5/31/25" }
        }
    }
}
