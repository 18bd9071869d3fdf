-- Plumdeck database layout for PostgreSQL. Run once on an empty database:
--   psql -h HOST -U USER -d DATABASE -f postgresql-schema.sql
-- Plumdeck adds its fixed rows at the first opening.

create table aiconfig (id serial primary key, ckey varchar(255), value varchar(255));
create index aiconfig_ckey on aiconfig(ckey);

create table if not exists aiprojects (id serial primary key, uid varchar(200), name varchar(255), super_uid varchar(200), type character(1), colorder integer, deleted_flag integer, viewsettings varchar(80), defaults_behaviour integer default 0, comment text, priority integer, flagged integer, category integer, delegatedto varchar(255), task_type integer, task_priority integer, task_owner varchar(255), task_protectionlevel int default null, informonprogress varchar(255), protectionlevel int, status integer, runstatus integer, review_dt text default null, start_dt text default null, end_dt text default null, deleted_dt text default null, publish_flag char(4), custom_icon_id integer default null, created_dt text default null, modified_dt text default null);
create index aiprojects_uid on aiprojects(uid);
create index aiprojects_super_uid on aiprojects(super_uid);
create index aiprojects_deleted_flag on aiprojects(deleted_flag);
create index aiprojects_review_dt on aiprojects(review_dt);
create index aiprojects_flagged on aiprojects(flagged);

create table if not exists aiattachments (id serial primary key, uid varchar(200), itemuid varchar(200), link varchar(1024), rating integer, comment varchar(1024), attachment bytea, updatedts text, att_type varchar(40), informonprogress varchar(200) default null, created_dt text default null, modified_dt text default null, deleted_dt text default null, deleted_flag int default null);
create index aiattachments_uid on aiattachments(uid);
create index aiattachments_itemuid on aiattachments(itemuid);
create index aiattachments_deleted_flag on aiattachments(deleted_flag);

create table if not exists aicontexts (id serial primary key, uid varchar(200), super_uid varchar(200), subject varchar(255), type character(1), custom_icon_id integer default null, viewsettings varchar(80), status integer, deleted_flag integer, location_name varchar(400), location_altitude numeric(10,2), location_latitude numeric(10,2), location_longitude numeric(10,2), location_true_heading int, location_magnetic_heading int, location_street varchar(200), location_city varchar(200), location_zip varchar(10), location_country varchar(200), location_state varchar(200), adr_acronym varchar(200), adr_name varchar(100), adr_lastname varchar(100), adr_company varchar(100), adr_division varchar(100), adr_team varchar(100), adr_street varchar(200), adr_city varchar(200), adr_zip varchar(10), adr_state varchar(200), adr_country varchar(200), adr_ab_uid varchar(200), adr_ab_device varchar(200), adr_email varchar(400), adr_phone varchar(200), deleted_dt text default null, comment text, flagged integer, created_dt text default null, modified_dt text default null);
create index aicontexts_uid on aicontexts(uid);
create index aicontexts_super_uid on aicontexts(super_uid);
create index aicontexts_subject on aicontexts(subject);

create table if not exists aiitemcontext (id serial primary key, uid varchar(200), itemuid varchar(200), contextuid varchar(200), type char(1), deleted_flag int default null);
create index aiitemcontext_uid on aiitemcontext(uid);
create index aiitemcontext_itemuid on aiitemcontext(itemuid);
create index aiitemcontext_contextuid on aiitemcontext(contextuid);
create index aiitemcontext_type on aiitemcontext(type);
create index aiitemcontext_deleted_flag on aiitemcontext(deleted_flag);

create table if not exists aiitems (id serial primary key, uid varchar(200), aiprojects_uid varchar(200), name varchar(255), priority integer not null default 1, kanban_uid varchar(200) default null, start_dt text default null, end_dt text default null, review_dt text default null, repeat varchar(20), duration numeric(9,2), completed_dt text default null, flagged integer not null default 0, category integer, delegatedto varchar(255), consulted varchar(255), informonprogress varchar(255), progresspercent int, type character(1), super_uid varchar(200), location varchar(255), task_type integer, task_owner varchar(255), task text, deleted_flag integer, url varchar(1024), comment text, protectionlevel int, created_dt text default null, deleted_dt text default null, repeat_super_uid varchar(200), repeat_dt text default null);
create index aiitems_uid on aiitems(uid);
create index aiitems_aiprojects_uid on aiitems(aiprojects_uid);
create index aiitems_completed_dt on aiitems(completed_dt);
create index aiitems_deleted_flag on aiitems(deleted_flag);
create index aiitems_review_dt on aiitems(review_dt);
create index aiitems_kanban_uid on aiitems(kanban_uid);

create table if not exists aiitempredecessors (id serial primary key, uid varchar(200), itemuid varchar(200), predecessoruid varchar(200), delay varchar(20), comment varchar(1024));
create index aiitempredecessors_uid on aiitempredecessors(uid);
create index aiitempredecessors_itemuid on aiitempredecessors(itemuid);
create index aiitempredecessors_predecessoruid on aiitempredecessors(predecessoruid);

