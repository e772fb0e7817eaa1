#include "PickerBox.h"

#include <QAbstractItemView>
#include <QAbstractListModel>
#include <QAbstractProxyModel>
#include <QAction>
#include <QCompleter>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QListView>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include "core/NameOrder.h"

#include <algorithm>
#include <bit>
#include <map>
#include <optional>
#include <span>
#include <unordered_map>

namespace tarvik {

namespace {

// What the completer reads of a listed row to find the one to highlight:
// nothing, so that it highlights none. Only the user does.
constexpr int SearchRole = Qt::UserRole + 1;

char16_t AsciiLower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; }

// Characters that are part of a name as it compares and yet end a word:
// "Canada (Toronto)" has the words "Canada" and "Toronto".
bool WordEnd(char32_t c) { return c == U'(' || c == U')' || c == U'[' || c == U']' || c == U',' || c == U'/'; }

// Walks a name letter by letter as NameKey folds it, handing each letter's
// folded text (empty for a mark) with the position just after it.
template <class Visit>
void FoldLetters(QStringView name, Visit visit)
{
    for (qsizetype i = 0; i < name.size(); ++i) {
        char32_t c = name[i].unicode();
        qsizetype length = 1;
        if (QChar::isHighSurrogate(c) && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(name[i], name[i + 1]);
            length = 2;
        }
        const QStringView letter = name.sliced(i, length);
        i += length - 1;
        if (NameMark(c)) {
            visit(c, QStringView(), i + 1);
        } else if (c < 0x80) {
            const QChar lower(AsciiLower(static_cast<char16_t>(c)));
            visit(c, QStringView(&lower, 1), i + 1);
        } else if (const char* folded = FoldedLetter(c)) {
            const QString text = QString::fromUtf8(folded);
            visit(c, QStringView(text), i + 1);
        } else {
            visit(c, letter, i + 1);
        }
    }
}

// Appends the key of a name (NameKey) to `keys` and gives where its words
// begin: a bit for each position of the key at which a word begins (the
// first 64). A row's text has words only before its bracket ("Kota
// (Rajasthan)" is found by "Kota", not by its state, which the state typed
// after the name finds).
quint64 AppendKey(QString& keys, QStringView name, bool wordsBeforeBracket = false)
{
    const qsizetype from = keys.size();
    quint64 words = 0;
    bool wordStarts = true;
    bool bracketed = false;
    // A word begins with a letter that follows a blank, a hyphen, a full
    // stop or a bracket; an apostrophe stands within a word ("Baker's Field"
    // has no word "s").
    const auto letter = [&](char32_t c, qsizetype at) {
        if (NameMark(c)) {
            wordStarts = wordStarts || (c != U'\'' && c != U'\u2019');
            return false;
        }
        if (WordEnd(c)) {
            wordStarts = true;
            bracketed = bracketed || (wordsBeforeBracket && (c == U'(' || c == U'['));
            return true;
        }
        if (wordStarts && !bracketed && at < 64)
            words |= quint64(1) << at;
        wordStarts = false;
        return true;
    };
    // Most names are plain letters: written straight into the key.
    if (std::all_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 0x80; })) {
        keys.resize(from + name.size());
        QChar* out = keys.data() + from;
        qsizetype at = 0;
        for (const QChar c : name)
            if (letter(c.unicode(), at))
                out[at++] = QChar(AsciiLower(c.unicode()));
        keys.truncate(from + at);
        return words;
    }
    FoldLetters(name, [&](char32_t c, QStringView folded, qsizetype) {
        if (!NameMark(c) && folded.isEmpty())
            return;   // a mark typed after its letter
        if (letter(c, keys.size() - from))
            keys += folded;
    });
    return words;
}

QString KeyOf(QStringView name)
{
    QString key;
    AppendKey(key, name);
    return key;
}

// Where in the name its key reaches `length` letters: the letters of the
// name after it are those a completion adds.
qsizetype Reaching(QStringView name, qsizetype length)
{
    if (length <= 0)
        return 0;
    qsizetype keyed = 0;
    qsizetype at = name.size();
    FoldLetters(name, [&](char32_t c, QStringView folded, qsizetype after) {
        if (at != name.size() || NameMark(c))
            return;
        keyed += folded.size();
        if (keyed >= length)
            at = after;
    });
    return at;
}

// The splits of a text into a name and a qualifier after it: at its last
// comma, else at each blank from the last ("Kota Tamil Nadu": "Kota Tamil"
// and "Nadu", then "Kota" and "Tamil Nadu"). Each with where the qualifier
// begins in the text.
struct Split {
    QString name;
    QString qualifier;
    qsizetype at = 0;
};

std::vector<Split> Splits(const QString& text)
{
    std::vector<Split> splits;
    const auto add = [&](qsizetype end, qsizetype start) {
        while (start < text.size() && text[start].isSpace())
            ++start;
        const QString name = text.left(end).trimmed();
        if (!name.isEmpty() && start < text.size())
            splits.push_back({name, text.mid(start), start});
    };
    if (const qsizetype comma = text.lastIndexOf(QLatin1Char(',')); comma >= 0) {
        add(comma, comma + 1);
        return splits;
    }
    for (qsizetype k = text.size() - 1; k > 0; --k)
        if (text[k].isSpace() && !text[k - 1].isSpace())
            add(k, k + 1);
    return splits;
}

// The longest entries by their letters, among which the widest is: a list
// of thousands is not measured whole at every letter typed.
constexpr int MeasuredEntries = 64;
constexpr int MeasuredWhole = 128;

// The completer puts into the box the text of the row, whatever the list
// shows beside it.
class PickerCompleter : public QCompleter {
public:
    using QCompleter::QCompleter;
    QString pathFromIndex(const QModelIndex& index) const override { return index.data(Qt::EditRole).toString(); }
};

