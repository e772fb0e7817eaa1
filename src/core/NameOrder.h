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

// The order of names: by their folded forms; names folded alike by their
// bytes with ASCII letter case aside, so that only names that differ in
// ASCII letter case alone compare equal ("Aland" sorts just before "Åland").
int CompareNames(std::string_view a, std::string_view b);

// The name of the SQLite collation of that order, which every connection the
// program opens carries.
inline constexpr const char* NameCollation = "NAMEORDER";

} // namespace tarvik
