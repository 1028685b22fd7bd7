#pragma once

#include <QLabel>

#include <cstddef>

namespace swapdemo {

// One line of the listing: the program's text on white, or on yellow while it is the current
// line. Assistive technology reads it as an item of the listing, selected while current.
class ListingLine : public QLabel {
    Q_OBJECT

public:
    ListingLine(std::size_t lineNumber, const QString& text, QWidget* parent);

    std::size_t lineNumber() const { return lineNumber_; }
    bool isCurrent() const { return current_; }
    void setCurrent(bool current);

private:
    std::size_t lineNumber_;
    bool current_ = false;
};

}  // namespace swapdemo
