#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a while from its
# seed corpus; a crash, a leak or a timeout fails.
#   scripts/ci/fuzz.sh [BUILD-DIR] [SECONDS-PER-TARGET]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build-fuzz}
seconds=${2:-60}
corpus=$PWD/tests/fuzz/corpus

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUENDRAL_FUZZ=ON -DQUENDRAL_TESTS=OFF -DQUENDRAL_GUI=OFF -DQUENDRAL_BENCH=OFF
cmake --build "$build" -j "$(nproc)" --target fuzz_data_file fuzz_analysis fuzz_csv_import

for target in fuzz_data_file fuzz_analysis fuzz_csv_import; do
    # New inputs go to a scratch directory: the corpus in the repository only
    # grows by hand, with inputs worth keeping. The data-file targets start
    # from every stored data file; the table import from its tables, with a
    # dictionary of separators, units and header words.
    if [ "$target" = fuzz_csv_import ]; then
        seeds=("$corpus/fuzz_csv_import/" "-dict=$PWD/tests/fuzz/csv_import.dict")
    else
        seeds=("$corpus/fuzz_data_file/" "$corpus/fuzz_analysis/")
    fi
    scratch=$(mktemp -d)
    artifacts=$build/artifacts/$target
    log=$build/$target.log
    mkdir -p "$artifacts"
    echo "--- $target: $seconds s"
    status=0
    "$build/bin/$target" -max_total_time="$seconds" -timeout=60 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$artifacts/" \
        "$scratch" "${seeds[@]}" >"$log" 2>&1 || status=$?
    rm -rf "$scratch"
    tail -n 30 "$log"
    if [ "$status" -ne 0 ]; then
        echo "$target failed (exit $status); the input is in $artifacts, the log in $log" >&2
        exit "$status"
    fi
done
