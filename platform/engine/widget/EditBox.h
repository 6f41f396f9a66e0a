// A box that shows one line of text. A tap opens the input bar over the scene, as on a phone: Return or a tap outside
// commits what was typed, Escape drops it.
#pragma once

#include "engine/text/Label.h"
#include "engine/widget/Button.h"

namespace engine {

class EditBox;
class InputBar;

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;

    /// Before the bar opens, so the text to be edited can still be set.
    virtual void onEditingBegan(EditBox*) {}
    virtual void onTextChanged(EditBox*) {}
    /// However the bar was closed.
    virtual void onEditingEnded(EditBox*) {}
    /// Last of all, and only after a commit.
    virtual void onReturn(EditBox*) {}
};

struct EditBoxStyle {
    float fontSize = 24;
    Colour colour = Colour::white;
    std::string placeholder;
    Colour placeholderColour{170, 170, 170};
    /// In characters. Zero for no limit.
    std::size_t maxLength = 0;
    bool password = false;
};

class EditBox : public Button {
public:
    /// A size of zero is the picture's own.
    static EditBox* create(std::string_view background, Size size, EditBoxStyle style = {}) {
        return make<EditBox>(background, size, std::move(style));
    }
    EditBox(std::string_view background, Size size, EditBoxStyle style);

    const EditBoxStyle& style() const { return style_; }
    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }

    /// Works for a hidden box too.
    void beginEditing();
    void onExit() override;

protected:
    void onSizeChanged() override;

private:
    void finishEditing(const std::optional<std::string>& committed);

    EditBoxStyle style_;
    std::string text_;
    Node* textWindow_;
    Label* label_;
    Weak<EditBoxDelegate> delegate_;
    Weak<InputBar> bar_;
};

}  // namespace engine
