/*
 * Holds the table layout as SQLite text and derives everything else from it: create statements for
 * SQLite or PostgreSQL, the length limit of a text column, and a PostgreSQL script. tables()
 * builds the list once, table() and textLimit() look things up in it, and createStatements() joins
 * a table's statement with those of its indexes, each passed through toPostgres() when PostgreSQL
 * is wanted. The declarations are plain strings that textLimit() and toPostgres() take apart by
 * their wording, so spelling and spacing in the list matter. Nothing here opens a database; the
 * results are text, numbers and pointers into the list.
 */
#include "schemadefinition.h"

#include <QRegularExpression>

namespace {
// Starts the columns of each table in the list. toPostgres() looks for this wording from "integer"
// on, character for character; reword one without the other and "autoincrement" stays in the
// PostgreSQL statements, which that server rejects. It ends without a comma, so the text appended
// to it has to begin with ", ".
const QString kId = QStringLiteral("id integer not null primary key autoincrement");
}

// The list is built at the first call and lives until the program ends, so references and pointers
// into it stay valid. It reads kId, a global of this file, so the first call must not come from
// the initialiser of a global in another file, which may run before kId is set.
const QVector<TableDefinition> &SchemaDefinition::tables()
{
    // aiconfig leads the list, so a run in this order meets its failing "create table" before it
    // reaches another table. Within a declaration string, columns are parted by a comma and one
    // space, and name and type by one space, because textLimit() splits on exactly these. A comma
    // inside a type takes no space: "number(10,2)" stays whole, while "number(10, 2)" would be cut
    // in two. Where a literal continues on the next line, it has to end with the space after its
    // comma.
    static const QVector<TableDefinition> list = {
        { QStringLiteral("aiconfig"),
          kId + QStringLiteral(", ckey varchar(255), value varchar(255)"),
          { QStringLiteral("aiconfig_ckey(ckey)") } },
        { QStringLiteral("aiprojects"),
          kId + QStringLiteral(", uid varchar(200), name varchar(255), super_uid varchar(200), type character(1), "
                               "colorder integer, deleted_flag integer, viewsettings varchar(80), defaults_behaviour integer default 0, "
                               "comment text, priority integer, flagged integer, category integer, delegatedto varchar(255), "
                               "task_type integer, task_priority integer, task_owner varchar(255), task_protectionlevel int default null, "
                               "informonprogress varchar(255), protectionlevel int, status integer, runstatus integer, "
                               "review_dt datetime default null, start_dt datetime default null, end_dt datetime default null, "
                               "deleted_dt datetime default null, publish_flag char(4), custom_icon_id integer default null, "
                               "created_dt datetime default null, modified_dt datetime default null"),
          { QStringLiteral("aiprojects_uid(uid)"), QStringLiteral("aiprojects_super_uid(super_uid)"),
            QStringLiteral("aiprojects_deleted_flag(deleted_flag)"), QStringLiteral("aiprojects_review_dt(review_dt)"),
            QStringLiteral("aiprojects_flagged(flagged)") } },
        { QStringLiteral("aiattachments"),
          kId + QStringLiteral(", uid varchar(200), itemuid varchar(200), link varchar(1024), rating integer, comment varchar(1024), "
                               "attachment blob, updatedts datetime, att_type varchar(40), informonprogress varchar(200) default null, "
                               "created_dt datetime default null, modified_dt datetime default null, deleted_dt datetime default null, "
                               "deleted_flag int default null"),
          { QStringLiteral("aiattachments_uid(uid)"), QStringLiteral("aiattachments_itemuid(itemuid)"),
            QStringLiteral("aiattachments_deleted_flag(deleted_flag)") } },
        { QStringLiteral("aicontexts"),
          kId + QStringLiteral(", uid varchar(200), super_uid varchar(200), subject varchar(255), type character(1), "
                               "custom_icon_id integer default null, viewsettings varchar(80), status integer, deleted_flag integer, "
                               "location_name varchar(400), location_altitude number(10,2), location_latitude number(10,2), "
                               "location_longitude number(10,2), location_true_heading int, location_magnetic_heading int, "
                               "location_street varchar(200), location_city varchar(200), location_zip varchar(10), "
                               "location_country varchar(200), location_state varchar(200), adr_acronym varchar(200), "
                               "adr_name varchar(100), adr_lastname varchar(100), adr_company varchar(100), adr_division varchar(100), "
                               "adr_team varchar(100), adr_street varchar(200), adr_city varchar(200), adr_zip varchar(10), "
                               "adr_state varchar(200), adr_country varchar(200), adr_ab_uid varchar(200), adr_ab_device varchar(200), "
                               "adr_email varchar(400), adr_phone varchar(200), deleted_dt datetime default null, comment text, "
                               "flagged integer, created_dt datetime default null, modified_dt datetime default null"),
          { QStringLiteral("aicontexts_uid(uid)"), QStringLiteral("aicontexts_super_uid(super_uid)"),
            QStringLiteral("aicontexts_subject(subject)") } },
        { QStringLiteral("aiitemcontext"),
          kId + QStringLiteral(", uid varchar(200), itemuid varchar(200), contextuid varchar(200), type char(1), deleted_flag int default null"),
          { QStringLiteral("aiitemcontext_uid(uid)"), QStringLiteral("aiitemcontext_itemuid(itemuid)"),
            QStringLiteral("aiitemcontext_contextuid(contextuid)"), QStringLiteral("aiitemcontext_type(type)"),
            QStringLiteral("aiitemcontext_deleted_flag(deleted_flag)") } },
        { QStringLiteral("aiitems"),
          kId + QStringLiteral(", uid varchar(200), aiprojects_uid varchar(200), name varchar(255), priority integer not null default 1, "
                               "kanban_uid varchar(200) default null, start_dt datetime default null, end_dt datetime default null, "
                               "review_dt datetime default null, repeat varchar(20), duration number(9,2), completed_dt datetime default null, "
                               "flagged integer not null default 0, category integer, delegatedto varchar(255), consulted varchar(255), "
                               "informonprogress varchar(255), progresspercent int, type character(1), super_uid varchar(200), "
                               "location varchar(255), task_type integer, task_owner varchar(255), task text, deleted_flag integer, "
                               "url varchar(1024), comment text, protectionlevel int, created_dt datetime default null, "
                               "deleted_dt datetime default null, repeat_super_uid varchar(200), repeat_dt datetime default null"),
          { QStringLiteral("aiitems_uid(uid)"), QStringLiteral("aiitems_aiprojects_uid(aiprojects_uid)"),
            QStringLiteral("aiitems_completed_dt(completed_dt)"), QStringLiteral("aiitems_deleted_flag(deleted_flag)"),
            QStringLiteral("aiitems_review_dt(review_dt)"), QStringLiteral("aiitems_kanban_uid(kanban_uid)") } },
        { QStringLiteral("aiitempredecessors"),
          kId + QStringLiteral(", uid varchar(200), itemuid varchar(200), predecessoruid varchar(200), delay varchar(20), comment varchar(1024)"),
          { QStringLiteral("aiitempredecessors_uid(uid)"), QStringLiteral("aiitempredecessors_itemuid(itemuid)"),
            QStringLiteral("aiitempredecessors_predecessoruid(predecessoruid)") } },
        { QStringLiteral("aiitemprogress"),
          kId + QStringLiteral(", uid varchar(200), itemuid varchar(200), processedby varchar(200), results varchar(1024), "
                               "nextsteps varchar(1024), progresspercent int, entrydts datetime, created_dt datetime default null, "
                               "modified_dt datetime default null, deleted_dt datetime default null, deleted_flag int default null"),
          { QStringLiteral("aiitemprogress_uid(uid)"), QStringLiteral("aiitemprogress_itemuid(itemuid)"),
            QStringLiteral("aiitemprogress_deleted_flag(deleted_flag)") } },
        { QStringLiteral("aiprojectcontext"),
          kId + QStringLiteral(", uid varchar(200), projectuid varchar(200), contextuid varchar(200), type char(1), deleted_flag int default null"),
          { QStringLiteral("aiprojectcontext_uid(uid)"), QStringLiteral("aiprojectcontext_projectuid(projectuid)"),
            QStringLiteral("aiprojectcontext_contextuid(contextuid)"), QStringLiteral("aiprojectcontext_type(type)"),
            QStringLiteral("aiprojectcontext_deleted_flag(deleted_flag)") } },
        { QStringLiteral("aisync"),
          kId + QStringLiteral(", syncpartner varchar(200), lastsync datetime, success varchar(20)"),
          {} },
        { QStringLiteral("aisynclog"),
          kId + QStringLiteral(", uid varchar(200), changetype varchar(20), tablename varchar(200), dts datetime"),
          { QStringLiteral("aisynclog_uid(uid)"), QStringLiteral("aisynclog_tablename(tablename)"),
            QStringLiteral("aisynclog_changetype(changetype)"), QStringLiteral("aisynclog_dts(dts)") } },
        { QStringLiteral("aireminders"),
          kId + QStringLiteral(", uid varchar(200), reminder_dt datetime default null, flagged integer, sleeptill datetime default null, itemuid varchar(200)"),
          { QStringLiteral("aireminders_uid(uid)"), QStringLiteral("aireminders_reminder_dt(reminder_dt)"),
            QStringLiteral("aireminders_flagged(flagged)"), QStringLiteral("aireminders_sleeptill(sleeptill)") } },
        { QStringLiteral("aisyncdispatch"),
          kId + QStringLiteral(", action varchar(255), tablename varchar(255), uid varchar(255)"),
          { QStringLiteral("aisyncdispatch_uid(uid)") } },
        { QStringLiteral("aisyncmembers"),
          kId + QStringLiteral(", uid varchar(200), accesstype varchar(20), accessuid varchar(200), name varchar(280), email varchar(400), "
                               "status varchar(20), memberdbname varchar(200), deleted_flag int"),
          { QStringLiteral("aisyncmembers_uid(uid)") } },
        { QStringLiteral("aiitemsorting"),
          kId + QStringLiteral(", uid varchar(200), AITYPE char(1) default 'P', aiprojects_uid varchar(200), AI_FROM varchar(8), "
                               "AI_TILL varchar(8), super_uid varchar(200), itemuid varchar(200), sorting number(9)"),
          { QStringLiteral("aiitemsorting_manualOrder(aitype, aiprojects_uid, super_uid, uid)"),
            QStringLiteral("aiitemsorting_aitype(AITYPE)"), QStringLiteral("aiitemsorting_AI_FROM(AI_FROM)"),
            QStringLiteral("aiitemsorting_AI_TILL(AI_TILL)") } },
        { QStringLiteral("aiitemdependencies"),
          kId + QStringLiteral(", uid varchar(200), source_uid varchar(200), dest_uid varchar(200), type character(1), "
                               "delay varchar(20) default null, custom_icon_id integer default null, deleted_flag integer, "
                               "deleted_dt datetime default null, comment text, flagged integer, created_dt datetime default null, "
                               "modified_dt datetime default null"),
          { QStringLiteral("aiitemdependencies_uid(uid)"), QStringLiteral("aiitemdependencies_source_uid(source_uid)") } },
        { QStringLiteral("aikanbanstreams"),
          kId + QStringLiteral(", uid varchar(200), super_uid varchar(200), ASSOC_TYPE char(1), ASSOC_TARGET varchar(200), "
                               "colorder integer, name varchar(255), custom_icon_id integer default null, color varchar(20) default null, "
                               "status varchar(20) default null, deleted_flag integer, deleted_dt datetime default null, comment text, "
                               "flagged integer, created_dt datetime default null, modified_dt datetime default null"),
          { QStringLiteral("aikanbanstreams_uid(uid)"), QStringLiteral("aikanbanstreams_ASSOC_TYPE(ASSOC_TYPE)"),
            QStringLiteral("aikanbanstreams_ASSOC_TARGET(ASSOC_TARGET)") } },
        { QStringLiteral("aikanbanstreamsorting"),
          kId + QStringLiteral(", uid varchar(200), ASSOC_TYPE char(1) default 'P', ASSOC_TARGET varchar(200), AI_FROM varchar(8), "
                               "AI_TILL varchar(8), aikanbanstreams_super_uid varchar(200), aikanbanstreams_uid varchar(200), sorting number(9)"),
          { QStringLiteral("aikanbanstreamsorting_manualOrder(ASSOC_TYPE, ASSOC_TARGET, aikanbanstreams_super_uid, aikanbanstreams_uid)"),
            QStringLiteral("aikanbanstreamsorting_ASSOC_TYPE(ASSOC_TYPE)"), QStringLiteral("aikanbanstreamsorting_AI_FROM(AI_FROM)"),
            QStringLiteral("aikanbanstreamsorting_AI_TILL(AI_TILL)") } },
    };
    return list;
}

