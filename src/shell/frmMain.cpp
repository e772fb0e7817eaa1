/*
 * The main window holds two person entry boxes (the second used only in Match-Making), the family
 * fields, the Varshphal and Yogini boxes and four option lists; the mode radio buttons and the tab
 * bar switch it between horoscope and Match-Making. Construction builds and wires the controls,
 * and Form_Load must follow to open the reference databases and ephemeris, fill the lists and
 * apply the stored settings and window place. mnuOutput_Click rechecks every entry, prepares a
 * run, and shows either the print options or the preview. An EntryFocus watches the entry controls
 * and sends each control the user leaves to LeftControl, which validates it and reports pickers
 * left unchosen.
 */
#include "frmMain.h"

#include "AppTitle.h"
#include "EntryRules.h"
#include "ModalDialogs.h"
#include "OutputRun.h"
#include "PageList.h"
#include "PrintJob.h"
#include "StoredSettings.h"
#include "TimeZones.h"
#include "frmOptions.h"
#include "frmConversion.h"
#include "frmPlaces.h"
#include "frmSplash.h"
#include "prPreview.h"
#include "core/Reporter.h"
#include "core/State.h"
#include "calc/Ayanamsa.h"
#include "calc/EphemerisTable.h"
#include "refdata/Databases.h"
#include "refdata/Places.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabBar>

namespace tarvik {

namespace {

// The sample person the window opens with.
const QString SampleName = QStringLiteral("Ravi Kumar");
// The sample birth date, which also gives the first Yogini start shown.
const QDate SampleDate(1980, 8, 15);
const QString SampleTime = QStringLiteral("10:30:00 AM");
const QString SampleFather = QStringLiteral("Suresh Kumar");
const QString SampleMother = QStringLiteral("Kamla Devi");
const QString SampleGrandfather = QStringLiteral("Ram Prasad");
const QString SampleGotra = QStringLiteral("Kashyap");

// The country and place the sample entries start in. If no country of this name is found, the
// entries get country id 0.
const QString DefaultCountry = QStringLiteral("India");
const QString DefaultPlace = QStringLiteral("Delhi");

// Fills a drop-down list without running its change handlers on the way.
void FillList(QComboBox* list, const QStringList& items, int selected)
{
    const QSignalBlocker block(list);
    list->clear();
    list->addItems(items);
    // -1 leaves nothing chosen; Form_Load picks the stored entry after the lists are filled.
    list->setCurrentIndex(selected);
}

} // namespace

frmMain::frmMain(StartupOptions options) : options_(std::move(options))
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QString::fromUtf8(AppTitle));
    // The splash lives only until Form_Load ends or fails.
    splash_ = std::make_unique<frmSplash>(options_.splashWaitMs);

    // The controls must exist before ConnectHandlers and ConnectEditors connect them.
    BuildPersons();
    BuildOptionControls();
    BuildMenus();
    LayOut();
    SetTabOrder();
    ConnectHandlers();
    ConnectEditors();

    // Horoscope mode at start: the girl's controls wait for Match-Making.
    {
        // Signals are blocked so that tbMode_Click does not run yet; the lines below set the
        // horoscope state it would set.
        const QSignalBlocker block(tbMode[0]);
        tbMode[0]->setChecked(true);
    }
    PersonBoxes[1]->SetEntriesEnabled(false);
    cmbSex[1]->setEnabled(false);
    frFemale->hide();
    UpdateNewPlaceButtons();
    // Wide enough for both modes, so that switching does not resize the window.
    resize(std::max(sizeHint().width(), 880), sizeHint().height());
}

frmMain::~frmMain() = default;

