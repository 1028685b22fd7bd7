#!/usr/bin/env bash
# A blind learner's whole run by keyboard, heard through Orca, the screen reader of Debian's
# desktops: the real program on a virtual X server with a window manager, on a session bus and
# accessibility bus of its own, with Orca started as a user starts it. Orca's speech is turned
# off, so that no synthesizer is needed; its debug log still carries every line it would speak.
# The log goes to a terminal that script(1) records as it comes, so that Orca writes it line by
# line: after each key the test waits until Orca has said what the key should make it say (up to
# half a minute, however loaded the machine), then presses the next. With a file, the run is of the program it
# holds: the sum of the digits, its expressions taken apart by F7, the sum of an array, or the
# factorial by recursion.
# Usage: orca-test.sh PROGRAM [FILE]
set -euo pipefail
if [ -z "${SWAPDEMO_UNDER_XVFB:-}" ]; then
    SWAPDEMO_UNDER_XVFB=1 exec "$(dirname "$0")/with-xvfb.sh" 1920x1080 \
        dbus-run-session -- "$0" "$@"
fi
program=$1
file=${2:-}
work=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true; rm -rf "$work"' EXIT
export HOME=$work XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work
log=$work/orca.log

# The desktop says a screen reader is on, as GNOME does when Orca is enabled.
gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
    --method org.freedesktop.DBus.Properties.Set org.a11y.Status IsEnabled '<true>' >/dev/null
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 1 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
QT_QPA_PLATFORM=xcb "$program" ${file:+"$file"} >"$work/program.out" 2>&1 &
pids+=($!)
script -q -f -c "orca --disable speech --disable braille --user-prefs '$work/orca' \
    --debug-file /dev/tty >'$work/orca.out' 2>&1" "$log" >/dev/null &
pids+=($!)
# What Orca has said so far, one utterance a line.
said() {
    tr -d '\r' <"$log" | grep -a "SPEECH OUTPUT: '" | sed "s/^.*SPEECH OUTPUT: '//; s/' *{'established.*\$//"
}

# Each key the learner presses, what Orca echoes of it, and what Orca must say after it; Page Up
# steps back, and Page Down goes on again. Then a second run in question mode, with Page Down,
# as far as the first question, answered by keyboard.
steps=(
    "Tab|tab|Программа combo box"
    "Tab|tab|Start push button|Начать выполнение по шагам"
    "space|space|Строка 5: write('Введите x и y: '). Экран: Введите x и y: "
    "space|space|Введите х и y: dialog|X: text"
    "5|5|"
    "Tab|tab|Y: text"
    "7|7|"
    "Return|return|Строка 6: readln(x, y). X равно 5. Y равно 7. Экран: Введите x и y: 5 7"
    "space|space|Строка 7: t := x. T равно 5."
    "space|space|Строка 8: x := y. X равно 7."
    "Prior|page up|Назад: строка 8, x := y"
    "Next|page down|Строка 8: x := y. X равно 7."
    "space|space|Строка 9: y := t. Y равно 5."
    "space|space|Строка 10: writeln('Новые x и y: ',x,' ',y). Экран: Новые x и y: 7 5"
    "space|space|Программа закончена..."
    "Tab|tab|Auto push button"
    "Tab|tab|Back push button"
    "Tab|tab|Table check box"
    "Tab|tab|Quiz check box"
    "space|space|checked"
    "Next|page down|Строка 5: write('Введите x и y: ')"
    "Next|page down|Введите х и y: dialog"
    "5|5|"
    "Tab|tab|Y: text"
    "7|7|"
    "Return|return|Строка 6: readln(x, y)"
    "Next|page down|Вопрос: t := x dialog|Что будет записано в T? text"
    "5|5|"
    "Return|return|Верно!"
    "Return|return|Строка 7: t := x. T равно 5."
)
case "$(basename "${file:-}")" in
    # The sum of the digits of 472: F7 goes by sub-steps, Page Up steps one back, F8 finishes
    # the statement.
    digits.pas)
        steps=(
            "Tab|tab|Программа combo box"
            "Tab|tab|Start push button"
            "space|space|Строка 6: write('Введите трёхзначное число: ')"
            "space|space|N: text"
            "4|4|"
            "7|7|"
            "2|2|"
            "Return|return|Строка 7: readln(n). N равно 472."
            "space|space|Строка 8: a := n div 100. A равно 4."
            "F7|F7|Строка 9: b := n div 10 mod 10. 472 div 10 mod 10."
            "F7|F7|47 mod 10."
            "F7|F7|B получает 7."
            "Prior|page up|Назад: строка 9, b := n div 10 mod 10: 47 mod 10"
            "F8|F8|B получает 7."
            "space|space|Строка 10: c := n mod 10. C равно 2."
        )
        ;;
    # The sum of an array's elements: each element heard by its index as it is read and added.
    array-sum.pas)
        steps=(
            "Tab|tab|Программа combo box"
            "Tab|tab|Start push button"
            "space|space|Строка 9: writeln('Введите ', n, ' чисел:')"
            "space|space|Строка 10: i := 1"
            "space|space|Условие i <= n — истина, проход 1."
            "space|space|Введите a[i]: dialog|a[1]: text"
            "3|3|"
            "Return|return|a[1] равно 3."
            "space|space|Строка 10"
            "space|space|Условие i <= n — истина, проход 2."
            "space|space|a[2]: text"
            "8|8|"
            "Return|return|a[2] равно 8."
        )
        ;;
    # The factorial by recursion: a call heard with its parameter and the depth, and a return
    # with its value.
    factorial.pas)
        steps=(
            "Tab|tab|Программа combo box"
            "Tab|tab|Start push button"
            "space|space|Строка 15: write('Введите n: ')"
            "space|space|N: text"
            "3|3|"
            "Return|return|Строка 16: readln(n). N равно 3."
            "F7|F7|Вызов fact: k равно 3, глубина 1."
            "space|space|Строка 8"
            "space|space|notification fact вернула 2, глубина 1."
        )
        ;;
