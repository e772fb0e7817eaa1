/*
 * Reads one SQLite table a row at a time through SQL. Each move builds a WHERE clause comparing
 * the current index's key (its columns, then rowid) as a row value with position_, the key of the
 * row last stood on. It orders by that key, takes one rowid and then reads that row whole. state_
 * tells whether a row is current or the cursor is before the first, after the last, on an empty
 * table, or on none (after a missed Seek or a Delete). Edits collect in buffer_, with touched_
 * marking the fields set. Update writes them, and an edit or delete matches every field as read,
 * so one that reaches no row is reported as overtaken.
 */
#include "TableCursor.h"

#include "core/NameOrder.h"

namespace tarvik {

TableCursor::TableCursor(Database& db, std::string table) : db_(&db), table_(std::move(table))
{
    Statement info(db, "PRAGMA table_info(" + QuoteIdentifier(table_) + ")");
    while (info.Step())
        columns_.push_back(info.Column("name").Text());
    if (columns_.empty())
        throw DbError(db.Path(), "The table \"" + table_ + "\" is missing from the database \"" +
                                     db.Path() + "\".");
    // A view of the table's name (a file from elsewhere may hold one, of
    // endless rows) is no table of the program's.
    if (!db.HasTable(table_))
        throw DbError(db.Path(), "The database file \"" + db.Path() + "\" is damaged: its table \"" + table_ +
                                     "\" is no table.", DbFault::Damaged);
    // No index is set yet, so the order is rowid alone.
    MoveFirst();
}

Database& TableCursor::Db() const
{
    if (!db_)
        throw DbError({}, "The table cursor is not open.");
    return *db_;
}

int TableCursor::ColumnOf(std::string_view name) const
{
    for (std::size_t i = 0; i < columns_.size(); ++i)
        if (EqualsNoCase(columns_[i], name))
            return static_cast<int>(i);
    throw DbError(Db().Path(), "The table \"" + table_ + "\" has no field \"" + std::string(name) +
                                   "\" (database \"" + Db().Path() + "\").");
}

void TableCursor::SetIndex(std::string_view name)
{
    // Choosing the same index again changes nothing; an empty name drops the index, returning to
    // rowid order.
    if (EqualsNoCase(name, index_) && !index_.empty())
        return;
    std::vector<int> cols;
    std::vector<bool> names;
    if (!name.empty()) {
        const std::string sqliteName = table_ + "." + std::string(name);
        // Only an index of this table counts, whatever else the file holds.
        Statement owner(Db(), "SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = ? "
                              "AND tbl_name = ? COLLATE NOCASE");
        owner.BindAll({Value(sqliteName), Value(table_)});
        if (owner.Step()) {
            Statement st(Db(), "PRAGMA index_xinfo(" + QuoteIdentifier(sqliteName) + ")");
            std::map<long long, std::pair<int, bool>> bySeq;
            // Only key columns with a name are kept, and they are ordered by seqno; a column whose
            // index collation is NOCASE is ordered by the order of names.
            while (st.Step())
                if (st.Column("key").Int() != 0 && !st.Column("name").IsNull())
                    bySeq[st.Column("seqno").Int()] = {ColumnOf(st.Column("name").Text()),
                                                       EqualsNoCase(st.Column("coll").Text(), "NOCASE")};
            for (const auto& [seq, col] : bySeq) {
                cols.push_back(col.first);
                names.push_back(col.second);
            }
        }
        // An index of another table, or one with no named key columns, is refused as missing.
        if (cols.empty())
            throw DbError(Db().Path(), "The table \"" + table_ + "\" has no index \"" +
                                           std::string(name) + "\" (database \"" + Db().Path() +
                                           "\").");
    }
    index_ = std::string(name);
    indexColumns_ = std::move(cols);
    byName_ = std::move(names);
    // The current row's key is rebuilt under the new index so the moves go on from it; without a
    // current row there is no position, and MoveNext or MovePrevious throws.
    if (state_ == State::Row)
        position_ = KeyOf(current_);
    else
        havePosition_ = false;
}

std::string TableCursor::Ordered(std::size_t k) const
{
    std::string column = QuoteIdentifier(columns_[indexColumns_[k]]);
    return byName_[k] ? column + " COLLATE " + NameCollation : column;
}

std::string TableCursor::OrderTuple(std::size_t count) const
{
    std::string t = "(";
    // With two index columns, count 1 gives "(a)", count 2 gives "(a, b)", and the default count
    // gives "(a, b, rowid)"; a name column carries its COLLATE.
    for (std::size_t k = 0; k < count && k < indexColumns_.size(); ++k)
        t += Ordered(k) + ", ";
    if (count > indexColumns_.size())
        return t + "rowid)";
    t.resize(t.size() - 2);
    return t + ")";
}

std::string TableCursor::Leading(const char* comparison) const
{
    // An index that begins with a column of numbers (a zone's id) narrows
    // the rows to compare by name to those from that value on, so that a
    // move looks through one zone's places, not the whole table.
    if (indexColumns_.empty() || byName_.front())
        return {};
    // For ">=" this gives a text of the form "col >= ? AND ", its parameter the leading key value.
    return QuoteIdentifier(columns_[indexColumns_.front()]) + " " + comparison + " ? AND ";
}

std::string TableCursor::OrderBy(bool descending) const
{
    const char* dir = descending ? " DESC" : "";
    std::string o = " ORDER BY ";
    for (std::size_t k = 0; k < indexColumns_.size(); ++k)
        o += Ordered(k) + dir + ", ";
    // The rowid breaks ties, so no two rows share a place in the order, and LIMIT 1 keeps only the
    // first.
    return o + "rowid" + dir + " LIMIT 1";
}

std::string TableCursor::Placeholders(std::size_t n) const
{
    std::string p = "(";
    for (std::size_t i = 0; i < n; ++i)
        p += i ? ", ?" : "?";
    return p + ")";
}

std::vector<Value> TableCursor::KeyOf(const Row& row) const
{
    std::vector<Value> key;
    for (int c : indexColumns_)
        key.push_back(row.values[c]);
    // Ending the key with rowid gives rows equal in every index field distinct positions, so each
    // is stepped over once.
    key.emplace_back(row.rowid);
    return key;
}

std::optional<TableCursor::Row> TableCursor::FetchOne(const std::string& where,
                                                      const std::vector<Value>& params,
                                                      bool descending) const
{
    // The row is found by its index's fields and its rowid alone, which the
    // index holds, and then read whole: a move through a zone of thousands
    // of places compares them all, and reading each whole on the way would
    // cost more than the comparing.
    std::string sql = "SELECT rowid FROM " + QuoteIdentifier(table_);
    if (!where.empty())
        sql += " WHERE " + where;
    sql += OrderBy(descending);
    Statement st(Db(), sql);
    // Another program may delete the row found before it is read: the
    // search is made again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // Reset before binding again so the prepared statement runs anew.
        st.Reset();
        st.BindAll(params);
        if (!st.Step())
            return std::nullopt;
        if (auto row = FetchRowid(st.Int(0)))
            return row;
    }
    return std::nullopt;
}

