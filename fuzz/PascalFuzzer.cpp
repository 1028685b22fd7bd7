// Fuzzes the whole way from a teacher's text to a run: any bytes up to 64 KiB are parsed; a
// refusal must say where, within the text, and why; a program must run by hand from Start to its
// end, with numbers taken from the text, one press per statement, and step back to its start.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>

#include "Demonstration.h"
#include "pascal/Parser.h"

namespace {

// No timer runs: the run is stepped by hand.
struct StillTimer : swapdemo::Timer {
    void enable() override {}
    void disable() override {}
    bool isEnabled() const override { return false; }
};

void check(bool condition) {
    if (!condition) __builtin_trap();
}

void checkRefusal(std::string_view text, const swapdemo::pascal::ParseError& error) {
    const auto lines = std::count(text.begin(), text.end(), '\n') +
                       std::count(text.begin(), text.end(), '\r') + 1;
    check(error.line >= 1 && error.line <= lines);
    check(error.column >= 1 && std::size_t(error.column) <= text.size() + 1);
    check(!error.message.empty());
}

void run(swapdemo::Program program, std::string_view text) {
    StillTimer timer;
    std::size_t read = 0;
    swapdemo::Demonstration demo(
        timer,
        [&](const swapdemo::InputPrompt& prompt) {
            std::vector<std::int32_t> numbers;
            for (std::size_t i = 0; i < prompt.captions.size(); ++i, ++read)
                numbers.push_back(std::int32_t(std::uint32_t(text[read % text.size()]) * 16777619u +
                                               std::uint32_t(read)));
            return numbers;
        },
        std::move(program));
    const std::size_t statements = demo.program().statements.size();
    demo.press(swapdemo::Button::Start);
    std::size_t presses = 1;
    while (!demo.isIdle()) {
        demo.press(swapdemo::Button::Next);
        check(++presses <= statements);
    }
    check(demo.history().hasEnded());
    while (demo.state().isEnabled(swapdemo::Button::Back)) {
        demo.press(swapdemo::Button::Back);
        check(presses-- > 0);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 64 * 1024) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    swapdemo::pascal::ParseResult result = swapdemo::pascal::parse(text);
    if (const auto* error = std::get_if<swapdemo::pascal::ParseError>(&result)) {
        checkRefusal(text, *error);
        return 0;
    }
    auto& program = std::get<swapdemo::Program>(result);
    check(program.cellCount() >= 1 && program.cellCount() <= swapdemo::maxCells);
    check(!program.statements.empty() &&
          program.statements.back().kind == swapdemo::Statement::Kind::End);
    run(std::move(program), text);
    return 0;
}