void frmMain::ConnectHandlers()
{
    // Each mnuOutput action passes its index: 1 prints, and 0 previews.
    for (int k = 0; k < 2; ++k)
        connect(mnuOutput[k], &QAction::triggered, this, [this, k] { mnuOutput_Click(k); });
    connect(Command1, &QPushButton::clicked, this, &frmMain::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmMain::Command2_Click);
    connect(cmdGhati, &QPushButton::clicked, this, &frmMain::cmdGhati_Click);
    connect(cmdGhati2, &QPushButton::clicked, this, &frmMain::cmdGhati2_Click);
    // With two tabs, the tab just left is always the other one, so the handler receives 1 - now as
    // the previous tab.
    connect(SSTab1, &QTabBar::currentChanged, this, [this](int now) { SSTab1_Click(1 - now); });
    for (int k = 0; k < 2; ++k)
        connect(tbMode[k], &QRadioButton::toggled, this, [this, k](bool on) {
            if (on)
                tbMode_Click(k);
        });

    WatchEntries();
    ConnectMenuCommands();
}

// Returns false when a reference database or the ephemeris cannot be loaded. Before returning, it
// removes the splash, closes the databases and shows a message saying the program cannot start; on
// success the lists, settings and run values are all in place.
bool frmMain::Form_Load()
{
    splash_->Form_Load();
    splash_->setCursor(Qt::WaitCursor);
    HelpFile = QString::fromStdString(ProgramFile("Tarvik.HLP"));
    splash_->unsetCursor();
    splash_->SetMessage(QStringLiteral("Configuring...."));
    QCoreApplication::setApplicationName(QString::fromUtf8(AppTitle));

    try {
        OpenReferenceDatabases();
        // The ephemeris every chart is cast from, read once.
        LoadEphemeris(ProgramFile(EphemerisFileName));
        FillEntryLists();
    } catch (const std::runtime_error& e) {   // a database or the ephemeris table
        splash_.reset();
        CloseReferenceDatabases();
        reporter().Message(std::string(e.what()) + "\n\n" + AppTitle + " cannot start without it.");
        return false;
    }

    splash_->SetMessage(QStringLiteral("Loading Settings...."));
    // The user's settings, in the file of an earlier version until now, move
    // to their place once.
    std::string settingsNotMoved;
    // The former settings file is moved only when no settings file was given at start. After this,
    // settingsFile names the store that TakeFormerSettings chose, either the user's file or the
    // former one.
    if (options_.settingsFile.isEmpty())
        options_.settingsFile = TakeFormerSettings(FormerSettingsFile(), UserSettingsFile(), settingsNotMoved);
    const std::unique_ptr<QSettings> store = OpenSettingsStore(options_.settingsFile);
    const MainChoices choices = ReadSettings(*store, Program().ProgramFolder);
    // Index 0 of cmbRahuKetu is True and index 1 is Mean, matching FillEntryLists and Choices.
    cmbRahuKetu->setCurrentIndex(choices.trueNode ? 0 : 1);
    cmbAyanamsa->setCurrentIndex(choices.ayanamsa);
    cmbCharting->setCurrentIndex(choices.charting);
    cmbLanguage->setCurrentIndex(choices.language);
    // The paper of Print Setup when the settings were last saved.
    ShellPrinter().setPageLayout(StoredPaper(*store, ShellPrinter().pageLayout()));
    // The size and place the window had when the program last ended.
    restoreGeometry(ReadWindowPlace(options_.settingsFile, "Main Window"));

    // Run values set once at start; the Varshphal span begins at the current year and covers one
    // year, as the sample boxes show.
    RunValues& run = OutputRun();
    run.OutputScale = 1.0;
    run.PageWidth = 11600;
    // Each lookup table is indexed by its key field before any run reads it.
    DictionaryTable().SetIndex("ID");
    PredictionsTable().SetIndex("CODE");
    VarshphalTable().SetIndex("PrimaryKey");
    MatchTable().SetIndex("ID");
    run.VarshphalFrom = QDate::currentDate().year();
    run.VarshphalYears = 1;

    splash_->SetMessage(QStringLiteral("Finalizing...."));
    splash_->close();
    splash_.reset();
    // Said once: a read-only start lasts the whole run.
    if (const std::string& readOnly = DataDatabaseReadOnlyReason(); !readOnly.empty())
        reporter().Message(readOnly);
    if (const std::string& notRefreshed = AtlasRefreshProblem(); !notRefreshed.empty())
        reporter().Message(notRefreshed);
    // A failed move of the former settings is reported after the splash is gone, along with the
    // other start-up messages.
    if (!settingsNotMoved.empty())
        reporter().Message(settingsNotMoved);
    // A pipe, device or folder standing in the settings file's place was never opened, so the
    // defaults are in use.
    if (const std::string settings = SettingsFileProblem(options_.settingsFile); !settings.empty())
        reporter().Message(settings + ". The program starts with the default settings, and can keep none "
                                      "until that is replaced by a file or removed.");
    txtName[0]->setFocus(Qt::OtherFocusReason);
    file_.StartNew(Entries());
    // The version that RefreshPlacesShown compares against from now on.
    placesVersion_ = DataDatabaseVersion();
    return true;
}

