#!/usr/bin/env bash
# Start-up time of Quendral against an empty Qt dialog of the same size: each
# is started ten times (RUNS=n for more), in turn, under one Xvfb server, and
# timed from launch until its window is painted (Quendral: with its start-up
# analysis). Prints both medians and their ratio.
#
# A third program is timed alongside: the empty dialog, started with the
# program's font preparation, painting one line of Chinese text in the charts'
# face. It is the floor that the font system's first use puts under the
# program before any of its own work. Its median and its ratio to the empty
# dialog follow.
#
#   [RUNS=n] bench/startup.sh [build directory] [--wm]
#
# --wm runs the openbox window manager on the server as a desktop would.
#
# Each start begins on a quiet machine, as a user's does: a start that follows
# another at once shares the processors with the end of the one before (the
# system freeing its memory, the X server its windows), and a start after
# Quendral pays more for that than one after the empty dialog. Which program
# goes first turns from round to round.
set -euo pipefail

build=build
wm=0
for argument in "$@"; do
    case "$argument" in
        --wm) wm=1 ;;
        *) build="$argument" ;;
    esac
done
bin="$(cd "$build/bin" && pwd)"
for program in bench_startup_quendral bench_startup_empty bench_startup_text; do
    if [ ! -x "$bin/$program" ]; then
        echo "missing $bin/$program: build the target $program first" >&2
        exit 1
    fi
done

runs=${RUNS:-10}
export QUENDRAL_BENCH_RUNS=$runs QUENDRAL_BENCH_BIN="$bin" QUENDRAL_BENCH_WM=$wm
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    set -euo pipefail
    if [ "$QUENDRAL_BENCH_WM" = 1 ]; then
        openbox >/dev/null 2>&1 &
        sleep 1
    fi
    # The settings file of a run must not change the next one.
    export XDG_CONFIG_HOME="$(mktemp -d)"
    time_one() {
        sleep 0.25
        QUENDRAL_BENCH_LAUNCH_NS=$(date +%s%N) "$QUENDRAL_BENCH_BIN/$1" 2>/dev/null
    }
    # One untimed start each fills the disk cache.
    programs=(quendral empty text)
    for name in "${programs[@]}"; do
        time_one "bench_startup_$name" >/dev/null
    done
    for ((i = 0; i < QUENDRAL_BENCH_RUNS; ++i)); do
        for ((k = 0; k < ${#programs[@]}; ++k)); do
            name=${programs[(i + k) % ${#programs[@]}]}
            echo "$name $(time_one "bench_startup_$name")"
        done
    done
' | awk '
    { times[$1] = times[$1] " " $2 }
    function median(list,    values, n, i, j, swap) {
        n = split(list, values, " ")
        for (i = 1; i <= n; ++i)
            for (j = i + 1; j <= n; ++j)
                if (values[j] + 0 < values[i] + 0) { swap = values[i]; values[i] = values[j]; values[j] = swap }
        return n % 2 ? values[(n + 1) / 2] : (values[n / 2] + values[n / 2 + 1]) / 2
    }
    END {
        q = median(times["quendral"]); e = median(times["empty"]); t = median(times["text"])
        printf "quendral median %.1f ms\nempty dialog median %.1f ms\nratio %.2f\n", q, e, q / e
        printf "dialog with one line of chart text median %.1f ms\nits ratio to the empty dialog %.2f\n", t, t / e
    }'
