#pragma once

#include "RunChoices.h"

#include <string>
#include <vector>

namespace tarvik {

// Values set by each output run, and the display conventions of its language.
struct RunValues {
    int AyanamsaChoice = 0;         // a choice of Ayanamsas (calc/Ayanamsa.h)
    bool TrueNode = true;
    int ChartStyle = 0;             // 0 North Indian, 1 South Indian
    bool MatchMode = false;
    int BatchPrint = 0;             // 1 for a print run, 0 for a preview run

    int VarshphalYear = 0;
    int VarshphalFrom = 0;
    int VarshphalYears = 1;
    double YoginiFrom = 0;          // decimal year

    bool LanguageHindi = true;
    std::string PunctColon = ":", PunctDash = "-", PunctSlash = "/",
                PunctOpen = "(", PunctClose = ")", PunctPlus = "+";
    double LineStep = 250;          // twips
    std::string EnglishFontName = "Tarvik English";
    int EnglishFontSize = 10;
    std::string BodyFontName = "Tarvik English";
    int BodyFontSize = 9;
    double OutputScale = 1.0;
    int PageWidth = 11600;          // twips

    // The choices of this run that the computations and texts are given.
    RunChoices Choices() const
    {
        return {AyanamsaChoice, TrueNode, LanguageHindi, PunctColon, PunctDash, PunctSlash};
    }
};

// The display conventions of a language: punctuation, line step, fonts.
// Hindi is drawn with a Unicode Devanagari font, so its marks are plain ones.
// The run's values with those of a language.
RunValues WithDisplayConventions(RunValues run, bool hindi);

} // namespace tarvik