// How a row bears a text typed: not at all, a word of one of its names begins
// with it, a name begins with it, a name is it.
enum class Bearing { None, WordBegins, Begins, Named };

} // namespace

// The box's text field: each key it handles is told to the picker before
// and after, so that the completion follows the letters typed.
class PickerEdit : public QLineEdit {
public:
    explicit PickerEdit(PickerBox* box) : QLineEdit(box), box_(box) {}

protected:
    void keyPressEvent(QKeyEvent* key) override
    {
        // Backspace or Delete takes a completion away, and only that.
        if ((key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete) &&
            !(key->modifiers() & ~Qt::KeypadModifier) && box_->RemoveCompletion()) {
            key->accept();
            return;
        }
        box_->BeforeKey(*key);
        QLineEdit::keyPressEvent(key);
        box_->AfterKey();
    }

private:
    PickerBox* box_;
};

// The rows of a picker, with each name keyed once.
class PickerModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    // How a row bears a name: not at all, as its own, or as one of its other
    // names (its position among them).
    static constexpr int NotNamed = -2;
    static constexpr int OwnName = -1;

    // One of a row's names, keyed: its key is keys_ from `from` on, `words`
    // where the key's words begin; `other` is its position among the row's
    // other names, OwnName for its text and own names.
    struct Name {
        qsizetype from = 0;
        qsizetype length = 0;
        quint64 words = 0;
        int other = OwnName;
        bool text = false;
    };
    QStringView Key(const Name& n) const { return QStringView(keys_).sliced(n.from, n.length); }

    struct Qualifier {
        QString key;
        QString name;
    };

    void Reset(std::vector<PickerRow> rows, PickerQualifiers qualifiers, PickerBox::Later later)
    {
        beginResetModel();
        rows_ = std::move(rows);
        later_ = std::move(later);
        qualifiers_ = std::move(qualifiers);
        // Folded when first asked for: a zone chosen is listed before any
        // letter is typed.
        Unfold();
        endResetModel();
    }

    // A row, with what is read of it later once it is read (Names).
    const PickerRow& Row(int row) const { return rows_[static_cast<std::size_t>(row)]; }
    std::span<const Name> Names(int row) const
    {
        if (!folded_)
            FoldAll();
        const auto r = static_cast<std::size_t>(row);
        return std::span<const Name>(names_).subspan(first_[r], first_[r + 1] - first_[r]);
    }

    // How the row bears that name key.
    int Naming(int row, const QString& key) const
    {
        for (const Name& n : Names(row))
            if (Key(n) == key)
                return n.other;
        return NotNamed;
    }

    Bearing Bears(int row, const QString& key) const
    {
        Bearing best = Bearing::None;
        for (const Name& n : Names(row)) {
            const QStringView name = Key(n);
            if (name == key)
                return Bearing::Named;
            if (name.startsWith(key))
                best = Bearing::Begins;
            else if (best == Bearing::None && WordBegins(n, key) >= 0)
                best = Bearing::WordBegins;
        }
        return best;
    }

    // Whether a name of the row holds the key anywhere.
    bool Holds(int row, const QString& key) const
    {
        const std::span<const Name> names = Names(row);
        return std::any_of(names.begin(), names.end(), [&](const Name& n) { return Key(n).contains(key); });
    }

    // Where a word of the name begins with the key (after its first), -1 when none does.
    qsizetype WordBegins(const Name& n, const QString& key) const
    {
        const QStringView name = Key(n);
        for (quint64 words = n.words & ~quint64(1); words; words &= words - 1) {
            const auto at = static_cast<qsizetype>(std::countr_zero(words));
            if (at < name.size() && name.sliced(at).startsWith(key))
                return at;
        }
        return -1;
    }

    // The rows that bear that name key, in their order.
    std::vector<int> Named(const QString& key) const
    {
        std::vector<int> named;
        if (key.isEmpty())
            return named;
        for (int r = 0; r < rowCount(); ++r)
            if (Naming(r, key) != NotNamed)
                named.push_back(r);
        return named;
    }

    // The rows a text names: by one of their names whole, else as a name
    // with the name of their group or of every row after it ("Kota,
    // Rajasthan", "Gorakhpur UP", "Leicester, UK"; "Kota, Rajasthan,
    // India" too).
    std::vector<int> NamedBy(const QString& text) const
    {
        std::vector<int> rows = Named(KeyOf(text));
        if (rows.empty())
            rows = Qualified(text, 0);
        return rows;
    }

    std::vector<int> Qualified(const QString& text, int depth) const
    {
        if (!folded_)
            FoldAll();
        if (depth > 1 || (groups_.empty() && everyRow_.empty()))
            return {};
        for (const Split& s : Splits(text)) {
            const QString qualifier = KeyOf(s.qualifier);
            if (qualifier.isEmpty() || !Qualifies(qualifier))
                continue;
            std::vector<int> rows = Named(KeyOf(s.name));
            if (rows.empty())
                rows = Qualified(s.name, depth + 1);
            std::erase_if(rows, [&](int r) { return !Qualifies(r, qualifier); });
            if (!rows.empty())
                return rows;
        }
        return {};
    }

    // Rows named by a text's name with the beginning of a qualifier after
    // it ("Kota, Raj"), each with the text completed by that qualifier.
    struct Completed {
        int row;
        QString text;
        qsizetype from;
    };
    std::vector<Completed> QualifiedBeginning(const QString& text) const
    {
        std::vector<Completed> found;
        if (!folded_)
            FoldAll();
        if (groups_.empty() && everyRow_.empty())
            return found;
        for (const Split& s : Splits(text)) {
            const QString qualifier = KeyOf(s.qualifier);
            if (qualifier.isEmpty() || !QualifierBegins(qualifier))
                continue;
            for (int r : Named(KeyOf(s.name))) {
                const Qualifier* best = nullptr;
                const auto consider = [&](const std::vector<Qualifier>& names) {
                    for (const Qualifier& q : names)
                        if (q.key.startsWith(qualifier) && (!best || q.name.size() < best->name.size()))
                            best = &q;
                };
                consider(everyRow_);
                if (const int g = group_[static_cast<std::size_t>(r)]; g >= 0)
                    consider(groups_[static_cast<std::size_t>(g)]);
                if (best)
                    found.push_back({r, text.left(s.at) + best->name, s.at + Reaching(best->name, qualifier.size())});
            }
            if (!found.empty())
                break;
        }
        return found;
    }

    // The name of the row a completion of that key shows, with where the
    // letters it adds begin: the row's text when the key begins it, else
    // the name the key begins, else the name with a word that the key
    // begins. Of a zone, the shortest own name the key begins, though the
    // text also begins with it ("Canada" before "Canada (Toronto) [75W00]").
    std::optional<std::pair<QString, qsizetype>> Completion(int row, const QString& key, bool sharedNames) const
    {
        const PickerRow& r = Row(row);
        const Name* best = nullptr;
        qsizetype bestAt = -1;
        int bestRank = 0;
        for (const Name& n : Names(row)) {
            const qsizetype at = Key(n).startsWith(key) ? 0 : WordBegins(n, key);
            if (at < 0)
                continue;
            // At the start before within; own names before other names; the
            // text first, or for shared names the shortest.
            const int kind = n.other >= 0 ? 2 : (n.text && !sharedNames) ? 0 : 1;
            const int rank = (at == 0 ? 0 : 3) + kind;
            if (!best || rank < bestRank ||
                (rank == bestRank && n.length < best->length)) {
                best = &n;
                bestAt = at;
                bestRank = rank;
            }
        }
        if (!best)
            return std::nullopt;
        const QString& name = best->other >= 0 ? r.otherNames[best->other]
                              : best->text      ? r.text
                                                : OwnNameOf(r, Key(*best));
        return std::pair{name, Reaching(name, bestAt + key.size())};
    }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(rows_.size());
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= rowCount())
            return {};
        const PickerRow& r = rows_[static_cast<std::size_t>(index.row())];
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return r.text;
        if (role == Qt::UserRole)
            return QVariant::fromValue(r.key);
        return {};
    }

    // A row added one at a time (QComboBox::addItem) takes its text and key here.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        if (!index.isValid() || index.row() >= rowCount())
            return false;
        PickerRow& r = rows_[static_cast<std::size_t>(index.row())];
        if (role == Qt::DisplayRole || role == Qt::EditRole) {
            r.text = value.toString();
            Unfold();
        } else if (role == Qt::UserRole) {
            r.key = value.toLongLong();
        } else {
            return false;
        }
        emit dataChanged(index, index, {role});
        return true;
    }

    bool insertRows(int row, int count, const QModelIndex& parent = {}) override
    {
        if (parent.isValid() || row < 0 || row > rowCount() || count < 1)
            return false;
        beginInsertRows(parent, row, row + count - 1);
        rows_.insert(rows_.begin() + row, count, PickerRow{});
        Unfold();
        endInsertRows();
        return true;
    }

    bool removeRows(int row, int count, const QModelIndex& parent = {}) override
    {
        if (parent.isValid() || row < 0 || count < 1 || row + count > rowCount())
            return false;
        beginRemoveRows(parent, row, row + count - 1);
        rows_.erase(rows_.begin() + row, rows_.begin() + row + count);
        Unfold();
        endRemoveRows();
        return true;
    }

    // The combo box never takes a row by its text by itself (as it would when
    // the typing ends on a text some row has): the picker decides that.
    QModelIndexList match(const QModelIndex& start, int role, const QVariant& value, int hits,
                          Qt::MatchFlags flags) const override
    {
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return {};
        return QAbstractListModel::match(start, role, value, hits, flags);
    }

