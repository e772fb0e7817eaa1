#pragma once

// A batch of births, the options of one birth per line, read from a
// descriptor a piece at a time: memory stays the same however many births
// the batch holds, and each chart is written as soon as it is cast.
//
// A regular file is read twice: every line is checked in the first pass,
// so that a bad line anywhere casts none, and the charts are cast in the
// second. Standard input and pipes cannot be read again: each line is
// checked and cast in turn, and a bad line ends the batch there, after the
// charts of the lines before it.

#include "DumpOptions.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace tarvik::chartdump {

// Longer than any line of options (a birth takes some 80 bytes); a longer
// one, which holds no birth, is refused before it fills the memory.
inline constexpr std::size_t LongestBatchLine = 64 * 1024;

// The lines of a descriptor, numbered from 1, each without its line end ('\n';
// a last line without one counts too).
class LineReader {
public:
    enum class Status { Line, End, TooLong, Unreadable };

    // beforeWait, when given, runs before each read of the descriptor (so
    // that what is written so far may go out while a pipe waits for its
    // writer). No line is longer than longest.
    explicit LineReader(int fd, std::function<void()> beforeWait = {}, std::size_t longest = LongestBatchLine);

    Status Next(std::string& line);
    // The number of the line last given (or found too long).
    std::size_t Number() const { return number_; }
    // The system's error number of a read that failed.
    int Error() const { return error_; }

private:
    bool fill();

    int fd_;
    std::function<void()> beforeWait_;
    std::size_t longest_;
    std::string buffer_;
    std::size_t start_ = 0;   // of the unread bytes in buffer_
    bool ended_ = false;
    std::size_t number_ = 0;
    int error_ = 0;
};

// The birth of one line: no request for a blank line or one whose first word
// begins with #; an error for a line that holds no birth.
ParsedOptions BirthOf(std::string_view line);

struct BatchRead {
    bool complete = false;   // every line was read and held a birth or none
    // When not complete and not stopped by each: "<where>:<line>: <message>"
    // for a bad line, "cannot read <what>: <reason>" for a failed read.
    std::string problem;
    bool panchang = false;   // some birth read asks for the panchang
};

// Reads every line to the end of the descriptor and hands each birth to each,
// which returns false to stop (problem then empty). where names the batch
// before a line's number ("standard input", the file's name), what in "cannot read ...".
BatchRead ReadBatch(LineReader& lines, std::string_view where, std::string_view what,
                    const std::function<bool(const DumpRequest&)>& each);

} // namespace tarvik::chartdump
