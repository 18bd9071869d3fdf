#pragma once

#include "userprompt.h"

#include <QEventLoop>
#include <QObject>
#include <QPointer>
#include <QQueue>
#include <QStringList>
#include <QTimer>
#include <QVariant>
#include <functional>

// Stands in for the main window's QML root: records each dialog and answers it with the next
// scripted button (1 confirm, 0 cancel, 2 info), as the QML would after the user clicked. Below the
// application it answers through UserPrompt itself once installed: install() while the root is
// alive, uninstall() (or its end) afterwards.
class FakeDialogRoot : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *messageDialogHandler MEMBER m_handler)
public:
    struct Shown
    {
        QString title, text, informativeText, detailedText, info, cancel, confirm;
    };

    QList<int> answers;
    QList<Shown> shown;
    // Runs right before a dialog is answered (tests use it to change the scene, e.g. settings).
    std::function<void(int)> beforeAnswer;

    Q_INVOKABLE void prepMessageDialog(const QVariant &title, const QVariant &text, const QVariant &informativeText,
                                       const QVariant &detailedText)
    {
        shown.append({ title.toString(), text.toString(), informativeText.toString(), detailedText.toString(), {}, {}, {} });
    }

    Q_INVOKABLE void showMessageDialogWithButtons(const QVariant &info, const QVariant &cancel, const QVariant &confirm)
    {
        const int answer = takeAnswer(info.toString(), cancel.toString(), confirm.toString());
        QPointer<QObject> handler = m_handler;
        QTimer::singleShot(0, this, [this, handler, answer] {
            if (beforeAnswer)
                beforeAnswer(answer);
            if (!handler)
                return;
            const char *slot = answer == 1 ? "dialogConfirmButtonClicked"
                : answer == 2              ? "dialogInfoButtonClicked"
                                           : "dialogCancelButtonClicked";
            QMetaObject::invokeMethod(handler, slot);
        });
    }

    ~FakeDialogRoot() override { uninstall(); }

    void install()
    {
        m_installed = true;
        QPointer<FakeDialogRoot> root(this);
        UserPrompt::setFactory([root] { return std::make_unique<Prompt>(root); });
    }
    void uninstall()
    {
        if (m_installed)
            UserPrompt::setFactory(nullptr);
        m_installed = false;
    }

private:
    // One request as the dialog bridge makes it of this root: a message is recorded and answered
    // once the event loop runs; other kinds find no dialog and are cancelled, as is a second
    // request while one is open.
    class Prompt : public UserPrompt
    {
    public:
        explicit Prompt(QPointer<FakeDialogRoot> root)
            : m_root(std::move(root))
        {
        }
        int execDialogForApplication(const QString &title, const QString &text, const QString &informativeText,
                                     const QString &detailedText, const QString &infoButtonLabel,
                                     const QString &cancelButtonLabel, const QString &confirmButtonLabel) override
        {
            static bool open = false;
            if (!m_root || open)
                return CancelButton;
            m_root->prepMessageDialog(title, text, informativeText, detailedText);
            const int answer = m_root->takeAnswer(infoButtonLabel, cancelButtonLabel, confirmButtonLabel);
            open = true;
            QEventLoop loop;
            QTimer::singleShot(0, &loop, [this, answer, &loop] {
                if (m_root && m_root->beforeAnswer)
                    m_root->beforeAnswer(answer);
                loop.quit();
            });
            loop.exec();
            open = false;
            return answer == 1 ? ConfirmButton : answer == 2 ? InfoButton : CancelButton;
        }
        int execInputForApplication(const QString &, const QString &, const QString &, const QString &,
                                    const QString &, const QString &, const QString &, const QString &) override
        {
            return CancelButton;
        }
        int execRatingInputForApplication(const QString &, const QString &, const QString &, const QString &,
                                          const QString &, const QString &, const QString &, const QString &,
                                          const QString &, const QString &, int) override
        {
            return CancelButton;
        }
        void quickInfoDialog(const QString &text, const QString &informativeText, const QString &buttonLabel) override
        {
            execDialogForApplication(text, text, informativeText, QString(), QString(), QString(), buttonLabel);
        }
        QString inputGetLastValue() override { return QString(); }
        QString ratingInputGetLastRatingValue() override { return QString(); }
        QString ratingInputGetLastReviewValue() override { return QString(); }
        QString ratingInputGetLastReplyValue() override { return QString(); }
        bool ratingInputGetLastRateOnAppStoreValue() override { return false; }

    private:
        QPointer<FakeDialogRoot> m_root;
    };

    int takeAnswer(const QString &info, const QString &cancel, const QString &confirm)
    {
        if (!shown.isEmpty()) {
            shown.last().info = info;
            shown.last().cancel = cancel;
            shown.last().confirm = confirm;
        }
        return answers.isEmpty() ? 0 : answers.takeFirst();
    }

    QObject *m_handler = nullptr;
    bool m_installed = false;
};
