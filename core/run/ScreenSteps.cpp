// The procedures of crt's that draw on the program's screen: clrscr, gotoxy, the colours, the
// window and the cursor; delay's wait, which the run's driver makes; sound's silence.

#include "run/Machine.h"

namespace swapdemo {

// All operands used are evaluated before the screen is touched, so a fault in one returns with
// nothing drawn and no screen change noted here.
Performed screenStatement(const Statement& statement, Memory& memory, Journal* journal,
                          EvaluationContext context) {
    // Operands the statement lacks stay 0, and any past the fourth are not evaluated.
    std::int32_t given[4] = {};
    for (std::size_t i = 0; i < statement.operands.size() && i < std::size(given); ++i) {
        const Outcome value = evaluate(statement.operands[i], memory.stores, context);
        if (!value) return failed(value);
        given[i] = value->integer();
    }
    TextScreen& screen = memory.screen;
    TextScreen::Changes* changes = screenChanges(journal);
    Performed done;
    using Operation = Statement::ScreenOperation;
    switch (statement.screen) {
        case Operation::Clear:
            screen.clear(changes);
            break;
        case Operation::ClearLineEnd:
            screen.clearLineEnd(changes);
            break;
        case Operation::MoveTo:
            // Passed on as evaluated, counted from 1 within the window; the screen ignores a place
            // outside it.
            screen.moveTo(given[0], given[1], changes);
            break;
        case Operation::Foreground:
            screen.setForeground(given[0], changes);
            break;
        case Operation::Background:
            screen.setBackground(given[0], changes);
            break;
        case Operation::Window:
            screen.setWindow(given[0], given[1], given[2], given[3], changes);
            break;
        case Operation::CursorOn:
        case Operation::CursorOff:
            screen.showCursor(statement.screen == Operation::CursorOn, changes);
            break;
        case Operation::Delay:
            // A negative wait counts as none: -5 gives 0.
            done.delay = std::max(given[0], 0);
            break;
        case Operation::Sound:
            // Nothing is played, but the operands were evaluated above, so a fault in them still
            // stops the statement.
            break;
    }
    return done;
}

}  // namespace swapdemo