// Reloads the coordinates in both person boxes only when the data database reports a version that
// differs from the one last seen; no version, or the same one, changes nothing. It runs on window
// activation and before each run.
void frmMain::RefreshPlacesShown()
{
    const std::optional<long long> version = DataDatabaseVersion();
    if (!version || version == placesVersion_)
        return;
    placesVersion_ = version;
    for (PersonEntryBox* box : PersonBoxes)
        box->RefreshCoordinates();
}

bool frmMain::event(QEvent* event)
{
    // Checked only while the databases are open, because activation can come before Form_Load
    // opens them or after a failed start closes them.
    if (event->type() == QEvent::WindowActivate && ReferenceDatabasesOpen())
        RefreshPlacesShown();
    return QMainWindow::event(event);
}

void frmMain::FillEntryLists()
{
    // The zone rows are read once and shared by both boxes.
    const std::vector<PickerRow> zones = ZonePickerRows(ZoneList(DatDatabase()));
    for (PersonEntryBox* box : PersonBoxes)
        box->SetZones(zones);
    FillSampleEntry();
    QStringList ayanamsas;
    for (const AyanamsaRow& row : Ayanamsas)
        ayanamsas << QString::fromUtf8(row.listName.data(), static_cast<qsizetype>(row.listName.size()));
    FillList(cmbAyanamsa, ayanamsas, -1);
    FillList(cmbCharting, {QStringLiteral("North Indian"), QStringLiteral("South Indian")}, -1);
    FillList(cmbLanguage, {QStringLiteral("English"), QStringLiteral("Hindi")}, -1);
    FillList(cmbRahuKetu, {QStringLiteral("True"), QStringLiteral("Mean")}, -1);
}

void frmMain::FillSampleEntry()
{
    const std::optional<CountryRow> india = FindCountryByName(DefaultCountry.toStdString());
    // Both boxes get the same country, place, date and time; only the second person is named
    // "Female".
    for (int i = 0; i < 2; ++i)
        PersonBoxes[i]->FillSample(india ? india->countryId : 0, DefaultPlace,
                                   i == 0 ? SampleName : QStringLiteral("Female"), SampleDate, SampleTime);
    txtYoginiFrom->setText(DateEntryText(SampleDate));
    txtFather->setText(SampleFather);
    TXTMother->setText(SampleMother);
    txtGrandfather->setText(SampleGrandfather);
    txtGotra->setText(SampleGotra);
    txtVFrom->setText(QString::number(QDate::currentDate().year()));
    txtVYears->setText(QStringLiteral("1"));
}

PersonEntry frmMain::EntryOf(int i) const { return PersonBoxes[i]->Entry(); }

FamilyEntry frmMain::Family() const
{
    return {txtFather->text(), TXTMother->text(), txtGrandfather->text(), txtGotra->text()};
}

