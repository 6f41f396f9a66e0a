// Runs of text in different styles that flow one after the other, wrap at a width, and are as high as they need.
#pragma once

#include "engine/text/Label.h"
#include "engine/widget/Widget.h"

namespace engine {

class RichText : public Widget {
public:
    struct Run {
        std::string text;
        TextStyle style;
    };

    static RichText* create(const std::vector<Run>& runs, float width) { return make<RichText>(runs, width); }
    RichText(const std::vector<Run>& runs, float width);
};

}  // namespace engine
