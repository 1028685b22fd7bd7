#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "language/Program.h"
#include "run/DemonstrationState.h"

namespace swapdemo {

// What a screen reader says after a press or a tick, from the state before and after it, in
// Russian and briefly: the statement performed, the cells it wrote and the console's new text,
// for example "Строка 7: t := x. T равно 5."; at the end of a run, the closing line. A statement
// taken apart is said by its sub-steps: "Строка 9: b := n div 10 mod 10. 472 div 10 mod 10.",
// "47 mod 10.", "B получает 7.". Empty when nothing the learner watches changed.
std::string summarizeStep(const Program& program, const DemonstrationState& before,
                          const DemonstrationState& after);

// What a screen reader says after a step back: the statement the run is now back before, for
// example "Назад: строка 7, t := x", or back in, with the sub-step it shows: "Назад: строка 9,
// b := n div 10 mod 10: 47 mod 10". Empty for a position outside the program.
std::string summarizeBack(const Program& program, std::size_t nextStep,
                          const std::optional<ShownExpression>& shown);

}  // namespace swapdemo
