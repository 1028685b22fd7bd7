#pragma once

// Where a run's input stands, as eof and eoln see it: the driver's input read as Pascal reads a
// text file.

namespace swapdemo {

class InputState {
public:
    virtual ~InputState() = default;
    // Nothing is left to read: eof.
    virtual bool atEnd() const = 0;
    // The next character ends a line, or nothing is left: eoln.
    virtual bool atLineEnd() const = 0;
    // A key pressed waits to be read: keypressed.
    virtual bool keyWaiting() const { return false; }
};

}  // namespace swapdemo
