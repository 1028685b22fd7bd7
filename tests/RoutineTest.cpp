// Procedures and functions: what their programs print, run in the terminal and stepped in the
// demonstration, how a call and its return are taken back, and the mistakes refused at their
// place.

#include <QTest>

#include <deque>
#include <sstream>

#include "CoreFixture.h"
#include "classroom/Quiz.h"
#include "classroom/TraceColumns.h"
#include "console/ConsoleRun.h"
#include "run/Run.h"

using namespace swapdemo;

namespace {

// What one console run leaves behind: how it ended and its two output streams, kept apart so that
// a run-time error is not mixed with the program's own printing.
struct Ran {
    ConsoleEnd end;
    std::string out;
    std::string err;
};

// Runs the text from start to end with default options, so no trace is written and, as no file
// name is given, messages start with a bare colon and the line number.
Ran ran(const std::string& text, const std::string& input = {}) {
    std::istringstream in(input);
    std::ostringstream out, err;
    const ConsoleEnd end = runInConsole(programOf(text), in, out, err, {});
    return {end, out.str(), err.str()};
}

const char* const swapAndSum = R"(program calls;
type TArr = array[1..3] of integer;
var x, y: integer;
    a: TArr;
procedure Swap(var p, q: integer);
var t: integer;
begin
  t := p; p := q; q := t
end;
function Sum(b: TArr): integer;
var k: integer;
begin
  Result := 0;
  for k := 1 to 3 do Result := Result + b[k]
end;
begin
  x := 1; y := 2;
  Swap(x, y);
  a[1] := x; a[2] := y; a[3] := 10;
  writeln(x, ' ', y, ' ', Sum(a))
end.
)";

}  // namespace

// The programs go through three drivers: the console run, the window's demonstration stepped
// through CoreFixture, and the bare Run. Several slots give one program to two of them and require
// the same result, so a change in how calls work shows up as a disagreement between them.
class RoutineTest : public QObject {
    Q_OBJECT

private slots:
    // Each program's output, checked against Free Pascal's (fpc -Mobjfpc -Sh -Cr).
    void runsAsFreePascal_data() {
        // steppedAsRun_data fills its table from here too, so a row added is tested in the
        // console, by Next and by F7. The input is the same for the whole table, four numbers, and
        // a row may not read more than these.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("printed");
        // Swap leaves x = 2 and y = 1, so the array is 2, 1, 10 and its sum 13.
        QTest::newRow("var parameters, a local, an array by value") << swapAndSum << "2 1 13\n";
        // The second call prints 3 again: k := k + 1 changed a local of the first call, and the
        // starting value is given anew.
        QTest::newRow("variables declared with values, a local's at each call")
            << "var x: integer = 5;\n    s: string = 'ab';\n    r: real = 1;\n"
               "procedure p;\nvar k: integer = 3;\nbegin\n  writeln(k);\n  k := k + 1\nend;\n"
               "begin\n  p; p;\n  writeln(x, ' ', s, ' ', r:0:1)\nend.\n"
            << "3\n3\n5 ab 1.0\n";
        // The comparison d = r holds only if nothing is lost when the value goes from double to
        // real.
        QTest::newRow("a double, Free Pascal's real")
            << "var d: double; r: real;\nbegin\n  d := 1 / 3;\n  r := d;\n"
               "  writeln(d, ' ', r:0:4, ' ', d = r)\nend.\n"
            << " 3.3333333333333331E-001 0.3333 TRUE\n";
        // The loop must end after 255 without stepping b to 256, which a byte cannot hold.
        // half(510) gives 255, the largest result its type takes, and a[2] + 255 is 455, so the
        // sum itself is not limited to a byte.
        QTest::newRow("the integer types of fewer bits, a for to the end of a byte's")
            << "var b: byte; s: shortint; w: word; m: smallint;\n    a: array[1..3] of byte;\n"
               "function half(k: integer): byte;\nbegin\n  half := k div 2\nend;\n"
               "begin\n  for b := 250 to 255 do write(b, ' ');\n  writeln;\n"
               "  s := -128; w := 65535; m := -32768; a[2] := 200;\n"
               "  writeln(s, ' ', w, ' ', m, ' ', half(510), ' ', a[2] + 255)\nend.\n"
            << "250 251 252 253 254 255 \n-128 65535 -32768 255 455\n";
        // The constant starts at 3 * 2 = 6 and is then assigned like a variable, giving 7.
        QTest::newRow("a typed constant, changed as a variable")
            << "const n = 3;\n  limit: integer = n * 2;\nbegin\n  limit := limit + 1;\n"
               "  writeln(limit)\nend.\n"
            << "7\n";
        // On the left of := the name fact is the result; followed by brackets in the expression,
        // it is a call.
        QTest::newRow("recursion through the function's name")
            << "function fact(n: integer): integer;\nbegin\n  if n <= 1 then fact := 1\n"
               "  else fact := n * fact(n - 1)\nend;\nbegin writeln(fact(10)) end."
            << "3628800\n";
        // The value of fib(n - 1) has to survive the whole second call, so it cannot be kept in a
        // place that call would reuse.
        QTest::newRow("two recursive calls in one expression")
            << "function fib(n: integer): integer;\nbegin\n  if n < 2 then Result := n\n"
               "  else Result := fib(n - 1) + fib(n - 2)\nend;\nbegin writeln(fib(20)) end."
            << "6765\n";
        // Inside p the local k becomes 10 and the copy n becomes 0; outside, n is still 5 and k
        // still 1, printed together as 51.
        QTest::newRow("a value parameter is a copy, a local hides a global")
            << "var n, k: integer;\nprocedure p(n: integer);\nvar k: integer;\n"
               "begin k := n * 2; n := 0; writeln(k) end;\n"
               "begin n := 5; k := 1; p(n); writeln(n, k) end."
            << "10\n51\n";
        // b[i] writes straight into a. The loop variable i inside fill is a local, apart from the
        // i of the main program.
        QTest::newRow("an array by var is the caller's")
            << "type T = array[1..3] of integer;\nvar a: T; i: integer;\n"
               "procedure fill(var b: T; v: integer);\nvar i: integer;\n"
               "begin for i := 1 to 3 do b[i] := v * i end;\n"
               "begin fill(a, 4); for i := 1 to 3 do write(a[i], ' '); writeln end."
            << "4 8 12 \n";
        // inner calls itself four times deep, with m = 3, 2, 1, 0, and each of these calls adds to
        // the one depth of outer: 3 + 2 + 1 + 0 = 6.
        QTest::newRow("a nested routine changes its enclosing routine's local")
            << "var g: integer;\nprocedure outer(k: integer);\nvar depth: integer;\n"
               "  procedure inner(m: integer);\n  begin\n    depth := depth + m;\n"
               "    if m > 0 then inner(m - 1)\n  end;\n"
               "begin depth := 0; inner(k); g := depth end;\n"
               "begin outer(3); writeln(g) end."
            << "6\n";
        // There are 10 primes up to 30, the first from 20 on is 23, and max2(9, 4) is 9. exit must
        // leave with the false just assigned, and the while has to call isPrime again at each
        // check.
        QTest::newRow("functions in conditions, f(g(x)), exit")
            << "var i, r: integer;\nfunction isPrime(p: integer): boolean;\nvar d: integer;\n"
               "begin\n  isPrime := p > 1;\n  d := 2;\n  while d * d <= p do\n  begin\n"
               "    if p mod d = 0 then begin isPrime := false; exit end;\n    d := d + 1\n"
               "  end\nend;\nfunction max2(a, b: integer): integer;\n"
               "begin if a > b then max2 := a else max2 := b end;\n"
               "begin\n  r := 0;\n  for i := 1 to 30 do if isPrime(i) then r := r + 1;\n"
               "  i := 1;\n  while not isPrime(i) or (i < 20) do i := i + 1;\n"
               "  writeln(r, ' ', i, ' ', max2(max2(3, 9), max2(4, 1)))\nend."
            << "10 23 9\n";
        // a and b call each other with n going down: 100 + 4 + 3 + 2 + 1 + 0 = 110. Without
        // forward, b would be unknown where a calls it.
        QTest::newRow("forward, a procedure that gives a global its value")
            << "var x: integer;\nprocedure b(n: integer); forward;\n"
               "procedure a(n: integer);\nbegin if n > 0 then b(n - 1) end;\n"
               "procedure b(n: integer);\nbegin x := x + n; a(n) end;\n"
               "procedure init;\nbegin x := 100 end;\nbegin init; a(5); writeln(x) end."
            << "110\n";
        // mx gets its value in a branch, on the first pass. The parser has to accept the
        // comparison x > mx and leave the check to the run. Of 3, 7, -2, 5 the largest is 7.
        QTest::newRow("the largest value found by the first pass")
            << "var i, x, mx: integer;\nbegin\n  for i := 1 to 4 do\n  begin\n"
               "    read(x);\n    if i = 1 then mx := x else if x > mx then mx := x\n"
               "  end;\n  writeln(mx)\nend."
            << "7\n";
        // With i = 4 the call third(4) would read a[4], which does not exist, so the left operand
        // has to settle the condition. isPal depends on the same rule to end its recursion: abcba,
        // bcb, c stops by length, while abca goes to bc and fails on its ends.
        QTest::newRow("a right operand evaluated only where the left leaves the value open")
            << "var a: array[1..3] of integer; i: integer;\n"
               "function isPal(s: string): boolean;\nbegin\n"
               "  isPal := (length(s) <= 1) or\n"
               "    ((s[1] = s[length(s)]) and isPal(copy(s, 2, length(s) - 2)))\nend;\n"
               "function third(k: integer): boolean;\nbegin third := a[k] = 3 end;\n"
               "begin\n  a[1] := 1; a[2] := 2; a[3] := 3;\n  i := 1;\n"
               "  while (i <= 3) and (a[i] <> 2) do i := i + 1;\n  write(i, ' ');\n"
               "  i := 4;\n  if (i <= 3) and third(i) then write('no ') else write('yes ');\n"
               "  writeln(isPal('abcba'), ' ', isPal('abca'))\nend."
            << "2 yes TRUE FALSE\n";
        // Were f on the right of := a call, c would grow past 1. It is read as the result so far,
        // so f gives 1 + 10 = 11 after a single call.
        QTest::newRow("a function's name in its body, no brackets, is its result")
            << "var c: integer;\nfunction f: integer;\nbegin\n  f := 1;\n  c := c + 1;\n"
               "  if c < 3 then f := f + 10\nend;\n"
               "function g(k: integer): integer;\nbegin\n  g := k;\n  g := g * 2\nend;\n"
               "begin\n  c := 0;\n  writeln(f, ' ', c, ' ', g(5))\nend."
            << "11 1 10\n";
        // Well under the limit of 100 000 open calls which runTimeErrors reaches, so this
        // recursion must complete.
        QTest::newRow("a recursion 10 000 deep")
            << "function deep(k: integer): integer;\n"
               "begin if k = 0 then deep := 0 else deep := deep(k - 1) + 1 end;\n"
               "begin writeln(deep(10000)) end."
            << "10000\n";
    }
    void runsAsFreePascal() {
        QFETCH(QString, text);
        QFETCH(QString, printed);
        // The rows that read nothing leave this input untouched.
        const Ran run = ran(text.toStdString(), "3 7 -2 5");
        // The error text is compared first, so a run that fails shows its message in the test's
        // report and not just a different end.
        QCOMPARE(q(run.err), QString());
        QCOMPARE(run.end, ConsoleEnd::Finished);
        QCOMPARE(q(run.out), printed);
    }

