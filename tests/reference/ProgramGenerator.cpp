// Random programs of the Pascal subset, and input for them, for the comparison with Free Pascal.
// Each program is drawn from the grammar the parser takes: declarations, reads, assignments,
// writes with widths, if with and without else, for up and down, while and repeat, nested, with
// conditions of comparisons, and, or, not and odd. It keeps off what we do differently on
// purpose: every variable has a value before it is read, loops are bounded, a for's counter is
// read only inside its loop, widths stand only after numbers and Latin text, and an expression
// whose value could leave 32 bits only stands where Free Pascal's range checks catch it (the
// right side of an assignment, built of +, - and * over whole values). Beside the integers, some
// programs have a real, a boolean, a char and a string: reals from literals exact in a double and
// divisions by numbers other than zero, written with and without a format; characters and strings
// of Latin letters only, as Free Pascal counts a string's bytes where we count its characters,
// and an index only where the string has that character; and an array of five integers, its
// bounds from 1 or not, filled first, indexed only within its bounds, sometimes with a second
// array it is copied to whole. Many programs declare routines before the main begin: procedures
// with value, var and const parameters and locals, some named as globals they hide, calling the
// procedures before them; functions of value and const parameters, with their value given
// through the name or Result and read back through it, called inside expressions, conditions and
// each other's arguments; a function that recurses down to a base, and a procedure that writes a
// number's digits before and after it calls itself. Functions write nothing and change nothing
// outside themselves: Free Pascal does not promise to evaluate an expression's operands from the
// left, so a function with effects could print differently there for no fault of either side.
// Deterministic for a seed on every platform.
//
// Usage: swapdemo-generate-program SEED PROGRAM.pas INPUT.txt

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

// splitmix64: the same numbers from a seed everywhere.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // From lo to hi, both included.
    int between(int lo, int hi) { return lo + int(next() % std::uint64_t(hi - lo + 1)); }
    bool chance(int percent) { return between(1, 100) <= percent; }
    template <typename T>
    const T& pick(const std::vector<T>& items) {
        return items[next() % items.size()];
    }

private:
    std::uint64_t state_;
};

class Generator {
public:
    explicit Generator(std::uint64_t seed) : random_(seed) {}

