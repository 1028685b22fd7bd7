#pragma once

#include <array>
#include <string_view>

namespace swapdemo {

// The Pascal program the demonstration steps through, one entry per line, UTF-8.
// The x and y inside the Russian strings are Latin letters; line 2 ends with a blank.
inline constexpr std::array<std::string_view, 11> programText{
    "program lab;",
    "var ",
    "  x, y, t: integer;",
    "begin",
    "  write('Введите x и y: ');",
    "  readln(x, y);",
    "  t := x;",
    "  x := y;",
    "  y := t;",
    "  writeln('Новые x и y: ',x,' ',y);",
    "end.",
};

}  // namespace swapdemo
