// dbbuild: builds one of the program's database files from its sources.
//
//   dbbuild --out FILE --schema SQL
//           [--table NAME=FILE.csv]... [--keyed NAME=FOLDER:WIDTH]...

#include "DbBuilder.h"

#include "core/FileWrite.h"
#include "refdata/Database.h"

#include <cstring>
#include <iostream>

using namespace tarvik::dbbuild;

namespace {

int Usage()
{
    std::cerr << "usage: dbbuild --out FILE --schema SQL "
                 "[--table NAME=FILE.csv]... [--keyed NAME=FOLDER:WIDTH]...\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    // A write past a limit on file sizes is told, not died of.
    tarvik::FailWritesPastFileSizeLimit();
    BuildPlan plan;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // next yields the following argument and advances i past it, or an empty string when none
        // is left, so a trailing --out or --schema leaves its field empty and fails the check
        // after the loop.
        auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (arg == "--out") {
            plan.output = next();
        } else if (arg == "--schema") {
            plan.schema = next();
        } else if (arg == "--table") {
            const std::string v = next();
            const auto eq = v.find('=');
            if (eq == std::string::npos)
                return Usage();
            plan.tables.push_back({v.substr(0, eq), v.substr(eq + 1)});
        } else if (arg == "--keyed") {
            const std::string v = next();
            // The colon is searched from the end, so the folder may hold colons itself:
            // "words=data:x:25" gives table "words", folder "data:x" and width 25; a colon before
            // the '=' is rejected.
            const auto eq = v.find('='), colon = v.rfind(':');
            if (eq == std::string::npos || colon == std::string::npos || colon < eq)
                return Usage();
            plan.keyed.push_back({v.substr(0, eq), v.substr(eq + 1, colon - eq - 1),
                                  std::stoul(v.substr(colon + 1))});
        } else {
            return Usage();
        }
    }
    // Both are required; --table and --keyed may be absent.
    if (plan.output.empty() || plan.schema.empty())
        return Usage();
    // Build failures end in one line on standard error and exit code 1, leaving 2 for a malformed
    // command line.
    try {
        BuildDatabase(plan);
    } catch (const BuildError& e) {
        std::cerr << "dbbuild: " << e.what() << "\n";
        return 1;
    } catch (const tarvik::DbError& e) {
        std::cerr << "dbbuild: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
