import QtQuick 2.15
import QtTest 1.15
import QtQuick.Window 2.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"
import "FitCheck.js" as FitCheck

// Windows and overlays on a small screen (1366 x 768, and the same at a scale of 1.5): every
// text, field and control can be reached, scrolled to where a page is taller than its window.
// Windows open at their own size and at their smallest; the main window's overlays stand in the
// main window as a first start on such a screen makes it, 1126 x 568.
Item {
    id: scene
    width: 1800
    height: 1200

    Component {
        id: containerComponent
        MapExtContainer {}
    }

    TestCase {
        name: "WindowFit"
        when: windowShown

        function init() {
            Harness.reset()
            Harness.setReturn("QtHandler.getFullAppName", "Plumdeck 4")
            Harness.setReturn("QtPreferencesHandler.getIntFromSettings", function(key, fallback) { return fallback })
            // A backup was made: its time is the longest text of the Storage page.
            Harness.setReturn("QtPreferencesHandler.getStringFromSettings", function(key, fallback) {
                return key === "lastBackup" ? "Wed Dec 16 11:27:32 2026" : fallback
            })
        }

        // Positioners place their rows on a later polish: what does not fit yet may a moment later.
        function verifyFits(root) {
            tryVerify(function() { return Harness.settled(root) })
            wait(50)
            var found = FitCheck.check(root)
            for (var i = 0; i < 50 && found.length > 0; ++i) {
                wait(20)
                found = FitCheck.check(root)
            }
            verify(found.length === 0, found.join("\n"))
        }

        function window(url, scale, w, h, sceneName, lang) {
            Harness.setLanguage(lang || "")
            if (sceneName)
                Harness.useScene(sceneName)
            Harness.setContextProperty("qtPixelScaleFactor", scale)
            var component = Qt.createComponent(url)
            compare(component.status, Component.Ready, component.errorString())
            // As the native windows do: the factor goes in first, then the window takes its size.
            var root = createTemporaryObject(component, scene, url.indexOf("AlertViewer") >= 0 ? {} : { pixelScaleFactor: scale })
            verify(root)
            root.width = w
            root.height = h
            return root
        }

        // Each row at both scales, in English and in the two languages the program speaks.
        function scales(rows) {
            var out = []
            for (var lang of ["", "de", "fr"]) {
                for (var s of [1, 1.5]) {
                    for (var i = 0; i < rows.length; ++i)
                        out.push(Object.assign({ s: s, lang: lang }, rows[i],
                                               { tag: rows[i].tag + " s" + s + (lang ? " " + lang : "") }))
                }
            }
            return out
        }

        function test_settingsWindow_data() {
            var rows = []
            for (var key of ["GENERAL", "LIBRARY", "TASKLIST", "INTEGRATION", "REVIEW", "STORAGE", "NETWORK", "SECURITY"]) {
                rows.push({ tag: key + " 640x480", key: key, w: 640, h: 480 })
                rows.push({ tag: key + " smallest", key: key, w: 500, h: 285 })
            }
            return scales(rows)
        }

        function test_settingsWindow(data) {
            var root = window("qrc:/QMLUI/AIModernSettingsDialog.qml", data.s, data.w * data.s, data.h * data.s, "", data.lang)
            root.preselectSection(data.key)
            verifyFits(root)
        }

        function test_windows_data() {
            return scales([
                { tag: "about", url: "qrc:/QMLUI/AIAboutDialog.qml", w: 500, h: 285 },
                { tag: "quick add", url: "qrc:/QMLUI/AIQuickAddInspector.qml", w: 500, h: 470, scene: "quickAdd" },
                // On a 1366 x 768 screen at a scale of 1.5 the window keeps 512 of its lines, with the
                // reminder tab open.
                { tag: "quick add short reminder", url: "qrc:/QMLUI/AIQuickAddInspector.qml", w: 500, h: 341,
                  scene: "quickAdd", tab: 1 },
                { tag: "note", url: "qrc:/QMLUI/AICommentInspector.qml", w: 500, h: 620, scene: "comment" },
                { tag: "note smallest", url: "qrc:/QMLUI/AICommentInspector.qml", w: 425, h: 180, scene: "comment" },
                { tag: "my day", url: "qrc:/QMLUI/XAMyDayOverlay.qml", w: 320, h: 460 },
                { tag: "my day smallest", url: "qrc:/QMLUI/XAMyDayOverlay.qml", w: 320, h: 260 },
                { tag: "my day wide", url: "qrc:/QMLUI/XAMyDayOverlay.qml", w: 840, h: 512 },
                { tag: "google import", url: "qrc:/QMLUI/AIGoogleImport.qml", w: 330, h: 300, scene: "googleImport" }
            ])
        }

        function test_windows(data) {
            var root = window(data.url, data.s, data.w * data.s, data.h * data.s, data.scene, data.lang)
            if (data.url.indexOf("XAMyDayOverlay") >= 0)
                root.showAsOverlay("TODAY")
            if (data.tab !== undefined)
                findChild(root, "detailsPanel").selectTab(data.tab)
            verifyFits(root)
        }

        // The main window as a first start makes it on a 1366 x 768 screen.
        function mainWindow(scale, lang) {
            Harness.setLanguage(lang || "")
            // Pop-overs keep inside the window: the test's window is the main window here.
            var w = scene.Window.window
            w.width = 1126 * scale
            w.height = 568 * scale
            tryVerify(function() { return w.width === 1126 * scale && w.height === 568 * scale })
            Harness.setContextProperty("qtPixelScaleFactor", scale)
            var container = createTemporaryObject(containerComponent, scene, { width: 1126 * scale, height: 568 * scale })
            verify(container)
            return container
        }

        function test_backstage_data() {
            var rows = [ { tag: "info", section: "INFO" }, { tag: "about", section: "INFO", info: 1 },
                         { tag: "print", section: "PRINT" }, { tag: "settings", section: "SETTINGS" } ]
            for (var key of ["GENERAL", "LIBRARY", "TASKLIST", "INTEGRATION", "REVIEW", "STORAGE", "NETWORK", "SECURITY"])
                rows.push({ tag: "settings " + key, settings: key })
            return scales(rows)
        }

        function test_backstage(data) {
            var container = mainWindow(data.s, data.lang)
            if (data.settings) {
                container.showRibbonBackstageSettings(data.settings)
            } else {
                container.showRibbonBackstage()
                tryCompare(findChild(container, "mapExtRibbonBackstageLoader_"), "status", Loader.Ready)
                findChild(container, "mapExtRibbonBackstage").preselectSection(data.section)
                if (data.info)
                    findChild(container, "mapExtRibbonBackstage").sectionInfo.selectedButton = data.info
            }
            tryCompare(findChild(container, "mapExtRibbonBackstageLoader_"), "status", Loader.Ready)
            verifyFits(container)
        }

        function test_overlays_data() {
            return scales([
                { tag: "start here", open: "showFirstRunOverlay", loader: "firstRunOverlayLoader_" },
                { tag: "project settings", open: "showProjectSettingsOverlay", loader: "mapExtPSInspectorLoader_" },
                { tag: "context settings", open: "showContextSettingsOverlay", loader: "mapExtCSInspectorLoader_" },
                { tag: "dashboard settings", open: "showDashboardSettingsOverlay", loader: "mapExtDashboardInspectorLoader_" },
                { tag: "help", open: "loadHelpOverlay", loader: "helpOverlayLoader_" },
                { tag: "sharing", open: "showShareOnCloudPicker", loader: "cloudSharePickerLoader_" },
                { tag: "sign-in", open: "showCloudLoginPicker_", loader: "cloudLoginPickerLoader_" }
            ])
        }

        function test_overlays(data) {
            Harness.setReturn("QtCloudLoginHandler.baseEmail", "me@example.org")
            var container = mainWindow(data.s, data.lang)
            container[data.open]()
            var loader = findChild(container, data.loader)
            tryVerify(function() { return loader.status === Loader.Ready && loader.item.visible && loader.visible })
            verifyFits(container)
        }

        // The same screen at Qt's own scale of 1.5: the window is 911 x 512 units, and the program's
        // scale is 1.5 as well.
        function test_qtScaledScreenOverlays_data() {
            return test_overlays_data().filter(function(row) { return row.s === 1.5 && !row.lang })
        }

        function test_qtScaledScreenOverlays(data) {
            Harness.setReturn("QtCloudLoginHandler.baseEmail", "me@example.org")
            Harness.setReturn("QtHandler.shortCutHelpText", "<h3>Tasks</h3><table><tr><td><b>Up / Down</b></td>"
                              + "<td>Select the task above or below</td></tr></table>")
            var w = scene.Window.window
            w.width = 911
            w.height = 512
            tryVerify(function() { return w.width === 911 && w.height === 512 })
            Harness.setContextProperty("qtPixelScaleFactor", 1.5)
            var container = createTemporaryObject(containerComponent, scene, { width: 911, height: 512 })
            verify(container)
            container[data.open]()
            var loader = findChild(container, data.loader)
            tryVerify(function() { return loader.status === Loader.Ready && loader.item.visible && loader.visible })
            verifyFits(container)
        }

        // The library panel's texts end short of its edge: a longer translation ends in an ellipsis
        // there, not in letters cut by the edge.
        function test_libraryPanelEdge_data() {
            // The native side sets the library's size from the settings: small, medium (the default), large.
            return scales([ { tag: "library small", size: 0 }, { tag: "library", size: 1 }, { tag: "library large", size: 2 } ])
        }

        function test_libraryPanelEdge(data) {
            var container = mainWindow(data.s, data.lang)
            var dock = findChild(container, "projectDock_")
            verify(dock && dock.visible)
            findChild(dock, "menu_content_").uiSize = data.size
            verifyFits(container)
            var edge = dock.mapToItem(container, dock.width, 0).x - 4 * data.s
            var found = []
            function visit(item) {
                if (!item.visible || item.opacity <= 0)
                    return
                if (FitCheck.kindOf(item) === "QQuickText" && item.text !== "" && item.width > 0) {
                    var shown = FitCheck.shownRect(item)
                    var right = item.mapToItem(container, shown.x + shown.width, 0).x
                    if (right > edge + 0.5)
                        found.push(FitCheck.label(item) + ": ends " + Math.round(right - edge) + " past the margin")
                }
                for (var i = 0; i < item.children.length; ++i)
                    visit(item.children[i])
            }
            visit(dock)
            verify(found.length === 0, found.join("\n"))
        }

        // A real 1366 x 768 screen at 120 dpi: the program takes a scale of 1.5 itself there, and
        // the main window stays 1126 x 568 pixels, far fewer units at that scale.
        function realScreen() {
            var w = scene.Window.window
            w.width = 1126
            w.height = 568
            tryVerify(function() { return w.width === 1126 && w.height === 568 })
            Harness.setContextProperty("qtPixelScaleFactor", 1.5)
            var container = createTemporaryObject(containerComponent, scene, { width: 1126, height: 568 })
            verify(container)
            compare(container.pixelScaleFactor, 1.5)
            return container
        }

        // Turns the wheel over the point (x, y) of area until item shows whole inside view and the
        // window, or gives up.
        function wheelUntilShown(area, x, y, item, view, root) {
            function shown() {
                var r = item.mapToItem(root, 0, 0)
                var v = view.mapToItem(root, 0, 0)
                return r.y >= Math.max(0, v.y) - 1 && r.y + item.height <= Math.min(root.height, v.y + view.height) + 1
            }
            for (var i = 0; i < 30 && !shown(); ++i) {
                mouseWheel(area, x, y, 0, -120)
                wait(30)
            }
            verify(shown(), item.objectName + " never scrolled into view")
            // A click on a column still moving only stops it.
            tryVerify(function() { return !view.moving })
        }

        // The cloud pop-overs there: capped at the window, their pages scroll, and the button at
        // the bottom of each page can be scrolled to and pressed.
        function test_realScreenCloudPopOvers_data() {
            return [
                { tag: "sign-in log in", open: "showCloudLoginPicker_", picker: "cloudLoginPicker", button: "loginButton",
                  done: function(picker) { return findChild(picker, "inputAlertRect").visible } },
                { tag: "sign-in sign up", open: "showCloudLoginPicker_", picker: "cloudLoginPicker", page: "SIGNUP",
                  button: "registerSignupButton", done: function(picker) { return findChild(picker, "inputAlertRect").visible } },
                { tag: "sign-in signed in", open: "showCloudLoginPicker_", picker: "cloudLoginPicker", token: "t0k",
                  button: "logoutButton",
                  done: function() { return Harness.calls("QtCloudLoginHandler.logoutButtonPressed").length === 1 } },
                { tag: "sharing members", open: "showShareOnCloudPicker", picker: "cloudSharePicker", token: "t0k",
                  page: "MEMBERS", button: "inviteButton",
                  done: function(picker) { return findChild(picker, "page2").visible } },
                { tag: "sharing invite", open: "showShareOnCloudPicker", picker: "cloudSharePicker", token: "t0k",
                  page: "INVITE", button: "inviteNowButton",
                  done: function(picker) { return findChild(picker, "inputAlertRect").visible } },
                { tag: "sharing not signed in", open: "showShareOnCloudPicker", picker: "cloudSharePicker",
                  page: "NOT-LOGGED-IN", button: "signInButton",
                  done: function(picker, container) { return findChild(container, "cloudLoginPicker").visible } }
            ]
        }

        function test_realScreenCloudPopOvers(data) {
            Harness.setReturn("QtCloudLoginHandler.baseEmail", "me@example.org")
            Harness.setReturn("QtCloudLoginHandler.baseToken", data.token || "")
            var container = realScreen()
            container[data.open]()
            var picker = findChild(container, data.picker)
            tryVerify(function() { return picker && picker.visible })
            if (data.page)
                picker.showPage(data.page)
            verifyFits(container)
            verify(picker.height <= container.height)
            var button = findChild(picker, data.button)
            verify(button && button.visible)
            var view = findChild(picker, "contentScroll_")
            verify(view)
            wheelUntilShown(view, view.width / 2, view.height - 4, button, view, container)
            mouseClick(button)
            tryVerify(function() { return data.done(picker, container) })
        }

        // The backstage's settings column there is taller than the window: the wheel or a drag
        // over its entries brings the last one into view, and a click still opens its page.
        function test_realScreenBackstage_data() {
            return [ { tag: "wheel over entries", drag: false }, { tag: "drag on the caption", drag: true } ]
        }

        function test_realScreenBackstage(data) {
            var container = realScreen()
            container.showRibbonBackstage()
            tryCompare(findChild(container, "mapExtRibbonBackstageLoader_"), "status", Loader.Ready)
            var backstage = findChild(container, "mapExtRibbonBackstage")
            backstage.preselectSection("SETTINGS")
            var menu = findChild(backstage, "ribbonBackstageSettingsMenu_")
            var view = findChild(menu, "ribbonBackstageMenuScrollview")
            var last = findChild(menu, "settingsMenuEntrySECURITY")
            verify(view && last)
            // Its entries come with the settings pages, a moment later.
            tryVerify(function() { return view.contentHeight > view.height }, 5000, "the column fits: no scrolling to check")
            verifyFits(container)
            if (data.drag) {
                // From the caption at its top: a drag there takes the column with it, as from an entry.
                var caption = findChild(menu, "settingsMenuCaption")
                var at = caption.mapToItem(view, caption.width / 2, caption.height / 2)
                mousePress(view, at.x, at.y)
                for (var step = 1; step <= 12; ++step)
                    mouseMove(view, at.x, at.y - step * 20, 10)
                mouseRelease(view, at.x, at.y - 240)
                tryVerify(function() { return !view.moving })
                var r = last.mapToItem(container, 0, 0)
                verify(r.y + last.height <= container.height + 1, "the last entry stays below the window")
            } else {
                // The middle of the column: an entry wherever the column stands.
                wheelUntilShown(view, view.width / 2, view.height / 2, last, view, container)
            }
            compare(menu.selectedButton, 0)
            mouseClick(last)
            compare(menu.selectedButton, menu.pages.sectionNumber("SECURITY"))
        }

        // The task inspector with the library and the calendar open on a 1366 x 768 screen at a scale
        // of 1.5: the room between the docks is narrower than the inspector, and none of the
        // inspector lies beneath the library, where its left part could be neither seen nor clicked.
        function test_inspectorBetweenTheDocks_data() {
            return [ { tag: "120 dpi", w: 1126, h: 568 }, { tag: "Qt's scale 1.5", w: 911, h: 512 } ]
        }

        function test_inspectorBetweenTheDocks(data) {
            var w = scene.Window.window
            w.width = data.w
            w.height = data.h
            tryVerify(function() { return w.width === data.w && w.height === data.h })
            Harness.setContextProperty("qtPixelScaleFactor", 1.5)
            Harness.setContextProperty("qtProjectDockVisible", true)
            Harness.setContextProperty("qtCalendarDockVisible", true)
            var container = createTemporaryObject(containerComponent, scene, { width: data.w, height: data.h })
            verify(container)
            container.initSideBarRight(true)
            container.loadInspector()
            var bar = findChild(container, "mapSideBarRight")
            var dock = findChild(container, "projectDock_")
            verify(dock.visible && findChild(container, "calendarDock_").visible)
            tryCompare(bar, "width", container.detailsInspectorWidth)
            verify(bar.x < dock.x + dock.width, "the inspector stands beside the library: nothing to check")
            // At the inspector's left edge, what shows on top is the inspector: of the items there,
            // the highest, and of equal ones the later.
            function topAt(x, y) {
                var top = null
                for (var i = 0; i < bar.parent.children.length; ++i) {
                    var child = bar.parent.children[i]
                    if (child.visible && child.opacity > 0 && x >= child.x && x < child.x + child.width
                            && y >= child.y && y < child.y + child.height && (!top || child.z >= top.z))
                        top = child
                }
                return top
            }
            for (var y of [bar.height / 4, bar.height / 2]) {
                var at = bar.mapToItem(bar.parent, 4, y)
                var top = topAt(at.x, at.y)
                verify(top === bar, "at " + Math.round(at.x) + "," + Math.round(at.y) + " shows " + FitCheck.label(top))
            }
        }

        // The task pickers beside the inspector, opened from its lowest rows.
        function test_taskPickers_data() {
            return scales([
                { tag: "reminder", signal: "showReviewPicker", args: [], picker: "taskReviewPicker" },
                { tag: "start", signal: "showStartDatePicker", args: [], picker: "taskReviewPicker" },
                { tag: "repeat", signal: "showRepeatPicker", args: [], picker: "taskRepeatPicker" },
                { tag: "context", signal: "showContextPicker", args: [""], picker: "taskContextPicker" },
                { tag: "duration", signal: "showDurationPicker", args: [], picker: "taskDurationPicker" },
                { tag: "protection", signal: "showProtectionPicker", args: [], picker: "taskProtectionPicker" },
                { tag: "project", signal: "showProjectPicker", args: [], picker: "taskProjectPicker" }
            ])
        }

        function test_taskPickers(data) {
            var container = mainWindow(data.s, data.lang)
            container.initSideBarRight(true)
            container.loadInspector()
            var inspector = findChild(container, "mapExtInspector")
            container.makeLatePicker_(findChild(container, data.picker + "Loader_"))
            verify(container[data.picker])
            inspector.itemReviewSQLDTS = "2017-05-04 14:35:00"
            inspector.itemRepeatPattern = "d02"
            inspector.itemRepeatReviewDTS = "Every 2 days"
            inspector.itemDurationInMinutes = 95
            inspector.itemProjectUID = "P1"
            inspector.itemUID = "T1"
            var bottom = container.height - 20 * data.s
            for (var line of ["reviewLineY", "contextLineY", "raciLineY", "timelineLineY", "securityLineY", "projectLineY"])
                inspector[line] = bottom
            inspector[data.signal].apply(inspector, data.args)
            tryVerify(function() { return container[data.picker].visible })
            verifyFits(container)
        }

        // What the main window's root shows over everything: the dialogs, the template and file
        // pickers, the note editor.
        function test_mainWindowHosts_data() {
            return scales([
                { tag: "message", open: function(root) {
                    root.prepMessageDialog("Delete", "Delete the 12 selected tasks?",
                                           "The tasks and their subtasks move to the trash. Tasks shared with other members of a project on the cloud are removed for them as well, and the next sync with your phone and tablet removes them there too. You can bring them back from the trash until you empty it.", "")
                    root.showMessageDialogWithButtons("Help", "Cancel", "Delete")
                    return findChild(root.contentItem, "messageDialogLoader_").item.dialog
                } },
                { tag: "text input", open: function(root) {
                    root.prepInputDialog("Rename", "New name of the project", "", "", "Kitchen renovation")
                    root.showInputDialogWithButtons("", "Cancel", "Rename")
                    return findChild(root.contentItem, "textInputDialogLoader_").item.dialog
                } },
                { tag: "rating", open: function(root) {
                    // The program's own texts, in the language shown: the information runs longer in
                    // German and French, and the review box below it must keep its lines.
                    var info = qsTranslate("AIActionMapWidget", "AppStore ratings are very important for us and - unfortunately - reset with each new version. Please support this product by rating us on the AppStore!\n\nPlease keep in mind that we cannot reply to AppStore reviews. For bug reports or feature requests contact us at ")
                        + "support@brindlewax.com"
                    root.prepRatingInputDialog("Rate Plumdeck 4.3", "Rate Plumdeck 4.3", info, info,
                                               qsTranslate("AIActionMapWidget", "Email for Reply (Optional)"), "", "", 4)
                    root.showRatingInputDialogWithDefaultButtons()
                    return findChild(root.contentItem, "ratingInputDialogLoader_").item.dialog
                }, check: function(dialog, s) {
                    // As high as the dialog's window asks to be: the test's screen (800 x 600) cuts a
                    // window at its bottom, where a screen of 768 lines holds it whole.
                    var box = findChild(dialog.contentItem, "flickableFrame")
                    var high = box.height + dialog.contentItem.implicitHeight - dialog.height
                    verify(high >= 36 * s, "review box " + high + " high")
                } },
                { tag: "templates", open: function(root) { root.loadTemplatePicker() } },
                { tag: "files", open: function(root) { root.loadFilePicker() } },
                { tag: "note", open: function(root) { root.loadCommentInspector() } }
            ])
        }

        function test_mainWindowHosts(data) {
            Harness.setLanguage(data.lang)
            Harness.setContextProperty("qtPixelScaleFactor", data.s)
            var component = Qt.createComponent("qrc:/QMLUI/mainWindows.qml")
            compare(component.status, Component.Ready, component.errorString())
            var root = createTemporaryObject(component, scene, { pixelScaleFactor: data.s, width: 1126 * data.s,
                                                                 height: 568 * data.s })
            root.visible = true
            tryVerify(function() { return Harness.exposed(root.contentItem) && root.contentItem.height === root.height })
            root.makeDialogs()
            var dialog = data.open(root)
            verifyFits(root.contentItem)
            // A dialog is a window of its own, as large as what it shows.
            if (dialog) {
                tryVerify(function() { return dialog.visible })
                verifyFits(dialog.contentItem)
                if (data.check)
                    data.check(dialog, data.s)
            }
        }

        // The alert keeps its size in plain pixels at every scale.
        function test_alert_data() {
            return [
                { tag: "notice", allow: "", refuse: "" },
                { tag: "question", allow: "Allow", refuse: "Refuse" }
            ]
        }

        function test_alert(data) {
            Harness.useScene("alert")
            Harness.setContextProperty("qtAlertTitle", "New Sync Partner")
            Harness.setContextProperty("qtAlertMessage", "The device \"Kim's phone\" asks to sync with this library over WiFi.")
            Harness.setContextProperty("qtAlertAllowText", data.allow)
            Harness.setContextProperty("qtAlertRefuseText", data.refuse)
            verifyFits(window("qrc:/QMLUI/AlertViewer.qml", 1, data.w || 300, data.h || 140))
        }
    }
}
