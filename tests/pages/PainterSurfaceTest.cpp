#include "PageTestSupport.h"
#include "QtTestEnvironment.h"
#include "core/SpecialFiles.h"
#include "shell/FailingWrites.h"

#include "pages/StateRun.h"
#include "registry/PageDispatcher.h"
#include "pages/Frame.h"
#include "pages/PainterSurface.h"
#include "pages/PdfSheets.h"
#include "pages/PictureStore.h"
#include "pages/TextFit.h"
#include "pages/FontMap.h"
#include "pages/FallbackGlyphs.h"
#include "calc/TextFormat.h"

#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPrinter>
#include <QGlyphRun>
#include <QProcess>
#include <QRawFont>
#include <QRegularExpression>
#include <QTextLayout>
#include <QTemporaryDir>

#include <filesystem>
#include <malloc.h>
#include <fstream>
#include <set>
#include <tuple>

using namespace tarvik;
using namespace tarvik::testing;

namespace {

class PainterSurfaceTest : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        PictureStore::Instance().Clear();
    }
    std::string path(const char* name) const { return dir.filePath(name).toStdString(); }

    QTemporaryDir dir;
};

int pdfPages(const std::string& file)
{
    QFile f(QString::fromStdString(file));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray data = f.readAll();
    int pages = 0;
    for (qsizetype at = data.indexOf("/Type /Page"); at >= 0; at = data.indexOf("/Type /Page", at + 1))
        pages += data.mid(at, 12) != "/Type /Pages";
    return pages;
}

// The width and height of a PDF file's first sheet, in points.
std::pair<double, double> pdfSheet(const std::string& file)
{
    QFile f(QString::fromStdString(file));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = f.readAll();
    const qsizetype at = data.indexOf("/MediaBox");
    if (at < 0)
        return {};
    const QList<QByteArray> numbers =
        data.mid(at, data.indexOf(']', at) - at).replace('[', ' ').mid(9).simplified().split(' ');
    if (numbers.size() != 4)
        return {};
    return {numbers[2].toDouble() - numbers[0].toDouble(), numbers[3].toDouble() - numbers[1].toDouble()};
}

// The dark pixels of a picture above the given height (pixels).
int InkAbove(const QImage& image, int height)
{
    int dark = 0;
    for (int y = 0; y < std::min(height, image.height()); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 160;
    return dark;
}

// The first sheet of a PDF as poppler draws it, at 72 dots to the inch
// unless said.
QImage FirstSheet(const std::string& pdf, int dpi = 72)
{
    QTemporaryDir dir;
    QProcess tool;
    tool.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
                                            QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                                            QStringLiteral("-singlefile"), QStringLiteral("-gray"),
                                            QString::fromStdString(pdf), dir.filePath(QStringLiteral("sheet"))});
    if (!tool.waitForFinished(60000) || tool.exitCode() != 0)
        return {};
    return QImage(dir.filePath(QStringLiteral("sheet.pgm")));
}

} // namespace

// The same text measures the same on the preview at any resolution and in a
// PDF, so the pages lay out alike everywhere.
TEST_F(PainterSurfaceTest, TextMetricsDoNotDependOnTheDevice)
{
    ImageSurface coarse(72);
    ImageSurface fine(300);
    PdfSurface pdf(path("metrics.pdf"));
    struct Case { const char* face; double size; bool bold; const char* text; };
    const Case cases[] = {
        {"Tarvik English", 9, false, "Jupiter in Sagittarius, 12:34:56"},
        {"Tarvik English", 12, true, "Asha Sharma / Ravi Verma"},
        {"Tarvik", 14, false, "कृष्णमूर्ति पद्धति और ग्रहों की दृष्टि"},
        {"Tarvik", 15, true, "लग्न कुंडली"},
    };
    for (const Case& c : cases) {
        for (Surface* s : std::initializer_list<Surface*>{&coarse, &fine, &pdf}) {
            s->Font.Name = c.face;
            s->Font.Size = c.size;
            s->Font.Bold = c.bold;
        }
        const double width = coarse.TextWidth(c.text);
        EXPECT_GT(width, 0) << c.text;
        EXPECT_DOUBLE_EQ(fine.TextWidth(c.text), width) << c.text;
        EXPECT_DOUBLE_EQ(pdf.TextWidth(c.text), width) << c.text;
        EXPECT_DOUBLE_EQ(fine.LineHeight(), coarse.LineHeight()) << c.text;
        EXPECT_DOUBLE_EQ(pdf.LineHeight(), coarse.LineHeight()) << c.text;
    }
}

namespace {

// Texts in the program's faces: the blank after a word, conjuncts and vowel
// signs, letters of another script (some drawn from a fallback font), a
// bold or underlined face, one text in two faces.
struct TextInFace {
    const char* face;
    double size;
    bool bold;
    bool underline;
    const char* text;

    TextFont Font() const { return {face, size, bold, false, underline}; }
};
const TextInFace TextsInFaces[] = {
    {"Tarvik English", 9, false, false, "Jupiter in Sagittarius, 12:34:56"},
    {"Tarvik English", 9, true, false, "Jupiter in Sagittarius, 12:34:56"},
    {"Tarvik English", 10, false, false, "word "},
    {"Tarvik English", 10, false, false, " "},
    {"Tarvik English", 12, true, true, "Asha Sharma / Ravi Verma"},
    {"Tarvik English", 9, false, false, "Asha \u0789\u07a6\u078d\u07a6 \u4e2d\u6587"},
    {"Tarvik", 13, false, false, "कृष्णमूर्ति पद्धति और ग्रहों की दृष्टि "},
    {"Tarvik", 15, true, true, "आदित्य प्रत्यन्तर दशा 3"},
};

} // namespace

// The file of the installed font fontconfig gives for a letter.
QString FontFileFor(char32_t letter)
{
    QProcess tool;
    tool.start(QStringLiteral("fc-match"), {QStringLiteral("-f"), QStringLiteral("%{file}"),
                                            QStringLiteral(":charset=") + QString::number(letter, 16)});
    if (!tool.waitForFinished(60000) || tool.exitCode() != 0)
        return {};
    return QString::fromUtf8(tool.readAllStandardOutput());
}

