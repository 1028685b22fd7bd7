#pragma once

#include <QCommandLineParser>
#include <QString>

namespace swapdemo {

// The program's name and version, and Qt's texts in Russian: all the command line needs.
void nameApplication();

// The options and arguments the program takes, for --help too.
void describeCommandLine(QCommandLineParser& parser);

// Application-wide set-up before any window exists: version, icon, Qt's own texts in Russian,
// fonts, accessibility.
void prepareApplication();

// What the command line asks of the window: the program file to show and the file of its runs'
// input, each empty for none: "swapdemo [FILE] [--input DATA]". --help and --version answer and
// end the program, as command-line programs do; so does a command line the program does not take,
// with a message. Call it first, before anything else is set up: a program that ends here has
// loaded nothing it would leave behind.
struct WindowCommandLine {
    QString file;
    QString input;
};
WindowCommandLine windowCommandLine();

}  // namespace swapdemo
