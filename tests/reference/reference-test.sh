#!/usr/bin/env bash
# The console run against Free Pascal: the same program, with the same input, compiled by fpc in
# the dialect we follow (-Mobjfpc: a 32-bit integer) and run by swapdemo --run, must write the
# same bytes and end the same way: normally, or with a run-time error (division by zero, input
# that is no number). The programs: every lesson and example with several inputs, the fuzz
# seeds, COUNT programs generated at random from the subset's grammar, and as many with one line
# taken out, which one of the two may refuse: swapdemo must never run what Free Pascal refuses.
#
# Free Pascal computes on a 64-bit machine in 64 bits and, with range checks, stops where a
# value leaves 32 bits (run-time errors 201 and 215), while we wrap around as a 32-bit Pascal
# does: such runs are counted and left out. So are the programs that draw random numbers: ours
# come from a generator of our own, not Free Pascal's; and those that use crt, whose screen Free
# Pascal draws in its own way where the output is no terminal. A program with a line taken out
# may read an array's element or a variable before it has a value, or end a function without its
# value, which ends our run and reads what memory holds in Free Pascal's: those are counted and
# left out too.
# One may also recurse without end: both must stop with a stack overflow (Free Pascal's stack
# checks, -Ct, give run-time error 202), after outputs that differ with the depth each reached. A
# difference fails the test and leaves the program, its input and both outputs in FAILURES.
#
# Usage: reference-test.sh SWAPDEMO GENERATOR FAILURES COUNT FOLDER...
# SWAPDEMO_REFERENCE_SEED chooses other generated programs (the default is fixed).
set -euo pipefail
swapdemo=$1 generator=$2 failures=$3 count=$4
shift 4
seed=${SWAPDEMO_REFERENCE_SEED:-20261217}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rm -rf "$failures"
compared=0 random=0 screen=0 unset=0 wrapped=0 refused=0 alone=0 endless=0 overflow=0 failed=0

# Keeps a case that differs, and says where.
fail() {
    local case=$1 why=$2 kept="$failures/$(basename "$1")"
    mkdir -p "$kept"
    cp "$case"/* "$kept"/
    echo "DIFFERENCE: $why: $kept" >&2
    failed=$((failed + 1))
}

# compare CASE: CASE holds program.pas and input.txt. Our run ends by itself at its step limit;
# the timeout only guards against a hang, with room for the sanitizers' build, which takes some
# 15 seconds for 2,000,000 steps on a busy machine.
compare() {
    local case=$1 ours=0 theirs=0 mutated=${2:-}
    timeout 60 "$swapdemo" --run "$case/program.pas" --steps 2000000 <"$case/input.txt" \
        >"$case/swapdemo.out" 2>"$case/swapdemo.err" || ours=$?
    if ! fpc -Mobjfpc -Cr -Co -Ct -v0 -FE"$case" -o"$case/reference" "$case/program.pas" \
        >"$case/fpc.log" 2>&1; then
        if [ "$ours" -ne 1 ]; then fail "$case" "Free Pascal refuses the program, swapdemo runs it"; fi
        refused=$((refused + 1))
        return
    fi
    if [ "$ours" -eq 1 ]; then
        # A refusal that helps a learner is ours to make: in a program with a line taken out, or
        # in a seed that is there to be refused.
        if [ -n "$mutated" ] || [[ $(basename "$(cat "$case/name.txt")") == refused* ]]; then
            alone=$((alone + 1))
            echo "refused by swapdemo alone: $(cat "$case/swapdemo.err")"
            return
        fi
        fail "$case" "swapdemo refuses what Free Pascal runs: $(cat "$case/swapdemo.err")"
        return
    fi
    # An element read before it was given a value stops our run, where Free Pascal reads the zero
    # its memory starts with: a program with a line taken out may do that.
    if [ -n "$mutated" ] && [ "$ours" -eq 2 ] &&
        grep -q "читается раньше, чем получил\|а её значение не задано" "$case/swapdemo.err"; then
        unset=$((unset + 1))
        return
    fi
    # Both runs find a program's files in its own folder.
    (cd "$case" && timeout 5 ./reference <input.txt >reference.out 2>reference.err) || theirs=$?
    # With the sysutils unit, Free Pascal's range and overflow errors are exceptions, 217.
    if [ "$theirs" -eq 217 ] && grep -q "ERangeError\|EIntOverflow" "$case/reference.err"; then
        theirs=201
    fi
    case $theirs in
        0) want=0 ;;
        # Division by zero, input that is no number, a real out of its range; a file's faults:
        # not there, not assigned, not open, read past its end, open the other way; an
        # exception of the math or sysutils unit, a logarithm of zero, strtoint of no integer.
        200 | 106 | 205 | 207 | 208 | 217 | 2 | 3 | 100 | 102 | 103 | 104 | 105) want=2 ;;
        201 | 215) wrapped=$((wrapped + 1)); return ;;
        202) grep -q "переполнение стека" "$case/swapdemo.err" ||
                 fail "$case" "Free Pascal's stack overflowed, swapdemo ended with $ours"
             overflow=$((overflow + 1)); return ;;
        124) [ "$ours" -eq 3 ] || fail "$case" "Free Pascal runs on, swapdemo ended with $ours"
             endless=$((endless + 1)); return ;;
        *) fail "$case" "Free Pascal ended with $theirs"; return ;;
    esac
    if [ "$ours" -ne "$want" ]; then
        fail "$case" "Free Pascal ended with $theirs, swapdemo with $ours"
    elif ! cmp -s "$case/reference.out" "$case/swapdemo.out"; then
        fail "$case" "the outputs differ"
    fi
    compared=$((compared + 1))
}

n=0
inputs=('5 7' '472' '-3 0' '12 18' '725' '0')
for folder in "$@"; do
    for file in "$folder"/*.pas; do
        if grep -qiw random "$file"; then
            random=$((random + 1))
            continue
        fi
        if grep -qiE '^ *uses .*\bcrt\b' "$file"; then
            screen=$((screen + 1))
            continue
        fi
        for input in "${inputs[@]}"; do
            n=$((n + 1))
            mkdir "$work/$n"
            cp "$file" "$work/$n/program.pas"
            echo "$file" >"$work/$n/name.txt"
            printf '%s\n' "$input" >"$work/$n/input.txt"
            compare "$work/$n"
        done
    done
done

echo "generated programs from seed $seed"
for i in $(seq 1 "$count"); do
    n=$((n + 1))
    mkdir "$work/$n"
    "$generator" $((seed + i)) "$work/$n/program.pas" "$work/$n/input.txt"
    echo "seed $((seed + i))" >"$work/$n/name.txt"
    compare "$work/$n"
    # The same program with one line taken out.
    n=$((n + 1))
    mkdir "$work/$n"
    lines=$(wc -l <"$work/$((n - 1))/program.pas")
    sed "$(((seed + i) % lines + 1))d" "$work/$((n - 1))/program.pas" >"$work/$n/program.pas"
    cp "$work/$((n - 1))/input.txt" "$work/$((n - 1))/name.txt" "$work/$n/"
    compare "$work/$n" mutated
done

echo "compared $compared runs; left out: $random programs drawing random numbers, $screen using crt," \
     "$unset reading an element without a value, $wrapped past 32 bits, $endless without end on both" \
     "sides, $overflow overflowing the stack on both; refused: $refused by both, $alone by swapdemo alone"
[ "$failed" -eq 0 ] || { echo "$failed differences, kept in $failures" >&2; exit 1; }
echo "reference OK"
