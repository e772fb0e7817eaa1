/*
 * Reads a tool's argument list into named options and escapes user text for messages.
 * ReadCommandLine walks the arguments once and asks the tool's kindOf callback what each name is.
 * It stops at help, version or the first fault, keeping the options read so far. Echoed, which the
 * error messages also use, copies printable UTF-8 unchanged and turns other bytes into escapes,
 * judging each sequence with PrintableSequence.
 */
#include "CommandLine.h"

#include <utility>

namespace tarvik::tools {

namespace {

std::string unknownArgument(const std::string& argument)
{
    // An argument longer than one character that starts with "-" reads as a mistyped option; a
    // lone "-" or any other word is unexpected.
    return (argument.size() > 1 && argument.front() == '-' ? "unknown option '" : "unexpected argument '") +
           Echoed(argument) + "'";
}

// The length of the UTF-8 sequence at the start of text that encodes a
// character no terminal takes for a control (none below U+00A0 but the
// printable ASCII ones, no surrogate, none past U+10FFFF, no overlong
// form); 0 when there is none.
std::size_t PrintableSequence(std::string_view text)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // text must not be empty, since byte 0 is read unchecked; Echoed calls this only while text
    // remains.
    const unsigned char lead = byte(0);
    if (lead >= 0x20 && lead < 0x7f)
        return 1;
    // Continuation bytes 80-BF, leads C0 and C1, and leads from F5 up give length 0 and are
    // refused.
    const std::size_t length = lead >= 0xc2 && lead <= 0xdf ? 2 : lead >= 0xe0 && lead <= 0xef ? 3
                               : lead >= 0xf0 && lead <= 0xf4                            ? 4
                                                                                          : 0;
    if (length == 0 || text.size() < length)
        return 0;
    // Keeps the lead's payload bits: for length 2, 0x7f >> 2 is 0x1f, the low five bits.
    char32_t code = lead & (0x7f >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xc0) != 0x80)
            return 0;
        code = (code << 6) | (byte(i) & 0x3f);
    }
    // The smallest code point each length may encode, so overlong forms fail. The two-byte floor
    // is raised to 0xA0, so C2 80 decodes to 0x80, a control, and is escaped.
    constexpr char32_t least[] = {0, 0, 0xa0, 0x800, 0x10000};
    if (code < least[length] || (code >= 0xd800 && code <= 0xdfff) || code > 0x10ffff)
        return 0;
    return length;
}

} // namespace

std::string Echoed(std::string_view given)
{
    std::string shown;
    shown.reserve(given.size());
    while (!given.empty()) {
        if (const std::size_t n = PrintableSequence(given); n > 0) {
            shown.append(given.substr(0, n));
            given.remove_prefix(n);
            continue;
        }
        // A bad byte is escaped alone and scanning resumes at the next one, so one broken sequence
        // does not swallow valid text after it.
        const auto c = static_cast<unsigned char>(given.front());
        given.remove_prefix(1);
        if (c == '\t' || c == '\n' || c == '\r') {
            shown += c == '\t' ? "\\t" : c == '\n' ? "\\n" : "\\r";
            continue;
        }
        static constexpr char hex[] = "0123456789abcdef";
        shown += "\\x";
        shown += hex[c >> 4];
        shown += hex[c & 0xf];
    }
    return shown;
}

CommandLine ReadCommandLine(const std::vector<std::string>& args,
                            const std::function<OptionKind(std::string_view name)>& kindOf)
{
    CommandLine line;
    line.options.reserve(args.size());
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& argument = args[i];
        // These win wherever they appear, but options before them are already in line.options for
        // the tool to check.
        if (argument == "--help" || argument == "-h") {
            line.help = true;
            return line;
        }
        if (argument == "--version") {
            line.version = true;
            return line;
        }
        GivenOption option{argument, std::nullopt};
        // Only arguments starting with "--" split, at their first "=": "--out=a=b" gives value
        // "a=b", and "--out=" gives an empty value that counts as given.
        if (const auto eq = argument.find('='); argument.starts_with("--") && eq != std::string::npos) {
            option.name = argument.substr(0, eq);
            option.value = argument.substr(eq + 1);
        }
        const OptionKind kind = kindOf(option.name);
        if (kind == OptionKind::Unknown) {
            line.error = unknownArgument(argument);
            return line;
        }
        if (kind == OptionKind::Flag && option.value) {
            line.error = option.name + " takes no value";
            return line;
        }
        if (kind == OptionKind::Valued && !option.value) {
            if (i + 1 >= args.size()) {
                line.error = "missing value after " + option.name;
                return line;
            }
            // Taken whatever it looks like: "--out --help" makes "--help" the value and skips it
            // as an option.
            option.value = args[++i];
        }
        line.options.push_back(std::move(option));
    }
    return line;
}

} // namespace tarvik::tools
