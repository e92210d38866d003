#pragma once
// Full-screen pictures are drawn for the 480-unit design width; on wider or narrower windows they
// are stretched horizontally to the visible width when their scene enters the stage.
namespace engine {
class Node;
}

// The x scale that stretches a 480-wide picture to the window's visible design width.
float windowWidthStretch();
// Sets that x scale on `parent`'s child with `pictureTag`; no such child, nothing happens.
void stretchToWindowWidth(engine::Node* parent, int pictureTag);
