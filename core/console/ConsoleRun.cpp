#include "console/ConsoleRun.h"

#include <istream>
#include <ostream>
#include <variant>
#include <vector>

#include "classroom/TraceColumns.h"
#include "console/PascalInput.h"
#include "run/Machine.h"
#include "run/Passes.h"
#include "values/Decimal.h"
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
          memory_(initialMemory(program)),
          passes_(program.loops.size()),
          columns_(traceColumns(program, false)) {}

    ConsoleEnd run() {
        if (options_.trace) traceHeaders();
        std::int64_t steps = 0;
        for (std::size_t position = 0;;) {
            position = stepAt(program_, position, memory_);
            const Statement& statement = program_.statements[position];
            if (statement.kind == Statement::Kind::End) break;
            if (steps++ == options_.steps) {
                out_.flush();
                err_ << where(statement) << "программа выполнила " << options_.steps
                     << " шагов и остановлена: возможно, цикл не заканчивается\n";
                return ConsoleEnd::StepLimit;
            }
            enterLoops(program_, passes_, position);
            HistoryStep step;
            step.position = position;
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
            for (std::size_t i = 0; i < statement.targets.size(); ++i) {
                const Outcome cell = targetCell(program_, statement, i, memory_);
                if (!cell) return failed(statement, cell, {});
                const Cell target = Cell(cell->integer());
                const Type type = program_.typeOf(statement.targets[i]);
                const std::variant<Value, std::string> number = input_.value(type);
                if (const std::string* found = std::get_if<std::string>(&number)) {
                    err_ << where(statement) << "Ошибка выполнения: во вводе «" << *found
                         << "», а ожидалось "
                         << (type == Type::Real ? "число, например 2.5"
                                                : "целое число от -2147483648 до 2147483647")
                         << '\n';
                    return std::nullopt;
                }
                store(memory_.stores, target, std::get<Value>(number), journal());
                if (!step.output.empty()) step.output += ' ';
                step.output += echoed(memory_.stores[target]);
            }
            if (statement.toLineEnd || statement.kind == Statement::Kind::Wait) input_.skipLine();
            return step.position + 1;
        }
        const Performed done =
            swapdemo::perform(program_, step.position, memory_, passes_, journal());
        if (done.failure.fault != Fault::None) return failed(statement, done.failure, done.output);
        if (!options_.trace) {
            out_ << done.output;
            if (statement.kind == Statement::Kind::WriteLine) out_ << '\n';
        }
        step.output = done.output;
        step.condition = done.condition;
        return done.next;
    }

    // A run-time error: what the statement wrote before it, then the error.
    std::optional<std::size_t> failed(const Statement& statement, const Outcome& failure,
                                      const std::string& output) {
        if (!options_.trace) out_ << output;
        out_.flush();
        err_ << where(statement) << faultText(program_, failure) << '\n';
        return std::nullopt;
    }

    // What a traced step changed, for its row; nothing kept otherwise.
    Journal* journal() { return options_.trace ? &changes_ : nullptr; }

    void traceHeaders() {
        out_ << "Шаг";
        for (const TracePlace place : columns_) out_ << '\t' << traceHeader(program_, place);
        out_ << '\n';
    }

    void traceRow(std::int64_t number, HistoryStep& step) {
        recordAfter(program_, memory_.stores, changes_, step);
        changes_.clear();
        if (const std::optional<std::size_t> loop = innermostLoop(program_, step.position))
            step.pass = passes_[*loop];
        out_ << number;
        for (const TracePlace place : columns_) out_ << '\t' << traceText(program_, step, place);
        out_ << '\n';
    }

    const Program& program_;
    PascalInput input_;
    std::ostream& out_;
    std::ostream& err_;
    const ConsoleOptions& options_;
    Memory memory_;
    Journal changes_;
    std::vector<std::int32_t> passes_;
    const std::vector<TracePlace> columns_;
};

}  // namespace

ConsoleEnd runInConsole(const Program& program, std::istream& in, std::ostream& out,
                        std::ostream& err, const ConsoleOptions& options) {
    return ConsoleRun(program, in, out, err, options).run();
}

}  // namespace swapdemo
