#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>

#include <memory>
#include <random>

#include "Application.h"
#include "CoreRig.h"
#include "InputRules.h"
#include "WindowRig.h"

using namespace swapdemo;

namespace {

long ResidentKiB() {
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
    void initTestCase() { PrepareApplication(); }

    void randomLearner() {
        constexpr unsigned seed = 4242;
        constexpr int events = 5000;
        std::mt19937 random(seed);
        const auto pick = [&](int n) {
            return std::uniform_int_distribution<int>(0, n - 1)(random);
        };

        Program program;
        TForm1& form = program.Form1;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto* timer = form.findChild<QTimer*>("Timer1");
        std::int32_t expectedX = 0, expectedY = 0;
        int reads = 0, refusedCloses = 0;

        // Answers the dialog once it is shown, each box typed into (the key filter refuses what
        // it must) or pasted into with any characters, 10,000 digits or a number; an empty box
        // is filled on a second try.
        const auto pasteText = [&]() -> QString {
            switch (pick(3)) {
                case 1: {
                    QString pasted;
                    for (int n = pick(21); n > 0; --n) pasted += QChar(char16_t(1 + pick(0x500)));
                    return pasted;
                }
                case 2:
                    return QString(10000, QChar('0' + pick(10)));
                default:
                    return QString::number(std::int32_t(random()));
            }
        };
        const auto answer = [&] {
            auto* dialog = qobject_cast<TFormInputXY*>(QApplication::activeModalWidget());
            if (!dialog) return;
            auto* edit1 = dialog->findChild<QLineEdit*>("Edit1");
            auto* edit2 = dialog->findChild<QLineEdit*>("Edit2");
            for (QLineEdit* edit : {edit1, edit2}) {
                if (pick(2) == 0) {
                    for (int n = pick(13); n > 0; --n)
                        QTest::keyClick(edit, "-0123456789x "[pick(13)]);
                } else {
                    edit->setText(pasteText());
                }
            }
            auto* ok = dialog->findChild<QPushButton*>("BitBtn1");
            QTest::mouseClick(ok, Qt::LeftButton);
            if (dialog->isVisible()) {
                ++refusedCloses;
                for (QLineEdit* edit : {edit1, edit2})
                    if (edit->text().isEmpty()) QTest::keyClick(edit, '7');
                QTest::mouseClick(ok, Qt::LeftButton);
            }
            QVERIFY(!dialog->isVisible());
            expectedX = StrToIntDef(edit1->text().toStdString(), 0);
            expectedY = StrToIntDef(edit2->text().toStdString(), 0);
            ++reads;
        };

        long residentAfter100 = 0;
        for (int event = 0; event < events; ++event) {
            const QByteArray where =
                "seed " + QByteArray::number(seed) + ", event " + QByteArray::number(event);
            std::vector<QPushButton*> enabled;
            for (const char* name : ButtonNames)
                if (auto* button = form.findChild<QPushButton*>(name); button->isEnabled())
                    enabled.push_back(button);
            const bool tick = timer->isActive() && pick(int(enabled.size()) + 1) == 0;
            const int readsBefore = reads;
            QTimer::singleShot(0, &form, answer);  // answers if the event opens the dialog
            if (tick) {
                QTimerEvent timeout(timer->timerId());
                QCoreApplication::sendEvent(timer, &timeout);
            } else {
                QTest::mouseClick(enabled[size_t(pick(int(enabled.size())))], Qt::LeftButton);
            }
            QCoreApplication::processEvents();  // else the answer finds no dialog here
            QVERIFY2(!QTest::currentTestFailed(), where);

            VerifyMirror(form);
            QVERIFY2(!QTest::currentTestFailed(), where);
            const Demonstration& core = form.Core();
            const RunState state = core.Auto            ? RunState::Running
                                   : core.NextStep == 0 ? RunState::Idle
                                                        : RunState::Stepping;
            QVERIFY2(core.State().Buttons() == PatternOf(state), where);
            QVERIFY2(timer->isActive() == core.Auto, where);
            if (reads != readsBefore) {
                QVERIFY2(core.x_x == expectedX && core.x_y == expectedY, where);
                QCOMPARE(QString::fromStdString(core.State().ScreenGet(0)),
                         QString("Введите x и y: %1 %2").arg(expectedX).arg(expectedY));
            }
            if (event == 99) residentAfter100 = ResidentKiB();
        }
        qInfo(
            "%d events, %d reads (%d closes refused first); resident memory %ld KiB after "
            "100 events, %ld KiB after %d",
            events, reads, refusedCloses, residentAfter100, ResidentKiB(), events);
        QVERIFY(reads > 100);
    }
};

QTEST_MAIN(SoakTest)
#include "SoakTest.moc"
