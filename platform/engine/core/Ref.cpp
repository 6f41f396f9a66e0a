#include "engine/core/Ref.h"

#include <vector>

namespace engine {
namespace {

std::vector<Ref*>& frameObjects() {
    // Never destroyed: singletons may still let go of objects while the process ends.
    static auto* objects = new std::vector<Ref*>;
    return *objects;
}

}  // namespace

Ref::~Ref() = default;

void Ref::keepUntilFrameEnd() {
    retain();
    handToFrame();
}

void Ref::releaseFrameObjects() {
    // A destructor may hand more objects to the frame, so the list grows while it is walked.
    auto& objects = frameObjects();
    for (std::size_t next = 0; next < objects.size();) objects[next++]->release();
    objects.clear();
}

void Ref::release() {
    if (--count_ > 0) return;
    // Weak handles let go before any destructor runs, and a handle taken by a destructor must not delete twice.
    lifeline_.reset();
    count_ = 1;
    delete this;
}

void Ref::handToFrame() {
    frameObjects().push_back(this);
}

std::weak_ptr<const void> Ref::lifeline() {
    if (!lifeline_) lifeline_ = std::make_shared<char>();
    return lifeline_;
}

}  // namespace engine
