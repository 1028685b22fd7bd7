/*
 * Drives the dialog that asks the learner for a read statement's values, by keys, mouse and
 * clipboard, and checks what it accepts, refuses and hands back. Each test gets a new dialog from
 * init, already shown with two boxes, and shares it with the helpers through the members; beeps
 * are counted in one variable that init sets to zero. Tests of a whole request hide that dialog
 * first and reopen it through the helper ask, which waits until values arrive or the window goes.
 * Because that helper blocks, the learner's actions must be queued on a zero timer before it is
 * called.
 */
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

#include "Beep.h"
#include "Fonts.h"
#include "InputDialog.h"
#include "Learner.h"
#include "ObjectNames.h"

using namespace swapdemo;
using testkit::find;

namespace {

// At namespace scope because the beep handler is a plain function with no object to count in. It
// is zeroed before each test and each data row, so expected counts are per row.
int beeps = 0;
void countBeep() { ++beeps; }

// The next control the keyboard reaches with Tab.
QWidget* nextFocus(QWidget* widget) {
    // The focus chain is a ring that also holds widgets which take no focus, such as labels, so
    // those are stepped over. Starting from a widget that takes focus, the loop must end, at the
    // latest back at that widget. Visibility is not looked at: a hidden box left in the chain
    // between the last row and OK would be returned and fail the comparison.
    QWidget* next = widget->nextInFocusChain();
    while (next->focusPolicy() == Qt::NoFocus) next = next->nextInFocusChain();
    return next;
}

}  // namespace

