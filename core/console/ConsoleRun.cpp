/*
 * Carries out a program one step at a time and, by the event each step ends with, prints its
 * output, feeds it input or reports why it stopped. A step that needs input is completed in place:
 * values are taken from the input, handed to the run, and the read is closed before the loop goes
 * on. With tracing on, the program's own output is held back and each completed step becomes a row
 * built from the journal, which is emptied before the next step. Every way out of the loop first
 * restores a drawn-on terminal and flushes the output, so error messages follow the program's
 * text.
 */
#include "console/ConsoleRun.h"

#include <algorithm>
#include <chrono>
#include <istream>
#include <ostream>
#include <thread>
#include <variant>
#include <vector>

#include "classroom/TraceColumns.h"
#include "console/TerminalCodes.h"
#include "run/Passes.h"
#include "run/Run.h"
#include "values/Decimal.h"
#include "values/PascalInput.h"
#include "values/Written.h"

namespace swapdemo {

namespace {

class ConsoleRun {
public:
    ConsoleRun(const Program& program, std::istream& in, std::ostream& out, std::ostream& err,
               const ConsoleOptions& options)
        : program_(program),
          input_(in),
          out_(out),
          err_(err),
          options_(options),
          run_(program),
          columns_(traceColumns(program, false)) {
        run_.limitSteps(options.steps);
        // The run gets the same reader that this class takes values from, so the two share one
        // reading position.
        run_.setInput(&input_);
    }

    ConsoleEnd run() {
        if (options_.trace) traceHeaders();
        for (;;) {
            const RunStep step = run_.step(journal());
            if (step.event == RunEvent::Ended) {
                leaveScreen();
                return ConsoleEnd::Finished;
            }
            // Ended is dealt with above, so position serves as an index only for the other events.
            const Statement& statement = program_.statements[step.position];
            if (step.event == RunEvent::StepLimit) {
                leaveScreen();
                err_ << where(statement) << stepLimitText(options_.steps) << '\n';
                return ConsoleEnd::StepLimit;
            }
            if (step.event == RunEvent::Failed)
                return failed(statement, step.done.failure, step.done.output);
            HistoryStep traced;
            traced.position = step.position;
            if (step.event == RunEvent::NeedsInput) {
                // A false here means the failure has already been told on err; the step gets no
                // trace row.
                if (!read(statement, traced)) return ConsoleEnd::RunError;
            } else {
                if (!options_.trace) {
                    out_ << step.done.output;
                    // The line end is added here, apart from the step's output; a writeln that
                    // went to a file adds none to the console.
                    if (statement.kind == Statement::Kind::WriteLine && !step.done.filed)
                        out_ << '\n';
                    if (statement.kind == Statement::Kind::Screen) drawScreen(statement, step.done);
                }
                traced.output = step.done.output;
                traced.condition = step.done.condition;
                if (step.done.selected) traced.selected = inCell(*step.done.selected);
            }
            if (options_.trace) traceRow(traced);
        }
    }

private:
    std::string where(const Statement& statement) const {
        return options_.file + ":" + decimal(statement.line) + ": ";
    }

    // A procedure of crt's on the terminal, where it is one; a delay's wait there.
    void drawScreen(const Statement& statement, const Performed& done) {
        if (!options_.terminal) return;
        const std::string codes = terminalCodes(statement.screen, run_.memory().screen);
        // Stays set once anything is drawn. A delay or a sound has no codes, so a run with only
        // those sends no reset at its end.
        drewScreen_ = drewScreen_ || !codes.empty();
        out_ << codes;
        if (done.delay > 0) {
            // Flushed first so that what was drawn shows during the wait. The wait is capped: a
            // delay of 100000 lasts 65535 ms.
            out_.flush();
            std::this_thread::sleep_for(std::chrono::milliseconds(std::min(done.delay, 65535)));
        }
    }

    // The terminal's own colours and cursor back after a run that drew; the output written.
    void leaveScreen() {
        if (drewScreen_) out_ << terminalReset();
        out_.flush();
    }

