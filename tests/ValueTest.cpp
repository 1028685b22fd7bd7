/*
 * Checks how Pascal values are written, how single operations on them come out, and how whole
 * programs run on a console. Tests go from small to large: one Value through written() or
 * readable(), one apply() call with its result or fault, then source text through pascal::parse()
 * and runInConsole() on string streams. A slot whose name has a _data partner runs once per row of
 * that partner's table. Slots share no state, so a failure in one does not disturb the next.
 */
#include <QTest>

#include <sstream>

#include "console/ConsoleRun.h"
#include "language/Parser.h"
#include "values/Operations.h"
#include "values/Written.h"

using namespace swapdemo;

namespace {

// Decodes std::string as UTF-8, so Cyrillic output compares correctly and QCOMPARE can print both
// texts when they differ.
QString q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

class ValueTest : public QObject {
    Q_OBJECT

private slots:
    // How Free Pascal 3.2 writes a double (fpc -Mobjfpc on x86-64), output copied from its runs.
    void written_data() {
        // Column order and types are a contract: each row streams double, int, int, text in this
        // order, and QFETCH looks the columns up by name and type.
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("width");     // -1: none
        QTest::addColumn<int>("decimals");  // -1: none
        QTest::addColumn<QString>("text");
        const double third = 1.0 / 3;
        // With no width the form is 24 characters: a place for the sign, 17 significant digits
        // with their point, and an exponent of a sign and three digits.
        QTest::newRow("a third") << third << -1 << -1 << " 3.3333333333333331E-001";
        QTest::newRow("a negative third") << -third << -1 << -1 << "-3.3333333333333331E-001";
        // Width sets how many digits fit: sign place, digit, point and exponent take 8 of the 10,
        // leaving two decimals. At least one decimal stays, so width 0 still gives nine
        // characters. Beyond 24 no digits are added, only blanks on the left, seven of them for
        // width 30.
        QTest::newRow("width 10") << third << 10 << -1 << " 3.33E-001";
        QTest::newRow("width 0") << third << 0 << -1 << " 3.3E-001";
        QTest::newRow("width 11, negative") << -third << 11 << -1 << "-3.333E-001";
        QTest::newRow("width 30") << third << 30 << -1 << "       3.3333333333333331E-001";
        QTest::newRow("8:3") << third << 8 << 3 << "   0.333";
        QTest::newRow("0:2") << third << 0 << 2 << "0.33";
        // Digits stop at the seventeenth and zeros fill the rest: 17 digits and 3 zeros make the
        // 20 decimals.
        QTest::newRow("0:20, seventeen digits") << third << 0 << 20 << "0.33333333333333331000";
        QTest::newRow("zero") << 0.0 << -1 << -1 << " 0.0000000000000000E+000";
        QTest::newRow("negative zero") << -0.0 << 0 << 1 << "-0.0";
        QTest::newRow("0:0") << 0.0 << 0 << 0 << "0";
        // Writing takes a tie away from zero, unlike the operation Round, which gives 2 for the
        // same 2.5 in arithmetic().
        QTest::newRow("a half up") << 2.5 << 0 << 0 << "3";
        // The double nearest 0.15 lies slightly below it, so rounding its exact binary value would
        // give 0.1. The expected 0.2 needs the tie judged on the decimal digits. The next row
        // guards against rounding twice: 0.145 must not become 0.15 and then 0.2.
        QTest::newRow("0.15 to one decimal") << 0.15 << 0 << 1 << "0.2";
        QTest::newRow("0.145 to one decimal") << 0.145 << 0 << 1 << "0.1";
        QTest::newRow("0.145 to two") << 0.145 << 0 << 2 << "0.15";
        QTest::newRow("1.005 to two") << 1.005 << 0 << 2 << "1.01";
        QTest::newRow("0.1 + 0.2") << 0.1 + 0.2 << 0 << 20 << "0.30000000000000004000";
        QTest::newRow("a large one") << 123456789012.0 << 0 << 3 << "123456789012.000";
        // Width 9 leaves one decimal, and 9.9999E-001 rounds to 10.0, so the mantissa must go back
        // to 1.0 and the exponent up by one.
        QTest::newRow("rounded up a power") << 0.99999 << 9 << -1 << " 1.0E+000";
        QTest::newRow("a tiny one") << 0.000145 << 0 << 5 << "0.00015";
        // The sign survives even when rounding leaves only zeros.
        QTest::newRow("rounded to zero") << -0.0001 << 0 << 2 << "-0.00";
        // The nearest double is 99999999999999991611392; its first 17 digits, rounded, are
        // followed by six zeros.
        QTest::newRow("1e23") << 1e23 << 0 << 0 << "99999999999999992000000";
        QTest::newRow("the largest")
            << 1.7976931348623157e308 << -1 << -1 << " 1.7976931348623157E+308";
        // Fixed form would need 309 digits, so the expected text is the shortest exponent form,
        // the same shape as for width 0.
        QTest::newRow("too long to be fixed") << 1.7976931348623157e308 << 0 << 0 << " 1.8E+308";
        QTest::newRow("the least") << 5e-324 << -1 << -1 << " 4.9406564584124654E-324";
        QTest::newRow("negative decimals") << 12.5 << 3 << -1 << " 1.3E+001";
    }
    void written() {
        QFETCH(double, value);
        QFETCH(int, width);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        // Turns a negative table entry into an absent argument, so a row cannot pass a negative
        // width or number of decimals to written().
        const auto given = [](int n) { return n < 0 ? std::nullopt : std::optional(n); };
        // The qualification is required: inside the class, the plain name finds this slot and
        // hides the free function. The same holds in otherTypes().
        QCOMPARE(q(swapdemo::written(Value(value), given(width), given(decimals))), text);
    }

