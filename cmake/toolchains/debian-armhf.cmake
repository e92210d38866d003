# Debian's cross toolchain for 32-bit ARM with hardware floats (armeabi-v7a phones): 32-bit long
# and time_t. scripts/cross-check armhf.
set(QZ_CROSS_TRIPLET arm-linux-gnueabihf)
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(QZ_CROSS_QEMU qemu-arm-static)
# The renderer tests' OpenGL is Mesa's software GL. Its llvmpipe compiles shaders to ARM code at run
# time, and that code draws wrongly under qemu-arm (every pixel of a quad one colour); softpipe
# interprets them and draws what the x86-64 and aarch64 runs draw.
set(QZ_CROSS_EMULATOR_ENVIRONMENT GALLIUM_DRIVER=softpipe)
include("${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake")
# GCC notes on every std::map and vector iterator passed by value that their ABI changed in GCC 7.1:
# everything here is built by one compiler, so the note says nothing.
set(CMAKE_CXX_FLAGS_INIT "-Wno-psabi")
