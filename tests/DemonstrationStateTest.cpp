/*
 * Checks two things without running a demonstration: the text and lesson data of the shipped
 * programs, and the state object's own operations on the highlighted line, the cells and the
 * console. The lesson checks compare whole listings or chosen lines, then walk a table in step
 * with the lesson list. The state checks go through OpenState, which opens the state's changing
 * operations to tests, and read results back through its public getters. Each test builds its own
 * state, so the tests share nothing and may run in any order. Number formatting is checked at the
 * ends of the int range.
 */
#include <QTest>

#include <climits>

#include "CoreFixture.h"
#include "language/Program.h"
#include "run/DemonstrationState.h"
#include "values/Decimal.h"

using namespace swapdemo;

namespace {

// Adds up notifications of every kind listed here into one total, so a test can tell one
// notification from none but not which kind arrived.
struct CountingObserver : StateObserver {
    void listingChanged() override { ++changes; }
    // The cell's place is left unnamed because only the total matters; a test that needs to know
    // which cell changed has to read the state.
    void cellChanged(Cell) override { ++changes; }
    void consoleChanged() override { ++changes; }
    void buttonsChanged() override { ++changes; }
    void runStateChanged() override { ++changes; }
    void programChanged() override { ++changes; }
    void historyChanged() override { ++changes; }
    int changes = 0;
};

}  // namespace

