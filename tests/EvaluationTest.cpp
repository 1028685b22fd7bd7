#include <QTest>

#include <string>
#include <variant>

#include "language/Parser.h"
#include "run/Evaluation.h"
#include "run/Machine.h"
#include "values/Written.h"

using namespace swapdemo;

namespace {

// The variables every expression of the table may read, and their values.
const char* const declared = "var n, a, b, z: integer;\nbegin\n  readln(n, a, b, z);\n  n := ";
const std::vector<Value> values{472, -3, 5, 0};

// The program that reads the variables, then has the lines.
Program programOf(const std::string& lines) {
    const pascal::ParseResult parsed = pascal::parse(declared + lines + "\nend.");
    if (const auto* error = std::get_if<pascal::ParseError>(&parsed))
        qFatal("%s", error->message.c_str());
    return std::get<Program>(parsed);
}

// The statement at a position of that program.
Statement statementOf(const std::string& lines, std::size_t position = 1) {
    return programOf(lines).statements.at(position);
}

// The sub-steps of the statement at a position of that program as a run carries it out, the
// variables holding values.
StatementEvaluation partsOf(const std::string& lines, std::size_t position) {
    const Program program = programOf(lines);
    Memory memory = initialMemory(program);
    std::copy(values.begin(), values.end(), memory.stores.begin());
    std::vector<std::int32_t> passes(program.loops.size());
    StatementEvaluation parts;
    perform(program, position, memory, passes, nullptr, nullptr, &parts);
    return parts;
}

// Each sub-step with its mark in ⟨⟩, then the value: "⟨472 div 10⟩ mod 10 → ⟨47 mod 10⟩ → 7".
QString walk(const Evaluation& evaluation) {
    QStringList shown;
    for (std::size_t i = 0; i < evaluation.size(); ++i) {
        const SubStep step = evaluation.subStep(i);
        // The marks count characters.
        QString text = QString::fromStdString(step.shown.text);
        const auto begin = qsizetype(step.shown.markBegin), end = qsizetype(step.shown.markEnd);
        if (QString::fromStdString(step.operation) != text.mid(begin, end - begin))
            return "the operation is not the marked text";
        shown << text.insert(end, "⟩").insert(begin, "⟨");
    }
    shown << (evaluation.result() ? QString::fromStdString(readable(*evaluation.result()))
                                  : QStringLiteral("деление на ноль"));
    return shown.join(" → ");
}

}  // namespace

class EvaluationTest : public QObject {
    Q_OBJECT

private slots:
    // Variables become values at once, then one operation at a time in Pascal's order, with
    // n = 472, a = -3, b = 5, z = 0.
    void subSteps_data() {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("walk");
        const struct {
            const char* expression;
            const char* walk;
        } rows[] = {
            {"n div 10 mod 10", "⟨472 div 10⟩ mod 10 → ⟨47 mod 10⟩ → 7"},
            {"250 div 10 mod 10", "⟨250 div 10⟩ mod 10 → ⟨25 mod 10⟩ → 5"},
            {"a + b * n", "(-3) + ⟨5 * 472⟩ → ⟨(-3) + 2360⟩ → 2357"},
            {"n - b - 2", "⟨472 - 5⟩ - 2 → ⟨467 - 2⟩ → 465"},
            {"n - (b - 2)", "472 - (⟨5 - 2⟩) → ⟨472 - 3⟩ → 469"},
            {"(n + b) * 2", "(⟨472 + 5⟩) * 2 → ⟨477 * 2⟩ → 954"},
            {"abs(a) + sqr(b)", "⟨abs(-3)⟩ + sqr(5) → 3 + ⟨sqr(5)⟩ → ⟨3 + 25⟩ → 28"},
            {"abs(a - b) mod 3", "abs(⟨(-3) - 5⟩) mod 3 → ⟨abs(-8)⟩ mod 3 → ⟨8 mod 3⟩ → 2"},
            {"-a", "⟨-(-3)⟩ → 3"},
            {"-n mod 10", "-⟨472 mod 10⟩ → ⟨-2⟩ → -2"},
            {"b * -2", "⟨5 * (-2)⟩ → -10"},
            {"2147483647 + 1", "⟨2147483647 + 1⟩ → -2147483648"},
            {"n", "472"},
            {"((n))", "472"},
            {"-5", "-5"},
            {"n div (b - 5) + 1", "472 div (⟨5 - 5⟩) + 1 → ⟨472 div 0⟩ + 1 → деление на ноль"},
            {"n mod z * (b + 1)", "⟨472 mod 0⟩ * (5 + 1) → деление на ноль"},
        };
        for (const auto& row : rows)
            QTest::newRow(row.expression) << QString(row.expression) << QString(row.walk);
    }
    void subSteps() {
        QFETCH(QString, expression);
        QFETCH(QString, walk);
        const Statement statement = statementOf(expression.toStdString());
        const Evaluation evaluation(statement.value, values);
        QCOMPARE(::walk(evaluation), walk);
        // The value is the one the statement gives when it runs whole.
        QCOMPARE(evaluation.result(), evaluate(statement.value, values));
    }

