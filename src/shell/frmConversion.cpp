/*
 * Shows a birth record's panchang (sunrise, sunset, tithi at sunrise and at birth, paksha, samvat
 * and month) in eight sunken labels above the ghati and clock boxes that GhatiWindow supplies, and
 * converts a clock time into ghati, pal and vipal. TobToGhati takes the person and run choices and
 * fills everything. The "Convert to Ghati" button redoes only the day labels and the ghati boxes
 * from the clock time typed. Both paths read the time through CheckedClockHours and do their work
 * inside Reporting.
 */
#include "frmConversion.h"

#include "frmMain.h"
#include "calc/TextFormat.h"
#include "panchang/Ishtkaal.h"

#include <QLineEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvik {

namespace {
QLabel* ValueLabel(const char* name)
{
    // Every value label is built alike: a sunken panel wide enough for the widest date, measured
    // in the label's own font with zeros for the year, plus 12.
    auto* label = new QLabel;
    label->setObjectName(QString::fromLatin1(name));
    // Room for the longest date, "28-September-2000".
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("28-September-0000")) + 12);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    return label;
}

// Turns the std::string results of the panchang calls into label text.
QString Text(const std::string& s) { return QString::fromStdString(s); }
} // namespace

frmConversion::frmConversion(frmMain& owner) : GhatiWindow(owner, QStringLiteral("Convert to &time"), {})
{
    setObjectName(QStringLiteral("frmConversion"));
    cmdConvert2 = new QPushButton(QStringLiteral("Convert to &Ghati"));
    cmdConvert2->setObjectName(QStringLiteral("cmdConvert2"));
    // Not auto-default, so the button does not become the dialog's default button when it takes
    // the focus.
    cmdConvert2->setAutoDefault(false);
    connect(cmdConvert2, &QPushButton::clicked, this, &frmConversion::cmdConvert2_Click);

    lblDate = ValueLabel("lblDate");
    lblTithiSR = ValueLabel("lblTithiSR");
    lblMas = ValueLabel("lblMas");
    lblSamvat = ValueLabel("lblSamvat");
    lblSR = ValueLabel("lblSR");
    lblSS = ValueLabel("lblSS");
    lblTithiBR = ValueLabel("lblTithiBR");
    lblPaksh = ValueLabel("lblPaksh");

    // Each cell puts a caption beside its value, with captions in columns 0 and 2 and values in 1
    // and 3, so each grid row holds two pairs.
    auto* values = new QGridLayout;
    const struct {
        const char* caption;
        QLabel* value;
        int row, column;
    } cells[] = {
        {"Date:", lblDate, 0, 0},          {"Samvat", lblSamvat, 0, 2},
        {"Sunrise", lblSR, 1, 0},          {"Sunset", lblSS, 1, 2},
        {"Tithi at Sunrise", lblTithiSR, 2, 0}, {"Tithi at Birth", lblTithiBR, 2, 2},
        {"Paksh", lblPaksh, 3, 0},         {"Month", lblMas, 3, 2},
    };
    for (const auto& c : cells) {
        auto* caption = new QLabel(QString::fromLatin1(c.caption));
        caption->setBuddy(c.value);
        values->addWidget(caption, c.row, c.column);
        values->addWidget(c.value, c.row, c.column + 1);
    }
    // Column 2 holds the right-hand captions, and a minimum of 80 keeps them apart from the
    // left-hand values.
    values->setColumnMinimumWidth(2, 80);

    // Frame4 and cmdConvert2 share the first row, and Frame1 and cmdConvert the second, with each
    // button kept to its frame's bottom edge.
    auto* conversions = new QGridLayout;
    conversions->addWidget(Frame4, 0, 0);
    conversions->addWidget(cmdConvert2, 0, 1, Qt::AlignBottom);
    conversions->addWidget(Frame1, 1, 0);
    conversions->addWidget(cmdConvert, 1, 1, Qt::AlignBottom);

    auto* okRow = new QHBoxLayout;
    okRow->addStretch();
    okRow->addWidget(cmdOK);
    okRow->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(values);
    layout->addLayout(conversions);
    layout->addLayout(okRow);
    // The dialog keeps the size its layout asks for and cannot be resized.
    setFixedSize(sizeHint());
    WatchKeys();
}

// Fills only the labels that depend on the day itself, not on the birth time or run choices;
// TobToGhati overwrites lblMas afterwards.
void frmConversion::ShowDay()
{
    const GhatiPanchang day = GhatiDayOf(Person());
    lblSR->setText(Text(day.sunrise));
    lblSS->setText(Text(day.sunset));
    lblMas->setText(Text(day.nationalMonth));
}

// Converts clock hours into a ghati count for the person, splits it into ghati, pal and vipal for
// the three boxes, and passes the count's start to GhatisShown.
void frmConversion::ShowBoxGhatis(double clockHours)
{
    const GhatiCount count = GhatiCountOfClockTime(Person(), clockHours);
    const GhatiParts g = SplitGhatis(count.ghati);
    cmbGhr->setText(Text(NumberText(g.ghati)));
    cmbGmin->setText(Text(NumberText(g.pal)));
    cmbGsec->setText(Text(NumberText(g.vipal)));
    GhatisShown(count.start);
}

// The person is set first because every call below reads Person(). An unreadable clock time leaves
// the ghati boxes as they were, but the panchang labels are still filled.
void frmConversion::TobToGhati(const BirthRecord& person, const RunChoices& choices)
{
    SetPerson(person);
    const std::optional<double> hours = CheckedClockHours();
    Reporting([this, &hours, &choices] {
        ShowDay();
        if (hours)
            ShowBoxGhatis(*hours);
        const GhatiPanchang p = GhatiPanchangOf(Person(), choices);
        lblTithiBR->setText(Text(p.tithiAtBirth));
        lblPaksh->setText(Text(p.paksha));
        lblTithiSR->setText(Text(p.tithiAtSunrise));
        lblSamvat->setText(QString::number(p.vikramSamvat));
        // Replaces the national month that ShowDay wrote with the lunar month, prefixed "ADHIKA "
        // when adhikaMonth is set. cmdConvert2_Click leaves the national month shown.
        lblMas->setText(Text((p.adhikaMonth ? "ADHIKA " : "") + p.lunarMonth));
    });
}

// Does nothing without a readable clock time. Otherwise it refreshes the day labels and ghati
// boxes, but not the tithi, paksha or samvat labels.
void frmConversion::cmdConvert2_Click()
{
    const std::optional<double> hours = CheckedClockHours();
    if (!hours)
        return;
    Reporting([this, &hours] {
        ShowDay();
        ShowBoxGhatis(*hours);
    });
}

} // namespace tarvik