MainChoices frmMain::Choices() const
{
    // trueNode is true only when cmbRahuKetu shows True, at index 0.
    return {cmbAyanamsa->currentIndex(), cmbCharting->currentIndex(), cmbLanguage->currentIndex(),
            cmbRahuKetu->currentIndex() == 0};
}

bool frmMain::MatchMakingMode() const { return tbMode[1]->isChecked(); }

void frmMain::cmbZones_Change(int i) { PersonBoxes[i]->ListPlaces(); }

void frmMain::cmbPlaces_Click(int i) { PersonBoxes[i]->ShowCoordinates(); }

void frmMain::cmdNewLatLong_Click(int i) { PersonBoxes[i]->EditPlaces(); }

// After both boxes receive the editor, the buttons are reset so that the second box's button stays
// off outside Match-Making.
void frmMain::SetPlacesEditor(std::function<void(long long countryId)> editor)
{
    for (PersonEntryBox* box : PersonBoxes)
        box->SetPlacesEditor(editor);
    UpdateNewPlaceButtons();
}

void frmMain::ConnectEditors()
{
    SetPlacesEditor([this](long long countryId) { EditPlacesOfZone(*this, countryId); });
    connect(mnuLatLong, &QAction::triggered, this, &frmMain::mnuLatLong_Click);
    mnuLatLong->setEnabled(true);
}

// The zone lists are not reloaded: what the editor changed shows at the next start.
void frmMain::mnuLatLong_Click() { EditZones(*this); }

// The first person's place button is always on; the second's follows the mode.
void frmMain::UpdateNewPlaceButtons()
{
    PersonBoxes[0]->SetPlacesButtonEnabled(true);
    PersonBoxes[1]->SetPlacesButtonEnabled(MatchMakingMode());
}

// previousTab 0 means the user has moved to the second tab, which is Match-Making. Setting the
// index again with signals blocked keeps the tab bar in step without calling back here, and
// checking the mode button then runs tbMode_Click through its toggled signal.
void frmMain::SSTab1_Click(int previousTab)
{
    const bool match = previousTab == 0;
    {
        const QSignalBlocker block(SSTab1);
        SSTab1->setCurrentIndex(match ? 1 : 0);
    }
    frFemale->setVisible(match);
    frPhal->setVisible(!match);
    tbMode[match ? 1 : 0]->setChecked(true);
}

// Sets the other button to the opposite of this one, then lays the window out by whichever is
// checked. In Match-Making the second person's entries and place button are on, the Varshphal
// frame is off, and the first person's sex list is locked to its first entry.
void frmMain::tbMode_Click(int k)
{
    tbMode[1 - k]->setChecked(!tbMode[k]->isChecked());
    const bool match = tbMode[1]->isChecked();
    PersonBoxes[1]->SetEntriesEnabled(match);
    UpdateNewPlaceButtons();
    FrameVarshphal->setEnabled(!match);
    txtName[0]->setFocus(Qt::OtherFocusReason);
    // The girl is always "Female"; in a match the first person is the boy.
    cmbSex[1]->setEnabled(false);
    if (match) {
        cmbSex[0]->setEnabled(false);
        cmbSex[0]->setCurrentIndex(0);
        txtName[0]->setToolTip(QStringLiteral("Famous Name of the boy"));
    } else {
        txtName[0]->setToolTip(QStringLiteral("Famous Name"));
        cmbSex[0]->setEnabled(true);
    }
}

bool frmMain::RefuseUnreadableDate(int i)
{
    // The date as the whole text reads, written back in the box's own form.
    const QDate birth = txtDOB[i]->date();
    if (!birth.isValid()) {
        ReturnFocus(txtDOB[i]);
        reporter().Message(InvalidDateMessage);
        return false;
    }
    txtDOB[i]->setDate(birth);
    return true;
}

