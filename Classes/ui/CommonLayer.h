// The base of every modal window: it takes every touch, also from what is drawn above it (a HUD over the table's
// dialogs), and tells its scene when it is gone.
// Open one with `ui::openModal`; the scene then owns it.
#pragma once

#include "common/Prelude.h"

class CommonLayer;

class CommonLayerDelegate {
public:
    virtual void popCommonLayerFromStack(CommonLayer* layer) = 0;

protected:
    ~CommonLayerDelegate() = default;
};

class CommonLayer : public Layer {
public:
    CommonLayer() { setTouchMode(TouchMode::modal); }
    ~CommonLayer() override {
        if (layerDelegate) layerDelegate->popCommonLayerFromStack(this);
    }

    bool onTouchBegan(const Touch&) override { return true; }
    virtual void close() { removeFromParent(); }

    Weak<CommonLayerDelegate> layerDelegate;
};
