#include "flowchart/Flowchart.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace swapdemo {

namespace {

// A piece of the chart: the blocks and ways of one statement or a sequence of them, laid out
// around its own axis (x = 0) from its own top (y = 0). Its blocks and ways are ranges of the
// chart's, since each piece makes its own after those before it.
struct Piece {
    // A way out of the piece still to be ended at what follows: its last point on the axis, at
    // the piece's bottom.
    struct Exit {
        Exit(std::size_t block, std::optional<bool> taken, std::vector<FlowPoint> through,
             std::optional<std::size_t> caseWay = std::nullopt, std::string labels = {})
            : from(block),
              when(taken),
              points(std::move(through)),
              way(caseWay),
              label(std::move(labels)) {}

        std::size_t from = 0;
        std::optional<bool> when;
        std::vector<FlowPoint> points;
        std::optional<std::size_t> way;  // a case's
        std::string label;
    };

    // A way out of the piece that a break, a continue, an exit or a halt takes: to be ended
    // where its loop, its routine or the program goes on.
    struct Escape {
        Exit exit;
        Statement::Leaves leaves;
    };

    std::size_t blocksBegin = 0, blocksEnd = 0, waysBegin = 0, waysEnd = 0;
    std::int32_t left = 0, right = 0, height = 0;  // its reach either side of the axis; height
    std::optional<std::size_t> entry;  // the block a way into it ends at; none when empty
    std::int32_t entryTop = 0;         // where that way ends, on the axis
    std::vector<Exit> exits;
    std::vector<Escape> escapes;
    // A sequence that begins with a jump: the way into it leaves as the jump does.
    std::optional<Statement::Leaves> leavesAtEntry;
};

class Builder {
public:
    Builder(const Program& program, const FlowMetrics& metrics)
        : program_(program),
          metrics_(metrics),
          pad_(std::max(metrics.lineHeight / 2, 2)),
          gap_(std::max(metrics.lineHeight * 2, 12)),
          margin_(std::max(metrics.lineHeight * 3 / 2, 8)) {
        chart_.blockOf.resize(program.statements.size());
    }

    Flowchart build(std::optional<std::size_t> routine) {
        std::vector<Piece> pieces;
        if (routine) {
            // Named with its parameters; its end is its return.
            const Routine& called = program_.routines[*routine];
            std::string header = called.name;
            for (std::size_t i = 0; i < called.parameters; ++i)
                header += (i == 0 ? "(" : ", ") + called.variables.names[i];
            if (called.parameters > 0) header += ")";
            pieces.push_back(single(BlockShape::Terminator, header, {}, called.line));
            pieces.push_back(sequence(called.body));
            pieces.push_back(single(BlockShape::Terminator, "возврат", {called.finish},
                                    program_.statements[called.finish].line));
        } else {
            // The main program's end; the routines' statements follow it.
            std::size_t end = 0;
            while (program_.statements[end].kind != Statement::Kind::End) ++end;
            pieces.push_back(single(BlockShape::Terminator, "начало", {}, 0));
            pieces.push_back(sequence(program_.body));
            pieces.push_back(
                single(BlockShape::Terminator, "конец", {end}, program_.statements[end].line));
        }
        Piece whole = stack(std::move(pieces));
        // An exit and a halt go down the right side to the end.
        const FlowBlock& last = chart_.blocks[whole.blocksEnd - 1];
        const std::int32_t aside = whole.right + margin_;
        const std::int32_t above = last.y - gap_ / 2;
        for (Piece::Escape& escape : whole.escapes) {
            const FlowPoint from = escape.exit.points.back();
            escape.exit.points.insert(escape.exit.points.end(),
                                      {{aside, from.y}, {aside, above}, {0, above}});
            end({std::move(escape.exit)}, whole.blocksEnd - 1, {0, last.y});
            whole.right = aside;
        }
        whole.escapes.clear();
        finish(whole);
        const std::int32_t border = margin_;
        shift(whole, whole.left + border, border);
        chart_.width = whole.left + whole.right + 2 * border;
        chart_.height = whole.height + 2 * border;
        return std::move(chart_);
    }

private:
    using Node = StatementNode;

