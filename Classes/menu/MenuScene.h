#pragma once
// The home screen, from the scene file "MenuScene": a miner whistling in front of the mine under a
// day or night sky, the title, the start item and two corner buttons that fold out groups of
// smaller buttons (options, achievements and leaderboard on the left; the maker's page, rating
// and more games on the right). Start begins a new game or offers to resume the saved one; the
// back key asks whether to leave; the first visit opens the language dialog by itself.
//
// Needs the director, the scene-file loaders (GameApplication::registerLoaders) and the sheets
// (the game splash loads them). It is the dialog director's parent scene while it lives.
// Engine thread only.
#include "Classes/state/BackgroundChoice.h"
#include "engine/base/RefPtr.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/ControlButton.h"
#include "engine/scene/EditBox.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/BaseNodeLoaders.h"
#include "engine/scenefile/SceneBinding.h"

namespace engine {
class Scene;
}
namespace nembrisk {
class DialogDirector;
class StringResource;
}
class QVPersistence;

class MenuScene : public engine::Layer, public engine::MemberVariableAssigner, public engine::SelectorResolver {
public:
    // The folded groups rest at this height; the open ones stand in three rows above it.
    static constexpr float kButtonInset = 20;
    static constexpr float kOpenRowY[3] = {52, 80, 108};
    static constexpr float kFoldSeconds = 0.3f;
    // The developer's level box.
    static constexpr float kLevelBoxWidth = 80;
    static constexpr float kLevelBoxHeight = 40;
    static constexpr float kLevelBoxX = 350;
    static constexpr float kLevelBoxY = 200;
    // The title steps down out of the banner's way, once, this long after the banner news.
    static constexpr float kTitleMoveDelay = 2.0f;
    static constexpr float kTitleMoveSeconds = 0.5f;
    static constexpr float kTitleDropPixels = 70;
    // The whistle's notes come out of the miner's lips (in his own units), squeezed flat.
    static constexpr float kWhistleX = 105;
    static constexpr float kWhistleY = 180;
    static constexpr float kWhistleScaleX = 0.2f;
    static constexpr float kWhistleScaleY = 0.15f;
    // The cloud crosses the sky in this long, from just off the left edge to just off the right.
    static constexpr float kCloudSeconds = 30;
    static constexpr float kCloudMargin = 100;

    // The menu tagged SCENE_MENU; null (logged) when the file fails.
    static engine::Scene* scene();
    static MenuScene* create() { return engine::createAutoreleased<MenuScene>(); }

    bool init() override;
    // Folds the groups, sets the buttons' pictures, builds the background by mode and hour, starts
    // the miner, the music and, on the first visit, the language dialog.
    void onEnter() override;
    // Any touch that reaches the menu folds the open groups.
    void touchesBegan(const engine::TouchSet& touches) override;
    // Back to immersive full screen, then the exit question (or the open dialog closes).
    void keyBackClicked() override;

