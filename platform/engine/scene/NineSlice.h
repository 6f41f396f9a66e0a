// A picture that stretches to its content size while its corners keep their shape. Anchored at its centre.
#pragma once

#include <string_view>

#include "engine/render/Picture.h"
#include "engine/scene/Node.h"

namespace engine {

/// Which part of the picture stretches.
enum class Stretch { middlePixel, middleThird };

class NineSlice : public Node {
public:
    /// A size of zero is the picture's own.
    static NineSlice* create(std::string_view file, Size size = {}, Stretch stretch = Stretch::middlePixel);

    NineSlice(Picture* picture, Size size, Stretch stretch);

    Picture* picture() const { return picture_; }
    /// The part that stretches, in the picture's pixels from its top left.
    void setStretchArea(const Rect& area) { stretchArea_ = area; }

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    Retained<Picture> picture_;
    Rect stretchArea_;
};

}  // namespace engine
