/*
 * Checks the Pascal parser by flattening what it returns into plain text and comparing that with
 * the text expected. A source goes through parsed() to pascal::parse, and describe() writes the
 * outcome: one line per statement for a program, or a position and message for a refusal, with
 * infix() and nameOf() rendering expressions and cells. Two tables drive most checks: accepted
 * sources must match their whole description, while refused ones must match the position and
 * contain a piece of the message. The remaining slots look at what the description leaves out,
 * such as the listing, the task, the columns and the window titles. The class has no fields, so no
 * slot depends on what another one did.
 */
#include <QTest>

#include <string>
#include <variant>

#include "language/Parser.h"
#include "lessons/Lessons.h"
#include "values/Written.h"

using namespace swapdemo;

namespace {

// fromStdString reads the bytes as UTF-8, which the Cyrillic messages and strings need to survive
// the trip into QString.
QString q(const std::string& text) { return QString::fromStdString(text); }

// An expression with every operation in parentheses: "(a+(b*c))".
// A variable's name; a store that no variable is (a for's last value, a call's result) by its
// place: "#2".
QString nameOf(const Program& program, Cell cell) {
    // A cell has a printable name in two cases: it lies below the program's variable count, or it
    // is a routine's frame cell whose slot comes before that routine's firstElement(). The order
    // of the tests matters, as frameSlot is asked about a cell only once isFrameCell has accepted
    // it.
    if (cell < program.variableCount() ||
        (isFrameCell(cell) &&
         frameSlot(cell).slot < program.routines.at(frameSlot(cell).routine).firstElement()))
        return q(program.variableName(cell));
    // The number is the cell itself, not a running count of nameless stores. With the variables i,
    // n and s, the first for's last value is expected as "#4" and the next one's as "#5".
    return "#" + QString::number(cell);
}

// Replays the postfix form on a stack of strings: an operand pushes its text, and an operation
// replaces its operands by their combined text. For a, b, c, *, + the stack goes a | a b | a b c |
// a (b*c) | (a+(b*c)). Brackets thus show how the parser grouped the operands, whatever brackets
// the source had.
QString infix(const Program& program, const Expression& expression) {
    QStringList stack;
    for (const Expression::Node& node : expression.postfix) {
        switch (node.op) {
            case Expression::Op::Literal:
                // Truth values are spelled out here and the rest goes to readable(). A character
                // or string literal is expected back with its quotes, as in s := '+', so it can't
                // be mistaken for an operator in the result.
                stack << (node.value.type() == Type::Boolean
                              ? QString(node.value.truth() ? "true" : "false")
                              : q(readable(node.value)));
                continue;
            case Expression::Op::Variable:
                stack << nameOf(program, node.cell);
                continue;
            case Expression::Op::Negate:
                // An operation with one operand rewrites the top of the stack in place, so the
                // depth stays the same. The brackets around the sign tell (-a) div 2 from -(a div
                // 2).
                stack.back() = "(-" + stack.back() + ")";
                continue;
            case Expression::Op::Abs:
                stack.back() = "abs(" + stack.back() + ")";
                continue;
            case Expression::Op::Sqr:
                stack.back() = "sqr(" + stack.back() + ")";
                continue;
            case Expression::Op::Group:
            case Expression::Op::Shortcut:
                // These two leave the stack as it is, since the brackets added by the other
                // operations already show the structure. That is why -(3) in a source is expected
                // as plain (-3).
                continue;
            case Expression::Op::Not:
                stack.back() = "(not " + stack.back() + ")";
                continue;
            case Expression::Op::Odd:
                stack.back() = "odd(" + stack.back() + ")";
                continue;
            default:
                // This break leaves the switch for the code below, while the cases above use
                // continue to go on to the next node. A case added above without continue would be
                // rendered twice.
                break;
        }
        // Pos and Index take two operands but have no sign to put between them, so they are sent
        // to the numbered form as well. Without that they would reach the ladder of operators
        // below and come out as " or ".
        if (operandCount(node.op) != 2 || node.op == Expression::Op::Pos ||
            node.op == Expression::Op::Index) {
            // The string functions by number: "#31(s, 1, 2)".
            QStringList operands;
            // The last operand is on top of the stack, so each one taken goes in front of those
            // already taken. For copy(s, 1, 2) the loop takes 2, then 1, then s, and the list
            // reads s, 1, 2.
            for (int i = 0; i < operandCount(node.op); ++i) operands.prepend(stack.takeLast());
            // The number is the operation's value in the Op enumeration, so inserting an operation
            // before it there changes this text.
            stack << QString("#%1(%2)").arg(int(node.op)).arg(operands.join(", "));
            continue;
        }
        // The right operand was pushed last and comes off first; the left one stays on the stack
        // and is overwritten with the result. Swapping the two would turn a - b into (b-a), which
        // matters for -, div, mod and the ordered comparisons.
        const QString right = stack.takeLast();
        // Operators that are words carry their own blanks, signs have none: "(a mod b)" but
        // "(a+b)". The last arm takes whatever has not been named above it, so a new operation
        // with two operands needs an arm of its own or it will print as " or ".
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
    // A well-formed expression leaves one string, and then the separator does not appear. If
    // operands are left over, they come out joined, such as "a?b", and the comparison fails with
    // the fault in plain sight.
    return stack.join("?");
}

// A program as a line per statement, "line kind: what it does", after its variables; a
// refusal as "line:column: message".
QString describe(const pascal::ParseResult& result) {
    // get_if gives null when the result holds no error, so a refusal leaves here and the std::get
    // below finds a Program.
    if (const auto* error = std::get_if<pascal::ParseError>(&result))
        return QString("%1:%2: %3").arg(error->line).arg(error->column).arg(q(error->message));
    const Program& program = std::get<Program>(result);
    QStringList variables;
    for (const std::string& name : program.variables) variables << q(name);
    // With no variables the join is empty and the line is "var " with its blank at the end; the
    // row for a program without variables expects that blank.
    QStringList lines{"var " + variables.join(",")};
    for (const Statement& statement : program.statements) {
        // The line is the one in the source, counted from 1. Jumps that the parser adds by itself
        // stand on no source line and show 0, as in "0 jump 9".
        QString line = QString::number(statement.line) + " ";
        switch (statement.kind) {
            case Statement::Kind::Write:
            case Statement::Kind::WriteLine: {
                line += statement.kind == Statement::Kind::Write ? "write" : "writeln";
                QStringList items;
                for (const OutputItem& item : statement.output) {
                    // An item is either an expression or a fixed text. The text is put between
                    // quotes as it is stored, with no doubling, so 'a''b: ' in a source is
                    // expected as 'a'b: '.
                    QString shown =
                        item.value ? infix(program, *item.value) : "'" + q(item.text) + "'";
                    // A width is an expression of its own, not just a number: a:w * 3 is shown as
                    // a:(w*3). Fixed texts may have one too, as in '|':3.
                    if (item.width) shown += ":" + infix(program, *item.width);
                    items << shown;
                }
                // A writeln without items gets a blank at its end here; trimmed() below removes
                // it, so the result is "6 writeln" and not "6 writeln ".
                line += " " + items.join(" ");
                break;
            }
            case Statement::Kind::Read: {
                QStringList targets;
                for (const Cell cell : statement.targets) targets << nameOf(program, cell);
                // The title in brackets is the prompt made for this reading, so a change in how
                // the names are joined shows up here: "Введите a:" for one, "Введите a, b и c:"
                // for three.
                line += "read " + targets.join(",") + " [" + q(statement.inputTitle) + "]";
                break;
            }
            case Statement::Kind::Wait:
                line += "wait";
                break;
            case Statement::Kind::Assign:
                // An assignment has at least one target, and front() relies on that. Its left side
                // is a cell, so it can also be one of the nameless stores.
                line += nameOf(program, statement.targets.front()) +
                        " := " + infix(program, statement.value);
                // A for's start does two things in one statement: it sets the counter and keeps
                // the last value in a store of its own. For i := 1 to n * 2 this gives "i := 1, #4
                // := (n*2)", and the loop's decision then compares i with #4 rather than working
                // out n * 2 again.
                if (statement.limit)
                    line += QString(", #%1 := ").arg(statement.limitStore) +
                            infix(program, *statement.limit);
                break;
            case Statement::Kind::Branch:
                // Two kinds of number meet on this line. The one after the first "else" is a
                // position in program.statements, counted from 0, where control goes when the
                // condition is false; the spans after "then" and the second "else" are source
                // lines. An elseFirst of 0 means there is no else part, which works because source
                // lines start at 1.
                line +=
                    "if " + infix(program, statement.value) + " else " +
                    QString::number(statement.jump) +
                    QString(" then %1-%2").arg(statement.thenFirst).arg(statement.thenLast) +
                    (statement.elseFirst != 0
                         ? QString(" else %1-%2").arg(statement.elseFirst).arg(statement.elseLast)
                         : QString());
                if (statement.loop) {
                    const Loop& loop = program.loops[*statement.loop];
                    line += QString(" loop %1 at %2: %3-%4")
                                .arg(*statement.loop)
                                .arg(loop.line)
                                .arg(loop.first)
                                .arg(loop.last) +
                            (loop.decidesAfter ? " after" : "");
                }
                break;
            case Statement::Kind::Select: {
                // case 3..4->12: each label's values and the way's step; else the jump.
                QStringList choices;
                // A choice holds the number of its way, not a position; the position comes from
                // ways. Labels that lead to the same way therefore repeat the same step, and a
                // single label shows as a range of one value, 3..3.
                for (const Statement::Choice& choice : statement.choices)
                    choices << QString("%1..%2->%3")
                                   .arg(choice.low)
                                   .arg(choice.high)
                                   .arg(statement.ways.at(choice.way));
                // This list hides the outer one of the same name up to the closing brace of the
                // case. The finished line still reaches the outer list, as it is added after the
                // switch.
                QStringList lines;
                for (const LineSpan& way : statement.wayLines)
                    lines << QString("%1-%2").arg(way.first).arg(way.last);
                line += "case " + infix(program, statement.value) + " " + choices.join(" ") +
                        " else " + QString::number(statement.jump) + " ways " + lines.join(" ");
                break;
            }
            case Statement::Kind::Jump:
                // The target is a position counted from 0, like a branch's, and not a source line.
                line += "jump " + QString::number(statement.jump);
                break;
            case Statement::Kind::Call:
                line += "call " + q(program.routines[statement.routine].name);
                break;
            case Statement::Kind::Return:
                line += "return " + q(program.routines[statement.routine].name);
                break;
            case Statement::Kind::End:
                line += "end";
                break;
            case Statement::Kind::Screen:
                line += "screen";
                break;
            case Statement::Kind::FileRead:
            case Statement::Kind::File:
                // Both kinds print alike, by the file's name alone. The statement must have its
                // file set, and at() throws if the index is not one of the program's files.
                line += "file " + q(program.files.at(*statement.file));
                break;
        }
        // Only the description is trimmed, not the source text after the bar. A jump added by the
        // parser has no text, so its line ends in "| " with a blank, and the expected strings keep
        // that blank.
        lines << line.trimmed() + " | " + q(statement.text);
    }
    return lines.join("\n");
}

// Goes through the parser from text to description in one step, so a row can be compared whether
// its source is accepted or refused.
QString parsed(const QString& source) { return describe(pascal::parse(source.toStdString())); }

}  // namespace

// Qt Test runs each private slot as a test, except that one whose name ends in _data fills the
// table for the slot of the same name without the ending. The class is declared in a .cpp with
// Q_OBJECT, which is why the moc file is included at the end; without it the meta-object would be
// undefined at link time.
class ParserTest : public QObject {
    Q_OBJECT

private slots:
    // Brackets nested as deep as the subset takes them, each the right operand of a sum: every
    // operand is checked once, so the text is read at once (checked twice, a depth of 60 took
    // 2^60 checks).
    void deepRightOperands() {
        QString expression = "1";
        // Each turn wraps what is there: "1 + (1)", then "1 + (1 + (1))". Sixty levels stay under
        // the nesting limit, which the "deep nesting" row below meets at the 65th bracket.
        for (int depth = 0; depth < 60; ++depth) expression = "1 + (" + expression + ")";
        const pascal::ParseResult result = pascal::parse(
            ("var x: integer;\nbegin\n  x := " + expression + "\nend.").toStdString());
        // Acceptance is all that is asserted. A parser that went back to checking operands twice
        // would show up as a test that does not finish in any reasonable time.
        QVERIFY(std::holds_alternative<Program>(result));
    }

