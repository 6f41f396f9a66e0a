// File access over an asset root and a data directory of its own, with no engine around it.
#pragma once

#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "support/TempDirectory.h"

struct FilesFixture : testing::Test {
    FilesFixture() {
        engine::Log::setListener([this](std::string_view line) { log.emplace_back(line); });
    }
    ~FilesFixture() override { engine::Log::setListener({}); }

    TempDirectory disk;
    engine::Files files{disk.path() / "assets", disk.path() / "data", "com.example"};
    std::vector<std::string> log;
};
