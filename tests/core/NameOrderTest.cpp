// Names compare with letter case and accents aside.

#include "core/NameOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace tarvik;

TEST(NameOrderTest, AFoldedNameDropsLetterCaseAndMarks)
{
    const struct {
        const char* name;
        const char* folded;
    } cases[] = {
        {"Åland Islands", "aland islands"},
        {"Curaçao", "curacao"},
        {"Saint Barthélemy", "saint barthelemy"},
        {"TÜRKİYE", "turkiye"},
        {"Straße", "strasse"},
        {"Ærøskøbing", "aeroskobing"},
        {"Łódź", "lodz"},
        {"Hà Nội", "ha noi"},
        {"Reu\xCC\x81nion", "reunion"},   // e and a combining acute, as some keyboards send it
        {"Москва", "москва"},
        {"Αθήνα", "αθηνα"},
        {"दिल्ली", "दिल्ली"},   // other scripts stay as written
        {"", ""},
        {"A\xFF" "b", "a\xFF" "b"},   // a byte that begins no character stands for itself
        {"\xC3", "\xC3"},             // and so does a sequence cut short
    };
    for (const auto& c : cases)
        EXPECT_EQ(FoldedName(c.name), c.folded) << c.name;
}

TEST(NameOrderTest, NamesSortWithAccentsAmongTheirBaseLetters)
{
    std::vector<std::string> names{"Zimbabwe", "Åland Islands", "aland", "Albania", "Réunion", "Russia",
                                   "Curaçao", "Cuba", "Curacao", "Czechia", "Aland"};
    std::stable_sort(names.begin(), names.end(),
                     [](const std::string& a, const std::string& b) { return CompareNames(a, b) < 0; });
    EXPECT_EQ(names, (std::vector<std::string>{"aland", "Aland", "Åland Islands", "Albania", "Cuba", "Curacao",
                                               "Curaçao", "Czechia", "Réunion", "Russia", "Zimbabwe"}));

    const struct {
        const char* a;
        const char* b;
        int order;
    } pairs[] = {
        {"Delhi", "DELHI", 0},          // letter case alone: one name
        {"Aland", "Åland", -1},         // accents tell apart what is otherwise one name
        {"zzzz", "Åland Islands", 1},   // no accented name sorts after the Z's
        {"Åland", "Aland Islands", -1},
    };
    for (const auto& p : pairs) {
        EXPECT_EQ(CompareNames(p.a, p.b), p.order) << p.a << " / " << p.b;
        EXPECT_EQ(CompareNames(p.b, p.a), -p.order) << p.b << " / " << p.a;
    }
}

// Names compare with the marks between words aside: blanks, hyphens, full
// stops and apostrophes, as well as letter case and accents.
TEST(NameOrderTest, ANamesKeyLeavesOutTheMarksBetweenItsWords)
{
    const struct {
        const char* name;
        const char* key;
    } cases[] = {
        {"Gandhi Nagar", "gandhinagar"},
        {"Gandhinagar", "gandhinagar"},
        {"Rae-Bareli", "raebareli"},
        {"St. Catharines", "stcatharines"},
        {"Washington, D. C.", "washington,dc"},   // a comma stays: it parts a name from a state
        {"Washington, D.C.", "washington,dc"},
        {"New  Delhi", "newdelhi"},
        {"Cox\u2019s Bazar", "coxsbazar"},          // a typographic apostrophe too
        {"Saint-\u00C9tienne", "saintetienne"},
        {"Kota (Rajasthan)", "kota(rajasthan)"},   // brackets stay
        {"Stoke\u2011on\u2011Trent", "stokeontrent"},   // non-breaking hyphens
        {"  ", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NameKey(c.name), c.key) << c.name;
    // The order of names keeps the marks: it is that of the lists.
    EXPECT_LT(CompareNames("New Delhi", "Newark"), 0);
}