// Linear search by exact, case-sensitive name. The pointer leads into the static list: it stays
// valid, is not the caller's to delete, and is null for an unknown name.
const TableDefinition *SchemaDefinition::table(const QString &name)
{
    for (const TableDefinition &t : tables()) {
        if (t.name == name)
            return &t;
    }
    return nullptr;
}

// Reads the limit out of the declaration text, so a changed length in the list takes effect here
// by itself. Both names are needed, as a column can differ between tables: "comment" gives 1024 in
// aiattachments, where it is varchar(1024), and 0 in aiitems, where it is text. A result of 0
// means no limit is known, not that the text must be empty; an unknown table or column gives 0
// too.
int SchemaDefinition::textLimit(const QString &table, const QString &column)
{
    // The class name is required here: the parameter "table" hides the method of the same name.
    const TableDefinition *definition = SchemaDefinition::table(table);
    if (!definition)
        return 0;
    for (const QString &declaration : definition->columns.split(QStringLiteral(", "))) {
        const QStringList words = declaration.split(QLatin1Char(' '));
        // The whole first word is compared, so "uid" does not stop at "super_uid". Case is ignored
        // because the list mixes it: "aitype" finds "AITYPE char(1) default 'P'" and yields 1. The
        // size test guards the reads of the first two words.
        if (words.size() < 2 || words.at(0).compare(column, Qt::CaseInsensitive) != 0)
            continue;
        // A char(n) column is held to its length as a varchar(n) is (its codes and marks alike).
        const QString type = words.at(1).toLower();
        // Types without a closing parenthesis, such as integer, text or datetime, carry no length.
        if (!type.endsWith(QLatin1Char(')')))
            return 0;
        // None of the three is a prefix of another, as each includes its parenthesis, so their
        // order does not matter.
        for (const QLatin1String kind : { QLatin1String("varchar("), QLatin1String("character("), QLatin1String("char(") }) {
            // Takes the digits between the parentheses: "varchar(255)" has 12 characters and
            // "varchar(" has 8, so 12 - 8 - 1 = 3 characters from position 8 give "255".
            if (type.startsWith(kind))
                return type.mid(kind.size(), type.size() - kind.size() - 1).toInt();
        }
        // Reached by number(9,2) and its like: the parentheses hold digits of precision, not a
        // text length.
        return 0;
    }
    return 0;
}

