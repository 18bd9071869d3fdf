#include "testenvironment.h"

#include "treerowcomparison.h"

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

private:
    TreeRowComparison m_rows;
};

PLUMDECK_TEST_MAIN(TestTreeRowPainter)
#include "tst_treerowpainter.moc"
