/*
 * Runs one print job on a printer and reports how it ended. A job printed to a PDF file is drawn
 * through a PDF surface, which is then finished, or abandoned if the user cancelled. Any other job
 * is painted through a printer surface kept in its own block, so the surface is gone before the
 * printer's state is checked. Failures are reported through the reporter, naming the job's
 * destination. ShellPrinter hands out one high-resolution printer that is shared across jobs.
 */
#include "PrintJob.h"

#include "core/Reporter.h"
#include "core/State.h"
#include "pages/Frame.h"
#include "pages/PainterSurface.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPrinter>

namespace tarvik {

namespace {

// Names where the job goes, for messages: "the file <name>" for PDF output, otherwise "the printer
// <name>", or just "the printer" when the name is empty.
std::string Destination(const QPrinter& printer)
{
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return "the file " + printer.outputFileName().toStdString();
    const QString name = printer.printerName();
    return name.isEmpty() ? std::string("the printer") : "the printer " + name.toStdString();
}

} // namespace

QPrinter& ShellPrinter()
{
    // Made on first use and let go with the application object, which the
    // platform's printer support must outlive.
    static QPrinter* printer = nullptr;
    if (!printer) {
        printer = new QPrinter(QPrinter::HighResolution);
        // Setting the pointer back to null means a call made after this routine runs builds a new
        // printer instead of returning a deleted one.
        qAddPostRoutine([] {
            delete printer;
            printer = nullptr;
        });
    }
    return *printer;
}

bool DrawRunPage(Surface& surface, const PreparedRun& run, const std::string& key, bool toPrinter,
                 const PageOptions& options)
{
    return PrintPage(surface, run, Config(), key, toPrinter, options);
}

QString JobTitle(const PreparedRun& run, const QString& what)
{
    // For example, an owner text "A" and what "Basic" give the title "A - Basic".
    return QString::fromStdString(PagesOwner(run.births, run.values.MatchMode)) + QStringLiteral(" - ") + what;
}

PrintEnd RunPrintJob(QPrinter& printer, const std::function<bool(Surface&)>& draw,
                     const std::function<bool()>& cancelled)
{
    const auto notStarted = [&](const std::string& why) {
        reporter().Message("Printing failed: the print job could not be started on " + Destination(printer) + why +
                           ".");
        return PrintEnd::NotStarted;
    };
    const auto failed = [&](const std::string& why) {
        reporter().Message("Printing failed: the print job on " + Destination(printer) + " did not finish" + why +
                           ".");
        return PrintEnd::Failed;
    };
    // Puts ": " before a non-empty reason, so an empty reason adds nothing and the message ends
    // straight after the destination.
    const auto because = [](const std::string& problem) { return problem.empty() ? problem : ": " + problem; };
    // A job printed to a file is written by the PDF surface, whose text
    // extracts as printed; the printer's own PDF output would not.
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        PdfSurface surface(printer.outputFileName().toStdString(), SheetOf(printer),
                           printer.docName().toStdString(), PageLayoutOf(OutputRun(), Config()));
        if (!surface.IsOpen())
            return notStarted(because(surface.Problem()));
        const bool drawn = draw(surface);
        // Cancellation is asked only after drawing, so a stopped run discards everything drawn so
        // far.
        if (cancelled && cancelled()) {
            surface.Abandon();
            return PrintEnd::Cancelled;
        }
        // A failed finish counts as Failed even when a page was missing; PageMissing is returned
        // only after a successful finish.
        if (!surface.Finish())
            return failed(because(surface.Problem()));
        return drawn ? PrintEnd::Printed : PrintEnd::PageMissing;
    }
    bool drawn = true;
    {
        PrinterSurface surface(printer, PageLayoutOf(OutputRun(), Config()));
        // If the printer surface could not begin painting, the job never started; the system gives
        // no reason here.
        if (!printer.paintingActive())
            return notStarted({});
        drawn = draw(surface);
        if (cancelled && cancelled()) {
            printer.abort();
            return PrintEnd::Cancelled;
        }
        surface.Finish();
    }
    const bool pdfMissing =
        printer.outputFormat() == QPrinter::PdfFormat && !QFileInfo::exists(printer.outputFileName());
    // The printer's error state is read only after the surface's block has closed.
    if (printer.printerState() == QPrinter::Error || pdfMissing)
        return failed({});
    return drawn ? PrintEnd::Printed : PrintEnd::PageMissing;
}

} // namespace tarvik
