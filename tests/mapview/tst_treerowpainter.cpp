#include "testenvironment.h"

#include "aiactionmapwidget.h"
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

// A task row of the tree list draws its task line as one picture until the pointer comes; then
// the live controls take over. A person must not see the swap: both look the same.
class TestTreeRowPainter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pictureLooksLikeTheControls_data();
    void pictureLooksLikeTheControls();

private:
    QImage grab();

    std::unique_ptr<AIActionMapWidget> m_map;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
};

void TestTreeRowPainter::initTestCase()
{
    Q_INIT_RESOURCE(plumdeckart);
    XAStartup::registerThemeSingleton();
    XAStartup::registerQmlTypes();
    m_engine.reset(new QQmlEngine);
    m_map.reset(new AIActionMapWidget);
    m_window.reset(new QQuickWindow);
    m_window->resize(720, 120);
    m_window->setColor(QColor(QStringLiteral("#80848f")));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

QImage TestTreeRowPainter::grab()
{
    // Two frames, so that what changed has reached the scene graph; counted, not timed, as a
    // loaded machine (or a sanitizer build) draws slower.
    QSignalSpy swapped(m_window.get(), &QQuickWindow::frameSwapped);
    for (int frame = 1; frame <= 2; ++frame) {
        m_window->update();
        if (swapped.count() < frame && !swapped.wait(2000))
            break;
    }
    return m_window->screen()->grabWindow(m_window->winId()).toImage();
}

void TestTreeRowPainter::pictureLooksLikeTheControls_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QVariantMap>("values");
    QTest::newRow("plain") << 1.0 << QVariantMap { { "itemPriority", 0 } };
    QTest::newRow("every tag, completed, repeating, flagged")
        << 1.0
        << QVariantMap { { "itemAttachmentCount", 1 },   { "itemProgress", 40 },
                         { "itemDuration", "01:30h" },   { "itemHasNote", true },
                         { "itemProjectType", 1 },       { "itemAIDType", 2 },
                         { "itemCompleted", true },      { "itemCompletedDTS", "3/2/25 4:10 PM" },
                         { "itemRepeatReviewDTS", "Every 2 weeks on Monday" }, { "itemRepeatReviewIcon", 3 },
                         { "itemPriority", 3 },          { "itemIsFlagged", 1 } };
    QTest::newRow("pills, overdue, s1.5")
        << 1.5
        << QVariantMap { { "itemProjectName", "Home" },         { "itemReviewDTS", "3/1/25 9:00 AM" },
                         { "itemReviewDTSIsOverdue", true },    { "itemStartDTS", "2/1/25" },
                         { "itemStartDTSIsOverdue", true },     { "itemEndDTS", "3/9/25" },
                         { "itemPriority", 1 },                 { "itemDuration", "1d 02:00h" } };
    QTest::newRow("s2") << 2.0
                        << QVariantMap { { "itemProjectName", "Home" }, { "itemEndDTS", "3/9/25" },
                                         { "itemRepeatReviewDTS", "Every day" }, { "itemRepeatReviewIcon", 1 },
                                         { "itemPriority", 2 }, { "itemHasNote", true }, { "itemIsFlagged", 3 } };
}

void TestTreeRowPainter::pictureLooksLikeTheControls()
{
    QFETCH(qreal, scale);
    QFETCH(QVariantMap, values);
    QString error;
    std::unique_ptr<QQuickItem> row =
        makeTreeTaskRow(m_engine.get(), m_map.get(), m_window->contentItem(), QPointF(10, 10), scale, 0, &error);
    QVERIFY2(row, qPrintable(error));
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        QVERIFY2(row->setProperty(qPrintable(it.key()), it.value()), qPrintable(it.key()));
    row->setWidth(680);

    QObject *controls = row->findChild<QObject *>(QStringLiteral("controlsLoader"));
    QVERIFY(controls);
    QVERIFY(!controls->property("item").value<QObject *>());
    const QImage picture = grab();
    controls->setProperty("active", true);
    QVERIFY(controls->property("item").value<QObject *>());
    const QImage live = grab();
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.size(), live.size());

    // Items the live row centres on half pixels may land a pixel over; nothing may be missing,
    // added or moved further.
    auto near = [](const QColor &a, const QColor &b) {
        return qAbs(a.red() - b.red()) <= 64 && qAbs(a.green() - b.green()) <= 64 && qAbs(a.blue() - b.blue()) <= 64;
    };
    auto matched = [&](const QImage &image, const QImage &other, int x, int y) {
        const QColor colour = image.pixelColor(x, y);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (other.valid(x + dx, y + dy) && near(colour, other.pixelColor(x + dx, y + dy)))
                    return true;
        return false;
    };
    int differing = 0;
    for (int y = 0; y < live.height(); ++y)
        for (int x = 0; x < live.width(); ++x)
            if (!matched(picture, live, x, y) || !matched(live, picture, x, y))
                ++differing;
    if (differing > 0) {
        picture.save(QDir::temp().filePath(QStringLiteral("treerow-picture.png")));
        live.save(QDir::temp().filePath(QStringLiteral("treerow-live.png")));
    }
    QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1 pixels differ").arg(differing)));
}

PLUMDECK_TEST_MAIN(TestTreeRowPainter)
#include "tst_treerowpainter.moc"
