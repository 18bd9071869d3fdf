/*
 * Hands out a prompt for each request from one replaceable factory, with a silent prompt as
 * fallback, so callers need no null check. One-off notices are queued on the event loop and
 * created only when their turn comes, with the factory registered at that moment.
 */
#include "userprompt.h"

#include <QSet>
#include <QTimer>

namespace {

// Created on first use, so registering a factory works even while other static objects are still
// being set up.
UserPrompt::Factory &factory()
{
    static UserPrompt::Factory instance;
    return instance;
}

// Stands in while nobody can be asked: every question is cancelled, every notice dropped.
class SilentPrompt : public UserPrompt
{
public:
    int execDialogForApplication(const QString &, const QString &, const QString &, const QString &, const QString &,
                                 const QString &, const QString &) override
    {
        return CancelButton;
    }
    int execInputForApplication(const QString &, const QString &, const QString &, const QString &, const QString &,
                                const QString &, const QString &, const QString &) override
    {
        return CancelButton;
    }
    int execRatingInputForApplication(const QString &, const QString &, const QString &, const QString &,
                                      const QString &, const QString &, const QString &, const QString &,
                                      const QString &, const QString &, int) override
    {
        return CancelButton;
    }
    void quickInfoDialog(const QString &, const QString &, const QString &) override {}
    QString inputGetLastValue() override { return QString(); }
    QString ratingInputGetLastRatingValue() override { return QString(); }
    QString ratingInputGetLastReviewValue() override { return QString(); }
    QString ratingInputGetLastReplyValue() override { return QString(); }
    bool ratingInputGetLastRateOnAppStoreValue() override { return false; }
};

} // namespace

void UserPrompt::setFactory(Factory factory)
{
    ::factory() = std::move(factory);
}

bool UserPrompt::hasFactory()
{
    return bool(::factory());
}

std::unique_ptr<UserPrompt> UserPrompt::create()
{
    if (::factory()) {
        // A factory may also return null, and the request then falls through to the silent prompt.
        if (std::unique_ptr<UserPrompt> prompt = ::factory()())
            return prompt;
    }
    return std::make_unique<SilentPrompt>();
}

void UserPrompt::tellOnce(const QString &text, const QString &informativeText, const QString &buttonLabel)
{
    static QSet<QString> pending;
    // The button label is not part of the key: two notices that differ only there count as one,
    // and the first label is shown.
    const QString key = text + QLatin1Char('\n') + informativeText;
    if (pending.contains(key))
        return;
    pending.insert(key);
    // The texts are captured by value because the caller's strings may be gone when the timer
    // fires.
    QTimer::singleShot(0, [=] {
        create()->quickInfoDialog(text, informativeText, buttonLabel);
        // Removed only after the dialog returns, so the same notice raised while it is open is
        // dropped, and a later one shows again.
        pending.remove(key);
    });
}
