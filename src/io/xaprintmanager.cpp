#include "xaprintmanager.h"

#include "logcategories.h"
#include "treewalk.h"

#include <QAbstractItemModel>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextDocument>

namespace {
XAPrintManager::PrintDialogFunction g_printDialogFunction;

bool askWithPlatformDialog(QPrinter *printer, const QString &title)
{
    QPrintDialog dialog(printer);
    dialog.setWindowTitle(title);
    return dialog.exec() == QDialog::Accepted;
}

void appendRows(const QAbstractItemModel *model, const QModelIndex &parent, int depth, bool checklist, QString &html)
{
    // (index, depth)
    using Row = QPair<QModelIndex, int>;
    const auto children = [model](const Row &row) {
        QVector<Row> rows;
        for (const QModelIndex &index : TreeWalk::rowsOf(*model, row.first))
            rows.append({ index, row.second + 1 });
        return rows;
    };
    TreeWalk::below(Row { parent, depth - 1 }, children, [&](const Row &row) {
        html += QStringLiteral("<p style=\"margin-left:%1px\">").arg(row.second * 20);
        if (checklist)
            html += QChar(0x2610) + QLatin1Char(' ');
        html += model->data(row.first, Qt::DisplayRole).toString().toHtmlEscaped() + QStringLiteral("</p>\n");
        return true;
    });
}
}

// The window, its preview and the page layout come with the print commands.
XAPrintManager::XAPrintManager(QWidget *parent)
    : QDialog(parent)
{
}

XAPrintManager::~XAPrintManager()
{
    delete m_model.data();
}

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

void XAPrintManager::showPrintPreview()
{
    qCDebug(lcIo) << "void XAPrintManager::showPrintPreview()";
    if (m_preview) {
        m_preview->raise();
        return;
    }
    auto *printer = new QPrinter(QPrinter::HighResolution);
    printer->setResolution(300);
    m_preview = new QPrintPreviewDialog(printer, this);
    m_preview->setAttribute(Qt::WA_DeleteOnClose);
    m_preview->setWindowTitle(tr("Print Preview"));
    // The printer outlives the dialog that draws on it only as long as the dialog.
    connect(m_preview.data(), &QObject::destroyed, m_preview.data(), [printer]() { delete printer; });
    connect(m_preview.data(), &QPrintPreviewDialog::paintRequested, this, [this](QPrinter *target) {
        QTextDocument document;
        document.setHtml(documentHtml());
        document.print(target);
    });
    // Not modal: the list stays usable while the preview is open.
    m_preview->show();
}

QString XAPrintManager::documentHtml() const
{
    // Point sizes of "Large", "Normal" and "Small".
    static const int kPointSizes[] = { 14, 11, 9 };
    const int pointSize = kPointSizes[qBound(0, m_fontSize, 2)];
    QString html = QStringLiteral("<html><body style=\"font-size:%1pt\">\n").arg(pointSize);
    if (m_model)
        appendRows(m_model.data(), QModelIndex(), 0, m_printLayout == 0, html);
    html += QStringLiteral("</body></html>\n");
    return html;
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
    m_lastPrintConfirmed = false;

    QPrinter printer(QPrinter::HighResolution);
    printer.setResolution(300);
    const QString title = tr("Print Document");
    const bool confirmed = g_printDialogFunction ? g_printDialogFunction(&printer, title)
                                                 : askWithPlatformDialog(&printer, title);
    if (!confirmed) {
        qCDebug(lcIo) << "print cancelled";
        return;
    }
    QTextDocument document;
    document.setHtml(documentHtml());
    document.print(&printer);
    m_lastPrintConfirmed = true;
}
