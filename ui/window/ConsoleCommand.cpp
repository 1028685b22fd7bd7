#include "ConsoleCommand.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <variant>

#include "Application.h"
#include "LoadProgramFile.h"
#include "console/ConsoleRun.h"

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#include <cstdio>
#ifndef ENABLE_VIRTUAL_TERMINAL_PROCESSING
#define ENABLE_VIRTUAL_TERMINAL_PROCESSING 0x0004  // older MinGW headers lack it
#endif
#else
#include <unistd.h>
#endif

namespace swapdemo {

namespace {

#ifdef Q_OS_WIN
// A program built for a window has no console of its own: a run in the terminal uses the one of
// the command prompt it was started from, for each stream that is not redirected.
void useParentConsole() {
    // A stream the command line redirected has a handle of its own, a file or a pipe.
    const auto unattached = [](DWORD stream) {
        const HANDLE handle = GetStdHandle(stream);
        return handle == nullptr || handle == INVALID_HANDLE_VALUE ||
               GetFileType(handle) == FILE_TYPE_UNKNOWN;
    };
    const bool in = unattached(STD_INPUT_HANDLE), out = unattached(STD_OUTPUT_HANDLE),
               err = unattached(STD_ERROR_HANDLE);
    if (!(in || out || err) || !AttachConsole(ATTACH_PARENT_PROCESS)) return;
    SetConsoleOutputCP(CP_UTF8);
    SetConsoleCP(CP_UTF8);
    if (in) std::freopen("CONIN$", "r", stdin);
    if (out) std::freopen("CONOUT$", "w", stdout);
    if (err) std::freopen("CONOUT$", "w", stderr);
}
#endif

// Standard output is a terminal that takes escape sequences: a Windows console once asked to.
bool outputIsTerminal() {
#ifdef Q_OS_WIN
    if (!_isatty(_fileno(stdout))) return false;
    const HANDLE console = GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    return GetConsoleMode(console, &mode) &&
           SetConsoleMode(console, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING);
#else
    return isatty(STDOUT_FILENO) == 1;
#endif
}

}  // namespace

bool answeredInTerminal(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--run") == 0 || std::strncmp(argv[i], "--run=", 6) == 0)
            return true;
        for (const char* asked : {"--help", "-h", "-?", "--help-all", "--version", "-v"})
            if (std::strcmp(argv[i], asked) == 0) return true;
    }
    return false;
}

int runInTerminal() {
#ifdef Q_OS_WIN
    useParentConsole();
#endif
    nameApplication();
    QCommandLineParser parser;
    describeCommandLine(parser);
    parser.process(*QCoreApplication::instance());
    ConsoleOptions options;
    options.trace = parser.isSet(QStringLiteral("trace"));
    options.terminal = outputIsTerminal();
    if (parser.isSet(QStringLiteral("steps"))) {
        bool number = false;
        options.steps = parser.value(QStringLiteral("steps")).toLongLong(&number);
        if (!number || options.steps < 1) {
            std::cerr << "swapdemo: --steps — целое число шагов больше нуля\n";
            return int(ConsoleEnd::Refused);
        }
    }
    const QString path = parser.value(QStringLiteral("run"));
    options.file = path.toStdString();
    QByteArray bytes;
    const std::variant<Program, FileRefusal> loaded = loadProgramFile(path, bytes);
    if (const FileRefusal* refusal = std::get_if<FileRefusal>(&loaded)) {
        std::cerr << compilerMessage(options.file, *refusal) << '\n';
        return int(ConsoleEnd::Refused);
    }
    // The input from a file where one is named, else from standard input.
    std::ifstream data;
    if (parser.isSet(QStringLiteral("input"))) {
        data.open(std::filesystem::path(parser.value(QStringLiteral("input")).toStdU16String()),
                  std::ios::binary);
        if (!data) {
            std::cerr << "swapdemo: входные данные "
                      << parser.value(QStringLiteral("input")).toStdString()
                      << " не прочитаны: файл не открывается\n";
            return int(ConsoleEnd::Refused);
        }
    }
    return int(runInConsole(std::get<Program>(loaded), data.is_open() ? data : std::cin, std::cout,
                            std::cerr, options));
}

}  // namespace swapdemo
