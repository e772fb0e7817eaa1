#pragma once

// What a writer may find where its file is to go (a named pipe, a device, a
// folder, a link planted under a draft's name), made in a test's own
// folder, and what a writer may leave behind.

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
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