// Qt Test calls each private slot as a test of its own; a slot whose name ends in _data fills the
// table for the slot of the same name, which then runs once per row.
class DemonstrationStateTest : public QObject {
    Q_OBJECT

private slots:
    // The shipped programs' listings, as the learner reads them.
    void thePrograms() {
        const Program first = swapThroughThird();
        QCOMPARE(first.listing.size(), 11u);
        // The space after var is part of the expected text; the comparison is exact.
        QCOMPARE(first.listing[1], "var ");
        QCOMPARE(first.listing[2], "  x, y, t: integer;");
        // Latin x and y inside the Russian strings, so the listing reads as valid Pascal.
        QVERIFY(first.listing[4].find("'Введите x и y: '") != std::string::npos);
        QVERIFY(first.listing[9].find("'Новые x и y: ',x,' ',y") != std::string::npos);
        // Ten lines against the first program's eleven: two assignments stand where that one has
        // three. The whole vector is compared, so an added, lost or moved line fails as well as a
        // changed one.
        QCOMPARE(
            swapByTwoAssignments().listing,
            (std::vector<std::string>{"program lab;", "var ", "  x, y: integer;", "begin",
                                      "  write('Введите x и y: ');", "  readln(x, y);", "  x := y;",
                                      "  y := x;", "  writeln('Новые x и y: ',x,' ',y);", "end."}));
        // Eleven lines again, with arithmetic in place of t. From x = 2 and y = 3 the assignments
        // give x = 5, then y = 5 - 3 = 2, then x = 5 - 2 = 3; in another order they would not swap
        // the values.
        QCOMPARE(swapWithoutThird().listing,
                 (std::vector<std::string>{"program lab;", "var ", "  x, y: integer;", "begin",
                                           "  write('Введите x и y: ');", "  readln(x, y);",
                                           "  x := x + y;", "  y := x - y;", "  x := x - y;",
                                           "  writeln('Новые x и y: ',x,' ',y);", "end."}));
        // The list's entries in order: short line, task line, variables, the read's title.
        const struct {
            const char* description;
            const char* task;
            std::vector<std::string> variables;
            const char* inputTitle;
        } lessons[] = {
            {"Обмен через третью переменную",
             "Задание: обменять значения двух переменных.",
             {"x", "y", "t"},
             "Введите \u0445 и y:"},
            {"Обмен двумя присваиваниями",
             "Задание: обменять значения двух переменных.",
             {"x", "y"},
             "Введите \u0445 и y:"},
            {"Обмен без третьей переменной",
             "Задание: обменять значения двух переменных.",
             {"x", "y"},
             "Введите \u0445 и y:"},
            {"Сумма цифр трёхзначного числа",
             "Задание: найти сумму цифр трёхзначного числа.",
             {"n", "a", "b", "c", "s"},
             "Введите n:"},
            {"Секунды в часы, минуты и секунды",
             "Задание: перевести секунды в часы, минуты и секунды.",
             {"t", "h", "m", "s"},
             "Введите t:"},
            {"Наибольшее из двух чисел",
             "Задание: найти наибольшее из двух чисел.",
             {"a", "b", "m"},
             "Введите a и b:"},
            {"Чётное или нечётное", "Задание: узнать, чётное ли число.", {"n"}, "Введите n:"},
            {"Упорядочить два числа",
             "Задание: расположить два числа по возрастанию.",
             {"x", "y", "t"},
             "Введите x и y:"},
            {"Сумма чисел от 1 до n",
             "Задание: найти сумму чисел от 1 до n.",
             {"n", "i", "s"},
             "Введите n:"},
            {"Количество цифр числа",
             "Задание: сосчитать цифры целого числа.",
             {"n", "k"},
             "Введите n:"},
            {"Наибольший общий делитель",
             "Задание: найти наибольший общий делитель двух натуральных чисел.",
             {"a", "b"},
             "Введите a и b:"},
            {"Площадь круга",
             "Задание: найти площадь круга и длину окружности по радиусу.",
             {"r", "s", "l"},
             "Введите r:"},
            {"Средний балл",
             "Задание: найти средний балл по трём оценкам.",
             {"a", "b", "c", "s"},
             "Введите a, b и c:"},
            {"Приветствие",
             "Задание: спросить имя и поздороваться.",
             {"name", "hello"},
             "Введите name:"},
            {"Слово задом наперёд",
             "Задание: прочитать слово задом наперёд.",
             {"word", "back", "i"},
             "Введите word:"},
            {"Сумма элементов массива",
             "Задание: найти сумму элементов массива.",
             {"a", "i", "s"},
             "Введите a[i]:"},
            {"Наибольший элемент и его номер",
             "Задание: найти наибольший элемент массива и его номер.",
             {"a", "i", "k"},
             "Введите a[i]:"},
            {"Массив в обратном порядке",
             "Задание: переставить элементы массива в обратном порядке, не заводя второго "
             "массива.",
             {"a", "i", "t"},
             ""},
            {"Поиск числа в массиве",
             "Задание: найти в массиве заданное число.",
             {"a", "i", "x", "found"},
             "Введите x:"},
            {"Сортировка пузырьком",
             "Задание: упорядочить по возрастанию массив случайных чисел методом пузырька.",
             {"a", "i", "j", "t"},
             ""},
            {"Обмен в процедуре с var",
             "Задание: обменять значения двух переменных процедурой с параметрами-переменными.",
             {"x", "y"},
             "Введите x и y:"},
            {"Процедура без var: копии",
             "Задание: убедиться, что процедура без var меняет только свои копии значений.",
             {"x", "y"},
             "Введите x и y:"},
            {"Наибольшее из трёх: функция",
             "Задание: найти наибольшее из трёх чисел функцией, которая находит наибольшее из "
             "двух.",
             {"a", "b", "c"},
             "Введите a, b и c:"},
            {"Факториал: рекурсия",
             "Задание: вычислить факториал числа рекурсивной функцией: n! = n * (n - 1)!, 1! = 1.",
             {"n"},
             "Введите n:"},
            {"Ханойские башни",
             "Задание: переложить башню из трёх дисков с первого стержня на третий, по одному "
             "диску.",
             {},
             ""},
            {"Цифры числа: рекурсия",
             "Задание: вывести цифры числа рекурсивной процедурой: с вывода до вызова и после "
             "него.",
             {"n"},
             "Введите n:"},
            {"Таблица умножения в матрице",
             "Задание: заполнить матрицу таблицей умножения и вывести её.",
             {"a", "i", "j"},
             ""},
            {"Суммы строк матрицы",
             "Задание: ввести матрицу 3 на 4 и найти сумму каждой её строки.",
             {"m", "s", "i", "j"},
             "Введите m[i, j]:"},
            {"Калькулятор: выбор case",
             "Задание: калькулятор: два числа и знак действия между ними.",
             {"a", "b", "sign"},
             "Введите a:"},
            {"Ученики по оценкам: записи",
             "Задание: расставить учеников по убыванию оценки; ученик — запись из имени и оценки.",
             {"pupils", "t", "i", "j"},
             ""},
            {"Слова в текстовом файле",
             "Задание: записать стихи в текстовый файл, прочитать его и сосчитать строки и слова.",
             {"c", "lines", "count", "inWord"},
             ""},
        };
        // Must come before the loop: lessonCount() bounds the index into this table, and a
        // mismatch ends the test here instead of reading past the table's end. A new lesson
        // therefore needs an entry, at the same position as in the lesson list.
        QCOMPARE(std::size(lessons), lessonCount());
        for (std::size_t i = 0; i < lessonCount(); ++i) {
            const Program program = lessonProgram(i);
            QCOMPARE(program.description, lessons[i].description);
            QCOMPARE(program.task, lessons[i].task);
            // Vector equality covers order too, so {"x", "y", "t"} would not match {"t", "x",
            // "y"}.
            QCOMPARE(program.variables, lessons[i].variables);
            const std::optional<InputPrompt> prompt = program.firstInputPrompt();
            // A missing prompt is turned into an empty string before comparing, which lets the
            // table hold "" for such lessons and avoids reading an empty optional.
            QCOMPARE(prompt ? prompt->title : std::string(), lessons[i].inputTitle);
        }
        QCOMPARE(digitSum().listing[2], "  n, a, b, c, s: integer;");
        QCOMPARE(secondsToClock().listing[9], "  writeln(h, ' ч ', m, ' мин ', s, ' с');");
    }

