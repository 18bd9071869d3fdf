/*
 * Writes the desktop entry, the MIME package and the icons below the user's data folder, then runs
 * the desktop's helper tools so that the changes take effect. registerNow() compares each file
 * with what is on disk and queues a step just for the work that is left. runNext() takes the steps
 * one at a time: the end of one process starts the next, and its output is kept in m_lastOutput
 * for the condition of the step after it. finished() is emitted when the queue is empty, whether
 * or not the tools succeeded.
 */
#include "xadesktopregistration.h"

#include "logcategories.h"
#include "wholefile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>

namespace {
// Stands both in the entry's Icon= line and in the PNG file names under apps, which have to agree
// for the theme look-up to find the picture.
const char kIconName[] = "plumdeck";

// A value of the desktop entry: its own escapes for backslash and line ends.
QString entryValue(QString text)
{
    // Backslashes come first: done later, this would double the ones the other replacements add,
    // and a line end would read back as a backslash and an n.
    text.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    text.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    text.replace(QLatin1Char('\t'), QLatin1String("\\t"));
    return text;
}

// The icon theme's name for a type: "application/x-abc" gives "application-x-abc", which also
// keeps the slash out of the file name.
QString mimeIconName(const QString &mimeType)
{
    QString name = mimeType;
    return name.replace(QLatin1Char('/'), QLatin1Char('-'));
}

QByteArray pngOf(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return QByteArray();
    return bytes;
}

// Reading an icon back costs a fraction of compressing it again, which each start would otherwise do.
bool showsPicture(const QString &path, const QImage &picture)
{
    QImage existing;
    // A loaded PNG may come in another pixel format, and images of different formats compare as
    // unequal, so it is converted first. A missing or unreadable file counts as different and gets
    // written.
    return existing.load(path, "PNG") && existing.convertToFormat(picture.format()) == picture;
}
}

// The default path comes from the application object, which therefore has to exist already.
XADesktopRegistration::XADesktopRegistration(QObject *parent)
    : QObject(parent)
    , m_programPath(QCoreApplication::applicationFilePath())
{
}

XADesktopRegistration::~XADesktopRegistration()
{
    if (m_process) {
        // Disconnected before the kill, or the finished handler would start the next step from an
        // object being destroyed. The wait is at most a second.
        m_process->disconnect(this);
        m_process->kill();
        m_process->waitForFinished(1000);
    }
}

void XADesktopRegistration::setDocumentType(const QString &mimeType, const QString &description,
                                            const QString &extension)
{
    m_mimeType = mimeType;
    m_description = description;
    m_extension = extension;
}

QString XADesktopRegistration::desktopFileName()
{
    return QStringLiteral("plumdeck.desktop");
}

QString XADesktopRegistration::jumpListArgument()
{
    return QStringLiteral("--jump-list-task");
}

QString XADesktopRegistration::execArgument(const QString &argument)
{
    // Inside double quotes ", `, $ and \ take a backslash; a literal % is doubled as it would
    // otherwise start a field code. The entry's own backslash escape comes on top.
    QString quoted;
    // Two layers of escaping: a$b becomes a\$b here and "a\\$b" after entryValue(), a single
    // backslash ends up as four, and 50% becomes "50%%".
    for (const QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        else if (c == QLatin1Char('%'))
            quoted += QLatin1Char('%');
        quoted += c;
    }
    return entryValue(QLatin1Char('"') + quoted + QLatin1Char('"'));
}

QString XADesktopRegistration::desktopEntryText() const
{
    QStringList mimeTypes;
    if (!m_mimeType.isEmpty())
        mimeTypes << m_mimeType;
    if (!m_scheme.isEmpty())
        mimeTypes << QStringLiteral("x-scheme-handler/") + m_scheme;
    QString text = QStringLiteral("[Desktop Entry]\n"
                                  "Type=Application\n"
                                  "Version=1.0\n"
                                  "Name=Plumdeck\n"
                                  "GenericName=Task and Project Manager\n"
                                  "Comment=Plan tasks and projects\n");
    // The %u stays outside execArgument(), which would double its percent sign and turn the field
    // code into plain text.
    text += QStringLiteral("Exec=") + execArgument(m_programPath) + QStringLiteral(" %u\n");
    // TryExec takes a bare path, not a command line, so it gets the entry's escapes but no quotes.
    text += QStringLiteral("TryExec=") + entryValue(m_programPath) + QLatin1Char('\n');
    text += QStringLiteral("Icon=") + QLatin1String(kIconName) + QLatin1Char('\n');
    text += QStringLiteral("Terminal=false\n"
                           "Categories=Office;ProjectManagement;\n"
                           "StartupWMClass=plumdeck\n");
    text += QStringLiteral("MimeType=") + mimeTypes.join(QLatin1Char(';')) + QStringLiteral(";\n");
    if (!m_actions.isEmpty()) {
        QStringList names;
        // The names task1, task2 and so on are listed in Actions= and repeated in the group
        // headers below; an action whose two names differ would not be shown.
        for (int i = 0; i < m_actions.size(); ++i)
            names << QStringLiteral("task%1").arg(i + 1);
        text += QStringLiteral("Actions=") + names.join(QLatin1Char(';')) + QStringLiteral(";\n");
        for (int i = 0; i < m_actions.size(); ++i) {
            text += QStringLiteral("\n[Desktop Action %1]\n").arg(names.at(i));
            text += QStringLiteral("Name=") + entryValue(m_actions.at(i).name) + QLatin1Char('\n');
            // Starts the program with the jump-list argument and the task's id, each quoted by
            // itself so that it arrives as one argument.
            text += QStringLiteral("Exec=") + execArgument(m_programPath) + QLatin1Char(' ')
                + execArgument(jumpListArgument()) + QLatin1Char(' ') + execArgument(m_actions.at(i).id)
                + QLatin1Char('\n');
        }
    }
    return text;
}

