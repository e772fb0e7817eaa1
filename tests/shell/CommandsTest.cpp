// The main window's commands that belong to no output run: the close
// question, the about box and the combustion note, Help, Print Setup and the
// page settings dialog.

#include "OutputFixture.h"

#include "shell/DataTransfer.h"
#include "core/Version.h"
#include "shell/Application.h"
#include "shell/SmallWindows.h"
#include "shell/TimeZones.h"
#include "shell/frmConversion.h"
#include "shell/frmConversion2.h"
#include "shell/PageList.h"
#include "shell/frmOptions.h"
#include "shell/frmPlaces.h"
#include "shell/frmSplash.h"
#include "refdata/Places.h"
#include "shell/frmSettings.h"
#include "pages/PainterSurface.h"
#include "shell/PrintJob.h"
#include "shell/StoredSettings.h"
#include "pages/PdfSheets.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QListWidget>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QTimer>
#include <QPrinter>
#include <QPushButton>
#include <QCheckBox>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QWindow>
#include <QRegularExpression>

#include <optional>

using namespace tarvik;
using namespace tarvik::testing;

namespace {

// Keeps each question's title too, and answers from a script.
class TitledQuestions : public CollectingReporter {
public:
    // Each question's title, in the order asked, alongside the base reporter's questions.
    std::vector<std::string> titles;
    Answer Ask(const std::string& text, Buttons buttons, const std::string& title) override
    {
        titles.push_back(title);
        // The base reporter still records the text and takes the next scripted answer, so the
        // scripted answers work as before.
        return CollectingReporter::Ask(text, buttons, title);
    }
};

class CommandsTest : public OutputRunTest {
protected:
    std::optional<QString> Stored(const char* key) const
    {
        // A fresh QSettings reads the file as it now stands. An absent key gives nullopt, so "not
        // written" can be told apart from a written empty value.
        QSettings store(settingsFile, QSettings::IniFormat);
        const QString name = QStringLiteral("Settings/") + QString::fromLatin1(key);
        if (!store.contains(name))
            return std::nullopt;
        return store.value(name).toString();
    }

    // Runs a menu command whose modal window the test then works in.
    template <class Window>
    void WhileOpen(QAction* command, const std::function<void(Window&)>& act)
    {
        // The fixture passes each modal dialog the program opens to whileOther. This handler
        // checks the dialog's type, shows and activates it so that key and mouse events reach it,
        // then runs act. opened confirms that exactly one dialog came up for the command.
        int opened = 0;
        whileOther = [&](QDialog& d) {
            auto* window = dynamic_cast<Window*>(&d);
            ASSERT_NE(window, nullptr);
            ++opened;
            window->show();
            window->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(window));
            QTRY_VERIFY(QApplication::activeWindow() == window);
            act(*window);
        };
        command->trigger();
        EXPECT_EQ(opened, 1);
        // Cleared because the handler captures this frame's locals; a dialog opened later must not
        // reach it.
        whileOther = nullptr;
    }

    // Chooses the paper in Print Setup, as the dialog leaves the printer
    // when the user accepts it.
    void ChoosePaper(frmMain& w, QPageSize::PageSizeId paper, QPageLayout::Orientation orientation)
    {
        // The size and orientation are set on the dialog's own printer while the dialog stands
        // open, which is what a user's choice leaves behind once accepted.
        whileOther = [&](QDialog& d) {
            auto* setup = dynamic_cast<QPageSetupDialog*>(&d);
            ASSERT_NE(setup, nullptr);
            setup->printer()->setPageSize(QPageSize(paper));
            setup->printer()->setPageOrientation(orientation);
        };
        w.mnuFilePageSetup->trigger();
        whileOther = nullptr;
    }
};

TEST_F(CommandsTest, ClosingAsksWhetherToKeepTheFourChoices)
{
    // For each answer to the settings question: whether the window closes and whether the four
    // choices are written. Cancel keeps the window open and writes nothing.
    const struct {
        const char* what;
        Answer answer;
        bool closes;
        bool stores;
    } cases[] = {
        {"Yes", Answer::Yes, true, true},
        {"No", Answer::No, true, false},
        {"Cancel", Answer::Cancel, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with no settings file, so Stored sees only what this close wrote.
        QFile::remove(settingsFile);
        TitledQuestions asked;
        ScopedReporter useIt(asked);
        frmMain& w = StartShown();
        w.cmbAyanamsa->setCurrentIndex(2);
        w.cmbCharting->setCurrentIndex(1);
        w.cmbLanguage->setCurrentIndex(0);
        w.cmbRahuKetu->setCurrentIndex(1);
        // The choices are entries of a horoscope file too: first the entries'
        // question (not to save them here), then the settings'.
        asked.answers = {Answer::No, c.answer};

        w.mnuFileExit->trigger();
        EXPECT_EQ(asked.questions,
                  (std::vector<std::string>{SaveEntriesQuestion, "Do you want to save settings ?"}));
        EXPECT_EQ(asked.titles, (std::vector<std::string>{"", "Exit Tarvik for Windows"}));
        EXPECT_EQ(w.isVisible(), !c.closes);
        // True Rahu is stored inverted against the combo's index. Index 1, Mean, is stored as "0",
        // while the True node is stored as "1", as the check after the loop shows.
        const std::pair<const char*, const char*> written[] = {
            {"Ayanamsa", "2"}, {"Charting", "1"}, {"Language", "0"}, {"True Rahu", "0"}};
        for (const auto& [key, value] : written)
            EXPECT_EQ(Stored(key), c.stores ? std::optional<QString>(QString::fromLatin1(value)) : std::nullopt) << key;
        // Nothing but the four choices.
        EXPECT_EQ(Stored("Left Margin"), std::nullopt);
        EXPECT_TRUE(asked.messages.empty());

        // After Cancel, the window and its entries remain. A second close asks both questions
        // again, which makes four questions in all.
        if (!c.closes) {
            // The entries stay, and the next close asks again.
            EXPECT_EQ(w.cmbAyanamsa->currentIndex(), 2);
            asked.answers = {Answer::No, Answer::No};
            EXPECT_TRUE(w.close());
            EXPECT_EQ(asked.questions.size(), 4u);
        }
        // Ends this window's session so that the next case starts a fresh one.
        Stop();
    }

    // The next start shows what Yes kept, and True when "True" was chosen.
    QFile::remove(settingsFile);
    frmMain& w = Start();
    w.cmbAyanamsa->setCurrentIndex(1);
    // No to the entries question, then Yes to the settings question, with the node combo left at
    // its starting choice.
    messages.answers = {Answer::No, Answer::Yes};
    w.close();
    Stop();
    EXPECT_EQ(Stored("True Rahu"), QStringLiteral("1"));
    // The next start reads the stored choices back, the True node among them.
    EXPECT_EQ(Start().Choices(), (MainChoices{1, 0, 1, true}));
}

TEST_F(CommandsTest, SettingsThatCannotBeKeptAtTheCloseAreReported)
{
    // The settings path lies inside "settings.ini/", and a plain file already holds that name, so
    // the folder cannot be made and the save fails. The close still goes ahead.
    settingsFile = QString::fromStdString(folder.File("settings.ini/inside.ini"));
    folder.Write("settings.ini", "a file where the folder would be");
    frmMain& w = StartShown();
    messages.answers = {Answer::Yes};
    EXPECT_TRUE(w.close());
    ASSERT_EQ(messages.messages.size(), 1u);
    // rfind(text, 0) can only match at position 0, so this checks the message's beginning.
    EXPECT_EQ(messages.messages[0].rfind("The settings could not be saved: the settings file ", 0), 0u)
        << messages.messages[0];
}

TEST_F(CommandsTest, TheAboutBoxClosesOnAnyCharacterOrClickAndTheNoteOnEnterOrEscape)
{
    frmMain& w = StartShown();
    // The about box closes on any key that types a character and on a click. The note closes only
    // on OK, Enter or Escape. F1 and Shift alone type no character, so neither dialog closes on
    // them.
    const struct {
        const char* what;
        std::function<void(QDialog&)> act;
        bool aboutCloses, noteCloses;
    } cases[] = {
        {"OK", [](QDialog& d) { d.findChild<QPushButton*>(QStringLiteral("Command1"))->click(); }, true, true},
        {"Enter", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Return); }, true, true},
        {"Escape", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }, true, true},
        {"a letter", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_A); }, true, false},
        {"a digit", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_7); }, true, false},
        {"F1", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_F1); }, false, false},
        {"Shift alone", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Shift); }, false, false},
        {"a click on the window", [](QDialog& d) { QTest::mouseClick(&d, Qt::LeftButton, {}, QPoint(20, 20)); }, true,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case opens both dialogs afresh through their menu entries, so the previous case's
        // close does not carry over.
        WhileOpen<frmAbout>(w.mnuAbout, [&](frmAbout& about) {
            EXPECT_EQ(about.windowTitle(), QStringLiteral("About Tarvik for Windows"));
            EXPECT_EQ(about.lblVersion->text(), QStringLiteral("Tarvik for Windows (Version %1)")
                                                    .arg(QString::fromLatin1(ProjectVersion)));
            EXPECT_EQ(about.parentWidget(), &w);
            c.act(about);
            EXPECT_EQ(about.isVisible(), !c.aboutCloses);
        });
        WhileOpen<frmCOM>(w.mnuComb, [&](frmCOM& note) {
            EXPECT_EQ(note.windowTitle(), QStringLiteral("Combustion of Planets"));
            EXPECT_EQ(note.Label1->text().toStdString(), CombustionNote);
            c.act(note);
            EXPECT_EQ(note.isVisible(), !c.noteCloses);
        });
    }
    // The note names the combustion degrees in this order, each with a degree sign.
    EXPECT_NE(std::string(CombustionNote).find("12\u00b0, 17\u00b0, 14\u00b0, 11\u00b0, 10\u00b0 and 15\u00b0"),
              std::string::npos);
}