private:
    void Unfold()
    {
        folded_ = false;
        names_.clear();
        first_.clear();
        keys_.clear();
        group_.clear();
        groups_.clear();
        everyRow_.clear();
    }

    // Every row's names keyed, one after another (a row's first is its
    // text), and the names of its group, with what is read of the rows later.
    void FoldAll() const
    {
        if (later_) {
            // Each to the row of its key.
            std::unordered_map<long long, std::size_t> byKey;
            byKey.reserve(rows_.size());
            for (std::size_t r = 0; r < rows_.size(); ++r)
                byKey.emplace(rows_[r].key, r);
            for (PickerLater& l : std::exchange(later_, {})()) {
                if (const auto at = byKey.find(l.key); at != byKey.end()) {
                    PickerRow& r = rows_[at->second];
                    r.otherNames += l.otherNames;
                    r.size = l.size;
                    r.group = std::move(l.group);
                }
            }
        }
        names_.clear();
        first_.clear();
        keys_.clear();
        first_.reserve(rows_.size() + 1);
        names_.reserve(rows_.size() * 2);
        keys_.reserve(static_cast<qsizetype>(rows_.size()) * 24);
        const auto add = [this](QStringView name, int other, bool text) {
            const qsizetype from = keys_.size();
            const quint64 words = AppendKey(keys_, name, text);
            if (keys_.size() > from)
                names_.push_back({from, keys_.size() - from, words, other, text});
        };
        for (const PickerRow& r : rows_) {
            first_.push_back(names_.size());
            add(r.text, OwnName, true);
            for (const QString& n : r.names)
                add(n, OwnName, false);
            for (qsizetype k = 0; k < r.otherNames.size(); ++k)
                add(r.otherNames[k], static_cast<int>(k), false);
        }
        first_.push_back(names_.size());

        // The groups the rows lie in, each by its own name and its others.
        const auto keyed = [](const QString& name, std::vector<Qualifier>& to) {
            if (QString key = KeyOf(name); !key.isEmpty())
                to.push_back({std::move(key), name});
        };
        groups_.clear();
        group_.assign(rows_.size(), -1);
        std::map<QString, int> byGroup;
        for (std::size_t r = 0; r < rows_.size(); ++r) {
            const QString& g = rows_[r].group;
            if (g.isEmpty())
                continue;
            const auto [at, added] = byGroup.try_emplace(g, static_cast<int>(groups_.size()));
            if (added) {
                std::vector<Qualifier>& names = groups_.emplace_back();
                keyed(g, names);
                if (const auto others = qualifiers_.groups.find(g); others != qualifiers_.groups.end())
                    for (const QString& o : others->second)
                        keyed(o, names);
            }
            group_[r] = at->second;
        }
        everyRow_.clear();
        for (const QString& n : qualifiers_.everyRow)
            keyed(n, everyRow_);
        folded_ = true;
    }

    static const QString& OwnNameOf(const PickerRow& r, QStringView key)
    {
        for (const QString& n : r.names)
            if (KeyOf(n) == key)
                return n;
        return r.text;
    }

    // Whether the key begins the name of some group or of every row.
    bool QualifierBegins(const QString& key) const
    {
        const auto has = [&key](const std::vector<Qualifier>& names) {
            return std::any_of(names.begin(), names.end(), [&key](const Qualifier& q) { return q.key.startsWith(key); });
        };
        return has(everyRow_) || std::any_of(groups_.begin(), groups_.end(), has);
    }
    // Whether the key is the name of some group or of every row.
    bool Qualifies(const QString& key) const
    {
        const auto has = [&key](const std::vector<Qualifier>& names) {
            return std::any_of(names.begin(), names.end(), [&key](const Qualifier& q) { return q.key == key; });
        };
        return has(everyRow_) || std::any_of(groups_.begin(), groups_.end(), has);
    }
    bool Qualifies(int row, const QString& key) const
    {
        const auto has = [&key](const std::vector<Qualifier>& names) {
            return std::any_of(names.begin(), names.end(), [&key](const Qualifier& q) { return q.key == key; });
        };
        const int g = group_[static_cast<std::size_t>(row)];
        return has(everyRow_) || (g >= 0 && has(groups_[static_cast<std::size_t>(g)]));
    }

    mutable std::vector<PickerRow> rows_;
    mutable PickerBox::Later later_;
    PickerQualifiers qualifiers_;
    // Every row's names, row r's from first_[r] to first_[r + 1], with
    // their keys one after another in keys_.
    mutable std::vector<Name> names_;
    mutable std::vector<std::size_t> first_;
    mutable QString keys_;
    mutable bool folded_ = false;
    // The names of each group, of every row, and each row's group (-1: none).
    mutable std::vector<std::vector<Qualifier>> groups_;
    mutable std::vector<Qualifier> everyRow_;
    mutable std::vector<int> group_;
};

