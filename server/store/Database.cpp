/*
 * Runs SQL on one SQLite connection that threads share, and groups statements into transactions.
 * Each run holds the mutex from preparing to the last row. A Transaction holds it for its whole
 * life and calls run meanwhile, so the mutex must be one that a thread can take twice. Failures
 * come out as exceptions.
 */
#include "store/Database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace server {
namespace {

// How long SQLite retries while another connection holds the lock, before the statement fails.
constexpr int busyTimeoutMillis = 5000;

int bindValue(sqlite3_stmt* statement, int index, const Database::Value& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) return sqlite3_bind_int64(statement, index, *number);
    const auto& text = std::get<std::string>(value);
    // SQLITE_STATIC makes no copy, so the text must outlive the statement. In run it does, as the
    // caller's parameters outlast the finalizer.
    return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

Database::Value columnValue(sqlite3_stmt* statement, int column) {
    // Whatever is not text is read as an integer, so NULL becomes 0.
    if (sqlite3_column_type(statement, column) != SQLITE_TEXT) return sqlite3_column_int64(statement, column);
    const unsigned char* text = sqlite3_column_text(statement, column);
    return std::string(text, text + sqlite3_column_bytes(statement, column));
}

}  // namespace

Database::Database(const std::filesystem::path& file) : connection_{nullptr, sqlite3_close} {
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(file.c_str(), &connection);
    // Owned before the check, because SQLite usually returns a handle even when opening fails. It
    // holds the error's text and still has to be closed.
    connection_.reset(connection);
    check(status);
    sqlite3_busy_timeout(connection, busyTimeoutMillis);
    // Every shot is a transaction. This way a commit survives a killed process without waiting for the disk.
    run("PRAGMA journal_mode = WAL");
    run("PRAGMA synchronous = NORMAL");
}

std::vector<Database::Values> Database::run(const std::string& sql, const Values& parameters) {
    const std::lock_guard lock{mutex_};
    sqlite3_stmt* statement = nullptr;
    // Compiles just the first statement in the string; any after it would be ignored.
    check(sqlite3_prepare_v2(connection_.get(), sql.c_str(), -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer{statement, sqlite3_finalize};

    int index = 0;
    // SQLite counts parameters from 1.
    for (const Value& parameter : parameters) check(bindValue(statement, ++index, parameter));

    std::vector<Values> rows;
    int status = sqlite3_step(statement);
    for (; status == SQLITE_ROW; status = sqlite3_step(statement)) {
        Values& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            row.push_back(columnValue(statement, column));
        }
    }
    // The loop also ends on an error, which must not pass for the end of the rows.
    check(status);
    return rows;
}

void Database::check(int status) const {
    if (status == SQLITE_OK || status == SQLITE_DONE) return;
    throw std::runtime_error{std::string{"database: "} + sqlite3_errmsg(connection_.get())};
}

// Inside a transaction that is already under way, this one joins it: open_ is false, and commit
// and the destructor leave the outcome to the outer one.
Transaction::Transaction(Database& database)
    : database_{database}, lock_{database.mutex_}, open_{sqlite3_get_autocommit(database.connection_.get()) != 0} {
    // IMMEDIATE takes the write lock now, so any wait for it comes before the work and not halfway
    // through.
    if (open_) database_.run("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    // Not through run, which can throw, as a destructor must not.
    if (open_) sqlite3_exec(database_.connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::commit() {
    // If this throws, open_ stays true and the destructor rolls back.
    if (open_) database_.run("COMMIT");
    open_ = false;
}

}  // namespace server