    // Integers and booleans, and what the learner reads in a cell.
    void otherTypes() {
        QCOMPARE(q(swapdemo::written(Value(-5), 4)), QString("  -5"));
        QCOMPARE(q(swapdemo::written(Value::truth(true))), QString("TRUE"));
        QCOMPARE(q(swapdemo::written(Value::truth(false), 7)), QString("  FALSE"));
        QCOMPARE(q(readable(Value(4.0))), QString("4"));
        // A cell shows sixteen digits where written() gives seventeen: enough to tell this double
        // from its neighbours, without the trailing 1.
        QCOMPARE(q(readable(Value(1.0 / 3))), QString("0.3333333333333333"));
        QCOMPARE(q(readable(Value(1.0 / 3), 7)), QString("0.3333333"));
        QCOMPARE(q(readable(Value::truth(true))), QString("истина"));
        QCOMPARE(q(swapdemo::written(Value::text(U"мир"), 5)), QString("  мир"));
        QCOMPARE(q(swapdemo::written(Value::character(U'я'), 2)), QString(" я"));
        // A blank, an empty string and a quote can be seen in a cell.
        QCOMPARE(q(readable(Value::character(U' '))), QString("' '"));
        QCOMPARE(q(readable(Value::text(U""))), QString("''"));
        QCOMPARE(q(readable(Value::text(U"it's"))), QString("'it''s'"));
        // Text beyond the limit is cut when the value is made, not refused.
        QCOMPARE(Value::text(std::u32string(300, U'a')).text().size(), longestString);
    }

    // Strings counted in characters, and the edges of copy, delete, insert and s[i] as Pascal
    // treats them.
    void strings_data() {
        // The operation travels as an int and is cast back in strings(), which spares registering
        // the enum with Qt's type system. The columns right and result are variants because their
        // type changes from row to row.
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QVariant>("right");
        QTest::addColumn<int>("third");
        QTest::addColumn<QVariant>("result");  // a string, a number, or none for a fault
        const auto row = [](const char* name, Operation op, const char* left, QVariant right,
                            int third, QVariant result) {
            QTest::newRow(name) << int(op) << QString(left) << right << third << result;
        };
        row("length of «мир»", Operation::Length, "мир", {}, 0, 3);
        row("join", Operation::Add, "мир", ", да", 0, "мир, да");
        row("copy", Operation::Copy, "привет", 2, 3, "рив");
        // A start below 1 moves to 1 and the count stays whole: "he", not "h".
        row("copy from 0", Operation::Copy, "hello", 0, 2, "he");
        row("copy past the end", Operation::Copy, "hello", 4, 10, "lo");
        row("copy from beyond", Operation::Copy, "hello", 9, 1, "");
        row("copy of a negative count", Operation::Copy, "hello", 2, -1, "");
        // The operands follow Pascal's argument order: left is the text sought, right the text
        // searched.
        row("pos", Operation::Pos, "ир", "мир", 0, 2);
        row("pos of nothing", Operation::Pos, "", "мир", 0, 0);
        row("pos not found", Operation::Pos, "z", "мир", 0, 0);
        row("delete", Operation::Delete, "привет", 2, 2, "пвет");
        row("delete past the end", Operation::Delete, "hello", 4, 10, "hel");
        // Unlike copy, delete does not move a start of 0 to 1; it leaves the string alone.
        row("delete at 0", Operation::Delete, "hello", 0, 2, "hello");
        // Here left is the text put in and right the string that receives it. The position is held
        // to the string's ends: 99 appends, -3 puts the text in front.
        row("insert", Operation::Insert, "XY", "hello", 2, "hXYello");
        row("insert far beyond", Operation::Insert, "!", "hello", 99, "hello!");
        row("insert before the first", Operation::Insert, "!", "hello", -3, "!hello");
        row("upcase", Operation::UpCase, "ёжик abc", {}, 0, "ЁЖИК ABC");
        row("the third character", Operation::Index, "мир", 3, 0, "р");
        row("no fourth character", Operation::Index, "мир", 4, 0, {});
        row("no 0th character", Operation::Index, "мир", 0, 0, {});
    }
    void strings() {
        QFETCH(int, operation);
        QFETCH(QString, left);
        QFETCH(QVariant, right);
        QFETCH(int, third);
        QFETCH(QVariant, result);
        // An empty variant takes the text branch, so operations of one operand, such as Length,
        // get an empty string as their right value here.
        const auto value = [](const QVariant& given) {
            return given.typeId() == QMetaType::Int
                       ? Value(std::int32_t(given.toInt()))
                       : Value::text(given.toString().toStdU32String());
        };
        const Outcome outcome =
            apply(Operation(operation), Value::text(left.toStdU32String()), value(right), third);
        // Faults are settled first, since a faulted outcome has no value to compare.
        if (!result.isValid()) {
            QCOMPARE(outcome.fault, Fault::StringIndex);
            return;
        }
        // QVERIFY leaves the slot on a fault, so the dereference below is reached only with a
        // value.
        QVERIFY(outcome);
        // A character and a string of one compare alike here.
        QCOMPARE(q(readable(*outcome)).remove('\''), q(readable(value(result))).remove('\''));
    }

