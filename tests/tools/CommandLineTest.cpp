#include "CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tarvik::tools;

namespace {

// A tool of one flag and one option with a value.
OptionKind kindOf(std::string_view name)
{
    if (name == "--all")
        return OptionKind::Flag;
    return name == "--out" ? OptionKind::Valued : OptionKind::Unknown;
}

// The options read as "name=value" or a bare name for a flag, then where the
// reading stopped.
std::string shown(const CommandLine& line)
{
    std::string text;
    for (const GivenOption& option : line.options)
        text += option.name + (option.value ? "=" + *option.value : "") + " ";
    if (line.help)
        text += "help";
    if (line.version)
        text += "version";
    return text + line.error;
}

} // namespace

// Every tool reads its arguments this way: help and the version wherever
// they stand, a value joined by '=' or in the next argument whatever it
// looks like, and the first fault named with the argument as given. What
// came before a stop is handed back, so that a tool's own check of it still
// comes first.
TEST(CommandLineTest, ReadsOptionsInOrderUpToHelpVersionOrTheFirstFault)
{
    struct Case { std::vector<std::string> args; const char* read; };
    const Case cases[] = {
        {{}, ""},
        {{"--out", "a.csv", "--all"}, "--out=a.csv --all "},
        {{"--out=a=b.csv"}, "--out=a=b.csv "},
        {{"--out="}, "--out= "},
        {{"--out", "--all"}, "--out=--all "},
        {{"--out", "-h"}, "--out=-h "},
        {{"--out", "a.csv", "-h", "--colour"}, "--out=a.csv help"},
        {{"--all", "--version", "--out"}, "--all version"},
        {{"--colour", "--help"}, "unknown option '--colour'"},
        {{"--colour=red"}, "unknown option '--colour=red'"},
        {{"--help=1"}, "unknown option '--help=1'"},
        {{"-V"}, "unknown option '-V'"},
        {{"a.csv"}, "unexpected argument 'a.csv'"},
        {{"-"}, "unexpected argument '-'"},
        {{"--all", "--all=yes"}, "--all --all takes no value"},
        {{"--all", "--out"}, "--all missing value after --out"},
    };
    for (const Case& c : cases) {
        std::string args;
        for (const std::string& a : c.args)
            args += "[" + a + "]";
        EXPECT_EQ(shown(ReadCommandLine(c.args, kindOf)), c.read) << args;
    }
}

// What a message quotes of the input shows every control character and
// every byte that is no UTF-8 escaped, so that nothing given can move the
// terminal's cursor, colour its text or set its title; text of any script
// stays as it is.
TEST(CommandLineTest, EchoedInputShowsItsControlCharactersEscaped)
{
    const struct {
        std::string given;
        std::string shown;
    } cases[] = {
        {"15-08-1980", "15-08-1980"},
        {"\x1b[31m15-08-1980\x1b[0m", "\\x1b[31m15-08-1980\\x1b[0m"},
        {"\x1b]0;owned\x07", "\\x1b]0;owned\\x07"},
        {"a\tb\r\nc", "a\\tb\\r\\nc"},
        {std::string("nul\0here", 8), "nul\\x00here"},
        {"del\x7f", "del\\x7f"},
        // C1 controls, the eight-bit CSI among them, and bytes of no character.
        {"\xc2\x9b" "2J", "\\xc2\\x9b2J"},
        {"\x9b" "2J", "\\x9b2J"},
        {"cut \xe0\xa4", "cut \\xe0\\xa4"},
        {"\xc0\xaf", "\\xc0\\xaf"},
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},
        // Letters of other scripts, and a no-break space, as they are.
        {"दिल्ली Zürich \xc2\xa0 日本 😀", "दिल्ली Zürich \xc2\xa0 日本 😀"},
        {"C:\\births", "C:\\births"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Echoed(c.given), c.shown) << c.shown;
    EXPECT_EQ(ReadCommandLine({"--\x1b[2Jx"}, kindOf).error, "unknown option '--\\x1b[2Jx'");
}
