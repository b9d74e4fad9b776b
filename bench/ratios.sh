#!/bin/sh
# Prints every speed and memory figure from the benchmarks of a build
# directory, one line each: name, the two times (or sizes), their ratio, the
# target and "ok" or "short".
#
#   bench/ratios.sh BUILD_DIR        (REPS=5 bench/ratios.sh build for more repetitions)
#
# Times are the medians of REPS repetitions of CPU time: on a machine shared
# with other work the wall-clock time mostly measures the waiting. Both times
# of a ratio come from the same run of the same program.
set -eu

if [ $# -ne 1 ] || [ ! -d "$1/bin" ]; then
    echo "usage: $0 BUILD_DIR" >&2
    exit 2
fi
bin=$1/bin
reps=${REPS:-3}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
csv=$(mktemp)
trap 'rm -f "$csv"' EXIT

# run PROGRAM FILTER: appends "name cpu_ms" of every median to $csv.
run() {
    "$bin/$1" --benchmark_filter="$2" --benchmark_repetitions="$reps" \
        --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null |
        awk -F, '$1 ~ /_median"?$/ {
            name = $1; gsub(/"/, "", name); sub(/_median$/, "", name)
            gsub(/\/(iterations|repeats):[0-9]+/, "", name)
            ms = $4
            if ($5 == "ns") ms /= 1e6; else if ($5 == "us") ms /= 1e3; else if ($5 == "s") ms *= 1e3
            print name, ms }' >>"$csv"
}

time_of() {
    awk -v n="$1" '$1 == n { print $2; found = 1 } END { if (!found) print "nan" }' "$csv"
}

# line NAME A B RATIO TARGET_OP TARGET
line() {
    awk -v name="$1" -v a="$2" -v b="$3" -v r="$4" -v op="$5" -v t="$6" -v unit="$7" 'BEGIN {
        ok = (r == r + 0) && ((op == ">=" && r >= t) || (op == "<=" && r <= t))
        printf "%-44s %10s %10s %8.2f  %s %-6s %s\n", name, a unit, b unit, r, op, t, ok ? "ok" : "short"
    }'
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.4f", a / b; else print "nan" }'; }
ms() { awk -v v="$1" 'BEGIN { printf "%.1f", v }'; }

run bench_data 'BM_LoadParseDerive|BM_ReadAndStrtodBaseline'
load=$(time_of BM_LoadParseDerive)
base=$(time_of BM_ReadAndStrtodBaseline)
line "load 1M samples: baseline / load (speed-up)" "$(ms "$base")" "$(ms "$load")" \
    "$(ratio "$base" "$load")" ">=" 1.5 " ms"

if [ -x "$bin/bench_charts" ]; then
    run bench_charts 'BM_FullRedrawOfThreePanes|BM_PlainPolylinesOfTheSamePoints'
    redraw=$(time_of BM_FullRedrawOfThreePanes)
    plain=$(time_of BM_PlainPolylinesOfTheSamePoints)
    line "three panes 1M: redraw / plain polylines" "$(ms "$redraw")" "$(ms "$plain")" \
        "$(ratio "$redraw" "$plain")" "<=" 0.3 " ms"
    run bench_charts 'BM_ThreePanesAtScale/(100|200)$'
    at100=$(time_of BM_ThreePanesAtScale/100)
    at200=$(time_of BM_ThreePanesAtScale/200)
    line "three panes: redraw at 200 % / at 100 %" "$(ms "$at200")" "$(ms "$at100")" \
        "$(ratio "$at200" "$at100")" "<=" 4.5 " ms"

    # The redraw again, in the same run as the two it is compared with.
    : >"$csv"
    run bench_charts 'BM_FullRedrawOfThreePanes|BM_ReleaseRangeRefitAndRedraw|BM_CursorMove'
    redraw=$(time_of BM_FullRedrawOfThreePanes)
    release=$(time_of BM_ReleaseRangeRefitAndRedraw)
    cursor=$(time_of BM_CursorMove)
    line "three panes 1M: range refit / redraw" "$(ms "$release")" "$(ms "$redraw")" \
        "$(ratio "$release" "$redraw")" "<=" 1.2 " ms"
    line "three panes 1M: cursor move / redraw" "$(ms "$cursor")" "$(ms "$redraw")" \
        "$(ratio "$cursor" "$redraw")" "<=" 0.1 " ms"
fi

run bench_report 'BM_RenderPage/(FreeFall|Energy|Momentum)/1000000/0$'
for kind in FreeFall Energy Momentum; do
    t=$(time_of "BM_RenderPage/$kind/1000000/0")
    line "report page 1M, $kind: time / 20 ms" "$(ms "$t")" "20.0" "$(ratio "$t" 20)" "<=" 1 " ms"
done

run bench_table 'BM_FormatRawDataFile/1000000|BM_LoadExportedRecord/1000000'
format=$(time_of BM_FormatRawDataFile/1000000)
reload=$(time_of BM_LoadExportedRecord/1000000)
line "export 1M: formatting / loading" "$(ms "$format")" "$(ms "$reload")" \
    "$(ratio "$format" "$reload")" "<=" 0.5 " ms"

if [ -x "$bin/bench_load_memory" ]; then
    set -- $("$bin/bench_load_memory")
    reference=$(($1 + $2))
    line "load 1M: peak memory / (file + 7 series)" "$(($3 / 1048576))" "$((reference / 1048576))" \
        "$(ratio "$3" "$reference")" "<=" 1.5 " MB"
    set -- $("$bin/bench_load_memory" headers)
    reference=$(($1 + $2))
    line "load 1M, 3x10^7 header separators: peak / (file + 7 series)" "$(($3 / 1048576))" \
        "$((reference / 1048576))" "$(ratio "$3" "$reference")" "<=" 1.5 " MB"
fi

run bench_import 'BM_OpenTable|BM_LoadSameDataFile'
open=$(time_of BM_OpenTable)
same=$(time_of BM_LoadSameDataFile)
line "open 1M-row table / load same data file" "$(ms "$open")" "$(ms "$same")" \
    "$(ratio "$open" "$same")" "<=" 2 " ms"

if [ -x "$bin/bench_import_memory" ]; then
    set -- $("$bin/bench_import_memory")
    line "import 1M rows: peak memory / table size" "$(($2 / 1048576))" "$(($1 / 1048576))" \
        "$(ratio "$2" "$1")" "<=" 3 " MB"
fi
