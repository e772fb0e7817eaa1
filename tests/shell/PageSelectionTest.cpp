// Print...: the page-selection dialog's list, the print run of its OK (one
// job, group entries expanded, the annual charts once per year, a numbered
// sheet per page), its page sets, and the choices a user makes in it.

#include "FailingWrites.h"
#include "OutputFixture.h"

#include "registry/PageCatalogue.h"
#include "pages/StateRun.h"
#include "registry/PageDispatcher.h"
#include "shell/PageList.h"
#include "shell/TextFile.h"
#include "shell/frmOptions.h"

#include <QPrinter>
#include <QProcess>

#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>

using namespace tarvik;
using namespace tarvik::testing;

namespace {

// One page as the recording drawer in PressPrint saw it. Tests compare a vector of these with the
// run they expect, and the defaulted equality compares all four fields.
struct Printed {
    std::string key;
    int year;
    // Read from the surface before the page is drawn. The first page of a job records false and
    // every later page records true, which is how the expected lists build it with
    // !expected.empty().
    bool sheetStartedBefore;   // a page of the job had been framed already
    // Formed as "(Page:N)". N is the sheetNumber in the page options when the dialog gives one,
    // otherwise the surface's own page.
    std::string pageNumber;    // the sheet's number, as the frame prints it
    bool operator==(const Printed&) const = default;
};

// gtest uses this overload to print a Printed in failure messages. For example, a record comes out
// as "VP2 2025 after a page (Page:7)".
void PrintTo(const Printed& p, std::ostream* os)
{
    *os << p.key << " " << p.year << (p.sheetStartedBefore ? " after a page " : " first ") << p.pageNumber;
}

// Fixture that drives the Options dialog opened by Print. PressPrint hands the dialog to a test
// callback while it is open, and swaps in a page drawer that records each page it draws. The other
// helpers find, set and read the rows of the page list.
class PageSelectionTest : public OutputRunTest {
protected:
    // Presses Print; the test works in the dialog while it is up.
    void PressPrint(frmMain& w, const std::function<void(frmOptions&)>& act)
    {
        // Reset on each press, so a test sees only the dialogs opened by this click; tests expect
        // exactly one.
        opened = 0;
        // The hook captures act and this by reference. It is cleared at the end of PressPrint, so
        // it never runs after act is gone.
        whileOther = [&](QDialog& d) {
            // If the dialog is not an frmOptions, the cast gives nullptr. The ASSERT then returns
            // from the hook without running act.
            auto* options = dynamic_cast<frmOptions*>(&d);
            ASSERT_NE(options, nullptr);
            ++opened;
            // The drawer still draws through tarvik::PrintPage, so the job's PDF is real, while it
            // also records each page.
            options->SetPageDrawer([this](Surface& s, const PreparedRun& run, const std::string& key,
                                          bool toPrinter, const PageOptions& pageOptions) {
                // Must be read before PrintPage runs, because afterwards the sheet has been drawn
                // on.
                const bool before = s.DrawnOnSheet();
                const bool drawn = tarvik::PrintPage(s, run, Config(), key, toPrinter, pageOptions);
                // The year is the per-page varshphalYear when the job sets one for an annual
                // chart, otherwise the run's VarshphalYear. For example, Basic in a run from 2024
                // records 2024.
                printed.push_back({key, pageOptions.varshphalYear.value_or(run.values.VarshphalYear), before,
                                   "(Page:" + std::to_string(pageOptions.sheetNumber.value_or(s.Page())) + ")"});
                // Returns PrintPage's own result, so the dialog's handling of a failed page is the
                // same as without the recorder.
                return drawn;
            });
            act(*options);
        };
        w.Command2->click();
        // Cleared so that dialogs opened later in the same test are not treated as the Options
        // dialog.
        whileOther = nullptr;
    }

