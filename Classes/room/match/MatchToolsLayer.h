// The two buttons of a match room, which ask the server for the ranks and for the rules. The HUD owns them; the room
// scene shows the answers.
#pragma once

#include "common/Prelude.h"

class MatchToolsLayer : public Layer {
public:
    static MatchToolsLayer* create() { return make<MatchToolsLayer>(); }
    bool init() override;

    // Each asks behind a wait on the running scene.
    static void showRank();
    static void showDesc();

private:
    Node* addTool(std::string_view icon, std::string caption, float y, ControlHandler onClick);
};
