#include "FallbackGlyphs.h"

#include "HarfBuzzShaping.h"

#include <QFontInfo>
#include <QTextLayout>

#include <algorithm>
#include <map>
#include <mutex>
#include <tuple>
#include <utility>
#include <vector>

namespace tarvik {

namespace {

struct FontOfLetters {
    std::string file;
    int index = 0;
};

// The installed font fontconfig finds best for the letters, in the weight
// asked where the family has it.
FontOfLetters FindFontFor(const QString& letters, bool bold)
{
    FontOfLetters found;
    FcCharSet* set = FcCharSetCreate();
    for (char32_t c : letters.toUcs4())
        FcCharSetAddChar(set, c);
    FcPattern* wanted = FcPatternCreate();
    FcPatternAddCharSet(wanted, FC_CHARSET, set);
    FcPatternAddBool(wanted, FC_SCALABLE, FcTrue);
    FcPatternAddInteger(wanted, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcCharSetDestroy(set);
    FcPattern* match = BestFont(wanted);
    if (!match)
        return found;
    FcChar8* file = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
        found.file = reinterpret_cast<const char*>(file);
        FcPatternGetInteger(match, FC_INDEX, 0, &found.index);
    }
    FcPatternDestroy(match);
    return found;
}

// The font for the letters, asked of fontconfig once a set of letters (a
// match looks through every installed font).
FontOfLetters FontFor(const QString& letters, bool bold)
{
    static std::mutex guard;
    static std::map<std::pair<QString, bool>, FontOfLetters> known;
    const std::lock_guard lock(guard);
    const auto key = std::make_pair(letters, bold);
    if (const auto it = known.find(key); it != known.end())
        return it->second;
    if (known.size() >= 4096)
        known.clear();
    return known.emplace(key, FindFontFor(letters, bold)).first->second;
}

// The face that draws the letters at the pixel size: the installed font that
// has them, else the default one, whose substitution glyph stands for them
// (invalid when neither can be read). QRawFont reads the first face of a
// file only.
QRawFont FallbackFont(const QString& letters, double pixelSize, bool bold, std::string* file = nullptr)
{
    for (const FontOfLetters& font : {FontFor(letters, bold), FontFor(QString(), bold)}) {
        if (font.file.empty() || font.index != 0)
            continue;
        QRawFont raw(QString::fromStdString(font.file), pixelSize, QFont::PreferNoHinting);
        if (!raw.isValid())
            continue;
        if (file)
            *file = font.file;
        return raw;
    }
    return {};
}

bool AllInNoFont(const QList<QGlyphRun>& runs)
{
    return !runs.isEmpty() &&
           std::all_of(runs.begin(), runs.end(), [](const QGlyphRun& r) { return InNoFont(r.rawFont()); });
}

// Qt's warnings of the fonts it refuses for a script ("OpenType support
// missing for ...", one for every installed font it tries) are dropped while
// alive; its other messages go on as before.
class QuietFontSearch {
public:
    QuietFontSearch() { previous_ = qInstallMessageHandler(&QuietFontSearch::pass); }
    ~QuietFontSearch() { qInstallMessageHandler(previous_); }
    QuietFontSearch(const QuietFontSearch&) = delete;
    QuietFontSearch& operator=(const QuietFontSearch&) = delete;

private:
    static void pass(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (type == QtWarningMsg && message.contains(QLatin1String(" support missing for ")))
            return;
        if (previous_)
            previous_(type, context, message);
    }
    static inline QtMessageHandler previous_ = nullptr;
};

// Whether Qt lays the letters of a script out in no font: the letter laid
// out as the pages lay texts out, Qt merging every installed font, falls to
// no font. Asked of Qt once a script (Qt then looks through every installed
// font that has the letter), its warnings dropped.
bool ScriptInNoFont(QChar::Script script, char32_t letter, const QFont& font)
{
    static std::mutex guard;
    static std::map<QChar::Script, bool> known;
    const std::lock_guard lock(guard);
    if (const auto it = known.find(script); it != known.end())
        return it->second;
    const QuietFontSearch quiet;
    QTextLayout layout(QString::fromUcs4(&letter, 1), font);
    LayOutOneLine(layout);
    return known.emplace(script, AllInNoFont(layout.glyphRuns())).first->second;
}

bool IsMark(char32_t c)
{
    const auto category = QChar::category(c);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
           category == QChar::Mark_Enclosing;
}

} // namespace

FcPattern* BestFont(FcPattern* wanted)
{
    FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, wanted, &result);
    FcPatternDestroy(wanted);
    return match;
}

