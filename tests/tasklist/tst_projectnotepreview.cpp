/*
 * Checks that showing a project's note in the settings panel sends no request for the pictures the
 * note names. The panel is loaded from its QML resource into a real window and given a note whose
 * two images lie on a TCP server inside the test, which counts connections. One row runs with the
 * note handler in the QML context and expects none; the other leaves it out and expects at least
 * one.
 */
#include "aicommentinspectorhandler.h"
#include "testenvironment.h"
#include "xastartup.h"

#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTcpServer>
#include <QtTest>

#include <memory>

namespace {

// The few controller calls the panel makes while it is built and filled.
class PanelController : public QObject
{
    Q_OBJECT
public:
    // QML looks these calls up by name at run time, so each must be invokable and keep its name;
    // what they do has no bearing on the result.
    Q_INVOKABLE int pickerButtonRadius() { return 0; }
    Q_INVOKABLE void closeAllPickers() {}
    Q_INVOKABLE void endEdit(bool) {}
    Q_INVOKABLE void hideToolTip() {}
};

} // namespace

// The project settings panel shows a project's note as rich text: what the note names outside
// the program is never fetched.
class TestProjectNotePreview : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Has to come before the panel is created, since its QML is read from these resources and
        // uses the registered types.
        XAStartup::registerResources();
        XAStartup::registerThemeSingleton();
        XAStartup::registerQmlTypes();
    }

    void remoteImagesAreNotFetched_data()
    {
        QTest::addColumn<bool>("withNoteHandler");
        QTest::addColumn<bool>("fetched");
        QTest::newRow("in the program") << true << false;
        // Shows that the server would see the request the panel must not make.
        QTest::newRow("without the guard") << false << true;
    }

    void remoteImagesAreNotFetched()
    {
        QFETCH(bool, withNoteHandler);
        QFETCH(bool, fetched);

        QTcpServer server;
        // No port is given, so the system picks a free one, and the note's address is built from
        // it later.
        QVERIFY(server.listen(QHostAddress::LocalHost));
        int connections = 0;
        connect(&server, &QTcpServer::newConnection, this, [&] {
            ++connections;
            // The picture is not served: a connection alone proves the request.
            while (QTcpSocket *socket = server.nextPendingConnection())
                socket->close();
        });

        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/QMLUI/imports"));
        // The engine does not own context objects. Both are declared before the panel, so they
        // outlive it.
        PanelController controller;
        AICommentInspectorHandler noteHandler;
        engine.rootContext()->setContextProperty(QStringLiteral("QtHandler"), &controller);
        engine.rootContext()->setContextProperty(QStringLiteral("qtPixelScaleFactor"), 1.0);
        // Must be set or left out before create(), as bindings look the name up while the panel is
        // built.
        if (withNoteHandler)
            engine.rootContext()->setContextProperty(QStringLiteral("QtCommentHandler"), &noteHandler);

        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/QMLUI/Map/MapExtProjectSettingsInspector.qml")));
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        auto *panel = qobject_cast<QQuickItem *>(object.get());
        QQuickWindow window;
        window.resize(380, 800);
        // Makes the panel a visual child only; "object" still owns it.
        panel->setParentItem(window.contentItem());
        panel->setSize(QSizeF(380, 800));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const QString address = QStringLiteral("http://127.0.0.1:%1/").arg(server.serverPort());
        panel->setProperty("itemIsLoading", true);
        panel->setProperty("projectUID", QStringLiteral("P1"));
        panel->setProperty("projectHasNote", true);
        // arg() replaces both %1 marks, so both images point at the server.
        panel->setProperty("projectNote", QStringLiteral("<p>Plan<img src=\"%1plan.png\" width=\"40\" height=\"20\">"
                                                         "<img src=\"%1track.gif\"></p>")
                                              .arg(address));
        QMetaObject::invokeMethod(panel, "initUIFromValues");
        panel->setProperty("itemIsLoading", false);

        QElapsedTimer clock;
        clock.start();
        // qWait() runs the event loop, which the server needs to accept. The first connection ends
        // the wait; the guarded row waits the full 1.5 seconds.
        while (clock.elapsed() < 1500 && connections == 0)
            QTest::qWait(50);
        QCOMPARE(connections > 0, fetched);
    }
};

PLUMDECK_TEST_MAIN(TestProjectNotePreview)
#include "tst_projectnotepreview.moc"
