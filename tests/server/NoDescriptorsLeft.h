// Takes every descriptor that the process could still open, as a machine short of them would, and gives them back
// when it is over. The process's limit is lowered for as long, so that there are few to take. A test owns it.
#pragma once

#include <sys/resource.h>

#include <cstddef>
#include <vector>

class NoDescriptorsLeft {
public:
    NoDescriptorsLeft();
    NoDescriptorsLeft(const NoDescriptorsLeft&) = delete;
    ~NoDescriptorsLeft();

    // For connections of the test's own.
    void lend(std::size_t count);
    void giveBack();

private:
    rlimit limit_{};
    std::vector<int> taken_;
};
