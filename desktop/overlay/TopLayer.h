#pragma once
// The node the director draws over every scene (Director::setOverlayNode), made on first use and
// shared: whatever the desktop shows over whatever runs (the unlock notices) is a child of it. It
// takes no input and no scene's dialog pauses it.
namespace engine {
class Node;
}

namespace desktop {

// The director's overlay node; installs a plain one when there is none.
engine::Node* topLayer();

} // namespace desktop
