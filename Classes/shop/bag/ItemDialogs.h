// The bag's two questions: whether to sell an item, and whether it is to replace the one in use.
// Their scene owns them. Each closes by itself when its item leaves the bag.
#pragma once

#include "http/records/SkinItemDto.h"
#include "ui/Ui.h"

class EnsureSaleDlgDelegate {
public:
    virtual void SaleItem(SkinItemDto* item) = 0;

protected:
    ~EnsureSaleDlgDelegate() = default;
};

class EnsureReplaceDlgDelegate {
public:
    virtual void ChangeUseItem(SkinItemDto* item) = 0;

protected:
    ~EnsureReplaceDlgDelegate() = default;
};

class ItemDialog : public CommonLayer, public ISkinItemObserver {
public:
    /// Fails without an item.
    bool init() override;

    /// On the running scene, but not on its stack.
    void show() { Stage::get().runningScene()->add(this, {.z = ui::z::dialog}); }
    void setCloseBtnVisible(bool visible) { closeButton_->setVisible(visible); }
    void OnDeleteItem(SkinItemDto* item) override;

protected:
    explicit ItemDialog(SkinItemDto* item) : item_(item) {}
    SkinItemDto* item() const { return item_; }
    void confirmButtonClick();

private:
    virtual void addQuestion(Node* panel) = 0;
    virtual void tellDelegate() = 0;
    void Close_CallBack() { close(); }

    Retained<SkinItemDto> item_;
    ZuGameButton* closeButton_ = nullptr;
};

class EnsureSaleDlg : public ItemDialog {
public:
    static EnsureSaleDlg* create(SkinItemDto* item) { return make<EnsureSaleDlg>(item); }
    explicit EnsureSaleDlg(SkinItemDto* item) : ItemDialog(item) {}

    Weak<EnsureSaleDlgDelegate> delegate;

private:
    void addQuestion(Node* panel) override;
    void tellDelegate() override;
};

class EnsureReplaceDlg : public ItemDialog {
public:
    static EnsureReplaceDlg* create(SkinItemDto* item, std::string nameInUse) {
        return make<EnsureReplaceDlg>(item, std::move(nameInUse));
    }
    EnsureReplaceDlg(SkinItemDto* item, std::string nameInUse) : ItemDialog(item), nameInUse_(std::move(nameInUse)) {}

    Weak<EnsureReplaceDlgDelegate> delegate;

private:
    void addQuestion(Node* panel) override;
    void tellDelegate() override;

    std::string nameInUse_;
};
