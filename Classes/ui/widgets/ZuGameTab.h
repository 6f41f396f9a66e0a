// A bar of tabs with a caption picture each, anchored at its centre. The screen sizes it, then selects a tab.
#pragma once

#include "common/Prelude.h"
#include "ui/RadioListModel.h"

class ZuGameTabDelegate {
public:
    virtual void SelectChanged(int index) = 0;

protected:
    ~ZuGameTabDelegate() = default;
};

class ZuGameTab : public Sprite, public RadioListModel<Button*>::RadioListObserver {
public:
    /// Null for fewer than two tabs.
    static ZuGameTab* create(ZuGameTabDelegate* delegate, std::vector<std::string> captionPictures) {
        return make<ZuGameTab>(delegate, std::move(captionPictures));
    }
    ZuGameTab(ZuGameTabDelegate* delegate, std::vector<std::string> captionPictures);
    ~ZuGameTab() override { model_.RemoveObserver(this); }
    bool init() override;

    /// The size at which no tab's picture is stretched.
    Size naturalSize() const;
    void setContentSize(Size size) override;
    /// As a tap on that tab. An index without a tab is ignored.
    void Select(int index);

    void RadioSelectChanged(Button* selected, Button* previous, bool hadSelection) override;
    std::string_view getBtnPic(int index, bool selected) const;

private:
    int count() const { return static_cast<int>(captionPictures_.size()); }
    void initTabs();
    void layout();
    void showAs(Button* tab, bool selected) const;
    void buttonCallBack(Control* sender) { Select(sender->tag()); }

    Weak<ZuGameTabDelegate> delegate_;
    std::vector<std::string> captionPictures_;
    RadioListModel<Button*> model_;
};
