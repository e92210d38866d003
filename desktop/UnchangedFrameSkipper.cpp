/*
 * Records the draw calls of a frame instead of passing them on, then decides in endFrame() whether
 * the target renderer has to draw at all. beginFrame() empties current_, the draw calls fill it
 * with commands and copies of their vertices, and endFrame() compares it with shown_, the last
 * frame that was forwarded. The differences become a short list of rectangles, which leads to a
 * skipped frame, a partial redraw or a whole one. The two records are swapped only after drawing,
 * so a skipped frame leaves shown_ as the reference.
 */
#include "desktop/UnchangedFrameSkipper.h"

#include <algorithm>
#include <utility>

#include "engine/assets/Texture2D.h"
#include "engine/core/Director.h"

namespace desktop {

namespace {

// How far ahead in either frame a command left over is looked for (a particle born or gone
// shifts the ones after it); beyond it, the two commands count as both changed.
constexpr std::size_t kLookAhead = 8;

bool sameVertex(const engine::TexturedVertex& a, const engine::TexturedVertex& b)
{
    return a.position == b.position && a.texCoord == b.texCoord && a.color == b.color;
}

bool sameVertex(const engine::ColoredVertex& a, const engine::ColoredVertex& b)
{
    return a.position == b.position && a.color == b.color;
}

template <class Vertex>
bool sameVertices(const std::vector<Vertex>& a, std::size_t firstA, const std::vector<Vertex>& b, std::size_t firstB,
                  std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        if (!sameVertex(a[firstA + i], b[firstB + i])) return false;
    }
    return true;
}

// The box of `count` positions, one pixel wider on every side: SDL's software renderer rounds
// vertices to whole pixels.
template <class Vertex>
engine::Rect boundsOf(const Vertex* vertices, std::size_t count, float pixel)
{
    // Needs at least one vertex, because the box starts from vertices[0]; drawTriangles() turns
    // away a count of 0 first. With a pixel of 0.5, positions from x 10 to 20 give a left edge of
    // 9.5 and a width of 11.
    float left = vertices[0].position.x, right = left, bottom = vertices[0].position.y, top = bottom;
    for (std::size_t i = 1; i < count; ++i) {
        left = std::min(left, vertices[i].position.x);
        right = std::max(right, vertices[i].position.x);
        bottom = std::min(bottom, vertices[i].position.y);
        top = std::max(top, vertices[i].position.y);
    }
    return {left - pixel, bottom - pixel, right - left + 2 * pixel, top - bottom + 2 * pixel};
}

float areaOf(const engine::Rect& r) { return r.size.width * r.size.height; }

engine::Rect unionOf(const engine::Rect& a, const engine::Rect& b)
{
    const float left = std::min(a.getMinX(), b.getMinX()), bottom = std::min(a.getMinY(), b.getMinY());
    return {left, bottom, std::max(a.getMaxX(), b.getMaxX()) - left, std::max(a.getMaxY(), b.getMaxY()) - bottom};
}

// The part of `r` inside `within`; a zero size when they do not overlap.
engine::Rect clipped(const engine::Rect& r, const engine::Rect& within)
{
    const float left = std::max(r.getMinX(), within.getMinX()), right = std::min(r.getMaxX(), within.getMaxX());
    const float bottom = std::max(r.getMinY(), within.getMinY()), top = std::min(r.getMaxY(), within.getMaxY());
    // Without this return a gap in both directions would give two negative sizes, whose product
    // areaOf() would take for a real area.
    if (right <= left || top <= bottom) return {left, bottom, 0, 0};
    return {left, bottom, right - left, top - bottom};
}

} // namespace

void UnchangedFrameSkipper::Frame::clear()
{
    commands.clear();
    corners.clear();
    vertices.clear();
}

bool UnchangedFrameSkipper::sameCommand(const Frame& a, std::size_t i, const Frame& b, std::size_t j)
{
    const Command& x = a.commands[i];
    const Command& y = b.commands[j];
    // Comparing the counts first means both vertex ranges below have the same length. `first` is
    // left out on purpose: a command keeps its identity when an earlier one comes or goes and
    // shifts its place in the buffer.
    if (x.texture != y.texture || x.textureCopy != y.textureCopy || !(x.blend == y.blend) || x.quad != y.quad ||
        x.count != y.count) {
        return false;
    }
    return x.quad ? sameVertices(a.corners, x.first, b.corners, y.first, x.count)
                  : sameVertices(a.vertices, x.first, b.vertices, y.first, x.count);
}

