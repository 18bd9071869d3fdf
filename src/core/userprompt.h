#pragma once

#include <QString>

#include <functional>
#include <memory>

// How code below the interface asks the user something or tells them something: one prompt per
// request, made by the factory the program registers at start-up (the dialog bridge of the main
// window). Without one every request is answered with CancelButton at once and nothing shows.
class UserPrompt
{
public:
    enum Button { CancelButton = 0, ConfirmButton = 1, InfoButton = 2 };

    virtual ~UserPrompt() = default;

    // A message with up to three buttons; returns the button pressed.
    virtual int execDialogForApplication(const QString &title, const QString &text, const QString &informativeText,
                                         const QString &detailedText, const QString &infoButtonLabel,
                                         const QString &cancelButtonLabel, const QString &confirmButtonLabel) = 0;
    // The same with a text field; the text is read with inputGetLastValue() afterwards.
    virtual int execInputForApplication(const QString &title, const QString &text, const QString &informativeText,
                                        const QString &detailedText, const QString &infoButtonLabel,
                                        const QString &cancelButtonLabel, const QString &confirmButtonLabel,
                                        const QString &inputValue) = 0;
    // A rating with a review; its values are read with the ratingInput getters afterwards.
    virtual int execRatingInputForApplication(const QString &title, const QString &text,
                                              const QString &informativeTextForLocalReview,
                                              const QString &informativeTextForAppStoreReview, const QString &replyText,
                                              const QString &detailedText, const QString &infoButtonLabel,
                                              const QString &cancelButtonLabel, const QString &confirmButtonLabel,
                                              const QString &reviewText, int initialRating) = 0;
    // A notice with one button.
    virtual void quickInfoDialog(const QString &text, const QString &informativeText, const QString &buttonLabel) = 0;

    virtual QString inputGetLastValue() = 0;
    virtual QString ratingInputGetLastRatingValue() = 0;
    virtual QString ratingInputGetLastReviewValue() = 0;
    virtual QString ratingInputGetLastReplyValue() = 0;
    virtual bool ratingInputGetLastRateOnAppStoreValue() = 0;

    using Factory = std::function<std::unique_ptr<UserPrompt>()>;
    static void setFactory(Factory factory);
    static bool hasFactory();
    // A prompt for one request; never null.
    static std::unique_ptr<UserPrompt> create();
    // A notice shown once for all the same requests of one turn of the event loop (a command may
    // fail on many rows), after the caller is done: the dialog runs an event loop of its own, which
    // must not run while a transaction waits.
    static void tellOnce(const QString &text, const QString &informativeText, const QString &buttonLabel);
};
