// Brings an output folder up to date with a Plan, on every core. A ledger in the folder remembers which files each job
// made, so that unchanged jobs are skipped and only files that the bake itself wrote are ever removed.
#pragma once

#include <map>
#include <mutex>

#include "core/Plan.h"

namespace bake {

class Oven {
public:
    struct Outcome {
        int baked = 0;
        int upToDate = 0;
        int removed = 0;
    };

    /// What another version of the tool baked is baked again.
    Oven(std::filesystem::path out, std::string toolVersion);

    /// Throws one line for each job that failed, after finishing the others.
    Outcome bake(const Plan& plan);

private:
    struct Entry {
        std::string jobKey;
        std::string source;
    };

    std::string keyOf(const Job& job) const;
    void readLedger();
    void writeLedger() const;
    bool keepIfUpToDate(const Job& job);
    void runInParallel(const std::vector<const Job*>& jobs);
    void run(const Job& job);
    void claim(const std::string& path, const Entry& entry);
    int removeStaleFiles() const;

    std::filesystem::path out_;
    std::string toolVersion_;
    std::multimap<std::string, std::string> earlierPathsByJob_;

    std::mutex mutex_;
    std::map<std::string, Entry> entriesByPath_;
    std::vector<std::string> failures_;
};

}  // namespace bake