    // Linear search by the key stored in each row. It returns -1 when no row has the key, and
    // Choose asserts on that.
    static int RowOf(const frmOptions& d, const std::string& key)
    {
        for (int k = 0; k < d.ListBox1->count(); ++k)
            if (PageKeyAt(*d.ListBox1, k) == key)
                return k;
        return -1;
    }
    // cmdReset clears every choice first, so only the named keys end up chosen, whatever order
    // they are named in. An unknown key fails the ASSERT and leaves the later keys unset.
    static void Choose(frmOptions& d, std::initializer_list<const char*> keys)
    {
        d.cmdReset->click();
        for (const char* key : keys) {
            const int row = RowOf(d, key);
            ASSERT_GE(row, 0) << key;
            d.SetSelected(row, true);
        }
    }
    // Snapshot of each row's choice in list order. Tests use it to show that a failed action left
    // the choices as they were.
    static std::vector<bool> Choices(const frmOptions& d)
    {
        std::vector<bool> chosen;
        for (int k = 0; k < d.ListBox1->count(); ++k)
            chosen.push_back(d.Selected(k));
        return chosen;
    }

    // choosePrinter stands for the printer dialog. This one sends the job to the PDF file and
    // returns true to accept. Cases that return false act as a cancelled printer dialog.
    void PrintToPdf()
    {
        choosePrinter = [this](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        };
    }

