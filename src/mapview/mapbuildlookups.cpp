/*
 * Answers what a map asks about its rows while it is built (project fields, attachments, contexts,
 * fonts, clock, date texts) from values read once. begin collects the task and project uids and
 * reads their values in a few statements; fonts, settings and clock are read at the first
 * question. The project, attachment and context getters use stored values only for the model given
 * to begin, and otherwise ask the model they are passed. end drops the values, so a change made
 * during a build may not show until the next begin. Rich note previews alone outlive a build.
 */
#include "mapbuildlookups.h"

#include "actionitem.h"
#include "actionmodel.h"
#include "logcategories.h"
#include "statementcache.h"
#include "uiscalefactor.h"
#include "xadbhelper.h"
#include "xahelper.h"

#include <QSettings>
#include <QSqlQuery>

#include <algorithm>

namespace {

// Bounded batches keep each statement under the drivers' limits on bound values.
const int kBatch = 500;

// Uids with these prefixes are kept out of the aiprojects query. During a build the getters pass
// them on to the model, except projectReadOnly, which answers false at once.
bool isViewKey(const QString &uid)
{
    return uid.startsWith(QLatin1String("INTERNAL")) || uid.startsWith(QLatin1String("GLOBAL"));
}

// Uids to look up, with their JSON form made once for all the statements that read them.
struct UIDList
{
    explicit UIDList(const QStringList &list)
        : uids(list)
    {
    }
    const QString &json() const
    {
        // A null string means not made yet, so the attachment and context statements share one
        // array text.
        if (text.isNull())
            text = XADBHelper::jsonTextArray(uids);
        return text;
    }
    QStringList uids;
    mutable QString text;
};

// One lookup over a list of uids in two forms. SQLite takes the whole list as one bound JSON array
// (binding hundreds of values one by one costs more than the lookups), walked as the outer loop
// of a join ("?" is the array, "j.value" a uid): one index probe per uid, without the temporary
// index an "in (select ...)" builds first. Other drivers take batches of placeholders in place of
// "%1". The statements stay prepared for the connection from one build to the next.
struct UIDStatement
{
    QString sqlite;
    QString batched;
};

// Runs the statement for the whole list and hands each result row to the callback. False means
// that a statement failed, perhaps after rows of earlier batches were handed over, so the caller
// must drop or ignore what it stored. An empty list touches no database and counts as read.
template<typename Row>
bool forEachUID(ActionModel *model, const UIDList &list, const UIDStatement &statement, Row row)
{
    const QStringList &uids = list.uids;
    if (uids.isEmpty())
        return true;
    const QSqlDatabase db = model->database();
    auto run = [&](const QString &text, const QVariantList &binds) {
        CachedStatement prepared(db, text);
        if (!prepared.exec(binds))
            return false;
        QSqlQuery &query = prepared.query();
        while (query.next())
            row(query);
        return true;
    };
    if (db.driverName() == QLatin1String("QSQLITE"))
        return run(statement.sqlite, { list.json() });
    // 1200 uids make three statements of 500, 500 and 200. The order of rows holds only within a
    // batch, which is enough because a distinct uid falls in just one.
    for (int from = 0; from < uids.size(); from += kBatch) {
        const QStringList part = uids.mid(from, kBatch);
        QVariantList binds;
        binds.reserve(part.size());
        for (const QString &uid : part)
            binds.append(uid);
        if (!run(statement.batched.arg(XADBHelper::placeholders(part.size())), binds))
            return false;
    }
    return true;
}


// The filter "ALL" takes a blank role and the four letters but no other role. An empty filter
// takes only a blank role, and any other filter must equal the role exactly.
bool roleMatches(const QString &role, const QString &filter)
{
    if (filter == QLatin1String("ALL"))
        return role.isEmpty() || role == QLatin1String("R") || role == QLatin1String("A") || role == QLatin1String("C")
            || role == QLatin1String("I");
    if (filter.isEmpty())
        return role.isEmpty();
    return role == filter;
}

} // namespace