void UnchangedFrameSkipper::beginFrame()
{
    current_.clear();
    engine::Director& director = engine::Director::getInstance();
    const float scale = director.getDesignToPixelScale();
    // A scale of 2 makes a pixel 0.5 design units; a scale of 0 would divide by zero, so it falls
    // back to 1.
    pixel_ = scale > 0 ? 1 / scale : 1;
    visible_ = {0, 0, director.getWinSize().width, director.getWinSize().height};
}

void UnchangedFrameSkipper::drawQuad(const engine::Texture2D* texture, const engine::TexturedVertex corners[4], engine::BlendFunc blend)
{
    if (engine::drawsNothing(corners, blend)) return;
    Command command;
    command.texture = texture;
    command.textureCopy = texture ? texture->getBackendHandle() : nullptr;
    command.blend = blend;
    command.quad = true;
    // Taken before the corners are appended, so it is the index of this quad's first one: 8 for
    // the third quad recorded.
    command.first = current_.corners.size();
    command.count = 4;
    command.bounds = boundsOf(corners, 4, pixel_);
    current_.commands.push_back(command);
    current_.corners.insert(current_.corners.end(), corners, corners + 4);
}

void UnchangedFrameSkipper::drawTriangles(const engine::ColoredVertex* vertices, std::size_t count, engine::BlendFunc blend)
{
    if (!vertices || count == 0 || engine::drawsNothing(vertices, count, blend)) return;
    Command command;
    command.blend = blend;
    command.first = current_.vertices.size();
    command.count = count;
    command.bounds = boundsOf(vertices, count, pixel_);
    current_.commands.push_back(command);
    current_.vertices.insert(current_.vertices.end(), vertices, vertices + count);
}

void UnchangedFrameSkipper::endFrame()
{
    areaCount_ = 0;
    if (target_.takeStaleFrame()) invalid_ = true;
    // While the screen is invalid the comparison is skipped: shown_ no longer tells what is
    // visible, and the frame is drawn whole anyway.
    const bool changed = invalid_ || findChangedAreas();
    lastDrawn_ = changed;
    if (!changed) {
        ++framesSkipped_;
        return;
    }
    ++framesDrawn_;
    // A partial redraw relies on the target still holding the pixels outside the areas. Two areas
    // of 0.3 of the window each add up to 0.6 and mean a whole frame; a share of exactly 0.5 is
    // still drawn in part.
    if (invalid_ || !target_.keepsFinishedFrame() || changedShare() > kLargestPartialShare) {
        areaCount_ = 0;
        forwardWhole(current_);
    } else {
        ++framesDrawnInPart_;
        forwardChangedAreas(current_);
    }
    // A copy the target replaced while drawing leaves the areas not drawn showing the old one.
    invalid_ = target_.takeStaleFrame();
    // The frame just drawn becomes the reference, and the older buffers are emptied and refilled
    // by the next frame.
    std::swap(current_, shown_);
}

bool UnchangedFrameSkipper::findChangedAreas()
{
    std::vector<uint8_t>& now = current_.matched;
    std::vector<uint8_t>& before = shown_.matched;
    const std::size_t n = current_.commands.size();
    const std::size_t m = shown_.commands.size();
    now.assign(n, 0);
    before.assign(m, 0);
    std::size_t i = 0;  // in shown_
    std::size_t j = 0;  // in current_
    while (i < m && j < n) {
        if (sameCommand(shown_, i, current_, j)) {
            before[i++] = 1;
            now[j++] = 1;
            continue;
        }
        // The nearest place where the two agree again: commands gone from the old frame, or new in
        // this one; failing that, the two commands here both changed.
        std::size_t skipOld = 0, skipNew = 0;
        // With A B C D shown and A C D now, B and C differ; k = 1 finds C one further on in the
        // old frame, so only B is skipped and C and D match again. At equal distance a command
        // gone is preferred to a new one.
        for (std::size_t k = 1; k <= kLookAhead && skipOld + skipNew == 0; ++k) {
            if (i + k < m && sameCommand(shown_, i + k, current_, j)) skipOld = k;
            else if (j + k < n && sameCommand(shown_, i, current_, j + k)) skipNew = k;
        }
        if (skipOld + skipNew == 0) skipOld = skipNew = 1;
        i += skipOld;
        j += skipNew;
    }
    bool changed = false;
    // Commands past the end of the shorter frame were never reached by the loop above; their flags
    // are still 0, so they count as changed here. A change wholly outside the visible area returns
    // true but adds no rectangle.
    for (std::size_t k = 0; k < m; ++k) {
        if (!before[k]) addChangedArea(shown_.commands[k].bounds), changed = true;
    }
    for (std::size_t k = 0; k < n; ++k) {
        if (!now[k]) addChangedArea(current_.commands[k].bounds), changed = true;
    }
    return changed;
}

