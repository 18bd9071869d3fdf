#pragma once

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
// request. Also a few QML utilities used across the program.
class XAQMLHelper : public QObject
{
    Q_OBJECT
public:
    enum Button { CancelButton = 0, ConfirmButton = 1, InfoButton = 2 };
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

    // The QML root object of the main window; without one every request returns 0 at once.
    static void setRootObject(QObject *root);
    static QObject *rootObject();
    static void setNativeDialogFunction(NativeDialogFunction function);

    int execDialogForApplication(const QString &title, const QString &text, const QString &informativeText,
                                 const QString &detailedText, const QString &infoButtonLabel,
                                 const QString &cancelButtonLabel, const QString &confirmButtonLabel);
    int execInputForApplication(const QString &title, const QString &text, const QString &informativeText,
                                const QString &detailedText, const QString &infoButtonLabel,
                                const QString &cancelButtonLabel, const QString &confirmButtonLabel,
                                const QString &inputValue);
    int execRatingInputForApplication(const QString &title, const QString &text,
                                      const QString &informativeTextForLocalReview,
                                      const QString &informativeTextForAppStoreReview, const QString &replyText,
                                      const QString &detailedText, const QString &infoButtonLabel,
                                      const QString &cancelButtonLabel, const QString &confirmButtonLabel,
                                      const QString &reviewText, int initialRating);
    void quickInfoDialog(const QString &text, const QString &informativeText, const QString &buttonLabel);

    // Read after the request has returned.
    QString inputGetLastValue();
    QString ratingInputGetLastRatingValue();
    QString ratingInputGetLastReviewValue();
    QString ratingInputGetLastReplyValue();
    bool ratingInputGetLastRateOnAppStoreValue();

    static QString getPathFromQMLFolder(const QString &filename, bool includeURLDescriptor = false);
    static void hideAllPicker();
    static void setAppImportPath(QQmlEngine *engine);
    static void showMyDayView();
    static void toggleMyDayView();
    static QPixmap createReflectedPixmap(const QString &fileName);

    // The first object named name below root at any depth (QObject children, and for a window the
    // items of its content item); null when there is none.
    static QObject *findDescendant(QObject *root, const QString &name);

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
