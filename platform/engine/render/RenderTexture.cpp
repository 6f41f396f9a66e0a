/*
 * Draws a node into an image once, at construction; pictures and PNG files come from that stored
 * copy, so what the node does later does not change them.
 */
#include "engine/render/RenderTexture.h"

#include "engine/io/Files.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

RenderTexture::RenderTexture(Node& node, Size size)
    : image_(Renderer::get().capture(size, [&node] { node.visit(Renderer::get(), {}); })) {}

Picture* RenderTexture::makePicture() const {
    return Renderer::get().upload(image_);
}

bool RenderTexture::savePng(std::string_view path) const {
    const std::string bytes = image_.encodePng();
    return !bytes.empty() && Files::get().write(path, bytes);
}

}  // namespace engine