// Starts a build over the given rows, or over the model's whole tree when rows is null. A null
// model leaves the lookups inactive, so the getters read directly.
void MapBuildLookups::begin(ActionModel *model, const QVector<const ActionItem *> *rows)
{
    // The values of an earlier build must go first: note skips a uid already in the maps and would
    // leave it out of the queries.
    end();
    if (!model)
        return;
    m_model = model;
    m_active = true;
    // The tasks and projects of every row, in one walk over the model's own rows.
    QStringList tasks;
    QStringList projects;
    const auto note = [](const QString &uid, auto &known, QStringList &list) {
        // The blank entry marks the uid as known, which keeps the list distinct. It also stays as
        // the answer when the database has no row for the uid, so a missing project gives an empty
        // name without a model call.
        if (!uid.isEmpty() && !known.contains(uid)) {
            known.insert(uid, {});
            list.append(uid);
        }
    };
    const auto noteRow = [&](const ActionItem *item) {
        note(item->text(2), m_tasks, tasks);
        const QString project = item->text(3);
        if (!isViewKey(project))
            note(project, m_projects, projects);
    };
    // Given rows are taken as they are. Their children are not walked, so the caller must list
    // those too.
    if (rows) {
        m_tasks.reserve(rows->size());
        for (const ActionItem *item : *rows) {
            if (item)
                noteRow(item);
        }
    } else {
        // An explicit stack walks the tree without recursion. Roots and children go on in reverse,
        // so that they come off in the model's order: for A with child A1, then B, the order is A,
        // A1, B.
        QVector<const ActionItem *> stack;
        for (int row = model->rowCount() - 1; row >= 0; --row) {
            if (const auto *item = static_cast<const ActionItem *>(model->index(row, 0).internalPointer()))
                stack.append(item);
        }
        m_tasks.reserve(model->rowCount());
        while (!stack.isEmpty()) {
            const ActionItem *item = stack.takeLast();
            noteRow(item);
            const QList<ActionItem *> &children = item->children();
            for (auto it = children.crbegin(); it != children.crend(); ++it)
                stack.append(*it);
        }
    }
    // The selected project may have no row in the walk, as when it holds no tasks, so its uid is
    // added by itself.
    const QString selected = model->selectedProjectUID();
    if (!isViewKey(selected))
        note(selected, m_projects, projects);
    loadProjects(model, projects);
    loadTasks(model, tasks);
}

// Returns the getters to direct reads. Values guarded by a flag (clock, title fonts, notes font,
// scale) stay in their members, but are not used in a later build until a fresh read sets the flag
// again.
void MapBuildLookups::end()
{
    m_active = false;
    m_model = nullptr;
    m_projects.clear();
    m_viewNames.clear();
    m_viewCategories.clear();
    m_tasks.clear();
    m_attachmentsRead = false;
    m_contextsRead = false;
    m_settingsRead = false;
    // These variants have no flag: being valid marks them as filled. Each must be reset, or the
    // next build would hand out the old fonts.
    for (QVariant &value : m_fontValues)
        value = QVariant();
    for (QVariant &value : m_fonts)
        value = QVariant();
    m_fontEngine = nullptr;
    m_clockRead = false;
    m_zoneOffsets.clear();
    m_dateTexts.clear();
    m_timeTexts.clear();
}

// After a failed read projectName and projectCategory still keep the model's answers in maps of
// their own, while status, runstatus and flagged are asked of the model at each call.
void MapBuildLookups::loadProjects(ActionModel *model, const QStringList &uids)
{
    static const UIDStatement statement {
        QStringLiteral("select p.uid, p.name, p.category, p.informonprogress, p.publish_flag, p.status, p.runstatus, "
                       "p.flagged from json_each(?) j cross join aiprojects p on p.uid = j.value"),
        QStringLiteral("select uid, name, category, informonprogress, publish_flag, status, runstatus, flagged "
                       "from aiprojects where uid in (%1)"),
    };
    // A publish_flag of "0" with padding trims to 0 and makes a shared project read-only. So does
    // a null flag, as empty text also converts to 0. With informonprogress empty the flag plays no
    // part.
    const bool read = forEachUID(model, UIDList(uids), statement,
                                   [this](const QSqlQuery &query) {
                                       Project &project = m_projects[query.value(0).toString()];
                                       project.name = query.value(1).toString();
                                       project.category = query.value(2).toString();
                                       // A shared project (informonprogress set) with publish flag 0
                                       // grants no write access; char(4) pads the flag on PostgreSQL.
                                       project.readOnly = !query.value(3).toString().isEmpty()
                                           && query.value(4).toString().trimmed().toInt() == 0;
                                       // Null or non-numeric text becomes 0 here and for
                                       // runstatus.
                                       project.status = query.value(5).toString().toInt();
                                       project.runstatus = query.value(6).toString().toInt();
                                       project.flagged = query.value(7).toString();
                                   });
    // Without an answer every project is asked again, one by one, as the model asks.
    if (!read)
        m_projects.clear();
}

