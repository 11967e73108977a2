#!/usr/bin/env bash
# vamora-cli with input it cannot use: values that are not finite, loads the analysis cannot
# interpret, and a run that does not fit in memory. Each gives one line on standard error that
# names the cause, and a non-zero exit; tiny but finite numbers are accepted.
# usage: input_checks_test.sh VAMORA_CLI EXAMPLES_DIR
set -u
cli=$1
examples=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config"  # keep the user's settings out of it
failed=0
check() {  # check NAME CONDITION...
    local name=$1
    shift
    if ! "$@"; then failed=$((failed + 1)); echo "FAILED: $name"; fi
}
fails_with() {  # fails_with PATTERN ARGS...: non-zero exit, standard error names the problem
    local pattern=$1
    shift
    local err rc
    err=$("$cli" "$@" 2>&1 >/dev/null)
    rc=$?
    [ "$rc" -ne 0 ] && [[ "$err" == *"$pattern"* ]] || { echo "  got (exit $rc): $err"; return 1; }
}

# The portal example (joints (0,0) (0,4) (6,4) (6,0); load 0 distributed on the 6 m beam,
# member 1) with one field replaced.
portal() {  # portal OUT SED-EXPRESSION
    sed "$2" "$examples/portal-frame.json" > "$1"
}
portal "$work/nan-x.json" '0,/"X": 6.0/s//"X": "NaN"/'
portal "$work/inf-e.json" '0,/"E": 30000000.0/s//"E": "Infinity"/'
portal "$work/beyond.json" 's/"Polozaj": 2, *$/"Polozaj": 0,/; s/"l1": 0.0,/"l1": 2.0,/; s/"l2": 1.0/"l2": 30.0/'
portal "$work/direction.json" '0,/"KoordPravac": 3/s//"KoordPravac": 7/'
portal "$work/kind.json" '0,/"VrstaOpt": 1/s//"VrstaOpt": 2/'
# Positions are on separate lines in the example; check that the edits took.
check "the beyond-the-end edit applied" grep -q '"l2": 30.0' "$work/beyond.json"

while IFS='|' read -r name file pattern; do
    rm -f "$work/out.json"
    check "$name" fails_with "$pattern" analyze "$work/$file" --static --json "$work/out.json"
    # A refused analysis leaves its reason in the results file, never results.
    check "$name: no results" bash -c '[ ! -e "$0" ] || ! grep -q "\"joints\"" "$0"' "$work/out.json"
done <<'CASES'
NaN coordinate|nan-x.json|Joint 2: X is not a finite number
infinite modulus|inf-e.json|Member type 0 'COLUMN': E is not a finite number
stretch beyond the member's end|beyond.json|Load 0 'Distributed' on member 1 lies outside the member (from 2 m to 30 m on a member 6 m long)
unknown direction code|direction.json|Load 0 'Distributed' on member 1 has the unknown direction code 7
settlement on a member|kind.json|Load 0 'Distributed' on member 1 is a support settlement
CASES

# Real arguments: NaN and infinity are refused by name, a subnormal value is a number.
printf '0 0\n0.5 1\n1 0\n' > "$work/rec.txt"
acc=(accelerogram "$examples/portal-frame.vmr" --read "$work/rec.txt" --format time-value)
check "NaN scale" fails_with "--scale: 'nan' is not a finite number" "${acc[@]}" --scale nan \
    -o "$work/acc.vmr"
check "infinite scale" fails_with "--scale: '-inf' is not a finite number" "${acc[@]}" \
    --scale -inf -o "$work/acc.vmr"
check "scale beyond the reals" fails_with "--scale: '1e999' is out of the range" "${acc[@]}" \
    --scale 1e999 -o "$work/acc.vmr"
check "subnormal scale is a number" bash -c '"$@" >/dev/null' "$cli" "$cli" "${acc[@]}" \
    --scale 1e-320 -o "$work/acc.vmr"

# Out of memory: 32,767 load cases on a chain of 1,000 joints need 2 x 32,767 x 3,000
# extended reals (about 3 GB) for the load and displacement tables alone; with the address
# space limited to 1 GB the run must say so instead of blaming the equations.
{
    printf '{"format":"vamora-project-1","TipStapa":[{"NazivTipa":"T"}],"SlucajOpterecenja":['
    printf '{"Naziv":"C0"}'
    for ((c = 1; c < 32767; c++)); do printf ',{"Naziv":"C%d"}' "$c"; done
    printf '],"Opterecenje":[{"VrstaOpt":0,"Y":-1}],"Cvor":[{"X":0,"Y":0,"Rx":1,"Ry":1,"Rt":1}'
    for ((j = 1; j < 1000; j++)); do printf ',{"X":%d,"Y":0}' "$j"; done
    printf '],"Stap":[{"JI":0,"JJ":1,"PridruzenoOpterecenje":[0]}'
    for ((j = 1; j < 999; j++)); do printf ',{"JI":%d,"JJ":%d}' "$j" $((j + 1)); done
    printf ']}'
} > "$work/big.json"
limited() { (ulimit -v 1000000 && fails_with "$@"); }
check "out of memory named with its size" limited \
    "Not enough memory for the static analysis of 3000 equations and 32767 load cases (about " \
    analyze "$work/big.json" --static

[ "$failed" -eq 0 ]
