#!/usr/bin/env bash
# Takes the pictures of the help document from the program itself, under
# Xvfb, into resources/help/images (run it again after a change that shows).
#   scripts/help-screenshots.sh [BUILD-DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
out=$PWD/resources/help/images

cmake --build "$build" --target help_screenshots
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A user of its own: no settings or recordings of the person running it.
HOME=$work XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data \
    xvfb-run -a -s "-screen 0 1280x1024x24" "$build/bin/help_screenshots" "$out"
