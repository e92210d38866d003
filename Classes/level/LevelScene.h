#pragma once
// The layer that hosts one level. Built from the scene file "LevelScene", it loads the level's
// layout (the gold, stones and other objects), routes touches and the back key, keeps the
// 60-second clock honest across dialogs and time in the background, and runs the play flow: one
// game sequence of instruction, intro, playing loop and completion on itself. It also builds the
// titles that fly across the screen at the start and the end of a level.
//
// Needs the director, the scene-file loaders (GameApplication::registerLoaders) and the sprite
// sheets (the game splash loads them). Engine thread only.
#include <cstdint>
#include <memory>

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "engine/scenefile/BaseNodeLoaders.h"
#include "engine/scenefile/SceneBinding.h"
#include "Classes/scenery/SceneryStage.h"

namespace engine {
class DrawNode;
class Label;
class Scene;
class Sprite;
}
namespace nembrisk {
class DialogDirector;
class StringResource;
}
class ClawNode;
class Level;
class LSPlayerPlayingAction;
class MinerSprite;
class MiningMachineNode;
class QVPersistence;
class QVSoundMusic;
class Statistics;

class LevelScene : public engine::Layer,
                   public engine::MemberVariableAssigner,
                   public engine::SelectorResolver,
                   public SceneryStage {
public:
    static constexpr int kDynamitePoolTag = 5;
    static constexpr int kBlinkTextBackTag = 7;
    static constexpr int kLevelNodeZOrder = -1;
    static constexpr int kDebugDrawZOrder = 1;
    static constexpr float kAutoTestIntervalSeconds = 3.0f;
    static constexpr float kAutoTestMoney = 20000;
    // The developer's level name: at most this many characters and the terminator.
    static constexpr std::size_t kLevelNameBufferSize = 100;

    // The running level scene, or null: set on construction, cleared when it leaves the stage.
    static LevelScene* instance;
    // The developer's level name for the next level load (then freed), or null.
    static std::unique_ptr<char[]> sLevel;

    // The level of the current level number, tagged SCENE_LEVEL.
    static engine::Scene* scene();
    // The level of a developer's name such as "5b": one to three digits and a variant letter a-c.
    // Anything else, or level 0, is refused with a log line: no scene.
    static engine::Scene* scene(const char* name);
    static LevelScene* create();
    static LevelScene* sharedScene() { return instance; }

    LevelScene();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void touchesBegan(const engine::TouchSet& touches) override;
    // The same as the pause button, then back to immersive full screen.
    void keyBackClicked() override;

    bool onAssignMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const char* selector) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const char* selector) override;

    // Every frame while the level runs: the all-collected achievement once no object is left.
    virtual void checkingRemainObject(float dt);
    virtual engine::Label* getTimeLabel() const { return timeLabel_.get(); }
    virtual void setTimeLabel(engine::Label* label);

    // Opens the pause dialog, or closes the dialog on top.
    void onPauseButtonClickListener(engine::Ref* sender, unsigned controlEvent);
    // Moves the clock's start forward by time that must not count.
    void updateTimeAfterInactive(int64_t seconds);

    // A centred title flying in from the left and out to the right (fractions of the window
    // height); the dictionary form (keys 0 text, 1 font size, 2 in, 3 out, 4 y) suits call-backs.
    void buildTitleFly(const char* text, float fontSize, float inSeconds, float outSeconds, float yFraction);
    void buildTitleFly2(engine::Ref* dictionary);
    // A picture flying in from the left and a text from the right, then both sinking out of view
    // (keys 0 frame, 1 scale, 2 text, 3 font size, 4 leave seconds, 5 text x, 6 symbol x, 7 y).
    // With `sinkAtOnce` (key 8 not 0) they sink from their first moment, while they fly in, and
    // reach one window height lower after the leave seconds (SlideInAndSink).
    void buildSymbolAndTextFly(const char* frameName, float symbolScale, const char* text, float fontSize,
                               float leaveSeconds, float textXFraction, float symbolXFraction, float yFraction,
                               bool sinkAtOnce = false);
    void buildSymbolAndTextFly2(engine::Ref* dictionary);

    // Developer option: the claw's triangle and the visible objects' outlines.
    void addSceneCoordinateDebugDraw(const engine::Vec2& p0, const engine::Vec2& p1, const engine::Vec2& p2);

    void receiveShowDialogNotification(engine::Ref* object);
    void receiveHideDialogNotification(engine::Ref* object);
    void receiveAppGotoForegroundNotification(engine::Ref* object);
    void receivePauseDialogActionNotification(engine::Ref* object);

    engine::Node* getLevelNode() const { return levelNode_.get(); }
    ClawNode* getClawNode() const { return clawNode_.get(); }
    MinerSprite* getMinerSprite() const { return minerSpr_.get(); }
    MiningMachineNode* getMiningMachineNode() const { return miningMachineNode_.get(); }
    LSPlayerPlayingAction* getPlayingAction() const { return playingAction_.get(); }
    engine::Sprite* getPassGoalSprite() const { return passGoalSpr_.get(); }
    engine::Sprite* getLevelTimeBannerSprite() const { return levelTimeBannerSpr_.get(); }
    engine::Sprite* getOpaqueCanvasSprite() const { return opaqueCanvasSpr_.get(); }
    engine::Label* getMoneyLabel() const { return moneyLabel_.get(); }
    engine::Label* getGoalLabel() const { return goalLabel_.get(); }
    engine::Label* getLevelLabel() const { return levelLabel_.get(); }

    // The layout's landscapes choose day or night and stretch themselves and the cover.
    engine::Node* getSceneryLayout() const override { return levelNode_.get(); }
    engine::Sprite* getSceneryCover() const override;
    float getSceneryCoverScaleX() const override { return coverScaleX_; }

