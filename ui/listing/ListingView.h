#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Panel.h"
#include "run/DemonstrationState.h"

class QListView;

namespace swapdemo {

class ListingModel;

// The listing: a white number column, a white gap and the code column, one row per program line,
// every row one text line high whatever the program's length, line 1 at the top, and at most one
// current line. The current line is kept in sight with a line or two around it; a line longer
// than the column scrolls sideways, and the listing scrolls sideways by itself to show a current
// statement beyond the column's right edge. While a statement is taken apart, its expression
// stands on a row of its own under the current line, beneath the statement, the operation carried
// out next on the colour of a cell that is read. A branch decided says its value at the end of its
// line, "— истина", and the lines of the way not taken are faint; the header of a loop the run is
// in says the pass in progress, "— проход 3". A click on a line chooses it for a run to it, its
// number on the read cell's orange; a left click on it again lets it go. A screen reader reads
// it as a list of numbered lines, the current one selected, the chosen one said, and the
// expression.
class ListingView : public Panel {
    Q_OBJECT

public:
    explicit ListingView(QWidget* parent);

    // The rows for a program's lines, none of them current, scrolled to the top.
    void setLines(const std::vector<std::string>& lines);
    // Line n current, from 1, 0 for none; column and endColumn: where on it the statement under
    // way stands, in characters from 1, its first and the one after its end (0: the line's end);
    // shown: the statement's expression taken apart, if it is.
    void setCurrentLine(std::int32_t line, std::int32_t column = 0, std::int32_t endColumn = 0,
                        const std::optional<ShownExpression>& shown = std::nullopt,
                        const std::optional<ShownBranch>& branch = std::nullopt);
    std::int32_t currentLine() const { return current_; }
    void setPasses(const std::vector<LoopPass>& passes);
    // The lines of the calls under way in the calls' colour, and the value of one that has just
    // returned at its line's end.
    void setCalls(const std::vector<std::int32_t>& waiting,
                  const std::optional<ShownReturn>& returned);
    // The line chosen for a run to it, 0 for none.
    std::int32_t targetLine() const { return target_; }
    int lineCount() const;
    void setTargetLine(std::int32_t line);

    QListView* lines() const { return list_; }
    const ListingModel& model() const { return *model_; }
    // One row's height, the same for every program.
    int rowHeight() const { return rowHeight_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class NumberColumn;

    // The rows as wide as the widest: a line, or the expression where it stands.
    void fitRows();
    void bringIntoSight(std::int32_t line, std::int32_t column, std::int32_t endColumn);

    ListingModel* model_;
    NumberColumn* numbers_;
    Panel* gap_;
    QListView* list_;
    int rowHeight_;
    int longestLine_ = 0;
    std::int32_t current_ = 0;
    std::int32_t target_ = 0;
};

}  // namespace swapdemo
