// The empty frame of a bullet purchase. No screen opens it.
#pragma once

#include "ui/CommonLayer.h"

class BuyBulletLayer : public CommonLayer {
public:
    static BuyBulletLayer* create() { return make<BuyBulletLayer>(); }
    bool init() override;

private:
    void initBuyWindow();
    void closeBtnReact() { close(); }
};
