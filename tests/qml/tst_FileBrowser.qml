import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import com.brindlewax.XALocalFiles 1.0
import "qrc:/QMLUI/FileBrowser"

// The in-window file browser: what each operation mode hands over, where it starts, how it goes
// into folders and up, its keys and its sizes.
Item {
    id: scene
    width: 700
    height: 760

    Component {
        id: browserComponent
        FileBrowser {
            anchors.centerIn: parent
            width: 320 * pixelScaleFactor
            height: 640 * pixelScaleFactor
        }
    }
    SignalSpy { id: fileSpy; signalName: "fileSelected" }
    SignalSpy { id: folderSpy; signalName: "saveToFolderSelected" }

    TestCase {
        name: "FileBrowser"
        when: windowShown

        // A folder with a sub-folder and files whose names would break addresses joined as text.
        property string topFolder: ""

        function init() {
            Harness.reset()
            fileSpy.clear()
            folderSpy.clear()
            var root = Harness.tempFolder(["Data #1 100%?/", "Data #1 100%?/Plans/", "Data #1 100%?/Plans/roof.txt",
                                           "Data #1 100%?/a#b%41?.txt"], ":/QMLUI/Templates/en/Projects/Templates.plist")
            topFolder = root + "/Data #1 100%?"
        }

        function open(mode, scale, start) {
            var browser = createTemporaryObject(browserComponent, scene, { pixelScaleFactor: scale || 1 })
            verify(browser)
            fileSpy.target = browser
            folderSpy.target = browser
            browser.operationMode = mode
            browser.itemUID = "T1"
            browser.folder = XALocalFiles.fileUrl(start === undefined ? topFolder : start)
            browser.show()
            verify(browser.requstBackgroundShading)
            return browser
        }

        // The list on screen once it shows its folder's entries.
        function listOnScreen(browser, count) {
            var content = browser.content
            tryVerify(function() {
                return content.view.count === count && content.view.x === 0 && Harness.settled(content.view)
            }, 2000)
            return content.view
        }

        function rowNamed(list, name) {
            var found = null
            tryVerify(function() {
                for (var i = 0; i < list.contentItem.children.length; ++i) {
                    var row = list.contentItem.children[i]
                    if (row.objectName !== "" || !findChild(row, "nameText"))
                        continue
                    if (findChild(row, "nameText").text === name)
                        found = row
                }
                return found !== null && Harness.settled(found)
            })
            return found
        }

        function clickRow(list, name) {
            var row = rowNamed(list, name)
            mouseClick(row, row.width / 2, row.height / 2)
        }

        function click(browser, name) {
            var item = findChild(browser.content, name)
            verify(item, name)
            tryVerify(function() { return Harness.settled(item) })
            mouseClick(item, item.width / 2, item.height / 2)
        }

        function closed(browser) {
            return browser.content === null && !browser.requstBackgroundShading
        }

        function test_modes_data() {
            return [
                { tag: "add a file", mode: "ADDFILEPICKER", saveTo: false, fileSignal: true },
                { tag: "save to a folder", mode: "SAVETOFOLDERPICKER", saveTo: true, fileSignal: false },
                { tag: "unknown mode", mode: "UNKNOWN", saveTo: false, fileSignal: false },
            ]
        }

        // Each mode shows its buttons; a click on a file hands it over only when adding a file,
        // and closes the browser in every mode.
        function test_modes(data) {
            var browser = open(data.mode)
            compare(findChild(browser.content, "saveToButton").visible, data.saveTo)
            verify(findChild(browser.content, "cancelButton").visible)
            var list = listOnScreen(browser, 2)
            compare(findChild(browser.content, "folderTitle").text, XALocalFiles.fileUrl(topFolder))
            clickRow(list, "a#b%41?.txt")
            verify(closed(browser))
            compare(folderSpy.count, 0)
            compare(fileSpy.count, data.fileSignal ? 1 : 0)
            if (data.fileSignal) {
                var file = fileSpy.signalArguments[0][0]
                verify(file.indexOf("file:///") === 0, file)
                compare(XALocalFiles.localPath(file), topFolder + "/a#b%41?.txt")
            }
        }

        // A picked file's folder is where the next opening starts; Save To and Cancel keep the old one.
        function test_startFolder() {
            var browser = open("ADDFILEPICKER")
            clickRow(listOnScreen(browser, 2), "Plans")
            clickRow(listOnScreen(browser, 1), "roof.txt")
            compare(browser.folder, XALocalFiles.fileUrl(topFolder + "/Plans"))
            browser.show()
            listOnScreen(browser, 1)
            compare(findChild(browser.content, "folderTitle").text, XALocalFiles.fileUrl(topFolder + "/Plans"))
            click(browser, "cancelButton")
            verify(closed(browser))
            browser.operationMode = "SAVETOFOLDERPICKER"
            browser.show()
            listOnScreen(browser, 1)
            click(browser, "upRegion")
            listOnScreen(browser, 2)
            click(browser, "saveToButton")
            compare(browser.folder, XALocalFiles.fileUrl(topFolder + "/Plans"))
            compare(fileSpy.count, 1)
        }

        // Save To closes first, then hands over the local path of the folder on screen.
        function test_saveTo() {
            var browser = open("SAVETOFOLDERPICKER")
            var shadingWhenSaved = null
            folderSpy.target = null
            browser.saveToFolderSelected.connect(function() { shadingWhenSaved = browser.requstBackgroundShading })
            folderSpy.target = browser
            clickRow(listOnScreen(browser, 2), "Plans")
            listOnScreen(browser, 1)
            click(browser, "saveToButton")
            compare(folderSpy.signalArguments.map(function(a) { return a[0] }), [topFolder + "/Plans"])
            compare(shadingWhenSaved, false)
            verify(closed(browser))
            // Called outside its mode, saving does nothing.
            browser.operationMode = "ADDFILEPICKER"
            browser.show()
            browser.saveToFolder(XALocalFiles.fileUrl(topFolder))
            compare(folderSpy.count, 1)
            verify(!closed(browser))
        }

        function test_cancel_data() {
            return [ { tag: "add", mode: "ADDFILEPICKER" }, { tag: "save", mode: "SAVETOFOLDERPICKER" } ]
        }

        function test_cancel(data) {
            var browser = open(data.mode)
            click(browser, "cancelButton")
            verify(closed(browser))
            compare(fileSpy.count + folderSpy.count, 0)
        }

        // Into a folder the lists slide left; up they slide right; at the root nothing moves.
        function test_downAndUp() {
            var browser = open("ADDFILEPICKER")
            var first = listOnScreen(browser, 2)
            compare(first.objectName, "view1")
            clickRow(first, "Plans")
            var second = listOnScreen(browser, 1)
            compare(second.objectName, "view2")
            compare(first.state, "exitLeft")
            compare(findChild(browser.content, "folderTitle").text, XALocalFiles.fileUrl(topFolder + "/Plans"))
            click(browser, "upRegion")
            var back = listOnScreen(browser, 2)
            compare(back.objectName, "view1")
            compare(second.state, "exitRight")
            compare(findChild(browser.content, "folderTitle").text, XALocalFiles.fileUrl(topFolder))

            browser.show()
            browser.content.down("/")
            var atRoot = browser.content.view
            tryVerify(function() { return atRoot.count > 0 && atRoot.x === 0 && Harness.settled(atRoot) }, 2000)
            click(browser, "upRegion")
            compare(browser.content.view, atRoot)
            compare(findChild(browser.content, "folderTitle").text, "file:///")
        }

        // A click on a row of the list that is still sliding out does nothing.
        function test_clickOnTheOutgoingList() {
            var browser = open("ADDFILEPICKER")
            var first = listOnScreen(browser, 2)
            var file = rowNamed(first, "a#b%41?.txt")
            clickRow(first, "Plans")
            // The outgoing list is no longer the one on screen: a click that reaches its row is ignored.
            findChild(file, "mouseRegion").clicked(null)
            compare(fileSpy.count, 0)
            verify(!closed(browser))
        }

        // Arrows show the keyboard highlight; Right and Return open the current row, Left goes up;
        // a press on a row hides the highlight again.
        function test_keys() {
            var browser = open("ADDFILEPICKER")
            var list = listOnScreen(browser, 2)
            list.forceActiveFocus()
            verify(!browser.content.showFocusHighlight)
            keyClick(Qt.Key_Down)
            verify(browser.content.showFocusHighlight)
            for (var i = 0; i < list.count; ++i) {
                if (list.model.get(i, "fileName") === "Plans")
                    list.currentIndex = i
            }
            compare(list.model.get(list.currentIndex, "fileName"), "Plans")
            keyClick(Qt.Key_Right)
            var inner = listOnScreen(browser, 1)
            keyClick(Qt.Key_Left)
            listOnScreen(browser, 2)
            keyClick(Qt.Key_Return)
            listOnScreen(browser, 1)
            mousePress(rowNamed(inner, "roof.txt"), 10, 10)
            tryVerify(function() { return !browser.content.showFocusHighlight })
            mouseRelease(rowNamed(inner, "roof.txt"), 10, 10)
        }

        // Return in an empty folder opens nothing.
        function test_returnInAnEmptyFolder() {
            var browser = open("ADDFILEPICKER", 1, Harness.tempFolder(["empty/"]) + "/empty")
            tryVerify(function() { return Harness.settled(browser.content.view) })
            browser.content.view.forceActiveFocus()
            keyClick(Qt.Key_Return)
            verify(!closed(browser))
            compare(fileSpy.count, 0)
        }

        function test_missingStartFolder_data() {
            return [ { tag: "gone", below: "/Gone" }, { tag: "gone with its parent", below: "/Gone/Deeper" } ]
        }

        // The folder of the last pick that is gone since opens its nearest folder still there: the
        // browser does not start in an empty folder it cannot go up from.
        function test_missingStartFolder(data) {
            var browser = open("ADDFILEPICKER", 1, topFolder + data.below)
            listOnScreen(browser, 2)
            compare(findChild(browser.content, "folderTitle").text, XALocalFiles.fileUrl(topFolder))
            click(browser, "upRegion")
            tryVerify(function() {
                return findChild(browser.content, "folderTitle").text === XALocalFiles.fileUrl(topFolder.replace(/\/[^\/]*$/, ""))
            })
        }

        function test_sizes_data() {
            return [ { tag: "s1", scale: 1, row: 48, bar: 56, suffix: "" }, { tag: "s2", scale: 2, row: 96, bar: 112, suffix: "@2x" } ]
        }

        // Rows and bars follow the scale; the bar buttons stay 107 wide with 13-pixel text.
        function test_sizes(data) {
            var browser = open("SAVETOFOLDERPICKER", data.scale)
            var list = listOnScreen(browser, 2)
            var folderRow = rowNamed(list, "Plans")
            compare(folderRow.height, data.row)
            var icon = findChild(folderRow, "folderIcon")
            verify(icon.visible)
            compare(icon.source.toString(), "qrc:/QMLUI/Map/pics/project" + data.suffix + ".png")
            compare(icon.status, Image.Ready)
            verify(!findChild(rowNamed(list, "a#b%41?.txt"), "folderIcon").visible)
            compare(findChild(browser.content, "titleBar").height, data.row)
            compare(findChild(browser.content, "buttonBar").height, data.bar)
            var save = findChild(browser.content, "saveToButton")
            compare([save.width, save.height], [107, 48 * data.scale])
            compare(findChild(save, "buttonLabel").font.pixelSize, 13)
            verify(Qt.colorEqual(findChild(browser.content, "titleBar").color, "white"))
        }

        function test_grab() {
            if (Harness.grabFolder === "")
                skip("no grab folder")
            var browser = open("SAVETOFOLDERPICKER")
            listOnScreen(browser, 2)
            Harness.grab(browser, "FileBrowser-save")
        }
    }
}
