// How a node looked at one moment, drawn off screen: to be shown or saved. A plain value.
#pragma once

#include <string_view>

#include "engine/render/Image.h"
#include "engine/render/Picture.h"

namespace engine {

class Node;

class RenderTexture {
public:
    /// Draws the node at once, where it stands in its parent, on a transparent area of that size.
    RenderTexture(Node& node, Size size);

    const Image& image() const { return image_; }
    /// Upright, like any other.
    Picture* makePicture() const;
    /// To a full path in the data directory.
    bool savePng(std::string_view path) const;

private:
    Image image_;
};

}  // namespace engine
