#!/usr/bin/env bash
# Tries the Windows build as a new user would, under Wine on a virtual X server: the window, a
# run by hand with the keyboard alone, the trace table, an automatic run, an example lesson opened
# from the command line, a loop lesson run to its end by Ctrl+F9, a run in the console, the
# resources, and the installer.
# Usage: smoke-test.sh FOLDER VERSION SCREENSHOT (FOLDER holds swapdemo.exe and the setup
# program; SCREENSHOT receives the window after t := x)
set -euo pipefail
folder=$(realpath "$1")
version=$2
screenshot=$(realpath "$3")
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run --auto-servernum --server-args="-screen 0 1920x1080x24" "$0" "$@"
fi
exe=$folder/swapdemo.exe
work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEDEBUG=-all
trap 'wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT

failures=0
check() {  # check DESCRIPTION COMMAND...
    local what=$1
    shift
    if "$@"; then echo "ok   $what"; else echo "FAIL $what"; failures=$((failures + 1)); fi
}

echo "-- resources"
wrestool --extract --raw --type=16 "$exe" >"$work/version.res"
strings -el "$work/version.res" >"$work/version.txt"
check "file and product version $version" grep -qx "$version" "$work/version.txt"
check "language 0409, code page 04E4" grep -qx "040904E4" "$work/version.txt"
check "no company or product strings" bash -c "! grep -qE 'CompanyName|ProductName' '$work/version.txt'"
check "version info's translation 0x0409, 1252" \
    bash -c "od -An -tx1 -v '$work/version.res' | tr -d ' \n' | grep -q '0904e404'"
wrestool --extract --type=14 "$exe" >"$work/icon.ico"
icotool --list "$work/icon.ico" | tee "$work/icons.txt"
for size in 16 24 32 48; do
    check "icon $size px, 32-bit" grep -q -- "--width=$size --height=$size --bit-depth=32" "$work/icons.txt"
done
manifest=$(wrestool --extract --type=24 --raw "$exe")
check "manifest: Common-Controls 6.0.0.0" grep -q 'Microsoft.Windows.Common-Controls" version="6.0.0.0' <<<"$manifest"
check "manifest: asInvoker" grep -q 'level="asInvoker"' <<<"$manifest"
check "manifest: per-monitor DPI awareness" grep -q 'PerMonitorV2' <<<"$manifest"
check "only Windows' own DLLs" bash -c "! x86_64-w64-mingw32-objdump -p '$exe' | grep 'DLL Name' | grep -iE 'qt|libstdc|libgcc|pthread'"

echo "-- the window"
wineboot --init >/dev/null 2>&1
# Starts the program, with the arguments given, and waits up to a minute for its window, into
# $window: the one whose title names the program shown, the swap's at start-up.
startProgram() {
    title=${TITLE:-Линейный алгоритм. Перемена местами двух значений.}
    wine "$exe" "$@" >/dev/null 2>&1 &
    disown
    window=
    for _ in $(seq 1 120); do
        window=$(xdotool search --name "$title" 2>/dev/null | head -1) || true
        [ -n "$window" ] && break
        sleep 0.5
    done
    # On a loaded machine Wine may map the window anew just after it first appears: the one that
    # stays is the one to drive.
    if [ -n "$window" ]; then
        sleep 1
        window=$(xdotool search --name "$title" 2>/dev/null | tail -1) || true
    fi
}
startProgram
check "the window appears with its caption" test -n "$window"
[ -n "$window" ] || exit 1
sleep 2
check "the window is 882 x 541" bash -c "xdotool getwindowgeometry '$window' | grep -q 'Geometry: 882x541'"
# Wine hands a window's styles to X as Motif hints: minimise is 8, maximise 16 among the
# functions (the second field), close 32.
functions() { xprop -id "$1" _MOTIF_WM_HINTS | sed 's/.*= *//' | cut -d, -f2 | tr -d ' '; }
closeOnly() { local f=$(($(functions "$1"))); [ $((f & 24)) -eq 0 ] && [ $((f & 32)) -eq 32 ]; }
check "the window's styles: a close box, no minimise or maximise box" closeOnly "$window"