    // The same programs stepped in the window's demonstration, by Next (a call one step) and by
    // F7 (into each call and through each operation), write the same.
    void steppedAsRun_data() { runsAsFreePascal_data(); }
    void steppedAsRun() {
        QFETCH(QString, text);
        QFETCH(QString, printed);
        for (const bool into : {false, true}) {
            // The deep recursion is stepped by Next only: F7 would go through its 10 001 calls one
            // operation at a time. The row is found by its name, so renaming it must keep the
            // words 10 000.
            if (into && QByteArray(QTest::currentDataTag()).contains("10 000")) continue;
            CoreFixture rig(programOf(text.toStdString()));
            // Made anew for each pass, so that Next and F7 are given the same numbers as the
            // console run.
            std::deque<std::int32_t> numbers{3, 7, -2, 5};
            // The answer is put together at the moment of the read, because only the prompt tells
            // how many values it wants: one number is taken for each caption. The deque is not
            // checked for being empty, hence the limit of four numbers for a row.
            rig.duringRead = [&] {
                const std::size_t wanted = rig.prompts.back().captions.size();
                std::vector<std::int32_t> given;
                for (std::size_t i = 0; i < wanted; ++i, numbers.pop_front())
                    given.push_back(numbers.front());
                rig.inputs = {given};
            };
            rig.demo.press(Button::Start);
            // Next over a call hands the run to the timer; firing it until control is back by hand
            // completes the call before the next press.
            while (!rig.demo.isIdle()) {
                if (into)
                    rig.demo.stepInto();
                else
                    rig.demo.press(Button::Next);
                while (rig.demo.runState() == RunState::ByItself) rig.timer.fire();
            }
            // The screen echoes what was typed at a read, and ends with the run.
            QStringList screen = consoleOf(rig.demo.state());
            // The closing line is taken off first, so that what the program printed stands at the
            // end of the screen.
            QCOMPARE(screen.takeLast(), QString("Программа закончена..."));
            // Only the end is compared, since the echo of typed numbers comes before the output.
            // The newline is put back because the expected texts end with one.
            QVERIFY2((screen.join('\n') + '\n').endsWith(printed), qPrintable(screen.join('|')));
        }
    }

