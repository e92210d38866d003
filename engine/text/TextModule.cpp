/*
 * Owns the one font library and label cache that serve Label. Installing builds both and hands
 * Label three call-backs, which capture nothing and look the module up at each call; closing takes
 * the call-backs away before it destroys what they reach. While nothing is installed, the queries
 * answer null or 0.
 */
#include "engine/text/TextModule.h"

#include <SDL_ttf.h>

#include <memory>

#include "engine/base/Log.h"
#include "engine/scene/Label.h"
#include "engine/text/LabelTextCache.h"

namespace engine::text {

namespace {
struct Module {
    explicit Module(FontSetup setup) : fonts(std::move(setup)), cache(fonts) {}
    FontLibrary fonts;      // declared first: the cache's images and layouts refer to its fonts
    LabelTextCache cache;
};

std::unique_ptr<Module>& installed()
{
    static std::unique_ptr<Module> module;
    return module;
}

std::string& languageSample()
{
    static std::string sample;
    return sample;
}

void close()
{
    // Without a module there is nothing to undo: install() creates one only after TTF_Init
    // succeeds, so this return keeps TTF_Quit paired with a successful start.
    if (!installed()) return;
    Label::setMeasurer({});
    Label::setFontLoader({});
    Label::setDrawer({});
    // The module goes before TTF_Quit because its fonts must be closed while SDL2_ttf is still
    // running.
    installed().reset();
    TTF_Quit();
}
} // namespace

void install(FontSetup setup)
{
    // Not uninstall(), which would also clear the language sample: the sample has to survive a
    // second install, as it is handed to the new fonts below.
    close();
    if (TTF_Init() != 0) {
        log("text: cannot start SDL2_ttf (%s); labels keep their estimated size and draw nothing", TTF_GetError());
        return;
    }
    installed() = std::make_unique<Module>(std::move(setup));
    installed()->fonts.setLanguageSample(languageSample());
    Label::setMeasurer([](const Label& label) { return installed()->cache.measure(label); });
    Label::setFontLoader([](const Label& label) { installed()->fonts.chainFor(label.getFontName()); });
    Label::setDrawer([](Label& label, Renderer& renderer, const AffineTransform& world, uint8_t opacity) {
        installed()->cache.draw(label, renderer, world, opacity);
    });
}

void uninstall()
{
    languageSample().clear();
    close();
}

bool isInstalled() { return installed() != nullptr; }

FontLibrary* fonts() { return installed() ? &installed()->fonts : nullptr; }

void setLanguageSample(std::string_view text)
{
    languageSample().assign(text);
    // Labels changed before are measured in the fonts they were changed under.
    if (installed()) {
        Label::settleContentSizes();
        installed()->fonts.setLanguageSample(text);
    }
}

float drawnFontSize(const Label& label) { return installed() ? installed()->cache.drawnFontSize(label) : 0; }

std::size_t rasterisationCount() { return installed() ? installed()->cache.rasterisations() : 0; }

Texture2D* labelTexture(const Label& label)
{
    return installed() ? installed()->cache.images(label).fill.get() : nullptr;
}

Texture2D* labelOutlineTexture(const Label& label)
{
    return installed() ? installed()->cache.images(label).outline.get() : nullptr;
}

} // namespace engine::text
