#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QEventLoop;

// The one way native code asks the user something: it drives the dialog functions of the main
// window's QML root and waits in a nested event loop for the answer.
class XAQMLHelper : public QObject
{
    Q_OBJECT
public:
    enum Button { CancelButton = 0, ConfirmButton = 1, InfoButton = 2 };

    explicit XAQMLHelper(QObject *parent = nullptr);
    ~XAQMLHelper() override;

    // The QML root object of the main window; without one every dialog returns 0 at once.
    static void setRootObject(QObject *root);
    static QObject *rootObject();

    int execDialogForApplication(const QString &title, const QString &text, const QString &informativeText,
                                 const QString &detailedText, const QString &infoButtonLabel,
                                 const QString &cancelButtonLabel, const QString &confirmButtonLabel);
    void quickInfoDialog(const QString &text, const QString &informativeText, const QString &buttonLabel);

public slots:
    void dialogConfirmButtonClicked();
    void dialogCancelButtonClicked();
    void dialogInfoButtonClicked();

private:
    void finish(int result);

    QEventLoop *m_loop = nullptr;
    int m_result = CancelButton;
    // Set by the first answer of a request; an answer given while the QML is still being prepared
    // (before the loop runs) must not leave the loop waiting for a second one.
    bool m_answered = false;
    // The root the open request talks to, so its answer resets the property it set.
    QPointer<QObject> m_requestRoot;
};