    // F7 through a condition whose left operand decides it: the call in the right one is never
    // made, and stays as written while the condition is taken apart.
    void callLeftUnmade() {
        // With i = 4 a call of third would read a[4], outside the array, so making it by mistake
        // would also stop the run with an error.
        CoreFixture rig(
            programOf("var a: array[1..3] of integer; i: integer;\n"
                      "function third(k: integer): boolean;\nbegin third := a[k] = 3 end;\n"
                      "begin\n  a[1] := 1; a[2] := 2; a[3] := 3;\n  i := 4;\n"
                      "  if (i <= 3) and third(i) then writeln('no') else writeln('yes')\nend."));
        QStringList shown;
        rig.demo.press(Button::Start);
        while (!rig.demo.isIdle()) {
            // Checked before each step, so a call entered even for a moment would be noticed.
            QCOMPARE(rig.demo.calls().depth(), std::size_t(0));
            // There is an expression to show only while a statement is being taken apart; plain
            // steps add nothing to the list.
            if (const std::optional<ShownExpression>& expression =
                    rig.demo.state().shownExpression())
                shown << q(expression->text);
            rig.demo.stepInto();
        }
        // The i on the left has become 4, the one inside third(i) has not: an operand is filled in
        // only when its turn comes.
        QCOMPARE(shown, (QStringList{"(4 <= 3) and third(i)", "ложь and third(i)"}));
        QCOMPARE(consoleOf(rig.demo.state()).first(), QString("yes"));
    }

    // F7's sub-steps, the question and the cells show the one evaluation the run carries out:
    // random numbers drawn once, a call's result read once, and the statement given up by Stop
    // or Back leaves the memory as it was.
    void oneEvaluationPerStep() {
        // The values are random on purpose: if a sub-step, a question or the assignment worked the
        // expression out again, it would almost surely get other numbers and the comparisons below
        // would fail.
        const Program program = programOf(
            "var x, y: integer;\nfunction twice(k: integer): integer;\nbegin twice := 2 * k end;\n"
            "begin\n  randomize;\n  x := random(1000) + twice(random(1000));\n  y := x\nend.");
        CoreFixture rig(program);
        rig.demo.press(Button::Quiz);
        rig.answers = {0, 0, 0, 0};
        rig.demo.press(Button::Start);
        QStringList shown;
        while (!rig.demo.isIdle()) {
            if (const std::optional<ShownExpression>& expression =
                    rig.demo.state().shownExpression())
                shown << q(expression->text);
            rig.demo.stepInto();
        }
        // random(1000) → 120, 2 * 120 → 240, random(1000) + 240 → 247 + 240 → 487: what each
        // sub-step shows is what the one before gave, and x and y hold the last.
        QCOMPARE(shown.size(), 4);
        // In order: the argument drawn for twice, the product inside it, what it returns, the
        // other number drawn, the sum put in x, and y := x.
        QCOMPARE(rig.questions.size(), std::size_t(6));
        const auto given = [&](std::size_t i) { return q(readable(rig.questions[i].value)); };
        QCOMPARE(shown[1], "2 * " + given(0));
        // At its return: what twice gives.
        QCOMPARE(q(questionText(rig.questions[2])), "Что вернёт twice(" + given(0) + ")?");
        // The call's result is what its body computed, carried over and not computed again.
        QCOMPARE(given(2), given(1));
        QCOMPARE(shown[2], "random(1000) + " + given(1));
        // The call is made before the left random number is drawn, which is why question 3, not
        // question 0, belongs to the left operand.
        QCOMPARE(shown[3], given(3) + " + " + given(1));
        const Value& x = rig.demo.value(0);
        // Store 0 is x and store 1 is y, in the order of declaration.
        QCOMPARE(rig.questions[4].value, x);
        QCOMPARE(rig.questions[5].value, x);
        QCOMPARE(rig.demo.value(1), x);

        // Given up at its first sub-step, the statement leaves the run as before it.
        CoreFixture back(programOf("var x: integer;\nbegin\n  x := 5;\n  x := x * 2 + 1\nend."));
        back.demo.press(Button::Start);
        // Start has already carried out x := 5, so this is the memory just before the statement to
        // be given up.
        const Memory before = back.demo.memory();
        back.demo.stepInto();
        // The first sub-step is showing, but the count of steps stands at 1: a statement counts
        // only once it is carried out whole.
        QCOMPARE(back.demo.subStep(), std::optional<std::size_t>(0));
        QCOMPARE(back.demo.nextStep(), std::size_t(1));
        // Back here gives up the sub-steps alone; x := 5 stays done, as the unchanged memory
        // shows.
        back.demo.press(Button::Back);
        QCOMPARE(back.demo.memory(), before);
        back.demo.stepInto();
        back.demo.press(Button::Stop);
        QCOMPARE(back.demo.memory(), before);
        // After Stop the cells on the screen are empty, although the memory just compared still
        // has the 5.
        QCOMPARE(back.demo.state().cell(0).value, std::nullopt);

        // A value read on one way only stops the statement at F7 too, before any sub-step.
        CoreFixture unset(
            programOf("var x, y: integer;\nbegin\n  x := 0;\n  if x > 0 then y := 1;\n  x := y * 2 "
                      "+ 1\nend."));
        // x is 0, so y := 1 is skipped and y * 2 has nothing to read. The parser lets the program
        // through because one way does give y a value.
        unset.demo.press(Button::Start);
        while (!unset.demo.isIdle()) unset.demo.stepInto();
        QVERIFY(consoleOf(unset.demo.state())
                    .contains("Ошибка выполнения: переменная «y» читается раньше, чем получила "
                              "значение"));
    }

