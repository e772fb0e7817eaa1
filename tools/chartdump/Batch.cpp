/*
 * Reads a batch of births, one line of options each, from a descriptor through LineReader, which
 * buffers reads and hands each line to ReadBatch to parse with BirthOf. For a regular file,
 * CheckBatchFile must run first: its reader hands each fixed-size block to BatchFingerprint::Learn
 * and records the file's FileStamp. CastCheckedBatch then takes that same CheckedBatch, compares
 * the stamp, rewinds, and rereads with Matches, so any block that differs stops the read before
 * its lines are cast.
 */
#include "Batch.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace tarvik::chartdump {

namespace {
// Both passes cut a watched file at this size, so the blocks learnt and the blocks matched line
// up.
constexpr std::size_t ReadBytes = 64 * 1024;
} // namespace

LineReader::LineReader(int fd, std::function<void()> beforeWait, std::size_t longest)
    : fd_(fd), beforeWait_(std::move(beforeWait)), longest_(longest)
{
}

void BatchFingerprint::Learn(std::string_view block)
{
    blocks_.emplace_back(block.size(), std::hash<std::string_view>{}(block));
    bytes_ += block.size();
}

bool BatchFingerprint::Matches(std::string_view block)
{
    // A second pass that reads more blocks than were learnt, such as a lengthened file, does not
    // match.
    if (next_ >= blocks_.size())
        return false;
    // next_ advances even on a mismatch, though the reader gives Changed from then on.
    const auto& [length, hash] = blocks_[next_++];
    return block.size() == length && std::hash<std::string_view>{}(block) == hash;
}

// Returns true when bytes were added. It drops the consumed prefix first, so start_ becomes 0 and
// offsets into buffer_ shift.
bool LineReader::fill()
{
    // What was given already goes; the part line stays.
    buffer_.erase(0, start_);
    start_ = 0;
    if (beforeWait_)
        beforeWait_();
    const std::size_t held = buffer_.size();
    buffer_.resize(held + ReadBytes);
    // A watched file is read in whole blocks, so that both passes over it
    // cut it at the same places.
    std::size_t total = 0;
    ssize_t got = 0;
    // EINTR is retried. A watched file keeps reading until a full block or the end, so a short
    // read cannot move block edges. An unwatched one takes one read.
    do {
        got = ::read(fd_, buffer_.data() + held + total, ReadBytes - total);
        if (got > 0)
            total += static_cast<std::size_t>(got);
    } while ((got < 0 && errno == EINTR) || (got > 0 && watch_ && total < ReadBytes));
    buffer_.resize(held + total);
    if (got < 0) {
        error_ = errno;
        ended_ = true;
        return false;
    }
    // At the end, the empty block (total 0) is watched too. For example, a 100-byte file gives
    // blocks of 100 and 0 bytes.
    if (watch_ && !watch_(std::string_view(buffer_).substr(held))) {
        changed_ = true;
        // The rejected block's bytes are dropped, so none of its lines is given.
        buffer_.resize(held);
        return false;
    }
    // A read of 0 marks the end even after a partial block was gathered.
    if (total == 0 || got == 0)
        ended_ = true;
    return total > 0;
}

LineReader::Status LineReader::Next(std::string& line)
{
    if (changed_)
        return Status::Changed;
    if (error_ != 0)
        return Status::Unreadable;
    std::size_t searched = start_;
    for (;;) {
        const std::size_t end = buffer_.find('\n', searched);
        if (end != std::string::npos) {
            ++number_;
            // number_ counts first, so Number names the refused line. A line of exactly longest_
            // bytes passes.
            if (end - start_ > longest_)
                return Status::TooLong;
            line.assign(buffer_, start_, end - start_);
            start_ = end + 1;
            return Status::Line;
        }
        // More than longest_ unread bytes and still no newline: refused without reading further,
        // which bounds the buffer.
        if (buffer_.size() - start_ > longest_) {
            ++number_;
            return Status::TooLong;
        }
        if (ended_) {
            if (start_ == buffer_.size())
                return Status::End;
            ++number_;
            line.assign(buffer_, start_);
            start_ = buffer_.size();
            return Status::Line;
        }
        // Kept relative to start_, because fill moves the unread bytes to 0. For example, start_
        // 100 and size 150 give 50, so the search resumes at 50 and old bytes are not searched
        // again.
        searched = buffer_.size() - start_;
        // A false fill with no change or error is the end, which the next turn handles through
        // ended_.
        if (!fill() && (changed_ || error_ != 0))
            return changed_ ? Status::Changed : Status::Unreadable;
        searched += start_;
    }
}