// What the text typed finds, as the completer's popup lists it: the rows
// that bear the text whole first (largest first), then the other
// candidates, largest first; when there are none, the rows whose names hold
// the text. A letter added to the text narrows the rows found before
// instead of searching them all again. While several rows bear the text,
// each of them is listed with the name it bears (when it is one of its
// other names) and what else tells it apart. The completion of the text to
// the best candidate is worked out with the list.
class PickerMatches : public QAbstractProxyModel {
public:
    using QAbstractProxyModel::QAbstractProxyModel;

    struct Completion {
        QString text;
        qsizetype from = 0;   // the letters added begin here
        int row = -1;         // the row it completes to
    };

    void Narrow(const PickerModel& rows, const QString& typed, const std::function<QString(long long)>& detail,
                bool sharedNames, bool beginningsFirst)
    {
        // The key's own handling and the picker after it ask for the same text.
        if (fresh_ && typed == typed_ && sharedNames == sharedNames_ && beginningsFirst == beginningsFirst_)
            return;
        const QString key = KeyOf(typed);
        std::map<int, Completion> completedByQualifier;
        std::vector<int> holding;
        if (searched_ && !key_.isEmpty() && key.contains(key_)) {
            for (int r : holding_)
                if (rows.Holds(r, key))
                    holding.push_back(r);
        } else if (!key.isEmpty()) {
            for (int r = 0; r < rows.rowCount(); ++r)
                if (rows.Holds(r, key))
                    holding.push_back(r);
        }

        struct Found {
            int row;
            Bearing bearing;
            int naming = PickerModel::NotNamed;
        };
        std::vector<Found> found;
        for (int r : holding)
            if (const Bearing b = rows.Bears(r, key); b != Bearing::None)
                found.push_back({r, b, b == Bearing::Named ? rows.Naming(r, key) : PickerModel::NotNamed});
        const bool named = std::any_of(found.begin(), found.end(), [](const Found& f) { return f.bearing == Bearing::Named; });
        // A name with a qualifier after it, whole or begun.
        if (!named) {
            if (const std::vector<int> q = rows.Qualified(typed, 0); !q.empty()) {
                const QString name = QualifiedName(rows, typed, q.front());
                std::erase_if(found, [&q](const Found& f) { return std::find(q.begin(), q.end(), f.row) != q.end(); });
                for (int r : q)
                    found.push_back({r, Bearing::Named, rows.Naming(r, KeyOf(name))});
            } else {
                for (const PickerModel::Completed& c : rows.QualifiedBeginning(typed)) {
                    if (std::none_of(found.begin(), found.end(), [&c](const Found& f) { return f.row == c.row; }))
                        found.push_back({c.row, Bearing::Begins});
                    completedByQualifier.try_emplace(c.row, Completion{c.text, c.from, c.row});
                }
            }
        }
        std::stable_sort(found.begin(), found.end(), [&rows, beginningsFirst](const Found& a, const Found& b) {
            const bool aNamed = a.bearing == Bearing::Named;
            const bool bNamed = b.bearing == Bearing::Named;
            if (aNamed != bNamed)
                return aNamed;
            if (beginningsFirst && a.bearing != b.bearing)
                return a.bearing > b.bearing;
            if (rows.Row(a.row).size != rows.Row(b.row).size)
                return rows.Row(a.row).size > rows.Row(b.row).size;
            return a.bearing > b.bearing;
        });

        std::vector<int> listed;
        std::vector<QString> labels;
        const auto namedCount = std::count_if(found.begin(), found.end(), [](const Found& f) { return f.bearing == Bearing::Named; });
        for (const Found& f : found) {
            listed.push_back(f.row);
            if (namedCount > 1 && f.bearing == Bearing::Named) {
                const PickerRow& row = rows.Row(f.row);
                QString label = row.text;
                if (f.naming >= 0)
                    label += QStringLiteral(" (also ") + row.otherNames[f.naming] + QLatin1Char(')');
                if (const QString apart = detail ? detail(row.key) : QString(); !apart.isEmpty())
                    label += QStringLiteral("  \u2014  ") + apart;
                labels.push_back(label);
            }
        }
        if (listed.empty())
            listed = holding;

        completion_.reset();
        if (!found.empty() && namedCount == 0) {
            const int best = found.front().row;
            if (const auto by = completedByQualifier.find(best); by != completedByQualifier.end())
                completion_ = by->second;
            else if (const auto c = rows.Completion(best, key, sharedNames))
                completion_ = Completion{c->first, c->second, best};
        }
        begins_ = !found.empty();

        beginResetModel();
        holding_ = std::move(holding);
        listed_ = std::move(listed);
        labels_ = std::move(labels);
        bySource_.clear();
        for (std::size_t k = 0; k < listed_.size(); ++k)
            bySource_.emplace_back(listed_[k], static_cast<int>(k));
        std::sort(bySource_.begin(), bySource_.end());
        key_ = key;
        searched_ = !key.isEmpty();
        typed_ = typed;
        sharedNames_ = sharedNames;
        beginningsFirst_ = beginningsFirst;
        fresh_ = true;
        endResetModel();
    }

