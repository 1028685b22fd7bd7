#include "Demonstration.h"

#include <utility>

#include "Text.h"

namespace swapdemo {

Demonstration::Demonstration(std::size_t lineCount, Timer& timer, InputRequest inputRequest)
    : state_(lineCount), timer_(timer), inputRequest_(std::move(inputRequest)) {
    NextStep = 0;
    state_.SetEnabled(Button::Start, true);
    state_.SetEnabled(Button::Next, false);
    state_.SetEnabled(Button::Stop, false);
    state_.SetEnabled(Button::PauseAuto, false);
}

void Demonstration::ReArm() {
    if (Auto) timer_.Enable();
}

// An assignment statement: the cell it does not use turns normal, the cell it reads turns light
// orange, and the cell it writes shows the new value in yellow.
void Demonstration::Assign(std::int32_t line, Cell unused, Cell source, Cell target,
                           std::int32_t& variable, std::int32_t value, std::int32_t next) {
    state_.HighlightLine(line);
    state_.MarkNormal(unused);
    state_.MarkRead(source);
    variable = value;
    state_.SetCellValue(target, IntToStr(variable), true);
    NextStep = next;
    ReArm();
}

void Demonstration::ExecuteStep() {
    switch (NextStep) {
        case 0:  // write('Введите x и y: ')
            state_.HighlightLine(5);
            state_.ScreenClear();
            state_.ScreenAdd(PromptText);
            NextStep = 1;
            ReArm();
            break;
        case 1: {  // readln(x, y)
            state_.HighlightLine(6);
            const InputXY input = inputRequest_();
            x_x = input.x;
            x_y = input.y;
            state_.SetCellValue(Cell::X, IntToStr(x_x), true);
            state_.SetCellValue(Cell::Y, IntToStr(x_y), true);
            const std::size_t last = state_.ScreenCount() - 1;
            state_.ScreenPut(last, state_.ScreenGet(last) + IntToStr(x_x) + " " + IntToStr(x_y));
            NextStep = 10;
            ReArm();
            break;
        }
        case 10:  // t := x
            Assign(7, Cell::Y, Cell::X, Cell::T, x_t, x_x, 20);
            break;
        case 20:  // x := y
            Assign(8, Cell::T, Cell::Y, Cell::X, x_x, x_y, 30);
            break;
        case 30:  // y := t
            Assign(9, Cell::X, Cell::T, Cell::Y, x_y, x_t, 60);
            break;
        case 60:  // writeln('Новые x и y: ', x, ' ', y)
            state_.HighlightLine(10);
            state_.MarkNormal(Cell::T);
            state_.MarkRead(Cell::X);
            state_.MarkRead(Cell::Y);
            state_.ScreenAdd(FormatD(ResultFormat, {x_x, x_y}));
            NextStep = 70;
            ReArm();
            break;
        case 70:  // end.
            bbStopClick();
            break;
        default:
            break;
    }
}

void Demonstration::bbStartClick() {
    state_.SetButtons({false, true, true, false, true});
    state_.HighlightLine(0);
    Auto = false;
    NextStep = 0;
    ExecuteStep();
}

void Demonstration::bbNextClick() { ExecuteStep(); }

void Demonstration::bbAutoClick() {
    state_.SetButtons({false, false, true, false, true});
    Auto = true;
    NextStep = 0;
    ExecuteStep();
    timer_.Enable();
}

void Demonstration::bbPauseAutoClick() {
    if (Auto) {
        Auto = false;
        if (timer_.Enabled()) timer_.Disable();
        state_.SetEnabled(Button::Next, true);
    } else {
        state_.SetEnabled(Button::Next, false);
        Auto = true;
        timer_.Enable();
    }
}

void Demonstration::bbStopClick() {
    timer_.Disable();
    Auto = false;
    NextStep = 0;
    state_.HighlightLine(0);
    state_.SetButtons({true, false, false, true, false});
    for (const Cell cell : AllCells) state_.SetCellValue(cell, UndefinedText, false);
    for (const Cell cell : AllCells) state_.MarkNormal(cell);
    state_.ScreenAdd(FinishedText);
}

void Demonstration::Timer1Timer() {
    timer_.Disable();
    ExecuteStep();
}

}  // namespace swapdemo
