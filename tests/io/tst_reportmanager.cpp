/*
 * Drives the export dialog through its public calls and simulated clicks, and checks what it hands
 * over, shows and opens. Message boxes, file and folder choosers and the opening of file URLs are
 * replaced by hooks, so the tests run without a user; box texts land in m_boxes and opened URLs in
 * m_opened. init() makes a new dialog for each test or data row, and cleanup() deletes it unless
 * it has already freed itself. The hooks are static, so a chooser set in one test stays until
 * another replaces it or cleanupTestCase() clears it. The catalogue test leaves the dialog alone
 * and feeds texts straight to TemplateIndex::read().
 */
#include "testenvironment.h"

#include "fakedialogroot.h"
#include "templateindex.h"
#include "xadbhelper.h"
#include "xaexportmanager.h"
#include "xamessagebox.h"

#include <QDesktopServices>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextCodec>

// The previews come with the big artwork bundle, which the program registers at start.
static void registerBigArtwork()
{
    // The macro declares an external function at the place where it is used, so it has to stay in
    // a function outside any namespace; moved into the anonymous namespace below, it would not
    // link.
    Q_INIT_RESOURCE(plumdeckartbig);
}

namespace {
// The titles expected while no appLanguage is set, in list order. Tests also count on there being
// four: row 3 is the last included template and row 4 the first free one.
const QStringList kTitles { "Action List", "Action List w RACI", "Action Table w RACI", "Action Table (full)" };

// Gives the texts in row order, so one comparison covers wording, order and count.
QStringList titles(QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// The click goes to the dialog, at the label's centre, and not to the label. geometry() is
// relative to the label's parent, so the point is right only while that parent is the dialog or
// starts at the dialog's corner. A failed QVERIFY leaves only this helper; the calling test runs
// on, though it is marked as failed.
void clickLabel(XAExportManager *dialog, const char *name)
{
    auto *label = dialog->findChild<QLabel *>(QLatin1String(name));
    QVERIFY(label);
    QTest::mouseClick(dialog, Qt::LeftButton, {}, label->geometry().center());
}
}

class TestReportManager : public QObject
{
    Q_OBJECT

public slots:
    // QDesktopServices calls this by name, so it must be a slot. It is a public one because Qt
    // Test runs the private slots as tests.
    void openURL(const QUrl &url) { m_opened << url; }

private slots:
    void initTestCase()
    {
        // Comes before the first init(), so the artwork is there when a dialog first fills its
        // list.
        registerBigArtwork();
        // Catches the folder that revealExportPath() opens; otherwise the desktop's file manager
        // would start.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "openURL");
        // Stands in for the user: the text is noted and the box counts as confirmed, so nothing
        // waits for a click. The lambda holds this object's address and has to be removed before
        // the object goes.
        XAMessageBox::setAnswerer([this](XAMessageBox *box) {
            m_boxes << box->text();
            return int(XAMessageBox::Confirmed);
        });
    }

    // Choosers set by the tests capture locals of those tests by reference, so none may be called
    // after its test has ended. Clearing them here, with the answerer and the URL handler, leaves
    // nothing that points into finished tests.
    void cleanupTestCase()
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        XAMessageBox::setAnswerer(nullptr);
        XAExportManager::setFileChooser(nullptr);
        XAExportManager::setFolderChooser(nullptr);
    }

    void init()
    {
        m_boxes.clear();
        m_opened.clear();
        m_dialog = new XAExportManager;
        m_dialog->show();
        // After a reload with -1 the tests expect row 0 to be the current one.
        m_dialog->reloadTemplateList(-1);
    }

    void cleanup()
    {
        // The pointer is null if the dialog has freed itself, and deleting null does nothing. A
        // dialog that is closed but still waiting for its deferred deletion is deleted here, and
        // Qt then drops the pending event.
        delete m_dialog.data();
    }

    // The included templates as previews, the first chosen; Create Report hands over its page and
    // the application data folder, and the dialog closes and frees itself.
    void createsFromTheFirstTemplate()
    {
        QListWidget *list = m_dialog->templateList();
        QCOMPARE(titles(list), kTitles);
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(list->viewMode(), QListView::IconMode);
        // Fails if the artwork bundle was not registered, which the titles alone would not show.
        QVERIFY(!list->item(3)->icon().isNull());
        QCOMPARE(m_dialog->size(), QSize(656, 600));
        QCOMPARE(m_dialog->exportPath(),
                 QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));

