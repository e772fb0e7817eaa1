#include "PainterSurface.h"

#include "FallbackGlyphs.h"
#include "HarfBuzzShaping.h"
#include "PictureStore.h"

#include "core/FileWrite.h"

#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QSvgRenderer>
#include <QTextLayout>

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <malloc.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <unordered_map>

namespace tarvik {

namespace {

constexpr double TwipsPerInch = 1440;
constexpr double TwipsPerPoint = 20;
constexpr double PenTwips = 12;
// The slant FreeType gives a face drawn oblique for want of an italic file,
// as the preview draws it.
constexpr double ObliqueSlant = 0.2126;
// Pictures of vector files (SVG) go into the PDF as pictures of this
// resolution.
constexpr double SvgDpi = 300;

// A font file that draws a raw font of Qt's, and what is to be made up
// because the family has no such face (an italic or a bold of its own).
struct FontFile {
    cairo_font_face_t* face = nullptr;
    bool oblique = false;
};

// One face of a font file.
FontFile OpenFontFile(const std::string& path, int index)
{
    FcPattern* only = FcPatternCreate();
    FcPatternAddString(only, FC_FILE, reinterpret_cast<const FcChar8*>(path.c_str()));
    FcPatternAddInteger(only, FC_INDEX, index);
    FontFile file;
    file.face = cairo_ft_font_face_create_for_pattern(only);
    FcPatternDestroy(only);
    return file;
}

// The file fontconfig gives for a family in the style the page asked for,
// as Qt's font database finds it. Only the file: a style the family lacks
// is made here as Qt makes it.
FontFile OpenFontFile(const QRawFont& raw, bool italic, bool bold)
{
    const FontFileOfFace found = FontFileOf(raw.familyName(), bold, italic);
    FontFile file;
    if (found.file.empty())
        return file;
    file = OpenFontFile(found.file, found.index);
    file.oblique = found.madeOblique;
    if (found.madeBold)
        cairo_ft_font_face_set_synthesize(file.face, CAIRO_FT_SYNTHESIZE_BOLD);
    return file;
}

std::string fontKey(const QRawFont& raw, bool italic, bool bold)
{
    return raw.familyName().toStdString() + "|" + std::to_string(italic) + std::to_string(bold);
}

// A copy of the image as cairo keeps pictures.
cairo_surface_t* CairoImage(const QImage& image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, argb.width(), argb.height());
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < argb.height(); ++y)
        std::memcpy(data + static_cast<std::ptrdiff_t>(y) * stride, argb.constScanLine(y),
                    static_cast<std::size_t>(argb.width()) * 4);
    cairo_surface_mark_dirty(surface);
    return surface;
}

// One glyph of a text as drawn, in the order from the left: where it
// stands, how far its font advances it, and the first character (an index
// of the text) it was made from, where that is known.
struct DrawnGlyph {
    quint32 glyph = 0;
    QPointF at;
    double advance = 0;
    int character = -1;
};

// A stretch of glyphs that stand for a stretch of characters: together they
// go to the file as one unit of text.
struct TextPiece {
    std::vector<DrawnGlyph> glyphs;   // from the left
    QString text;
};

