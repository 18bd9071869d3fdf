#pragma once

#include <QDialog>
#include <QPointer>

class QAbstractItemModel;

// Prints the current task list: the print manager window with its live preview and options, and
// the printing at once with given options.
class XAPrintManager : public QDialog
{
    Q_OBJECT
public:
    explicit XAPrintManager(QWidget *parent = nullptr);
    ~XAPrintManager() override;

    // The task model to print (a copy made for printing by the caller; not owned).
    void setModel(QAbstractItemModel *model);
    QAbstractItemModel *model() const { return m_model.data(); }

public slots:
    void showPrintPreview();
    void printCurrentList(int printLayout, int fontSize, int noteSize, bool noteBlack);

private:
    QPointer<QAbstractItemModel> m_model;
    int m_printLayout = 0;
    int m_fontSize = 1;
    int m_noteSize = 1;
    bool m_noteBlack = false;
};
