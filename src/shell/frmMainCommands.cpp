// The main window's menu commands: the close question, the small windows,
// the settings and printer dialogs, the horoscope files and the ghati
// conversion.

#include "frmMain.h"

#include "AppTitle.h"
#include "EntryRules.h"
#include "ModalDialogs.h"
#include "PrintJob.h"
#include "StoredSettings.h"
#include "SmallWindows.h"
#include "TextFile.h"
#include "WaitCursor.h"
#include "frmConversion.h"
#include "frmSettings.h"
#include "core/Reporter.h"
#include "core/State.h"
#include "refdata/Database.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QTabBar>

namespace tarvik {

namespace {

// The filter and the default suffix are shared by the Save and the Open dialogs, so both list only
// horoscope files.
const QString HoroscopeFilter = QStringLiteral("Tarvik Files (*.TVK)");
const QString HoroscopeSuffix = QStringLiteral("TVK");

// Shown whole as a plain message by the Contents menu entry.
const char* const HelpText =
    "Tarvik has no help file; in short:\n\n"
    "Enter the birth details on the Horoscope tab, or the boy's and the girl's on the MatchMaking tab, and "
    "choose the options below them.\n"
    "Preview (F11) computes the charts and shows the pages one at a time; Print (Ctrl+P) lets you choose the "
    "pages to print and prints them as one job.\n"
    "File > Save keeps the entries in a horoscope file, File > Open brings them back.\n"
    "File > Settings sets the margins, the border and the owner's lines at the foot of every page.";

} // namespace

void frmMain::ConnectMenuCommands()
{
    // Each pair ties a menu action to a handler that takes and returns nothing; File > Save is
    // left out because mnuFileSave_Click returns bool and so does not fit this member-pointer
    // type.
    const std::pair<QAction*, void (frmMain::*)()> commands[] = {
        {mnuFileNew, &frmMain::mnuFileNew_Click},
        {mnuFileOpen, &frmMain::mnuFileOpen_Click},
        {mnuFileSaveAs, &frmMain::mnuFileSaveAs_Click},
        {mnuSettings, &frmMain::mnuSettings_Click},
        {mnuFilePageSetup, &frmMain::mnuFilePageSetup_Click},
        {mnuFileExit, &frmMain::mnuFileExit_Click},
        {mnuContents, &frmMain::mnuContents_Click},
        {mnuComb, &frmMain::mnuComb_Click},
        {mnuAbout, &frmMain::mnuAbout_Click},
    };
    for (const auto& [action, handler] : commands)
        connect(action, &QAction::triggered, this, handler);
    // The lambda drops the bool that mnuFileSave_Click returns, so the action's signal can call
    // it.
    connect(mnuFileSave, &QAction::triggered, this, [this] { mnuFileSave_Click(); });
}

// Form_Unload decides whether the window may close; ignoring the event keeps it open with nothing
// stored.
void frmMain::closeEvent(QCloseEvent* event)
{
    bool cancel = false;
    Form_Unload(cancel);
    if (cancel) {
        event->ignore();
        return;
    }
    // The window's size and place are kept whatever the answer about the settings.
    KeepWindowPlace(options_.settingsFile, "Main Window", saveGeometry());
    event->accept();
}

bool frmMain::EntriesMayGo()
{
    // file_.Changed compares a fresh snapshot of the boxes with the entries the file last
    // recorded; unchanged entries go on without a question.
    if (!file_.Changed(Entries()))
        return true;
    switch (reporter().Ask(SaveEntriesQuestion, Buttons::YesNoCancel)) {
    // A Save that is cancelled, refused or fails to write returns false, so the New, Open or Close
    // command stops too.
    case Answer::Yes: return mnuFileSave_Click();
    case Answer::No: return true;
    // Cancel, or any answer other than Yes and No, stops the command.
    default: return false;
    }
}

void frmMain::Form_Unload(bool& cancel)
{
    // Cancelling the entries question ends the unload before the settings question is asked.
    if (!EntriesMayGo()) {
        cancel = true;
        return;
    }
    const Answer answer =
        reporter().Ask("Do you want to save settings ?", Buttons::YesNoCancel, std::string("Exit ") + AppTitle);
    if (answer == Answer::Yes) {
        // The option-list choices and the printer's current paper settings are written together in
        // one call.
        SettingValues values = ChoiceSettings(Choices());
        for (auto& paper : PaperSettings(ShellPrinter().pageLayout()))
            values.push_back(std::move(paper));
        // A failed write is reported, but the window still closes, because the answer was Yes.
        if (const std::optional<std::string> failed = WriteSettings(options_.settingsFile, values))
            reporter().Message("The settings could not be saved: " + *failed + ".");
    }
    // Only Yes and No let the window close; Cancel or a dismissed question sets cancel.
    cancel = answer != Answer::Yes && answer != Answer::No;
}

// close() goes through closeEvent, so File > Exit asks the same questions as closing the window.
void frmMain::mnuFileExit_Click() { close(); }

void frmMain::mnuAbout_Click()
{
    frmAbout about(this);
    ShowModal(about);
}

void frmMain::mnuComb_Click()
{
    frmCOM note(this);
    ShowModal(note);
}

void frmMain::mnuContents_Click() { reporter().Message(HelpText); }

void frmMain::mnuSettings_Click()
{
    frmSettings settings(this, options_.settingsFile);
    ShowModal(settings);
    // The node choice stored for the next start is this session's too.
    if (settings.result() == QDialog::Accepted)
        cmbRahuKetu->setCurrentIndex(OutputRun().TrueNode ? 0 : 1);
}

void frmMain::mnuFilePageSetup_Click()
{
    // The paper and its orientation stay with the printer for the print
    // jobs that follow; printing itself starts from Print.
    QPageSetupDialog setup(&ShellPrinter(), this);
    setup.setWindowTitle(QStringLiteral("Page Setup"));
    ShowPaperOf(setup, ShellPrinter().pageLayout());
    ShowModal(setup);
}

void frmMain::mnuFileNew_Click()
{
    if (!EntriesMayGo())
        return;
    const QDate today = QDate::currentDate();
    const QString now = TimeEntryText(QTime::currentTime());
    // Both persons' boxes are cleared to today's date and the current time, whichever mode is
    // shown.
    for (PersonEntryBox* box : PersonBoxes)
        box->Clear(today, now);
    for (QLineEdit* box : {txtFather, TXTMother, txtGrandfather, txtGotra})
        box->clear();
    txtName[0]->setFocus(Qt::OtherFocusReason);
    // The cleared entries are handed to file_ as the new horoscope's starting entries, and the
    // caption is read back from file_.
    file_.StartNew(Entries());
    setWindowTitle(file_.Caption());
}

HoroscopeEntries frmMain::Entries() const
{
    // Both persons are captured even outside Match-Making; the options are kept as list indices
    // and the annual-chart boxes as raw text.
    HoroscopeEntries e;
    e.match = MatchMakingMode();
    for (int i = 0; i < 2; ++i)
        e.persons[static_cast<std::size_t>(i)] = PersonBoxes[i]->FileEntry();
    e.ayanamsa = cmbAyanamsa->currentIndex();
    e.charting = cmbCharting->currentIndex();
    e.language = cmbLanguage->currentIndex();
    e.varshphalFrom = txtVFrom->text();
    e.varshphalYears = txtVYears->text();
    e.father = txtFather->text();
    e.mother = TXTMother->text();
    e.grandfather = txtGrandfather->text();
    e.gotra = txtGotra->text();
    return e;
}

bool frmMain::RecheckEntriesToSave()
{
    // What is saved must open again: readable dates and times, a zone and
    // a place for each person (the girl first, as the output run checks).
    // The annual-chart boxes are written as they stand: reading them back
    // applies the boxes' rules.
    const int last = MatchMakingMode() ? 1 : 0;
    // Counting down from last checks the girl (index 1) before the boy in a match. All date and
    // time boxes are checked before any zone or place, so a bad date on the girl stops the save
    // before the boy's boxes are looked at.
    for (int i = last; i >= 0; --i)
        if (!RecheckBirthBoxes(i))
            return false;
    for (int i = last; i >= 0; --i)
        if (!CheckZoneAndPlace(i))
            return false;
    return true;
}

bool frmMain::mnuFileSave_Click()
{
    if (!RecheckEntriesToSave())
        return false;

    // A horoscope with no file yet has an empty name, so Save asks for a path, as Save As does.
    return SaveHoroscopeFile(file_.Name());
}

bool frmMain::SaveHoroscopeFile(QString path)
{
    // The entries are taken before the dialog opens; the proposed file name is derived from them.
    const HoroscopeEntries entries = Entries();
    if (path.isEmpty()) {
        path = ChooseFile(FileRequest::Save(QStringLiteral("Save"), HoroscopeFilter, HoroscopeSuffix,
                                            HoroscopeFile::ProposedName(entries)),
                          this);
        if (path.isEmpty())
            return false;
    }
    // On failure the caption and the file's name stay as they were.
    if (!file_.Save(path, entries))
        return false;
    setWindowTitle(file_.Caption());
    return true;
}

void frmMain::mnuFileSaveAs_Click()
{
    // An empty path always asks for a file, even when the horoscope already has one.
    if (RecheckEntriesToSave())
        SaveHoroscopeFile(QString());
}

void frmMain::mnuFileOpen_Click()
{
    if (!EntriesMayGo())
        return;
    const QString path = ChooseFile(FileRequest::Open(QStringLiteral("Open"), HoroscopeFilter), this);
    if (!path.isEmpty())
        OpenHoroscopeFile(path);
}

bool frmMain::OpenHoroscopeFile(const QString& path)
{
    std::vector<std::string> missing;
    // Read returns nothing for a file it cannot use and lists, in missing, the rows the database
    // lacks.
    std::optional<HoroscopeEntries> entries = file_.Read(path, missing);
    if (!entries)
        return false;
    // Only the persons the file's mode uses are checked. A zone id of 0 already means no zone and
    // is not looked up.
    for (int i = 0; i < (entries->match ? 2 : 1); ++i) {
        HoroscopePerson& p = entries->persons[static_cast<std::size_t>(i)];
        // A zone absent from the picker's data clears both the zone and the place. For example,
        // Country ID 12 not found gives zone 0 and place 0, so both lists stay empty.
        if (p.zoneId != 0 && cmbZones[i]->findData(QVariant::fromValue(p.zoneId)) < 0) {
            missing.push_back("its time zone (Country ID " + std::to_string(p.zoneId) +
                              ") is not in the list of time zones");
            p.zoneId = 0;
            p.placeId = 0;
        }
    }
    TakeEntries(*entries);
    // The entries recorded as opened are read back from the boxes after TakeEntries, so later
    // change checks compare with what the screen actually shows.
    file_.Opened(path, Entries());
    setWindowTitle(file_.Caption());
    if (!missing.empty()) {
        reporter().Message(HoroscopeFile::MissingRowsMessage(path, missing));
        // The first list left empty, for the user to choose from.
        for (int i = 0; i < (entries->match ? 2 : 1); ++i) {
            const HoroscopePerson& p = entries->persons[static_cast<std::size_t>(i)];
            if (p.zoneId == 0 || p.placeId == 0) {
                (p.zoneId == 0 ? cmbZones[i] : cmbPlaces[i])->setFocus(Qt::OtherFocusReason);
                break;
            }
        }
    }
    return true;
}

bool frmMain::OpenFromCommandLine(const QString& path)
{
    // QFileInfo resolves a relative name against the current working directory.
    return OpenHoroscopeFile(QFileInfo(path).absoluteFilePath());
}

void frmMain::TakeEntries(const HoroscopeEntries& e)
{
    // The tabs switch the window's mode and frames.
    SSTab1->setCurrentIndex(e.match ? 1 : 0);
    // Outside Match-Making only the first person is taken; the second person's boxes keep what
    // they held.
    for (int i = 0; i < (e.match ? 2 : 1); ++i)
        PersonBoxes[i]->Take(e.persons[static_cast<std::size_t>(i)]);
    cmbAyanamsa->setCurrentIndex(e.ayanamsa);
    cmbCharting->setCurrentIndex(e.charting);
    cmbLanguage->setCurrentIndex(e.language);
    txtVFrom->setText(e.varshphalFrom);
    txtVYears->setText(e.varshphalYears);
    txtFather->setText(e.father);
    TXTMother->setText(e.mother);
    txtGrandfather->setText(e.grandfather);
    txtGotra->setText(e.gotra);
}

void frmMain::cmdGhati_Click() { OpenGhatiWindow(0); }

void frmMain::cmdGhati2_Click() { OpenGhatiWindow(1); }

void frmMain::OpenGhatiWindow(int i)
{
    // The flag is set before the checks, so it names this person even when a check stops the
    // window from opening.
    GhatiSecondPerson = i == 1;
    if (!RecheckBirthBoxes(i) || !CheckZoneAndPlace(i))
        return;
    // The window works on a record of its own, filled as the output run
    // fills Native: the next run's chart owes nothing to it.
    std::optional<BirthRecord> person;
    try {
        // BirthRecordOf may throw; its message is shown and no window opens.
        person = BirthRecordOf(EntryOf(i), PersonWord(i));
    } catch (const std::exception& e) {
        reporter().Message(e.what());
    }
    if (!person)
        return;

    // The conversion window is created once and reused by both ghati buttons.
    if (!conversion_)
        conversion_ = std::make_unique<frmConversion>(*this);
    frmConversion& w = *conversion_;
    // The window reckons under the ayanamsa and nodes the main window shows,
    // in the language of the last output run.
    RunChoices choices = lastRunChoices_;
    choices.ayanamsaChoice = Choices().ayanamsa;
    choices.trueNode = Choices().trueNode;
    w.cmbHR->setText(QString::number(person->Hour));
    w.cmbMIN->setText(QString::number(person->Minute));
    w.cmbSEC->setText(QString::number(person->Second));
    // The date reads day-month-year with the month's name from the C locale, e.g. 5-March-1990.
    w.lblDate->setText(QString::number(person->Day) + QLatin1Char('-') + QLocale::c().monthName(person->Month) +
                       QLatin1Char('-') + QString::number(person->Year));
    {
        // The wait cursor lasts only for the conversion and ends before the window is shown
        // modally.
        const WaitCursor wait;
        w.TobToGhati(*person, choices);
    }
    ShowModal(w);
}

} // namespace tarvik
