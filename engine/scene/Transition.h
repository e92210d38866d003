#pragma once
// Scene transitions. A transition is a scene that holds the incoming and the outgoing scene:
// the incoming scene enters the stage when the transition starts, the outgoing one leaves when it
// ends, and touches are off throughout. At its end the transition hands the stage to the incoming
// scene, which stays on the stage through the handover.
#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace engine {

class TransitionScene : public Scene {
public:
    Scene* getInScene() const { return inScene_.get(); }
    Scene* getOutScene() const { return outScene_.get(); }
    float getDuration() const { return duration_; }

    // Called by the director as the transition takes the stage from `outgoing` (may be null).
    void setOutScene(Scene* outgoing) { outScene_ = outgoing; }
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    // Ends the transition at once: the incoming scene takes the stage at the next scene change.
    void finish();
    // Time into the transition, in seconds.
    double getElapsed() const { return elapsed_; }

    void visit(Renderer& renderer, const AffineTransform& parentTransform, uint8_t parentOpacity) override;

public:
    TransitionScene() = default;

protected:
    bool initWithDuration(float duration, Scene* incoming);
    // Progress 0..1 through the transition, every frame while it runs.
    virtual void progressed(float progress);

    RefPtr<Scene> inScene_;
    RefPtr<Scene> outScene_;
    float duration_ = 0;
    double elapsed_ = 0;
    bool finished_ = false;
};

// Fades to a colour over the first half with the outgoing scene shown, then from the colour over
// the second half with the incoming scene shown.
class TransitionFade : public TransitionScene {
public:
    static TransitionFade* create(float duration, Scene* incoming, const Color3B& color = Color3B::black());
    bool initWithDuration(float duration, Scene* incoming, const Color3B& color);
    // True once the incoming scene is the one drawn.
    bool isShowingInScene() const { return showingIn_; }
    uint8_t getCurtainOpacity() const;

    void visit(Renderer& renderer, const AffineTransform& parentTransform, uint8_t parentOpacity) override;

public:
    TransitionFade() = default;

protected:
    void progressed(float progress) override;

private:
    RefPtr<LayerColor> curtain_;
    bool showingIn_ = false;
};

} // namespace engine
