#pragma once

// The passes of a run's loops: for each loop of the program, the pass in progress, from 1, 0
// while the run is outside it, as the run's statements and decisions go.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "run/DemonstrationState.h"

namespace swapdemo {

// The statement at the position begins a repeat's body from outside: its first pass begins.
// Whether one did.
bool enterLoops(const Program& program, std::vector<std::int32_t>& passes, std::size_t position);
// A loop's decision: a pass begins, or the loop ends.
void countPass(const Program& program, std::vector<std::int32_t>& passes, std::size_t loop,
               bool condition);
// The jumps the run goes through to the next position: a break, an exit or a halt leaves its
// loops without their decision, and their passes end. Whether one did.
bool leaveByJumps(const Program& program, std::vector<std::int32_t>& passes, std::size_t next);
// The innermost loop that holds the statement at the position.
std::optional<std::size_t> innermostLoop(const Program& program, std::size_t position);
// The passes in progress as the listing shows them, beside their headers, outermost first.
std::vector<LoopPass> shownPasses(const Program& program, const std::vector<std::int32_t>& passes);

}  // namespace swapdemo
