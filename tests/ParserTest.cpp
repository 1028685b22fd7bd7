#include <QTest>

#include <string>
#include <variant>

#include "Lessons.h"
#include "pascal/Parser.h"

using namespace swapdemo;

namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }

// An expression with every operation in parentheses: "(a+(b*c))".
QString infix(const Program& program, const Expression& expression) {
    QStringList stack;
    for (const Expression::Node& node : expression.postfix) {
        switch (node.op) {
            case Expression::Op::Literal:
                stack << QString::number(node.value);
                continue;
            case Expression::Op::Variable:
                stack << q(program.variables.at(std::size_t(node.value)));
                continue;
            case Expression::Op::Negate:
                stack.back() = "(-" + stack.back() + ")";
                continue;
            case Expression::Op::Abs:
                stack.back() = "abs(" + stack.back() + ")";
                continue;
            case Expression::Op::Sqr:
                stack.back() = "sqr(" + stack.back() + ")";
                continue;
            case Expression::Op::Group:
                continue;
            case Expression::Op::Truth:
                stack << (node.value != 0 ? "true" : "false");
                continue;
            case Expression::Op::Not:
                stack.back() = "(not " + stack.back() + ")";
                continue;
            case Expression::Op::Odd:
                stack.back() = "odd(" + stack.back() + ")";
                continue;
            default:
                break;
        }
        const QString right = stack.takeLast();
        const char* op = node.op == Expression::Op::Add              ? "+"
                         : node.op == Expression::Op::Subtract       ? "-"
                         : node.op == Expression::Op::Multiply       ? "*"
                         : node.op == Expression::Op::Div            ? " div "
                         : node.op == Expression::Op::Mod            ? " mod "
                         : node.op == Expression::Op::Equal          ? "="
                         : node.op == Expression::Op::NotEqual       ? "<>"
                         : node.op == Expression::Op::Less           ? "<"
                         : node.op == Expression::Op::Greater        ? ">"
                         : node.op == Expression::Op::LessOrEqual    ? "<="
                         : node.op == Expression::Op::GreaterOrEqual ? ">="
                         : node.op == Expression::Op::And            ? " and "
                                                                     : " or ";
        stack.back() = "(" + stack.back() + op + right + ")";
    }
    return stack.join("?");
}

// A program as a line per statement, "line kind: what it does", after its variables; a
// refusal as "line:column: message".
QString describe(const pascal::ParseResult& result) {
    if (const auto* error = std::get_if<pascal::ParseError>(&result))
        return QString("%1:%2: %3").arg(error->line).arg(error->column).arg(q(error->message));
    const Program& program = std::get<Program>(result);
    QStringList variables;
    for (const std::string& name : program.variables) variables << q(name);
    QStringList lines{"var " + variables.join(",")};
    for (const Statement& statement : program.statements) {
        QString line = QString::number(statement.line) + " ";
        switch (statement.kind) {
            case Statement::Kind::Write:
            case Statement::Kind::WriteLine: {
                line += statement.kind == Statement::Kind::Write ? "write" : "writeln";
                QStringList items;
                for (const OutputItem& item : statement.output) {
                    QString shown =
                        item.value ? infix(program, *item.value) : "'" + q(item.text) + "'";
                    if (item.width) shown += ":" + infix(program, *item.width);
                    items << shown;
                }
                line += " " + items.join(" ");
                break;
            }
            case Statement::Kind::Read: {
                QStringList targets;
                for (const Cell cell : statement.targets) targets << q(program.variables[cell]);
                line += "read " + targets.join(",") + " [" + q(statement.inputTitle) + "]";
                break;
            }
            case Statement::Kind::Wait:
                line += "wait";
                break;
            case Statement::Kind::Assign:
                line += q(program.variables[statement.targets.front()]) +
                        " := " + infix(program, statement.value);
                break;
            case Statement::Kind::Branch:
                line +=
                    "if " + infix(program, statement.value) + " else " +
                    QString::number(statement.jump) +
                    QString(" then %1-%2").arg(statement.thenFirst).arg(statement.thenLast) +
                    (statement.elseFirst != 0
                         ? QString(" else %1-%2").arg(statement.elseFirst).arg(statement.elseLast)
                         : QString());
                break;
            case Statement::Kind::Jump:
                line += "jump " + QString::number(statement.jump);
                break;
            case Statement::Kind::End:
                line += "end";
                break;
        }
        lines << line.trimmed() + " | " + q(statement.text);
    }
    return lines.join("\n");
}

