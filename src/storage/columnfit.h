#pragma once

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QString>

// Outside text (an import, a drop, a pulled record) held to the declared length of the column it
// goes to, where the database holds columns to it: PostgreSQL refuses a longer text and with it
// the whole batch, SQLite stores any length, so there nothing is cut. One per batch: it counts
// what it shortened, for one notice at the end.
class ColumnFit
{
    Q_DECLARE_TR_FUNCTIONS(ColumnFit)
public:
    explicit ColumnFit(const QSqlDatabase &db);

    // The column's limit in characters as the database counts them; 0 where none is kept.
    int limit(const QString &table, const QString &column) const;
    // The value within the column's limit; a cut one is counted.
    QString fitted(const QString &table, const QString &column, const QString &value);
    // The same for a record's name or a task's link: when cut, the whole text is added to wholeTexts,
    // to be kept at the start of the record's note (noteWith).
    QString fitted(const QString &table, const QString &column, const QString &value, QStringList *wholeTexts);
    // A column of people's text, which a pulled or copied record may have cut; the others hold
    // uids, codes and marks, which cut would name something else.
    static bool holdsFreeText(const QString &table, const QString &column);

    int shortened() const { return m_shortened; }
    // Says on screen once, after the caller is done, how many texts were shortened; nothing when none was.
    void tell() const;
    static QString toldText(int count);

    // At most characters characters (code points, as PostgreSQL counts them), never half a pair.
    static QString cut(const QString &text, int characters);
    static int characterCount(const QString &text);
    // The note with the whole texts before it, as plain text or as HTML.
    static QString noteWith(const QStringList &wholeTexts, const QString &note, bool html);

private:
    bool m_holds = false;
    int m_shortened = 0;
};
