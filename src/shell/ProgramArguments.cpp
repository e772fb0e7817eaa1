/*
 * Turns the command-line arguments into one of two results. Either it returns an answer to print
 * before exiting, or it returns the horoscope file to open, which is empty when no file was given.
 * Arguments are read left to right, and the first one that decides an answer ends the reading.
 */
#include "ProgramArguments.h"

#include "core/Version.h"

namespace tarvik {

namespace {

constexpr const char* Usage =
    "Usage: tarvik [FILE.TVK]\n"
    "       tarvik --help | --version\n"
    "Prepares horoscopes in the Indian sidereal tradition, previewed, printed\n"
    "or saved as PDF, in a window of its own. Given a horoscope file (*.TVK),\n"
    "it opens it as File > Open does; \"--\" before the file's name lets it\n"
    "begin with \"-\".\n"
    "--help (or -h) prints this text, --version the program's version.\n";

// The exit code for every refused command line; help and version exit with 0.
constexpr int BadArguments = 2;

ProgramStart Refused(const std::string& why)
{
    return {ProgramAnswer{BadArguments, {}, "tarvik: " + why + "\n" + Usage}, {}};
}

} // namespace

ProgramStart ReadProgramArguments(const std::vector<std::string>& args)
{
    std::optional<std::string> file;
    bool options = true;
    for (const std::string& arg : args) {
        // After "--", every argument is a file name, so "-- --help" names a file called "--help".
        if (options && arg == "--") {
            options = false;
            continue;
        }
        if (options && (arg == "--help" || arg == "-h"))
            return {ProgramAnswer{0, Usage, {}}, {}};
        if (options && arg == "--version")
            return {ProgramAnswer{0, std::string("tarvik (Tarvik) ") + ProjectVersion + "\n", {}}, {}};
        // A lone "-" is one character long, so it is taken as a file name rather than an option.
        if (options && arg.size() > 1 && arg.front() == '-')
            return Refused("unknown option '" + arg + "'");
        if (arg.empty())
            return Refused("an empty file name");
        // For example, "a.tvk b.tvk" is refused at "b.tvk", while "a.tvk --help" still prints the
        // usage text.
        if (file)
            return Refused("unexpected argument '" + arg + "': one horoscope file at a time");
        file = arg;
    }
    return {std::nullopt, file.value_or(std::string())};
}

} // namespace tarvik