// One dialog at a time: init builds it, cleanup destroys it, and the box and button pointers are
// valid only between the two.
class InputDialogTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before the first init, so the fonts are registered and the beep handler is in
    // place before any dialog is built.
    void initTestCase() {
        registerFonts();
        setBeepHandler(&countBeep);
    }

    void init() {
        dialog = std::make_unique<InputDialog>();
        dialog->show();
        // Waits for the window to be on the screen, since the tests go on to check focus and send
        // keys and clicks.
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        xBox = find<QLineEdit>(*dialog, names::inputBox(0));
        yBox = find<QLineEdit>(*dialog, names::inputBox(1));
        ok = find<QPushButton>(*dialog, names::okButton);
        // Reset last, so that a beep made while the dialog opens is not counted against the test.
        beeps = 0;
    }

    // The boxes and the button go with the dialog; their pointers dangle until the next init finds
    // the new ones.
    void cleanup() { dialog.reset(); }

    void layout() {
        QCOMPARE(dialog->size(), QSize(325, 96));
        // Equal smallest and largest sizes mean that the window cannot be resized.
        QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
        QCOMPARE(dialog->windowTitle(), QString::fromUtf8("Введите х и y:"));
        // The letter after "Введите " (seven letters and a space, so index 8) is the Cyrillic х,
        // not the Latin x that looks the same.
        QCOMPARE(dialog->windowTitle().at(8), QChar(0x0445));
        QCOMPARE(dialog->font().family(), QString("Tahoma"));
        QCOMPARE(dialog->font().pixelSize(), 11);
        const struct {
            QString name;
            QRect geometry;
            QString text;
        } controls[] = {{names::inputLabel(0), {10, 11, 22, 29}, "X:"},
                        {names::inputLabel(1), {10, 54, 22, 29}, "Y:"},
                        {names::inputBox(0), {38, 8, 189, 37}, ""},
                        {names::inputBox(1), {38, 51, 189, 37}, ""},
                        {names::okButton, {242, 8, 73, 81}, "OK"}};
        for (const auto& control : controls) {
            auto* widget = find<QWidget>(*dialog, control.name);
            QCOMPARE(widget->geometry(), control.geometry);
            // Only labels have their text compared here; the text of OK is checked on its own
            // below.
            if (auto* label = qobject_cast<QLabel*>(widget)) QCOMPARE(label->text(), control.text);
            // The button is left out of the large font check: 24 pixels is for labels and boxes
            // only.
            if (qobject_cast<QPushButton*>(widget) == nullptr) {
                QCOMPARE(widget->font().family(), QString("Tahoma"));
                QCOMPARE(widget->font().pixelSize(), 24);
            }
        }
        // font() tells what was asked for, QFontInfo what is really used, so this fails if the
        // system puts another family in place of Tahoma.
        QCOMPARE(QFontInfo(xBox->font()).family(), QString("Tahoma"));
        QVERIFY(ok->isDefault());
        QVERIFY(!ok->icon().pixmap(24).isNull());
        QCOMPARE(ok->text(), QString("OK"));
        for (QLineEdit* box : {xBox, yBox}) QVERIFY(!box->acceptDrops());
        // Typing can begin at once in the first box, and Tab then goes X, Y, OK.
        QCOMPARE(QApplication::focusWidget(), xBox);
        QCOMPARE(nextFocus(xBox), yBox);
        QCOMPARE(nextFocus(yBox), ok);
    }

    // A read of one variable and one of five: a row each, labelled with its caption, the boxes
    // clear of the longest caption, OK as tall as all the rows; every box keeps the rules.
    void rowsForAnyRead_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("one") << "Введите n:" << QStringList{"N"};
        QTest::newRow("five") << "Введите a, b, c, d и e:" << QStringList{"A", "B", "C", "D", "E"};
        QTest::newRow("a long name") << "Введите n и total:" << QStringList{"N", "total"};
    }
    void rowsForAnyRead() {
        QFETCH(QString, title);
        QFETCH(QStringList, captions);
        dialog->hide();
        InputPrompt prompt{title.toStdString(), {}, {}};
        for (const QString& caption : captions) prompt.captions.push_back(caption.toStdString());
        std::vector<Value> got;
        // The checks sit in a lambda because a failed QVERIFY or QCOMPARE returns from the
        // function it is in. Here that leaves only the lambda, and the timer's code after the call
        // still closes the dialog.
        const auto check = [&](InputDialog* modal) {
            QVERIFY(modal);
            QCOMPARE(modal->windowTitle(), title);
            const int rows = int(captions.size());
            // Rows are 43 pixels apart: two rows give 10 + 86 = 96, the height that the layout
            // test expects, and OK is then 86 - 5 = 81 tall.
            QCOMPARE(modal->height(), 10 + 43 * rows);
            QCOMPARE(ok->geometry().top(), 8);
            QCOMPARE(ok->height(), 43 * rows - 5);
            // QRect::right() is the last pixel inside, one less than left plus width, hence the +
            // 1 before the margin of 10. With two short captions that is 242 + 73 + 10 = 325.
            QCOMPARE(modal->width(), ok->geometry().right() + 1 + 10);
            QWidget* previous = nullptr;
            for (int row = 0; row < rows; ++row) {
                auto* label = find<QLabel>(*modal, names::inputLabel(std::size_t(row)));
                auto* box = find<QLineEdit>(*modal, names::inputBox(std::size_t(row)));
                QVERIFY(label->isVisible() && box->isVisible());
                QCOMPARE(label->text(), captions[row] + ":");
                QCOMPARE(box->geometry().size(), QSize(189, 37));
                QCOMPARE(box->y(), 8 + 43 * row);
                QCOMPARE(box->x(), find<QLineEdit>(*modal, names::inputBox(0))->x());
                // The first check keeps the label's rectangle off the box, the next keeps its text
                // from needing more room than there is before the box. A long caption such as
                // "total" has to push the boxes right.
                QVERIFY(label->geometry().right() < box->x());
                QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <=
                        box->x() - label->x());
                // A gap of 15 between box and button: 38 + 189 + 15 = 242 in the two-row layout.
                QCOMPARE(ok->x(), box->geometry().right() + 1 + 15);
                QVERIFY(box->text().isEmpty());
                if (previous != nullptr) QCOMPARE(nextFocus(previous), box);
                previous = box;
            }
            QCOMPARE(nextFocus(previous), ok);
            // The row after the last must either not exist or be hidden. It matters for the read
            // of one variable, since the dialog started out with two boxes.
            QVERIFY(!modal->findChild<QLineEdit*>(names::inputBox(std::size_t(rows))) ||
                    !find<QLineEdit>(*modal, names::inputBox(std::size_t(rows)))->isVisible());
            // The rules in the last box: the key filter, and the close rule while it is empty.
            for (int row = 0; row + 1 < rows; ++row)
                QTest::keyClicks(find<QLineEdit>(*modal, names::inputBox(std::size_t(row))),
                                 QString::number(row + 1));
            auto* last = find<QLineEdit>(*modal, names::inputBox(std::size_t(rows - 1)));
            // Every other box is filled by now, so only the empty last one refuses the close. The
            // count below shows that this refusal makes no sound.
            QTest::keyClick(last, Qt::Key_Return);
            QVERIFY(modal->isVisible());
            // The letter is refused, the minus and the 9 go in, and the second minus is refused:
            // "-9" and two beeps.
            QTest::keyClicks(last, "a-9-");
            QCOMPARE(last->text(), QString("-9"));
            QCOMPARE(beeps, 2);
            QTest::mouseClick(ok, Qt::LeftButton);
        };
        // Queued before ask, which does not return until the dialog is answered; the timer fires
        // inside its wait.
        QTimer::singleShot(0, [&] {
            auto* modal = qobject_cast<InputDialog*>(QApplication::activeModalWidget());
            check(modal);
            // Closed whatever a check found, so that a failure does not leave the test waiting.
            if (modal != nullptr && modal->isVisible()) modal->done(QDialog::Accepted);
            // The dialog may refuse to close while a box is empty. Hiding it ends the wait in ask,
            // which also stops when the window is no longer visible.
            if (modal != nullptr && modal->isVisible()) modal->hide();
        });
        got = ask(prompt);
        // The values typed in check: 1, 2, 3, 4 and -9 for five captions, only -9 for one.
        std::vector<Value> expected;
        for (int row = 1; row < int(captions.size()); ++row) expected.push_back(row);
        expected.push_back(-9);
        QCOMPARE(got, expected);
    }

    // Each row gives the text typed first, the caret's place, and one key with its modifiers, then
    // the text and the number of beeps expected. An accepted key is silent; a refused one beeps
    // once and leaves the text alone.
    void keyFilter_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("caret");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("beeped");
        const int none = Qt::NoModifier, ctrl = Qt::ControlModifier;
        QTest::newRow("a") << "12" << 2 << int('a') << none << "12" << 1;
        QTest::newRow("+") << "12" << 2 << int('+') << none << "12" << 1;
        QTest::newRow(".") << "12" << 2 << int('.') << none << "12" << 1;
        QTest::newRow(",") << "12" << 2 << int(',') << none << "12" << 1;
        QTest::newRow("space") << "12" << 2 << int(' ') << none << "12" << 1;
        QTest::newRow("Cyrillic") << "12" << 2 << int(0x0445) << none << "12" << 1;
        QTest::newRow("Escape") << "12" << 2 << int(Qt::Key_Escape) << none << "12" << 1;
        QTest::newRow("Ctrl+V") << "12" << 2 << int(Qt::Key_V) << ctrl << "12" << 1;
        QTest::newRow("Ctrl+X") << "12" << 0 << int(Qt::Key_X) << ctrl << "12" << 1;
        QTest::newRow("Ctrl+Z") << "12" << 2 << int(Qt::Key_Z) << ctrl << "12" << 1;
        QTest::newRow("Ctrl+A") << "12" << 2 << int(Qt::Key_A) << ctrl << "12" << 1;
        QTest::newRow("Ctrl+Backspace, DEL")
            << "12" << 2 << int(Qt::Key_Backspace) << ctrl << "12" << 1;
        QTest::newRow("Ctrl+Enter, line feed")
            << "12" << 2 << int(Qt::Key_Return) << ctrl << "12" << 1;
        // A minus goes in only at the very start and only if there is none yet. Digits go in
        // anywhere, even before the minus, so "3-5" can be typed.
        QTest::newRow("minus in empty") << "" << 0 << int('-') << none << "-" << 0;
        QTest::newRow("second minus") << "-" << 1 << int('-') << none << "-" << 1;
        QTest::newRow("second minus at start") << "-5" << 0 << int('-') << none << "-5" << 1;
        QTest::newRow("minus after 12") << "12" << 2 << int('-') << none << "12" << 1;
        QTest::newRow("minus before 12") << "12" << 0 << int('-') << none << "-12" << 0;
        QTest::newRow("digit before minus") << "-5" << 0 << int('3') << none << "3-5" << 0;
        QTest::newRow("digit") << "12" << 1 << int('7') << none << "172" << 0;
        QTest::newRow("Backspace") << "12" << 2 << int(Qt::Key_Backspace) << none << "1" << 0;
        QTest::newRow("Delete") << "12" << 0 << int(Qt::Key_Delete) << none << "2" << 0;
        QTest::newRow("Home, then minus") << "12" << 2 << int(Qt::Key_Home) << none << "12" << 0;
    }
    void keyFilter() {
        QFETCH(QString, before);
        QFETCH(int, caret);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, after);
        QFETCH(int, beeped);
        // Something to paste, so that a Ctrl+V let through would show up as a changed text.
        QApplication::clipboard()->setText("99");
        QTest::keyClicks(xBox, before);  // typed, so that Ctrl+Z would have something to undo
        // The starting text must itself pass the filter, or the count after the key would be
        // wrong.
        QCOMPARE(beeps, 0);
        xBox->setCursorPosition(caret);
        const auto mods = Qt::KeyboardModifiers(modifiers);
        // Three ways to send a key. Plain printable ASCII goes as a character; the Cyrillic letter
        // has no key code here and goes as text with an unknown key; the rest go as Qt key codes.
        // Qt::Key_V is also in the ASCII range, but comes with Ctrl and so takes the last way.
        if (key < 0x80 && key >= 0x20 && mods == Qt::NoModifier)
            QTest::keyClick(xBox, char(key));
        else if (key >= 0x80 && key < 0x1000)
            QTest::sendKeyEvent(QTest::Click, xBox, Qt::Key_unknown, QString(QChar(key)), mods);
        else
            QTest::keyClick(xBox, Qt::Key(key), mods);
        QCOMPARE(xBox->text(), after);
        QCOMPARE(beeps, beeped);
        // Tells a refused Ctrl+A from one let through, which would leave the text the same but
        // selected.
        QVERIFY(!xBox->hasSelectedText());
        QVERIFY(dialog->isVisible());
    }

    void caretMovesThenMinus() {
        QTest::keyClicks(xBox, "12");
        QTest::keyClick(xBox, Qt::Key_Home);
        QTest::keyClick(xBox, '-');
        QCOMPARE(xBox->text(), QString("-12"));
        QTest::keyClick(xBox, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), yBox);
        // The letter in the middle is dropped with a beep and typing goes on after it, which
        // leaves "-40".
        QTest::keyClicks(yBox, "-4a0");
        QCOMPARE(yBox->text(), QString("-40"));
        QCOMPARE(beeps, 1);
    }

    // With a selection, the place of a minus is judged by where the selection starts, not by the
    // length of the text.
    void selectionStartDecidesMinus() {
        xBox->setText("123");
        xBox->setSelection(3, -3);  // caret at 0, selection from 0
        // The selection covers the whole text from 0, so the minus replaces it all.
        QTest::keyClick(xBox, '-');
        QCOMPARE(xBox->text(), QString("-"));
        yBox->setText("123");
        yBox->setSelection(1, 2);  // selection starts at 1
        // Refused, since the minus would land after the 1. The selected "23" must stay: a refused
        // key does not delete what it would have replaced.
        QTest::keyClick(yBox, '-');
        QCOMPARE(yBox->text(), QString("123"));
        QCOMPARE(beeps, 1);
    }

    // The dialog closes only when both boxes hold something, whichever way it is asked to. A
    // refused close is silent, while Escape in a box beeps as a refused key.
    void closeRule() {
        QTest::keyClicks(xBox, "5");
        QTest::mouseClick(ok, Qt::LeftButton);
        QVERIFY(dialog->isVisible());
        QCOMPARE(beeps, 0);
        QCOMPARE(dialog->typed().at(0), 5);  // converted even though the close was refused
        QCOMPARE(dialog->typed().at(1), 0);

        dialog->close();  // the close box
        QVERIFY(dialog->isVisible());

        QTest::keyClick(xBox, Qt::Key_Escape);
        QTest::keyClick(ok, Qt::Key_Escape);
        QVERIFY(dialog->isVisible());

        QTest::keyClicks(yBox, "-7");
        QTest::keyClick(yBox, Qt::Key_Escape);
        QVERIFY(dialog->isVisible());
        QCOMPARE(beeps, 2);  // Escape in the two boxes; none on the button
        dialog->close();
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->typed().at(0), 5);
        QCOMPARE(dialog->typed().at(1), -7);
        // The close box counts as accepting, not as cancelling, once the values are there.
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
    }

    void closeWays_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("OK") << "ok";
        QTest::newRow("Enter") << "enter";
        QTest::newRow("close box") << "close";
        QTest::newRow("accept") << "accept";
    }
    void closeWays() {
        QFETCH(QString, way);
        struct Case {
            QString x, y;
            int vx, vy;
        };
        // A box need only hold something to let the dialog close. A lone minus converts to 0,
        // leading zeros are dropped, and 2147483648, one past the largest 32-bit integer, also
        // gives 0.
        const Case cases[] = {{"5", "7", 5, 7}, {"-", "-", 0, 0}, {"007", "2147483648", 7, 0}};
        for (const Case& c : cases) {
            // The same dialog is used for all the cases, so showing it again must empty the boxes.
            // Otherwise the "-" of the second case would follow the 5 of the first and be refused.
            if (!dialog->isVisible()) dialog->show();
            QTest::keyClicks(xBox, c.x);
            QTest::keyClicks(yBox, c.y);
            if (way == "ok")
                QTest::mouseClick(ok, Qt::LeftButton);
            else if (way == "enter")
                QTest::keyClick(yBox, Qt::Key_Return);
            else if (way == "close")
                dialog->close();
            else
                dialog->accept();
            QVERIFY2(!dialog->isVisible(), qPrintable(c.x + " " + c.y));
            QCOMPARE(dialog->typed().at(0), c.vx);
            QCOMPARE(dialog->typed().at(1), c.vy);
        }
        QCOMPARE(beeps, 0);
    }

    // Up to 1,000 characters, typed or pasted; past that, a key or a paste is refused whole with
    // a beep, and a paste of millions of digits costs no more than a short one.
    void lengthCap() {
        const QString full(1000, '7');
        // Starts one character short of the limit: the first key fills the box, the second is
        // refused.
        xBox->setText(full.left(999));
        QTest::keyClick(xBox, '1');
        QCOMPARE(xBox->text().size(), 1000);
        QTest::keyClick(xBox, '2');
        QCOMPARE(xBox->text().size(), 1000);
        QCOMPARE(beeps, 1);

        QApplication::clipboard()->setText(QString(5'000'000, '9'));
        // Shift+Insert is the paste key here, as keyFilter expects Ctrl+V to be refused in these
        // boxes. The oversized paste leaves the box empty and is not cut down to 1,000.
        QTest::keyClick(yBox, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(yBox->text(), QString());
        QCOMPARE(beeps, 2);
        // Exactly 1,000 characters still fit, so the limit itself is allowed.
        QApplication::clipboard()->setText(full);
        QTest::keyClick(yBox, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(yBox->text(), full);
        yBox->setSelection(0, 1);  // what replaces the selection may fill the box again
        QApplication::clipboard()->setText("5");
        QTest::keyClick(yBox, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(yBox->text(), "5" + full.mid(1));
        QCOMPARE(beeps, 2);
    }

    // Dragged text is not dropped into a box: the boxes take text by typing and pasting only.
    void dropsRefused() {
        QMimeData data;
        data.setText("99");
        // A widget gets the drop only if it accepts the drag's entry, so refusing this event is
        // enough to keep the text out.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(xBox, &enter);
        QVERIFY(!enter.isAccepted());
        QCOMPARE(xBox->text(), QString());
    }

    // A new request starts with nothing that Undo in the box's menu could bring back.
    void undoFindsNothingOfTheLastRequest() {
        QTest::keyClicks(xBox, "12");
        QTest::keyClicks(yBox, "34");
        QTest::mouseClick(ok, Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        for (QLineEdit* box : {xBox, yBox}) {
            QCOMPARE(box->text(), QString());
            // The caller owns the menu that createStandardContextMenu returns. It is made after
            // the dialog is shown again, so its Undo reflects the new request.
            std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
            QAction* undo = nullptr;
            // Matched by the start only, since Qt may add the shortcut after the name.
            for (QAction* action : menu->actions())
                if (action->text().startsWith("&Undo")) undo = action;
            QVERIFY(undo);
            QVERIFY(!undo->isEnabled());
            undo->trigger();
            QCOMPARE(box->text(), QString());
        }
    }

    // The read statement's request, through the real modal loop, twice.
    void modalRequest() {
        dialog->hide();
        bool emptyOnShow = false;
        const auto answer = [&](const QString& x, const QString& y) {
            // The texts are copied because the timer fires after answer has returned; emptyOnShow
            // belongs to the test, which is still waiting in ask, so a reference will do.
            QTimer::singleShot(0, [&, x, y] {
                auto* modal = qobject_cast<InputDialog*>(QApplication::activeModalWidget());
                QVERIFY(modal);
                // Taken before any key is sent. On the second request it shows that the 5 and 7 of
                // the first are gone and that focus is back in the first box.
                emptyOnShow = modal->typed().at(0) == 0 && modal->typed().at(1) == 0 &&
                              xBox->text().isEmpty() && yBox->text().isEmpty() &&
                              modal->focusWidget() == xBox;
                QTest::keyClicks(xBox, x);
                QTest::keyClick(xBox, Qt::Key_Return);  // refused: y is still empty
                QVERIFY(modal->isVisible());
                QTest::keyClicks(yBox, y);
                QTest::mouseClick(ok, Qt::LeftButton);
            });
        };
        answer("5", "7");
        const InputPrompt swap{"Введите \u0445 и y:", {"X", "Y"}, {}};
        std::vector<Value> got = ask(swap);
        QVERIFY(emptyOnShow);
        QCOMPARE(got, (std::vector<Value>{5, 7}));

        // The smallest and largest 32-bit integers must come through whole.
        answer("-2147483648", "2147483647");
        got = ask(swap);
        QVERIFY(emptyOnShow);
        // The smallest value is written as a difference because 2147483648 does not fit an int,
        // and the minus is applied only after the literal is read.
        QCOMPARE(got, (std::vector<Value>{-2147483647 - 1, 2147483647}));
    }

    // Each box takes what its variable's type takes, typed or pasted: a real with a decimal
    // comma, one character, a string that may stay empty.
    void boxesOfEachType() {
        dialog->hide();
        QTimer::singleShot(0, [&] {
            auto* modal = qobject_cast<InputDialog*>(QApplication::activeModalWidget());
            QVERIFY(modal);
            const auto box = [&](std::size_t row) {
                return find<QLineEdit>(*modal, names::inputBox(row));
            };
            // The comma goes in as the decimal sign and the full stop after it is refused, so the
            // value is -2.5. The z below is refused too, as that box already has its one
            // character, which makes two beeps.
            QTest::keyClicks(box(0), "-2,5.");
            testkit::typeText(box(1), "яz");
            testkit::typeText(box(2), "мир да");
            QTest::keyClick(box(2), Qt::Key_Return);
            QVERIFY(modal->isVisible());  // the last character's box is empty
            QCOMPARE(beeps, 2);
            // Ctrl+V pastes what the box's type takes, and no more.
            QApplication::clipboard()->setText(" и мы\n");
            // Unlike the integer boxes of keyFilter, this one takes Ctrl+V. The line feed at the
            // end does not reach the value: the string comes back as "мир да и мы".
            QTest::keyClick(box(2), Qt::Key_V, Qt::ControlModifier);
            QApplication::clipboard()->setText("ab");
            // Two characters are too many for a box of one, so the paste is refused whole, with
            // the third beep. The box stays empty and takes the Q next.
            QTest::keyClick(box(3), Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(beeps, 3);
            QApplication::clipboard()->setText("Q");
            QTest::keyClick(box(3), Qt::Key_V, Qt::ControlModifier);
            QTest::mouseClick(ok, Qt::LeftButton);
        });
        // The types go with the captions by position. The other prompts in these tests leave the
        // list empty and get integers.
        const std::vector<Value> got = ask({"Введите r, c, s и d:",
                                            {"R", "C", "S", "D"},
                                            {Type::Real, Type::Char, Type::String, Type::Char}});
        QCOMPARE(got, (std::vector<Value>{-2.5, Value::character(U'я'), Value::text(U"мир да и мы"),
                                          Value::character(U'Q')}));
    }

private:
    // Opens the dialog and waits until it hands back what was typed.
    std::vector<Value> ask(const InputPrompt& prompt) {
        // Empty until the signal comes, which keeps "not answered yet" apart from any list of
        // values.
        std::optional<std::vector<Value>> given;
        // Connected before the dialog is opened, so that the answer cannot be missed.
        const QMetaObject::Connection connection =
            connect(dialog.get(), &InputDialog::valuesGiven,
                    [&given](const std::vector<Value>& values) { given = values; });
        dialog->ask(prompt);
        // The deadline only bounds a hang.
        if (!QTest::qWaitFor([&] { return given.has_value() || !dialog->isVisible(); }, 20000))
            qWarning("the dialog neither closed nor answered");
        // The lambda holds a reference to a local variable, and the dialog outlives this call.
        // Left connected, the next request would write to a variable that no longer exists.
        disconnect(connection);
        // A dialog that closed without answering gives an empty list, which fails the caller's
        // comparison.
        return given.value_or(std::vector<Value>{});
    }

    // Owns the window and, through it, the three controls below.
    std::unique_ptr<InputDialog> dialog;
    QLineEdit* xBox = nullptr;
    QLineEdit* yBox = nullptr;
    QPushButton* ok = nullptr;
};

// Makes a full QApplication, which the widgets, focus and clipboard need.
QTEST_MAIN(InputDialogTest)
#include "InputDialogTest.moc"
