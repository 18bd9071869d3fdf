#include "httpsonlynetworkfactory.h"
#include "qmlharness.h"
#include "qmlhttpdouble.h"
#include "qmltestdatabase.h"
#include "testenvironment.h"
#include "xastartup.h"
#include "xatheme.h"

#include <QApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest/quicktest.h>

// The artwork bundles are named here so that the linker keeps them.
static void registerArtwork()
{
    Q_INIT_RESOURCE(plumdeckart);
    Q_INIT_RESOURCE(plumdeckartbig);
}

// Runs one tests/qml/tst_<Component>.qml (or a folder of them) the way the program's views see QML:
// the real native types registered, the QML and artwork from the program's resources, and
// recording doubles for the native objects (qmlharness.h).
class QmlTestSetup : public QObject
{
    Q_OBJECT
public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QmlWarnings::attachToTestLog();
        engine->addImportPath(QStringLiteral("qrc:/QMLUI/imports"));
        engine->rootContext()->setContextProperty(QStringLiteral("testHome"), TestEnvironment::home());
        // As the My Day view: requests reach https and this machine only.
        HttpsOnlyNetworkFactory::installOn(engine);
        new QmlHarness(engine);
    }
};

int main(int argc, char **argv)
{
    QmlWarnings::install();
    registerArtwork();
    TestEnvironment::isolate();
    QCoreApplication::setAttribute(Qt::AA_DisableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
    // QtQuick.Dialogs 1.x needs a QApplication, so one exists before the runner starts.
    QApplication app(argc, argv);
    TestEnvironment::applyApplicationNames();
    XATheme::installFontMapping();
    XAStartup::registerThemeSingleton();
    XAStartup::registerQmlTypes();
    QmlHarness::registerQmlTypes();
    QmlTestDatabase::registerQmlType();
    QmlHttpDouble::registerQmlType();
    QmlTestSetup setup;
    return QmlWarnings::finish(quick_test_main_with_setup(argc, argv, "plumdeck", nullptr, &setup));
}

#include "tst_qml.moc"
