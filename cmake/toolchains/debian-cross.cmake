# Shared part of the Debian cross toolchains (debian-aarch64.cmake, debian-armhf.cmake): Debian's
# cross compilers for QZ_CROSS_TRIPLET, the target's multiarch libraries and pkg-config files, and
# qemu-user running the target's programs, so that CTest, test discovery and the tests' own child
# programs all go through the emulator. scripts/cross-check installs the packages and uses these.
# The including file sets QZ_CROSS_TRIPLET, CMAKE_SYSTEM_PROCESSOR and QZ_CROSS_QEMU.

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER "${QZ_CROSS_TRIPLET}-gcc")
set(CMAKE_CXX_COMPILER "${QZ_CROSS_TRIPLET}-g++")
set(CMAKE_LIBRARY_ARCHITECTURE "${QZ_CROSS_TRIPLET}")

# The target's libraries are Debian's multiarch packages (libsdl2-dev:arm64 ...), in
# /usr/lib/TRIPLET beside the build machine's: CMAKE_LIBRARY_ARCHITECTURE makes find_library and
# find_package look there, and the target's pkg-config reads only the target's .pc files.
set(PKG_CONFIG_EXECUTABLE "/usr/bin/${QZ_CROSS_TRIPLET}-pkg-config" CACHE FILEPATH "pkg-config of the target")
# The JNI glue would need the target's JVM (and a JVM under qemu): not part of the cross build.
set(CMAKE_DISABLE_FIND_PACKAGE_JNI ON)

# The target's programs run under qemu-user with the multiarch libc6:ARCH (the same glibc release as
# the build machine's): its loader is /lib/ld-linux-*.so.*, found without a prefix, so -L / keeps
# qemu from looking anywhere else. QZ_CROSS_EMULATOR_ENVIRONMENT (NAME=VALUE ...) goes before it.
set(CMAKE_CROSSCOMPILING_EMULATOR "/usr/bin/${QZ_CROSS_QEMU};-L;/")
if(QZ_CROSS_EMULATOR_ENVIRONMENT)
  list(PREPEND CMAKE_CROSSCOMPILING_EMULATOR "/usr/bin/env" ${QZ_CROSS_EMULATOR_ENVIRONMENT})
endif()
