#!/usr/bin/env bash
# scripts/module-graph: the engine of this checkout has no circle but the node tree's; small trees
# show that it fails on a circle of two modules, on a module that joins the node tree's circle, and
# that a tree without circles passes.
# Usage: module_graph_test.sh SOURCE_DIR
set -uo pipefail

source_dir="$1"
check="$source_dir/scripts/module-graph"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

# include ROOT FILE MODULE...: FILE (under ROOT/engine) includes a header of each MODULE.
include() {
  local root="$1" file="$2"
  shift 2
  mkdir -p "$(dirname "$root/engine/$file")"
  : >>"$root/engine/$file"
  for module in "$@"; do echo "#include \"engine/$module/Header.h\"" >>"$root/engine/$file"; done
}

output="$("$check" "$source_dir")" || fail "the engine has a circle besides the node tree's:"$'\n'"$output"
echo "$output"

tree="$work/layered"
include "$tree" base/Log.h
include "$tree" assets/Texture.cpp base
include "$tree" render/Renderer.cpp assets base
"$check" "$tree" >/dev/null || fail "a layered tree is reported as a circle"

tree="$work/two"
include "$tree" assets/Texture.cpp core
include "$tree" core/Director.h assets
output="$("$check" "$tree")" && fail "a circle of assets and core passes"
grep -q "assets -> core: engine/assets/Texture.cpp:1" <<<"$output" || fail "the circle's include line is not named:"$'\n'"$output"

tree="$work/joined"
include "$tree" actions/Action.cpp scene
include "$tree" scene/Node.cpp actions core
include "$tree" core/Director.cpp scene render
include "$tree" render/Renderer.cpp core
output="$("$check" "$tree")" && fail "render joining the node tree's circle passes"
grep -q "circle of engine modules: actions core render scene" <<<"$output" || fail "the joined circle is not named:"$'\n'"$output"

# An include in a comment's text, or of the module itself, is no edge.
tree="$work/comments"
include "$tree" core/Director.cpp core assets
include "$tree" assets/Texture.cpp base
echo '// like #include "engine/core/Director.h" in a comment' >>"$tree/engine/assets/Texture.cpp"
"$check" "$tree" >/dev/null || fail "a comment or an include of the module itself made a circle"

[ "$failures" -eq 0 ] && echo "module graph: all checks passed"
exit "$failures"
