#include "CopyDraft.h"

#include "core/DraftFiles.h"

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

std::error_code LastError() { return {errno, std::system_category()}; }

// The beginning of every draft's name of the copy, in the copy's folder.
std::string DraftPrefix(const std::filesystem::path& copy)
{
    return "." + copy.filename().string() + std::string(DraftMark);
}

// Removes the path when it is a regular file (a link stays, and so does
// whatever it names).
void RemoveRegularFile(const std::string& path)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode))
        ::unlink(path.c_str());
}

} // namespace

CopyDraft::CopyDraft(const std::string& copy)
{
    const std::filesystem::path copyPath(copy);
    const std::string first =
        (copyPath.parent_path() / (DraftPrefix(copyPath) + std::to_string(::getpid()) + "-")).string();
    // A start removing abandoned drafts can take a new draft in the moment
    // between its making and its lock; the draft is then made again.
    for (int attempt = 0; attempt < 8; ++attempt) {
        path_ = first + std::string(DraftLettersTemplate);
        fd_ = ::mkostemp(path_.data(), O_CLOEXEC);
        if (fd_ < 0) {
            error_ = LastError();
            return;
        }
        const bool locked = HoldDraft(fd_);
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
    const std::string prefix = DraftPrefix(copyPath);
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return;
    std::vector<std::string> drafts, journals;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name(entry->d_name);
        const bool journal = IsDraftName(name, prefix, JournalMark);
        if (!journal && !IsDraftName(name, prefix))
            continue;
        const std::string path = (std::filesystem::path(folder) / std::string(name)).string();
        (journal ? journals : drafts).push_back(path);
    }
    ::closedir(dir);
    for (const std::string& draft : drafts)
        RemoveAbandonedDraft(draft, std::chrono::seconds(0), {JournalMark});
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
