/*
 * Resolves names while the parser reads a routine: a variable becomes a frame cell of the
 * innermost open scope that declares it, or else a global's index, and a routine becomes its
 * index. Comparisons are exact, so both lookups need the name already in lower case.
 */
#include "language/Scopes.h"

#include <algorithm>

namespace swapdemo {

std::optional<Cell> Scopes::variable(std::string_view name,
                                     const std::vector<Routine>& routines) const {
    for (auto scope = open.rbegin(); scope != open.rend(); ++scope) {
        const Routine& routine = routines[scope->routine];
        // Tested before the scope's own names, and only for the innermost scope, so an enclosing
        // function's result cannot be reached this way.
        if (name == "result" && scope == open.rbegin() && routine.isFunction() && scope->inBody)
            return frameCell(scope->routine, routine.resultSlot());
        const auto found = std::find(scope->names.begin(), scope->names.end(), name);
        if (found == scope->names.end()) continue;
        const std::size_t slot = std::size_t(found - scope->names.begin());
        return frameCell(scope->routine, slot,
                         slot < routine.parameters && routine.byReference[slot]);
    }
    const auto found = std::find(globals.begin(), globals.end(), name);
    if (found == globals.end()) return std::nullopt;
    return Cell(found - globals.begin());
}

std::optional<std::size_t> Scopes::routine(std::string_view name,
                                           const std::vector<Routine>& routines) const {
    // Of two visible routines with one name, the later declared is found first.
    for (std::size_t r = routines.size(); r-- > 0;) {
        if (routineNames[r] != name) continue;
        const std::optional<std::size_t>& parent = routines[r].parent;
        if (!parent) return r;
        for (const Scope& scope : open)
            if (scope.routine == *parent) return r;
    }
    return std::nullopt;
}

}  // namespace swapdemo