    // Texts in the subset: each statement kind, case, comments, precedence, widths, line ends.
    void programs_data() {
        // Values are streamed into a row in the order of the columns, and QFETCH later finds them
        // by these names, so a renamed or reordered column must be changed in all these places.
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("program");
        // Even an empty body gives one statement, the end itself, and a variable that nothing uses
        // is no reason to refuse.
        QTest::newRow("the least") << "var x: integer; begin end."
                                   << "var x\n1 end | end.";
        // Words and names match in any case. The description and the prompt use the spelling of
        // the declaration, X and Total, while the text after the bar keeps what was typed, x and
        // TOTAL.
        QTest::newRow("case, longint, the header")
            << "PROGRAM Demo; VAR X, Total: LongInt; BEGIN ReadLn(x, TOTAL); WriteLn(X + total) "
               "END."
            << "var X,Total\n"
               "1 read X,Total [Введите X и Total:] | ReadLn(x, TOTAL)\n"
               "1 writeln (X+Total) | WriteLn(X + total)\n"
               "1 end | END.";
        // A readln without arguments reads nothing and becomes a wait, a kind of its own, while a
        // writeln without arguments stays an ordinary writeln with no items.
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
        // A sign at the start of an expression covers the whole first product, so -a * b is
        // (-(a*b)). After another operator it binds to its operand alone: "- -a div 2" gives ((-a)
        // div 2), and "* -c" gives (-c). Operators of equal rank group from the left, as div and
        // then mod do here.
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
        // 2147483647 is 2^31 - 1, the greatest value of 32 bits with a sign. The least one is
        // reached here by subtraction, -2147483647 - 1, with no literal out of range.
        QTest::newRow("the largest literal")
            << "var x: integer; begin x := 2147483647; x := -2147483647 - 1 end."
            << "var x\n1 x := 2147483647 | x := 2147483647\n"
               "1 x := ((-2147483647)-1) | x := -2147483647 - 1\n1 end | end.";
        // Text between quotes must become a literal even when it looks like an operator. In '-' +
        // s only the + is an operation.
        QTest::newRow("a sign in quotes is a character")
            << "var s: string; begin s := '+'; s := '-' + s end."
            << "var s\n1 s := '+' | s := '+'\n1 s := ('-'+s) | s := '-' + s\n1 end | end.";
        QTest::newRow("CR LF and CR")
            << "var x: integer;\r\nbegin\r\n  x := 1;\r  writeln(x)\r\nend.\r\n"
            << "var x\n3 x := 1 | x := 1\n4 writeln x | writeln(x)\n5 end | end.";
        // The program's name has 27 characters, more than the 16 a variable may have, as the two
        // limits are separate. The words dec and length may serve as variables, although they are
        // also standard names.
        QTest::newRow("what teachers write: a header's files, a long name, standard names")
            << "program SwapTwoNumbersThroughAThird(input, output);\nvar dec, length: integer;\n"
               "begin dec := 1; length := dec end."
            << "var dec,length\n3 dec := 1 | dec := 1\n3 length := dec | length := dec\n3 end "
               "| end.";
        // The var section may be left out altogether, unlike an empty one, which is refused below.
        // Empty brackets after writeln mean the same as none, though the text keeps them.
        QTest::newRow("no variables, writeln()")
            << "begin\n  writeln('Привет, мир!');\n  writeln()\nend."
            << "var \n2 writeln 'Привет, мир!' | writeln('Привет, мир!')\n3 writeln | writeln()\n"
               "4 end | end.";
        // 2147483648 alone is refused as too large, but after a minus it is accepted. The literal
        // then already holds -2147483648 with the negation still around it, and that is why two
        // signs appear in "(--2147483648)".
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
        // Positions from 0: a for's start keeps its last value, its decision leaves past the
        // jump back, and its counter's next value comes before that jump; a repeat's decision
        // leads back to its body's first statement.
        QTest::newRow("for, downto, while, repeat, nested, with an if")
            << "var i, n, s: integer;\nbegin\n  readln(n);\n  s := 0;\n"
               "  for i := 1 to n * 2 do\n    if odd(i) then s := s + i;\n"
               "  while s > 0 do\n    for i := 3 downto 1 do s := s - i;\n"
               "  repeat\n    s := s + 1;\n    repeat n := n - 1 until n < 0\n  until s >= 5\nend."
            << "var i,n,s\n"
               "3 read n [Введите n:] | readln(n)\n"
               "4 s := 0 | s := 0\n"
               "5 i := 1, #4 := (n*2) | i := 1\n"
               "5 if (i<=#4) else 8 then 6-6 loop 0 at 5: 3-7 | i <= n * 2\n"
               "6 if odd(i) else 6 then 6-6 | if odd(i) then\n"
               "6 s := (s+i) | s := s + i\n"
               "5 i := (i+1) | i := i + 1\n"
               "0 jump 3 | \n"
               "7 if (s>0) else 15 then 8-8 loop 1 at 7: 8-14 | while s > 0 do\n"
               "8 i := 3, #5 := 1 | i := 3\n"
               "8 if (i>=#5) else 14 then 8-8 loop 2 at 8: 10-13 | i >= 1\n"
               "8 s := (s-i) | s := s - i\n"
               "8 i := (i-1) | i := i - 1\n"
               "0 jump 10 | \n"
               "0 jump 8 | \n"
               "10 s := (s+1) | s := s + 1\n"
               "11 n := (n-1) | n := n - 1\n"
               "11 if (n<0) else 16 then 0-0 loop 3 at 11: 16-17 after | until n < 0\n"
               "12 if (s>=5) else 15 then 0-0 loop 4 at 9: 15-18 after | until s >= 5\n"
               "13 end | end.";
        // Sixteen characters is the longest variable name allowed; the row with a name of 17 in
        // the table of refusals holds the other side of that limit.
        QTest::newRow("six variables, names of 16")
            << "var a, b, c, d, e, abcdefghijklmnop: integer; begin abcdefghijklmnop := 1 end."
            << "var a,b,c,d,e,abcdefghijklmnop\n"
               "1 abcdefghijklmnop := 1 | abcdefghijklmnop := 1\n1 end | end.";
    }
    void programs() {
        // The type given to QFETCH must be the one given to addColumn, otherwise the test stops at
        // run time.
        QFETCH(QString, source);
        QFETCH(QString, program);
        // The whole description is compared, so a change in a position, a blank or the source text
        // fails the row even if the program would still run alike.
        QCOMPARE(parsed(source), program);
    }

