// SPDX-License-Identifier: GPL-3.0-or-later
// korvath-check: reads a Korvath data folder (Levels/, Ships/, Saves/ and
// Sounds/) the way the game does and reports what would not play as its
// author meant.

#include "DataCheck.h"
#include "ModCheck.h"
#include "Text/Language.h"
#include "Text/Tr.h"

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>

namespace {

// Turns the command line into one check, of a data folder or of a mod in it, and the check's
// report into the exit status. The arguments are gone over twice: first only for the language, so
// that help and complaints come out in it wherever the option stands, then for everything else.
// The folder is tested before a check starts, which keeps status 2 apart from the 1 of a check
// that found errors. For a mod the process first moves into the data folder; either way the Report
// is printed and gives the status.
constexpr int kUsageStatus = 2;

// The caller picks the stream: standard output when help was asked for, standard error after a
// wrong command line, which keeps the usage out of the findings' stream.
void printUsage(std::ostream& out) {
    out << tr("Usage: korvath-check [--quiet] [--werror] [--mod NAME] [--language L] [FOLDER]\n"
              "Checks the Korvath data folder FOLDER (default: the working directory), the\n"
              "folder that holds Levels/, Ships/, Saves/ and Sounds/, as the game reads it.\n"
              "Prints one line per finding, \"path:line:column: error: ...\", \"warning: ...\"\n"
              "or \"note: ...\" (line 0 means the file as a whole; the column is left out when\n"
              "the finding is about the whole line), then a summary of the ships, planets\n"
              "and pilots, and the counts. Exit status: 0 without errors (warnings allowed),\n"
              "1 with errors (or warnings, with --werror), 2 for a wrong command line or a\n"
              "folder that cannot be read.\n"
              "\n"
              "  -q, --quiet    print the findings only: no summary, no counts\n"
              "      --mod NAME check the mod FOLDER/mods/NAME as the game reads it, after the\n"
              "                 campaign and the mods before it in mods/mods.txt\n"
              "      --werror   warnings fail as errors do (exit status 1)\n"
              "      --language L  the findings in French (fr), English (en) or the\n"
              "                 system's language (auto); the words error, warning and\n"
              "                 note stay as they are, for the editors that read them\n"
              "  -h, --help     show this help\n"
              "      --version  show the version\n");
}

// Empty when the folder can be listed; else why not.
std::string unreadable(const std::string& folder) {
    std::error_code ec;
    // The forms that take an error code do not throw, so a path that cannot be looked at ends in
    // one of the answers below and not in an exception.
    const std::filesystem::file_status status = std::filesystem::status(folder, ec);
    if (!std::filesystem::exists(status)) {
        return tr("no such folder");
    }
    if (!std::filesystem::is_directory(status)) {
        return tr("not a folder");
    }
    // Opening the listing is the real test: a folder without read permission passes both tests
    // above and fails here. The call clears ec when it succeeds.
    std::filesystem::directory_iterator listing(folder, ec);
    return ec ? ec.message() : "";
}

// The mod's files are found as the game finds them, from the data folder.
int checkMod(const std::string& folder, const std::string& mod, const ReportStyle& style) {
    std::error_code ec;
    // This moves the whole process: any relative path used from here on starts at the data folder.
    std::filesystem::current_path(folder, ec);
    if (ec) {
        std::cerr << trf("korvath-check: cannot enter the data folder %1: %2",
                         {folder, ec.message()})
                  << "\n";
        return kUsageStatus;
    }
    ModCheck check(folder, mod);
    // Asked before the run, so that a mod that cannot be checked ends with status 2 and a reason,
    // and not with a report.
    const std::string why = check.unreadable();
    if (!why.empty()) {
        std::cerr << trf("korvath-check: --mod: %1", {why}) << "\n";
        return kUsageStatus;
    }
    const Report report = check.run();
    report.print(std::cout, style);
    return report.exitStatus(style.warningsFail);
}

} // namespace

// The language asked for, before anything is written in it: "--language L"
// or "--language=L" anywhere on the line. An unknown one is refused later.
void chooseAskedLanguage(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        std::string value;
        // A "--language" that ends the line has no word after it to take, and is left to the
        // second pass.
        if (arg == "--language" && i + 1 < argc) {
            value = argv[++i];
        } else if (arg.rfind("--language=", 0) == 0) {
            value = arg.substr(std::string("--language=").size());
        }
        // When the option is given several times, the last known value holds.
        if (const std::optional<Language::Choice> choice = Language::parseChoice(value)) {
            Language::choose(*choice);
        }
    }
}

int main(int argc, char** argv) {
    chooseAskedLanguage(argc, argv);
    std::string folder = ".";
    bool folderGiven = false;
    std::string mod;
    bool modGiven = false;
    ReportStyle style;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Help and version end the program at once: a mistake before them on the line is told
        // first, one after them is not read.
        if (arg == "-h" || arg == "--help") {
            printUsage(std::cout);
            return 0;
        }
        if (arg == "--version") {
            std::cout << "korvath-check " << KORVATH_VERSION << "\n";
            return 0;
        }
        if (arg == "-q" || arg == "--quiet") {
            style.quiet = true;
        } else if (arg == "--werror") {
            style.warningsFail = true;
        } else if (arg == "--mod" || arg.rfind("--mod=", 0) == 0) {
            if (arg == "--mod" && i + 1 == argc) {
                std::cerr << tr("korvath-check: --mod needs the name of a mod") << "\n";
                printUsage(std::cerr);
                return kUsageStatus;
            }
            // "--mod=" is 6 characters long, so "--mod=space" gives "space". In the other form the
            // next word is the name whatever it looks like, and ++i keeps it from being read again
            // as the folder.
            mod = arg == "--mod" ? argv[++i] : arg.substr(6);
            modGiven = true;
        } else if (arg == "--language" || arg.rfind("--language=", 0) == 0) {
            const std::string value = arg == "--language"
                                          ? (i + 1 < argc ? argv[++i] : "")
                                          : arg.substr(std::string("--language=").size());
            // Only the value is judged here; the first pass has already set the language.
            if (!Language::parseChoice(value)) {
                std::cerr << trf("korvath-check: bad value \"%1\" for --language (fr, en or auto)",
                                 {value})
                          << "\n";
                printUsage(std::cerr);
                return kUsageStatus;
            }
        } else if (arg == "--") {
            // The next word is the folder even when it begins with '-', as in "-- -data". This
            // holds for that one word: options after it are read as usual.
            if (i + 1 < argc && !folderGiven) {
                folder = argv[++i];
                folderGiven = true;
            }
        } else if (!arg.empty() && arg[0] == '-') {
            // Known options were matched above, so short ones joined in one word, such as "-qh",
            // end here too.
            std::cerr << trf("korvath-check: unknown option %1", {arg}) << "\n";
            printUsage(std::cerr);
            return kUsageStatus;
        } else if (folderGiven) {
            std::cerr << tr("korvath-check: one data folder only") << "\n";
            printUsage(std::cerr);
            return kUsageStatus;
        } else {
            folder = arg;
            folderGiven = true;
        }
    }
    const std::string why = unreadable(folder);
    if (!why.empty()) {
        std::cerr << trf("korvath-check: cannot read the data folder %1: %2", {folder, why})
                  << "\n";
        return kUsageStatus;
    }
    if (modGiven) {
        return checkMod(folder, mod, style);
    }
    const Report report = DataCheck(folder).run();
    report.print(std::cout, style);
    return report.exitStatus(style.warningsFail);
}
