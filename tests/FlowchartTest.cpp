/*
 * Parses small Pascal programs, lays their flowcharts out and checks the result in two ways. The
 * table-driven tests turn a chart into SVG and read it back into plain lists, so they see what a
 * picture shows, not how it was laid out. The layout tests skip the SVG and hand the chart's own
 * coordinates to checkChart, with a predicate telling which statements must have a block. Both
 * ways measure text with the one fixed metrics value, so sizes do not depend on an installed font.
 */
#include <QTest>
#include <QXmlStreamReader>

#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "CoreFixture.h"
#include "flowchart/Flowchart.h"
#include "flowchart/FlowchartSvg.h"
#include "language/Parser.h"
#include "lessons/Lessons.h"

using namespace swapdemo;

namespace {

// Eight pixels a character, as a fixed-width font sets them.
const FlowMetrics metrics{[](const std::string& text) {
                              std::int32_t characters = 0;
                              // A UTF-8 continuation byte has the form 10xxxxxx and is not
                              // counted, so a Cyrillic letter of two bytes is one character:
                              // "начало" is 12 bytes, 6 characters, 48 pixels.
                              for (const char c : text) characters += (c & 0xC0) != 0x80;
                              return 8 * characters;
                          },
                          16};

// What a picture shows: its blocks, "shape: text", in order, and the ways out of its decisions,
// "condition: да → text of the block it leads to".
struct Picture {
    // The order is that of the block groups in the SVG, which the tests compare as it stands.
    QStringList blocks;
    // Only ways that carry a label get here; a plain way from one statement to the next, or back
    // to a loop's head, leaves no entry.
    QStringList decisions;
};

// Walks the SVG once, gathering blocks and labelled ways apart, and joins them only afterwards: a
// way names its ends by block number, and this works wherever the ways stand in the document.
Picture read(const std::string& svg) {
    QXmlStreamReader xml(QByteArray::fromStdString(svg));
    std::vector<std::pair<QString, QString>> blocks;  // shape and text, by index
    std::vector<std::tuple<int, int, QString>> ways;
    while (!xml.atEnd()) {
        // Only opening tags matter here; text and closing tags between them are passed over.
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.name() == u"g" && attributes.value("class") == u"block") {
            const QString shape = attributes.value("data-shape").toString();
            // Goes down to the block's text element, past the outline and inner lines before it.
            // For a childless outline readNextStartElement first gives true at its opening tag,
            // then false at its closing one; the name test keeps the loop going after that false.
            while (xml.readNextStartElement() || xml.name() != u"text")
                if (xml.name() == u"text") break;
            // The reader must stand on the opening text tag here. A nested element inside the text
            // would raise a reader error, which the check after the loop reports.
            blocks.emplace_back(shape, xml.readElementText());
        } else if (xml.name() == u"polyline" && attributes.hasAttribute("data-label")) {
            ways.emplace_back(attributes.value("data-from").toInt(),
                              attributes.value("data-to").toInt(),
                              attributes.value("data-label").toString());
        }
    }
    // atEnd is also true after an error, so a malformed SVG ends the loop early; without this
    // check the tests would compare half a picture.
    if (xml.hasError()) qFatal("%s", qPrintable(xml.errorString()));
    Picture picture;
    for (const auto& [shape, text] : blocks) picture.blocks << shape + ": " + text;
    // The numbers become texts here, so two blocks with the same text look alike in the result. A
    // number with no block makes at() throw.
    for (const auto& [from, to, label] : ways)
        picture.decisions << blocks.at(std::size_t(from)).second + ": " + label + " → " +
                                 blocks.at(std::size_t(to)).second;
    return picture;
}

// One straight piece of a way, between two neighbouring points of its line.
struct Segment {
    FlowPoint from, to;
};

std::vector<Segment> segmentsOf(const FlowWay& way) {
    std::vector<Segment> segments;
    // Starting at 1 pairs each point with the one before: four points give three segments, and one
    // point or none gives an empty list without size() - 1 wrapping round.
    for (std::size_t i = 1; i < way.points.size(); ++i)
        segments.push_back({way.points[i - 1], way.points[i]});
    return segments;
}

// The bounds may come in either order, as a way can run up or to the left. The ends do not count:
// 5 is between 9 and 1, but 9 is not.
bool strictlyBetween(std::int32_t value, std::int32_t a, std::int32_t b) {
    return value > std::min(a, b) && value < std::max(a, b);
}

