#pragma once

// The drafts of the user's copy of the places file. Each start that makes
// the copy writes a draft of its own beside it and holds it under a lock for
// as long as it writes: a start killed half-way (kill -9, a lost session)
// leaves a draft that nobody holds and that nothing would ever finish, and
// the next start removes it; a draft another start is still writing is held
// and stays. Whether a draft is held is asked of the system, never guessed
// from its age.

#include <string>
#include <system_error>

namespace tarvik {

// A draft of the copy, hidden beside it under a name no user would give a
// file: ".<copy's name>.draft-", the process number, "-" and six letters
// (".Tarvik-Dat.MDB.draft-4711-Ab3dEf"). Made anew (never through a link)
// and held from the moment it is made until this object ends. The lock is
// on a byte SQLite never locks, and stays while the draft is opened and
// closed as a database.
class CopyDraft {
public:
    explicit CopyDraft(const std::string& copy);
    // Lets the draft go: the lock ends, the file (if still there) stays.
    ~CopyDraft();
    CopyDraft(const CopyDraft&) = delete;
    CopyDraft& operator=(const CopyDraft&) = delete;

    // The draft's descriptor, open for writing; -1 when it could not be made.
    int Descriptor() const { return fd_; }
    const std::string& Path() const { return path_; }
    // Why the draft could not be made (the system's reason); none when made.
    std::error_code Error() const { return error_; }

private:
    std::string path_;
    int fd_ = -1;
    std::error_code error_;
};

// Removes the drafts of the copy that no start holds any more, each with
// the journal SQLite may have left beside it, and journals of drafts that
// are gone. Only regular files named as a draft (the name above, or that
// and "-journal") are removed, never through a link, and a draft only when
// the system says no start holds it. A user's own file of another name
// beside the copy ("Tarvik-Dat.MDB.draft-backup") is never touched. Nothing
// is told: a draft that cannot be removed stays for a later start.
void RemoveAbandonedDrafts(const std::string& copy);

} // namespace tarvik
