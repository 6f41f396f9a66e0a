#include "engine/render/Outline.h"

#include <algorithm>
#include <climits>

namespace engine {
namespace {

/// Each piece costs a quad, and where two pieces meet the software rasteriser shades the blocks of pixels along the
/// seam twice, so thin pieces cost more than the pixels that they leave out: sixteen made a busy frame a third slower.
constexpr int mostPieces = 8;
constexpr int leastPieceHeight = 6;
/// Of the content's rectangle, above which an outline saves too little to pay for its seams.
constexpr double tightEnough = 0.7;

/// The columns, from first to end, that a row of the content needs.
struct Span {
    int first = INT_MAX;
    int end = INT_MIN;

    void take(Span other) {
        first = std::min(first, other.first);
        end = std::max(end, other.end);
    }
    bool isEmpty() const { return first >= end; }
};

/// Grown by a pixel across and up and down, as filtering reads that far.
std::vector<Span> spansOf(const Image& image, const PixelRect& content) {
    std::vector<Span> spans(static_cast<std::size_t>(content.height));
    for (int y = content.y; y < content.bottom(); ++y) {
        const Colour* row = &image.pixels()[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width())];
        int first = content.x, end = content.right();
        while (first < end && row[first].a == 0) ++first;
        while (first < end && row[end - 1].a == 0) --end;
        if (first == end) continue;
        const Span grown{std::max(first - 1, content.x), std::min(end + 1, content.right())};
        for (int near = std::max(y - 1, content.y); near < std::min(y + 2, content.bottom()); ++near) {
            spans[static_cast<std::size_t>(near - content.y)].take(grown);
        }
    }
    return spans;
}

}  // namespace

std::vector<OutlineRow> outlineOf(const Image& image) {
    const PixelRect content = image.visibleBounds();
    const int pieces = std::min(content.height / leastPieceHeight, mostPieces);
    if (pieces < 2) return {};
    const std::vector<Span> spans = spansOf(image, content);
    const auto boundary = [&](int index) { return content.height * index / pieces; };

    // A row that two pieces share must hold what either needs, as the edges of each run straight between its rows.
    std::vector<OutlineRow> outline;
    for (int index = 0; index <= pieces; ++index) {
        Span needed;
        const auto from = spans.begin() + boundary(std::max(index - 1, 0));
        const auto to = spans.begin() + boundary(std::min(index + 1, pieces));
        std::for_each(from, to, [&needed](Span span) { needed.take(span); });
        if (needed.isEmpty()) needed.first = needed.end = content.x + content.width / 2;
        outline.push_back({static_cast<float>(content.height - boundary(index)),
                           static_cast<float>(needed.first - content.x), static_cast<float>(needed.end - content.x)});
    }

    double area = 0;
    for (std::size_t row = 1; row < outline.size(); ++row) {
        const OutlineRow &above = outline[row - 1], &below = outline[row];
        area += (above.right - above.left + below.right - below.left) / 2 * (above.y - below.y);
    }
    if (area > tightEnough * content.width * content.height) return {};
    return outline;
}

}  // namespace engine
