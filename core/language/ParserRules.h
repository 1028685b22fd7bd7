#pragma once

// The parser's insides, shared by its parts: the declarations, the statements and the
// expressions each have a file of their own. Only language/Parser.h is for the rest of the core.

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "language/ExpressionTree.h"
#include "language/Lexer.h"
#include "language/Program.h"
#include "language/Scopes.h"

namespace swapdemo::pascal {

inline constexpr std::int64_t largestInteger = 2147483647;
// A variable's name is its cell's caption: no longer than this.
inline constexpr std::size_t longestVariableName = 16;
// Parentheses and signs nested deeper than this are refused rather than followed.
inline constexpr int deepestNesting = 64;
// An enumeration has at most this many values.
inline constexpr std::size_t maxEnumerated = 256;

bool among(std::string_view word, std::initializer_list<std::string_view> words);

// Why a word of full Pascal is not part of the subset; empty for a word that is.
std::string outsideSubset(std::string_view word);

// A procedure of crt's, readkey among them.
bool isScreenProcedure(std::string_view word);

// Words that cannot name a variable: Pascal's reserved words, and the names the subset gives a
// meaning of its own. Pascal's other standard names (length, dec, real…) can.
bool isReserved(std::string_view word);

// A misspelt word: at most two letters added, dropped, changed or swapped.
bool looksLike(std::string_view word, std::string_view meant);

std::string found(const Token& token);

// What a value of a type is called in a refusal: "число", "условие", "символ", "строка".
std::string kindOf(Type type);

// Runs of blanks and line ends outside strings as one blank, as the text of a statement is said
// and shown.
std::string oneLine(std::string_view text);

std::string trimmed(std::string_view text);

// "\r\n" and "\r" as "\n".
std::string withLineFeeds(std::string_view text);

std::vector<std::string> linesOf(const std::string& text);

// A type as a declaration names it: a simple one, or an array of one.
// The values of an integer type by its name, integer's and longint's the whole 32 bits; none for
// a word that names no integer type.
std::optional<IntegerRange> integerTypeRange(std::string_view name);

struct DeclaredType {
    Type type = Type::Integer;
    std::optional<ArrayShape> shape;
    std::optional<IntegerRange> range;  // byte's, shortint's, smallint's, word's
};

// An operand of an operator is of the kind it works with: numbers (integer or real), integers
// only, conditions, what has an order number (integers, characters, conditions), what steps to
// the next (integers and characters), or text (strings and characters).
enum class Operands { Numbers, Integers, Conditions, Ordinals, Steps, Texts };

// A standard function: what each operand is, the type it gives (none: its operands', a real
// where one of them is), and the unit it comes from (none: the system unit's).
struct StandardFunction {
    std::string_view name;
    Operation op;
    std::initializer_list<Operands> takes;
    std::optional<Type> gives;
    std::string_view unit = {};
};

// abs, sqr, sqrt… pos: the standard functions of one or more operands, random aside.
std::span<const StandardFunction> standardFunctions();

// left op right as one chain of operations, the right in brackets where it is a chain of its
// own: x * (a + b).
ExpressionNode joinedWith(ExpressionNode left, Operation op, const Token& sign,
                          ExpressionNode right);

// Why a constant's value is not worked out, as a refusal says it: "деление на ноль".
std::string whyNotWorkedOut(const Program& program, const Outcome& failure);

// Why a variable may have no value where it is read: it may get one from a caller or a call, and
// the run checks it there.
inline const std::string mayBeSet = "может получить значение при вызове";
// A for's counter after its loop: refused wherever it is read.
inline const std::string counterAfterLoop =
    "читается после цикла for, а после цикла значение счётчика не определено";

class Parser {
public:
    explicit Parser(std::string_view text);
    Program program();

private:
    [[noreturn]] static void fail(const Token& at, std::string message);
    // A statement one level deeper inside another: too deep is refused.
    struct Deeper {
        int& nesting;
        Deeper(int& counter, const Token& at) : nesting(++counter) {
            if (nesting > deepestNesting) fail(at, "операторы вложены слишком глубоко");
        }
        ~Deeper() { --nesting; }
    };
    // Where something expected was not found: at the token found, or, when that is on a later
    // line, just after the token before it, where the missing ";" belongs.
    [[noreturn]] void failExpected(const std::string& expected) const;
    bool isWord(std::string_view word) const;
    bool isSymbol(std::string_view symbol) const;
    Token take();
    // The token after the current one; the end of the text where none can be read.
    Token peek() const;
    void expectWord(std::string_view word);
    void expectSymbol(std::string_view symbol);
    // A word of full Pascal that the subset lacks is refused as such.
    void refuseOutsideSubset() const;
    // program name; or program name(input, output); the list is accepted and left unused.
    void header();
    // uses math, sysutils; the units whose functions the program may call.
    void units();
    // The program names the unit in its uses.
    bool usesUnit(std::string_view unit) const;
    // A name of a unit's refused where the program does not name the unit in its uses: what
    // says what it is, "функция".
    void requireUnit(const Token& at, std::string_view what, std::string_view unit) const;
    // The program's name is none of its globals', constants' or types'.
    void refuseProgramName(const Token& name) const;
    // None, or "var" and one declaration line or more. A name that a declaration does not
    // follow ends them: "begin" misspelt, or a statement where "begin" is missing.
    void declarations();
    // The current name is declared: a "," or ":" comes after it.
    bool declarationFollows() const;
    void expectBegin();
    // a, b, c: integer; any type: integer, longint, real, boolean, char or string, or an array
    // of one; one name with the value it starts with, k: integer = 0. typedConstant: a line of
    // a const section, const limit: integer = 10, a variable with its value, which it must have.
    void declarationLine(bool typedConstant = false);
    // array[low..high] of, after the names it declares (so many): the bounds, integers or
    // characters, literals or constants.
    ArrayShape arrayBounds(std::size_t names);
    // The arrays declared so far and so many more of the shape hold at most maxElements.
    void checkSize(const ArrayShape& shape, std::size_t names, const Token& at);
    // low..high of an array's index, or of a range type: its type, low and high as ordinals,
    // and which of the program's enumerations its values are of (-1: none).
    std::tuple<Type, std::int32_t, std::int32_t, std::int32_t> indexRange(bool ofArray);
    // The type being read is a range: a number, a character or a constant, then "..".
    bool startsRange() const;
    Value bound(bool ofArray);
    // Every variable declared: the arrays' elements get their cells, after the variables'.
    void finishDeclarations();
    // const n = 5; g = 9.8; the value a number with its sign at most, true or false.
    void constants();
    // type TArr = array[1..10] of integer; Name = integer
    void typeSection();
    // A type after ":": integer, longint, real, boolean, char, string, a name of the type
    // section; an array of one where a variable's is (arrays: for so many names).
    DeclaredType declaredType(bool parameter, std::size_t arrays);
    Token variableName();
    // Where a type is expected: a pointer, refused by name.
    void refuseOutsideTypes() const;
    // set of char, of byte, of a range within 0..255, after declared's array bounds, if any
    // (language/ParseSets.cpp, with the sets in expressions and include and exclude).
    DeclaredType setType(DeclaredType declared);
    // (red, green, blue): an enumeration, its values constants of the program; their range.
    IntegerRange enumeration();
    // The variable of a name the current scope sees: its routine's, the enclosing routines',
    // then the program's; "result" in a function's body its result.
    // Inside with p do, p's fields before them.
    std::optional<Cell> variable(std::string_view name) const {
        if (const WithRecord* with = withField(name)) return with->cell;
        return scopes_.variable(name, program_.routines);
    }
    // The record of a with under way, p or pupils[i], whose fields its statement names alone.
    struct WithRecord {
        Cell cell = 0;
        std::optional<ExpressionNode> row;  // pupils[i]'s index, worked out at each field
        std::vector<Cell> reads;            // the variables that index reads
        std::string written;                // as written: "pupils[i]"
        std::string inside;  // of a record inside it, with p.born: its fields' keys' start
    };
    // The innermost with under way whose record has a field of the name.
    const WithRecord* withField(std::string_view name) const;
    // with p do statement, with pupils[i], q do statement: the statement, its fields named
    // alone.
    void withStatement();
    // Inside with pupils[i], the variables of i keep their values: a change is refused at its
    // name.
    void refuseWithIndex(Cell cell, const Token& name) const;
    // record name: string; mark: 1..5 end, after "record": the type, among the program's records.
    std::int32_t recordType();
    // A field of a name into a record's fields; a record's or an array's, as the simple fields
    // it holds.
    void addField(RecordType& record, const Token& name, const DeclaredType& field) const;
    // The field the name taken and what follows it name in a record written of: a literal of
    // its place, or the FieldIndex of an array field's element, born.day, marks[i].
    ExpressionNode readField(const RecordType& record, const std::string& of, Cell cell,
                             const Token& name, const std::string& inside = {});

