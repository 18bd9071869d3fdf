#pragma once

// A library shaped like a user's file, written through SQLite's C API and never analysed: many
// projects of very different size in a folder tree (the largest folder a few thousand tasks at
// 100 000), a context tree with assignments, subtasks, completed, deleted, protected and repeating
// tasks, dates spread around today. Every size is built from the same seed, so runs compare.

#include "benchsupport.h"
#include "xahelper.h"

#include <QDateTime>
#include <QFile>
#include <QHash>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace BenchSupport {

// Deterministic numbers (xorshift), the same on every machine.
struct Random
{
    std::uint64_t state;
    explicit Random(std::uint64_t seed) : state(seed * 2654435761u + 88172645463325252ull) {}
    std::uint64_t next()
    {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    }
    int below(int bound) { return int(next() % std::uint64_t(bound)); }
    bool percent(int p) { return below(100) < p; }
};

struct Library
{
    int tasks = 0;
    int projects = 0;
    int contexts = 0;
    int assignments = 0;
    std::string folder;   // the top-level project whose folder holds the most tasks
    std::string project;  // a project without subprojects, of middling size
    std::string context;  // the top-level context whose tree has the most assignments
};

class Statement
{
public:
    Statement(sqlite3 *db, const char *sql)
    {
        if (sqlite3_prepare_v2(db, sql, -1, &m_statement, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "%s: %s\n", sql, sqlite3_errmsg(db));
            std::abort();
        }
    }
    ~Statement() { sqlite3_finalize(m_statement); }
    Statement &text(int column, const std::string &value)
    {
        sqlite3_bind_text(m_statement, column, value.c_str(), int(value.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement &textOrNull(int column, bool set, const std::string &value)
    {
        return set ? text(column, value) : null(column);
    }
    Statement &number(int column, int value)
    {
        sqlite3_bind_int(m_statement, column, value);
        return *this;
    }
    Statement &null(int column)
    {
        sqlite3_bind_null(m_statement, column);
        return *this;
    }
    void run()
    {
        if (sqlite3_step(m_statement) != SQLITE_DONE)
            std::abort();
        sqlite3_reset(m_statement);
        sqlite3_clear_bindings(m_statement);
    }

private:
    sqlite3_stmt *m_statement = nullptr;
};

inline std::string storedText(const QDateTime &dt)
{
    return XAHelper::toStoredDateTimeText(dt).toStdString();
}

// Fills an empty laid-out database with the fixed projects and a library of the given number of tasks.
inline Library fillLibrary(sqlite3 *db, int tasks, const QDateTime &now)
{
    Library lib;
    lib.tasks = tasks;
    Random random(std::uint64_t(tasks) + 1);
    exec(db, "begin");
    exec(db, "insert into aiprojects (id, uid, name, colorder) values (-1, 'GLOBAL INBOX', 'Inbox', -1), "
             "(65535, 'GLOBAL DELETED', 'Trash', 65535), (65534, 'GLOBAL COMPLETED', 'Completed', 65534)");

    // Projects: a tenth of them top-level folders, the others somewhere in one of those trees, up to
    // four levels deep. Sizes vary: most projects are small, a few hold hundreds of tasks.
    lib.projects = std::max(10, tasks / 100);
    std::vector<std::string> projectUID(size_t(lib.projects));
    std::vector<int> parent(size_t(lib.projects), -1);
    std::vector<int> depth(size_t(lib.projects), 0);
    std::vector<bool> projectDeleted(size_t(lib.projects), false);
    std::vector<double> weight(size_t(lib.projects));
    std::vector<std::vector<int>> children(size_t(lib.projects));
    std::vector<int> roots;
    {
        Statement insert(db, "insert into aiprojects (uid, name, super_uid, colorder, deleted_flag, flagged, runstatus, category) "
                             "values (?, ?, ?, ?, ?, ?, ?, ?)");
        for (int i = 0; i < lib.projects; ++i) {
            projectUID[size_t(i)] = "P" + std::to_string(i);
            if (i >= 2 && !random.percent(10)) {
                // Into a random folder, then down a random path.
                int candidate = roots[size_t(random.below(int(roots.size())))];
                while (depth[size_t(candidate)] < 3 && !children[size_t(candidate)].empty() && random.percent(50))
                    candidate = children[size_t(candidate)][size_t(random.below(int(children[size_t(candidate)].size())))];
                parent[size_t(i)] = candidate;
                depth[size_t(i)] = depth[size_t(candidate)] + 1;
                children[size_t(candidate)].push_back(i);
            } else {
                roots.push_back(i);
            }
            projectDeleted[size_t(i)] = i > 0 && random.percent(2);
            const int roll = random.below(100);
            weight[size_t(i)] = roll < 60 ? 1 : roll < 90 ? 4 : roll < 98 ? 12 : 30;
            insert.text(1, projectUID[size_t(i)])
                .text(2, "Project " + std::to_string(random.below(100000)))
                .text(3, parent[size_t(i)] < 0 ? std::string() : projectUID[size_t(parent[size_t(i)])])
                .number(4, random.below(50))
                .number(5, projectDeleted[size_t(i)] ? 1 : 0)
                .number(6, random.percent(10) ? 1 : 0)
                .number(7, random.below(3))
                .number(8, random.below(4))
                .run();
        }
    }
    std::vector<double> cumulative(weight.size());
    double total = 0;
    for (size_t i = 0; i < weight.size(); ++i)
        cumulative[i] = total += weight[i];

    // Contexts: a tree of a few dozen to a hundred, some far more used than others.
    lib.contexts = std::max(12, int(std::sqrt(double(tasks)) / 3));
    std::vector<int> contextParent(size_t(lib.contexts), -1);
    std::vector<double> contextCumulative(size_t(lib.contexts));
    {
        Statement insert(db, "insert into aicontexts (uid, subject, super_uid, type, deleted_flag) values (?, ?, ?, ?, ?)");
        double sum = 0;
        for (int i = 0; i < lib.contexts; ++i) {
            if (i >= 4 && random.percent(30))
                contextParent[size_t(i)] = random.below(i);
            contextCumulative[size_t(i)] = sum += 1.0 / std::pow(double(i + 1), 0.7);
            insert.text(1, "C" + std::to_string(i))
                .text(2, "Context " + std::to_string(i))
                .text(3, contextParent[size_t(i)] < 0 ? std::string() : "C" + std::to_string(contextParent[size_t(i)]))
                .number(4, random.below(4))
                .number(5, i > 4 && random.percent(3) ? 1 : 0)
                .run();
        }
    }

    const char *const rules[] = { "d01", "w01:0100100", "m01:0:14", "d02", "w02:0000010" };
    const char *const words[] = { "call", "write", "check", "order", "plan", "review", "fix", "send", "book", "draft" };
    const char *const types[] = { "R", "A", "C", "I" };
    const auto minutes = [&](int days) { return qint64(random.below(days * 24 * 60)) * 60; };
    Statement item(db, "insert into aiitems (uid, name, aiprojects_uid, priority, flagged, review_dt, start_dt, end_dt, "
                       "completed_dt, deleted_flag, repeat, duration, super_uid, protectionlevel, comment, location, task_type, "
                       "created_dt, repeat_super_uid, repeat_dt, progresspercent) "
                       "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    Statement assignment(db, "insert into aiitemcontext (uid, itemuid, contextuid, type, deleted_flag) values (?, ?, ?, ?, ?)");
    std::vector<std::vector<int>> tasksOfProject(size_t(lib.projects) + 1);
    std::vector<int> repeating;
    for (int i = 0; i < tasks; ++i) {
        const std::string uid = "T" + std::to_string(i);
        // Three in a hundred wait in the inbox.
        size_t project = size_t(lib.projects);
        if (!random.percent(3)) {
            const double pick = double(random.below(1 << 30)) / double(1 << 30) * total;
            project = size_t(std::lower_bound(cumulative.begin(), cumulative.end(), pick) - cumulative.begin());
        }
        std::vector<int> &siblings = tasksOfProject[project];
        std::string super;
        if (!siblings.empty() && random.percent(30))
            super = "T" + std::to_string(siblings[size_t(random.below(int(siblings.size())))]);
        siblings.push_back(i);
        const bool completed = random.percent(20);
        const bool deleted = random.percent(4);
        const bool repeats = !completed && random.percent(3);
        if (repeats)
            repeating.push_back(i);
        const QDateTime start = now.addSecs(minutes(180) - 90 * 86400);
        item.text(1, uid)
            .text(2, std::string(words[random.below(10)]) + " item " + std::to_string(i))
            .text(3, project == size_t(lib.projects) ? "GLOBAL INBOX" : projectUID[project])
            .number(4, random.below(4))
            .number(5, random.percent(8) ? 1 : 0)
            .textOrNull(6, random.percent(65), storedText(now.addSecs(minutes(180) - 90 * 86400)))
            .textOrNull(7, repeats || random.percent(15), storedText(start))
            .textOrNull(8, random.percent(20), storedText(start.addDays(random.below(30))))
            .textOrNull(9, completed, storedText(now.addSecs(-minutes(365))));
        // Older rows carry NULL where newer ones carry 0.
        if (deleted)
            item.number(10, 1);
        else if (random.percent(50))
            item.null(10);
        else
            item.number(10, 0);
        item.textOrNull(11, repeats, rules[random.below(5)]);
        if (random.percent(30))
            item.number(12, 15 * (1 + random.below(16)));
        else
            item.null(12);
        item.text(13, super);
        if (random.percent(2))
            item.number(14, 5);
        else if (random.percent(50))
            item.null(14);
        else
            item.number(14, 0);
        item.textOrNull(15, random.percent(30), "Notes: agreed with the team, see the attached minutes and the follow-up list.")
            .textOrNull(16, random.percent(10), "Office")
            .number(17, random.below(3))
            .text(18, storedText(now.addSecs(-minutes(700))))
            .null(19)
            .null(20)
            .number(21, random.below(11) * 10)
            .run();

        const int links = random.percent(40) ? 1 : random.percent(15) ? 2 : 0;
        for (int link = 0; link < links; ++link) {
            const double pick = double(random.below(1 << 30)) / double(1 << 30) * contextCumulative.back();
            const int context = int(std::lower_bound(contextCumulative.begin(), contextCumulative.end(), pick)
                                    - contextCumulative.begin());
            assignment.text(1, "IC" + std::to_string(i) + "-" + std::to_string(link))
                .text(2, uid)
                .text(3, "C" + std::to_string(context))
                .text(4, random.percent(70) ? std::string() : std::string(types[random.below(4)]))
                .number(5, random.percent(5) ? 1 : 0)
                .run();
            ++lib.assignments;
        }
    }
    // Stored instances of some repeating tasks.
    for (size_t r = 0; r < repeating.size(); r += 2) {
        const std::string uid = "RI" + std::to_string(r);
        item.text(1, uid)
            .text(2, "instance " + std::to_string(r))
            .text(3, "GLOBAL INBOX")
            .number(4, 0)
            .number(5, 0)
            .null(6)
            .null(7)
            .null(8)
            .null(9)
            .number(10, 0)
            .null(11)
            .null(12)
            .text(13, std::string())
            .null(14)
            .null(15)
            .null(16)
            .number(17, 0)
            .text(18, storedText(now))
            .text(19, "T" + std::to_string(repeating[r]))
            .text(20, storedText(now.addDays(random.below(14) - 7)))
            .number(21, 0)
            .run();
    }
    exec(db, "commit");

    // The folder with the most tasks, a middling project without subprojects, the busiest context tree.
    std::vector<int> below(size_t(lib.projects), 0);
    std::vector<bool> hasChildren(size_t(lib.projects), false);
    for (int i = lib.projects - 1; i >= 0; --i) {
        below[size_t(i)] += int(tasksOfProject[size_t(i)].size());
        if (parent[size_t(i)] >= 0) {
            below[size_t(parent[size_t(i)])] += below[size_t(i)];
            hasChildren[size_t(parent[size_t(i)])] = true;
        }
    }
    int folder = 0;
    int leaf = -1;
    for (int i = 0; i < lib.projects; ++i) {
        if (parent[size_t(i)] < 0 && below[size_t(i)] > below[size_t(folder)])
            folder = i;
        if (!hasChildren[size_t(i)] && !projectDeleted[size_t(i)] && weight[size_t(i)] == 4 && leaf < 0)
            leaf = i;
    }
    lib.folder = projectUID[size_t(folder)];
    lib.project = projectUID[size_t(std::max(leaf, 0))];
    lib.context = "C0";
    return lib;
}

struct LibraryDatabase
{
    QSqlDatabase db;
    sqlite3 *handle = nullptr;
    Library library;
};

// The library of a size in the program's temp folder, built on first use.
inline LibraryDatabase &libraryDatabase(int tasks)
{
    static QHash<int, LibraryDatabase *> cache;
    if (LibraryDatabase *b = cache.value(tasks))
        return *b;
    auto *b = new LibraryDatabase;
    b->db = openLaidOutDatabase(QStringLiteral("LIBRARY%1").arg(tasks), folder().path() + QStringLiteral("/library%1.pldb").arg(tasks));
    b->handle = sqliteHandle(b->db);
    b->library = fillLibrary(b->handle, tasks, QDateTime::currentDateTime());
    cache.insert(tasks, b);
    return *b;
}

// This process runs the program as it starts, in the given home: its own settings, data and runtime
// folders; offscreen with the software backend unless a platform is given (xcb under Xvfb: OpenGL);
// the program's log lines off.
inline void runProgramIn(const QString &home)
{
    qputenv("HOME", QFile::encodeName(home));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + QStringLiteral("/.config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home + QStringLiteral("/.local/share")));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home + QStringLiteral("/.cache")));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home + QStringLiteral("/run")));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen" && qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QT_LOGGING_RULES", "plumdeck.*=false;qml.debug=false");
}

// A returning user's home for the program started as it starts: its settings point at a library of
// the given size in its documents folder (an empty one with only the built-in lists for 0), made
// once. The settings are handed back for what a case adds.
inline std::unique_ptr<QSettings> programHome(const QString &home, int tasks)
{
    const QString documents = home + QStringLiteral("/Documents/Plumdeck");
    const QString file = documents + QStringLiteral("/plumdeck.pldb");
    if (!QFile::exists(file)) {
        QDir().mkpath(documents);
        QDir().mkpath(home + QStringLiteral("/.config/brindlewax"));
        QDir().mkpath(home + QStringLiteral("/run"));
        QFile::setPermissions(home + QStringLiteral("/run"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        const QString connection = QStringLiteral("HOME%1").arg(tasks);
        {
            QSqlDatabase db = openLaidOutDatabase(connection, file);
            sqlite3 *handle = sqliteHandle(db);
            exec(handle, "insert into aiconfig (ckey, value) values ('database.tables.version', '7')");
            if (tasks > 0) {
                fillLibrary(handle, tasks, QDateTime::currentDateTime());
            } else {
                exec(handle, "insert into aiprojects (id, uid, name, colorder, viewsettings) values "
                             "(-1, 'GLOBAL INBOX', 'Inbox', -1, 2491)");
                exec(handle, "insert into aiprojects (id, uid, name, colorder) values (65535, 'GLOBAL DELETED', 'Trash', 65535), "
                             "(65534, 'GLOBAL COMPLETED', 'Completed', 65534)");
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(connection);
    }
    return returningUserSettings(home, file);
}

// The sizes of library each case runs on. A load of the largest can take a second: those cases run
// longer, so that they too average several iterations and two runs agree.
inline void smallSizes(benchmark::internal::Benchmark *b)
{
    b->Arg(1000)->Arg(10000)->UseManualTime()->MinWarmUpTime(0.3)->Unit(benchmark::kMillisecond);
}

inline void largeSize(benchmark::internal::Benchmark *b)
{
    b->Arg(100000)->UseManualTime()->MinWarmUpTime(1)->MinTime(6)->Unit(benchmark::kMillisecond);
}

}