// A text measures as Qt advances it in its font, whatever it holds; but
// letters Qt lays out in no font (Thaana), as boxes of its own width, measure
// as wide as their glyphs drawn from the font that has them.
TEST_F(PainterSurfaceTest, ATextMeasuresAsQtAdvancesIt)
{
    ImageSurface s(72);
    for (const TextInFace& c : TextsInFaces) {
        s.Font = c.Font();
        const QFontMetricsF qt(QtTextSurface::QtFont(s.Font));
        const QString text = QString::fromUtf8(c.text);
        const qsizetype thaana = text.indexOf(QChar(0x0789));
        if (thaana < 0) {
            EXPECT_EQ(s.TextWidth(c.text), qt.horizontalAdvance(text)) << c.text;
            continue;
        }
        // The Thaana word and the blank after it.
        const qsizetype end = text.indexOf(u' ', thaana) + 1;
        const QRawFont drawn(FontFileFor(0x0789), QtTextSurface::QtFont(s.Font).pixelSize(), QFont::PreferNoHinting);
        ASSERT_TRUE(drawn.isValid());
        double letters = 0;
        for (const QPointF& a : drawn.advancesForGlyphIndexes(drawn.glyphIndexesForString(text.mid(thaana, end - thaana))))
            letters += a.x();
        EXPECT_NEAR(s.TextWidth(c.text),
                    qt.horizontalAdvance(text.left(thaana)) + letters + qt.horizontalAdvance(text.mid(end)), 0.1)
            << c.text;
    }
}

// A text is shaped once on a surface, in each face it is set in: when it is
// measured, then drawn, then drawn and measured again (a caption centred on
// its width, a paragraph laid out to see whether it fits and then printed,
// the page header on every page).
TEST_F(PainterSurfaceTest, EachTextIsShapedOnceOnEverySurface)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(path("job.pdf")));
    ImageSurface preview(72);
    PdfSurface pdf(path("shaped.pdf"));
    PrinterSurface printed(printer);
    const std::pair<const char*, QtTextSurface*> surfaces[] = {
        {"preview", &preview}, {"PDF", &pdf}, {"printer", &printed}};
    for (const auto& [what, surface] : surfaces) {
        for (int round = 0; round < 2; ++round) {
            for (const TextInFace& c : TextsInFaces) {
                surface->Font = c.Font();
                surface->CurrentX = 1000;
                surface->CurrentY = 1000;
                EXPECT_GT(surface->TextWidth(c.text), 0) << what << ": " << c.text;
                surface->Print(c.text, KeepLine);
                surface->Print(c.text);
                surface->TextWidth(c.text);
            }
            EXPECT_EQ(surface->TextsShaped(), std::size(TextsInFaces)) << what << ", round " << round + 1;
        }
    }
    pdf.Finish();
    printed.Finish();
}

