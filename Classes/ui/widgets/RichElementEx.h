// The pieces that a `RichTextEx` lays out: a run of text, a picture, or any node. Its element list owns them.
#pragma once

#include "common/Prelude.h"

// Describes the pieces of a rich text as data, from which the layout makes nodes. The base carries
// the tag, colour and opacity, and each kind adds its content and turns it into a node in
// makeNode(). The layout applies colour and opacity afterwards: to text in both modes, but to
// pictures and custom nodes only when everything is on one row. The setters change the element
// alone, so a new value shows after the next rebuild, which inserting or removing an element
// brings about.
class RichElementEx : public Ref {
public:
    RichElementEx(int tag, Colour colour, int opacity) : tag_(tag), colour_(colour), opacity_(opacity) {}

    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    Colour getTextColor() const { return colour_; }
    void setTextColor(Colour colour) { colour_ = colour; }
    int getOpacity() const { return opacity_; }
    void setOpacity(int opacity) { opacity_ = opacity; }

    /// What shows the whole element, without its colour and opacity.
    virtual Node* makeNode() const = 0;

private:
    int tag_;
    Colour colour_;
    int opacity_;
};

// Text is the one kind that the layout can split over several rows, so it can make a node for a
// part of its string as well as for the whole.
class RichElementTextEx : public RichElementEx {
public:
    static RichElementTextEx* create(int tag, Colour colour, int opacity, std::string text, std::string font,
                                     float size) {
        return make<RichElementTextEx>(tag, colour, opacity, std::move(text), TextStyle{std::move(font), size});
    }
    RichElementTextEx(int tag, Colour colour, int opacity, std::string text, TextStyle style)
        : RichElementEx(tag, colour, opacity), text_(std::move(text)), style_(std::move(style)) {}

    const std::string& getString() const { return text_; }
    void setString(std::string text) { text_ = std::move(text); }
    const std::string& getFontName() const { return style_.font; }
    void setFontName(std::string font) { style_.font = std::move(font); }
    float getFontSize() const { return style_.size; }
    void setFontSize(float size) { style_.size = size; }

    Label* makeNode() const override { return makeNode(text_); }
    /// What shows a part of the text.
    Label* makeNode(std::string part) const { return Label::create(std::move(part), style_); }
    // The layout measures the text in this style, the same one that its labels are made with.
    const TextStyle& style() const { return style_; }

private:
    std::string text_;
    TextStyle style_;
};

class RichElementImageEx : public RichElementEx {
public:
    static RichElementImageEx* create(int tag, Colour colour, int opacity, std::string filePath) {
        return make<RichElementImageEx>(tag, colour, opacity, std::move(filePath));
    }
    RichElementImageEx(int tag, Colour colour, int opacity, std::string filePath)
        : RichElementEx(tag, colour, opacity), filePath_(std::move(filePath)) {}

    const std::string& getFilePath() const { return filePath_; }
    void setFilePath(std::string filePath) { filePath_ = std::move(filePath); }
    // These two are only kept for the element's owner; the layout always shows the whole file.
    Rect getTextureRect() const { return textureRect_; }
    void setTextureRect(const Rect& rect) { textureRect_ = rect; }
    int getTextureType() const { return textureType_; }
    void setTextureType(int type) { textureType_ = type; }

    // Makes a new sprite on each call, so the element can be laid out again and again.
    Node* makeNode() const override { return Sprite::create(filePath_); }

private:
    std::string filePath_;
    Rect textureRect_;
    int textureType_ = 0;
};

class RichElementCustomNodeEx : public RichElementEx {
public:
    static RichElementCustomNodeEx* create(int tag, Colour colour, int opacity, Node* node) {
        return make<RichElementCustomNodeEx>(tag, colour, opacity, node);
    }
    RichElementCustomNodeEx(int tag, Colour colour, int opacity, Node* node)
        : RichElementEx(tag, colour, opacity), node_(node) {}

    Node* getCustomNode() const { return node_; }
    void setCustomNode(Node* node) { node_ = node; }

    // Returns the held node itself and not a copy, so the node must have left its old parent
    // before it is laid out again. When none is held, an empty node takes its place.
    Node* makeNode() const override { return node_ ? node_.get() : Node::create(); }

private:
    // Keeps the node alive while a new layout has taken it out of the container.
    Retained<Node> node_;
};
