#pragma once

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;

// The white message dialog of the desktop windows: the program's dialog icon, a bold title, an
// informative text and up to three buttons. exec() answers 1 for confirm, 2 for info and 0 for
// cancel, Escape or the window's close button.
class XAMessageBox : public QDialog
{
    Q_OBJECT
public:
    enum Answer { Cancelled = 0, Confirmed = 1, InfoChosen = 2 };

    explicit XAMessageBox(QWidget *parent = nullptr);
    ~XAMessageBox() override;

    void setText(const QString &text);
    // Plain text for texts that hold outside words (file names, server messages); by default a
    // text with markup is shown as rich text.
    void setInformativeText(const QString &text, Qt::TextFormat format = Qt::AutoText);
    void setConfirmButtonText(const QString &text);
    void setInfoButtonText(const QString &text);
    void setCancelButtonText(const QString &text);

    QString text() const;
    QString informativeText() const;
    QPushButton *confirmButton() const { return m_confirmButton; }
    QPushButton *infoButton() const { return m_infoButton; }
    QPushButton *cancelButton() const { return m_cancelButton; }

    int exec() override;

    // A test runs every box through this instead of a modal loop: it gets the box as the user
    // would see it and returns the answer. Empty runs boxes as usual.
    using Answerer = std::function<int(XAMessageBox *)>;
    static void setAnswerer(Answerer answerer);

public slots:
    void infoButtonClicked();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void updateHeight();

    QLabel *m_iconLabel = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_informativeLabel = nullptr;
    QPushButton *m_confirmButton = nullptr;
    QPushButton *m_infoButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
};
