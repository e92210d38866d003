#!/usr/bin/env bash
# The installed game: `cmake --install BUILD --prefix P` into a temporary prefix puts the program,
# its resources, the desktop entry, the metainfo and every icon size where the desktop looks for
# them; the entry and the metainfo pass Debian's validators (when installed); the installed program,
# started from another folder with no hint where the checkout is, finds its resources from its own
# place, keeps its data in the XDG data folder and plays a strict headless run to its end; and the
# install manifest removes every file again (README: uninstalling).
# Usage: installed_tree_test.sh BUILD_DIR CMAKE VERSION (project()'s, which the metainfo's release names)
set -uo pipefail

build="$1"
cmake="$2"
version="$3"
app_id="com.nembrisk.QuarvelinZantor"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
failures=0

fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

expect_file() {
  [ -f "$prefix/$1" ] || fail "$1 is not installed"
}

# The width and height of a PNG, from its header.
png_size() {
  local b
  read -r -a b <<< "$(od -An -tu1 -j16 -N8 "$1")"
  echo "$(((b[0] << 24) | (b[1] << 16) | (b[2] << 8) | b[3]))x$(((b[4] << 24) | (b[5] << 16) | (b[6] << 8) | b[7]))"
}

if ! "$cmake" --install "$build" --prefix "$prefix" > "$work/install.log" 2>&1; then
  cat "$work/install.log"
  echo "FAILED: cmake --install"
  exit 1
fi

expect_file bin/quarvelin-zantor
[ -x "$prefix/bin/quarvelin-zantor" ] || fail "the program is not executable"
expect_file "share/applications/$app_id.desktop"
expect_file "share/metainfo/$app_id.metainfo.xml"
for part in ccb/MenuScene.scene sound/dig.mp3 "font/Marker Felt.ttf" icons/icon-128.png en.lproj/strings.plist; do
  expect_file "share/quarvelin-zantor/resources/$part"
done
for size in 16 24 32 48 64 128 256 512; do
  icon="share/icons/hicolor/${size}x${size}/apps/$app_id.png"
  expect_file "$icon"
  if [ -f "$prefix/$icon" ] && [ "$(png_size "$prefix/$icon")" != "${size}x${size}" ]; then
    fail "$icon is $(png_size "$prefix/$icon"), not ${size}x${size}"
  fi
done
grep -q "^Icon=$app_id$" "$prefix/share/applications/$app_id.desktop" || fail "the desktop entry does not name the icon"
grep -q "^Exec=quarvelin-zantor$" "$prefix/share/applications/$app_id.desktop" || fail "the desktop entry does not start the program"
grep -q "<release version=\"$version\" date=\"[0-9]\{4\}-[0-9]\{2\}-[0-9]\{2\}\"/>" "$prefix/share/metainfo/$app_id.metainfo.xml" ||
  fail "the metainfo's release is not the project's version $version"
grep -q "<control>gamepad</control>" "$prefix/share/metainfo/$app_id.metainfo.xml" || fail "the metainfo does not name the gamepad"

if command -v desktop-file-validate > /dev/null; then
  desktop-file-validate "$prefix/share/applications/$app_id.desktop" || fail "desktop-file-validate"
else
  echo "desktop-file-validate is not installed (desktop-file-utils): the entry is not validated"
fi
if command -v appstreamcli > /dev/null; then
  appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml" || fail "appstreamcli validate"
else
  echo "appstreamcli is not installed (appstream): the metainfo is not validated"
fi

# From another folder, without QZ_RESOURCE_DIR: the program must find its resources beside itself.
elsewhere="$work/elsewhere"
mkdir -p "$elsewhere" "$work/xdg"
(
  cd "$elsewhere" &&
    env -u QZ_RESOURCE_DIR XDG_DATA_HOME="$work/xdg" "$prefix/bin/quarvelin-zantor" --headless --strict --seconds 8
) > "$work/run.log" 2>&1
status=$?
if [ "$status" -ne 0 ]; then
  tail -20 "$work/run.log"
  fail "the installed program's strict run ended with status $status"
fi
grep -q "^resources: $prefix/share/quarvelin-zantor/resources$" "$work/run.log" ||
  fail "the installed program did not use its own resources: $(grep '^resources:' "$work/run.log")"
[ -f "$work/xdg/quarvelin-zantor/settings.json" ] || fail "the settings are not in \$XDG_DATA_HOME/quarvelin-zantor"
[ -z "$(ls -A "$elsewhere")" ] || fail "the run left files in the folder it was started from: $(ls -A "$elsewhere")"

# Uninstalling: every file the manifest names, and nothing of the game is left.
manifest="$build/install_manifest.txt"
if [ -f "$manifest" ]; then
  xargs -d '\n' rm -f < "$manifest"
  left="$(find "$prefix" -type f | head -5)"
  [ -z "$left" ] || fail "files left after removing the manifest's: $left"
else
  fail "cmake --install wrote no install_manifest.txt"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures failed"
  exit 1
fi
echo "the installed tree is whole and plays"
