// A button: a nine-slice background for each state, and an optional title centred on it.
#pragma once

#include <array>

#include "engine/scene/NineSlice.h"
#include "engine/widget/Control.h"

namespace engine {

enum class ButtonState { normal, highlighted, disabled };

class Button : public Control {
public:
    /// A size of zero is the picture's own.
    static Button* create(std::string_view background, Size size = {}) { return make<Button>(background, size); }
    Button(std::string_view background, Size size);

    /// The button keeps its size. A state without a background of its own shows the normal one.
    void setBackground(std::string_view picture, ButtonState state = ButtonState::normal);
    NineSlice* background(ButtonState state = ButtonState::normal) const;

    /// Replaces the title, and returns the new one.
    template <class T>
    T* setTitle(T* title) {
        replaceTitle(title);
        return title;
    }
    Node* title() const { return title_; }

    void onClick(ControlHandler handler) { on(ControlEvent::touchUpInside, std::move(handler)); }
    /// Whether it swells under the finger; it does unless told otherwise.
    void setZoomOnTouch(bool zooms) { zoomsOnTouch_ = zooms; }

    void setEnabled(bool enabled) override;
    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool highlighted);

    void visit(Renderer& renderer, const Transform& parentToWorld) override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    void onSizeChanged() override;

private:
    void replaceTitle(Node* title);
    void showState();

    std::array<Retained<NineSlice>, 3> backgrounds_;
    Retained<Node> title_;
    bool highlighted_ = false;
    bool zoomsOnTouch_ = true;
};

}  // namespace engine
