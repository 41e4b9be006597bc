#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/DbValue.h"

namespace vn {

// What a statement did. `error` is SQLite's message when !ok (the failure is logged already).
struct DbResult {
    bool ok = false;
    std::string error;
    int changes = 0;                  // rows inserted, updated or deleted, triggers included
    std::int64_t last_insert_id = 0;  // the connection's latest inserted row id
};

// A result set as SQLite returned it, cells typed by their storage class.
struct DbRows {
    bool ok = false;
    std::string error;
    std::vector<std::string> columns;
    std::vector<std::vector<DbValue>> rows;

    // The first column with that exact name, or -1.
    int ColumnIndex(std::string_view name) const {
        for (size_t i = 0; i < columns.size(); ++i)
            if (columns[i] == name) return int(i);
        return -1;
    }
};

// Records filled from a query; iterates like the vector of rows it holds.
template <class T>
struct QueryResult {
    bool ok = false;
    std::string error;
    std::vector<T> rows;

    auto begin() const { return rows.begin(); }
    auto end() const { return rows.end(); }
    size_t size() const { return rows.size(); }
    bool empty() const { return rows.empty(); }
    const T& operator[](size_t i) const { return rows[i]; }
};

}  // namespace vn
