/*
 * Loads the shader and gives it the sprite's size, once at the start and again whenever the
 * renderer reports that it was recreated.
 */
#include "ui/widgets/SpritePlasma.h"

#include <sigc++/functors/mem_fun.h>

#include "engine/core/Notifications.h"

bool SpritePlasma::init() {
    if (!picture()) return false;
    // The sprite is a sigc::trackable, so this connection ends when it is destroyed.
    Notifications::get().named(Renderer::recreatedEvent).connect(sigc::mem_fun(*this, &SpritePlasma::initGLProgram));
    initGLProgram();
    return true;
}

void SpritePlasma::initGLProgram() {
    setShader(Shader::load("shaders/example_plasma.fsh"));
    if (shader()) shader()->setUniform("resolution", Vec2{width(), height()});
}
