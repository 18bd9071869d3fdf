// Property writes through the map's QML bridge: values reach native and QML-declared properties
// alike, converted where their type differs, and undeclared or read-only names are refused.

#include "testenvironment.h"
#include "mapscenebridge.h"

#include <QFont>
#include <QJSValue>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The item the bridge is tried on, with a property for each kind of write: int, text, enum,
// variant and one without a setter. Its setters return early on an equal value, so a notify signal
// stands for a real change and a repeated write can be told from a first one by counting signals.
class BridgeGauge : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(int level READ level WRITE setLevel NOTIFY levelChanged)
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
    Q_PROPERTY(Mode mode READ mode WRITE setMode NOTIFY modeChanged)
    Q_PROPERTY(QVariant payload READ payload WRITE setPayload NOTIFY payloadChanged)
    Q_PROPERTY(int fixed READ fixed CONSTANT)

public:
    // Q_ENUM makes the values known to the meta-object by number and by key: Off is 0, Low 1, High
    // 2. So the rows can write 2 and expect High, or write the text Low and expect the enumerator.
    enum Mode { Off, Low, High };
    Q_ENUM(Mode)

    int level() const { return m_level; }
    void setLevel(int level)
    {
        // The "same int" rows rest on this: 0 written onto the initial 0 signals nothing, so they
        // expect 0 changes although the write itself counts as done.
        if (level == m_level)
            return;
        m_level = level;
        emit levelChanged();
    }
    QString label() const { return m_label; }
    void setLabel(const QString &label)
    {
        if (label == m_label)
            return;
        m_label = label;
        emit labelChanged();
    }
    Mode mode() const { return m_mode; }
    void setMode(Mode mode)
    {
        if (mode == m_mode)
            return;
        m_mode = mode;
        emit modeChanged();
    }
    QVariant payload() const { return m_payload; }
    void setPayload(const QVariant &payload)
    {
        // The payload starts as an invalid variant, which differs from the text x, so the first
        // write signals and the second, equal one does not.
        if (payload == m_payload)
            return;
        m_payload = payload;
        emit payloadChanged();
    }
    // The property has no WRITE function, so a write of 5 has to be refused and 3 is still read
    // afterwards.
    int fixed() const { return 3; }

    // Functions of the kinds the bridge calls: of variants only, or of typed values.
    Q_INVOKABLE QVariant echo(const QVariant &value) { return value; }
    // Stores what arrived so that calls() can see the arguments as native code received them. A
    // second call replaces the list instead of adding to it, so both rounds of calls() compare
    // with the same two values.
    Q_INVOKABLE void keep(const QVariant &first, const QVariant &second) { m_kept = { first, second }; }
    // The typed parameter forces a conversion before the call: the text 21 has to arrive as the
    // number 21 to give 42.
    Q_INVOKABLE int twice(int value) { return 2 * value; }
    QVariantList kept() const { return m_kept; }

signals:
    void levelChanged();
    void labelChanged();
    void modeChanged();
    void payloadChanged();

private:
    int m_level = 0;
    QString m_label;
    Mode m_mode = Off;
    QVariant m_payload;
    QVariantList m_kept;
};

class TestMapSceneBridge : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void writes_data();
    void writes();
    void oneNameOnTwoTypes();
    void calls_data();
    void calls();

private:
    // A gauge made in QML (with a property of its own), or a plain native one.
    std::unique_ptr<QQuickItem> makeGauge(bool inQml);

    // Serves the gauges made in QML and the script value built in calls_data(). As a member it
    // outlives the gauges, which are locals of the test functions.
    QQmlEngine m_engine;
};

void TestMapSceneBridge::initTestCase()
{
    // Has to run before the first QML gauge is made, because the document in makeGauge() imports
    // BridgeTest 1.0. Qt Test calls this function ahead of the test functions and their data.
    qmlRegisterType<BridgeGauge>("BridgeTest", 1, 0, "BridgeGauge");
}

// Hands the item to the caller as a QQuickItem. In both cases the object is a BridgeGauge, the QML
// one with a meta-object that adds what the document declares, so calls() may cast it down
// statically.
std::unique_ptr<QQuickItem> TestMapSceneBridge::makeGauge(bool inQml)
{
    if (!inQml)
        return std::make_unique<BridgeGauge>();
    QQmlComponent component(&m_engine);
    // The properties extra and note and the function script() exist only on gauges made from this
    // text; a native gauge has to refuse them. The URL just names the document, since its text is
    // given here.
    component.setData("import QtQuick 2.15\nimport BridgeTest 1.0\n"
                      "BridgeGauge { property int extra: 1; property string note: \"\"\n"
                      "    function script(value) { return value } }",
                      QUrl(QStringLiteral("qrc:/bridgetest/Gauge.qml")));
    // create() gives null when the document has an error. The cast passes the null on, the warning
    // prints the reason, and the callers stop at their check of the gauge.
    auto *item = qobject_cast<QQuickItem *>(component.create());
    if (!item)
        qWarning() << component.errorString();
    return std::unique_ptr<QQuickItem>(item);
}

