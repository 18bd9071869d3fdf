#include "testenvironment.h"

#include "treerowcomparison.h"

#include <QGuiApplication>
#include <QSGRendererInterface>
#include <QTest>

// Under OpenGL, as on a desktop: CTest runs it on an X display of its own.
class TestTreeRowPainterOnDisplay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) {
            if (qEnvironmentVariableIsSet("CI"))
                QFAIL("needs an X display (CTest starts one)");
            QSKIP("needs an X display: run it through ctest");
        }
        m_rows.start();
        QCOMPARE(m_rows.window()->rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);
    }
    void pictureLooksLikeTheControls_data() { TreeRowComparison::addRows(); }
    void pictureLooksLikeTheControls()
    {
        // GL draws native text from its glyph cache with subpixel colours a picture with an alpha
        // channel cannot carry, and scales images and antialiases a round Rectangle with its own
        // arithmetic: those pieces are compared under the software renderer. Every other pixel
        // (frames, bars, pills, the flag, and where each lies) is held to the same three levels.
        m_rows.compare(3, QStringLiteral("treerow-gl"), TreeRowComparison::ShapesOnly);
    }

private:
    TreeRowComparison m_rows;
};

PLUMDECK_TEST_MAIN(TestTreeRowPainterOnDisplay)
#include "tst_treerowpainterondisplay.moc"
