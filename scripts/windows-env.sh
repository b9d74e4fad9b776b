# Sourced: a private Wine installation for the Windows build and its checks.
#   source scripts/windows-env.sh WINE-PREFIX
# Wine keeps its own Windows installation; a private one leaves the user's
# alone. Wine turns the command line into Windows' wide form from UTF-8; its
# ANSI code page is then 1252, which holds no Chinese, so file names such as
# 实验数据 only work through the wide interfaces, as they must.
export WINEPREFIX=$(realpath -m "$1")
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export LC_ALL=C.UTF-8
unset DISPLAY

# A CJK font from Debian in the prefix: the charts ask for 宋体, which Wine
# has not; the program falls back to this one (src/platform/Fonts.cpp).
wine_cjk_font=/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc

wine_start() {
    mkdir -p "$WINEPREFIX"
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        wineboot --init >/dev/null 2>&1 || true
        wineserver --wait || true
    fi
    mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
    cp -u "$wine_cjk_font" "$WINEPREFIX/drive_c/windows/Fonts/"
}

wine_stop() {
    wineserver --kill 2>/dev/null || true
}
