// Hands out rectangles of a texture page and takes them back. Those of like height stand side by side on a shelf.
#pragma once

#include <map>
#include <optional>

#include "engine/render/PixelRect.h"

namespace engine {

class Shelves {
public:
    Shelves(int width, int height) : width_(width), freeRows_(height) {}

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

    int width_;
    Gaps freeRows_;
    std::map<int, Shelf> shelvesByTop_;
};

}  // namespace engine
