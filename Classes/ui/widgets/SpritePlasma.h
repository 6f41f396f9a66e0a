// A sprite that is drawn with the plasma shader.
#pragma once

#include <sigc++/trackable.h>

#include "common/Prelude.h"

class SpritePlasma : public Sprite, public sigc::trackable {
public:
    /// Null when the picture cannot be loaded.
    static SpritePlasma* create(std::string_view file) { return make<SpritePlasma>(Pictures::get().load(file)); }
    using Sprite::Sprite;
    bool init() override;

private:
    void initGLProgram();
};
