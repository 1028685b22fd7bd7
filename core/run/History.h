#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "run/DemonstrationState.h"
#include "run/Machine.h"
#include "run/Question.h"

namespace swapdemo {

// One moment of a run: what the learner watched and where the run stood, enough to put the
// window back exactly as it was once the stores are as they were then (each step keeps what it
// changed in them, not a copy).
struct RunMoment {
    std::int32_t highlightedLine = 0;
    std::optional<std::size_t> currentStatement;
    std::vector<std::pair<Cell, Mark>> marks;  // the cells marked read or written
    // The console: how many lines it had held since the run began, and the last of them as it
    // read then; only the last line of a console changes, and lines are only added.
    std::size_t consoleLines = 0;
    std::string lastConsoleLine;
    bool lineOpen = false;  // the console's last line is unfinished
    std::size_t nextStep = 0;
    std::optional<ShownBranch> branch;
    std::optional<ShownReturn> returned;
    std::vector<std::int32_t> passes;  // each loop's pass in progress, 0 outside it
    std::size_t inputPlace = 0;        // where the next read takes from the prepared input

    // Empties the moment, keeping the room its lists and texts have taken.
    void clear();
    bool operator==(const RunMoment&) const = default;
};

// One executed statement: which, the moment before it, and what it left.
struct HistoryStep {
    std::size_t position = 0;  // the statement's position in the program
    RunMoment before;
    Journal undo;  // what it changed in the memory, as it was before it
    // The variables after it, in order; none for one not yet given a value, and for an array.
    std::vector<std::optional<Value>> after;
    // The routine of the call under way after it, and that call's variables then, by slot; none
    // for a var parameter, which is the caller's variable, and for an array.
    std::optional<std::size_t> routineAfter;
    std::vector<std::optional<Value>> frameAfter;
    // The elements it gave values to, with those values, in order.
    std::vector<std::pair<Cell, Value>> elements;
    std::string output;  // what it put on the console
    // In question mode, the learner's answers: to an assignment's question, or to its
    // operations' in detail mode.
    std::vector<QuizAnswer> answers;
    // The statement's expressions as they were taken apart, "472 div 10 mod 10 = 47 mod 10 =
    // 7"; empty when it went whole.
    std::string chain;
    // A branch's condition: which way the run went; a case's selector's value as its cell shows
    // it.
    std::optional<bool> condition;
    std::string selected;
    // A call's or a return's words for the trace: "вызов fact(3)", "fact вернула 6".
    std::string call;
    // The calls under way after it: 0 in the main program.
    std::size_t depth = 0;
    // The pass in progress of the innermost loop the step belongs to, after it; 0 for none.
    std::int32_t pass = 0;

    // Empties the step for another statement, keeping the room its lists and texts have taken.
    void clear();
    bool operator==(const HistoryStep&) const = default;
};

// Records in a step what the memory holds after it: each variable's value, the current call's
// variables', and the value of each element its undo names.
void recordAfter(const Program& program, const Memory& memory, const Journal& undo,
                 HistoryStep& step);

// A history keeps the last this many steps at least; a step back cannot go further.
inline constexpr std::size_t keptSteps = 10000;

// The record of a run, from its first statement: one step per executed statement and, once the
// run has ended (at its end or by Stop), the moment before that end. A long run's history lets
// go of its first steps, a tenth of keptSteps at a time, so that it never holds more than 1.1 x
// keptSteps. A new run begins a new history.
class History {
    using Kept = std::vector<std::unique_ptr<HistoryStep>>;

public:
    // The steps kept, read in order. Each is held on its own, so that letting go of the first
    // moves none, and a step let go of lends its room to a step to come.
    class Steps {
    public:
        class Iterator {
        public:
            using iterator_category = std::forward_iterator_tag;
            using value_type = HistoryStep;
            using difference_type = std::ptrdiff_t;
            using pointer = const HistoryStep*;
            using reference = const HistoryStep&;

            Iterator() = default;
            explicit Iterator(Kept::const_iterator at) : at_(at) {}
            reference operator*() const { return **at_; }
            pointer operator->() const { return at_->get(); }
            Iterator& operator++() {
                ++at_;
                return *this;
            }
            Iterator operator++(int) {
                const Iterator was = *this;
                ++at_;
                return was;
            }
            bool operator==(const Iterator&) const = default;

        private:
            Kept::const_iterator at_;
        };

        explicit Steps(const Kept& kept) : kept_(&kept) {}
        std::size_t size() const { return kept_->size(); }
        bool empty() const { return kept_->empty(); }
        const HistoryStep& operator[](std::size_t index) const { return *(*kept_)[index]; }
        const HistoryStep& back() const { return *kept_->back(); }
        Iterator begin() const { return Iterator(kept_->begin()); }
        Iterator end() const { return Iterator(kept_->end()); }

    private:
        const Kept* kept_;
    };

    // The steps kept: the run's steps from number dropped() on, counted from 0.
    Steps steps() const { return Steps(steps_); }
    std::size_t dropped() const { return dropped_; }
    bool hasEnded() const { return ending_.has_value(); }
    // A step back can undo something: the end of the run, or a statement after its first.
    bool canGoBack() const { return hasEnded() ? !steps_.empty() : steps_.size() > 1; }

    void clear();
    // Keeps the step, and leaves in its place the room of one let go of (cleared before use).
    void add(HistoryStep& step);
    void end(RunMoment moment);
    // Forgets the end of the run, else its last statement, whose changes it takes back from the
    // memory, and gives the moment to return to. Only when canGoBack().
    RunMoment goBack(Memory& memory);
    // Forgets every step after the kept step at index (and the end), taking their changes back,
    // and gives the moment after that step. Only for an index of steps() and when something
    // follows it.
    RunMoment goBackTo(std::size_t index, Memory& memory);

private:
    Kept steps_;
    Kept forgotten_;  // steps let go of, whose room add() lends
    std::size_t dropped_ = 0;
    std::optional<RunMoment> ending_;
};

}  // namespace swapdemo