    void write(std::ostream& program, std::ostream& input) {
        const std::vector<std::string> names{"a", "b", "c", "x", "y", "s", "n", "m", "k"};
        const int dataCount = random_.between(2, 4);
        for (int i = 0; i < dataCount; ++i) {
            std::string name;
            do name = random_.pick(names);
            while (declared(name));
            data_.push_back(name);
        }
        const int counterCount = random_.between(1, 2);
        counters_ = std::vector<std::string>{"i", "j"};
        counters_.resize(std::size_t(counterCount));
        busy_.assign(counters_.size(), false);

        record_ = random_.chance(35);
        enumeration_ = random_.chance(35);
        program << "program generated;\n";
        units_ = random_.chance(40);
        if (units_) program << "uses math, sysutils;\n";
        if (record_ || enumeration_) program << "type\n";
        if (record_)
            program << "  TSpot = record sx, sy: integer end;\n"
                       "  TPoint = record px, py: integer; tag: char; at: TSpot;\n"
                       "    hist: array[1..3] of integer end;\n";
        if (enumeration_) program << "  TDay = (mo, tu, we, th);\n";
        program << "var\n  ";
        for (const std::string& name : data_) program << name << ", ";
        for (std::size_t i = 0; i < counters_.size(); ++i)
            program << counters_[i] << (i + 1 < counters_.size() ? ", " : "");
        program << ": " << (random_.chance(50) ? "integer" : "longint") << ";\n";
        std::vector<std::string> declaredTyped;
        for (const auto& [name, type] : {std::pair{"r", "real"}, std::pair{"f", "boolean"},
                                         std::pair{"ch", "char"}, std::pair{"w", "string"}})
            if (random_.chance(40)) {
                declaredTyped.emplace_back(name);
                program << "  " << name << ": " << type << ";\n";
            }
        if (random_.chance(40)) {
            low_ = random_.between(-2, 1);
            copied_ = random_.chance(50);
            program << "  v" << (copied_ ? ", u" : "") << ": array[" << *low_ << ".." << *low_ + 4
                    << "] of integer;\n";
        }
        matrix_ = random_.chance(35);
        if (matrix_) program << "  g: array[1..2, 0..2] of integer;\n";
        if (record_) program << "  pt, qt: TPoint;\n  ps: array[1..3] of TPoint;\n";
        if (enumeration_) program << "  dy: TDay;\n";
        sets_ = random_.chance(35);
        if (sets_) program << "  st: set of byte;\n  sc: set of 'a'..'m';\n";
        files_ = random_.chance(30);
        if (files_) program << "  tf: text;\n  tl: string;\n";
        if (random_.chance(60)) routines(program);
        program << "begin\n";

        // Every data variable gets a value first: read, or assigned a literal.
        std::vector<std::string> read;
        for (const std::string& name : data_)
            if (random_.chance(60)) read.push_back(name);
        if (!read.empty()) {
            if (random_.chance(70)) line(program, "write('Введите числа: ');");
            std::string list;
            for (const std::string& name : read) {
                list += (list.empty() ? "" : ", ") + name;
                input << random_.pick(inputs_) << (random_.chance(70) ? " " : "\n");
            }
            input << '\n';
            line(program, std::string(random_.chance(80) ? "readln(" : "read(") + list + ");");
        }
        for (const std::string& name : data_)
            if (std::find(read.begin(), read.end(), name) == read.end())
                line(program, name + " := " + std::to_string(random_.between(-9, 30)) + ";");
        // Each typed variable can be read once it has its first value; the boolean's comes last,
        // from what the others hold.
        const auto declares = [&](const char* name) {
            return std::find(declaredTyped.begin(), declaredTyped.end(), name) !=
                   declaredTyped.end();
        };
        if (declares("r")) line(program, "r := " + realLiteral() + ";");
        if (declares("ch")) line(program, "ch := '" + letter() + "';");
        if (declares("w")) {
            if (random_.chance(40)) {
                line(program, "readln(w);");
                input << random_.pick(std::vector<std::string>{"hello world", "x", "", "Ab 12"})
                      << '\n';
            } else {
                line(program, "w := " + stringLiteral() + ";");
            }
        }
        for (const char* name : {"r", "ch", "w"})
            if (declares(name)) typed_.emplace_back(name);
        if (low_) {
            for (int i = 0; i < 5; ++i)
                line(program, "v[" + std::to_string(*low_ + i) + "] := " + sum(0) + ";");
            if (copied_) line(program, "u := v;");
            typed_.emplace_back("v");
        }
        if (matrix_) {
            for (int i = 1; i <= 2; ++i)
                for (int j = 0; j <= 2; ++j)
                    line(program, "g[" + std::to_string(i) + ", " + std::to_string(j) +
                                      "] := " + sum(0) + ";");
            typed_.emplace_back("g");
        }
        if (record_) {
            line(program,
                 "pt.px := " + sum(0) + "; pt.py := " + sum(0) + "; pt.tag := '" + letter() + "';");
            line(program, "pt.at.sx := " + sum(0) + "; with pt.at do sy := sx - " + atom() + ";");
            line(program, "pt.hist[1] := " + atom() + "; pt.hist[2] := " + atom() +
                              "; pt.hist[3] := " + atom() + ";");
            line(program, "qt := pt;");
            for (int i = 1; i <= 3; ++i)
                line(program, "with ps[" + std::to_string(i) + "] do begin px := " + sum(0) +
                                  "; py := " + std::to_string(i) + "; tag := '" + letter() +
                                  "'; at.sx := px; at.sy := py; hist[1] := " + atom() +
                                  "; hist[2] := px; hist[3] := 2 end;");
            typed_.emplace_back("pt");
        }
        if (enumeration_) {
            line(program, "dy := " + day() + ";");
            typed_.emplace_back("dy");
        }
        if (sets_) {
            line(program, "st := [" + setMembers() + "];");
            line(program, "sc := ['b'..'e', '" + letter() + "'];");
            typed_.emplace_back("st");
        }
        if (declares("f")) {
            line(program, "f := " + comparison() + ";");
            typed_.emplace_back("f");
        }
        const int count = random_.between(2, 9);
        for (int i = 0; i < count; ++i) statement(program, 1);
        if (files_) fileRoundTrip(program);
        program << "end.\n";
        input << "\n";
    }

private:
    bool has(const std::string& name) const {
        return std::find(typed_.begin(), typed_.end(), name) != typed_.end();
    }

    std::string realLiteral() {
        return random_.pick(std::vector<std::string>{"0.5", "1.5", "-2.25", "0.125", "3", "1e3"});
    }
    std::string letter() { return std::string(1, char('a' + random_.between(0, 25))); }
    std::string stringLiteral() {
        return random_.pick(std::vector<std::string>{"''", "'ab'", "'Pascal'", "'x y'", "'it''s'"});
    }

    // An index of the array within its bounds: a literal, or a value brought into them.
    std::string index() {
        if (random_.chance(40)) return std::to_string(*low_ + random_.between(0, 4));
        return (*low_ != 0 ? std::to_string(*low_) + " + " : std::string()) + "abs(" + atom() +
               ") mod 5";
    }
    std::string element() {
        return std::string(copied_ && random_.chance(30) ? "u" : "v") + "[" + index() + "]";
    }
    // A row of the matrix, its index brought into its bounds.
    std::string row() { return "1 + abs(" + atom() + ") mod 2"; }
    // An element of the matrix, its indices brought into its bounds, written g[i, j] or g[i][j].
    std::string cell() {
        const std::string row = this->row(), column = "abs(" + atom() + ") mod 3";
        return random_.chance(50) ? "g[" + row + ", " + column + "]"
                                  : "g[" + row + "][" + column + "]";
    }

