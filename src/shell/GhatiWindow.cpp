/*
 * Builds the conversion dialog's two rows of three number boxes, one row for clock time and one
 * for ghati, pal and vipal. It checks the boxes, converts ghatis to a clock time for the window's
 * own copy of the person, and writes a checked clock time into the main window's time box. Keys
 * from the dialog and its children pass through eventFilter into Form_KeyDown, so Enter converts
 * typed ghatis before using the time. ghatisTyped_ records edits since the last conversion, and
 * countStart_ carries the count start from one conversion to the next.
 */
#include "GhatiWindow.h"

#include "EntryRules.h"
#include "frmMain.h"
#include "panchang/Ishtkaal.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTime>

#include <array>
#include <cmath>

namespace tarvik {

namespace {
// The numbers Form_KeyDown takes; eventFilter maps Qt's own key values onto them.
constexpr int KeyEscape = 27;
constexpr int KeyEnter = 13;

// A short text box for one number.
QLineEdit* Box(const QString& name)
{
    auto* box = new QLineEdit;
    box->setObjectName(name);
    box->setMaxLength(6);
    // Wide enough for five zeros in the box's font, plus 12 pixels of margin.
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
    return box;
}

QGroupBox* Frame(const QString& name, const QString& caption, QLineEdit* a, QLineEdit* b, QLineEdit* c,
                 QLabel* unit)
{
    auto* frame = new QGroupBox(caption);
    frame->setObjectName(name);
    auto* row = new QHBoxLayout(frame);
    // Each pointer is cast to QWidget so the braced list has one element type.
    for (QWidget* w : {static_cast<QWidget*>(a), static_cast<QWidget*>(b), static_cast<QWidget*>(c)})
        row->addWidget(w);
    row->addWidget(unit);
    row->addStretch();
    return frame;
}

// The whole number of a box from 0 to last; an empty box is 0.
std::optional<int> BoxNumber(const QLineEdit* box, int last)
{
    const QString text = box->text().trimmed();
    if (text.isEmpty())
        return 0;
    bool number = false;
    // Text that is not a whole number fails toInt; for example "60" in a minute box with last 59
    // gives nullopt.
    const int n = text.toInt(&number);
    if (!number || n < 0 || n > last)
        return std::nullopt;
    return n;
}
} // namespace

GhatiWindow::GhatiWindow(frmMain& owner, const QString& convertCaption, const QString& fontFamily)
    : QDialog(&owner), owner_(owner)
{
    setWindowTitle(QStringLiteral("Conversion"));
    // An empty family name leaves the dialog's default font.
    if (!fontFamily.isEmpty()) {
        QFont f = font();
        f.setFamily(fontFamily);
        setFont(f);
    }
    cmbHR = Box(QStringLiteral("cmbHR"));
    cmbMIN = Box(QStringLiteral("cmbMIN"));
    cmbSEC = Box(QStringLiteral("cmbSEC"));
    Label1 = new QLabel(QStringLiteral("HRS"));
    Label1->setObjectName(QStringLiteral("Label1"));
    Frame4 = Frame(QStringLiteral("Frame4"), QStringLiteral("Converted Time in Hrs"), cmbHR, cmbMIN, cmbSEC, Label1);

    cmbGhr = Box(QStringLiteral("cmbGhr"));
    cmbGmin = Box(QStringLiteral("cmbGmin"));
    cmbGsec = Box(QStringLiteral("cmbGsec"));
    Label2 = new QLabel(QStringLiteral("GHATI"));
    Label2->setObjectName(QStringLiteral("Label2"));
    Frame1 = Frame(QStringLiteral("Frame1"), QStringLiteral("Enter time in Ghati below:"), cmbGhr, cmbGmin, cmbGsec,
                   Label2);

    cmdConvert = new QPushButton(convertCaption);
    cmdConvert->setObjectName(QStringLiteral("cmdConvert"));
    cmdOK = new QPushButton(QStringLiteral("&Use Converted Time"));
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // With autoDefault off, a focused button does not take Enter as a QDialog default press; Enter
    // is left to eventFilter.
    for (QPushButton* b : {cmdConvert, cmdOK})
        b->setAutoDefault(false);
    connect(cmdConvert, &QPushButton::clicked, this, &GhatiWindow::cmdConvert_Click);
    connect(cmdOK, &QPushButton::clicked, this, &GhatiWindow::cmdOK_Click);
    // textEdited fires only on the user's edits, so ShowClockTime and other setText calls leave
    // the flag alone.
    for (QLineEdit* box : {cmbGhr, cmbGmin, cmbGsec})
        connect(box, &QLineEdit::textEdited, this, [this] { ghatisTyped_ = true; });
}

namespace {
// The three boxes as one value in units of the first; the first box that
// is out of range gets the focus back, its text selected, and the message.
std::optional<double> CheckedBoxes(const std::array<QLineEdit*, 3>& boxes, const std::array<int, 3>& last,
                                   const char* message)
{
    double value = 0;
    double unit = 1;
    // unit runs 1, 60, 3600, so boxes 10, 30 and 0 give 10 + 30/60 = 10.5. Checking stops at the
    // first box refused.
    for (std::size_t k = 0; k < boxes.size(); ++k, unit *= 60) {
        const std::optional<int> n = BoxNumber(boxes[k], last[k]);
        if (!n) {
            boxes[k]->setFocus(Qt::OtherFocusReason);
            boxes[k]->selectAll();
            reporter().Message(message);
            return std::nullopt;
        }
        value += *n / unit;
    }
    return value;
}
} // namespace

std::optional<double> GhatiWindow::CheckedClockHours()
{
    return CheckedBoxes({cmbHR, cmbMIN, cmbSEC}, {23, 59, 59},
                        "Invalid Time\n\nThe hour runs from 0 to 23, the minute and the second from 0 to 59.");
}

std::optional<double> GhatiWindow::CheckedGhatis()
{
    return CheckedBoxes({cmbGhr, cmbGmin, cmbGsec}, {59, 59, 59},
                        "Invalid Ghati\n\nThe ghati, the pal and the vipal each run from 0 to 59.");
}

void GhatiWindow::ShowClockTime(const ClockTime& time)
{
    cmbHR->setText(QString::number(time.hour));
    cmbMIN->setText(QString::number(time.minute));
    cmbSEC->setText(QString::number(time.second));
}

bool GhatiWindow::cmdConvert_Click()
{
    const std::optional<double> ghatis = CheckedGhatis();
    if (!ghatis)
        return false;
    // Cleared before the conversion runs, so a conversion that throws also leaves the boxes
    // counted as converted.
    ghatisTyped_ = false;
    Reporting([this, &ghatis] {
        // countStart_ may still be empty on the first conversion. It is then set from the clock
        // time just shown, so the next conversion counts from the same start.
        const ClockTime time = ClockTimeOfGhatis(person_, *ghatis, countStart_);
        ShowClockTime(time);
        countStart_ = GhatiCountOfClockTime(person_, time.Hours()).start;
    });
    return true;
}

void GhatiWindow::cmdOK_Click()
{
    const std::optional<double> hours = CheckedClockHours();
    if (!hours)
        return;
    // At most 23:59:59, which is 86399 seconds, so addSecs stays within the day.
    const int seconds = static_cast<int>(std::lround(*hours * 3600));
    const QTime time = QTime(0, 0).addSecs(seconds);
    // GhatiSecondPerson picks time box 1; otherwise box 0 is written.
    owner_.txtTOB[owner_.GhatiSecondPerson ? 1 : 0]->setText(TimeEntryText(time));
    accept();
}

void GhatiWindow::Form_KeyDown(int keyCode)
{
    if (keyCode == KeyEscape) {
        reject();
    } else if (keyCode == KeyEnter) {
        // When typed ghatis cannot be converted, Enter stops here rather than writing the older
        // clock time.
        if (ghatisTyped_ && !cmdConvert_Click())
            return;
        cmdOK_Click();
    }
}

void GhatiWindow::WatchKeys()
{
    // Only the dialog and the children present at this call get the filter.
    installEventFilter(this);
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
}

bool GhatiWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Esc and Enter are consumed with true, so the focused control and QDialog do not also act
        // on them; every other event goes to the base filter.
        if (key == Qt::Key_Escape) {
            Form_KeyDown(KeyEscape);
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Form_KeyDown(KeyEnter);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace tarvik
