/*
 * Chooses from the raw arguments between a terminal run, a flowchart written out and the main
 * window. Each path builds just one Qt application object, of the lightest kind that serves it,
 * and the tests come first because that kind must be known beforehand.
 */
#include <QApplication>

#include <cstdio>
#include <optional>

#include "Application.h"
#include "ConsoleCommand.h"
#include "FlowchartCommand.h"
#include "MainWindow.h"
#include "PreparedInputWindow.h"
#include "ProgramSource.h"

int main(int argc, char* argv[]) {
    if (swapdemo::answeredInTerminal(argc, argv)) {
        QCoreApplication app(argc, argv);
        return swapdemo::runInTerminal();
    }
    if (swapdemo::asksForFlowchart(argc, argv)) {
#ifndef Q_OS_WIN
        // A picture without a window: no display is needed (Windows always has its desktop).
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
        // The platform plugin is loaded in this constructor, so QT_QPA_PLATFORM has to be set by
        // now.
        QGuiApplication app(argc, argv);
        return swapdemo::writeFlowchartFromCommandLine();
    }
    QApplication app(argc, argv);
    const swapdemo::WindowCommandLine line = swapdemo::windowCommandLine();
    swapdemo::prepareApplication();
    swapdemo::MainWindow window;
    if (!line.file.isEmpty()) window.programSource().open(line.file);
    if (!line.input.isEmpty())
        if (const std::optional<QString> failure = window.preparedInput().takeFile(line.input)) {
            std::fprintf(stderr, "swapdemo: входные данные %s не прочитаны: %s\n",
                         qPrintable(line.input), qPrintable(*failure));
            // Leaves before show(), so unreadable input ends with status 2 and no window appears.
            return 2;
        }
    window.show();
    return QApplication::exec();
}
