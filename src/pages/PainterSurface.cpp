#include "PainterSurface.h"

#include "FallbackGlyphs.h"
#include "FontMap.h"
#include "PictureStore.h"
#include "core/FileWrite.h"

#include <QBuffer>
#include <QFile>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QTextLayout>
#include <QPageLayout>
#include <QPrinter>
#include <QRawFont>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tarvik {

namespace {

constexpr double TwipsPerInch = 1440;
constexpr double TwipsPerPoint = 20;
constexpr double PenTwips = 12;

std::string faceKey(const TextFont& f)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "|%.3f|%d%d%d", f.Size, f.Bold, f.Italic, f.Underline);
    return f.Name + buf;
}

} // namespace

QFont QtTextSurface::QtFont(const TextFont& wanted)
{
    const FontFace face = MapFont(wanted.Name);
    QFont font(QString::fromStdString(face.family));
    // Sizes in twips, the units the painter draws in; whole twips are a
    // twentieth of a point, fine enough for any size a page asks for.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(wanted.Size * TwipsPerPoint *
                                                                face.sizeFactor))));
    font.setBold(wanted.Bold);
    font.setItalic(wanted.Italic);
    font.setUnderline(wanted.Underline);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferOutline);
    return font;
}

QtTextSurface::Face& QtTextSurface::face()
{
    if (lastFace_ && Font == lastFont_)
        return *lastFace_;
    const std::string key = faceKey(Font);
    auto it = faces_.find(key);
    if (it == faces_.end()) {
        const QFont font = QtFont(Font);
        const QFontMetricsF metrics(font);
        it = faces_.emplace(key, Face{font, metrics.ascent(), metrics.height(), {}}).first;
    }
    lastFont_ = Font;
    lastFace_ = &it->second;
    return it->second;
}

QtTextSurface::ShapedText& QtTextSurface::Shaped(std::string_view text)
{
    Face& f = face();
    if (const auto known = f.shaped.find(text); known != f.shaped.end())
        return known->second;
    const std::size_t bytes = ShapedBytes(text.size());
    if (bytesKept_ + bytes > MostBytesKept) {
        for (auto& [key, other] : faces_)
            other.shaped.clear();
        bytesKept_ = 0;
    }
    ShapedText shaped;
    shaped.text = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    shaped.layout = std::make_unique<QTextLayout>(shaped.text, f.font);
    if (MayNeedFallback(shaped.text))
        shaped.layout->setFormats(NoFontSlots(shaped.text, f.font));
    shaped.ascent = LayOutOneLine(*shaped.layout);
    if (shaped.ascent)
        shaped.width = shaped.layout->lineAt(0).horizontalAdvance();
    ++shapings_;
    bytesKept_ += bytes;
    return f.shaped.emplace(text, std::move(shaped)).first->second;
}

const QList<QGlyphRun>& QtTextSurface::ShapedText::Runs()
{
    if (!runs_) {
        runs_ = layout->glyphRuns();
        // The surfaces draw the underline themselves.
        for (QGlyphRun& run : *runs_)
            run.setUnderline(false);
    }
    return *runs_;
}

std::optional<QtTextSurface::UnderlineStroke> QtTextSurface::UnderlineOf(const QGlyphRun& run, double dx, double dy)
{
    const QList<quint32> glyphs = run.glyphIndexes();
    if (glyphs.isEmpty())
        return std::nullopt;
    const QRawFont raw = run.rawFont();
    const QList<QPointF> positions = run.positions();
    const QList<QPointF> advances = raw.advancesForGlyphIndexes(glyphs);
    double from = positions.front().x();
    double to = from;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        from = std::min(from, positions[i].x());
        to = std::max(to, positions[i].x() + advances[i].x());
    }
    const double position = raw.underlinePosition();
    double offset = std::ceil(position) + 0.5;
    if (position <= raw.descent())
        offset = std::min(offset, raw.descent() - 0.5);
    const double y = dy + positions.front().y() + offset;
    return UnderlineStroke{std::floor(dx + from), std::floor(dx + to), y, raw.lineThickness()};
}

double QtTextSurface::TextWidth(std::string_view text)
{
    if (text.empty())
        return 0;
    return Shaped(text).width;
}

double QtTextSurface::LineHeight() { return face().lineHeight; }

double QtTextSurface::Ascent() { return face().ascent; }

