// Takes the README's screenshot: the window in the middle of a run, after x := y with the
// inputs 5 and 7. Usage: swapdemo-screenshot FILE.png

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

#include "Application.h"

namespace {

void Click(QWidget& window, const char* button) { window.findChild<QPushButton*>(button)->click(); }

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE.png\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    PrepareApplication();
    Program program;
    program.Form1.show();

    QTimer::singleShot(300, [&] {
        Click(program.Form1, "bbStart");
        QTimer::singleShot(0, [&] {
            program.FormInputXY.findChild<QLineEdit*>("Edit1")->setText("5");
            program.FormInputXY.findChild<QLineEdit*>("Edit2")->setText("7");
            program.FormInputXY.accept();
        });
        Click(program.Form1, "bbNext");
        Click(program.Form1, "bbNext");
        Click(program.Form1, "bbNext");
        QTimer::singleShot(300, [&] {
            const bool saved = program.Form1.grab().save(QString::fromLocal8Bit(argv[1]));
            QApplication::exit(saved ? 0 : 1);
        });
    });
    return QApplication::exec();
}
