// The form that asks where a gift is to be sent, and orders it. Its scene owns it; the lobby shows the outcome.
#pragma once

#include "engine/widget/EditBox.h"
#include "ui/Ui.h"

class GiftExchangePlayerInfo : public CommonLayer, public EditBoxDelegate {
public:
    /// The position is the gift's in the configuration's list.
    static GiftExchangePlayerInfo* create(int giftPosition) { return make<GiftExchangePlayerInfo>(giftPosition); }
    explicit GiftExchangePlayerInfo(int giftPosition) : giftPosition_(giftPosition) {}
    bool init() override;

    /// On the running scene, but not on its stack.
    void show() { Stage::get().runningScene()->add(this, {.z = ui::z::dialog}); }

    void onEditingBegan(EditBox* box) override;
    void onEditingEnded(EditBox* box) override;
    void onReturn(EditBox* box) override;

private:
    struct Field {
        std::string_view captionKey;
        float y;
        std::size_t maxLength;
        bool required = true;
        float height = 36;
    };

    EditBox* addField(Node* panel, const Field& field);
    /// What is wrong with the name, the phone number or the e-mail address; empty when nothing is.
    std::string_view complaint() const;
    void complain(std::string message);
    void Exchange_CallBack();
    void Cancel_CallBack() { close(); }

    int giftPosition_;
    EditBox* name_ = nullptr;
    EditBox* phone_ = nullptr;
    EditBox* email_ = nullptr;
    EditBox* addressBox_ = nullptr;
    /// A box shows only one line, so a finished address moves here, where it can wrap.
    Label* address_ = nullptr;
};
