#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need,
# asking apt only for those that are missing.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config clang-format
    qt6-base-dev qt6-svg-dev qt6-translations-l10n libgl-dev
    libgtest-dev libbenchmark-dev
    libxcb1-dev libfontconfig-dev
    fonts-noto-cjk fonts-arphic-uming fonts-liberation
    xvfb xauth
    fonts-wqy-zenhei
    # A locale with a decimal comma, for the tests that numbers ignore it.
    locales
    # The libFuzzer targets, and symbols in the sanitizers' reports.
    clang libclang-rt-14-dev llvm
    # The program built for Windows, run under Wine, and its installer.
    g++-mingw-w64-x86-64-posix wine64 wine nsis
    # The Debian package: dependencies, checks, and the installed program's run.
    dpkg-dev lintian file strace poppler-utils shared-mime-info desktop-file-utils appstream
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        sudo="sudo"
    fi
    $sudo apt-get -o DPkg::Lock::Timeout=600 update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}"
fi

# The number tests switch to a locale that writes a decimal comma (de_DE);
# Wine takes its ANSI code page from the locale, and zh_CN gives 936, as a
# Chinese Windows has.
sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
for name in de_DE zh_CN; do
    if ! locale -a 2>/dev/null | grep -qx "$name.utf8"; then
        echo "Generating the $name.UTF-8 locale"
        $sudo localedef -i "$name" -f UTF-8 "$name.UTF-8"
    fi
done
