#pragma once

// HarfBuzz's shaping of a text in one face of a font file, as Qt shapes the
// texts it lays out (Qt's shaper is HarfBuzz), with each glyph's own
// character: the PDF text layer maps glyphs back to the characters they
// stand for, and letters Qt has no font for are set here.

#include <QPointF>
#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace tarvik {

struct HarfBuzzGlyph {
    unsigned glyph = 0;
    // The first character (a UTF-16 index of the text) the glyph was made
    // from; the characters of a cluster are kept apart, so a vowel sign
    // drawn before its consonant keeps its own index.
    int character = 0;
    QPointF position;   // where it is drawn: its pen on the baseline moved by its offset
    double advance = 0; // how far it moves the pen
};

// The text shaped in the face (file, index) at the pixel size, from a pen
// at 0 on the baseline, its script, direction and language guessed by
// HarfBuzz; the glyphs in their order from the left. Empty when the file
// cannot be read.
std::vector<HarfBuzzGlyph> ShapeWithHarfBuzz(const std::string& file, int index, const QString& text,
                                             double pixelSize);

// The character a glyph of the face stands for in the face's own map of
// characters (the first, where several share the glyph, as PDF writers
// take it); none for a glyph no character maps to (a conjunct, a half
// form, a vowel sign's variant).
std::optional<char32_t> NominalCharacter(const std::string& file, int index, unsigned glyph);

} // namespace tarvik