// Works on its own copy of the text by plain substitution, without parsing. Whole statements come
// through here, table and index names included, so a name that contains one of the searched words
// on its own would be rewritten as well. Types that PostgreSQL knows under the same name, such as
// varchar, integer and text, pass unchanged.
QString SchemaDefinition::toPostgres(QString ddl)
{
    // The full phrase is matched, so "priority integer not null default 1" keeps its type; "id
    // integer not null primary key autoincrement" becomes "id serial primary key".
    ddl.replace(QStringLiteral("integer not null primary key autoincrement"), QStringLiteral("serial primary key"));
    // The word boundaries keep the match to the type itself. An underscore counts as a word
    // character, so a name like "x_datetime" would be left alone. The match is case-sensitive:
    // types in the list have to be lower case.
    static const QRegularExpression datetimeType(QStringLiteral("\\bdatetime\\b"));
    // The parenthesis is part of the match and is put back by the replacement: "number(10,2)"
    // becomes "numeric(10,2)". A bare "number" without digits would not be converted.
    static const QRegularExpression numberType(QStringLiteral("\\bnumber\\("));
    static const QRegularExpression blobType(QStringLiteral("\\bblob\\b"));
    ddl.replace(datetimeType, QStringLiteral("text"));
    ddl.replace(numberType, QStringLiteral("numeric("));
    ddl.replace(blobType, QStringLiteral("bytea"));
    return ddl;
}