// The shaped texts a surface keeps, in all its faces together, are
// bounded by the memory they take: past the bound it starts afresh, and a
// text it shaped before is shaped again. The memory counted is no less
// than what the texts take, short or long, drawn or only measured, in
// Latin or Devanagari letters.
TEST_F(PainterSurfaceTest, ShapedTextsKeptAreBoundedByTheirMemory)
{
    ImageSurface s(72);
    const auto inFace = [&](std::size_t i) { s.Font.Size = 8 + static_cast<double>(i % 3); };
    std::size_t shaped = 0;
    while (s.BytesKept() + QtTextSurface::ShapedBytes(7) <= QtTextSurface::MostBytesKept) {
        inFace(shaped);
        s.TextWidth("t" + std::to_string(1000000 + shaped++));
    }
    EXPECT_EQ(s.TextsShaped(), shaped);
    inFace(0);
    s.TextWidth("t1000000");
    EXPECT_EQ(s.TextsShaped(), shaped) << "still kept";
    s.TextWidth("one more text");
    EXPECT_EQ(s.BytesKept(), QtTextSurface::ShapedBytes(13)) << "the store started afresh";
    s.TextWidth("t1000000");
    EXPECT_EQ(s.TextsShaped(), shaped + 2);

    const struct {
        const char* what;
        std::string word;
        std::size_t letters;
        bool drawn;
    } cases[] = {
        {"short Latin, drawn", "ab ", 12, true},
        {"long Latin, drawn", "ab ", 3000, true},
        {"long Latin, measured", "ab ", 3000, false},
        {"Devanagari, drawn", "\u0915\u094d\u0937\u093f ", 300, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ImageSurface page(72);
        page.Font = {c.word.size() > 3 ? "Tarvik" : "Tarvik English", 10};
        page.CurrentX = page.CurrentY = 1000;
        page.Print("x");
        const std::size_t kept = page.BytesKept();
        const std::size_t before = mallinfo2().uordblks;
        for (int i = 0; page.BytesKept() >= kept && page.BytesKept() < QtTextSurface::MostBytesKept / 2; ++i) {
            std::string text;
            while (text.size() < c.letters)
                text += c.word;
            text += std::to_string(i);
            page.CurrentX = page.CurrentY = 1000;
            if (c.drawn)
                page.Print(text);
            else
                page.TextWidth(text);
        }
        const auto used = static_cast<long long>(mallinfo2().uordblks) - static_cast<long long>(before);
        EXPECT_LE(used, static_cast<long long>(page.BytesKept() - kept));
    }
}

// An underlined text has its line just below its baseline, as far as the
// text goes, and no ink elsewhere, on the preview, in a PDF and on a
// printer (a painter scaled to twips puts the underline of a glyph run it
// is given far from its glyphs).
TEST_F(PainterSurfaceTest, AnUnderlineStandsUnderItsText)
{
    const double dpi = 150;
    const double x = 2000, y = 2000;
    const auto draw = [&](Surface& s) {
        s.Font = {"Tarvik English", 14, true, false, true};
        s.CurrentX = x;
        s.CurrentY = y;
        s.Print("Underlined heading");
    };
    ImageSurface measure(dpi);
    measure.Font = {"Tarvik English", 14, true, false, true};
    const double width = measure.TextWidth("Underlined heading");
    const double baseline = y + measure.Ascent();
    const double bottom = y + measure.LineHeight();

    ImageSurface preview(dpi);
    draw(preview);
    {
        PdfSurface pdf(path("underline.pdf"));
        draw(pdf);
        ASSERT_TRUE(pdf.Finish()) << pdf.Problem();
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(path("printer.pdf")));
    {
        PrinterSurface surface(printer);
        draw(surface);
        surface.Finish();
    }
    // Pages stand on an A4 sheet (the preview's, and the PDF's and the
    // printer's where no paper is chosen) alike.
    const double left = preview.Placed().x0, top = preview.Placed().y0;
    const auto pixel = [&](double twips) { return static_cast<int>(twips / 1440 * dpi); };
    const std::pair<const char*, QImage> sheets[] = {
        {"preview", preview.Image()},
        {"PDF", FirstSheet(path("underline.pdf"), static_cast<int>(dpi))},
        {"printer", FirstSheet(path("printer.pdf"), static_cast<int>(dpi))},
    };
    for (const auto& [what, image] : sheets) {
        SCOPED_TRACE(what);
        ASSERT_FALSE(image.isNull());
        const int x0 = pixel(left + x), x1 = pixel(left + x + width);
        int longest = 0;   // the most dark pixels of a row below the baseline
        int elsewhere = 0;
        for (int row = 0; row < image.height(); ++row) {
            int dark = 0;
            for (int col = 0; col < image.width(); ++col) {
                if (qGray(image.pixel(col, row)) >= 160)
                    continue;
                const bool inText = col >= x0 - 2 && col <= x1 + 2 && row >= pixel(top + y) - 2 &&
                                    row <= pixel(top + bottom) + 2;
                elsewhere += !inText;
                dark += inText && row > pixel(top + baseline);
            }
            longest = std::max(longest, dark);
        }
        EXPECT_EQ(elsewhere, 0);
        EXPECT_GT(longest, 0.9 * (x1 - x0));
    }
}

// Each face's lines fit the line pitch of its language.
TEST_F(PainterSurfaceTest, BodyLinesFitTheLanguagePitch)
{
    ImageSurface s(96);
    struct Case { const char* face; double size; double pitch; };
    const Case cases[] = {{"Tarvik English", 9, 250}, {"Tarvik", 14, 310}};
    for (const Case& c : cases) {
        s.Font.Name = c.face;
        s.Font.Size = c.size;
        EXPECT_LE(s.LineHeight(), c.pitch) << c.face;
        EXPECT_GT(s.LineHeight(), 0.8 * c.pitch) << c.face;
    }
}

TEST_F(PainterSurfaceTest, PictureFilesAreReadOncePerPath)
{
    QImage image(96, 48, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(QString::fromStdString(path("b.png"))));
    ASSERT_TRUE(image.save(QString::fromStdString(path("b.jpg"))));
    ASSERT_TRUE(image.save(QString::fromStdString(path("b.bmp"))));
    {
        // A 1 x 1 GIF.
        static const unsigned char gif[] = {
            0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80, 0x00, 0x00, 0xff,
            0xff, 0xff, 0x00, 0x00, 0x00, 0x21, 0xf9, 0x04, 0x01, 0x00, 0x00, 0x00, 0x00, 0x2c,
            0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00,
            0x3b};
        QFile f(QString::fromStdString(path("b.gif")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(reinterpret_cast<const char*>(gif), sizeof gif);
    }
    {
        QFile f(QString::fromStdString(path("b.svg")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<svg xmlns='http://www.w3.org/2000/svg' width='960' height='480'>"
                "<rect x='10' y='10' width='940' height='460' fill='none' stroke='black'/></svg>");
    }
    {
        QFile f(QString::fromStdString(path("broken.png")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a picture");
    }

    ImageSurface s(96);
    struct Case { const char* file; bool loads; double width; };
    const Case cases[] = {
        {"b.png", true, 96 * 15}, {"b.jpg", true, 96 * 15}, {"b.bmp", true, 96 * 15},
        {"b.gif", true, 15},      {"b.svg", true, 960 * 15}, {"broken.png", false, 0},
        {"absent.png", false, 0},
    };
    for (const Case& c : cases) {
        const Picture picture = Picture::File(path(c.file));
        const auto size = s.LoadPicture(picture);
        ASSERT_EQ(size.has_value(), c.loads) << c.file;
        if (size) {
            EXPECT_NEAR(size->width, c.width, 1) << c.file;
        }
        s.PaintPicture(picture, 500, 500, 10000, 14500);   // nothing for the broken ones
        s.LoadPicture(picture);
    }
    EXPECT_EQ(PictureStore::Instance().Reads(), static_cast<int>(std::size(cases)));
}

TEST_F(PainterSurfaceTest, PreviewDrawsInkAndSavesWhole)
{
    ImageSurface s(72);
    Native().Name = "Asha";
    ASSERT_TRUE(PrintPage(s, "Shodash1", false));
    const QImage& image = s.Image();
    int dark = 0;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            dark += qGray(image.pixel(x, y)) < 128;
    EXPECT_GT(dark, 500);
    ASSERT_EQ(s.SavePng(path("page.png")), "");
    EXPECT_TRUE(std::filesystem::exists(path("page.png")));
    EXPECT_FALSE(std::filesystem::exists(path("page.png.part")));
}

// A picture that cannot be written whole (a full disk, a limit on file
// sizes) leaves neither the picture nor the part of it written so far.
TEST_F(PainterSurfaceTest, APictureThatCannotBeWrittenLeavesNoPart)
{
    for (FailingWrites::Way way : {FailingWrites::Way::SizeLimit, FailingWrites::Way::FullDisk}) {
        ImageSurface s(72);
        ASSERT_TRUE(PrintPage(s, "Shodash1", false));
        FailingWrites place(way);
        place.Start({});
        if (!place.Ready())
            continue;   // no file system of our own to fill here
        const std::string file = place.File("01-Shodash1.png");
        EXPECT_EQ(s.SavePng(file), place.Reason());
        EXPECT_FALSE(std::filesystem::exists(file)) << place.Reason();
        EXPECT_FALSE(std::filesystem::exists(file + ".part")) << place.Reason();
    }
}

// A print run into a PDF: a page that draws nothing makes no sheet.
TEST_F(PainterSurfaceTest, PdfHasOneSheetPerDrawnPage)
{
    OutputRun().BatchPrint = 1;
    {
        PdfSurface pdf(path("run.pdf"));
        for (const char* key : {"Basic", "Nope", "Maitri", "Sade1"})
            PrintPage(pdf, key, true);
        EXPECT_TRUE(pdf.Finish());
    }
    EXPECT_FALSE(std::filesystem::exists(path("run.pdf.part")));
    EXPECT_EQ(pdfPages(path("run.pdf")), 3);
}

// A PDF or a picture goes only where a regular file may be replaced: a
// named pipe, a device or a folder in its place is told and stays as it was,
// and a link planted under the name a draft once had is not written through.
TEST_F(PainterSurfaceTest, PdfAndPictureReplaceOnlyARegularFile)
{
    ImageSurface picture(72);
    ASSERT_TRUE(PrintPage(picture, "Shodash1", false));
    const auto writePdf = [&](const std::string& file) {
        PdfSurface pdf(file);
        const bool open = pdf.IsOpen();
        PrintPage(pdf, "Shodash1", true);
        const bool finished = pdf.Finish();
        return std::tuple(open, finished, pdf.Problem());
    };
    for (const Special kind : {Special::Pipe, Special::Device, Special::Folder}) {
        SCOPED_TRACE(NameOf(kind));
        if (!MakeSpecial(kind, path("pages.pdf")) || !MakeSpecial(kind, path("page.png")))
            continue;   // a device node needs root
        EXPECT_EQ(writePdf(path("pages.pdf")), std::tuple(false, false, RefusalOf(kind)));
        EXPECT_EQ(picture.SavePng(path("page.png")), RefusalOf(kind));
        EXPECT_TRUE(IsStill(kind, path("pages.pdf")));
        EXPECT_TRUE(IsStill(kind, path("page.png")));
        EXPECT_EQ(DraftsIn(dir.path().toStdString()), std::vector<std::string>{});
        std::filesystem::remove_all(path("pages.pdf"));
        std::filesystem::remove_all(path("page.png"));
    }

    {
        std::ofstream(path("victim")) << "keep me";
    }
    std::filesystem::create_symlink(path("victim"), path("pages.pdf.part"));
    std::filesystem::create_symlink(path("victim"), path("page.png.part"));
    EXPECT_EQ(writePdf(path("pages.pdf")), std::tuple(true, true, std::string()));
    EXPECT_EQ(picture.SavePng(path("page.png")), "");
    std::ifstream victim(path("victim"));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(victim), {}), "keep me");
    EXPECT_EQ(pdfPages(path("pages.pdf")), 1);
    EXPECT_FALSE(QImage(QString::fromStdString(path("page.png"))).isNull());
}

// A text too long for its room even on two lines and with initials is cut
// at the longest beginning that fits before the ellipsis, measured with the
// preview's own fonts: the same cut as trying every beginning from the
// longest down, in English and in Hindi, where letters join and vowel signs
// stand before their consonant.
TEST_F(PainterSurfaceTest, ALongTextIsCutWhereTryingEveryBeginningWouldCutIt)
{
    const std::string ellipsis = "\xE2\x80\xA6";
    const std::string hindi = "\u0930\u093e\u092e\u091a\u0928\u094d\u0926\u094d\u0930\u0915\u093f\u0936"
                              "\u094b\u0930\u0915\u094d\u0937\u0924\u094d\u0930\u093f\u092f\u0936\u094d"
                              "\u0930\u0940";
    std::string longHindi, longLatin;
    for (int i = 0; i < 40; ++i) {
        longHindi += hindi;
        longLatin += "Thiruvananthapuram";
    }
    const struct {
        std::string_view face;
        std::string text;
        double width;
    } cases[] = {
        {EnglishFace, "Thiruvananthapuram", 700},
        {EnglishFace, "Thiruvananthapuram", 90},
        {EnglishFace, "Thiruvananthapuram", 10},
        {EnglishFace, longLatin, 3000},
        {EnglishFace, "WiWiWiWiWiWiWiWiWiWiWiWiWiWi Wi Wi Wi Wi Wi Wi Wi Wi Wi", 400},
        {HindiFace, hindi, 600},
        {HindiFace, hindi, 300},
        {HindiFace, longHindi, 4000},
        {HindiFace, hindi + " " + hindi + " " + hindi, 700},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.face) + ", " + std::to_string(c.text.size()) + " bytes in " +
                     std::to_string(c.width) + " twips");
        ImageSurface s(150);
        s.Font.Name = std::string(c.face);
        const FittedText fitted = FitTypedText(s, c.text, c.width, 10, 7, 250);
        // Every beginning at a letter's start, from the longest down, at the floor.
        s.Font.Size = 7;
        std::vector<std::size_t> starts;
        for (std::size_t i = 0; i < c.text.size(); i += Utf8Length(static_cast<unsigned char>(c.text[i])))
            starts.push_back(i);
        std::string expected = ellipsis;
        for (std::size_t n = starts.size(); n > 0; --n) {
            if (s.TextWidth(c.text.substr(0, starts[n - 1]) + ellipsis) <= c.width) {
                expected = c.text.substr(0, starts[n - 1]) + ellipsis;
                break;
            }
        }
        EXPECT_FALSE(fitted.whole);
        EXPECT_EQ(fitted.lines, std::vector<std::string>{expected});
    }
}

// The printer surface, on a printer that writes its job to a PDF file.
TEST_F(PainterSurfaceTest, PrinterHasOneSheetPerDrawnPage)
{
    OutputRun().BatchPrint = 1;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(path("job.pdf")));
    {
        PrinterSurface surface(printer);
        for (const char* key : {"Shodash1", "Nope", "Nope", "Shodash2"})
            PrintPage(surface, key, true);
        surface.Finish();
    }
    EXPECT_EQ(pdfPages(path("job.pdf")), 2);
    const QPageLayout layout = printer.pageLayout();
    EXPECT_EQ(layout.pageSize().id(), QPageSize::A4);
    EXPECT_EQ(layout.orientation(), QPageLayout::Portrait);
}

// A page goes on any paper within the margins chosen for it and never
// within 5 mm of an edge: at its own size where that fits, reduced as
// little as it must be where it does not, centred, turned a quarter on a
// sheet wider than tall. A4 and Letter in either orientation take it at its
// own size, Letter a little reduced (it is 18 mm shorter than A4).
TEST_F(PainterSurfaceTest, APageStandsWithinTheMarginsOfThePaperChosen)
{
    // The marks of a page of the default settings: the border, the header
    // over it and the owner's lines and sheet number under it.
    const PageBox box{500, 144, 11100, 15830};
    constexpr double strip = 240;         // a printer's 12-point unprintable strip
    constexpr double mm = 1440 / 25.4;
    const struct {
        const char* what;
        Sheet sheet;
        double scale;   // 0: less than 1, as it must be
    } cases[] = {
        {"A4", {}, 1},
        {"A4 with a printer's strips", {A4WidthTwips, A4HeightTwips, strip, strip, strip, strip}, 1},
        {"A4 with a wide top margin", {A4WidthTwips, A4HeightTwips, 0, 900, 0, 0}, 0},
        {"A4 with margins of 30 mm", {A4WidthTwips, A4HeightTwips, 30 * mm, 30 * mm, 30 * mm, 30 * mm}, 0},
        {"A4 landscape", {A4HeightTwips, A4WidthTwips}, 1},
        {"Letter", {12240, 15840}, 0},
        {"Letter landscape", {15840, 12240}, 0},
        {"Letter landscape, quarter-inch margins", {15840, 12240, 360, 360, 360, 360}, 0},
        {"A3", {16838, 23811}, 1},
        {"A5", {8391, 11906, strip, strip, strip, strip}, 0},
        {"200 x 150 mm", {200 * mm, 150 * mm}, 0},
        {"250 x 300 mm", {250 * mm, 300 * mm}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Sheet& s = c.sheet;
        const PagePlacement place = PlacePage(s, box);
        EXPECT_EQ(place.turned, s.width > s.height);
        const auto at = [&](double x, double y) {
            return place.turned ? QPointF(place.x0 + place.scale * y, place.y0 - place.scale * x)
                                : QPointF(place.x0 + place.scale * x, place.y0 + place.scale * y);
        };
        const QRectF marks = QRectF(at(box.left, box.top), at(box.right, box.bottom)).normalized();
        const double left = std::max(s.left, LeastSheetMargin), top = std::max(s.top, LeastSheetMargin);
        const double right = s.width - std::max(s.right, LeastSheetMargin);
        const double bottom = s.height - std::max(s.bottom, LeastSheetMargin);
        constexpr double e = 1e-6;
        EXPECT_GE(marks.left(), left - e);
        EXPECT_GE(marks.top(), top - e);
        EXPECT_LE(marks.right(), right + e);
        EXPECT_LE(marks.bottom(), bottom + e);
        // Centred, and as large as the room allows.
        EXPECT_NEAR(marks.left() - left, right - marks.right(), e);
        EXPECT_NEAR(marks.top() - top, bottom - marks.bottom(), e);
        if (c.scale == 1) {
            EXPECT_DOUBLE_EQ(place.scale, 1);
        } else {
            EXPECT_LT(place.scale, 1);
            const bool fillsWidth = std::abs(marks.width() - (right - left)) < e;
            const bool fillsHeight = std::abs(marks.height() - (bottom - top)) < e;
            EXPECT_TRUE(fillsWidth || fillsHeight);
        }
        if (c.what == std::string_view("Letter") || c.what == std::string_view("Letter landscape")) {
            EXPECT_GT(place.scale, 0.97);
        }
    }
    // The preview: an A4 sheet with no margins of its own.
    const PagePlacement preview = PlacePage(Sheet{}, box);
    EXPECT_NEAR(preview.x0, (A4WidthTwips - 10600) / 2 - 500, 1e-6);
    EXPECT_NEAR(preview.y0, (A4HeightTwips - box.Height()) / 2 - box.top, 1e-6);
}

// Every mark of a print run's pages (the border, the name over it, the
// owner's lines and the sheet's number under it, the body) stands at least
// 5 mm from every edge of the sheet, as poppler draws the PDF and finds its
// words: on A4 and Letter in both orientations at the page's own size (A4)
// or nearly (Letter), and on papers of the user's own measure, the footer
// where the settings put it, at its lowest too, and owner lines too long
// for the border. A landscape sheet takes the page turned, as large as on
// the portrait sheet.
TEST_F(PainterSurfaceTest, EveryMarkStandsFiveMillimetresFromTheSheetsEdges)
{
    OutputRun().BatchPrint = 1;
    Native().Name = "Ramachandra Venkatesh Kulkarni";
    Config().PrintBorder = true;
    Config().BorderFile = "swastik.wmf";
    const std::string longLine(400, 'W');
    constexpr double mm = 72 / 25.4;   // points
    const struct {
        const char* what;
        double width, height;   // points
        bool fullSize;
    } papers[] = {
        // First a paper that holds the page at its own size whatever the
        // footer: the others' measure.
        {"250 x 300 mm", 250 * mm, 300 * mm, true},
        {"A4", 595.28, 841.89, true},      {"A4 landscape", 841.89, 595.28, true},
        {"Letter", 612, 792, false},       {"Letter landscape", 792, 612, false},
        {"200 x 150 mm", 200 * mm, 150 * mm, false},
    };
    constexpr int Dpi = 50;
    for (const double footer : {10.5, 11.5}) {
        Config().FooterTop = footer;
        Config().OwnerLines = {"", "Velmora Astrological Services", footer > 11 ? longLine : "12 Temple Road, Delhi",
                               "Phone 011 2345 6789"};
        double fullBorder = 0;   // the border's width at the page's own size, pixels
        for (const auto& paper : papers) {
            SCOPED_TRACE(std::string(paper.what) + ", footer at " + std::to_string(footer) + " in");
            const Sheet sheet{paper.width * 20, paper.height * 20};
            const QString file = QString::fromStdString(path("marks.pdf"));
            {
                PdfSurface pdf(file.toStdString(), sheet, {}, PageLayoutOf(OutputRun(), Config()));
                for (const char* key : {"Maitri", "Shodash1"})
                    ASSERT_TRUE(PrintPage(pdf, key, true));
                ASSERT_TRUE(pdf.Finish()) << pdf.Problem();
            }
            // The same on a printer (Qt's own PDF of the job, no margins
            // chosen).
            const QString job = QString::fromStdString(path("printer.pdf"));
            {
                QPrinter printer(QPrinter::HighResolution);
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(job);
                printer.setPageLayout(QPageLayout(QPageSize(QSizeF(paper.width, paper.height), QPageSize::Point),
                                                  QPageLayout::Portrait, QMarginsF()));
                PrinterSurface surface(printer, PageLayoutOf(OutputRun(), Config()));
                for (const char* key : {"Maitri", "Shodash1"})
                    ASSERT_TRUE(PrintPage(surface, key, true));
                surface.Finish();
            }
            const PdfSheetWords found = WordsOfPdf(file);
            ASSERT_EQ(found.sheets.size(), 2u);
            ASSERT_GT(found.words.size(), 20u);
            for (const PdfWord& w : found.words) {
                const QSizeF& size = found.sheets[static_cast<std::size_t>(w.sheet - 1)];
                EXPECT_GE(std::min({w.box.left(), w.box.top(), size.width() - w.box.right(),
                                    size.height() - w.box.bottom()}),
                          5 * mm - 0.01)
                    << w.text.toStdString();
            }
            std::vector<QImage> sheets = SheetsOfPdf(file, Dpi);
            ASSERT_EQ(sheets.size(), 2u);
            const std::vector<QImage> printed = SheetsOfPdf(job, Dpi);
            ASSERT_EQ(printed.size(), 2u);
            sheets.insert(sheets.end(), printed.begin(), printed.end());
            for (const QImage& image : sheets) {
                const QRect ink = InkBoxOf(image);
                ASSERT_FALSE(ink.isEmpty());
                const double edge = 5 / 25.4 * Dpi;
                EXPECT_GE(ink.left(), edge - 1);
                EXPECT_GE(ink.top(), edge - 1);
                EXPECT_LE(ink.right(), image.width() - edge);
                EXPECT_LE(ink.bottom(), image.height() - edge);
                // The border across the sheet (turned on a landscape one).
                const double across = paper.width > paper.height ? ink.height() : ink.width();
                if (fullBorder == 0)
                    fullBorder = across;
                // A footer at its lowest, past A4's room, makes the page a
                // little smaller on A4 too.
                if (paper.fullSize && (footer < 11 || &paper == &papers[0])) {
                    EXPECT_NEAR(across, fullBorder, 1);
                } else {
                    EXPECT_LT(across, fullBorder - 1);
                }
            }
        }
    }
}

// The printer surface and the PDF surface print on the paper chosen for the
// printer, in its orientation.
TEST_F(PainterSurfaceTest, AJobIsPrintedOnThePaperChosenForThePrinter)
{
    OutputRun().BatchPrint = 1;
    const struct {
        QPageSize::PageSizeId paper;
        QPageLayout::Orientation orientation;
        double width, height;   // points
    } cases[] = {
        {QPageSize::Letter, QPageLayout::Landscape, 792, 612},
        {QPageSize::A5, QPageLayout::Portrait, 419.5, 595.3},
        {QPageSize::A4, QPageLayout::Portrait, 595.3, 841.9},
    };
    for (const auto& c : cases) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(path("job.pdf")));
        printer.setPageSize(QPageSize(c.paper));
        printer.setPageOrientation(c.orientation);
        {
            PrinterSurface surface(printer);
            PrintPage(surface, "Maitri", true);
            surface.Finish();
        }
        {
            PdfSurface pdf(path("file.pdf"), SheetOf(printer));
            PrintPage(pdf, "Maitri", true);
            EXPECT_TRUE(pdf.Finish());
        }
        for (const char* file : {"job.pdf", "file.pdf"}) {
            const auto [w, h] = pdfSheet(path(file));
            EXPECT_NEAR(w, c.width, 0.5) << file << " " << c.paper;
            EXPECT_NEAR(h, c.height, 0.5) << file << " " << c.paper;
        }
        EXPECT_EQ(printer.pageLayout().pageSize().id(), c.paper);
        EXPECT_EQ(printer.pageLayout().orientation(), c.orientation);
    }
}

