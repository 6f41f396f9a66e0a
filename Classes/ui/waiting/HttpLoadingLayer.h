// The wait for web replies. It goes away when all of them have come, when one carries an error, or after a minute,
// and says nothing itself: the screen that asked handles the replies.
#pragma once

#include "http/records/BaseHttpObject.h"
#include "ui/Ui.h"
#include "ui/waiting/WaitSpinner.h"

class HttpLoadingLayer;

class HttpLoadingLayerDelegate {
public:
    virtual void completeLoading(HttpLoadingLayer* layer, const BaseHttpObject& reply) = 0;
    virtual void timeoutLoading(HttpLoadingLayer* layer) = 0;

protected:
    ~HttpLoadingLayerDelegate() = default;
};

class HttpLoadingLayer : public WaitSpinner {
public:
    static HttpLoadingLayer* create(std::vector<HttpCommondCode> awaited) {
        return make<HttpLoadingLayer>(std::move(awaited));
    }
    explicit HttpLoadingLayer(std::vector<HttpCommondCode> awaited) : WaitSpinner(60), awaited_(std::move(awaited)) {}
    bool init() override;

    /// It hears of the time-out and of `completeLoading`, but not of the replies that end the wait.
    void setDelegate(HttpLoadingLayerDelegate* delegate) { delegate_ = delegate; }
    void completeLoading(const BaseHttpObject& reply);

private:
    void didGetHttpData(const BaseHttpObject& reply);
    void timeoutloading() override;

    std::vector<HttpCommondCode> awaited_;
    std::ptrdiff_t arrived_ = 0;
    Weak<HttpLoadingLayerDelegate> delegate_;
};

namespace ui {

/// Puts the wait over `parent`, which is a scene or a window-sized layer.
HttpLoadingLayer* waitForReplies(Node* parent, std::vector<HttpCommondCode> awaited, int z = z::dialog);

}  // namespace ui
