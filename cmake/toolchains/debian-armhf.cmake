# Debian's cross toolchain for 32-bit ARM with hardware floats (armeabi-v7a phones): 32-bit long,
# and a 64-bit time_t asked for below. scripts/cross-check armhf.
set(QZ_CROSS_TRIPLET arm-linux-gnueabihf)
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(QZ_CROSS_QEMU qemu-arm-static)
# The renderer tests' OpenGL is Mesa's software GL. Its llvmpipe compiles shaders to ARM code at run
# time, and that code draws wrongly under qemu-arm (every pixel of a quad one colour); softpipe
# interprets them and draws what the x86-64 and aarch64 runs draw.
set(QZ_CROSS_EMULATOR_ENVIRONMENT GALLIUM_DRIVER=softpipe)
include("${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake")
# A 64-bit time_t (glibc 2.34 and later; it needs the 64-bit file offsets with it), so that the
# real clock reads the time past 2038 (RealClock: gettimeofday, localtime_r). The libraries we link
# pass no time_t or off_t through their interfaces.
set(QZ_ARMHF_TIME_FLAGS "-D_TIME_BITS=64 -D_FILE_OFFSET_BITS=64")
set(CMAKE_C_FLAGS_INIT "${QZ_ARMHF_TIME_FLAGS}")
# GCC notes on every std::map and vector iterator passed by value that their ABI changed in GCC 7.1:
# everything here is built by one compiler, so the note says nothing.
set(CMAKE_CXX_FLAGS_INIT "${QZ_ARMHF_TIME_FLAGS} -Wno-psabi")