    // An and or an or whose left operand decides the value leaves its right operand as written,
    // as Free Pascal's short-circuit evaluation does: the division by zero is never made.
    void shortCircuit_data() {
        QTest::addColumn<QString>("condition");
        QTest::addColumn<QString>("walk");
        QTest::newRow("or")
            << "(z = 0) or (n div z > 1)"
            << "(⟨0 = 0⟩) or (472 div 0 > 1) → ⟨истина or (472 div 0 > 1)⟩ → истина";
        QTest::newRow("and")
            << "(z <> 0) and (n div z > 1)"
            << "(⟨0 <> 0⟩) and (472 div 0 > 1) → ⟨ложь and (472 div 0 > 1)⟩ → ложь";
        QTest::newRow("nested, the inner decided")
            << "(a < 0) and ((b > 0) or (n div z > 1))"
            << "(⟨(-3) < 0⟩) and ((5 > 0) or (472 div 0 > 1)) → истина and ((⟨5 > 0⟩) or (472 div "
               "0 > 1)) → истина and (⟨истина or (472 div 0 > 1)⟩) → ⟨истина and истина⟩ → истина";
        // in takes its set as written: a step of its own, as a comparison is.
        QTest::newRow("in a set")
            << "(n mod 10 in [1, 2..4]) or (b in [5])"
            << "(⟨472 mod 10⟩ in [1, 2..4]) or (5 in [5]) → (⟨2 in [1, 2..4]⟩) or (5 in [5]) → "
               "⟨истина or (5 in [5])⟩ → истина";
        QTest::newRow("undecided: both sides")
            << "(z = 0) and (n mod 2 = 0)"
            << "(⟨0 = 0⟩) and (472 mod 2 = 0) → истина and (⟨472 mod 2⟩ = 0) → истина and (⟨0 = "
               "0⟩) → ⟨истина and истина⟩ → истина";
    }
    void shortCircuit() {
        QFETCH(QString, condition);
        QFETCH(QString, walk);
        const Statement branch =
            statementOf("0;\n  if " + condition.toStdString() + " then n := 1", 2);
        const Evaluation evaluation(branch.value, values);
        QCOMPARE(::walk(evaluation), walk);
        QCOMPARE(evaluation.result(), evaluate(branch.value, values));
    }

    // The trace table's chain; a long one keeps its start and its value.
    void chains() {
        QCOMPARE(Evaluation(statementOf("n div 10 mod 10").value, values).chain(longestChain),
                 std::string("472 div 10 mod 10 = 47 mod 10 = 7"));
        std::string sum = "n";
        for (int i = 0; i < 400; ++i) sum += " + 1";
        const std::string chain = Evaluation(statementOf(sum).value, values).chain(longestChain);
        QVERIFY(chain.size() <= longestChain + 20);
        QVERIFY(chain.starts_with("472 + 1 + 1"));
        QVERIFY(chain.ends_with("… = 872"));
    }

    // An element's index is worked out first, then the element becomes its value; an index
    // outside the bounds stops there.
    void elements() {
        const pascal::ParseResult parsed = pascal::parse(
            "var a: array[1..5] of integer; j: integer;\nbegin\n  j := 3;\n  a[4] := 7;\n"
            "  j := a[j + 1] * 2;\n  j := a[j + 3]\nend.");
        const Program& program = std::get<Program>(parsed);
        std::vector<Value> stores = program.initialStores();
        stores[1] = 3;
        stores[program.array(0)->first + 3] = 7;
        QCOMPARE(walk(Evaluation(program.statements[2].value, stores)),
                 QString("a[⟨3 + 1⟩] * 2 → ⟨a[4]⟩ * 2 → ⟨7 * 2⟩ → 14"));
        const Evaluation outside(program.statements[3].value, stores);
        QCOMPARE(outside.result().fault, Fault::ArrayIndex);
        QCOMPARE(QString::fromStdString(faultText(program, outside.result())),
                 QString("Ошибка выполнения: индекс 6 вне границ массива a[1..5]"));
    }

    // A write's items are taken apart left to right; a read, and values alone, take no sub-step.
    void statements() {
        const StatementEvaluation parts =
            partsOf("0;\n  writeln('s=', a + b, ' ', n, n div 10:6)", 2);
        QCOMPARE(parts.size(), std::size_t(2));
        QCOMPARE(parts.subStep(0).operation, std::string("(-3) + 5"));
        QCOMPARE(parts.subStep(1).operation, std::string("472 div 10"));
        QCOMPARE(parts.chain(), std::string("(-3) + 5 = 2; 472 div 10 = 47"));
        QCOMPARE(partsOf("0;\n  readln(a)", 2).size(), std::size_t(0));
        QCOMPARE(partsOf("0;\n  writeln(n, ' ', a)", 2).size(), std::size_t(0));
        // Nothing after a division by zero is taken apart.
        QCOMPARE(partsOf("0;\n  writeln(n div z, a + b)", 2).size(), std::size_t(1));
    }

    // A long expression shows the part around its mark.
    void excerpts() {
        const ShownExpression whole{"1 + 2 + 3", 4, 9};
        QCOMPARE(excerpt(whole, 20), whole);
        std::string text;
        for (int i = 0; i < 100; ++i) text += "1 + ";
        const std::size_t begin = text.size();
        text += "472 div 10";
        for (int i = 0; i < 100; ++i) text += " + 1";
        const ShownExpression cut = excerpt({text, begin, begin + 10}, 40);
        QVERIFY(cut.text.starts_with("…") && cut.text.ends_with("…"));
        QCOMPARE(cut.text.substr(cut.markBegin + 2, cut.markEnd - cut.markBegin),
                 std::string("472 div 10"));
    }
};

QTEST_GUILESS_MAIN(EvaluationTest)
#include "EvaluationTest.moc"
