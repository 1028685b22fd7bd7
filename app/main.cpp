#include <QApplication>

#include "Application.h"
#include "ConsoleCommand.h"
#include "MainWindow.h"
#include "ProgramSource.h"

int main(int argc, char* argv[]) {
    if (swapdemo::asksForConsoleRun(argc, argv)) {
        QCoreApplication app(argc, argv);
        return swapdemo::runInTerminal();
    }
    QApplication app(argc, argv);
    const QString file = swapdemo::fileFromCommandLine();
    swapdemo::prepareApplication();
    swapdemo::MainWindow window;
    if (!file.isEmpty()) window.programSource().open(file);
    window.show();
    return QApplication::exec();
}
