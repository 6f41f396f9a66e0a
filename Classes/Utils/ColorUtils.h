// The hook for greying out a sprite. The game shows what is unavailable by a picture of its own, so both operations
// leave the sprite as it is.
#pragma once

namespace engine {
class Sprite;
}

class ColorUtils {
public:
    void AddColorGray(engine::Sprite*) {}
    void RemoveColorGray(engine::Sprite*) {}
};
