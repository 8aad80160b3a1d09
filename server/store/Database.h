#pragma once
// The service's SQLite database: one connection, prepared statements only,
// write-ahead log with full syncs, so that whatever a request committed before
// its answer went out is still there after a crash.

#include <sqlite3.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zvserver {

class Database;

// One prepared statement. Values are bound by position (from 1), never
// spliced into the SQL text.
class Statement {
  public:
    Statement(Database& db, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& bind(int index, std::int64_t value);
    Statement& bind(int index, int value) { return bind(index, static_cast<std::int64_t>(value)); }
    Statement& bind(int index, double value);
    Statement& bind(int index, std::string_view value);
    Statement& bind(int index, const char* value) { return bind(index, std::string_view(value)); }
    Statement& bindNull(int index);
    // Binds every value in order, starting at `first`.
    Statement& bindAll(const std::vector<std::int64_t>& values, int first = 1);

    // True while a row is available.
    bool step();
    // Runs a statement that returns no rows.
    void run();

    std::int64_t integer(int column) const;
    double real(int column) const;
    std::string text(int column) const;
    bool isNull(int column) const;

  private:
    Database& db_;
    sqlite3_stmt* stmt_ = nullptr;
};

class Database {
  public:
    // Opens (creating when needed) the file; throws std::runtime_error when it cannot.
    explicit Database(const std::string& path);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void exec(std::string_view sql);
    std::int64_t lastInsertId() const;
    int changes() const;
    sqlite3* handle() { return db_; }

    // A single integer result of a query, or none when it returns no row.
    std::optional<std::int64_t> queryInt(std::string_view sql, const std::vector<std::int64_t>& values = {});

  private:
    sqlite3* db_ = nullptr;
};

// Commits at `commit`; rolls back when destroyed without it.
class Transaction {
  public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

  private:
    Database& db_;
    bool done_ = false;
};

}  // namespace zvserver
