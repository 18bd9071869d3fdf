// Printed task lists, read back from the PDF with poppler's tools: pages, where rows fall, what the
// options print, and the print manager window's PDF command.
#include "../model/actionmodelfixture.h"
#include "filesizelimit.h"
#include "pdftools.h"
#include "printdialogrun.h"
#include "refusedread.h"
#include "testenvironment.h"
#include "xamessagebox.h"
#include "xaprintlookups.h"
#include "xaprintmanager.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QImage>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

#include <algorithm>

using namespace Fixture;

namespace {
// The save dialog and the print dialog both answer with a PDF file of that path.
void answerDialogsWith(const QString &pdf)
{
    XAPrintManager::setSaveFileFunction([pdf](QWidget *, const QString &, const QString &, const QString &) {
        return pdf;
    });
    XAPrintManager::setPrintDialogFunction([pdf](QPrinter *printer, const QString &) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        return true;
    });
}

// Word -> its box in PDF points, from pdftotext's bounding boxes (first occurrence of each word).
QHash<QString, QRectF> wordBoxes(const QString &pdf)
{
    QHash<QString, QRectF> boxes;
    const QString html = PdfTools::run(QStringLiteral("pdftotext"), { QStringLiteral("-bbox"), pdf, QStringLiteral("-") });
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (!boxes.contains(m.captured(5)))
            boxes.insert(m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                               QPointF(m.captured(3).toDouble(), m.captured(4).toDouble())));
    }
    return boxes;
}

// A printer as the print manager makes one, writing a PDF of the whole sheet (no margins, so
// device pixels and page points map directly).
std::unique_ptr<QPrinter> pdfPrinter(const QString &path)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setResolution(300);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setFullPage(true);
    printer->setOutputFileName(path);
    return printer;
}

// Every word of the PDF with its box in PDF points and its page, in reading order.
struct PdfWord
{
    QString text;
    QRectF box;
    int page;
};

QList<PdfWord> pdfWords(const QString &pdf)
{
    QList<PdfWord> words;
    const QString html = PdfTools::run(QStringLiteral("pdftotext"), { QStringLiteral("-bbox"), pdf, QStringLiteral("-") });
    static const QRegularExpression item(QStringLiteral(
        "<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    int page = 0;
    for (auto it = item.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(5).isNull() && m.captured(1).isNull()) {
            ++page;
            continue;
        }
        words.append({ m.captured(5),
                       QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                              QPointF(m.captured(3).toDouble(), m.captured(4).toDouble())),
                       page });
    }
    return words;
}

// Pixels at 75 dpi: a quarter of the 300 dpi layout.
int bluePixels(const QImage &page, const QRect &rect)
{
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor c = page.pixelColor(x, y);
            if (c.blue() > c.red() + 60)
                ++count;
        }
    return count;
}

int darkestChannel(const QImage &page, const QRect &rect)
{
    int darkest = 255;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor c = page.pixelColor(x, y);
            darkest = qMin(darkest, qMax(c.red(), qMax(c.green(), c.blue())));
        }
    return darkest;
}

// The informative text as its label shows it: markup in a text the label takes for rich text is
// not shown.
QString shownInformativeText(XAMessageBox *box)
{
    for (QLabel *label : box->findChildren<QLabel *>()) {
        if (label->text() != box->informativeText())
            continue;
        if (label->textFormat() == Qt::PlainText
            || (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(label->text())))
            return label->text();
        QTextDocument document;
        document.setHtml(label->text());
        return document.toPlainText();
    }
    return QString();
}

} // namespace

class TestPrintManager : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_opened;

    QString print(XAPrintManager &manager, const ModelParams &params, int layout, int fontSize = 1, int noteSize = 1,
                  bool black = false)
    {
        manager.setModel(makeModel(params).release());
        static int counter = 0;
        const QString path = m_dir.filePath(QStringLiteral("p%1.pdf").arg(++counter));
        // Options as the backstage print sets them, without its dialog.
        XAPrintManager::setPrintDialogFunction([](QPrinter *, const QString &) { return false; });
        manager.printCurrentList(layout, fontSize, noteSize, black);
        auto printer = pdfPrinter(path);
        manager.printCurrentList(printer.get());
        return path;
    }

