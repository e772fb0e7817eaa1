/*
 * Lets the user choose which of the run's pages to print, then prints them. Each list entry
 * carries a page key and a check state that only SetSelected changes, reached by a click, Space
 * caught by eventFilter, Select All or Reset. Load and Save Settings move those states to and from
 * a page-set file whose kind follows the run's match mode. OK turns the chosen keys into print
 * steps, lets the printer dialog pick sheets, and draws each with drawPage_ from run_, so SetRun
 * must come before OK.
 */
#include "frmOptions.h"

#include "ModalDialogs.h"
#include "PageList.h"
#include "PageSet.h"
#include "PrintJob.h"
#include "PrintRun.h"
#include "TextFile.h"
#include "AppTitle.h"
#include "core/Reporter.h"
#include "core/State.h"
#include "registry/PageCatalogue.h"
#include "registry/PageDispatcher.h"
#include "readings/Aspects.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvik {

namespace {

// Not auto-default, so Enter presses OK, the dialog's one default button, rather than the button
// that has focus.
QPushButton* Button(const QString& caption, const char* name, const QString& tip)
{
    auto* b = new QPushButton(caption);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(tip);
    b->setAutoDefault(false);
    return b;
}

QLabel* Note(const QString& text)
{
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    return label;
}

} // namespace

// drawPage_ starts as DrawRunPage; SetPageDrawer can replace it before OK is pressed.
frmOptions::frmOptions(QWidget* owner) : QDialog(owner), drawPage_(&DrawRunPage)
{
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(QStringLiteral("Options"));
    setModal(true);

    ListBox1 = new QListWidget;
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox1->setUniformItemSizes(true);
    // The dialog watches the list's events so eventFilter sees Space before the list does.
    ListBox1->installEventFilter(this);
    // A click anywhere on an entry, or Space, turns its choice over.
    connect(ListBox1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { Toggle(ListBox1->row(item)); });

    cmdSelect = Button(QStringLiteral("Select &All"), "cmdSelect", QStringLiteral("Select all the pages listed above"));
    cmdReset = Button(QStringLiteral("&Reset"), "cmdReset", QStringLiteral("Deselect all the pages listed above"));
    cmdLoadSettings = Button(QStringLiteral("&Load Settings"), "cmdLoadSettings", QStringLiteral("Load a module"));
    cmdSaveSettings = Button(QStringLiteral("&Save Settings"), "cmdSaveSettings", QStringLiteral("Save as module"));
    cmdOK = Button(QStringLiteral("&OK"), "cmdOK", QStringLiteral("Click here to print"));
    cmdCancel = Button(QStringLiteral("&Cancel"), "cmdCancel", QStringLiteral("Click here to cancel"));
    cmdOK->setDefault(true);

    connect(cmdSelect, &QPushButton::clicked, this, &frmOptions::cmdSelect_Click);
    connect(cmdReset, &QPushButton::clicked, this, &frmOptions::cmdReset_Click);
    connect(cmdLoadSettings, &QPushButton::clicked, this, &frmOptions::cmdLoadSettings_Click);
    connect(cmdSaveSettings, &QPushButton::clicked, this, &frmOptions::cmdSaveSettings_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmOptions::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmOptions::cmdCancel_Click);

    auto* choices = new QHBoxLayout;
    choices->addWidget(cmdSelect);
    choices->addWidget(cmdReset);
    choices->addStretch(1);

    auto* models = new QGridLayout;
    models->addWidget(Note(QStringLiteral("To create Print Model, select the pages above and press on 'Save Settings' "
                                          "button, then give the filename and click on 'Save' button.")),
                      0, 0);
    models->addWidget(cmdSaveSettings, 0, 1, Qt::AlignTop);
    models->addWidget(Note(QStringLiteral("To load any previously saved model click on 'Load Settings' button and "
                                          "select the filename that was saved as Print Model and then click on "
                                          "'Open' button.")),
                      1, 0);
    models->addWidget(cmdLoadSettings, 1, 1, Qt::AlignTop);
    models->setColumnStretch(0, 1);

    auto* ending = new QHBoxLayout;
    ending->addStretch(1);
    ending->addWidget(cmdOK);
    ending->addWidget(cmdCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ListBox1, 1);
    layout->addLayout(choices);
    layout->addSpacing(6);
    layout->addLayout(models);
    layout->addSpacing(6);
    layout->addLayout(ending);

    // The starting size follows the font: 72 letters n wide and five sixths of that tall, so an
    // 8-pixel n gives 576 by 480.
    const int width = fontMetrics().horizontalAdvance(QString(72, u'n'));
    resize(width, width * 5 / 6);
}

