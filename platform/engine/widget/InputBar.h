// The line in which an edit box's text is typed. It stands on the stage's overlay and removes itself when it is done.
#pragma once

#include "engine/input/TextTarget.h"
#include "engine/scene/Layer.h"
#include "engine/widget/EditBox.h"

namespace engine {

class InputBar : public ColourLayer, public TextTarget {
public:
    /// Gets the text after a commit, and nothing after Escape.
    using Finish = std::function<void(const std::optional<std::string>&)>;

    InputBar(std::string_view text, EditBoxStyle style, Finish finish);

    /// Dots for a password.
    static std::string shownAs(std::u32string_view text, const EditBoxStyle& style);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const Touch&) override { return true; }
    void onTouchEnded(const Touch& touch) override;

    void insertText(std::string_view text) override;
    void setComposition(std::string_view text) override;
    void onEditKey(EditKey key) override;

private:
    void close(const std::optional<std::string>& committed);
    std::size_t previousCluster() const;
    void refresh();

    std::u32string text_;
    std::u32string composition_;
    std::size_t cursor_;
    EditBoxStyle style_;
    Finish finish_;
    Node* field_;
    Node* line_;
    Label* beforeCursor_;
    Label* afterCursor_;
    Node* caret_;
};

}  // namespace engine
