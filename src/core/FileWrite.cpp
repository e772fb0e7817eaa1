#include "FileWrite.h"

#include "DraftFiles.h"
#include "RegularFile.h"

#include <dirent.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <chrono>
#include <vector>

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

// The beginning of the name of every draft of the file.
std::string DraftPrefix(const std::string& target) { return target + ".part-"; }

// A save killed between its draft and the rename (kill -9, a lost session)
// leaves the draft, which nothing would ever finish: the next save of the
// same file removes it. Only regular files of the file's own drafts' names
// go, never through a link, and only when no writer holds them and they
// were last written a minute ago or more, so that a save of the same file
// still being made elsewhere is never touched.
void RemoveAbandonedDrafts(const std::string& target)
{
    const std::string folder = FolderOf(target);
    const std::string prefix = DraftPrefix(target).substr(folder.size());
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return;
    std::vector<std::string> drafts;
    while (const dirent* entry = ::readdir(dir))
        if (IsDraftName(entry->d_name, prefix))
            drafts.push_back(folder + entry->d_name);
    ::closedir(dir);
    for (const std::string& draft : drafts)
        RemoveAbandonedDraft(draft, std::chrono::minutes(1));
}

// Why the file at target (through its links), when one stands there, may
// not be replaced by this process: a file its owner made read-only (no one
// may write it, which a save by the administrator honours too), or one this
// process may not write. Empty otherwise.
std::string NotWritable(const std::string& target)
{
    struct stat st {};
    if (::stat(target.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return {};
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return "it is read-only";
    if (::access(target.c_str(), W_OK) != 0)
        return errno == EROFS ? std::string("it is on a read-only file system")
                              : "you may not write it (" + std::string(std::strerror(errno)) + ")";
    return {};
}

// Why no draft can be made in the file's folder, for the system's error of
// its making: a folder this process may not write is named.
std::string CannotMakeDraft(const std::string& target, int error)
{
    if (error != EACCES && error != EPERM && error != EROFS)
        return std::strerror(error);
    std::string folder = FolderOf(target);
    if (folder.size() > 1)
        folder.pop_back();
    if (folder.empty())
        folder = ".";
    return (error == EROFS ? "its folder " + folder + " is on a read-only file system"
                           : "its folder " + folder + " may not be written to") +
           " (" + std::strerror(error) + ")";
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
    // A file the user made read-only stays as it is, as it does in every
    // other program that saves files.
    if (std::string why = NotWritable(target_); !why.empty()) {
        problem_ = std::move(why);
        return;
    }
    RemoveAbandonedDrafts(target_);
    // A file replaced keeps who may read and write it.
    struct stat old {};
    const bool replacing = ::stat(target_.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    // Created anew under a name of its own: a file, a link or a draft of
    // another writer under that name makes the next name be tried.
    int error = EEXIST;
    for (int attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
        draft_ = NewDraftName(DraftPrefix(target_));
        fd_ = ::open(draft_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666);
        error = fd_ < 0 ? errno : 0;
    }
    if (fd_ < 0) {
        draft_.clear();
        problem_ = CannotMakeDraft(target_, error);
        return;
    }
    // Held until it is in place or removed, so that no other save takes it
    // for the leftover of one that was killed. A file system that keeps no
    // locks has drafts nobody removes.
    held_ = HoldDraft(fd_) ? ::fcntl(fd_, F_DUPFD_CLOEXEC, 0) : -1;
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

void FileDraft::letGo()
{
    if (held_ >= 0)
        ::close(held_);
    held_ = -1;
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
    letGo();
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
    letGo();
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
