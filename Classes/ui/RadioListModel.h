// A list of choices of which at most one is selected. The screen that shows them owns it and observes it.
#pragma once

#include <vector>

#include "ui/Observer.h"

template <class T>
class RadioListModel : public CSubjectBase {
public:
    class RadioListObserver : public virtual CObserverBase {
    public:
        /// Called while the model still holds the old selection.
        virtual void RadioSelectChanged(T newItem, T oldItem, bool hadSelection) = 0;
    };

    const std::vector<T>& items() const { return items_; }
    /// The zero value while there is no selection.
    T selected() const { return selected_; }
    bool hasSelection() const { return hasSelection_; }

    void AddRadioItem(T item) { items_.push_back(item); }

    /// The item need not be listed.
    void SetSelect(T item) {
        if (hasSelection_ && item == selected_) return;
        const bool survived = tellEach<RadioListObserver>(
            [&](RadioListObserver& observer) { observer.RadioSelectChanged(item, selected_, hasSelection_); });
        if (!survived) return;
        selected_ = item;
        hasSelection_ = true;
    }

    void Reset() {
        items_.clear();
        selected_ = {};
        hasSelection_ = false;
    }

private:
    std::vector<T> items_;
    T selected_{};
    bool hasSelection_ = false;
};
