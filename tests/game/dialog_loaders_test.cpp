// The game's node loaders come in the order of the scene-file table, the dialogs among them, and
// the shipped pause and instruction scene files (once drawn) bind everything the dialogs need.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "Classes/app/GameApplication.h"
#include "Classes/core/GameConfig.h"
#include "Classes/dialogs/AboutDialog.h"
#include "Classes/dialogs/DebugOptionScene.h"
#include "Classes/dialogs/InstructionDialog.h"
#include "Classes/dialogs/LanguageDialog.h"
#include "Classes/dialogs/OptionDialog.h"
#include "Classes/dialogs/PauseDialog.h"
#include "Classes/dialogs/ResumeSavedGameDialog.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/scenefile/NodeLoaderLibrary.h"
#include "foundation/SceneFileUtils.h"
#include "game_dialog_fixture.h"

namespace dialogtest {
namespace {

// The scene-file classes of the game, in the order they are registered.
constexpr std::array<const char*, 26> kLoaderTable = {
    "MenuScene", "LevelScene", "GoldSprite", "StoneSprite", "ClawNode", "TreasureBagSprite", "GemSprite",
    "MouseSprite", "BoneSprite", "SkullSprite", "TNTSprite", "DynamitePoolNode", "ShopScene", "OptionDialog",
    "AboutDialog", "InstructionDialog", "QuestionDialog", "PauseDialog", "GameSplashScene", "CompanySplashScene",
    "DebugOptionScene", "LanguageDialog", "MiningMachineNode", "MinerSprite", "ResumeSavedGameDialog", "BackgroundSprite",
};

class DialogLoadersTest : public gametest::GameTest {};

// Each registered name is turned into its row in kLoaderTable, and the rows have to ascend. Rows
// 0, 2, 5 pass, while 0, 2, 1 fail. This compares relative order; the casts below then check the
// dialog loaders by name.
TEST_F(DialogLoadersTest, TheGamesLoadersAreRegisteredInTheTablesOrderWithTheDialogsAmongThem)
{
    GameApplication().registerLoaders();
    std::vector<std::size_t> rows;
    for (const auto& [name, loader] : engine::NodeLoaderLibrary::sharedLibrary()->getLoaders()) {
        const auto row = std::find(kLoaderTable.begin(), kLoaderTable.end(), name);
        // Loaders that are not in the table, such as the engine's own, have no row and do not
        // affect the order.
        if (row != kLoaderTable.end()) rows.push_back(static_cast<std::size_t>(row - kLoaderTable.begin()));
    }
    EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end())) << "a class was registered out of the table's order";
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::sharedLibrary();
    // The casts check that the name leads to the dialog's own loader class; a missing loader and
    // one of another class both give null.
    EXPECT_NE(dynamic_cast<InstructionDialogLoader*>(library->getNodeLoader("InstructionDialog")), nullptr);
    EXPECT_NE(dynamic_cast<PauseDialogLoader*>(library->getNodeLoader("PauseDialog")), nullptr);
    EXPECT_NE(dynamic_cast<LanguageDialogLoader*>(library->getNodeLoader("LanguageDialog")), nullptr);
    EXPECT_NE(dynamic_cast<OptionDialogLoader*>(library->getNodeLoader("OptionDialog")), nullptr);
    EXPECT_NE(dynamic_cast<AboutDialogLoader*>(library->getNodeLoader("AboutDialog")), nullptr);
    EXPECT_NE(dynamic_cast<DebugOptionSceneLoader*>(library->getNodeLoader("DebugOptionScene")), nullptr);
    EXPECT_NE(dynamic_cast<ResumeSavedGameDialogLoader*>(library->getNodeLoader("ResumeSavedGameDialog")), nullptr);
}

// The scene files as shipped in resources/ccb, without the tests' own.
class ShippedDialogFilesTest : public GameDialogTest {
protected:
    void SetUp() override
    {
        GameDialogTest::SetUp();
        // Set after the base class's SetUp, so that these paths replace whatever it chose; the
        // other way round they could be overwritten.
        std::vector<std::string> paths(config::kResourceSearchPaths.begin(), config::kResourceSearchPaths.end());
        engine::FileUtils::getInstance().setSearchPaths(paths);
    }

    static bool shipped(const char* name)
    {
        // An empty path means the file was not found. The answer depends on the search paths, so
        // it holds only once SetUp has set them.
        return !engine::FileUtils::getInstance().fullPathForFilename(std::string(name) + ".scene").empty();
    }
};

TEST_F(ShippedDialogFilesTest, TheShippedPauseDialogBindsEveryButton)
{
    // The skip returns from the test body, so nothing below runs without the file.
    if (!shipped("PauseDialog")) GTEST_SKIP() << "PauseDialog.scene is not drawn yet";
    PauseDialog* dialog = PauseDialog::dialog();
    ASSERT_NE(dialog, nullptr);
    openAndSettle(dialog);
    // Binding problems are looked for as fragments of log messages, so these texts have to be kept
    // in step with the wording of the messages.
    EXPECT_FALSE(logged("nobody"));
    EXPECT_FALSE(logged("binds no"));
    for (engine::ControlButton* button : {dialog->getSoundBtn(), dialog->getMusicBtn(), dialog->getLanguageBtn(),
                                          dialog->getInstructionBtn(), dialog->getNextLevelBtn(), dialog->getExitLevelBtn()}) {
        ASSERT_NE(button, nullptr);
        // A running button is part of the scene on stage, which says more than that the member was
        // assigned.
        EXPECT_TRUE(button->isRunning());
    }
    EXPECT_NE(buttonShowing(dialog, "dialog-close-0.png"), nullptr) << "a close button";
    // The pictures are compared after the dialog's own preparation with `false`, so a picture
    // changed by code would be noticed, not just one set in the file.
    dialog->prepare(false);
    EXPECT_NE(dialog->getNextLevelBtn()->getBackgroundSpriteFrameForState(engine::kControlStateDisabled),
              dialog->getNextLevelBtn()->getBackgroundSpriteFrameForState(engine::kControlStateNormal))
        << "the disabled next-level button looks greyed";
}