void TestMapSceneBridge::writes_data()
{
    QTest::addColumn<bool>("inQml");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QVariant>("readBack");
    // Notify signals counted over both rounds of writes(), not per write.
    QTest::addColumn<int>("changes");

    // The same rows run on both kinds of gauge, because the QML one reaches the native properties
    // through a meta-object of its own. The prefix keeps the row names apart.
    for (bool inQml : { false, true }) {
        const QByteArray kind = inQml ? "qml " : "native ";
        QTest::newRow((kind + "int").constData()) << inQml << QByteArray("level") << QVariant(7) << true << QVariant(7) << 1;
        QTest::newRow((kind + "int from text").constData())
            << inQml << QByteArray("level") << QVariant(QStringLiteral("9")) << true << QVariant(9) << 1;
        QTest::newRow((kind + "int from double").constData()) << inQml << QByteArray("level") << QVariant(4.0) << true << QVariant(4)
                                                << 1;
        QTest::newRow((kind + "same int").constData()) << inQml << QByteArray("level") << QVariant(0) << true << QVariant(0) << 0;
        QTest::newRow((kind + "text").constData()) << inQml << QByteArray("label") << QVariant(QStringLiteral("Due"))
                                     << true << QVariant(QStringLiteral("Due")) << 1;
        QTest::newRow((kind + "text from int").constData()) << inQml << QByteArray("label") << QVariant(12) << true
                                              << QVariant(QStringLiteral("12")) << 1;
        QTest::newRow((kind + "enum from int").constData()) << inQml << QByteArray("mode") << QVariant(2) << true
                                              << QVariant::fromValue(BridgeGauge::High) << 1;
        QTest::newRow((kind + "enum from key").constData()) << inQml << QByteArray("mode") << QVariant(QStringLiteral("Low"))
                                              << true << QVariant::fromValue(BridgeGauge::Low) << 1;
        QTest::newRow((kind + "variant").constData()) << inQml << QByteArray("payload") << QVariant(QStringLiteral("x")) << true
                                        << QVariant(QStringLiteral("x")) << 1;
        QTest::newRow((kind + "read-only").constData()) << inQml << QByteArray("fixed") << QVariant(5) << false << QVariant(3) << 0;
        // The write must not fall back to making a dynamic property, as QObject::setProperty()
        // does for an unknown name. Reading the name gives an invalid variant.
        QTest::newRow((kind + "undeclared").constData()) << inQml << QByteArray("nothing") << QVariant(5) << false << QVariant()
                                           << 0;
    }
    QTest::newRow("qml-declared int") << true << QByteArray("extra") << QVariant(6) << true << QVariant(6) << 1;
    QTest::newRow("qml-declared int from text")
        << true << QByteArray("extra") << QVariant(QStringLiteral("8")) << true << QVariant(8) << 1;
    QTest::newRow("qml-declared text") << true << QByteArray("note") << QVariant(QStringLiteral("n")) << true
                                       << QVariant(QStringLiteral("n")) << 1;
}

void TestMapSceneBridge::writes()
{
    QFETCH(bool, inQml);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    QFETCH(bool, written);
    QFETCH(QVariant, readBack);
    QFETCH(int, changes);

    std::unique_ptr<QQuickItem> gauge = makeGauge(inQml);
    QVERIFY(gauge);
    const int index = gauge->metaObject()->indexOfProperty(property.constData());
    std::unique_ptr<QSignalSpy> spy;
    // An undeclared name has index -1 and the constant property has no notify signal. The spy
    // stays null for both, and the last comparison then takes 0 as the count.
    if (index >= 0 && gauge->metaObject()->property(index).hasNotifySignal())
        spy = std::make_unique<QSignalSpy>(gauge.get(), gauge->metaObject()->property(index).notifySignal());

    MapSceneBridge bridge;
    // Twice through one bridge: the first write looks the property up, the second uses what it found.
    for (int round = 0; round < 2; ++round) {
        QCOMPARE(bridge.write(gauge.get(), property.constData(), value), written);
        QCOMPARE(bridge.read(gauge.get(), property.constData()), readBack);
    }
    // For the value 7 the first round changes 0 to 7 and signals, the second writes 7 onto 7 and
    // is silent, so the count is 1.
    QCOMPARE(spy ? spy->count() : 0, changes);
}

