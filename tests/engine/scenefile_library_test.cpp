// The node-loader library: base kinds, the game's registrations and the reset to base kinds.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/scenefile/BaseNodeLoaders.h"
#include "engine/scenefile/NodeLoaderLibrary.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;

using NodeLoaderLibraryTest = enginetest::EngineTest;

// Checks which loaders the shared library holds and in what order, how registering, unregistering
// and resetting change that, and which property keys the kinds take. This helper turns the library
// into a list of names that is compared with kBaseKinds, so order counts as much as content. The
// library is shared and the tests change it, so the first case relies on finding just the base
// kinds at its start.
std::vector<std::string> namesOf(const NodeLoaderLibrary& library)
{
    std::vector<std::string> names;
    for (const auto& [name, loader] : library.getLoaders()) names.push_back(name);
    return names;
}

// Has to follow the library's own order, since the lists are compared element by element. A new
// base kind must be added here at its proper place.
const std::vector<std::string> kBaseKinds = {"Node", "Layer", "LayerColor", "Sprite", "Label", "Menu", "MenuItemImage",
                                             "MenuItemLabel", "MenuItemToggle", "ControlButton", "EditBox", "DrawNode",
                                             "ParticleSystem"};

TEST_F(NodeLoaderLibraryTest, RegistrationKeepsOrderAndReplacesInPlace)
{
    NodeLoaderLibrary* library = NodeLoaderLibrary::sharedLibrary();
    EXPECT_EQ(namesOf(*library), kBaseKinds);

    NodeLoader* gold = SpriteLoader::create();
    library->registerNodeLoader("GoldSprite", gold);
    library->registerNodeLoader("Claw", NodeLoader::create());
    NodeLoader* otherLabel = LabelLoader::create();
    // "Label" is already there, so the new loader takes over its slot. The name is not appended
    // again, which is why the expected list grows by two names and not three.
    library->registerNodeLoader("Label", otherLabel);

    std::vector<std::string> expected = kBaseKinds;
    expected.insert(expected.end(), {"GoldSprite", "Claw"});
    EXPECT_EQ(namesOf(*library), expected);
    EXPECT_EQ(library->getNodeLoader("GoldSprite"), gold);
    EXPECT_EQ(library->getNodeLoader("Label"), otherLabel);

    library->unregisterNodeLoader("GoldSprite");
    // A name that is not registered gives null, and taking one out leaves the loader registered
    // after it in place.
    EXPECT_EQ(library->getNodeLoader("GoldSprite"), nullptr);
    EXPECT_NE(library->getNodeLoader("Claw"), nullptr);
}

TEST_F(NodeLoaderLibraryTest, ResetGoesBackToTheBaseKindsOnly)
{
    NodeLoaderLibrary::sharedLibrary()->registerNodeLoader("GoldSprite", SpriteLoader::create());
    // A base kind is taken out as well as a new one added, so a reset that merely dropped the
    // additions would fail the comparison.
    NodeLoaderLibrary::sharedLibrary()->unregisterNodeLoader("Sprite");
    NodeLoaderLibrary::resetSharedLibrary();
    // The library is fetched anew after the reset, so no pointer from before it is used.
    EXPECT_EQ(namesOf(*NodeLoaderLibrary::sharedLibrary()), kBaseKinds);
    EXPECT_EQ(NodeLoaderLibrary::sharedLibrary()->getNodeLoader("GoldSprite"), nullptr);
}

TEST_F(NodeLoaderLibraryTest, DerivedLoadersTakeTheKeysOfTheirKind)
{
    // What the reader accepts and the validator checks for each kind comes from the loader chain.
    const NodeLoaderLibrary* library = NodeLoaderLibrary::sharedLibrary();
    // kind must be a registered name, because the loader found is used without a null check.
    const auto takes = [library](const char* kind, const char* key) {
        const auto& keys = library->getNodeLoader(kind)->getPropertyKeys();
        return std::find(keys.begin(), keys.end(), key) != keys.end();
    };
    struct Case {
        const char* kind;
        const char* key;
        bool taken;
    };
    // The false rows matter as much as the true ones: "Sprite" adds "frame" and keeps the
    // "position" of "Node", but "frame" must not find its way back to "Node".
    const Case cases[] = {
        {"Node", "position", true},        {"Node", "frame", false},        {"Sprite", "frame", true},
        {"Sprite", "position", true},      {"Sprite", "text", false},       {"Label", "dimensions", true},
        {"MenuItemImage", "selector", true}, {"MenuItemImage", "normal", true}, {"MenuItemLabel", "normal", false},
        {"MenuItemToggle", "enabled", true}, {"ControlButton", "titles", true}, {"ControlButton", "selector", true},
        {"EditBox", "placeholder", true},  {"Menu", "selector", false},     {"LayerColor", "color", true},
    };
    // The message names the kind and key, as the row that failed could not be told from the two
    // booleans.
    for (const Case& c : cases) EXPECT_EQ(takes(c.kind, c.key), c.taken) << c.kind << " / " << c.key;
}

} // namespace
