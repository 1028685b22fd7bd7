/*
 * Turns a routine's slot into a place among the stores, following parent links from the newest
 * frame outwards.
 */
#include "run/CallStack.h"

namespace swapdemo {

std::optional<std::size_t> CallStack::frameOf(std::size_t routine) const {
    std::optional<std::size_t> at;
    if (!frames_.empty()) at = frames_.size() - 1;
    while (at && frames_[*at].routine != routine) at = frames_[*at].parent;
    return at;
}

Cell CallStack::located(FrameSlot slot) const {
    // Needs a call of the slot's routine among the frames the current call sees.
    const Frame& frame = frames_[*frameOf(slot.routine)];
    return slot.reference ? frame.references[slot.slot] : frame.base + slot.slot;
}

Cell locatedInFrame(Cell cell, const CallStack* calls) { return calls->located(frameSlot(cell)); }

}  // namespace swapdemo
