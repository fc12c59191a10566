// korvath-check: reads a Korvath data folder (Levels/, Ships/, Saves/) the
// way the game does and reports what would not play as its author meant.

#include "DataCheck.h"

#include <cstring>
#include <iostream>
#include <string>

namespace {

constexpr int kUsageStatus = 2;

void printUsage(std::ostream& out) {
    out << "Usage: korvath-check [--quiet] [FOLDER]\n"
           "Checks the Korvath data folder FOLDER (default: the working directory), the\n"
           "folder that holds Levels/, Ships/ and Saves/, as the game reads it.\n"
           "Prints one line per finding, \"path:line: error: ...\" or \"path:line: warning:\n"
           "...\" (line 0 means the file as a whole), then a summary of the ships, planets\n"
           "and pilots. Exit status: 0 without errors (warnings allowed), 1 with errors,\n"
           "2 for a wrong command line.\n"
           "\n"
           "  -q, --quiet    leave out the summary\n"
           "  -h, --help     show this help\n"
           "      --version  show the version\n";
}

} // namespace

int main(int argc, char** argv) {
    std::string folder = ".";
    bool folderGiven = false;
    bool quiet = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "-h" || arg == "--help") {
            printUsage(std::cout);
            return 0;
        }
        if (arg == "--version") {
            std::cout << "korvath-check " << KORVATH_VERSION << "\n";
            return 0;
        }
        if (arg == "-q" || arg == "--quiet") {
            quiet = true;
        } else if (arg == "--") {
            if (i + 1 < argc && !folderGiven) {
                folder = argv[++i];
                folderGiven = true;
            }
        } else if (!arg.empty() && arg[0] == '-') {
            std::cerr << "korvath-check: unknown option " << arg << "\n";
            printUsage(std::cerr);
            return kUsageStatus;
        } else if (folderGiven) {
            std::cerr << "korvath-check: one data folder only\n";
            printUsage(std::cerr);
            return kUsageStatus;
        } else {
            folder = arg;
            folderGiven = true;
        }
    }
    const Report report = DataCheck(folder).run();
    report.print(std::cout, !quiet);
    return report.exitStatus();
}
