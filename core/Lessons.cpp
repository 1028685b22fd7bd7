/*
 * Holds the shipped lessons as constant Pascal texts and turns a chosen one into a runnable
 * Program. The table ties each text to its description, task and optional titles. lessonProgram()
 * looks up an entry, has the parser build the listing and statements from the text, then lays the
 * entry's own wording over the result. Nothing is cached, so each call parses again and the caller
 * gets a Program of its own.
 */
#include "Lessons.h"

#include <array>
#include <string>
#include <variant>

#include "pascal/Parser.h"

namespace swapdemo {

namespace {

// Shared by the three swap lessons, as is the dialog title below, so an edit here shows in all of
// them.
constexpr std::string_view swapTask = "Задание: обменять значения двух переменных.";
// The first letter is the Cyrillic х, as the dialog of the swaps has always said it.
constexpr std::string_view swapInputTitle = "Введите \u0445 и y:";

// Line 2 ends with a blank; the x and y in the Russian texts are Latin letters.
constexpr std::string_view swapThroughThird =
    "program lab;\n"
    "var \n"
    "  x, y, t: integer;\n"
    "begin\n"
    "  write('Введите x и y: ');\n"
    "  readln(x, y);\n"
    "  t := x;\n"
    "  x := y;\n"
    "  y := t;\n"
    "  writeln('Новые x и y: ',x,' ',y);\n"
    "end.\n";

// The second assignment reads the x already overwritten: from 3 and 5, x becomes 5, then y is
// given 5 again, and the 3 is lost.
constexpr std::string_view swapByTwoAssignments =
    "program lab;\n"
    "var \n"
    "  x, y: integer;\n"
    "begin\n"
    "  write('Введите x и y: ');\n"
    "  readln(x, y);\n"
    "  x := y;\n"
    "  y := x;\n"
    "  writeln('Новые x и y: ',x,' ',y);\n"
    "end.\n";

// From 3 and 5: x = 8, y = 8 - 5 = 3, x = 8 - 3 = 5. It holds even when the sum wraps: from
// 2147483647 and 1, x becomes -2147483648, y 2147483647 and x 1.
constexpr std::string_view swapWithoutThird =
    "program lab;\n"
    "var \n"
    "  x, y: integer;\n"
    "begin\n"
    "  write('Введите x и y: ');\n"
    "  readln(x, y);\n"
    "  x := x + y;\n"
    "  y := x - y;\n"
    "  x := x - y;\n"
    "  writeln('Новые x и y: ',x,' ',y);\n"
    "end.\n";

// div and mod rank equally and go left to right, so the middle digit needs no brackets: for 472, a
// = 4, b = 47 mod 10 = 7, c = 2 and s = 13. Only three digits work out: 1234 gives a = 12. A
// negative number gives negative digits, since both operators truncate toward zero.
constexpr std::string_view digitSum =
    "program digits;\n"
    "var\n"
    "  n, a, b, c, s: integer;\n"
    "begin\n"
    "  write('Введите трёхзначное число: ');\n"
    "  readln(n);\n"
    "  a := n div 100;\n"
    "  b := n div 10 mod 10;\n"
    "  c := n mod 10;\n"
    "  s := a + b + c;\n"
    "  writeln('Сумма цифр: ', s);\n"
    "end.\n";

// For 3725: h = 1, m = 125 div 60 = 2, s = 5. Hours are not cut at a day, so 90000 gives 25.
constexpr std::string_view clock =
    "program clock;\n"
    "var\n"
    "  t, h, m, s: integer;\n"
    "begin\n"
    "  write('Введите число секунд: ');\n"
    "  readln(t);\n"
    "  h := t div 3600;\n"
    "  m := t mod 3600 div 60;\n"
    "  s := t mod 60;\n"
    "  writeln(h, ' ч ', m, ' мин ', s, ' с');\n"
    "end.\n";

// The branching unit.
constexpr std::string_view larger =
    "program larger;\n"
    "var\n"
    "  a, b, m: integer;\n"
    "begin\n"
    "  write('Введите a и b: ');\n"
    "  readln(a, b);\n"
    "  if a > b then\n"
    "    m := a\n"
    "  else\n"
    "    m := b;\n"
    "  writeln('Наибольшее: ', m);\n"
    "end.\n";

// Testing for 0 rather than for 1 keeps negative odd numbers right, as -3 mod 2 is -1.
constexpr std::string_view parity =
    "program parity;\n"
    "var\n"
    "  n: integer;\n"
    "begin\n"
    "  write('Введите целое число: ');\n"
    "  readln(n);\n"
    "  if n mod 2 = 0 then\n"
    "    writeln(n, ' — чётное')\n"
    "  else\n"
    "    writeln(n, ' — нечётное');\n"
    "end.\n";

// The swap inside an if: the units tied together.
constexpr std::string_view order =
    "program order;\n"
    "var\n"
    "  x, y, t: integer;\n"
    "begin\n"
    "  write('Введите x и y: ');\n"
    "  readln(x, y);\n"
    "  if x > y then\n"
    "  begin\n"
    "    t := x;\n"
    "    x := y;\n"
    "    y := t\n"
    "  end;\n"
    "  writeln('По возрастанию: ', x, ' ', y);\n"
    "end.\n";

// The loops' unit.
constexpr std::string_view sum =
    "program sum;\n"
    "var\n"
    "  n, i, s: integer;\n"
    "begin\n"
    "  write('Введите n: ');\n"
    "  readln(n);\n"
    "  s := 0;\n"
    "  for i := 1 to n do\n"
    "    s := s + i;\n"
    "  writeln('Сумма: ', s);\n"
    "end.\n";

// A number without digits has none left to take off: 0 has one digit, as the repeat counts it.
constexpr std::string_view digitCount =
    "program count;\n"
    "var\n"
    "  n, k: integer;\n"
    "begin\n"
    "  write('Введите целое число: ');\n"
    "  readln(n);\n"
    "  k := 0;\n"
    "  repeat\n"
    "    n := n div 10;\n"
    "    k := k + 1\n"
    "  until n = 0;\n"
    "  writeln('Цифр в числе: ', k);\n"
    "end.\n";

// Euclid's by subtraction, for positive numbers: with 0 or a negative one it never ends, as a
// run to the end then shows.
constexpr std::string_view divisor =
    "program gcd;\n"
    "var\n"
    "  a, b: integer;\n"
    "begin\n"
    "  write('Введите a и b: ');\n"
    "  readln(a, b);\n"
    "  while a <> b do\n"
    "    if a > b then\n"
    "      a := a - b\n"
    "    else\n"
    "      b := b - a;\n"
    "  writeln('НОД: ', a);\n"
    "end.\n";

// Each entry gives description, task, source, inputTitle and title, in that order. The positions
// matter: units points at the first lesson of each unit by index (0, 5, 8), so inserting or moving
// an entry means changing those numbers and lessonCount. Too few entries would still compile and
// leave blank lessons at the end. An empty inputTitle keeps the title the parser gave the read; an
// empty title is made from the description.
constexpr std::array<Lesson, lessonCount> lessons{{
    {"Обмен через третью переменную", swapTask, swapThroughThird, swapInputTitle,
     "Перемена местами двух значений."},
    {"Обмен двумя присваиваниями", swapTask, swapByTwoAssignments, swapInputTitle, {}},
    {"Обмен без третьей переменной", swapTask, swapWithoutThird, swapInputTitle, {}},
    {"Сумма цифр трёхзначного числа",
     "Задание: найти сумму цифр трёхзначного числа.",
     digitSum,
     {},
     {}},
    {"Секунды в часы, минуты и секунды",
     "Задание: перевести секунды в часы, минуты и секунды.",
     clock,
     {},
     {}},
    {"Наибольшее из двух чисел", "Задание: найти наибольшее из двух чисел.", larger, {}, {}},
    {"Чётное или нечётное", "Задание: узнать, чётное ли число.", parity, {}, {}},
    {"Упорядочить два числа", "Задание: расположить два числа по возрастанию.", order, {}, {}},
    {"Сумма чисел от 1 до n", "Задание: найти сумму чисел от 1 до n.", sum, {}, {}},
    {"Количество цифр числа", "Задание: сосчитать цифры целого числа.", digitCount, {}, {}},
    {"Наибольший общий делитель",
     "Задание: найти наибольший общий делитель двух натуральных чисел.",
     divisor,
     {},
     {}},
}};

}  // namespace

// An index of lessonCount or more throws std::out_of_range. The reference stays valid for the
// whole run of the program, since the table is static.
const Lesson& lesson(std::size_t index) { return lessons.at(index); }

Program lessonProgram(std::size_t index) {
    // A bad index throws here, before anything is parsed. std::get below throws as well if the
    // parser returns something other than a Program, so a text that does not parse never gives a
    // half-built lesson.
    const Lesson& chosen = lesson(index);
    // The shipped texts are in the subset: a test reads every one.
    Program program = std::get<Program>(pascal::parse(chosen.source));
    program.task = chosen.task;
    program.description = chosen.description;
    // The description carries no full stop and gets one here; a title of its own must bring its
    // own, as the first lesson's does.
    program.title =
        chosen.title.empty() ? std::string(chosen.description) + "." : std::string(chosen.title);
    // Must follow the parse, because it overwrites the title already in each read statement.
    if (!chosen.inputTitle.empty())
        for (Statement& statement : program.statements)
            if (statement.kind == Statement::Kind::Read) statement.inputTitle = chosen.inputTitle;
    return program;
}

}  // namespace swapdemo
