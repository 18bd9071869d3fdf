#pragma once

#include <QDialog>
#include <QPointer>
#include <QPrintPreviewDialog>

#include <functional>

class QAbstractItemModel;
class QPrinter;

// Prints the current task list: the print manager window with its live preview and options, and
// the printing at once with given options.
class XAPrintManager : public QDialog
{
    Q_OBJECT
public:
    // Asks the user to confirm printing on this printer (title of the dialog given); true prints.
    using PrintDialogFunction = std::function<bool(QPrinter *printer, const QString &title)>;

    explicit XAPrintManager(QWidget *parent = nullptr);
    ~XAPrintManager() override;

    // The task model to print: a copy made for printing, which the print manager keeps (and
    // deletes) until the next one arrives.
    void setModel(QAbstractItemModel *model);
    QAbstractItemModel *model() const { return m_model.data(); }

    // Replaces the platform's print dialog (null restores it), so that no modal window waits where
    // nobody can answer it.
    static void setPrintDialogFunction(PrintDialogFunction function);

    int printLayout() const { return m_printLayout; }
    int fontSize() const { return m_fontSize; }
    int noteSize() const { return m_noteSize; }
    bool noteBlack() const { return m_noteBlack; }
    // Whether the last print was confirmed and sent to the printer.
    bool lastPrintConfirmed() const { return m_lastPrintConfirmed; }
    // The open preview window, null when none is open.
    QPrintPreviewDialog *previewWindow() const { return m_preview.data(); }

    // The text the list prints as, for the stored options.
    QString documentHtml() const;

public slots:
    void showPrintPreview();
    void printCurrentList(int printLayout, int fontSize, int noteSize, bool noteBlack);

private:
    QPointer<QAbstractItemModel> m_model;
    int m_printLayout = 0;
    int m_fontSize = 1;
    int m_noteSize = 1;
    bool m_noteBlack = false;
    bool m_lastPrintConfirmed = false;
    QPointer<QPrintPreviewDialog> m_preview;
};
