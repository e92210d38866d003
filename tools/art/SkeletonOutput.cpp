/*
 * Turns a skeleton's packed parts and its bone, slot, skin and animation data into a page image,
 * its atlas text and a JSON file. The section writers append raw text to one shared stream, and
 * none yields valid JSON alone: the head opens the outer brace, the middle sections each end in a
 * comma, and the animations close the file. They must therefore run in the order head, bones,
 * slots, skins, animations. The finished string then goes to writeSkeletonFiles, which packs the
 * parts and writes the three files. Names are inserted unescaped, so they must hold no quotes or
 * backslashes.
 */
#include "art/SkeletonOutput.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "art/Canvas.h"

namespace art {

std::string px(double units)
{
    std::ostringstream out;
    // Rounding at a hundred times the scale keeps two decimals: 12.3456 pixels come out as
    // "12.35", and 3 as plain "3". The stream's default of six significant digits keeps the
    // hundredths only below 10000.
    out << std::round(units * kPixelsPerUnit * 100) / 100;
    return out.str();
}

bool writeSkeletonFiles(const std::string& folder, const std::string& name, const char* whose,
                        const std::vector<sheetpack::NamedImage>& parts, const std::string& json)
{
    const auto sheet = sheetpack::buildSheet(parts);
    if (!sheet) {
        std::fprintf(stderr, "art: %s parts do not pack\n", whose);
        return false;
    }
    bool ok = writePng(sheet->page, folder + "/" + name + ".png");
    // The call stands left of `&& ok` so that it runs even after an earlier failure; swapped, the
    // short circuit would skip the remaining files.
    ok = writeText(folder + "/" + name + ".atlas", atlasText(*sheet, name + ".png")) && ok;
    ok = writeText(folder + "/" + name + ".json", json) && ok;
    if (ok) std::printf("%s/%s.json: %zu parts on a %d x %d page\n", folder.c_str(), name.c_str(), parts.size(), sheet->page.width, sheet->page.height);
    return ok;
}

std::string atlasText(const sheetpack::Sheet& sheet, const std::string& pageName)
{
    std::ostringstream out;
    out << "\n" << pageName << "\nsize: " << sheet.page.width << "," << sheet.page.height << "\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n";
    for (const sheetpack::SheetFrame& f : sheet.frames) {
        // The page holds only the trimmed rectangle, while orig and offset let a reader put it
        // back in the full picture. The visible rectangle counts y from the top and the offset
        // from the bottom: with a source 40 high and a visible part at y 6, 30 high, the offset is
        // 40 - (6 + 30) = 4.
        const sheetpack::PixelRect& visible = f.trim.sourceColorRect;
        out << f.name << "\n  rotate: false\n  xy: " << f.frame.x << ", " << f.frame.y << "\n  size: " << f.frame.width << ", " << f.frame.height
            << "\n  orig: " << f.trim.sourceWidth << ", " << f.trim.sourceHeight << "\n  offset: " << visible.x << ", "
            << f.trim.sourceHeight - (visible.y + visible.height) << "\n  index: -1\n";
    }
    return out.str();
}

bool writeText(const std::string& path, const std::string& text)
{
    // Binary mode keeps each "\n" a single byte on every platform. A failed open leaves the stream
    // in a failed state, which the test after the write picks up.
    std::ofstream file(path, std::ios::binary);
    file << text;
    if (!file) {
        std::fprintf(stderr, "art: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

SkinAttachment skinOf(const SkeletonPart& part)
{
    // The place is always set here, so writeSkins writes x and y even for a part at 0, 0. The
    // casts are needed because braces refuse an int variable where a double is expected.
    return {part.name, static_cast<double>(part.width), static_cast<double>(part.height), Point{part.x, part.y}};
}

void writeSkeletonHead(std::ostream& out, double width, double height)
{
    out << "{\n\"skeleton\": {\"width\": " << px(width) << ", \"height\": " << px(height) << "},\n";
}

void writeBones(std::ostream& out, const std::vector<SkeletonBone>& bones)
{
    out << "\"bones\": [\n";
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const SkeletonBone& b = bones[i];
        out << "  {\"name\": \"" << b.name << "\"";
        if (!b.parent.empty()) out << ", \"parent\": \"" << b.parent << "\"";
        out << ", \"x\": " << px(b.x) << ", \"y\": " << px(b.y);
        // Degrees are not a length, so they bypass px.
        if (b.rotation != 0) out << ", \"rotation\": " << b.rotation;
        out << "}" << (i + 1 < bones.size() ? ",\n" : "\n");
    }
    out << "],\n";
}

void writeSlots(std::ostream& out, const std::vector<SkeletonSlot>& slots)
{
    out << "\"slots\": [\n";
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const SkeletonSlot& s = slots[i];
        out << "  {\"name\": \"" << s.name << "\", \"bone\": \"" << s.bone << "\"";
        if (!s.attachment.empty()) out << ", \"attachment\": \"" << s.attachment << "\"";
        if (!s.colour.empty()) out << ", \"color\": \"" << s.colour << "\"";
        out << "}" << (i + 1 < slots.size() ? ",\n" : "\n");
    }
    out << "],\n";
}

void writeSkins(std::ostream& out, const std::vector<SkinSlot>& skins)
{
    out << "\"skins\": {\"default\": {\n";
    for (std::size_t i = 0; i < skins.size(); ++i) {
        out << "  \"" << skins[i].slot << "\": {";
        const std::vector<SkinAttachment>& attachments = skins[i].attachments;
        for (std::size_t a = 0; a < attachments.size(); ++a) {
            const SkinAttachment& p = attachments[a];
            out << (a ? ", " : "") << "\"" << p.name << "\": {";
            if (p.at) out << "\"x\": " << px(p.at->x) << ", \"y\": " << px(p.at->y) << ", ";
            out << "\"width\": " << px(p.width) << ", \"height\": " << px(p.height) << "}";
        }
        out << "}" << (i + 1 < skins.size() ? ",\n" : "\n");
    }
    out << "}},\n";
}

namespace {

// The names in `items` (by `nameOf`), each once, in the order they first appear.
template <class T, class Name>
std::vector<std::string> inOrderOfFirstAppearance(const std::vector<T>& items, Name nameOf)
{
    // A sorted set would lose the order. Timelines for arm, leg, arm give arm, leg.
    std::vector<std::string> names;
    for (const T& item : items) {
        if (std::find(names.begin(), names.end(), nameOf(item)) == names.end()) names.push_back(nameOf(item));
    }
    return names;
}

// Timelines of one bone may lie scattered in the list, but a JSON object should not repeat a key,
// so each bone gathers its own by a full pass over them. With no timelines it still writes an
// empty "bones" object.
void writeBoneKeys(std::ostream& out, const std::vector<BoneTimeline>& timelines, const AnimationLayout& layout)
{
    const std::vector<std::string> bones = inOrderOfFirstAppearance(timelines, [](const BoneTimeline& t) { return t.bone; });
    out << "    \"bones\": {";
    for (std::size_t b = 0; b < bones.size(); ++b) {
        out << (b ? ",\n      " : "\n      ") << "\"" << bones[b] << "\": {";
        // Timelines of other bones are skipped, so the loop's position can't tell whether a
        // separator is due.
        bool first = true;
        for (const BoneTimeline& t : timelines) {
            if (t.bone != bones[b]) continue;
            out << (first ? "" : layout.betweenBoneTimelines) << "\"" << t.kind << "\": [";
            first = false;
            for (std::size_t k = 0; k < t.keys.size(); ++k) {
                const SkeletonKey& key = t.keys[k];
                out << (k ? ", " : "") << "{\"time\": " << key.time;
                // Only translate keys are lengths and go through px; any kind other than these two
                // is written as a plain x and y pair.
                if (t.kind == "rotate") out << ", \"angle\": " << key.x;
                else if (t.kind == "translate") out << ", \"x\": " << px(key.x) << ", \"y\": " << px(key.y);
                else out << ", \"x\": " << key.x << ", \"y\": " << key.y;
                // Looks at the first character, so `curve` must never be null. It goes out
                // unquoted because it is already a JSON array.
                if (*key.curve) out << ", \"curve\": " << key.curve;
                out << "}";
            }
            out << "]";
        }
        out << "}";
    }
    out << "\n    }";
}

// Opens with a comma, so it must follow writeBoneKeys, which always writes its section.
void writeSlotKeys(std::ostream& out, const std::vector<SlotTimeline>& timelines, const AnimationLayout& layout)
{
    const std::vector<std::string> slots = inOrderOfFirstAppearance(timelines, [](const SlotTimeline& t) { return t.slot; });
    out << ",\n    \"slots\": {";
    for (std::size_t n = 0; n < slots.size(); ++n) {
        if (layout.slotsOnOneLine) out << (n ? ", " : "");
        else out << (n ? ",\n      " : "\n      ");
        out << "\"" << slots[n] << "\": {";
        bool first = true;
        for (const SlotTimeline& t : timelines) {
            if (t.slot != slots[n]) continue;
            out << (first ? "" : ", ") << "\"" << t.kind << "\": [";
            first = false;
            const bool attachment = t.kind == "attachment";
            for (std::size_t k = 0; k < t.keys.size(); ++k) {
                const std::string& value = t.keys[k].second;
                out << (k ? ", " : "") << "{\"time\": " << t.keys[k].first << ", \"" << (attachment ? "name" : "color") << "\": ";
                // An empty value becomes a bare null, not an empty string; for an attachment key
                // that means the slot shows nothing from that time on.
                if (value.empty()) out << "null";
                else out << "\"" << value << "\"";
                out << "}";
            }
            out << "]";
        }
        out << "}";
    }
    out << (layout.slotsOnOneLine ? "}" : "\n    }");
}

} // namespace

void writeAnimations(std::ostream& out, const std::vector<SkeletonAnimation>& animations, const AnimationLayout& layout)
{
    out << "\"animations\": {\n";
    for (std::size_t a = 0; a < animations.size(); ++a) {
        const SkeletonAnimation& animation = animations[a];
        out << "  \"" << animation.name << "\": {\n";
        writeBoneKeys(out, animation.bones, layout);
        if (!animation.slots.empty()) writeSlotKeys(out, animation.slots, layout);
        out << "\n  }" << (a + 1 < animations.size() ? ",\n" : "\n");
    }
    // The first brace closes the animations, the second the one writeSkeletonHead opened, so
    // nothing may be written after this.
    out << "}\n}\n";
}

} // namespace art
