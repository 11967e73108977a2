#!/usr/bin/env bash
# vamora-cli and the time history: time steps far beyond the periods give finite results,
# a run that would need more memory than --memory-limit is refused before it starts, and
# accelerogram records that cannot be taken as they are are refused (the output project is not
# written) or read with a warning about the lines skipped.
# usage: time_history_test.sh VAMORA_CLI EXAMPLES_DIR
set -u
cli=$1
examples=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work"
passed=0
failed=0
check() {  # check NAME CONDITION...
    local name=$1
    shift
    if "$@"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAILED: $name"; fi
}
# stderr_has EXPECTED_EXIT PATTERN ARGS...: the exit status is EXPECTED_EXIT (0 or non-zero)
# and standard error holds PATTERN.
stderr_has() {
    local want=$1 pattern=$2
    shift 2
    local err rc
    err=$("$cli" "$@" 2>&1 >/dev/null)
    rc=$?
    if [ "$want" = 0 ]; then [ "$rc" -eq 0 ] || return 1; else [ "$rc" -ne 0 ] || return 1; fi
    [[ "$err" == *"$pattern"* ]] || { echo "  stderr: $err"; return 1; }
}
finite_results() {  # finite_results JSON TEXT: no null in the JSON, no NAN/INF in the text
    ! grep -q 'null' "$1" && ! grep -qiE '\b(nan|inf)\b' "$2"
}

# Time steps of 1e4 s and 1e6 s on the pulse-loaded portal frame.
"$cli" export "$examples/portal-frame-pulse.vmr" -o "$work/pulse.json"
for dt in 1e4 1e6; do
    sed "s/\"TimeStep\": [0-9.e-]*/\"TimeStep\": $dt/" "$work/pulse.json" > "$work/pulse-$dt.json"
    check "time step $dt runs" "$cli" analyze "$work/pulse-$dt.json" --dynamic \
        --json "$work/r-$dt.json" --text "$work/r-$dt.txt"
    check "time step $dt gives finite results" finite_results "$work/r-$dt.json" "$work/r-$dt.txt"
done

# The memory the time history plans to hold, against a limit.
check "a 1 MB limit refuses the recorded ground motion" stderr_has 1 \
    "Not enough memory for the time history: 1001 time points" \
    analyze "$examples/elcentro-frame.vmr" --dynamic --memory-limit 1 --json "$work/m.json"
check "a 100 MB limit lets it run" stderr_has 0 "" \
    analyze "$examples/elcentro-frame.vmr" --dynamic --memory-limit 100 --json "$work/m.json"
check "a limit must be a size" stderr_has 1 "--memory-limit" \
    analyze "$examples/elcentro-frame.vmr" --memory-limit x

# Accelerogram records.
printf 'title\n0.1 0.2\n0.3 x 0.4\n' > "$work/letter.txt"
printf '0.1 0.2\n0.3 1e999\n' > "$work/huge.txt"
printf '0 1\nnote\n1 2\n2 x\n3 0\n' > "$work/pairs.txt"
for bad in "letter.txt|line 3: 'x 0.4' is not a finite number" \
    "huge.txt|line 2: '1e999' is not a finite number" \
    "/dev/zero|line 1: the line is longer than 1 MB"; do
    file=${bad%%|*}
    [ "${file:0:1}" = / ] || file="$work/$file"
    [ -e "$file" ] || continue
    check "$file refused" stderr_has 1 "${bad#*|}" accelerogram "$examples/elcentro-frame.vmr" \
        --read "$file" --format equal-interval --interval 0.02 -o "$work/out-bad.vmr"
    check "$file leaves no output" test ! -e "$work/out-bad.vmr"
done
check "skipped time-value lines are counted" stderr_has 0 \
    "2 lines hold no time and value and were skipped (the first is line 2)." \
    accelerogram "$examples/elcentro-frame.vmr" --read "$work/pairs.txt" --format time-value \
    -o "$work/out.vmr"

# A PEER record brings its interval and units: read without --interval and turned from g into
# m/s2, it is the same dynamic load as the values read at 0.02 s and scaled by 9.80665.
at2="$examples/data/elcentro-1940-ns.at2"
check "PEER record says what it read" grep -q "1559 points at 0.02 s, units g" \
    <("$cli" accelerogram "$examples/portal-frame.vmr" --read "$at2" --format peer \
        -o "$work/peer.vmr")
"$cli" accelerogram "$examples/portal-frame.vmr" --read "$at2" --format equal-interval \
    --interval 0.02 --scale 9.80665 -o "$work/typed.vmr" > /dev/null
"$cli" export "$work/peer.vmr" -o "$work/peer.json"
"$cli" export "$work/typed.vmr" -o "$work/typed.json"
check "PEER record equals the typed interval and scale" cmp -s "$work/peer.json" "$work/typed.json"
check "a file without the header is no PEER record" stderr_has 1 "no PEER header" \
    accelerogram "$examples/portal-frame.vmr" --read "$work/pairs.txt" --format peer \
    -o "$work/out-peer.vmr"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