// A horizontal and a vertical segment that cross inside both: not a join, where one ends on
// the other.
bool cross(const Segment& a, const Segment& b) {
    const bool aLevel = a.from.y == a.to.y, bLevel = b.from.y == b.to.y;
    // Two level or two upright segments never count as crossing, even where they lie on each
    // other, so ways that merge and go on together pass.
    if (aLevel == bLevel) return false;
    const Segment& level = aLevel ? a : b;
    const Segment& upright = aLevel ? b : a;
    // A level line from (0, 10) to (20, 10) is crossed by an upright from (5, 0) to (5, 30), as 5
    // and 10 are both strictly inside. An upright from (5, 10) down only starts on the line: 10 is
    // not strictly between 10 and 30.
    return strictlyBetween(upright.from.x, level.from.x, level.to.x) &&
           strictlyBetween(level.from.y, upright.from.y, upright.to.y);
}

// Compares the segment's bounding box with the block's. For a level or upright segment that box is
// the segment itself, so the answer is exact; checkChart verifies the direction before it calls
// this.
bool throughBlock(const Segment& segment, const FlowBlock& block) {
    const std::int32_t left = std::min(segment.from.x, segment.to.x),
                       right = std::max(segment.from.x, segment.to.x),
                       top = std::min(segment.from.y, segment.to.y),
                       bottom = std::max(segment.from.y, segment.to.y);
    // The block is taken one pixel smaller on each side, so a way may touch or run along its edge.
    // With x = 100 and width = 50, a level segment coming from the left and ending at 101 passes,
    // while one ending at 102 is through it, if its height is inside too.
    return left < block.x + block.width - 1 && right > block.x + 1 &&
           top < block.y + block.height - 1 && bottom > block.y + 1;
}

}  // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus _data. checkChart stands under plain private, so it is a helper and not run by itself.
class FlowchartTest : public QObject {
    Q_OBJECT

private slots:
    // Each statement a block in its shape with its text, and each decision's two ways out.
    void blocksAndWays_data() {
        // The column names must match the QFETCH names in blocksAndWays. The blocks are listed in
        // drawing order; the decisions may be in any order, as both lists are sorted before they
        // are compared.
        QTest::addColumn<QString>("body");
        QTest::addColumn<QStringList>("blocks");
        QTest::addColumn<QStringList>("decisions");
        const QString start = "terminator: начало", end = "terminator: конец";
        QTest::newRow("straight line")
            << "readln(x);\n  y := x * 2;\n  writeln('y = ', y)"
            << QStringList{start, "data: readln(x)", "process: y := x * 2",
                           "data: writeln('y = ', y)", end}
            << QStringList{};
        // Without an else the "нет" way goes straight to the statement after the if.
        QTest::newRow("if") << "readln(x, y);\n  if x > 0 then y := 1;\n  writeln(y)"
                            << QStringList{start,
                                           "data: readln(x, y)",
                                           "decision: x > 0",
                                           "process: y := 1",
                                           "data: writeln(y)",
                                           end}
                            << QStringList{"x > 0: да → y := 1", "x > 0: нет → writeln(y)"};
        QTest::newRow("if-else") << "readln(x);\n  if x > 0 then y := 1 else y := 2;\n  writeln(y)"
                                 << QStringList{start,
                                                "data: readln(x)",
                                                "decision: x > 0",
                                                "process: y := 1",
                                                "process: y := 2",
                                                "data: writeln(y)",
                                                end}
                                 << QStringList{"x > 0: да → y := 1", "x > 0: нет → y := 2"};
        // The blocks follow the source, the whole then branch with its inner decision before the
        // else branch.
        QTest::newRow("nested")
            << "readln(x);\n  if x > 0 then\n    if x > 9 then y := 2 else y := 1\n"
               "  else y := 0;\n  writeln(y)"
            << QStringList{start,
                           "data: readln(x)",
                           "decision: x > 0",
                           "decision: x > 9",
                           "process: y := 2",
                           "process: y := 1",
                           "process: y := 0",
                           "data: writeln(y)",
                           end}
            << QStringList{"x > 0: да → x > 9", "x > 9: да → y := 2", "x > 9: нет → y := 1",
                           "x > 0: нет → y := 0"};
        // The way back from the body to the condition has no label, so only the decision's two
        // ways are expected.
        QTest::newRow("while") << "readln(x);\n  while x > 0 do x := x - 1;\n  writeln(x)"
                               << QStringList{start,
                                              "data: readln(x)",
                                              "decision: x > 0",
                                              "process: x := x - 1",
                                              "data: writeln(x)",
                                              end}
                               << QStringList{"x > 0: да → x := x - 1", "x > 0: нет → writeln(x)"};
        // The labels are the reverse of a while's: "да" leaves the loop and "нет" goes back to the
        // first statement of the body, since until names the condition to stop.
        QTest::newRow("repeat") << "readln(x);\n  repeat x := x - 1 until x <= 0;\n  writeln(x)"
                                << QStringList{start,
                                               "data: readln(x)",
                                               "process: x := x - 1",
                                               "decision: x <= 0",
                                               "data: writeln(x)",
                                               end}
                                << QStringList{"x <= 0: нет → x := x - 1",
                                               "x <= 0: да → writeln(x)"};
        // A for's head is a preparation block and not a decision, and its ways carry no label,
        // hence the empty list.
        QTest::newRow("for") << "y := 0;\n  for x := 1 to 3 do y := y + x;\n  writeln(y)"
                             << QStringList{start,
                                            "process: y := 0",
                                            "preparation: x := 1 to 3",
                                            "process: y := y + x",
                                            "data: writeln(y)",
                                            end}
                             << QStringList{};
        // An empty body adds no block, and a readln without variables is still a data block.
        QTest::newRow("for downto, empty body")
            << "for x := 3 downto 1 do begin end;\n  readln"
            << QStringList{start, "preparation: x := 3 downto 1", "data: readln", end}
            << QStringList{};
        // Both decisions read x > 0, so the expected lines look alike: "да → x > 0" is the if
        // leading to the while, "нет → writeln(x)" the while leaving past the else branch.
        QTest::newRow("loop in a branch")
            << "readln(x);\n  if x > 0 then\n    while x > 0 do x := x - 1\n  else x := 5;\n"
               "  writeln(x)"
            << QStringList{start,
                           "data: readln(x)",
                           "decision: x > 0",
                           "decision: x > 0",
                           "process: x := x - 1",
                           "process: x := 5",
                           "data: writeln(x)",
                           end}
            << QStringList{"x > 0: да → x > 0", "x > 0: да → x := x - 1", "x > 0: нет → writeln(x)",
                           "x > 0: нет → x := 5"};
        // A repeat has no block for its start, so the outer loop's "нет" leads to the first
        // statement of the inner one. The empty then branch leads on to what follows the if, here
        // the end.
        QTest::newRow("repeats nested, empty then")
            << "x := 0;\n  repeat\n    repeat x := x + 1 until x mod 2 = 0\n  until x > 4;\n"
               "  if x > 9 then else writeln(x)"
            << QStringList{start,
                           "process: x := 0",
                           "process: x := x + 1",
                           "decision: x mod 2 = 0",
                           "decision: x > 4",
                           "decision: x > 9",
                           "data: writeln(x)",
                           end}
            << QStringList{"x mod 2 = 0: нет → x := x + 1",
                           "x mod 2 = 0: да → x > 4",
                           "x > 4: нет → x := x + 1",
                           "x > 4: да → x > 9",
                           "x > 9: да → конец",
                           "x > 9: нет → writeln(x)"};
        // A case is one decision with a way for each of its ways, under their labels, and one
        // for no label holding the value.
        QTest::newRow("case")
            << "readln(x);\n  case x of\n    1, 2: y := 1;\n    3..9: begin y := 2; "
               "writeln(y) end\n  end;\n  writeln(x)"
            << QStringList{start,
                           "data: readln(x)",
                           "decision: x",
                           "process: y := 1",
                           "process: y := 2",
                           "data: writeln(y)",
                           "data: writeln(x)",
                           end}
            << QStringList{"x: 1, 2 → y := 1", "x: 3..9 → y := 2", "x: иначе → writeln(x)"};
        // A break leaves its loop and a continue goes on to its next pass, from the decision
        // that leads to them; an exit goes to the end.
        QTest::newRow("break and continue")
            << "y := 0;\n  for x := 1 to 9 do\n  begin\n    if x = 2 then continue;\n"
               "    if x > 7 then break;\n    y := x\n  end;\n  writeln(y)"
            << QStringList{start,
                           "process: y := 0",
                           "preparation: x := 1 to 9",
                           "decision: x = 2",
                           "decision: x > 7",
                           "process: y := x",
                           "data: writeln(y)",
                           end}
            << QStringList{"x = 2: да → x := 1 to 9", "x = 2: нет → x > 7",
                           "x > 7: да → writeln(y)", "x > 7: нет → y := x"};
        // The exit has no block of its own; the decision's "да" way goes directly to the end.
        QTest::newRow("exit") << "readln(x);\n  if x < 0 then exit;\n  writeln(x)"
                              << QStringList{start, "data: readln(x)", "decision: x < 0",
                                             "data: writeln(x)", end}
                              << QStringList{"x < 0: да → конец", "x < 0: нет → writeln(x)"};
        // In a repeat, continue leads to the until condition and not to the top of the body.
        // Nothing follows the loop, so break and the condition's "да" both lead to the end.
        QTest::newRow("a repeat's continue and break")
            << "readln(x);\n  repeat\n    x := x + 1;\n    if x = 3 then continue;\n"
               "    if x > 5 then break;\n    writeln(x)\n  until x > 9"
            << QStringList{start,
                           "data: readln(x)",
                           "process: x := x + 1",
                           "decision: x = 3",
                           "decision: x > 5",
                           "data: writeln(x)",
                           "decision: x > 9",
                           end}
            << QStringList{"x = 3: да → x > 9", "x = 3: нет → x > 5",
                           "x > 5: да → конец", "x > 5: нет → writeln(x)",
                           "x > 9: да → конец", "x > 9: нет → x := x + 1"};
        // With an else part "иначе" leads to its first statement; in the row without one it leads
        // to the statement after the case.
        QTest::newRow("case with else") << "readln(x);\n  case x of\n    1: y := 1\n  else\n    "
                                           "y := 0; x := 1\n  end"
                                        << QStringList{start,
                                                       "data: readln(x)",
                                                       "decision: x",
                                                       "process: y := 1",
                                                       "process: y := 0",
                                                       "process: x := 1",
                                                       end}
                                        << QStringList{"x: 1 → y := 1", "x: иначе → y := 0"};
    }