void UnchangedFrameSkipper::addChangedArea(engine::Rect area)
{
    area = clipped(area, visible_);
    if (areaOf(area) <= 0) return;
    // Overlapping areas, or two whose box is hardly bigger than both, become one.
    for (std::size_t k = 0; k < areaCount_;) {
        const engine::Rect both = unionOf(areas_[k], area);
        // Two 10 by 10 areas side by side have a union of 200, no more than their sum, and merge;
        // with a gap of 1 the union is 210 and they stay apart.
        if (areaOf(both) <= areaOf(areas_[k]) + areaOf(area) || areas_[k].intersectsRect(area)) {
            area = both;
            // The last entry fills the hole, and the scan restarts because the grown area may now
            // reach entries it had already passed. Each merge shortens the list, so this ends.
            areas_[k] = areas_[--areaCount_];
            k = 0;
            continue;
        }
        ++k;
    }
    if (areaCount_ < kMaxAreas) {
        areas_[areaCount_++] = area;
        return;
    }
    // No room: into the area it grows least.
    std::size_t best = 0;
    float bestGrowth = areaOf(unionOf(areas_[0], area)) - areaOf(areas_[0]);
    for (std::size_t k = 1; k < areaCount_; ++k) {
        const float growth = areaOf(unionOf(areas_[k], area)) - areaOf(areas_[k]);
        if (growth < bestGrowth) best = k, bestGrowth = growth;
    }
    const engine::Rect merged = unionOf(areas_[best], area);
    areas_[best] = areas_[--areaCount_];
    // Goes through the merging again, since the larger box may touch other areas; the entry freed
    // above guarantees room this time.
    addChangedArea(merged);
}

float UnchangedFrameSkipper::changedShare() const
{
    float changed = 0;
    // Areas that intersect were merged when added, so the plain sum counts no overlap twice.
    for (std::size_t k = 0; k < areaCount_; ++k) changed += areaOf(areas_[k]);
    const float whole = areaOf(visible_);
    return whole > 0 ? changed / whole : 1;
}

void UnchangedFrameSkipper::forward(const Frame& frame, const Command& command)
{
    if (command.quad) {
        target_.drawQuad(command.texture, &frame.corners[command.first], command.blend);
    } else {
        target_.drawTriangles(&frame.vertices[command.first], command.count, command.blend);
    }
}

void UnchangedFrameSkipper::forwardWhole(const Frame& frame)
{
    target_.beginFrame();
    for (const Command& command : frame.commands) forward(frame, command);
    target_.endFrame();
}

void UnchangedFrameSkipper::forwardChangedAreas(const Frame& frame)
{
    target_.beginPartialFrame();
    for (std::size_t k = 0; k < areaCount_; ++k) {
        // The commands are chosen by the rectangle the target reports as cleared, not by the one
        // requested, so that everything wiped is drawn again. They keep their recorded order,
        // which blending depends on, and one that reaches two areas is forwarded for both.
        const engine::Rect cleared = target_.redrawArea(areas_[k]);
        if (areaOf(cleared) <= 0) continue;
        for (const Command& command : frame.commands) {
            if (command.bounds.intersectsRect(cleared)) forward(frame, command);
        }
    }
    target_.endFrame();
}

} // namespace desktop