    // procedure Name(parameters); or function Name(parameters): type; then forward; or its
    // declarations and its body, up to "end;".
    void routine();
    // (a, b: integer; var c: real; const s: string) into the routine's first variables.
    void parameters(Routine& routine);
    // A routine's name the current scope sees, the innermost first.
    std::optional<std::size_t> routineNamed(std::string_view name) const {
        return scopes_.routine(name, program_.routines);
    }
    Routine& currentRoutine() { return program_.routines[scopes_.current().routine]; }
    bool inRoutine() const { return scopes_.inRoutine(); }
    // A new store of the current scope: a for's last value or a call's result.
    Cell newStore();
    // The routine's locals are all declared: its result's slot, its elements' slots.
    void finishLocals(Routine& routine);
    // The routine's body, "begin" to "end;", its code kept aside and a return at its end.
    void routineBody(std::size_t routine);
    // A call of the routine, its name the current token: its arguments, each an operand.
    ExpressionNode readCall(std::size_t routine);
    // The argument of a var parameter or an array: a variable or an element, as written.
    ExpressionNode readVariableArgument(std::size_t routine, std::size_t parameter);
    // The checked call's arguments into the call.
    void callArguments(const ExpressionNode& node, Statement& call);
    // A function's call in an expression: a step of its own before the statement, whose result
    // the expression reads from a temporary.
    void functionCall(const ExpressionNode& node, Expression& out);
    // A procedure's (or a function's) call as a statement.
    void procedureCall(Statement& statement);
    // exit: to the routine's end, or the program's.
    void exitStatement(Statement& statement);
    // break, continue: out of the innermost loop, on to its next pass.
    void loopJump(Statement& statement);
    // halt, halt(n): the program ends here.
    void halt(Statement& statement);
    // After a call, whatever had no value may have got one.
    void afterCall();
    // A name the scope does not see: a local of a routine, or a routine declared later.
    [[noreturn]] void unknownName(const Token& name, const std::string& otherwise) const;
    // A name read or assigned as a variable that none is: unknownName's reasons, else that it is
    // not declared.
    [[noreturn]] void undeclaredVariable(const Token& name) const;
    // The routines' code after the main program's, jumps and loops moved with it; the
    // elements' and the generator's cells as the finished declarations give them.
    void placeRoutines();
    // A variable is read: refused where no way through the program gives it a value first;
    // inside a loop, only once the loop ends without giving it one.
    void checkRead(Cell cell, const Token& at);
    std::size_t tracking(Cell cell) const;
    // A loop's body ends: its reads of variables it gave a value are fine.
    void settleReads();
    // The program's statements up to its "end.", then the end itself.
    void statements();
    // statement {; statement}, up to the closing word, "end" or "until", which it leaves in
    // place.
    void sequence(std::string_view closing = "end");
    // Reads statements, as read does, into a sequence of their own: an if's way, a loop's body,
    // a routine's.
    template <typename Read>
    std::vector<StatementNode> nested(Read read) {
        std::vector<StatementNode> nodes;
        struct Restore {
            std::vector<StatementNode>*& at;
            std::vector<StatementNode>* was;
            ~Restore() { at = was; }
        } restore{nodes_, std::exchange(nodes_, &nodes)};
        read();
        return nodes;
    }
    void finish(Statement& statement, const Token& first) const;
    void statement();
    // if condition then statement [else statement]: a branch step, the statement under then,
    // and under else. A variable has a value after the if where both ways give it one.
    void branch();
    // After two ways: a variable has a value where both gave it one; where one did, it may have
    // one, which the run checks where it is read; a for's counter after its loop on either way
    // is refused where it is read.
    void join(const std::vector<std::optional<std::string>>& afterTrue,
              const std::vector<std::optional<std::string>>& afterFalse);
    // A loop's decision at a header (or at until), registered as the program's next loop.
    std::size_t addLoop(Statement& decision, std::int32_t line, bool decidesAfter);
    // for v := first to|downto last do statement: the counter's start, which keeps the last
    // value; the decision before each pass; the counter's next value; the body.
    void forLoop();
    // while condition do statement: the decision before each pass, the body.
    void whileLoop();
    // The statement of a while's or a for's body into the loop's node, with its lines.
    void loopBody(StatementNode& node);
    // After a loop: a variable given its value only in the body may have none, as when the
    // body never runs.
    void endLoop(const std::vector<std::optional<std::string>>& before);
    // repeat statements until condition: the body, then the decision.
    void repeatLoop();
    // case selector of labels: statement; … [else statements] end: the selection, then each
    // way. A variable has a value after it where every way gives it one, and an else does.
    void caseStatement();
    // One label of a case's way, a constant or a range of them, of the selector's type: its
    // values as ordinals, none of them another label's.
    Statement::Choice caseLabel(Type selector, const std::vector<Statement::Choice>& taken);
    // The counter of a for under way is no variable to give a value to.
    void refuseCounter(Cell cell) const;
    [[noreturn]] void unknownStatement();
    // A const parameter is neither assigned nor given to a var parameter: refused at its name.
    void refuseConstParameter(Cell cell, const Token& name) const;
    // The name is a constant, which nothing can change.
    [[noreturn]] void refuseConstant(const Token& name) const;
    // v := expression; a[i] := expression; a := b, a whole array of the same shape; v += e,
    // v -= e, v *= e, v /= e.
    void assignment(Statement& statement);
    // The variable, element or character an assignment changes, from its name: false where it
    // is a whole array's or record's, which wholeArray has read the copy of.
    bool assignmentTarget(Statement& statement);
    // Where the parser stands, to read a part again: a compound assignment's target as the
    // value it reads.
    struct Position {
        Lexer lexer;
        Token current;
        Token previous;
    };
    Position position() const { return {lexer_, current_, previous_}; }
    void restore(const Position& at) {
        lexer_ = at.lexer;
        current_ = at.current;
        previous_ = at.previous;
    }
    // The target read from start as an expression, with no call in it, which would be made
    // twice.
    ExpressionNode targetRead(const Position& start);
    // The value given the target: what the expression value makes of it, checked as an
    // assignment's; the target has its value from here on.
    void assignedValue(Statement& statement, ExpressionNode value, const Token& at);
    // inc(x), inc(x, n), dec(x), dec(x, n): x := x + n, its successor for a character or an
    // enumeration's value.
    void stepProcedure(Statement& statement);
    // The variable the current name changes where a procedure gives it a value: none for a
    // whole array or record, or a name of no variable (a constant's refused).
    std::optional<Cell> changedVariable() const;
    // str(x, s), str(x:w:d, s): s := x as write writes it.
    void strProcedure(Statement& statement);
    // val(s, x, code): two steps of the line, x := the number s writes, code := where it goes
    // wrong.
    void valStatement();
    // := b after an array's or a record's name, or a row's, m[i]: b an array (a record, a row)
    // of the same shape.
    void wholeArray(Statement& statement, const Token& name);
    // randomize: the generator's state from the clock.
    void randomize(Statement& statement);
    // The parser's part of crt (ParseScreen.cpp). A procedure of the unit's as a statement:
    // clrscr, gotoxy(x, y), delay(ms)..., or readkey alone.
    void screenProcedure(Statement& statement);
    // c := readkey after the target and its :=, as a read of one key; false for another value.
    bool keyAssignment(Statement& statement);
    [[noreturn]] void refuseKeyInExpression(const Token& at) const;
    // keypressed, wherex, wherey in an expression; none for another word.
    std::optional<ExpressionNode> readScreenFunction();
    // A colour's name, black to white and blink, as crt gives it; none without uses crt.
    std::optional<std::int32_t> colour(std::string_view name) const;
    // write(...), writeln(...), writeln
    void output(Statement& statement);
    // read(...), readln(...), readln
    void input(Statement& statement);
    // An expression of the type wanted, any where none is (a real takes an integer too); refused
    // where it begins.
    // enumeration: of the enumeration wanted, where a value of one is.
    Expression expression(std::optional<Type> wanted = std::nullopt, std::int32_t enumeration = -1);
    // An expression read, checked as one of the type wanted (at its first token) and laid out.
    Expression checkedExpression(ExpressionNode node, const Token& at, std::optional<Type> wanted,
                                 std::int32_t enumeration);
    // A standard function's call of one operand, as a procedure's statement makes it: inc(c)'s
    // succ(c), val's val(s).
    ExpressionNode standardCall(Operation op, const Token& at, ExpressionNode operand) const;
    // A value of an enumeration is of the one wanted: refused where it begins.
    void requireEnumeration(const Token& at, const ExpressionNode& node,
                            std::int32_t enumeration) const;
    // The enumeration of a literal's value; -1 for no enumeration's.
    std::int32_t enumerationOf(const Value& value) const;
    // A member known before the run, given to include or exclude or tested by in, is within the
    // set variable's range.
    void refuseOutsideSet(const Token& at, std::int32_t member, Cell set) const;
    // An expression read, checked and lowered into out; its type.
    Type relation(Expression& out);
    Type simpleExpression(Expression& out);
    Type lowered(ExpressionNode node, Expression& out);
    // An expression of literals and constants only, worked out as the program is read: its type,
    // and its value or the fault that stops it. A simple one stops before a comparison, as a
    // bound stops before "..".
    std::pair<Type, Outcome> constantExpression(bool simple);

