#!/usr/bin/env bash
# The program's command line: "swapdemo [FILE]", --help in Russian, --version, more than one file
# refused, and a file outside the subset told on standard error as compilers tell it.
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
grep -qx "$work/bad.pas:3:9: «goto» — переход, а в линейной программе переходов нет" "$work/stderr"
echo "command line OK"
