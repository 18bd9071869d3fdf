// A chain of 100 000 subtasks, each below the one before, as an imported file or a sync partner can
// leave it: the list and the maps show it whole.
#include "mapscene.h"
#include "testenvironment.h"

using namespace Fixture;

namespace {
using Style = AIActionMapWidget::XA_MapStyles;
constexpr int kDepth = 100000;

QString chainUID(int i)
{
    return QStringLiteral("t") + QString::number(i);
}
}

class TestMapDeepChain : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(!TestDatabase::openFreshSQLite(QStringLiteral("mapdeepchain")).isEmpty());
        QVERIFY(insertChain("insert into aiitems (uid, name, super_uid, aiprojects_uid) values (?, ?, ?, 'GLOBAL INBOX')",
                            "t", QString(), kDepth));
    }

    void everyRowIsShown_data()
    {
        QTest::addColumn<int>("style");
        QTest::newRow("tree list") << int(Style::XA_MapStyle_Tree);
        QTest::newRow("mind map") << int(Style::XA_MapStyle_Map);
        QTest::newRow("work-breakdown structure") << int(Style::XA_MapStyle_WBS);
    }

    void everyRowIsShown()
    {
        QFETCH(int, style);
        MapScene scene;
        scene.show(projectList(QStringLiteral("GLOBAL INBOX")), Style(style));
        AIActionMapWidget *map = scene.map.get();
        QCOMPARE(map->nodeCount(), kDepth + 1);
        // In tree order, each row one step further in than the one before.
        QCOMPARE(map->nodeUID(kDepth), chainUID(kDepth - 1));
        QCOMPARE(map->nodeUID(kDepth - 1), chainUID(kDepth - 2));
        QVERIFY(map->nodeGeometry(kDepth).x() > map->nodeGeometry(kDepth - 1).x());
        QQuickItem *beforeLast = map->nodeItem(kDepth - 1);
        QQuickItem *last = map->nodeItem(kDepth);
        QVERIFY(beforeLast && last);
        QCOMPARE(beforeLast->property("itemHasChildren").toBool(), true);
        QCOMPARE(last->property("itemHasChildren").toBool(), false);
        if (style == Style::XA_MapStyle_Tree)
            QCOMPARE(last->property("_itemLevel").toInt(), kDepth);
        else
            QCOMPARE(map->connectionCount(), kDepth);
    }
};

PLUMDECK_TEST_MAIN(TestMapDeepChain)
#include "tst_mapdeepchain.moc"
