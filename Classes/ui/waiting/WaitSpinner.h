// What the two waits share: a dimmed screen that takes no touches, a turning picture, and a time-out.
#pragma once

#include "common/Prelude.h"

class WaitSpinner : public Layer {
public:
    bool init() override;
    bool onTouchBegan(const Touch&) override { return true; }
    void close() { removeFromParent(); }

protected:
    explicit WaitSpinner(float patienceSeconds) : patienceSeconds_(patienceSeconds) {}
    virtual void timeoutloading() = 0;

private:
    float patienceSeconds_;
};
