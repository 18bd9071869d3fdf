#include "testenvironment.h"

#include "treerowcomparison.h"
#include "treerowpainter.h"
#include "xahelper.h"

#include <QTest>

// Under the software renderer, as the tests run offscreen.
class TestTreeRowPainter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_rows.start(); }
    void pictureLooksLikeTheControls_data() { TreeRowComparison::addRows(); }
    void pictureLooksLikeTheControls()
    {
        // Pixel for pixel: both are drawn with QPainter on the same fractions. Only a picture is
        // blended into the window as premultiplied colours (through a completed row's opacity)
        // where a live control is painted straight in, which rounds a partly covered pixel of an
        // edge or a glyph twice: up to three levels. A control a pixel off is tens of levels apart.
        m_rows.compare(3, QStringLiteral("treerow"));
    }

    // A title of megabytes (an imported or synced value): the row lays out its beginning and keeps
    // the whole title for editing.
    void longTitleShowsItsBeginning()
    {
        PictureWindow scene;
        QString error;
        std::unique_ptr<QQuickItem> row = taskRowIn(scene, &error);
        QVERIFY2(row, qPrintable(error));
        const QString title = QStringLiteral("Renew the passport ").repeated(200000);
        QMetaObject::invokeMethod(row.get(), "setTitle", Q_ARG(QVariant, title));
        QCOMPARE(row->property("itemTitle").toString(), title);
        QQuickItem *preview = row->findChild<QQuickItem *>(QStringLiteral("itemTitlePreview"));
        QVERIFY(preview);
        QTRY_VERIFY(preview->property("text").toString().startsWith(QLatin1String("Renew the passport Renew")));
        QVERIFY(preview->property("text").toString().size() <= XAHelper::kShownTextChars + 1);
    }

    // A project named by megabytes: its pill is measured by the beginning it shows, as wide as a
    // pill named by that beginning, and what follows the pills starts after that.
    void longProjectNameShowsItsBeginning()
    {
        PictureWindow scene;
        QString error;
        std::unique_ptr<QQuickItem> row = taskRowIn(scene, &error);
        QVERIFY2(row, qPrintable(error));
        QVERIFY(row->setProperty("itemReviewDTS", QStringLiteral("3/1/25 9:00 AM")));
        auto *painter = row->findChild<TreeRowPainter *>(QStringLiteral("taskLinePainter"));
        QVERIFY(painter);
        const auto pillsWidth = [&](const QString &name) {
            row->setProperty("itemProjectName", name);
            return painter->infoPillsWidth();
        };
        const QString name = QStringLiteral("Renovation of the house ").repeated(50000);
        const qreal shown = pillsWidth(XAHelper::shownText(name));
        QVERIFY(shown > 0);
        QCOMPARE(pillsWidth(name), shown);
    }

    // The repeat rule at the bottom right gives way to the pills under the title, the row's own and
    // the context pills after them; its icon stays.
    void repeatRuleGivesWayToThePills_data()
    {
        QTest::addColumn<QVariantMap>("values");
        QTest::addColumn<qreal>("contextPillsRight");
        QTest::addColumn<bool>("labelShown");
        const QVariantMap rule { { "itemRepeatReviewDTS", "Every month on the 15th" }, { "itemRepeatReviewIcon", 2 } };
        QVariantMap shortPills = rule;
        shortPills.insert("itemProjectName", "Home");
        QVariantMap longPills = rule;
        longPills.insert("itemProjectName", "Renovation of the house");
        longPills.insert("itemReviewDTS", "12/24/2026 10:48 AM");
        longPills.insert("itemStartDTS", "11/24/2026");
        QTest::newRow("no pills") << rule << -1.0 << true;
        QTest::newRow("short pills") << shortPills << -1.0 << true;
        QTest::newRow("the row's pills reach it") << longPills << -1.0 << false;
        QTest::newRow("context pills reach it") << shortPills << 400.0 << false;
        QVariantMap overflowing = longPills;
        overflowing.insert("itemProjectName", "Renovation of the house and the garden shed");
        overflowing.insert("itemEndDTS", "1/9/2027");
        QTest::newRow("the row's pills run past it") << overflowing << -1.0 << false;
    }
    void repeatRuleGivesWayToThePills()
    {
        QFETCH(QVariantMap, values);
        QFETCH(qreal, contextPillsRight);
        QFETCH(bool, labelShown);
        PictureWindow scene;
        scene.start(Qt::white);
        QString error;
        std::unique_ptr<QQuickItem> row = makeTreeTaskRow(scene.engine.get(), scene.map.get(),
                                                          scene.window->contentItem(), QPointF(0, 0), 1, 0, &error);
        QVERIFY2(row, qPrintable(error));
        row->setWidth(460);
        for (auto it = values.constBegin(); it != values.constEnd(); ++it)
            QVERIFY2(row->setProperty(qPrintable(it.key()), it.value()), qPrintable(it.key()));
        auto *painter = row->findChild<TreeRowPainter *>(QStringLiteral("taskLinePainter"));
        QVERIFY(painter);
        painter->setContextPillsRight(contextPillsRight);
        QCOMPARE(!painter->pieceRect(TreeRowPainter::RepeatLabel).isEmpty(), labelShown);
        QVERIFY(!painter->pieceRect(TreeRowPainter::RepeatIcon).isEmpty());
        // Nothing the row draws lies over another: the label, where shown, and the icon clear the pills.
        const QRectF label = painter->pieceRect(TreeRowPainter::RepeatLabel);
        const QRectF icon = painter->pieceRect(TreeRowPainter::RepeatIcon);
        for (const QVariant &pill : painter->pieceRects(TreeRowPainter::Pill)) {
            QVERIFY2(!pill.toRectF().intersects(label), qPrintable(QTest::toString(pill.toRectF())));
            QVERIFY2(!pill.toRectF().intersects(icon), qPrintable(QTest::toString(pill.toRectF())));
        }
    }

private:
    // A task row 680 wide in a started scene; null, with the error, where it was not made.
    static std::unique_ptr<QQuickItem> taskRowIn(PictureWindow &scene, QString *error)
    {
        scene.start(Qt::white);
        std::unique_ptr<QQuickItem> row = makeTreeTaskRow(scene.engine.get(), scene.map.get(), scene.window->contentItem(),
                                                          QPointF(0, 0), 1, 0, error);
        if (row)
            row->setWidth(680);
        return row;
    }

    TreeRowComparison m_rows;
};

PLUMDECK_TEST_MAIN(TestTreeRowPainter)
#include "tst_treerowpainter.moc"
