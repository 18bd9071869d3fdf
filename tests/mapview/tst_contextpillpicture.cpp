/*
 * Compares, pixel for pixel, what a ContextPillItem draws with a reference made of a plain QML
 * Rectangle and three Texts. A test brings a pill into some state and grabs the window. It then
 * has partsFor() build the reference from the values the pill reports, hides the pill, puts the
 * reference in its place and grabs again. One test does this for a pill alone, one for the pills
 * inside a tree row, and a last one checks clipping without a reference. The tests share one
 * window, so each has to leave it as it found it.
 */
#include "testenvironment.h"

#include "aiactionmapwidget.h"
#include "contextpillitem.h"
#include "treerowscene.h"
#include "xastartup.h"

#include <QDir>
#include <QImage>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// A context pill draws its background and texts itself. A person must see exactly what a
// Rectangle and Texts at the places it gives for its parts show, on fractional places too.
class TestContextPillPicture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void looksAsItsParts_data();
    void looksAsItsParts();
    void looksAsItsPartsInATreeRow_data();
    void looksAsItsPartsInATreeRow();
    void drawsNothingPastItsClip();

private:
    // The area is in window coordinates and is used directly as pixels of the grabbed image.
    QImage grab(const QRectF &area);
    // The caller owns the result, which has no parent item yet. It carries the pill's x and y, so
    // it must go under an item with the same origin as the pill's parent. Returns null after a
    // warning if the QML can't be created.
    std::unique_ptr<QQuickItem> partsFor(ContextPillItem *pill);

    // Started once for the whole run. The items the tests add are held by local smart pointers or
    // belong to such items, so they leave the window when a test function returns, on a failed
    // check too.
    PictureWindow m_scene;
};

namespace {

// The reference picture. The children paint in the order written, so the background comes first
// and the texts lie on it. The root clips, which cuts a long text at the pill's edge. Only the
// type letter is centred in a given width; the other two texts start at their x.
const char kParts[] = R"(
import QtQuick 2.15
Item {
    id: parts
    property var background
    property var type
    property var subject
    property var action
    property real radius
    property int renderType
    clip: true
    Rectangle {
        width: parts.width; height: parts.height
        radius: parts.radius
        color: parts.background.color
    }
    Text {
        x: parts.type.x; y: parts.type.y; width: parts.type.width
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText; renderType: parts.renderType
        font: parts.type.font; color: parts.type.color; text: parts.type.text
    }
    Text {
        x: parts.subject.x; y: parts.subject.y; visible: parts.subject.visible
        textFormat: Text.PlainText; renderType: parts.renderType
        font: parts.subject.font; color: parts.subject.color; text: parts.subject.text
    }
    Text {
        x: parts.action.x; y: parts.action.y; visible: parts.action.visible
        textFormat: Text.PlainText; renderType: parts.renderType
        font: parts.action.font; color: parts.action.color; text: parts.action.text
    }
}
)";

} // namespace

void TestContextPillPicture::initTestCase()
{
    // Pills lie on a coloured row when it is selected: their backgrounds let it through.
    m_scene.start(QColor(QStringLiteral("#5070a0")));
}

QImage TestContextPillPicture::grab(const QRectF &area)
{
    // Rounds outwards to whole pixels, so that partly covered edge pixels are compared too: an
    // area at (20.5, 20.3) starts at pixel (20, 20), and its right and bottom edges round up.
    return m_scene.grab().copy(area.toAlignedRect());
}

// The pill as a Rectangle and Texts at the places and with the values it gives for its parts.
std::unique_ptr<QQuickItem> TestContextPillPicture::partsFor(ContextPillItem *pill)
{
    QQmlComponent component(m_scene.engine.get());
    component.setData(kParts, QUrl());
    // A snapshot: the values are read once, and a later change of the pill doesn't reach the
    // parts. Call this when the pill is in the state to be compared. Given as initial properties,
    // the values are in place before the bindings in kParts are evaluated; set afterwards, those
    // bindings would first read from undefined objects.
    const QVariantMap initial {
        { "x", pill->x() }, { "y", pill->y() }, { "width", pill->width() }, { "height", pill->height() },
        { "radius", pill->radius() }, { "renderType", pill->fontRenderType() },
        { "background", pill->part(QStringLiteral("pillBackground")) },
        { "type", pill->part(QStringLiteral("pillTypeText")) },
        { "subject", pill->part(QStringLiteral("pillText")) },
        { "action", pill->part(QStringLiteral("actionLabel")) },
    };
    std::unique_ptr<QQuickItem> parts(qobject_cast<QQuickItem *>(component.createWithInitialProperties(initial)));
    if (!parts)
        qWarning("%s", qPrintable(component.errorString()));
    return parts;
}