QString XADesktopRegistration::mimePackageText() const
{
    // ".abc" and "abc" both give the pattern "*.abc".
    QString extension = m_extension;
    if (extension.startsWith(QLatin1Char('.')))
        extension.remove(0, 1);
    // The values are filled in by one arg() call, so a "%1" inside the description is not taken
    // for a placeholder. Each is escaped for XML first.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                          "  <mime-type type=\"%1\">\n"
                          "    <comment>%2</comment>\n"
                          "    <icon name=\"%3\"/>\n"
                          "    <glob pattern=\"*.%4\"/>\n"
                          "  </mime-type>\n"
                          "</mime-info>\n")
        .arg(m_mimeType.toHtmlEscaped(), m_description.toHtmlEscaped(), mimeIconName(m_mimeType).toHtmlEscaped(),
             extension.toHtmlEscaped());
}

// True means new content is on disk. False covers both an unchanged file and a failed write, so
// neither makes the caller update a database.
bool XADesktopRegistration::writeIfChanged(const QString &path, const QByteArray &content)
{
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == content)
        return false;
    existing.close();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QString error;
    if (!WholeFile::write(path, content, &error)) {
        qCWarning(lcPlatform) << "could not write" << path << error;
        return false;
    }
    return true;
}

// Answers true just when the file proves it. Whatever can't be read or is in doubt gives false,
// which costs no more than running xdg-mime again.
bool XADesktopRegistration::defaultsAlreadySet(const QStringList &types) const
{
    if (types.isEmpty())
        return false;
    // Under KDE xdg-mime also writes KDE's own files, which are not read here.
    if (!QStandardPaths::findExecutable(QStringLiteral("kde-config")).isEmpty()
        || !QStandardPaths::findExecutable(QStringLiteral("kde4-config")).isEmpty())
        return false;
    const QString configHome = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (configHome.isEmpty())
        return false;
    QFile file(configHome + QStringLiteral("/mimeapps.list"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    // "xdg-mime default" makes the first line of the type in [Default Applications] read
    // "type=plumdeck.desktop": a file where each already does so stays as it is.
    QStringList open = types;
    const QString wanted = desktopFileName();
    bool inDefaults = false;
    // "open" holds the types whose line has not been met yet; reading stops once it is empty.
    while (!file.atEnd() && !open.isEmpty()) {
        const QString line = QString::fromUtf8(file.readLine()).remove(QLatin1Char('\n'));
        if (line.startsWith(QLatin1Char('['))) {
            inDefaults = line.startsWith(QLatin1String("[Default Applications]"));
            continue;
        }
        if (!inDefaults)
            continue;
        for (int i = 0; i < open.size(); ++i) {
            // With the equals sign in the prefix, "a/b" does not match a line for "a/bc".
            const QString prefix = open.at(i) + QLatin1Char('=');
            if (!line.startsWith(prefix))
                continue;
            // The whole value has to match: "plumdeck.desktop;other.desktop" counts as not set.
            if (line.midRef(prefix.size()) != wanted)
                return false;
            // Once its first line has matched, a type is no longer looked for, so later duplicates
            // don't matter. The break is needed as the removal shifts the indexes.
            open.removeAt(i);
            break;
        }
    }
    return open.isEmpty();
}

// Files are written before this returns, while the tools run on afterwards. With nothing to run,
// finished() is emitted inside this call, so connect to it beforehand.
void XADesktopRegistration::registerNow()
{
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dataHome.isEmpty()) {
        emit finished();
        return;
    }
    const QString applications = dataHome + QStringLiteral("/applications");
    const QString mime = dataHome + QStringLiteral("/mime");
    const bool entryChanged =
        writeIfChanged(applications + QLatin1Char('/') + desktopFileName(), desktopEntryText().toUtf8());
    bool mimeChanged = false;
    if (!m_mimeType.isEmpty())
        mimeChanged = writeIfChanged(mime + QStringLiteral("/packages/plumdeck.xml"), mimePackageText().toUtf8());
    const QIcon icon(QStringLiteral(":/PlumdeckApplicationIcon10.ico"));
    for (int size : { 48, 256 }) {
        // One fixed pixel format, so that showsPicture() compares like with like on each start.
        const QImage picture = icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
        if (picture.isNull())
            continue;
        const QString folder = QStringLiteral("%1/icons/hicolor/%2x%2/").arg(dataHome).arg(size);
        QStringList paths { QStringLiteral("%1apps/%2.png").arg(folder, QLatin1String(kIconName)) };
        if (!m_mimeType.isEmpty())
            paths << QStringLiteral("%1mimetypes/%2.png").arg(folder, mimeIconName(m_mimeType));
        // Filled when the first path needs it and reused for the second, so a size whose icons are
        // all up to date is not compressed.
        QByteArray png;
        for (const QString &path : qAsConst(paths)) {
            if (showsPicture(path, picture))
                continue;
            if (png.isEmpty())
                png = pngOf(picture);
            if (!png.isEmpty())
                writeIfChanged(path, png);
        }
    }

    // Steps left from an earlier call are dropped; the new list replaces them.
    m_steps.clear();
    // The tool wants the mime folder itself, not the packages folder in which the file was
    // written.
    if (mimeChanged)
        m_steps.append({ QStringLiteral("update-mime-database"), { mime }, nullptr });
    if (entryChanged)
        m_steps.append({ QStringLiteral("update-desktop-database"), { applications }, nullptr });
    // xdg-mime is a shell script of some dozens of processes per call: with the user's defaults
    // already naming the program it would only write the same file again.
    QStringList defaultsWanted;
    if (!m_mimeType.isEmpty())
        defaultsWanted << m_mimeType;
    if (!m_scheme.isEmpty())
        defaultsWanted << QStringLiteral("x-scheme-handler/") + m_scheme;
    // One answer for both defaults: if either is not set, the steps for both are queued.
    const bool defaultsSet = defaultsAlreadySet(defaultsWanted);
    if (defaultsSet)
        qCDebug(lcPlatform) << "desktop defaults already set:" << defaultsWanted;
    if (!m_mimeType.isEmpty() && !defaultsSet) {
        // The query prints the present owner, which the condition of the next step receives, so no
        // step may come between these two.
        m_steps.append({ QStringLiteral("xdg-mime"), { QStringLiteral("query"), QStringLiteral("default"), m_mimeType },
                         nullptr });
        // Another program's claim on the file type stays.
        m_steps.append({ QStringLiteral("xdg-mime"), { QStringLiteral("default"), desktopFileName(), m_mimeType },
                         [](const QString &owner) {
                             // Empty means that no default is set; the program's own name is just
                             // set again.
                             return owner.isEmpty() || owner == XADesktopRegistration::desktopFileName();
                         } });
    }
    if (!m_scheme.isEmpty() && !defaultsSet)
        m_steps.append({ QStringLiteral("xdg-mime"),
                         { QStringLiteral("default"), desktopFileName(), QStringLiteral("x-scheme-handler/") + m_scheme },
                         nullptr });
    m_lastOutput.clear();
    // While a process from an earlier call runs, its end handler goes on with the new steps. Its
    // output can't mislead them, as the first step queued never has a condition.
    if (!m_process)
        runNext();
}

// Starts at most one process and returns; steps that are ruled out or whose tool is not installed
// are passed over in the loop.
void XADesktopRegistration::runNext()
{
    while (!m_steps.isEmpty()) {
        const Step step = m_steps.takeFirst();
        if (step.condition && !step.condition(m_lastOutput))
            continue;
        const QString program = QStandardPaths::findExecutable(step.program);
        if (program.isEmpty()) {
            qCInfo(lcPlatform) << step.program << "not installed: skipped";
            // Keeps a later condition from judging the output of an older step.
            m_lastOutput.clear();
            continue;
        }
        m_process = new QProcess(this);
        // Error text stays out of the output that conditions compare.
        m_process->setProcessChannelMode(QProcess::SeparateChannels);
        // A tool that asks for input reads end of file instead of waiting.
        m_process->setStandardInputFile(QProcess::nullDevice());
        connect(m_process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
                [this](int code, QProcess::ExitStatus status) {
                    QProcess *process = m_process;
                    // Cleared before runNext(), which stores the next process here, and
                    // isRunning() reads it. The old one is deleted later because this runs inside
                    // its own signal.
                    m_process = nullptr;
                    m_lastOutput = QString::fromLocal8Bit(process->readAllStandardOutput()).trimmed();
                    // A failed tool is logged and the remaining steps still run.
                    if (status != QProcess::NormalExit || code != 0)
                        qCInfo(lcPlatform) << process->program() << "ended with" << code;
                    process->deleteLater();
                    runNext();
                });
        connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
            // A process that fails to start sends no finished signal, so the queue has to move on
            // from here. A crash sends both, and handling it here too would start two steps.
            if (error != QProcess::FailedToStart || !m_process)
                return;
            qCInfo(lcPlatform) << m_process->program() << "did not start";
            m_process->deleteLater();
            m_process = nullptr;
            m_lastOutput.clear();
            runNext();
        });
        // Both handlers are connected by now, so a failure reported from within start() is not
        // missed.
        m_process->start(program, step.arguments);
        return;
    }
    emit finished();
}