    // The best candidate's name completing the text typed, when it was
    // asked for and the text names no row itself.
    const std::optional<Completion>& Completed() const { return completion_; }
    // Whether names begin with the text, or a word of them does (else the
    // rows listed merely hold it).
    bool Begins() const { return begins_; }
    bool Holds() const { return !holding_.empty(); }

    void Clear()
    {
        beginResetModel();
        holding_.clear();
        listed_.clear();
        labels_.clear();
        bySource_.clear();
        completion_.reset();
        begins_ = false;
        searched_ = false;
        fresh_ = false;
        endResetModel();
    }

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override
    {
        if (parent.isValid() || row < 0 || row >= rowCount() || column != 0)
            return {};
        return createIndex(row, column);
    }
    QModelIndex parent(const QModelIndex&) const override { return {}; }
    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(listed_.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 1; }

    QVariant data(const QModelIndex& proxy, int role) const override
    {
        if (role == Qt::DisplayRole && proxy.isValid() && static_cast<std::size_t>(proxy.row()) < labels_.size())
            return labels_[static_cast<std::size_t>(proxy.row())];
        if (role == SearchRole)
            return QString();
        return QAbstractProxyModel::data(proxy, role);
    }

    QModelIndex mapToSource(const QModelIndex& proxy) const override
    {
        if (!proxy.isValid() || !sourceModel() || proxy.row() >= rowCount())
            return {};
        return sourceModel()->index(listed_[static_cast<std::size_t>(proxy.row())], 0);
    }
    QModelIndex mapFromSource(const QModelIndex& source) const override
    {
        if (!source.isValid())
            return {};
        const auto at = std::lower_bound(bySource_.begin(), bySource_.end(), std::pair(source.row(), 0));
        if (at == bySource_.end() || at->first != source.row())
            return {};
        return index(at->second, 0);
    }

private:
    // The name part of a text that names rows with a qualifier after it.
    static QString QualifiedName(const PickerModel& rows, const QString& text, int row)
    {
        QString name = text;
        for (int depth = 0; depth < 2; ++depth) {
            const std::vector<Split> splits = Splits(name);
            const auto s = std::find_if(splits.begin(), splits.end(), [&](const Split& s) {
                return rows.Naming(row, KeyOf(s.name)) != PickerModel::NotNamed || !rows.Qualified(s.name, 1).empty();
            });
            if (s == splits.end())
                break;
            name = s->name;
            if (rows.Naming(row, KeyOf(name)) != PickerModel::NotNamed)
                break;
        }
        return name;
    }

    std::vector<int> holding_;   // rows of the source that hold the text, ascending
    std::vector<int> listed_;    // the rows listed, in the list's order
    std::vector<QString> labels_;   // the first rows' labels while several bear the name typed
    std::vector<std::pair<int, int>> bySource_;   // (row of the source, row listed), ascending
    std::optional<Completion> completion_;
    bool begins_ = false;
    QString key_;
    bool searched_ = false;
    // The list is that of this text, and the rows have not changed since.
    QString typed_;
    bool sharedNames_ = false;
    bool beginningsFirst_ = false;
    bool fresh_ = false;
};

