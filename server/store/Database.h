// One SQLite connection that any thread may use, and its transactions. The Store owns it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace server {

class Database {
public:
    using Value = std::variant<std::int64_t, std::string>;
    using Values = std::vector<Value>;

    explicit Database(const std::filesystem::path& file);

    // Runs one statement with a parameter for each "?" and returns its rows. Throws if it fails.
    std::vector<Values> run(const std::string& sql, const Values& parameters = {});

private:
    friend class Transaction;

    void check(int status) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
    std::recursive_mutex mutex_;
};

// Keeps other threads out while it lives, and undoes what was done meanwhile unless it is committed. One that begins
// inside another is part of that one.
class Transaction {
public:
    explicit Transaction(Database& database);
    ~Transaction();

    void commit();

private:
    Database& database_;
    std::lock_guard<std::recursive_mutex> lock_;
    bool open_;
};

}  // namespace server
