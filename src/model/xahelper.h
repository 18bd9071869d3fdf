#pragma once

#include "xabasehelper.h"

#include <QDate>
#include <QDateTime>
#include <QFont>
#include <QIcon>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class QLocale;
class QPainter;

// Static helpers shared by every subsystem; never instantiated.
class ActionModel;
class QDropEvent;
class QModelIndex;

// Dates and uids come from XABaseHelper; the texts, fonts, colours and drops of the views here.
class XAHelper : public QObject, public XABaseHelper
{
    Q_OBJECT
public:
    static QString sqlDateToLocalSQLDate(const QString &sqlString);
    static QString sqlDateToLocaleString(const QString &sqlString, bool timeOnly = false, bool dateOnly = false);
    static QString sqlDateToShortDateString(const QString &sqlString);
    // The locale's short time without seconds (some locales' short form, C's among them, has them).
    static QString shortTimeText(const QTime &time, const QLocale &locale);
    // The pattern shortTimeText formats with.
    static QString shortTimeFormat(const QLocale &locale);
    static QString getLocaleTimeZoneOffset();
    static QString convertLocaleDateToSQLNotation(const QString &localeDate);
    static QString convertLocaleTimeToSQLNotation(const QString &localeTime);

    static QString readableDurationText(const QString &duration, bool compact);

    // Repeat rules.
    static QString repeatPatternText(const QString &rule);
    static bool repeatsInTimespan(const QDateTime &start, const QDateTime &end, const QString &rule,
                                  const QDateTime &from, const QDateTime &till,
                                  QDateTime *occurrence = nullptr, bool exclusive = false);
    // The same search with the window opening at the local midnight of fromDate, without making
    // that local date-time (each one asks the time zone).
    static bool repeatsFromDate(const QDateTime &start, const QDateTime &end, const QString &rule,
                                const QDate &fromDate, const QDateTime &till, QDateTime *occurrence);

    // A rule read once, for searches that walk dates only.
    struct RepeatRule
    {
        char type = 0;    // 'd', 'w', 'm' or 'y'; 0 when the rule can never give a date
        int interval = 0;
        int mode = 0;     // monthly and yearly: 0 a day of the month, 1..5 the nth weekday
        int month = 0;    // yearly: 0..11
        int value = 0;    // day of the month (0-based) or weekday (0 Sunday)
        quint8 weekdays = 0; // weekly: bit n for weekday n (0 Sunday)
        bool usable() const { return type != 0; }
    };
    static RepeatRule repeatRule(const QString &rule);
    // The date the search of repeatsInTimespan finds, counted from the start's date: the first one
    // not before lowerDate (after it when exclusive), or an invalid date when the walk passes
    // upperDate (tillDate for the weeks of a weekly rule) or its pass limit first. On upperDate
    // itself lateOnUpperDay tells whether the start's time of day lies after the upper bound.
    static QDate repeatSearchDate(const RepeatRule &rule, const QDate &startDate, const QDate &lowerDate, bool exclusive,
                                  const QDate &upperDate, const QDate &tillDate, const std::function<bool()> &lateOnUpperDay);

    // The UI scale factor of the settings and the primary screen, read anew on every call.
    static qreal uiScaleFactor();

    // Fonts of the native views, read from the settings on every call. Sizes are pixel sizes
    // before scaling; -1 asks for the configured size.
    static QString defaultFontFamily();
    static QFont sectionHeaderFontWithSize(int size);
    static QFont topLevelFontWithSize(int size);
    static QFont taskGroupFontWithSize(int size);
    static QFont singleTaskFontWithSize(int size);
    static QFont fallbackFontWithSize(int size);
    static QString notesFontName();
    static int notesFontSize(int size);
    static QFont notesFontWithSettings(int size);
    static QFont fontForCalendar(bool dense, int sizeStep, bool light);

    // Colour markers 0..7, read by their low four bits.
    static QString colorNameForIndex(int index);
    static QString htmlColorForIndex(int index);
    static QIcon createColorIcon(const QString &color, bool framed);

    // Translated labels.
    static QString displayNameForProtectionLevel(int level);
    // "L3: Confidential", in the language's punctuation.
    static QString protectionLevelCaption(int level);
    static QString getMonthNameForDate(const QDate &date);
    static QString getWeekdayNameForDate(const QDate &date);
    static QString getShortDayNameForDate(const QDate &date);
    // The first day of the week that holds date, the week beginning on the locale's first weekday:
    // This Week and the filter bar's week are this week, seven days.
    static QDate firstDayOfWeek(const QDate &date);

    // "date[ time[ AM/PM]]" in the user's locale to "yyyy-MM-dd HH:mm:ss +HHMM" with the local offset.
    static QString localeDateTimeToSQLNotation(const QString &localeDateTime);
    // Puts value into the low four bits of a project's view settings, keeping the bits above.
    static int mergeViewSettingsLowBits(int value, int oldViewSettings);

