#pragma once

#include <QObject>
#include <QString>

class QDropEvent;

// Reads one dropped URL or text: the title a new task gets from it, the local file it names and,
// for a mail file, the mail's text. Parses at construction and never fails; files are only read.
class XAImportHelper : public QObject
{
    Q_OBJECT
public:
    enum Kind { KindNone = 0, KindMail = 1, KindCard = 2 };
    // A mail's text becomes the note up to this many characters; the whole mail stays in its file.
    static constexpr int kMaxNoteChars = 64 * 1024;

    explicit XAImportHelper(const QString &text, QDropEvent *event = nullptr, QObject *parent = nullptr);

    QString getTitle() const { return m_title; }
    QString getBodyText() const { return m_body; }
    bool hasBodyText() const { return !m_body.isEmpty(); }
    // The local path, without any URL prefix; empty when the text names no file.
    QString getFilePath() const { return m_filePath; }
    // A file or folder is there (asked anew on each call).
    bool localFileExists() const;
    int kind() const { return m_kind; }

    // The title is one line: line breaks of the text or a mail's subject become blanks.
    void parseURL(const QString &text);
    // A mail file: title "MAIL: " + subject, body its text (the text of an HTML mail without its markup),
    // at most kMaxNoteChars of it, with a line saying so where it was shortened.
    void parseEMLFile(const QString &path);
    void parseVCFFile(const QString &path);

    // The note of a mail's text: CR LF as line feeds, trimmed, bounded; cutBefore: the text given is
    // already a part.
    static QString mailNote(const QString &text, bool cutBefore);

    // Makes this the reader of the texts and files dropped on the task model.
    static void installAsDropReader();

private:
    void readURL(const QString &text);
    void parseLocalFile(const QString &path);

    QString m_title;
    QString m_body;
    QString m_filePath;
    int m_kind = KindNone;
};
