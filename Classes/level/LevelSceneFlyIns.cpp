// The level scene's fly-in titles: the level number and goal at the start, the result, money and
// statistics lines at the end. Every call builds new nodes that end off screen and go with the
// scene; the scene keeps none of them.
#include "Classes/level/LevelScene.h"

#include "Classes/core/GameConfig.h"
#include "Classes/level/SlideInAndSink.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/core/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr const char* kFont = "font/Marker Felt.ttf";
const engine::Color3B kTitleColour{255, 255, 0};
// Titles stand over the busy playfield: a dark outline in the wood's outline tone.
const engine::Color3B kTitleOutline{59, 36, 17};
constexpr float kTitleOutlineWidth = 1.5f;
constexpr int kTitleZOrder = 10;
constexpr int kLineZOrder = 1;
constexpr float kElasticPeriod = 1.0f;
constexpr float kLineInSeconds = 1.0f;
// The text hangs by its left edge, so it starts wholly outside the right border.
constexpr float kLineTextStartMargin = 10;
// The picture hangs by its centre: up to 40 wide, after scaling, it starts wholly out of sight.
constexpr float kSymbolStartX = -20;

engine::Label* titleLabel(const char* text, float fontSize)
{
    engine::Label* label = engine::Label::create(text ? text : "", kFont, fontSize);
    label->setColor(kTitleColour);
    label->enableOutline(kTitleOutline, kTitleOutlineWidth);
    return label;
}

// A missing key gives 0, and so does a number boxed as another type than engine::Float. A wrongly
// boxed duration or size is therefore lost without a message.
float floatAt(engine::Dictionary* dictionary, intptr_t key)
{
    auto* value = dynamic_cast<engine::Float*>(dictionary->objectForKey(key));
    return value ? value->getValue() : 0;
}

// The pointer belongs to the string in the dictionary and is good only while that string lives. A
// missing entry gives "" and never null.
const char* textAt(engine::Dictionary* dictionary, intptr_t key)
{
    auto* value = dynamic_cast<engine::String*>(dictionary->objectForKey(key));
    return value ? value->getCString() : "";
}

// The line's move: in to its column with an elastic ease, then (or at once, while it flies in)
// down by the window's height.
engine::FiniteTimeAction* lineMove(float endX, float y, float sink, float leaveSeconds, bool sinkAtOnce)
{
    // Here leaveSeconds is the whole duration and the slide happens inside it; in the sequence
    // below it follows the slide. With 3 leave seconds the line takes 3 seconds this way and 4 the
    // other. The height is not passed, because the action starts from the node's own position.
    if (sinkAtOnce) return SlideInAndSink::create(leaveSeconds, kLineInSeconds, endX, sink, kElasticPeriod);
    return engine::Sequence::create({
        engine::EaseElasticOut::create(engine::MoveTo::create(kLineInSeconds, engine::Vec2(endX, y)), kElasticPeriod),
        engine::MoveBy::create(leaveSeconds, engine::Vec2(0, -sink)),
    });
}

} // namespace

// The two moves follow each other without a rest. In a window 800 wide the centre starts at -400,
// stops at 400 and leaves for 1200, so a title no wider than the window is out of sight at both
// ends.
void LevelScene::buildTitleFly(const char* text, float fontSize, float inSeconds, float outSeconds, float yFraction)
{
    engine::log("LevelScene: title \"%s\" at %.2f of the height", text ? text : "", static_cast<double>(yFraction));
    const float width = engine::Director::getInstance().getWinSize().width;
    // The height is a fraction of the design height, while the x positions come from the real
    // window width.
    const float y = config::kDesignHeight * yFraction;
    engine::Label* label = titleLabel(text, fontSize);
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    label->setPosition(-width / 2, y);
    addChild(label, kTitleZOrder);
    label->runAction(engine::Sequence::create({
        engine::EaseElasticOut::create(engine::MoveTo::create(inSeconds, engine::Vec2(width / 2, y)), kElasticPeriod),
        engine::EaseElasticIn::create(engine::MoveTo::create(outSeconds, engine::Vec2(1.5f * width, y)), kElasticPeriod),
    }));
}

void LevelScene::buildTitleFly2(engine::Ref* object)
{
    auto* arguments = dynamic_cast<engine::Dictionary*>(object);
    if (!arguments) return;
    buildTitleFly(textAt(arguments, 0), floatAt(arguments, 1), floatAt(arguments, 2), floatAt(arguments, 3), floatAt(arguments, 4));
}

// Text and picture are two separate nodes with the same timing, which keeps them level with each
// other. In a window 800 wide, a text fraction of 0.4 puts the text's left edge at 320, and a
// symbol fraction of 0.3 puts the picture's centre at 240.
void LevelScene::buildSymbolAndTextFly(const char* frameName, float symbolScale, const char* text, float fontSize,
                                       float leaveSeconds, float textXFraction, float symbolXFraction, float yFraction,
                                       bool sinkAtOnce)
{
    const engine::Size window = engine::Director::getInstance().getWinSize();
    const float y = config::kDesignHeight * yFraction;

    engine::Label* label = titleLabel(text, fontSize);
    label->setAnchorPoint(engine::Vec2(0, 0.5f));
    label->setPosition(window.width + kLineTextStartMargin, y);
    // The text goes to the running scene when there is one, the picture below to this layer;
    // moving or hiding the layer would then affect the picture alone.
    if (engine::Scene* running = engine::Director::getInstance().getRunningScene()) running->addChild(label, kLineZOrder);
    else addChild(label, kLineZOrder);
    label->runAction(lineMove(window.width * textXFraction, y, window.height, leaveSeconds, sinkAtOnce));

    engine::Sprite* symbol = frameName ? engine::Sprite::createWithSpriteFrameName(frameName) : nullptr;
    // The text is already on its way by now and flies alone.
    if (!symbol) return;  // the frame's absence is logged by the sprite
    symbol->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    symbol->setScale(symbolScale);
    symbol->setPosition(kSymbolStartX, y);
    addChild(symbol, kLineZOrder);
    symbol->runAction(lineMove(window.width * symbolXFraction, y, window.height, leaveSeconds, sinkAtOnce));
}

void LevelScene::buildSymbolAndTextFly2(engine::Ref* object)
{
    auto* arguments = dynamic_cast<engine::Dictionary*>(object);
    if (!arguments) return;
    // A missing frame name arrives as "" and not as null, so the sprite is still asked for it.
    buildSymbolAndTextFly(textAt(arguments, 0), floatAt(arguments, 1), textAt(arguments, 2), floatAt(arguments, 3),
                          floatAt(arguments, 4), floatAt(arguments, 5), floatAt(arguments, 6), floatAt(arguments, 7),
                          floatAt(arguments, 8) != 0);
}
