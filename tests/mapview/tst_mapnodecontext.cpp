/*
 * Checks that a map row or card created from QML ends up with the same values whether its context
 * carries a MapNodeContext object or plain context properties. All tests share one engine, whose
 * root context holds decoy values that a node's own context has to hide. makeContext builds either
 * kind of context, the data functions choose the kind, and each test creates the component in that
 * context and compares its properties. The lookup of the nearest node context is tested apart from
 * any QML component.
 */
#include "testenvironment.h"

#include "mapnodecontext.h"
#include "xastartup.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>

#include <memory>

namespace {

// What a row asks of the controller while it is made.
class Handler : public QObject
{
    Q_OBJECT
public:
    // The row test expects this answer to arrive as mobileDragStyle.
    Q_INVOKABLE bool uiFeatureMobileDrag() { return true; }
};

} // namespace

// A map row reads the names of its context once, when it is made: from the node context the
// controller gives it, or by name from any other context (tests, pickers).
class TestMapNodeContext : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void nearestNodeContextAnswers();
    void rowReadsItsNames_data();
    void rowReadsItsNames();
    void cardReadsItsNames_data();
    void cardReadsItsNames();

private:
    // The context comes back without a QObject parent, so the caller has to give it one; both
    // tests hand it to the item they create.
    QQmlContext *makeContext(bool natively);

    std::unique_ptr<QQmlEngine> m_engine;
    // Both kinds of context point at this one handler; as a member it outlives the rows that call
    // it.
    Handler m_handler;
};

void TestMapNodeContext::initTestCase()
{
    // The qrc: addresses and the types used in the QML files must be registered before a component
    // loads them, so this comes ahead of the engine and of every test.
    Q_INIT_RESOURCE(plumdeckart);
    XAStartup::registerThemeSingleton();
    XAStartup::registerQmlTypes();
    m_engine.reset(new QQmlEngine);
    // Names of the root context that a node context hides.
    m_engine->rootContext()->setContextProperties({
        { QStringLiteral("qtPlatformID"), QStringLiteral("ROOT") },
        { QStringLiteral("qtItemUID"), QStringLiteral("root-uid") },
        { QStringLiteral("qtCurrentProjectType"), 9 },
        { QStringLiteral("qtItemProjectUID"), QStringLiteral("root-project") },
        { QStringLiteral("qtPixelScaleFactor"), 1.5 },
    });
}

// The chain is root, outer, plain, inner. They are locals made from the outside in, so each
// context is destroyed before its parent.
void TestMapNodeContext::nearestNodeContextAnswers()
{
    auto shared = std::make_shared<MapNodeContext::Shared>();
    QQmlContext outer(m_engine->rootContext());
    outer.setContextObject(new MapNodeContext(shared, QString(), QStringLiteral("outer"), QString(), &outer));
    QQmlContext plain(&outer);
    QQmlContext inner(&plain);
    inner.setContextObject(new MapNodeContext(shared, QString(), QStringLiteral("inner"), QString(), &inner));

    QCOMPARE(MapNodeContext::of(&inner)->itemUID(), QStringLiteral("inner"));
    // plain has no context object of its own, so the search goes on to its parent.
    QCOMPARE(MapNodeContext::of(&plain)->itemUID(), QStringLiteral("outer"));
    // The root has a property called qtItemUID, but that does not make it a node context: the
    // result is null.
    QVERIFY(!MapNodeContext::of(m_engine->rootContext()));
    QVERIFY(!MapNodeContext::of(nullptr));
}

void TestMapNodeContext::rowReadsItsNames_data()
{
    QTest::addColumn<bool>("nodeContext");
    QTest::newRow("node context") << true;
    QTest::newRow("named properties") << false;
}