// The title page and the about box give the project's one version and the
// licence; the about box the credits that the licences of the data ask for,
// and where the installed documents are.
TEST_F(CommandsTest, TheTitlePageAndTheAboutBoxTellTheVersionTheLicenceAndTheCredits)
{
    // Built from ProjectVersion, so the splash and the about box are held to the project's single
    // version string.
    const QString version = QStringLiteral("Tarvik for Windows (Version %1)").arg(QString::fromLatin1(ProjectVersion));
    // Joins the text of every label in the window, so a phrase is found whichever label holds it.
    const auto allText = [](const QWidget& window) {
        QString text;
        for (const QLabel* label : window.findChildren<QLabel*>())
            text += label->text() + QLatin1Char('\n');
        return text;
    };
    const QStringList licence{QStringLiteral("GNU Affero General Public License")};
    const QStringList credits{QStringLiteral("GeoNames"), QStringLiteral("CC BY 4.0"),
                              QStringLiteral("Swiss Ephemeris"), QStringLiteral("Astrodienst")};
    // Phrases that must appear nowhere in either window.
    const QStringList refused{QStringLiteral("without permission"), QStringLiteral("protected by copyright law")};

    frmSplash splash(0);
    EXPECT_EQ(splash.lblVersion->text(), version);
    frmMain& w = StartShown();
    ScratchFolder prefix;
    for (const bool installed : {false, true}) {
        SCOPED_TRACE(installed ? "installed" : "a build");
        if (installed) {
            prefix.Write("share/doc/tarvik/copyright", "the licences");
            // ProgramFolder points into the prefix's share folder; the documents folder is looked
            // for from there.
            Program().ProgramFolder = prefix.File("share/tarvik");
        }
        WhileOpen<frmAbout>(w.mnuAbout, [&](frmAbout& about) {
            EXPECT_EQ(about.lblVersion->text(), version);
            EXPECT_TRUE(about.lblCredits->openExternalLinks());
            const QString text = allText(about);
            for (const QString& s : licence + credits)
                EXPECT_TRUE(text.contains(s)) << s.toStdString();
            for (const QString& s : refused)
                EXPECT_FALSE(text.contains(s)) << s.toStdString();
            EXPECT_EQ(about.lblCredits->text().contains(QString::fromStdString(prefix.File("share/doc/tarvik"))),
                      installed);
            // Accepting closes the dialog, so the menu command's trigger returns.
            about.accept();
        });
    }
    const QString title = allText(splash);
    for (const QString& s : licence)
        EXPECT_TRUE(title.contains(s)) << s.toStdString();
    for (const QString& s : refused)
        EXPECT_FALSE(title.contains(s)) << s.toStdString();
}

// The desktop knows the program by its desktop entry, and every window shows
// its icon.
TEST_F(CommandsTest, TheWindowsCarryTheProgramsIconAndDesktopEntry)
{
    // Sets the desktop file name and version on the running application. The icon must also be
    // compiled into the resources, or its pixmap comes back null.
    PrepareApplication();
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("tarvik"));
    EXPECT_EQ(QCoreApplication::applicationVersion(), QString::fromLatin1(ProjectVersion));
    const QIcon builtIn(QStringLiteral(":/icons/tarvik.svg"));
    ASSERT_FALSE(builtIn.pixmap(32).isNull()) << "the icon is not built into the program";
    frmMain& w = StartShown();
    // QIcon has no equality, so rendered 32-pixel images are compared.
    EXPECT_EQ(w.windowIcon().pixmap(32).toImage(), ProgramIcon().pixmap(32).toImage());
    EXPECT_FALSE(w.windowIcon().pixmap(32).isNull());
}