    // The listing is the text's lines as written; the task its first comment, when a task.
    void listingAndTask() {
        // The source mixes a tab, LF inside the comment and CR LF after it, so the listing and the
        // task can be seen to treat them differently. std::get throws if the text is refused.
        const auto program = std::get<Program>(
            pascal::parse("{ Задание:\tнайти\n сумму. }\r\nvar x: integer;\r\n\r\nbegin end.\n"));
        // Line ends are dropped, CR included, but tabs, leading blanks and the empty fourth line
        // stay, so an index into the listing matches the source line less one.
        QCOMPARE(program.listing, (std::vector<std::string>{"{ Задание:\tнайти", " сумму. }",
                                                            "var x: integer;", "", "begin end."}));
        // In the task a run of white space becomes one blank: the tab after the colon, and the
        // line break with the blank that follows it.
        QCOMPARE(program.task, "Задание: найти сумму.");
        QCOMPARE(std::get<Program>(pascal::parse("{ x } var x: integer; begin end.")).task, "");
        // Blank lines after the end are no part of it, however many.
        const std::string blanks = "var x: integer;\nbegin end.\n" + std::string(300, '\n') + "  ";
        // The text has over 300 lines, well past the limit of 200, and is still accepted, so the
        // blank end must be cut off before lines are counted. What is left is the var line and
        // "begin end.".
        QCOMPARE(std::get<Program>(pascal::parse(blanks)).listing.size(), std::size_t(2));
    }

