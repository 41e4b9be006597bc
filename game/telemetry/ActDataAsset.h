#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "game/telemetry/Data.h"

namespace vn {

// The shipped list of application data entries (content/config/actdata.json). Entries are kept in
// file order; the first one for this platform wins a lookup, so a file can list a key per platform.
class ActDataAsset {
  public:
    bool isconect = false;  // authoring data, not read
    std::vector<Data> datas;

    // The entries of a JSON document {"isconect": bool, "datas": [{"key", "value", "devicetype",
    // "loadtype", "isdelete", "datatype"}, ...]}. A document that does not parse gives an empty asset;
    // an entry that does not fit is left out. Each with one log line naming `source`.
    static ActDataAsset FromJson(std::string_view text, const std::string& source);

    std::vector<Data> GetDatas() const { return datas; }
    int Count() const { return static_cast<int>(datas.size()); }
    // For any platform.
    bool HasKey(const std::string& key) const;

    // The value of the first entry with `key` for this platform (Android or all), converted: bool is
    // true exactly for "true" in any case, numbers parse the whole text (0 when they do not), text is
    // the value itself. The type's zero value when there is no such entry.
    template <class T>
    T Convert(const std::string& key) const {
        const Data* entry = Find(key);
        if (!entry) return T{};
        if constexpr (std::is_same_v<T, bool>)
            return ConvertBool(entry->value);
        else if constexpr (std::is_same_v<T, int>)
            return ConvertInt(entry->value);
        else if constexpr (std::is_same_v<T, float>)
            return ConvertFloat(entry->value);
        else if constexpr (std::is_same_v<T, std::string>)
            return ConvertString(entry->value);
        else
            return T{};
    }

  private:
    const Data* Find(const std::string& key) const;
    static bool ConvertBool(const std::string& value);
    static int ConvertInt(const std::string& value);
    static float ConvertFloat(const std::string& value);
    static std::string ConvertString(const std::string& value);
};

}  // namespace vn
