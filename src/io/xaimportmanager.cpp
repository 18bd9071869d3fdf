#include "xaimportmanager.h"

#include "csvrecordreader.h"
#include "dbtransaction.h"
#include "domdocumentreader.h"
#include "logcategories.h"
#include "syncdispatcher.h"
#include "userprompt.h"
#include "xacustomschemehandler.h"
#include "xadbhelper.h"
#include "xahelper.h"
#include "zipentryreader.h"

#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QSet>
#include <QStandardPaths>
#include <QRegularExpression>
#include <QTextCodec>
#include <QTextStream>
#include <QUrl>
#include <QVector>
#include <QXmlStreamReader>

#include <cmath>

namespace {
constexpr int kCSVFieldCount = 11;
// The most an import reads of a file, or unpacks of an archive's document: real maps and exports
// are a few megabytes.
constexpr qint64 kMaxImportBytes = 64 * 1024 * 1024;
// The longest name, link, note (an HTML note as it is stored) or CSV field an import takes, in
// characters: far beyond any task's, and what a quotation mark left open makes of the rest of a file.
constexpr int kMaxImportTextChars = 1024 * 1024;

// Says on screen why an import brought nothing, as its error.
void showImportError(const QString &why)
{
    UserPrompt::create()->quickInfoDialog(XAImportManager::tr("Error"), why, XAImportManager::tr("Close"));
}

QString notStoredText()
{
    return XAImportManager::tr("The tasks could not be stored. Nothing was imported.");
}

// A map file read well that has no topic to become the project.
QString noTopicText(const QString &fileName)
{
    return XAImportManager::tr("\"%1\" was not imported: the map holds no topic.").arg(QFileInfo(fileName).fileName());
}

// The root element of a map file's document when it has the expected name; else a null element,
// and the reason is said on screen as the import's error.
QDomElement mapRoot(const QString &fileName, const QString &text, const QString &rootName, QDomDocument &document)
{
    QString message;
    DomDocumentReader::Refusal refusal = DomDocumentReader::Refusal::None;
    if (DomDocumentReader::read(text, document, &message, &refusal)) {
        const QDomElement root = document.documentElement();
        if (root.tagName() == rootName)
            return root;
        message = QStringLiteral("another document root");
    }
    qCWarning(lcIo).noquote() << "map not imported:" << message;
    const QString name = QFileInfo(fileName).fileName();
    const QString why = refusal == DomDocumentReader::Refusal::Declarations
        ? XAImportManager::tr("\"%1\" was not imported: it declares entities in its document type, which no map "
                              "file does.")
              .arg(name)
        : XAImportManager::tr("\"%1\" was not imported: it is no map file this program reads, or it is damaged.")
              .arg(name);
    showImportError(why);
    return QDomElement();
}

QString xmlText(const QDomNode &node)
{
    QString text;
    QTextStream stream(&text);
    node.save(stream, 4);
    stream.flush();
    return text;
}

// Other programs write a formatted node title as rich content of type NODE instead of TEXT.
bool isRichTitle(const QDomElement &richContent)
{
    return richContent.attribute(QStringLiteral("TYPE")).compare(QLatin1String("NODE"), Qt::CaseInsensitive) == 0;
}

// The node's TEXT, else the plain text of its rich title, on one line.
QString mindMapNodeTitle(const QDomElement &node)
{
    // A title is shown and edited on one line: a multi-line node would show only its first.
    const QString text = XAHelper::singleLineText(node.attribute(QStringLiteral("TEXT")));
    if (!text.isEmpty())
        return text;
    for (QDomElement rich = node.firstChildElement(QStringLiteral("richcontent")); !rich.isNull();
         rich = rich.nextSiblingElement(QStringLiteral("richcontent"))) {
        if (isRichTitle(rich))
            return XADBHelper::extractPlainTextFromHTML(xmlText(rich.firstChild()), true).simplified();
    }
    return QString();
}

QString firstDocumentsLocation()
{
    return QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation).value(0);
}

