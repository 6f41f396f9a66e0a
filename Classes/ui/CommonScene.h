// The base of every scene. It keeps the stack of its open modal windows, which the Back key closes one by one.
#pragma once

#include "ui/CommonLayer.h"

/// What the Back key may do to a window on the stack.
enum class BackKey { closes = 0, isIgnored = 1 };

class CommonScene : public Scene, public CommonLayerDelegate {
public:
    /// Null when the running scene is not one of the game's.
    static CommonScene* running();

    /// Neither shows the layer nor sets its delegate. A layer that is already on the stack keeps its place.
    void pushLayerToStack(BackKey backKey, Node* layer);
    /// Closes the top layer. False when there is none, or it ignores the Back key and is not forced.
    bool popLayerFromStack(bool force);
    void popCommonLayerFromStack(CommonLayer* layer) override;

    void onKeyReleased(KeyCode key) override;
    /// The Back key ("botton" is button) with no window open.
    virtual void backBottonClick() = 0;

private:
    struct Entry {
        Weak<Node> layer;
        BackKey backKey;
    };

    void dropClosedLayers();

    std::vector<Entry> stack_;
};