    // The run every driver steps says what each step did, by its statement's line; a read waits
    // for the driver's values, and the limit begins nothing more.
    void runEvents() {
        // With n = 2 the first call divides 100 by 2; the second gets k = 0, and the division
        // fails inside the procedure.
        const Program program = programOf(
            "var n: integer;\nprocedure p(k: integer);\nbegin\n  writeln(100 div k)\n"
            "end;\nbegin\n  read(n);\n  p(n);\n  p(n - 2)\nend.");
        Run run(program);
        QString events;
        // The loop has no other way out than the failure, so the program has to end in one.
        for (RunStep step = run.step();; step = run.step()) {
            // The letter is picked by the numeric value of the event, so the string must follow
            // the order of RunEvent; a new or moved enumerator changes the letters.
            events += QString("%1%2 ")
                          .arg("PIcrfel"[int(step.event)])
                          .arg(program.statements[step.position].line);
            if (step.event == RunEvent::NeedsInput) {
                // The value goes to the cell the run itself names for target 0; endRead comes
                // after it and lets the run go on.
                run.give(0, run.readTarget(0).cell, Value(2), nullptr);
                run.endRead();
            }
            if (step.event == RunEvent::Failed) break;
        }
        QCOMPARE(events, QString("I7 c8 P4 r5 c9 f4 "));
        // The failure leaves the variables as they were, with n still 2.
        QCOMPARE(run.memory().stores[0], Value(2));

        Run limited(program);
        limited.limitSteps(0);
        // A limit of 0 stops the run ahead of its first statement: the read is not even asked for,
        // and the position stays at 0.
        QCOMPARE(limited.step().event, RunEvent::StepLimit);
        QCOMPARE(limited.position(), std::size_t(0));
    }

    // What a run cannot know before it happens stops it where it happens, named.
    void runTimeErrors_data() {
        // The input is -1 for the whole table, chosen so that conditions like x > 0 fail and loops
        // over x have no passes. The error column starts with the line and may stop short of the
        // full message.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");
        QTest::newRow("a value on one way only")
            << "var x, y: integer;\nbegin\n  readln(x);\n  if x > 0 then y := 1;\n"
               "  writeln(y)\nend."
            << ":5: Ошибка выполнения: переменная «y» читается раньше, чем получила значение";
        // Here -1 takes the then branch, so it is the else with y := 1 that is skipped.
        QTest::newRow("a value under else only")
            << "var x, y: integer;\nbegin\n  readln(x);\n  if x < 0 then x := 1 else y := 1;\n"
               "  writeln(y)\nend."
            << ":5: Ошибка выполнения: переменная «y» читается раньше, чем получила значение";
        QTest::newRow("a value given only in a while")
            << "var x, y: integer;\nbegin\n  readln(x);\n"
               "  while x > 0 do begin y := x; x := x - 1 end;\n  writeln(y)\nend."
            << ":5: Ошибка выполнения: переменная «y» читается раньше";
        // for x := 1 to -1 has no passes, so y := x is never reached.
        QTest::newRow("a value given only in a for")
            << "var x, y: integer;\nbegin\n  readln(x);\n  for x := 1 to x do y := x;\n"
               "  writeln(y)\nend."
            << ":5: Ошибка выполнения: переменная «y» читается раньше";
        // The first call does give k a value and prints it; the second must not find that 1 left
        // over in its own k.
        QTest::newRow("a local starts with no value at each call")
            << "procedure p(first: boolean);\nvar k: integer;\n"
               "begin if first then k := 1; writeln(k) end;\nbegin p(true); p(false) end."
            << ":3: Ошибка выполнения: переменная «k» читается раньше";
        // f(0) passes by the assignment. The error is reported at the function's end, where the
        // result is due, not at the writeln waiting for it.
        QTest::newRow("a function that gives no value")
            << "function f(x: integer): integer;\nbegin if x > 0 then f := 1 end;\n"
               "begin writeln(f(0)) end."
            << ":2: Ошибка выполнения: функция «f» закончилась, а её значение не задано";
        // Free Pascal with -Cr stops each with its run-time error 201.
        QTest::newRow("a value outside a byte's range")
            << "var b: byte; i: integer;\nbegin\n  i := 300;\n  b := i\nend."
            << ":4: Ошибка выполнения: значение 300 не помещается в b: byte — от 0 до 255";
        QTest::newRow("a read outside a word's range") << "var w: word;\nbegin\n  read(w)\nend."
                                                       << ":3: Ошибка выполнения: значение -1 не "
                                                          "помещается в w: word — от 0 до 65535";
        // The value is checked when the call is made, at the caller's line, though the message
        // names the parameter it was meant for.
        QTest::newRow("an argument outside a byte parameter's range")
            << "procedure p(x: byte);\nbegin end;\nbegin\n  p(256)\nend."
            << ":4: Ошибка выполнения: значение 256 не помещается в x: byte";
        // 127 is the most a shortint holds, so 128 is the first value refused. The message gives
        // the array's name and the type of its elements.
        QTest::newRow("an element outside its range")
            << "var a: array[1..2] of shortint;\nbegin\n  a[1] := 128\nend."
            << ":3: Ошибка выполнения: значение 128 не помещается в a: shortint";
        QTest::newRow("a value outside a range")
            << "type Digit = 0..9;\nvar d: Digit; i: integer;\nbegin\n  i := 12;\n  d := i\nend."
            << ":5: Ошибка выполнения: значение 12 не помещается в d: 0..9 — от 0 до 9";
        QTest::newRow("a character outside a range")
            << "var c: 'a'..'f';\nbegin\n  c := 'a';\n  c := succ(c);\n  c := 'z'\nend."
            << ":5: Ошибка выполнения: значение 'z' не помещается в c: 'a'..'f' — от 'a' до 'f'";
        // The run counts open calls and stops with a message of its own at the limit. The line is
        // that of the call inside p, the one that keeps recursing.
        QTest::newRow("a recursion that never ends")
            << "procedure p(n: integer);\nbegin p(n + 1) end;\nbegin p(0) end."
            << ":2: Ошибка выполнения: переполнение стека: вызовов, начатых и не законченных, "
               "больше 100 000";
    }
    void runTimeErrors() {
        QFETCH(QString, text);
        QFETCH(QString, error);
        const Ran run = ran(text.toStdString(), "-1");
        QCOMPARE(run.end, ConsoleEnd::RunError);
        // When the beginning differs, the whole error text is put in the test's report.
        QVERIFY2(q(run.err).startsWith(error), qPrintable(q(run.err)));
    }