// The file's bytes. A file larger than an import reads is refused on screen; a device or pipe
// states no size and is read no further than past the bound.
bool readImportBytes(QFile &file, const QString &fileName, QByteArray *bytes)
{
    // A file too large by its stated size is not read at all, a smaller one to its end.
    const qint64 stated = file.isSequential() ? -1 : file.size();
    QByteArray data;
    if (stated <= kMaxImportBytes)
        data = file.read(stated < 0 ? kMaxImportBytes + 1 : stated + 1);
    if (stated > kMaxImportBytes || data.size() > kMaxImportBytes) {
        qCWarning(lcIo) << "file not imported: larger than" << kMaxImportBytes << "bytes";
        showImportError(XAImportManager::tr("\"%1\" was not imported: it is larger than %2 MB, the most an import "
                                            "reads.")
                            .arg(QFileInfo(fileName).fileName(), QString::number(kMaxImportBytes / (1024 * 1024))));
        return false;
    }
    *bytes = data;
    return true;
}

// The file's text in the encoding a byte order mark names, else UTF-8. A file that is not valid
// UTF-8 comes from a Windows export and is read whole in its code page: read as UTF-8, its letters
// would be stored as replacement characters.
bool readImportText(QFile &file, const QString &fileName, QString *text)
{
    QByteArray data;
    if (!readImportBytes(file, fileName, &data))
        return false;
    QTextCodec *codec = QTextCodec::codecForUtfText(data, nullptr);
    if (!codec) {
        QTextCodec::ConverterState state;
        *text = QTextCodec::codecForMib(106)->toUnicode(data.constData(), data.size(), &state);
        if (state.invalidChars == 0 && state.remainingChars == 0)
            return true;
        qCInfo(lcIo) << "import file is not UTF-8; read as windows-1252";
        codec = QTextCodec::codecForName("windows-1252");
    }
    // Without the code page (a Qt built without it) the bytes are at least kept as Latin-1.
    *text = codec ? codec->toUnicode(data) : QString::fromLatin1(data);
    // A mark read as text would be the first field's first character.
    if (text->startsWith(QChar(QChar::ByteOrderMark)))
        text->remove(0, 1);
    return true;
}

// An XML file's text in the encoding its writer gave it: a byte order mark, else the encoding its
// declaration names, else UTF-8. Empty when the encoding is unknown or the bytes are not valid in
// it: with characters replaced, the names would pass for the file's.
QString decodedXmlText(const QByteArray &data)
{
    QTextCodec *codec = QTextCodec::codecForUtfText(data, nullptr);
    if (!codec) {
        QXmlStreamReader declaration(data);
        const bool declared = declaration.readNext() == QXmlStreamReader::StartDocument
            && !declaration.documentEncoding().isEmpty();
        codec = QTextCodec::codecForName(declared ? declaration.documentEncoding().toLatin1() : QByteArray("UTF-8"));
        if (!codec) {
            qCWarning(lcIo) << "map not imported: unknown encoding" << declaration.documentEncoding();
            return QString();
        }
    }
    QTextCodec::ConverterState state;
    const QString text = codec->toUnicode(data.constData(), data.size(), &state);
    if (state.invalidChars > 0 || state.remainingChars > 0) {
        qCWarning(lcIo) << "map not imported: not valid" << codec->name();
        return QString();
    }
    // A mark read as text would come before the document's first tag.
    return text.startsWith(QChar(QChar::ByteOrderMark)) ? text.mid(1) : text;
}

// HTML from another program's file, through the note allow-list before it is stored.
QString sanitizedNote(const QDomNode &html)
{
    return XACustomSchemeHandler::sanitizedNoteHTML(xmlText(html));
}

bool isAllowedLink(const QString &link)
{
    const QString scheme = QUrl(link.trimmed()).scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto");
}