    // A value of the enumeration.
    std::string day() { return random_.pick(std::vector<std::string>{"mo", "tu", "we", "th"}); }

    // A set's members: values of 0 to 39 and a range of them.
    std::string setMembers() {
        const int low = random_.between(0, 30);
        return std::to_string(random_.between(0, 39)) + ", " + std::to_string(low) + ".." +
               std::to_string(low + random_.between(0, 9)) + ", abs(" + atom() + ") mod 40";
    }

    // One of the records: pt, qt, or an element of ps, its index brought into its bounds.
    std::string record() { return "1 + abs(" + atom() + ") mod 3"; }
    std::string point() {
        return random_.pick(std::vector<std::string>{"pt", "qt", "ps[" + record() + "]"});
    }

    // An assignment to one of the typed variables, or a procedure on the string.
    std::string typedStatement() {
        const std::string name = random_.pick(typed_);
        if (name == "v") switch (random_.between(0, 3)) {
                case 0:
                    return "v[" + index() + "] := " + sum(0) + ";";
                case 1:
                    return random_.pick(data_) + " := " + element() + " - " + atom() + ";";
                case 2:
                    return copied_ ? "u := v;" : "v[" + index() + "] := " + element() + ";";
                default:
                    return "if " + element() + " > " + element() + " then " + random_.pick(data_) +
                           " := " + element() + ";";
            }
        if (name == "g") switch (random_.between(0, 3)) {
                case 0:
                    return cell() + " := " + sum(0) + ";";
                case 1:
                    return random_.pick(data_) + " := " + cell() + " - " + atom() + ";";
                case 2:
                    return "g[" + row() + "] := g[" + row() + "];";
                default:
                    return cell() + " := " + cell() + " mod 100;";
            }
        if (name == "dy") switch (random_.between(0, 3)) {
                case 0:
                    return "if dy < th then dy := succ(dy) else dy := " + day() + ";";
                case 1:
                    return "for dy := " + std::string(random_.chance(50) ? "low(TDay)" : "mo") +
                           " to " + day() +
                           " do write(dy:" + std::to_string(random_.between(0, 5)) +
                           ", ord(dy)); dy := " + day() + ";";
                case 2:
                    return "case dy of mo, tu: " + random_.pick(data_) + " := " + atom() +
                           "; we: " + random_.pick(data_) + " := " + atom() + " else " +
                           random_.pick(data_) + " := 0 end;";
                default:
                    return random_.pick(data_) + " := ord(dy) + " + atom() + ";";
            }
        if (name == "st") switch (random_.between(0, 4)) {
                case 0:
                    return "st := st " + random_.pick(std::vector<std::string>{"+", "-", "*"}) +
                           " [" + setMembers() + "];";
                case 1:
                    return std::string(random_.chance(50) ? "include" : "exclude") + "(st, abs(" +
                           atom() + ") mod 40);";
                case 2:
                    return "include(sc, chr(ord('a') + abs(" + atom() + ") mod 26));";
                case 3:
                    return "if " + atom() + " in st then " + random_.pick(data_) + " := " + sum(0) +
                           ";";
                default:
                    return "if (st <= [0..20]) or (sc >= ['c']) then " + random_.pick(data_) +
                           " := " + atom() + ";";
            }
        if (name == "pt") switch (random_.between(0, 5)) {
                case 0:
                    return point() + ".px := " + sum(0) + ";";
                case 1:
                    return random_.pick(data_) + " := " + point() + ".py - " + atom() + ";";
                case 2:
                    return random_.pick(
                               std::vector<std::string>{"qt", "pt", "ps[" + record() + "]"}) +
                           " := " + point() + ";";
                case 3:
                    return "with " + point() + " do begin py := px mod 7 + " + atom() +
                           "; tag := upcase(tag); hist[" + record() + "] := at.sy end;";
                case 4:
                    return "with " + point() + ".at do sx := sy + " + atom() + ";";
                default:
                    return "if " + point() + ".tag < " + point() + ".tag then " + point() +
                           ".px := " + atom() + ";";
            }
        if (name == "r") switch (random_.between(0, 3)) {
                case 0:
                    // Of a whole value: no range check looks at an integer made a real, which
                    // Free Pascal works out in 64 bits.
                    return "r := (" + atom() + ") / " + std::to_string(random_.between(1, 9)) + ";";
                case 1:
                    return "r := r * " + realLiteral() + " + " + atom() + ";";
                case 2:
                    return "r := sqrt(abs(r)) - " + atom() + " / 4;";
                default:
                    return random_.pick(data_) + " := " + (random_.chance(50) ? "round" : "trunc") +
                           "(r);";
            }
        if (name == "f")
            return "f := " + std::string(random_.chance(30) ? "not f xor " : "") + "(" +
                   comparison() + ");";
        if (name == "ch") switch (random_.between(0, 3)) {
                case 0:
                    return "ch := '" + letter() + "';";
                case 1:
                    return "ch := upcase(ch);";
                case 2:
                    return "ch := chr(ord('a') + abs(" + atom() + ") mod 26);";
                default:
                    return has("w") ? "if length(w) > 0 then ch := w[length(w)];"
                                    : "ch := succ(ch);";
            }
        switch (random_.between(0, 5)) {
            case 0:
                return "w := " + stringLiteral() + ";";
            case 1:
                return "w := w + " + (has("ch") ? std::string("ch") : "'" + letter() + "'") + ";";
            case 2:
                return "w := copy(w, " + atom() + ", " + std::to_string(random_.between(0, 4)) +
                       ");";
            case 3:
                return "delete(w, " + atom() + ", " + std::to_string(random_.between(0, 3)) + ");";
            case 4:
                return "insert('" + letter() + "', w, " + atom() + ");";
            default:
                return "if length(w) > 1 then w[2] := '" + letter() + "';";
        }
    }

