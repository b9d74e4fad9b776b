# Cross-compiles for 64-bit Windows with MinGW-w64 (posix threads, as
# std::thread needs) and runs what the build and the tests execute under Wine.
# Used alone for the Qt-free part, or loaded by the toolchain file of Qt for
# Windows (QT_CHAINLOAD_TOOLCHAIN_FILE) for the whole program.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw}-windres)

# The MinGW runtime is linked dynamically, as Qt's DLLs are: one C++ runtime in
# the process. The build places its DLLs beside the executables.

set(CMAKE_FIND_ROOT_PATH /usr/${mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

find_program(QUENDRAL_WINE NAMES wine64 wine REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${QUENDRAL_WINE})
