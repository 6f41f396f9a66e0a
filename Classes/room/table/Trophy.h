// The plate that wobbles over a cannon for six seconds after it caught a big fish. The cannon owns it.
#pragma once

#include "room/table/ConnonLayer.h"

/// Something won, in the figures of the table's effects.
Label* amountLabel(std::int64_t amount);

class Trophy : public Node {
public:
    /// Takes the place of one that the cannon still shows. `fishPicture` is the fish model's `reslId`.
    static void showOn(ConnonLayer& cannon, std::int64_t gold, int fishPicture);

    Trophy(std::int64_t gold, int fishPicture) : gold_(gold), fishPicture_(fishPicture) {}
    bool init() override;

private:
    void addFront();

    std::int64_t gold_;
    int fishPicture_;
    Sprite* plate_ = nullptr;
};
