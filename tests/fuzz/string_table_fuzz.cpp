// String tables through the maker's string resource, as start-up loads a language file, then every
// key the game looks up shown in a one-line label and in a wrapped one, laid out with the game's
// fonts and drawn.
#include <string>

#include "Classes/core/StringKeys.h"
#include "engine/base/Value.h"
#include "engine/core/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "foundation/StringResource.h"
#include "support/FuzzStage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::startEngine();
    fuzz::installText();
    const std::string path = fuzz::writeScratchFile("strings.plist", data, size);
    const char* codes[] = {"english", nullptr};
    const char* files[] = {path.c_str()};
    nembrisk::StringResource::destroySharedInstance();
    nembrisk::StringResource* strings = nembrisk::StringResource::sharedInstance();
    strings->init(codes, files, "english");

    engine::Scene* scene = engine::Scene::create();
    for (const char* key : kStringKeys) {
        const std::string text = strings->getString(key)->getString();
        if (text.empty()) continue;
        scene->addChild(engine::Label::create(text, "font/Marker Felt.ttf", 14));
        scene->addChild(engine::Label::create(text, "MarkerFelt-Thin", 10, engine::Size(120, 0), engine::TextAlignment::Left));
    }
    engine::Director::getInstance().replaceScene(scene);
    fuzz::stepFrames(1);

    nembrisk::StringResource::destroySharedInstance();
    fuzz::endInput();
    fuzz::refreshTextEvery(64);
    return 0;
}
