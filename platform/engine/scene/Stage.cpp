#include "engine/scene/Stage.h"

namespace engine {

Stage::Stage() : overlay_(Node::create()) {
    overlay_->onEnter();
}

Stage::~Stage() {
    overlay_->onExit();
    overlay_ = nullptr;
    endRunningScene();
    next_ = nullptr;
    Ref::releaseFrameObjects();
}

void Stage::replaceScene(Scene* scene) {
    if (scene) next_ = scene;
}

bool Stage::changeSceneIfAsked() {
    if (!next_) return false;
    const Retained<Scene> entering = std::exchange(next_, nullptr);
    endRunningScene();
    running_ = entering;
    entering->onEnter();
    entering->onEnterFinished();
    return true;
}

/// The scene is destroyed here, so that it has let go of what it shares before its successor enters.
void Stage::endRunningScene() {
    if (!running_) return;
    running_->onExit();
    running_->stopEverything();
    running_ = nullptr;
    Ref::releaseFrameObjects();
}

void Stage::draw(Renderer& renderer) {
    if (running_) running_->visit(renderer, {});
    overlay_->visit(renderer, {});
}

}  // namespace engine
