/*
 * Paints the line item without a window and compares the scene graph nodes it returns with text
 * forms of the expected segments. PaintedLine opens the protected paint hook, segmentsOf turns the
 * root's children into strings, and the tests build on both: a table of styles and sizes, a second
 * paint onto the first one's root, and pen width with colour and signals. The default line width
 * belongs to the class and not to an item, so the test that changes it puts 1.0 back at its end.
 */
#include "testenvironment.h"

#include "xagraphicslineitem.h"

#include <QSGFlatColorMaterial>
#include <QSGGeometryNode>

namespace {
// Paints the item outside a window, as the scene graph would.
class PaintedLine : public XAGraphicsLineItem
{
public:
    // Without an old root the item builds a new tree that the caller must delete. With one, the
    // item gets the chance to reuse it.
    QSGNode *paint(QSGNode *old = nullptr) { return updatePaintNode(old, nullptr); }
};

QStringList segmentsOf(QSGNode *root)
{
    QStringList segments;
    for (QSGNode *child = root->firstChild(); child; child = child->nextSibling()) {
        // The cast is unchecked, so this holds only for geometry nodes with at least two plain 2D
        // points. Further points would not show in the text.
        auto *node = static_cast<QSGGeometryNode *>(child);
        const QSGGeometry::Point2D *v = node->geometry()->vertexDataAsPoint2D();
        segments << QStringLiteral("(%1,%2)-(%3,%4)").arg(v[0].x).arg(v[0].y).arg(v[1].x).arg(v[1].y);
    }
    return segments;
}
}

// The connection line's segments for each style and geometry, drawn without a window.
class TestXAGraphicsLineItem : public QObject
{
    Q_OBJECT

private slots:
    void segments_data();
    void segments();
    void repaintShowsOnlyTheNewGeometry();
    void lineWidthAndColour();
};

void TestXAGraphicsLineItem::segments_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<qreal>("width");
    QTest::addColumn<qreal>("height");
    QTest::addColumn<QStringList>("expected");
    // Style 0 turns at half the width: 28 / 2 = 14 across, the full height, then the other 14.
    QTest::newRow("elbow across") << 0 << 28.0 << 64.0
                                  << QStringList { "(0,0)-(14,0)", "(14,0)-(14,64)", "(14,64)-(28,64)" };
    QTest::newRow("elbow across, upwards") << 0 << 28.0 << -22.0
                                           << QStringList { "(0,0)-(14,0)", "(14,0)-(14,-22)", "(14,-22)-(28,-22)" };
    // Style 1 turns at half the height instead: 40 / 2 = 20 down, the full width, then the other
    // 20.
    QTest::newRow("elbow to a column head") << 1 << 200.0 << 40.0
                                            << QStringList { "(0,0)-(0,20)", "(0,20)-(200,20)", "(200,20)-(200,40)" };
    QTest::newRow("elbow to the left") << 1 << -176.0 << 20.0
                                       << QStringList { "(0,0)-(0,10)", "(0,10)-(-176,10)", "(-176,10)-(-176,20)" };
    QTest::newRow("down, then right") << 2 << 30.0 << 60.0 << QStringList { "(0,0)-(0,60)", "(0,60)-(30,60)" };
    QTest::newRow("a level line is straight in any style") << 2 << 40.0 << 0.0 << QStringList { "(0,0)-(40,0)" };
    // A root node is still expected here, since segmentsOf reads its first child; it just has no
    // children.
    QTest::newRow("unknown style draws nothing") << 5 << 30.0 << 60.0 << QStringList();
    // 28.7 counts as 28 and 64.9 as 64. Rounding would give 29 and 65.
    QTest::newRow("fractions are cut") << 0 << 28.7 << 64.9
                                       << QStringList { "(0,0)-(14,0)", "(14,0)-(14,64)", "(14,64)-(28,64)" };
}

void TestXAGraphicsLineItem::segments()
{
    QFETCH(int, style);
    QFETCH(qreal, width);
    QFETCH(qreal, height);
    QFETCH(QStringList, expected);
    PaintedLine line;
    QVERIFY(line.flags() & QQuickItem::ItemHasContents);
    line.setLineStyle(style);
    line.setWidth(width);
    line.setHeight(height);
    QScopedPointer<QSGNode> root(line.paint());
    QCOMPARE(segmentsOf(root.data()), expected);
    for (QSGNode *child = root->firstChild(); child; child = child->nextSibling()) {
        auto *node = static_cast<QSGGeometryNode *>(child);
        QCOMPARE(node->geometry()->drawingMode(), uint(QSGGeometry::DrawLineStrip));
        QCOMPARE(node->geometry()->vertexCount(), 2);
        // With both flags the node deletes its geometry and material along with itself, so
        // deleting the root frees everything.
        QVERIFY(node->flags() & QSGNode::OwnsGeometry);
        QVERIFY(node->flags() & QSGNode::OwnsMaterial);
    }
}

void TestXAGraphicsLineItem::repaintShowsOnlyTheNewGeometry()
{
    PaintedLine line;
    line.setWidth(28);
    line.setHeight(64);
    QSGNode *root = line.paint();
    line.setLineStyle(2);
    line.setWidth(30);
    line.setHeight(60);
    // The root must be the same node, and the three segments of the first paint must be gone, not
    // joined by the two new ones.
    QCOMPARE(line.paint(root), root);
    QCOMPARE(segmentsOf(root), (QStringList { "(0,0)-(0,60)", "(0,60)-(30,60)" }));
    delete root;
}

void TestXAGraphicsLineItem::lineWidthAndColour()
{
    XAGraphicsLineItem::setDefaultLineWidth(2.0);
    PaintedLine line;
    QCOMPARE(line.color(), QColor(Qt::black));
    QCOMPARE(line.lineStyle(), 0);
    QSignalSpy colourChanged(&line, &XAGraphicsLineItem::colorChanged);
    QSignalSpy styleChanged(&line, &XAGraphicsLineItem::lineStyleChanged);
    line.setColor(QColor(Qt::red));
    line.setColor(QColor(Qt::red));
    // Style 0 is already set, yet the write still has to send one signal.
    line.setLineStyle(0);
    QCOMPARE(colourChanged.count(), 2); // every write is announced
    QCOMPARE(styleChanged.count(), 1);
    line.setWidth(10);
    line.setHeight(10);
    QScopedPointer<QSGNode> root(line.paint());
    auto *node = static_cast<QSGGeometryNode *>(root->firstChild());
    QCOMPARE(node->geometry()->lineWidth(), 2.0f);
    QCOMPARE(static_cast<QSGFlatColorMaterial *>(node->material())->color(), QColor(Qt::red));
    XAGraphicsLineItem::setDefaultLineWidth(1.0);
}

PLUMDECK_TEST_MAIN(TestXAGraphicsLineItem)
#include "tst_xagraphicslineitem.moc"
