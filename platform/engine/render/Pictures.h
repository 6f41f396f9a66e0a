// Loads pictures and atlases once, and packs them into shared texture pages so that sprites draw in one batch.
#pragma once

#include <sigc++/trackable.h>
#include <map>
#include <set>
#include <string_view>

#include "engine/core/Service.h"
#include "engine/render/Picture.h"

namespace engine {

class Pictures : public Service<Pictures>, public sigc::trackable {
public:
    Pictures();

    /// An image file on the search paths. Null, and reported as missing, when it is absent or corrupt.
    /// Whoever wants it beyond this frame holds it in a `Retained`.
    Picture* load(std::string_view file);

    /// Makes the frames of a property-list atlas known by their names. Loading one again does nothing.
    bool loadAtlas(std::string_view plistFile);
    /// Null, and reported as missing, when no loaded atlas has it.
    Picture* frame(std::string_view name);
    bool hasFrame(std::string_view name) const;

    /// A picture that is not kept here, from the bytes of an image file; null when they are not one.
    Picture* decode(std::string_view bytes);

private:
    /// A loaded file stays until the main page runs out of room, and after that, or if it lies on a spare page, for as
    /// long as something shows it.
    struct Loaded {
        Weak<Picture> picture;
        Retained<Picture> kept;
    };

    static bool keepsRoom(const Picture& picture);
    void releaseUnused();

    std::map<std::string, Loaded, std::less<>> files_;
    std::map<std::string, Retained<Picture>, std::less<>> frames_;
    std::set<std::string, std::less<>> atlases_;
};

/// Zero for a missing picture.
Size pictureSize(std::string_view file);

/// Where an atlas, a font or a particle file has the image that it names: in its own folder.
std::string pathBeside(std::string_view file, std::string_view name);

}  // namespace engine
