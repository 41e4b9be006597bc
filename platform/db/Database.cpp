/*
 * Runs SQL on one SQLite connection, sending values in as bound parameters and reading result
 * cells back as DbValue. A call gets its statement from Impl::Start, which refuses a database that
 * is not open, and Impl::Prepare, which finds the statement in the cache or compiles it and then
 * binds the parameters. The call steps the statement as far as it needs, and the Statement guard
 * resets or finalizes it on leaving. Impl owns the connection and the cached statements, so a
 * guard must not outlive it.
 */
#include "platform/db/Database.h"

#include <sqlite3.h>

#include <unordered_map>
#include <utility>

#include "platform/core/Log.h"

namespace vn {

namespace {

// Enough for every statement the game spells out; the ones past it are prepared per call.
constexpr size_t kStatementCacheLimit = 128;

// Blanks replace line breaks and tabs one for one, so a statement spelled over several lines still
// makes a single log line.
std::string OneLine(std::string_view sql) {
    std::string line(sql);
    for (char& c : line)
        if (c == '\n' || c == '\r' || c == '\t') c = ' ';
    return line;
}

void Fail(std::string_view sql, const std::string& message, std::string* error) {
    Log::Error("db: " + message + " in \"" + OneLine(sql) + "\"");
    *error = message;
}

// Borrowed from the cache (reset and unbound when given back) or owned for one use.
// The codes of reset and finalize repeat the last step's, which was already reported.
class Statement {
  public:
    Statement(sqlite3_stmt* stmt, bool cached) : stmt_(stmt), cached_(cached) {}
    // The source is left with null, so only one of the two guards resets or finalizes the
    // statement.
    Statement(Statement&& other) noexcept
        : stmt_(std::exchange(other.stmt_, nullptr)), cached_(other.cached_) {}
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    Statement& operator=(Statement&&) = delete;
    ~Statement() {
        if (!stmt_) return;
        if (cached_) {
            // Reset also ends a read that stopped before its last row, which would otherwise stay
            // open while the statement waits in the cache. It leaves the bindings alone, so they
            // are cleared separately.
            sqlite3_reset(stmt_);
            sqlite3_clear_bindings(stmt_);
        } else {
            sqlite3_finalize(stmt_);
        }
    }
    sqlite3_stmt* get() const { return stmt_; }

  private:
    sqlite3_stmt* stmt_;
    bool cached_;
};

int BindOne(sqlite3_stmt* stmt, int index, const DbValue& value) {
    // The cases follow the order of the alternatives in DbValue; changing that order means
    // changing this switch too.
    switch (value.index()) {
        case 0:
            return sqlite3_bind_null(stmt, index);
        case 1:
            return sqlite3_bind_int(stmt, index, std::get<int>(value));
        case 2:
            return sqlite3_bind_int64(stmt, index, std::get<std::int64_t>(value));
        case 3:
            return sqlite3_bind_double(stmt, index, std::get<double>(value));
        default: {
            const std::string& text = std::get<std::string>(value);
            // SQLITE_TRANSIENT makes SQLite copy the text, so the statement does not depend on how
            // long the value lives. The explicit length carries any NUL bytes inside it.
            return sqlite3_bind_text64(stmt, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        }
    }
}

std::string Bytes(const void* data, int size) {
    // SQLite returns a null pointer for a blob of length zero, which becomes an empty string here.
    if (!data || size <= 0) return {};
    return std::string(static_cast<const char*>(data), size_t(size));
}

DbValue ReadCell(sqlite3_stmt* stmt, int column) {
    switch (sqlite3_column_type(stmt, column)) {
        case SQLITE_INTEGER:
            return std::int64_t(sqlite3_column_int64(stmt, column));
        case SQLITE_FLOAT:
            return sqlite3_column_double(stmt, column);
        case SQLITE_TEXT: {
            // The text is fetched before its size, since fetching may convert the cell and the
            // size must describe the converted form.
            const unsigned char* text = sqlite3_column_text(stmt, column);
            return Bytes(text, sqlite3_column_bytes(stmt, column));
        }
        // Blobs come back in the same string alternative as text, so the caller cannot tell the
        // two apart.
        case SQLITE_BLOB: {
            const void* blob = sqlite3_column_blob(stmt, column);
            return Bytes(blob, sqlite3_column_bytes(stmt, column));
        }
        default:
            return nullptr;
    }
}

}  // namespace

struct Database::Impl {
    Impl(sqlite3* handle, std::string file) : db(handle), path(std::move(file)) {}
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;
    ~Impl() {
        // The statements go first: sqlite3_close refuses with SQLITE_BUSY and leaves the
        // connection open while any of them remains.
        for (auto& [sql, stmt] : cache) sqlite3_finalize(stmt);
        if (int rc = sqlite3_close(db); rc != SQLITE_OK)
            Log::Error("db: closing " + path + " failed: " + sqlite3_errstr(rc));
    }

