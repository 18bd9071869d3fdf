#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QString>

// Reads printed PDF files with poppler's tools (pdfinfo, pdftotext, pdftoppm).
namespace PdfTools {

inline QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The number of pages; -1 when the file does not read as a PDF.
inline int pageCount(const QString &path)
{
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
            .match(run(QStringLiteral("pdfinfo"), { path }));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The text of one page (1-based), or of all pages for 0.
inline QString text(const QString &path, int page = 0)
{
    QStringList arguments { QStringLiteral("-layout") };
    if (page > 0)
        arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    return run(QStringLiteral("pdftotext"), arguments << path << QStringLiteral("-"));
}

// Renders one page to a PNG at the given resolution; the PNG's path, empty on failure.
inline QString pagePng(const QString &path, int page, const QString &outputBase, int dpi = 50)
{
    run(QStringLiteral("pdftoppm"), { QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                                      QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                      QString::number(page), QStringLiteral("-singlefile"), path, outputBase });
    return outputBase + QStringLiteral(".png");
}

} // namespace PdfTools
