#pragma once

#include <QDialog>
#include <QPointer>
#include <QPrintPreviewWidget>

#include <functional>

class QAbstractItemModel;
class QCheckBox;
class QComboBox;
class QPainter;
class QPrinter;

class QStyleOptionViewItem;
class QVBoxLayout;
class XAPrintItemDelegate;

// Prints the current task list: the print manager window with its live preview, options and the
// buttons "Save as PDF...", "Cancel" and "Print", and the engine that lays the rows of the list out
// on printer pages with the checklist or task-sheet delegate. The window is made once and hidden,
// not destroyed, when closed.
class XAPrintManager : public QDialog
{
    Q_OBJECT
public:
    // Asks the user to confirm printing on this printer (title of the dialog given); true prints.
    using PrintDialogFunction = std::function<bool(QPrinter *printer, const QString &title)>;
    // Asks for the PDF file to write (parent, caption, folder, filter); empty when cancelled.
    using SaveFileFunction =
        std::function<QString(QWidget *parent, const QString &caption, const QString &folder, const QString &filter)>;

    explicit XAPrintManager(QWidget *parent = nullptr);
    ~XAPrintManager() override;

    // The task model to print: a copy made for printing, which the print manager keeps (and
    // deletes) until the next one arrives.
    void setModel(QAbstractItemModel *model);
    QAbstractItemModel *model() const { return m_model.data(); }

    // Replace the platform's print and file dialogs (null restores them), so that no modal window
    // waits where nobody can answer it.
    static void setPrintDialogFunction(PrintDialogFunction function);
    static void setSaveFileFunction(SaveFileFunction function);

    // The file a chosen PDF name is written to: the name's last component cleaned of what file
    // systems refuse, ".pdf" appended when it does not end so.
    static QString pdfFilePath(const QString &chosen);

    int printLayout() const { return m_printLayout; }
    int fontSize() const { return m_fontSize; }
    int noteSize() const { return m_noteSize; }
    bool noteBlack() const { return m_noteBlack; }
    // Whether the last print was confirmed and sent to the printer.
    bool lastPrintConfirmed() const { return m_lastPrintConfirmed; }
    // The preview of the open window, null when none was made.
    QPrintPreviewWidget *previewWidget() const { return m_previewWidget.data(); }
    QPrinter *printer() const { return m_printer; }
    // Pages of the last run on a printer.
    int lastPageCount() const { return m_lastPageCount; }

    void showPrintPreview();

public slots:
    void layoutSelectionChanged(int newindex);
    void fontSizeSelectionChanged(int newindex);
    void noteSizeSelectionChanged(int newindex);
    void noteColorSelectionChanged(int newindex);
    void saveAsPDF();
    void print(bool attachToWindow = true);
    void printDialogConfirmed();
    void printCurrentList(int printLayout, int fontSize, int noteSize, bool noteBlack);
    // False when the printer or file could not be written (nothing or not all of it).
    bool printCurrentList(QPrinter *printer);
    void reject() override;

private:
    // Why a file cannot be written, as the system says it; existed: whether it was there before.
    static QString whyNotWritable(const QString &path, bool existed);
    // Prints the list as a PDF file at path on a PDF printer; false when it could not be written
    // whole.
    bool printPdfTo(QPrinter *printer, const QString &path);
    void updatePreview();
    void replacePrinter(QPrinter *printer);
    void takeOutPreview();
    void askToPrint(QWidget *dialogParent);
    // Tells that the last print went out without details its rows could not read, when so.
    void tellDetailsUnread();
    // One row at the current place, on a new page when it does not fit.
    void printRow(QPainter *painter, QPrinter *printer, XAPrintItemDelegate *delegate, QStyleOptionViewItem &option,
                  const QModelIndex &index);

    QPointer<QAbstractItemModel> m_model;
    QPrinter *m_printer = nullptr;
    QVBoxLayout *m_previewArea = nullptr;
    QPointer<QPrintPreviewWidget> m_previewWidget;
    QComboBox *m_listType = nullptr;
    QComboBox *m_fontSizeBox = nullptr;
    QComboBox *m_noteSizeBox = nullptr;
    QCheckBox *m_highContrast = nullptr;

    int m_printLayout = 0;
    int m_fontSize = 1;
    int m_noteSize = 1;
    bool m_noteBlack = false;
    int m_currentY = 0;
    int m_pageHeight = 0;
    int m_lastPageCount = 0;
    bool m_lastPrintConfirmed = false;
    // The last print's contexts, attachment counts or project names could not all be read.
    bool m_detailsUnread = false;
};
