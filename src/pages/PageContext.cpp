/*
 * Builds what a page is drawn from, out of a run's values and the page settings. PageLayoutOf
 * copies the run's scale, fonts, width, chart style and punctuation, and the settings' margins,
 * footer, border and owner lines. PageContextOf adds the run's choices and their texts, the chart,
 * records and match copies by reference, and the sheet and month.
 */
#include "PageContext.h"

namespace tarvik {

PageLayout PageLayoutOf(const RunValues& run, const Settings& settings)
{
    PageLayout layout;
    layout.scale = run.OutputScale;
    layout.lineStep = run.LineStep;
    layout.englishFontName = run.EnglishFontName;
    layout.englishFontSize = run.EnglishFontSize;
    layout.bodyFontName = run.BodyFontName;
    layout.bodyFontSize = run.BodyFontSize;
    layout.pageWidth = run.PageWidth;
    layout.chartStyle = run.ChartStyle;
    layout.open = run.PunctOpen;
    layout.close = run.PunctClose;
    layout.plus = run.PunctPlus;
    layout.leftMargin = settings.LeftMarginTwips;
    layout.topMargin = settings.TopMarginTwips;
    layout.footerTop = settings.FooterTop;
    layout.printBorder = settings.PrintBorder;
    layout.borderFile = settings.BorderFile;
    // Copies the settings' owner lines at indices 1, 2 and 3, in that order.
    layout.ownerLines = {settings.OwnerLines[1], settings.OwnerLines[2], settings.OwnerLines[3]};
    return layout;
}

PageContext PageContextOf(const RunValues& run, const Settings& settings, const ChartState& chart,
                          const BirthState& births, const MatchCopies& match, const PageSheet& sheet,
                          const YearMonth& today)
{
    // Taken once so the context's choices and its texts share one language.
    const RunChoices choices = run.Choices();
    return {choices,       Texts(choices),    PageLayoutOf(run, settings),
            chart,         births,            match,
            run.MatchMode, run.VarshphalYear, run.YoginiFrom,
            sheet,         today};
}

PageContext PageContextOf(const PreparedRun& run, const Settings& settings, const PageSheet& sheet,
                          const YearMonth& today)
{
    // The context refers into the run's chart, births and match, so the run must outlive it.
    return PageContextOf(run.values, settings, run.chart, run.births, run.match, sheet, today);
}

} // namespace tarvik