std::optional<TableCursor::Row> TableCursor::FetchRowid(Bookmark rowid) const
{
    Statement st(Db(), "SELECT rowid, * FROM " + QuoteIdentifier(table_) + " WHERE rowid = ?");
    st.BindAll({Value(rowid)});
    if (!st.Step())
        return std::nullopt;
    Row row;
    row.rowid = st.Column(0).Int();
    // Column 0 is the rowid, so values[i] lines up with columns_[i] as table_info listed them.
    for (int c = 1; c < st.ColumnCount(); ++c)
        row.values.push_back(st.Column(c));
    return row;
}

void TableCursor::StandOn(const Row& row)
{
    current_ = row;
    position_ = KeyOf(row);
    havePosition_ = true;
    state_ = State::Row;
}

void TableCursor::NoCurrentRecord() const
{
    throw DbError(Db().Path(), "No current record in \"" + table_ + "\" (database \"" + Db().Path() +
                                   "\").");
}

std::string TableCursor::AsRead(std::vector<Value>& params) const
{
    // Exact comparison, letter case included: the text columns compare
    // without case in the schema, and a name corrected only in its case is a
    // change all the same.
    std::string where;
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        where += " AND " + QuoteIdentifier(columns_[i]) + " IS ? COLLATE BINARY";
        params.push_back(current_.values[i]);
    }
    return where;
}

void TableCursor::Overtaken()
{
    // The row still exists, so it was changed: the cursor stands on it as it now is before the
    // fault is thrown.
    if (auto row = FetchRowid(current_.rowid)) {
        StandOn(*row);
        throw DbError(Db().Path(), "The record of \"" + table_ + "\" was changed by another program since it "
                                   "was read (database \"" + Db().Path() + "\").", DbFault::RowChanged);
    }
    state_ = State::None;   // position_ stays, as after Delete
    throw DbError(Db().Path(), "The record of \"" + table_ + "\" was deleted by another program since it "
                               "was read (database \"" + Db().Path() + "\").", DbFault::RowDeleted);
}

