/*
 * Finds where a window fits next to the main one by subtracting rectangles. placeBeside turns the
 * frame and the other windows into obstacles, cuts area down to the free rectangles between them,
 * and ranks those to choose one. If the other windows leave no useful room, it tries again without
 * them and keeps that result where it shows more. keepsClear tests a given position against the
 * same obstacles, so both agree on what may be covered.
 */
#include "layout/Beside.h"

#include <algorithm>
#include <optional>
#include <tuple>
#include <vector>

namespace swapdemo {

namespace {

// The edge just past the last pixel: a rectangle from 10 with width 5 ends at 15, and one starting
// at 15 touches it without overlapping.
int right(const PixelRect& rect) { return rect.left + rect.width; }
int bottom(const PixelRect& rect) { return rect.top + rect.height; }
bool empty(const PixelRect& rect) { return rect.width <= 0 || rect.height <= 0; }

PixelRect intersected(const PixelRect& a, const PixelRect& b) {
    const int left = std::max(a.left, b.left);
    const int top = std::max(a.top, b.top);
    return {left, top, std::max(0, std::min(right(a), right(b)) - left),
            std::max(0, std::min(bottom(a), bottom(b)) - top)};
}

bool overlap(const PixelRect& a, const PixelRect& b) { return !empty(intersected(a, b)); }

bool contains(const PixelRect& outer, const PixelRect& inner) {
    return inner.left >= outer.left && inner.top >= outer.top && right(inner) <= right(outer) &&
           bottom(inner) <= bottom(outer);
}

// start, clamped so that length fits between from and from + room.
int within(int start, int length, int from, int room) {
    // The outer max wins where length exceeds room, so the result is then from. With start 50,
    // length 30, from 0 and room 60 it is 30.
    return std::max(from, std::min(start, from + room - length));
}

// What a window may not cover: the frame around the part it may (at most four bands), and the
// other windows.
std::vector<PixelRect> obstacles(PixelRect frame, PixelRect spare, PixelRect area,
                                 std::span<const PixelRect> others) {
    std::vector<PixelRect> kept(others.begin(), others.end());
    // With frame {0, 0, 100, 80}, spare {20, 10, 30, 40} and area ending at 200, this is {20, 10,
    // 80, 40}: the widening stops at the frame's edge.
    const PixelRect open =
        intersected({spare.left, spare.top, right(area) - spare.left, spare.height}, frame);
    if (empty(open)) {
        kept.push_back(frame);
        return kept;
    }
    // The bands above and below take the frame's full width, the side ones only open's height, so
    // they cover the frame less open without overlapping. Where open reaches the frame's edge,
    // that band is empty and is dropped.
    kept.push_back({frame.left, frame.top, frame.width, open.top - frame.top});
    kept.push_back({frame.left, bottom(open), frame.width, bottom(frame) - bottom(open)});
    kept.push_back({frame.left, open.top, open.left - frame.left, open.height});
    kept.push_back({right(open), open.top, right(frame) - right(open), open.height});
    std::erase_if(kept, empty);
    return kept;
}

// The largest rectangles of area that meet no obstacle: each obstacle splits every free
// rectangle it meets into the parts left, right, above and below it.
std::vector<PixelRect> freeRectangles(PixelRect area, const std::vector<PixelRect>& obstacles) {
    std::vector<PixelRect> free{area};
    if (empty(area)) return {};
    for (const PixelRect& o : obstacles) {
        std::vector<PixelRect> next;
        for (const PixelRect& f : free) {
            if (!overlap(f, o)) {
                next.push_back(f);
                continue;
            }
            // Each part keeps f's full height or width, so parts share corners. An obstacle {40,
            // 40, 20, 20} in {0, 0, 100, 100} leaves 40 x 100 on either side and 100 x 40 above
            // and below; one reaching past f's edge leaves an empty part there.
            const PixelRect parts[] = {
                {f.left, f.top, o.left - f.left, f.height},
                {right(o), f.top, right(f) - right(o), f.height},
                {f.left, f.top, f.width, o.top - f.top},
                {f.left, bottom(o), f.width, bottom(f) - bottom(o)},
            };
            for (const PixelRect& part : parts)
                if (!empty(part)) next.push_back(part);
        }
        // A rectangle inside another is no place of its own.
        std::vector<PixelRect> largest;
        for (std::size_t i = 0; i < next.size(); ++i) {
            bool inside = false;
            // Of equal rectangles the first stays: without j < i each would count as inside the
            // other and both would go.
            for (std::size_t j = 0; j < next.size() && !inside; ++j)
                inside = j != i && contains(next[j], next[i]) && (!(next[j] == next[i]) || j < i);
            if (!inside) largest.push_back(next[i]);
        }
        free = std::move(largest);
    }
    return free;
}

// The order is the order of preference: bestPlace ranks by -int(side), so an earlier side wins a
// tie.
enum Side { Right, Left, Below, Above, Elsewhere };

Side sideOf(const PixelRect& room, const PixelRect& frame) {
    if (room.left >= right(frame)) return Right;
    if (right(room) <= frame.left) return Left;
    if (room.top >= bottom(frame)) return Below;
    if (bottom(room) <= frame.top) return Above;
    return Elsewhere;
}

// The best place among the free rectangles, and whether it shows a useful part of wish; none
// where there is no free rectangle.
struct Place {
    PixelRect rect;
    bool useful = false;
};
std::optional<Place> bestPlace(const std::vector<PixelRect>& rooms, PixelRect frame,
                               PixelSize wish) {
    const int usefulWidth = std::min(wish.width, smallestUseful.width);
    const int usefulHeight = std::min(wish.height, smallestUseful.height);
    std::optional<Place> best;
    std::tuple<bool, long, int, long> bestRank{};
    for (const PixelRect& room : rooms) {
        const int width = std::min(wish.width, room.width);
        const int height = std::min(wish.height, room.height);
        const bool useful = width >= usefulWidth && height >= usefulHeight;
        const Side side = sideOf(room, frame);
        // Compared from first to last. For a wish of 300 x 200, a room of 240 x 160 is useful and
        // beats one of 200 x 200, though it shows 38400 pixels against 40000.
        const std::tuple<bool, long, int, long> rank{useful, long(width) * height, -int(side),
                                                     long(room.width) * room.height};
        if (best && rank <= bestRank) continue;
        bestRank = rank;
        const int left = side == Right  ? room.left
                         : side == Left ? right(room) - width
                                        : within(frame.left, width, room.left, room.width);
        const int top = side == Below   ? room.top
                        : side == Above ? bottom(room) - height
                                        : within(frame.top, height, room.top, room.height);
        best = Place{{left, top, width, height}, useful};
    }
    return best;
}

}  // namespace

PixelRect placeBeside(PixelRect frame, PixelRect spare, PixelSize wish, PixelRect area,
                      std::span<const PixelRect> others) {
    const std::optional<Place> place =
        bestPlace(freeRectangles(area, obstacles(frame, spare, area, others)), frame, wish);
    if (!others.empty() && (!place || !place->useful)) {
        // This call passes no others, so it cannot recurse again.
        const PixelRect over = placeBeside(frame, spare, wish, area);
        if (!place || long(over.width) * over.height > long(place->rect.width) * place->rect.height)
            return over;
    }
    if (place) return place->rect;
    const int width = std::min(wish.width, area.width);
    const int height = std::min(wish.height, area.height);
    return {right(area) - width, bottom(area) - height, width, height};
}

bool keepsClear(PixelRect placed, PixelRect frame, PixelRect spare, PixelRect area,
                std::span<const PixelRect> others) {
    // An empty rectangle overlaps nothing and would pass the test below, so it is refused here.
    if (empty(placed) || !contains(area, placed)) return false;
    const std::vector<PixelRect> kept = obstacles(frame, spare, area, others);
    return std::none_of(kept.begin(), kept.end(),
                        [&](const PixelRect& obstacle) { return overlap(obstacle, placed); });
}

}  // namespace swapdemo
