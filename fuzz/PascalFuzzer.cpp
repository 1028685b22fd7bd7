// Fuzzes the whole way from a teacher's file to a run: any bytes up to a little over the 64 KiB a
// file may hold are decoded and parsed; a refusal must say where, within the text, and why; a
// program must run by hand from Start to its end, its reads taking the bytes as their prepared
// input until they run out, then numbers taken from the bytes as typed, one press
// per statement (a program with a loop or a routine for so many), back to a step and to its
// start, and on without pauses for a few ticks; and again in detail mode, one press per
// sub-step, each with its operation marked within its text; and run in the console, the bytes
// its input, with the trace and without. Its flowchart lays out: a block for each of the main
// program's statements but a jump, each way from a block to a block, and its picture written.
// As the editor takes the text: written back in its own format and read again, the same; its
// colours in order within each line; its first mistake within its line.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "StillTimer.h"
#include "classroom/InputRules.h"
#include "console/ConsoleRun.h"
#include "editing/Highlighting.h"
#include "editing/ProgramCheck.h"
#include "flowchart/FlowchartSvg.h"
#include "language/ProgramFile.h"
#include "run/Demonstration.h"
#include "values/Written.h"

namespace {

// A program with a loop is run by hand for at most so many presses.
constexpr std::size_t mostPresses = 3000;

void check(bool condition) {
    if (!condition) __builtin_trap();
}

// A text refused where it is: within its lines and, tabs widened to 8, its columns; a file that
// is no text refused as a whole.
void checkRefusal(std::string_view bytes, const swapdemo::FileRefusal& refusal) {
    const auto lines = std::count(bytes.begin(), bytes.end(), '\n') +
                       std::count(bytes.begin(), bytes.end(), '\r') + 1;
    check(!refusal.message.empty());
    if (refusal.line == 0) {
        check(bytes.size() > swapdemo::largestProgramFile ||
              bytes.find('\0') != std::string_view::npos);
        return;
    }
    check(refusal.line >= 1 && refusal.line <= lines);
    check(refusal.column >= 1 && std::size_t(refusal.column) <= 8 * bytes.size() + 1);
}

// The operations a statement may take apart: no more than its expressions' nodes.
std::size_t nodesOf(const swapdemo::Statement& statement) {
    std::size_t nodes = statement.value.postfix.size();
    const auto add = [&](const std::optional<swapdemo::Expression>& expression) {
        if (expression) nodes += expression->postfix.size();
    };
    add(statement.index);
    add(statement.limit);
    for (const std::optional<swapdemo::Expression>& element : statement.elements) add(element);
    for (const swapdemo::OutputItem& item : statement.output) {
        add(item.value);
        add(item.width);
        add(item.decimals);
    }
    for (const swapdemo::Argument& argument : statement.arguments) {
        nodes += argument.value.postfix.size();
        add(argument.element);
    }
    return nodes;
}

void run(swapdemo::Program program, std::string_view text, bool detailed) {
    StillTimer timer;
    std::size_t read = 0;
    swapdemo::Demonstration demo(
        timer,
        [&](const swapdemo::InputPrompt& prompt) {
            // readkey's key: a byte of the text.
            if (prompt.key) {
                demo.pressKey(char32_t(static_cast<unsigned char>(text[read++ % text.size()])));
                return;
            }
            // An integer from a byte of the text; any other type from a few bytes of it as its
            // box would take them.
            std::vector<swapdemo::Value> values;
            for (std::size_t i = 0; i < prompt.captions.size(); ++i, ++read) {
                const swapdemo::Type type = prompt.types.at(i);
                if (type == swapdemo::Type::Integer)
                    values.push_back(std::int32_t(
                        std::uint32_t(text[read % text.size()]) * 16777619u + std::uint32_t(read)));
                else
                    values.push_back(
                        swapdemo::typedValue(type, text.substr(read % text.size(), 8)));
            }
            demo.giveValues(std::move(values));
        },
        std::move(program));
    std::size_t steps = demo.program().statements.size();
    if (detailed)
        for (const swapdemo::Statement& statement : demo.program().statements)
            steps += nodesOf(statement);
    demo.setDetailed(detailed);
    // The run by statements reads the bytes as its prepared input first; the run in detail mode
    // has the learner type every value.
    if (!detailed) demo.setPreparedInput(std::string(text));
    // A loop, or a routine that calls itself, may never end: a run by hand goes so far, then
    // stops.
    const bool loops = swapdemo::loops(demo.program()) || !demo.program().routines.empty();
    demo.press(swapdemo::Button::Start);
    std::size_t presses = 1;
    while (!demo.isIdle() && (!loops || presses < mostPresses)) {
        if (const auto& shown = demo.state().shownExpression())
            check(shown->markBegin < shown->markEnd &&
                  shown->markEnd <= swapdemo::characterCount(shown->text));
        demo.press(swapdemo::Button::Next);
        check(++presses <= steps || loops);
    }
    if (!demo.isIdle()) demo.press(swapdemo::Button::Stop);
    const swapdemo::History& history = demo.history();
    check(history.hasEnded() &&
          history.steps().size() <= swapdemo::keptSteps + swapdemo::keptSteps / 10);
    // Back to a row the bytes choose, then to the start.
    if (!history.steps().empty()) demo.backTo(text.size() % history.steps().size());
    while (demo.state().isEnabled(swapdemo::Button::Back)) {
        demo.press(swapdemo::Button::Back);
        check(presses-- > 0);
    }
    // On without pauses for a few ticks, from where the run stands.
    demo.runOn(std::nullopt);
    for (int tick = 0; tick < 3 && demo.runState() == swapdemo::RunState::ByItself; ++tick)
        demo.tick();
    check(demo.runState() != swapdemo::RunState::ByItself || demo.isRunningOn());
    if (!demo.isIdle()) demo.press(swapdemo::Button::Stop);
    check(demo.state().consoleLines().size() <=
          swapdemo::keptConsoleLines + swapdemo::keptConsoleLines / 10);
}

void checkFlowchart(const swapdemo::Program& program) {
    const swapdemo::Flowchart chart = swapdemo::drawFlowchart(
        program, {[](const std::string& text) { return std::int32_t(text.size()) * 8; }, 16});
    // A block for each of the main program's statements but a jump; the routines' follow its
    // end and have none.
    bool main = true;
    for (std::size_t at = 0; at < program.statements.size(); ++at) {
        const std::optional<std::size_t> block = chart.blockOf[at];
        check(block.has_value() ==
              (main && program.statements[at].kind != swapdemo::Statement::Kind::Jump));
        if (program.statements[at].kind == swapdemo::Statement::Kind::End) main = false;
        check(!block || *block < chart.blocks.size());
    }
    for (const swapdemo::FlowWay& way : chart.ways)
        check(way.from < chart.blocks.size() && way.to < chart.blocks.size() &&
              way.points.size() >= 2);
    for (const swapdemo::FlowBlock& block : chart.blocks)
        check(block.x >= 0 && block.y >= 0 && block.x + block.width <= chart.width &&
              block.y + block.height <= chart.height);
    check(!swapdemo::flowchartSvg(chart, "Tahoma", 16).empty());
}

// A line's length in UTF-16 code units, as an editor counts it.
std::int32_t utf16Length(std::string_view line) {
    std::int32_t units = 0;
    for (const char c : line) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) != 0x80) units += byte >= 0xF0 ? 2 : 1;
    }
    return units;
}

