/*
 * Puts desktop pop-ups on screen, stacks them in one column and fades them in and out.
 * showNotificationPopup fills a window, registers it with ManagerPopup, which gives it a slot, and
 * only then starts the fade-in and shows it. The display timer later starts the fade-out, whose
 * last step closes the window; the hide event that follows takes it off the list and restacks the
 * rest. Pointer events can hold up that path, and a drag moves the whole column. Every anchor
 * passed around is a bottom-right corner one past the last pixel.
 */
#include "xanotificationpopup.h"

#include "logcategories.h"
#include "xahelper.h"
#include "xatheme.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace {
const int kWidth = 360;
const int kHeight = 80;
// Slots in the column repeat every kHeight + kGap, 90 pixels.
const int kGap = 10;
const int kDragHandleHeight = 14;

QFont face(const QString &family, const QString &style, int pointSize)
{
    // The font is built from the family and style that XATheme answers with, which need not be the
    // ones asked for.
    const QPair<QString, QString> installed = XATheme::installedFace(family, style);
    return QFontDatabase().font(installed.first, installed.second, pointSize);
}

// One step of a value towards its target, as the fade moves every edge and the opacity.
int stepTowards(int current, int target, int steps)
{
    if (current == target)
        return current;
    // Dividing by the steps still to go spreads the distance evenly, and with one step left the
    // whole remainder is covered, so the target is met exactly. From 0 to 200 in 15 steps the
    // first move is 200 / 15 = 13. A distance shorter than the steps, say 5 over 15, moves by 1
    // and arrives early. steps must not be 0.
    const int move = qMax(1, qAbs(current - target) / steps);
    return current < target ? qMin(target, current + move) : qMax(target, current - move);
}
}

ManagerPopup &ManagerPopup::instance()
{
    static ManagerPopup manager;
    return manager;
}

// A pop-up is registered twice, by showNotificationPopup before it is placed and by its own Show
// event; the check keeps it from taking two slots.
void ManagerPopup::add(XAOfficePopupWindow *popup)
{
    if (!m_popups.contains(popup))
        m_popups.append(popup);
}

void ManagerPopup::remove(XAOfficePopupWindow *popup)
{
    // The size tells whether anything went. Hiding and the destructor both call this, and the
    // second call normally finds nothing and leaves the column alone.
    const int before = m_popups.size();
    m_popups.removeAll(popup);
    m_popups.removeAll(nullptr);
    // The ones above close ranks.
    if (m_popups.size() != before)
        restack();
}

// The pop-up's drag must have ended before this call, as restack passes over one that is still
// being dragged.
void ManagerPopup::moveToFoot(XAOfficePopupWindow *popup)
{
    m_popups.removeAll(popup);
    m_popups.prepend(popup);
    restack();
}

