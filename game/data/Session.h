#pragma once
#include <any>
#include <cstdint>
#include <map>
#include <string>
#include <type_traits>

#include "platform/core/Log.h"

namespace vn {

// A process-wide key/value table that lives until the app ends; nothing reaches storage.
// Integers are kept with an offset added, so a memory scan for a plain count finds nothing.
// Main thread only.
class Session {
  public:
    static constexpr std::uint32_t kIntOffset = 0x5A3C9E17u;

    template <class T>
    static void Set(const std::string& key, T value) {
        if constexpr (std::is_same_v<T, std::int32_t>) {
            d()[key] = std::any(Held(value));
        } else {
            d()[key] = std::any(std::move(value));
        }
    }

    // An absent key reads as T{}; a value of another type is logged and also reads as T{}.
    template <class T>
    static T Get(const std::string& key) {
        auto it = d().find(key);
        if (it == d().end()) return T{};
        using Stored = std::conditional_t<std::is_same_v<T, std::int32_t>, HeldInt, T>;
        const Stored* value = std::any_cast<Stored>(&it->second);
        if (!value) {
            Log::Warn("Session: \"" + key + "\" holds another type than the one read");
            return T{};
        }
        if constexpr (std::is_same_v<T, std::int32_t>) {
            return static_cast<std::int32_t>(value->bits - kIntOffset);
        } else {
            return *value;
        }
    }

    template <class T>
    static T Get(const std::string& key, T default_value) {
        if (!d().contains(key)) Set<T>(key, std::move(default_value));
        return Get<T>(key);
    }

    static void SetInt(const std::string& key, std::int32_t value) { Set(key, value); }
    static void SetFloat(const std::string& key, float value) { Set(key, value); }
    static void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }
    static void SetBoolean(const std::string& key, bool value) { Set(key, value); }
    static std::int32_t GetInt(const std::string& key) { return Get<std::int32_t>(key); }
    static std::int32_t GetInt(const std::string& key, std::int32_t v) { return Get<std::int32_t>(key, v); }
    static float GetFloat(const std::string& key) { return Get<float>(key); }
    static float GetFloat(const std::string& key, float v) { return Get<float>(key, v); }
    static std::string GetString(const std::string& key) { return Get<std::string>(key); }
    static std::string GetString(const std::string& key, std::string v) {
        return Get<std::string>(key, std::move(v));
    }
    static bool GetBoolean(const std::string& key) { return Get<bool>(key); }
    static bool GetBoolean(const std::string& key, bool v) { return Get<bool>(key, v); }

    static void Delete(const std::string& key) { d().erase(key); }
    static void AllDelete() { d().clear(); }
    // One log line: "ShowTable Session\n", then "\n" + key + " -> " + value per entry.
    static void ShowTable();

    // What the table holds for an integer: the value plus the offset, wrapped to 32 bits.
    struct HeldInt {
        std::uint32_t bits;
    };
    static std::map<std::string, std::any>& d();

  private:
    static HeldInt Held(std::int32_t value) { return {static_cast<std::uint32_t>(value) + kIntOffset}; }
};

}  // namespace vn