PickerBox::PickerBox(QWidget* parent) : QComboBox(parent)
{
    rows_ = new PickerModel(this);
    setModel(rows_);
    setEditable(true);
    setLineEdit(new PickerEdit(this));
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(20);
    if (auto* list = qobject_cast<QListView*>(view()))
        list->setUniformItemSizes(true);

    matches_ = new PickerMatches(this);
    matches_->setSourceModel(rows_);
    // The completer lists the rows found here, as they are.
    setCompleter(new PickerCompleter(this));
    QCompleter* typing = completer();
    typing->setModel(matches_);
    typing->setCompletionRole(SearchRole);
    typing->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    if (auto* list = qobject_cast<QListView*>(typing->popup()))
        list->setUniformItemSizes(true);
    // Rows found before no longer stand for the rows once these change.
    const auto forget = [this] { matches_->Clear(); };
    connect(rows_, &QAbstractItemModel::modelReset, matches_, forget);
    connect(rows_, &QAbstractItemModel::rowsInserted, matches_, forget);
    connect(rows_, &QAbstractItemModel::rowsRemoved, matches_, forget);
    connect(rows_, &QAbstractItemModel::dataChanged, matches_,
            [forget](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
                if (roles.contains(Qt::DisplayRole) || roles.contains(Qt::EditRole))
                    forget();
            });
    // Entries that grow longer while the list keeps its size (a shared name
    // listed with where each lies) widen it too.
    const auto changed = [this] {
        widest_ = -1;
        WidenList();
    };
    connect(typing->completionModel(), &QAbstractItemModel::modelReset, this, changed);
    connect(typing->completionModel(), &QAbstractItemModel::layoutChanged, this, changed);

    // A text put in the box otherwise than by typing (a row set from
    // outside, or clicked in the list) is a row chosen.
    connect(lineEdit(), &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!following_ && !key_.active && text != shown_)
            typed_ = false;
    });
    connect(typing, qOverload<const QModelIndex&>(&QCompleter::activated), this, [this] { typed_ = false; });
    connect(lineEdit(), &QLineEdit::textEdited, this, &PickerBox::FollowEdit);
    // A completion the caret moves off (End, a click in the box) is text
    // the user takes as typed.
    connect(lineEdit(), &QLineEdit::selectionChanged, this, [this] {
        if (!following_ && !key_.active && completedFrom_ >= 0 && !lineEdit()->hasSelectedText()) {
            typedText_ = lineEdit()->text();
            completedFrom_ = -1;
        }
    });
    // The end of the typing is the picker's alone to read: the combo box
    // would take a row of the text typed by itself.
    disconnect(lineEdit(), SIGNAL(editingFinished()), this, nullptr);
    connect(lineEdit(), &QLineEdit::editingFinished, this, &PickerBox::Commit);
    // Ahead of the completer's own handling of the list's keys.
    typing->popup()->installEventFilter(this);
}

PickerBox::~PickerBox()
{
    // The list's rows go with the box's parts, which are taken down after it.
    if (QCompleter* typing = lineEdit() ? lineEdit()->completer() : nullptr)
        disconnect(typing->completionModel(), nullptr, this, nullptr);
}

void PickerBox::SetRows(std::vector<PickerRow> rows, PickerQualifiers qualifiers, Later later)
{
    rows_->Reset(std::move(rows), std::move(qualifiers), std::move(later));
    setCurrentIndex(-1);
    typed_ = false;
    shownRow_ = -1;
    completedFrom_ = -1;
}

const PickerRow& PickerBox::Row(int index) const { return rows_->Row(index); }

void PickerBox::SetCompletesToSharedNames(bool shared) { sharedNames_ = shared; }

void PickerBox::SetDetail(std::function<QString(long long key)> detail) { detail_ = std::move(detail); }

long long PickerBox::Key() const
{
    const int row = currentIndex();
    if (row < 0)
        return 0;
    const QString text = lineEdit()->text();
    // While the picker puts a row in the box, the row is the one it names.
    const bool shown = typed_ ? row == shownRow_ && (following_ || text == shown_)
                              : text.compare(itemText(row), Qt::CaseInsensitive) == 0;
    return shown ? currentData().toLongLong() : 0;
}

bool PickerBox::SelectText(const QString& text)
{
    // By the rows' texts alone: the names need not be folded for it.
    const QString key = KeyOf(text);
    for (int r = 0; r < count(); ++r) {
        if (KeyOf(itemText(r)) == key) {
            setCurrentIndex(r);
            typed_ = false;
            return true;
        }
    }
    return false;
}

void PickerBox::BeforeKey(const QKeyEvent& key)
{
    // Characters typed (or pasted) may be completed; a key that deletes
    // (Backspace, Delete, Ctrl+X) or moves never is.
    constexpr Qt::KeyboardModifiers commandKeys = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    const bool characters = !key.text().isEmpty() && key.text().front().isPrint() && !(key.modifiers() & commandKeys);
    const QLineEdit* edit = lineEdit();
    key_ = {true, characters || key.matches(QKeySequence::Paste), false, edit->text(),
            static_cast<int>(edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition()),
            static_cast<int>(edit->selectedText().size())};
}

bool PickerBox::RemoveCompletion()
{
    // Only while the box shows the completion as it was made: the letters
    // added selected, or none added and the caret at the end.
    const QLineEdit* edit = lineEdit();
    if (!typed_ || completedFrom_ < 0 || edit->text() != shown_)
        return false;
    const bool asMade = edit->hasSelectedText()
                            ? edit->selectionStart() == completedFrom_ && edit->selectionEnd() == shown_.size()
                            : completedFrom_ == shown_.size() && edit->cursorPosition() == shown_.size();
    if (!asMade)
        return false;
    Follow(typedText_, false);
    return true;
}

