/*
 * A group box of one person's birth details: name, sex, date, time, time zone, place, the place's
 * coordinates and the war-time correction, under control names that end in the person's number.
 * The zone list is given rows by SetZones; choosing a zone runs ListPlaces, which fills the place
 * list from the data database, and choosing a place runs ShowCoordinates. Entry and FileEntry read
 * the controls back, and Take puts a file's person into them. EditPlaces runs the places editor
 * set by SetPlacesEditor, lists the places again and chooses one. listedZone_ and coordinatesOf_
 * remember what was last listed and shown, so that these steps can skip or redo database reads.
 */
#include "PersonEntryBox.h"

#include "EntryRules.h"
#include "NamedControl.h"
#include "QtTexts.h"
#include "core/Reporter.h"
#include "refdata/Databases.h"
#include "refdata/Places.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QSignalBlocker>

#include <unordered_map>

namespace tarvik {

namespace {

// Builds a control's name from the person, e.g. ("txtName", 1) gives "txtName1" for the girl's
// box.
QString Indexed(const char* name, int index) { return QString::fromLatin1(name) + QString::number(index); }

// Fills a drop-down list without running its change handlers on the way.
void FillList(QComboBox* list, const QStringList& items, int selected)
{
    // Held to the end of the function, so neither clear, addItems nor setCurrentIndex emits
    // currentIndexChanged.
    const QSignalBlocker block(list);
    list->clear();
    list->addItems(items);
    list->setCurrentIndex(selected);
}

// Numbers(23) gives "0" to "23", 24 items: a position in such a list equals its value, so a file's
// hour or minute is a list position.
QStringList Numbers(int last)
{
    QStringList items;
    for (int n = 0; n <= last; ++n)
        items << QString::number(n);
    return items;
}

} // namespace

// One picker row per zone: its description as the text and its countryId as the key, with its
// names, other names and places carried along.
std::vector<PickerRow> ZonePickerRows(const std::vector<ZoneEntry>& zones)
{
    std::vector<PickerRow> rows;
    rows.reserve(zones.size());
    for (const ZoneEntry& z : zones)
        rows.push_back({QString::fromStdString(z.description), z.countryId, QtTexts(z.otherNames), QtTexts(z.names),
                        z.places});
    return rows;
}

PlaceRows PlacePickerRows(const std::vector<PlaceEntry>& places,
                          const std::map<std::string, std::vector<std::string>>& divisionNames,
                          const QStringList& countryNames)
{
    PlaceRows picked;
    // The country's names qualify every place row; each division's other names qualify only the
    // rows of that division.
    picked.qualifiers.everyRow = countryNames;
    for (const auto& [division, others] : divisionNames)
        picked.qualifiers.groups.emplace(QString::fromStdString(division), QtTexts(others));
    // Each division's name once, shared by its places.
    std::map<std::string, QString> divisions;
    std::vector<PickerRow>& rows = picked.rows;
    rows.reserve(places.size());
    for (const PlaceEntry& p : places) {
        const QString name = QString::fromStdString(p.name);
        // Towns that share a name are told apart by their division in
        // brackets, "Kota (Rajasthan)": each bears the name before them.
        QStringList names;
        // With "Kota (Rajasthan)", bracket is 4 and the text ends in ')', so "Kota" is added;
        // bracket > 0 rejects a name that begins with " (".
        if (const qsizetype bracket = name.lastIndexOf(QStringLiteral(" ("));
            bracket > 0 && name.endsWith(QLatin1Char(')')))
            names << name.left(bracket).trimmed();
        QString division;
        if (!p.division.empty())
            division = divisions.try_emplace(p.division, QString::fromStdString(p.division)).first->second;
        rows.push_back({name, p.placeId, QtTexts(p.otherNames), names, p.population, division});
    }
    return picked;
}

// The place's "latitude longitude", or empty when the place is not found or reading it fails.
QString PlaceCoordinates(long long placeId)
{
    try {
        if (const std::optional<PlaceRow> place = FindPlace(placeId))
            return QString::fromStdString(place->latitude + " " + place->longitude);
    } catch (const DbError&) {
        // Only shown: a place that cannot be read shows nothing beside it.
    }
    return {};
}

PersonEntryBox::PersonEntryBox(int person, QWidget* parent)
    : QGroupBox(person == 0 ? QStringLiteral("Birth Details") : QStringLiteral("Girl's Birth Details"), parent),
      person_(person)
{
    setObjectName(person == 0 ? QStringLiteral("fraPerson") : QStringLiteral("frFemale"));
    BuildControls();
    LayOut();
    // A new zone lists its places, and a new place shows its coordinates.
    connect(cmbZones, &QComboBox::currentIndexChanged, this, &PersonEntryBox::ListPlaces);
    connect(cmbPlaces, &QComboBox::currentIndexChanged, this, &PersonEntryBox::ShowCoordinates);
    // The coordinates are those of the place the box shows: a name typed
    // that is no place (or several) has none beside it.
    // (A list filled with its signals held back shows its coordinates itself.)
    const auto followPlace = [this] {
        // ListPlaces and FillSample fill the list with its signals blocked and call
        // ShowCoordinates themselves afterwards.
        if (cmbPlaces->signalsBlocked())
            return;
        // Key 0 means the typed text names no single place. Otherwise the row is read again only
        // when nothing is shown or the key differs from coordinatesOf_, so typing within the same
        // place reads the database once.
        if (const long long key = cmbPlaces->Key(); key == 0)
            txtLatLong->clear();
        else if (txtLatLong->text().isEmpty() || key != coordinatesOf_)
            ShowCoordinates();
    };
    connect(cmbPlaces->lineEdit(), &QLineEdit::textChanged, this, followPlace);
    connect(cmbPlaces, &PickerBox::TypingShown, this, followPlace);
    connect(cmdNewLatLong, &QPushButton::clicked, this, &PersonEntryBox::EditPlaces);
    // Places of one name are told apart by where they lie; a country of
    // several zones is chosen from them.
    cmbPlaces->SetDetail(PlaceCoordinates);
    cmbZones->SetCompletesToSharedNames(true);
}

void PersonEntryBox::BuildControls()
{
    const int i = person_;
    const bool first = i == 0;
    txtName = Named(new QLineEdit, Indexed("txtName", i),
                    first ? QStringLiteral("Person's Name") : QStringLiteral("Famous Name of the girl"));
    cmbSex = Named(new QComboBox, Indexed("cmbSex", i), QStringLiteral("Select Male/Female"));
    txtDOB = Named(new DateBox, Indexed("txtDOB", i), QStringLiteral("Date of birth"));
    txtDOB->setDateRange(QDate(1800, 1, 1), QDate(2199, 12, 31));
    txtTOB = Named(new QLineEdit, Indexed("txtTOB", i), QStringLiteral("Enter Birth Time"));
    // 11 is the length of a time such as "10:30:00 AM".
    txtTOB->setMaxLength(11);
    cmbZones = Named(new PickerBox, Indexed("cmbZones", i), QStringLiteral("Select Country"));
    cmbPlaces = Named(new PickerBox, Indexed("cmbPlaces", i), QStringLiteral("Select Place of birth"));
    txtLatLong = Named(new QLineEdit, Indexed("txtLatLong", i),
                       first ? QStringLiteral("Latitude/Longitude") : QStringLiteral("Lat/Long"));
    // The coordinates are shown, not entered: Tab and Enter pass them by.
    txtLatLong->setReadOnly(true);
    // Read-only and reached only by a click, so the keyboard passes it by, as the comment above
    // says.
    txtLatLong->setFocusPolicy(Qt::ClickFocus);
    for (int k = 0; k < 3; ++k)
        cmbWTC[k] = Named(new QComboBox, Indexed("cmbWTC", 3 * i + k));
    cmbWTC[0]->setToolTip(QStringLiteral("Clocks ahead (+) or behind (-) standard time"));
    cmbWTC[1]->setToolTip(QStringLiteral("Hours"));
    cmbWTC[2]->setToolTip(QStringLiteral("Minutes"));
    cmdNewLatLong = Named(new QPushButton(QStringLiteral("*")), Indexed("cmdNewLatLong", i),
                          QStringLiteral("Click here to Add/Change Places"));
    cmdGhati = Named(new QPushButton(QStringLiteral("G")), first ? QStringLiteral("cmdGhati") : QStringLiteral("cmdGhati2"),
                     QStringLiteral("Click here for Ghati conversion"));
    QFont arial = cmdGhati->font();
    arial.setFamily(QStringLiteral("Arial"));
    cmdGhati->setFont(arial);
    for (QPushButton* b : {cmdNewLatLong, cmdGhati}) {
        // Each button is as wide as it is tall plus 4, and Enter in the box does not press it.
        b->setFixedWidth(b->sizeHint().height() + 4);
        b->setAutoDefault(false);
    }
}

void PersonEntryBox::LayOut()
{
    // The girl's column stands beside the native's and goes without captions.
    const bool captions = person_ == 0;
    auto* grid = new QGridLayout(this);
    // The entry column stretches: column 1 beside the captions, or column 0 in the girl's box,
    // which has none.
    grid->setColumnStretch(captions ? 1 : 0, 1);
    const int c = captions ? 1 : 0;
    auto caption = [&](int r, const char* text, QWidget* buddy) {
        if (!captions)
            return;
        grid->addWidget(Caption(QString::fromUtf8(text), buddy), r, 0);
    };
    // With stretchFirst the first widget takes the spare room (the place list beside its button);
    // without it a trailing stretch keeps the widgets at their natural width on the left.
    auto line = [&](int r, std::initializer_list<QWidget*> widgets, bool stretchFirst) {
        auto* row = new QHBoxLayout;
        for (QWidget* w : widgets)
            row->addWidget(w, stretchFirst && w == *widgets.begin() ? 1 : 0);
        if (!stretchFirst)
            row->addStretch(1);
        grid->addLayout(row, r, c);
    };

    caption(0, "Name", txtName);
    grid->addWidget(txtName, 0, c);
    caption(1, "Sex", cmbSex);
    line(1, {cmbSex}, false);
    caption(2, "Birth Date", txtDOB);
    line(2, {txtDOB}, false);
    caption(3, "Birth Time", txtTOB);
    line(3, {txtTOB, cmdGhati}, false);
    caption(4, "Time Zone", cmbZones);
    grid->addWidget(cmbZones, 4, c);
    caption(5, "Birth Place", cmbPlaces);
    line(5, {cmbPlaces, cmdNewLatLong}, true);
    grid->addWidget(txtLatLong, 6, c);
    caption(7, "War/Summer Time Correction", cmbWTC[0]);
    line(7, {cmbWTC[0], cmbWTC[1], cmbWTC[2]}, false);

    const QFontMetrics metrics = fontMetrics();
    // The minimum widths come from sample texts in the box's font plus room for the arrow or
    // frame.
    cmbZones->setMinimumWidth(metrics.horizontalAdvance(QStringLiteral("British Indian Ocean Terr. [72E00]")) + 48);
    txtTOB->setFixedWidth(metrics.horizontalAdvance(QStringLiteral("00:00:00 PM")) + 16);
    txtDOB->setMinimumWidth(metrics.horizontalAdvance(QStringLiteral("00-May-0000")) + 48);
    cmbSex->setMinimumWidth(metrics.horizontalAdvance(QStringLiteral("Female")) + 40);
    for (QComboBox* list : cmbWTC)
        list->setMinimumWidth(metrics.horizontalAdvance(QStringLiteral("00")) + 40);
}

// The correction is read as the lists' texts ("+", "23"); FileEntry reads the same lists as
// positions.
PersonEntry PersonEntryBox::Entry() const
{
    PersonEntry e;
    e.name = txtName->text();
    e.zoneId = cmbZones->Key();
    e.placeId = cmbPlaces->Key();
    e.birthDate = txtDOB->date();
    e.birthTime = txtTOB->text();
    e.sexIndex = cmbSex->currentIndex();
    e.warSign = cmbWTC[0]->currentText();
    e.warHours = cmbWTC[1]->currentText();
    e.warMinutes = cmbWTC[2]->currentText();
    return e;
}

HoroscopePerson PersonEntryBox::FileEntry() const
{
    const PersonEntry entry = Entry();
    // Aggregate initialisation fills the first six members in declaration order; the three
    // correction members are set below.
    HoroscopePerson p{entry.name, entry.birthDate, entry.birthTime, entry.sexIndex, entry.zoneId, entry.placeId};
    // The correction as list positions, as the lists show it.
    p.warSign = cmbWTC[0]->currentIndex();
    p.warHours = cmbWTC[1]->currentIndex();
    p.warMinutes = cmbWTC[2]->currentIndex();
    return p;
}

void PersonEntryBox::Take(const HoroscopePerson& p)
{
    txtName->setText(p.name);
    txtDOB->setDate(p.birthDate);
    txtTOB->setText(p.birthTime);
    cmbSex->setCurrentIndex(p.sexIndex);
    // Signals are not blocked, so choosing the zone runs ListPlaces first and the place is then
    // looked up in that zone's list. An id the list lacks gives findData -1, which leaves the
    // picker with nothing chosen.
    cmbZones->setCurrentIndex(cmbZones->findData(QVariant::fromValue(p.zoneId)));
    cmbPlaces->setCurrentIndex(cmbPlaces->findData(QVariant::fromValue(p.placeId)));
    if (cmbPlaces->currentIndex() < 0)
        txtLatLong->clear();
    // The file's positions are used as they are; the lists must already be filled by FillLists.
    cmbWTC[0]->setCurrentIndex(p.warSign);
    cmbWTC[1]->setCurrentIndex(p.warHours);
    cmbWTC[2]->setCurrentIndex(p.warMinutes);
}

void PersonEntryBox::SetZones(const std::vector<PickerRow>& zones)
{
    // Blocked so that setting the rows does not run ListPlaces; a zone is listed when one is
    // chosen.
    const QSignalBlocker block(cmbZones);
    cmbZones->SetRows(zones);
}

void PersonEntryBox::FillSample(long long countryId, const QString& place, const QString& name, QDate date,
                                const QString& time)
{
    // A data database without the default country or place starts on its
    // first zone and that zone's first place.
    int row = countryId != 0 ? cmbZones->findData(QVariant::fromValue(countryId)) : -1;
    if (row < 0 && cmbZones->count() > 0)
        row = 0;
    {
        const QSignalBlocker block(cmbZones);
        cmbZones->setCurrentIndex(row);
    }
    // Called directly because the zone's signal was blocked above; the same holds for
    // ShowCoordinates after the place is selected.
    ListPlaces();
    {
        const QSignalBlocker block(cmbPlaces);
        cmbPlaces->SelectText(place);
    }
    ShowCoordinates();
    // The sex list starts at the person's own position: Male for the first box, Female for the
    // girl's.
    FillLists();
    txtName->setText(name);
    txtDOB->setDate(date);
    txtTOB->setText(time);
}

void PersonEntryBox::FillLists()
{
    FillList(cmbSex, {QStringLiteral("Male"), QStringLiteral("Female")}, person_);
    FillList(cmbWTC[0], {QStringLiteral("+"), QStringLiteral("-")}, 0);
    FillList(cmbWTC[1], Numbers(23), 0);
    FillList(cmbWTC[2], Numbers(59), 0);
}

void PersonEntryBox::Clear(QDate today, const QString& now)
{
    txtName->clear();
    txtDOB->setDate(today);
    txtTOB->setText(now);
}

void PersonEntryBox::ListPlaces()
{
    const long long zone = cmbZones->Key();
    PlaceRows rows;
    // read stays true only while the zone's rows are read without error; it decides listedZone_,
    // the later loader and the message below.
    bool read = zone != 0;   // no zone chosen: nothing to list
    try {
        if (const std::optional<CountryRow> row = read ? ReadCountry(DatDatabase(), zone) : std::nullopt) {
            if (const std::string damaged = DamagedCoordinates(*row); !damaged.empty())
                reporter().Message(damaged);
            // The zone's country by its names, as the zone list knows them.
            const PickerRow& listed = cmbZones->Row(cmbZones->currentIndex());
            const QStringList country = listed.names + listed.otherNames;
            rows = PlacePickerRows(PlaceList(DatDatabase(), zone, PlaceDetails::Later),
                                   DivisionNames(DatDatabase(), CountryOfZone(row->name)), country);
        }
    } catch (const DbError& e) {
        reporter().Message(e.what());
        // A failed read of the zone already listed keeps the list on screen; any other zone leaves
        // an empty list and listedZone_ 0.
        if (zone == listedZone_)
            return;
        rows = {};
        read = false;
    }
    listedZone_ = read ? zone : 0;
    const bool none = rows.rows.empty();
    // The places' other names, populations and divisions are read with the
    // first letter typed.
    const auto later = [zone] {
        std::vector<PickerLater> read;
        std::unordered_map<long long, std::size_t> at;
        const auto of = [&](long long id) -> PickerLater& {
            const auto [found, added] = at.try_emplace(id, read.size());
            if (added)
                read.push_back({id, {}, 0, {}});
            return read[found->second];
        };
        // std::less<> lets find take the string_view directly; each division's QString is made
        // once and shared by its places.
        std::map<std::string, QString, std::less<>> divisions;
        try {
            PlaceOtherNames(DatDatabase(), zone, [&](long long id, std::string_view name) {
                of(id).otherNames << QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
            });
            PlaceFigures(DatDatabase(), zone, [&](long long id, long long population, std::string_view division) {
                PickerLater& place = of(id);
                place.size = population;
                if (!division.empty()) {
                    auto found = divisions.find(division);
                    if (found == divisions.end())
                        found = divisions.emplace(std::string(division), QString::fromUtf8(division.data(),
                                                                    static_cast<qsizetype>(division.size()))).first;
                    place.group = found->second;
                }
            });
        } catch (const DbError& e) {
            reporter().Message(e.what());
        }
        return read;
    };
    {
        const QSignalBlocker block(cmbPlaces);
        // Without a successful read the list gets an empty loader, so typing reads nothing.
        cmbPlaces->SetRows(std::move(rows.rows), std::move(rows.qualifiers), read ? later : PickerBox::Later());
        cmbPlaces->setCurrentIndex(none ? -1 : 0);
    }
    // Cleared before ShowCoordinates, so a zone with no places or a failed read shows no stale
    // coordinates.
    txtLatLong->clear();
    if (!read)
        return;
    if (none) {
        // Said only when the zone was read and has no places; a read error has already been
        // reported.
        reporter().Message("Places not available in the database for the chosen time zone at the moment.\n"
                           " Kindly add a new place for this time zone manually.");
        return;
    }
    ShowCoordinates();
}

void PersonEntryBox::ShowCoordinates()
{
    const long long key = cmbPlaces->Key();
    // With no place chosen the shown text is left as it is.
    if (key == 0)
        return;
    try {
        if (const std::optional<PlaceRow> place = FindPlace(key)) {
            txtLatLong->setText(QString::fromStdString(place->latitude + " " + place->longitude));
            // Remembered so that followPlace can skip reading this place again.
            coordinatesOf_ = key;
            if (const std::string damaged = DamagedCoordinates(*place); !damaged.empty())
                reporter().Message(damaged);
        }
    } catch (const DbError&) {
        // The coordinates are only shown; the output run reads the row again.
    }
}

void PersonEntryBox::RefreshCoordinates()
{
    const long long key = cmbPlaces->Key();
    if (key == 0)
        return;
    try {
        const std::optional<PlaceRow> place = FindPlace(key);
        // Unlike ShowCoordinates, a place no longer found clears the text, and damaged coordinates
        // are not reported.
        txtLatLong->setText(place ? QString::fromStdString(place->latitude + " " + place->longitude) : QString());
    } catch (const DbError&) {
        // Only shown: the output run reads the row again, and tells.
    }
}

void PersonEntryBox::SetPlacesEditor(std::function<void(long long countryId)> editor)
{
    placesEditor_ = std::move(editor);
}

// The button works only when an editor has been set.
void PersonEntryBox::SetPlacesButtonEnabled(bool enabled) { cmdNewLatLong->setEnabled(enabled && placesEditor_); }

void PersonEntryBox::EditPlaces()
{
    const long long zone = cmbZones->Key();
    if (zone == 0) {
        reporter().Message("Please select the Time Zone first: the new place is added to that zone.");
        return;
    }
    if (!placesEditor_)
        return;
    const long long chosen = cmbPlaces->Key();
    const QString chosenName = cmbPlaces->currentText();
    // The ids listed before editing, so that places added by the editor can be told apart.
    QSet<long long> before;
    for (int k = 0; k < cmbPlaces->count(); ++k)
        before.insert(cmbPlaces->itemData(k).toLongLong());
    placesEditor_(zone);
    ListPlaces();

    // The place the user chose stays chosen; a place just added is the one
    // the user wants (the newest when several were). A chosen place that was
    // deleted is said so, and the user picks another.
    int pick = -1;
    long long newest = 0;
    // The highest id not listed before wins; the chosen place counts only while no new place has
    // been found. With ids {5, 7} before, 7 chosen and {5, 7, 9, 12} after, pick is 12's position;
    // with no new id and 7 gone, pick stays -1.
    for (int k = 0; k < cmbPlaces->count(); ++k) {
        const long long id = cmbPlaces->itemData(k).toLongLong();
        if (!before.contains(id) && id > newest) {
            newest = id;
            pick = k;
        }
        if (newest == 0 && id == chosen)
            pick = k;
    }
    // With no place chosen and none added, the first place chosen by ListPlaces stays.
    if (pick < 0 && chosen != 0) {
        {
            const QSignalBlocker block(cmbPlaces);
            cmbPlaces->setCurrentIndex(-1);
        }
        txtLatLong->clear();
        cmbPlaces->setFocus(Qt::OtherFocusReason);
        reporter().Message("The place " + chosenName.toStdString() +
                           " was deleted. Please choose the place of birth again.");
        return;
    }
    // The selection is changed under a blocker, so the coordinates are shown here directly.
    if (pick >= 0 && pick != cmbPlaces->currentIndex()) {
        const QSignalBlocker block(cmbPlaces);
        cmbPlaces->setCurrentIndex(pick);
        ShowCoordinates();
    }
}

void PersonEntryBox::SetEntriesEnabled(bool enabled)
{
    // cmbSex and the two buttons are left as they are.
    for (QWidget* w : std::initializer_list<QWidget*>{txtName, txtDOB, txtLatLong, txtTOB, cmbPlaces, cmbWTC[0],
                                                      cmbWTC[1], cmbWTC[2], cmbZones})
        w->setEnabled(enabled);
}

QList<QWidget*> PersonEntryBox::TabOrder() const
{
    // Unlike EntryControls, the tab order includes the coordinates box.
    return {txtName, cmbSex, txtDOB, txtTOB, cmbZones, cmbPlaces, txtLatLong, cmbWTC[0], cmbWTC[1], cmbWTC[2]};
}

QList<QWidget*> PersonEntryBox::EntryControls() const
{
    return {txtName, cmbSex, txtDOB, txtTOB, cmbZones, cmbPlaces, cmbWTC[0], cmbWTC[1], cmbWTC[2]};
}

} // namespace tarvik