void TestContextPillPicture::looksAsItsParts_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QPointF>("at");
    // The keys are property names of the pill, which the test sets one by one.
    QTest::addColumn<QVariantMap>("values");
    // "rest", "hover" or "after" (hovered, then left).
    QTest::addColumn<QString>("state");
    const QVariantMap unlocked { { "pillSubject", "Phone" } };
    QTest::newRow("s1 plain") << 1.0 << QPointF(20, 20) << unlocked << "rest";
    QTest::newRow("s1 removes, hovered")
        << 1.0 << QPointF(20.5, 20.3)
        << QVariantMap { { "pillSubject", "Anna" }, { "pillType", "C" }, { "pillActionEdit", true } } << "hover";
    QTest::newRow("s1.5 role, hovered") << 1.5 << QPointF(20.37, 20.1)
                                        << QVariantMap { { "pillSubject", "Anna Berg" }, { "pillType", "R" } } << "hover";
    QTest::newRow("s1.5 long, after hover")
        << 1.5 << QPointF(21.8, 20.6)
        << QVariantMap { { "pillSubject", "Office work at the long table, Wednesdays" }, { "pillType", "I" } } << "after";
    // The first colour is written as #AARRGGBB: alpha 0x30 is 48 of 255, so the window colour
    // shows through the resting pill. The hover colour is opaque, and the way back from it to the
    // translucent one is what this row checks.
    QTest::newRow("s2 locked date, after hover")
        << 2.0 << QPointF(20.6, 20.25)
        << QVariantMap { { "pillSubject", "Start 3/1/25 9:00 AM" }, { "pillLocked", true },
                         { "pillColorLocked", QColor(QStringLiteral("#30b52d30")) },
                         { "pillColorLockedHover", QColor(QStringLiteral("#b52d30")) } }
        << "after";
    QTest::newRow("s2 locked, wide letter, hovered")
        << 2.0 << QPointF(20.25, 20.75)
        << QVariantMap { { "pillSubject", "Garden" }, { "pillType", "W" }, { "pillLocked", true } } << "hover";
}

void TestContextPillPicture::looksAsItsParts()
{
    QFETCH(qreal, scale);
    QFETCH(QPointF, at);
    QFETCH(QVariantMap, values);
    QFETCH(QString, state);

    QQmlComponent component(m_scene.engine.get(), QUrl(QStringLiteral("qrc:/QMLUI/Map/ItemContextPill.qml")));
    std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem *>(component.create()));
    QVERIFY2(item, qPrintable(component.errorString()));
    auto *pill = qobject_cast<ContextPillItem *>(item.get());
    QVERIFY(pill);
    pill->setPixelScaleFactor(scale);
    // setProperty() returns false for a name the pill doesn't declare, so a misspelt key in the
    // data fails here instead of testing a default pill.
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        QVERIFY2(pill->setProperty(qPrintable(it.key()), it.value()), qPrintable(it.key()));
    // Taken after the scale and the values are set, since the size may depend on them.
    const QRectF area(at, pill->size());
    // The pill has no parent item yet, so this is the bare window. It is needed below to show that
    // the pill draws at all; otherwise two blank pictures would pass as equal.
    const QImage empty = grab(area);
    pill->setParentItem(m_scene.window->contentItem());
    pill->setPosition(at);

    const QPoint inside = area.center().toPoint();
    // Both "hover" and "after" go through here, so "after" starts from a pill that is proven to
    // have been hovered.
    if (state != QLatin1String("rest")) {
        // Two moves, one pixel apart: the second changes the position wherever the pointer was
        // left by an earlier row.
        QTest::mouseMove(m_scene.window.get(), inside - QPoint(1, 0));
        QTest::mouseMove(m_scene.window.get(), inside);
        QCOMPARE(pill->part(QStringLiteral("actionLabel")).value(QStringLiteral("visible")).toBool(), true);
    }
    if (state == QLatin1String("after"))
        QTest::mouseMove(m_scene.window.get(), QPoint(490, 70));
    const QImage drawn = grab(area);
    QVERIFY2(drawn != empty, "the pill shows");
    // A frame that redraws only a small part over the pill leaves the rest as it was.
    QQmlComponent dotComponent(m_scene.engine.get());
    dotComponent.setData("import QtQuick 2.15\nRectangle { width: 3; height: 3; color: \"red\" }", QUrl());
    std::unique_ptr<QQuickItem> dot(qobject_cast<QQuickItem *>(dotComponent.create()));
    QVERIFY(dot);
    dot->setParentItem(m_scene.window->contentItem());
    dot->setPosition(area.center());
    // The dot must show first, or the next comparison would prove nothing about a redraw over the
    // pill.
    QVERIFY(grab(area) != drawn);
    dot->setVisible(false);
    QCOMPARE(grab(area), drawn);

    // Built before the pill is hidden, as a hidden pill could report other values than the ones
    // just drawn.
    std::unique_ptr<QQuickItem> parts = partsFor(pill);
    QVERIFY(parts);
    pill->setVisible(false);
    parts->setParentItem(m_scene.window->contentItem());
    const QImage expected = grab(area);
    if (drawn != expected) {
        // The file names are fixed, so after several failing rows the pictures are those of the
        // last one.
        drawn.save(QDir::temp().filePath(QStringLiteral("pill-drawn.png")));
        expected.save(QDir::temp().filePath(QStringLiteral("pill-parts.png")));
    }
    QVERIFY2(drawn == expected, "the pill looks as a Rectangle and Texts at its parts' places");
}