    // The same for a database that never opened, so every call on one fails alike.
    static std::optional<Statement> Start(Impl* impl, std::string_view sql,
                                          const std::vector<DbValue>& params, std::string* error) {
        if (!impl) {
            Fail(sql, "no database open (it failed to open)", error);
            return std::nullopt;
        }
        return impl->Prepare(sql, params, error);
    }

    // A cached or freshly prepared statement with its parameters bound.
    std::optional<Statement> Prepare(std::string_view sql, const std::vector<DbValue>& params,
                                     std::string* error) {
        std::string key(sql);
        sqlite3_stmt* stmt = nullptr;
        bool cached = false;
        if (auto it = cache.find(key); it != cache.end()) {
            stmt = it->second;
            cached = true;
        } else {
            const char* tail = nullptr;
            if (sqlite3_prepare_v2(db, sql.data(), int(sql.size()), &stmt, &tail) != SQLITE_OK) {
                Fail(sql, sqlite3_errmsg(db), error);
                return std::nullopt;
            }
            // Text holding only blanks or comments compiles without an error but yields no
            // statement.
            if (!stmt) {
                Fail(sql, "no statement in the text", error);
                return std::nullopt;
            }
            // Checked before the cache is filled, so a refused text is never found there by a
            // later call.
            if (!OnlyWhitespaceAfter(tail, sql.data() + sql.size())) {
                sqlite3_finalize(stmt);
                Fail(sql, "more than one statement in one call", error);
                return std::nullopt;
            }
            // Nothing is evicted: once the cache is full, a new text stays uncached and its guard
            // finalizes it after use.
            if (cache.size() < kStatementCacheLimit) {
                cache.emplace(std::move(key), stmt);
                cached = true;
            }
        }
        // The guard takes over before binding, so a failed bind still resets or finalizes the
        // statement.
        Statement statement(stmt, cached);
        if (!Bind(stmt, sql, params, error)) return std::nullopt;
        return statement;
    }

    // Comments and blanks may follow the statement; another statement may not.
    bool OnlyWhitespaceAfter(const char* tail, const char* end) {
        if (!tail || tail >= end) return true;
        sqlite3_stmt* next = nullptr;
        // The rest is compiled to see whether it holds anything: "SELECT 1; -- note" passes,
        // "SELECT 1; SELECT 2" does not. A rest that fails to compile is refused as well.
        int rc = sqlite3_prepare_v2(db, tail, int(end - tail), &next, nullptr);
        if (next) sqlite3_finalize(next);
        return rc == SQLITE_OK && !next;
    }

    bool Bind(sqlite3_stmt* stmt, std::string_view sql, const std::vector<DbValue>& params,
              std::string* error) {
        int wanted = sqlite3_bind_parameter_count(stmt);
        // SQLite would silently treat a parameter left unbound as NULL, so a count that differs is
        // an error before anything runs.
        if (wanted != int(params.size())) {
            Fail(sql,
                 "takes " + std::to_string(wanted) + " parameters, given " + std::to_string(params.size()),
                 error);
            return false;
        }
        for (int i = 0; i < wanted; ++i) {
            // SQLite numbers parameters from 1, the vector from 0.
            if (BindOne(stmt, i + 1, params[size_t(i)]) != SQLITE_OK) {
                Fail(sql, "parameter " + std::to_string(i + 1) + ": " + sqlite3_errmsg(db), error);
                return false;
            }
        }
        return true;
    }

    // False (logged) on failure; otherwise `row` says whether a row is ready.
    bool Step(const Statement& stmt, std::string_view sql, bool* row, std::string* error) {
        int rc = sqlite3_step(stmt.get());
        *row = rc == SQLITE_ROW;
        if (rc == SQLITE_ROW || rc == SQLITE_DONE) return true;
        Fail(sql, sqlite3_errmsg(db), error);
        return false;
    }

