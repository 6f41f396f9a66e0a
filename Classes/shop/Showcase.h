// The frame in which goods, gifts and bag items are shown, in front of turning rays. Anchored at its centre.
#pragma once

#include "ui/Ui.h"

class Showcase : public Node {
public:
    static Showcase* create(std::string_view frame, std::string_view glow, float side) {
        return make<Showcase>(frame, glow, side);
    }
    Showcase(std::string_view frame, std::string_view glow, float side);

    /// The name is the server's, without ".png". An empty name, or a picture that does not load, shows nothing.
    void show(const std::string& pictureName);
    Sprite* picture() const { return picture_; }

private:
    Sprite* picture_ = nullptr;
};