    // Characters: codes, steps, and the codes there are none for.
    void characters() {
        QCOMPARE(apply(Operation::Ord, Value::character(U'я')), (Outcome{Value(1103)}));
        QCOMPARE(apply(Operation::Chr, Value(65)), (Outcome{Value::character(U'A')}));
        QCOMPARE(apply(Operation::Succ, Value::character(U'a')), (Outcome{Value::character(U'b')}));
        // Integers step below zero freely, while the character of code 0, checked last, has no
        // predecessor.
        QCOMPARE(apply(Operation::Pred, Value(0)), (Outcome{Value(-1)}));
        QCOMPARE(apply(Operation::Ord, Value::truth(true)), (Outcome{Value(1)}));
        // A character meets a string as a string of length one: 'b' against "ab" is decided by the
        // first characters, not by length.
        QCOMPARE(apply(Operation::Less, Value::character(U'b'), Value::text(U"ab")),
                 (Outcome{Value::truth(false)}));
        QCOMPARE(apply(Operation::Equal, Value::character(U'a'), Value::text(U"a")),
                 (Outcome{Value::truth(true)}));
        QCOMPARE(apply(Operation::Chr, Value(-1)).fault, Fault::CharacterRange);
        // 0xD800 begins the surrogates, which are code points but not characters, so Chr must
        // refuse it although it is in Unicode's numeric range.
        QCOMPARE(apply(Operation::Chr, Value(0xD800)).fault, Fault::CharacterRange);
        QCOMPARE(apply(Operation::Pred, Value::character(0)).fault, Fault::CharacterRange);
    }

    // Pascal's arithmetic across types, and the faults that stop a run.
    void arithmetic() {
        // Divide gives a real even for two integers, while Div cuts toward zero: -7 div 2 is -3,
        // not -4.
        QCOMPARE(apply(Operation::Divide, Value(7), Value(2)), (Outcome{Value(3.5)}));
        QCOMPARE(apply(Operation::Add, Value(1), Value(0.5)), (Outcome{Value(1.5)}));
        QCOMPARE(apply(Operation::Div, Value(-7), Value(2)), (Outcome{Value(-3)}));
        QCOMPARE(apply(Operation::Less, Value(1), Value(1.5)), (Outcome{Value::truth(true)}));
        // Ties go to the even neighbour: 2.5 to 2, -3.5 to -4.
        QCOMPARE(apply(Operation::Round, Value(2.5), {}), (Outcome{Value(2)}));
        QCOMPARE(apply(Operation::Round, Value(-3.5), {}), (Outcome{Value(-4)}));
        QCOMPARE(apply(Operation::Trunc, Value(-2.7), {}), (Outcome{Value(-2)}));
        QCOMPARE(apply(Operation::Frac, Value(-2.5), {}), (Outcome{Value(-0.5)}));
        QCOMPARE(apply(Operation::Xor, Value::truth(true), Value::truth(true)),
                 (Outcome{Value::truth(false)}));
        QCOMPARE(apply(Operation::Divide, Value(1), Value(0)).fault, Fault::DivisionByZero);
        // The product 1e310 exceeds the largest double, about 1.8e308, and must be reported as a
        // fault rather than continue as infinity.
        QCOMPARE(apply(Operation::Multiply, Value(1e300), Value(1e10)).fault, Fault::RealOverflow);
        QCOMPARE(apply(Operation::Sqrt, Value(-1.0), {}).fault, Fault::NegativeRoot);
        // 3e9 is a fine real but is above 2147483647, the top of a 32-bit integer.
        QCOMPARE(apply(Operation::Round, Value(3e9), {}).fault, Fault::IntegerRange);
    }

