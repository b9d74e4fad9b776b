#!/bin/sh
# Installs the build into a scratch prefix and checks the installed layout:
# only executables in bin/, the data files and the help document in
# share/quendral, the desktop files under share/; then starts the installed
# program headless and checks that it loaded a bundled experiment from
# share/quendral.
#
# Usage: InstallTest.sh BUILD_DIR
set -eu

build_dir=$1
root=$(mktemp -d "${TMPDIR:-/tmp}/quendral-install.XXXXXX")
trap 'rm -rf "$root"' EXIT
prefix=$root/prefix

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cmake --install "$build_dir" --prefix "$prefix" >/dev/null

for file in "$prefix"/bin/*; do
    [ -f "$file" ] && [ -x "$file" ] || fail "not an executable in bin/: $file"
    case $(od -An -c -N4 "$file" | tr -d ' ') in
    177ELF) ;;
    *) fail "not a program in bin/: $file" ;;
    esac
done
[ -x "$prefix/bin/quendral" ] || fail "bin/quendral missing"
[ -x "$prefix/bin/quendral-datafile" ] || fail "bin/quendral-datafile missing"

data=$prefix/share/quendral
slot=0
while [ $slot -lt 24 ]; do
    name=$(printf 'VelocityData%02d.txt' $slot)
    [ -s "$data/$name" ] || fail "$name missing from share/quendral"
    slot=$((slot + 1))
done
[ -s "$data/Kestrune.html" ] || fail "help document missing from share/quendral"
for file in applications/quendral.desktop mime/packages/quendral.xml \
    metainfo/org.example.quendral.metainfo.xml \
    icons/hicolor/scalable/apps/quendral.svg; do
    [ -s "$prefix/share/$file" ] || fail "share/$file missing"
done
grep -q '^Exec=quendral %f$' "$prefix/share/applications/quendral.desktop" ||
    fail "the desktop entry does not open files"

# A user without data files or settings of their own, on no display.
mkdir -p "$root/home/data" "$root/home/config"
loaded=$(XDG_DATA_HOME=$root/home/data XDG_CONFIG_HOME=$root/home/config \
    QT_QPA_PLATFORM=offscreen timeout 120 "$prefix/bin/quendral" --startup-check) ||
    fail "the installed program loaded no experiment"
case $loaded in
"$data"/VelocityData[0-9][0-9].txt) ;;
*) fail "the installed program loaded '$loaded', not a file of $data" ;;
esac
echo "installed program loaded $loaded"
