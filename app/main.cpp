#include <QApplication>

#include "Application.h"
#include "ConsoleCommand.h"
#include "FlowchartCommand.h"
#include "MainWindow.h"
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
        QGuiApplication app(argc, argv);
        return swapdemo::writeFlowchartFromCommandLine();
    }
    QApplication app(argc, argv);
    const QString file = swapdemo::fileFromCommandLine();
    swapdemo::prepareApplication();
    swapdemo::MainWindow window;
    if (!file.isEmpty()) window.programSource().open(file);
    window.show();
    return QApplication::exec();
}
