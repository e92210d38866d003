#!/usr/bin/env bash
# Copies the five landscapes into the level layouts. resources/ccb/Scenery0 to Scenery4 are where a
# landscape is laid out: its day holder (tag 26) and night holder (tag 43) with their sprites. Every
# layout "Level<n><v>.scene" starts with the same two holders of its own type (the "type" its first
# landscape names); this script replaces them, line for line, by those of Scenery<type>, and leaves
# the level's objects as they are. Run it after changing a Scenery file: the level layout test
# holds every layout to its Scenery file.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
ccb="$root/resources/ccb"

# The two holders: from the line opening the one tagged 26 to the second line closing a holder
# (the holders' own lines are indented six spaces, their children's more).
holders() {
  awk '/^      \{"class": "Node", "tag": 26,/ { inside = 1 }
       inside { print; if ($0 ~ /^      \]\},?$/ && ++closed == 2) exit }' "$1"
}

for layout in "$ccb"/Level[0-9]*[a-c].scene; do
  type="$(grep -m1 -o '"custom": {"type": [0-9]*}' "$layout" | tr -dc '0-9')"
  scenery="$ccb/Scenery$type.scene"
  if [ -z "$type" ] || [ ! -f "$scenery" ]; then
    echo "copy_scenery: $layout names no landscape of the five" >&2
    exit 1
  fi
  # In a layout the level's objects follow the holders, so the last holder line ends with a comma.
  block="$(holders "$scenery" | sed '$ s/^      \]\}$/      ]},/')"
  awk -v block="$block" '
    !done && /^      \{"class": "Node", "tag": 26,/ { skipping = 1 }
    skipping { if ($0 ~ /^      \]\},?$/ && ++closed == 2) { print block; skipping = 0; done = 1 } next }
    { print }' "$layout" > "$layout.new"
  mv "$layout.new" "$layout"
done
