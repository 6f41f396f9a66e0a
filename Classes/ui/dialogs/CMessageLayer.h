// The plainer message box: OK runs a callback, the close button does not.
#pragma once

#include "ui/Ui.h"

class CMessageLayer : public CommonLayer {
public:
    static CMessageLayer* create(std::string message, std::function<void()> onOk = {}) {
        return make<CMessageLayer>(std::move(message), std::move(onOk));
    }

    CMessageLayer(std::string message, std::function<void()> onOk)
        : message_(std::move(message)), onOk_(std::move(onOk)) {}
    bool init() override;

private:
    void obButtonOKClicked();
    void obButtonExitClicked() { close(); }

    std::string message_;
    std::function<void()> onOk_;
};