void TestContextPillPicture::looksAsItsPartsInATreeRow_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<int>("nodeStyle");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<qreal>("top");
    // The object name of the pill under the pointer, if any.
    QTest::addColumn<QString>("hovered");
    // Gives 3 x 3 x 2 = 18 rows with names such as "s1.5 style 2 selected"; the five rows below
    // add fractional tops and hovered pills.
    for (const qreal scale : { 1.0, 1.5, 2.0 }) {
        for (const int style : { 0, 1, 2 }) {
            for (const bool selected : { false, true })
                QTest::addRow("s%g style %d%s", scale, style, selected ? " selected" : "")
                    << scale << style << selected << 10.0 << QString();
        }
    }
    QTest::newRow("s1.5 selected, on a quarter") << 1.5 << 0 << true << 10.25 << QString();
    QTest::newRow("s1.5 selected, on a half") << 1.5 << 2 << true << 10.5 << QString();
    QTest::newRow("s1.5 selected, date hovered") << 1.5 << 0 << true << 10.0 << "dueDatePill";
    QTest::newRow("s1.5 context hovered") << 1.5 << 2 << false << 10.0 << "contextPill";
    QTest::newRow("s2 selected, context hovered") << 2.0 << 1 << true << 10.0 << "contextPill";
}

// Selected or pointed at, a row shows its live pills: each must look as its parts would in its
// place, under the row's clips and on the row's fractional places.
void TestContextPillPicture::looksAsItsPartsInATreeRow()
{
    QFETCH(qreal, scale);
    QFETCH(int, nodeStyle);
    QFETCH(bool, selected);
    QFETCH(qreal, top);
    QFETCH(QString, hovered);

    QString error;
    std::unique_ptr<QQuickItem> row =
        makeTreeTaskRow(m_scene.engine.get(), m_scene.map.get(), m_scene.window->contentItem(), QPointF(10, top), scale, nodeStyle, &error);
    QVERIFY2(row, qPrintable(error));
    const QVariantMap values { { "itemProjectName", "Home" }, { "itemEndDTS", "3/9/25" },
                               { "itemEndDTSIsOverdue", true }, { "itemPriority", 1 } };
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        QVERIFY2(row->setProperty(qPrintable(it.key()), it.value()), qPrintable(it.key()));
    row->setWidth(680);

    // A context pill as the controller puts one into the row.
    auto *pillRow = row->findChild<QQuickItem *>(QStringLiteral("contextPillRect"));
    QVERIFY(pillRow);
    QQmlComponent pillComponent(m_scene.engine.get(), QUrl(QStringLiteral("qrc:/QMLUI/Map/ItemContextPill.qml")));
    // Created in two steps in the row's own context, so that the properties below are set before
    // completeCreate() finishes the component.
    auto *contextPill = qobject_cast<ContextPillItem *>(pillComponent.beginCreate(qmlContext(row.get())));
    QVERIFY2(contextPill, qPrintable(pillComponent.errorString()));
    contextPill->setObjectName(QStringLiteral("contextPill"));
    // Both parents are needed. The object parent makes the row own the pill and lets findChild()
    // and findChildren() below reach it; the parent item places it in the scene.
    contextPill->setParent(pillRow);
    contextPill->setParentItem(pillRow);
    contextPill->setPixelScaleFactor(scale);
    contextPill->setPillType(QStringLiteral("R"));
    contextPill->setPillSubject(QStringLiteral("Anna Berg"));
    pillComponent.completeCreate();
    QVERIFY(row->setProperty("contextPillCount", 1));

    QObject *controls = row->findChild<QObject *>(QStringLiteral("controlsLoader"));
    QVERIFY(controls);
    // Drawn first as the row's picture, as a row is before it is selected.
    grab(QRectF());
    // A selected row has to load its controls by itself; for an unselected one the loader is
    // switched on by hand. The check after this holds for both ways.
    if (selected)
        QVERIFY(row->setProperty("isSelected", true));
    else
        controls->setProperty("active", true);
    QVERIFY(controls->property("item").value<QObject *>());
    // Positioners place their children when a frame is prepared, so this frame comes before any
    // pill's place is read. The picture itself isn't used.
    grab(QRectF());

    if (!hovered.isEmpty()) {
        auto *pill = row->findChild<ContextPillItem *>(hovered);
        QVERIFY(pill);
        const QPoint inside = pill->mapToScene(QPointF(pill->width() / 2, pill->height() / 2)).toPoint();
        QTest::mouseMove(m_scene.window.get(), inside - QPoint(1, 0));
        QTest::mouseMove(m_scene.window.get(), inside);
        QCOMPARE(pill->part(QStringLiteral("actionLabel")).value(QStringLiteral("visible")).toBool(), true);
    }

    const QList<ContextPillItem *> pills = row->findChildren<ContextPillItem *>();
    // Keeps the loop from passing with too few pills, or with none.
    QCOMPARE(pills.size(), 3);
    for (ContextPillItem *pill : pills) {
        QVERIFY(pill->isVisible());
        // With a pixel round it, for an edge that reaches too far.
        const QRectF area = pill->mapRectToScene(QRectF(QPointF(0, 0), pill->size())).adjusted(-1, -1, 1, 1);
        const QImage drawn = grab(area);
        std::unique_ptr<QQuickItem> parts = partsFor(pill);
        QVERIFY(parts);
        // In a copy of the holder's place and clip, beside a holder that is a positioner (it would
        // move the parts); the pill is hidden by opacity, so that the positioners keep their places.
        QQuickItem *holder = pill->parentItem();
        // Either way the copy gets the holder's origin. For a positioner at (12, 3) the copy is
        // its sibling at (12, 3); for another holder it is a child at (0, 0). The pill's own x and
        // y therefore hold for the parts unchanged.
        const bool positioner = holder->inherits("QQuickBasePositioner");
        QQuickItem copy(positioner ? holder->parentItem() : holder);
        copy.setPosition(positioner ? holder->position() : QPointF());
        copy.setSize(holder->size());
        copy.setClip(holder->clip());
        pill->setOpacity(0);
        parts->setParentItem(&copy);
        const QImage expected = grab(area);
        // The parts go and the pill comes back before the next round, whose first picture must
        // show the live row again.
        parts.reset();
        pill->setOpacity(1);
        if (drawn != expected) {
            drawn.save(QDir::temp().filePath(QStringLiteral("pill-in-row-drawn.png")));
            expected.save(QDir::temp().filePath(QStringLiteral("pill-in-row-parts.png")));
        }
        QVERIFY2(drawn == expected, qPrintable(pill->objectName() + QStringLiteral(" looks as its parts")));
    }
}

