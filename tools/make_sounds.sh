#!/usr/bin/env bash
# Regenerates resources/sound: builds our synthesiser, renders every sound at 44.1 kHz and encodes
# the MP3s with lame (Debian package "lame", installed when missing; only this script needs it,
# the built files are committed). The same sources always give the same files.
#
# It prints two tables: how loud each sound was rendered against its target, and how loud each
# shipped file plays, measured on the files decoded back by lame, in the file and as heard at the
# volume the game plays it at. The targets and the reasons for them are in
# tools/sound_synth/SoundCatalogue.cpp, the meter in tools/sound_synth/Loudness.h.
#
# lame at constant bit rate scales its input a little at some rates (by 0.95 at 96 and 160 kbit/s),
# so every MP3 is encoded twice: the first file, decoded, shows how much quieter it plays, and
# the second is encoded from the input scaled by that much (lame --scale), so that each file plays
# at the loudness it was rendered at.
#
# QZ_BUILD_DIR picks the build folder (default build-sound).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# shellcheck source=../scripts/lib/common.sh
source "$root/scripts/lib/common.sh"
QZ_PACKAGES=(build-essential cmake pkg-config lame)
qz_install_packages
build_dir="${QZ_BUILD_DIR:-$root/build-sound}"
out_dir="$root/resources/sound"

cmake -S "$root" -B "$build_dir" -DQZ_BUILD_BENCH=OFF >/dev/null
cmake --build "$build_dir" --target sound_synth -j 6 >/dev/null

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

echo "== rendered"
"$build_dir/sound_synth" render "$work"

mkdir -p "$out_dir" "$work/decoded"
# Constant bit rate keeps the frame count exact; lame's Info header records its delay and
# padding, which gapless decoders trim so the music loops without a gap. The short loops are WAV.
encode() { # encode WAV FILE KBPS SCALE
  lame --quiet --noreplaygain -q 2 --cbr -b "$3" --resample 44.1 --scale "$4" "$work/$1" "$out_dir/$2"
}
# Decoded back, the shipped files show what the game will play, peaks that the encoder's
# reconstruction brings out included.
decode_all() {
  while read -r wav file kbps; do
    if [ "$kbps" -eq 0 ]; then
      cp "$out_dir/$file" "$work/decoded/$wav"
    else
      lame --quiet --decode "$out_dir/$file" "$work/decoded/$wav"
    fi
  done <"$work/encode.list"
}

while read -r wav file kbps; do
  if [ "$kbps" -eq 0 ]; then
    cp "$work/$wav" "$out_dir/$file"
  else
    encode "$wav" "$file" "$kbps" 1
  fi
done <"$work/encode.list"
decode_all
"$build_dir/sound_synth" gains "$work" "$work/decoded" >"$work/gains.list"
while read -r wav factor; do
  read -r _ file kbps < <(grep "^$wav " "$work/encode.list")
  encode "$wav" "$file" "$kbps" "$factor"
done <"$work/gains.list"
decode_all

listed="$(cut -d' ' -f2 "$work/encode.list")"
for present in "$out_dir"/*; do
  name="$(basename "$present")"
  grep -qxF "$name" <<<"$listed" || echo "resources/sound/$name is not one of the sounds the tool makes: remove it" >&2
done

echo
echo "== shipped"
"$build_dir/sound_synth" report "$out_dir" "$work/decoded"
