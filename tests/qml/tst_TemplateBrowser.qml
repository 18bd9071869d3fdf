import QtQuick 2.15
import QtTest 1.15
import Qt.labs.folderlistmodel 2.1
import Plumdeck.Test 1.0
import "qrc:/QMLUI/FileBrowser"

// The template browser: what "Create" hands over from each tab, which user templates it lists,
// its sizes, keys and opening and closing.
Item {
    id: scene
    width: 700
    height: 760

    // The window's text rendering, which the tabs read from the file that creates the browser.
    property int fontRenderType: Text.QtRendering
    property int eventsBehind: 0

    readonly property string templateFile: ":/QMLUI/Templates/en/Projects/Moving_2013-08-26_13-56-19.pltb"

    MouseArea {
        anchors.fill: parent
        onClicked: ++scene.eventsBehind
        onWheel: ++scene.eventsBehind
    }

    ListModel {
        id: included
        ListElement { title: "Out of Office"; image: "qrc:/QMLUI/Templates/en/Projects/ProjectTemplate"; template: "OutOfOffice_2013-08-26_13-40-58.pltb" }
        ListElement { title: "Moving"; image: "qrc:/QMLUI/Templates/en/Projects/ProjectTemplate"; template: "Moving_2013-08-26_13-56-19.pltb" }
    }

    Component {
        id: browserComponent
        TemplateBrowser {
            anchors.centerIn: parent
            width: 320 * pixelScaleFactor
            height: 640 * pixelScaleFactor
        }
    }
    SignalSpy { id: includedSpy; signalName: "createFromIncludedTemplate" }
    SignalSpy { id: userSpy; signalName: "createFromUDFTemplate" }
    SignalSpy { id: cancelSpy; signalName: "cancel" }

    TestCase {
        name: "TemplateBrowser"
        when: windowShown

        function init() {
            Harness.reset()
            scene.eventsBehind = 0
            includedSpy.clear()
            userSpy.clear()
            cancelSpy.clear()
        }

        // Opened as the map controller opens it: a model, the user folder when there is one, show().
        function open(folder, scale) {
            var browser = createTemporaryObject(browserComponent, scene, { pixelScaleFactor: scale || 1 })
            verify(browser)
            includedSpy.target = browser
            userSpy.target = browser
            cancelSpy.target = browser
            browser.templateModel = included
            browser.userDefinedTemplatesFolder = ""
            if (folder !== undefined) {
                browser.userDefinedTemplatesFolderExists = true
                browser.userDefinedTemplatesFolder = folder
            }
            browser.show()
            tryVerify(function() { return Harness.settled(findChild(browser, "createButton")) })
            return browser
        }

        function click(browser, name) {
            var item = findChild(browser, name)
            verify(item, name)
            tryVerify(function() { return Harness.settled(item) })
            mouseClick(item, item.width / 2, item.height / 2)
        }

        function rowNamed(list, name) {
            for (var i = 0; i < list.contentItem.children.length; ++i) {
                var row = list.contentItem.children[i]
                if (row.title_ === name)
                    return row
            }
            return null
        }

        function test_create_data() {
            return [
                { tag: "included, first row", tab: 0, row: "", included: "OutOfOffice_2013-08-26_13-40-58.pltb" },
                { tag: "included, clicked row", tab: 0, row: "Moving", included: "Moving_2013-08-26_13-56-19.pltb" },
                { tag: "user template, first row", tab: 1, row: "", user: "Garden plan.pltb" },
                { tag: "user template", tab: 1, row: "Garden plan.pltb", user: "Garden plan.pltb" },
                { tag: "user template with # % ?", tab: 1, row: "a#b%c?.pltb", user: "a#b%c?.pltb" },
                { tag: "online", tab: 2, row: "" },
            ]
        }

        // Create hands over the included template's file name, or the user template's folder, one
        // "/" and its file name; the Online tab hands over nothing. The browser stays open.
        function test_create(data) {
            // A folder whose name would break a file address made by joining texts.
            var place = "Tem#plates 100%?"
            var files = ["Garden plan.pltb", "a#b%c?.pltb", "notes.txt", "nested.pltb/", "sub/", "sub/inner.pltb"]
            var root = Harness.tempFolder([place + "/"].concat(files.map(function(f) { return place + "/" + f })),
                                          scene.templateFile)
            verify(root !== "")
            var folder = root + "/" + place
            var browser = open(folder)
            click(browser, ["templateButtonIncluded", "templateButtonUserDefined", "templateButtonOnline"][data.tab])
            var list = findChild(browser, data.tab === 1 ? "udfTemplatesListView" : "includedTemplatesListView")
            if (data.tab === 1)
                tryCompare(list, "count", 2)
            if (data.row !== "") {
                var row
                tryVerify(function() { row = rowNamed(list, data.row); return row !== null && Harness.settled(row) })
                mouseClick(row, row.width / 2, row.height / 2)
            }
            click(browser, "createButton")
            compare(includedSpy.signalArguments.map(function(a) { return a[0] }), data.included ? [data.included] : [])
            compare(userSpy.signalArguments.map(function(a) { return a[0] }), data.user ? [folder + "/" + data.user] : [])
            verify(browser.visible)
            verify(browser.requstBackgroundShading)
        }

        // Only the template files directly in the user's folder are listed.
        function test_userListing() {
            var folder = Harness.tempFolder(["b.pltb", "a.pltb", "readme.txt", "folder.pltb/", "sub/", "sub/deep.pltb"],
                                            scene.templateFile)
            var browser = open(folder)
            click(browser, "templateButtonUserDefined")
            var list = findChild(browser, "udfTemplatesListView")
            tryCompare(list, "count", 2)
            var names = []
            for (var i = 0; i < list.count; ++i)
                names.push(list.model.get(i, "fileName"))
            compare(names.sort(), ["a.pltb", "b.pltb"])
            // The view's count reads the model at once but announces it on its next layout, which
            // the label follows.
            tryVerify(function() { return !findChild(browser, "noUserDefinedTemplates").visible })
        }

        function test_noUserTemplates_data() {
            return [
                { tag: "no user folder", folder: undefined },
                { tag: "folder without templates", files: ["notes.txt"] },
                { tag: "folder gone since the last opening", folder: "" },
            ]
        }

        // No folder, or none with templates: the tab says so and Create hands over nothing.
        function test_noUserTemplates(data) {
            var folder = data.files ? Harness.tempFolder(data.files) : data.folder
            var browser = open(folder)
            click(browser, "templateButtonUserDefined")
            var list = findChild(browser, "udfTemplatesListView")
            if (data.files)
                tryCompare(list.model, "status", FolderListModel.Ready)
            compare(list.count, 0)
            verify(findChild(browser, "noUserDefinedTemplates").visible)
            click(browser, "createButton")
            compare(userSpy.count + includedSpy.count, 0)
        }

        function test_sizes_data() {
            return [
                { tag: "windows s1", platform: "windows", scale: 1, row: 36, bar: 36, button: 26, title: 11, label: 11, radius: 0, tabs: [106, 108, 106], icon: "36px", inset: 0 },
                { tag: "windows s1.5", platform: "windows", scale: 1.5, row: 54, bar: 54, button: 39, title: 16, label: 16, radius: 0, tabs: [160, 160, 160], icon: "36px", inset: 0 },
                { tag: "ios s1", platform: "ios", scale: 1, row: 48, bar: 43, button: 43, title: 15, label: 15, radius: 13, tabs: [106, 108, 106], icon: "48px", inset: 20 },
            ]
        }

        function test_sizes(data) {
            Harness.setPlatformName(data.platform)
            var browser = open(undefined, data.scale)
            compare(browser.hidpi, "")
            compare(browser.iconSizeTag, data.icon)
            compare(findChild(browser, "titleBar").height, data.row)
            compare(findChild(browser, "templateTypeSelectionBar").height, data.row)
            compare(findChild(browser, "buttonBar").height, data.bar)
            compare(findChild(browser, "createButton").height, data.button)
            compare(findChild(browser, "root").radius, data.radius)
            compare(findChild(browser, "root").y, data.inset)
            compare(findChild(browser, "titleText").font.pixelSize, data.title)
            var tabs = ["templateButtonIncluded", "templateButtonUserDefined", "templateButtonOnline"]
            compare(tabs.map(function(name) { return findChild(browser, name).width }), data.tabs)
            compare(findChild(findChild(browser, "templateButtonIncluded"), "label").font.pixelSize, data.label)
            var list = findChild(browser, "includedTemplatesListView")
            tryCompare(list, "count", 2)
            var row = list.currentItem
            compare(row.height, data.row)
            compare(findChild(row, "icon").source.toString(), "qrc:/QMLUI/Templates/en/Projects/ProjectTemplate" + data.icon + ".png")
            compare(findChild(row, "icon").status, Image.Ready)
            compare(findChild(row, "nameText").font.pixelSize, data.label)
            // Both buttons stand whole inside the bar, apart.
            var bar = findChild(browser, "buttonBar")
            var cancel = findChild(browser, "cancelButton")
            var create = findChild(browser, "createButton")
            verify(cancel.x >= 0, "cancel starts at " + cancel.x)
            verify(cancel.x + cancel.width <= create.x)
            verify(create.x + create.width <= bar.width)
        }

        // Windows colours: white bars and panes, grey texts, black rows, a dark divider, square corners.
        function test_windowsLook() {
            var browser = open()
            verify(Qt.colorEqual(findChild(browser, "titleBar").color, "white"))
            verify(Qt.colorEqual(findChild(browser, "buttonBar").color, "white"))
            verify(Qt.colorEqual(findChild(browser, "titleText").color, "#444444"))
            verify(Qt.colorEqual(findChild(browser, "divider").color, "#353535"))
            verify(!findChild(browser, "buttonBarCenterLine_").visible)
            var list = findChild(browser, "includedTemplatesListView")
            tryCompare(list, "count", 2)
            verify(Qt.colorEqual(findChild(list.currentItem, "nameText").color, "black"))
        }

        // The user rows' picture on the desktop, where the user templates live.
        function test_userRowIcon() {
            var browser = open(Harness.tempFolder(["a.pltb"], scene.templateFile))
            click(browser, "templateButtonUserDefined")
            var list = findChild(browser, "udfTemplatesListView")
            tryCompare(list, "count", 1)
            tryVerify(function() { return list.currentItem !== null })
            var icon = findChild(list.currentItem, "icon")
            compare(icon.source.toString(), "qrc:/QMLUI/Map/pics/ProjectTemplate36px.png")
            compare(icon.status, Image.Ready)
        }

        // Return, Select and Right are taken and do nothing: no key creates or closes.
        function test_keys_data() {
            return [
                { tag: "Return", key: Qt.Key_Return },
                { tag: "Right", key: Qt.Key_Right }, { tag: "Enter", key: Qt.Key_Enter },
                { tag: "Escape", key: Qt.Key_Escape },
            ]
        }

        function test_keys(data) {
            var browser = open()
            var list = findChild(browser, "includedTemplatesListView")
            list.forceActiveFocus()
            keyClick(data.key)
            compare(includedSpy.count + userSpy.count + cancelSpy.count, 0)
            verify(browser.visible)
            keyClick(Qt.Key_Down)
            compare(list.currentIndex, 1)
        }

        // The map controller keeps the browser and opens it again as the first time: the folder is
        // cleared, then set. The user tab lists the folder's templates again, without a word.
        function test_reopenedByTheController() {
            var folder = Harness.tempFolder(["a.pltb"], scene.templateFile)
            var browser = open(folder)
            click(browser, "templateButtonUserDefined")
            var list = findChild(browser, "udfTemplatesListView")
            tryCompare(list, "count", 1)
            browser.hide()
            browser.userDefinedTemplatesFolder = ""
            browser.userDefinedTemplatesFolder = folder
            browser.show()
            tryCompare(list, "count", 1)
            compare(list.model.get(0, "fileName"), "a.pltb")
        }

        // Cancel asks the host; hide() closes and lifts the shade; the tab chosen last stays.
        function test_cancelHideAndReopen() {
            var browser = open()
            click(browser, "templateButtonOnline")
            click(browser, "cancelButton")
            compare(cancelSpy.count, 1)
            verify(browser.visible)
            browser.hide()
            verify(!browser.visible)
            verify(!browser.requstBackgroundShading)
            browser.show()
            verify(browser.requstBackgroundShading)
            compare(findChild(browser, "templateTypeSelectionBar").selectedButton, 2)
            verify(findChild(browser, "onlinePane").visible)
        }

        // Nothing that lands on the panel outside its controls reaches what lies under it.
        function test_shield() {
            var browser = open()
            var pane = findChild(browser, "includedPane")
            mouseClick(pane, 20, pane.height - 10)
            mouseWheel(pane, 20, pane.height - 10, 0, -120)
            mouseClick(findChild(browser, "titleBar"), 10, 10)
            mouseClick(findChild(browser, "buttonBar"), 5, 5)
            compare(scene.eventsBehind, 0)
        }

        function test_grab() {
            if (Harness.grabFolder === "")
                skip("no grab folder")
            var browser = open(Harness.tempFolder(["Garden plan.pltb", "Move.pltb"], scene.templateFile))
            tryCompare(findChild(browser, "includedTemplatesListView"), "count", 2)
            Harness.grab(browser, "TemplateBrowser-included")
            click(browser, "templateButtonUserDefined")
            tryCompare(findChild(browser, "udfTemplatesListView"), "count", 2)
            tryVerify(function() { return Harness.settled(findChild(browser, "udfTemplatesListView")) })
            Harness.grab(browser, "TemplateBrowser-user")
        }
    }
}