    // Statements one after another down the axis.
    // A jump the text writes leaves with the ways out of the statement before it, or with the
    // way into the sequence where it comes first.
    Piece sequence(const std::vector<Node>& nodes) {
        std::vector<Piece> pieces;
        std::optional<Statement::Leaves> leavesAtEntry;
        for (const Node& node : nodes) {
            if (node.kind != Node::Kind::Repeat) calls(node, pieces);
            const Statement& step = program_.statements[node.step];
            if (node.kind == Node::Kind::Simple && step.kind == Statement::Kind::Jump &&
                step.leaves != Statement::Leaves::None) {
                const auto before = std::find_if(pieces.rbegin(), pieces.rend(),
                                                 [](const Piece& piece) { return piece.entry; });
                if (before == pieces.rend()) {
                    if (!leavesAtEntry) leavesAtEntry = step.leaves;
                    continue;
                }
                for (Piece::Exit& exit : before->exits)
                    before->escapes.push_back({std::move(exit), step.leaves});
                before->exits.clear();
                continue;
            }
            pieces.push_back(statement(node));
        }
        Piece whole = stack(std::move(pieces));
        whole.leavesAtEntry = leavesAtEntry;
        return whole;
    }

    // The calls a statement's expressions wait for, one block each, before it.
    void calls(const Node& node, std::vector<Piece>& pieces) {
        for (std::size_t at = node.calls; at < node.step; ++at) pieces.push_back(simple(at));
    }

    // A statement, a whole if or loop with what it holds.
    Piece statement(const Node& node) {
        const std::size_t at = node.step;
        const Statement& statement = program_.statements[at];
        switch (node.kind) {
            case Node::Kind::Simple:
                return simple(at);
            case Node::Kind::If:
                return branch(at, node.body, node.otherwise);
            case Node::Kind::While:
                return loop(BlockShape::Decision, statement.condition, {at}, node.body);
            case Node::Kind::For:
                return loop(BlockShape::Preparation, node.header, {at, at + 1, node.next},
                            node.body);
            case Node::Kind::Repeat:
                return repeatLoop(node);
            case Node::Kind::Case:
                return choice(node);
        }
        return empty();
    }

    // One step's block: a call's, a read's or a write's, an assignment's; none for an exit, a
    // break, a continue or a halt.
    Piece simple(std::size_t at) {
        const Statement& statement = program_.statements[at];
        if (statement.kind == Statement::Kind::Jump) return empty();
        const BlockShape shape = statement.kind == Statement::Kind::Assign ? BlockShape::Process
                                 : statement.kind == Statement::Kind::Call ? BlockShape::Subroutine
                                                                           : BlockShape::Data;
        return single(shape, statement.kind == Statement::Kind::Wait ? "readln" : statement.text,
                      {at}, statement.line);
    }

    std::size_t addBlock(BlockShape shape, std::string text, std::vector<std::size_t> statements,
                         std::int32_t line) {
        FlowBlock block{shape, std::move(text), std::move(statements), line, std::nullopt};
        const std::int32_t textWidth = metrics_.textWidth(block.text);
        const std::int32_t lineHeight = metrics_.lineHeight;
        block.height = lineHeight + 2 * pad_;
        switch (shape) {
            case BlockShape::Terminator:
            case BlockShape::Process:
                block.width = textWidth + 4 * pad_;
                break;
            case BlockShape::Subroutine:
                block.width = textWidth + 4 * pad_ + 2 * subroutineInset(block);
                break;
            case BlockShape::Data:
            case BlockShape::Preparation:
                // Room for the slanted or pointed sides.
                block.width = textWidth + 4 * pad_ + block.height;
                break;
            case BlockShape::Decision:
                // The text's box fits inside the diamond: a third of its half-height, so two
                // thirds of its half-width.
                block.height = 2 * lineHeight + 2 * pad_;
                block.width = textWidth * 3 / 2 + 4 * pad_;
                break;
        }
        block.width = std::max(block.width, 3 * lineHeight);
        const std::size_t index = chart_.blocks.size();
        for (const std::size_t statement : block.statements) chart_.blockOf[statement] = index;
        if (shape == BlockShape::Decision || shape == BlockShape::Preparation) {
            const std::size_t decision = block.statements[shape == BlockShape::Preparation ? 1 : 0];
            block.loop = program_.statements[decision].loop;
        }
        block.x = -block.width / 2;
        chart_.blocks.push_back(std::move(block));
        return index;
    }