    int opened = 0;
    std::vector<Printed> printed;
    // The lambda in PrintToPdf reads pdf at call time. The failing-write test can therefore point
    // it at another file system after the fixture is built.
    QString pdf = QString::fromStdString(folder.File("pages.pdf"));
};

// In both modes the list must match the print catalogue row for row, with every row chosen.
// BatchPrint and MatchMode are already set while the dialog is up.
TEST_F(PageSelectionTest, PrintListsTheModesPagesAllChosen)
{
    for (bool match : {false, true}) {
        SCOPED_TRACE(match ? "match" : "horoscope");
        frmMain& w = StartIn(match);
        PressPrint(w, [&](frmOptions& d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Options"));
            EXPECT_EQ(d.parentWidget(), &w);
            const std::vector<CatalogueRow> rows = PageCatalogue(match, OutputKind::Print);
            ASSERT_EQ(d.ListBox1->count(), static_cast<int>(rows.size()));
            for (int k = 0; k < d.ListBox1->count(); ++k) {
                EXPECT_EQ(d.ListBox1->item(k)->text().toStdString(), rows[static_cast<std::size_t>(k)].title);
                EXPECT_EQ(PageKeyAt(*d.ListBox1, k), rows[static_cast<std::size_t>(k)].key);
                EXPECT_TRUE(d.Selected(k)) << k;
            }
            EXPECT_EQ(OutputRun().BatchPrint, 1);
            EXPECT_EQ(OutputRun().MatchMode, match);
            d.cmdCancel->click();
        });
        // Cancel must leave no printer dialog shown and no preview window.
        EXPECT_EQ(opened, 1);
        // Nothing is printed without OK, and the preview is not made.
        EXPECT_TRUE(choosePrinterTitles.empty());
        EXPECT_EQ(w.Preview(), nullptr);
        Stop();
    }
}

// The pages come out in list order, not in the order Choose names them. Basic, Sade1 and Chara 1
// come first, then the VP group expanded to VP1–VP3 once for each year from 2024 to 2026: 3 + 9 =
// 12 sheets.
TEST_F(PageSelectionTest, OkPrintsTheChosenPagesAsOneJobInListOrder)
{
    frmMain& w = StartShown();
    w.txtVFrom->setText(QStringLiteral("2024"));
    w.txtVYears->setText(QStringLiteral("3"));
    PrintToPdf();
    PressPrint(w, [&](frmOptions& d) {
        Choose(d, {"VP", "Basic", "Chara 1", "Sade1"});
        d.cmdOK->click();
        EXPECT_EQ(d.result(), QDialog::Accepted);
        // The printer dialog is parented to the Options dialog, not to the main window.
        EXPECT_EQ(choosePrinterParents, std::vector<QWidget*>{&d});
    });
    EXPECT_EQ(choosePrinterTitles, std::vector<QString>{QStringLiteral("Page Setup")});

    std::vector<Printed> expected = {{"Basic", 2024, false, "(Page:1)"},
                                     {"Sade1", 2024, true, "(Page:2)"},
                                     {"Chara 1", 2024, true, "(Page:3)"}};
    // The number is taken before each push. The first VP1 of 2024 gets expected.size() 3 + 1 =
    // "(Page:4)", and VP3 of 2026 gets "(Page:12)".
    for (int year : {2024, 2025, 2026})
        for (const char* page : {"VP1", "VP2", "VP3"})
            expected.push_back({page, year, true, "(Page:" + std::to_string(expected.size() + 1) + ")"});
    EXPECT_EQ(printed, expected);
    // One PDF sheet for each recorded page.
    EXPECT_EQ(PdfPages(pdf), 12);
    EXPECT_EQ(PdfTitle(pdf), QStringLiteral("Ravi Kumar - Horoscope"));
    EXPECT_EQ(messages.messages, std::vector<std::string>{});
}

// The printer dialog's range of pages and its "Reverse" are the job's: the
// sheets of the run from the first to the last of the range, the last
// first when asked, each with its number in the whole run.
TEST_F(PageSelectionTest, TheRangeAndOrderChosenForThePrinterArePrinted)
{
    // Sheets are numbered across the whole eight-sheet run: Basic, Sade1, then three VP pages for
    // each of 2024 and 2025.
    const struct {
        const char* what;
        std::optional<std::pair<int, int>> range;
        bool reverse;
        std::vector<int> sheets;   // of the run, from 1, as printed
    } cases[] = {
        {"pages 3 to 5", std::pair(3, 5), false, {3, 4, 5}},
        {"pages 3 to 5, the last first", std::pair(3, 5), true, {5, 4, 3}},
        {"every page, the last first", std::nullopt, true, {8, 7, 6, 5, 4, 3, 2, 1}},
        {"a range past the run's end", std::pair(6, 20), false, {6, 7, 8}},
    };
    // The run: Basic, Sade1, then the annual-chart pages of 2024 and 2025.
    const std::vector<std::pair<std::string, int>> run = {{"Basic", 2024}, {"Sade1", 2024}, {"VP1", 2024},
                                                          {"VP2", 2024},  {"VP3", 2024},   {"VP1", 2025},
                                                          {"VP2", 2025},  {"VP3", 2025}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        frmMain& w = StartShown();
        w.txtVFrom->setText(QStringLiteral("2024"));
        w.txtVYears->setText(QStringLiteral("2"));
        printed.clear();
        choosePrinter = [&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            if (c.range) {
                printer.setPrintRange(QPrinter::PageRange);
                // setFromTo only counts together with PageRange. Cases without a range print every
                // sheet.
                printer.setFromTo(c.range->first, c.range->second);
            }
            // Set in every case, so each case states its own order.
            printer.setPageOrder(c.reverse ? QPrinter::LastPageFirst : QPrinter::FirstPageFirst);
            return true;
        };
        PressPrint(w, [&](frmOptions& d) {
            Choose(d, {"Basic", "Sade1", "VP"});
            d.cmdOK->click();
        });
        std::vector<Printed> expected;
        for (int sheet : c.sheets) {
            // The sheet number indexes the run from 1; sheet 6 gives run[5], which is VP1 of 2025.
            // Only the first sheet actually printed counts as first, even sheet 5 in a reversed
            // job, yet it keeps its number in the whole run. The range 6 to 20 is cut at the run's
            // end, sheet 8.
            const auto& [key, year] = run[static_cast<std::size_t>(sheet - 1)];
            expected.push_back({key, year, !expected.empty(), "(Page:" + std::to_string(sheet) + ")"});
        }
        EXPECT_EQ(printed, expected);
        // The file holds only the sheets in the range, not the whole run.
        EXPECT_EQ(PdfPages(pdf), static_cast<int>(c.sheets.size()));
        EXPECT_EQ(messages.messages, std::vector<std::string>{});
        Stop();
    }
}

// A Hindi print run to a file: the PDF's text reads as the pages print it
// (poppler's pdftotext), conjuncts and vowel signs included.
TEST_F(PageSelectionTest, APrintRunToAFileReadsAsPrinted)
{
    frmMain& w = StartShown();
    // Index 1 is the Hindi language.
    w.cmbLanguage->setCurrentIndex(1);
    PrintToPdf();
    PressPrint(w, [&](frmOptions& d) {
        Choose(d, {"Basic", "Nirayana"});
        d.cmdOK->click();
    });
    ASSERT_EQ(PdfPages(pdf), 2);
    QProcess tool;
    // pdftotext is an external tool. "-enc UTF-8" and "-" make it write the page text to standard
    // output in UTF-8.
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    // The test fails if the tool cannot be run, takes longer than 60 seconds, or exits with a
    // nonzero code.
    ASSERT_TRUE(tool.waitForFinished(60000) && tool.exitCode() == 0) << "pdftotext failed";
    // simplified() collapses runs of whitespace and line breaks, so multi-word phrases can match
    // across the tool's line layout.
    const std::string text = QString::fromUtf8(tool.readAllStandardOutput()).simplified().toStdString();
    // "(Page:2)" shows that the second sheet's frame number reached the file.
    for (const char* word : {"निरयण ग्रह स्पष्ट", "जन्म", "इष्टकाल", "सूर्य", "लग्न", "राशि", "(Page:2)"})
        EXPECT_NE(text.find(word), std::string::npos) << word;
    EXPECT_EQ(messages.messages, std::vector<std::string>{});
}

// Each case gives the number of printer dialogs expected, whether Options closes, and how many
// messages are shown. No case may draw a page or create the PDF.
TEST_F(PageSelectionTest, ARunThatPrintsNothingSendsNoJob)
{
    const struct {
        const char* what;
        std::function<void(frmOptions&)> act;
        int printerDialogs;
        bool closes;
        std::size_t messages;
    } cases[] = {
        {"the printer dialog cancelled",
         [](frmOptions& d) {
             // All rows are still chosen, but choosePrinter returns false for this case, so
             // Options stays open.
             d.cmdOK->click();
         },
         1, false, 0},
        {"nothing chosen",
         [](frmOptions& d) {
             // With nothing chosen the printer dialog is still shown once, and then Options closes
             // with no job.
             d.cmdReset->click();
             d.cmdOK->click();
         },
         1, true, 0},
        {"no annual-chart year",
         [](frmOptions& d) {
             // The run is copied, changed and set back. With no years, the VP group expands to no
             // pages, so nothing is printed even after the printer dialog.
             Choose(d, {"VP"});
             PreparedRun run = d.Run();
             run.values.VarshphalYears = 0;
             d.SetRun(run);
             d.cmdOK->click();
         },
         1, true, 0},
        {"more annual-chart years than a run prints",
         [](frmOptions& d) {
             // 255 years are refused with one message before any printer dialog, and Options stays
             // open.
             PreparedRun run = d.Run();
             run.values.VarshphalYears = 255;
             d.SetRun(run);
             d.cmdOK->click();
         },
         0, false, 1},
        {"Cancel", [](frmOptions& d) { d.cmdCancel->click(); }, 0, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        frmMain& w = StartShown();
        printed.clear();
        choosePrinterTitles.clear();
        messages.messages.clear();
        // The case is picked by its description text.
        const bool cancelPrinter = std::string(c.what) == "the printer dialog cancelled";
        choosePrinter = [&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return !cancelPrinter;
        };
        PressPrint(w, [&](frmOptions& d) {
            // Shown first so that isVisible tells whether the action closed the dialog.
            d.show();
            c.act(d);
            EXPECT_EQ(d.isVisible(), !c.closes);
        });
        EXPECT_EQ(choosePrinterTitles.size(), static_cast<std::size_t>(c.printerDialogs));
        EXPECT_TRUE(printed.empty());
        EXPECT_FALSE(QFile::exists(pdf));
        EXPECT_EQ(messages.messages.size(), c.messages);
        Stop();
    }
}

// Annual charts begin with the birth year: a run asked for them from a year
// before it is told so, naming the birth year, before anything is printed,
// and the choices stay; without them the same run prints.
TEST_F(PageSelectionTest, AnnualChartsBeforeTheBirthAreToldAndNothingPrinted)
{
    // The message below names 1980 as the birth year, so a run from 1975 starts before it.
    frmMain& w = StartShown();
    w.txtVFrom->setText(QStringLiteral("1975"));
    w.txtVYears->setText(QStringLiteral("10"));
    PrintToPdf();
    PressPrint(w, [&](frmOptions& d) {
        d.show();
        Choose(d, {"VP", "Basic"});
        d.cmdOK->click();
        // The refusal comes before the printer dialog, and Options stays open with VP still
        // chosen.
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(messages.messages,
                  std::vector<std::string>{"No varshphal page is printed for 1975: it is before the birth year 1980."});
        EXPECT_TRUE(choosePrinterTitles.empty());
        EXPECT_TRUE(printed.empty());
        EXPECT_TRUE(d.Selected(RowOf(d, "VP")));
        messages.messages.clear();
        Choose(d, {"Basic"});
        d.cmdOK->click();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    });
    // Basic records 1975, the run's VarshphalYear taken from the entries, even though no annual
    // chart is printed.
    EXPECT_EQ(printed, (std::vector<Printed>{{"Basic", 1975, false, "(Page:1)"}}));
    EXPECT_EQ(PdfPages(pdf), 1);
    EXPECT_EQ(messages.messages, std::vector<std::string>{});
}

TEST_F(PageSelectionTest, APrintThatCannotBeWrittenKeepsTheChoicesAndSaysWhy)
{
    frmMain& w = StartShown();
    // The write fails once through a file-size limit and once through a full disk.
    for (FailingWrites::Way way : {FailingWrites::Way::SizeLimit, FailingWrites::Way::FullDisk}) {
        FailingWrites place(way);
        place.Start({});
        // When no small file system can be mounted, this way is skipped with a printed note. The
        // loop still tries the other way.
        if (!place.Ready()) {
            std::cout << "[  SKIPPED ] no small file system can be mounted here\n";
            continue;
        }
        SCOPED_TRACE(place.Reason());
        // The PDF is placed on the failing file system, and PrintToPdf reinstalls choosePrinter.
        pdf = QString::fromStdString(place.File("pages.pdf"));
        PrintToPdf();
        messages.messages.clear();
        PressPrint(w, [&](frmOptions& d) {
            d.show();
            Choose(d, {"Basic", "Nirayana", "Sade1"});
            const std::vector<bool> chosen = Choices(d);
            // OK is pressed with Space from the keyboard focus, not by a click.
            d.cmdOK->setFocus(Qt::TabFocusReason);
            QTest::keyClick(d.cmdOK, Qt::Key_Space);
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(Choices(d), chosen);
            d.cmdCancel->click();
        });
        // The message names the target file and the file system's reason.
        EXPECT_EQ(messages.messages, std::vector<std::string>{"Printing failed: the print job on the file " +
                                                              pdf.toStdString() + " did not finish: " +
                                                              place.Reason() + "."});
        EXPECT_FALSE(QFile::exists(pdf));
        // A failed job leaves neither the PDF nor a ".part" file.
        EXPECT_FALSE(QFile::exists(pdf + QStringLiteral(".part")));
    }
}

TEST_F(PageSelectionTest, ARunShowsItsProgressAndCancelLeavesNoFile)
{
    frmMain& w = StartShown();
    PrintToPdf();
    std::vector<int> shownValues;
    PressPrint(w, [&](frmOptions& d) {
        d.show();
        Choose(d, {"Basic", "Nirayana", "Sade1", "Chara 1"});
        int pages = 0;
        // This drawer replaces PressPrint's recording drawer, so printed stays empty. pages counts
        // the calls made to it.
        d.SetPageDrawer([&](Surface& s, const PreparedRun& run, const std::string& key, bool toPrinter,
                            const PageOptions&) -> bool {
            auto* progress = d.findChild<QProgressDialog*>(QStringLiteral("printProgress"));
            EXPECT_NE(progress, nullptr);
            if (progress) {
                // The progress value before each page. Cancel is pressed during the second page,
                // no third page is drawn, and the values stay {0, 1}.
                shownValues.push_back(progress->value());
                EXPECT_EQ(progress->maximum(), 4);
                EXPECT_EQ(progress->labelText(), QStringLiteral("Printing page %1 of 4").arg(pages + 1));
                // The user stops the run while its second page is drawn.
                if (++pages == 2) {
                    auto* cancel = progress->findChild<QPushButton*>();
                    EXPECT_NE(cancel, nullptr);
                    if (cancel) {
                        EXPECT_EQ(cancel->text(), QStringLiteral("Cancel"));
                        QTest::keyClick(cancel, Qt::Key_Space);
                    }
                }
            }
            // Draws without the page options the dialog passed.
            return tarvik::PrintPage(s, run, Config(), key, toPrinter);
        });
        d.cmdOK->click();
        // A cancelled run returns to the choices instead of closing the dialog.
        EXPECT_TRUE(d.isVisible());   // back to the choices
        d.cmdCancel->click();
    });
    EXPECT_EQ(shownValues, (std::vector<int>{0, 1}));
    // Cancelling leaves no PDF and no ".part" file.
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_FALSE(QFile::exists(pdf + QStringLiteral(".part")));
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(PageSelectionTest, APageSetKeepsTheChoicesOfTheList)
{
    frmMain& w = StartIn(false);
    const QString set = QString::fromStdString(folder.File("daily.THM"));
    PressPrint(w, [&](frmOptions& d) {
        Choose(d, {"Basic", "Sayana", "VP", "AadityaPratya9"});
        // The file chooser returns the set's path, and each request is kept in fileRequests.
        chooseFile = [&](const FileRequest&) { return set; };
        d.cmdSaveSettings->click();
        const FileRequest& saved = fileRequests.back();
        EXPECT_EQ(saved.kind, FileRequest::Kind::Save);
        EXPECT_EQ(saved.title, QStringLiteral("Save Horoscope Module"));
        EXPECT_EQ(saved.filter, QStringLiteral("Tarvik Horoscope Module Files (*.THM)"));

        std::string error;
        const std::optional<QStringList> lines = ReadTextLines(set, error);
        ASSERT_TRUE(lines);
        // A key and a choice for each row of the print list.
        ASSERT_EQ(lines->size(), 2 * static_cast<qsizetype>(PageCatalogue(false, OutputKind::Print).size()));
        // Nirayana was not named in Choose, so its flag is 0.
        EXPECT_EQ(lines->mid(0, 6), (QStringList{"Basic", " 1 ", "Nirayana", " 0 ", "Sayana", " 1 "}));

        const std::vector<bool> chosen = Choices(d);
        // Every row is chosen first, so loading the set has choices to turn back.
        d.cmdSelect->click();
        d.cmdLoadSettings->click();
        EXPECT_EQ(fileRequests.back().title, QStringLiteral("Load Horoscope Module"));
        EXPECT_EQ(Choices(d), chosen);
        d.cmdCancel->click();
    });
    Stop();

    // In a match only the keys both lists have are taken.
    frmMain& m = StartIn(true);
    PressPrint(m, [&](frmOptions& d) {
        // In the match list, row 2 is Navamsa.
        d.cmdReset->click();
        d.SetSelected(2, true);
        chooseFile = [&](const FileRequest&) { return set; };
        d.cmdLoadSettings->click();
        EXPECT_EQ(fileRequests.back().title, QStringLiteral("Load Match-Making Module"));
        EXPECT_EQ(fileRequests.back().filter, QStringLiteral("Tarvik Match-Making Module Files (*.TMM)"));
        // Basic chosen, Nirayana not, Navamsa as it was.
        EXPECT_EQ(Choices(d), (std::vector<bool>{true, false, true, false, false}));
        d.cmdCancel->click();
    });
}

TEST_F(PageSelectionTest, ASetThatCannotBeReadOrWrittenChangesNothing)
{
    // One flag reads "yes", which is no number, and the short set ends on a key with no flag.
    // Loading either must change nothing.
    folder.Write("damaged.THM", "Basic\r\n 0 \r\nSayana\r\nyes\r\n");
    folder.Write("short.THM", "Basic\r\n 0 \r\nSayana\r\n");
    const struct {
        const char* what;
        bool save;
        QString file;
        // Only the beginning of the message is compared, using rfind at position 0.
        const char* message;   // its beginning
    } cases[] = {
        {"save cancelled", true, {}, nullptr},
        {"load cancelled", false, {}, nullptr},
        {"a flag that is no number", false, QString::fromStdString(folder.File("damaged.THM")),
         "The print model "},
        {"a key without a flag", false, QString::fromStdString(folder.File("short.THM")), "The print model "},
        {"a missing file", false, QString::fromStdString(folder.File("none.THM")), "The print model "},
        {"a folder that is not there", true, QString::fromStdString(folder.File("none/x.THM")),
         "The print model could not be saved as "},
    };
    frmMain& w = StartIn(false);
    PressPrint(w, [&](frmOptions& d) {
        Choose(d, {"Nirayana"});
        const std::vector<bool> chosen = Choices(d);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            messages.messages.clear();
            // The two cancelled cases return an empty path and expect no message.
            chooseFile = [&](const FileRequest&) { return c.file; };
            (c.save ? d.cmdSaveSettings : d.cmdLoadSettings)->click();
            EXPECT_EQ(Choices(d), chosen);
            if (c.message) {
                ASSERT_EQ(messages.messages.size(), 1u);
                EXPECT_EQ(messages.messages[0].rfind(c.message, 0), 0u) << messages.messages[0];
            } else {
                EXPECT_TRUE(messages.messages.empty());
            }
        }
        d.cmdCancel->click();
    });
    // The failed save must not have created the missing folder.
    EXPECT_FALSE(fs::exists(folder.Path() / "none"));
}

TEST_F(PageSelectionTest, AClickOrSpaceTurnsAnEntrysChoiceOver)
{
    frmMain& w = StartShown();
    PressPrint(w, [&](frmOptions& d) {
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        QListWidget* list = d.ListBox1;
        const QRect second = list->visualItemRect(list->item(1));
        // A click on the middle of row 1 turns its choice off; it was on from the start. Row 0
        // stays as it was.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
        EXPECT_FALSE(d.Selected(1));
        EXPECT_TRUE(d.Selected(0));
        // A click near the row's left edge turns the choice back on, so both spots toggle it.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(second.left() + 8, second.center().y()));
        EXPECT_TRUE(d.Selected(1));
        list->setFocus();
        list->setCurrentRow(3);
        // Space toggles the current row, here row 3.
        QTest::keyClick(list, Qt::Key_Space);
        EXPECT_FALSE(d.Selected(3));
        QTest::keyClick(list, Qt::Key_Space);
        EXPECT_TRUE(d.Selected(3));
        // Reset clears every row and Select chooses every row, for any number of rows.
        d.cmdReset->click();
        const std::size_t rows = PageCatalogue(false, OutputKind::Print).size();
        EXPECT_EQ(Choices(d), std::vector<bool>(rows, false));
        d.cmdSelect->click();
        EXPECT_EQ(Choices(d), std::vector<bool>(rows, true));
        d.cmdCancel->click();
    });
}

} // namespace
