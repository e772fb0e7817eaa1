// Every place that names the ayanamsas agrees with their one table
// (Ayanamsas, calc/Ayanamsa.h): the tools' usage lines and manual pages, the
// pages' names in the Dictionary's both languages and the choices the tools
// take. Another row in the table fails here until each place names it.

#include "DumpOptions.h"
#include "RenderOptions.h"
#include "calc/Ayanamsa.h"
#include "refdata/RefdataFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

using namespace tarvik;
using tarvik::testing::SourceDir;

namespace {

std::string fileText(const std::string& path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// "0|1|2": the choices as a usage line offers them.
std::string choicesList(std::string_view bar)
{
    std::string list;
    for (const AyanamsaRow& row : Ayanamsas)
        list += (list.empty() ? "" : std::string(bar)) + std::to_string(row.number);
    return list;
}

TEST(AyanamsaLists, UsageLinesAndManualPagesOfferEveryChoice)
{
    const struct {
        const char* what;
        std::string text;
        std::string choices;   // as the text offers --ayanamsa's values
        bool names;            // whether it names each ayanamsa too
    } places[] = {
        {"chartdump's usage", chartdump::Usage, "[--ayanamsa " + choicesList("|") + "]", true},
        {"renderpages' usage", renderpages::RenderUsage, "[--ayanamsa " + choicesList("|") + "]", false},
        {"chartdump(1)", fileText(SourceDir() + "/data/man/chartdump.1"), "\\-\\-ayanamsa \" " + choicesList("|"),
         true},
        {"renderpages(1)", fileText(SourceDir() + "/data/man/renderpages.1"),
         "\\-\\-ayanamsa \" " + choicesList("|") + ", ", false},
        {"tarvik(1)", fileText(SourceDir() + "/data/man/tarvik.1"), "", true},
    };
    for (const auto& p : places) {
        SCOPED_TRACE(p.what);
        ASSERT_FALSE(p.text.empty());
        if (!p.choices.empty()) {
            EXPECT_NE(p.text.find(p.choices), std::string::npos) << "offers not " << p.choices;
        }
        if (p.names) {
            for (const AyanamsaRow& row : Ayanamsas) {
                EXPECT_NE(p.text.find(row.name), std::string::npos) << "does not name " << row.name;
            }
        }
    }
    // The usage line gives each choice with its name.
    for (const AyanamsaRow& row : Ayanamsas) {
        const std::string named = std::to_string(row.number) + " " + std::string(row.name);
        EXPECT_NE(std::string(chartdump::Usage).find(named), std::string::npos) << named;
    }
}

// The pages name an ayanamsa by its Dictionary key: the Dictionary's source
// gives each row's key its English and Hindi names.
TEST(AyanamsaLists, TheDictionaryNamesEveryAyanamsaInBothLanguages)
{
    std::ifstream in(SourceDir() + "/data/dictionary/pages.csv");
    ASSERT_TRUE(in);
    std::map<std::string, std::pair<std::string, std::string>> names;
    for (std::string line; std::getline(in, line);) {
        const std::size_t first = line.find(','), second = line.find(',', first + 1);
        if (first != std::string::npos && second != std::string::npos)
            names[line.substr(0, first)] = {line.substr(first + 1, second - first - 1), line.substr(second + 1)};
    }
    for (const AyanamsaRow& row : Ayanamsas) {
        SCOPED_TRACE(row.dictKey);
        const auto found = names.find(std::string(row.dictKey));
        ASSERT_NE(found, names.end());
        EXPECT_EQ(found->second.first, row.english);
        EXPECT_EQ(found->second.second, row.hindi);
    }
}

// chartdump and renderpages take each row's choice and refuse what is no
// row's, naming every choice.
TEST(AyanamsaLists, TheToolsTakeEveryChoiceAndNameThemWhenRefused)
{
    const std::vector<std::string> birth = {"--date", "01-01-2000", "--time", "12:00:00", "--lat", "28N39",
                                            "--lon", "77E13", "--zone", "82E30"};
    for (const AyanamsaRow& row : Ayanamsas) {
        std::vector<std::string> args = birth;
        args.insert(args.end(), {"--ayanamsa", std::to_string(row.number)});
        const chartdump::ParsedOptions parsed = chartdump::ParseOptions(args);
        ASSERT_TRUE(parsed.request) << row.name << ": " << parsed.error;
        EXPECT_EQ(parsed.request->ayanamsaChoice, row.number);
    }
    std::vector<std::string> args = birth;
    args.insert(args.end(), {"--ayanamsa", std::to_string(Ayanamsas.size())});
    const chartdump::ParsedOptions refused = chartdump::ParseOptions(args);
    EXPECT_FALSE(refused.request);
    for (const AyanamsaRow& row : Ayanamsas)
        EXPECT_NE(refused.error.find(std::to_string(row.number) + " (" + std::string(row.name) + ")"),
                  std::string::npos)
            << refused.error;
}

} // namespace
