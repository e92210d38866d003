/*
 * Turns a JSON scene file into a tree of nodes. The text is parsed and the whole document checked
 * before a node is built, so the code after the check reads required keys without testing for
 * them. readNode then works depth first: the loader builds the node, properties and bindings are
 * set, children are read and added, and the listener is told last. document_ holds the file name,
 * owner and root of the file being read; bindings and log lines depend on it, and it is swapped
 * for the duration of a nested read.
 */
#include "engine/scenefile/SceneReader.h"

#include <nlohmann/json.hpp>

#include "engine/base/AssetProblems.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scenefile/SceneSchema.h"

namespace engine {

using nlohmann::json;

namespace {
// A name that already ends in the extension is kept; otherwise the extension is appended. The
// length test must come first: for a shorter name the subtraction would wrap round and compare
// would throw.
std::string sceneFileName(const std::string& name)
{
    const std::string extension = kSceneFileExtension;
    const bool hasExtension = name.size() >= extension.size() && name.compare(name.size() - extension.size(), extension.size(), extension) == 0;
    return hasExtension ? name : name + extension;
}

std::string inQuotes(const std::string& text) { return "'" + text + "'"; }
} // namespace

SceneReader* SceneReader::create(NodeLoaderLibrary* library, MemberVariableAssigner* assigner, SelectorResolver* resolver,
                                 NodeLoaderListener* listener)
{
    return createAutoreleased<SceneReader>(library, assigner, resolver, listener);
}

bool SceneReader::init(NodeLoaderLibrary* library, MemberVariableAssigner* assigner, SelectorResolver* resolver,
                       NodeLoaderListener* listener)
{
    // Only the library is required; null checks guard the assigner, resolver and listener wherever
    // they are used.
    if (!library) {
        log("SceneReader: a reader needs a node-loader library");
        return false;
    }
    library_ = library;
    assigner_ = assigner;
    resolver_ = resolver;
    listener_ = listener;
    return true;
}

Node* SceneReader::readNodeGraphFromFile(const std::string& name, Ref* owner)
{
    return readNodeGraphFromFile(name, owner, Director::getInstance().getWinSize());
}

Node* SceneReader::readNodeGraphFromFile(const std::string& name, Ref* owner, const Size& parentSize)
{
    return readDocument(name, owner, parentSize, nullptr);
}

// The shared path behind the public readers. It returns null when the file cannot be read, parsed
// or passed by the check, or when the root is not built. `backdrop` may be null, and is written
// only when the root exists and the file gives a colour that parses.
Node* SceneReader::readDocument(const std::string& name, Ref* owner, const Size& parentSize, Color3B* backdrop)
{
    const std::string fileName = sceneFileName(name);
    const std::optional<std::string> text = FileUtils::getInstance().readText(fileName);
    if (!text) {
        // document_ still describes the outer file at this point, if there is one, so these early
        // messages name fileName themselves.
        logAssetProblem("scene file %s: cannot be found or read", fileName.c_str());
        return nullptr;
    }
    json document;
    if (const auto problem = parseSceneText(*text, document)) {
        logAssetProblem("scene file %s: %s (at %s)", fileName.c_str(), problem->what.c_str(), problem->path.c_str());
        return nullptr;
    }

    SceneCheckRules rules;
    rules.keysOfClass = [this](const std::string& className) -> const std::vector<std::string>* {
        const NodeLoader* loader = library_->getNodeLoader(className);
        return loader ? &loader->getPropertyKeys() : nullptr;
    };
    const std::vector<SceneProblem> problems = checkSceneDocument(document, rules);
    // The first error ends the read, and only that one is logged. Lesser problems wait for the
    // second loop, so they appear only for a document that is going to be built.
    for (const SceneProblem& problem : problems) {
        if (!problem.isError) continue;
        logAssetProblem("scene file %s: %s (at %s)", fileName.c_str(), problem.what.c_str(), problem.path.c_str());
        return nullptr;
    }
    for (const SceneProblem& problem : problems)
        log("scene file %s: %s, ignored (at %s)", fileName.c_str(), problem.what.c_str(), problem.path.c_str());

    // A loader may read another file with this reader: keep the outer document's state.
    const Document outer = document_;
    document_ = {fileName, owner, nullptr};
    Node* root = readNode(document["root"], nullptr, parentSize, "$.root");
    document_ = outer;
    if (const auto found = document.find("backdrop"); root && backdrop && found != document.end()) {
        if (const std::optional<Color3B> colour = parseSceneColor(*found)) *backdrop = *colour;
    }
    return root;
}

Scene* SceneReader::createSceneWithNodeGraphFromFile(const std::string& name, Ref* owner)
{
    // The scene first: from the moment it exists its tree is laid out for the window as it is now
    // (the running scene may have been laid out for another size).
    Scene* scene = Scene::create();
    if (!scene) return nullptr;
    Color3B backdrop = scene->getBackdropColor();
    Node* root = readDocument(name, owner, scene->getContentSize(), &backdrop);
    if (!root) return nullptr;
    scene->setBackdropColor(backdrop);
    scene->addChild(root);
    return scene;
}

Node* SceneReader::readNode(const json& value, Node* parent, const Size& parentSize, const std::string& path)
{
    const std::string& className = value["class"].get_ref<const std::string&>();
    // Held for the whole node: a game's code run from here may unregister its loader.
    RefPtr<NodeLoader> loader = library_->getNodeLoader(className);
    Node* node = loader ? loader->createNode(parent, *this) : nullptr;
    if (!node) {
        logMissingAsset(path, "the loader of " + inQuotes(className) + " built no node; left out");
        return nullptr;
    }
    // Set before any binding or child is handled, so that a "root" target is there for the root
    // node's own selector and for every node below it.
    if (!document_.root) document_.root = node;

    const NodeProperties properties(value, parentSize, path);
    loader->applyKindProperties(node, properties, *this);
    NodeLoader::applyCommonProperties(node, properties);
    assignMember(node, properties);
    assignCustomProperties(node, properties);

    if (const json* children = properties.find("children")) {
        for (std::size_t i = 0; i < children->size(); ++i) {
            const json& childValue = (*children)[i];
            const std::string childPath = path + ".children[" + std::to_string(i) + "]";
            // The parent's size is read after its properties are applied, so percentages use the
            // final one: in a node 200 wide, a child at 50 percent lands at x 100.
            Node* child = readNode(childValue, node, node->getContentSize(), childPath);
            if (!child) continue;
            const int zOrder = childValue.value("z", child->getZOrder());
            if (!loader->addChild(node, child, zOrder, child->getTag()))
                logMissingAsset(childPath, className + " does not take a " + childValue["class"].get<std::string>() + " as a child; left out");
        }
    }

    // A node that listens takes the call in place of the reader's listener; the two are never both
    // called. Since the children are read above, descendants report before their ancestors.
    if (auto* nodeListener = dynamic_cast<NodeLoaderListener*>(node)) nodeListener->onNodeLoaded(node, loader.get());
    else if (listener_) listener_->onNodeLoaded(node, loader.get());
    return node;
}

// A target other than "owner" means the root, also when the key is absent. readNode has set the
// root by the time bindings are read, so null here can only mean a missing owner.
Ref* SceneReader::bindingTarget(const json& binding, const NodeProperties& properties, const char* what)
{
    const std::string targetName = binding.value("target", std::string("root"));
    Ref* target = targetName == "owner" ? document_.owner : document_.root;
    if (!target) {
        logProblem(properties.getPath() + "." + what,
                   std::string(what) + " " + inQuotes(binding["name"].get<std::string>()) + " targets the owner, but the reader was given none");
    }
    return target;
}

void SceneReader::assignMember(Node* node, const NodeProperties& properties)
{
    const json* member = properties.find("member");
    if (!member) return;
    Ref* target = bindingTarget(*member, properties, "member");
    if (!target) return;
    const std::string& name = (*member)["name"].get_ref<const std::string&>();
    bool bound = false;
    // The target gets the first say; only when it is no assigner, or declines, is the reader's own
    // assigner asked.
    if (auto* targetAssigner = dynamic_cast<MemberVariableAssigner*>(target))
        bound = targetAssigner->onAssignMember(target, name.c_str(), node);
    if (!bound && assigner_) bound = assigner_->onAssignMember(target, name.c_str(), node);
    if (!bound) logProblem(properties.getPath() + ".member", "member " + inQuotes(name) + " was bound by nobody");
}

void SceneReader::assignCustomProperties(Node* node, const NodeProperties& properties)
{
    const json* custom = properties.find("custom");
    if (!custom) return;
    // Unlike members, custom values are offered to the node that carries them, not to a root or
    // owner target.
    auto* nodeAssigner = dynamic_cast<MemberVariableAssigner*>(node);
    for (const auto& [name, value] : custom->items()) {
        const int number = value.get<int>();
        bool taken = nodeAssigner && nodeAssigner->onAssignCustomProperty(node, name.c_str(), number);
        if (!taken && assigner_) taken = assigner_->onAssignCustomProperty(node, name.c_str(), number);
        if (!taken) logProblem(properties.getPath() + ".custom." + name, "custom property " + inQuotes(name) + " was taken by nobody");
    }
}

MenuHandler SceneReader::resolveMenuSelector(const NodeProperties& properties)
{
    const json* selector = properties.find("selector");
    if (!selector) return {};
    Ref* target = bindingTarget(*selector, properties, "selector");
    if (!target) return {};
    const std::string& name = (*selector)["name"].get_ref<const std::string&>();
    MenuHandler handler;
    // An empty handler counts as unresolved, so the reader's own resolver is asked next, with the
    // same target.
    if (auto* targetResolver = dynamic_cast<SelectorResolver*>(target))
        handler = targetResolver->onResolveMenuItemSelector(target, name.c_str());
    if (!handler && resolver_) handler = resolver_->onResolveMenuItemSelector(target, name.c_str());
    if (!handler) logProblem(properties.getPath() + ".selector", "selector " + inQuotes(name) + " was resolved by nobody; the item has no handler");
    return handler;
}

ControlHandler SceneReader::resolveControlSelector(const NodeProperties& properties, unsigned& events)
{
    events = 0;
    const json* selector = properties.find("selector");
    if (!selector) return {};
    if (const auto list = selector->find("events"); list != selector->end()) {
        // Event names combine as bits, so two events with bits 1 and 4 would give 5. A name that
        // does not parse adds nothing, and if the result is still 0 the default below applies.
        for (const json& event : *list) events |= parseControlEvent(event.get_ref<const std::string&>()).value_or(0);
    }
    if (events == 0) events = kControlEventTouchUpInside;
    Ref* target = bindingTarget(*selector, properties, "selector");
    if (!target) return {};
    const std::string& name = (*selector)["name"].get_ref<const std::string&>();
    ControlHandler handler;
    if (auto* targetResolver = dynamic_cast<SelectorResolver*>(target))
        handler = targetResolver->onResolveControlSelector(target, name.c_str());
    if (!handler && resolver_) handler = resolver_->onResolveControlSelector(target, name.c_str());
    if (!handler) logProblem(properties.getPath() + ".selector", "selector " + inQuotes(name) + " was resolved by nobody; the button has no handler");
    return handler;
}

void SceneReader::logProblem(const std::string& path, const std::string& what) const
{
    log("scene file %s: %s (at %s)", document_.fileName.c_str(), what.c_str(), path.c_str());
}

// Same layout as logProblem, but sent to the asset-problem log: for content that is missing or
// left out, not for a binding that found no taker.
void SceneReader::logMissingAsset(const std::string& path, const std::string& what) const
{
    logAssetProblem("scene file %s: %s (at %s)", document_.fileName.c_str(), what.c_str(), path.c_str());
}

} // namespace engine
