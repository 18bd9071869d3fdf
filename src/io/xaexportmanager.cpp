/*
 * Builds the report dialog and hands the chosen template to whoever writes the report.
 * reloadTemplateList() fills the list from the template index and stores each template's file name
 * in its item; the constructor leaves the list empty, so it has to be called before a template can
 * be picked. exportList() loads the selected template and chooseUDT() one from a file the user
 * picks. Both end in requestExport(), which emits the template text with the report path and
 * closes the dialog unless the export was marked as failed.
 */
#include "xaexportmanager.h"

#include "logcategories.h"
#include "templateindex.h"
#include "xadbhelper.h"
#include "xamessagebox.h"
#include "xaqmlutil.h"
#include "xawindowplacement.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// One chooser shared by all dialogs, made on first use. While it is empty, the platform's folder
// dialog is used.
XAExportManager::PathChooser &folderChooser()
{
    static XAExportManager::PathChooser chooser;
    return chooser;
}

XAExportManager::PathChooser &fileChooser()
{
    static XAExportManager::PathChooser chooser;
    return chooser;
}

const char kListStyle[] =
    "QListView { border-style: none; background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #3c3c3c, stop: 1 #2b2b2b); }"
    "QListView { border-top-width: 1px; border-top-color: #1a1a1a; border-top-style: solid; border-bottom-width: 1px; "
    "border-bottom-color: #1a1a1a; border-bottom-style: solid;}";
// The transparent 2 pixel border keeps the room that the selection border takes, so an item does
// not shift when it is selected.
const char kListModeItems[] =
    "QListView::item { padding-top:7px; padding-bottom: 0px; padding-right: 6px; padding-left: 6px; margin-left: 2px; "
    "margin-right: 2px; border-width: 2px; border-color: transparent; border-style: solid; }";
const char kIconModeItems[] =
    "QListView::item { padding-top: 2px; padding-bottom: 6px; padding-right: 6px; padding-left: 6px; margin-left: 2px; "
    "margin-bottom:20px; border-width: 2px; border-color: transparent; border-style: solid; }";
const char kItemStyle[] =
    "QListView { show-decoration-selected: 0; alternate-background-color: yellow; }"
    "QListView::item { background-color: transparent; color: white; }"
    "QListView::item:selected { border-width: 2px; border-color: #f89320; border-style: solid; background-color: transparent; }";
}