    // An item of a write that shows a typed variable.
    std::string typedItem() {
        const std::string name = random_.pick(typed_);
        if (name == "v")
            return element() + (random_.chance(30) ? ":" + std::to_string(random_.between(0, 8))
                                                   : std::string());
        if (name == "g") return cell();
        if (name == "dy") return random_.chance(50) ? "dy" : "pred(high(TDay))";
        if (name == "st")
            return "ord(abs(" + atom() + ") mod 30 in st) + ord('" + letter() + "' in sc)";
        if (name == "pt")
            return point() + "." +
                   random_.pick(std::vector<std::string>{"px", "py", "tag", "at.sx",
                                                         "hist[" + record() + "]"});
        if (name == "r") {
            if (random_.chance(25)) return "r";
            return "r:" + std::to_string(random_.between(0, 12)) +
                   (random_.chance(70) ? ":" + std::to_string(random_.between(0, 4)) : "");
        }
        if (name == "w" && random_.chance(40))
            return random_.pick(
                std::vector<std::string>{"length(w)", "pos('a', w)", "w + '!'", "copy(w, 2, 3)"});
        if (name == "ch" && random_.chance(40)) return "ord(ch)";
        return name + (random_.chance(30) ? ":" + std::to_string(random_.between(0, 8)) : "");
    }

    bool declared(const std::string& name) const {
        return std::find(data_.begin(), data_.end(), name) != data_.end();
    }

    void line(std::ostream& out, const std::string& text) {
        out << std::string(std::size_t(indent_) * 2 + 2, ' ') << text << '\n';
    }

    // A value of 32 bits: a variable, a counter of a loop under way, or a literal.
    std::string atom() {
        std::vector<std::string> choices = data_;
        choices.insert(choices.end(), readOnly_.begin(), readOnly_.end());
        for (std::size_t i = 0; i < counters_.size(); ++i)
            if (busy_[i]) choices.push_back(counters_[i]);
        if (random_.chance(30)) return std::to_string(random_.between(0, 12));
        return random_.pick(choices);
    }

    std::string divisor() {
        return random_.chance(80) || data_.empty() ? std::to_string(random_.between(2, 10))
                                                   : random_.pick(data_);
    }

    // A factor whose value stays within 32 bits or wraps as 32-bit arithmetic does.
    std::string factor(int depth) {
        if (depth <= 2 && random_.chance(8))
            if (const Routine* function = someRoutine(true)) return call(*function, depth + 1);
        switch (random_.between(0, depth > 2 ? 4 : 7)) {
            case 0:
            case 1:
            case 2:
                return atom();
            case 3:
                // Bracketed: after a "*", "c * 6 div c" would divide a product past 32 bits.
                return "(" + atom() + (random_.chance(50) ? " div " : " mod ") + divisor() + ")";
            case 4:
                return (random_.chance(50) ? "abs(" : "sqr(") + atom() + ")";
            case 5:
                return "(-" + atom() + ")";
            default:
                return "(" + sum(depth + 1) + ")";
        }
    }

    std::string sum(int depth) {
        std::string text = factor(depth);
        const int terms = random_.between(0, 2);
        for (int i = 0; i < terms; ++i) {
            const int op = random_.between(0, 9);
            text += op < 4 ? " + " : op < 8 ? " - " : " * ";
            text += factor(depth);
        }
        return text;
    }

