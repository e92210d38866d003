#pragma once
// The interfaces through which a scene file hands its nodes and handlers to the game's classes.
// The reader asks the binding target ("root": the document's root node, "owner": the object the
// caller passed in) first, then the reader's own helper.
#include "engine/scene/ControlButton.h"
#include "engine/scene/Menu.h"

namespace engine {

class Node;
class NodeLoader;
class Ref;

// Stores named nodes ("member") and integer settings ("custom") in the game's fields.
class MemberVariableAssigner {
public:
    virtual ~MemberVariableAssigner() = default;
    // True when `target` took `node` as its member `memberName`.
    virtual bool onAssignMember(Ref* target, const char* memberName, Node* node) = 0;
    // True when `target` took the integer property `name`.
    virtual bool onAssignCustomProperty(Ref* /*target*/, const char* /*name*/, int /*value*/) { return false; }
};

// Turns selector names into handlers for menu items and control buttons (an empty handler: unknown).
class SelectorResolver {
public:
    virtual ~SelectorResolver() = default;
    virtual MenuHandler onResolveMenuItemSelector(Ref* target, const char* selector) = 0;
    virtual ControlHandler onResolveControlSelector(Ref* target, const char* selector) = 0;
};

// A node that wants to finish its set-up once its whole subtree has been read.
class NodeLoaderListener {
public:
    virtual ~NodeLoaderListener() = default;
    virtual void onNodeLoaded(Node* node, NodeLoader* loader) = 0;
};

} // namespace engine