// A pill that lies wholly past the clip of the row it is in draws nothing, while one inside draws.
void TestContextPillPicture::drawsNothingPastItsClip()
{
    QQmlComponent clipComponent(m_scene.engine.get());
    clipComponent.setData("import QtQuick 2.15\nItem { width: 40; height: 30; clip: true }", QUrl());
    std::unique_ptr<QQuickItem> clipper(qobject_cast<QQuickItem *>(clipComponent.create()));
    QVERIFY(clipper);
    clipper->setParentItem(m_scene.window->contentItem());
    clipper->setPosition(QPointF(300, 80));

    QQmlComponent component(m_scene.engine.get(), QUrl(QStringLiteral("qrc:/QMLUI/Map/ItemContextPill.qml")));
    std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem *>(component.create()));
    QVERIFY2(item, qPrintable(component.errorString()));
    auto *pill = qobject_cast<ContextPillItem *>(item.get());
    QVERIFY(pill);
    pill->setPixelScaleFactor(1.0);
    pill->setPillSubject(QStringLiteral("Phone"));
    // The clip covers x 300 to 340 in the window. The pill will be at (60, 2) in the clipper,
    // which is (360, 82) in the window, 20 past the right edge.
    const QRectF outside(QPointF(360, 82), pill->size());
    // Only as wide as the clip, 40, since nothing of the pill may show beyond it.
    const QRectF inside(QPointF(300, 82), QSizeF(40, pill->height()));
    const QImage emptyOutside = grab(outside);
    const QImage emptyInside = grab(inside);

    pill->setParentItem(clipper.get());
    pill->setPosition(QPointF(60, 2));
    QCOMPARE(grab(outside), emptyOutside);
    // The same pill moved inside the clip must draw, which shows that the picture before was empty
    // because of the clip and not because the pill never draws.
    pill->setPosition(QPointF(0, 2));
    QVERIFY(grab(inside) != emptyInside);
}

PLUMDECK_TEST_MAIN(TestContextPillPicture)
#include "tst_contextpillpicture.moc"
