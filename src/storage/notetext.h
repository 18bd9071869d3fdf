#pragma once

#include <QString>

class QSqlDatabase;

// The text a stored note shows, for a search to match in SQL. A formatted note is stored as Qt's
// rich-text HTML: its head, styles and scripts go with their contents, its tags go (a line break
// becomes one), the entities Qt writes are decoded. A note not starting like HTML stays as it is.
class NoteText
{
public:
    // Gives an SQLite connection note_text(note); false where it could not.
    static bool addFunctionTo(const QSqlDatabase &db);
    // SQL for the shown text of the note in expression: note_text() on SQLite; on PostgreSQL the
    // same worked out in SQL, with the few named entities and &#39; decoded.
    static QString sqlOf(const QString &expression, bool postgres);
};
