// From launch to the main menu: 3 s on each splash, then the 0.7 s fade into the menu.
#include "Classes/app/SplashScenes.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transition.h"
#include "menu_fixture.h"

namespace menutest {
namespace {

TEST_F(MenuTest, TheSplashesHandOverToTheMenuAtAboutSixPointSevenSeconds)
{
    launchGame(1136, 640);
    step();
    ASSERT_EQ(running()->getTag(), SCENE_COMPANY_SPLASH);
    runFor(6.0 - kFrame);
    EXPECT_EQ(running()->getTag(), SCENE_GAME_SPLASH) << "the game's splash until 6 s";
    runFor(0.1);
    auto* fade = dynamic_cast<engine::TransitionFade*>(running());
    ASSERT_NE(fade, nullptr) << "fading into the menu from 6 s";
    runFor(0.65);
    ASSERT_NE(running(), nullptr);
    EXPECT_EQ(running()->getTag(), SCENE_MENU) << "the menu at about 6.7 s";
    ASSERT_GT(running()->getChildrenCount(), 0u);
    EXPECT_NE(dynamic_cast<MenuScene*>(running()->getChildren().front()), nullptr);
    EXPECT_FALSE(logged("no scene is made for scene type 0")) << "the menu's scene type is registered";
}

} // namespace
} // namespace menutest