// "90", "90m", "2h", "1.5h", "1d": whole minutes; false for anything else or more than the column holds.
bool csvDurationMinutes(const QString &field, int *minutes)
{
    static const QRegularExpression form(QStringLiteral("\\A\\s*(\\d{1,9}(?:\\.\\d{1,6})?)\\s*([mhdMHD]?)\\s*\\z"));
    const QRegularExpressionMatch match = form.match(field);
    if (!match.hasMatch())
        return false;
    const QString unit = match.captured(2).toLower();
    const double factor = unit == QLatin1String("h") ? 60.0 : unit == QLatin1String("d") ? 1440.0 : 1.0;
    const double value = std::round(match.captured(1).toDouble() * factor);
    if (value < 1.0 || value > XAHelper::maxDurationMinutes)
        return false;
    *minutes = int(value);
    return true;
}
}

XAImportManager::XAImportManager(QObject *parent)
    : QObject(parent)
{
}

XAImportManager::~XAImportManager() = default;

void XAImportManager::setFileDialogFunction(FileDialogFunction function)
{
    m_fileDialog = std::move(function);
}

void XAImportManager::setSyncController(SyncDispatcher *controller)
{
    m_syncController = controller;
}

QString XAImportManager::askForFile(const QString &caption, const QString &directory, const QString &filter) const
{
    if (m_fileDialog)
        return m_fileDialog(caption, directory, filter);
    return QFileDialog::getOpenFileName(nullptr, caption, directory, filter);
}

QString XAImportManager::startMindManagerMapImport()
{
    qCDebug(lcIo) << "QString XAImportManager::startMindManagerMapImport()";
    const QString fileName =
        askForFile(tr("Select MindMap (*.mmap)"), firstDocumentsLocation(), tr("MindMap (*.mmap)"));
    if (!fileName.endsWith(QLatin1String(".mmap"), Qt::CaseInsensitive))
        return QString();
    return processMindManagerMapFile(fileName);
}

QString XAImportManager::startMindMapImport()
{
    qCDebug(lcIo) << "QString XAImportManager::startMindMapImport()";
    const QString fileName = askForFile(tr("Select MindMap (*.mm)"), firstDocumentsLocation(), tr("MindMap (*.mm)"));
    if (!fileName.endsWith(QLatin1String(".mm"), Qt::CaseInsensitive))
        return QString();
    return processMindMapFile(fileName);
}

