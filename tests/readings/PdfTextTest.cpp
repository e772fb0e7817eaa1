// The PDF files the program writes: their text extracts as printed (poppler's
// pdftotext reads it back), in English and in Hindi; every page lays out on
// the PDF surface exactly as on the preview; and the PDF looks like the
// preview when drawn.

#include "pages/QtTestEnvironment.h"

#include "calc/CalcFixture.h"
#include "calc/Chart.h"
#include "calc/RunCopies.h"
#include "core/State.h"
#include "registry/PageCatalogue.h"
#include "pages/StateRun.h"
#include "registry/PageDispatcher.h"
#include "pages/PainterSurface.h"
#include "ReadingPagesFixture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <map>
#include <optional>
#include <tuple>

using namespace tarvik;
using namespace tarvik::testing;

namespace {

// One Print of a page: the sheet, the text, where and in which font.
struct Printed {
    int sheet;
    std::string text;
    double x, y;
    TextFont font;

    bool operator==(const Printed&) const = default;
};

class RecordingPdf : public PdfSurface {
public:
    using PdfSurface::PdfSurface;
    std::vector<Printed> printed;

protected:
    void DrawText(double x, double y, std::string_view text) override
    {
        printed.push_back({Page(), std::string(text), x, y, Font});
        PdfSurface::DrawText(x, y, text);
    }
};

class RecordingPreview : public ImageSurface {
public:
    RecordingPreview() : ImageSurface(20) {}
    std::vector<Printed> printed;

protected:
    void DrawText(double x, double y, std::string_view text) override
    {
        printed.push_back({Page(), std::string(text), x, y, Font});
        ImageSurface::DrawText(x, y, text);
    }
};

// The text of a PDF as poppler reads it, every run of blanks and line ends
// as one blank; empty when pdftotext could not read it.
std::string ExtractedText(const QString& pdf, int page = 0)
{
    QProcess tool;
    QStringList arguments{QStringLiteral("-enc"), QStringLiteral("UTF-8")};
    if (page > 0)
        arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    arguments << pdf << QStringLiteral("-");
    tool.start(QStringLiteral("pdftotext"), arguments);
    if (!tool.waitForFinished(60000) || tool.exitCode() != 0)
        return {};
    return QString::fromUtf8(tool.readAllStandardOutput()).simplified().toStdString();
}


// The output of a program, or none when it could not be run or failed.
std::optional<QString> OutputOf(const QString& program, const QStringList& arguments,
                                const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    QProcess tool;
    tool.setProcessEnvironment(environment);
    tool.start(program, arguments);
    if (!tool.waitForFinished(120000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(tool.readAllStandardOutput());
}

// pdf.js as pinned by tools/pdftext (package.json and its lock), installed
// with npm ci into the build's folder pdftext/ when that lock is not the one
// installed there: that folder's node_modules. Empty when node is not
// installed; the reason when the install failed.
struct PdfJs {
    QString modules;
    std::string problem;
};
PdfJs InstallPdfJs()
{
    PdfJs pdfjs;
    if (QStandardPaths::findExecutable(QStringLiteral("node")).isEmpty())
        return pdfjs;
    const QString npm = QStandardPaths::findExecutable(QStringLiteral("npm"));
    const char* bin = std::getenv("TARVIK_BIN_DIR");
    const char* sources = std::getenv("TARVIK_SOURCE_DIR");
    if (!bin || !sources) {
        pdfjs.problem = "TARVIK_BIN_DIR and TARVIK_SOURCE_DIR are not set";
        return pdfjs;
    }
    const QDir from(QString::fromUtf8(sources) + QStringLiteral("/tools/pdftext"));
    const QDir into(QString::fromUtf8(bin) + QStringLiteral("/../pdftext"));
    QDir().mkpath(into.path());
    auto contents = [](const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray lock = contents(from.filePath(QStringLiteral("package-lock.json")));
    if (lock.isEmpty()) {
        pdfjs.problem = "tools/pdftext/package-lock.json cannot be read";
        return pdfjs;
    }
    if (contents(into.filePath(QStringLiteral("installed-lock.json"))) != lock ||
        !QFile::exists(into.filePath(QStringLiteral("node_modules/pdfjs-dist/package.json")))) {
        for (const char* name : {"package.json", "package-lock.json"}) {
            QFile::remove(into.filePath(QLatin1String(name)));
            QFile::copy(from.filePath(QLatin1String(name)), into.filePath(QLatin1String(name)));
        }
        QProcess install;
        install.setWorkingDirectory(into.path());
        install.start(npm.isEmpty() ? QStringLiteral("npm") : npm,
                      {QStringLiteral("ci"), QStringLiteral("--ignore-scripts"), QStringLiteral("--no-audit"),
                       QStringLiteral("--no-fund")});
        if (!install.waitForFinished(600000) || install.exitStatus() != QProcess::NormalExit ||
            install.exitCode() != 0) {
            pdfjs.problem = "npm ci in " + into.path().toStdString() + " failed: " +
                            install.readAllStandardError().toStdString();
            return pdfjs;
        }
        QFile stamp(into.filePath(QStringLiteral("installed-lock.json")));
        if (!stamp.open(QIODevice::WriteOnly | QIODevice::Truncate) || stamp.write(lock) != lock.size()) {
            pdfjs.problem = "cannot write " + stamp.fileName().toStdString();
            return pdfjs;
        }
    }
    pdfjs.modules = into.filePath(QStringLiteral("node_modules"));
    return pdfjs;
}

// The text of a PDF as a reader finds it: poppler (pdftotext), MuPDF
// (mutool draw -F txt), pdf.js (tools/pdftext/pdftext.mjs).
std::optional<QString> ReadByPoppler(const QString& pdf)
{
    return OutputOf(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
}
std::optional<QString> ReadByMuPdf(const QString& pdf)
{
    return OutputOf(QStringLiteral("mutool"), {QStringLiteral("draw"), QStringLiteral("-q"), QStringLiteral("-F"),
                                               QStringLiteral("txt"), QStringLiteral("-o"), QStringLiteral("-"), pdf});
}
std::optional<QString> ReadByPdfJs(const QString& pdf, const QString& modules)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("NODE_MODULES"), modules);
    return OutputOf(QStringLiteral("node"),
                    {QString::fromUtf8(std::getenv("TARVIK_SOURCE_DIR")) + QStringLiteral("/tools/pdftext/pdftext.mjs"), pdf},
                    environment);
}

// The script a word is written in, as the counts of the readers name it.
std::string ScriptOf(const QString& word)
{
    static const std::map<QChar::Script, const char*> names = {
        {QChar::Script_Devanagari, "Devanagari"}, {QChar::Script_Bengali, "Bengali"},
        {QChar::Script_Gurmukhi, "Gurmukhi"},     {QChar::Script_Gujarati, "Gujarati"},
        {QChar::Script_Oriya, "Odia"},            {QChar::Script_Tamil, "Tamil"},
        {QChar::Script_Telugu, "Telugu"},         {QChar::Script_Kannada, "Kannada"},
        {QChar::Script_Malayalam, "Malayalam"},   {QChar::Script_Arabic, "Arabic"},
        {QChar::Script_Thaana, "Thaana"}};
    for (QChar c : word)
        if (const auto it = names.find(c.script()); it != names.end())
            return it->second;
    return "Latin";
}

// A rule of a drawn page: a thin line of ink some millimetres long with
// paper beside it, as the tables' rules, the boxes' sides and the
// underlines leave, and not a glyph's headline or stem, which have the
// rest of their letters beside them; at, from and to in pixels.
struct Rule {
    bool across;   // a horizontal line, else a vertical one
    int at, from, to;
};

std::vector<Rule> RulesOf(const QImage& gray)
{
    // Horizontal rules from 4 mm, vertical ones from 5 mm: no stem of a
    // letter reaches that, nor the feet of two letters that touch.
    constexpr int LeastAcross = 16, LeastDown = 20;
    // Paper shows 3 and 4 pixels from the line: a glyph's headline, one
    // pixel higher or lower in one picture (poppler draws the glyphs of a
    // Type 3 font, the syllables of the text layer, on whole pixels), has
    // its letters within that reach in both.
    constexpr int Beside = 3;
    std::vector<Rule> rules;
    auto inked = [&](bool across, int along, int at) {
        const int x = across ? along : at;
        const int y = across ? at : along;
        return x >= 0 && y >= 0 && x < gray.width() && y < gray.height() && gray.constScanLine(y)[x] < 192;
    };
    auto scan = [&](bool across, int lines, int length, int least) {
        for (int at = 0; at < lines; ++at) {
            int from = -1;
            for (int i = 0; i <= length; ++i) {
                const bool ink = i < length && inked(across, i, at);
                if (ink && from < 0)
                    from = i;
                if (ink || from < 0)
                    continue;
                if (i - from >= least) {
                    int paper = 0;
                    for (int j = from; j < i; ++j)
                        paper += !inked(across, j, at + Beside) && !inked(across, j, at + Beside + 1);
                    if (paper * 5 >= (i - from) * 4)
                        rules.push_back({across, at, from, i});
                }
                from = -1;
            }
        }
    };
    scan(true, gray.height(), gray.width(), LeastAcross);
    scan(false, gray.width(), gray.height(), LeastDown);
    return rules;
}

// The rules of one picture that the other lacks: the other has no line of
// ink within a pixel of the rule's whose ends lie within two pixels of its
// ends.
std::vector<Rule> RulesMissing(const std::vector<Rule>& rules, const QImage& other)
{
    auto inked = [&](const Rule& r, int along, int at) {
        const int x = r.across ? along : at;
        const int y = r.across ? at : along;
        return x >= 0 && y >= 0 && x < other.width() && y < other.height() && other.constScanLine(y)[x] < 192;
    };
    std::vector<Rule> missing;
    for (const Rule& r : rules) {
        bool found = false;
        for (int at = r.at - 1; at <= r.at + 1 && !found; ++at) {
            const int middle = (r.from + r.to) / 2;
            if (!inked(r, middle, at))
                continue;
            int from = middle;
            int to = middle;
            while (inked(r, from - 1, at))
                --from;
            while (inked(r, to, at))
                ++to;
            found = std::abs(from - r.from) <= 2 && std::abs(to - r.to) <= 2;
        }
        if (!found)
            missing.push_back(r);
    }
    return missing;
}

std::string Describe(const std::vector<Rule>& rules)
{
    std::string text;
    for (const Rule& r : rules)
        text += (r.across ? " y " : " x ") + std::to_string(r.at) + ": " + std::to_string(r.from) + "-" +
                std::to_string(r.to) + ";";
    return text;
}

// A horoscope as an output run leaves it: Delhi, 15 August 1980 at 10:30.
class PdfText : public DeliveredReadingPages {
protected:
    void SetUp() override
    {
        DeliveredReadingPages::SetUp();
        ASSERT_TRUE(dir.isValid());
        BirthRecord birth = DelhiBirth(15, 8, 1980, 10, 30);
        birth.Name = "Asha Sharma";
        // Each test draws in both languages, the language set before each.
        StandRun({.native = {birth}, .varshphalFrom = 2025, .yoginiFrom = 1990});
        Config().PrintBorder = true;
        Config().OwnerLines = {"", "Velmora Astrology", "12 Temple Road, Delhi", "+91 11 2345 6789"};
    }

    // Prints the pages as one print run on the surface.
    template <class S>
    void printRun(S& surface, const std::vector<std::string>& keys)
    {
        RunValues& run = OutputRun();
        run.BatchPrint = 1;
        for (const std::string& key : keys)
            EXPECT_TRUE(PrintPage(surface, key, true)) << key;
    }

    QString file(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    QTemporaryDir dir;
};

// The Basic page, the planet table and a prediction page in both languages:
// every word printed is in the extracted text, and so are the words of a
// table of cases (conjuncts, reph, the i-sign written before its consonant).
TEST_F(PdfText, EveryPrintedWordExtractsAsPrinted)
{
    struct Case { bool hindi; std::vector<std::string> words; };
    const Case cases[] = {
        {false, {"Nirayana Planetary Positions", "Lagna", "Sun", "Ishtkaal", "Nakshatra",
                 "Purva Phalguni", "Time of Birth", "Sign", "General Predictions", "Asha Sharma", "(Page:3)"}},
        {true, {"निरयण ग्रह स्पष्ट", "राशि", "लग्न", "सूर्य", "इष्टकाल", "नक्षत्र", "पूर्वा फाल्गुनी",
                "जन्म", "सूर्योदय", "शुक्रवार", "श्रावण", "स्थानीय समय संस्कार", "Asha Sharma", "(Page:3)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hindi ? "hi" : "en");
        ApplyDisplayConventions(c.hindi);
        const QString pdf = file(c.hindi ? "hi.pdf" : "en.pdf");
        std::vector<Printed> printed;
        {
            RecordingPdf surface(pdf.toStdString());
            printRun(surface, {"Basic", "Nirayana", "GenPage1"});
            ASSERT_TRUE(surface.Finish());
            printed = surface.printed;
        }
        const std::string text = ExtractedText(pdf);
        ASSERT_FALSE(text.empty()) << "pdftotext could not read " << pdf.toStdString();
        for (const std::string& word : c.words)
            EXPECT_NE(text.find(word), std::string::npos) << word;
        int words = 0;
        for (const Printed& p : printed) {
            for (const QString& word : QString::fromStdString(p.text).split(u' ', Qt::SkipEmptyParts)) {
                ++words;
                EXPECT_NE(text.find(word.toStdString()), std::string::npos)
                    << word.toStdString() << " of \"" << p.text << "\"";
            }
        }
        EXPECT_GT(words, 400);
        EXPECT_TRUE(collector.messages.empty()) << collector.messages.front();
    }
}

// Names in Arabic letters, written right to left, are found in the PDF as
// they were typed, on the English and the Hindi page: each word whole and
// in its own order, the words in theirs (the name over the page, and the
// value cells of the name, the place, the country and the family, each in
// the size its row takes), a lam-alef ligature's letters in theirs.
TEST_F(PdfText, RightToLeftNamesExtractAsTyped)
{
    const std::string name = "فاطمة الزهراء", place = "بندر عباس", country = "إيران",
                      father = "محمد عبد الله", mother = "سلام فاطمة", grandfather = "عبد الله",
                      gotra = "بنو هاشم";
    for (bool hindi : {false, true}) {
        SCOPED_TRACE(hindi ? "hi" : "en");
        Native().Name = name;
        Native().Place = place;
        Native().Country = country;
        Births().Father = father;
        Births().Mother = mother;
        Births().Grandfather = grandfather;
        Births().Gotra = gotra;
        ApplyDisplayConventions(hindi);
        const QString pdf = file("arabic.pdf");
        {
            PdfSurface surface(pdf.toStdString());
            printRun(surface, {"Basic"});
            ASSERT_TRUE(surface.Finish());
        }
        // The text without the marks of direction a reader adds around it.
        QString text = QString::fromStdString(ExtractedText(pdf));
        ASSERT_FALSE(text.isEmpty()) << "pdftotext could not read " << pdf.toStdString();
        text.remove(QRegularExpression(QStringLiteral("[\\x{200E}\\x{200F}\\x{202A}-\\x{202E}\\x{2066}-\\x{2069}]")));
        for (const std::string& typed : {name, place, country, father, mother, grandfather, gotra})
            EXPECT_TRUE(text.contains(QString::fromStdString(typed))) << typed << " in " << text.toStdString();
    }
}

// Every page of the preview's list, and the print run's own, in both
// languages: the PDF surface prints each text at the place the preview
// prints it, so every line of a paragraph breaks where the preview breaks it.
TEST_F(PdfText, PagesLayOutAsInThePreview)
{
    std::vector<std::string> keys;
    for (const CatalogueRow& row : PageCatalogue(false, OutputKind::Print))
        for (const std::string& key : GroupPages(row.key))
            keys.push_back(key);
    for (bool hindi : {false, true}) {
        SCOPED_TRACE(hindi ? "hi" : "en");
        ApplyDisplayConventions(hindi);
        RecordingPreview preview;
        printRun(preview, keys);
        RecordingPdf pdf(file("layout.pdf").toStdString());
        printRun(pdf, keys);
        ASSERT_TRUE(pdf.Finish());
        EXPECT_GT(preview.printed.size(), 5000u);
        ASSERT_EQ(pdf.printed.size(), preview.printed.size());
        for (std::size_t i = 0; i < pdf.printed.size(); ++i)
            ASSERT_EQ(pdf.printed[i], preview.printed[i]) << i << ": " << preview.printed[i].text;
    }
}

// The PDF drawn by poppler and the preview picture at one resolution: the
// same glyphs and lines in the same places, so next to no spot of the page
// is dark in one and light in the other, and every rule and underline
// (under Hindi captions ending in the i-sign too) runs as far in both.
TEST_F(PdfText, PdfLooksLikeThePreview)
{
    constexpr int Dpi = 100;
    Config().BorderFile = "swastik.wmf";   // the program's own border, drawn
    for (bool hindi : {false, true}) {
        for (const char* key : {"Basic", "Nirayana", "GenPage1"}) {
            SCOPED_TRACE(std::string(key) + (hindi ? " hi" : " en"));
            ApplyDisplayConventions(hindi);
            ImageSurface preview(Dpi);
            printRun(preview, {key});
            const QString pdf = file("look.pdf");
            {
                PdfSurface surface(pdf.toStdString());
                printRun(surface, {key});
                ASSERT_TRUE(surface.Finish());
            }
            QProcess tool;
            tool.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(Dpi),
                                                    QStringLiteral("-gray"), QStringLiteral("-singlefile"),
                                                    pdf, file("look")});
            ASSERT_TRUE(tool.waitForFinished(60000) && tool.exitCode() == 0) << "pdftoppm failed";
            const QImage drawn(file("look.pgm"));
            ASSERT_FALSE(drawn.isNull());
            const QImage shown = preview.Image().convertToFormat(QImage::Format_Grayscale8);
            const QImage printed = drawn.convertToFormat(QImage::Format_Grayscale8);
            EXPECT_LE(std::abs(printed.width() - shown.width()), 1);
            EXPECT_LE(std::abs(printed.height() - shown.height()), 1);
            // Blocks of 4 x 4 pixels (a millimetre) compared by their mean
            // ink, so that the two rasterizers' smoothing of edges does not
            // count; the preview puts each baseline on a whole pixel, so a
            // block also matches the PDF's one pixel up or down.
            constexpr int Block = 4;
            const int w = std::min(printed.width(), shown.width());
            const int h = std::min(printed.height(), shown.height()) - 1;
            auto ink = [&](const QImage& image, int bx, int by) {
                int sum = 0;
                for (int y = by; y < by + Block; ++y)
                    for (int x = bx; x < bx + Block; ++x)
                        sum += 255 - image.constScanLine(y)[x];
                return sum / (Block * Block);
            };
            int inked = 0;
            int apart = 0;
            for (int by = 1; by + Block <= h; by += Block) {
                for (int bx = 0; bx + Block <= w; bx += Block) {
                    const int b = ink(shown, bx, by);
                    const int a = ink(printed, bx, by);
                    inked += a > 16 || b > 16;
                    bool differs = true;
                    for (int dy : {0, -1, 1})
                        differs &= std::abs(ink(printed, bx, by + dy) - b) > 48;
                    apart += differs;
                }
            }
            EXPECT_GT(inked, 3000);
            EXPECT_LT(apart, inked / 100) << apart << " of " << inked << " blocks";

            // Rules and underlines, which the blocks' mean would pass over:
            // each of either picture, 4 mm or longer, stands in the other
            // where it stands in this one and ends where it ends.
            const std::vector<Rule> shownRules = RulesOf(shown);
            const std::vector<Rule> printedRules = RulesOf(printed);
            EXPECT_GE(shownRules.size(), 10u) << "the border's rules and the headings' underlines";
            EXPECT_EQ(Describe(RulesMissing(shownRules, printed)), "") << "rules of the preview not in the PDF";
            EXPECT_EQ(Describe(RulesMissing(printedRules, shown)), "") << "rules of the PDF not in the preview";
        }
    }
}

} // namespace

namespace {

// Names typed in the scripts of India and in Arabic letters.
class PdfReaders : public PdfText {
protected:
    void SetUp() override
    {
        PdfText::SetUp();
        Native().Name = "சுப்பிரமணியம் ஸ்ரீநிவாசன்";
        Native().Place = "القاهرة الجديدة";
        Native().Country = "ഇന്ത്യ";
        Births().Father = "వెంకట రామారావు";
        Births().Mother = "ସୁବ୍ରତା ମହାପାତ୍ର";
        Births().Grandfather = "রবীন্দ্রনাথ ঠাকুর";
        Births().Gotra = "ಕಾಶ್ಯಪ ગુજરાતી ਕਿਰਪਾਲ";
    }
};

} // namespace

// The Basic page and a prediction page in both languages, with names typed
// in eight scripts of India and in Arabic letters: every word printed is
// found whole, as typed, by poppler (pdftotext), MuPDF (mutool) and pdf.js
// (the reader of Firefox, as pinned by tools/pdftext); pdf.js is left out,
// and said so, only where node is not installed. pdf.js joins the words of
// a right-to-left text without the blank between them (it adds a blank only
// where the text moves on to the right): such a word it finds within the
// words it joined.
TEST_F(PdfReaders, EveryWordIsFoundByEveryReader)
{
    const PdfJs pdfjs = InstallPdfJs();
    ASSERT_EQ(pdfjs.problem, "");
    if (pdfjs.modules.isEmpty())
        std::cout << "pdf.js is not read: node is not installed\n";
    const QRegularExpression directionMarks(QStringLiteral("[\\x{200E}\\x{200F}\\x{202A}-\\x{202E}\\x{2066}-\\x{2069}]"));
    for (bool hindi : {false, true}) {
        SCOPED_TRACE(hindi ? "hi" : "en");
        ApplyDisplayConventions(hindi);
        const QString pdf = file(hindi ? "readers-hi.pdf" : "readers-en.pdf");
        std::map<QString, int> printed;
        {
            RecordingPdf surface(pdf.toStdString());
            printRun(surface, {"Basic", "GenPage1"});
            ASSERT_TRUE(surface.Finish());
            for (const Printed& p : surface.printed)
                for (const QString& word : QString::fromStdString(p.text).split(u' ', Qt::SkipEmptyParts))
                    ++printed[word];
        }
        EXPECT_GT(printed.size(), 200u);
        std::vector<std::pair<std::string, std::optional<QString>>> readers = {
            {"poppler", ReadByPoppler(pdf)}, {"MuPDF", ReadByMuPdf(pdf)}};
        if (!pdfjs.modules.isEmpty())
            readers.emplace_back("pdf.js", ReadByPdfJs(pdf, pdfjs.modules));
        for (const auto& [reader, read] : readers) {
            ASSERT_TRUE(read) << reader << " could not read " << pdf.toStdString();
            const QString text = QString(*read).remove(directionMarks);
            std::map<QString, int> found;
            for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
                ++found[word];
            std::map<std::string, std::pair<int, int>> counts;   // by script: found, printed
            std::string missing;
            for (const auto& [word, times] : printed) {
                int foundTimes = std::min(times, found[word]);
                if (reader == "pdf.js" && word.isRightToLeft())
                    foundTimes = std::min(times, static_cast<int>(text.count(word)));
                auto& [f, p] = counts[ScriptOf(word)];
                f += foundTimes;
                p += times;
                if (foundTimes < times)
                    missing += " " + word.toStdString();
            }
            std::string summary;
            for (const auto& [script, c] : counts)
                summary += " " + script + " " + std::to_string(c.first) + "/" + std::to_string(c.second);
            std::cout << (hindi ? "hi " : "en ") << reader << ":" << summary << "\n";
            EXPECT_EQ(missing, "") << reader << " misses these words;" << summary;
        }
    }
}
