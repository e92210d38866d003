#pragma once
// The two splash screens before the main menu: the maker's, then the game's own. Each stays 3 s;
// while the game's splash shows, the game's sprite sheets are loaded.
#include "engine/scene/Layer.h"
#include "engine/scenefile/BaseNodeLoaders.h"

namespace engine {
class Scene;
}

class CompanySplashScene : public engine::Layer {
public:
    static constexpr int kPictureTag = 41;

    static engine::Scene* scene();
    static CompanySplashScene* create() { return engine::createAutoreleased<CompanySplashScene>(); }

    void onEnter() override;
    // Moves on to the game splash.
    void nextScene(float);
};

class GameSplashScene : public engine::Layer {
public:
    static constexpr int kPictureTag = 40;

    static engine::Scene* scene();
    static GameSplashScene* create() { return engine::createAutoreleased<GameSplashScene>(); }
    // The game's sheets, in this order, into the sprite-frame cache.
    static void loadSpriteSheets();

    void onEnter() override;
    // Moves on to the main menu.
    void nextScene(float);
};

class CompanySplashSceneLoader : public engine::LayerLoader {
public:
    static CompanySplashSceneLoader* loader() { return engine::createAutoreleased<CompanySplashSceneLoader>(); }
    engine::Node* createNode(engine::Node*, engine::SceneReader&) override { return CompanySplashScene::create(); }
};

class GameSplashSceneLoader : public engine::LayerLoader {
public:
    static GameSplashSceneLoader* loader() { return engine::createAutoreleased<GameSplashSceneLoader>(); }
    engine::Node* createNode(engine::Node*, engine::SceneReader&) override { return GameSplashScene::create(); }
};