std::optional<PictureSize> QtTextSurface::LoadPicture(const Picture& picture)
{
    if (const VectorDrawing* d = picture.Vector())
        return PictureSize{d->width, d->height};
    const PictureStore::Entry& entry = PictureStore::Instance().Get(picture.Name());
    if (!entry.loaded)
        return std::nullopt;
    return entry.size;
}

PagePlacement PlacePage(const Sheet& sheet, const PageBox& box)
{
    const double left = std::max(sheet.left, LeastSheetMargin);
    const double top = std::max(sheet.top, LeastSheetMargin);
    const double width = sheet.width - left - std::max(sheet.right, LeastSheetMargin);
    const double height = sheet.height - top - std::max(sheet.bottom, LeastSheetMargin);
    // A page taller than wide stands along the longer side of the sheet.
    const bool turned = sheet.width > sheet.height;
    const double across = turned ? box.Height() : box.Width();
    const double down = turned ? box.Width() : box.Height();
    const double scale = std::max(0.0, std::min({1.0, width / across, height / down}));
    // The box's centre on the room's.
    const double cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
    const double roomX = left + width / 2, roomY = top + height / 2;
    if (turned)
        return {roomX - scale * cy, roomY + scale * cx, scale, true};
    return {roomX - scale * cx, roomY - scale * cy, scale, false};
}

Sheet SheetOf(const QPrinter& printer)
{
    QPageLayout layout = printer.pageLayout();
    layout.setUnits(QPageLayout::Point);
    const QRectF paper = layout.fullRect();
    // The margins chosen; a printer never takes less than it can print.
    const QMarginsF chosen = layout.margins();
    const QMarginsF unprintable = layout.minimumMargins();
    constexpr double twipsPerPoint = 20;
    return {paper.width() * twipsPerPoint,
            paper.height() * twipsPerPoint,
            std::max(chosen.left(), unprintable.left()) * twipsPerPoint,
            std::max(chosen.top(), unprintable.top()) * twipsPerPoint,
            std::max(chosen.right(), unprintable.right()) * twipsPerPoint,
            std::max(chosen.bottom(), unprintable.bottom()) * twipsPerPoint};
}

const PagePlacement& QtTextSurface::Placement(const Sheet& sheet, const PageLayout& layout)
{
    const TextFont kept = Font;
    const PageBox box = PageMarksBox(*this, layout);
    Font = kept;
    placed_ = PlacePage(sheet, box);
    return placed_;
}

void PainterSurface::Begin(QPaintDevice* device, double dpi, const PagePlacement& place)
{
    painter_.begin(device);
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setRenderHint(QPainter::TextAntialiasing);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform);
    painter_.scale(dpi / TwipsPerInch, dpi / TwipsPerInch);
    painter_.translate(place.x0, place.y0);
    if (place.turned)
        painter_.rotate(-90);
    painter_.scale(place.scale, place.scale);
    applyPen();
}

void PainterSurface::End()
{
    if (painter_.isActive())
        painter_.end();
}

void PainterSurface::applyPen()
{
    QPen pen(Qt::black);
    pen.setWidthF(PenTwips);
    pen.setCapStyle(Qt::RoundCap);
    painter_.setPen(pen);
    painter_.setBrush(Qt::NoBrush);
}

void PainterSurface::DrawText(double x, double y, std::string_view text)
{
    const double faceAscent = face().ascent;
    ShapedText& shaped = Shaped(text);
    if (!shaped.ascent)
        return;
    // The glyphs as shaped when the text was measured. Letters in no font
    // are drawn from the fallback runs only: Qt paints them as nothing on
    // the preview and as black boxes on a printer.
    // The text starts where a painter starts a text it is given: at x cut
    // to Qt's fixed point (a 64th of a twip), so that each glyph falls on
    // the same fraction of a pixel.
    const QPointF origin(std::trunc(x * 64) / 64, y + faceAscent - *shaped.ascent);
    const QList<QGlyphRun>& runs = shaped.Runs();
    for (const QGlyphRun& run : runs)
        if (!InNoFont(run.rawFont()))
            painter_.drawGlyphRun(origin, run);
    if (MayNeedFallback(shaped.text)) {
        for (const FallbackRun& run : FallbackRuns(*shaped.layout)) {
            QGlyphRun glyphs;
            glyphs.setRawFont(run.font);
            glyphs.setGlyphIndexes(run.glyphs);
            glyphs.setPositions(run.positions);
            painter_.drawGlyphRun(origin, glyphs);
        }
    }
    // Underlined here: a painter that is scaled, as this one is to twips,
    // puts the underline of a glyph run far from its glyphs.
    if (!Font.Underline)
        return;
    const QPen kept = painter_.pen();
    for (const QGlyphRun& run : runs) {
        const std::optional<UnderlineStroke> stroke = UnderlineOf(run, origin.x(), origin.y());
        if (!stroke)
            continue;
        QPen pen(Qt::black);
        pen.setWidthF(stroke->thickness);
        pen.setCapStyle(Qt::FlatCap);
        painter_.setPen(pen);
        painter_.drawLine(QPointF(stroke->x1, stroke->y), QPointF(stroke->x2, stroke->y));
    }
    painter_.setPen(kept);
}