QRect ManagerPopup::availableArea() const
{
    // The drop position is one past the pop-up's last pixel. Stepping back by one lands on the
    // pop-up itself; without that, one flush with a screen's edge would be looked up on the
    // neighbouring screen or on none.
    QScreen *screen = m_lastDrop != QPoint(-1, -1) ? QGuiApplication::screenAt(m_lastDrop - QPoint(1, 1)) : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

QPoint ManagerPopup::columnAnchor() const
{
    const QRect area = availableArea();
    if (m_lastDrop == QPoint(-1, -1))
        return XAOfficePopupWindow::defaultAnchor(QRect(), QRect(), area);
    // The foot stands where the pop-up was dropped, as far as the area lets it.
    const int right = area.x() + area.width();
    // restack places the foot kGap above the anchor, so kGap is added here for the foot to land at
    // the height where it was dropped. The lower limits leave room for one whole pop-up inside the
    // area.
    const int bottom = area.y() + area.height();
    return QPoint(qBound(area.x() + kWidth, m_lastDrop.x(), right),
                  qBound(area.y() + kHeight + kGap, m_lastDrop.y() + kGap, bottom + kGap));
}

int ManagerPopup::capacity() const
{
    // Room is the space above the foot pop-up's top edge. With the area starting at 0 and a pop-up
    // dropped with its bottom at 300, the anchor is at 310 and the room 220: 220 / 90 = 2 further
    // slots, 3 with the foot. The result is at least 1, which restack relies on when it takes room
    // - 1 as the top slot.
    const int room = columnAnchor().y() - kGap - kHeight - availableArea().y();
    return qBound(1, room / (kHeight + kGap) + 1, maximumInColumn);
}

int ManagerPopup::freeSlots() const
{
    // Entries whose window is already destroyed read as null and take no slot.
    int shown = 0;
    for (const QPointer<XAOfficePopupWindow> &popup : m_popups)
        shown += popup ? 1 : 0;
    return qMax(0, capacity() - shown);
}

// Searches from the foot upwards and returns null when no summary is on screen.
XAOfficePopupWindow *ManagerPopup::summaryPopup() const
{
    for (const QPointer<XAOfficePopupWindow> &popup : m_popups) {
        if (popup && popup->summaryCount() > 0)
            return popup;
    }
    return nullptr;
}

void ManagerPopup::restack()
{
    const QPoint anchor = columnAnchor();
    const int room = capacity();
    int slot = 0;
    for (const QPointer<XAOfficePopupWindow> &popup : qAsConst(m_popups)) {
        // A dragged pop-up follows the pointer and uses up no slot, so the others close up beneath
        // or above it meanwhile.
        if (!popup || popup->m_dragging)
            continue;
        // More than fit share the top slot rather than leave the screen.
        popup->placeAt(anchor - QPoint(0, kGap + qMin(slot, room - 1) * (kHeight + kGap)));
        ++slot;
    }
}

XAOfficePopupWindow::XAOfficePopupWindow(QWidget *parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setMouseTracking(true);
    // A notification must not take the keyboard focus from the window the user is working in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFont(QApplication::font("QDockWidgetTitle"));
    connect(&m_displayTimer, &QTimer::timeout, this, &XAOfficePopupWindow::showDelayTimer);
    connect(&m_fadeOutTimer, &QTimer::timeout, this, &XAOfficePopupWindow::collapsingTimer);
    connect(&m_fadeInTimer, &QTimer::timeout, this, &XAOfficePopupWindow::expandingTimer);
}

XAOfficePopupWindow::~XAOfficePopupWindow()
{
    ManagerPopup::instance().remove(this);
}

QSize XAOfficePopupWindow::sizeHint() const
{
    return QSize(kWidth, kHeight);
}

// The task bar's side follows from where the work area's centre lies relative to it. With a work
// area of 1920 x 1040 at the origin and a bar below it from 1040, the centre's y of 519 is above
// the bar, giving (1920, 1040). A 60 pixel bar on the left gives x = 60 + 360, the bottom-left
// corner. columnAnchor passes empty rectangles, so it gets the last line's answer.
QPoint XAOfficePopupWindow::defaultAnchor(const QRect &workArea, const QRect &taskBar, const QRect &availableArea)
{
    // Right and bottom one past the last pixel, so a pop-up ends flush with the area.
    if (taskBar.isValid() && workArea.isValid()) {
        const QPoint centre = workArea.center();
        const int right = workArea.x() + workArea.width();
        const int bottom = workArea.y() + workArea.height();
        if (centre.y() < taskBar.top())
            return QPoint(right, bottom);
        if (centre.x() > taskBar.x() + taskBar.width())
            return QPoint(workArea.x() + kWidth, bottom);
        if (centre.y() > taskBar.y() + taskBar.height())
            return QPoint(right, workArea.y() + kHeight);
        if (centre.x() < taskBar.left())
            return QPoint(right, bottom);
    }
    // No task bar side known: inside the area that panels and docks leave free.
    return QPoint(availableArea.x() + availableArea.width() - kGap, availableArea.y() + availableArea.height() - kGap);
}

QRect XAOfficePopupWindow::rectFor(const QPoint &anchor) const
{
    // The anchor itself lies outside: (1910, 1030) gives pixels 1550 to 1909 across and 950 to
    // 1029 down.
    return QRect(anchor.x() - kWidth, anchor.y() - kHeight, kWidth, kHeight);
}

void XAOfficePopupWindow::placeAt(const QPoint &anchor)
{
    m_anchor = anchor;
    // Both rectangles change together, so a fade under way goes on from the new place instead of
    // pulling the window back to the old one. A window not yet visible gets its geometry from
    // applyCurrentState.
    m_targetGeometry = m_currentGeometry = rectFor(anchor);
    if (isVisible())
        setGeometry(m_currentGeometry);
}

void XAOfficePopupWindow::setTexts(const QString &title, const QString &subtitle, const QString &content)
{
    m_title = title;
    m_subtitle = subtitle;
    m_content = content;
    update();
}

XAOfficePopupWindow *XAOfficePopupWindow::showNotificationPopup(const QIcon &icon, const QString &title,
                                                                const QString &subtitle, const QString &content,
                                                                int msecsOnScreen, bool closeBox)
{
    auto *popup = new XAOfficePopupWindow;
    popup->m_icon = icon;
    // The pop-up paints a few lines of each text, however long the stored ones.
    popup->m_title = XAHelper::shownText(title);
    popup->m_subtitle = XAHelper::shownText(subtitle);
    popup->m_content = XAHelper::shownText(content, 8);
    popup->m_closeBox = closeBox;
    popup->m_draggable = true;
    popup->m_opacityLevel = 200;
    popup->m_displayTime = msecsOnScreen;
    popup->m_animationDuration = 250;
    // The window has no parent and owns itself: the returned pointer is dead once the pop-up has
    // closed, so a caller that keeps it needs a QPointer.
    popup->setAttribute(Qt::WA_DeleteOnClose);
    ManagerPopup::instance().add(popup);
    // Placing comes before the fade-in, as startFadeIn applies the geometry that restack sets
    // here.
    ManagerPopup::instance().restack();
    emit popup->aboutToShow();

    popup->m_targetOpacity = popup->m_opacityLevel;
    // The display time counts from here, so the fade-in is part of it.
    if (popup->m_displayTime >= 0)
        popup->m_displayTimer.start(popup->m_displayTime);
    // This sets the opacity to 0 before the window becomes visible; the other way round it would
    // flash up at full strength first.
    popup->startFadeIn();
    popup->setVisible(true);
    qCDebug(lcIo) << "notification shown for" << msecsOnScreen << "ms at" << popup->m_anchor;
    return popup;
}

void XAOfficePopupWindow::startFadeIn()
{
    m_state = Showing;
    m_currentOpacity = 0;
    // 250 ms in steps of 16 ms make 15 steps. The minimum of 1 covers a duration shorter than one
    // interval.
    m_steps = qMax(1, m_animationDuration / m_stepInterval);
    m_fadeInTimer.start(m_stepInterval);
    applyCurrentState();
}

void XAOfficePopupWindow::startFadeOut()
{
    m_state = FadingOut;
    // The current opacity is left as it is, so the fade starts from whatever the pop-up shows now.
    m_targetOpacity = 0;
    m_steps = qMax(1, m_animationDuration / m_stepInterval);
    m_fadeOutTimer.start(m_stepInterval);
    applyCurrentState();
}

void XAOfficePopupWindow::applyCurrentState()
{
    setGeometry(m_currentGeometry);
    // Under the pointer the window stays fully opaque; the fade's own opacity value goes on
    // changing unseen.
    if (!m_pointerOver)
        setWindowOpacity(m_currentOpacity / 255.0);
    update();
}

void XAOfficePopupWindow::animationStep(QTimer &timer)
{
    // With no steps left the values jump to the target, which also keeps stepTowards from dividing
    // by zero.
    if (m_steps < 1) {
        m_currentGeometry = m_targetGeometry;
        m_currentOpacity = m_targetOpacity;
    } else {
        m_currentGeometry.setLeft(stepTowards(m_currentGeometry.left(), m_targetGeometry.left(), m_steps));
        m_currentGeometry.setTop(stepTowards(m_currentGeometry.top(), m_targetGeometry.top(), m_steps));
        m_currentGeometry.setRight(stepTowards(m_currentGeometry.right(), m_targetGeometry.right(), m_steps));
        m_currentGeometry.setBottom(stepTowards(m_currentGeometry.bottom(), m_targetGeometry.bottom(), m_steps));
        m_currentOpacity = stepTowards(m_currentOpacity, m_targetOpacity, m_steps);
    }
    applyCurrentState();
    if (--m_steps <= 0)
        timer.stop();
}

void XAOfficePopupWindow::expandingTimer()
{
    animationStep(m_fadeInTimer);
}

void XAOfficePopupWindow::collapsingTimer()
{
    animationStep(m_fadeOutTimer);
    // The timer is inactive here only when the step just made was the last. A fade that the
    // pointer stopped sends no more timeouts, so it never gets this far.
    if (!m_fadeOutTimer.isActive() && m_state == FadingOut)
        closePopup();
}

void XAOfficePopupWindow::showDelayTimer()
{
    // While the pointer rests on it the pop-up stays; the timer asks again one display time later.
    if (m_pointerOver)
        return;
    // The timer repeats; left running, it would start the fade-out afresh at each display time.
    m_displayTimer.stop();
    startFadeOut();
}

void XAOfficePopupWindow::closePopup()
{
    m_pointerOver = false;
    m_state = Closed;
    m_displayTimer.stop();
    m_fadeInTimer.stop();
    m_fadeOutTimer.stop();
    // Closing hides the window, and the Hide event takes it out of the column. With
    // WA_DeleteOnClose set, Qt then deletes it later from the event loop, so callers further up
    // the stack can still return through it.
    close();
}

QRect XAOfficePopupWindow::closeBoxRect() const
{
    // For a width of 360 this spans x 346 to 359 and y 8 to 19, in the window's own coordinates.
    return QRect(width() - 14, 8, 14, 12);
}

bool XAOfficePopupWindow::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
        ManagerPopup::instance().add(this);
        break;
    case QEvent::Hide:
        emit aboutToHide();
        ManagerPopup::instance().remove(this);
        break;
    // Mouse events are finished here and do not reach QWidget's handlers; Show and Hide go on to
    // them.
    case QEvent::MouseButtonPress:
        pressed(static_cast<QMouseEvent *>(event));
        return true;
    case QEvent::MouseButtonRelease:
        released(static_cast<QMouseEvent *>(event));
        return true;
    case QEvent::MouseMove: {
        auto *move = static_cast<QMouseEvent *>(event);
        pointerMovedTo(move->pos(), move->globalPos());
        return true;
    }
    default:
        break;
    }
    return QWidget::event(event);
}

