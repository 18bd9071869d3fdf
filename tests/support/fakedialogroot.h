#pragma once

#include <QObject>
#include <QPointer>
#include <QQueue>
#include <QStringList>
#include <QTimer>
#include <QVariant>
#include <functional>

// Stands in for the main window's QML root: records each dialog and answers it with the next
// scripted button (1 confirm, 0 cancel, 2 info), as the QML would after the user clicked.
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
        if (!shown.isEmpty()) {
            shown.last().info = info.toString();
            shown.last().cancel = cancel.toString();
            shown.last().confirm = confirm.toString();
        }
        const int answer = answers.isEmpty() ? 0 : answers.takeFirst();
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

private:
    QObject *m_handler = nullptr;
};
