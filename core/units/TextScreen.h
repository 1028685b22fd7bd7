#pragma once

// The program's own text screen, as crt draws it: 80 columns by 25 rows of characters, each in
// one of 16 colours on one of 8, a cursor where the next character goes, and a window, the part
// of the screen that writing, clearing and scrolling keep to. Each change can be noted, so that
// a step back puts the screen back as it was.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace swapdemo {

inline constexpr int screenColumns = 80;
inline constexpr int screenRows = 25;

// A character's colours as one byte: its own colour in the low four bits, its background's in
// the next three, blinking in the highest. Light grey on black at the start.
inline constexpr std::uint8_t plainAttribute = 7;
inline int foregroundOf(std::uint8_t attribute) { return attribute & 0x0F; }
inline int backgroundOf(std::uint8_t attribute) { return (attribute >> 4) & 0x07; }

struct ScreenCell {
    char16_t character = u' ';
    std::uint8_t attribute = plainAttribute;

    bool operator==(const ScreenCell&) const = default;
};

// Columns and rows from 0, the last ones included.
struct ScreenArea {
    std::uint8_t left = 0;
    std::uint8_t top = 0;
    std::uint8_t right = screenColumns - 1;
    std::uint8_t bottom = screenRows - 1;

    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
    bool operator==(const ScreenArea&) const = default;
};

// Where the cursor stands on the screen, from 0, the colours the next character takes, the
// window, and whether the cursor is shown.
struct ScreenSettings {
    std::uint8_t column = 0;
    std::uint8_t row = 0;
    std::uint8_t attribute = plainAttribute;
    ScreenArea window;
    bool cursorShown = true;

    bool operator==(const ScreenSettings&) const = default;
};

// One change to the screen, with what it found there: a run of cells from one on, as they
// were; a scroll of a window one row up, with the window's top row it lost; a window cleared,
// with its cells row by row; or the settings as they were.
struct ScreenChange {
    enum class Kind : std::uint8_t { Cells, Scroll, Clear, Settings };

    Kind kind = Kind::Cells;
    std::uint16_t at = 0;  // Cells: the first cell's place, row by row from the top left
    std::vector<ScreenCell> cells;
    ScreenSettings settings;  // Settings: as they were; Scroll and Clear: their window's

    bool operator==(const ScreenChange&) const = default;
};

class TextScreen {
public:
    using Changes = std::vector<ScreenChange>;

    TextScreen();

    const ScreenCell& cell(int column, int row) const {
        return cells_[std::size_t(row * screenColumns + column)];
    }
    const ScreenSettings& settings() const { return settings_; }
    // The cursor's column and row within the window, from 1, as wherex and wherey give them.
    int whereX() const { return settings_.column - settings_.window.left + 1; }
    int whereY() const { return settings_.row - settings_.window.top + 1; }
    // A row's characters, the blanks at its end cut, in UTF-8.
    std::string rowText(int row) const;

    // Each change below is noted in changes, where there are some.
    // UTF-8 text from the cursor on, in the current colours: a line end (LF) goes to the start
    // of the window's next row, a CR to the start of the row, a backspace one column back; past
    // the window's right edge the text goes on on the next row, and past its bottom the window
    // scrolls up by a row, in the current background.
    void write(std::string_view text, Changes* changes);
    void newLine(Changes* changes);
    // clrscr: the window blank in the current background, the cursor at its top left.
    void clear(Changes* changes);
    // clreol: the rest of the cursor's row in the window blank; the cursor stays.
    void clearLineEnd(Changes* changes);
    // gotoxy: the cursor to a column and a row of the window, from 1; outside it, nowhere.
    void moveTo(int column, int row, Changes* changes);
    // textcolor and textbackground, as crt keeps them in one byte: a colour's blinking bit is
    // kept, a background takes the colours 0 to 7.
    void setForeground(int colour, Changes* changes);
    void setBackground(int colour, Changes* changes);
    // window: the screen's part from a column and a row to another, from 1, the cursor at its
    // top left; one that does not fit the screen changes nothing.
    void setWindow(int left, int top, int right, int bottom, Changes* changes);
    void showCursor(bool shown, Changes* changes);

    // Puts back what the changes found, the last one first.
    void takeBack(const Changes& changes);

    bool operator==(const TextScreen&) const = default;

private:
    ScreenCell& at(int column, int row) {
        return cells_[std::size_t(row * screenColumns + column)];
    }
    void noteSettings(Changes* changes) const;
    void put(char32_t character, Changes* changes);
    // The cell at a place, row by row from the top left, given a value.
    void setCell(int place, ScreenCell value, Changes* changes);
    void scrollUp(Changes* changes);

    std::vector<ScreenCell> cells_;
    ScreenSettings settings_;
};

}  // namespace swapdemo
