#include <QApplication>

#include "Application.h"
#include "MainWindow.h"

int main(int, char* argv[]) {
    // The program takes no command line, so none is handed to Qt either.
    static int argc = 1;
    QApplication app(argc, argv);
    swapdemo::prepareApplication();
    swapdemo::MainWindow window;
    window.show();
    return QApplication::exec();
}
