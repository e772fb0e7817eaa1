/*
 * Turns the main window's entries into a prepared run and the list of pages it offers. personInput
 * reads one person in three steps: the birth record, the age question, then the time, with a
 * message at each step that fails. PrepareEntryRun reads the persons, fills a RunInput with them
 * and the choices, and prepares the run under a wait cursor. It then checks that fonts cover the
 * run's letters and builds the catalogue. Each failure returns nullopt.
 */
#include "EntryRun.h"

#include "EntryRules.h"
#include "OutputRun.h"
#include "PageSettings.h"
#include "WaitCursor.h"
#include "core/Reporter.h"
#include "pages/FontCoverage.h"
#include "readings/Aspects.h"
#include "refdata/Database.h"

namespace tarvik {

namespace {

// One person's entries as the run is prepared from them, with the run's
// messages and the age question; nothing when they end the run.
std::optional<PersonInput> personInput(const PersonEntry& entry, int person)
{
    std::optional<BirthRecord> birth;
    try {
        // A database failure while reading the zone or place is turned into a message naming the
        // person.
        birth = EntryBirth(entry, PersonWord(person));
        if (!birth)
            return std::nullopt;
    } catch (const DbError& e) {
        reporter().Message("The place of birth of " + entry.name.toStdString() + " cannot be read: " + e.what());
        return std::nullopt;
    }
    const QDate today = QDate::currentDate();
    // Asked only when AgeQuestionDue says so, with the age as a plain difference of years. Any
    // answer but Yes ends the run.
    if (AgeQuestionDue(entry.birthDate, today) &&
        reporter().Ask(AgeQuestion(today.year() - birth->Year), Buttons::YesNo) != Answer::Yes)
        return std::nullopt;
    std::optional<PersonInput> input = PersonInputOf(entry, *birth);
    if (!input)
        reporter().Message(InvalidTimeMessage);
    return input;
}

} // namespace

std::optional<ListedRun> PrepareEntryRun(const RunEntries& entries)
{
    RunInput input;
    // In a match i runs 1 then 0, so the girl is read first; otherwise only index 0 is read. The
    // first refusal stops the loop.
    for (int i = entries.match ? 1 : 0; i >= 0; --i) {
        std::optional<PersonInput> person = personInput(entries.persons[static_cast<std::size_t>(i)], i);
        if (!person)
            return std::nullopt;
        if (i == 1)
            input.girl = std::move(person);
        else
            input.native = std::move(*person);
    }
    input.family = FamilyLinesOf(entries.family);
    input.ayanamsaChoice = entries.choices.ayanamsa;
    input.trueNode = entries.choices.trueNode;
    input.hindi = entries.choices.language == 1;
    input.chartStyle = entries.choices.charting;
    input.printing = entries.printing;
    // The typed texts go through Val and are then rounded to whole numbers.
    input.varshphalFrom = RoundedInt(Val(entries.varshphalFrom));
    input.varshphalYears = RoundedInt(Val(entries.varshphalYears));
    input.yoginiFrom = YoginiDecimalYear(entries.yoginiFrom, entries.persons[0].birthDate);

    std::optional<PreparedRun> prepared;
    try {
        // The wait cursor lasts only as long as PrepareRun.
        const WaitCursor wait;
        prepared = PrepareRun(input);
    } catch (const std::exception& e) {
        reporter().Message(e.what());
        return std::nullopt;
    }
    // Letters no installed font has would be drawn as nothing: the run is
    // refused, saying which and what to install.
    if (const std::optional<MissingFont> missing = LettersWithoutFont(RunLetters(*prepared))) {
        reporter().Message(MissingFontMessage(*missing));
        return std::nullopt;
    }
    // Said once a run, not once a page.
    if (const std::string border = BorderMessage(); !border.empty())
        reporter().Message(border);

    // A match lists the fixed UsualAspectPages, while a horoscope counts the pages its cast
    // chart's aspects need.
    const int aspectPages = entries.match ? UsualAspectPages : AspectPageCount(prepared->chart);
    return ListedRun{std::move(*prepared),
                     PageCatalogue(entries.match, entries.printing ? OutputKind::Print : OutputKind::Preview,
                                   aspectPages)};
}

} // namespace tarvik
