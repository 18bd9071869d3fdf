#pragma once

#include "userprompt.h"
#include "xaqmlutil.h"

#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <functional>

class QEventLoop;
class QQmlEngine;

// The one way native code asks the user something: it drives the dialog functions of the main
// window's QML root and waits in a nested event loop for the answer. Callers make one bridge per
// request; the layers below reach it through UserPrompt.
class XAQMLHelper : public QObject, public UserPrompt, public XAQmlUtil
{
    Q_OBJECT
public:
    enum DialogKind { MessageDialog, InputDialog, RatingDialog };

    // The texts of a message request, handed to the native stand-in below.
    struct DialogTexts
    {
        QString title, text, informativeText, detailedText, infoButtonLabel, cancelButtonLabel,
            confirmButtonLabel;
    };
    // Asks natively and returns a button code. Used for message requests only while no QML root
    // exists (the start-up installs one around the opening of the database).
    using NativeDialogFunction = std::function<int(const DialogTexts &texts)>;

    explicit XAQMLHelper(QObject *parent = nullptr);
    ~XAQMLHelper() override;

    // The QML root object of the main window; without one every request returns 0 at once. A root,
    // or a native stand-in, makes the bridge the UserPrompt of the whole program.
    static void setRootObject(QObject *root);
    static void registerAsUserPrompt();
    static void setNativeDialogFunction(NativeDialogFunction function);

    int execDialogForApplication(const QString &title, const QString &text, const QString &informativeText,
                                 const QString &detailedText, const QString &infoButtonLabel,
                                 const QString &cancelButtonLabel, const QString &confirmButtonLabel) override;
    int execInputForApplication(const QString &title, const QString &text, const QString &informativeText,
                                const QString &detailedText, const QString &infoButtonLabel,
                                const QString &cancelButtonLabel, const QString &confirmButtonLabel,
                                const QString &inputValue) override;
    int execRatingInputForApplication(const QString &title, const QString &text,
                                      const QString &informativeTextForLocalReview,
                                      const QString &informativeTextForAppStoreReview, const QString &replyText,
                                      const QString &detailedText, const QString &infoButtonLabel,
                                      const QString &cancelButtonLabel, const QString &confirmButtonLabel,
                                      const QString &reviewText, int initialRating) override;
    void quickInfoDialog(const QString &text, const QString &informativeText, const QString &buttonLabel) override;

    // Read after the request has returned.
    QString inputGetLastValue() override;
    QString ratingInputGetLastRatingValue() override;
    QString ratingInputGetLastReviewValue() override;
    QString ratingInputGetLastReplyValue() override;
    bool ratingInputGetLastRateOnAppStoreValue() override;

    static void showMyDayView();
    static void toggleMyDayView();

public slots:
    void dialogInfoButtonClicked();
    void dialogCancelButtonClicked();
    void dialogConfirmButtonClicked();
    void inputInfoButtonClicked();
    void inputCancelButtonClicked();
    void inputConfirmButtonClicked();
    void ratingInputInfoButtonClicked();
    void ratingInputCancelButtonClicked();
    void ratingInputConfirmButtonClicked();

private:
    int runRequest(DialogKind kind, const char *fillFunction, const QVariantList &fillArguments,
                   const char *showFunction, const QVariantList &showArguments);
    void finish(DialogKind kind, int result);
    QVariant callRootGetter(const char *function);

    QEventLoop *m_loop = nullptr;
    DialogKind m_kind = MessageDialog;
    int m_result = CancelButton;
    // Set by the first answer of a request; an answer given while the QML is still being prepared
    // (before the loop runs) must not leave the loop waiting for a second one.
    bool m_answered = false;
    // The root the open request talks to, so its answer resets the property it set.
    QPointer<QObject> m_requestRoot;
};