    Piece begin() const {
        Piece piece;
        piece.blocksBegin = chart_.blocks.size();
        piece.waysBegin = chart_.ways.size();
        return piece;
    }

    void finish(Piece& piece) const {
        piece.blocksEnd = chart_.blocks.size();
        piece.waysEnd = chart_.ways.size();
    }

    Piece empty() {
        Piece piece = begin();
        finish(piece);
        return piece;
    }

    Piece single(BlockShape shape, std::string text, std::vector<std::size_t> statements,
                 std::int32_t line) {
        Piece piece = begin();
        const std::size_t block = addBlock(shape, std::move(text), std::move(statements), line);
        const FlowBlock& made = chart_.blocks[block];
        piece.left = made.width / 2;
        piece.right = made.width - made.width / 2;
        piece.height = made.height;
        piece.entry = block;
        piece.exits.push_back({block, std::nullopt, {{0, made.height}}});
        finish(piece);
        return piece;
    }

    // Pieces one below another, each way out of one ending at the next.
    Piece stack(std::vector<Piece> pieces) {
        Piece whole = begin();
        pieces.erase(std::remove_if(pieces.begin(), pieces.end(),
                                    [](const Piece& piece) { return !piece.entry; }),
                     pieces.end());
        if (pieces.empty()) {
            finish(whole);
            return whole;
        }
        whole.blocksBegin = pieces.front().blocksBegin;
        whole.waysBegin = pieces.front().waysBegin;
        std::int32_t y = 0;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            Piece& piece = pieces[i];
            if (i > 0) y += gap_;
            shift(piece, 0, y);
            if (i > 0) end(std::move(pieces[i - 1].exits), *piece.entry, {0, y + piece.entryTop});
            whole.left = std::max(whole.left, piece.left);
            whole.right = std::max(whole.right, piece.right);
            y += piece.height;
        }
        whole.height = y;
        whole.entry = pieces.front().entry;
        whole.entryTop = pieces.front().entryTop;
        whole.exits = std::move(pieces.back().exits);
        for (Piece& piece : pieces)
            for (Piece::Escape& escape : piece.escapes) whole.escapes.push_back(std::move(escape));
        finish(whole);
        return whole;
    }

    // Ends ways out at a block, their arrows at a point.
    void end(std::vector<Piece::Exit> exits, std::size_t to, FlowPoint at) {
        for (Piece::Exit& exit : exits) {
            exit.points.push_back(at);
            chart_.ways.push_back({exit.from, to, exit.when, std::move(exit.points), exit.way,
                                   std::move(exit.label)});
        }
    }

    void shift(Piece& piece, std::int32_t dx, std::int32_t dy) {
        for (std::size_t i = piece.blocksBegin; i < piece.blocksEnd; ++i) {
            chart_.blocks[i].x += dx;
            chart_.blocks[i].y += dy;
        }
        for (std::size_t i = piece.waysBegin; i < piece.waysEnd; ++i)
            for (FlowPoint& point : chart_.ways[i].points) point = {point.x + dx, point.y + dy};
        for (Piece::Exit& exit : piece.exits)
            for (FlowPoint& point : exit.points) point = {point.x + dx, point.y + dy};
        for (Piece::Escape& escape : piece.escapes)
            for (FlowPoint& point : escape.exit.points) point = {point.x + dx, point.y + dy};
    }

    // Where a jump's way goes from its statement: a continue in a while or a for back on the
    // left, every other down the right.
    bool goesRight(Statement::Leaves leaves) const {
        return leaves != Statement::Leaves::Pass || (!repeats_.empty() && repeats_.back());
    }
    bool escapesRight(const Piece& piece) const {
        return (piece.leavesAtEntry && goesRight(*piece.leavesAtEntry)) ||
               std::any_of(
                   piece.escapes.begin(), piece.escapes.end(),
                   [this](const Piece::Escape& escape) { return goesRight(escape.leaves); });
    }

