/*
 * Checks how RadioListModel notifies its observers: which values it passes, and what may happen to
 * observers and model while a notification is under way. A Watcher records a call as a tuple and
 * then runs its callback if it has one. Through such callbacks the second test removes observers,
 * destroys one and at last destroys the model.
 */
#include <gmock/gmock.h>

#include "ui/RadioListModel.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Model = RadioListModel<int>;

struct Watcher : Model::RadioListObserver {
    void RadioSelectChanged(int newItem, int oldItem, bool hadSelection) override {
        changes.emplace_back(newItem, oldItem, hadSelection);
        if (then) then();
    }

    std::vector<std::tuple<int, int, bool>> changes;
    std::function<void()> then;
};

TEST(RadioList, TellsEachChangeOnceWithTheOldChoice) {
    Model model;
    Watcher watcher;
    CObserverBase bystander;
    model.AddObserver(&bystander);
    model.AddObserver(&watcher);
    model.AddObserver(&watcher);

    // The second 0 adds no record, and neither does Reset. The later 2 comes with hadSelection
    // false, although the old item is still given as 0.
    for (const int item : {0, 0, 2}) model.SetSelect(item);
    model.Reset();
    model.SetSelect(2);
    EXPECT_THAT(watcher.changes, ElementsAre(std::tuple(0, 0, false), std::tuple(2, 0, true), std::tuple(2, 0, false)));
}

TEST(RadioList, ObserversAndTheModelMayGoDuringANotification) {
    auto model = std::make_unique<Model>();
    Watcher first;
    Watcher removed;
    auto destroyed = std::make_unique<Watcher>();
    Watcher closer;
    Watcher tooLate;
    for (Watcher* watcher : {&first, &removed, destroyed.get(), &closer, &tooLate}) model->AddObserver(watcher);
    first.then = [&] {
        model->RemoveObserver(&first);
        model->RemoveObserver(&removed);
        destroyed.reset();
    };
    closer.then = [&] { model.reset(); };

    model->SetSelect(1);
    EXPECT_THAT(removed.changes, IsEmpty());
    EXPECT_EQ(closer.changes.size(), 1U);
    EXPECT_THAT(tooLate.changes, IsEmpty());
}

}  // namespace
