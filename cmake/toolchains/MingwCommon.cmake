# Shared part of the two mingw-w64 toolchain files; they set VB_MINGW_TRIPLE first.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_C_COMPILER ${VB_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VB_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${VB_MINGW_TRIPLE}-windres)

# Libraries and headers come from the mingw root only; programs (python, the image generator) from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${VB_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The C and C++ runtimes (libgcc, libstdc++, winpthread) go into each binary, so a module imports only system DLLs.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static")

# Test programs and generators built for Windows run here under Wine (tools/wine-run.sh keeps each run apart).
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../../tools/wine-run.sh)
