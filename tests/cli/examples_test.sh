#!/usr/bin/env bash
# Every example project through every batch command: the analyses it applies to (the results
# JSON holds no error section and its static section the equilibrium sums), the result texts,
# the report as text, rich text and PDF, and each picture.
# usage: examples_test.sh VAMORA_CLI EXAMPLES_DIR
set -u
cli=$1
examples=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work"
passed=0
failed=0
check() {  # check NAME COMMAND...
    local name=$1
    shift
    if "$@" >"$work/out.log" 2>&1; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "FAILED: $name"
        cat "$work/out.log"
    fi
}
no_error_section() { ! grep -q '"error"' "$1"; }
is_pdf() { [ "$(head -c 4 "$1")" = "%PDF" ]; }
# The static section ends with the sums of loads, springs and reactions of every column.
has_equilibrium() { ! grep -q '"static"' "$1" || grep -q '"equilibrium"' "$1"; }
non_empty() { [ -s "$1" ]; }

for file in "$examples"/*.vmr; do
    name=$(basename "$file" .vmr)
    check "$name analyze" "$cli" analyze "$file" --json "$work/$name.json" --text "$work/$name.txt"
    check "$name results hold no error" no_error_section "$work/$name.json"
    check "$name text written" non_empty "$work/$name.txt"
    check "$name equilibrium sums" has_equilibrium "$work/$name.json"
    check "$name report rtf" "$cli" report "$file" -o "$work/$name.rtf"
    check "$name report txt" "$cli" report "$file" -o "$work/$name-report.txt" --units kN-cm
    check "$name report pdf" "$cli" report "$file" -o "$work/$name-report.pdf"
    check "$name report pdf written" is_pdf "$work/$name-report.pdf"
    pictures="structure"
    grep -q '"static"' "$work/$name.json" && pictures="$pictures moment shear axial deformed reactions"
    grep -q '"modal"' "$work/$name.json" && pictures="$pictures mode"
    for picture in $pictures; do
        check "$name draw $picture" "$cli" draw "$file" --picture "$picture" -o "$work/$name-$picture.png"
    done
done

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
