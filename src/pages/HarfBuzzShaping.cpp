/*
 * Loads each font face into a HarfBuzz font once and caches it by file and face index for the rest
 * of the process, under a lock, so both entry points share one reading of its tables.
 * ShapeWithHarfBuzz shapes a text in that font and converts the output from font units to pixels,
 * advancing a pen from the left. NominalCharacter builds, once per face, a reverse map from each
 * glyph to the lowest code point the face's character map sends to it.
 */
#include "HarfBuzzShaping.h"

#include <hb.h>

#include <map>
#include <unordered_map>
#include <mutex>
#include <utility>

namespace tarvik {

namespace {

// One HarfBuzz font a face, made once and kept for the run (a face's
// tables are read once), at the face's own units.
hb_font_t* FontOf(const std::string& file, int index)
{
    static std::mutex guard;
    static std::map<std::pair<std::string, int>, hb_font_t*> fonts;
    const std::lock_guard lock(guard);
    const auto key = std::make_pair(file, index);
    // A face that failed to load is cached as null too, so an unreadable file is not read again.
    if (const auto it = fonts.find(key); it != fonts.end())
        return it->second;
    hb_font_t* font = nullptr;
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(file.c_str());
    if (blob) {
        hb_face_t* face = hb_face_create(blob, static_cast<unsigned>(index));
        // The face holds its own reference to the blob, so the blob can be released here.
        hb_blob_destroy(blob);
        // hb_face_create returns an empty face rather than null on bad data, so a glyph count of
        // zero marks a face that could not be read.
        if (hb_face_get_glyph_count(face) > 0) {
            font = hb_font_create(face);
            // An immutable font can be shared by callers on any thread.
            hb_font_make_immutable(font);
        }
        hb_face_destroy(face);
    }
    return fonts.emplace(key, font).first->second;
}

} // namespace

std::optional<char32_t> NominalCharacter(const std::string& file, int index, unsigned glyph)
{
    static std::mutex guard;
    static std::map<std::pair<std::string, int>, std::unordered_map<unsigned, char32_t>> maps;
    hb_font_t* font = FontOf(file, index);
    if (!font)
        return std::nullopt;
    // This lock is taken only after FontOf has released its own, so the two locks are never held
    // together.
    const std::lock_guard lock(guard);
    auto it = maps.find({file, index});
    if (it == maps.end()) {
        std::unordered_map<unsigned, char32_t> characters;
        hb_set_t* all = hb_set_create();
        hb_face_collect_unicodes(hb_font_get_face(font), all);
        // The set is walked upward from HB_SET_VALUE_INVALID, which starts the iteration at the
        // lowest code point.
        for (hb_codepoint_t c = HB_SET_VALUE_INVALID; hb_set_next(all, &c);) {
            hb_codepoint_t g = 0;
            if (hb_font_get_nominal_glyph(font, c, &g))
                characters.emplace(g, c);   // in rising order: the first stays
        }
        hb_set_destroy(all);
        it = maps.emplace(std::make_pair(file, index), std::move(characters)).first;
    }
    const auto found = it->second.find(glyph);
    if (found == it->second.end())
        return std::nullopt;
    return found->second;
}

std::vector<HarfBuzzGlyph> ShapeWithHarfBuzz(const std::string& file, int index, const QString& text,
                                             double pixelSize)
{
    std::vector<HarfBuzzGlyph> glyphs;
    hb_font_t* font = FontOf(file, index);
    if (!font || text.isEmpty())
        return glyphs;
    // The ratio turns font units into pixels: with 1000 units per em at 16 px it is 0.016, so an
    // advance of 600 units becomes 9.6 px.
    const double scale = pixelSize / hb_face_get_upem(hb_font_get_face(font));
    hb_buffer_t* buffer = hb_buffer_create();
    // The whole string is the shaped item, with no context before or after it.
    hb_buffer_add_utf16(buffer, reinterpret_cast<const uint16_t*>(text.utf16()), static_cast<int>(text.size()), 0,
                        static_cast<int>(text.size()));
    hb_buffer_guess_segment_properties(buffer);
    // Character-level clusters give each character its own cluster value instead of merging the
    // values of a cluster into its first character.
    hb_buffer_set_cluster_level(buffer, HB_BUFFER_CLUSTER_LEVEL_CHARACTERS);
    hb_shape(font, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* at = hb_buffer_get_glyph_positions(buffer, &count);
    double pen = 0;
    glyphs.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        glyphs.push_back({info[i].codepoint, static_cast<int>(info[i].cluster),
                          QPointF(pen + at[i].x_offset * scale, -at[i].y_offset * scale), at[i].x_advance * scale});
        pen += at[i].x_advance * scale;
    }
    hb_buffer_destroy(buffer);
    return glyphs;
}

} // namespace tarvik
