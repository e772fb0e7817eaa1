#pragma once

// A batch of births, the options of one birth per line, read from a
// descriptor a piece at a time: memory stays the same however many births
// the batch holds, and each chart is written as soon as it is cast.
//
// A regular file is read twice: every line is checked in the first pass,
// so that a bad line anywhere casts none, and the charts are cast in the
// second, which must read exactly what the first checked (BatchFingerprint).
// Standard input and pipes cannot be read again: each line is checked and
// cast in turn, and a bad line ends the batch there, after the charts of
// the lines before it.

#include "DumpOptions.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarvik::chartdump {

// Longer than any line of options (a birth takes some 80 bytes); a longer
// one, which holds no birth, is refused before it fills the memory.
inline constexpr std::size_t LongestBatchLine = 64 * 1024;

// What the first pass over a batch file read, block by block of the
// reader's fixed size: each block's length and a hash of its bytes, the
// last block the empty one of the file's end. The second pass holds every
// block it reads to the one read at its place, so that a file cut, emptied,
// lengthened or changed in place (at the same size) between the passes is
// found before any line of a changed block is cast.
class BatchFingerprint {
public:
    // The next block of the first pass.
    void Learn(std::string_view block);
    // Whether the next block of the second pass is the one learnt at its place.
    bool Matches(std::string_view block);
    // The bytes learnt, to the end of the file.
    std::size_t Bytes() const { return bytes_; }

private:
    std::vector<std::pair<std::size_t, std::size_t>> blocks_;   // length, hash
    std::size_t bytes_ = 0;
    std::size_t next_ = 0;   // the block the second pass reads next
};

// The lines of a descriptor, numbered from 1, each without its line end ('\n';
// a last line without one counts too).
class LineReader {
public:
    enum class Status { Line, End, TooLong, Unreadable, Changed };

    // beforeWait, when given, runs before each read of the descriptor (so
    // that what is written so far may go out while a pipe waits for its
    // writer). No line is longer than longest.
    explicit LineReader(int fd, std::function<void()> beforeWait = {}, std::size_t longest = LongestBatchLine);

    // Reads a regular file in whole blocks of a fixed size, each handed to
    // watch before any of its lines is given; when watch returns false,
    // Next gives Changed from then on. The end of the file is handed over
    // as an empty block.
    void WatchBlocks(std::function<bool(std::string_view block)> watch) { watch_ = std::move(watch); }

    Status Next(std::string& line);
    // The number of the line last given (or found too long).
    std::size_t Number() const { return number_; }
    // The system's error number of a read that failed.
    int Error() const { return error_; }

private:
    bool fill();

    int fd_;
    std::function<void()> beforeWait_;
    std::function<bool(std::string_view)> watch_;
    std::size_t longest_;
    std::string buffer_;
    std::size_t start_ = 0;   // of the unread bytes in buffer_
    bool ended_ = false;
    bool changed_ = false;
    std::size_t number_ = 0;
    int error_ = 0;
};

// The birth of one line: no request for a blank line or one whose first word
// begins with #; an error for a line that holds no birth.
ParsedOptions BirthOf(std::string_view line);

struct BatchRead {
    bool complete = false;   // every line was read and held a birth or none
    // When not complete and not stopped by each: "<where>:<line>: <message>"
    // for a bad line, "cannot read <what>: <reason>" for a failed read,
    // "<what> changed while it was read: ..." for blocks not those learnt.
    std::string problem;
    bool changed = false;    // the problem is a change of the file
    bool panchang = false;   // some birth read asks for the panchang
};

// Reads every line to the end of the descriptor and hands each birth to each,
// which returns false to stop (problem then empty). where names the batch
// before a line's number ("standard input", the file's name), what in "cannot read ...".
BatchRead ReadBatch(LineReader& lines, std::string_view where, std::string_view what,
                    const std::function<bool(const DumpRequest&)>& each);

// The size and time of the last change of an open file (size -1 when it
// cannot be told).
struct FileStamp {
    long long size = -1;
    long long seconds = 0;
    long nanoseconds = 0;
    bool operator==(const FileStamp&) const = default;
};
FileStamp StampOf(int fd);

// A batch file after its first pass: what was found, and what the second
// pass must read again.
struct CheckedBatch {
    BatchRead read;
    BatchFingerprint bytes;
    FileStamp stamp;   // the file as the pass ended
};

// The first pass over a regular file: every line checked, every block
// learnt. A file that changed while it was read is not complete (changed).
CheckedBatch CheckBatchFile(int fd, std::string_view where, std::string_view what);

// The second pass, from the file's start: each birth handed to each, as
// ReadBatch. A file whose size or time is no longer the checked one gives
// no birth; one whose bytes differ from the checked ones gives none from the
// block where they differ. Either is not complete, with changed set.
BatchRead CastCheckedBatch(int fd, std::string_view where, std::string_view what, CheckedBatch& checked,
                           const std::function<bool(const DumpRequest&)>& each);

} // namespace tarvik::chartdump
