#include "printdialogrun.h"
#include "testdatabase.h"
#include "testenvironment.h"
#include "xaexportmanager.h"
#include "xagoogletasksimportmanager.h"
#include "xamessagebox.h"
#include "xaprintmanager.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <memory>

// CTest runs this at Qt's scale 1.5, where the offscreen screen has 533 x 400 points: less than the
// print, report and Google import windows take at scale 1. Each stands inside the screen with every
// button of it.
class TestDialogsOnSmallScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(!TestDatabase::openFreshSQLite(QStringLiteral("dialogs")).isEmpty());
        // In place of the main window, from which the dialogs are opened.
        m_main.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
        m_main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_main));
    }
    void cleanupTestCase() { TestDatabase::closeMaster(); }

    void insideTheScreen_data()
    {
        QTest::addColumn<QString>("dialog");
        for (const char *dialog : { "print manager", "report manager", "Google import" })
            QTest::newRow(dialog) << QString::fromLatin1(dialog);
    }

    void insideTheScreen()
    {
        QFETCH(QString, dialog);
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY2(available.height() < 600, "the screen is to be smaller than the windows at scale 1");

        std::unique_ptr<QDialog> window;
        if (dialog == QLatin1String("print manager")) {
            auto *print = new XAPrintManager;
            window.reset(print);
            print->showPrintPreview();
        } else if (dialog == QLatin1String("report manager")) {
            window.reset(new XAExportManager);
            window->show();
        } else {
            window.reset(new XAGoogleTasksImportManager);
            window->show();
        }
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));

        QVERIFY2(available.contains(window->frameGeometry()),
                 qPrintable(QStringLiteral("%1 x %2 at %3, %4 on %5 x %6")
                                .arg(window->frameGeometry().width())
                                .arg(window->frameGeometry().height())
                                .arg(window->x())
                                .arg(window->y())
                                .arg(available.width())
                                .arg(available.height())));
        const QList<QPushButton *> buttons = window->findChildren<QPushButton *>();
        QVERIFY(!buttons.isEmpty());
        for (QPushButton *button : buttons) {
            if (!button->isVisibleTo(window.get()))
                continue;
            const QRect onScreen(button->mapToGlobal(QPoint(0, 0)), button->size());
            QVERIFY2(available.contains(onScreen), qPrintable(button->text()));
            QVERIFY2(window->rect().contains(QRect(button->mapTo(window.get(), QPoint(0, 0)), button->size())),
                     qPrintable(button->text()));
        }
    }

    // A message's title and text stand whole in the box: a title longer than its line, as the
    // German one of a report not saved, and a file's path in the text take further lines, and the
    // box grows by them.
    void messageTextsWhole()
    {
        XAMessageBox box;
        box.setText(QStringLiteral("Der Bericht konnte nicht gespeichert werden."));
        box.setInformativeText(
            QStringLiteral("„/home/someone/Documents/Plumdeck/Berichte/Aufgabenliste-mit-RACI-2026-12-18.html“ konnte "
                           "nicht geschrieben werden: Keine Berechtigung. Wählen Sie einen anderen Ordner."),
            Qt::PlainText);
        box.setConfirmButtonText(QStringLiteral("Close"));
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        for (QLabel *label : box.findChildren<QLabel *>()) {
            if (label->text().isEmpty())
                continue;
            const QString what = label->text().left(20);
            QVERIFY2(label->width() >= label->minimumSizeHint().width(),
                     qPrintable(QStringLiteral("%1: %2 wide of %3").arg(what).arg(label->width()).arg(label->minimumSizeHint().width())));
            if (label->wordWrap())
                QVERIFY2(label->height() >= label->heightForWidth(label->width()), qPrintable(what));
            QVERIFY2(box.rect().contains(label->geometry()), qPrintable(what));
        }
    }

    // The printer's properties, opened from the print dialog, are taller than the screen: their
    // pages scroll, and the dialog with its OK and Cancel buttons stands on the screen.
    void printerPropertiesOnScreen()
    {
        XAPrintManager manager;
        QPrintDialog *dialog = PrintDialogRun::open(manager);
        QVERIFY(dialog);
        QPushButton *properties = dialog->findChild<QPushButton *>(QStringLiteral("properties"));
        QVERIFY(properties && properties->isEnabled());

        // The properties wait for their answer in a loop of their own: they are looked at from there.
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        QStringList faults;
        bool seen = false;
        int tries = 0;
        QTimer poll;
        poll.setInterval(20);
        connect(&poll, &QTimer::timeout, &poll, [&] {
            QDialog *sheet = nullptr;
            for (QDialog *child : dialog->findChildren<QDialog *>()) {
                if (child->isWindow() && child->isVisible())
                    sheet = child;
            }
            if (!sheet || !sheet->windowHandle() || !sheet->windowHandle()->isExposed()) {
                if (++tries > 250) {
                    faults << QStringLiteral("the properties never showed");
                    poll.stop();
                }
                return;
            }
            poll.stop();
            seen = true;
            if (!available.contains(sheet->frameGeometry()))
                faults << QStringLiteral("%1 x %2 at %3, %4").arg(sheet->frameGeometry().width())
                              .arg(sheet->frameGeometry().height()).arg(sheet->x()).arg(sheet->y());
            for (QPushButton *button : sheet->findChildren<QPushButton *>()) {
                // Its OK and Cancel buttons; those of its pages may scroll.
                if (!button->isVisibleTo(sheet) || !button->parentWidget()->inherits("QDialogButtonBox"))
                    continue;
                const QRect inSheet(button->mapTo(sheet, QPoint(0, 0)), button->size());
                if (!sheet->rect().contains(inSheet) || !available.contains(QRect(button->mapToGlobal(QPoint(0, 0)), button->size())))
                    faults << button->text();
            }
            sheet->reject();
        });
        poll.start();
        properties->click();
        QVERIFY(seen);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
        dialog->reject();
    }

private:
    QWidget m_main;
};

PLUMDECK_TEST_MAIN(TestDialogsOnSmallScreen)
#include "tst_dialogsonsmallscreen.moc"
