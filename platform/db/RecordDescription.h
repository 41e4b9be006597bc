#pragma once
#include <cassert>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/db/DbValue.h"

namespace vn {

enum class ColumnFlags : unsigned { None = 0, PrimaryKey = 1, AutoIncrement = 2, NotNull = 4, Unique = 8 };

constexpr ColumnFlags operator|(ColumnFlags a, ColumnFlags b) {
    return ColumnFlags(unsigned(a) | unsigned(b));
}
constexpr bool HasFlag(ColumnFlags set, ColumnFlags flag) {
    return (unsigned(set) & unsigned(flag)) != 0;
}

enum class ColumnType { Integer, Real, Text };

struct ColumnLayout {
    std::string name;
    ColumnType type = ColumnType::Text;
    ColumnFlags flags = ColumnFlags::None;
};

// The table a record type maps to, independent of that type.
struct TableLayout {
    std::string table;
    std::vector<ColumnLayout> columns;
};

// "CREATE TABLE IF NOT EXISTS" with the columns in order. AutoIncrement needs an integer PrimaryKey.
std::string CreateTableSql(const TableLayout& layout);
// Inserts every column but the AutoIncrement one, which the database numbers 1, 2, 3, ...
std::string InsertSql(const TableLayout& layout);
std::string QuoteIdentifier(std::string_view name);

// One member of T as one column.
template <class T>
struct RecordColumn {
    using Member = std::variant<int T::*, std::int64_t T::*, double T::*, std::string T::*>;

    ColumnLayout layout;
    Member member;

    DbValue Read(const T& record) const {
        return std::visit([&](auto m) { return DbValue(record.*m); }, member);
    }

    // A NULL cell leaves the member as it was, like a column the query did not select.
    void Write(T& record, const DbValue& value) const {
        if (std::holds_alternative<std::nullptr_t>(value)) return;
        std::visit(
            [&](auto m) {
                using M = std::remove_reference_t<decltype(record.*m)>;
                if constexpr (std::is_same_v<M, std::string>)
                    record.*m = DbValueToText(value);
                else if constexpr (std::is_same_v<M, double>)
                    record.*m = DbValueToDouble(value);
                else
                    record.*m = M(DbValueToInt64(value));
            },
            member);
    }
};

template <class M>
constexpr ColumnType ColumnTypeOf() {
    if constexpr (std::is_same_v<M, std::string>) return ColumnType::Text;
    if constexpr (std::is_same_v<M, double>) return ColumnType::Real;
    return ColumnType::Integer;
}

template <class T, class M>
RecordColumn<T> Column(std::string name, M T::*member, ColumnFlags flags = ColumnFlags::None) {
    static_assert(std::is_same_v<M, int> || std::is_same_v<M, std::int64_t> || std::is_same_v<M, double> ||
                      std::is_same_v<M, std::string>,
                  "record columns are int, int64_t, double or std::string");
    return RecordColumn<T>{ColumnLayout{std::move(name), ColumnTypeOf<M>(), flags}, member};
}

// Maps the struct T to a table: RecordDescription<T>("ObjectDataSource", {Column("id", &T::id, ...), ...}).
template <class T>
class RecordDescription {
  public:
    RecordDescription(std::string table, std::vector<RecordColumn<T>> columns)
        : columns_(std::move(columns)) {
        layout_.table = std::move(table);
        for (const auto& column : columns_) layout_.columns.push_back(column.layout);
        insert_sql_ = InsertSql(layout_);
    }

    const std::string& Table() const { return layout_.table; }
    const TableLayout& Layout() const { return layout_; }
    const std::vector<RecordColumn<T>>& Columns() const { return columns_; }
    const std::string& InsertStatement() const { return insert_sql_; }

    // The values for InsertStatement(), in its order.
    std::vector<DbValue> InsertValues(const T& record) const {
        std::vector<DbValue> values;
        for (const auto& column : columns_)
            if (!HasFlag(column.layout.flags, ColumnFlags::AutoIncrement))
                values.push_back(column.Read(record));
        return values;
    }

  private:
    TableLayout layout_;
    std::vector<RecordColumn<T>> columns_;
    std::string insert_sql_;
};

// A record type that carries its own description: `static const RecordDescription<T>& Description()`.
template <class T>
concept DescribedRecord = requires {
    { T::Description() } -> std::convertible_to<const RecordDescription<T>&>;
};

}  // namespace vn
