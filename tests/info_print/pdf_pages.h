#pragma once
// Reads a printed PDF back: its page count, its text and its pages as
// pictures, through poppler's command-line tools.

#include <QImage>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace test_support {

inline QString run_tool(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(program), p.readAllStandardError().constData());
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline int pdf_page_count(const QString& pdf)
{
    for (const QString& line : run_tool(QStringLiteral("pdfinfo"), {pdf}).split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("Pages:"))) return line.mid(6).trimmed().toInt();
    return 0;
}

// The text of one page (from 1), laid out as it stands.
inline QString pdf_page_text(const QString& pdf, int page)
{
    return run_tool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page),
                                                  QStringLiteral("-l"), QString::number(page), pdf,
                                                  QStringLiteral("-")});
}

// One page rasterised at 72 dots an inch: one pixel is 20 twips.
inline QImage pdf_page_image(const QString& pdf, int page = 1)
{
    QTemporaryDir dir;
    const QString stem = dir.filePath(QStringLiteral("page"));
    run_tool(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("72"),
                                          QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                          QString::number(page), QStringLiteral("-singlefile"), pdf, stem});
    return QImage(stem + QStringLiteral(".png"));
}

// The bounding box of what is not the paper's white on a page picture: a
// window's light grey (239 and up) is printed matter too.
inline QRect inked_area(const QImage& page)
{
    QRect box;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QRgb c = page.pixel(x, y);
            if (qRed(c) < 250 || qGreen(c) < 250 || qBlue(c) < 250) box |= QRect(x, y, 1, 1);
        }
    return box;
}

}  // namespace test_support
