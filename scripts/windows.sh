#!/usr/bin/env bash
# Builds the whole program and every test for 64-bit Windows with MinGW-w64
# and Qt for Windows, runs the tests under Wine, makes the installer and
# proves it in a fresh Wine prefix: silent install for the current user, the
# installed program started, the report command run, uninstall.
#   scripts/windows.sh [BUILD-DIR]     (default: build-windows)
# Qt for Windows is taken from QUENDRAL_QT_MINGW (the archive, or the folder
# it unpacks to), else from ../shared/qt-mingw/qt6-mingw64-6.4.2.tar.xz beside
# the project. Without it only the Qt-free core, the tools and their tests are
# built and run, and the stage says so.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=$(realpath -m "${1:-build-windows}")
jobs=$(nproc)
source scripts/windows-env.sh "$build/wine-prefix"

qt_source=${QUENDRAL_QT_MINGW:-$root/../shared/qt-mingw/qt6-mingw64-6.4.2.tar.xz}
qt_prefix=""
if [ -d "$qt_source" ] && [ -f "$qt_source/lib/cmake/Qt6/qt.toolchain.cmake" ]; then
    qt_prefix=$(realpath "$qt_source")
elif [ -f "$qt_source" ]; then
    sum=$(sha256sum "$qt_source" | cut -d' ' -f1)
    sums=$(dirname "$qt_source")/SHA256SUMS
    if [ -f "$sums" ] && ! grep -q "^$sum " "$sums"; then
        echo "error: $qt_source does not match the checksum in $sums" >&2
        exit 1
    fi
    qt_prefix=$build/qt/qt6-mingw64
    if [ "$(cat "$build/qt/unpacked" 2>/dev/null)" != "$sum" ]; then
        echo "Unpacking Qt for Windows from $qt_source"
        rm -rf "$build/qt"
        mkdir -p "$build/qt"
        tar -xf "$qt_source" -C "$build/qt"
        echo "$sum" >"$build/qt/unpacked"
    fi
fi
if [ -z "$qt_prefix" ]; then
    cat >&2 <<MSG
*** No Qt for Windows at $qt_source.
*** Set QUENDRAL_QT_MINGW to qt6-mingw64-6.4.2.tar.xz or to the folder it
*** unpacks to; to make one, run build.sh from the qt-mingw folder (README,
*** "Building for Windows"). The windows, the report command, the window tests
*** and the installer are SKIPPED: only the core, the tools and their tests
*** are built and run for Windows.
MSG
fi

# GoogleTest from the Debian sources, built once for Windows.
toolchain=$root/cmake/MinGW64Toolchain.cmake
gtest=$build/googletest
if [ ! -f "$gtest/install/lib/cmake/GTest/GTestConfig.cmake" ]; then
    cmake -S /usr/src/googletest -B "$gtest/build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$gtest/install" -DBUILD_GMOCK=OFF
    cmake --build "$gtest/build" -j "$jobs"
    cmake --install "$gtest/build"
fi

if [ -n "$qt_prefix" ]; then
    configure=(-DCMAKE_TOOLCHAIN_FILE="$qt_prefix/lib/cmake/Qt6/qt.toolchain.cmake"
               -DQT_CHAINLOAD_TOOLCHAIN_FILE="$toolchain" -DQT_HOST_PATH=/usr
               -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/$(gcc -print-multiarch)/cmake
               -DQUENDRAL_GUI=ON)
else
    configure=(-DCMAKE_TOOLCHAIN_FILE="$toolchain" -DQUENDRAL_GUI=OFF)
fi
# The prefix is made before the build, which runs the data-file generator in it.
wine_start
cmake -S . -B "$build/quendral" -G Ninja "${configure[@]}" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUENDRAL_BENCH=OFF -DQUENDRAL_WERROR=ON \
    -DGTest_DIR="$gtest/install/lib/cmake/GTest"
cmake --build "$build/quendral" -j "$jobs"

# The window tests need a display for the Windows platform plugin, the one
# that finds Wine's fonts; the console tests run the same way.
status=0
xvfb-run -a -s "-screen 0 1600x1000x24" \
    ctest --test-dir "$build/quendral" --output-on-failure --timeout 900 || status=$?
scripts/windows-test-summary.sh "$build/quendral/Testing/Temporary/LastTest.log"
wine_stop
[ "$status" -eq 0 ] || exit "$status"

if [ -n "$qt_prefix" ]; then
    scripts/windows-installer.sh "$build" "$qt_prefix"
fi
