#include "run/PreparedInput.h"

#include <algorithm>
#include <istream>
#include <streambuf>
#include <variant>

#include "values/PascalInput.h"

namespace swapdemo {

namespace {

// The text from a place, as a stream that reads it where it is.
class TextFrom : public std::streambuf {
public:
    TextFrom(const std::string& text, std::size_t place) {
        char* begin = const_cast<char*>(text.data());
        setg(begin, begin + place, begin + text.size());
    }
    std::size_t place() const { return std::size_t(gptr() - eback()); }
};

bool onlyBlanks(const std::string& text, std::size_t from) {
    return std::all_of(text.begin() + std::ptrdiff_t(from), text.end(), [](char c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
    });
}

}  // namespace

PreparedInput::PreparedInput(std::string text)
    : text_(std::make_shared<const std::string>(std::move(text))) {}

bool PreparedInput::ranOut() const { return onlyBlanks(*text_, place_); }

// Only blanks and line ends left count as the end: a read there would ask the learner rather than
// find the file's end, so a text that ends with a line end does not ask for one value more.
bool PreparedInput::atEnd() const { return !text_->empty() && ranOut(); }

bool PreparedInput::atLineEnd() const {
    return atEnd() ||
           (place_ < text_->size() && ((*text_)[place_] == '\n' || (*text_)[place_] == '\r'));
}

std::optional<PreparedInput::Taken> PreparedInput::take(const std::vector<Type>& types,
                                                        bool toLineEnd) {
    TextFrom buffer(*text_, place_);
    std::istream in(&buffer);
    PascalInput input(in);
    Taken taken;
    for (const Type type : types) {
        const std::size_t at = buffer.place();
        const bool textual = type == Type::Char || type == Type::String;
        if (textual ? at >= text_->size() : onlyBlanks(*text_, at)) {
            place_ = text_->size();
            return std::nullopt;
        }
        std::variant<Value, std::string> value = input.value(type);
        if (const std::string* found = std::get_if<std::string>(&value)) {
            taken.failure = badInput(*found, type);
            place_ = buffer.place();
            return taken;
        }
        taken.values.push_back(std::get<Value>(std::move(value)));
    }
    if (toLineEnd) input.skipLine();
    place_ = buffer.place();
    return taken;
}

bool PreparedInput::holds(const std::vector<Type>& types) const {
    PreparedInput trial = *this;
    return trial.take(types, false).has_value();
}

void PreparedInput::skipLine() {
    TextFrom buffer(*text_, place_);
    std::istream in(&buffer);
    PascalInput(in).skipLine();
    place_ = buffer.place();
}

}  // namespace swapdemo
