/*
 * Models a character screen as one row-by-row array of cells, with settings for the cursor,
 * colours and window. Text passes from write through put, which keeps the cursor inside the
 * window, wrapping and scrolling as needed. Given a list of changes, the methods note the old
 * state before they overwrite it, and takeBack undoes the list from its end. Positions are kept
 * from 0 over the whole screen, while moveTo and setWindow take them from 1.
 */
#include "units/TextScreen.h"

#include <algorithm>

#include "values/Unicode.h"

namespace swapdemo {

TextScreen::TextScreen() : cells_(std::size_t(screenColumns * screenRows)) {}

std::string TextScreen::rowText(int row) const {
    std::u32string characters;
    for (int column = 0; column < screenColumns; ++column)
        characters += char32_t(cell(column, row).character);
    // In a row of spaces nothing is found, and npos + 1 wraps to 0, so the whole text is erased.
    characters.erase(characters.find_last_not_of(U' ') + 1);
    return encoded(characters);
}

// Must come before the settings change, since takeBack restores exactly what is copied here.
void TextScreen::noteSettings(Changes* changes) const {
    if (changes == nullptr) return;
    // Within one statement the settings it found first are enough.
    if (!changes->empty() && changes->back().kind == ScreenChange::Kind::Settings &&
        changes->back().settings == settings_)
        return;
    ScreenChange change;
    change.kind = ScreenChange::Kind::Settings;
    change.settings = settings_;
    changes->push_back(std::move(change));
}

void TextScreen::write(std::string_view text, Changes* changes) {
    if (text.empty()) return;
    // Noted once for the whole text, because put moves the cursor without noting it.
    noteSettings(changes);
    for (const char32_t character : decoded(text)) put(character, changes);
}

void TextScreen::newLine(Changes* changes) {
    noteSettings(changes);
    put(U'\n', changes);
}

void TextScreen::put(char32_t character, Changes* changes) {
    const ScreenArea& window = settings_.window;
    switch (character) {
        case U'\n':
            settings_.column = window.left;
            // On the window's last row the cursor stays and the contents move up instead.
            if (settings_.row == window.bottom)
                scrollUp(changes);
            else
                ++settings_.row;
            return;
        case U'\r':
            settings_.column = window.left;
            return;
        case U'\b':
            // Moves back without erasing, and stops at the window's left edge.
            if (settings_.column > window.left) --settings_.column;
            return;
        case U'\a':
            return;
        case U'\t':
            // At least one space is written, then more up to the next multiple of 8 from the
            // window's edge: from offset 3, five spaces lead to 8. Wrapping to a new line ends the
            // tab too.
            do put(U' ', changes);
            while ((settings_.column - window.left) % 8 != 0 && settings_.column != window.left);
            return;
        default:
            break;
    }
    // A cell holds one 16-bit unit, so a character above 0xFFFF is stored as a question mark.
    setCell(settings_.row * screenColumns + settings_.column,
            {character <= 0xFFFF ? char16_t(character) : u'?', settings_.attribute}, changes);
    if (settings_.column < window.right) {
        ++settings_.column;
        return;
    }
    // Filling the last column wraps at once, so the cursor is not left beyond the edge; in the
    // bottom right corner this scrolls the window.
    put(U'\n', changes);
}

void TextScreen::setCell(int place, ScreenCell value, Changes* changes) {
    if (changes != nullptr) {
        // Cells written one after another make one change.
        ScreenChange* last = changes->empty() ? nullptr : &changes->back();
        // A change at 80 holding 3 cells is extended by place 83; any other place, or a change of
        // another kind in between, starts a new one, which keeps the order takeBack relies on.
        if (last == nullptr || last->kind != ScreenChange::Kind::Cells ||
            last->at + last->cells.size() != std::size_t(place)) {
            last = &changes->emplace_back();
            last->at = std::uint16_t(place);
        }
        // The old cell is saved, so this must precede the assignment below.
        last->cells.push_back(cells_[std::size_t(place)]);
    }
    cells_[std::size_t(place)] = value;
}

void TextScreen::scrollUp(Changes* changes) {
    const ScreenArea& window = settings_.window;
    if (changes != nullptr) {
        ScreenChange change;
        // Only the top row is lost in a scroll, so it alone is saved with the window; takeBack
        // shifts the others down again.
        change.kind = ScreenChange::Kind::Scroll;
        change.settings.window = window;
        for (int column = window.left; column <= window.right; ++column)
            change.cells.push_back(cell(column, window.top));
        changes->push_back(std::move(change));
    }
    // From the top down, so that each row is copied before the next one overwrites it.
    for (int row = window.top; row < window.bottom; ++row)
        std::copy_n(&at(window.left, row + 1), window.width(), &at(window.left, row));
    std::fill_n(&at(window.left, window.bottom), window.width(),
                ScreenCell{u' ', settings_.attribute});
}

void TextScreen::clear(Changes* changes) {
    noteSettings(changes);
    const ScreenArea& window = settings_.window;
    const ScreenCell blank{u' ', settings_.attribute};
    // Colours are compared too: a space with another attribute still has to be cleared. A window
    // already blank adds no cells to the journal, though the cursor goes home either way.
    bool blankAlready = true;
    for (int row = window.top; row <= window.bottom && blankAlready; ++row)
        for (int column = window.left; column <= window.right; ++column)
            if (cell(column, row) != blank) {
                blankAlready = false;
                break;
            }
    if (!blankAlready) {
        if (changes != nullptr) {
            ScreenChange change;
            change.kind = ScreenChange::Kind::Clear;
            change.settings.window = window;
            for (int row = window.top; row <= window.bottom; ++row)
                change.cells.insert(change.cells.end(), &cell(window.left, row),
                                    &cell(window.left, row) + window.width());
            changes->push_back(std::move(change));
        }
        for (int row = window.top; row <= window.bottom; ++row)
            std::fill_n(&at(window.left, row), window.width(), blank);
    }
    settings_.column = window.left;
    settings_.row = window.top;
}

// The cursor stays where it is, so no settings are noted, just the cells.
void TextScreen::clearLineEnd(Changes* changes) {
    for (int column = settings_.column; column <= settings_.window.right; ++column)
        setCell(settings_.row * screenColumns + column, {u' ', settings_.attribute}, changes);
}

void TextScreen::moveTo(int column, int row, Changes* changes) {
    const ScreenArea& window = settings_.window;
    if (column < 1 || row < 1 || column > window.width() || row > window.height()) return;
    noteSettings(changes);
    // In a window whose left edge is 10, column 1 is screen column 10.
    settings_.column = std::uint8_t(window.left + column - 1);
    settings_.row = std::uint8_t(window.top + row - 1);
}

void TextScreen::setForeground(int colour, Changes* changes) {
    noteSettings(changes);
    // Replaces the low four bits and the top bit, keeping the background's three: colour 4 on 0x1F
    // gives 0x14.
    settings_.attribute = std::uint8_t((colour & 0x8F) | (settings_.attribute & 0x70));
}

void TextScreen::setBackground(int colour, Changes* changes) {
    noteSettings(changes);
    // Only the colour's low three bits fit: 9 becomes 0x90, masked to 0x10, so it sets the same
    // background as 1.
    settings_.attribute = std::uint8_t((settings_.attribute & 0x8F) | ((colour << 4) & 0x70));
}

void TextScreen::setWindow(int left, int top, int right, int bottom, Changes* changes) {
    // Bad bounds leave the old window and the cursor as they were, with nothing noted.
    if (left < 1 || top < 1 || left > right || top > bottom || right > screenColumns ||
        bottom > screenRows)
        return;
    noteSettings(changes);
    settings_.window = {std::uint8_t(left - 1), std::uint8_t(top - 1), std::uint8_t(right - 1),
                        std::uint8_t(bottom - 1)};
    // The cursor moves to the new corner, as its old place may lie outside the window and put
    // expects it inside.
    settings_.column = settings_.window.left;
    settings_.row = settings_.window.top;
}

void TextScreen::showCursor(bool shown, Changes* changes) {
    noteSettings(changes);
    settings_.cursorShown = shown;
}

void TextScreen::takeBack(const Changes& changes) {
    // Newest first, so each change finds the screen as it was just after that change was made.
    for (auto change = changes.rbegin(); change != changes.rend(); ++change) {
        // The window saved with the change, as the current one may differ by now.
        const ScreenArea& window = change->settings.window;
        switch (change->kind) {
            case ScreenChange::Kind::Cells:
                std::copy(change->cells.begin(), change->cells.end(), cells_.begin() + change->at);
                break;
            case ScreenChange::Kind::Scroll:
                // From the bottom up, the reverse of scrollUp, so no row is overwritten before it
                // is copied; the saved top row then fills the gap.
                for (int row = window.bottom; row > window.top; --row)
                    std::copy_n(&at(window.left, row - 1), window.width(), &at(window.left, row));
                std::copy(change->cells.begin(), change->cells.end(), &at(window.left, window.top));
                break;
            case ScreenChange::Kind::Clear:
                for (int row = window.top; row <= window.bottom; ++row)
                    std::copy_n(change->cells.begin() + (row - window.top) * window.width(),
                                window.width(), &at(window.left, row));
                break;
            case ScreenChange::Kind::Settings:
                settings_ = change->settings;
                break;
        }
    }
}

}  // namespace swapdemo