// A node's context as the controller makes it, or one with the same names set one by one.
QQmlContext *TestMapNodeContext::makeContext(bool natively)
{
    auto *context = new QQmlContext(m_engine->rootContext());
    // The two branches must stay in step: the tests expect the same values from both, so a name
    // added to one needs its counterpart in the other.
    if (natively) {
        auto shared = std::make_shared<MapNodeContext::Shared>();
        // The expanded flag is not set in this branch, yet the row test expects layoutExpanded to
        // be true here as well.
        shared->handler = &m_handler;
        shared->previewLines = 2;
        shared->platformID = QStringLiteral("WIN");
        shared->currentProjectType = 1;
        context->setContextObject(
            new MapNodeContext(shared, QStringLiteral("I"), QStringLiteral("task-1"), QStringLiteral("P1"), context));
    } else {
        // The scale is left out on purpose of both branches, so the 1.5 that the card test expects
        // can only come from the root context.
        context->setContextProperties({
            { QStringLiteral("QtHandler"), QVariant::fromValue<QObject *>(&m_handler) },
            { QStringLiteral("qtLayoutExpanded"), true },
            { QStringLiteral("qtLayoutDisplayNotePreviewLines"), 2 },
            { QStringLiteral("qtPlatformID"), QStringLiteral("WIN") },
            { QStringLiteral("qtCurrentProjectType"), 1 },
            { QStringLiteral("qtItemType"), QStringLiteral("I") },
            { QStringLiteral("qtItemUID"), QStringLiteral("task-1") },
            { QStringLiteral("qtItemProjectUID"), QStringLiteral("P1") },
        });
    }
    return context;
}

void TestMapNodeContext::rowReadsItsNames()
{
    QFETCH(bool, nodeContext);
    // The context has to be filled before create(), because the row reads its names while it is
    // made.
    QQmlContext *context = makeContext(nodeContext);
    QQmlComponent component(m_engine.get(), QUrl(QStringLiteral("qrc:/QMLUI/Map/ItemViewTree.qml")));
    std::unique_ptr<QQuickItem> row(qobject_cast<QQuickItem *>(component.create(context)));
    QVERIFY2(row, qPrintable(component.errorString()));
    // The row's bindings need the context for as long as the row lives; as the row's child it is
    // deleted together with it.
    context->setParent(row.get());

    // WIN instead of ROOT, and below it project type 1 instead of 9, show that the node's values
    // hide those of the root.
    QCOMPARE(row->property("platform").toString(), QStringLiteral("WIN"));
    QCOMPARE(row->property("layoutExpanded").toBool(), true);
    QCOMPARE(row->property("layoutDisplayNotePreviewLines").toInt(), 2);
    QCOMPARE(row->property("itemUID").toString(), QStringLiteral("task-1"));
    QCOMPARE(row->property("itemType").toString(), QStringLiteral("I"));
    QCOMPARE(row->property("currentProjectType").toInt(), 1);
    QCOMPARE(row->property("mobileDragStyle").toBool(), true);
}

void TestMapNodeContext::cardReadsItsNames_data()
{
    rowReadsItsNames_data();
}

// A card reads its project natively too, and the scale still from the contexts above the node's.
void TestMapNodeContext::cardReadsItsNames()
{
    QFETCH(bool, nodeContext);
    QQmlContext *context = makeContext(nodeContext);
    QQmlComponent component(m_engine.get(), QUrl(QStringLiteral("qrc:/QMLUI/Map/ItemViewBasic.qml")));
    std::unique_ptr<QQuickItem> card(qobject_cast<QQuickItem *>(component.create(context)));
    QVERIFY2(card, qPrintable(component.errorString()));
    context->setParent(card.get());

    QCOMPARE(card->property("itemProjectUID").toString(), QStringLiteral("P1"));
    // Set on the root context alone, so this value has to pass through the node's context.
    QCOMPARE(card->property("pixelScaleFactor").toReal(), 1.5);
    QCOMPARE(card->property("itemUID").toString(), QStringLiteral("task-1"));
}

PLUMDECK_TEST_MAIN(TestMapNodeContext)
#include "tst_mapnodecontext.moc"
