/*
 * Brings the output folder in line with a plan while redoing as little as it can. `bake` reads the
 * last ledger, claims the files of jobs that are up to date, runs the rest in parallel, and then
 * deletes what the old ledger names but nobody claimed. The claims in entriesByPath_ become the
 * next ledger.
 */
#include "core/Oven.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <thread>

namespace bake {

namespace fs = std::filesystem;

namespace {

constexpr auto ledgerName = ".ledger";

// Judged after normalising: image/../a.png is a.png and passes, while image/../../a.png is
// ../a.png and does not.
bool staysInside(const fs::path& path) {
    return path.has_filename() && path.is_relative() && *path.lexically_normal().begin() != "..";
}

}  // namespace

Oven::Oven(fs::path out, std::string toolVersion) : out_{std::move(out)}, toolVersion_{std::move(toolVersion)} {}

Oven::Outcome Oven::bake(const Plan& plan) {
    readLedger();
    std::vector<const Job*> due;
    for (const Job& job : plan.jobs())
        if (!blaming(job.source, [&] { return keepIfUpToDate(job); })) due.push_back(&job);

    // Should the bake be interrupted, the ledger must not vouch for files that were being replaced.
    writeLedger();
    runInParallel(due);
    // Has to follow the jobs, as a path still unclaimed before they run may yet be claimed.
    const int removed = removeStaleFiles();
    // Written before failures are thrown, so that the jobs that succeeded are not redone next
    // time.
    writeLedger();

    // Threads fail in varying order; sorting keeps the report the same.
    std::ranges::sort(failures_);
    if (!failures_.empty()) fail("{}", fmt::join(failures_, "\n"));
    return {.baked = int(due.size()), .upToDate = int(plan.jobs().size() - due.size()), .removed = removed};
}

std::string Oven::keyOf(const Job& job) const {
    // A new tool version, source name or recipe gives a new key, which the old ledger lacks, so
    // the job is due.
    return digest(toolVersion_ + job.source + digest(job.recipe));
}

void Oven::readLedger() {
    std::ifstream ledger{out_ / ledgerName};
    // The key ends at the first space and the path takes the rest of the line, spaces included.
    // Paths that lead outside are dropped, since stale ones get deleted.
    for (std::string key, path; ledger >> key >> std::ws && std::getline(ledger, path);)
        if (staysInside(path)) earlierPathsByJob_.emplace(key, path);
}

void Oven::writeLedger() const {
    std::string ledger;
    for (const auto& [path, entry] : entriesByPath_) ledger += fmt::format("{} {}\n", entry.jobKey, path);
    writeFile(out_ / ledgerName, ledger);
}

bool Oven::keepIfUpToDate(const Job& job) {
    const Entry entry{keyOf(job), job.source};
    const auto [first, last] = earlierPathsByJob_.equal_range(entry.jobKey);
    const auto isThere = [this](const auto& earlier) { return fs::exists(out_ / earlier.second); };
    // A job may have made several files, and one missing is enough to redo it.
    if (first == last || !std::all_of(first, last, isThere)) return false;
    for (auto earlier = first; earlier != last; ++earlier) claim(earlier->second, entry);
    return true;
}

void Oven::runInParallel(const std::vector<const Job*>& jobs) {
    std::atomic_size_t next = 0;
    // hardware_concurrency may return 0, hence the minimum of one. The threads join when the
    // vector is destroyed, so all jobs are done on return.
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers) {
        worker = std::jthread{[&] {
            // The atomic increment gives each index to one worker only.
            for (size_t index = next++; index < jobs.size(); index = next++) run(*jobs[index]);
        }};
    }
}

void Oven::run(const Job& job) {
    const Entry entry{keyOf(job), job.source};
    try {
        for (const File& file : job.make()) {
            // Claimed before it is written, so a job cannot overwrite a file that another has
            // claimed.
            claim(file.path, entry);
            writeFile(out_ / file.path, file.bytes);
        }
    } catch (const std::exception& error) {
        const std::scoped_lock lock{mutex_};
        failures_.push_back(fmt::format("{}: {}", job.source, error.what()));
        // What the job did write stays in the ledger, to be removed, under a key that no job has.
        for (auto& [path, written] : entriesByPath_)
            if (written.jobKey == entry.jobKey) written.jobKey = "failed";
    }
}

void Oven::claim(const std::string& path, const Entry& entry) {
    if (!staysInside(path)) fail("\"{}\" is not a path under the asset root", path);
    const std::scoped_lock lock{mutex_};
    const auto [holder, isNew] = entriesByPath_.emplace(path, entry);
    if (!isNew) fail("{} is also made by {}", path, holder->second.source);
}

int Oven::removeStaleFiles() const {
    int removed = 0;
    // A file already gone makes fs::remove return false and is not counted.
    for (const auto& [key, path] : earlierPathsByJob_)
        if (!entriesByPath_.contains(path)) removed += fs::remove(out_ / path);
    return removed;
}

}  // namespace bake
