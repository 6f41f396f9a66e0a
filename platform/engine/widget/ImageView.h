// A widget that shows a picture, nine-sliced to the widget's size.
#pragma once

#include "engine/scene/NineSlice.h"
#include "engine/widget/Widget.h"

namespace engine {

class ImageView : public Widget {
public:
    /// A size of zero is the picture's own.
    static ImageView* create(std::string_view file, Size size = {}) { return make<ImageView>(file, size); }

    ImageView(std::string_view file, Size size) : image_(add(NineSlice::create(file, size), {.z = -1})) {
        Widget::setContentSize(image_->contentSize());
    }

    Size naturalSize() const override { return image_->picture() ? image_->picture()->size : Size{}; }

protected:
    void onSizeChanged() override {
        image_->setContentSize(contentSize());
        image_->setPosition(centre());
    }

private:
    Retained<NineSlice> image_;
};

}  // namespace engine
