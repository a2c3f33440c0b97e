# Cross-compiles the program's core for 64-bit Windows with Debian's mingw-w64
# (the posix thread model, which std::thread and std::mutex need). Programs are
# linked statically, so they run under Wine or on Windows without the
# compiler's DLLs beside them. Tests and other programs the build runs go
# through tools/wine-run.sh.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(RINKDESK_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${RINKDESK_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${RINKDESK_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${RINKDESK_MINGW}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${RINKDESK_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../tools/wine-run.sh)
