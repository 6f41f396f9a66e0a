// The popup that tells the player of a reward, in the lobby and at the table.
#pragma once

#include "ui/Ui.h"

class CongratulationsLayer;

class CongratulationsLayerDelegate {
public:
    /// OK was pressed; the popup closes afterwards. The Back key is not reported.
    virtual void confirmBtnClick(CongratulationsLayer* popup) = 0;

protected:
    ~CongratulationsLayerDelegate() = default;
};

class CongratulationsLayer : public CommonLayer {
public:
    static CongratulationsLayer* create(std::string message) { return make<CongratulationsLayer>(std::move(message)); }
    explicit CongratulationsLayer(std::string message) : message_(std::move(message)) {}
    bool init() override;

    Weak<CongratulationsLayerDelegate> delegate;

private:
    void buttonClick();

    std::string message_;
};