esac

window=
for _ in $(seq 1 100); do
    window=$(xdotool search --name "лгоритм" 2>/dev/null | head -1) || true
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "FAIL the window never appeared"; exit 1; }
xdotool windowactivate --sync "$window"
# Orca is ready once it has read the window's title.
for _ in $(seq 1 100); do
    said 2>/dev/null | grep -q "лгоритм" && break
    sleep 0.2
done
for step in "${steps[@]}"; do
    IFS='|' read -r key echo expected <<<"$step"
    IFS='|' read -r -a texts <<<"$expected"
    before=$(said | wc -l)
    xdotool key --clearmodifiers "$key"
    for _ in $(seq 1 300); do
        heard=$(said | tail -n +$((before + 1)))
        done=1
        for text in "$echo " "${texts[@]}"; do
            [ -z "$text" ] || grep -qF -- "$text" <<<"$heard" || { done=0; break; }
        done
        [ $done -eq 1 ] && break
        sleep 0.1
    done
    # What Orca adds a moment later, a tooltip after a button's name, belongs to this key too.
    sleep 0.5
done

# What Orca said, split at the echo of each key.
mapfile -t utterances < <(said)
failures=0
at=0
for step in "${steps[@]}"; do
    IFS='|' read -r key echo expected <<<"$step"
    while [ $at -lt ${#utterances[@]} ] && [ "${utterances[$at]}" != "$echo " ]; do at=$((at + 1)); done
    segment=()
    at=$((at + 1))
    while [ $at -lt ${#utterances[@]} ] && ! [[ "${utterances[$at]}" =~ ^(tab|space|return|[0-9]|F[0-9]|page up|page down)\ $ ]]; do
        segment+=("${utterances[$at]}")
        at=$((at + 1))
    done
    heard=$(printf '%s\n' "${segment[@]}")
    IFS='|' read -r -a texts <<<"$expected"
    missing=()
    for text in "${texts[@]}"; do
        [ -z "$text" ] || grep -qF -- "$text" <<<"$heard" || missing+=("$text")
    done
    if [ ${#missing[@]} -eq 0 ]; then
        echo "ok   $key: $(tr '\n' '|' <<<"$heard")"
    else
        echo "FAIL $key: Orca said: $(tr '\n' '|' <<<"$heard")"
        printf '     missing: %s\n' "${missing[@]}"
        failures=$((failures + 1))
    fi
done
[ $failures -eq 0 ] || { echo "$failures keys without what Orca should say"; exit 1; }
echo "Orca said what each key did"
