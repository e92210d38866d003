# Shared set-up for the scripts: install missing Debian packages, configure and build.
# Sourced, not run.

QZ_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"

# How many compiles and tests run at once: QZ_JOBS, or every core (a shared machine sets it lower).
QZ_JOBS="${QZ_JOBS:-$(nproc)}"

# Everything the build, the tests and the game need, by Debian package name. The cross builds
# (scripts/cross-check) also install every "-dev" package here that is built per processor for
# each target processor (qz_target_packages), so a library added here reaches them too.
QZ_PACKAGES=(
  build-essential cmake pkg-config ninja-build util-linux
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libpugixml-dev nlohmann-json3-dev libb64-dev zlib1g-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  openjdk-17-jdk-headless
  libharfbuzz-dev libicu-dev icu-devtools fonts-comic-neue fonts-comfortaa fonts-tlwg-loma-ttf fonts-dejavu-core
  desktop-file-utils appstream
  # The phone's renderer test (tests/gles2): SDL's GLES2 driver in a window under Xvfb, on Mesa.
  xvfb xauth libgl1-mesa-dri libegl-mesa0
)

# What only the tests, benchmarks and the host bridge's JVM tests need (icupkg cuts the phone's ICU
# data for its test; Xvfb and Mesa run the phone's renderer test): scripts/play, which builds the
# game alone, goes without them.
QZ_TEST_ONLY_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev openjdk-17-jdk-headless icu-devtools desktop-file-utils appstream
  xvfb xauth libgl1-mesa-dri libegl-mesa0)
QZ_GAME_PACKAGES=()
for qz_pkg in "${QZ_PACKAGES[@]}"; do
  case " ${QZ_TEST_ONLY_PACKAGES[*]} " in *" $qz_pkg "*) ;; *) QZ_GAME_PACKAGES+=("$qz_pkg") ;; esac
done
unset qz_pkg

# Packages a cross build needs for its target beside the -dev libraries above, with the reason.
QZ_TARGET_EXTRA_PACKAGES=(
  # SDL_mixer's FluidSynth wants a JACK library; apt picks JACK 1 for the build machine, whose
  # package cannot stand beside a second processor's, unless JACK 2 is named for the target.
  libjack-jackd2-0
)

# qz_target_packages ARCH: the QZ_PACKAGES libraries (and QZ_TARGET_EXTRA_PACKAGES) for Debian
# architecture ARCH (arm64, armhf), as PACKAGE:ARCH. Packages for every architecture at once
# (Architecture: all, such as header-only libraries) are the build machine's already. Reads the
# installed packages, so QZ_PACKAGES are installed first.
qz_target_packages() {
  local arch="$1"
  local pkg
  local libraries=()
  for pkg in "${QZ_PACKAGES[@]}"; do
    [[ "$pkg" == *-dev ]] && libraries+=("$pkg")
  done
  dpkg-query -W -f='${Package} ${Architecture}\n' "${libraries[@]}" |
    awk -v arch="$arch" '$2 == "all" { all[$1] = 1 } { seen[$1] = 1 } END { for (p in seen) if (!all[p]) print p ":" arch }' |
    sort
  for pkg in "${QZ_TARGET_EXTRA_PACKAGES[@]}"; do echo "$pkg:$arch"; done
}

qz_as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# qz_install_packages [PACKAGE...]: the named packages, or QZ_PACKAGES when none are named.
qz_install_packages() {
  local missing=()
  local pkg
  local wanted=("$@")
  [ "${#wanted[@]}" -gt 0 ] || wanted=("${QZ_PACKAGES[@]}")
  for pkg in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done
  if [ "${#missing[@]}" -gt 0 ]; then
    echo "Installing missing packages: ${missing[*]}"
    qz_as_root apt-get update
    qz_as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
  fi
}

# The generator for BUILD_DIR: Ninja where it is installed (clean and incremental builds are much
# faster), but a folder already configured keeps the generator it was made with (CMake refuses to
# switch one), so old Makefile folders still build.
qz_generator_args() {
  local dir="$1"
  if [ -f "$dir/CMakeCache.txt" ]; then
    return 0
  fi
  if command -v ninja >/dev/null 2>&1; then
    echo "-G Ninja"
  fi
}

# qz_build BUILD_DIR [cmake options...]
qz_build() {
  local dir="$1"
  shift
  # shellcheck disable=SC2046 # the generator arguments are meant to split
  cmake -S "$QZ_ROOT" -B "$dir" $(qz_generator_args "$dir") "$@"
  cmake --build "$dir" -j "$QZ_JOBS"
}

# qz_build_game BUILD_DIR: the game's program alone. A new folder is configured without the tests
# and benchmarks (their libraries need not be installed), as a unity build (cmake/UnityBuild.cmake)
# with line tables for debug information (QZ_LINE_TABLES_ONLY): the game's first build in about 40 %
# of the compile time; scripts/test turns both back (file by file, full debug information);
# a folder already configured keeps its options, so a developer's build folder keeps its tests.
qz_build_game() {
  local dir="$1"
  local options=()
  if [ ! -f "$dir/CMakeCache.txt" ]; then
    options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DQZ_BUILD_TESTS=OFF -DQZ_BUILD_BENCH=OFF -DCMAKE_UNITY_BUILD=ON -DQZ_LINE_TABLES_ONLY=ON)
  fi
  # shellcheck disable=SC2046 # the generator arguments are meant to split
  cmake -S "$QZ_ROOT" -B "$dir" $(qz_generator_args "$dir") "${options[@]}"
  cmake --build "$dir" --target quarvelin-zantor -j "$QZ_JOBS"
}
