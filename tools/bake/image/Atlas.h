// Packs many small pictures into one page, with their transparent borders trimmed away.
#pragma once

#include "image/Image.h"

namespace bake {

struct Page {
    struct Place {
        /// Where the visible part of a picture lies on the page.
        Rect onPage;
        /// Where that part was cut from.
        Rect inPicture;
    };

    Image image;
    /// In the order of the pictures. Pictures that look the same share their pixels.
    std::vector<Place> places;
};

Page packPage(const std::vector<Image>& pictures);

struct Frame {
    std::string name;
    Image image;
};

/// The property list at the given path and the PNG page beside it.
Files packAtlas(const std::string& plistPath, const std::vector<Frame>& frames);

}  // namespace bake