void XAImportManager::startOmniFocusImport()
{
    qCDebug(lcIo) << "void XAImportManager::startOmniFocusImport()";
    const QString documents = firstDocumentsLocation();
    const QString preselection = documents.isEmpty() ? QString() : documents + QStringLiteral("/Plumdeck Task List.pdf");
    const QString fileName = askForFile(tr("Import"), preselection, tr("OmniFocus CSV Export (*.csv)"));
    if (!fileName.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
        return;
    processOmniFocusFile(fileName);
}

// ---- batch and row writers ----

QString XAImportManager::runImport(const std::function<QString()> &import, const QString &fileName,
                                   const QString &nothingText)
{
    DBTransaction transaction(XADBHelper::masterDatabase());
    if (!transaction.isActive()) {
        qCWarning(lcIo) << "import not started: no transaction on the database";
        showImportError(notStoredText());
        return QString();
    }
    m_failed = false;
    m_tooLong = false;
    m_log.clear();
    m_fit = ColumnFit(XADBHelper::masterDatabase());
    m_wholeTexts.clear();
    const QString projectUID = import();
    flushLog();
    if (m_failed || projectUID.isEmpty()) {
        transaction.rollback();
        if (m_tooLong) {
            qCWarning(lcIo) << "import refused: a text is longer than" << kMaxImportTextChars << "characters";
            showImportError(tr("\"%1\" was not imported: a topic holds a text of more than %2 characters.")
                                .arg(QFileInfo(fileName).fileName(), QLocale().toString(kMaxImportTextChars)));
        } else if (m_failed) {
            qCWarning(lcIo) << "import failed; nothing was kept";
            showImportError(notStoredText());
        } else if (!nothingText.isEmpty()) {
            qCInfo(lcIo) << "nothing to import";
            showImportError(nothingText);
        }
        m_failed = false;
        m_tooLong = false;
        return QString();
    }
    if (!transaction.commit()) {
        qCWarning(lcIo) << "import could not be committed; nothing was kept";
        showImportError(notStoredText());
        return QString();
    }
    m_fit.tell();
    return projectUID;
}

bool XAImportManager::run(const QString &sql, const QString &table, const QString &uid, const QVariantList &binds,
                          const QString &changeType)
{
    if (m_failed)
        return false;
    // Inside the import's transaction: a statement needs no savepoint of its own, a failure takes
    // back the whole import; its log row is written with others in a batch.
    if (!XADBHelper::runOnDatabase(XADBHelper::masterDatabase(), sql, binds))
        m_failed = true;
    else
        m_log.append({ changeType, table, uid });
    return !m_failed;
}

bool XAImportManager::flushLog()
{
    // Many rows a statement; 4 values a row stay far below the drivers' bound-value limits.
    const int rowsPerStatement = 200;
    const QString now = XAHelper::currentStoredDateTimeText();
    const QSqlDatabase db = XADBHelper::masterDatabase();
    for (int from = 0; from < m_log.size() && !m_failed; from += rowsPerStatement) {
        const int count = qMin(rowsPerStatement, m_log.size() - from);
        QVariantList binds;
        binds.reserve(4 * count);
        QString sql = QStringLiteral("insert into aisynclog (changetype, tablename, uid, dts) values ");
        for (int i = 0; i < count; ++i) {
            const LogRow &row = m_log.at(from + i);
            sql += i == 0 ? QStringLiteral("(?, ?, ?, ?)") : QStringLiteral(", (?, ?, ?, ?)");
            binds << row.changeType << row.table << row.uid << now;
        }
        if (!XADBHelper::runOnDatabase(db, sql, binds))
            m_failed = true;
    }
    // Runs of the same change go to the queue in one hand-over, which prepares its statement once.
    for (int first = 0; m_syncController && first < m_log.size() && !m_failed;) {
        const LogRow &head = m_log.at(first);
        QStringList uids;
        int next = first;
        for (; next < m_log.size() && m_log.at(next).changeType == head.changeType && m_log.at(next).table == head.table;
             ++next)
            uids << m_log.at(next).uid;
        if (!m_syncController->dispatchSyncRequests(head.changeType, head.table, uids)) {
            qCWarning(lcIo) << "import: a change could not be queued for the cloud";
            m_failed = true;
        }
        first = next;
    }
    m_log.clear();
    return !m_failed;
}

bool XAImportManager::withinBound(const QStringList &texts)
{
    for (const QString &text : texts) {
        if (text.size() > kMaxImportTextChars) {
            // Cut, the text would pass for the file's; the whole import goes back and says why.
            m_tooLong = true;
            m_failed = true;
        }
    }
    return !m_failed;
}

bool XAImportManager::insertProject(const QString &uid, const QString &name, const QString &parentUID)
{
    return insertNamed(QStringLiteral("aiprojects"), QStringLiteral("name"), uid, name, parentUID);
}

bool XAImportManager::insertContext(const QString &uid, const QString &name, const QString &parentUID)
{
    return insertNamed(QStringLiteral("aicontexts"), QStringLiteral("subject"), uid, name, parentUID);
}

bool XAImportManager::insertNamed(const QString &table, const QString &nameColumn, const QString &uid,
                                  const QString &name, const QString &parentUID)
{
    // A name cut to its column is kept whole in the record's note.
    QStringList whole;
    const QString stored = m_fit.fitted(table, nameColumn, name, &whole);
    QString columns = QStringLiteral("uid, ") + nameColumn;
    QVariantList binds { uid, stored };
    if (!parentUID.isEmpty()) {
        columns += QStringLiteral(", super_uid");
        binds << parentUID;
    }
    if (!whole.isEmpty()) {
        columns += QStringLiteral(", comment");
        binds << ColumnFit::noteWith(whole, QString(), false);
    }
    return run(QStringLiteral("insert into ") + table + QStringLiteral(" (") + columns + QStringLiteral(") values (")
                   + XADBHelper::placeholders(binds.size()) + QStringLiteral(")"),
               table, uid, binds);
}

bool XAImportManager::insertMapTask(const QString &uid, const QString &projectUID, const QString &parentUID,
                                    const QString &name, const QString &htmlNote, const QString &plainNote,
                                    const QString &link)
{
    // A name cut to its column is kept whole at the start of the note; so is a link too long to
    // attach, which cut would lead elsewhere.
    QStringList whole;
    const QString stored = m_fit.fitted(QStringLiteral("aiitems"), QStringLiteral("name"), name, &whole);
    const int linkLimit = m_fit.limit(QStringLiteral("aiattachments"), QStringLiteral("link"));
    const bool linkFits = link.isEmpty() || linkLimit <= 0 || ColumnFit::characterCount(link) <= linkLimit;
    if (!linkFits) {
        qCInfo(lcIo) << "a link longer than its column is kept in the note instead";
        m_fit.fitted(QStringLiteral("aiattachments"), QStringLiteral("link"), link, &whole);
    }
    QString columns = QStringLiteral("uid, aiprojects_uid, name, task_type, created_dt");
    QVariantList binds { uid, projectUID, stored, 0, XAHelper::currentStoredDateTimeText() };
    if (!parentUID.isEmpty()) {
        columns += QStringLiteral(", super_uid");
        binds << parentUID;
    }
    // delegatedto 1 marks the note as HTML.
    if (!htmlNote.isEmpty()) {
        columns += QStringLiteral(", delegatedto, comment");
        binds << 1 << ColumnFit::noteWith(whole, htmlNote, true);
    } else if (!plainNote.isEmpty() || !whole.isEmpty()) {
        columns += QStringLiteral(", comment");
        binds << ColumnFit::noteWith(whole, plainNote, false);
    }
    if (!whole.isEmpty())
        m_wholeTexts.insert(uid, whole);
    return run(QStringLiteral("insert into aiitems (") + columns + QStringLiteral(") values (")
                   + XADBHelper::placeholders(binds.size()) + QStringLiteral(")"),
               QStringLiteral("aiitems"), uid, binds)
        && (!linkFits || link.isEmpty() || addLink(link, uid));
}

QString XAImportManager::noteAfterWholeTexts(const QString &taskUID, const QString &htmlNote) const
{
    return ColumnFit::noteWith(m_wholeTexts.value(taskUID), htmlNote, true);
}

bool XAImportManager::addLink(const QString &link, const QString &taskUID)
{
    if (m_failed)
        return false;
    if (!isAllowedLink(link)) {
        qCDebug(lcIo) << "link not attached: only web and mail links are";
        return true;
    }
    const QString uid = XAHelper::createUID();
    return run(QStringLiteral("insert into aiattachments (uid, itemuid, link, att_type) values (?, ?, ?, 'URL')"),
               QStringLiteral("aiattachments"), uid, { uid, taskUID, link });
}

// ---- MindManager archives ----

QString XAImportManager::processMindManagerMapFile(const QString &fileName)
{
    qCDebug(lcIo) << "QString XAImportManager::processMindManagerMapFile(QString fileName)";
    QByteArray data;
    // A small archive can unpack to gigabytes; a real map's document is a few megabytes.
    const auto read = ZipEntryReader::read(fileName, QStringLiteral("Document.xml"), kMaxImportBytes, &data);
    if (read == ZipEntryReader::TooLarge) {
        qCWarning(lcIo) << "map not imported: its document unpacks to more than" << kMaxImportBytes << "bytes";
        showImportError(tr("\"%1\" was not imported: its map unpacks to more than %2 MB, the most an import reads.")
                            .arg(QFileInfo(fileName).fileName(), QString::number(kMaxImportBytes / (1024 * 1024))));
        return QString();
    }
    // No archive, no document in it or one too large: no map file either.
    const QString text = read == ZipEntryReader::Read ? decodedXmlText(data) : QString();
    QDomDocument document;
    const QDomElement root = mapRoot(fileName, text, QStringLiteral("ap:Map"), document);
    if (root.isNull())
        return QString();
    return runImport([&] { return processMindManagerMapTree(root, QString(), QString()); }, fileName,
                     noTopicText(fileName));
}

QString XAImportManager::processMindManagerMapTree(const QDomElement &root, const QString &rootUID, QString projectUID)
{
    for (QDomElement child = root.firstChildElement(QStringLiteral("ap:OneTopic")); !child.isNull() && !m_failed;
         child = child.nextSiblingElement(QStringLiteral("ap:OneTopic"))) {
        if (child.hasChildNodes())
            projectUID = processMindManagerMapTopic(child, rootUID, projectUID);
    }
    return projectUID;
}

QString XAImportManager::processMindManagerMapTopic(const QDomElement &element, const QString &parentUID,
                                                    QString projectUID)
{
    for (QDomElement topic = element.firstChildElement(QStringLiteral("ap:Topic")); !topic.isNull() && !m_failed;
         topic = topic.nextSiblingElement(QStringLiteral("ap:Topic"))) {
        // On one line, as every title.
        const QString name = XAHelper::singleLineText(
            topic.firstChildElement(QStringLiteral("ap:Text")).attribute(QStringLiteral("PlainText")));
        const QDomElement notes = topic.firstChildElement(QStringLiteral("ap:NotesGroup"))
                                      .firstChildElement(QStringLiteral("ap:NotesXhtmlData"));
        const QString plainNote = notes.attribute(QStringLiteral("PreviewPlainText"));
        const QDomElement html = notes.firstChildElement(QStringLiteral("html"));
        const QString htmlNote = html.isNull() ? QString() : sanitizedNote(html);
        const QString link = topic.firstChildElement(QStringLiteral("ap:Hyperlink")).attribute(QStringLiteral("Url"));
        if (!withinBound({ name, plainNote, link, htmlNote }))
            break;

        // The first topic becomes the project; its own sub-topics are the project's top-level tasks.
        QString topicUID;
        if (projectUID.isEmpty()) {
            projectUID = XAHelper::createUID();
            if (!insertProject(projectUID, name))
                break;
        } else {
            topicUID = XAHelper::createUID();
            if (!insertMapTask(topicUID, projectUID, parentUID, name, htmlNote, plainNote, link))
                break;
        }
        const QDomElement subTopics = topic.firstChildElement(QStringLiteral("ap:SubTopics"));
        if (!subTopics.isNull())
            projectUID = processMindManagerMapTopic(subTopics, topicUID, projectUID);
    }
    return projectUID;
}

// ---- mind-map XML ----

QString XAImportManager::processMindMapFile(const QString &fileName)
{
    qCDebug(lcIo) << "QString XAImportManager::processMindMapFile(QString fileName)";
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        showImportError(file.errorString());
        return QString();
    }
    QByteArray data;
    if (!readImportBytes(file, fileName, &data))
        return QString();
    QDomDocument document;
    const QDomElement root = mapRoot(fileName, decodedXmlText(data), QStringLiteral("map"), document);
    if (root.isNull())
        return QString();
    return runImport([&] { return processMindMapTree(root, QString(), QString()); }, fileName, noTopicText(fileName));
}

