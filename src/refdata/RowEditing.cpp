/*
 * Drives an editor form over one table cursor, cursor_. Two flags track what the boxes hold:
 * addingNew_ for a new entry being typed, showsNoRow_ for empty boxes standing for no row. The
 * rest of the time they show the stored row the cursor is on. Leaving, adding, deleting and
 * searching ask before unsaved changes are dropped. When a write or return fails because another
 * program changed or deleted the row (fault RowChanged or RowDeleted), Overtaken and TellGone tell
 * the user and either show the row as it now stands or clear the boxes. The free helpers wrap the
 * cursor's update, bookmark and fault handling for these steps.
 */
#include "RowEditing.h"

#include "CoordinateEntry.h"
#include "core/Reporter.h"

namespace tarvik {

bool RowEditor::ConfirmLeaving()
{
    // With no row in edit the empty boxes are nothing to keep.
    if (showsNoRow_ || !IsChanged())
        return true;
    // Yes gives SaveRecord's own result, so a save that fails keeps the user on the row; Cancel
    // and any other answer stay.
    switch (reporter().Ask("Save Changes?", Buttons::YesNoCancel)) {
    case Answer::Yes: return SaveRecord();
    case Answer::No: return true;
    default: return false;
    }
}

void RowEditor::ShowFirstRow()
{
    SeekFirstRow();
    // When no stored row is current even after SeekFirstRow, the boxes open as a new entry.
    addingNew_ = !ShowsStoredRow();
    showsNoRow_ = false;
    if (addingNew_)
        ClearBoxes();
    else
        ShowCurrent();
}

void RowEditor::Show()
{
    showsNoRow_ = false;
    ShowCurrent();
}

void RowEditor::ShowNoRow()
{
    SeekFirstRow();
    // Without a stored row to fall back on, the boxes open as a new entry instead, so showsNoRow_
    // is set only while a stored row exists.
    if (!ShowsStoredRow()) {
        ShowFirstRow();
        return;
    }
    ClearBoxes();
    addingNew_ = false;
    showsNoRow_ = true;
}

MoveTo RowEditor::From(MoveTo where) const
{
    // The boxes show no row to step from, so Next and Previous become Top.
    return showsNoRow_ && (where == MoveTo::Next || where == MoveTo::Previous) ? MoveTo::Top : where;
}

bool RowEditor::FinishSave(const std::string& called)
{
    try {
        UpdateAndStandOn(cursor_);
    } catch (const DbError& e) {
        // A failed new entry, or any fault other than a change or delete made elsewhere, goes on
        // to the caller; an overtaken correction is reported and the save counts as failed.
        if (addingNew_ || !IsOvertaken(e))
            throw;
        Overtaken(called, e.Fault(), "your correction was not saved");
        return false;
    }
    addingNew_ = false;
    Show();
    return true;
}

void RowEditor::Overtaken(const std::string& called, DbFault fault, std::string_view notDone)
{
    // An empty notDone ends the message with "."; "it was not deleted" gives ", so it was not
    // deleted.".
    const std::string because = notDone.empty() ? std::string(".") : ", so " + std::string(notDone) + ".";
    // After RowChanged the cursor already stands on the row as it now is, so it is shown again
    // rather than cleared.
    if (fault == DbFault::RowChanged && ShowsStoredRow()) {
        addingNew_ = false;
        Show();
        reporter().Message(called + " was changed by another program since it was shown here" + because +
                           " It is shown as it now stands.");
        return;
    }
    TellGone(called, fault, because);
    // Nothing else takes its place in the boxes, where the user was typing.
    ShowNoRow();
}

void RowEditor::TellGone(const std::string& called, DbFault fault, std::string_view because)
{
    reporter().Message(called +
                       (fault == DbFault::RowChanged
                            ? " was changed by another program so that it no longer belongs here"
                            : " was deleted by another program since it was shown here") +
                       std::string(because));
}

bool RowEditor::ReturnToShown(std::optional<Bookmark> bookmark, const std::string& called)
{
    const bool back = ReturnTo(cursor_, bookmark);
    // A new entry in the boxes is not the row left behind: it stays.
    if (!bookmark || addingNew_ || called.empty() || (back && ShowsStoredRow()))
        return back;
    Overtaken(called, back ? DbFault::RowChanged : DbFault::RowDeleted, {});
    return false;
}

bool RowEditor::Add()
{
    if (!MayAdd() || !ConfirmLeaving())
        return false;
    ClearBoxes();
    addingNew_ = true;
    showsNoRow_ = false;
    return true;
}

bool RowEditor::ConfirmClosing()
{
    // A new entry with empty boxes has nothing to lose.
    if (addingNew_ && BoxesClear())
        return true;
    return ConfirmLeaving();
}

void RowEditor::Delete()
{
    if (showsNoRow_)
        return;   // nothing shown to delete
    if (reporter().Ask(DeleteQuestion(), Buttons::YesNoDefaultNo) != Answer::Yes)
        return;
    // The cursor still stands on the row shown before Add.
    if (addingNew_ && ShowsStoredRow()) {
        // Only the unsaved entry goes; the row shown before Add comes back.
        addingNew_ = false;
        Show();
        return;
    }
    if (!addingNew_ && ShowsStoredRow()) {
        const std::string called = Called();
        try {
            DeleteShownRow();
        } catch (const DbError& e) {
            // A refusal with a reason, not caused by another program, is raised again naming the
            // row.
            if (!IsOvertaken(e) && !e.Reason().empty())
                throw DbError(e.File(), called + " was not deleted: " + RefusedChange(e) + ". Nothing was changed.");
            if (!IsOvertaken(e))
                throw;
            // A row changed elsewhere is shown as it now stands, to be
            // deleted again if it is still to go; one deleted is gone as
            // asked, and the first row follows as after any delete.
            if (e.Fault() == DbFault::RowChanged) {
                Overtaken(called, e.Fault(), "it was not deleted");
                return;
            }
            TellGone(called, e.Fault(), ".");
        }
    }
    ShowFirstRow();
}

void RowEditor::Find(std::string_view search)
{
    if (!ConfirmLeaving())
        return;
    const std::string text = TrimmedEntry(search);
    if (text.empty()) {
        reporter().Message("Error:Nothing to search for!");
        return;
    }
    // Both are taken before Seek moves the cursor, so a failed search can return; the name stays
    // empty when no stored row is shown, and then ReturnToShown reports nothing.
    const std::optional<Bookmark> back = CurrentBookmark(cursor_);
    const std::string called = ShowsStoredRow() && !showsNoRow_ ? Called() : std::string();
    cursor_.Seek(">=", SearchKey(text));
    if (!ShowsStoredRow()) {
        reporter().Message("Search failed!");
        ReturnToShown(back, called);
        return;
    }
    addingNew_ = false;
    Show();
}

void UpdateAndStandOn(TableCursor& cursor)
{
    try {
        cursor.Update();
    } catch (const DbError&) {
        // Cancelled so the cursor is not left in edit mode after a failed write.
        cursor.CancelUpdate();
        throw;
    }
    // After AddNew the cursor stays on the row it stood on before, so the bookmark moves it onto
    // the row just written.
    cursor.SetBookmark(cursor.LastModified());
}

std::optional<Bookmark> CurrentBookmark(const TableCursor& cursor)
{
    // GetBookmark throws without a current record.
    if (!cursor.HasCurrent())
        return std::nullopt;
    return cursor.GetBookmark();
}

bool ReturnTo(TableCursor& cursor, std::optional<Bookmark> bookmark)
{
    // With no bookmark there is nothing to return to, which counts as back.
    if (!bookmark)
        return true;
    try {
        cursor.SetBookmark(*bookmark);
    } catch (const DbError& e) {
        // Only a bookmarked row that is gone gives false.
        if (e.Fault() != DbFault::RowDeleted)
            throw;
        return false;
    }
    return true;
}

bool IsOvertaken(const DbError& e)
{
    return e.Fault() == DbFault::RowChanged || e.Fault() == DbFault::RowDeleted;
}

} // namespace tarvik
