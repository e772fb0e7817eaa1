// chartdump: the chart of one birth (or of every line of a batch file) as
// JSON, for checking the calculation against other sources.

#include "Batch.h"
#include "ChartJson.h"
#include "CheckedOutput.h"
#include "DumpOptions.h"

#include "calc/EphemerisTable.h"
#include "core/FileWrite.h"
#include "core/State.h"
#include "refdata/Database.h"
#include "refdata/Databases.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <stdexcept>

using namespace tarvik::chartdump;

namespace {
constexpr int Failed = 1;
constexpr int BadArguments = 2;

// Every chart is cast from the ephemeris table of the program folder (next
// to the executable, or an installation's data folder).
bool openEphemeris()
{
    tarvik::Program().ProgramFolder = tarvik::ProgramFolderFor(tarvik::ExecutableFolder());
    try {
        tarvik::LoadEphemeris(tarvik::ProgramFile(tarvik::EphemerisFileName));
        return true;
    } catch (const tarvik::EphemerisFileError& e) {
        std::cerr << "chartdump: every chart needs the program's ephemeris: " << e.what() << "\n";
        return false;
    }
}

// The panchang's texts and velantar come from the databases of the program
// folder, opened once when a birth needs them.
bool openDatabases()
{
    try {
        // Read-only: the tool changes no place, so it needs no writable copy.
        tarvik::OpenReferenceDatabases(tarvik::DataAccess::ReadOnly);
        return true;
    } catch (const tarvik::DbError& e) {
        std::cerr << "chartdump: the panchang needs the program's databases: " << e.what() << "\n";
        return false;
    }
}

bool openProgramFiles(bool panchang) { return openEphemeris() && (!panchang || openDatabases()); }

// A command line that cannot be read, with the usage.
int badArguments(const std::string& message)
{
    std::cerr << "chartdump: " << message << "\n" << Usage;
    return BadArguments;
}

// A batch that cannot be read or holds a bad line: the command line was
// right, so no usage follows.
int badBatch(const std::string& message)
{
    std::cerr << "chartdump: " << message << "\n";
    return BadArguments;
}

// Ends the output: what could not be written is told, with exit 1.
bool closeOutput(tarvik::tools::CheckedOutput& out)
{
    if (out.Close())
        return true;
    std::cerr << "chartdump: cannot write the output: " << out.Problem() << "\n";
    return false;
}

// Writes the objects that write(output) gives, one a line, and ends the
// output: a chart that cannot be made (a damaged reference table) or output
// that cannot be written is told, with exit 1.
int writeCharts(bool panchang, const std::function<void(tarvik::tools::CheckedOutput&)>& write)
{
    if (!openProgramFiles(panchang))
        return Failed;
    tarvik::tools::CheckedOutput out;
    try {
        write(out);
    } catch (const std::exception& e) {
        out.Close();
        std::cerr << "chartdump: " << e.what() << "\n";
        return Failed;
    }
    return closeOutput(out) ? 0 : Failed;
}

// A regular file: every line is checked in a first pass, so that a bad line
// anywhere prints nothing; the charts are cast and written in a second,
// which reads what the first checked or stops with exit 1 (a file cut,
// emptied, lengthened or changed in place meanwhile).
int runBatchFile(int fd, const std::string& file, const std::string& name)
{
    CheckedBatch checked = CheckBatchFile(fd, file, name);
    if (checked.read.changed) {
        std::cerr << "chartdump: " << checked.read.problem << "; no chart was cast\n";
        return Failed;
    }
    if (!checked.read.complete)
        return badBatch(checked.read.problem);
    return writeCharts(checked.read.panchang, [&](tarvik::tools::CheckedOutput& out) {
        std::size_t cast = 0;
        const BatchRead read = CastCheckedBatch(fd, file, name, checked, [&](const DumpRequest& birth) {
            if (birth.panchang && !checked.read.panchang)
                throw std::runtime_error(name + " changed while it was read");
            ++cast;
            return out.Line(ChartJson(birth));
        });
        if (read.changed)
            throw std::runtime_error(read.problem + (cast == 0 ? "; no chart was cast"
                                                               : "; the charts of the lines before it were written"));
        if (!read.complete && !read.problem.empty())
            throw std::runtime_error(read.problem);
    });
}

// Standard input or a pipe, read once: each line is checked and its chart
// cast and written before the next is read, and what is cast goes out
// whenever the input waits. A bad line ends the batch there; the charts of
// the lines before it stand.
int runBatchStream(int fd, const std::string& where, const std::string& name)
{
    if (!openEphemeris())
        return Failed;
    tarvik::tools::CheckedOutput out;
    bool databases = false;
    bool failed = false;
    LineReader lines(fd, [&] { out.Flush(); });
    BatchRead read;
    try {
        read = ReadBatch(lines, where, name, [&](const DumpRequest& birth) {
            if (birth.panchang && !databases && !(databases = openDatabases())) {
                failed = true;
                return false;
            }
            return out.Line(ChartJson(birth));
        });
    } catch (const std::exception& e) {
        out.Close();
        std::cerr << "chartdump: " << e.what() << "\n";
        return Failed;
    }
    if (!closeOutput(out) || failed)
        return Failed;
    return read.complete ? 0 : badBatch(read.problem);
}

int runBatch(const std::string& file)
{
    const bool standardInput = file == "-";
    const std::string name = standardInput ? "standard input" : "the batch file '" + tarvik::tools::Echoed(file) + "'";
    const std::string where = standardInput ? std::string("standard input") : tarvik::tools::Echoed(file);
    const int fd = standardInput ? STDIN_FILENO : ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return badBatch("cannot read " + name + ": " + std::strerror(errno));
    struct stat status {};
    const bool regular = !standardInput && ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    const int code = regular ? runBatchFile(fd, where, name) : runBatchStream(fd, where, name);
    if (!standardInput)
        ::close(fd);
    return code;
}
} // namespace

int main(int argc, char** argv)
{
    // A write past a limit on file sizes is told, not died of.
    tarvik::FailWritesPastFileSizeLimit();
    const ParsedOptions p = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (p.help || p.version)
        return tarvik::tools::AnswerHelpOrVersion(p.help, Usage, "chartdump");
    if (!p.error.empty())
        return badArguments(p.error);
    if (p.batchFile)
        return runBatch(*p.batchFile);
    return writeCharts(p.request->panchang,
                       [&](tarvik::tools::CheckedOutput& out) { out.Line(ChartJson(*p.request)); });
}