void TableCursor::Seek(std::string_view comparison, const std::vector<Value>& key)
{
    edit_ = EditMode::None;
    if (indexColumns_.empty())
        throw DbError(Db().Path(), "Seek on \"" + table_ + "\" needs an index (database \"" +
                                       Db().Path() + "\").");
    if (key.empty() || key.size() > indexColumns_.size())
        throw DbError(Db().Path(), "Seek on \"" + table_ + "\" with " + std::to_string(key.size()) +
                                       " values for an index of " +
                                       std::to_string(indexColumns_.size()) + " fields.");
    std::string where;
    std::vector<Value> params = key;
    // "=" compares the leading fields without a COLLATE, so the columns' own collation applies.
    if (comparison == "=") {
        // Names equal by the order of names are equal letter case aside, as
        // the index compares them: the index finds them.
        std::string lhs = "(";
        for (std::size_t i = 0; i < key.size(); ++i)
            lhs += (i ? ", " : "") + QuoteIdentifier(columns_[indexColumns_[i]]);
        where = lhs + ") = " + Placeholders(key.size());
    } else if (comparison == ">=") {
        where = Leading(">=") + OrderTuple(key.size()) + " >= " + Placeholders(key.size());
        if (!Leading(">=").empty())
            params.insert(params.begin(), key.front());
    } else {
        throw DbError(Db().Path(), "Seek with \"" + std::string(comparison) + "\" is not supported.");
    }

    if (auto row = FetchOne(where, params, false)) {
        StandOn(*row);
        noMatch_ = false;
    } else {
        // After a miss there is neither a current row nor a position, so MoveNext and MovePrevious
        // throw until a Seek or a move to an end.
        noMatch_ = true;
        state_ = State::None;
        havePosition_ = false;
    }
}

void TableCursor::MoveFirst()
{
    edit_ = EditMode::None;
    if (auto row = FetchOne({}, {}, false))
        StandOn(*row);
    else {
        // An empty table counts as both Eof and Bof.
        state_ = State::Empty;
        havePosition_ = false;
    }
}

void TableCursor::MoveLast()
{
    edit_ = EditMode::None;
    if (auto row = FetchOne({}, {}, true))
        StandOn(*row);
    else {
        state_ = State::Empty;
        havePosition_ = false;
    }
}

void TableCursor::MoveNext()
{
    edit_ = EditMode::None;
    // From before the first row, MoveNext goes to the first.
    if (state_ == State::Bof) {
        MoveFirst();
        return;
    }
    if (state_ == State::Eof || state_ == State::Empty || !havePosition_)
        NoCurrentRecord();
    // With position_ {5, "Agra", 12} the clause is "a >= ? AND (a, b COLLATE ..., rowid) > (?, ?,
    // ?)" with parameters {5, 5, "Agra", 12}. Finding none sets Eof and keeps position_, so
    // MovePrevious goes to the last row.
    if (auto row = FetchOne(Leading(">=") + OrderTuple() + " > " + Placeholders(position_.size()),
                            Narrowed(Leading(">=")), false))
        StandOn(*row);
    else
        state_ = State::Eof;
}

void TableCursor::MovePrevious()
{
    edit_ = EditMode::None;
    if (state_ == State::Eof) {
        MoveLast();
        return;
    }
    if (state_ == State::Bof || state_ == State::Empty || !havePosition_)
        NoCurrentRecord();
    // The mirror of MoveNext: descending order, strictly before the position.
    if (auto row = FetchOne(Leading("<=") + OrderTuple() + " < " + Placeholders(position_.size()),
                            Narrowed(Leading("<=")), true))
        StandOn(*row);
    else
        state_ = State::Bof;
}

std::vector<Value> TableCursor::Narrowed(const std::string& leading) const
{
    std::vector<Value> params = position_;
    // The leading comparison takes the first value of the cursor's own position.
    if (!leading.empty())
        params.insert(params.begin(), position_.front());
    return params;
}

Bookmark TableCursor::GetBookmark() const
{
    if (state_ != State::Row)
        NoCurrentRecord();
    return current_.rowid;
}

void TableCursor::SetBookmark(Bookmark bookmark)
{
    edit_ = EditMode::None;
    auto row = FetchRowid(bookmark);
    // A rowid no longer in the table gives RowDeleted, which ReturnTo turns into false.
    if (!row)
        throw DbError(Db().Path(), "Not a valid bookmark in \"" + table_ + "\" (database \"" +
                                       Db().Path() + "\").", DbFault::RowDeleted);
    StandOn(*row);
}

Bookmark TableCursor::LastModified() const
{
    if (!lastModified_)
        throw DbError(Db().Path(), "No record of \"" + table_ + "\" was added or changed.");
    return *lastModified_;
}

