/*
 * Keeps one counter for each loop, at the loop's index in program.loops, in step with where the
 * run goes. enterLoops starts the count of a loop that decides after its body, countPass moves it
 * at each decision, and leaveByJumps clears it when a marked jump goes out of the loop. The vector
 * needs an entry for every loop, as it is indexed without a size check.
 */
#include "run/Passes.h"

#include <algorithm>

namespace swapdemo {

bool enterLoops(const Program& program, std::vector<std::int32_t>& passes, std::size_t position) {
    bool entered = false;
    for (std::size_t loop = 0; loop < program.loops.size(); ++loop) {
        const Loop& found = program.loops[loop];
        // Only a count of 0 is raised, so a statement inside a repeat already at pass 3 leaves it
        // at 3.
        if (found.decidesAfter && passes[loop] == 0 && found.first <= position &&
            position <= found.last) {
            passes[loop] = 1;
            entered = true;
        }
    }
    return entered;
}

void countPass(const Program& program, std::vector<std::int32_t>& passes, std::size_t loop,
               bool condition) {
    // A while's or a for's condition true begins a pass; a repeat's false begins another.
    const bool again = condition != program.loops[loop].decidesAfter;
    // A while at pass 2 goes to 3 on true and to 0 on false; a repeat does the reverse.
    passes[loop] = again ? passes[loop] + 1 : 0;
}

bool leaveByJumps(const Program& program, std::vector<std::int32_t>& passes, std::size_t next) {
    bool left = false;
    const auto holds = [](const Loop& loop, std::size_t at) {
        return loop.first <= at && at <= loop.last;
    };
    while (next < program.statements.size() &&
           program.statements[next].kind == Statement::Kind::Jump) {
        const std::size_t to = program.statements[next].jump;
        // A jump marked None is still followed, but ends no pass.
        if (program.statements[next].leaves != Statement::Leaves::None)
            for (std::size_t loop = 0; loop < program.loops.size(); ++loop)
                if (holds(program.loops[loop], next) && !holds(program.loops[loop], to) &&
                    passes[loop] != 0) {
                    passes[loop] = 0;
                    left = true;
                }
        next = to;
    }
    return left;
}

std::optional<std::size_t> innermostLoop(const Program& program, std::size_t position) {
    std::optional<std::size_t> innermost;
    for (std::size_t loop = 0; loop < program.loops.size(); ++loop) {
        const Loop& found = program.loops[loop];
        if (found.first > position || position > found.last) continue;
        // The later start wins, then the earlier end: of 2..9 and 2..5, position 3 gives 2..5.
        if (!innermost || found.first > program.loops[*innermost].first ||
            (found.first == program.loops[*innermost].first &&
             found.last < program.loops[*innermost].last))
            innermost = loop;
    }
    return innermost;
}

std::vector<LoopPass> shownPasses(const Program& program, const std::vector<std::int32_t>& passes) {
    std::vector<std::size_t> order;
    for (std::size_t loop = 0; loop < program.loops.size(); ++loop)
        if (passes[loop] > 0) order.push_back(loop);
    // Outermost first: an outer loop begins no later and ends no sooner.
    std::sort(order.begin(), order.end(), [&program](std::size_t a, std::size_t b) {
        const Loop& left = program.loops[a];
        const Loop& right = program.loops[b];
        // Equal ranges compare false both ways, as std::sort requires.
        return left.first != right.first ? left.first < right.first : left.last > right.last;
    });
    std::vector<LoopPass> shown;
    for (const std::size_t loop : order) shown.push_back({program.loops[loop].line, passes[loop]});
    return shown;
}

}  // namespace swapdemo