    // The five lessons read, with the swaps' statements on today's lines.
    void lessons() {
        for (std::size_t i = 0; i < lessonCount(); ++i)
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
        // Lesson numbers count from 0, so this is the fourth lesson.
        QCOMPARE(windowTitle(lessonProgram(3)),
                 "Линейный алгоритм. Сумма цифр трёхзначного числа.");
    }

    // Where each statement stands on its line, in characters, so that the listing can show it:
    // two on one line, Cyrillic text, and one that goes on to the next line.
    void statementColumns() {
        const auto program = std::get<Program>(
            pascal::parse("var k: integer;\nbegin\n  write('Сумма в копейках: '); readln(k);\n"
                          "  k :=\n k + 1\nend."));
        // Statements come in source order: 0 is the write, 1 the readln on the same line, 2 the
        // assignment. The index would change if one were put in before them.
        const std::vector<Statement>& statements = program.statements;
        QCOMPARE(statements[0].column, 3);
        // Columns count from 1, and the end is the column just past the statement: write(...)
        // fills 3 to 29, and 30 is its semicolon. The 14 Cyrillic letters count once each; in
        // UTF-8 bytes the end would be 44.
        QCOMPARE(statements[0].endColumn, 30);
        QCOMPARE(statements[1].column, 32);
        QCOMPARE(statements[1].endColumn, 41);
        QCOMPARE(statements[2].column, 3);
        // An end column of 0 says that the statement does not end on the line where it starts, so
        // there is no end to mark there. No real end can be 0, as columns start at 1.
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
        // Blank lines count as nothing, and the position stays at the very start rather than at
        // the end of the blanks.
        QTest::newRow("blank") << "\n   \n"
                               << "1:1"
                               << "файл пуст";
        QTest::newRow("an empty var") << "program p;\nvar\nbegin end."
                                      << "3:1"
                                      << "раздел var пуст";
        QTest::newRow("a second, empty var") << "var x: integer;\nvar\nbegin x := 1 end."
                                             << "3:1"
                                             << "раздел var пуст";
        // A word close to begin is taken for a misprint of it. In the next row the word is a
        // declared variable, so the statement is left alone and begin is reported as missing.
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
        // As Free Pascal refuses them.
        const QString choosing = head + "  readln(x);\n  case x of\n    ";
        QTest::newRow("a case by a real")
            << "var r: real;\nbegin\n  r := 1;\n  case r of 1: end\nend."
            << "4:8"
            << "case выбирает по целому числу, символу, условию или перечислению, "
               "а здесь вещественное число";
        // The shared start has four lines and a fifth with four blanks, so the first label stands
        // at 5:5.
        QTest::newRow("a label of another type") << choosing + "'a': y := 1\n  end\nend."
                                                 << "5:5"
                                                 << "метка ветви — символ, а значение, по которому "
                                                    "выбирают, — число";
        // The position is that of the repeated value itself, the 1 after "2, " at column 8, and
        // not the start of its list of labels.
        QTest::newRow("a label twice") << choosing + "1: y := 1;\n    2, 1: y := 2\n  end\nend."
                                       << "6:8"
                                       << "значение 1 уже есть в метках другой ветви";
        // The message names the part the two ranges share and not either range: the greater of the
        // lows, 3, to the lesser of the highs, 5.
        QTest::newRow("ranges that overlap")
            << choosing + "1..5: y := 1;\n    3..8: y := 2\n  end\nend."
            << "6:5"
            << "значение 3..5 уже есть в метках другой ветви";
        QTest::newRow("a range backwards") << choosing + "5..1: y := 1\n  end\nend."
                                           << "5:5"
                                           << "в диапазоне метки первое значение больше второго";
        QTest::newRow("a variable as a label")
            << choosing + "y: y := 1\n  end\nend."
            << "5:5"
            << "метки ветвей case — константы, а «y» — переменная";
        // A missing of, do or then is reported at the word found in its place, here the 1 at
        // column 10. A missing semicolon is reported right after the word before it instead, as
        // the "missing semicolon" row shows.
        QTest::newRow("of missing") << head + "  x := 1;\n  case x 1: y := 1 end\nend."
                                    << "4:10"
                                    << "пропущено «of» после выбора";
        QTest::newRow("no way") << head + "  x := 1;\n  case x of end\nend."
                                << "4:13"
                                << "в case нет ни одной ветви";
        // A semicolon may stand before a case's own else, but the begin here opens a new level,
        // where the else can belong only to the if. The refusal points at the semicolon at column
        // 34, the character to remove, and not at the else.
        QTest::newRow("a ; before an if's else inside a begin of a case's way")
            << choosing + "1: begin if x > 0 then y := 1; else y := 2 end\n  end\nend."
            << "5:34"
            << "перед else точка с запятой не ставится";
        QTest::newRow("the counter assigned in its loop")
            << head + "  for x := 1 to 3 do\n    x := x + 1\nend."
            << "4:5"
            << "переменная «x» — счётчик цикла for: внутри цикла её нельзя менять";
        // The position is that of the counter in the list, the second target at column 15; y
        // before it may be read into.
        QTest::newRow("the counter read into in its loop")
            << head + "  for x := 1 to 3 do begin\n    readln(y, x) end\nend."
            << "4:15"
            << "«x» — счётчик цикла for";
        // A counter stays protected in all that its loop holds, so an inner for may not take the
        // same variable, although it would set it first.
        QTest::newRow("the counter of an outer loop")
            << head + "  for x := 1 to 3 do\n    for x := 1 to 2 do y := 1\nend."
            << "4:9"
            << "«x» — счётчик цикла for";
        // Inside the loop the counter can be read, as y := x does without complaint; the refusal
        // comes for the writeln after it. Leaving the loop takes the counter's value away in the
        // parser's view.
        QTest::newRow("the counter read after its loop")
            << head + "  for x := 1 to 3 do y := x;\n  writeln(x)\nend."
            << "4:11"
            << "переменная «x» читается после цикла for, а после цикла значение счётчика не "
               "определено";
        QTest::newRow("do missing") << head + "  readln(x);\n  while x > 0 x := 1\nend."
                                    << "4:15"
                                    << "пропущено «do» после условия";
        QTest::newRow("to missing") << head + "  for x := 1 up 3 do y := 1\nend."
                                    << "3:14"
                                    << "ожидалось «to» или «downto»";
        QTest::newRow("a condition for a bound") << head + "  for x := 1 to true do y := 1\nend."
                                                 << "3:17"
                                                 << "ожидалось число, а здесь условие";
        QTest::newRow("until without repeat") << head + "  x := 1 until x > 0\nend."
                                              << "3:10"
                                              << "«until» без «repeat»";
        // The text ends in an open repeat, so the message offers until where a begin would be
        // offered end. The position is just past the 1.
        QTest::newRow("until missing") << head + "  repeat x := 1\nend."
                                       << "3:16"
                                       << "после «1» ожидалось «;» или «until»";
        QTest::newRow("continue outside a loop")
            << head + "  continue\nend."
            << "3:3"
            << "«continue» пишут внутри цикла: он начинает его следующий проход";
        QTest::newRow("goto") << head + "  goto 1\nend."
                              << "3:3"
                              << "«goto» — переход";
        QTest::newRow("a type outside the subset")
            << "var x: pointer;\nbegin end."
            << "1:8"
            << "тип «pointer» не входит в подмножество Паскаля: переменные бывают integer, "
               "longint, byte, shortint, smallint, word, real, double, single, extended, boolean, "
               "char, string, множества, записи или массивы из них";
        // What full Pascal has and the program does not yet is named, never taken for a slip.
        QTest::newRow("three indices") << "var a: array[1..2, 1..3, 1..4] of integer;\nbegin end."
                                       << "1:24"
                                       << "массив с тремя индексами не входит в подмножество "
                                          "Паскаля: индексов не больше двух";
        // Nested arrays count their indices together, so this is the same refusal as for three
        // indices in one pair of brackets. It is raised at the third array, column 38, the first
        // one too many.
        QTest::newRow("an array of a matrix's rows of rows")
            << "var a: array[1..2] of array[1..3] of array[1..4] of integer;\nbegin end."
            << "1:38"
            << "массив с тремя индексами не входит";
        // The comma at column 14 is where the text stops fitting an array of one index, so it is
        // the place reported. With a matrix and one index the place is the closing bracket, where
        // a comma was due.
        QTest::newRow("two indices of an array of one")
            << "var a: array[1..2] of integer;\nbegin\n  a[1] := a[1, 2]\nend."
            << "3:14"
            << "«a» — массив с одним индексом: a[1]";
        QTest::newRow("one index of a matrix")
            << "var a: array[1..2, 1..3] of integer;\nbegin\n  a[1, 1] := 0;\n  a[1, 2] := "
               "a[1]\nend."
            << "4:17"
            << "«a» — массив с двумя индексами: его элемент пишут с обоими, a[1, 2]";
        // A constant index is checked while parsing, each one against its own bounds: 2 fits 1..2,
        // but 4 does not fit 1..3.
        QTest::newRow("a second index outside the bounds")
            << "var a: array[1..2, 1..3] of integer;\nbegin\n  a[2, 4] := 0\nend."
            << "3:8"
            << "второй индекс 4 вне границ массива a[1..2, 1..3]";
        QTest::newRow("a second index of another type")
            << "var a: array[1..2, 'a'..'c'] of integer;\nbegin\n  a[2, 1] := 0\nend."
            << "3:8"
            << "второй индекс массива «a» — символ, а здесь число";
        QTest::newRow("a pointer type") << "var p: ^integer;\nbegin end."
                                        << "1:8"
                                        << "«^» — указатель: указателей в подмножестве Паскаля нет";
        QTest::newRow("an address") << head + "  x := 1;\n  writeln(@x)\nend."
                                    << "4:11"
                                    << "«@» — адрес переменной: указателей";
        QTest::newRow("an enumeration's value twice")
            << "type Colour = (red, green, red);\nbegin end."
            << "1:28"
            << "значение «red» уже есть в перечислении";
        QTest::newRow("a range backwards") << "var c: 'z'..'a';\nbegin end."
                                           << "1:8"
                                           << "нижняя граница диапазона больше верхней: 1..10, а "
                                              "не 10..1";
        QTest::newRow("a range up to a variable")
            << "var n: integer;\n    d: 0..n;\nbegin end."
            << "2:11"
            << "«n» — переменная, а границы диапазона — константы: const n = …; 1..n";
        QTest::newRow("a set for a number") << head + "  x := [1, 2]\nend."
                                            << "3:8"
                                            << "ожидалось число, а здесь множество чисел";
        // A set here holds values from 0 to 255, and a constant outside that is caught before the
        // program runs.
        QTest::newRow("a set's value beyond a byte")
            << head + "  x := 1;\n  if x in [300] then\nend."
            << "4:12"
            << "значения множества — от 0 до 255, а здесь "
               "300";
        QTest::newRow("a character tested in numbers")
            << "var c: char;\nbegin\n  c := 'a';\n  if c in [1..5] then\nend."
            << "4:6"
            << "проверяется символ, а в множестве — числа";
        // x /= 2 stands for x := x / 2, and / gives a real number even for two integers, so the
        // result cannot go back into x.
        QTest::newRow("/= of an integer") << head + "  x := 1;\n  x /= 2\nend."
                                          << "4:8"
                                          << "ожидалось целое число, а здесь вещественное";
        QTest::newRow("eof of no file") << head + "  while not eof(f) do read(x)\nend."
                                        << "3:17"
                                        << "«eof» — конец ввода или файла: eof, eof(input) или "
                                           "eof(f), f — переменная типа text";
        QTest::newRow("high of a number") << "var x: integer;\nbegin\n  x := high(x)\nend."
                                          << "3:13"
                                          << "«high» берёт массив или тип";
        // A type that is known but too wide gets a reason of its own with the range supported, and
        // not the general list of types that "pointer" gets.
        QTest::newRow("an integer type beyond 32 bits") << "var x: int64;\nbegin end."
                                                        << "1:8"
                                                        << "тип «int64» не входит в подмножество "
                                                           "Паскаля: целые числа здесь — от "
                                                           "-2147483648 до 2147483647";
        QTest::newRow("a string's length beyond 255") << "var s: string[256];\nbegin end."
                                                      << "1:15"
                                                      << "длина строки string[n] — от 1 до 255";
        QTest::newRow("a string[n] parameter")
            << "procedure p(s: string[5]);\nbegin end;\nbegin end."
            << "1:22"
            << "тип string[n] параметра задают именем из раздела type";
        const QString texts = "var s: string; c: char; n: integer;\nbegin\n  s := 'ab';\n";
        QTest::newRow("two characters in a char's quotes")
            << texts + "  c := 'ab'\nend."
            << "4:8"
            << "в кавычках «'ab'» не один символ, а char хранит ровно один: 'a'";
        // A clash between two operands is reported at the operator, column 10, as neither operand
        // is wrong by itself. The rows for comparisons, div and and follow the same rule.
        QTest::newRow("a string plus a number") << texts + "  s := s + 1\nend."
                                                << "4:10"
                                                << "к строке прибавляется число: «+» соединяет "
                                                   "строки и символы";
        QTest::newRow("a number plus a string") << texts + "  n := 1;\n  s := n + s\nend."
                                                << "5:10"
                                                << "к числу прибавляется строка";
        QTest::newRow("a string into a number") << texts + "  n := s\nend."
                                                << "4:8"
                                                << "ожидалось число, а здесь строка";
        QTest::newRow("a string compared with a number")
            << texts + "  n := 1;\n  if s = n then\nend."
            << "5:8"
            << "сравниваются строка и число";
        QTest::newRow("a string into a char") << texts + "  c := s\nend."
                                              << "4:8"
                                              << "ожидался символ, а здесь строка";
        QTest::newRow("an index on a number") << texts + "  n := 1;\n  c := n[1]\nend."
                                              << "5:9"
                                              << "«n» — не массив и не строка";
        QTest::newRow("a real index") << texts + "  c := s[1.5]\nend."
                                      << "4:10"
                                      << "ожидалось целое число, а здесь вещественное";
        // Changing one character needs the rest of the string to exist, so s[1] := 'a' counts as a
        // use of s, although it stands on the left of the assignment.
        QTest::newRow("a string changed before it has a value")
            << "var s: string;\nbegin\n  s[1] := 'a'\nend."
            << "3:3"
            << "строка «s» меняется здесь раньше, чем получила значение";
        QTest::newRow("delete of a number") << texts + "  n := 1;\n  delete(n, 1, 1)\nend."
                                            << "5:10"
                                            << "«n» — не строка";
        QTest::newRow("length of a number") << texts + "  n := length(5)\nend."
                                            << "4:8"
                                            << "«length» работает со строками и символами, а "
                                               "здесь число";
        // The position is the comma that opens the value too many, the one after the third value,
        // at column 20.
        QTest::newRow("copy with too many values") << texts + "  s := copy(s, 1, 2, 3)\nend."
                                                   << "4:20"
                                                   << "«copy» берёт 3 значения, а здесь больше";
        QTest::newRow("ord of a real") << texts + "  n := ord(2.5)\nend."
                                       << "4:8"
                                       << "«ord» работает с целыми числами, символами и "
                                          "условиями, а здесь вещественное число";
        QTest::newRow("a string as a character counter's bound")
            << "var c: char; s: string;\nbegin\n  for c := 'a' to 'bc' do\nend."
            << "3:19"
            << "в кавычках «'bc'» не один символ";
        QTest::newRow("a constant assigned")
            << "const n = 5;\nvar x: integer;\nbegin\n  n := 1\nend."
            << "4:3"
            << "«n» — константа: её значение задано в разделе const и не меняется";
        QTest::newRow("a constant read into")
            << "const n = 5;\nvar x: integer;\nbegin\n  readln(x, n)\nend."
            << "4:13"
            << "«n» — константа";
        const QString arrays =
            "const n = 5;\nvar a, b: array[1..n] of integer; i: integer;\n"
            "  c: array[0..3] of integer;\nbegin\n  i := 1;\n";
        QTest::newRow("an array's bound a variable")
            << "var k: integer;\n  a: array[1..k] of integer;\nbegin end."
            << "2:15"
            << "«k» — переменная, а границы массива — константы: const n = …";
        QTest::newRow("an array's bounds reversed") << "var a: array[5..1] of integer;\nbegin end."
                                                    << "1:14"
                                                    << "нижняя граница массива больше верхней";
        // One element past the limit: 1..1000000 would be the largest array allowed.
        QTest::newRow("too many elements") << "var a: array[1..1000001] of integer;\nbegin end."
                                           << "1:14"
                                           << "не больше 1000000 элементов";
        QTest::newRow("a real index of an array") << arrays + "  a[1.5] := 2\nend."
                                                  << "6:5"
                                                  << "индекс массива «a» — целое число, а здесь "
                                                     "вещественное число";
        // The bound is written as n but reported as 5, since constants are worked out before the
        // check. A variable index could not be refused here, as its value is not known until the
        // program runs.
        QTest::newRow("a constant index outside the bounds")
            << arrays + "  i := a[6]\nend."
            << "6:10"
            << "индекс 6 вне границ массива a[1..5]";
        QTest::newRow("an array where a number belongs") << arrays + "  i := a + 1\nend."
                                                         << "6:8"
                                                         << "«a» — массив: в выражение входит "
                                                            "его элемент, например a[1]";
        QTest::newRow("an index on a variable that is not an array")
            << arrays + "  i := i[1]\nend."
            << "6:9"
            << "«i» — не массив и не строка";
        QTest::newRow("arrays of different bounds") << arrays + "  a := c\nend."
                                                    << "6:8"
                                                    << "массивы «a» и «c» разного типа";
        QTest::newRow("a number into an array") << arrays + "  a := 1\nend."
                                                << "6:8"
                                                << "«a» — массив: ему присваивают другой массив "
                                                   "целиком, a := b";
        QTest::newRow("an array as a counter") << arrays + "  for a := 1 to 2 do\nend."
                                               << "6:7"
                                               << "счётчик цикла for — простая переменная";
        QTest::newRow("a counter after its loop on one way")
            << "var i, k: integer;\nbegin\n  k := 1;\n  if k > 0 then for i := 1 to 3 do k := k + "
               "i\n"
               "  else i := 0;\n  writeln(i)\nend."
            << "6:11"
            << "переменная «i» читается после цикла for";
        QTest::newRow("a variable named as the program")
            << "program sum;\nvar sum: integer;\nbegin end."
            << "2:5"
            << "«sum» — имя программы: переменную, константу или тип программы назовите иначе";
        QTest::newRow("a constant declared twice") << "const n = 5; n = 6;\nbegin end."
                                                   << "1:14"
                                                   << "имя «n» уже объявлено";
        QTest::newRow("a variable named as a constant")
            << "const n = 5;\nvar n: integer;\nbegin end."
            << "2:5"
            << "имя «n» уже объявлено как константа";
        QTest::newRow("two variables with one value") << "var a, b: integer = 5;\nbegin end."
                                                      << "1:19"
                                                      << "начальное значение задают одной "
                                                         "переменной";
        QTest::newRow("a real for an integer's value") << "var a: integer = 2.5;\nbegin end."
                                                       << "1:18"
                                                       << "ожидалось целое число, а здесь "
                                                          "вещественное";
        QTest::newRow("an array with a value")
            << "var a: array[1..2] of integer = (1, 2);\nbegin end."
            << "1:31"
            << "начальное значение массива не входит в подмножество Паскаля";
        QTest::newRow("a typed constant without its value") << "const a: integer;\nbegin end."
                                                            << "1:17"
                                                            << "у типизированной константы есть "
                                                               "значение";
        QTest::newRow("a routine's typed constant")
            << "procedure p;\nconst calls: integer = 0;\nbegin end;\nbegin p end."
            << "2:7"
            << "типизированная константа подпрограммы хранит значение между вызовами";
        QTest::newRow("a variable in a constant's expression")
            << "var x: integer;\nconst m = 2 * x;\nbegin end."
            << "2:15"
            << "значение константы вычисляется до выполнения программы: в нём только числа, "
               "строки и другие константы, а «x» — переменная";
        QTest::newRow("random in a constant") << "const m = random(5);\nbegin end."
                                              << "1:11"
                                              << "а «random» меняется";
        // A constant is worked out while parsing, so a division by zero becomes a refusal of the
        // text. The position is the start of the whole expression, the n at column 18, and not the
        // div.
        QTest::newRow("a constant that divides by zero") << "const n = 5; m = n div 0;\nbegin end."
                                                         << "1:18"
                                                         << "значение константы не вычисляется: "
                                                            "деление на ноль";
        QTest::newRow("a bound that divides by zero")
            << "var a: array[1..1 div 0] of integer;\nbegin end."
            << "1:17"
            << "граница массива не вычисляется: деление на ноль";
        QTest::newRow("a constant's value a variable's")
            << "var x: integer;\nconst n = x;\nbegin end."
            << "2:11"
            << "значение константы — число, строка, true или false";
        QTest::newRow("div of a real") << "var x: real; y: integer;\nbegin\n  x := 1;\n  "
                                          "y := x div 2\nend."
                                       << "4:10"
                                       << "«div» работает только с целыми числами, а здесь "
                                          "вещественное: для вещественных чисел деление — «/»";
        QTest::newRow("a real counter") << "var x: real;\nbegin\n  for x := 1 to 5 do\nend."
                                        << "3:7"
                                        << "счётчик цикла for — целая переменная";
        QTest::newRow("a boolean read") << "var b: boolean;\nbegin\n  readln(b)\nend."
                                        << "3:10"
                                        << "переменную «b» типа boolean ввести нельзя";
        QTest::newRow("a number compared with a condition")
            << "var b: boolean;\nbegin\n  b := true;\n  b := b = 1\nend."
            << "4:10"
            << "сравниваются условие и число";
        QTest::newRow("a number into a boolean") << "var b: boolean;\nbegin\n  b := 1\nend."
                                                 << "3:8"
                                                 << "ожидалось условие, а здесь число";
        // Whole numbers may go into a real, as x := 1 does in the row on div, but not the other
        // way round, and the message offers both ways to drop the fraction.
        QTest::newRow("a real into an integer") << head + "  x := 1;\n  y := x / 2\nend."
                                                << "4:8"
                                                << "ожидалось целое число, а здесь вещественное: "
                                                   "округлите его, round(…), или отбросьте "
                                                   "дробную часть, trunc(…)";
        QTest::newRow("and of numbers") << head + "  x := 1;\n  y := x and 1\nend."
                                        << "4:10"
                                        << "«and» соединяет условия, а здесь число";
        // The second = is a comparison, so the value assigned is a condition. The start of that
        // value is reported, since the comparison itself is valid.
        QTest::newRow("a comparison assigned") << head + "  x := 1;\n  y := x = 1\nend."
                                               << "4:8"
                                               << "ожидалось число, а здесь условие";
        QTest::newRow("a unit's function without its uses")
            << head + "  x := 4;\n  y := round(tan(x))\nend."
            << "4:14"
            << "функция «tan» — из модуля math: напишите после заголовка uses math;";
        QTest::newRow("a procedure of crt") << head + "  x := 4;\n  clrscr\nend."
                                            << "4:3"
                                            << "процедура «clrscr» — из модуля crt";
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
        // In Pascal and binds tighter than a comparison, so this would read as x > (0 and y) > 0.
        // The message therefore asks for brackets and points at the and.
        QTest::newRow("comparisons joined without brackets")
            << head + "  readln(x, y);\n  if x > 0 and y > 0 then x := 1\nend."
            << "4:12"
            << "сравнения, соединённые and или or, пишутся в скобках";
        QTest::newRow("a number for a condition") << head + "  readln(x);\n  if x then y := 1\nend."
                                                  << "4:6"
                                                  << "ожидалось условие, а здесь число";
        // The line has no indentation and each "if x > 0 then " takes 14 characters. Column 897 is
        // 64 * 14 + 1, the start of the 65th if, so 64 levels are accepted.
        QTest::newRow("ifs nested too deep")
            << head + "  readln(x);\n" + QString("if x > 0 then ").repeated(70) + "x := 1\nend."
            << "4:897"
            << "операторы вложены слишком глубоко";
        QTest::newRow("else without if") << head + "  x := 1 else x := 2\nend."
                                         << "3:10"
                                         << "«else» без «if»";
        QStringList many;
        // The names fill one line: two blanks, nine names of 4 characters with comma and blank
        // (36), then v10 to v64 of 5 each (275). That makes 313, so v65, the first name over the
        // limit, starts at column 314.
        for (int i = 1; i <= 65; ++i) many << QString("v%1").arg(i);
        QTest::newRow("65 variables") << "var\n  " + many.join(", ") + ": integer;\nbegin end."
                                      << "2:314"
                                      << "переменная «v65» лишняя: в программе может быть не "
                                         "больше 64 переменных";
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
                                    << "ожидалось целое число, а здесь вещественное";
        // The x on the right is fine, as the line before has set it; y at column 12 is the first
        // variable read without a value.
        QTest::newRow("read before set") << head + "  x := 1;\n  x := x + y\nend."
                                         << "4:12"
                                         << "переменная «y» читается здесь раньше, чем получила "
                                            "значение";
        QTest::newRow("written before set") << head + "  writeln('x = ', x)\nend."
                                            << "3:19"
                                            << "переменная «x» читается здесь раньше";
        // The right side is checked before the target counts as set, so a variable cannot supply
        // its own first value.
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
        // The opening quote is reported, since the place where the string should have ended is
        // unknown; a string may not run over the line end. Open comments are likewise reported at
        // their start.
        QTest::newRow("open string") << head + "  writeln('Привет)\nend."
                                     << "3:11"
                                     << "строка не закрыта";
        QTest::newRow("open comment") << head + "  { comment\nend."
                                      << "3:3"
                                      << "комментарий не закрыт: до конца текста нет «}»";
        // The star that opens the comment cannot also close it, so "(*)" is still open. Nothing is
        // put in front of it here, hence column 1.
        QTest::newRow("open (* comment") << head + "(*)\nend."
                                         << "3:1"
                                         << "комментарий не закрыт: до конца текста нет «*)»";
        QTest::newRow("Cyrillic name") << "var х: integer;\nbegin end."
                                       << "1:5"
                                       << "непонятный символ «х»";
        // The letter is a Cyrillic one that looks like the Latin x before it. The place is that
        // letter, column 6, and not the start of the name, since the name would look correct to
        // the reader.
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
                                << "после «;» ожидался оператор или «end», а текст закончился";
        QTest::newRow("end without a dot") << head + "end"
                                           << "3:4"
                                           << "ожидалась «.» после «end», а текст закончился";
        // Said once, where the text ends on a line after it.
        QTest::newRow("end without a dot, a line after")
            << head + "end\n"
            << "3:4"
            << "ожидалась «.» после «end», а текст закончился";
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
        // Unlike writeln, a write without brackets has nothing to do and is refused, just past the
        // word.
        QTest::newRow("write alone") << head + "  write\nend."
                                     << "3:8"
                                     << "после «write» ожидалось «(» после write";
        QTest::newRow("read of an expression") << head + "  readln(x + 1)\nend."
                                               << "3:12"
                                               << "ожидалось «)», а найдено «+»";
        QTest::newRow("a wide field") << head + "  writeln('a':256)\nend."
                                      << "3:15"
                                      << "ширина поля «256» больше 255";
        // The second colon, column 14, is reported; the first width alone would be accepted for an
        // integer.
        QTest::newRow("decimals") << head + "  x := 1;\n  writeln(x:5:2)\nend."
                                  << "4:14"
                                  << "второе число формата, знаки после точки, пишут только "
                                     "для вещественных чисел";
        // The first bracket is at column 8, so column 72 holds the 65th: 64 open brackets are
        // accepted and the next is refused, before the closing ones are looked at.
        QTest::newRow("deep nesting") << head + "  x := " + QString("(").repeated(70) + "1" +
                                             QString(")").repeated(70) + "\nend."
                                      << "3:72"
                                      << "выражение вложено слишком глубоко";
        // Signs nest as brackets do, so a limit must hold for them as well; a parser that went one
        // call deeper for each of 30000 signs could run out of stack. The first sign is at column
        // 8, so column 73 holds the 66th.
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
        // The colon and blank after the position keep "3:1" from matching "3:10". A source wrongly
        // accepted fails here too, since its description starts with "var ", and the text found is
        // printed in either case.
        QVERIFY2(found.startsWith(where + ": "), qPrintable(found));
        // A piece of the message is enough, which lets rows leave out a long ending; the position
        // above has to match exactly.
        QVERIFY2(found.contains(message), qPrintable(found));
    }
};

// Runs the slots without creating an application object, as parsing and comparing text need no
// event loop or window.
QTEST_APPLESS_MAIN(ParserTest)
#include "ParserTest.moc"
