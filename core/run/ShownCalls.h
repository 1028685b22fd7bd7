#pragma once

// The calls under way as the memory panel shows them: each call's frame, titled with the call,
// its parameters by their values or by the variables they stand for ("fact(3)", "Swap(x, y)"),
// and its parameters, locals and a function's result as cells; the current call's frame first.
// A deep recursion shows the current call and its caller whole and folds the calls under them
// into one line, "ещё 7 вызовов fact", which the learner can open.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "language/Program.h"
#include "run/Machine.h"

namespace swapdemo {

// One cell of a frame: a parameter, a local or a function's result. A var parameter shows the
// caller's variable it stands for, under the caption "a = x": a write through it lights that
// variable's cell too, for both show one store.
struct FrameCell {
    std::string caption;  // "k", "a = x"; a function's result by the function's name
    Type type = Type::Integer;
    std::string typeName;  // as declared: "integer", "byte"
    Cell store = 0;        // where its value is among the run's stores
    // An array's bounds, with the store of its first element as first; how its indices, or a
    // record's fields, are written.
    std::optional<ArrayShape> array;
    Program::IndexTexts indices;

    bool operator==(const FrameCell&) const = default;
};

struct ShownFrame {
    std::string title;
    std::size_t depth = 0;  // 1 for the outermost call
    std::vector<FrameCell> cells;

    bool operator==(const ShownFrame&) const = default;
};

struct ShownCalls {
    std::vector<ShownFrame> frames;  // the current call's first
    // The lines of the calls waiting for theirs to return, each once, from the outermost: the
    // listing marks them, so that the class sees where each call will return to.
    std::vector<std::int32_t> waitingLines;
    // The calls under those shown, folded into one line that says how many.
    std::size_t folded = 0;
    std::string foldedText;  // "ещё 7 вызовов fact", "ещё 2 вызова"

    bool operator==(const ShownCalls&) const = default;
};

// The calls shown whole before the rest are folded; opening the fold shows this many more each
// time.
inline constexpr std::size_t callsShownWhole = 2;
inline constexpr std::size_t callsOpenedAtOnce = 50;

// The calls under way in a run's memory as shown, with opened more of them shown whole than the
// two.
ShownCalls shownCalls(const Program& program, const Memory& memory, std::size_t opened = 0);

// A function's call that has just returned, as its line in the listing says it: "вернула 6".
struct ShownReturn {
    std::int32_t line = 0;
    std::string note;

    bool operator==(const ShownReturn&) const = default;
};

// What a statement's changes returned: a function's value on its call's line; none for any other
// statement, a procedure's return among them.
std::optional<ShownReturn> shownReturn(const Program& program, const Journal& changes);

// Every store the shown frames' cells and elements show, in the order they are shown.
std::vector<Cell> shownStores(const ShownCalls& calls);

}  // namespace swapdemo
