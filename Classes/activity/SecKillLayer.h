// The popup that offers the flash sale at the table. The play layer owns it and hears the answer.
#pragma once

#include "ui/Ui.h"

struct Goods;
class SecKillLayer;

class SecKillLayerDelegate {
public:
    /// Called before the popup closes.
    virtual void SecKillBtnClick(SecKillLayer* popup, bool buys) = 0;

protected:
    ~SecKillLayerDelegate() = default;
};

class SecKillLayer : public CommonLayer {
public:
    static SecKillLayer* create(std::string title, std::string message) {
        return make<SecKillLayer>(std::move(title), std::move(message));
    }
    /// With the usual words for these goods.
    static SecKillLayer* create(const Goods& offer);

    SecKillLayer(std::string title, std::string message) : title_(std::move(title)), message_(std::move(message)) {}
    bool init() override;

    Weak<SecKillLayerDelegate> delegate;

private:
    void buttonClick(bool buys);

    std::string title_;
    std::string message_;
};
