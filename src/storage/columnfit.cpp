/*
 * Shortens texts to the declared length of their column on a PostgreSQL connection and passes them
 * through unchanged on other drivers. A caller makes one object for a batch and runs each value
 * through fitted(), which looks up the limit, cuts by characters and counts the cuts. tell()
 * reports that count at the end, while noteWith() puts collected originals ahead of a record's
 * note.
 */
#include "columnfit.h"

#include "logcategories.h"
#include "schemadefinition.h"
#include "userprompt.h"
#include "xadbhelper.h"

#include <QHash>
#include <QSet>

// Just the driver's name is consulted, so the connection need not be open and is not kept.
ColumnFit::ColumnFit(const QSqlDatabase &db)
    : m_holds(db.driverName() == QLatin1String("QPSQL"))
{
}

int ColumnFit::limit(const QString &table, const QString &column) const
{
    if (!m_holds)
        return 0;
    // The schema is parsed once per column asked for, not for each row of a batch.
    thread_local QHash<QString, int> known;
    // The column is lowered but the table is not: a table name in other letter case gets an entry
    // of its own. Each thread fills its own cache, so no lock is needed.
    const QString key = table + QLatin1Char('.') + column.toLower();
    auto it = known.constFind(key);
    if (it == known.constEnd())
        it = known.insert(key, SchemaDefinition::textLimit(table, column));
    return it.value();
}

QString ColumnFit::fitted(const QString &table, const QString &column, const QString &value)
{
    return fitted(table, column, value, nullptr);
}

QString ColumnFit::fitted(const QString &table, const QString &column, const QString &value, QStringList *wholeTexts)
{
    // With a limit of 3, two emoji and a letter take 5 units, pass the size test and are then
    // counted as 3 characters, so they stay whole.
    const int most = limit(table, column);
    // Fewer UTF-16 units than the limit are fewer characters too: no count for nearly every text.
    if (most <= 0 || value.size() <= most || characterCount(value) <= most)
        return value;
    ++m_shortened;
    qCInfo(lcStorage) << "a text for" << table << column << "shortened to" << most << "characters";
    if (wholeTexts)
        wholeTexts->append(value);
    return cut(value, most);
}

bool ColumnFit::holdsFreeText(const QString &table, const QString &column)
{
    // Entries must be lower case "table.column", or the lookup below misses them. The template
    // import asks here before it calls fitted(), so a column left out is not cut there.
    static const QSet<QString> columns = {
        QStringLiteral("aiitems.name"),           QStringLiteral("aiitems.location"),
        QStringLiteral("aiitems.consulted"),      QStringLiteral("aiitems.task_owner"),
        QStringLiteral("aiitems.url"),            QStringLiteral("aiprojects.name"),
        QStringLiteral("aiprojects.task_owner"),  QStringLiteral("aicontexts.subject"),
        QStringLiteral("aicontexts.location_name"), QStringLiteral("aicontexts.location_street"),
        QStringLiteral("aicontexts.location_city"), QStringLiteral("aicontexts.location_country"),
        QStringLiteral("aicontexts.location_state"), QStringLiteral("aicontexts.adr_name"),
        QStringLiteral("aicontexts.adr_lastname"), QStringLiteral("aicontexts.adr_company"),
        QStringLiteral("aicontexts.adr_division"), QStringLiteral("aicontexts.adr_team"),
        QStringLiteral("aicontexts.adr_street"),  QStringLiteral("aicontexts.adr_city"),
        QStringLiteral("aicontexts.adr_state"),   QStringLiteral("aicontexts.adr_country"),
        QStringLiteral("aiattachments.link"),     QStringLiteral("aiattachments.comment"),
        QStringLiteral("aiitemprogress.results"), QStringLiteral("aiitemprogress.nextsteps"),
        QStringLiteral("aiitempredecessors.comment"), QStringLiteral("aikanbanstreams.name"),
        QStringLiteral("aisyncmembers.name"),
    };
    return columns.contains(table + QLatin1Char('.') + column.toLower());
}

void ColumnFit::tell() const
{
    if (m_shortened == 0)
        return;
    UserPrompt::tellOnce(tr("Some texts were shortened."), toldText(m_shortened), tr("OK"));
}

QString ColumnFit::toldText(int count)
{
    // arg() belongs to the plural text alone; the singular has no place for a number.
    return count == 1 ? tr("A text was longer than the database takes and was shortened to fit. A shortened name "
                           "or link is kept whole at the start of its note.")
                      : tr("%1 texts were longer than the database takes and were shortened to fit. A shortened name "
                           "or link is kept whole at the start of its note.")
                            .arg(count);
}

QString ColumnFit::cut(const QString &text, int characters)
{
    // Cutting "a", an emoji and "b" to 2 characters moves at from 0 to 1 to 3, so the emoji's pair
    // stays together. A limit of zero or less gives an empty text.
    int taken = 0;
    int at = 0;
    while (at < text.size() && taken < characters) {
        // A pair is one character; a lone half is one too (it is stored as a replacement sign).
        at += text.at(at).isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate() ? 2 : 1;
        ++taken;
    }
    return text.left(at);
}

int ColumnFit::characterCount(const QString &text)
{
    // Must step exactly as cut() does, or fitted() would judge a text by another measure than it
    // cuts by.
    int count = 0;
    for (int at = 0; at < text.size(); ++count)
        at += text.at(at).isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate() ? 2 : 1;
    return count;
}

QString ColumnFit::noteWith(const QStringList &wholeTexts, const QString &note, bool html)
{
    if (wholeTexts.isEmpty())
        return note;
    if (!html)
        return note.isEmpty() ? wholeTexts.join(QStringLiteral("\n\n"))
                              : wholeTexts.join(QStringLiteral("\n\n")) + QStringLiteral("\n\n") + note;
    // Each text is converted before it is wrapped, as a "<" in it would otherwise be read as
    // markup. The note is appended untouched and must already be HTML.
    QString head;
    for (const QString &text : wholeTexts)
        head += QStringLiteral("<p>") + XADBHelper::textToHTML(text) + QStringLiteral("</p>");
    return head + note;
}
