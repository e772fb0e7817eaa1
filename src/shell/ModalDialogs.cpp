#include "ModalDialogs.h"

#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

#include <algorithm>

namespace tarvik {

namespace {

const DialogScript* current = nullptr;

// One file dialog serves the whole program: each opens in the folder where
// the last one ended.
QString& LastFolder()
{
    static QString folder;
    return folder;
}

QString StartFolder(const FileRequest& request)
{
    if (!request.folder.isEmpty())
        return request.folder;
    if (!LastFolder().isEmpty() && QFileInfo(LastFolder()).isDir())
        return LastFolder();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

} // namespace

void ShowModal(QDialog& window)
{
    if (current && current->showModal) {
        current->showModal(window);
        return;
    }
    window.exec();
}

void ShowPaperOf(QWidget& dialog, const QPageLayout& layout)
{
    if (layout.pageSize().id() != QPageSize::Custom)
        return;
    for (QComboBox* papers : dialog.findChildren<QComboBox*>(QStringLiteral("pageSizeCombo"))) {
        QWidget* setup = papers->parentWidget();
        while (setup && !setup->inherits("QPageSetupWidget"))
            setup = setup->parentWidget();
        auto* width = setup ? setup->findChild<QDoubleSpinBox*>(QStringLiteral("pageWidth")) : nullptr;
        auto* height = setup ? setup->findChild<QDoubleSpinBox*>(QStringLiteral("pageHeight")) : nullptr;
        auto* units = setup ? setup->findChild<QComboBox*>(QStringLiteral("unitCombo")) : nullptr;
        if (!width || !height || !units)
            continue;
        // The one entry that names no paper of its own: "Custom".
        int custom = -1;
        for (int i = 0; i < papers->count(); ++i)
            if (!papers->itemData(i).isValid())
                custom = i;
        if (custom < 0)
            continue;   // a printer of named papers only
        // The boxes give the measure in the dialog's units, as the sheet
        // lies in its orientation.
        const QRectF sheet = layout.fullRect(units->currentData().value<QPageLayout::Unit>());
        papers->setCurrentIndex(custom);
        width->setValue(sheet.width());
        height->setValue(sheet.height());
    }
}

namespace {

// Keeps Print Setup's paper through the print dialog, which sets the printer
// up from its properties' paper boxes when it is taken, whether the user
// opened them or not, and shows a paper of the user's own measure there as
// the first of its named papers: the boxes show the paper as chosen when
// they are opened, and a dialog taken without opening them leaves the paper
// as it was.
class PaperKeeper : public QObject {
public:
    PaperKeeper(QDialog& dialog, const QPageLayout& layout) : dialog_(dialog), layout_(layout)
    {
        dialog_.installEventFilter(this);
    }
    ~PaperKeeper() override { dialog_.removeEventFilter(this); }
    bool BoxesShown() const { return shown_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &dialog_ && event->type() == QEvent::ChildAdded)
            static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
        else if (watched != &dialog_ && event->type() == QEvent::Show && watched->isWidgetType() && !shown_) {
            if (auto* window = static_cast<QWidget*>(watched); window->isWindow()) {
                ShowPaperOf(*window, layout_);
                shown_ = true;
            }
        }
        return false;
    }

private:
    QDialog& dialog_;
    const QPageLayout layout_;
    bool shown_ = false;
};

} // namespace

bool ChoosePrinter(QPrinter& printer, QWidget* parent, const QString& title, int sheets)
{
    // A range belongs to the job it was chosen for.
    printer.setPrintRange(QPrinter::AllPages);
    printer.setFromTo(0, 0);
    if (current && current->choosePrinter)
        return current->choosePrinter(printer, parent, title);
    QPrintDialog dialog(&printer, parent);
    if (!title.isEmpty())
        dialog.setWindowTitle(title);
    // The dialog offers a range of pages whatever its options say (without
    // the option it hands the range to the print server, which a PDF file
    // never sees): the range is the job's, over the sheets of the run, and
    // the job prints it, in the order chosen.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setMinMax(1, std::max(sheets, 1));
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    const QPageLayout chosen = printer.pageLayout();
    const PaperKeeper keeper(dialog, chosen);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (!keeper.BoxesShown() && chosen.pageSize().id() == QPageSize::Custom)
        printer.setPageLayout(chosen);
    return true;
}

QString ChooseFile(const FileRequest& request, QWidget* parent)
{
    if (current && current->chooseFile)
        return current->chooseFile(request, parent);
    const bool save = request.kind == FileRequest::Kind::Save;
    QFileDialog dialog(parent, request.title, StartFolder(request), request.filter);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (save) {
        dialog.setDefaultSuffix(request.defaultSuffix);
        if (!request.proposedName.isEmpty())
            dialog.selectFile(request.proposedName);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString chosen = dialog.selectedFiles().constFirst();
    LastFolder() = QFileInfo(chosen).absolutePath();
    return chosen;
}

ScopedDialogScript::ScopedDialogScript(DialogScript script) : previous_(current), script_(std::move(script))
{
    current = &script_;
}

ScopedDialogScript::~ScopedDialogScript() { current = previous_; }

} // namespace tarvik
