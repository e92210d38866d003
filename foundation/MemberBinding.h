#pragma once
// Binding a scene file's member to a typed field: scenes, dialogs and nodes that the scene reader
// hands their members to all check the node's kind the same way.
#include <cstring>

#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace nembrisk {

// Holds `node` in `field` when it is a `T` (the previous holder is released). A node of another kind
// is logged and leaves the field as it was. Always true: the name was claimed, bound or not.
template <class T>
bool bindMember(engine::RefPtr<T>& field, engine::Node* node, const char* memberName)
{
    T* typed = dynamic_cast<T*>(node);
    if (!typed) {
        engine::log("nembrisk: member %s is not of the kind its owner needs; left unbound", memberName);
        return true;
    }
    field = typed;
    return true;
}

// One member a scene file may name and the field that holds it: {"clawNode", clawNode_}.
// The constructor gives NamedMember{"name", field_} its deduction guide: clang 14 (the fuzz build's)
// deduces no template argument for an aggregate.
template <class T>
struct NamedMember {
    NamedMember(const char* memberName, engine::RefPtr<T>& memberField) : name(memberName), field(memberField) {}
    const char* name;
    engine::RefPtr<T>& field;
};

// Binds `node` (bindMember) to the one of `members` named `memberName`; false when none has that
// name. An owner's whole list of members in one place, in place of a comparison each.
template <class... T>
bool bindNamedMember(const char* memberName, engine::Node* node, NamedMember<T>... members)
{
    return ((std::strcmp(memberName, members.name) == 0 && bindMember(members.field, node, memberName)) || ...);
}

} // namespace nembrisk