shot() { import -window "$window" "$work/$1.png"; }
# The y of the highlighted listing line's first yellow pixel, in a column through the listing.
yellowRow() {
    shot row
    convert "$work/row.png" -crop 1x541+150+0 txt:"$work/row.txt"
    awk -F'[,:]' '/#FFFF00/ {print $2; exit}' "$work/row.txt"
}
# How many pixels of a colour the window shows.
count() {
    convert "$work/$1.png" txt:"$work/$1.txt"
    grep -c "$2" "$work/$1.txt" || true
}
key() { xdotool key --window "$window" "$@"; sleep 0.4; }

echo "-- a run by hand, keyboard alone"
xdotool mousemove --window "$window" 441 12 click 1  # the task strip: the window takes the keys
sleep 0.5
key Tab Tab space  # past the program's choice to Start, Space presses it; the focus goes on to Next
line5=$(yellowRow)
check "Start highlights a line" test -n "$line5"
key space  # Next: readln, the dialog opens with the x box focused
dialog=$(xdotool search --name "Введите х и y:" 2>/dev/null | head -1) || true
check "readln opens the dialog" test -n "$dialog"
check "the dialog's styles: a close box, no minimise or maximise box" closeOnly "$dialog"
answer() {  # answer X Y: types them into the dialog and waits until it has closed
    xdotool type --delay 100 "$1"
    xdotool key Tab
    xdotool type --delay 100 "$2"
    xdotool key Return
    for _ in $(seq 1 100); do
        xdotool search --onlyvisible --name "Введите х и y:" >/dev/null 2>&1 || return 0
        sleep 0.05
    done
}
answer 5 7
sleep 0.3
shot read
check "x and y written: yellow cells" test "$(count read '#FFFF00')" -gt 15000
line6=$(yellowRow)
check "the highlight moves on to the next line" test "${line6:-0}" -gt "${line5:-0}"
key space  # t := x
shot assign
check "t := x reads x: a light orange cell" test "$(count assign '#FFC280')" -gt 5000
key space space space space  # x := y, y := t, writeln, end
key Tab Tab Tab Tab Tab ctrl+a ctrl+c  # from Start past Auto, Back, Table and Quiz to the screen, all of it copied
copied=$(xclip -o -selection clipboard 2>/dev/null || true)
printf '%s\n' "$copied"
check "the screen: the echo" grep -q "Введите x и y: 5 7" <<<"$copied"
check "the screen: the result" grep -q "Новые x и y: 7 5" <<<"$copied"
check "the screen: the closing line" grep -q "Программа закончена..." <<<"$copied"
cp "$work/assign.png" "$screenshot"

echo "-- the trace table, in a window of its own"
# The left, top, width and height of a window, as xdotool gives them.
placeOf() {
    xdotool getwindowgeometry "$1" | awk '/Position/ {split($2, p, ","); x = p[1]; y = p[2]}
        /Geometry/ {split($2, g, "x"); print x, y, g[1], g[2]}'
}
key ctrl+t
table=
for _ in $(seq 1 40); do
    table=$(xdotool search --onlyvisible --name "Таблица трассировки" 2>/dev/null | head -1) || true
    [ -n "$table" ] && break
    sleep 0.25
done
check "Ctrl+T opens the table's own window" test -n "$table"
check "the demonstration window keeps its size" bash -c "xdotool getwindowgeometry '$window' | grep -q 'Geometry: 882x541'"
if [ -n "$table" ]; then
    read -r wx _ ww _ <<<"$(placeOf "$window")"
    read -r tx _ tw _ <<<"$(placeOf "$table")"
    echo "window at x $wx, $ww wide; table at x $tx, $tw wide"
    # Beside the window, not over the cells or the listing: within the window's own 4 px margin
    # and the few pixels of the Windows frame that Wine reckons with but, with no window manager
    # on this X server, does not draw around the window.
    check "the table beside the window, on a large screen" test "$tx" -ge $((wx + ww - 8)) -o $((tx + tw)) -le $((wx + 8))
fi
key ctrl+t  # the window kept the keys
closed=no
for _ in $(seq 1 40); do
    xdotool search --onlyvisible --name "Таблица трассировки" >/dev/null 2>&1 || { closed=yes; break; }
    sleep 0.25
done
check "Ctrl+T in the window closes it" test "$closed" = yes