    // A program of reals, booleans and constants, run as Free Pascal runs it.
    void program() {
        // With t = 1.5 and k = 3, h is 9.5 * 2.25 / 2 = 10.6875, printed as 10.69, rounded to 11
        // and, negated, truncated to -10; s is 12 / 3 = 4.0. As k is odd, ok xor FALSE stays TRUE.
        const auto parsed = pascal::parse(
            "const g = 9.5; n = 3; yes = true;\n"
            "var t, h, s: real; k: integer; ok: boolean;\n"
            "begin\n"
            "  readln(t, k);\n"
            "  h := g * t * t / 2;\n"
            "  s := (k + 4 + 5) / n;\n"
            "  ok := (h > 10) and yes;\n"
            "  writeln(h:0:2, ' ', s:6:1, ' ', ok, ' ', round(h), ' ', sqrt(k):0:3);\n"
            "  writeln(h);\n"
            "  writeln(ok xor (k mod 2 = 0), ' ', not ok:6, ' ', trunc(-h))\n"
            "end.");
        // Stops the test if the source did not parse; std::get on the other alternative would
        // throw.
        QVERIFY(std::holds_alternative<Program>(parsed));
        std::istringstream in("1.5 3\n");
        std::ostringstream out, err;
        QCOMPARE(runInConsole(std::get<Program>(parsed), in, out, err, {}), ConsoleEnd::Finished);
        QCOMPARE(q(out.str()), QString("10.69    4.0 TRUE 11 1.732\n"
                                       " 1.0687500000000000E+001\n"
                                       "TRUE  FALSE -10\n"));
    }

    // Ranges of integers and of characters, by the type section's names and written out: a for
    // over a whole range ends at its top, as Free Pascal's does, low and high give its bounds,
    // and a range names an array's index.
    void ranges() {
        // The loop over Digit must stop at 9 without stepping d to 10, outside its range.
        // Arithmetic is not held to the range: k * 2 is 6 though k ends at 5. In the output, 1020
        // is ord('f') = 102 followed directly by the 0 of the array's product.
        const auto parsed = pascal::parse(
            "type Digit = 0..9;\n     Small = 'a'..'f';\nconst top = 5;\n"
            "var d: Digit; c: Small; k: 1..top; i: integer;\n"
            "    counts: array[Digit] of integer;\n"
            "begin\n"
            "  for d := low(Digit) to high(Digit) do write(d);\n  writeln;\n"
            "  for c := 'a' to high(c) do write(c);\n  writeln;\n"
            "  k := 3;\n  counts[0] := 1;\n"
            "  writeln(k * 2, ' ', ord(high(c)), counts[low(counts)] * 0);\n"
            "  readln(i);\n  d := i;\n  writeln(d);\n  readln(c);\n  writeln(c)\n"
            "end.");
        QVERIFY(std::holds_alternative<Program>(parsed));
        // The name given is the range written out, not the declared word Small.
        QCOMPARE(q(std::get<Program>(parsed).typeNameOf(1)), QString("'a'..'f'"));
        std::istringstream in("7\nb\n");
        std::ostringstream out, err;
        QCOMPARE(runInConsole(std::get<Program>(parsed), in, out, err, {}), ConsoleEnd::Finished);
        QCOMPARE(q(out.str()), QString("0123456789\nabcdef\n6 1020\n7\nb\n"));
    }

