/*
 * Copies a run and sets the punctuation, line step and fonts of Hindi or English, keeping its
 * other values.
 */
#include "RunValues.h"

namespace tarvik {

RunValues WithDisplayConventions(RunValues run, bool hindi)
{
    run.LanguageHindi = hindi;
    run.PunctColon = ":";
    run.PunctDash = "-";
    run.PunctSlash = "/";
    run.PunctOpen = "(";
    run.PunctClose = ")";
    run.PunctPlus = "+";
    // Scale 1.5 gives 465 twips for Hindi and 375 for English.
    run.LineStep = run.OutputScale * (hindi ? 310 : 250);
    run.EnglishFontSize = 10;
    run.EnglishFontName = "Tarvik English";
    run.BodyFontName = hindi ? "Tarvik" : run.EnglishFontName;
    run.BodyFontSize = hindi ? 14 : 9;
    return run;
}

} // namespace tarvik