// A name or an owner line may be written in any script, or be damaged into
// bytes that are no text: each draws, in a font that has its letters or as
// the substitution glyph, on the preview picture (saved as a PNG), in a PDF
// file and on a printer, and no surface gives way. The header with the name
// is the only ink above the border's place on a page without a border.
TEST_F(PainterSurfaceTest, TextsInAnyScriptDrawOnEverySurface)
{
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"Thaana", "\u078a\u07a6\u078d\u07a6 \u0789\u07a6\u078d\u07a6"},
        {"Tamil", "\u0ba4\u0bae\u0bbf\u0bb4\u0bcd"},
        {"Bengali", "\u09ac\u09be\u0982\u09b2\u09be"},
        {"Arabic", "\u0627\u0644\u0639\u0631\u0628\u064a\u0629"},
        {"Chinese", "\u4e2d\u6587\u540d\u5b57"},
        {"an emoji", "\U0001F600"},
        {"mixed with Latin", "Asha \u0789\u07a6\u078d\u07a6 \u4e2d\u6587"},
        {"bytes that are no text", std::string("\x01\x02\xff\xfe\x7f\x1b[0m\xc3\x28\xed\xa0\x80", 15)},
        {"a private-use letter", "\ue000\U000F0000"},
    };
    const double dpi = 72;
    // Above the border's place on the sheet.
    const int headerPixels = static_cast<int>((ImageSurface(dpi).Placed().y0 + 500) / 1440.0 * dpi);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ResetProgramState();
        ApplyDisplayConventions(false);
        PictureStore::Instance().Clear();
        Config().PrintBorder = false;
        Native().Name = c.text;
        Config().OwnerLines = {"", c.text, c.text, c.text};

        ImageSurface preview(dpi);
        PrintPageFrame(preview, RunContext());
        EXPECT_GT(InkAbove(preview.Image(), headerPixels), 0);
        EXPECT_EQ(preview.SavePng(path("name.png")), "");

        OutputRun().BatchPrint = 1;
        {
            PdfSurface pdf(path("name.pdf"));
            PrintPageFrame(pdf, RunContext(true));
            ASSERT_TRUE(pdf.Finish()) << pdf.Problem();
        }
        EXPECT_GT(InkAbove(FirstSheet(path("name.pdf")), headerPixels), 0);

        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(path("printer.pdf")));
        {
            PrinterSurface surface(printer);
            PrintPageFrame(surface, RunContext(true));
            surface.Finish();
        }
        EXPECT_GT(InkAbove(FirstSheet(path("printer.pdf")), headerPixels), 0);
    }
}