// Grows the dialog to fit its list just before it appears; it never makes it smaller on either
// side unless the screen cap is below it.
void frmOptions::showEvent(QShowEvent* event)
{
    // Wide enough for the longest title of the run's list, within the screen.
    int widest = 0;
    for (int k = 0; k < ListBox1->count(); ++k)
        widest = std::max(widest, ListBox1->fontMetrics().horizontalAdvance(ListBox1->item(k)->text()));
    // Everything the dialog needs besides the entry text: the width outside the list's viewport, a
    // scroll bar, and three line heights for the check box and padding.
    const int chrome = width() - ListBox1->viewport()->width() + ListBox1->verticalScrollBar()->sizeHint().width() +
                       3 * ListBox1->fontMetrics().height();
    const QScreen* shown = screen();
    // Both sides are capped at 85% of the screen's free area, or 1200 by 800 when no screen is
    // known.
    const QSize most = shown ? shown->availableGeometry().size() * 0.85 : QSize(1200, 800);
    // With widest 500, chrome 80, a width of 576 and room on the screen, wanted is 580.
    const int wanted = std::min(most.width(), std::max(width(), widest + chrome));
    // As many entries at once as the screen holds.
    const int rows = ListBox1->count() > 0 ? ListBox1->sizeHintForRow(0) * ListBox1->count() : 0;
    // rows is one entry's height times the count, e.g. 20 by 30 entries gives 600; the height
    // needed is the dialog without its viewport, plus rows and 4 pixels, capped like the width.
    const int tall = std::min(most.height(), std::max(height(), height() - ListBox1->viewport()->height() + rows + 4));
    // The current width is kept when the screen cap is below it.
    if (wanted > width() || tall > height())
        resize(std::max(wanted, width()), tall);
    QDialog::showEvent(event);
    // The list gets the focus so Space toggles the current entry at once.
    ListBox1->setFocus(Qt::OtherFocusReason);
}

frmOptions::~frmOptions() = default;

// An index past the list has no item and counts as not chosen.
bool frmOptions::Selected(int k) const
{
    const QListWidgetItem* item = ListBox1->item(k);
    return item && item->checkState() == Qt::Checked;
}

// An index past the list does nothing. The flags, set anew each call, leave out user-checkable, so
// a click changes the state only through Toggle.
void frmOptions::SetSelected(int k, bool chosen)
{
    if (QListWidgetItem* item = ListBox1->item(k)) {
        // Chosen by the list's own rules, never by the box's own click.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        item->setCheckState(chosen ? Qt::Checked : Qt::Unchecked);
    }
}

void frmOptions::Toggle(int k) { SetSelected(k, !Selected(k)); }

void frmOptions::SetAll(bool chosen)
{
    for (int k = 0; k < ListBox1->count(); ++k)
        SetSelected(k, chosen);
}

void frmOptions::cmdSelect_Click() { SetAll(true); }

void frmOptions::cmdReset_Click() { SetAll(false); }

// Writes one record for each list entry that has a page key, with its state chosen or not, so a
// later load can clear pages too; entries without a key are left out. Title, filter and suffix
// follow the match mode. An empty path writes nothing.
void frmOptions::cmdSaveSettings_Click()
{
    const PageSetFileKind& kind = PageSetFileOf(run_.values.MatchMode);
    const QString path = ChooseFile(FileRequest::Save(QString::fromLatin1(kind.saveTitle),
                                                      QString::fromLatin1(kind.filter), QString::fromLatin1(kind.suffix)),
                                    this);
    if (path.isEmpty())
        return;
    std::vector<PageSetRecord> records;
    for (int k = 0; k < ListBox1->count(); ++k)
        if (const std::optional<std::string> key = PageKeyAt(*ListBox1, k))
            records.push_back({*key, Selected(k)});
    // A failed write is reported; the list stays as it is either way.
    if (const std::optional<std::string> failed = WriteTextLines(path, PageSetLines(records)))
        reporter().Message("The print model could not be saved as " + path.toStdString() + ": " + *failed + ".");
}

// Reading and parsing share one problem text, so a failure at either step gives one message and
// every choice stays.
void frmOptions::cmdLoadSettings_Click()
{
    const PageSetFileKind& kind = PageSetFileOf(run_.values.MatchMode);
    const QString path =
        ChooseFile(FileRequest::Open(QString::fromLatin1(kind.openTitle), QString::fromLatin1(kind.filter)), this);
    if (path.isEmpty())
        return;
    std::string problem;
    std::optional<std::vector<PageSetRecord>> records;
    if (const std::optional<QStringList> lines = ReadTextLines(path, problem))
        records = ReadPageSet(*lines, problem);
    if (!records) {
        reporter().Message("The print model " + path.toStdString() + " cannot be loaded: " + problem +
                           ". The pages chosen are as they were.");
        return;
    }
    std::vector<std::string> keys;
    std::vector<bool> chosen;
    for (int k = 0; k < ListBox1->count(); ++k) {
        // An entry without a key gets an empty key, so keys and chosen stay one-for-one with the
        // rows.
        keys.push_back(PageKeyAt(*ListBox1, k).value_or(std::string()));
        chosen.push_back(Selected(k));
    }
    // ApplyPageSet takes the current states and returns the new ones, read back row by row.
    chosen = ApplyPageSet(keys, std::move(chosen), *records);
    for (int k = 0; k < ListBox1->count(); ++k)
        SetSelected(k, chosen[static_cast<std::size_t>(k)]);
}

