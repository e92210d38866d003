#!/usr/bin/env bash
# Regenerates resources/sound: builds our synthesiser, renders every sound at 44.1 kHz and encodes
# the MP3s with lame (Debian package "lame", installed when missing; only this script needs it,
# the built files are committed). The same sources always give the same files.
#
# It prints two tables: how loud each sound was rendered against its target, and how loud each
# shipped file plays, measured on the files decoded back by lame. The targets and the reasons for
# them are in tools/sound_synth/SoundCatalogue.cpp, the meter in tools/sound_synth/Loudness.h. At
# the effects' and the music's bit rates the encoder plays about 0.4 dB quieter than its input;
# the gap is the same for every MP3, so the balance between them holds.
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
cmake --build "$build_dir" --target sound_synth -j "$(nproc)" >/dev/null

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

echo "== rendered"
"$build_dir/sound_synth" render "$work"

mkdir -p "$out_dir"
while read -r wav file kbps; do
  if [ "$kbps" -eq 0 ]; then
    cp "$work/$wav" "$out_dir/$file"
  else
    # Constant bit rate keeps the frame count exact; lame's Info header records its delay and
    # padding, which gapless decoders trim so loops join without a gap.
    lame --quiet --noreplaygain -q 2 --cbr -b "$kbps" --resample 44.1 "$work/$wav" "$out_dir/$file"
  fi
done <"$work/encode.list"

# Decoded back, the shipped files show what the game will play, peaks that the encoder's
# reconstruction brings out included.
mkdir -p "$work/decoded"
while read -r wav file kbps; do
  if [ "$kbps" -eq 0 ]; then
    cp "$out_dir/$file" "$work/decoded/$wav"
  else
    lame --quiet --decode "$out_dir/$file" "$work/decoded/$wav"
  fi
done <"$work/encode.list"

echo
echo "== shipped"
"$build_dir/sound_synth" report "$out_dir" "$work/decoded"
