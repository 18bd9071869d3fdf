// Drags over the map scene as the window system delivers them: crafted MIME payloads entering,
// moving and dropping on the map container, each drop handed to one drop slot of the map
// controller (a recording double of it) with the payload unchanged.

#include "testenvironment.h"
#include "../qml/recordingdouble.h"

#include "aiactionmapwidget.h"
#include "mainwindowqmlintegrated.h"
#include "preferenceshandler.h"
#include "xaglobalshandler.h"
#include "xastartup.h"

#include <QMimeData>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QtTest>

#include <memory>

namespace {
// Builds the MIME name under which Qt on Windows passes on a native clipboard format. For
// FileContents the result is application/x-qt-windows-mime;value="FileContents", quotes included;
// the quotes are part of the key that a lookup has to match.
QString outlookFormat(const char *name)
{
    return QStringLiteral("application/x-qt-windows-mime;value=\"%1\"").arg(QLatin1String(name));
}
// Together these formats make up the "outlook" payload of dispatch_data(), each filled with the
// placeholder text x. The names go through outlookFormat() before use.
const char *const kOutlook[] = { "RenPrivateSourceFolder", "RenPrivateMessages", "RenPrivateItem", "FileGroupDescriptor",
                                 "FileGroupDescriptorW", "FileContents", "Object Descriptor" };
} // namespace

class TestMapDrops : public QObject
{
    Q_OBJECT

    std::unique_ptr<QQuickView> m_view;
    // Stands in for the map controller as QtHandler. It is a child of the test object, so it is
    // deleted in the QObject base destructor, after the m_view member and its engine are gone.
    RecordingDouble *m_handler = nullptr;
    // Belongs to the scene of m_view. Points in the tests are given in this item's coordinates and
    // pass through inWindow() before they go into an event.
    QQuickItem *m_container = nullptr;
    QObject *m_flickable = nullptr;

    // The recorded method names in the order the double lists its calls. markerAndAutoScroll()
    // relies on that order when it takes the last name for the latest call.
    QStringList methods() const
    {
        QStringList names;
        for (const RecordingDouble::Call &call : m_handler->calls())
            names << call.method;
        return names;
    }
    // Gives the arguments of the first recorded call of that name, not the latest. An empty list
    // comes back both for a call without arguments and for no call at all, so callers check the
    // size or compare with expected values.
    QVariantList argumentsOf(const QString &method) const
    {
        for (const RecordingDouble::Call &call : m_handler->calls()) {
            if (call.method == method)
                return call.arguments;
        }
        return {};
    }
    // A point of the map (map container coordinates) in the window.
    QPoint inWindow(QPointF mapPoint) const { return m_container->mapToScene(mapPoint).toPoint(); }

    // Sends an enter and then a drop at the same point, with no move between them, and reports
    // whether the drop itself was accepted. sendEvent() delivers at once, so the payload may live
    // on the caller's stack.
    bool drop(QMimeData *mime, QPointF mapPoint)
    {
        const QPoint at = inWindow(mapPoint);
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_view.get(), &enter);
        QDropEvent dropped(at, Qt::CopyAction | Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_view.get(), &dropped);
        return dropped.isAccepted();
    }