TEST_F(CommandsTest, HelpAndPrintSetupChangeNothing)
{
    frmMain& w = StartShown();
    const HoroscopeEntries before = w.Entries();
    // Help only reports that there is no help file; shown stays 0 because no output window opens.
    w.mnuContents->trigger();
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].rfind("Tarvik has no help file", 0), 0u);
    EXPECT_EQ(shown, 0);

    // A page-setup dialog for the program's printer, with no Print button.
    int setups = 0;
    // The dialog must be titled Page Setup, be owned by the main window and work on the program's
    // one printer. It must also have no button whose text contains "Print" once its "&" is
    // removed.
    whileOther = [&](QDialog& d) {
        auto* setup = dynamic_cast<QPageSetupDialog*>(&d);
        ASSERT_NE(setup, nullptr);
        ++setups;
        EXPECT_EQ(setup->windowTitle(), QStringLiteral("Page Setup"));
        EXPECT_EQ(setup->parentWidget(), &w);
        EXPECT_EQ(setup->printer(), &ShellPrinter());
        for (const QPushButton* button : setup->findChildren<QPushButton*>())
            EXPECT_FALSE(button->text().remove(u'&').contains(QLatin1String("Print"))) << button->text().toStdString();
    };
    w.mnuFilePageSetup->trigger();
    EXPECT_EQ(setups, 1);
    // Page Setup never goes through the print dialog's hook.
    EXPECT_TRUE(choosePrinterTitles.empty());
    EXPECT_EQ(messages.messages.size(), 1u);
    // Comparing the entries shows that neither command changed anything typed in the window.
    EXPECT_EQ(w.Entries(), before);
}

// The paper and orientation chosen in Print Setup are those of the next
// print jobs, whichever command prints.
TEST_F(CommandsTest, ThePaperChosenInPrintSetupIsThePaperOfTheNextJobs)
{
    QPrinter& printer = ShellPrinter();
    // The printer is shared across tests, so its layout is saved here and put back at the end.
    const QPageLayout before = printer.pageLayout();
    const struct {
        const char* what;
        QPageSize::PageSizeId paper;
        QPageLayout::Orientation orientation;
        // Sheet size in PDF points, 72 to the inch. Letter is 8.5 by 11 inches, which is 612 by
        // 792 points. A4 is 210 by 297 mm, which is 595.3 by 841.9 points, swapped for landscape.
        QSizeF points;
    } cases[] = {
        {"Letter", QPageSize::Letter, QPageLayout::Portrait, {612, 792}},
        {"A4 landscape", QPageSize::A4, QPageLayout::Landscape, {841.9, 595.3}},
        {"Legal", QPageSize::Legal, QPageLayout::Portrait, {612, 1008}},
        {"A4", QPageSize::A4, QPageLayout::Portrait, {595.3, 841.9}},
    };
    frmMain& w = StartShown();
    const QString pdf = QString::fromStdString(folder.File("job.pdf"));
    // Stands for the user's print dialog: output goes to a PDF file, and true means the dialog was
    // accepted.
    choosePrinter = [&](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
        return true;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ChoosePaper(w, c.paper, c.orientation);
        // Both print paths: a whole run through the Output menu and its page list, and Print on
        // the preview.
        for (const bool wholeRun : {false, true}) {
            QFile::remove(pdf);
            if (wholeRun) {
                // The page list is reset, only its first entry is selected, and OK is pressed, so
                // the run prints one page.
                whileOther = [](QDialog& d) {
                    auto& pages = dynamic_cast<frmOptions&>(d);
                    pages.cmdReset->click();
                    pages.SetSelected(0, true);
                    pages.cmdOK->click();
                };
                w.mnuOutput[1]->trigger();
                whileOther = nullptr;
            } else {
                whileShown = [](prPreview& p) { p.cmdPrint->click(); };
                ASSERT_TRUE(PressPreview(w));
                whileShown = nullptr;
            }
            const QSizeF sheet = PdfSheetSize(pdf);
            // The half-point tolerance covers millimetre papers whose point sizes are not whole,
            // such as A4's 595.28.
            EXPECT_NEAR(sheet.width(), c.points.width(), 0.5) << (wholeRun ? "Print" : "Print this page");
            EXPECT_NEAR(sheet.height(), c.points.height(), 0.5) << (wholeRun ? "Print" : "Print this page");
        }
    }
    // Google Test streams the message only when the expectation fails, so front() is read only
    // when there is a message.
    EXPECT_TRUE(messages.messages.empty()) << messages.messages.front();
    printer.setPageLayout(before);
}

// The paper and orientation of Print Setup are kept with the settings when
// they are saved at the end, and are the paper of the next start's jobs, on
// the printer and in PDF files; a stored paper the program does not know
// leaves the printer's own.
TEST_F(CommandsTest, ThePaperOfPrintSetupIsKeptWithTheSettingsForTheNextStart)
{
    QPrinter& printer = ShellPrinter();
    const QPageLayout before = printer.pageLayout();
    // The printer's own margins on A4 portrait, set before each start as the paper the printer has
    // until the settings are read.
    const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, before.margins());
    const struct {
        const char* what;
        QPageSize::PageSizeId paper;
        QPageLayout::Orientation orientation;
        const char* storedPaper;
        const char* storedOrientation;
        QSizeF points;
    } cases[] = {
        {"Letter", QPageSize::Letter, QPageLayout::Portrait, "Letter", "Portrait", {612, 792}},
        {"Legal landscape", QPageSize::Legal, QPageLayout::Landscape, "Legal", "Landscape", {1008, 612}},
        {"A5", QPageSize::A5, QPageLayout::Portrait, "A5", "Portrait", {419.5, 595.3}},
    };
    const QString pdf = QString::fromStdString(folder.File("job.pdf"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Reset before each case, so a pass cannot come from the paper the previous case left.
        printer.setPageLayout(a4);
        {
            // StartShown's window goes straight into ChoosePaper; the fixture's window member
            // keeps it for the unload that follows.
            ChoosePaper(StartShown(), c.paper, c.orientation);
            frmMain& w = *window;
            messages.answers = {Answer::Yes};
            bool cancel = false;
            // Answering Yes saves the settings, and cancel stays false, so the unload goes ahead.
            w.Form_Unload(cancel);
            ASSERT_FALSE(cancel);
        }
        // Legal landscape is stored as "Legal" plus "Landscape", and it prints as 14 by 8.5
        // inches, which is 1008 by 612 points.
        const QSettings stored(settingsFile, QSettings::IniFormat);
        EXPECT_EQ(stored.value(QStringLiteral("Settings/Paper Size")).toString(), QLatin1String(c.storedPaper));
        EXPECT_EQ(stored.value(QStringLiteral("Settings/Orientation")).toString(),
                  QLatin1String(c.storedOrientation));
        // Ends the session without Stop, so the next StartShown is a fresh start that reads the
        // file.
        window.reset();
        CloseReferenceDatabases();

        // The next start: the printer is back at its own paper until the
        // settings are read.
        printer.setPageLayout(a4);
        frmMain& w = StartShown();
        // By the time the window is shown, the stored paper has replaced the A4 set just before.
        EXPECT_EQ(printer.pageLayout().pageSize().id(), c.paper);
        EXPECT_EQ(printer.pageLayout().orientation(), c.orientation);
        choosePrinter = [&](QPrinter& p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
            return true;
        };
        QFile::remove(pdf);
        whileShown = [](prPreview& p) { p.cmdPrint->click(); };
        ASSERT_TRUE(PressPreview(w));
        whileShown = nullptr;
        // Refuses any later print, so a stray job cannot overwrite the checked PDF.
        choosePrinter = [](QPrinter&) { return false; };
        const QSizeF sheet = PdfSheetSize(pdf);
        EXPECT_NEAR(sheet.width(), c.points.width(), 0.5);
        EXPECT_NEAR(sheet.height(), c.points.height(), 0.5);
        window.reset();
        CloseReferenceDatabases();
    }

    // Stored values the program does not know change nothing.
    StoreSetting(QStringLiteral("Paper Size"), QStringLiteral("Napkin"));
    StoreSetting(QStringLiteral("Orientation"), QStringLiteral("Sideways"));
    printer.setPageLayout(a4);
    Start();
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A4);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
    EXPECT_TRUE(messages.messages.empty()) << messages.messages.front();
    printer.setPageLayout(before);
}