void frmOptions::cmdOK_Click()
{
    const RunValues& run = run_.values;
    // Chosen keys in list order; an entry without a key is never printed.
    std::vector<std::string> chosen;
    for (int k = 0; k < ListBox1->count(); ++k)
        if (const std::optional<std::string> key = PageKeyAt(*ListBox1, k); key && Selected(k))
            chosen.push_back(*key);
    const bool annualCharts = std::find(chosen.begin(), chosen.end(), VarshphalGroupKey) != chosen.end();
    // Both year checks run only when the Varshphal group is chosen; a failure stops before the
    // printer dialog and keeps the choices.
    if (annualCharts && run.VarshphalYears > MostVarshphalYears) {
        reporter().Message("Varshphal pages are printed for at most " + std::to_string(MostVarshphalYears) +
                           " years at a time. Please enter fewer years in the main window.");
        return;
    }
    // A year before the birth has no annual chart: told before anything is
    // printed, and the choices stay.
    if (annualCharts && run.VarshphalYears >= 1) {
        if (const std::optional<std::string> refused = VarshphalBeforeBirth(run.VarshphalFrom, run_.births.Native.Year)) {
            reporter().Message(*refused);
            return;
        }
    }

    // Each key becomes one or more steps, the annual charts once per year from VarshphalFrom; the
    // aspect page count is the fixed UsualAspectPages in a match and counted from the chart
    // otherwise.
    const std::vector<PrintStep> steps = PrintRunPages(chosen, run.VarshphalFrom, run.VarshphalYears,
                                                       run.MatchMode ? UsualAspectPages : AspectPageCount(run_.chart));
    QPrinter& printer = ShellPrinter();
    // The printer dialog gets the step count as its page count; cancelling it prints nothing and
    // keeps the dialog open.
    if (!ChoosePrinter(printer, this, QStringLiteral("Page Setup"), static_cast<int>(steps.size())))
        return;
    // The sheets chosen in the printer dialog, in its order; each keeps its
    // number in the whole run.
    const std::vector<int> sheets =
        SheetsToPrint(static_cast<int>(steps.size()),
                      printer.printRange() == QPrinter::PageRange
                          ? std::optional(std::pair(printer.fromPage(), printer.toPage()))
                          : std::nullopt,
                      printer.pageOrder() == QPrinter::LastPageFirst);
    // The sheets go to the printer in that order already.
    printer.setPageOrder(QPrinter::FirstPageFirst);
    // With nothing to print no job is sent: no blank sheet comes out.
    if (!sheets.empty()) {
        // The run shows its progress and can be stopped between two pages.
        const int count = static_cast<int>(sheets.size());
        QProgressDialog progress(QString(), QStringLiteral("Cancel"), 0, count, this);
        progress.setObjectName(QStringLiteral("printProgress"));
        progress.setWindowTitle(QString::fromLatin1(AppTitle));
        progress.setWindowModality(Qt::WindowModal);
        // With a 500 ms minimum duration a short run shows no progress window.
        progress.setMinimumDuration(500);
        printer.setDocName(
            JobTitle(run_, run.MatchMode ? QStringLiteral("Match-Making") : QStringLiteral("Horoscope")));
        const PrintEnd end = RunPrintJob(
            printer,
            [&](Surface& surface) {
                bool everyPage = true;
                // Cancel is checked before each page and again after setValue, since a
                // window-modal progress dialog handles events inside setValue and the click can
                // arrive there.
                for (int k = 0; k < count && !progress.wasCanceled(); ++k) {
                    progress.setLabelText(QStringLiteral("Printing page %1 of %2").arg(k + 1).arg(count));
                    progress.setValue(k);
                    if (progress.wasCanceled())
                        break;
                    // Each year's annual-chart pages are drawn for their year;
                    // the run's own year stays the preview's.
                    const int sheet = sheets[static_cast<std::size_t>(k)];
                    // sheet indexes steps from zero and is numbered sheet + 1, so the fifth step
                    // keeps number 5 even when it is the only sheet printed.
                    const PrintStep& step = steps[static_cast<std::size_t>(sheet)];
                    // everyPage turns false once any page's drawing returns false and stays so.
                    everyPage &= drawPage_(surface, run_, step.key, true,
                                           {.varshphalYear = step.varshphalYear, .sheetNumber = sheet + 1});
                }
                return everyPage;
            },
            [&] { return progress.wasCanceled(); });
        progress.reset();
        // Refused, failed (reported) or stopped: the choices stay, to print
        // again or cancel.
        if (end != PrintEnd::Printed && end != PrintEnd::PageMissing)
            return;
    }
    // Reached after a job that printed, even with a page missing, or when no sheet was chosen.
    accept();
}

void frmOptions::cmdCancel_Click() { reject(); }

bool frmOptions::eventFilter(QObject* watched, QEvent* event)
{
    // Space with a current row toggles it and is swallowed, so the list does not act on it too;
    // with no current row (-1) it passes on.
    if (watched == ListBox1 && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space && ListBox1->currentRow() >= 0) {
        Toggle(ListBox1->currentRow());
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace tarvik
