#!/usr/bin/env bash
# Makes resources/icons/app.ico, the icon of the Windows program and its
# installer, from app.svg: each size drawn from the drawing itself.
# Needs rsvg-convert (librsvg2-bin) and ImageMagick.
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sizes=(16 24 32 48 64 256)
for size in "${sizes[@]}"; do
    rsvg-convert -w "$size" -h "$size" resources/icons/app.svg -o "$work/$size.png"
done
pngs=()
for size in "${sizes[@]}"; do pngs+=("$work/$size.png"); done
convert "${pngs[@]}" resources/icons/app.ico
