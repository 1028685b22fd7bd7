/*
 * Moves the pass counters on and puts them in order for showing. The counters belong to the
 * caller, one for each loop at its index in program.loops, so the vector must be as long as that
 * list. enterLoops() opens the first pass of a loop that decides after its body, since no decision
 * comes before it; each later change is made by countPass() when a loop decides.
 */
#include "run/Passes.h"

#include <algorithm>

namespace swapdemo {

bool enterLoops(const Program& program, std::vector<std::int32_t>& passes, std::size_t position) {
    bool entered = false;
    for (std::size_t loop = 0; loop < program.loops.size(); ++loop) {
        const Loop& found = program.loops[loop];
        // The test for 0 lets this be called before each step without starting a running loop
        // again. Nested repeats that begin at the same statement are all entered at once.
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
    // From pass 3, a while's true gives 4, and a repeat's true gives 0.
    passes[loop] = again ? passes[loop] + 1 : 0;
}

std::optional<std::size_t> innermostLoop(const Program& program, std::size_t position) {
    std::optional<std::size_t> innermost;
    for (std::size_t loop = 0; loop < program.loops.size(); ++loop) {
        const Loop& found = program.loops[loop];
        if (found.first > position || position > found.last) continue;
        // The later start is the inner one; with equal starts, the earlier end. Of loops over 2 to
        // 9 and 2 to 5, position 4 gets the second.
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
        return left.first != right.first ? left.first < right.first : left.last > right.last;
    });
    std::vector<LoopPass> shown;
    for (const std::size_t loop : order) shown.push_back({program.loops[loop].line, passes[loop]});
    return shown;
}

}  // namespace swapdemo
