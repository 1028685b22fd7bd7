#include <QApplication>

#include "Application.h"

int main(int, char* argv[]) {
    // The program takes no command line, so none is handed to Qt either.
    static int argc = 1;
    QApplication app(argc, argv);
    PrepareApplication();
    Program program;
    program.Form1.show();
    return QApplication::exec();
}
