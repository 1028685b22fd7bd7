// The flowchart's window: opened by its key, lit as a run goes by hand, back and on without
// pauses, a block's line chosen by a click, laid out anew for another program.

#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <algorithm>

#include "Application.h"
#include "Commands.h"
#include "FlowchartView.h"
#include "FlowchartWindow.h"
#include "Learner.h"
#include "ListingView.h"
#include "MainWindow.h"
#include "ObjectNames.h"
#include "ProgramSource.h"
#include "run/Demonstration.h"

using namespace swapdemo;
using testkit::find;

namespace {

// The block the run is at, as the view lights it, against the block of the current statement.
void checkLit(const MainWindow& window) {
    const std::optional<std::size_t> statement = window.demonstration().state().currentStatement();
    const FlowchartView& view = *const_cast<MainWindow&>(window).flowchartWindow().view();
    const std::optional<std::size_t> expected =
        statement ? view.chart().blockOf.at(*statement) : std::nullopt;
    QCOMPARE(view.moment().current, expected);
}

}  // namespace

class FlowchartWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { prepareApplication(); }

    // A program with routines: the chart of the routine the run is in, lit; the list shows
    // another, and the chart follows the run again when it goes into another routine.
    void aChartPerRoutine() {
        const std::unique_ptr<MainWindow> window = testkit::openMainWindow();
        QVERIFY(window);
        QVERIFY(window->programSource().open(SWAPDEMO_SOURCE_EXAMPLES "/swap-procedure.pas"));
        window->commands().action(Command::Flowchart)->trigger();
        FlowchartView& view = *window->flowchartWindow().view();
        auto* chooser = find<QComboBox>(*window, names::flowchartChooser);
        QVERIFY(chooser->isVisible());
        QCOMPARE(chooser->count(), 2);
        QCOMPARE(chooser->itemText(1), QString("Процедура Swap"));
        QCOMPARE(view.chart().blocks.front().text, std::string("начало"));
        testkit::DialogAnswerer learner(*window, "3", "8");
        QVERIFY(testkit::press(*window, Button::Start));
        for (int i = 0; i < 20 && window->demonstration().calls().depth() == 0; ++i) {
            window->commands().action(Command::StepInto)->trigger();
            QVERIFY(testkit::settle(*window));
        }
        // The call is the main part's; the routine's first statement its own.
        QCOMPARE(view.routine(), std::nullopt);
        checkLit(*window);
        window->commands().action(Command::StepInto)->trigger();
        QCOMPARE(view.routine(), std::optional<std::size_t>(0));
        QCOMPARE(chooser->currentIndex(), 1);
        QCOMPARE(view.chart().blocks.front().text, std::string("Swap(a, b)"));
        checkLit(*window);
        QVERIFY(view.moment().current.has_value());
        // The main part's chart while the run is in Swap: nothing lit there.
        chooser->activated(0);
        QCOMPARE(view.routine(), std::nullopt);
        QVERIFY(!view.moment().current);
        QVERIFY(testkit::press(*window, Button::Next));
        QCOMPARE(view.routine(), std::nullopt);
        for (int i = 0; i < 20 && window->demonstration().calls().depth() > 0; ++i)
            QVERIFY(testkit::press(*window, Button::Next));
        QVERIFY(testkit::press(*window, Button::Next));
        checkLit(*window);
        QVERIFY(view.moment().current.has_value());
    }

    void litAsTheRunGoes() {
        const std::unique_ptr<MainWindow> window = testkit::openMainWindow();
        QVERIFY(window);
        QVERIFY(window->programSource().open(SWAPDEMO_SOURCE_EXAMPLES "/larger.pas"));
        // Nothing of it before its key: the window at start-up is as it was.
        auto* button = find<QPushButton>(*window, names::flowchartButton);
        QVERIFY(!button->isVisible());
        QVERIFY(window->flowchartWindow().view() == nullptr);
        window->commands().action(Command::Flowchart)->trigger();
        QVERIFY(window->flowchartWindow().isOpen());
        QVERIFY(button->isVisible() && button->isChecked());
        FlowchartView& view = *window->flowchartWindow().view();
        QCOMPARE(view.chart().blocks.size(), std::size_t(8));

        testkit::DialogAnswerer learner(*window, "7", "3");
        QVERIFY(testkit::press(*window, Button::Start));
        checkLit(*window);
        bool decided = false;
        while (window->demonstration().state().currentStatement()) {
            checkLit(*window);
            if (view.moment().decided) {
                decided = true;
                QCOMPARE(view.currentDescription(), QStringLiteral("Решение: a > b, да"));
            }
            QVERIFY(testkit::press(*window, Button::Next));
            if (window->demonstration().isIdle()) break;
        }
        QVERIFY(decided);

        // Back moves the light back.
        QVERIFY(testkit::press(*window, Button::Back));
        checkLit(*window);
        // On paper as on the screen: white under any palette, the current block on yellow.
        const QImage drawn = view.grab().toImage();
        const QRect lit = view.currentBlock();
        QCOMPARE(drawn.pixel(1, 1), QColor(Qt::white).rgb());
        QCOMPARE(drawn.pixel(lit.left() + lit.width() / 2, lit.top() + 3),
                 QColor::fromRgb(0xFFFF00).rgb());

        // A run without pauses, by F7 and from the start to a line keeps it on the statement.
        window->commands().action(Command::StepInto)->trigger();
        checkLit(*window);
        window->demonstration().press(Button::Stop);
        find<ListingView>(*window, names::listing)->setTargetLine(12);
        // It stops at the read, which asks, then goes on to the line.
        for (int run = 0; run < 2; ++run) {
            window->commands().action(Command::RunToLine)->trigger();
            QVERIFY(testkit::settle(*window));
            QVERIFY(QTest::qWaitFor(
                [&] { return window->demonstration().runState() == RunState::ByHand; }));
        }
        QCOMPARE(window->demonstration().state().highlightedLine(), 12);
        checkLit(*window);

        // A click on the decision chooses its line.
        const auto decision = std::find_if(
            view.chart().blocks.begin(), view.chart().blocks.end(),
            [](const FlowBlock& block) { return block.shape == BlockShape::Decision; });
        QTest::mouseClick(&view, Qt::LeftButton, {},
                          QPoint(decision->x + decision->width / 2, decision->y + 4));
        QCOMPARE(find<ListingView>(*window, names::listing)->targetLine(), decision->line);

        // It follows the window as the window moves.
        auto* chartWindow = find<QWidget>(*window, names::flowchartWindow);
        const QRect placed = chartWindow->geometry();
        window->move(window->pos() + QPoint(-20, -10));
        QTRY_VERIFY(chartWindow->geometry() != placed);

        // Another program, another chart.
        window->demonstration().press(Button::Stop);
        QVERIFY(window->programSource().open(SWAPDEMO_SOURCE_EXAMPLES "/bubble-sort.pas"));
        QCOMPARE(view.chart().blocks.size(), std::size_t(13));
        QVERIFY(!view.moment().current);
        chartWindow->close();
        QVERIFY(!window->flowchartWindow().isOpen());
        QVERIFY(button->isVisible() && !button->isChecked());
        window->commands().action(Command::Flowchart)->trigger();
        QVERIFY(window->flowchartWindow().isOpen() && button->isChecked());
    }
};

QTEST_MAIN(FlowchartWindowTest)
#include "FlowchartWindowTest.moc"
