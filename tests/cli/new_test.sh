#!/usr/bin/env bash
# vamora-cli new: projects from the structure templates, with every option defaulted, and one
# line on standard error with a non-zero exit (and no file) for each kind of bad option.
# usage: new_test.sh VAMORA_CLI
set -u
cli=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config"  # keep the user's settings out of it
failed=0
check() {  # check NAME CONDITION...
    local name=$1
    shift
    if ! "$@"; then failed=$((failed + 1)); echo "FAILED: $name"; fi
}
count() {  # count FILE.vmr KEY: how many times "KEY" occurs in the project's JSON form
    "$cli" export "$1" -o - | grep -c "\"$2\""
}
is() {  # is ACTUAL EXPECTED
    [ "$1" = "$2" ] || { echo "  got $1, expected $2"; return 1; }
}

# 5 storeys by 3 spans: 6 x 4 joints, 4 x 5 columns and 3 x 5 beams.
"$cli" new --template frame --spans 3 --storeys 5 --span 6 --storey 3.2 -o "$work/frame.vmr"
check "frame written" test -s "$work/frame.vmr"
check "frame joints" is "$(count "$work/frame.vmr" Rx)" 24
check "frame members" is "$(count "$work/frame.vmr" JI)" 35
check "frame top joint" grep -q '"Y": 16.0' <("$cli" export "$work/frame.vmr" -o -)

# Defaults: beam of 2 spans, frame 2 x 2, truss of 3 panels (4n - 1 members).
for t in beam:3:2 frame:9:10 truss:7:11; do
    IFS=: read -r name joints members <<< "$t"
    "$cli" new --template "$name" -o "$work/$name.vmr"
    check "$name joints" is "$(count "$work/$name.vmr" Rx)" "$joints"
    check "$name members" is "$(count "$work/$name.vmr" JI)" "$members"
done
"$cli" new --template truss --spans 2 --span 4 --height 3 -o "$work/t2.vmr"
check "truss height" grep -q '"Y": 3.0' <("$cli" export "$work/t2.vmr" -o -)
check "same options, same bytes" \
    cmp -s "$work/t2.vmr" <("$cli" new --template truss --spans 2 --span 4 --storey 3 -o -)

fails_with() {  # fails_with PATTERN ARGS...: exit non-zero, one line naming the problem, no file
    local pattern=$1
    shift
    local err rc
    err=$("$cli" new "$@" -o "$work/bad.vmr" 2>&1 >/dev/null)
    rc=$?
    [ "$rc" -ne 0 ] && [ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] && [[ "$err" == *"$pattern"* ]] &&
        [ ! -e "$work/bad.vmr" ] || { echo "  got (exit $rc): $err"; return 1; }
}
check "unknown template" fails_with "'dome' is not one of beam, frame, truss" --template dome
check "count not a number" fails_with "--spans: 'two' is not an integer" --template beam --spans two
check "length not a number" fails_with "--span: '6m' is not a number" --template frame --span 6m
check "no spans" fails_with "Number of spans must be at least 1." --template truss --spans 0
check "no storeys" fails_with "Number of storeys must be at least 1." --template frame --storeys -1
check "zero span" fails_with "Span width must be greater than 0.0001 m." --template beam --span 0
check "negative height" fails_with "Storey height must be greater than 0.0001 m." \
    --template frame --storey -3
check "too many joints" fails_with "more than 32767 joints" --template frame --spans 500 --storeys 500
check "option of another template" fails_with "--storeys does not apply to the beam template" \
    --template beam --storeys 3
check "no template" fails_with "missing option --template" --spans 3
err=$("$cli" new --template beam 2>&1 >/dev/null)
check "no output named" is "$err" "vamora-cli new: missing option -o"

[ "$failed" -eq 0 ] && echo "all passed"
[ "$failed" -eq 0 ]