    // Resource path of a library entry's icon (item type "C" context, "R" review entry, "I" task,
    // anything else a project); empty when the entry has no icon.
    static QString qmlIconPathForItem(const QString &uid, const QString &itemType, const QString &typeOfItem,
                                      const QString &flagged, bool small, bool white);
    static QIcon applicationIcon();

    static QString htmlEscaped(const QString &text);
    static QString dbEscapedString(const QString &text);
    // LIKE pattern that finds the text anywhere, its wildcards taken literally: use with escape '!'.
    static QString likeAnywherePattern(const QString &text);
    // The same for a note's stored HTML, which must match where the note's text holds the text: a
    // character HTML may write as an entity ('&' is kept, every entity holds one), and a blank, as a
    // tag may stand beside it, match anything.
    static QString likeAnywherePatternInMarkup(const QString &text);
    // LIKE patterns end at a NUL character, so a search text holding one is matched whole and
    // literally instead: true where one of the expressions contains the text (ASCII letters in
    // either case); nothing on PostgreSQL, whose texts never hold a NUL. Appends its values to binds.
    static bool searchNeedsLiteralMatch(const QString &text);
    static QString literalSearchCondition(const QStringList &expressions, const QString &text, bool postgres,
                                          QVariantList &binds);
    static QString decodeURLEscapes(const QString &text);
    static QString firstLinesOfText(const QString &text, int lineCount);
    // A title made from outside text (a mail header, a dropped text): every line break and other
    // control character becomes a blank, so the title is one line.
    static QString singleLineText(const QString &text);
    // What a row, card, pill, tool tip or preview lays out of a stored text, whatever its size: its
    // first maxLines lines and at most maxChars characters, with "\u2026" where it was cut. Only
    // the part kept is read.
    static constexpr int kShownTextChars = 2000;
    static QString shownText(const QString &text, int maxLines = 1, int maxChars = kShownTextChars);
    // One file-name component: no folder parts, no characters file systems refuse, no leading dots.
    static QString cleanFileNameComponent(const QString &name);

    // Due state: without a second date 0 (now or later) or 1 (earlier than now); with one,
    // 3 when the date is earlier than the second date, else 2.
    static int dateStateForDates(const QString &sqlDate, const QString &secondSqlDate = QString());

    // Paints a rounded box with the text for printed lists; a one-character text also gets a
    // badge cell. scaleStep multiplies every margin. Returns the size of the box.
    static QSize drawTaskBox(QPainter *painter, const QFont &font, const QRect &rect, const QString &text,
                             bool highlighted, bool selected, int scaleStep);
    // The same box with a badge of its own in front of the text, when badge is one character.
    static QSize drawTaskBox(QPainter *painter, const QFont &font, const QRect &rect, const QString &badge,
                             const QString &text, bool highlighted, bool selected, int scaleStep);

    // Shared projects and mail (the task model does the work).
    static bool isProjectReadOnly(ActionModel *model, bool displayWarningDialog, const QString &uid);
    static void sendItemByEmail(const QModelIndex &item);

    // Drops and moves onto a task model (the model does the work).
    static QString addNewDropItemWithURL(const QModelIndex &index, int dropInSegment, ActionModel *actionmodel,
                                         const QString &lastSelectionUID, int loadflag, const QString &title,
                                         const QString &urlstring, const QDateTime &reviewDropDate);
    static QModelIndex processTextDropOnIndex(QDropEvent *event, const QModelIndex &droptargetIndex, int dropInSegment,
                                              ActionModel *actionmodel, const QString &lastSelectionUID, int loadflag,
                                              const QDateTime &reviewDropDate, const QString &reviewDuration);
    static QModelIndex processURLDropOnIndex(QDropEvent *event, const QModelIndex &droptargetIndex, int dropInSegment,
                                             ActionModel *actionmodel, const QString &lastSelectionUID, int loadflag,
                                             const QDateTime &reviewDropDate, const QString &reviewDuration);
    static bool moveUIDListToIndex(const QStringList &uidlist, const QModelIndex &droptargetIndex, int dropInSegment,
                                   ActionModel *actionmodel);
    static QStringList moveUIDListToProject(const QStringList &taskuidlist, const QString &projectuid,
                                            ActionModel *actionmodel, bool resetInformOnProgress);
    static int getIndexDepth(const QModelIndex &index);

private:
    XAHelper() = delete;
    // Either from or, when valid, fromDate opens the window.
    static bool repeatSearch(const QDateTime &start, const QDateTime &end, const QString &rule, const QDateTime &from,
                             const QDate &fromDate, const QDateTime &till, QDateTime *occurrence, bool exclusive);
};
