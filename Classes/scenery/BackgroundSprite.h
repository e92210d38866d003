#pragma once
// One landscape above the mine, day or night, with its small looping animations. A level layout
// holds two: the day one (tag 13 under the holder tagged 26) and the night one (tag 42 under 43).
// Each, entering the stage, reads the background mode, shows the version the mode and the local
// hour call for and hides the other, stretches the shown one and the stage's cover to the window
// width, and starts the animations of its scene-file "type" on its tagged children:
//   0 owl eyes blinking at night, swaying leaves, falling leaves;
//   1 drifting clouds, stars at night;
//   2 falling fruit and leaves;
//   3 a dolphin jumping every 5 s, beside the winch in the middle;
//   4 drifting clouds and a helicopter, stars at night.
// Any other type animates nothing. The children are counter-scaled against the stretch, so round
// things stay round from 4:3 to 21:9; their moves are in the landscape's 480 x 320 units and span
// the whole window.
#include "Classes/state/BackgroundChoice.h"
#include "engine/assets/Animation.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/BaseNodeLoaders.h"
#include "engine/scenefile/SceneBinding.h"

class SceneryStage;

class BackgroundSprite : public engine::Sprite, public engine::MemberVariableAssigner {
public:
    // Background modes as the options dialog stores them (BackgroundChoice reads them).
    static constexpr int kModeAutomatic = BackgroundChoice::kModeAutomatic;
    static constexpr int kModeDay = BackgroundChoice::kModeDay;
    static constexpr int kModeNight = BackgroundChoice::kModeNight;
    static constexpr int kModeRandom = BackgroundChoice::kModeRandom;

    static constexpr int kDayHolderTag = 26;
    static constexpr int kDayBackgroundTag = 13;
    static constexpr int kNightHolderTag = 43;
    static constexpr int kNightBackgroundTag = 42;

    // The animated children, by type.
    static constexpr int kOwlEyesTag = 45;
    static constexpr int kSwayingLeavesTags[] = {27, 28, 29};
    static constexpr int kDriftingCloudTags[] = {30, 31};
    static constexpr int kFallingElementTags[] = {32, 33, 34, 35};
    static constexpr int kDolphinTag = 36;
    static constexpr int kTownCloudTags[] = {37, 38};
    static constexpr int kHelicopterTag = 39;
    // The particle systems this sprite adds (tags of its own, clear of the children's).
    static constexpr int kLeafFallTag = 46;
    static constexpr int kStarSkyTag = 47;

    static constexpr float kDolphinJumpInterval = 5.0f;

    static BackgroundSprite* create() { return engine::createAutoreleased<BackgroundSprite>(); }

    void onEnter() override;

    // Reads "backgroundMode" into the three flags; random mode seeds the game's generator with the
    // current second and tosses a coin (odd: night).
    void setBackgroundMode();
    // Shows the day or the night landscape of the stage's layout, stretched to the window, hides the
    // other, and stretches the stage's cover.
    void initBackground();
    // The dolphin's jump, every 5 s.
    void updateAnimations(float dt);
    // Where a jump goes for a draw of the game's generator: anywhere across the landscape but the
    // 100 units in its middle, where the winch and the miner stand (x 200 to 299).
    static float dolphinJumpX(long draw);

    bool onAssignMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    bool onAssignCustomProperty(engine::Ref* target, const char* name, int value) override;

    int getType() const { return type_; }
    bool isAutoBackground() const { return background_.automatic; }
    bool isDayBackground() const { return background_.day; }
    bool isNightBackground() const { return background_.night; }
    // Whether the mode and the local hour call for night right now (reads the flags set last).
    bool showsNight() const;
    engine::Sprite* getDolphinSprite() const { return dolphinSpr_.get(); }

protected:
    ~BackgroundSprite() override;

private:
    // The nearest ancestor that is a scenery stage, or null.
    SceneryStage* findStage() const;
    // Divides every child's x scale by the window stretch once, so the children keep their shape.
    void counterScaleChildren();
    void startAnimations();
    void runOwlAnimations();
    void runMeadowAnimations();
    void runOrchardAnimations();
    void runSeasideAnimations();
    void runTownAnimations();
    // Adds a particle file as a child, counter-scaled like the others.
    void addParticles(const char* file, int tag, float x, float y, float scaleX, float scaleY);
    // Repeats [move in `seconds` to (x, own y), jump to (backX, own y)] on the child `tag`.
    void driftAcross(int tag, float toX, float backX, float seconds);

    int type_ = 0;
    BackgroundChoice background_{.automatic = true};
    bool counterScaled_ = false;
    engine::RefPtr<engine::Animation> owlEyeAnimation_;
    engine::RefPtr<engine::Animation> dolphinAnimation_;
    engine::RefPtr<engine::Sprite> dolphinSpr_;
};

class BackgroundSpriteLoader : public engine::SpriteLoader {
public:
    static BackgroundSpriteLoader* loader() { return engine::createAutoreleased<BackgroundSpriteLoader>(); }
    engine::Node* createNode(engine::Node*, engine::SceneReader&) override { return BackgroundSprite::create(); }
};