protected:
    ~LevelScene() override;

private:
    // The level's layout node: the developer's name if one is waiting, else the current level's.
    engine::Node* loadLevelNode();
    void runFunctionActions();
    bool playIsBlocked() const;
    void runAutoTest(float dt);
    void releaseSharedAnimations();

    int autoTestCounter_ = 0;
    bool layoutMissing_ = false;
    bool autoTestDone_ = false;
    engine::RefPtr<MinerSprite> minerSpr_;
    engine::RefPtr<engine::Node> levelNode_;
    engine::RefPtr<ClawNode> clawNode_;
    engine::RefPtr<LSPlayerPlayingAction> playingAction_;
    engine::RefPtr<engine::DrawNode> debugClawDraw_;
    engine::RefPtr<engine::DrawNode> debugObjectDraw_;
    engine::RefPtr<engine::Label> moneyLabel_;
    engine::RefPtr<engine::Label> goalLabel_;
    engine::RefPtr<engine::Label> levelLabel_;
    engine::RefPtr<engine::Label> timeLabel_;
    Level* level_ = nullptr;  // shared services: not owned
    QVPersistence* persistence_ = nullptr;
    nembrisk::StringResource* stringResource_ = nullptr;
    int64_t dialogShownTime_ = 0;
    engine::RefPtr<engine::Sprite> passGoalSpr_;
    engine::RefPtr<engine::Sprite> levelTimeBannerSpr_;
    engine::RefPtr<engine::Sprite> opaqueCanvasSpr_;
    float coverScaleX_ = 1;  // the cover's x scale as the scene file set it
    engine::RefPtr<MiningMachineNode> miningMachineNode_;
    Statistics* levelStatistics_ = nullptr;
    nembrisk::DialogDirector* dialogDirector_ = nullptr;
    QVSoundMusic* soundMusic_ = nullptr;
};

class LevelSceneLoader : public engine::LayerLoader {
public:
    static LevelSceneLoader* loader() { return engine::createAutoreleased<LevelSceneLoader>(); }
    engine::Node* createNode(engine::Node*, engine::SceneReader&) override { return LevelScene::create(); }
};
