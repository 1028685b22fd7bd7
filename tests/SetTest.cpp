// Sets: set of char, of byte and of ranges; [a, b..c] built of values, in, +, -, *, =, <>, <=,
// >=, include and exclude; a set's value as its members; faults and refusals that say what a set
// takes.

#include <QTest>

#include "CoreFixture.h"
#include "run/Evaluation.h"
#include "values/Written.h"

using namespace swapdemo;

namespace {

// What Free Pascal prints for it (fpc -Mobjfpc -Sh -Cr), the fault aside, which it gives as
// run-time error 201.
const char* const sets = R"(program sets;
type Small = 1..10;
var s, t: set of byte; c: set of char; x: integer; d: set of Small; ch: char;
    v: set of 'a'..'z'; w: string;
function vowels(const text: string): integer;
var i: integer;
begin
  vowels := 0;
  for i := 1 to length(text) do
    if text[i] in ['a', 'e', 'i', 'o', 'u'] then vowels := vowels + 1;
end;
begin
  s := [1, 3..5]; t := [4, 9];
  writeln(4 in s + t, ' ', 2 in s * t, ' ', 4 in s - t, ' ', s <= s + t, ' ', s = t, ' ',
          [] = s - s, ' ', t >= [9]);
  c := ['a'..'c']; include(c, 'z'); exclude(c, 'b');
  writeln('b' in c, 'z' in c);
  x := 12; d := [x, 3];
  writeln(12 in d, 3 in d);
  s := [];
  for x := 1 to 20 do if x mod 3 = 0 then include(s, x);
  for x := 0 to 30 do if x in s then write(x, ' ');
  writeln;
  readln(w);
  v := [];
  for x := 1 to length(w) do
    if w[x] in ['a'..'z'] then include(v, w[x]);
  for ch := 'a' to 'z' do if ch in v then write(ch);
  writeln(' ', vowels(w));
  readln(x);
  s := [x];
  writeln(44 in s);
end.
)";

}  // namespace

