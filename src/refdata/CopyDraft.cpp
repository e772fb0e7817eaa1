#include "CopyDraft.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include <filesystem>
#include <string_view>
#include <vector>

namespace tarvik {

namespace {

constexpr std::string_view DraftMark = ".draft-";
constexpr std::string_view JournalMark = "-journal";
// The letters mkostemp puts in place of "XXXXXX".
constexpr std::size_t DraftLetters = 6;

std::error_code LastError() { return {errno, std::system_category()}; }

// Sets or takes the lock on the draft's first byte: one of the open file
// itself (not of the process), so that SQLite's own locks, which lie far
// beyond it, and its closing of its own descriptor leave it standing.
// Without waiting: false when another holds it.
bool Lock(int fd)
{
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 1;
    return ::fcntl(fd, F_OFD_SETLK, &lock) == 0;
}

// A file system that keeps no locks (some network and user-space ones):
// drafts there are written without one and, not being lockable by anyone,
// never taken for abandoned.
bool LocksUnsupported(int error) { return error == ENOLCK || error == EINVAL || error == EOPNOTSUPP; }

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Whether the path still names the file open as fd, itself a regular file.
bool StillNames(const std::string& path, int fd)
{
    struct stat named {}, open {};
    return ::lstat(path.c_str(), &named) == 0 && ::fstat(fd, &open) == 0 && S_ISREG(named.st_mode) &&
           SameFile(named, open);
}

bool IsDraftLetters(std::string_view letters)
{
    if (letters.size() != DraftLetters)
        return false;
    for (const char c : letters)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    return true;
}

// Removes the path when it is a regular file (a link stays, and so does
// whatever it names).
void RemoveRegularFile(const std::string& path)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode))
        ::unlink(path.c_str());
}

// Removes the draft when nobody holds it: taking its lock proves that no
// start is writing it, and while held here no start can begin to.
void RemoveIfAbandoned(const std::string& draft)
{
    struct stat named {};
    if (::lstat(draft.c_str(), &named) != 0 || !S_ISREG(named.st_mode))
        return;
    // Never waits on what took the draft's place meanwhile (a pipe), and
    // never goes through a link.
    const int fd = ::open(draft.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat open {};
    if (::fstat(fd, &open) == 0 && SameFile(named, open) && Lock(fd) && StillNames(draft, fd)) {
        RemoveRegularFile(draft + std::string(JournalMark));
        ::unlink(draft.c_str());
    }
    ::close(fd);
}

} // namespace

CopyDraft::CopyDraft(const std::string& copy)
{
    // A start removing abandoned drafts can take a new draft in the moment
    // between its making and its lock; the draft is then made again.
    for (int attempt = 0; attempt < 8; ++attempt) {
        path_ = copy + std::string(DraftMark) + std::string(DraftLetters, 'X');
        fd_ = ::mkostemp(path_.data(), O_CLOEXEC);
        if (fd_ < 0) {
            error_ = LastError();
            return;
        }
        const bool locked = Lock(fd_);
        const int lockError = errno;
        if ((locked && StillNames(path_, fd_)) || (!locked && LocksUnsupported(lockError))) {
            error_.clear();
            return;
        }
        error_ = locked ? std::make_error_code(std::errc::no_such_file_or_directory)
                        : std::error_code(lockError, std::system_category());
        if (StillNames(path_, fd_))
            ::unlink(path_.c_str());
        ::close(fd_);
        fd_ = -1;
    }
}

CopyDraft::~CopyDraft()
{
    if (fd_ >= 0)
        ::close(fd_);
}

void RemoveAbandonedDrafts(const std::string& copy)
{
    const std::filesystem::path copyPath(copy);
    const std::string folder = copyPath.parent_path().string();
    const std::string prefix = copyPath.filename().string() + std::string(DraftMark);
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return;
    std::vector<std::string> drafts, journals;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name(entry->d_name);
        if (name.substr(0, prefix.size()) != prefix)
            continue;
        std::string_view letters = name.substr(prefix.size());
        const bool journal = letters.size() == DraftLetters + JournalMark.size() &&
                             letters.substr(DraftLetters) == JournalMark;
        if (journal)
            letters = letters.substr(0, DraftLetters);
        if (!IsDraftLetters(letters))
            continue;
        const std::string path = (std::filesystem::path(folder) / std::string(name)).string();
        (journal ? journals : drafts).push_back(path);
    }
    ::closedir(dir);
    for (const std::string& draft : drafts)
        RemoveIfAbandoned(draft);
    // A journal outlives its draft only when its start was killed between
    // removing the one and the other.
    for (const std::string& journal : journals) {
        const std::string draft = journal.substr(0, journal.size() - JournalMark.size());
        struct stat st {};
        if (::lstat(draft.c_str(), &st) != 0 && errno == ENOENT)
            RemoveRegularFile(journal);
    }
}

} // namespace tarvik
