#include "language/Lowering.h"

#include <utility>

namespace swapdemo {

namespace {

class Lowering {
public:
    Lowering(std::vector<Statement> read, std::vector<Loop>& loops)
        : read_(std::move(read)), loops_(loops) {}

    std::vector<Statement> code(std::vector<StatementNode>& nodes, Statement closing) {
        mainProgram_ = closing.kind == Statement::Kind::End;
        // A statement moves once: it is large, an expression's nodes and all.
        code_.reserve(read_.size() + jumpsIn(nodes) + 1);
        sequence(nodes);
        for (const std::size_t exit : exits_) code_[exit].jump = code_.size();
        code_.push_back(std::move(closing));
        return std::move(code_);
    }

private:
    // The jumps the code of the nodes adds to their steps: one back from each while and for, one
    // past each else.
    std::size_t jumpsIn(const std::vector<StatementNode>& nodes) const {
        std::size_t jumps = 0;
        for (const StatementNode& node : nodes) {
            const bool loops =
                node.kind == StatementNode::Kind::While || node.kind == StatementNode::Kind::For;
            const bool otherwise =
                node.kind == StatementNode::Kind::If && node.otherwiseLines.first != 0;
            jumps += std::size_t(loops || otherwise) + jumpsIn(node.body) + jumpsIn(node.otherwise);
            for (const StatementNode::Way& way : node.ways) jumps += 1 + jumpsIn(way.body);
        }
        return jumps;
    }

    void sequence(std::vector<StatementNode>& nodes) {
        for (StatementNode& node : nodes) statement(node);
    }

    // The read statement at a place, next in the code; its place there.
    std::size_t take(std::size_t at) {
        code_.push_back(std::move(read_[at]));
        return code_.size() - 1;
    }

    std::size_t jump(std::size_t to) {
        Statement jump;
        jump.kind = Statement::Kind::Jump;
        jump.jump = to;
        code_.push_back(std::move(jump));
        return code_.size() - 1;
    }

    // The calls before a statement's step: their place in the code.
    std::size_t calls(const StatementNode& node) {
        const std::size_t first = code_.size();
        for (std::size_t at = node.calls; at < node.step; ++at) take(at);
        return first;
    }

    void statement(StatementNode& node) {
        switch (node.kind) {
            case StatementNode::Kind::Simple: {
                node.calls = calls(node);
                node.step = take(node.step);
                switch (code_[node.step].leaves) {
                    case Statement::Leaves::Routine:
                        exits_.push_back(node.step);
                        break;
                    case Statement::Leaves::Program:
                        // A routine's halt goes to the main program's end once its code is
                        // placed after the main program's.
                        if (mainProgram_) exits_.push_back(node.step);
                        break;
                    case Statement::Leaves::Loop:
                        open_.back().breaks.push_back(node.step);
                        break;
                    case Statement::Leaves::Pass:
                        open_.back().continues.push_back(node.step);
                        break;
                    case Statement::Leaves::None:
                        break;
                }
                return;
            }
            case StatementNode::Kind::If: {
                node.calls = calls(node);
                const std::size_t decision = node.step = take(node.step);
                ways(code_[decision], node);
                sequence(node.body);
                if (node.otherwiseLines.first == 0) {
                    code_[decision].jump = code_.size();
                    return;
                }
                const std::size_t past = jump(0);
                code_[decision].jump = code_.size();
                sequence(node.otherwise);
                code_[past].jump = code_.size();
                return;
            }
            case StatementNode::Kind::While: {
                // Each pass goes back to the calls the condition waits for.
                const std::size_t first = node.calls = calls(node);
                node.step = take(node.step);
                ways(code_[node.step], node);
                loop(node, node.step, first, std::nullopt);
                return;
            }
            case StatementNode::Kind::For: {
                node.calls = calls(node);
                const std::size_t decision = node.step + 1, next = node.next;
                node.step = take(node.step);
                const std::size_t at = take(decision);
                ways(code_[at], node);
                loop(node, at, at, next);
                return;
            }
            case StatementNode::Kind::Case: {
                // Each way but the last jumps past the others; no label's value leads to the
                // else, or past the case.
                node.calls = calls(node);
                const std::size_t decision = node.step = take(node.step);
                std::vector<std::size_t> pasts;
                for (std::size_t k = 0; k < node.ways.size(); ++k) {
                    StatementNode::Way& way = node.ways[k];
                    code_[decision].wayLines.push_back(way.lines);
                    code_[decision].wayLabels.push_back(way.labels);
                    if (node.hasElse && k + 1 == node.ways.size())
                        code_[decision].jump = code_.size();
                    else
                        code_[decision].ways.push_back(code_.size());
                    sequence(way.body);
                    if (k + 1 < node.ways.size()) pasts.push_back(jump(0));
                }
                if (!node.hasElse) code_[decision].jump = code_.size();
                for (const std::size_t past : pasts) code_[past].jump = code_.size();
                return;
            }
            case StatementNode::Kind::Repeat: {
                const std::size_t first = code_.size();
                open_.emplace_back();
                sequence(node.body);
                node.calls = calls(node);
                const std::size_t decision = node.step = take(node.step);
                code_[decision].jump = first;
                close(node.calls, code_.size());
                Loop& loop = loops_[*code_[decision].loop];
                loop.first = first;
                loop.last = decision;
                return;
            }
        }
    }

    // A decision's ways as the text has them, for the listing to dim the one not taken.
    static void ways(Statement& decision, const StatementNode& node) {
        decision.thenFirst = node.bodyLines.first;
        decision.thenLast = node.bodyLines.last;
        decision.elseFirst = node.otherwiseLines.first;
        decision.elseLast = node.otherwiseLines.last;
    }

    // A while's or a for's: the decision, the body, a for's next value, the jump back to the
    // first of them; the decision's false, and a next value past the counter's type, lead out.
    void loop(StatementNode& node, std::size_t decision, std::size_t first,
              std::optional<std::size_t> next) {
        open_.emplace_back();
        sequence(node.body);
        const std::size_t pass = code_.size();
        if (next) node.next = take(*next);
        jump(first);
        code_[decision].jump = code_.size();
        if (next) code_[node.next].jump = code_.size();
        close(next ? pass : first, code_.size());
        Loop& loop = loops_[*code_[decision].loop];
        loop.first = first;
        loop.last = code_.size() - 1;
    }

    // The innermost loop's breaks and continues lead out of it and on to its next pass: a
    // for's next value, a while's condition, a repeat's.
    void close(std::size_t pass, std::size_t out) {
        for (const std::size_t at : open_.back().breaks) code_[at].jump = out;
        for (const std::size_t at : open_.back().continues) code_[at].jump = pass;
        open_.pop_back();
    }

    // The loops being laid out, the innermost last: the jumps out of each and on.
    struct OpenLoop {
        std::vector<std::size_t> breaks;
        std::vector<std::size_t> continues;
    };

    std::vector<Statement> read_;
    std::vector<Loop>& loops_;
    std::vector<Statement> code_;
    std::vector<std::size_t> exits_;
    std::vector<OpenLoop> open_;
    bool mainProgram_ = false;
};

}  // namespace

std::vector<Statement> lower(std::vector<Statement> read, std::vector<StatementNode>& nodes,
                             std::vector<Loop>& loops, Statement closing) {
    return Lowering(std::move(read), loops).code(nodes, std::move(closing));
}

}  // namespace swapdemo