void PickerBox::FollowEdit(const QString& text)
{
    if (!key_.active) {
        // An edit by the mouse (a paste, a drop): followed once it is done.
        QMetaObject::invokeMethod(this, [this] { Follow(lineEdit()->text(), false); }, Qt::QueuedConnection);
        return;
    }
    if (!typed_)
        typingFrom_ = currentIndex();
    QString typed = text;
    if (completedFrom_ >= 0 && key_.text == shown_ && key_.selectionStart == completedFrom_ &&
        key_.selectionStart + key_.selectionLength == shown_.size() && text.startsWith(shown_.left(completedFrom_))) {
        // The key typed over the letters the completion added: the letters
        // typed go on from those typed.
        typed = typedText_ + text.mid(completedFrom_);
    }
    key_.edited = true;
    completedFrom_ = -1;
    typedText_ = typed;
    shown_ = text;
    shownRow_ = -1;
    typed_ = true;
    // The list the text field's own completion shows once this returns; the
    // box itself is set when the key is done.
    matches_->Narrow(*rows_, typed, detail_, sharedNames_, sharedNames_);
}

void PickerBox::AfterKey()
{
    const KeyState key = std::exchange(key_, KeyState{});
    if (!key.edited)
        return;
    // The completion follows characters typed at the end of the box; after
    // any other edit the box shows the letters typed.
    const bool atEnd = lineEdit()->cursorPosition() == lineEdit()->text().size() && !lineEdit()->hasSelectedText();
    Follow(typedText_, key.types && atEnd);
}

void PickerBox::Follow(const QString& typed, bool complete)
{
    matches_->Narrow(*rows_, typed, detail_, sharedNames_, sharedNames_);
    QString shown = typed;
    // Where the box shows more than was typed: the letters added from here.
    completedFrom_ = -1;
    int named = NoRow;
    if (const auto& c = matches_->Completed(); complete && c) {
        shown = c->text;
        completedFrom_ = static_cast<int>(c->from);
        // The box shows the row it completed to, though other rows bear its
        // name too (a small place named as the city is); but the name of a
        // country of several zones, to which the zone list completes, is
        // the zones' to choose from.
        named = sharedNames_ ? NamedRow(shown.trimmed()) : c->row;
    } else {
        named = NamedRow(shown.trimmed());
    }
    // The text typed that is one row's text but for letter case is that text
    // as the row writes it ("new delhi" is New Delhi).
    QString letters = typed;
    if (completedFrom_ < 0 && named >= 0 && shown != itemText(named) &&
        shown.compare(itemText(named), Qt::CaseInsensitive) == 0) {
        shown = itemText(named);
        letters = shown;
    }
    typedText_ = letters;
    shown_ = shown;
    shownRow_ = named >= 0 ? named : -1;
    typed_ = true;
    {
        const QScopedValueRollback<bool> following(following_, true);
        // The one row the text names stands chosen at once.
        if (shownRow_ >= 0 && shownRow_ != currentIndex())
            setCurrentIndex(shownRow_);
        if (lineEdit()->text() != shown)
            lineEdit()->setText(shown);
        if (completedFrom_ >= 0 && completedFrom_ < shown.size())
            lineEdit()->setSelection(completedFrom_, static_cast<int>(shown.size()) - completedFrom_);
    }
    emit TypingShown();
    if (shown.trimmed().isEmpty()) {
        completer()->popup()->hide();
        return;
    }
    completer()->setCompletionPrefix(shown);
    completer()->complete();
    WidenList();
}

int PickerBox::NamedRow(const QString& text) const
{
    const std::vector<int> named = rows_->NamedBy(text);
    if (named.empty())
        return NoRow;
    return named.size() == 1 ? named.front() : SeveralRows;
}

int PickerBox::ChosenRow() const
{
    const QString text = lineEdit()->text();
    // The row highlighted in the list.
    QAbstractItemView* popup = completer()->popup();
    if (popup->isVisible() && popup->currentIndex().isValid()) {
        if (auto* filtered = qobject_cast<QAbstractProxyModel*>(completer()->completionModel()))
            if (const QModelIndex row = matches_->mapToSource(filtered->mapToSource(popup->currentIndex())); row.isValid())
                return row.row();
    }
    // The row chosen and still shown.
    if (!typed_ && currentIndex() >= 0 && text.compare(itemText(currentIndex()), Qt::CaseInsensitive) == 0)
        return currentIndex();
    if (typed_ && text == shown_ && shownRow_ >= 0)
        return shownRow_;
    return NamedRow(text.trimmed());
}

void PickerBox::StandOn(int row)
{
    const QScopedValueRollback<bool> following(following_, true);
    if (row != currentIndex())
        setCurrentIndex(row);
    if (lineEdit()->text() != itemText(row))
        setEditText(itemText(row));
    typed_ = false;
    completedFrom_ = -1;
    shownRow_ = -1;
}

bool PickerBox::Commit()
{
    if (lineEdit()->text().trimmed().isEmpty()) {
        // Nothing typed: the row chosen before the typing stays.
        if (typed_ && typingFrom_ != currentIndex())
            setCurrentIndex(typingFrom_);
        setEditText(currentIndex() >= 0 ? itemText(currentIndex()) : QString());
        typed_ = false;
        return true;
    }
    const int row = ChosenRow();
    if (row < 0)
        return false;
    completer()->popup()->hide();
    StandOn(row);
    return true;
}

