// The fuzzer's seeds and every input with which it once found a fault. The sanitizers are the judges.
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <set>

#include "fuzz/targets/FuzzTarget.h"

namespace fs = std::filesystem;

class FuzzInputs : public testing::TestWithParam<std::string> {};

TEST_P(FuzzInputs, AreSurvived) {
    const std::set<fs::path> inputs{fs::directory_iterator{fs::path{FUZZ_INPUTS} / GetParam()}, {}};
    ASSERT_FALSE(inputs.empty());

    const auto target = FuzzTarget::named(GetParam());
    for (const fs::path& input : inputs) {
        std::cout << input.filename() << std::endl;
        std::ifstream file{input, std::ios::binary};
        target->run(std::string{std::istreambuf_iterator<char>{file}, {}});
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzInputs, testing::Values("room", "web", "markup", "files"),
                         [](const auto& target) { return target.param; });