namespace {

// Qt's messages while alive (its warnings of fonts refused for a script).
class QtMessageCount {
public:
    QtMessageCount() { previous_ = qInstallMessageHandler(&QtMessageCount::count); }
    ~QtMessageCount() { qInstallMessageHandler(previous_); }
    int Count() const { return counted_; }

private:
    static void count(QtMsgType, const QMessageLogContext&, const QString&) { ++counted_; }
    static inline int counted_ = 0;
    QtMessageHandler previous_ = nullptr;
};

// The columns of a picture's rows [top, bottom) that hold ink.
std::pair<int, int> InkColumns(const QImage& image, int top, int bottom)
{
    int left = image.width(), right = -1;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 160) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return {left, right};
}

} // namespace

// A Maldivian name (Thaana, whose one font Qt does not take for it) in many
// sizes and both weights, alone, after an Arabic name and among Latin words,
// as a print run draws it: Qt looks through the
// fonts for its letters at most once, not once a size with a warning for
// every font, and the letters are drawn (from the font that has them) within
// the width the text measures, on the preview and in a PDF.
TEST_F(PainterSurfaceTest, LettersOfNoFontAreLookedForOnce)
{
    const std::string name = "\u078a\u07a6\u078d\u07a6 \u0789\u07a6\u078d\u07a6";
    const std::string mixed = "Asha " + name + " (Male)";
    // An Arabic name before it, as a match's header sets the two names.
    const std::string afterArabic = "\u0645\u062d\u0645\u062f \u0639\u0628\u062f / " + name;
    QtMessageCount messages;
    int afterFirst = -1;
    for (double size = 7; size <= 16; size += 0.75) {
        for (bool bold : {false, true}) {
            SCOPED_TRACE(size);
            constexpr double dpi = 144, x = 1000, y = 1000;
            ImageSurface preview(dpi);
            preview.Font = TextFont{"Tarvik English", size, bold};
            for (const std::string& text : {afterArabic, name, mixed}) {
                preview.Clear();
                const double width = preview.TextWidth(text);
                EXPECT_GT(width, size * 20 * 2) << text;
                preview.CurrentX = x;
                preview.CurrentY = y;
                preview.Print(text);
                const double top = preview.Placed().y0 + y, left = preview.Placed().x0 + x;
                const auto [inkLeft, right] =
                    InkColumns(preview.Image(), static_cast<int>(top / 1440 * dpi),
                               static_cast<int>((top + preview.LineHeight()) / 1440 * dpi));
                ASSERT_GE(right, inkLeft) << "no ink for " << text;
                // A vowel mark may reach a little past the letter it stands
                // over.
                const double from = left / 1440 * dpi, to = (left + width) / 1440 * dpi;
                EXPECT_GE(inkLeft, from - 3) << text;
                EXPECT_LE(right, to + 3) << text;
                EXPECT_GE(right - inkLeft, (to - from) * 0.6) << text;
            }
            if (afterFirst < 0)
                afterFirst = messages.Count();
        }
    }
    EXPECT_EQ(messages.Count(), afterFirst);
    EXPECT_LT(messages.Count(), 20);

    // The PDF draws the letters (the outlines of the font that has them,
    // as right-to-left text goes to a PDF) and holds the name's words.
    double pageTop = 0;   // where the page's top stands on the sheet
    {
        PdfSurface pdf(path("thaana.pdf"));
        pageTop = pdf.Placed().y0;
        pdf.Font = TextFont{"Tarvik English", 11, true};
        pdf.CurrentY = 1000;
        pdf.Print(name);
        pdf.Print(mixed);
        ASSERT_TRUE(pdf.Finish()) << pdf.Problem();
    }
    EXPECT_GT(InkAbove(FirstSheet(path("thaana.pdf")), static_cast<int>((pageTop + 1400) / 1440.0 * 72)), 20);
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                             QString::fromStdString(path("thaana.pdf")), QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(60000) && text.exitCode() == 0);
    // Its letters in their order: poppler puts the text's last vowel mark
    // (which takes no room of its own) at its start.
    auto letters = [](QString text) {
        text.remove(QRegularExpression(QStringLiteral("[\\p{Mn}\\x{200E}\\x{200F}\\x{202A}-\\x{202E}]")));
        return text;
    };
    const QString found = letters(QString::fromUtf8(text.readAllStandardOutput()));
    for (const QString& word : QString::fromStdString(name).split(u' '))
        EXPECT_TRUE(found.contains(letters(word))) << word.toStdString() << " not in " << found.toStdString();
    EXPECT_LT(messages.Count(), 20);
}

