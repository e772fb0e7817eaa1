/*
 * Holds one fixed table of page rows. Each row pairs a title, a lookup key, a group, a mode
 * (horoscope or match) and a builder that draws the page onto a Surface, with an optional count of
 * numbered pages and digit widths for their titles and keys. PageRegistry hands out the table.
 * PagesOfRow expands a row into one PageRef per page it draws, and FindPage goes the other way,
 * from a key back to its row and page number. Most builders frame the page, print the body, then
 * print a foot line, and FindPage takes the first row that fits, so row order decides between rows
 * sharing a key.
 */
#include "PageRegistry.h"
#include "PageCatalogue.h"

#include "calc/TextFormat.h"
#include "pages/ChartPages.h"
#include "pages/Frame.h"
#include "pages/PositionTables.h"
#include "pages/TablePages.h"
#include "readings/AspectPredictions.h"
#include "readings/Jaimini.h"
#include "readings/Manglik.h"
#include "readings/MatchPages.h"
#include "readings/PredictionPages.h"
#include "readings/SadeSati.h"
#include "readings/VarshphalPages.h"
#include "readings/VimshottariPages.h"
#include "readings/Yogini.h"

#include <charconv>

namespace tarvik {

namespace {

// At the foot of a page of charts or sign tables: the nodes and the ayanamsa
// its positions are reckoned with.
void reckoning(Surface& s, const PageContext& p) { PrintReckoningAtFoot(s, ChartAyanamsaLine(p, p.chart), p); }

// At the foot of a dasha or Sade Sati page, reckoned from the Moon's (the
// Sun's, the ascendant's) sidereal place: the ayanamsa.
void ayanamsa(Surface& s, const PageContext& p) { PrintAyanamsaAtFoot(s, ChartAyanamsaLine(p, p.chart), p); }

// The frame and a heading at the top of the body.
void frameWithHeading(Surface& s, const PageContext& p, std::string_view key)
{
    // The heading's y is read only after the frame is drawn, so the heading starts where the frame
    // left the surface's pen.
    PrintPageFrame(s, p);
    int y = static_cast<int>(s.CurrentY);
    PrintHeading(p.Dict(key), s, y, p.layout);
}

// The three families of Vimshottari pages: from the Moon ("Vims"), from the
// ascendant ("SPSL") and from the Sun ("Aaditya").
template <bool FromAscendant, bool FromSun>
void vimshottariMaha(Surface& s, const PageContext& p, int)
{
    // The int page argument is unused: there is one maha page per family. The true flag and the
    // designated options pick the maha and antar table, and the template flags pick the starting
    // point.
    PrintPageFrame(s, p);
    const BirthRecord& n = p.births.Native;
    PrintVimshottariDasha(s, p.chart, n.Day, n.Month, n.Year, true,
                          {.fromAscendant = FromAscendant, .fromSun = FromSun}, p);
    ayanamsa(s, p);
}

// Called with the page number that PagesOfRow or FindPage produced, from 1 to the row's count (9
// in the table), passed as pratyantarPage.
template <bool FromAscendant, bool FromSun>
void vimshottariPratyantar(Surface& s, const PageContext& p, int page)
{
    PrintPageFrame(s, p);
    const BirthRecord& n = p.births.Native;
    PrintVimshottariDasha(s, p.chart, n.Day, n.Month, n.Year, false,
                          {.pratyantarPage = page, .fromAscendant = FromAscendant, .fromSun = FromSun}, p);
    ayanamsa(s, p);
}

// Same as the pratyantar pages but with sookshma set and the page number passed as sookshmaPage;
// the table gives these rows 81 pages.
template <bool FromAscendant, bool FromSun>
void vimshottariSookshma(Surface& s, const PageContext& p, int page)
{
    PrintPageFrame(s, p);
    const BirthRecord& n = p.births.Native;
    PrintVimshottariDasha(s, p.chart, n.Day, n.Month, n.Year, false,
                          {.sookshma = true, .sookshmaPage = page, .fromAscendant = FromAscendant,
                           .fromSun = FromSun},
                          p);
    ayanamsa(s, p);
}

// selector -1 and -2 the two maha pages, 0 the antar page.
template <int Selector>
void yogini(Surface& s, const PageContext& p, int)
{
    PrintPageFrame(s, p);
    const BirthRecord& n = p.births.Native;
    // Selector is handed through unchanged as the dasha selector; the page argument is ignored.
    PrintYoginiDasha(s, p.chart, n.Day, n.Month, n.Year, Selector, p);
    ayanamsa(s, p);
}

template <int Cycle>
void chara(Surface& s, const PageContext& p, int)
{
    PrintPageFrame(s, p);
    // Cycle 0 and 1 are the two Chara rows of the table.
    JaiminiPage(Cycle, s, p.chart, p);
    ayanamsa(s, p);
}

template <int N>
void shodash(Surface& s, const PageContext& p, int)
{
    // No PrintPageFrame call here, unlike most builders; N (1 to 4) names which of the four
    // Shodashvarga pages is drawn.
    PrintShodashPage(s, p, N);
    reckoning(s, p);
}

// mode 1 "Interpret", 0 "Result".
template <int Mode>
void matchMaking(Surface& s, const PageContext& p, int)
{
    // The boy is taken from the chart together with the match, and the girl from the match alone;
    // Mode goes through as the last argument.
    MatchMaking(BoyOfMatch(p.chart, p.match), GirlOfMatch(p.match), s, p, Mode);
}

// One-letter aliases keep each table row on few lines.
constexpr PageMode H = PageMode::Horoscope;
constexpr PageMode M = PageMode::Match;

// title, key, group, mode, builder, count, title digits, key digits.
const PageRow Pages[] = {
    {"Basic Details", "Basic", "", H,
     [](Surface& s, const PageContext& p, int) {
         PrintPageFrame(s, p);
         // The false flag is the horoscope form; the match Basic row passes true to the same
         // function.
         PrintBasicPage(s, p, false);
     }},
    {"Nirayana Longitudes and Lagna/Rasi/Asc Kundali, Moon/Chandra Kundali, Navamsa Kundali, Bhav Chalit",
     "Nirayana", "", H,
     [](Surface& s, const PageContext& p, int) {
         PrintPlanetTable(s, p, SiderealTable, p.chart);
         PrintNirayanaCharts(s, p);
     }},
    {"Sayana Longitudes, Aspects", "Sayana", "", H,
     [](Surface& s, const PageContext& p, int) {
         PrintPlanetTable(s, p, TropicalTable, p.chart);
         PrintAspectGrid(s, p);
     }},
    {"Bhav Positions, Chalit, Bhav Chalit", "Bhav", "", H,
     [](Surface& s, const PageContext& p, int) {
         PrintPageFrame(s, p);
         PrintBhavTable(s, p);
         PrintBhavCharts(s, p);
         reckoning(s, p);
     }},
    {"Sudarshan Chakra", "Sudarshan", "", H,
     [](Surface& s, const PageContext& p, int) {
         PrintPageFrame(s, p);
         PrintSudarshanChakra(s, p);
         reckoning(s, p);
     }},
    {"Maitri", "Maitri", "", H,
     [](Surface& s, const PageContext& p, int) {
         PrintPageFrame(s, p);
         PrintPlanetFriendship(s, p);
     }},
    // The planet table frames the KP1 page itself, so the page is framed once.
    {"KP - Page 1", "KP1", "", H,
     [](Surface& s, const PageContext& p, int) {
         PrintPlanetTable(s, p, KPTable, p.chart);
         PrintKPCharts(s, p);
     }},
    {"KP - Page 2", "KP2", "", H, [](Surface& s, const PageContext& p, int) { PrintKPCuspPage(s, p); }},
    {"Sade Sati - Page 1", "Sade1", "", H,
     [](Surface& s, const PageContext& p, int) {
         frameWithHeading(s, p, "SadeSati");
         PrintSadeSatiPage1(s, p.births.Native, p.births.BirthMoon, p);
         ayanamsa(s, p);
     }},
    {"Sade Sati - Page 2", "Sade2", "", H,
     [](Surface& s, const PageContext& p, int) {
         frameWithHeading(s, p, "SadeSati");
         PrintSadeSatiPage2(s, p);
         ayanamsa(s, p);
     }},
    {"Manglik Consideration", "Manglik", "", H,
     [](Surface& s, const PageContext& p, int) {
         PrintPageFrame(s, p);
         PrintManglikDosha(s, p);
     }},
    {"Shodashvarga Page 1 : Rasi, Hora, Drekkana, Chaturthamsa", "Shodash1", "", H, &shodash<1>},
    {"Shodashvarga Page 2 : Saptamsa, Navamsa, Dasamsa, Dwadasamsa", "Shodash2", "", H, &shodash<2>},
    {"Shodashvarga Page 3 : Shodasamsa, Vishamsa, Chaturvisamsa, Saptavisamsa", "Shodash3", "", H,
     &shodash<3>},
    {"Shodashvarga Page 4 : Trisamsa, Khavedamsa, Akshavedamsa, Shatyamsa", "Shodash4", "", H,
     &shodash<4>},
    {"Shodashvarga Table", "Shodashvarga", "", H,
     [](Surface& s, const PageContext& p, int) {
         PrintPageFrame(s, p);
         PrintShodashvargaTable(s, p);
         reckoning(s, p);
     }},
    {"Ashtakvarga", "Ashtakvarga", "", H,
     [](Surface& s, const PageContext& p, int) {
         PrintPageFrame(s, p);
         PrintAshtakvargaPage(s, p);
         reckoning(s, p);
     }},
    {"Vimsottari Mahadasa & Antar Dasa", "VimsAntar", "", H, &vimshottariMaha<false, false>},
    {"Vimsottari Pratyantar Dasa", "VimsPratya", "", H,
     [](Surface& s, const PageContext& p, int) {
         PrintPageFrame(s, p);
         const BirthRecord& n = p.births.Native;
         // Besides the birth date, today's year and month from the context are passed in.
         PrintVimshottariPratyantar(s, p.chart, n.Day, n.Month, n.Year, p.today.year, p.today.month, p);
         ayanamsa(s, p);
     }},
    {"Vimsottari Pratyantar Dasa Page", "VimsPratya", "", H, &vimshottariPratyantar<false, false>, 9},
    {"Yogini Mahadasa Page 1", "Yogini Maha 1", "", H, &yogini<-1>},
    {"Yogini Mahadasa Page 2", "Yogini Maha 2", "", H, &yogini<-2>},
    {"Yogini Pratyantar", "Yogini Antar", "", H, &yogini<0>},
    {"Chara Dasa Cycle 1", "Chara", "", H, &chara<0>},
    {"Chara Dasa Cycle 2", "Chara 1", "", H, &chara<1>},

    // The families a print run lists as one group row each.
    {"General Predictions", "GenPage", "", H, nullptr},
    {"General Predictions Part", "GenPage", "GenPage", H,
     [](Surface& s, const PageContext& p, int n) {
         frameWithHeading(s, p, "General Predictions");
         // n is the part number, 1 to 3 from the row's count. The row's group "GenPage" ties it to
         // the listing row above, which has no builder.
         PrintTopicPredictions(s, n, p);
     },
     3},
    {"Planetary Position Predictions", "PP", "", H, nullptr},
    {"Planetary Position Predictions Page", "PP", "PP", H,
     [](Surface& s, const PageContext& p, int n) {
         frameWithHeading(s, p, "General Predictions");
         PrintPlanetInSignPredictions(s, n, p);
     },
     3},
    {"Rashi Position Predictions", "RP", "", H, nullptr},
    {"Rashi Position Predictions Page", "RashiP", "RP", H,
     [](Surface& s, const PageContext& p, int n) {
         frameWithHeading(s, p, "General Predictions");
         // This row's key is "RashiP" while its group is "RP", so its pages are looked up as
         // "RashiP" plus a number, not under the group's key.
         PrintSignInHousePredictions(s, n, p);
     },
     2},
    {"Interpretation of Aspects", "AspPage", "", H, nullptr},
    {"Interpretation of Aspects : Page", "AspPage", "AspPage", H,
     [](Surface& s, const PageContext& p, int n) { BuildAspectPredictions(s, p, n); }, MostAspectPages},
    {"Varshphal", "VP", "", H, nullptr},
    {"Varshphal : Page", "VP", "VP", H, [](Surface& s, const PageContext& p, int n) { VarshphalPage(s, p, n); }, 3},

    // The Vimshottari periods counted from the ascendant and from the Sun.
    {"Other Dasha - SPS Lagnam Mahadasa & Antar Dasa", "SPSLMaha", "", H, &vimshottariMaha<true, false>},
    {"Other Dasha - SPS Lagnam Pratyantar Dasha Page", "SPSLPratya", "", H,
     &vimshottariPratyantar<true, false>, 9, 2},
    {"Other Dasha - Aaditya Mahadasa & Antar Dasa", "AadityaMaha", "", H, &vimshottariMaha<false, true>},
    {"Other Dasha - Aaditya Pratyantar Dasha Page", "AadityaPratya", "", H,
     &vimshottariPratyantar<false, true>, 9, 2},

    // Drawn by key, listed nowhere.
    {"", "VimsMaha", "", H, &vimshottariMaha<false, false>},
    {"", "VimsSooksh", "", H, &vimshottariSookshma<false, false>, 81, 1, 2},
    {"", "SPSLSooksh", "", H, &vimshottariSookshma<true, false>, 81, 1, 2},
    {"", "AadityaSooksh", "", H, &vimshottariSookshma<false, true>, 81, 1, 2},
    {"", "VP4", "", H, [](Surface& s, const PageContext& p, int) { VarshphalPage(s, p, 4); }},

    // A match.
    {"Basic Details", "Basic", "", M,
     [](Surface& s, const PageContext& p, int) {
         PrintPageFrame(s, p);
         // The true flag selects the match form of the Basic page.
         PrintBasicPage(s, p, true);
     }},
    {"Nirayana Longitudes and Lagna Kundali, Bhava Chalit", "Nirayana", "", M,
     [](Surface& s, const PageContext& p, int) { PrintMatchNirayanaPage(s, p); }},
    {"Chalit, Chandra Kundali, Navamsa", "Navamsa", "", M,
     [](Surface& s, const PageContext& p, int) {
         PrintMatchNavamsaPage(s, p);
         // Only the Navamsa page of a match gets the foot line with the nodes and ayanamsa.
         reckoning(s, p);
     }},
    {"Interpretation of Ashta Kootas", "Interpret", "", M, &matchMaking<1>},
    {"Result", "Result", "", M, &matchMaking<0>},
};

// With digits above 0 the number is padded by ZeroPad to that width; otherwise it is written
// plainly, so ("VimsPratya", 3, 0) gives "VimsPratya3".
std::string numbered(std::string_view stem, int n, int digits)
{
    return std::string(stem) + (digits > 0 ? ZeroPad(n, digits) : std::to_string(n));
}

} // namespace

// A span over the whole table, horoscope and match rows alike, including rows with an empty title
// or no builder.
std::span<const PageRow> PageRegistry() { return Pages; }

// A row with no count is a single page numbered 0, keeping its plain key and title. A counted row
// gives count pages numbered from 1: the key is built by numbered with keyDigits, and the title
// gets a space and ZeroPad(n, titleDigits).
std::vector<PageRef> PagesOfRow(const PageRow& row)
{
    if (row.count == 0)
        return {{&row, 0, std::string(row.key), std::string(row.title)}};
    std::vector<PageRef> pages;
    for (int n = 1; n <= row.count; ++n)
        pages.push_back({&row, n, numbered(row.key, n, row.keyDigits),
                         std::string(row.title) + " " + ZeroPad(n, row.titleDigits)});
    // Page 9 of "VimsPratya" carries n = 9, and its key is the stem followed by the number as
    // numbered writes it.
    return pages;
}

PageRef FindPage(std::span<const PageRow> table, PageMode mode, std::string_view key)
{
    // Rows are tried in table order and the first that fits wins, so the two "VimsPratya" rows
    // resolve by whether a number follows.
    for (const PageRow& row : table) {
        // Rows of the other mode, rows IsGroup reports and rows whose key is not a prefix of the
        // wanted key are passed over. This is how "Basic" reaches the horoscope row or the match
        // row.
        if (row.mode != mode || row.IsGroup() || !key.starts_with(row.key))
            continue;
        if (row.count == 0) {
            // An uncounted row needs the whole key; "VimsPratya3" fails the first "VimsPratya" row
            // here and goes on to the counted one.
            if (key == row.key)
                return {&row, 0, std::string(key), std::string(row.title)};
            continue;
        }
        // The rest of the key after the stem must be the page number; an empty rest makes
        // from_chars fail.
        const std::string_view digits = key.substr(row.key.size());
        int n = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
        // The number is rejected on a parse error, on trailing characters, or when it falls
        // outside 1 to count. It is also rejected when rebuilding the key with keyDigits does not
        // give back the exact text, which refuses extra leading zeros and any padding other than
        // the row's.
        if (error != std::errc() || end != digits.data() + digits.size() || n < 1 || n > row.count ||
            numbered(row.key, n, row.keyDigits) != key)
            continue;
        // Trace for "VimsSooksh07": the first row with stem "VimsSooksh" has count 81 and
        // keyDigits 2, the rest "07" parses to 7, and numbered rebuilds the same key. The title
        // then ends in ZeroPad(7, 1).
        return {&row, n, std::string(key), std::string(row.title) + " " + ZeroPad(n, row.titleDigits)};
    }
    // A PageRef built empty when no row fits.
    return {};
}

} // namespace tarvik
