#!/usr/bin/env bash
# The phone's build files where there is no NDK: the tree configured as a phone's build (ANDROID
# set, as the NDK's toolchain sets it) with stand-ins for the APK's own libraries in
# QZ_ANDROID_DEPS_DIR. It holds that the build then makes the game's library, linked with SDL's
# libraries, ICU and Android's, and nothing of the desktop (program, tools, tests); it compiles
# nothing for a phone. Usage: android_configure_test.sh SOURCE_DIR CMAKE
set -euo pipefail
source_dir="$1"
cmake="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
deps="$work/deps"

# stand_in FOLDER TARGET... : a source tree whose CMakeLists.txt defines the TARGETs (NAME::NAME
# as an alias of a plain NAME library).
stand_in() {
  local folder="$1"
  shift
  mkdir -p "$deps/$folder"
  local target
  for target in "$@"; do
    local plain="${target//::/_}"
    echo "add_library($plain INTERFACE)" >> "$deps/$folder/CMakeLists.txt"
    [ "$plain" = "$target" ] || echo "add_library($target ALIAS $plain)" >> "$deps/$folder/CMakeLists.txt"
  done
}
stand_in SDL SDL2::SDL2
stand_in SDL_image SDL2_image::SDL2_image
stand_in SDL_mixer SDL2_mixer::SDL2_mixer
stand_in SDL_ttf SDL2_ttf::SDL2_ttf harfbuzz
stand_in pugixml pugixml::pugixml
stand_in json nlohmann_json::nlohmann_json
mkdir -p "$deps/libb64/src" "$deps/libb64/include"
touch "$deps/libb64/src/cdecode.c" "$deps/libb64/src/cencode.c"

fail() {
  echo "android build files: $*" >&2
  exit 1
}

"$cmake" -S "$source_dir" -B "$work/build" -G Ninja -DANDROID=ON -DQZ_ANDROID_DEPS_DIR="$deps" \
  -DQZ_BUILD_TESTS=OFF -DQZ_BUILD_BENCH=OFF > "$work/configure.log" 2>&1 ||
  { cat "$work/configure.log" >&2; fail "the phone's build does not configure"; }

targets="$("$cmake" --build "$work/build" --target help)"
grep -q '^quarvelinzantor:' <<< "$targets" || fail "no target for the game's library"
for desktop in quarvelin-zantor level_report validate_scenes test_engine; do
  if grep -q "^$desktop:" <<< "$targets"; then fail "the phone's build makes $desktop"; fi
done
link="$(grep -A3 'build lib[^ ]*quarvelinzantor.so' "$work/build/build.ninja" | grep 'LINK_LIBRARIES' || true)"
for library in -licu -landroid -llog libb64; do
  case "$library" in
    libb64) grep -q 'libb64\.a' <<< "$link" || fail "the library does not link libb64" ;;
    *) grep -q -- "$library" <<< "$link" || fail "the library does not link $library: $link" ;;
  esac
done
# Below API level 31 the NDK has no ICU: the build says so rather than fail at the link.
if "$cmake" -S "$source_dir" -B "$work/build-api24" -G Ninja -DANDROID=ON -DANDROID_PLATFORM=android-24 \
  -DANDROID_PLATFORM_LEVEL=24 -DQZ_ANDROID_DEPS_DIR="$deps" -DQZ_BUILD_TESTS=OFF -DQZ_BUILD_BENCH=OFF > "$work/api24.log" 2>&1; then
  fail "API level 24 with the NDK's ICU configured"
fi
grep -q "the NDK's ICU needs API level 31" "$work/api24.log" || { cat "$work/api24.log" >&2; fail "no reason given for API level 24"; }
echo "android build files: the phone's build makes libquarvelinzantor.so only, linked with SDL's, ICU and Android's libraries"