QString XAImportManager::processMindMapTree(const QDomElement &element, const QString &parentUID, QString projectUID)
{
    for (QDomElement child = element.firstChildElement(); !child.isNull() && !m_failed;
         child = child.nextSiblingElement()) {
        const QString tag = child.tagName();
        if (tag == QLatin1String("node")) {
            const QString name = mindMapNodeTitle(child);
            if (!withinBound({ name, child.attribute(QStringLiteral("LINK")) }))
                break;
            QString nodeUID;
            if (projectUID.isEmpty()) {
                projectUID = XAHelper::createUID();
                if (!insertProject(projectUID, name))
                    break;
            } else {
                nodeUID = XAHelper::createUID();
                if (!insertMapTask(nodeUID, projectUID, parentUID, name, QString(), QString(),
                                   child.attribute(QStringLiteral("LINK"))))
                    break;
            }
            if (child.hasChildNodes())
                projectUID = processMindMapTree(child, nodeUID, projectUID);
        } else if (tag == QLatin1String("richcontent") && !projectUID.isEmpty() && !parentUID.isEmpty()
                   && !isRichTitle(child)) {
            // Notes and other rich texts end up as the task's HTML note; the last one wins.
            const QDomNode content = child.firstChild();
            if (content.isNull())
                continue;
            const QString note = sanitizedNote(content);
            if (!withinBound({ note }))
                break;
            run(QStringLiteral("update aiitems set delegatedto=1, comment=? where uid=?"), QStringLiteral("aiitems"),
                parentUID, { noteAfterWholeTexts(parentUID, note), parentUID }, QStringLiteral("UPDATE"));
        }
    }
    return projectUID;
}

