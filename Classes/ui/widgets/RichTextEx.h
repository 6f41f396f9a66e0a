// Text with a small markup, `<color=RRGGBBAA>...</color>` and line breaks, that wraps at the widget's width and makes
// the widget as high as it needs. Other tags have no effect and show as text.
#pragma once

#include "ui/widgets/RichElementEx.h"

class RichTextEx : public Widget {
public:
    static RichTextEx* create() { return make<RichTextEx>(); }
    /// Comes laid out, so its height can be read at once.
    static RichTextEx* create(std::string_view markup, std::string fontFile, float fontSize, Size size);

    bool initWithStr(std::string_view markup, std::string fontFile, float fontSize, Size size);
    /// A text element in the current style; for an empty text, a line break.
    RichElementEx* createWithSet(std::string_view text);

    void pushBackElement(RichElementEx* element) { insertElement(element, elements_.size()); }
    void insertElement(RichElementEx* element, std::size_t index);
    void removeElement(std::size_t index);
    void removeElement(RichElementEx* element);

    /// Takes effect at the next layout.
    void setVerticalSpace(float space) { verticalSpace_ = space; }
    /// True puts everything on one row and takes its size.
    void ignoreContentAdaptWithSize(bool ignore);
    Size getVirtualRendererSize() const { return container_->contentSize(); }
    Size naturalSize() const override { return getVirtualRendererSize(); }

    /// Lays the elements out again, if they have changed.
    void formatText();
    void visit(Renderer& renderer, const Transform& parentToWorld) override;

private:
    void parse(std::string_view markup);
    void addRun(std::string_view run);
    /// What follows the tag at the start of `markup`.
    std::string_view applyTag(std::string_view markup);

    std::vector<Retained<RichElementEx>> elements_;
    Node* container_ = add(Node::create());
    float verticalSpace_ = 0;
    bool dirty_ = true;

    // The style in which the parse makes its next element.
    int child_index = 0;
    float _set_fontSize = 0;
    std::string _set_fontFile;
    Colour _set_textColor;
};