    // The way into a part of a piece: to the part's first block, its arrow at a point; where
    // the part has none, one of the piece's escapes where the part begins with a jump, else a
    // way on past it, among passing. The part's escapes are the piece's.
    void enter(Piece& part, Piece& piece, Piece::Exit in, FlowPoint at,
               std::vector<Piece::Exit>& passing) {
        if (part.entry)
            end({std::move(in)}, *part.entry, at);
        else if (part.leavesAtEntry)
            piece.escapes.push_back({std::move(in), *part.leavesAtEntry});
        else
            passing.push_back(std::move(in));
        for (Piece::Escape& escape : part.escapes) piece.escapes.push_back(std::move(escape));
    }

    // An if: the condition, then (yes) on the left and else (no) on the right, side by side,
    // their ways joined below it.
    Piece branch(std::size_t at, const std::vector<Node>& then,
                 const std::vector<Node>& otherwise) {
        Piece piece = begin();
        const Statement& statement = program_.statements[at];
        const std::size_t decision =
            addBlock(BlockShape::Decision, statement.condition, {at}, statement.line);
        const std::int32_t width = chart_.blocks[decision].width;
        const std::int32_t height = chart_.blocks[decision].height;
        Piece yes = sequence(then);
        Piece no = sequence(otherwise);
        // A way that leaves its loop or routine on the right goes on the right, "да" there.
        const bool swapped = escapesRight(yes) && !escapesRight(no);
        Piece& left = swapped ? no : yes;
        Piece& right = swapped ? yes : no;
        const std::int32_t leftX = -std::max(width / 2 + margin_, left.right + gap_ / 2);
        const std::int32_t rightX = std::max(width / 2 + margin_, right.left + gap_ / 2);
        const std::int32_t top = height + gap_;
        shift(left, leftX, top);
        shift(right, rightX, top);
        const std::int32_t join = top + std::max(left.height, right.height) + gap_ / 2;
        for (auto [side, x, when] :
             {std::tuple(&left, leftX, !swapped), std::tuple(&right, rightX, swapped)}) {
            std::vector<FlowPoint> out{{x < 0 ? -width / 2 : width - width / 2, height / 2},
                                       {x, height / 2}};
            enter(*side, piece, {decision, when, std::move(out)}, {x, top + side->entryTop},
                  side->exits);
            for (Piece::Exit& exit : side->exits) {
                exit.points.push_back({x, join});
                exit.points.push_back({0, join});
                piece.exits.push_back(std::move(exit));
            }
        }
        piece.left = std::max(width / 2, -leftX + (left.entry ? left.left : 0));
        piece.right = std::max(width - width / 2, rightX + (right.entry ? right.right : 0));
        piece.height = join;
        piece.entry = decision;
        finish(piece);
        return piece;
    }

    // A case: the selector, and its ways side by side below it, left to right as written, each
    // under its labels; one labelled "иначе" where the case has no else, for no label holding
    // the value; their ways joined below.
    Piece choice(const Node& node) {
        Piece piece = begin();
        const Statement& statement = program_.statements[node.step];
        const std::size_t decision =
            addBlock(BlockShape::Decision, statement.condition, {node.step}, statement.line);
        const std::int32_t width = chart_.blocks[decision].width;
        const std::int32_t height = chart_.blocks[decision].height;
        std::vector<Piece> ways;
        std::vector<std::string> labels;
        for (const Node::Way& way : node.ways) {
            ways.push_back(sequence(way.body));
            labels.push_back(way.labels);
        }
        if (!node.hasElse) {
            ways.push_back(empty());
            labels.push_back("иначе");
        }
        const std::int32_t busY = height + gap_ / 2;
        const std::int32_t top = busY + gap_;
        const std::int32_t space = std::max(metrics_.lineHeight / 4, 2);
        std::vector<std::int32_t> xs;
        std::int32_t x = 0;
        std::int32_t lowest = 0;
        for (std::size_t k = 0; k < ways.size(); ++k) {
            const Piece& way = ways[k];
            if (k > 0) x += gap_;
            x += way.entry ? way.left : 0;
            xs.push_back(x);
            x += std::max(way.entry ? way.right : 0, space + metrics_.textWidth(labels[k]) + space);
            lowest = std::max(lowest, way.entry ? way.height : 0);
        }
        // Centred under the decision.
        const std::int32_t centre = (xs.front() + xs.back()) / 2;
        for (std::int32_t& at : xs) at -= centre;
        const std::int32_t join = top + lowest + gap_ / 2;
        for (std::size_t k = 0; k < ways.size(); ++k) {
            Piece& way = ways[k];
            shift(way, xs[k], top);
            Piece::Exit out{
                decision, std::nullopt, {{0, height}, {0, busY}, {xs[k], busY}}, k, labels[k]};
            enter(way, piece, std::move(out), {xs[k], top + way.entryTop}, way.exits);
            for (Piece::Exit& exit : way.exits) {
                exit.points.push_back({xs[k], join});
                exit.points.push_back({0, join});
                piece.exits.push_back(std::move(exit));
            }
        }
        piece.left =
            std::max(width / 2, -xs.front() + (ways.front().entry ? ways.front().left : 0));
        piece.right = std::max(width - width / 2, x - centre);
        piece.height = join;
        piece.entry = decision;
        finish(piece);
        return piece;
    }

