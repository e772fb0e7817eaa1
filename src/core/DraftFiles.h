#pragma once

// Drafts of files being written, and what a killed writer leaves of them.
// A writer holds its draft under a lock from the moment it is made until the
// draft is in the file's place or removed. The system ends the lock with the
// process, so a draft that nobody holds is the leftover of a writer that was
// killed (kill -9, a lost session, the machine stopped), which nothing would
// ever finish. Whether a draft is held is asked of the system, never guessed
// from a process number.
//
// A draft's name is one no user would give a file: a fixed beginning, the
// writer's process number and six letters ("<prefix><process>-<letters>").

#include <chrono>
#include <initializer_list>
#include <string>
#include <string_view>

namespace tarvik {

// Takes the lock that holds the draft open as fd: on its first byte, a lock of
// the open file itself (not of the process), so that SQLite's own locks,
// which lie far beyond it, and its closing of its own descriptor leave it
// standing. Without waiting: false when another holds it or the lock cannot
// be had (errno says which).
bool HoldDraft(int fd);

// Whether a lock failed because the file system keeps no locks (some network
// and user-space ones): drafts there are written without one and, not being
// lockable by anyone, never taken for abandoned.
bool LocksUnsupported(int error);

// Whether the path still names the regular file open as fd (not a link).
bool StillNames(const std::string& path, int fd);

// The name of a draft: prefix, this process's number, "-" and six letters
// and digits, different at every call in any process.
std::string NewDraftName(std::string_view prefix);

// The six letters that end a draft's name, as a template for mkstemp.
inline constexpr std::string_view DraftLettersTemplate = "XXXXXX";

// Whether name is one NewDraftName gives for prefix (or the name of a
// mkstemp draft made from prefix, the process number, "-" and the template),
// followed by suffix.
bool IsDraftName(std::string_view name, std::string_view prefix, std::string_view suffix = {});

// Removes the draft at path when it is a regular file (never through a link),
// nobody holds it, and it was last written at least minAge ago; each file
// beside it named path and one of the companion endings (SQLite's journal)
// goes first, when it is a regular file. True when the draft was removed.
// Nothing is told: a draft that cannot be removed stays for a later writer.
bool RemoveAbandonedDraft(const std::string& path, std::chrono::seconds minAge = std::chrono::seconds(0),
                          std::initializer_list<std::string_view> companions = {});

} // namespace tarvik
