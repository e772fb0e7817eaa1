#include "FileWrite.h"

#include "RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <random>

namespace tarvik {

namespace {

// The folder part of a path, with its closing slash ("" for a bare name).
std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The file a save to path writes: path itself, or at the end of its links
// the name the last of them gives (which need not exist yet).
std::string ThroughLinks(std::string path)
{
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return path;
        std::string target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
        const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
        if (n < 0 || static_cast<std::size_t>(n) >= target.size())
            return path;
        target.resize(static_cast<std::size_t>(n));
        path = !target.empty() && target.front() == '/' ? target : FolderOf(path) + target;
    }
    return path;
}

// Six letters and digits, different at every call in any process.
std::string UniqueLetters()
{
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static std::mutex guard;
    static std::mt19937_64 random{std::random_device{}() ^ (static_cast<std::uint64_t>(::getpid()) << 32)};
    const std::lock_guard lock(guard);
    std::string s(6, ' ');
    for (char& c : s)
        c = letters[random() % (sizeof letters - 1)];
    return s;
}

} // namespace

int WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        // A write that takes nothing would never end; the system gives no
        // reason for it, so it is told as an input/output error.
        if (n == 0)
            return EIO;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

void FailWritesPastFileSizeLimit()
{
    // Set again at every draft: a process forked since may have restored it.
    std::signal(SIGXFSZ, SIG_IGN);
}

FileDraft::FileDraft(const std::string& path)
{
    FailWritesPastFileSizeLimit();
    if (const std::string what = NotReplaceable(path); !what.empty()) {
        problem_ = "it " + what;
        return;
    }
    target_ = ThroughLinks(path);
    // A file replaced keeps who may read and write it.
    struct stat old {};
    const bool replacing = ::stat(target_.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    // Created anew under a name of its own: a file, a link or a draft of
    // another writer under that name makes the next name be tried.
    int error = EEXIST;
    for (int attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
        draft_ = target_ + ".part-" + UniqueLetters();
        fd_ = ::open(draft_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666);
        error = fd_ < 0 ? errno : 0;
    }
    if (fd_ < 0) {
        draft_.clear();
        problem_ = std::strerror(error);
        return;
    }
    if (replacing && ::fchmod(fd_, old.st_mode & 07777) != 0)
        fail(std::strerror(errno));
}

FileDraft::~FileDraft() { Abandon(); }

void FileDraft::closeDraft()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

void FileDraft::fail(std::string why)
{
    if (problem_.empty())
        problem_ = std::move(why);
    Abandon();
}

void FileDraft::Abandon()
{
    closeDraft();
    if (!draft_.empty())
        ::unlink(draft_.c_str());
    draft_.clear();
}

bool FileDraft::Write(std::string_view bytes)
{
    if (!Good())
        return false;
    if (const int error = WriteAll(fd_, bytes); error != 0)
        fail(std::strerror(error));
    return Good();
}

bool FileDraft::Finish()
{
    if (!Good()) {
        Abandon();
        return false;
    }
    // Some file systems (a network one, a full quota) report a lost write
    // only when the file is synced or closed.
    if (::fsync(fd_) != 0) {
        fail(std::strerror(errno));
        return false;
    }
    const int closed = ::close(fd_);
    const int closeError = errno;
    fd_ = -1;
    if (closed != 0) {
        fail(std::strerror(closeError));
        return false;
    }
    // What was put in the file's place meanwhile is not replaced either.
    if (const std::string what = NotReplaceable(target_); !what.empty()) {
        fail("it " + what);
        return false;
    }
    if (std::rename(draft_.c_str(), target_.c_str()) != 0) {
        fail(std::strerror(errno));
        return false;
    }
    draft_.clear();
    return true;
}

std::string WriteFileWhole(const std::string& path, std::string_view bytes)
{
    FileDraft draft(path);
    draft.Write(bytes);
    draft.Finish();
    return draft.Problem();
}

} // namespace tarvik
