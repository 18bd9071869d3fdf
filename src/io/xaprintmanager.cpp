/*
 * Shows a task list in a print preview with layout options, and sends it to a printer or a PDF
 * file. Preview, printing and PDF export all end in printCurrentList for a printer, which walks
 * the model and paints row by row with the delegate of the chosen layout. The option slots store
 * the new choice and then have the preview redrawn, so the stored members are what gets painted.
 * The preview draws on m_printer, which is why the two are replaced together, preview first. A
 * finished job hides the window; a failed one leaves it as it is and tells the reason.
 */
#include "xaprintmanager.h"

#include "actionmodel.h"
#include "logcategories.h"
#include "wholefile.h"
#include "treewalk.h"
#include "xahelper.h"
#include "xaprintchecklistviewdelegate.h"
#include "xaprintlookups.h"
#include "xamessagebox.h"
#include "xaprinttasklistviewdelegate.h"
#include "xawindowplacement.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {
// These two are shared by all managers of the program. While one is set it takes the place of the
// dialog it is named for; an empty function brings Qt's dialog back.
XAPrintManager::PrintDialogFunction g_printDialogFunction;
XAPrintManager::SaveFileFunction g_saveFileFunction;

// Qt's print dialog grows downward by its options and stays where it stood: on a small screen its
// buttons went past the bottom. Each new size is fitted into the screen again. The printer's
// properties open in a dialog of their own, taller than such a screen can hold: its pages scroll
// there, above its buttons.
class StayOnScreen : public QObject
{
public:
    using QObject::QObject;

protected:
    // Sits on the print dialog, which is also its parent, and on the widgets added to that dialog.
    // Events are passed on in every case, as the filter adjusts windows and holds nothing back.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Made in its constructor, the properties' dialog is no dialog yet when it is added.
        if (event->type() == QEvent::ChildAdded && watched == parent()) {
            QObject *child = static_cast<QChildEvent *>(event)->child();
            // Whether the child becomes a window is not known yet, so any widget gets the filter;
            // the isWindow test below sorts them out when their own events come.
            if (child->isWidgetType())
                child->installEventFilter(this);
        }
        auto *dialog = qobject_cast<QWidget *>(watched);
        if (!dialog || !dialog->isWindow())
            return QObject::eventFilter(watched, event);
        // Scrolling is set up before the position is fitted, so that keepInside already works with
        // the reduced size. The print dialog itself is left out and is only moved.
        if (event->type() == QEvent::Show && watched != parent())
            scrollWhereLarger(dialog);
        if ((event->type() == QEvent::Resize || event->type() == QEvent::Show) && dialog->isVisible())
            keepInside(dialog);
        return QObject::eventFilter(watched, event);
    }

private:
    static QRect available(QWidget *dialog)
    {
        // The frame's margins are taken off because the result is compared with geometry(), which
        // does not include the frame.
        return XAWindowPlacement::availableGeometryAt(dialog->windowHandle(), dialog->geometry().center())
            .marginsRemoved(XAWindowPlacement::visibleFrame());
    }

    static void keepInside(QWidget *dialog)
    {
        const QRect area = dialog->geometry();
        const QRect inside = XAWindowPlacement::fitted(area, available(dialog));
        // pos() includes the window frame and geometry() does not, so only the difference is
        // applied: a top at 700 that has to be at 640 moves the window up by 60.
        if (inside.topLeft() != area.topLeft())
            dialog->move(dialog->pos() + inside.topLeft() - area.topLeft());
    }

    // The dialog's content, all but its buttons, goes into a scroll area as large as the screen allows.
    static void scrollWhereLarger(QWidget *dialog)
    {
        const QSize room = available(dialog).size();
        auto *box = qobject_cast<QBoxLayout *>(dialog->layout());
        const QSize least = dialog->minimumSizeHint();
        // A dialog that fits, or whose layout is not a box, stays untouched.
        if (!box || (least.height() <= room.height() && least.width() <= room.width()))
            return;
        for (int i = 0; i < box->count(); ++i) {
            QWidget *content = box->itemAt(i)->widget();
            // Nested layouts and spacers have no widget and are passed over, as are the buttons,
            // which must stay in view. A scroll area is skipped too, so showing the dialog again
            // does not wrap it a second time.
            if (!content || qobject_cast<QDialogButtonBox *>(content) || qobject_cast<QScrollArea *>(content))
                continue;
            auto *scroll = new QScrollArea(dialog);
            scroll->setFrameShape(QFrame::NoFrame);
            scroll->setWidgetResizable(true);
            box->insertWidget(i, scroll, 1);
            // Setting the content here gives it a new parent and thereby takes it out of the box
            // layout; the scroll area already holds its place there.
            scroll->setWidget(content);
            // Its minimum was the content's: the layout gives the lower one now, not at its next turn.
            box->activate();
            const QMargins margins = box->contentsMargins();
            // Room for the vertical scroll bar is added, or it would cover part of the width and
            // call up a horizontal one.
            const int width = content->minimumSizeHint().width() + scroll->verticalScrollBar()->sizeHint().width()
                + margins.left() + margins.right();
            // The width may grow to show the content whole, the height may only shrink, and both
            // end at the screen's room. With 534 needed, a dialog 520 wide becomes 534, or 500
            // where there is room for no more.
            dialog->resize(std::min(std::max(dialog->width(), width), room.width()),
                           std::min(dialog->height(), room.height()));
            return;
        }
    }
};

