// Takes the README's screenshots: the window in the middle of a run with the inputs 5 and 7,
// after the program's second assignment, at the zoom given in percent (100 unless given), of
// the program chosen by its place in the list (the first unless given), with the trace table
// open when asked.
// Usage: swapdemo-screenshot FILE.png [ZOOM [PROGRAM [table]]]

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

#include "Application.h"
#include "Learner.h"
#include "MainWindow.h"
#include "ObjectNames.h"
#include "TraceDrawer.h"

using namespace swapdemo;

int main(int argc, char* argv[]) {
    if (argc < 2 || argc > 5) {
        std::fprintf(stderr, "usage: %s FILE.png [ZOOM [PROGRAM [table]]]\n", argv[0]);
        return 2;
    }
    const int zoom = argc >= 3 ? std::atoi(argv[2]) : 100;
    const int program = argc >= 4 ? std::atoi(argv[3]) : 0;
    const bool table = argc == 5 && QByteArray(argv[4]) == "table";
    QApplication app(argc, argv);
    prepareApplication();
    const std::unique_ptr<MainWindow> window = testkit::openMainWindow();
    if (!window) return 1;
    window->projector().zoomTo(zoom);
    window->traceDrawer().setOpen(table);
    auto* chooser = testkit::find<QComboBox>(*window, names::programChooser);
    chooser->setCurrentIndex(program);
    emit chooser->activated(program);
    testkit::DialogAnswerer answerer(*window, "5", "7");
    testkit::button(*window, Button::Start)->click();
    for (int statement = 0; statement < 3; ++statement)
        testkit::button(*window, Button::Next)->click();
    QTimer::singleShot(300, [&] {
        const bool saved = window->grab().save(QString::fromLocal8Bit(argv[1]));
        QApplication::exit(saved ? 0 : 1);
    });
    return QApplication::exec();
}