        // Has to exist before exportList(): the count is checked directly after the call, with no
        // event loop in between.
        QSignalSpy requested(m_dialog.data(), &XAExportManager::exportWithTemplateRequested);
        m_dialog->exportList();
        QCOMPARE(requested.count(), 1);
        const QString html = requested.first().at(0).toString();
        QCOMPARE(html, XADBHelper::getFileFromExportTemplateFolder(QStringLiteral("ActionListHTMLMail2.html")));
        // Guards the comparison above, which would also hold if both sides were empty.
        QVERIFY(html.contains("##REPEAT-START##"));
        QCOMPARE(requested.first().at(1).toString(), m_dialog->exportPath());
        QVERIFY(!m_dialog->isVisible());
        // deleteLater() only posts an event, and control does not return to an event loop within
        // this test. Sending the event by hand destroys the dialog, and the QPointer then reads as
        // null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!m_dialog);
    }

    // Every included template has its page, with the markers a report needs.
    void everyTemplateHasItsPage()
    {
        QListWidget *list = m_dialog->templateList();
        for (int i = 0; i < list->count(); ++i) {
            // The item's Qt::UserRole data is the key by which its page is read, while its text is
            // only the title shown.
            const QString html = XADBHelper::getFileFromExportTemplateFolder(list->item(i)->data(Qt::UserRole).toString());
            // The failure message carries title and marker, because the failing line is the same
            // for every pass of both loops.
            for (const char *marker : { "##TITLE##", "##SECTIONTITLE-START##", "##SECTIONTITLE-END##", "##REPEAT-START##",
                                        "##REPEAT-END##", "##ACTIONTITLE##" })
                QVERIFY2(html.contains(QLatin1String(marker)), qPrintable(list->item(i)->text() + " " + marker));
        }
    }

    // In German and French the report manager lists the language's reports, and each page is that
    // language's, titled as listed, without an English heading left in it.
    void reportsInTheLanguage_data()
    {
        // appLanguage is the number kept in the settings, here 2 for German and 3 for French; lang
        // is the code the page's html element must carry.
        QTest::addColumn<int>("appLanguage");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("German") << 2 << "de"
                                << QStringList { "Aufgabenliste", "Aufgabenliste mit RACI", "Aufgabentabelle mit RACI",
                                                 "Aufgabentabelle (alles)" };
        // QString reads these char literals as UTF-8, so the source has to stay in UTF-8 for the
        // accents to match.
        QTest::newRow("French") << 3 << "fr"
                                << QStringList { "Liste des tâches", "Liste des tâches avec RACI",
                                                 "Tableau des tâches avec RACI", "Tableau des tâches (complet)" };
    }

    void reportsInTheLanguage()
    {
        QFETCH(int, appLanguage);
        QFETCH(QString, lang);
        QFETCH(QStringList, titles);
        QSettings().setValue(QStringLiteral("appLanguage"), appLanguage);
        // Set up directly after the value is written, because a failed check returns from the test
        // at once. A language left behind would change the titles that other tests compare with
        // kTitles.
        const auto restore = qScopeGuard([] { QSettings().remove(QStringLiteral("appLanguage")); });
        // init() filled the list before the language was set, so it has to be filled again.
        m_dialog->reloadTemplateList(-1);
        QListWidget *list = m_dialog->templateList();
        // The fetched column hides the helper of the same name; the leading colons reach the
        // helper.
        QCOMPARE(::titles(list), titles);
        for (int i = 0; i < list->count(); ++i) {
            const QString html = XADBHelper::getFileFromExportTemplateFolder(list->item(i)->data(Qt::UserRole).toString());
            QVERIFY2(html.contains("<html lang=\"" + lang + "\">"), qPrintable(titles.at(i)));
            // The title marker must still be unreplaced here: the page of German row 0 has to be
            // titled "##TITLE## - Aufgabenliste".
            QVERIFY2(html.contains("<title>##TITLE## - " + titles.at(i) + "</title>"), qPrintable(titles.at(i)));
            for (const char *english : { "Add to my tasks", "<th>Task</th>", "Review:", "Due:", "Project:" })
                QVERIFY2(!html.contains(QLatin1String(english)), qPrintable(titles.at(i) + ": " + english));
        }
    }

    // The report path's caption has the room its text needs, in a longer translation too.
    void pathCaptionShowsWhole()
    {
        // The caption is looked up by its English text, so the search has to come before setText()
        // changes it.
        QLabel *caption = nullptr;
        for (QLabel *label : m_dialog->findChildren<QLabel *>()) {
            if (label->text() == QLatin1String("Report Path:"))
                caption = label;
        }
        QVERIFY(caption);
        // 19 characters in place of the 12 of "Report Path:", so a width fitted to the English
        // text would be too small.
        caption->setText(QStringLiteral("Chemin du rapport :"));
        // A changed text only asks for a new layout, which is done when events are processed, so
        // the width is polled.
        QTRY_VERIFY(caption->width() >= caption->sizeHint().width());
        // Rules out that the caption fits because its text was shortened.
        QCOMPARE(caption->text(), QStringLiteral("Chemin du rapport :"));
    }

    void viewModeLabels()
    {
        QListWidget *list = m_dialog->templateList();
        // A row other than the first, so that row 0 after the click shows that changing the view
        // sets the choice back.
        list->setCurrentRow(2);
        clickLabel(m_dialog, "viewModeLabel1");
        QCOMPARE(m_dialog->templateViewMode(), int(XAExportManager::ListMode));
        QCOMPARE(list->viewMode(), QListView::ListMode);
        QCOMPARE(titles(list), kTitles);
        QCOMPARE(list->currentRow(), 0);
        QVERIFY(list->item(0)->icon().isNull());
        // The alignment can hold vertical bits as well; the mask leaves the horizontal part to
        // compare.
        QCOMPARE(list->item(0)->textAlignment() & Qt::AlignHorizontal_Mask, int(Qt::AlignLeft));
        clickLabel(m_dialog, "viewModeLabel2");
        QCOMPARE(list->viewMode(), QListView::IconMode);
        QVERIFY(!list->item(0)->icon().isNull());
    }

    // What cannot be used is said, and the dialog stays open without handing anything over.
    void failuresKeepItOpen()
    {
        QSignalSpy requested(m_dialog.data(), &XAExportManager::exportWithTemplateRequested);
        // The included templates take rows 0 to 3, so this item becomes row 4. It has no
        // Qt::UserRole data and therefore names no page.
        m_dialog->templateList()->addItem(QStringLiteral("No page"));
        m_dialog->templateList()->setCurrentRow(4);
        m_dialog->exportList();
        QCOMPARE(m_boxes, QStringList { "Report Template does not exist" });

        QTemporaryDir folder;
        QFile empty(folder.filePath("empty.html"));
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();
        // Only a chooser with this title gets the file. Any other would get an empty path, which
        // counts as cancelled, and the message expected below would not come.
        XAExportManager::setFileChooser([&](const QString &title, const QString &) {
            return title == QLatin1String("Choose User Defined Template") ? empty.fileName() : QString();
        });
        m_dialog->chooseUDT();
        QCOMPARE(m_boxes.last(), QStringLiteral("User defined file does not contain template"));
        // An empty path is a cancelled chooser. The count stays at 2, for the missing page and the
        // empty file, so cancelling is not reported as a failure.
        XAExportManager::setFileChooser([](const QString &, const QString &) { return QString(); });
        m_dialog->chooseUDT();
        QCOMPARE(m_boxes.size(), 2);

        // This subfolder is never created, so there is nothing to reveal: the box names the
        // problem and no URL is opened.
        m_dialog->setExportPath(folder.filePath("not yet"));
        m_dialog->revealExportPath();
        QCOMPARE(m_boxes.last(), QStringLiteral("Report Folder does not exist"));
        QVERIFY(m_opened.isEmpty());
        // Counts over all the attempts above, as the spy was set before the first one.
        QCOMPARE(requested.count(), 0);
        QVERIFY(m_dialog->isVisible());
    }

    // A file of the user's is outside input: one larger than a template may be is not read whole,
    // and the user hears why it was not used.
    void oversizedUserTemplateIsNotUsed_data()
    {
        QTest::addColumn<QString>("path");
        // The empty path tells the test to make the file itself, since its temporary folder exists
        // only while the test runs.
        QTest::newRow("a file over 64 MB") << QString();
        // Reports a size of 0 and yet never stops giving bytes, so a limit that looked only at the
        // file size would let it through. The bytes read have to be limited too.
        QTest::newRow("a device without end") << QStringLiteral("/dev/zero");
    }
    void oversizedUserTemplateIsNotUsed()
    {
        QFETCH(QString, path);
        QTemporaryDir folder;
        if (path.isEmpty()) {
            QFile big(folder.filePath("big.html"));
            QVERIFY(big.open(QIODevice::WriteOnly));
            // 67108865 bytes, one more than the limit of 67108864. resize() sets the length
            // without the test having to write the content.
            QVERIFY(big.resize(64 * 1024 * 1024 + 1));
            path = big.fileName();
        }
        // Two records are checked: the fake root takes the notice about the size, and m_boxes the
        // message that no template was found. One entry is expected in each.
        FakeDialogRoot root;
        root.answers = { 1 };
        root.install();
        XAExportManager::setFileChooser([&](const QString &, const QString &) { return path; });
        QSignalSpy requested(m_dialog.data(), &XAExportManager::exportWithTemplateRequested);
        m_dialog->chooseUDT();
        // Done before the checks, since a failed one would return and leave the fake root
        // installed.
        root.uninstall();
        QCOMPARE(requested.count(), 0);
        QVERIFY(m_dialog->isVisible());
        QCOMPARE(root.shown.size(), 1);
        QVERIFY2(root.shown.first().informativeText.contains(QStringLiteral("was not used: it is larger than 64 MB")),
                 qPrintable(root.shown.first().informativeText));
        QCOMPARE(m_boxes, QStringList { "User defined file does not contain template" });
    }

    // One sequence, because the steps build on each other: the folder chosen first is the one
    // revealed, the one where the file chooser starts, and the one handed over with the template.
    void userTemplateAndFolder()
    {
        QTemporaryDir folder;
        // A cancelled choice must keep the old path and not replace it with an empty one.
        XAExportManager::setFolderChooser([](const QString &, const QString &) { return QString(); });
        const QString before = m_dialog->exportPath();
        m_dialog->selectExportPath();
        QCOMPARE(m_dialog->exportPath(), before);
        XAExportManager::setFolderChooser([&](const QString &title, const QString &) {
            return title == QLatin1String("Open Directory") ? folder.path() : QString();
        });
        m_dialog->selectExportPath();
        // The dialog keeps the path with native separators, whereas QTemporaryDir gives forward
        // slashes, so the expected value is converted.
        QCOMPARE(m_dialog->exportPath(), QDir::toNativeSeparators(folder.path()));
        m_dialog->revealExportPath();
        QCOMPARE(m_opened, QList<QUrl> { QUrl::fromLocalFile(folder.path()) });

        QFile mine(folder.filePath("mine.html"));
        QVERIFY(mine.open(QIODevice::WriteOnly));
        mine.write("<p>##TITLE##</p>");
        mine.close();
        // Gives the file only if the chooser starts in the export folder. With any other start the
        // choice counts as cancelled and the count below stays 0.
        XAExportManager::setFileChooser([&](const QString &, const QString &start) {
            return start == QDir::toNativeSeparators(folder.path()) ? mine.fileName() : QString();
        });
        QSignalSpy requested(m_dialog.data(), &XAExportManager::exportWithTemplateRequested);
        m_dialog->chooseUDT();
        QCOMPARE(requested.count(), 1);
        // The template is handed over as written, with its marker unreplaced.
        QCOMPARE(requested.first().at(0).toString(), QStringLiteral("<p>##TITLE##</p>"));
        QCOMPARE(requested.first().at(1).toString(), QDir::toNativeSeparators(folder.path()));
        QVERIFY(!m_dialog->isVisible());
    }

    // A user's template is read in the character set its page declares; one that declares none in
    // the system's.
    void userTemplateInItsCharset_data()
    {
        // head goes into the page and codec writes the file, so in the first two rows the
        // declaration and the bytes agree.
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<QByteArray>("codec");
        QTest::newRow("meta charset") << QByteArray("<meta charset=\"iso-8859-15\">") << QByteArray("ISO-8859-15");
        QTest::newRow("http-equiv")
            << QByteArray("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">")
            << QByteArray("windows-1252");
        // UTF-8 is right here only because the test makes it the locale's codec.
        QTest::newRow("none") << QByteArray() << QByteArray("UTF-8");
    }

    void userTemplateInItsCharset()
    {
        QFETCH(QByteArray, head);
        QFETCH(QByteArray, codec);
        // The locale's codec is global to the process, so the guard puts it back even when a check
        // returns early.
        QTextCodec *before = QTextCodec::codecForLocale();
        QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
        const auto restore = qScopeGuard([before] { QTextCodec::setCodecForLocale(before); });
        // The euro sign tells the sets apart: three bytes in UTF-8, A4 in ISO-8859-15 and 80 in
        // windows-1252. The literal is split after 9f because a hex escape takes in every hex
        // digit that follows, and the e is one.
        const QString words = QString::fromUtf8("Gr\xc3\xbc\xc3\x9f" "e 5 \xe2\x82\xac");
        const QString page = "<html><head>" + QString::fromLatin1(head) + "</head><body><p>" + words + "</p></body></html>";
        QTemporaryDir folder;
        QFile mine(folder.filePath("mine.html"));
        QVERIFY(mine.open(QIODevice::WriteOnly));
        mine.write(QTextCodec::codecForName(codec)->fromUnicode(page));
        mine.close();
        XAExportManager::setFileChooser([&](const QString &, const QString &) { return mine.fileName(); });
        QSignalSpy requested(m_dialog.data(), &XAExportManager::exportWithTemplateRequested);
        m_dialog->chooseUDT();
        QCOMPARE(requested.count(), 1);
        QCOMPARE(requested.first().at(0).toString(), page);
    }

    void catalogue_data()
    {
        QTest::addColumn<QString>("plist");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QStringList>("templates");
        QTest::addColumn<bool>("read");
        // One full entry, one without a title, and one without a template but with a key the test
        // does not ask for.
        const QString dicts = "<array><dict><key>title</key><string>A</string><key>template</key><string>a.html</string></dict>"
                              "<dict><key>template</key><string>b.html</string></dict>"
                              "<dict><key>title</key><string>C</string><key>uid</key><string>c</string></dict></array>";
        // A missing key gives an empty string and the entry is kept, so titles and templates still
        // match by position: the second entry is "" with b.html, the third C with "".
        QTest::newRow("pairs, missing keys") << "<plist version=\"1.0\">" + dicts + "</plist>" << QStringList { "A", "", "C" }
                                             << QStringList { "a.html", "b.html", "" } << true;
        // A missing version is accepted; only a different one, as in the next row, is refused.
        QTest::newRow("no version") << "<plist>" + dicts + "</plist>" << QStringList { "A", "", "C" }
                                    << QStringList { "a.html", "b.html", "" } << true;
        QTest::newRow("other version") << "<plist version=\"2.0\">" + dicts + "</plist>" << QStringList() << QStringList() << false;
        QTest::newRow("other root") << "<list>" + dicts + "</list>" << QStringList() << QStringList() << false;
        // Breaks off inside the array, so it is not well-formed and yields no entries.
        QTest::newRow("not XML") << "<plist><array>" << QStringList() << QStringList() << false;
        QTest::newRow("empty") << "" << QStringList() << QStringList() << false;
        // The document type the program writes is read; declarations in one are refused whole.
        const QString doctype = "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                                "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">";
        QTest::newRow("public document type") << doctype + "<plist version=\"1.0\">" + dicts + "</plist>"
                                              << QStringList { "A", "", "C" } << QStringList { "a.html", "b.html", "" } << true;
        QTest::newRow("entity declared")
            << "<!DOCTYPE plist [<!ENTITY t \"A\">]><plist version=\"1.0\"><array><dict><key>title</key><string>&t;</string>"
               "</dict></array></plist>"
            << QStringList() << QStringList() << false;
    }

    void catalogue()
    {
        QFETCH(QString, plist);
        QFETCH(QStringList, titles);
        QFETCH(QStringList, templates);
        QFETCH(bool, read);
        QList<TemplateIndex::Entry> entries;
        QString why;
        QCOMPARE(TemplateIndex::read(plist, &entries, &why), read);
        // A reason has to be given exactly when reading fails, and the text stays empty on
        // success.
        QCOMPARE(why.isEmpty(), read);
        QStringList gotTitles;
        QStringList gotTemplates;
        for (const TemplateIndex::Entry &entry : entries) {
            gotTitles << entry.value("title");
            gotTemplates << entry.value("template");
        }
        QCOMPARE(gotTitles, titles);
        QCOMPARE(gotTemplates, templates);
    }

private:
    // Clears itself when the dialog is destroyed, which is how a test can see that the dialog
    // freed itself.
    QPointer<XAExportManager> m_dialog;
    // Texts of the message boxes in the order shown, emptied before each test.
    QStringList m_boxes;
    QList<QUrl> m_opened;
};

PLUMDECK_TEST_MAIN(TestReportManager)
#include "tst_reportmanager.moc"
