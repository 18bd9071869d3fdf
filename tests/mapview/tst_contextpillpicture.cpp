#include "testenvironment.h"

#include "contextpillitem.h"
#include "xastartup.h"

#include <QDir>
#include <QImage>
#include <QQmlComponent>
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

private:
    QImage grab(const QRectF &area);

    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
};

namespace {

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
    Q_INIT_RESOURCE(plumdeckart);
    XAStartup::registerThemeSingleton();
    XAStartup::registerQmlTypes();
    m_engine.reset(new QQmlEngine);
    m_window.reset(new QQuickWindow);
    m_window->resize(500, 80);
    // Pills lie on a coloured row when it is selected: their backgrounds let it through.
    m_window->setColor(QColor(QStringLiteral("#5070a0")));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

QImage TestContextPillPicture::grab(const QRectF &area)
{
    // Two frames, counted rather than timed, so that what changed has been drawn.
    QSignalSpy swapped(m_window.get(), &QQuickWindow::frameSwapped);
    for (int frame = 1; frame <= 2; ++frame) {
        m_window->update();
        if (swapped.count() < frame && !swapped.wait(2000))
            break;
    }
    // With the offscreen platform and the software renderer only the screen's copy holds pixels.
    return m_window->screen()->grabWindow(m_window->winId()).toImage().copy(area.toAlignedRect());
}

void TestContextPillPicture::looksAsItsParts_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QPointF>("at");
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

    QQmlComponent component(m_engine.get(), QUrl(QStringLiteral("qrc:/QMLUI/Map/ItemContextPill.qml")));
    std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem *>(component.create()));
    QVERIFY2(item, qPrintable(component.errorString()));
    auto *pill = qobject_cast<ContextPillItem *>(item.get());
    QVERIFY(pill);
    pill->setPixelScaleFactor(scale);
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        QVERIFY2(pill->setProperty(qPrintable(it.key()), it.value()), qPrintable(it.key()));
    const QRectF area(at, pill->size());
    const QImage empty = grab(area);
    pill->setParentItem(m_window->contentItem());
    pill->setPosition(at);

    const QPoint inside = area.center().toPoint();
    if (state != QLatin1String("rest")) {
        QTest::mouseMove(m_window.get(), inside - QPoint(1, 0));
        QTest::mouseMove(m_window.get(), inside);
        QCOMPARE(pill->part(QStringLiteral("actionLabel")).value(QStringLiteral("visible")).toBool(), true);
    }
    if (state == QLatin1String("after"))
        QTest::mouseMove(m_window.get(), QPoint(490, 70));
    const QImage drawn = grab(area);
    QVERIFY2(drawn != empty, "the pill shows");
    // A frame that redraws only a small part over the pill leaves the rest as it was.
    QQmlComponent dotComponent(m_engine.get());
    dotComponent.setData("import QtQuick 2.15\nRectangle { width: 3; height: 3; color: \"red\" }", QUrl());
    std::unique_ptr<QQuickItem> dot(qobject_cast<QQuickItem *>(dotComponent.create()));
    QVERIFY(dot);
    dot->setParentItem(m_window->contentItem());
    dot->setPosition(area.center());
    QVERIFY(grab(area) != drawn);
    dot->setVisible(false);
    QCOMPARE(grab(area), drawn);

    QQmlComponent partsComponent(m_engine.get());
    partsComponent.setData(kParts, QUrl());
    const QVariantMap initial {
        { "x", at.x() }, { "y", at.y() }, { "width", pill->width() }, { "height", pill->height() },
        { "radius", pill->radius() }, { "renderType", pill->fontRenderType() },
        { "background", pill->part(QStringLiteral("pillBackground")) },
        { "type", pill->part(QStringLiteral("pillTypeText")) },
        { "subject", pill->part(QStringLiteral("pillText")) },
        { "action", pill->part(QStringLiteral("actionLabel")) },
    };
    std::unique_ptr<QQuickItem> parts(qobject_cast<QQuickItem *>(partsComponent.createWithInitialProperties(initial)));
    QVERIFY2(parts, qPrintable(partsComponent.errorString()));
    pill->setVisible(false);
    parts->setParentItem(m_window->contentItem());
    const QImage expected = grab(area);
    if (drawn != expected) {
        drawn.save(QDir::temp().filePath(QStringLiteral("pill-drawn.png")));
        expected.save(QDir::temp().filePath(QStringLiteral("pill-parts.png")));
    }
    QVERIFY2(drawn == expected, "the pill looks as a Rectangle and Texts at its parts' places");
}

PLUMDECK_TEST_MAIN(TestContextPillPicture)
#include "tst_contextpillpicture.moc"
