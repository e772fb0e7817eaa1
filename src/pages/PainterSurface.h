#pragma once

// The surfaces that put pages on screen, paper and file: the preview picture
// (a QImage) and a printer (QPrinter) draw with QPainter; a PDF file is
// written by cairo (PdfSurface.cpp) so that its text layer holds the text of
// every shaped cluster. Pages are laid out on an A4 portrait sheet, the
// 11600-twip design width centred on its 11906 twips; each surface places
// the part of it that the page's marks take (PageMarksBox, Frame.h) on its
// sheet, at least 5 mm from every edge and within the margins chosen for
// the printer (PlacePage): the preview on an A4 sheet, a print job on the
// paper chosen in Print Setup.
//
// Every one of them measures texts alike (QtTextSurface): Qt shapes them in
// unhinted outlines at a size given in twips, independent of the device's
// resolution, so that a page lays out the same on the screen, on paper and
// in a PDF. Face names go through the font map.

#include "Frame.h"
#include "Surface.h"

#include <QFont>
#include <QGlyphRun>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QString>
#include <QTextLayout>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

class QPrinter;

namespace tarvik {

inline constexpr double A4WidthTwips = 11906;   // 210 mm
inline constexpr double A4HeightTwips = 16838;  // 297 mm

// A sheet of paper as a print job takes it, in twips: its size in the
// orientation chosen, and the margins chosen for it in Print Setup (never
// less than the strips along its edges that the printer cannot print on).
struct Sheet {
    double width = A4WidthTwips;
    double height = A4HeightTwips;
    double left = 0, top = 0, right = 0, bottom = 0;
};

// No mark of a page comes nearer a sheet's edge than this, twips (5 mm):
// most printers cannot print the outer 4 to 6 mm of a sheet.
inline constexpr double LeastSheetMargin = 5 / 25.4 * 1440;

// Where a page stands on a sheet: a point of the page (x, y), in twips of
// the A4 sheet it is laid out on with the design width centred, lands at
// (x0 + scale x, y0 + scale y) of the sheet; on a sheet wider than it is
// tall the page is turned a quarter to the left, its top along the sheet's
// left edge, and the point lands at (x0 + scale y, y0 - scale x).
struct PagePlacement {
    double x0 = 0;
    double y0 = 0;
    double scale = 1;
    bool turned = false;
};

// The page, of which the box holds every mark, on the sheet: within the
// sheet's margins and never nearer an edge than LeastSheetMargin, turned a
// quarter on a sheet wider than tall (landscape), centred in the room left,
// at its own size where it fits, else reduced until it does. An A4 or a
// Letter sheet in either orientation takes a page at its own size (Letter
// at 0.97 of it: the sheet is 18 mm shorter than A4).
PagePlacement PlacePage(const Sheet& sheet, const PageBox& box);

// The paper and orientation chosen for the printer, with its margins.
Sheet SheetOf(const QPrinter& printer);

// The one measure of texts of every surface that draws for the user.
//
// A text is shaped once in a face: laid out on one line as the surfaces draw
// it, and kept with its width and glyphs, so that a text measured and then
// drawn (a caption centred on its width, a paragraph laid out to see whether
// it fits, then printed) and a text drawn on page after page (the page
// header, the owner's lines, the names of planets and signs) are shaped by
// HarfBuzz once in a print run or a preview.
class QtTextSurface : public Surface {
public:
    double TextWidth(std::string_view text) override;
    double LineHeight() override;
    double Ascent() override;
    std::optional<PictureSize> LoadPicture(const Picture& picture) override;

    // Where the surface's pages stand on its sheet.
    const PagePlacement& Placed() const { return placed_; }

    // The Qt font a face of the surface's font stands for.
    static QFont QtFont(const TextFont& font);

    // How many texts this surface has shaped (each text once in each face
    // while it is kept).
    std::size_t TextsShaped() const { return shapings_; }
    // The memory the shaped texts kept take, as ShapedBytes counts it.
    std::size_t BytesKept() const { return bytesKept_; }

    // The memory a text of so many bytes (UTF-8) takes shaped and kept with
    // its glyphs, at most: some 1.7 KB for the layout whatever the text,
    // and 57 bytes a letter of Latin text drawn (its glyphs, their places
    // and advances, twice: in the layout and in the runs drawn), 20 bytes a
    // byte of Devanagari.
    static constexpr std::size_t ShapedBytes(std::size_t textBytes) { return 2048 + 64 * textBytes; }
    // The shaped texts kept take at most this much (a print run of a
    // horoscope shapes some 8,500 texts, mostly short; a name of thousands
    // of letters shaped at a few sizes fills it): the store starts afresh
    // when a text would take it past, so a long run, a preview open for
    // long or a page of long names shapes some texts again, in a memory
    // that does not grow with them. A single text larger than all of it is
    // kept alone until the next.
    static constexpr std::size_t MostBytesKept = 16 << 20;

protected:
    QtTextSurface() = default;

    // Where the pages of a layout stand on a sheet, their frame measured as
    // this surface measures it; kept as Placed().
    const PagePlacement& Placement(const Sheet& sheet, const PageLayout& layout);

    // Hashes a string and a view of one alike, so that a text is looked up
    // by the text it is asked for without a copy of it.
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };

    // A text laid out on one line from (0, 0) in a face, its glyphs kept.
    struct ShapedText {
        QString text;
        std::unique_ptr<QTextLayout> layout;
        // The line's ascent; none when Qt gives the text no line.
        std::optional<double> ascent;
        // Its advance: where a text printed after it on the line starts.
        double width = 0;

