/*
 * Names, locks and removes draft files. NewDraftName makes names of the form prefix, process id,
 * '-' and six letters or digits, and IsDraftName recognizes them. A writer keeps an
 * open-file-description write lock on a draft's first byte for as long as it uses the draft.
 * RemoveAbandonedDraft deletes a draft, and the companion files named after it, only when the
 * draft is old enough, is still the same regular file and no such write lock is held on it.
 */
#include "DraftFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <mutex>
#include <random>

namespace tarvik {

namespace {

// IsDraftName requires exactly this many letters after the '-'.
constexpr std::size_t DraftLetters = 6;

bool IsLetterOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// The lock on the draft's first byte: kind F_WRLCK to hold it, F_RDLCK to
// learn that nobody holds it (a read lock is refused while a writer holds
// its own).
bool LockFirstByte(int fd, short kind)
{
    struct flock lock {};
    lock.l_type = kind;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 1;
    // F_OFD_SETLK never waits; it fails at once on a conflicting lock. The lock belongs to the
    // open file description, so closing another descriptor of the same file does not drop it, and
    // F_WRLCK needs a descriptor open for writing.
    return ::fcntl(fd, F_OFD_SETLK, &lock) == 0;
}

// Removes the path when it is a regular file (a link stays, and so does
// whatever it names).
void RemoveRegularFile(const std::string& path)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode))
        ::unlink(path.c_str());
}

bool OlderThan(const struct stat& st, std::chrono::seconds age)
{
    // An age of zero or less makes every file old enough.
    if (age <= std::chrono::seconds(0))
        return true;
    const auto written = std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::seconds(st.st_mtim.tv_sec) +
                                                                        std::chrono::nanoseconds(st.st_mtim.tv_nsec)));
    // A modification time in the future gives a negative difference, so that file never counts as
    // old.
    return std::chrono::system_clock::now() - written >= age;
}

} // namespace

bool HoldDraft(int fd) { return LockFirstByte(fd, F_WRLCK); }

// These errors say the file system cannot take the lock; they do not say someone holds it.
bool LocksUnsupported(int error) { return error == ENOLCK || error == EINVAL || error == EOPNOTSUPP; }

bool StillNames(const std::string& path, int fd)
{
    struct stat named {}, open {};
    // lstat makes a symbolic link at the path fail the check, even one pointing at the open file.
    return ::lstat(path.c_str(), &named) == 0 && ::fstat(fd, &open) == 0 && S_ISREG(named.st_mode) &&
           SameFile(named, open);
}

std::string NewDraftName(std::string_view prefix)
{
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static std::mutex guard;
    // The generator is seeded once per process, with the process id in the high bits.
    static std::mt19937_64 random{std::random_device{}() ^ (static_cast<std::uint64_t>(::getpid()) << 32)};
    std::string name = std::string(prefix) + std::to_string(::getpid()) + "-";
    // The lock serializes every thread's use of the shared generator; the id part is built before
    // it.
    const std::lock_guard lock(guard);
    for (std::size_t i = 0; i < DraftLetters; ++i)
        name += letters[random() % (sizeof letters - 1)];
    return name;
}

bool IsDraftName(std::string_view name, std::string_view prefix, std::string_view suffix)
{
    if (!name.starts_with(prefix) || !name.ends_with(suffix) || name.size() < prefix.size() + suffix.size())
        return false;
    std::string_view rest = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    std::size_t digits = 0;
    while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9')
        ++digits;
    // The id has one to ten digits with no leading zero, and a '-' must follow it; the digits >=
    // rest.size() test keeps rest[digits] in range.
    if (digits == 0 || digits > 10 || rest[0] == '0' || digits >= rest.size() || rest[digits] != '-')
        return false;
    rest.remove_prefix(digits + 1);
    if (rest.size() != DraftLetters)
        return false;
    for (const char c : rest)
        if (!IsLetterOrDigit(c))
            return false;
    return true;
}

bool RemoveAbandonedDraft(const std::string& path, std::chrono::seconds minAge,
                          std::initializer_list<std::string_view> companions)
{
    struct stat named {};
    if (::lstat(path.c_str(), &named) != 0 || !S_ISREG(named.st_mode) || !OlderThan(named, minAge))
        return false;
    // Never waits on what took the draft's place meanwhile (a pipe), and
    // never goes through a link.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool removed = false;
    struct stat open {};
    // Same inode as the lstat result, no writer's lock, and the path still names it after the
    // lock; only then do companions and the draft go. The read lock ends with close.
    if (::fstat(fd, &open) == 0 && SameFile(named, open) && LockFirstByte(fd, F_RDLCK) && StillNames(path, fd)) {
        for (const std::string_view companion : companions)
            RemoveRegularFile(path + std::string(companion));
        // Only the draft's own unlink decides the result; a companion left in place is not
        // reported.
        removed = ::unlink(path.c_str()) == 0;
    }
    ::close(fd);
    return removed;
}

} // namespace tarvik
