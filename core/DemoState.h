#pragma once

// Demonstration core: everything the learner watches (listing highlight, memory cells, screen,
// button states) as plain values, the step machine and run control. No window code lives here;
// the window observes the state and mirrors it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace swapdemo {

// 32-bit colour in blue-green-red order: the low byte is red.
using Color = std::uint32_t;

inline constexpr Color WhiteColor = 0x00FFFFFF;
inline constexpr Color YellowColor = 0x0000FFFF;  // RGB #FFFF00
inline constexpr Color ReadColor = 0x0080C2FF;    // RGB #FFC280, light orange

enum class Cell { X, Y, T };
inline constexpr std::array<Cell, 3> AllCells{Cell::X, Cell::Y, Cell::T};

enum class Mark : std::int32_t { Read = -1, Normal = 0, Written = 1 };

enum class Button { Start, Next, Stop, Auto, PauseAuto };
inline constexpr std::size_t ButtonCount = 5;
using ButtonPattern = std::array<bool, ButtonCount>;  // indexed by Button

struct CellState {
    std::string text = "?!";
    Mark mark = Mark::Normal;

    bool operator==(const CellState&) const = default;
};

// The colour of a mark; the normal mark is the toolkit's tooltip background, which the caller
// supplies.
constexpr Color MarkColor(Mark mark, Color normal) {
    switch (mark) {
        case Mark::Read:
            return ReadColor;
        case Mark::Written:
            return YellowColor;
        case Mark::Normal:
            break;
    }
    return normal;
}

// Told after every change of the state, so that a view can mirror it.
class StateObserver {
public:
    virtual ~StateObserver() = default;
    virtual void ListingChanged() = 0;
    virtual void CellChanged(Cell cell) = 0;
    virtual void ScreenChanged() = 0;
    virtual void ButtonsChanged() = 0;
};

class DemoState {
public:
    explicit DemoState(std::size_t lineCount);

    void SetObserver(StateObserver* observer) { observer_ = observer; }

    // Listing. Lines are numbered from 1; 0 means no current line.
    std::size_t LineCount() const { return lineCount_; }
    std::int32_t HighlightedLine() const { return highlighted_; }
    Color LineColor(std::int32_t line) const;
    // Paints every line white, then line n yellow if it exists; any other n highlights nothing.
    void HighlightLine(std::int32_t n);

    // Memory cells.
    const CellState& CellAt(Cell cell) const { return cells_[Index(cell)]; }
    // Sets the cell's text; with markWritten set the cell is then marked written.
    void SetCellValue(Cell cell, std::string text, bool markWritten);
    // Codes -1, 0 and 1 choose read, normal and written; any other code changes nothing.
    void MarkCell(Cell cell, std::int32_t code);
    void MarkRead(Cell cell) { MarkCell(cell, -1); }
    void MarkNormal(Cell cell) { MarkCell(cell, 0); }
    void MarkWritten(Cell cell) { MarkCell(cell, 1); }

    // Screen: an ordered list of lines, counted from 0.
    const std::vector<std::string>& Screen() const { return screen_; }
    std::size_t ScreenCount() const { return screen_.size(); }
    const std::string& ScreenGet(std::size_t i) const { return screen_.at(i); }
    void ScreenPut(std::size_t i, std::string line);
    void ScreenAdd(std::string line);
    void ScreenClear();

    // Buttons' enabled flags.
    bool Enabled(Button button) const { return buttons_[Index(button)]; }
    const ButtonPattern& Buttons() const { return buttons_; }
    void SetEnabled(Button button, bool enabled);
    void SetButtons(const ButtonPattern& pattern);

private:
    template <typename E>
    static std::size_t Index(E e) {
        return static_cast<std::size_t>(e);
    }
    template <typename Notify>
    void Tell(Notify notify) {
        if (observer_ != nullptr) notify(*observer_);
    }

    std::size_t lineCount_;
    std::int32_t highlighted_ = 0;
    std::array<CellState, 3> cells_{};
    std::vector<std::string> screen_;
    ButtonPattern buttons_{true, true, true, true, true};
    StateObserver* observer_ = nullptr;
};

}  // namespace swapdemo
