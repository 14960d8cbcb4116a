# Cross-compiles for 32-bit Windows with Debian's MinGW, and runs the programs under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)
set(CMAKE_C_COMPILER i686-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-posix)
set(CMAKE_CROSSCOMPILING_EMULATOR wine)

# The x87 unit rounds later than any other, and the files should not tell where they were written.
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")
