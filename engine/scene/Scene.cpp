/*
 * Keeps a scene in the proportions it was laid out for, whatever size the view takes later. init
 * gets the layout size from the director; each visit fits that size to the current view, draws the
 * subtree through the fit and then covers what lies beside it with bars.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Director.h"
#include "engine/core/ViewFit.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

// Four bars of two triangles.
constexpr std::size_t kBarVertices = 4 * 6;

// The bars beside a fitted scene, two triangles each, in the view's units.
void paintBars(Renderer& renderer, const AffineTransform& viewTransform, const std::array<Rect, 4>& bars, const Color3B& colour,
               uint8_t opacity)
{
    ColoredVertex vertices[kBarVertices];
    std::size_t count = 0;
    const Color4F fill = Color4F::from(colour, opacity);
    for (const Rect& bar : bars) {
        // A side without a gap has a bar of no area. Skipping it keeps count equal to the vertices
        // written, so unset ones are not drawn.
        if (bar.size.width <= 0 || bar.size.height <= 0) continue;
        const Vec2 low = viewTransform.apply(bar.origin);
        const Vec2 high = viewTransform.apply({bar.getMaxX(), bar.getMaxY()});
        const Vec2 corners[6] = {low, {high.x, low.y}, {low.x, high.y}, {low.x, high.y}, {high.x, low.y}, high};
        for (const Vec2& corner : corners) vertices[count++] = {corner, fill};
    }
    if (count > 0) renderer.drawTriangles(vertices, count, BlendFunc::alphaNonPremultiplied());
}

} // namespace

Scene* Scene::create() { return createAutoreleased<Scene>(); }

bool Scene::init()
{
    ignoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    layoutSize_ = Director::getInstance().layOutNewScene(this);
    setContentSize(layoutSize_);
    return true;
}

// init handed the director this scene, so the director must drop it before the memory goes.
Scene::~Scene() { Director::getInstance().forgetSceneLayout(this); }

void Scene::visit(Renderer& renderer, const AffineTransform& parentTransform, uint8_t parentOpacity)
{
    const Size& view = Director::getInstance().getViewSize();
    const SceneFit fit = fitScene(layoutSize_, view);
    if (fit.isIdentity()) {
        Node::visit(renderer, parentTransform, parentOpacity);
        return;
    }
    // The fit maps the scene into the view before the parent's transform applies. The bars are
    // already in view units and take the parent's transform alone.
    Node::visit(renderer, parentTransform * fit.sceneToView(), parentOpacity);
    // After the scene, so that what it parked beside its stage stays unseen.
    if (isVisible()) paintBars(renderer, parentTransform, barsBeside(fit, layoutSize_, view), backdrop_, parentOpacity);
}

} // namespace engine
