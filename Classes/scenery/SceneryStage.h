#pragma once
// What a landscape needs from the screen it stands on: the layout that holds the day and night
// landscapes (the holders tagged 26 and 43) and the dark cover that is stretched with them. The
// level scene is one; a landscape finds the nearest among its ancestors, so scenery never has to
// know the level's classes.
namespace engine {
class Node;
class Sprite;
}

class SceneryStage {
public:
    // The node whose children are the two landscape holders; null if there is none.
    virtual engine::Node* getSceneryLayout() const = 0;
    // The full-width cover laid over the screen, or null, and its x scale on a 480-wide window (the
    // scene file's own); the landscape sets it to that × (window width / 480).
    virtual engine::Sprite* getSceneryCover() const = 0;
    virtual float getSceneryCoverScaleX() const = 0;

protected:
    ~SceneryStage() = default;
};
