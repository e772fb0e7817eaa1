/*
 * Splits the renderpages command line into three streams: the tool's own options, kept by name in
 * a map; the girl's birth options, with the "--girl-" prefix replaced by "--"; and the native's
 * birth options, passed on unchanged. Both birth streams go through chartdump::ParseOptions. The
 * own options are then checked one by one, each with its default. The result carries either a full
 * RenderRequest or help, version or a single error. It stops at the first error.
 */
#include "RenderOptions.h"

#include "registry/PageCatalogue.h"

#include "CommandLine.h"

#include <algorithm>
#include <map>
#include <string_view>

namespace tarvik::renderpages {

// main prints this after every argument error and hands it to the help answer.
const char* const RenderUsage =
    "usage: renderpages --date DD-MM-YYYY --time HH:MM:SS --lat 28N39 --lon 77E13 --zone 82E30\n"
    "                   [--ayanamsa 0|1|2] [--node true|mean] [--war-time +HH:MM]\n"
    "                   [--name TEXT] [--place TEXT] [--country TEXT]\n"
    "                   [--father TEXT] [--mother TEXT] [--grandfather TEXT] [--gotra TEXT]\n"
    "                   [--girl-date ... --girl-time ... --girl-lat ... --girl-lon ...\n"
    "                    --girl-zone ... [--girl-war-time ...]\n"
    "                    [--girl-name TEXT] [--girl-place TEXT] [--girl-country TEXT]]\n"
    "                   [--lang en|hi] [--style north|south] [--format pdf|png|both]\n"
    "                   [--paper A4|Letter|...|WxHmm] [--orientation portrait|landscape]\n"
    "                   (--pages KEY,KEY,... | --all) --out DIR\n"
    "       renderpages --help | --version\n"
    "Draws the pages of the birth (with the girl's options, of the match) as one PNG per page\n"
    "and one PDF of all of them (pages.pdf) in DIR, or only those --format names (both by\n"
    "default), and lists every dictionary key that was not found. The PDF is of the paper\n"
    "given (A4 unless given; a named paper or one of width x height millimetres) in the\n"
    "orientation given, as a print job puts the pages on it; the PNGs are the preview's.\n"
    "The texts a user types (names, places, the country with its zone, the family) are\n"
    "printed as given; without them the pages name the person by role and the place by\n"
    "its coordinates.\n";

namespace {

// nameOf strips these 7 characters and puts "--" back, so "--girl-date" becomes "--date".
constexpr std::string_view GirlPrefix = "--girl-";
// The options of the run itself, each with a value.
constexpr std::string_view RunOptions[] = {"--lang", "--style", "--format", "--pages", "--out", "--paper",
                                           "--orientation"};
// This is the only option read without a value; it is stored in the map with an empty value, so
// only its presence counts.
constexpr std::string_view RunFlag = "--all";
// The run's choices that a match takes from the boy's options.
constexpr std::string_view SharedOptions[] = {"--ayanamsa", "--node", "--batch"};

// This matches the whole name, so a prefixed "--girl-out" is not a run option here.
bool isRunOption(std::string_view name)
{
    return std::find(std::begin(RunOptions), std::end(RunOptions), name) != std::end(RunOptions);
}

// The options that carry typed texts, for both persons ("--girl-" before
// the first three) or for the native alone (the family).
constexpr std::string_view PersonTexts[] = {"--name", "--place", "--country"};
// nameOf accepts these only without the girl prefix; "--girl-father" is handed on as the birth
// option "--father".
constexpr std::string_view FamilyTexts[] = {"--father", "--mother", "--grandfather", "--gotra"};

// This takes any array of names and needs an exact match.
bool oneOf(std::string_view name, const auto& list)
{
    return std::find(std::begin(list), std::end(list), name) != std::end(list);
}

// Empty pieces are dropped and nothing is trimmed: "a,,b," gives {"a","b"}, " b" keeps its space,
// and "" or ",," give an empty list.
std::vector<std::string> splitKeys(const std::string& list)
{
    std::vector<std::string> keys;
    std::size_t start = 0;
    // Using <= lets the piece after a trailing comma be read; it is empty and dropped.
    while (start <= list.size()) {
        const std::size_t comma = list.find(',', start);
        const std::string key =
            list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (!key.empty())
            keys.push_back(key);
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return keys;
}

// A name as renderpages takes it: the girl's ("--girl-date") stands for the
// birth option after its prefix ("--date"); its own options (the run's and
// the typed texts) it keeps, the birth options it hands to the birth reader.
struct OptionName {
    // The name began with "--girl-".
    bool forGirl = false;
    // The name as the birth reader knows it, prefix replaced.
    std::string birthName;
    // renderpages keeps this option itself instead of handing it to the birth reader.
    bool own = false;
};

OptionName nameOf(std::string_view name)
{
    OptionName n;
    n.forGirl = name.starts_with(GirlPrefix);
    n.birthName = n.forGirl ? "--" + std::string(name.substr(GirlPrefix.size())) : std::string(name);
    // The person's texts count for both persons; the family texts count only without the prefix.
    const bool typedText = oneOf(n.birthName, PersonTexts) || (!n.forGirl && oneOf(n.birthName, FamilyTexts));
    // The run options are matched on the full name, not the stripped one.
    n.own = typedText || isRunOption(name) || name == RunFlag;
    return n;
}

// ReadCommandLine calls this to learn how each name takes its value. Every own option except --all
// takes a value; any other name is read as chartdump reads its unprefixed form, so a girl option
// behaves like the native's.
tools::OptionKind kindOf(std::string_view name)
{
    if (name == RunFlag)
        return tools::OptionKind::Flag;
    const OptionName n = nameOf(name);
    return n.own ? tools::OptionKind::Valued : chartdump::OptionKindOf(n.birthName);
}

} // namespace

// Only the keys are kept, in catalogue order.
std::vector<std::string> PreviewCatalogue(bool matchMode, int aspectPages)
{
    std::vector<std::string> keys;
    for (const CatalogueRow& row : PageCatalogue(matchMode, OutputKind::Preview, aspectPages))
        keys.push_back(row.key);
    return keys;
}

RenderOptions ParseRenderOptions(const std::vector<std::string>& args)
{
    RenderOptions result;
    std::vector<std::string> nativeArgs;
    std::vector<std::string> girlArgs;
    std::map<std::string, std::string> own;
    const tools::CommandLine line = tools::ReadCommandLine(args, kindOf);
    for (const tools::GivenOption& option : line.options) {
        const OptionName n = nameOf(option.name);
        if (n.own) {
            // Only own options are checked for repeats here; repeated birth options are left to
            // chartdump.
            if (own.count(option.name)) {
                result.error = option.name + " given twice";
                return result;
            }
            // A flag has no value, so an empty string is stored to mark it present.
            own[option.name] = option.value.value_or("");
        } else if (n.forGirl) {
            // A girl option must carry a value. The shared choices (ayanamsa, node, batch) come
            // only from the native's options.
            if (!option.value || oneOf(n.birthName, SharedOptions)) {
                result.error = option.name + ": not an option of the girl";
                return result;
            }
            // These are rebuilt unprefixed, so chartdump parses the girl as a person of her own.
            girlArgs.push_back(n.birthName);
            girlArgs.push_back(*option.value);
        } else {
            nativeArgs.push_back(option.name);
            if (option.value)
                nativeArgs.push_back(*option.value);
        }
    }
    // This comes after the loop, so a repeat or a bad girl option found above is reported before
    // help, version or a reader error.
    if (line.Stopped()) {
        result.help = line.help;
        result.version = line.version;
        result.error = line.error;
        return result;
    }

    RenderRequest request;
    const chartdump::ParsedOptions native = chartdump::ParseOptions(nativeArgs);
    if (!native.error.empty()) {
        result.error = native.error;
        return result;
    }
    // If no single person was parsed and no error was given, the run is refused.
    if (!native.request) {
        result.error = "the birth options of one person are needed (no --batch)";
        return result;
    }
    request.native = *native.request;
    // Any girl option makes request.girl present, which makes this a match run.
    if (!girlArgs.empty()) {
        const chartdump::ParsedOptions girl = chartdump::ParseOptions(girlArgs);
        if (!girl.error.empty()) {
            result.error = "girl: " + girl.error;
            return result;
        }
        if (!girl.request) {
            result.error = "the girl's birth options are needed (--girl-date, --girl-time, ...)";
            return result;
        }
        // Only her birth is kept; the run's choices stay the native's.
        request.girl = girl.request->birth;
    }

    const std::string lang = own.count("--lang") ? own["--lang"] : "en";
    if (lang != "en" && lang != "hi") {
        result.error = "invalid --lang '" + tools::Echoed(lang) + "': en or hi";
        return result;
    }
    request.hindi = lang == "hi";
    const std::string style = own.count("--style") ? own["--style"] : "north";
    if (style != "north" && style != "south") {
        result.error = "invalid --style '" + tools::Echoed(style) + "': north or south";
        return result;
    }
    request.chartStyle = style == "south" ? 1 : 0;
    const std::string format = own.count("--format") ? own["--format"] : "both";
    if (format != "pdf" && format != "png" && format != "both") {
        result.error = "invalid --format '" + tools::Echoed(format) + "': pdf, png or both";
        return result;
    }
    // "pdf" gives pdf=true, png=false; "png" gives the reverse; "both" sets both.
    request.pdf = format != "png";
    request.png = format != "pdf";
    // The paper is not checked here; main's sheetOf rejects a name that is no paper.
    if (own.count("--paper"))
        request.paper = own["--paper"];
    const std::string orientation = own.count("--orientation") ? own["--orientation"] : "portrait";
    if (orientation != "portrait" && orientation != "landscape") {
        result.error = "invalid --orientation '" + orientation + "': portrait or landscape";
        return result;
    }
    request.landscape = orientation == "landscape";

    request.allPages = own.count("--all") > 0;
    // Both given, or neither, is an error: the two presence tests must differ.
    if (request.allPages == (own.count("--pages") > 0)) {
        result.error = "give either --pages KEY,KEY,... or --all";
        return result;
    }
    if (!request.allPages) {
        request.pages = splitKeys(own["--pages"]);
        // "--pages ,," reaches this point with no keys.
        if (request.pages.empty()) {
            result.error = "--pages names no page";
            return result;
        }
    }
    // An empty --out is refused like a missing one.
    if (!own.count("--out") || own["--out"].empty()) {
        result.error = "missing --out DIR";
        return result;
    }
    request.outDir = own["--out"];

    // The keys are formed as prefix plus word: "--" gives "--name", "--girl-" gives "--girl-name".
    // A text that was not given stays empty, so the pages fall back to the role and the
    // coordinates.
    const auto typed = [&](const std::string& prefix) {
        TypedEntries t;
        for (auto [option, field] : {std::pair{"name", &t.name}, {"place", &t.place}, {"country", &t.country}})
            if (own.count(prefix + option))
                *field = own[prefix + option];
        return t;
    };
    request.nativeTyped = typed("--");
    request.girlTyped = typed("--girl-");
    // Without a girl, her texts would have no person to go to.
    if (!request.girl && (request.girlTyped.name || request.girlTyped.place || request.girlTyped.country)) {
        result.error = "the girl's texts are given without her birth options";
        return result;
    }
    // A family entry that was not given stays an empty string.
    for (auto [option, field] : {std::pair{"--father", &request.father}, {"--mother", &request.mother},
                                 {"--grandfather", &request.grandfather}, {"--gotra", &request.gotra}})
        if (own.count(option))
            *field = own[option];
    // The request is set only once every check above has passed.
    result.request = request;
    return result;
}

} // namespace tarvik::renderpages