namespace {

// Takes the print dialog when it comes up, as a user pressing Print does,
// without opening its properties.
class PrintDialogTaker : public QObject {
public:
    // How many print dialogs were accepted. Each print below expects exactly one.
    int taken = 0;
    PrintDialogTaker()
    {
        // Every 20 ms, checks whether the active modal widget is a QPrintDialog and accepts it.
        // The timer still fires inside the dialog's own event loop, which is what lets this reach
        // a modal dialog.
        connect(&timer_, &QTimer::timeout, this, [this] {
            if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
                ++taken;
                dialog->accept();
            }
        });
        timer_.start(20);
    }

private:
    // Owned by the taker, so polling stops when the taker goes out of scope at the end of each
    // pass.
    QTimer timer_;
};

// Chooses a paper of the user's own measure and margins in Print Setup's
// boxes, in millimetres, and takes the dialog, as a user does.
void ChooseOwnPaper(QDialog& d, QSizeF paper, double margin)
{
    auto* setup = dynamic_cast<QPageSetupDialog*>(&d);
    ASSERT_NE(setup, nullptr);
    // Qt's page setup widgets are found by their object names. The search fails, and the test
    // stops, if any is missing.
    auto* units = setup->findChild<QComboBox*>(QStringLiteral("unitCombo"));
    auto* papers = setup->findChild<QComboBox*>(QStringLiteral("pageSizeCombo"));
    ASSERT_TRUE(units && papers);
    units->setCurrentIndex(units->findData(QVariant::fromValue(QPageLayout::Millimeter)));
    // setCurrentIndex does not emit activated, which is emitted on user interaction. It is emitted
    // here so the dialog converts its boxes to millimetres.
    emit units->activated(units->currentIndex());
    // Selects the size entry that carries no item data. When there are several, the loop leaves
    // the last one selected.
    for (int i = 0; i < papers->count(); ++i)
        if (!papers->itemData(i).isValid())
            papers->setCurrentIndex(i);
    setup->findChild<QDoubleSpinBox*>(QStringLiteral("pageWidth"))->setValue(paper.width());
    setup->findChild<QDoubleSpinBox*>(QStringLiteral("pageHeight"))->setValue(paper.height());
    for (const char* side : {"leftMargin", "topMargin", "rightMargin", "bottomMargin"})
        setup->findChild<QDoubleSpinBox*>(QString::fromLatin1(side))->setValue(margin);
    // Accept is queued until exec's event loop runs, so the dialog accepts its values as a user's
    // OK would.
    QTimer::singleShot(0, setup, &QDialog::accept);
    setup->exec();
}

} // namespace

// A paper of the user's own measure chosen in Print Setup's boxes is the
// paper of "Print this page" and of a whole run through the print dialog
// (taken as it comes up: Qt's dialog would put the first of its named
// papers, Letter, in its place); Print Setup opened again shows it and
// keeps it; the settings kept at the end hold it and its margins, and the
// next start prints on it. Its margins move the page: no word of it within
// them.
TEST_F(CommandsTest, APaperOfTheUsersOwnMeasureIsPrintedOnAndKept)
{
    QPrinter& printer = ShellPrinter();
    const QPageLayout before = printer.pageLayout();
    const QString pdf = QString::fromStdString(folder.File("own.pdf"));
    // Points per millimetre, about 2.835; a 200 mm width is about 566.9 points.
    constexpr double mm = 72 / 25.4;
    // The program's print dialog, not the fixture's script.
    const auto realPrintDialog = [this] {
        return DialogScript{.showModal =
                                [this](QDialog& d) {
                                    ++shown;
                                    if (auto* preview = dynamic_cast<prPreview*>(&d)) {
                                        StandInState(preview->Run());
                                        if (whileShown)
                                            whileShown(*preview);
                                    } else if (whileOther) {
                                        whileOther(d);
                                    }
                                },
                            .choosePrinter = {},
                            .chooseFile = {}};
    };
    const struct {
        QSizeF paper;     // millimetres
        double margin;    // millimetres
        QSizeF points;    // the sheet
    } cases[] = {
        {{200, 150}, 30, {200 * mm, 150 * mm}},
        {{250, 300}, 12, {250 * mm, 300 * mm}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.paper.width());
        QFile::remove(settingsFile);
        {
            frmMain& w = StartShown();
            // The first Page Setup chooses the paper. The second is accepted unchanged, and the
            // checks after it show that reopening kept the custom size and margins.
            whileOther = [&](QDialog& d) { ChooseOwnPaper(d, c.paper, c.margin); };
            w.mnuFilePageSetup->trigger();
            // Opened again and taken as it shows.
            whileOther = [](QDialog& d) {
                QTimer::singleShot(0, &d, &QDialog::accept);
                d.exec();
            };
            w.mnuFilePageSetup->trigger();
            whileOther = nullptr;
            EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::Custom);
            EXPECT_NEAR(printer.pageLayout().fullRect(QPageLayout::Millimeter).width(), c.paper.width(), 0.01);
            EXPECT_NEAR(printer.pageLayout().margins(QPageLayout::Millimeter).left(), c.margin, 0.01);

            // PDF output is set on the printer itself, since the real print dialog takes the place
            // of the choosePrinter hook.
            printer.setOutputFormat(QPrinter::PdfFormat);
            for (const bool wholeRun : {false, true}) {
                SCOPED_TRACE(wholeRun ? "Print" : "Print this page");
                printer.setOutputFileName(pdf);
                QFile::remove(pdf);
                // The real script lasts only for this pass. The taker, made after it, accepts the
                // one print dialog.
                const ScopedDialogScript real(realPrintDialog());
                const PrintDialogTaker taker;
                if (wholeRun) {
                    whileOther = [](QDialog& d) {
                        auto& pages = dynamic_cast<frmOptions&>(d);
                        pages.cmdReset->click();
                        pages.SetSelected(0, true);
                        pages.cmdOK->click();
                    };
                    w.mnuOutput[1]->trigger();
                    whileOther = nullptr;
                } else {
                    whileShown = [](prPreview& p) { p.cmdPrint->click(); };
                    ASSERT_TRUE(PressPreview(w));
                    whileShown = nullptr;
                }
                EXPECT_EQ(taker.taken, 1);
                const PdfSheetWords found = WordsOfPdf(pdf);
                ASSERT_EQ(found.sheets.size(), 1u);
                EXPECT_NEAR(found.sheets[0].width(), c.points.width(), 0.5);
                EXPECT_NEAR(found.sheets[0].height(), c.points.height(), 0.5);
                ASSERT_FALSE(found.words.empty());
                // Every word box must stay at least the margin away from all four sheet edges; 30
                // mm is about 85.04 points, less the 0.05 tolerance.
                for (const PdfWord& word : found.words)
                    EXPECT_GE(std::min({word.box.left(), word.box.top(), c.points.width() - word.box.right(),
                                        c.points.height() - word.box.bottom()}),
                              c.margin * mm - 0.05)
                        << word.text.toStdString();
            }
            messages.answers = {Answer::Yes};
            bool cancel = false;
            w.Form_Unload(cancel);
        }
        // value_or keeps the check meaningful when the key is absent; the stored form starts with
        // "Custom.".
        EXPECT_TRUE(Stored("Paper Size").value_or("").startsWith("Custom.")) << Stored("Paper Size")->toStdString();
        window.reset();
        CloseReferenceDatabases();

        // The next start: the printer is back at its own paper until the
        // settings are read.
        printer.setPageLayout(before);
        StartShown();
        // After the restart, the custom size, its height and its top margin all come from the
        // stored settings.
        EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::Custom);
        EXPECT_NEAR(printer.pageLayout().fullRect(QPageLayout::Millimeter).height(), c.paper.height(), 0.01);
        EXPECT_NEAR(printer.pageLayout().margins(QPageLayout::Millimeter).top(), c.margin, 0.01);
        window.reset();
        CloseReferenceDatabases();
    }
    EXPECT_TRUE(messages.messages.empty()) << messages.messages.front();
    printer.setPageLayout(before);
}