public slots:
    void open(const QUrl &url) { m_opened = url.toString(); }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(plumdeckart);
        QVERIFY(m_dir.isValid());
        if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
            QFAIL("poppler-utils (pdfinfo, pdftotext, pdftoppm) missing: scripts/test installs them");
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open");
    }

    void cleanupTestCase()
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        XAPrintManager::setPrintDialogFunction(nullptr);
        XAPrintManager::setSaveFileFunction(nullptr);
    }

    void init() { QVERIFY(!TestDatabase::openFreshSQLite(QStringLiteral("print")).isEmpty()); }
    void cleanup() { TestDatabase::closeMaster(); }

    // Checklist rows are 168 pixels: a page holds as many as fit its height, a row that fits
    // exactly stays, and an empty list is one blank page.
    void pageCount_data()
    {
        QTest::addColumn<int>("rowsBeyondFullPages");
        QTest::addColumn<int>("fullPages");
        QTest::newRow("empty") << 0 << 0;
        QTest::newRow("one row") << 1 << 0;
        QTest::newRow("a page exactly") << 0 << 1;
        QTest::newRow("one row more") << 1 << 1;
        QTest::newRow("two pages and one") << 1 << 2;
    }

    void pageCount()
    {
        QFETCH(int, rowsBeyondFullPages);
        QFETCH(int, fullPages);
        const int perPage = pdfPrinter(m_dir.filePath("probe.pdf"))->height() / 168;
        QVERIFY(perPage > 5);
        const int rows = perPage * fullPages + rowsBeyondFullPages;
        project("P", "P");
        for (int i = 0; i < rows; ++i)
            task(QStringLiteral("t%1").arg(i, 4, 10, QLatin1Char('0')), "P");
        XAPrintManager manager;
        const QString pdf = print(manager, viewParams("P"), 0);
        const int expected = qMax(1, fullPages + (rowsBeyondFullPages > 0 ? 1 : 0));
        QCOMPARE(PdfTools::pageCount(pdf), expected);
        QCOMPARE(manager.lastPageCount(), expected);
        if (rows > 0) {
            // The first row starts at the top of the first page.
            const QRectF first = wordBoxes(pdf).value(QStringLiteral("t0000"));
            QVERIFY2(first.top() < 168 * 72.0 / 300, qPrintable(QString::number(first.top())));
        }
    }

    // Sub-tasks print below their parent, 40 pixels further right per level, whatever the layout.
    void childrenIndented_data()
    {
        QTest::addColumn<int>("layout");
        QTest::newRow("checklist") << 0;
        QTest::newRow("task sheet") << 1;
    }

    void childrenIndented()
    {
        QFETCH(int, layout);
        project("P", "P");
        task("Parent", "P");
        task("Child", "P", { { "super_uid", "Parent" } });
        task("Grandchild", "P", { { "super_uid", "Child" } });
        XAPrintManager manager;
        const QHash<QString, QRectF> boxes = wordBoxes(print(manager, viewParams("P"), layout));
        const qreal step = 40 * 72.0 / 300;
        QVERIFY(boxes.contains("Parent") && boxes.contains("Child") && boxes.contains("Grandchild"));
        QVERIFY(qAbs(boxes["Child"].left() - boxes["Parent"].left() - step) < 0.5);
        QVERIFY(qAbs(boxes["Grandchild"].left() - boxes["Child"].left() - step) < 0.5);
        QVERIFY(boxes["Parent"].top() < boxes["Child"].top() && boxes["Child"].top() < boxes["Grandchild"].top());
    }

    // What the options print: the note's first lines by note size, none for None and never on the
    // checklist; section headers as centred titles, not as tasks.
    void options_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("noteSize");
        QTest::addColumn<int>("lines");
        QTest::newRow("checklist") << 0 << 0 << 0;
        QTest::newRow("sheet, large notes") << 1 << 0 << 6;
        QTest::newRow("sheet, normal notes") << 1 << 1 << 4;
        QTest::newRow("sheet, small notes") << 1 << 2 << 2;
        QTest::newRow("sheet, no notes") << 1 << 3 << 0;
    }

    void options()
    {
        QFETCH(int, layout);
        QFETCH(int, noteSize);
        QFETCH(int, lines);
        project("P", "P");
        task("Noted", "P", { { "comment", "line1\nline2\nline3\nline4\nline5\nline6\nline7\nline8" } });
        task("Rich", "P", { { "comment", "<p>rich<b>text</b></p>" }, { "delegatedto", 1 } });
        // Imported and synced notes are HTML without the mark.
        task("Synced", "P", { { "comment", "<p>design ask</p>" } });
        task("Blank", "P", { { "comment", "<p></p>" } });
        task("Done", "P", { { "completed_dt", stored(QDateTime(QDate(2024, 3, 1), QTime(8, 0))) } });
        ModelParams params = viewParams("P");
        params.recentlyCompleted = true;
        XAPrintManager manager;
        const QString pdf = print(manager, params, layout, 1, noteSize);
        const QString text = PdfTools::text(pdf);
        for (int i = 1; i <= 8; ++i)
            QVERIFY2(text.contains(QStringLiteral("line%1").arg(i)) == (i <= lines), qPrintable(text));
        QCOMPARE(text.contains("richtext"), lines > 0);
        QCOMPARE(text.contains("design ask"), lines > 0);
        QVERIFY2(!text.contains("<b>") && !text.contains("<p>") && !text.contains("</p>"), qPrintable(text));

        // "Recently Completed" is a header: centred on the sheet.
        const QHash<QString, QRectF> boxes = wordBoxes(pdf);
        const QRectF recently = boxes.value("Recently").united(boxes.value("Completed"));
        const qreal pageWidth = QPageSize(QPageSize::A4).size(QPageSize::Point).width();
        QVERIFY2(qAbs(recently.center().x() - pageWidth / 2) < 20, qPrintable(QString::number(recently.center().x())));
    }

    // A note prints at most the lines of its note size however it wraps: a rich note's one
    // paragraph, one long line and many short lines alike, their last printed line ending in an
    // ellipsis. Each would otherwise fill a page and be cut at its end, unmarked, with the rows
    // after it pushed on.
    void longNotesKeepTheirLines_data()
    {
        QTest::addColumn<int>("noteSize");
        QTest::addColumn<int>("lines");
        QTest::newRow("large notes") << 0 << 6;
        QTest::newRow("normal notes") << 1 << 4;
        QTest::newRow("small notes") << 2 << 2;
    }

    void longNotesKeepTheirLines()
    {
        QFETCH(int, noteSize);
        QFETCH(int, lines);
        // Words numbered per note: which come out, on which line, shows where the note was cut.
        const auto words = [](const char *prefix, int count, const QString &separator) {
            QStringList list;
            for (int i = 0; i < count; ++i)
                list << QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(i, 4, 10, QLatin1Char('0'));
            return list.join(separator);
        };
        project("P", "P");
        task("Rich", "P", { { "comment", "<p>" + words("r", 6000, " ") + "</p>" }, { "delegatedto", 1 } });
        task("Line", "P", { { "comment", words("q", 6000, " ") } });
        task("Short", "P", { { "comment", words("s", 40, "\n") } });
        task("After", "P");
        XAPrintManager manager;
        const QString pdf = print(manager, viewParams("P"), 1, 1, noteSize);
        QCOMPARE(PdfTools::pageCount(pdf), 1);
        const QList<PdfWord> printed = pdfWords(pdf);
        QVERIFY(std::any_of(printed.begin(), printed.end(), [](const PdfWord &w) { return w.text == "After"; }));
        for (const QChar prefix : { QLatin1Char('r'), QLatin1Char('q'), QLatin1Char('s') }) {
            QList<PdfWord> note;
            std::copy_if(printed.begin(), printed.end(), std::back_inserter(note), [prefix](const PdfWord &w) {
                return w.text.size() > 1 && w.text.at(0) == prefix && w.text.at(1).isDigit();
            });
            QVERIFY2(!note.isEmpty(), qPrintable(QString(prefix)));
            // Lines are counted by where their words' tops jump: a glyph from another font sits a
            // little higher or lower on the same line.
            QList<qreal> tops;
            for (int i = 0; i < note.size(); ++i) {
                tops << note.at(i).box.top();
                // From the note's first word on, none left out before the cut.
                if (i < note.size() - 1)
                    QCOMPARE(note.at(i).text, QStringLiteral("%1%2").arg(prefix).arg(i, 4, 10, QLatin1Char('0')));
            }
            std::sort(tops.begin(), tops.end());
            int printedLines = 1;
            for (int i = 1; i < tops.size(); ++i)
                printedLines += tops.at(i) - tops.at(i - 1) > 3 ? 1 : 0;
            QVERIFY2(printedLines == lines, qPrintable(QStringLiteral("%1: %2 lines").arg(prefix).arg(printedLines)));
            QVERIFY2(note.last().text.endsWith(QChar(0x2026)), qPrintable(note.last().text));
            // The mark stays inside the note's column, left of the page's right edge.
            QVERIFY(note.last().box.right() < QPageSize(QPageSize::A4).size(QPageSize::Point).width());
        }
    }

    // A word longer than the note's line, such as a long web address, breaks inside the note's
    // column instead of running off the page.
    void longWordBreaksInsideTheNote()
    {
        const QString address = QStringLiteral("https://example.org/") + QString(230, QLatin1Char('a'));
        project("P", "P");
        task("Linked", "P", { { "comment", "see " + address + " end" } });
        XAPrintManager manager;
        const QString pdf = print(manager, viewParams("P"), 1, 1, 1);
        const qreal pageWidth = QPageSize(QPageSize::A4).size(QPageSize::Point).width();
        QString text;
        for (const PdfWord &word : pdfWords(pdf)) {
            QVERIFY2(word.box.right() <= pageWidth, qPrintable(word.text));
            text += word.text;
        }
        QVERIFY2(text.contains("see" + address + "end"), qPrintable(text));
    }

    // A note that fits its lines prints whole and unmarked.
    void shortNoteUnmarked()
    {
        project("P", "P");
        task("Noted", "P", { { "comment", "one two\nthree" } });
        task("Rich", "P", { { "comment", "<p>four <b>seven</b></p>" }, { "delegatedto", 1 } });
        XAPrintManager manager;
        const QString text = PdfTools::text(print(manager, viewParams("P"), 1, 1, 2));
        for (const char *word : { "one two", "three", "four seven" })
            QVERIFY2(text.contains(QLatin1String(word)), qPrintable(text));
        QVERIFY2(!text.contains(QChar(0x2026)), qPrintable(text));
    }

    // A title prints on its one line in either layout, its first line marked as cut when more
    // follow, as the list's rows show it; a further line would be drawn over the row's note or pills.
    void multiLineTitle_data()
    {
        QTest::addColumn<int>("layout");
        QTest::newRow("checklist") << 0;
        QTest::newRow("task sheet") << 1;
    }

    void multiLineTitle()
    {
        QFETCH(int, layout);
        project("P", "P");
        task("Topline\nSecondline", "P", { { "comment", "Notetext" } });
        XAPrintManager manager;
        const QList<PdfWord> printed = pdfWords(print(manager, viewParams("P"), layout));
        QStringList words;
        for (const PdfWord &word : printed)
            words << word.text;
        QVERIFY2(words.contains(QStringLiteral("Topline") + QChar(0x2026)), qPrintable(words.join(' ')));
        QVERIFY2(!words.contains(QStringLiteral("Secondline")), qPrintable(words.join(' ')));
    }

    // A sub-project's section header, the project label and a context pill print the first line of
    // their name, marked as cut, as a title does: a synced or imported name can be megabytes long,
    // and each further line was drawn over the row's other parts.
    void multiLineNames_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("named"); // what carries the name of two lines
        for (const int layout : { 0, 1 }) {
            const char *sheet = layout == 0 ? "checklist" : "task sheet";
            for (const char *named : { "section header", "project label", "context pill" })
                QTest::addRow("%s, %s", sheet, named) << layout << QString::fromLatin1(named);
        }
    }

    void multiLineNames()
    {
        QFETCH(int, layout);
        QFETCH(QString, named);
        const QString lines = QStringLiteral("Topline\nSecondline");
        project("P", named == "project label" ? lines : QStringLiteral("P"));
        project("S", named == "section header" ? lines : QStringLiteral("S"), "P");
        task("Own", "P");
        task("Inner", "S");
        context("C", named == "context pill" ? lines : QStringLiteral("Kitchen"));
        assign("Own", "C");
        ModelParams params = viewParams("P");
        params.inPlace = 1;
        XAPrintManager manager;
        QStringList words;
        for (const PdfWord &word : pdfWords(print(manager, params, layout)))
            words << word.text;
        QVERIFY2(words.contains(QStringLiteral("Topline") + QChar(0x2026)), qPrintable(words.join(' ')));
        QVERIFY2(!words.contains(QStringLiteral("Secondline")), qPrintable(words.join(' ')));
    }

    // A completed task prints its ticked box, an open one the empty box; high contrast prints the
    // note black instead of grey.
    void checkBoxesAndNoteColour_data()
    {
        QTest::addColumn<bool>("black");
        QTest::newRow("grey notes") << false;
        QTest::newRow("high contrast") << true;
    }

    void checkBoxesAndNoteColour()
    {
        QFETCH(bool, black);
        project("P", "P");
        task("Open", "P", { { "comment", "NNNNNNNNNNNNNNNN" } });
        task("Done", "P", { { "completed_dt", stored(QDateTime(QDate(2024, 3, 1), QTime(8, 0))) } });
        ModelParams params = viewParams("P");
        params.completedflag = 0;
        XAPrintManager manager;
        const QString pdf = print(manager, params, 1, 1, 1, black);
        const QHash<QString, QRectF> boxes = wordBoxes(pdf);
        QVERIFY(boxes.contains("Open") && boxes.contains("Done") && boxes.contains("NNNNNNNNNNNNNNNN"));
        const QImage page(PdfTools::pagePng(pdf, 1, m_dir.filePath("page"), 75));
        QVERIFY(!page.isNull());
        // Points to 75 dpi pixels; the box lies left of the title, within its row.
        const auto pixels = [](const QRectF &points) {
            const qreal s = 75.0 / 72.0;
            return QRect(QPoint(int(points.left() * s), int(points.top() * s)), QPoint(int(points.right() * s), int(points.bottom() * s)));
        };
        const auto boxLeftOf = [&](const QRectF &title) {
            const QRect t = pixels(title);
            return QRect(t.left() - 40, t.top() - 8, 30, t.height() + 16);
        };
        QVERIFY(bluePixels(page, boxLeftOf(boxes["Done"])) > 20);
        QCOMPARE(bluePixels(page, boxLeftOf(boxes["Open"])), 0);
        const int darkest = darkestChannel(page, pixels(boxes["NNNNNNNNNNNNNNNN"]));
        QVERIFY2(black ? darkest < 90 : darkest > 120, qPrintable(QString::number(darkest)));
    }

    // A context prints as one pill: its RACI letter once, in front of its subject; one without a
    // letter as its subject alone.
    void contextPills_data()
    {
        QTest::addColumn<int>("layout");
        QTest::newRow("checklist") << 0;
        QTest::newRow("task sheet") << 1;
    }

    void contextPills()
    {
        QFETCH(int, layout);
        project("P", "P");
        task("Assigned", "P");
        context("C1", "Kitchen");
        context("C2", "Telephone");
        assign("Assigned", "C1", "R");
        assign("Assigned", "C2");
        XAPrintManager manager;
        const QList<PdfWord> printed = pdfWords(print(manager, viewParams("P"), layout));
        QList<PdfWord> letters;
        QHash<QString, QRectF> boxes;
        for (const PdfWord &word : printed) {
            if (word.text == QLatin1String("R"))
                letters << word;
            boxes.insert(word.text, word.box);
        }
        QVERIFY(boxes.contains("Kitchen") && boxes.contains("Telephone"));
        QCOMPARE(letters.size(), 1);
        const QRectF letter = letters.first().box;
        QVERIFY(letter.right() < boxes["Kitchen"].left());
        // The letter's badge and its subject share one pill: closer than the next pill.
        QVERIFY(boxes["Kitchen"].left() - letter.right() < boxes["Telephone"].left() - boxes["Kitchen"].right());
        QVERIFY(qAbs(letter.center().y() - boxes["Kitchen"].center().y()) < 2);
    }

    void pdfNames_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        QTest::newRow("without suffix") << "/docs/list" << "/docs/list.pdf";
        QTest::newRow("with suffix, any case") << "/docs/list.PDF" << "/docs/list.PDF";
        QTest::newRow("another suffix") << "/docs/list.txt" << "/docs/list.txt.pdf";
        QTest::newRow("refused characters") << "/docs/a:b*c?.pdf" << "/docs/a_b_c_.pdf";
        QTest::newRow("leading dots") << "/docs/..pdf" << "/docs/pdf.pdf";
        QTest::newRow("nothing left") << "/docs/..." << "/docs/Task List.pdf";
    }

    void pdfNames()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        QCOMPARE(XAPrintManager::pdfFilePath(chosen), written);
    }

    // "Save as PDF..." writes the chosen file and opens it; a cancelled file dialog leaves the
    // window open and writes nothing. Opening the preview shows the checklist with its options off.
    void saveAsPdf()
    {
        project("P", "P");
        task("Saved task", "P");
        XAPrintManager manager;
        manager.setModel(makeModel(viewParams("P")).release());
        manager.showPrintPreview();
        QVERIFY(manager.isVisible());
        auto *listType = manager.findChild<QComboBox *>();
        QVERIFY(listType);
        QCOMPARE(listType->currentIndex(), 0);

        QString answer;
        QStringList asked;
        XAPrintManager::setSaveFileFunction([&](QWidget *, const QString &caption, const QString &folder,
                                                const QString &filter) {
            asked << caption << folder << filter;
            return answer;
        });
        manager.saveAsPDF();
        QVERIFY(manager.isVisible());
        QCOMPARE(asked, QStringList({ "Save as PDF", QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                                      "PDF (*.pdf)" }));
        QTemporaryDir target;
        QCOMPARE(QDir(target.path()).entryList(QDir::Files).size(), 0);

        answer = target.filePath("chosen");
        m_opened.clear();
        manager.saveAsPDF();
        QVERIFY(!manager.isVisible());
        const QString pdf = target.filePath("chosen.pdf");
        QCOMPARE(PdfTools::pageCount(pdf), 1);
        QVERIFY(PdfTools::text(pdf).contains("Saved task"));
        QCOMPARE(m_opened, QUrl::fromLocalFile(pdf).toString());
    }

    // A PDF that cannot be written is reported with the system's reason; the window stays open
    // for another name, and nothing is opened.
    void unwritablePdfIsReported_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing folder") << "missing/list" << "No such file or directory";
        QTest::newRow("a file for a folder") << "file/list" << "Not a directory";
        QTest::newRow("folder named like markup") << "<b>missing</b>/list" << "No such file or directory";
    }

    void unwritablePdfIsReported()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, reason);
        project("P", "P");
        task("Saved task", "P");
        QTemporaryDir target;
        QFile blocker(target.filePath("file"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        XAPrintManager manager;
        manager.setModel(makeModel(viewParams("P")).release());
        manager.showPrintPreview();
        XAPrintManager::setSaveFileFunction([&](QWidget *, const QString &, const QString &, const QString &) {
            return target.filePath(chosen);
        });
        QStringList shown;
        XAMessageBox::setAnswerer([&shown](XAMessageBox *box) {
            shown << box->text() << shownInformativeText(box);
            return int(XAMessageBox::Confirmed);
        });
        m_opened.clear();
        manager.saveAsPDF();
        XAMessageBox::setAnswerer(nullptr);
        QVERIFY(manager.isVisible());
        QVERIFY(m_opened.isEmpty());
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.first(), QStringLiteral("The PDF could not be saved."));
        QVERIFY2(shown.last().contains(QDir::toNativeSeparators(target.filePath(chosen + ".pdf"))), qPrintable(shown.last()));
        QVERIFY2(shown.last().contains(reason), qPrintable(shown.last()));
        QCOMPARE(QDir(target.path()).entryList(QDir::Files), QStringList { "file" });
    }

    // A PDF cut short by a full disk, saved or printed to a file, is reported like any other
    // failure, and a file of the chosen name keeps what it held.
    void pdfCutShortIsReported_data()
    {
        QTest::addColumn<bool>("printed");
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("told");
        const QByteArray old("%PDF-1.4 the list printed last week\n%%EOF\n");
        QTest::newRow("saved, new file") << false << QByteArray() << "The PDF could not be saved.";
        QTest::newRow("saved, file replaced") << false << old << "The PDF could not be saved.";
        QTest::newRow("printed, new file") << true << QByteArray() << "The list could not be printed.";
        QTest::newRow("printed, file replaced") << true << old << "The list could not be printed.";
    }

    void pdfCutShortIsReported()
    {
        QFETCH(bool, printed);
        QFETCH(QByteArray, before);
        QFETCH(QString, told);
        project("P", "P");
        for (int i = 0; i < 40; ++i)
            task(QStringLiteral("Saved task %1").arg(i), "P");
        QTemporaryDir target;
        const QString pdf = target.filePath("list.pdf");
        if (!before.isEmpty()) {
            QFile old(pdf);
            QVERIFY(old.open(QIODevice::WriteOnly) && old.write(before) == before.size());
        }
        XAPrintManager manager;
        manager.setModel(makeModel(viewParams("P")).release());
        manager.showPrintPreview();
        answerDialogsWith(pdf);
        QStringList shown;
        XAMessageBox::setAnswerer([&shown](XAMessageBox *box) {
            shown << box->text() << shownInformativeText(box);
            return int(XAMessageBox::Confirmed);
        });
        m_opened.clear();
        {
            const FileSizeLimit fullDisk(4096);
            QVERIFY(fullDisk.active());
            if (printed)
                manager.print();
            else
                manager.saveAsPDF();
        }
        XAMessageBox::setAnswerer(nullptr);
        XAPrintManager::setPrintDialogFunction([](QPrinter *, const QString &) { return false; });
        QVERIFY(manager.isVisible());
        QVERIFY(!manager.lastPrintConfirmed());
        QVERIFY(m_opened.isEmpty());
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.first(), told);
        QVERIFY2(shown.last().contains("the file could not be written completely"), qPrintable(shown.last()));
        if (before.isEmpty()) {
            QVERIFY(QDir(target.path()).entryList(QDir::Files).isEmpty());
        } else {
            QFile old(pdf);
            QVERIFY(old.open(QIODevice::ReadOnly));
            QCOMPARE(old.readAll(), before);
        }
    }

    void lookupsOfThePrintedTasks_data()
    {
        QTest::addColumn<int>("printed");
        QTest::newRow("a short list") << 3;
        // More rows than one statement asks for.
        QTest::newRow("a list of several parts") << 450;
    }

    // Each printed task gets its own live assignments, by type then subject, and its attachment
    // count; tasks of other lists, deleted assignments and deleted contexts give nothing.
    void lookupsOfThePrintedTasks()
    {
        QFETCH(int, printed);
        project("P", "P");
        project("O", "Other");
        context("C1", "Kitchen");
        context("C2", "Telephone");
        context("C3", "Archive", QString(), 1);
        QVERIFY(runSQL("begin"));
        const auto addAttachments = [](const QString &item, int count) {
            for (int a = 0; a < count; ++a)
                insert("aiattachments", { { "uid", QStringLiteral("%1-a%2").arg(item).arg(a) }, { "itemuid", item } });
        };
        for (int i = 0; i < printed; ++i) {
            const QString uid = QStringLiteral("T%1").arg(i);
            task(uid, "P");
            assign(uid, "C2");
            if (i % 2 == 0)
                assign(uid, "C1", "R");
            assign(uid, "C1", "A", 1);
            assign(uid, "C3", "C");
            addAttachments(uid, i % 3);
            const QString other = QStringLiteral("O%1").arg(i);
            task(other, "O");
            assign(other, "C1");
            addAttachments(other, 1);
        }
        QVERIFY(runSQL("commit"));

        const auto model = makeModel(viewParams("P"));
        const XAPrintLookups lookups(model.get());
        QVERIFY(lookups.complete());
        for (int i = 0; i < printed; ++i) {
            const QString uid = QStringLiteral("T%1").arg(i);
            QList<QStringList> expected;
            if (i % 2 == 0)
                expected << QStringList { "C1", "R", "Kitchen" };
            expected << QStringList { "C2", "", "Telephone" };
            QCOMPARE(lookups.contexts(uid), expected);
            QCOMPARE(lookups.attachmentCount(uid), i % 3);
            QVERIFY(lookups.contexts(QStringLiteral("O%1").arg(i)).isEmpty());
            QCOMPARE(lookups.attachmentCount(QStringLiteral("O%1").arg(i)), 0);
        }
    }

    void unreadDetailsAreTold_data()
    {
        QTest::addColumn<bool>("printed");
        QTest::newRow("saved") << false;
        QTest::newRow("printed to a file") << true;
    }

    // Contexts or attachment counts that could not be read leave the printout without them: it is
    // written all the same, with its tasks, and the user hears what is missing.
    void unreadDetailsAreTold()
    {
        QFETCH(bool, printed);
        project("P", "P");
        task("Printed task", "P");
        QTemporaryDir target;
        const QString pdf = target.filePath("list.pdf");
        XAPrintManager manager;
        manager.setModel(makeModel(viewParams("P")).release());
        manager.showPrintPreview();
        answerDialogsWith(pdf);
        QStringList shown;
        XAMessageBox::setAnswerer([&shown](XAMessageBox *box) {
            shown << box->text();
            return int(XAMessageBox::Confirmed);
        });
        {
            const RefusedRead refused("aiitemcontext", "contextuid");
            if (printed)
                manager.print();
            else
                manager.saveAsPDF();
        }
        XAMessageBox::setAnswerer(nullptr);
        XAPrintManager::setPrintDialogFunction([](QPrinter *, const QString &) { return false; });
        QVERIFY(PdfTools::text(pdf).contains("Printed task"));
        QCOMPARE(shown, QStringList { "The list was printed without some of its details." });
    }

    // The print dialog opened over the print manager grows by its options below: the taller window
    // is moved up onto the screen, its Print and Cancel buttons with it.
    void printDialogOptionsStayOnScreen()
    {
        XAPrintManager manager;
        QPrintDialog *dialog = PrintDialogRun::open(manager);
        QVERIFY(dialog);
        QPushButton *options = nullptr;
        for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
            if (button->isVisibleTo(dialog) && button->text().contains(QLatin1String("Options")))
                options = button;
        }
        QVERIFY(options);
        const int before = dialog->height();
        options->click();
        QTRY_VERIFY(dialog->height() > before);
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        QTRY_VERIFY2(available.contains(dialog->frameGeometry()),
                     qPrintable(QStringLiteral("%1 x %2 at %3, %4 on %5 x %6")
                                    .arg(dialog->frameGeometry().width())
                                    .arg(dialog->frameGeometry().height())
                                    .arg(dialog->x())
                                    .arg(dialog->y())
                                    .arg(available.width())
                                    .arg(available.height())));
        for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
            if (button->isVisibleTo(dialog))
                QVERIFY2(available.contains(QRect(button->mapToGlobal(QPoint(0, 0)), button->size())),
                         qPrintable(button->text()));
        }
        dialog->reject();
    }
};

PLUMDECK_TEST_MAIN(TestPrintManager)
#include "tst_printmanager.moc"
