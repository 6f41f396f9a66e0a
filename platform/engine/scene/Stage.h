// Owns the running scene, and replaces it between frames.
#pragma once

#include "engine/core/Service.h"
#include "engine/scene/Scene.h"

namespace engine {

class Stage : public Service<Stage> {
public:
    Stage();
    ~Stage();

    /// While a scene is being built this is still the old one; in its `onEnter` it is the new one.
    Scene* runningScene() const { return running_; }
    /// Takes effect when the frame ends. Of several in one frame the last wins; null is ignored.
    void replaceScene(Scene* scene);
    /// The scene that will be running in the next frame, if a replacement is waiting.
    Scene* nextScene() const { return next_; }

    /// What belongs to the device rather than to a scene, such as the input bar and toasts: it is drawn over every
    /// scene and is offered touches first.
    Node* overlay() const { return overlay_; }

    /// Whether a new scene entered.
    bool changeSceneIfAsked();
    void draw(Renderer& renderer);

private:
    void endRunningScene();

    Retained<Scene> running_;
    Retained<Scene> next_;
    Retained<Node> overlay_;
};

}  // namespace engine