namespace {

FontFileOfFace FindFontFileOf(const QString& family, bool bold, bool italic)
{
    FontFileOfFace found;
    FcPattern* wanted = FcPatternCreate();
    const QByteArray name = family.toUtf8();
    FcPatternAddString(wanted, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
    FcPatternAddInteger(wanted, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(wanted, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPattern* match = BestFont(wanted);
    if (!match)
        return found;
    FcChar8* path = nullptr;
    FcMatrix* slant = nullptr;
    FcBool embolden = FcFalse;
    FcPatternGetString(match, FC_FILE, 0, &path);
    FcPatternGetInteger(match, FC_INDEX, 0, &found.index);
    FcPatternGetMatrix(match, FC_MATRIX, 0, &slant);
    FcPatternGetBool(match, FC_EMBOLDEN, 0, &embolden);
    if (path)
        found.file = reinterpret_cast<const char*>(path);
    found.madeOblique = italic && slant && slant->xy != 0;
    found.madeBold = bold && embolden;
    FcPatternDestroy(match);
    return found;
}

} // namespace

FontFileOfFace FontFileOf(const QString& family, bool bold, bool italic)
{
    // Asked of fontconfig once a face (a match looks through every
    // installed font).
    static std::mutex guard;
    static std::map<std::tuple<QString, bool, bool>, FontFileOfFace> known;
    const std::lock_guard lock(guard);
    const auto key = std::make_tuple(family, bold, italic);
    if (const auto it = known.find(key); it != known.end())
        return it->second;
    return known.emplace(key, FindFontFileOf(family, bold, italic)).first->second;
}

std::optional<double> LayOutOneLine(QTextLayout& layout)
{
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    // The shaped glyphs stay with the layout, so that its glyph runs are
    // taken from them rather than shaped again.
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (!line.isValid()) {
        layout.endLayout();
        return std::nullopt;
    }
    line.setLineWidth(1e6);
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
    return line.ascent();
}

bool InNoFont(const QRawFont& raw) { return !raw.isValid() || raw.fontTable("head").isEmpty(); }

bool MayNeedFallback(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return u >= 0x0300 && !(u >= 0x0900 && u <= 0x097F) && !(u >= 0x2000 && u <= 0x206F);
    });
}

std::vector<FallbackRun> FallbackRuns(const QTextLayout& layout)
{
    std::vector<FallbackRun> runs;
    const QList<QGlyphRun> all = layout.glyphRuns();
    if (std::none_of(all.begin(), all.end(), [](const QGlyphRun& r) { return InNoFont(r.rawFont()); }))
        return runs;
    const QString text = layout.text();
    const int length = static_cast<int>(text.size());
    int at = 0;
    while (at < length) {
        // The next stretch of letters (a surrogate pair is one) in no font.
        auto letter = [&](int i) { return text[i].isHighSurrogate() && i + 1 < length ? 2 : 1; };
        if (!AllInNoFont(layout.glyphRuns(at, letter(at)))) {
            at += letter(at);
            continue;
        }
        int end = at + letter(at);
        while (end < length && AllInNoFont(layout.glyphRuns(end, letter(end))))
            end += letter(end);
        FallbackRun run;
        run.text = text.mid(at, end - at);
        const int from = at;
        at = end;
        // Qt's box engine has no size of its own (-1).
        const double size = layout.font().pixelSize() > 0 ? layout.font().pixelSize()
                                                          : QFontInfo(layout.font()).pixelSize();
        run.font = FallbackFont(run.text, size, layout.font().bold(), &run.file);
        if (!run.font.isValid())
            continue;
        // The letters set by HarfBuzz in that font (Thaana's vowel marks
        // placed over their letters by the font's own positioning), from
        // the left of the room Qt left for them: the boxes of the letters,
        // each as wide as its glyphs (NoFontSlots).
        std::optional<QPointF> left;
        for (const QGlyphRun& b : layout.glyphRuns(from, end - from))
            for (const QPointF& p : b.positions())
                left = QPointF(left ? std::min(left->x(), p.x()) : p.x(), p.y());
        if (!left)
            continue;
        for (const HarfBuzzGlyph& g : ShapeWithHarfBuzz(run.file, 0, run.text, size)) {
            run.glyphs.push_back(g.glyph);
            run.positions.push_back(*left + g.position);
            run.characters.push_back(g.character);
        }
        if (run.glyphs.isEmpty())
            continue;
        runs.push_back(std::move(run));
    }
    return runs;
}

QList<QTextLayout::FormatRange> NoFontSlots(const QString& text, const QFont& font)
{
    QList<QTextLayout::FormatRange> ranges;
    if (!MayNeedFallback(text))
        return ranges;
    // The stretches Qt shapes as one script, as it parts a text: a letter of
    // another script begins a stretch; blanks, punctuation and marks go with
    // the letter before them, those at the start with the first letter.
    struct Stretch {
        qsizetype from = 0, to = 0;
        QChar::Script script = QChar::Script_Common;
        bool inNoFont = false;
    };
    std::vector<Stretch> stretches(1);
    bool any = false;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const char32_t c = length == 2 ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
        const QChar::Script script = QChar::script(c);
        if (script > QChar::Script_Common && script != stretches.back().script && !IsMark(c)) {
            if (stretches.back().script > QChar::Script_Common)
                stretches.push_back({i, i});
            stretches.back().script = script;
            stretches.back().inNoFont = script != QChar::Script_Latin && ScriptInNoFont(script, c, font);
            any = any || stretches.back().inNoFont;
        }
        i += length;
        stretches.back().to = i;
    }
    if (!any)
        return ranges;
    // Each letter of a stretch in no font stands in a face of no size, which
    // Qt gives boxes of no width without looking for a font, spaced out to
    // the width of its glyph in the font FallbackRuns draws it from.
    QFont none(font);
    none.setPointSizeF(0.01);
    none.setStyleStrategy(QFont::StyleStrategy(QFont::PreferOutline | QFont::NoFontMerging));
    for (const Stretch& s : stretches) {
        if (!s.inNoFont)
            continue;
        // Each letter as wide as the glyphs HarfBuzz makes of it in the
        // font FallbackRuns sets the stretch in (a vowel mark, placed over
        // its letter, none).
        const QString letters = text.mid(s.from, s.to - s.from);
        std::string file;
        std::vector<double> advances(static_cast<std::size_t>(letters.size()), 0.0);
        if (FallbackFont(letters, font.pixelSize(), font.bold(), &file).isValid())
            for (const HarfBuzzGlyph& g : ShapeWithHarfBuzz(file, 0, letters, font.pixelSize()))
                if (g.character >= 0 && g.character < letters.size())
                    advances[static_cast<std::size_t>(g.character)] += g.advance;
        for (qsizetype i = s.from; i < s.to;) {
            const qsizetype length = text[i].isHighSurrogate() && i + 1 < s.to ? 2 : 1;
            QTextCharFormat format;
            QFont spaced(none);
            spaced.setLetterSpacing(QFont::AbsoluteSpacing, advances[static_cast<std::size_t>(i - s.from)]);
            format.setFont(spaced);
            ranges.push_back({static_cast<int>(i), static_cast<int>(length), format});
            i += length;
        }
    }
    return ranges;
}

} // namespace tarvik