XAExportManager::XAExportManager(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Report Manager"));

    auto *heading = new QLabel(tr("Create Report"), this);
    heading->setStyleSheet(QStringLiteral("font-size: 16px; padding-left: 8px;"));
    // The two mode switches are plain labels. A press on one passes up to the dialog, where
    // mousePressEvent() compares positions.
    m_listModeLabel = new QLabel(this);
    m_listModeLabel->setObjectName(QStringLiteral("viewModeLabel1"));
    m_listModeLabel->setPixmap(QPixmap(QStringLiteral(":/IC2/icons2/ToolbarListModeButton20px.png")));
    m_iconModeLabel = new QLabel(this);
    m_iconModeLabel->setObjectName(QStringLiteral("viewModeLabel2"));
    m_iconModeLabel->setPixmap(QPixmap(QStringLiteral(":/IC2/icons2/ToolbarIconModeButton20px.png")));
    auto *header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(0);
    header->addWidget(heading);
    header->addStretch(100);
    header->addSpacing(6);
    header->addWidget(m_listModeLabel, 1, Qt::AlignRight | Qt::AlignBottom);
    header->addSpacing(6);
    header->addWidget(m_iconModeLabel, 1, Qt::AlignRight | Qt::AlignBottom);
    header->addSpacing(6);

    m_templateList = new QListWidget(this);
    auto *upper = new QVBoxLayout;
    upper->setContentsMargins(0, 0, 0, 0);
    upper->addSpacing(12);
    upper->addLayout(header);
    upper->addSpacing(4);
    upper->addWidget(m_templateList, 100);
    upper->addSpacing(8);

    m_exportPath = new QLineEdit(this);
    // Disabled, so the user changes the path only through the folder dialog. This text is also
    // where the path is kept: exportPath() reads it back.
    m_exportPath->setEnabled(false);
    m_exportPath->setText(QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));
    auto *pathLabel = new QLabel(tr("Report Path:"), this);
    // As wide as its text needs: "Chemin du rapport :" lost its first word in a fixed width.
    pathLabel->setMinimumWidth(80);
    pathLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto *pathRow = new QHBoxLayout;
    pathRow->setContentsMargins(0, 0, 0, 0);
    pathRow->addSpacing(12);
    pathRow->addWidget(pathLabel);
    pathRow->addSpacing(12);
    pathRow->addWidget(m_exportPath);
    auto *reveal = new QPushButton(tr("Reveal"), this);
    // Push buttons in a dialog are auto-default, so one with the focus would take the Enter key.
    // Switching that off here and on the other buttons leaves Enter to "Create Report".
    reveal->setAutoDefault(false);
    connect(reveal, &QPushButton::clicked, this, &XAExportManager::revealExportPath);
    auto *select = new QPushButton(tr("Select..."), this);
    select->setAutoDefault(false);
    connect(select, &QPushButton::clicked, this, &XAExportManager::selectExportPath);
    auto *pathButtons = new QHBoxLayout;
    pathButtons->setContentsMargins(0, 0, 0, 0);
    pathButtons->addStretch();
    pathButtons->addWidget(reveal);
    pathButtons->addWidget(select);
    auto *group = new QGroupBox(this);
    auto *groupColumn = new QVBoxLayout(group);
    groupColumn->setContentsMargins(8, 8, 8, 8);
    groupColumn->addLayout(pathRow);
    groupColumn->addLayout(pathButtons);
    auto *groupRow = new QHBoxLayout;
    groupRow->addSpacing(12);
    groupRow->addWidget(group);
    groupRow->addSpacing(12);

    m_udtButton = new QPushButton(tr("User Defined Template..."), this);
    m_udtButton->setAutoDefault(false);
    connect(m_udtButton, &QPushButton::clicked, this, &XAExportManager::chooseUDT);
    m_cancelButton = new QPushButton(tr("Cancel"), this);
    m_cancelButton->setAutoDefault(false);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    m_createButton = new QPushButton(tr("Create Report"), this);
    m_createButton->setDefault(true);
    connect(m_createButton, &QPushButton::clicked, this, &XAExportManager::exportList);
    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addSpacing(20);
    buttons->addWidget(m_udtButton);
    buttons->addStretch(100);
    buttons->addWidget(m_cancelButton);
    buttons->addWidget(m_createButton);
    buttons->addSpacing(20);

    // The layouts above were made without a parent; adding them here hands them, and the placing
    // of their widgets, to the dialog.
    auto *whole = new QVBoxLayout(this);
    whole->setContentsMargins(0, 0, 0, 0);
    whole->addLayout(upper);
    whole->addLayout(groupRow);
    whole->addSpacing(12);
    whole->addLayout(buttons);
    whole->addSpacing(12);

    // Smaller where the screen has less room (a large scale): the buttons stay on it.
    setFixedSize(XAWindowPlacement::fittedOnScreen(QRect(0, 0, 656, 600)).size());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setSizeGripEnabled(false);
    setWindowModality(Qt::WindowModal);
    setModal(true);
    setWindowIcon(QIcon(QStringLiteral(":/Checkmark16blue.png")));
    // Made per request; nobody keeps a closed one.
    setAttribute(Qt::WA_DeleteOnClose);

    // Needs the list made above. It sets only the look; the entries come from
    // reloadTemplateList().
    setTemplateViewMode(IconMode);
}

XAExportManager::~XAExportManager() = default;

void XAExportManager::setFolderChooser(PathChooser chooser)
{
    folderChooser() = std::move(chooser);
}

void XAExportManager::setFileChooser(PathChooser chooser)
{
    fileChooser() = std::move(chooser);
}

// The path has the platform's separators, so code that gives it to Qt's file classes should
// convert it back, as revealExportPath() does.
QString XAExportManager::exportPath() const
{
    return m_exportPath->text();
}