// The pieces of a text drawn in one font, from the left. Readers of PDF
// files (poppler, MuPDF, pdf.js) take the glyphs from the left, each for
// the characters its font maps it to, and take a glyph that does not
// stand where the one before it ends for the start of another word or
// line. So glyphs go alone, each for its own characters, only while they
// are in the characters' order (a vowel sign drawn before its consonant,
// a reph after the next consonant, a vowel of two parts about its
// consonant are not) and each stands where the one before it ends (a mark
// placed over its letter does not); the rest go together for their
// characters, a syllable at a time where the glyphs' characters are
// known, else the whole text. For a right-to-left text, the characters'
// order runs from the right.
std::vector<TextPiece> PiecesOf(const std::vector<DrawnGlyph>& drawn, const QString& text, bool rightToLeft,
                                double em)
{
    std::vector<TextPiece> pieces;
    if (drawn.empty())
        return pieces;
    const bool known = std::all_of(drawn.begin(), drawn.end(), [&](const DrawnGlyph& g) {
        return g.character >= 0 && g.character < text.size();
    });
    if (!known) {
        pieces.push_back({drawn, text});
        return pieces;
    }
    // The glyphs in the characters' order.
    std::vector<DrawnGlyph> order(drawn);
    if (rightToLeft)
        std::reverse(order.begin(), order.end());
    // Whether a glyph stands apart from the one before it, from the left.
    const double close = 0.1 * em;
    auto apart = [&](const DrawnGlyph& left, const DrawnGlyph& right) {
        return std::abs(right.at.x() - (left.at.x() + left.advance)) > close ||
               std::abs(right.at.y() - left.at.y()) > close;
    };
    const std::size_t n = order.size();
    std::vector<int> leastAfter(n + 1, static_cast<int>(text.size()));
    for (std::size_t k = n; k-- > 0;)
        leastAfter[k] = std::min(leastAfter[k + 1], order[k].character);
    // A mark written over or under its letter (a vowel sign above, a
    // virama, a nukta) goes with the letter: readers take a glyph of its own
    // for such a mark for a letter apart.
    auto onItsLetter = [&](const DrawnGlyph& g) {
        const QChar::Category category = text[g.character].category();
        return category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing;
    };
    int most = -1;
    std::size_t from = 0;
    for (std::size_t k = 1; k <= n; ++k) {
        most = std::max(most, order[k - 1].character);
        if (k < n) {
            const DrawnGlyph& left = rightToLeft ? order[k] : order[k - 1];
            const DrawnGlyph& right = rightToLeft ? order[k - 1] : order[k];
            if (most >= leastAfter[k] || apart(left, right) || onItsLetter(order[k]))
                continue;
        }
        TextPiece piece;
        piece.glyphs.assign(order.begin() + static_cast<std::ptrdiff_t>(from), order.begin() + static_cast<std::ptrdiff_t>(k));
        if (rightToLeft)
            std::reverse(piece.glyphs.begin(), piece.glyphs.end());
        const int first = from == 0 ? 0 : leastAfter[from];
        const int last = k == n ? static_cast<int>(text.size()) : leastAfter[k];
        piece.text = text.mid(first, last - first);
        pieces.push_back(std::move(piece));
        from = k;
    }
    if (rightToLeft)
        std::reverse(pieces.begin(), pieces.end());
    return pieces;
}

// The words and single blanks of a text, as ranges of its characters.
template <class F>
void forEachWord(const QString& text, F&& f)
{
    qsizetype from = 0;
    while (from < text.size()) {
        qsizetype to = from + 1;
        if (text[from] != u' ')
            while (to < text.size() && text[to] != u' ')
                ++to;
        f(from, to);
        from = to;
    }
}

} // namespace

struct PdfSurface::Writer {
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    std::unordered_map<std::string, FontFile> fonts;
    std::unordered_map<std::string, cairo_surface_t*> pictures;
    // The draft of the file cairo writes through, and what cairo gave that
    // is not yet written to it (cairo gives a few bytes at a time).
    std::unique_ptr<FileDraft> draft;
    std::string pending;

    ~Writer()
    {
        for (auto& [key, picture] : pictures)
            cairo_surface_destroy(picture);
        if (cr)
            cairo_destroy(cr);
        if (surface)
            cairo_surface_destroy(surface);
        for (cairo_font_face_t* face : syllableFonts)
            cairo_font_face_destroy(face);
        for (auto& [key, font] : fonts)
            if (font.face)
                cairo_font_face_destroy(font.face);
    }

    static cairo_status_t Write(void* closure, const unsigned char* data, unsigned int length)
    {
        auto* w = static_cast<Writer*>(closure);
        if (!w->draft->Good())
            return CAIRO_STATUS_WRITE_ERROR;
        w->pending.append(reinterpret_cast<const char*>(data), length);
        if (w->pending.size() >= (1 << 16) && !w->flush())
            return CAIRO_STATUS_WRITE_ERROR;
        return CAIRO_STATUS_SUCCESS;
    }

    bool flush()
    {
        const bool written = draft->Write(pending);
        pending.clear();
        return written;
    }

    const FontFile& font(const QRawFont& raw, bool italic, bool bold)
    {
        // Letters in no font have no file (FallbackRuns draws them).
        static const FontFile none;
        if (InNoFont(raw))
            return none;
        const std::string key = fontKey(raw, italic, bold);
        auto it = fonts.find(key);
        if (it == fonts.end())
            it = fonts.emplace(key, OpenFontFile(raw, italic, bold)).first;
        return it->second;
    }

