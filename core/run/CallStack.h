#pragma once

// The calls under way: one frame per call, the current call's last. A frame's cells are stores of
// the run, after the globals and the frames of the calls before it.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "language/Program.h"

namespace swapdemo {

struct Frame {
    std::size_t routine = 0;
    std::size_t base = 0;      // its first slot among the stores
    std::size_t returnTo = 0;  // the statement after the call
    // Where the caller waits for a function's result: its temporary, among the stores.
    std::optional<Cell> result;
    // The frame of the call of the routine this one is declared in; none for a routine of the
    // program.
    std::optional<std::size_t> parent;
    // By slot: where a var parameter's variable is among the stores.
    std::vector<Cell> references;
    // The passes of the routine's loops in the call this one interrupted, put back on return.
    std::vector<std::int32_t> passes;

    bool operator==(const Frame&) const = default;
};

class CallStack;

// Where a cell of the program's code is among the run's stores: a global's is itself, a frame's
// slot is in the frame of the current call of its routine, or where its reference leads.
Cell locatedInFrame(Cell cell, const CallStack* calls);
inline Cell located(Cell cell, const CallStack* calls) {
    return isFrameCell(cell) ? locatedInFrame(cell, calls) : cell;
}

class CallStack {
public:
    std::size_t depth() const { return frames_.size(); }
    const Frame& current() const { return frames_.back(); }
    // A call under way by its depth, from 0, the outermost.
    const Frame& at(std::size_t depth) const { return frames_.at(depth); }
    void push(Frame frame) { frames_.push_back(std::move(frame)); }
    Frame pop() {
        Frame frame = std::move(frames_.back());
        frames_.pop_back();
        return frame;
    }
    void clear() { frames_.clear(); }
    // The frame of the call of a routine that the current call sees: its own, or the one of the
    // routine it is declared in, and so on outwards.
    std::optional<std::size_t> frameOf(std::size_t routine) const;
    // A frame's cell among the stores.
    Cell located(FrameSlot slot) const;

    bool operator==(const CallStack&) const = default;

private:
    std::vector<Frame> frames_;
};

}  // namespace swapdemo
