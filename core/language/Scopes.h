#pragma once

// Where the parser finds a name: in the routine being read (its parameters and locals; in a
// function's body, "result" too), then in the routines it is declared in, outwards, then among
// the program's globals. A local hides a global of the same name; a routine is seen inside the
// routine it is declared in and in its own body.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "language/Routines.h"

namespace swapdemo {

class Scopes {
public:
    // A routine being read, with what it has declared so far.
    struct Scope {
        std::size_t routine = 0;
        std::vector<std::string> names;  // its variables' in lower case, by slot
        // How many constants and types were declared before its own, and how many variables
        // were tracked for reads before its own.
        std::size_t constants = 0;
        std::size_t types = 0;
        std::size_t tracked = 0;
        std::vector<Cell> constParameters;
        bool inBody = false;
    };

    std::vector<std::string> globals;       // the program's variables' names in lower case
    std::vector<std::string> routineNames;  // in lower case, by routine
    std::vector<Scope> open;                // the routines being read, outermost first

    bool inRoutine() const { return !open.empty(); }
    Scope& current() { return open.back(); }
    const Scope& current() const { return open.back(); }

    // The cell of the variable a name means where the parser stands; none for no variable.
    std::optional<Cell> variable(std::string_view name, const std::vector<Routine>& routines) const;
    // The routine a name calls where the parser stands, the innermost first.
    std::optional<std::size_t> routine(std::string_view name,
                                       const std::vector<Routine>& routines) const;
};

}  // namespace swapdemo
