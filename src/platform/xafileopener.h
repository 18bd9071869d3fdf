#pragma once

#include <QObject>
#include <QUrl>

#include <functional>

// The files and folders the program hands to the desktop (an export's folder, an exported report,
// an attachment, through QDesktopServices or Qt.openUrlExternally) go to the program the desktop
// names for their type. Where it names none the desktop's opener would fail in the background
// while the program counted the file as opened: the user is told instead, with the file's name.
class XAFileOpener : public QObject
{
    Q_OBJECT

public:
    using Check = std::function<bool(const QString &path)>;
    using Launch = std::function<bool(const QUrl &)>;

    // Takes the "file" addresses of QDesktopServices for the program's life.
    static void install();
    // Whether the desktop's opener finds a program for the file or folder: the desktop's choice
    // for its type or a type it derives from (xdg-mime), for "file" addresses, or a web browser,
    // which the opener falls back to.
    static bool hasProgramFor(const QString &path);
    // What tells whether there is a program and what starts it; empty functions restore the
    // desktop's.
    static void setOpener(Check check, Launch launch);
    // Tells the user that the file or folder was not opened, by its name and where it is.
    static void tellNotOpened(const QString &path);

public slots:
    void open(const QUrl &url);
};
