#include "xaprintmanager.h"

#include "logcategories.h"

#include <QAbstractItemModel>

// The window, its preview and the page layout come with the print commands.
XAPrintManager::XAPrintManager(QWidget *parent)
    : QDialog(parent)
{
}

XAPrintManager::~XAPrintManager() = default;

void XAPrintManager::setModel(QAbstractItemModel *model)
{
    m_model = model;
}

void XAPrintManager::showPrintPreview()
{
    qCDebug(lcIo) << "void XAPrintManager::showPrintPreview()";
}

void XAPrintManager::printCurrentList(int printLayout, int fontSize, int noteSize, bool noteBlack)
{
    qCDebug(lcIo) << "void XAPrintManager::printCurrentList(int printLayout, int fontSize, int noteSize, "
                     "bool noteBlack)"
                  << printLayout << fontSize << noteSize << noteBlack;
    m_printLayout = printLayout;
    m_fontSize = fontSize;
    m_noteSize = noteSize;
    m_noteBlack = noteBlack;
}