ParsedOptions BirthOf(std::string_view line)
{
    const std::vector<std::string> args = SplitLine(line);
    if (args.empty() || args[0].front() == '#')
        return {};
    ParsedOptions p = ParseOptions(args);
    // A line that parses cleanly but names no birth is still a bad line.
    if (p.error.empty() && !p.request)
        p.error = "a batch line holds the options of one birth";
    return p;
}

BatchRead ReadBatch(LineReader& lines, std::string_view where, std::string_view what,
                    const std::function<bool(const DumpRequest&)>& each)
{
    BatchRead read;
    const auto atLine = [&](const std::string& message) {
        return std::string(where) + ":" + std::to_string(lines.Number()) + ": " + message;
    };
    for (std::string line;;) {
        switch (lines.Next(line)) {
        case LineReader::Status::End: read.complete = true; return read;
        case LineReader::Status::TooLong:
            read.problem = atLine("a line longer than " + std::to_string(LongestBatchLine) + " bytes");
            return read;
        case LineReader::Status::Unreadable:
            read.problem = "cannot read " + std::string(what) + ": " + std::strerror(lines.Error());
            return read;
        case LineReader::Status::Changed:
            read.changed = true;
            read.problem = std::string(what) + " changed while it was read: from line " +
                           std::to_string(lines.Number() + 1) + " on it is not what was checked";
            return read;
        case LineReader::Status::Line: break;
        }
        const ParsedOptions p = BirthOf(line);
        if (!p.error.empty()) {
            read.problem = atLine(p.error);
            return read;
        }
        if (!p.request)
            continue;
        read.panchang |= p.request->panchang;
        // Stopping here leaves complete false and problem empty.
        if (!each(*p.request))
            return read;
    }
}

FileStamp StampOf(int fd)
{
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return {};
    return {static_cast<long long>(status.st_size), static_cast<long long>(status.st_mtim.tv_sec),
            status.st_mtim.tv_nsec};
}

CheckedBatch CheckBatchFile(int fd, std::string_view where, std::string_view what)
{
    CheckedBatch checked;
    LineReader lines(fd);
    lines.WatchBlocks([&](std::string_view block) {
        checked.bytes.Learn(block);
        return true;
    });
    checked.read = ReadBatch(lines, where, what, [](const DumpRequest&) { return true; });
    checked.stamp = StampOf(fd);
    // Written to while it was read: what was checked is no one state of it.
    if (checked.read.complete &&
        (checked.stamp.size < 0 || static_cast<std::size_t>(checked.stamp.size) != checked.bytes.Bytes())) {
        checked.read.complete = false;
        checked.read.changed = true;
        checked.read.problem = std::string(what) + " changed while its lines were checked";
    }
    return checked;
}

BatchRead CastCheckedBatch(int fd, std::string_view where, std::string_view what, CheckedBatch& checked,
                           const std::function<bool(const DumpRequest&)>& each)
{
    // This is checked before any read, so a changed stamp casts no birth.
    if (!(StampOf(fd) == checked.stamp)) {
        BatchRead read;
        read.changed = true;
        read.problem = std::string(what) + " changed after its lines were checked (its size or time is not what "
                                           "it was)";
        return read;
    }
    if (::lseek(fd, 0, SEEK_SET) != 0) {
        BatchRead read;
        read.problem = "cannot read " + std::string(what) + ": " + std::strerror(errno);
        return read;
    }
    LineReader lines(fd);
    lines.WatchBlocks([&](std::string_view block) { return checked.bytes.Matches(block); });
    return ReadBatch(lines, where, what, each);
}

} // namespace tarvik::chartdump
