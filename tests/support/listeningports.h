#pragma once

#include <QDir>
#include <QFile>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <unistd.h>

// The TCP ports this process listens on where a device can reach them: its own sockets in the
// kernel's TCP tables.
inline QList<int> listeningTcpPorts()
{
    QSet<QString> inodes;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString &fd : fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        char target[256];
        const ssize_t n = ::readlink(QFile::encodeName(fds.filePath(fd)).constData(), target, sizeof target - 1);
        if (n <= 0)
            continue;
        const QString link = QString::fromLatin1(target, int(n));
        if (link.startsWith(QLatin1String("socket:[")))
            inodes.insert(link.mid(8, link.size() - 9));
    }
    QList<int> ports;
    for (const char *table : { "/proc/self/net/tcp", "/proc/self/net/tcp6" }) {
        QFile file(QString::fromLatin1(table));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        file.readLine();
        while (!file.atEnd()) {
            const QStringList columns = QString::fromLatin1(file.readLine()).simplified().split(QLatin1Char(' '));
            // Column 3 is the state (0A: listening), column 9 the socket's inode.
            // A socket on 127.0.0.1 alone (the jump-list listener) is out of a device's reach.
            if (columns.size() > 9 && columns.at(3) == QLatin1String("0A") && inodes.contains(columns.at(9))
                && columns.at(1).section(QLatin1Char(':'), 0, 0) != QLatin1String("0100007F"))
                ports << columns.at(1).section(QLatin1Char(':'), -1).toInt(nullptr, 16);
        }
    }
    return ports;
}