    // Takes each row the whole way: parsed, laid out, written as SVG and read back.
    void blocksAndWays() {
        QFETCH(QString, body);
        QFETCH(QStringList, blocks);
        QFETCH(QStringList, decisions);
        // The rows share this one declaration, so a row's body may use only x and y, both
        // integers.
        const Program program =
            programOf("var x, y: integer;\nbegin\n  " + body.toStdString() + "\nend.");
        const Picture picture =
            read(flowchartSvg(drawFlowchart(program, metrics), "Courier New", 16));
        QCOMPARE(picture.blocks, blocks);
        // Sorting drops the order but keeps duplicates, so a way drawn twice or missing still
        // fails.
        QStringList heard = picture.decisions, expected = decisions;
        heard.sort();
        expected.sort();
        QCOMPARE(heard, expected);
    }

    // A procedure's call, and a function's made before the statement that uses its value, are
    // predefined processes: rectangles with their inner sides drawn.
    void callsAreSubroutines() {
        const Program program = programOf(
            "var x: integer;\nprocedure show(k: integer);\nbegin writeln(k) end;\n"
            "function twice(k: integer): integer;\nbegin twice := 2 * k end;\n"
            "begin\n  x := twice(3);\n  show(x)\nend.");
        const Flowchart chart = drawFlowchart(program, metrics);
        const std::string svg = flowchartSvg(chart, "Courier New", 16);
        // The function's call gets its block before the assignment, which keeps its full text, so
        // twice(3) shows in both.
        QCOMPARE(read(svg).blocks, (QStringList{"terminator: начало", "subroutine: twice(3)",
                                                "process: x := twice(3)", "subroutine: show(x)",
                                                "terminator: конец"}));
        for (const FlowBlock& block : chart.blocks) {
            const auto inner = blockInnerLines(block);
            // Blocks of the other shapes must have no inner lines at all.
            QCOMPARE(inner.size(), block.shape == BlockShape::Subroutine ? 2u : 0u);
            for (const auto& [from, to] : inner) {
                QCOMPARE(from.x, to.x);
                QVERIFY(from.x > block.x && from.x < block.x + block.width);
                // The text has to fit between the inner sides, so the inset is taken off the width
                // twice, once for each side.
                QVERIFY(metrics.textWidth(block.text) <= block.width - 2 * subroutineInset(block));
            }
        }
        // Two subroutine blocks with two inner sides each make four. The ways are polyline
        // elements and do not match "<line ".
        QCOMPARE(QString::fromStdString(svg).count("<line "), 4);

        // A condition's calls come before its decision: a while's above it, a repeat's after the
        // body; a routine's statements stay out of the main program's chart.
        const Program loops = programOf(
            "var x: integer;\nfunction twice(k: integer): integer;\n"
            "begin while k > 100 do k := k - 1; twice := 2 * k end;\n"
            "begin\n  x := 0;\n  while twice(x) < 10 do x := x + 1;\n"
            "  repeat x := x - 1 until twice(x) < 0\nend.");
        // The while inside twice has its own condition k > 100, and no block here may come from
        // it.
        QCOMPARE(
            read(flowchartSvg(drawFlowchart(loops, metrics), "Courier New", 16)).blocks,
            (QStringList{"terminator: начало", "process: x := 0", "subroutine: twice(x)",
                         "decision: twice(x) < 10", "process: x := x + 1", "process: x := x - 1",
                         "subroutine: twice(x)", "decision: twice(x) < 0", "terminator: конец"}));
        // The routine's statements are a tree of their own, where its code was placed.
        const std::vector<StatementNode>& body = loops.routines[0].body;
        // Two nodes, the while and the assignment after it; the loop's own statement hangs below
        // the while's node.
        QCOMPARE(body.size(), 2u);
        QCOMPARE(body[0].kind, StatementNode::Kind::While);
        // A node's step is an index into the statements of the whole program, not into the
        // routine's.
        QCOMPARE(loops.statements[body[0].step].condition, std::string("k > 100"));
        QCOMPARE(loops.statements[body[0].body[0].step].text, std::string("k := k - 1"));
        QCOMPARE(loops.statements[body[1].step].text, std::string("twice := 2 * k"));
    }

