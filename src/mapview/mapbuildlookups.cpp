#include "mapbuildlookups.h"

#include "actionmodel.h"
#include "logcategories.h"
#include "uiscalefactor.h"
#include "xadbhelper.h"
#include "xahelper.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>
#include <QSqlQuery>

namespace {

// Bounded batches keep each statement under the drivers' limits on bound values.
const int kBatch = 500;

bool isViewKey(const QString &uid)
{
    return uid.startsWith(QLatin1String("INTERNAL")) || uid.startsWith(QLatin1String("GLOBAL"));
}

// Runs statement over uids; its "%1" becomes the condition that the column named in it is one of
// them. SQLite takes the whole list as one bound JSON array (binding hundreds of values one by
// one costs more than the lookups); other drivers take batches of placeholders.
template<typename Row>
bool forEachUID(ActionModel *model, const QStringList &uids, const QString &statement, const QString &column, Row row)
{
    if (uids.isEmpty())
        return true;
    const QSqlDatabase db = model->database();
    auto run = [&](const QString &condition, const QVariantList &binds) {
        QSqlQuery query(db);
        query.setForwardOnly(true);
        if (!XADBHelper::execQuery(query, statement.arg(condition), binds))
            return false;
        while (query.next())
            row(query);
        return true;
    };
    if (db.driverName() == QLatin1String("QSQLITE")) {
        const QString list = QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(uids)).toJson(QJsonDocument::Compact));
        return run(column + QStringLiteral(" in (select value from json_each(?))"), { list });
    }
    for (int from = 0; from < uids.size(); from += kBatch) {
        const QStringList part = uids.mid(from, kBatch);
        QVariantList binds;
        binds.reserve(part.size());
        for (const QString &uid : part)
            binds.append(uid);
        if (!run(column + QStringLiteral(" in (") + XADBHelper::placeholders(part.size()) + QLatin1Char(')'), binds))
            return false;
    }
    return true;
}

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

void MapBuildLookups::begin(ActionModel *model)
{
    end();
    if (!model)
        return;
    m_model = model;
    m_active = true;
    loadProjects(model);
    loadTasks(model);
}

void MapBuildLookups::end()
{
    m_active = false;
    m_model = nullptr;
    m_projects.clear();
    m_viewNames.clear();
    m_viewCategories.clear();
    m_attachments.clear();
    m_created.clear();
    m_contexts.clear();
    m_settingsRead = false;
    m_clockRead = false;
    m_zoneOffsets.clear();
}

void MapBuildLookups::loadProjects(ActionModel *model)
{
    QStringList uids;
    const QStringList inModel = model->getProjectsUIDListForModel() + QStringList { model->selectedProjectUID() };
    for (const QString &uid : inModel) {
        if (!uid.isEmpty() && !isViewKey(uid) && !m_projects.contains(uid)) {
            m_projects.insert(uid, Project());
            uids.append(uid);
        }
    }
    const bool read = forEachUID(model, uids,
                                 QStringLiteral("select uid, name, category, informonprogress, publish_flag, "
                                                "status, runstatus, flagged from aiprojects where %1"),
                                 QStringLiteral("uid"),
                                   [this](const QSqlQuery &query) {
                                       Project &project = m_projects[query.value(0).toString()];
                                       project.name = query.value(1).toString();
                                       project.category = query.value(2).toString();
                                       // A shared project (informonprogress set) with publish flag 0
                                       // grants no write access; char(4) pads the flag on PostgreSQL.
                                       project.readOnly = !query.value(3).toString().isEmpty()
                                           && query.value(4).toString().trimmed().toInt() == 0;
                                       project.status = query.value(5).toString().toInt();
                                       project.runstatus = query.value(6).toString().toInt();
                                       project.flagged = query.value(7).toString();
                                   });
    // Without an answer every project is asked again, one by one, as the model asks.
    if (!read)
        m_projects.clear();
}

