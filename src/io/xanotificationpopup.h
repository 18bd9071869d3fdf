#pragma once

#include <QIcon>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

class QLabel;

// A desktop notification: a small frameless window that fades in at the bottom right of the work
// area, shows an icon, a title, a subtitle and one block of text, stays for its display time and
// fades out. Pop-ups on screen at once stack upwards 10 pixels apart inside the screen's available
// area and close ranks when one goes; one that the user drags by its top strip sets where the
// column stands for the rest of the run. A release on the "X" closes it, any other click is
// reported with popupClicked.
class XAOfficePopupWindow : public QWidget
{
    Q_OBJECT
public:
    enum State { Closed, Showing, FadingOut };

    explicit XAOfficePopupWindow(QWidget *parent = nullptr);
    ~XAOfficePopupWindow() override;

    // Creates, fills and shows a pop-up that deletes itself when it closes; a negative display
    // time keeps it until it is closed.
    static XAOfficePopupWindow *showNotificationPopup(const QIcon &icon, const QString &title, const QString &subtitle,
                                                      const QString &content, int msecsOnScreen, bool closeBox);

    // Where the first pop-up's bottom-right corner goes: beside the task bar when its rectangle
    // is known, else 10 pixels inside the bottom-right corner of the available area.
    static QPoint defaultAnchor(const QRect &workArea, const QRect &taskBar, const QRect &availableArea);

    QSize sizeHint() const override;

    void setTexts(const QString &title, const QString &subtitle, const QString &content);
    // How many notifications a summary pop-up stands for (0: an ordinary one).
    int summaryCount() const { return m_summaryCount; }
    void setSummaryCount(int count) { m_summaryCount = count; }

    QString title() const { return m_title; }
    QString subtitle() const { return m_subtitle; }
    QString content() const { return m_content; }
    int timeOnScreen() const { return m_displayTime; }
    bool hasCloseBox() const { return m_closeBox; }
    State state() const { return m_state; }
    QPoint anchor() const { return m_anchor; }
    int opacityLevel() const { return m_opacityLevel; }
    // The hit area of the "X" in the top-right corner.
    QRect closeBoxRect() const;

signals:
    void aboutToShow();
    void aboutToHide();
    void popupClicked(XAOfficePopupWindow *popup);

public slots:
    void closePopup();

protected slots:
    void showDelayTimer();
    void collapsingTimer();
    void expandingTimer();

protected:
    bool event(QEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QRect rectFor(const QPoint &anchor) const;
    void placeAt(const QPoint &anchor);
    void startFadeIn();
    void startFadeOut();
    void animationStep(QTimer &timer);
    void applyCurrentState();
    void pointerMovedTo(const QPoint &pos, const QPoint &globalPos);
    void pressed(QMouseEvent *event);
    void released(QMouseEvent *event);

    int m_opacityLevel = 255;
    int m_displayTime = 5000;
    int m_animationDuration = 256;
    int m_stepInterval = 16;
    int m_steps = 0;
    bool m_draggable = false;
    bool m_closeBox = false;
    int m_summaryCount = 0;
    State m_state = Closed;
    QPoint m_anchor { -1, -1 };
    QPoint m_dragStart { -1, -1 };
    bool m_pointerOver = false;
    bool m_dragging = false;
    bool m_dragMoved = false;
    QRect m_targetGeometry;
    int m_targetOpacity = 0;
    QRect m_currentGeometry;
    int m_currentOpacity = 0;
    QIcon m_icon;
    QString m_title;
    QString m_subtitle;
    QString m_content;
    QTimer m_displayTimer;
    QTimer m_fadeOutTimer;
    QTimer m_fadeInTimer;

    friend class ManagerPopup;
};

// The pop-ups on screen, bottom one first, and where the user last dropped one. One per process,
// GUI thread only.
class ManagerPopup
{
public:
    static ManagerPopup &instance();

    // At most this many stand in the column, fewer where the screen's available area holds fewer.
    static constexpr int maximumInColumn = 5;

    QList<QPointer<XAOfficePopupWindow>> popups() const { return m_popups; }
    QPoint lastDropPosition() const { return m_lastDrop; }
    void setLastDropPosition(const QPoint &position) { m_lastDrop = position; }
    void add(XAOfficePopupWindow *popup);
    void remove(XAOfficePopupWindow *popup);
    // Puts a dropped pop-up at the foot of the column.
    void moveToFoot(XAOfficePopupWindow *popup);

    // The screen's available area and the bottom-right corner of the column's foot in it.
    QRect availableArea() const;
    QPoint columnAnchor() const;
    int capacity() const;
    int freeSlots() const;
    XAOfficePopupWindow *summaryPopup() const;
    // Places every pop-up at its slot, the first at the foot.
    void restack();

private:
    QList<QPointer<XAOfficePopupWindow>> m_popups;
    QPoint m_lastDrop { -1, -1 };
};
