/*
 * Trims pictures to their visible parts, lays those parts out on one page and records where each
 * went. packPage does the work: it crops, keeps one copy of equal parts, lets shelveTightly pick a
 * layout and has compose paste it. Parts, areas and places are matched by index, so their order
 * must not change on the way. packAtlas adds names and a property list on top, while callers with
 * a format of their own can use packPage directly.
 */
#include "image/Atlas.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>

#include "core/Error.h"
#include "core/Plist.h"

namespace bake {

namespace {

/// Keeps a frame's neighbours from bleeding into it when it is drawn with filtering.
constexpr int gap = 2;

// The widest part has to fit, or shelve would place it beyond the edge. Parts of 10 x 10 and 20 x
// 5 take 12 * 12 + 22 * 7 = 298 pixels with their gaps; the root is 17, so the widest part
// decides, and the page is 20 + 4 = 24 wide.
int widthOfSquarishPage(const std::vector<Image>& parts) {
    int widest = 0;
    double area = 0;
    for (const Image& part : parts) {
        widest = std::max(widest, part.width());
        area += (part.width() + gap) * (part.height() + gap);
    }
    return std::max(widest, int(std::sqrt(area))) + 2 * gap;
}

/// Fills shelves from left to right, tallest parts first.
std::vector<Rect> shelve(const std::vector<Image>& parts, int pageWidth) {
    std::vector<size_t> order(parts.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater{}, [&](size_t index) { return parts[index].height(); });

    std::vector<Rect> areas(parts.size());
    int x = gap, y = gap, nextShelf = gap;
    for (const size_t index : order) {
        const Image& part = parts[index];
        // On a page 24 wide, a 10 x 10 part goes to (2, 2) and moves x to 14. A 20 x 5 part would
        // then need 36, so it starts the next shelf at (2, 14).
        if (x + part.width() + gap > pageWidth) {
            x = gap;
            y = nextShelf;
        }
        areas[index] = {x, y, part.width(), part.height()};
        x += part.width() + gap;
        nextShelf = std::max(nextShelf, y + part.height() + gap);
    }
    return areas;
}

Rect pageAround(const std::vector<Rect>& areas) {
    Rect page{.width = gap, .height = gap};
    for (const Rect& area : areas) {
        page.width = std::max(page.width, area.x + area.width + gap);
        page.height = std::max(page.height, area.y + area.height + gap);
    }
    return page;
}

/// A few large frames can leave most of the last shelf empty, so some wider pages are tried too.
std::vector<Rect> shelveTightly(const std::vector<Image>& parts) {
    const int narrowest = widthOfSquarishPage(parts);
    std::vector<std::vector<Rect>> layouts;
    for (int percent = 100; percent <= 140; percent += 2) layouts.push_back(shelve(parts, narrowest * percent / 100));
    // Among equal areas the first layout wins, which is the one tried at the smallest width.
    return *std::ranges::min_element(layouts, {}, [](const std::vector<Rect>& areas) {
        const Rect page = pageAround(areas);
        return page.width * page.height;
    });
}

// Image's constructor fails if the page needs a side longer than 4096 pixels.
Image compose(const std::vector<Image>& parts, const std::vector<Rect>& areas) {
    const Rect size = pageAround(areas);
    Image page{size.width, size.height};
    for (size_t index = 0; index < parts.size(); ++index) page.paste(parts[index], areas[index].x, areas[index].y);
    return page;
}

Plist describe(const Image& picture, const Page::Place& place) {
    const auto& [area, cut] = place;
    // The offset leads from the picture's centre to the centre of the cut, with y pointing up. A
    // 20 x 10 cut at (10, 5) in a 100 x 50 picture gives 10 - 40 = -30 and 20 - 5 = 15.
    const double right = cut.x + (cut.width - picture.width()) / 2.0;
    const double up = (picture.height() - cut.height) / 2.0 - cut.y;
    return Plist::Dict{{"frame", "{" + plistPair(area.x, area.y) + "," + plistPair(area.width, area.height) + "}"},
                       {"offset", plistPair(right, up)},
                       {"sourceSize", plistPair(picture.width(), picture.height())}};
}

}  // namespace

Page packPage(const std::vector<Image>& pictures) {
    std::vector<Image> parts;
    std::vector<size_t> partOfPicture;
    std::vector<Page::Place> places;
    for (const Image& picture : pictures) {
        places.push_back({.inPicture = picture.visibleBounds()});
        Image part = picture.cropped(places.back().inPicture);
        // An equal part found earlier is shared. Otherwise the search yields parts.size(), which
        // is the index the new part is about to get.
        partOfPicture.push_back(std::ranges::find(parts, part) - parts.begin());
        if (partOfPicture.back() == parts.size()) parts.push_back(std::move(part));
    }
    const auto areas = shelveTightly(parts);
    for (size_t index = 0; index < places.size(); ++index) places[index].onPage = areas[partOfPicture[index]];
    return {compose(parts, areas), std::move(places)};
}

Files packAtlas(const std::string& plistPath, const std::vector<Frame>& frames) {
    std::set<std::string> names;
    std::vector<Image> pictures;
    for (const Frame& frame : frames) {
        // Names become keys in the property list, so a repeated one is refused before any packing.
        if (!names.insert(frame.name).second) fail("{} has two frames named {}", plistPath, frame.name);
        pictures.push_back(frame.image);
    }
    const Page page = packPage(pictures);

    Plist::Dict described;
    for (size_t index = 0; index < frames.size(); ++index)
        described.emplace_back(frames[index].name, describe(pictures[index], page.places[index]));
    const auto pagePath = std::filesystem::path{plistPath}.replace_extension(".png");
    const Plist plist = Plist::Dict{{"frames", std::move(described)},
                                    {"metadata", Plist::Dict{{"textureFileName", pagePath.filename().string()}}}};
    return {{plistPath, plist.xml()}, page.image.encode(pagePath)};
}

}  // namespace bake