    // A line drawing recorded once, in its own units, so that the file holds
    // it once however many pages show it (the border, the chart frames).
    cairo_surface_t* drawing(const std::string& name, const VectorDrawing& d)
    {
        const std::string key = "drawing " + name + " " + std::to_string(reinterpret_cast<std::uintptr_t>(&d));
        auto it = pictures.find(key);
        if (it != pictures.end())
            return it->second;
        // The drawing's strokes may reach past its rectangle (the default
        // border's corner diamonds): the recording holds all of them.
        double left = 0, top = 0, right = d.width, bottom = d.height;
        for (const VectorDrawing::Stroke& s : d.strokes) {
            left = std::min({left, s.x1, s.x2});
            top = std::min({top, s.y1, s.y2});
            right = std::max({right, s.x1, s.x2});
            bottom = std::max({bottom, s.y1, s.y2});
        }
        const cairo_rectangle_t extents{left - d.penWidth, top - d.penWidth, right - left + 2 * d.penWidth,
                                        bottom - top + 2 * d.penWidth};
        cairo_surface_t* recorded = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents);
        cairo_t* pen = cairo_create(recorded);
        cairo_set_source_rgb(pen, 0, 0, 0);
        cairo_set_line_width(pen, d.penWidth);
        cairo_set_line_cap(pen, CAIRO_LINE_CAP_SQUARE);
        for (const VectorDrawing::Stroke& s : d.strokes) {
            cairo_move_to(pen, s.x1, s.y1);
            cairo_line_to(pen, s.x2, s.y2);
        }
        cairo_stroke(pen);
        cairo_destroy(pen);
        return pictures.emplace(key, recorded).first->second;
    }

    void setPen(double width, cairo_line_cap_t cap)
    {
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_set_line_width(cr, width);
        cairo_set_line_cap(cr, cap);
    }

    // The characters each glyph of each font file stands for in the file's
    // text layer, as cairo maps them: a glyph of the font's map of
    // characters to its first character, any other to the text it was
    // first shown for. A glyph goes to the file for other characters only
    // inside a syllable glyph of its own (syllable()).
    std::unordered_map<std::string, std::unordered_map<quint32, QString>> mapped;

    bool mapsTo(const std::string& path, int index, quint32 glyph, const QString& text)
    {
        auto& glyphs = mapped[path + "#" + std::to_string(index)];
        auto it = glyphs.find(glyph);
        if (it == glyphs.end()) {
            const std::optional<char32_t> nominal = NominalCharacter(path, index, glyph);
            it = glyphs.emplace(glyph, nominal ? QString::fromUcs4(&*nominal, 1) : text).first;
        }
        return it->second == text;
    }

    // Syllables: glyphs of a font that stand together for their characters
    // (a consonant with a vowel sign drawn before it, a conjunct with its
    // reph), each drawn as one glyph of a font of their own (a Type 3 font
    // of their outlines), which the file maps to their characters.
    struct Syllable {
        cairo_font_face_t* face;            // the font file they are of; none for a blank
        std::vector<cairo_glyph_t> glyphs;  // in ems from the syllable's origin
        double advance;                     // in ems
    };
    std::vector<Syllable> syllables;
    std::unordered_map<std::string, unsigned long> syllableIds;
    static inline const cairo_user_data_key_t SyllablesOf{};

    // A PDF font of syllables holds at most 256, and poppler takes the size
    // of a Type 3 font's letters for the text's size scaled by its first
    // glyph's width against half an em (setting letters of another size on
    // a line of their own). So the syllables of a size go to fonts of 255,
    // each begun with a blank half an em wide, shown at the start of the
    // text that first uses the font: a generation of syllable fonts, each a
    // font face of its own.
    static constexpr std::size_t SyllablesPerFont = 255;
    std::vector<cairo_font_face_t*> syllableFonts;
    unsigned long blank = 0;
    struct SizeOfSyllables {
        std::unordered_map<unsigned long, std::size_t> fontOf;   // syllable -> generation
        std::size_t count = 0;
    };
    std::map<std::pair<long, bool>, SizeOfSyllables> sizes;

    cairo_font_face_t* syllableFont(std::size_t generation)
    {
        while (syllableFonts.size() <= generation) {
            cairo_font_face_t* face = cairo_user_font_face_create();
            cairo_user_font_face_set_init_func(face, &Writer::SyllableFontExtents);
            cairo_user_font_face_set_render_glyph_func(face, &Writer::RenderSyllable);
            cairo_font_face_set_user_data(face, &SyllablesOf, this, nullptr);
            syllableFonts.push_back(face);
        }
        if (syllables.empty())
            syllables.push_back({nullptr, {}, 0.5});   // the blank, glyph 0
        return syllableFonts[generation];
    }

    // A font of syllables reaches far: cairo clips a text to the room its
    // font's extents give each glyph (an em wide unless said), and a
    // syllable, or a word whose glyphs' characters are not known, is wider.
    static cairo_status_t SyllableFontExtents(cairo_scaled_font_t*, cairo_t*, cairo_font_extents_t* extents)
    {
        extents->ascent = 4;
        extents->descent = 4;
        extents->height = 8;
        extents->max_x_advance = 1000;
        extents->max_y_advance = 0;
        return CAIRO_STATUS_SUCCESS;
    }

    static cairo_status_t RenderSyllable(cairo_scaled_font_t* scaled, unsigned long glyph, cairo_t* cr,
                                         cairo_text_extents_t* extents)
    {
        const auto* w = static_cast<const Writer*>(
            cairo_font_face_get_user_data(cairo_scaled_font_get_font_face(scaled), &SyllablesOf));
        if (!w || glyph >= w->syllables.size())
            return CAIRO_STATUS_USER_FONT_ERROR;
        const Syllable& s = w->syllables[glyph];
        extents->x_advance = s.advance;
        if (!s.face) {
            // A glyph that draws nothing still marks a speck too small to
            // show (a thousandth of an em, a hundredth of a point): cairo
            // leaves out a text that marks nothing (within its 256ths of a
            // point), and with it the characters it stands for.
            cairo_rectangle(cr, 0, 0, 1e-3, 1e-3);
            cairo_fill(cr);
            return CAIRO_STATUS_SUCCESS;
        }
        cairo_set_font_face(cr, s.face);
        cairo_set_font_size(cr, 1);
        cairo_glyph_path(cr, s.glyphs.data(), static_cast<int>(s.glyphs.size()));
        cairo_fill(cr);
        return CAIRO_STATUS_SUCCESS;
    }

    // The syllable glyph of a piece of text drawn in the face at the size,
    // its origin at the piece's first glyph, advancing as given.
    unsigned long syllable(cairo_font_face_t* face, const TextPiece& piece, double size, double advance,
                           const QString& text)
    {
        syllableFont(0);
        const QPointF origin = piece.glyphs.front().at;
        Syllable s{face, {}, std::round(advance / size * 2000) / 2000};
        std::string key = std::to_string(reinterpret_cast<std::uintptr_t>(face)) + "|" + text.toStdString() +
                          "|" + std::to_string(std::lround(s.advance * 2000));
        for (const DrawnGlyph& g : piece.glyphs) {
            // Places kept to a 2000th of an em, so that a syllable drawn in
            // several sizes is one glyph.
            const double x = std::round((g.at.x() - origin.x()) / size * 2000) / 2000;
            const double y = std::round((g.at.y() - origin.y()) / size * 2000) / 2000;
            s.glyphs.push_back({g.glyph, x, y});
            key += " " + std::to_string(g.glyph) + "@" + std::to_string(std::lround(x * 2000)) + "," +
                   std::to_string(std::lround(y * 2000));
        }
        const auto [it, added] = syllableIds.emplace(key, syllables.size());
        if (added)
            syllables.push_back(std::move(s));
        return it->second;
    }

    // A glyph that draws nothing and takes no room, standing for the text.
    unsigned long carrier(const QString& text)
    {
        syllableFont(0);
        const auto [it, added] = syllableIds.emplace("carrier|" + text.toStdString(), syllables.size());
        if (added)
            syllables.push_back({nullptr, {}, 0});
        return it->second;
    }

    // What one text draws, gathered before it is drawn: each piece of one
    // glyph its font maps to the piece's characters as that glyph, any
    // other as its syllable glyph.
    struct Shown {
        cairo_font_face_t* face;   // the font's, or a font of syllables
        double size;
        bool oblique;
        cairo_glyph_t glyph;
        std::string text;          // empty: outlines alone, standing for nothing
    };
    std::vector<Shown> gathered;

    // Gathers the pieces of a text drawn in one font file (path, index) at
    // the size, from the left.
    void showPieces(const FontFile& file, const std::string& path, int index, double size, bool oblique,
                    const std::vector<TextPiece>& pieces, bool rightToLeft, double dx, double dy)
    {
        if (!file.face)
            return;
        const auto key = std::make_pair(std::lround(size * 64), oblique);
        const std::size_t before = gathered.size();
        std::vector<bool> startsPiece;   // of each glyph gathered here
        auto ofSize = [&](unsigned long id) {
            SizeOfSyllables& of = sizes[key];
            auto it = of.fontOf.find(id);
            if (it == of.fontOf.end())
                it = of.fontOf.emplace(id, of.count++ / SyllablesPerFont).first;
            return syllableFont(it->second);
        };
        for (std::size_t p = 0; p < pieces.size(); ++p) {
            const TextPiece& piece = pieces[p];
            if (piece.glyphs.empty())
                continue;
            const DrawnGlyph& first = piece.glyphs.front();
            const DrawnGlyph& last = piece.glyphs.back();
            // It advances to the next piece, the last one past its glyphs.
            const double advance = p + 1 < pieces.size() && !pieces[p + 1].glyphs.empty()
                                       ? pieces[p + 1].glyphs.front().at.x() - first.at.x()
                                       : last.at.x() + last.advance - first.at.x();
            // pdf.js takes a glyph that stands for a mark written over or
            // under its letter (a virama, a vowel sign above) for a glyph of
            // no width, and the next glyph, a width further, for the next
            // word. So the piece's glyphs stand for its characters before
            // such a mark, and the rest go with a glyph that draws nothing
            // and takes no room, where the piece ends.
            // A right-to-left piece of several characters (lam-alef) stands
            // for its first: poppler and pdf.js turn the characters of one
            // glyph round with the words, MuPDF does not.
            QString shown = piece.text;
            QString rest;
            if (rightToLeft && piece.text.size() > 1) {
                const qsizetype one = piece.text[0].isHighSurrogate() ? 2 : 1;
                shown = piece.text.left(one);
                rest = piece.text.mid(one);
            }
            for (qsizetype c = 1; c < shown.size(); ++c) {
                const QChar::Category category = piece.text[c].category();
                if (category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing) {
                    shown = piece.text.left(c);
                    rest = piece.text.mid(c);
                    break;
                }
            }
            const std::string text = shown.toStdString();
            startsPiece.resize(gathered.size() - before);
            startsPiece.push_back(true);
            // A right-to-left text goes all in syllables: poppler parts a
            // word at each change of font, and orders the parts of a
            // right-to-left word by their places.
            if (!rightToLeft && piece.glyphs.size() == 1 && !text.empty() && mapsTo(path, index, first.glyph, shown)) {
                gathered.push_back({file.face, size, oblique, {first.glyph, dx + first.at.x(), dy + first.at.y()}, text});
            } else {
                const unsigned long id = syllable(file.face, piece, size, advance, shown);
                gathered.push_back({ofSize(id), size, oblique, {id, dx + first.at.x(), dy + first.at.y()}, text});
            }
            if (!rest.isEmpty()) {
                const unsigned long id = carrier(rest);
                // Right to left, just past the piece's left end: poppler
                // orders the letters of such a text by where they begin.
                const double end = !rightToLeft ? first.at.x() + advance
                                                : first.at.x() - advance / 64;
                gathered.push_back({ofSize(id), size, oblique, {id, dx + end, dy + first.at.y()}, rest.toStdString()});
            }
        }
        // A right-to-left text goes to the file in its characters' order,
        // from the right, as readers (MuPDF, pdf.js) take it.
        if (rightToLeft && gathered.size() > before) {
            // The pieces from the right, each piece's glyphs as gathered.
            std::vector<std::vector<Shown>> byPiece;
            for (std::size_t i = before; i < gathered.size(); ++i) {
                if (i == before || startsPiece[i - before])
                    byPiece.emplace_back();
                byPiece.back().push_back(gathered[i]);
            }
            gathered.resize(before);
            for (auto it = byPiece.rbegin(); it != byPiece.rend(); ++it)
                gathered.insert(gathered.end(), it->begin(), it->end());
            // MuPDF joins a right-to-left text to the word left of it on its
            // line unless a blank stands at its start (its right end).
            const TextPiece& rightmost = pieces.back();
            const DrawnGlyph& end = rightmost.glyphs.back();
            const unsigned long id = carrier(QStringLiteral(" "));
            gathered.insert(gathered.begin() + static_cast<std::ptrdiff_t>(before),
                            Shown{ofSize(id), size, oblique, {id, dx + end.at.x() + end.advance, dy + end.at.y()}, " "});
        }
    }

    // The glyphs of the texts drawn, gathered once for each face and text
    // with the text at (0, 0) and kept (within the shaping store's bound of
    // bytes): a page header or a caption drawn on page after page is taken
    // apart once.
    std::unordered_map<std::string, std::vector<Shown>> textsGathered;
    std::size_t bytesGathered = 0;

    // Draws what a text gathered, moved by (dx, dy), from its start (x, y)
    // on its baseline: first the blank of each font of syllables it is the
    // first to use.
    void drawPending(double dx, double dy, double x, double y)
    {
        for (Shown& s : gathered) {
            s.glyph.x += dx;
            s.glyph.y += dy;
        }
        for (const Shown& s : gathered) {
            if (std::find(syllableFonts.begin(), syllableFonts.end(), s.face) == syllableFonts.end())
                continue;
            auto& begun = fontsBegun[{std::lround(s.size * 64), s.oblique}];
            if (!begun.insert(s.face).second)
                continue;
            show(s.face, s.size, s.oblique, {{blank, x, y}}, " ", {{1, 1}});
        }
        std::vector<cairo_glyph_t> glyphs;
        std::vector<cairo_text_cluster_t> clusters;
        std::string utf8;
        for (std::size_t i = 0; i < gathered.size(); ++i) {
            const Shown& s = gathered[i];
            if (s.text.empty()) {
                cairo_set_font_face(cr, s.face);
                setFontMatrix(s.size, s.oblique);
                cairo_glyph_path(cr, &s.glyph, 1);
                cairo_fill(cr);
                continue;
            }
            glyphs.push_back(s.glyph);
            clusters.push_back({static_cast<int>(s.text.size()), 1});
            utf8 += s.text;
            const bool last = i + 1 == gathered.size() || gathered[i + 1].face != s.face ||
                              gathered[i + 1].size != s.size || gathered[i + 1].oblique != s.oblique ||
                              gathered[i + 1].text.empty();
            if (last) {
                show(s.face, s.size, s.oblique, glyphs, utf8, clusters);
                glyphs.clear();
                clusters.clear();
                utf8.clear();
            }
        }
        gathered.clear();
    }
    std::map<std::pair<long, bool>, std::set<cairo_font_face_t*>> fontsBegun;

    void setFontMatrix(double size, bool oblique)
    {
        cairo_matrix_t matrix;
        cairo_matrix_init(&matrix, size, 0, oblique ? -ObliqueSlant * size : 0, size, 0, 0);
        cairo_set_font_matrix(cr, &matrix);
    }

    void show(cairo_font_face_t* face, double size, bool oblique, const std::vector<cairo_glyph_t>& glyphs,
              const std::string& utf8, const std::vector<cairo_text_cluster_t>& clusters)
    {
        cairo_set_font_face(cr, face);
        setFontMatrix(size, oblique);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_show_text_glyphs(cr, utf8.data(), static_cast<int>(utf8.size()), glyphs.data(),
                               static_cast<int>(glyphs.size()), clusters.data(),
                               static_cast<int>(clusters.size()), cairo_text_cluster_flags_t(0));
    }

    // Letters Qt laid out in no font, in the font file that has them.
    void showFallback(const FallbackRun& run, const TextFont& style, double dx, double dy)
    {
        const std::string key = "file:" + run.file;
        auto it = fonts.find(key);
        if (it == fonts.end())
            it = fonts.emplace(key, OpenFontFile(run.file, 0)).first;
        std::vector<DrawnGlyph> drawn;
        const QList<QPointF> advances = run.font.advancesForGlyphIndexes(run.glyphs);
        for (qsizetype g = 0; g < run.glyphs.size(); ++g)
            drawn.push_back({run.glyphs[g], run.positions[g], advances[g].x(),
                             g < static_cast<qsizetype>(run.characters.size()) ? run.characters[static_cast<std::size_t>(g)] : -1});
        const bool rightToLeft = run.text.isRightToLeft();
        showPieces(it->second, run.file, 0, run.font.pixelSize(), style.Italic,
                   PiecesOf(drawn, run.text, rightToLeft, run.font.pixelSize()), rightToLeft, dx, dy);
    }

    cairo_surface_t* picture(const std::string& key, const QImage& image)
    {
        auto it = pictures.find(key);
        if (it == pictures.end())
            it = pictures.emplace(key, CairoImage(image)).first;
        return it->second;
    }
};

