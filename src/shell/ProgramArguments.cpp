#include "ProgramArguments.h"

#include "core/Version.h"

namespace tarvik {

namespace {

constexpr const char* Usage =
    "Usage: tarvik [--help | --version]\n"
    "Prepares horoscopes in the Indian sidereal tradition, previewed, printed\n"
    "or saved as PDF, in a window of its own; it takes no other arguments.\n"
    "--help (or -h) prints this text, --version the program's version.\n";

constexpr int BadArguments = 2;

} // namespace

std::optional<ProgramAnswer> AnswerProgramArguments(const std::vector<std::string>& args)
{
    if (args.empty())
        return std::nullopt;
    const std::string& first = args.front();
    if (first == "--help" || first == "-h")
        return ProgramAnswer{0, Usage, {}};
    if (first == "--version")
        return ProgramAnswer{0, std::string("tarvik (Tarvik) ") + ProjectVersion + "\n", {}};
    const bool option = first.size() > 1 && first.front() == '-';
    return ProgramAnswer{BadArguments, {},
                         std::string("tarvik: ") + (option ? "unknown option '" : "unexpected argument '") +
                             first + "'\n" + Usage};
}

} // namespace tarvik