// Each form a stored paper takes: a named paper, one of the user's own
// measure with its unit's letters as Qt names it, or in points as earlier
// versions kept it; margins in millimetres. What names no paper, or margins
// the paper cannot hold, leaves the layout's own.
TEST_F(CommandsTest, AStoredPaperIsReadInEachOfItsForms)
{
    // QPageLayout's constructor takes margins in points, so 10 points here is 10 × 25.4 / 72 =
    // 3.53 mm. That is the margin expected whenever the stored margins are not taken.
    const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10));
    const struct {
        const char* paper;
        const char* margins;
        QSizeF millimetres;   // the paper read, portrait
        QMarginsF kept;       // millimetres
    } cases[] = {
        {"Letter", "", {215.9, 279.4}, QMarginsF(3.53, 3.53, 3.53, 3.53)},
        {"Custom.200x150mm", "30.00 20.00 10.00 5.00", {200, 150}, QMarginsF(30, 20, 10, 5)},
        {"Custom.612x792", "5 5 5 5", {215.9, 279.4}, QMarginsF(5, 5, 5, 5)},
        {"Custom.8.5x11in", "", {215.9, 279.4}, QMarginsF(3.53, 3.53, 3.53, 3.53)},
        {"Custom.200x150furlongs", "", {210, 297}, QMarginsF(3.53, 3.53, 3.53, 3.53)},
        {"Custom.1x1mm", "", {210, 297}, QMarginsF(3.53, 3.53, 3.53, 3.53)},
        {"A5", "200 5 5 5", {148, 210}, QMarginsF(3.53, 3.53, 3.53, 3.53)},
        {"A5", "five 5 5 5", {148, 210}, QMarginsF(3.53, 3.53, 3.53, 3.53)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.paper) + " / " + c.margins);
        QFile::remove(settingsFile);
        StoreSetting(QStringLiteral("Paper Size"), QString::fromLatin1(c.paper));
        StoreSetting(QStringLiteral("Paper Margins"), QString::fromLatin1(c.margins));
        QSettings store(settingsFile, QSettings::IniFormat);
        // Builds the layout from a4 and the stored keys. The stored margins are read in the order
        // left, top, right, bottom, as the checks compare them.
        const QPageLayout read = StoredPaper(store, a4);
        const QRectF paper = read.fullRect(QPageLayout::Millimeter);
        EXPECT_NEAR(paper.width(), c.millimetres.width(), 0.5);
        EXPECT_NEAR(paper.height(), c.millimetres.height(), 0.5);
        const QMarginsF margins = read.margins(QPageLayout::Millimeter);
        EXPECT_NEAR(margins.left(), c.kept.left(), 0.01);
        EXPECT_NEAR(margins.top(), c.kept.top(), 0.01);
        EXPECT_NEAR(margins.right(), c.kept.right(), 0.01);
        EXPECT_NEAR(margins.bottom(), c.kept.bottom(), 0.01);
    }
}