    // A while's or a for's loop: the head, the body below it (yes), the way back on the left
    // into the head, the way out (no) on the right.
    Piece loop(BlockShape shape, std::string text, std::vector<std::size_t> statements,
               const std::vector<Node>& nodes) {
        Piece piece = begin();
        const std::int32_t line = program_.statements[statements[0]].line;
        const std::size_t head = addBlock(shape, std::move(text), std::move(statements), line);
        FlowBlock& made = chart_.blocks[head];
        const std::int32_t width = made.width, height = made.height;
        const std::int32_t top = gap_ / 2;  // room for the way back to come in above the head
        made.y = top;
        repeats_.push_back(false);
        Piece body = sequence(nodes);
        repeats_.pop_back();
        const std::int32_t bodyTop = top + height + gap_;
        shift(body, 0, bodyTop);
        std::vector<Piece::Exit> back = std::move(body.exits);
        enter(body, piece, {head, true, {{0, top + height}}}, {0, bodyTop + body.entryTop}, back);
        const std::int32_t backY = (body.entry ? bodyTop + body.height : top + height) + gap_ / 2;
        const std::int32_t leftX = -(std::max(width / 2, body.left) + margin_);
        const std::int32_t rightX = std::max(width - width / 2, body.right) + margin_;
        const std::int32_t outY = backY + gap_ / 2;
        for (Piece::Exit& exit : back)
            for (const FlowPoint point : {FlowPoint{0, backY}, FlowPoint{leftX, backY},
                                          FlowPoint{leftX, 0}, FlowPoint{0, 0}})
                exit.points.push_back(point);
        end(std::move(back), head, {0, top});
        piece.exits.push_back({head,
                               false,
                               {{width - width / 2, top + height / 2},
                                {rightX, top + height / 2},
                                {rightX, outY},
                                {0, outY}}});
        // A continue joins the way back on the left, a break the way out on the right.
        leaveLoop(piece, {head, leftX, 0, top}, rightX, outY);
        piece.left = -leftX;
        piece.right = rightX;
        piece.height = outY;
        piece.entry = head;
        piece.entryTop = top;
        finish(piece);
        return piece;
    }

    // Where a continue goes on: into a block from above, first along a rail beside the loop
    // (x), then across to the axis (at y).
    struct Continued {
        std::size_t block;
        std::int32_t x, y, top;
    };

    // The loop's breaks and continues, among the piece's escapes: a break along the rail on
    // the right (x) down to the loop's way out (at y), a continue as continued says; the rest
    // stay escapes, for the routine.
    void leaveLoop(Piece& piece, const Continued& continued, std::int32_t x, std::int32_t y) {
        std::vector<Piece::Escape> kept;
        for (Piece::Escape& escape : piece.escapes) {
            std::vector<FlowPoint>& points = escape.exit.points;
            const std::int32_t from = points.back().y;
            if (escape.leaves == Statement::Leaves::Loop) {
                points.insert(points.end(), {{x, from}, {x, y}, {0, y}});
                piece.exits.push_back(std::move(escape.exit));
            } else if (escape.leaves == Statement::Leaves::Pass) {
                points.insert(points.end(),
                              {{continued.x, from}, {continued.x, continued.y}, {0, continued.y}});
                end({std::move(escape.exit)}, continued.block, {0, continued.top});
            } else {
                kept.push_back(std::move(escape));
            }
        }
        piece.escapes = std::move(kept);
    }

