#pragma once

// Letters that no installed font has. Qt and cairo draw such a letter as
// nothing, or as an empty box, and report no error: Hindi pages on a system
// without a Devanagari font come out blank and look drawn. A run is checked
// before its pages are drawn (the preview, the print and renderpages refuse
// it then): the letters of its language and those typed for it, against
// every font fontconfig knows.

#include "calc/RunCopies.h"

#include <fontconfig/fontconfig.h>

#include <optional>
#include <string>
#include <vector>

namespace tarvik {

struct MissingFont {
    std::string script;    // the letters' script, as "Devanagari"
    std::string package;   // the Debian package with a font for it
};

// The script of the first letter of the texts (UTF-8) that no installed
// font of the configuration (the current one when null) has; nothing when
// every letter has a font. Letters, marks and digits count; blanks,
// punctuation and signs do not.
std::optional<MissingFont> LettersWithoutFont(const std::vector<std::string>& texts, FcConfig* fonts = nullptr);

// What a refused run says: the script, and the package to install.
std::string MissingFontMessage(const MissingFont& missing);

// What a run prints in letters: the letters its language's texts are written
// in, the persons' names, places and countries, and the family lines.
std::vector<std::string> RunLetters(const PreparedRun& run);

} // namespace tarvik
