#!/usr/bin/env bash
# Installs the Windows build with its installer into a Wine prefix of its own
# and takes pictures of the installed program on Xvfb with a window manager,
# as a user sees it: the main window after an analysis (F8), the result
# dialog, and the help (F6).
#   scripts/windows-screenshot.sh [BUILD-DIR] [OUT-DIR]
# (defaults: build-windows, shots). BUILD-DIR is one scripts/windows.sh made.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build-windows}")
out=$(realpath -m "${2:-shots}")
source scripts/windows-env.sh "$build/wine-screenshot"
setup=$(ls "$build"/quendral-setup-*.exe | head -n 1)
mkdir -p "$out"

wine_stop
rm -rf "$WINEPREFIX"
wine_start
Xvfb :78 -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'wine_stop; kill "$xvfb" 2>/dev/null || true' EXIT
export DISPLAY=:78
sleep 1
openbox >/dev/null 2>&1 &
unset WINEPATH
wine "$setup" /S /CurrentUser
wineserver --wait
installed=$(find "$WINEPREFIX/drive_c/users" -path '*/AppData/Local/Programs/Quendral' -type d)

# Waits until a window whose name matches $1 is shown, then a little longer
# for it to be drawn.
wait_for() {
    for _ in $(seq 60); do
        if xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; then
            sleep 2
            return 0
        fi
        sleep 1
    done
    echo "error: no window named $1" >&2
    return 1
}

wine "$installed/quendral.exe" "$installed/VelocityData00.txt" >/dev/null 2>&1 &
wait_for '^Quendral$'
main=$(xdotool search --onlyvisible --name '^Quendral$' | head -n 1)
xdotool windowmove "$main" 0 0
sleep 1
xdotool key F8
sleep 4
import -window root "$out/windows-analysis.png"
# The printer button, the second at the bottom left, opens the result dialog.
eval "$(xdotool getwindowgeometry --shell "$main")"
xdotool mousemove $((X + 69)) $((Y + HEIGHT - 58)) click 1
sleep 5
import -window root "$out/windows-result.png"
xdotool key Escape
sleep 2
xdotool key F6
sleep 4
import -window root "$out/windows-help.png"
echo "pictures in $out: windows-analysis.png windows-result.png windows-help.png"
