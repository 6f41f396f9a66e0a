/*
 * Packs rectangles first onto shelves of nearly the right height, then onto a new shelf cut from
 * the free rows, and at last onto any shelf tall enough. One kind of free list serves both
 * directions: the rows of the page and the width of each shelf. A shelf that empties gives its
 * rows back, to be cut at another height.
 */
#include "engine/render/Shelves.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

constexpr int heightStep = 8;

}  // namespace

Shelves::Shelves(int width, int height)
    : width_(std::min(width, longestShelf)), rowsPerColumn_(height + 1), freeRows_(height) {
    // On a page 4096 wide and 1024 high the second column starts at row 1025. Row 1024 is never
    // free, so gaps of the two columns cannot merge.
    for (int column = 1; column < width / longestShelf; ++column) freeRows_.giveBack(column * rowsPerColumn_, height);
}

std::optional<PixelRect> Shelves::take(int width, int height) {
    if (width > width_) return std::nullopt;
    // A height of 30 gives 32, so shelves from 30 to 40 high are tried before a new one is cut.
    const int snugHeight = (height + heightStep - 1) / heightStep * heightStep;
    if (const auto slot = takeFromShelf(width, height, snugHeight + snugHeight / 4)) return slot;

    const auto top = freeRows_.take(snugHeight);
    if (!top) return takeFromShelf(width, height, std::numeric_limits<int>::max());
    shelvesByTop_.emplace(*top, Shelf{snugHeight, Gaps{width_}});
    return takeFromShelf(width, height, snugHeight);
}

std::optional<PixelRect> Shelves::takeFromShelf(int width, int height, int tallestShelf) {
    for (auto& [top, shelf] : shelvesByTop_) {
        if (shelf.height < height || shelf.height > tallestShelf) continue;
        if (const auto left = shelf.gaps.take(width)) {
            return PixelRect{top / rowsPerColumn_ * width_ + *left, top % rowsPerColumn_, width, height};
        }
    }
    return std::nullopt;
}

void Shelves::giveBack(const PixelRect& slot) {
    // Undoes the mapping in `takeFromShelf`, so a slot must come back with its position and width
    // unchanged.
    const int top = slot.x / width_ * rowsPerColumn_ + slot.y;
    Shelf& shelf = shelvesByTop_.at(top);
    shelf.gaps.giveBack(slot.x % width_, slot.width);
    if (shelf.gaps.firstLength() < width_) return;
    freeRows_.giveBack(top, shelf.height);
    shelvesByTop_.erase(top);
}

std::optional<int> Shelves::Gaps::take(int length) {
    const auto gap = std::find_if(lengths_.begin(), lengths_.end(), [length](auto& g) { return g.second >= length; });
    if (gap == lengths_.end()) return std::nullopt;
    const auto [start, room] = *gap;
    lengths_.erase(gap);
    if (room > length) lengths_.emplace(start + length, room - length);
    return start;
}

void Shelves::Gaps::giveBack(int start, int length) {
    // With gaps 0 to 10 and 30 to 50, giving back 10 to 30 first swallows the later gap, then
    // lengthens the earlier one to 0 to 50. Without merging, `firstLength` would not show an
    // emptied shelf.
    if (const auto after = lengths_.extract(start + length)) length += after.mapped();
    if (auto before = lengths_.lower_bound(start); before != lengths_.begin()) {
        --before;
        if (before->first + before->second == start) {
            before->second += length;
            return;
        }
    }
    lengths_.emplace(start, length);
}

}  // namespace engine
