#pragma once
// A picture of equal cells in rows and columns, each a frame of the running scene as an offscreen
// renderer draws it: screenshots of one screen in several languages or moments, to look over at
// once. Cells can also be kept one by one.
#include <string>

struct SDL_Surface;

namespace engine {
class SdlRenderer;
}

namespace enginetest {

class ContactSheet {
public:
    ContactSheet(int columns, int rows, int cellWidth, int cellHeight);
    ~ContactSheet();
    ContactSheet(const ContactSheet&) = delete;
    ContactSheet& operator=(const ContactSheet&) = delete;

    // Draws the running scene with `renderer` (a cell's size) into cell (row, column), and into
    // `cellPath` as well when one is given; false when no scene is running or the frame is lost.
    bool placeRunningScene(engine::SdlRenderer& renderer, int row, int column, const std::string& cellPath = {});
    // The sheet as a PNG at `path`; false when it cannot be written.
    bool save(const std::string& path) const;

private:
    SDL_Surface* sheet_;
    int cellWidth_;
    int cellHeight_;
};

} // namespace enginetest
