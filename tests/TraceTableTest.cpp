#include <qpa/qplatformwindow.h>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QMimeData>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <cmath>
#include <functional>
#include <memory>

#include "Application.h"
#include "ProgramSource.h"
#include "TraceWindow.h"
#include "WindowChecks.h"

using namespace swapdemo;
using testkit::find;

namespace {

// The whole run of the swap through a third variable with 5 and 7, as copied.
const QString wholeRun = QStringLiteral(
    "Шаг\tСтрока\tОператор\tX\tY\tT\tЭкран\n"
    "1\t5\twrite('Введите x и y: ')\t?\t?\t?\tВведите x и y: \n"
    "2\t6\treadln(x, y)\t5\t7\t?\t5 7\n"
    "3\t7\tt := x\t5\t7\t5\t\n"
    "4\t8\tx := y\t7\t7\t5\t\n"
    "5\t9\ty := t\t7\t5\t5\t\n"
    "6\t10\twriteln('Новые x и y: ',x,' ',y)\t7\t5\t5\tНовые x и y: 7 5\n");

}  // namespace

class TraceTableTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { prepareApplication(); }
    void init() { QVERIFY((window = testkit::openMainWindow())); }
    void cleanup() { window.reset(); }

    // Page Up and Backspace step back, as the button does, and a screen reader hears where the
    // run is back to; Back cannot undo the run's first statement.
    void stepBackByKey() {
        testkit::DialogAnswerer learner(*window, "5", "7");
        QPushButton* back = testkit::button(*window, Button::Back);
        QVERIFY(!back->isEnabled());
        QVERIFY(testkit::press(*window, Button::Start));
        for (int i = 0; i < 3; ++i) QVERIFY(testkit::press(*window, Button::Next));
        QCOMPARE(window->demonstration().nextStep(), 4u);
        const struct {
            Qt::Key key;
            std::size_t nextStep;
            const char* said;
        } steps[] = {
            {Qt::Key_PageUp, 3, "Назад: строка 8, x := y"},
            {Qt::Key_Backspace, 2, "Назад: строка 7, t := x"},
            {Qt::Key_PageUp, 1, "Назад: строка 6, readln(x, y)"},
            {Qt::Key_PageUp, 1, "Назад: строка 6, readln(x, y)"},  // nothing more to undo
        };
        for (const auto& step : steps) {
            QTest::keyClick(testkit::button(*window, Button::Next), step.key);
            QCOMPARE(window->demonstration().nextStep(), step.nextStep);
            QCOMPARE(window->lastAnnouncement(), QString(step.said));
            verifyMirror(*window);
        }
        QVERIFY(!back->isEnabled());
        // Next asks for the numbers again.
        QVERIFY(testkit::press(*window, Button::Next));
        QCOMPARE(learner.answered(), 2);
        // After the end, Back reopens the run by hand at its last statement.
        while (!window->demonstration().isIdle()) QVERIFY(testkit::press(*window, Button::Next));
        QTest::mouseClick(back, Qt::LeftButton);
        QCOMPARE(window->lastAnnouncement(), QString("Назад: строка 11, end."));
        QCOMPARE(window->demonstration().state().highlightedLine(), 10);
        verifyMirror(*window);
    }

    // The table opens in a window of its own, built then, without taking the keyboard: the
    // demonstration's window keeps its size and the focus. Closed by the button, by Escape or
    // the close box in the table, and by Ctrl+T; F6 goes to the table and back.
    void windowOfItsOwn() {
        QVERIFY(!window->findChild<QWidget*>(names::traceWindow));
        auto* toggle = find<QPushButton>(*window, names::tableButton);
        QVERIFY(!toggle->isChecked());
        const auto nativeSize = [this] {
            return window->windowHandle()->handle()->geometry().size();
        };
        const QSize before = nativeSize();
        auto* start = testkit::button(*window, Button::Start);
        start->setFocus();

        QTest::keyClick(start, Qt::Key_T, Qt::ControlModifier);
        QVERIFY(toggle->isChecked());
        auto* tableWindow = find<QWidget>(*window, names::traceWindow);
        QVERIFY(tableWindow->isWindow());
        QTRY_VERIFY(tableWindow->isVisible());
        QCOMPARE(tableWindow->windowTitle(), QString("Таблица трассировки"));
        auto* table = find<QTableView>(*tableWindow, names::traceTable);
        QCOMPARE(table->geometry(), tableWindow->rect());
        QCOMPARE(window->size(), QSize(882, 541));
        QCOMPARE(nativeSize(), before);
        QCOMPARE(QApplication::focusWidget(), start);

        QTest::keyClick(start, Qt::Key_F6);
        QTRY_COMPARE(QApplication::focusWidget(), table);
        QTest::keyClick(table, Qt::Key_F6);
        QTRY_COMPARE(QApplication::focusWidget(), start);

        const struct {
            const char* how;
            std::function<void()> close;
        } closings[] = {
            {"Return on the button",
             [&] {
                 toggle->setFocus();
                 QTest::keyClick(toggle, Qt::Key_Return);
             }},
            {"Escape in the table", [&] { QTest::keyClick(table, Qt::Key_Escape); }},
            {"Ctrl+T in the table",
             [&] { QTest::keyClick(table, Qt::Key_T, Qt::ControlModifier); }},
            {"the close box", [&] { tableWindow->close(); }},
            {"Ctrl+T in the window",
             [&] { QTest::keyClick(start, Qt::Key_T, Qt::ControlModifier); }},
        };
        for (const auto& closing : closings) {
            if (!tableWindow->isVisible()) QTest::mouseClick(toggle, Qt::LeftButton);
            QVERIFY2(tableWindow->isVisible(), closing.how);
            closing.close();
            QVERIFY2(!tableWindow->isVisible(), closing.how);
            QVERIFY2(!toggle->isChecked(), closing.how);
            QCOMPARE(nativeSize(), before);
        }
    }

    // A row per executed statement in the colours of the cells, the current one highlighted;
    // Back removes the last row; the copy is the whole table as text and as HTML.
    void rowsColoursAndCopy() {
        testkit::DialogAnswerer learner(*window, "5", "7");
        window->traceWindow().setOpen(true);
        auto* table = find<QTableView>(*window, names::traceTable);
        const QAbstractItemModel& model = *table->model();
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(testkit::press(*window, Button::Start));
        for (int i = 0; i < 3; ++i) QVERIFY(testkit::press(*window, Button::Next));
        QCOMPARE(model.rowCount(), 4);
        // A screen reader's table in a window of its own, with the step as the row's header.
        QAccessibleInterface* window_ = QAccessible::queryAccessibleInterface(table->window());
        QCOMPARE(window_->text(QAccessible::Name), QString("Таблица трассировки"));
        std::function<QAccessibleInterface*(QAccessibleInterface*)> findTable =
            [&](QAccessibleInterface* at) -> QAccessibleInterface* {
            if (at->role() == QAccessible::Table) return at;
            for (int i = 0; i < at->childCount(); ++i)
                if (QAccessibleInterface* found = findTable(at->child(i))) return found;
            return nullptr;
        };
        QAccessibleInterface* found = findTable(window_);
        QVERIFY(found);
        QCOMPARE(found->text(QAccessible::Name), QString("Таблица трассировки"));
        QAccessibleTableInterface* grid = found->tableInterface();
        QCOMPARE(grid->rowCount(), 4);
        QCOMPARE(grid->cellAt(3, 1)->text(QAccessible::Name), QString("x := y"));
        QCOMPARE(grid->rowDescription(3), QString("4"));
        QCOMPARE(grid->columnDescription(4), QString("T"));

        // Row 4, x := y, the current statement: X written, Y read, T neither; the line and the
        // statement on the listing's yellow; the painted cells show it.
        const QColor yellow = rgb(0xFFFF00), orange = rgb(0xFFC280), white = rgb(0xFFFFFF);
        const QColor expected[] = {yellow, yellow, yellow, orange, white, white};
        QTest::qWait(50);
        const QImage picture = table->viewport()->grab().toImage();
        const qreal ratio = picture.devicePixelRatio();
        for (int column = 0; column < 6; ++column) {
            const QRect cell = table->visualRect(model.index(3, column));
            const QPoint corner = ((cell.topLeft() + QPoint(2, 2)) * ratio);
            QCOMPARE(picture.pixelColor(corner), expected[column]);
        }
        // The row before is no longer current.
        QCOMPARE(model.index(2, 1).data(Qt::BackgroundRole), QVariant());

        QVERIFY(testkit::press(*window, Button::Back));
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.index(2, 1).data(Qt::BackgroundRole).value<QColor>(), yellow);

        while (!window->demonstration().isIdle()) QVERIFY(testkit::press(*window, Button::Next));
        QCOMPARE(model.rowCount(), 6);
        // Ended: no row is current.
        for (int row = 0; row < 6; ++row)
            QCOMPARE(model.index(row, 1).data(Qt::BackgroundRole), QVariant());

        QApplication::clipboard()->clear();
        table->setFocus();
        QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
        const QMimeData* copied = QApplication::clipboard()->mimeData();
        QCOMPARE(copied->text(), wholeRun);
        const QString html = copied->html();
        QVERIFY(html.startsWith("<table"));
        QCOMPARE(html.count("<tr>"), 7);
        QVERIFY(
            html.contains("<tr><th>Шаг</th><th>Строка</th><th>Оператор</th><th>X</th>"
                          "<th>Y</th><th>T</th><th>Экран</th></tr>"));
        QVERIFY(
            html.contains("<tr><th>4</th><td>8</td><td>x := y</td>"
                          "<td style=\"background-color:#ffff00\">7</td>"
                          "<td style=\"background-color:#ffc280\">7</td><td>5</td><td></td>"
                          "</tr>"));
    }

    // In detail mode, a row whose statement was taken apart carries its chain, in the copy too;
    // the others as before.
    void chains() {
        auto* chooser = find<QComboBox>(*window, names::programChooser);
        chooser->setCurrentIndex(3);
        emit chooser->activated(3);
        QTest::keyClick(window.get(), Qt::Key_D, Qt::ControlModifier);
        testkit::DialogAnswerer learner(*window, QStringList{"472"});
        window->traceWindow().setOpen(true);
        auto* table = find<QTableView>(*window, names::traceTable);
        QVERIFY(testkit::press(*window, Button::Start));
        while (!window->demonstration().isIdle()) QVERIFY(testkit::press(*window, Button::Next));
        const QAbstractItemModel& model = *table->model();
        QStringList statements;
        for (int row = 0; row < model.rowCount(); ++row)
            statements << model.index(row, 1).data().toString();
        QCOMPARE(statements, (QStringList{
                                 "write('Введите трёхзначное число: ')",
                                 "readln(n)",
                                 "a := n div 100: 472 div 100 = 4",
                                 "b := n div 10 mod 10: 472 div 10 mod 10 = 47 mod 10 = 7",
                                 "c := n mod 10: 472 mod 10 = 2",
                                 "s := a + b + c: 4 + 7 + 2 = 11 + 2 = 13",
                                 "writeln('Сумма цифр: ', s)",
                             }));
        table->setFocus();
        QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
        QVERIFY(QApplication::clipboard()->mimeData()->text().contains(
            "\tb := n div 10 mod 10: 472 div 10 mod 10 = 47 mod 10 = 7\t"));
    }

    // A program that branches gains the column "Условие", its branches' rows the value.
    void conditionColumn() {
        QTemporaryDir folder;
        QFile file(folder.filePath("larger.pas"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(
            "var a, b, m: integer;\nbegin\n  readln(a, b);\n  if a > b then m := a else "
            "m := b;\n  writeln(m)\nend.\n");
        file.close();
        QVERIFY(window->programSource().open(file.fileName()));
        testkit::DialogAnswerer learner(*window, "5", "7");
        window->traceWindow().setOpen(true);
        QVERIFY(testkit::press(*window, Button::Start));
        while (!window->demonstration().isIdle()) QVERIFY(testkit::press(*window, Button::Next));
        auto* table = find<QTableView>(*window, names::traceTable);
        table->setFocus();
        QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->mimeData()->text(),
                 QString("Шаг\tСтрока\tОператор\tA\tB\tM\tЭкран\tУсловие\n"
                         "1\t3\treadln(a, b)\t5\t7\t?\t5 7\t\n"
                         "2\t4\tif a > b then\t5\t7\t?\t\tложь\n"
                         "3\t4\tm := b\t5\t7\t7\t\t\n"
                         "4\t5\twriteln(m)\t5\t7\t7\t7\t\n"));
    }

    // The program's variables are the columns: no T for a program that does not declare it.
    void columnsFollowTheProgram() {
        window->traceWindow().setOpen(true);
        auto* table = find<QTableView>(*window, names::traceTable);
        QCOMPARE(table->model()->columnCount(), 6);
        auto* chooser = find<QComboBox>(*window, names::programChooser);
        chooser->setCurrentIndex(1);
        emit chooser->activated(1);
        QCOMPARE(table->model()->columnCount(), 5);
        QCOMPARE(table->model()->headerData(3, Qt::Horizontal).toString(), QString("Y"));

        // A routine's variables under its name, their rows those of the call under way.
        QVERIFY(window->programSource().open(SWAPDEMO_SOURCE_EXAMPLES "/factorial.pas"));
        QStringList headers;
        for (int column = 0; column < table->model()->columnCount(); ++column)
            headers << table->model()->headerData(column, Qt::Horizontal).toString();
        QCOMPARE(headers, (QStringList{"Строка", "Оператор", "Глубина", "N", "fact: k",
                                       "fact: результат", "Экран", "Условие"}));
        testkit::DialogAnswerer learner(*window, QStringList{"3"});
        QVERIFY(testkit::press(*window, Button::Start));
        QVERIFY(testkit::press(*window, Button::Next));
        window->demonstration().stepInto();
        QTRY_COMPARE(table->model()->rowCount(), 3);
        QCOMPARE(table->model()->index(2, 1).data().toString(), QString("вызов fact(3)"));
        QCOMPARE(table->model()->index(2, 4).data().toString(), QString("3"));
        QCOMPARE(table->model()->index(1, 4).data().toString(), QString());
    }

private:
    std::unique_ptr<MainWindow> window;
};

QTEST_MAIN(TraceTableTest)
#include "TraceTableTest.moc"
