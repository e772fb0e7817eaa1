#pragma once

// What a writer may find where its file is to go (a named pipe, a device, a
// folder, a link planted under a draft's name), made in a test's own
// folder, and what a writer may leave behind.

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace tarvik::testing {

enum class Special { Pipe, Device, Folder };

inline const char* NameOf(Special kind)
{
    return kind == Special::Pipe ? "a named pipe" : kind == Special::Device ? "a device" : "a folder";
}

// The words a writer tells for it ("it is a device, not a file").
inline std::string RefusalOf(Special kind)
{
    return kind == Special::Pipe     ? "it is a named pipe (FIFO), not a file"
           : kind == Special::Device ? "it is a device, not a file"
                                     : "it is a folder, not a file";
}

// Makes one at path; false where the process may not (a device node needs
// root), and the case is then left out.
inline bool MakeSpecial(Special kind, const std::string& path)
{
    switch (kind) {
    case Special::Pipe:
        return ::mkfifo(path.c_str(), 0600) == 0;
    case Special::Device:
        // The system's null device, as a node of the test's own.
        return ::mknod(path.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0;
    case Special::Folder:
        return ::mkdir(path.c_str(), 0700) == 0;
    }
    return false;
}

// Whether path still is what was made there.
inline bool IsStill(Special kind, const std::string& path)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0)
        return false;
    return kind == Special::Pipe ? S_ISFIFO(st.st_mode) : kind == Special::Device ? S_ISCHR(st.st_mode)
                                                                                   : S_ISDIR(st.st_mode);
}

// Sets the last change of what stands at path (not through a link) back by
// the given seconds; false when it cannot be.
inline bool SetBack(const std::string& path, long seconds)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0)
        return false;
    timespec times[2] = {st.st_atim, st.st_mtim};
    times[0].tv_sec -= seconds;
    times[1].tv_sec -= seconds;
    return ::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW) == 0;
}

// What a save killed between its draft and the rename leaves, some minutes
// ago: a regular file under the draft's name that nobody holds.
inline bool LeaveAbandonedDraft(const std::string& path, const std::string& bytes = "half of a file")
{
    std::ofstream(path) << bytes;
    return SetBack(path, 120);
}

// The drafts a writer left in a folder: names with ".part" in them.
inline std::vector<std::string> DraftsIn(const std::filesystem::path& folder)
{
    std::vector<std::string> drafts;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().filename().string().find(".part") != std::string::npos)
            drafts.push_back(entry.path().filename().string());
    return drafts;
}

} // namespace tarvik::testing
