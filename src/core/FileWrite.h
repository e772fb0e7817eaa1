#pragma once

// Writing files so that no failure goes unseen and nothing but the file
// itself is ever touched: every write is checked and the system's reason for
// the first that fails is kept; a file is written whole into a draft of its
// own beside it and put in its place only when complete.

#include <string>
#include <string_view>

namespace tarvik {

// Writes all of bytes to the open file descriptor, again after an
// interrupted or partial write. Returns 0, or the system's error number of
// the write that failed (ENOSPC for a full disk, EFBIG past the file size
// limit, EPIPE for a pipe nobody reads).
int WriteAll(int fd, std::string_view bytes);

// A write past the process's file size limit fails with "File too large"
// from then on, instead of ending the process without a word (the system's
// signal for it is ignored). Every draft below does it; programs that write
// files in other ways call it at their start.
void FailWritesPastFileSizeLimit();

// A file written whole. The draft is made beside the file, under a name no
// other file has ("<name>.part-", the process number, "-" and six letters),
// created anew and never through a link, so that nothing planted under a
// draft's name is written to, and held under a lock until it is in place
// (DraftFiles.h). Through a link at path, the file the link names is written
// and the link stays. Only a regular file is replaced: a pipe, a device or a
// folder in the file's place is refused, before the draft is made and again
// before it is put in place; so is a file the user made read-only (no write
// permission for anyone) or that this process may not write, and a folder
// it may not write in, each with words that say so. A file replaced keeps
// its permissions. A draft that is not finished is removed, and one that a
// save of the same file killed half-way left behind is removed by the next
// (when nobody holds it and it was last written a minute ago or more).
class FileDraft {
public:
    explicit FileDraft(const std::string& path);
    ~FileDraft();
    FileDraft(const FileDraft&) = delete;
    FileDraft& operator=(const FileDraft&) = delete;

    // Whether the draft is open and nothing has failed.
    bool Good() const { return fd_ >= 0 && problem_.empty(); }
    // The draft's own path (for a writer that opens it itself, as a
    // database does).
    const std::string& DraftPath() const { return draft_; }
    // Appends bytes; false once a write has failed.
    bool Write(std::string_view bytes);
    // Writes the draft to the disk, closes it and puts it in the file's
    // place; true when the file is written whole. Otherwise the draft is
    // removed and any earlier file of that name stays as it was.
    bool Finish();
    // Removes the draft; the file stays as it was.
    void Abandon();
    // Why the draft could not be made or the file written, in words that
    // follow "cannot write <file>: " (the system's reason, "it is a named
    // pipe (FIFO), not a file", "it is read-only", "its folder <folder> may
    // not be written to (Permission denied)"); empty while nothing failed.
    const std::string& Problem() const { return problem_; }

private:
    void fail(std::string why);
    void closeDraft();
    // Ends the lock that holds the draft.
    void letGo();

    std::string target_;   // the file the draft replaces, through its links
    std::string draft_;
    int fd_ = -1;
    int held_ = -1;   // a second descriptor of the draft, whose lock outlasts fd_'s closing
    std::string problem_;
};

// Writes a file whole through a draft (FileDraft). Returns an empty text
// when the file was written, else the reason; a failure leaves neither the
// file nor a draft (an earlier file of that name stays as it was).
std::string WriteFileWhole(const std::string& path, std::string_view bytes);

} // namespace tarvik
