#include "logcategories.h"
#include "testenvironment.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QScopedPointer>

namespace {
QStringList g_lines;

void recordLine(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_lines << message;
}
}

// The program's default log rules: the interface's console chatter stays quiet unless asked for,
// its warnings always show.
class TestLogging : public QObject
{
    Q_OBJECT

private:
    // Runs one console call in a QML object and tells whether its line came out.
    static bool printed(const QString &call)
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(QStringLiteral("import QtQml 2.12\n"
                                         "QtObject { Component.onCompleted: console.%1(\"marker\") }\n")
                              .arg(call)
                              .toUtf8(),
                          QUrl());
        g_lines.clear();
        const QtMessageHandler previous = qInstallMessageHandler(recordLine);
        QScopedPointer<QObject> object(component.create());
        qInstallMessageHandler(previous);
        return object && g_lines.contains(QStringLiteral("marker"));
    }

private slots:
    void cleanup() { QLoggingCategory::setFilterRules(QString()); }

    void interfaceChatterIsOffByDefault_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<bool>("shownByDefault");
        QTest::newRow("log") << "log" << false;
        QTest::newRow("debug") << "debug" << false;
        QTest::newRow("info") << "info" << true;
        QTest::newRow("warn") << "warn" << true;
        QTest::newRow("error") << "error" << true;
    }

    void interfaceChatterIsOffByDefault()
    {
        QFETCH(QString, call);
        QFETCH(bool, shownByDefault);
        // Without the rules every line comes out: the probe itself works.
        QVERIFY(printed(call));
        installDefaultLogRules();
        QCOMPARE(printed(call), shownByDefault);
    }
};

PLUMDECK_TEST_MAIN(TestLogging)
#include "tst_logging.moc"