// Attachment counts and contexts are read separately, each with its own flag, so that one can fail
// and the other still serve the build.
void MapBuildLookups::loadTasks(ActionModel *model, const QStringList &uids)
{
    const UIDList list(uids);
    // Attachments are counted per task over the task's index entries; the assignments come in
    // the order a task shows them (the uids are distinct, so j.key keeps each task's together).
    static const UIDStatement attachments {
        QStringLiteral("select a.itemuid, count(*) from json_each(?) j cross join aiattachments a "
                       "on a.itemuid = j.value group by a.itemuid"),
        QStringLiteral("select itemuid, count(*) from aiattachments where itemuid in (%1) group by itemuid"),
    };
    static const UIDStatement contexts {
        QStringLiteral("select j.value, cs.uid, ic.type, cs.subject from json_each(?) j "
                       "cross join aiitemcontext ic on ic.itemuid = j.value join aicontexts cs on cs.uid = ic.contextuid "
                       "where (cs.deleted_flag=0 or cs.deleted_flag is null) "
                       "and (ic.deleted_flag=0 or ic.deleted_flag is null) "
                       "order by j.key, ic.type desc, cs.subject"),
        QStringLiteral("select ic.itemuid, cs.uid, ic.type, cs.subject from aicontexts cs, aiitemcontext ic "
                       "where cs.uid = ic.contextuid and (cs.deleted_flag=0 or cs.deleted_flag is null) "
                       "and (ic.deleted_flag=0 or ic.deleted_flag is null) and ic.itemuid in (%1) "
                       "order by ic.itemuid, ic.type desc, cs.subject"),
    };
    // A task without attachments gets no row from the grouping and keeps the blank entry begin
    // made.
    m_attachmentsRead = forEachUID(model, list, attachments, [this](const QSqlQuery &query) {
        m_tasks[query.value(0).toString()].attachments = query.value(1).toInt();
    });
    // Appending keeps the statement's order. An entry is uid, role, subject; taskContexts compares
    // the role at index 1 exactly, so its padding has to be trimmed here.
    m_contextsRead = forEachUID(model, list, contexts, [this](const QSqlQuery &query) {
        m_tasks[query.value(0).toString()].contexts.append(
            { query.value(1).toString(), query.value(2).toString().trimmed(), query.value(3).toString() });
    });
    // Without an answer the rows ask the model again, one by one.
    if (!m_attachmentsRead || !m_contextsRead) {
        // A failure after some batches leaves part of the tasks filled. The entries themselves
        // stay, because the other value may have been read and still needs them.
        for (Task &task : m_tasks) {
            if (!m_attachmentsRead)
                task.attachments = 0;
            if (!m_contextsRead)
                task.contexts.clear();
        }
    }
    qCDebug(lcMap) << "MapBuildLookups: read values of" << uids.size() << "rows";
}

// During a build the name comes from the projects read, then from names the model has already
// given, and last from the model, whose answer is kept. The model is thus asked at most once per
// uid in a build.
QString MapBuildLookups::projectName(ActionModel *model, const QString &projectUID)
{
    if (!model)
        return QString();
    // A task's pill names its own project, in a search or a filtered list too.
    const bool build = m_active && model == m_model;
    if (build) {
        const auto it = m_projects.constFind(projectUID);
        if (it != m_projects.constEnd())
            return it->name;
        const auto view = m_viewNames.constFind(projectUID);
        if (view != m_viewNames.constEnd())
            return *view;
        const QString name = model->projectDisplayName(projectUID, true);
        m_viewNames.insert(projectUID, name);
        return name;
    }
    return model->projectDisplayName(projectUID, true);
}

// Takes the same three steps as projectName, with a separate map because a uid's name may be kept
// before its category has been asked.
QString MapBuildLookups::projectCategory(ActionModel *model, const QString &projectUID)
{
    if (!model)
        return QString();
    if (m_active && model == m_model) {
        const auto it = m_projects.constFind(projectUID);
        if (it != m_projects.constEnd())
            return it->category;
        const auto view = m_viewCategories.constFind(projectUID);
        if (view != m_viewCategories.constEnd())
            return *view;
        const QString category = model->getProjectCategoryForProjectUID(projectUID);
        m_viewCategories.insert(projectUID, category);
        return category;
    }
    return model->getProjectCategoryForProjectUID(projectUID);
}

