#pragma once
// The root of what is on screen: a node the size of the design area it was laid out for.
//
// A scene is laid out once, when it is made, for the director's layout of that moment. When the
// view has another size (the window was resized, the phone turned, a window outside the aspect
// range the game supports), the scene is drawn whole, scaled to fit and centred, and the bars
// beside it are painted in its backdrop colour, over anything parked off its stage (ViewFit.h).
#include "engine/base/Color.h"
#include "engine/scene/Node.h"

namespace engine {

class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
    ~Scene() override;

    // The design area the scene was laid out for (its content size when it was made).
    const Size& getLayoutSize() const { return layoutSize_; }
    // The director's setFrameSize: the scene counts as laid out for `size` from now on.
    void setLayoutSize(const Size& size) { layoutSize_ = size; }
    // The colour of the bars beside the scene when it does not fill the view (black unless set).
    const Color3B& getBackdropColor() const { return backdrop_; }
    void setBackdropColor(const Color3B& color) { backdrop_ = color; }

    void visit(Renderer& renderer, const AffineTransform& parentTransform, uint8_t parentOpacity) override;

public:
    Scene() = default;

private:
    Size layoutSize_;
    Color3B backdrop_ = Color3B::black();
};

} // namespace engine
