#pragma once

// How names of places and countries compare: letter case and accents aside,
// so that "Aland" is "Åland Islands" and "Åland Islands" sorts among the A's.
// The pickers search by the folded name, and the lists and the editors'
// moves follow the order of CompareNames.

#include <string>
#include <string_view>

namespace tarvik {

// A UTF-8 name with every letter in lower case and every Latin letter
// reduced to its base letters without marks ("Curaçao" is "curacao", "ß"
// "ss", "Æ" "ae"); Greek and Cyrillic letters go to lower case, anything else
// stays as written. Combining marks typed after a letter are dropped.
std::string FoldedName(std::string_view utf8);

// One letter as FoldedName folds it: its base letters in lower case, an
// empty text for a combining mark; nullptr for a letter that stays as
// written (ASCII letters fold by letter case alone and are not asked).
const char* FoldedLetter(char32_t letter);

// Whether a character of a name stands between its words without being
// part of the name as it is compared: a blank, a hyphen, a full stop or an
// apostrophe ("Gandhi Nagar" and "Gandhinagar", "Rae-Bareli" and "Rae
// Bareli", "St. Catharines" and "St Catharines", "D.C." and "D. C." are one
// name each).
constexpr bool NameMark(char32_t c)
{
    return c == U' ' || c == U'\t' || c == U'\u00A0' || c == U'-' || c == U'\u2010' || c == U'\u2011' ||
           c == U'.' || c == U'\'' || c == U'\u2019';
}

// A name as names are compared (not ordered): folded (FoldedName) with the
// name marks aside. Two names of one key are one name.
std::string NameKey(std::string_view utf8);

// The order of names: by their folded forms; names folded alike by their
// bytes with ASCII letter case aside, so that only names that differ in
// ASCII letter case alone compare equal ("Aland" sorts just before "Åland").
int CompareNames(std::string_view a, std::string_view b);

// The name of the SQLite collation of that order, which every connection the
// program opens carries.
inline constexpr const char* NameCollation = "NAMEORDER";

} // namespace tarvik