void XAExportManager::setExportPath(const QString &path)
{
    m_exportPath->setText(QDir::toNativeSeparators(path));
}

void XAExportManager::setTemplateViewMode(int viewMode)
{
    // Kept for reloadTemplateList(), which uses it when called with -1.
    m_viewMode = viewMode;
    QListWidget *list = m_templateList;
    const bool listMode = viewMode == ListMode;
    list->setFocusPolicy(Qt::NoFocus);
    list->setMovement(QListView::Static);
    // Holds because reloadTemplateList() gives each item of a mode the same size hint.
    list->setUniformItemSizes(true);
    list->setSelectionRectVisible(true);
    if (listMode) {
        list->setViewMode(QListView::ListMode);
        // Both branches set flow, wrapping and sizes in full, because setViewMode() leaves
        // properties alone that were once set by hand; anything left out would keep the other
        // mode's value.
        list->setFlow(QListView::TopToBottom);
        list->setWrapping(false);
        list->setWordWrap(false);
        list->setIconSize(QSize(14, 16));
        // Taken from the list's width at the time of the call: a width of 600 gives cells of 580
        // by 42. It does not follow later changes of width.
        list->setGridSize(QSize(list->width() - 20, 42));
        list->setContentsMargins(10, 2, 10, 2);
    } else {
        list->setViewMode(QListView::IconMode);
        list->setFlow(QListView::LeftToRight);
        list->setWrapping(true);
        // The preview leaves room below it for the template's title.
        list->setIconSize(QSize(120, 140));
        // An empty size switches off the grid left by list mode, so that the items' own size hints
        // count again.
        list->setGridSize(QSize());
        // A title longer than the preview ("Tableau des tâches (complet)") takes a second line.
        list->setWordWrap(true);
        list->setSpacing(10);
        list->setContentsMargins(10, 10, 0, 10);
    }
    // The order matters: where rules are equally specific the later one wins, so the selected
    // border in the last part replaces the transparent one.
    list->setStyleSheet(QLatin1String(kListStyle) + QLatin1String(listMode ? kListModeItems : kIconModeItems)
                        + QLatin1String(kItemStyle));
}

void XAExportManager::reloadTemplateList(int viewMode)
{
    if (viewMode == -1)
        viewMode = m_viewMode;
    // The mode given here shapes only the items. The view itself keeps what setTemplateViewMode()
    // set, so the two should be called with the same mode.
    const bool listMode = viewMode == ListMode;
    QFont font(QStringLiteral("Open Sans"));
    font.setWeight(QFont::Normal);
    font.setPixelSize(listMode ? 12 : 10);
    // A preview item is tall enough for its title below the preview.
    const QSize itemSize = listMode ? QSize(28, 32) : QSize(146, 200);

    // Cleared before the index is read, so a failed read leaves an empty list and not stale
    // entries. Creating a report then ends in the message about a missing template.
    m_templateList->clear();
    QList<TemplateIndex::Entry> entries;
    QString why;
    if (!TemplateIndex::read(XADBHelper::getFileFromExportTemplateFolder(QStringLiteral("Templates.plist")), &entries,
                             &why)) {
        qCWarning(lcIo).noquote() << why;
        return;
    }
    for (const TemplateIndex::Entry &entry : qAsConst(entries)) {
        auto *item = new QListWidgetItem(entry.value(QStringLiteral("title")));
        item->setFont(font);
        item->setForeground(Qt::white);
        // Leaves out the editable and drag flags that a new item has by default, so titles can't
        // be changed or dragged.
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        item->setSizeHint(itemSize);
        // The template's file name, which exportList() reads back from the selected item.
        item->setData(Qt::UserRole, entry.value(QStringLiteral("template")));
        if (listMode) {
            item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        } else {
            item->setTextAlignment(Qt::AlignHCenter | Qt::AlignBottom);
            // The preview is loaded only in icon mode, so a switch from list mode has to rebuild
            // the items.
            item->setIcon(QIcon(XAQmlUtil::createReflectedPixmap(
                XADBHelper::getPathFromExportTemplateFolder(entry.value(QStringLiteral("image"))))));
        }
        // The list takes ownership of the item here, and clear() deletes it on the next reload.
        m_templateList->addItem(item);
    }
    // The first template is selected at once, so "Create Report" works without a click in the
    // list.
    if (m_templateList->count() > 0)
        m_templateList->setCurrentRow(0);
}

