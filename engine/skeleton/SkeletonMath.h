#pragma once
// The skeleton's own transform convention: translate · rotate (degrees, counter-clockwise, as in
// the file) · scale. The engine's nodes turn clockwise; the two only meet where a skeleton's
// pose is reported in node terms.
#include <cmath>

#include "engine/base/Geometry.h"
#include "engine/base/PortableMath.h"

namespace engine {

inline AffineTransform skeletonLocalTransform(float x, float y, float degreesCounterClockwise, float scaleX, float scaleY)
{
    const float radians = degreesToRadians(degreesCounterClockwise);
    const float cs = pmath::cos(radians);
    const float sn = pmath::sin(radians);
    return {cs * scaleX, sn * scaleX, -sn * scaleY, cs * scaleY, x, y};
}

} // namespace engine