// Qt Test runs each private slot as a test; one with a matching _data slot runs once per row of
// that table.
class SetTest : public QObject {
    Q_OBJECT

private slots:
    // Column names and types here must match the QFETCH calls in runsAsFreePascal, which look them
    // up by name at run time.
    void runsAsFreePascal_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("printed");
        QTest::addColumn<QString>("error");
        const QString before =
            "TRUE FALSE FALSE TRUE FALSE TRUE TRUE\nFALSETRUE\nFALSETRUE\n"
            "3 6 9 12 15 18 \ndehlorw 3\n";
        QTest::newRow("a member") << "hello world\n44\n"
                                  << before + "TRUE\n"
                                  << "";
        QTest::newRow("a member beyond 255")
            << "hello world\n300\n"
            << before
            << "sets.pas:31: Ошибка выполнения: элемент 300 не помещается в множество: его "
               "элементы — от 0 до 255\n";
    }
    void runsAsFreePascal() {
        QFETCH(QString, input);
        QFETCH(QString, printed);
        QFETCH(QString, error);
        const ConsoleOutcome run = runOnConsole(programOf(sets), input, "sets.pas");
        // An empty error column stands for a run that finishes; any text there means a run-time
        // error is expected.
        QCOMPARE(run.end, error.isEmpty() ? ConsoleEnd::Finished : ConsoleEnd::RunError);
        QCOMPARE(run.printed, printed);
        QCOMPARE(run.error, error);
    }

    // A set is shown as its members, runs of three or more as ranges; a set of a range keeps
    // only the members in it; F7 takes in and the set's operations apart.
    void shown() {
        // 3, 4, 5 make a run of three and become 3..5, while 7, 8 are only two and stay listed
        // singly.
        Members members;
        for (const std::size_t member : {1, 3, 4, 5, 7, 8}) members[member] = true;
        QCOMPARE(q(readable(Value::set(Type::Set, members))), QString("[1, 3..5, 7, 8]"));
        QCOMPARE(q(readable(Value::set(Type::CharSet, {}))), QString("[]"));
        // 9 lies outside 1..5 and is dropped when the set is stored in s, so with x = 4 the store
        // shows [2].
        const Program program = programOf(
            "var s: set of 1..5; c: set of 'a'..'z'; x: integer;\nbegin\n  x := 4;\n"
            "  s := [x - 2, 9];\n  c := ['x'..'z'];\n  x := ord(x + 1 in s + [5])\nend.");
        QCOMPARE(q(program.typeNameOf(0)), QString("set of 1..5"));
        QCOMPARE(q(program.typeNameOf(1)), QString("set of 'a'..'z'"));
        std::istringstream in;
        std::ostringstream out, err;
        Run run(program);
        // Performs the first three assignments only, leaving the stores as the fourth statement
        // would find them for the Evaluation below.
        for (int i = 0; i < 3; ++i) QCOMPARE(run.step().event, RunEvent::Performed);
        QCOMPARE(q(readable(run.memory().stores[0])), QString("[2]"));
        QCOMPARE(q(readable(run.memory().stores[1])), QString("['x'..'z']"));
        // Each sub-step's text shows the expression before its operation is carried out: 4 + 1
        // gives 5, then [2] + [5] gives [2, 5], then the test gives истина, and ord is left last.
        const Evaluation taken(program.statements[3].value, run.memory().stores);
        QStringList steps;
        for (std::size_t k = 0; k < taken.size(); ++k) steps << q(taken.subStep(k).shown.text);
        QCOMPARE(steps, (QStringList{"ord(4 + 1 in [2] + [5])", "ord(5 in [2] + [5])",
                                     "ord(5 in [2, 5])", "ord(истина)"}));
        // A set being built shows its members as they are worked out, each operation marked.
        const Evaluation built(program.statements[1].value, run.memory().stores);
        // Only 4 - 2 counts as an operation; putting the members together takes no sub-step of its
        // own. The 9 is still shown, since the range of s does not cut the expression.
        QCOMPARE(built.size(), std::size_t(1));
        QCOMPARE(q(built.subStep(0).shown.text), QString("[4 - 2, 9]"));
        QCOMPARE(q(built.subStep(0).operation), QString("4 - 2"));
    }

    // What a set does not take is refused where it is written, by what it is.
    void refusals_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        const QString declared = "var s: set of byte; c: set of char; x: integer;\nbegin\n  ";
        const auto row = [&](const char* name, const QString& statement, const QString& message) {
            QTest::newRow(name) << declared + statement + "\nend." << message;
        };
        row("a set written", "s := []; writeln(s)", "3:20: множество не выводится");
        row("a set read", "readln(s)", "3:10: множество «s» не вводится");
        row("sets of two types", "c := []; s := c",
            "3:17: ожидалось множество чисел, а здесь множество символов");
        row("a character in a set of numbers", "x := 1; s := [x, 'a']",
            "3:20: в множестве значения одного типа");
        row("a number in a set of characters", "x := 1; c := []; if x in c then",
            "3:25: проверяется число, а в множестве — символы");
        row("a set compared by <", "s := []; if s < s then",
            "3:17: множества сравнивают =, <>, <=");
        row("a set divided", "s := []; s := s div s", "3:19: «div» не работает с множествами");
        row("in of no set", "x := 1; if x in x then", "3:19: справа от in — множество");
        row("include of no set", "include(x, 1)", "3:11: «include» меняет множество");
        const QString ranged =
            "var d: set of 1..10; c: set of 'a'..'m';\nbegin\n  d := []; c := [];\n  ";
        QTest::newRow("a member written twice") << ranged + "d := [1, 1..3]\nend."
                                                << "4:12: элемент 1 в множестве уже есть";
        // A constant beyond the range is refused in include, though a set built with such a member
        // is accepted on assignment, as in shown().
        QTest::newRow("include beyond the set") << ranged + "include(d, 12)\nend."
                                                << "4:14: элемент 12 не входит в множество «d»";
        QTest::newRow("a character tested beyond the set")
            << ranged + "if 'z' in c then\nend."
            << "4:6: элемент 'z' не входит в множество «c»: set of 'a'..'m'";
        QTest::newRow("a set of reals") << "var s: set of real;\nbegin end."
                                        << "1:15: множество — из символов или чисел от 0 до 255";
        QTest::newRow("a set beyond 255") << "var s: set of 1..300;\nbegin end."
                                          << "1:15: элементы множества — от 0 до 255";
    }
    void refusals() {
        QFETCH(QString, text);
        QFETCH(QString, message);
        const QString found = refusalOf(text);
        // Only the beginning of the refusal is compared, so a message may go on after the expected
        // text. The check for an empty message matters because every string starts with an empty
        // one.
        QVERIFY2(!message.isEmpty() && found.startsWith(message), qPrintable(found));
    }
};

QTEST_GUILESS_MAIN(SetTest)
#include "SetTest.moc"
