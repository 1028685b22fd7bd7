#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

#include "Application.h"
#include "QuestionDialog.h"
#include "TraceWindow.h"
#include "WindowChecks.h"

using namespace swapdemo;
using testkit::find;

namespace {

// Answers each question as it appears, with the keyboard alone: the keys given, or Escape for
// "I don't know", then Enter on the verdict. Records what the dialog showed.
class QuestionAnswerer : public QObject {
public:
    QuestionAnswerer(MainWindow& window, QStringList answers)
        : dialog_(window.questionDialog()), answers_(std::move(answers)) {
        dialog_.installEventFilter(this);
    }

    std::function<void(QuestionDialog&)> whileOpen;  // a look at the dialog before the answer
    QStringList titles, verdicts, questions;
    bool okFocused = true;
    bool yesNo = true;  // every condition answered by its choices

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Show) return false;
        QTimer::singleShot(0, this, [this] {
            if (whileOpen) whileOpen(dialog_);
            titles << dialog_.windowTitle();
            questions << find<QLabel>(dialog_, names::questionText)->text();
            auto* box = find<QLineEdit>(dialog_, names::answerBox);
            const QString answer = answers_.isEmpty() ? QString() : answers_.takeFirst();
            if (answer == "да" || answer == "нет") {
                // The choices stand in the box's place, the keyboard on "Да".
                yesNo = yesNo && !box->isVisible() &&
                        dialog_.focusWidget() == find<QWidget>(dialog_, names::yesButton);
                if (answer == "нет") QTest::keyClick(dialog_.focusWidget(), Qt::Key_Tab);
                QTest::keyClick(dialog_.focusWidget(), Qt::Key_Return);
            } else if (answer.isEmpty()) {
                QTest::keyClick(box, Qt::Key_Escape);
            } else {
                testkit::typeText(box, answer);
                QTest::keyClick(box, Qt::Key_Return);
            }
            verdicts << find<QLabel>(dialog_, names::verdict)->text();
            // The verdict hands the keyboard to OK: Enter closes the dialog.
            okFocused = okFocused &&
                        dialog_.focusWidget() == find<QWidget>(dialog_, names::questionOkButton);
            QTest::keyClick(dialog_.focusWidget(), Qt::Key_Return);
        });
        return false;
    }

private:
    QuestionDialog& dialog_;
    QStringList answers_;
};

}  // namespace

class QuestionDialogTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { prepareApplication(); }
    void init() { QVERIFY((window = testkit::openMainWindow())); }
    void cleanup() { window.reset(); }

    // A whole run by keyboard in question mode: a right answer, a wrong one and "I don't know";
    // the dialog beside the listing and clear of the cells; the score after the run, in the task
    // strip, to a screen reader and in the trace table.
    void wholeRunByKeyboard() {
        QPushButton* quiz = testkit::button(*window, Button::Quiz);
        QVERIFY(!quiz->isChecked());
        QVERIFY(!quiz->icon().isNull());
        quiz->setFocus();
        QTest::keyClick(quiz, Qt::Key_Space);
        QVERIFY(quiz->isChecked());
        QVERIFY(window->demonstration().state().isQuestionMode());

        testkit::DialogAnswerer learner(*window, "5", "7");
        QuestionAnswerer answerer(*window, {"5", "5", ""});
        const auto clear = [this](const QWidget& dialog, const QString& name) {
            const QWidget* widget = find<QWidget>(*window, name);
            const QRect area(widget->mapToGlobal(QPoint(0, 0)), widget->size());
            return !dialog.frameGeometry().intersects(area);
        };
        bool placed = true, named = true;
        answerer.whileOpen = [&](QuestionDialog& dialog) {
            placed = placed && clear(dialog, names::codeColumn);
            for (const Cell cell : {X, Y, T}) placed = placed && clear(dialog, names::cell(cell));
            named = named &&
                    QAccessible::queryAccessibleInterface(find<QLineEdit>(dialog, names::answerBox))
                            ->text(QAccessible::Name) ==
                        find<QLabel>(dialog, names::questionText)->text();
        };
        auto* score = find<QLabel>(*window, names::scoreLabel);
        QTest::keyClick(window.get(), Qt::Key_PageDown);  // Start
        while (!window->demonstration().isIdle()) {
            QVERIFY(!score->isVisible());
            QTest::keyClick(window.get(), Qt::Key_PageDown);
            QVERIFY(testkit::settle(*window));
        }
        QCOMPARE(answerer.titles,
                 (QStringList{"Вопрос: t := x", "Вопрос: x := y", "Вопрос: y := t"}));
        QCOMPARE(answerer.verdicts,
                 (QStringList{"Верно!", "Неверно: в X будет 7.", "Неверно: в Y будет 5."}));
        QVERIFY(placed);
        QVERIFY(named);
        QVERIFY(answerer.okFocused);
        QCOMPARE(find<QPlainTextEdit>(*window, names::console)->toPlainText(),
                 QString("Введите x и y: 5 7\nНовые x и y: 7 5\nПрограмма закончена..."));
        QVERIFY(score->isVisible());
        QCOMPARE(score->text(), QString("Верных ответов: 1 из 3"));
        QCOMPARE(window->lastAnnouncement(),
                 QString("Программа закончена... Верных ответов: 1 из 3."));
        // Whole, at the right end of the button strip, clear of the buttons and above the
        // program's short line.
        QCOMPARE(score->parentWidget()->objectName(), QString(names::buttonStrip));
        const int scoreEnds = score->x() + score->fontMetrics().horizontalAdvance(score->text());
        QVERIFY(scoreEnds <= score->geometry().right());
        QVERIFY(score->x() > testkit::button(*window, Button::Quiz)->geometry().right());
        QVERIFY(score->geometry().bottom() < find<QLabel>(*window, names::hintLabel)->y());

        window->traceWindow().setOpen(true);
        const QAbstractItemModel& table = *find<QTableView>(*window, names::traceTable)->model();
        QCOMPARE(table.headerData(6, Qt::Horizontal).toString(), QString("Ответ"));
        QStringList answers;
        for (int row = 0; row < table.rowCount(); ++row)
            answers << table.index(row, 6).data().toString();
        QCOMPARE(answers, (QStringList{"", "", "5, верно", "5, неверно", "не знаю", ""}));

        // The next run begins without the score; question mode stays on.
        QTest::keyClick(window.get(), Qt::Key_PageDown);
        QVERIFY(!score->isVisible());
        QVERIFY(quiz->isChecked());
    }

    // In an automatic run the question holds the timer; Quiz cannot be switched meanwhile.
    void automaticRun() {
        testkit::DialogAnswerer learner(*window, "5", "7");
        QuestionAnswerer answerer(*window, {"5", "7", "5"});
        bool timerOff = true;
        auto* timer = find<QTimer>(*window, names::autoStepTimer);
        answerer.whileOpen = [&](QuestionDialog&) { timerOff = timerOff && !timer->isActive(); };
        QVERIFY(testkit::press(*window, Button::Quiz));
        QVERIFY(testkit::press(*window, Button::Auto));
        QVERIFY(!testkit::button(*window, Button::Quiz)->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(window->demonstration().isIdle(), 10000);
        QCOMPARE(answerer.titles.size(), 3);
        QVERIFY(timerOff);
        QCOMPARE(find<QLabel>(*window, names::scoreLabel)->text(),
                 QString("Верных ответов: 3 из 3"));
        verifyMirror(*window);
    }

    // A branch's condition is asked yes or no, by keyboard; the score counts it.
    void conditions() {
        auto* chooser = find<QComboBox>(*window, names::programChooser);
        chooser->setCurrentIndex(5);
        emit chooser->activated(5);
        testkit::DialogAnswerer learner(*window, "5", "7");
        QuestionAnswerer answerer(*window, {"да", "7"});
        QVERIFY(testkit::press(*window, Button::Quiz));
        QVERIFY(testkit::press(*window, Button::Start));
        while (!window->demonstration().isIdle()) QVERIFY(testkit::press(*window, Button::Next));
        QCOMPARE(answerer.questions,
                 (QStringList{"Условие a > b истинно?", "Что будет записано в M?"}));
        QCOMPARE(answerer.verdicts, (QStringList{"Неверно: a > b — ложь.", "Верно!"}));
        QVERIFY(answerer.yesNo);
        QVERIFY(answerer.okFocused);
        QCOMPARE(find<QLabel>(*window, names::scoreLabel)->text(),
                 QString("Верных ответов: 1 из 2"));
    }

    // Questions of the other types: a real answered with a decimal comma and compared as its cell
    // shows it, a string typed without its quotes.
    void otherTypes() {
        auto* chooser = find<QComboBox>(*window, names::programChooser);
        for (const auto& [lesson, input, answers, verdicts] :
             {std::tuple{12, QStringList{"3", "4", "4"}, QStringList{"3,666667"},
                         QStringList{"Верно!"}},
              std::tuple{13, QStringList{"Оля"}, QStringList{"Привет, Оля"},
                         QStringList{"Неверно: в hello будет 'Привет, Оля!'."}}}) {
            chooser->setCurrentIndex(lesson);
            emit chooser->activated(lesson);
            testkit::DialogAnswerer learner(*window, input);
            QuestionAnswerer answerer(*window, answers);
            if (!testkit::button(*window, Button::Quiz)->isChecked())
                QVERIFY(testkit::press(*window, Button::Quiz));
            QVERIFY(testkit::press(*window, Button::Start));
            while (!window->demonstration().isIdle())
                QVERIFY(testkit::press(*window, Button::Next));
            QCOMPARE(answerer.verdicts, verdicts);
        }
    }

    // A screen reader's toggle action on Quiz and Pause, which changes a button without a click,
    // presses them as a click does.
    void toggleActions() {
        const auto toggle = [this](Button which) {
            QAccessible::queryAccessibleInterface(testkit::button(*window, which))
                ->actionInterface()
                ->doAction(QAccessibleActionInterface::toggleAction());
            verifyMirror(*window);
        };
        const Demonstration& core = window->demonstration();
        toggle(Button::Quiz);
        QVERIFY(core.state().isQuestionMode());
        toggle(Button::Quiz);
        QVERIFY(!core.state().isQuestionMode());
        QVERIFY(testkit::press(*window, Button::Start));
        toggle(Button::Pause);
        QVERIFY(core.isAuto());
        toggle(Button::Pause);
        QVERIFY(!core.isAuto());
        QVERIFY(testkit::button(*window, Button::Pause)->isChecked());
    }

private:
    std::unique_ptr<MainWindow> window;
};

QTEST_MAIN(QuestionDialogTest)
#include "QuestionDialogTest.moc"
