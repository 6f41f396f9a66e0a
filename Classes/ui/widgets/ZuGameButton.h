// The game's standard button: it clicks when a finger lands on it.
#pragma once

#include "common/Prelude.h"

class ZuGameButton : public Button {
public:
    /// A size of zero is the picture's own.
    static ZuGameButton* create(std::string_view background, Size size = {}) {
        return make<ZuGameButton>(background, size);
    }
    using Button::Button;

    bool onTouchBegan(const Touch& touch) override;
};
