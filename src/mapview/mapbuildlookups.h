#pragma once

#include <QFont>
#include <QDateTime>
#include <QHash>
#include <QJSEngine>
#include <QJSValue>
#include <QLocale>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

class ActionItem;
class ActionModel;

// What the values of a node need beyond the model's own row (project names and states, attachment
// counts, context assignments, creation dates) and the display settings. During a map build they
// are read for the whole model with a few statements instead of several per node; outside a build
// every question goes to the model afresh, so a single node refresh sees the current data.
class MapBuildLookups
{
public:
    // Reads everything the model's rows (or only the given rows of it) will ask for; lasts until end().
    void begin(ActionModel *model, const QVector<const ActionItem *> *rows = nullptr);
    void end();
    bool active() const { return m_active; }

    QString projectName(ActionModel *model, const QString &projectUID);
    QString projectCategory(ActionModel *model, const QString &projectUID);
    bool projectReadOnly(ActionModel *model, const QString &projectUID);
    int projectStatus(ActionModel *model, const QString &projectUID);
    int projectRunstatus(ActionModel *model, const QString &projectUID);
    QString projectFlagged(ActionModel *model, const QString &projectUID);
    int attachmentCount(ActionModel *model, const QString &taskUID);
    // The creation date the task's row was read with, or the model's answer for a row without one.
    QString createdDTS(ActionModel *model, const ActionItem *row, const QString &taskUID);
    // [context uid, role, subject] of a task's assignments, as ActionModel answers them.
    QList<QStringList> taskContexts(ActionModel *model, const QString &taskUID, const QString &roleFilter);

    // Settings that every node of one build shares.
    QFont titleFont(int kind);   // 0 section header, 1 top level, 2 task group, 3 single task
    QFont notesFont();
    // The same fonts as arguments of QML functions: during a build one script value per font is
    // made in engine and handed to every node, instead of a new script value for every call.
    // Without an engine (for native functions) the font itself, likewise made once per build.
    QVariant titleFontArgument(int kind, QJSEngine *engine);
    QVariant notesFontArgument(QJSEngine *engine);
    QVariant displayDateSetting();
    double scale();
    // The clock and the locale of the values: read once per build (each reading of the local
    // time asks the system's time zone data again).
    QDateTime now();
    qint64 nowMSecs();
    QDate today();
    QLocale locale();
    // The locale's short texts of a day and of a time of day (without seconds, which some short
    // forms hold); during a build each is made once.
    QString dateText(const QDate &date);
    QString timeText(const QTime &time);
    // The local date and time of a UTC instant. During a build the zone's offset is asked once per
    // quarter hour of time (each conversion through the C library reads the zone file again);
    // zones change their offset on quarter hours only.
    void toLocal(const QDateTime &utc, QDate *date, QTime *time);

    // The plain text of a note as its preview shows it (htmlMark: the task's delegatedto); the
    // text of rich notes is remembered for the life of the process.
    static QString notePreview(const QString &comment, const QVariant &htmlMark);
    // Whether the preview of a note shows any text, read from the note's characters outside its
    // markup without parsing it (mostly its first few characters): what sizes a row long before
    // its preview is made.
    static bool notePreviewShows(const QString &comment, const QVariant &htmlMark);

private:
    void loadProjects(ActionModel *model, const QStringList &uids);
    void loadTasks(ActionModel *model, const QStringList &uids);
    QVariant fontArgument(int slot, const QFont &font, QJSEngine *engine);

    bool m_active = false;
    QPointer<ActionModel> m_model;
    struct Project
    {
        QString name;
        QString category;
        QString flagged;
        int status = 0;
        int runstatus = 0;
        bool readOnly = false;
    };
    QHash<QString, Project> m_projects;
    QHash<QString, QString> m_viewNames;
    QHash<QString, QString> m_viewCategories;
    // Every task of the model has an entry: a task without attachments or assignments is
    // answered from here too, not by a query of its own.
    struct Task
    {
        int attachments = 0;
        QList<QStringList> contexts;
    };
    QHash<QString, Task> m_tasks;
    bool m_attachmentsRead = false;
    bool m_contextsRead = false;
    bool m_settingsRead = false;
    QFont m_titleFonts[4];
    QFont m_notesFont;
    // Script values of the four title fonts and the note font, made in m_fontEngine, and the
    // fonts as plain variants.
    QVariant m_fontValues[5];
    QVariant m_fonts[5];
    QPointer<QJSEngine> m_fontEngine;
    QVariant m_displayDate;
    double m_scale = 1.0;
    bool m_clockRead = false;
    QDateTime m_now;
    QDate m_today;
    QLocale m_locale;
    QHash<qint64, int> m_zoneOffsets;
    qint64 m_nowMSecs = 0;
    QHash<qint64, QString> m_dateTexts;
    QHash<int, QString> m_timeTexts;
    // The time pattern and what it shows: texts are kept per second, or per minute without seconds.
    QString m_timeFormat;
    bool m_timeShowsSeconds = true;
    bool m_timeShowsMilliseconds = false;
};
