#pragma once

#include <QString>
#include <QStringList>

// Cuts comma-separated text into records of fields. A doubled double quote inside quotes is one
// quote, a lone one switches quoting; outside quotes a comma ends a field and a line feed or form
// feed (with one more right after it) ends the record. Carriage returns stay in the field.
class CsvRecordReader
{
public:
    // Reads the record that starts at position and moves position past it. openQuote (when given)
    // tells whether the text ended inside a quoted field, which then holds the whole rest of it.
    static QStringList parseRecord(const QString &text, int &position, bool *openQuote = nullptr);

private:
    CsvRecordReader() = delete;
};