    std::string comparison() {
        if (!typed_.empty() && random_.chance(25)) {
            const std::string name = random_.pick(typed_);
            if (name == "r") return "r > " + atom();
            if (name == "f") return random_.chance(50) ? "f" : "not f";
            if (name == "ch") return "ch < '" + letter() + "'";
            if (name == "w") return random_.chance(50) ? "w <> 'ab'" : "w < 'P'";
            if (name == "v") return element() + " >= " + atom();
            if (name == "g") return cell() + " < " + atom();
            if (name == "pt") return point() + ".px < " + atom();
            if (name == "st") return "abs(" + atom() + ") mod 25 in st";
            if (name == "dy") return "dy >= " + day();
        }
        // A set of constants, an atom's remainder in it.
        if (random_.chance(10))
            return "abs(" + atom() + ") mod 10 in [" + std::to_string(random_.between(0, 3)) +
                   ", " + std::to_string(random_.between(4, 5)) + ".." +
                   std::to_string(random_.between(6, 9)) + "]";
        if (random_.chance(15)) return "odd(" + atom() + ")";
        static const std::vector<std::string> ops{"=", "<>", "<", ">", "<=", ">="};
        if (random_.chance(15))
            if (const Routine* function = someRoutine(true))
                return call(*function, 1) + " " + random_.pick(ops) + " " + atom();
        return atom() + " " + random_.pick(ops) + " " + atom();
    }

    std::string condition(int depth = 0) {
        const int kind = random_.between(0, depth > 1 ? 0 : 5);
        if (kind <= 2) return comparison();
        if (kind == 3) return "not (" + condition(depth + 1) + ")";
        return "(" + condition(depth + 1) + ")" + (kind == 4 ? " and " : " or ") + "(" +
               condition(depth + 1) + ")";
    }

    std::string text() {
        static const std::vector<std::string> texts{"Ответ: ", "s = ",  "x",  "it''s",  " ",
                                                    "",        "Сумма", "--", "число ", "ok"};
        return random_.pick(texts);
    }

    void output(std::ostream& out) {
        const bool lineEnd = random_.chance(70);
        const int count = random_.between(lineEnd ? 0 : 1, 4);
        std::string items;
        for (int i = 0; i < count; ++i) {
            std::string item;
            if (!typed_.empty() && random_.chance(30)) {
                item = typedItem();
            } else if (random_.chance(35)) {
                item = "'" + text() + "'";
                // A width counts characters here and bytes in Free Pascal: Latin text only.
                if (random_.chance(20) && std::all_of(item.begin(), item.end(), [](char c) {
                        return (unsigned char)c < 0x80;
                    }))
                    item += ":" + std::to_string(random_.between(0, 8));
            } else if (random_.chance(20)) {
                item = standardCall();
            } else {
                item = random_.chance(80) ? atom() : atom() + " div " + divisor();
                if (random_.chance(30)) item += ":" + std::to_string(random_.between(0, 12));
            }
            items += (items.empty() ? "" : ", ") + item;
        }
        if (items.empty())
            line(out, random_.chance(50) ? "writeln;" : "writeln();");
        else
            line(out, std::string(lineEnd ? "writeln(" : "write(") + items + ");");
    }

    // A call of the system unit's functions, or the math and sysutils units' where the program
    // uses them, written as a whole number or a real with a format: Free Pascal works these out
    // in its extended, which it writes in more digits.
    std::string standardCall() {
        const std::string x = atom(), y = atom();
        const int digits = random_.between(0, 4);
        const auto real = [&](const std::string& call) {
            return call + ":0:" + std::to_string(digits);
        };
        switch (random_.between(0, units_ ? 9 : 3)) {
            case 0:
                return real("sin(" + x + ")");
            case 1:
                return real("cos(" + x + ") + arctan(" + y + ")");
            case 2:
                return real("exp(abs(" + x + ") mod 5)");
            case 3:
                return real("ln(abs(" + x + ") + 1)");
            case 4:
                return real("power(" + x + " mod 4, abs(" + y + ") mod 4)");
            case 5:
                return "max(" + x + ", " + y + "), min(" + x + ", " + y + ")";
            case 6:
                return "ceil(" + x + " / 3), floor(" + y + " / 3), sign(" + x + ")";
            case 7:
                return "inttostr(" + x + ") + '|' + trim('  ' + inttostr(" + y + ") + ' ')";
            case 8:
                return "floattostr(" + x + " / 4)";
            default:
                return real("log10(abs(" + x + ") + 1) + log2(abs(" + y + ") + 1)");
        }
    }

    // A counter no loop under way uses; none when all are in use.
    int freeCounter() {
        for (std::size_t i = 0; i < counters_.size(); ++i)
            if (!busy_[i]) return int(i);
        return -1;
    }

    void body(std::ostream& out, int depth) {
        if (random_.chance(50)) {
            statement(out, depth + 1);
            return;
        }
        line(out, "begin");
        ++indent_;
        const int count = random_.between(1, 3);
        for (int i = 0; i < count; ++i) statement(out, depth + 1);
        --indent_;
        line(out, "end;");
    }

