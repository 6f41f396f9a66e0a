/*
 * A dying picture returns its slot to its texture's shelves.
 */
#include "engine/render/Picture.h"

#include "engine/render/Texture.h"

namespace engine {

Picture::~Picture() {
    if (slot) texture->shelves().giveBack(*slot);
}

}  // namespace engine
