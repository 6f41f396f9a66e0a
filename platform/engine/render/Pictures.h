// Loads pictures and atlases once, and packs them into shared texture pages so that sprites draw in one batch.
#pragma once

#include <string_view>

#include "engine/core/Service.h"
#include "engine/render/Picture.h"

namespace engine {

class Pictures : public Service<Pictures> {
public:
    /// An image file on the search paths. Null, and reported as missing, when it is absent or corrupt.
    Picture* load(std::string_view file);

    /// Makes the frames of a property-list atlas known by their names. Loading one again does nothing.
    bool loadAtlas(std::string_view plistFile);
    /// Null, and reported as missing, when no loaded atlas has it.
    Picture* frame(std::string_view name);
    bool hasFrame(std::string_view name) const;

    /// A picture that is not kept here, from the bytes of an image file; null when they are not one.
    Picture* decode(std::string_view bytes);
};

/// Zero for a missing picture.
Size pictureSize(std::string_view file);

}  // namespace engine