    // A case by a remainder, negative ones too: labels alone, in lists and ranges, apart, and an
    // else or none.
    void choice(std::ostream& out, int depth) {
        const int modulus = random_.between(2, 6);
        // Of a whole value, as a condition's: no range check looks at a selector, which Free
        // Pascal works out in 64 bits.
        line(out, "case (" + atom() + ") mod " + std::to_string(modulus) + " of");
        ++indent_;
        int next = random_.between(-modulus, 0);
        const int ways = random_.between(1, 3);
        for (int way = 0; way < ways; ++way) {
            const int first = next, shape = random_.between(0, 2);
            std::string labels = std::to_string(first);
            if (shape == 1) labels += ", " + std::to_string(first + 2);
            if (shape == 2) labels += ".." + std::to_string(first + random_.between(1, 2));
            next = first + 3;
            line(out, labels + ":");
            ++indent_;
            statement(out, depth + 1);
            --indent_;
        }
        if (random_.chance(50)) {
            line(out, "else");
            ++indent_;
            statement(out, depth + 1);
            --indent_;
        }
        --indent_;
        line(out, "end;");
    }

    // A for up or down, or a while or a repeat whose counter goes from 0 to its last value.
    void loop(std::ostream& out, int depth, int counter) {
        const std::string& name = counters_[std::size_t(counter)];
        const std::string last = std::to_string(random_.between(0, 5));
        const int kind = random_.between(0, 2);
        busy_[std::size_t(counter)] = true;
        if (kind == 0) {
            const bool down = random_.chance(30);
            line(out,
                 "for " + name + " := " + std::to_string(random_.between(-1, 3)) +
                     (down ? " downto " + std::to_string(random_.between(-3, 1)) : " to " + last) +
                     " do");
            ++indent_;
            if (random_.chance(30)) {
                // A pass left early, or the loop.
                line(out, "begin");
                ++indent_;
                line(out, "if " + condition() + " then " +
                              (random_.chance(50) ? "continue" : "break") + ";");
                statement(out, depth + 1);
                --indent_;
                line(out, "end;");
            } else {
                body(out, depth);
            }
            --indent_;
            busy_[std::size_t(counter)] = false;
            return;
        }
        // The counter's start and the loop: one statement where one statement stands.
        line(out, "begin");
        ++indent_;
        line(out, name + " := 0;");
        line(out, kind == 1 ? "while " + name + " < " + last + " do" : "repeat");
        if (kind == 1) line(out, "begin");
        ++indent_;
        const int count = random_.between(1, 3);
        for (int i = 0; i < count; ++i) statement(out, depth + 1);
        if (random_.chance(25)) line(out, "if " + condition() + " then break;");
        line(out, random_.chance(30) ? "inc(" + name + ")" : name + " := " + name + " + 1");
        --indent_;
        line(out, kind == 1 ? "end;" : "until " + name + " >= " + last + ";");
        --indent_;
        line(out, "end;");
        busy_[std::size_t(counter)] = false;
    }

    void statement(std::ostream& out, int depth) {
        const int kind = random_.between(0, depth > 3 ? 3 : 9);
        if (!pure_ && random_.chance(15))
            if (const Routine* procedure = someRoutine(false)) {
                line(out, call(*procedure, 0) + ";");
                return;
            }
        if (pure_ && (kind == 2 || kind == 3 || kind >= 8)) {
            line(out, random_.pick(data_) + " := " + sum(0) + ";");
        } else if (kind >= 8) {
            if (typed_.empty())
                output(out);
            else
                line(out, typedStatement());
        } else if (kind <= 1) {
            const std::string target = random_.pick(data_);
            switch (random_.between(0, 6)) {
                case 0:
                    line(out, "inc(" + target + ");");
                    break;
                case 1:
                    line(out, "dec(" + target + ", " + atom() + ");");
                    break;
                case 2:
                    line(out, target + " += " + sum(0) + ";");
                    break;
                case 3:
                    line(out, target + " -= " + atom() + ";");
                    break;
                default:
                    line(out, target + " := " + sum(0) + ";");
            }
        } else if (kind <= 3) {
            output(out);
        } else if (kind == 5 && random_.chance(40)) {
            choice(out, depth);
        } else if (kind <= 5) {
            line(out, "if " + condition() + " then");
            ++indent_;
            const bool otherwise = random_.chance(50);
            if (otherwise) {
                // No ";" before else: the statement under then is bracketed.
                line(out, "begin");
                ++indent_;
                statement(out, depth + 1);
                --indent_;
                line(out, "end");
                --indent_;
                line(out, "else");
                ++indent_;
            }
            body(out, depth);
            --indent_;
        } else {
            const int counter = freeCounter();
            if (counter < 0) {
                if (pure_)
                    line(out, random_.pick(data_) + " := " + sum(0) + ";");
                else
                    output(out);
                return;
            }
            loop(out, depth, counter);
        }
    }

