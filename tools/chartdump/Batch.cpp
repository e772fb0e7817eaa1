#include "Batch.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace tarvik::chartdump {

namespace {
constexpr std::size_t ReadBytes = 64 * 1024;
} // namespace

LineReader::LineReader(int fd, std::function<void()> beforeWait, std::size_t longest)
    : fd_(fd), beforeWait_(std::move(beforeWait)), longest_(longest)
{
}

bool LineReader::fill()
{
    // What was given already goes; the part line stays.
    buffer_.erase(0, start_);
    start_ = 0;
    if (beforeWait_)
        beforeWait_();
    const std::size_t held = buffer_.size();
    buffer_.resize(held + ReadBytes);
    ssize_t got;
    do
        got = ::read(fd_, buffer_.data() + held, ReadBytes);
    while (got < 0 && errno == EINTR);
    buffer_.resize(held + (got > 0 ? static_cast<std::size_t>(got) : 0));
    if (got < 0)
        error_ = errno;
    if (got <= 0)
        ended_ = true;
    return got > 0;
}

LineReader::Status LineReader::Next(std::string& line)
{
    if (error_ != 0)
        return Status::Unreadable;
    std::size_t searched = start_;
    for (;;) {
        const std::size_t end = buffer_.find('\n', searched);
        if (end != std::string::npos) {
            ++number_;
            if (end - start_ > longest_)
                return Status::TooLong;
            line.assign(buffer_, start_, end - start_);
            start_ = end + 1;
            return Status::Line;
        }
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
        searched = buffer_.size() - start_;
        if (!fill() && error_ != 0)
            return Status::Unreadable;
        searched += start_;
    }
}

ParsedOptions BirthOf(std::string_view line)
{
    const std::vector<std::string> args = SplitLine(line);
    if (args.empty() || args[0].front() == '#')
        return {};
    ParsedOptions p = ParseOptions(args);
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
        if (!each(*p.request))
            return read;
    }
}

} // namespace tarvik::chartdump
