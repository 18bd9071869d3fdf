#include "testenvironment.h"

#include "treerowcomparison.h"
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
        scene.start(Qt::white);
        QString error;
        std::unique_ptr<QQuickItem> row = makeTreeTaskRow(scene.engine.get(), scene.map.get(),
                                                          scene.window->contentItem(), QPointF(0, 0), 1, 0, &error);
        QVERIFY2(row, qPrintable(error));
        row->setWidth(680);
        const QString title = QStringLiteral("Renew the passport ").repeated(200000);
        QMetaObject::invokeMethod(row.get(), "setTitle", Q_ARG(QVariant, title));
        QCOMPARE(row->property("itemTitle").toString(), title);
        QQuickItem *preview = row->findChild<QQuickItem *>(QStringLiteral("itemTitlePreview"));
        QVERIFY(preview);
        QTRY_VERIFY(preview->property("text").toString().startsWith(QLatin1String("Renew the passport Renew")));
        QVERIFY(preview->property("text").toString().size() <= XAHelper::kShownTextChars + 1);
    }

private:
    TreeRowComparison m_rows;
};

PLUMDECK_TEST_MAIN(TestTreeRowPainter)
#include "tst_treerowpainter.moc"
