#pragma once

// Letters that Qt lays out in no font. Qt gives a script that needs shaping
// only to a font whose substitution table names that script; the one Thaana
// font (Noto Sans Thaana) has none, as Thaana needs only mark positioning,
// so a Maldivian name falls to Qt's box engine, which draws nothing and has
// no font file behind it. Such letters are drawn here from the installed
// font that fontconfig gives for them, glyph by glyph (unshaped), and as the
// substitution glyph of that font where no installed font has them.

#include <QGlyphRun>
#include <QList>
#include <QPointF>
#include <QRawFont>
#include <QString>
#include <QTextLayout>

#include <fontconfig/fontconfig.h>

#include <optional>
#include <string>
#include <vector>

namespace tarvik {

// Lays the layout's text out on one line from (0, 0), as the surfaces draw
// texts; the line's ascent, or nothing when Qt gives no line.
std::optional<double> LayOutOneLine(QTextLayout& layout);

// The installed font that fontconfig finds best for the pattern, as Qt's
// font database would; the pattern is taken and freed, the match (null
// when there is none) is the caller's to free.
FcPattern* BestFont(FcPattern* wanted);

// The file of a family's face in a weight and slant, as Qt's font database
// finds it through fontconfig; whether fontconfig makes the weight or the
// slant up (the family has no such face). No file when none is installed.
struct FontFileOfFace {
    std::string file;
    int index = 0;
    bool madeBold = false;
    bool madeOblique = false;
};
FontFileOfFace FontFileOf(const QString& family, bool bold, bool italic);

// Whether Qt laid a run out in no font: its raw font has no font tables.
bool InNoFont(const QRawFont& raw);

// Whether a text may hold letters Qt lays out in no font: any letter beyond
// the Latin alphabets and punctuation, other than Devanagari (which the
// pages' own font draws).
bool MayNeedFallback(const QString& text);

// Formats for a text's letters that Qt would lay out in no font (Thaana):
// each in a face of no size, so that Qt spends no search through every font
// on them, spaced out to the width its glyph takes in the font FallbackRuns
// draws it from. The text is to be laid out in the font with these formats;
// none for a text whose letters Qt lays out in fonts.
QList<QTextLayout::FormatRange> NoFontSlots(const QString& text, const QFont& font);

// The letters of a laid-out line that are in no font, as glyphs of a font
// that draws them.
struct FallbackRun {
    QString text;               // the letters
    std::string file;           // their font's file (its first face)
    QRawFont font;              // that face at the line's size
    QList<quint32> glyphs;
    QList<QPointF> positions;   // on the baseline, in the layout's coordinates
    std::vector<int> characters; // each glyph's first character in text
};
std::vector<FallbackRun> FallbackRuns(const QTextLayout& layout);

} // namespace tarvik
