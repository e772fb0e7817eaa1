/*
 * A modal preview that draws one page of the run at a time onto a single off-screen image surface
 * and shows it, scaled, inside a scroll area. A change of page or year clears that surface and
 * asks PageRefused whether the page can be drawn for the chosen year. The page drawer then fills
 * the surface, or a refusal text is kept in its place. FitPageToWidth hands either the surface's
 * image or that text to PageCanvas, which keeps a scaled pixmap of an image that the dialog owns.
 * Printing draws the same page key and options afresh onto the printer, not from the preview
 * image.
 */
#include "prPreview.h"

#include "EntryRules.h"
#include "ModalDialogs.h"
#include "PageList.h"
#include "PrintJob.h"
#include "WaitCursor.h"
#include "core/Reporter.h"
#include "core/State.h"
#include "registry/PageCatalogue.h"
#include "registry/PageDispatcher.h"
#include "pages/PainterSurface.h"

#include <QComboBox>
#include <QPrinter>
#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace tarvik {

namespace {

// The sheet is drawn at this many dots to the inch for each device pixel of
// the screen: sharp when scaled down to a window's width.
constexpr double SheetDpi = 150;
// The sheet's resolution is capped here: a device pixel ratio of 3 would ask for 450 dots to the
// inch, and gets 300.
constexpr double MostSheetDpi = 300;
// The grey border around the page, and the narrowest the page is shown.
constexpr int PageMargin = 8;
// FitPageToWidth never goes below this width, so a narrow viewport scrolls sideways instead of
// shrinking the page.
constexpr int NarrowestPage = 300;

} // namespace

PageCanvas::PageCanvas(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PreviewPic"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// The sheet is scaled in device pixels and tagged with the ratio, so it stays sharp on
// high-density screens. For example, width 816 at ratio 2 gives a page width of 800 and an image
// 1600 pixels wide, shown 800 wide.
void PageCanvas::Show(const QImage* sheet, int width)
{
    notice_.clear();
    sheet_ = sheet;
    // Widths of 16 or less still give a positive scaling width of 1.
    const int pageWidth = std::max(1, width - 2 * PageMargin);
    const double ratio = devicePixelRatioF();
    if (sheet_ && !sheet_->isNull()) {
        scaled_ = QPixmap::fromImage(sheet_->scaledToWidth(static_cast<int>(std::lround(pageWidth * ratio)),
                                                           Qt::SmoothTransformation));
        scaled_.setDevicePixelRatio(ratio);
    } else {
        scaled_ = QPixmap();
    }
    // With no sheet, the white page keeps A4 proportions taken from the twips sizes.
    const int pageHeight = scaled_.isNull()
                               ? static_cast<int>(std::lround(pageWidth * A4HeightTwips / A4WidthTwips))
                               : static_cast<int>(std::lround(scaled_.height() / ratio));
    resize(width, pageHeight + 2 * PageMargin);
    update();
}

// The sheet pointer and pixmap are dropped so that paintEvent draws only the words.
void PageCanvas::ShowNotice(const QString& notice, int width, int height)
{
    notice_ = notice;
    sheet_ = nullptr;
    scaled_ = QPixmap();
    resize(width, height);
    update();
}

// The widget is marked opaque, so each paint must cover its whole rectangle: the dark fill comes
// first.
void PageCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Dark));
    if (!notice_.isEmpty()) {
        // No sheet: the words stand where the page's top would be.
        painter.setPen(palette().color(QPalette::BrightText));
        // The text sits four margins in, which is 32 pixels from each edge.
        const QRect room = rect().adjusted(4 * PageMargin, 4 * PageMargin, -4 * PageMargin, -4 * PageMargin);
        painter.drawText(room, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, notice_);
        return;
    }
    // A sheet that is null or not yet scaled shows as a plain white page inside the border.
    if (scaled_.isNull())
        painter.fillRect(rect().adjusted(PageMargin, PageMargin, -PageMargin, -PageMargin), Qt::white);
    else
        painter.drawPixmap(PageMargin, PageMargin, scaled_);
}

