#pragma once
// The host's entry for its drawing surface. It sizes the director's view and starts the
// application, so it lives with the director, above the application object (platform/).

namespace engine {

// The host calls this each time its rendering surface is created, with the surface size in pixels.
// First call: sets the view's frame size, creates the application and runs its launch handler.
// Later calls (the drawing context was re-created): the renderer's reload handler rebuilds its
// drawing state, every cached texture is uploaded again when next drawn
// (TextureCache::reloadAllTextures), and "engine-come-to-foreground" is posted; the application is
// not involved.
void onSurfaceCreated(int widthPixels, int heightPixels);

} // namespace engine
