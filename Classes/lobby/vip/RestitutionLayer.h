// The popup that tells a VIP player of today's rebate and of what is still to come, and offers to share the news.
#pragma once

#include "Utils/share/Sharing.h"
#include "ui/Ui.h"

class RestitutionLayer : public CommonLayer {
public:
    static RestitutionLayer* create(std::int64_t today, std::int64_t remaining) {
        return make<RestitutionLayer>(today, remaining);
    }
    RestitutionLayer(std::int64_t today, std::int64_t remaining) : today_(today), remaining_(remaining) {}
    bool init() override;

private:
    static void ShareClick(sharing::Platform platform);
    void CloseClick() { close(); }

    std::int64_t today_;
    std::int64_t remaining_;
};
