#pragma once

// How the shell shows its modal windows and asks the user for a printer or a
// file. The program shows the window with its own event loop, owned by the
// window that opened it, and asks through the platform's print and file
// dialogs; tests install a script in their place, as they install a reporter
// for the message boxes.

#include <QString>

#include <functional>

class QDialog;
class QPageLayout;
class QPrinter;
class QWidget;

namespace tarvik {

// What a file dialog asks for. The filter is in the file dialog's own form:
// "Tarvik Files (*.TVK)", several joined by ";;".
struct FileRequest {
    enum class Kind { Open, Save };
    Kind kind = Kind::Open;
    QString title;
    QString filter;
    QString proposedName;     // Save: the file name offered
    QString folder;           // where the dialog starts; empty: where the last one ended
    QString defaultSuffix;    // Save: added to a name typed without one

    static FileRequest Open(QString title, QString filter, QString folder = {})
    {
        return {Kind::Open, std::move(title), std::move(filter), {}, std::move(folder), {}};
    }
    static FileRequest Save(QString title, QString filter, QString defaultSuffix, QString proposedName = {})
    {
        return {Kind::Save, std::move(title), std::move(filter), std::move(proposedName), {}, std::move(defaultSuffix)};
    }
};

struct DialogScript {
    // Shows a modal window and returns when it is closed.
    std::function<void(QDialog&)> showModal = {};
    // Lets the user choose and set up the printer; false when cancelled.
    std::function<bool(QPrinter&, QWidget* parent, const QString& title)> choosePrinter = {};
    // The file chosen, or empty when cancelled.
    std::function<QString(const FileRequest&, QWidget* parent)> chooseFile = {};
};

void ShowModal(QDialog& window);
// The print dialog under the given title (the platform's own when empty),
// for a job of the given number of sheets: its range of pages offers sheets
// 1 to sheets, and the printer keeps the range and the order chosen
// (QPrinter::printRange, fromPage, toPage, pageOrder) for the job to honour.
// The paper chosen in Print Setup stays the job's, a paper of the user's own
// measure too (ShowPaperOf): the dialog's paper boxes show it when the user
// opens them, and where the user never does, the paper is kept as it was.
bool ChoosePrinter(QPrinter& printer, QWidget* parent, const QString& title = {}, int sheets = 1);
// Shows a paper of the user's own measure in the paper boxes of a dialog
// that sets up a printer (Print Setup, and the print dialog's properties):
// Qt's page setup shows such a paper as the first of its named papers,
// which taking the dialog would then put in its place; this chooses its
// "Custom" paper at the layout's measure instead, so that the dialog keeps
// the paper as chosen. A named paper is shown as it is already.
void ShowPaperOf(QWidget& dialog, const QPageLayout& layout);
// The full path of the file chosen, or empty when the dialog was cancelled.
// An open dialog offers only files that exist.
QString ChooseFile(const FileRequest& request, QWidget* parent);

// Installs a script for the lifetime of the guard; a step the script leaves
// empty runs as in the program.
class ScopedDialogScript {
public:
    explicit ScopedDialogScript(DialogScript script);
    ~ScopedDialogScript();
    ScopedDialogScript(const ScopedDialogScript&) = delete;
    ScopedDialogScript& operator=(const ScopedDialogScript&) = delete;

private:
    const DialogScript* previous_;
    DialogScript script_;
};

} // namespace tarvik
