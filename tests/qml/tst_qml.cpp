#include "testenvironment.h"

#include <QApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest/quicktest.h>

// QtQuick.Dialogs 1.x needs a QApplication, so one exists before the Quick Test runner starts.
class QmlTestSetup : public QObject
{
    Q_OBJECT
public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->rootContext()->setContextProperty(QStringLiteral("testHome"), TestEnvironment::home());
        engine->rootContext()->setContextProperty(QStringLiteral("pixelScaleFactor"), 1.0);
    }
};

int main(int argc, char **argv)
{
    TestEnvironment::isolate();
    QApplication app(argc, argv);
    TestEnvironment::applyApplicationNames();
    QmlTestSetup setup;
    return quick_test_main_with_setup(argc, argv, "plumdeck", nullptr, &setup);
}

#include "tst_qml.moc"
