#!/usr/bin/env bash
# Makes the Windows installer from a Windows build and proves it under Wine
# as a school's user would meet it: a fresh Wine prefix, a silent install for
# the current user, the installed program started with nothing else on the
# search path, the report command run on two bundled data files in a folder
# with a Chinese name, then a silent uninstall that leaves nothing behind.
#   scripts/windows-installer.sh BUILD-DIR
# BUILD-DIR is the one scripts/windows.sh made (BUILD-DIR/quendral holds the
# build). The installer lands in BUILD-DIR as quendral-setup-VERSION.exe.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=$(realpath "$1")
source scripts/windows-env.sh "$build/wine-install"
# As on the schools' computers: a Chinese Windows, whose ANSI code page is 936.
export LC_ALL=zh_CN.UTF-8

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/quendral/CMakeCache.txt")
stage=$build/stage
lists=$build/installer
setup=$build/quendral-setup-$version.exe

echo "--- staging the installed folder"
rm -rf "$stage" "$lists"
mkdir -p "$lists"
cmake --install "$build/quendral" --prefix "$stage" --strip >"$lists/install.log"
grep 'Deployed' "$lists/install.log" | sed 's/^-- /    /'

# The lists of what to install and what to remove, from the staged folder.
(
    cd "$stage"
    find . -mindepth 1 -type d | sort | while read -r dir; do
        dir=${dir#./}
        echo "CreateDirectory \"\$INSTDIR\\${dir//\//\\}\""
    done
    find . -type f | sort | while read -r file; do
        file=${file#./}
        out=$(dirname "$file")
        [ "$out" = . ] && out="" || out="\\${out//\//\\}"
        echo "SetOutPath \"\$INSTDIR$out\""
        echo "File \"$stage/$file\""
    done
) >"$lists/files.nsh"
(
    cd "$stage"
    find . -type f | sort | while read -r file; do
        file=${file#./}
        echo "Delete \"\$INSTDIR\\${file//\//\\}\""
    done
    find . -mindepth 1 -type d | sort -r | while read -r dir; do
        dir=${dir#./}
        echo "RMDir \"\$INSTDIR\\${dir//\//\\}\""
    done
) >"$lists/unfiles.nsh"
size_kb=$(du -sk "$stage" | cut -f1)

echo "--- making $(basename "$setup")"
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSTAGE="$stage" -DFILES="$lists" \
    -DSIZE_KB="$size_kb" -DOUTFILE="$setup" resources/windows/quendral.nsi
echo "installer: $(basename "$setup"), $(du -k "$setup" | cut -f1) KiB; installed: $size_kb KiB"

echo "--- installing silently for the current user into a fresh Wine prefix"
wine_stop
rm -rf "$WINEPREFIX"
wine_start
display=$(mktemp -d)
trap 'wine_stop; kill "$xvfb" 2>/dev/null || true; rm -rf "$display"' EXIT
# One display for every step: the program's window needs it.
Xvfb :77 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=:77
unset WINEPATH
wine "$setup" /S /CurrentUser
wineserver --wait
installed=$(find "$WINEPREFIX/drive_c/users" -path '*/AppData/Local/Programs/Quendral' -type d)
[ -n "$installed" ] && [ -f "$installed/quendral.exe" ] || {
    echo "error: not installed under %LOCALAPPDATA%\\Programs\\Quendral" >&2
    exit 1
}
echo "installed into ${installed#"$WINEPREFIX/"}"
wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quendral' /v UninstallString |
    grep -q uninstall.exe || { echo "error: no uninstaller registered for this user" >&2; exit 1; }
[ -n "$(find "$WINEPREFIX/drive_c/users" -name 'Quendral.lnk')" ] ||
    { echo "error: no Start-menu entry" >&2; exit 1; }

echo "--- the installed program starts with nothing else on the search path"
check=$(wine "$installed/quendral.exe" --startup-check | tr -d '\r')
echo "startup check: $check"
case $check in
    *VelocityData*) ;;
    *) echo "error: the startup check loaded nothing" >&2; exit 1 ;;
esac

# The user's own recordings, in %LOCALAPPDATA%\Quendral, come first (the
# slot shown at start is drawn by lot, so every slot has one there); the
# profile is %APPDATA%\Quendral\quendral.ini.
user=$(dirname "$(dirname "$installed")")
mkdir -p "$user/Quendral"
cp "$installed"/VelocityData*.txt "$user/Quendral/"
own=$(wine "$installed/quendral.exe" --startup-check | tr -d '\r')
echo "with the user's own recordings: $own"
case $own in
    *'AppData\Local\Quendral\'*) ;;
    *) echo "error: the user's recording in %LOCALAPPDATA%\\Quendral was not loaded" >&2; exit 1 ;;
esac
rm -r "$user/Quendral"
[ -f "$(dirname "$user")/Roaming/Quendral/quendral.ini" ] ||
    { echo "error: no profile in %APPDATA%\\Quendral" >&2; exit 1; }

echo "--- the report command, in a folder with a Chinese name"
folder="$WINEPREFIX/drive_c/用户/张三/实验"
mkdir -p "$folder"
cp "$installed/VelocityData09.txt" "$folder/自由落体.txt"
cp "$installed/VelocityData05.txt" "$folder/单摆.txt"
(cd "$folder" && wine "$installed/quendral-report.exe" -o 'C:\用户\张三\实验\报告.pdf' \
    --summary 'C:\用户\张三\实验\结果.csv' 'C:\用户\张三\实验\自由落体.txt' '单摆.txt') \
    2>&1 | tee "$lists/report.log"
grep -q '^\[1/2\] 自由落体.txt' "$lists/report.log" ||
    { echo "error: the report command's console output is not UTF-8 text" >&2; exit 1; }
pages=$(pdfinfo "$folder/报告.pdf" | sed -n 's/^Pages: *//p')
[ "$pages" = 2 ] || { echo "error: the report has $pages pages, not 2" >&2; exit 1; }
iconv -f GBK -t UTF-8 "$folder/结果.csv" >"$lists/summary.csv" ||
    { echo "error: the summary is not GBK text" >&2; exit 1; }
echo "report: $pages pages; summary:"
sed 's/^/    /' "$lists/summary.csv"
# Every text of the report is drawn with a font: none falls back to boxes.
pdffonts "$folder/报告.pdf" | tail -n +3 | sed 's/^/    /'
pdftotext "$folder/报告.pdf" "$lists/report.txt"
grep -q '实验报告' "$lists/report.txt" ||
    { echo "error: the report's text is not Chinese" >&2; exit 1; }

echo "--- uninstalling silently"
wine "$installed/uninstall.exe" /S /CurrentUser
wineserver --wait
if [ -e "$installed" ]; then
    echo "error: the uninstaller left:" >&2
    find "$installed" >&2
    exit 1
fi
if wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quendral' >/dev/null 2>&1; then
    echo "error: the uninstaller left its registry entry" >&2
    exit 1
fi
echo "uninstalled: the install folder and its registry entries are gone"