TEST_F(CommandsTest, TheSettingsDialogShowsTheSettingsInEffectAndOkStoresThem)
{
    // Stored before the start: the dialog must show these two values, and the rest at the values
    // in effect.
    StoreSetting(QStringLiteral("Owner Address"), QStringLiteral("12 Mall Road"));
    StoreSetting(QStringLiteral("Left Margin"), QStringLiteral("0.75"));
    frmMain& w = StartShown();
    WhileOpen<frmSettings>(w.mnuSettings, [&](frmSettings& s) {
        EXPECT_EQ(s.windowTitle(), QStringLiteral("Settings"));
        EXPECT_EQ(s.txtLMargin->text(), QStringLiteral("0.75"));
        EXPECT_EQ(s.txtTMargin->text(), QStringLiteral("0.7"));
        EXPECT_EQ(s.txtFooterTop->text(), QStringLiteral("10.5"));
        EXPECT_TRUE(s.chkPrint->isChecked());
        EXPECT_TRUE(s.txtPicture->text().endsWith(QStringLiteral("/swastik.wmf")));
        EXPECT_EQ(s.txtName->text(), QStringLiteral("Velmora"));
        EXPECT_EQ(s.txtAddr->text(), QStringLiteral("12 Mall Road"));
        EXPECT_EQ(s.txtPhones->text(), QString());
        EXPECT_EQ(s.cmbRahuKetu->currentText(), QStringLiteral("True"));
        EXPECT_FALSE(s.Picture1->pixmap().isNull());

        // Every box is changed, and OK both stores them and applies them to this session's Config.
        s.txtLMargin->setText(QStringLiteral("2"));
        s.txtTMargin->setText(QStringLiteral("0.50"));
        s.txtFooterTop->setText(QStringLiteral("11"));
        s.chkPrint->setChecked(false);
        s.txtName->setText(QStringLiteral("Sharma Jyotish, Agra"));
        s.txtPhones->setText(QStringLiteral("0562 123456"));
        s.cmbRahuKetu->setCurrentIndex(1);
        s.cmdOK->click();
        EXPECT_FALSE(s.isVisible());
    });
    // Border "0" follows the cleared check box, and True Rahu "0" follows index 1. Owner Address
    // is written although it was not edited.
    const std::pair<const char*, const char*> stored[] = {
        {"Left Margin", "2"}, {"Top Margin", "0.50"}, {"Footer Top Margin", "11"}, {"Border", "0"},
        {"Owner Name", "Sharma Jyotish, Agra"}, {"Owner Address", "12 Mall Road"}, {"Owner Phones", "0562 123456"},
        {"True Rahu", "0"}};
    for (const auto& [key, value] : stored)
        EXPECT_EQ(Stored(key), QString::fromLatin1(value)) << key;
    // Margins are kept in twips, 1440 to the inch: 2 inches is 2880 twips and 0.50 inches is 720.
    EXPECT_EQ(Config().LeftMarginTwips, 2880);
    EXPECT_EQ(Config().TopMarginTwips, 720);
    EXPECT_FALSE(Config().PrintBorder);
    EXPECT_EQ(Config().OwnerLines[3], "0562 123456");
    // The node choice holds for this session too.
    EXPECT_EQ(w.cmbRahuKetu->currentText(), QStringLiteral("Mean"));
    EXPECT_FALSE(w.Choices().trueNode);
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(CommandsTest, TheSettingsDialogRefusesWhatItCannotStoreAndCancelKeepsEverything)
{
    frmMain& w = StartShown();
    const Settings before = Config();
    // Nothing written to the file and Config as it was before the dialog.
    const auto unchanged = [&] {
        EXPECT_EQ(Stored("Left Margin"), std::nullopt);
        EXPECT_EQ(Config().LeftMarginTwips, before.LeftMarginTwips);
        EXPECT_EQ(Config().FooterTop, before.FooterTop);
        EXPECT_EQ(Config().OwnerLines, before.OwnerLines);
    };

    // Typed and left: the box shows the value in effect again, with the rule.
    WhileOpen<frmSettings>(w.mnuSettings, [&](frmSettings& s) {
        // Each row types into a box, then leaves it with Tab. A refused value, such as 2.5 for a
        // margin of 0 to 2 inches, puts the value in effect back, gives one message and keeps the
        // focus. A taken value stays and lets the focus move on.
        const struct {
            QLineEdit* box;
            const char* typed;
            const char* shown;
            bool told;
        } leaving[] = {
            {s.txtLMargin, "2.5", "1", true},  {s.txtLMargin, "2", "2", false},
            {s.txtTMargin, "x", "0.7", true},  {s.txtFooterTop, "9", "10.21", true},
            {s.txtFooterTop, "11.5", "11.5", false},
        };
        for (const auto& l : leaving) {
            SCOPED_TRACE(l.typed);
            // Cleared for each row, so the count covers only this leaving.
            messages.messages.clear();
            l.box->setFocus();
            l.box->setText(QString::fromLatin1(l.typed));
            QTest::keyClick(l.box, Qt::Key_Tab);
            // Lets queued focus and validation events run before the checks.
            Settle();
            EXPECT_EQ(l.box->text(), QString::fromLatin1(l.shown));
            EXPECT_EQ(messages.messages.size(), l.told ? 1u : 0u);
            // A refused box has the focus back; one taken lets it go on.
            EXPECT_EQ(QApplication::focusWidget() == l.box, l.told);
        }
        s.cmdCancel->click();
        EXPECT_FALSE(s.isVisible());
    });
    unchanged();

    // OK with the focus still in the box: refused, named, and the box keeps the focus.
    WhileOpen<frmSettings>(w.mnuSettings, [&](frmSettings& s) {
        s.txtName->setText(QStringLiteral("Someone Else"));
        s.txtLMargin->setFocus();
        s.txtLMargin->setText(QStringLiteral("2.5"));
        messages.messages.clear();
        // Return presses the default OK button. The focused box is still checked and refused, the
        // dialog stays open, and the typed text is left as it was, unlike leaving by Tab.
        QTest::keyClick(s.txtLMargin, Qt::Key_Return);   // the default button
        Settle();
        EXPECT_EQ(messages.messages, std::vector<std::string>{"The left margin is a number of inches from 0 to 2."});
        EXPECT_TRUE(s.isVisible());
        EXPECT_EQ(QApplication::focusWidget(), s.txtLMargin);
        EXPECT_EQ(s.txtLMargin->text(), QStringLiteral("2.5"));
        s.cmdCancel->click();
    });
    // The name typed before Cancel is not kept either.
    unchanged();
}

TEST_F(CommandsTest, ABorderPictureIsTakenOnlyWhenItCanBeRead)
{
    // good is a real PNG, while broken has a bitmap's name but bytes that are no bitmap.
    QImage picture(40, 60, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString good = QString::fromStdString(folder.File("om.png"));
    ASSERT_TRUE(picture.save(good));
    folder.Write("broken.bmp", "BM not really");
    const QString broken = QString::fromStdString(folder.File("broken.bmp"));

    frmMain& w = StartShown();
    WhileOpen<frmSettings>(w.mnuSettings, [&](frmSettings& s) {
        const QString before = s.txtPicture->text();
        const QImage shownBefore = s.Picture1->pixmap().toImage();
        // An empty choice, as from a cancelled file dialog, changes nothing and says nothing. The
        // unreadable file also changes nothing but gives one message.
        for (const QString& chosen : {QString(), broken}) {
            messages.messages.clear();
            chooseFile = [&](const FileRequest&) { return chosen; };
            s.Command1->click();
            EXPECT_EQ(s.txtPicture->text(), before);
            EXPECT_EQ(s.Picture1->pixmap().toImage(), shownBefore);
            EXPECT_EQ(messages.messages.size(), chosen.isEmpty() ? 0u : 1u);
        }
        ASSERT_FALSE(fileRequests.empty());
        EXPECT_EQ(fileRequests.back().kind, FileRequest::Kind::Open);
        // The file dialog opens in the folder of the last chosen file, with a trailing slash.
        EXPECT_EQ(fileRequests.back().folder, QString::fromStdString(folder.Path().string()) + u'/');
        // Only what a border can be drawn from is offered, all of it first.
        const QString filter = fileRequests.back().filter;
        EXPECT_TRUE(filter.startsWith(QStringLiteral("Pictures ("))) << filter.toStdString();
        // Matches "*.ext" or "*.*" in the filter. Each extension found must be svg or a format
        // QImageReader reads, there must be at least four, and no bare "(*)" pattern may be
        // offered.
        static const QRegularExpression pattern(QStringLiteral(R"(\*\.(\w+|\*))"));
        int patterns = 0;
        for (const QRegularExpressionMatch& m : pattern.globalMatch(filter)) {
            const QString ext = m.captured(1).toLower();
            ++patterns;
            EXPECT_TRUE(ext == u"svg" || QImageReader::supportedImageFormats().contains(ext.toLatin1()))
                << ext.toStdString();
        }
        EXPECT_GE(patterns, 4);
        EXPECT_TRUE(filter.contains(QStringLiteral("*.png")));
        EXPECT_FALSE(filter.contains(QStringLiteral("(*)")));

        chooseFile = [&](const FileRequest&) { return good; };
        s.Command1->click();
        EXPECT_EQ(s.txtPicture->text(), good);
        EXPECT_NE(s.Picture1->pixmap().toImage(), shownBefore);

        // A path typed by hand is read at OK.
        s.txtPicture->setText(broken);
        messages.messages.clear();
        // OK reads the typed path. An unreadable picture keeps the dialog open with one message,
        // and the good path then closes it.
        s.cmdOK->click();
        EXPECT_TRUE(s.isVisible());
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_NE(messages.messages[0].find("cannot be read"), std::string::npos);
        s.txtPicture->setText(good);
        s.cmdOK->click();
        EXPECT_FALSE(s.isVisible());
    });
    // After OK, both this session's Config and the file hold the good picture's path.
    EXPECT_EQ(Config().BorderFile, good.toStdString());
    EXPECT_EQ(Stored("Border File"), good);
}

// The sample sheet shows the chosen picture where the pages paint it: in
// the border's rectangle, the same for a picture larger than the sheet and
// for a small one.
TEST_F(CommandsTest, TheSettingsSampleFitsABorderPictureOfAnySize)
{
    struct Case { const char* name; int width, height; };
    // A picture larger than the sample and a small one must land in the same rectangle.
    const Case cases[] = {{"large.png", 850, 1200}, {"small.png", 40, 60}};
    frmMain& w = StartShown();
    // The border's rectangle on the sample, in its pixels (18 to the inch),
    // where the pages stand on the preview's sheet.
    constexpr double PixelsPerTwip = 18.0 / 1440;
    // The page's origin on an 18-pixel-per-inch image. The rectangle starts 500 twips in from that
    // origin, which is 6.25 pixels, and is 10600 by 14500 twips, which is 132.5 by 181.25 pixels.
    const PagePlacement place = ImageSurface(18, PageLayoutOf(OutputRun(), Config())).Placed();
    const QRectF expected((place.x0 + 500) * PixelsPerTwip, (place.y0 + 500) * PixelsPerTwip, 10600 * PixelsPerTwip,
                          14500 * PixelsPerTwip);

    WhileOpen<frmSettings>(w.mnuSettings, [&](frmSettings& s) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            QImage picture(c.width, c.height, QImage::Format_RGB32);
            picture.fill(Qt::red);
            const QString file = QString::fromStdString(folder.File(c.name));
            ASSERT_TRUE(picture.save(file));
            chooseFile = [&](const FileRequest&) { return file; };
            s.Command1->click();
            ASSERT_EQ(s.txtPicture->text(), file);

            // Converted to RGB32 so every pixel reads the same way. The box around every strongly
            // red pixel is then built from one-pixel rectangles.
            const QImage shown = s.Picture1->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
            QRect red;
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x) {
                    const QColor p = shown.pixelColor(x, y);
                    if (p.red() > 128 && p.green() < 128 && p.blue() < 128)
                        red |= QRect(x, y, 1, 1);
                }
            ASSERT_FALSE(red.isEmpty());
            EXPECT_NEAR(red.left(), expected.left(), 1.5);
            EXPECT_NEAR(red.top(), expected.top(), 1.5);
            // QRect's right() is left + width − 1, so adding 1 gives the outer edge that QRectF's
            // right() means.
            EXPECT_NEAR(red.right() + 1, expected.right(), 1.5);
            EXPECT_NEAR(red.bottom() + 1, expected.bottom(), 1.5);
        }
        s.cmdCancel->click();
    });
}

