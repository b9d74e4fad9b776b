#!/usr/bin/env bash
# Builds the Debian package from a configured and built build directory and
# checks it with lintian, appstreamcli and desktop-file-validate. With
# --install (as CI does) it also installs the package with apt, runs the
# installed program headless, finds it through AppStream, and removes it again.
#   scripts/ci/package.sh [BUILD-DIR] [--install]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(realpath "${1:-build}")
install=${2:-}

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

rm -f "$build"/quendral_*.deb
(cd "$build" && cpack -G DEB)
deb=$(echo "$build"/quendral_*_amd64.deb)
[ -f "$deb" ] || { echo "no package was made" >&2; exit 1; }
dpkg-deb --info "$deb"
dpkg-deb --contents "$deb"
lintian --fail-on error "$deb"
# Everything lintian can tell, down to its pedantic hints, for the log.
lintian --pedantic --display-info "$deb" || true

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The desktop entry and the AppStream metadata as the package holds them.
dpkg-deb -x "$deb" "$work/unpacked"
metainfo=$(echo "$work"/unpacked/usr/share/metainfo/*.metainfo.xml)
[ -f "$metainfo" ] || { echo "the package holds no AppStream metadata" >&2; exit 1; }
appstreamcli validate --pedantic --no-net "$metainfo"
desktop-file-validate "$work"/unpacked/usr/share/applications/*.desktop
component=$(sed -n 's|.*<id>\(.*\)</id>.*|\1|p' "$metainfo" | head -n 1)

[ "$install" = "--install" ] || exit 0

trap 'rm -rf "$work"; $sudo apt-get remove -y -qq quendral >/dev/null 2>&1 || true' EXIT
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "$deb"

# Where the package puts the bundled data files (/usr/share/quendral).
data_dir=$(dpkg -L quendral | grep '/VelocityData00\.txt$' | xargs dirname)
[ -n "$data_dir" ] || { echo "the package holds no data files" >&2; exit 1; }

# The installed program, headless, must load its start-up experiment from
# there: the trace shows the data file opened.
export QT_QPA_PLATFORM=offscreen HOME=$work XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work
strace -f -e trace=openat -o "$work/trace" timeout 20 quendral || true
if ! grep -Eq "\"$data_dir/VelocityData[0-9]{2}\\.txt\", O_RDONLY.*= [0-9]+\$" "$work/trace"; then
    echo "the installed program did not open a data file in $data_dir" >&2
    grep -F VelocityData "$work/trace" >&2 || true
    exit 1
fi

# The data-file tool reads the installed files.
quendral-datafile decode "$data_dir/VelocityData00.txt" "$work/plain.txt"

# With the batch report command, one PDF of every installed bundled file.
if command -v quendral-report >/dev/null; then
    quendral-report -o "$work/bundled.pdf" "$data_dir"/VelocityData*.txt
    head -c 5 "$work/bundled.pdf" | grep -q '%PDF-'
    pages=$(pdfinfo "$work/bundled.pdf" | awk '/^Pages:/ { print $2 }')
    [ "$pages" = 24 ] || { echo "bundled.pdf has $pages pages, not 24" >&2; exit 1; }
fi

# A software centre finds the installed program through AppStream.
$sudo appstreamcli refresh-cache --force >/dev/null
appstreamcli get "$component" | tee "$work/component"
grep -q "^Identifier: $component" "$work/component" ||
    { echo "AppStream does not know $component after the install" >&2; exit 1; }

$sudo apt-get remove -y -qq quendral
trap 'rm -rf "$work"' EXIT
if dpkg-query -W -f='${Status}' quendral 2>/dev/null | grep -q "install ok installed"; then
    echo "the package is still installed after its removal" >&2
    exit 1
fi
echo "package installed, ran and was removed"
