// Tarvik: the main window is the program; start-up runs before it is shown.

#include "Application.h"
#include "MessageBoxReporter.h"
#include "ProgramArguments.h"
#include "frmMain.h"
#include "core/FileWrite.h"
#include "core/State.h"
#include "refdata/Databases.h"

#include <QApplication>

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char* argv[])
{
    // --help and --version are answered, and any other argument refused,
    // before Qt looks for a display.
    if (const auto answer = tarvik::AnswerProgramArguments(std::vector<std::string>(argv + 1, argv + argc))) {
        std::fputs(answer->err.c_str(), stderr);
        if (!answer->out.empty() && (std::fputs(answer->out.c_str(), stdout) < 0 || std::fflush(stdout) != 0))
            return 1;
        return answer->exitCode;
    }
    // A write past a limit on file sizes is told, not died of.
    tarvik::FailWritesPastFileSizeLimit();
    QApplication app(argc, argv);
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
    return app.exec();
}