// Once a readable date is accepted, the Yogini start is recomputed from it and today, replacing
// whatever was typed in the Yogini box.
bool frmMain::txtDOB_LostFocus(int i)
{
    if (!RefuseUnreadableDate(i))
        return false;
    txtYoginiFrom->setText(DateEntryText(YoginiStart(txtDOB[i]->date(), QDate::currentDate())));
    return true;
}

// An unreadable time returns the focus and false; a readable one is rewritten in TimeEntryText's
// form.
bool frmMain::txtTOB_LostFocus(int i)
{
    const std::optional<QTime> time = ReadTimeEntry(txtTOB[i]->text());
    if (!time) {
        ReturnFocus(txtTOB[i]);
        reporter().Message(InvalidTimeMessage);
        return false;
    }
    txtTOB[i]->setText(TimeEntryText(*time));
    return true;
}

// The text is normalised against the current year first, so the range check and the message both
// see the corrected text.
bool frmMain::txtVFrom_LostFocus()
{
    txtVFrom->setText(CheckedVarshphalFrom(txtVFrom->text(), QDate::currentDate().year()));
    if (VarshphalFromInRange(txtVFrom->text()))
        return true;
    ReturnFocus(txtVFrom);
    reporter().Message(VarshphalFromRule);
    return false;
}

// The allowed count depends on the Varshphal start year, read from txtVFrom as it stands.
bool frmMain::txtVYears_LostFocus()
{
    txtVYears->setText(CheckedVarshphalYears(txtVYears->text()));
    if (VarshphalYearsInRange(txtVYears->text(), txtVFrom->text()))
        return true;
    ReturnFocus(txtVYears);
    reporter().Message(VarshphalYearsRuleFrom(txtVFrom->text()));
    return false;
}

// Never refuses: an unreadable date is replaced by today.
void frmMain::txtYoginiFrom_LostFocus()
{
    const std::optional<QDate> date = ReadDateEntry(txtYoginiFrom->text());
    txtYoginiFrom->setText(DateEntryText(date ? *date : QDate::currentDate()));
}

// Outside Match-Making only the first person is taken, and persons[1] keeps its default.
RunEntries frmMain::RunEntriesOf(bool printing) const
{
    RunEntries e;
    e.match = MatchMakingMode();
    e.printing = printing;
    for (int i = 0; i < (e.match ? 2 : 1); ++i)
        e.persons[static_cast<std::size_t>(i)] = EntryOf(i);
    e.family = Family();
    e.choices = Choices();
    e.varshphalFrom = txtVFrom->text();
    e.varshphalYears = txtVYears->text();
    e.yoginiFrom = txtYoginiFrom->text();
    return e;
}