    // A repeat: the body, the condition below it; false (no) goes back on the left to the
    // body's top, true (yes) on down; a break down the right to below it, a continue down the
    // right into the condition.
    Piece repeatLoop(const Node& node) {
        Piece piece = begin();
        const std::int32_t top = gap_ / 2;
        repeats_.push_back(true);
        std::vector<Piece> pieces{sequence(node.body)};
        repeats_.pop_back();
        calls(node, pieces);
        Piece body = stack(std::move(pieces));
        const std::size_t decisionAt = node.step;
        shift(body, 0, top);
        const Statement& statement = program_.statements[decisionAt];
        const std::size_t decision =
            addBlock(BlockShape::Decision, statement.condition, {decisionAt}, statement.line);
        FlowBlock& made = chart_.blocks[decision];
        const std::int32_t width = made.width, height = made.height;
        made.y = body.entry ? top + body.height + gap_ : top;
        const std::int32_t decisionY = made.y;
        if (body.entry) end(std::move(body.exits), decision, {0, decisionY});
        const std::int32_t leftX = -(std::max(width / 2, body.left) + margin_);
        end({{decision,
              false,
              {{-width / 2, decisionY + height / 2},
               {leftX, decisionY + height / 2},
               {leftX, 0},
               {0, 0}}}},
            body.entry ? *body.entry : decision, {0, top});
        piece.exits.push_back({decision, true, {{0, decisionY + height}}});
        piece.escapes = std::move(body.escapes);
        piece.left = -leftX;
        piece.right = std::max(width - width / 2, body.right);
        piece.height = decisionY + height;
        const auto leaving = [&](Statement::Leaves leaves) {
            return std::any_of(
                piece.escapes.begin(), piece.escapes.end(),
                [leaves](const Piece::Escape& escape) { return escape.leaves == leaves; });
        };
        const bool continues = leaving(Statement::Leaves::Pass);
        const bool breaks = leaving(Statement::Leaves::Loop);
        if (continues || breaks) {
            // Each on its own rail: a continue's goes into the condition, a break's past it.
            const std::int32_t continueX = piece.right + margin_;
            const std::int32_t breakX = continues ? continueX + margin_ : continueX;
            const std::int32_t outY = piece.height + gap_ / 2;
            if (breaks) piece.exits.back().points.push_back({0, outY});
            leaveLoop(piece, {decision, continueX, decisionY - gap_ / 2, decisionY}, breakX, outY);
            piece.right = breaks ? breakX : continueX;
            if (breaks) piece.height = outY;
        }
        piece.entry = body.entry ? *body.entry : decision;
        piece.entryTop = top;
        finish(piece);
        return piece;
    }

    const Program& program_;
    const FlowMetrics& metrics_;
    const std::int32_t pad_, gap_, margin_;
    Flowchart chart_;
    // The loops around the statements being drawn, innermost last: whether each is a repeat.
    std::vector<bool> repeats_;
};

}  // namespace

Flowchart drawFlowchart(const Program& program, const FlowMetrics& metrics,
                        std::optional<std::size_t> routine) {
    return Builder(program, metrics).build(routine);
}

Flowchart drawAllFlowcharts(const Program& program, const FlowMetrics& metrics) {
    Flowchart all = drawFlowchart(program, metrics);
    for (std::size_t routine = 0; routine < program.routines.size(); ++routine) {
        const Flowchart chart = drawFlowchart(program, metrics, routine);
        const std::int32_t dx = all.width;
        const std::size_t first = all.blocks.size();
        for (FlowBlock block : chart.blocks) {
            block.x += dx;
            all.blocks.push_back(std::move(block));
        }
        for (FlowWay way : chart.ways) {
            way.from += first;
            way.to += first;
            for (FlowPoint& point : way.points) point.x += dx;
            all.ways.push_back(std::move(way));
        }
        for (std::size_t at = 0; at < chart.blockOf.size(); ++at)
            if (chart.blockOf[at]) all.blockOf[at] = *chart.blockOf[at] + first;
        all.width += chart.width;
        all.height = std::max(all.height, chart.height);
    }
    return all;
}

std::optional<std::size_t> routineAt(const Program& program, std::size_t position) {
    for (std::size_t routine = 0; routine < program.routines.size(); ++routine)
        if (position >= program.routines[routine].entry &&
            position <= program.routines[routine].finish)
            return routine;
    return std::nullopt;
}

}  // namespace swapdemo