echo "-- the projector's zoom"
key ctrl+plus
sleep 1
check "Ctrl+Plus: 125 %" bash -c "xdotool getwindowgeometry '$window' | grep -qE 'Geometry: 110[23]x67[67]'"
key ctrl+0
sleep 1
check "Ctrl+0: back to 882 x 541" bash -c "xdotool getwindowgeometry '$window' | grep -q 'Geometry: 882x541'"

echo "-- an automatic run"
key shift+Tab shift+Tab shift+Tab shift+Tab  # back past Quiz, Table and Back to Auto
start=$(date +%s%N)
key space
for _ in $(seq 1 40); do
    dialog=$(xdotool search --name "Введите х и y:" 2>/dev/null | head -1) || true
    [ -n "$dialog" ] && xdotool search --onlyvisible --name "Введите х и y:" >/dev/null 2>&1 && break
    sleep 0.05
done
opened=$((($(date +%s%N) - start) / 1000000))
echo "the dialog opened $opened ms after Auto"
check "the read statement follows about a second after the prompt" test "$opened" -ge 800 -a "$opened" -le 2000
answer 1 2
closed=$(date +%s%N)
first=$(yellowRow)
previous=$first
changes=()
until [ ${#changes[@]} -ge 2 ] || [ $((($(date +%s%N) - closed) / 1000000)) -gt 4000 ]; do
    row=$(yellowRow)
    if [ -n "$row" ] && [ "$row" != "$previous" ]; then
        changes+=($((($(date +%s%N) - closed) / 1000000)))
        previous=$row
    fi
done
echo "after the dialog closed, the next statements came at ${changes[*]} ms"
check "the next statements follow at about one second each" \
    test ${#changes[@]} -eq 2 -a "${changes[0]:-0}" -ge 800 -a "${changes[0]:-0}" -le 1500 \
    -a "${changes[1]:-0}" -ge 1800 -a "${changes[1]:-0}" -le 2600
wineserver -k 2>/dev/null || true

echo "-- an example lesson, opened from the command line"
TITLE="Линейный алгоритм. Найти сумму цифр трёхзначного числа." \
    startProgram "$(winepath -w "$folder/examples/digits.pas")"
check "the window appears, its title the lesson's task" test -n "$window"
if [ -n "$window" ]; then
    sleep 2
    xdotool mousemove --window "$window" 441 12 click 1
    sleep 0.5
    key Tab Tab space  # Start: the prompt
    key space          # Next: readln(n), a dialog of one box named after n
    dialog=$(xdotool search --onlyvisible --name "Введите n:" 2>/dev/null | head -1) || true
    check "the digits lesson reads n in a dialog of its own" test -n "$dialog"
    xdotool type --delay 100 472
    xdotool key Return
    for _ in $(seq 1 100); do
        xdotool search --onlyvisible --name "Введите n:" >/dev/null 2>&1 || break
        sleep 0.05
    done
    sleep 0.3
    key space space space space space space  # the four assignments, the writeln and the end
    key Tab Tab Tab Tab Tab ctrl+a ctrl+c
    copied=$(xclip -o -selection clipboard 2>/dev/null || true)
    printf '%s\n' "$copied"
    check "the digits lesson's result" grep -q "Сумма цифр: 13" <<<"$copied"
fi
wineserver -k 2>/dev/null || true

echo "-- a loop lesson, run to the end by Ctrl+F9"
TITLE="Циклический алгоритм. Найти сумму чисел от 1 до n." \
    startProgram "$(winepath -w "$folder/examples/sum.pas")"
check "the window appears, its title the loop lesson's task" test -n "$window"
if [ -n "$window" ]; then
    sleep 2
    xdotool mousemove --window "$window" 441 12 click 1
    sleep 0.5
    key Tab Tab ctrl+F9  # on without pauses: to the read, which asks
    dialog=
    for _ in $(seq 1 100); do
        dialog=$(xdotool search --onlyvisible --name "Введите n:" 2>/dev/null | head -1) || true
        [ -n "$dialog" ] && break
        sleep 0.05
    done
    check "the loop lesson reads n" test -n "$dialog"
    xdotool type --delay 100 100
    xdotool key Return
    for _ in $(seq 1 100); do
        xdotool search --onlyvisible --name "Введите n:" >/dev/null 2>&1 || break
        sleep 0.05
    done
    sleep 0.3
    key ctrl+F9  # on to the end: 303 statements
    sleep 2
    key Tab Tab Tab Tab Tab ctrl+a ctrl+c
    copied=$(xclip -o -selection clipboard 2>/dev/null || true)
    printf '%s\n' "$copied"
    check "the loop lesson's result" grep -q "Сумма: 5050" <<<"$copied"
fi
wineserver -k 2>/dev/null || true

echo "-- the console run"
# swapdemo --run from a command line: the program's output on standard output, its exit status
# how it ended.
lesson=$(winepath -w "$folder/examples/digits.pas")
status=0
printf '472\r\n' | wine "$exe" --run "$lesson" >"$work/console.out" 2>"$work/console.err" || status=$?
check "the console run's output" \
    test "$(tr -d '\r' <"$work/console.out")" = "Введите трёхзначное число: Сумма цифр: 13"
check "the console run ends with 0" test "$status" -eq 0
status=0
printf 'x\r\n' | wine "$exe" --run "$lesson" >/dev/null 2>"$work/console.err" || status=$?
check "input that is no number ends it with 2" test "$status" -eq 2
check "and says so on standard error" grep -q "во вводе «x»" "$work/console.err"
wineserver -k 2>/dev/null || true

echo "-- at Windows' 150 %"
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f >/dev/null 2>&1
wineserver -w
startProgram
check "the window appears" test -n "$window"
if [ -n "$window" ]; then
    sleep 2
    size() { xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p'; }
    echo "at 150 %: $(size)"
    check "the window starts at 150 %: 1323 x 812" test "$(size)" = 1323x812
    xdotool mousemove --window "$window" 661 12 click 1
    sleep 0.5
    key ctrl+plus
    sleep 1
    echo "Ctrl+Plus: $(size)"
    check "Ctrl+Plus enlarges it: 1654 x 1014" bash -c "[[ '$(size)' =~ ^165[34]x101[45]$ ]]"
    key ctrl+0
    sleep 1
    check "Ctrl+0 returns to 1323 x 812" test "$(size)" = 1323x812
fi
wineserver -k 2>/dev/null || true
wine reg delete 'HKCU\Control Panel\Desktop' /v LogPixels /f >/dev/null 2>&1
wineserver -w

echo "-- the installer, silent, for the current user and for all users"
setup=$folder/swapdemo-$version-setup.exe
for mode in CurrentUser AllUsers; do
    if [ "$mode" = CurrentUser ]; then
        root=HKCU where="$WINEPREFIX/drive_c/users"
    else
        root=HKLM where="$WINEPREFIX/drive_c/Program Files"
    fi
    wine "$setup" /S "/$mode"
    wineserver -w
    installed=$(find "$where" -path '*swapdemo/swapdemo.exe' | head -1)
    check "$mode: installed under ${where#"$WINEPREFIX/"}" test -n "$installed"
    check "$mode: the example lessons beside it" \
        bash -c "test -f '$(dirname "${installed:-/none}")/examples/digits.pas'"
    check "$mode: a Start-menu entry" bash -c "find '$WINEPREFIX/drive_c' -name 'Swap Demo.lnk' | grep -q ."
    key="$root\Software\Microsoft\Windows\CurrentVersion\Uninstall\swapdemo"
    check "$mode: listed in Apps & features" \
        bash -c "wine reg query '$key' /v DisplayVersion 2>/dev/null | grep -q '$version'"
    [ -n "$installed" ] || continue
    wine "$(dirname "$installed")/uninstall.exe" "/$mode" /S
    # The uninstaller runs on from a copy of itself, after the first process has returned.
    for _ in $(seq 1 40); do
        [ -e "$installed" ] || break
        sleep 0.25
    done
    wineserver -w
    check "$mode: uninstalled, the program is gone" test ! -e "$installed"
    check "$mode: uninstalled, the Start-menu entry is gone" \
        bash -c "! find '$WINEPREFIX/drive_c' -name 'Swap Demo.lnk' | grep -q ."
    check "$mode: uninstalled, the entry is gone" bash -c "! wine reg query '$key' >/dev/null 2>&1"
done

echo "$failures failures"
test "$failures" -eq 0