    // readkey: the input's next character, as a key; #0 once the input has ended, as Free
    // Pascal gives.
    bool readKey(const Statement& statement) {
        Value key = Value::character(0);
        if (!input_.atEnd()) key = std::get<Value>(input_.value(Type::Char));
        // A readkey with no target still takes its character from the input.
        if (!statement.targets.empty()) {
            const StorePlace place = run_.readTarget(0);
            if (!place) {
                failed(statement, place.failure, {});
                return false;
            }
            run_.give(0, place.cell, key, journal());
        }
        run_.endRead();
        return true;
    }

    // The read's values from the input, one per target, as Pascal reads a text file; whether
    // each was a number of its target's type.
    bool read(const Statement& statement, HistoryStep& traced) {
        // A prompt written without a line end must be visible before the program waits for input.
        out_.flush();
        if (statement.key) return readKey(statement);
        // Each target's place is asked for only after the target before it was given its value,
        // the order read(i, a[i]) needs. A failure part way leaves the earlier targets as given.
        for (std::size_t i = 0; i < statement.targets.size(); ++i) {
            const StorePlace place = run_.readTarget(i);
            if (!place) {
                failed(statement, place.failure, {});
                return false;
            }
            const Type type = program_.targetType(statement, i);
            const std::variant<Value, std::string> number = input_.value(type);
            if (const std::string* found = std::get_if<std::string>(&number)) {
                failed(statement, badInput(*found, type), {});
                return false;
            }
            const Outcome held = run_.give(i, place.cell, std::get<Value>(number), journal());
            if (!held) {
                failed(statement, held, {});
                return false;
            }
            if (!traced.output.empty()) traced.output += ' ';
            traced.output += echoed(*held);
        }
        // Once per statement, after all its targets: readln(a, b) on the line "5 6 7" takes 5 and
        // 6 and drops the 7.
        if (statement.toLineEnd || statement.kind == Statement::Kind::Wait) input_.skipLine();
        run_.endRead();
        return true;
    }

    // A run-time error: what the statement wrote before it, then the error.
    ConsoleEnd failed(const Statement& statement, const Outcome& failure,
                      const std::string& output) {
        // In a trace this text is dropped, since the failed step gets no row and loose text would
        // break the table.
        if (!options_.trace) out_ << output;
        leaveScreen();
        err_ << where(statement) << faultText(program_, failure) << '\n';
        return ConsoleEnd::RunError;
    }

    // What a traced step changed, for its row; nothing kept otherwise.
    Journal* journal() { return options_.trace ? &changes_ : nullptr; }

    void traceHeaders() {
        out_ << "Шаг";
        for (const TracePlace place : columns_) out_ << '\t' << traceHeader(program_, place);
        out_ << '\n';
    }

    void traceRow(HistoryStep& step) {
        // The journal is read here and by callWords below, so it may be cleared only after both;
        // left uncleared, this step's changes would show again in the next row.
        recordAfter(program_, run_.memory(), changes_, step);
        step.call =
            callWords(program_, program_.statements[step.position], run_.memory(), changes_);
        step.depth = run_.memory().calls.depth();
        changes_.clear();
        // Outside any loop the row keeps the pass it was created with.
        if (const std::optional<std::size_t> loop = innermostLoop(program_, step.position))
            step.pass = run_.passes()[*loop];
        out_ << run_.steps();
        for (const TracePlace place : columns_) out_ << '\t' << traceText(program_, step, place);
        out_ << '\n';
    }

    const Program& program_;
    PascalInput input_;
    std::ostream& out_;
    std::ostream& err_;
    const ConsoleOptions& options_;
    // Declared after input_, so it is destroyed before the reader whose address it was given.
    Run run_;
    Journal changes_;
    const std::vector<TracePlace> columns_;
    bool drewScreen_ = false;
};

}  // namespace

ConsoleEnd runInConsole(const Program& program, std::istream& in, std::ostream& out,
                        std::ostream& err, const ConsoleOptions& options) {
    // The temporary lives until run() returns, so the references it keeps to the caller's objects
    // stay valid throughout.
    return ConsoleRun(program, in, out, err, options).run();
}

}  // namespace swapdemo
