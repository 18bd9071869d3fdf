import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0

// The steps every settings panel test takes: make the panel in its overlay slot, fill it the way
// the map controller does, find and click its parts, read the controller calls since a point.
TestCase {
    id: testCase

    property Item overlay: null
    property Component panelComponent: null
    property var panel: null

    when: windowShown

    function make(scale) {
        overlay.width = 381 * (scale || 1)
        overlay.height = 800 * (scale || 1)
        panel = createTemporaryObject(panelComponent, overlay, { pixelScaleFactor: scale || 1 })
        tryVerify(function() { return Harness.settled(panel) })
        return panel
    }

    // Values, then initUIFromValues when the panel has one, between itemIsLoading true and false.
    function fill(values) {
        panel.itemIsLoading = true
        for (var key in values)
            panel[key] = values[key]
        if (typeof panel.initUIFromValues === "function")
            panel.initUIFromValues()
        panel.itemIsLoading = false
    }

    function child(name, parentItem) {
        var item = findChild(parentItem || panel, name)
        verify(item !== null, name)
        return item
    }

    // A click lands where the item shows once the layout above it is placed.
    function clickAt(item, x, y) {
        tryVerify(function() { return Harness.settled(item) })
        mouseClick(item, x === undefined ? item.width / 2 : x, y === undefined ? item.height / 2 : y)
    }

    function click(name) {
        clickAt(child(name))
    }

    function clickSegment(pickerName, index) {
        clickAt(child("segment" + index, child(pickerName)))
    }

    function callsSince(before) {
        return Harness.calls("QtHandler").slice(before).filter(function(call) {
            return call.method !== "pickerButtonRadius"
        })
    }

    function methods(list) {
        return list.map(function(call) { return call.method })
    }

    // Slots that store something: a fill must reach none of them.
    function writes(list) {
        return methods(list).filter(function(method) { return /^(set|toggle|clear)/.test(method) })
    }
}
