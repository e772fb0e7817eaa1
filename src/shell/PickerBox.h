#pragma once

// A picker of database rows: a combo box whose items are rows shown by their
// text and keyed by their id. Each row bears names: its text (before a
// bracket, "Kota" of "Kota (Rajasthan)", and whole), its own names and its
// other names. Names compare with letter case, accents, blanks, hyphens, full
// stops and apostrophes aside (core/NameOrder.h NameKey): "Gandhi Nagar" is
// "Gandhinagar", "St Catharines" "St. Catharines".
//
// As letters are typed, the rows whose name begins with them, or has a word
// that begins with them, are the candidates: the list under the box shows
// them, the rows that bear the text typed whole first, then the largest
// first. Unless the text typed is itself a name, the box completes it in
// place to the best candidate (its text, or the name of it that the letters
// begin), the letters added selected; Backspace or Delete takes the
// completion away. A name followed by the name of a group of rows or of
// them all ("Kota, Rajasthan", "Gorakhpur UP", "Leicester, UK") names the
// rows of that name in that group.
//
// When the typing ends (Enter, Tab, or the box left) the box takes what it
// shows: the row highlighted in the list, else the one row the text names.
// Several rows of that name (two places of one name, a country of several
// zones) are listed with what tells them apart, and none is taken until the
// user chooses one. A text that names no row (one that merely holds the
// letters inside a word, or begins a name without the completion) takes none:
// it stays as typed, with no key, for the owner to report, and the list
// shows the rows whose names begin so, else those that hold it. The box
// never goes back to an earlier row by itself, so the key read is always the
// key of the row whose name is shown, or none.
//
// A zone may hold some twenty thousand places: the rows are handed over at
// once, and their names (and their other names, sizes and groups, which may
// be read then) folded once, when the first letter is typed; each letter
// typed after it narrows the rows found for the letters before it.

#include <QComboBox>
#include <QStringList>

#include <functional>
#include <map>
#include <vector>

class QKeyEvent;

namespace tarvik {

struct PickerRow {
    QString text;
    long long key = 0;
    // Further names that name the row; the list shows only the text.
    QStringList otherNames;
    // The row's own names besides its text, each of which names the row
    // whole: a zone "Canada (Toronto) [75W00]" is "Canada (Toronto)" and
    // "Canada"; a place "Kota (Rajasthan)" is "Kota".
    QStringList names = {};
    // How large the row is (a place's population, a zone's number of
    // places), 0 when not known: candidates are listed largest first.
    long long size = 0;
    // The group the row lies in (a place's state), by whose names typed
    // after its name it is told from others of that name; empty when none.
    QString group = {};
};

// Names that, typed after a row's name, keep the rows they qualify: a
// group's own name, and these.
struct PickerQualifiers {
    // Other names and abbreviations of groups, by the group's name
    // ("Uttar Pradesh": "UP", "U.P.").
    std::map<QString, QStringList> groups;
    // Names that qualify every row (the country of a zone's places).
    QStringList everyRow;
};

// What is read of a row only when first needed (a letter typed, a name
// looked for): its other names, its size and its group.
struct PickerLater {
    long long key = 0;
    QStringList otherNames;
    long long size = 0;
    QString group;
};

class PickerModel;
class PickerMatches;

class PickerBox : public QComboBox {
    Q_OBJECT
public:
    explicit PickerBox(QWidget* parent = nullptr);
    ~PickerBox() override;

    // What is read of the rows when first needed, by their keys.
    using Later = std::function<std::vector<PickerLater>()>;

    // Replaces every row, standing on none.
    void SetRows(std::vector<PickerRow> rows, PickerQualifiers qualifiers = {}, Later later = {});
    const PickerRow& Row(int index) const;

    // For the zones: the rows whose names begin with the letters come before
    // those with a later word that does, whatever their size, and a
    // completion that comes to a name several rows bear as their own (a
    // country of several zones) shows that name, so that the user chooses
    // among them; otherwise it shows the best row's text.
    void SetCompletesToSharedNames(bool shared);

    // The id of the row shown, 0 when none (also while the text typed names
    // no row, or several).
    long long Key() const;
    // Stands on the row of that text (letter case aside); false when none has it.
    bool SelectText(const QString& text);
    // Ends the typing: the box stands on the row it shows and shows its
    // text. An empty text shows the row's text again. False when the text
    // names no row, or several and none was chosen: it stays as typed, and
    // the key is none.
    bool Commit();
    // A text typed that names no row (not an empty one).
    bool FindsNoRow() const;
    // A text typed that names several rows, none of them chosen.
    bool NamesSeveralRows() const;
    // Of a text that names no row: whether names begin with it (or have a
    // word that does), and whether names hold it at all.
    bool BeginsNames() const;
    bool HeldInNames() const;
    // Opens the list of the rows the text finds, for the user to choose from.
    void ShowChoices();

    // What tells a row apart from others of the same name (a place's
    // coordinates), shown beside it in the list while several rows of the
    // name typed are listed. None by default.
    void SetDetail(std::function<QString(long long key)> detail);

signals:
    // The typing put another text or row in the box: Key() may have changed.
    void TypingShown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class PickerEdit;
    // A key is about to reach the box, or has been handled by it.
    void BeforeKey(const QKeyEvent& key);
    void AfterKey();
    // Shows the letters typed without the completion; false when none is shown.
    bool RemoveCompletion();
    // The text was edited (by a key, or otherwise: a paste with the mouse).
    void FollowEdit(const QString& text);
    // Lists what the text typed finds and, when asked, completes it in the box.
    void Follow(const QString& typed, bool complete);
    // The list as wide as its longest entry, within the screen.
    void WidenList();
    // The row Enter takes now: NoRow when the text names none, SeveralRows
    // when it names several and none is chosen.
    static constexpr int NoRow = -1;
    static constexpr int SeveralRows = -2;
    int ChosenRow() const;
    // The one row the text names: NoRow when none, SeveralRows when several.
    int NamedRow(const QString& text) const;
    void StandOn(int row);

    PickerModel* rows_ = nullptr;
    PickerMatches* matches_ = nullptr;
    std::function<QString(long long)> detail_;
    // The text was typed since a row was last chosen or set: it is read by
    // its names, not as the row it may happen to show.
    bool typed_ = false;
    // The letters typed, and the text the box shows for them: the same, or
    // a name of a row they complete, whose letters from completedFrom_ on
    // were added (-1: not completed).
    QString typedText_;
    QString shown_;
    int completedFrom_ = -1;
    // The one row the text shown names, -1 when none or several; the row
    // chosen when the typing began.
    int shownRow_ = -1;
    int typingFrom_ = -1;
    // Set while the picker itself changes the box, whose changes are no typing.
    bool following_ = false;
    bool sharedNames_ = false;
    // The key being handled: the text and selection before it, and whether
    // it typed characters (rather than deleting or moving).
    struct KeyState {
        bool active = false;
        bool types = false;
        bool edited = false;
        QString text;
        int selectionStart = -1;
        int selectionLength = 0;
    } key_;
    bool widening_ = false;
    int widest_ = -1;   // the widest entry listed, -1 until measured
};

} // namespace tarvik