    // Every lesson, the main part's chart and each routine's, and all of them side by side:
    // blocks apart, no line through a block or across another, every block but each start
    // entered, and each statement of the chart's code but a jump lit by its block.
    void everyLessonLaysOutClean() {
        for (const Lesson& lesson : lessons()) {
            const Program program = programOf(lesson.source);
            const QByteArray name = QByteArray::fromStdString(lesson.title);
            // The routines' statements follow the main program's.
            std::size_t main = program.statements.size();
            // Finds where the first routine's code begins. With routines entered at 7 and 10,
            // statements 0 to 6 are the main program's; with no routine it stays the number of
            // statements, and all of them are.
            for (const Routine& routine : program.routines) main = std::min(main, routine.entry);
            const auto jump = [&](std::size_t at) {
                return program.statements[at].kind == Statement::Kind::Jump;
            };
            // A main chart must light the main program's statements and none of a routine's.
            checkChart(drawFlowchart(program, metrics), name, 1,
                       [&](std::size_t at) { return at < main && !jump(at); });
            for (std::size_t r = 0; r < program.routines.size(); ++r) {
                const Routine& routine = program.routines[r];
                // The third argument picks the routine whose chart is drawn.
                const Flowchart chart = drawFlowchart(program, metrics, r);
                // Only the beginning is compared, so the first block may show more after the
                // routine's name.
                QCOMPARE(chart.blocks.front().text.substr(0, routine.name.size()), routine.name);
                QCOMPARE(chart.blocks.back().text, std::string("возврат"));
                checkChart(chart, name + " " + QByteArray::fromStdString(routine.name), 1,
                           [&](std::size_t at) {
                               // Both entry and finish belong to the routine, so both ends of the
                               // range are included.
                               return at >= routine.entry && at <= routine.finish && !jump(at);
                           });
                QCOMPARE(routineAt(program, routine.entry), std::optional(r));
            }
            // Side by side, each chart keeps its own start that no way enters: a program with two
            // routines has three. Here the statements of the main part and the routines must all
            // be lit, jumps aside.
            checkChart(drawAllFlowcharts(program, metrics), name, program.routines.size() + 1,
                       [&](std::size_t at) { return !jump(at); });
        }
    }

