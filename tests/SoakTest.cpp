/*
 * Clicks a random enabled button or delivers a timer tick, 5000 times over, and after each event
 * compares the window with the core behind it. Every choice comes from one generator with a fixed
 * seed, so the seed and event number in a failure message lead back to the same sequence. A read's
 * dialog is answered by a callback that notes the numbers left in its boxes, and the loop then
 * checks x, y and the console against them. The window has to settle before each comparison.
 */
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>

#include <memory>
#include <random>

#include "Application.h"
#include "CoreFixture.h"
#include "InputDialog.h"
#include "WindowChecks.h"
#include "classroom/InputRules.h"

using namespace swapdemo;

namespace {

// Gives -1 where the file does not open or has no such line. "VmRSS:   51200 kB" loses its
// six-character label, is trimmed to "51200 kB" and yields 51200.
long residentKiB() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

}  // namespace

// Thousands of random learner actions through the real window and the real dialog.
class SoakTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { prepareApplication(); }

    void randomLearner() {
        constexpr unsigned seed = 4242;
        constexpr int events = 5000;
        std::mt19937 random(seed);
        // Gives 0 to n - 1, so n must be at least 1: with 0 the upper bound would lie below the
        // lower one.
        const auto pick = [&](int n) {
            return std::uniform_int_distribution<int>(0, n - 1)(random);
        };

        const std::unique_ptr<MainWindow> window = testkit::openMainWindow();
        QVERIFY(window);
        auto* timer = testkit::find<QTimer>(*window, names::autoStepTimer);
        std::int32_t expectedX = 0, expectedY = 0;
        int refusedCloses = 0;

        // Answers the dialog once it is shown, each box typed into (the key filter refuses what
        // it must) or pasted into with any characters, 10,000 digits or a number; an empty box
        // is filled on a second try.
        const auto pasteText = [&]() -> QString {
            switch (pick(3)) {
                case 1: {
                    QString pasted;
                    // Up to 20 characters with codes 1 to 1280, which takes in control characters
                    // and Cyrillic letters but no null.
                    for (int n = pick(21); n > 0; --n) pasted += QChar(char16_t(1 + pick(0x500)));
                    return pasted;
                }
                case 2:
                    return QString(10000, QChar('0' + pick(10)));
                default:
                    // The cast turns the upper half of the generator's 32-bit range into negative
                    // numbers.
                    return QString::number(std::int32_t(random()));
            }
        };
        const auto answer = [&](InputDialog& dialog) {
            auto* xBox = testkit::find<QLineEdit>(dialog, names::inputBox(0));
            auto* yBox = testkit::find<QLineEdit>(dialog, names::inputBox(1));
            for (QLineEdit* edit : {xBox, yBox}) {
                if (pick(2) == 0) {
                    for (int n = pick(13); n > 0; --n)
                        QTest::keyClick(edit, "-0123456789x "[pick(13)]);
                } else {
                    // setText() sends no key events, so this text does not pass through the key
                    // filter.
                    edit->setText(pasteText());
                }
            }
            auto* ok = testkit::find<QPushButton>(dialog, names::okButton);
            QTest::mouseClick(ok, Qt::LeftButton);
            // Only empty boxes get a 7, so a refusal for another reason persists at the second
            // click and fails the check below.
            if (dialog.isVisible()) {
                ++refusedCloses;
                for (QLineEdit* edit : {xBox, yBox})
                    if (edit->text().isEmpty()) QTest::keyClick(edit, '7');
                QTest::mouseClick(ok, Qt::LeftButton);
            }
            QVERIFY(!dialog.isVisible());
            // Read back from the boxes, since the filter may have dropped some of the keys sent.
            expectedX = toInt32OrZero(xBox->text().toStdString());
            expectedY = toInt32OrZero(yBox->text().toStdString());
        };
        testkit::DialogAnswerer learner(*window, answer);

        long residentAfter100 = 0;
        for (int event = 0; event < events; ++event) {
            const QByteArray where =
                "seed " + QByteArray::number(seed) + ", event " + QByteArray::number(event);
            std::vector<QPushButton*> enabled;
            // Question mode has tests of its own; its dialog would wait here for answers.
            for (const Button which : allButtons)
                if (QPushButton* button = testkit::button(*window, which);
                    button->isEnabled() && which != Button::Quiz)
                    enabled.push_back(button);
            // With three enabled buttons a running timer ticks in one event of four, as often as
            // any one button is clicked.
            const bool tick = timer->isActive() && pick(int(enabled.size()) + 1) == 0;
            const int readsBefore = learner.answered();
            if (tick) {
                // Sent under the timer's own id, the event makes it emit timeout() without any
                // real waiting.
                QTimerEvent timeout(timer->timerId());
                QCoreApplication::sendEvent(timer, &timeout);
            } else {
                QTest::mouseClick(enabled[size_t(pick(int(enabled.size())))], Qt::LeftButton);
            }
            // A read's dialog answered before the next event.
            QVERIFY2(testkit::settle(*window), where);
            // A failed check in the dialog callback returns from the callback alone; this one ends
            // the test.
            QVERIFY2(!QTest::currentTestFailed(), where);

            verifyMirror(*window);
            QVERIFY2(!QTest::currentTestFailed(), where);
            const Demonstration& core = window->demonstration();
            const Pattern state = core.isAuto()   ? Pattern::Running
                                  : core.isIdle() ? Pattern::Idle
                                                  : Pattern::Stepping;
            QVERIFY2(core.state().buttons() == patternOf(state, core.history().canGoBack()), where);
            QVERIFY2(timer->isActive() == core.isAuto(), where);
            // Compared only right after a read, because later assignments change x and y.
            if (learner.answered() != readsBefore) {
                QVERIFY2(core.value(X) == expectedX && core.value(Y) == expectedY, where);
                QCOMPARE(QString::fromStdString(core.state().consoleLines()[0]),
                         QString("Введите x и y: %1 %2").arg(expectedX).arg(expectedY));
            }
            // Events count from 0, so 99 is the hundredth. Both memory figures are reported, not
            // checked.
            if (event == 99) residentAfter100 = residentKiB();
        }
        qInfo(
            "%d events, %d reads (%d closes refused first); resident memory %ld KiB after "
            "100 events, %ld KiB after %d",
            events, learner.answered(), refusedCloses, residentAfter100, residentKiB(), events);
        QVERIFY(learner.answered() > 100);
    }
};

QTEST_MAIN(SoakTest)
#include "SoakTest.moc"
