/*
 * Counts incoming replies against the awaited codes and closes the spinner when the count is full
 * or an awaited reply fails.
 */
#include "ui/waiting/HttpLoadingLayer.h"

#include <algorithm>

#include "ui/Subscription.h"

bool HttpLoadingLayer::init() {
    ui::listenForReplies(this, &HttpLoadingLayer::didGetHttpData);
    return WaitSpinner::init();
}

void HttpLoadingLayer::didGetHttpData(const BaseHttpObject& reply) {
    // One reply counts for every entry with its code: with {A, A, B}, a reply to A adds 2.
    const auto matches = std::count(awaited_.begin(), awaited_.end(), reply.code);
    arrived_ += matches;
    // Errors in replies that are not awaited are ignored.
    const bool failed = matches > 0 && reply.ret != BaseHttpObject::success;
    if (failed || arrived_ >= std::ssize(awaited_)) close();
}

void HttpLoadingLayer::completeLoading(const BaseHttpObject& reply) {
    if (delegate_) delegate_->completeLoading(this, reply);
    close();
}

void HttpLoadingLayer::timeoutloading() {
    if (delegate_) delegate_->timeoutLoading(this);
    close();
}

HttpLoadingLayer* ui::waitForReplies(Node* parent, std::vector<HttpCommondCode> awaited, int z) {
    return parent ? parent->add(HttpLoadingLayer::create(std::move(awaited)), {.z = z}) : nullptr;
}
