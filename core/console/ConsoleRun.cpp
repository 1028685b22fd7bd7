#include "console/ConsoleRun.h"

#include <cctype>
#include <istream>
#include <ostream>
#include <variant>
#include <vector>

#include "classroom/TraceColumns.h"
#include "run/Demonstration.h"
#include "run/Machine.h"
#include "run/Passes.h"
#include "values/Decimal.h"

namespace swapdemo {

namespace {

// The program's input as Pascal reads a text file: numbers between blanks and line ends.
class PascalInput {
public:
    explicit PascalInput(std::istream& in) : in_(in) {}

    // The next number, blanks and line ends before it skipped; 0 at the end of the input, as
    // Pascal gives; else the text found where no integer stands.
    std::variant<std::int32_t, std::string> number() {
        int c = in_.get();
        while (c != EOF && std::isspace(c)) c = in_.get();
        std::string word;
        while (c != EOF && !std::isspace(c)) {
            word += char(c);
            c = in_.get();
        }
        if (c != EOF) in_.unget();
        if (word.empty()) return 0;
        const std::size_t digits = word[0] == '-' || word[0] == '+' ? 1 : 0;
        if (word.size() == digits || word.size() - digits > 10 ||
            word.find_first_not_of("0123456789", digits) != std::string::npos)
            return word;
        const std::int64_t value = std::stoll(word);
        if (value < INT32_MIN || value > INT32_MAX) return word;
        return std::int32_t(value);
    }
    // readln: the rest of the line, its end included.
    void skipLine() {
        int c = in_.get();
        while (c != EOF && c != '\n') c = in_.get();
    }

private:
    std::istream& in_;
};

class ConsoleRun {
public:
    ConsoleRun(const Program& program, std::istream& in, std::ostream& out, std::ostream& err,
               const ConsoleOptions& options)
        : program_(program),
          input_(in),
          out_(out),
          err_(err),
          options_(options),
          values_(program.storeCount()),
          given_(program.cellCount()),
          passes_(program.loops.size()) {}

    ConsoleEnd run() {
        if (options_.trace) traceHeaders();
        std::int64_t steps = 0;
        for (std::size_t position = 0;;) {
            position = pastJumps(program_, position);
            const Statement& statement = program_.statements[position];
            if (statement.kind == Statement::Kind::End) break;
            if (steps++ == options_.steps) {
                out_.flush();
                err_ << where(statement) << "программа выполнила " << options_.steps
                     << " шагов и остановлена: возможно, цикл не заканчивается\n";
                return ConsoleEnd::StepLimit;
            }
            enterLoops(program_, passes_, position);
            HistoryStep step{position, {}, {}, {}, {}, {}, {}, 0};
            const std::optional<std::size_t> next = perform(statement, step);
            if (!next) return ConsoleEnd::RunError;
            if (options_.trace) traceRow(steps, step);
            position = *next;
        }
        out_.flush();
        return ConsoleEnd::Finished;
    }

private:
    std::string where(const Statement& statement) const {
        return options_.file + ":" + decimal(statement.line) + ": ";
    }

    // Carries out the statement: where the run goes on, none after a run-time error.
    std::optional<std::size_t> perform(const Statement& statement, HistoryStep& step) {
        if (statement.kind == Statement::Kind::Read || statement.kind == Statement::Kind::Wait) {
            out_.flush();
            for (const Cell target : statement.targets) {
                const std::variant<std::int32_t, std::string> number = input_.number();
                if (const std::string* found = std::get_if<std::string>(&number)) {
                    err_ << where(statement) << "Ошибка выполнения: во вводе «" << *found
                         << "», а ожидалось целое число от -2147483648 до 2147483647\n";
                    return std::nullopt;
                }
                values_[target] = std::get<std::int32_t>(number);
                given_[target] = true;
                if (!step.output.empty()) step.output += ' ';
                step.output += decimal(values_[target]);
            }
            if (statement.toLineEnd || statement.kind == Statement::Kind::Wait) input_.skipLine();
            return step.position + 1;
        }
        const Performed done = swapdemo::perform(program_, step.position, values_, passes_);
        if (done.dividedByZero) {
            if (!options_.trace) out_ << done.output;
            out_.flush();
            err_ << where(statement) << divisionByZeroText << '\n';
            return std::nullopt;
        }
        if (!options_.trace) {
            out_ << done.output;
            if (statement.kind == Statement::Kind::WriteLine) out_ << '\n';
        }
        if (done.assigned) given_[statement.targets.front()] = true;
        step.output = done.output;
        step.condition = done.condition;
        return done.next;
    }

    void traceHeaders() {
        out_ << "Шаг";
        for (const auto& [column, variable] : columns())
            out_ << '\t' << traceHeader(program_, column, variable);
        out_ << '\n';
    }

    void traceRow(std::int64_t number, HistoryStep& step) {
        for (Cell cell = 0; cell < program_.cellCount(); ++cell)
            step.after.push_back(given_[cell] ? std::optional(values_[cell]) : std::nullopt);
        if (const std::optional<std::size_t> loop = innermostLoop(program_, step.position))
            step.pass = passes_[*loop];
        out_ << number;
        for (const auto& [column, variable] : columns())
            out_ << '\t' << traceText(program_, step, column, variable);
        out_ << '\n';
    }

    // The table's columns, each with its variable where it shows one.
    std::vector<std::pair<TraceColumn, Cell>> columns() const {
        std::vector<std::pair<TraceColumn, Cell>> all{{TraceColumn::Line, 0},
                                                      {TraceColumn::Statement, 0}};
        for (Cell cell = 0; cell < program_.cellCount(); ++cell)
            all.emplace_back(TraceColumn::Variable, cell);
        all.emplace_back(TraceColumn::Output, 0);
        if (branches(program_)) all.emplace_back(TraceColumn::Condition, 0);
        if (loops(program_)) all.emplace_back(TraceColumn::Pass, 0);
        return all;
    }

    const Program& program_;
    PascalInput input_;
    std::ostream& out_;
    std::ostream& err_;
    const ConsoleOptions& options_;
    std::vector<std::int32_t> values_;
    std::vector<bool> given_;
    std::vector<std::int32_t> passes_;
};

}  // namespace

ConsoleEnd runInConsole(const Program& program, std::istream& in, std::ostream& out,
                        std::ostream& err, const ConsoleOptions& options) {
    return ConsoleRun(program, in, out, err, options).run();
}

}  // namespace swapdemo