TEST_F(ShippedDialogFilesTest, TheShippedInstructionPagesCarryTheirTaggedTexts)
{
    // All three files are needed, since the test turns through all the pages.
    if (!shipped("InstructionDialog") || !shipped("Instruction2") || !shipped("Instruction3")) {
        GTEST_SKIP() << "the instruction scene files are not drawn yet";
    }
    InstructionDialog* dialog = InstructionDialog::dialog();
    ASSERT_NE(dialog, nullptr);
    openAndSettle(dialog);
    EXPECT_FALSE(logged("nobody"));
    EXPECT_FALSE(logged("binds no"));
    ASSERT_NE(dialog->getNextBtn(), nullptr);
    // The keys stand in the order of the pages. The label is fetched again on each pass, because
    // turning the page brings in another one.
    for (const char* key : {"tap_below_to_shoot_the_claw", "tap_dynamite_area_to_throw", "value_of_objects"}) {
        ASSERT_NE(dialog->getInstructionLabel(), nullptr) << key;
        EXPECT_EQ(dialog->getInstructionLabel()->getString(), text(key));
        // On the last page the same button closes the dialog, so that press is left until after
        // the loop. The 0.3 seconds let the page change before its label is read.
        if (std::string(key) != "value_of_objects") {
            press(dialog->getNextBtn());
            runFor(0.3);
        }
    }
    // Checked once all three pages have been shown and before the closing press, so it covers each
    // of them.
    EXPECT_FALSE(logged("has no")) << "every page has its tagged labels";
    press(dialog->getNextBtn());
    // Closing is not immediate; the dialog gets time to leave before the director is asked.
    runFor(1.1);
    EXPECT_EQ(director()->getCurrentDialog(), nullptr);
}

TEST_F(ShippedDialogFilesTest, TheShippedOptionsAboutAndResumeDialogsBindEveryMember)
{
    struct Shipped {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing. Their casts
        // bring the different return types of the dialog() functions to one base type.
        nembrisk::Dialog* (*open)();
    };
    const Shipped dialogs[] = {
        {"OptionDialog", [] { return static_cast<nembrisk::Dialog*>(OptionDialog::dialog()); }},
        {"AboutDialog", [] { return static_cast<nembrisk::Dialog*>(AboutDialog::dialog()); }},
        {"ResumeSavedGameDialog", [] { return static_cast<nembrisk::Dialog*>(ResumeSavedGameDialog::dialog()); }},
    };
    int drawn = 0;
    for (const Shipped& shippedDialog : dialogs) {
        // A file that is absent is passed over so that the others are still checked. The test
        // counts as skipped only if none of the three is there.
        if (!shipped(shippedDialog.name)) continue;
        ++drawn;
        // Without this, a message from one dialog would be blamed on the next.
        clearLog();
        nembrisk::Dialog* dialog = shippedDialog.open();
        ASSERT_NE(dialog, nullptr) << shippedDialog.name;
        openAndSettle(dialog);
        EXPECT_FALSE(logged("nobody")) << shippedDialog.name;
        EXPECT_FALSE(logged("binds no")) << shippedDialog.name;
        EXPECT_NE(buttonShowing(dialog, "dialog-close-0.png"), nullptr) << shippedDialog.name << " has a close button";
        // Ends the dialog without a transition, so the next one opens on an empty stage.
        director()->end(nullptr);
    }
    if (drawn == 0) GTEST_SKIP() << "the options, about and resume scene files are not drawn yet";
}

TEST_F(ShippedDialogFilesTest, TheShippedDeveloperScreenTakesTheFourToggles)
{
    if (!shipped("DebugOptionScene")) GTEST_SKIP() << "DebugOptionScene.scene is not drawn yet";
    engine::Scene* scene = DebugOptionScene::scene();
    ASSERT_NE(scene, nullptr);
    runScene(scene);
    // Has to come before the index below, which needs at least one child.
    ASSERT_FALSE(scene->getChildren().empty());
    // The screen is expected as the scene's first child; the cast also shows that its own class
    // was created and not a plain layer.
    auto* screen = dynamic_cast<DebugOptionScene*>(scene->getChildren()[0]);
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(logged("nobody"));
    ASSERT_NE(screen->getOptionMenu(), nullptr);
    // The class's own count sets the range, so an added toggle is checked without a change here.
    for (int row = 0; row < DebugOptionScene::kToggleCount; ++row) EXPECT_NE(screen->getToggle(row), nullptr) << row;
}

} // namespace
} // namespace dialogtest
