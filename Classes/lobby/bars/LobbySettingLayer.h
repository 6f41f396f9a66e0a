// A bare layer for a settings page of the lobby's own. No screen makes one: the settings are a dialog.
#pragma once

#include "common/Prelude.h"

class LobbySettingLayer : public Layer {
public:
    static LobbySettingLayer* create() { return make<LobbySettingLayer>(); }
};
