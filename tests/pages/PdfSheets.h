#pragma once

// What poppler finds on the sheets of a PDF file: the box of every word
// (pdftotext -bbox) and the sheets as pictures (pdftoppm), to check where a
// print's marks stand on its paper. Needs poppler-utils.

#include <QImage>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <vector>

namespace tarvik::testing {

struct PdfWord {
    QString text;
    QRectF box;   // points from the sheet's top-left corner
    int sheet = 1;
};

struct PdfSheetWords {
    std::vector<QSizeF> sheets;   // each sheet's size, points
    std::vector<PdfWord> words;
};

inline PdfSheetWords WordsOfPdf(const QString& pdf)
{
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    PdfSheetWords found;
    if (!tool.waitForFinished(60000) || tool.exitCode() != 0)
        return found;
    static const QRegularExpression page(QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\""));
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.-]+)\" yMin=\"([\\d.-]+)\" xMax=\"([\\d.-]+)\" yMax=\"([\\d.-]+)\">([^<]*)</word>"));
    for (const QString& line : QString::fromUtf8(tool.readAllStandardOutput()).split(u'\n')) {
        if (const QRegularExpressionMatch m = page.match(line); m.hasMatch())
            found.sheets.emplace_back(m.captured(1).toDouble(), m.captured(2).toDouble());
        else if (const QRegularExpressionMatch w = word.match(line); w.hasMatch())
            found.words.push_back({w.captured(5), QRectF(QPointF(w.captured(1).toDouble(), w.captured(2).toDouble()),
                                                         QPointF(w.captured(3).toDouble(), w.captured(4).toDouble())),
                                   static_cast<int>(found.sheets.size())});
    }
    return found;
}

// Every sheet of a PDF as poppler draws it, in grey, dpi dots to the inch.
inline std::vector<QImage> SheetsOfPdf(const QString& pdf, int dpi)
{
    QTemporaryDir dir;
    QProcess tool;
    tool.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"), pdf,
                                            dir.filePath(QStringLiteral("sheet"))});
    std::vector<QImage> sheets;
    if (!tool.waitForFinished(60000) || tool.exitCode() != 0)
        return sheets;
    // pdftoppm numbers the sheets with as many digits as the last needs.
    for (int n = 1;; ++n) {
        QImage sheet;
        for (int digits = 1; digits <= 3 && sheet.isNull(); ++digits)
            sheet = QImage(dir.filePath(QStringLiteral("sheet-%1.pgm").arg(n, digits, 10, QLatin1Char('0'))));
        if (sheet.isNull())
            return sheets;
        sheets.push_back(sheet);
    }
}

// The box of a picture's ink (grey darker than light), or an empty box.
inline QRect InkBoxOf(const QImage& image, int light = 200)
{
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    int left = grey.width(), top = grey.height(), right = -1, bottom = -1;
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* row = grey.constScanLine(y);
        for (int x = 0; x < grey.width(); ++x)
            if (row[x] < light) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace tarvik::testing
