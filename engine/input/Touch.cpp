/*
 * Tracks a touch's start, previous and current locations; begin sets all three alike, so the delta
 * is zero until moveTo shifts current into previous.
 */
#include "engine/input/Touch.h"

namespace engine {

Touch* Touch::create(int id, const Vec2& location)
{
    auto* touch = new Touch();
    touch->id_ = id;
    touch->begin(location);
    touch->autorelease();
    return touch;
}

void Touch::begin(const Vec2& location)
{
    location_ = previousLocation_ = startLocation_ = location;
}

void Touch::moveTo(const Vec2& location)
{
    previousLocation_ = location_;
    location_ = location;
}

} // namespace engine
