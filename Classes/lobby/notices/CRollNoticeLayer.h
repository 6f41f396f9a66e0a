// The strip near the top of the screen across which notices scroll, each once, and which then goes away.
// Its scene owns it.
#pragma once

#include "common/Prelude.h"
#include "http/records/Message.h"

class CRollNoticeLayer : public Layer {
public:
    static CRollNoticeLayer* create(std::vector<Msg> notices, std::function<void()> onFinished) {
        return make<CRollNoticeLayer>(std::move(notices), std::move(onFinished));
    }
    CRollNoticeLayer(std::vector<Msg> notices, std::function<void()> onFinished)
        : notices_(std::move(notices)), onFinished_(std::move(onFinished)) {}
    /// Fails when there is nothing to show.
    bool init() override;

private:
    void roll(const Msg& notice);
    void runActionEndCallBack();

    std::vector<Msg> notices_;
    std::size_t current_ = 0;
    std::function<void()> onFinished_;
    Node* strip_ = nullptr;
    Node* window_ = nullptr;
};