    // Reading an expression's tree (language/ParseExpressions.cpp):
    ExpressionNode leaf(ExpressionNode::Kind kind, const Token& at) const;
    // The node's text ends with the token just taken.
    void ended(ExpressionNode& node) const;
    // A literal's node, read from at to the token just taken.
    ExpressionNode literal(Value value, const Token& at) const;
    static std::optional<Operation> comparison(const Token& token);
    // simple [comparison simple]: a comparison of two numbers is a condition.
    ExpressionNode readRelation();
    // x in [1, 3..5], the set of constants and ranges of them, as one operation.
    ExpressionNode constantMembership(ExpressionNode tested, ExpressionNode set);
    // [a, b..c]: a set built of the values and ranges.
    ExpressionNode readSet();
    // [] where a set of the type is wanted is one.
    static void adoptEmptySet(ExpressionNode& node, Type set);
    // [sign] term {(+|-|or) term}: a leading sign applies to the first term, as in Pascal.
    ExpressionNode readSimple();
    // factor {(*|div|mod|and) factor}
    ExpressionNode readTerm();
    ExpressionNode readFactor();
    ExpressionNode readName();
    // A standard function's call, the current name being one.
    std::optional<ExpressionNode> readStandard();
    // low(…) or high(…) of an array or a type, as a literal.
    ExpressionNode readLowOrHigh();
    // [i] after an array's name: the element; .name after a record's, pupils[i].name after an
    // array of records': the field, an element of the record's cells, the field's place its
    // last index, a literal. whole: a matrix's row, m[i], or an array of records' element,
    // pupils[i], may stand alone, an element with one index fewer.
    ExpressionNode readElement(const Token& variable, Cell array, bool whole = false);
    // The element is a matrix's row, or an array of records' whole element.
    bool isRow(const ExpressionNode& element) const;
    // The element that a statement assigns or reads, its last target: its indices, checked and
    // lowered; whether it is a whole row.
    bool elementTarget(Statement& statement, const Token& variable, Cell array, bool whole = false);

