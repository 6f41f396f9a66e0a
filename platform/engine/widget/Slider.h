// A horizontal slider: a track, a fill up to the value, and a thumb. It reports `ControlEvent::valueChanged`.
#pragma once

#include "engine/widget/Control.h"

namespace engine {

class Slider : public Control {
public:
    struct Look {
        std::string_view track;
        std::string_view fill;
        std::string_view thumb;
    };

    static Slider* create(const Look& look, float minimum = 0, float maximum = 1) {
        return make<Slider>(look, minimum, maximum);
    }
    Slider(const Look& look, float minimum, float maximum);

    float value() const { return value_; }
    /// Kept within the range. Only the finger's changes are reported.
    void setValue(float value);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;

private:
    float minimum_;
    float maximum_;
    float value_ = 0;
    Node* track_;
    Node* fillWindow_;
    Node* thumb_;
};

}  // namespace engine