    // Valid lines are 1 to 11, following the 11 given to setShape in OpenState's constructor.
    // Anything outside that range leaves no line highlighted, shown as 0.
    void highlightLine_data() {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("highlighted");
        QTest::newRow("0 clears") << 7 << 0 << 0;
        QTest::newRow("first") << 0 << 1 << 1;
        QTest::newRow("writeln") << 0 << 10 << 10;
        QTest::newRow("last, end.") << 0 << 11 << 11;
        // A new line replaces the old one; only a single line is highlighted at a time.
        QTest::newRow("7 after 6") << 6 << 7 << 7;
        QTest::newRow("12 clears") << 7 << 12 << 0;
        QTest::newRow("-1 clears") << 7 << -1 << 0;
        // The extremes matter if the line is turned into an index: n - 1 overflows at INT_MIN, so
        // the range has to be checked before such arithmetic.
        QTest::newRow("INT_MIN clears") << 7 << INT_MIN << 0;
        QTest::newRow("INT_MAX clears") << 7 << INT_MAX << 0;
    }
    void highlightLine() {
        // QFETCH finds a column by this name and type, so both must agree with addColumn above.
        QFETCH(int, before);
        QFETCH(int, n);
        QFETCH(int, highlighted);
        OpenState state;
        // Sets up the starting highlight through the same operation; for 0 it leaves the fresh
        // state as it was.
        state.highlightLine(before);
        state.highlightLine(n);
        QCOMPARE(state.highlightedLine(), highlighted);
    }

    void cellsStartUndefinedOnNormal() {
        const OpenState state;
        // An undefined cell holds no value at all, which is different from holding the number 0.
        for (const Cell cell : cellsOf(state))
            QCOMPARE(state.cell(cell), (CellState{std::nullopt, Mark::Normal}));
        QVERIFY(state.consoleLines().empty());
        QCOMPARE(state.highlightedLine(), 0);
    }

    // With true as the last argument a write also marks the cell as written; with false it changes
    // the value and leaves the mark alone.
    void setCellValueWithoutFlagKeepsMark() {
        OpenState state;
        state.setCellValue(T, 5, true);
        QCOMPARE(state.cell(T), (CellState{5, Mark::Written}));
        // Taking the value away keeps the mark too: 5 becomes undefined, still marked as written.
        state.setCellValue(T, std::nullopt, false);
        QCOMPARE(state.cell(T), (CellState{std::nullopt, Mark::Written}));
        // Moves the mark off written, so the next write with false shows that the present mark is
        // kept and not set to written again.
        state.markRead(T);
        state.setCellValue(T, 6, false);
        QCOMPARE(state.cell(T), (CellState{6, Mark::Read}));
    }

    // The codes -1, 0 and 1 are the three marks; any other code must leave the cell unchanged.
    // Starting from written makes an ignored code visible as written.
    void markCell_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("mark");  // the resulting mark, starting from written
        QTest::newRow("-1 read") << -1 << int(Mark::Read);
        QTest::newRow("0 normal") << 0 << int(Mark::Normal);
        QTest::newRow("1 written") << 1 << int(Mark::Written);
        QTest::newRow("2 nothing") << 2 << int(Mark::Written);
        QTest::newRow("-2 nothing") << -2 << int(Mark::Written);
        QTest::newRow("INT_MIN nothing") << INT_MIN << int(Mark::Written);
    }
    void markCell() {
        QFETCH(int, code);
        QFETCH(int, mark);
        OpenState state;
        state.setCellValue(Y, 7, true);
        CountingObserver observer;
        // Attached after the value is set, so that write's notifications stay out of the count.
        state.setObserver(&observer);
        // The cast carries codes such as 2 or INT_MIN, which name no mark, into the call.
        state.markCell(Y, static_cast<Mark>(code));
        QCOMPARE(state.cell(Y), (CellState{7, static_cast<Mark>(mark)}));
        // Exactly one notification for a known code, none for an ignored one. Code 1 also counts
        // one although the cell was already written, so a repeated mark is still announced.
        QCOMPARE(observer.changes, code >= -1 && code <= 1 ? 1 : 0);
        // Marking one cell must leave its neighbour in the starting state.
        QCOMPARE(state.cell(X), (CellState{std::nullopt, Mark::Normal}));
    }

    void consoleOperations() {
        OpenState state;
        state.addConsoleLine("a");
        state.addConsoleLine("b");
        // The index counts from 0 and the text replaces the whole line. The sum makes a new
        // string, "b" + "c" = "bc", before the call, so the old line is read before it is
        // replaced.
        state.replaceConsoleLine(1, state.consoleLines()[1] + "c");
        QCOMPARE(consoleOf(state), (QStringList{"a", "bc"}));
        state.clearConsole();
        QVERIFY(state.consoleLines().empty());
    }

    void decimalText_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0 << "0";
        QTest::newRow("negative") << -3 << "-3";
        // The magnitude 2147483648 doesn't fit a 32-bit int, so formatting can't simply negate the
        // value and print its digits.
        QTest::newRow("min") << INT_MIN << "-2147483648";
        QTest::newRow("max") << INT_MAX << "2147483647";
    }
    void decimalText() {
        QFETCH(int, value);
        QFETCH(QString, text);
        QCOMPARE(q(decimal(value)), text);
    }
};

// Creates no application object, so tests added here can't rely on an event loop. The moc include
// after it is needed because the Q_OBJECT class is defined in a source file.
QTEST_APPLESS_MAIN(DemonstrationStateTest)
#include "DemonstrationStateTest.moc"
