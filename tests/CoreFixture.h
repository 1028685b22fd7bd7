#pragma once

// A demonstration driven without a window: a fake timer whose clock the test advances, and
// scripted answers for the read statement.

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "ShippedLessons.h"
#include "console/ConsoleRun.h"
#include "language/Parser.h"
#include "run/Demonstration.h"

// The cells a state shows, by place.
inline std::vector<swapdemo::Cell> cellsOf(const swapdemo::DemonstrationState& state) {
    std::vector<swapdemo::Cell> cells;
    for (swapdemo::Cell cell = 0; cell < state.cellCount(); ++cell) cells.push_back(cell);
    return cells;
}

class FakeTimer : public swapdemo::Timer {
public:
    void enable() override {
        if (enabled_) return;
        enabled_ = true;
        elapsed_ = 0;
        period = next_;
    }
    void disable() override { enabled_ = false; }
    bool isEnabled() const override { return enabled_; }
    // Taken up when the next period starts, as the window's timer does.
    void setPeriod(int ms) override { next_ = ms; }

    void setOnTick(std::function<void()> onTick) { onTick_ = std::move(onTick); }

    // Lets ms milliseconds pass, ticking at the end of every period while enabled.
    void advance(int ms) {
        while (enabled_ && ms >= period - elapsed_) {
            ms -= period - elapsed_;
            elapsed_ = 0;
            onTick_();
        }
        if (enabled_) elapsed_ += ms;
    }

    // Lets the rest of the current period pass.
    void fire() {
        if (enabled_) advance(period - elapsed_);
    }

private:
    int period = 1000;  // the period under way
    int next_ = 1000;
    bool enabled_ = false;
    int elapsed_ = 0;
    std::function<void()> onTick_;
};

// The demonstration with its next-step field open to tests of positions outside the program.
class OpenDemonstration : public swapdemo::Demonstration {
public:
    using Demonstration::Demonstration;
    using Demonstration::setNextStep;
};

// The state with its operations open to the tests of the state itself.
class OpenState : public swapdemo::DemonstrationState {
public:
    OpenState() { setShape(11, 3); }
    explicit OpenState(const DemonstrationState& state) : DemonstrationState(state) {}
    using DemonstrationState::addConsoleLine;
    using DemonstrationState::clearConsole;
    using DemonstrationState::highlightLine;
    using DemonstrationState::markCell;
    using DemonstrationState::markRead;
    using DemonstrationState::replaceConsoleLine;
    using DemonstrationState::setButtons;
    using DemonstrationState::setCellValue;
};

struct CoreFixture {
    explicit CoreFixture(swapdemo::Program program = swapThroughThird())
        : demo(
              timer,
              [this](const swapdemo::InputPrompt& prompt) {
                  const std::vector<std::int32_t> numbers = answer(prompt);
                  if (!holdAnswers) demo.giveValues({numbers.begin(), numbers.end()});
              },
              std::move(program)) {
        timer.setOnTick([this] { demo.tick(); });
        // The learner answers at once, after whatever else the test lets happen meanwhile.
        demo.setQuestionRequest([this](const swapdemo::Question& question) {
            questions.push_back(question);
            timerEnabledDuringQuestion = timerEnabledDuringQuestion || timer.isEnabled();
            timer.advance(readMs);
            if (duringQuestion) duringQuestion();
            // A condition's question is answered yes (1) or no (0).
            std::optional<swapdemo::Value> next;
            if (!answers.empty() && answers.front()) {
                next = question.truth() ? swapdemo::Value::truth(*answers.front() != 0)
                                        : swapdemo::Value(*answers.front());
            }
            if (!answers.empty()) answers.pop_front();
            if (!holdAnswers) demo.answer(next);
        });
    }

    std::vector<std::int32_t> answer(const swapdemo::InputPrompt& prompt) {
        ++requests;
        prompts.push_back(prompt);
        timerEnabledDuringRead = timerEnabledDuringRead || timer.isEnabled();
        timer.advance(readMs);  // the learner takes this long to answer
        if (duringRead) duringRead();
        if (inputs.empty()) return {};
        const std::vector<std::int32_t> next = inputs.front();
        inputs.pop_front();
        return next;
    }

    FakeTimer timer;
    // The run is left waiting at each read and question, for the test to answer.
    bool holdAnswers = false;
    // The numbers to type at each read, and what each read asked for.
    std::deque<std::vector<std::int32_t>> inputs;
    std::vector<swapdemo::InputPrompt> prompts;
    int requests = 0;
    bool timerEnabledDuringRead = false;
    int readMs = 0;
    std::function<void()> duringRead;  // what else happens while the dialog is open
    // Question mode: the questions asked, and the answers to give, none for "I don't know".
    std::vector<swapdemo::Question> questions;
    std::deque<std::optional<std::int32_t>> answers;
    bool timerEnabledDuringQuestion = false;
    std::function<void()> duringQuestion;
    OpenDemonstration demo;
};

// The three ways a run can stand for its buttons: idle, stepping by hand, running by itself.
enum class Pattern { Idle, Stepping, Running };

// The button pattern of each run state, written out here as the independent check: Start, Next,
// Stop, Auto, Pause, Back as given, and Quiz.
inline swapdemo::ButtonStates patternOf(Pattern state, bool back = false) {
    switch (state) {
        case Pattern::Idle:
            return {true, false, false, true, false, back, true};
        case Pattern::Stepping:
            return {false, true, true, false, true, back, true};
        case Pattern::Running:
            break;
    }
    return {false, false, true, false, true, back, false};
}

inline QString q(const std::string& text) { return QString::fromStdString(text); }

// A program the test means to be accepted; a refusal stops the test with where and why.
inline swapdemo::Program programOf(const std::string& text) {
    const swapdemo::pascal::ParseResult parsed = swapdemo::pascal::parse(text);
    if (const auto* error = std::get_if<swapdemo::pascal::ParseError>(&parsed))
        qFatal("%d:%d: %s", error->line, error->column, error->message.c_str());
    return std::get<swapdemo::Program>(parsed);
}

// A text's refusal as "line:column: message"; empty for a text that parses.
inline QString refusalOf(const QString& text) {
    const swapdemo::pascal::ParseResult parsed = swapdemo::pascal::parse(text.toStdString());
    const auto* error = std::get_if<swapdemo::pascal::ParseError>(&parsed);
    if (error == nullptr) return {};
    return QString("%1:%2: %3").arg(error->line).arg(error->column).arg(q(error->message));
}

// A program run as the terminal runs it, on the input given: how it ended, what it printed and
// what it told on the error stream, "FILE:LINE: …".
struct ConsoleOutcome {
    swapdemo::ConsoleEnd end = swapdemo::ConsoleEnd::Finished;
    QString printed;
    QString error;
};
inline ConsoleOutcome runOnConsole(const swapdemo::Program& program, const QString& input,
                                   const std::string& file) {
    std::istringstream in(input.toStdString());
    std::ostringstream out, err;
    swapdemo::ConsoleOptions options;
    options.file = file;
    const swapdemo::ConsoleEnd end = swapdemo::runInConsole(program, in, out, err, options);
    return {end, q(out.str()), q(err.str())};
}

inline QStringList consoleOf(const swapdemo::DemonstrationState& state) {
    QStringList lines;
    for (const std::string& line : state.consoleLines()) lines << q(line);
    return lines;
}
