// Localised strings and the sound layer.
#include <string>
#include <vector>

#include "Classes/core/GameConfig.h"
#include "Classes/host/ProjectUtils.h"
#include "Classes/state/QVPersistence.h"
#include "Classes/state/QVSoundMusic.h"
#include "GameFixture.h"
#include "engine/audio/NullAudioPlayer.h"
#include "engine/base/Value.h"
#include "engine/text/TextModule.h"
#include "foundation/StringResource.h"

namespace {

using nembrisk::StringResource;

class StringResourceTest : public gametest::GameTest {
protected:
    // Loads the game's full list of languages into the shared table and makes the given one the
    // default. The table is a shared object, so a test works on the same one the game code uses.
    StringResource* strings(const char* defaultLanguage)
    {
        StringResource* table = StringResource::sharedInstance();
        table->init(LANGUAGE_CODES, LANGUAGE_FILES, defaultLanguage);
        return table;
    }
};

TEST_F(StringResourceTest, LoadsEveryLanguageAndLooksUpInTheDefaultOne)
{
    StringResource* table = strings("english");
    EXPECT_TRUE(logged("Language count = 5"));
    EXPECT_EQ(table->getString("about")->getString(), "About");
    // A language named in the call goes before the default, which is still English here.
    EXPECT_EQ(table->getString("day", "russian")->getString(), "День");

    table->setDefaultLanguageCode("russian");
    EXPECT_EQ(table->getString("about")->getString(), "Об игре");
    EXPECT_EQ(QVPersistence::sharedInstance()->getLanguageCode(), "english") << "the stored language is the dialog's business";
}

// The table tells the text module what its language writes, loaded before or after the module
// starts, and again at each change of language: the labels' face follows.
TEST_F(StringResourceTest, TheLanguageChoosesTheLabelsFace)
{
    // Asks for the chain anew each time, because a change of language puts another face at its
    // head.
    const auto head = [] { return engine::text::fonts()->chainFor("font/Marker Felt.ttf").front().file; };
    engine::text::install();
    // With no string table loaded, the chain has its plain order: the label's own face, then the
    // Cyrillic one, then the Thai one. The three pointers are kept from this moment to be
    // recognised when the order changes.
    const engine::text::FontFile* own = head();
    const engine::text::FontFile* cyrillic = engine::text::fonts()->chainFor("font/Marker Felt.ttf")[1].file;
    const engine::text::FontFile* thai = engine::text::fonts()->chainFor("font/Marker Felt.ttf")[2].file;

    StringResource* table = strings("thai");
    EXPECT_EQ(head(), thai);
    table->setDefaultLanguageCode("russian");
    EXPECT_EQ(head(), cyrillic);
    table->setDefaultLanguageCode("english");
    EXPECT_EQ(head(), own);
    table->setDefaultLanguageCode("klingon");
    EXPECT_EQ(head(), own) << "no table: each label's own face";

    // The second half turns the order round: the module is taken down, the table is loaded without
    // it, and the module then has to learn the language as it starts.
    engine::text::uninstall();
    strings("vietnamese");
    engine::text::install();
    const engine::text::FontChain& chain = engine::text::fonts()->chainFor("font/Marker Felt.ttf");
    // The letter ơ is written in Vietnamese and is absent from the label's own face, so it tells
    // which of the two faces stands first.
    EXPECT_TRUE(engine::text::fonts()->provides(*chain[0].file, U'ơ')) << "a table loaded before the text module";
    EXPECT_FALSE(engine::text::fonts()->provides(*chain[1].file, U'ơ')) << "the label's own face comes second";
    engine::text::uninstall();
}

TEST_F(StringResourceTest, ALanguageWithoutATableFallsBackToTheDefaultLanguage)
{
    StringResource* table = strings("thai");
    // No table exists for "klingon", so the lookup goes on to the default, Thai, and not to the
    // first language in the list.
    EXPECT_EQ(table->getString("day", "klingon")->getString(), "กลางวัน");
}

TEST_F(StringResourceTest, AMissingKeyIsEmptyInEveryLanguage)
{
    StringResource* table = strings("english");
    // The list of codes ends with a null pointer, which stops the loop, so a language added to the
    // list is tested as well.
    for (int i = 0; LANGUAGE_CODES[i]; ++i) {
        EXPECT_EQ(table->getString("no_such_key", LANGUAGE_CODES[i])->getString(), "") << LANGUAGE_CODES[i];
    }
}

TEST_F(StringResourceTest, AnUnreadableFileAddsNoLanguageAndLookupsFallBack)
{
    // The null ends the list of codes; the files are matched to the codes by position and have no
    // end mark of their own.
    const char* codes[] = {"english", "vietnamese", nullptr};
    const char* files[] = {"en.lproj/strings.plist", "missing.lproj/strings.plist"};
    StringResource* table = StringResource::sharedInstance();
    // One unreadable file does not make init() fail. The language is left out of the count, and a
    // lookup in it is answered from the English table.
    EXPECT_TRUE(table->init(codes, files, "english"));
    EXPECT_TRUE(logged("Language count = 1"));
    EXPECT_EQ(table->getString("yes", "vietnamese")->getString(), "Yes");
}

TEST_F(StringResourceTest, BeforeInitEveryLookupIsEmpty)
{
    // The shared table can be asked before it has any language, and gives an empty string object
    // rather than null.
    EXPECT_EQ(StringResource::sharedInstance()->getString("about")->getString(), "");
}

TEST_F(StringResourceTest, LanguageButtonsHaveOnePrefixPerLanguage)
{
    // Codes are matched exactly: "English" with a capital gets the same fallback prefix as an
    // empty or unknown code.
    const std::vector<std::pair<std::string, std::string>> prefixes = {
        {"english", "english-btn"}, {"vietnamese", "vietnamese-btn"}, {"turkish", "turkish-btn"},
        {"russian", "russian-btn"}, {"thai", "thai-btn"}, {"", "wrong-language-btn-frame-name-prefix"},
        {"English", "wrong-language-btn-frame-name-prefix"}, {"french", "wrong-language-btn-frame-name-prefix"},
    };
    for (const auto& [code, prefix] : prefixes) {
        EXPECT_EQ(ProjectUtils::getLanguageBtnFrameNamePrefix(code), prefix) << code;
    }
}

class SoundTest : public gametest::GameTest {
protected:
    // The player is fetched after the base set-up and records the calls that the tests count.
    void SetUp() override
    {
        GameTest::SetUp();
        audio = &recordedAudio();
    }
    QVSoundMusic* sound() { return QVSoundMusic::sharedSoundMusic(); }
    engine::NullAudioPlayer* audio = nullptr;
};

TEST_F(SoundTest, TheSoundObjectIsOne)
{
    EXPECT_EQ(QVSoundMusic::sharedSoundMusic(), QVSoundMusic::sharedSoundMusic());
}

TEST_F(SoundTest, InitPreloadsTheListAndDestructionUnloadsIt)
{
    {
        // The inner block ends the object's life, so its unload calls are already in the log when
        // it is read below.
        nembrisk::SoundMusic music;
        EXPECT_TRUE(music.init(SOUND_EFFECT_FILES));
    }
    std::vector<std::string> preloaded;
    std::vector<std::string> unloaded;
    // Splits one log into two lists that keep their order. Both are held against the same expected
    // list, so effects must be unloaded in the order they were preloaded.
    for (const engine::AudioCall& call : audio->calls()) {
        if (call.name == "preloadEffect") preloaded.push_back(call.file);
        if (call.name == "unloadEffect") unloaded.push_back(call.file);
    }
    const std::vector<std::string> expected = {
        "cut-scene.mp3", "dig.mp3", "pull.wav", "high-value.mp3", "normal-value.mp3", "low-value.mp3",
        "score1.mp3", "score2.mp3", "explosive.mp3", "cut-scene-2.mp3",
    };
    EXPECT_EQ(preloaded, expected);
    EXPECT_EQ(unloaded, expected);
}

TEST_F(SoundTest, AnUninitialisedLayerUnloadsNothing)
{
    { nembrisk::SoundMusic music; }
    // The object was destroyed without init(), so it had no list of effects to give back.
    EXPECT_EQ(audio->countCalls("unloadEffect"), 0u);
}

TEST_F(SoundTest, BackgroundMusicStartsOnlyWhenItIsNotAlreadyPlaying)
{
    // The object is used without init(): music needs no preloaded effects. The counts below add up
    // over the whole test, so a step that starts nothing leaves the number as it was.
    nembrisk::SoundMusic music;
    music.playBackgroundMusic("menu-bg.mp3", true);
    EXPECT_EQ(audio->countCalls("playBackgroundMusic"), 1u);
    EXPECT_TRUE(audio->isMusicLooping());

    music.playBackgroundMusic("menu-bg.mp3", true);
    EXPECT_EQ(audio->countCalls("playBackgroundMusic"), 1u) << "the playing track goes on";

    // Pausing goes straight to the player, past the music object. The next call can start the
    // track again only if it goes by the player's state and not by the last name it was given.
    audio->pauseBackgroundMusic();
    music.playBackgroundMusic("menu-bg.mp3", true);
    EXPECT_EQ(audio->countCalls("playBackgroundMusic"), 2u) << "paused: start again";

    audio->stopBackgroundMusic();
    music.playBackgroundMusic("menu-bg.mp3", true);
    EXPECT_EQ(audio->countCalls("playBackgroundMusic"), 3u) << "stopped: start again";

    // The player is busy with another track here, so a different file name has to be enough for a
    // new start.
    music.playBackgroundMusic("level-bg.mp3", true);
    EXPECT_EQ(audio->countCalls("playBackgroundMusic"), 4u);
    EXPECT_EQ(audio->getMusicFile(), "level-bg.mp3");
    EXPECT_EQ(music.getBackgroundMusicName(), "level-bg.mp3");
}

TEST_F(SoundTest, EffectsPlayOnlyWithTheSoundSwitchOn)
{
    // The returned id is the player's own, which is why the player can be asked for the file
    // behind it.
    const unsigned id = sound()->playEffect("dig.mp3", false);
    EXPECT_NE(id, QVSoundMusic::kNoEffect);
    EXPECT_EQ(audio->getEffectFile(id), "dig.mp3");

    QVPersistence::sharedInstance()->setSoundEnabled(false);
    // Both ways of playing an effect heed the switch. They return kNoEffect, and the count of 1
    // after them shows that neither request reached the player.
    EXPECT_EQ(sound()->playEffect("pull.wav", true), QVSoundMusic::kNoEffect);
    EXPECT_EQ(sound()->playEffectNotLoop(engine::String::create("score1.mp3")), QVSoundMusic::kNoEffect);
    EXPECT_EQ(audio->countCalls("playEffect"), 1u);

    QVPersistence::sharedInstance()->setSoundEnabled(true);
    const unsigned scoreId = sound()->playEffectNotLoop(engine::String::create("score2.mp3"));
    EXPECT_EQ(audio->getEffectFile(scoreId), "score2.mp3");
    // The last recorded call is the effect just played, and its flag is the one for looping.
    EXPECT_FALSE(audio->calls().back().flag) << "never looping";
}

} // namespace
