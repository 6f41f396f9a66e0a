// The game master's console: the redeem-code dialog, but what is typed goes to the game server as it is.
#pragma once

#include "Utils/SocketUtil/FishSocketUtil.h"
#include "shop/mall/ExchangeLayer.h"

class GMLayer : public ExchangeLayer {
public:
    static GMLayer* create() { return make<GMLayer>(); }

    /// A command may hold more than digits.
    void onReturn(EditBox*) override {}

private:
    Wording wording() const override { return {"gm_title.png", "请输入指令!", "gm_send.png"}; }
    void exchange_callback() override { FishSocketUtil::getInstance()->gm(codeBox()->text()); }
};
