#include "mapbuildlookups.h"

#include "actionmodel.h"
#include "logcategories.h"
#include "uiscalefactor.h"
#include "xadbhelper.h"
#include "xahelper.h"

#include <QSettings>
#include <QSqlQuery>

namespace {

// Bounded batches keep each statement under the drivers' limits on bound values.
const int kBatch = 500;

bool isViewKey(const QString &uid)
{
    return uid.startsWith(QLatin1String("INTERNAL")) || uid.startsWith(QLatin1String("GLOBAL"));
}

QVariantList toVariants(const QStringList &texts)
{
    QVariantList values;
    values.reserve(texts.size());
    for (const QString &text : texts)
        values.append(text);
    return values;
}

// Runs statement (its "%1" is the placeholder list) over uids in batches; row() gets each result.
template<typename Row>
bool forEachBatch(ActionModel *model, const QStringList &uids, const QString &statement, Row row)
{
    for (int from = 0; from < uids.size(); from += kBatch) {
        const QStringList part = uids.mid(from, kBatch);
        QSqlQuery query(model->database());
        query.setForwardOnly(true);
        if (!XADBHelper::execQuery(query, statement.arg(XADBHelper::placeholders(part.size())), toVariants(part)))
            return false;
        while (query.next())
            row(query);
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
    const bool read = forEachBatch(model, uids,
                                   QStringLiteral("select uid, name, category, informonprogress, publish_flag, "
                                                  "status, runstatus, flagged from aiprojects where uid in (%1)"),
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
    const bool attachments = forEachBatch(
        model, uids, QStringLiteral("select itemuid, count(*) from aiattachments where itemuid in (%1) group by itemuid"),
        [this](const QSqlQuery &query) { m_attachments.insert(query.value(0).toString(), query.value(1).toInt()); });
    if (!attachments)
        m_attachments.clear();
    const bool created = forEachBatch(model, uids, QStringLiteral("select uid, created_dt from aiitems where uid in (%1)"),
                                      [this](const QSqlQuery &query) {
                                          m_created.insert(query.value(0).toString(), query.value(1).toString());
                                      });
    if (!created)
        m_created.clear();
    const bool contexts = forEachBatch(
        model, uids,
        QStringLiteral("select ic.itemuid, cs.uid, ic.type, cs.subject from aicontexts cs, aiitemcontext ic "
                       "where cs.uid = ic.contextuid and (cs.deleted_flag=0 or cs.deleted_flag is null) "
                       "and (ic.deleted_flag=0 or ic.deleted_flag is null) and ic.itemuid in (%1) "
                       "order by ic.itemuid, ic.type desc, cs.subject"),
        [this](const QSqlQuery &query) {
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
