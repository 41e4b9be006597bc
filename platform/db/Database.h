#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/DbResult.h"
#include "platform/db/DbValue.h"
#include "platform/db/RecordDescription.h"

namespace vn {

// One SQLite database file. Every statement takes its values as bound parameters, so text from
// sheets or players stays data. A failed statement logs one line (SQLite's message and the SQL) and
// comes back !ok; nothing here throws. Prepared statements are cached by their SQL text.
// Main thread only.
class Database {
  public:
    // Creates the file if needed. On failure logs and gives an invalid Database whose every call
    // fails (and logs) harmlessly. ":memory:" opens a private in-memory database.
    static Database Open(const std::filesystem::path& path);

    Database();
    Database(Database&& other) noexcept;
    Database& operator=(Database&& other) noexcept;
    ~Database();

    bool IsValid() const { return impl_ != nullptr; }
    bool InTransaction() const;

    // One statement per call; a second one in the same text is refused.
    DbResult Execute(std::string_view sql, const std::vector<DbValue>& params = {});
    DbRows QueryRows(std::string_view sql, const std::vector<DbValue>& params = {});
    // The first column of the first row as text; none for no row, NULL or a failure.
    std::optional<std::string> QueryScalar(std::string_view sql, const std::vector<DbValue>& params = {});

    DbResult CreateTable(const TableLayout& layout);
    template <class T>
    DbResult CreateTable(const RecordDescription<T>& description) {
        return CreateTable(description.Layout());
    }

    template <class T>
    DbResult Insert(const RecordDescription<T>& description, const T& record) {
        return Execute(description.InsertStatement(), description.InsertValues(record));
    }

    // One record per row, filled by column name: members the result lacks keep their default,
    // result columns the record lacks are ignored.
    template <class T>
    QueryResult<T> Query(const RecordDescription<T>& description, std::string_view sql,
                         const std::vector<DbValue>& params = {});

    template <DescribedRecord T>
    QueryResult<T> Query(std::string_view sql, const std::vector<DbValue>& params = {}) {
        return Query(T::Description(), sql, params);
    }

  private:
    struct Impl;
    explicit Database(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

template <class T>
QueryResult<T> Database::Query(const RecordDescription<T>& description, std::string_view sql,
                               const std::vector<DbValue>& params) {
    DbRows found = QueryRows(sql, params);
    QueryResult<T> result{found.ok, std::move(found.error), {}};
    std::vector<std::pair<int, const RecordColumn<T>*>> matched;
    for (const auto& column : description.Columns()) {
        int index = found.ColumnIndex(column.layout.name);
        if (index >= 0) matched.emplace_back(index, &column);
    }
    result.rows.reserve(found.rows.size());
    for (const auto& row : found.rows) {
        T& record = result.rows.emplace_back();
        for (const auto& [index, column] : matched) column->Write(record, row[size_t(index)]);
    }
    return result;
}

}  // namespace vn