    bool onAssignMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const char* selector) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const char* selector) override;

    // A new game: the resume prompt when a game is saved, otherwise level 1.
    void onStartMenuClickListener(engine::Ref* sender);
    // Closes the open dialog, or asks whether to leave the app.
    void onExitMenuClickListener(engine::Ref* sender);
    void onOptionButtonClickListener(engine::Ref* sender, unsigned controlEvent);
    void onLeaderboardButtonClickListener(engine::Ref* sender, unsigned controlEvent);
    void onAchievementButtonClickListener(engine::Ref* sender, unsigned controlEvent);
    void onFacebookButtonClickListener(engine::Ref* sender, unsigned controlEvent);
    void onRateButtonClickListener(engine::Ref* sender, unsigned controlEvent);
    void onMoreGamesButtonClickListener(engine::Ref* sender, unsigned controlEvent);
    void onAnotherQuarvelinButtonClickListener(engine::Ref* sender, unsigned controlEvent);
    // The corner toggles fold their group out or in.
    void onMenu1ButtonClickListener(engine::Ref* sender, unsigned controlEvent);
    void onMenu2ButtonClickListener(engine::Ref* sender, unsigned controlEvent);
    // The developer's box: the typed level, straight into the level scene.
    void onInputLevelBtnClickListener(engine::Ref* sender, unsigned controlEvent);
    // The exit question's answers: leave the app, or close the question.
    void onYesExitDialogListener();
    void onNoExitDialogListener();

    // Folds in whichever groups are open.
    void closeAllMenu();
    // The mine entrance and the cloud start moving; day or night pictures by mode and hour; the
    // sky and the ground stretched to the window.
    void initMenuBackground();
    // Reads the background mode (its three flags); random mode tosses a fresh coin.
    void setBackgroundMode();
    void startWhistleParticle();
    void minerFaceRestoreSmile();
    void minerFaceRestoreNormal();

    void receiveShowDialogNotification(engine::Ref* object);
    void receiveHideDialogNotification(engine::Ref* object);
    void receiveHasBannerAdsNotification(engine::Ref* object);
    void receiveChangeBackgroundNotification(engine::Ref* object);

    bool isLeftMenuOpen() const { return leftMenuOpen_; }
    bool isRightMenuOpen() const { return rightMenuOpen_; }
    bool isTitleMoved() const { return titleMoved_; }
    // Start, the developer's level or the exit question's yes has led out: nothing opens again.
    bool isLeaving() const { return leaving_; }
    // The background mode as read when the background was last built.
    bool isAutoBackground() const { return background_.automatic; }
    bool isDayBackground() const { return background_.day; }
    bool isNightBackground() const { return background_.night; }
    // Whether the pictures shown now are the night ones.
    bool showsNight() const { return showsNight_; }
    engine::EditBox* getLevelInputBox() const { return levelInputBox_.get(); }
    engine::ParticleSystem* getWhistleParticle() const { return whistleParticle_.get(); }
    engine::Sprite* getTitleSprite() const { return quarvelinTextSpr_.get(); }
    engine::Sprite* getBackgroundSprite() const { return backgroundSpr_.get(); }
    engine::Sprite* getBackgroundSkySprite() const { return backgroundSkySpr_.get(); }
    engine::Sprite* getStartGoldSprite() const { return startGoldSpr_.get(); }
    engine::Sprite* getCaveSprite() const { return caveSpr_.get(); }
    engine::Sprite* getCloudSprite() const { return cloudSpr_.get(); }
    engine::Sprite* getMinerSprite() const { return minerSpr_.get(); }
    engine::Sprite* getMinerFaceSprite() const { return minerFaceSpr_.get(); }
    engine::Sprite* getMinerLegSprite() const { return minerLegSpr_.get(); }
    engine::ControlButton* getOptionBtn() const { return optionBtn_.get(); }
    engine::ControlButton* getAchievementBtn() const { return achievementBtn_.get(); }
    engine::ControlButton* getLeaderboardBtn() const { return leaderboardBtn_.get(); }
    engine::ControlButton* getFacebookBtn() const { return facebookBtn_.get(); }
    engine::ControlButton* getRateBtn() const { return rateBtn_.get(); }
    engine::ControlButton* getMoreGamesBtn() const { return moreGamesBtn_.get(); }
    engine::ControlButton* getMenu2Btn() const { return menu2Btn_.get(); }
    engine::ControlButton* getInputLevelBtn() const { return inputLevelBtn_.get(); }
    engine::MenuItem* getExitMenuItem() const { return exitMenuItem_.get(); }
    engine::MenuItemSprite* getStartMenuItem() const { return startMenuItem_.get(); }

protected:
    ~MenuScene() override;

private:
    void foldLeftGroup(bool open);
    void foldRightGroup(bool open);
    void buildLevelInputBox();
    void runMinerAnimations();
    void moveTitleForBanner();

    bool leftMenuOpen_ = false;
    bool rightMenuOpen_ = false;
    bool titleMoved_ = false;
    BackgroundChoice background_;
    bool showsNight_ = false;
    bool leaving_ = false;

    engine::RefPtr<engine::Sprite> quarvelinTextSpr_;
    engine::RefPtr<engine::Sprite> backgroundSpr_;
    engine::RefPtr<engine::Sprite> backgroundSkySpr_;
    engine::RefPtr<engine::Sprite> startGoldSpr_;
    engine::RefPtr<engine::Sprite> caveSpr_;
    engine::RefPtr<engine::Sprite> cloudSpr_;
    engine::RefPtr<engine::Sprite> minerSpr_;
    engine::RefPtr<engine::Sprite> minerFaceSpr_;
    engine::RefPtr<engine::Sprite> minerLegSpr_;
    engine::RefPtr<engine::ControlButton> optionBtn_;
    engine::RefPtr<engine::ControlButton> achievementBtn_;
    engine::RefPtr<engine::ControlButton> leaderboardBtn_;
    engine::RefPtr<engine::ControlButton> facebookBtn_;
    engine::RefPtr<engine::ControlButton> rateBtn_;
    engine::RefPtr<engine::ControlButton> moreGamesBtn_;
    engine::RefPtr<engine::ControlButton> menu2Btn_;
    engine::RefPtr<engine::ControlButton> inputLevelBtn_;
    engine::RefPtr<engine::MenuItem> exitMenuItem_;
    engine::RefPtr<engine::MenuItemSprite> startMenuItem_;
    engine::RefPtr<engine::EditBox> levelInputBox_;
    engine::RefPtr<engine::ParticleSystem> whistleParticle_;

    // Shared services: not owned.
    QVPersistence* persistence_ = nullptr;
    nembrisk::StringResource* stringResource_ = nullptr;
    nembrisk::DialogDirector* dialogDirector_ = nullptr;
};

class MenuSceneLoader : public engine::LayerLoader {
public:
    static MenuSceneLoader* loader() { return engine::createAutoreleased<MenuSceneLoader>(); }
    engine::Node* createNode(engine::Node*, engine::SceneReader&) override { return MenuScene::create(); }
};