QString SchemaDefinition::createTableStatement(const TableDefinition &table, bool postgres)
{
    // aiconfig alone is created without "if not exists": its failure tells an existing layout.
    const QString head = table.name == QLatin1String("aiconfig") ? QStringLiteral("create table ")
                                                                  : QStringLiteral("create table if not exists ");
    const QString sql = head + table.name + QStringLiteral(" (") + table.columns + QLatin1Char(')');
    return postgres ? toPostgres(sql) : sql;
}

// Splits the entry at its parenthesis and puts the table in between: "aiprojects_uid(uid)" becomes
// "create index aiprojects_uid on aiprojects(uid)". There is no "if not exists", so the statement
// fails where an index of that name is already there.
QString SchemaDefinition::createIndexStatement(const QString &table, const QString &index, bool postgres)
{
    // Every entry must contain a parenthesis; without one there is no column part to cut off and
    // the statement comes out malformed.
    const int paren = index.indexOf(QLatin1Char('('));
    const QString sql = QStringLiteral("create index ") + index.left(paren) + QStringLiteral(" on ") + table + index.mid(paren);
    return postgres ? toPostgres(sql) : sql;
}

QStringList SchemaDefinition::createStatements(const TableDefinition &table, bool postgres)
{
    // The table comes first because its indexes can only be created once it exists. aisync has no
    // indexes and yields this one statement; aiitemcontext has five and yields six.
    QStringList statements { createTableStatement(table, postgres) };
    for (const QString &index : table.indexes)
        statements.append(createIndexStatement(table.name, index, postgres));
    return statements;
}

// Built from the same list as the single statements, so a new table or column reaches the script
// without a change here.
QString SchemaDefinition::postgreSQLScript()
{
    QString script = QStringLiteral("-- Plumdeck database layout for PostgreSQL. Run once on an empty database:\n"
                                    "--   psql -h HOST -U USER -d DATABASE -f postgresql-schema.sql\n"
                                    "-- Plumdeck adds its fixed rows at the first opening.\n\n");
    for (const TableDefinition &table : tables()) {
        // The statements carry no terminator of their own; in a script each needs its semicolon.
        for (const QString &statement : createStatements(table, true))
            script += statement + QStringLiteral(";\n");
        script += QLatin1Char('\n');
    }
    // Has to follow the creation of aiconfig, and as the last statement it leaves no version row
    // behind when a run stops part way. The id is left out because the serial key fills it; the
    // version is quoted because the value column is text.
    script += QStringLiteral("insert into aiconfig (ckey, value) values ('database.tables.version', '7');\n");
    return script;
}