    // Checking its types (language/TypeCheck.cpp): the node's, set in it and in its operands.
    Type typeOf(ExpressionNode& node);
    Type chainType(ExpressionNode& chain);
    // The ordinal of a checked expression of literals only, worked out here; none for one that
    // reads a variable or calls a function, or whose working out fails.
    std::optional<std::int32_t> constantOrdinal(const ExpressionNode& node);
    // The type of a link's operation on the chain's value so far and its right operand.
    Type linkType(Type left, std::int32_t leftEnumeration, const ExpressionLink& link,
                  ExpressionNode& right);
    Type standardType(ExpressionNode& node);
    // An element's index is of its array's index type; one known before the run, within its
    // bounds.
    void checkIndex(ExpressionNode& element);
    // Each argument of a call is of its parameter's type; a var parameter's, a variable of the
    // very same type, and no const parameter.
    void checkArguments(ExpressionNode& call);
    // The type an expression beginning at a token has is the one wanted.
    static void require(const Token& at, Type found, Type wanted);
    void check(const Token& op, Type operand, Operands wanted) const;

    // Lowering it (language/ExpressionLowering.cpp): the checked tree in postfix order into out,
    // its reads checked against the variables given values so far.
    void lowerExpression(const ExpressionNode& node, Expression& out);
    // Between the operands of an and or an or, the left one from start: the node that skips the
    // right one where the left decides; its place. The calls in the right operand are made only
    // where it does not, until shortcutBeforeOperation.
    std::size_t shortcutAfterLeft(Expression& out, std::size_t start, bool orElse);
    void shortcutBeforeOperation(Expression& out, std::size_t shortcut);
    // The condition under which a function's call here is made: none outside right operands.
    std::optional<Expression> callGuard() const;
    // A string variable that has a value, to change in place: s of s[i] :=, delete or insert.
    Cell changedString();
    // delete(s, i, n) and insert(part, s, i) as what they assign to s.
    void stringProcedure(Statement& statement);
    // include(s, x) and exclude(s, x) as what they assign to s.
    void setProcedure(Statement& statement);

