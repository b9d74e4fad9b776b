#!/usr/bin/env bash
# Builds every libFuzzer target with clang and runs each for a while from its
# seed corpus; a crash, a leak or a timeout fails. The targets and their
# corpora come from the build (fuzz-targets.txt), so a new target needs no
# change here.
#   scripts/ci/fuzz.sh [BUILD-DIR] [SECONDS-PER-TARGET]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build-fuzz}
seconds=${2:-60}

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUENDRAL_FUZZ=ON -DQUENDRAL_TESTS=OFF -DQUENDRAL_GUI=OFF -DQUENDRAL_BENCH=OFF
cmake --build "$build" -j "$(nproc)" --target fuzz_all

list=$build/fuzz-targets.txt
if [ ! -s "$list" ]; then
    echo "no fuzz targets listed in $list" >&2
    exit 1
fi
while read -r target corpora; do
    # New inputs go to a scratch directory: the corpus in the repository only
    # grows by hand, with inputs worth keeping.
    scratch=$(mktemp -d)
    artifacts=$build/artifacts/$target
    log=$build/$target.log
    mkdir -p "$artifacts"
    echo "--- $target: $seconds s"
    status=0
    # shellcheck disable=SC2086 # one argument per corpus folder
    "$build/bin/$target" -max_total_time="$seconds" -timeout=60 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$artifacts/" \
        "$scratch" $corpora >"$log" 2>&1 </dev/null || status=$?
    rm -rf "$scratch"
    tail -n 30 "$log"
    if [ "$status" -ne 0 ]; then
        echo "$target failed (exit $status); the input is in $artifacts, the log in $log" >&2
        exit "$status"
    fi
done <"$list"