void XAOfficePopupWindow::enterEvent(QEvent *event)
{
    QWidget::enterEvent(event);
    // Only inside or outside matters for the local point, so a fixed one stands for it, as (-1,
    // -1) does on leaving. The global position is real because a drag under way measures its
    // travel from it.
    pointerMovedTo(QPoint(1, 1), QCursor::pos());
    update();
}

void XAOfficePopupWindow::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    pointerMovedTo(QPoint(-1, -1), QCursor::pos());
    update();
}

void XAOfficePopupWindow::pressed(QMouseEvent *event)
{
    // The close box overlaps the drag strip in rows 8 to 13, so it is tested first and a press
    // there never starts a drag. Closing waits for the release.
    if (event->button() == Qt::LeftButton && m_closeBox && closeBoxRect().contains(event->pos())) {
        update();
        return;
    }
    // A press cuts the fade-in short: the pop-up takes its final place and opacity at once.
    if (m_fadeInTimer.isActive()) {
        m_steps = 0;
        m_currentGeometry = m_targetGeometry;
        m_currentOpacity = m_targetOpacity;
        applyCurrentState();
        m_fadeInTimer.stop();
    }
    if (m_draggable && event->button() == Qt::LeftButton && event->pos().y() >= 0
        && event->pos().y() < kDragHandleHeight) {
        m_dragging = true;
        m_dragMoved = false;
        m_dragStart = event->globalPos();
        setCursor(Qt::ClosedHandCursor);
    }
}