    // Text files (language/ParseFiles.cpp). The file of a name, input, output or a file
    // variable; none where a variable hides it.
    std::optional<std::size_t> fileNamed(std::string_view name) const;
    // The current token names a file as a read's or a write's first: read(f, x), writeln(f).
    bool startsFile() const;
    // The names just declared, of type text, are the program's files.
    void fileDeclaration(const std::vector<Token>& names);
    // assign(f, name), reset(f), rewrite(f), append(f), close(f).
    void fileProcedure(Statement& statement);
    // A program that gives its input a file reads every value from it: its reads are file
    // reads of the input.
    void readFromInputFile();

    std::string_view text_;
    std::string programName_;  // in lower case; empty for a program without its header
    Lexer lexer_;
    Token current_;
    Token previous_;
    Program program_;
    // The constants, their names in lower case, and their values.
    std::vector<std::pair<std::string, Value>> constants_;
    // The constant of a name, if it is one.
    const Value* constant(std::string_view name) const;
    // The type of the type section a name gives, if it gives one.
    const DeclaredType* typeNamed(std::string_view name) const {
        for (auto known = types_.rbegin(); known != types_.rend(); ++known)
            if (known->first == name) return &known->second;
        return nullptr;
    }
    // For each variable, none once every way here has given it a value; else why it has none:
    // empty when no way gave it one, else the rest of the refusal of a read ("может читаться
    // здесь без значения: она не получает его, если условие «x > 0» ложно").
    std::vector<std::optional<std::string>> missing_;
    // The cell of each entry of missing_: the program's variables, then the routines' being
    // declared.
    std::vector<Cell> tracked_;
    // The counters of the for loops under way, outermost first.
    std::vector<Cell> counters_;
    // The names seen where the parser stands: the routines being declared, the globals.
    Scopes scopes_;
    // Each routine's statements, set aside until the main program's end, and its loops.
    struct Code {
        std::vector<Statement> statements;
        std::vector<StatementNode> body;
        std::size_t firstLoop = 0;
        std::size_t endLoop = 0;
        bool given = false;  // its body, not only forward
    };
    std::vector<Code> code_;
    // Every name the text declares a routine with, in lower case: a call before its declaration
    // is told so.
    std::vector<std::string> declaredRoutines_;
    std::vector<std::pair<std::string, DeclaredType>> types_;
    // Reads inside loops of variables no way has given a value yet.
    struct PendingRead {
        std::size_t tracked;
        Token at;
        std::string message;
        int depth;
    };
    std::vector<PendingRead> pendingReads_;
    std::vector<std::string_view> units_;  // as uses names them, in lower case
    std::vector<WithRecord> withs_;
    bool readsFromFile_ = false;  // the program assigns its input a file
    int loopDepth_ = 0;
    // Where the statements being read go as written: the sequence they stand in.
    std::vector<StatementNode>* nodes_ = nullptr;
    int depth_ = 0;
    int nesting_ = 0;
    // The statement being read ends a case's way: a "; else" after it is the case's.
    bool endsCaseWay_ = false;
    // The number the next factor starts with follows a sign minus.
    bool afterMinus_ = false;
    // A constant's value is being read: only literals, constants and the operations on them.
    bool constantOnly_ = false;
    // The left operands of the ands and ors whose right operand is being read, outermost first:
    // each as a condition that leaves the right operand to be evaluated.
    std::vector<Expression> openRightOperands_;
};

}  // namespace swapdemo::pascal
