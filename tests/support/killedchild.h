#pragma once

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <functional>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

// Runs work in a child process and kills it as soon as a file in folder (a hidden one too) holds a
// byte: what a crash halfway through the writing leaves behind. False when nothing was written.
inline bool killedOnceWritten(const QString &folder, const std::function<void()> &work)
{
    const auto written = [&folder] {
        const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden);
        return std::any_of(files.cbegin(), files.cend(), [](const QFileInfo &file) { return file.size() > 0; });
    };
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        work();
        _exit(0);
    }
    QElapsedTimer clock;
    clock.start();
    while (!written() && clock.elapsed() < 20000)
        QThread::usleep(100);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    return written();
}
#endif