// A user's first session: the preview moved by the window manager (not by
// the program) opens again where it was left, in that session and the next.
TEST_F(CommandsTest, ThePreviewMovedInTheFirstSessionOpensWhereItWasLeft)
{
    const QPoint moved(50, 40);
    frmMain& w = StartShown();
    QPoint shownAt;
    // The first opening shows wherever the window system put the preview. If that is not already
    // the target point, the preview is moved through its window handle, as a window manager does,
    // and not by a widget move.
    whileShown = [&](prPreview& p) {
        p.show();
        Settle();
        shownAt = p.geometry().topLeft();
        if (shownAt != moved) {
            p.windowHandle()->setPosition(moved);
            Settle();
            ASSERT_EQ(p.geometry().topLeft(), moved);
        }
        p.hide();
    };
    ASSERT_TRUE(PressPreview(w));
    EXPECT_NE(shownAt, moved) << "the first opening is the window system's choice";
    // The second opening must appear where the first was left.
    ASSERT_TRUE(PressPreview(w));
    EXPECT_EQ(shownAt, moved);
    // No to the settings question; the place is kept anyway, and the next start opens the preview
    // there.
    messages.answers = {Answer::No};
    EXPECT_TRUE(w.close());
    Stop();
    frmMain& again = StartShown();
    ASSERT_TRUE(PressPreview(again));
    EXPECT_EQ(shownAt, moved);
}

} // namespace

namespace {

// The letter after "&" in a caption, lower case; none when it has none.
QChar Mnemonic(const QString& caption)
{
    // Only the first "&" counts: "&File" gives 'f', and a caption ending in "&" gives a null
    // QChar.
    const qsizetype at = caption.indexOf(u'&');
    return at >= 0 && at + 1 < caption.size() ? caption[at + 1].toLower() : QChar();
}

TEST_F(CommandsTest, EachAltLetterOfTheWindowHasOneTargetAndTheKeysReachIt)
{
    frmMain& w = StartShown();
    // What Alt and a letter reach from anywhere in the window: the menus,
    // the tabs and the buttons.
    QStringList captions;
    // The menu bar's entries, the tabs and the two buttons share one Alt scope, reachable from
    // anywhere in the window.
    for (QAction* a : w.menuBar()->actions())
        captions << a->text();
    for (int k = 0; k < w.SSTab1->count(); ++k)
        captions << w.SSTab1->tabText(k);
    captions << w.Command1->text() << w.Command2->text();
    QSet<QChar> letters;
    for (const QString& caption : captions) {
        const QChar letter = Mnemonic(caption);
        ASSERT_FALSE(letter.isNull()) << caption.toStdString();
        EXPECT_FALSE(letters.contains(letter)) << caption.toStdString();
        letters.insert(letter);
    }
    // Every entry of the File menu has a letter of its own too.
    QSet<QChar> fileLetters;
    // The first menu-bar entry is taken as the File menu. Its nine entries, separators aside, must
    // have distinct letters.
    QMenu* file = w.menuBar()->actions().front()->menu();
    ASSERT_NE(file, nullptr);
    for (QAction* a : file->actions()) {
        if (a->isSeparator())
            continue;
        const QChar letter = Mnemonic(a->text());
        EXPECT_FALSE(letter.isNull()) << a->text().toStdString();
        EXPECT_FALSE(fileLetters.contains(letter)) << a->text().toStdString();
        fileLetters.insert(letter);
    }
    EXPECT_EQ(fileLetters.size(), 9);
    EXPECT_EQ(w.mnuFileSaveAs->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));

