/*
 * Keeps the list of observers as weak entries without duplicates, so a destroyed observer simply
 * stops matching.
 */
#include "ui/Observer.h"

#include <algorithm>

void CSubjectBase::AddObserver(IObserver* observer) {
    // Null is turned away first, because `isObservedBy` would find it equal to an expired entry.
    if (observer && !isObservedBy(observer)) observers_->emplace_back(observer->lifeline_);
}

void CSubjectBase::RemoveObserver(IObserver* observer) {
    // Clears out expired entries along the way.
    std::erase_if(*observers_,
                  [observer](const auto& entry) { return entry.expired() || entry.lock().get() == observer; });
}

void CSubjectBase::Notify() {
    tellEach<IObserver>([this](IObserver& observer) { observer.Update(this); });
}

bool CSubjectBase::isObservedBy(const IObserver* observer) const {
    return std::ranges::any_of(*observers_, [observer](const auto& entry) { return entry.lock().get() == observer; });
}