create table if not exists aiitemprogress (id serial primary key, uid varchar(200), itemuid varchar(200), processedby varchar(200), results varchar(1024), nextsteps varchar(1024), progresspercent int, entrydts text, created_dt text default null, modified_dt text default null, deleted_dt text default null, deleted_flag int default null);
create index aiitemprogress_uid on aiitemprogress(uid);
create index aiitemprogress_itemuid on aiitemprogress(itemuid);
create index aiitemprogress_deleted_flag on aiitemprogress(deleted_flag);

create table if not exists aiprojectcontext (id serial primary key, uid varchar(200), projectuid varchar(200), contextuid varchar(200), type char(1), deleted_flag int default null);
create index aiprojectcontext_uid on aiprojectcontext(uid);
create index aiprojectcontext_projectuid on aiprojectcontext(projectuid);
create index aiprojectcontext_contextuid on aiprojectcontext(contextuid);
create index aiprojectcontext_type on aiprojectcontext(type);
create index aiprojectcontext_deleted_flag on aiprojectcontext(deleted_flag);

create table if not exists aisync (id serial primary key, syncpartner varchar(200), lastsync text, success varchar(20));

create table if not exists aisynclog (id serial primary key, uid varchar(200), changetype varchar(20), tablename varchar(200), dts text);
create index aisynclog_uid on aisynclog(uid);
create index aisynclog_tablename on aisynclog(tablename);
create index aisynclog_changetype on aisynclog(changetype);
create index aisynclog_dts on aisynclog(dts);

create table if not exists aireminders (id serial primary key, uid varchar(200), reminder_dt text default null, flagged integer, sleeptill text default null, itemuid varchar(200));
create index aireminders_uid on aireminders(uid);
create index aireminders_reminder_dt on aireminders(reminder_dt);
create index aireminders_flagged on aireminders(flagged);
create index aireminders_sleeptill on aireminders(sleeptill);

create table if not exists aisyncdispatch (id serial primary key, action varchar(255), tablename varchar(255), uid varchar(255));
create index aisyncdispatch_uid on aisyncdispatch(uid);

create table if not exists aisyncmembers (id serial primary key, uid varchar(200), accesstype varchar(20), accessuid varchar(200), name varchar(280), email varchar(400), status varchar(20), memberdbname varchar(200), deleted_flag int);
create index aisyncmembers_uid on aisyncmembers(uid);

create table if not exists aiitemsorting (id serial primary key, uid varchar(200), AITYPE char(1) default 'P', aiprojects_uid varchar(200), AI_FROM varchar(8), AI_TILL varchar(8), super_uid varchar(200), itemuid varchar(200), sorting numeric(9));
create index aiitemsorting_manualOrder on aiitemsorting(aitype, aiprojects_uid, super_uid, uid);
create index aiitemsorting_aitype on aiitemsorting(AITYPE);
create index aiitemsorting_AI_FROM on aiitemsorting(AI_FROM);
create index aiitemsorting_AI_TILL on aiitemsorting(AI_TILL);

create table if not exists aiitemdependencies (id serial primary key, uid varchar(200), source_uid varchar(200), dest_uid varchar(200), type character(1), delay varchar(20) default null, custom_icon_id integer default null, deleted_flag integer, deleted_dt text default null, comment text, flagged integer, created_dt text default null, modified_dt text default null);
create index aiitemdependencies_uid on aiitemdependencies(uid);
create index aiitemdependencies_source_uid on aiitemdependencies(source_uid);

create table if not exists aikanbanstreams (id serial primary key, uid varchar(200), super_uid varchar(200), ASSOC_TYPE char(1), ASSOC_TARGET varchar(200), colorder integer, name varchar(255), custom_icon_id integer default null, color varchar(20) default null, status varchar(20) default null, deleted_flag integer, deleted_dt text default null, comment text, flagged integer, created_dt text default null, modified_dt text default null);
create index aikanbanstreams_uid on aikanbanstreams(uid);
create index aikanbanstreams_ASSOC_TYPE on aikanbanstreams(ASSOC_TYPE);
create index aikanbanstreams_ASSOC_TARGET on aikanbanstreams(ASSOC_TARGET);

create table if not exists aikanbanstreamsorting (id serial primary key, uid varchar(200), ASSOC_TYPE char(1) default 'P', ASSOC_TARGET varchar(200), AI_FROM varchar(8), AI_TILL varchar(8), aikanbanstreams_super_uid varchar(200), aikanbanstreams_uid varchar(200), sorting numeric(9));
create index aikanbanstreamsorting_manualOrder on aikanbanstreamsorting(ASSOC_TYPE, ASSOC_TARGET, aikanbanstreams_super_uid, aikanbanstreams_uid);
create index aikanbanstreamsorting_ASSOC_TYPE on aikanbanstreamsorting(ASSOC_TYPE);
create index aikanbanstreamsorting_AI_FROM on aikanbanstreamsorting(AI_FROM);
create index aikanbanstreamsorting_AI_TILL on aikanbanstreamsorting(AI_TILL);

insert into aiconfig (ckey, value) values ('database.tables.version', '7');
