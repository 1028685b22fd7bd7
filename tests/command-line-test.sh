#!/usr/bin/env bash
# The program's command line: "swapdemo [FILE]", --help in Russian, --version (neither needing a
# display), more than one file refused, a file outside the subset told on standard error as
# compilers tell it, and a run in the terminal (--run) with its exit statuses and its input from
# a file (--input), crt's screen drawn by escape sequences on a terminal only.
# Usage: command-line-test.sh SWAPDEMO VERSION
set -euo pipefail
program=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
# The program remembers files it opens: in a folder of this test's own, not the user's.
export XDG_CONFIG_HOME=$work/config

"$program" --help >"$work/help"
grep -q 'Использование: .*\[файл\]' "$work/help"
grep -q -- '--version' "$work/help"
test "$("$program" --version)" = "swapdemo $version"
if "$program" a.pas b.pas 2>"$work/two"; then exit 1; fi
grep -q 'показать можно только один файл' "$work/two"

printf 'var x: integer;\r\nbegin\r\n\tgoto 1\r\nend.' >"$work/bad.pas"
# The refusal's box waits for the teacher; the line on standard error comes before it.
timeout 5 "$program" "$work/bad.pas" 2>"$work/stderr" || test $? -eq 124
grep -qx "$work/bad.pas:3:9: «goto» — переход: переходов в подмножестве Паскаля нет" "$work/stderr"

# A run in the terminal needs no display: input from standard input, and the exit status says
# how it ended. Nor do the help and the version.
unset QT_QPA_PLATFORM DISPLAY WAYLAND_DISPLAY
"$program" --help | grep -q -- '--run'
"$program" -h | grep -q -- '--flowchart'
test "$("$program" --version)" = "swapdemo $version"
test "$("$program" -v)" = "swapdemo $version"
lessons=$(dirname "$0")/../data/lessons
test "$(echo 472 | "$program" --run "$lessons/digits.pas")" = "Введите трёхзначное число: Сумма цифр: 13"
test "$(printf '5\n7\n' | "$program" --run "$lessons/swap.pas")" = "Введите x и y: Новые x и y: 7 5"
printf '5 7\n' | "$program" --run "$lessons/swap.pas" --trace >"$work/trace"
test "$(head -1 "$work/trace")" = "$(printf 'Шаг\tСтрока\tОператор\tX\tY\tT\tЭкран')"
test "$(sed -n 4p "$work/trace")" = "$(printf '3\t8\tt := x\t5\t7\t5\t')"
status() { "$@" >/dev/null 2>"$work/stderr" && echo 0 || echo $?; }
test "$(status "$program" --run "$work/bad.pas")" = 1
grep -qx "$work/bad.pas:3:9: .*" "$work/stderr"
printf 'var a: integer;\nbegin\n  readln(a);\n  writeln(1 div a)\nend.\n' >"$work/zero.pas"
test "$(echo 0 | status "$program" --run "$work/zero.pas")" = 2
grep -qx "$work/zero.pas:4: Ошибка выполнения: деление на ноль." "$work/stderr"
test "$(echo x | status "$program" --run "$work/zero.pas")" = 2
grep -q "во вводе «x», а ожидалось целое число" "$work/stderr"
test "$(echo '0 5' | status "$program" --run "$lessons/gcd.pas" --steps 1000)" = 3
test "$(status "$program" --run "$lessons/sum.pas" --steps 0)" = 1
# The input from a file instead of standard input; one that cannot be read is told.
printf '5\n7\n' >"$work/data.txt"
test "$("$program" --run "$lessons/swap.pas" --input "$work/data.txt" </dev/null)" = "Введите x и y: Новые x и y: 7 5"
test "$(status "$program" --run "$lessons/swap.pas" --input "$work/none.txt")" = 1
grep -q "входные данные $work/none.txt не прочитаны" "$work/stderr"

# crt's screen: into a pipe, the program's text alone; on a terminal (script gives the run one),
# its escape sequences, and the terminal's own colours back at the end.
printf 'uses crt;\nbegin\n  clrscr;\n  textcolor(yellow);\n  gotoxy(3, 2);\n  write(1);\n  readkey\nend.\n' \
    >"$work/screen.pas"
test "$(echo q | "$program" --run "$work/screen.pas" | od -An -c | tr -d ' \n')" = 1
script -qec "echo q | '$program' --run '$work/screen.pas'" /dev/null >"$work/terminal"
grep -q $'\e\[2J\e\[1;1H\e\[0;93;40m\e\[2;3H1' "$work/terminal"
grep -q $'\e\[0m\e\[?25h' "$work/terminal"

# A flowchart for a worksheet, without a display: SVG with a block for each statement, and PNG.
"$program" --flowchart "$lessons/larger.pas" -o "$work/chart.svg"
test "$(grep -c 'class="block"' "$work/chart.svg")" = "$(grep -c 'data-shape=' "$work/chart.svg")"
grep -q 'data-shape="decision"' "$work/chart.svg"
grep -q 'data-label="нет"' "$work/chart.svg"
"$program" --flowchart "$lessons/bubble-sort.pas" -o "$work/chart.png"
test "$(head -c 8 "$work/chart.png" | od -An -tx1 | tr -d ' ')" = 89504e470d0a1a0a
test "$(status "$program" --flowchart "$lessons/swap.pas" -o "$work/chart.txt")" = 1
grep -q 'сохраняется в файл .svg или .png' "$work/stderr"
test "$(status "$program" --flowchart "$work/bad.pas" -o "$work/bad.svg")" = 1
grep -qx "$work/bad.pas:3:9: .*" "$work/stderr"
test "$(status "$program" --flowchart "$lessons/swap.pas" -o "$work/missing/chart.svg")" = 1
echo "command line OK"