// During a build an empty uid or a view key counts as writable and costs no query. Other uids
// missing from the projects read go to the helper at each call.
bool MapBuildLookups::projectReadOnly(ActionModel *model, const QString &projectUID)
{
    if (!model)
        return false;
    if (m_active && model == m_model) {
        if (projectUID.isEmpty() || isViewKey(projectUID))
            return false;
        const auto it = m_projects.constFind(projectUID);
        if (it != m_projects.constEnd())
            return it->readOnly;
    }
    return XAHelper::isProjectReadOnly(model, false, projectUID);
}

// A uid missing from the projects read is asked of the model every time; unlike a name, the answer
// is not kept.
int MapBuildLookups::projectStatus(ActionModel *model, const QString &projectUID)
{
    if (!model)
        return 0;
    if (m_active && model == m_model) {
        const auto it = m_projects.constFind(projectUID);
        if (it != m_projects.constEnd())
            return it->status;
    }
    return model->getProjectStatusForProjectUID(projectUID);
}

int MapBuildLookups::projectRunstatus(ActionModel *model, const QString &projectUID)
{
    if (!model)
        return 0;
    if (m_active && model == m_model) {
        const auto it = m_projects.constFind(projectUID);
        if (it != m_projects.constEnd())
            return it->runstatus;
    }
    return model->getProjectRunstatusForProjectUID(projectUID);
}

QString MapBuildLookups::projectFlagged(ActionModel *model, const QString &projectUID)
{
    if (!model)
        return QString();
    if (m_active && model == m_model) {
        const auto it = m_projects.constFind(projectUID);
        if (it != m_projects.constEnd())
            return it->flagged;
    }
    return model->getProjectFlaggedForProjectUID(projectUID);
}

int MapBuildLookups::attachmentCount(ActionModel *model, const QString &taskUID)
{
    if (!model)
        return 0;
    // The flag is needed because task entries exist even when the read failed. Without it such a
    // task would show 0 attachments instead of being asked of the model.
    if (m_active && model == m_model && m_attachmentsRead) {
        const auto it = m_tasks.constFind(taskUID);
        if (it != m_tasks.constEnd())
            return it->attachments;
    }
    return model->getAttachmentCountForUID(taskUID);
}

// CreatedDateValue is a column index, so a row must have more columns than that number to hold the
// value. The answer does not depend on a build; with neither such a row nor a model it is empty.
QString MapBuildLookups::createdDTS(ActionModel *model, const ActionItem *row, const QString &taskUID)
{
    // Rows read from the database hold it; a row made in place (a new task) does not.
    if (row && row->columnCount() > ActionModel::CreatedDateValue)
        return row->text(ActionModel::CreatedDateValue);
    return model ? model->getCreatedDTSForUID(taskUID) : QString();
}

// The build holds the contexts of every role, so one read serves any filter, applied here in the
// stored order. With the roles R, A and blank, "A" gives one entry, "ALL" gives three and an empty
// filter gives the blank one.
QList<QStringList> MapBuildLookups::taskContexts(ActionModel *model, const QString &taskUID, const QString &roleFilter)
{
    if (!model)
        return QList<QStringList>();
    if (m_active && model == m_model && m_contextsRead) {
        const auto it = m_tasks.constFind(taskUID);
        if (it != m_tasks.constEnd()) {
            QList<QStringList> result;
            for (const QStringList &entry : it->contexts) {
                if (roleMatches(entry.value(1), roleFilter))
                    result.append(entry);
            }
            return result;
        }
    }
    return model->getContextRACIUIDListForItemUID(taskUID, roleFilter);
}

// Kind 0 is a section header, 1 a top-level row, 2 a task group and 3 a single task. Outside a
// build the font is read afresh. Within one, the first call reads all the settings the build uses,
// and notesFont, displayDateSetting and scale rely on that.
QFont MapBuildLookups::titleFont(int kind)
{
    auto read = [](int which) {
        switch (which) {
        case 0:
            return XAHelper::sectionHeaderFontWithSize(-1);
        case 1:
            return XAHelper::topLevelFontWithSize(-1);
        case 2:
            return XAHelper::taskGroupFontWithSize(-1);
        default:
            break;
        }
        return XAHelper::singleTaskFontWithSize(-1);
    };
    // Keeps the index inside m_titleFonts: -2 becomes 0 and 7 becomes 3.
    kind = qBound(0, kind, 3);
    if (!m_active)
        return read(kind);
    // One flag covers the title fonts, notes font, display date and scale, so the getter of any
    // value added to this block must call titleFont first.
    if (!m_settingsRead) {
        for (int i = 0; i < 4; ++i)
            m_titleFonts[i] = read(i);
        m_notesFont = XAHelper::notesFontWithSettings(-1);
        m_displayDate = QSettings().value(QStringLiteral("itemListDisplayDate"), 0);
        m_scale = uiScaleFactor();
        m_settingsRead = true;
    }
    return m_titleFonts[kind];
}

