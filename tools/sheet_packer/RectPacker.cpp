#include "sheet_packer/RectPacker.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>

namespace sheetpack {

namespace {

int roundUpTo4(int value) { return (value + 3) / 4 * 4; }

// Maximal free rectangles: every free area of the bin is covered by the largest rectangles that
// fit in it, so a new frame can be tried against each of them.
class MaxRectsBin {
public:
    MaxRectsBin(int x, int y, int width, int height) { free_.push_back({x, y, width, height}); }

    // Bottom-left rule: the lowest place the cell fits, then the leftmost; keeps the page short.
    std::optional<PixelRect> insert(int width, int height)
    {
        const PixelRect* best = nullptr;
        int bestBottom = std::numeric_limits<int>::max();
        int bestX = std::numeric_limits<int>::max();
        for (const PixelRect& area : free_) {
            if (area.width < width || area.height < height) continue;
            const int bottom = area.y + height;
            if (bottom < bestBottom || (bottom == bestBottom && area.x < bestX)) {
                best = &area;
                bestBottom = bottom;
                bestX = area.x;
            }
        }
        if (!best) return std::nullopt;
        const PixelRect placed{best->x, best->y, width, height};
        split(placed);
        return placed;
    }

private:
    void split(const PixelRect& used)
    {
        std::vector<PixelRect> next;
        next.reserve(free_.size() + 4);
        for (const PixelRect& area : free_) {
            if (!area.overlaps(used)) {
                next.push_back(area);
                continue;
            }
            if (used.x > area.x) next.push_back({area.x, area.y, used.x - area.x, area.height});
            if (used.right() < area.right()) next.push_back({used.right(), area.y, area.right() - used.right(), area.height});
            if (used.y > area.y) next.push_back({area.x, area.y, area.width, used.y - area.y});
            if (used.bottom() < area.bottom()) next.push_back({area.x, used.bottom(), area.width, area.bottom() - used.bottom()});
        }
        // Drop areas that another one already covers.
        free_.clear();
        for (std::size_t i = 0; i < next.size(); ++i) {
            bool covered = false;
            for (std::size_t j = 0; j < next.size() && !covered; ++j) {
                if (i == j) continue;
                covered = next[j].contains(next[i]) && (next[i] != next[j] || j < i);
            }
            if (!covered) free_.push_back(next[i]);
        }
    }

    std::vector<PixelRect> free_;
};

// Packs every cell into a page `pageWidth` wide; the height used, or null when one does not fit.
std::optional<int> packAtWidth(const std::vector<Extent>& extents, const std::vector<std::size_t>& order, int pageWidth,
                               const PackOptions& options, std::vector<PixelRect>& placements)
{
    const int pad = options.padding;
    // Each cell carries its frame plus the gap after it; the bin starts one gap in from the edges.
    MaxRectsBin bin(pad, pad, pageWidth - pad, options.maxSide - pad);
    int usedHeight = 0;
    for (std::size_t index : order) {
        const Extent& extent = extents[index];
        const auto cell = bin.insert(extent.width + pad, extent.height + pad);
        if (!cell) return std::nullopt;
        placements[index] = {cell->x, cell->y, extent.width, extent.height};
        usedHeight = std::max(usedHeight, cell->bottom());
    }
    return roundUpTo4(usedHeight);
}

} // namespace

std::optional<PackedPage> packRectangles(const std::vector<Extent>& extents, const PackOptions& options)
{
    if (extents.empty()) return PackedPage{4, 4, {}};
    int widest = 0;
    std::int64_t totalWidth = 0;
    for (const Extent& extent : extents) {
        if (extent.width <= 0 || extent.height <= 0) return std::nullopt;
        widest = std::max(widest, extent.width);
        totalWidth += extent.width + options.padding;
    }

    // Tall frames first, then wide ones: the bottom-left rule packs those best.
    std::vector<std::size_t> order(extents.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (extents[a].height != extents[b].height) return extents[a].height > extents[b].height;
        return extents[a].width > extents[b].width;
    });

    // Try every page width and keep the smallest page, counting a page longer than twice its width
    // (or the other way) as bigger than it is: very long pages suit texture memory badly.
    std::optional<PackedPage> best;
    double bestCost = 0;
    std::vector<PixelRect> placements(extents.size());
    const int narrowest = roundUpTo4(widest + 2 * options.padding);
    const std::int64_t allInOneRow = roundUpTo4(static_cast<int>(std::min<std::int64_t>(totalWidth + options.padding, options.maxSide)));
    const int broadest = static_cast<int>(std::min<std::int64_t>(options.maxSide, allInOneRow));
    for (int width = narrowest; width <= broadest; width += 4) {
        const auto height = packAtWidth(extents, order, width, options, placements);
        if (!height || *height > options.maxSide) continue;
        const double longSide = std::max(width, *height), shortSide = std::min(width, *height);
        const double cost = static_cast<double>(width) * *height * std::max(1.0, longSide / shortSide / 2);
        if (best && (cost > bestCost || (cost == bestCost && longSide >= std::max(best->width, best->height)))) continue;
        best = PackedPage{width, *height, placements};
        bestCost = cost;
    }
    return best;
}

} // namespace sheetpack