void checkEditing(std::string_view bytes) {
    const auto read = swapdemo::readProgramText(bytes);
    const auto* file = std::get_if<swapdemo::FileText>(&read);
    if (file == nullptr) return;
    const auto written = swapdemo::writeProgramText(file->text, file->format);
    check(std::holds_alternative<std::string>(written));
    const auto again = swapdemo::readProgramText(std::get<std::string>(written));
    check(std::get<swapdemo::FileText>(again).text == file->text &&
          std::get<swapdemo::FileText>(again).format == file->format);

    std::vector<std::string_view> lines;
    const std::string_view text = file->text;
    swapdemo::LineState state = swapdemo::LineState::Plain;
    for (std::size_t from = 0;;) {
        const std::size_t end = text.find('\n', from);
        const std::string_view line = text.substr(from, end - from);
        lines.push_back(line);
        std::int32_t after = 0;
        for (const swapdemo::HighlightSpan& span : swapdemo::highlightLine(line, state)) {
            check(span.from >= after && span.length > 0 &&
                  span.from + span.length <= utf16Length(line));
            after = span.from + span.length;
        }
        if (end == std::string_view::npos) break;
        from = end + 1;
    }
    const auto checked = swapdemo::checkProgramText(text, "fuzz.pas");
    if (const auto* mistake = std::get_if<swapdemo::Mistake>(&checked)) {
        check(mistake->line >= 1 && mistake->line <= std::int32_t(lines.size()));
        const std::int32_t length = utf16Length(lines[std::size_t(mistake->line - 1)]);
        check(mistake->from >= 0 && mistake->length >= 0 &&
              mistake->from + mistake->length <= length);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > swapdemo::largestProgramFile + 16) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkEditing(text);
    std::variant<swapdemo::Program, swapdemo::FileRefusal> result =
        swapdemo::programFromFile(text, "fuzz.pas");
    if (const auto* refusal = std::get_if<swapdemo::FileRefusal>(&result)) {
        checkRefusal(text, *refusal);
        return 0;
    }
    auto& program = std::get<swapdemo::Program>(result);
    check(program.variableCount() <= swapdemo::maxVariables &&
          program.elements <= swapdemo::maxElements);
    // One end, the main program's; the routines' statements follow it, each ending in a return.
    check(std::count_if(program.statements.begin(), program.statements.end(),
                        [](const swapdemo::Statement& statement) {
                            return statement.kind == swapdemo::Statement::Kind::End;
                        }) == 1);
    check(program.statements.back().kind == (program.routines.empty()
                                                 ? swapdemo::Statement::Kind::End
                                                 : swapdemo::Statement::Kind::Return));
    for (const bool trace : {false, true}) {
        std::istringstream in{std::string(text)};
        std::ostringstream out, err;
        const swapdemo::ConsoleEnd end =
            swapdemo::runInConsole(program, in, out, err, {20000, trace, "fuzz.pas"});
        // It ends by itself, with a run-time error said on err, or at the step limit.
        check(end != swapdemo::ConsoleEnd::Refused);
        check((end == swapdemo::ConsoleEnd::Finished) == err.str().empty());
    }
    checkFlowchart(program);
    run(program, text, false);
    run(std::move(program), text, true);
    return 0;
}