void XAOfficePopupWindow::pointerMovedTo(const QPoint &pos, const QPoint &globalPos)
{
    if (m_dragging) {
        // Travel is measured in global coordinates, since local ones shift along with the window.
        // Each event counts from the one before: from (1700, 955) to (1690, 940) moves the window
        // by (-10, -15).
        const QPoint travel = globalPos - m_dragStart;
        if (travel.isNull())
            return;
        m_dragMoved = true;
        move(this->pos() + travel);
        m_dragStart = globalPos;
        m_targetGeometry = m_currentGeometry = geometry();
        m_anchor = QPoint(geometry().x() + kWidth, geometry().y() + kHeight);
        // Recorded on every move and not just at the release, so anything that restacks during the
        // drag already uses the new position.
        ManagerPopup::instance().setLastDropPosition(m_anchor);
        return;
    }
    const bool inside = rect().contains(pos);
    if (inside && !m_pointerOver) {
        m_pointerOver = true;
        setWindowOpacity(1.0);
    } else if (!inside && m_pointerOver) {
        m_pointerOver = false;
        setWindowOpacity(m_opacityLevel / 255.0);
    }
    // The pointer caught a pop-up that was fading out: it stays until it is closed.
    if (m_state == FadingOut && inside)
        m_fadeOutTimer.stop();
}