    // eof and eoln see the input as Free Pascal sees a text file: eoln true before a line's end
    // and at the input's, eof only once nothing is left, a last line end too.
    void endsOfLinesAndInput_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("printed");
        QTest::newRow("a last line end") << "1 2 3\n4 5\n"
                                         << "5 2 15\n";
        // Must print the same as the row above: a missing last line end loses neither the 5 nor
        // the line.
        QTest::newRow("none") << "1 2 3\n4 5"
                              << "5 2 15\n";
        QTest::newRow("an empty line") << "7\n\n8\n"
                                       << "2 3 15\n";
        QTest::newRow("nothing") << ""
                                 << "0 0 0\n";
    }
    void endsOfLinesAndInput() {
        QFETCH(QString, input);
        QFETCH(QString, printed);
        // Counts numbers, lines and their sum. If eoln were false at the end of the input, the
        // inner loop would go on reading zeros; if it were false before a line's end, read would
        // pass on to the next line's number and the count of lines would fall short.
        const auto parsed = pascal::parse(
            "var n, s, k, lines: integer;\nbegin\n  s := 0; k := 0; lines := 0;\n"
            "  while not eof do\n  begin\n    while not eoln(input) do\n    begin\n"
            "      read(n); s := s + n; k := k + 1\n    end;\n    readln;\n"
            "    lines := lines + 1\n  end;\n  writeln(k, ' ', lines, ' ', s)\nend.");
        QVERIFY(std::holds_alternative<Program>(parsed));
        std::istringstream in(input.toStdString());
        std::ostringstream out, err;
        QCOMPARE(runInConsole(std::get<Program>(parsed), in, out, err, {}), ConsoleEnd::Finished);
        QCOMPARE(q(out.str()), printed);
    }

    // What reads give at the end of the input, as Free Pascal gives it: an integer 0, a
    // character chr(26), a string nothing; a real's read stops the run, as its error 106 does.
    void readsAtTheEnd() {
        // The real is read on a line of its own so that the message's line number, 4, can be
        // checked.
        const auto parsed = pascal::parse(
            "var n: integer; c: char; s: string; x: real;\n"
            "begin\n"
            "  read(n); readln(s); read(c); writeln(n, ' ', ord(c), ' [', s, ']');\n"
            "  read(x); writeln(x)\n"
            "end.");
        QVERIFY(std::holds_alternative<Program>(parsed));
        std::istringstream in("");
        std::ostringstream out, err;
        QCOMPARE(runInConsole(std::get<Program>(parsed), in, out, err, {}), ConsoleEnd::RunError);
        // What was printed before the fault stays in the output; the writeln after the failed read
        // adds nothing.
        QCOMPARE(q(out.str()), QString("0 26 []\n"));
        QVERIFY2(q(err.str()).contains(":4: Ошибка выполнения: ввод закончился, а read ждёт ещё "
                                       "число"),
                 qPrintable(q(err.str())));
    }

    // A program of characters and strings, run as Free Pascal runs it; what a line of input
    // gives a char and a string.
    void textProgram() {
        // Follows name from olga to Olga, Oga and OXYga, so Y is at 3 and copy from 2 gives XYg.
        // In the second input line, c and d take a and b, and readln(r) takes the rest with its
        // leading blank.
        const auto parsed = pascal::parse(
            "const greeting = 'Hello';\n"
            "var name, w, r: string; c, d: char; i: integer;\n"
            "begin\n"
            "  readln(name);\n"
            "  w := greeting + ', ' + name + '!';\n"
            "  writeln(w, ' ', length(w));\n"
            "  r := '';\n"
            "  for i := length(name) downto 1 do r := r + name[i];\n"
            "  writeln(r);\n"
            "  for c := 'a' to 'e' do write(c, ord(c):4);\n"
            "  writeln;\n"
            "  name[1] := upcase(name[1]);\n"
            "  delete(name, 2, 1);\n"
            "  insert('XY', name, 2);\n"
            "  writeln(name, pos('Y', name):3, copy(name, 2, 3):6, '|', 'x':3, '|');\n"
            "  writeln(name > 'A', ' ', chr(66), succ('a'), pred('z'), ' ''q''');\n"
            "  read(c, d); readln(r);\n"
            "  writeln(ord(c), ' ', ord(d), ' [', r, ']')\n"
            "end.");
        QVERIFY(std::holds_alternative<Program>(parsed));
        std::istringstream in("olga\nab cd\n");
        std::ostringstream out, err;
        QCOMPARE(runInConsole(std::get<Program>(parsed), in, out, err, {}), ConsoleEnd::Finished);
        QCOMPARE(q(out.str()), QString("Hello, olga! 12\n"
                                       "aglo\n"
                                       "a  97b  98c  99d 100e 101\n"
                                       "OXYga  3   XYg|  x|\n"
                                       "TRUE Bby 'q'\n"
                                       "97 98 [ cd]\n"));
    }
};

// Runs on a core application without a window system, which suffices because no test here creates
// a widget.
QTEST_GUILESS_MAIN(ValueTest)
#include "ValueTest.moc"