// Alternates between the types so that a lookup remembered by name alone would hit the wrong
// type's property. The values differ by factors of ten: round 2 writes 2, 20 and 200, so a value
// landing in the wrong place is noticed. The results are read with property(), independently of
// the bridge.
void TestMapSceneBridge::oneNameOnTwoTypes()
{
    // The same name on a native item and on a QML one, written in turn through one bridge.
    std::unique_ptr<QQuickItem> native = makeGauge(false);
    std::unique_ptr<QQuickItem> declared = makeGauge(true);
    MapSceneBridge bridge;
    for (int value = 1; value <= 3; ++value) {
        QVERIFY(bridge.write(native.get(), "level", value));
        QVERIFY(bridge.write(declared.get(), "level", value * 10));
        QVERIFY(bridge.write(declared.get(), "extra", value * 100));
        QCOMPARE(native->property("level").toInt(), value);
        QCOMPARE(declared->property("level").toInt(), value * 10);
        QCOMPARE(declared->property("extra").toInt(), value * 100);
    }
    // The bridge has by now found this name on the QML type three times; that must not make it
    // valid for the native type.
    QVERIFY(!bridge.write(native.get(), "extra", 1));
}

void TestMapSceneBridge::calls_data()
{
    QTest::addColumn<bool>("inQml");
    QTest::addColumn<QByteArray>("function");
    QTest::addColumn<QVariantList>("arguments");
    QTest::addColumn<QVariant>("result");
    QTest::addColumn<QVariantList>("kept");
    // What isScriptFunction() has to answer; true just for the function written in QML.
    QTest::addColumn<bool>("script");

    const QFont font(QStringLiteral("Serif"), 13);
    const QJSValue fontValue = m_engine.toScriptValue(font);
    for (bool inQml : { false, true }) {
        const QByteArray kind = inQml ? "qml " : "native ";
        QTest::newRow((kind + "variant in, variant out").constData())
            << inQml << QByteArray("echo") << QVariantList { 5 } << QVariant(5) << QVariantList() << false;
        QTest::newRow((kind + "two variants, nothing out").constData())
            << inQml << QByteArray("keep") << QVariantList { QStringLiteral("a"), 2 } << QVariant()
            << QVariantList { QStringLiteral("a"), 2 } << false;
        // A script value shared by many calls reaches native code as what it holds.
        QTest::newRow((kind + "script value to native").constData())
            << inQml << QByteArray("keep") << QVariantList { QVariant::fromValue(fontValue), 1 } << QVariant()
            << QVariantList { font, 1 } << false;
        QTest::newRow((kind + "typed, converted").constData())
            << inQml << QByteArray("twice") << QVariantList { QStringLiteral("21") } << QVariant(42) << QVariantList()
            << false;
        QTest::newRow((kind + "missing").constData())
            << inQml << QByteArray("nothing") << QVariantList { 1 } << QVariant() << QVariantList() << false;
        // The number of arguments is part of the lookup: echo() takes one, so two arguments find
        // no function and the answer is an invalid variant.
        QTest::newRow((kind + "wrong count").constData())
            << inQml << QByteArray("echo") << QVariantList { 1, 2 } << QVariant() << QVariantList() << false;
    }
    QTest::newRow("qml function") << true << QByteArray("script") << QVariantList { QStringLiteral("s") }
                                  << QVariant(QStringLiteral("s")) << QVariantList() << true;
}

void TestMapSceneBridge::calls()
{
    QFETCH(bool, inQml);
    QFETCH(QByteArray, function);
    QFETCH(QVariantList, arguments);
    QFETCH(QVariant, result);
    QFETCH(QVariantList, kept);
    QFETCH(bool, script);

    std::unique_ptr<QQuickItem> gauge = makeGauge(inQml);
    QVERIFY(gauge);
    MapSceneBridge bridge;
    // Twice through one bridge: the first call looks the function up, the second uses what it found.
    for (int round = 0; round < 2; ++round) {
        QVariant answer = bridge.call(gauge.get(), function.constData(), arguments);
        // The answer may come wrapped as a script value. Unwrapping it lets the same comparison
        // serve native and QML functions.
        if (answer.userType() == qMetaTypeId<QJSValue>())
            answer = answer.value<QJSValue>().toVariant();
        QCOMPARE(answer, result);
        // Checked in each round and for each function: those other than keep() must leave the list
        // empty.
        QCOMPARE(static_cast<BridgeGauge *>(gauge.get())->kept(), kept);
        QCOMPARE(bridge.isScriptFunction(gauge.get(), function.constData(), arguments.size()), script);
    }
}

PLUMDECK_TEST_MAIN(TestMapSceneBridge)
#include "tst_mapscenebridge.moc"