bool PickerBox::FindsNoRow() const
{
    return !lineEdit()->text().trimmed().isEmpty() && ChosenRow() == NoRow;
}

bool PickerBox::NamesSeveralRows() const
{
    return !lineEdit()->text().trimmed().isEmpty() && ChosenRow() == SeveralRows;
}

bool PickerBox::BeginsNames() const
{
    PickerMatches found;
    found.setSourceModel(rows_);
    found.Narrow(*rows_, lineEdit()->text(), {}, sharedNames_, sharedNames_);
    return found.Begins();
}

bool PickerBox::HeldInNames() const
{
    PickerMatches found;
    found.setSourceModel(rows_);
    found.Narrow(*rows_, lineEdit()->text(), {}, sharedNames_, sharedNames_);
    return found.Holds();
}

void PickerBox::ShowChoices()
{
    // The list of what the box shows, as if it had been typed.
    const QString text = lineEdit()->text();
    matches_->Narrow(*rows_, text, detail_, sharedNames_, sharedNames_);
    typedText_ = text;
    shown_ = text;
    completedFrom_ = -1;
    if (typed_) {
        const int named = NamedRow(text.trimmed());
        shownRow_ = named >= 0 ? named : -1;
    }
    QCompleter* typing = completer();
    typing->setCompletionPrefix(text);
    typing->complete();
    WidenList();
}

void PickerBox::WidenList()
{
    QAbstractItemView* popup = completer()->popup();
    const QAbstractItemModel* listed = popup->model();
    if (widening_ || !listed || !popup->isVisible())
        return;
    // Its entries are measured once each time they change.
    if (widest_ < 0) {
        std::vector<std::pair<qsizetype, QString>> longest;
        for (int r = 0; r < listed->rowCount(); ++r) {
            QString entry = listed->index(r, 0).data().toString();
            longest.emplace_back(entry.size(), std::move(entry));
        }
        // A list of some hundred is measured whole; a longer one (of the
        // first letters typed) by its entries of the most letters, with
        // room for an entry of as many letters that are wider.
        const bool whole = std::ssize(longest) <= MeasuredWhole;
        const auto measured = longest.begin() + (whole ? std::ssize(longest) : MeasuredEntries);
        std::partial_sort(longest.begin(), measured, longest.end(),
                          [](const auto& a, const auto& b) { return a.first > b.first; });
        const QFontMetrics metrics = popup->fontMetrics();
        widest_ = whole ? 0 : metrics.horizontalAdvance(QStringLiteral("MMM"));
        int measuredWidest = 0;
        for (auto e = longest.begin(); e != measured; ++e)
            measuredWidest = std::max(measuredWidest, metrics.horizontalAdvance(e->second));
        widest_ += measuredWidest;
    }
    const int widest = widest_;
    // The item's margins, the list's frame and its scroll bar.
    const int margins = 2 * popup->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, popup) + 8;
    int width = widest + margins + 2 * popup->contentsRect().left();
    // The completer shows its own number of rows, and a scroll bar beyond them.
    if (listed->rowCount() > completer()->maxVisibleItems())
        width += popup->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, popup);
    QRect shape = popup->geometry();
    width = std::max(width, this->width());
    if (const QScreen* screen = popup->screen()) {
        const QRect room = screen->availableGeometry();
        width = std::min(width, room.width());
        shape.setWidth(width);
        if (shape.right() > room.right())
            shape.moveRight(room.right());
        if (shape.left() < room.left())
            shape.moveLeft(room.left());
    } else {
        shape.setWidth(width);
    }
    if (shape == popup->geometry())
        return;
    const QScopedValueRollback<bool> once(widening_, true);
    popup->setGeometry(shape);
}

bool PickerBox::eventFilter(QObject* watched, QEvent* event)
{
    QAbstractItemView* popup = completer()->popup();
    // The completer sizes the list to the box each time it shows it; the
    // window system may place it anew once it is shown.
    if (watched == popup && (event->type() == QEvent::Show || event->type() == QEvent::Resize ||
                             event->type() == QEvent::Move)) {
        WidenList();
        if (event->type() == QEvent::Show)
            QTimer::singleShot(0, this, [this] { WidenList(); });
    }
    if (watched != popup || event->type() != QEvent::KeyPress)
        return QComboBox::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab: {
        // What the box shows is taken; the key then goes on as if the list
        // had not been open (Enter and Tab move to the next box). While
        // several rows bear the name shown, the list stays for the user to
        // choose from, with the rows of that name first.
        const int row = ChosenRow();
        if (row == SeveralRows) {
            ShowChoices();
            return true;
        }
        popup->hide();
        if (row >= 0)
            StandOn(row);
        QKeyEvent again(key->type(), key->key(), key->modifiers(), key->text(), key->isAutoRepeat(),
                        static_cast<ushort>(key->count()));
        QCoreApplication::sendEvent(lineEdit(), &again);
        return true;
    }
    default:
        break;
    }
    // A character typed goes to the search, with no look through the
    // window's commands: none of them is a plain character.
    constexpr Qt::KeyboardModifiers commandKeys = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if (!key->text().isEmpty() && !(key->modifiers() & commandKeys))
        return QComboBox::eventFilter(watched, event);
    // The window's commands (F11, Ctrl+P, Ctrl+S) reach it while the list is
    // open, as they do while it is closed: the list closes first.
    const QKeySequence pressed(key->keyCombination());
    for (QAction* command : window()->findChildren<QAction*>()) {
        if (command->isEnabled() && command->shortcuts().contains(pressed)) {
            popup->hide();
            command->trigger();
            return true;
        }
    }
    return QComboBox::eventFilter(watched, event);
}

} // namespace tarvik
