// What receives the keyboard while text is being entered.
#pragma once

#include <string_view>

namespace engine {

enum class EditKey { backspace, erase, left, right, home, end, commit, cancel };

class TextTarget {
public:
    virtual ~TextTarget() = default;

    /// Typed, pasted or chosen from the input method.
    virtual void insertText(std::string_view text) = 0;
    /// What the input method is still working on.
    virtual void setComposition(std::string_view text) = 0;
    virtual void onEditKey(EditKey key) = 0;
};

}  // namespace engine