void XAExportManager::mousePressEvent(QMouseEvent *event)
{
    int mode = -1;
    // The labels are children of the dialog, so their geometry and the event's position use the
    // same coordinates.
    if (m_listModeLabel->geometry().contains(event->pos()))
        mode = ListMode;
    else if (m_iconModeLabel->geometry().contains(event->pos()))
        mode = IconMode;
    if (mode < 0) {
        QDialog::mousePressEvent(event);
        return;
    }
    // The look is switched first, then the items are rebuilt, since their font, size hint,
    // alignment and icon depend on the mode.
    setTemplateViewMode(mode);
    reloadTemplateList(mode);
    event->accept();
}

void XAExportManager::tell(const QString &title, const QString &text)
{
    XAMessageBox box;
    box.setText(title);
    box.setInformativeText(text);
    box.setConfirmButtonText(tr("Close"));
    box.exec();
}

void XAExportManager::requestExport(const QString &html)
{
    // Cleared before each try, or a failure from an earlier one would keep the dialog open after a
    // success. Whatever sets the flag must do so while the signal is being delivered, which calls
    // for a direct connection.
    m_exportFailed = false;
    emit exportWithTemplateRequested(html, exportPath());
    // Closing also deletes the dialog, so callers do nothing more after this method. After a
    // failure it stays open, and the user can pick another template or folder.
    if (!m_exportFailed)
        accept();
}

void XAExportManager::exportList()
{
    QListWidgetItem *current = m_templateList->currentItem();
    const QString file = current ? current->data(Qt::UserRole).toString() : QString();
    // Empty when nothing is selected, as with an empty list, and also when the index entry names
    // no template.
    if (file.isEmpty()) {
        tell(tr("Report Template does not exist"),
             tr("The currently selected Report Template does not exist. Please check your installation."));
        return;
    }
    const QString html = XADBHelper::getFileFromExportTemplateFolder(file);
    // An empty text counts as a missing file, so no export is requested without a template.
    if (html.isEmpty()) {
        tell(tr("Report Template file not found"),
             tr("The currently selected Report Template file cannot be found. Please check your installation."));
        return;
    }
    requestExport(html);
}

void XAExportManager::chooseUDT()
{
    const QString title = tr("Choose User Defined Template");
    // A chooser that was set replaces the file dialog and gets the same title and starting folder,
    // here the report folder.
    const QString path = fileChooser() ? fileChooser()(title, exportPath())
                                       : QFileDialog::getOpenFileName(nullptr, title, exportPath());
    // An empty path means that the user cancelled, so there is no message.
    if (path.isEmpty())
        return;
    const QString html = XADBHelper::getFileFromPath(path);
    if (html.isEmpty()) {
        tell(tr("User defined file does not contain template"),
             tr("The currently selected Report Template file cannot be used. Please check the selected template file."));
        return;
    }
    requestExport(html);
}

void XAExportManager::selectExportPath()
{
    const QString title = tr("Open Directory");
    const QString folder = folderChooser()
        ? folderChooser()(title, exportPath())
        : QFileDialog::getExistingDirectory(nullptr, title, exportPath(),
                                            QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    // Cancelling gives an empty folder and keeps the path as it was.
    if (!folder.isEmpty())
        setExportPath(folder);
}

void XAExportManager::revealExportPath()
{
    // The shown path is turned back to forward slashes: on Windows "C:\Reports" becomes
    // "C:/Reports". The test fails for a missing folder and also for a path that names a file.
    if (QFileInfo(QDir::fromNativeSeparators(exportPath())).isDir()) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(QDir::fromNativeSeparators(exportPath())));
        return;
    }
    tell(tr("Report Folder does not exist"),
         tr("The currently selected folder to save your reports does not exist. It will be automatically created when "
            "you create a report."));
}