// Pages are drawn by DrawRunPage unless SetPageDrawer replaces it.
prPreview::prPreview(QWidget* owner) : QDialog(owner), drawPage_(&DrawRunPage)
{
    setObjectName(QStringLiteral("prPreview"));
    setWindowTitle(QStringLiteral("Tarvik - Preview"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setModal(true);

    // At ratio 1 this gives 150 dots to the inch, at 1.5 it gives 225, and at 2 it reaches the cap
    // of 300.
    const double dpi = std::min(MostSheetDpi, SheetDpi * devicePixelRatioF());
    // The sheet's page layout is read from the output run and config once, when the dialog is
    // built.
    sheet_ = std::make_unique<ImageSurface>(dpi, PageLayoutOf(OutputRun(), Config()));

    ComboBox1 = new QComboBox;
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setToolTip(QStringLiteral("Click here to view another page"));
    ComboBox1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ComboBox1->setMinimumContentsLength(30);
    ComboBox1->setMaxVisibleItems(24);

    ComboBox2 = new QComboBox;
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->setToolTip(QStringLiteral("Choose the year for predictions"));
    ComboBox2->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ComboBox2->setMinimumContentsLength(5);

    // Not a default button: Enter in the page list must not print.
    cmdPrint = new QPushButton(QStringLiteral("&Print this page"));
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdPrint->setToolTip(QStringLiteral("Click here to print current page"));
    cmdPrint->setAutoDefault(false);
    cmdPrint->setEnabled(false);

    PreviewPic = new PageCanvas;
    PreviewPic1 = new QScrollArea;
    PreviewPic1->setObjectName(QStringLiteral("PreviewPic1"));
    PreviewPic1->setWidget(PreviewPic);
    // The canvas sets its own size through Show and ShowNotice; the scroll area does not stretch
    // it.
    PreviewPic1->setWidgetResizable(false);
    PreviewPic1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    PreviewPic1->setBackgroundRole(QPalette::Dark);
    // The page is taller than it is wide: the bar is always there, so the
    // page's width does not change with it.
    PreviewPic1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Resizes of the viewport reach eventFilter, which refits the page to the new width.
    PreviewPic1->viewport()->installEventFilter(this);

    auto* top = new QHBoxLayout;
    top->addWidget(ComboBox1, 1);
    top->addWidget(ComboBox2);
    top->addWidget(cmdPrint);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addLayout(top);
    layout->addWidget(PreviewPic1, 1);

    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &prPreview::ComboBox1_Change);
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, &prPreview::ComboBox2_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &prPreview::cmdPrint_Click);

    // Most of the screen's height, the page's proportions across.
    const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    // When no screen is found, a 1024 by 768 area is assumed.
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const int height = available.height() * 9 / 10;
    // For a 1920 by 1080 area: height is 972, 972*4/5 is 777, which beats 700, and 777 is under
    // 1728, so the window is 777 wide.
    const int width = std::min(available.width() * 9 / 10, std::max(700, height * 4 / 5));
    resize(width, height);
}

prPreview::~prPreview() = default;

// Replacing the run also resets the year list to the run's first year and count.
void prPreview::SetRun(PreparedRun run)
{
    run_ = std::move(run);
    SetYears(run_.values.VarshphalYear, run_.values.VarshphalYears);
}

PageOptions prPreview::PageChoices() const
{
    PageOptions options;
    // With an empty year list the year stays unset, and PageRefused falls back to the run's own
    // year.
    if (ComboBox2->currentIndex() >= 0)
        options.varshphalYear = RoundedInt(Val(ComboBox2->currentText()));
    return options;
}

void prPreview::SetYears(int firstYear, int count)
{
    // The blocker keeps the refill from firing ComboBox2_Click and redrawing for every item added.
    const QSignalBlocker quiet(ComboBox2);
    ComboBox2->clear();
    for (int k = 0; k < count; ++k)
        ComboBox2->addItem(QString::number(firstYear + k));
    // A count of zero or less leaves no year selected.
    ComboBox2->setCurrentIndex(count > 0 ? 0 : -1);
}

void prPreview::LayOutFor(bool matchMode) { ComboBox2->setVisible(!matchMode); }

