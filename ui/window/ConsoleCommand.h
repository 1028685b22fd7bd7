#pragma once

namespace swapdemo {

// The command line asks for what the terminal answers and no window shows: a run (--run FILE),
// the help (--help, -h, --help-all) or the version (--version, -v). None needs a display.
bool answeredInTerminal(int argc, char* argv[]);

// Answers that command line in the terminal, as a QCoreApplication's command line gives it: the
// help or the version, status 0; else carries out the file --run names: the exit status
// (console/ConsoleRun.h), 1 for a file refused or a wrong --steps.
int runInTerminal();

}  // namespace swapdemo
