/*
 * Carries out an expression's postfix nodes once and keeps them as parts with their values, so
 * that any stage of the calculation can be written out again afterwards. The constructor builds
 * the parts with a stack of operands and numbers the operations that count as steps, in the order
 * they are carried out. write() takes a step number and shows operations before it as their values
 * and later ones as written. subStep() and chain() both rest on write(): one gives a single marked
 * stage cut to a width, the other all stages joined by equals signs. StatementEvaluation puts the
 * evaluations of one statement in a row and numbers their steps through.
 */
#include "run/Evaluation.h"

#include <algorithm>

#include "values/Written.h"

namespace swapdemo {

namespace {

using Op = Expression::Op;

// How an operation is written: Index as s[i], Element as a[i], FieldIndex as the .marks[i] of
// p.marks[i].
enum class Form {
    // Shown by its value at every stage, so it never takes a step number of its own.
    Value,
    Group,
    Prefix,
    Function,
    Infix,
    Index,
    Element,
    FieldIndex,
    // The text after the operand comes from the node's name, as the spelling has none.
    Membership,
    // One link in a chain of nodes that builds a set; it takes no step number, so a set stays
    // written out member by member.
    SetMember
};

// A function's operands stand between its brackets with separator between them: str's format
// as str(x:5:2).
struct Spelling {
    Form form;
    // Holds the opening bracket of a function and the spaces round an infix operator, because
    // write() adds the text exactly as it stands.
    const char* text;
    const char* separator = ", ";
};

// The form decides two things at once: how write() lays an operation out, and whether the
// constructor counts it as a step. Changing a form here therefore also changes the step numbers.
Spelling spellingOf(Op op) {
    switch (op) {
        case Op::Literal:
        case Op::Variable:
        case Op::RandomReal:
        case Op::Randomize:
        case Op::EndOfInput:
        case Op::EndOfLine:
        case Op::FileEnd:
        case Op::FileLineEnd:
        case Op::KeyPressed:
        case Op::WhereX:
        case Op::WhereY:
        case Op::Shortcut:
        case Op::Field:
            return {Form::Value, ""};
        // A set being built, [a, b..c]: each member after those before it.
        case Op::Member:
            return {Form::SetMember, ""};
        case Op::MemberRange:
            return {Form::SetMember, ".."};
        case Op::Include:
            return {Form::Function, "include("};
        case Op::Exclude:
            return {Form::Function, "exclude("};
        case Op::InSet:
            return {Form::Infix, " in "};
        case Op::Element:
        case Op::MatrixElement:
        case Op::ElementField:
        case Op::Row:
            return {Form::Element, "["};
        case Op::FieldIndex:
            return {Form::FieldIndex, "["};
        case Op::In:
            return {Form::Membership, ""};
        case Op::RandomInteger:
            return {Form::Function, "random("};
        case Op::Group:
            return {Form::Group, ""};
        case Op::Negate:
            return {Form::Prefix, "-"};
        case Op::Abs:
            return {Form::Function, "abs("};
        case Op::Sqr:
            return {Form::Function, "sqr("};
        case Op::Sqrt:
            return {Form::Function, "sqrt("};
        case Op::Round:
            return {Form::Function, "round("};
        case Op::Trunc:
            return {Form::Function, "trunc("};
        case Op::Int:
            return {Form::Function, "int("};
        case Op::Frac:
            return {Form::Function, "frac("};
        case Op::Add:
            return {Form::Infix, " + "};
        case Op::Subtract:
            return {Form::Infix, " - "};
        case Op::Multiply:
            return {Form::Infix, " * "};
        case Op::Divide:
            return {Form::Infix, " / "};
        case Op::Div:
            return {Form::Infix, " div "};
        case Op::Mod:
            return {Form::Infix, " mod "};
        case Op::Equal:
            return {Form::Infix, " = "};
        case Op::NotEqual:
            return {Form::Infix, " <> "};
        case Op::Less:
            return {Form::Infix, " < "};
        case Op::Greater:
            return {Form::Infix, " > "};
        case Op::LessOrEqual:
            return {Form::Infix, " <= "};
        case Op::GreaterOrEqual:
            return {Form::Infix, " >= "};
        case Op::And:
            return {Form::Infix, " and "};
        case Op::Or:
            return {Form::Infix, " or "};
        case Op::Xor:
            return {Form::Infix, " xor "};
        case Op::Not:
            return {Form::Prefix, "not "};
        case Op::Odd:
            return {Form::Function, "odd("};
        case Op::Ord:
            return {Form::Function, "ord("};
        case Op::Chr:
            return {Form::Function, "chr("};
        case Op::Succ:
            return {Form::Function, "succ("};
        case Op::Pred:
            return {Form::Function, "pred("};
        case Op::UpCase:
            return {Form::Function, "upcase("};
        case Op::Length:
            return {Form::Function, "length("};
        case Op::Copy:
            return {Form::Function, "copy("};
        case Op::Pos:
            return {Form::Function, "pos("};
        case Op::Delete:
            return {Form::Function, "delete("};
        case Op::Insert:
            return {Form::Function, "insert("};
        case Op::Index:
            return {Form::Index, "["};
        case Op::Str:
        case Op::StrWidth:
        case Op::StrFixed:
            return {Form::Function, "str(", ":"};
        case Op::ValInteger:
        case Op::ValReal:
        case Op::ValIntegerCode:
        case Op::ValRealCode:
            return {Form::Function, "val("};
        case Op::Exp:
            return {Form::Function, "exp("};
        case Op::Ln:
            return {Form::Function, "ln("};
        case Op::Sin:
            return {Form::Function, "sin("};
        case Op::Cos:
            return {Form::Function, "cos("};
        case Op::ArcTan:
            return {Form::Function, "arctan("};
        case Op::Tan:
            return {Form::Function, "tan("};
        case Op::ArcSin:
            return {Form::Function, "arcsin("};
        case Op::ArcCos:
            return {Form::Function, "arccos("};
        case Op::Log10:
            return {Form::Function, "log10("};
        case Op::Log2:
            return {Form::Function, "log2("};
        case Op::Power:
            return {Form::Function, "power("};
        case Op::Ceil:
            return {Form::Function, "ceil("};
        case Op::Floor:
            return {Form::Function, "floor("};
        case Op::Max:
            return {Form::Function, "max("};
        case Op::Min:
            return {Form::Function, "min("};
        case Op::Sign:
            return {Form::Function, "sign("};
        case Op::LowerCase:
            return {Form::Function, "lowercase("};
        case Op::UpperCase:
            return {Form::Function, "uppercase("};
        case Op::Trim:
            return {Form::Function, "trim("};
        case Op::Concat:
            return {Form::Function, "concat("};
        case Op::Concat3:
            return {Form::Function, "concat("};
        case Op::IntToStr:
            return {Form::Function, "inttostr("};
        case Op::StrToInt:
            return {Form::Function, "strtoint("};
        case Op::FloatToStr:
            return {Form::Function, "floattostr("};
    }
    // An operation without a case above is shown by its value and makes no step.
    return {Form::Value, ""};
}

// Characters in UTF-8 text before a byte.
std::size_t charactersBefore(const std::string& text, std::size_t byte) {
    // Callers pass a byte on a character boundary; a cut inside a character would leave half of it
    // in the counted piece.
    return characterCount(std::string_view(text).substr(0, byte));
}

// The byte where the character holding a byte begins.
std::size_t characterStart(const std::string& text, std::size_t byte) {
    // UTF-8 continuation bytes have 10 as their top two bits, so stepping back past them reaches
    // the character's first byte. The end of the text is a boundary already and is returned as it
    // is.
    while (byte > 0 && byte < text.size() &&
           (static_cast<unsigned char>(text[byte]) & 0xC0) == 0x80)
        --byte;
    return byte;
}

}  // namespace

// Walks the nodes in postfix order. Operands hold indices into parts_, and each operation pops its
// own and pushes itself, so a part's operands come before it in parts_. Skipped nodes still become
// parts, since write() needs them to show the whole expression.
Evaluation::Evaluation(const Expression& expression, const std::vector<Value>& values,
                       EvaluationContext context) {
    // The context is a copy, so this and the random pointer set below do not reach the caller's
    // own.
    context.record = nullptr;
    std::vector<Index> operands;
    operands.reserve(expression.postfix.size());
    parts_.reserve(expression.postfix.size());
    // Ok until an operation, or the read of a variable without a value, fails: what comes after
    // is shown as written and not carried out.
    Outcome outcome;
    // Must outlive the loop, because context.random may point at it from the first random node on.
    std::uint32_t random = 0;
    // The and or the or whose left operand decided its value: the nodes before it, its right
    // operand, are shown as written and not carried out.
    std::size_t decided = SIZE_MAX;
    const std::vector<Expression::Node>& postfix = expression.postfix;
    for (std::size_t at = 0; at < postfix.size(); ++at) {
        const Expression::Node& node = postfix[at];
        // At the deciding operation itself the walk counts as carried again, but the nodes before
        // it do not. A failure switches this off for all that follows.
        const bool carried = outcome && (decided == SIZE_MAX || at >= decided);
        if (node.op == Op::Shortcut) {
            // The node's value is the distance to its and or or. For a or b the postfix is a,
            // shortcut 2, b, or: the shortcut at 1 gives 1 + 2 = 3. If a is true, decided becomes
            // 3 and b at 2 is skipped.
            const std::size_t operation = at + std::size_t(node.value.integer());
            // The left operand is on top of the stack here. True settles an or, false settles an
            // and. A shortcut inside a skipped operand is not carried, so it cannot overwrite the
            // outer decision.
            if (carried &&
                parts_[operands.back()].value.truth() == (postfix[operation].op == Op::Or))
                decided = operation;
            continue;
        }
        if ((node.op == Op::RandomInteger || node.op == Op::RandomReal) &&
            context.random == nullptr) {
            // With no generator handed in, the first random node copies its starting value from
            // the store, and later ones in the same expression go on from that copy. The values
            // themselves are const and stay unchanged.
            random = std::uint32_t(values.at(node.cell).integer());
            context.random = &random;
        }
        Part part{node.op, node.value, none, none, none, none, node.name};
        const int count = operandCount(node.op);
        if (count == 0) {
            if (carried && needsStores(node.op)) {
                Outcome fetched = fetch(node, {}, values, context);
                // A field without a value is shown as written.
                part.value = fetched || node.op != Op::Field ? fetched.value : Value::none();
                // No operation failed here, so failedOperation_ stays false: the steps already
                // numbered all have values, and only the result reports the failure.
                if (!fetched) outcome = std::move(fetched);
            } else if (node.op == Op::Variable || node.op == Op::Field) {
                // Shown as written: its value where it has one, but not counted as read. A
                // function's result its call has not given is shown as the call.
                EvaluationContext unread{nullptr, nullptr, context.calls};
                const Outcome fetched = fetch(node, {}, values, unread);
                part.value = fetched || node.name.empty() ? fetched.value : Value::none();
            }
            operands.push_back(Index(parts_.size()));
            parts_.push_back(part);
            continue;
        }
        // The last operand was pushed last, so they come off as third, right, left. Another order
        // would swap the sides of a subtraction.
        if (count == 3) {
            part.third = operands.back();
            operands.pop_back();
        }
        if (count >= 2) {
            part.right = operands.back();
            operands.pop_back();
        }
        part.left = operands.back();
        operands.pop_back();
        Part& left = parts_[part.left];
        if (node.op == Op::Negate && left.op == Op::Literal) {
            // A negative number as written, "-5", is a value rather than an operation.
            left.value = *apply(Op::Negate, left.value, {});
            operands.push_back(part.left);
            continue;
        }
        if (node.op == Op::Group) {
            // Brackets pass the value through without a step; they vanish from the text once what
            // they hold is shown as a value.
            part.value = left.value;
        } else if (at == decided) {
            // The operation is a step of its own although its right operand was skipped. Its value
            // is the left one: true or b gives true. Clearing decided lets the nodes after it be
            // carried out again.
            part.value = left.value;
            part.order = Index(order_.size());
            order_.push_back(Index(parts_.size()));
            decided = SIZE_MAX;
        } else if (carried) {
            const auto operand = [&](Index index) {
                return index == none ? Value() : parts_[index].value;
            };
            // Operations that read the run's stores go through fetch(), the others need only their
            // operands. A missing operand is passed as an empty value.
            Outcome done =
                needsStores(node.op)
                    ? fetch(node, left.value, values, context, operand(part.right))
                    : apply(node.op, left.value, operand(part.right), operand(part.third));
            // An array field's index is a step of its own only where it is outside.
            if (const Form form = spellingOf(node.op).form; form != Form::Value &&
                                                            form != Form::SetMember &&
                                                            (form != Form::FieldIndex || !done)) {
                // Numbered even when the operation failed, so that the failing step can be shown
                // and marked. The number is the place in order_, and order_ leads back to the
                // part.
                part.order = Index(order_.size());
                order_.push_back(Index(parts_.size()));
            }
            part.value = done.value;
            if (!done) {
                outcome = std::move(done);
                failedOperation_ = true;
            }
        }
        operands.push_back(Index(parts_.size()));
        parts_.push_back(part);
    }
    // After a walk without failure one operand is left, the value of the whole; an empty
    // expression gives a default value. A failed outcome is kept as it is.
    if (outcome) outcome.value = operands.empty() ? Value() : parts_[operands.back()].value;
    result_ = std::move(outcome);
}

// Tells whether a part has already become a value when step before is about to be carried out. It
// looks through brackets: in (2 + 3) * 4 the sum is step 0, so at step 0 the brackets are written,
// and at step 1 the text is 5 * 4. A skipped operation has no number and is never shown as a
// value.
bool Evaluation::shownAsValue(Index part, std::size_t before) const {
    while (parts_[part].op == Op::Group) part = parts_[part].left;
    const Index order = parts_[part].order;
    return spellingOf(parts_[part].op).form == Form::Value || (order != none && order < before);
}

// Written out left to right with a stack of what is still to write, so that a long expression
// needs no deep recursion.
bool Evaluation::write(std::size_t before, ShownExpression& shown, std::size_t limit,
                       std::size_t after) const {
    struct Task {
        Index part;         // none: write piece, or end the mark when piece is null
        bool operand;       // an operator's operand: a negative value goes in brackets
        const char* piece;  // a part's: openSet for a set being built, its "]" still to come
    };
    static const char* const openSet = "[";
    std::string out;
    std::vector<Task> tasks;
    // Postfix puts an operation after its operands, so the last part is the root. The stack gives
    // back what was pushed last, so everything below is pushed in the reverse of reading order.
    if (!parts_.empty()) tasks.push_back({Index(parts_.size() - 1), false, nullptr});
    const Index marked = before < order_.size() ? order_[before] : none;
    while (!tasks.empty() && out.size() < limit) {
        const Task task = tasks.back();
        tasks.pop_back();
        if (task.part == none) {
            if (task.piece != nullptr) {
                out += task.piece;
            } else {
                shown.markEnd = out.size();
                // Past the mark only so much more text is wanted. The inner minimum keeps the sum
                // from overflowing when after is SIZE_MAX, as chain() passes it.
                limit = std::min(limit, out.size() + std::min(after, SIZE_MAX - out.size()));
            }
            continue;
        }
        const Part& part = parts_[task.part];
        if (shownAsValue(task.part, before)) {
            // A function's call that a decided and or or left unmade stays as written.
            if ((part.op == Op::Variable || part.op == Op::Field) && !part.value.isGiven() &&
                !part.name.empty()) {
                out += part.name;
                continue;
            }
            std::string value = readable(part.value);
            // A set still being built gives up its closing bracket, which the outermost member has
            // already put on the stack: [] becomes [ and the members follow.
            if (task.piece == openSet) value.pop_back();
            // A negative operand is bracketed so that two signs do not meet: 3 - (-5). Between a
            // function's brackets or in an index it needs none.
            out += task.operand && value.front() == '-' ? "(" + value + ")" : value;
            continue;
        }
        if (task.part == marked) {
            shown.markBegin = out.size();
            // Pushed before the operation's own pieces, so it is reached only when all of them are
            // written, and the mark then ends there.
            tasks.push_back({none, false, nullptr});
        }
        const Spelling spelling = spellingOf(part.op);
        switch (spelling.form) {
            case Form::Value:
                break;
            case Form::Group:
                out += "(";
                tasks.push_back({none, false, ")"});
                tasks.push_back({part.left, false, nullptr});
                break;
            case Form::Prefix:
                out += spelling.text;
                tasks.push_back({part.left, true, nullptr});
                break;
            case Form::Membership:
                tasks.push_back({none, false, part.name.c_str()});
                tasks.push_back({part.left, true, nullptr});
                break;
            case Form::Function:
                out += spelling.text;
                tasks.push_back({none, false, ")"});
                // The third operand goes on first so that it comes off last, and each separator
                // lies above its operand so that it is written before it.
                for (const Index operand : {part.third, part.right})
                    if (operand != none) {
                        tasks.push_back({operand, false, nullptr});
                        tasks.push_back({none, false, spelling.separator});
                    }
                tasks.push_back({part.left, false, nullptr});
                break;
            case Form::FieldIndex:
                out += part.name + spelling.text;
                tasks.push_back({none, false, "]"});
                tasks.push_back({part.left, false, nullptr});
                break;
            case Form::Element: {
                // An array field's element, p.marks[i], pupils[2].marks[i]: its index after
                // the record's.
                const Index last = part.right != none ? part.right : part.left;
                if (parts_[last].op == Op::FieldIndex) {
                    out += part.name;
                    tasks.push_back({last, false, nullptr});
                    if (last == part.right) {
                        out += spelling.text;
                        tasks.push_back({none, false, "]"});
                        tasks.push_back({part.left, false, nullptr});
                    }
                    break;
                }
                // An element's field after its index: pupils[2].name, the node's name
                // "pupils.name".
                const std::size_t dot = part.name.find('.');
                // With no dot, find() gives npos and substr() takes the whole name. For
                // pupils.name the part before the dot goes out now and .name waits below the
                // closing bracket.
                out += part.name.substr(0, dot) + spelling.text;
                if (dot != std::string::npos)
                    tasks.push_back({none, false, part.name.c_str() + dot});
                tasks.push_back({none, false, "]"});
                if (part.right != none) {
                    tasks.push_back({part.right, false, nullptr});
                    tasks.push_back({none, false, ", "});
                }
                tasks.push_back({part.left, false, nullptr});
                break;
            }
            case Form::SetMember:
                // Only the outermost link of the chain closes the set. For [a, b..c] the range
                // node pushes the bracket, then passes openSet down to the node for a, which
                // leaves it out.
                if (task.piece != openSet) tasks.push_back({none, false, "]"});
                if (part.third != none) {
                    tasks.push_back({part.third, false, nullptr});
                    tasks.push_back({none, false, spelling.text});
                }
                tasks.push_back({part.right, false, nullptr});
                // The first member follows the bracket.
                if (parts_[part.left].op != Op::Literal) tasks.push_back({none, false, ", "});
                tasks.push_back({part.left, false, openSet});
                break;
            case Form::Index:
                tasks.push_back({none, false, "]"});
                tasks.push_back({part.right, false, nullptr});
                tasks.push_back({none, false, spelling.text});
                tasks.push_back({part.left, false, nullptr});
                break;
            case Form::Infix:
                tasks.push_back({part.right, true, nullptr});
                tasks.push_back({none, false, spelling.text});
                tasks.push_back({part.left, true, nullptr});
                break;
        }
    }
    shown.text = std::move(out);
    return !tasks.empty();
}

// The operation's text is cut out before excerpt() runs, because write() gives the mark in bytes
// of the full text and excerpt() turns it into characters of the shortened one.
SubStep Evaluation::subStep(std::size_t i, std::size_t width) const {
    SubStep step;
    // Asking for width bytes past the mark is enough to fill any window round it, so the rest of a
    // long expression need not be written.
    const bool more = write(i, step.shown, SIZE_MAX, width);
    step.operation =
        step.shown.text.substr(step.shown.markBegin, step.shown.markEnd - step.shown.markBegin);
    step.shown = excerpt(step.shown, width, more);
    // Nothing is carried out after a failure, so only the last step can carry one; all earlier
    // steps have values.
    if (!failedOperation_ || i + 1 < order_.size())
        step.value = parts_[order_.at(i)].value;
    else
        step.failure = result_;
    return step;
}

// Joins the stages and then the result, so 2 * 3 + 4 gives 2 * 3 + 4 = 6 + 4 = 10. The limit holds
// for the stages, not for the result. With 20 bytes the first stage takes 9 + 3 = 12 and leaves 8,
// just enough for the second's 5 + 3; with 19 the second ends in an ellipsis. A failed calculation
// ends in a question mark.
std::string Evaluation::chain(std::size_t longest) const {
    std::string chain;
    for (std::size_t i = 0; i < size(); ++i) {
        // The minimum keeps the unsigned difference from wrapping round once the chain is longer
        // than the limit.
        const std::size_t room = longest - std::min(longest, chain.size());
        ShownExpression shown;
        const bool more = write(i, shown, room, SIZE_MAX);
        if (more || shown.text.size() + 3 > room) {
            chain += shown.text.substr(0, room) + "… = ";
            break;
        }
        chain += shown.text + " = ";
    }
    return chain + (result_ ? readable(*result_) : std::string("?"));
}

Outcome StatementEvaluation::evaluate(const Expression& expression,
                                      const std::vector<Value>& values, EvaluationContext context) {
    Evaluation evaluation(expression, values, context);
    // Copied out before the evaluation is moved away. An expression without steps, such as a lone
    // variable, is not kept, but its result is still returned.
    Outcome result = evaluation.result();
    if (evaluation.size() > 0) {
        size_ += evaluation.size();
        evaluations_.push_back(std::move(evaluation));
    }
    return result;
}

// Steps are numbered through all evaluations in the order they were made. With sizes 2 and 3, step
// 3 becomes step 1 of the second. A number past the last gives an empty step.
SubStep StatementEvaluation::subStep(std::size_t i, std::size_t width) const {
    for (const Evaluation& evaluation : evaluations_) {
        if (i < evaluation.size()) return evaluation.subStep(i, width);
        i -= evaluation.size();
    }
    return {};
}

std::string StatementEvaluation::chain() const {
    std::string chain;
    for (const Evaluation& evaluation : evaluations_)
        chain += (chain.empty() ? "" : "; ") + evaluation.chain(longestChain);
    return chain;
}

// Takes the mark in bytes and gives it back in characters of the shortened text. The width is in
// bytes and leaves out the ellipses. With more set, the text goes on beyond what was written, so
// it ends in an ellipsis even when nothing is cut here.
ShownExpression excerpt(const ShownExpression& shown, std::size_t width, bool more) {
    const std::string& text = shown.text;
    std::size_t begin = 0, end = text.size();
    if (text.size() > width) {
        const std::size_t mark = shown.markEnd - shown.markBegin;
        // The mark in the middle of the window where it fits, its start at the window's start
        // where it does not.
        begin = mark >= width ? shown.markBegin
                              : shown.markBegin - std::min(shown.markBegin, (width - mark) / 2);
        // A mark near the end would leave the window partly empty, so begin is held to the last
        // full window. Both ends then move back to a character's start, so that no character is
        // split.
        begin = characterStart(text, std::min(begin, text.size() - width));
        end = characterStart(text, std::min(begin + width, text.size()));
    }
    const std::string lead = begin > 0 ? "…" : "";
    ShownExpression cut;
    cut.text = lead + text.substr(begin, end - begin) + (end < text.size() || more ? "…" : "");
    const auto at = [&](std::size_t byte) {
        // A mark reaching outside the window is clamped to its edges. The lead is added in bytes
        // and then counted as one character: in the example above the mark starts at 16, for plain
        // ASCII text.
        return charactersBefore(cut.text, lead.size() + std::clamp(byte, begin, end) - begin);
    };
    cut.markBegin = at(shown.markBegin);
    cut.markEnd = at(shown.markEnd);
    return cut;
}

}  // namespace swapdemo