void TableCursor::AddNew()
{
    edit_ = EditMode::Add;
    // Every field starts Null and untouched.
    buffer_.assign(columns_.size(), Value());
    touched_.assign(columns_.size(), false);
}

void TableCursor::Edit()
{
    if (state_ != State::Row)
        NoCurrentRecord();
    edit_ = EditMode::Change;
    // The buffer starts as the row read, so Field shows the whole row during the edit.
    buffer_ = current_.values;
    touched_.assign(columns_.size(), false);
}

void TableCursor::CancelUpdate() { edit_ = EditMode::None; }

void TableCursor::Update()
{
    if (edit_ == EditMode::None)
        throw DbError(Db().Path(), "Update without AddNew or Edit on \"" + table_ + "\".");
    std::vector<Value> params;
    std::string sql;
    if (edit_ == EditMode::Add) {
        std::string names, marks;
        for (std::size_t i = 0; i < columns_.size(); ++i) {
            if (!touched_[i])
                continue;   // untouched fields take the table's defaults
            names += (names.empty() ? "" : ", ") + QuoteIdentifier(columns_[i]);
            marks += marks.empty() ? "?" : ", ?";
            params.push_back(buffer_[i]);
        }
        // With no field set, the row takes the defaults alone.
        sql = names.empty() ? "INSERT INTO " + QuoteIdentifier(table_) + " DEFAULT VALUES"
                            : "INSERT INTO " + QuoteIdentifier(table_) + " (" + names + ") VALUES (" +
                                  marks + ")";
    } else {
        std::string sets;
        for (std::size_t i = 0; i < columns_.size(); ++i) {
            if (!touched_[i])
                continue;
            sets += (sets.empty() ? "" : ", ") + QuoteIdentifier(columns_[i]) + " = ?";
            params.push_back(buffer_[i]);
        }
        // An edit that set nothing writes nothing, yet still counts as the last modified row, so
        // UpdateAndStandOn finds it.
        if (sets.empty()) {
            edit_ = EditMode::None;
            lastModified_ = current_.rowid;
            return;
        }
        sql = "UPDATE " + QuoteIdentifier(table_) + " SET " + sets + " WHERE rowid = ?";
        params.emplace_back(current_.rowid);
        // The row is changed only while every field still holds the value read.
        sql += AsRead(params);
    }
    Statement st(Db(), sql);
    st.BindAll(params);
    st.Step();
    const EditMode mode = edit_;
    // The edit is closed before Overtaken throws, so a failed write leaves none open.
    edit_ = EditMode::None;
    if (mode == EditMode::Change && Db().Changes() == 0)
        Overtaken();
    if (mode == EditMode::Add) {
        // After an insert, current_ and state_ stay as before AddNew.
        lastModified_ = Db().LastInsertId();
    } else {
        lastModified_ = current_.rowid;
        // Read again so current_ holds the row as it now stands in the table.
        if (auto row = FetchRowid(current_.rowid))
            StandOn(*row);
    }
}

void TableCursor::Delete()
{
    if (state_ != State::Row)
        NoCurrentRecord();
    edit_ = EditMode::None;
    std::vector<Value> params{Value(current_.rowid)};
    // Same as-read check as an edit: a row changed elsewhere is not deleted.
    const std::string where = " WHERE rowid = ?" + AsRead(params);
    Statement st(Db(), "DELETE FROM " + QuoteIdentifier(table_) + where);
    st.BindAll(params);
    st.Step();
    if (Db().Changes() == 0)
        Overtaken();
    state_ = State::None;   // position_ stays, so the moves go on from here
}

Value TableCursor::Field(int position) const
{
    if (position < 0 || position >= FieldCount())
        throw DbError(Db().Path(), "No field at position " + std::to_string(position) + " of \"" +
                                       table_ + "\".");
    // While editing, fields come from the buffer, so an added row's unset fields read Null.
    if (edit_ != EditMode::None)
        return buffer_[position];
    if (state_ != State::Row)
        NoCurrentRecord();
    return current_.values[position];
}

Value TableCursor::Field(std::string_view name) const { return Field(ColumnOf(name)); }

void TableCursor::SetField(std::string_view name, const Value& value)
{
    if (edit_ == EditMode::None)
        throw DbError(Db().Path(), "A field of \"" + table_ + "\" is set without AddNew or Edit.");
    const int c = ColumnOf(name);
    buffer_[c] = value;
    touched_[c] = true;
}

long long TableCursor::RecordCount() const
{
    // The count is of the whole table, whatever the index or position.
    Statement st(Db(), "SELECT count(*) FROM " + QuoteIdentifier(table_));
    st.Step();
    return st.Column(0).Int();
}

} // namespace tarvik