void MapBuildLookups::loadTasks(ActionModel *model)
{
    const QStringList uids = model->getNodeUIDListForModel();
    for (const QString &uid : uids) {
        m_attachments.insert(uid, 0);
        m_created.insert(uid, QString());
        m_contexts.insert(uid, QList<QStringList>());
    }
    // Creation dates and attachment counts come together.
    const bool rows = forEachUID(model, uids,
                                 QStringLiteral("select i.uid, i.created_dt, (select count(*) from aiattachments a "
                                                "where a.itemuid = i.uid) from aiitems i where %1"),
                                 QStringLiteral("i.uid"), [this](const QSqlQuery &query) {
                                     const QString uid = query.value(0).toString();
                                     m_created.insert(uid, query.value(1).toString());
                                     m_attachments.insert(uid, query.value(2).toInt());
                                 });
    if (!rows) {
        m_created.clear();
        m_attachments.clear();
    }
    const bool contexts = forEachUID(
        model, uids,
        QStringLiteral("select ic.itemuid, cs.uid, ic.type, cs.subject from aicontexts cs, aiitemcontext ic "
                       "where cs.uid = ic.contextuid and (cs.deleted_flag=0 or cs.deleted_flag is null) "
                       "and (ic.deleted_flag=0 or ic.deleted_flag is null) and %1 "
                       "order by ic.itemuid, ic.type desc, cs.subject"),
        QStringLiteral("ic.itemuid"), [this](const QSqlQuery &query) {
            m_contexts[query.value(0).toString()].append(
                { query.value(1).toString(), query.value(2).toString().trimmed(), query.value(3).toString() });
        });
    if (!contexts)
        m_contexts.clear();
    qCDebug(lcMap) << "MapBuildLookups: read values of" << uids.size() << "rows";
}

QString MapBuildLookups::projectName(ActionModel *model, const QString &projectUID)
{
    if (!model)
        return QString();
    const bool filtered = !model->searchstring().isEmpty() || !model->getScopebarContextUID().isEmpty()
        || !model->getScopebarProjectUID().isEmpty();
    if (m_active && model == m_model && !filtered) {
        const auto it = m_projects.constFind(projectUID);
        if (it != m_projects.constEnd())
            return it->name;
    }
    if (m_active && model == m_model) {
        const auto it = m_viewNames.constFind(projectUID);
        if (it != m_viewNames.constEnd())
            return *it;
        const QString name = model->getProjectNameForProjectUID(projectUID, true);
        m_viewNames.insert(projectUID, name);
        return name;
    }
    return model->getProjectNameForProjectUID(projectUID, true);
}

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
    if (m_active && model == m_model) {
        const auto it = m_attachments.constFind(taskUID);
        if (it != m_attachments.constEnd())
            return *it;
    }
    return model->getAttachmentCountForUID(taskUID);
}

QString MapBuildLookups::createdDTS(ActionModel *model, const QString &taskUID)
{
    if (!model)
        return QString();
    if (m_active && model == m_model) {
        const auto it = m_created.constFind(taskUID);
        if (it != m_created.constEnd())
            return *it;
    }
    return model->getCreatedDTSForUID(taskUID);
}

QList<QStringList> MapBuildLookups::taskContexts(ActionModel *model, const QString &taskUID, const QString &roleFilter)
{
    if (!model)
        return QList<QStringList>();
    if (m_active && model == m_model) {
        const auto it = m_contexts.constFind(taskUID);
        if (it != m_contexts.constEnd()) {
            QList<QStringList> result;
            for (const QStringList &entry : *it) {
                if (roleMatches(entry.value(1), roleFilter))
                    result.append(entry);
            }
            return result;
        }
    }
    return model->getContextRACIUIDListForItemUID(taskUID, roleFilter);
}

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
    kind = qBound(0, kind, 3);
    if (!m_active)
        return read(kind);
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
    titleFont(0);
    return m_notesFont;
}

QVariant MapBuildLookups::displayDateSetting()
{
    if (!m_active)
        return QSettings().value(QStringLiteral("itemListDisplayDate"), 0);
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

QDateTime MapBuildLookups::now()
{
    if (!m_active)
        return QDateTime::currentDateTime();
    if (!m_clockRead) {
        m_now = QDateTime::currentDateTime();
        m_today = ActionModel::currentDateTime().date();
        m_locale = QLocale::system();
        m_clockRead = true;
    }
    return m_now;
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
        return QLocale::system();
    now();
    return m_locale;
}

void MapBuildLookups::toLocal(const QDateTime &utc, QDate *date, QTime *time)
{
    int offset = 0;
    if (!m_active) {
        offset = utc.toLocalTime().offsetFromUtc();
    } else {
        const qint64 seconds = utc.toSecsSinceEpoch();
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

QString MapBuildLookups::notePreview(const QString &comment)
{
    if (comment.isEmpty())
        return QString();
    // Rebuilding a map parses the same notes again; an HTML parse is the dearest step of a node.
    static QHash<QString, QString> previews;
    static qint64 held = 0;
    const auto it = previews.constFind(comment);
    if (it != previews.constEnd())
        return *it;
    if (held > 16 * 1024 * 1024) {
        previews.clear();
        held = 0;
    }
    const QString text = XADBHelper::extractPlainTextFromHTML(comment, true);
    previews.insert(comment, text);
    held += comment.size() + text.size();
    return text;
}
