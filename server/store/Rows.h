// The database table that holds one kind of record. A record has an `id`, names its `table`, and lists its other
// fields in `columns`; the schema and the statements follow from that list.
#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "store/Database.h"

namespace server {

template <class Record>
class Rows {
public:
    // `index` lists the columns that the table is searched by.
    Rows(Database& database, const std::string& index) : database_{database} {
        std::string definitions;
        Record{}.columns([&]<class Field>(const std::string& name, const Field&) {
            definitions += ", " + name + (isText<Field> ? " TEXT NOT NULL" : " INTEGER NOT NULL");
            names_ += (names_.empty() ? "" : ", ") + name;
            slots_ += slots_.empty() ? "?" : ", ?";
        });
        database_.run("CREATE TABLE IF NOT EXISTS " + table_ + " (id INTEGER PRIMARY KEY AUTOINCREMENT" + definitions +
                      ")");
        database_.run("CREATE INDEX IF NOT EXISTS " + table_ + "_index ON " + table_ + " (" + index + ")");
    }

    // `clauses` is the SQL after the table's name. It is never built from input, which goes into `parameters`.
    std::vector<Record> select(const char* clauses = "", const Database::Values& parameters = {}) const {
        std::vector<Record> records;
        for (const auto& row : database_.run("SELECT id, " + names_ + " FROM " + table_ + " " + clauses, parameters)) {
            records.push_back(recordOf(row));
        }
        return records;
    }

    std::optional<Record> first(const char* clauses, const Database::Values& parameters) const {
        auto records = select(clauses, parameters);
        if (records.empty()) return std::nullopt;
        return std::move(records.front());
    }

    std::int64_t count(const char* clauses, const Database::Values& parameters) const {
        return number("SELECT count(*) FROM " + table_ + " " + clauses, parameters);
    }

    std::optional<Record> find(std::int64_t id) const { return first("WHERE id = ?", {id}); }

    // Oldest first.
    std::vector<Record> of(std::int64_t player) const { return select("WHERE player = ? ORDER BY id", {player}); }

    // Returns the record with its new id.
    Record insert(Record record) {
        record.id = number("INSERT INTO " + table_ + " (" + names_ + ") VALUES (" + slots_ + ") RETURNING id",
                           valuesOf(record));
        return record;
    }

    void save(Record record) {
        Database::Values values = valuesOf(record);
        values.emplace_back(record.id);
        database_.run("UPDATE " + table_ + " SET (" + names_ + ") = (" + slots_ + ") WHERE id = ?", values);
    }

    void erase(const Record& record) { database_.run("DELETE FROM " + table_ + " WHERE id = ?", {record.id}); }

private:
    template <class Field>
    static constexpr bool isText = std::is_same_v<Field, std::string>;

    template <class Field>
    using Stored = std::conditional_t<isText<Field>, std::string, std::int64_t>;

    static Record recordOf(const Database::Values& row) {
        Record record;
        auto value = row.begin();
        const auto take = [&]<class Field>(const char*, Field& field) {
            field = static_cast<Field>(std::get<Stored<Field>>(*value++));
        };
        take("id", record.id);
        record.columns(take);
        return record;
    }

    static Database::Values valuesOf(Record& record) {
        Database::Values values;
        record.columns([&]<class Field>(const char*, const Field& field) {
            values.emplace_back(static_cast<Stored<Field>>(field));
        });
        return values;
    }

    std::int64_t number(const std::string& sql, const Database::Values& parameters) const {
        return std::get<std::int64_t>(database_.run(sql, parameters).at(0).at(0));
    }

    Database& database_;
    const std::string table_ = Record::table;
    std::string names_;
    std::string slots_;
};

}  // namespace server
