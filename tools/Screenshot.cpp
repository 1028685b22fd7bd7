// Takes the README's screenshots: the window in the middle of a run with the inputs given, comma
// separated (5 and 7 unless given), after the program's second assignment, at the zoom given in
// percent (100 unless given), of the program chosen by its place in the list (the first unless
// given), with the trace table open when asked; or, in question mode, the screen around the
// window and the first question, answered wrong with 7.
// Usage: swapdemo-screenshot FILE.png [ZOOM [PROGRAM [table|quiz|detail|branch|loop|plain
// [NUMBERS]]]]

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

#include "Application.h"
#include "Commands.h"
#include "Learner.h"
#include "MainWindow.h"
#include "ObjectNames.h"
#include "QuestionDialog.h"
#include "TraceWindow.h"

using namespace swapdemo;

int main(int argc, char* argv[]) {
    if (argc < 2 || argc > 6) {
        std::fprintf(
            stderr,
            "usage: %s FILE.png [ZOOM [PROGRAM [table|quiz|detail|branch|loop|plain [NUMBERS]]]]\n",
            argv[0]);
        return 2;
    }
    const int zoom = argc >= 3 ? std::atoi(argv[2]) : 100;
    const int program = argc >= 4 ? std::atoi(argv[3]) : 0;
    const bool table = argc >= 5 && QByteArray(argv[4]) == "table";
    const bool quiz = argc >= 5 && QByteArray(argv[4]) == "quiz";
    const bool detail = argc >= 5 && QByteArray(argv[4]) == "detail";
    const bool branch = argc >= 5 && QByteArray(argv[4]) == "branch";
    const bool loop = argc >= 5 && QByteArray(argv[4]) == "loop";
    const QStringList numbers =
        argc == 6 ? QString::fromLocal8Bit(argv[5]).split(u',') : QStringList{"5", "7"};
    QApplication app(argc, argv);
    prepareApplication();
    const std::unique_ptr<MainWindow> window = testkit::openMainWindow();
    if (!window) return 1;
    window->projector().zoomTo(zoom);
    window->traceWindow().setOpen(table || loop);
    auto* chooser = testkit::find<QComboBox>(*window, names::programChooser);
    chooser->setCurrentIndex(program);
    emit chooser->activated(program);
    testkit::DialogAnswerer answerer(*window, numbers);
    int quizResult = 1;
    if (quiz) {
        testkit::button(*window, Button::Quiz)->click();
        auto* dialog = &window->questionDialog();
        QObject::connect(dialog, &QDialog::windowTitleChanged, dialog, [&, dialog] {
            QTimer::singleShot(300, dialog, [&, dialog] {
                QTest::keyClicks(testkit::find<QLineEdit>(*dialog, names::answerBox), "7");
                testkit::find<QPushButton>(*dialog, names::questionOkButton)->click();
                QTimer::singleShot(300, dialog, [&, dialog] {
                    const QRect around = window->frameGeometry().united(dialog->frameGeometry());
                    const bool saved =
                        QGuiApplication::primaryScreen()
                            ->grabWindow(0, around.x(), around.y(), around.width(), around.height())
                            .save(QString::fromLocal8Bit(argv[1]));
                    quizResult = saved ? 0 : 1;
                    dialog->accept();
                });
            });
        });
    }
    if (loop) {
        // Line 9 chosen by a click, then F4 to it: through the read, then twice round.
        auto* lines = testkit::find<QListView>(*window, names::listingLines);
        QTest::mouseClick(lines->viewport(), Qt::LeftButton, {},
                          lines->visualRect(lines->model()->index(8, 0)).center());
        for (int run = 0; run < 3; ++run) {
            window->commands().action(Command::RunToLine)->trigger();
            while (window->demonstration().runState() == RunState::ByItself)
                QCoreApplication::processEvents();
            testkit::settle(*window);
        }
    } else {
        testkit::press(*window, Button::Start);
    }
    // In question mode, as far as the first assignment, asked and shot.
    const auto assignments = [&] {
        int count = 0;
        for (const HistoryStep& step : window->demonstration().history().steps())
            count += window->demonstration().program().statements[step.position].kind ==
                     Statement::Kind::Assign;
        return count;
    };
    // Branch: as far as the first condition decided.
    const auto decided = [&] {
        const History::Steps steps = window->demonstration().history().steps();
        return !steps.empty() && steps.back().condition.has_value();
    };
    while (!loop && !(branch ? decided() : assignments() >= (quiz || detail ? 1 : 2)) &&
           !window->demonstration().isIdle())
        testkit::press(*window, Button::Next);
    if (quiz) return quizResult;
    // Detail: the next assignment taken apart, at its first sub-step.
    if (detail) window->commands().action(Command::StepInto)->trigger();
    QTimer::singleShot(300, [&] {
        // With the table, the screen around the window and the table's own window.
        const auto around = [&] {
            return window->frameGeometry().united(
                testkit::find<QWidget>(*window, names::traceWindow)->frameGeometry());
        };
        const bool saved =
            (table || loop ? QGuiApplication::primaryScreen()->grabWindow(
                                 0, around().x(), around().y(), around().width(), around().height())
                           : window->grab())
                .save(QString::fromLocal8Bit(argv[1]));
        QApplication::exit(saved ? 0 : 1);
    });
    return QApplication::exec();
}