void XAOfficePopupWindow::released(QMouseEvent *event)
{
    // Kept in a local because the flag has to be cleared before moveToFoot, while the click test
    // at the end still needs to know.
    const bool endsDrag = m_dragging;
    if (endsDrag) {
        m_dragging = false;
        m_dragStart = QPoint(-1, -1);
        setCursor(Qt::ArrowCursor);
        // The column now stands where this one was dropped, with it at the foot.
        if (m_dragMoved)
            ManagerPopup::instance().moveToFoot(this);
    }
    if (event->button() != Qt::LeftButton)
        return;
    if (m_closeBox && closeBoxRect().contains(event->pos())) {
        closePopup();
        return;
    }
    // A press on the top strip that did not move is a click like any other.
    if (!endsDrag || !m_dragMoved)
        emit popupClicked(this);
}

void XAOfficePopupWindow::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setOpacity(1.0);
    painter.fillRect(event->rect(), QColor(QStringLiteral("#f1f1f1")));
    const int h = height();
    const int w = width();
    painter.fillRect(QRect(0, 0, h, h), Qt::white);
    // 72 pixels with a margin of 4 on each side fill the 80 pixel white square.
    if (!m_icon.isNull())
        painter.drawPixmap(4, 4, m_icon.pixmap(72, 72));
    painter.setPen(QColor(QStringLiteral("#222222")));
    // Outside text: drawText shows it as it stands.
    // A line longer than its room ends in an ellipsis there: cut, it ran under the close box and
    // past the edge, or lost half a letter.
    const QFont light = face(QStringLiteral("Segoe UI Light"), QStringLiteral("Light"), 9);
    const QFont normal = face(QStringLiteral("Segoe UI"), QStringLiteral("Normal"), 8);
    painter.setFont(light);
    // At 360 x 80 the title starts at 86 and is 254 wide, ending at 340, 6 pixels short of the
    // close box.
    painter.drawText(QRect(h + 6, 8, w - h - 26, 20), Qt::AlignLeft,
                     QFontMetrics(light).elidedText(m_title, Qt::ElideRight, w - h - 26));
    painter.setFont(normal);
    painter.drawText(QPoint(h + 6, 40), QFontMetrics(normal).elidedText(m_subtitle, Qt::ElideRight, w - h - 26));
    painter.setFont(light);
    const QRect contentRect(h + 6, 43, w - h - 11, h - 46);
    const QFontMetrics metrics(light);
    QStringList lines;
    // Each line is shortened by itself, as elidedText measures its whole input as one line. The
    // block starts below the close box and may therefore run wider than the title, 269 pixels.
    for (const QString &line : m_content.split(QLatin1Char('\n')))
        lines << metrics.elidedText(line, Qt::ElideRight, contentRect.width());
    painter.drawText(contentRect, Qt::AlignLeft | Qt::AlignTop, lines.join(QLatin1Char('\n')));
    if (m_closeBox) {
        painter.setFont(face(QStringLiteral("Open Sans"), QStringLiteral("Thin"), 9));
        painter.drawText(QPoint(w - 14, 20), QStringLiteral("X"));
    }
}
