#pragma once

#include <QString>

namespace swapdemo {

// Application-wide set-up before any window exists: version, icon, Qt's own texts in Russian,
// fonts, accessibility.
void prepareApplication();

// The program file named on the command line, empty for none: "swapdemo [FILE]". --help and
// --version answer and end the program, as command-line programs do; so does a command line the
// program does not take, with a message.
QString fileFromCommandLine();

}  // namespace swapdemo