    // The ways a while's and a for's break and continue take, and a case's exit, run clear of
    // the blocks and of each other: each joins the way its loop or the program goes on by, on
    // its side. (An exit inside a loop crosses the loop's ways on its way to the end.)
    void jumpsLayOutClean() {
        // The program is only drawn, not run. It puts a continue and a break in a for, both again
        // in a while nested in it, and an exit in a case outside the loops.
        const Program program = programOf(R"(var i, s: integer;
begin
  s := 0;
  for i := 1 to 10 do
  begin
    if i mod 2 = 0 then continue;
    if i > 7 then break else s := s + i;
    while s > 20 do
    begin
      s := s - 3;
      if s = 21 then continue;
      if s < 22 then break
    end
  end;
  case s of
    1: exit;
    2: s := 0
  end;
  writeln(s)
end.)");
        checkChart(drawFlowchart(program, metrics), "jumps", 1, [&](std::size_t at) {
            return program.statements[at].kind != Statement::Kind::Jump;
        });
    }

private:
    // starts: how many blocks no way enters, the first of each chart.
    static void checkChart(const Flowchart& chart, const QByteArray& name, std::size_t starts,
                           const std::function<bool(std::size_t)>& lit) {
        // A failed check returns from this function only: the test is marked as failed, but the
        // caller goes on with its next chart.
        for (std::size_t i = 0; i < chart.blocks.size(); ++i) {
            const FlowBlock& a = chart.blocks[i];
            QVERIFY2(a.x >= 0 && a.y >= 0 && a.x + a.width <= chart.width &&
                         a.y + a.height <= chart.height,
                     name);
            // Starting at i + 1 takes each pair once and never a block with itself. Blocks may
            // touch, since equal edges satisfy the comparison.
            for (std::size_t j = i + 1; j < chart.blocks.size(); ++j) {
                const FlowBlock& b = chart.blocks[j];
                QVERIFY2(a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y ||
                             b.y + b.height <= a.y,
                         name + " " + QByteArray::fromStdString(a.text + " / " + b.text));
            }
        }
        // Marks the blocks some way leads to; what stays false must be just the starts.
        std::vector<bool> entered(chart.blocks.size(), false);
        for (std::size_t i = 0; i < chart.ways.size(); ++i) {
            const FlowWay& way = chart.ways[i];
            entered[way.to] = true;
            const FlowBlock& to = chart.blocks[way.to];
            // A way must end at the middle of the target's top side, with the half width rounded
            // down: a block at x = 10 with width 51 is entered at 35.
            QCOMPARE(way.points.back(), (FlowPoint{to.x + to.width / 2, to.y}));
            for (const Segment& segment : segmentsOf(way)) {
                // cross and throughBlock are only right for level and upright segments, so this
                // has to come before them.
                QVERIFY(segment.from.x == segment.to.x || segment.from.y == segment.to.y);
                // The blocks the way leaves and enters are tested too; the pixel that throughBlock
                // allows lets the way touch them.
                for (const FlowBlock& block : chart.blocks)
                    QVERIFY2(!throughBlock(segment, block),
                             name + " through " + QByteArray::fromStdString(block.text));
                // Only later ways are compared, so each pair is tested once and a way is not
                // tested against itself.
                for (std::size_t j = i + 1; j < chart.ways.size(); ++j)
                    for (const Segment& other : segmentsOf(chart.ways[j]))
                        QVERIFY2(!cross(segment, other), name);
            }
        }
        // An extra block that no way enters raises the count, and a start that some way enters
        // lowers it; either fails.
        QCOMPARE(std::size_t(std::count(entered.begin(), entered.end(), false)), starts);
        // Works in both directions: a statement that should have a block but has none fails, and
        // so does a jump or another chart's statement that has one.
        for (std::size_t at = 0; at < chart.blockOf.size(); ++at)
            QCOMPARE(chart.blockOf[at].has_value(), lit(at));
    }
};

// No application object is made, and the tests need none: text is measured by counting characters
// and the SVG is read as plain XML.
QTEST_APPLESS_MAIN(FlowchartTest)
#include "FlowchartTest.moc"
