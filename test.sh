#!/usr/bin/env bash
# Installs what is missing and runs every check headless, in stages: the
# formatting; the normal build with warnings as errors and every test;
# everything again under AddressSanitizer and UndefinedBehaviorSanitizer,
# windows included; each libFuzzer target for a
# while from its seed corpus; the whole program and its tests built for
# Windows and run under Wine, with its installer made and proved there; the
# Debian package built and checked. The time of each stage is
# printed at the end.
#   ./test.sh [STAGE...]     (default: all stages, in this order)
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)
all_stages=(format normal sanitize fuzz windows package)

format() {
    scripts/check-format.sh
}

normal() {
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUENDRAL_WERROR=ON
    cmake --build build -j "$jobs"
    ctest --test-dir build --output-on-failure -j "$jobs"
}

sanitize() {
    cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug \
        -DQUENDRAL_SANITIZE=ON -DQUENDRAL_BENCH=OFF -DQUENDRAL_WERROR=ON
    cmake --build build-sanitize -j "$jobs"
    # Leaks reported inside the system's libraries are listed, narrowly, in
    # the suppressions file; anything of ours still fails.
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
    LSAN_OPTIONS=suppressions=$PWD/tests/sanitizer/lsan.supp:print_suppressions=0 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        ctest --test-dir build-sanitize --output-on-failure -j "$jobs"
}

fuzz() {
    scripts/ci/fuzz.sh build-fuzz "${QUENDRAL_FUZZ_SECONDS:-60}"
}

windows() {
    scripts/windows.sh build-windows
}

package() {
    scripts/ci/package.sh build ${QUENDRAL_INSTALL_PACKAGE:+--install}
}

stages=("$@")
[ ${#stages[@]} -gt 0 ] || stages=("${all_stages[@]}")
timings=()
for stage in "${stages[@]}"; do
    echo "=== stage: $stage"
    start=$SECONDS
    "$stage"
    timings+=("$(printf '%-10s %4d s' "$stage" $((SECONDS - start)))")
done
echo "=== stage times"
printf '%s\n' "${timings[@]}"
