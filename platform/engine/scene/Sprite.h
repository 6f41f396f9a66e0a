// A node that shows one picture, anchored at its centre. A missing picture leaves it empty, never null.
#pragma once

#include <string_view>

#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite : public Node {
public:
    static Sprite* create(Picture* picture = nullptr) { return make<Sprite>(picture); }
    static Sprite* create(std::string_view file);
    static Sprite* createFromFrame(std::string_view frameName);

    explicit Sprite(Picture* picture = nullptr);

    Picture* picture() const { return picture_; }
    /// The sprite takes the picture's size.
    void setPicture(Picture* picture);
    void setPicture(std::string_view file);
    void setFrame(std::string_view frameName);

    void setFlipped(bool horizontally, bool vertically = false);
    void setBlend(Blend blend) { blend_ = blend; }

    Shader* shader() const { return shader_; }
    /// Null goes back to drawing the picture as it is.
    void setShader(Shader* shader) { shader_ = shader; }

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    Retained<Picture> picture_;
    Retained<Shader> shader_;
    Blend blend_ = Blend::normal;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

}  // namespace engine