// ---- OmniFocus CSV exports ----

QStringList XAImportManager::parseCSVRecord(const QString &text, int &position)
{
    return CsvRecordReader::parseRecord(text, position);
}

QString XAImportManager::processOmniFocusFile(const QString &fileName)
{
    qCDebug(lcIo) << "QString XAImportManager::processOmniFocusFile(QString fileName)";
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcIo) << "CSV file could not be opened:" << file.errorString();
        showImportError(file.errorString());
        return QString();
    }
    QString text;
    const bool read = readImportText(file, fileName, &text);
    file.close();
    if (!read)
        return QString();

    int position = 0;
    const QStringList header = parseCSVRecord(text, position);
    static const QStringList expectedHeader { QStringLiteral("Task ID"), QStringLiteral("Type"), QStringLiteral("Task"),
                                              QStringLiteral("Project"), QStringLiteral("Context") };
    if (header.size() != kCSVFieldCount || header.mid(0, expectedHeader.size()) != expectedHeader) {
        qCWarning(lcIo) << "not an OmniFocus CSV export; nothing imported";
        showImportError(
            tr("\"%1\" was not imported: it is no OmniFocus CSV export.").arg(QFileInfo(fileName).fileName()));
        return QString();
    }

    QVector<QStringList> records;
    QStringList projectNames;
    QStringList contextNames;
    // Large exports have many names: look them up in sets, not in the lists.
    QSet<QString> seenProjects;
    QSet<QString> seenContexts;
    const auto collect = [](const QString &name, QStringList &names, QSet<QString> &seen) {
        if (!name.isEmpty() && !seen.contains(name)) {
            seen.insert(name);
            names << name;
        }
    };
    while (position < text.size()) {
        const int start = position;
        bool openQuote = false;
        const QStringList record = CsvRecordReader::parseRecord(text, position, &openQuote);
        bool tooLong = false;
        for (const QString &field : record)
            tooLong = tooLong || field.size() > kMaxImportTextChars;
        if (openQuote || tooLong) {
            // Taken in part, the file would lose its later rows into one field without a word.
            const int line = int(text.leftRef(start).count(QLatin1Char('\n'))) + 1;
            const QString name = QFileInfo(fileName).fileName();
            qCWarning(lcIo) << "CSV file not imported:" << (openQuote ? "a quoted field is never closed" : "a field is too long");
            showImportError(openQuote
                                ? tr("\"%1\" was not imported: a quoted field in the row on line %2 is never closed.")
                                      .arg(name)
                                      .arg(line)
                                : tr("\"%1\" was not imported: a field in the row on line %2 holds more than %3 "
                                     "characters.")
                                      .arg(name)
                                      .arg(line)
                                      .arg(QLocale().toString(kMaxImportTextChars)));
            return QString();
        }
        collect(record.value(3), projectNames, seenProjects);
        collect(record.value(4), contextNames, seenContexts);
        records << record;
    }

    const QString importName = QStringLiteral("CSV Import - ") + QFileInfo(fileName).fileName();
    const QString rootProjectUID = runImport([&]() -> QString {
        const QString rootUID = XAHelper::createUID();
        insertProject(rootUID, importName);
        QHash<QString, QString> projectUIDs;
        for (const QString &name : qAsConst(projectNames)) {
            const QString uid = XAHelper::createUID();
            projectUIDs.insert(name, uid);
            insertProject(uid, name, rootUID);
        }
        const QString rootContextUID = XAHelper::createUID();
        insertContext(rootContextUID, importName);
        QHash<QString, QString> contextUIDs;
        for (const QString &name : qAsConst(contextNames)) {
            const QString uid = XAHelper::createUID();
            contextUIDs.insert(name, uid);
            insertContext(uid, name, rootContextUID);
        }

        // One creation time for the whole import.
        const QString createdText = XAHelper::currentStoredDateTimeText();
        QStringList taskUIDs;
        // Task ID -> the latest earlier record with more than two fields that has it.
        QHash<QString, int> latestWithId;
        for (int i = 0; i < records.size() && !m_failed; ++i) {
            const QStringList &record = records.at(i);
            QString taskUID;
            if (record.size() >= 2 && record.at(1).toUpper() == QLatin1String("ACTION")) {
                // Dotted ids give the hierarchy: 1.2.3 hangs under the latest earlier task 1.2.
                QString parentUID;
                const QString id = record.value(0);
                if (id.size() > 3) {
                    const int dot = id.lastIndexOf(QLatin1Char('.'));
                    const int parent = latestWithId.value(dot < 0 ? id : id.left(dot), -1);
                    if (parent >= 0)
                        parentUID = taskUIDs.at(parent);
                }
                const QString projectUID = projectUIDs.value(record.value(3), rootUID);

                QString columns = QStringLiteral("uid, aiprojects_uid, name, task_type, created_dt");
                taskUID = XAHelper::createUID();
                // A name cut to its column is kept whole at the start of the note.
                QStringList whole;
                const QString name =
                    m_fit.fitted(QStringLiteral("aiitems"), QStringLiteral("name"), record.value(2), &whole);
                QVariantList binds { taskUID, projectUID, name, 0, createdText };
                const auto add = [&](const char *column, const QVariant &value) {
                    columns += QStringLiteral(", ") + QLatin1String(column);
                    binds << value;
                };
                if (!parentUID.isEmpty())
                    add("super_uid", parentUID);
                if (!record.value(5).isEmpty())
                    add("start_dt", record.value(5));
                if (!record.value(6).isEmpty())
                    add("end_dt", record.value(6));
                if (!record.value(7).isEmpty())
                    add("completed_dt", record.value(7));
                if (record.value(9).toInt() > 0)
                    add("flagged", 1);
                const QString note = ColumnFit::noteWith(whole, record.value(10).trimmed(), false);
                if (!note.isEmpty())
                    add("comment", note);
                // Durations are kept as whole minutes.
                int minutes = 0;
                if (csvDurationMinutes(record.value(8), &minutes))
                    add("duration", minutes);
                run(QStringLiteral("insert into aiitems (") + columns + QStringLiteral(") values (")
                        + XADBHelper::placeholders(binds.size()) + QStringLiteral(")"),
                    QStringLiteral("aiitems"), taskUID, binds);

                const QString contextUID = contextUIDs.value(record.value(4));
                if (!contextUID.isEmpty()) {
                    const QString linkUID = XAHelper::createUID();
                    run(QStringLiteral("insert into aiitemcontext (itemuid, contextuid, uid) values (?, ?, ?)"),
                        QStringLiteral("aiitemcontext"), linkUID, { taskUID, contextUID, linkUID });
                }
            }
            taskUIDs << taskUID;
            if (record.size() > 2)
                latestWithId.insert(record.at(0), i);
        }
        return rootUID;
    }, fileName);
    if (rootProjectUID.isEmpty())
        return QString();
    emit importCompleted();
    return rootProjectUID;
}
