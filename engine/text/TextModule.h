#pragma once
// The text module: gives every Label real fonts. install() hands Label its measurer (the content
// size of the laid-out text) and its drawer (a cached texture through the label's transform);
// without it labels keep their estimate and draw nothing.
//
// A label is rasterised once per font, size, text, dimensions, alignment and outline width, on the
// first draw after it changed; frames where no label changed allocate nothing. Colour, opacity and
// outline colour tint the cached images when drawn.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/text/FontLibrary.h"

namespace engine {
class Label;
class Texture2D;
}

namespace engine::text {

// Starts SDL2_ttf and takes over Label measuring and drawing (again: starts afresh with `setup`).
void install(FontSetup setup = {});
// Gives Label back its estimate, drops every cached image and closes the fonts; forgets the
// language sample.
void uninstall();
bool isInstalled();

// The installed fonts (null before install).
FontLibrary* fonts();

// The text the current language writes, for FontLibrary::setLanguageSample: kept until
// uninstall(), so a string table loaded before install() still chooses the faces.
void setLanguageSample(std::string_view text);

// The size (design units) `label`'s text is laid out at: its font size, or less where its fixed
// frame made a text too long for it shrink. 0 when the module is not installed.
float drawnFontSize(const Label& label);

// Texts rasterised since install: each is one image (two with an outline).
std::size_t rasterisationCount();

// The image `label` draws now, rasterising it if it changed (null: it shows nothing, or the module
// is not installed). The outline image is null without an outline.
Texture2D* labelTexture(const Label& label);
Texture2D* labelOutlineTexture(const Label& label);

} // namespace engine::text
