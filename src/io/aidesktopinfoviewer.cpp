/*
 * Shows one line of text in a frameless panel that stays on top and closes by itself. showMessage
 * builds a parentless viewer, and showToFade sets the text, shows the panel and starts the timer
 * that ends in fadeOut. Closing deletes the viewer, so a pointer from showMessage is valid only
 * until then.
 */
#include "aidesktopinfoviewer.h"

#include "xahelper.h"
#include "xatheme.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace {
const int kWidth = 680;
const int kHeight = 100;
// Room the rounded border leaves for the text.
const int kTextWidth = kWidth - 40;
}

AIDesktopInfoViewer::AIDesktopInfoViewer(QWidget *parent, const QString &text)
    : QWidget(parent)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    setGeometry(panelGeometry(screen ? screen->geometry() : QRect(0, 0, 1024, 768)));

    m_label = new QLabel(this);
    m_label->setTextFormat(Qt::PlainText);
    m_label->setMinimumSize(kWidth, kHeight);
    m_label->setAlignment(Qt::AlignCenter);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addStretch();
    layout->addWidget(m_label, 0, Qt::AlignCenter);
    layout->addStretch();

    setStyleSheet(QStringLiteral("QFrame { background:transparent; } QLabel { background: rgba(0,0,0,180); color: white; "
                                 "border-radius: 10px; border-color: white; border-width: 1px; border-style: inset; }"));
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setText(text);
}

void AIDesktopInfoViewer::setText(const QString &text)
{
    m_text = text;
    // One line in the panel: a long name (of a project, say) is cut at its end, not on both sides.
    m_label->setText(QFontMetrics(m_label->font()).elidedText(XAHelper::shownText(text), Qt::ElideRight, kTextWidth));
}

AIDesktopInfoViewer::~AIDesktopInfoViewer() = default;

QRect AIDesktopInfoViewer::panelGeometry(const QRect &screen)
{
    // Dividing by 2.3 places the panel left of the centre: on a 1920 by 1080 screen x is 1240 /
    // 2.3 = 539, not 620, and y is 490.
    return QRect(screen.x() + int((screen.width() - kWidth) / 2.3), screen.y() + (screen.height() - kHeight) / 2,
                 kWidth, kHeight);
}

void AIDesktopInfoViewer::setLabelFont(const QFont &font)
{
    m_label->setFont(font);
    // The cut depends on the font's width, so it is redone from the full text in m_text; the label
    // may hold a shortened one.
    setText(m_text);
}

QString AIDesktopInfoViewer::text() const
{
    // The text as shown, with an ellipsis when it was cut.
    return m_label->text();
}

void AIDesktopInfoViewer::showToFade(const QString &text)
{
    if (!text.isEmpty())
        setText(text);
    show();
    // The delay is read here, so setFadeDelay must come first. With this as the timer's context,
    // no call arrives once the viewer is gone.
    QTimer::singleShot(m_fadeDelay, this, &AIDesktopInfoViewer::fadeOut);
}

void AIDesktopInfoViewer::fadeOut()
{
    close();
}

AIDesktopInfoViewer *AIDesktopInfoViewer::showMessage(const QString &text, int pixelSize)
{
    auto *viewer = new AIDesktopInfoViewer(nullptr, tr("Info Panel"));
    if (pixelSize > 0) {
        XATheme theme;
        viewer->setLabelFont(theme.ultraLightFont(pixelSize));
    }
    viewer->showToFade(text);
    return viewer;
}
