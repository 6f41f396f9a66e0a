// Hands out rectangles of a texture page and takes them back. Those of like height stand side by side on a shelf.
// A wide page has its shelves in several columns, since every height leaves one of them partly empty.
#pragma once

#include <map>
#include <optional>

#include "engine/render/PixelRect.h"

namespace engine {

class Shelves {
public:
    /// Nothing wider finds room.
    static constexpr int longestShelf = 2048;

    Shelves(int width, int height);

    std::optional<PixelRect> take(int width, int height);
    void giveBack(const PixelRect& slot);

private:
    /// The free stretches of a line.
    class Gaps {
    public:
        explicit Gaps(int length) : lengths_{{0, length}} {}
        std::optional<int> take(int length);
        void giveBack(int start, int length);
        int firstLength() const { return lengths_.empty() ? 0 : lengths_.begin()->second; }

    private:
        std::map<int, int> lengths_;
    };

    struct Shelf {
        int height;
        Gaps gaps;
    };

    std::optional<PixelRect> takeFromShelf(int width, int height, int tallestShelf);

    /// Of a shelf.
    int width_;
    /// Rows are numbered on from one column to the next, with one left out so that no shelf straddles two.
    int rowsPerColumn_;
    Gaps freeRows_;
    std::map<int, Shelf> shelvesByTop_;
};

}  // namespace engine
