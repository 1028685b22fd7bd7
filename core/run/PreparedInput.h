#pragma once

// A run's input prepared once, as a teacher writes it beside the program ("Входные данные"): each
// read of the window's run takes its values from it as Pascal's read takes them from a text file,
// from the text's start at each run, until the text runs out; then the learner types them.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "values/InputState.h"
#include "values/Operations.h"
#include "values/Value.h"

namespace swapdemo {

class PreparedInput : public InputState {
public:
    PreparedInput() = default;
    explicit PreparedInput(std::string text);

    // eof: only blanks and line ends are left; eoln: the next character ends a line, or eof.
    // No text prepared is the keyboard's input, which has no end.
    bool atEnd() const override;
    bool atLineEnd() const override;

    const std::string& text() const { return *text_; }
    // Nothing is left to read but blanks and line ends: a number read finds none.
    bool ranOut() const;
    // Where the next read takes from, in bytes from the text's start; a run starts at 0, and a
    // step back puts the place back.
    std::size_t place() const { return place_; }
    void setPlace(std::size_t place) { place_ = std::min(place, text_->size()); }

    // What one read takes: a value of each type, in order, then, for readln, the rest of the
    // line. None where the text runs out before its last value: the read is then the learner's,
    // and the text counts as read through. A word that is no value of its type: that run-time
    // error (Fault::BadInput), the place past it.
    struct Taken {
        std::vector<Value> values;
        Outcome failure;
    };
    std::optional<Taken> take(const std::vector<Type>& types, bool toLineEnd);
    // Whether take would give the values, the place left as it is.
    bool holds(const std::vector<Type>& types) const;
    // readln alone: past the rest of the line.
    void skipLine();

private:
    std::shared_ptr<const std::string> text_ = std::make_shared<const std::string>();
    std::size_t place_ = 0;
};

}  // namespace swapdemo
