// Tarvik: the main window is the program; start-up runs before it is shown.

#include "Application.h"
#include "MessageBoxReporter.h"
#include "ProgramArguments.h"
#include "frmMain.h"
#include "core/FileWrite.h"
#include "core/State.h"
#include "refdata/Databases.h"

#include <QApplication>
#include <QFile>

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char* argv[])
{
    // --help and --version are answered, and a wrong argument refused,
    // before Qt looks for a display.
    const tarvik::ProgramStart start =
        tarvik::ReadProgramArguments(std::vector<std::string>(argv + 1, argv + argc));
    if (const auto& answer = start.answer) {
        std::fputs(answer->err.c_str(), stderr);
        if (!answer->out.empty() && (std::fputs(answer->out.c_str(), stdout) < 0 || std::fflush(stdout) != 0))
            return 1;
        return answer->exitCode;
    }
    // A write past a limit on file sizes is told, not died of.
    tarvik::FailWritesPastFileSizeLimit();
    // Qt gets the program's name only: a file's name is never one of its options.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    tarvik::PrepareApplication();
    // The program's own folder, or the data folder of an installation.
    tarvik::Program().ProgramFolder =
        tarvik::ProgramFolderFor(QApplication::applicationDirPath().toStdString());

    tarvik::MessageBoxReporter messages;
    tarvik::ScopedReporter useMessageBoxes(messages);

    tarvik::frmMain window;
    if (!window.Form_Load())
        return 1;
    window.show();
    if (!start.file.empty())
        window.OpenFromCommandLine(QFile::decodeName(start.file.c_str()));
    return app.exec();
}
