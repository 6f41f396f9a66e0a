// A GL program made of the engine's vertex shader and a fragment shader of the caller's. Sprites hold it.
//
// The fragment shader gives a premultiplied colour, and may declare any of these:
//     varying vec2 v_texCoord;      where the picture is on its texture
//     varying vec4 v_colour;        the premultiplied tint
//     uniform sampler2D u_texture;
//     uniform vec4 u_region;        (v_texCoord - u_region.xy) / u_region.zw runs from 0 to 1 over the picture
//     uniform float u_time;         seconds since the renderer started
#pragma once

#include <glm/vec4.hpp>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

class Shader : public Ref {
public:
    enum Attribute : unsigned { position, texCoord, colour };

    /// Null, with the compiler's message in the log, when the source does not compile.
    static Shader* create(std::string_view fragmentSource) { return make<Shader>(fragmentSource); }
    /// Null, and reported as missing, when the file is not on the search paths.
    static Shader* load(std::string_view fragmentFile);

    explicit Shader(std::string_view fragmentSource);
    ~Shader() override;
    bool init() override;

    /// A name that the shader does not use is ignored.
    void setUniform(const char* name, int value);
    void setUniform(const char* name, float value);
    void setUniform(const char* name, Vec2 value);
    void setUniform(const char* name, glm::vec4 value);

    /// False once the renderer has been recreated. Its owner then makes a new one.
    bool isUsable() const;
    void use() const;

private:
    int locate(const char* uniform) const;

    unsigned program_;
    int contextNumber_;
};

}  // namespace engine
