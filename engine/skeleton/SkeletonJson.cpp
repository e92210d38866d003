/*
 * Builds a SkeletonData from JSON text in one pass whose order matters: bones, then slots that
 * look up bones, then the default skin that fills the slots, then constraints and animations.
 * Links between them are indexes found by name among what has already been read. A malformed value
 * is thrown as a ReadError from wherever it is met and ends up in the result's error, with `data`
 * possibly part filled by then. Things that are merely unsupported, or pictures the atlas lacks,
 * are collected as lines and the read goes on.
 */
#include "engine/skeleton/SkeletonJson.h"

#include "engine/assets/Texture2D.h"
#include "engine/skeleton/SkeletonAtlas.h"
#include "engine/skeleton/SkeletonJsonSupport.h"
#include "engine/skeleton/SkeletonMath.h"

namespace engine {

using namespace skeletonjson;

namespace skeletonjson {
void readAnimations(const Json& root, SkeletonData& data, Notes& notes);
}

namespace {

std::string quoted(const char* kind, const std::string& name) { return std::string(kind) + " '" + name + "'"; }

// Each bone is pushed only after its own checks, so the lookups see earlier bones alone. A
// parent's index is therefore smaller than its child's, and one forward walk over the list meets
// parents first.
void readBones(const Json& root, float scale, SkeletonData& data, Notes& notes)
{
    const Json* bones = array(root, "bones", "skeleton");
    if (!bones || bones->empty()) throw ReadError{"no bones"};
    for (const Json& entry : *bones) {
        if (!entry.is_object()) throw ReadError{"a bone is not an object"};
        BoneData bone;
        bone.name = text(entry, "name", "", "bone");
        if (bone.name.empty()) throw ReadError{"a bone has no name"};
        const std::string where = quoted("bone", bone.name);
        if (data.findBone(bone.name) >= 0) throw ReadError{where + " appears twice"};
        // No parent makes a root; several roots are accepted.
        const std::string parent = text(entry, "parent", "", where);
        if (!parent.empty()) {
            // The bone itself is not in the list yet, so naming itself, or closing a loop through
            // a later bone, fails here like an unknown name.
            bone.parent = data.findBone(parent);
            if (bone.parent < 0) throw ReadError{where + ": parent '" + parent + "' is not an earlier bone"};
        }
        // Only lengths take the scale. At scale 0.5 an x of 40 becomes 20, while the rotation and
        // the scale factors stay as written.
        bone.length = number(entry, "length", 0, where) * scale;
        bone.x = number(entry, "x", 0, where) * scale;
        bone.y = number(entry, "y", 0, where) * scale;
        bone.rotation = number(entry, "rotation", 0, where);
        bone.scaleX = number(entry, "scaleX", 1, where);
        bone.scaleY = number(entry, "scaleY", 1, where);
        if (number(entry, "shearX", 0, where) != 0 || number(entry, "shearY", 0, where) != 0)
            notes.add("bone shear is ignored");
        const auto inheritRotation = entry.find("inheritRotation");
        const auto inheritScale = entry.find("inheritScale");
        // Compares with a JSON false, so a 0 or a null does not count as switching the flag off.
        const bool oldFlagOff = (inheritRotation != entry.end() && *inheritRotation == false) ||
                                (inheritScale != entry.end() && *inheritScale == false);
        if (oldFlagOff || text(entry, "transform", "normal", where) != "normal")
            notes.add("bone inherit flags are ignored: every bone inherits its parent's rotation and scale");
        data.bones.push_back(std::move(bone));
    }
}

// Returns each slot's setup attachment name: they are resolved once the skin has been read.
std::vector<std::string> readSlots(const Json& root, SkeletonData& data)
{
    // One entry per slot, empty when the slot starts without an attachment. readSkin pairs the two
    // lists by index, so `data` must come in without slots and both lists must grow together.
    std::vector<std::string> setupNames;
    const Json* slots = array(root, "slots", "skeleton");
    if (!slots) return setupNames;
    for (const Json& entry : *slots) {
        if (!entry.is_object()) throw ReadError{"a slot is not an object"};
        SlotData slot;
        slot.name = text(entry, "name", "", "slot");
        if (slot.name.empty()) throw ReadError{"a slot has no name"};
        const std::string where = quoted("slot", slot.name);
        if (data.findSlot(slot.name) >= 0) throw ReadError{where + " appears twice"};
        const std::string bone = text(entry, "bone", "", where);
        // A slot without a bone key is refused here too, since readBones lets no bone have an
        // empty name.
        slot.bone = data.findBone(bone);
        if (slot.bone < 0) throw ReadError{where + ": bone '" + bone + "' does not exist"};
        slot.color = color(entry, "color", Color4F{}, where);
        setupNames.push_back(text(entry, "attachment", "", where));
        data.slots.push_back(std::move(slot));
    }
    return setupNames;
}

// The packed pixels of `region`, as a rectangle centred on the attachment's origin, then the
// attachment's own transform: corners in bone space, and where they are in the page.
void placeRegion(RegionAttachmentData& attachment, const AtlasRegion& region, const AtlasPage& page, float width,
                 float height, const AffineTransform& transform)
{
    // Skeleton units per pixel of the picture before packing trimmed it. With an original width of
    // 100, a width of 50, an offset of 10 and a packed width of 60, this is 0.5, left is -25 + 5 =
    // -20 and right is -20 + 30 = 10. An original size of 0 gives 0, which flattens the rectangle
    // instead of dividing by zero.
    const float perPixelX = region.originalWidth > 0 ? width / region.originalWidth : 0;
    const float perPixelY = region.originalHeight > 0 ? height / region.originalHeight : 0;
    const float left = -width / 2 + region.offsetX * perPixelX;
    const float bottom = -height / 2 + region.offsetY * perPixelY;
    const float right = left + region.width * perPixelX;
    const float top = bottom + region.height * perPixelY;
    // Corner order is bottom-left, bottom-right, top-left, top-right. The texture coordinates
    // below must keep the same order.
    attachment.corners[0] = transform.apply({left, bottom});
    attachment.corners[1] = transform.apply({right, bottom});
    attachment.corners[2] = transform.apply({left, top});
    attachment.corners[3] = transform.apply({right, top});

    // Texture coordinates run from the image's top-left pixel, rows down.
    const Texture2D& texture = *page.texture;
    // The size the atlas states comes first because region positions are in its pixels: x 256 on a
    // page stated as 1024 wide gives 0.25 even when the loaded texture is 512 wide.
    const float pageWide = page.width > 0 ? page.width : static_cast<float>(texture.getPixelsWide());
    const float pageHigh = page.height > 0 ? page.height : static_cast<float>(texture.getPixelsHigh());
    const float u0 = region.x / pageWide;
    const float v0 = region.y / pageHigh;
    if (region.rotated) {
        // Turned clockwise in the page: the region's left edge lies along the top of its page
        // rectangle and its top edge down the right side.
        const float u1 = (region.x + region.height) / pageWide;
        const float v1 = (region.y + region.width) / pageHigh;
        // Width and height are those of the upright region, so they swap axes in the page. A 60 by
        // 20 region at the origin of a 100 by 100 page has u1 0.2 and v1 0.6, and its bottom-right
        // corner samples (0, 0.6).
        attachment.texCoords[0] = {u0, v0};
        attachment.texCoords[1] = {u0, v1};
        attachment.texCoords[2] = {u1, v0};
        attachment.texCoords[3] = {u1, v1};
    } else {
        const float u1 = (region.x + region.width) / pageWide;
        const float v1 = (region.y + region.height) / pageHigh;
        // Bottom corners take the larger v, because skeleton y grows upwards and page rows grow
        // downwards.
        attachment.texCoords[0] = {u0, v1};
        attachment.texCoords[1] = {u1, v1};
        attachment.texCoords[2] = {u0, v0};
        attachment.texCoords[3] = {u1, v0};
    }
    attachment.texture = &texture;
}

// Returns a named attachment in every case, so that lookups by name still succeed when it cannot
// be placed. The transform is read before the region is looked up, so a malformed value there is
// an error even if the picture is missing.
RegionAttachmentData readRegionAttachment(const std::string& name, const Json& entry, const std::string& where,
                                          const SkeletonAtlas& atlas, float scale, Notes& missingRegions)
{
    RegionAttachmentData attachment;
    attachment.name = name;
    attachment.color = color(entry, "color", Color4F{}, where);
    // The path lets an attachment use a region with a different name, or several attachments share
    // one.
    const std::string path = text(entry, "path", name, where);
    const float x = number(entry, "x", 0, where) * scale;
    const float y = number(entry, "y", 0, where) * scale;
    const float rotation = number(entry, "rotation", 0, where);
    const float scaleX = number(entry, "scaleX", 1, where);
    const float scaleY = number(entry, "scaleY", 1, where);
    const AtlasRegion* region = atlas.findRegion(path);
    if (!region) {
        missingRegions.add(where + ": no region '" + path + "' in the atlas; it is not drawn");
        return attachment;
    }
    // The fallback is the untrimmed pixel size, and it is scaled like a written one: 80 pixels at
    // scale 0.5 give 40.
    const float width = number(entry, "width", region->originalWidth, where) * scale;
    const float height = number(entry, "height", region->originalHeight, where) * scale;
    const AtlasPage& page = atlas.pages()[static_cast<std::size_t>(region->page)];
    if (page.texture) {
        placeRegion(attachment, *region, page, width, height, skeletonLocalTransform(x, y, rotation, scaleX, scaleY));
    }
    return attachment;
}

// The attachments of the default skin: {slot: {attachment: {...}}}.
const Json* defaultSkin(const Json& root)
{
    const auto skins = root.find("skins");
    if (skins == root.end() || skins->is_null()) return nullptr;
    // Two layouts are accepted: an object keyed by skin name, and an array of skins that each
    // carry a name and an attachments object. In the array the first skin named default wins, and
    // entries that are not objects are passed over.
    if (skins->is_object()) {
        const Json* found = object(*skins, "default", "skins");
        return found;
    }
    if (!skins->is_array()) throw ReadError{"'skins' is neither an object nor an array"};
    for (const Json& skin : *skins) {
        if (skin.is_object() && text(skin, "name", "", "a skin") == "default")
            return object(skin, "attachments", "skin 'default'");
    }
    return nullptr;
}

// Fills the slots from the default skin, then turns the setup names into indexes. The second step
// runs even without a default skin, in which case each slot with a setup name gets a note.
void readSkin(const Json& root, const SkeletonAtlas& atlas, const std::vector<std::string>& setupNames,
              SkeletonData& data, Notes& notes, Notes& missingRegions)
{
    // readSkeletonJson stores the scale before it calls any reader.
    const float scale = data.scale;
    if (const Json* skin = defaultSkin(root)) {
        for (const auto& [slotName, attachments] : skin->items()) {
            const int slotIndex = data.findSlot(slotName);
            if (slotIndex < 0) {
                notes.add("the default skin names slot '" + slotName + "', which does not exist; skipped");
                continue;
            }
            if (!attachments.is_object()) throw ReadError{"skin slot '" + slotName + "' is not an object"};
            // The reference stays valid through the inner loop, as no slot is added once readSlots
            // is done.
            SlotData& slot = data.slots[static_cast<std::size_t>(slotIndex)];
            // nlohmann::json keeps object keys sorted, so attachment indexes follow name order
            // rather than file order.
            for (const auto& [name, entry] : attachments.items()) {
                const std::string where = "attachment '" + name + "' of slot '" + slotName + "'";
                if (!entry.is_object()) throw ReadError{where + " is not an object"};
                const std::string type = text(entry, "type", "region", where);
                if (type == "region") {
                    slot.attachments.push_back(readRegionAttachment(name, entry, where, atlas, scale, missingRegions));
                } else {
                    // Kept without a texture, so that timelines naming it still find it.
                    notes.add("'" + type + "' attachments are not supported; they are not drawn");
                    RegionAttachmentData placeholder;
                    placeholder.name = name;
                    slot.attachments.push_back(std::move(placeholder));
                }
            }
        }
    }
    for (std::size_t i = 0; i < data.slots.size(); ++i) {
        SlotData& slot = data.slots[i];
        if (setupNames[i].empty()) continue;
        // The index points into the slot's attachments, so it can only be looked up once they are
        // all in.
        slot.setupAttachment = slot.findAttachment(setupNames[i]);
        if (slot.setupAttachment < 0)
            notes.add("slot '" + slot.name + "': attachment '" + setupNames[i] + "' is not in the default skin");
    }
}

void readConstraints(const Json& root, Notes& notes)
{
    for (const char* kind : {"ik", "transform", "path"}) {
        const auto found = root.find(kind);
        // An empty list, an empty object or a null counts as empty, so a file that merely carries
        // the key causes no note.
        if (found != root.end() && !found->empty()) notes.add(std::string("'") + kind + "' constraints are ignored");
    }
}

} // namespace

SkeletonReadResult readSkeletonJson(const std::string& jsonText, const SkeletonAtlas& atlas, float scale,
                                    SkeletonData& data)
{
    SkeletonReadResult result;
    // With exceptions turned off by the last argument, a syntax error comes back as a discarded
    // value, tested next.
    const Json root = Json::parse(jsonText, nullptr, false);
    if (root.is_discarded()) {
        result.error = "not valid JSON";
        return result;
    }
    if (!root.is_object()) {
        result.error = "the top level is not an object";
        return result;
    }
    // Both write straight into the result's lists, so lines gathered before an error are still
    // returned with it.
    Notes notes(result.notes);
    Notes missingRegions(result.missingRegions);
    data.scale = scale;
    try {
        if (const Json* skeleton = object(root, "skeleton", "skeleton")) {
            data.size = Size(number(*skeleton, "width", 0, "skeleton") * scale,
                             number(*skeleton, "height", 0, "skeleton") * scale);
        }
        readBones(root, scale, data, notes);
        const std::vector<std::string> setupNames = readSlots(root, data);
        readSkin(root, atlas, setupNames, data, notes, missingRegions);
        readConstraints(root, notes);
        // Last, because timelines name bones, slots and attachments that must already be in place.
        readAnimations(root, data, notes);
    } catch (const ReadError& error) {
        result.error = error.message;
        return result;
    } catch (const nlohmann::json::exception& error) {
        // Exceptions of the JSON library itself also become an error text rather than reaching the
        // caller.
        result.error = error.what();
        return result;
    }
    result.ok = true;
    return result;
}

} // namespace engine