QFont MapBuildLookups::notesFont()
{
    if (!m_active)
        return XAHelper::notesFontWithSettings(-1);
    // Called for its side effect: it fills m_notesFont if no setting has been read in this build
    // yet.
    titleFont(0);
    return m_notesFont;
}

QVariant MapBuildLookups::titleFontArgument(int kind, QJSEngine *engine)
{
    // Bounded here as well as in titleFont, because the kind also serves as the slot in
    // fontArgument.
    kind = qBound(0, kind, 3);
    return fontArgument(kind, titleFont(kind), engine);
}

QVariant MapBuildLookups::notesFontArgument(QJSEngine *engine)
{
    // Slot 4 follows the four title kinds, 0 to 3.
    return fontArgument(4, notesFont(), engine);
}

// Wraps a font as a call argument: a QFont variant without an engine, a script value made by the
// engine with one. Outside a build it is a QFont variant either way. A slot must stand for one
// font throughout a build, as a filled slot ignores the font passed in.
QVariant MapBuildLookups::fontArgument(int slot, const QFont &font, QJSEngine *engine)
{
    if (!m_active)
        return font;
    // One variant per font and build, copied by reference count into every call.
    if (!engine) {
        if (!m_fonts[slot].isValid())
            m_fonts[slot] = font;
        return m_fonts[slot];
    }
    // A script value belongs to the engine that made it, so a change of engine empties every slot
    // before one is handed out.
    if (engine != m_fontEngine) {
        for (QVariant &value : m_fontValues)
            value = QVariant();
        m_fontEngine = engine;
    }
    if (!m_fontValues[slot].isValid())
        m_fontValues[slot] = QVariant::fromValue(engine->toScriptValue(font));
    return m_fontValues[slot];
}

QVariant MapBuildLookups::displayDateSetting()
{
    if (!m_active)
        return QSettings().value(QStringLiteral("itemListDisplayDate"), 0);
    // Makes sure the setting has been read before m_displayDate is used; where none is stored the
    // value is 0.
    titleFont(0);
    return m_displayDate;
}

double MapBuildLookups::scale()
{
    if (!m_active)
        return uiScaleFactor();
    titleFont(0);
    return m_scale;
}

// Fixes one instant for the build, so that rows are compared with the same time even if the build
// runs past midnight. The day, locale and time format are taken in the same step, which is why
// nowMSecs, today and locale call this first.
QDateTime MapBuildLookups::now()
{
    if (!m_active)
        return QDateTime::currentDateTime();
    if (!m_clockRead) {
        m_now = QDateTime::currentDateTime();
        m_nowMSecs = m_now.toMSecsSinceEpoch();
        // The day comes from ActionModel's clock and not from m_now, just as today() takes it
        // outside a build.
        m_today = ActionModel::currentDateTime().date();
        m_locale = QLocale();
        m_timeFormat = XAHelper::shortTimeFormat(m_locale);
        // These two flags decide how finely timeText has to tell times apart before it may share a
        // text.
        m_timeShowsSeconds = m_timeFormat.contains(QLatin1Char('s'));
        m_timeShowsMilliseconds = m_timeFormat.contains(QLatin1Char('z'));
        m_clockRead = true;
    }
    return m_now;
}

qint64 MapBuildLookups::nowMSecs()
{
    if (!m_active)
        return QDateTime::currentMSecsSinceEpoch();
    now();
    return m_nowMSecs;
}

// Keeps one text per calendar day, as rows often share dates. The key leaves out the locale, which
// stays fixed until end clears the map.
QString MapBuildLookups::dateText(const QDate &date)
{
    if (!m_active)
        return QLocale().toString(date, QLocale::ShortFormat);
    const QLocale shown = locale();
    const qint64 day = date.toJulianDay();
    auto it = m_dateTexts.constFind(day);
    if (it == m_dateTexts.constEnd())
        it = m_dateTexts.insert(day, shown.toString(date, QLocale::ShortFormat));
    return *it;
}

