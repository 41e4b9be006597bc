/*
 * Builds the SQL text that creates a table and inserts one row, from a TableLayout. Both
 * statements follow the layout's column order, and InsertSql leaves out AutoIncrement columns just
 * as RecordDescription::InsertValues does, so each question mark meets its own value. Table and
 * column names pass through QuoteIdentifier.
 */
#include "platform/db/RecordDescription.h"

namespace vn {

namespace {

const char* TypeName(ColumnType type) {
    switch (type) {
        case ColumnType::Integer:
            return "INTEGER";
        case ColumnType::Real:
            return "REAL";
        case ColumnType::Text:
            return "TEXT";
    }
    return "TEXT";
}

std::string ColumnSql(const ColumnLayout& column) {
    std::string sql = QuoteIdentifier(column.name) + " " + TypeName(column.type);
    if (HasFlag(column.flags, ColumnFlags::PrimaryKey)) sql += " PRIMARY KEY";
    // SQLite accepts AUTOINCREMENT only after PRIMARY KEY, so these two lines must keep their
    // order.
    if (HasFlag(column.flags, ColumnFlags::AutoIncrement)) sql += " AUTOINCREMENT";
    if (HasFlag(column.flags, ColumnFlags::NotNull)) sql += " NOT NULL";
    if (HasFlag(column.flags, ColumnFlags::Unique)) sql += " UNIQUE";
    return sql;
}

}  // namespace

std::string QuoteIdentifier(std::string_view name) {
    std::string quoted = "\"";
    for (char c : name) {
        // A quote inside the name is doubled, so it cannot end the identifier early.
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string CreateTableSql(const TableLayout& layout) {
    std::string sql = "CREATE TABLE IF NOT EXISTS " + QuoteIdentifier(layout.table) + " (";
    int primary_keys = 0;
    for (size_t i = 0; i < layout.columns.size(); ++i) {
        const ColumnLayout& column = layout.columns[i];
        primary_keys += HasFlag(column.flags, ColumnFlags::PrimaryKey);
        assert(!HasFlag(column.flags, ColumnFlags::AutoIncrement) ||
               (HasFlag(column.flags, ColumnFlags::PrimaryKey) && column.type == ColumnType::Integer));
        sql += (i ? ", " : "") + ColumnSql(column);
    }
    // Each key is written inside its own column definition, and SQLite rejects a table with two of
    // those.
    assert(primary_keys <= 1 && "one primary key column per table");
    (void)primary_keys;
    return sql + ")";
}

std::string InsertSql(const TableLayout& layout) {
    std::string names;
    std::string marks;
    for (const ColumnLayout& column : layout.columns) {
        if (HasFlag(column.flags, ColumnFlags::AutoIncrement)) continue;
        names += (names.empty() ? "" : ", ") + QuoteIdentifier(column.name);
        marks += marks.empty() ? "?" : ", ?";
    }
    std::string sql = "INSERT INTO " + QuoteIdentifier(layout.table);
    // A table whose one column is AutoIncrement ends up here; SQLite does not accept empty
    // parentheses instead.
    if (names.empty()) return sql + " DEFAULT VALUES";
    return sql + " (" + names + ") VALUES (" + marks + ")";
}

}  // namespace vn
