#pragma once
// The move of one line of the ending's catch list (and of its picture): it slides sideways into
// its column with an elastic ease while it sinks at a steady pace from its first moment. Lines
// that come one after another at a fixed beat therefore stand one pitch apart (the sink per beat)
// at every moment; a line that first slid and only then sank sat on its predecessor's row.
#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

class SlideInAndSink : public engine::ActionInterval {
public:
    // Over `seconds` in all the node sinks `depth` units; in the first `slideSeconds` of them it
    // slides to x `endX` (elastic out of period `period`).
    static SlideInAndSink* create(float seconds, float slideSeconds, float endX, float depth, float period);
    bool init(float seconds, float slideSeconds, float endX, float depth, float period);

    void startWithTarget(engine::Node* target) override;
    void update(float progress) override;
    SlideInAndSink* clone() const override;
    SlideInAndSink* reverse() const override;  // null: it starts from wherever the node is

    SlideInAndSink() = default;

private:
    float slideSeconds_ = 0;
    float endX_ = 0;
    float depth_ = 0;
    float period_ = 1;
    engine::Vec2 start_;
};
