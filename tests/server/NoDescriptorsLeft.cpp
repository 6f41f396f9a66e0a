/*
 * Uses up the process's descriptors by lowering the soft limit and duplicating standard input
 * until that fails; the destructor closes the duplicates, then restores the saved limit.
 */
#include "NoDescriptorsLeft.h"

#include <gtest/gtest.h>
#include <unistd.h>

NoDescriptorsLeft::NoDescriptorsLeft() {
    constexpr rlim_t room = 64;
    getrlimit(RLIMIT_NOFILE, &limit_);
    const int lowestFree = dup(STDIN_FILENO);
    close(lowestFree);
    rlimit lowered = limit_;
    // dup returns the lowest free number, and the limit is one above the highest number allowed,
    // so at most 64 are left.
    lowered.rlim_cur = lowestFree + room;
    EXPECT_EQ(setrlimit(RLIMIT_NOFILE, &lowered), 0);
    for (int taken = 0; (taken = dup(STDIN_FILENO)) >= 0;) taken_.push_back(taken);
    EXPECT_LE(taken_.size(), room);
}

NoDescriptorsLeft::~NoDescriptorsLeft() {
    giveBack();
    setrlimit(RLIMIT_NOFILE, &limit_);
}

void NoDescriptorsLeft::lend(std::size_t count) {
    ASSERT_GE(taken_.size(), count);
    for (; count > 0; --count) {
        close(taken_.back());
        taken_.pop_back();
    }
}

void NoDescriptorsLeft::giveBack() {
    for (const int taken : taken_) close(taken);
    taken_.clear();
}
