#include "desktop/UnchangedFrameSkipper.h"

#include <utility>

#include "engine/assets/Texture2D.h"

namespace desktop {

namespace {

bool sameVertex(const engine::TexturedVertex& a, const engine::TexturedVertex& b)
{
    return a.position == b.position && a.texCoord == b.texCoord && a.color == b.color;
}

bool sameVertex(const engine::ColoredVertex& a, const engine::ColoredVertex& b)
{
    return a.position == b.position && a.color == b.color;
}

template <class Vertex>
bool sameVertices(const std::vector<Vertex>& a, const std::vector<Vertex>& b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!sameVertex(a[i], b[i])) return false;
    }
    return true;
}

} // namespace

bool UnchangedFrameSkipper::Command::operator==(const Command& other) const
{
    return texture == other.texture && textureCopy == other.textureCopy && blend == other.blend && quad == other.quad &&
           first == other.first && count == other.count;
}

void UnchangedFrameSkipper::Frame::clear()
{
    commands.clear();
    corners.clear();
    vertices.clear();
}

bool UnchangedFrameSkipper::Frame::operator==(const Frame& other) const
{
    return commands == other.commands && sameVertices(corners, other.corners) && sameVertices(vertices, other.vertices);
}

void UnchangedFrameSkipper::beginFrame()
{
    current_.clear();
}

void UnchangedFrameSkipper::drawQuad(const engine::Texture2D* texture, const engine::TexturedVertex corners[4], engine::BlendFunc blend)
{
    Command command;
    command.texture = texture;
    command.textureCopy = texture ? texture->getBackendHandle() : nullptr;
    command.blend = blend;
    command.quad = true;
    command.first = current_.corners.size();
    command.count = 4;
    current_.commands.push_back(command);
    current_.corners.insert(current_.corners.end(), corners, corners + 4);
}

void UnchangedFrameSkipper::drawTriangles(const engine::ColoredVertex* vertices, std::size_t count, engine::BlendFunc blend)
{
    if (!vertices || count == 0) return;
    Command command;
    command.blend = blend;
    command.first = current_.vertices.size();
    command.count = count;
    current_.commands.push_back(command);
    current_.vertices.insert(current_.vertices.end(), vertices, vertices + count);
}

void UnchangedFrameSkipper::endFrame()
{
    lastDrawn_ = invalid_ || !(current_ == shown_);
    if (!lastDrawn_) {
        ++framesSkipped_;
        return;
    }
    invalid_ = false;
    forward(current_);
    ++framesDrawn_;
    std::swap(current_, shown_);
}

void UnchangedFrameSkipper::forward(const Frame& frame)
{
    target_.beginFrame();
    for (const Command& command : frame.commands) {
        if (command.quad) {
            target_.drawQuad(command.texture, &frame.corners[command.first], command.blend);
        } else {
            target_.drawTriangles(&frame.vertices[command.first], command.count, command.blend);
        }
    }
    target_.endFrame();
}

} // namespace desktop
