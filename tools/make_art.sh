#!/usr/bin/env bash
# Regenerates the game's pictures: builds our generator, draws the splash pictures, the level's
# landscapes, the main menu's pictures and the shop's room, packs the sprite sheets into
# resources/resources-ipadhd, writes the skeletons (the miner, the high-score celebration, the
# shop's seller) into resources/spine, the game's icon in every size into resources/icons and draws
# the particle textures into resources/particles.
# The same sources and fonts always give the same files.
#
# The generator draws on cairo and lays out lettering with Pango in fonts from Debian packages
# (only this script needs them; the PNGs are committed, never the fonts). Missing packages are
# installed first; SDL_image writes the shop's back wall as JPEG. QZ_BUILD_DIR picks the build
# folder (default build-art) and QZ_JOBS how many compilers run at once (default: every core);
# QZ_ART_FRAMES names a folder that also receives every sheet frame as its own PNG, to look at.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# shellcheck source=../scripts/lib/common.sh
source "$root/scripts/lib/common.sh"
QZ_PACKAGES=(
  build-essential cmake pkg-config
  libcairo2-dev libpango1.0-dev
  libsdl2-dev libsdl2-image-dev
  fonts-cherrybomb fonts-comfortaa fonts-thai-tlwg
)
qz_install_packages

build_dir="${QZ_BUILD_DIR:-$root/build-art}"
out_dir="$root/resources/resources-ipadhd"

cmake -S "$root" -B "$build_dir" -DQZ_BUILD_BENCH=OFF >/dev/null
cmake --build "$build_dir" --target art_generator particle_textures -j "${QZ_JOBS:-$(nproc)}" >/dev/null
"$build_dir/particle_textures" "$root/resources/particles"

if [ -n "${QZ_ART_FRAMES:-}" ]; then
  "$build_dir/art_generator" "$out_dir" --frames "$QZ_ART_FRAMES"
else
  "$build_dir/art_generator" "$out_dir"
fi