// The checks run again here because F11 or the menu can start a run without any box losing focus.
// Each loop goes from the second person to the first, and the first failure stops the run. The
// Varshphal boxes are checked only in horoscope mode, where their frame is enabled.
void frmMain::mnuOutput_Click(int index)
{
    const bool match = MatchMakingMode();
    const bool printing = index == 1;
    const int last = match ? 1 : 0;
    // The coordinates on screen are those the pages will print.
    RefreshPlacesShown();
    // F11 and the menu reach here without leaving the box being typed in.
    for (int i = last; i >= 0; --i)
        if (!RecheckBirthBoxes(i))
            return;
    if (!match && !RecheckVarshphalBoxes())
        return;
    for (int i = last; i >= 0; --i)
        if (!CheckZoneAndPlace(i))
            return;

    const std::optional<ListedRun> run = PrepareEntryRun(RunEntriesOf(printing));
    // Without a prepared run, nothing opens.
    if (!run)
        return;
    // The choices of the last prepared run are kept whether it is printed or previewed.
    lastRunChoices_ = run->prepared.values.Choices();
    if (printing) {
        // The print options dialog is made anew for each print, filled with the run and its pages,
        // and cmdSelect_Click runs before it is shown.
        pageOptions_ = std::make_unique<frmOptions>(this);
        pageOptions_->SetRun(run->prepared);
        FillPageList(*pageOptions_->ListBox1, run->pages);
        pageOptions_->cmdSelect_Click();
        ShowModal(*pageOptions_);
        return;
    }
    // The preview is made once and reused. Its stored place is read from the settings only at that
    // point; after that, previewPlace_ carries it.
    if (!preview_) {
        preview_ = std::make_unique<prPreview>(this);
        previewPlace_ = ReadWindowPlace(options_.settingsFile, "Preview Window");
    }
    // Where it was left, also when the user moved it in this session: a
    // dialog the program has not placed itself opens centred again.
    if (!previewPlace_.isEmpty())
        preview_->restoreGeometry(previewPlace_);
    preview_->SetRun(run->prepared);
    FillPageList(*preview_->ComboBox1, run->pages);
    preview_->setWindowTitle(match ? MatchCaption(txtName[0]->text(), txtName[1]->text())
                                   : HoroscopeCaption(txtName[0]->text(), txtDOB[0]->date(), txtTOB[0]->text(),
                                                      cmbPlaces[0]->currentText(), cmbZones[0]->currentText()));
    preview_->LayOutFor(match);
    preview_->ShowFirstPage();
    ShowModal(*preview_);
    // The preview opens the next time as the user left it.
    previewPlace_ = preview_->saveGeometry();
    KeepWindowPlace(options_.settingsFile, "Preview Window", previewPlace_);
}

// && stops at an unreadable date, so at most one message is shown, and the time is checked only
// after the date passes.
bool frmMain::RecheckBirthBoxes(int i) { return RefuseUnreadableDate(i) && txtTOB_LostFocus(i); }

bool frmMain::RecheckVarshphalBoxes()
{
    // F11 and the menu reach the run without leaving the box being typed in:
    // the numbers the run cannot draw are refused as the boxes refuse them
    // (a count below 1 only leaves the year list empty).
    if (!VarshphalFromInRange(txtVFrom->text())) {
        ReturnFocus(txtVFrom);
        reporter().Message(VarshphalFromRule);
        return false;
    }
    // Only an upper bound is checked here: the count, as RoundHalfEven rounds Val of the text,
    // must not exceed the most years allowed from the start year.
    if (RoundHalfEven(Val(txtVYears->text())) > MostVarshphalYearsFrom(txtVFrom->text())) {
        ReturnFocus(txtVYears);
        reporter().Message(VarshphalYearsRuleFrom(txtVFrom->text()));
        return false;
    }
    return true;
}

// Returns the focus to the picker and says why its text picks no row. Of the four pickers, only
// the one passed matches in the loop, so one message is shown. begins and held are asked only when
// the text does not name several rows; when neither holds, the message says no name begins with
// the text, and its advice depends on held.
void frmMain::ReportUnchosen(PickerBox* picker)
{
    ReturnFocus(picker);
    const std::string typed = picker->currentText().toStdString();
    const bool several = picker->NamesSeveralRows();
    // A text that names nothing: the names that begin with it (the
    // completion taken away), those that hold it inside a word, or none.
    const bool begins = !several && picker->BeginsNames();
    const bool held = !several && picker->HeldInNames();
    const std::string choose = "\nChoose one from the list under the box.";
    for (int i = 0; i < 2; ++i) {
        if (picker == cmbZones[i] && several)
            reporter().Message("Several time zones are named \"" + typed + "\"." + choose);
        else if (picker == cmbZones[i] && begins)
            reporter().Message("No time zone is named \"" + typed + "\"." + choose);
        else if (picker == cmbZones[i])
            reporter().Message("No name of a time zone begins with \"" + typed + "\".\n" +
                               (held ? "Choose one from the list under the box, or type the beginning of the "
                                       "country's name."
                                     : "Type the beginning of the country's name and choose the zone from the "
                                       "list."));
        else if (picker == cmbPlaces[i] && several)
            reporter().Message("Several places of " + cmbZones[i]->currentText().toStdString() + " are named \"" +
                               typed + "\"." + choose);
        else if (picker == cmbPlaces[i] && begins)
            reporter().Message("No place of " + cmbZones[i]->currentText().toStdString() + " is named \"" + typed +
                               "\"." + choose);
        else if (picker == cmbPlaces[i])
            reporter().Message("No place of " + cmbZones[i]->currentText().toStdString() +
                               " has a name that begins with \"" + typed + "\".\n" +
                               (held ? "Choose one from the list under the box, or add the place with the \"*\" "
                                       "button beside the place list."
                                     : "Kindly add the place with the \"*\" button beside the place list."));
    }
    // The list stays open on the rows to choose from, if any.
    if (several || begins || held)
        picker->ShowChoices();
}

