// The base of the nodes that present something at a size of the caller's choosing. Anchored at the centre.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Widget : public Node {
public:
    Widget();

    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }

    /// Sets the custom size, which is the content size unless the widget adapts to what it shows.
    void setContentSize(Size size) override;
    Size customSize() const { return customSize_; }

    bool adaptsToContent() const { return adaptsToContent_; }
    virtual void setAdaptsToContent(bool adapts);
    /// The size of what the widget shows.
    virtual Size naturalSize() const { return customSize_; }

protected:
    /// For a widget whose natural size has changed.
    void refreshSize();
    virtual void onSizeChanged() {}

private:
    Size customSize_;
    bool enabled_ = true;
    bool adaptsToContent_ = false;
};

}  // namespace engine
