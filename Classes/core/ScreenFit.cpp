/*
 * Compares the visible width with the design width and scales pictures to fit: a window 600 units
 * wide gives 600 / 480 = 1.25.
 */
#include "Classes/core/ScreenFit.h"

#include "Classes/core/GameConfig.h"
#include "engine/core/Director.h"
#include "engine/scene/Node.h"

float windowWidthStretch()
{
    return engine::Director::getInstance().getWinSize().width / config::kDesignWidth;
}

void stretchToWindowWidth(engine::Node* parent, int pictureTag)
{
    if (!parent) return;
    if (engine::Node* picture = parent->getChildByTag(pictureTag)) picture->setScaleX(windowWidthStretch());
}
