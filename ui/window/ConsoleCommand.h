#pragma once

namespace swapdemo {

// The command line asks for a run in the terminal (--run FILE), which needs no display and opens
// no window.
bool asksForConsoleRun(int argc, char* argv[]);

// Carries out the file --run names in the terminal, as a QCoreApplication's command line gives
// it: the exit status (console/ConsoleRun.h), 1 for a file refused or a wrong --steps.
int runInTerminal();

}  // namespace swapdemo