// The change signal is blocked and the draw called once by hand, so the page is drawn even when
// index 0 was already selected and no signal would fire.
void prPreview::ShowFirstPage()
{
    {
        const QSignalBlocker quiet(ComboBox1);
        ComboBox1->setCurrentIndex(ComboBox1->count() > 0 ? 0 : -1);
    }
    ComboBox1_Change();
}

// Only annual-chart pages can be refused. The year tested is the one chosen, or else the run's own
// year, against the native's birth year.
std::optional<std::string> prPreview::PageRefused(const std::string& key) const
{
    if (!IsVarshphalPage(key))
        return std::nullopt;
    return VarshphalBeforeBirth(PageChoices().varshphalYear.value_or(run_.values.VarshphalYear),
                                run_.births.Native.Year);
}

void prPreview::ComboBox1_Change()
{
    {
        // The wait cursor covers only the clearing and drawing; fitting and scrolling run after it
        // is gone.
        const WaitCursor wait;
        // A cleared picture starts writing at its top-left corner.
        sheet_->Clear();
        sheet_->CurrentX = 0;
        sheet_->CurrentY = 0;
        notice_.clear();
        // With no page selected, the sheet stays cleared and no notice is set, so a blank page
        // shows.
        if (const std::optional<std::string> key = PageKeyAt(*ComboBox1, ComboBox1->currentIndex())) {
            // A page that has nothing to show says why, as its print does,
            // in place of a blank sheet.
            if (const std::optional<std::string> refused = PageRefused(*key))
                notice_ = QString::fromStdString(*refused);
            else
                drawPage_(*sheet_, run_, *key, false, PageChoices());
        }
    }
    // The fit follows the draw so that the scaled copy shows the new sheet, or the notice; the
    // view then returns to the top-left.
    FitPageToWidth();
    PreviewPic1->verticalScrollBar()->setValue(0);
    PreviewPic1->horizontalScrollBar()->setValue(0);
    // The button follows the selection only: a refused page still enables it, and cmdPrint_Click
    // reports the refusal instead.
    UpdatePrintButton();
}

// A new year redraws the whole page from a cleared sheet.
void prPreview::ComboBox2_Click() { ComboBox1_Change(); }

void prPreview::cmdPrint_Click()
{
    const std::optional<std::string> shown = PageKeyAt(*ComboBox1, ComboBox1->currentIndex());
    if (!shown)
        return;   // no page selected: nothing to print
    const std::string key = *shown;
    // The key and options are fixed before the print dialog opens. The lambda borrows both by
    // reference, and they live until the job returns.
    const PageOptions options = PageChoices();
    if (const std::optional<std::string> refused = PageRefused(key)) {
        reporter().Message(*refused);
        return;
    }
    QPrinter& printer = ShellPrinter();
    // A cancelled printer choice prints nothing.
    if (!ChoosePrinter(printer, this))
        return;
    const WaitCursor wait;
    printer.setDocName(JobTitle(run_, ComboBox1->currentText()));
    // The page is drawn again with the print flag set, onto the printer's surface.
    RunPrintJob(printer, [&](Surface& surface) { return drawPage_(surface, run_, key, true, options); });
}

// The reference points into the dialog's own surface and changes with every draw.
const QImage& prPreview::PageImage() const { return sheet_->Image(); }

bool prPreview::eventFilter(QObject* watched, QEvent* event)
{
    // The event is still passed to the base filter, so the viewport's own handling goes on.
    if (watched == PreviewPic1->viewport() && event->type() == QEvent::Resize)
        FitPageToWidth();
    return QDialog::eventFilter(watched, event);
}

void prPreview::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Focus goes to the page list so that keys choose pages.
    ComboBox1->setFocus(Qt::OtherFocusReason);
}

void prPreview::FitPageToWidth()
{
    // A notice fills the viewport's full height; a sheet takes its height from its own
    // proportions.
    const int width = std::max(NarrowestPage, PreviewPic1->viewport()->width());
    if (notice_.isEmpty())
        PreviewPic->Show(&sheet_->Image(), width);
    else
        PreviewPic->ShowNotice(notice_, width, PreviewPic1->viewport()->height());
}

void prPreview::UpdatePrintButton()
{
    cmdPrint->setEnabled(PageKeyAt(*ComboBox1, ComboBox1->currentIndex()).has_value());
}

} // namespace tarvik
