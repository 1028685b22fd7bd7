#pragma once

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

class QLabel;
class QVBoxLayout;
class QWidget;

namespace swapdemo {

class ListingLine;
class Panel;

// The listing: a white number column, a white gap and the code column, one row per program
// line, each row one text line high, line 1 at the top, and at most one current line. Read by
// assistive technology as one list of numbered lines.
class ListingView {
public:
    explicit ListingView(QWidget* page);

    // The rows for a program's lines, none of them current.
    void setLines(const std::vector<std::string>& lines);
    // Line n current, from 1; 0 for none.
    void setCurrentLine(std::int32_t line);

private:
    Panel* numbers_;
    Panel* code_;
    QVBoxLayout* numberRows_;
    QVBoxLayout* codeRows_;
    std::vector<ListingLine*> lines_;
    std::int32_t current_ = 0;
};

}  // namespace swapdemo