    enum class Passing { Value, Var, Const };
    struct Routine {
        std::string name;
        std::vector<Passing> parameters;
        bool function = false;
        // The first argument is brought down to below this bound: the depth of a recursion.
        std::optional<int> bound;
    };

    // What the statements of a routine's body are drawn from, kept while it is written.
    struct Scope {
        std::vector<std::string> data, readOnly, typed, counters;
        std::vector<bool> busy;
        bool pure = false;
        int indent = 0;
    };
    Scope enter(Scope inner) {
        Scope outer{data_, readOnly_, typed_, counters_, busy_, pure_, indent_};
        leave(std::move(inner));
        return outer;
    }
    void leave(Scope scope) {
        data_ = std::move(scope.data);
        readOnly_ = std::move(scope.readOnly);
        typed_ = std::move(scope.typed);
        counters_ = std::move(scope.counters);
        busy_ = std::move(scope.busy);
        pure_ = scope.pure;
        indent_ = scope.indent;
    }

    // One of the routines declared so far, a function or a procedure; none where there is none.
    const Routine* someRoutine(bool function) {
        std::vector<const Routine*> found;
        for (const Routine& routine : routines_)
            if (routine.function == function) found.push_back(&routine);
        return found.empty() ? nullptr : random_.pick(found);
    }

    // A call: a variable for each var parameter, a value for the others.
    std::string call(const Routine& routine, int depth) {
        std::string arguments;
        for (std::size_t i = 0; i < routine.parameters.size(); ++i) {
            std::string argument;
            if (i == 0 && routine.bound)
                argument = "abs(" + atom() + ") mod " + std::to_string(*routine.bound);
            else if (routine.parameters[i] == Passing::Var)
                argument = random_.pick(data_);
            else
                argument = depth <= 2 && random_.chance(40) ? sum(depth + 1) : atom();
            arguments += (i == 0 ? "" : ", ") + argument;
        }
        return routine.name + "(" + arguments + ")";
    }

    void routines(std::ostream& out) {
        const int count = random_.between(1, 3);
        for (int i = 0; i < count; ++i) {
            const int kind = random_.between(0, 9);
            if (kind <= 3)
                routine(out, false);
            else if (kind <= 6)
                routine(out, true);
            else if (kind <= 8)
                recursiveFunction(out);
            else
                digits(out);
        }
    }

    // A procedure or a function with parameters and locals of its own, which may have the
    // names of globals and hide them. A procedure sees the globals too and may call the
    // procedures and functions before it, a function only the functions.
    void routine(std::ostream& out, bool function) {
        Routine routine{(function ? "Calc" : "Show") + std::to_string(routines_.size() + 1),
                        {},
                        function,
                        std::nullopt};
        std::vector<std::string> free{"a", "b", "c", "x", "y", "s", "n", "m", "k"};
        const auto fresh = [&] {
            const std::string name = random_.pick(free);
            free.erase(std::find(free.begin(), free.end(), name));
            return name;
        };
        Scope inner;
        inner.counters = {"i"};
        inner.busy = {false};
        inner.pure = function;
        std::string parameters;
        const int count = random_.between(1, 3);
        for (int i = 0; i < count; ++i) {
            const int kind = random_.between(0, 9);
            const Passing passing = function   ? (kind < 7 ? Passing::Value : Passing::Const)
                                    : kind < 5 ? Passing::Value
                                    : kind < 8 ? Passing::Var
                                               : Passing::Const;
            const std::string name = fresh();
            routine.parameters.push_back(passing);
            parameters += std::string(i == 0 ? "" : "; ") +
                          (passing == Passing::Var     ? "var "
                           : passing == Passing::Const ? "const "
                                                       : "") +
                          name + ": integer";
            (passing == Passing::Const ? inner.readOnly : inner.data).push_back(name);
        }
        std::vector<std::string> locals(std::size_t(random_.between(1, 2)));
        for (std::string& local : locals) local = fresh();
        if (!function)
            for (const std::string& global : data_)
                if (std::find(free.begin(), free.end(), global) != free.end())
                    inner.data.push_back(global);
        out << (function ? "function " : "procedure ") << routine.name << "(" << parameters << ")"
            << (function ? ": integer" : "") << ";\nvar ";
        for (const std::string& local : locals) out << local << ", ";
        out << "i: integer;\nbegin\n";
        const Scope outer = enter(std::move(inner));
        // Each local gets its value first, from what has one.
        for (const std::string& local : locals) {
            line(out, local + " := " + sum(0) + ";");
            data_.push_back(local);
        }
        if (!function && random_.chance(25)) line(out, "if " + condition() + " then exit;");
        const int statements = random_.between(1, 3);
        for (int i = 0; i < statements; ++i) statement(out, 3);
        if (function) {
            const std::string result = random_.chance(50) ? "Result" : routine.name;
            const bool early = random_.chance(25);
            if (early) {
                line(out, result + " := " + sum(0) + ";");
                line(out, "if " + condition() + " then exit;");
            }
            line(out,
                 result + " := " + (early && random_.chance(50) ? result + " + " : "") + sum(0));
        }
        out << "end;\n\n";
        leave(outer);
        routines_.push_back(std::move(routine));
    }

