# Debian's cross toolchain for 64-bit ARM (arm64-v8a phones): scripts/cross-check arm64.
set(QZ_CROSS_TRIPLET aarch64-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(QZ_CROSS_QEMU qemu-aarch64-static)
include("${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake")
