/*
 * Collects every character that any installed fontconfig font covers into one set, then walks a
 * run's texts one code point at a time and reports the first counted character outside that set.
 * The report gives that character's script by name, or by its code point when the script is not
 * named, together with a Debian package to suggest. RunLetters builds the texts to check: fixed
 * alphabets for the run's language, then the fields typed for the persons. MissingFontMessage
 * turns a report into the refusal text and tells a script name from a code point by the "U+"
 * prefix that LettersWithoutFont gives the latter.
 */
#include "FontCoverage.h"

#include <QChar>
#include <QList>
#include <QString>

#include <memory>

namespace tarvik {

namespace {

// The letters the English and the Hindi texts of the pages are written in
// (the databases' sources hold no other Devanagari), and the digits both
// print.
constexpr const char* LatinLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr const char* DevanagariLetters =
    "ँंःअआइईउऊऋएऐओऔकखगघङचछजझञटठडढणतथदधनपफबभमयरलवशषसह़ािीुूृेैोौ्";

// The scripts a name is likely typed in, by name; another is named by its
// first letter's code.
const char* ScriptName(QChar::Script script)
{
    // A script with no case here gives null, and LettersWithoutFont then names the letter by its
    // code point.
    switch (script) {
    case QChar::Script_Latin: return "Latin";
    case QChar::Script_Devanagari: return "Devanagari";
    case QChar::Script_Bengali: return "Bengali";
    case QChar::Script_Gurmukhi: return "Gurmukhi";
    case QChar::Script_Gujarati: return "Gujarati";
    case QChar::Script_Oriya: return "Odia";
    case QChar::Script_Tamil: return "Tamil";
    case QChar::Script_Telugu: return "Telugu";
    case QChar::Script_Kannada: return "Kannada";
    case QChar::Script_Malayalam: return "Malayalam";
    case QChar::Script_Sinhala: return "Sinhala";
    case QChar::Script_OlChiki: return "Ol Chiki";
    case QChar::Script_MeeteiMayek: return "Meetei Mayek";
    case QChar::Script_Tibetan: return "Tibetan";
    case QChar::Script_Thaana: return "Thaana";
    case QChar::Script_Arabic: return "Arabic";
    case QChar::Script_Hebrew: return "Hebrew";
    case QChar::Script_Greek: return "Greek";
    case QChar::Script_Cyrillic: return "Cyrillic";
    case QChar::Script_Thai: return "Thai";
    case QChar::Script_Myanmar: return "Myanmar";
    case QChar::Script_Khmer: return "Khmer";
    case QChar::Script_Georgian: return "Georgian";
    case QChar::Script_Armenian: return "Armenian";
    case QChar::Script_Ethiopic: return "Ethiopic";
    case QChar::Script_Han: return "Chinese (Han)";
    case QChar::Script_Hiragana: return "Hiragana";
    case QChar::Script_Katakana: return "Katakana";
    case QChar::Script_Hangul: return "Hangul";
    case QChar::Script_Bopomofo: return "Bopomofo";
    default: return nullptr;
    }
}

// Debian's Noto fonts: the CJK scripts in their own package, every other
// script in fonts-noto-core, the package the program depends on.
const char* PackageFor(QChar::Script script)
{
    // Only these five scripts map to the CJK package; every other script, including one ScriptName
    // leaves unnamed, maps to fonts-noto-core.
    switch (script) {
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Hangul:
    case QChar::Script_Bopomofo:
        return "fonts-noto-cjk";
    default:
        return "fonts-noto-core";
    }
}

// Letters, numbers and the three kinds of marks are the only characters tested, so a blank,
// punctuation or a symbol never causes a refusal.
bool Counts(char32_t c)
{
    const QChar::Category kind = QChar::category(c);
    return QChar::isLetterOrNumber(c) || kind == QChar::Mark_NonSpacing || kind == QChar::Mark_SpacingCombining ||
           kind == QChar::Mark_Enclosing;
}

struct CharSetFree {
    void operator()(FcCharSet* set) const { FcCharSetDestroy(set); }
};

// Every letter some installed font has.
std::unique_ptr<FcCharSet, CharSetFree> InstalledLetters(FcConfig* fonts)
{
    // The union starts empty. If FcFontList fails, it stays empty and every counted letter then
    // reads as having no font.
    std::unique_ptr<FcCharSet, CharSetFree> all(FcCharSetCreate());
    FcPattern* any = FcPatternCreate();
    // An empty pattern matches every font, and the object set asks only for the character set, so
    // each listed font carries just that one property.
    FcObjectSet* wanted = FcObjectSetBuild(FC_CHARSET, nullptr);
    if (FcFontSet* list = FcFontList(fonts, any, wanted)) {
        for (int i = 0; i < list->nfont; ++i) {
            FcCharSet* letters = nullptr;
            // A listed font with no character set adds nothing.
            if (FcPatternGetCharSet(list->fonts[i], FC_CHARSET, 0, &letters) == FcResultMatch && letters)
                FcCharSetMerge(all.get(), letters, nullptr);
        }
        // The list is freed only after every charset borrowed from it has been merged into the
        // union.
        FcFontSetDestroy(list);
    }
    FcObjectSetDestroy(wanted);
    FcPatternDestroy(any);
    return all;
}

} // namespace

std::optional<MissingFont> LettersWithoutFont(const std::vector<std::string>& texts, FcConfig* fonts)
{
    const auto installed = InstalledLetters(fonts);
    for (const std::string& text : texts) {
        // Decoding the UTF-8 to UCS-4 tests a character outside the BMP as one code point rather
        // than as two surrogate halves.
        for (const char32_t c : QString::fromStdString(text).toUcs4()) {
            if (!Counts(c) || FcCharSetHasChar(installed.get(), c))
                continue;
            const QChar::Script script = QChar::script(c);
            const char* name = ScriptName(script);
            // An unnamed character's code is written in hex, padded to at least four digits and
            // upper-cased: code 0x2D30 gives "U+2D30".
            return MissingFont{name ? name : QStringLiteral("U+%1").arg(static_cast<uint>(c), 4, 16, QChar(u'0')).toUpper().toStdString(),
                               PackageFor(script)};
        }
    }
    return std::nullopt;
}

std::string MissingFontMessage(const MissingFont& missing)
{
    // The prefix test holds only for the code-point form, because no name ScriptName returns
    // begins with "U+". "Thaana" reads "the Thaana letters"; "U+2D30" reads "the letter U+2D30".
    const bool named = missing.script.rfind("U+", 0) != 0;
    return "No installed font has the " + (named ? missing.script + " letters" : "letter " + missing.script) +
           " these pages print: they would be left blank. Install the Debian package " + missing.package +
           " and try again.";
}

std::vector<std::string> RunLetters(const PreparedRun& run)
{
    std::vector<std::string> texts;
    // The Devanagari set is checked only for a Hindi run, while the Latin letters and digits are
    // checked in every run.
    if (run.values.LanguageHindi)
        texts.emplace_back(DevanagariLetters);
    texts.emplace_back(LatinLetters);
    const auto typed = [&texts](const BirthRecord& person) {
        texts.insert(texts.end(), {person.Name, person.Place, person.Country});
    };
    typed(run.births.Native);
    // A match run checks the partner's fields. Any other run checks the father, mother,
    // grandfather and gotra instead. An empty field adds nothing to test.
    if (run.values.MatchMode) {
        typed(run.births.Partner);
    } else {
        const BirthState& b = run.births;
        texts.insert(texts.end(), {b.Father, b.Mother, b.Grandfather, b.Gotra});
    }
    return texts;
}

} // namespace tarvik
