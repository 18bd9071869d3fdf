/*
 * Answers the program's prompts without a user, so code that asks or tells something runs on
 * without waiting. The question overrides return a cancel and the getters give empty or false
 * values, while the notice override appends to static lists. Those lists belong to the classes,
 * not to an instance, and nothing here empties them, so a test that counts notices has to clear
 * them first.
 */
#pragma once

#include "userprompt.h"

#include <QStringList>

// Records the texts of the notices the program shows; every question is cancelled.
class NoticeRecorder : public UserPrompt
{
public:
    static inline QStringList s_notices;
    int execDialogForApplication(const QString &, const QString &, const QString &, const QString &, const QString &,
                                 const QString &, const QString &) override { return CancelButton; }
    int execInputForApplication(const QString &, const QString &, const QString &, const QString &, const QString &,
                                const QString &, const QString &, const QString &) override { return CancelButton; }
    int execRatingInputForApplication(const QString &, const QString &, const QString &, const QString &, const QString &,
                                      const QString &, const QString &, const QString &, const QString &, const QString &,
                                      int) override { return CancelButton; }
    void quickInfoDialog(const QString &text, const QString &, const QString &) override { s_notices << text; }
    QString inputGetLastValue() override { return QString(); }
    QString ratingInputGetLastRatingValue() override { return QString(); }
    QString ratingInputGetLastReviewValue() override { return QString(); }
    QString ratingInputGetLastReplyValue() override { return QString(); }
    bool ratingInputGetLastRateOnAppStoreValue() override { return false; }
};

// The same, with each notice's explanation kept beside it.
class ExplainedNotices : public NoticeRecorder
{
public:
    static inline QStringList s_explanations;
    void quickInfoDialog(const QString &text, const QString &informativeText, const QString &buttonLabel) override
    {
        // The base call keeps s_notices filled, so an index names the same notice in both lists as
        // long as they are cleared together.
        NoticeRecorder::quickInfoDialog(text, informativeText, buttonLabel);
        s_explanations << informativeText;
    }
};