        // The line's glyph runs, one per font, taken when first drawn.
        const QList<QGlyphRun>& Runs();

    private:
        std::optional<QList<QGlyphRun>> runs_;
    };

    struct Face {
        QFont font;
        double ascent = 0;
        double lineHeight = 0;
        // The texts shaped in this face.
        std::unordered_map<std::string, ShapedText, TextHash, std::equal_to<>> shaped;
    };
    // The current font's face.
    Face& face();
    // The text shaped in the current font's face (a text never empty).
    ShapedText& Shaped(std::string_view text);

    // The line under a run of one font as Qt's painter underlines a text:
    // as far as its glyphs advance (not the ink's extent, which a final
    // i-sign's hook carries past the word), just below the baseline within
    // the font's descent, of the font's own thickness; the run laid out
    // from (dx, dy). None for a run without glyphs.
    struct UnderlineStroke {
        double x1 = 0, x2 = 0, y = 0;
        double thickness = 0;
    };
    static std::optional<UnderlineStroke> UnderlineOf(const QGlyphRun& run, double dx, double dy);

private:
    std::unordered_map<std::string, Face> faces_;
    TextFont lastFont_;
    Face* lastFace_ = nullptr;
    std::size_t shapings_ = 0;
    std::size_t bytesKept_ = 0;   // ShapedBytes of the texts kept in all faces
    PagePlacement placed_;
};

class PainterSurface : public QtTextSurface {
protected:
    PainterSurface() = default;
    // Starts painting on the device, dpi device pixels to the inch, the page
    // placed on the device's sheet as given.
    void Begin(QPaintDevice* device, double dpi, const PagePlacement& place);
    void End();
    QPainter& Painter() { return painter_; }

    void DrawText(double x, double y, std::string_view text) override;
    void DrawLine(double x1, double y1, double x2, double y2) override;
    void DrawPicture(const Picture& picture, double x, double y, double width,
                     double height) override;

private:
    void applyPen();

    QPainter painter_;
};

// The preview picture: one A4 sheet as an image, white until drawn on. Each
// surface places the pages of a layout (the run's and the settings', which
// say where the footer stands) on its sheet as PlacePage does.
class ImageSurface : public PainterSurface {
public:
    explicit ImageSurface(double dpi = 150, const PageLayout& layout = {});
    ~ImageSurface() override;

    // Paints the sheet white again (the preview clears it before each page).
    void Clear();
    // The picture as drawn so far.
    const QImage& Image();
    // Writes the picture as PNG (8-bit grey when it holds no colour) through
    // a temporary file and a rename. Returns the system's reason when the
    // file could not be written whole, else an empty text.
    std::string SavePng(const std::string& path);

protected:
    void BeginSheet() override;

private:
    QImage image_;
};

// A PDF file of sheets of the paper given (A4 unless said), one per page;
// finished when the surface is finished or destroyed. Written into a draft
// beside the file and put in its place on Finish (FileDraft, FileWrite.h), so
// no half-written file is left behind, and a pipe, a device or a folder in
// the file's place is refused, not replaced.
//
// Texts are shaped by Qt exactly as the preview draws them; their glyphs, at
// Qt's positions, go to cairo with the fonts' own files (embedded as
// subsets), each mapped to the characters it stands for in the file's
// Unicode map; glyphs that stand together for their characters out of the
// characters' order (a vowel sign drawn before its consonant, a reph, a
// vowel of two parts, a mark placed over its letter) go as one glyph of
// their outlines, a syllable of a Type 3 font, mapped to the syllable's
// characters. So the text extracts, searches and copies as typed in every
// reader, which takes glyphs from the left by their map.
class PdfSurface : public QtTextSurface {
public:
    // title: the document's title (a PDF reader's window and its properties
    // show it); none when empty.
    explicit PdfSurface(const std::string& path, const Sheet& sheet = {}, const std::string& title = {},
                        const PageLayout& layout = {});
    ~PdfSurface() override;
    // Whether the file could be begun (its folder exists and is writable,
    // and nothing but a regular file stands in its place).
    bool IsOpen() const;
    // Ends the document; true when the file was written. Written whole
    // under a temporary name and renamed: a failed or abandoned document
    // leaves no file.
    bool Finish();
    // Ends the document without writing the file.
    void Abandon();
    // Why the file could not be begun or written (the system's reason where
    // it gave one); empty while nothing failed.
    std::string Problem() const;

protected:
    void DrawText(double x, double y, std::string_view text) override;
    void DrawLine(double x1, double y1, double x2, double y2) override;
    void DrawPicture(const Picture& picture, double x, double y, double width,
                     double height) override;
    void BeginSheet() override;

private:
    struct Writer;
    bool showLetterByLetter(const QGlyphRun& run, const QString& text, double dx, double dy);
    void showWordByWord(const QTextLayout& layout, const QString& text, double dx, double dy);
    void showRun(const QGlyphRun& run, const QString& characters, double dx, double dy);
    void underline(const QList<QGlyphRun>& runs, double dx, double dy);

    std::unique_ptr<Writer> writer_;
    bool finished_ = false;
    std::string problem_;
};

// A printer: the paper chosen for it, one sheet per page, each page within
// the printable part of the sheet.
class PrinterSurface : public PainterSurface {
public:
    explicit PrinterSurface(QPrinter& printer, const PageLayout& layout = {});
    ~PrinterSurface() override;
    // Ends the print job.
    void Finish();

protected:
    void BeginSheet() override;

private:
    QPrinter& printer_;
    bool finished_ = false;
};

} // namespace tarvik