    void refusals_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("message");
        const QString p = "procedure p(a: integer);\nbegin end;\n";
        const QString v = "var y: integer;\nprocedure p(var a: integer);\nbegin end;\n";
        // A var parameter stands for the caller's own cell, so integer for byte will not do, even
        // where the value would fit.
        QTest::newRow("a var parameter of another integer type")
            << "var y: integer;\nprocedure p(var a: byte);\nbegin end;\nbegin p(y) end."
            << "4:9"
            << "аргумент «y» не того типа, что var-параметр «a»: нужна переменная типа byte";
        // The place is the first argument too many, here the 2.
        QTest::newRow("too many arguments") << p + "begin p(1, 2) end."
                                            << "3:12"
                                            << "процедура «p» берёт 1 аргумент, а здесь больше";
        // Where arguments are missing, the place is the token found instead of the next one: the
        // closing bracket here, the word end in the next row.
        QTest::newRow("too few of three arguments")
            << "procedure p(a, b, c: integer);\nbegin end;\nbegin p(1) end."
            << "3:10"
            << "процедура «p» берёт 3 аргумента, а здесь 1";
        QTest::newRow("too few arguments") << p + "begin p end."
                                           << "3:9"
                                           << "процедура «p» берёт 1 аргумент, а здесь 0";
        // y alone would be a proper argument, so the place reported is the plus that turns it into
        // an expression.
        QTest::newRow("a var argument that is an expression")
            << v + "begin y := 1; p(y + 1) end."
            << "4:19"
            << "параметр «a» процедуры «p» — var: ему передают переменную, а не выражение";
        QTest::newRow("a var argument that is a number")
            << v + "begin p(5) end."
            << "4:9"
            << "параметр «a» процедуры «p» — var: ему передают переменную, а не значение";
        QTest::newRow("an argument of another type") << p + "begin p('a') end."
                                                     << "3:9"
                                                     << "ожидалось число, а здесь символ";
        QTest::newRow("a procedure in an expression")
            << v + "procedure q;\nbegin end;\nbegin y := q end."
            << "6:12"
            << "«q» — процедура: у неё нет значения, в выражение входят только функции";
        QTest::newRow("a function without its type")
            << "function f(x: integer);\nbegin end;\nbegin end."
            << "1:23"
            << "у функции «f» не указан тип значения";
        // The name is known, only not visible here, and the message says which procedure it
        // belongs to instead of calling it undeclared.
        QTest::newRow("a local used outside its routine")
            << "procedure p;\nvar k: integer;\nbegin k := 1 end;\nbegin k := 2 end."
            << "4:7"
            << "переменная «k» объявлена в процедуре «p» и видна только в ней";
        // The counterpart of the forward row in runsAsFreePascal_data, where the same order is
        // accepted.
        QTest::newRow("a call before the declaration")
            << "procedure a;\nbegin b end;\nprocedure b;\nbegin end;\nbegin a end."
            << "2:7"
            << "подпрограмма «b» объявлена ниже";
        QTest::newRow("a parameter named twice")
            << "procedure p(a, a: integer);\nbegin end;\nbegin end."
            << "1:16"
            << "параметр «a» уже объявлен";
        QTest::newRow("a parameter declared again")
            << "procedure p(a: integer);\nvar a: integer;\nbegin end;\nbegin end."
            << "2:5"
            << "«a» — параметр подпрограммы «p»: заново его не объявляют";
        QTest::newRow("a routine closed with end.")
            << "var x: integer;\nprocedure p;\nbegin end."
            << "3:10"
            << "процедура «p» заканчивается «end;», а «end.» — конец программы";
        QTest::newRow("a const parameter changed")
            << "procedure p(const a: integer);\nbegin a := 1 end;\nbegin end."
            << "2:7"
            << "«a» — параметр const: подпрограмма его не меняет";
        // Passing k on by var would let p change it, so this is refused with the same message as a
        // direct assignment.
        QTest::newRow("a const parameter given to a var one")
            << v + "procedure q(const k: integer);\nbegin p(k) end;\nbegin end."
            << "5:9"
            << "«k» — параметр const: подпрограмма его не меняет";
        QTest::newRow("an array parameter without a type name")
            << "procedure p(a: array[1..3] of integer);\nbegin end;\nbegin end."
            << "1:16"
            << "тип параметра-массива задают именем из раздела type";
        // No statement of the program gives s a value, so this is found while parsing. A value
        // given on some ways only is left to the run, as in runTimeErrors.
        QTest::newRow("a read no way gives a value, inside a loop")
            << "var i, s: integer;\nbegin\n  for i := 1 to 3 do writeln(s)\nend."
            << "3:30"
            << "переменная «s» читается здесь раньше, чем получила значение";
    }
    void refusals() {
        QFETCH(QString, text);
        QFETCH(QString, where);
        QFETCH(QString, message);
        const pascal::ParseResult parsed = pascal::parse(text.toStdString());
        const auto* error = std::get_if<pascal::ParseError>(&parsed);
        // On a null pointer QVERIFY leaves the slot, so the lines below it run only when there is
        // an error to read.
        QVERIFY(error != nullptr);
        QCOMPARE(QString("%1:%2").arg(error->line).arg(error->column), where);
        QVERIFY2(q(error->message).startsWith(message), qPrintable(q(error->message)));
    }

    // The trace says what a call and a return did: the call with its values, a var parameter by
    // the variable it stands for, an array by its name; a function's value; the end of a
    // procedure; and after each, how deep the run is among the calls. The window's table and the
    // console's trace say the same.
    void callsInTheTrace_data() {
        // rows and depths run in parallel: the depth at an index is that after the call or return
        // of the same index.
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("rows");    // the statement column of each call and return
        QTest::addColumn<QStringList>("depths");  // the depth column of those rows
        // Three calls go down to depth 3 before the first value comes back; the returns then give
        // 1, 2 * 1 and 3 * 2 while the depth falls to 0.
        QTest::newRow("recursion")
            << "function fact(k: integer): integer;\nbegin\n"
               "  if k <= 1 then fact := 1 else fact := k * fact(k - 1)\nend;\n"
               "begin\n  writeln(fact(3))\nend.\n"
            << QStringList{"вызов fact(3)",  "вызов fact(2)",  "вызов fact(1)",
                           "fact вернула 1", "fact вернула 2", "fact вернула 6"}
            << QStringList{"1", "2", "3", "2", "1", "0"};
        // x and a[2] go by var and are written as variables, the array a by name although it is
        // copied, and the string by its value.
        QTest::newRow("var parameters, an element, an array, a string")
            << "type T = array[1..2] of integer;\nvar x: integer; a: T;\n"
               "procedure P(var v: integer; b: T; s: string; var e: integer);\n"
               "begin v := b[1] + length(s) + e end;\n"
               "begin x := 1; a[1] := 5; a[2] := 6; P(x, a, 'мир', a[2]) end.\n"
            << QStringList{"вызов P(x, a, 'мир', a[2])", "выход из P"} << QStringList{"1", "0"};
    }
    void callsInTheTrace() {
        QFETCH(QString, program);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, depths);
        const Program parsed = programOf(program.toStdString());
        std::istringstream in;
        std::ostringstream out, err;
        ConsoleOptions options;
        // The trace comes out on the same stream as the program's own printing, so the call rows
        // have to be picked out of it below.
        options.trace = true;
        runInConsole(parsed, in, out, err, options);
        QStringList traced;
        std::istringstream lines(out.str());
        for (std::string line; std::getline(lines, line);) {
            // The trace separates its columns by tabs, and the third is the statement. Lines with
            // fewer columns are skipped, so the index 2 is not used on them.
            const QStringList cells = q(line).split('\t');
            if (cells.size() > 2 &&
                (cells[2].startsWith("вызов ") || cells[2].contains(" вернула ") ||
                 cells[2].startsWith("выход из ")))
                traced << cells[2];
        }
        QCOMPARE(traced, rows);

        CoreFixture window(parsed);
        window.demo.press(Button::Start);
        while (!window.demo.isIdle()) window.demo.stepInto();
        QStringList shown, shownDeep;
        // In the history a step that made or ended a call carries its text, so no matching of
        // words is needed here. F7's sub-steps add no rows, or the lists would differ.
        for (const HistoryStep& step : window.demo.history().steps())
            if (!step.call.empty()) {
                shown << q(traceText(parsed, step, {TraceColumn::Statement}));
                shownDeep << q(traceText(parsed, step, {TraceColumn::Depth}));
            }
        QCOMPARE(shown, rows);
        QCOMPARE(shownDeep, depths);
    }

    // Each routine's variables have columns under its name, but its var parameters, which are
    // the caller's variables: a row shows those of the call under way after it, none outside
    // a call of the routine.
    void routineVariablesInTheTrace() {
        // Swap has only var parameters and a local, f a value parameter and a result, which covers
        // each kind of routine variable.
        const Program parsed = programOf(
            "var x, y: integer;\nprocedure Swap(var a, b: integer);\nvar t: integer;\n"
            "begin\n  t := a; a := b; b := t\nend;\n"
            "function f(n: integer): integer;\nbegin\n"
            "  if n = 0 then f := 1 else f := n * f(n - 1)\nend;\n"
            "begin\n  x := 1; y := 2;\n  Swap(x, y);\n  x := f(2)\nend.\n");
        const std::vector<TracePlace> columns = traceColumns(parsed, false);
        QStringList headers;
        for (const TracePlace& place : columns)
            if (place.column == TraceColumn::Variable) headers << q(traceHeader(parsed, place));
        // a and b of Swap are missing because they are X and Y under other names; the function's
        // result gets a column like a local.
        QCOMPARE(headers, (QStringList{"X", "Y", "Swap: t", "f: n", "f: результат"}));
        CoreFixture run(parsed);
        run.demo.press(Button::Start);
        while (!run.demo.isIdle()) run.demo.stepInto();
        QStringList rows;
        for (const HistoryStep& step : run.demo.history().steps()) {
            QStringList row{q(traceText(parsed, step, {TraceColumn::Statement}))};
            // The columns of the main program's variables are left out, so each row is the
            // statement, then t of Swap, then n and the result of f.
            for (const TracePlace& place : columns)
                if (place.column == TraceColumn::Variable && isFrameCell(place.variable))
                    row << q(traceText(parsed, step, place));
            rows << row.join('|');
        }
        // The first two rows, x := 1 and y := 2, are skipped. A question mark is a variable of the
        // call under way with no value yet; an empty place means that routine is not being called.
        QCOMPARE(rows.mid(2, 6),
                 (QStringList{"вызов Swap(x, y)|?||", "t := a|1||", "a := b|1||", "b := t|1||",
                              "выход из Swap|||", "вызов f(2)||2|?"}));
        // Row 13 is in the innermost call, f(0). After its return the row shows n = 1 and an open
        // result, those of f(1), the caller now current; after the last return the places are
        // empty.
        QCOMPARE(
            rows.mid(13, 7),
            (QStringList{"f := 1||0|1", "f вернула 1||1|?", "f := n * f(n - 1): 1 * 1 = 1||1|1",
                         "f вернула 1||2|?", "f := n * f(n - 1): 2 * 1 = 2||2|2", "f вернула 2|||",
                         "x := f(2)|||"}));
    }

    // F8 carries a call out as one step; F7 goes into it and the listing follows; Back takes a
    // return and a call back to the memory before them.
    void steppedInTheDemonstration() {
        CoreFixture over(programOf(swapAndSum));
        QVERIFY(windowTitle(over.demo.program()).starts_with("Алгоритм с подпрограммами. "));
        over.demo.press(Button::Start);
        // Start has done x := 1, this press does y := 2, and the next one sets out over Swap,
        // which the timer then carries through.
        over.demo.press(Button::Next);
        over.demo.press(Button::Next);
        over.timer.fire();
        QCOMPARE(over.demo.runState(), RunState::ByHand);
        QCOMPARE(over.demo.state().highlightedLine(), 18);
        QCOMPARE(over.demo.calls().depth(), std::size_t(0));
        QCOMPARE(over.demo.state().cell(0).value, std::optional(Value(2)));
        QCOMPARE(over.demo.state().cell(1).value, std::optional(Value(1)));

        CoreFixture into(programOf(swapAndSum));
        into.demo.press(Button::Start);
        into.demo.press(Button::Next);
        // Taken after y := 2 and before the call, the point the presses of Back have to return to.
        const Memory before = into.demo.memory();
        into.demo.stepInto();
        QCOMPARE(into.demo.calls().depth(), std::size_t(1));
        into.demo.stepInto();
        QCOMPARE(into.demo.state().highlightedLine(), 8);
        // The presses do p := q, q := t and the return, which is a step of its own.
        for (int i = 0; i < 3; ++i) into.demo.press(Button::Next);
        QCOMPARE(into.demo.state().highlightedLine(), 9);
        QCOMPARE(into.demo.calls().depth(), std::size_t(0));
        QCOMPARE(into.demo.state().cell(0).value, std::optional(Value(2)));
        // Five steps to take back: the return, the three assignments and the call itself.
        for (int i = 0; i < 5; ++i) into.demo.press(Button::Back);
        QCOMPARE(into.demo.memory(), before);
        QCOMPARE(into.demo.state().highlightedLine(), 17);

        // Step out: from inside the call, on to its return, back in the caller as F8 over the
        // call leaves it; outside a call it does nothing.
        CoreFixture out(programOf(swapAndSum));
        out.demo.press(Button::Start);
        // With no call open there is nothing to run to, so the demonstration must stay in manual
        // stepping instead of starting off by itself.
        out.demo.stepOut();
        QCOMPARE(out.demo.runState(), RunState::ByHand);
        out.demo.press(Button::Next);
        out.demo.stepInto();
        out.demo.stepInto();
        QCOMPARE(out.demo.calls().depth(), std::size_t(1));
        // The run goes by itself until the call has returned, so the timer has to fire before the
        // result can be looked at.
        out.demo.stepOut();
        out.timer.fire();
        QCOMPARE(out.demo.runState(), RunState::ByHand);
        QCOMPARE(out.demo.calls().depth(), std::size_t(0));
        // The fixture over still stands where F8 left it, so it serves as the model here: memory,
        // line and step count must all agree with it.
        QCOMPARE(out.demo.memory(), over.demo.memory());
        QCOMPARE(out.demo.state().highlightedLine(), over.demo.state().highlightedLine());
        QCOMPARE(out.demo.nextStep(), over.demo.nextStep());

        // In a recursion, one call at a time: back in the call that made it.
        CoreFixture deep(
            programOf("function f(n: integer): integer;\nbegin\n"
                      "  if n = 0 then f := 1 else f := n * f(n - 1)\nend;\n"
                      "begin\n  writeln(f(3))\nend.\n"));
        deep.demo.press(Button::Start);
        while (deep.demo.calls().depth() < 3) deep.demo.stepInto();
        // At depth 3 the current call is f(1), which has yet to call f(0). Stepping out must pass
        // through that deeper call and its return, and stop only at the return of f(1).
        deep.demo.stepOut();
        deep.timer.fire();
        QCOMPARE(deep.demo.calls().depth(), std::size_t(2));
        QCOMPARE(deep.demo.state().highlightedLine(), 3);
        while (!deep.demo.isIdle()) deep.demo.press(Button::Next);
        // 3 * 2 * 1: the result comes out right after the mixed way of stepping.
        QCOMPARE(q(deep.demo.state().consoleLines().front()), QString("6"));
    }

    // The memory shows each call's frame: its call as made, its parameters and locals; a var
    // parameter is the caller's variable under another name, lit with it; a value parameter is
    // a cell of its own, written by the call; a finished call's frame goes.
    void framesShown() {
        CoreFixture swap(programOf(swapAndSum));
        swap.demo.press(Button::Start);
        swap.demo.press(Button::Next);
        QVERIFY(swap.demo.state().shownCalls().frames.empty());
        swap.demo.stepInto();
        const ShownCalls& calls = swap.demo.state().shownCalls();
        QCOMPARE(calls.frames.size(), std::size_t(1));
        QCOMPARE(q(calls.frames[0].title), QString("Swap(x, y)"));
        QStringList captions;
        for (const FrameCell& cell : calls.frames[0].cells) captions << q(cell.caption);
        QCOMPARE(captions, QStringList({"p = x", "q = y", "t"}));
        // Cell 0 is x: the frame keeps no copy for p, it points at the caller's cell.
        QCOMPARE(calls.frames[0].cells[0].store, Cell(0));
        const Cell t = calls.frames[0].cells[2].store;
        // Cells of a frame are numbered after those of the program, so a number below storeCount
        // belongs to the main program and one from it on to a call.
        QVERIFY(t >= swap.demo.program().storeCount());
        QCOMPARE(swap.demo.state().cell(t).value, std::nullopt);
        swap.demo.press(Button::Next);  // t := p
        QCOMPARE(swap.demo.state().cell(t), (CellState{Value(1), Mark::Written}));
        // t := p reads x through the parameter, so it is x that is lit as read.
        QCOMPARE(swap.demo.state().cell(0).mark, Mark::Read);
        swap.demo.press(Button::Next);  // p := q writes x
        QCOMPARE(swap.demo.state().cell(0), (CellState{Value(2), Mark::Written}));
        // Two presses take back p := q and t := p, leaving the call open with t empty again; the
        // third, below, takes back the call, and its frame goes.
        swap.demo.press(Button::Back);
        swap.demo.press(Button::Back);
        QCOMPARE(swap.demo.state().cell(t).value, std::nullopt);
        swap.demo.press(Button::Back);
        QVERIFY(swap.demo.state().shownCalls().frames.empty());
        swap.demo.stepInto();
        // Three assignments and the return, so the frame must be gone by the ordinary way as well
        // as by Back.
        for (int i = 0; i < 4; ++i) swap.demo.press(Button::Next);
        QVERIFY(swap.demo.state().shownCalls().frames.empty());
        // The number of t is kept from the finished call; it must not show the value left there.
        QCOMPARE(swap.demo.state().cell(t).value, std::nullopt);

        // An array by value is a copy, its elements the frame's own, written by the call.
        while (swap.demo.calls().depth() == 0) swap.demo.stepInto();
        const FrameCell& copy = swap.demo.state().shownCalls().frames[0].cells[0];
        QCOMPARE(q(swap.demo.state().shownCalls().frames[0].title), QString("Sum(a)"));
        // Placed among the frame's cells and not at those of a: the parameter has elements of its
        // own.
        QVERIFY(copy.array && copy.array->first >= swap.demo.program().storeCount());
        // Offset 2 is b[3], which received the 10 of a[3]; it is lit as written although no
        // statement of Sum has run.
        QCOMPARE(swap.demo.state().cell(copy.array->first + 2),
                 (CellState{Value(10), Mark::Written}));

        // A call taken apart by F7 shows its caller's frame while its argument is worked out.
        CoreFixture apart(
            programOf("function f(n: integer): integer;\nbegin\n"
                      "  if n = 0 then f := 1 else f := f(n - 1)\nend;\n"
                      "begin\n  writeln(f(1))\nend.\n"));
        apart.demo.press(Button::Start);
        while (apart.demo.calls().depth() < 2) apart.demo.stepInto();
        // The depth is already 2, but n - 1 is still being worked out, and that n belongs to f(1).
        // The frame in front changes only when the sub-steps are over.
        QVERIFY(apart.demo.subStep().has_value());
        QCOMPARE(q(apart.demo.state().shownCalls().frames.front().title), QString("f(1)"));
        while (apart.demo.subStep()) apart.demo.stepInto();
        QCOMPARE(q(apart.demo.state().shownCalls().frames.front().title), QString("f(0)"));
    }

    // A deep recursion shows the current call and its caller whole and folds the rest, which
    // the learner opens; a run without pauses shows the frames it stops in; an ended run none.
    void deepRecursionFolded() {
        CoreFixture deep(
            programOf("function f(n: integer): integer;\nbegin\n"
                      "  if n = 0 then f := 1 else f := n * f(n - 1)\nend;\n"
                      "begin\n  writeln(f(12))\nend.\n"));
        deep.demo.press(Button::Start);
        // The limit of 100 turns keeps a run that never gets there from hanging the test; the
        // depth is then checked on its own.
        for (int i = 0; i < 100 && deep.demo.calls().depth() < 13; ++i) {
            deep.demo.runOn(3);
            deep.timer.fire();
        }
        QCOMPARE(deep.demo.calls().depth(), std::size_t(13));
        const ShownCalls& calls = deep.demo.state().shownCalls();
        QStringList titles;
        for (const ShownFrame& frame : calls.frames) titles << q(frame.title);
        // The innermost call comes first, while the depth is counted from the outermost: f(12) is
        // 1 and f(0) is 13.
        QCOMPARE(titles, QStringList({"f(0)", "f(1)"}));
        QCOMPARE(calls.frames[0].depth, std::size_t(13));
        // 13 open calls less the two shown whole.
        QCOMPARE(q(calls.foldedText), QString("ещё 11 вызовов f"));
        // The caller's frame keeps its own n, here the 1 of f(1), while f(0) is current.
        QCOMPARE(deep.demo.state().cell(calls.frames[1].cells[0].store).value,
                 std::optional(Value(1)));
        deep.demo.openCalls();
        QCOMPARE(deep.demo.state().shownCalls().frames.size(), std::size_t(13));
        QCOMPARE(deep.demo.state().shownCalls().folded, std::size_t(0));
        deep.demo.press(Button::Stop);
        QVERIFY(deep.demo.state().shownCalls().frames.empty());

        // Two frames are shown, so these depths fold 1, 2, 4, 11 and 21 calls. They cover the
        // three Russian forms of the noun, with 11 and 21 as the pair that tells the last digit
        // alone is not enough.
        QStringList folds;
        for (const std::size_t depth : {3, 4, 6, 13, 23})
            folds << q(shownCalls(deep.demo.program(),
                                  [&] {
                                      // The memory is built by hand, with as many equal frames as
                                      // needed, because only their number and the routine's name
                                      // matter to the text.
                                      Memory memory = initialMemory(deep.demo.program());
                                      for (std::size_t k = 0; k < depth; ++k)
                                          memory.calls.push(Frame{0, 0, 4, {}, {}, {}, {}});
                                      return memory;
                                  }())
                           .foldedText);
        QCOMPARE(folds, QStringList({"ещё 1 вызов f", "ещё 2 вызова f", "ещё 4 вызова f",
                                     "ещё 11 вызовов f", "ещё 21 вызов f"}));
    }

    // The listing marks the lines of the calls waiting for their return; a function's call
    // that returns says its value on its line, until the next statement, and Back brings the
    // note back.
    void callsInTheListing() {
        CoreFixture run(
            programOf("function f(n: integer): integer;\nbegin\n"
                      "  if n = 0 then f := 1\n  else f := 2 * f(n - 1)\nend;\n"
                      "begin\n  writeln('f');\n  writeln(f(2))\nend.\n"));
        // A reference, so the later checks read the current state after each step and not a copy
        // made here.
        const DemonstrationState& state = run.demo.state();
        // What a view reads as it is told the listing changed.
        struct ListingSeen : StateObserver {
            const DemonstrationState* state = nullptr;
            std::vector<std::int32_t> lines;
            // Copies the lines at the moment of the notice. Had the notice come before the state
            // was updated, the copy would be the old list and the comparison below would fail.
            void listingChanged() override { lines = state->shownCalls().waitingLines; }
        } seen;
        // The pointer has to be set before the observer is attached, since listingChanged follows
        // it without a check.
        seen.state = &state;
        run.demo.setObserver(&seen);
        run.demo.press(Button::Start);
        QVERIFY(state.shownCalls().waitingLines.empty());
        while (run.demo.calls().depth() < 2) run.demo.stepInto();
        while (run.demo.subStep()) run.demo.stepInto();
        QCOMPARE(state.shownCalls().waitingLines, (std::vector<std::int32_t>{8, 4}));
        QCOMPARE(seen.lines, state.shownCalls().waitingLines);
        while (run.demo.calls().depth() < 3) run.demo.stepInto();
        QCOMPARE(state.shownCalls().waitingLines, (std::vector<std::int32_t>{8, 4}));
        while (run.demo.calls().depth() == 3) run.demo.press(Button::Next);
        QCOMPARE(state.shownReturn(), (std::optional<ShownReturn>{{4, "вернула 1"}}));
        QCOMPARE(state.highlightedLine(), 5);
        run.demo.press(Button::Next);
        QCOMPARE(state.shownReturn(), std::nullopt);
        run.demo.press(Button::Back);
        QCOMPARE(state.shownReturn(), (std::optional<ShownReturn>{{4, "вернула 1"}}));
        // Over the outer call at once: back on its line, with its value.
        CoreFixture over(run.demo.program());
        over.demo.press(Button::Start);
        over.demo.press(Button::Next);
        over.timer.fire();
        QCOMPARE(over.demo.state().highlightedLine(), 8);
        // f(2) is 2 * 2 * 1 = 4; the notes of the inner returns have given way to that of the
        // outer one.
        QCOMPARE(over.demo.state().shownReturn(), (std::optional<ShownReturn>{{8, "вернула 4"}}));
        QVERIFY(over.demo.state().shownCalls().waitingLines.empty());
    }

    // In the window, a value read outside its variable's range ends the run after it is echoed.
    void readOutsideARange() {
        CoreFixture run(programOf("var b: byte;\nbegin\n  readln(b);\n  writeln(b)\nend.\n"));
        run.inputs = {{300}};
        run.demo.press(Button::Start);
        // The read is the first statement, so Start alone reaches it and the run is already over.
        QVERIFY(run.demo.isIdle());
        QCOMPARE(consoleOf(run.demo.state()),
                 (QStringList{"300",
                              "Ошибка выполнения: значение 300 не помещается в b: byte — "
                              "от 0 до 255",
                              "Программа закончена..."}));
        // The highlight stays on the read that failed, so the learner sees where the run ended.
        QCOMPARE(run.demo.state().highlightedLine(), 3);
    }

    // A variable declared with a value shows it from the run's start.
    void declaredWithAValue() {
        CoreFixture run(programOf("var x: integer = 5; y: integer;\nbegin\n  y := x + 1\nend.\n"));
        run.demo.press(Button::Start);
        // Start has already carried out the first statement, so x is lit as read and y holds 5 +
        // 1.
        QCOMPARE(run.demo.state().cell(0), (CellState{Value(5), Mark::Read}));
        QCOMPARE(run.demo.state().cell(1).value, std::optional(Value(6)));
    }

    // A read into a routine's local array asks for the element by its name.
    void readIntoALocalElement() {
        CoreFixture local(
            programOf("procedure fill;\nvar a: array[1..2] of integer;\n"
                      "begin\n  read(a[2]);\n  writeln(a[2])\nend;\n"
                      "begin\n  fill\nend.\n"));
        // The answer can be given in advance here, as the program has a single read of one value.
        local.inputs = {{7}};
        local.demo.press(Button::Start);
        while (!local.demo.isIdle()) local.demo.stepInto();
        QCOMPARE(local.prompts.size(), std::size_t(1));
        // The element lives in the call's frame, not among the program's variables, and still has
        // to be named as the source writes it.
        QCOMPARE(local.prompts[0].captions, std::vector<std::string>{"a[2]"});
        QCOMPARE(consoleOf(local.demo.state()).front(), QString("7"));
    }
};

// The demonstration is driven here through its state and a timer fired by hand, so no window is
// needed and the application is made without a GUI.
QTEST_GUILESS_MAIN(RoutineTest)
#include "RoutineTest.moc"
