/*
 * Checks how WriteMark tells that a library file was written. The data-driven test takes a mark of
 * the master connection, runs one statement through that connection or a second one on the same
 * file, and compares a new mark with the first. Two further tests cover connections that are
 * closed or reopened. The file opened before each test is shared through its path, which the
 * second connection needs in order to reach the same data.
 */
#include "testdatabase.h"
#include "testenvironment.h"
#include "writemark.h"
#include "xadbhelper.h"

#include <QSqlQuery>

// A mark of the library moves with every write to its file, from this connection or another, and
// stays where nothing was written.
class TestWriteMark : public QObject
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(!(m_path = TestDatabase::openFreshSQLite(QStringLiteral("writemark"))).isEmpty()); }
    void cleanup()
    {
        // Does nothing after the rows that used the master connection only, as OTHER was not added
        // there. It also runs after a failed check has left the test early.
        if (QSqlDatabase::contains(QStringLiteral("OTHER")))
            QSqlDatabase::removeDatabase(QStringLiteral("OTHER"));
    }

    void movesWithWrites_data()
    {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<bool>("otherConnection");
        QTest::addColumn<bool>("moves");
        QTest::newRow("a read") << "select count(*) from aiitems" << false << false;
        QTest::newRow("an update of no row") << "update aiitems set name='x' where uid='none'" << false << false;
        QTest::newRow("a row written here") << "insert into aiitems (uid, name) values ('u2', 'b')" << false << true;
        QTest::newRow("a row changed here") << "update aiitems set name='c' where uid='u1'" << false << true;
        QTest::newRow("a row deleted here") << "delete from aiitems where uid='u1'" << false << true;
        QTest::newRow("a row written by another connection") << "insert into aiitems (uid, name) values ('u2', 'b')" << true << true;
        QTest::newRow("a read by another connection") << "select count(*) from aiitems" << true << false;
    }
    void movesWithWrites()
    {
        QFETCH(QString, statement);
        QFETCH(bool, otherConnection);
        QFETCH(bool, moves);
        QVERIFY(TestDatabase::run(QStringLiteral("insert into aiitems (uid, name) values ('u1', 'a')")));
        const WriteMark before = WriteMark::of(XADBHelper::masterDatabase());
        QVERIFY(before.isValid());
        // Taking a mark must not move it: two marks with no write between them are equal, or the
        // comparison at the end would prove nothing.
        QVERIFY(WriteMark::of(XADBHelper::masterDatabase()) == before);
        {
            // The block ends the life of db and query before cleanup() removes OTHER; Qt warns
            // when a connection is removed while handles still use it.
            QSqlDatabase db = otherConnection ? QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("OTHER"))
                                              : XADBHelper::masterDatabase();
            if (otherConnection) {
                db.setDatabaseName(m_path);
                QVERIFY(db.open());
            }
            QSqlQuery query(db);
            QVERIFY(query.exec(statement));
            // Resets the statement, so a select that was not read to its end holds no read lock
            // when the next mark is taken.
            query.finish();
        }
        QCOMPARE(WriteMark::of(XADBHelper::masterDatabase()) != before, moves);
    }

    // A connection opened again may sit where the one before was, its counts starting anew: the
    // file may have been written in between.
    void reopenedConnectionIsAnother()
    {
        const WriteMark before = WriteMark::of(XADBHelper::masterDatabase());
        QSqlDatabase db = XADBHelper::masterDatabase();
        db.close();
        QVERIFY(db.open());
        QVERIFY(WriteMark::of(XADBHelper::masterDatabase()) != before);
        TestDatabase::closeMaster();
        // The same name is asked for again, so the name of the file alone cannot be what sets the
        // two marks apart.
        QVERIFY(!(TestDatabase::openFreshSQLite(QStringLiteral("writemark")).isEmpty()));
        QVERIFY(WriteMark::of(XADBHelper::masterDatabase()) != before);
    }

    void closedConnectionEqualsNothing()
    {
        const WriteMark none = WriteMark::of(QSqlDatabase());
        QVERIFY(!none.isValid());
        // An invalid mark differs even from itself, much as NaN does, so comparing two of them
        // cannot be read as "nothing was written".
        QVERIFY(none != none);
        TestDatabase::closeMaster();
        QVERIFY(!WriteMark::of(XADBHelper::masterDatabase()).isValid());
    }

private:
    QString m_path;
};

PLUMDECK_TEST_MAIN(TestWriteMark)
#include "tst_writemark.moc"
