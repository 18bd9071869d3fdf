#include "testenvironment.h"

#include "xanotificationpopup.h"

#include <QPointer>
#include <QScreen>
#include <QSignalSpy>

namespace {
XAOfficePopupWindow *show(int msecs = -1, const QString &title = QStringLiteral("Call back"))
{
    return XAOfficePopupWindow::showNotificationPopup(QIcon(QStringLiteral(":/IC/icons/DialogIcon72px.png")), title,
                                                      QStringLiteral("Garden"), QStringLiteral("Bring the seeds"),
                                                      msecs, true);
}

void moveTo(QWidget *widget, const QPoint &pos, Qt::MouseButtons buttons = Qt::NoButton, const QPoint &travel = QPoint())
{
    QMouseEvent move(QEvent::MouseMove, pos, widget->mapToGlobal(pos) + travel, Qt::NoButton, buttons, {});
    QCoreApplication::sendEvent(widget, &move);
}

QPoint bottomRight(const QWidget *widget)
{
    return widget->geometry().topLeft() + QPoint(widget->width(), widget->height());
}
}

class TestNotificationPopup : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        for (const QPointer<XAOfficePopupWindow> &popup : ManagerPopup::instance().popups())
            if (popup)
                popup->closePopup();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ManagerPopup::instance().setLastDropPosition(QPoint(-1, -1));
    }

    void anchor_data()
    {
        QTest::addColumn<QRect>("workArea");
        QTest::addColumn<QRect>("taskBar");
        QTest::addColumn<QPoint>("anchor");
        const QRect screen(0, 0, 1920, 1080);
        QTest::newRow("bar at the bottom") << QRect(0, 0, 1920, 1040) << QRect(0, 1040, 1920, 40) << QPoint(1920, 1040);
        QTest::newRow("bar at the left") << QRect(60, 0, 1860, 1080) << QRect(0, 0, 60, 1080) << QPoint(420, 1080);
        QTest::newRow("bar at the top") << QRect(0, 40, 1920, 1040) << QRect(0, 0, 1920, 40) << QPoint(1920, 120);
        QTest::newRow("bar at the right") << QRect(0, 0, 1860, 1080) << QRect(1860, 0, 60, 1080) << QPoint(1860, 1080);
        // Unknown side: inside the available area, whatever panels take.
        QTest::newRow("no bar known") << QRect() << QRect() << QPoint(1910, 1042);
    }

    void anchor()
    {
        QFETCH(QRect, workArea);
        QFETCH(QRect, taskBar);
        QFETCH(QPoint, anchor);
        const QRect available(0, 28, 1920, 1024); // a top panel of 28 pixels
        QCOMPARE(XAOfficePopupWindow::defaultAnchor(workArea, taskBar, available), anchor);
    }

    // Three pop-ups at the default place: 10, 100 and 190 pixels above the anchor, none overlapping,
    // all inside the screen's available area.
    void threeStackUpwards()
    {
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        const QPoint anchor(available.x() + available.width() - 10, available.y() + available.height() - 10);
        QList<XAOfficePopupWindow *> popups { show(), show(), show() };
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(popups.at(i)->size(), QSize(360, 80));
            QCOMPARE(bottomRight(popups.at(i)), anchor - QPoint(0, 10 + 90 * i));
            QVERIFY(available.contains(popups.at(i)->geometry()));
        }
        QCOMPARE(ManagerPopup::instance().popups().size(), 3);

        // A closed one leaves no gap: the ones above come down, the next goes on top.
        QPointer<XAOfficePopupWindow> middle = popups.at(1);
        middle->closePopup();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!middle);
        QCOMPARE(bottomRight(popups.at(2)), anchor - QPoint(0, 100));
        QCOMPARE(bottomRight(show()), anchor - QPoint(0, 190));
    }

    // However many are shown and wherever one was dropped, every pop-up stays inside the
    // screen's available area; the column holds at most five.
    void columnStaysInsideTheArea_data()
    {
        QTest::addColumn<QPoint>("dropTravel");
        QTest::newRow("default place") << QPoint();
        QTest::newRow("dropped above the top") << QPoint(0, -5000);
        QTest::newRow("dropped past the right") << QPoint(5000, 0);
    }

    void columnStaysInsideTheArea()
    {
        QFETCH(QPoint, dropTravel);
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        if (!dropTravel.isNull()) {
            XAOfficePopupWindow *dragged = show();
            QTest::mousePress(dragged, Qt::LeftButton, {}, QPoint(150, 5));
            moveTo(dragged, QPoint(150, 5), Qt::LeftButton, dropTravel);
            QTest::mouseRelease(dragged, Qt::LeftButton, {}, QPoint(150, 5));
            QVERIFY(available.contains(dragged->geometry()));
        }
        const int room = ManagerPopup::instance().capacity();
        QVERIFY(room >= 1 && room <= 5);
        for (int i = 0; i < 8; ++i)
            show();
        const QList<QPointer<XAOfficePopupWindow>> popups = ManagerPopup::instance().popups();
        QCOMPARE(popups.size(), dropTravel.isNull() ? 8 : 9);
        for (const QPointer<XAOfficePopupWindow> &popup : popups)
            QVERIFY2(available.contains(popup->geometry()), qPrintable(QString::number(popup->y())));
        for (int i = 1; i < room; ++i)
            QVERIFY(!popups.at(i)->geometry().intersects(popups.at(i - 1)->geometry()));
    }

    // Fades in to its opacity level, fades out when its display time ends, closes and is freed. The
    // end of the display time is driven from here, so a slow machine cannot skip a stage.
    void fadesInAndOut()
    {
        QPointer<XAOfficePopupWindow> popup = show();
        QSignalSpy hidden(popup.data(), &XAOfficePopupWindow::aboutToHide);
        QVERIFY(popup->windowOpacity() < 0.1);
        QTRY_COMPARE(qRound(popup->windowOpacity() * 255), 200);
        QCOMPARE(popup->state(), XAOfficePopupWindow::Showing);
        QVERIFY(popup->isVisible());
        QVERIFY(QMetaObject::invokeMethod(popup, "showDelayTimer"));
        QCOMPARE(popup->state(), XAOfficePopupWindow::FadingOut);
        QTRY_VERIFY(!popup);
        QCOMPARE(hidden.count(), 1);
        QVERIFY(ManagerPopup::instance().popups().isEmpty());

        // Its own display time ends it too.
        QPointer<XAOfficePopupWindow> brief = show(50);
        QTRY_VERIFY(!brief);
    }

    // The pointer on a pop-up keeps it (fully opaque); a fade-out caught by the pointer stops.
    void pointerKeepsIt()
    {
        QPointer<XAOfficePopupWindow> popup = show();
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(popup, &enter);
        QCOMPARE(popup->windowOpacity(), 1.0);
        QVERIFY(QMetaObject::invokeMethod(popup, "showDelayTimer"));
        QTest::qWait(300);
        QVERIFY(popup);
        QCOMPARE(popup->state(), XAOfficePopupWindow::Showing);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(popup, &leave);
        QCOMPARE(qRound(popup->windowOpacity() * 255), 200);
        QVERIFY(QMetaObject::invokeMethod(popup, "showDelayTimer"));
        QCOMPARE(popup->state(), XAOfficePopupWindow::FadingOut);
        moveTo(popup, QPoint(100, 40));
        QTest::qWait(400);
        QVERIFY(popup);
        QCOMPARE(popup->state(), XAOfficePopupWindow::FadingOut);
    }

    void clicks()
    {
        XAOfficePopupWindow *popup = show();
        QSignalSpy clicked(popup, &XAOfficePopupWindow::popupClicked);
        QTest::mouseClick(popup, Qt::LeftButton, {}, QPoint(150, 60));
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.first().first().value<XAOfficePopupWindow *>(), popup);
        // The title on the top strip is clicked like the rest.
        QTest::mouseClick(popup, Qt::LeftButton, {}, QPoint(150, 6));
        QCOMPARE(clicked.count(), 2);
        QTest::mouseClick(popup, Qt::RightButton, {}, QPoint(150, 60));
        QCOMPARE(clicked.count(), 2);

        QPointer<XAOfficePopupWindow> guard = popup;
        QTest::mouseClick(popup, Qt::LeftButton, {}, popup->closeBoxRect().center());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!guard);
        QCOMPARE(clicked.count(), 2);
    }

    // A drag is no click; the drop place holds for the pop-ups that follow.
    void dragSetsThePlace()
    {
        XAOfficePopupWindow *popup = show();
        QSignalSpy clicked(popup, &XAOfficePopupWindow::popupClicked);
        const QPoint start = popup->pos();
        QTest::mousePress(popup, Qt::LeftButton, {}, QPoint(150, 5));
        moveTo(popup, QPoint(150, 5), Qt::LeftButton, QPoint(-200, -300));
        QTest::mouseRelease(popup, Qt::LeftButton, {}, QPoint(150, 5));
        QCOMPARE(clicked.count(), 0);
        QCOMPARE(popup->pos(), start + QPoint(-200, -300));
        const QPoint drop = bottomRight(popup);
        QCOMPARE(ManagerPopup::instance().lastDropPosition(), drop);

        // The next one 10 above the dropped one, the one after above that.
        XAOfficePopupWindow *second = show();
        QCOMPARE(bottomRight(second), drop - QPoint(0, 90));
        QCOMPARE(bottomRight(show()), drop - QPoint(0, 180));
        // The dropped place stays the column's foot when the dropped one goes.
        popup->closePopup();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(bottomRight(second), drop);
        QCOMPARE(bottomRight(show()), drop - QPoint(0, 180));
    }

    // The icon square stays white without an icon; the face is painted, not left to labels.
    void paintsItsFace()
    {
        XAOfficePopupWindow *popup = XAOfficePopupWindow::showNotificationPopup(QIcon(), QStringLiteral("T"), QString(),
                                                                                QString(), -1, false);
        QImage image(popup->size(), QImage::Format_ARGB32);
        popup->render(&image);
        QCOMPARE(image.pixelColor(40, 40), QColor(Qt::white));
        QCOMPARE(image.pixelColor(200, 70), QColor(QStringLiteral("#f1f1f1")));
    }

    // A long project's name under the title ends short of the close box's column and of the edge,
    // where it ran on under them.
    void longTextsEndShortOfTheCloseBox()
    {
        const QString longer = QStringLiteral("Den Lieferanten wegen der neuen Liefertermine anrufen und festhalten, "
                                              "was das Team vereinbart hat");
        XAOfficePopupWindow *popup = XAOfficePopupWindow::showNotificationPopup(
            QIcon(), longer, QStringLiteral("Umzug in das neue Büro im dritten Stock mit allen Abteilungen"),
            longer, -1, true);
        QImage image(popup->size(), QImage::Format_ARGB32);
        popup->render(&image);
        const QColor background(QStringLiteral("#f1f1f1"));
        // The close box's column beside the name's line, below the box itself.
        for (int x = popup->width() - 18; x < popup->width(); ++x) {
            for (int y = 24; y < 43; ++y)
                QVERIFY2(image.pixelColor(x, y) == background, qPrintable(QStringLiteral("ink at %1, %2").arg(x).arg(y)));
        }
    }
};

PLUMDECK_TEST_MAIN(TestNotificationPopup)
#include "tst_notificationpopup.moc"