// Keeps one text per minute, or per second when the format shows seconds. 14:35:20 is second
// 52520, and 52520 / 60 gives 875, the key of each time from 14:35:00 up to 14:36.
QString MapBuildLookups::timeText(const QTime &time)
{
    if (!m_active)
        return XAHelper::shortTimeText(time, QLocale());
    // locale() runs now(), which sets the format and both flags, so it must come before they are
    // tested.
    const QLocale shown = locale();
    // A key by second would give times within the same second one text, so with milliseconds shown
    // the text is made each time.
    if (m_timeShowsMilliseconds)
        return shown.toString(time, m_timeFormat);
    const int second = time.msecsSinceStartOfDay() / 1000;
    const int key = m_timeShowsSeconds ? second : second / 60;
    auto it = m_timeTexts.constFind(key);
    if (it == m_timeTexts.constEnd())
        it = m_timeTexts.insert(key, shown.toString(time, m_timeFormat));
    return *it;
}

QDate MapBuildLookups::today()
{
    if (!m_active)
        return ActionModel::currentDateTime().date();
    now();
    return m_today;
}

QLocale MapBuildLookups::locale()
{
    if (!m_active)
        return QLocale();
    now();
    return m_locale;
}

// Splits an instant into its local date and time; both pointers must be set. The instant has to be
// in UTC, as its own fields are shifted: 23:30 with an offset of 3600 gives 00:30 on the next day.
void MapBuildLookups::toLocal(const QDateTime &utc, QDate *date, QTime *time)
{
    int offset = 0;
    if (!m_active) {
        offset = utc.toLocalTime().offsetFromUtc();
    } else {
        const qint64 seconds = utc.toSecsSinceEpoch();
        // Instants in one quarter of an hour share an offset, which relies on zones changing
        // theirs on a quarter-hour mark. Seconds 1000 and 1700 both give 1. Before 1970 the
        // subtraction makes the division round down: -1 gives -1, where plain division would give
        // 0 and mix it with the quarter after.
        const qint64 quarter = seconds >= 0 ? seconds / 900 : (seconds - 899) / 900;
        auto it = m_zoneOffsets.constFind(quarter);
        if (it == m_zoneOffsets.constEnd())
            it = m_zoneOffsets.insert(quarter, utc.toLocalTime().offsetFromUtc());
        offset = *it;
    }
    // Read as UTC fields, the shifted instant gives the local wall clock without another conversion.
    const QDateTime wall = utc.addSecs(offset);
    *date = wall.date();
    *time = wall.time();
}

// Plain notes are cut and converted at each call, while rich ones go through a store of previews.
// An empty note gives an empty text.
QString MapBuildLookups::notePreview(const QString &comment, const QVariant &htmlMark)
{
    if (comment.isEmpty())
        return QString();
    // A preview shows a few lines: only the note's beginning is read and laid out, whatever its size.
    // Markup takes room of its own, so more of a rich note is read.
    if (!XADBHelper::noteIsRichText(comment, htmlMark))
        return XAHelper::shownText(
            XADBHelper::notePlainText(comment.left(2 * XAHelper::kShownTextChars), htmlMark, true));
    // The cut text is also the key: an edit beyond the cut keeps the stored preview, and an edit
    // within it makes a new entry.
    const QString source = comment.left(32 * XAHelper::kShownTextChars);
    // Rebuilding a map parses the same notes again; an HTML parse is the dearest step of a node.
    static QHash<QString, QString> previews;
    // Counts the UTF-16 units of keys and texts, at two bytes each, so the limit of 16777216 below
    // is about 32 MB of text. Map and counter are static and must change together.
    static qint64 held = 0;
    const auto it = previews.constFind(source);
    if (it != previews.constEnd())
        return *it;
    // Tested before an entry is added, so the total can pass the limit by that one entry. The next
    // rich note not found then empties the whole store.
    if (held > 16 * 1024 * 1024) {
        previews.clear();
        held = 0;
    }
    const QString text = XAHelper::shownText(XADBHelper::extractPlainTextFromHTML(source, true));
    previews.insert(source, text);
    held += source.size() + text.size();
    return text;
}

bool MapBuildLookups::notePreviewShows(const QString &comment, const QVariant &htmlMark)
{
    // The whole note is passed on, without the cut that notePreview makes.
    return XADBHelper::noteShowsText(comment, htmlMark);
}
