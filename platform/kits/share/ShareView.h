// The sheet that shows a post before it is shared. It stands on the stage's overlay and removes itself when answered.
#pragma once

#include "engine/input/BackTarget.h"
#include "engine/scene/Layer.h"
#include "kits/share/ShareKit.h"

namespace kits {

class ShareView : public engine::ColourLayer, public engine::BackTarget {
public:
    ShareView(SharePlatform platform, ShareValues content, ShareHandler onResult);

    void onTouchEnded(const engine::Touch& touch) override;
    void onBack() override { finish(ShareState::cancelled); }

private:
    void finish(ShareState state);

    SharePlatform platform_;
    ShareHandler onResult_;
    Node* cancel_;
    Node* confirm_;
};

}  // namespace kits
