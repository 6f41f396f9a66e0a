// One of the eight boxes on the lottery's board, which owns it.
#pragma once

#include "ui/Ui.h"

/// What a box is made from ("zhuanpan", the turntable).
struct Zp_BoxData {
    /// What the icon promises. The server alone decides what is paid.
    int value;
    std::string_view icon;
    /// In columns and rows from the start button.
    int right, up;
};

class PrizeBox : public Sprite {
public:
    explicit PrizeBox(const Zp_BoxData& data);
    void setLit(bool lit);

private:
    Sprite* halo_ = nullptr;
};
