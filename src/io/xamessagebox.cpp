#include "xamessagebox.h"

#include <QFont>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const int kWidth = 456;
const int kMinimumHeight = 148;
// Estimated width of the text column: 456 less the icon's 72 and the gaps of 10 and 20 leaves 354,
// and the layout's margins take a part of that.
const int kTextWidth = 330;

// Returned by reference, so setAnswerer() replaces the very function that exec() tests; it is
// empty until then.
XAMessageBox::Answerer &answerer()
{
    static XAMessageBox::Answerer function;
    return function;
}
}

XAMessageBox::XAMessageBox(QWidget *parent)
    : QDialog(parent)
{
    setStyleSheet(QStringLiteral("QDialog {background: white;}"));
    setWindowModality(Qt::WindowModal);
    setModal(true);
    setSizeGripEnabled(false);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setWindowIcon(QIcon(QStringLiteral(":/Checkmark16blue.png")));

    m_iconLabel = new QLabel(this);
    m_iconLabel->setFixedSize(72, 72);
    m_iconLabel->setPixmap(QPixmap(QStringLiteral(":/IC/icons/DialogIcon72px.png")));

    m_titleLabel = new QLabel(tr("Title"), this);
    QFont titleFont(QStringLiteral("Open Sans"), 10);
    titleFont.setWeight(QFont::Black);
    m_titleLabel->setFont(titleFont);
    m_titleLabel->setMargin(0);
    m_titleLabel->setIndent(0);
    // A title longer than the line, as some translations are, takes a second one.
    m_titleLabel->setWordWrap(true);
    QSizePolicy titlePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    titlePolicy.setHeightForWidth(true);
    m_titleLabel->setSizePolicy(titlePolicy);

    m_informativeLabel = new QLabel(tr("Informative Text"), this);
    m_informativeLabel->setFont(QFont(QStringLiteral("Open Sans"), 9));
    m_informativeLabel->setWordWrap(true);
    m_informativeLabel->setMargin(0);
    m_informativeLabel->setIndent(0);
    // Its height follows its width, so a wrapped text is given all its lines.
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    policy.setHeightForWidth(true);
    m_informativeLabel->setSizePolicy(policy);
    m_informativeLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_confirmButton = new QPushButton(QStringLiteral("B1"), this);
    m_confirmButton->setDefault(true);
    connect(m_confirmButton, &QPushButton::clicked, this, &QDialog::accept);
    m_infoButton = new QPushButton(QStringLiteral("B2"), this);
    // Push buttons in a dialog are auto-default and would take Enter when focused; turned off here
    // and for cancel.
    m_infoButton->setAutoDefault(false);
    // Hidden explicitly, or it would appear together with the dialog; setInfoButtonText() shows
    // it. The cancel button works the same way, while confirm is visible from the start.
    m_infoButton->hide();
    connect(m_infoButton, &QPushButton::clicked, this, &XAMessageBox::infoButtonClicked);
    m_cancelButton = new QPushButton(QStringLiteral("B3"), this);
    m_cancelButton->setAutoDefault(false);
    m_cancelButton->hide();
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto *left = new QVBoxLayout;
    left->addSpacing(16);
    left->addWidget(m_iconLabel);
    left->addStretch(100);
    auto *right = new QVBoxLayout;
    right->addSpacing(20);
    right->addWidget(m_titleLabel);
    right->addWidget(m_informativeLabel, 100);
    auto *top = new QHBoxLayout;
    top->addLayout(left);
    top->addSpacing(10);
    top->addLayout(right, 100);
    top->addSpacing(20);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_infoButton);
    // The stretch keeps info at the left edge and pushes cancel and confirm to the right.
    buttons->addStretch(100);
    buttons->addWidget(m_cancelButton);
    buttons->addWidget(m_confirmButton);
    buttons->addSpacing(20);
    auto *whole = new QVBoxLayout(this);
    whole->addLayout(top);
    whole->addLayout(buttons);
    whole->addSpacing(12);

    setFixedWidth(kWidth);
    updateHeight();
}

XAMessageBox::~XAMessageBox() = default;

// Does not measure the height; showEvent() does that before the box appears.
void XAMessageBox::setText(const QString &text)
{
    m_titleLabel->setText(text);
}

void XAMessageBox::setInformativeText(const QString &text, Qt::TextFormat format)
{
    // Set on every call, so a plain-text call does not carry over to a later one that leaves the
    // format out.
    m_informativeLabel->setTextFormat(format);
    m_informativeLabel->setText(text);
    updateHeight();
}

void XAMessageBox::setConfirmButtonText(const QString &text)
{
    m_confirmButton->setText(text);
    m_confirmButton->show();
}

void XAMessageBox::setInfoButtonText(const QString &text)
{
    m_infoButton->setText(text);
    m_infoButton->show();
}

void XAMessageBox::setCancelButtonText(const QString &text)
{
    m_cancelButton->setText(text);
    m_cancelButton->show();
}

QString XAMessageBox::text() const
{
    return m_titleLabel->text();
}

QString XAMessageBox::informativeText() const
{
    return m_informativeLabel->text();
}

void XAMessageBox::updateHeight()
{
    // At least what the layout needs at the box's width, so that no font cuts the text off.
    int height = qMax(kMinimumHeight, m_informativeLabel->heightForWidth(kTextWidth) + 100);
    if (layout()) {
        // Drops the cached size hints, so that the new texts are measured.
        layout()->invalidate();
        height = qMax(height, layout()->totalHeightForWidth(kWidth));
    }
    setFixedHeight(height);
}

void XAMessageBox::showEvent(QShowEvent *event)
{
    // Laid out now with the fonts it is shown in.
    updateHeight();
    QDialog::showEvent(event);
}

int XAMessageBox::exec()
{
    // With an answerer the box is not shown by this call, and the function's return value stands
    // as the result.
    if (answerer())
        return answerer()(this);
    return QDialog::exec();
}

void XAMessageBox::setAnswerer(Answerer function)
{
    answerer() = std::move(function);
}

void XAMessageBox::infoButtonClicked()
{
    // Closes the box with 2, since accept() and reject() can only give 1 and 0.
    done(InfoChosen);
}