private slots:
    // Loads the map once for all tests. Types, import path and context properties have to be in
    // place before setSource(), because the bindings of the QML file look them up while it loads.
    // A failed check here makes Qt Test skip the test functions, so they can use the pointers
    // without testing them.
    void initTestCase()
    {
        // Registers the compiled-in resources explicitly, which Qt needs when they come from a
        // static library. The qrc paths below depend on it.
        Q_INIT_RESOURCE(plumdeckart);
        XAStartup::registerResources();
        XAStartup::registerThemeSingleton();
        XAStartup::registerQmlTypes();
        m_view = std::make_unique<QQuickView>();
        QQmlEngine *engine = m_view->engine();
        engine->addImportPath(QStringLiteral("qrc:/QMLUI/imports"));
        m_handler = new RecordingDouble(&AIActionMapWidget::staticMetaObject, engine, this);
        QQmlContext *context = engine->rootContext();
        context->setContextProperty(QStringLiteral("QtHandler"), m_handler);
        // One double answers to three context names, since the tests here never read the calls
        // made on it.
        auto *app = new RecordingDouble(&MainWindowQMLIntegrated::staticMetaObject, engine, this);
        for (const char *name : { "QtApplicationHandler", "QtMainWindowHandler", "QtWindowHandler" })
            context->setContextProperty(QLatin1String(name), app);
        context->setContextProperty(QStringLiteral("QtPreferencesHandler"),
                                    new RecordingDouble(&PreferencesHandler::staticMetaObject, engine, this));
        context->setContextProperty(QStringLiteral("xaGlobalsHandler"),
                                    new RecordingDouble(&XAGlobalsHandler::staticMetaObject, engine, this));
        context->setContextProperty(QStringLiteral("qtPixelScaleFactor"), 1.0);
        context->setContextProperty(QStringLiteral("qtEnableInlineSidebars"), true);
        context->setContextProperty(QStringLiteral("qtProjectDockVisible"), false);
        context->setContextProperty(QStringLiteral("qtCalendarDockVisible"), false);
        context->setContextProperty(QStringLiteral("qtShowOverlayOnStartup"), false);
        m_view->setResizeMode(QQuickView::SizeRootObjectToView);
        m_view->resize(1000, 700);
        m_view->setSource(QUrl(QStringLiteral("qrc:/QMLUI/Map/MapExtContainer.qml")));
        // value(0) yields a default error when the list is empty, so building the failure text
        // cannot index past its end.
        QVERIFY2(m_view->status() == QQuickView::Ready, qPrintable(m_view->errors().value(0).toString()));
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
        m_container = m_view->rootObject()->findChild<QQuickItem *>(QStringLiteral("mapContainer"));
        m_flickable = m_view->rootObject()->findChild<QObject *>(QStringLiteral("flickableItem"));
        QVERIFY(m_container && m_flickable);
        // Much taller than the window's 700 pixels, which leaves map below the visible part for
        // the auto-scroll test to scroll to.
        m_container->setSize(QSizeF(900, 3000));
    }

    // Runs before each test function and each data row. It forgets recorded calls, turns drop mode
    // on again after dropModeOffMakesNoCall() and takes back any scrolling a drag has caused.
    void init()
    {
        m_handler->reset();
        QMetaObject::invokeMethod(m_container, "enableDropMode");
        m_flickable->setProperty("contentY", 0);
    }

    // Each row maps MIME formats to their text, then names the one slot expected, its leading
    // arguments and whether the drop is accepted. An empty method means that no drop slot may be
    // called; an invalid QVariant among the arguments marks a place that is not compared.
    void dispatch_data()
    {
        QTest::addColumn<QVariantMap>("payload");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QVariantList>("arguments");
        QTest::addColumn<bool>("accepted");

        QVariantMap outlook;
        for (const char *name : kOutlook)
            outlook.insert(outlookFormat(name), QStringLiteral("x"));
        // Without FileContents the remaining formats no longer count as a mail, so the link that
        // was added decides and the drop goes to dropURLOnMap.
        QVariantMap outlookLink = outlook;
        outlookLink.remove(outlookFormat("FileContents"));
        outlookLink.insert(QStringLiteral("text/uri-list"), QStringLiteral("https://example.org/a\r\n"));

        QTest::newRow("task before link")
            << QVariantMap { { "quillcrest/aiitems_id", "T1" }, { "quillcrest/drag/source/aiprojects_uid", "P1" },
                             { "text/uri-list", "https://example.org/\r\n" } }
            << "dropItemOnMap" << QVariantList { 40, 70, QVariant(), "T1", "P1" } << true;
        QTest::newRow("context") << QVariantMap { { "quillcrest/aicontexts_uid", "C1" } } << "dropContextOnMap"
                                 << QVariantList { 40, 70, "C1" } << true;
        QTest::newRow("outlook") << outlook << "dropOutlookMailOnMap" << QVariantList { 40, 70 } << true;
        QTest::newRow("outlook part is a link") << outlookLink << "dropURLOnMap"
                                                << QVariantList { 40, 70, "https://example.org/a\r\n", "", "", 0, "" } << true;
        // The count says 3 but xa-uid-1 is missing: the gap is skipped, giving the list A, C,
        // while the count is passed on as the text 3.
        QTest::newRow("several tasks")
            << QVariantMap { { "xa-uidcount", "3" }, { "xa-uid-0", "A" }, { "xa-uid-2", "C" } }
            << "dropMultiSelectionUIDsOnMap" << QVariantList { 40, 70, "3", QStringList { "A", "C" } } << true;
        // The plain text travels along as the seventh argument of the link. On its own, as in the
        // "foreign text" row below, it is refused.
        QTest::newRow("named link before link")
            << QVariantMap { { "application/x-brindlewax-url-name-list", "Name" },
                             { "text/uri-list", "mailto:a@example.org\r\n" }, { "text/plain", "typed" } }
            << "dropURLOnMap" << QVariantList { 40, 70, "mailto:a@example.org\r\n", "Name", "", 0, "typed" } << true;
        QTest::newRow("promised files")
            << QVariantMap { { "application/x-brindlewax-promised-file-urls", "enc" },
                             { "application/x-brindlewax-promised-file-url-count", "2" },
                             { "application/x-brindlewax-promised-file-content-type", "mail" } }
            << "dropPromisedFileOnMap" << QVariantList { 40, 70, "2", "mail", "enc" } << true;
        QTest::newRow("foreign text") << QVariantMap { { "text/plain", "just text" } } << QString() << QVariantList()
                                      << false;
        QTest::newRow("foreign image") << QVariantMap { { "image/png", "png" } } << QString() << QVariantList() << false;
    }

    void dispatch()
    {
        QFETCH(QVariantMap, payload);
        QFETCH(QString, method);
        QFETCH(QVariantList, arguments);
        QFETCH(bool, accepted);
        QMimeData mime;
        for (auto it = payload.cbegin(); it != payload.cend(); ++it)
            mime.setData(it.key(), it.value().toString().toUtf8());
        QCOMPARE(drop(&mime, QPointF(40, 70)), accepted);
        // Keeps the drop slots, whose names contain OnMap, and leaves out marker calls such as
        // initDropTargetMarker. Comparing with a list of one then also catches a payload handed to
        // two slots.
        QStringList drops = methods().filter(QStringLiteral("OnMap"));
        if (method.isEmpty()) {
            QCOMPARE(drops, QStringList());
            return;
        }
        QCOMPARE(drops, QStringList { method });
        // A slot may take more arguments than the row states, so the call is cut to the row's
        // length. The size check stops a shorter call before at(i) reads past its end.
        const QVariantList got = argumentsOf(method).mid(0, arguments.size());
        QCOMPARE(got.size(), arguments.size());
        for (int i = 0; i < arguments.size(); ++i) {
            // Compared as text, so that 40 matches whether it arrives as an integer or a real
            // number.
            if (arguments.at(i).isValid())
                QCOMPARE(got.at(i).toString(), arguments.at(i).toString());
        }
        // A QVariant holding a list of two strings turns into an empty text, so the loop above
        // cannot tell such lists apart. They are compared here as lists.
        if (method == QLatin1String("dropMultiSelectionUIDsOnMap"))
            QCOMPARE(got.at(3).toStringList(), arguments.at(3).toStringList());
    }

    void dropModeOffMakesNoCall()
    {
        QMetaObject::invokeMethod(m_container, "disableDropMode");
        QMimeData mime;
        mime.setData(QStringLiteral("quillcrest/aiitems_id"), "T1");
        QVERIFY(!drop(&mime, QPointF(40, 70)));
        QCOMPARE(methods().filter(QStringLiteral("OnMap")), QStringList());
        QCOMPARE(methods().filter(QStringLiteral("DropTargetMarker")), QStringList());
    }

    // The marker follows the pointer in map coordinates, also while moving; the map scrolls by
    // the pointer's depth in the band at the bottom edge.
    void markerAndAutoScroll()
    {
        auto *view = m_view->rootObject()->findChild<QQuickItem *>(QStringLiteral("mapScrollView"));
        QMimeData mime;
        mime.setData(QStringLiteral("quillcrest/aiitems_id"), "T1");
        const QPoint start = inWindow(QPointF(300, 100));
        QDragEnterEvent enter(start, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_view.get(), &enter);
        QVERIFY(enter.isAccepted());
        const int viewHeight = int(view->height());
        // Five pixels above the bottom edge of the visible map, inside the scrolling band, while
        // the start point at y 100 lies outside it.
        const QPointF nearBottom(300, viewHeight - 5);
        QDragMoveEvent move(inWindow(nearBottom), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_view.get(), &move);
        QCOMPARE(argumentsOf(QStringLiteral("initDropTargetMarker")).mid(0, 2), (QVariantList { 300, 100 }));
        // The marker gets the position from before the scroll: contentY was still 0, so y is
        // viewHeight - 5 without the 15 added.
        QCOMPARE(argumentsOf(QStringLiteral("updateDropTargetMarker")).mid(0, 2),
                 (QVariantList { 300, viewHeight - 5 }));
        // The pointer is 5 pixels from the edge and the map moves by 15, which makes the band 20
        // pixels deep: 20 - 5 = 15.
        QCOMPARE(m_flickable->property("contentY").toInt(), 15);

        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(m_view.get(), &leave);
        // Leaving must end with the removal, or a marker would stay on the map with no drag to
        // move it.
        QCOMPARE(methods().last(), QStringLiteral("removeDropTargetMarker"));
    }
};

PLUMDECK_TEST_MAIN(TestMapDrops)
#include "tst_mapdrops.moc"