    // By the keys: Alt+M and Alt+O switch the tabs, Alt+H opens Help alone.
    w.txtName[0]->setFocus();
    Settle();
    // Alt+M switches to the match-making tab and Alt+O switches back. With the second tab current,
    // Alt+H must open the menu and leave the tab alone.
    QTest::keyClick(w.txtName[0], Qt::Key_M, Qt::AltModifier);
    Settle();
    EXPECT_TRUE(w.MatchMakingMode());
    QTest::keyClick(w.txtName[0], Qt::Key_O, Qt::AltModifier);
    Settle();
    EXPECT_FALSE(w.MatchMakingMode());
    EXPECT_EQ(w.SSTab1->currentIndex(), 0);
    // The third menu-bar entry is the menu that Alt+H must open.
    QMenu* help = w.menuBar()->actions()[2]->menu();
    ASSERT_NE(help, nullptr);
    w.SSTab1->setCurrentIndex(1);
    w.txtName[0]->setFocus();
    Settle();
    QTest::keyClick(w.txtName[0], Qt::Key_H, Qt::AltModifier);
    Settle();
    EXPECT_TRUE(help->isVisible());
    EXPECT_TRUE(w.MatchMakingMode());
    help->close();
    EXPECT_TRUE(messages.messages.empty());
}

// The captions of a window that Alt and a letter reach while it is
// active, by their access key: its buttons, check boxes and options, the
// captions of its boxes, its frames, tabs and menu bar. Each menu's entries
// are a scope of their own.
std::vector<QStringList> AccessKeyScopes(QWidget& window)
{
    QStringList captions;
    std::vector<QStringList> scopes;
    // Widgets of other top-level windows are skipped. Labels count only with a buddy, since only
    // then does their access key act.
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (w->window() != &window)
            continue;
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            captions << button->text();
        else if (auto* label = qobject_cast<QLabel*>(w); label && label->buddy())
            captions << label->text();
        else if (auto* frame = qobject_cast<QGroupBox*>(w))
            captions << frame->title();
        else if (auto* tabs = qobject_cast<QTabBar*>(w))
            for (int k = 0; k < tabs->count(); ++k)
                captions << tabs->tabText(k);
        else if (auto* bar = qobject_cast<QMenuBar*>(w))
            for (QAction* a : bar->actions())
                captions << a->text();
        else if (auto* menu = qobject_cast<QMenu*>(w)) {
            QStringList entries;
            for (QAction* a : menu->actions())
                entries << a->text();
            scopes.push_back(entries);
        }
    }
    // The window's own captions form the last scope, after any menu scopes.
    scopes.push_back(captions);
    return scopes;
}

TEST_F(CommandsTest, EveryWindowAndDialogGivesEachAltLetterOneTarget)
{
    frmMain& w = StartShown();
    ASSERT_TRUE(PressPreview(w));
    ASSERT_TRUE(FindCountry(w.EntryOf(0).zoneId));
    frmSettings settings(&w, settingsFile);
    frmOptions pages(&w);
    prPreview preview(&w);
    frmConversion ghati(w);
    frmConversion2 olderGhati(w, Native());
    frmPlaces places(&w);
    TimeZones zones(&w);
    frmAbout about(&w);
    frmCOM note(&w);
    DataTransfer import(&w);
    frmSplash splash(0);
    for (QWidget* window : std::initializer_list<QWidget*>{&w, &settings, &pages, &preview, &ghati, &olderGhati,
                                                           &places, &zones, &about, &note, &import, &splash}) {
        SCOPED_TRACE(window->metaObject()->className());
        for (const QStringList& scope : AccessKeyScopes(*window)) {
            // Keyed by QKeySequence::mnemonic of each caption. emplace returns false on a repeated
            // key, and the message then names both captions.
            std::map<QKeySequence, QString> targets;
            for (const QString& caption : scope) {
                const QKeySequence key = QKeySequence::mnemonic(caption);
                if (key.isEmpty())
                    continue;
                const auto [at, first] = targets.emplace(key, caption);
                EXPECT_TRUE(first) << key.toString().toStdString() << ": \"" << at->second.toStdString()
                                   << "\" and \"" << caption.toStdString() << "\"";
            }
        }
    }

    // A letter once shared now presses its button.
    const auto press = [](QDialog& dialog, Qt::Key letter, const std::function<bool()>& pressed) {
        dialog.show();
        dialog.activateWindow();
        // Active itself, not by its owner's activity.
        for (int waited = 0; waited < 2000 && QApplication::activeWindow() != &dialog; waited += 20)
            QTest::qWait(20);
        ASSERT_EQ(QApplication::activeWindow(), &dialog);
        QTest::keyClick(&dialog, letter, Qt::AltModifier);
        for (int waited = 0; waited < 2000 && !pressed(); waited += 20)
            QTest::qWait(20);
        EXPECT_TRUE(pressed()) << dialog.metaObject()->className();
        dialog.hide();
    };
    // Two entries, reset so that Alt+A's effect can be seen: after it, both entries must be
    // selected. In the settings dialog, Alt+H must make exactly one file request.
    FillPageList(*pages.ListBox1, {{"Basic", "Basic"}, {"Nirayana", "Nirayana"}});
    pages.cmdReset_Click();
    press(pages, Qt::Key_A, [&] { return pages.Selected(0) && pages.Selected(1); });
    press(settings, Qt::Key_H, [&] { return fileRequests.size() == 1; });
}

TEST_F(CommandsTest, TheWindowAndThePreviewOpenWhereTheyWereLeft)
{
    // Both places are kept at the close even when the settings question is answered No.
    const QRect mainPlace(140, 90, 1010, 730), previewPlace(260, 60, 700, 880);
    {
        frmMain& w = StartShown();
        w.setGeometry(mainPlace);
        Settle();
        whileShown = [&](prPreview& p) {
            p.show();
            p.setGeometry(previewPlace);
            Settle();
            p.hide();
        };
        ASSERT_TRUE(PressPreview(w));
        whileShown = nullptr;
        // Kept whatever the answer about the settings.
        messages.answers = {Answer::No};
        EXPECT_TRUE(w.close());
        Stop();
    }
    frmMain& w = StartShown();
    EXPECT_EQ(w.geometry(), mainPlace);
    QRect previewShown;
    whileShown = [&](prPreview& p) {
        p.show();
        Settle();
        previewShown = p.geometry();
        p.hide();
    };
    ASSERT_TRUE(PressPreview(w));
    EXPECT_EQ(previewShown, previewPlace);
    // The settings themselves are not written by it.
    QSettings store(settingsFile, QSettings::IniFormat);
    // No Ayanamsa key in the file shows that the close kept the places without saving the settings
    // themselves.
    EXPECT_FALSE(store.contains(QStringLiteral("Settings/Ayanamsa")));
}

} // namespace