    sqlite3* db;
    std::string path;
    std::unordered_map<std::string, sqlite3_stmt*> cache;
};

Database::Database() = default;
Database::Database(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Database::Database(Database&& other) noexcept = default;
Database& Database::operator=(Database&& other) noexcept = default;
Database::~Database() = default;

Database Database::Open(const std::filesystem::path& path) {
    std::string name = path.string();
    sqlite3* handle = nullptr;
    int rc = sqlite3_open_v2(name.c_str(), &handle,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_EXRESCODE, nullptr);
    // The message is copied here because it belongs to the handle, which is closed below. A failed
    // open usually still gives a handle; without one, the text comes from the code alone.
    std::string message = rc == SQLITE_OK ? "" : handle ? sqlite3_errmsg(handle) : sqlite3_errstr(rc);
    if (rc == SQLITE_OK) {
        // SQLite reads the file lazily; touch the header now so a file that is not a database
        // fails here, once, rather than in every later statement.
        char* probe_error = nullptr;
        rc = sqlite3_exec(handle, "PRAGMA schema_version", nullptr, nullptr, &probe_error);
        if (rc != SQLITE_OK) message = probe_error ? probe_error : sqlite3_errstr(rc);
        sqlite3_free(probe_error);
    }
    if (rc != SQLITE_OK) {
        // Needed after a failed open too, as the handle holds resources even then; closing a null
        // handle does nothing.
        sqlite3_close(handle);
        Log::Error("db: cannot open " + name + ": " + message);
        return Database();
    }
    return Database(std::make_unique<Impl>(handle, name));
}

bool Database::InTransaction() const {
    // SQLite turns autocommit off from BEGIN until COMMIT or ROLLBACK.
    return impl_ && sqlite3_get_autocommit(impl_->db) == 0;
}

DbResult Database::Execute(std::string_view sql, const std::vector<DbValue>& params) {
    DbResult result;
    auto stmt = Impl::Start(impl_.get(), sql, params, &result.error);
    if (!stmt) return result;
    // The running total is compared before and after, so a total going from 10 to 13 reports 3. A
    // statement that changes nothing reports 0, where sqlite3_changes would repeat the count of an
    // earlier one.
    sqlite3_int64 before = sqlite3_total_changes64(impl_->db);
    // Steps to the end and drops any rows, so a statement that returns some still runs to
    // completion.
    for (bool row = true; row;)
        if (!impl_->Step(*stmt, sql, &row, &result.error)) return result;
    result.ok = true;
    result.changes = int(sqlite3_total_changes64(impl_->db) - before);
    result.last_insert_id = sqlite3_last_insert_rowid(impl_->db);
    return result;
}

DbRows Database::QueryRows(std::string_view sql, const std::vector<DbValue>& params) {
    DbRows result;
    auto stmt = Impl::Start(impl_.get(), sql, params, &result.error);
    if (!stmt) return result;
    int count = sqlite3_column_count(stmt->get());
    // Names are read before the first step, so a result without rows still has its columns.
    for (int i = 0; i < count; ++i) {
        const char* name = sqlite3_column_name(stmt->get(), i);
        result.columns.emplace_back(name ? name : "");
    }
    for (bool row = true;;) {
        if (!impl_->Step(*stmt, sql, &row, &result.error)) {
            // A failure partway drops the rows already read, so a failed result never holds a
            // partial set.
            result.rows.clear();
            return result;
        }
        if (!row) break;
        auto& cells = result.rows.emplace_back();
        cells.reserve(size_t(count));
        for (int i = 0; i < count; ++i) cells.push_back(ReadCell(stmt->get(), i));
    }
    result.ok = true;
    return result;
}

std::optional<std::string> Database::QueryScalar(std::string_view sql, const std::vector<DbValue>& params) {
    std::string error;
    auto stmt = Impl::Start(impl_.get(), sql, params, &error);
    bool row = false;
    // One step is enough for the first row; the guard resets or finalizes the unfinished statement
    // on return.
    if (!stmt || !impl_->Step(*stmt, sql, &row, &error) || !row) return std::nullopt;
    if (sqlite3_column_count(stmt->get()) == 0) return std::nullopt;
    DbValue cell = ReadCell(stmt->get(), 0);
    if (std::holds_alternative<std::nullptr_t>(cell)) return std::nullopt;
    return DbValueToText(cell);
}

DbResult Database::CreateTable(const TableLayout& layout) {
    return Execute(CreateTableSql(layout));
}

}  // namespace vn