namespace {

// The glyphs a surface draws for a text: those it shaped when it measured it.
class GlyphsDrawn : public ImageSurface {
public:
    GlyphsDrawn() : ImageSurface(72) {}
    QList<QGlyphRun> Of(const std::string& text) { return Shaped(text).Runs(); }
};

// One glyph as hb-shape gives it: its index, offset and advance in the
// font's units.
struct HbGlyph {
    unsigned glyph;
    double x, y, advance;
};

// HarfBuzz's own shaping of a text in a font file (hb-shape); empty when
// hb-shape could not be run.
std::vector<HbGlyph> HbShape(const std::string& file, const std::string& text)
{
    QProcess tool;
    tool.start(QStringLiteral("hb-shape"), {QStringLiteral("--no-glyph-names"), QStringLiteral("--no-clusters"),
                                            QString::fromStdString(file), QString::fromStdString(text)});
    if (!tool.waitForFinished(60000) || tool.exitCode() != 0)
        return {};
    std::vector<HbGlyph> glyphs;
    const QString out = QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
    static const QRegularExpression glyph(QStringLiteral("^(\\d+)(?:@(-?\\d+),(-?\\d+))?\\+(-?\\d+)$"));
    for (const QString& part : out.mid(1, out.size() - 2).split(u'|')) {
        const QRegularExpressionMatch m = glyph.match(part);
        if (!m.hasMatch())
            return {};
        glyphs.push_back({m.captured(1).toUInt(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                          m.captured(4).toDouble()});
    }
    return glyphs;
}

} // namespace

// A name in each of the nine scripts of India that Noto draws, typed on an
// English or a Hindi page, regular and bold: Qt sets each word in the
// script's own font in the weight asked, glyph for glyph and place for place
// as HarfBuzz shapes it in that font's file, on the preview and the printer;
// the PDF embeds each script's face of that weight.
TEST_F(PainterSurfaceTest, IndianScriptsAreShapedInTheWeightAsked)
{
    const struct {
        const char* script;
        std::string name;
    } names[] = {
        {"Devanagari", "क्षितिज श्रीवास्तव"},   {"Bengali", "রবীন্দ্রনাথ ঠাকুর"},
        {"Gurmukhi", "ਕਿਰਪਾਲ ਸਿੰਘ"},           {"Gujarati", "પ્રિયા ગુજરાતી"},
        {"Oriya", "ସୁବ୍ରତ ମହାପାତ୍ର"},           {"Tamil", "ஸ்ரீநிவாசன் கொடி"},
        {"Telugu", "శ్రీనివాస్ వెంకట"},            {"Kannada", "ಶ್ರೀಕಾಂತ ರಾವ್"},
        {"Malayalam", "കൊച്ചി തിരുവനന്തപുരം"},
    };
    GlyphsDrawn surface;
    PdfSurface pdf(path("scripts.pdf"));
    std::set<QString> embedded;   // the faces the PDF is to embed, as PostScript names
    for (const auto& [script, name] : names) {
        for (const char* face : {"Tarvik English", "Tarvik"}) {
            for (bool bold : {false, true}) {
                SCOPED_TRACE(std::string(script) + ", " + face + (bold ? ", bold" : ""));
                surface.Font = pdf.Font = TextFont{face, 12, bold};
                pdf.Print(name);
                for (const QString& w : QString::fromStdString(name).split(u' ')) {
                    const std::string word = w.toStdString();
                    const QList<QGlyphRun> runs = surface.Of(word);
                    ASSERT_EQ(runs.size(), 1) << word;
                    const QRawFont raw = runs.front().rawFont();
                    ASSERT_FALSE(InNoFont(raw)) << word;
                    EXPECT_TRUE(raw.familyName().contains(QLatin1String(script))) << raw.familyName().toStdString();
                    embedded.insert(QString(raw.familyName()).remove(u' ') + (bold ? "-Bold" : "-Regular"));
                    EXPECT_EQ(raw.weight() >= QFont::Bold, bold) << raw.weight();
                    const FontFileOfFace file = FontFileOf(raw.familyName(), bold, false);
                    ASSERT_FALSE(file.file.empty());
                    EXPECT_FALSE(file.madeBold) << file.file;
                    const std::vector<HbGlyph> shaped = HbShape(file.file, word);
                    const QList<quint32> glyphs = runs.front().glyphIndexes();
                    const QList<QPointF> positions = runs.front().positions();
                    ASSERT_EQ(glyphs.size(), static_cast<qsizetype>(shaped.size())) << word << " in " << file.file;
                    const double units = raw.pixelSize() / raw.unitsPerEm();
                    double pen = positions.front().x();
                    for (std::size_t g = 0; g < shaped.size(); ++g) {
                        EXPECT_EQ(glyphs[g], shaped[g].glyph) << word << ", glyph " << g;
                        EXPECT_NEAR(positions[g].x(), pen + shaped[g].x * units, raw.pixelSize() * 0.01)
                            << word << ", glyph " << g;
                        EXPECT_NEAR(positions[g].y() - positions.front().y(), -(shaped[g].y - shaped.front().y) * units,
                                    raw.pixelSize() * 0.01) << word << ", glyph " << g;
                        pen += shaped[g].advance * units;
                    }
                }
            }
        }
    }
    ASSERT_TRUE(pdf.Finish()) << pdf.Problem();
    QProcess fonts;
    fonts.start(QStringLiteral("pdffonts"), {QString::fromStdString(path("scripts.pdf"))});
    ASSERT_TRUE(fonts.waitForFinished(60000) && fonts.exitCode() == 0);
    const QString listed = QString::fromUtf8(fonts.readAllStandardOutput());
    EXPECT_EQ(embedded.size(), std::size(names) * 2);
    for (const QString& face : embedded)
        EXPECT_TRUE(listed.contains(QLatin1Char('+') + face + QLatin1Char(' ')))
            << face.toStdString() << " not in\n" << listed.toStdString();
}

// Letters Qt has no font for (Thaana) are set as HarfBuzz sets them in the
// font that has them, in the weight asked: the vowel marks over their
// letters, glyph for glyph and place for place as hb-shape gives them.
TEST_F(PainterSurfaceTest, LettersOfNoFontAreSetAsHarfBuzzSetsThem)
{
    const QString name = QStringLiteral("\u0787\u07a7\u0789\u07a8\u0782\u07a6\u078c\u07aa \u079d\u07a8\u078a\u07a7");
    for (bool bold : {false, true}) {
        SCOPED_TRACE(bold ? "bold" : "regular");
        const QFont font = QtTextSurface::QtFont(TextFont{"Tarvik English", 12, bold});
        QTextLayout layout(name, font);
        layout.setFormats(NoFontSlots(name, font));
        ASSERT_TRUE(LayOutOneLine(layout));
        const std::vector<FallbackRun> runs = FallbackRuns(layout);
        ASSERT_EQ(runs.size(), 1u);
        const FallbackRun& run = runs.front();
        EXPECT_EQ(run.text, name);
        EXPECT_NE(QString::fromStdString(run.file).contains(QLatin1String("Bold")), !bold) << run.file;
        const std::vector<HbGlyph> shaped = HbShape(run.file, name.toStdString());
        ASSERT_EQ(run.glyphs.size(), static_cast<qsizetype>(shaped.size()));
        const double units = run.font.pixelSize() / run.font.unitsPerEm();
        double pen = run.positions.front().x() - shaped.front().x * units;
        for (std::size_t g = 0; g < shaped.size(); ++g) {
            EXPECT_EQ(run.glyphs[g], shaped[g].glyph) << g;
            EXPECT_NEAR(run.positions[g].x(), pen + shaped[g].x * units, 0.5) << g;
            EXPECT_NEAR(run.positions[g].y() - run.positions.front().y(), -(shaped[g].y - shaped.front().y) * units, 0.5) << g;
            pen += shaped[g].advance * units;
        }
        // The room Qt left for the letters is as wide as HarfBuzz sets them.
        EXPECT_NEAR(layout.lineAt(0).horizontalAdvance(), pen - (run.positions.front().x() - shaped.front().x * units),
                    0.5);
    }
}

// Syllables of the PDF's text layer (glyphs drawn as one glyph of their
// outlines, wider than an em: an Odia consonant with the vowel sign before
// it, a Devanagari conjunct with its i-sign, Tamil's shri) are drawn whole,
// where the preview draws them: each text's ink spans the same columns, and
// as many of them, in the PDF as on the preview.
TEST_F(PainterSurfaceTest, SyllablesAreDrawnWhole)
{
    const std::string texts[] = {"ବନେଶ ନେଶ", "क्षितिज कर्क", "ஸ்ரீநிவாசன் கொடி"};
    constexpr double Dpi = 144;
    for (bool bold : {false, true}) {
        ImageSurface preview(Dpi);
        {
            PdfSurface pdf(path("syllables.pdf"));
            for (std::size_t i = 0; i < std::size(texts); ++i) {
                for (Surface* s : std::initializer_list<Surface*>{&preview, &pdf}) {
                    s->Font = TextFont{"Tarvik English", 14, bold};
                    s->CurrentX = 1000;
                    s->CurrentY = 1000 + 700 * static_cast<double>(i);
                    s->Print(texts[i]);
                }
            }
            ASSERT_TRUE(pdf.Finish()) << pdf.Problem();
        }
        const QImage printed = FirstSheet(path("syllables.pdf"), static_cast<int>(Dpi));
        ASSERT_FALSE(printed.isNull());
        for (std::size_t i = 0; i < std::size(texts); ++i) {
            SCOPED_TRACE(texts[i] + (bold ? " bold" : ""));
            const int top = static_cast<int>((1000 + 700 * static_cast<double>(i)) / 1440 * Dpi);
            const int bottom = top + static_cast<int>(600 / 1440.0 * Dpi);
            auto inkedColumns = [&](const QImage& image) {
                int count = 0;
                for (int x = 0; x < image.width(); ++x) {
                    bool ink = false;
                    for (int y = top; y < bottom && !ink; ++y)
                        ink = qGray(image.pixel(x, y)) < 128;
                    count += ink;
                }
                return count;
            };
            const auto [left, right] = InkColumns(preview.Image(), top, bottom);
            const auto [pdfLeft, pdfRight] = InkColumns(printed, top, bottom);
            EXPECT_NEAR(pdfLeft, left, 2);
            EXPECT_NEAR(pdfRight, right, 2);
            EXPECT_NEAR(inkedColumns(printed), inkedColumns(preview.Image()), (right - left) / 20 + 2);
        }
    }
}