QString parsed(const QString& source) { return describe(pascal::parse(source.toStdString())); }

}  // namespace

class ParserTest : public QObject {
    Q_OBJECT

private slots:
    // Texts in the subset: each statement kind, case, comments, precedence, widths, line ends.
    void programs_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("program");
        QTest::newRow("the least") << "var x: integer; begin end."
                                   << "var x\n1 end | end.";
        QTest::newRow("case, longint, the header")
            << "PROGRAM Demo; VAR X, Total: LongInt; BEGIN ReadLn(x, TOTAL); WriteLn(X + total) "
               "END."
            << "var X,Total\n"
               "1 read X,Total [Введите X и Total:] | ReadLn(x, TOTAL)\n"
               "1 writeln (X+Total) | WriteLn(X + total)\n"
               "1 end | END.";
        QTest::newRow("every statement")
            << "var a, b: integer;\nbegin\n  read(a);\n  b := a;\n  write('a''b: ', a:5, "
               "'|':3);\n  writeln;\n  readln\nend."
            << "var a,b\n"
               "3 read a [Введите a:] | read(a)\n"
               "4 b := a | b := a\n"
               "5 write 'a'b: ' a:5 '|':3 | write('a''b: ', a:5, '|':3)\n"
               "6 writeln | writeln\n"
               "7 wait | readln\n"
               "8 end | end.";
        QTest::newRow("comments, shared and spanning lines")
            << "{ Задание:  сложить\n  два числа. }\nvar a, s: integer; // два числа\nbegin (* "
               "начало *)\n  readln(a); s :=\n    a +\n    { ещё } 1;;\n  writeln(s); { ; перед "
               "end }\nend. { конец }\n// и всё"
            << "var a,s\n"
               "5 read a [Введите a:] | readln(a)\n"
               "5 s := (a+1) | s := a + { ещё } 1\n"
               "8 writeln s | writeln(s)\n"
               "9 end | end.";
        QTest::newRow("precedence")
            << "var a, b, c: integer; begin readln(a, b, c); a := a + b * c - -a div 2 mod b; "
               "b := -a * b + (a - b) * -c; c := abs(a - sqr(b)) mod -(3) end."
            << "var a,b,c\n"
               "1 read a,b,c [Введите a, b и c:] | readln(a, b, c)\n"
               "1 a := ((a+(b*c))-(((-a) div 2) mod b)) | a := a + b * c - -a div 2 mod b\n"
               "1 b := ((-(a*b))+((a-b)*(-c))) | b := -a * b + (a - b) * -c\n"
               "1 c := (abs((a-sqr(b))) mod (-3)) | c := abs(a - sqr(b)) mod -(3)\n"
               "1 end | end.";
        QTest::newRow("blanks in a string kept, elsewhere one")
            << "var x: integer; begin x := 1; writeln('a   b',\n    x) end."
            << "var x\n1 x := 1 | x := 1\n1 writeln 'a   b' x | writeln('a   b', x)\n2 end | end.";
        QTest::newRow("the largest literal")
            << "var x: integer; begin x := 2147483647; x := -2147483647 - 1 end."
            << "var x\n1 x := 2147483647 | x := 2147483647\n"
               "1 x := ((-2147483647)-1) | x := -2147483647 - 1\n1 end | end.";
        QTest::newRow("CR LF and CR")
            << "var x: integer;\r\nbegin\r\n  x := 1;\r  writeln(x)\r\nend.\r\n"
            << "var x\n3 x := 1 | x := 1\n4 writeln x | writeln(x)\n5 end | end.";
        QTest::newRow("what teachers write: a header's files, a long name, standard names")
            << "program SwapTwoNumbersThroughAThird(input, output);\nvar dec, length: integer;\n"
               "begin dec := 1; length := dec end."
            << "var dec,length\n3 dec := 1 | dec := 1\n3 length := dec | length := dec\n3 end "
               "| end.";
        QTest::newRow("no variables, writeln()")
            << "begin\n  writeln('Привет, мир!');\n  writeln()\nend."
            << "var \n2 writeln 'Привет, мир!' | writeln('Привет, мир!')\n3 writeln | writeln()\n"
               "4 end | end.";
        QTest::newRow("a width of any expression, the least integer")
            << "var a, w: integer; begin w := 2; a := -2147483648; writeln(a:w * 3) end."
            << "var a,w\n1 w := 2 | w := 2\n1 a := (--2147483648) | a := -2147483648\n"
               "1 writeln a:(w*3) | writeln(a:w * 3)\n1 end | end.";
        QTest::newRow("if, else, nested, compound")
            << "var a, b: integer;\nbegin\n  readln(a);\n  if a > 0 then\n    b := 1\n  else if "
               "(a < -5) or not odd(a) then begin\n    b := 2; a := 0\n  end\n  else\n    b := "
               "3;\n  if true and (b <> 2) then writeln(b)\nend."
            << "var a,b\n"
               "3 read a [Введите a:] | readln(a)\n"
               "4 if (a>0) else 4 then 5-5 else 6-10 | if a > 0 then\n"
               "5 b := 1 | b := 1\n"
               "0 jump 9 | \n"
               "6 if ((a<(-5)) or (not odd(a))) else 8 then 6-8 else 9-10 | if (a < -5) or not "
               "odd(a) then\n"
               "7 b := 2 | b := 2\n"
               "7 a := 0 | a := 0\n"
               "0 jump 9 | \n"
               "10 b := 3 | b := 3\n"
               "11 if (true and (b<>2)) else 11 then 11-11 | if true and (b <> 2) then\n"
               "11 writeln b | writeln(b)\n"
               "12 end | end.";
        QTest::newRow("six variables, names of 16")
            << "var a, b, c, d, e, abcdefghijklmnop: integer; begin abcdefghijklmnop := 1 end."
            << "var a,b,c,d,e,abcdefghijklmnop\n"
               "1 abcdefghijklmnop := 1 | abcdefghijklmnop := 1\n1 end | end.";
    }
    void programs() {
        QFETCH(QString, source);
        QFETCH(QString, program);
        QCOMPARE(parsed(source), program);
    }

    // The listing is the text's lines as written; the task its first comment, when a task.
    void listingAndTask() {
        const auto program = std::get<Program>(
            pascal::parse("{ Задание:\tнайти\n сумму. }\r\nvar x: integer;\r\n\r\nbegin end.\n"));
        QCOMPARE(program.listing, (std::vector<std::string>{"{ Задание:\tнайти", " сумму. }",
                                                            "var x: integer;", "", "begin end."}));
        QCOMPARE(program.task, "Задание: найти сумму.");
        QCOMPARE(std::get<Program>(pascal::parse("{ x } var x: integer; begin end.")).task, "");
        // Blank lines after the end are no part of it, however many.
        const std::string blanks = "var x: integer;\nbegin end.\n" + std::string(300, '\n') + "  ";
        QCOMPARE(std::get<Program>(pascal::parse(blanks)).listing.size(), std::size_t(2));
    }

    // The five lessons read, with the swaps' statements on today's lines.
    void lessons() {
        for (std::size_t i = 0; i < lessonCount; ++i)
            QVERIFY2(std::holds_alternative<Program>(pascal::parse(lesson(i).source)),
                     qPrintable(describe(pascal::parse(lesson(i).source))));
        QCOMPARE(describe(lessonProgram(0)),
                 QString("var x,y,t\n"
                         "5 write 'Введите x и y: ' | write('Введите x и y: ')\n"
                         "6 read x,y [Введите \u0445 и y:] | readln(x, y)\n"
                         "7 t := x | t := x\n"
                         "8 x := y | x := y\n"
                         "9 y := t | y := t\n"
                         "10 writeln 'Новые x и y: ' x ' ' y | writeln('Новые x и y: ',x,' ',y)\n"
                         "11 end | end."));
        // The window's title: the start-up swap's as it always was, the others' by their name.
        QCOMPARE(windowTitle(lessonProgram(0)),
                 "Линейный алгоритм. Перемена местами двух значений.");
        QCOMPARE(windowTitle(lessonProgram(3)),
                 "Линейный алгоритм. Сумма цифр трёхзначного числа.");
    }

    // Where each statement stands on its line, in characters, so that the listing can show it:
    // two on one line, Cyrillic text, and one that goes on to the next line.
    void statementColumns() {
        const auto program = std::get<Program>(
            pascal::parse("var k: integer;\nbegin\n  write('Сумма в копейках: '); readln(k);\n"
                          "  k :=\n k + 1\nend."));
        const std::vector<Statement>& statements = program.statements;
        QCOMPARE(statements[0].column, 3);
        QCOMPARE(statements[0].endColumn, 30);
        QCOMPARE(statements[1].column, 32);
        QCOMPARE(statements[1].endColumn, 41);
        QCOMPARE(statements[2].column, 3);
        QCOMPARE(statements[2].endColumn, 0);
    }

    // Texts outside the subset: where, what was found and what was expected, or why the
    // construct is not part of a straight-line program.
    void refusals_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("message");
        const QString head = "var x, y: integer;\nbegin\n";
        QTest::newRow("empty") << ""
                               << "1:1"
                               << "файл пуст";
        QTest::newRow("blank") << "\n   \n"
                               << "1:1"
                               << "файл пуст";
        QTest::newRow("an empty var") << "program p;\nvar\nbegin end."
                                      << "3:1"
                                      << "раздел var пуст";
        QTest::newRow("begin misspelt")
            << "var a: integer;\nbegn a := 1 end."
            << "2:1"
            << "ожидалось «begin», а найдено «begn»: опечатка в «begin»?";
        QTest::newRow("begin forgotten") << "var a: integer;\n  a := 1;\nend."
                                         << "2:3"
                                         << "пропущено «begin»";
        QTest::newRow("begin forgotten before a write") << "var a: integer;\n  writeln(1)\nend."
                                                        << "2:3"
                                                        << "пропущено «begin»";
        QTest::newRow("double quotes") << "begin\n  writeln(\"Привет\")\nend."
                                       << "2:11"
                                       << "кавычка «\"»: строки пишутся в апострофах";
        QTest::newRow("case") << head + "  readln(x);\n  case x of 1: y := 1 end\nend."
                              << "4:3"
                              << "«case» — выбор из многих ветвей";
        QTest::newRow("while") << head + "  while true do x := 1\nend."
                               << "3:3"
                               << "«while» — цикл, а в линейной программе циклов нет";
        QTest::newRow("for") << head + "  for x := 1 to 3 do\nend."
                             << "3:3"
                             << "«for» — цикл";
        QTest::newRow("repeat") << head + "  repeat\nend."
                                << "3:3"
                                << "«repeat» — цикл";
        QTest::newRow("goto") << head + "  goto 1\nend."
                              << "3:3"
                              << "«goto» — переход";
        QTest::newRow("real") << "var x: real;\nbegin end."
                              << "1:8"
                              << "тип «real» не входит в линейную программу: переменные бывают "
                                 "только integer или longint";
        QTest::newRow("string variable") << "var s: string;\nbegin end."
                                         << "1:8"
                                         << "тип «string» не входит";
        QTest::newRow("const") << "const n = 5;\nvar x: integer;\nbegin end."
                               << "1:1"
                               << "раздел «const» не входит в линейную программу";
        QTest::newRow("procedure") << "var x: integer;\nprocedure p;\nbegin end."
                                   << "2:1"
                                   << "«procedure» — подпрограмма";
        QTest::newRow("/") << head + "  x := 1;\n  y := x / 2\nend."
                           << "4:10"
                           << "«/» — деление с дробным результатом";
        QTest::newRow("and of numbers") << head + "  x := 1;\n  y := x and 1\nend."
                                        << "4:10"
                                        << "«and» соединяет условия, а здесь число";
        QTest::newRow("a comparison assigned") << head + "  x := 1;\n  y := x = 1\nend."
                                               << "4:8"
                                               << "ожидалось число, а здесь условие";
        QTest::newRow("sqrt") << head + "  x := 4;\n  y := sqrt(x)\nend."
                              << "4:8"
                              << "функция «sqrt» не входит в программу";
        QTest::newRow("inc") << head + "  x := 4;\n  inc(x)\nend."
                             << "4:3"
                             << "процедура «inc»";
        QTest::newRow("a semicolon before else")
            << head + "  readln(x);\n  if x > 0 then y := 1;\n  else y := 2\nend."
            << "4:23"
            << "перед else точка с запятой не ставится";
        QTest::newRow("==") << head + "  readln(x);\n  if x == 0 then y := 1\nend."
                            << "4:8"
                            << "«==» — в Паскале сравнивают одним знаком «=»";
        QTest::newRow("then missing") << head + "  readln(x);\n  if x > 0 y := 1\nend."
                                      << "4:12"
                                      << "пропущено «then» после условия";
        QTest::newRow("comparisons joined without brackets")
            << head + "  readln(x, y);\n  if x > 0 and y > 0 then x := 1\nend."
            << "4:12"
            << "сравнения, соединённые and или or, пишутся в скобках";
        QTest::newRow("a number for a condition") << head + "  readln(x);\n  if x then y := 1\nend."
                                                  << "4:6"
                                                  << "ожидалось условие, а здесь число";
        QTest::newRow("a value on one way only")
            << head + "  readln(x);\n  if x > 0 then y := 1;\n  writeln(y)\nend."
            << "5:11"
            << "переменная «y» может читаться здесь без значения: она не получает его, если "
               "условие «x > 0» ложно";
        QTest::newRow("a value under else only")
            << head + "  readln(x);\n  if x > 0 then x := 1 else y := 1;\n  writeln(y)\nend."
            << "5:11"
            << "если условие «x > 0» истинно";
        QTest::newRow("ifs nested too deep")
            << head + "  readln(x);\n" + QString("if x > 0 then ").repeated(70) + "x := 1\nend."
            << "4:897"
            << "операторы вложены слишком глубоко";
        QTest::newRow("else without if") << head + "  x := 1 else x := 2\nend."
                                         << "3:10"
                                         << "«else» без «if»";
        QTest::newRow("seven variables") << "var a, b, c,\n  d, e, f, g: integer;\nbegin end."
                                         << "2:12"
                                         << "переменная «g» лишняя";
        QTest::newRow("declared twice") << "var x, X: integer;\nbegin end."
                                        << "1:8"
                                        << "переменная «X» уже объявлена";
        QTest::newRow("201 lines")
            << "var x: integer;\nbegin\n" + QString("\n").repeated(198) + "end."
            << "201:1"
            << "в программе больше 200 строк";
        QTest::newRow("a literal over 32 bits") << head + "  x := 2147483648\nend."
                                                << "3:8"
                                                << "число «2147483648» больше наибольшего целого";
        QTest::newRow("a fraction") << head + "  x := 3.14\nend."
                                    << "3:8"
                                    << "дробное число";
        QTest::newRow("read before set") << head + "  x := 1;\n  x := x + y\nend."
                                         << "4:12"
                                         << "переменная «y» читается здесь раньше, чем получила "
                                            "значение";
        QTest::newRow("written before set") << head + "  writeln('x = ', x)\nend."
                                            << "3:19"
                                            << "переменная «x» читается здесь раньше";
        QTest::newRow("set by itself") << head + "  x := x + 1\nend."
                                       << "3:8"
                                       << "переменная «x» читается здесь раньше";
        QTest::newRow("undeclared") << head + "  z := 1\nend."
                                    << "3:3"
                                    << "переменная «z» не объявлена в разделе var";
        QTest::newRow("unknown statement")
            << head + "  clear(x)\nend."
            << "3:3"
            << "неизвестное имя «clear»: ожидалось присваивание, write, writeln, read или readln";
        QTest::newRow("missing semicolon")
            << head + "  readln(x)\n  y := x\nend."
            << "3:12"
            << "после «)» ожидалось «;» или «end», а дальше найдено «y»";
        QTest::newRow("= for :=") << head + "  x = 1\nend."
                                  << "3:5"
                                  << "ожидалось «:=», а найдено «=»: присваивание в Паскале "
                                     "пишется «:=»";
        QTest::newRow("open string") << head + "  writeln('Привет)\nend."
                                     << "3:11"
                                     << "строка не закрыта";
        QTest::newRow("open comment") << head + "  { comment\nend."
                                      << "3:3"
                                      << "комментарий не закрыт: до конца текста нет «}»";
        QTest::newRow("open (* comment") << head + "(*)\nend."
                                         << "3:1"
                                         << "комментарий не закрыт: до конца текста нет «*)»";
        QTest::newRow("Cyrillic name") << "var х: integer;\nbegin end."
                                       << "1:5"
                                       << "непонятный символ «х»";
        QTest::newRow("Cyrillic letter in a name") << "var xх: integer;\nbegin end."
                                                   << "1:6"
                                                   << "непонятный символ «х»";
        QTest::newRow("control character") << QString("var x: integer;\nbegin\u0001end.") << "2:6"
                                           << "управляющий символ с кодом 1";
        QTest::newRow("after the end") << head + "end.\nx := 1;"
                                       << "4:1"
                                       << "после «end.» найдено «x», а могут быть только "
                                          "комментарии";
        QTest::newRow("odd character after the end") << head + "end. Ж"
                                                     << "3:6"
                                                     << "после «end.» могут быть только "
                                                        "комментарии, а здесь непонятный символ";
        QTest::newRow("no end") << head + "  x := 1;\n"
                                << "3:10"
                                << "после «;» ожидался оператор или «end», а дальше найдено "
                                   "конец текста";
        QTest::newRow("end without a dot") << head + "end"
                                           << "3:4"
                                           << "ожидалась «.» после «end», а найдено конец текста";
        QTest::newRow("a name of 17") << "var abcdefghijklmnopq: integer;\nbegin end."
                                      << "1:5"
                                      << "имя переменной «abcdefghijklmnopq» длиннее 16 символов";
        QTest::newRow("a program name of 128")
            << "program " + QString("p").repeated(128) + ";\nbegin end."
            << "1:9"
            << "длиннее 127 символов";
        QTest::newRow("a keyword for a name") << "var begin: integer;\nbegin end."
                                              << "1:5"
                                              << "слово «begin» занято в Паскале";
        QTest::newRow("write alone") << head + "  write\nend."
                                     << "3:8"
                                     << "после «write» ожидалось «(» после write";
        QTest::newRow("read of an expression") << head + "  readln(x + 1)\nend."
                                               << "3:12"
                                               << "ожидалось «)», а найдено «+»";
        QTest::newRow("a string in a sum") << head + "  x := 'a' + 1\nend."
                                           << "3:8"
                                           << "строка «'a'» не может быть частью выражения";
        QTest::newRow("a wide field") << head + "  writeln('a':256)\nend."
                                      << "3:15"
                                      << "ширина поля «256» больше 255";
        QTest::newRow("decimals") << head + "  x := 1;\n  writeln(x:5:2)\nend."
                                  << "4:14"
                                  << "знаки после запятой";
        QTest::newRow("deep nesting") << head + "  x := " + QString("(").repeated(70) + "1" +
                                             QString(")").repeated(70) + "\nend."
                                      << "3:72"
                                      << "выражение вложено слишком глубоко";
        QTest::newRow("a long run of signs")
            << head + "  x := " + QString("-").repeated(30000) + "1\nend."
            << "3:73"
            << "выражение вложено слишком глубоко";
    }
    void refusals() {
        QFETCH(QString, source);
        QFETCH(QString, where);
        QFETCH(QString, message);
        const QString found = parsed(source);
        QVERIFY2(found.startsWith(where + ": "), qPrintable(found));
        QVERIFY2(found.contains(message), qPrintable(found));
    }
};

QTEST_APPLESS_MAIN(ParserTest)
#include "ParserTest.moc"