// The caller owns the printer. The layouts count in device pixels, so the resolution sets the size
// on paper: at 300 dots per inch a checklist row of 168 is 0.56 inch high.
QPrinter *newPrinter()
{
    auto *printer = new QPrinter(QPrinter::HighResolution);
    printer->setResolution(300);
    return printer;
}
}

XAPrintManager::XAPrintManager(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Plumdeck Print Manager"));
    setWindowIcon(QIcon(QStringLiteral(":/Checkmark16blue.png")));
    // Smaller where the screen has less room (a large scale): the buttons stay on it.
    setFixedSize(XAWindowPlacement::fittedOnScreen(QRect(0, 0, 656, 600)).size());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setSizeGripEnabled(false);
    setModal(true);
    setWindowModality(Qt::WindowModal);

    // The stored options are the positions in these boxes, not the texts kept with the entries:
    // layout 0 is the checklist, note size 3 is none. Changing the order of the entries changes
    // what gets printed.
    m_listType = new QComboBox(this);
    m_listType->addItem(tr("Checklist"), QStringLiteral("CHECKLIST"));
    m_listType->addItem(tr("Tasksheet"), QStringLiteral("TASKSHEET"));
    m_fontSizeBox = new QComboBox(this);
    m_fontSizeBox->addItem(tr("Large"), QStringLiteral("LARGE"));
    m_fontSizeBox->addItem(tr("Normal"), QStringLiteral("NORMAL"));
    m_fontSizeBox->addItem(tr("Small"), QStringLiteral("SMALL"));
    m_fontSizeBox->setCurrentIndex(1);
    m_noteSizeBox = new QComboBox(this);
    m_noteSizeBox->addItem(tr("Large"), QStringLiteral("LARGE"));
    m_noteSizeBox->addItem(tr("Normal"), QStringLiteral("NORMAL"));
    m_noteSizeBox->addItem(tr("Small"), QStringLiteral("SMALL"));
    m_noteSizeBox->addItem(tr("None"), QStringLiteral("NONE"));
    m_noteSizeBox->setCurrentIndex(1);
    m_highContrast = new QCheckBox(tr("High Contrast"), this);
    // The window starts with the checklist, which takes none of these options;
    // layoutSelectionChanged switches them on for the other layout.
    for (QWidget *control : { static_cast<QWidget *>(m_fontSizeBox), static_cast<QWidget *>(m_noteSizeBox),
                              static_cast<QWidget *>(m_highContrast) })
        control->setEnabled(false);

    auto *grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    const auto label = [this](const QString &text) {
        auto *l = new QLabel(text, this);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };
    grid->addWidget(label(tr("List Type:")), 0, 0);
    grid->addWidget(m_listType, 0, 1);
    grid->addWidget(label(tr("Font Size:")), 1, 0);
    grid->addWidget(m_fontSizeBox, 1, 1);
    grid->addWidget(label(tr("Note Size:")), 2, 0);
    grid->addWidget(m_noteSizeBox, 2, 1);
    grid->addWidget(m_highContrast, 3, 1);

    auto *options = new QVBoxLayout;
    options->setContentsMargins(0, 0, 0, 0);
    options->addSpacing(20);
    options->addLayout(grid);
    options->addStretch(100);

    auto *previewHolder = new QWidget(this);
    // Left empty here: showPrintPreview puts the preview in, as that needs a printer first.
    m_previewArea = new QVBoxLayout(previewHolder);
    m_previewArea->setContentsMargins(0, 0, 0, 0);
    auto *previewColumn = new QVBoxLayout;
    previewColumn->setContentsMargins(0, 0, 0, 0);
    previewColumn->addSpacing(20);
    previewColumn->addWidget(previewHolder);
    previewColumn->addSpacing(20);

    auto *top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->addSpacing(22);
    top->addLayout(previewColumn, 100);
    top->addSpacing(10);
    top->addLayout(options);
    top->addSpacing(20);

    auto *pdfButton = new QPushButton(tr("Save as PDF..."), this);
    pdfButton->setObjectName(QStringLiteral("savePdfButton"));
    auto *cancelButton = new QPushButton(tr("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    auto *printButton = new QPushButton(tr("Print"), this);
    printButton->setObjectName(QStringLiteral("printButton"));
    pdfButton->setDefault(true);
    printButton->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addSpacing(20);
    buttons->addWidget(pdfButton);
    buttons->addStretch(100);
    buttons->addWidget(cancelButton);
    buttons->addWidget(printButton);
    buttons->addSpacing(20);

    auto *main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->addLayout(top);
    main->addLayout(buttons);
    main->addSpacing(12);

    // Connected after the boxes have been filled and preset, so building the window does not run
    // the slots.
    connect(m_listType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &XAPrintManager::layoutSelectionChanged);
    connect(m_fontSizeBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &XAPrintManager::fontSizeSelectionChanged);
    connect(m_noteSizeBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &XAPrintManager::noteSizeSelectionChanged);
    connect(m_highContrast, &QCheckBox::stateChanged, this, &XAPrintManager::noteColorSelectionChanged);
    connect(pdfButton, &QPushButton::clicked, this, &XAPrintManager::saveAsPDF);
    connect(cancelButton, &QPushButton::clicked, this, &XAPrintManager::reject);
    connect(printButton, &QPushButton::clicked, this, [this] { print(true); });
}

// The manager owns its model and printer. The preview is deleted before the printer it draws on.
XAPrintManager::~XAPrintManager()
{
    delete m_model.data();
    delete m_previewWidget.data();
    delete m_printer;
}

// Takes over ownership: a different model set before is deleted, while setting the same one again
// keeps it. With a null model the list prints without rows.
void XAPrintManager::setModel(QAbstractItemModel *model)
{
    if (m_model && m_model.data() != model)
        delete m_model.data();
    m_model = model;
}

void XAPrintManager::setPrintDialogFunction(PrintDialogFunction function)
{
    g_printDialogFunction = std::move(function);
}

void XAPrintManager::setSaveFileFunction(SaveFileFunction function)
{
    g_saveFileFunction = std::move(function);
}

QString XAPrintManager::pdfFilePath(const QString &chosen)
{
    const QFileInfo info(chosen);
    // Only the file's name is cleaned, the folder is kept as chosen. Cleaning can leave nothing,
    // hence the default name below.
    QString name = XAHelper::cleanFileNameComponent(info.fileName());
    if (name.isEmpty())
        name = tr("Task List");
    // The ending is compared without regard to case: "plan" becomes "plan.pdf", while "Plan.PDF"
    // gets no second ending.
    if (!name.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        name += QStringLiteral(".pdf");
    return QDir(info.path()).filePath(name);
}

// Takes ownership of the new printer and leaves the window without a preview; a caller that wants
// one has to make it anew.
void XAPrintManager::replacePrinter(QPrinter *printer)
{
    // The preview draws on the printer it was made with: it goes first.
    takeOutPreview();
    delete m_previewWidget.data();
    delete m_printer;
    m_printer = printer;
}

// Takes the widget out of the layout without deleting it; that is left to replacePrinter or the
// destructor. A second call does nothing more.
void XAPrintManager::takeOutPreview()
{
    if (m_previewWidget)
        m_previewArea->removeWidget(m_previewWidget);
}

void XAPrintManager::showPrintPreview()
{
    qCDebug(lcIo) << "void XAPrintManager::showPrintPreview()";
    replacePrinter(newPrinter());
    m_previewWidget = new QPrintPreviewWidget(m_printer, this);
    // Of the overloads this is the one that paints on a given printer; the one taking the options
    // would open the print dialog.
    connect(m_previewWidget.data(), &QPrintPreviewWidget::paintRequested, this,
            QOverload<QPrinter *>::of(&XAPrintManager::printCurrentList));
    m_previewArea->addWidget(m_previewWidget);
    // A signal comes only when the index really changes, so the box is set just in that case, and
    // the slot then also switches the task sheet's options off.
    if (m_listType->currentIndex() != 0)
        m_listType->setCurrentIndex(0); // stores layout 0 and redraws
    // The window's controls and the stored options agree again after a print at once.
    m_printLayout = 0;
    m_fontSize = m_fontSizeBox->currentIndex();
    m_noteSize = m_noteSizeBox->currentIndex();
    m_noteBlack = m_highContrast->isChecked();
    show();
    for (QWidget *control : { static_cast<QWidget *>(m_listType), static_cast<QWidget *>(m_fontSizeBox),
                              static_cast<QWidget *>(m_noteSizeBox) })
        control->clearFocus();
}

// Has the preview ask for its pages again, which runs printCurrentList over the whole model.
// Without a preview there is nothing to redraw.
void XAPrintManager::updatePreview()
{
    if (m_previewWidget)
        m_previewWidget->updatePreview();
}

void XAPrintManager::layoutSelectionChanged(int)
{
    // The choice must be stored before updatePreview, because painting reads the member and not
    // the box. The other option slots keep the same order.
    m_printLayout = m_listType->currentIndex();
    const bool taskSheet = m_printLayout != 0;
    m_fontSizeBox->setEnabled(taskSheet);
    m_noteSizeBox->setEnabled(taskSheet);
    m_highContrast->setEnabled(taskSheet);
    updatePreview();
    m_listType->clearFocus();
}

void XAPrintManager::fontSizeSelectionChanged(int)
{
    m_fontSize = m_fontSizeBox->currentIndex();
    updatePreview();
    m_fontSizeBox->clearFocus();
}

void XAPrintManager::noteSizeSelectionChanged(int)
{
    m_noteSize = m_noteSizeBox->currentIndex();
    updatePreview();
    m_noteSizeBox->clearFocus();
}

// The check box's state is read from the box itself and stored as a plain yes or no; the signal's
// argument is not used.
void XAPrintManager::noteColorSelectionChanged(int)
{
    m_noteBlack = m_highContrast->isChecked();
    updatePreview();
    m_highContrast->clearFocus();
}

void XAPrintManager::askToPrint(QWidget *dialogParent)
{
    // Cleared before asking, so a cancelled dialog or a failed print leaves it false;
    // printDialogConfirmed sets it after success.
    m_lastPrintConfirmed = false;
    const QString title = tr("Print Document");
    if (g_printDialogFunction) {
        if (g_printDialogFunction(m_printer, title))
            printDialogConfirmed();
        else
            qCDebug(lcIo) << "print cancelled";
        return;
    }
    // Opened without waiting; printing follows its acceptance.
    auto *dialog = new QPrintDialog(m_printer, dialogParent);
    // open() returns at once and nothing here keeps the dialog, so it has to delete itself when it
    // closes.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(title);
    dialog->setModal(true);
    dialog->setWindowModality(Qt::WindowModal);
    connect(dialog, &QDialog::accepted, this, &XAPrintManager::printDialogConfirmed);
    // The dialog has to be the filter's parent: the filter tells the print dialog from its child
    // windows by comparing with parent(), and it is deleted along with it.
    dialog->installEventFilter(new StayOnScreen(dialog));
    // The dialog goes on using m_printer after this returns, so the printer must not be replaced
    // while it is open.
    dialog->open();
}

void XAPrintManager::print(bool attachToWindow)
{
    // The preview's printer is used again when there is one; a new one is made only for printing
    // without a preview.
    if (!m_printer)
        replacePrinter(newPrinter());
    askToPrint(attachToWindow ? this : nullptr);
}

void XAPrintManager::printDialogConfirmed()
{
    if (!m_printer)
        return;
    // The file name is empty when the output goes to a real printer, and such a job is painted
    // straight onto it. A PDF file takes the way through printPdfTo.
    const QString file = m_printer->outputFileName();
    // Asked before printing, as a failed attempt may leave a file behind; whyNotWritable needs to
    // know whether the file was there earlier.
    const bool existed = !file.isEmpty() && QFileInfo::exists(file);
    const bool toPdfFile = !file.isEmpty() && m_printer->outputFormat() == QPrinter::PdfFormat;
    if (!(toPdfFile ? printPdfTo(m_printer, file) : printCurrentList(m_printer))) {
        qCWarning(lcIo) << "list not printed";
        XAMessageBox box(this);
        box.setText(tr("The list could not be printed."));
        // The file's name is shown as it is, whatever it looks like.
        box.setInformativeText(file.isEmpty() ? tr("The printer is not ready.")
                                              : tr("\"%1\" could not be written: %2.")
                                                    .arg(QDir::toNativeSeparators(file), whyNotWritable(file, existed)),
                               Qt::PlainText);
        box.setConfirmButtonText(tr("Close"));
        box.exec();
        return;
    }
    // Reached only when the list was printed. The note about missing details comes before the
    // window is hidden, as its box belongs to that window.
    m_lastPrintConfirmed = true;
    tellDetailsUnread();
    takeOutPreview();
    hide();
}

void XAPrintManager::printCurrentList(int printLayout, int fontSize, int noteSize, bool noteBlack)
{
    qCDebug(lcIo) << "void XAPrintManager::printCurrentList(int printLayout, int fontSize, int noteSize, "
                     "bool noteBlack)"
                  << printLayout << fontSize << noteSize << noteBlack;
    // For printing at once with given options: an earlier preview is dropped and the options are
    // stored without touching the controls. showPrintPreview brings the two together again.
    replacePrinter(newPrinter());
    m_printLayout = printLayout;
    m_fontSize = fontSize;
    m_noteSize = noteSize;
    m_noteBlack = noteBlack;
    askToPrint(nullptr);
}

void XAPrintManager::saveAsPDF()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString caption = tr("Save as PDF");
    const QString filter = tr("PDF (*.pdf)");
    const QString chosen = g_saveFileFunction ? g_saveFileFunction(this, caption, folder, filter)
                                              : QFileDialog::getSaveFileName(this, caption, folder, filter);
    // An empty name means that the choice was cancelled, and the window stays as it was.
    if (chosen.isEmpty())
        return;
    const QString path = pdfFilePath(chosen);
    const bool existed = QFileInfo::exists(path);
    // A printer of its own for the export, freed at the end of the method, so that the preview's
    // printer keeps its output format and file name.
    std::unique_ptr<QPrinter> printer(newPrinter());
    printer->setOutputFormat(QPrinter::PdfFormat);
    if (!printPdfTo(printer.get(), path)) {
        // The window stays open for another name or folder.
        qCWarning(lcIo) << "PDF not written";
        XAMessageBox box(this);
        box.setText(tr("The PDF could not be saved."));
        box.setInformativeText(tr("\"%1\" could not be written: %2. Choose another folder or name.")
                                   .arg(QDir::toNativeSeparators(path), whyNotWritable(path, existed)),
                               Qt::PlainText);
        box.setConfirmButtonText(tr("Close"));
        box.exec();
        return;
    }
    // Speaks of the run just finished, since printCurrentList sets m_detailsUnread anew before its
    // rows are painted.
    tellDetailsUnread();
    takeOutPreview();
    hide();
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void XAPrintManager::tellDetailsUnread()
{
    if (!m_detailsUnread)
        return;
    qCWarning(lcIo) << "list printed without details that could not be read";
    XAMessageBox box(this);
    box.setText(tr("The list was printed without some of its details."));
    box.setInformativeText(tr("The contexts, attachment counts or project names of its tasks could not be read from the "
                              "database. Check that the database file can be read, then print the list again."));
    box.setConfirmButtonText(tr("Close"));
    box.exec();
}

bool XAPrintManager::printPdfTo(QPrinter *printer, const QString &path)
{
    // Printed aside and put in place only when whole: the printer says nothing of a write that
    // failed, and a file of that name keeps what it held.
    QTemporaryFile aside(QDir::tempPath() + QStringLiteral("/plumdeck-print-XXXXXX.pdf"));
    // Opening creates the file and settles its unique name. It is closed again for the printer to
    // write to it, and is removed when the object goes out of scope.
    if (!aside.open())
        return false;
    aside.close();
    printer->setOutputFileName(aside.fileName());
    const bool printed = printCurrentList(printer);
    // The chosen name is put back before the result is looked at, so the printer does not keep the
    // temporary name after a failure either.
    printer->setOutputFileName(path);
    if (!printed || !aside.open())
        return false;
    const QByteArray bytes = aside.readAll();
    // The trailer is written last: a PDF cut short by a full disk has none.
    if (aside.error() != QFileDevice::NoError || !bytes.trimmed().endsWith("%%EOF"))
        return false;
    // The chosen path is written to here for the first time, after the temporary file has passed
    // the checks above.
    return WholeFile::write(path, bytes);
}

// Hides the window without calling the base class, so the object with its model stays ready for
// the next preview.
void XAPrintManager::reject()
{
    takeOutPreview();
    hide();
}

QString XAPrintManager::whyNotWritable(const QString &path, bool existed)
{
    // The printer says only that it failed; opening the file the same way tells why.
    QFile probe(path);
    // Append keeps the contents of an existing file; opening for writing alone would empty it.
    if (!probe.open(QIODevice::WriteOnly | QIODevice::Append))
        return probe.errorString();
    probe.close();
    // Opening creates a file that was missing, so one that was not there before is removed again.
    if (!existed)
        QFile::remove(path);
    // The file could be opened just now, so the failure must have come later, while its contents
    // were written.
    return tr("the file could not be written completely");
}

bool XAPrintManager::printCurrentList(QPrinter *printer)
{
    if (!printer)
        return false;
    // Set again for each run, as the layout's sizes count on it whatever the dialog or the preview
    // has left in the printer.
    printer->setResolution(300);
    QPainter painter;
    if (!painter.begin(printer)) {
        qCWarning(lcIo) << "printer not ready; nothing printed";
        return false;
    }
    // The preview runs this again after each change of an option, so position and page count start
    // afresh. The count starts at 1, as a list without rows still gives one page.
    m_currentY = 0;
    m_pageHeight = printer->height();
    m_lastPageCount = 1;

    std::unique_ptr<XAPrintItemDelegate> delegate;
    if (m_printLayout == 0) {
        delegate.reset(new XAPrintChecklistViewDelegate);
    } else {
        // The sheet's settings exist only in its own class, so they are made before the pointer is
        // handed over to the common base type.
        auto *sheet = new XAPrintTasklistViewDelegate;
        sheet->setFontSize(m_fontSize);
        sheet->setNoteSize(m_noteSize);
        sheet->setNoteBlack(m_noteBlack);
        delegate.reset(sheet);
    }
    // The delegate is given a pointer to this local object, so it must last until the walk has
    // ended. A model of another kind gives a null pointer here, and the rows print without
    // looked-up details.
    const XAPrintLookups lookups(qobject_cast<ActionModel *>(m_model.data()));
    delegate->setLookups(&lookups);
    // The rows are printed all the same, without what was not read; the user hears of it.
    m_detailsUnread = !lookups.complete();

    // Every row with its whole subtree, each level 40 further right with its right edge kept; the
    // walk keeps its own stack, as task trees can be deeper than the call stack.
    QStyleOptionViewItem option;
    if (m_model) {
        TreeWalk::rowsBelow(*m_model, QModelIndex(), [&](const QModelIndex &row, int depth) {
            // Only left edge and width are set here; printRow fills in top and height. On a page
            // 2400 wide, a row at depth 2 starts at 80 and is 2320 wide, so it still ends at the
            // page's edge.
            option.rect = QRect(40 * depth, 0, printer->width() - 40 * depth, 0);
            printRow(&painter, printer, delegate.get(), option, row);
            return true;
        });
    }
    // Ending the painter completes the output, so its result decides whether the list counts as
    // printed.
    return painter.end();
}

void XAPrintManager::printRow(QPainter *painter, QPrinter *printer, XAPrintItemDelegate *delegate,
                              QStyleOptionViewItem &option, const QModelIndex &index)
{
    // The height is measured first, as the page break depends on it; the delegate can use the
    // width already set in the option.
    const int h = delegate->printSizeHint(painter, option, index).height();
    option.rect.setHeight(h);
    option.rect.moveTop(m_currentY);
    // A new page only when the row does not fit and something is on this page already.
    if (m_currentY > 0 && m_currentY + h > m_pageHeight) {
        // A row taller than a page is also painted in one piece from the top: nothing splits it,
        // and what goes past the end of the page is not continued on the next.
        printer->newPage();
        ++m_lastPageCount;
        m_currentY = 0;
        option.rect.moveTop(0);
    }
    delegate->paint(painter, option, index);
    // Advanced by the measured height and not by what was painted, so a delegate's size hint and
    // painting have to agree.
    m_currentY += h;
}
