#include "console/TerminalCodes.h"

#include "values/Decimal.h"

namespace swapdemo {

namespace {

// The cursor to a place of the screen, from 0.
std::string cursorAt(int column, int row) {
    return "\x1b[" + decimal(row + 1) + ";" + decimal(column + 1) + "H";
}

// crt's colours in the terminal's order: crt counts blue, green, cyan, red; the terminal red,
// green, yellow, blue.
std::string colours(std::uint8_t attribute) {
    static constexpr int terminalOrder[] = {0, 4, 2, 6, 1, 5, 3, 7};
    const int foreground = foregroundOf(attribute);
    return "\x1b[0;" + decimal((foreground >= 8 ? 90 : 30) + terminalOrder[foreground & 7]) + ";" +
           decimal(40 + terminalOrder[backgroundOf(attribute)]) + "m";
}

// Blanks over a part of one row, the cursor put back where the screen has it.
std::string blanks(int row, int from, int to, const ScreenSettings& settings) {
    return cursorAt(from, row) + std::string(std::size_t(to - from + 1), ' ') +
           cursorAt(settings.column, settings.row);
}

}  // namespace

std::string terminalCodes(Statement::ScreenOperation operation, const TextScreen& screen) {
    const ScreenSettings& settings = screen.settings();
    const ScreenArea& window = settings.window;
    using Operation = Statement::ScreenOperation;
    switch (operation) {
        case Operation::Clear: {
            if (window == ScreenArea{}) return "\x1b[2J" + cursorAt(0, 0);
            std::string codes;
            for (int row = window.top; row <= window.bottom; ++row)
                codes += blanks(row, window.left, window.right, settings);
            return codes;
        }
        case Operation::ClearLineEnd:
            if (window.right == screenColumns - 1) return "\x1b[K";
            return blanks(settings.row, settings.column, window.right, settings);
        case Operation::MoveTo:
        case Operation::Window:
            return cursorAt(settings.column, settings.row);
        case Operation::Foreground:
        case Operation::Background:
            return colours(settings.attribute);
        case Operation::CursorOn:
            return "\x1b[?25h";
        case Operation::CursorOff:
            return "\x1b[?25l";
        case Operation::Delay:
        case Operation::Sound:
            break;
    }
    return {};
}

std::string terminalReset() { return "\x1b[0m\x1b[?25h"; }

}  // namespace swapdemo
