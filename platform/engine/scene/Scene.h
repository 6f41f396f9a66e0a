// The root of what is on screen. `Stage` owns the running one, which alone hears the keys.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {

class Scene : public Layer {
public:
    static Scene* create() { return make<Scene>(); }

    virtual void onKeyPressed(KeyCode) {}
    virtual void onKeyReleased(KeyCode) {}
};

}  // namespace engine
