// A picture of which only a sector shows, like the part of a clock face that a hand has swept since twelve.
// Anchored at its centre.
#pragma once

#include <string_view>

#include "engine/render/Picture.h"
#include "engine/scene/Node.h"

namespace engine {

class RadialProgress : public Node {
public:
    static RadialProgress* create(std::string_view file);

    explicit RadialProgress(Picture* picture);

    Picture* picture() const { return picture_; }
    /// From 0, where it starts, to 100.
    float percentage() const { return percentage_; }
    void setPercentage(float percentage);
    /// Reversed, the sector grows counter-clockwise.
    void setReversed(bool reversed) { reversed_ = reversed; }

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    Retained<Picture> picture_;
    float percentage_ = 0;
    bool reversed_ = false;
};

}  // namespace engine
