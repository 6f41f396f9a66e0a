// The list of everything there is to bake. Each kind of source reads its files and adds its jobs; the Oven runs them.
#pragma once

#include <functional>

#include "core/Error.h"
#include "core/Files.h"

namespace bake {

struct Job {
    /// Named in front of whatever `make` throws.
    std::string source;
    /// Everything that the result depends on. The job is skipped while this stays the same.
    std::string recipe;
    /// Runs on any thread, after planning is over, so it must own what it uses.
    std::function<Files()> make;
};

class Plan {
public:
    explicit Plan(std::filesystem::path art) : art_{std::move(art)} {}

    const std::filesystem::path& art() const { return art_; }
    const std::vector<Job>& jobs() const { return jobs_; }

    void add(Job job) { jobs_.push_back(std::move(job)); }
    void copyFolder(const std::filesystem::path& folder);

    /// Visits the sources of one kind in a subfolder of the art, blaming each for what its visit throws.
    void forEachSource(const std::filesystem::path& subfolder, std::string_view extension,
                       const std::function<void(const std::filesystem::path&)>& visit) const;

private:
    std::filesystem::path art_;
    std::vector<Job> jobs_;
};

}  // namespace bake
