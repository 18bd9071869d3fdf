#pragma once

#include <QIcon>
#include <QString>
#include <QWidget>

class QLabel;

// A notification pop-up near the bottom right of the screen. It closes (and deletes itself)
// after its time on screen, never when that time is negative; a click into the close box closes
// it, any other click is reported with popupClicked.
class XAOfficePopupWindow : public QWidget
{
    Q_OBJECT
public:
    static XAOfficePopupWindow *showNotificationPopup(const QIcon &icon, const QString &title, const QString &subtitle,
                                                      const QString &content, int msecsOnScreen, bool closeBox);

    QString title() const { return m_title; }
    QString subtitle() const { return m_subtitle; }
    QString content() const { return m_content; }
    int timeOnScreen() const { return m_msecsOnScreen; }
    bool hasCloseBox() const { return m_closeBox; }
    // The square at the top right whose click closes the window.
    QRect closeBoxRect() const;

signals:
    void popupClicked(XAOfficePopupWindow *popup);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    XAOfficePopupWindow(const QIcon &icon, const QString &title, const QString &subtitle, const QString &content,
                        int msecsOnScreen, bool closeBox);

    QString m_title;
    QString m_subtitle;
    QString m_content;
    int m_msecsOnScreen;
    bool m_closeBox;
};
