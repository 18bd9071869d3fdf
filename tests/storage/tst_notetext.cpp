/*
 * Checks the SQL function note_text() by running one select per data row on the main SQLite
 * connection and comparing the answer with the expected text. The database is opened once, in
 * initTestCase(), and the rows store nothing in it, so their order does not matter. A last test
 * asks the same of a second, read-only connection, which is set up through
 * DBHandler::applyReadApartSettings().
 */
#include "dbhandler.h"
#include "testdatabase.h"
#include "testenvironment.h"
#include "xadbhelper.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

// note_text() of an SQLite connection: what a stored note shows as text, for a search to match.
class TestNoteText : public QObject
{
    Q_OBJECT

    static QVariant noteText(QSqlDatabase db, const QString &note)
    {
        // An SQL error is handed back as the value, so a failed comparison prints the driver's
        // message instead of an empty string.
        QSqlQuery query(db);
        if (!query.prepare(QStringLiteral("select note_text(?)")))
            return query.lastError().text();
        query.addBindValue(note);
        if (!query.exec() || !query.next())
            return query.lastError().text();
        return query.value(0);
    }

private slots:
    void initTestCase() { QVERIFY(!TestDatabase::openFreshSQLite(QStringLiteral("notetext")).isEmpty()); }

    void shownText_data()
    {
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("shown");
        const QString nul(QChar(0));
        QTest::newRow("plain text as it is") << "Budget <b> &amp; more" << "Budget <b> &amp; more";
        QTest::newRow("plain text starting with <") << "<3 Tom &amp; Jerry" << "<3 Tom &amp; Jerry";
        // The two leading line breaks are the source's own, after the doctype and after the body
        // tag; the head goes whole, with its style. The break before "Plan" also stands in the
        // source between the paragraphs, while the one before "B" comes from the br tag.
        QTest::newRow("Qt's document")
            << "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" \"http://www.w3.org/TR/REC-html40/strict.dtd\">\n"
               "<html><head><meta name=\"qrichtext\" content=\"1\" /><style type=\"text/css\">\n"
               "p, li { white-space: pre-wrap; }\n</style></head><body style=\" font-family:'Noto Sans';\">\n"
               "<p style=\" margin-top:0px;\"><span style=\" font-weight:600;\">Budget</span> for Q3</p>\n"
               "<p style=\" margin-top:0px;\">Plan<br />B</p></body></html>"
            << "\n\nBudget for Q3\nPlan\nB";
        QTest::newRow("blanks before the markup") << "  <p>a&amp;b</p>" << "  a&b";
        QTest::newRow("style and script in the body")
            << "<p>a</p><STYLE>p { }</STYLE ><script type=\"x\">if (a<b) c();</script><p>b</p>" << "ab";
        QTest::newRow("a header is no head") << "<header>x</header>" << "x";
        QTest::newRow("a style never closed") << "<p>a</p><style>b" << "ab";
        QTest::newRow("a tag never closed") << "<p>a < b" << "a < b";
        QTest::newRow("entities Qt writes")
            << "<p>Tom &amp; Jerry &lt;3 &quot;x&quot; &gt; it&#39;s&nbsp;ok</p>" << "Tom & Jerry <3 \"x\" > it's ok";
        QTest::newRow("numeric entities") << "<p>&#66;&#x75;&#X64; &#8364; &#x1F600;</p>" << "Bud \u20AC \U0001F600";
        // Decoding is done once, so "&amp;lt;" ends as "&lt;" and not as "<". Numbers that are no
        // character stay as written: 0, the surrogate D800, and 1114112, which is one past the
        // last code point 10FFFF.
        QTest::newRow("no entities")
            << "<p>&amp;lt; &bogus; &#0; &#xD800; &#; &#1114112; &#12 a & b&</p>"
            << "&lt; &bogus; &#0; &#xD800; &#; &#1114112; &#12 a & b&";
        QTest::newRow("text beyond ASCII") << "<p>Grüße, \u00C5sa</p>" << "Grüße, \u00C5sa";
        QTest::newRow("a NUL in the text") << "<p>a" + nul + "b</p>" << "a" + nul + "b";
    }
    void shownText()
    {
        QFETCH(QString, note);
        QFETCH(QString, shown);
        QCOMPARE(noteText(XADBHelper::masterDatabase(), note).toString(), shown);
    }

    // A connection that reads apart from the main one (the reminders, the counts at the start, the
    // lists read ahead) searches as well.
    void readApartConnection()
    {
        {
            QSqlDatabase apart = QSqlDatabase::cloneDatabase(XADBHelper::masterDatabase(), QStringLiteral("APART"));
            apart.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            QVERIFY(apart.open());
            // SQL functions belong to a single SQLite connection, so the clone does not inherit
            // those of the main one.
            DBHandler::applyReadApartSettings(apart);
            QCOMPARE(noteText(apart, QStringLiteral("<p>a &amp; b</p>")).toString(), QStringLiteral("a & b"));
            apart.close();
        }
        // The inner block has ended the handle by now; Qt warns about a connection that is still
        // in use when it is removed.
        QSqlDatabase::removeDatabase(QStringLiteral("APART"));
    }
};

PLUMDECK_TEST_MAIN(TestNoteText)
#include "tst_notetext.moc"
