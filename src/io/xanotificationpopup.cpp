#include "xanotificationpopup.h"

#include "logcategories.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace {
const int kWidth = 360;
const int kCloseBox = 16;
}

XAOfficePopupWindow::XAOfficePopupWindow(const QIcon &icon, const QString &title, const QString &subtitle,
                                         const QString &content, int msecsOnScreen, bool closeBox)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_title(title)
    , m_subtitle(subtitle)
    , m_content(content)
    , m_msecsOnScreen(msecsOnScreen)
    , m_closeBox(closeBox)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedWidth(kWidth);

    auto *layout = new QHBoxLayout(this);
    auto *iconLabel = new QLabel(this);
    if (icon.isNull())
        iconLabel->hide();
    else
        iconLabel->setPixmap(icon.pixmap(48, 48));
    layout->addWidget(iconLabel, 0, Qt::AlignTop);

    auto *texts = new QVBoxLayout;
    auto *titleLabel = new QLabel(title, this);
    titleLabel->setTextFormat(Qt::PlainText);
    QFont bold = titleLabel->font();
    bold.setBold(true);
    titleLabel->setFont(bold);
    titleLabel->setVisible(!title.isEmpty());
    auto *subtitleLabel = new QLabel(subtitle, this);
    subtitleLabel->setTextFormat(Qt::PlainText);
    // The content is the user's own text: shown escaped, as rich text whose links open outside.
    QString html = content.toHtmlEscaped();
    html.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    auto *contentLabel = new QLabel(html, this);
    contentLabel->setTextFormat(Qt::RichText);
    contentLabel->setOpenExternalLinks(true);
    contentLabel->setWordWrap(true);
    texts->addWidget(titleLabel);
    texts->addWidget(subtitleLabel);
    texts->addWidget(contentLabel);
    layout->addLayout(texts, 1);
}

XAOfficePopupWindow *XAOfficePopupWindow::showNotificationPopup(const QIcon &icon, const QString &title,
                                                                const QString &subtitle, const QString &content,
                                                                int msecsOnScreen, bool closeBox)
{
    auto *popup = new XAOfficePopupWindow(icon, title, subtitle, content, msecsOnScreen, closeBox);
    popup->adjustSize();
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        popup->move(area.right() - popup->width() - 16, area.bottom() - popup->height() - 16);
    }
    popup->show();
    if (msecsOnScreen >= 0)
        QTimer::singleShot(msecsOnScreen, popup, &QWidget::close);
    qCDebug(lcIo) << "notification shown for" << msecsOnScreen << "ms";
    return popup;
}

QRect XAOfficePopupWindow::closeBoxRect() const
{
    return QRect(width() - kCloseBox - 4, 4, kCloseBox, kCloseBox);
}

void XAOfficePopupWindow::mousePressEvent(QMouseEvent *event)
{
    if (m_closeBox && closeBoxRect().contains(event->pos())) {
        close();
        return;
    }
    emit popupClicked(this);
}

void XAOfficePopupWindow::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (!m_closeBox)
        return;
    QPainter painter(this);
    const QRect box = closeBoxRect().adjusted(4, 4, -4, -4);
    painter.drawLine(box.topLeft(), box.bottomRight());
    painter.drawLine(box.topRight(), box.bottomLeft());
}