    // A function that calls itself once or twice on a smaller n, down to its base.
    void recursiveFunction(std::ostream& out) {
        const std::string name = "Rec" + std::to_string(routines_.size() + 1);
        const bool twice = random_.chance(40);
        const bool result = random_.chance(50);
        const std::string base = random_.pick(std::vector<std::string>{"a", "a * 2", "n + a", "1"});
        const std::string smaller =
            twice ? name + "(n - 1, a) + " + name + "(n - 2, a)"
                  : name + "(n - 1, a " + random_.pick(std::vector<std::string>{"+", "-"}) +
                        " n) " + random_.pick(std::vector<std::string>{"+", "-", "*"}) + " " +
                        std::to_string(random_.between(1, 3));
        out << "function " << name << "(n: integer; a: integer): integer;\nbegin\n"
            << "  if n <= 0 then " << (result ? "Result" : name) << " := " << base << "\n"
            << "  else " << (result ? "Result" : name) << " := " << smaller << "\nend;\n\n";
        routines_.push_back({name, {Passing::Value, Passing::Value}, true, twice ? 12 : 7});
    }

    // A procedure that writes a number's digits on its way down, on its way back, or both.
    void digits(std::ostream& out) {
        const std::string name = "Digits" + std::to_string(routines_.size() + 1);
        const int where = random_.between(0, 2);
        out << "procedure " << name << "(n: integer);\nbegin\n  if n > 0 then\n  begin\n";
        if (where != 1) out << "    write(n mod 10);\n";
        out << "    " << name << "(n div 10);\n";
        if (where != 0) out << "    write(n mod 10, ' ');\n";
        out << "  end\nend;\n\n";
        routines_.push_back({name, {Passing::Value}, false, std::nullopt});
    }

    Random random_;
    std::vector<std::string> data_;
    std::vector<std::string> readOnly_;  // const parameters: read, never assigned
    std::vector<Routine> routines_;
    // The data written to a text file in the program's folder, appended to, and read back: by
    // lines, and as numbers.
    void fileRoundTrip(std::ostream& program) {
        const std::string name = random_.pick(data_), other = random_.pick(data_);
        line(program, "assign(tf, 'data.txt');");
        line(program, "rewrite(tf);");
        line(program, "writeln(tf, " + name + ", ' ', " + other + ":" +
                          std::to_string(random_.between(0, 6)) + ");");
        line(program,
             "write(tf, " + atom() + "); writeln(tf); writeln(tf, " + stringLiteral() + ");");
        line(program, "close(tf);");
        line(program, "append(tf); writeln(tf, " + atom() + "); close(tf);");
        line(program, "reset(tf);");
        line(program, "while not eof(tf) do begin readln(tf, tl); writeln('> ', tl) end;");
        line(program, "close(tf);");
        line(program, "reset(tf); read(tf, " + name + ", " + other + "); close(tf);");
        line(program, "writeln(" + name + " - " + other + ");");
    }

    bool pure_ = false;  // a function's body: nothing written, no procedure called
    // r: real, f: boolean, ch: char, w: string, v: the array, g: the matrix, those declared
    std::vector<std::string> typed_;
    std::optional<int> low_;    // the array's first index, where there is one
    bool copied_ = false;       // a second array, u, takes copies of v
    bool matrix_ = false;       // a matrix, g: array[1..2, 0..2] of integer
    bool record_ = false;       // records, pt, qt: TPoint and an array of them, ps
    bool sets_ = false;         // sets, st: set of byte, sc: set of 'a'..'m'
    bool enumeration_ = false;  // an enumeration, dy: TDay = (mo, tu, we, th)
    bool files_ = false;        // a text file, tf, and a line of it, tl
    bool units_ = false;        // uses math, sysutils
    std::vector<std::string> counters_;
    std::vector<bool> busy_;
    int indent_ = 0;
    const std::vector<std::string> inputs_{"0",  "1",   "-1", "5",   "7",    "12", "-8",
                                           "42", "100", "-3", "999", "2024", "+6", "  3"};
};

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::cerr << "usage: swapdemo-generate-program SEED PROGRAM.pas INPUT.txt\n";
        return 2;
    }
    std::ofstream program(argv[2], std::ios::binary), input(argv[3], std::ios::binary);
    Generator(std::stoull(argv[1])).write(program, input);
    return program && input ? 0 : 1;
}