void PainterSurface::DrawLine(double x1, double y1, double x2, double y2)
{
    painter_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void PainterSurface::DrawPicture(const Picture& picture, double x, double y, double width,
                                 double height)
{
    const QRectF target(x, y, width, height);
    if (const VectorDrawing* d = picture.Vector()) {
        painter_.save();
        painter_.translate(x, y);
        painter_.scale(width / d->width, height / d->height);
        QPen pen(Qt::black);
        pen.setWidthF(d->penWidth);
        pen.setCapStyle(Qt::SquareCap);
        painter_.setPen(pen);
        painter_.setBrush(Qt::NoBrush);
        for (const VectorDrawing::Stroke& s : d->strokes)
            painter_.drawLine(QPointF(s.x1, s.y1), QPointF(s.x2, s.y2));
        painter_.restore();
        return;
    }
    const PictureStore::Entry& entry = PictureStore::Instance().Get(picture.Name());
    if (entry.svg)
        entry.svg->render(&painter_, target);
    else if (!entry.image.isNull())
        painter_.drawImage(target, entry.image);
}

// ---- the preview picture ----

ImageSurface::ImageSurface(double dpi, const PageLayout& layout)
    : image_(static_cast<int>(std::lround(A4WidthTwips / TwipsPerInch * dpi)),
             static_cast<int>(std::lround(A4HeightTwips / TwipsPerInch * dpi)),
             QImage::Format_RGB32)
{
    image_.setDotsPerMeterX(static_cast<int>(std::lround(dpi / 0.0254)));
    image_.setDotsPerMeterY(static_cast<int>(std::lround(dpi / 0.0254)));
    image_.fill(Qt::white);
    Begin(&image_, dpi, Placement(Sheet{}, layout));
}

ImageSurface::~ImageSurface() { End(); }

void ImageSurface::Clear()
{
    Painter().save();
    Painter().resetTransform();
    Painter().fillRect(image_.rect(), Qt::white);
    Painter().restore();
}

const QImage& ImageSurface::Image() { return image_; }

namespace {

// The picture as 8-bit grey when every pixel is a grey (red, green and blue
// alike), else a null image. Each grey is taken as it is: a conversion
// through a colour space would spend more than the PNG's compression.
QImage exactGrey(const QImage& rgb)
{
    QImage grey(rgb.size(), QImage::Format_Grayscale8);
    grey.setDotsPerMeterX(rgb.dotsPerMeterX());
    grey.setDotsPerMeterY(rgb.dotsPerMeterY());
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uchar* out = grey.scanLine(y);
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb p = in[x];
            if (qRed(p) != qBlue(p) || qGreen(p) != qBlue(p))
                return {};
            out[x] = static_cast<uchar>(qBlue(p));
        }
    }
    return grey;
}

} // namespace

std::string ImageSurface::SavePng(const std::string& path)
{
    // A page drawn in greys alone (every page of the program) is kept as
    // 8-bit grey: a third of the bytes to compress and write, and the same
    // picture. A colour border picture keeps its colours.
    const QImage grey = exactGrey(image_);
    const QImage& picture = grey.isNull() ? image_ : grey;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "PNG"))
        return "the picture could not be encoded as PNG";
    return WriteFileWhole(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

void ImageSurface::BeginSheet() { Clear(); }

// ---- a printer ----

PrinterSurface::PrinterSurface(QPrinter& printer, const PageLayout& layout) : printer_(printer)
{
    // Coordinates from the paper's corner, on the paper chosen in Print
    // Setup, the page within the margins chosen there.
    const Sheet sheet = SheetOf(printer_);
    printer_.setFullPage(true);
    Begin(&printer_, printer_.resolution(), Placement(sheet, layout));
}

PrinterSurface::~PrinterSurface() { Finish(); }

void PrinterSurface::Finish()
{
    if (finished_)
        return;
    finished_ = true;
    End();
}

void PrinterSurface::BeginSheet() { printer_.newPage(); }

} // namespace tarvik
