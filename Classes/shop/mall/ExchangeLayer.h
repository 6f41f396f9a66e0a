// The dialog in which the player types a redeem code. The lobby shows what the code brought.
#pragma once

#include "engine/widget/EditBox.h"
#include "ui/Ui.h"

struct BaseHttpObject;

class ExchangeLayer : public CommonLayer, public EditBoxDelegate {
public:
    static ExchangeLayer* create() { return make<ExchangeLayer>(); }
    bool init() override;

    void onReturn(EditBox*) override { dropCodeUnlessDigits(); }

protected:
    struct Wording {
        std::string_view titlePicture;
        std::string placeholder;
        std::string_view buttonPicture;
    };

    virtual Wording wording() const { return {"duihuanma.png", "请输入兑换码!", "btn_lingqu.png"}; }
    /// The button under the box.
    virtual void exchange_callback();
    EditBox* codeBox() const { return codeBox_; }

private:
    void dropCodeUnlessDigits();
    void close_callback() { close(); }
    void didGetHttpData(const BaseHttpObject& reply);

    EditBox* codeBox_ = nullptr;
    ZuGameButton* redeemButton_ = nullptr;
};