PdfSurface::PdfSurface(const std::string& path, const Sheet& sheet, const std::string& title,
                       const PageLayout& layout)
    : writer_(std::make_unique<Writer>())
{
    // cairo takes and frees buffers of some hundred kilobytes for every page
    // (its recording, the compressed content); handing each back to the
    // system at once and mapping it anew costs more than writing the page.
    // Freed memory of the process is kept up to these sizes from now on.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    constexpr double pointsPerTwip = 1 / TwipsPerPoint;
    writer_->draft = std::make_unique<FileDraft>(path);
    writer_->surface = cairo_pdf_surface_create_for_stream(&Writer::Write, writer_.get(),
                                                           sheet.width * pointsPerTwip,
                                                           sheet.height * pointsPerTwip);
    cairo_pdf_surface_set_metadata(writer_->surface, CAIRO_PDF_METADATA_CREATOR, "Tarvik");
    if (!title.empty())
        cairo_pdf_surface_set_metadata(writer_->surface, CAIRO_PDF_METADATA_TITLE, title.c_str());
    writer_->cr = cairo_create(writer_->surface);
    cairo_t* cr = writer_->cr;
    cairo_scale(cr, pointsPerTwip, pointsPerTwip);
    const PagePlacement place = Placement(sheet, layout);
    cairo_translate(cr, place.x0, place.y0);
    if (place.turned)
        cairo_rotate(cr, -M_PI / 2);
    cairo_scale(cr, place.scale, place.scale);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

PdfSurface::~PdfSurface() { Finish(); }

bool PdfSurface::IsOpen() const
{
    return writer_ && writer_->draft->Good() && cairo_surface_status(writer_->surface) == CAIRO_STATUS_SUCCESS;
}

bool PdfSurface::Finish()
{
    if (finished_)
        return problem_.empty();
    finished_ = true;
    cairo_surface_finish(writer_->surface);
    const cairo_status_t status = cairo_surface_status(writer_->surface) != CAIRO_STATUS_SUCCESS
                                      ? cairo_surface_status(writer_->surface)
                                      : cairo_status(writer_->cr);
    FileDraft& draft = *writer_->draft;
    if (status == CAIRO_STATUS_SUCCESS && writer_->flush() && draft.Finish())
        return true;
    // The system's reason where a write failed, else cairo's.
    problem_ = !draft.Problem().empty() ? draft.Problem() : std::string(cairo_status_to_string(status));
    draft.Abandon();
    return false;
}

void PdfSurface::Abandon()
{
    if (finished_)
        return;
    finished_ = true;
    writer_->draft->Abandon();
}

std::string PdfSurface::Problem() const
{
    if (!problem_.empty())
        return problem_;
    return writer_->draft->Problem();
}

void PdfSurface::BeginSheet() { cairo_show_page(writer_->cr); }

// The text is laid out as the preview lays it out (one line, Qt's shaping
// and positions), and its glyphs go to the file with the characters they
// stand for, as readers of PDF files take them (PiecesOf).
void PdfSurface::DrawText(double x, double y, std::string_view text)
{
    const double faceAscent = face().ascent;
    ShapedText& shaped = Shaped(text);
    if (!shaped.ascent)
        return;
    const double dx = x;
    const double dy = y + faceAscent - *shaped.ascent;

    const QList<QGlyphRun>& runs = shaped.Runs();
    char style[64];
    std::snprintf(style, sizeof style, "|%.3f|%d%d\x1f", Font.Size, Font.Bold, Font.Italic);
    const std::string key = Font.Name + style + std::string(text);
    auto& kept = writer_->textsGathered;
    if (const auto it = kept.find(key); it != kept.end()) {
        writer_->gathered = it->second;
    } else {
        if (runs.size() != 1 || !showLetterByLetter(runs.front(), shaped.text, 0, 0))
            showWordByWord(*shaped.layout, shaped.text, 0, 0);
        if (MayNeedFallback(shaped.text))
            for (const FallbackRun& run : FallbackRuns(*shaped.layout))
                writer_->showFallback(run, Font, 0, 0);
        std::size_t bytes = key.size() + sizeof(Writer::Shown) * writer_->gathered.size();
        for (const auto& shown : writer_->gathered)
            bytes += shown.text.size();
        if (writer_->bytesGathered + bytes > MostBytesKept) {
            kept.clear();
            writer_->bytesGathered = 0;
        }
        if (bytes <= MostBytesKept) {
            kept.emplace(key, writer_->gathered);
            writer_->bytesGathered += bytes;
        }
    }
    writer_->drawPending(dx, dy, dx, dy + *shaped.ascent);

    if (Font.Underline)
        underline(runs, dx, dy);
}

void PdfSurface::underline(const QList<QGlyphRun>& runs, double dx, double dy)
{
    for (const QGlyphRun& run : runs) {
        const std::optional<UnderlineStroke> stroke = UnderlineOf(run, dx, dy);
        if (!stroke)
            continue;
        writer_->setPen(stroke->thickness, CAIRO_LINE_CAP_BUTT);
        cairo_move_to(writer_->cr, stroke->x1, stroke->y);
        cairo_line_to(writer_->cr, stroke->x2, stroke->y);
        cairo_stroke(writer_->cr);
    }
}

// A text drawn in one font from the left, each glyph the one its font maps
// its character to, each where the one before it ends (most texts of the
// pages, English ones all): its glyphs go to the file one by one for their
// characters. False when the text is not such (nothing is drawn then).
bool PdfSurface::showLetterByLetter(const QGlyphRun& run, const QString& text, double dx, double dy)
{
    const QRawFont raw = run.rawFont();
    const QList<quint32> glyphs = run.glyphIndexes();
    if (run.isRightToLeft() || InNoFont(raw) || glyphs.size() != text.size())
        return false;
    for (QChar c : text)
        if (c.isMark() || c.isSurrogate())
            return false;
    if (raw.glyphIndexesForString(text) != glyphs)
        return false;
    const FontFileOfFace file = FontFileOf(raw.familyName(), Font.Bold, Font.Italic);
    const QList<QPointF> positions = run.positions();
    const QList<QPointF> advances = raw.advancesForGlyphIndexes(glyphs);
    TextPiece piece;
    std::vector<TextPiece> pieces;
    for (qsizetype g = 0; g < glyphs.size(); ++g) {
        if (g > 0 && std::abs(positions[g].x() - positions[g - 1].x() - advances[g - 1].x()) > 0.1 * raw.pixelSize())
            return false;
        if (NominalCharacter(file.file, file.index, glyphs[g]) != char32_t(text[g].unicode()))
            return false;
        pieces.push_back({{{glyphs[g], positions[g], advances[g].x(), static_cast<int>(g)}}, text.mid(g, 1)});
    }
    writer_->showPieces(writer_->font(raw, Font.Italic, Font.Bold), file.file, file.index, raw.pixelSize(),
                        writer_->font(raw, Font.Italic, Font.Bold).oblique, pieces, false, dx, dy);
    return true;
}

// A text drawn in several fonts or not letter by letter: word by word (and
// blank by blank), each word's glyphs of each font with the characters
// they stand for, as HarfBuzz's shaping of the word in the font's file
// tells them where its glyphs are Qt's.
void PdfSurface::showWordByWord(const QTextLayout& layout, const QString& text, double dx, double dy)
{
    forEachWord(text, [&](qsizetype from, qsizetype to) {
        const QList<QGlyphRun> runs = layout.glyphRuns(static_cast<int>(from), static_cast<int>(to - from));
        for (const QGlyphRun& run : runs) {
            const QRawFont raw = run.rawFont();
            if (run.glyphIndexes().isEmpty() || InNoFont(raw))
                continue;
            // The word's characters this font draws.
            QString characters;
            if (runs.size() == 1) {
                characters = text.mid(from, to - from);
            } else {
                for (qsizetype i = from; i < to; ++i) {
                    const QList<QGlyphRun> of = layout.glyphRuns(static_cast<int>(i), 1);
                    if (!of.isEmpty() && of.front().rawFont() == raw)
                        characters += text[i];
                }
            }
            showRun(run, characters, dx, dy);
        }
    });
}

// The glyphs of one font for the characters they draw.
void PdfSurface::showRun(const QGlyphRun& run, const QString& characters, double dx, double dy)
{
    const QRawFont raw = run.rawFont();
    QList<quint32> glyphs = run.glyphIndexes();
    QList<QPointF> positions = run.positions();
    // Qt lists a right-to-left run's glyphs from the right.
    if (run.isRightToLeft()) {
        std::reverse(glyphs.begin(), glyphs.end());
        std::reverse(positions.begin(), positions.end());
    }
    const QList<QPointF> advances = raw.advancesForGlyphIndexes(glyphs);
    const FontFileOfFace file = FontFileOf(raw.familyName(), Font.Bold, Font.Italic);
    const std::vector<HarfBuzzGlyph> shaped = ShapeWithHarfBuzz(file.file, file.index, characters, raw.pixelSize());
    const bool same = static_cast<qsizetype>(shaped.size()) == glyphs.size() &&
                      std::equal(shaped.begin(), shaped.end(), glyphs.begin(),
                                 [](const HarfBuzzGlyph& h, quint32 g) { return h.glyph == g; });
    std::vector<DrawnGlyph> drawn;
    for (qsizetype g = 0; g < glyphs.size(); ++g)
        drawn.push_back({glyphs[g], positions[g], advances[g].x(), same ? shaped[static_cast<std::size_t>(g)].character : -1});
    const FontFile& face = writer_->font(raw, Font.Italic, Font.Bold);
    writer_->showPieces(face, file.file, file.index, raw.pixelSize(), face.oblique,
                        PiecesOf(drawn, characters, run.isRightToLeft(), raw.pixelSize()), run.isRightToLeft(), dx,
                        dy);
}

void PdfSurface::DrawLine(double x1, double y1, double x2, double y2)
{
    writer_->setPen(PenTwips, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(writer_->cr, x1, y1);
    cairo_line_to(writer_->cr, x2, y2);
    cairo_stroke(writer_->cr);
}

void PdfSurface::DrawPicture(const Picture& picture, double x, double y, double width,
                             double height)
{
    cairo_t* cr = writer_->cr;
    if (const VectorDrawing* d = picture.Vector()) {
        cairo_surface_t* recorded = writer_->drawing(picture.Name(), *d);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, width / d->width, height / d->height);
        cairo_set_source_surface(cr, recorded, 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        return;
    }
    const PictureStore::Entry& entry = PictureStore::Instance().Get(picture.Name());
    cairo_surface_t* image = nullptr;
    if (entry.svg) {
        const int w = std::max(1, static_cast<int>(std::lround(width / TwipsPerInch * SvgDpi)));
        const int h = std::max(1, static_cast<int>(std::lround(height / TwipsPerInch * SvgDpi)));
        const std::string key = picture.Name() + "|" + std::to_string(w) + "x" + std::to_string(h);
        if (auto it = writer_->pictures.find(key); it != writer_->pictures.end()) {
            image = it->second;
        } else {
            QImage drawn(w, h, QImage::Format_ARGB32_Premultiplied);
            drawn.fill(Qt::transparent);
            QPainter painter(&drawn);
            painter.setRenderHint(QPainter::Antialiasing);
            entry.svg->render(&painter, QRectF(0, 0, w, h));
            painter.end();
            image = writer_->picture(key, drawn);
        }
    } else if (!entry.image.isNull()) {
        image = writer_->picture(picture.Name(), entry.image);
    }
    if (!image)
        return;
    const int w = cairo_image_surface_get_width(image);
    const int h = cairo_image_surface_get_height(image);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, width / w, height / h);
    cairo_set_source_surface(cr, image, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
}

} // namespace tarvik