// Commits the zone picker, then the place picker; the first that fails is reported and ends the
// check. A zoneId or placeId of 0 after committing means no row is chosen, and the user is asked
// to choose again for that person.
bool frmMain::CheckZoneAndPlace(int i)
{
    // A run or a save straight from a picker being typed in takes what the
    // list shows, as leaving the box does; a text that finds no row, or
    // names several of which none was chosen, is told as it stands.
    for (PickerBox* picker : {cmbZones[i], cmbPlaces[i]}) {
        if (!picker->Commit()) {
            ReportUnchosen(picker);
            return false;
        }
    }
    const PersonEntry entry = EntryOf(i);
    if (entry.zoneId == 0) {
        reporter().Message("Please select the Time Zone again for " + PersonWord(i));
        return false;
    }
    if (entry.placeId == 0) {
        reporter().Message("Please select the Place again for " + PersonWord(i));
        return false;
    }
    return true;
}

void frmMain::WatchEntries()
{
    // The three callbacks move the focus to the next control, handle a control just left, and
    // report a picker's unchosen text.
    focus_ = std::make_unique<EntryFocus>(
        this, EntryFocus::Rules{[this] { focusNextPrevChild(true); }, [this](QWidget* control) { LeftControl(control); },
                                [this](PickerBox* picker) { ReportUnchosen(picker); }});
    for (const PersonEntryBox* box : PersonBoxes)
        for (QWidget* w : box->EntryControls())
            focus_->Watch(w);
    // The family fields, option lists and Varshphal and Yogini boxes are watched like the person
    // boxes' controls.
    for (QWidget* w : std::initializer_list<QWidget*>{txtFather, TXTMother, txtGrandfather, txtGotra,
                                                      cmbAyanamsa, cmbCharting, cmbRahuKetu, cmbLanguage,
                                                      txtVFrom, txtVYears, txtYoginiFrom})
        focus_->Watch(w);
    focus_->KeepCaret(txtYoginiFrom);
}

// A picker left with text that finds no row, or names several, is reported first; then the
// control's own lost-focus handler runs. The handlers' results are not used here, since on refusal
// each already returns the focus and gives its message.
void frmMain::LeftControl(QWidget* control)
{
    if (auto* picker = qobject_cast<PickerBox*>(control); picker && (picker->FindsNoRow() || picker->NamesSeveralRows()))
        ReportUnchosen(picker);
    for (int i = 0; i < 2; ++i) {
        if (control == txtDOB[i])
            txtDOB_LostFocus(i);
        else if (control == txtTOB[i])
            txtTOB_LostFocus(i);
    }
    if (control == txtVFrom)
        txtVFrom_LostFocus();
    else if (control == txtVYears)
        txtVYears_LostFocus();
    else if (control == txtYoginiFrom)
        txtYoginiFrom_LostFocus();
}

// Every return of focus goes through focus_, which WatchEntries creates, so it must exist before
// any check runs.
void frmMain::ReturnFocus(QWidget* control) { focus_->ReturnFocus(control); }

} // namespace tarvik
